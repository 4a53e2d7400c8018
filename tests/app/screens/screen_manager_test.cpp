#include "app/callbacks/callbacks.h"
#include "app/graphics/graphics.h"
#include "app/screens/screen_roles_for_app.h"
#include "display/images/image_resource.h"
#include "platform/surface/surface.h"
#include "tests/support/running_game.h"
#include "ui/controls/button.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr uint32_t kBlue = 0xFF0000F8;
constexpr uint32_t kRed = 0xFFF80000;
constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr int kButtonId = 7;

std::vector<std::string> g_events;

// Its left half has the one colour and its right half the other.
std::unique_ptr<SDIB> MakeImage(SSize size, uint32_t left, uint32_t right)
{
    platform::Surface pixels(size, platform::PixelFormat::Rgb888);
    pixels.Fill(right);
    pixels.Fill({0, 0, size.width / 2, size.height}, left);
    auto image = std::make_unique<SDIB>();
    image->CreateFromPixels(pixels.Read());
    return image;
}

// A blue background with one button, whose right half is keyed out.
class NotingScreen : public SAppScreen {
public:
    bool LoadScreen() override
    {
        m_Content.CreateScreen(0, {0, 0, 640, 480}, 0);
        m_Content.SetBackground(SHeldResource(MakeImage({640, 480}, kBlue, kBlue)));
        m_Content.CreateChild<SButton>({100, 100, 140, 120}, kButtonId).AddResource(m_pButtonImage.get());
        return true;
    }
    SScreen* GetContentWindow() const override { return &m_Content; }
    void OnEnter() override { g_events.push_back("enter"); }
    void OnLeave() override { g_events.push_back("leave"); }
    int OnNotify(int id, int) override
    {
        if (id == kButtonId && g_events.back() != "click")
            g_events.push_back("click");
        return 0;
    }

private:
    std::unique_ptr<SDIB> m_pButtonImage = MakeImage({40, 20}, kRed, kMagenta);
    mutable SScreen m_Content;
};

class ForwardingScreen : public NotingScreen {
    void OnEnter() override
    {
        g_events.push_back("forward");
        Hub().GetScreenManager().SetScreen(SScreenId::Help);
    }
};

class OnlineScreen : public SAppScreen, public SJoinAddressRole, public SGameListRole, public SGunCalibrationRole {
    std::string GetJoinAddress() const override { return "10.0.0.5"; }
    bool FillGameList(SGameSpyServerList* servers) override { return servers != nullptr; }
    void OnShot() override { g_events.push_back("shot"); }
};

template <class Screen>
std::unique_ptr<SAppScreen> Make()
{
    return std::make_unique<Screen>();
}

constexpr SScreenFactory kFactories[] = {{SScreenId::Help, Make<NotingScreen>},
                                         {SScreenId::Credits, Make<ForwardingScreen>},
                                         {SScreenId::MultiMain, Make<OnlineScreen>},
                                         {SScreenId::InternetGames, Make<OnlineScreen>}};

class ScreenManager : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Start());
        Hub().LeaveScreens();
        Hub().GetScreenManager().DeleteAllScreens();
        Hub().GetScreenManager().SetFactories(kFactories);
        g_events.clear();
    }

    RunningGame game{GameLibrary::Minimal};
};

TEST_F(ScreenManager, AScreenIsMadeOnceAndLeftBeforeTheNextIsEntered)
{
    game.Open(SScreenId::Help);
    const SAppScreen* help = game.Screen();
    game.Open(SScreenId::Help);
    game.Open(SScreenId::Credits);
    EXPECT_EQ(game.Screen(), help);
    game.Click(kButtonId);
    game.Stop();
    EXPECT_THAT(g_events,
                ElementsAre("enter", "leave", "enter", "leave", "forward", "leave", "enter", "click", "leave"));
}

TEST_F(ScreenManager, AnUnknownNumberIsReportedAndChangesNothing)
{
    EXPECT_EQ(Hub().GetScreenManager().HandleMessage({platform::MessageId::KeyDown}), 0);
    game.Open(SScreenId::Help);
    EXPECT_EQ(Hub().GetScreenManager().GetScreen(SScreenId{kScreenCount}), nullptr);
    game.Open(SScreenId{kScreenCount});
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Help);
    EXPECT_THAT(game.systemBoxes.texts, ElementsAre("Unrecognized screen encountered!"));
}

TEST_F(ScreenManager, KeyedArtShowsTheBackgroundAlsoAfterADisplayRestart)
{
    game.Open(SScreenId::Help);
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(game.Picture().ColorAt({105, 110}), kRed);
        EXPECT_EQ(game.Picture().ColorAt({135, 110}), kBlue);
        EXPECT_EQ(game.Picture().ColorAt({600, 400}), kBlue);
        game.Do([] { Hub().GetGraphics().InitDisplay(); });
    }
}

TEST_F(ScreenManager, AWideScreenIsShiftedToEndAtTheUsualRightEdge)
{
    game.Open(SScreenId::Help);
    game.Screen()->SetRect({0, 0, 800, 600});
    Hub().GetScreenManager().DrawCurrentScreen();
    EXPECT_EQ(game.Screen()->GetRect(), SRect(-160, 0, 640, 600));
}

TEST_F(ScreenManager, CallbacksFindAScreenByItsRole)
{
    SGameSpyServerList servers;
    char address[9] = {};
    EXPECT_TRUE(CbUpdateGameList(&servers, 0, 0, 0));
    EXPECT_FALSE(CbGetJoinAddress(0, address, sizeof address));
    EXPECT_FALSE(CbGetJoinAddress(kJoinAddressSelector, address, sizeof address - 1));
    EXPECT_TRUE(CbGetJoinAddress(kJoinAddressSelector, address, sizeof address));
    EXPECT_STREQ(address, "10.0.0.5");

    GunCalibrationShot();
    game.Open(SScreenId::MultiMain);
    GunCalibrationShot();
    EXPECT_THAT(g_events, ElementsAre("shot"));
}

} // namespace
