// The hunter file and the trophy files are written scrambled, and read in either form.
#pragma once

#include "core/files/file_system.h"

// `decode` answers null for bytes that it cannot make sense of.
template <class Decode>
auto DecodeScrambledOrPlain(std::vector<uint8_t> bytes, std::string_view key, Decode decode)
{
    SFileSystem::ScrambleBlocks(bytes, key);
    if (auto decoded = decode(bytes))
        return decoded;
    SFileSystem::ScrambleBlocks(bytes, key);
    return decode(bytes);
}
