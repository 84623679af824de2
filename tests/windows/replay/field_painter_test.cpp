// The replay viewer's field view, park panels and photos, drawn offscreen on
// the viewer's canvases and read back pixel by pixel.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "leaguedata/photos.h"
#include "platform/paths.h"
#include "refdb_writers.h"
#include "support/datafolder_cache.h"
#include "support/kitcolours.h"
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
    // the viewer's own colours for this suite alone: the table goes back as
    // it was when the suite ends
    static void SetUpTestSuite()
    {
        savedColours_ = std::make_unique<hlxtest::SavedKitColours>();
        definePalette();
        kit::defineColor(38, 117, 0, 0);
        kit::defineColor(41, 70, 116, 172);
    }
    static void TearDownTestSuite() { savedColours_.reset(); }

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
    static inline std::unique_ptr<hlxtest::SavedKitColours> savedColours_;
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
    const std::string today = " Today:   2.2  3  1  4   3.10"; // 2.67 innings stored: two and two thirds
    EXPECT_EQ(kit::itemText(kViewer, kPitcherScope, 1), std::string((40 - today.size()) / 2, ' ') + today);
}

TEST(ReplayParkPanel, TitleFencesFactorsAndLabelsOfTheRecord)
{
    ParkConfigRecord p;
    p.parkName = "Ellis Field   ";
    p.distances = {330, 0, 0, 372, 0, 0, 0, 368, 0, 0, 0};
    p.statFactors[parkconfig::HR] = {100, 95, 108};
    p.statFactors[parkconfig::Double] = {100, 99, 102};
    p.statFactors[parkconfig::Triple] = {100, -90, 111};
    EXPECT_EQ(parkPanelFences(p), "LF 330' \x95 LC 372' \x95 CF \x97 \x95 RC 368' \x95 RF \x97");
    EXPECT_EQ(parkPanelFactors(p, true), "RHB   HR 108 \x95 2B 102 \x95 3B 111");
    EXPECT_EQ(parkPanelFactors(p, false), "LHB   HR 95 \x95 2B 99 \x95 3B -90");
    struct Title {
        int year;
        const char* title;
    } const titles[] = {{0, "Ellis Field"}, {1927, "Ellis Field (1927)"}, {-3, "Ellis Field"}};
    for (const Title& t : titles) {
        p.year = static_cast<int16_t>(t.year);
        EXPECT_EQ(parkPanelTitle(p), t.title) << t.year;
    }
    struct Capacity {
        int32_t seats;
        const char* text;
    } const capacities[] = {{500, "Capacity: 500"},     {0, "Capacity: 0"},          {5000, "Capacity: 5,000"},
                            {45000, "Capacity: 45,000"}, {1000, "Capacity: 1,000"}, {1234567, "Capacity: 1,234,567"}};
    for (const Capacity& c : capacities)
        EXPECT_EQ(parkCapacityText(c.seats), c.text) << c.seats;
    EXPECT_EQ(parkSurfaceText("N"), "Surface: Natural Grass");
    EXPECT_EQ(parkSurfaceText("A"), "Surface: Artificial Turf");
    EXPECT_EQ(parkSurfaceText("X"), "Surface: ");
}

// Four park records in a data folder of the test and their pictures in the
// program folder's "xgr\".
class ReplayParkRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        definePalette();
        saved_ = {nb_data_loc, nb_prog_loc};
        nb_data_loc = data_.str();
        nb_prog_loc = prog_.str();
        std::string file;
        for (const char* picture : {"park_e.jpg", "park_d.jpg", "park_none.jpg", "../park_e.jpg"}) {
            datagen::ParkConfig p;
            p.parkName = std::string("Park ") + picture;
            p.year = 1931;
            p.capacity = 32500;
            p.surface = 'A';
            p.faces = "NE";
            p.distances[0] = 320;
            p.pictureFile = picture;
            file += datagen::parkConfigRecord(p);
        }
        data_.write("dat/hlxparkconfig.db", file);
        for (const char* f : {"xgr/park_e_e.jpg", "xgr/park_e_d.png", "xgr/park_d_d.png"})
            writePicture(prog_ / f, 40, 30, [](kit::Surface& s) { s.fill(0, 0, 40, 30, kRed); });
        kit::formCreate(kViewer, "Replay", 0, 0, 140, 50);
        ASSERT_TRUE(kit::controlCreate(kViewer, kFieldView, kit::ControlKind::Canvas, "", 1, 1, 60, 20));
        ASSERT_TRUE(kit::controlCreate(kViewer, kParkPanel, kit::ControlKind::Canvas, "", 1, 22, 60, 4));
        for (int label : {kCapacity, kSurface, kOrientation})
            ASSERT_TRUE(kit::controlCreate(kViewer, label, kit::ControlKind::Label, "x", 70, label / 10.0, 20, 1));
    }
    void TearDown() override
    {
        kit::formClose(kViewer);
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
    }
    hlxtest::TempDir data_, prog_;
    std::array<std::string, 2> saved_;
};

TEST_F(ReplayParkRecords, PanelAndLabelsOnlyForARecordTheFileHolds)
{
    parkPanel(1);
    EXPECT_EQ(kit::controlText(kViewer, kCapacity), "Capacity: 32,500");
    EXPECT_EQ(kit::controlText(kViewer, kSurface), "Surface: Artificial Turf");
    EXPECT_EQ(kit::controlText(kViewer, kOrientation), "Orientation: NE");
    int w = 0, h = 0;
    ASSERT_TRUE(kit::canvasSize(kViewer, kParkPanel, w, h));
    int inked = 0;
    for (int x = 0; x < w; ++x)
        inked += kit::canvasPixel(kViewer, kParkPanel, x, 12) == kit::colorValue(600);
    EXPECT_GT(inked, 0) << "the title in colour 600";
    for (int record : {0, -5}) {
        parkPanel(record);
        EXPECT_EQ(kit::controlText(kViewer, kCapacity), "Capacity: 32,500") << record;
    }
    for (int x = 0; x < w; ++x)
        inked -= kit::canvasPixel(kViewer, kParkPanel, x, 12) == kit::colorValue(600);
    EXPECT_EQ(inked, 0) << "0 or less leaves the panel";
    kit::setText(kViewer, kCapacity, "Capacity:");
    parkPanel(5); // past the file's four records
    EXPECT_EQ(kit::controlText(kViewer, kCapacity), "Capacity:");
    for (int x = 0; x < w; ++x)
        EXPECT_NE(kit::canvasPixel(kViewer, kParkPanel, x, 12), kit::colorValue(600)) << x;
}

TEST_F(ReplayParkRecords, ReferencePhotoIsTheParksPhotoElseItsDiagramElseNothing)
{
    struct Case {
        int record;
        const char* file; // "" for none
    } const cases[] = {
        {1, "xgr/park_e_e.jpg"}, {2, "xgr/park_d_d.png"}, {3, ""}, {4, ""}, {0, ""}, {5, ""}, {-1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        kit::canvasClear(kViewer, kFieldView);
        const std::string expected = *c.file ? nativePath(nb_prog_loc + c.file).string() : std::string();
        EXPECT_EQ(parkReferencePhoto(c.record).empty() ? std::string() : nativePath(parkReferencePhoto(c.record)).string(),
                  expected);
        EXPECT_EQ(showParkReferencePhoto(c.record), *c.file != 0);
        int w = 0, h = 0;
        ASSERT_TRUE(kit::canvasSize(kViewer, kFieldView, w, h));
        EXPECT_EQ(kit::canvasPixel(kViewer, kFieldView, w / 2, h / 2) == kRed, *c.file != 0);
    }
}

} // namespace
