// The field view's model: which calibration line a picture takes, where the
// labels stand on the drawn picture, and the panel texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/replay/fieldview.h"
#include "engines/replay/replayrows.h"
#include "support/tempdir.h"

namespace {

// A full line: picture 400 x 300 with every point.
const char* const kFull = "file=park_0001.jpg|imgw=400|imgh=300|home_x=200|home_y=280|first_x=260|first_y=220|"
                          "second_x=200|second_y=160|third_x=140|third_y=220|mound_x=200|mound_y=225|"
                          "catcherlabel_x=230|catcherlabel_y=295|secondfielder_x=240|secondfielder_y=170|"
                          "shortstop_x=160|shortstop_y=170|lfref_x=80|lfref_y=100|cfref_x=200|cfref_y=60|"
                          "rfref_x=320|rfref_y=100";
// The same without the catcher's spot and the right fielder (11 points).
const char* const kEleven = "file=park_0001.jpg|imgw=800|imgh=600|home_x=400|home_y=560|first_x=520|first_y=440|"
                            "second_x=400|second_y=320|third_x=280|third_y=440|mound_x=400|mound_y=450|"
                            "secondfielder_x=480|secondfielder_y=340|shortstop_x=320|shortstop_y=340|"
                            "lfref_x=160|lfref_y=200|cfref_x=400|cfref_y=120";

struct ChoiceCase {
    const char* name;
    std::vector<std::string> lines;
    const char* picture;
    bool found;
    float imgw; // of the chosen line
};

class CalibrationChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CalibrationChoice, TheLineWithMostUsablePointsWinsAndTheLaterAmongEquals)
{
    const ChoiceCase& c = GetParam();
    std::string text;
    for (const std::string& l : c.lines)
        text += l + "\r\n";
    ParkCalibration cal;
    EXPECT_EQ(chooseParkCalibration(text, c.picture, cal), c.found);
    EXPECT_EQ(cal.valid, c.found);
    if (c.found) {
        EXPECT_EQ(cal.imgw, c.imgw);
    }
}

const std::string kFullS = kFull, kElevenS = kEleven;

INSTANTIATE_TEST_SUITE_P(
    Lines, CalibrationChoice,
    ::testing::Values(
        ChoiceCase{"ThirteenBeforeEleven", {kFullS, kElevenS}, "park_0001.jpg", true, 400},
        ChoiceCase{"ElevenBeforeThirteen", {kElevenS, kFullS}, "park_0001.jpg", true, 400},
        ChoiceCase{"EqualCountsTakeTheLater",
                   {kElevenS, "file=park_0001.jpg|imgw=640|imgh=480|home_x=1|home_y=1|first_x=1|first_y=1|second_x=1|"
                              "second_y=1|third_x=1|third_y=1|mound_x=1|mound_y=1|secondfielder_x=1|"
                              "secondfielder_y=1|shortstop_x=1|shortstop_y=1|lfref_x=1|lfref_y=1|cfref_x=1|cfref_y=1"},
                   "park_0001.jpg", true, 640},
        ChoiceCase{"PictureNamedInAnotherCaseAndWithBlanks", {"  FILE = PARK_0001.JPG | ImgW = 320 | IMGH= 200 "},
                   " park_0001.jpg ", true, 320},
        ChoiceCase{"OtherPicturesAreNotTaken", {"file=park_0002.jpg|imgw=500|imgh=300"}, "park_0001.jpg", false, 0},
        ChoiceCase{"AWidthOfZeroIsNeverUsedEvenAlone", {"file=park_0001.jpg|imgw=0|imgh=300|home_x=5|home_y=5"},
                   "park_0001.jpg", false, 0},
        ChoiceCase{"ALineWithoutSizeDoesNotHideAUsableOne",
                   {"file=park_0001.jpg|imgh=300|home_x=5|home_y=5|first_x=5|first_y=5|second_x=5|second_y=5|"
                    "third_x=5|third_y=5|mound_x=5|mound_y=5|shortstop_x=5|shortstop_y=5|lfref_x=5|lfref_y=5|"
                    "cfref_x=5|cfref_y=5|rfref_x=5|rfref_y=5|catcherlabel_x=5|catcherlabel_y=5",
                    "file=park_0001.jpg|imgw=300|imgh=200"},
                   "park_0001.jpg", true, 300},
        ChoiceCase{"ASingleItemLineAndItemsWithoutKeysDoNotCount",
                   {"file=park_0001.jpg", "=7|imgw|file=park_0001.jpg|imgw=210|imgh=90|=x"}, "park_0001.jpg", true,
                   210},
        ChoiceCase{"ALineWithoutAFileDoesNotCount", {"file= |imgw=400|imgh=300|home_x=1|home_y=1"}, " ", false, 0},
        ChoiceCase{"AKeyGivenTwiceKeepsItsLastValue", {"file=park_0001.jpg|imgw=100|imgh=50|imgw=250"},
                   "park_0001.jpg", true, 250}),
    [](const ::testing::TestParamInfo<ChoiceCase>& i) { return std::string(i.param.name); });

TEST(FieldCalibration, UsablePointsCountSizeAndPointsWithBothCoordinates)
{
    ParkCalibration c;
    ASSERT_TRUE(parseCalibrationLine(kFull, c));
    EXPECT_EQ(calibrationUsablePoints(c), 13);
    ASSERT_TRUE(parseCalibrationLine(kEleven, c));
    EXPECT_EQ(calibrationUsablePoints(c), 11);
    ASSERT_TRUE(parseCalibrationLine("file=a.jpg|imgw=abc|home_x=4|home_y=|first_x=2|first_y=3", c));
    EXPECT_EQ(c.imgw, 0);
    EXPECT_EQ(calibrationUsablePoints(c), 1);
}

TEST(FieldCalibration, AMissingFileGivesNoCalibration)
{
    hlxtest::TempDir dir;
    ParkCalibration c;
    EXPECT_FALSE(readParkCalibration((dir.path() / "none.txt").string(), "park_0001.jpg", c));
    dir.write("cal.txt", std::string(kFull) + "\n");
    EXPECT_TRUE(readParkCalibration((dir.path() / "cal.txt").string(), "park_0001.jpg", c));
    EXPECT_EQ(c.at(FieldPoint::CatcherLabel).x, 230);
}

// A measure that makes every text 30 x 12 pixels: boxes take their minimum size.
void smallText(const std::string&, int& w, int& h)
{
    w = 30;
    h = 12;
}

const FieldLabelBox* find(const std::vector<FieldLabelBox>& boxes, FieldLabelRole role)
{
    for (const FieldLabelBox& b : boxes)
        if (b.role == role)
            return &b;
    return nullptr;
}

ReplayFieldLabels everyone(const std::string& side)
{
    return {"Bo Bat", side, "R One", "R Two", "R Three", "Pat Pitch", "Cy Catch", "Al First", "Di Second",
            "Ed Third", "Sy Short", "Lu Left", "Cal Centre", "Ray Right"};
}

TEST(FieldLabels, CatcherStandsAFifthOfTheMoundsDistanceBehindThePlate)
{
    ParkCalibration c;
    ASSERT_TRUE(chooseParkCalibration(kEleven, "park_0001.jpg", c));
    // drawn at its own size 800 x 600 at offset (10, 20): home (410, 580),
    // mound (410, 470); behind the plate by (580 - 470) / 5 = 22
    const FieldGeometry g{800, 600, 10, 20};
    const auto boxes = fieldLabelBoxes(c, g, everyone("R"), smallText);
    const FieldLabelBox* catcher = find(boxes, FieldLabelRole::Catcher);
    ASSERT_NE(catcher, nullptr);
    EXPECT_FALSE(catcher->leader);
    EXPECT_EQ(catcher->centreX, 410);
    EXPECT_EQ(catcher->centreY, 602);
    EXPECT_EQ(catcher->text, "Cy Catch, C");
    // minimum box: 9 units of 800 / 127 and 1.75 units of 600 / 43.1875
    EXPECT_EQ(catcher->width, 57);
    EXPECT_EQ(catcher->height, 24);
    EXPECT_EQ(catcher->left, 410 - 28);
    EXPECT_EQ(catcher->top, 602 - 12);
    EXPECT_EQ(catcher->colour, 604);
}

TEST(FieldLabels, CatcherSpotDrawsALeaderFromBehindThePlate)
{
    ParkCalibration c;
    ASSERT_TRUE(chooseParkCalibration(kFull, "park_0001.jpg", c));
    // 400 x 300 drawn at 800 x 600: home (400, 560), mound (400, 450), spot (460, 590)
    const auto boxes = fieldLabelBoxes(c, FieldGeometry{800, 600, 0, 0}, everyone("R"), smallText);
    const FieldLabelBox* catcher = find(boxes, FieldLabelRole::Catcher);
    ASSERT_NE(catcher, nullptr);
    EXPECT_TRUE(catcher->leader);
    EXPECT_EQ(catcher->lineX, 400);
    EXPECT_EQ(catcher->lineY, 582);
    EXPECT_EQ(catcher->centreX, 460);
    EXPECT_EQ(catcher->centreY, 590);
}

struct BatterCase {
    const char* side;
    int centreX; // home at (400, 556): 2 picture pixels above the plate, doubled
};

class BatterSide : public ::testing::TestWithParam<BatterCase> {};

TEST_P(BatterSide, BatterBoxStandsOnTheSideHeBatsFrom)
{
    ParkCalibration c;
    ASSERT_TRUE(chooseParkCalibration(kFull, "park_0001.jpg", c));
    const auto boxes = fieldLabelBoxes(c, FieldGeometry{800, 600, 0, 0}, everyone(GetParam().side), smallText);
    const FieldLabelBox* batter = find(boxes, FieldLabelRole::Batter);
    ASSERT_NE(batter, nullptr);
    EXPECT_TRUE(batter->leader);
    EXPECT_EQ(batter->lineX, 400);
    EXPECT_EQ(batter->lineY, 556);
    EXPECT_EQ(batter->centreX, GetParam().centreX);
    EXPECT_EQ(batter->centreY, 556);
    EXPECT_EQ(batter->colour, 38);
    EXPECT_EQ(batter->text, "Bo Bat");
}

// 6 units of 800 / 127 = 37.8 pixels
INSTANTIATE_TEST_SUITE_P(Sides, BatterSide,
                         ::testing::Values(BatterCase{"L", 438}, BatterCase{"R", 362}, BatterCase{"", 362}),
                         [](const ::testing::TestParamInfo<BatterCase>& i) {
                             return std::string(*i.param.side ? i.param.side : "None");
                         });

TEST(FieldLabels, DrawingOrderAndEmptyTextsLeaveLabelsOut)
{
    ParkCalibration c;
    ASSERT_TRUE(chooseParkCalibration(kFull, "park_0001.jpg", c));
    ReplayFieldLabels labels = everyone("R");
    labels[3] = "";    // nobody on second
    labels[13] = "  "; // no right fielder
    const auto boxes = fieldLabelBoxes(c, FieldGeometry{400, 300, 0, 0}, labels, smallText);
    std::vector<FieldLabelRole> roles;
    for (const FieldLabelBox& b : boxes)
        roles.push_back(b.role);
    const std::vector<FieldLabelRole> expected = {
        FieldLabelRole::Pitcher,   FieldLabelRole::SecondBase,  FieldLabelRole::Shortstop, FieldLabelRole::LeftField,
        FieldLabelRole::CentreField, FieldLabelRole::FirstBase, FieldLabelRole::ThirdBase, FieldLabelRole::Catcher,
        FieldLabelRole::RunnerFirst, FieldLabelRole::RunnerThird, FieldLabelRole::Batter};
    EXPECT_EQ(roles, expected);
    EXPECT_EQ(find(boxes, FieldLabelRole::RunnerFirst)->colour, 41);
    EXPECT_EQ(find(boxes, FieldLabelRole::Pitcher)->text, "Pat Pitch");
    EXPECT_EQ(find(boxes, FieldLabelRole::ThirdBase)->text, "Ed Third, 3B");
}

// Long names (150 pixels) about second base: the runner there would cover
// the shortstop's and the second baseman's labels; it moves off them, tied
// to its base by a leader, and no runner's or batter's label covers another.
TEST(FieldLabels, RunnersAndTheBatterCoverNoOtherLabel)
{
    ParkCalibration c;
    ASSERT_TRUE(chooseParkCalibration(kEleven, "park_0001.jpg", c));
    const auto wide = [](const std::string&, int& w, int& h) {
        w = 150;
        h = 30;
    };
    const auto boxes = fieldLabelBoxes(c, FieldGeometry{800, 600, 0, 0}, everyone("R"), wide);
    const FieldLabelBox* second = find(boxes, FieldLabelRole::RunnerSecond);
    ASSERT_NE(second, nullptr);
    // its box at its own spot, 0.4 units above second base (400, 320), is 36
    // pixels high, over the middle infielders' labels at 340: it stands a
    // box height (and a pixel) above
    EXPECT_TRUE(second->leader);
    EXPECT_EQ(second->lineX, 400);
    EXPECT_EQ(second->lineY, 320);
    EXPECT_EQ(second->centreX, 400);
    EXPECT_EQ(second->centreY, 314 - 37);
    auto overlap = [](const FieldLabelBox& a, const FieldLabelBox& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    for (const FieldLabelBox& a : boxes) {
        const bool moving = a.role == FieldLabelRole::RunnerFirst || a.role == FieldLabelRole::RunnerSecond ||
                            a.role == FieldLabelRole::RunnerThird || a.role == FieldLabelRole::Batter;
        if (!moving)
            continue;
        for (const FieldLabelBox& b : boxes) {
            if (&a != &b) {
                EXPECT_FALSE(overlap(a, b)) << a.text << " covers " << b.text;
            }
        }
        EXPECT_GE(a.top, 0);
        EXPECT_LE(a.top + a.height, 600);
        EXPECT_GE(a.left, 0);
        EXPECT_LE(a.left + a.width, 800);
    }
}

TEST(FieldLabels, NothingWithoutACalibrationOrADrawnPicture)
{
    ParkCalibration none;
    EXPECT_TRUE(fieldLabelBoxes(none, FieldGeometry{800, 600, 0, 0}, everyone("R"), smallText).empty());
    ParkCalibration c;
    ASSERT_TRUE(chooseParkCalibration(kFull, "park_0001.jpg", c));
    EXPECT_TRUE(fieldLabelBoxes(c, FieldGeometry{0, 0, 0, 0}, everyone("R"), smallText).empty());
}

TEST(FieldLabels, PointsLeftAtZeroStillMapToTheTopLeftCorner)
{
    ParkCalibration c;
    ASSERT_TRUE(chooseParkCalibration("file=p.jpg|imgw=100|imgh=100", "p.jpg", c));
    const auto boxes = fieldLabelBoxes(c, FieldGeometry{200, 100, 5, 7}, everyone("R"), smallText);
    const FieldLabelBox* pitcher = find(boxes, FieldLabelRole::Pitcher);
    ASSERT_NE(pitcher, nullptr);
    EXPECT_EQ(pitcher->centreX, 5);
    EXPECT_EQ(pitcher->centreY, 7);
}

TEST(FieldLabels, WideTextsWidenTheBoxByThePadding)
{
    ParkCalibration c;
    ASSERT_TRUE(chooseParkCalibration(kFull, "park_0001.jpg", c));
    auto wide = [](const std::string&, int& w, int& h) {
        w = 120;
        h = 30;
    };
    const auto boxes = fieldLabelBoxes(c, FieldGeometry{800, 600, 0, 0}, everyone("R"), wide);
    const FieldLabelBox* pitcher = find(boxes, FieldLabelRole::Pitcher);
    ASSERT_NE(pitcher, nullptr);
    // padding max(4, 0.45 units = 3) and max(3, 0.25 units = 3)
    EXPECT_EQ(pitcher->width, 128);
    EXPECT_EQ(pitcher->height, 36);
}

TEST(FieldLabels, StoredLabelsAreCutTo63Characters)
{
    ReplayFieldLabels l;
    l[0] = std::string(70, 'x');
    EXPECT_EQ(storedFieldLabels(l)[0].size(), 63u);
}

TEST(FieldLabels, LabelFontGrowsWithTheDrawnHeightAndKeepsEightPoints)
{
    EXPECT_DOUBLE_EQ(fieldLabelPoints(300, 16), 8.0);
    EXPECT_DOUBLE_EQ(fieldLabelPoints(1050, 16), 15.0);
    EXPECT_DOUBLE_EQ(fieldLabelPoints(1050, 32), 8.0);
    EXPECT_DOUBLE_EQ(fieldLabelPoints(2100, 20), 24.0);
}

struct BaseCase {
    int outs;
    const char *r1, *r2, *r3;
    const char* file;
};

class BaseState : public ::testing::TestWithParam<BaseCase> {};

TEST_P(BaseState, PictureNamedByTheOccupiedBasesAndTheOuts)
{
    const BaseCase& c = GetParam();
    EXPECT_EQ(baseStateFile(c.outs, c.r1, c.r2, c.r3), c.file);
}

INSTANTIATE_TEST_SUITE_P(Bases, BaseState,
                         ::testing::Values(BaseCase{0, "", "", "", "empty_o0.png"},
                                           BaseCase{1, "A", "", "", "runner_1b_o1.png"},
                                           BaseCase{2, "", "B", "", "runner_2b_o2.png"},
                                           BaseCase{0, "", "", "C", "runner_3b_o0.png"},
                                           BaseCase{1, "A", "B", "", "runner_1b_2b_o1.png"},
                                           BaseCase{2, "A", "", "C", "runner_1b_3b_o2.png"},
                                           BaseCase{0, "", "B", "C", "runner_2b_3b_o0.png"},
                                           BaseCase{2, "A", "B", "C", "bases_loaded_o2.png"},
                                           BaseCase{3, "A", "B", "C", "empty_o0.png"},
                                           BaseCase{-1, "", "", "", "empty_o0.png"}));

TEST(ParkPanels, LayoutAndReferencePicturesFollowTheParkPicture)
{
    EXPECT_EQ(parkLayoutFile("park_0007.jpg"), "park_0007_d.png");
    EXPECT_EQ(parkReferenceFile("park_0007.jpg"), "park_0007_e.jpg");
    EXPECT_EQ(parkLayoutFile("old.jpg.jpg"), "old_d.png_d.png");
    EXPECT_EQ(padLeft("7", 3), "  7");
    EXPECT_EQ(padLeft("1234", 3), "1234");
}

// A play row: batter slot 2 of the batting side, both pitchers.
std::string playRow(const std::string& half)
{
    std::vector<std::string> f(53);
    f[0] = "4";
    f[3] = "2";
    f[7] = "101-x-x-x-3.45-5.67-4-1-2-6-2";   // visitor pitcher
    f[8] = "201-x-x-x-12.10-0.33-0-0-0-1-0";  // home pitcher
    f[10] = "11-CF-2-3-1-1-2-0-1-0.305";      // visitor slot 2
    f[19] = "21-SS-0-4-0-0-0-1-2-0.250";      // home slot 2
    f[41] = half;
    std::string row;
    for (size_t i = 0; i < f.size(); ++i)
        row += (i ? "," : "") + f[i];
    return row;
}

TEST(ScopeLines, TodaysLinesOfTheBatterAndThePitcherInTheirColumns)
{
    // top: the visitor bats against the home pitcher
    EXPECT_EQ(scopeBatterLine(playRow("Top")), " Today:  2  3  1 0 1 .305");
    EXPECT_EQ(scopePitcherLine(playRow("Top")), " Today:   0.1  0  0  1  12.10");
    // bottom: the home batter against the visitor's pitcher
    EXPECT_EQ(scopeBatterLine(playRow("Bottom")), " Today:  0  4  0 1 2 .250");
    EXPECT_EQ(scopePitcherLine(playRow("Bottom")), " Today:   5.2  4  2  6   3.45");
    EXPECT_EQ(scopeCentred("abcd", 10), "   abcd");

    // the lines shown with a play count it: the row after a strike-out of the
    // visitors' second batter names the third, and holds the second's and
    // the pitcher's figures with the out and the strike-out
    std::string after;
    for (int f = 1; f <= 53; ++f) {
        std::string field = replayField(playRow("Top"), f);
        if (f == kPlayBatterSlot)
            field = "3";
        else if (f == 9)
            field = "201-x-x-x-12.10-0.67-0-0-0-2-0";
        else if (f == 11)
            field = "11-CF-2-4-1-1-2-0-2-0.285";
        after += (f > 1 ? "," : "") + field;
    }
    const std::string shown = scopeRowAfterPlay(playRow("Top"), after);
    EXPECT_EQ(scopeBatterLine(shown), " Today:  2  4  1 0 2 .285");
    EXPECT_EQ(scopePitcherLine(shown), " Today:   0.2  0  0  2  12.10");
    EXPECT_EQ(replayItemCount(shown, ','), replayItemCount(after, ','));
    EXPECT_EQ(scopeCentred(kScopePitcherHeader, 10), kScopePitcherHeader);
}

} // namespace
