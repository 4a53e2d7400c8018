// The renderer's texture object: a device texture made from an STexture2, with the state block and
// material to draw it with, a hit mask, and the texture's tags and regions. The renderer's texture
// list owns one for each texture.
#pragma once

#include "display/textures/tex_lock.h"
#include "platform/gpu/lighting.h"
#include "platform/gpu/texture.h"
#include "world/device/state_block.h"
#include "world/device/texture_setup.h"
#include "world/textures/hit_mask.h"
#include "world/textures/texture_keys.h"

class SD3D6Lock : public STexLock {
public:
    explicit SD3D6Lock(const SD3D6LockSetup& setup);

    bool Load(STexture2* texture) override;
    void Unload() override;
    // Keeps one format of the texture, fits its size, uploads it and reads the definition keys. The
    // file is the one that the texture's structure came from, or null when its pixels are in memory.
    // The texture is spent afterwards.
    virtual bool LoadProperties(STexture2* texture, platform::File* file);

    // Null until loaded.
    platform::Texture* GetSurface() const { return m_pSurface.get(); }
    bool IsManaged() const { return m_pSurface && m_pSurface->Pool() == platform::TexturePool::Managed; }
    TextureHint GetHint() const { return m_eHint; }

    // The block points at this object's surface and material.
    SD3DStateBlock& GetStateBlock() { return m_oStates; }
    const SD3DStateBlock& GetStateBlock() const { return m_oStates; }
    platform::Material& GetMaterial() { return m_oMaterial; }
    const platform::Material& GetMaterial() const { return m_oMaterial; }
    TextureSortClass GetSortClass() const { return m_eSortClass; }
    const STextureHitMask& GetHitMask() const { return m_oHitMask; }

    // GetWidth and GetHeight give the fitted size; times these factors it is the authored one.
    float GetScaleX() const { return m_fScaleX; }
    float GetScaleY() const { return m_fScaleY; }
    float GetAuthoredWidth() const { return float(GetWidth()) * m_fScaleX; }
    float GetAuthoredHeight() const { return float(GetHeight()) * m_fScaleY; }

    // Turns a loaded height image into a normal map, once, as its "NMap-" keys say.
    void GenerateNormalMap();

private:
    struct TextureClass;

    bool IsReadyFor(const STexture2* texture) const;
    TextureClass Classify(const STexture2& texture, const SSurfaceKeys& keys) const;
    bool Fit(STexture2& texture, const SSurfaceKeys& keys, platform::File* file);
    bool CreateSurface(const STexFormat& format, const SSurfaceKeys& keys, platform::PixelFormat pixelFormat);
    void ReadStates(const TextureClass& textureClass, int stage);

    SD3D6LockSetup m_oSetup;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    SD3DStateBlock m_oStates;
    TextureSortClass m_eSortClass = TextureSortClass::Opaque;
    TextureHint m_eHint = TextureHint::Opaque;
    bool m_bNormalMapPending = true;
    std::shared_ptr<platform::Texture> m_pSurface;
    platform::Material m_oMaterial;
    STextureHitMask m_oHitMask;
};
