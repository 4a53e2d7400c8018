/*
 * Exercises the table of input commands: binding keys and buttons, resolving aliases, switching
 * layouts, loading and copying. Commands are addressed by index, and several tests rest on how
 * those indices shift or stay when entries are added, removed or replaced. Aliases point at other
 * commands by name, so cycles and long chains have to be caught as they are added. Names are
 * matched without regard to case.
 */
#include "core/archive/archive.h"
#include "core/bindings/default_bindings.h"
#include "core/bindings/input_settings.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kHold = SInputObjCommand::Type::Hold;
constexpr int kKeyW = 0x11, kKeyLeftShift = 0x2A, kKeyRightShift = 0x36;

// Adds an unbound command and gives it a line to run. If the line is refused the result is
// kNoCommand, but the command itself has already been added and is not taken back here.
int Alias(SInputObjSettings& settings, std::string_view name, std::string_view line)
{
    const int index = settings.AddCommand(name, {}, kHold);
    return settings.AddSubCommand(index, line) ? index : kNoCommand;
}

TEST(Bindings, TakingAnInputRemovesANamelessEntryAndMovesTheRest)
{
    SInputObjSettings settings;
    const int nameless = settings.AddCommand("", "", kHold, kKeyW);
    settings.SetAxisCommand(4, nameless);
    settings.SetAxisCommand(6, settings.AddCommand("tright", "Turn", kHold, kNoInput, 1));
    EXPECT_EQ(settings.FindCommand(""), kNoCommand);

    // Takes W from the nameless entry and button 1 from "tright". An entry with neither name nor
    // input is dropped, so "tright" moves from index 1 to 0 and "forward" lands at 1. "tright" has
    // a name and stays, though unbound. Axis 6 must follow the move, and axis 4 loses its command.
    const int forward = settings.AddCommand("forward", "", kHold, kKeyW, 1);
    ASSERT_EQ(settings.GetCommandCount(), 2);
    EXPECT_EQ(settings.FindCommandByBinding(kKeyW, kNoInput, kNoInput), forward);
    EXPECT_EQ(settings.GetCommand(forward)->name, "forward");
    EXPECT_FALSE(settings.GetCommand(0)->IsBound());
    EXPECT_EQ(settings.GetAxisCommand(4), kNoCommand);
    EXPECT_EQ(settings.GetAxisCommand(6), settings.FindCommand("TRIGHT"));
}

TEST(Bindings, CyclesAndChainsOfTenAreRefused)
{
    SInputObjSettings settings;
    EXPECT_NE(Alias(settings, "a", "b"), kNoCommand);
    EXPECT_EQ(Alias(settings, "b", "A"), kNoCommand);

    // Builds "11" -> "10" -> ... -> "0", with every link added 30 times. A check that followed
    // each copy separately would face 30 times more paths per link and not finish in useful time.
    for (int link = 0; link <= 10; ++link)
        for (int copy = 0; copy < 30; ++copy)
            ASSERT_NE(Alias(settings, std::to_string(link + 1), std::to_string(link)), kNoCommand) << link;
    EXPECT_EQ(Alias(settings, "12", "11"), kNoCommand);
}

TEST(Bindings, ResolvingKeepsSignsAndEnds)
{
    SInputObjSettings settings;
    Alias(settings, "fire", "+forward");
    Alias(settings, "go", "walk");
    Alias(settings, "walk", "forward");
    // "+a" is accepted as a line for "a" although it leads back to itself, so resolving needs its
    // own limit. The last check relies on that limit: signs pile up, but the call returns.
    ASSERT_NE(Alias(settings, "a", "+a"), kNoCommand);

    SString text;
    EXPECT_TRUE(settings.ResolveCommand("-fire", text));
    // The caller's sign is put in front of the alias text, which keeps its own, hence "-+". With
    // "+go" two aliases are passed and only the caller's sign is left.
    EXPECT_EQ(text, "-+forward");
    EXPECT_TRUE(settings.ResolveCommand("+go", text));
    EXPECT_EQ(text, "+forward");
    // False means that nothing was replaced, but the text is still filled in, so it can be used
    // either way.
    EXPECT_FALSE(settings.ResolveCommand("+forward", text));
    EXPECT_EQ(text, "+forward");
    EXPECT_TRUE(settings.ResolveCommand("a", text));
    EXPECT_TRUE(text.View().ends_with("++a"));
}

TEST(Bindings, InputNames)
{
    using Names = SInputObjSettings;
    EXPECT_EQ(Names::GetKeyDisplayName(kNoInput), "(None)");
    EXPECT_EQ(Names::GetKeyDisplayName(0), "Undefined");
    EXPECT_EQ(Names::GetKeyBindName(0), "Unrecognized");
    EXPECT_EQ(Names::GetKeyBindName(0xB3), "k.");
    // Two codes share the name "k.", and the way back gives 0x53. A name made from 0xB3 does not
    // return to 0xB3.
    EXPECT_EQ(Names::KeyCodeFromBindName("K."), 0x53);
}

TEST(Bindings, ChangingLayoutSwapsKeysAndKeepsButtons)
{
    SInputObjSettings settings;
    SInputs::SetDefaultBindings(&settings, SInputs::Layout::Letters);
    EXPECT_EQ(settings.FindCommandByBinding(kKeyLeftShift, kNoInput, kNoInput), settings.FindCommand("run"));
    // Bound to mouse button 0 and no key: 0 is a real button, and "none" is kNoInput.
    const int use = settings.AddCommand("use", "", kHold, kNoInput, 0);

    SInputs::SetDefaultBindings(&settings, SInputs::Layout::Arrows);
    EXPECT_EQ(settings.FindCommandByBinding(kKeyRightShift, kNoInput, kNoInput), settings.FindCommand("run"));
    EXPECT_EQ(settings.GetCommand(use)->mouseButton, 0);
    SString unbound;
    EXPECT_EQ(settings.ListUnboundCommands(unbound), 23);
    EXPECT_EQ(unbound, "");
}

TEST(Bindings, LoadingReplacesTheFirstEntriesWhole)
{
    SInputObjSettings stored;
    stored.AddSubCommand(stored.AddCommand("", "", kHold, kKeyW), "jump");
    std::vector<uint8_t> bytes;
    SArchive(bytes, SArchive::Mode::Store).Transfer(stored);
    // As version 1 stored it, without the dead zones.
    bytes[0] = 1;
    bytes.resize(bytes.size() - 8);

    SInputObjSettings live;
    SInputs::SetDefaultBindings(&live, SInputs::Layout::Arrows);
    live.inp_jdeadz_x = 7;
    SArchive(bytes, SArchive::Mode::Load).Transfer(live);
    // The one stored entry replaces entry 0 whole, its empty name and text included. Entry 1 is
    // beyond the stored count and stays, as does the dead zone that version 1 does not carry.
    EXPECT_EQ(live.GetCommand(0)->name, "");
    EXPECT_EQ(live.GetCommand(0)->displayText, "");
    EXPECT_EQ(live.GetAliasText(0), "jump");
    EXPECT_EQ(live.GetCommand(1)->name, "back");
    EXPECT_EQ(live.inp_jdeadz_x, 7);
}

TEST(Bindings, ACopyLeavesTwoSettingsAlone)
{
    SInputObjSettings source, copy;
    Alias(source, "a", "b");
    for (const char* name : {"inp_aiming", "inp_aiming_nload", "inp_msmoothing"})
        source.SetVariable(name, "5");
    // All three variables are 5 in the source. joystickLook, set through the name inp_aiming,
    // comes across; the other two do not take the 5.
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetAliasText(0), "b");
    EXPECT_EQ(copy.joystickLook, 5);
    EXPECT_EQ(copy.inp_aiming_nload, 1);
    EXPECT_EQ(copy.inp_msmoothing, 0);
}

} // namespace
