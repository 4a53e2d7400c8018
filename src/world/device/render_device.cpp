/*
 * Owns the device back-end and picks texture filters, texture formats and fog modes that the
 * device can handle. Start creates the back-end and reads the capabilities that the later
 * decisions rest on, so it comes first. AdaptSettings then lowers the settings and chooses the
 * formats. The results collect in three state block templates and a few format members, which
 * FillTextureSetup hands to the texture code. Fog goes to the device directly as render states.
 */
#include "world/device/render_device.h"

#include "platform/gpu/device.h"
#include "platform/gpu/texture.h"
#include "world/device/texture_setup.h"

#include <algorithm>

using platform::MagFilter;
using platform::MinFilter;
using platform::MipFilter;
using platform::PixelFormat;
using platform::RenderState;

namespace {

// One row of the table below. ChooseFilters uses the enumerator's value as the row number, so the
// rows must keep the order of STextureFilter.
struct FilterChoice {
    MipFilter mip;
    MinFilter min;
    MagFilter mag;
    int maxAnisotropy;
};

// By STextureFilter.
constexpr FilterChoice kFilterChoices[] = {
    {MipFilter::Point, MinFilter::Point, MagFilter::Point, 1},
    {MipFilter::Linear, MinFilter::Point, MagFilter::Point, 1},
    {MipFilter::Point, MinFilter::Linear, MagFilter::Linear, 1},
    {MipFilter::Linear, MinFilter::Linear, MagFilter::Linear, 1},
    {MipFilter::Linear, MinFilter::Anisotropic, MagFilter::Anisotropic, 2},
};

// The tests run from the highest filter down, so one call can drop two steps: without anisotropic
// and linear mip filtering, Anisotropic becomes Trilinear and then Bilinear.
STextureFilter LowerToSupported(STextureFilter filter, const platform::DeviceCapabilities& capabilities)
{
    if (filter == STextureFilter::Anisotropic && !capabilities.anisotropicFiltering)
        filter = STextureFilter::Trilinear;
    if (filter == STextureFilter::Trilinear && !capabilities.linearMipFiltering)
        filter = STextureFilter::Bilinear;
    return filter;
}

// A mask of zero in the wanted layout means that it does not matter. A wanted layout without alpha
// therefore also accepts a format that has alpha, as long as bit count and colour masks agree; one
// with only an alpha mask is matched on that mask alone.
bool Matches(const platform::PixelLayout& wanted, const platform::PixelLayout& offered)
{
    const bool wantsColor = wanted.redMask || wanted.greenMask || wanted.blueMask;
    const bool sameColor = wanted.bits == offered.bits && wanted.redMask == offered.redMask &&
                           wanted.greenMask == offered.greenMask && wanted.blueMask == offered.blueMask;
    return (!wantsColor || sameColor) && (!wanted.alphaMask || wanted.alphaMask == offered.alphaMask);
}

} // namespace

bool SRenderDevice::Start(const SParserDevice* record, SParserOptions* options)
{
    Stop();
    // Kept in a local until Create succeeds, so that a failed start never leaves a half-made
    // back-end in m_pRaster.
    auto raster = std::make_unique<SD3D6Raster>();
    if (!raster->Create(record))
        return false;
    m_pRaster = std::move(raster);
    m_Capabilities = GetDevice()->Capabilities();

    // Written back, so that the caller sees the filter that is really in use.
    if (options)
        options->textureFilter = LowerToSupported(options->textureFilter, m_Capabilities);
    ChooseFilters(options ? options->textureFilter : STextureFilter::None);
    return true;
}

void SRenderDevice::ChooseFilters(STextureFilter filter)
{
    const auto row = static_cast<std::size_t>(filter);
    // The cast to an unsigned type turns a negative value into a huge one, so a single comparison
    // sends values on both sides of the table to row 0.
    const FilterChoice& choice = kFilterChoices[row < std::size(kFilterChoices) ? row : 0];
    // Goes to the device at once, while the filters wait in the templates until a block made from
    // them is applied.
    GetDevice()->SetStageState(0, platform::StageState::MaxAnisotropy, choice.maxAnisotropy);
    for (SD3DStateBlock* block : {&m_OpaqueTemplate, &m_AlphaTemplate, &m_TreeTemplate}) {
        block->FirstStage().mipFilter = choice.mip;
        block->FirstStage().minFilter = choice.min;
        block->FirstStage().magFilter = choice.mag;
    }
}

void SRenderDevice::ApplyTextureStateBlock(const SD3DStateBlock& block)
{
    if (m_pRaster)
        m_pRaster->GetStateCache().ApplyStateBlock(block);
}

// False without a back-end, in which case ChooseTextureFormats keeps the formats it already has.
bool SRenderDevice::IsTextureFormatSupported(const platform::PixelLayout& layout) const
{
    return m_pRaster && std::ranges::any_of(platform::TextureFormats(), [&layout](PixelFormat format) {
               return Matches(layout, platform::LayoutOf(format));
           });
}

void SRenderDevice::AdaptSettings(SRenderSettings& settings)
{
    constexpr int kBestTextureQuality = 3;

    SEngineSettings& hunt = settings.hunt;
    // Both effects combine two textures in one pass, and each needs its own blend operation as
    // well. A device with dotProduct3 but not modulate2X keeps normal maps and loses detail
    // textures.
    const bool twoTextures = m_Capabilities.textureStages >= 2 && m_Capabilities.simultaneousTextures >= 2;
    if (!twoTextures || !m_Capabilities.dotProduct3)
        hunt.normalMaps = 0;
    // Tested after the line above, so that terrain bump goes off whether the user or the device
    // ruled out normal maps.
    if (!hunt.normalMaps)
        settings.terrainBump = false;
    if (!twoTextures || !m_Capabilities.modulate2X)
        hunt.texDetail = 0;
    // Clamped before ChooseTextureFormats reads it: a value of -1 would count there as soft
    // sprites switched on.
    hunt.softSprites = std::clamp(hunt.softSprites, 0, 1);
    hunt.textureQuality = std::clamp(hunt.textureQuality, 0, kBestTextureQuality);
    ChooseTextureFormats(hunt);
}

void SRenderDevice::ChooseTextureFormats(const SEngineSettings& settings)
{
    // Takes the first supported format, so the lists run from most to least preferred. If none is
    // supported, the member keeps its present value.
    const auto firstSupported = [this](std::initializer_list<PixelFormat> formats, PixelFormat fallback) {
        for (PixelFormat format : formats) {
            if (IsTextureFormatSupported(platform::LayoutOf(format)))
                return format;
        }
        return fallback;
    };
    m_eOpaqueFormat =
        firstSupported({PixelFormat::Xrgb8888, PixelFormat::Rgb565, PixelFormat::Rgb555}, m_eOpaqueFormat);
    m_eAlphaFormat =
        firstSupported({PixelFormat::Argb8888, PixelFormat::Argb4444, PixelFormat::Argb1555}, m_eAlphaFormat);
    if (m_pRaster)
        m_eTargetFormat = m_pRaster->GetRenderTarget()->Format();

    // A class that is cut out by colour key needs no alpha channel.
    const bool keyedAlpha = settings.colorKeying == 1;
    // Trees are keyed whenever alpha textures are, and also when soft sprites are off. With
    // colorKeying 0 and softSprites 1 nothing is keyed and trees use the alpha format. With both 0
    // only the trees are keyed, and they use the opaque format.
    const bool keyedTrees = keyedAlpha || !settings.softSprites;
    m_AlphaTemplate.renderStates.colorKeyEnable = keyedAlpha;
    m_TreeTemplate.renderStates.colorKeyEnable = keyedTrees;
    m_eTreeFormat = keyedTrees ? m_eOpaqueFormat : m_eAlphaFormat;
    if (keyedAlpha)
        m_eAlphaFormat = m_eOpaqueFormat;
}

// The templates are handed out by pointer, so the setup must not outlive this object. The formats
// are copies, and a setup filled before AdaptSettings keeps the old ones.
void SRenderDevice::FillTextureSetup(SD3D6LockSetup& setup) const
{
    setup.device = GetDevice();
    setup.opaqueTemplate = &m_OpaqueTemplate;
    setup.alphaTemplate = &m_AlphaTemplate;
    setup.treeTemplate = &m_TreeTemplate;
    setup.alphaFormat = m_eAlphaFormat;
    setup.opaqueFormat = m_eOpaqueFormat;
    setup.treeFormat = m_eTreeFormat;
    setup.backBufferFormat = m_eTargetFormat;
}

// A device that transforms the vertices itself also fogs them best.
SFogMode SRenderDevice::GetBestFogMode() const
{
    const bool transforms = m_pRaster && m_pRaster->GetDeviceKind() == SD3D6Raster::DeviceKind::TransformAndLighting;
    // Table is also the answer when the device has neither kind of fog; SelectFogMode then turns
    // it into Off.
    return m_Capabilities.vertexFog && (transforms || !HasTableFog()) ? SFogMode::Vertex : SFogMode::Table;
}

// Returns the mode in use, or Off when the device lacks the kind of fog asked for. In that case
// the render states keep their former values.
SFogMode SRenderDevice::SelectFogMode(SFogMode mode)
{
    if (mode == SFogMode::Automatic)
        mode = GetBestFogMode();
    const bool table = mode == SFogMode::Table && HasTableFog();
    const bool vertex = (mode == SFogMode::Vertex || mode == SFogMode::Range) && m_Capabilities.vertexFog;
    if (!table && !vertex)
        return SFogMode::Off;

    // At most one of the two is true, and the other state is set to None, so that a mode chosen
    // earlier does not stay on beside the new one.
    SetRenderState(RenderState::FogTableMode, table ? platform::FogMode::Linear : platform::FogMode::None);
    SetRenderState(RenderState::FogVertexMode, vertex ? platform::FogMode::Linear : platform::FogMode::None);
    SetRenderState(RenderState::RangeFogEnable, mode == SFogMode::Range && m_Capabilities.rangeFog);
    return mode;
}

void SRenderDevice::EnableFog(bool on)
{
    SetRenderState(RenderState::FogEnable, on);
}

void SRenderDevice::SetFogColor(uint32_t color)
{
    SetRenderState(RenderState::FogColor, color);
}

void SRenderDevice::SetFogRange(float start, float end)
{
    SetRenderState(RenderState::FogStart, start);
    SetRenderState(RenderState::FogEnd, end);
}

// Without a device the value is dropped and not remembered, so fog settings made before Start have
// to be made again.
void SRenderDevice::SetRenderState(RenderState state, platform::StateValue value)
{
    if (platform::Device* device = GetDevice())
        device->SetRenderState(state, value);
}
