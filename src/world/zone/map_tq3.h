// SMapTQ3, the reader of a hunting area's zone file (".zon"). The renderer holds one while it sets
// up a hunt; the screens that list maps read only the header and the tags.
#pragma once

#include "core/archive/object.h"
#include "world/zone/zone_contents.h"

#include <string>
#include <string_view>

class SMapTQ3 : public SObject {
    DECLARE_CLASS_RECORD;

    // Only loads. A file of another signature or version leaves the reader empty; a damaged one
    // raises SArchiveException. After a full read, every index in the contents is in range.
    void Serialize(SArchive& archive) override;
    // The whole file. A failure leaves the reader empty, with the reason in GetError.
    virtual bool Load(std::string_view path);
    virtual bool Clear();

    // Makes Serialize stop after the header and the first chunk of tags.
    void SetHeaderOnly(bool on) { m_bHeaderOnly = on; }
    // As Load, for just those.
    bool LoadHeader(std::string_view path);
    // False while the reader is empty.
    bool IsRecognised() const { return m_bRecognised; }
    const std::string& GetError() const { return m_strError; }

    const SZoneContents& GetContents() const { return m_Contents; }
    SZoneContents& GetContents() { return m_Contents; }

    // The first tag of exactly that name.
    bool GetTag(std::string_view name, SMapTQ3Tag& tag) const;
    // For the fans of old zones, which lie in the x-y plane with z up.
    float GetHeightAt(float x, float y, float fallback) const;

private:
    bool LoadFile(std::string_view path);

    bool m_bHeaderOnly = false;
    bool m_bRecognised = false;
    SZoneContents m_Contents;
    std::string m_strError;
};
