/*
 * Lowers each byte by the text's length, wrapping at 256: in a text of three, 'd' becomes 'a'.
 */
#include "app/online/scrambled_text.h"

SString UnscrambleText(std::string_view stored)
{
    std::string plain(stored);
    for (char& c : plain)
        c = static_cast<char>(static_cast<uint8_t>(c) - stored.size());
    return plain;
}
