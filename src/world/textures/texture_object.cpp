/*
 * Makes a device texture from an STexture2 and sets up the states to draw it with. LoadProperties
 * runs the steps in order: check the input, classify, keep one format, fit the size, create and
 * fill the surface, then read the material and states. The class picks both the pixel format and
 * the template whose filters cap those of the texture. The state block holds plain pointers to
 * this object's surface and material, so they have to be kept in step.
 */
#include "world/textures/texture_object.h"

#include "display/textures/texture.h"
#include "platform/gpu/device.h"
#include "world/textures/normal_map.h"
#include "world/textures/texture_upload.h"

#include <algorithm>

// Opaque, alpha or tree: what the class decides for one texture.
struct SD3D6Lock::TextureClass {
    // One of the setup's three templates, which IsReadyFor has found not to be null.
    const SD3DStateBlock* preset;
    platform::PixelFormat pixelFormat;
    bool colourKeyed = false;
};

namespace {

bool HasAnyAlpha(const STexture2& texture)
{
    for (int i = 0; i < texture.GetFormatCount(); ++i) {
        const STexFormat& format = *texture.GetFormat(i);
        // An indexed format counts as well when its descriptor has a colour key, even without
        // alpha of its own.
        if (format.HasAlpha() || (format.IsIndexed() && format.GetDescriptor().colourKey != kTexNoColourKey))
            return true;
    }
    return false;
}

float DetailFactor(int detailLevel)
{
    // Level 1 halves the size and level 2 quarters it. Other levels, 0 among them, keep it whole.
    return detailLevel == 1 ? 0.5f : detailLevel == 2 ? 0.25f : 1.0f;
}

// Relies on the order of the filter enums: the lower value of each pair wins, so a limit can take
// quality away but not add it.
void LimitFilters(SD3DStageStates& stage, platform::MagFilter mag, platform::MinFilter min, platform::MipFilter mip)
{
    stage.magFilter = std::min(stage.magFilter, mag);
    stage.minFilter = std::min(stage.minFilter, min);
    stage.mipFilter = std::min(stage.mipFilter, mip);
}

// A keyed texture is drawn like an opaque one, and unfiltered, or the key would bleed into its edges.
void ApplyColourKeyRules(SD3DStateBlock& block)
{
    block.renderStates.colorKeyEnable = true;
    block.renderStates.alphaBlendEnable = false;
    block.renderStates.alphaTestEnable = false;
    block.renderStates.depthWriteEnable = true;
    LimitFilters(block.FirstStage(), platform::MagFilter::Point, platform::MinFilter::Point,
                 platform::MipFilter::Point);
}

} // namespace

SD3D6Lock::SD3D6Lock(const STextureSetup& setup) : m_oSetup(setup), m_oMaterial{.diffuse = {1.0f, 1.0f, 1.0f, 0.0f}}
{
    SetTexturePresets(m_oStates);
}

bool SD3D6Lock::Load(STexture2* texture)
{
    return LoadProperties(texture, nullptr);
}

void SD3D6Lock::Unload()
{
    // The block's pointers are plain and keep nothing alive, so they are cleared before the
    // surface is let go.
    m_oStates.textures = {};
    m_pSurface.reset();
    m_oHitMask = {};
}

bool SD3D6Lock::LoadProperties(STexture2* texture, platform::File* file)
{
    if (!IsReadyFor(texture))
        return false;
    const SSurfaceKeys keys = ReadSurfaceKeys(*texture);
    if (keys.stage < 0 || keys.stage >= platform::kTextureStageCount)
        return false;

    // Classified while the texture still has its formats, since alpha in any of them counts.
    const TextureClass textureClass = Classify(*texture, keys);
    const int formatIndex = ChooseTextureFormat(*texture, textureClass.pixelFormat, textureClass.colourKeyed);
    if (!texture->KeepOnlyFormat(formatIndex) || !Fit(*texture, keys, file))
        return false;

    // KeepOnlyFormat has left one format, so it is now at index 0 and no longer at formatIndex.
    const STexFormat& format = *texture->GetFormat(0);
    if (!CreateSurface(format, keys, textureClass.pixelFormat))
        return false;
    m_oHitMask = UploadTexture(format, textureClass.colourKeyed, *m_pSurface);

    m_oMaterial = ReadMaterialKeys(*texture, m_oSetup.defaultMaterialPower);
    // Has to come before ReadStates, which reads its keys from this object and not from the
    // texture.
    CopyInfo(*texture, format);
    ReadStates(textureClass, keys.stage);
    return true;
}

bool SD3D6Lock::IsReadyFor(const STexture2* texture) const
{
    return m_oSetup.device && m_oSetup.opaqueTemplate && m_oSetup.alphaTemplate && m_oSetup.treeTemplate && texture &&
           texture->GetFormatCount() > 0 && texture->GetMIPDepth() > 0;
}

SD3D6Lock::TextureClass SD3D6Lock::Classify(const STexture2& texture, const SSurfaceKeys& keys) const
{
    const bool isAlpha = !keys.isTree && HasAnyAlpha(texture);
    TextureClass result{m_oSetup.opaqueTemplate, m_oSetup.opaqueFormat};
    if (keys.isTree)
        result = {m_oSetup.treeTemplate, m_oSetup.treeFormat};
    else if (isAlpha)
        result.preset = m_oSetup.alphaTemplate;

    // Either the file's key or the template can turn colour keying on. Alpha textures then stay in
    // the opaque format but keep the alpha template.
    result.colourKeyed = keys.colourKey || result.preset->renderStates.colorKeyEnable;
    if (isAlpha && !result.colourKeyed)
        result.pixelFormat = m_oSetup.alphaFormat;
    // Last, so that it overrides the format of the class.
    if (keys.useBackBufferFormat)
        result.pixelFormat = m_oSetup.backBufferFormat;
    return result;
}

bool SD3D6Lock::Fit(STexture2& texture, const SSurfaceKeys& keys, platform::File* file)
{
    m_fScaleX = m_fScaleY = keys.freezeSize ? 1.0f : DetailFactor(m_oSetup.detailLevel);
    return texture.LoadFitted(m_fScaleX, m_fScaleY, m_oSetup.minWidth, m_oSetup.minHeight, m_oSetup.maxWidth,
                              m_oSetup.maxHeight, m_oSetup.square, file);
}

bool SD3D6Lock::CreateSurface(const STexFormat& format, const SSurfaceKeys& keys, platform::PixelFormat pixelFormat)
{
    // The old surface goes even if the new one then fails, which leaves the object unloaded.
    Unload();
    if (format.GetMIPCount() < 1)
        return false;
    // With 6 levels in the image, a key of 0 gives 1, 3 gives 3 and 9 gives 6. The check above
    // keeps the upper limit from falling below the lower one, which std::clamp does not allow.
    const int levelCount = std::clamp(keys.mipLevels.value_or(format.GetMIPCount()), 1, format.GetMIPCount());

    auto pool = platform::TexturePool::Managed;
    if (keys.unmanaged && m_oSetup.allowUnmanaged) {
        pool = platform::TexturePool::Unmanaged;
        // Makes room in video memory, which the managed textures may be filling.
        m_oSetup.device->EvictManagedTextures();
    }
    m_eHint = keys.hint;
    m_pSurface = platform::Texture::Create(format.GetWidth(), format.GetHeight(), pixelFormat, levelCount, pool);
    return m_pSurface != nullptr;
}

void SD3D6Lock::ReadStates(const TextureClass& textureClass, int stage)
{
    // Replaces the render states and the first stage, so the changes below must follow it.
    ReadStateKeys(*this, m_oStates);
    m_oStates.renderStates.specularEnable = m_oSetup.specular;
    const SD3DStageStates& best = textureClass.preset->FirstStage();
    LimitFilters(m_oStates.FirstStage(), best.magFilter, best.minFilter, best.mipFilter);

    m_eSortClass = textureClass.colourKeyed ? TextureSortClass::Opaque : ReadSortClassKey(*this);
    // After the keys and the limits, because a colour key overrules blending, alpha test and
    // filters that the file asks for.
    if (textureClass.colourKeyed)
        ApplyColourKeyRules(m_oStates);

    m_oStates.FirstStage().stageNumber = stage;
    m_oStates.textures[stage] = m_pSurface.get();
    // Points into this object, which must therefore stay at its address while the block is in use.
    m_oStates.material = &m_oMaterial;
}

void SD3D6Lock::GenerateNormalMap()
{
    // Returning early leaves the flag pending, so a call before loading does not use up the one
    // conversion.
    if (!m_pSurface || !m_bNormalMapPending || GetTagInt(kIsNormalMapKey) != 0)
        return;
    BuildNormalChain(*m_pSurface, ReadNormalMapKeys(*this));
    m_bNormalMapPending = false;
}
