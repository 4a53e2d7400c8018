/*
 * Fills an SZoneContents step by step, and Save passes it to the zone writer. AddGround samples
 * the height function at the cell corners, and AddWater and GetGroundHeight work from those stored
 * heights, so they give useful results only after it. Ground and water both go through AddQuad,
 * which appends polygons and lists their indices in the cell. Materials and tags are looked up by
 * name first, so that repeated names do not pile up.
 */
#include "sample/authoring/zone_builder.h"

#include "sample/authoring/zone_writer.h"

#include <algorithm>

namespace authoring {
namespace {

struct Offset {
    int x;
    int z;
};

// Counter-clockwise from above.
constexpr Offset kCellTriangles[2][3] = {{{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {1, 1}, {0, 1}}};

} // namespace

// Corners outnumber cells by one in each direction: 64 by 64 cells have 4096 polygon lists but 65
// * 65 = 4225 heights.
ZoneBuilder::ZoneBuilder(int width, int height, float cellSize)
    : m_Zone{.gridWidth = width, .gridHeight = height, .cellSize = cellSize}
{
    m_Zone.cells.resize(width * height);
    m_Zone.heights.resize((width + 1) * (height + 1));
}

uint16_t ZoneBuilder::AddMaterial(std::string_view textureName)
{
    std::vector<std::string>& names = m_Zone.materialNames;
    const auto index = std::ranges::find(names, textureName) - names.begin();
    if (index == std::ssize(names))
        names.emplace_back(textureName);
    return static_cast<uint16_t>(index);
}

// Corners beyond the grid take the height of the nearest edge corner, so callers may ask for
// neighbours without checking.
float ZoneBuilder::CornerHeight(int x, int z) const
{
    return m_Zone.heights[CornerIndex(std::clamp(x, 0, m_Zone.gridWidth), std::clamp(z, 0, m_Zone.gridHeight))];
}

void ZoneBuilder::AddGround(const HeightAt& heightAt, const MaterialAt& materialAt)
{
    // All heights are stored before any vertex is made, because a normal needs the corners on
    // every side.
    const float size = m_Zone.cellSize;
    for (int z = 0; z <= m_Zone.gridHeight; ++z) {
        for (int x = 0; x <= m_Zone.gridWidth; ++x)
            m_Zone.heights[CornerIndex(x, z)] = heightAt(x * size, z * size);
    }

    // Vertices may already be there, so the indices start from here. The loops below must add them
    // row by row, in the order of CornerIndex, or vertexAt would point at the wrong ones.
    const int firstVertex = static_cast<int>(m_Zone.vertices.size());
    for (int z = 0; z <= m_Zone.gridHeight; ++z) {
        for (int x = 0; x <= m_Zone.gridWidth; ++x) {
            // The slope is taken across two cells. With cells of 8 and ground rising 1 per unit of
            // x, this is (-16, 16, 0), which leans back against the rise at 45 degrees.
            const SVector normal{CornerHeight(x - 1, z) - CornerHeight(x + 1, z), 2.0f * size,
                                 CornerHeight(x, z - 1) - CornerHeight(x, z + 1)};
            m_Zone.vertices.push_back({{x * size, CornerHeight(x, z), z * size}, normal.Normalized()});
        }
    }

    const auto vertexAt = [&](int x, int z) { return firstVertex + CornerIndex(x, z); };
    for (int z = 0; z < m_Zone.gridHeight; ++z) {
        for (int x = 0; x < m_Zone.gridWidth; ++x)
            AddQuad(x, z, SSurfaceKind::Ground, vertexAt, materialAt);
    }
}

void ZoneBuilder::AddWater(float level, uint16_t material)
{
    // Neighbours share their vertices, or the ripples, which go by vertex, would tear the surface.
    std::vector<int> vertices(m_Zone.heights.size(), -1);
    // Makes a corner's vertex on first use, with -1 marking those not made yet, so corners without
    // water around them add nothing.
    const auto vertexAt = [&](int x, int z) {
        int& vertex = vertices[CornerIndex(x, z)];
        if (vertex < 0) {
            vertex = static_cast<int>(m_Zone.vertices.size());
            m_Zone.vertices.push_back({{x * m_Zone.cellSize, level, z * m_Zone.cellSize}, {0.0f, 1.0f, 0.0f}});
        }
        return vertex;
    };

    for (int z = 0; z < m_Zone.gridHeight; ++z) {
        for (int x = 0; x < m_Zone.gridWidth; ++x) {
            // One corner below the level is enough; a cell whose lowest corner is exactly at the
            // level stays dry.
            const float lowest = std::min(
                {CornerHeight(x, z), CornerHeight(x + 1, z), CornerHeight(x, z + 1), CornerHeight(x + 1, z + 1)});
            if (lowest < level)
                AddQuad(x, z, SSurfaceKind::Water, vertexAt, [material](SVector) { return material; });
        }
    }
}

void ZoneBuilder::AddQuad(int x, int z, SSurfaceKind surface, const std::function<int(int, int)>& vertexAt,
                          const MaterialAt& materialAt)
{
    for (const auto& triangle : kCellTriangles) {
        SMapPolygon polygon{.surface = surface};
        SVector sum;
        for (const Offset& corner : triangle) {
            // This call may append to the vertices, so the code keeps an index and reads the
            // position only afterwards.
            const int vertex = vertexAt(x + corner.x, z + corner.z);
            polygon.corners.push_back({vertex, IntToFloat(corner.x), IntToFloat(corner.z)});
            sum += m_Zone.vertices[vertex].position;
        }
        polygon.material = materialAt(sum / 3.0f);
        // The index is the size before the push, so this line has to come ahead of the one that
        // adds the polygon.
        m_Zone.cells[z * m_Zone.gridWidth + x].polygons.push_back(static_cast<int32_t>(m_Zone.polygons.size()));
        m_Zone.polygons.push_back(std::move(polygon));
    }
}

float ZoneBuilder::GetGroundHeight(float x, float z) const
{
    const float column = std::clamp(x / m_Zone.cellSize, 0.0f, IntToFloat(m_Zone.gridWidth));
    const float row = std::clamp(z / m_Zone.cellSize, 0.0f, IntToFloat(m_Zone.gridHeight));
    const int cellX = FloatToInt(column), cellZ = FloatToInt(row);
    const float u = column - IntToFloat(cellX), v = row - IntToFloat(cellZ);
    const float right = CornerHeight(cellX + 1, cellZ), ahead = CornerHeight(cellX, cellZ + 1);
    // The cell is split along u + v = 1, as in kCellTriangles, and each side weights its own three
    // corners. For u = 0.75 and v = 0.5 the weights are 0.25 for the far corner, 0.5 for right and
    // 0.25 for ahead, which add up to 1.
    if (u + v <= 1.0f)
        return (1.0f - u - v) * CornerHeight(cellX, cellZ) + u * right + v * ahead;
    return (u + v - 1.0f) * CornerHeight(cellX + 1, cellZ + 1) + (1.0f - v) * right + (1.0f - u) * ahead;
}

void ZoneBuilder::SetTag(std::string_view name, std::string_view value)
{
    const auto known = std::ranges::find_if(m_Zone.tags, [name](const SMapTQ3Tag& tag) { return tag.name == name; });
    if (known != m_Zone.tags.end())
        known->value = value;
    else
        m_Zone.tags.push_back({name, value});
}

void ZoneBuilder::AddSkybox(std::string_view name, int startMinute, int endMinute)
{
    // Numbers start at 0 and the count is raised here, so the next line already stores the new
    // total: the first sky is "MapBackground00" with a MapBackgroundNum of 1.
    const std::string tag = FormatText("MapBackground%02d", m_iSkyboxCount++);
    SetTag("MapBackgroundNum", std::to_string(m_iSkyboxCount));
    SetTag(tag, std::string(name) + ".stx");
    SetTag(tag + "Start", std::to_string(startMinute));
    SetTag(tag + "End", std::to_string(endMinute));
}

void ZoneBuilder::AddTree(SMapPoint place, const SMapTreeArea::Variant& tree)
{
    // Both points are the same, which leaves the area no extent, and all variants are equal, so it
    // does not matter which one is picked.
    SMapTreeArea area{.treeCount = 1, .points = {place, place}};
    area.variants.fill(tree);
    m_Zone.trees.emplace_back(std::move(area));
}

void ZoneBuilder::Save(std::string_view path) const
{
    WriteZone(path, m_Zone);
}

SVector CelestialAngles(const SVector& lightDirection)
{
    // The angles point at the source, against the light. Light falling straight down gives zero
    // for all three; light travelling towards -x gives a second angle of a quarter turn.
    // Normalizing keeps z in the range of asin.
    const SVector toLight = -lightDirection.Normalized();
    return {std::asin(toLight.z), std::atan2(toLight.x, toLight.y), 0.0f};
}

} // namespace authoring
