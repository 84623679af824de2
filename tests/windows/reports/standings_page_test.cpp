// The standings page of the statistical reports window FORM31 (the
// standings canvas, its scroll bar and wheel, the team choice, the team
// profile), the pennant race FORM35 and the playoff information FORM27,
// offscreen over a generated league whose records the tests set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "engines/rules/tradedesk.h"
#include "engines/stats/standings.h"
#include "engines/stats/standings_race.h"
#include "engines/stats/standings_rows.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "support/league_models.h"
#include "support/real_pointer.h"
#include "support/tempdir.h"
#include "windows/reports/reports_window_fixture.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/portal/loading_popup.h"
#include "windows/reports/pennant_race.h"
#include "windows/reports/playoff_information.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

namespace fs = std::filesystem;

namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

// The scroll positions after each move of a canvas's scroll bar.
struct Moved {
    int action, standings, profile;
};
std::vector<Moved> gMoves;

void recordingEvents(std::string& form, int& cid, int& cmsg, int& cval, int& cancel)
{
    EZ_Events(form, cid, cmsg, cval, cancel);
    if (cmsg == kit::EvCanvasScroll)
        gMoves.push_back({cval, gStandingsScroll, gProfileScroll});
}

void setRecord(LeagueData& d, int team, int w, int l, int t = 0)
{
    d.gTeamRecord.set(1, team, 1, w);
    d.gTeamRecord.set(1, team, 2, l);
    d.gTeamRecord.set(1, team, 3, t);
}

// 24 clubs in four divisions of six, the owner's club 7 second in its
// division, 5 games behind club 8 (so also in the wild-card race); club k
// wins 80 - 2k of 140.
LeagueData standingsLeague()
{
    LeagueModelOptions o;
    o.teams = 24;
    o.myTeam = 7;
    LeagueData d = hlxtest::generatedLeague(o);
    d.gLeagueStructure.set(7, 0, int16_t(4));
    d.gLeagueStructure.set(7, 1, int16_t(6));
    d.gSeasonGames = 162;
    for (int t = 1; t <= 25; ++t)
        for (int s = 0; s <= 50; ++s)
            d.gTeamRecord.set(1, t, s, 0);
    for (int t = 1; t <= 24; ++t)
        setRecord(d, t, 80 - 2 * t, 60 + 2 * t);
    setRecord(d, 8, 75, 65);
    setRecord(d, 7, 70, 70);
    d.gTodayIndex = 100;
    return d;
}

class StandingsPage : public ReportsWindowTest {
protected:
    void SetUp() override
    {
        setUpWindow({"new_exit_dep.bmp"}, recordingEvents);
        gLeague = standingsLeague();
        gMoves.clear();
    }
    void openStandings()
    {
        FORM31_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(W.name()));
        ASSERT_TRUE(kit::test::chooseItem(W, C::Category, 4));
        kit::test::waitIdle();
        ASSERT_TRUE(W.layerVisible(5));
        ASSERT_FALSE(gStandingsRows.empty());
    }
};

std::vector<const StandingsRow*> rowsOfTeam(int team)
{
    std::vector<const StandingsRow*> out;
    for (const StandingsRow& r : gStandingsRows)
        if (r.kind == StandingsRow::Team && r.team == team)
            out.push_back(&r);
    return out;
}

} // namespace

// The load builds the rows, sets the bar up and paints: the owner's club is
// drawn on colour 529 in its division and in the wild-card race, the rows
// around it in the stripes.
TEST_F(StandingsPage, OwnersRowsHighlightedAlsoInTheWildCard)
{
    openStandings();
    EXPECT_EQ(gStandingsRows.size(), 59u);
    EXPECT_EQ(gStandingsScrollReady, 1);
    EXPECT_EQ(gStandingsHighlight, 7);
    EXPECT_TRUE(W.call(kit::canvasHasScrollBar, C::Standings));
    const kit::ScrollState bar = W.call(kit::canvasScroll, C::Standings);
    EXPECT_EQ(bar.maximum, gStandingsScrollMax - 1);
    EXPECT_EQ(bar.page, gStandingsScrollPage);
    const std::vector<const StandingsRow*> own = rowsOfTeam(7);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->group, 2);
    EXPECT_EQ(own[1]->group, 3);
    for (const StandingsRow* r : own) {
        standingsScrollTo(r->yTop - 40);
        const int y = r->yTop - gStandingsScroll + 10;
        EXPECT_EQ(W.call(kit::canvasPixel, C::Standings, 14, y), kit::colorValue(529)) << r->group;
        const int below = r->yBottom - gStandingsScroll + 10;
        const kit::Colour stripe = W.call(kit::canvasPixel, C::Standings, 14, below);
        EXPECT_TRUE(stripe == kit::colorValue(527) || stripe == kit::colorValue(528)) << r->group;
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// The wheel: 84 pixels a notch toward the bottom for a turn toward the
// owner, a turn below a notch nothing, the position clamped.
TEST_F(StandingsPage, WheelMovesEightyFourPixelsANotch)
{
    openStandings();
    standingsScrollTo(0);
    ASSERT_TRUE(kit::test::pointerEnter(W.name(), W.id(C::Standings), 50, 50));
    const struct {
        int turn, expected;
    } cases[] = {{-120, 84}, {-240, 252}, {60, 252}, {-119, 252}, {360, 0}, {120, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(kit::test::wheel(W.name(), W.id(C::Standings), 50, 50, c.turn));
        kit::test::waitIdle();
        EXPECT_EQ(gStandingsScroll, c.expected) << c.turn;
        EXPECT_EQ(W.call(kit::canvasScroll, C::Standings).position, c.expected) << c.turn;
    }
    ASSERT_TRUE(kit::test::scrollBarAction(W.name(), W.id(C::Standings), kit::ScrollBottom));
    EXPECT_EQ(gStandingsScroll, gStandingsScrollMax - gStandingsScrollPage);
    ASSERT_TRUE(kit::test::scrollBarAction(W.name(), W.id(C::Standings), kit::ScrollLineUp));
    EXPECT_EQ(gStandingsScroll, gStandingsScrollMax - gStandingsScrollPage - 28);
}

// Dragging the thumb: the standings move only when it is let go, the profile follows it live.
TEST_F(StandingsPage, StandingsMoveOnReleaseProfileLive)
{
    openStandings();
    standingsScrollTo(0);
    gMoves.clear();
    ASSERT_TRUE(kit::test::dragScrollThumb(W.name(), W.id(C::Standings), {100, 200}));
    ASSERT_EQ(gMoves.size(), 4u);
    EXPECT_EQ(gMoves[0].standings, 0);
    EXPECT_EQ(gMoves[1].standings, 0);
    EXPECT_EQ(gMoves[2].action, kit::ScrollThumbPosition);
    EXPECT_EQ(gMoves[2].standings, 200);
    EXPECT_EQ(gStandingsScroll, 200);

    ASSERT_TRUE(W.call(kit::canvasHasScrollBar, C::TeamProfile));
    EXPECT_EQ(gProfileScrollMax, 681);
    ASSERT_GT(gProfileScrollMax - gProfileScrollPage, 60) << "the profile canvas is taller than its content";
    gMoves.clear();
    ASSERT_TRUE(kit::test::dragScrollThumb(W.name(), W.id(C::TeamProfile), {30, 60}));
    ASSERT_GE(gMoves.size(), 2u);
    EXPECT_EQ(gMoves[0].profile, 30);
    EXPECT_EQ(gMoves[1].profile, 60);
    EXPECT_EQ(gProfileScroll, 60);
}

// The team choice: the profile shows the club from its top; a club of the
// second half of the numbering scrolls to "NATIONAL LEAGUE" less 3, one of
// the first half to the top; item 0 changes nothing.
TEST_F(StandingsPage, TeamChoiceScrollsToItsLeague)
{
    openStandings();
    const auto national = std::find_if(gStandingsRows.begin(), gStandingsRows.end(), [](const StandingsRow& r) {
        return r.kind == StandingsRow::LeagueTitle && r.title == "NATIONAL LEAGUE";
    });
    ASSERT_NE(national, gStandingsRows.end());
    EXPECT_EQ(gStandingsScroll, 7) << "the load shows the owner's league";
    gProfileScroll = 40;
    const struct {
        int item, highlight, scroll;
    } cases[] = {{20, 20, std::min(national->yTop - 3, gStandingsScrollMax - gStandingsScrollPage)},
                 {3, 3, 0},
                 {0, 3, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(kit::test::chooseItem(W, C::ProfileTeam, c.item));
        kit::test::waitIdle();
        EXPECT_EQ(gStandingsHighlight, c.highlight) << c.item;
        EXPECT_EQ(gStandingsScroll, c.scroll) << c.item;
        EXPECT_EQ(gProfileScroll, 0);
        EXPECT_EQ(W.call(kit::canvasScroll, C::Standings).position, c.scroll);
    }
}

// The profile's header: "LEADER" for the first of a division, games behind
// otherwise, the place with its suffix; without rows the percentage alone;
// a club without games ".000" as "0.000".
TEST_F(StandingsPage, ProfileHeaderTexts)
{
    StandingsRows rows;
    ASSERT_TRUE(standingsRowsOf(gLeague, 1, rows));
    const struct {
        int club;
        const char* standing;
    } cases[] = {
        {8, "0.536  \x95  1st  \x95  LEADER"},
        {7, "0.500  \x95  2nd  \x95  5.0 GB"},
        {1, "0.557  \x95  1st  \x95  LEADER"},
        {11, "0.414  \x95  5th  \x95  17.0 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profileHeaderOf(gLeague, rows, c.club, 1).standing, c.standing) << c.club;
    EXPECT_EQ(profileHeaderOf(gLeague, StandingsRows{}, 7, 1).standing, "0.500");
    const ProfileHeader head = profileHeaderOf(gLeague, rows, 7, 1);
    EXPECT_EQ(head.name, upperAscii(gLeague.gTeamName.get(7)));
    EXPECT_EQ(head.record, "70-70-0");
    setRecord(gLeague, 5, 0, 0);
    EXPECT_EQ(profileHeaderOf(gLeague, StandingsRows{}, 5, 1).standing, "0.000");

    const std::pair<int, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},  {4, "4th"},
                                                    {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                    {22, "22nd"}, {23, "23rd"}, {111, "111th"}};
    for (const auto& [n, text] : ordinals)
        EXPECT_EQ(ordinalNumberText(n), text);

    gStandingsHighlight = 0;
    EXPECT_EQ(profileClub(), 7);
    gStandingsHighlight = 30;
    EXPECT_EQ(profileClub(), 7);
    gStandingsHighlight = 4;
    EXPECT_EQ(profileClub(), 4);
}

// Pixels of the canvas's box (inclusive) that are not the colour: the ink
// of whatever was painted there.
int inkIn(C canvas, int left, int top, int right, int bottom, kit::Colour ground)
{
    int ink = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            ink += W.call(kit::canvasPixel, canvas, x, y) != ground;
    return ink;
}

// The period chooser set to the previous season (through the keyboard, as
// the owner does): the table, the profile's place and games behind are the
// previous season's, and the last ten games, kept for this season only, are
// shown nowhere; back on the season, this season's again.
TEST_F(StandingsPage, ThePreviousSeasonShowsItsOwnStandings)
{
    // the previous season turned the divisions over: club k won 60 + 2k of 140
    for (int t = 1; t <= 24; ++t) {
        for (int s = 0; s <= 50; ++s)
            gLeague.gTeamRecord.set(0, t, s, 0);
        gLeague.gTeamRecord.set(0, t, 1, 60 + 2 * t);
        gLeague.gTeamRecord.set(0, t, 2, 80 - 2 * t);
        gLeague.gTeamLast10.set(t, "6 - 4");
    }
    openStandings();
    ASSERT_EQ(W.selected(C::Period), 1);
    const auto last10Ink = [] {
        // the owner's club: its row's L10 cell and the profile's "Last 10" value
        const int at = standingsRowOfTeam(gStandingsRows, 7);
        EXPECT_GE(at, 0);
        if (at < 0)
            return std::pair<int, int>{-1, -1};
        const StandingsRow& r = gStandingsRows[static_cast<size_t>(at)];
        standingsScrollTo(r.yTop - 40);
        profileScrollTo(0);
        const int top = r.yTop - gStandingsScroll;
        int w = 0, h = 0;
        W.call(kit::canvasSize, C::TeamProfile, w, h);
        return std::pair<int, int>{inkIn(C::Standings, 586, top + 6, 657, top + 26, kit::colorValue(529)),
                                   inkIn(C::TeamProfile, w - 100, 147, w - 18, 168, kit::colorValue(602))};
    };
    const std::pair<int, int> seasonInk = last10Ink();
    EXPECT_GT(seasonInk.first, 0) << "this season's last ten in the table";
    EXPECT_GT(seasonInk.second, 0) << "this season's last ten in the profile";

    const int chooser = W.id(C::Period);
    ASSERT_TRUE(hlxtest::realKey(W.name(), chooser, hlxtest::RealKey::Up));
    kit::test::waitIdle();
    ASSERT_EQ(W.selected(C::Period), 0);
    ASSERT_EQ(gStatsScope, 0);
    StandingsRows previous;
    ASSERT_TRUE(standingsRowsOf(gLeague, 0, previous));
    ASSERT_EQ(gStandingsRows.size(), previous.size());
    for (size_t i = 0; i < previous.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gStandingsRows[i].team, previous[i].team);
        EXPECT_EQ(gStandingsRows[i].w, previous[i].w);
        EXPECT_EQ(gStandingsRows[i].gb, previous[i].gb);
        EXPECT_EQ(gStandingsRows[i].last10, "");
    }
    const StandingsRow& own = gStandingsRows[static_cast<size_t>(standingsRowOfTeam(gStandingsRows, 7))];
    EXPECT_EQ(own.w, 74);
    EXPECT_EQ(own.l, 66);
    EXPECT_EQ(own.gb, "10.0");
    EXPECT_EQ(profileHeaderOf(gLeague, gStandingsRows, 7, standingsPeriod(gStatsScope)).standing,
              "0.529  \x95  6th  \x95  10.0 GB");
    EXPECT_EQ(profileHeaderOf(gLeague, gStandingsRows, 12, standingsPeriod(gStatsScope)).standing,
              "0.600  \x95  1st  \x95  LEADER");
    EXPECT_EQ(gStandingsHighlight, 7);
    EXPECT_EQ(last10Ink(), (std::pair<int, int>{0, 0})) << "no last ten games of this season under the previous one";

    ASSERT_TRUE(hlxtest::realKey(W.name(), chooser, hlxtest::RealKey::Down));
    kit::test::waitIdle();
    ASSERT_EQ(gStatsScope, 1);
    EXPECT_EQ(profileHeaderOf(gLeague, gStandingsRows, 7, standingsPeriod(gStatsScope)).standing,
              "0.500  \x95  2nd  \x95  5.0 GB");
    EXPECT_EQ(last10Ink(), seasonInk);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// The previous season chosen before the page is first shown: the page shows
// that season from its first showing.
TEST_F(StandingsPage, APeriodChosenBeforeTheFirstShowingHolds)
{
    for (int t = 1; t <= 24; ++t) {
        gLeague.gTeamRecord.set(0, t, 1, 60 + 2 * t);
        gLeague.gTeamRecord.set(0, t, 2, 80 - 2 * t);
    }
    FORM31_Display("");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(W, C::Category, 1));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(W, C::Period, 0));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(W, C::Category, 4));
    kit::test::waitIdle();
    ASSERT_TRUE(W.layerVisible(5));
    const int at = standingsRowOfTeam(gStandingsRows, 7);
    ASSERT_GE(at, 0);
    EXPECT_EQ(gStandingsRows[static_cast<size_t>(at)].w, 74);
    EXPECT_EQ(gStandingsRows[static_cast<size_t>(at)].gb, "10.0");
}

// The pennant race: the day steps keep within 1 to 183 and refill the list;
// the track bar changes the day silently and the list follows on its release.
TEST_F(StandingsPage, PennantRaceDaySteps)
{
    FORM35_Display("");
    kit::test::waitIdle();
    constexpr auto& R = kPennantRace;
    using P = PennantRaceControl;
    ASSERT_TRUE(kit::formExists(R.name()));
    EXPECT_EQ(gRaceDay, 1);
    EXPECT_EQ(R.text(P::DayLabel), gLeague.gDayDate.get(1));
    EXPECT_EQ(kit::lvRowCount(R.name(), R.id(P::Race)), 19);
    EXPECT_EQ(kit::lvCell(R.name(), R.id(P::Race), 1, 1), raceHeaderText());
    // "<<" on day 1 keeps the day and refills
    kit::lvClear(R.name(), R.id(P::Race));
    ASSERT_TRUE(kit::test::click(R, P::PrevDay));
    EXPECT_EQ(gRaceDay, 1);
    EXPECT_EQ(kit::lvRowCount(R.name(), R.id(P::Race)), 19);
    // the track bar: event 6 sets the day, the release shows it
    kit::test::sendEvent(R.name(), R.id(P::Day), kit::EvChange, 50);
    EXPECT_EQ(gRaceDay, 50);
    EXPECT_EQ(R.text(P::DayLabel), gLeague.gDayDate.get(1));
    ASSERT_TRUE(kit::test::moveSlider(R.name(), R.id(P::Day), 183));
    EXPECT_EQ(gRaceDay, 183);
    EXPECT_EQ(R.text(P::DayLabel), gLeague.gDayDate.get(183));
    // the list of day 183 is the engine's
    const RaceList list = pennantRaceListOf(gLeague, raceTablesOf(gLeague), 183);
    EXPECT_EQ(kit::lvCell(R.name(), R.id(P::Race), 2, 1), list.text[2][1]);
    // ">>" on day 183 keeps the day and refills
    kit::lvClear(R.name(), R.id(P::Race));
    ASSERT_TRUE(kit::test::click(R, P::NextDay));
    EXPECT_EQ(gRaceDay, 183);
    EXPECT_EQ(kit::lvRowCount(R.name(), R.id(P::Race)), 19);
    ASSERT_TRUE(kit::test::click(R, P::PrevDay));
    EXPECT_EQ(gRaceDay, 182);
    EXPECT_EQ(kit::sliderValue(R.name(), R.id(P::Day)), 182);
    EXPECT_EQ(R.text(P::DayLabel), gLeague.gDayDate.get(182));
    // the race's rows act on one click, yet the list keeps its pointer: the kit's hand is refused
    EXPECT_NE(kit::controlProperties(R.name(), R.id(P::Race)).find('A'), std::string::npos);
    EXPECT_EQ(kit::test::sendEvent(R.name(), R.id(P::Race), kit::EvListCursor, 0), 1);
    ASSERT_TRUE(kit::test::pointerEnter(R.name(), R.id(P::Race), 5, 5));
    EXPECT_FALSE(kit::test::showsHandPointer(R.name(), R.id(P::Race)));
}

// The playoff text: the rules through day 183, the seeds from day 184 (a
// missing seed leaves its place empty), the fixed text of two divisions.
TEST_F(StandingsPage, PlayoffInformationText)
{
    const std::vector<std::string> seeds = {"Aces", "Bears", "Cubs", "Dukes", "Elks"};
    EXPECT_EQ(playoffInformationText(4, 183, seeds).rfind("When final standings", 0), 0u);
    const std::string seeded = playoffInformationText(4, 184, seeds);
    EXPECT_EQ(seeded.rfind("Congratulations", 0), 0u);
    EXPECT_NE(seeded.find("CONFERENCE 1: (1) Aces (2) Bears (3) Cubs\r\nCONFERENCE 2: (1) Dukes (2) Elks (3) \r\n"),
              std::string::npos);
    EXPECT_NE(seeded.find("showdown between  and Elks."), std::string::npos);
    for (int day : {1, 183, 184, 200})
        EXPECT_EQ(playoffInformationText(2, day, seeds).rfind("As a league with only 2 divisions", 0), 0u);
    EXPECT_EQ(playoffInformationText(3, 100, seeds), "");

    constexpr auto& P = kPlayoffInformation;
    const struct {
        int divisions, today;
        const char* start;
    } cases[] = {{4, 183, "When final standings"}, {4, 184, "Congratulations"}, {2, 184, "As a league"}};
    for (const auto& c : cases) {
        gLeague.gLeagueStructure.set(7, 0, static_cast<int16_t>(c.divisions));
        gLeague.gTodayIndex = c.today;
        FORM27_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(P.name()));
        EXPECT_EQ(P.text(PlayoffInformationControl::Text).rfind(c.start, 0), 0u) << c.today;
        kit::formClose(P.name());
        kit::test::waitIdle();
    }
}
