// What outlives a texture file once its pixels are on the device: size, format description, tags and
// regions. The renderer derives its texture object from this and owns one for each loaded texture.
#pragma once

#include "display/textures/tex_format.h"
#include "display/textures/tex_info.h"

class STexture2;

class STexLock : public STexInfo {
public:
    STexLock() = default;
    STexLock(const STexLock&) = delete;
    STexLock& operator=(const STexLock&) = delete;
    virtual ~STexLock() = default;

    // Drops tags and regions; size and description stay.
    virtual void Clear();
    virtual bool Load(STexture2* texture) = 0;
    virtual void Unload() = 0;

    const STexDescriptor& GetDescriptor() const { return m_oDescriptor; }

protected:
    // Takes the size from the format and the regions from the texture. The tags are the texture's,
    // then those of the format whose keys the texture does not have.
    void CopyInfo(const STexture2& texture, const STexFormat& format);

private:
    STexDescriptor m_oDescriptor{.layout = {}, .palette = {}};
};
