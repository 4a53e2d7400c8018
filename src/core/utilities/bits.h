// Bytes as hexadecimal text, and bit numbers.
#pragma once

#include "core/text/string.h"

#include <bit>
#include <cstdint>
#include <span>

// Two upper-case digits a byte.
SString BytesToHex(std::span<const uint8_t> bytes);
// Fills all the bytes; those beyond the text become 0.
void HexToBytes(std::span<uint8_t> bytes, std::string_view text);

// Counted from 1; 0 when no bit is set.
constexpr int LowestBitNumber(uint32_t word)
{
    return word == 0 ? 0 : std::countr_zero(word) + 1;
}
