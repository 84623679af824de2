#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/reports/report_pages.h"
#include "engines/reports/report_text.h"

namespace {

std::string fixtureReport()
{
    ReportText r;
    r.setup().title("TITLE").reset().tabs({4, 21, 27});
    r.row({"FRANCHISE", "   AVG", "  AB"});
    r.row({"Boston", " 0.264", "2000"});
    r.redOn().row({"League:", " 0.277"}).redOff();
    r.line("\x1B\x1E" "RRIGHT");
    r.line("\x0C");
    r.line("\x1B\x1E" "0\x1Br6\x1B" "EGREEN");
    r.line("\x0C"); // a form feed at the end makes no empty page
    return r.bytes();
}

TEST(ReportPages, RunsCarryColourWeightAlignmentAndTabColumns)
{
    const std::vector<PrintPage> pages = reportPages(fixtureReport(), 360 * 7);
    ASSERT_EQ(pages.size(), 2u);
    const int line = kReportDefaultSpacing;
    const struct {
        int page;
        int top;
        int column;
        const char* text;
        int colour;
        bool bold;
        ReportAlign align;
    } expected[] = {
        {0, 0, 0, "TITLE", 2, true, ReportAlign::Centre},
        // the title's line, the reset line and the tab line come first
        {0, 3 * line, 4, "FRANCHISE", 0, false, ReportAlign::Left},
        {0, 3 * line, 21, "   AVG", 0, false, ReportAlign::Left},
        {0, 3 * line, 27, "  AB", 0, false, ReportAlign::Left}, // "   AVG" ends on the stop at 27
        {0, 4 * line, 4, "Boston", 0, false, ReportAlign::Left},
        {0, 4 * line, 21, " 0.264", 0, false, ReportAlign::Left},
        {0, 4 * line, 27, "2000", 0, false, ReportAlign::Left},
        {0, 6 * line, 4, "League:", 1, false, ReportAlign::Left},
        {0, 6 * line, 21, " 0.277", 1, false, ReportAlign::Left},
        {0, 8 * line, 0, "RIGHT", 0, false, ReportAlign::Right},
        {1, 0, 0, "GREEN", 6, true, ReportAlign::Left},
    };
    std::vector<std::pair<int, ReportRun>> runs;
    for (size_t p = 0; p < pages.size(); ++p)
        for (const ReportRun& r : pages[p].runs)
            runs.emplace_back(static_cast<int>(p), r);
    ASSERT_EQ(runs.size(), std::size(expected));
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& [page, r] = runs[i];
        const auto& e = expected[i];
        EXPECT_EQ(page, e.page) << e.text;
        EXPECT_EQ(r.top, e.top) << e.text;
        EXPECT_EQ(r.column, e.column) << e.text;
        EXPECT_EQ(r.text, e.text);
        EXPECT_EQ(r.colour, e.colour) << e.text;
        EXPECT_EQ(r.bold, e.bold) << e.text;
        EXPECT_EQ(r.align, e.align) << e.text;
        EXPECT_EQ(r.spacing, 23) << e.text;
    }
}

TEST(ReportPages, TextPastThePageGoesOnToTheNext)
{
    ReportText r;
    for (int i = 0; i < 10; ++i)
        r.row({"row " + std::to_string(i)});
    // a page of four lines of 23/360 inch
    const std::vector<PrintPage> pages = reportPages(r.bytes(), 4 * 23 + 5);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].runs.size(), 4u);
    EXPECT_EQ(pages[1].runs.front().text, "row 4");
    EXPECT_EQ(pages[1].runs.front().top, 0);
    EXPECT_EQ(pages[2].runs.size(), 2u);
    // a tab past the last stop moves one column
    EXPECT_EQ(pages[0].runs[0].column, 1);
}

// A row's k-th field stands at the k-th stop: an empty field keeps the next
// under its own stop; a field wider than its room pushes the next ones until
// a stop is free again.
TEST(ReportPages, AFileOfMorePagesThanTheBoundIsCutAfterThem)
{
    const struct {
        int formFeeds;
        int lines; // of the smallest spacing, a page's height each 40 of them
        int pages;
        bool cut;
    } cases[] = {
        {kReportPageLimit - 1, 0, kReportPageLimit, false},
        {kReportPageLimit, 0, kReportPageLimit, true},
        {100000, 0, kReportPageLimit, true},
        {0, 40 * kReportPageLimit, kReportPageLimit, false},
        {0, 40 * kReportPageLimit + 1, kReportPageLimit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.formFeeds) + " form feeds, " + std::to_string(c.lines) + " lines");
        std::string bytes = "first";
        for (int i = 0; i < c.formFeeds; ++i)
            bytes += "\fP" + std::to_string(i + 2);
        bytes += "\x1B+\x01";
        for (int i = 0; i < c.lines; ++i)
            bytes += "L\n";
        bool cut = !c.cut;
        const std::vector<PrintPage> pages = reportPages(bytes, 40, kReportPageLimit, &cut);
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
        EXPECT_EQ(cut, c.cut);
        // what was read is the file's beginning, whole
        EXPECT_EQ(pages[0].runs[0].text, c.lines ? "firstL" : "first");
        if (c.formFeeds) {
            EXPECT_EQ(pages.back().runs[0].text, "P" + std::to_string(kReportPageLimit));
        }
    }
    // a smaller bound, as given
    bool cut = false;
    EXPECT_EQ(reportPages("a\fb\fc", 1000, 2, &cut).size(), 2u);
    EXPECT_TRUE(cut);
}

TEST(ReportPages, EachFieldStandsAtItsOwnStop)
{
    using Cells = std::vector<std::pair<int, std::string>>;
    const struct {
        std::vector<int> stops;
        std::vector<std::string> fields;
        Cells cells;
    } cases[] = {
        {{40, 44, 65, 70, 75}, {"  1", "A", "N", "", "n/a"}, {{40, "  1"}, {44, "A"}, {65, "N"}, {75, "n/a"}}},
        {{4, 35, 40, 44, 50}, {"T", " 0.552", " 0.0", "W 3", " 31"},
         {{4, "T"}, {35, " 0.552"}, {41, " 0.0"}, {45, "W 3"}, {50, " 31"}}},
        {{4, 8, 12}, {"A", "12345", "  7", "x"}, {{4, "A"}, {8, "12345"}, {13, "  7"}, {17, "x"}}},
    };
    for (const auto& c : cases) {
        ReportText r;
        r.tabs(c.stops).row(c.fields);
        const std::vector<PrintPage> pages = reportPages(r.bytes(), 1000);
        ASSERT_EQ(pages.size(), 1u);
        Cells cells;
        for (const ReportRun& run : pages[0].runs)
            cells.emplace_back(run.column, run.text);
        EXPECT_EQ(cells, c.cells);
    }
}

} // namespace
