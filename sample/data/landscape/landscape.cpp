/*
 * Puts the areas and their shared art into the game folder. For each area it samples the cover at
 * the cell corners, adds the ground tiles which that calls for, and then adds the zone, the
 * preview and a map for each season. Pictures and zones are handed over as callbacks, so whatever
 * these hold must outlast the function that made them. The zone finds its ground by tile name, and
 * both sides get that name from TileName and the same CoverGrid.
 */
#include "sample/data/landscape/landscape.h"

#include "core/utilities/calendar.h"
#include "sample/authoring/zone_builder.h"
#include "sample/data/game_folder.h"
#include "sample/data/texture_looks.h"

#include <set>

namespace sample {
namespace {

using namespace authoring;

constexpr const char* kGroundGroup = "GroundTexture";
constexpr int kMapSize = 256;
constexpr const char* kPopulations[] = {"pop-Whitetail"};

// An area's cover at the corners of its cells.
class CoverGrid {
public:
    // One more corner than cells: 96 cells in a row have 97 corners, so the grid holds 97 * 97 =
    // 9409 covers.
    explicit CoverGrid(const Area& area) : m_iRow(area.cells + 1)
    {
        for (int corner = 0; corner < m_iRow * m_iRow; ++corner) {
            const int column = corner % m_iRow, row = corner / m_iRow;
            m_aCovers.push_back(
                area.CoverAt(static_cast<float>(column) * kCellSize, static_cast<float>(row) * kCellSize));
        }
    }

    CornerCovers OfCell(int x, int z) const
    {
        // x and z count cells from the south-west and must stay below the area's cells, as the row
        // to the north and the column to the east are read too.
        const Cover* first = &m_aCovers[z * m_iRow + x];
        return {first[0], first[1], first[m_iRow], first[m_iRow + 1]};
    }

private:
    // Corners in a row, not cells.
    int m_iRow;
    std::vector<Cover> m_aCovers;
};

std::string TileName(const CornerCovers& corners)
{
    std::string name = "Tile";
    // The letters stand in the order of Cover and must change with it. Two shore corners in the
    // south and two meadow ones in the north give TileSSMM.
    for (const Cover cover : corners)
        name += "SMF"[static_cast<int>(cover)];
    return name;
}

std::string GroundKey(std::string_view name)
{
    return GameFolder::KeyOf(SResourceKind::TextureList, kGroundGroup, name);
}

void AddPlainTexture(GameFolder& folder, const char* group, const std::string& name, const TextureTags& tags,
                     MakePicture paint)
{
    const std::string path = std::string("Textures\\") + group + "\\" + name + ".stx";
    folder.AddTextureFile(path, tags, std::move(paint));
    folder.AddTextureList(group, name, {{path}});
}

// The renderer knows these by name.
void AddFixedTextures(GameFolder& folder)
{
    using namespace tags;
    AddPlainTexture(folder, kGroundGroup, "JetBlack", kWrapped, [] { return Picture(8, 8); });
    AddPlainTexture(folder, kGroundGroup, "Water1", kWrapped + kTranslucent + kMatte, PaintWater);
    const TextureTags relief = kWrapped + TextureTags{{"NMap-Scale", "3"}, {"TXT-RepeatU", "2"}, {"TXT-RepeatV", "2"}};
    AddPlainTexture(folder, "NMaps", "Bump1", relief, [] { return PaintGroundRelief(Season::Autumn); });
    AddPlainTexture(folder, "NMaps", "Bump_Winter", relief, [] { return PaintGroundRelief(Season::Winter); });
}

void AddTile(GameFolder& folder, const CornerCovers& corners)
{
    // A tile with two covers does not continue in itself, and wrapping would draw a line along its edge.
    const bool repeats = std::set(corners.begin(), corners.end()).size() == 1;
    // The corners are copied into the callback, because the set they come from ends with AddArea.
    AddSeasonalTexture(folder, kGroundGroup, TileName(corners), repeats ? tags::kMatte + tags::kWrapped : tags::kMatte,
                       [corners](Season season) { return PaintGround(corners, season); });
}

void WriteArea(const std::string& path, const Area& area, const CoverGrid& covers)
{
    ZoneBuilder zone(area.cells, area.cells, kCellSize);
    zone.SetTag("MapName", area.name);
    zone.SetTag("MapState", area.state);
    zone.SetTag("MapDesc00", area.description);
    zone.SetTag("MapDesc01", FormatText("%s, %s", area.name, area.state));
    for (const char* population : kPopulations)
        zone.SetTag(population, "1");

    // The ground goes in before the starting places, which ask the zone for its height.
    zone.AddGround([&](float x, float z) { return area.HeightAt(x, z); },
                   [&](SVector at) {
                       // The cast drops the fraction: 20 m east is 2.5 cells, which is column 2.
                       const CornerCovers corners =
                           covers.OfCell(static_cast<int>(at.x / kCellSize), static_cast<int>(at.z / kCellSize));
                       return zone.AddMaterial(GroundKey(TileName(corners)));
                   });
    zone.AddWater(kWaterLevel, zone.AddMaterial(GroundKey("Water1")));
    PlaceHeavens(zone);
    PlacePlantsAndRocks(zone, area);
    for (int index = 0; index < Area::kStartCount; ++index) {
        const Area::Place start = area.Start(index);
        // Names count from 1 and indices from 0, so Start(0) becomes Player1.
        zone.Contents().modelOutputs.push_back({.name = FormatText("Player%d", index + 1),
                                                .position = {start.x, zone.GetGroundHeight(start.x, start.z), start.z},
                                                .rotationY = start.heading});
    }
    zone.Save(path);
}

void AddArea(GameFolder& folder, const Area& area)
{
    const std::string stem = std::string("Maps\\") + area.file;
    const CoverGrid covers(area);
    // Keeps one of each combination. Three covers at four corners allow at most 81 tiles, however
    // many cells the area has.
    std::set<CornerCovers> tiles;
    for (int cell = 0; cell < area.cells * area.cells; ++cell)
        tiles.insert(covers.OfCell(cell % area.cells, cell / area.cells));
    for (const CornerCovers& corners : tiles) {
        // An earlier area may have added this tile. The name spells out all four corners, so the
        // same name means the same picture.
        if (!folder.Has(SResourceKind::TextureList, kGroundGroup, TileName(corners)))
            AddTile(folder, corners);
    }
    // The area may be held by reference, since it sits in the fixed table behind Areas. The grid
    // is local and has to be copied.
    folder.AddFile(stem + ".zon", [&area, covers](const std::string& path) { WriteArea(path, area, covers); });

    AddPreview(folder, area);
    for (const Season season : kSeasons)
        folder.AddImage("Maps", std::string(area.file) + SuffixOf(season),
                        [&area, season] { return PaintMap(area, season, kMapSize, area.Side()).Finish(); });
}

} // namespace

std::string AddSeasonalTexture(GameFolder& folder, std::string_view group, const std::string& name,
                               const TextureTags& tags, const std::function<Picture(Season)>& paint)
{
    const auto file = [&](Season season) {
        return "Textures\\" + std::string(group) + "\\" + name + SuffixOf(season) + ".stx";
    };
    // Each callback takes its own copy of paint and season, as both are gone once this function
    // returns.
    for (const Season season : kSeasons)
        folder.AddTextureFile(file(season), tags, [paint, season] { return paint(season); });
    // The days of the year are split without a gap or an overlap: winter begins the day after
    // autumn's last, and 366 covers leap years.
    return folder.AddTextureList(
        group, name, {{file(Season::Autumn), 1, kFirstWinterDay - 1}, {file(Season::Winter), kFirstWinterDay, 366}});
}

void AddLandscape(GameFolder& folder)
{
    for (const Area& area : Areas())
        AddArea(folder, area);
    AddFixedTextures(folder);
    AddHeavens(folder);
    AddPlantsAndRocks(folder);
}

} // namespace sample
