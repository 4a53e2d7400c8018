/*
 * Hands the calls that begin, render and end a frame, render to a texture or set up a shot's view
 * straight to m_pPasses, and keeps no state of its own.
 */
#include "world/renderer/d3d6_parser.h"
#include "world/renderer/frame_passes.h"

void SD3D6Parser::BeginFrame()
{
    m_pPasses->BeginFrame();
}

int SD3D6Parser::RenderToTexture(int16_t texture, float fov, float secondFov, STextureArea& area)
{
    return m_pPasses->RenderToTexture(texture, fov, secondFov, area);
}

void SD3D6Parser::RenderFrame()
{
    m_pPasses->RenderFrame();
}

void SD3D6Parser::EndFrame()
{
    m_pPasses->EndFrame();
}

void SD3D6Parser::SetShotView(int viewCells, float eyeHeight, uint32_t fogStart, uint32_t fogEnd)
{
    m_pPasses->SetShotView(viewCells, eyeHeight, fogStart, fogEnd);
}
