/*
 * Feeds made-up key, focus and clock events to an input object and compares the command lines it
 * sends, poll by poll. A test adds commands, posts events, then calls Poll, which runs one update
 * and hands over the lines gathered since the last call. The split of events between polls is
 * therefore part of each check: two events before one poll are seen together. Time moves when a
 * test advances the clock, so waits end at an exact tick.
 */
#include "core/bindings/default_bindings.h"
#include "platform/system/clock.h"
#include "tests/input/input_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace host_events;
using testing::ElementsAre;
using testing::IsEmpty;

class BindingsTest : public InputTest {
protected:
    // Adds a Hold command and hangs its lines on it in the order given. Without a key the alias
    // can be reached just by name, from a line of another alias. A failed assertion in here leaves
    // this helper, not the test that called it.
    void AddAlias(const char* name, std::initializer_list<const char*> lines, int key = kNoInput)
    {
        const int index = input.AddCommand(name, "", Type::Hold, key);
        for (const char* line : lines)
            ASSERT_TRUE(input.AddSubCommand(index, line));
    }

    // The tick count wraps during the waits.
    platform::TestClock clock{0, 0xFFFFFFFF - 50};
};

TEST_F(BindingsTest, TheUpArrowWalksForwardUnderTheDefaultBindings)
{
    SInputs::SetDefaultBindings(&settings, SInputs::Layout::Arrows);
    KeyDown(SDL_SCANCODE_UP);
    EXPECT_THAT(Poll(), ElementsAre("+forward"));
    // A second down event without an up between them is no new press: it sends no line, and the
    // command stays down.
    KeyDown(SDL_SCANCODE_UP, true);
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_TRUE(input.IsCommandDown("forward"));
    KeyUp(SDL_SCANCODE_UP);
    EXPECT_THAT(Poll(), ElementsAre("-forward"));
    EXPECT_EQ(input.GetCommandActivity(), 0);
}

TEST_F(BindingsTest, APollWithoutAnEdgeAllocatesNothing)
{
    SInputs::SetDefaultBindings(&settings, SInputs::Layout::Arrows);
    input.Acquire(false);
    KeyDown(SDL_SCANCODE_UP);
    Poll();
    // The counter starts after the poll that sends the press, because recording that line grows
    // the vector and would be counted. The key is still held, so the update measured here has no
    // edge to report.
    const AllocationCounter allocations;
    input.Update();
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(BindingsTest, ATapBetweenTwoPollsIsPressedAndThenReleased)
{
    // The name already has its plus sign, and the press still sends "+run", not "++run"; the
    // release swaps the sign.
    input.AddCommand("+run", "", Type::Hold, kKeyA);
    input.AddCommand("map", "", Type::Plain, kKeyB);
    Tap(SDL_SCANCODE_A);
    Tap(SDL_SCANCODE_B);
    // Down and up both came before this poll. The release of the Hold command is kept for the next
    // poll, so that the press is seen for one poll; the Plain command sends its name once and has
    // no release.
    EXPECT_THAT(Poll(), ElementsAre("+run", "map"));
    EXPECT_THAT(Poll(), ElementsAre("-run"));
}

TEST_F(BindingsTest, NothingFiresWhileTheUserTypesAndAKeyLetGoElsewhereIsReleased)
{
    input.AddCommand("run", "", Type::Hold, kKeyA);
    // A tap made while the keyboard is disabled is lost, not kept for later: the poll after it is
    // enabled again is empty too.
    input.GetKeyboard().SetEnabled(false);
    Tap(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), IsEmpty());
    input.GetKeyboard().SetEnabled(true);
    EXPECT_THAT(Poll(), IsEmpty());

    KeyDown(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), ElementsAre("+run"));
    SetFocus(false);
    // This poll must run before the two checks below, since it is the update without focus that
    // records the failed operation and its error. The release is not sent here but in the first
    // poll after focus is back, though no key-up was posted.
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_EQ(input.GetDirectInput().GetOperationName(), "SDXKeyboard::Update");
    EXPECT_EQ(input.GetDirectInput().GetErrorName(), "DIERR_INPUTLOST");
    SetFocus(true);
    EXPECT_THAT(Poll(), ElementsAre("-run"));
}

// The Return that sends a typed line is still down when the keys come back, and must not fire.
TEST_F(BindingsTest, AKeyHeldForTheTextPressesNothingUntilItIsLetGo)
{
    input.AddCommand("fire", "", Type::Plain, kKeyA);
    input.AddCommand("chat", "", Type::Plain, kKeyB);
    input.GetKeyboard().SetEnabled(false);
    KeyDown(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), IsEmpty());
    input.GetKeyboard().SetEnabled(true);
    EXPECT_THAT(Poll(), IsEmpty());
    // Just the held key is kept quiet; another key works meanwhile.
    Tap(SDL_SCANCODE_B);
    EXPECT_THAT(Poll(), ElementsAre("chat"));
    KeyUp(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), IsEmpty());
    KeyDown(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), ElementsAre("fire"));
}

// A key that was down before the text began, such as a walk key held while the line opened, was not pressed
// for the text: it goes on as it was, with no edge, until it is let go.
TEST_F(BindingsTest, AKeyHeldFromBeforeTheTextGoesOnAsItWas)
{
    input.AddCommand("+forward", "", Type::Hold, kKeyA);
    KeyDown(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), ElementsAre("+forward"));
    input.GetKeyboard().SetEnabled(false);
    EXPECT_THAT(Poll(), IsEmpty());
    input.GetKeyboard().SetEnabled(true);
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_TRUE(input.IsCommandDown("+forward"));
    KeyUp(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), ElementsAre("-forward"));
}

TEST_F(BindingsTest, ALatchedEntryStaysDownUntilItsPressIsTaken)
{
    input.AddCommand("fire", "", Type::Latched, kKeyA);
    Tap(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), ElementsAre("fire"));
    Poll();
    // The first press has not been taken yet, so this second tap sends nothing. Asking
    // IsCommandDown takes the press: the first call answers true and the second false, which makes
    // the order of the two checks matter.
    Tap(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), IsEmpty());
    EXPECT_TRUE(input.IsCommandDown("fire"));
    EXPECT_FALSE(input.IsCommandDown("fire"));
    Poll();
    EXPECT_EQ(input.GetCommandActivity(), 0);
    Tap(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), ElementsAre("fire"));
}

TEST_F(BindingsTest, AnAliasSendsItsRestAfterItsWait)
{
    // A wait without a number, with 0 or with a word in place of the number lasts 100 ticks. Case
    // and extra spaces do not matter, and "waiter" is sent as an ordinary line although it starts
    // with "wait".
    const struct {
        const char* line;
        uint32_t delay;
    } cases[] = {{"wait 200", 200}, {"wait", 100}, {" WAIT  0", 100}, {"wait soon 7", 100}};
    for (const auto& c : cases) {
        // Removes the alias of the previous case, which had the same name and key.
        input.SetCommandCount(0);
        AddAlias("leap", {"+run", "waiter", c.line, "jump", "-run"}, kKeyA);
        Tap(SDL_SCANCODE_A);
        EXPECT_THAT(Poll(), ElementsAre("+run", "waiter")) << c.line;
        // One tick short of the delay nothing may be sent. The first wait starts 51 ticks before
        // the count returns to 0, so its 200 ticks end at 149, a smaller number than the one it
        // started from.
        clock.Advance(c.delay - 1);
        EXPECT_THAT(Poll(), IsEmpty()) << c.line;
        clock.Advance(1);
        EXPECT_THAT(Poll(), ElementsAre("jump", "-run")) << c.line;
    }
}

TEST_F(BindingsTest, AliasesQueueBehindEachOtherAndAPressEndsAWait)
{
    input.AddCommand("crouch", "", Type::Hold);
    AddAlias("go", {"walk"});
    AddAlias("inner", {"three", "four"});
    AddAlias("outer", {"inner", "+go", "crouch", "wait 5000", "two"}, kKeyA);
    AddAlias("other", {"five", "six"}, kKeyB);

    // The press runs "outer": "inner" goes to the back of the queue, "+go" passes its sign on to
    // "walk", and "crouch" is pressed now and released one poll later, even though the wait has
    // begun. The clock never moves, so it is the second tap that ends the wait. "two" then comes
    // before the lines of "inner", and those of "other" come last.
    Tap(SDL_SCANCODE_A);
    EXPECT_THAT(Poll(), ElementsAre("+walk", "+crouch"));
    EXPECT_THAT(Poll(), ElementsAre("-crouch"));
    Tap(SDL_SCANCODE_B);
    EXPECT_THAT(Poll(), ElementsAre("two", "three", "four", "five", "six"));
}

TEST_F(BindingsTest, AnAliasThatQueuesItselfNeitherHangsAPollNorGrowsWithoutEnd)
{
    AddAlias("loop", {"tick"}, kKeyA);
    // Each run queues the alias twice more, so without a limit the queue would double with each
    // pass.
    input.FindCommandByName("loop")->lines = {"tick", "loop", "loop"};
    Tap(SDL_SCANCODE_A);
    for (int i = 0; i < 20; ++i)
        EXPECT_THAT(Poll().size(), testing::AllOf(testing::Gt(0u), testing::Le(1024u)));

    // Without lines and as a Plain command, "loop" no longer queues anything, so the queue can
    // drain. The count of what is left shows that it had stayed within its limit.
    input.FindCommandByName("loop")->lines.clear();
    input.FindCommandByName("loop")->type = Type::Plain;
    size_t left = 0;
    while (const size_t count = Poll().size())
        left += count;
    EXPECT_LE(left, SCommandQueue::kMostLines);
}

TEST_F(BindingsTest, ACommandMayReplaceTheBindingsAndDevicesInMidPoll)
{
    input.AddCommand("rebind", "", Type::Plain, kKeyA);
    input.AddCommand("gone", "", Type::Hold, kKeyB);
    // The callback throws away the command being run and creates the devices anew before it reads
    // the line, so the text must outlive its entry. Key B is down in the same poll, but its
    // command has gone and sends nothing.
    input.SetCommandCallback([&](const char* line) {
        input.SetCommandCount(0);
        input.SetCommandCount(500);
        input.Create(settings);
        sent.emplace_back(line);
    });
    KeyDown(SDL_SCANCODE_A);
    KeyDown(SDL_SCANCODE_B);
    EXPECT_THAT(Poll(), ElementsAre("rebind"));
}

} // namespace
