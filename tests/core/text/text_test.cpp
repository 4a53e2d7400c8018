/*
 * Fixes the results of the text helpers: caseless matching and hashing, white space, splitting,
 * number parsing, formatting and token reading. Most cases are tables of input and expected
 * output. Parsing never fails outright: it stops at the first character that does not fit and
 * yields what it has, or 0.
 */
#include "core/text/text.h"
#include "core/text/tokens.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(Text, MatchesPartsWithoutRegardToCase)
{
    EXPECT_TRUE(StartsWithNoCase("Hunter.cfg", "HUNT"));
    EXPECT_TRUE(EndsWithNoCase("Hunter.cfg", ".CFG"));
    EXPECT_FALSE(StartsWithNoCase("Hu", "HUNT"));
    EXPECT_FALSE(EndsWithNoCase("fg", ".cfg"));
    EXPECT_EQ(FindNoCase("Hunter.cfg", "TER"), 3u);
    EXPECT_EQ(FindNoCase("Hunter.cfg", "deer"), std::string_view::npos);
}

TEST(Text, TheCaselessHashFoldsCaseAndCyclesItsShifts)
{
    // Each letter counts as its small form less 0x40, shifted left by its position, and the terms
    // are combined by exclusive or in one byte. For "abc" that is 0x21 ^ 0x44 ^ 0x8C = 0xE9. The
    // shift runs from 0 to 5 and then starts again. A control character wraps: 0x01 - 0x40 gives
    // 0xC1.
    const struct {
        const char* text;
        int hash;
    } cases[] = {
        {"", 0},
        {"abc", 0xE9},
        {"aBC", 0xE9},
        {"AB", 0x21 ^ 0x22 << 1},
        {"aaaaaaa", 0x21 ^ 0x21 << 1 ^ 0x21 << 2 ^ 0x21 << 3 ^ 0x21 << 4 ^ 0x21 << 5 ^ 0x21}, // the 7th is not shifted
        {"\xC9", 0xA9},
        {"\xE9", 0xA9},
        {"\x01", 0xC1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HashNoCase(c.text), static_cast<uint8_t>(c.hash)) << c.text;
}

// Trimming, and the layouts' words, stop at exactly these bytes, whatever the byte's sign.
TEST(Text, WhiteSpaceIsTheBlankAndTheFiveControlsFromTheTab)
{
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        EXPECT_EQ(IsWhiteSpace(c), kWhiteSpace.find(c) != std::string_view::npos) << byte;
        // White space on both sides shows that only the front is trimmed: a length of 2 means the
        // last character stayed.
        const std::string text{c, 'a', c};
        EXPECT_EQ(TrimLeft(text).size(), IsWhiteSpace(c) ? 2u : 3u) << byte;
    }
    EXPECT_EQ(TrimLeft(" \t\r\n\v\f"), "");
    EXPECT_EQ(Trim("\v a b \f"), "a b");
}

TEST(Text, SplittingKeepsEmptyPieces)
{
    // Four separators make five pieces, but an empty text makes none rather than one empty piece.
    EXPECT_EQ(SplitText(";a;;b;", ';'), (std::vector<std::string_view>{"", "a", "", "b", ""}));
    EXPECT_TRUE(SplitText("", ';').empty());
}

TEST(Numbers, IntegerFormsAndWhereTheyEnd)
{
    // The decimal column ignores prefixes, the number column follows them: "010" is 10 or 8. After
    // 0m each digit names a bit, so "0m03" is 1 + 8 = 9 and A is bit 10, giving 1024. Positions
    // wrap at 32: v is bit 31 and w is bit 0 again. Decimal values that are too large stop at the
    // limits, while 0xFF000000 keeps its bits and turns negative.
    const struct {
        const char* text;
        int32_t decimal;
        int32_t number;
        size_t end;
    } cases[] = {
        {" -12x", -12, -12, 4},
        {"+7", 7, 7, 2},
        {"x", 0, 0, 0},
        {"- 1", 0, 0, 0},
        {"010", 10, 8, 3},
        {"0x1F", 0, 31, 4},
        {"0xg", 0, 0, 1},
        {"0xFF000000", 0, INT32_C(-16777216), 10},
        {"0b1012", 0, 5, 5},
        {"0m03,", 0, 9, 4},
        {"0MA", 0, 1024, 3},
        {"0mvw", 0, INT_MIN + 1, 4},
        {"99999999999999999999", INT_MAX, INT_MAX, 20},
        {"-3000000000", INT_MIN, INT_MIN, 11},
    };
    for (const auto& c : cases) {
        // The odd start value exposes a call that leaves the end unset.
        size_t end = 99;
        EXPECT_EQ(ParseInt(c.text), c.decimal) << c.text;
        EXPECT_EQ(ParseNumber(c.text, &end), c.number) << c.text;
        EXPECT_EQ(end, c.end) << c.text;
    }
}

TEST(Numbers, FloatsAreDecimalOrZero)
{
    const std::pair<const char*, double> cases[] = {
        {" +1.5f", 1.5}, {"-.25", -0.25}, {"2e2", 200}, {"3,5", 3},          {"", 0},
        {"info", 0},     {"--1", 0},      {"0x10", 0},  {"1e999", INFINITY}, {"1e-999", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseDouble(text), number) << text;
    // The view ends before the 3, so the parser must respect its length and not run on to the
    // terminator.
    EXPECT_EQ(ParseDouble(std::string_view("123", 2)), 12);
}

TEST(Format, HasNoLengthLimit)
{
    EXPECT_EQ(FormatText("%900.1f", 2.0), std::string(897, ' ') + "2.0");
    EXPECT_EQ(FormatText("%256d", 1).size(), 256u);
}

TEST(Format, TakesWideIntegersButNeverWritesToAnArgument)
{
    const auto format = [](std::string text, auto... arguments) { return FormatText(text.c_str(), arguments...); };
    EXPECT_EQ(format("%I64d%%n%3I64x", 1LL << 40, 10LL), "1099511627776%n  a");

    int written = -1;
    // A format that would write through its argument gives an empty text as a whole: even the "ab"
    // before it is lost.
    for (const char* hostile : {"ab%n", "%%%hhn", "%1$5n", "%I64n"})
        EXPECT_EQ(format(hostile, &written), "") << hostile;
    EXPECT_EQ(written, -1);
}

TEST(Tokens, AreCutOffTheFrontOneByOne)
{
    // A closed quote is trimmed inside and needs no blank after it. An open quote yields the rest
    // untrimmed but is itself all that gets cut off, so the same words come again as plain tokens.
    std::string text = "set \t \" a b \"c \"\"  \"open end ";
    const std::pair<TokenKind, const char*> expected[] = {
        {TokenKind::Plain, "set"},        {TokenKind::Quoted, "a b"},
        {TokenKind::Plain, "c"},          {TokenKind::Quoted, ""},
        {TokenKind::Quoted, "open end "}, {TokenKind::Plain, "open"},
        {TokenKind::Plain, "end"},        {TokenKind::None, ""},
    };
    std::string token;
    for (const auto& [kind, value] : expected) {
        EXPECT_EQ(GetToken(text, token), kind) << value;
        EXPECT_EQ(token, value);
    }
}
