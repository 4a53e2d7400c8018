/*
 * Looks up a drawn text by key and full text, since hashes can collide, and on a miss hands out a
 * new or recycled slot for the caller to fill.
 */
#include "display/fonts/text_cache.h"

#include "display/device/draw_surface.h"

STextCache::STextCache() = default;
STextCache::~STextCache() = default;

uint8_t STextCache::Hash(std::string_view text)
{
    uint8_t sum = 0;
    size_t remaining = text.size();
    for (const unsigned char character : text)
        sum = static_cast<uint8_t>(sum + (character << (remaining-- & 8)));
    return sum;
}

std::unique_ptr<SDXSurface>& STextCache::Find(const Key& key, std::string_view text)
{
    for (Entry& entry : m_aEntries) {
        if (entry.key == key && entry.text == text)
            return entry.surface;
    }
    // Growing may move the entries, so a returned reference must not be used after another Find.
    if (m_nNext == m_aEntries.size())
        m_aEntries.emplace_back();
    Entry& entry = m_aEntries[m_nNext];
    m_nNext = (m_nNext + 1) % kCapacity;
    entry = {key, std::string(text), nullptr};
    return entry.surface;
}

void STextCache::Clear()
{
    m_aEntries.clear();
    m_nNext = 0;
}
