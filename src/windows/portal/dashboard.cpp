// The dashboard FORM23: the owner's home screen for the loaded league; its
// pages' fillers live beside it (almanac, charter, datepage, managersdesk,
// notebook, rotator).
#include "windows/portal/dashboard.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <ctime>

#include "engines/stats/newsflash.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "frame/globals.h"
#include "frame/session.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "server/leagueloader.h"
#include "server/portalbanners.h"
#include "ui/serverreply.h"
#include "windows/office/definition_votes.h"
#include "windows/customleague/host_panel_controls.h"
#include "windows/portal/almanac.h"
#include "windows/portal/charter.h"
#include "windows/portal/datepage.h"
#include "windows/portal/date_strip.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/managersdesk.h"
#include "windows/portal/notebook.h"
#include "windows/portal/rotator.h"
#include "windows/portal/main_window_controls.h"

std::string gPortalPic;

namespace dashboard_cpp {
namespace {

const char* const kForm = kDashboard.formName();
constexpr int kBannerFont = 790;
constexpr int kBannerFontSmall = 789; // the banner's face a few points smaller, for a long team name
constexpr int kTickMs = 100;
constexpr int kRestartMs = 1000;

int gPage = 1;

// The page of a page button (0 for another control); showing a page.
int pageOfButton(int control);
void showDashboardPage(int layer);


std::string labelText(std::string s)
{
    std::replace(s.begin(), s.end(), '|', '\n');
    return s;
}

// Colours the dashboard names that the palette may not define yet.
void dashboardColours()
{
    struct Fixed {
        int number, r, g, b;
    };
    static const Fixed kColours[] = {{31, 92, 112, 132}, {36, 46, 46, 46}, {40, 68, 68, 68},
                                     {41, 62, 106, 158}, {42, 36, 46, 56}, {102, 22, 30, 38}};
    for (const auto& c : kColours)
        if (!kit::colorDefined(c.number))
            kit::defineColor(c.number, c.r, c.g, c.b);
    if (!kit::colorDefined(32))
        kit::defineSystemColor(32, 4);
}

struct DesignRow {
    DashboardControl control;
    kit::ControlKind kind;
    const char* text;
    double column, row, width, height;
    int layer;
    bool loading = false;
};

using K = kit::ControlKind;

// Page backgrounds first, so that the page's other controls lie over them;
// then every control in ascending number order.
const DesignRow kBackgrounds[] = {
    // under every page, below the page buttons: the margins the pages leave
    // at the window's edges show the pages' ground
    {DashboardControl::Ground, K::Label, "", 0, 1.9, kDashboardColumns, kDashboardRows - 1.9, 0},
    {DashboardControl::DatePager, K::Pager, "", 0.5, 18.75, 113, 10, 1},
    {DashboardControl::RotatorBand, K::Canvas, "", 0.5, 29.25, 113, 8.5, 1},
    {DashboardControl::DeskBackground, K::Canvas, "", 0, 3.75, 114, 34.25, 2},
    {DashboardControl::DeskLeftPanel, K::Canvas, "", 1, 4.5, 55, 33, 2},
    {DashboardControl::DeskRightPanel, K::Canvas, "", 57, 4.5, 56, 33, 2},
    {DashboardControl::CharterBackground, K::Canvas, "", 0, 3.75, 114, 34.25, 4},
};

const DesignRow kControls[] = {
    {DashboardControl::Stadium, K::Canvas, "", 0.5, 4.25, 45, 11, 1},
    {DashboardControl::RotatorPause, K::Button, "{{RRECT}}", 34, 32.75, 3.5, 1.75, 1},
    {DashboardControl::RotatorTitle, K::Label, "Latest Scores", 38, 29.6, 37.75, 1.25, 1},
    {DashboardControl::RotatorPlay, K::Button, "{{SAME_ARROWRT}}", 76.25, 32.75, 3.5, 1.75, 1},
    {DashboardControl::CalendarBar, K::Slider, "0", 90, 16.9, 23.5, 1.5, 1},
    {DashboardControl::Rotator, K::Canvas, "", 38, 31, 37.75, 5.75, 1},
    {DashboardControl::Trophy, K::Canvas, "", 96, 4.25, 17.5, 11, 1},
    // the heading's band runs on to the track bar, so the row reads as one heading
    {DashboardControl::CalendarHeading, K::Label, "CALENDAR OF SIM EVENTS", 0.5, 17.1, 89.5, 1.25, 1},
    {DashboardControl::Birthdays, K::Label, "Label  40", 0.5, 15.6, 113, 1.25, 1},
    {DashboardControl::PortalPicture, K::Canvas, "", 46, 4.25, 30, 11, 1},
    {DashboardControl::Champion, K::Label, "|Current Champion||Hoboken", 76.5, 4.25, 19, 11, 1},
    {DashboardControl::Briefing, K::MultiLineText, "", 2, 6.75, 52, 11, 2},
    {DashboardControl::NotebookSave, K::Button, "Save", 80, 5, 5, 1.5, 2},
    {DashboardControl::GradeCaption, K::Label, "Team Manager Grade", 2, 18.4, 40, 1.25, 2},
    {DashboardControl::Grade, K::TextBox, "A-", 44, 18.1, 10, 1.5, 2},
    {DashboardControl::NotebookErase, K::Button, "Erase All", 100, 35.2, 12.5, 1.5, 2},
    {DashboardControl::NotebookFontText, K::TextBox, "", 99.5, 5, 13, 1.5, 2},
    {DashboardControl::NotebookTitle, K::Label, "Desk Notes", 58, 5.2, 20, 1.25, 2},
    {DashboardControl::NotebookCut, K::Button, "Cut", 85.25, 5, 5, 1.5, 2},
    {DashboardControl::ClassLevel, K::Canvas, "", 2, 22, 52, 12, 2},
    {DashboardControl::NotebookPaste, K::Button, "Paste", 90.5, 5, 6, 1.5, 2}, // room for its caption
    {DashboardControl::NotebookFont, K::Button, "f", 96.75, 5, 2.5, 1.5, 2},
    {DashboardControl::OwnerPoints, K::Label, "username", 2, 34.6, 52, 1.25, 2},
    {DashboardControl::CareerBand, K::Canvas, "", 2, 20.25, 52, 1.5, 2},
    {DashboardControl::Notebook, K::MultiLineText, "", 58, 7, 54.5, 27.75, 2},
    {DashboardControl::BriefingTitle, K::Label, "Manager Briefing", 2, 5.2, 52, 1.25, 2},
    {DashboardControl::CharterList, K::ListView, "Category{28}{L}|Setting{67}{L}", 1, 6.75, 112, 24, 4, true},
    {DashboardControl::CharterBand, K::Canvas, "", 1, 4.5, 112, 1.75, 4},
    {DashboardControl::VoteText, K::Label, "Label  5", 1, 32.6, 97, 3, 4},
    {DashboardControl::Vote, K::Button, "Vote", 100, 33, 12.5, 1.75, 4},
    {DashboardControl::CharterNote, K::Label,
     "* Players debuting within this year span are eligible so long as they meet standard criteria for HLX pools.",
     1, 31, 112, 1.25, 4},
    {DashboardControl::NotebookLayer, K::Button, "Notebook", 1, 5, 10, 1.5, 5},
    {DashboardControl::GlossaryList, K::ListView, "%EZ_Loading", 57.5, 6, 56, 31.5, 7, true},
    {DashboardControl::GlossaryBand, K::Canvas, "", 57.5, 4.5, 56, 1.5, 7},
    {DashboardControl::SymbolList, K::ListView, "%EZ_Loading", 0.5, 6, 56, 31.5, 7, true},
    {DashboardControl::SymbolBand, K::Canvas, "", 0.5, 4.5, 56, 1.5, 7},
    {DashboardControl::UniversePager, K::Pager, "", 0.5, 4.25, 113, 33.5, 9},
    {DashboardControl::NewsThread, K::Label, "News Thread ...", 1, 5, 20, 1.25, 10},
    {DashboardControl::PageCalendar, K::Button, "Sim Calendar", 0.5, 0.25, 12.875, 1.5, 0},
    {DashboardControl::TeamBanner, K::Canvas, "", 0.5, 1.9, 87, 1.75, 0},
    {DashboardControl::LeagueBand, K::Canvas, "", 87.5, 1.9, 26, 1.75, 0},
    {DashboardControl::PageDesk, K::Button, "Manager's Desk", 50.5, 0.25, 12.875, 1.5, 0},
    {DashboardControl::PageCharter, K::Button, "League Charter", 75.5, 0.25, 12.875, 1.5, 0},
    {DashboardControl::PageAlmanac, K::Button, "Almanac", 100.5, 0.25, 12.875, 1.5, 0},
    {DashboardControl::PageUniverse, K::Button, "Universe", 25.5, 0.25, 12.875, 1.5, 0},
};

void create(const DesignRow& s)
{
    if (s.loading)
        kit::allowLoadingEvents(true);
    const std::string text = s.kind == K::Label ? labelText(s.text) : std::string(s.text);
    kDashboard.create(s.control, s.kind, text, s.column, s.row, s.width, s.height, s.layer);
}

// The dashboard stands maximised in the main window's client area, which is
// wider than the 114 columns it is designed for: its controls keep their
// design places stretched across the width (never narrowed). At the main
// window's least size the area is shorter than the 38 rows designed: below
// the page buttons and the banner the pages are pressed into the height,
// the tall controls (pictures, panels, lists) shorter, the buttons and the
// lines of text at their own heights, centred where they stood, so every
// control of every page stands whole inside the area. The date page's pager
// keeps its rows: its page is as tall as the pager below its scroll bar.
constexpr double kDesignWidth = 114;
constexpr double kPagesTop = 3.75; // the pages start below the page buttons and the banner
constexpr double kTallRows = 3;    // a control taller than this gives up height when pressed
constexpr double kPagerTop = 18.75, kPagerBottom = 28.75; // the date page's pager

// Where a design row stands in a dashboard `height` rows high.
double pressedRow(double row, double height)
{
    const double rigid = kPagerBottom - kPagerTop;
    if (height >= kDashboardRows || height <= kPagesTop + rigid)
        return row;
    const double k = (height - kPagesTop - rigid) / (kDashboardRows - kPagesTop - rigid);
    if (row <= kPagesTop)
        return row;
    if (row <= kPagerTop)
        return kPagesTop + (row - kPagesTop) * k;
    if (row <= kPagerBottom)
        return kPagesTop + (kPagerTop - kPagesTop) * k + (row - kPagerTop);
    return kPagesTop + (kPagerTop - kPagesTop) * k + rigid + (row - kPagerBottom) * k;
}

void fitToArea()
{
    const kit::Place form = kit::formPlaceOf(kForm);
    const double sx = std::max(1.0, form.width / kDesignWidth);
    for (const auto& table : {std::span<const DesignRow>(kBackgrounds), std::span<const DesignRow>(kControls)})
        for (const DesignRow& s : table) {
            double row = s.row, height = s.height;
            if (s.height > kTallRows) {
                row = pressedRow(s.row, form.height);
                height = pressedRow(s.row + s.height, form.height) - row;
            } else {
                row = pressedRow(s.row + s.height / 2, form.height) - s.height / 2;
            }
            kDashboard.place(s.control, s.column * sx, row, s.width * sx, height);
        }
    almanacFitTextColumns();
}

// A title band: a gradient from black to the background colour over the
// whole control, the title over it.
void titleBandDraw(DashboardControl band, const std::string& title, int textColour, int font, kit::Align align)
{
    int W = 0, H = 0;
    kDashboard.call(kit::canvasSize, band, W, H);
    const kit::Colour from = kit::colorValue(0), to = kit::colorValue(102), ink = kit::colorValue(textColour);
    kDashboard.call(kit::canvasDraw, band, [=](kit::Surface& s) {
        s.gradient(0, 0, W, H, from, to, true);
        if (title.empty())
            return;
        kit::TextBox box;
        box.align = align;
        box.ellipsis = true;
        int face = font, tw = 0, th = 0;
        s.textSize(title, face, tw, th);
        if (face == kBannerFont && tw > W - 8)
            face = kBannerFontSmall;
        s.text(align == kit::Align::Left ? 4 : 0, 0, W, H, title, ink, face, box);
    }, "");
}

void drawBands()
{
    const std::string alias = gLeagueAlias;
    titleBandDraw(DashboardControl::RotatorBand, "", 15, 0, kit::Align::Centre);
    titleBandDraw(DashboardControl::CareerBand, "Career Progress", 600, 0, kit::Align::Centre);
    titleBandDraw(DashboardControl::CharterBand, "Current Charter for the " + alias + " League", 15, 0, kit::Align::Centre);
    titleBandDraw(DashboardControl::GlossaryBand, " Glossary", 15, 0, kit::Align::Left);
    titleBandDraw(DashboardControl::SymbolBand, " Symbols", 15, 0, kit::Align::Left);
    titleBandDraw(DashboardControl::TeamBanner,
                  teamBannerTitle(gLeague.gTeamName.value(gLeague.gMyTeam), gTeamSuffix, alias), 749, kBannerFont,
                  kit::Align::Centre);
    titleBandDraw(DashboardControl::LeagueBand, "", 749, kBannerFont, kit::Align::Centre);
}

// The grounds of one page at the window's present size. A page's grounds are
// drawn when the page is first shown (and again when it is shown after the
// window was sized), not while it is hidden: a hidden page's grounds would
// only take memory and time at the opening.
unsigned gPagesDrawn = 0; // bit n: page n's grounds are drawn at the present size

void drawPageBackgrounds(int page)
{
    gPagesDrawn |= 1u << page;
    if (page == 1)
        // the date page's pager shows the same ground around its page
        kDashboard.setColors(DashboardControl::DatePager, 15, 102);
    // the desk and the charter pages stand on the front office's picture; a
    // program folder without it gives them a ruled dark ground
    if (page == 2 || page == 4) {
        const DashboardControl c = page == 2 ? DashboardControl::DeskBackground : DashboardControl::CharterBackground;
        const std::string ground = nb_prog_loc + "skn\\front_officeBg.jpg";
        if (pictureFileExists(ground)) {
            kDashboard.call(sizeToCanvas_, c, ground, 0, "", "", PictureCaption::None);
        } else {
            int W = 0, H = 0;
            kDashboard.call(kit::canvasSize, c, W, H);
            const kit::Colour back = kit::colorValue(752), rule = kit::colorValue(753);
            kDashboard.call(kit::canvasDraw, c, [=](kit::Surface& s) {
                s.fill(0, 0, W, H, back);
                for (int y = 0; y < H; y += 24)
                    s.line(0, y, W, y, rule);
            }, "");
        }
    }
    if (page == 2) {
        kDashboard.call(themedPanel, DashboardControl::DeskRightPanel, 0, -1, PanelDecor::None);
        kDashboard.call(themedPanel, DashboardControl::DeskLeftPanel, 0, -1, PanelDecor::None);
    }
    if (page == 7)
        almanacFitTextColumns();
    if (page == 9)
        // the host panel's pager shows the page's ground around the panel
        kDashboard.setColors(DashboardControl::UniversePager, 15, 102);
}

// The shown page's grounds drawn anew; the other pages' when next shown.
void drawPageBackgrounds()
{
    gPagesDrawn = 0;
    drawPageBackgrounds(gPage);
}

// A picture canvas without its picture shows the page's dark ground.
void pictureGround(DashboardControl canvas)
{
    int W = 0, H = 0;
    kDashboard.call(kit::canvasSize, canvas, W, H);
    const kit::Colour back = kit::colorValue(752), rule = kit::colorValue(753);
    kDashboard.call(kit::canvasDraw, canvas, [=](kit::Surface& s) {
        s.fill(0, 0, W, H, back);
        s.outline(0, 0, W, H, rule);
    }, "");
}

// The simulation host's panel on the Universe page, made once.
void hostPanelOnPage()
{
    const auto& hostPanel = moduleServices().hostPanel;
    if (moduleReady(hostPanel) && !kit::formExists(kHostPanel.name()))
        hostPanel(kForm, kDashboard.id(DashboardControl::UniversePager));
}

// The file and size each picture canvas shows (or is reading on a worker):
// a canvas is read again only when either has changed since.
std::map<DashboardControl, std::string> gPicturesShown;

void showPicture(DashboardControl canvas, const std::string& file)
{
    int W = 0, H = 0;
    kDashboard.call(kit::canvasSize, canvas, W, H);
    std::string shown = file + "|" + std::to_string(W) + "x" + std::to_string(H);
    if (gPicturesShown[canvas] == shown)
        return;
    gPicturesShown[canvas] = std::move(shown);
    kDashboard.call(sizeToCanvasLater, canvas, file);
}

// The pictures are read and scaled on workers, the portal's looked up there
// too (either may have to be fetched from the portal first); each canvas
// shows its picture once it is read.
void drawPictures()
{
    showPicture(DashboardControl::Stadium, nb_prog_loc + "xgr\\ai_stadium_1.jpg");
    gPortalPic = dashboardPortalPicture(gLeagueAlias, gLeague.gCustomLeague);
    const auto portalImage = moduleServices().portalImage;
    if (!moduleReady(portalImage))
        return;
    askServer(
        kDashboard.name(),
        [portalImage, picture = gPortalPic, session = takeSessionSnapshot()] {
            SessionOnThread inSession(session);
            return std::pair<bool, bool>(!portalImage(picture).empty(), !portalImage("trophy.jpg").empty());
        },
        [folder = nb_data_loc + "portal\\", picture = gPortalPic](std::pair<bool, bool> there) {
            // a league without its picture shows the ground, never the picture
            // of the league shown before, painted again at the canvas's size
            // (the dashboard made larger leaves no band of the smaller one)
            for (const auto& [canvas, file, shown] :
                 {std::tuple{DashboardControl::PortalPicture, folder + picture, there.first},
                  std::tuple{DashboardControl::Trophy, folder + "trophy.jpg", there.second}}) {
                if (shown) {
                    showPicture(canvas, file);
                } else {
                    gPicturesShown[canvas].clear();
                    pictureGround(canvas);
                }
            }
        });
}

void pageButtonDraw(int control)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item)
        return;
    std::string form = kForm;
    if (pageOfButton(control) != gPage || !item->surface) {
        // a button that shows another page stands raised (a disabled one
        // lies flat and dim, which the pressed look below is not)
        drawOwnerButton(form, control, 0, 41, 0, 0);
        return;
    }
    // the button of the page shown is drawn pressed in: a dark face sunk
    // under its top and left edges, a gold rim and a white caption
    kit::Surface& s = *item->surface;
    const int W = item->width, H = item->height;
    const kit::Colour face = kit::colourMean(kit::colorValue(31), kit::rgb(0, 0, 0));
    const kit::Colour shade = kit::rgb(0, 0, 0), gold = kit::colorValue(749);
    s.fill(0, 0, W, H, face);
    s.fill(0, 0, W, 2, shade);
    s.fill(0, 0, 2, H, shade);
    s.outline(0, 0, W, H, gold);
    kit::TextBox box;
    box.align = kit::Align::Centre;
    box.singleLine = true;
    s.text(1, 1, W, H, kit::controlText(form, control), kit::rgb(255, 255, 255), kit::controlFont(form, control), box);
}

// Pause and Play: a square and an arrow drawn in the button.
void rotatorButtonDraw(int control)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    s.fill(0, 0, item->width, item->height, kit::colorValue(31));
    s.outline(0, 0, item->width, item->height, kit::colorValue(40));
    s.pattern(static_cast<DashboardControl>(control) == DashboardControl::RotatorPause ? "RRECT" : "ARROWRT", 4, 4, item->width - 4, item->height - 4,
              kit::colorValue(0), kit::colorValue(31));
}

void refresh()
{
    drawPictures();
    // the champion banner is asked on a worker; the band shows empty until it answers
    kDashboard.setText(DashboardControl::Champion, labelText(championBannerText("")));
    askServer(kDashboard.name(), [alias = gLeagueAlias] { return championBanner(alias); },
              [](const std::string& answer) {
                  kDashboard.setText(DashboardControl::Champion, labelText(championBannerText(answer)));
              });
    // the league band carries the league's name (its painter prints none)
    kDashboard.setText(DashboardControl::LeagueBand, replaceAll(gLeagueAlias, "Custom_", ""));
    managersDeskRefresh();
    kDashboard.call(kit::post, DashboardControl::CharterList, kit::EvPosted, 1);
    kMainWindow.setText(MainWindowControl::StatusText, gLeague.gTeamName.value(gLeague.gMyTeam) + " loaded.");
    kDashboard.setText(DashboardControl::VoteText, charterVoteText(gLeague.gLgConfigVote, gLeagueAlias));
    kDashboard.setText(DashboardControl::CharterBand, " " + gLeagueAlias + " League Current Configuration");
    drawBands();
    kDashboard.setColors(DashboardControl::RotatorBand, 15, 102);
    kDashboard.setColors(DashboardControl::CalendarBar, 15, 42);
    kDashboard.setColors(DashboardControl::OwnerPoints, 600, 752);
    calendarBarReset();
    kDashboard.enable(DashboardControl::Vote, gLeague.gLgConfigVote == "Y");
    kDashboard.setColors(DashboardControl::RotatorTitle, 749, 102);
    kDashboard.call(kit::post, DashboardControl::ClassLevel, kit::EvPosted, 1);
}

void start()
{
    fitToArea();
    // its least width is the design's; its height follows the client area,
    // which at the main window's least size is shorter than the design (the
    // pages are pressed into it)
    const kit::Place p = kit::formPlaceOf(kForm);
    kit::formSetMinMax(kForm, p.width, 0, 999, 999);
    kit::defineFont(kBannerFont, "Agency FB", 20, "B");
    kit::defineFont(kBannerFontSmall, "Agency FB", 16, "B");
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    kDashboard.setText(DashboardControl::Birthdays, todaysBirthdaysLine(local.tm_mon + 1, local.tm_mday));
    notebookLoad();
    kDashboard.setColors(DashboardControl::CalendarHeading, 749, 752);
    kDashboard.setColors(DashboardControl::Champion, 749, 752);
    kDashboard.setColors(DashboardControl::Birthdays, 749, 752);
    // Latest Scores: a dark box, empty while no game of the owner's is to show
    kDashboard.setColors(DashboardControl::Rotator, 600, 601);
    kDashboard.call(kit::canvasClear, DashboardControl::Rotator);
    kDashboard.setColors(DashboardControl::Briefing, 8, 752);
    kDashboard.setColors(DashboardControl::Grade, 749, 752);
    // the captions and the charter's footnote in gold over the pages' dark pictures
    for (DashboardControl c : {DashboardControl::GradeCaption, DashboardControl::BriefingTitle, DashboardControl::NotebookTitle,
                               DashboardControl::CharterNote, DashboardControl::VoteText})
        kDashboard.setColors(c, 749, -1);
    kDashboard.call(FORM12_Display, DashboardControl::DatePager);
    const auto& hostPanel = moduleServices().hostPanel;
    // without the host's panel the Universe page would stay empty: its button waits for the panel
    kDashboard.enable(DashboardControl::PageUniverse, moduleReady(hostPanel));
    if (gLeague.gCustomLeague != 1) {
        showDashboardPage(1);
        kDashboard.enable(DashboardControl::PageDesk, true);
    } else {
        hostPanelOnPage();
        if (moduleReady(hostPanel))
            kHostPanel.post(HostPanelControl::Form, kit::EvPosted, -1); // shows the league's state
        showDashboardPage(9);
        gDashboardState = 1;
        kDashboard.enable(DashboardControl::PageDesk, false);
    }
    drawPageBackgrounds();
    gPicturesShown.clear(); // the picture canvases are new
    pictureGround(DashboardControl::PortalPicture);
    pictureGround(DashboardControl::Trophy);
    kDashboard.call(kit::timerStart, DashboardControl::RotatorTickTimer, kTickMs);
    kDashboard.call(kit::timerStart, DashboardControl::RotatorRestartTimer, kRestartMs);
    kit::post(kForm, 0, kit::EvPosted, 1);
    // the Universe page's panel, unseen until that page is chosen, is made
    // after the shown page is drawn
    kDashboard.post(DashboardControl::UniversePager, kit::EvPosted, 0);
}

} // namespace
} // namespace dashboard_cpp

std::string dashboardPortalPicture(const std::string& alias, int customLeague)
{
    if (customLeague == 1)
        return "Custom.jpg";
    return replaceAll(alias, " ", "-") + ".jpg";
}

std::string championBannerText(const std::string& answer)
{
    const size_t colon = answer.find(':');
    const std::string f1 = answer.substr(0, colon);
    std::string f2;
    if (colon != std::string::npos) {
        const size_t next = answer.find(':', colon + 1);
        f2 = answer.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    }
    // no champion known (no row, or one without a name): the season's line
    // alone, without the two bullets that would frame an empty name
    if (f2.find_first_not_of(' ') == std::string::npos)
        return "|" + f1 + " Champion";
    const char bullet = static_cast<char>(149);
    return "|" + f1 + " Champion" + "||" + bullet + "  " + f2 + "  " + bullet;
}

std::string todaysBirthdaysLine(int month, int day)
{
    return " Today's Birthdays: " + birthdaysShownText(gBirthdays.value(month, day));
}

std::string teamBannerTitle(const std::string& teamName, const std::string& suffix, const std::string& alias)
{
    const char bullet = static_cast<char>(149);
    return upperAscii(teamName + " " + suffix + "  " + bullet + "  " + alias + " " + "League");
}

std::string dashboardPictureFolder() { return nb_prog_loc + "Graphics\\"; }

int dashboardPage()
{
    using namespace dashboard_cpp;
    return gPage;
}

namespace dashboard_cpp {
namespace {

int pageOfButton(int control)
{
    switch (static_cast<DashboardControl>(control)) {
    case DashboardControl::PageCalendar: return 1;
    case DashboardControl::PageDesk: return 2;
    case DashboardControl::PageCharter: return 4;
    case DashboardControl::PageAlmanac: return 7;
    case DashboardControl::PageUniverse: return 9;
    default: return 0;
    }
}

void showDashboardPage(int layer)
{
    if (layer == 9)
        hostPanelOnPage();
    gPage = layer;
    gDashboardLayer = layer;
    kit::displayLayer(kForm, layer);
    if (layer >= 1 && layer < 32 && !(gPagesDrawn & (1u << layer)))
        drawPageBackgrounds(layer);
    for (DashboardControl b : {DashboardControl::PageCalendar, DashboardControl::PageDesk, DashboardControl::PageCharter, DashboardControl::PageAlmanac,
                     DashboardControl::PageUniverse})
        kDashboard.setText(b, kDashboard.text(b)); // repaint with the new check state
}

void FORM23_Design()
{
    dashboardColours();
    for (const DesignRow& s : kBackgrounds)
        create(s);
    kDashboard.setColors(DashboardControl::Ground, 15, 102);
    for (const DesignRow& s : kControls) {
        create(s);
        switch (s.control) {
        case DashboardControl::ClassLevel: Form23_Canvas2_Draw(); break;
        case DashboardControl::Notebook: notebookSetText(0, ""); break;
        case DashboardControl::CharterList: charterFill(); break;
        case DashboardControl::GlossaryList: glossaryFill(); break;
        case DashboardControl::SymbolList: symbolsFill(); break;
        default: break;
        }
    }
    for (DashboardControl c : {DashboardControl::RotatorPause, DashboardControl::RotatorPlay, DashboardControl::PageCalendar, DashboardControl::PageDesk,
                     DashboardControl::PageCharter, DashboardControl::PageAlmanac, DashboardControl::PageUniverse})
        kDashboard.call(kit::setOwnerDrawn, c, true);
    for (DashboardControl c : {DashboardControl::CharterList, DashboardControl::GlossaryList, DashboardControl::SymbolList})
        kDashboard.call(kit::lvSetOwnerDraw, c, true);
    for (DashboardControl c : {DashboardControl::PageCalendar, DashboardControl::CalendarBar, DashboardControl::DatePager, DashboardControl::RotatorPause,
                     DashboardControl::RotatorPlay, DashboardControl::ClassLevel, DashboardControl::Vote, DashboardControl::NotebookSave, DashboardControl::NotebookCut,
                     DashboardControl::NotebookPaste, DashboardControl::NotebookFont, DashboardControl::NotebookErase})
        kDashboard.setTooltip(c, " ");
    kit::displayLayer(kForm, 1);
}

void FORM23_Start(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvCreating: gPortalPic = dashboardPortalPicture(gLeagueAlias, gLeague.gCustomLeague); break;
    case kit::EvStarted: kit::formShow(kForm, true); break;
    case kit::EvShown: start(); break;
    case kit::EvPosted:
        if (cval < 99)
            refresh();
        break;
    case kit::EvSize:
        fitToArea();
        kDashboard.call(kit::post, DashboardControl::ClassLevel, kit::EvPosted, 1);
        drawPictures();
        drawPageBackgrounds();
        drawBands();
        break;
    case kit::EvCloseRequest: cancel = 1; break;
    case kit::EvClose:
        rotatorStop();
        kit::freeFont(kBannerFont);
        kit::freeFont(kBannerFontSmall);
        notebookSave();
        break;
    default: break;
    }
}

void FORM23_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const DashboardControl control = static_cast<DashboardControl>(cid);
    if (cmsg == kit::EvTimer && control == DashboardControl::RotatorTickTimer) {
        rotatorTick();
        return;
    }
    if (cmsg == kit::EvTimer && control == DashboardControl::RotatorRestartTimer) {
        rotatorRestartCheck();
        return;
    }
    switch (control) {
    case DashboardControl::PageCalendar:
    case DashboardControl::PageDesk:
    case DashboardControl::PageCharter:
    case DashboardControl::PageAlmanac:
    case DashboardControl::PageUniverse:
        if (cmsg == kit::EvOwnerDraw)
            pageButtonDraw(cid);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText(control == DashboardControl::PageCalendar ? "Calendar of Upcoming Sim Events for this League!"
                                                                          : "");
        else if (cmsg == kit::EvClick || (cmsg == kit::EvPosted && (control == DashboardControl::PageCalendar ||
                                                                    control == DashboardControl::PageUniverse)))
            showDashboardPage(pageOfButton(cid));
        break;
    case DashboardControl::RotatorPause:
        if (cmsg == kit::EvOwnerDraw)
            rotatorButtonDraw(cid);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Pause");
        else if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            rotatorPause(); // the slide shown stays up; the restart check leaves it paused
        break;
    case DashboardControl::RotatorPlay:
        if (cmsg == kit::EvOwnerDraw)
            rotatorButtonDraw(cid);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Play");
        else if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            rotatorPlay(); // the slides start again from the first game
        break;
    case DashboardControl::CalendarBar: calendarWindowMove(cid, cmsg, cval, cancel); break;
    case DashboardControl::UniversePager:
        if (cmsg == kit::EvPosted)
            hostPanelOnPage();
        break;
    case DashboardControl::DatePager:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Scroll to see future|events for the " + gLeagueAlias + " league.");
        break;
    case DashboardControl::Rotator:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("");
        break;
    case DashboardControl::ClassLevel: classLevelEvents(cid, cmsg, cval, cancel); break;
    case DashboardControl::CharterList: charterEvents(cid, cmsg, cval, cancel); break;
    case DashboardControl::Vote:
        if (cmsg == kit::EvClick && gLeague.gLgConfigVote == "Y") {
            FORM47_Display("FORM2");
            break;
        }
        configVoteClick(cid, cmsg, cval, cancel);
        break;
    case DashboardControl::GlossaryList: glossaryEvents(cid, cmsg, cval, cancel); break;
    case DashboardControl::SymbolList: symbolsEvents(cid, cmsg, cval, cancel); break;
    case DashboardControl::NotebookSave: notebookSaveClick(cid, cmsg, cval, cancel); break;
    case DashboardControl::NotebookErase: notebookErase(cid, cmsg, cval, cancel); break;
    case DashboardControl::NotebookCut: notebookCut(cid, cmsg, cval, cancel); break;
    case DashboardControl::NotebookPaste: notebookPaste(cid, cmsg, cval, cancel); break;
    case DashboardControl::NotebookFont: notebookChooseFont(cid, cmsg, cval, cancel); break;
    case DashboardControl::Notebook: notebookEvents(cid, cmsg, cval, cancel); break;
    default: FORM23_Start(cid, cmsg, cval, cancel); break;
    }
}

} // namespace
} // namespace dashboard_cpp

void FORM23_Display(const std::string& parent, double column, double row)
{
    using namespace dashboard_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "", column, row, kDashboardColumns, kDashboardRows, "CK{MDI-C}", parent);
}

WindowRoute dashboardWindow()
{
    using namespace dashboard_cpp;
    return {kDashboard.name(), FORM23_Design, FORM23_Events,
            [](const std::string& parent) { FORM23_Display(parent, 0, 0); }};
}
