// The program with a hunter and the recording library, whose part the test plays.
#pragma once

#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "core/settings/config_data.h"
#include "screens/hunt/game_screen.h"
#include "tests/support/running_game.h"

#include <gmock/gmock.h>

class HuntTest : public testing::Test {
protected:
    static constexpr uint32_t kRed = 0xFF0000;
    static constexpr uint32_t kGreen = 0x00FF00;
    static constexpr uint32_t kBlue = 0x0000FF;

    void SetUp() override;
    // Forgets the library's calls up to then.
    void Enter();
    // Has the next hunt load the sample's first area, with a camera above it.
    void UseRealArea();
    void Show(SLayoutRequest request, int id, std::string_view script);

    SGameScreen& Screen() const { return *Hub().GetScreenManager().GetScreen<SGameScreen>(SScreenId::Hunt); }
    static SGameItems& Items() { return Hub().GetGameItems(); }
    // Those that get the mouse and the keys.
    std::vector<SWindow*> AttachedLayouts() const;
    uint32_t ColourAt(SPoint point) const;

    RunningGame game{GameLibrary::Recording};
    RecordingLibrary& library = game.library;
    const SGameCallbacks& callbacks = library.callbacks;
};
