/*
 * Checks how script text becomes a tree of items and how the blocks in that tree steer drawing.
 * The parser tests turn the tree back into text and draw nothing, while the others show a script
 * and read pixels, fonts or the lines that controls ran. The last test joins the items of many
 * kinds in one script and compares each cell with the same cell shown alone, then works the
 * controls with keys and mouse.
 */
#include "core/text/text.h"
#include "tests/ui/layout/layout_fixture.h"
#include "ui/layout/layout_group.h"

namespace {

// As "[id][r](argument|argument){items}".
std::string Describe(const SLayoutItem& item)
{
    // A written id that is no number still prints: buttonR:x comes out as 0r(c), which differs
    // from an item without an id.
    std::string text = item.GetId() == SLayoutItem::kNoId ? "" : std::to_string(item.GetId());
    text += (item.IsReevaluated() ? "r(" : "(") + JoinTexts(item.GetArguments(), "|") + ")";
    // Only blocks get braces, so an empty block reads {} and cannot be taken for a plain item.
    if (const auto* block = dynamic_cast<const SLayoutGroup*>(&item)) {
        text += '{';
        for (const auto& inner : block->GetItems())
            text += Describe(*inner);
        text += '}';
    }
    return text;
}

std::string Repeated(std::string_view text, int count)
{
    return JoinTexts(std::vector(count, text), "");
}

class LayoutScript : public LayoutTest {
protected:
    std::string Parsed(std::string_view script)
    {
        m_pLayout->SetScript(script);
        const std::string root = Describe(*m_pLayout->GetBlocks().at(0));
        // Cuts the root's own "(){" and "}", 3 characters in front and 1 behind: "(){(b)}" becomes
        // "(b)". This needs a root with no id and no arguments.
        return root.substr(3, root.size() - 4);
    }
};

TEST_F(LayoutScript, BuildsTheTree)
{
    // Keywords ignore case and unknown ones are dropped, yet an item inside their brackets is
    // still read, as rect(3) is. Two commas in a row count as one, but a blank after a comma
    // starts an argument, even an empty one. An end without its block is ignored, and blocks left
    // open close with the script. Quotes protect brackets, and an unclosed quote takes in all that
    // follows.
    const std::pair<const char*, const char*> cases[] = {
        {"img  (a, 1,\r\n\t2)IMG(b)", "(a|1|2)(b)"},
        {"button:12(b) buttonR:x(c) slider(d)", "12(b)0r(c)(d)"},
        {"renderframe(1) renderframer(2) foo(1, 2) foo(x rect(3))", "(1)(3)"},
        {"img(a,,b) img(a, )", "(a|b)(a|)"},
        {"if(x<=3) endif if(x < -3) endif if(a<b && c) endif", "(x|<=|3){}(x|<|-3){}(a|<|b|&&|c){}"},
        {"endif group(1) if(2) img(a) endfont img(b) endif img(c)", "(1){(2){(a)}(b)}(c)"},
        {"img(a) group(1) if(2) img(b)", "(a)(1){(2){(b)}}"},
        {R"x(string( "Made: (FOV 20)", 150, 315 ) img(a))x", R"x(("Made: (FOV 20)"|150|315)(a))x"},
        {R"x(string("(a) (b)",1))x", R"x(("(a) (b)"|1))x"},
        {R"x(string(10,"a, b" c,1))x", R"x((10|"a, b"|c|1))x"},
        // The blank makes the comma count, but costs no more than this text.
        {R"x(string(10, "a, b") img(c))x", R"x((10|"a|b")(c))x"},
        {R"x(string("open, 1) img(c))x", R"x(("open, 1) img(c)))x"},
    };
    for (const auto& [script, tree] : cases)
        EXPECT_EQ(Parsed(script), tree) << script;
    // An item keeps at most 50 arguments: 49 with a bar behind them and the last one. The other
    // ten are dropped.
    EXPECT_EQ(Parsed("img(" + Repeated("1,", 60) + ")"), "(" + Repeated("1|", 49) + "1)");
}

TEST_F(LayoutScript, SurvivesAbsurdScripts)
{
    // Deep nesting, very long arguments, numbers beyond int, empty sizes and resources that do not
    // exist. The main check is that Show comes back at all.
    const std::string scripts[] = {
        Repeated("group(32767,32767,0,0) ", 100'000),
        "rect(" + Repeated("xr ", 100'000) + ",0,1,1)",
        "group(-99999,-99999,99999999999,99999) grid(0,0,32767,32767,0,-1) imgtile(Art:quad,0,0,99999,99999) endgroup",
        "imgscale(Art:red,9,9,2147483647,0,1) imgdial(Art:red,0,0,2147483647,1e99) anim(x,0,0,1e99) netgraph(5,5,0,0)",
        "makebutton(b,Art:red,no) button:2147483647(b,1,1) button(b,2147483647,0) radiobutton(b,1,1) depth",
        "makefont(f,no) font(f) string(a) makesprite(s,0,0,0,0,0,no) dial(s,0,0) cache(c) cache(c) img(1) edit(1)",
    };
    // Together with the id 2147483647 in one of the scripts, a base above 0 gives a sum that no
    // longer fits an int.
    m_pLayout->SetIdBase(1000);
    for (const std::string& script : scripts) {
        Show(script);
        // Some scripts run to millions of characters, so a failure prints only the first 40.
        EXPECT_GT(m_pLayout->GetProfile().itemCount, 1) << script.substr(0, 40);
    }
}

TEST_F(LayoutScript, ConditionsAndDepthsChooseWhatIsDrawn)
{
    // Any number but 0 holds, negative ones too. Single signs work on bits: 1&2 is 0 and fails,
    // while 1&&2 holds. At level 2, depth(2) is drawn and depth(3) is not.
    const std::pair<const char*, bool> cases[] = {
        {"if(-1)", true},
        {"if(0)", false},
        {"if(-1<0)", true},
        {"if(1>1)", false},
        {"if(1>=1)", true},
        {"if(2<=1)", false},
        {"if(1!=1)", false},
        {"if(1&&2)", true},
        {"if(1&2)", false},
        {"if(0||0)", false},
        {"if(0|2)", true},
        {"if(2<1&&0)", true},
        {"depth(2)", true},
        {"depth(3)", false},
        {"if(\"0\"\"=\"0)", false},
        // Conditions measure the target, not the block.
        {"group(0,0,9,9) if(xr==640)", true},
    };
    m_pLayout->SetLevel(2);
    for (const auto& [block, drawn] : cases) {
        // The block is left open, so it also takes in the rect behind it.
        Show(std::string(block) + " rect(0,0,4,4,255,0,0)");
        EXPECT_EQ(ColourAt({1, 1}), drawn ? 'R' : '.') << block;
    }
}

TEST_F(LayoutScript, GroupsNestAndScrollTheirOwnItems)
{
    m_pLayout->SetRect({5, 5, 200, 200});
    Show("group(10,20,110,120,str 0,1) rect(0,0,xc,2,255,0,0) if(1) group(1,50,9,60) rect(0,0,xr,yb,0,255,0)");
    // Set after the script, so the group must read its scroll argument anew at each draw.
    SetString(0, "7");
    DrawFrame();
    // Left is 5 for the layout, 10 for the group and 7 for the scroll, 22 in all; top is 5 + 20 +
    // 1. The width 50 is xc, half of the group's 100.
    EXPECT_EQ(BoundsOf('R'), (SRect{22, 26, 72, 28}));
    // The outer scroll does not reach the inner group: 5 + 10 + 1 is 16 and 5 + 20 + 50 is 75. Its
    // xr and yb are its own 8 and 10.
    EXPECT_EQ(BoundsOf('G'), (SRect{16, 75, 24, 85}));
}

TEST_F(LayoutScript, OnlyKeywordsWithAnRFollowTheirVariables)
{
    SetString(0, "2");
    Show("rect(0,0,str 0,2,255,0,0) rectr(0,2,str 0,4,0,255,0)");
    SetString(0, "4");
    DrawFrame();
    // Row 1 is the plain rect, still 2 wide, and row 2 is rectr, grown to 4.
    EXPECT_EQ(Shown({0, 1, 5, 3}), "RR...|GGGG.");
}

TEST_F(LayoutScript, ACacheKeepsItsFirstPictureUntilTheSurfacesGo)
{
    SetString(0, "2");
    Show("rect(10,0,20,2,0,0,255) img(Art:quad,15,0) "
         "group(10,0,30,9) cache(c, 255, 0, 0) rectr(0,0,str 0,2,0,255,0) rect(0,0,1,2,255,0,0)");
    SetString(0, "3");
    DrawFrame();
    // Column 10 is red in the cache, and red is its key, so the blue below shows. Green stays 2
    // wide although str 0 is now 3. The red of quad at column 15 was drawn outside the cache and
    // is not affected.
    EXPECT_EQ(Shown({10, 0, 17, 1}), "BGBBBRG");

    m_pLayout->ReleaseSurface();
    DrawFrame();
    // Rebuilt from the current value, green now reaches column 12.
    EXPECT_EQ(Shown({10, 0, 17, 2}), "BGGBBRG|BGGBBBB");
}

TEST_F(LayoutScript, FontBlocksLastToTheirEnd)
{
    Show("font(Font:yellow, 2) string(ab, 0, 0) endfont string(ab, 0, 20) "
         "fontwin(Sans, 200, 255, 0, 0) string(HH, 0, 40) endfont");
    // Two glyphs of 6 and a spacing of 2 end at 14.
    EXPECT_EQ(BoundsOf('Y'), (SRect{1, 0, 14, 7}));
    EXPECT_EQ(BoundsOf('W'), Ink({0, 20}, 2));
    // The shape of a system font differs between machines, so only a least height is checked.
    EXPECT_GT(BoundsOf('R').Height(), 15);
    // The spacing belongs to the shared font, so the block must put it back, or later texts in
    // that font would be spread as well.
    EXPECT_EQ(m_pLayout->GetFont("Font:yellow")->GetSpacing(), 0);
    EXPECT_EQ(m_Target.GetSFont(), m_pFont);
}

// Each cell of the whole script holds a few items, which the other tests show to draw the right pixels
// when they stand alone. Together they must draw the same, and each control must run its line once.
TEST_F(LayoutScript, AScriptOfEveryItemDrawsEachAsAloneAndRunsEachLineOnce)
{
    std::string row = "BB";
    for (int glyph = 1; glyph < SFont::kGlyphCount; ++glyph)
        row += "BG";
    AddCatalogImage("Font", "sheet", row + '|' + row);
    for (const char* colour : {"R", "G", "B", "Y"})
        AddCatalogImage("Frames", std::string("frame") + colour, colour);
    const std::string makers =
        "makebutton(b, Art:red, Art:green) makeslider(s, Art:quad, Art:green) makefontbutton(fb, Font:yellow, 0) "
        "makebuttonwithfont(w, 1, 2, 0, Art:red, Font:yellow, 0, Art:green, Font:yellow, 0) "
        "makefont(f, Font:sheet, 0, 0, 255, 96, 3) "
        "makesprite(sp, 0, 0, 0, 0, 0, Frames:frameR, Frames:frameG, Frames:frameB, Frames:frameY) ";
    const std::string cells[] = {
        "string(ab, 5, 5) cstring(ab, 50, 20) rstring(ab, 95, 35) istring(ab, 50, 60)",
        "bstring(ab cd ef, 5, 5, 40, 70) bstringtick(abcdef, 50, 5, 95, 70, 5, 0)",
        "rect(5,5,30,30,255,0,0) framerect(40,5,70,30,0,255,0) grid(5,40,45,75,10,10,0,0,255) line(50,40,95,75)",
        "img(Art:quad, 5, 5) imgtile(Art:quad, 20, 5, 45, 20) imgdial(Art:red, 60, 30, 10, 90, 1) "
        "imgscale(Art:quad, 5, 40, 8) imgstretch(Art:quad, 20, 40, 50, 70)",
        "anim(sp, 10, 10, 10) dial(sp, 30, 10, 90) dial(sp, 50, 10, 180)",
        "button(b, 5, 5, b1, tip) checkbutton(b, 35, 5, b2) textbutton(w, ab, 5, 30, b3) "
        "textcheckbutton(b, cd, 35, 30, b4) textbutton(fb, ef, 65, 30, b5)",
        "radiobutton(b, 1, 5, 5, r1) textradiobutton(b, gh, 1, 35, 5, r2)",
        "slider(s, 0, 10, 100, 20, volume, 0, 100, 7, 80)",
        "edit(1, 0, 0, 100, 20, say, >, Font:yellow)",
        "editfield(0, 0, 100, 20, 1, Font:yellow) textfield(0, 30, 100, 50, 2) listbox(0, 55, 45, 75) "
        "listctrl(50, 55, 100, 75)",
        "if(1) string(if, 5, 5) endif if(0) string(no, 5, 20) endif depth(0) string(dp, 50, 5) enddepth",
        "cache(c, 255, 0, 255) rect(5, 5, 30, 30, 0, 0, 255) endcache font(f) string(ab, 5, 40) endfont",
        "font(Font:yellow, 2) stringr(ab, 5, 5) endfont fontwin(Sans, 100, 0, 255, 0) string(HH, 5, 30) endfont",
        "netgraph(5, 5, 45, 45) renderframe(0, 0, 50, 50) mapicongame(Art:quad, a, 0, 0, 50, 50) mapterrain(0, 0, 9, "
        "9)",
    };
    // Index into cells, so it must move when a cell is put in before the fields.
    constexpr int kFieldsCell = 9;
    // Six cells to a row: index 7 starts at (100, 80). The 14 cells end at y 240.
    const auto cellAt = [](int index) { return SRect::At({index % 6 * 100, index / 6 * 80}, {100, 80}); };
    const auto inCell = [&](int index) {
        const SRect cell = cellAt(index);
        // The group makes a cell's coordinates its own, and endgroup keeps the next cell from
        // nesting in it. A cell must therefore close its own blocks.
        return FormatText("group(%d, %d, %d, %d) %s endgroup ", cell.left, cell.top, cell.right, cell.bottom,
                          cells[index].c_str());
    };

    // A script that takes back controls checks its default radio button at the end of its first frame.
    const auto showSteadily = [&](const std::string& script) {
        Show(script);
        DrawFrame();
    };
    std::vector<std::string> alone;
    std::string whole = makers;
    for (int index = 0; index < std::ssize(cells); ++index) {
        // The makers come first here too, since the cells name their buttons, fonts and sprites.
        showSteadily(makers + inCell(index));
        alone.push_back(Shown(cellAt(index)));
        whole += inCell(index);
    }
    showSteadily(whole);
    // Taken below the last row, where no cell draws.
    const std::string blank = Shown({0, 300, 100, 380});
    for (int index = 0; index < std::ssize(cells); ++index) {
        // Compared inside EXPECT_TRUE because a failure would otherwise print two sketches of 100
        // x 80 pixels.
        EXPECT_TRUE(Shown(cellAt(index)) == alone[index]) << cells[index];
        // The fields and the lists have nothing to show yet.
        EXPECT_TRUE(alone[index] != blank || index == kFieldsCell) << cells[index];
    }

    // Goes to the edit line without a click on it first.
    Type("hello");
    Tap(SDL_SCANCODE_RETURN);
    // Two pixels in from each button's corner. The clicks follow the numbers of the lines, which
    // the expected order relies on.
    for (const SPoint button : {SPoint{5, 5}, {35, 5}, {5, 30}, {35, 30}, {65, 30}})
        Click(cellAt(5).TopLeft() + button + SPoint{2, 2});
    for (const SPoint button : {SPoint{5, 5}, {35, 5}})
        Click(cellAt(6).TopLeft() + button + SPoint{2, 2});
    // The slider spans 100 pixels for 0 to 100, so x is the value. The drag from 80 to 35 must run
    // its line once, with the final value.
    Press(cellAt(7).TopLeft() + SPoint{80, 15});
    Release(cellAt(7).TopLeft() + SPoint{35, 15});
    DrawFrame();
    // No lines were taken earlier, so this also shows that drawing the cells, alone or together,
    // ran none.
    EXPECT_EQ(TakeLines(), (Lines{"say hello", "b1", "b2", "b3", "b4", "b5", "r1", "r2", "volume 35"}));
}

} // namespace
