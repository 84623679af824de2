// The league's lists of the statistical reports window FORM31 offscreen over
// a generated league with its park statistics and news files: the
// ball-park statistics, injuries, league news, team matchups and records
// by inning pages, their orders, header clicks and selectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/reports/inning_report.h"
#include "engines/rules/tradedesk.h"
#include "engines/reports/matchup_report.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/league_models.h"
#include "ui/listview.h"
#include "windows/reports/reports_window_fixture.h"

namespace fs = std::filesystem;

namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;
constexpr int kOwner = 7;

// 24 clubs in four divisions of six, the owner's club 7.
LeagueData listsLeague()
{
    LeagueModelOptions o;
    o.teams = 24;
    o.myTeam = kOwner;
    LeagueData d = hlxtest::generatedLeague(o);
    d.gLeagueStructure.set(7, 0, int16_t(4));
    d.gLeagueStructure.set(7, 1, int16_t(6));
    d.gLgSchedule = "Standard 162";
    d.gCareerMode = 0;
    return d;
}

// A park record's home half with the strikeouts given, the rest fixed.
std::string parkHalf(int games, int strikeouts)
{
    const auto field = [](int v, size_t width) {
        std::string t = std::to_string(v);
        return std::string(width - t.size(), ' ') + t;
    };
    return field(games * 27, 5) + field(games, 2) + field(4 * games, 4) + field(4 * games, 4) +
           field(34 * games, 4) + field(9 * games, 4) + field(strikeouts, 4) + field(3 * games, 4) +
           field(2 * games, 4) + field(1, 4) + field(games, 3);
}

class LeagueListsPage : public ReportsWindowTest {
protected:
    void SetUp() override
    {
        setUpWindow({}, EZ_Events);
        programTablesFill();
        savedDir_ = gLeagueDir;
        gLeagueDir = "Leagues\\Lists\\";
        league_ = dir_.path() / "data" / "Leagues" / "Lists";
        fs::create_directories(league_);
        gLeague = listsLeague();
    }
    void TearDown() override
    {
        ReportsWindowTest::TearDown();
        gLeagueDir = savedDir_;
    }
    void writeLeagueFile(const std::string& name, const std::string& bytes) const
    {
        dir_.write("data/Leagues/Lists/" + name, bytes);
    }
    // Opens the window on the page (1 to 13).
    void openPage(int page)
    {
        FORM31_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(W.name()));
        ASSERT_TRUE(kit::test::chooseItem(W, C::Category, page - 1));
        kit::test::waitIdle();
        ASSERT_TRUE(W.layerVisible(page));
    }
    static void clickTitle(C list, int column)
    {
        kit::test::sendEvent(W.name(), W.id(list), kit::EvChange, column);
        kit::test::waitIdle();
    }
    static int rows(C list) { return kit::lvRowCount(W.name(), W.id(list)); }
    static std::string cell(C list, int row, int column)
    {
        return cellShownText(kit::lvCell(W.name(), W.id(list), row, column));
    }
    static std::vector<std::string> column(C list, int c)
    {
        std::vector<std::string> out;
        for (int r = 0; r < rows(list); ++r)
            out.push_back(cell(list, r, c));
        return out;
    }
    static bool placesCount(C list, const std::string& suffix)
    {
        for (int r = 0; r < rows(list); ++r)
            if (cell(list, r, 0) != std::to_string(r + 1) + suffix)
                return false;
        return true;
    }
    // A pixel of row r, x pixels into column c, 2 pixels above the row's bottom
    // edge (the rows start under the list's one-pixel frame and its header).
    static kit::Colour cellPixel(C list, int r, int c, int x)
    {
        const std::string form = W.name();
        const int id = W.id(list);
        int left = 0;
        for (int p = 0; p < c; ++p)
            left += kit::lvColumnWidth(form, id, p);
        const int h = kit::lvRowHeight(form, id);
        return kit::lvPixel(form, id, 1 + left + x, 1 + kit::lvHeaderHeight(form, id) + (r + 1) * h - 3);
    }
    fs::path league_;
    std::string savedDir_;
};

} // namespace

// ---- ball-park statistics ----

// The opening order is by SO, highest first, by value (987 below 1012); the
// header clicks sort "PARK", "ERA" and "Occupant" ascending, the others
// descending, and "#" counts the places after each.
TEST_F(LeagueListsPage, ParksOpenBySoValueAndSortByTheirTitles)
{
    std::string bytes;
    for (int t = 1; t <= 24; ++t) {
        const int strikeouts = t == 1 ? 987 : t == 2 ? 1012 : 400 + 13 * t;
        bytes += parkHalf(40 + t % 5, strikeouts) + parkHalf(41, 500);
    }
    writeLeagueFile("LgParks.db", bytes);
    openPage(4);
    ASSERT_EQ(rows(C::ParkList), 24);
    const std::vector<std::string> so = column(C::ParkList, 13);
    EXPECT_EQ(so[0], "1012");
    EXPECT_EQ(so[1], "987");
    EXPECT_TRUE(std::is_sorted(so.begin(), so.end(),
                               [](const std::string& a, const std::string& b) { return valText(a) > valText(b); }));
    EXPECT_TRUE(placesCount(C::ParkList, ""));
    struct Case {
        int column;
        bool ascending;
    };
    const Case cases[] = {{1, true}, {4, true}, {26, true}, {3, false}, {17, false}, {0, false}, {21, false}};
    for (const Case& c : cases) {
        clickTitle(C::ParkList, c.column);
        std::vector<std::string> texts = column(C::ParkList, c.column);
        if (c.column == 0)
            continue; // "#" itself is counted again
        EXPECT_TRUE(placesCount(C::ParkList, "")) << c.column;
        const bool numeric = c.column >= 2 && c.column <= 25;
        const auto before = [&](const std::string& a, const std::string& b) {
            if (numeric)
                return c.ascending ? valText(a) < valText(b) : valText(a) > valText(b);
            return c.ascending ? lowerAscii(a) < lowerAscii(b) : lowerAscii(a) > lowerAscii(b);
        };
        EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(), before)) << c.column;
    }
}

// Without the league's file the rows are zeros and "-", the park, its year
// and the occupant from the league.
TEST_F(LeagueListsPage, ParksWithoutTheirFileShowZeros)
{
    openPage(4);
    ASSERT_EQ(rows(C::ParkList), 24);
    EXPECT_FALSE(fs::exists(league_ / "LgParks.db")); // it is not created
    for (int r = 0; r < 24; ++r) {
        const std::string occupant = trimBlanks(cell(C::ParkList, r, 26));
        int team = 0;
        for (int t = 1; t <= 24; ++t)
            if (gLeague.gTeamName.get(t) == occupant)
                team = t;
        ASSERT_GT(team, 0) << occupant;
        EXPECT_EQ(cell(C::ParkList, r, 1), " " + numberedField(gLeague.gTeamPark.get(team), 1, ','));
        EXPECT_EQ(cell(C::ParkList, r, 2), " " + numberedField(gLeague.gTeamPark.get(team), 2, ','));
        for (int c : {3, 6, 7, 13})
            EXPECT_EQ(cell(C::ParkList, r, c), "0") << c;
        for (int c : {4, 5, 14, 17, 20, 21, 22, 23, 24, 25})
            EXPECT_EQ(cell(C::ParkList, r, c), "-") << c;
    }
}

// ---- injuries ----

// The injuries' rows act on one click, yet the list keeps its pointer: the
// kit's pointing hand (600) is refused.
TEST_F(LeagueListsPage, InjuriesRefuseTheKitsHand)
{
    openPage(7);
    const int id = W.id(C::InjuryList);
    EXPECT_NE(kit::controlProperties(W.name(), id).find('A'), std::string::npos);
    EXPECT_EQ(kit::test::sendEvent(W.name(), id, kit::EvListCursor, 0), 1);
    ASSERT_TRUE(kit::test::pointerEnter(W.name(), id, 5, 5));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::test::showsHandPointer(W.name(), id));
}

// 600 injured players are all listed, highest capacity first, the check mark
// on the owner's players only; a click on a title changes nothing.
TEST_F(LeagueListsPage, InjuriesAllListedInCapacityOrderTitlesInert)
{
    int injured = 0;
    for (int t = 1; t <= 24; ++t) {
        for (int s = 0; s <= gLeague.prLimit; ++s) {
            const bool hurt = injured < 600;
            gLeague.gPitcherCondition.set(t, s, 4, 0, hurt ? 17.0f : 0.0f);
            gLeague.gPitcherCondition.set(t, s, 0, 0, 0.0f);
            gLeague.gPitcherCondition.set(t, s, 1, 2, 0.05f * static_cast<float>((t + s) % 19));
            injured += hurt;
        }
        for (int s = 0; s <= gLeague.brLimit; ++s) {
            const bool hurt = injured < 600;
            gLeague.gBatterCondition.set(t, s, 4, 0, hurt ? 23.0f : 0.0f);
            gLeague.gBatterCondition.set(t, s, 0, 0, 0.0f);
            gLeague.gBatterCondition.set(t, s, 1, 2, 0.05f * static_cast<float>((t * 3 + s) % 19));
            injured += hurt;
        }
    }
    ASSERT_EQ(injured, 600);
    openPage(7);
    ASSERT_EQ(rows(C::InjuryList), 600);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    const auto capacities = [&] {
        std::vector<int> out;
        for (const std::string& c : column(C::InjuryList, 6))
            out.push_back(std::atoi(c.c_str()));
        return out;
    };
    const std::vector<int> before = capacities();
    EXPECT_TRUE(std::is_sorted(before.begin(), before.end(), std::greater<int>()));
    const std::string owner = " " + gLeague.gTeamName.get(kOwner);
    int marks = 0;
    for (int r = 0; r < rows(C::InjuryList); ++r) {
        const bool own = cell(C::InjuryList, r, 4) == owner;
        EXPECT_EQ(cell(C::InjuryList, r, 0), own ? "17" : "") << r;
        marks += own;
    }
    EXPECT_GT(marks, 0);
    for (int c : {2, 4, 6})
        clickTitle(C::InjuryList, c);
    EXPECT_EQ(capacities(), before);
}

// ---- news ----

namespace {

std::string newsFile()
{
    return "PER2027.9-1: nine\r\n"
           "PER2027.45-1: forty-five\r\n"
           "TRA2027.45-2: traded, PER later in the line\r\n"
           "\r\n"
           "PER2027.1234-1: twelve thirty-four\r\n"
           "COM2027.45-3: the commissioner\r\n";
}

} // namespace

// The page opens on "Performance Units": its postings newest result set
// first; "Please Select ..." keeps them in a normal league.
TEST_F(LeagueListsPage, NewsOfTheCategoryInDescendingPacketText)
{
    writeLeagueFile("League_News.txt", newsFile());
    openPage(8);
    EXPECT_EQ(W.selected(C::NewsCategory), 6);
    const std::vector<std::string> packets = column(C::NewsList, 0);
    // the result sets as the owner knows them, newest first
    const std::vector<std::string> want = {" 2027.1234", " 2027.45", " 2027.9"};
    EXPECT_EQ(packets, want);
    // each packet text shows whole in its column, 6 pixels in from its left edge
    for (const std::string& p : packets) {
        int width = 0, height = 0;
        kit::textSize(p, kReportListFont, width, height);
        EXPECT_LE(width + 6, kit::lvColumnWidth(W.name(), W.id(C::NewsList), 0)) << p;
    }
    EXPECT_EQ(cell(C::NewsList, 0, 1), "  twelve thirty-four");
    ASSERT_TRUE(kit::test::chooseItem(W, C::NewsCategory, 7)); // Commissioner Actions
    kit::test::waitIdle();
    ASSERT_EQ(rows(C::NewsList), 1);
    EXPECT_EQ(cell(C::NewsList, 0, 1), "  the commissioner");
    ASSERT_TRUE(kit::test::chooseItem(W, C::NewsCategory, 0));
    kit::test::waitIdle();
    EXPECT_EQ(rows(C::NewsList), 1);
}

// In a tournament league "Please Select ..." empties the list.
TEST_F(LeagueListsPage, NewsPleaseSelectEmptiesTheListInATournamentLeague)
{
    gLeague.gLgSchedule = "Poison Cup 2027";
    writeLeagueFile("League_News.txt", newsFile());
    openPage(8);
    EXPECT_EQ(W.selected(C::NewsCategory), 1);
    ASSERT_EQ(rows(C::NewsList), 1); // Player Exchanges
    ASSERT_TRUE(kit::test::chooseItem(W, C::NewsCategory, 0));
    kit::test::waitIdle();
    EXPECT_EQ(rows(C::NewsList), 0);
}

// Every line of a long file is read, and no box ends the fill.
TEST_F(LeagueListsPage, NewsOfALongFileAllRead)
{
    std::string bytes;
    for (int i = 1; i <= 3500; ++i)
        bytes += "PER2027." + std::to_string(i) + "-1: posting " + std::to_string(i) + "\r\n";
    writeLeagueFile("League_News.txt", bytes);
    openPage(8);
    EXPECT_EQ(rows(C::NewsList), 3500);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// ---- matchups ----

// The page shows the owner's matchups of the season; "League History" refills
// with scope 1 and "Current Season" with scope 2, the team kept; the
// subtotal rows carry the custom group names.
TEST_F(LeagueListsPage, MatchupsScopeAndTeamSelectors)
{
    gLeague.gLeagueInfo.set(2, "Divisions:Atlantic|Great Lakes|Frontier|Pacific");
    const auto shows = [&](int team, int scope) {
        const std::vector<MatchupRow> want = matchupRows(gLeague, team, scope);
        if (rows(C::MatchupList) != static_cast<int>(want.size()))
            return false;
        for (int r = 0; r < rows(C::MatchupList); ++r)
            for (int c = 0; c < kMatchupListColumns; ++c)
                if (cell(C::MatchupList, r, c) != want[static_cast<size_t>(r)].cells[static_cast<size_t>(c)])
                    return false;
        return true;
    };
    openPage(9);
    EXPECT_TRUE(shows(kOwner, 2));
    EXPECT_EQ(cell(C::MatchupList, 6, 0), " Atlantic");
    EXPECT_EQ(cell(C::MatchupList, 30, 0), " Pacific");
    ASSERT_TRUE(kit::test::chooseItem(W, C::MatchupScope, 1));
    kit::test::waitIdle();
    EXPECT_EQ(gMatchupScope, 1);
    EXPECT_TRUE(shows(kOwner, 1));
    ASSERT_TRUE(kit::test::chooseItem(W, C::MatchupTeam, 3));
    kit::test::waitIdle();
    EXPECT_EQ(gMatchupTeam, 3);
    EXPECT_TRUE(shows(3, 1));
    ASSERT_TRUE(kit::test::chooseItem(W, C::MatchupScope, 0));
    kit::test::waitIdle();
    EXPECT_EQ(gMatchupScope, 2);
    EXPECT_TRUE(shows(3, 2));
}

// ---- records by inning ----

// The fill ends ordered by the PCT after the eighth inning with "#" 1. to n.;
// "#" only counts again, TEAM sorts by name ascending, a "W - L" title by
// wins (10 - 2 above 9 - 1); the owner's row stays selected; the game state
// selector refills in its state.
TEST_F(LeagueListsPage, InningsOrderTitlesAndGameState)
{
    for (int t = 1; t <= 24; ++t)
        for (int k = 1; k <= 9; ++k)
            for (int r = 0; r <= 1; ++r)
                gLeague.gInningRecord.set(t, k, 1, r, (t * 7 + k * 3 + r * 5) % 9);
    gLeague.gInningRecord.set(4, 1, 1, 0, 10);
    gLeague.gInningRecord.set(4, 1, 1, 1, 2);
    gLeague.gInningRecord.set(5, 1, 1, 0, 9);
    gLeague.gInningRecord.set(5, 1, 1, 1, 1);
    openPage(10);
    ASSERT_EQ(rows(C::InningList), 24);
    const std::string owner = " " + gLeague.gTeamName.get(kOwner);
    const auto ownerSelected = [&] {
        const int r = kit::lvSelectedRow(W.name(), W.id(C::InningList));
        return r >= 0 && cell(C::InningList, r, 1) == owner;
    };
    const auto pct = [](const std::string& t) { return t.empty() ? -1.0 : valText(t); };
    std::vector<std::string> eighth = column(C::InningList, 17);
    EXPECT_TRUE(std::is_sorted(eighth.begin(), eighth.end(),
                               [&](const std::string& a, const std::string& b) { return pct(a) > pct(b); }));
    EXPECT_TRUE(placesCount(C::InningList, "."));
    EXPECT_TRUE(ownerSelected());
    // "#": the order stays
    const std::vector<std::string> names = column(C::InningList, 1);
    clickTitle(C::InningList, 0);
    EXPECT_EQ(column(C::InningList, 1), names);
    EXPECT_TRUE(placesCount(C::InningList, "."));
    // TEAM: by name ascending
    clickTitle(C::InningList, 1);
    std::vector<std::string> sorted = column(C::InningList, 1);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const std::string& a, const std::string& b) { return lowerAscii(a) < lowerAscii(b); }));
    EXPECT_TRUE(ownerSelected());
    // 1ST: 10 - 2 above 9 - 1
    clickTitle(C::InningList, 2);
    const std::vector<std::string> first = column(C::InningList, 2);
    EXPECT_EQ(first[0], "10 - 2");
    EXPECT_EQ(first[1], "9 - 1");
    EXPECT_TRUE(placesCount(C::InningList, "."));
    EXPECT_TRUE(ownerSelected());
    // the game state: trailing after the inning
    ASSERT_TRUE(kit::test::chooseItem(W, C::GameState, 2));
    kit::test::waitIdle();
    EXPECT_EQ(gInningState, 2);
    int w = 0, l = 0;
    const int top = [&] {
        for (int t = 1; t <= 24; ++t)
            if (" " + gLeague.gTeamName.get(t) == cell(C::InningList, 0, 1))
                return t;
        return 0;
    }();
    ASSERT_GT(top, 0);
    ASSERT_TRUE(inningRecordOf(cell(C::InningList, 0, 16), w, l));
    EXPECT_EQ(w, gLeague.gInningRecord.get(top, 8, 2, 0));
    EXPECT_EQ(l, gLeague.gInningRecord.get(top, 8, 2, 1));
    EXPECT_TRUE(ownerSelected());
}

// ---- painting ----

// The matchups' subtotal rows are painted in the selected colours; in the
// other rows Pct and ERA sit on 543, AVG on 542; no group line under the
// fifth row. The injuries' days sit on 543.
TEST_F(LeagueListsPage, MatchupsAndInjuriesPaintTheirOwnCells)
{
    openPage(9);
    ASSERT_EQ(rows(C::MatchupList), 31);
    const int near = 2; // left of a centred cell's text
    EXPECT_EQ(cellPixel(C::MatchupList, 6, 3, near), kit::colorValue(534)) << "a subtotal row";
    EXPECT_EQ(cellPixel(C::MatchupList, 14, 10, near), kit::colorValue(534)) << "a subtotal row";
    EXPECT_EQ(cellPixel(C::MatchupList, 0, 3, near), kit::colorValue(543)) << "Pct";
    EXPECT_EQ(cellPixel(C::MatchupList, 1, 11, near), kit::colorValue(543)) << "ERA";
    EXPECT_EQ(cellPixel(C::MatchupList, 0, 10, near), kit::colorValue(542)) << "AVG";
    EXPECT_EQ(cellPixel(C::MatchupList, 0, 12, near), kit::colorValue(530)) << "the blank column";
    EXPECT_EQ(cellPixel(C::MatchupList, 1, 12, near), kit::colorValue(531)) << "the blank column";
    const int h = kit::lvRowHeight(W.name(), W.id(C::MatchupList));
    const int under4 = 1 + kit::lvHeaderHeight(W.name(), W.id(C::MatchupList)) + 5 * h - 1;
    const int width0 = kit::lvColumnWidth(W.name(), W.id(C::MatchupList), 0);
    EXPECT_NE(kit::lvPixel(W.name(), W.id(C::MatchupList), width0 - 2, under4), kit::colorValue(540))
        << "no group line";

    gLeague.gBatterCondition.set(2, 0, 4, 0, 17.0f);
    gLeague.gBatterCondition.set(2, 0, 0, 0, 0.0f);
    gLeague.gBatterCondition.set(2, 0, 1, 2, 0.5f);
    Form31_InjuryList_Fill(1);
    ASSERT_TRUE(kit::test::chooseItem(W, C::Category, 6));
    kit::test::waitIdle();
    ASSERT_GT(rows(C::InjuryList), 0);
    EXPECT_EQ(cellPixel(C::InjuryList, 0, 7, near), kit::colorValue(543)) << "days";
    EXPECT_EQ(cellPixel(C::InjuryList, 0, 8, near), kit::colorValue(530));
}
