// The program under abuse. These are the short forms; with TOLVAREN_ENDURANCE set, they run at full length.
#include "core/settings/config_data.h"
#include "hunter/records/hunter_file.h"
#include "hunter/records/hunter_list.h"
#include "platform/files/file.h"
#include "tests/play/hunting_test.h"
#include "tests/support/test_hunter_host.h"

#include <csignal>
#include <cstdlib>
#include <random>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

using host_events::Button;

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// It is enough that the variable is set: its value is not looked at, and even an empty one chooses
// the long form.
int Length(int shortForm, int longForm)
{
    return std::getenv("TOLVAREN_ENDURANCE") ? longForm : shortForm;
}

size_t BytesInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Blocks in the heap and large blocks that are mapped on their own are counted apart, so the
    // two are added.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

TEST(Saving, AKillAtAnyMomentOrAFullDiskLeavesTheOldFilesOrTheNew)
{
    TestHunterHost host;
    const auto save = [&](int edition) {
        // Edition 0 has 100,000 letters and edition 1 has 200,000, so a file cut short or mixed
        // from both equals neither.
        host.hunter->m_Bio.m_strNotes = std::string(100'000 * (edition + 1), 'x');
        host.hunters.SetDirty();
        host.config.cfg_sysprofile = edition;
        WriteHunterFile(host.hunters, "key");
        host.config.Save("default.cfg");
    };
    std::map<std::string, std::vector<std::string>> editions;
    for (const int edition : {0, 1}) {
        save(edition);
        for (const char* name : {"hunter.cfg", "default.cfg"})
            editions[name].push_back(host.folder.Read(name));
    }
    const auto areWhole = [&] {
        return std::ranges::all_of(editions, [&](const auto& file) {
            // Exactly one edition must match. None means a torn file, and two would mean that the
            // editions do not differ. The files are judged apart, so one may be new while the
            // other is still old.
            return std::ranges::count(file.second, host.folder.Read(file.first)) == 1;
        });
    };

    std::mt19937 random(1);
    for (int round = Length(20, 200); round > 0; --round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int count = 0; count < 1000; ++count)
                save(count % 2);
            // Ends the child without destructors or exit handlers, which belong to the parent's
            // test run that it was copied from.
            _exit(0);
        }
        // Up to 30 ms, so that the kill falls at varying points of the writing.
        usleep(random() % 30'000);
        kill(saver, SIGKILL);
        // The child must be gone before its files are read.
        waitpid(saver, nullptr, 0);
        ASSERT_TRUE(areWhole()) << round;
    }

    const platform::ScopedFullDisk disk(1000);
    EXPECT_THROW(save(0), platform::FileError);
    EXPECT_TRUE(areWhole());
}

class Endurance : public HuntingTest {
protected:
    // From 0 to count - 1. The count must not be zero.
    int Below(size_t count) { return static_cast<int>(m_random() % count); }

    // Mostly on a control, since most of a screen is background.
    SPoint ChoosePoint()
    {
        const SWindow* top = game.Dialog();
        if (top && !top->GetChildren().empty())
            top = top->GetChildren().front();
        else if (!top && game.Screen())
            top = game.Screen()->GetContentWindow();
        std::vector<SPoint> controls;
        for (const SWindow* child : top ? top->GetChildren() : std::vector<SWindow*>()) {
            if (child->IsVisible() && SRect{0, 0, 640, 480}.Contains(child->GetRect().Center()))
                controls.push_back(child->GetRect().Center());
        }
        // One time in four the point is anywhere on the screen. The empty list is tested first, so
        // Below is not asked for a choice out of nothing.
        return controls.empty() || Below(4) == 0 ? SPoint{Below(640), Below(480)} : controls[Below(controls.size())];
    }

    // A text typed there would be looked up as a server's name, at once or as the favourite one.
    bool TakesAnAddress() const
    {
        const SScreenId screen = game.ScreenNumber();
        // Relies on the order of the screen numbers: a screen put between these two counts as
        // well.
        return screen == SScreenId::Network || (screen >= SScreenId::InternetGames && screen <= SScreenId::LanGames);
    }

    // No key opens the console.
    void DoSomething()
    {
        constexpr SDL_Scancode kKeys[] = {
            SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_TAB,  SDL_SCANCODE_BACKSPACE,
            SDL_SCANCODE_SPACE,  SDL_SCANCODE_LEFT,   SDL_SCANCODE_HOME, SDL_SCANCODE_W,
            SDL_SCANCODE_A,      SDL_SCANCODE_C,      SDL_SCANCODE_E,    SDL_SCANCODE_M,
            SDL_SCANCODE_Q,      SDL_SCANCODE_R,      SDL_SCANCODE_T,    SDL_SCANCODE_Z};
        // Of 20 choices, 0 is a right click, 1 to 10 are left clicks, 11 to 16 are keys, 17 turns
        // the wheel, 18 moves the mouse and 19 types a letter.
        const int choice = Below(20);
        if (choice < 11) {
            const Button button = choice == 0 ? Button::Right : Button::Left;
            host_events::MoveTo(ChoosePoint());
            host_events::ButtonDown(button);
            // A pass between press and release, so that the program meets them one after the
            // other.
            game.Step();
            host_events::ButtonUp(button);
        } else if (choice < 17) {
            const SDL_Scancode key = kKeys[Below(std::size(kKeys))];
            host_events::KeyDown(key);
            game.Step();
            host_events::KeyUp(key);
        } else if (choice == 17) {
            host_events::Wheel(Below(5) - 2);
        } else if (choice == 18) {
            host_events::MoveBy({Below(600) - 300, Below(100) - 50});
        } else if (!TakesAnAddress()) {
            host_events::Type(std::string(1, static_cast<char>('a' + Below(26))));
        }
        game.Step();
    }

    // Without the shuffle flag the product is 0 and the seed is 1, so the same choices come in
    // every run. With it, the seed is 1 more than the one that the test framework reports.
    std::mt19937 m_random{
        static_cast<uint32_t>(1 + testing::UnitTest::GetInstance()->random_seed() * GTEST_FLAG_GET(shuffle))};
};

// Each burst begins on another screen, and every so often in a hunt. --gtest_shuffle varies the run.
TEST_F(Endurance, RandomClicksAndKeys)
{
    constexpr int kBurst = 50;
    StartProgram();
    for (int burst = 0; burst < Length(500, 20'000) / kBurst; ++burst) {
        // A dialog or a hunt left over from the last burst would stand in the way of the next
        // screen, so the program is started afresh.
        if (!game.IsRunning() || game.Dialog() || game.ScreenNumber() == SScreenId::Hunt) {
            ASSERT_TRUE(game.Restart()) << burst;
        }
        Hub().SetGameType(SGameType::Daily);
        game.Open(SScreenId::MainMenu);
        // Bursts 7, 15, 23 and so on are hunts: one of the ten in the short form, and 50 of the
        // 400 in the long one.
        game.Open(burst % 8 == 7 ? SScreenId::Hunt : static_cast<SScreenId>(Below(kScreenCount)));
        for (int action = 0; action < kBurst && game.IsRunning(); ++action)
            DoSomething();
    }
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_FALSE(game.folder.Has("Home/hunter01.bad"));
}

TEST_F(Endurance, MemoryDoesNotGrowFromHuntToHunt)
{
    constexpr size_t kSlack = 1 << 20;
    const auto huntAgain = [&](int times) {
        for (; times > 0; --times) {
            SetOut(SGameType::Daily);
            EndHunt();
        }
        return BytesInUse();
    };
    StartProgram();
    // The first two hunts load what is kept from then on, so growth is measured from after them.
    const size_t warm = huntAgain(2);
    // The slack is the same for both lengths. Over 28 hunts, one mebibyte allows about 37 KB a
    // hunt, so the long form finds much smaller leaks.
    const size_t later = huntAgain(Length(2, 28));
    // The sizes are unsigned. The cast turns a heap that shrank into a negative number instead of
    // a huge one.
    RecordProperty("growth", std::to_string(static_cast<int64_t>(later - warm)));
    EXPECT_LT(later, warm + kSlack);
}

} // namespace
