// Fields of a separated text: empty fields count, at either end too.
#include <gtest/gtest.h>

#include "platform/strings.h"

namespace {

TEST(TextFields, SplitKeepsEveryFieldAndPickCountsFromOne)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(splitText("", '|'), V{""});
    EXPECT_EQ(splitText("a|b||c", '|'), (V{"a", "b", "", "c"}));
    EXPECT_EQ(splitText("|a|", '|'), (V{"", "a", ""}));
    EXPECT_EQ(splitText("a~b", '|'), V{"a~b"});

    const struct {
        const char* text;
        int n;
        const char* field;
    } cases[] = {{"a|b||c", 1, "a"}, {"a|b||c", 2, "b"}, {"a|b||c", 3, ""},  {"a|b||c", 4, "c"},
                 {"a|b||c", 5, ""},  {"a|b||c", 0, "a"}, {"", 1, ""},        {"x|", 2, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(fieldOfText(c.text, c.n, '|'), c.field) << c.text << " " << c.n;
}

} // namespace

namespace {

TEST(TextReplace, EveryOccurrenceOnceLeftToRight)
{
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* out;
    } cases[] = {
        {"a;;b;;", ";;", ";", "a;b;"},  {"aaa", "aa", "b", "ba"},         // no overlap, left first
        {"ab", "a", "aa", "aab"},       {"The The Cubs", "The ", "", "Cubs"}, // the result is not searched again
        {"abc", "", "x", "abc"},        {"", "a", "b", ""},               // an empty pattern leaves the text
        {"x|y", "|", "\r\n", "x\r\ny"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceAll(c.text, c.from, c.to), c.out) << c.text << " " << c.from;
}

TEST(TextFields, SeparatorTextsItemListsAndNumberedFields)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(splitText(std::string_view("a, b,, c"), ", "), (V{"a", "b,", "c"}));
    EXPECT_EQ(splitText(std::string_view("a||b"), "||"), (V{"a", "b"}));
    EXPECT_EQ(splitText(std::string_view("abc"), ""), V{"abc"});
    EXPECT_EQ(splitText(std::string_view(""), "|"), V{""});
    EXPECT_EQ(splitItems("", '|'), V{});
    EXPECT_EQ(splitItems("a||", '|'), (V{"a", "", ""}));

    const struct {
        const char* text;
        int n;
        const char* field;
    } cases[] = {{"a:b:c", 0, ""}, {"a:b:c", -1, ""}, {"a:b:c", 1, "a"}, {"a:b:c", 3, "c"}, {"a:b:c", 4, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(numberedField(c.text, c.n, ':'), c.field) << c.text << " " << c.n;
}

TEST(TextTrim, EachTrimTakesItsOwnCharactersOffItsOwnEnds)
{
    const std::string text = " \t a b \t\r\n";
    EXPECT_EQ(trimBlanks(text), "\t a b \t\r\n");
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(trimLeadingBlanks("  a b  "), "a b  ");
    EXPECT_EQ(trimTrailingBlanks("  a b  "), "  a b");
    EXPECT_EQ(trimBlanksAndTabs(text), "a b \t\r\n");
    EXPECT_EQ(trimWhitespace(text), "a b");
    EXPECT_EQ(trimLine(text), "a b");
    EXPECT_EQ(trimLine("\r\na\r\n"), "\r\na");
    EXPECT_EQ(trimCrLf("\r\n a \r\n"), " a ");
    EXPECT_EQ(trimChars(std::string_view("ab \0\0", 5), "", std::string_view(" \0", 2)), "ab");
    for (const char* empty : {"", " ", "   ", "\t", "\r\n"}) {
        EXPECT_EQ(trimWhitespace(empty), "") << "[" << empty << "]";
        EXPECT_EQ(trimLine(empty), "") << "[" << empty << "]";
    }
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimLeadingBlanks("   "), "");
    EXPECT_EQ(trimTrailingBlanks("   "), "");
    EXPECT_EQ(withoutBlanks(" a b  c "), "abc");
}

TEST(TextCase, OnlyAsciiLettersChange)
{
    const std::string text = "Ab z\xe9\xc9-9[`{@";
    EXPECT_EQ(upperAscii(text), "AB Z\xe9\xc9-9[`{@");
    EXPECT_EQ(lowerAscii(text), "ab z\xe9\xc9-9[`{@");
}

} // namespace
