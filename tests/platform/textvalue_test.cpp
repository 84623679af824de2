#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime_error.h"
#include "platform/textvalue.h"

namespace {

struct IntCase {
    long long v;
    const char* print;
    const char* joined;
};

TEST(TextValue, PrintFormOfWholeNumbers)
{
    const IntCase cases[] = {
        {5, " 5 ", " 5\r\n"},
        {-3, "-3 ", "-3\r\n"},
        {0, " 0 ", " 0\r\n"},
        {12, " 12 ", " 12\r\n"},
        {2147483647LL, " 2147483647 ", " 2147483647\r\n"},
        {-2147483648LL, "-2147483648 ", "-2147483648\r\n"},
        {-32768, "-32768 ", "-32768\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printForm(c.v), c.print) << c.v;
        EXPECT_EQ(joinedForm(c.v), c.joined) << c.v;
    }
}

TEST(TextValue, SignPositionInMessages)
{
    EXPECT_EQ("Error " + numText(70), "Error  70");
    EXPECT_EQ("Error " + numText(9), "Error  9");
    EXPECT_EQ("Error " + numText(-1), "Error -1");
}

struct SingleCase {
    float v;
    const char* print;
};

TEST(TextValue, PrintFormOfSingles)
{
    const SingleCase cases[] = {
        {0.25f, " .25 "},
        {-0.25f, "-.25 "},
        {0.0f, " 0 "},
        {12.0f, " 12 "},
        {1.5f, " 1.5 "},
        {-3.0f, "-3 "},
        {3.1415927f, " 3.141593 "},
        {1234567.0f, " 1234567 "},
        {9999999.0f, " 9999999 "},
        {12345678.0f, " 1.234568E+07 "},
        {1.5e10f, " 1.5E+10 "},
        {0.0000123f, " .0000123 "},
        {0.00001234f, " 1.234E-05 "},
        {0.1f, " .1 "},
        {100.5f, " 100.5 "},
        {0.3333333f, " .3333333 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printFormSingle(c.v), c.print) << c.v;
}

TEST(TextValue, SingleWrittenAndReadBackIsTheSameSingle)
{
    const float values[] = {0.25f, 1.0f / 3, 123.456f, -0.001f, 1.5e10f, 3.0e-9f, 7654321.0f, 2.0f / 7};
    for (float v : values) {
        TextWriter w;
        w.single(v);
        TextReader r(w.take());
        float back = r.readSingle();
        // seven significant digits: equal to within one part in ten million
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-6) << v;
    }
}

struct ValCase {
    const char* text;
    double v;
};

TEST(TextValue, ValueOfATextStopsAtTheFirstCharacterThatDoesNotFit)
{
    const ValCase cases[] = {
        {" 5 ", 5},     {"-3 ", -3},   {" .25 ", 0.25}, {"  12abc", 12}, {"abc", 0},      {"", 0},
        {"1.5E+10", 1.5e10}, {"1.5D3", 1500}, {"1E", 1},   {"+7", 7},       {"3.5.1", 3.5}, {"\t8", 8},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(valText(c.text), c.v) << c.text;
}

struct RoundCase {
    const char* text;
    int32_t v;
};

TEST(TextValue, TextToWholeNumberRoundsHalvesToEven)
{
    const RoundCase cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-3.5", -4}, {"0.5", 0}, {"1.5", 2},
        {"2.4", 2}, {"2.6", 3}, {"-0.4", 0},  {"7", 7},     {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToInt(c.text), c.v) << c.text;
}

TEST(TextValue, WholeNumberOutsideItsTypeRaisesOverflow)
{
    try {
        toInt16(40000);
        FAIL() << "no error raised";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number, 6);
    }
    EXPECT_THROW(toInt32(3e9), RunTimeError);
    EXPECT_EQ(toInt16(-32768), -32768);
}

TEST(TextValue, FieldReaderStopsAtCommaLineReaderDoesNot)
{
    TextReader r("Bay City, Admirals\r\nBay City, Admirals\r\n");
    EXPECT_EQ(r.readField(), "Bay City");
    EXPECT_EQ(r.readLine(), "Bay City, Admirals");
    EXPECT_TRUE(r.atEnd());
}

TEST(TextValue, StrayCommaNeverShiftsTheLinesThatFollow)
{
    TextReader r("Smith, John\r\n 42 \r\nOPEN\r\n");
    EXPECT_EQ(r.readField(), "Smith");
    EXPECT_EQ(r.readInt32(), 42);
    EXPECT_EQ(r.readField(), "OPEN");
}

struct FieldCase {
    const char* line;
    const char* field;
};

TEST(TextValue, FieldRules)
{
    const FieldCase cases[] = {
        {"   abc", "abc"},
        {"\"a,b\",c", "a,b"},
        {"  \"quoted text\" rest", "quoted text"},
        {"\"open quote, to the end", "open quote, to the end"},
        {"a\tb", "ab"},
        {"a\nb,c", "ab"},
        {"trailing  ", "trailing  "},
        {"", ""},
        {",x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldOfLine(c.line), c.field) << c.line;
}

TEST(TextValue, NumberEndsAtBlankCommaOrLineEnd)
{
    EXPECT_DOUBLE_EQ(numberOfLine("  12 34"), 12);
    EXPECT_DOUBLE_EQ(numberOfLine("7,8"), 7);
    EXPECT_DOUBLE_EQ(numberOfLine("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(numberOfLine(""), 0);
}

TEST(TextValue, SingleByteTextsStayBytes)
{
    std::string career = std::string("Ruth") + static_cast<char>(153);
    TextWriter w;
    w.line(career);
    w.line("Caf\xe9");
    TextReader r(w.take());
    EXPECT_EQ(r.readLine(), career);
    EXPECT_EQ(r.readField(), "Caf\xe9");
}

TEST(TextValue, LineEndingsAndLastLine)
{
    TextReader r("a\r\nb\rc\r\n\r\nlast");
    EXPECT_EQ(r.readLine(), "a");
    EXPECT_EQ(r.readLine(), "b");
    EXPECT_EQ(r.readLine(), "c");
    EXPECT_EQ(r.readLine(), "");
    EXPECT_EQ(r.readLine(), "last");
    EXPECT_EQ(r.lineNumber(), 5);
    EXPECT_TRUE(r.atEnd());
}

TEST(TextValue, ReadingPastTheEndRaises62)
{
    TextReader r(" 1 \r\n");
    EXPECT_EQ(r.readInt32(), 1);
    try {
        r.readInt32();
        FAIL() << "no error raised";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number, 62);
    }
    TextReader empty("");
    EXPECT_THROW(empty.readLine(), RunTimeError);
}

TEST(TextValue, WrittenFileReadsBackInOrder)
{
    TextWriter w;
    w.number(5);
    w.number(-3);
    w.single(0.25f);
    w.line("OPEN");
    w.joined(12);
    w.joined(-7);
    EXPECT_EQ(w.bytes(), " 5 \r\n-3 \r\n .25 \r\nOPEN\r\n 12\r\n-7\r\n");
    TextReader r(w.bytes());
    EXPECT_EQ(r.readInt32(), 5);
    EXPECT_EQ(r.readInt16(), -3);
    EXPECT_FLOAT_EQ(r.readSingle(), 0.25f);
    EXPECT_EQ(r.readLine(), "OPEN");
    EXPECT_EQ(r.readInt32(), 12);
    EXPECT_EQ(r.readInt32(), -7);
}

struct MarkerCase {
    const char* text;
    const char* marker;
    int count;
};

TEST(TextValue, MarkersCountedNonOverlappingFromTheLeft)
{
    const MarkerCase cases[] = {
        {"a|b|c", "|", 2}, {"aaaa", "aa", 2}, {"aaa", "aa", 1}, {"", "|", 0},
        {"x|PASS", "|PASS", 1}, {"abc", "", 0}, {"^^^", "^^", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countMarker(c.text, c.marker), c.count) << c.text << " / " << c.marker;
    EXPECT_TRUE(holdsMarkerOnce("msg|FAIL", "|FAIL"));
    EXPECT_FALSE(holdsMarkerOnce("a|FAIL|FAIL", "|FAIL"));
}

} // namespace
