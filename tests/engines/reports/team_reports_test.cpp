#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/reports/report_pages.h"
#include "engines/reports/report_text.h"
#include "engines/reports/team_reports.h"
#include "engines/stats/standings.h"
#include "platform/strings.h"
#include "report_fixture.h"

namespace {

const LeagueData& league()
{
    static LeagueData d = [] {
        LeagueData l;
        hlxtest::fillReportLeague(l);
        return l;
    }();
    return d;
}

// The lines of a report (split at CR LF).
std::vector<std::string> lines(const std::string& bytes) { return splitText(bytes, "\r\n"); }

// The fields of the row whose first field is `first` (after the leading TAB,
// the closing CR dropped), the n-th such row; empty when none.
std::vector<std::string> rowOf(const std::string& bytes, const std::string& first, int n = 1)
{
    for (std::string line : lines(bytes)) {
        if (line.empty() || line[0] != '\t')
            continue;
        if (line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f = splitText(line.substr(1), "\t");
        if (!f.empty() && f[0] == first && --n == 0)
            return f;
    }
    return {};
}

// The team names of the rows in the order printed (the first block).
std::vector<std::string> teamOrder(const std::string& bytes)
{
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines(bytes)) {
        if (line.rfind("\tFRANCHISE", 0) == 0) {
            if (in)
                break;
            in = true;
            continue;
        }
        if (in && line.rfind("\t", 0) == 0 && line.rfind("\tLeague:", 0) != 0 && line.rfind("\tLEAGUE:", 0) != 0)
            out.push_back(splitText(line.substr(1), "\t")[0]);
        else if (in)
            break;
    }
    return out;
}

struct GoldenCase {
    const char* file;
    std::string (*build)(const LeagueData&, const std::string&, const std::string&, int);
    int period;
};

TEST(TeamReports, MatchTheirGoldenFilesByteForByte)
{
    const GoldenCase cases[] = {
        {"TeamBatting_season.txt", teamBattingReport, 1},   {"TeamBatting_playoffs.txt", teamBattingReport, 2},
        {"TeamPitching_season.txt", teamPitchingReport, 1}, {"TeamDefense_season.txt", teamDefenseReport, 1},
        {"Standings_season.txt", standingsReport, 1},
    };
    for (const GoldenCase& c : cases) {
        const std::string made = c.build(league(), "HERI\\TAGE", "2027.96", c.period);
        EXPECT_EQ(made, hlxtest::golden(c.file, made)) << c.file;
    }
}

TEST(TeamReports, TitlesNameTheLeagueThePacketAndTheReport)
{
    const struct {
        std::string bytes;
        const char* title;
    } cases[] = {
        {teamBattingReport(league(), "HERI\\TAGE", "2027.96", 1),
         "HALCYRA DOZIDEVO, LEAGUE: HERITAGE          BATTING STATS BY TEAM           (Packet ID 2027.96)\r"},
        {teamPitchingReport(league(), "HERITAGE", "2027.96", 1),
         "HALCYRA SIM DOZIDEVO, LEAGUE: HERITAGE          PITCHING STATS BY TEAM           (Packet ID 2027.96)\r"},
        {teamDefenseReport(league(), "HERITAGE", "2027.96", 1),
         "HALCYRA DOZIDEVO, LEAGUE: HERITAGE          DEFENSIVE STATS BY TEAM           (Packet ID 2027.96)\r"},
        {standingsReport(league(), "HERITAGE", "2027.96", 1),
         "HALCYRA DOZIDEVO, LEAGUE HERITAGE STANDINGS FOR AMERICAN CONFERENCE, EASTERN DIVISION  (Packet ID "
         "2027.96)\r"},
    };
    for (const auto& c : cases) {
        // the set-up line splits at its 0A: its second piece, the alignment, then the title
        const std::vector<std::string> l = lines(c.bytes);
        ASSERT_GE(l.size(), 3u);
        EXPECT_EQ(l[2], c.title);
    }
}

TEST(TeamBatting, RanksOnTheAverageTextKeepingTeamOrderForEqualKeys)
{
    const std::string r = teamBattingReport(league(), "T", "1", 1);
    const std::vector<std::string> order = teamOrder(r);
    ASSERT_EQ(order.size(), 8u);
    // teams 3 and 5 both bat .300: team 3 stays first; team 1's 529/2000 shows 0.264, under team 4's 0.265
    // (names longer than 16 characters are cut to their column)
    EXPECT_EQ(order, (std::vector<std::string>{"Chicago Colts", "Evansville River", "Able Nine", "Zed*Stars",
                                               "Fort Wayne Kekio", "Detroit Wolverin", "Boston Beaneater",
                                               "Alpha, Inc."}));
    EXPECT_EQ(rowOf(r, "Boston Beaneater")[1], " 0.264");
    EXPECT_EQ(rowOf(r, "Fort Wayne Kekio")[2], " 0.000"); // no at-bats against left-handers
    EXPECT_EQ(rowOf(r, "Detroit Wolverin")[12], "12345"); // wider than its field, printed whole
    EXPECT_EQ(rowOf(r, "Alpha, Inc.").size(), 20u);           // a name with a comma printed whole
    EXPECT_EQ(rowOf(r, "Zed*Stars").size(), 20u);
}

TEST(TeamBatting, TotalsAreRatiosOfTheSumsInRedLines)
{
    const LeagueData& d = league();
    long long hits = 0, atBats = 0;
    for (int t = 1; t <= 8; ++t) {
        hits += d.gTeamBatting.value(1, t, 1);
        atBats += d.gTeamBatting.value(1, t, 0);
    }
    const std::string r = teamBattingReport(d, "T", "1", 1);
    const std::vector<std::string> total = rowOf(r, "League:");
    ASSERT_EQ(total.size(), 11u);
    EXPECT_EQ(total[1], reportMask(static_cast<long double>(hits) / atBats, "* .000"));
    EXPECT_NE(r.find("\x1Br1\r\n\tLeague:"), std::string::npos);
    EXPECT_NE(r.find("\r\r\n\r\x1Br0\r\n\tFRANCHISE\t  RBI"), std::string::npos);
    // the second block's header ends with one more TAB
    EXPECT_NE(r.find("\tCYCL\t\r\r\n"), std::string::npos);
}

TEST(TeamBatting, PlayoffsPrintZerosForTeamsWithoutGames)
{
    const std::string r = teamBattingReport(league(), "T", "1", 2);
    const std::vector<std::string> row = rowOf(r, "Able Nine");
    ASSERT_EQ(row.size(), 20u);
    EXPECT_EQ(row[1], " 0.000");
    EXPECT_EQ(row[11], "    0");
}

TEST(TeamPitching, RanksOnTheEraTextAndEndsOnTheRedTotal)
{
    const std::string r = teamPitchingReport(league(), "T", "1", 1);
    const std::vector<std::string> order = teamOrder(r);
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order.back(), "Able Nine"); // 10.50 sorts after the lower averages
    EXPECT_EQ(rowOf(r, "Able Nine", 2)[2], " 10.50");
    EXPECT_EQ(rowOf(r, "Alpha, Inc.", 2)[1], "  411.33"); // 1234 outs
    // block 2's total: three blanks under IP; the file ends with it, red
    const std::string tail = "\x1Br1\r\n\tLeague:\t   \t";
    EXPECT_NE(r.find(tail), std::string::npos);
    EXPECT_EQ(r.substr(r.size() - 3), "\r\r\n");
    EXPECT_EQ(r.find("\x1Br0", r.rfind(tail)), std::string::npos);
    EXPECT_EQ(rowOf(r, "League:", 2).size(), 5u);
}

TEST(TeamDefense, RanksOnDerAndPrintsOuerPercentInItsMask)
{
    const std::string r = teamDefenseReport(league(), "T", "1", 1);
    const std::vector<std::string> order = teamOrder(r);
    ASSERT_EQ(order.size(), 8u);
    const auto at = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at("Detroit Wolverin"), at("Zed*Stars")); // 0.712 before 0.698
    EXPECT_EQ(rowOf(r, "Boston Beaneater")[4], "12.5");
    EXPECT_EQ(rowOf(r, "Alpha, Inc.")[4], " 7.5");
    EXPECT_EQ(rowOf(r, "Boston Beaneater")[17], "-");
    const std::vector<std::string> total1 = rowOf(r, "LEAGUE:");
    EXPECT_EQ(total1, (std::vector<std::string>{"LEAGUE:", " ", " ", " ", total1[4]}));
    const std::vector<std::string> total2 = rowOf(r, "LEAGUE:", 2);
    ASSERT_EQ(total2.size(), 17u);
    for (int i = 10; i <= 15; ++i)
        EXPECT_EQ(total2[i], " ");
    // the second block: its tab line, then a line of a CR alone; no colour codes
    EXPECT_NE(r.find(std::string("\x69", 1) + std::string(1, '\0') + "\r\n\r\r\n\tFRANCHISE\t FLD@P"), std::string::npos);
    EXPECT_EQ(r.find("\x1Br1"), std::string::npos);
}

TEST(Standings, GamesBehindStreaksAndOrderWithinEachDivision)
{
    const std::string r = standingsReport(league(), "T", "1", 1);
    struct Case {
        const char* team;
        const char* gb;
        const char* streak;
    } cases[] = {
        {"Boston Beaneaters", " 0.0", "W 3"},     // 20-10 leads 10-5 (both .667)
        {"Alpha, Inc.", " 2.5", "L 0"},           // 10-5, and no streak at all
        {"Detroit Wolverines", " 0.0", "W 5"},    // 10-2
        {"Chicago Colts", " 2.0", "L 2"},         // 8-4
        {"Fort Wayne Kekiongas", " 0.0", "L 1"},  // 3-1 leads on PCT
        {"Evansville River Rat", " 0.0", "W 1"},  // 12-8: the larger difference, held level (the name cut to its column)
    };
    for (const Case& c : cases) {
        const std::vector<std::string> row = rowOf(r, c.team);
        ASSERT_EQ(row.size(), 22u) << c.team;
        EXPECT_EQ(row[5], c.gb) << c.team;
        EXPECT_EQ(row[6], c.streak) << c.team;
    }
    // level on PCT and difference: the standings' tie-breaks (Able Nine's .200
    // against the other division before Zed*Stars' .000)
    EXPECT_LT(r.find("\tAble Nine\t"), r.find("\tZed*Stars\t"));
    EXPECT_LT(r.find("\tBoston Beaneaters\t"), r.find("\tAlpha, Inc.\t"));
    EXPECT_LT(r.find("\tDetroit Wolverines\t"), r.find("\tChicago Colts\t"));
    // division totals from the sums: 30-15-1
    const std::vector<std::string> total = rowOf(r, "DIVISION TOTALS");
    ASSERT_EQ(total.size(), 22u);
    EXPECT_EQ(std::vector<std::string>(total.begin(), total.begin() + 7),
              (std::vector<std::string>{"DIVISION TOTALS", " 30", " 15", "  1", " 0.667", " ", " "}));
}

// A division of two clubs (teams 1 and 2, "Boston Beaneaters" and "Alpha,
// Inc."): the printable report lists them in the standings page's order, by
// percentage and then games behind, and no club listed second is ahead of
// the first on games behind.
TEST(Standings, OrderByPercentageThenGamesBehindAsTheStandingsPage)
{
    const struct {
        int w1, l1, w2, l2;
        int first;            // the team listed first
        const char* secondGb; // the printed GB of the team listed second
        const char* pageGb;   // the standings page's GB of the team listed second
    } cases[] = {
        {2, 4, 1, 2, 2, " 0.5", ".5"},     // both .333: 1-2 is half a game better
        {4, 6, 2, 3, 2, " 0.5", ".5"},     // both .400
        {1, 2, 2, 4, 1, " 0.5", ".5"},
        {20, 10, 10, 5, 1, " 2.5", "2.5"}, // both .667
        {8, 4, 10, 2, 2, " 2.0", "2.0"},
        {12, 8, 3, 1, 2, " 0.0", "-"},     // 3-1 leads on PCT; 12-8 is held level
        {0, 5, 0, 0, 2, " 2.5", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w1) + "-" + std::to_string(c.l1) + " / " + std::to_string(c.w2) + "-" +
                     std::to_string(c.l2));
        LeagueData d = league();
        d.gTeamRecord.set(1, 1, 1, c.w1);
        d.gTeamRecord.set(1, 1, 2, c.l1);
        d.gTeamRecord.set(1, 2, 1, c.w2);
        d.gTeamRecord.set(1, 2, 2, c.l2);
        d.gTeamRecord.set(1, 2, 3, 0); // no ties: the page counts a tie half a win, the report leaves it out
        const std::string r = standingsReport(d, "T", "1", 1);
        const std::string firstName = d.gTeamName.value(c.first), secondName = d.gTeamName.value(3 - c.first);
        EXPECT_LT(r.find("\t" + firstName + "\t"), r.find("\t" + secondName + "\t"));
        ASSERT_EQ(rowOf(r, firstName).size(), 22u);
        EXPECT_EQ(rowOf(r, firstName)[5], " 0.0");
        EXPECT_EQ(rowOf(r, secondName)[5], c.secondGb);

        // the standings page of the same division
        d.gLeagueStructure.set(7, 0, 4);
        d.gLeagueStructure.set(7, 1, 2);
        const StandingsText page = standingsGroupOf(d, 1, 1);
        ASSERT_TRUE(page[0].hasRecord() && page[1].hasRecord());
        EXPECT_EQ(page[0].team, c.first);
        EXPECT_EQ(page[1].team, 3 - c.first);
        EXPECT_EQ(trimBlanks(page[0].gb), "-");
        EXPECT_EQ(trimBlanks(page[1].gb), c.pageGb);
    }
}

// Two clubs of one division level on their records (20-10): the printable
// report breaks the tie as the standings page does, by the record against the
// conference's other division, then the second-half record and the name, then
// their meetings; not by the name alone.
TEST(Standings, TiedClubsPrintInTheStandingsPagesOrder)
{
    const struct {
        const char* why;
        int opposing1[2], opposing2[2]; // W-L against the other division (slots 41, 42)
        int met21[2];                   // W-L of team 2 against team 1 this season
        int first;                      // the team listed first
    } cases[] = {
        {"the better record against the other division", {1, 5}, {5, 1}, {0, 0}, 2},
        {"the same, and the name", {3, 3}, {3, 3}, {0, 0}, 1},
        {"the same, and team 2 won most of their meetings", {3, 3}, {3, 3}, {4, 2}, 2},
        {"the same, and team 2 lost most of their meetings", {3, 3}, {3, 3}, {2, 4}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LeagueData d = league();
        d.gLeagueStructure.set(7, 0, 4);
        d.gLeagueStructure.set(7, 1, 2);
        for (int t : {1, 2}) {
            const int* opposing = t == 1 ? c.opposing1 : c.opposing2;
            const int items[][2] = {{1, 20}, {2, 10}, {3, 0}, {41, opposing[0]}, {42, opposing[1]}, {49, 9}, {50, 6}};
            for (const auto& [item, v] : items)
                d.gTeamRecord.set(1, t, item, v);
        }
        d.gHeadToHead.set(2, 2, 1, 1, c.met21[0]);
        d.gHeadToHead.set(2, 2, 1, 2, c.met21[1]);
        d.gHeadToHead.set(1, 2, 2, 1, c.met21[1]);
        d.gHeadToHead.set(1, 2, 2, 2, c.met21[0]);

        const StandingsText page = standingsGroupOf(d, 1, 1);
        ASSERT_TRUE(page[0].hasRecord() && page[1].hasRecord());
        EXPECT_EQ(page[0].team, c.first);
        EXPECT_EQ(standingsRankOf(d, 1, {1, 2}), (std::vector<int>{c.first, 3 - c.first}));

        const std::string r = standingsReport(d, "T", "1", 1);
        const std::string firstName = d.gTeamName.value(c.first), secondName = d.gTeamName.value(3 - c.first);
        // every block of the division's page lists them in that order
        for (int block = 1; block <= 3; ++block) {
            ASSERT_FALSE(rowOf(r, firstName, block).empty()) << block;
            ASSERT_FALSE(rowOf(r, secondName, block).empty()) << block;
            size_t at = 0;
            for (int k = 0; k < block; ++k)
                at = r.find("\t" + firstName + "\t", at) + 1;
            size_t second = 0;
            for (int k = 0; k < block; ++k)
                second = r.find("\t" + secondName + "\t", second) + 1;
            EXPECT_LT(at, second) << "block " << block;
        }
        EXPECT_EQ(rowOf(r, secondName)[5], " 0.0"); // level: no games behind
    }
}

TEST(Standings, HoldsAPageADivisionForSixteenAndTwentyFourTeams)
{
    for (int teams : {8, 16, 24}) {
        LeagueData d = league();
        d.gNumTeams = teams;
        for (int t = 9; t <= teams; ++t) {
            d.gTeamName.set(t, "Team " + std::to_string(t));
            d.gTeamRecord.set(1, t, 1, t);
            d.gTeamRecord.set(1, t, 2, 30 - t);
        }
        const std::string r = standingsReport(d, "T", "1", 1);
        const std::vector<PrintPage> pages = reportPages(r, 100000);
        ASSERT_EQ(pages.size(), 4u) << teams;
        for (const PrintPage& p : pages) {
            int teamRows = 0; // runs at column 4 under TEAM, without the headers and totals
            for (const ReportRun& run : p.runs)
                if (run.column == 4 && run.text != "TEAM" && run.text != "DIVISION TOTALS")
                    ++teamRows;
            EXPECT_EQ(teamRows, 3 * teams / 4) << teams; // a division's teams in each of three blocks
        }
        // every page starts with the set-up line and ends with the form feed
        EXPECT_EQ(splitText(r, "\x0C\r\n").size(), 5u);
        EXPECT_EQ(r.substr(r.size() - 3), "\x0C\r\n");
    }
}

} // namespace

// A team name longer than its column is cut to it (one blank kept before the
// next stop), so that every column of its row stays at its tab stop.
TEST(TeamReports, ALongTeamNameIsCutToItsColumn)
{
    struct Case {
        const char* what;
        std::string (*build)(const LeagueData&, const std::string&, const std::string&, int);
        std::string name, printed;
        int nextStop; // the column of the field after the name
    };
    const Case cases[] = {
        {"batting", teamBattingReport, "Union Falls Colonels", "Union Falls Colo", 21},
        {"pitching", teamPitchingReport, "Union Falls Colonels", "Union Falls Colo", 21},
        {"defense", teamDefenseReport, "Union Falls Colonels", "Union Falls Colo", 21},
        {"a name that fits", teamBattingReport, "Union Falls Colo", "Union Falls Colo", 21},
        {"standings, a name that fits", standingsReport, "Union Falls Colonels", "Union Falls Colonels", 25},
        {"standings", standingsReport, "Union Falls Colonels Nine", "Union Falls Colonels", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueData d = league();
        d.gTeamName.set(1, c.name);
        const std::vector<PrintPage> pages = reportPages(c.build(d, "T", "1", 1), 100000);
        ASSERT_FALSE(pages.empty());
        int rows = 0;
        for (const ReportRun& name : pages[0].runs) {
            if (name.text != c.printed)
                continue;
            ++rows;
            EXPECT_EQ(name.column, 4);
            int next = 1000; // the first field after the name on its line
            for (const ReportRun& run : pages[0].runs)
                if (run.top == name.top && run.column > name.column)
                    next = std::min(next, run.column);
            EXPECT_EQ(next, c.nextStop);
        }
        EXPECT_GE(rows, 2) << "the team's rows in both blocks";
    }
}
