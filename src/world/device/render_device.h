// The device as the renderer uses it: the back-end, and the filters, texture formats and kind of fog
// that were chosen from what it can do.
#pragma once

#include "platform/surface/pixel_format.h"
#include "world/device/d3d6_raster.h"
#include "world/session/render_settings.h"

#include <memory>

class SD3D6Lock;
struct SD3D6LockSetup;

// The values of gfx_fog.
enum class SFogMode : int32_t { Off = 0, Automatic = 1, Table = 2, Vertex = 3, Range = 4 };

class SRenderDevice {
public:
    // Replaces the back-end, and lowers the filter in the options, which may be null, to what it can do.
    bool Start(const SParserDevice* record, SParserOptions* options);
    void Stop() { m_pRaster.reset(); }

    // Both null while stopped.
    SD3D6Raster* GetRaster() const { return m_pRaster.get(); }
    platform::Device* GetDevice() const { return m_pRaster ? m_pRaster->GetDevice() : nullptr; }
    bool HasStencil() const { return m_pRaster && m_pRaster->GetDepthFormat().stencilBits > 0; }
    // A texture's, as SD3D6Lock::GetStateBlock gives it.
    void ApplyTextureStateBlock(const SD3DStateBlock& block);

    // Masks that are zero are not compared.
    bool IsTextureFormatSupported(const platform::PixelLayout& layout) const;
    // At the start of a session: switches off what the device cannot do, and chooses the texture formats.
    void AdaptSettings(SRenderSettings& settings);
    // The device, the class templates and the formats for a new texture.
    void FillTextureSetup(SD3D6LockSetup& setup) const;

    bool CanFog() const { return HasTableFog() || m_Capabilities.vertexFog; }
    // The mode that is now in force; Off, and no change, for one that the device lacks.
    SFogMode SelectFogMode(SFogMode mode);
    void EnableFog(bool on);
    void SetFogColor(uint32_t color);
    void SetFogRange(float start, float end);

private:
    void ChooseFilters(STextureFilter filter);
    void ChooseTextureFormats(const SEngineSettings& settings);
    bool HasTableFog() const { return m_Capabilities.tableFog && (m_Capabilities.wFog || m_Capabilities.zFog); }
    SFogMode GetBestFogMode() const;
    void SetRenderState(platform::RenderState state, platform::StateValue value);

    std::unique_ptr<SD3D6Raster> m_pRaster;
    platform::DeviceCapabilities m_Capabilities;

    SD3DStateBlock m_OpaqueTemplate;
    SD3DStateBlock m_AlphaTemplate;
    SD3DStateBlock m_TreeTemplate;
    platform::PixelFormat m_eOpaqueFormat = platform::PixelFormat::Xrgb8888;
    platform::PixelFormat m_eAlphaFormat = platform::PixelFormat::Argb8888;
    platform::PixelFormat m_eTreeFormat = platform::PixelFormat::Argb8888;
    platform::PixelFormat m_eTargetFormat = platform::kDisplayFormat;
};
