#pragma once
// The field view of the replay viewer as a model: the park picture's
// calibration (where on the picture home plate, the bases, the mound and the
// fielders' spots lie), the placing of the name labels of fielders, runners
// and batter over the drawn picture, and the small panels beside it (the
// base-state picture's file, the park layout and reference pictures' names,
// the batter's and pitcher's "scope" lines). Nothing here draws: the painters
// of the replay viewer (windows/replay/field_painter.h) measure the texts and
// draw what these routines place.
//
// Calibration file "xgr\park_calibration.txt" of the program folder: one
// calibration a line, items separated by "|", each item key "=" value (keys
// trimmed and compared in lower case, values trimmed, numbers read as the
// program reads a number in a text, anything else 0). Keys: file, imgw, imgh
// (the size of the picture the coordinates were taken in) and the x/y pairs
// home, first, second, third, mound, catcherlabel, secondfielder, shortstop,
// lfref, cfref, rfref (e.g. "home_x", "home_y").
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engines/replay/replayview.h"

// The calibrated points, in the order the calibration record keeps them.
enum class FieldPoint : int {
    Home = 0,
    First,
    Second,
    Third,
    Mound,
    CatcherLabel,
    SecondFielder,
    Shortstop,
    LeftField,
    CentreField,
    RightField,
};
inline constexpr int kFieldPointCount = 11;

struct FieldPointXY {
    float x = 0, y = 0;
};

struct ParkCalibration {
    bool valid = false;
    std::string file; // the picture it calibrates (at most 259 characters)
    float imgw = 0, imgh = 0;
    std::array<FieldPointXY, kFieldPointCount> points{};

    const FieldPointXY& at(FieldPoint p) const { return points[static_cast<size_t>(p)]; }
    FieldPointXY& at(FieldPoint p) { return points[static_cast<size_t>(p)]; }
};

// One line of the calibration file. False when the line does not count (fewer
// than two items, or no file named); a key given twice keeps its last value.
bool parseCalibrationLine(const std::string& line, ParkCalibration& out);
// 1 for imgw > 0, 1 for imgh > 0 and 1 for every point whose x and y are both
// above 0 (0 to 13).
int calibrationUsablePoints(const ParkCalibration& c);
// The calibration of a picture among the lines of a calibration text: of the
// lines naming the picture (trimmed, case ignored) that have a picture size
// (imgw and imgh above 0), the one with most usable points; among equals the
// later one. False (and an invalid record) when none fits.
bool chooseParkCalibration(const std::string& text, const std::string& picture, ParkCalibration& out);
// The same over a calibration file (native path); false when it cannot be read.
bool readParkCalibration(const std::string& nativeFile, const std::string& picture, ParkCalibration& out);

// Where the park picture stands on the canvas: its drawn size and offset.
struct FieldGeometry {
    int drawnWidth = 0, drawnHeight = 0;
    int offsetX = 0, offsetY = 0;
};

// Field units to pixels of the drawn picture: x = round(u x width / 127),
// y = round(u x height / 43.1875).
int fieldUnitsX(float units, const FieldGeometry& g);
int fieldUnitsY(float units, const FieldGeometry& g);
// A picture point on the canvas; false when the calibration has no picture
// size or nothing is drawn.
bool mapFieldPoint(const ParkCalibration& c, const FieldGeometry& g, float px, float py, int& x, int& y);

// The label font's size in points for a drawn picture height: at least 8,
// else 15 x (height / 1050) x (16 / pixels of one kit row).
double fieldLabelPoints(int drawnHeight, int rowPixels);

// The colours of the labels (numbers of the program's palette).
inline constexpr int kFieldFielderColour = 604;
inline constexpr int kFieldRunnerColour = 41;
inline constexpr int kFieldBatterColour = 38;
inline constexpr int kFieldLineColour = 8;
inline constexpr int kFieldTextColour = 15;
inline constexpr int kFieldShadowColour = 0;
inline constexpr int kFieldGroundColour = 0;

// Which label a box is.
enum class FieldLabelRole {
    Pitcher,
    SecondBase,
    Shortstop,
    LeftField,
    CentreField,
    RightField,
    FirstBase,
    ThirdBase,
    Catcher,
    RunnerFirst,
    RunnerSecond,
    RunnerThird,
    Batter,
};

// A label placed on the canvas: an optional leader line from (lineX, lineY)
// to the box's centre, and the box (left, top, width, height) with its text.
struct FieldLabelBox {
    FieldLabelRole role = FieldLabelRole::Pitcher;
    bool leader = false;
    int lineX = 0, lineY = 0;
    int centreX = 0, centreY = 0;
    int left = 0, top = 0, width = 0, height = 0;
    std::string text;
    int colour = kFieldFielderColour;
};

// The size in pixels of a text in the label font.
using FieldTextMeasure = std::function<void(const std::string& text, int& width, int& height)>;

// The labels of a valid calibration in drawing order (fielders, runners,
// batter); a label whose text is empty or whose point does not map is left
// out. labels: batter, batting side, runners on first, second and third,
// pitcher, then the fielders from catcher to right field.
std::vector<FieldLabelBox> fieldLabelBoxes(const ParkCalibration& c, const FieldGeometry& g,
                                           const ReplayFieldLabels& labels, const FieldTextMeasure& measure);

// The labels as stored: each cut to 63 characters.
ReplayFieldLabels storedFieldLabels(const ReplayFieldLabels& labels);

// The base-state picture's file (in "skn\"): "empty", "runner_1b", "runner_2b",
// "runner_3b", "runner_1b_2b", "runner_1b_3b", "runner_2b_3b" or
// "bases_loaded" by the occupied bases, "_o" and the outs (0 to 2), ".png";
// any other outs give "empty_o0.png".
std::string baseStateFile(int outs, const std::string& first, const std::string& second, const std::string& third);

// The park layout and reference pictures of a park picture (every ".jpg"
// made "_d.png" or "_e.jpg").
std::string parkLayoutFile(const std::string& picture);
std::string parkReferenceFile(const std::string& picture);

// The text with blanks in front up to the width (unchanged when as long).
std::string padLeft(const std::string& text, int width);

// The scope lists' lines of a play row: the batter's header and today's line,
// the pitcher's header and today's line (uncentred).
inline constexpr const char* kScopeBatterHeader = " Scope   H AB HR W K  AVG";
inline constexpr const char* kScopePitcherHeader = " Scope     IP  H  W  K    ERA";
std::string scopeBatterLine(const std::string& row);
std::string scopePitcherLine(const std::string& row);
// The row whose scope lines go with a play's text: the figures of the row
// after the play (the play counted) for the batter and the half of the row
// before it (the batter who made the play, the pitcher who faced him).
std::string scopeRowAfterPlay(const std::string& before, const std::string& after);
// A line centred in a list c characters wide: (c - length) / 2 blanks in
// front when it is shorter, else unchanged.
std::string scopeCentred(const std::string& line, int columns);
