// Tags: the key and value texts through which tools, texture files and the renderer pass settings.
// Textures, their formats, their regions and the renderer's locks all carry a list of them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The texture classes fail silently unless reporting is on; then they keep the last message.
class STexErrorReporter {
public:
    void SetErrorReporting(bool on) { m_bErrorReporting = on; }
    bool IsErrorReporting() const { return m_bErrorReporting; }
    std::string GetErrorText() const { return m_bErrorReporting ? m_sErrorText : std::string(); }

protected:
    struct IndexErrors {
        const char* negative;
        const char* beyond;
    };

    // Always false, so that a failing operation can return it.
    bool Fail(std::string_view message) const;
    bool CheckIndex(int index, size_t count, const IndexErrors& errors) const;

private:
    mutable std::string m_sErrorText;
    bool m_bErrorReporting = false;
};

struct STexTag {
    std::string key;
    std::string value;
    uint8_t hash = 0; // HashNoCase of the key
};

// Tags in the order they were added. Keys match without regard to case; a bad index gives null, an
// empty text or 0.
class STexTagList : public STexErrorReporter {
public:
    int GetTagCount() const { return int(m_aTags.size()); }
    std::span<const STexTag> GetTags() const { return m_aTags; }
    // The tag's index, or -1.
    int FindTag(std::string_view key) const;
    bool HasTag(std::string_view key) const { return FindTag(key) >= 0; }

    const STexTag* GetTagAt(int index) const;
    std::string GetTagName(int index) const;
    std::string GetTagValue(int index) const;
    int GetTagIntAt(int index) const;
    float GetTagFloatAt(int index) const;

    // The fallback answers only for a missing key: a value that is no number reads as 0.
    std::string GetTagString(std::string_view key, std::string_view fallback = {}) const;
    int GetTagInt(std::string_view key, int fallback = 0) const;
    float GetTagFloat(std::string_view key, float fallback = 0.0f) const;

    bool SetTagNameAt(int index, std::string_view key);
    bool SetTagValueAt(int index, std::string_view value);
    // Replaces the key's value, or appends the tag. Returns the tag count.
    int SetTag(std::string_view key, std::string_view value);
    // Appends without looking for the key, as a file's tags are read.
    void AppendTag(std::string_view key, std::string_view value);
    bool RemoveTag(int index);
    void ClearTags() { m_aTags.clear(); }

private:
    bool CheckTagIndex(int index) const;

    std::vector<STexTag> m_aTags;
};

// The keys that the texture classes themselves read and write.
namespace tex_tags {

// On the texture.
constexpr std::string_view kUpFilter = "UpFilter";
constexpr std::string_view kDownFilter = "DownFilter";
constexpr std::string_view kMIPLevels = "MIPLevels";

// On a format.
constexpr std::string_view kExternalized = "Externalized";

// On a format, once for each level: see ForLevel.
constexpr std::string_view kGenRGB = "GenRGBMIP-";
constexpr std::string_view kGenAlpha = "GenAlphaMIP-";
constexpr std::string_view kLockRGB = "LockRGBMIP-";
constexpr std::string_view kLockAlpha = "LockAlphaMIP-";
constexpr std::string_view kExternRGB = "ExternRGBMIP-";
constexpr std::string_view kExternAlpha = "ExternAlphaMIP-";

// The prefix and a single character counted from '0', so that level 10 ends in ':'.
std::string ForLevel(std::string_view prefix, int level);

} // namespace tex_tags
