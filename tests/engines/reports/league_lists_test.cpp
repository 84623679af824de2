// The rows of the statistical reports' league lists over a generated league:
// ball-park statistics, injuries, league news, team matchups and records by
// inning, as tables of cases.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engines/reports/injury_report.h"
#include "engines/reports/inning_report.h"
#include "engines/reports/matchup_report.h"
#include "engines/reports/news_report.h"
#include "engines/reports/park_report.h"
#include "frame/tables.h"
#include "leaguedata/historical.h"
#include "platform/strings.h"
#include "support/league_models.h"
#include "support/tempdir.h"

namespace {

LeagueData league(int myTeam = 7)
{
    LeagueModelOptions o;
    o.teams = 24;
    o.myTeam = myTeam;
    return hlxtest::generatedLeague(o);
}

ParkStatsRecord parkRecord(ParkStatsHalf home, ParkStatsHalf road) { return {home, road}; }

// 9 games, 513 outs (E = 9.5), 38 runs, 18 home runs at home; 10 games on the road
ParkStatsHalf homeHalf()
{
    ParkStatsHalf h;
    h.outs = 513;
    h.games = 9;
    h.runs = 38;
    h.earnedRuns = 30;
    h.atBats = 300;
    h.hits = 90;
    h.strikeouts = 57;
    h.walks = 19;
    h.doubles = 19;
    h.triples = 2;
    h.homeRuns = 18;
    return h;
}

ParkStatsHalf roadHalf()
{
    ParkStatsHalf r;
    r.outs = 540;
    r.games = 10;
    r.runs = 40;
    r.atBats = 340;
    r.hits = 85;
    r.doubles = 20;
    r.triples = 4;
    r.homeRuns = 10;
    return r;
}

enum ParkCol { kG = 3, kEra = 4, kAvg = 5, kRuns = 6, kSo = 13, kRunsG = 14, kHrG = 17, kHrH = 20, kRunPf = 21,
               kHrPf = 22, kAvgPf = 23, k2bPf = 24, k3bPf = 25, kOccupant = 26 };

} // namespace

TEST(ParkRows, CellsOfTheRecordCases)
{
    const LeagueData d = league();
    ParkStatsHalf noRoadGames = roadHalf();
    noRoadGames.games = 0;
    ParkStatsHalf noRoadAtBats = roadHalf();
    noRoadAtBats.atBats = 0;
    ParkStatsHalf noHomers = homeHalf();
    noHomers.homeRuns = 0;
    struct Case {
        const char* what;
        std::optional<ParkStatsRecord> record;
        std::vector<std::pair<int, std::string>> cells;
    };
    const Case cases[] = {
        {"a whole record", parkRecord(homeHalf(), roadHalf()),
         {{kG, "9"}, {kEra, "1.58"}, {kAvg, ".300"}, {kRuns, "38"}, {kSo, "57"}, {kRunsG, "4.00"}, {kHrG, "2.00"},
          {kHrH, ".200"}, {kRunPf, "106"}, {kHrPf, "200"}, {kAvgPf, "120"}, {k2bPf, "106"}, {k3bPf, "56"}}},
        {"no road games", parkRecord(homeHalf(), noRoadGames),
         {{kRunPf, "-"}, {kHrPf, "-"}, {k2bPf, "-"}, {k3bPf, "-"}, {kAvgPf, "120"}}},
        {"no road at-bats", parkRecord(homeHalf(), noRoadAtBats), {{kAvgPf, "-"}, {kRunPf, "106"}}},
        {"no home runs at home", parkRecord(noHomers, roadHalf()), {{kHrPf, "-"}, {kHrG, ".00"}, {kHrH, ".000"}}},
        {"no record", std::nullopt,
         {{kG, "0"}, {kEra, "-"}, {kAvg, "-"}, {kRuns, "0"}, {kSo, "0"}, {kRunsG, "-"}, {kHrG, "-"}, {kHrH, "-"},
          {kRunPf, "-"}, {kHrPf, "-"}, {kAvgPf, "-"}, {k2bPf, "-"}, {k3bPf, "-"}}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> cells = parkRowCells(d, 5, c.record);
        ASSERT_EQ(cells.size(), static_cast<size_t>(kParkListColumns)) << c.what;
        EXPECT_EQ(cells[0], "5") << c.what;
        EXPECT_EQ(cells[1], " " + numberedField(d.gTeamPark.get(5), 1, ',')) << c.what;
        EXPECT_EQ(cells[2], " " + numberedField(d.gTeamPark.get(5), 2, ',')) << c.what;
        EXPECT_EQ(cells[kOccupant], " " + d.gTeamName.get(5)) << c.what;
        for (const auto& [column, text] : c.cells)
            EXPECT_EQ(cells[static_cast<size_t>(column)], text) << c.what << ", column " << column;
    }
}

TEST(ParkRows, FactorIsHomeRateOverRoadRate)
{
    EXPECT_FLOAT_EQ(parkFactor(18, 9, 10, 10), 200.0f);
    EXPECT_FLOAT_EQ(parkFactor(0, 9, 10, 10), 0.0f);
    EXPECT_FLOAT_EQ(parkFactor(18, 9, 0, 10), 0.0f);
    EXPECT_FLOAT_EQ(parkFactor(18, 0, 10, 10), 0.0f);
    EXPECT_FLOAT_EQ(parkFactor(18, 9, 10, 0), 0.0f);
}

namespace {

// The league with nobody injured, then the slots of the cases.
struct Injury {
    int team;
    bool pitcher;
    int slot;
    float code, gone, capacity, days;
};

LeagueData injuredLeague(const std::vector<Injury>& injuries)
{
    LeagueData d = league(7);
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.prLimit; ++s)
            d.gPitcherCondition.set(t, s, 4, 0, 0.0f);
        for (int s = 0; s <= d.brLimit; ++s)
            d.gBatterCondition.set(t, s, 4, 0, 0.0f);
    }
    for (const Injury& i : injuries) {
        SglArray<4>& c = i.pitcher ? d.gPitcherCondition : d.gBatterCondition;
        c.set(i.team, i.slot, 4, 0, i.code);
        c.set(i.team, i.slot, 0, 0, i.gone);
        c.set(i.team, i.slot, 1, 2, i.capacity);
        c.set(i.team, i.slot, 1, 1, i.days);
    }
    return d;
}

} // namespace

TEST(InjuryRows, ListedPlayersTheirOrderAndCells)
{
    programTablesFill();
    ASSERT_FALSE(injuryApplicator(17, 2, 0).empty());
    ASSERT_TRUE(injuryApplicator(80, 2, 0).empty()); // a code the table does not name
    const LeagueData d = injuredLeague({
        {2, false, 0, 17, 0, 1.0f, 0},    // full capacity: not listed
        {2, false, 1, 17, 0, 0.999f, 3},  // 99%
        {3, true, 0, 5, 1.0f, 0.5f, 9},   // gone: not listed
        {3, true, 1, 5, 0, 0.5f, 12},     // a pitcher at 50%
        {1, false, 3, 80, 0, 0.7f, 4},    // unknown code: empty injury
        {7, true, 4, 17, 0, 0.6f, 8},     // the owner's
        {4, true, 2, 23, 0, 0.4f, 20},    // equal capacities: the batter first
        {4, false, 2, 23, 0, 0.4f, 21},
        {5, false, 0, 0.2f, 0, 0.3f, 1},  // a code rounding to no injury: listed, no name
    });
    const std::vector<InjuredPlayer> rows = injuredPlayers(d, d.gMyTeam);
    struct Want {
        int team;
        bool pitcher;
        int slot;
        const char* capacity;
        const char* days;
    };
    const Want want[] = {{2, false, 1, "99%", "3"}, {1, false, 3, "70%", "4"}, {7, true, 4, "60%", "8"},
                         {3, true, 1, "50%", "12"}, {4, false, 2, "40%", "21"}, {4, true, 2, "40%", "20"},
                         {5, false, 0, "30%", "1"}};
    ASSERT_EQ(rows.size(), std::size(want));
    for (size_t i = 0; i < rows.size(); ++i) {
        const InjuredPlayer& r = rows[i];
        const Want& w = want[i];
        EXPECT_EQ(r.team, w.team) << i;
        EXPECT_EQ(r.pitcher, w.pitcher) << i;
        EXPECT_EQ(r.slot, w.slot) << i;
        ASSERT_EQ(r.cells.size(), static_cast<size_t>(kInjuryListColumns));
        EXPECT_EQ(r.cells[0], w.team == 7 ? "17" : "") << i;
        EXPECT_TRUE(r.cells[1] == "0" || r.cells[1] == "1" || r.cells[1] == "2") << r.cells[1];
        const std::string name = w.pitcher ? d.gPitcherName.get(w.team, w.slot) : d.gBatterName.get(w.team, w.slot);
        EXPECT_EQ(r.cells[2], " " + name) << i;
        const int pool = w.pitcher ? d.gPitcherPool.get(w.team, w.slot) : d.gBatterPool.get(w.team, w.slot);
        EXPECT_EQ(r.cells[3], gPoolCode.get(pool)) << i;
        EXPECT_EQ(r.cells[4], " " + d.gTeamName.get(w.team)) << i;
        EXPECT_EQ(r.cells[6], w.capacity) << i;
        EXPECT_EQ(r.cells[7], w.days) << i;
        EXPECT_EQ(r.cells[8], "") << i;
    }
    EXPECT_EQ(rows[0].cells[5], " " + injuryApplicator(17, 2, 0));
    EXPECT_EQ(rows[1].cells[5], " ");
    EXPECT_EQ(rows[6].cells[5], " ");
}

TEST(InjuryRows, NoLimitOnHowManyAreListed)
{
    LeagueData d = league(7);
    int count = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.prLimit; ++s) {
            d.gPitcherCondition.set(t, s, 4, 0, 5.0f);
            d.gPitcherCondition.set(t, s, 0, 0, 0.0f);
            d.gPitcherCondition.set(t, s, 1, 2, 0.5f);
            ++count;
        }
        for (int s = 0; s <= d.brLimit; ++s) {
            d.gBatterCondition.set(t, s, 4, 0, 5.0f);
            d.gBatterCondition.set(t, s, 0, 0, 0.0f);
            d.gBatterCondition.set(t, s, 1, 2, 0.25f);
            ++count;
        }
    }
    ASSERT_GT(count, 500);
    const std::vector<InjuredPlayer> rows = injuredPlayers(d, d.gMyTeam);
    ASSERT_EQ(static_cast<int>(rows.size()), count);
    EXPECT_EQ(rows.front().capacity, 50);
    EXPECT_EQ(rows.back().capacity, 25);
}

TEST(NewsRows, PacketCellAndPostingSplit)
{
    const std::string blanks239 = std::string(100, 'a') + " " + std::string(138, 'b');  // 239 characters
    const std::string blanks240 = blanks239 + "c";                                       // 240
    const std::string noBlank = std::string(260, 'x');
    struct Case {
        std::string line;
        const char* packet;
        std::string first, rest;
    };
    const Case cases[] = {
        // the packet cell names the result set as the owner knows it, without the category code
        {"TRA7.3-1: a trade", " 7.3", "  a trade", ""},
        {"PER2027.45-2:done", " 2027.45", " done", ""},
        {"PER2027.96-2:done", " 2027.96", " done", ""},
        {"PER9.1234-1: x", " 9.1234", "  x", ""},
        {"INJ4.2-no colon", " 4.2", " ", ""},
        {"AWD-1: no result set", " ", "  no result set", ""},
        // 240 characters with the leading blank stay whole
        {"COM1.1-1:" + blanks239, " 1.1", " " + blanks239, ""},
        // one more splits at the last blank within the first 240
        {"COM1.1-1:" + blanks240, " 1.1", " " + std::string(100, 'a') + " ...", std::string(138, 'b') + "c"},
        {"COM1.1-1:" + noBlank, " 1.1", " ...", noBlank},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> cells = newsRowCells(c.line);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[0], c.packet) << c.line.substr(0, 20);
        EXPECT_EQ(cells[1], c.first) << c.line.substr(0, 20);
        EXPECT_EQ(cells[2], c.rest) << c.line.substr(0, 20);
    }
}

TEST(NewsRows, CodesByLeagueKindAndLinesOfTheCode)
{
    EXPECT_EQ(newsLeagueOf("Standard 162", false), NewsLeague::Normal);
    EXPECT_EQ(newsLeagueOf("Poison Cup", false), NewsLeague::Tournament);
    EXPECT_EQ(newsLeagueOf("The Poison Cup", false), NewsLeague::Tournament);
    EXPECT_EQ(newsLeagueOf("Poison Cup", true), NewsLeague::Career);
    struct Case {
        NewsLeague kind;
        int selection;
        const char* code;
    };
    const Case cases[] = {{NewsLeague::Normal, 0, ""},      {NewsLeague::Normal, 1, "INJ"},
                          {NewsLeague::Normal, 6, "PER"},    {NewsLeague::Normal, 11, "LCV"},
                          {NewsLeague::Normal, 12, ""},      {NewsLeague::Tournament, 1, "TRA"},
                          {NewsLeague::Tournament, 5, "COM"}, {NewsLeague::Tournament, 6, ""},
                          {NewsLeague::Career, 6, "PER"},    {NewsLeague::Career, 7, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(newsCode(c.kind, c.selection), c.code) << c.selection;
    const std::vector<std::string> lines = {"PER1.2-1: one", "", "TRA1.2-2: PER later in the line", "PER1.3-1: two"};
    const auto rows = newsRows(lines, "PER");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1], "  two"); // the newer result set first
    EXPECT_EQ(rows[1][1], "  one");
    EXPECT_TRUE(newsRows(lines, "").empty());
}

TEST(NewsRows, NewestResultSetFirstByItsNumbers)
{
    const std::vector<std::string> lines = {"PER2027.96-1: a", "PER2026.150-1: b", "PER2027.100-1: c",
                                            "PER2027.96-2: d", "PER2027.9-1: e"};
    std::vector<std::string> order;
    for (const auto& row : newsRows(lines, "PER"))
        order.push_back(row[0] + row[1]);
    // 100 after 96 though its text sorts lower; one set's postings in file order
    const std::vector<std::string> want = {" 2027.100  c", " 2027.96  a", " 2027.96  d", " 2027.9  e", " 2026.150  b"};
    EXPECT_EQ(order, want);
}

TEST(NewsRows, FileLinesAllOfThemAndNoneWhenMissing)
{
    hlxtest::TempDir dir;
    std::string bytes;
    for (int i = 1; i <= 3500; ++i)
        bytes += "PER1." + std::to_string(i) + "-1: posting\r\n";
    bytes += "\r\nTRA1.1-1: last, no line end";
    const std::vector<std::string> lines = newsFileLines(dir.write("League_News.txt", bytes));
    ASSERT_EQ(lines.size(), 3502u);
    EXPECT_EQ(lines[3499], "PER1.3500-1: posting");
    EXPECT_EQ(lines[3500], "");
    EXPECT_EQ(lines[3501], "TRA1.1-1: last, no line end");
    EXPECT_TRUE(newsFileLines(dir / "none.txt").empty());
}

namespace {

// 24 teams in four groups of six; team 7's season record against some teams
LeagueData matchupLeague()
{
    LeagueData d = league(7);
    d.gLeagueStructure.set(7, 0, int16_t(4));
    d.gLeagueStructure.set(7, 1, int16_t(6));
    d.gLeagueInfo.set(2, "Info 2:N");
    for (int o = 0; o <= 24; ++o)
        for (int k = 1; k <= 10; ++k)
            for (int scope = 1; scope <= 2; ++scope)
                d.gHeadToHead.set(7, scope, o, k, 0);
    const auto set = [&](int o, std::vector<int> h) {
        for (int k = 1; k <= 10; ++k)
            d.gHeadToHead.set(7, 2, o, k, h[static_cast<size_t>(k - 1)]);
    };
    //         W  L  R   AB  H  HR RA ER outs HRA
    set(1, {3, 2, 10, 160, 40, 2, 14, 12, 135, 3}); // losing runs, .600, AVG .250, ERA 2.40
    set(2, {1, 3, 12, 140, 30, 4, 12, 9, 108, 1});  // even runs
    set(8, {2, 0, 9, 70, 21, 1, 3, 3, 54, 0});      // in group 2
    return d;
}

} // namespace

TEST(MatchupRows, CellsSubtotalsAndLayout)
{
    const LeagueData d = matchupLeague();
    const std::vector<MatchupRow> rows = matchupRows(d, 7, 2);
    ASSERT_EQ(rows.size(), 31u);
    const int subtotals[] = {6, 14, 22, 30}, blanks[] = {7, 15, 23};
    for (int r : subtotals)
        EXPECT_EQ(rows[static_cast<size_t>(r)].kind, MatchupRow::Subtotal) << r;
    for (int r : blanks)
        EXPECT_EQ(rows[static_cast<size_t>(r)].kind, MatchupRow::Blank) << r;
    // team 1, losing run difference
    const std::vector<std::string>& a = rows[0].cells;
    ASSERT_EQ(a.size(), static_cast<size_t>(kMatchupListColumns));
    EXPECT_EQ(a[0], " " + d.gTeamName.get(1));
    const std::vector<std::string> wantA = {"3", "2", " .600", "10", "14", "-4", "2", "3", "-1", ".250", "2.40", ""};
    for (size_t c = 0; c < wantA.size(); ++c)
        EXPECT_EQ(a[c + 1], wantA[c]) << c + 1;
    EXPECT_EQ(rows[1].cells[6], "0"); // even
    // team 7 among its opponents: zeros, ratios empty
    const std::vector<std::string>& own = rows[8].cells;
    EXPECT_EQ(own[0], " " + d.gTeamName.get(7));
    EXPECT_EQ(own[1], "0");
    EXPECT_EQ(own[2], "0");
    EXPECT_EQ(own[3], "");
    EXPECT_EQ(own[10], "");
    EXPECT_EQ(own[11], "");
    // the subtotals sum the record against each group, the team's own group included
    EXPECT_EQ(rows[6].cells[0], " A.C. East");
    EXPECT_EQ(rows[6].cells[1], "4");
    EXPECT_EQ(rows[6].cells[2], "5");
    EXPECT_EQ(rows[6].cells[4], "22");
    EXPECT_EQ(rows[14].cells[0], " A.C. West");
    EXPECT_EQ(rows[14].cells[1], "2");
    EXPECT_EQ(rows[14].cells[3], " 1.000");
    EXPECT_EQ(rows[22].cells[1], "0");
    EXPECT_EQ(rows[30].cells[0], " N.C. West");
    // the scope: nothing in the league history
    EXPECT_EQ(matchupRows(d, 7, 1)[0].cells[1], "0");
}

TEST(MatchupRows, GroupNamesAndLayoutsByGroups)
{
    LeagueData d = matchupLeague();
    d.gLeagueInfo.set(2, "Divisions:Atlantic|Great Lakes|Frontier|Pacific");
    const std::vector<std::string> custom = {"Atlantic", "Great Lakes", "Frontier", "Pacific"};
    EXPECT_EQ(matchupGroupNames(d), custom);
    const std::vector<MatchupRow> rows = matchupRows(d, 7, 2);
    EXPECT_EQ(rows[6].cells[0], " Atlantic");
    EXPECT_EQ(rows[30].cells[0], " Pacific");
    struct Case {
        int teams, groups, perGroup;
        size_t rows, subtotals, blanks;
    };
    const Case cases[] = {
        {16, 2, 8, 19, 2, 1},  // two leagues of eight
        {24, 3, 8, 27, 3, 0},  // neither four nor two groups: subtotals with empty names, no blank rows
        {24, 4, 0, 24, 0, 0},  // no teams per group: no subtotal rows
    };
    for (const Case& c : cases) {
        LeagueData l = matchupLeague();
        l.gNumTeams = c.teams;
        l.gLeagueStructure.set(7, 0, static_cast<int16_t>(c.groups));
        l.gLeagueStructure.set(7, 1, static_cast<int16_t>(c.perGroup));
        const std::vector<MatchupRow> r = matchupRows(l, 7, 2);
        size_t subtotals = 0, blanks = 0;
        for (const MatchupRow& row : r) {
            subtotals += row.kind == MatchupRow::Subtotal;
            blanks += row.kind == MatchupRow::Blank;
            if (row.kind == MatchupRow::Subtotal && c.groups == 3) {
                EXPECT_EQ(row.cells[0], " ");
            }
        }
        EXPECT_EQ(r.size(), c.rows) << c.teams << "/" << c.groups;
        EXPECT_EQ(subtotals, c.subtotals) << c.teams << "/" << c.groups;
        EXPECT_EQ(blanks, c.blanks) << c.teams << "/" << c.groups;
    }
}

TEST(InningRows, CellsOfAState)
{
    LeagueData d = league(7);
    for (int k = 1; k <= 9; ++k)
        for (int r = 0; r <= 1; ++r)
            d.gInningRecord.set(3, k, 1, r, 0);
    d.gInningRecord.set(3, 1, 1, 0, 5);
    d.gInningRecord.set(3, 1, 1, 1, 3);
    d.gInningRecord.set(3, 8, 1, 0, 10);
    d.gInningRecord.set(3, 8, 1, 1, 2);
    d.gInningRecord.set(3, 9, 1, 0, 40);
    const std::vector<std::string> cells = inningRowCells(d, 3, 1);
    ASSERT_EQ(cells.size(), static_cast<size_t>(kInningListColumns));
    EXPECT_EQ(cells[0], " 3.");
    EXPECT_EQ(cells[1], " " + d.gTeamName.get(3));
    EXPECT_EQ(cells[2], "5 - 3");
    EXPECT_EQ(cells[3], "0.625");
    EXPECT_EQ(cells[4], "0 - 0");
    EXPECT_EQ(cells[5], ""); // no decision
    EXPECT_EQ(cells[16], "10 - 2");
    EXPECT_EQ(cells[17], "0.833");
    EXPECT_EQ(cells[18], cells[1]); // the ninth inning is not shown
    int w = 0, l = 0;
    ASSERT_TRUE(inningRecordOf(cells[16], w, l));
    EXPECT_EQ(w, 10);
    EXPECT_EQ(l, 2);
    EXPECT_FALSE(inningRecordOf(cells[17], w, l));
}
