#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/reports/draftcard_report.h"
#include "platform/strings.h"
#include "report_fixture.h"

namespace {

const std::string kMark(1, kCareerMark);

LeagueData card(const std::vector<std::pair<int, std::pair<std::string, int>>>& entries)
{
    LeagueData d;
    createLeagueArrays(d);
    for (const auto& [i, e] : entries) {
        d.gDraftCardPick.set(i, e.first);
        d.gDraftCardPickNo.set(i, e.second);
    }
    return d;
}

// The body rows (after the header) without their TAB and CR.
std::vector<std::string> rows(const std::string& bytes)
{
    std::vector<std::string> out;
    bool body = false;
    for (const std::string& line : splitText(bytes, "\r\n")) {
        if (line.rfind("\t NO\t", 0) == 0) {
            body = true;
            continue;
        }
        if (body && !line.empty())
            out.push_back(line.substr(1, line.size() - 2));
    }
    return out;
}

TEST(DraftCardReport, MatchesItsGoldenFileForEntriesOneTwoAndFive)
{
    const LeagueData d = card({{1, {"Ace Jones,P,4411,a,b,c,d,e,1", 25}},
                               {2, {"Cal Rip" + kMark + ",SS,5150,a,b,c,d,e,10", 0}},
                               {5, {"Dee Gap,OF,7001,a,b,c,d,e,11,^4411:Ace Jones", -5}}});
    const std::string made = draftCardReport(d, "HERI\\TAGE", "03-05-2027");
    EXPECT_EQ(made, hlxtest::golden("LastDraftCard.txt", made));
    EXPECT_EQ(rows(made), (std::vector<std::string>{"  1\tAce Jones\tN\tSP\t+ 25\t",
                                                    "  2\tCal Rip\tY\tSS\tn/a\t",
                                                    "  5\tDee Gap\tN\tOF\t+ -5\tOnly if I can't draft Ace Jones"}));
}

TEST(DraftCardReport, EachFieldAsTheCardHoldsIt)
{
    const struct {
        std::string entry;
        int bid;
        const char* row;
    } cases[] = {
        {"A,P,1,a,b,c,d,e,3,^7:B^8:C", 1, "  1\tA\tN\tRP\t+  1\t"}, // two "^": no contingency
        {"A,P,1,a,b,c,d,e,", 0, "  1\tA\tN\t\tn/a\t"},             // an empty pool
        {"A,P,1,a,b,c,d,e,x", 0, "  1\tA\tN\t\tn/a\t"},            // not a number
        {"A,P,1,a,b,c,d,e,14", 0, "  1\tA\tN\t\tn/a\t"},           // outside the pools
        {"A,P,1,a,b,c,d,e,13", 0, "  1\tA\tN\tBSC\tn/a\t"},
        {kMark + "A" + kMark + ",P,1,a,b,c,d,e,2", 100, "  1\tA\tY\tSSP\t+100\t"},
        {"A,P,1,a,b,c,d,e,6,^9:Zed Two:rest", 7, "  1\tA\tN\tC\t+  7\tOnly if I can't draft Zed Two"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(draftCardReport(card({{1, {c.entry, c.bid}}}), "L", "01-01-2027")),
                  std::vector<std::string>{c.row})
            << c.entry;
}

TEST(DraftCardReport, AnEmptyCardHasItsTitleAndHeaderOnly)
{
    const std::string r = draftCardReport(card({{33, {"Late,P,1,a,b,c,d,e,1", 3}}}), "L\\X", "12-31-2026");
    EXPECT_TRUE(rows(r).empty()); // entry 33 is never printed
    EXPECT_NE(r.find("\x1B\x1E" "C\r\nHALCYRA SIM DOZIDEVO, LEAGUE LX DRAFT CARD (12-31-2026)\r\r\n"), std::string::npos);
    EXPECT_NE(r.find(std::string("\x1B\x44\x28\x2C\x41\x46\x4B\x64", 8) + std::string(1, '\0') +
                     "\r\n\t NO\tPLAYER\tCAR\tPOOL\tBID\tCONTINGENCY\r\r\n"),
              std::string::npos);
    EXPECT_EQ(r.substr(r.size() - 15), "\tCONTINGENCY\r\r\n");
}

} // namespace
