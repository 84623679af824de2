// The statistical reports window FORM31, the standings page's team profile
// canvas: the club's name, record, percentage with its place and games
// behind in its division, and six sections of split records; scrolled by its
// scroll bar (the thumb drags it live) and the mouse wheel.
#include <string>

#include "engines/rules/counts.h"
#include "engines/stats/standings.h"
#include "engines/stats/standings_rows.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/leagueloader.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

namespace reports_page_profile_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

constexpr int kFontName = 108, kFontRecord = 109, kFontSmall = 110, kFontItem = 121;
constexpr int kLineStep = 21;
constexpr int kWheelNotch = 120;

kit::Colour colour(int number) { return kit::colorValue(number); }

// An item of a section: its label and the record slots of its wins and
// losses (0: a text of its own, the last ten or the streak).
struct ProfileItem {
    const char* label;
    int winSlot, lossSlot;
};
struct ProfileSection {
    const char* title;
    std::vector<ProfileItem> items;
};
constexpr int kLast10 = -1, kStreak = -2, kRoad = -3;

const std::vector<ProfileSection>& profileSections()
{
    static const std::vector<ProfileSection> sections = {
        {"CURRENT FORM", {{"Last 10", kLast10, 0}, {"Streak", kStreak, 0}}},
        {"LOCATION", {{"Home", 4, 5}, {"Road", kRoad, 0}}},
        {"OPPOSING STARTING PITCHER", {{"vs RHP", 23, 24}, {"vs LHP", 25, 26}}},
        {"GAME TYPE",
         {{"1-Run", 6, 7}, {"Extra Innings", 19, 20}, {"Lead in 9th", 12, 13}, {"Blowouts", 21, 22}, {"Shutouts", 37, 38}}},
        {"COMPETITION", {{"vs Best", 29, 30}, {"vs Average", 33, 34}, {"vs Worst", 31, 32}}},
        {"SEASON", {{"1st Half", 47, 48}, {"2nd Half", 49, 50}}},
    };
    return sections;
}

std::string itemValue(const LeagueData& d, int period, int club, const ProfileItem& item)
{
    const auto rec = [&](int slot) { return static_cast<int>(d.gTeamRecord.get(period, club, slot)); };
    switch (item.winSlot) {
    // the last ten games are kept for the current season only: the previous
    // season shows none rather than this season's
    case kLast10: return period == 1 ? d.gTeamLast10.get(club) : std::string();
    case kStreak: return rec(8) >= 1 ? "W " + std::to_string(rec(8)) : "L " + std::to_string(rec(9));
    case kRoad: return winLossText(rec(1) - rec(4), rec(2) - rec(5));
    default: return winLossText(rec(item.winSlot), rec(item.lossSlot));
    }
}

void drawProfile(kit::Surface& s, int w, int club, int period, const ProfileHeader& head)
{
    const int sc = gProfileScroll;
    const kit::Colour gold = colour(749), light = colour(600);
    kit::TextBox centre;
    centre.align = kit::Align::Centre;
    s.text(12, 10 - sc, w - 24, 38 - sc, head.name, gold, kFontName, centre);
    s.line(14, 46 - sc, w - 15, 46 - sc, gold);
    s.text(12, 51 - sc, w - 24, 82 - sc, head.record, light, kFontRecord, centre);
    s.text(12, 84 - sc, w - 24, 106 - sc, head.standing, gold, kFontSmall, centre);
    int y = 119;
    kit::TextBox left, right;
    left.align = kit::Align::Left;
    right.align = kit::Align::Right;
    for (const ProfileSection& section : profileSections()) {
        const int top = y - sc;
        s.line(14, top, w - 15, top, gold);
        s.text(16, top + 5, w - 28, top + 24, section.title, gold, kFontSmall, left);
        y += 27;
        for (const ProfileItem& item : section.items) {
            const int at = y - sc;
            s.text(16, at, w - 105, at + 23, item.label, light, kFontItem, left);
            s.text(w - 102, at, w - 16, at + 23, itemValue(gLeague, period, club, item), light, kFontItem, right);
            y += 24;
        }
    }
}

} // namespace
} // namespace reports_page_profile_cpp

std::string winLossText(int w, int l) { return std::to_string(w) + "-" + std::to_string(l); }

std::string winLossTieText(int w, int l, int t) { return winLossText(w, l) + "-" + std::to_string(t); }

std::string ordinalNumberText(int n)
{
    const std::string number = std::to_string(n);
    return number + ordinalSuffix(number);
}

int profileContentHeight()
{
    using namespace reports_page_profile_cpp;
    int y = 119;
    for (const ProfileSection& section : profileSections())
        y += 27 + 24 * static_cast<int>(section.items.size());
    return y + 16;
}

ProfileHeader profileHeaderOf(const LeagueData& d, const StandingsRows& rows, int club, int period)
{
    ProfileHeader h;
    const auto rec = [&](int slot) { return static_cast<int>(d.gTeamRecord.get(period, club, slot)); };
    const int w = rec(1), l = rec(2), t = rec(3);
    h.name = upperAscii(d.gTeamName.get(club));
    h.record = winLossTieText(w, l, t);
    h.standing = maskText(w + l + t >= 1 ? (w + t / 2.0) / (w + l + t) : 0.0, "0.000");
    const int at = standingsRowOfTeam(rows, club);
    if (at >= 0) {
        const std::string bullet = "  \x95  ";
        const std::string& gb = rows[at].gb;
        h.standing += bullet + ordinalNumberText(standingsPlaceOfTeam(rows, club)) + bullet +
                      (gb == "-" ? std::string("LEADER") : gb + " GB");
    }
    return h;
}

int profileClub()
{
    const int c = gStandingsHighlight;
    return c < 1 || c > gLeague.gNumTeams ? gLeague.gMyTeam : c;
}

void Form31_Canvas7_Draw()
{
    using namespace reports_page_profile_cpp;
    if (!W.exists(C::TeamProfile))
        return;
    int w = 0, h = 0;
    if (!W.call(kit::canvasSize, C::TeamProfile, w, h))
        return;
    gProfileScrollPage = h;
    const int club = profileClub();
    if (club < 1 || club > gLeague.gNumTeams)
        return;
    const int period = standingsPeriod(gStatsScope);
    const ProfileHeader head = profileHeaderOf(gLeague, gStandingsRows, club, period);
    W.call(kit::canvasClear, C::TeamProfile);
    W.call(
        kit::canvasDraw, C::TeamProfile,
        [w, h, club, period, head](kit::Surface& s) {
            s.solid(0, 0, w, h, colour(600), colour(602));
            drawProfile(s, w, club, period, head);
        },
        "Form31_Canvas7");
    gProfileScrollMax = profileContentHeight();
    profileScrollSync();
}

void Form31_Canvas7_Scroll(int cmsg, int cval, int& cancel)
{
    using namespace reports_page_profile_cpp;
    int to = gProfileScroll;
    if (cmsg == kit::EvCanvasScroll) {
        switch (cval) {
        case kit::ScrollLineUp: to -= kLineStep; break;
        case kit::ScrollLineDown: to += kLineStep; break;
        case kit::ScrollPageUp: to -= gProfileScrollPage; break;
        case kit::ScrollPageDown: to += gProfileScrollPage; break;
        case kit::ScrollTop: to = 0; break;
        case kit::ScrollBottom: to = gProfileScrollMax; break;
        case kit::ScrollThumbTrack:
        case kit::ScrollThumbPosition: to = W.call(kit::canvasScrollTrack, C::TeamProfile); break;
        default: return; // the end of a drag too
        }
    } else if (cmsg == kit::EvRawMessage) {
        const int notches = cval / kWheelNotch;
        if (notches == 0)
            return;
        to = gProfileScroll - kLineStep * 3 * notches;
    } else {
        return;
    }
    profileScrollTo(to);
    cancel = 1;
}
