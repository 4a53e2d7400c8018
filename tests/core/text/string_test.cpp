/*
 * Pins down how SString answers at its edges: empty texts, counts and positions out of range,
 * arguments that point into the string itself, and bytes above 127. Out-of-range input gives a
 * defined result and no error. The string table is shared by all strings, so an entry set by a
 * test is not local to one object.
 */
#include "core/text/string.h"
#include "core/text/string_table.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

TEST(String, EveryEmptyStringSharesOneText)
{
    SString assigned = "old";
    assigned = static_cast<const char*>(nullptr);
    SString formatted = "old";
    formatted.Format("%s", "");
    SString trimmed = "  ";
    trimmed.TrimLeft();
    // The addresses are compared, not the characters: each way of becoming empty must end at the
    // same shared text.
    for (const SString* empty : {&assigned, &formatted, &trimmed})
        EXPECT_EQ(static_cast<const void*>(empty->c_str()), SString().c_str());
    EXPECT_EQ(SString('x', 0), "");
    // The view holds five characters, but the text ends at the first zero, which leaves two.
    EXPECT_EQ(SString("ab\0cd"sv).GetLength(), 2);
}

TEST(String, SubstringsAnswerAnyCount)
{
    const SString text = "abcde";
    // A count of 0 means no limit for Left and Mid but nothing for Right. A negative count gives
    // the whole text, a negative start gives none.
    const std::pair<SString, const char*> cases[] = {
        {text.Left(2), "ab"},    {text.Left(0), "abcde"},   {text.Left(-1), "abcde"},   {text.Left(6), "abcde"},
        {text.Right(2), "de"},   {text.Right(0), ""},       {text.Right(-1), "abcde"},  {text.Right(6), "abcde"},
        {text.Mid(3), "de"},     {text.Mid(5), ""},         {text.Mid(-1), ""},         {text.Mid(1, 2), "bc"},
        {text.Mid(2, 0), "cde"}, {SString("abc", 2), "ab"}, {SString("abc", 9), "abc"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_STREQ(actual.c_str(), expected);
}

TEST(String, SearchesStayInsideTheText)
{
    const SString text = "a:b:c";
    EXPECT_EQ(text.Find(':', 2), 3);
    EXPECT_EQ(text.Find("b:"), 2);
    EXPECT_EQ(text.ReverseFind(':'), 3);
    EXPECT_EQ(text.FindOneOf("cb", 1), 2);
    // 5 is the length, so it is already outside, even for an empty search text.
    for (const int outside : {-1, 5}) {
        EXPECT_EQ(text.Find('c', outside), -1);
        EXPECT_EQ(text.Find("", outside), -1);
        EXPECT_EQ(text.FindOneOf("abc", outside), -1);
        EXPECT_EQ(text[outside], 0);
    }
}

TEST(String, OnlyATextCanBeInsertedAtTheEnd)
{
    SString text = "bc";
    // Insert returns the resulting length, so an unchanged 2 means that the character was refused.
    // A text is accepted at the end, but not beyond it.
    EXPECT_EQ(text.Insert(2, 'x'), 2);
    EXPECT_EQ(text.Insert(0, 'a'), 3);
    EXPECT_EQ(text.Insert(3, "de"), 5);
    EXPECT_EQ(text.Insert(6, "no"), 5);
    EXPECT_EQ(text.Insert(-1, "no"), 5);
    // Appending a zero adds nothing; otherwise the f would land behind the end of the text.
    text += '\0';
    EXPECT_STREQ((text + 'f').c_str(), "abcdef");
}

TEST(String, TheSourceMayLieInsideTheString)
{
    SString text = "prefix:name";
    // The source is the tail of the buffer that is being replaced. The steps give "name",
    // "namename", "namenaname" and then the bracketed form, and each must read its source before
    // overwriting it.
    text = text.c_str() + 7;
    text += text;
    text.Insert(4, text.View().substr(0, 2));
    text.Format("<%s>", text.c_str());
    EXPECT_STREQ(text.c_str(), "<namenaname>");
}

TEST(String, ChangesAndComparesByTheCodePage)
{
    SString text = " Caf\xE9 b \t\r\n";
    text.TrimRight();
    text.MakeUpper();
    text.MakeReverse();
    // The literal is split because a hex escape would swallow the F, A and C that follow it.
    EXPECT_STREQ(text.c_str(), "B \xC9"
                               "FAC ");
    EXPECT_EQ(text.CompareNoCase("b \xE9"
                                 "fac "),
              0);
    // 0xE9 sorts above z; compared as a signed byte it would be negative and sort below.
    EXPECT_EQ(SString("\xE9").Compare("z"), 1);
    EXPECT_EQ(SString("a").Compare("z"), -1);
    EXPECT_EQ(SString("\x80").AllocSysString(), u"\u20AC");
}

TEST(String, ReadsTheStringTable)
{
    SetStringTableEntry(7, "%d points");
    SString text;
    EXPECT_EQ(text.FormatResource(7, 12), 9);
    EXPECT_STREQ(text.c_str(), "12 points");
    // The size of 5 includes the terminator, so four characters are loaded.
    EXPECT_TRUE(text.LoadString(7, 5));
    EXPECT_STREQ(text.c_str(), "%d p");
    EXPECT_FALSE(text.LoadString(8, 100));
}
