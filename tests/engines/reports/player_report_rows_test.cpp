// The rows of the player reports' batting, batting splits, pitching and
// pitching splits lists over a generated league: undefined rates, PWSP, runs
// created, OPS of the unrounded averages, the career mark, the split pairs
// (runs shown or not, the regular group, titles and widths, the marker), the
// innings notation, FIP with its whole-league season constant, the starter
// and reliever ERAs, SOO held within 1 and 9, and a pitcher who pitched only
// at home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/reports/player_report_rows.h"
#include "engines/stats/leaguetotal.h"
#include "frame/tables.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/league_models.h"

namespace {

constexpr int kSeason = 1, kPlayoffs = 2;
constexpr int kTeam = 4;

LeagueData league()
{
    LeagueModelOptions o;
    o.teams = 24;
    o.myTeam = 2;
    return hlxtest::generatedLeague(o);
}

std::string shown(const std::string& cell) { return trimBlanks(cell); }

void clearBatter(LeagueData& d, int period, int t, int s)
{
    for (int k = 0; k <= kBattingStatBound; ++k)
        d.gBatterStats.set(period, t, s, k, int16_t(0));
}

void clearPitcher(LeagueData& d, int period, int t, int s)
{
    for (int k = 0; k <= kPitching1StatBound; ++k)
        d.gPitcherStats1.set(period, t, s, k, int16_t(0));
    for (int k = 0; k <= kPitching2StatBound; ++k)
        d.gPitcherStats2.set(period, t, s, k, int16_t(0));
}

// The first pitcher slot of the team whose pool is a starter's or reliever's (1 to 4).
int pooledPitcher(const LeagueData& d, int t)
{
    for (int s = 0; s <= d.prLimit; ++s) {
        const int pool = d.gPitcherPool.get(t, s);
        if (pool >= 1 && pool <= 4 && d.gPitcherName.get(t, s) != kOpenSlotName)
            return s;
    }
    return -1;
}

class PlayerReportRows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { programTablesFill(); }
};

} // namespace

TEST_F(PlayerReportRows, BatterWithoutFiguresShowsZerosAndDashes)
{
    LeagueData d = league();
    clearBatter(d, kSeason, kTeam, 3);
    const std::vector<std::string> row = battingListRow(d, kSeason, kTeam, 3);
    ASSERT_EQ(row.size(), 52u);
    for (int c : {4, 5, 6, 7, 8, 9, 10, 14, 15, 17, 24, 26, 32, 33})
        EXPECT_EQ(shown(row[c]), "0") << c;
    // the "-" rules, and the rates without one (AVG, OBA, SLA, OPS, GDPA, SBA, CP, ISOP, PWSP, RC)
    for (int c : {41, 42, 43, 44, 47, 19, 20, 21, 22, 31, 36, 45, 46, 48, 49})
        EXPECT_EQ(row[c], "-") << c;
    EXPECT_EQ(row[30], "  0 -   0");
}

TEST_F(PlayerReportRows, BattingRates)
{
    LeagueData d = league();
    const int s = 2;
    const auto bat = [&](std::initializer_list<std::pair<int, int>> figures) {
        clearBatter(d, kSeason, kTeam, s);
        for (auto [k, v] : figures)
            d.gBatterStats.set(kSeason, kTeam, s, k, int16_t(v));
        return battingListRow(d, kSeason, kTeam, s);
    };
    struct Pwsp {
        int hr, sb;
        const char* text;
    };
    for (const Pwsp c : {Pwsp{2, 0, ".0"}, Pwsp{10, 10, "10.0"}, Pwsp{0, 0, "-"}})
        EXPECT_EQ(shown(bat({{0, 100}, {6, c.hr}, {9, c.sb}})[48]), c.text) << c.hr << " " << c.sb;
    // runs created: (150 + 60 + 5 - 5 - 10) x (250 + 0.26 x 60 + 0.52 x 20) / 625 = 88.32
    const std::vector<std::string> rc = bat({{1, 150}, {7, 60}, {13, 5}, {10, 5}, {16, 10}, {101, 250}, {12, 5},
                                             {15, 4}, {33, 6}, {9, 10}, {0, 550}});
    EXPECT_EQ(shown(rc[49]), "88");
    EXPECT_EQ(shown(rc[4]), "625");
    // OPS of the unrounded averages: .3334 + .4004 shows .734, not .333 + .400
    const std::vector<std::string> ops = bat({{0, 10000}, {1, 3334}, {101, 4004}});
    EXPECT_EQ(ops[20], ".333");
    EXPECT_EQ(ops[21], ".400");
    EXPECT_EQ(ops[22], ".734");
    EXPECT_EQ(ops[19], ".333");
    EXPECT_EQ(shown(ops[46]), "0.067");
    // the "-" rules: G/F, PA/K, PA/W, K/W, AB/HR with their divisors
    const std::vector<std::string> r = bat({{0, 400}, {17, 30}, {18, 20}, {8, 50}, {7, 25}, {6, 8}});
    EXPECT_EQ(shown(r[41]), "1.50");
    EXPECT_EQ(r[42], "08.5");
    EXPECT_EQ(r[43], "17.0");
    EXPECT_EQ(r[44], "02.0");
    EXPECT_EQ(shown(r[47]), "50.0");
}

TEST_F(PlayerReportRows, CareerMarkNamesAndTheLight)
{
    LeagueData d = league();
    const std::string name = std::string("\x99") + "Zeb Quarry";
    d.gBatterName.set(kTeam, 5, name);
    const std::vector<std::string> row = battingListRow(d, kSeason, kTeam, 5);
    for (int c : {2, 23, 51})
        EXPECT_EQ(row[c], " " + name) << c;
    EXPECT_TRUE(row[1] == "0" || row[1] == "1" || row[1] == "2") << row[1];
    EXPECT_EQ(row[50], gEraRange.get(d.gBatterEra.get(kTeam, 5)) + ", " + gPoolCode.get(d.gBatterPool.get(kTeam, 5)));
    EXPECT_EQ(row[0], "");
    EXPECT_EQ(splitText(battingListColumns(), '|').size(), 52u);
}

TEST_F(PlayerReportRows, BattingSplitPairs)
{
    const LeagueData d = league();
    struct Case {
        int pair;
        const char *first, *second;
        int firstBlock, secondBlock; // -1: the season line minus the pinch block
        bool runs;
    };
    const Case cases[] = {
        {0, "AWAY{7}{C}", "HOME{7}{C}", 136, 126, true},      {1, "LEFT{7}{C}", "RIGHT{8}{C}", 146, 156, false},
        {2, "EMPTY{8}{C}", "ON BASE{9}{C}", 166, 176, false}, {3, "PINCH{8}{C}", "REGULAR{10}{C}", 186, -1, false},
        {4, "1ST HALF{10}{C}", "2ND HALF{10}{C}", 196, 206, true},
    };
    const int season[10] = {0, 1, 4, 5, 6, 7, 8, 13, 2, 3};
    for (const Case& c : cases) {
        const std::vector<std::string> fields = splitText(battingSplitsColumns(c.pair), '|');
        ASSERT_EQ(fields.size(), 33u);
        EXPECT_EQ(fields[3], c.first);
        EXPECT_EQ(fields[17], c.second);
        for (int s = 0; s <= d.brLimit; ++s) {
            const std::vector<std::string> row = battingSplitsRow(d, kSeason, kTeam, s, c.pair, "s42");
            ASSERT_EQ(row.size(), 33u);
            EXPECT_EQ(row[3], "s42");
            EXPECT_EQ(row[17], "s42");
            const auto stat = [&](int k) { return static_cast<double>(d.gBatterStats.get(kSeason, kTeam, s, k)); };
            for (int i = 0; i < 10; ++i) {
                const double first = stat(c.firstBlock + i);
                const double second = c.secondBlock >= 0 ? stat(c.secondBlock + i) : stat(season[i]) - stat(186 + i);
                if (i == 8 && !c.runs) {
                    EXPECT_EQ(row[12], "-");
                    EXPECT_EQ(row[26], "-");
                    continue;
                }
                EXPECT_EQ(row[static_cast<size_t>(4 + i)], maskText(first, "* 0")) << c.pair << " " << i;
                EXPECT_EQ(row[static_cast<size_t>(18 + i)], maskText(second, "* 0")) << c.pair << " " << i;
            }
        }
    }
    // a batter who never pinch-hit: his regular group is his season line, rates too
    LeagueData e = league();
    for (int k = 186; k <= 195; ++k)
        e.gBatterStats.set(kSeason, kTeam, 1, k, int16_t(0));
    const std::vector<std::string> regular = battingSplitsRow(e, kSeason, kTeam, 1, 3, "-");
    const std::vector<std::string> line = battingListRow(e, kSeason, kTeam, 1);
    EXPECT_EQ(regular[18], line[5]);  // AB
    EXPECT_EQ(regular[19], line[6]);  // H
    EXPECT_EQ(regular[22], line[10]); // HR
    EXPECT_EQ(regular[27], line[15]); // RBI
    EXPECT_EQ(regular[28], line[19]); // AVG
    EXPECT_EQ(regular[4], "  0");
    EXPECT_EQ(regular[14], "-"); // no pinch at-bats: no average
}

TEST_F(PlayerReportRows, InningsAndUndefinedPitchingRates)
{
    LeagueData d = league();
    const int s = pooledPitcher(d, kTeam);
    ASSERT_GE(s, 0);
    clearPitcher(d, kSeason, kTeam, s);
    const std::vector<std::string> none = pitchingListRow(d, kSeason, kTeam, s);
    ASSERT_EQ(none.size(), 54u);
    for (int c : {8, 9, 10, 11, 45, 46})
        EXPECT_EQ(none[c], "-") << c;
    for (int c : {20, 21, 22})
        EXPECT_EQ(shown(none[c]), ".0") << c;
    struct Case {
        int outs;
        const char* innings;
    };
    for (const Case c : {Case{20, "6.2"}, Case{19, "6.1"}, Case{21, "7.0"}, Case{1, ".1"}}) {
        d.gPitcherStats1.set(kSeason, kTeam, s, 0, int16_t(c.outs));
        EXPECT_EQ(shown(pitchingListRow(d, kSeason, kTeam, s)[22]), c.innings) << c.outs;
    }
    // a pure reliever: no starter's ERA; a pure starter: no reliever's
    d.gPitcherStats1.set(kSeason, kTeam, s, 0, int16_t(27));
    d.gPitcherStats1.set(kSeason, kTeam, s, 3, int16_t(3));
    d.gPitcherStats2.set(kSeason, kTeam, s, 0, int16_t(27));
    d.gPitcherStats2.set(kSeason, kTeam, s, 38, int16_t(3));
    std::vector<std::string> row = pitchingListRow(d, kSeason, kTeam, s);
    EXPECT_EQ(row[10], "-");
    EXPECT_EQ(shown(row[11]), "3.00");
    EXPECT_EQ(shown(row[8]), "3.00");
    EXPECT_EQ(shown(row[21]), "9.0");
    d.gPitcherStats2.set(kSeason, kTeam, s, 0, int16_t(0));
    d.gPitcherStats2.set(kSeason, kTeam, s, 38, int16_t(0));
    row = pitchingListRow(d, kSeason, kTeam, s);
    EXPECT_EQ(row[11], "-");
    EXPECT_EQ(shown(row[10]), "3.00");
    EXPECT_EQ(shown(row[20]), "9.0");
}

TEST_F(PlayerReportRows, SooIsHeldWithinOneAndNine)
{
    LeagueData d = league();
    const int s = pooledPitcher(d, kTeam);
    struct Case {
        int p42, p43;
        const char* soo;
    };
    for (const Case c : {Case{0, 0, "5.0"}, Case{700, 0, "5.0"}, Case{60, 10, "7.0"}, Case{30000, 1, "9.0"},
                         Case{0, 10, "1.0"}, Case{20, 10, "1.0"}}) {
        d.gPitcherStats2.set(kSeason, kTeam, s, 42, int16_t(c.p42));
        d.gPitcherStats2.set(kSeason, kTeam, s, 43, int16_t(c.p43));
        EXPECT_EQ(shown(pitchingListRow(d, kSeason, kTeam, s)[13]), c.soo) << c.p42 << "/" << c.p43;
    }
}

// FIP: the pitcher's core of the shown period plus the constant of his
// pool's pitchers over the season and the whole league, by hand.
TEST_F(PlayerReportRows, FipTakesTheWholeLeaguesSeasonConstant)
{
    LeagueData d = league();
    const int s = pooledPitcher(d, kTeam);
    const int pool = d.gPitcherPool.get(kTeam, s);
    double S[8] = {};
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int q = 0; q <= d.prLimit; ++q)
            if (d.gPitcherPool.get(t, q) == pool && d.gPitcherName.get(t, q) != kOpenSlotName &&
                d.gPitcherContract.get(t, 1, q) > 0)
                for (int n : {0, 3, 4, 5, 6, 7})
                    S[n] += d.gPitcherStats1.get(kSeason, t, q, n);
    ASSERT_GT(S[0], 0);
    const double lip = S[0] / 3;
    const double constant = 9 * S[3] / lip - (13 * S[6] + 3 * (S[7] + S[4]) - 2 * S[5]) / lip;
    for (int period : {kSeason, kPlayoffs}) {
        const auto P1 = [&](int n) { return static_cast<double>(d.gPitcherStats1.get(period, kTeam, s, n)); };
        if (P1(0) <= 0)
            continue;
        const double core = (13 * P1(6) + 3 * (P1(7) + P1(4)) - 2 * P1(5)) / (P1(0) / 3);
        const double fip = std::max(0.0, core + constant);
        // the report scope and the period shown change nothing of the constant
        for (int scope : {1, 2, 3}) {
            gReportScope = scope;
            EXPECT_EQ(pitchingListRow(d, period, kTeam, s)[9], maskText(fip, "* .00")) << period << " " << scope;
        }
    }
    gReportScope = 1;
    // a core far below the constant shows .00
    clearPitcher(d, kSeason, kTeam, s);
    d.gPitcherStats1.set(kSeason, kTeam, s, 0, int16_t(30));
    d.gPitcherStats1.set(kSeason, kTeam, s, 5, int16_t(90));
    EXPECT_EQ(shown(pitchingListRow(d, kSeason, kTeam, s)[9]), ".00");
    // a pool without league sums: no FIP
    d.gPitcherPool.set(kTeam, s, 5);
    EXPECT_EQ(pitchingListRow(d, kSeason, kTeam, s)[9], "-");
    d.gPitcherPool.set(kTeam, s, pool);
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int q = 0; q <= d.prLimit; ++q)
            if (d.gPitcherPool.get(t, q) == pool)
                d.gPitcherStats1.set(kSeason, t, q, 0, int16_t(0));
    d.gPitcherStats1.set(kPlayoffs, kTeam, s, 0, int16_t(30));
    EXPECT_EQ(pitchingListRow(d, kPlayoffs, kTeam, s)[9], "-");
}

TEST_F(PlayerReportRows, HomeOnlyPitcherInLayoutA)
{
    LeagueData d = league();
    const int s = pooledPitcher(d, kTeam);
    const auto one = [&](int k) { return d.gPitcherStats1.get(kSeason, kTeam, s, k); };
    // every figure at home: wins, losses, saves, 20 outs, home runs, earned runs, at-bats and hits against
    d.gPitcherStats1.set(kSeason, kTeam, s, 0, int16_t(20));
    d.gPitcherStats1.set(kSeason, kTeam, s, 1, int16_t(6));
    for (auto [home, all] : {std::pair{32, 25}, {33, 26}, {34, 31}, {35, 0}, {37, 6}, {38, 3}})
        d.gPitcherStats1.set(kSeason, kTeam, s, home, one(all));
    d.gPitcherStats2.set(kSeason, kTeam, s, 7, int16_t(70));
    d.gPitcherStats2.set(kSeason, kTeam, s, 8, one(1));
    d.gPitcherStats2.set(kSeason, kTeam, s, 9, int16_t(0));
    d.gPitcherStats2.set(kSeason, kTeam, s, 10, int16_t(0));
    const std::vector<std::string> row = pitchingSplitsRow(d, kSeason, kTeam, s, 0, "s");
    ASSERT_EQ(row.size(), 33u);
    EXPECT_EQ(row[9], "-");
    EXPECT_EQ(row[4], "  0 -   0");
    for (int c : {5, 7, 8})
        EXPECT_EQ(shown(row[c]), "0") << c;
    EXPECT_EQ(shown(row[6]), ".0");
    EXPECT_EQ(row[10], "-");
    EXPECT_EQ(shown(row[14]), "6.2");
    EXPECT_EQ(row[18], ".086"); // 6 hits in 70 at-bats
    EXPECT_EQ(row[3], "s");
    EXPECT_EQ(row[11], "s");
    for (int c = 21; c <= 32; ++c)
        EXPECT_EQ(row[c], "") << c;
    const std::vector<std::string> fields = splitText(pitchingSplitsColumns(0), '|');
    ASSERT_EQ(fields.size(), 33u);
    for (int c = 21; c <= 32; ++c)
        EXPECT_EQ(fields[c], "-{5}{C}");
}

// Layout B: each group's OBA and SLA agree with its own counts, for every pitcher and choice.
TEST_F(PlayerReportRows, LayoutBRatesAgreeWithTheirGroups)
{
    const LeagueData d = league();
    const char* titles[6][2] = {{"", ""},
                                {"AWAY{7}{C}", "HOME{7}{C}"},
                                {"LEFT{7}{C}", "RIGHT{8}{C}"},
                                {"EMPTY{8}{C}", "ON BASE{9}{C}"},
                                {"STARTER{9}{C}", "RELIEVER{10}{C}"},
                                {"1st HALF{9}{C}", "2nd HALF{9}{C}"}};
    int checked = 0;
    for (int choice = 1; choice < kPitchingSplitChoices; ++choice) {
        const std::vector<std::string> fields = splitText(pitchingSplitsColumns(choice), '|');
        ASSERT_EQ(fields.size(), 33u);
        EXPECT_EQ(fields[3], titles[choice][0]);
        EXPECT_EQ(fields[17], titles[choice][1]);
        for (int s = 0; s <= d.prLimit; ++s) {
            const std::vector<std::string> row = pitchingSplitsRow(d, kSeason, kTeam, s, choice, "-");
            ASSERT_EQ(row.size(), 33u);
            for (int g : {4, 18}) {
                const auto n = [&](int i) { return std::stod(shown(row[static_cast<size_t>(g + i)])); };
                const double ab = n(0), h = n(1), d2 = n(2), d3 = n(3), hr = n(4), bb = n(5), hb = n(7);
                if (ab <= 0)
                    continue;
                EXPECT_EQ(row[static_cast<size_t>(g + 11)], maskText((bb + h + hb) / (bb + ab + hb), "0.000"));
                EXPECT_EQ(row[static_cast<size_t>(g + 12)], maskText((h + d2 + 2 * d3 + 3 * hr) / ab, "0.000"));
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 20);
}
