/*
 * Checks that the zone reader SMapTQ3 takes in a zone map correctly and refuses an impossible or
 * incomplete one. Whole zones are built in memory, written with WriteZone and loaded back from a
 * temporary folder, which holds reader and writer to each other. Field order, skipped chunks and
 * old chunk types are tested with RawZone, whose bytes go straight to Serialize without a file.
 * The last test fills the reader's contents directly and asks only for heights.
 */
#include "platform/files/file.h"
#include "sample/authoring/zone_builder.h"
#include "sample/authoring/zone_writer.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/temp_folder.h"
#include "world/zone/map_tq3.h"

#include <gmock/gmock.h>

using namespace authoring;
using testing::ElementsAre;

namespace {

// A file put together by hand, so that the reader is held to the layout and not just to the writer.
class RawZone {
public:
    RawZone(int32_t width, int32_t height, uint8_t version = 4)
    {
        // These values take 40 bytes. The int 0 before the 40 starts at byte 30, after 4 + 1 + 1 +
        // 8 + 16, and is the count that Chunk raises.
        Add('S', 'M', 'A', 'P', version, uint8_t{0}, width, height, 8.0f, 1.0f, 2.0f, 3.0f, 0, 40, uint16_t{0xEEEE});
    }

    // Each value is stored in the width of its own type, so a bare 1 takes four bytes and a
    // two-byte field needs uint16_t{1}. Text gets a two-byte length in front and no terminator.
    template <class... Values>
    RawZone& Add(const Values&... values)
    {
        (AddOne(values), ...);
        return *this;
    }

    // The size is written as given, not worked out from what follows. Types the reader knows are
    // read by their contents, so 0 will do for them; a chunk meant to be skipped needs its true
    // size.
    RawZone& Chunk(uint8_t type, int32_t size = 0)
    {
        // Only the low byte of the count is raised, which is enough for 255 chunks. The index
        // depends on the header's layout in the constructor.
        ++m_aBytes[30];
        return Add(type, uint8_t{0xFF}, size);
    }

    // Both lengths come before both texts, so the strings can't go through Add, which puts each
    // length right before its own text.
    RawZone& Tag(std::string_view name, std::string_view value)
    {
        Chunk(1).Add(1, uint16_t(name.size()), uint16_t(value.size()));
        return Bytes(name).Bytes(value);
    }

    // Appends without a length. A plain literal passed here ends at its first zero byte; data with
    // zeros has to come as a std::string.
    RawZone& Bytes(std::string_view bytes)
    {
        m_aBytes.insert(m_aBytes.end(), bytes.begin(), bytes.end());
        return *this;
    }

    // Leaves the file unchanged, so one file can be read both ways. Tests that use it judge the
    // outcome by the contents alone.
    SMapTQ3 Read(bool headerOnly = false) const
    {
        SMapTQ3 reader;
        reader.SetHeaderOnly(headerOnly);
        SArchive archive{std::span(m_aBytes)};
        reader.Serialize(archive);
        return reader;
    }

private:
    void AddOne(const char* text) { Add(uint16_t(strlen(text))).Bytes(text); }
    void AddOne(StoredRaw auto value) { Bytes({reinterpret_cast<const char*>(&value), sizeof value}); }

    std::vector<uint8_t> m_aBytes;
};

// With something in every list.
SZoneContents MakeFullZone()
{
    ZoneBuilder builder(3, 2);
    builder.SetTag("MapName", "Marsh");
    builder.AddGround([](float x, float z) { return 1 + x / 8 + z; },
                      [&](SVector) { return builder.AddMaterial("mud"); });
    builder.AddWater(2.5f, builder.AddMaterial("water"));
    // Kinds count through the sprite names and then the model names: 0 is "fir" and 1 is "oak".
    // Both become valid only with the lists set below.
    builder.AddTree({3, 4}, {.minSize = 9, .kind = 1, .farKind = 0, .maxScale = 2});

    SZoneContents zone = builder.Contents();
    zone.secondNames = {"spare"};
    zone.spriteTreeNames = {"fir"};
    zone.modelTreeNames = {"oak"};
    // The builder's tree is an SMapTreeArea, so this adds the other sort of tree to the list.
    zone.trees.push_back(SMapSingleTree{1, kNoTreeKind, {2, 3}, 4});
    zone.modelOutputs = {{"hut", {1, 2, 3}, 4, 5, 6, 7, -8, 9, 10}};
    zone.secondModelOutputs = {{"rock"}};
    zone.soundOutputs = {{"brook", "night", {1, 2, 3}, 1, {4, 5, 6, 7, 8, 9, 10}}, {"wind"}};
    zone.zones = {{.name = "bed", .points = {{1, 2}, {3, 4}}, .flag = true}};
    zone.zones[0].properties->Set("Species", "elk");
    zone.celestialObjects = {{1, 360, {1, 2, 3}, {4, 5, 6}, {"a", "b"}, 7, 8, 9, {10, 11, 12}, 5}};
    zone.cloudPlanes = {{1, "cloud", 2, 3, 4}};
    return zone;
}

} // namespace

TEST(ZoneFile, ReadsBackAllThatWasWritten)
{
    TempFolder folder;
    const SZoneContents zone = MakeFullZone();
    WriteZone(folder.Path("a.zon"), zone);

    SMapTQ3 reader;
    ASSERT_TRUE(reader.Load(folder.Path("A.ZON"))) << reader.GetError();
    // Comparing encoded bytes covers the nested lists too, but a new field is compared only if
    // EncodeZone writes it.
    EXPECT_EQ(EncodeZone(reader.GetContents()), EncodeZone(zone));
    EXPECT_EQ(reader.GetContents().zones.at(0).properties->GetValue("Species"), "elk");

    SMapTQ3Tag tag;
    EXPECT_FALSE(reader.GetTag("mapname", tag));
    ASSERT_TRUE(reader.GetTag("MapName", tag));
    EXPECT_EQ(tag.value, "Marsh");
}

TEST(ZoneFile, OutputsAndTreesAreStoredInTheirOwnOrder)
{
    RawZone file(1, 1);
    // The second and third coordinates change places on reading, as do the second and third
    // angles. Of 0x12345 only the low 16 bits, 0x2345, are kept.
    file.Chunk(5).Add(1, "hut", 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, -1, -1, uint8_t{0x80}, 0x12345, 9);
    // The output's name is the second string. The values 6, 7, 8 are stored ahead of 4 and 5, and
    // come back in rising order.
    file.Chunk(7).Add(1, 1, "second", "first", 1, 2, 3, 6, 7, 8, 4, 5, 9, 10);
    // The ten bytes are five smallest sizes and then five largest, so variant 1 gets 2 and 7. The
    // kinds and scales below are split the same way: 21 with 26, and 31 with 36.
    file.Chunk(13).Add(1, uint16_t{0}, 77, uint8_t{2}).Bytes("\1\2\3\4\5\6\7\10\11\12");
    for (uint16_t i = 0; i < 10; ++i)
        file.Add(uint16_t(20 + i));
    for (int i = 0; i < 10; ++i)
        file.Add(30.0f + i);
    file.Add(40.0f, uint8_t{41}, 42.0f, 43.0f, 44.0f, uint8_t{1}, uint16_t{1}, 45.0f, 46.0f);
    const SZoneContents zone = file.Read().GetContents();

    const SMapTQ3Model_Output& hut = zone.modelOutputs.at(0);
    EXPECT_EQ(hut.position, (SVector{1, 3, 2}));
    EXPECT_EQ(std::tuple(hut.rotationX, hut.rotationY, hut.rotationZ, hut.shortValue, hut.longValue),
              std::tuple(4.0f, 6.0f, 5.0f, 0x2345, 9));
    EXPECT_EQ(zone.soundOutputs.at(0).name, "first");
    EXPECT_THAT(zone.soundOutputs.at(0).laterValues, ElementsAre(4, 5, 6, 7, 8, 9, 10));

    const auto& area = std::get<SMapTreeArea>(zone.trees.at(0));
    const SMapTreeArea::Variant& second = area.variants[1];
    EXPECT_EQ(std::tuple(second.minSize, second.maxSize, second.kind, second.farKind, second.minScale, second.maxScale),
              std::tuple(2, 7, 21, 26, 31.0f, 36.0f));
    EXPECT_EQ(std::tuple(area.spread, area.angleJitter, area.spacing, area.thinningStart, area.thinningPull),
              std::tuple(40.0f, 41, 42.0f, 43.0f, 44.0f));
}

TEST(ZoneFile, ChunksAreSkippedAppendedOrReplacedByTheirType)
{
    RawZone file(2, 2);
    // Type 3 is passed over by its size of 10. Type 2 claims 999 bytes but has none, so the next
    // chunk is found only if that size is ignored.
    file.Chunk(3, 10).Bytes("0123456789").Chunk(2, 999);
    file.Chunk(6).Add(1, "a", 0).Chunk(15).Add(uint16_t{1}, "b").Chunk(6).Add(1, "c", 0);
    file.Chunk(12).Add(1, "fir", 1, "oak").Chunk(12).Add(1, "pine", 0);
    file.Chunk(17).Add(1, uint8_t{2}, uint8_t{0}, 0, uint16_t{2});
    // The lists run along z first, while cells are indexed along x first: x 0, z 1 is second here
    // but lands at 0 + 1 * 2 = 2.
    file.Chunk(18).Add(0, uint16_t{0}, uint16_t{1}, 0, uint16_t{0}, uint16_t{0});
    const SZoneContents zone = file.Read().GetContents();

    EXPECT_THAT(zone.materialNames, ElementsAre("a", "b", "c"));
    EXPECT_THAT(zone.spriteTreeNames, ElementsAre("pine"));
    EXPECT_TRUE(zone.modelTreeNames.empty());
    EXPECT_THAT(zone.cells.at(2).polygons, ElementsAre(0)) << "the second list is that of x 0, z 1";
}

TEST(ZoneFile, OldChunksHaveTheirFullLengthOnAnyGrid)
{
    std::string cells(65536 * 42, '\0');
    // Each cell takes 42 bytes, so these are the first five and the last two of cell 1. The last
    // two are stored with secondByte ahead of firstByte.
    cells.replace(42, 5, "\1\2\3\4\5").replace(82, 2, "\6\7");
    RawZone file(2, 1);
    // Both chunks are sized for 65536 entries though the grid is 2 by 1. The tag behind them is
    // found only if all of that is consumed.
    file.Chunk(8).Bytes(cells).Chunk(9).Add(2.5f).Bytes(std::string(0x40000 - 4, '\0')).Tag("after", "them");
    const SZoneContents zone = file.Read().GetContents();

    const SMapCell& cell = zone.cells.at(1);
    EXPECT_EQ(std::tuple(cell.layerA[0], cell.layerC[0], cell.pairs[0][1], cell.firstByte, cell.secondByte),
              std::tuple(1, 3, 5, 7, 6));
    // There are (2 + 1) * (1 + 1) = 6 heights, and the stored 2.5 comes back eight times as large.
    EXPECT_THAT(zone.heights, ElementsAre(20, 0, 0, 0, 0, 0));
    EXPECT_EQ(zone.tags.size(), 1u);
}

TEST(ZoneFile, HeaderOnlyStopsAtTheFirstTagsAndAcceptsNewerVersions)
{
    RawZone file(300, 400, 5);
    file.Chunk(16, 3).Bytes("xyz").Tag("MapName", "first").Tag("MapName", "second");

    const SZoneContents header = file.Read(true).GetContents();
    EXPECT_EQ(std::tuple(header.gridWidth, header.gridHeight, header.origin), std::tuple(300, 400, SVector{1, 2, 3}));
    EXPECT_EQ(header.tags.at(0).value, "first");
    EXPECT_TRUE(header.cells.empty());
    // The same version 5 file yields no tags when read in full.
    EXPECT_TRUE(file.Read(false).GetContents().tags.empty());
}

TEST(ZoneFile, ImpossibleContentsFailTheLoad)
{
    using Zone = SZoneContents;
    const auto variant = [](Zone & zone) -> auto&
    {
        return std::get<SMapTreeArea>(zone.trees[0]).variants[4];
    };
    // Replaces the whole zone, so that nothing but the grid size can decide the case. -1 by -1 has
    // a product of 1, and 65536 by 65537 cut to 32 bits gives 65536, the very count that 256 by
    // 256 may have.
    const auto resize = [](Zone& zone, int width, int height) {
        zone = {.gridWidth = width, .gridHeight = height, .cellSize = 8};
    };
    const struct {
        const char* what;
        bool loads;
        std::function<void(Zone&)> change;
    } cases[] = {
        {"vertex", false, [](Zone& z) { z.polygons[1].corners[2].vertex = int(z.vertices.size()); }},
        {"polygon", false, [](Zone& z) { z.cells[1].polygons[0] = -1; }},
        {"material", false, [](Zone& z) { z.polygons[0].material = 2; }},
        {"corners", false, [](Zone& z) { z.polygons[0].corners.pop_back(); }},
        {"cell size", false, [](Zone& z) { z.cellSize = 0; }},
        {"long name", false, [](Zone& z) { z.secondNames[0].resize(2048, 'x'); }},
        {"no cells", false, [&](Zone& z) { resize(z, -1, -1); }},
        {"too many cells", false, [&](Zone& z) { resize(z, 65536, 65537); }},
        {"most cells", true, [&](Zone& z) { resize(z, 256, 256); }},
        {"tree kind", false, [&](Zone& z) { variant(z).kind = 2; }},
        {"too many trees", false,
         [&](Zone& z) {
             std::get<SMapTreeArea>(z.trees[0]).treeCount = UINT16_MAX;
             // Makes 99 areas of 65535 trees, as the second entry stays a single tree. Each count
             // fits its field; the total is what must be refused. The fill value is a copy, not a
             // reference into the vector being resized.
             z.trees.resize(100, SMapTQ3Tree(z.trees[0]));
         }},
        {"far kind of a model", false, [&](Zone& z) { variant(z).farKind = 2; }},
        {"far kind of a sprite", true, [&](Zone& z) { variant(z) = {.kind = 0, .farKind = 99}; }},
        {"no tree", true, [&](Zone& z) { variant(z) = {.kind = kNoTreeKind, .farKind = 99}; }},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        Zone zone = MakeFullZone();
        c.change(zone);
        WriteZone(folder.Path("a.zon"), zone);
        SMapTQ3 reader;
        EXPECT_EQ(reader.Load(folder.Path("a.zon")), c.loads) << c.what;
        EXPECT_EQ(reader.GetError().empty(), c.loads) << c.what;
        // A failed load must leave no cells behind, while a good one has them even if the zone was
        // written without any, as in "most cells".
        EXPECT_EQ(reader.GetContents().cells.empty(), !c.loads) << c.what;
    }
}

TEST(ZoneFile, MissingForeignAndShortFilesFailTheLoad)
{
    TempFolder folder;
    folder.Write("foreign.zon", std::string(100, 'x'));
    // Right opening letters and version, but the data ends after five bytes.
    folder.Write("short.zon", "SMAP\4");
    for (const char* name : {"missing.zon", "foreign.zon", "short.zon"}) {
        SMapTQ3 reader;
        EXPECT_FALSE(reader.Load(folder.Path(name)));
        EXPECT_THAT(reader.GetError(), testing::HasSubstr(name));
    }
    ExpectEveryTruncationFails<SMapTQ3>(EncodeZone(MakeFullZone()));
}

TEST(ZoneFile, HeightOfAFanIsItsZ)
{
    SMapTQ3 reader;
    reader.GetContents() = {.gridWidth = 1, .gridHeight = 1, .cellSize = 8, .cells = {{.polygons = {0}}}};
    // The height is 1 + y over the whole square. The point (1, 3) lies in the fan's second
    // triangle, of corners 0, 2 and 3, and gives 4.
    reader.GetContents().vertices = {{{0, 0, 1}}, {{4, 0, 1}}, {{4, 4, 5}}, {{0, 4, 5}}};
    reader.GetContents().polygons = {{.kind = SPolygonKind::Fan, .corners = {{0}, {1}, {2}, {3}}}};

    EXPECT_FLOAT_EQ(reader.GetHeightAt(1, 3, -1), 4);
    // Inside the cell of size 8 but beyond the polygon, so the fallback comes back; the next point
    // is off the grid altogether.
    EXPECT_EQ(reader.GetHeightAt(6, 6, -1), -1);
    EXPECT_EQ(reader.GetHeightAt(-1, 3, -1), -1);
}
