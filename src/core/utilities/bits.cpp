#include "core/utilities/bits.h"

SString BytesToHex(std::span<const uint8_t> bytes)
{
    std::string text;
    for (const uint8_t byte : bytes)
        text += FormatText("%02X", byte);
    return text;
}

void HexToBytes(std::span<uint8_t> bytes, std::string_view text)
{
    for (uint8_t& byte : bytes) {
        const std::string_view pair = text.substr(0, 2);
        byte = static_cast<uint8_t>(ParseInt(pair, 16));
        text.remove_prefix(pair.size());
    }
}
