// Printing: canvases, pictures and drawn pages go into PDF files that read
// back as what was drawn; the print and page set-up dialogs answer from the
// test driver; a print that cannot be made says so in the kit's log.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/kitlog.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/printing.h"
#include "kit_fixture.h"
#include "support/pdfpages.h"
#include "support/tempdir.h"

using namespace kittest;

namespace {

const kit::Colour kRed = kit::rgb(220, 0, 0), kBlue = kit::rgb(0, 0, 220), kGreen = kit::rgb(0, 160, 0),
                  kWhite = kit::rgb(255, 255, 255);

class KitPrinting : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedPrintDialogs();
        kit::test::takeRecordedPrints();
    }
    void TearDown() override
    {
        kit::setKitLog(nullptr);
        KitTest::TearDown();
    }
    std::string file(const std::string& name) const { return (tmp.path() / name).string(); }
    hlxtest::TempDir tmp;
};

// A colour near the expected one (anti-aliasing and the PDF's own compression).
::testing::AssertionResult near(kit::Colour got, kit::Colour want)
{
    const int d = std::max({std::abs(kit::redOf(got) - kit::redOf(want)), std::abs(kit::greenOf(got) - kit::greenOf(want)),
                            std::abs(kit::blueOf(got) - kit::blueOf(want))});
    if (d <= 12)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
}

} // namespace

TEST_F(KitPrinting, CanvasOnAFittedPageReadsBackAsTheCanvas)
{
    kit::formCreate("FORM91", "Replay", 0, 0, 40, 20);
    ASSERT_TRUE(kit::controlCreate("FORM91", 500, kit::ControlKind::Canvas, "", 1, 1, 20, 6)); // 160 x 96
    kit::canvasDraw("FORM91", 500, [](kit::Surface& s) {
        s.fill(0, 0, 160, 96, kWhite);
        s.fill(10, 10, 70, 50, kRed);
        s.fill(90, 40, 150, 90, kBlue);
        s.line(0, 95, 159, 0, kGreen, 3);
    });
    ASSERT_TRUE(kit::canvasSave("FORM91", 500, file("canvas.png")));
    kit::PrintSetup setup;
    setup.paper = kit::Paper::Fit;
    setup.pdfFile = file("canvas.pdf");
    ASSERT_TRUE(kit::printCanvas(setup, "FORM91", 500));
    ASSERT_EQ(hlxtest::pdfPageCount(setup.pdfFile), 1);
    double w = 0, h = 0;
    ASSERT_TRUE(hlxtest::pdfPageSize(setup.pdfFile, 1, w, h));
    EXPECT_NEAR(w, 160 * 72 / 96.0, 0.5); // 120 points: the canvas's inches
    EXPECT_NEAR(h, 96 * 72 / 96.0, 0.5);
    ASSERT_TRUE(hlxtest::pdfPageToPng(setup.pdfFile, 1, 96, file("page.png")));
    EXPECT_GE(hlxtest::pngSameShare(file("canvas.png"), file("page.png"), 24), 0.99);
    // the comparison sees a changed drawing
    kit::canvasDraw("FORM91", 500, [](kit::Surface& s) { s.fill(10, 10, 70, 50, kBlue); });
    ASSERT_TRUE(kit::canvasSave("FORM91", 500, file("changed.png")));
    EXPECT_LT(hlxtest::pngSameShare(file("changed.png"), file("page.png"), 24), 0.9);
    const auto prints = kit::test::takeRecordedPrints();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].pages, 1);
    EXPECT_EQ(prints[0].pdfFile, setup.pdfFile);
}

// Pages the program draws land on paper of the chosen size, inside the margins, one colour a page.
TEST_F(KitPrinting, DrawnPagesKeepPaperOrientationAndMargins)
{
    struct Case {
        kit::Paper paper;
        bool landscape;
        double widthPt, heightPt; // the paper in points
    };
    const Case cases[] = {
        {kit::Paper::Letter, false, 612, 792},
        {kit::Paper::A4, true, 842, 595},
        {kit::Paper::Legal, false, 612, 1008},
    };
    const kit::Colour pageColour[] = {kRed, kGreen, kBlue};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthPt);
        kit::PrintSetup setup;
        setup.paper = c.paper;
        setup.landscape = c.landscape;
        setup.marginInches = 0.5;
        setup.pdfFile = file("pages.pdf");
        int pw = 0, ph = 0;
        kit::pageSize(setup, pw, ph);
        EXPECT_NEAR(pw, (c.widthPt / 72 - 1) * 96, 1.5); // the paper less two half-inch margins
        EXPECT_NEAR(ph, (c.heightPt / 72 - 1) * 96, 1.5);
        std::vector<int> drawn;
        ASSERT_EQ(kit::printPages(setup, 3,
                                  [&](kit::Surface& s, int page) {
                                      drawn.push_back(page);
                                      EXPECT_EQ(s.width(), pw);
                                      EXPECT_EQ(s.height(), ph);
                                      s.fill(0, 0, 96, 96, pageColour[page - 1]);
                                  }),
                  3);
        EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
        ASSERT_EQ(hlxtest::pdfPageCount(setup.pdfFile), 3);
        for (int page = 1; page <= 3; ++page) {
            double w = 0, h = 0;
            ASSERT_TRUE(hlxtest::pdfPageSize(setup.pdfFile, page, w, h));
            EXPECT_NEAR(w, c.widthPt, 1);
            EXPECT_NEAR(h, c.heightPt, 1);
            const std::string png = file("p" + std::to_string(page) + ".png");
            ASSERT_TRUE(hlxtest::pdfPageToPng(setup.pdfFile, page, 96, png));
            const std::string pic = kit::pictureLoad(png);
            ASSERT_FALSE(pic.empty());
            // the square starts at the margin: half an inch is 48 pixels
            EXPECT_TRUE(near(kit::picturePixel(pic, 40, 40), kWhite)) << "page " << page;
            EXPECT_TRUE(near(kit::picturePixel(pic, 52, 52), pageColour[page - 1])) << "page " << page;
            EXPECT_TRUE(near(kit::picturePixel(pic, 140, 140), pageColour[page - 1])) << "page " << page;
            EXPECT_TRUE(near(kit::picturePixel(pic, 148, 148), kWhite)) << "page " << page;
            kit::pictureFree(pic);
        }
    }
}

TEST_F(KitPrinting, LargePictureIsScaledDownToThePage)
{
    std::string pic = kit::pictureCreate(2000, 500);
    kit::pictureDraw(pic, [](kit::Surface& s) {
        s.fill(0, 0, 1000, 500, kRed);
        s.fill(1000, 0, 2000, 500, kBlue);
    });
    kit::PrintSetup setup;
    setup.pdfFile = file("wide.pdf");
    ASSERT_TRUE(kit::printPicture(setup, pic));
    kit::pictureFree(pic);
    ASSERT_TRUE(hlxtest::pdfPageToPng(setup.pdfFile, 1, 96, file("wide.png")));
    const std::string page = kit::pictureLoad(file("wide.png"));
    // Letter, half-inch margins: 720 pixels across, so the picture is drawn 720 x 180
    EXPECT_TRUE(near(kit::picturePixel(page, 48 + 10, 48 + 10), kRed));
    EXPECT_TRUE(near(kit::picturePixel(page, 48 + 710, 48 + 170), kBlue));
    EXPECT_TRUE(near(kit::picturePixel(page, 48 + 360, 48 + 190), kWhite));
    EXPECT_TRUE(near(kit::picturePixel(page, 48 + 730, 48 + 10), kWhite));
    kit::pictureFree(page);
}

TEST_F(KitPrinting, PrintDialogAnswersFromTheTestDriver)
{
    kit::formCreate("FORM18", "Printable Reports", 0, 0, 62, 19);
    kit::PrintSetup chosen;
    chosen.pdfFile = file("chosen.pdf");
    chosen.copies = 2;
    kit::test::scriptPrintDialog(chosen);
    kit::test::scriptPrintDialog({}, true);

    kit::PrintSetup setup;
    setup.printer = "Office";
    ASSERT_TRUE(kit::printDialog("FORM18", setup));
    EXPECT_EQ(setup.pdfFile, chosen.pdfFile);
    EXPECT_EQ(setup.copies, 2);
    kit::PrintSetup kept = setup;
    EXPECT_FALSE(kit::printDialog("FORM18", setup)) << "the user cancels";
    EXPECT_EQ(setup.pdfFile, kept.pdfFile);
    EXPECT_FALSE(kit::printDialog("FORM18", setup)) << "no answer left: a cancel";

    kit::PrintSetup paper;
    paper.paper = kit::Paper::A4;
    paper.landscape = true;
    kit::test::scriptPageSetupDialog(paper);
    ASSERT_TRUE(kit::pageSetupDialog("FORM18", setup));
    EXPECT_EQ(setup.paper, kit::Paper::A4);
    EXPECT_TRUE(setup.landscape);

    const auto seen = kit::test::takeRecordedPrintDialogs();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].ownerForm, "FORM18");
    EXPECT_EQ(seen[0].offered.printer, "Office");
    EXPECT_FALSE(seen[0].cancelled);
    EXPECT_TRUE(seen[1].cancelled);
    EXPECT_TRUE(seen[2].cancelled);
    EXPECT_TRUE(seen[3].pageSetup);
    EXPECT_TRUE(kit::test::recordedBoxes().empty());
}

TEST_F(KitPrinting, PrintThatCannotBeMadeIsLoggedNotShown)
{
    std::vector<std::string> notes;
    kit::setKitLog([&](const std::string& n) { notes.push_back(n); });
    kit::PrintSetup setup;
    setup.pdfFile = (tmp.path() / "no such folder" / "x.pdf").string();
    EXPECT_EQ(kit::printPages(setup, 1, [](kit::Surface&, int) {}), 0);
    kit::PrintSetup printer;
    printer.printer = "No Such Printer 7";
    EXPECT_EQ(kit::printPages(printer, 1, [](kit::Surface&, int) {}), 0);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("x.pdf"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("No Such Printer 7"), std::string::npos) << notes[1];
    EXPECT_FALSE(kit::printCanvas(setup, "FORM99", 1)) << "no such canvas";
    EXPECT_FALSE(kit::printPicture(setup, "no picture"));
    EXPECT_TRUE(kit::test::takeRecordedPrints().empty());
    EXPECT_TRUE(kit::test::recordedBoxes().empty());
}
