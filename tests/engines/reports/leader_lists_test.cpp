// The rows of the league leaders lists over a generated league of 16 teams:
// the qualifier items and their boundaries, the team scope, the pool filter,
// the starters' and relievers' exclusions, averages, G/F, runs created, the
// innings notation, SERA, the catchers' adjusted attempts, INN and HSV, the
// non-catchers of one position with their league-wide ranks, and the sorts
// (initial orders, column titles, "#", equal cells in fill order).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engines/reports/leader_lists.h"
#include "platform/strings.h"
#include "support/league_models.h"

namespace {

constexpr int kSeason = 1;
constexpr int kTeams = 16;
constexpr int kMine = 3;

using Stats = std::initializer_list<std::pair<int, int>>;

std::string shown(const std::string& cell) { return trimBlanks(cell); }

class LeaderLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        LeagueModelOptions o;
        o.teams = kTeams;
        o.myTeam = kMine;
        d = hlxtest::generatedLeague(o);
    }
    // Team t played 162 games of the season (81-80-1).
    void games162(int t)
    {
        d.gTeamRecord.set(kSeason, t, 1, 81);
        d.gTeamRecord.set(kSeason, t, 2, 80);
        d.gTeamRecord.set(kSeason, t, 3, 1);
    }
    void noGames(int t)
    {
        for (int k = 1; k <= 3; ++k)
            d.gTeamRecord.set(kSeason, t, k, 0);
    }
    void batter(int t, int s, Stats stats, int pool = 6)
    {
        for (int k = 0; k <= kBattingStatBound; ++k)
            d.gBatterStats.set(kSeason, t, s, k, int16_t(0));
        for (const auto& [n, v] : stats)
            d.gBatterStats.set(kSeason, t, s, n, int16_t(v));
        d.gBatterPool.set(t, s, pool);
        d.gBatterName.set(t, s, "Bat " + std::to_string(t) + "-" + std::to_string(s));
    }
    void pitcher(int t, int s, Stats one, Stats two, int pool)
    {
        for (int k = 0; k <= kPitching1StatBound; ++k)
            d.gPitcherStats1.set(kSeason, t, s, k, int16_t(0));
        for (int k = 0; k <= kPitching2StatBound; ++k)
            d.gPitcherStats2.set(kSeason, t, s, k, int16_t(0));
        for (const auto& [n, v] : one)
            d.gPitcherStats1.set(kSeason, t, s, n, int16_t(v));
        for (const auto& [n, v] : two)
            d.gPitcherStats2.set(kSeason, t, s, n, int16_t(v));
        d.gPitcherPool.set(t, s, pool);
        d.gPitcherName.set(t, s, "Arm " + std::to_string(t) + "-" + std::to_string(s));
    }
    static const LeaderRow* rowOf(const std::vector<LeaderRow>& rows, int t, int s)
    {
        for (const LeaderRow& r : rows)
            if (r.team == t && r.slot == s)
                return &r;
        return nullptr;
    }
    static std::vector<std::pair<int, int>> who(const std::vector<LeaderRow>& rows)
    {
        std::vector<std::pair<int, int>> out;
        for (const LeaderRow& r : rows)
            out.emplace_back(r.team, r.slot);
        return out;
    }
    static std::vector<std::string> column(const std::vector<LeaderRow>& rows, int c)
    {
        std::vector<std::string> out;
        for (const LeaderRow& r : rows)
            out.push_back(shown(r.cells[static_cast<size_t>(c)]));
        return out;
    }
    double q(int which, int position) const { return leaderQualifierHundredths(which, position) / 100.0; }
    std::vector<LeaderRow> allRows(LeaderList list, int scope)
    {
        const DefensiveRatingLists ratings = defensiveRatingLists(d, kSeason, 1.0);
        switch (list) {
        case LeaderList::Offense: return offenseLeaderRows(d, kSeason, scope, q(0, 4), 0);
        case LeaderList::Starters: return starterLeaderRows(d, kSeason, scope, q(1, 1));
        case LeaderList::Relievers: return relieverLeaderRows(d, kSeason, scope, q(2, 1));
        case LeaderList::Catchers: return catcherLeaderRows(d, kSeason, scope, ratings);
        case LeaderList::Fielders: return fielderLeaderRows(d, kSeason, scope, 94, ratings);
        }
        return {};
    }
    LeagueData d;
};

TEST_F(LeaderLists, QualifierItemsDefaultsAndHundredths)
{
    const struct {
        int which;
        long long position;
        int hundredths;
    } cases[] = {
        {0, 4, 310}, {0, 0, 270}, {0, 8, 350}, {0, 9, 0},  {0, -1, 0}, {1, 1, 100},
        {1, 2, 133}, {1, 0, 67},  {2, 1, 33},  {2, 2, 46}, {3, 2, 100}, {3, 5, 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leaderQualifierHundredths(c.which, c.position), c.hundredths) << c.which << "/" << c.position;
    const char* shownByDefault[] = {"3.1", "1.00", "0.33", "1.00"};
    const char* names[] = {"leaders_min_pa", "leaders_min_ipsp", "leaders_min_iprp", "leaders_min_inndef"};
    for (int w = 0; w < kLeaderQualifiers; ++w) {
        EXPECT_EQ(leaderQualifierItems(w)[static_cast<size_t>(leaderQualifier(w).defaultPosition)], shownByDefault[w]);
        EXPECT_STREQ(leaderQualifier(w).valueName, names[w]);
    }
}

TEST_F(LeaderLists, QualifierBoundariesOver162Games)
{
    games162(5);
    batter(5, 1, {{0, 450}, {7, 40}, {13, 5}, {15, 4}, {33, 4}});  // 503 plate appearances
    batter(5, 2, {{0, 450}, {7, 40}, {13, 5}, {15, 4}, {33, 3}});  // 502
    pitcher(5, 0, {{0, 486}}, {}, 1);                                // 162 innings
    pitcher(5, 1, {{0, 485}}, {}, 1);
    pitcher(5, 2, {{0, 648}}, {}, 2);                                // 216 innings
    pitcher(5, 3, {{0, 645}}, {}, 2);                                // 215
    pitcher(5, 4, {{0, 170}}, {{0, 162}}, 3);                        // 54 relief innings
    pitcher(5, 5, {{0, 170}}, {{0, 159}}, 3);                        // 53
    pitcher(5, 6, {{0, 900}}, {{0, 900}}, 3);                        // a reliever of many innings
    pitcher(5, 7, {{0, 900}}, {{0, 900}}, 1);                        // a starter of many relief innings
    const struct {
        const char* what;
        std::vector<LeaderRow> rows;
        int slot;
        bool listed;
    } cases[] = {
        {"503 PA at 3.1", offenseLeaderRows(d, kSeason, 1, q(0, 4), 0), 1, true},
        {"502 PA at 3.1", offenseLeaderRows(d, kSeason, 1, q(0, 4), 0), 2, false},
        {"502 PA at 2.7", offenseLeaderRows(d, kSeason, 1, q(0, 0), 0), 2, true},
        {"502 PA, a position past the items", offenseLeaderRows(d, kSeason, 1, q(0, 12), 0), 2, true},
        {"486 outs at 1.00", starterLeaderRows(d, kSeason, 1, q(1, 1)), 0, true},
        {"485 outs at 1.00", starterLeaderRows(d, kSeason, 1, q(1, 1)), 1, false},
        {"216 innings at 1.33", starterLeaderRows(d, kSeason, 1, q(1, 2)), 2, true},
        {"215 innings at 1.33", starterLeaderRows(d, kSeason, 1, q(1, 2)), 3, false},
        {"pool 3 among the starters", starterLeaderRows(d, kSeason, 1, q(1, 0)), 6, false},
        {"54 relief innings at 0.33", relieverLeaderRows(d, kSeason, 1, q(2, 1)), 4, true},
        {"53 relief innings at 0.33", relieverLeaderRows(d, kSeason, 1, q(2, 1)), 5, false},
        {"pool 1 among the relievers", relieverLeaderRows(d, kSeason, 1, q(2, 0)), 7, false},
        {"pool 3 among the relievers", relieverLeaderRows(d, kSeason, 1, q(2, 0)), 6, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowOf(c.rows, 5, c.slot) != nullptr, c.listed) << c.what;
}

TEST_F(LeaderLists, TeamScopeAndTeamsWithoutGames)
{
    noGames(12);
    const LeaderList lists[] = {LeaderList::Offense, LeaderList::Starters, LeaderList::Relievers,
                                LeaderList::Catchers, LeaderList::Fielders};
    for (LeaderList list : lists) {
        const std::vector<LeaderRow> second = allRows(list, 3);
        ASSERT_FALSE(second.empty()) << static_cast<int>(list);
        std::set<int> teams;
        for (const LeaderRow& r : second)
            teams.insert(r.team);
        EXPECT_GE(*teams.begin(), 9) << static_cast<int>(list);
        EXPECT_LE(*teams.rbegin(), 16) << static_cast<int>(list);
        for (int scope : {0, 4, -1})
            EXPECT_TRUE(allRows(list, scope).empty()) << static_cast<int>(list) << " scope " << scope;
        // the first half holds teams 1 to 8 only
        for (const LeaderRow& r : allRows(list, 2))
            ASSERT_LE(r.team, 8);
        const bool gamesTested = list != LeaderList::Catchers && list != LeaderList::Fielders;
        if (gamesTested) {
            for (const LeaderRow& r : allRows(list, 1))
                ASSERT_NE(r.team, 12) << static_cast<int>(list);
        }
    }
}

TEST_F(LeaderLists, PoolFilter)
{
    games162(2);
    batter(2, 0, {{0, 600}}, 13);
    batter(2, 1, {{0, 600}}, 11);
    const std::vector<LeaderRow> all = offenseLeaderRows(d, kSeason, 1, 0, leaderPoolCode("ALL"));
    const std::vector<LeaderRow> outfield = offenseLeaderRows(d, kSeason, 1, 0, leaderPoolCode("OF"));
    EXPECT_TRUE(rowOf(all, 2, 0) && rowOf(all, 2, 1));
    ASSERT_FALSE(outfield.empty());
    for (const LeaderRow& r : outfield)
        EXPECT_EQ(d.gBatterPool.get(r.team, r.slot), 11);
    EXPECT_TRUE(offenseLeaderRows(d, kSeason, 1, 0, leaderPoolCode("DH")).empty());
    const struct {
        const char* text;
        int code;
    } codes[] = {{"ALL", 0}, {"C", 6}, {"1B", 7}, {"SS", 10}, {"OF", 11}, {"OEB", 12}, {"P", -1}, {"", -1}};
    for (const auto& c : codes)
        EXPECT_EQ(leaderPoolCode(c.text), c.code) << c.text;
}

TEST_F(LeaderLists, OffenseCells)
{
    games162(4);
    batter(4, 0, {{0, 500}, {1, 200}, {101, 300}});                                  // .400
    batter(4, 1, {{0, 510}, {1, 510}, {101, 510}});                                  // 1.000
    batter(4, 2, {{0, 600}, {17, 8}});                                               // G/F with fly balls only
    batter(4, 3, {{0, 200}, {1, 100}, {101, 107}});                                  // RC 53.5
    batter(4, 4, {{0, 10000}, {1, 100}, {101, 5349}});                               // RC 53.49
    batter(4, 5, {{0, 550}, {1, 150}, {7, 60}, {13, 5}, {10, 5}, {16, 10}, {101, 250}, {12, 5}, {15, 4},
                  {33, 6}, {9, 10}});                                                 // RC 88.32
    std::vector<LeaderRow> rows = offenseLeaderRows(d, kSeason, 1, 0, 0);
    const struct {
        int slot, column;
        const char* cell;
    } cases[] = {
        {0, 5, ".400"}, {1, 5, "1.000"}, {2, 26, "~"},  {2, 5, ".000"}, {3, 33, "54"},
        {4, 33, "53"},  {5, 33, "88"},   {5, 6, "625"}, {1, 16, "1.000"}, {0, 16, ".600"},
    };
    for (const auto& c : cases) {
        const LeaderRow* r = rowOf(rows, 4, c.slot);
        ASSERT_TRUE(r) << c.slot;
        EXPECT_EQ(shown(r->cells[static_cast<size_t>(c.column)]), c.cell) << c.slot << "/" << c.column;
    }
    // the list opens by average, highest first: 1.000 above .400
    leaderSortRows(rows, leaderInitialSort(LeaderList::Offense));
    const auto place = [&rows](int s) {
        return std::find_if(rows.begin(), rows.end(), [s](const LeaderRow& r) { return r.team == 4 && r.slot == s; }) -
               rows.begin();
    };
    EXPECT_LT(place(1), place(0));
    EXPECT_EQ(shown(rows.front().cells[1]), "1");
    EXPECT_EQ(shown(rows.back().cells[1]), std::to_string(rows.size()));
}

TEST_F(LeaderLists, InningsNotationAndPitchingCells)
{
    const struct {
        double innings;
        const char* mask;
        const char* text;
    } notation[] = {
        {601 / 3.0, "000.0", "200.1"}, {602 / 3.0, "000.0", "200.2"}, {200, "000.0", "200.0"},
        {1 / 3.0, "000.0", ".1"},      {137 / 3.0, "000.0", "45.2"},  {6.5, "* .0", "6.5"},
    };
    for (const auto& c : notation)
        EXPECT_EQ(shown(leaderInnings(c.innings, c.mask)), c.text) << c.innings;
    games162(6);
    pitcher(6, 0, {{0, 601}, {3, 60}, {28, 30}, {27, 30}}, {}, 2);                 // no relief work
    pitcher(6, 1, {{0, 600}, {3, 50}, {28, 25}, {27, 40}}, {{0, 90}, {38, 5}}, 2);
    const std::vector<LeaderRow> rows = starterLeaderRows(d, kSeason, 1, 1.0);
    const LeaderRow* pure = rowOf(rows, 6, 0);
    const LeaderRow* mixed = rowOf(rows, 6, 1);
    ASSERT_TRUE(pure && mixed);
    EXPECT_EQ(shown(pure->cells[16]), "200.1");
    EXPECT_EQ(shown(pure->cells[4]), shown(pure->cells[5])) << "SERA = ERA without relief work";
    EXPECT_EQ(shown(pure->cells[4]), "2.70"); // 9 x 60 / 200.33
    EXPECT_EQ(shown(mixed->cells[5]), "2.38"); // 9 x 45 / 170
    EXPECT_EQ(shown(mixed->cells[14]), "170.0");
    // the reliever of the second line: GR 15, IP/GR 30 / 15 = 2.0; a pitcher without relief games shows "-"
    const std::vector<LeaderRow> relief = relieverLeaderRows(d, kSeason, 1, 0.0);
    ASSERT_TRUE(rowOf(relief, 6, 1) && rowOf(relief, 6, 0));
    EXPECT_EQ(shown(rowOf(relief, 6, 1)->cells[12]), "15");
    EXPECT_EQ(shown(rowOf(relief, 6, 1)->cells[15]), "2.0");
    EXPECT_EQ(shown(rowOf(relief, 6, 0)->cells[15]), "-");
    EXPECT_EQ(shown(rowOf(relief, 6, 0)->cells[5]), "-") << "RERA without relief innings";
}

TEST_F(LeaderLists, SortsKeepFillOrderForEqualCells)
{
    for (int t : {7, 8})
        games162(t);
    // three starters of one ERA (3.00) on two teams, one better
    pitcher(8, 2, {{0, 540}, {3, 60}, {25, 9}}, {}, 1);
    pitcher(7, 4, {{0, 540}, {3, 60}, {25, 12}}, {}, 1);
    pitcher(7, 1, {{0, 540}, {3, 60}, {25, 9}}, {}, 1);
    pitcher(8, 0, {{0, 540}, {3, 30}, {25, 9}}, {}, 1);
    std::vector<LeaderRow> rows = starterLeaderRows(d, kSeason, 2, 1.0);
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const LeaderRow& r) { return r.team != 7 && r.team != 8; }),
               rows.end());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].order = static_cast<int>(i);
    std::vector<LeaderRow> mine;
    for (const LeaderRow& r : rows)
        if ((r.team == 7 && (r.slot == 1 || r.slot == 4)) || (r.team == 8 && (r.slot == 0 || r.slot == 2)))
            mine.push_back(r);
    ASSERT_EQ(mine.size(), 4u);
    leaderSortRows(mine, leaderInitialSort(LeaderList::Starters));
    EXPECT_EQ(who(mine), (std::vector<std::pair<int, int>>{{8, 0}, {7, 1}, {7, 4}, {8, 2}})) << "ERA lowest first";
    EXPECT_EQ(column(mine, 1), (std::vector<std::string>{"1", "2", "3", "4"}));
    leaderSortRows(mine, leaderColumnSort(LeaderList::Starters, 6)); // "W" most first
    EXPECT_EQ(who(mine), (std::vector<std::pair<int, int>>{{7, 4}, {7, 1}, {8, 0}, {8, 2}}));
    const auto before = who(mine);
    leaderSortRows(mine, leaderColumnSort(LeaderList::Starters, 1)); // "#" twice
    EXPECT_NE(who(mine), before);
    leaderSortRows(mine, leaderColumnSort(LeaderList::Starters, 1));
    EXPECT_EQ(who(mine), before);
    // a column in neither set only renumbers
    std::reverse(mine.begin(), mine.end());
    const auto reversed = who(mine);
    leaderSortRows(mine, leaderColumnSort(LeaderList::Starters, 0));
    EXPECT_EQ(who(mine), reversed);
    EXPECT_EQ(column(mine, 1), (std::vector<std::string>{"1", "2", "3", "4"}));
    // the sort rules of a few titles
    const struct {
        LeaderList list;
        int column, by;
        bool descending;
    } rules[] = {
        {LeaderList::Offense, 3, 3, false},   {LeaderList::Offense, 5, 5, true},   {LeaderList::Offense, 4, -1, false},
        {LeaderList::Offense, 1, -1, false},  {LeaderList::Relievers, 29, 29, false}, {LeaderList::Relievers, 28, 28, true},
        {LeaderList::Catchers, 17, 23, true}, {LeaderList::Catchers, 1, 1, false}, {LeaderList::Catchers, 20, -1, false},
        {LeaderList::Fielders, 13, 19, true}, {LeaderList::Fielders, 14, 14, false}, {LeaderList::Fielders, 4, 4, true},
    };
    for (const auto& r : rules) {
        const LeaderSort s = leaderColumnSort(r.list, r.column);
        EXPECT_EQ(s.byColumn, r.by) << static_cast<int>(r.list) << "/" << r.column;
        if (r.by >= 0) {
            EXPECT_EQ(s.descending, r.descending) << static_cast<int>(r.list) << "/" << r.column;
        }
    }
}

// A sort column that mixes texts with numbers: numbers by value, a text
// against a number by the number's key text (value + 1,000,000,000, ten
// whole digits and six decimals), so "-" comes before every number and a
// word after them; equal cells keep their fill order.
TEST(LeaderSortRows, TextsAmongNumbersOrderByTheNumbersKeyText)
{
    const std::vector<std::string> cells = {"12", "-", " 3.5", "zz", "-2", "-", "0", "1000000000"};
    std::vector<LeaderRow> rows;
    for (size_t i = 0; i < cells.size(); ++i) {
        LeaderRow r;
        r.order = static_cast<int>(i);
        r.cells = {"", "", cells[i]};
        rows.push_back(r);
    }
    const auto sorted = [](const std::vector<LeaderRow>& rows) {
        std::vector<std::string> out;
        for (const LeaderRow& r : rows)
            out.push_back(r.cells[2] + "#" + std::to_string(r.order));
        return out;
    };
    std::vector<LeaderRow> up = rows;
    leaderSortRows(up, LeaderSort{2, false});
    EXPECT_EQ(sorted(up), (std::vector<std::string>{"-#1", "-#5", "-2#4", "0#6", " 3.5#2", "12#0", "1000000000#7", "zz#3"}));
    EXPECT_EQ(up.front().cells[1], " 1");
    EXPECT_EQ(up.back().cells[1], " 8");
    std::vector<LeaderRow> down = rows;
    leaderSortRows(down, LeaderSort{2, true});
    EXPECT_EQ(sorted(down), (std::vector<std::string>{"zz#3", "1000000000#7", "12#0", " 3.5#2", "0#6", "-2#4", "-#1", "-#5"}));
}

// A click on a player-name column orders the rows by surname, the names
// reading "Given Surname": Amos Nelard after Milo Falard, before Ike Lanwick
// ... both ways, and in each list's name columns.
TEST(LeaderSortRows, NameColumnsOrderBySurname)
{
    const std::vector<std::string> names = {" Amos Nelard", " Milo Falard", " Ike Lanwick", " Lem Wicker",
                                            " Virgil Orer", " Ken Falard Jr.", " Abel Falard"};
    std::vector<LeaderRow> rows;
    for (size_t i = 0; i < names.size(); ++i) {
        LeaderRow r;
        r.order = static_cast<int>(i);
        r.cells.assign(40, "");
        r.cells[2] = r.cells[31] = r.cells[36] = names[i];
        rows.push_back(r);
    }
    const std::vector<std::string> bySurname = {" Abel Falard", " Ken Falard Jr.", " Milo Falard", " Ike Lanwick",
                                                " Amos Nelard", " Virgil Orer", " Lem Wicker"};
    const struct {
        LeaderList list;
        int column;
    } cases[] = {{LeaderList::Offense, 2},   {LeaderList::Offense, 36},  {LeaderList::Starters, 2},
                 {LeaderList::Starters, 36}, {LeaderList::Relievers, 2}, {LeaderList::Relievers, 31},
                 {LeaderList::Catchers, 2},  {LeaderList::Fielders, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.list)) + "/" + std::to_string(c.column));
        const LeaderSort sort = leaderColumnSort(c.list, c.column);
        EXPECT_EQ(sort.byColumn, c.column);
        EXPECT_FALSE(sort.descending);
        std::vector<LeaderRow> sorted = rows;
        leaderSortRows(sorted, sort);
        std::vector<std::string> shown;
        for (const LeaderRow& r : sorted)
            shown.push_back(r.cells[static_cast<size_t>(c.column)]);
        EXPECT_EQ(shown, bySurname);
        EXPECT_EQ(sorted.front().cells[1], " 1");
    }
    // the team column still sorts by its text
    EXPECT_FALSE(leaderColumnSort(LeaderList::Offense, 3).bySurname);
}

TEST_F(LeaderLists, Catchers)
{
    games162(10);
    // catcher slots of team 10: 0 in the list (980 2/3 innings, HSV +5), 1 with HSV -3, 2 too few innings
    batter(10, 0, {{71, 120}, {56, 800}, {55, 60}, {81, 5}, {93, 2942}, {116, 5}, {29, 4}, {30, 30}, {32, 90}});
    batter(10, 1, {{71, 100}, {56, 700}, {55, 50}, {81, 6}, {93, 2400}, {116, -3}, {32, 0}});
    batter(10, 2, {{71, 40}, {56, 100}, {55, 5}, {93, 100}});
    for (int s : {0, 1, 2})
        d.gBatterDbId.set(10, s, 90000 + s);
    // team 10's pitchers recorded no outs: the factor is 1
    for (int n : {0, 1, 4, 6, 7, 10})
        d.gTeamPitching1.set(kSeason, 10, n, 0);
    const DefensiveRatingLists ratings = defensiveRatingLists(d, kSeason, 1.0);
    std::vector<LeaderRow> rows = catcherLeaderRows(d, kSeason, 1, ratings);
    const LeaderRow* a = rowOf(rows, 10, 0);
    const LeaderRow* b = rowOf(rows, 10, 1);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(rowOf(rows, 10, 2)) << "a catcher outside the rating list has no row";
    EXPECT_EQ(shown(a->cells[8]), "0980.7");
    EXPECT_EQ(shown(a->cells[16]), shown(a->cells[15])) << "AT/G* = AT/G without outs";
    EXPECT_EQ(shown(a->cells[17]), "+05");
    EXPECT_EQ(shown(b->cells[17]), "-03");
    EXPECT_EQ(shown(b->cells[14]), "-") << "CSP without attempts";
    EXPECT_EQ(shown(b->cells[15]), ".00");
    EXPECT_EQ(a->cells.size(), 24u);
    // HSV sorts by its hidden column, highest first: +05 above -03
    leaderSortRows(rows, leaderColumnSort(LeaderList::Catchers, 17));
    const auto at = [&rows](int s) {
        return std::find_if(rows.begin(), rows.end(), [s](const LeaderRow& r) { return r.team == 10 && r.slot == s; }) -
               rows.begin();
    };
    EXPECT_LT(at(0), at(1));
    // DEF RANK is the entry of the catcher rating list
    leaderSortRows(rows, leaderInitialSort(LeaderList::Catchers));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int rank = std::stoi(shown(rows[i].cells[18]));
        EXPECT_EQ(fieldOfText(ratings[1][static_cast<size_t>(rank - 1)], 2, ','),
                  zeroPadded(d.gBatterDbId.get(rows[i].team, rows[i].slot), 6));
        if (i > 0) {
            EXPECT_GT(rank, std::stoi(shown(rows[i - 1].cells[18])));
        }
    }
    // a team putting on the league's runners per nine: AT/G* equals AT/G too; another team's differs
    int differing = 0;
    for (const LeaderRow& r : rows)
        differing += r.team != 10 && shown(r.cells[16]) != shown(r.cells[15]) ? 1 : 0;
    EXPECT_GT(differing, 0);
}

TEST_F(LeaderLists, NonCatchersOfOnePositionWithLeagueWideRanks)
{
    const DefensiveRatingLists ratings = defensiveRatingLists(d, kSeason, 1.0);
    ASSERT_FALSE(ratings[7].empty());
    std::vector<LeaderRow> cf = fielderLeaderRows(d, kSeason, 1, 99, ratings);
    ASSERT_FALSE(cf.empty());
    leaderSortRows(cf, leaderInitialSort(LeaderList::Fielders));
    for (const LeaderRow& r : cf) {
        EXPECT_EQ(shown(r.cells[4]), "CF");
        const std::string id = zeroPadded(d.gBatterDbId.get(r.team, r.slot), 6);
        EXPECT_TRUE(std::any_of(ratings[7].begin(), ratings[7].end(),
                                [&id](const std::string& e) { return fieldOfText(e, 2, ',') == id; }));
    }
    EXPECT_EQ(cf.front().cells.size(), 20u);
    // the second half: the ranks stay league-wide while "#" counts from 1
    std::vector<LeaderRow> second = fielderLeaderRows(d, kSeason, 3, 99, ratings);
    leaderSortRows(second, leaderInitialSort(LeaderList::Fielders));
    ASSERT_GE(second.size(), 2u);
    bool gap = false;
    for (size_t i = 0; i < second.size(); ++i) {
        EXPECT_EQ(shown(second[i].cells[1]), std::to_string(i + 1));
        gap = gap || shown(second[i].cells[14]) != std::to_string(i + 1);
    }
    EXPECT_TRUE(gap) << "some ranks belong to the first half's fielders";
    // codes outside 94 to 100 give no row
    for (int code : {93, 101, -1})
        EXPECT_TRUE(fielderLeaderRows(d, kSeason, 1, code, ratings).empty()) << code;
}

} // namespace
