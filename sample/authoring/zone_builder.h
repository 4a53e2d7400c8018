// Makes a hunting area from a height function. Lengths are the zone's units, which are the actors'.
//
//     ZoneBuilder zone(64, 64);
//     const uint16_t grass = zone.AddMaterial("GroundTexture-Grass--24-0");
//     zone.AddGround([](float x, float z) { return 10 + std::sin(x / 40); }, [=](SVector) { return grass; });
//     zone.AddWater(9.5f, zone.AddMaterial("GroundTexture-Water1--24-0"));
//     zone.Save("Maps\\Valley.zon");
#pragma once

#include "world/zone/zone_contents.h"

#include <functional>
#include <string_view>

namespace authoring {

class ZoneBuilder {
public:
    // Keep the ground above 0: the renderer takes that for the level of water that is not there.
    using HeightAt = std::function<float(float x, float z)>;
    // Asked for the centre of each triangle.
    using MaterialAt = std::function<uint16_t(SVector centre)>;

    // The origin is 0, as traces and cell lists need it.
    ZoneBuilder(int width, int height, float cellSize = 8.0f);

    // Adding a name again gives the same number.
    uint16_t AddMaterial(std::string_view textureName);
    // Two triangles a cell, with the texture once over each cell. Only once for a zone.
    void AddGround(const HeightAt& heightAt, const MaterialAt& materialAt);
    // Over every cell whose ground dips below the level.
    void AddWater(float level, uint16_t material);
    // On the triangles, as the renderer finds it. Outside the area, that of the nearest edge.
    float GetGroundHeight(float x, float z) const;

    void SetTag(std::string_view name, std::string_view value);
    // "Day" needs the catalog's sky items "Day" and "fDay". Neighbours whose minutes overlap fade into each other.
    void AddSkybox(std::string_view name, int startMinute, int endMinute);

    // One tree at exactly that place; a model tree turns by `scale`. Forests are SMapTreeArea records.
    void AddTree(SMapPoint place, const SMapTreeArea::Variant& tree);

    // For all the rest.
    SZoneContents& Contents() { return m_Zone; }
    const SZoneContents& Contents() const { return m_Zone; }
    void Save(std::string_view path) const;

private:
    int CornerIndex(int x, int z) const { return z * (m_Zone.gridWidth + 1) + x; }
    float CornerHeight(int x, int z) const;
    void AddQuad(int x, int z, SSurfaceKind surface, const std::function<int(int x, int z)>& vertexAt,
                 const MaterialAt& materialAt);

    SZoneContents m_Zone;
    int m_iSkyboxCount = 0;
};

// The angles of a CelestialObject whose light travels in that direction.
SVector CelestialAngles(const SVector& lightDirection);

} // namespace authoring
