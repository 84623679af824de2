// The team statistics lists' cells over a generated league of 24 teams: the
// league scopes and their TOTAL rows, the columns a TOTAL row fills, the
// sums of the counts, the rates of the sums, "~" under AB/HR, OPS of the unrounded averages, the
// innings' outs, the signed hits saved and their sort values, the sorts a
// title click makes, and empty cells where a rate has nothing to divide by.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engines/reports/team_lists.h"
#include "engines/stats/leaguetotal.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/league_models.h"

namespace {

constexpr int kSeason = 1;

LeagueData league()
{
    LeagueModelOptions o;
    o.teams = 24;
    o.myTeam = 5;
    return hlxtest::generatedLeague(o);
}

std::string trimmed(const std::string& s) { return trimBlanks(s); }

// The columns of a row that hold something.
std::set<int> filled(const std::vector<std::string>& cells)
{
    std::set<int> out;
    for (size_t c = 0; c < cells.size(); ++c)
        if (!cells[c].empty())
            out.insert(static_cast<int>(c));
    return out;
}

} // namespace

// Scope 2 lists teams 1 to 12, scope 3 teams 13 to 24; the TOTAL rates are
// the rates of that half's sums (batting average and ERA by hand).
TEST(TeamLists, ScopeHalvesAndTheirTotals)
{
    const LeagueData d = league();
    struct Case {
        int scope, first, last;
    };
    for (const Case c : {Case{1, 1, 24}, Case{2, 1, 12}, Case{3, 13, 24}}) {
        const TeamRange r = teamListRange(d.gNumTeams, c.scope);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
        double hits = 0, atBats = 0, earned = 0, outs = 0;
        for (int t = c.first; t <= c.last; ++t) {
            hits += d.gTeamBatting.get(kSeason, t, 1);
            atBats += d.gTeamBatting.get(kSeason, t, 0);
            earned += d.gTeamPitching1.get(kSeason, t, 3);
            outs += d.gTeamPitching1.get(kSeason, t, 0);
        }
        EXPECT_EQ(atBats, leagueStatTotalOf(d, 1, 0, "", kSeason, c.scope));
        EXPECT_EQ(teamListTotal(d, 1, kSeason, c.scope)[2], maskText(hits / atBats, ".000")) << c.scope;
        EXPECT_EQ(teamListTotal(d, 3, kSeason, c.scope)[2], maskText(9 * earned / (outs / 3), "* .00")) << c.scope;
    }
    // the halves' totals differ from each other
    EXPECT_NE(teamListTotal(d, 1, kSeason, 2)[8], teamListTotal(d, 1, kSeason, 3)[8]);
}

// The TOTAL row: " TOTAL" in the first list (its second TEAM column empty),
// " TOTALS" in both TEAM columns of the others; the rates filled as before,
// and every count (a column whose team cells are all whole numbers) the sum
// of the teams' counts, a longest streak (LWS, LLS) the longest of them; the
// two-number and signed texts of counts the same texts of the sums. Empty
// stay only "#", a team's defensive efficiency and the hidden sort values.
TEST(TeamLists, TotalRowLabelsRatesAndTheSumsOfTheCounts)
{
    const LeagueData d = league();
    struct Case {
        int list;
        std::set<int> rates;
        const char* label;
        bool lastLabel;
    };
    const Case cases[] = {
        {1, {2, 3, 4, 5, 6, 7, 8, 9, 10}, " TOTAL", false},
        {2, {4, 10, 15, 19, 20, 21, 22, 23, 24, 25}, " TOTALS", true},
        {3, {2, 3, 4, 5, 6, 7, 8, 9, 29}, " TOTALS", true},
        {4, {2, 3, 4, 5, 8, 9, 10, 11, 17, 18, 19, 20, 21, 22}, " TOTALS", true},
        {5, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 24, 25, 26}, " TOTALS", true},
        {6, {12, 13, 14, 15, 18, 27}, " TOTALS", true},
    };
    const auto wholeNumber = [](const std::string& cell, long& value) {
        std::string digits;
        for (char ch : trimmed(cell))
            if (ch != ',')
                digits += ch;
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        value = std::stol(digits);
        return true;
    };
    int groupedTotals = 0; // TOTAL counts past 999
    for (const Case& c : cases) {
        SCOPED_TRACE("list " + std::to_string(c.list));
        const std::vector<std::string> total = teamListTotal(d, c.list, kSeason, 1);
        const int columns = teamListColumnCount(c.list);
        ASSERT_EQ(static_cast<int>(total.size()), columns);
        const std::vector<std::string> titles = splitText(teamListColumns(c.list), '|');
        const int lastTeam = c.list == 5 ? 27 : columns - 1;
        std::set<int> expected = c.rates;
        expected.insert(1);
        if (c.lastLabel)
            expected.insert(lastTeam);
        int counts = 0, grouped = 0;
        for (int col = 2; col < columns; ++col) {
            const std::string& field = titles[static_cast<size_t>(col)];
            const std::string title = field.substr(0, field.find('{'));
            if (col == lastTeam || title.empty() || title == "DER")
                continue; // a label, a hidden sort value, a team's own efficiency
            if (title == "IP") {
                // the innings of the outs of all teams
                int outs = 0;
                for (int t = 1; t <= d.gNumTeams; ++t)
                    outs += d.gTeamPitching1.get(kSeason, t, 0);
                EXPECT_EQ(total[static_cast<size_t>(col)], inningsOfOuts(outs, true));
                EXPECT_NE(total[static_cast<size_t>(col)].find(','), std::string::npos)
                    << "the league's innings with the thousands separator of the other counts";
                expected.insert(col);
                continue;
            }
            long sum = 0, most = 0, value = 0;
            bool whole = true;
            for (int t = 1; t <= d.gNumTeams && whole; ++t) {
                const std::string teamCell = teamListRow(d, c.list, t, kSeason)[static_cast<size_t>(col)];
                whole = wholeNumber(teamCell, value);
                sum += value;
                most = std::max(most, value);
                // every count of the column in one format: thousands separated
                if (whole) {
                    EXPECT_EQ(trimmed(teamCell), groupedThousands(value)) << title;
                }
            }
            if (!whole)
                continue;
            ++counts;
            expected.insert(col);
            long shown = -1;
            const std::string& cell = total[static_cast<size_t>(col)];
            ASSERT_TRUE(wholeNumber(cell, shown)) << title << ": " << cell;
            EXPECT_EQ(shown, title == "LWS" || title == "LLS" ? most : sum) << title;
            // "9,423" beside "3,697", never "3697"
            EXPECT_EQ(trimmed(cell), groupedThousands(shown)) << title;
            grouped += shown >= 1000 ? 1 : 0;
        }
        EXPECT_GT(counts, 0);
        groupedTotals += grouped;
        EXPECT_EQ(filled(total), expected);
        EXPECT_EQ(total[1], c.label);
        EXPECT_EQ(total[static_cast<size_t>(lastTeam)], c.lastLabel ? c.label : "");
        // a team row fills every column
        const std::vector<std::string> row = teamListRow(d, c.list, 4, kSeason);
        EXPECT_EQ(row[0], "4.");
        EXPECT_EQ(row[1], " " + d.gTeamName.get(4));
        EXPECT_EQ(row[static_cast<size_t>(lastTeam)], row[1]);
    }
    EXPECT_GT(groupedTotals, 0);
    EXPECT_EQ(teamListColumnCount(1), 27);
    EXPECT_EQ(teamListColumnCount(2), 28);
    EXPECT_EQ(teamListColumnCount(3), 31);
    EXPECT_EQ(teamListColumnCount(4), 24);
    EXPECT_EQ(teamListColumnCount(5), 31);
    EXPECT_EQ(teamListColumnCount(6), 29);
    // the counts wide enough for a four-digit sum with its separator, the pairs for two
    EXPECT_EQ(teamListColumns(4), "#{4}{L}|TEAM{25}{L}|WHIP{6}{R}|EMPTY{9}{R}|ON BASE{9}{R}|SCR POS{9}{R}|BK{6}{R}|"
                                  "PK{6}{R}|SB - SBA{14}{R}|SBA{6}{R}|GDP - Opp{15}{R}|GdpA{6}{R}|PG{6}{R}|0H{6}{R}|"
                                  "1H{6}{R}|2H{6}{R}|3H{6}{R}|RSUP{6}{R}|BB/G{6}{R}|SO/G{6}{R}|K/W{6}{R}|QSA{5}{R}|"
                                  "SVA{5}{R}|TEAM{25}{L}");
}

// One team's batting set by hand: "~" under AB/HR without a home run (the
// TOTAL keeps the ratio), OPS of the unrounded averages, GdpA a percentage,
// SBA and CP fractions.
TEST(TeamLists, OffenseCells)
{
    LeagueData d = league();
    const int t = 9;
    for (int k = 0; k <= kBattingStatBound; ++k)
        d.gTeamBatting.set(kSeason, t, k, 0);
    const auto bat = [&](int k, int v) { d.gTeamBatting.set(kSeason, t, k, v); };
    bat(0, 10000);  // at-bats
    bat(1, 3334);   // hits: OBA .3334
    bat(101, 4004); // total bases: SLA .4004
    bat(9, 30);     // stolen bases
    bat(10, 10);    // caught stealing
    bat(16, 20);    // grounded into double plays
    bat(54, 160);   // of 160 chances
    bat(8, 1000);   // strikeouts
    const std::vector<std::string> a = teamListRow(d, 1, t, kSeason), b = teamListRow(d, 2, t, kSeason);
    EXPECT_EQ(a[8], ".333");
    EXPECT_EQ(a[9], ".400");
    EXPECT_EQ(a[10], ".734") << "OPS of the unrounded averages, not .333 + .400";
    EXPECT_EQ(b[24], "~");
    EXPECT_EQ(trimmed(b[15]), "12.5") << "GdpA in percent";
    EXPECT_EQ(trimmed(b[4]), ".750") << "SBA a fraction";
    EXPECT_EQ(trimmed(b[22]), ".90") << "CP a fraction";
    EXPECT_EQ(b[25], "0.0") << "PwSp without home runs";
    bat(6, 40);
    EXPECT_EQ(teamListRow(d, 2, t, kSeason)[24], "250.0");
    // the TOTALS AB/HR is the ratio of the sums, in the column's own form
    double ab = 0, hr = 0;
    for (int u = 1; u <= 24; ++u) {
        ab += d.gTeamBatting.get(kSeason, u, 0);
        hr += d.gTeamBatting.get(kSeason, u, 6);
    }
    EXPECT_EQ(teamListTotal(d, 2, kSeason, 1)[24], maskText(ab / hr, "0.0"));
    // and the TOTALS PwSp the power-speed number of the sums
    double sb = 0;
    for (int u = 1; u <= 24; ++u)
        sb += d.gTeamBatting.get(kSeason, u, 9);
    ASSERT_GT(sb + hr, 0);
    EXPECT_EQ(teamListTotal(d, 2, kSeason, 1)[25], maskText(2 * hr * sb / (hr + sb), "0.0"));
}

// Innings: 0, 1 and 2 outs past whole innings read .0, .1 and .2, in the
// inning cell and in list 110's IP column.
TEST(TeamLists, InningsShowTheOutsPastWholeInnings)
{
    struct Case {
        int outs;
        const char* text;
    };
    LeagueData d = league();
    for (const Case c : {Case{699, "233.0"}, Case{700, "233.1"}, Case{701, "233.2"}, Case{4374, "1458.0"},
                         Case{4375, "1458.1"}, Case{2, ".2"}}) {
        EXPECT_EQ(trimmed(inningsOfOuts(c.outs)), c.text) << c.outs;
        // the list writes them with the thousands separator of its other counts
        std::string grouped = c.text;
        if (grouped.find('.') > 3)
            grouped.insert(grouped.find('.') - 3, ",");
        d.gTeamPitching1.set(kSeason, 3, 0, c.outs);
        EXPECT_EQ(trimmed(teamListRow(d, 3, 3, kSeason)[10]), grouped) << c.outs;
    }
}

// Hits saved: 0 "+00", 7 "+07", -3 the negative mask, whose sort value 97
// lies below every positive team's; a click on HSV, (INF) or (OF) sorts
// descending by the hidden value.
TEST(TeamLists, HitsSavedAndTheirSortValues)
{
    LeagueData d = league();
    struct Case {
        int saved;
        const char* text;
        const char* sortValue;
    };
    for (const Case c : {Case{0, "+00", "100"}, Case{7, "+07", "107"}, Case{-3, " -03", "097"}, Case{12, "+12", "112"}}) {
        EXPECT_EQ(hitsSavedText(c.saved), c.text);
        d.gTeamDiagnostics.set(kSeason, 6, 30, c.saved);
        const std::vector<std::string> row = teamListRow(d, 5, 6, kSeason);
        EXPECT_EQ(row[13], c.text);
        EXPECT_EQ(trimmed(row[28]), c.sortValue);
    }
    for (int column : {13, 14, 15}) {
        const TeamListSort s = teamListSort(5, column);
        EXPECT_EQ(s.by, column + 15);
        EXPECT_TRUE(s.descending);
        EXPECT_FALSE(teamListKeyed(5, column));
        EXPECT_TRUE(teamListKeyed(5, column + 15));
    }
    // ERR is the error sum E that TFA uses
    LeagueData e = league();
    int errors = e.gTeamPitching2.get(kSeason, 2, 37), made = e.gTeamPitching2.get(kSeason, 2, 35) +
                                                             e.gTeamPitching2.get(kSeason, 2, 36);
    for (int k = 81; k <= 88; ++k)
        errors += e.gTeamBatting.get(kSeason, 2, k);
    for (int k = 55; k <= 70; ++k)
        made += e.gTeamBatting.get(kSeason, 2, k);
    const std::vector<std::string> row = teamListRow(e, 5, 2, kSeason);
    EXPECT_EQ(trimmed(row[20]), std::to_string(errors));
    EXPECT_EQ(row[3], maskText(static_cast<double>(made) / (made + errors), ".000"));
}

// The defense list's TOTALS: the hits saved and the two-number texts are the
// texts of the league's sums; its averages read in one form, team rows and
// TOTALS alike (".983", "1.000", never "0.983"), ROEA without a leading zero.
TEST(TeamLists, DefenseTotalsAreTheSumsInTheColumnsOwnForms)
{
    const LeagueData d = league();
    double hsv = 0, inf = 0, of = 0, wins = 0, losses = 0, caught = 0, tries = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        hsv += d.gTeamDiagnostics.get(kSeason, t, 30);
        for (int k = 31; k <= 36; ++k)
            inf += d.gTeamDiagnostics.get(kSeason, t, k);
        for (int k = 37; k <= 39; ++k)
            of += d.gTeamDiagnostics.get(kSeason, t, k);
        wins += d.gTeamExpWins.get(kSeason, t);
        losses += d.gTeamExpLosses.get(kSeason, t);
        caught += d.gTeamBatting.get(kSeason, t, 30);
        tries += d.gTeamBatting.get(kSeason, t, 32);
    }
    const std::vector<std::string> total = teamListTotal(d, 5, kSeason, 1);
    EXPECT_EQ(total[13], hitsSavedTotalText(static_cast<int>(hsv)));
    EXPECT_EQ(total[14], hitsSavedTotalText(static_cast<int>(inf)));
    EXPECT_EQ(total[15], hitsSavedTotalText(static_cast<int>(of)));
    // a sum past a thousand carries its separator, as the other sums do
    for (const auto& [each, text] : {std::pair{400, std::string("+")}, std::pair{-400, std::string(" -")}}) {
        LeagueData big = league();
        for (int t = 1; t <= big.gNumTeams; ++t)
            big.gTeamDiagnostics.set(kSeason, t, 30, each);
        ASSERT_GE(big.gNumTeams, 3);
        EXPECT_EQ(teamListTotal(big, 5, kSeason, 1)[13], text + groupedThousands(400LL * big.gNumTeams))
            << "each team " << each;
        EXPECT_EQ(teamListRow(big, 5, 1, kSeason)[13], hitsSavedText(each)) << "a team row keeps its mask";
    }
    EXPECT_EQ(hitsSavedTotalText(1174), "+1,174");
    EXPECT_EQ(hitsSavedTotalText(7), "+07");
    EXPECT_EQ(hitsSavedTotalText(-1020), " -1,020");
    EXPECT_EQ(total[19], groupedThousands(static_cast<long>(wins)) + " - " + groupedThousands(static_cast<long>(losses)));
    EXPECT_EQ(total[24], groupedThousands(static_cast<long>(caught)) + " - " + groupedThousands(static_cast<long>(tries)));
    std::vector<std::vector<std::string>> rows;
    for (int t = 1; t <= d.gNumTeams; ++t)
        rows.push_back(teamListRow(d, 5, t, kSeason));
    rows.push_back(total);
    for (const auto& row : rows) {
        for (int col : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25}) {
            const std::string cell = trimmed(row[static_cast<size_t>(col)]);
            if (cell.empty())
                continue; // DER of the TOTALS
            EXPECT_TRUE(cell[0] == '.' || cell.rfind("1.000", 0) == 0) << col << ": " << cell;
        }
        const std::string roea = trimmed(row[18]);
        EXPECT_FALSE(roea.size() > 1 && roea[0] == '0') << roea;
    }
}

// What a click on a title sorts: "#" nothing, rates where less is better
// lowest first, counts highest first, the team names A to Z but in the
// diagnostics list; the two-number texts are sorted as texts (no key).
TEST(TeamLists, TitleClickSorts)
{
    struct Case {
        int list, column;
        int by;
        bool descending;
    };
    const Case cases[] = {
        {1, 0, -1, false}, {1, 1, 1, false},  {1, 2, 2, true},   {1, 26, 26, false}, {3, 2, 2, false},
        {3, 5, 5, false},  {3, 10, 10, true}, {3, 12, 12, true}, {3, 18, 18, true},  {3, 20, 20, true},
        {4, 2, 2, false},  {4, 8, 8, false},  {4, 10, 10, true}, {5, 19, 19, true},  {5, 24, 24, true},
        {5, 28, -1, false}, {6, 1, 1, true},  {6, 28, 28, true}, {6, 14, 14, false}, {2, 24, 24, false},
    };
    for (const Case& c : cases) {
        const TeamListSort s = teamListSort(c.list, c.column);
        EXPECT_EQ(s.by, c.by) << c.list << "/" << c.column;
        if (c.by >= 0) {
            EXPECT_EQ(s.descending, c.descending) << c.list << "/" << c.column;
        }
    }
    for (const auto& [list, column] : {std::pair{4, 8}, {4, 10}, {5, 19}, {5, 24}, {1, 0}, {1, 1}})
        EXPECT_FALSE(teamListKeyed(list, column)) << list << "/" << column;
    EXPECT_TRUE(teamListKeyed(2, 24)) << "AB/HR keys its numbers; \"~\" is no number";
}

// A period without games (a team out of the playoffs) leaves every rate
// empty instead of dividing by zero; the counts read 0.
TEST(TeamLists, NothingToDivideByIsAnEmptyCell)
{
    LeagueData d = league();
    const int t = 11;
    for (int k = 0; k <= kBattingStatBound; ++k)
        d.gTeamBatting.set(2, t, k, 0);
    for (int k = 0; k <= kPitching1StatBound; ++k)
        d.gTeamPitching1.set(2, t, k, 0);
    for (int k = 0; k <= kPitching2StatBound; ++k)
        d.gTeamPitching2.set(2, t, k, 0);
    for (int k = 0; k <= 50; ++k)
        d.gTeamRecord.set(2, t, k, 0);
    for (int k = 0; k <= 40; ++k)
        d.gTeamDiagnostics.set(2, t, k, 0);
    EXPECT_EQ(teamListRow(d, 1, t, 2)[2], "");
    EXPECT_EQ(teamListRow(d, 1, t, 2)[10], "");
    EXPECT_EQ(trimmed(teamListRow(d, 1, t, 2)[11]), "0");
    EXPECT_EQ(teamListRow(d, 3, t, 2)[2], "");
    EXPECT_EQ(teamListRow(d, 4, t, 2)[2], "");
    EXPECT_EQ(teamListRow(d, 5, t, 2)[3], "");
    EXPECT_EQ(teamListRow(d, 6, t, 2)[12], "");
    EXPECT_EQ(teamListRow(d, 2, t, 2)[24], "~");
}
