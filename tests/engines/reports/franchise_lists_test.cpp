// The rows of the financial disclosure, player contracts and franchise
// achievements lists over a generated league: the cells and their masks, the
// divisors of 0, the payroll's rounding, the status codes, the rows left out,
// the class names and a custom league without rows.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engines/reports/franchise_lists.h"
#include "leaguedata/leaguearrays.h"
#include "support/league_models.h"

namespace {

constexpr int kTeam = 5;

LeagueData league()
{
    LeagueModelOptions o;
    o.teams = 24;
    o.myTeam = 7;
    return hlxtest::generatedLeague(o);
}

// A team whose batters and pitchers are paid nothing but slot 0's batter.
void payOnly(LeagueData& d, int team, float salary)
{
    for (int s = 0; s <= d.brLimit; ++s)
        d.gBatterSalary.set(team, s, 0.0f);
    for (int s = 0; s <= d.prLimit; ++s)
        d.gPitcherSalary.set(team, s, 0.0f);
    d.gBatterSalary.set(team, 0, salary);
}

void setSeason(LeagueData& d, int team, int w, int l, int t, int hw, int hl)
{
    const int stats[] = {w, l, t, hw, hl};
    for (int k = 1; k <= 5; ++k)
        d.gTeamRecord.set(1, team, k, stats[k - 1]);
}

const PlayerRecordLookup kLookup{[](int32_t id) { return 1900 + id % 100; },
                                 [](int32_t id) { return "Name" + std::to_string(id) + ",Jr"; }};

} // namespace

TEST(DisclosureCells, PayrollRatiosAndMasks)
{
    struct Case {
        float salary;
        int attendance, w, l, t, hw, hl;
        const char* salaries;
        const char* perGame;
        const char* perWin;
        const char* homeDates;
        const char* shownAttendance;
        const char* perHomeDate;
    };
    const Case cases[] = {
        {950, 875420, 6, 4, 0, 3, 2, "0,950", "95.0", "158.3", "  5", "0,875,420", "175,084"},
        {12345.4f, 1234567, 0, 3, 0, 1, 0, "12,345", "4115.0", "~", "  1", "1,234,567", "1,234,567"},
        // before the first game and the first home date
        {0.4f, 0, 0, 0, 0, 0, 0, "0,000", "~", "~", "  0", "0,000,000", "~"},
        {0.5f, 10, 1, 0, 0, 0, 0, "0,000", "  .0", "  .0", "  0", "0,000,010", "~"},
    };
    for (const Case& c : cases) {
        LeagueData d = league();
        payOnly(d, kTeam, c.salary);
        d.gTeamAttendance.set(kTeam, c.attendance);
        setSeason(d, kTeam, c.w, c.l, c.t, c.hw, c.hl);
        const ListCells cells = disclosureCells(d, kTeam);
        ASSERT_EQ(cells.size(), 15u);
        EXPECT_EQ(cells[2], c.salaries) << c.salary;
        EXPECT_EQ(cells[3], c.perGame) << c.salary;
        EXPECT_EQ(cells[4], c.perWin) << c.salary;
        EXPECT_EQ(cells[5], c.homeDates) << c.salary;
        EXPECT_EQ(cells[6], c.shownAttendance) << c.salary;
        EXPECT_EQ(cells[7], c.perHomeDate) << c.salary;
    }
}

TEST(DisclosureCells, TheOtherColumnsAndTheRepeatedName)
{
    LeagueData d = league();
    d.gTeamGateUnits.set(kTeam, 2.5f);
    d.gTeamPerformanceUnits.set(kTeam, 1234);
    d.gTeamDiagnostics.set(1, kTeam, 24, 7);
    d.gTeamDiagnostics.set(1, kTeam, 25, -3);
    d.gTeamDiagnostics.set(1, kTeam, 26, 12);
    d.gFranchiseProfile.set(kTeam, std::string("3,2,B,40,4,B+,x"));
    const ListCells cells = disclosureCells(d, kTeam);
    const std::string name = " " + d.gTeamName.get(kTeam);
    EXPECT_EQ(cells[0], "  5.");
    EXPECT_EQ(cells[1], name);
    EXPECT_EQ(cells[14], name);
    EXPECT_EQ(cells[8], "  3"); // 2.5 + 0.5 rounded down
    EXPECT_EQ(cells[9], "1234");
    EXPECT_EQ(cells[10], "  7");
    EXPECT_EQ(cells[11], " -3");
    EXPECT_EQ(cells[12], " 12");
    EXPECT_EQ(cells[13], "B+");
}

TEST(DisclosureCells, PayrollRoundsTheRunningSumHalvesToEven)
{
    LeagueData d = league();
    payOnly(d, kTeam, 0.5f);             // 0.5 rounds to 0
    d.gBatterSalary.set(kTeam, 1, 1.5f); // 1.5 to 2
    d.gPitcherSalary.set(kTeam, 0, 0.5f); // 2.5 to 2
    d.gPitcherSalary.set(kTeam, d.prLimit, 1.25f); // 3.25 to 3
    EXPECT_EQ(teamPayroll(d, kTeam), 3);
}

TEST(ContractStatus, CodesInOrder)
{
    struct Case {
        int sc, rs, typ, days;
        float traded, injured, gone;
        bool played;
        const char* flags; // the set flags among 13, 16, 21, 22
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {2, 1, 1, 0, 0, 0, 0, true, "", {}},
        {2, 1, 10, 0, 0, 0, 0, true, "", {"?"}},
        {0, 1, 1, 0, 0, 0, 0, true, "16 22", {"?"}},
        {0, 1, 1, 0, 0, 0, 0, true, "16", {}},
        {0, 0, 0, 0, 0, 0, 0, true, "", {"X"}},
        {0, 0, 0, 0, 0, 0, 0, false, "", {}},
        {0, 0, 0, 0, 0, 0, 2, true, "", {"X", "R"}},
        {1, 0, 0, 0, 0, 0, 2, true, "", {}},
        {2, 1, 1, 0, 0, 1, 0, true, "", {"J"}},
        {2, 1, 1, 0, 1, 0, 0, true, "", {"T"}},
        {2, 1, 1, 0, 0, 0, 1, true, "13", {"W"}},
        {2, 1, 1, 5, 0, 0, 1, true, "13", {}},
        {2, 1, 2, 5, 0, 0, 1, true, "21", {"W"}},
        {2, 1, 1, 0, 1, 0, 1, true, "13", {"T"}},
        {2, 1, 1, 0, 0, 0, 1, true, "", {}},
        // five codes hold; the list shows the first four
        {0, 0, 0, 0, 1, 1, 2, true, "16 22", {"?", "X", "J", "T", "R"}},
    };
    for (const Case& c : cases) {
        LeagueData d = league();
        const std::string set = std::string(" ") + c.flags + " ";
        for (int k : {13, 16, 21, 22})
            d.gLeagueInfo.set(k, std::string("Flag:") + (set.find(" " + std::to_string(k) + " ") != std::string::npos ? "Y" : "N"));
        setSeason(d, kTeam, c.played ? 1 : 0, 0, 0, 0, 0);
        const int values[] = {c.sc, c.rs, c.typ, 3, 4, c.days};
        for (int f = 0; f <= 5; ++f)
            d.gPitcherContract.set(kTeam, f, 2, values[f]);
        d.gPitcherCondition.set(kTeam, 2, 0, 0, c.traded);
        d.gPitcherCondition.set(kTeam, 2, 1, 0, c.injured);
        d.gPitcherCondition.set(kTeam, 2, 2, 0, c.gone);
        EXPECT_EQ(contractStatusCodes(d, kTeam, kContractPitcher, 2), c.codes)
            << c.sc << " " << c.rs << " " << c.typ << " " << c.flags;
        if (c.codes.size() > 4) {
            const ContractRow row = contractRow(d, kTeam, kContractPitcher, 2, kLookup);
            EXPECT_EQ(std::vector<std::string>(row.cells.begin() + 16, row.cells.begin() + 20),
                      std::vector<std::string>(c.codes.begin(), c.codes.begin() + 4));
        }
    }
}

TEST(ContractRows, EveryListedSlotBattersBeforePitchersOpenSlotsLeftOut)
{
    LeagueData d = league();
    d.gBatterName.set(kTeam, 3, std::string("OPEN"));
    d.gPitcherName.set(kTeam, 0, std::string("OPEN"));
    const std::vector<ContractRow> rows = contractRows(d, kLookup);
    std::vector<std::tuple<int, int, int>> expected;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.brLimit; ++s)
            if (d.gBatterName.get(t, s) != "OPEN")
                expected.emplace_back(t, kContractBatter, s);
        for (int s = 0; s <= d.prLimit; ++s)
            if (d.gPitcherName.get(t, s) != "OPEN")
                expected.emplace_back(t, kContractPitcher, s);
    }
    std::vector<std::tuple<int, int, int>> got;
    for (const ContractRow& r : rows) {
        got.emplace_back(r.team, r.kind, r.slot);
        ASSERT_EQ(r.cells.size(), 21u);
        const std::string name = r.kind == kContractBatter ? d.gBatterName.get(r.team, r.slot)
                                                           : d.gPitcherName.get(r.team, r.slot);
        EXPECT_EQ(r.cells[20], " " + name);
        EXPECT_EQ(r.cells[4], " " + d.gTeamName.get(r.team));
    }
    EXPECT_EQ(got, expected);
}

TEST(ContractRows, TermsSalaryAndThePlayerRecord)
{
    struct Case {
        int sc, typ;
        bool salary; // SAL shows the salary, else "-"
    };
    const Case cases[] = {{2, 1, true}, {2, 10, false}, {0, 2, false}, {3, 0, false}, {1, 99, true}};
    for (const Case& c : cases) {
        LeagueData d = league();
        d.gBatterContract.set(kTeam, 0, 1, c.sc);
        d.gBatterContract.set(kTeam, 1, 1, 1);
        d.gBatterContract.set(kTeam, 2, 1, c.typ);
        d.gBatterContract.set(kTeam, 3, 1, 4);
        d.gBatterContract.set(kTeam, 4, 1, 6);
        d.gBatterSalary.set(kTeam, 1, 1234.5f);
        d.gBatterDbId.set(kTeam, 1, 4217);
        d.gTeamOwnership.set(kTeam, std::string("1|Ada Quill|4"));
        const ContractRow row = contractRow(d, kTeam, kContractBatter, 1, kLookup);
        const std::vector<std::string> terms(row.cells.begin() + 6, row.cells.begin() + 11);
        EXPECT_EQ(terms, (std::vector<std::string>{std::to_string(c.typ), "6", std::to_string(c.sc), "4", "1"}));
        EXPECT_EQ(row.cells[11] == "-", !c.salary) << c.typ;
        if (c.salary) {
            EXPECT_NE(row.cells[11].find_first_of("0123456789"), std::string::npos);
        }
        EXPECT_EQ(row.cells[12], "1235");
        EXPECT_EQ(row.cells[2], " 1917");
        EXPECT_EQ(row.cells[3], " Name4217, Jr");
        EXPECT_EQ(row.cells[5], " Ada Quill");
        EXPECT_EQ(row.cells[0], "");
        EXPECT_EQ(row.cells[15], "");
        EXPECT_TRUE(row.cells[1] == "0," || row.cells[1] == "1," || row.cells[1] == "2,") << row.cells[1];
    }
}

TEST(ClassLevels, NamesOfTheRoundedLevel)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Beginner"},  {"2", "Little League"}, {"3", "Minor"},   {"4", "Major"},
        {"5", "All Star"},  {"6", "Hall of Fame"},  {"7", "Legend"},  {"8", "Phenom"},
        {"9", "Ultimate"},  {"10", "Grand Master"}, {"0", "Unknown"}, {"11", "Unknown"},
        {"x", "Unknown"},   {"2.5", "Little League"}, {"3.5", "Major"}, {"", "Unknown"},
    };
    for (const auto& [level, name] : cases)
        EXPECT_EQ(classLevelName(level), name) << level;
}

TEST(AchievementCells, RecordsPercentagesTitlesAndLevels)
{
    struct Case {
        int w, l, pw, pl, rw, rl;
        std::vector<std::string> shown; // columns 3 to 10
    };
    const Case cases[] = {
        {5512, 4488, 12, 8, 90, 72,
         {"5,512 - 4,488", "  .5512", "5,500 - 4,480", "  .551", " 12 -   8", "  .600", " 90 -  72", "  .556"}},
        // no playoff games: an empty percentage; a perfect record
        {7, 0, 0, 0, 0, 0, {"  7 -   0", " 1.0000", "  7 -   0", " 1.000", "  0 -   0", "", "  0 -   0", ""}},
    };
    for (const Case& c : cases) {
        LeagueData d = league();
        d.gFranchiseWins.set(kTeam, c.w);
        d.gFranchiseLosses.set(kTeam, c.l);
        d.gFranchisePlayoffWins.set(kTeam, c.pw);
        d.gFranchisePlayoffLosses.set(kTeam, c.pl);
        d.gFranchiseRecentWins.set(kTeam, c.rw);
        d.gFranchiseRecentLosses.set(kTeam, c.rl);
        d.gFranchiseHistory.set(kTeam, std::string("31,x,4,2,9,y,1,6,z,1"));
        d.gFranchiseProfile.set(kTeam, std::string("2.5,7,B,40,11,A"));
        const ListCells cells = achievementCells(d, kTeam);
        ASSERT_EQ(cells.size(), 20u);
        EXPECT_EQ(std::vector<std::string>(cells.begin() + 3, cells.begin() + 11), c.shown) << c.w;
        EXPECT_EQ(cells[0], "1");
        EXPECT_EQ(cells[1], "  5.");
        const std::vector<std::string> titles(cells.begin() + 11, cells.begin() + 17);
        EXPECT_EQ(titles, (std::vector<std::string>{" 31", "  2", "  4", "  9", "  6", "  1"}));
        EXPECT_EQ(cells[17], "Unknown");
        EXPECT_EQ(cells[18], "Legend");
        EXPECT_EQ(cells[2], cells[19]);
    }
}

TEST(FranchiseLists, OneRowATeamAndNoneInACustomLeague)
{
    LeagueData d = league();
    EXPECT_EQ(disclosureRows(d).size(), 24u);
    EXPECT_EQ(achievementRows(d).size(), 24u);
    EXPECT_FALSE(contractRows(d, kLookup).empty());
    // without the player database's readers the season and the name are empty
    const ContractRow bare = contractRows(d, PlayerRecordLookup{}).front();
    EXPECT_EQ(bare.cells[2], "");
    EXPECT_EQ(bare.cells[3], " ");
    d.gCustomLeague = 1;
    EXPECT_TRUE(disclosureRows(d).empty());
    EXPECT_TRUE(achievementRows(d).empty());
    EXPECT_TRUE(contractRows(d, kLookup).empty());
}
