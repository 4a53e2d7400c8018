// What the player sees of the hunt's layouts and of the figures on the menus, compared pixel by pixel.
#include "platform/surface/surface.h"
#include "tests/play/hunting_test.h"

#include <vector>

namespace {

class Pictures : public HuntingTest {
protected:
    std::vector<uint32_t> PixelsOf(const SRect& rect) const
    {
        std::vector<uint32_t> pixels;
        const platform::Surface& picture = game.Picture();
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                pixels.push_back(picture.ColorAt({x, y}) & platform::kColorBits);
        }
        return pixels;
    }
};

// Each hunt's layouts are made afresh, and may find the images of the last one's where they were left.
TEST_F(Pictures, TheStartButtonLooksTheSameOnEveryHunt)
{
    constexpr SRect kStartButton{440, 372, 580, 398};
    constexpr SPoint kAside{600, 20};
    StartProgram();
    std::vector<std::vector<uint32_t>> buttons;
    for (int hunt = 1; hunt <= 3; ++hunt) {
        host_events::MoveTo(kAside);
        ASSERT_NO_FATAL_FAILURE(OpenHunt(SGameType::Daily));
        buttons.push_back(PixelsOf(kStartButton));
        game.SavePng("start_button_" + std::to_string(hunt));
        game.Press(SDL_SCANCODE_RETURN);
        EndHunt();
        game.Open(SScreenId::MainMenu);
    }
    EXPECT_EQ(buttons[2], buttons[0]);
}

} // namespace
