// Storing to and loading from memory in one call, for tests of stored forms.
#pragma once

#include "core/archive/archive.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

template <class... Values>
std::vector<uint8_t> StoreToBytes(const Values&... values)
{
    std::vector<uint8_t> bytes;
    SArchive(bytes, SArchive::Mode::Store).Write(values...);
    return bytes;
}

// Expects the values to take up all the bytes.
template <class... Values>
void LoadFromBytes(std::span<const uint8_t> bytes, Values&... values)
{
    SArchive archive(bytes);
    archive.Transfer(values...);
    archive.Close();
    EXPECT_EQ(archive.GetRemaining(), 0u);
}

// However early the bytes end, loading a T from them must be an archive error.
template <class T>
void ExpectEveryTruncationFails(std::span<const uint8_t> bytes)
{
    for (size_t size = 0; size < bytes.size(); ++size) {
        // A copy of exactly that size, so that the sanitizer sees any read beyond it.
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + size);
        T value{};
        EXPECT_THROW(SArchive(cut).Transfer(value), SArchiveException) << "cut to " << size << " bytes";
    }
}
