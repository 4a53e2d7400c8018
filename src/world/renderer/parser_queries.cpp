#include "world/renderer/d3d6_parser.h"

bool SD3D6Parser::AddModelDecal(ActorDesc*, int16_t, const SVector&, const SVector&, float, float)
{
    return {};
}

void SD3D6Parser::SetDecal(const ActorDesc&, int32_t, int32_t, int32_t) {}

bool SD3D6Parser::IsTreeVisible(uint16_t, uint8_t, int, int, int) const
{
    return {};
}

uint8_t SD3D6Parser::GetTreeCount(uint16_t) const
{
    return {};
}

int16_t SD3D6Parser::GetTreeKind(uint16_t, uint8_t) const
{
    return -1;
}

int16_t SD3D6Parser::GetTreeTexture(uint16_t, uint8_t) const
{
    return -1;
}

int SD3D6Parser::GetTreeTextures(std::vector<int16_t>&, uint16_t, uint8_t) const
{
    return -1;
}

void SD3D6Parser::GetTreePosition(uint16_t, uint8_t, float&, float&) const {}

float SD3D6Parser::GetTreeHeight(uint16_t, uint8_t) const
{
    return {};
}

float SD3D6Parser::GetTreeRadius(uint16_t, uint8_t) const
{
    return {};
}

bool SD3D6Parser::ShowTree(uint16_t, uint8_t, bool)
{
    return {};
}

void SD3D6Parser::SetTreeKind(uint16_t, uint8_t, int16_t) {}

uint8_t SD3D6Parser::GetCellFlag(uint16_t) const
{
    return 255;
}

void SD3D6Parser::SetCellFlag(uint16_t, uint8_t) {}

void SD3D6Parser::ClearCellMarks() {}

bool SD3D6Parser::TraceSegment(const SVector&, const SVector&, float, float, int32_t)
{
    return true;
}

uint16_t SD3D6Parser::GetGroundMaterial(float, float) const
{
    return kNoMaterial;
}

bool SD3D6Parser::SetGroundMaterial(float, float, int16_t)
{
    return {};
}

float SD3D6Parser::GetGroundHeight(double, double) const
{
    return {};
}

void SD3D6Parser::GetGroundTexCoord(double, double, double&, double&) const {}

double SD3D6Parser::GetSurfaceHeight(double, double) const
{
    return {};
}

void SD3D6Parser::GetGroundAndWaterHeight(double, double, double&, double&) const {}

int SD3D6Parser::GetObjectsInCells(uint8_t, uint8_t, uint8_t, std::vector<ActorDesc*>&, bool)
{
    return {};
}

bool SD3D6Parser::UnlinkObjectFromCell(void*, int16_t, int16_t)
{
    return {};
}

bool SD3D6Parser::UnlinkObject(void*, double, double)
{
    return {};
}

void SD3D6Parser::LinkObjectToCell(void*, uint8_t, int16_t, int16_t) {}

void SD3D6Parser::LinkObject(void*, uint8_t, double, double) {}

bool SD3D6Parser::MoveObjectBetweenCells(void*, int16_t, int16_t, int16_t, int16_t)
{
    return {};
}

bool SD3D6Parser::MoveObject(void*, double, double, double, double)
{
    return {};
}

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
