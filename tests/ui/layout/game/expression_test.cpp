/*
 * Evaluates layout expressions as integers, floats and texts against known values: the layout's
 * rectangle, the shared view, string and client variables, and one hunter's position and
 * orientation. The fixture sets these up and shows an empty script, after which a test passes an
 * expression to the layout and compares the result. Later tests cover how split texts are kept
 * between evaluations, what is left without a session, and that a repeated frame allocates no
 * memory.
 */
#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "tests/support/allocation_counter.h"
#include "tests/ui/layout/layout_fixture.h"
#include "ui/layout/layout_group.h"

#include <string>

namespace {

class Expressions : public LayoutTest {
protected:
    Expressions()
    {
        SetString(3, "7.5");
        m_Session.m_pVariables->SetAt(1, {}, "0x10");
        m_Session.m_pSoundNames->SetAt(2, {}, "a path");
        m_Session.m_pClientInfo->m_pVariables->SetValue(kClientHud, 4);
        // The odd width of 101 makes halves fractional, which shows where an integer result is cut
        // off.
        SAppLayout::Shared() = {.view = {10, 20, 111, 220}, .baseLatitude = 45.5f, .baseLongitude = 90.0f};

        // The world gets no renderer, so there is no ground to measure: crange is -1 as a number
        // and "Undefined" as a text.
        m_Session.m_pHuntWorld->Init(nullptr, nullptr, {}, 4);
        // The session and the fixture share this actor, so a change made through m_pHunter is seen
        // by the next evaluation.
        m_pHunter = m_Session.m_pClientInfo->m_pHunter = m_Session.m_pHuntWorld->CreateActor(false);
        m_pHunter->m_fEyeHeight = 0.0f;
        m_pHunter->m_vPosition = {10.5f, 2.0f, 1845.0f};
        m_pLayout->SetRect({5, 5, 106, 55});
        Turn(100.5f);
    }

    // Turns the hunter, marks it as moved and draws a frame with an empty script, so that the new
    // orientation is in force when an expression is read.
    void Turn(float yaw)
    {
        m_pHunter->m_vOrientation = {3.25f, yaw, 0.0f};
        m_pHunter->MarkMoved();
        Show("");
    }
    // Needs a layout that already has a block; the constructor's call of Turn has shown a script
    // before a test gets here.
    const SLayoutGroup* Block() const { return m_pLayout->GetBlocks().front().get(); }
    std::string Text(std::string_view expression) { return std::string(m_pLayout->EvalString(expression, m_Target)); }

    SActor* m_pHunter;
};

TEST_F(Expressions, Numbers)
{
    // Terms are added, and as integers they are cut off one by one: "1.5  2.75" is 1 + 2 = 3, not
    // 4. A minus negates the whole rest: "xr -10 5" is 101 - (10 + 5) = 86. The words xs, ys, vxs
    // and vys multiply a size by the number after them, as in 101 * 0.5 = 50. A value such as calt
    // or cthirdperson ends the expression, so the 5 behind it adds nothing. Unknown words and
    // unset strings count as 0.
    const struct {
        const char* expression;
        int integer;
        float real;
    } cases[] = {
        {" ", 0, 0},
        {"1.5  2.75", 3, 4.25f},
        {"nonsense 4", 4, 4},
        {"cping 4", 4, 4},
        {"XC", 50, 50},
        {"-xr", -101, -101},
        {"-xr 5", -106, -106},
        {"xr -10 5", 86, 86},
        {"yb - 25", 25, 25},
        {"yc 0.5", 25, 25},
        {"xs 0.5", 50, 50},
        {"ys 0.7", 35, 35},
        {"vl vt", 30, 30},
        {"vr -vb", -109, -109},
        {"vxc", 60, 60},
        {"vyc", 120, 120},
        {"vxs 0.5", 50, 50},
        {"vys -0.25", -50, -50},
        {"str 3 5", 12, 12.5f},
        {"-client 3 1", -5, -5},
        {"str 99 1", 1, 1},
        {"cy", 10, 10.5f},
        {"cx", 2, 2},
        {"cz 1", 1846, 1846},
        {"cyaw", 100, 100.5f},
        {"cpitch 1", 4, 4.25f},
        {"cheading 1", 100, 100},
        {"crange 5", -1, -1},
        {"calt 5", 0, 0},
        {"cthirdperson 5", 1, 1},
        {"CYaw\t1", 101, 101.5f},
        {"\txr\v-1", 100, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_pLayout->EvalInt(c.expression, m_Target, Block()), c.integer) << c.expression;
        EXPECT_EQ(m_pLayout->EvalFloat(c.expression, m_Target, Block()), c.real) << c.expression;
    }
    // The variable holds "0x10", so hexadecimal text is understood.
    EXPECT_EQ(m_pLayout->EvalInt("setting 1", m_Target, nullptr), 16);
    // Without a block, xr and yb come from the whole 640 x 480 screen.
    EXPECT_EQ(m_pLayout->EvalInt("xr yb", m_Target, nullptr), 640 + 480);
}

// Each text is split into its words once; what it gives stays what its words give each time they are read, and
// another text in the same memory is split anew.
TEST_F(Expressions, TheFirst256TermsCountAndALoneMinusNegatesTheRest)
{
    std::string ones;
    for (int term = 0; term < 300; ++term)
        ones += "1 ";
    std::string almost;
    for (int term = 0; term < 255; ++term)
        almost += "1 ";
    // In the second case "str" is term 256 and its index would be term 257, so it finds no string
    // and adds nothing. In "str -3 2" the minus belongs to the index, which names no string, and
    // just the 2 is left.
    const struct {
        std::string expression;
        int integer;
    } cases[] = {
        {ones, 256}, {almost + "str 3", 255}, {almost + "2", 257}, {"-", 0}, {"--5", 5}, {"- 4 1", -5}, {"str -3 2", 2},
    };
    // The second pass reads texts that have been split before and must give the same sums.
    for (int time = 0; time < 2; ++time) {
        for (const auto& c : cases)
            EXPECT_EQ(m_pLayout->EvalInt(c.expression, m_Target, Block()), c.integer) << c.expression.substr(0, 20);
    }
    // The words are kept but not their values, so the new string shows at once: 9 + 1 = 10.
    SetString(3, "9");
    EXPECT_EQ(m_pLayout->EvalInt("str 3 1", m_Target, Block()), 10);
    // Another text where the last one lay.
    std::string text = "5 1";
    EXPECT_EQ(m_pLayout->EvalInt(text, m_Target, Block()), 6);
    // Address and length stay the same here, so neither is enough to recognise a text.
    text[0] = '7';
    EXPECT_EQ(m_pLayout->EvalInt(text, m_Target, Block()), 8);
    EXPECT_EQ(m_pLayout->EvalFloat(text, m_Target, Block()), 8.0f);
    // Far more texts than are kept.
    for (int number = 0; number < 5000; ++number)
        ASSERT_EQ(m_pLayout->EvalInt(std::to_string(number) + " 1", m_Target, Block()), number + 1);
    // The first of the 5000 texts and the long one from before must still come out right, whether
    // they were kept or are split again.
    EXPECT_EQ(m_pLayout->EvalInt("0 1", m_Target, Block()), 1);
    EXPECT_EQ(m_pLayout->EvalInt(ones, m_Target, Block()), 256);
}

TEST_F(Expressions, Texts)
{
    m_Session.m_pClientInfo->AddSample(40);
    // A text that is no variable comes back as it stands, and quotes keep a variable's name from
    // being read. The literals for clat and clon are broken after \x7F because a hexadecimal
    // escape would otherwise swallow the digits that follow. A base of 45.5 degrees is 45 degrees
    // 30 minutes, and the hunter's z of 1845 adds 61.5 seconds, which makes 31'1.5''.
    const std::pair<const char*, std::string> cases[] = {
        {"\"crange\"", "crange"},
        {"\"open", "open"},
        {"xr and more", "xr and more"},
        {"PATH 2", "a path"},
        {"client 3", "4"},
        {"crange", "Undefined"},
        {"calt", "calt"},
        {"cslow", "1.000000"},
        {"cping", "40"},
        {"cpos", m_pHunter->m_vPosition.Format()},
        {"clat", "045\x7F"
                 "31'1.5''"},
        {"clon", "089\x7F"
                 "59'59.7''"},
    };
    for (const auto& [expression, text] : cases)
        EXPECT_EQ(Text(expression), text) << expression;

    // The yaws lie on both sides of a change: N turns to NNE between 11 and 12, and NNW to N
    // between 341 and 342.
    for (const auto& [yaw, point] : {std::pair(11, "N"), {12, "NNE"}, {176, "S"}, {341, "NNW"}, {342, "N"}}) {
        Turn(static_cast<float>(yaw));
        EXPECT_EQ(Text("cheading"), point) << yaw;
    }
}

TEST_F(Expressions, TheViewIsThirdPersonUnlessTheCameraIsInTheHuntersEye)
{
    m_Session.m_pHuntWorld->SetCamera(m_pHunter);
    EXPECT_EQ(Text("cthirdperson"), "0");
    // The camera still follows the hunter, but any offset from the eye counts as third person.
    m_Session.m_pHuntWorld->m_vCameraOffset = {0.0f, 0.0f, -3.0f};
    EXPECT_EQ(Text("cthirdperson"), "1");
}

TEST_F(Expressions, NothingNeedsASession)
{
    m_Host.items = nullptr;
    Show("renderframe(0,0,9,9) mapicongame(Art:quad, a, 0, 0, 9, 9)");
    for (const char* expression : {"str 3", "client 3", "cvel", "cping"})
        EXPECT_EQ(Text(expression), "") << expression;
    EXPECT_EQ(m_pLayout->EvalInt("client 3 cheading", m_Target, nullptr), 0);
}

TEST_F(Expressions, ASteadyFrameAllocatesNothing)
{
    // Show draws a first frame, which may allocate. The condition holds, 4 >= 7.5 - 9, so the
    // items inside it are part of the measured frame.
    Show("if(client 3 >= str 3 -9) stringr(clat, xs 0.1, yb -20, Font:yellow) cstring(cheading, xc, 0) "
         "imgdial(Art:quad, 9, 9, 5, -cyaw) endif");
    const AllocationCounter allocations;
    m_pLayout->Draw(&m_Target);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(m_pLayout->GetEvaluationCounters().floats.calls, 1);
    // The if and the endif count as items too, next to the three that draw.
    EXPECT_EQ(m_pLayout->GetProfile().itemCount, 5);
}

} // namespace
