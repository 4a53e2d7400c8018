/*
 * Builds the renderer's parts, queries and passes, and forwards device, settings and release calls
 * to the parts. SetSettings stores the options pointer that StartDevice later hands to the device,
 * so the settings have to come first.
 */
#include "world/renderer/d3d6_parser.h"

#include "platform/gpu/device.h"
#include "world/renderer/frame_passes.h"
#include "world/renderer/renderer_parts.h"
#include "world/renderer/world_queries.h"

DEFINE_CLASS_RECORD(SD3D6Parser, SParser, kNoSchema);

SD3D6Parser::SD3D6Parser(SRendererContext& context)
    : SParser(context), m_pParts(std::make_unique<SRendererParts>(context, m_State)),
      m_pQueries(std::make_unique<SWorldQueries>(*m_pParts)),
      m_pPasses(std::make_unique<SFramePasses>(*m_pParts, *m_pQueries))
{
    m_pModelStore = &m_pParts->models;
    // The callback captures `this`, which is valid as long as the store is, because this object
    // owns the parts that hold the store.
    m_pParts->models.SetShadowSwitch([this](QFMHandle& instance) { SetModelShadow(&instance, true); });
}

SD3D6Parser::~SD3D6Parser() = default;

const char* SD3D6Parser::GetName() const
{
    return "TQ3 D3D6 Parser";
}

bool SD3D6Parser::SetSettings(SParserOptions* options)
{
    // Only the pointer is kept, so the caller's options must stay alive while the renderer uses
    // them.
    m_State.options = options;
    return true;
}

bool SD3D6Parser::ReleaseWorld()
{
    m_pParts->models.ReleaseResources();
    m_pParts->zone.reset();
    return true;
}

bool SD3D6Parser::StartDevice(const SParserDevice* device)
{
    return m_pParts->device.Start(device, m_State.options);
}

bool SD3D6Parser::StopDevice()
{
    m_pParts->device.Stop();
    return true;
}

SD3D6Raster* SD3D6Parser::GetRaster()
{
    return m_pParts->device.GetRaster();
}

void SD3D6Parser::EvictManagedTextures()
{
    // Without a device there is nothing to evict, and the call does nothing.
    if (platform::Device* device = m_pParts->device.GetDevice())
        device->EvictManagedTextures();
}

bool SD3D6Parser::IsTextureFormatSupported(const platform::PixelLayout& layout) const
{
    return m_pParts->device.IsTextureFormatSupported(layout);
}
