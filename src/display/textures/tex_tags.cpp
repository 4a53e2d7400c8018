/*
 * Stores key and value texts in order and looks them up by key or by index. A lookup by key turns
 * the key into an index with FindTag, then reads through the getters that take an index. Those
 * check the range with CheckIndex, which hands failures to Fail. Each tag carries the hash of its
 * key, and whatever changes a key must renew the hash too.
 */
#include "display/textures/tex_tags.h"

#include "core/text/text.h"

bool STexErrorReporter::Fail(std::string_view message) const
{
    if (m_bErrorReporting)
        m_sErrorText = message;
    return false;
}

bool STexErrorReporter::CheckIndex(int index, size_t count, const IndexErrors& errors) const
{
    // The sign is tested before the cast, since a negative index would become a huge size_t and
    // get the wrong message.
    if (index < 0)
        return Fail(errors.negative);
    return size_t(index) < count || Fail(errors.beyond);
}

bool STexTagList::CheckTagIndex(int index) const
{
    return CheckIndex(index, m_aTags.size(), {"Tag Index < 0", "Tag Index >= m_iNumTags"});
}

int STexTagList::FindTag(std::string_view key) const
{
    const uint8_t hash = HashNoCase(key);
    for (int i = 0; i < GetTagCount(); ++i) {
        // The one-byte hash only rules tags out cheaply. Different keys can share it, so the texts
        // are still compared. Of duplicate keys, the first one added is found.
        if (m_aTags[i].hash == hash && EqualsNoCase(m_aTags[i].key, key))
            return i;
    }
    return -1;
}

const STexTag* STexTagList::GetTagAt(int index) const
{
    return CheckTagIndex(index) ? &m_aTags[index] : nullptr;
}

std::string STexTagList::GetTagName(int index) const
{
    return CheckTagIndex(index) ? m_aTags[index].key : std::string();
}

std::string STexTagList::GetTagValue(int index) const
{
    return CheckTagIndex(index) ? m_aTags[index].value : std::string();
}

int STexTagList::GetTagIntAt(int index) const
{
    return ParseInt(GetTagValue(index));
}

float STexTagList::GetTagFloatAt(int index) const
{
    return ParseFloat(GetTagValue(index));
}

std::string STexTagList::GetTagString(std::string_view key, std::string_view fallback) const
{
    const int index = FindTag(key);
    return index < 0 ? std::string(fallback) : GetTagValue(index);
}

int STexTagList::GetTagInt(std::string_view key, int fallback) const
{
    const int index = FindTag(key);
    return index < 0 ? fallback : GetTagIntAt(index);
}

float STexTagList::GetTagFloat(std::string_view key, float fallback) const
{
    const int index = FindTag(key);
    return index < 0 ? fallback : GetTagFloatAt(index);
}

bool STexTagList::SetTagNameAt(int index, std::string_view key)
{
    if (!CheckTagIndex(index))
        return false;
    // With a stale hash, FindTag would pass over the renamed tag. Nothing here stops the new key
    // from repeating another tag's.
    m_aTags[index].hash = HashNoCase(key);
    m_aTags[index].key = key;
    return true;
}

bool STexTagList::SetTagValueAt(int index, std::string_view value)
{
    if (!CheckTagIndex(index))
        return false;
    m_aTags[index].value = value;
    return true;
}

int STexTagList::SetTag(std::string_view key, std::string_view value)
{
    // Only the first tag of that key changes; duplicates that AppendTag let in keep their values.
    if (const int index = FindTag(key); index >= 0)
        SetTagValueAt(index, value);
    else
        AppendTag(key, value);
    return GetTagCount();
}

void STexTagList::AppendTag(std::string_view key, std::string_view value)
{
    m_aTags.push_back({std::string(key), std::string(value), HashNoCase(key)});
}

bool STexTagList::RemoveTag(int index)
{
    if (!CheckTagIndex(index))
        return false;
    // Later tags move down by one, so indexes and pointers to them must be fetched again.
    m_aTags.erase(m_aTags.begin() + index);
    return true;
}

std::string tex_tags::ForLevel(std::string_view prefix, int level)
{
    // Level 2 of "GenRGBMIP-" gives "GenRGBMIP-2".
    return std::string(prefix) + char('0' + level);
}
