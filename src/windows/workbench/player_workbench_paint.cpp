// The painted parts of the player workbench: its fonts, the pictures of the
// buttons, the trend icons of the ranks, the panels behind the name and rank
// blocks, the backdrops, the legend bar, the framed photo, the gradient
// captions over the filters and the height of the filters' items.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/draw.h"
#include "kit/forms.h"
#include "kit/fonts.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/photos.h"
#include "ui/canvas.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "windows/workbench/player_workbench_shared.h"

namespace player_workbench_paint_cpp {
namespace {

using C = WorkbenchControl;
using namespace workbench;

constexpr int kLegendFont = 65; // the caption strips' font (Segoe UI 9)

std::string gPhoto; // the kit picture of the photo shown
std::map<C, PressLook> gPress;

std::string form() { return kWorkbench.name(); }
kit::Colour colour(int n) { return kit::colorValue(n); }

// " Played in Negro Leagues | * - Pro-rated salary amount | ..." behind a
// blank and the superscript one.
std::string legend()
{
    return std::string(" \xB9") + " Played in Negro Leagues    |    * - Pro-rated salary amount   |    TM - Career Mode   |    " +
           "i - Incomplete statistical data    |    " + "\x86" + " - Poison Team or Player    |   " + "\x95" +
           " - Stolen Player";
}

const char* buttonFile(C button)
{
    switch (button) {
    case C::Exit: return "button_db_exit.bmp";
    case C::TagPlayer: return "button_tag.bmp";
    case C::DraftCard: return "button_draft.bmp";
    case C::Information: return "button_info.bmp";
    case C::Historical: return "button_historical.bmp";
    case C::ParkAdjusted: return "button_parkadj.bmp";
    case C::ParkEraAdjusted: return "button_park_eraadj.bmp";
    case C::AllSeasons: return "button_allseaons.bmp";
    case C::QualifyingSeasons: return "button_hlxseasons.bmp";
    default: return "";
    }
}

// The window's pictures, loaded once and kept for the program's run.
std::map<std::string, std::string> gKept;

std::string keptPicture(const std::string& file)
{
    auto it = gKept.find(file);
    if (it != gKept.end() && kit::pictureExists(it->second))
        return it->second;
    const std::string picture = pictureFileExists(file) ? loadPictureFile(file, 0, 0, true) : std::string();
    gKept[file] = picture;
    return picture;
}

bool isKept(const std::string& file)
{
    auto it = gKept.find(file);
    return it != gKept.end() && kit::pictureExists(it->second);
}

const char* trendResource(int trend) { return trend == 1 ? "$HIGHER" : trend == 2 ? "$LOWER" : trend == 3 ? "$STASIS" : ""; }

std::string trendPicture(int trend)
{
    const char* resource = trendResource(trend);
    return *resource ? keptPicture(programResourceFile(resource)) : std::string();
}

int gPhotoNumber = 0; // the player whose photo gPhoto is

} // namespace
} // namespace player_workbench_paint_cpp

void workbenchDefineFonts()
{
    using namespace player_workbench_paint_cpp;
    kit::defineFont(kListFont, "Segoe UI", 10);
    kit::defineFont(kCaptionFont, "Calibri", 12);
    kit::defineFont(kArialFont, "Arial", 10);
    kit::defineFont(kSplitFont, "Tahoma", 8);
    kit::defineFont(kShareFont, "Segoe UI", 8);
    kit::defineFont(kTextFont, "Segoe UI", 9);
    kit::defineFont(kSemi12Font, "Segoe UI Semibold", 12);
    kit::defineFont(kSemi10Font, "Segoe UI Semibold", 10);
    kit::defineFont(kCalibri11Font, "Calibri", 11);
    kit::defineFont(kVerdanaFont, "Verdana", 10);
    kit::defineFont(kVerdanaSmallFont, "Verdana", 9);
    kit::defineFont(kVerdanaBoldFont, "Verdana", 10, "B");
    kit::defineFont(kVerdanaHeadingFont, "Verdana", 18, "B");
    kit::defineFont(kSemi9Font, "Segoe UI Semibold", 9);
    kit::defineFont(kCalibri10Font, "Calibri", 10);
    kit::defineFont(kNameFont, "Segoe UI", 12, "B");
    kit::defineFont(kTabFont, "Verdana", 10);
    kit::defineFont(kBioFont, "Segoe UI", 10);
    kit::defineFont(kOwnerDrawFont, "Calibri", 12);
    if (!kit::fontDefined(kLegendFont))
        kit::defineFont(kLegendFont, "Segoe UI", 9);
}

void workbenchFreeFonts()
{
    using namespace player_workbench_paint_cpp;
    for (int f = kFirstFont; f <= kLastFont; ++f)
        kit::freeFont(f); // font 65 stays: the caption strips of other windows draw with it
}

void workbenchPicturesPrefetch(int playerNumber)
{
    using namespace player_workbench_paint_cpp;
    std::vector<std::string> files = {nb_prog_loc + "skn\\workbench_backdrop.png",
                                      nb_prog_loc + "Graphics\\field-diagram.bmp"};
    for (C button : {C::Exit, C::TagPlayer, C::DraftCard, C::Information, C::Historical, C::ParkAdjusted,
                     C::ParkEraAdjusted, C::AllSeasons, C::QualifyingSeasons})
        files.push_back(nb_prog_loc + "Graphics\\" + buttonFile(button));
    for (int trend = 1; trend <= 3; ++trend)
        files.push_back(programResourceFile(trendResource(trend)));
    std::erase_if(files, isKept);
    if (playerNumber > 0)
        files.push_back(playerPhotoFile(playerNumber));
    prefetchPictureFiles(files);
}

std::string workbenchButtonPicture(WorkbenchControl button)
{
    using namespace player_workbench_paint_cpp;
    return keptPicture(nb_prog_loc + "Graphics\\" + buttonFile(button));
}

std::string workbenchFieldDiagram()
{
    using namespace player_workbench_paint_cpp;
    return keptPicture(nb_prog_loc + "Graphics\\field-diagram.bmp");
}

void workbenchButtonPress(WorkbenchControl button, int cmsg)
{
    using namespace player_workbench_paint_cpp;
    pictureButtonPress(form(), kWorkbench.id(button), cmsg, gPress[button]);
}

void workbenchTrendPaint(WorkbenchControl canvas, int trend)
{
    using namespace player_workbench_paint_cpp;
    const std::string picture = trendPicture(trend);
    int w = 0, h = 0;
    if (!kit::canvasSize(form(), kWorkbench.id(canvas), w, h))
        return;
    kit::canvasDraw(form(), kWorkbench.id(canvas), [&](kit::Surface& s) {
        s.fill(0, 0, w, h, colour(606));
        if (!picture.empty()) {
            const int side = std::min(22, std::min(w, h));
            s.picture(picture, (w - side) / 2, (h - side) / 2, side, side);
        }
    });
}

bool workbenchBackdropFit()
{
    using namespace player_workbench_paint_cpp;
    // the backdrop reaches the window's right and bottom edges, whatever size
    // the window took (its least size, a stored one, the owner's)
    const std::string f = form();
    const int id = kWorkbench.id(C::Backdrop);
    const kit::Place window = kit::formPlaceOf(f), b = kit::controlPlaceOf(f, id);
    const double width = std::max(b.width, window.width - b.column);
    const double height = std::max(b.height, window.height - b.row);
    if (width == b.width && height == b.height)
        return false;
    kit::controlPlace(f, id, b.column, b.row, width, height);
    return true;
}

void workbenchPanelsPaint()
{
    using namespace player_workbench_paint_cpp;
    const std::string f = form();
    workbenchBackdropFit();
    int w = 0, h = 0;
    if (kit::canvasSize(f, kWorkbench.id(C::Backdrop), w, h))
        kit::canvasDraw(f, kWorkbench.id(C::Backdrop), [&](kit::Surface& s) {
            s.fill(0, 0, w, h, colour(kBackdropColour));
            const std::string art = keptPicture(nb_prog_loc + "skn\\workbench_backdrop.png");
            if (!art.empty())
                s.picture(art, 0, 0, w, h);
        });
    // the profile canvases keep the panel's look until their profiles are drawn
    for (C panel : {C::RankBand, C::NameBand, C::ExportBackdrop, C::SearchBackdrop, C::PitcherHitProfile,
                    C::PitchProfile, C::BatProfile, C::DefProfile})
        if (workbenchMade(panel)) // (a page made later paints its own)
            simplePanel(f, kWorkbench.id(panel));
    captionBar(f, kWorkbench.id(C::Legend), legend(), "", CaptionLook::Dark);
}

void workbenchPanelPaint(WorkbenchControl panel)
{
    using namespace player_workbench_paint_cpp;
    simplePanel(form(), kWorkbench.id(panel));
}

void workbenchPhotoShow(int playerNumber)
{
    using namespace player_workbench_paint_cpp;
    // the opening shows the player's photo before his load shows it again
    if (playerNumber <= 0 || playerNumber != gPhotoNumber || !kit::pictureExists(gPhoto)) {
        workbenchPhotoFree();
        if (playerNumber > 0)
            gPhoto = loadPictureFile(playerPhotoFile(playerNumber), 0, 0, true);
        gPhotoNumber = gPhoto.empty() ? 0 : playerNumber;
    }
    framedPanel(form(), kWorkbench.id(C::Photo), gPhoto);
}

void workbenchPhotoFree()
{
    using namespace player_workbench_paint_cpp;
    if (!gPhoto.empty())
        kit::pictureFree(gPhoto);
    gPhoto.clear();
    gPhotoNumber = 0;
}

void workbenchGradientCaptionDraw(WorkbenchControl caption)
{
    using namespace player_workbench_paint_cpp;
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    const kit::Colour back = colour(caption == C::GroupCaption ? 1 : 41);
    // from a little lighter than the ground to it: the white caption reads all along
    s.gradient(0, 0, item->width, item->height, colourBlend(back, kit::rgb(255, 255, 255), 85), back, false);
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, item->width, item->height, caption == C::GroupCaption ? "Selected Group" : "Selected Pool",
           colour(15), kCalibri10Font, box);
}

void workbenchFilterItemMeasure()
{
    using namespace player_workbench_paint_cpp;
    int w = 0, h = 0;
    kit::textSize("XXX", kOwnerDrawFont, w, h);
    kit::ownerMeasureAnswer(static_cast<int>(1.25 * h));
}
