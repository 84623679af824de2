// The box score viewer FORM9: the game navigation, the line score page, the
// club banners, the four batting and pitching lists, the notes and the
// written game summary of one game of the box score list.
#include "windows/replay/box_score_viewer.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engines/replay/boxscore.h"
#include "engines/replay/narrative.h"
#include "engines/stats/teamname.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/formstyle.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "ui/canvas_paintings.h"
#include "ui/designed_layout.h"
#include "ui/logos.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "windows/community/join_league.h"
#include "windows/replay/box_score_painters.h"
#include "windows/replay/box_score_skins.h"
#include "windows/replay/line_score_page.h"

int gBoxViewMode = 0;
int gBoxViewGame = 0;
int gBoxViewArchive = -1;
int gBoxListPicked = 0;
std::string gCurrentParkRow;
std::vector<int> gVisitorBatterHR, gHomeBatterHR;

namespace box_score_viewer_cpp {
namespace {

using C = BoxScoreViewerControl;

constexpr int kDisplayNow = 99;   // display request: show the game now
constexpr int kDisplayIfNew = -1; // display request: show it unless on view
constexpr int kMaxChooserFiles = 183;
constexpr int kMaxListedGames = 1000;
constexpr int kNamesFont = boxscorefonts::kNames;
constexpr int kGameListFont = boxscorefonts::kGameList;
// a name length no club's name reaches: the names whole
constexpr int kWholeNames = 255;
constexpr int kScrollBar = 16;
// where the viewer's size and place are kept, and its largest size in kit units
constexpr const char* kSizeKey = "[DISBOX]";
constexpr const char* kPlaceKey = "[DISBOXLOC]";
constexpr double kMaxWidth = 194, kMaxHeight = 54.65;

int gBoxViewShown = 0;
int gBoxViewOpening = 0;
// Display requests posted and not yet handled: while one is still queued an
// earlier one leaves the showing to it, so that the requests of one opening
// or of one click show the game once.
int gBoxDisplaysQueued = 0;

// The controls' places as designed and the size they were designed for: a
// larger window spreads them over its size.
DesignedLayout gDesigned;
struct Press {
    int left = 0, top = 0, saved = 0, down = 0;
} gBoxExitPress;

// The column layouts: caption, share, alignment.
struct Column {
    const char* caption;
    int share;
    const char* align;
};
const Column kBattingColumns[] = {{"Player", 15, "L"}, {"pos", 5, "C"}, {"ab", 4, "C"}, {"r", 3, "C"}, {"h", 3, "C"},
                                  {"bi", 4, "C"},      {"w", 3, "C"},   {"k", 3, "C"},  {"avg", 5, "C"}};
const Column kPitchingColumns[] = {{"Pitcher", 15, "L"}, {"ip", 5, "C"}, {"h", 4, "C"}, {"r", 4, "C"}, {"er", 3, "C"},
                                   {"w", 3, "C"},        {"k", 3, "C"},  {"hr", 3, "C"}, {"era", 5, "C"}};
constexpr const char* kPitcherTemplate = "Pitcher{15}{L}|ip{5}{C}||h{4}{C}|r{4}{C}|er{3}{C}|w{3}{C}|k{3}{C}|hr{3}{C}|era{5}{C}";
constexpr const char* kPlayerTemplate = "Player{15}{L}|pos{5}{C}||ab{4}{C}|r{3}{C}|h{3}{C}|bi{4}{C}|w{3}{C}|k{3}{C}|avg{5}{C}";

bool classicSkin() { return gClassicSkin != 0; }

int pixelWidth(C c) { return kit::columnsToPixels(kBoxScoreViewer.placeOf(c).width); }
int pixelHeight(C c) { return kit::rowsToPixels(kBoxScoreViewer.placeOf(c).height); }

std::shared_ptr<const BoxScoreList> currentList()
{
    std::shared_ptr<const BoxScoreList> list = boxScoreList();
    return list ? list : std::make_shared<const BoxScoreList>();
}

// ---- the four lists -----------------------------------------------------------------------

bool isBatting(C list) { return list == C::VisitorBatting || list == C::HomeBatting; }

// The list's scroll bar shows when its rows do not fit on one page.
bool listHasScrollBar(C list)
{
    const int rowHeight = std::max(1, kBoxScoreViewer.call(kit::lvRowHeight, list));
    const int perPage = pixelHeight(list) / rowHeight;
    return perPage > 0 && perPage < kBoxScoreViewer.call(kit::lvRowCount, list);
}

void drawStrip(C list, C strip)
{
    const int width = pixelWidth(strip), height = pixelHeight(strip);
    std::vector<int> widths;
    const int n = std::min(9, kBoxScoreViewer.call(kit::lvColumnCount, list));
    for (int i = 0; i < n; ++i)
        widths.push_back(kBoxScoreViewer.call(kit::lvColumnWidth, list, i));
    const bool classic = classicSkin();
    const std::vector<std::string>& captions = isBatting(list) ? kBattingStripCaptions : kPitchingStripCaptions;
    kBoxScoreViewer.call(kit::canvasDraw, strip, [=](kit::Surface& s) {
        drawHeaderStrip(s, width, height, captions, widths, classic);
    }, "Form9_" + std::to_string(kBoxScoreViewer.id(strip)));
}

// Sets the list's nine columns (batting: the width left of the scroll bar)
// and redraws its heading strip.
void layoutColumns(C list, C strip)
{
    const bool batting = isBatting(list);
    int width = pixelWidth(list) - kScrollBar;
    if (listHasScrollBar(list))
        width -= kScrollBar;
    if (width >= 100) {
        std::string header;
        for (const Column& c : batting ? kBattingColumns : kPitchingColumns)
            header += std::string(header.empty() ? "" : "|") + c.caption + "{" + std::to_string(c.share) + "}{" + c.align + "}";
        if (!batting)
            header += "|HRA{0}{R}";
        kBoxScoreViewer.call(kit::lvSetColumns, list, header);
        int used = 0, k = 0;
        for (const Column& c : batting ? kBattingColumns : kPitchingColumns) {
            const int w = k == 8 ? width - used : width * c.share / 45;
            kBoxScoreViewer.call(kit::lvSetColumnWidth, list, k++, w);
            used += w;
        }
        if (!batting)
            kBoxScoreViewer.call(kit::lvSetColumnWidth, list, 9, 0);
    }
    drawStrip(list, strip);
}

// The game's rows, then `blanks` blank ones; the list opens at its first row
// (a list scrolled down on the game before would hide the new game's first
// lines).
void fillList(C list, const BoxRows& rows, int blanks)
{
    kBoxScoreViewer.call(kit::lvSetRedraw, list, false);
    kBoxScoreViewer.call(kit::lvClear, list);
    std::vector<std::vector<std::string>> all = rows.rows;
    for (int i = 0; i < blanks; ++i)
        all.push_back({" "});
    kBoxScoreViewer.call(kit::lvSetRows, list, std::move(all));
    kBoxScoreViewer.call(kit::lvSetRedraw, list, true);
    kBoxScoreViewer.call(kit::lvScrollToTop, list, 0);
}

void statRowMeasure()
{
    int w = 0, h = 0;
    kit::textSize("XXX", classicSkin() ? boxscorefonts::kListClassic : boxscorefonts::kList, w, h);
    const int height = static_cast<int>(1.25 * h);
    kit::ownerMeasureAnswer(height < 20 || height > 30 ? 23 : height);
}

void statRowDraw(C list)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const int row = item->item;
    int ink = gListColors[0], paper = row % 2 == 0 ? gListColors[1] : gListColors[2];
    if (item->selected) {
        ink = gListColors[3];
        paper = gListColors[4];
    }
    s.fill(0, 0, item->width, item->height, kit::colorValue(paper));
    const std::vector<std::string> cells = kBoxScoreViewer.call(kit::lvRow, list, row);
    const std::vector<int> order = kBoxScoreViewer.call(kit::lvColumnOrder, list);
    const int font = classicSkin() ? boxscorefonts::kListClassic : boxscorefonts::kList;
    int left = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const int width = kBoxScoreViewer.call(kit::lvColumnWidth, list, static_cast<int>(i));
        const size_t column = static_cast<size_t>(order[i]);
        const std::string text = column < cells.size() ? cells[column] : std::string();
        kit::TextBox box;
        box.align = i == 0 ? kit::Align::Left : kit::Align::Centre;
        box.ellipsis = true;
        if (width > 0)
            s.text(left + (i == 0 ? 4 : 0), 0, left + width - 1, item->height, text, kit::colorValue(ink), font, box);
        left += width;
    }
}

std::vector<std::vector<std::string>> listRows(C list)
{
    std::vector<std::vector<std::string>> out;
    const int n = kBoxScoreViewer.call(kit::lvRowCount, list);
    for (int r = 0; r < n; ++r)
        out.push_back(kBoxScoreViewer.call(kit::lvRow, list, r));
    return out;
}

// ---- the painted parts --------------------------------------------------------------------

// The banners, the sidebar and the notes strip are painted on a worker, their
// pictures read and scaled there (ui/canvas_paintings.h).
CanvasPainting boxPainting(C canvas, std::function<void(kit::Surface&)> paint)
{
    return {kBoxScoreViewer.name(), kBoxScoreViewer.id(canvas), pixelWidth(canvas), pixelHeight(canvas),
            std::move(paint)};
}

CanvasPainting bannerPainting(C canvas, int team, const std::string& name, bool home)
{
    const int h = pixelHeight(canvas);
    const int bh = h - 18, bw = 2 * bh;
    BannerLook look;
    look.name = name;
    look.classic = classicSkin();
    look.agencyFont = upperAscii(gFontCheck).find("AGENCY FB") != std::string::npos;
    std::string logo = team >= 1 && team <= gLeague.gNumTeams ? teamLogoFile(team) : std::string();
    if (!logo.empty() && !pictureFileExists(logo))
        logo.clear();
    const kit::Colour accent = logo.empty() ? kit::Colour{} : logoAccentColor(logo);
    const std::string medallionFile =
        std::string(look.classic ? "classic-" : "modern-") + (home ? "home.jpg" : "away.jpg");
    const int side = static_cast<int>(1.2 * static_cast<int>(bh * 0.85 + 0.5) + 0.5);
    // a missing medallion is noted only when it is wanted
    const std::string medallion = logo.empty() ? boxSkinFile(medallionFile, side, side) : boxSkinPath(medallionFile);
    return boxPainting(canvas, [look, logo, accent, medallion, bw, bh, side](kit::Surface& s) mutable {
        if (!logo.empty())
            look.logo = fitPictureFile(logo, bw, bh, accent, false, 4);
        if (look.logo.empty() && side > 0 && pictureFileExists(medallion))
            look.medallion = boxSkinPictureOf(medallion, side, side);
        drawClubBanner(s, s.width(), s.height(), look);
        for (const std::string& p : {look.logo, look.medallion})
            if (!p.empty())
                kit::pictureFree(p);
    });
}

// The game summary and the notes: each laid out for its canvas, the first
// line asked for, and what the summary's last painting (on a worker) showed:
// its first line and whether lines were left below.
struct TextPanel {
    C canvas;
    std::string text;
    int first = 0;
    PanelText laid; // as laid out for the canvas's present size
};
TextPanel gSummary{C::Summary, "", 0, {}};
TextPanel gNotes{C::Notes, "", 0, {}};
std::atomic<int> gSummaryShownFirst{0};
std::atomic<bool> gSummaryMore{false};

// Lays the panel's text out for its canvas: a text longer than the canvas
// shows the canvas's scroll bar and is laid out again in the narrower room
// beside it; the bar takes the first line's place. Returns the room's size.
std::pair<int, int> layOutPanel(TextPanel& p, const std::function<PanelText(int, int)>& layOut)
{
    int w = 0, h = 0;
    kBoxScoreViewer.call(kit::canvasScrollBar, p.canvas, false);
    kBoxScoreViewer.call(kit::canvasSize, p.canvas, w, h);
    p.laid = layOut(w, h);
    if (p.laid.overflows()) {
        kBoxScoreViewer.call(kit::canvasScrollBar, p.canvas, true);
        kBoxScoreViewer.call(kit::canvasSize, p.canvas, w, h);
        p.laid = layOut(w, h);
    }
    p.first = std::clamp(p.first, 0, p.laid.lowest);
    if (p.laid.overflows())
        kBoxScoreViewer.call(kit::canvasSetScroll, p.canvas,
                             kit::ScrollState{0, p.laid.count() - 1, p.laid.count() - p.laid.lowest, p.first});
    return {w, h};
}

CanvasPainting summaryPainting()
{
    const bool classic = classicSkin();
    const std::string summary = gSummary.text;
    kBoxScoreViewer.call(kit::show, C::Summary, !trimBlanks(summary).empty());
    const auto [w, h] = layOutPanel(gSummary, [&](int width, int height) {
        return summaryPanelText(width, height, summary);
    });
    return {kBoxScoreViewer.name(), kBoxScoreViewer.id(C::Summary), w, h,
            [w, h, classic, laid = gSummary.laid, first = gSummary.first](kit::Surface& s) {
                const PanelScroll shown = drawSummaryPanel(s, w, h, laid, classic, first);
                gSummaryShownFirst = shown.first;
                gSummaryMore = shown.more;
            }};
}

CanvasPainting sidebarPainting()
{
    const int w = pixelWidth(C::Sidebar), h = pixelHeight(C::Sidebar);
    const bool classic = classicSkin();
    const std::string file = boxSkinFile(classic ? "sidebar_c.jpg" : "sidebar_m.jpg", w, h);
    return boxPainting(C::Sidebar, [w, h, classic, file](kit::Surface& s) {
        const std::string picture = boxSkinPictureOf(file, w, h);
        if (picture.empty())
            s.fill(0, 0, w, h, classic ? kit::rgb(52, 40, 28) : kit::rgb(30, 36, 42));
        drawSidebar(s, w, h, picture);
        if (!picture.empty())
            kit::pictureFree(picture);
    });
}

CanvasPainting notesPainting()
{
    const bool classic = classicSkin();
    const std::string notes = gNotes.text;
    const auto [w, h] = layOutPanel(gNotes, [&](int width, int height) {
        return notesPanelText(width, height, notes);
    });
    const std::string file =
        boxSkinFile(classic ? "parchment_detail_strip_c.jpg" : "parchment_detail_strip_m.jpg", w, h);
    return {kBoxScoreViewer.name(), kBoxScoreViewer.id(C::Notes), w, h,
            [w, h, classic, file, laid = gNotes.laid, first = gNotes.first](kit::Surface& s) {
                const std::string picture = boxSkinPictureOf(file, w, h);
                if (picture.empty())
                    s.fill(0, 0, w, h, kit::rgb(236, 226, 198));
                drawBoxNotes(s, w, h, picture, laid, classic, first);
                if (!picture.empty())
                    kit::pictureFree(picture);
            }};
}

CanvasPainting panelPainting(const TextPanel& p)
{
    return p.canvas == C::Summary ? summaryPainting() : notesPainting();
}

// The park's picture: read and drawn on the worker with the game's other
// canvases (the canvas cleared meanwhile); no painting when the ballparks'
// own canvas is drawn or the file is not there.
std::vector<CanvasPainting> drawPark(const std::string& header)
{
    const BoxPark park = boxPark(header);
    // the park's name and year whole, which its bracket may print smaller or cut
    const ParkCaptionLines caption = parkCaptionLines(park.caption, "");
    kBoxScoreViewer.setTooltip(C::ParkPicture, trimBlanks(caption.name + " " + caption.year));
    // without the ballparks the park canvas keeps its design with the park's caption over it
    const auto& lookup = moduleServices().parkModelLookup;
    gCurrentParkRow = moduleReady(lookup) ? lookup(park.leagueIndex, park.cityIndex, park.season, park.homeTeam, 0, "",
                                                   park.leagueIndex >= 7 ? 1 : 0)
                                          : std::string();
    const std::string picture = numberedField(gCurrentParkRow, 2, '|');
    kBoxScoreViewer.call(kit::canvasClear, C::ParkPicture);
    std::string file;
    if (gCurrentParkRow.find(".jpg") != std::string::npos) {
        file = nb_prog_loc + "xgr\\" + picture;
    } else if (const auto& noModel = moduleServices().parkNoModelCanvas; moduleReady(noModel)) {
        noModel(kBoxScoreViewer.name(), kBoxScoreViewer.id(C::ParkPicture));
        return {};
    } else {
        // without the ballparks the program's own stadium stands in, the park's caption over it
        file = nb_prog_loc + "xgr\\ai_stadium_1.jpg";
    }
    const int canvas = kBoxScoreViewer.id(C::ParkPicture);
    int w = 0, h = 0;
    CanvasPainter painter = parkPicturePainter(canvas, file, park.caption, "");
    if (!painter.paint || !kit::canvasSize(kBoxScoreViewer.name(), canvas, w, h))
        return {};
    return {{kBoxScoreViewer.name(), canvas, w, h,
             [paint = std::move(painter.paint), w, h](kit::Surface& s) { paint(s, w, h); }}};
}

// ---- the window's size -------------------------------------------------------------------

// Spreads the controls over the window's size in proportion to their design;
// the close button keeps its size.
void layoutViewer()
{
    spreadDesignedLayout(kBoxScoreViewer.name(), gDesigned,
                         [](int control) { return static_cast<C>(control) == C::Exit; });
    lineScorePageFit();
}

// ---- showing a game -----------------------------------------------------------------------

std::string ownerShortName() { return shortTeamName(gLeague.gTeamName.get(gLeague.gMyTeam), 17); }

// The arrows move within the chosen file only: an arrow with no game of the
// owner's club left that way in the file is disabled, so that the owner sees
// the file's edge (an earlier or later file is chosen in the file chooser).
void arrowsForGame(const BoxScoreList& list, int game)
{
    const std::string name = ownerShortName();
    kBoxScoreViewer.enable(C::Previous, boxOwnerGame(list, game, -1, name) != game);
    kBoxScoreViewer.enable(C::Next, boxOwnerGame(list, game, +1, name) != game);
}

void Form9_ShowGame()
{
    const std::shared_ptr<const BoxScoreList> list = currentList();
    const int g = clampBoxGame(gBoxViewGame, list->games());
    if (g != gBoxViewGame) {
        // a game past the list (a request or an index kept from a longer list) shows the last
        gBoxViewGame = g;
        kBoxScoreViewer.select(C::GameList, g);
    }
    const BoxScoreList& l = *list;
    const std::string header = l.line(g, 1);
    arrowsForGame(l, g);

    const BoxLineScore vLine = boxLineScore(l, g, BoxSide::Visitor), hLine = boxLineScore(l, g, BoxSide::Home);
    const std::string vName = boxClubName(l, g, BoxSide::Visitor), hName = boxClubName(l, g, BoxSide::Home);
    boxlineScore(boxLineText(vLine), boxLineText(hLine), vName, hName,
                      l.games() > 0 ? boxInfoLine(header, gLeagueAlias) : std::string());

    const BoxRows vb = boxBattingRows(l, g, BoxSide::Visitor), hb = boxBattingRows(l, g, BoxSide::Home);
    const BoxRows vp = boxPitchingRows(l, g, BoxSide::Visitor), hp = boxPitchingRows(l, g, BoxSide::Home);
    gVisitorBatterHR = vb.homeRuns;
    gHomeBatterHR = hb.homeRuns;
    fillList(C::VisitorBatting, vb, 10);
    layoutColumns(C::VisitorBatting, C::VisitorBattingStrip);
    fillList(C::HomeBatting, hb, 10);
    layoutColumns(C::HomeBatting, C::HomeBattingStrip);
    fillList(C::VisitorPitching, vp, 7);
    layoutColumns(C::VisitorPitching, C::VisitorPitchingStrip);
    fillList(C::HomePitching, hp, 7);
    layoutColumns(C::HomePitching, C::HomePitchingStrip);

    const std::string notes = l.games() > 0 ? boxNotesText(l, g) : std::string();
    std::vector<CanvasPainting> paintings = drawPark(header);

    for (C label : {C::VisitorName, C::HomeName}) {
        kBoxScoreViewer.setFont(label, kNamesFont);
        kBoxScoreViewer.setColors(label, 30, -1);
    }
    kBoxScoreViewer.setText(C::VisitorName, upperAscii(numberedField(header, 2, ',')));
    kBoxScoreViewer.setText(C::HomeName, upperAscii(numberedField(header, 3, ',')));

    SummaryInputs in;
    in.visitor = vName;
    in.home = hName;
    in.visitorInnings = boxInningsForSummary(vLine);
    in.homeInnings = boxInningsForSummary(hLine);
    in.visitorRhe = vLine.totals;
    in.homeRhe = hLine.totals;
    in.notes = notes;
    in.visitorBatting = listRows(C::VisitorBatting);
    in.homeBatting = listRows(C::HomeBatting);
    in.visitorPitching = listRows(C::VisitorPitching);
    in.homePitching = listRows(C::HomePitching);
    in.visitorBatterHR = gVisitorBatterHR;
    in.homeBatterHR = gHomeBatterHR;
    const BoxPark teams = boxPark(header);
    gNotes.text = notes;
    gNotes.first = 0;
    paintings.push_back(notesPainting());
    paintings.push_back(bannerPainting(C::VisitorBanner, teams.visitorTeam, vName, false));
    paintings.push_back(bannerPainting(C::HomeBanner, teams.homeTeam, hName, true));
    gSummary.text = l.games() > 0 ? gameSummaryText(in) : std::string();
    gSummary.first = 0;
    paintings.push_back(sidebarPainting());
    paintings.push_back(summaryPainting());
    paintCanvasesOnWorker(std::move(paintings));
}

// A panel longer than its canvas starts at another line: painted anew from
// it when it moved.
void scrollPanelTo(TextPanel& p, int first)
{
    first = std::clamp(first, 0, p.laid.lowest);
    if (first == p.first)
        return;
    p.first = first;
    kBoxScoreViewer.call(kit::canvasSetScroll, p.canvas,
                         kit::ScrollState{0, p.laid.count() - 1, p.laid.count() - p.laid.lowest, p.first});
    paintCanvasesOnWorker({panelPainting(p)});
}

// The wheel over a panel scrolls it two lines a notch.
void wheelPanel(TextPanel& p, int turn)
{
    if (turn == 0 || !p.laid.overflows())
        return;
    const int lines = 2 * std::max(1, std::abs(turn) / 120);
    scrollPanelTo(p, turn < 0 ? p.first + lines : p.first - lines);
}

// The panel's scroll bar, by the pointer or the keys: a line, a page (the
// lines the panel shows less one), the top or the bottom, or where the thumb
// was dragged.
void scrollPanel(TextPanel& p, int action)
{
    if (!p.laid.overflows())
        return;
    const int page = std::max(1, p.laid.count() - p.laid.lowest - 1);
    switch (action) {
    case kit::ScrollLineUp: scrollPanelTo(p, p.first - 1); break;
    case kit::ScrollLineDown: scrollPanelTo(p, p.first + 1); break;
    case kit::ScrollPageUp: scrollPanelTo(p, p.first - page); break;
    case kit::ScrollPageDown: scrollPanelTo(p, p.first + page); break;
    case kit::ScrollTop: scrollPanelTo(p, 0); break;
    case kit::ScrollBottom: scrollPanelTo(p, p.laid.lowest); break;
    case kit::ScrollThumbTrack:
    case kit::ScrollThumbPosition:
        scrollPanelTo(p, kBoxScoreViewer.call(kit::canvasScrollTrack, p.canvas));
        break;
    default: break;
    }
}

void panelEvents(TextPanel& p, int cmsg, int cval, int& cancel)
{
    if (cmsg == kit::EvClick && p.laid.overflows()) { // a click hands the panel the keys
        kBoxScoreViewer.call(kit::setFocus, p.canvas);
    } else if (cmsg == kit::EvRawMessage) { // the wheel over the panel
        wheelPanel(p, cval);
        cancel = 1;
    } else if (cmsg == kit::EvCanvasScroll) {
        scrollPanel(p, cval);
        cancel = 1;
    }
}

// ---- the navigation -------------------------------------------------------------------------

void selectGameInList()
{
    kBoxScoreViewer.select(C::GameList, gBoxViewGame);
}

void postDisplay(int value)
{
    ++gBoxDisplaysQueued;
    kBoxScoreViewer.post(C::Form, kit::EvPosted, value);
}

void listGames()
{
    const std::shared_ptr<const BoxScoreList> list = currentList();
    kBoxScoreViewer.clearItems(C::GameList);
    std::vector<std::string> keys;
    for (int i = 0; i <= kMaxListedGames && !list->gameKey(i).empty(); ++i)
        keys.push_back(list->gameKey(i));
    for (const std::string& item : boxGameListItems(keys))
        kBoxScoreViewer.addItem(C::GameList, item);
    kBoxScoreViewer.post(C::Next, kit::EvPosted, 0);
}

void stepOwnerGame(int step)
{
    const std::shared_ptr<const BoxScoreList> list = currentList();
    const int from = clampBoxGame(gBoxViewGame, list->games());
    const int to = boxOwnerGame(*list, from, step, ownerShortName());
    if (to != from) {
        gBoxViewGame = to;
        postDisplay(kDisplayNow);
    }
    selectGameInList();
}


void fileSelect(int choice)
{
    if (choice < 0)
        return;
    gBoxViewMode = choice;
    gBoxListCount.store(fillBoxScoresList(choice, ""));
    gBoxViewGame = 0;
    kBoxScoreViewer.post(C::ListGames, kit::EvPosted, 0);
}

void gameListPick(int choice)
{
    if (choice < 0 || choice == gBoxListPicked)
        return;
    gBoxListPicked = choice;
    gBoxViewGame = choice;
    postDisplay(kDisplayNow);
    kBoxScoreViewer.select(C::GameList, choice);
}

// A row's tip: the game's date (with the number of a double-header's game)
// and both clubs' whole names, which the row shortens.
void gameListTip()
{
    const int row = kit::tooltipItem();
    if (row < 0 || row >= kBoxScoreViewer.itemCount(C::GameList)) {
        kit::setTooltipText("");
        return;
    }
    const BoxGameRow whole = boxGameRow(kBoxScoreViewer.itemText(C::GameList, row), kWholeNames);
    kit::setTooltipText(whole.date.empty() ? whole.matchup : whole.date + ": " + whole.matchup);
}

// The list's font, sized by the list's width.
void gameListFont(int width)
{
    const std::string face = kit::fontFace(15);
    kit::defineFont(kGameListFont, face.empty() ? "Segoe UI" : face, width < 251 ? 9 : width <= 302 ? 10 : 11, "L+V");
}

// Where a row's matchup stands: at 51, or after a longer date (the number of
// a double-header's game after it), or at 5 when the row has no date.
int gameListMatchupAt(const std::string& date, int dateWidth)
{
    return date.empty() ? 5 : std::max(51, dateWidth + 12);
}

// The lines a text takes wrapped at its blanks into `room` pixels of the list's font.
int gameListLines(const std::string& text, int room)
{
    int lines = 1, used = 0, w = 0, h = 0;
    kit::textSize(" ", kGameListFont, w, h);
    const int blank = w;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        kit::textSize(text.substr(at, end - at), kGameListFont, w, h);
        if (used > 0 && used + blank + w > room) {
            ++lines;
            used = w;
        } else {
            used += (used > 0 ? blank : 0) + w;
        }
        at = end + 1;
    }
    return lines;
}

// Each row as high as its text: a matchup too long for one line goes on
// under it, whole, and the row holds both lines (the next row never hides
// the second).
void gameListMeasure()
{
    int w = 0, h = 0;
    kit::textSize("XXX", 4, w, h);
    int height = static_cast<int>(1.5 * h);
    int item = -1, width = 0;
    if (kit::ownerMeasureAsked(item, width) && item >= 0 && item < kBoxScoreViewer.call(kit::itemCount, C::GameList)) {
        gameListFont(width);
        const BoxGameRow text = boxGameRow(kBoxScoreViewer.itemText(C::GameList, item));
        int dateWidth = 0, lineHeight = 0;
        if (!text.date.empty())
            kit::textSize(text.date, kGameListFont, dateWidth, lineHeight);
        kit::textSize("XXX", kGameListFont, w, lineHeight);
        const int room = width - 2 - gameListMatchupAt(text.date, dateWidth);
        height = std::max(height, 1 + gameListLines(text.matchup, room) * (lineHeight + 1) + 2);
    }
    kit::ownerMeasureAnswer(height);
}

void gameListDraw()
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const bool classic = classicSkin();
    const int row = item->item;
    const BoxGameRow text = boxGameRow(kBoxScoreViewer.itemText(C::GameList, row));
    kit::Colour paper, date, matchup;
    if (item->selected) {
        // the classic gold reads in black (white on it is 2.3:1), the modern grey in white
        paper = kit::colorValue(classic ? 720 : 743);
        date = matchup = kit::colorValue(classic ? 0 : 15);
    } else {
        paper = kit::colorValue(classic ? (row % 2 ? 731 : 730) : (row % 2 ? 736 : 735));
        date = kit::colorValue(classic ? 720 : 745);
        matchup = kit::colorValue(classic ? 721 : 704);
    }
    s.fill(0, 0, item->width, item->height, paper);
    if (item->selected) {
        const kit::Colour edge = kit::colorValue(classic ? 700 : 744);
        s.line(0, 0, item->width - 1, 0, edge);
        s.line(0, item->height - 1, item->width - 1, item->height - 1, edge);
        s.fill(0, 0, 4, item->height, kit::colorValue(classic ? 15 : 745));
    }
    const int width = item->width;
    gameListFont(width);
    kit::TextBox box;
    box.ellipsis = true;
    box.valign = kit::VAlign::Top;
    int dateWidth = 0, dateHeight = 0;
    if (!text.date.empty())
        s.textSize(text.date, kGameListFont, dateWidth, dateHeight);
    const int matchupAt = gameListMatchupAt(text.date, dateWidth);
    if (!text.date.empty())
        s.text(5, 1, matchupAt - 4, item->height, text.date, date, kGameListFont, box);
    kit::TextBox lines = box;
    lines.singleLine = false;
    lines.ellipsis = false;
    lines.wrap = true;
    s.text(matchupAt, 1, width - 2, item->height, text.matchup, matchup, kGameListFont, lines);
}

// ---- the window -----------------------------------------------------------------------------

void chooserFill()
{
    kBoxScoreViewer.clearItems(C::FileChooser);
    int n = 0;
    for (int i = 0; i <= kMaxChooserFiles; ++i) {
        const std::string name = gBoxArchiveFiles.value(i);
        if (name.empty())
            break;
        kBoxScoreViewer.addItem(C::FileChooser, name);
        ++n;
    }
    if (n == 0)
        kBoxScoreViewer.addItem(C::FileChooser, "Boxscore.csv");
    kBoxScoreViewer.select(C::FileChooser, std::clamp(gBoxViewMode, 0, std::max(0, n - 1)));
}

void opening()
{
    gBoxViewOpening = -1;
    if (gBoxListCount.load() <= 0) {
        kit::msgBox("Form2", kBoxScoreLoadTitle, kNoBoxScoresText, "OK");
        kit::formClose(kBoxScoreViewer.name());
        return;
    }
    formSizeRestore(kBoxScoreViewer.name(), kSizeKey, kPlaceKey, kMaxWidth, kMaxHeight);
    layoutViewer();
    FORM10_Display(kBoxScoreViewer.name(), kBoxScoreViewer.id(C::Pager));
    if (gListFontSet == 1)
        kit::formSetOpacity(kBoxScoreViewer.name(), 0); // unseen until the shown event fades it in
    chooserFill();
    if (gBoxViewArchive >= 0) {
        gBoxListCount.store(fillBoxScoresList(gBoxViewMode, ""));
        gBoxViewGame = gBoxViewArchive;
    }
    listGames();
    kBoxScoreViewer.post(C::Next, kit::EvPosted, gBoxViewGame);
    postDisplay(kDisplayIfNew);
}

void displayRequest(int value)
{
    if (gBoxViewArchive >= 0 || value == kDisplayNow)
        gBoxViewShown = 0;
    if (gBoxDisplaysQueued > 0)
        --gBoxDisplaysQueued;
    if (gBoxViewShown != 0 || gBoxDisplaysQueued > 0)
        return;
    if (gBoxViewArchive >= 0) {
        gBoxListCount.store(fillBoxScoresList(gBoxViewMode, ""));
        gBoxViewGame = gBoxViewArchive;
    }
    Form9_ShowGame();
    gBoxViewArchive = -1;
    gBoxViewShown = 1;
}

void shown()
{
    kit::setFocus(kBoxScoreViewer.name(), kBoxScoreViewer.id(C::Exit));
    gBoxViewOpening = 0;
    gBoxViewShown = 0;
    if (gListFontSet == 1)
        kit::formFade(kBoxScoreViewer.name(), 50, 100, 5, gTransitionDelay);
}

void closing()
{
    forgetCanvasPaintings(kBoxScoreViewer.name());
    forgetCanvasPaintings(kLineScorePage.name());
    formSizeSave(kBoxScoreViewer.name(), kSizeKey, kPlaceKey, kMaxWidth, kMaxHeight);
    if (gListFontSet == 1)
        kit::formFade(kBoxScoreViewer.name(), 50, 0, 5, gTransitionDelay);
    freeBoxScoreFonts();
}

void windowEvents(int cmsg, int cval, int& cancel)
{
    switch (cmsg) {
    case kit::EvCloseRequest: cancel = 0; break;
    case kit::EvCreating:
        gBoxViewShown = 0;
        gBoxDisplaysQueued = 0;
        break;
    case kit::EvStarted: opening(); break;
    case kit::EvShown: shown(); break;
    case kit::EvSize:
        layoutViewer();
        gBoxViewShown = 0;
        if (!gBoxViewOpening)
            postDisplay(kDisplayIfNew);
        break;
    case kit::EvPosted: displayRequest(cval); break;
    case kit::EvClose: closing(); break;
    default: break;
    }
}

void design()
{
    using K = kit::ControlKind;
    defineBoxScoreFonts();
    const auto& v = kBoxScoreViewer;
    v.create(C::ParkPicture, K::Canvas, "", 0.25, 0.25, 29.75, 10);
    v.create(C::Sidebar, K::Canvas, "", 0.25, 10.5, 29.75, 34.25);
    // the close button stands at the park picture's top right: the picture's
    // own title runs from its top left
    v.create(C::Exit, K::PictureButton, "", 25.75, 0.5, 3.5, 2);
    v.call(kit::setPicture, C::Exit, joinWindowPicture("$NEWEXIT"));
    v.create(C::Previous, K::Button, "<<", 1, 11, 4, 1.5);
    v.create(C::ListGames, K::Button, "List Games", 5.5, 11, 19, 1.5);
    v.create(C::Next, K::Button, ">>", 25, 11, 4, 1.5);
    for (C c : {C::Previous, C::Next})
        v.call(kit::setOwnerDrawn, c, true);
    v.setColors(C::ListGames, 15, 0);
    v.setTooltip(C::Previous, "Go back to my previous game");
    v.setTooltip(C::Next, "Advance to my next game");
    v.setTooltip(C::ListGames, "List games in the list box below");
    v.create(C::FileChooser, K::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5|", 1, 13, 28, 1.5);
    v.select(C::FileChooser, 0);
    v.create(C::GameList, K::ListBox, " Click 'List Games' to list games", 1, 15, 28, 12);
    v.call(kit::setOwnerDrawn, C::GameList, true);
    v.setTooltip(C::GameList, ""); // each row's own (gameListTip)
    const bool classic = classicSkin();
    v.setColors(C::GameList, classic ? 721 : 704, classic ? 730 : 735);
    // the summary's panel over the sidebar's lower part (x 22 to 778, y 610 to
    // 1028 of the sidebar's 800 x 1050)
    v.create(C::Summary, K::Canvas, "", 0.25 + 29.75 * 22 / 800, 10.5 + 34.25 * 610 / 1050, 29.75 * 756 / 800,
             34.25 * 418 / 1050);

    v.create(C::Pager, K::Pager, "", 30.25, 0.25, 95.5, 5.9375);
    v.setColors(C::Pager, 0, 24);
    v.create(C::VisitorBanner, K::Canvas, "", 30.25, 6.375, 47.625, 4.25);
    v.create(C::HomeBanner, K::Canvas, "", 78.125, 6.375, 47.625, 4.25);
    v.create(C::VisitorName, K::Label, "Label  1", 47.75, 9.125, 29.5, 1.125);
    v.create(C::HomeName, K::Label, "Label  2", 95.625, 9.125, 29.5, 1.125);
    for (C label : {C::VisitorName, C::HomeName}) {
        v.setColors(label, 12, -1);
        v.setFont(label, 4);
    }
    struct ListPlace {
        C list, strip;
        double column, row, height;
    } const lists[] = {
        {C::VisitorBatting, C::VisitorBattingStrip, 30.25, 10.75, 18.1875},
        {C::HomeBatting, C::HomeBattingStrip, 78.125, 10.75, 18.1875},
        {C::VisitorPitching, C::VisitorPitchingStrip, 30.25, 30.5, 8.4375},
        {C::HomePitching, C::HomePitchingStrip, 78.125, 30.5, 8.4375},
    };
    for (const ListPlace& p : lists) {
        v.create(p.strip, K::Canvas, "", p.column, p.row, 47.625, 1.375);
        v.create(p.list, K::ListView, isBatting(p.list) ? kPlayerTemplate : kPitcherTemplate, p.column,
                 p.row + 1.375, 47.625, p.height);
        v.call(kit::lvSetHeaderVisible, p.list, false);
        v.call(kit::lvSetOwnerDraw, p.list, true);
    }
    v.create(C::Notes, K::Canvas, "", 30.25, 40.5, 95.5, 4.25);
    // the wheel scrolls the summary and the notes
    for (C c : {C::Summary, C::Notes})
        kit::subclassControl(v.name(), v.id(c), true);
    for (C c : {C::ParkPicture, C::Sidebar, C::Summary, C::VisitorBanner, C::HomeBanner, C::Notes,
                C::VisitorBattingStrip, C::HomeBattingStrip, C::VisitorPitchingStrip, C::HomePitchingStrip})
        v.call(kit::canvasClear, c);
    std::vector<int> controls;
    for (C c : {C::ParkPicture, C::Sidebar, C::Exit, C::Previous, C::ListGames, C::Next, C::FileChooser, C::GameList,
                C::Summary, C::Pager, C::VisitorBanner, C::HomeBanner, C::VisitorName, C::HomeName,
                C::VisitorBattingStrip, C::VisitorBatting, C::HomeBattingStrip, C::HomeBatting, C::VisitorPitchingStrip,
                C::VisitorPitching, C::HomePitchingStrip, C::HomePitching, C::Notes})
        controls.push_back(v.id(c));
    gDesigned = recordDesignedLayout(v.name(), controls);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C control = static_cast<C>(cid);
    switch (control) {
    case C::Form: windowEvents(cmsg, cval, cancel); break;
    case C::Exit:
        pictureButtonPress(kBoxScoreViewer.name(), cid, cmsg, gBoxExitPress.left, gBoxExitPress.top,
                           gBoxExitPress.saved, gBoxExitPress.down);
        if (cmsg == kit::EvClick)
            kit::post(kBoxScoreViewer.name(), cid, kit::EvPosted, 0);
        else if (cmsg == kit::EvPosted)
            kit::formClose(kBoxScoreViewer.name());
        break;
    case C::GameList:
        if (cmsg == kit::EvMeasureItem)
            gameListMeasure();
        else if (cmsg == kit::EvOwnerDraw)
            gameListDraw();
        else if (cmsg == kit::EvChange)
            gameListPick(cval);
        else if (cmsg == kit::EvTooltip)
            gameListTip();
        else if (cmsg == 32 || cmsg == 600)
            cancel = 1;
        break;
    case C::Previous:
    case C::Next:
        if (cmsg == kit::EvOwnerDraw) {
            std::string form = kBoxScoreViewer.name();
            drawOwnerButton(form, cid, cval, 0, 15, kNamesFont);
        } else if (cmsg == kit::EvClick) {
            stepOwnerGame(control == C::Previous ? -1 : +1);
        } else if (cmsg == kit::EvPosted && control == C::Next) {
            selectGameInList();
            postDisplay(kDisplayNow);
        }
        break;
    case C::ListGames:
        if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            listGames();
        break;
    case C::FileChooser:
        if (cmsg == kit::EvChange)
            fileSelect(cval);
        break;
    case C::Summary: panelEvents(gSummary, cmsg, cval, cancel); break;
    case C::Notes: panelEvents(gNotes, cmsg, cval, cancel); break;
    case C::HomePitching:
    case C::VisitorPitching:
    case C::VisitorBatting:
    case C::HomeBatting:
        if (cmsg == kit::EvMeasureItem)
            statRowMeasure();
        else if (cmsg == kit::EvOwnerDraw)
            statRowDraw(control);
        else if (cmsg == 600)
            cancel = 1;
        break;
    default: break;
    }
}

} // namespace
} // namespace box_score_viewer_cpp

int boxSummaryFirstLine() { return box_score_viewer_cpp::gSummaryShownFirst.load(); }
bool boxSummaryMoreBelow() { return box_score_viewer_cpp::gSummaryMore.load(); }

void FORM9_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kBoxScoreViewer.name(), "Box Score Viewer", 0, 0, 126, 45, "_CHKRZ", parent);
}

void openBoxScoreViewerFromMain()
{
    if (kit::formExists("FORM91"))
        return;
    gBoxViewMode = 0;
    FORM9_Display("Form2");
    if (kit::formExists(kBoxScoreViewer.name()) && kit::formMinimised(kBoxScoreViewer.name()))
        kit::formMinimise(kBoxScoreViewer.name(), false);
}

WindowRoute boxScoreViewerWindow()
{
    using namespace box_score_viewer_cpp;
    return {kBoxScoreViewer.name(), design, events, FORM9_Display};
}
