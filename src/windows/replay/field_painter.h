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
#include "windows/replay/replay_viewer_controls.h"

// The replay viewer's controls these painters draw on.
namespace replaypanels {
constexpr int id(ReplayViewerControl c) { return static_cast<int>(c); }
inline constexpr const char* kViewer = "FORM91";
inline constexpr int kBatterScope = id(ReplayViewerControl::BatterScope);
inline constexpr int kPitcherScope = id(ReplayViewerControl::PitcherScope);
inline constexpr int kCapacity = id(ReplayViewerControl::Capacity);
inline constexpr int kCommentary = id(ReplayViewerControl::Commentary);
inline constexpr int kAnnouncement = id(ReplayViewerControl::Announcement);
inline constexpr int kSurface = id(ReplayViewerControl::Surface);
inline constexpr int kOrientation = id(ReplayViewerControl::Orientation);
inline constexpr int kBatterPhoto = id(ReplayViewerControl::BatterPhoto);
inline constexpr int kPitcherPhoto = id(ReplayViewerControl::PitcherPhoto);
inline constexpr int kBaseState = id(ReplayViewerControl::BaseState);
inline constexpr int kParkPanel = id(ReplayViewerControl::ParkPanel);
inline constexpr int kParkLayout = id(ReplayViewerControl::ParkLayout);
inline constexpr int kLayoutCaption = id(ReplayViewerControl::LayoutHeading);
inline constexpr int kReferenceCaption = id(ReplayViewerControl::Reference);
inline constexpr int kFieldView = id(ReplayViewerControl::FieldView);
inline constexpr int kScopeFont = 843; // the scope lists' font (the viewer defines it)
inline constexpr int kPanelGround = 36; // the ground of the logo and layout canvases
inline constexpr int kPanelInk = 600;   // the park panel's text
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
// While held, drawFieldView only notes that the field view is to be drawn
// (the viewer's opening display draws it several times over): the release
// ends the hold and says whether a drawing was noted, for the caller to draw
// it once.
void holdFieldView();
bool releaseFieldView();
// The field view on a surface of w x h: black ground, the park picture (the
// kit picture, drawn at its size centred; "" = none) and, when geometry and
// calibration allow, the labels. A drawn picture's place becomes the field
// view's geometry; without a picture the labels keep the last one.
void paintFieldView(kit::Surface& s, int w, int h, const std::string& picture, int pictureWidth, int pictureHeight,
                    const ParkCalibration& calibration, const ReplayFieldLabels& labels);
// Loads the calibration of the picture ("xgr\park_calibration.txt" of the
// program folder) and redraws the field view; unless mode is 1 also shows
// the park layout picture ("Park Layout") and the reference button only when
// a reference picture exists ("Reference"). Mode 0 (a game shown anew) also
// empties the commentary and announcement lines; mode 2 (the same game drawn
// again at another size) keeps them.
void parkViewShow(const std::string& picture, int mode);

// Starts reading the park picture and its layout picture (the program
// folder's "xgr\") on a worker, so that the next parkViewShow of that picture
// finds them read (a viewer opening on a game).
void prefetchParkPictures(const std::string& picture);

// The base-state picture of the outs and the runners ("" = base empty) from
// the program folder's "skn\", fitted on the base-state canvas.
void baseStatePicture(int outs, const std::string& first, const std::string& second, const std::string& third);

// The park panel of a park configuration record (canvas 255 and the labels
// capacity, surface and orientation): -1 clears the canvas, 0 or less leaves
// everything as it is, a record number the file holds draws the park's title,
// its fences and its hitting factors for right- and left-handed batters and
// fills the three labels; a record the file does not hold clears the canvas.
// A canvas without a size yet gets nothing, nor do the labels.
void parkPanel(int record);
// The panel on a surface of w x h (for a record read already): the title in
// font 400 centred at the top, the fences in font 401 under it, the RHB line
// centred in the left half and the LHB line in the right half below.
void paintParkPanel(kit::Surface& s, int w, int h, const ParkConfigRecord& park);
// The panel's lines: the name without its trailing blanks and " (year)" when
// the year is above 0; the fences ("LF 330' \x95 LC 375' ..." with an em dash
// for a distance of 0); the batters' factors ("RHB   HR 104 \x95 2B 98 \x95 3B 101").
std::string parkPanelTitle(const ParkConfigRecord& park);
std::string parkPanelFences(const ParkConfigRecord& park);
std::string parkPanelFactors(const ParkConfigRecord& park, bool rightHanded);
// The labels' texts: "Capacity: 45,000" (thousands separated, a capacity
// below 1,000 a plain number), "Surface: Natural Grass" / "Artificial Turf"
// (nothing after the colon for any other mark).
std::string parkCapacityText(int32_t capacity);
std::string parkSurfaceText(const std::string& surface);

// The park's reference photo for a park record: its "_e.jpg" in the program
// folder's "xgr\", else its "_d.png" layout diagram, else "" (also for a
// record outside 1 to the file's record count and for a picture name that is
// no plain file name).
std::string parkReferencePhoto(int record);
// Draws it on the field view canvas; false when there is none (nothing drawn).
bool showParkReferencePhoto(int record);

// The batter's and the pitcher's scope lists of a play row; 1, or 0 when a
// list is missing.
int scopeLines(const std::string& row);
