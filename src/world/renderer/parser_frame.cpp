#include "world/renderer/d3d6_parser.h"

void SD3D6Parser::BeginFrame() {}
int SD3D6Parser::RenderToTexture(int16_t, float, float, STextureArea&)
{
    return 0;
}
void SD3D6Parser::RenderFrame() {}
void SD3D6Parser::EndFrame() {}
void SD3D6Parser::SetShotView(int, float, uint32_t, uint32_t) {}
