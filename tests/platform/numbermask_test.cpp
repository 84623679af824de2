// The number masks of the lists and reports (NumberMask, and maskText through
// it): a table of masks and values with the texts they must give, written out
// from what each mask character means, and for a few everyday masks many drawn
// values against printf's rounding of the same value to the mask's decimals.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/textvalue.h"

namespace {

// The value through the mask in the three ways it can be written: maskText,
// a NumberMask's text and its write into a buffer of room() bytes; the text
// when all three agree, else a note of what differed.
std::string masked(double value, const std::string& mask)
{
    const NumberMask kept(mask);
    std::string written(kept.room(), '\0');
    const size_t length = kept.write(value, written.data());
    if (length > kept.room())
        return "<write ran past room(): " + std::to_string(length) + " > " + std::to_string(kept.room()) + ">";
    written.resize(length);
    const std::string text = kept.text(value);
    const std::string once = maskText(value, mask);
    if (text != written || once != written)
        return "<write \"" + written + "\", text \"" + text + "\", maskText \"" + once + "\">";
    return written;
}

struct MaskCase {
    const char* mask;
    double value;
    const char* text;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Each mask character's meaning, and the masks the windows name, with the
// texts they give.
const MaskCase kCases[] = {
    // "0": a digit position that always shows a digit; more whole digits than
    // places all show; rounding to the last shown place, an exact tie to the
    // even digit
    {"0", 7, "7"},
    {"0", 0, "0"},
    {"0", 1234567, "1234567"},
    {"0", 2.5, "2"},
    {"0", 3.5, "4"},
    {"0", 2.4999, "2"},
    {"0", -7.6, "-8"},
    {"0", 1e20, "100000000000000000000"},
    {"00000", 42, "00042"},
    {"000000", 1234, "001234"},
    {"00", 7, "07"},
    {"0.00", 0.45, "0.45"},
    {"0.00", 0.125, "0.12"},  // an exact tie: to the even digit
    {"0.00", 0.375, "0.38"},  // an exact tie: to the even digit
    {"0.00", 3.875, "3.88"},
    {"0.00", 1.005, "1.00"},  // the double below 1.005
    {"0.00", 2.675, "2.67"},  // the double below 2.675
    {"0.00", 0.0051, "0.01"},
    {"0.000", 0.985, "0.985"},
    {"0.000", 1.0 / 3, "0.333"},
    {"0.000", 2.0 / 3, "0.667"},
    {"0.000", -2.0 / 3, "-0.667"},
    {"00.0", 8.3, "08.3"},
    {"00.0", -8.3, "-08.3"},
    {"000.0", 34.5, "034.5"},
    {"000.0", 1234.56, "1234.6"},
    {"000.00", 120.5, "120.50"},
    {"000.00", 60, "060.00"},
    {"0000000000.000000", 12.5 + 1000000000, "1000000012.500000"},
    {"0.000000000000", 0.1, "0.100000000000"},
    // a value that rounds to zero has no sign
    {"0", -0.4, "0"},
    {"0.00", -0.004, "0.00"},
    {"0", -0.0, "0"},
    // no "0" before the point: a value below 1 shows no whole digit
    {".000", 0.281, ".281"},
    {".000", 1, "1.000"},
    {".000", 12.3456, "12.346"},
    {".000", -0.25, "-.250"},
    {".000", 0, ".000"},
    {".00", 0.0, ".00"},
    // "#": a digit that shows or nothing; "#" after the point drops trailing zeros
    {"#", 12, "12"},
    {"#", 0, ""},
    {"#.##", 1.5, "1.5"},
    {"#.##", 1, "1."},
    {"#.##", 0, "."},
    {"##0.0#", 3.14159, "3.14"},
    {"##0.0#", 3.1, "3.1"},
    {"##0.0#", 3, "3.0"},
    // "*c": two more places whose empty leading places show c; the minus sign
    // takes one of them
    {"* 0", 7, "  7"},
    {"* 0", 45, " 45"},
    {"* 0", 1234, "1234"},
    {"* 0", 0, "  0"},
    {"* 0", -5, " -5"},
    {"* 0", -0.4, "  0"},
    {"* 0", -123, "-123"},
    {"* ", 1, " 1"},
    {"* ", 10, "10"},
    {"* ", 0, " 0"},
    {"* ", 7.5, " 8"},
    {"* 00", 7, "  07"},
    {"*x0", 7, "xx7"},
    {"* #", 3, "  3"},
    {"* .00", 5.333, " 5.33"},
    {"* .00", 12.67, "12.67"},
    {"* .00", 0.45, "  .45"},
    {"* .00", -0.45, " -.45"},
    {"* .0", 0.8, "  .8"},
    {"* .0", 12.5, "12.5"},
    {"* .000", 0.275, "  .275"},
    {"* .000", 1, " 1.000"},
    {"* 0.0", 0.8, "  0.8"},
    {"* 0.00", 3.14159, "  3.14"},
    {"* #.00", 3.456, "  3.46"},
    {"* #.00", 0.5, "   .50"},
    // ",": thousands separators left of the point
    {"* ,0", 5512, "5,512"},
    {"* ,0", 512, "512"},
    {"* ,0", 7, "  7"},
    {"* ,0", 1234567, "1,234,567"},
    {"* ,0", -5512, "-5,512"},
    {"* ,0", 1e9, "1,000,000,000"},
    {"* ,000", 12, "  012"},
    {"* ,000", 1234, "1,234"},
    {"0,000", 12, "0,012"},
    {"0,000", 12345, "12,345"},
    {"00,000", 1234, "01,234"},
    {"* 00,000", 1234, " 01,234"},
    {"* 00,000", 34567, " 34,567"},
    {"000,000", 1234, "001,234"},
    {"000,000", 1234567, "1,234,567"},
    {"#,##0.00", 1234567.891, "1,234,567.89"},
    {"#,##0.00", 0, "0.00"},
    {"#,##0.00", -1234.5, "-1,234.50"},
    {"*-,##0", 12, "---12"},
    {"*-,##0", 1234, "1,234"},
    // "\c" and any other character stand for themselves; the sign stands just
    // before the digits
    {"\\+00", 5, "+05"},
    {"\\+00", 0, "+00"},
    {"\\ 00", -5, " -05"},
    {" 000", 105, " 105"},
    {" 0", 7, " 7"},
    {"\\#0\\.", 7, "#7."},
    {"(0.00)", 1.5, "(1.50)"},
    {"$#,##0.00 units", 1234.5, "$1,234.50 units"},
    {"$#,##0.00 units", -3, "$-3.00 units"},
    {"x\\;y0", 3, "x;y3"},
    // ";": sections for positive, negative (written as its size) and zero values
    {"0.00;(0.00)", 1.5, "1.50"},
    {"0.00;(0.00)", -1.5, "(1.50)"},
    {"0.00;(0.00)", 0, "0.00"},
    {"\\+00;\\-00;\\=00", 5, "+05"},
    {"\\+00;\\-00;\\=00", -5, "-05"},
    {"\\+00;\\-00;\\=00", 0, "=00"},
    {"0.00;(0.00);\\z\\e\\r\\o", 0, "zero"},
    {"0.00;(0.00);\\z\\e\\r\\o", 0.004, "zero"},   // rounds to zero at the first section's places
    {"0.00;(0.00);\\z\\e\\r\\o", -0.004, "zero"},
    {"0.00;(0.00);\\z\\e\\r\\o", -0.006, "(0.01)"},
    {"0.00;(0.00);\\z\\e\\r\\o", 0.006, "0.01"},
    {"0;", -5, "-5"},  // an empty negative section: the first, with the sign
    {"0;", 5, "5"},
    // what is no number, and infinities, are written as 0
    {"0", kNaN, "0"},
    {"0.00", kInf, "0.00"},
    {"* 0", -kInf, "  0"},
    {"0.00;(0.00);\\z\\e\\r\\o", kNaN, "zero"},
    // the largest and smallest doubles
    {"0", 1180591620717411303424.0, "1180591620717411303424"}, // 2^70
    {"0.00", DBL_MIN, "0.00"},
    {"0.00", -DBL_MIN, "0.00"},
};

TEST(NumberMask, WritesEachMaskCharacterAsItMeans)
{
    for (const MaskCase& c : kCases)
        EXPECT_EQ(masked(c.value, c.mask), c.text) << "mask \"" << c.mask << "\" value " << c.value;
    // the largest double shows all its 309 whole digits
    const std::string largest = masked(DBL_MAX, "0");
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_EQ(largest.substr(0, 17), "17976931348623157") << largest;
    EXPECT_EQ(masked(-DBL_MAX, "* ,0").substr(0, 8), "-179,769") << masked(-DBL_MAX, "* ,0");
}

// printf's "%.*f" of the value's size at the mask's decimals: the digits the
// mask must show, before its own rules place them.
std::string printed(double size, int decimals)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, size);
    return buf;
}

bool zeroDigits(const std::string& text) { return text.find_first_of("123456789") == std::string::npos; }

// A sign for a value that does not round to zero at those decimals.
std::string signOf(double v, int decimals) { return v < 0 && !zeroDigits(printed(-v, decimals)) ? "-" : ""; }

std::string leftPadded(std::string s, size_t width) { return s.size() < width ? std::string(width - s.size(), ' ') + s : s; }

struct PlainMask {
    const char* mask;
    std::string (*plain)(double);
};

// Everyday masks, each with its text made straight from printf's digits.
const PlainMask kPlainMasks[] = {
    {"0", [](double v) { return signOf(v, 0) + printed(std::fabs(v), 0); }},
    {"0.000", [](double v) { return signOf(v, 3) + printed(std::fabs(v), 3); }},
    {"0.00", [](double v) { return signOf(v, 2) + printed(std::fabs(v), 2); }},
    {"000.00",
     [](double v) {
         std::string digits = printed(std::fabs(v), 2);
         if (digits.size() < 6)
             digits.insert(0, 6 - digits.size(), '0');
         return signOf(v, 2) + digits;
     }},
    {".000",
     [](double v) {
         std::string digits = printed(std::fabs(v), 3);
         if (digits.rfind("0.", 0) == 0)
             digits.erase(0, 1);
         return signOf(v, 3) + digits;
     }},
    {"* 0", [](double v) { return leftPadded(signOf(v, 0) + printed(std::fabs(v), 0), 3); }},
    {"* .00",
     [](double v) {
         std::string digits = printed(std::fabs(v), 2);
         if (digits.rfind("0.", 0) == 0)
             digits.erase(0, 1);
         return leftPadded(signOf(v, 2) + digits, 5);
     }},
    {"* 0.0", [](double v) { return leftPadded(signOf(v, 1) + printed(std::fabs(v), 1), 5); }},
    {"0.000000", [](double v) { return signOf(v, 6) + printed(std::fabs(v), 6); }},
};

// Drawn values of every size from a millionth to 10^15, many of them halves
// (or the doubles next to halves) of the places these masks round at.
std::vector<double> drawnValues()
{
    std::mt19937_64 draw(20261215);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> power(-6, 15), places(0, 7), kind(0, 3);
    std::vector<double> out;
    for (int i = 0; i < 20000; ++i) {
        double v = unit(draw) * std::pow(10.0, power(draw));
        switch (kind(draw)) {
        case 0: // a half at some place
        {
            const double scale = std::pow(10.0, places(draw));
            v = (std::floor(v * scale) + 0.5) / scale;
            break;
        }
        case 1: // the double next to such a half
        {
            const double scale = std::pow(10.0, places(draw));
            v = std::nextafter((std::floor(v * scale) + 0.5) / scale, i % 2 ? 0.0 : DBL_MAX);
            break;
        }
        default:
            break;
        }
        out.push_back(i % 3 == 0 ? -v : v);
    }
    return out;
}

TEST(NumberMask, EverydayMasksRoundAsPrintfDoes)
{
    const std::vector<double> values = drawnValues();
    for (const PlainMask& m : kPlainMasks) {
        int differences = 0;
        for (double v : values) {
            const std::string want = m.plain(v);
            const std::string got = masked(v, m.mask);
            if (got != want && ++differences <= 5)
                ADD_FAILURE() << "mask \"" << m.mask << "\" value " << v << " (" << printed(v, 20) << "): \"" << got
                              << "\" for \"" << want << "\"";
        }
        EXPECT_EQ(differences, 0) << m.mask;
    }
}

// maskText keeps the masks it has taken apart; masks that fall on the same
// place of its table, or come back after many others, are still written as
// themselves: i zeros before the point, j after it, and the mask's number.
TEST(NumberMask, MaskTextKeepsManyMasksApart)
{
    // i + 0.25 at j decimals (0.25 at one place is a tie: to the even 2)
    static const char* const kDecimals[] = {"", "2", "25", "250", "2500"};
    std::vector<std::string> masks;
    for (int i = 0; i < 600; ++i)
        masks.push_back(std::string(static_cast<size_t>(i % 7), '0') + "." + std::string(static_cast<size_t>(i % 5), '0') +
                        "<" + std::to_string(i) + ">");
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < masks.size(); ++i) {
            std::string whole = i == 0 ? "" : std::to_string(i);
            if (whole.size() < i % 7)
                whole.insert(0, i % 7 - whole.size(), '0');
            const std::string want = whole + "." + kDecimals[i % 5] + "<" + std::to_string(i) + ">";
            ASSERT_EQ(maskText(static_cast<double>(i) + 0.25, masks[i]), want) << masks[i];
        }
}

// maskText finds a mask again by where its text lies as well as by the
// text: a place that holds another text by the next call (a buffer written
// over, of the same length or not) is written through the text it holds now.
TEST(NumberMask, MaskTextFollowsTheTextAtAPlaceWrittenOver)
{
    struct Step {
        const char* mask;
        double value;
        const char* text;
    };
    const Step steps[] = {
        {"0.000", 0.25, "0.250"}, {".000", 0.25, ".250"},   {"0.000", 0.25, "0.250"}, {"* 0", 7, "  7"},
        {"* .0", 7, " 7.0"},     {"00000", 7, "00007"},    {"0000.00", 7, "0007.00"}, {"000.0000", 7, "007.0000"},
        {"0000.000", 7, "0007.000"}, {"\\+00", 7, "+07"}, {"* ", 7, " 7"},          {"*x0", 7, "xx7"},
    };
    char place[32];
    for (int round = 0; round < 2; ++round)
        for (const Step& s : steps) {
            const std::string_view mask(s.mask);
            mask.copy(place, mask.size());
            EXPECT_EQ(maskText(s.value, std::string_view(place, mask.size())), s.text) << s.mask;
        }
}

} // namespace
