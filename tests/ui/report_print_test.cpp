#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "kit/filedialog.h"
#include "kit/msgbox.h"
#include "kit/printing.h"
#include "support/pdfpages.h"
#include "support/tempdir.h"
#include "ui/report_print.h"

namespace fs = std::filesystem;

namespace {

// The text of a PDF file as pdftotext -layout lays it out.
std::string pdfText(const std::string& pdf)
{
    std::string out;
    const std::string cmd = "pdftotext -layout '" + pdf + "' - 2>/dev/null";
    if (std::FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

class ReportPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!kit::defaultPrinter().empty())
            GTEST_SKIP() << "this machine has a printer: the report would go to it";
        report_ = (dir_ / "Standings_2027.96.txt").string();
        fs::copy_file(fs::path(hlxSourceDir()) / "tests/engines/reports/golden/Standings_season.txt", report_);
        kit::test::takeRecordedPrints();
        kit::test::takeRecordedFileDialogs();
    }
    hlxtest::TempDir dir_;
    std::string report_;
};

// No printer: the save dialog proposes the report's PDF beside it, and the
// four division pages land in the file named there, laid out in columns.
TEST_F(ReportPrint, WithoutAPrinterTheReportGoesIntoThePdfTheSaveDialogNames)
{
    const std::string pdf = (dir_ / "chosen.pdf").string();
    kit::test::scriptFileDialog(pdf);
    ASSERT_TRUE(printReportFile(report_, "FORM18"));
    const auto dialogs = kit::test::takeRecordedFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].ownerForm, "FORM18");
    EXPECT_EQ(dialogs[0].filter, "PDF Files|*.pdf");
    const auto prints = kit::test::takeRecordedPrints();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].pdfFile, pdf);
    EXPECT_EQ(prints[0].pages, 4);
    ASSERT_EQ(hlxtest::pdfPageCount(pdf), 4);
    double w = 0, h = 0;
    ASSERT_TRUE(hlxtest::pdfPageSize(pdf, 1, w, h));
    EXPECT_GT(w, h); // landscape: 140 columns to the line

    const std::string text = pdfText(pdf);
    for (const char* title : {"AMERICAN CONFERENCE, EASTERN DIVISION", "AMERICAN CONFERENCE, WESTERN DIVISION",
                              "NATIONAL CONFERENCE, EASTERN DIVISION", "NATIONAL CONFERENCE, WESTERN DIVISION"})
        EXPECT_NE(text.find(std::string("HALCYRA DOZIDEVO, LEAGUE HERITAGE STANDINGS FOR ") + title), std::string::npos)
            << title;
    const std::regex header(R"(TEAM +W +L +T +PCT +GB +STRK +W +L +PCT)");
    const std::regex row(R"(Boston Beaneaters +20 +10 +0 +0\.667 +0\.0 +W 3 +10 +5 +0\.667)");
    const std::regex gb(R"(Alpha, Inc\. +10 +5 +1 +0\.667 +2\.5 +L 0)");
    const std::regex totals(R"(DIVISION TOTALS +30 +15 +1 +0\.667 +15 +7 +0\.682)");
    for (const auto* re : {&header, &row, &gb, &totals})
        EXPECT_TRUE(std::regex_search(text, *re));
}

// The title is drawn blue and bold, centred; the rows black.
TEST_F(ReportPrint, TheTitleIsBlueAndCentredTheRowsBlack)
{
    kit::PrintSetup setup;
    setup.landscape = true;
    setup.pdfFile = (dir_ / "st.pdf").string();
    ASSERT_EQ(printReportPages(setup, report_), 4);
    const std::string png = (dir_ / "page1.png").string();
    ASSERT_TRUE(hlxtest::pdfPageToPng(setup.pdfFile, 1, 150, png));
    const QImage page(QString::fromStdString(png));
    ASSERT_FALSE(page.isNull());
    int blue = 0, dark = 0, blueLeft = page.width(), blueRight = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100) {
                ++blue;
                blueLeft = std::min(blueLeft, x);
                blueRight = std::max(blueRight, x);
            } else if (c.red() < 100 && c.green() < 100 && c.blue() < 100) {
                ++dark;
            }
        }
    EXPECT_GT(blue, 200);
    EXPECT_GT(dark, 600); // the rows, black
    // centred: as much room on either side, within a few characters
    EXPECT_NEAR(blueLeft, page.width() - 1 - blueRight, 45);
}

// A report file of 400 kB that would make thousands of pages prints its
// first pages up to the bound, and the owner is told that it was cut.
TEST_F(ReportPrint, AReportOfTooManyPagesIsCutAndTheOwnerIsTold)
{
    std::string big;
    while (big.size() < 400000)
        big += "PAGE\f";
    const std::string file = dir_.write("Huge_2027.96.txt", big).string();
    const std::string pdf = (dir_ / "huge.pdf").string();
    kit::test::scriptFileDialog(pdf);
    kit::test::scriptAnswer("OK");
    ReportPrintBounds bounds;
    bounds.seconds = 1e9; // the page bound, not the clock
    ASSERT_TRUE(printReportFile(file, "FORM18", bounds));
    EXPECT_EQ(hlxtest::pdfPageCount(pdf), kReportPageLimit);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Print Report");
    EXPECT_EQ(boxes[0].text, "The report Huge_2027.96.txt is longer than a report may be (500 pages), so it was cut: "
                             "only its first 500 pages were printed.");

    // a report within the bounds prints whole, and nothing is said
    kit::test::scriptFileDialog((dir_ / "whole.pdf").string());
    ASSERT_TRUE(printReportFile(report_, "FORM18", bounds));
    EXPECT_EQ(hlxtest::pdfPageCount((dir_ / "whole.pdf").string()), 4);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(ReportPrint, APrintIsCutAtItsByteAndTimeBounds)
{
    kit::PrintSetup setup;
    setup.landscape = true;
    setup.pdfFile = (dir_ / "cut.pdf").string();
    ReportPrintBounds bounds;
    bounds.seconds = 1e9;

    // past the byte bound: what follows is not read (the line ends before it make no pages)
    const std::string file =
        dir_.write("Long_2027.96.txt", hlxtest::readFile(report_) + std::string(kReportByteLimit, '\r') + "\fTAIL")
            .string();
    ReportCut cut = ReportCut::None;
    EXPECT_EQ(printReportPages(setup, file, &cut, bounds), 4);
    EXPECT_EQ(cut, ReportCut::Size);
    EXPECT_EQ(hlxtest::pdfPageCount(setup.pdfFile), 4);
    // the owner is told of the bound that cut it: the bytes, not the pages
    EXPECT_EQ(reportCutText(file, 4, cut, bounds),
              "The report Long_2027.96.txt is larger than a report may be (4 MB), so it was cut: only its first 4 "
              "pages were printed.");
    ReportPrintBounds odd = bounds;
    odd.bytes = 1500;
    EXPECT_EQ(reportCutText(file, 1, ReportCut::Size, odd),
              "The report Long_2027.96.txt is larger than a report may be (1500 bytes), so it was cut: only its first "
              "page was printed.");

    // the time runs out before the second page: the print ends there
    bounds.seconds = 0;
    EXPECT_EQ(printReportPages(setup, report_, &cut, bounds), 1);
    EXPECT_EQ(cut, ReportCut::Time);
    EXPECT_EQ(hlxtest::pdfPageCount(setup.pdfFile), 1);
    EXPECT_EQ(reportCutText(report_, 1, cut, bounds),
              "The report Standings_2027.96.txt took longer to print than a report may (0 seconds), so it was cut: "
              "only its first page was printed.");

    // within every bound: not cut
    bounds = {};
    bounds.seconds = 1e9;
    EXPECT_EQ(printReportPages(setup, report_, &cut, bounds), 4);
    EXPECT_EQ(cut, ReportCut::None);
    EXPECT_EQ(reportCutText(report_, 4, cut, bounds), "");
}

TEST_F(ReportPrint, ACancelledSaveDialogPrintsNothing)
{
    kit::test::scriptFileDialog("");
    EXPECT_FALSE(printReportFile(report_, "FORM18"));
    EXPECT_TRUE(kit::test::takeRecordedPrints().empty());
    EXPECT_FALSE(printReportFile((dir_ / "missing.txt").string(), "FORM18")); // a cancel again: no answer left
}

} // namespace
