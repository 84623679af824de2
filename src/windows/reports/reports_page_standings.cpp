// The statistical reports window FORM31, its standings page: the standings
// canvas (the rows of engines/stats/standings_rows.h painted on one tall,
// vertically scrolled picture), its scroll bar and mouse wheel, the team
// profile's team, and the "RACE" and "PLAYOFF" buttons. The team profile
// canvas beside it is in reports_page_profile.cpp; both canvases' scroll
// state is kept here.
#include <algorithm>
#include <string>

#include "engines/stats/standings_rows.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/input.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "windows/reports/pennant_race.h"
#include "windows/reports/playoff_information.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

int gStandingsScroll = 0, gStandingsScrollMax = 0, gStandingsScrollPage = 0;
int gStandingsRowHeight = kStandingsLineStep;
int gStandingsScrollReady = 0;
int gProfileScroll = 0, gProfileScrollMax = 0, gProfileScrollPage = 0;

namespace reports_page_standings_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

// fonts the window defines at its load
constexpr int kFontHeader = 105, kFontLeague = 113, kFontGroup = 114, kFontLegend = 117, kFontRow = 121;
constexpr int kWheelNotch = 120;

kit::Colour colour(int number) { return kit::colorValue(number); }

// The table's columns: header, left and right edge (-1: the canvas width less 15).
struct Column {
    const char* header;
    int left, right;
};
constexpr Column kColumns[] = {
    {"TEAM", 20, 249}, {"W", 250, 282},    {"L", 283, 315},    {"T", 316, 348},    {"PCT", 349, 401},  {"GB", 402, 447},
    {"HOME", 448, 515}, {"ROAD", 516, 583}, {"L10", 584, 659}, {"STRK", 660, 712}, {"MN", 713, -1},
};

std::string n(int v) { return std::to_string(v); }

// The eleven values of a team row, in the columns' order.
std::vector<std::string> rowValues(const StandingsRow& r)
{
    const std::string mark = trimBlanks(r.mark), name = trimBlanks(r.name);
    return {mark.empty() ? name : mark + " " + name,
            n(r.w),
            n(r.l),
            n(r.t),
            trimBlanks(r.pct),
            r.gb,
            n(r.homeW) + "-" + n(r.homeL),
            n(r.roadW) + "-" + n(r.roadL),
            replaceAll(r.last10, " - ", "-"),
            r.streak,
            r.magic >= 0 ? n(r.magic) : std::string()};
}

void drawColumns(kit::Surface& s, int w, int top, int bottom, const std::vector<std::string>& texts, kit::Colour ink,
                 int font)
{
    for (size_t i = 0; i < std::size(kColumns) && i < texts.size(); ++i) {
        kit::TextBox box;
        box.align = i == 0 ? kit::Align::Left : kit::Align::Centre;
        const int right = kColumns[i].right < 0 ? w - 15 : kColumns[i].right;
        s.text(kColumns[i].left, top, right, bottom, texts[i], ink, font, box);
    }
}

void drawStandings(kit::Surface& s, int w, int h)
{
    const kit::Colour dark = colour(526), paper = colour(527);
    s.solid(0, 0, w, h, dark, paper);
    int stripe = 0;
    kit::TextBox left;
    left.align = kit::Align::Left;
    for (const StandingsRow& r : gStandingsRows) {
        const int top = r.yTop - gStandingsScroll, bottom = r.yBottom - gStandingsScroll;
        if (bottom < 0 || top >= h)
            continue;
        switch (r.kind) {
        case StandingsRow::LeagueTitle:
        case StandingsRow::GroupTitle: {
            const bool league = r.kind == StandingsRow::LeagueTitle;
            s.solid(12, top, w - 14, bottom, dark, paper);
            s.text(20, top + (league ? 7 : 8), w - 44, bottom - (league ? 4 : 3), r.title, dark,
                   league ? kFontLeague : kFontGroup, left);
            stripe = 0;
            break;
        }
        case StandingsRow::Header: {
            s.solid(12, top, w - 14, bottom, colour(749), dark);
            std::vector<std::string> headers;
            for (const Column& c : kColumns)
                headers.push_back(c.header);
            drawColumns(s, w, top + 6, bottom, headers, colour(749), kFontHeader);
            break;
        }
        case StandingsRow::Team: {
            const int fill = r.team == gLeague.gMyTeam ? 529 : stripe % 2 ? 528 : 527;
            s.solid(12, top, w - 14, bottom, colour(540), colour(fill));
            drawColumns(s, w, top + 5, bottom, rowValues(r), dark, kFontRow);
            ++stripe;
            break;
        }
        case StandingsRow::Legend: {
            s.solid(12, top + 10, w - 14, bottom - 4, colour(746), paper);
            kit::TextBox centre;
            centre.align = kit::Align::Centre;
            s.text(14, top + 18, w - 28, top + 43, "STANDINGS SYMBOLS", dark, kFontGroup, centre);
            s.text(12, top + 48, w / 2, top + 69, "x-  Clinched Division", dark, kFontLegend, centre);
            s.text(12, top + 71, w / 2, top + 92, "b-  Bye / Initial Home Field", dark, kFontLegend, centre);
            s.text(w / 2 + 1, top + 48, w - 14, top + 69, "z-  Initial Home Field", dark, kFontLegend, centre);
            s.text(w / 2 + 1, top + 71, w - 14, top + 92, "w-  Wild Card Berth", dark, kFontLegend, centre);
            break;
        }
        default: break;
        }
    }
}

// The new place of a vertical scroll move, or false when the move is not handled.
bool scrollMove(int action, int position, int line, int page, int content, bool live, int& to)
{
    switch (action) {
    case kit::ScrollLineUp: to = position - line; return true;
    case kit::ScrollLineDown: to = position + line; return true;
    case kit::ScrollPageUp: to = position - page; return true;
    case kit::ScrollPageDown: to = position + page; return true;
    case kit::ScrollTop: to = 0; return true;
    case kit::ScrollBottom: to = content; return true;
    case kit::ScrollThumbPosition: to = -1; return true; // the caller reads the thumb
    case kit::ScrollThumbTrack: to = live ? -1 : position; return true;
    case kit::ScrollEnd: to = position; return !live;
    default: return false;
    }
}

} // namespace
} // namespace reports_page_standings_cpp

// ---- scroll state --------------------------------------------------------------------------

void standingsScrollSync()
{
    using namespace reports_page_standings_cpp;
    if (!W.exists(C::Standings))
        return;
    W.call(kit::canvasSetScroll, C::Standings,
           kit::ScrollState{0, gStandingsScrollMax - 1, gStandingsScrollPage, gStandingsScroll});
}

void profileScrollSync()
{
    using namespace reports_page_standings_cpp;
    if (!W.exists(C::TeamProfile))
        return;
    W.call(kit::canvasSetScroll, C::TeamProfile, kit::ScrollState{0, gProfileScrollMax - 1, gProfileScrollPage, gProfileScroll});
}

void standingsScrollInit()
{
    using namespace reports_page_standings_cpp;
    if (!W.exists(C::Standings))
        return;
    W.call(kit::canvasScrollBar, C::Standings, true);
    int w = 0, h = 0;
    W.call(kit::canvasSize, C::Standings, w, h);
    gStandingsScrollPage = h;
    gStandingsRowHeight = kStandingsLineStep;
    gStandingsScroll = 0;
    gStandingsScrollReady = 1;
    gStandingsScrollMax = std::max(gStandingsScrollMax, gStandingsScrollPage);
    standingsScrollSync();
}

int standingsScrollTo(int position)
{
    position = scrollClamped(position, gStandingsScrollMax, gStandingsScrollPage);
    if (position == gStandingsScroll)
        return 0;
    gStandingsScroll = position;
    standingsScrollSync();
    Form31_Canvas6_Draw();
    return 1;
}

int profileScrollTo(int position)
{
    position = scrollClamped(position, gProfileScrollMax, gProfileScrollPage);
    if (position == gProfileScroll)
        return 0;
    gProfileScroll = position;
    profileScrollSync();
    Form31_Canvas7_Draw();
    return 1;
}

// ---- the standings canvas ------------------------------------------------------------------

void Form31_Canvas6_Draw()
{
    using namespace reports_page_standings_cpp;
    if (!W.exists(C::Standings))
        return;
    int w = 0, h = 0;
    if (!W.call(kit::canvasSize, C::Standings, w, h))
        return;
    gStandingsScrollPage = h;
    W.call(kit::canvasClear, C::Standings);
    W.call(kit::canvasDraw, C::Standings, [w, h](kit::Surface& s) { drawStandings(s, w, h); }, "Form31_Canvas6");
}

void Form31_Canvas6_Events(int cmsg)
{
    using namespace reports_page_standings_cpp;
    // the pointer leaving hands the focus to the canvas, so that the wheel reaches it
    if (cmsg == kit::EvMouseLeave)
        kit::setFocus(W.name(), W.id(C::Standings));
}

void Form31_Canvas6_Scroll(int cmsg, int cval, int& cancel)
{
    using namespace reports_page_standings_cpp;
    int to = gStandingsScroll;
    if (cmsg == kit::EvCanvasScroll) {
        if (!scrollMove(cval, gStandingsScroll, gStandingsRowHeight, gStandingsScrollPage, gStandingsScrollMax, false,
                        to))
            return;
        if (to < 0)
            to = W.call(kit::canvasScrollTrack, C::Standings);
    } else if (cmsg == kit::EvRawMessage) {
        const int notches = cval / kWheelNotch;
        if (notches == 0)
            return;
        to = gStandingsScroll - gStandingsRowHeight * 3 * notches;
    } else {
        return;
    }
    standingsScrollTo(to);
    cancel = 1;
}

void Form31_RaceButton(int cmsg)
{
    using namespace reports_page_standings_cpp;
    if (cmsg == kit::EvClick)
        FORM35_Display(W.name());
}

void Form31_PlayoffButton(int cmsg)
{
    using namespace reports_page_standings_cpp;
    if (cmsg == kit::EvClick)
        FORM27_Display(W.name());
}

void Form31_TeamCombo(int cmsg, int cval)
{
    // item 0 ("Please Select ...") changes nothing
    if (cmsg != kit::EvChange || cval < 1 || cval > gLeague.gNumTeams)
        return;
    gStandingsHighlight = cval;
    gProfileScroll = 0;
    gStandingsScroll = cval > gLeague.gNumTeams / 2
                           ? standingsScrollOfTeam(gStandingsRows, cval, gStandingsScrollMax, gStandingsScrollPage)
                           : 0;
    standingsScrollSync();
    Form31_Canvas6_Draw();
    Form31_Canvas7_Draw();
}

// ---- the window's load and resize ----------------------------------------------------------

void standingsPageLoad(int period)
{
    using namespace reports_page_standings_cpp;
    if (standingsRowsBuild(period) > 0) {
        gStandingsScroll = 0;
        gStandingsScrollMax = standingsRowsLayout(gStandingsRows);
        if (gStandingsScrollReady == 0)
            standingsScrollInit();
        int w = 0, h = 0;
        if (W.call(kit::canvasSize, C::Standings, w, h))
            gStandingsScrollPage = h;
        standingsScrollTo(standingsScrollOfTeam(gStandingsRows, gLeague.gMyTeam, gStandingsScrollMax, gStandingsScrollPage));
        standingsScrollSync();
        Form31_Canvas6_Draw();
    }
    W.call(kit::canvasScrollBar, C::TeamProfile, true);
    Form31_Canvas7_Draw();
}

void standingsPagePeriodChanged()
{
    using namespace reports_page_standings_cpp;
    // every figure of the page follows the period: the rows are built again
    // for it, the club the profile shows and the place in the list kept
    const int club = gStandingsHighlight;
    if (standingsRowsBuild(gStatsScope) > 0) {
        gStandingsHighlight = club;
        gStandingsScrollMax = standingsRowsLayout(gStandingsRows);
    } else {
        // a group that failed leaves no rows of another period behind
        gStandingsRows.clear();
        gStandingsHighlight = club;
    }
    gStandingsScroll = scrollClamped(gStandingsScroll, gStandingsScrollMax, gStandingsScrollPage);
    standingsScrollSync();
    Form31_Canvas6_Draw();
    Form31_Canvas7_Draw();
}

void standingsPageResize()
{
    using namespace reports_page_standings_cpp;
    gStandingsScrollMax = standingsRowsLayout(gStandingsRows);
    if (gStandingsScrollReady == 0) {
        standingsScrollInit();
    } else {
        int w = 0, h = 0;
        if (W.call(kit::canvasSize, C::Standings, w, h))
            gStandingsScrollPage = h;
    }
    standingsScrollTo(gStandingsScroll);
    standingsScrollSync();
    Form31_Canvas6_Draw();
    Form31_Canvas7_Draw();
    profileScrollTo(gProfileScroll);
    profileScrollSync();
}

void standingsPageClose()
{
    gStandingsScrollReady = 0;
    gStandingsScroll = 0;
    gProfileScroll = 0;
}
