/*
 * Checks the texts shown with a trophy, the stepping through a trophy list, and the search for
 * record bucks. The tests start from one sample trophy and change only the values they name, so
 * whatever no change explains in an expected text comes from the sample. Selections and records
 * refer to a trophy by its index, so the order in which a test adds its trophies decides the
 * expected numbers.
 */
#include "hunter/trophies/record_bucks.h"
#include "hunter/trophies/trophy_selection.h"
#include "hunter/trophies/trophy_texts.h"
#include "tests/support/sample_trophy.h"

#include <gmock/gmock.h>

namespace {

STrophyTexts Describe(TrophyValues changes, STrophyRoomKind room = STrophyRoomKind::Own)
{
    return DescribeTrophy(*MakeTrophy(changes), room);
}

TEST(TrophyTexts, Titles)
{
    // This skin turns the animal into a unicorn, and that title goes before the name given by the
    // player. When an illegal kill has no reason, "Poached!" fills the second bracket as well.
    constexpr std::pair kUnicorn{"ModelSkin2", "miscTextures-SAGE08--24-0"};
    EXPECT_EQ(Describe({}).title, "10 point Whitetail Buck");
    EXPECT_EQ(Describe({{"Points", "0"}, {"Gender", "Doe"}}).title, "Whitetail Doe");
    EXPECT_EQ(Describe({{"TrType", "Wolf"}}).title, "Whitetail Buck");
    EXPECT_EQ(Describe({{"PlayerDeerName", "Bob"}, {"Illegal", "1"}}).title, "[Poached!] Bob [Poached!]");
    EXPECT_EQ(Describe({kUnicorn, {"PlayerDeerName", "Bob"}, {"Illegal", "1"}, {"IllegalReason", "No tag"}}).title,
              "[Poached!] Unicorn [No tag]");
    EXPECT_THAT(Describe({kUnicorn}).left, testing::HasSubstr("4x Scope\nUnicorn\nInside"));
}

TEST(TrophyTexts, EachKindOfAnimalHasItsOwnLines)
{
    // The columns open with the same lines for each kind of animal; the table holds only what
    // follows them. For the bear, the negative skull width gets no line.
    const std::string hunt = "Ann\n11/12/2001  (03/04/2002)\nRifle at 96 ys\n.270 Soft Point\n4x Scope\n";
    const std::string place = "Cedar Lake\n7:15 AM  (8:30 PM)\n   Skill: Bagged A Few\n";
    const struct {
        STrophyTexts texts;
        const char* left;
        const char* right;
    } cases[] = {
        {Describe({}),
         "10 Point Whitetail Deer Buck (4x6)\nInside Spread: 18 1/8 inches\n"
         "Length of Main Beams:  L: 24 4/8 inches  R: 23 5/8 inches \n",
         "Score: 156 7/8  Weight: 180 pounds\nTip to Tip Spread: 12 4/8 inches"},
        {Describe({{"Gender", "Doe"}}), "Whitetail Deer Doe\n", "Weight: 180 pounds\n"},
        {Describe({{"TrType", "Mountain Lion"}, {"Species", "Cougar"}, {"Gender", "Tom"}}), "Cougar Tom\n",
         "Weight: 180 pounds\n"},
        {Describe({{"TrType", "Black Bear"}, {"m_fSkullLenght", "12"}, {"m_fSkullWidth", "-1"}},
                  STrophyRoomKind::Imported),
         "", "Bear weight: 180 pounds\nOverall length of skull : 12    \nGrand Total: 151 1/8\n\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.texts.left, hunt + c.left);
        EXPECT_EQ(c.texts.right, place + c.right);
    }
    // A killer with another name than the hunter's is added in brackets, while the same name is
    // not repeated. An empty system date takes its brackets with it.
    EXPECT_THAT(Describe({{"KilledBy", "Bob"}, {"SysDate", ""}, {"Scope", "Scope"}}).left,
                testing::StartsWith("Ann (Bob)\n11/12/2001 \nRifle withScope at 96 ys\n"));
    EXPECT_THAT(Describe({{"KilledBy", "Ann"}}).left, testing::StartsWith("Ann\n"));
}

TEST(TrophySelection, GoesRoundWithinTheCategory)
{
    SOwningObjectDefList trophies;
    for (const char* gameType : {"QuickHunt", "SeasonHunt", "QuickHuntCompetitive", "multiplayer", "SeasonHunt"})
        trophies.AddTail(MakeTrophy({{"GameType", gameType}}));

    STrophySelection selection;
    // The default category passes over the season hunts at 1 and 4, and going back from 0 leads
    // round to 3.
    for (const int expected : {3, 2, 0, 3}) {
        selection.Previous(trophies);
        EXPECT_EQ(selection.index, expected);
    }
    selection.category = STrophyCategory::Season;
    // Trophy 3 is still selected but is no season hunt, so it has no position; positions count
    // from 1.
    EXPECT_EQ(selection.GetPosition(trophies).number, 0);
    for (const int expected : {4, 1, 4}) {
        selection.Next(trophies);
        EXPECT_EQ(selection.index, expected);
    }
    EXPECT_EQ(selection.GetPosition(trophies).number, 2);

    selection.category = STrophyCategory::Online;
    // The trophy marked "multiplayer" does not belong to this category either, so nothing can be
    // selected.
    selection.Next(trophies);
    EXPECT_EQ(selection.index, STrophySelection::kNone);
}

TEST(RecordBucks, TheHeaviestLegalBuckOfEachClass)
{
    SOwningObjectDefList trophies;
    const auto add = [&](TrophyValues changes) { trophies.AddTail(MakeTrophy(changes)); };
    add({{"Weight", "180"}});
    add({{"Weight", "210"}, {"Species", "Black and White"}, {"Gender", "BUCK"}});
    add({{"Weight", "210"}});
    add({{"Type", "3"}, {"Species", "Blacktail"}});
    add({{"Type", "3"}, {"Species", "Mule"}});
    // Each of these outweighs the rightful holders, so it would take a record if its one flaw were
    // overlooked.
    for (const auto& flaw :
         {std::pair{"Illegal", "1"}, {"PlayerDeerName", "Bob"}, {"Gender", "Doe"}, {"Type", "4"}, {"Type", "1"}})
        add({{"Weight", "300"}, flaw});

    std::vector<int> holders;
    for (const SRecordBuck& record : FindRecordBucks(trophies))
        holders.push_back(record.weight > 0 ? record.trophyIndex : -1);
    // Of the two bucks at 210 the earlier keeps the record, so a tie does not replace the holder.
    // The two of type 3 are parted by species, Mule going to slot 4 and Blacktail to slot 5.
    EXPECT_THAT(holders, testing::ElementsAre(1, -1, -1, -1, 4, 3));

    // The distance is converted from metres to yards, 100 * 1.0936 = 109.36, and the score loses
    // its eighths.
    EXPECT_EQ(GetRecordSentence(*MakeTrophy({{"ShotDistance", "100"}})),
              "Ann bagged this World Record buck at 7:15 AM on 11/12/2001 at Cedar Lake.  This buck scored 156 and "
              "weighed 180.  This buck was taken with a Bolt Action Rifle at 109.36 yards.  This buck qualifies as a "
              "new World Record!");
}

} // namespace
