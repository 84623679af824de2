// The line files' reader, writer and number parser: the reading rules of a
// number line in each element kind, the printed-number shape the team file
// insists on, fields, line endings, and what the writer puts on a line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "leaguedata/formats/lines.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

namespace {

TEST(Lines, SingleWrittenAndReadBackIsTheSameSingle)
{
    const float values[] = {0.25f, 1.0f / 3, 123.456f, -0.001f, 1.5e10f, 3.0e-9f, 7654321.0f, 2.0f / 7};
    for (float v : values) {
        LineWriter w;
        w.single(v);
        const std::string bytes = w.take();
        LineReader r(bytes);
        float back = r.readSingle();
        // seven significant digits: equal to within one part in ten million
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-6) << v;
    }
}

TEST(Lines, FieldReaderStopsAtCommaLineReaderDoesNot)
{
    LineReader r("Bay City, Admirals\r\nBay City, Admirals\r\n");
    EXPECT_EQ(r.readField(), "Bay City");
    EXPECT_EQ(r.readLine(), "Bay City, Admirals");
    EXPECT_TRUE(r.atEnd());
}

TEST(Lines, StrayCommaNeverShiftsTheLinesThatFollow)
{
    LineReader r("Smith, John\r\n 42 \r\nOPEN\r\n");
    EXPECT_EQ(r.readField(), "Smith");
    EXPECT_EQ(r.readInt32(), 42);
    EXPECT_EQ(r.readField(), "OPEN");
}

struct FieldCase {
    const char* line;
    const char* field;
};

TEST(Lines, FieldRules)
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
    for (const auto& c : cases) {
        EXPECT_EQ(formats::fieldOfLine(c.line), c.field) << c.line;
        std::string kept = "an older and longer value than the field";
        formats::fieldOfLineInto(c.line, kept);
        EXPECT_EQ(kept, c.field) << c.line;
        std::string made;
        EXPECT_EQ(formats::fieldOfLineView(c.line, made), c.field) << c.line;
    }
}

TEST(Lines, NumberEndsAtBlankCommaOrLineEnd)
{
    EXPECT_DOUBLE_EQ(formats::numberOfLine("  12 34"), 12);
    EXPECT_DOUBLE_EQ(formats::numberOfLine("7,8"), 7);
    EXPECT_DOUBLE_EQ(formats::numberOfLine("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(formats::numberOfLine(""), 0);
}

TEST(Lines, SingleByteTextsStayBytes)
{
    std::string career = std::string("Rusk") + static_cast<char>(153);
    LineWriter w;
    w.line(career);
    w.line("Caf\xe9");
    const std::string bytes = w.take();
        LineReader r(bytes);
    EXPECT_EQ(r.readLine(), career);
    EXPECT_EQ(r.readField(), "Caf\xe9");
}

TEST(Lines, LineEndingsAndLastLine)
{
    LineReader r("a\r\nb\rc\r\n\r\nlast");
    EXPECT_EQ(r.readLine(), "a");
    EXPECT_EQ(r.readLine(), "b");
    EXPECT_EQ(r.readLine(), "c");
    EXPECT_EQ(r.readLine(), "");
    EXPECT_EQ(r.readLine(), "last");
    EXPECT_EQ(r.lineNumber(), 5);
    EXPECT_TRUE(r.atEnd());
}

TEST(Lines, ReadingPastTheEndRaises62)
{
    LineReader r(" 1 \r\n");
    EXPECT_EQ(r.readInt32(), 1);
    try {
        r.readInt32();
        FAIL() << "no error raised";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number, 62);
    }
    LineReader empty("");
    EXPECT_THROW(empty.readLine(), RunTimeError);
}

TEST(Lines, WrittenFileReadsBackInOrder)
{
    LineWriter w;
    w.number(5);
    w.number(-3);
    w.single(0.25f);
    w.line("OPEN");
    w.joined(12);
    w.joined(-7);
    EXPECT_EQ(w.bytes(), " 5 \r\n-3 \r\n .25 \r\nOPEN\r\n 12\r\n-7\r\n");
    LineReader r(w.bytes());
    EXPECT_EQ(r.readInt32(), 5);
    EXPECT_EQ(r.readInt16(), -3);
    EXPECT_FLOAT_EQ(r.readSingle(), 0.25f);
    EXPECT_EQ(r.readLine(), "OPEN");
    EXPECT_EQ(r.readInt32(), 12);
    EXPECT_EQ(r.readInt32(), -7);
}

// Every whole number's line, in print form and joined, one by one and as a
// row: its sign (a blank for none), its digits, the trailing blank of the
// print form, CR LF. Across the ends of the writer's table of small lines
// and far beyond them.
TEST(Lines, WholeNumbersPrintTheirDigits)
{
    std::vector<long long> values;
    for (long long v = -1100; v <= 1100; ++v)
        values.push_back(v);
    for (long long v : {9999LL, 10000LL, 32767LL, -32768LL, 2147483647LL, -2147483648LL, 9223372036854775807LL})
        values.push_back(v);
    std::string printed, joined;
    LineWriter one, oneJoined;
    for (long long v : values) {
        const std::string digits = v < 0 ? "-" + std::to_string(v).substr(1) : " " + std::to_string(v);
        printed += digits + " \r\n";
        joined += digits + "\r\n";
        one.number(v);
        oneJoined.joined(v);
    }
    EXPECT_EQ(one.bytes(), printed);
    EXPECT_EQ(oneJoined.bytes(), joined);
    LineWriter row, rowJoined;
    row.wholes<true>(values.data(), values.size());
    rowJoined.wholes<false>(values.data(), values.size());
    EXPECT_EQ(row.bytes(), printed);
    EXPECT_EQ(rowJoined.bytes(), joined);
}

// One number line in the three element kinds: the value, or the run-time
// error (6 overflow) the kind raises. The reader gives the same on the line
// followed by another, and goes on with that next line.
struct NumberCase {
    const char* line;
    int32_t i32;
    int err32;
    int16_t i16;
    int err16;
    float single;
};

constexpr NumberCase kNumberCases[] = {
    {" 12 ", 12, 0, 12, 0, 12.0f},
    {"-3", -3, 0, -3, 0, -3.0f},
    {"+5", 5, 0, 5, 0, 5.0f},
    {"\t7,8", 7, 0, 7, 0, 7.0f},
    {"  12 34", 12, 0, 12, 0, 12.0f},
    {"12abc", 12, 0, 12, 0, 12.0f},
    {"abc", 0, 0, 0, 0, 0.0f},
    {"", 0, 0, 0, 0, 0.0f},
    {"  ", 0, 0, 0, 0, 0.0f},
    {"-", 0, 0, 0, 0, 0.0f},
    {"2.5", 2, 0, 2, 0, 2.5f},
    {"3.5", 4, 0, 4, 0, 3.5f},
    {"-2.5", -2, 0, -2, 0, -2.5f},
    {" .25 ", 0, 0, 0, 0, 0.25f},
    {"1.5E+3", 1500, 0, 1500, 0, 1500.0f},
    {"1D2", 100, 0, 100, 0, 100.0f},
    {"0012", 12, 0, 12, 0, 12.0f},
    {"999999999", 999999999, 0, 0, 6, 999999999.0f},
    {"1234567890", 1234567890, 0, 0, 6, 1234567890.0f},
    {"-40000", -40000, 0, 0, 6, -40000.0f},
    {"32767", 32767, 0, 32767, 0, 32767.0f},
    {"-32768", -32768, 0, -32768, 0, -32768.0f},
    {"3000000000", 0, 6, 0, 6, 3000000000.0f},
    {"12\n34", 12, 0, 12, 0, 12.0f},
};

template <class T>
int errorOf(const std::function<T()>& f, T& out)
{
    try {
        out = f();
        return 0;
    } catch (const RunTimeError& e) {
        return e.number;
    }
}

TEST(Lines, NumberLineRulesInEachKind)
{
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.line)));
        int32_t i32 = -1;
        EXPECT_EQ(errorOf<int32_t>([&] { return formats::numberLine<int32_t>(c.line); }, i32), c.err32);
        if (c.err32 == 0) {
            EXPECT_EQ(i32, c.i32);
        }
        int16_t i16 = -1;
        EXPECT_EQ(errorOf<int16_t>([&] { return formats::numberLine<int16_t>(c.line); }, i16), c.err16);
        if (c.err16 == 0) {
            EXPECT_EQ(i16, c.i16);
        }
        EXPECT_FLOAT_EQ(formats::numberLine<float>(c.line), c.single);
    }
}

TEST(Lines, ANumberBeyondASinglesRangeOverflowsInEveryKind)
{
    const std::string huge = " 7" + std::string(120, '5') + " ";
    for (const std::string& line : {huge, std::string(" 1E+39 "), std::string("-4.5E+38")}) {
        SCOPED_TRACE(line);
        float single = 0;
        EXPECT_EQ(errorOf<float>([&] { return formats::numberLine<float>(line); }, single), kErrOverflow);
        int32_t i32 = 0;
        EXPECT_EQ(errorOf<int32_t>([&] { return formats::numberLine<int32_t>(line); }, i32), kErrOverflow);
    }
    // the largest single still reads
    EXPECT_FLOAT_EQ(formats::numberLine<float>(" 3.4E+38 "), 3.4e38f);
}

TEST(Lines, ReaderTakesANumberLineAndGoesOnWithTheNext)
{
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.line)));
        const std::string bytes = std::string(c.line) + "\r\n 77 \r\n";
        {
            LineReader r(bytes);
            int32_t v = -1;
            EXPECT_EQ(errorOf<int32_t>([&] { return r.readInt32(); }, v), c.err32);
            if (c.err32 == 0) {
                EXPECT_EQ(v, c.i32);
            }
            EXPECT_EQ(r.lineNumber(), 1);
            EXPECT_EQ(r.readLine(), " 77 ");
        }
        {
            LineReader r(bytes);
            int16_t v = -1;
            EXPECT_EQ(errorOf<int16_t>([&] { return r.readInt16(); }, v), c.err16);
            if (c.err16 == 0) {
                EXPECT_EQ(v, c.i16);
            }
            EXPECT_EQ(r.readInt32(), 77);
        }
        {
            LineReader r(bytes);
            EXPECT_FLOAT_EQ(r.readSingle(), c.single);
            EXPECT_EQ(r.readInt16(), 77);
            EXPECT_TRUE(r.atEnd());
        }
    }
}

// Inside a long file (where the reader takes its usual lines eight bytes at
// a time) every number line reads as the general rules read it alone, a row
// of them as one by one, and the team file's one-pass line takes exactly the
// plain whole numbers; each reader goes on with the next line.
TEST(Lines, NumberLinesInALongFileReadAsTheRulesSay)
{
    std::vector<std::string> lines = {
        " 5 ", " 5", "-5 ", "-5", " 0 ", "-0", " 0", " 9", "-9", " 1234567 ", "-1234567", " 12345678 ", "-12345678",
        " 123456789 ", " 1234567890 ", " 32767 ", " 32768", "-32768 ", "-32769 ", " 05 ", "  5 ", " -5 ",
        " 5  ", " 5\t", "\t5 ", " 5,6", " 5x", " +5", " 5.", " .5 ", " 1E3 ", " 12 34", "", " ", "-", " - 5"};
    for (const NumberCase& c : kNumberCases)
        lines.emplace_back(c.line);
    const std::string after = " 1 \r\n-22\r\n 333 \r\n 4444 \r\n";
    for (const std::string& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line));
        const std::string bytes = line + "\r\n" + after;
        int32_t want32 = 0, got32 = -1;
        const int err32 = errorOf<int32_t>([&] { return formats::numberLine<int32_t>(line); }, want32);
        int16_t want16 = 0, got16 = -1;
        const int err16 = errorOf<int16_t>([&] { return formats::numberLine<int16_t>(line); }, want16);
        {
            LineReader r(bytes);
            EXPECT_EQ(errorOf<int32_t>([&] { return r.readInt32(); }, got32), err32);
            if (err32 == 0) {
                EXPECT_EQ(got32, want32);
            }
            EXPECT_EQ(r.lineNumber(), 1);
            EXPECT_EQ(r.readInt32(), 1);
        }
        {
            LineReader r(bytes);
            EXPECT_EQ(errorOf<int16_t>([&] { return r.readInt16(); }, got16), err16);
            if (err16 == 0) {
                EXPECT_EQ(got16, want16);
            }
            EXPECT_EQ(r.readInt16(), 1);
        }
        if (err32 == 0) {
            LineReader r(bytes);
            int32_t row[4] = {};
            r.readNumbers(row, 4);
            EXPECT_EQ(row[0], want32);
            EXPECT_EQ(row[1], 1);
            EXPECT_EQ(row[2], -22);
            EXPECT_EQ(row[3], 333);
            EXPECT_EQ(r.lineNumber(), 4);
        }
        {
            LineReader r(bytes);
            long long whole = -1, printed = -2;
            const bool plain = formats::printedWhole(line, printed);
            EXPECT_EQ(r.nextPrintedWhole(whole), plain);
            if (plain) {
                EXPECT_EQ(whole, printed);
            } else {
                EXPECT_EQ(r.nextLine(), line); // nothing was read
            }
            EXPECT_EQ(r.readLine(), " 1 ");
        }
    }
}

// A long row whose usual lines are broken by every other shape of number
// line, the row running to the end of the bytes (its last line without an
// ending): each element reads as the general rules read its line alone, and
// the reader counts every line.
TEST(Lines, RowWithOtherLinesAmongItsUsualOnesReadsAsTheRulesSay)
{
    const std::vector<std::string> others = {" 00001234 ", "-00000012", " 000000123 ", " 05 ", "  5 ", " -5 ",
                                             " 5  ", " 5\t", "\t5 ", " 5,6", " 5x", " +5", " 5.", " .5 ",
                                             " 1E3 ", " 12 34", "", " ", "-", " - 5", " 32767 ", "-32768 "};
    const std::vector<std::string> usual = {" 0", " 7 ", "-3", " 42", " 999 ", "-0012345", " 0023456 ", " 5"};
    std::vector<std::string> lines;
    for (size_t i = 0; i < 40 * others.size(); ++i) {
        lines.push_back(usual[i % usual.size()]);
        if (i % 3 == 1)
            lines.push_back(others[(i / 3) % others.size()]);
    }
    std::string bytes;
    for (size_t i = 0; i < lines.size(); ++i)
        bytes += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
    for (const size_t count : {lines.size(), size_t{1}, size_t{5}, lines.size() - 3}) {
        SCOPED_TRACE(count);
        std::vector<int32_t> row32(count, -99);
        std::vector<int16_t> row16(count, -99);
        LineReader r32(bytes), r16(bytes);
        r32.readNumbers(row32.data(), static_cast<long>(count));
        r16.readNumbers(row16.data(), static_cast<long>(count));
        EXPECT_EQ(r32.lineNumber(), static_cast<long long>(count));
        EXPECT_EQ(r16.lineNumber(), static_cast<long long>(count));
        for (size_t i = 0; i < count; ++i) {
            ASSERT_EQ(row32[i], formats::numberLine<int32_t>(lines[i])) << i << " " << lines[i];
            ASSERT_EQ(row16[i], formats::numberLine<int16_t>(lines[i])) << i << " " << lines[i];
        }
        if (count < lines.size()) {
            EXPECT_EQ(r32.readLine(), lines[count]);
        } else {
            EXPECT_TRUE(r32.atEnd());
            EXPECT_THROW(r16.readInt16(), RunTimeError);
        }
    }
}

// Lines of one digit in both forms and of two with the print form's blank,
// and lines that differ from them in a single byte or in their ending, in a
// row that runs close to the end of the bytes from every start: each element
// reads as the general rules read its line alone, in every kind, and every
// line is counted.
TEST(Lines, ShortDigitLinesAndTheirLookalikesReadAsTheRulesSay)
{
    const std::vector<std::string> lines = {
        " 0", " 9 ", " 5", " 3 ", "-4", "-7 ", " /", " :", " / ", " : ", "!0", "!0 ", "\x1f" "0", " 0\n", " 0 \n",
        " 0\t", " 0  ", "  0", "  0 ", " 0x", " 00", " 0 0", " 09 ", " 10", " 1", " 1 ", "", " ", " 0\x0b",
        " 00 ", " 99 ", " 47 ", "-47 ", " 9: ", " :9 ", " /0 ", " 0/ ", " 12  ", " 12\t", " 1 2 ", " 12x", "  12 "};
    std::string bytes;
    for (size_t i = 0; i < lines.size(); ++i)
        bytes += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
    // every start, so that the row's lines fall at every place before the
    // last 16 bytes
    for (size_t first = 0; first < lines.size(); ++first) {
        SCOPED_TRACE(first);
        size_t at = 0;
        for (size_t i = 0; i < first; ++i)
            at = bytes.find("\r\n", at) + 2;
        const std::string rest = bytes.substr(at);
        const size_t count = lines.size() - first;
        std::vector<int16_t> row16(count, -99);
        std::vector<int32_t> row32(count, -99);
        std::vector<float> rowSingle(count, -99.0f);
        LineReader r16(rest), r32(rest), rSingle(rest);
        r16.readNumbers(row16.data(), static_cast<long>(count));
        r32.readNumbers(row32.data(), static_cast<long>(count));
        rSingle.readNumbers(rowSingle.data(), static_cast<long>(count));
        EXPECT_EQ(r16.lineNumber(), static_cast<long long>(count));
        EXPECT_TRUE(r32.atEnd());
        for (size_t i = 0; i < count; ++i) {
            const std::string& line = lines[first + i];
            ASSERT_EQ(row16[i], formats::numberLine<int16_t>(line)) << i << " [" << line << "]";
            ASSERT_EQ(row32[i], formats::numberLine<int32_t>(line)) << i << " [" << line << "]";
            ASSERT_EQ(rowSingle[i], formats::numberLine<float>(line)) << i << " [" << line << "]";
        }
    }
}

TEST(Lines, NumberOnTheLastLineWithoutEnding)
{
    LineReader r(" 5 \r\n-12");
    EXPECT_EQ(r.readInt32(), 5);
    EXPECT_EQ(r.readInt32(), -12);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.lineNumber(), 2);
    EXPECT_THROW(r.readInt32(), RunTimeError);
}

struct ShapeCase {
    const char* line;
    bool printed;
};

// The team file's one-pass number line: taken only when it is a plain whole
// number and another line follows it; any other line is left unread.
TEST(Lines, NextPrintedWholeTakesALineOnlyWhenAnotherFollows)
{
    LineReader r(" 5 \r\n-12 \r\n .5 \r\n7\r 8 \r\n 9 \r\n");
    long long v = 0;
    EXPECT_TRUE(r.nextPrintedWhole(v));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(r.nextPrintedWhole(v));
    EXPECT_EQ(v, -12);
    EXPECT_FALSE(r.nextPrintedWhole(v));
    EXPECT_EQ(r.lineNumber(), 2);
    EXPECT_EQ(r.nextLine(), " .5 ");
    EXPECT_TRUE(r.nextPrintedWhole(v)); // a CR alone ends the line
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(r.nextPrintedWhole(v));
    EXPECT_EQ(v, 8);
    EXPECT_FALSE(r.nextPrintedWhole(v)); // the last line: left to the caller
    EXPECT_EQ(r.lineNumber(), 5);
    EXPECT_EQ(r.nextLine(), " 9 ");
}

TEST(Lines, PrintedNumberShape)
{
    const ShapeCase cases[] = {
        {" 12 ", true},   {"-3 ", true},    {"+5", true},      {" .25 ", true},  {" 1.5E+10 ", true},
        {"1D3", true},    {" 1e-5 ", true}, {"7.", true},      {"12abc", false}, {"12 34", false},
        {"\t7", false},   {"7,8", false},   {"", false},       {"  ", false},    {"-", false},
        {"1E", false},    {"1.2.3", false}, {"E5", false},     {"1E+", false},   {"--1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formats::isPrintedNumber(c.line), c.printed) << testing::PrintToString(std::string(c.line));
}

// The one-pass reading of a plain whole number line gives what the shape
// check and the general rules give, and takes no other line.
TEST(Lines, PrintedWholeAgreesWithTheGeneralRules)
{
    const ShapeCase cases[] = {
        {" 5 ", true},     {"-3 ", true},    {"0", true},       {" 123456789 ", true}, {"  42   ", true},
        {"1234567890 ", false}, {" .25 ", false}, {"+5", false}, {"\t7", false},      {"7,8", false},
        {"12 34", false},  {"12abc", false}, {"", false},       {"-", false},          {" 1E3 ", false},
    };
    for (const auto& c : cases) {
        long long v = -1;
        const bool whole = formats::printedWhole(c.line, v);
        EXPECT_EQ(whole, c.printed) << testing::PrintToString(std::string(c.line));
        if (whole) {
            EXPECT_TRUE(formats::isPrintedNumber(c.line)) << c.line;
            EXPECT_EQ(v, formats::numberLine<int32_t>(c.line)) << c.line;
        }
    }
}

// The one-pass reading of a number with a point gives, bit for bit, the
// double of the general rules, and takes no other line.
TEST(Lines, PrintedDecimalAgreesWithTheGeneralRules)
{
    const ShapeCase cases[] = {
        {" .25 ", true},  {" 105.75 ", true}, {"-2.5 ", true},       {"-0.0", true},  {" 7. ", true},
        {" 0.1 ", true},  {" 3.14159 ", true}, {" 123456789.012345 ", true}, {" 1234567890.123456 ", false},
        {" 5 ", false},   {" 1.5E+10 ", false}, {"1.2.3", false},     {"+1.5", false}, {" . ", false},
        {"1.5,2", false}, {"\t1.5", false},   {"", false},
    };
    for (const auto& c : cases) {
        double v = -1;
        const bool decimal = formats::printedDecimal(c.line, v);
        EXPECT_EQ(decimal, c.printed) << testing::PrintToString(std::string(c.line));
        if (decimal) {
            const double general = formats::numberOfLine(c.line);
            EXPECT_EQ(std::memcmp(&v, &general, sizeof v), 0) << c.line;
            EXPECT_EQ(formats::numberLine<float>(c.line), static_cast<float>(v)) << c.line;
        }
    }
}

struct SingleCase {
    float v;
    const char* bytes;
};

TEST(Lines, WriterPutsSinglesInPrintForm)
{
    const SingleCase cases[] = {
        {5.0f, " 5 \r\n"},          {-5.0f, "-5 \r\n"},           {0.0f, " 0 \r\n"},
        {-0.0f, " 0 \r\n"},         {9999999.0f, " 9999999 \r\n"}, {1e7f, " 1E+07 \r\n"},
        {0.25f, " .25 \r\n"},       {-1.5f, "-1.5 \r\n"},         {1.5e10f, " 1.5E+10 \r\n"},
        {100.5f, " 100.5 \r\n"},
    };
    for (const auto& c : cases) {
        LineWriter w;
        w.single(c.v);
        EXPECT_EQ(w.bytes(), c.bytes) << c.v;
    }
}

// The writer's line of a single is its print form and CR LF, whatever the
// value: whole values either side of 0 and of seven digits, halves and
// quarters, values that round to a power of ten, the smallest and largest,
// values that are not finite, and a spread of bit patterns across the range.
TEST(Lines, WriterSinglesAreTheirPrintForm)
{
    std::vector<float> values;
    for (int k = -20000; k <= 20000; ++k)
        values.push_back(static_cast<float>(k) / 8.0f);
    for (float v : {-0.0f, 9999999.0f, -9999999.0f, 1e7f, -1e7f, 9999999.5f, 16777216.0f, 2147483520.0f,
                    2147483648.0f, -2147483648.0f, 4294967296.0f, 0.1f, 0.3f, 2.675f, 9.9999995f, 99999.995f,
                    1e-6f, 9.999999e-7f, 1.17549435e-38f, 1.4e-45f, 3.4028235e38f, -3.4028235e38f,
                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
        values.push_back(v);
    for (uint32_t bits = 0; bits < 0xFF000000u; bits += 0x000F4243u) {
        float v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    LineWriter all;
    std::string want;
    for (float v : values) {
        LineWriter one;
        one.single(v);
        const std::string line = printFormSingle(v) + "\r\n";
        ASSERT_EQ(one.bytes(), line) << v;
        all.single(v);
        want += line;
    }
    EXPECT_EQ(all.bytes(), want);
}

// Rows of the element kinds the clusters keep (16-bit and 32-bit whole
// numbers), across the ends of the writer's table of small lines and at the
// ends of each kind, in both forms.
TEST(Lines, WholeRowsOfEachKindPrintTheirDigits)
{
    const auto expected = [](long long v, bool blank) {
        std::string text = (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v);
        return text + (blank ? " " : "") + "\r\n";
    };
    std::vector<int16_t> shorts;
    std::vector<int32_t> longs;
    for (int v = -1100; v <= 1100; ++v) {
        shorts.push_back(static_cast<int16_t>(v));
        longs.push_back(v);
    }
    for (int v : {INT16_MIN, INT16_MIN + 1, INT16_MAX, -10000, 10000, -1000, 1000, -999, 999})
        shorts.push_back(static_cast<int16_t>(v));
    for (int32_t v : {INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX - 998, INT32_MIN + 998, -1000000, 1000000})
        longs.push_back(v);
    for (bool blank : {true, false}) {
        LineWriter row;
        std::string want;
        if (blank) {
            row.wholes<true>(shorts.data(), shorts.size());
            row.wholes<true>(longs.data(), longs.size());
        } else {
            row.wholes<false>(shorts.data(), shorts.size());
            row.wholes<false>(longs.data(), longs.size());
        }
        for (int16_t v : shorts)
            want += expected(v, blank);
        for (int32_t v : longs)
            want += expected(v, blank);
        EXPECT_EQ(row.bytes(), want);
    }
}

TEST(Lines, WriterGrowsOverManyLinesAndReadsBack)
{
    LineWriter w;
    for (long long i = -100000; i < 100000; ++i)
        w.number(i * 3);
    w.line("end");
    const std::string bytes = w.take();
    LineReader r(bytes);
    for (long long i = -100000; i < 100000; ++i)
        ASSERT_EQ(r.readInt32(), i * 3);
    EXPECT_EQ(r.readLine(), "end");
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.lineNumber(), 200001);
}

TEST(Lines, WholeNumbersOfEveryLengthInBothFormsAndInRows)
{
    // each number as its line reads: sign place, digits, the print form's
    // blank, CR LF; one digit and more, either side of 0
    const auto expected = [](long long v, bool blank) {
        std::string text = (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v);
        return text + (blank ? " " : "") + "\r\n";
    };
    std::vector<long long> values;
    for (long long v = -12; v <= 12; ++v)
        values.push_back(v);
    for (long long v : {99LL, 100LL, -99LL, -100LL, 32767LL, -32768LL, 1234567LL})
        values.push_back(v);
    LineWriter one, row;
    std::string want;
    for (long long v : values) {
        one.number(v);
        one.joined(v);
        want += expected(v, true) + expected(v, false);
    }
    EXPECT_EQ(one.bytes(), want);
    // the same numbers as rows of a table, each row with one look at its room
    row.wholes<true>(values.data(), values.size());
    row.wholes<false>(values.data(), values.size());
    std::string wantRows;
    for (bool blank : {true, false})
        for (long long v : values)
            wantRows += expected(v, blank);
    EXPECT_EQ(row.bytes(), wantRows);
}

TEST(Lines, MostNegativeWholeNumberKeepsItsDigits)
{
    LineWriter w;
    w.number(INT64_MIN);
    w.joined(-7);
    EXPECT_EQ(w.bytes(), "-9223372036854775808 \r\n-7\r\n");
}

} // namespace
