#include "world/renderer/d3d6_parser.h"

bool SD3D6Parser::SetModelShadow(QFMHandle*, bool)
{
    return {};
}

void SD3D6Parser::UpdateModelShadow(SD3D6ShadowCaster&, const SVector&, SD3D6Lock*, SD3D6ShadowSlot&, int) {}

bool SD3D6Parser::TraceShadowToGround(const SVector&, const SVector&, float, SD3D6ShadowCaster&)
{
    return {};
}

void SD3D6Parser::CollectShadowTriangles(SD3D6ShadowCaster&, const SVector&) {}

bool SD3D6Parser::SetShadowProjection(SD3D6ShadowCaster&, const SVector&)
{
    return {};
}

void SD3D6Parser::BuildShadowMesh(SD3D6ShadowCaster&, SD3D6ShadowSlot&, float) {}

void SD3D6Parser::FreeShadowMesh(SD3D6ShadowSlot&) {}

bool SD3D6Parser::RenderShadowTexture(SD3D6ShadowCaster&, SD3D6Lock*, float, const SMatrix&)
{
    return {};
}

void SD3D6Parser::CreateShadowTextures() {}

void SD3D6Parser::FreeShadowMeshes() {}

int16_t* SD3D6Parser::SetShadowIndex(SD3D6ShadowCaster&, int)
{
    return {};
}

void SD3D6Parser::GetModelBounds(const SD3D6ShadowCaster&, SVector&, SVector&, bool&) {}

void SD3D6Parser::CountModelGeometry(const SD3D6ShadowCaster&, int&, int&) {}

void SD3D6Parser::ProjectModelGeometry(const SD3D6ShadowCaster&, SPoint*, std::array<int32_t, 3>*, int&, int&,
                                       const SMatrix&, int, int)
{
}
