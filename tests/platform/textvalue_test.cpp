#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

struct MaskCase {
    double value;
    const char* mask;
    const char* text;
};

// Every mask the lists and reports name, with the texts they must give.
TEST(TextValue, MaskWritesEveryListMask)
{
    const MaskCase cases[] = {
        {7, "* 0", "  7"},           {145, "* 0", "145"},         {2.5, "* 0", "  2"},
        {3.5, "* 0", "  4"},         {-5, "* 0", " -5"},          {7, "* 00", "  07"},
        {5512, "* ,0", "5,512"},     {7, "* ,0", "  7"},          {1234567, "* ,0", "1,234,567"},
        {512, "* ,000", "  512"},    {5, "* ,000", "  005"},      {5, "0,000", "0,005"},
        {0.275, ".000", ".275"},     {1, ".000", "1.000"},        {0.275, "* .000", "  .275"},
        {0.985, "0.000", "0.985"},   {0.3, "0.000", "0.300"},     {0.45, "* .00", "  .45"},
        {3.87, "* .00", " 3.87"},    {0.45, "0.00", "0.45"},      {0.45, "* 0.00", "  0.45"},
        {0.8, "* .0", "  .8"},       {6.27, "* .0", " 6.3"},      {12.34, "* .0", "12.3"},
        {123.4, "* .0", "123.4"},    {0.8, "* 0.0", "  0.8"},     {8.3, "00.0", "08.3"},
        {5.2, "00.0", "05.2"},       {34.5, "000.0", "034.5"},    {5, "\\+00", "+05"},
        {0, "\\+00", "+00"},         {12, "\\+00", "+12"},        {-5, "\\ 00", " -05"},
        {105, " 000", " 105"},       {5, " 000", " 005"},         {0, "* #", "   "},
        {7, "* #", "  7"},           {1, "* ", " 1"},             {10, "* ", "10"},
        {0, "* ", " 0"},             {300, "* ", "300"},          {2.5, "* ", " 2"},
        {0.25, "* #.00", "   .25"},  {-1.5, "* #.00", " -1.50"},  {6.75, "* #.00", "  6.75"},
        {5, "00", "05"},             {123, "00", "123"},          {42, "00000", "00042"},
        {123456, "000000", "123456"}, {1000000012.5, "0000000000.000000", "1000000012.500000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maskText(c.value, c.mask), c.text)
            << c.value << " with " << c.mask;
}

// Masks of many zero places: the text, a sign and all, is as long as the
// mask's places and is written whole (the AddressSanitizer build runs this:
// a text written past its buffer fails there).
TEST(TextValue, MaskOfManyZeroPlacesWritesItsWholeText)
{
    const std::string zeros90(90, '0'), zeros15(15, '0');
    const std::string wide = zeros90 + "." + zeros15;
    struct LongCase {
        double value;
        std::string mask;
        std::string text;
    };
    const LongCase cases[] = {
        {-1.5, wide, "-" + std::string(89, '0') + "1.5" + std::string(14, '0')},
        {1.5, wide, std::string(89, '0') + "1.5" + std::string(14, '0')},
        {0, wide, zeros90 + "." + zeros15},
        {-123456789.25, wide, "-" + std::string(81, '0') + "123456789.25" + std::string(13, '0')},
        {-7, std::string(95, '0'), "-" + std::string(94, '0') + "7"},
        {-7, std::string(96, '0'), "-" + std::string(95, '0') + "7"},
        {-7, std::string(120, '0'), "-" + std::string(119, '0') + "7"},
        {2.25, "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * 0." + zeros15,
         std::string(80, ' ') + "2.25" + std::string(13, '0')},
    };
    for (const auto& c : cases) {
        const NumberMask mask(c.mask);
        EXPECT_EQ(mask.text(c.value), c.text) << c.value << " with " << c.mask.size() << " characters";
        std::string out(mask.room(), '\0');
        out.resize(mask.write(c.value, out.data()));
        EXPECT_EQ(out, c.text) << c.value << " with " << c.mask.size() << " characters";
        EXPECT_EQ(maskText(c.value, c.mask), c.text) << c.value << " with " << c.mask.size() << " characters";
    }
}

TEST(TextValue, MaskRoundsTiesToEvenAndShowsZeroOverZeroAsZero)
{
    const MaskCase cases[] = {
        {0.125, "0.00", "0.12"},  {0.375, "0.00", "0.38"}, {-0.004, "0.00", "0.00"},
        {0.0, "* .000", "  .000"}, {2.5, "0", "2"},         {-2.5, "0", "-2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maskText(c.value, c.mask), c.text) << c.value << " with " << c.mask;
    EXPECT_EQ(maskText(std::nan(""), ".000"), ".000");
    EXPECT_EQ(maskText(std::nan(""), "* 0"), "  0");
}

TEST(TextValue, MaskSectionsForNegativeAndZero)
{
    const MaskCase cases[] = {
        {5, "\\+00;\\-00;\\=00", "+05"}, {-5, "\\+00;\\-00;\\=00", "-05"}, {0, "\\+00;\\-00;\\=00", "=00"},
        {-1.5, "0.00;(0.00)", "(1.50)"}, {0.001, "0.00;(0.00);\\z\\e\\r\\o", "zero"}, {-7, "0;", "-7"},
        {-0.001, "0.00;(0.00);-", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maskText(c.value, c.mask), c.text) << c.value << " with " << c.mask;
}
