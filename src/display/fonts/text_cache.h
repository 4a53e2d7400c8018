// Texts that a font has drawn, each on a surface of its own, so that drawing one again is one blit.
// A ring: when it is full, the oldest entry makes room.
#pragma once

#include "core/math/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SDXSurface;

class STextCache {
public:
    static constexpr size_t kCapacity = 100;

    // What, besides the text, decides the picture.
    struct Key {
        uint8_t hash = 0;
        int32_t countOrFormat = 0;
        int32_t spacing = 0;
        SSize box;

        bool operator==(const Key&) const = default;
    };

    static uint8_t Hash(std::string_view text);

    STextCache();
    ~STextCache();

    // The entry's surface, which is null in a new entry: the caller fills it.
    std::unique_ptr<SDXSurface>& Find(const Key& key, std::string_view text);
    void Clear();
    size_t GetCount() const { return m_aEntries.size(); }

private:
    struct Entry {
        Key key;
        std::string text;
        std::unique_ptr<SDXSurface> surface;
    };

    std::vector<Entry> m_aEntries;
    size_t m_nNext = 0;
};
