// The standings: a group's ranking (sort key, name order, the head-to-head
// pass between neighbours), the wild-card race, games behind, magic numbers
// and clinch marks; the display rows, their layout and the lookups by team;
// the pennant race's day tables and its list. Over a generated league whose
// records the tests set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/stats/standings.h"
#include "engines/stats/standings_race.h"
#include "engines/stats/standings_rows.h"
#include "platform/strings.h"
#include "support/league_models.h"

namespace {

// A league of `teams` in `divisions` with every season record, head-to-head
// record and seed cleared, and names "Team 01" ... (numbered from the top of
// the name order down: team 1 has the latest name).
LeagueData clearedLeague(int teams = 24, int divisions = 4)
{
    LeagueModelOptions o;
    o.teams = teams;
    o.myTeam = 3;
    LeagueData d = hlxtest::generatedLeague(o);
    d.gLeagueStructure.set(7, 0, static_cast<int16_t>(divisions));
    d.gLeagueStructure.set(7, 1, static_cast<int16_t>(teams / divisions));
    d.gSeasonGames = 162;
    for (int p = 0; p <= 2; ++p)
        for (int t = 1; t <= 25; ++t)
            for (int s = 0; s <= 50; ++s)
                d.gTeamRecord.set(p, t, s, 0);
    for (int t = 1; t <= 25; ++t)
        for (int o2 = 0; o2 <= 24; ++o2)
            for (int k = 0; k <= 10; ++k)
                d.gHeadToHead.set(t, 2, o2, k, 0);
    for (int t = 1; t <= teams; ++t) {
        d.gTeamName.set(t, "Team " + std::string(1, static_cast<char>('Z' - t + 1)));
        d.gTeamLast10.set(t, "5-5");
    }
    d.gLeagueInfo.set(1, "Playoff seeds:");
    return d;
}

void setRecord(LeagueData& d, int team, int w, int l, int t = 0, int period = 1)
{
    d.gTeamRecord.set(period, team, 1, w);
    d.gTeamRecord.set(period, team, 2, l);
    d.gTeamRecord.set(period, team, 3, t);
}

// Every club of the league below the given ones, at 10 games under .500 less its number.
void fillOthers(LeagueData& d, std::initializer_list<int> set)
{
    for (int t = 1; t <= d.gNumTeams; ++t)
        if (std::find(set.begin(), set.end(), t) == set.end())
            setRecord(d, t, 30 - t, 50);
}

void meetings(LeagueData& d, int a, int b, int aWins, int bWins)
{
    d.gHeadToHead.set(a, 2, b, 1, aWins);
    d.gHeadToHead.set(a, 2, b, 2, bWins);
    d.gHeadToHead.set(b, 2, a, 1, bWins);
    d.gHeadToHead.set(b, 2, a, 2, aWins);
}

std::vector<int> teamsOf(const StandingsText& rows, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count && i < static_cast<int>(rows.size()); ++i)
        out.push_back(rows[i].hasRecord() ? rows[i].team : 0);
    return out;
}

} // namespace

// Level on percentage: the lower club moves up only when it won more than
// half of their meetings; at .500 or without meetings, the later name stays first.
TEST(Standings, HeadToHeadChangesPlacesOnlyAboveHalf)
{
    const struct {
        int lowerWins, upperWins;
        std::vector<int> order; // teams 1 ("Team Z") and 2 ("Team Y") level
    } cases[] = {{7, 5, {2, 1}}, {6, 6, {1, 2}}, {0, 0, {1, 2}}, {3, 9, {1, 2}}};
    for (const auto& c : cases) {
        LeagueData d = clearedLeague();
        setRecord(d, 1, 50, 40);
        setRecord(d, 2, 50, 40);
        fillOthers(d, {1, 2});
        meetings(d, 2, 1, c.lowerWins, c.upperWins);
        const StandingsText rows = standingsGroupOf(d, 1, 1);
        EXPECT_EQ(teamsOf(rows, 2), c.order) << c.lowerWins << "-" << c.upperWins;
    }
}

// Level on percentage, the club fewer games behind stands first, whatever
// the names and the meetings; the meetings part only clubs level on both.
TEST(Standings, SamePercentageFewerGamesBehindFirst)
{
    const struct {
        int w1, l1, w2, l2; // teams 1 ("Team Z") and 2 ("Team Y")
        int wins2, wins1;   // their meetings
        std::vector<int> order;
        const char* gb; // the second row's games behind
    } cases[] = {
        {4, 6, 2, 3, 0, 0, {2, 1}, ".5"},
        {2, 3, 4, 6, 5, 1, {1, 2}, ".5"},     // 4-6 won the meetings but is half a game behind
        {40, 60, 20, 30, 0, 0, {2, 1}, "5.0"},
        {4, 6, 4, 6, 5, 1, {2, 1}, "-"},      // level on both: the meetings decide
        {60, 40, 30, 20, 0, 0, {1, 2}, "5.0"},
    };
    for (const auto& c : cases) {
        LeagueData d = clearedLeague();
        setRecord(d, 1, c.w1, c.l1);
        setRecord(d, 2, c.w2, c.l2);
        fillOthers(d, {1, 2});
        meetings(d, 2, 1, c.wins2, c.wins1);
        const StandingsText rows = standingsGroupOf(d, 1, 1);
        SCOPED_TRACE(std::to_string(c.w1) + "-" + std::to_string(c.l1) + " / " + std::to_string(c.w2) + "-" +
                     std::to_string(c.l2));
        EXPECT_EQ(teamsOf(rows, 2), c.order);
        EXPECT_EQ(trimBlanks(rows[0].gb), "-");
        EXPECT_EQ(trimBlanks(rows[1].gb), c.gb);
    }
}

// Three clubs level: neighbours compared once each, top to bottom; a club
// moved up is not compared with the row above its new place.
TEST(Standings, ThreeLevelClubsCompareNeighboursOnceTopToBottom)
{
    // names order the three as 1, 2, 3 before the pass
    const struct {
        int w21, w31, w32; // wins of the second-named in each pair's 12 meetings
        std::vector<int> order;
    } cases[] = {
        {7, 7, 3, {2, 3, 1}},  // 2 over 1, then 3 over 1: 3 is not compared with 2
        {7, 5, 9, {2, 1, 3}},  // 2 over 1; 3 lost to 1 (3 beat 2 but they are not neighbours)
        {5, 5, 7, {1, 3, 2}},  // only 3 over 2
    };
    for (const auto& c : cases) {
        LeagueData d = clearedLeague();
        for (int t : {1, 2, 3})
            setRecord(d, t, 50, 40);
        fillOthers(d, {1, 2, 3});
        meetings(d, 2, 1, c.w21, 12 - c.w21);
        meetings(d, 3, 1, c.w31, 12 - c.w31);
        meetings(d, 3, 2, c.w32, 12 - c.w32);
        EXPECT_EQ(teamsOf(standingsGroupOf(d, 1, 1), 3), c.order);
    }
}

// The sort key: overall percentage, then the record against the other
// division of the conference, then the second half; equal keys by name,
// later names first. Ties count half a win overall.
TEST(Standings, SortKeyThenLaterNamesFirst)
{
    LeagueData d = clearedLeague();
    setRecord(d, 1, 40, 40);          // .500, "Team Z"
    setRecord(d, 2, 40, 40);          // .500, better against division 2
    d.gTeamRecord.set(1, 2, 41, 6);
    d.gTeamRecord.set(1, 2, 42, 4);
    setRecord(d, 3, 39, 39, 2);       // .500 with ties, "Team X"
    setRecord(d, 4, 44, 36);          // .550
    setRecord(d, 5, 20, 20);          // .500, better second half
    d.gTeamRecord.set(1, 5, 49, 10);
    d.gTeamRecord.set(1, 5, 50, 5);
    setRecord(d, 6, 0, 0);            // no games: .000
    const StandingsText rows = standingsGroupOf(d, 1, 1);
    EXPECT_EQ(teamsOf(rows, 6), (std::vector<int>{4, 2, 5, 1, 3, 6}));
    EXPECT_EQ(rows[0].key, "0.5500.0000.000");
    EXPECT_EQ(trimBlanks(rows[5].pct), ".000");
    EXPECT_EQ(trimBlanks(rows[0].pct), ".550");
}

// The wild-card race: the conference without its two division leaders,
// games behind from the best of the rest, a club whose remaining games are
// fewer than its games behind dropped; 10 contenders, empty entries past a
// small conference.
TEST(Standings, WildCardRaceWithoutTheLeadersAndDroppingTheHopeless)
{
    LeagueData d = clearedLeague();
    d.gSeasonGames = 100;
    // division 1 (1..6) led by 1, division 2 (7..12) led by 7
    const int wins[13] = {0, 70, 60, 55, 50, 30, 20, 65, 58, 45, 40, 35, 10};
    for (int t = 1; t <= 12; ++t)
        setRecord(d, t, wins[t], 90 - wins[t]);
    fillOthers(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const StandingsText race = standingsGroupOf(d, 1, 3);
    const StandingsShape shape = standingsShapeOf(d);
    // every club has 10 games left; 60-30 leads the rest, 50-40 is 10 behind
    // and stays, 45-45 (15 behind) and everyone below is out
    const int count = standingsGroupRowCount(shape, 3, race);
    EXPECT_EQ(teamsOf(race, count), (std::vector<int>{2, 8, 3, 4}));
    EXPECT_EQ(trimBlanks(race[0].gb), "-");
    EXPECT_EQ(trimBlanks(race[1].gb), "2.0");
    EXPECT_EQ(trimBlanks(race[3].gb), "10.0");
    EXPECT_EQ(race.size(), 16u);

    // a conference of 8 (four divisions of 4): six contenders, then empty entries
    LeagueData small = clearedLeague(16, 4);
    for (int t = 1; t <= 16; ++t)
        setRecord(small, t, 40 - t, 40);
    const StandingsText smallRace = standingsGroupOf(small, 1, 3);
    EXPECT_EQ(standingsGroupRowCount(standingsShapeOf(small), 3, smallRace), 6);
    EXPECT_EQ(teamsOf(smallRace, 6), (std::vector<int>{2, 3, 4, 6, 7, 8}));
    EXPECT_FALSE(smallRace[6].hasRecord());
}

// Games behind: the first row and a club level with it on wins minus losses
// show "   -"; a club better on wins minus losses but lower on percentage
// (ties, unequal games) is held at "   -" too.
TEST(Standings, GamesBehindTextsAndTheHeldDifference)
{
    LeagueData d = clearedLeague();
    setRecord(d, 1, 60, 40);      // .600
    setRecord(d, 2, 61, 41);      // .598, level on wins minus losses
    setRecord(d, 3, 58, 43);      // 2.5 behind
    setRecord(d, 4, 72, 50, 40);  // .568 with ties, 2 better on wins minus losses
    fillOthers(d, {1, 2, 3, 4});
    const StandingsText rows = standingsGroupOf(d, 1, 1);
    ASSERT_EQ(teamsOf(rows, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(rows[0].gb, "   -");
    EXPECT_EQ(rows[1].gb, "   -");
    EXPECT_EQ(trimBlanks(rows[2].gb), "2.5");
    EXPECT_EQ(rows[3].gb, "   -");
}

// Magic numbers of a group of at least two rows, none (-1) for one row;
// "x-" at place 1 once it is below 1.
TEST(Standings, MagicNumbersAndTheClinchedMark)
{
    const struct {
        int w1, l1, t1, w2, l2, t2;
        int magic;
        const char* mark;
    } cases[] = {
        {90, 60, 0, 85, 66, 0, 7, ""},   // 1 + 162 - 90 - 66
        {95, 60, 2, 80, 80, 1, 0, "x-"}, // below 0: held at 0
        {94, 60, 0, 80, 69, 0, 0, "x-"}, // exactly 0
        {80, 60, 0, 80, 60, 0, 23, ""},
    };
    for (const auto& c : cases) {
        LeagueData d = clearedLeague();
        setRecord(d, 1, c.w1, c.l1, c.t1);
        setRecord(d, 2, c.w2, c.l2, c.t2);
        fillOthers(d, {1, 2});
        const StandingsText rows = standingsGroupOf(d, 1, 1);
        const int magic = standingsMagicNumber(d, rows, standingsGroupRowCount(standingsShapeOf(d), 1, rows));
        EXPECT_EQ(magic, c.magic) << c.w1;
        EXPECT_EQ(standingsClinchMarkOf(d, 1, rows, 1, magic), c.mark) << c.w1;
        EXPECT_EQ(standingsClinchMarkOf(d, 1, rows, 2, magic), "");
    }
    // a group of one row: no magic number, and clinched
    LeagueData one = clearedLeague();
    one.gLeagueStructure.set(7, 1, int16_t(1));
    setRecord(one, 1, 10, 10);
    const StandingsText rows = standingsGroupOf(one, 1, 1);
    const int magic = standingsMagicNumber(one, rows, standingsGroupRowCount(standingsShapeOf(one), 1, rows));
    EXPECT_EQ(magic, -1);
    EXPECT_EQ(standingsClinchMarkOf(one, 1, rows, 1, magic), "x-");
}

// The seeds' marks: only once the season is over and only with four
// divisions; "b-" overrides "x-"; a wild-card group marks only its seed 3 or 6.
TEST(Standings, SeedMarksAfterTheSeasonWithFourDivisions)
{
    const struct {
        int divisions;
        bool over;
        int group, team;
        const char* mark;
    } cases[] = {
        {4, true, 1, 1, "b-"},  {4, true, 2, 7, "z-"},  {4, true, 1, 2, "w-"}, {4, true, 3, 2, "w-"},
        {4, true, 4, 13, "b-"}, {4, true, 6, 14, "w-"}, {4, true, 3, 3, ""},   {4, false, 1, 1, "x-"},
        {2, true, 1, 1, "x-"},
    };
    for (const auto& c : cases) {
        LeagueData d = clearedLeague(24, c.divisions);
        d.gSeasonGames = c.over ? 150 : 162;
        // 150 games each: 1 and 7 lead by far, 2 and 14 the wild cards, 13 leads division 3;
        // the others are out of the race
        for (int t = 1; t <= 24; ++t)
            setRecord(d, t, 60, 90);
        setRecord(d, 1, 120, 30);
        setRecord(d, 2, 100, 50);
        setRecord(d, 3, 100, 50); // level with 2, after it by name, no seed
        setRecord(d, 7, 110, 40);
        setRecord(d, 13, 120, 30);
        setRecord(d, 14, 100, 50);
        d.gLeagueInfo.set(1, "Seeds:" + d.gTeamName.get(1) + "|" + d.gTeamName.get(7) + "|" + d.gTeamName.get(2) + "|" +
                                 d.gTeamName.get(13) + "|" + d.gTeamName.get(19) + "|" + d.gTeamName.get(14));
        const StandingsText rows = standingsGroupOf(d, 1, c.group);
        const StandingsShape shape = standingsShapeOf(d);
        const int count = standingsGroupRowCount(shape, c.group, rows);
        const int magic = standingsMagicNumber(d, rows, count);
        int place = 0;
        for (int i = 0; i < count; ++i)
            if (rows[i].team == c.team)
                place = i + 1;
        ASSERT_GT(place, 0) << c.group << " " << c.team;
        EXPECT_EQ(standingsClinchMarkOf(d, c.group, rows, place, magic), c.mark)
            << c.divisions << " " << c.over << " " << c.group << " " << c.team;
    }
}

// The playoffs show the regular season; the previous season its own records.
TEST(Standings, PlayoffsShowTheSeason)
{
    LeagueData d = clearedLeague();
    setRecord(d, 1, 10, 20);
    setRecord(d, 2, 20, 10);
    setRecord(d, 1, 9, 0, 0, 2);
    setRecord(d, 1, 30, 0, 0, 0);
    fillOthers(d, {1, 2});
    EXPECT_EQ(standingsGroupOf(d, standingsPeriod(2), 1)[0].team, 2);
    EXPECT_EQ(standingsGroupOf(d, standingsPeriod(0), 1)[0].team, 1);
}

// The wild-card race removes each division's own leader: here the
// division's head-to-head pass puts "Team X" above "Team Z" while in the
// conference a club of the other division stands between them and they are
// never compared; the race keeps "Team Z".
TEST(Standings, WildCardRemovesTheDivisionLeadersThemselves)
{
    LeagueData d = clearedLeague();
    d.gTeamName.set(1, "Beta");
    d.gTeamName.set(2, "Alpha");
    d.gTeamName.set(7, "Bat");
    setRecord(d, 1, 60, 40);
    setRecord(d, 2, 60, 40);
    setRecord(d, 7, 60, 40);
    meetings(d, 2, 1, 8, 4);
    fillOthers(d, {1, 2, 7});
    ASSERT_EQ(standingsGroupOf(d, 1, 1)[0].team, 2); // Alpha leads division 1
    ASSERT_EQ(standingsGroupOf(d, 1, 2)[0].team, 7); // Bat leads division 2
    const StandingsText race = standingsGroupOf(d, 1, 3);
    EXPECT_EQ(race[0].team, 1);
    for (const StandingsLine& e : race)
        EXPECT_TRUE(!e.hasRecord() || (e.team != 2 && e.team != 7)) << e.team;
}

// The display rows of 24 teams in four divisions: 59 rows at most, their
// places, the lookups by team and the scroll positions.
TEST(StandingsRows, RowsLayoutAndLookups)
{
    LeagueData d = clearedLeague();
    for (int t = 1; t <= 24; ++t)
        setRecord(d, t, 40 + t, 60 - t);
    StandingsRows rows;
    ASSERT_TRUE(standingsRowsOf(d, 1, rows));
    EXPECT_EQ(rows.size(), 59u);
    EXPECT_EQ(rows[0].kind, StandingsRow::LeagueTitle);
    EXPECT_EQ(rows[0].yTop, 10);
    const auto national = std::find_if(rows.begin() + 1, rows.end(),
                                       [](const StandingsRow& r) { return r.kind == StandingsRow::LeagueTitle; });
    ASSERT_NE(national, rows.end());
    EXPECT_EQ(national->title, "NATIONAL LEAGUE");
    EXPECT_EQ(national->yTop, (national - 1)->yBottom + 1 + 22);
    const int content = standingsRowsLayout(rows);
    EXPECT_EQ(rows.back().kind, StandingsRow::Legend);
    EXPECT_EQ(content, rows.back().yBottom + 13);
    EXPECT_EQ(rows.back().yBottom - rows.back().yTop + 1, 108);

    // team 6 leads division 1 and is also first of nothing else; team 4 is
    // in the American wild-card race too, its row lookup stays in its division
    const int at = standingsRowOfTeam(rows, 4);
    ASSERT_GE(at, 0);
    EXPECT_EQ(rows[at].group, 1);
    EXPECT_EQ(standingsPlaceOfTeam(rows, 6), 1);
    EXPECT_EQ(standingsPlaceOfTeam(rows, 4), 3);
    EXPECT_EQ(standingsRowOfTeam(rows, 25), -1);
    EXPECT_EQ(rows[at + 0].magic, -1);
    EXPECT_EQ(trimBlanks(rows[standingsRowOfTeam(rows, 6)].gb), "-");

    const int page = 400;
    EXPECT_EQ(standingsScrollOfTeam(rows, 20, content, page), national->yTop - 3);
    EXPECT_EQ(standingsScrollOfTeam(rows, 3, content, page), 7);
    EXPECT_EQ(standingsScrollOfTeam(rows, 0, content, page), 0);
    const struct {
        int position, content, page, expected;
    } clamps[] = {{5000, content, page, content - page}, {-3, content, page, 0}, {50, 300, 400, 0}, {20, 400, 300, 20}};
    for (const auto& c : clamps)
        EXPECT_EQ(scrollClamped(c.position, c.content, c.page), c.expected);

    // neither two nor four divisions: no rows
    d.gLeagueStructure.set(7, 0, int16_t(3));
    EXPECT_FALSE(standingsRowsOf(d, 1, rows));
}

namespace {
// "day,away@home,opponent,keys,results,scores,records[,(2)]"
std::string entry(int away, int home, const std::string& results, const std::string& scores, const std::string& records,
                  bool doubleHeader = false)
{
    return "1," + std::to_string(away) + "@" + std::to_string(home) + ",0,5.001.1," + results + "," + scores + "," +
           records + (doubleHeader ? ",(2)" : "");
}
} // namespace

// The day tables: played games count; "Oct" days and days without a played
// game carry the totals; a double-header adds each game; an entry with two
// "(2)" counts nothing.
TEST(PennantRace, DayTablesFromTheSchedule)
{
    LeagueData d = clearedLeague();
    for (int day = 1; day <= 211; ++day) {
        d.gDayDate.set(day, day < 183 ? "Sep 1" : "Oct 1");
        for (int t = 1; t <= 24; ++t)
            d.gScheduleText.set(t, day, "");
    }
    d.gScheduleText.set(1, 1, entry(1, 2, "W", "5-3", "1-0"));
    d.gScheduleText.set(1, 2, entry(1, 2, "L", "2-3", "0-0")); // not played yet
    d.gScheduleText.set(1, 3, entry(1, 2, "W|L", "5-3|1-2", "2-0|2-1", true));
    d.gScheduleText.set(1, 4, entry(1, 2, "W|W", "5-3|4-2", "4-1|5-1", true) + ",(2)");
    d.gScheduleText.set(1, 5, entry(0, 2, "W", "5-3", "4-1"));                    // no visitor
    d.gScheduleText.set(1, 6, entry(2, 1, " l", "2-3", "2-2"));                   // a blank and lower case: nothing
    d.gScheduleText.set(1, 7, entry(2, 1, "L", "2-3", "2-2"));
    d.gDayDate.set(8, "Oct 1");
    d.gScheduleText.set(1, 8, entry(2, 1, "W", "4-3", "3-2"));
    const RaceTables tables = raceTablesOf(d);
    const int wins[] = {0, 1, 1, 2, 2, 2, 2, 2, 2, 2};
    const int losses[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2};
    for (int day = 1; day <= 9; ++day) {
        EXPECT_EQ(tables.wins[1][day], wins[day]) << day;
        EXPECT_EQ(tables.losses[1][day], losses[day]) << day;
    }
    EXPECT_EQ(tables.wins[1][183], 2);
}

// The list of a day: level clubs by name, later first; movement marks from
// day 2 on, never for a club without losses; two divisions side by side.
TEST(PennantRace, ListOfADay)
{
    LeagueData d = clearedLeague();
    RaceTables t;
    // division 1 (teams 1..6): day 1 team 2 leads; day 2 team 3 (no losses) and team 1 pass it
    for (int team = 1; team <= 24; ++team)
        for (int day = 1; day <= 183; ++day) {
            t.wins[team][day] = 1;
            t.losses[team][day] = 1;
        }
    t.wins[2][1] = 3, t.losses[2][1] = 1;
    t.wins[2][2] = 3, t.losses[2][2] = 3;
    t.wins[3][2] = 5, t.losses[3][2] = 0;
    t.wins[1][2] = 4, t.losses[1][2] = 1;
    const RaceList day1 = pennantRaceListOf(d, t, 1);
    EXPECT_EQ(day1.text[1][1], raceHeaderText());
    EXPECT_EQ(day1.text[2][1].substr(0, 6), "Team Y");
    EXPECT_EQ(day1.text[3][1].substr(0, 6), "Team Z"); // level: later names first
    for (const auto& row : day1.mark)
        for (int m : row)
            EXPECT_EQ(m, 0);
    EXPECT_EQ(trimBlanks(day1.text[2][1].substr(30)), "3 -  1  0 0.750     -");
    EXPECT_EQ(day1.text[3][1].substr(30), "  1 -  1  0 0.500   1.0");

    const RaceList day2 = pennantRaceListOf(d, t, 2);
    EXPECT_EQ(day2.text[2][1].substr(0, 6), "Team X"); // up, but without losses: no mark
    EXPECT_EQ(day2.mark[2][0], 0);
    EXPECT_EQ(day2.text[3][1].substr(0, 6), "Team Z");
    EXPECT_EQ(day2.mark[3][0], 0);                      // from 2nd to 2nd
    EXPECT_EQ(day2.text[4][1].substr(0, 6), "Team Y"); // level with three, first of them by name
    EXPECT_EQ(day2.mark[4][0], -1);
    EXPECT_EQ(day2.text[5][1].substr(0, 6), "Team W");
    EXPECT_EQ(day2.mark[5][0], 0);
    // the other divisions: division 2 from row 10, the national divisions in column 3
    EXPECT_EQ(day2.text[10][1], raceHeaderText());
    EXPECT_EQ(day2.text[1][3], raceHeaderText());
    EXPECT_EQ(day2.text[10][3], raceHeaderText());

    // two divisions: both from row 1, side by side
    LeagueData two = clearedLeague(16, 2);
    const RaceList sides = pennantRaceListOf(two, t, 5);
    EXPECT_EQ(sides.text[1][1], raceHeaderText());
    EXPECT_EQ(sides.text[1][3], raceHeaderText());
    EXPECT_FALSE(sides.text[9][3].empty());
    EXPECT_TRUE(sides.text[10][3].empty());
}

// The previous season's rows are its own throughout: its order without this
// season's meetings, its games behind and marks from its own records, no
// seed of this season and no last ten games (only this season keeps them);
// this season's rows, from the same league, show all of these.
TEST(Standings, ThePreviousSeasonShowsNoneOfThisSeasonsFigures)
{
    LeagueData d = clearedLeague();
    d.gSeasonGames = 150;
    for (int t = 1; t <= 24; ++t) {
        setRecord(d, t, 60, 90);
        setRecord(d, t, 60, 90, 0, 0);
    }
    // this season: 1 leads, 2 and 3 level, 3 won their meetings; 2 holds seed 3
    setRecord(d, 1, 120, 30);
    setRecord(d, 2, 100, 50);
    setRecord(d, 3, 100, 50);
    meetings(d, 3, 2, 7, 5);
    d.gLeagueInfo.set(1, "Seeds:" + d.gTeamName.get(1) + "|" + d.gTeamName.get(7) + "|" + d.gTeamName.get(2) + "|" +
                             d.gTeamName.get(13) + "|" + d.gTeamName.get(19) + "|" + d.gTeamName.get(14));
    // the previous season: 4 led, 2 and 3 level again, 1 below them
    setRecord(d, 4, 115, 35, 0, 0);
    setRecord(d, 2, 90, 60, 0, 0);
    setRecord(d, 3, 90, 60, 0, 0);
    setRecord(d, 1, 70, 80, 0, 0);

    struct Shown {
        int team;
        const char* gb;
        const char* mark;
        const char* last10;
    };
    const struct {
        int period;
        std::vector<Shown> rows; // the first four of group 1
    } cases[] = {
        {1, {{1, "-", "b-", "5-5"}, {3, "20.0", "", "5-5"}, {2, "20.0", "w-", "5-5"}, {4, "60.0", "", "5-5"}}},
        {0, {{4, "-", "x-", ""}, {2, "25.0", "", ""}, {3, "25.0", "", ""}, {1, "45.0", "", ""}}},
    };
    for (const auto& c : cases) {
        StandingsRows rows;
        ASSERT_TRUE(standingsRowsOf(d, c.period, rows));
        std::vector<const StandingsRow*> group;
        for (const StandingsRow& r : rows)
            if (r.kind == StandingsRow::Team && r.group == 1)
                group.push_back(&r);
        ASSERT_GE(group.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE("period " + std::to_string(c.period) + " place " + std::to_string(i + 1));
            EXPECT_EQ(group[i]->team, c.rows[i].team);
            EXPECT_EQ(group[i]->gb, c.rows[i].gb);
            EXPECT_EQ(group[i]->mark, c.rows[i].mark);
            EXPECT_EQ(group[i]->last10, c.rows[i].last10);
        }
        EXPECT_EQ(standingsRankOf(d, c.period, {1, 2, 3, 4}).front(), c.rows[0].team);
    }
}
