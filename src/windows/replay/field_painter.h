#pragma once
// The replay viewer's field view and the panels beside it, painted on the
// viewer's canvases: the park picture with the name labels of fielders,
// runners and batter (placed by engines/replay/fieldview.h from the park
// picture's calibration), the base-state picture, the park layout picture
// with its captions, the park panel of the park configuration record and the
// batter's and pitcher's scope lists.
//
// The field view keeps what it shows between redraws, as the viewer's state:
// the calibration of the park in view, the park picture loaded for the
// canvas's size (reloaded only when the size or the park changes) and the
// fourteen labels. Everything runs on the GUI thread.
#include <string>

#include "engines/replay/fieldview.h"
#include "kit/draw.h"
#include "leaguedata/parkconfig.h"

// The replay viewer's controls these painters draw on.
namespace replaypanels {
inline constexpr const char* kViewer = "Form91";
inline constexpr int kBatterScope = 105;
inline constexpr int kPitcherScope = 110;
inline constexpr int kCommentary = 120;
inline constexpr int kAnnouncement = 125;
inline constexpr int kBatterPhoto = 160;
inline constexpr int kPitcherPhoto = 165;
inline constexpr int kBaseState = 225;
inline constexpr int kParkPanel = 255;
inline constexpr int kParkLayout = 260;
inline constexpr int kLayoutCaption = 265;
inline constexpr int kReferenceCaption = 270;
inline constexpr int kFieldView = 275;
inline constexpr int kLabelFont = 50;  // the field labels' font, defined for each redraw
inline constexpr int kScopeFont = 54;  // the scope lists' font (the viewer defines it)
inline constexpr int kPanelGround = 36; // the ground of the logo and layout canvases
} // namespace replaypanels

// The park picture as the field view holds it.
struct FieldPicture {
    std::string picture;        // the kit picture ("" = none loaded)
    int width = 0, height = 0;  // its size in pixels
    int canvasWidth = 0, canvasHeight = 0; // the canvas size it was loaded for
    FieldGeometry geometry;     // where it was drawn last (kept when no picture is drawn)
};

extern ParkCalibration gParkCalibration;
extern std::string gCalibrationFile;  // the calibration file given last (program path)
extern std::string gFieldPictureName; // the park picture's file name in the program folder's "xgr\"
extern FieldPicture gFieldPicture;
extern ReplayFieldLabels gFieldLabels;

// Loads the calibration of a park picture from the calibration file (program
// path; empty = the one given last) and frees the loaded picture, so that the
// next redraw loads the new park. 1 when a calibration was accepted, else 0
// (the picture is then drawn without labels).
int loadParkCalibration(const std::string& picture, const std::string& calibrationFile);
// Stores the labels (batter, batting side, runners on first to third,
// pitcher, the fielders from catcher to right field); draws nothing.
void setFieldLabels(const ReplayFieldLabels& labels);
// Redraws the field view canvas of the viewer; returns 1.
int drawFieldView();
// The field view on a surface of w x h: black ground, the park picture (the
// kit picture, drawn at its size centred; "" = none) and, when geometry and
// calibration allow, the labels. A drawn picture's place becomes the field
// view's geometry; without a picture the labels keep the last one.
void paintFieldView(kit::Surface& s, int w, int h, const std::string& picture, int pictureWidth, int pictureHeight,
                    const ParkCalibration& calibration, const ReplayFieldLabels& labels);
// Loads the calibration of the picture ("xgr\park_calibration.txt" of the
// program folder) and redraws the field view; unless mode is 1 also empties
// the commentary and announcement lines and shows the park layout picture
// ("Park Layout") and whether a reference picture exists ("Reference").
void parkViewShow(const std::string& picture, int mode);

// The base-state picture of the outs and the runners ("" = base empty) from
// the program folder's "skn\", fitted on the base-state canvas.
void baseStatePicture(int outs, const std::string& first, const std::string& second, const std::string& third);

// The park panel of a park configuration record: -1 clears it, 0 or less
// leaves it, a record number draws the park's name, its fence distances and
// its hitting factors for right- and left-handed batters.
void parkPanel(int record);
// The same on a surface (for a record read already).
void paintParkPanel(kit::Surface& s, int w, int h, const ParkConfigRecord& park);
// The panel's lines: name, fences ("LF 330  LC 375 ..."), right-handed and
// left-handed batters' factors ("RHB   HR 104  2B 98  3B 101").
std::string parkPanelFences(const ParkConfigRecord& park);
std::string parkPanelFactors(const ParkConfigRecord& park, bool rightHanded);

// The batter's and the pitcher's scope lists of a play row; 1, or 0 when a
// list is missing.
int scopeLines(const std::string& row);
