#include "world/passes/terrain_shading.h"

#include "core/utilities/calendar.h"
#include "world/passes/colors.h"
#include "world/queries/ground_queries.h"
#include "world/scene/celestial_tracks.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/zone/near_trees.h"
#include "world/zone/tree_kinds.h"
#include "world/zone/world_grid.h"

#include <array>
#include <cstdint>

namespace {

constexpr float kShadeLength = 120.0f;
constexpr uint32_t kRefreshInterval = 15000; // milliseconds
// What one tree takes from a vertex's brightness at the most.
constexpr float kShadeScale = 40.0f;
constexpr float kBumpShadeScale = 26.0f;

} // namespace

bool IsWinter(const platform::LocalTime& date)
{
    return date.dayOfYear + 1 >= kFirstWinterDay;
}

float PointSegmentDistance(const SVector& point, const SVector& start, const SVector& end)
{
    const SVector way = end - start;
    const float along = way.Dot(point - start);
    if (along <= 0.0f)
        return point.Distance(start);
    return point.Distance(along >= way.LengthSquared() ? end : start + way * (along / way.LengthSquared()));
}

void STerrainShading::ShadeAll()
{
    m_Sweep = {};
    Hunt_ShadeVertices(kShadeLength, kShadeLength, 0, m_Parts.nearTrees.GetVertices().size());
}

// The slices are sized so that a sweep ends in three quarters of the time that the light took to turn.
void STerrainShading::Hunt_RefreshShading()
{
    constexpr float kLeastTurn = 0.0001f; // in the cosine: about 0.8 degrees
    constexpr std::size_t kSliceWithoutLength = 20;

    if (m_Sweep.lastRefresh && platform::Ticks() - *m_Sweep.lastRefresh < kRefreshInterval)
        return;
    const SStageTimer timer(m_Parts.context, SRenderStage::TreeShade);

    ++m_Sweep.refreshes;
    const SVector& light = m_Parts.tracks.GetLightDirection();
    if (std::abs(light.Dot(m_Sweep.direction) - 1.0f) > kLeastTurn)
        m_Sweep = {.direction = light, .formerLength = m_Sweep.refreshes};

    const std::size_t total = m_Parts.nearTrees.GetVertices().size();
    const std::size_t slice = m_Sweep.formerLength ? total * 4 / m_Sweep.formerLength / 3 : kSliceWithoutLength;
    const std::size_t end = std::min(m_Sweep.cursor + slice, total);
    Hunt_ShadeVertices(m_Sweep.direction.x * kShadeLength, m_Sweep.direction.z * kShadeLength, m_Sweep.cursor, end);
    m_Sweep.cursor = end;
    m_Sweep.lastRefresh = platform::Ticks();
}

void STerrainShading::Hunt_ShadeVertices(float dx, float dz, std::size_t first, std::size_t end)
{
    const bool winter = IsWinter(m_Parts.context.GetGameTime());
    const bool bump = m_Parts.settings.terrainBump;
    const float shadeScale = bump && !winter ? kBumpShadeScale : kShadeScale;

    // A tree stands in the lists of the vertices around it, and the tip of its shadow is the same for each
    // of them. Neighbouring vertices share their trees, so a small table keeps the ground's height under the
    // tips that were looked up last.
    struct Tip {
        const SD3D6TreeInstance* tree = nullptr;
        float height = 0.0f;
    };
    constexpr std::size_t kTips = 1024;
    std::array<Tip, kTips> tips{};
    const auto getTipHeight = [&](const SD3D6TreeInstance& tree, float x, float z) {
        Tip& tip = tips[reinterpret_cast<std::uintptr_t>(&tree) / sizeof(SD3D6TreeInstance) % kTips];
        if (tip.tree != &tree)
            tip = {.tree = &tree, .height = m_Parts.ground.GetGroundHeight(x, z)};
        return tip.height;
    };

    for (std::size_t index = first; index < end; ++index) {
        SD3D6NearTrees& vertex = m_Parts.nearTrees.GetVertices()[index];
        const SVector& position = m_Parts.grid.GetVertices()[index].position;
        float darkness = 0.0f;
        for (const SD3D6TreeInstance* tree : vertex.trees) {
            const STreeKind* kind = m_Parts.treeKinds.Find(tree->kind);
            if (!kind)
                continue;
            SVector tip = tree->position + SVector{dx, 0.0f, dz};
            tip.y = getTipHeight(*tree, tip.x, tip.z);
            const float reach = tree->GetSizeFactor() * kind->height;
            const float distance = PointSegmentDistance(position, tree->position, tip);
            if (distance < reach)
                darkness += (1.0f - distance / reach) * shadeScale;
        }
        vertex.shade = ToChannel(255.0f - darkness);
        if (winter && !bump)
            vertex.shade /= 2;
    }
}
