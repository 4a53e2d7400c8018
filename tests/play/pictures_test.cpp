// What the player sees of the hunt's layouts and of the figures on the menus, compared pixel by pixel.
#include "actors/scene/view_model.h"
#include "models/instance/model_handle.h"
#include "platform/surface/surface.h"
#include "screens/hunter/create_player_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/trophies/trophy_room_screen.h"
#include "tests/play/hunting_test.h"
#include "ui/screen_bases/list_menu_windows.h"
#include "world/renderer/parser.h"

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

    // The files of the textures on every group of the main menu's figure, the parts it carries too.
    static std::vector<std::string> FigureTextures()
    {
        std::vector<std::string> names;
        const SActor* figure = MainMenu().GetFigure();
        if (!figure)
            return names;
        std::vector<const SActor*> parts{figure};
        if (const SActorList* children = figure->GetChildren())
            parts.insert(parts.end(), children->begin(), children->end());
        for (const SActor* part : parts) {
            const QFMHandle* model = part->GetModel();
            for (int group = 0; model && group < model->GetGroupCount(); ++group) {
                char name[256] = {};
                Hub().GetRenderer()->GetTextureName(model->GetSkinTexture(group, model->GetGroupSkin(group)), name,
                                                    sizeof name - 1);
                const std::string_view path = name;
                names.emplace_back(path.substr(path.rfind('\\') + 1));
            }
        }
        return names;
    }

    // How bright the main menu's figure is across its chest, from 0 to 255: what the light makes of its look.
    double ChestShade() const
    {
        constexpr SRect kChest{265, 120, 335, 230};
        double sum = 0;
        const std::vector<uint32_t> pixels = PixelsOf(kChest);
        for (const uint32_t pixel : pixels)
            sum += ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3.0;
        return sum / static_cast<double>(pixels.size());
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

// The map is held up before the eyes: nothing of the rifle shows through it.
TEST_F(Pictures, TheMapCoversTheRifle)
{
    constexpr SRect kMap{192, 112, 448, 368};
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    SActorWorld& held = *Hub().GetGameItems().m_pViewModelWorld;
    SActor* rifle = nullptr;
    for (int index = 0; index <= held.GetHighestIndex() && !rifle; ++index)
        rifle = dynamic_cast<SViewModel*>(held.GetActor(index));
    ASSERT_TRUE(rifle);
    const float scale = rifle->m_fScale;
    // The drawing passes show every held actor, so it shrinks to nothing instead.
    const auto mapWithRifleShown = [&](bool shown) {
        rifle->m_fScale = shown ? scale : 0.0f;
        game.Step();
        return PixelsOf(kMap);
    };
    ASSERT_NE(mapWithRifleShown(true), mapWithRifleShown(false)) << "the rifle lies elsewhere";

    game.Press(SDL_SCANCODE_M);
    game.SavePng("map_over_rifle");
    EXPECT_EQ(mapWithRifleShown(true), mapWithRifleShown(false));
}

// The compass's window, at each of sixteen headings, against the sky. A name that lies wholly inside it shows
// whole, nothing shows of one that does not, and the ends are the bar's own colour.
TEST_F(Pictures, TheCompassShowsEveryNameThatFitsWholeAndNothingOfOneThatDoesNot)
{
    constexpr SRect kWindow{220, 8, 420, 32};
    constexpr int kWidth = kWindow.Width(), kMiddle = kWidth / 2;
    constexpr int kPoints = 8, kHalfStepPixels = 45; // two pixels a degree
    // Only the names' letters are this bright in red and green: the ticks and the sky through the bar are
    // darker, and the needle has less green.
    constexpr uint32_t kLetters = 160, kBar = 120;
    // The box that the layout measures may take a pixel or two more than the letters.
    constexpr int kBoxMargin = 2;
    constexpr int kEnd = 4;
    constexpr double kDarkerBy = 12;
    constexpr float kLookingUp = 35;
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));

    const auto pixel = [&](int x, int y) { return game.Picture().ColorAt({kWindow.left + x, kWindow.top + y}); };
    const auto isLetter = [&](uint32_t color) {
        return (color >> 16 & 0xFF) >= kLetters && (color >> 8 & 0xFF) >= kLetters;
    };
    // At a heading in half steps between the points: the window's columns, '#' where they hold letters.
    const auto look = [&](int halfSteps) {
        Player().m_vOrientation = {kLookingUp, IntToFloat(halfSteps * 45) / 2, 0};
        Player().MarkMoved();
        game.Step(2);
        std::string columns(kWidth, '.');
        for (int x = 0; x < kWidth; ++x) {
            for (int y = 0; y < kWindow.Height(); ++y)
                columns[x] = isLetter(pixel(x, y)) ? '#' : columns[x];
        }
        return columns;
    };
    const auto brightness = [&](int from, int to) {
        double sum = 0;
        int count = 0;
        for (int x = from; x < to; ++x) {
            for (int y = 0; y < kWindow.Height(); ++y) {
                const uint32_t color = pixel(x, y);
                if ((color >> 16 & 0xFF) < kBar) {
                    sum += (color >> 16 & 0xFF) + (color >> 8 & 0xFF) + (color & 0xFF);
                    ++count;
                }
            }
        }
        return count ? sum / count : 0.0;
    };

    // Each name as it shows in the middle, from its first column of letters to its last.
    struct Name {
        int left, right; // from the middle
        std::string columns;
    };
    std::vector<Name> names;
    for (int point = 0; point < kPoints; ++point) {
        const std::string columns = look(2 * point);
        const size_t left = columns.find('#', kMiddle - kHalfStepPixels / 2);
        const size_t right = columns.find_last_of('#', kMiddle + kHalfStepPixels / 2);
        ASSERT_TRUE(left < size_t{kMiddle} && right > size_t{kMiddle}) << "point " << point << ": " << columns;
        names.push_back({int(left) - kMiddle, int(right) - kMiddle, columns.substr(left, right - left + 1)});
    }

    for (int halfSteps = 0; halfSteps < 2 * kPoints; ++halfSteps) {
        const std::string columns = look(halfSteps);
        game.SavePng("compass_" + std::to_string(halfSteps));
        // The points whose names may reach into the window.
        for (int away = -4; away <= 4; away += 2) {
            const int point = halfSteps + away;
            if (point % 2 != 0)
                continue;
            const Name& name = names[(point / 2 + kPoints) % kPoints];
            const int left = kMiddle + away * kHalfStepPixels + name.left;
            const int right = kMiddle + away * kHalfStepPixels + name.right;
            if (right < 0 || left >= kWidth)
                continue;
            const int first = std::max(left, 0), last = std::min(right, kWidth - 1);
            const std::string shown = columns.substr(first, last - first + 1);
            const bool inside = left >= kBoxMargin && right < kWidth - kBoxMargin;
            const bool cut = left < 0 || right >= kWidth;
            const bool nothing = shown.find('#') == std::string::npos;
            EXPECT_TRUE(inside ? shown == name.columns
                        : cut  ? nothing
                               : nothing || shown == name.columns)
                << "at half step " << halfSteps << ", the point " << away << " half steps away, where it should be "
                << name.columns << ", shows " << shown;
        }
        const double bar = brightness(kEnd, kWidth - kEnd);
        EXPECT_GE(brightness(0, kEnd), bar - kDarkerBy) << "the left end at half step " << halfSteps;
        EXPECT_GE(brightness(kWidth - kEnd, kWidth), bar - kDarkerBy) << "the right end at half step " << halfSteps;
    }
}

// Each of these shows a figure of its own, on the same renderer as the main menu's.
TEST_F(Pictures, TheMenusFigureWearsTheChosenLookAfterEveryScreenWithAFigure)
{
    StartProgram();
    game.Open(SScreenId::CreatePlayer);
    game.Click(kListMenuButton1);
    game.Click(SCreatePlayerScreen::kNextSkin);
    game.Click(SCreatePlayerScreen::kDoneButton);
    game.Open(SScreenId::MainMenu);
    const std::vector<std::string> chosen = FigureTextures();
    ASSERT_THAT(chosen, testing::Contains("WoodlandJacket.stx"));
    const double shade = ChestShade();
    game.SavePng("menu_before_trophy_room");

    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
    ShootDeer();
    game.Wait(1000);
    EndHunt();
    ASSERT_EQ(game.ScreenNumber(), SScreenId::TrophyRoom);
    game.Click(STrophyViewScreen::kPoseToggle);
    game.Click(STrophyViewScreen::kDone);
    EXPECT_EQ(FigureTextures(), chosen) << "after the trophy room";
    EXPECT_NEAR(ChestShade(), shade, 4.0) << "after the trophy room";
    game.SavePng("menu_after_trophy_room");

    for (const SScreenId screen : {SScreenId::CreatePlayer, SScreenId::TrophyRoom, SScreenId::Inventory,
                                   SScreenId::ObjectView, SScreenId::WorldRecords, SScreenId::Location}) {
        game.Open(screen);
        game.Open(SScreenId::MainMenu);
        EXPECT_EQ(FigureTextures(), chosen) << "after screen " << static_cast<int>(screen);
        EXPECT_NEAR(ChestShade(), shade, 4.0) << "after screen " << static_cast<int>(screen);
    }
}

} // namespace
