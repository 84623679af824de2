// The replay viewer's field view, park panels and photos, drawn offscreen on
// the viewer's canvases and read back pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "leaguedata/photos.h"
#include "platform/paths.h"
#include "support/datafolder_cache.h"
#include "support/tempdir.h"
#include "ui/palette.h"
#include "windows/replay/field_painter.h"
#include "windows/replay/photo_painter.h"

namespace {

using namespace replaypanels;

const kit::Colour kGrass = kit::rgb(30, 120, 40);
const kit::Colour kRed = kit::rgb(220, 20, 20), kBlue = kit::rgb(20, 20, 220), kBlack = kit::rgb(0, 0, 0);

// Writes a PNG of w x h painted by draw.
void writePicture(const std::filesystem::path& file, int w, int h, const std::function<void(kit::Surface&)>& draw)
{
    std::filesystem::create_directories(file.parent_path());
    const std::string pic = kit::pictureCreate(w, h);
    ASSERT_FALSE(pic.empty());
    kit::pictureDraw(pic, draw);
    ASSERT_TRUE(kit::pictureSave(pic, file.string()));
    kit::pictureFree(pic);
}

// The park picture of the tests: 400 x 300 of grass; home plate at (200, 280)
// and the mound at (200, 225) in its coordinates.
const char* const kCalibration =
    "file=park_test.png|imgw=400|imgh=300|home_x=200|home_y=280|first_x=260|first_y=220|second_x=200|"
    "second_y=160|third_x=140|third_y=220|mound_x=200|mound_y=225|secondfielder_x=240|secondfielder_y=170|"
    "shortstop_x=160|shortstop_y=170|lfref_x=80|lfref_y=100|cfref_x=200|cfref_y=60|rfref_x=320|rfref_y=100\r\n";

class ReplayFieldPainter : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        definePalette();
        kit::defineColor(38, 117, 0, 0);
        kit::defineColor(41, 70, 116, 172);
    }

    void SetUp() override
    {
        savedProg_ = nb_prog_loc;
        nb_prog_loc = prog_.str();
        writePicture(prog_ / "xgr/park_test.png", 400, 300, [](kit::Surface& s) { s.fill(0, 0, 400, 300, kGrass); });
        kit::formCreate(kViewer, "Replay", 0, 0, 140, 50);
        // the field view 800 x 600 pixels (8 x 16 pixels a kit unit)
        ASSERT_TRUE(kit::controlCreate(kViewer, kFieldView, kit::ControlKind::Canvas, "", 1, 1, 100, 37.5));
        ASSERT_TRUE(kit::controlCreate(kViewer, kBatterPhoto, kit::ControlKind::Canvas, "", 102, 1, 12.5, 6.25));
        ASSERT_TRUE(kit::controlCreate(kViewer, kParkLayout, kit::ControlKind::Canvas, "", 102, 10, 20, 5));
        ASSERT_TRUE(kit::controlCreate(kViewer, kBaseState, kit::ControlKind::Canvas, "", 102, 16, 6, 3));
        for (int label : {kCommentary, kAnnouncement, kLayoutCaption, kReferenceCaption})
            ASSERT_TRUE(kit::controlCreate(kViewer, label, kit::ControlKind::Label, "x", 102, 20 + label / 40.0, 20, 1));
    }

    void TearDown() override
    {
        loadParkCalibration("", "");
        setFieldLabels(ReplayFieldLabels{});
        kit::formClose(kViewer);
        nb_prog_loc = savedProg_;
    }

    static kit::Colour at(int x, int y) { return kit::canvasPixel(kViewer, kFieldView, x, y); }

    static ReplayFieldLabels labels(const std::string& side)
    {
        ReplayFieldLabels l;
        l[0] = "Bo"; // batter
        l[1] = side;
        l[6] = "C";  // catcher
        return l;
    }

    hlxtest::TempDir prog_;
    std::string savedProg_;
    int xw_ = 0, xh_ = 0;
};

// Home plate (200, 280) and the mound (200, 225) of the 400 x 300 picture
// drawn over the 800 x 600 canvas: (400, 560) and (400, 450). The catcher's
// box is centred a fifth of that distance behind the plate, at (400, 582);
// the batter's 2 picture pixels above the plate (y 556), 6 field units
// (800 x 6 / 127 = 38 pixels) to the side he bats from. Both boxes are their
// least size, 57 x 24 pixels, with the short names centred in them.
constexpr int kCatcherX = 400, kCatcherY = 582, kBatterY = 556, kSide = 38, kHalfBox = 25;

TEST_F(ReplayFieldPainter, CatcherStandsBehindThePlateAndTheBatterOnHisSide)
{
    ASSERT_TRUE(prog_.write("xgr/park_calibration.txt", kCalibration).string().size());
    struct Case {
        const char* side;
        int batterX, emptyX;
    } const cases[] = {{"L", kCatcherX + kSide, kCatcherX - kSide}, {"R", kCatcherX - kSide, kCatcherX + kSide}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        setFieldLabels(labels(c.side));
        parkViewShow("park_test.png", 1);
        ASSERT_EQ(gParkCalibration.valid, true);
        const kit::Colour fielder = kit::colorValue(604), batter = kit::colorValue(38);
        // the catcher's box on either side of its text, and the grass beyond it
        EXPECT_EQ(at(kCatcherX - kHalfBox, kCatcherY), fielder);
        EXPECT_EQ(at(kCatcherX + kHalfBox, kCatcherY), fielder);
        EXPECT_EQ(at(kCatcherX, kCatcherY - 14), kGrass);
        EXPECT_EQ(at(kCatcherX - 32, kCatcherY), kGrass);
        // the batter's box beside the plate, none on the other side
        EXPECT_EQ(at(c.batterX - kHalfBox, kBatterY), batter);
        EXPECT_EQ(at(c.batterX + kHalfBox, kBatterY), batter);
        EXPECT_EQ(at(c.emptyX - kHalfBox, kBatterY), kGrass);
        EXPECT_EQ(at(c.emptyX + kHalfBox, kBatterY), kGrass);
        // the leader from the plate to the box, in the line colour
        EXPECT_EQ(at((kCatcherX + (c.batterX < kCatcherX ? c.batterX + 28 : c.batterX - 28)) / 2, kBatterY),
                  kit::colorValue(8));
    }
    const hlxtest::TempDir tmp;
    EXPECT_TRUE(kit::canvasSave(kViewer, kFieldView, (tmp / "replay_field_view.png").string()));
}

TEST_F(ReplayFieldPainter, APictureWithoutACalibrationDrawsNoLabels)
{
    // the calibration file names other pictures only
    prog_.write("xgr/park_calibration.txt", "file=park_other.png|imgw=400|imgh=300|home_x=200|home_y=280\r\n");
    ReplayFieldLabels all = labels("L");
    for (size_t i = 2; i < all.size(); ++i)
        all[i] = "Name";
    setFieldLabels(all);
    parkViewShow("park_test.png", 1);
    EXPECT_FALSE(gParkCalibration.valid);
    int w = 0, h = 0;
    ASSERT_TRUE(kit::canvasSize(kViewer, kFieldView, w, h));
    // every pixel of what the canvas shows
    const std::string shot = (prog_ / "shot.png").string();
    ASSERT_TRUE(kit::canvasSave(kViewer, kFieldView, shot));
    const std::string pic = kit::pictureLoad(shot);
    ASSERT_FALSE(pic.empty());
    int other = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            other += kit::picturePixel(pic, x, y) != kGrass;
    kit::pictureFree(pic);
    EXPECT_EQ(other, 0) << "pixels other than the park picture";
}

TEST_F(ReplayFieldPainter, NoPictureLeavesABlackField)
{
    prog_.write("xgr/park_calibration.txt", kCalibration);
    setFieldLabels(labels("L"));
    parkViewShow("park_missing.png", 1);
    EXPECT_EQ(at(10, 10), kBlack);
    EXPECT_EQ(at(790, 590), kBlack);
    // a name that would leave the picture folder is not looked up
    EXPECT_EQ(loadParkCalibration("../park_test.png", ""), 0);
    drawFieldView();
    EXPECT_EQ(at(400, 300), kBlack);
}

TEST_F(ReplayFieldPainter, ParkLayoutAndReferenceCaptionsFollowTheirFiles)
{
    prog_.write("xgr/park_calibration.txt", kCalibration);
    writePicture(prog_ / "xgr/park_a_d.png", 40, 20, [](kit::Surface& s) { s.fill(0, 0, 40, 20, kRed); });
    prog_.write("xgr/park_a_e.jpg", "");
    parkViewShow("park_a.jpg", 0);
    EXPECT_EQ(kit::controlText(kViewer, kLayoutCaption), "Park Layout");
    EXPECT_EQ(kit::controlText(kViewer, kReferenceCaption), "Reference");
    EXPECT_EQ(kit::controlText(kViewer, kCommentary), "");
    EXPECT_EQ(kit::canvasPixel(kViewer, kParkLayout, 80, 40), kRed); // fitted in the middle of the 160 x 80 canvas

    kit::setText(kViewer, kCommentary, "Ball one");
    parkViewShow("park_b.jpg", 0);
    EXPECT_EQ(kit::controlText(kViewer, kLayoutCaption), "Park Layout"); // kept
    EXPECT_EQ(kit::controlText(kViewer, kReferenceCaption), "");
    EXPECT_EQ(kit::controlText(kViewer, kCommentary), "");
    EXPECT_NE(kit::canvasPixel(kViewer, kParkLayout, 80, 40), kRed);

    kit::setText(kViewer, kCommentary, "Ball two");
    parkViewShow("park_test.png", 1); // the field view only
    EXPECT_EQ(kit::controlText(kViewer, kCommentary), "Ball two");
}

// A photo of 200 x 300: black edges, red columns 60-99 and blue 100-139.
void stripedPhoto(kit::Surface& s)
{
    s.fill(0, 0, 200, 300, kBlack);
    s.fill(60, 0, 100, 300, kRed);
    s.fill(100, 0, 140, 300, kBlue);
}

TEST_F(ReplayFieldPainter, PhotosStandCentredAtTheirOwnSize)
{
    writePicture(prog_ / "dat/big.png", 200, 300, stripedPhoto);
    writePicture(prog_ / "dat/small.png", 40, 40, [](kit::Surface& s) { s.fill(0, 0, 40, 40, kRed); });
    auto photo = [](int x, int y) { return kit::canvasPixel(kViewer, kBatterPhoto, x, y); };
    int w = 0, h = 0;
    ASSERT_TRUE(kit::canvasSize(kViewer, kBatterPhoto, w, h));
    ASSERT_EQ(w, 100);
    ASSERT_EQ(h, 100);

    // larger than the canvas: offset (-50, -100), cut at the edges
    fadeInEffect(nb_prog_loc + "dat\\big.png", kViewer, kBatterPhoto);
    EXPECT_EQ(photo(9, 50), kBlack); // photo column 59
    EXPECT_EQ(photo(10, 50), kRed);  // photo column 60
    EXPECT_EQ(photo(49, 50), kRed);  // photo column 99
    EXPECT_EQ(photo(50, 50), kBlue); // photo column 100
    EXPECT_EQ(photo(89, 0), kBlue);  // photo column 139, row 100
    EXPECT_EQ(photo(95, 99), kBlack); // photo column 145

    // smaller: centred at (30, 30) on the cleared canvas
    fadeInEffect(nb_prog_loc + "dat\\small.png", kViewer, kBatterPhoto);
    EXPECT_EQ(photo(30, 30), kRed);
    EXPECT_EQ(photo(69, 69), kRed);
    EXPECT_NE(photo(29, 29), kRed);
    EXPECT_NE(photo(70, 50), kRed);

    // a missing photo leaves the canvas empty
    fadeInEffect(nb_prog_loc + "dat\\none.png", kViewer, kBatterPhoto);
    EXPECT_NE(photo(50, 50), kRed);
    EXPECT_EQ(photo(50, 50), photo(0, 0));
}

TEST_F(ReplayFieldPainter, PlayersPhotosComeFromTheDataFolder)
{
    datagen::DataFolderOptions o;
    o.size = datagen::DataFolderSize::Small;
    const std::string savedData = nb_data_loc;
    nb_data_loc = hlxtest::cachedDataFolder(o);
    ASSERT_TRUE(kit::controlCreate(kViewer, kPitcherPhoto, kit::ControlKind::Canvas, "", 102, 40, 12.5, 6.25));
    struct Case {
        ReplayPerson who;
        int canvas;
        int32_t simId;
    } const cases[] = {{ReplayPerson::Batter, kBatterPhoto, 1}, {ReplayPerson::Pitcher, kPitcherPhoto, 2},
                       {ReplayPerson::Batter, kBatterPhoto, 99999999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simId);
        replayPhotoShow(c.who, c.simId);
        // the same file the viewer drew, read again: its pixels where the canvas centres it
        const std::string file = c.simId == 99999999 ? nb_data_loc + "dat\\no_pic.jpg" : activePhotoFile();
        const std::string pic = kit::pictureLoad(nativePath(file).string());
        ASSERT_FALSE(pic.empty()) << file;
        int pw = 0, ph = 0;
        ASSERT_TRUE(kit::pictureSize(pic, pw, ph));
        int x = 0, y = 0;
        photoOffset(100, 100, pw, ph, x, y);
        for (const auto& [cx, cy] : {std::pair{50, 50}, std::pair{std::max(0, x) + 3, std::max(0, y) + 3}})
            EXPECT_EQ(kit::canvasPixel(kViewer, c.canvas, cx, cy), kit::picturePixel(pic, cx - x, cy - y))
                << cx << "," << cy;
        kit::pictureFree(pic);
    }
    nb_data_loc = savedData;
}

TEST(ReplayPhotoOffset, HalvesOfTheDifferenceTowardsZero)
{
    struct Case {
        int cw, ch, pw, ph, x, y;
    } const cases[] = {{100, 100, 40, 40, 30, 30}, {100, 100, 200, 300, -50, -100}, {100, 100, 101, 99, 0, 0},
                       {100, 100, 103, 97, -1, 1}};
    for (const Case& c : cases) {
        int x = 0, y = 0;
        photoOffset(c.cw, c.ch, c.pw, c.ph, x, y);
        EXPECT_EQ(x, c.x) << c.pw;
        EXPECT_EQ(y, c.y) << c.ph;
    }
}

TEST_F(ReplayFieldPainter, BaseStatePictureIsFittedFromTheSkinFolder)
{
    writePicture(prog_ / "skn/runner_1b_3b_o2.png", 24, 24, [](kit::Surface& s) { s.fill(0, 0, 24, 24, kBlue); });
    writePicture(prog_ / "skn/empty_o0.png", 24, 24, [](kit::Surface& s) { s.fill(0, 0, 24, 24, kRed); });
    auto centre = [] { return kit::canvasPixel(kViewer, kBaseState, 24, 24); };
    baseStatePicture(2, "Al", "", "Ed");
    EXPECT_EQ(centre(), kBlue);
    baseStatePicture(3, "Al", "Bo", "Ed");
    EXPECT_EQ(centre(), kRed);
}

TEST_F(ReplayFieldPainter, ScopeListsShowTodaysLinesCentredInTheBattersList)
{
    // a play row in the top half: slot 1 of the visitors against the home pitcher
    std::string row = "4,,,1";
    for (int f = 5; f <= 53; ++f) {
        std::string v;
        if (f == 9)
            v = "201-x-x-x-3.10-2.67-3-0-1-4-1";
        else if (f == 10)
            v = "11-CF-1-2-0-0-0-1-0-0.281";
        else if (f == 42)
            v = "Top";
        row += "," + v;
    }
    EXPECT_EQ(scopeLines(row), 0); // no lists yet
    kit::textSize("X", kScopeFont, xw_, xh_);
    ASSERT_GT(xw_, 0);
    // the batter's list 40 characters "X" wide
    ASSERT_TRUE(kit::controlCreate(kViewer, kBatterScope, kit::ControlKind::ListBox, "", 102, 30, 40.0 * xw_ / 8, 3));
    EXPECT_EQ(scopeLines(row), 0); // no pitcher's list
    ASSERT_EQ(kit::itemCount(kViewer, kBatterScope), 2);
    ASSERT_TRUE(kit::controlCreate(kViewer, kPitcherScope, kit::ControlKind::ListBox, "", 102, 34, 10, 3));
    EXPECT_EQ(scopeLines(row), 1);
    const std::string header = " Scope   H AB HR W K  AVG", line = " Today:  1  2  0 1 0 .281";
    EXPECT_EQ(kit::itemText(kViewer, kBatterScope, 0), std::string((40 - header.size()) / 2, ' ') + header);
    EXPECT_EQ(kit::itemText(kViewer, kBatterScope, 1), std::string((40 - line.size()) / 2, ' ') + line);
    EXPECT_EQ(kit::itemText(kViewer, kPitcherScope, 0), " Scope     IP  H  W  K    ERA");
    // centred by the batter's list too
    const std::string today = " Today:  2.67  3  1  4   3.10";
    EXPECT_EQ(kit::itemText(kViewer, kPitcherScope, 1), std::string((40 - today.size()) / 2, ' ') + today);
}

TEST(ReplayParkPanel, FencesAndFactorsOfTheRecord)
{
    ParkConfigRecord p;
    p.parkName = "Ellis Field";
    p.distances = {330, 0, 0, 372, 0, 405, 0, 368, 0, 0, 0};
    p.statFactors[parkconfig::HR] = {100, 95, 108};
    p.statFactors[parkconfig::Double] = {100, 99, 102};
    p.statFactors[parkconfig::Triple] = {100, 90, 111};
    EXPECT_EQ(parkPanelFences(p), "LF 330  LC 372  CF 405  RC 368  RF -");
    EXPECT_EQ(parkPanelFactors(p, true), "RHB   HR 108  2B 102  3B 111");
    EXPECT_EQ(parkPanelFactors(p, false), "LHB   HR 95  2B 99  3B 90");
}

} // namespace
