#include <gtest/gtest.h>

#include <string>

#include "engines/reports/report_text.h"

namespace {

struct MaskCase {
    long double value;
    const char* mask;
    const char* text;
};

TEST(ReportMask, WritesEveryMaskOfTheReportsAsThePrintKitReadsIt)
{
    const MaskCase cases[] = {
        {7, "* #", "  7"},
        {0, "* ##", "   0"},
        {27, "* ###", "   27"},
        {1234, "* ###", " 1234"},
        {12.5L, "* .0", "12.5"},
        {5.25L, "* .0", " 5.2"}, // an exact tie goes to the even digit
        {3.14159L, "* .00", " 3.14"},
        {0.265L, "* .000", " 0.265"},
        {1, "* .000", " 1.000"},
        {0.5L, "* #.0", "  0.5"},
        {3.14159L, "* #.00", "  3.14"},
        {45.6L, "* ##.00", "  45.60"},
        {5, " * ##", "    5"},
        {3.456L, " * .00", "  3.46"},
        {0.265L, " * .000", "  0.265"},
        {1234.3333L, " * ##.00", " 1234.33"},
        {2.5L, "* #", "  2"},
        {3.5L, "* #", "  4"},
        {12345, "* ##", "12345"}, // wider than its places: printed whole
        {-0.5L, "* .0", "-0.5"},
        {-3, "* #", " -3"},
        {-12, "* .000", "-12.000"},
        {7.5L, "* .0", " 7.5"},
        {10.5L, " * .00", " 10.50"},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(reportMask(c.value, c.mask), c.text) << static_cast<double>(c.value) << " under \"" << c.mask << "\"";
}

TEST(ReportMask, RoundsAtNineteenDigitsBeforeTheShownPlace)
{
    // 0.2645 is a tie at the third place once taken to 19 digits
    EXPECT_EQ(reportMask(reportRatio(529, 2000), "* .000"), " 0.264");
    EXPECT_EQ(reportMask(reportRatio(531, 2000), "* .000"), " 0.266"); // 0.2655: tie to the even 6
    EXPECT_EQ(reportMask(reportRatio(1, 3), "* .000"), " 0.333");
    EXPECT_EQ(reportMask(reportRatio(2, 3), "* .000"), " 0.667");
}

TEST(ReportMask, ARatioOverZeroIsZero)
{
    EXPECT_EQ(reportMask(reportRatio(0, 0), "* .000"), " 0.000");
    EXPECT_EQ(reportMask(reportRatio(5, 0), "* .000"), " 0.000");
    EXPECT_EQ(reportMask(reportRatio(0, 0), "* .0"), " 0.0");
}

TEST(ReportText, WritesTheFrameLinesByteForByte)
{
    ReportText r;
    r.setup().title("T").reset().tabs({4, 21}).row({"A", "B"}).row({"C"}, false).redOn().redOff().line("\x0C");
    const std::string setupLine("\x1B\x22\x53\x1B\x67\x1B\x6B\x0A\x1B\x72\x32\x1B\x45\x1B\x2B\x17\r\n", 18);
    const std::string tabLine = std::string("\x1B\x44\x04\x15", 4) + std::string(1, '\0') + "\r\n";
    EXPECT_EQ(r.bytes(), setupLine + "\x1B\x1E\x43\r\n" + "T\r\r\n" + "\x1B\x1E\x30\x1B\x72\x30\x1B\x46\r\n" +
                             tabLine + "\tA\tB\r\r\n" + "\tC\r\n" + "\x1B\x72\x31\r\n" + "\r\x1B\x72\x30\r\n" +
                             "\x0C\r\n");
    // the set-up line holds 0A inside it: the typeface of ESC k
    EXPECT_EQ(r.bytes().find('\n'), 7u);
}

TEST(ReportText, LeavesTheBackslashesOutOfTheLeagueName)
{
    EXPECT_EQ(reportLeagueText("HERI\\TAGE\\"), "HERITAGE");
}

} // namespace
