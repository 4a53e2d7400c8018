#include "world/shadows/silhouette.h"

#include "platform/gpu/texture.h"
#include "world/geometry/group_choice.h"

#include <algorithm>

namespace {

constexpr double kFullShade = 255.0;
// Keeps every point off the raster's last row and column.
constexpr float kLargestCoordinate = 0.99f;
constexpr uint16_t kOpaqueWhite = 0xFFFF;

// 4-4-4-4 texels with alpha 0, from white down to black.
constexpr auto kGreyRamp = [] {
    std::array<uint16_t, CTexRen::kRampSize> ramp{};
    for (int darkness = 0; darkness < CTexRen::kRampSize; ++darkness)
        ramp[darkness] = static_cast<uint16_t>(((255 - darkness) >> 4) * 0x111);
    return ramp;
}();

int ToRaster(float coordinate, float samplesPerTexel, int texels)
{
    return FloatToInt(std::clamp(coordinate, 0.0f, kLargestCoordinate) * samplesPerTexel * (texels - 1.0));
}

} // namespace

SSilhouetteRenderer::SSilhouetteRenderer(int quality) : m_pRasteriser(CTexRen::Create(quality))
{
    m_pRasteriser->SetRamp(kGreyRamp.data());
}

void SSilhouetteRenderer::CountModelGeometry(const SD3D6ShadowCaster& caster,
                                             std::span<const SD3D6ShadowCaster> casters, int& vertices, int& triangles)
{
    ForEachShadowPart(caster, casters, [&](const SD3D6ShadowCaster& part) {
        vertices += static_cast<int>(part.vertices.size());
        if (part.instance && part.instance->HasModel())
            triangles += part.instance->GetModel()->GetFaceCount();
    });
}

void SSilhouetteRenderer::ProjectModelGeometry(const SD3D6ShadowCaster& caster,
                                               std::span<const SD3D6ShadowCaster> casters, SPoint* points,
                                               SRasterTriangle* triangles, int& vertexBase, int& triangleBase,
                                               const SMatrix& shadowMatrix, int height, int width) const
{
    const float scaleX = m_pRasteriser->GetScaleX();
    const float scaleY = m_pRasteriser->GetScaleY();
    ForEachShadowPart(caster, casters, [&](const SD3D6ShadowCaster& part) {
        const int firstVertex = vertexBase;
        for (const STransformedVertex& vertex : part.vertices) {
            const SVector seen = shadowMatrix.TransformPoint(vertex.position);
            points[vertexBase++] = {ToRaster(seen.x, scaleX, width), ToRaster(seen.y, scaleY, height)};
        }
        if (!part.instance || !ChooseDrawnGroups(*part.instance))
            return;
        ForEachDrawnTriangle(*part.instance, [&](const SRasterTriangle& corners) {
            // An instance that was drawn again since may have moved on to a finer level than these vertices.
            if (std::ranges::max(corners) < std::ssize(part.vertices))
                triangles[triangleBase++] = {corners[0] + firstVertex, corners[1] + firstVertex,
                                             corners[2] + firstVertex};
        });
    });
}

void SSilhouetteRenderer::BuildShadeTable(int height, float depth)
{
    m_aShades.assign(height, 0);
    const int rows = FloatToInt(IntToFloat(height) * depth);
    for (int row = 0; row < rows; ++row)
        m_aShades[row] = static_cast<int16_t>((rows - 1 - row) * kFullShade * depth / rows);
}

SSilhouetteRenderer::Drawn& SSilhouetteRenderer::FindDrawn(const platform::Texture& texture)
{
    const auto found = std::ranges::find_if(
        m_aDrawn, [&](const Drawn& drawn) { return drawn.texture == &texture && !drawn.alive.expired(); });
    if (found != m_aDrawn.end())
        return *found;
    auto gone = std::ranges::find_if(m_aDrawn, [](const Drawn& drawn) { return drawn.alive.expired(); });
    if (gone == m_aDrawn.end())
        gone = m_aDrawn.emplace(m_aDrawn.end());
    gone->texture = &texture;
    gone->alive = texture.weak_from_this();
    gone->size = {};
    return *gone;
}

bool SSilhouetteRenderer::RenderShadowTexture(const SD3D6ShadowCaster& caster,
                                              std::span<const SD3D6ShadowCaster> casters, Textures textures,
                                              float depth, const SMatrix& shadowMatrix, float ambientLevel)
{
    const SSize size{caster.shadowWidth, caster.shadowHeight};
    if (!textures.work || !textures.shadow || textures.work->Level(0).GetSize() != size ||
        platform::BytesPerPixel(textures.work->Format()) != sizeof(uint16_t))
        return false;

    int vertexCount = 0;
    int triangleCount = 0;
    CountModelGeometry(caster, casters, vertexCount, triangleCount);
    m_aPoints.resize(vertexCount);
    m_aTriangles.resize(triangleCount);
    vertexCount = triangleCount = 0;
    ProjectModelGeometry(caster, casters, m_aPoints.data(), m_aTriangles.data(), vertexCount, triangleCount,
                         shadowMatrix, size.height, size.width);
    BuildShadeTable(size.height, std::clamp(depth, 0.0f, 1.0f));
    const std::span<const SRasterTriangle> drawnTriangles = std::span(m_aTriangles).first(triangleCount);
    const int value = FloatToInt((1.0 - std::clamp(ambientLevel, 0.0f, 1.0f)) * kFullShade);
    Drawn& drawn = FindDrawn(*textures.shadow);
    if (drawn.size == size && drawn.value == value && drawn.shades == m_aShades && drawn.points == m_aPoints &&
        std::ranges::equal(drawn.triangles, drawnTriangles))
        return true;

    const platform::PixelView work = textures.work->Level(0).Lock(platform::Access::Overwrite);
    auto* texels = reinterpret_cast<uint16_t*>(work.bits);
    std::fill_n(texels, size.width * size.height, kOpaqueWhite);
    m_pRasteriser->SetShadeTable(m_aShades.data());
    m_pRasteriser->SetTarget(texels);
    m_pRasteriser->SetWidth(size.width);
    m_pRasteriser->SetHeight(size.height);
    m_pRasteriser->SetPoints(m_aPoints);
    m_pRasteriser->SetTriangles(drawnTriangles);
    m_pRasteriser->Render(value);

    textures.shadow->Level(0).Write(work.AsConst(), {});
    drawn.size = size;
    drawn.value = value;
    drawn.shades = m_aShades;
    drawn.points = m_aPoints;
    drawn.triangles.assign(drawnTriangles.begin(), drawnTriangles.end());
    return true;
}
