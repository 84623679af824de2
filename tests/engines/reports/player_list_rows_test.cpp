// The rows of the player reports' defense, by month, position, pitchers
// hitting and impact lists over a generated league, with the defensive
// rating lists built as the statistical reports window builds them: a
// catcher who also played first base, the runners he caught of those who
// tried him and a catcher nobody ran on, fielders without a rating, pitcher
// rows, months without at-bats or outs, the staff and team rows, the
// position list with and without the designated hitter, a pitcher who never
// batted and the impact rates without outs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "datagen/lib/player_reports_model.h"
#include "engines/reports/player_list_rows.h"
#include "engines/stats/defratings.h"
#include "frame/tables.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/league_models.h"
#include "support/programenv.h"

namespace {

constexpr int kSeason = 1;
constexpr int kTeam = 4;
constexpr int kCatcher = datagen::kTwoPositionCatcher;

LeagueData league(int prLimit = 17)
{
    LeagueModelOptions o;
    o.teams = 24;
    o.myTeam = 2;
    o.prLimit = prLimit;
    return hlxtest::generatedLeague(o);
}

std::string shown(const std::string& cell) { return trimBlanks(cell); }

// The throwing hand (15) and batting side (14) a record gives: "L" and "S".
std::string record(int32_t, int field) { return field == 15 ? "L" : field == 14 ? "S" : "?"; }

// The rank of a player in a rating list of the position (0: not there).
int rankIn(const std::vector<std::string>& list, int32_t id)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (numberedField(list[i], 2, ',') == zeroPadded(id, 6))
            return static_cast<int>(i + 1);
    return 0;
}

std::vector<PlayerListRow> rowsOf(const std::vector<PlayerListRow>& rows, int kind, int slot)
{
    std::vector<PlayerListRow> out;
    for (const PlayerListRow& r : rows)
        if (r.kind == kind && r.slot == slot)
            out.push_back(r);
    return out;
}

// The team's monthly figure k of month m over slots 0 to brLimit + 1.
double monthTotal(const LeagueData& d, int m, int k)
{
    double sum = 0;
    for (int s = 0; s <= d.brLimit + 1; ++s)
        sum += d.gMonthStats.get(kTeam, s, m, k);
    return sum;
}

class PlayerListRows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { programTablesFill(); }
    hlxtest::ProgramEnv env_; // the rating lists' qualifier is read from the key store
};

} // namespace

TEST_F(PlayerListRows, DefenseRowsByPositionWithTheirRanks)
{
    LeagueData d = league();
    const auto put = [&](int slot, int k, int v) { d.gBatterStats.set(kSeason, kTeam, slot, k, int16_t(v)); };
    // the second catcher qualifies at first base as well
    put(kCatcher, 94, 1800);
    put(kCatcher, 72, 70);
    put(kCatcher, 58, 560);
    // a shortstop of one inning: no rating
    put(2, 97, 3);
    put(2, 75, 1);
    BuildDefensiveRatingArrays(d, kSeason);
    const DefensiveRatingLists lists = defensiveRatingLists(d, kSeason, 1.0);
    const std::vector<PlayerListRow> rows = defenseListRows(d, kSeason, kTeam, record);
    ASSERT_EQ(splitText(defenseListColumns(), '|').size(), 20u);

    // catchers first, right fielders last, then the pitchers; a row for every
    // position a player (not an empty slot) has outs at
    size_t batterRows = 0;
    for (int p = 1; p <= 8; ++p)
        for (int s = 0; s <= d.brLimit; ++s)
            if (d.gBatterStats.get(kSeason, kTeam, s, 92 + p) > 0 && d.gBatterName.get(kTeam, s) != kOpenSlotName) {
                ASSERT_LT(batterRows, rows.size());
                EXPECT_EQ(rows[batterRows].slot, s);
                EXPECT_EQ(rows[batterRows].cells[3], gFieldPosCode.get(p + 1));
                ++batterRows;
            }
    for (size_t i = batterRows; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].kind, kRowPitcher);

    const int32_t id = d.gBatterDbId.get(kTeam, kCatcher);
    const std::vector<PlayerListRow> his = rowsOf(rows, kRowBatter, kCatcher);
    ASSERT_EQ(his.size(), 2u);
    const std::vector<std::string>& c = his[0].cells;
    const std::vector<std::string>& b = his[1].cells;
    ASSERT_EQ(c.size(), 20u);
    EXPECT_EQ(c[3], "C");
    EXPECT_EQ(b[3], "1B");
    EXPECT_EQ(c[1], " " + d.gBatterName.get(kTeam, kCatcher));
    EXPECT_EQ(c[2], "L");
    // his passed balls, the runners he caught of those who tried him (the
    // generated games run on every catcher), the share caught and the tries
    // a nine innings behind the plate
    const auto stat = [&](int k) { return static_cast<double>(d.gBatterStats.get(kSeason, kTeam, kCatcher, k)); };
    const double caught = stat(30), tried = stat(32), innings = stat(93) / 3;
    ASSERT_GT(tried, 0) << "nobody ran on the generated catcher";
    ASSERT_LE(caught, tried);
    EXPECT_EQ(c[13], maskText(stat(29), "* 0"));
    EXPECT_EQ(c[14], maskText(caught, "* 0") + " - " + maskText(tried, "* 0"));
    EXPECT_EQ(c[15], maskText(caught / tried, "0.00"));
    EXPECT_EQ(c[16], maskText(tried / (innings / 9), "0.00"));
    // his catcher rank and his first-base rank; "-" in the catching columns at first base
    const int catcherRank = rankIn(lists[1], id), firstRank = rankIn(lists[2], id);
    ASSERT_GT(catcherRank, 0);
    ASSERT_GT(firstRank, 0);
    EXPECT_EQ(c[17], maskText(catcherRank, "* 0"));
    EXPECT_EQ(c[18], maskText(std::stod(numberedField(lists[1][catcherRank - 1], 1, ',')), "00"));
    for (int k = 13; k <= 16; ++k)
        EXPECT_EQ(b[k], "-") << k;
    EXPECT_EQ(b[17], maskText(firstRank, "* 0"));
    EXPECT_EQ(b[18], maskText(std::round(std::stod(numberedField(lists[2][firstRank - 1], 1, ','))), "00"));
    EXPECT_EQ(b[19], "  ");
    // the figures at first base: 70 games, 560 putouts, 600 innings
    EXPECT_EQ(b[4], " 70");
    EXPECT_EQ(b[5], "560");
    EXPECT_EQ(shown(b[8]), "600.0");
    EXPECT_EQ(shown(b[9]), "8.6");

    // a fielder without a rating at the position shows "-" as DEF RNK and DEF RTG
    bool unrated = false;
    for (const PlayerListRow& r : rowsOf(rows, kRowBatter, 2))
        if (r.cells[3] == "SS") {
            unrated = true;
            EXPECT_EQ(r.cells[17], "-");
            EXPECT_EQ(r.cells[18], "-");
        }
    EXPECT_TRUE(unrated);

    // had nobody run on him: both counts none, "-" as CSP, no tries a game
    put(kCatcher, 30, 0);
    put(kCatcher, 32, 0);
    const std::vector<PlayerListRow> unrun = rowsOf(defenseListRows(d, kSeason, kTeam, record), kRowBatter, kCatcher);
    ASSERT_EQ(unrun.size(), 2u);
    EXPECT_EQ(unrun[0].cells[13], c[13]);
    EXPECT_EQ(unrun[0].cells[14], "  0 -   0");
    EXPECT_EQ(unrun[0].cells[15], "-");
    EXPECT_EQ(unrun[0].cells[16], "0.00");
}

TEST_F(PlayerListRows, DefensePitcherRowsAndDivisorsOfZero)
{
    LeagueData d = league();
    const int open = 3, idle = 5, busy = 6;
    d.gPitcherName.set(kTeam, open, std::string(kOpenSlotName));
    for (int k : {0, 27})
        d.gPitcherStats1.set(kSeason, kTeam, idle, k, int16_t(0));
    for (int k : {35, 36, 37, 41})
        d.gPitcherStats2.set(kSeason, kTeam, idle, k, int16_t(0));
    // 27 outs in 3 games, 2 putouts, 4 assists, 1 error
    d.gPitcherStats1.set(kSeason, kTeam, busy, 0, int16_t(27));
    d.gPitcherStats1.set(kSeason, kTeam, busy, 27, int16_t(3));
    for (auto [k, v] : {std::pair{35, 2}, {36, 4}, {37, 1}, {41, 2}})
        d.gPitcherStats2.set(kSeason, kTeam, busy, k, int16_t(v));
    BuildDefensiveRatingArrays(d, kSeason);
    const std::vector<PlayerListRow> rows = defenseListRows(d, kSeason, kTeam, record);
    EXPECT_TRUE(rowsOf(rows, kRowPitcher, open).empty());
    const std::vector<PlayerListRow> none = rowsOf(rows, kRowPitcher, idle);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].cells[3], "P");
    for (int k : {9, 10, 11})
        EXPECT_EQ(none[0].cells[k], "-") << k;
    const std::vector<PlayerListRow> one = rowsOf(rows, kRowPitcher, busy);
    ASSERT_EQ(one.size(), 1u);
    const std::vector<std::string>& c = one[0].cells;
    ASSERT_EQ(c.size(), 20u);
    EXPECT_EQ(shown(c[8]), "9.0");
    EXPECT_EQ(shown(c[9]), "3.0");
    EXPECT_EQ(c[10], "0.857");
    EXPECT_EQ(c[11], "7.00"); // 7 chances in one game of nine innings
    EXPECT_EQ(shown(c[12]), "2");
    for (int k = 13; k <= 19; ++k)
        EXPECT_EQ(c[k], "") << k;
    // a batter row without chances: FLD "-"
    const auto put = [&](int k, int v) { d.gBatterStats.set(kSeason, kTeam, 1, k, int16_t(v)); };
    for (int k : {58, 57, 82})
        put(k, 0);
    put(94, 30);
    put(72, 0);
    const std::vector<PlayerListRow> first = rowsOf(defenseListRows(d, kSeason, kTeam, record), kRowBatter, 1);
    ASSERT_FALSE(first.empty());
    for (const PlayerListRow& r : first)
        if (r.cells[3] == "1B") {
            EXPECT_EQ(r.cells[9], "-");
            EXPECT_EQ(r.cells[10], "-");
            EXPECT_EQ(shown(r.cells[11]), ".00");
        }
}

TEST_F(PlayerListRows, DefenseHasNoRowForAnEmptySlotThatKeptItsFigures)
{
    LeagueData d = league();
    // the slot was emptied after its player had caught and played first base
    const int open = 3;
    d.gBatterName.set(kTeam, open, std::string(kOpenSlotName));
    for (auto [k, v] : {std::pair{93, 300}, {94, 45}, {71, 12}, {72, 2}})
        d.gBatterStats.set(kSeason, kTeam, open, k, int16_t(v));
    BuildDefensiveRatingArrays(d, kSeason);
    const std::vector<PlayerListRow> rows = defenseListRows(d, kSeason, kTeam, record);
    EXPECT_TRUE(rowsOf(rows, kRowBatter, open).empty());
    for (const PlayerListRow& r : rows)
        EXPECT_NE(shown(r.cells[1]), kOpenSlotName) << r.slot;
    // the players of the other slots keep their rows
    int fielders = 0;
    for (int slot = 0; slot <= d.brLimit; ++slot) {
        if (slot == open || d.gBatterName.get(kTeam, slot) == kOpenSlotName)
            continue;
        bool fielded = false;
        for (int p = 1; p <= 8; ++p)
            fielded = fielded || d.gBatterStats.get(kSeason, kTeam, slot, 92 + p) > 0;
        if (fielded) {
            ++fielders;
            EXPECT_FALSE(rowsOf(rows, kRowBatter, slot).empty()) << slot;
        }
    }
    EXPECT_GT(fielders, 0);
}

TEST_F(PlayerListRows, BattingByMonthWithTheStaffAndTeamRows)
{
    LeagueData d = league();
    const auto month = [&](int slot, int m, int k, int v) { d.gMonthStats.set(kTeam, slot, m, k, int16_t(v)); };
    // an idle May for slot 3; the pitchers never batted
    for (int k = 0; k <= 2; ++k)
        month(datagen::kIdleMonthBatter, 1, k, 0);
    for (int m = 0; m < 7; ++m)
        for (int k = 0; k <= 2; ++k)
            month(d.brLimit + 1, m, k, 0);
    d.gBatterName.set(kTeam, 0, std::string("Al Monthly"));
    month(0, 0, 0, 90); // 30 for 90 in April, 4 home runs
    month(0, 0, 1, 30);
    month(0, 0, 2, 4);
    const std::vector<PlayerListRow> rows = battingByMonthRows(d, kTeam);
    ASSERT_EQ(splitText(battingByMonthColumns(), '|').size(), 31u);
    int named = 0;
    for (int s = 0; s <= d.brLimit; ++s)
        named += d.gBatterName.get(kTeam, s) != kOpenSlotName ? 1 : 0;
    ASSERT_EQ(rows.size(), static_cast<size_t>(named + 2));
    const PlayerListRow first = rowsOf(rows, kRowBatter, 0).at(0);
    EXPECT_EQ(first.cells[3], " 30 -  90");
    EXPECT_EQ(first.cells[4], " 4");
    EXPECT_EQ(first.cells[5], ".333");
    EXPECT_EQ(first.cells[30], first.cells[1]);
    if (d.gBatterName.get(kTeam, datagen::kIdleMonthBatter) != kOpenSlotName) {
        const PlayerListRow idle = rowsOf(rows, kRowBatter, datagen::kIdleMonthBatter).at(0);
        EXPECT_EQ(idle.cells[6], "");
        EXPECT_EQ(idle.cells[7], "  0 -   0");
        EXPECT_EQ(idle.cells[8], " 0");
        EXPECT_EQ(idle.cells[9], "-");
    }
    // the staff row, though the pitchers never batted, then the team row
    const PlayerListRow& staff = rows[rows.size() - 2];
    EXPECT_EQ(staff.kind, kRowNone);
    EXPECT_EQ(staff.cells[1], " Pitching Staff");
    EXPECT_EQ(staff.cells[3], "  0 -   0");
    EXPECT_EQ(staff.cells[5], "-");
    const PlayerListRow& team = rows.back();
    EXPECT_EQ(team.kind, kRowNone);
    EXPECT_EQ(team.cells[1], " TEAM*");
    EXPECT_EQ(team.cells[30], " TEAM*");
    for (int m = 0; m < 7; ++m) {
        const double ab = monthTotal(d, m, 0), h = monthTotal(d, m, 1);
        const std::string avg = ab == 0 ? "-" : trimChars(maskText(h / ab, "0.000"), "0", "");
        EXPECT_EQ(team.cells[static_cast<size_t>(5 + 4 * m)], avg) << m;
        EXPECT_EQ(team.cells[static_cast<size_t>(3 + 4 * m)], "") << m;
        EXPECT_EQ(team.cells[static_cast<size_t>(4 + 4 * m)], "") << m;
    }
}

TEST_F(PlayerListRows, PitchingByMonthTakesTheTeamsOwnRecord)
{
    LeagueData d = league(14);
    d.gPitcherName.set(kTeam, 16, std::string("Late Arm")); // past prLimit: still listed
    const auto month = [&](int slot, int m, int k, int v) { d.gMonthStats.set(kTeam, slot, m, k, int16_t(v)); };
    d.gPitcherName.set(kTeam, 0, std::string("Ed Monthly"));
    month(0, 2, 3, 0); // June: 3 earned runs without an out
    month(0, 2, 4, 3);
    month(0, 3, 3, 20); // July: 20 outs, 2 earned runs, 2-1 with a save
    month(0, 3, 4, 2);
    month(0, 3, 5, 2);
    month(0, 3, 6, 1);
    month(0, 3, 7, 1);
    // the pitchers' decisions of August cleared; the team's own record stands
    for (int s = 0; s <= 22; ++s)
        for (int k : {5, 6})
            month(s, 4, k, 0);
    d.gTeamMonthWins.set(kTeam, 5, int16_t(17));
    d.gTeamMonthLosses.set(kTeam, 5, int16_t(11));
    const std::vector<PlayerListRow> rows = pitchingByMonthRows(d, kTeam);
    ASSERT_EQ(splitText(pitchingByMonthColumns(), '|').size(), 38u);
    EXPECT_EQ(rowsOf(rows, kRowPitcher, 16).size(), 1u);
    const PlayerListRow p = rowsOf(rows, kRowPitcher, 0).at(0);
    ASSERT_EQ(p.cells.size(), 38u);
    EXPECT_EQ(p.cells[16], "-");
    EXPECT_EQ(p.cells[18], "  2 -   1");
    EXPECT_EQ(p.cells[19], " 1");
    EXPECT_EQ(shown(p.cells[20]), "6.67");
    EXPECT_EQ(shown(p.cells[21]), "2.70");
    EXPECT_EQ(p.cells[37], p.cells[1]);
    const PlayerListRow& team = rows.back();
    EXPECT_EQ(team.cells[1], " TEAM*");
    EXPECT_EQ(team.cells[23], " 17 -  11");
    for (int m = 0; m < 7; ++m) {
        const double outs = monthTotal(d, m, 3), earned = monthTotal(d, m, 4);
        const std::string era = outs == 0 ? "-" : maskText(9 * earned / (outs / 3), "* .00");
        EXPECT_EQ(team.cells[static_cast<size_t>(6 + 5 * m)], era) << m;
        EXPECT_EQ(team.cells[static_cast<size_t>(4 + 5 * m)], "") << m;
        EXPECT_EQ(team.cells[static_cast<size_t>(5 + 5 * m)], "") << m;
    }
}

TEST_F(PlayerListRows, PositionListWithAndWithoutTheDesignatedHitter)
{
    LeagueData d = league();
    // a pinch line: 10 at-bats, 3 hits, a double, a home run, 2 walks, a hit batsman
    for (auto [k, v] : {std::pair{0, 10}, {1, 3}, {4, 1}, {6, 1}, {7, 2}, {2, 1}, {5, 0}})
        d.gFieldPosStats.set(kTeam, 10, k, int16_t(v));
    for (int k = 0; k <= 9; ++k)
        d.gLineupPosStats.set(kTeam, 4, k, int16_t(0));
    struct Case {
        const char* dh;
        const char* first;
    };
    for (const Case c : {Case{"Y", " DH"}, Case{"N", " Pitcher"}}) {
        d.gDesignatedHitter = c.dh;
        const std::vector<PlayerListRow> rows = positionListRows(d, kTeam);
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows[0].cells[0], c.first);
        EXPECT_EQ(rows[0].cells[14], " Lead Off");
        EXPECT_EQ(rows[3].cells[14], " Clean Up");
        const std::vector<std::string>& pinch = rows[9].cells;
        ASSERT_EQ(pinch.size(), 29u);
        EXPECT_EQ(pinch[0], " Pinch Hitting");
        EXPECT_EQ(shown(pinch[1]), "10");
        EXPECT_EQ(pinch[11], ".300");
        EXPECT_EQ(pinch[12], ".700");
        EXPECT_EQ(pinch[13], ".462");
        for (int k = 14; k <= 28; ++k)
            EXPECT_EQ(pinch[k], "") << k;
        // the cleanup place never batted
        EXPECT_EQ(rows[3].cells[25], "-");
        EXPECT_EQ(rows[3].cells[26], "-");
        EXPECT_EQ(rows[3].cells[27], "-");
        for (const PlayerListRow& r : rows)
            EXPECT_EQ(r.kind, kRowNone);
    }
    // the columns: AB, H, 2B, 3B, HR, RBI, BB, IBB, SO, HP of the second row's left half
    const std::vector<PlayerListRow> rows = positionListRows(d, kTeam);
    const int order[10] = {0, 1, 4, 5, 6, 3, 7, 9, 8, 2};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rows[1].cells[static_cast<size_t>(1 + i)], maskText(d.gFieldPosStats.get(kTeam, 2, order[i]), "* 0"));
    EXPECT_EQ(splitText(positionListColumns(), '|').size(), 29u);
}

TEST_F(PlayerListRows, PitchersHittingWithOneWhoNeverBatted)
{
    LeagueData d = league();
    const int never = datagen::nonBattingPitcher(d, kTeam);
    ASSERT_GE(never, 0);
    const int batted = 0;
    ASSERT_NE(never, batted);
    d.gPitcherName.set(kTeam, batted, std::string("Hy Batter"));
    const auto one = [&](int k, int v) { d.gPitcherStats1.set(kSeason, kTeam, batted, k, int16_t(v)); };
    // 40 at-bats, 8 hits (2 doubles, a triple, a home run), 3 walks, 1 hit by pitch
    for (auto [k, v] : {std::pair{16, 40}, {17, 8}, {18, 2}, {19, 1}, {20, 1}, {21, 4}, {22, 3}, {23, 15}, {24, 2}})
        one(k, v);
    for (auto [k, v] : {std::pair{44, 1}, {46, 0}, {47, 1}})
        d.gPitcherStats2.set(kSeason, kTeam, batted, k, int16_t(v));
    const std::vector<PlayerListRow> rows = pitchersHittingRows(d, kSeason, kTeam, record);
    ASSERT_EQ(splitText(pitchersHittingColumns(), '|').size(), 19u);
    const PlayerListRow none = rowsOf(rows, kRowPitcher, never).at(0);
    for (int k = 3; k <= 14; ++k)
        EXPECT_EQ(shown(none.cells[k]), "0") << k;
    for (int k : {15, 16, 17})
        EXPECT_EQ(none.cells[k], "-") << k;
    const PlayerListRow p = rowsOf(rows, kRowPitcher, batted).at(0);
    ASSERT_EQ(p.cells.size(), 19u);
    EXPECT_EQ(p.cells[2], "S");
    const char* counts[12] = {"40", "8", "2", "1", "1", "4", "3", "15", "2", "0", "1", "1"};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(shown(p.cells[static_cast<size_t>(3 + k)]), counts[k]) << k;
    EXPECT_EQ(p.cells[15], ".200");
    EXPECT_EQ(p.cells[16], ".375"); // 15 bases
    EXPECT_EQ(p.cells[17], ".273"); // 12 of 44
    EXPECT_EQ(p.cells[18], "");
}

TEST_F(PlayerListRows, ImpactRatesAgainstTheRestOfTheTeam)
{
    LeagueData d = league();
    const auto start = [&](bool batter, int slot, int w, int l, int rd, int outs) {
        auto& table = batter ? d.gBatterStartRecord : d.gPitcherStartRecord;
        table.set(kTeam, slot, 1, w);
        table.set(kTeam, slot, 2, l);
        table.set(kTeam, slot, 3, rd);
        table.set(kTeam, slot, 4, outs);
    };
    for (int s = 0; s <= d.brLimit; ++s)
        start(true, s, 0, 0, 0, 0);
    for (int s = 0; s <= d.prLimit; ++s)
        start(false, s, 0, 0, 0, 0);
    d.gBatterName.set(kTeam, 0, std::string("Al Bench"));
    d.gBatterName.set(kTeam, 1, std::string("Bo Regular"));
    d.gPitcherName.set(kTeam, 0, std::string("Cy Starter"));
    d.gPitcherName.set(kTeam, 1, std::string("Di Reliever"));
    start(true, 0, 0, 0, 7, 0);          // no credited outs
    start(true, 1, 40, 30, 27, 1620);    // 60 games of nine innings: +.45
    start(false, 0, 12, 8, -18, 540);    // 20 games: -.90
    start(false, 1, 0, 0, 3, 270);       // a reliever without starts
    const std::vector<PlayerListRow> rows = impactListRows(d, kTeam);
    ASSERT_EQ(splitText(impactListColumns(), '|').size(), 10u);
    const PlayerListRow bench = rowsOf(rows, kRowBatter, 0).at(0);
    EXPECT_EQ(bench.cells[6], "  7");
    EXPECT_EQ(bench.cells[7], "-");
    EXPECT_EQ(bench.cells[8], "-");
    EXPECT_EQ(bench.cells[5], "-");
    const PlayerListRow regular = rowsOf(rows, kRowBatter, 1).at(0);
    EXPECT_EQ(regular.cells[2], gPoolCode.get(d.gBatterPool.get(kTeam, 1)));
    EXPECT_EQ(shown(regular.cells[3]), "70");
    EXPECT_EQ(regular.cells[4], " 40 -  30");
    EXPECT_EQ(regular.cells[5], "0.571");
    EXPECT_EQ(shown(regular.cells[7]), ".45");
    // the rest: 7 - 18 + 3 = -8 runs over 810 outs (30 games): -.27; .45 + .27
    EXPECT_EQ(shown(regular.cells[8]), ".72");
    const PlayerListRow starter = rowsOf(rows, kRowPitcher, 0).at(0);
    EXPECT_EQ(shown(starter.cells[7]), "-.90");
    EXPECT_EQ(starter.cells.size(), 9u);
    const PlayerListRow reliever = rowsOf(rows, kRowPitcher, 1).at(0);
    EXPECT_EQ(shown(reliever.cells[3]), "0");
    EXPECT_EQ(reliever.cells[4], "  0 -   0");
    EXPECT_EQ(impactListAscending(), (std::vector<int>{1, 6, 7, 8}));
    // nobody else with outs: no deviation
    for (int s : {0, 1})
        start(false, s, 0, 0, 0, 0);
    const PlayerListRow alone = rowsOf(impactListRows(d, kTeam), kRowBatter, 1).at(0);
    EXPECT_EQ(shown(alone.cells[7]), ".45");
    EXPECT_EQ(alone.cells[8], "-");
}
