// The replay viewer's field view, base-state picture, park panels and scope
// lists.
#include "windows/replay/field_painter.h"

#include <string>

#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "leaguedata/parkconfig.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "windows/replay/held_drawing.h"

ParkCalibration gParkCalibration;
std::string gCalibrationFile;
std::string gFieldPictureName;
FieldPicture gFieldPicture;
ReplayFieldLabels gFieldLabels;

namespace field_painter_cpp {
namespace {

using namespace replaypanels;

// A picture of the program folder's "xgr\" named by a data file: "" when the
// name is empty or could leave the folder.
std::string xgrFile(const std::string& name)
{
    const std::string n = trimBlanks(name);
    if (n.empty() || !isSafeFileComponent(n))
        return {};
    return nb_prog_loc + "xgr\\" + n;
}

void freeFieldPicture()
{
    if (!gFieldPicture.picture.empty())
        kit::pictureFree(gFieldPicture.picture);
    gFieldPicture.picture.clear();
    gFieldPicture.width = gFieldPicture.height = 0;
    gFieldPicture.canvasWidth = gFieldPicture.canvasHeight = 0;
}

// The park picture loaded for a canvas of w x h (kept while the size stays).
void ensureFieldPicture(int w, int h)
{
    if (gFieldPictureName.empty()) {
        freeFieldPicture();
        return;
    }
    if (!gFieldPicture.picture.empty() && gFieldPicture.canvasWidth == w && gFieldPicture.canvasHeight == h)
        return;
    freeFieldPicture();
    const std::string file = xgrFile(gFieldPictureName);
    if (file.empty() || !pictureFileExists(file))
        return;
    std::string pic = loadPictureFile(file, w, h, true);
    int pw = 0, ph = 0;
    if (pic.empty() || !kit::pictureSize(pic, pw, ph) || pw <= 0 || ph <= 0) {
        if (!pic.empty())
            kit::pictureFree(pic);
        return;
    }
    gFieldPicture.picture = pic;
    gFieldPicture.width = pw;
    gFieldPicture.height = ph;
    gFieldPicture.canvasWidth = w;
    gFieldPicture.canvasHeight = h;
}

void drawLabel(kit::Surface& s, const FieldLabelBox& b, int font)
{
    const kit::Colour edge = kit::colorValue(kFieldLineColour);
    if (b.leader)
        s.line(b.lineX, b.lineY, b.centreX, b.centreY, edge, 1);
    const int right = b.left + b.width, bottom = b.top + b.height;
    s.solid(b.left, b.top, right, bottom, edge, kit::colorValue(b.colour), kit::Shape::Rounded, 4);
    kit::TextBox centred;
    centred.align = kit::Align::Centre;
    centred.valign = kit::VAlign::Middle;
    s.text(b.left + 2, b.top + 2, right, bottom, b.text, kit::colorValue(kFieldShadowColour), font, centred);
    s.text(b.left, b.top, right, bottom, b.text, kit::colorValue(kFieldTextColour), font, centred);
}

} // namespace
} // namespace field_painter_cpp

int loadParkCalibration(const std::string& picture, const std::string& calibrationFile)
{
    using namespace field_painter_cpp;
    if (!calibrationFile.empty())
        gCalibrationFile = calibrationFile;
    gFieldPictureName = picture;
    freeFieldPicture();
    gParkCalibration = ParkCalibration{};
    if (picture.empty() || gCalibrationFile.empty() || !pictureFileExists(gCalibrationFile))
        return 0;
    ParkCalibration c;
    if (!readParkCalibration(nativePath(gCalibrationFile).string(), picture, c))
        return 0;
    gParkCalibration = c;
    return 1;
}

void setFieldLabels(const ReplayFieldLabels& labels)
{
    using namespace field_painter_cpp;
    gFieldLabels = storedFieldLabels(labels);
}

void paintFieldView(kit::Surface& s, int w, int h, const std::string& picture, int pictureWidth, int pictureHeight,
                    const ParkCalibration& calibration, const ReplayFieldLabels& labels)
{
    using namespace field_painter_cpp;
    s.fill(0, 0, w, h, kit::colorValue(kFieldGroundColour));
    if (!picture.empty() && pictureWidth > 0 && pictureHeight > 0) {
        FieldGeometry& g = gFieldPicture.geometry;
        g.drawnWidth = pictureWidth;
        g.drawnHeight = pictureHeight;
        g.offsetX = (w - pictureWidth) / 2;
        g.offsetY = (h - pictureHeight) / 2;
        s.picture(picture, g.offsetX, g.offsetY, pictureWidth, pictureHeight);
    }
    const FieldGeometry g = gFieldPicture.geometry;
    const kit::ScratchFont font("Segoe UI", fieldLabelPoints(g.drawnHeight, kit::rowsToPixels(1)), "CA");
    if (calibration.valid) {
        auto measure = [&s, &font](const std::string& text, int& tw, int& th) {
            s.textSize(text, font.number(), tw, th);
        };
        for (const FieldLabelBox& b : fieldLabelBoxes(calibration, g, labels, measure))
            drawLabel(s, b, font.number());
    }
}

namespace field_painter_cpp {
namespace {
HeldDrawing gFieldViewHold;
} // namespace
} // namespace field_painter_cpp

void holdFieldView()
{
    using namespace field_painter_cpp;
    gFieldViewHold.hold();
}

bool releaseFieldView()
{
    using namespace field_painter_cpp;
    return gFieldViewHold.release();
}

int drawFieldView()
{
    using namespace field_painter_cpp;
    if (!gFieldViewHold.drawNow())
        return 1;
    int w = 0, h = 0;
    if (!kit::canvasSize(kViewer, kFieldView, w, h) || w <= 0 || h <= 0) {
        w = 800;
        h = 600;
    }
    ensureFieldPicture(w, h);
    kit::canvasDraw(
        kViewer, kFieldView,
        [w, h](kit::Surface& s) {
            paintFieldView(s, w, h, gFieldPicture.picture, gFieldPicture.width, gFieldPicture.height,
                           gParkCalibration, gFieldLabels);
        },
        "V");
    return 1;
}

void parkViewShow(const std::string& picture, int mode)
{
    using namespace field_painter_cpp;
    if (!picture.empty()) {
        loadParkCalibration(picture, nb_prog_loc + "xgr\\park_calibration.txt");
        drawFieldView();
    }
    if (mode == 1)
        return;
    if (mode == 0) {
        kit::setText(kViewer, kCommentary, "");
        kit::setText(kViewer, kAnnouncement, "");
    }
    const std::string layout = xgrFile(parkLayoutFile(picture));
    if (!layout.empty() && pictureFileExists(layout)) {
        kit::setText(kViewer, kLayoutCaption, "Park Layout");
        HLX_DrawPNGToCanvas(kViewer, kParkLayout, layout, kit::colorValue(kPanelGround), false, 4, false);
    } else {
        kit::canvasClear(kViewer, kParkLayout);
    }
    const std::string reference = xgrFile(parkReferenceFile(picture));
    // a park without a reference picture shows no button to open it
    const bool referenced = !reference.empty() && pictureFileExists(reference);
    kit::setText(kViewer, kReferenceCaption, referenced ? "Reference" : "");
    kit::show(kViewer, kReferenceCaption, referenced);
}

void prefetchParkPictures(const std::string& picture)
{
    using namespace field_painter_cpp;
    if (!trimBlanks(picture).empty())
        prefetchPictureFiles({xgrFile(picture), xgrFile(parkLayoutFile(picture))});
}

void baseStatePicture(int outs, const std::string& first, const std::string& second, const std::string& third)
{
    using namespace field_painter_cpp;
    drawPictureFit(kViewer, kBaseState, nb_prog_loc + "skn\\" + baseStateFile(outs, first, second, third));
}

namespace field_painter_cpp {
namespace {

const std::string kPanelSeparator = " \x95 "; // a blank, the bullet, a blank
const std::string kEmDash = "\x97";

std::string trimRight(const std::string& text)
{
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

} // namespace
} // namespace field_painter_cpp

std::string parkPanelTitle(const ParkConfigRecord& park)
{
    using namespace field_painter_cpp;
    const std::string name = trimRight(park.parkName);
    return park.year > 0 ? name + " (" + std::to_string(park.year) + ")" : name;
}

std::string parkPanelFences(const ParkConfigRecord& park)
{
    using namespace field_painter_cpp;
    static const char* const kNames[5] = {"LF ", "LC ", "CF ", "RC ", "RF "};
    std::string line;
    for (int i = 0; i < 5; ++i) {
        const int feet = park.distances[static_cast<size_t>(parkconfig::kPrimaryDistance[i])];
        line += (i ? kPanelSeparator : std::string()) + kNames[i] + (feet > 0 ? std::to_string(feet) + "'" : kEmDash);
    }
    return line;
}

std::string parkPanelFactors(const ParkConfigRecord& park, bool rightHanded)
{
    using namespace field_painter_cpp;
    const size_t side = rightHanded ? parkconfig::Right : parkconfig::Left;
    auto factor = [&](parkconfig::Stat stat) { return std::to_string(park.statFactors[static_cast<size_t>(stat)][side]); };
    return std::string(rightHanded ? "RHB   HR " : "LHB   HR ") + factor(parkconfig::HR) + kPanelSeparator + "2B " +
           factor(parkconfig::Double) + kPanelSeparator + "3B " + factor(parkconfig::Triple);
}

std::string parkCapacityText(int32_t capacity)
{
    using namespace field_painter_cpp;
    std::string digits = std::to_string(capacity < 0 ? -static_cast<int64_t>(capacity) : capacity);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return "Capacity: " + std::string(capacity < 0 ? "-" : "") + digits;
}

std::string parkSurfaceText(const std::string& surface)
{
    using namespace field_painter_cpp;
    return "Surface: " + std::string(surface == "N" ? "Natural Grass" : surface == "A" ? "Artificial Turf" : "");
}

void paintParkPanel(kit::Surface& s, int w, int h, const ParkConfigRecord& park)
{
    using namespace field_painter_cpp;
    (void)h;
    const kit::Colour ink = kit::colorValue(kPanelInk);
    const kit::ScratchFont title("Segoe UI", 12, "B"), facts("Segoe UI", 9);
    kit::TextBox centred;
    centred.align = kit::Align::Centre;
    centred.valign = kit::VAlign::Middle;
    s.text(0, 2, w, 22, parkPanelTitle(park), ink, title.number(), centred);
    s.text(0, 25, w, 41, parkPanelFences(park), ink, facts.number(), centred);
    s.text(0, 42, w / 2, 58, parkPanelFactors(park, true), ink, facts.number(), centred);
    s.text(w / 2, 42, w, 58, parkPanelFactors(park, false), ink, facts.number(), centred);
}

void parkPanel(int record)
{
    using namespace field_painter_cpp;
    if (record == -1) {
        kit::canvasClear(kViewer, kParkPanel);
        return;
    }
    if (record <= 0)
        return;
    kit::canvasClear(kViewer, kParkPanel);
    ParkConfigRecord park;
    if (record > parkConfigCount() || readParkConfig(record, park) != 0)
        return;
    int w = 0, h = 0;
    if (!kit::canvasSize(kViewer, kParkPanel, w, h) || w <= 0 || h <= 0)
        return;
    kit::canvasDraw(kViewer, kParkPanel, [w, h, park](kit::Surface& s) { paintParkPanel(s, w, h, park); },
                    std::string(kViewer) + "_" + std::to_string(kParkPanel));
    kit::setText(kViewer, kCapacity, parkCapacityText(park.capacity));
    kit::setText(kViewer, kSurface, parkSurfaceText(park.surface));
    if (!park.faces.empty())
        kit::setText(kViewer, kOrientation, "Orientation: " + park.faces);
}

std::string parkReferencePhoto(int record)
{
    using namespace field_painter_cpp;
    ParkConfigRecord park;
    if (record < 1 || record > parkConfigCount() || readParkConfig(record, park) != 0)
        return {};
    for (const std::string& name : {parkReferenceFile(park.pictureFile), parkLayoutFile(park.pictureFile)}) {
        const std::string file = xgrFile(name);
        if (!file.empty() && pictureFileExists(file))
            return file;
    }
    return {};
}

bool showParkReferencePhoto(int record)
{
    using namespace field_painter_cpp;
    const std::string file = parkReferencePhoto(record);
    if (file.empty())
        return false;
    HLX_DrawPNGToCanvas(kViewer, kFieldView, file, kit::colorValue(kPanelGround), false, 4, false);
    return true;
}

int scopeLines(const std::string& row)
{
    using namespace field_painter_cpp;
    if (!kit::controlExists(kViewer, kBatterScope))
        return 0;
    kit::clearItems(kViewer, kBatterScope);
    if (kit::controlExists(kViewer, kPitcherScope))
        kit::clearItems(kViewer, kPitcherScope);
    int xWidth = 0, xHeight = 0;
    kit::textSize("X", kScopeFont, xWidth, xHeight);
    const int columns =
        xWidth > 0 ? kit::columnsToPixels(kit::controlPlaceOf(kViewer, kBatterScope).width) / xWidth : 0;
    kit::addItem(kViewer, kBatterScope, scopeCentred(kScopeBatterHeader, columns));
    kit::addItem(kViewer, kBatterScope, scopeCentred(scopeBatterLine(row), columns));
    if (!kit::controlExists(kViewer, kPitcherScope))
        return 0;
    kit::addItem(kViewer, kPitcherScope, kScopePitcherHeader);
    kit::addItem(kViewer, kPitcherScope, scopeCentred(scopePitcherLine(row), columns));
    return 1;
}
