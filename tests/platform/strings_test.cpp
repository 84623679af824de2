// Fields of a separated text: empty fields count, at either end too.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/shown_text.h"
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

TEST(TextNumbers, ZeroPaddedAndGroupedThousands)
{
    const struct {
        int value, width;
        const char* text;
    } padded[] = {{7, 2, "07"}, {12, 2, "12"}, {123, 2, "123"}, {0, 2, "00"}, {-5, 2, "-5"}, {7, 4, "0007"}};
    for (const auto& c : padded)
        EXPECT_EQ(zeroPadded(c.value, c.width), c.text) << c.value << " " << c.width;
    // every width and sign reads as the C library's zero-padded print of it
    for (int value : {0, 1, 9, 10, 99, 100, 123456, 2147483647, -1, -42, -2147483647 - 1})
        for (int width : {-4, -1, 0, 1, 2, 6, 11, 12, 40, 41}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%0*d", width, value);
            EXPECT_EQ(zeroPadded(value, width), expected) << value << " " << width;
        }

    const struct {
        long long value;
        int minDigits;
        const char* text;
    } grouped[] = {{0, 1, "0"},
                   {999, 1, "999"},
                   {1000, 1, "1,000"},
                   {1234567, 1, "1,234,567"},
                   {-1234, 1, "-1,234"},
                   {5, 3, "005"},
                   {1234, 5, "01,234"},
                   {-7, 5, "-00,007"},
                   {123456, 5, "123,456"},
                   {-9223372036854775807LL - 1, 1, "-9,223,372,036,854,775,808"}};
    for (const auto& c : grouped)
        EXPECT_EQ(groupedThousands(c.value, c.minDigits), c.text) << c.value << " " << c.minDigits;
}

TEST(TextFields, WordsAreTheNonEmptyRunsBetweenSeparators)
{
    using V = std::vector<std::string>;
    const struct {
        const char* text;
        const char* separators;
        V words;
    } cases[] = {{"", " ", {}},
                 {"   ", " ", {}},
                 {"New  York Mets ", " ", {"New", "York", "Mets"}},
                 {"1, 2,,3\r\n\t4", " \t\r\n,", {"1", "2", "3", "4"}},
                 {"a|b", " ", {"a|b"}},
                 {"abc", "", {"abc"}}};
    for (const auto& c : cases)
        EXPECT_EQ(splitWords(c.text, c.separators), c.words) << c.text;
}

TEST(TextCase, OnlyAsciiLettersChange)
{
    const std::string text = "Ab z\xe9\xc9-9[`{@";
    EXPECT_EQ(upperAscii(text), "AB Z\xe9\xc9-9[`{@");
    EXPECT_EQ(lowerAscii(text), "ab z\xe9\xc9-9[`{@");
}

TEST(TextLines, ControlCharactersBecomeBlanksAndCharactersAreCountedNotBytes)
{
    EXPECT_EQ(controlsToBlanks("a\r\nb\tc\x7F" "d\x01"), "a  b c d ");
    EXPECT_EQ(controlsToBlanks(std::string("x\0y", 3)), "x y");
    EXPECT_EQ(controlsToBlanks("plain \xC3\xA9t\xC3\xA9"), "plain \xC3\xA9t\xC3\xA9"); // letters of UTF-8 stay
    // the line breaks of Unicode: NEL and the other controls of U+0080..U+009F, U+2028, U+2029
    EXPECT_EQ(controlsToBlanks("a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\xC2\x85" "d\xC2\x9F" "e"), "a b c d e");
    // their neighbours stay: U+00A0 (no-break space), U+2027, U+202A, and a sequence cut at the end
    EXPECT_EQ(controlsToBlanks("\xC2\xA0\xE2\x80\xA7\xE2\x80\xAA\xE2\x80"), "\xC2\xA0\xE2\x80\xA7\xE2\x80\xAA\xE2\x80");
    const struct {
        std::string text;
        size_t characters;
    } cases[] = {{"", 0}, {"abc", 3}, {"\xC3\xA9t\xC3\xA9", 3}, {"\xE2\x82\xAC" "1", 2}, {"\xF0\x9F\x98\x80", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(utf8Characters(c.text), c.characters) << c.text;
}

TEST(ShownName, ControlCharactersShowAsQuestionMarksAndLongNamesAreCut)
{
    const struct {
        std::string text;
        size_t limit;
        std::string shown;
    } cases[] = {
        {"Bay City.orf", 120, "Bay City.orf"},
        {"a\r\nb\tc\x7f", 120, "a??b?c?"},
        {std::string(5, 'x'), 5, "xxxxx"},
        {std::string(6, 'x'), 5, "xxxxx..."},
        {std::string(50 << 10, 'u'), 120, std::string(120, 'u') + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownName(c.text, c.limit), c.shown) << c.text.substr(0, 20);
}

} // namespace

