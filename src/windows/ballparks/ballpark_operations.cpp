// The ballpark operations window FORM41: its controls and tabs, the load
// sequence, the closing with the team-file snapshot rule, the repaint, the
// owner-drawn rows of its four lists and its tab strip. The tabs' contents
// live beside it: ballpark_lists.cpp (League Parks, Park Marketplace list and
// climate, My Ballpark), ballpark_request.cpp (the park change request) and
// ballpark_museum.cpp (Park Museum).
#include "windows/ballparks/ballpark_operations.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <filesystem>
#include <vector>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "engines/parks/leagueparks.h"
#include "engines/parks/parklist.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/input.h"
#include "kit/labeltop.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/parkconfig.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "ui/canvas.h"
#include "ui/designed_layout.h"
#include "ui/listview.h"
#include "ui/palette.h"
#include "ui/parkplan.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "windows/ballparks/ballpark_museum.h"
#include "windows/ballparks/ballpark_shared.h"
#include "windows/ballparks/park_diagram.h"
#include "windows/office/office_snapshot.h"
#include "windows/community/join_league.h"

int32_t gParkPickRow = -1;
int32_t gMyParkRecord = 0;

void resetBallparkLeagueState()
{
    gMyParkRecord = 0;
    gParkPickRow = -1;
}

namespace ballparks {

std::vector<std::string> histLeagueTable()
{
    std::vector<std::string> t;
    for (int n = 0; n <= 13; ++n)
        t.push_back(gHistLeague.value(n));
    return t;
}

std::vector<std::string> cityTableEntries()
{
    std::vector<std::string> t;
    for (int n = 0; n <= 67; ++n)
        t.push_back(gCityTable.value(n));
    return t;
}

std::string parkPictureFile(const std::string& name)
{
    const std::string trimmed = trimBlanks(name);
    if (trimmed.empty())
        return {};
    // the names come from data files: they must name a file inside "xgr\"
    try {
        if (!resolveInside(nativePath(nb_prog_loc + "xgr").string(), trimmed))
            return {};
    } catch (...) {
        return {};
    }
    return nb_prog_loc + "xgr\\" + trimmed;
}

} // namespace ballparks

namespace ballpark_operations_cpp {
namespace {

using namespace ballparks;
using K = kit::ControlKind;

const char* const kTabsFour = " League Parks | Park Marketplace | Park Museum | My Ballpark ";
const char* const kTabsSix =
    " League Parks | Park Marketplace | Park Museum | My Park Profile | My Park Engineering | My Park Layout ";
const char* const kSizeKey = "[DISPARKS]";
const char* const kPlaceKey = "[DISPARKSLOC]";
constexpr double kMaxWidth = 194, kMaxHeight = 54.65;
constexpr int kParkListCursor = 15; // the program's pointer over the park lists
const char* const kCapacityNote = "* - For competitive balance, all parks are assigned a 50,000-seat capacity.";

// Every control of the window, for the layout that follows its size.
constexpr C kAllControls[] = {
    C::LeagueParks, C::Monogram, C::LeagueParkPicture, C::FilterCaption, C::Filter, C::FilterLabel, C::FileRequest,
    C::Rights, C::Pending, C::Policy, C::MarketPicture, C::ParkList, C::Profile, C::ProfilePanel, C::Collections,
    C::MuseumParks, C::MuseumPicture, C::MuseumStatus, C::MuseumText, C::MuseumDiagram, C::CollectionsCaption,
    C::ParksCaption, C::Documents, C::ViewEngineering, C::ParkTitle, C::ClimateCaption, C::TrendsCaption, C::Trends,
    C::EffectsCaption, C::Dimensions, C::Fences, C::Capacity, C::Backstop, C::FairTerritory, C::FoulTerritory,
    C::Games, C::Faces, C::Cover, C::OwnParkPicture, C::Location, C::Climate, C::LocationCaption, C::DetailsCaption,
    C::SurfaceCaption, C::CoverCaption, C::FoulCaption, C::Surface, C::CapacityCaption, C::Factors, C::FacesCaption,
    C::LeagueYear, C::GamesCaption, C::FairCaption, C::BackstopCaption, C::LeagueYearCaption, C::DetailsPanel,
    C::EffectsPanel, C::AltPicture, C::Diagram, C::Spare, C::Exit, C::Banner, C::CapacityNote, C::Tabs};

DesignedLayout gDesigned;

bool gLoading = false;  // from the load's start to the end of the fade-in
bool gRepaint = false;  // set by the first sizing; never cleared during the run
std::string gTabCaptions = kTabsFour;
PressLook gExitLook;

std::string form() { return kBallparks.name(); }

void make(C c, K kind, const std::string& text, double column, double row, double width, double height, int layer,
          const std::string& properties = "")
{
    kBallparks.create(c, kind, text, column, row, width, height, layer, properties);
}

void caption(C c, const std::string& text, double column, double row, double width, int layer)
{
    make(c, K::Label, text, column, row, width, 1.5, layer);
    kBallparks.setColors(c, 612, -1);
}

void detail(C caption_, const char* text, C value, double column, double row)
{
    make(caption_, K::Label, text, column, row, 13, 1.4, 4);
    kBallparks.setColors(caption_, 609, -1);
    make(value, K::Label, "", column + 13, row, 16, 1.4, 4);
    kBallparks.setColors(value, 605, -1);
}

void list(C c, const std::string& columns, int slot, int text, int back, double column, double row, double width,
          double height, int layer)
{
    make(c, K::ListView, columns, column, row, width, height, layer);
    setColumnAlignment(slot, columns);
    kBallparks.setColors(c, text, back);
    kBallparks.call(kit::lvSetOwnerDraw, c, true);
    kBallparks.call(kit::lvSetGridLines, c, false);
    if (c != C::Factors)
        kBallparks.setFont(c, gListFont);
}

int slotOf(C list)
{
    switch (list) {
    case C::ParkList: return kParkListSlot;
    case C::LeagueParks: return kLeagueParksSlot;
    case C::Climate: return kClimateSlot;
    default: return kFactorsSlot;
    }
}

// ---- the rows of the four lists ----------------------------------------------------

void rowMeasure(C list)
{
    int w = 0, h = 0;
    kit::textSize("XXX", kit::controlFont(form(), kBallparks.id(list)), w, h);
    kit::ownerMeasureAnswer(static_cast<int>(std::floor(1.25 * h)));
}

void rowPaint(C list)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    const std::string f = form();
    const int id = kBallparks.id(list);
    kit::Surface& s = *item->surface;
    s.save();
    const std::vector<int> order = kit::lvColumnOrder(f, id);
    int width = 0;
    for (size_t p = 0; p < order.size(); ++p)
        width += kit::lvColumnWidth(f, id, static_cast<int>(p));
    width = std::max(width, 0);
    const int row = item->item;
    const kit::Colour text = kit::colorValue(item->selected ? 603 : 600);
    s.fill(-2, -2, width + 4, item->height + 4, kit::colorValue(item->selected ? 604 : row % 2 == 0 ? 601 : 602));
    if (!item->selected && row > 0 && (row + 1) % 5 == 0)
        s.line(0, item->height - 1, width, item->height - 1, kit::colorValue(608));
    int x0 = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const int x1 = x0 + kit::lvColumnWidth(f, id, static_cast<int>(p));
        auto [box, left, right] = headerAlignedPlace(slotOf(list), order[p], x0, x1 - 1, 6, 5);
        box.ellipsis = true;
        s.text(left, 0, right, item->height, kit::lvCell(f, id, row, order[p]), text, gListFont, box);
        x0 = x1;
    }
    s.restore();
}

void listSetUp(C list)
{
    listViewHeaderSubclass(form(), kBallparks.id(list), slotOf(list));
    listViewHeaderRedraw(form(), kBallparks.id(list));
}

void listRows(C list, int cmsg)
{
    if (cmsg == kit::EvMeasureItem)
        rowMeasure(list);
    else if (cmsg == kit::EvOwnerDraw)
        rowPaint(list);
}

// ---- the tab strip -----------------------------------------------------------------

void tabPaint(int tab)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || tab < 0)
        return;
    kit::Surface& s = *item->surface;
    const bool selected = kBallparks.selected(C::Tabs) == tab;
    const int w = item->width, h = item->height;
    s.solid(0, 0, w - 1, h - 1, kit::colorValue(selected ? 749 : 603), kit::colorValue(601));
    s.outline(0, 0, w - 1, h - 1, kit::colorValue(selected ? 749 : 600));
    if (selected) {
        s.line(4, h - 3, w - 4, h - 3, kit::colorValue(749));
        s.line(5, 2, w - 5, 2, kit::colorValue(749));
    }
    if (item->focus)
        s.outline(1, 1, w - 2, h - 2, kit::rgb(0, 0, 0));
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, w, h, trimBlanks(numberedField(gTabCaptions, tab + 1, '|')), kit::colorValue(selected ? 749 : 603),
           kit::controlFont(form(), kBallparks.id(C::Tabs)), box);
}

void tabBackground(int& cancel)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    item->surface->solid(0, 0, item->width, item->height, kit::colorValue(32), kit::colorValue(36));
    cancel = 1;
}

void altPicturesWhenShown();

void tabEvents(int cmsg, int cval, int& cancel)
{
    switch (cmsg) {
    case kit::EvChange:
        kBallparks.displayLayer(cval + 1);
        if (cval + 1 == 3)
            museumTabShown();
        altPicturesWhenShown();
        break;
    case kit::EvOwnerDraw: tabPaint(cval); break;
    case kit::EvEraseBackground: tabBackground(cancel); break;
    default: break;
    }
}

// ---- layout --------------------------------------------------------------------------

// Controls keep their design places scaled to the window's size; texts keep
// their height (one line stays one line), the exit button its size.
bool keepsHeight(C c)
{
    static const C lines[] = {
        C::FilterCaption, C::Filter, C::FilterLabel, C::FileRequest, C::Rights, C::Pending, C::MuseumStatus,
        C::CollectionsCaption, C::ParksCaption, C::ViewEngineering, C::ParkTitle, C::ClimateCaption,
        C::TrendsCaption, C::EffectsCaption, C::Fences, C::Capacity, C::Backstop, C::FairTerritory,
        C::FoulTerritory, C::Games, C::Faces, C::Cover, C::Location, C::LocationCaption, C::DetailsCaption,
        C::SurfaceCaption, C::CoverCaption, C::FoulCaption, C::Surface, C::CapacityCaption, C::FacesCaption,
        C::LeagueYear, C::GamesCaption, C::FairCaption, C::BackstopCaption, C::LeagueYearCaption, C::Spare, C::Tabs};
    return std::find(std::begin(lines), std::end(lines), c) != std::end(lines);
}

void layout()
{
    spreadDesignedLayout(
        form(), gDesigned, [](int control) { return static_cast<C>(control) == C::Exit; },
        [](int control) { return keepsHeight(static_cast<C>(control)); });
}

// ---- pictures ------------------------------------------------------------------------

void drawFramePictures()
{
    const std::string f = form();
    sizeToCanvas_(f, kBallparks.id(C::Banner), nb_prog_loc + "skn\\banner_ballparks.png", 0, "", "");
    themedPanel(f, kBallparks.id(C::DetailsPanel), 0, -1);
    themedPanel(f, kBallparks.id(C::EffectsPanel), 0, -1);
    simplePanel(f, kBallparks.id(C::ProfilePanel));
    HLX_DrawPNGToCanvas(f, kBallparks.id(C::Monogram), nb_prog_loc + "skn\\monogram.png", kit::colorValue(36), false,
                        4, false);
    captionBar(f, kBallparks.id(C::CapacityNote), kCapacityNote, "{C}", CaptionLook::Dark);
}

// The engineering tab: the owner's park's plan drawn from its configuration
// record; without a record, its engineering picture when one is on file.
void drawOwnParkAltPictures()
{
    ParkConfigRecord park;
    int w = 0, h = 0;
    if (gMyParkRecord >= 1 && readParkConfig(gMyParkRecord, park) == 0 &&
        kBallparks.call(kit::canvasSize, C::AltPicture, w, h) && w > 0 && h > 0) {
        kBallparks.call(kit::canvasClear, C::AltPicture);
        kBallparks.call(kit::canvasDraw, C::AltPicture,
                        [w, h, park](kit::Surface& s) { paintParkPlan(s, w, h, park, kWindowFont); },
                        "Form41_ParkPlan");
    } else if (gParkHasAlt) {
        drawPictureFit(form(), kBallparks.id(C::AltPicture), gParkAltPath);
    }
    // the diagram fitted to its canvas, enlarged when its file is smaller
    if (gParkHasDiagram)
        HLX_DrawPNGToCanvas(form(), kBallparks.id(C::Diagram), gParkDiagramPath, kit::colorValue(36), true, 4, false);
}

// The engineering drawing and the layout diagram are drawn when one of
// their tabs is shown, and again there after a sizing.
bool gAltPicturesDrawn = false;

void altPicturesWhenShown()
{
    const int layer = kBallparks.selected(C::Tabs) + 1;
    if (gAltPicturesDrawn || (layer != 5 && layer != 6))
        return;
    drawOwnParkAltPictures();
    gAltPicturesDrawn = true;
}

void repaint()
{
    if (gLoading || !gRepaint)
        return;
    ownParkModelRepaint();
    drawFramePictures();
    gAltPicturesDrawn = false;
    altPicturesWhenShown();
}

// ---- design ----------------------------------------------------------------------------

void design()
{
    kit::setColors(form(), 0, 600, 36);
    gTabCaptions = gParkHasAlt || gParkHasDiagram ? kTabsSix : kTabsFour;

    // ---- every tab: the ground first ----
    make(C::Banner, K::Canvas, "", 0, 0, 126, 4, 0);
    make(C::CapacityNote, K::Canvas, "", 0, 42.4, 126, 1.6, 0);

    // ---- League Parks ----
    list(C::LeagueParks, kLeagueParksColumns, kLeagueParksSlot, 600, 617, 1, 6.5, 82, 35.5, 1);
    make(C::Monogram, K::Canvas, "", 84, 33.5, 41, 8.5, 1);
    kBallparks.setColors(C::Monogram, 36, 36);
    make(C::LeagueParkPicture, K::Canvas, "", 84, 6.5, 41, 26.5, 1);
    leagueParksFill();

    // ---- Park Marketplace ----
    make(C::FilterCaption, K::Label, "Filter:", 1, 6.6, 6, 1.5, 2);
    kBallparks.setColors(C::FilterCaption, 600, -1);
    make(C::Filter, K::ComboBox, "", 7, 6.4, 14, 1.5, 2, "JTV");
    make(C::FilterLabel, K::Label, "Valid Season Range for this league: 1901-1919", 22, 6.6, 61, 1.5, 2);
    kBallparks.setColors(C::FilterLabel, 605, -1);
    make(C::FileRequest, K::Button, "File Park Request", 1, 31.1, 18, 2, 2);
    kBallparks.setTooltip(C::FileRequest, "Select a park, then click here to file your request with the league.");
    make(C::Rights, K::Label, "Park Rights: No", 20.5, 31.35, 19, 1.5, 2);
    kBallparks.setColors(C::Rights, 605, -1);
    make(C::Pending, K::Label, "Request Pending", 40, 31.35, 43, 1.5, 2);
    kBallparks.setColors(C::Pending, 612, -1);
    make(C::Policy, K::MultiLineText, "New Park Narrative", 1, 33.6, 82, 8.4, 2, "MTV");
    kit::setReadOnly(form(), kBallparks.id(C::Policy), true);
    kBallparks.setColors(C::Policy, 600, 601);
    make(C::MarketPicture, K::Canvas, "", 84, 6.5, 41, 18.5, 2);
    list(C::ParkList, kParkListColumns, kParkListSlot, 600, 617, 1, 8.5, 82, 22.25, 2);
    kBallparks.setTooltip(C::ParkList, "Click column heads to sort.");
    for (int column = 0; column < parklist::Columns; ++column)
        if (parkListValueColumn(column))
            kBallparks.call(kit::lvSetColumnSort, C::ParkList, column, kit::ColumnSort::Value);
    make(C::ProfilePanel, K::Canvas, "", 84, 25.5, 41, 16.5, 2);
    make(C::Profile, K::Label, "Park Play Description", 85, 26, 39, 15.5, 2);
    // (its rows: filled as the window starts, once its league filter is set)

    // ---- Park Museum ----
    caption(C::CollectionsCaption, "COLLECTIONS", 1, 6.6, 30, 3);
    make(C::Collections, K::ListBox, "Test", 1, 8.2, 30, 11.5, 3);
    caption(C::ParksCaption, "PARKS", 1, 20.2, 30, 3);
    make(C::MuseumParks, K::ListBox, "", 1, 21.8, 30, 20.2, 3);
    for (C box : {C::Collections, C::MuseumParks})
        kBallparks.setColors(box, 600, 601);
    make(C::MuseumPicture, K::Canvas, "", 32, 6.5, 51, 22, 3);
    make(C::MuseumDiagram, K::Canvas, "", 84, 6.5, 41, 22, 3);
    museumPlaceholder(0);
    make(C::MuseumStatus, K::Label, "", 84, 29, 41, 1.5, 3);
    kBallparks.setColors(C::MuseumStatus, 605, -1);
    make(C::MuseumText, K::MultiLineText, "Test", 32, 29, 51, 13, 3, "MTV");
    kit::setReadOnly(form(), kBallparks.id(C::MuseumText), true);
    kBallparks.setColors(C::MuseumText, 600, 601);
    make(C::Documents, K::Label, "Engineering Diagram Available", 84, 31, 41, 3, 3);
    kBallparks.setColors(C::Documents, 600, -1);
    make(C::ViewEngineering, K::Button, "View Engineering Drawing", 84, 34.5, 24, 2, 3);

    // ---- My Ballpark ----
    make(C::DetailsPanel, K::Canvas, "", 1, 6.5, 60, 35.5, 4);
    make(C::EffectsPanel, K::Canvas, "", 62, 6.5, 63, 35.5, 4);
    make(C::ParkTitle, K::Label, "Veterans Stadium", 2, 7.25, 58, 2, 4, "C");
    kBallparks.setColors(C::ParkTitle, 605, -1);
    kBallparks.setFont(C::ParkTitle, 798);
    kBallparks.call(kit::labelTextCentred, C::ParkTitle);
    caption(C::DetailsCaption, "Park Details", 3, 9.75, 30, 4);
    detail(C::LocationCaption, "Location:", C::Location, 3, 11.5);
    detail(C::SurfaceCaption, "Surface:", C::Surface, 3, 13);
    detail(C::CoverCaption, "Cover:", C::Cover, 3, 14.5);
    detail(C::FoulCaption, "Foul Territory:", C::FoulTerritory, 3, 16);
    detail(C::CapacityCaption, "Capacity *:", C::Capacity, 3, 17.5);
    detail(C::FacesCaption, "Faces:", C::Faces, 31, 11.5);
    detail(C::GamesCaption, "Games:", C::Games, 31, 13);
    detail(C::FairCaption, "Fair Territory:", C::FairTerritory, 31, 14.5);
    detail(C::BackstopCaption, "Backstop:", C::Backstop, 31, 16);
    detail(C::LeagueYearCaption, "Lg - Year:", C::LeagueYear, 31, 17.5);
    caption(C::EffectsCaption, "Park Effects / Dimensions", 3, 19.5, 40, 4);
    make(C::Dimensions, K::Label, "Dimensions (LF to RF)", 3, 21.1, 57, 2.6, 4);
    make(C::Fences, K::Label, "Fence Hieghts (LF to RF)", 3, 23.8, 57, 1.4, 4);
    for (C c : {C::Dimensions, C::Fences})
        kBallparks.setColors(c, 600, -1);
    list(C::Factors, kParkFactorColumns, kFactorsSlot, 600, 602, 3, 25.6, 56, 5.6, 4);
    caption(C::TrendsCaption, "Current Park Trends", 3, 31.7, 40, 4);
    make(C::Trends, K::Label, "", 3, 33.3, 57, 8.4, 4);
    kBallparks.setColors(C::Trends, 600, -1);
    make(C::OwnParkPicture, K::Canvas, "", 63, 7, 61, 19.5, 4);
    caption(C::ClimateCaption, "Local Climate", 63, 27, 61, 4);
    list(C::Climate, kClimateColumns, kClimateSlot, 600, 602, 63, 28.6, 61, 13, 4);
    // the wind's column carries no width of its own: room for its title
    kBallparks.call(kit::lvSetColumnWidth, C::Climate, 2, 128);
    climateFill(-1);

    // ---- My Park Engineering, My Park Layout ----
    make(C::AltPicture, K::Canvas, "", 1, 6.5, 124, 35.5, 5);
    make(C::Diagram, K::Canvas, "", 1, 6.5, 124, 35.5, 6);
    for (C c : {C::AltPicture, C::Diagram}) {
        kBallparks.setColors(c, 0, 36);
        kBallparks.call(kit::canvasClear, c);
    }

    // ---- every tab ----
    make(C::Spare, K::Label, "", 0.25, 42.6, 0.5, 1.2, 0);
    make(C::Exit, K::PictureButton, "", 120.5, 0.6, 4.5, 2.75, 0, "2T");
    kBallparks.call(kit::setPicture, C::Exit, joinWindowPicture("$NEWEXIT"));
    kBallparks.setTooltip(C::Exit, "EXIT");
    make(C::Tabs, K::TabStrip, gTabCaptions, 1, 4.4, 124, 1.8, 0);
    kit::defineFont(kTabsFont, "Verdana", 10, "");
    kBallparks.setFont(C::Tabs, kTabsFont);
    kBallparks.call(kit::setOwnerDrawn, C::Tabs, true);
    kBallparks.displayLayer(1);
    std::vector<int> controls;
    for (C c : kAllControls)
        controls.push_back(kBallparks.id(c));
    gDesigned = recordDesignedLayout(form(), controls);
}

// ---- events ----------------------------------------------------------------------------

void load()
{
    gLoading = true;
    gParkPickRow = -1;
    requestState();
    kit::defineFont(kWindowFont, "Segoe UI", 9, "");
    kBallparks.setColors(C::Profile, 600, 602);
    if (gListFontSet == 1)
        kit::formSetOpacity(form(), 0);
    formSizeRestore(form(), kSizeKey, kPlaceKey, kMaxWidth, kMaxHeight);
    layout();
    // the pictures the load draws are made on workers at their canvases'
    // sizes while it goes on: the frame's and the owner's park now, the park
    // list's first row's once the list is filled
    const std::string ownModel = ownParkModelFile();
    prepareCanvasPictures(form(), {{kBallparks.id(C::Banner), nb_prog_loc + "skn\\banner_ballparks.png"},
                                   {kBallparks.id(C::Monogram), nb_prog_loc + "skn\\monogram.png", true, false, 4},
                                   {kBallparks.id(C::OwnParkPicture), ownModel},
                                   {kBallparks.id(C::LeagueParkPicture), ownModel}});
    drawFramePictures();
    for (C l : {C::LeagueParks, C::ParkList, C::Climate, C::Factors})
        listSetUp(l);
    teamFileOpeningCopy(kParksOpenCopy);
    requestPolicy();
    // the marketplace list filled first: its fill finds the owner's park
    // record, which the owner's park panel reads
    filterItems();
    prepareCanvasPictures(form(), {{kBallparks.id(C::MarketPicture), parkListModelFile(0)}});
    ownParkPanel();
    kBallparks.call(kit::lvSelectRow, C::ParkList, 0);
    kBallparks.post(C::ParkList, kit::EvPosted, 0);
    ownParkPictures();
    gAltPicturesDrawn = false;
    altPicturesWhenShown();
}

void shown()
{
    kit::setFocus(form(), kBallparks.id(C::Exit));
    if (gListFontSet == 1)
        kit::formFade(form(), 50, 100, 5, gTransitionDelay);
    gLoading = false;
}

void closing()
{
    if (kit::formExists(kParkDiagram.name()))
        kit::formClose(kParkDiagram.name());
    teamFileCloseAndQueue(kParksOpenCopy, kParksCloseCopy);
    if (gListFontSet == 1)
        kit::formFade(form(), 50, 0, 5, gTransitionDelay);
    formSizeSave(form(), kSizeKey, kPlaceKey, kMaxWidth, kMaxHeight);
    kit::freeFont(kWindowFont);
    kit::freeFont(kTabsFont);
}

void windowEvents(int cmsg, int& cancel)
{
    switch (cmsg) {
    case kit::EvCloseRequest: cancel = 0; break;
    case kit::EvStarted: load(); break;
    case kit::EvShown: shown(); break;
    case kit::EvSizing:
        gRepaint = true;
        cancel = 0;
        break;
    case kit::EvSize:
        layout();
        repaint();
        break;
    case kit::EvClose: closing(); break;
    default: break;
    }
}

// The pointer over the two park lists: the program's own (15) when the owner
// chose the program's pointers; in either case the kit's own is refused.
void parkListPointer(C list, int& cancel)
{
    if (gCustomPointers == 1)
        kit::setCursor(form(), kBallparks.id(list), kParkListCursor);
    cancel = 1;
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C control = static_cast<C>(cid);
    switch (control) {
    case C::Form: windowEvents(cmsg, cancel); break;
    case C::LeagueParks:
        if (cmsg == kit::EvCursor)
            parkListPointer(control, cancel);
        leagueParksEvents(cmsg, cval);
        listRows(control, cmsg);
        break;
    case C::Filter:
        if (cmsg == kit::EvChange)
            parkListFill();
        break;
    case C::FileRequest:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Select a park, then click here to file your request with the league.");
        fileRequestEvents(cmsg);
        break;
    case C::ParkList:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Click column heads to sort.");
        if (cmsg == kit::EvCursor)
            parkListPointer(control, cancel);
        parkListEvents(cmsg, cval);
        listRows(control, cmsg);
        break;
    case C::Collections:
    case C::MuseumParks:
    case C::MuseumText: museumEvents(control, cmsg, cval); break;
    case C::ViewEngineering:
        if (cmsg == kit::EvClick)
            FORM41A_Display(form());
        break;
    case C::Climate:
    case C::Factors: listRows(control, cmsg); break;
    case C::Exit:
        if (cmsg == kit::EvTooltip) {
            kit::setTooltipText("EXIT");
            break;
        }
        pictureButtonPress(form(), cid, cmsg, gExitLook);
        if (cmsg == kit::EvClick)
            kit::formClose(form());
        break;
    case C::Tabs: tabEvents(cmsg, cval, cancel); break;
    default: break;
    }
}

} // namespace
} // namespace ballpark_operations_cpp

void ballparkRepaintForget()
{
    using namespace ballpark_operations_cpp;
    gRepaint = false;
}

void FORM41_Display(const std::string& parent)
{
    using namespace ballpark_operations_cpp;
    if (kit::formExists(form())) {
        // opened again while it is open: it is shown and comes to the front
        kit::formShow(form(), true);
        kit::formBringForward(form());
        return;
    }
    // the frame's pictures and the owner's park are read and decoded on a
    // worker while the window is designed
    prefetchPictureFiles({nb_prog_loc + "skn\\banner_ballparks.png", nb_prog_loc + "skn\\monogram.png",
                          ownParkModelFile()});
    kit::allowLoadingEvents(true);
    kit::formCreate(form(), "Ballpark Operations", 0, 0, 126, 44, "^_CKZ", parent);
}

void closeBallparkOperations()
{
    using namespace ballpark_operations_cpp;
    if (kit::formExists(form()))
        kit::formClose(form());
}

WindowRoute ballparkOperationsWindow()
{
    using namespace ballpark_operations_cpp;
    return {kBallparks.name(), design, events, FORM41_Display};
}
