// The salary grid of a player's contract choices and amounts pro-rated to the
// rest of the season, over a small league made inline.
#include <gtest/gtest.h>

#include <map>

#include "engines/rules/contracts.h"
#include "engines/rules/roster.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/programarrays.h"

namespace {

constexpr int kTeam = 2;

struct GridLeague {
    LeagueData d;
    GridLeague()
    {
        createLeagueArrays(d);
        d.gNumTeams = 3;
        d.gMyTeam = kTeam;
        d.brLimit = 3;
        d.prLimit = 3;
        // type 1: 5 % a season beyond the first, 10 % premium; type 2: 8 % and 20 %; type 3: 3 % and 0 %
        const int table[] = {0, 5, 10, 8, 20, 3, 0};
        for (int k = 1; k <= 6; ++k)
            d.gLeagueStructure.set(4, k, static_cast<int16_t>(table[k]));
    }
    void player(int kind, int slot, int value, int type, int most)
    {
        auto& base = kind == 1 ? d.gBatterSalaryBase : d.gPitcherSalaryBase;
        auto& contract = kind == 1 ? d.gBatterContract : d.gPitcherContract;
        base.set(kTeam, slot, value);
        contract.set(kTeam, 2, slot, type);
        contract.set(kTeam, 4, slot, most);
        contract.set(kTeam, 0, slot, 1);
    }
};

std::map<std::pair<int, int>, std::string> cellsOf(const std::vector<SalaryGridCell>& cells)
{
    std::map<std::pair<int, int>, std::string> out;
    for (const auto& c : cells)
        out[{c.type, c.seasons}] = c.text;
    return out;
}

} // namespace

TEST(ContractRules, GridCellsAreTheSalaryOfEachTypeAndTerm)
{
    GridLeague lg;
    lg.player(1, 1, 300, 1, 4);
    const auto cells = cellsOf(contractGridOf(lg.d, kTeam, 1, 1));
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_EQ(cells.at({1, 3}), " 270");
    EXPECT_EQ(cells.at({1, 1}), " 330");
    EXPECT_EQ(cells.at({2, 2}), " 276");
    EXPECT_EQ(cells.at({3, 4}), " 273");
    // every cell is what salaryOf charges with that type and term
    for (const auto& [at, text] : cells) {
        GridLeague other;
        other.player(1, 1, 300, at.first, 4);
        other.d.gBatterContract.set(kTeam, 0, 1, at.second);
        EXPECT_EQ(text, " " + std::to_string(salaryOf(other.d, kTeam, 1, 1))) << at.first << "," << at.second;
    }
}

TEST(ContractRules, GridTermsAndSpecialTypes)
{
    struct Case {
        int kind, type, most;
        std::map<std::pair<int, int>, std::string> cells;
    } cases[] = {
        {2, 5, 4, {{{5, 1}, " 300"}}},                         // a special type: only its own cell, the value
        {2, 4, 6, {{{4, 1}, " 300"}}},
        {2, 10, 1, {{{1, 1}, " 330"}, {{2, 1}, " 360"}, {{3, 1}, " 300"}}}, // an unsigned draftee counts as type 0
        {1, 2, 0, {}},
    };
    for (const Case& c : cases) {
        GridLeague lg;
        lg.player(c.kind, 2, 300, c.type, c.most);
        EXPECT_EQ(cellsOf(contractGridOf(lg.d, kTeam, 2, c.kind)), c.cells) << c.type;
    }
    GridLeague lg;
    lg.player(1, 0, 300, 1, 9); // nine allowable seasons, six shown
    const auto cells = cellsOf(contractGridOf(lg.d, kTeam, 0, 1));
    EXPECT_EQ(cells.size(), 18u);
    EXPECT_EQ(cells.at({1, 6}), " 225");
    EXPECT_EQ(cells.count({1, 7}), 0u);
}

TEST(ContractRules, PlayerContractGridRewritesTheProgramGrid)
{
    createProgramArrays();
    GridLeague lg;
    lg.player(2, 1, 300, 5, 3);
    lg.player(2, 2, 100, 1, 1);
    gLeague = lg.d;
    gSalaryGrid.set(3, 3, "stale");
    playerContractGrid(2, 2);
    EXPECT_EQ(gSalaryGrid.get(1, 1), " 110");
    EXPECT_EQ(gSalaryGrid.get(3, 3), "");
    playerContractGrid(1, 2);
    EXPECT_EQ(gSalaryGrid.get(5, 1), " 300");
    EXPECT_EQ(gSalaryGrid.get(1, 1), "");
    kit::test::scriptAnswer("OK");
    playerContractGrid(1, 3);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  5 in playerContractGrid().");
    gLeague = LeagueData();
}

TEST(ContractRules, ProrateByTheGamesLeft)
{
    struct Case {
        const char* phase;
        int seasonGames, wins, losses, ties;
        long amount, result;
    } cases[] = {
        {"1,2027-05-01,07:00,dates=40", 162, 40, 40, 1, 300, 150},
        {"1,2027-05-01,07:00,dates=40", 162, 0, 0, 0, 300, 300},
        {"1,2027-05-01,07:00,dates=40", 162, 100, 70, 0, 300, 0},   // more played than scheduled: nothing left
        {"1,2027-05-01,07:00,dates=40", 154, 50, 50, 0, 101, 35},   // 101 x 54 / 154 = 35.4
        {"1,2027-05-01,07:00,dates=40", 4, 1, 0, 0, 2, 2},          // 1.5 rounds up
        {"1,2027-05-01,07:00,dates=40", 0, 10, 10, 0, 300, 300},    // no season length
        {"1,2027-05-01,07:00,transactions=1", 162, 40, 40, 1, 300, 300},
    };
    for (const Case& c : cases) {
        GridLeague lg;
        lg.d.gLeagueSetting.set(1, c.phase);
        lg.d.gSeasonGames = c.seasonGames;
        lg.d.gTeamRecord.set(1, kTeam, 1, c.wins);
        lg.d.gTeamRecord.set(1, kTeam, 2, c.losses);
        lg.d.gTeamRecord.set(1, kTeam, 3, c.ties);
        lg.d.gTeamRecord.set(0, kTeam, 1, 50); // another period does not count
        EXPECT_EQ(proratedBySeasonLeft(lg.d, c.amount, kTeam), c.result) << c.phase << " " << c.wins;
    }
}
