/*
 * Tests the hunt and season statistics, the season's actor record and the inventory grid.
 * Statistics pass through two forms, a report of named values and archive bytes, and the helpers
 * send a record through both. Other tests spell out the stored values by hand, which pins down the
 * order of the fields too.
 */
#include "actors/records/hunt_stats.h"
#include "actors/records/inventory_slots.h"
#include "actors/records/season_actor_info.h"
#include "actors/records/season_stats.h"
#include "core/values/object_def.h"
#include "tests/support/archive_bytes.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

// Every key of the record, each with a value of its own.
template <class Record>
SDataCollection MakeReport()
{
    SDataCollection report;
    // A new record supplies the key names. Its values are then overwritten by 100, 101 and so on,
    // so two keys that shared a field could not both come back right.
    Record().WriteValues(&report);
    for (int index = 0; index <= report.GetHighestIndex(); ++index)
        report.SetValue(index, 100 + index);
    return report;
}

template <class Record>
void ExpectEveryKeySurvivesTheArchive(int firstStoredKey, int keyCount)
{
    const SDataCollection report = MakeReport<Record>();
    ASSERT_EQ(report.GetHighestIndex() + 1, keyCount);
    auto record = std::make_unique<Record>();
    record->AddValues(&report);

    std::unique_ptr<Record> loaded;
    LoadFromBytes(StoreToBytes(record), loaded);
    SDataCollection written;
    loaded->WriteValues(&written);
    // Keys before firstStoredKey count towards keyCount but are not compared; for SVSStats that
    // leaves out key 0.
    for (int index = firstStoredKey; index < keyCount; ++index)
        EXPECT_EQ(written.GetFloat(report.GetName(index)), 100 + index) << report.GetName(index).c_str();
    ExpectEveryTruncationFails<Record>(StoreToBytes(*record));
}

TEST(Statistics, EveryKeyHasItsOwnFieldAndSurvivesTheArchive)
{
    ExpectEveryKeySurvivesTheArchive<SHuntStats>(0, 23);
    ExpectEveryKeySurvivesTheArchive<SVSStats>(1, 77);
}

TEST(Statistics, HuntReportsAddUpAndKeepTheRecords)
{
    SHuntStats stats;
    stats.m_iHunts = 4;
    stats.m_iBiggestRack = 160;
    stats.m_fHeaviestDoe = 90.0f;
    SDataCollection report;
    report.Set("HS_NumHunts", 1);
    report.Set("HS_BiggestRack", 150);
    report.Set("HS_HeaviestDoe", 120.5f);
    stats.AddValues(&report);
    stats.AddValues(nullptr);
    EXPECT_EQ(stats.m_iHunts, 5);
    EXPECT_EQ(stats.m_iBiggestRack, 160);
    EXPECT_EQ(stats.m_fHeaviestDoe, 120.5f);
}

TEST(Statistics, AnOlderHuntRecordLeavesTheLaterFieldsAlone)
{
    SHuntStats stats;
    stats.m_iKillHits = 77;
    // After the leading 3 the values number the fields 1 to 15, so an expected value shows its
    // place: m_iTrophyCountB is second, m_iTrophyCountA thirteenth.
    LoadFromBytes(StoreToBytes(3, 1, 2, 3, 4, 5, 6, 7, 8.f, 9.f, 10.f, 11.f, 12.f, 13, 14, 15), stats);
    EXPECT_EQ(stats.m_iTrophyCountB, 2);
    EXPECT_EQ(stats.m_fHeaviestDoe, 12.0f);
    EXPECT_EQ(stats.m_iTrophyCountA, 13);
    EXPECT_EQ(stats.m_iDoesKilled, 15);
    EXPECT_EQ(stats.m_iKillHits, 77);
}

TEST(Statistics, SeasonReportsReplaceSomeFiguresAndAddOthers)
{
    SVSStats stats;
    SDataCollection report;
    stats.WriteValues(&report);
    EXPECT_EQ(report.GetInt("VSS_BagLimits17"), 3);
    report.Set("VSS_Season", 2);
    report.Set("VSS_SpeciesTrophies05", 2);
    report.Set("VSS_DoeAge", 2.5f);
    report.Set("VSS_HighestSowScore", 7.0f);
    report.Set("VSS_HuntRealTime", 2'000'000'000);
    // The same report goes in twice to tell the rules apart: the season stays 2, the trophy total
    // becomes 2 + 2 = 4, and the real time, 4000000000 in sum, stops at INT32_MAX.
    stats.AddValues(&report);
    stats.AddValues(&report);

    EXPECT_EQ(stats.m_iSeason, 2);
    EXPECT_EQ(stats.m_aiSpeciesTrophies[5], 2);
    EXPECT_EQ(stats.m_aiSpeciesTrophyTotals[5], 4);
    EXPECT_EQ(stats.m_fDoeAge, 5.0f);
    EXPECT_EQ(stats.m_fHighestSowScore, 7.0f);
    EXPECT_EQ(stats.m_iHuntRealTime, INT32_MAX);

    stats.m_bAgeDeer = true;
    // Clear spares m_bAgeDeer, yet the stored bytes must match those of a new record.
    stats.Clear();
    EXPECT_TRUE(stats.m_bAgeDeer);
    EXPECT_EQ(StoreToBytes(stats), StoreToBytes(SVSStats()));
}

TEST(Statistics, TheSeasonsStoredOrderDiffersFromItsFields)
{
    // Each word holds its own index, so a loaded integer tells which word it came from.
    std::array<int32_t, 95> words{};
    std::iota(words.begin(), words.end(), 0);
    SVSStats stats;
    LoadFromBytes(StoreToBytes(words), stats);
    EXPECT_EQ(stats.m_iYearStarted, 3);
    EXPECT_EQ(stats.m_iHunts, 4);
    EXPECT_EQ(stats.m_aiSpeciesTrophyTotals[0], 42);
    EXPECT_EQ(stats.m_iBucks, 60);
    EXPECT_EQ(stats.m_iBearTrophies, 93);
}

TEST(SeasonActorInfo, LoadingReplacesTheSeries)
{
    SVSActorInfo deer;
    deer.m_pValues->Set("Age", 4);
    deer.m_vPosition = {1, 2, 3};
    deer.m_aSeries[2] = {0.5f, 1.5f};
    const auto bytes = StoreToBytes(deer);
    EXPECT_EQ(bytes, StoreToBytes(*deer.m_pValues, deer.m_vPosition, 1, 0, 0, 2, 0.5f, 1.5f, 0));

    SVSActorInfo loaded;
    // Stale values in every series show whether loading empties those stored with a count of 0.
    loaded.m_aSeries.fill({9, 9, 9});
    LoadFromBytes(bytes, loaded);
    EXPECT_EQ(loaded.m_aSeries, deer.m_aSeries);
    EXPECT_EQ(loaded.m_pValues->GetInt("Age"), 4);
}

TEST(InventorySlots, ItemsOfOneSizeFillColumnsFromTheirPreferredCell)
{
    // A cell measures 52 by 48, so 156, 48 is column 3, row 1. The third item fails because its
    // SlotsX is not the 2 asked for, the last because column 9 leaves no room for two. The eighth
    // lands at 260, 48: a new column starts at the preferred row, not at the top.
    const struct {
        int slotsX;
        SPoint preferred;
        int x, y; // -1 for one that is not placed
    } cases[] = {
        {2, {-1, -1}, 0, 0},     {2, {-1, -1}, 0, 48},    {1, {-1, -1}, -1, -1},
        {2, {-1, -1}, 0, 96},    {2, {-1, -1}, 104, 0},   {2, {156, 48}, 156, 48},
        {2, {156, 48}, 156, 96}, {2, {156, 48}, 260, 48}, {2, {468, 0}, -1, -1},
    };
    SOwningObjectDefList items;
    for (const auto& c : cases) {
        SObjectDef* item = items.AddTail(std::make_unique<SObjectDef>());
        item->Set("SlotsX", c.slotsX);
        item->Set("PosInGridX", c.preferred.x);
        item->Set("PosInGridY", c.preferred.y);
        item->Set("SlotCoordX", -1);
        item->Set("SlotCoordY", -1);
    }

    SInventorySlots grid;
    SObjectDefList placed;
    grid.PlaceItems(2, 1, items, placed);
    for (int i = 0; i < items.GetCount(); ++i) {
        EXPECT_EQ(items.GetAt(i)->GetInt("SlotCoordX"), cases[i].x) << i;
        EXPECT_EQ(items.GetAt(i)->GetInt("SlotCoordY"), cases[i].y) << i;
    }
    EXPECT_EQ(placed.GetCount(), 7);
    // A cell holds the item's place in the list counted from 1, skipped items included: the fourth
    // item covers column 1 of row 2.
    EXPECT_EQ(grid.GetCell(1, 2), 4);
    EXPECT_EQ(grid.CountFreeCells(), 30 - 14);
}

TEST(InventorySlots, NothingReachesBeyondTheCells)
{
    SInventorySlots grid;
    // Of columns -1 to 18 and rows 2 to 6 only row 2 lies in the grid, so 10 of 30 cells are
    // filled.
    grid.FillArea(-1, 2, 20, 5, 9);
    EXPECT_EQ(grid.CountFreeCells(), 20);
    EXPECT_EQ(grid.GetCell(10, 1), 0);
    EXPECT_FALSE(grid.IsAreaValue(9, 0, 2, 1, 0));

    // Resizing also empties the filled row: 14 * 3 = 42 cells are free.
    grid.Resize(14, 3);
    EXPECT_EQ(grid.CountFreeCells(), 42);
    EXPECT_TRUE(grid.IsAreaValue(0, 0, 14, 3, 0));
}

} // namespace
