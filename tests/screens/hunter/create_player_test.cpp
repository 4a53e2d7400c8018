/*
 * Drives the screen where hunters are made, edited, chosen and deleted, through clicks and keys as
 * a player would, and compares the boxes, the list of hunters and what a restart brings back.
 * StartWith fills the list before opening the screen, TypeName replaces the name in the box, and
 * Done or Ok saves an edit. The last fixture uses the recording library to tell typed text from
 * actions. A hunter made last is the current one, which several tests rely on.
 */
#include "actors/session/game_items.h"
#include "hunter/records/hunter_file.h"
#include "platform/window/clipboard.h"
#include "screens/hunter/create_player_screen.h"
#include "tests/screens/menus/menu_test.h"
#include "ui/controls/edit_box.h"

namespace {

using Screen = SCreatePlayerScreen;
using Texts = std::vector<std::string>;

// The screen's own commands sit on the controls of the shared list menu, so the tests name them
// here by what they do.
constexpr int kNew = kListMenuSubtitle;
constexpr int kEdit = kListMenuButton1;
constexpr int kDelete = kListMenuButton2;

class CreatePlayer : public MenuTest {
protected:
    void TypeName(std::string_view name)
    {
        // One Backspace goes out for each character the box held at the start, so the box must
        // have the keys and its caret at the end. An empty name just clears it.
        for (size_t left = TextOf(Screen::kNameBox).size(); left > 0; --left)
            host_events::Tap(SDL_SCANCODE_BACKSPACE);
        game.Type(name);
    }
    void StartWith(const Texts& names)
    {
        ASSERT_TRUE(game.Start());
        for (const std::string& name : names)
            game.MakeHunter(name);
        game.Open(SScreenId::CreatePlayer);
    }
    static Texts Names()
    {
        Texts names;
        for (const auto& hunter : *Hub().GetHunterList())
            names.push_back(hunter->m_strName);
        return names;
    }
    bool IsEditing() const { return game.Screen<Screen>()->IsInEditMode(); }
};

TEST_F(CreatePlayer, AFirstStartInsistsOnAHunterWhoIsStillThereAfterARestart)
{
    ASSERT_TRUE(game.Start());
    ASSERT_EQ(game.ScreenNumber(), SScreenId::CreatePlayer);
    EXPECT_EQ(TextOf(Screen::kNameBox), "Name Here");
    // None of these may lead away from the screen or end the edit while there is no hunter yet.
    for (const int id : {int{Screen::kCancelButton}, int{kListMenuButton3}, kDelete, kEdit})
        game.Click(id);
    // A name of blanks alone counts as empty: Done keeps the edit open and adds nobody to the
    // list.
    TypeName("  ");
    game.Click(Screen::kDoneButton);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::CreatePlayer);
    ASSERT_TRUE(IsEditing() && Names().empty());

    game.Click(Screen::kNameBox);
    // The name is cut to 15 characters, "Mary Ann Longna", and the blanks in front take up none of
    // them.
    game.Type("  Mary Ann Longname");
    game.Click(Screen::kNotesBox);
    game.Type("Up at dawn");
    // One step back from the skin shown first reaches the Huntress in snow clothing, so body, skin
    // and the male flag all differ from where they began.
    game.Click(Screen::kPreviousSkin);
    game.SavePng("create-hunter");
    game.Click(Screen::kDoneButton);
    EXPECT_FALSE(IsShown(Screen::kDoneButton));
    EXPECT_EQ(RowText(0), "Mary Ann Longna");
    game.Click(kListMenuOk);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);

    // After a restart the notes, the body and the skin have to come from what was saved.
    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    EXPECT_EQ(Hunter().m_Bio.m_strNotes, "Up at dawn");
    EXPECT_EQ(Hunter().m_Body.GetName(), "Huntress");
    EXPECT_EQ(Hunter().m_Skin.GetName(), "HuntressSnow");
    EXPECT_FALSE(SAppScreen::s_bMaleHunter);
}

// Pasted as a tester did: the box takes what typing would, and the caret stands after the last of it.
TEST_F(CreatePlayer, APastedNameKeepsToTheBoxAsTypingDoes)
{
    ASSERT_TRUE(game.Start());
    // The tab, the byte 0xE9, which is not valid UTF-8 before a "v", and the line break are all
    // dropped. What is left is cut at 15 characters: 9 of "Hildegard", 3 of "von" and 3 of "Bin".
    const std::string pasted = "Hildegard\t\xE9von\nBingen" + std::string(136, 'x');
    ASSERT_TRUE(platform::SetClipboardText(pasted));
    game.Click(Screen::kNameBox);
    host_events::Chord(SDL_SCANCODE_LCTRL, SDL_SCANCODE_V);
    game.Settle();
    const std::string name = "HildegardvonBin";
    EXPECT_EQ(TextOf(Screen::kNameBox), name);
    EXPECT_EQ(game.Control<SEditBox>(Screen::kNameBox)->GetCursorPos(), 15);
    // Left puts the caret between "i" and "n", Backspace takes the "i" and "e" fills the gap, so
    // "Bin" becomes "Ben". A caret standing beyond the text would have used up the Left.
    game.Press(SDL_SCANCODE_LEFT);
    game.Press(SDL_SCANCODE_BACKSPACE);
    game.Type("e");
    EXPECT_EQ(TextOf(Screen::kNameBox), "HildegardvonBen") << "the first Left steps back over one character";

    game.Click(Screen::kDoneButton);
    // The file is read directly, so the check does not depend on what the running program holds.
    const SHunterFileContents saved = ReadHunterFile(GetScrambleKey(Hub().GetInstallation()));
    ASSERT_EQ(saved.hunters->GetCount(), 1);
    EXPECT_EQ(saved.hunters->GetAt(0)->m_strName, "HildegardvonBen");
}

TEST_F(CreatePlayer, ANameThatIsEmptyOrAnothersIsRefusedAndTheEditGoesOn)
{
    StartWith({"Bob", "Ann"});
    ClickRow(0);
    game.Click(kEdit);
    // Done on an empty name leaves the edit open, which is why "Ann" can be typed next without
    // clicking Edit again.
    TypeName("");
    game.Click(Screen::kDoneButton);
    game.Click(Screen::kNameBox);
    game.Type("Ann");
    game.Click(Screen::kDoneButton);
    EXPECT_EQ(game.DialogText(), "There is already a hunter with this name.");
    game.Answer(kDialogOk);
    EXPECT_EQ(Names(), (Texts{"Bob", "Ann"}));

    ClickRow(1);
    EXPECT_EQ(SelectedEntry(), 0) << "the rows rest during an edit";
    game.Click(Screen::kNameBox);
    TypeName("Rob");
    game.Click(Screen::kDoneButton);
    EXPECT_EQ(Names(), (Texts{"Rob", "Ann"}));

    game.Click(kEdit);
    game.Click(Screen::kDoneButton);
    EXPECT_FALSE(IsEditing()) << "his own name is not taken";
}

TEST_F(CreatePlayer, NamesThatDifferOnlyInCaseAreTwoHunters)
{
    StartWith({"Bob"});
    // Names are compared exactly, so "bob" may stand beside "Bob".
    game.Click(kNew);
    TypeName("bob");
    game.Click(Screen::kDoneButton);
    ClickRow(1);
    game.Click(kEdit);
    // The edit starts with the caret at the end of the name, so "by" makes "bobby". Ok saves the
    // open edit without Done being clicked.
    game.Type("by");
    game.Click(kListMenuOk);
    EXPECT_EQ(Names(), (Texts{"Bob", "bobby"}));
}

TEST_F(CreatePlayer, OnlyOkMakesTheSelectedHunterCurrent)
{
    StartWith({"A", "B", "C", "D", "E", "F", "G", "H", "I"});
    // Selecting a row shows that hunter in the box, but leaving by the third button keeps "I", the
    // last one made.
    ClickRow(1);
    EXPECT_EQ(TextOf(Screen::kNameBox), "B");
    game.SavePng("choose-hunter");
    game.Click(kListMenuButton3);
    EXPECT_EQ(Hunter().m_strName, "I");

    game.Click(SMainMenuScreen::kChooseHunter);
    // Nine hunters in seven rows can be scrolled by two at most. Three scrolls must stop there,
    // with "I" in row 6 and "C", the third, in row 0.
    game.Click(kListMenuScrollDown);
    TurnWheel(-1);
    TurnWheel(-1);
    EXPECT_EQ(RowText(6), "I");
    ChooseRow(0);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    EXPECT_EQ(Hunter().m_strName, "C");
}

TEST_F(CreatePlayer, DeletingAsksFirstAndSparesTheLastHunter)
{
    StartWith({"Ann", "Bob", "Cy"});
    game.Click(kDelete);
    game.Answer(kDialogCancel);
    EXPECT_EQ(Names().size(), 3u);

    // Cy is current and being edited when he is deleted, so the edit has to end with him, and the
    // choice passes round to Ann.
    game.Click(kEdit);
    game.Click(kDelete);
    game.Answer(kDialogOk);
    EXPECT_EQ(Hunter().m_strName, "Ann") << "the first follows the last";
    EXPECT_FALSE(IsEditing());
    ClickRow(1);
    game.Click(kDelete);
    game.Answer(kDialogOk);
    // Ann is the last one left, so this brings up a refusal and not the question.
    game.Click(kDelete);
    EXPECT_EQ(game.DialogText(), "You need at least one hunter");
    game.Answer(kDialogOk);

    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(Names(), Texts{"Ann"});
}

TEST_F(CreatePlayer, ADeerBodyMakesADeerOnlyWhenItIsSavedAndLeavesNothingBehind)
{
    AddDeerBodies();
    StartWith({"Ann"});
    // Ann is held on to from before the new hunter is made, to see that trying on deer bodies does
    // not change her.
    SHunterInfo& ann = Hunter();
    game.Click(kNew);
    TypeName("Bram");
    // Two steps back reach a deer body. Once saved, the deer has antlers and its box shows the
    // points after the name.
    game.Click(Screen::kPreviousSkin);
    game.Click(Screen::kPreviousSkin);
    game.Click(Screen::kDoneButton);
    game.SavePng("create-deer");
    EXPECT_FALSE(ann.m_bPlaysAsDeer);
    EXPECT_EQ(TextOf(Screen::kNameBox), "Bram 0 pts");
    EXPECT_EQ(Hunter().m_strRightRack, "Model_Animal:Racks:Right4");

    game.Click(kEdit);
    // Two steps forward undo the two back. Saving must then clear the deer flag and the rack names
    // and leave no rack among the body's parts.
    game.Click(Screen::kNextSkin);
    game.Click(Screen::kNextSkin);
    game.Click(Screen::kDoneButton);
    EXPECT_EQ(Hunter().m_Skin.GetName(), "WoodsmanBlaze");
    EXPECT_FALSE(Hunter().m_bPlaysAsDeer);
    EXPECT_EQ(Hunter().m_strLeftRack, "");
    EXPECT_EQ(Hunter().m_Body.FindName("DefaultRackLeft"), -1);
}

TEST_F(CreatePlayer, WithoutBodiesAHunterIsMadeAllTheSame)
{
    // Without this folder there are no skins to step through, and the body's name stays empty, yet
    // the hunter must still be made and the later screens must open.
    game.folder.Remove("Hunters");
    ASSERT_TRUE(game.Start());
    for (const int id : {Screen::kNextSkin, Screen::kPreviousSkin, Screen::kDoneButton})
        game.Click(id);
    game.Click(kListMenuOk);
    game.Click(SMainMenuScreen::kSkillLevel);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Skill);
    EXPECT_EQ(Hunter().m_Body.GetName(), "");
}

TEST_F(CreatePlayer, LeavingWithoutAHunterAndPrintingAreSafe)
{
    ASSERT_TRUE(game.Start());
    Screen& screen = *game.Screen<Screen>();
    // No hunter exists yet, so the figure and the printed page have to do without one.
    game.Do([&] { screen.BuildHunterFigure(); });
    EXPECT_TRUE(screen.GetFigure()->GetChildren()->front()->GetModel()->IsAnimationPlaying());
    EXPECT_NE(screen.PrintScreen(), "");
    EXPECT_TRUE(game.folder.Read("Home/Tolvaren 5 Hunter.pdf").starts_with("%PDF"));

    game.Open(SScreenId::ChooseHunter);
    // A row without a hunter shows its own number, and the title is placed below the visible
    // screen.
    EXPECT_EQ(RowText(2), "2");
    EXPECT_GE(game.Control(kListMenuTitle)->GetRect().top, kScreenSize.height);
}

// Keys as a keyboard makes them: each one goes down, gives its character, and comes up.
class TypingWithBindings : public MenuTest {
protected:
    TypingWithBindings() : MenuTest(GameLibrary::Recording)
    {
        // The actions are set when the library sets up its game, so they are there before the
        // first key is typed.
        game.library.onGameSetup = [this] {
            SDataCollection& actions = *game.library.items->m_pActions;
            for (const char* action : {"forward", "right", "cycle"})
                actions.Set(action, "0");
        };
    }
    void TypeKeys(std::string_view text)
    {
        for (const char character : text) {
            // This holds for lower-case letters alone: SDL numbers the keys A to Z in a row, so
            // "w", 22 after "a", gives SDL_SCANCODE_W.
            const auto key = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (character - 'a'));
            host_events::KeyDown(key);
            host_events::Type({&character, 1});
            // The steps let the program see the key held down for two frames before it comes up.
            game.Step(2);
            host_events::KeyUp(key);
            game.Step(2);
        }
        game.Settle();
    }
    int LibraryActions() const
    {
        return static_cast<int>(std::ranges::count_if(
            game.library.calls, [](const std::string& call) { return call.starts_with("DoCommand"); }));
    }
};

TEST_F(TypingWithBindings, KeysTypedIntoABoxAreTextAndNoActions)
{
    ASSERT_TRUE(game.Start());
    ASSERT_EQ(game.ScreenNumber(), SScreenId::CreatePlayer);
    game.Click(Screen::kNameBox);
    // Calls made while starting and clicking must not count among the typed keys' actions.
    game.library.calls.clear();
    TypeKeys("wd");
    EXPECT_TRUE(TextOf(Screen::kNameBox).ends_with("wd"));
    game.Press(SDL_SCANCODE_BACKSPACE);
    EXPECT_TRUE(TextOf(Screen::kNameBox).ends_with("w"));
    EXPECT_EQ(LibraryActions(), 0) << testing::PrintToString(game.library.calls);

    // Leaving the box must not send the keys typed in it to the library afterwards. The same "w"
    // then counts two calls for its one press.
    game.Click(Screen::kNextSkin);
    EXPECT_EQ(LibraryActions(), 0) << "what was typed is forgotten";
    TypeKeys("w");
    EXPECT_EQ(LibraryActions(), 2) << "off the box, W walks again";
}

} // namespace
