/*
 * Checks how text splits into pairs, switches and loose words, and that an array of arguments
 * survives being joined and split again. The lookups run on a line that Parse has tokenized, and
 * some also remove what they find.
 */
#include "program/command_line.h"

#include <gtest/gtest.h>

namespace {

SCommandLine Parse(std::string_view text)
{
    SCommandLine line(text);
    line.Tokenize();
    return line;
}

TEST(CommandLine, PairsComeInThreeFormsAndQuotesKeepBlanks)
{
    // One blank separates a plus name from its value, so a second blank makes the value empty and
    // a tab gives no pair. Quotes stay in the value; an unclosed one holds nothing together.
    const struct {
        const char* text;
        const char* value; // of "name"; null for none
    } cases[] = {
        {"+name Bob", "Bob"},
        {"-NAME:10.0.0.5:2580 rest", "10.0.0.5:2580"},
        {"word\t /name:", ""},
        {"+name \"Big Bob\"+other x", "\"Big Bob\""},
        {"-name:\"Big Bob\" rest", "\"Big Bob\""},
        {"+name Big Bob", "Big"},
        {"+name \"Big Bob", "\"Big"},
        {"+name  Bob", ""},
        {"+name -1", "-1"},
        {"+name\tBob", nullptr},
        {"-name Bob", nullptr},
        {"name:Bob", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.text).GetValue("name"), c.value ? std::optional<std::string>(c.value) : std::nullopt)
            << c.text;
}

TEST(CommandLine, OnlyAMarkedWordWithoutAValueIsASwitch)
{
    for (const char* text : {"-dedicated +map a", "/Dedicated", "x +dedicated"})
        EXPECT_TRUE(Parse(text).HasSwitch("dedicated")) << text;
    for (const char* text : {"dedicated", "-dedicated:1", "+dedicated +map a"})
        EXPECT_FALSE(Parse(text).HasSwitch("dedicated")) << text;
}

TEST(CommandLine, RemovingAnEntryUncoversTheNext)
{
    SCommandLine line = Parse("one -a:1 two -a:2 -s");
    // With true the found entry is removed: a:1 goes, and the next lookup finds a:2.
    EXPECT_EQ(line.GetValue("a", true), "1");
    EXPECT_EQ(line.GetValue("a"), "2");
    EXPECT_EQ(line.GetFirstWord(true), "one");
    EXPECT_EQ(line.GetFirstWord(), "two");
    EXPECT_TRUE(line.HasSwitch("s", true));
    EXPECT_FALSE(line.HasSwitch("s"));
}

TEST(CommandLine, TheHostsArgumentsArriveWhole)
{
    // The UTF-8 bytes C3 B6 arrive as the single byte F6, and the empty password as an empty
    // value.
    const char* arguments[] = {
        "+name", "J\xC3\xB6rg the Bold", "-MOTD:my file.txt", "+password", "", "+map", "\"a b\"", "-dedicated"};
    SCommandLine line = Parse(JoinArguments(arguments));
    EXPECT_EQ(StripQuotes(*line.GetValue("name")), "J\xF6rg the Bold");
    EXPECT_EQ(StripQuotes(*line.GetValue("motd")), "my file.txt");
    EXPECT_EQ(StripQuotes(*line.GetValue("password")), "");
    EXPECT_EQ(StripQuotes(*line.GetValue("map")), "a b");
    EXPECT_TRUE(line.HasSwitch("dedicated"));
    // A loose word here would mean that an argument broke apart at a blank.
    EXPECT_EQ(line.GetFirstWord(), std::nullopt);
}

} // namespace
