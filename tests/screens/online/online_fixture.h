// The program with a library that notes what it is told, and a hunter who carries a rifle.
#pragma once

#include "hunter/records/hunter_info.h"
#include "platform/network/interfaces.h"
#include "tests/support/running_game.h"
#include "ui/controls/button.h"

#include <gmock/gmock.h>

// Gives a test a running game with the hunter Ann, and short ways to read controls by id and to
// check the library's properties. SetUp starts the game after construction, so a derived
// constructor can still prepare the library.
class OnlineTest : public testing::Test {
protected:
    using Properties = std::initializer_list<std::pair<const char*, std::string>>;

    void SetUp() override
    {
        ASSERT_TRUE(game.Start());
        hunter = &game.MakeHunter("Ann");
        auto rifle = std::make_unique<SObjectDef>();
        rifle->Set("IsWeapon", 1);
        rifle->Set("Type", "SportingArm");
        hunter->AddItem(std::move(rifle));
    }

    std::string Text(int id) const { return game.Control(id)->GetText(); }
    bool IsChecked(int id) const { return game.Control<SButton>(id)->IsChecked(); }
    bool IsEnabled(int id) const { return game.Control(id)->IsEnabled(); }

    // Replaces the edit's text, key by key.
    void Retype(int id, std::string_view text)
    {
        game.Click(id);
        game.Press(SDL_SCANCODE_END);
        // The size is read once, before the first key. End has put the caret behind the text, so a
        // Backspace for each character empties it.
        for (size_t keys = Text(id).size(); keys > 0; --keys)
            game.Press(SDL_SCANCODE_BACKSPACE);
        game.Type(text);
    }

    void ExpectProperties(Properties expected) const
    {
        // Properties beyond the expected ones are no failure.
        for (const auto& [name, value] : expected)
            EXPECT_THAT(game.library.properties, testing::Contains(testing::Pair(name, value)));
    }

    platform::ScopedNetworkState network{true};
    RunningGame game{GameLibrary::Recording};
    SHunterInfo* hunter = nullptr;
};
