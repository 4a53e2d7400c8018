/*
 * Drives the trophy room, the room of exported trophies and the wall of records in a running game,
 * with the clicks and drags of a player. Tests give the current hunter trophies, or export some to
 * the trophy folder, and then look at the screen's texts, the actors of its 3D world and its
 * pixels. Pixel checks compare two pictures of the same run with each other. A trophy that is
 * changed or added while the room is open has to be selected again before the test looks for it.
 */
#include "app/graphics/graphics.h"
#include "core/files/file_system.h"
#include "core/utilities/bits.h"
#include "hunter/records/hunter_info.h"
#include "hunter/trophies/trophy_folder.h"
#include "models/instance/model_handle.h"
#include "platform/files/file.h"
#include "platform/surface/surface.h"
#include "screens/trophies/import_trophy_room_screen.h"
#include "screens/trophies/trophy_room_screen.h"
#include "screens/trophies/world_record_screen.h"
#include "tests/support/running_game.h"
#include "tests/support/sample_trophy.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Room = STrophyRoomScreen;

// The world's indices.
enum Actor { kAnimal = 1, kLeftAntler, kRightAntler };

constexpr std::string_view kWoundTexture = "Effects-Wound--24-0";
constexpr std::string_view kArrowModel = "Model_Item:Arrows";

// Writes out the bytes of the floats as they lie in memory, four to a value, which is the form in
// which a trophy keeps its wounds and arrows. Fifteen values make 60 bytes.
std::string Hex(const std::vector<float>& values)
{
    return BytesToHex({reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(float)}).ToString();
}

// Of a buck that stood at the origin, from a shot that came from ahead and hit its chest.
std::string ChestWound(float frame = 0)
{
    // The eighth of the fifteen values is the frame. The decal made from the wound carries it too,
    // so a test can number its wounds and see which of them were kept.
    return Hex({0, 0, 0, 0, 0, 0, 6553, frame, 0, 0.85f, 5, 0, 0.85f, 0.5f, 8500});
}

std::string Arrow(float face)
{
    return Hex({face, 0.5f, 0.3f, 0, 0, 0, 0, 0, 0, 4});
}

// Takes the first section of each line only. A line without sections gives an empty string instead
// of being skipped, so that an index here is the line's number in the box.
std::vector<std::string> LinesOf(const GMultiFontTextBox& box)
{
    std::vector<std::string> lines;
    for (const MFTBLineType& line : box.GetLines())
        lines.push_back(line.sections.empty() ? "" : line.sections.front().text);
    return lines;
}

class TrophyScreens : public testing::Test {
protected:
    // A failed start is a fatal failure: it leaves before a hunter is made, and the test's body is
    // not run.
    void SetUp() override
    {
        ASSERT_TRUE(game.Start());
        game.MakeHunter();
    }

    static SHunterInfo& Hunter() { return *Hub().GetCurrentHunter(); }
    // One from an earlier hunt.
    static SObjectDef& Add(TrophyValues changes = {})
    {
        // The trophy goes straight into the list and not through AddTrophy, so the room does not
        // open on it as a new one. The reference is to the trophy in the list, and a later Set on
        // it changes what the room shows at the next selection.
        Hunter().SetDirty();
        return *Hunter().m_lTrophies.AddTail(MakeTrophy(changes));
    }

    // Rows count from the top of the list as it is scrolled at the moment, not from its first
    // entry.
    void ClickRow(int row) { game.Click(kListMenuFirstRow + row * kListMenuIdStep); }
    std::string Text(int id) const { return game.Control(id)->GetText(); }
    // Works for the trophy room and for the room of imported trophies, as both are found as an
    // S3DViewScreen. The index must be one that the world holds, because the pointer is followed
    // unchecked.
    SActor& ActorAt(int index) const { return *game.Screen<S3DViewScreen>()->GetWorld().GetActor(index); }

    // The steps in between let the game see the press at the first point before the pointer moves,
    // and the move before the button is let go. Without them the three events would reach it in a
    // single step.
    void Drag(host_events::Button button, SPoint from, SPoint to)
    {
        host_events::MoveTo(from);
        host_events::ButtonDown(button);
        game.Step();
        host_events::MoveTo(to);
        game.Step();
        host_events::ButtonUp(button);
        game.Step();
    }

    // Copies 220 by 300 pixels from the middle of the view, row by row, after two steps that let
    // the last change reach the picture. The right edge is exclusive: At(520, y) is the end of the
    // copied row.
    std::vector<uint8_t> ViewPixels()
    {
        constexpr SRect kMiddle{300, 0, 520, 300};
        game.Step(2);
        const platform::ConstPixelView picture = game.Picture().Read();
        std::vector<uint8_t> pixels;
        for (int y = kMiddle.top; y < kMiddle.bottom; ++y)
            pixels.insert(pixels.end(), picture.At(kMiddle.left, y), picture.At(kMiddle.right, y));
        return pixels;
    }

    RunningGame game;
};

// The first and the third trophy are daily hunts and the second is not, which is why the room
// counts two. It opens on the last of them.
TEST_F(TrophyScreens, StepsThroughTheTrophiesOfACategory)
{
    Add({{"PlayerDeerName", "First"}});
    Add({{"PlayerDeerName", "Season"}, {"GameType", "SeasonHunt"}});
    Add({{"Score", "171"}, {"Scale", "1.25"}});
    game.Open(SScreenId::TrophyRoom);
    game.SavePng("trophy_room_record");
    EXPECT_EQ(Text(Room::kTitleLine), "10 point Whitetail Buck");
    EXPECT_EQ(Text(Room::kPositionLine), "Trophy 2 of 2");
    EXPECT_EQ(Text(Room::kRecordLabel), "QFTS Trophy");
    EXPECT_TRUE(game.Control(Room::kRecordBadge)->IsVisible());

    ClickRow(Room::kOnlineHunts);
    game.SavePng("trophy_room_empty");
    EXPECT_EQ(Text(Room::kInfoArea), "(No trophies)");
    EXPECT_EQ(Text(Room::kPositionLine), "Trophy 0 of 0");
    EXPECT_EQ(Text(Room::kRecordLabel), "");
    // With no trophy selected there is nothing to draw in 3D, and the world pass has to go, or the
    // last animal would stay behind the text.
    EXPECT_FALSE(Hub().GetGraphics().HasWorldPass());

    ClickRow(Room::kDailyHunts);
    EXPECT_EQ(Text(Room::kTitleLine), "First");
    EXPECT_FALSE(game.Control(Room::kRecordBadge)->IsVisible());
    // From the first trophy, Previous wraps round to the last.
    game.Click(Room::kPreviousTrophy);
    EXPECT_EQ(Text(Room::kPositionLine), "Trophy 2 of 2");
    game.Click(Room::kDone);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);

    // A new trophy is shown, whatever its category.
    Hunter().AddTrophy(MakeTrophy({{"PlayerDeerName", "New"}, {"GameType", "Multiplayer"}}));
    game.Open(SScreenId::TrophyRoom);
    EXPECT_EQ(Text(Room::kTitleLine), "New");
    // The room still counts the two daily hunts. The new trophy is not among them, so its position
    // is 0.
    EXPECT_EQ(Text(Room::kPositionLine), "Trophy 0 of 2");
    game.Click(Room::kStatistics);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Statistics);
}

TEST_F(TrophyScreens, DeletingAsksFirstAndLasts)
{
    Add({{"PlayerDeerName", "Kept"}});
    Add();
    game.Open(SScreenId::TrophyRoom);
    game.Click(Room::kDelete);
    game.SavePng("trophy_room_delete");
    EXPECT_EQ(game.DialogText(), "Really delete this trophy?");
    game.Answer(kDialogCancel);
    EXPECT_EQ(Hunter().GetTrophyCount(), 2);
    game.Click(Room::kDelete);
    game.Answer(kDialogOk);
    EXPECT_EQ(Text(Room::kTitleLine), "Kept");

    // The restart shows that the deletion was stored: the room would count two again if it had
    // only changed the list in memory.
    ASSERT_TRUE(game.Restart());
    game.Open(SScreenId::TrophyRoom);
    EXPECT_EQ(Text(Room::kPositionLine), "Trophy 1 of 1");
    game.Click(Room::kDelete);
    game.Answer(kDialogOk);
    EXPECT_EQ(Text(Room::kInfoArea), "(No trophies)");
    // With nothing selected, Delete must not even ask.
    game.Click(Room::kDelete);
    EXPECT_FALSE(game.Dialog());
}

TEST_F(TrophyScreens, TheBodyShowsItsWoundsAndArrows)
{
    SObjectDef& trophy = Add();
    game.Open(SScreenId::TrophyRoom);
    game.Click(Room::kPoseToggle);
    // The caption names the pose that the next click brings, not the present one.
    EXPECT_EQ(game.Control(Room::kPoseToggle)->GetCaption(), "Show Head");
    EXPECT_FLOAT_EQ(ActorAt(kAnimal).m_fScale, 0.6f);
    const std::vector<uint8_t> unhurt = ViewPixels();

    // Arrow 0 names a model that does not exist, arrow 1 has an empty name and arrow 2 is a proper
    // one. The first two must be passed over without ending the search for more.
    for (const auto& [number, model] : {std::pair{0, std::string_view("No:Such")}, {1, ""}, {2, kArrowModel}}) {
        trophy.Set(FormatText("Projectile%02d", number), Arrow(90));
        trophy.Set(FormatText("ProjectileModel%02d", number), model);
    }
    // With a single trophy, Next comes back to it and sets up the body again from the changed
    // values. A set-up that failed to clear the arrows of the one before would pile them up, which
    // the count of children below would show.
    game.Click(Room::kNextTrophy);
    game.Click(Room::kNextTrophy);
    const std::vector<uint8_t> pierced = ViewPixels();
    EXPECT_TRUE(pierced != unhurt);

    for (int number = 0; number < 20; ++number) {
        trophy.Set(FormatText("Wound%02d", number), ChestWound(static_cast<float>(number)));
        trophy.Set(FormatText("WoundTexture%02d", number), kWoundTexture);
    }
    // There is no Wound20, so this one stands behind a gap. It leaves no decal, as the last one is
    // still that of Wound19.
    trophy.Set("Wound21", ChestWound());
    game.Click(Room::kNextTrophy);
    EXPECT_TRUE(ViewPixels() != pierced);
    // A body keeps 16 decals and the latest wounds win: of the frames 0 to 19, those from 4 to 19
    // are left.
    ASSERT_EQ(ActorAt(kAnimal).m_lDecals.size(), 16u);
    EXPECT_EQ(ActorAt(kAnimal).m_lDecals.front().frame, 4);
    EXPECT_EQ(ActorAt(kAnimal).m_lDecals.back().frame, 19);

    Drag(host_events::Button::Left, {400, 200}, {330, 200});
    game.SavePng("trophy_room_body");
    ASSERT_EQ(ActorAt(kAnimal).GetChildren()->size(), 3u);
    EXPECT_EQ(ActorAt(kAnimal).GetChildren()->back()->m_sName, "Projectile02");

    // The head has two children, so the third was the arrow. Both the arrow and the decals belong
    // to the body and must go with it.
    game.Click(Room::kPoseToggle);
    EXPECT_EQ(ActorAt(kAnimal).GetChildren()->size(), 2u);
    EXPECT_EQ(ActorAt(kAnimal).GetModel()->GetDecalCount(), 0);
}

// Both trophies use the same head and body models but differ in skin, racks, wounds and arrows.
// Whatever the room failed to reset when it moves on from the first would therefore show in the
// pixels of the second.
TEST_F(TrophyScreens, NothingOfTheLastTrophyStaysInView)
{
    constexpr std::string_view kDoeHead = "Model_Animal:Deer:WTDoe01_T";
    Add({{"ModelSkin", "file;Animals\\Shield.stx"},
         {"Model", kDoeHead},
         {"Model2", "Model_Animal:Deer:WTDoe01"},
         {"Wound00", ChestWound()},
         {"WoundTexture00", kWoundTexture},
         {"Projectile00", Arrow(90)},
         {"ProjectileModel00", kArrowModel}});
    Add({{"Gender", "Doe"},
         {"Points", "0"},
         {"Model", kDoeHead},
         {"Model2", "Model_Animal:Deer:WTDoe01"},
         {"RackLeft", ""},
         {"RackRight", ""}});
    game.Open(SScreenId::TrophyRoom);
    game.SavePng("trophy_room_doe");
    // The first pass compares the heads, and the toggle at its end makes the second compare the
    // bodies.
    for (int pose = 0; pose < 2; ++pose) {
        const std::vector<uint8_t> doe = ViewPixels();
        game.Click(Room::kNextTrophy);
        EXPECT_TRUE(ViewPixels() != doe);
        game.Click(Room::kNextTrophy);
        EXPECT_TRUE(ViewPixels() == doe);
        // The antler actors keep their places in the world, and with them their indices; they only
        // lose their models.
        EXPECT_FALSE(ActorAt(kLeftAntler).GetModel() || ActorAt(kRightAntler).GetModel());
        game.Click(Room::kPoseToggle);
    }
}

TEST_F(TrophyScreens, OtherAnimalsAreMountedInTheirOwnWay)
{
    Add({{"ModelSkin2", "MiscTextures-sage08--24-0"}, {"AntlerRotation", "10"}});
    Add({{"TrType", "Elk"}, {"Rack", "Model_Animal:Racks:Left6"}, {"AntlerScale", "2"}, {"Scale", "1.5"}});
    Add({{"TrType", "Mountain Lion"}});
    Add({{"Model", ""}, {"Model2", ""}});
    game.Open(SScreenId::TrophyRoom);
    // The room opens on the last trophy, whose model names are empty. For the head, the buck's
    // model stands in.
    EXPECT_EQ(ActorAt(kAnimal).m_sModelName, "Model_Animal:Deer:WTBuck01_T");

    // Wraps round to the first trophy, whose rotation of 10 turns the left antler by -10.
    game.Click(Room::kNextTrophy);
    EXPECT_FLOAT_EQ(ActorAt(kLeftAntler).m_vPosition.x, 0.05f);
    EXPECT_FLOAT_EQ(ActorAt(kLeftAntler).m_vOrientation.y, -10);
    EXPECT_FLOAT_EQ(ActorAt(kLeftAntler).m_fScale, 1.1764706f);
    EXPECT_FALSE(ActorAt(kRightAntler).GetModel());

    game.Click(Room::kPoseToggle);
    game.Click(Room::kNextTrophy);
    // A rack in one piece uses the actor of the left antler under another name.
    EXPECT_EQ(ActorAt(kLeftAntler).m_sName, "Rack");
    // The antler scale of 2, the animal's scale of 1.5 and the factor 0.6 of the body pose
    // multiply to 1.8.
    EXPECT_FLOAT_EQ(ActorAt(kLeftAntler).m_fScale, 2 * 1.5f * 0.6f);
    EXPECT_FALSE(ActorAt(kAnimal).GetModel()->IsAnimated());

    game.Click(Room::kNextTrophy);
    EXPECT_TRUE(ActorAt(kAnimal).GetModel()->IsAnimationPlaying());
    game.Click(Room::kNextTrophy);
    // The body pose was chosen, but this trophy has no body model, so the room goes back to the
    // head.
    EXPECT_EQ(game.Screen<Room>()->GetPose(), STrophyPose::Head);
}

// The largest buck's rack and shield, as the room first shows them, lie inside its view with room to spare.
TEST_F(TrophyScreens, TheLargestBuckFitsTheView)
{
    constexpr SRect kView{178, 0, 636, 304};
    constexpr int kMargin = 20;
    Add({{"Points", "12"},
         {"PointsLeft", "6"},
         {"PointsRight", "6"},
         {"Scale", "1.25"},
         {"RackLeft", "Model_Animal:Racks:Left6"},
         {"RackRight", "Model_Animal:Racks:Right6"}});
    const auto view = [&] {
        game.Step(2);
        std::vector<uint32_t> colors;
        for (int y = kView.top; y < kView.bottom; ++y) {
            for (int x = kView.left; x < kView.right; ++x)
                colors.push_back(game.Picture().ColorAt({x, y}));
        }
        return colors;
    };
    game.Open(SScreenId::TrophyRoom);
    const std::vector<uint32_t> shown = view();
    game.SavePng("trophy_room_largest_buck");
    // At scale 0 the trophy covers no pixel while the rest of the scene is drawn as before. The
    // pixels that differ between the two pictures are then the trophy's own.
    for (const Actor actor : {kAnimal, kLeftAntler, kRightAntler})
        ActorAt(actor).m_fScale = 0;
    const std::vector<uint32_t> wall = view();

    // The rows in which the trophy covers some of the wall.
    int top = kView.bottom, bottom = kView.top;
    for (size_t pixel = 0; pixel < shown.size(); ++pixel) {
        if (shown[pixel] != wall[pixel]) {
            // The view is 458 pixels wide, so pixel 1000 lies in row 1000 / 458 = 2.
            const int y = kView.top + static_cast<int>(pixel) / kView.Width();
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Every row that the trophy touches has to lie from 20 to 283.
    EXPECT_GE(top, kView.top + kMargin);
    EXPECT_LT(bottom, kView.bottom - kMargin);
}

TEST_F(TrophyScreens, TheMouseTurnsAndMovesTheTrophyWithinLimits)
{
    Add();
    game.Open(SScreenId::TrophyRoom);
    const SActor& animal = ActorAt(kAnimal);
    Drag(host_events::Button::Left, {400, 200}, {250, 200});
    game.SavePng("trophy_room_turned");
    EXPECT_FLOAT_EQ(animal.m_vOrientation.y, 225);

    // The order matters, as each drag goes on from the depth that the last one left. Dragging up
    // moves the trophy away, and no further than 10. The third drag goes down, which would bring
    // it nearer, but it starts below the view and changes nothing.
    const struct {
        SPoint from, to;
        float depth;
    } drags[] = {{{400, 290}, {400, 280}, 2.6f},
                 {{400, 290}, {400, 100}, 10.0f},
                 {{400, 400}, {400, 450}, 10.0f},
                 {{400, 100}, {400, 300}, 1.1f}};
    for (const auto& drag : drags) {
        Drag(host_events::Button::Right, drag.from, drag.to);
        EXPECT_FLOAT_EQ(animal.m_vPosition.z, drag.depth);
    }
}

TEST_F(TrophyScreens, TheScoreCardFollowsTheSelection)
{
    Add({{"TrType", "Rocky Mountain Elk"}, {"m_fFinalScore", "361"}});
    Add({{"TrType", "Brown Bear"}});
    Add();
    game.Open(SScreenId::TrophyRoom);
    const Room& room = *game.Screen<Room>();
    ClickRow(Room::kScore);
    game.SavePng("trophy_card_deer");
    // The card takes the animal's place, which is hidden by its flag and stays in the world.
    EXPECT_FALSE(ActorAt(kAnimal).Has(SActorFlag::Visible));

    const auto indented = [](int blanks, const char* text) { return '\x16' + std::string(blanks, ' ') + text; };
    // Measures are written in whole numbers and eighths that are not reduced, such as 4/8, and
    // without a fraction where no eighths are left over.
    EXPECT_THAT(LinesOf(room.GetCardBoxes()[0]),
                ElementsAre(indented(23, " 180 4/8"), "4", indented(24, "12 4/8"), indented(24, "18 1/8"), "2 4/8",
                            "24 4/8", "4 1/8", "10 3/8", "0", "0", "0", "0", "0", "1 1/8", "5 4/8", "0", "0", "0", ""));
    EXPECT_THAT(LinesOf(room.GetCardBoxes()[1]),
                ElementsAre("", "6", "", "", "3 2/8", "23 5/8 ", "4 2/8 ", "0 ", "0 ", "0 ", "0 ", "0 ", "1 4/8 ", "0 ",
                            "0 ", "0 ", "0 ", "3 6/8 "));
    // With at(), a box that has too few lines throws and fails the test instead of reading past
    // the end.
    EXPECT_EQ(LinesOf(room.GetCardBoxes()[3]).at(13), "3 2/8 ");
    EXPECT_THAT(LinesOf(room.GetCardBoxes()[4]), ElementsAre("70 4/8", indented(12, "68 2/8"), indented(24, "156 7/8"),
                                                             "", indented(24, "5 6/8"), indented(24, "3.67")));

    // The card stays open from one trophy to the next and changes to the picture for the new
    // animal.
    game.Click(Room::kNextTrophy);
    game.SavePng("trophy_card_elk");
    EXPECT_EQ(GetScoreCardPicture(*room.GetSelectedTrophy()), "trophy_elk_qfts");
    EXPECT_EQ(LinesOf(room.GetCardBoxes()[2]).size(), 7u);

    // A bear has no card.
    game.Click(Room::kNextTrophy);
    game.Settle();
    EXPECT_FALSE(room.IsScoreCardShown());
    EXPECT_TRUE(ActorAt(kAnimal).Has(SActorFlag::Visible));

    // Asking for the bear's card must have no late effect: the daily row selects the elk, which
    // does have a card, and it stays closed.
    ClickRow(Room::kScore);
    ClickRow(Room::kDailyHunts);
    EXPECT_FALSE(room.IsScoreCardShown());
    EXPECT_TRUE(ActorAt(kAnimal).Has(SActorFlag::Visible));
}

TEST_F(TrophyScreens, AnExportedTrophyIsShownAgain)
{
    game.Open(SScreenId::TrophyRoom);
    for (const auto& [row, answer] :
         {std::pair{Room::kExport, "No trophies for export"}, {Room::kViewExported, "No trophies for import"}}) {
        ClickRow(row);
        EXPECT_EQ(game.DialogText(), answer);
        game.Answer(kDialogOk);
    }

    Add({{"HunterName", "<script>"}, {"Score", "171"}, {"SkillLevel", "7"}});
    // The trophy was added while the room was open; choosing the category again selects it.
    ClickRow(Room::kDailyHunts);
    const std::vector<uint8_t> own = ViewPixels();
    {
        // Writing fails until the end of this block, so the same export can be tried again below
        // with room on the disk.
        const platform::ScopedFullDisk disk(0);
        ClickRow(Room::kExport);
        EXPECT_EQ(game.DialogText(), "The trophy could not be exported.");
        game.Answer(kDialogOk);
    }
    ClickRow(Room::kExport);
    // The number is still 01, so the failed attempt left no file that takes up the name.
    EXPECT_EQ(game.DialogText(), "Trophy01.cfg\nTrophy01.html");
    EXPECT_TRUE(STrophyFolder().Import("Trophy01.cfg").trophy);
    EXPECT_THAT(game.folder.Read("trophy/Trophy01.html"), HasSubstr("&lt;script&gt;"));
    game.Answer(kDialogOk);

    game.folder.Write("trophy/junk.cfg", "junk");
    ClickRow(Room::kViewExported);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::ImportedTrophies);
    game.SavePng("trophy_import_empty");
    // The junk file is in row 0 and the exported trophy in row 1.
    ClickRow(1);
    game.SavePng("trophy_import");
    // The same pixels as in the hunter's own room: the file carries all that this part of the view
    // depends on.
    EXPECT_TRUE(ViewPixels() == own);
    EXPECT_EQ(LinesOf(game.Screen<SImportTrophyRoomScreen>()->GetInfoBoxes()[1]).at(2), "   Skill: You have no skill");

    // A file that cannot be read is reported, and the trophy shown before it stays.
    ClickRow(0);
    EXPECT_THAT(game.systemBoxes.texts, ElementsAre("Invalid Trophy File!\n"));
    EXPECT_EQ(Text(Room::kRecordLabel), "QFTS Trophy");
    game.Click(Room::kDone);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::TrophyRoom);
    // Looking at an exported trophy does not add it to the hunter's.
    EXPECT_EQ(Hunter().GetTrophyCount(), 1);
}

TEST_F(TrophyScreens, ALongListOfFilesScrolls)
{
    for (int number = 1; number <= 8; ++number)
        STrophyFolder().Export(*MakeTrophy({{"PlayerDeerName", std::to_string(number)}}));
    game.Open(SScreenId::ImportedTrophies);
    // No file is selected yet, and the toggle has to cope with that.
    game.Click(Room::kPoseToggle);
    EXPECT_EQ(Text(Room::kTitleLine), "");

    game.Click(kListMenuScrollDown);
    game.Click(kListMenuScrollDown);
    // Eight files do not fit the list at once. After scrolling, the top row holds the second
    // trophy.
    ClickRow(0);
    game.SavePng("trophy_import_long");
    EXPECT_EQ(Text(Room::kTitleLine), "2");
}

TEST_F(TrophyScreens, AStrangersNamesAndNumbersDoNoHarm)
{
    // Still finite, but close to the largest float, so that doubling it already overflows to
    // infinity.
    constexpr float kHuge = 3e38f;
    STrophyFolder().Export(*MakeTrophy({
        {"Model", "..\\" + SFileSystem::GetFileName(Hub().GetBasePath()) + "\\Animals\\WTDoe01_T.qfm"},
        {"AntlerScaleLeft", "nan"},
        {"AntlerRotation", "1e38"},
        {"Wound00", ChestWound(-5)},
        {"Wound01", ChestWound(30000)},
        {"Wound02", Hex(std::vector(15, kHuge))},
        {"Wound03", Hex(std::vector(15, NAN))},
        {"Wound04", "zz"},
        {"Projectile00", Arrow(30000)},
        {"Projectile01", Arrow(-kHuge)},
        {"Projectile02", Hex(std::vector(10, NAN))},
        {"ProjectileModel00", kArrowModel},
        {"ProjectileModel01", kArrowModel},
        {"ProjectileModel02", kArrowModel},
    }));
    game.Open(SScreenId::ImportedTrophies);
    ClickRow(0);
    // The model's path climbs out of the game's folder and back in. It is not followed, and the
    // buck's head is shown instead.
    EXPECT_EQ(ActorAt(kAnimal).m_sModelName, "Model_Animal:Deer:WTBuck01_T");
    game.Click(Room::kPoseToggle);
    // Of the five wounds only "zz", which is no hex, is dropped. Odd frames, huge values and NaN
    // still make a decal.
    EXPECT_EQ(ActorAt(kAnimal).m_lDecals.size(), 4u);
    EXPECT_EQ(ActorAt(kAnimal).GetChildren()->size(), 4u);
    // A scale that is not a number becomes 0.
    EXPECT_EQ(ActorAt(kLeftAntler).m_fScale, 0.0f);
}

TEST_F(TrophyScreens, TheRoomIsPrinted)
{
    Add();
    game.Open(SScreenId::TrophyRoom);
    const std::string path = Room::PrintTrophy();
    EXPECT_THAT(path, testing::EndsWith("Tolvaren 5 Trophy.pdf"));
    // Every PDF file begins with this mark; what is on the page is not checked.
    EXPECT_THAT(platform::ReadFileAsText(path), StartsWith("%PDF"));
}

TEST_F(TrophyScreens, TheWallOfRecords)
{
    using Wall = SWorldRecordScreen;
    Add({{"HunterName", "Second"}, {"Weight", "170"}});
    Add({{"HunterName", "Heaviest"}});
    Add({{"HunterName", "Headless"}, {"Species", "Mule"}, {"Model", ""}});
    Add({{"Species", "Blacktail"}});
    for (const char* species : {"Mule", "Blacktail"})
        Add({{"Type", "3"}, {"Species", species}, {"Scale", "1.25"}});
    game.Open(SScreenId::TrophyRoom);
    game.Open(SScreenId::WorldRecords);
    game.SavePng("world_records");
    EXPECT_THAT(Text(Wall::kSentence), StartsWith("Heaviest bagged"));
    // The drag over this head turns it. The later drag over the headless trophy selects that one,
    // and must turn neither this head nor the camera.
    const SActor* head = game.Screen<Wall>()->GetViewSettings().model;
    Drag(host_events::Button::Left, {270, 150}, {250, 150});
    EXPECT_FLOAT_EQ(head->m_vOrientation.y, 194);

    Drag(host_events::Button::Left, {400, 150}, {380, 150});
    EXPECT_THAT(Text(Wall::kSentence), StartsWith("Headless bagged"));
    EXPECT_EQ(game.Screen<Wall>()->GetCamera()->m_vOrientation, SVector());
    EXPECT_FLOAT_EQ(head->m_vOrientation.y, 194);

    // A click beside the trophies clears the selection, and Delete then has nothing to ask about.
    game.ClickAt({270, 280});
    EXPECT_EQ(Text(Wall::kSentence), "");
    game.Click(Wall::kDelete);
    EXPECT_FALSE(game.Dialog());

    game.ClickAt({270, 150});
    game.Click(Wall::kDelete);
    game.Answer(kDialogOk);
    // Once the heaviest is gone, the next of its kind takes its place on the wall.
    EXPECT_THAT(Text(Wall::kSentence), StartsWith("Second bagged"));
    game.Click(Wall::kBack);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::TrophyRoom);
}

} // namespace
