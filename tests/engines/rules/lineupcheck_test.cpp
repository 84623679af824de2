// The lineup diagnostic over a small hand-built roster: split plans, daily
// plans and the rows of the lineup planner's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/rules/lineupcheck.h"
#include "engines/rules/lineupplan.h"
#include "engines/rules/upcoming.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"

namespace {

constexpr int kTeam = 2;

struct LineupLeague {
    LeagueData d;
    GameRows games;
    LineupLeague()
    {
        createLeagueArrays(d);
        d.gNumTeams = 4;
        d.gMyTeam = kTeam;
        d.brLimit = 10;
        d.gDesignatedHitter = "N";
        d.gLineupPlanMode = 0;
        for (int s = 0; s <= d.brLimit; ++s) {
            d.gBatterName.set(kTeam, s, "Batter " + std::to_string(s));
            d.gRosterBatterActive.set(s, 1);
            d.gBatterContract.set(kTeam, 0, s, 1);
            d.gRosterBatterStart.set(s, 0);
            for (int pos = 2; pos <= 9; ++pos)
                d.gBatterPosPermit.set(s, pos, 1);
        }
        // both split plans: order o holds slot o - 1 at position o + 1
        for (int c = 1; c <= 4; ++c)
            for (int o = 1; o <= 9; ++o) {
                d.gLineupSlot.set(c, o, o <= 8 ? o - 1 : -1);
                d.gLineupPos.set(c, o, o <= 8 ? o + 1 : 0);
            }
        for (int r = 0; r <= 15; ++r)
            for (int o = 1; o <= 9; ++o) {
                d.gLineupPlanSlot.set(r, o, 0);
                d.gLineupPlanPos.set(r, o, 0);
            }
        games.rows = {"Apr 05,* 1,Pitcher A,R,Park|1.00,1.00,1.00,X|(1-0)|,Y|(0-1)|,00.0",
                      "Apr 06,,No Game,,No Game,No Game,", "Apr 07,* 2,Pitcher B,L,Park|1.00,1.00,1.00,X|(1-0)|,Y|(0-1)|,01.0"};
        games.hosts = {3, -1, kTeam};
    }
    LineupDiagnosticResult run(int days)
    {
        LineupDiagnosticResult r;
        lineupDiagnosticInto(d, games, days, r);
        return r;
    }
};

const std::string kTail = "The following diagnostic issues must be cleared:\r\n\r\n";

std::vector<std::string> rowsOf(const LineupDiagnosticResult& r)
{
    std::vector<std::string> out;
    for (const auto& row : r.rows)
        out.push_back(row.date + "/" + row.plan + "/" + row.status);
    return out;
}

} // namespace

TEST(LineupDiagnostic, CleanSplitPlansPassWithTheHeaderOnly)
{
    LineupLeague lg;
    const auto r = lg.run(2);
    EXPECT_EQ(r.text(), r.header + "|PASS");
    EXPECT_EQ(r.header.rfind("DIAGNOSTIC\r\nAdjacent to the player name", 0), 0u);
    EXPECT_EQ(r.header.substr(r.header.size() - kTail.size()), kTail);
    EXPECT_EQ(rowsOf(r), (std::vector<std::string>{"Apr 05/Split H/A/Passed", "Apr 06/----/----",
                                                   "Apr 07/Split H/A/Passed"}));
}

TEST(LineupDiagnostic, PanelSaysNoProblemsInsteadOfIntroducingNone)
{
    LineupLeague lg;
    const auto clean = lg.run(2);
    const std::string panel = clean.panelText();
    EXPECT_EQ(panel.find("The following diagnostic issues must be cleared:"), std::string::npos) << panel;
    EXPECT_EQ(panel, clean.header.substr(0, clean.header.size() - kTail.size()) + "No problems found.");
    // with issues the panel introduces them
    lg.d.gLineupPos.set(2, 1, 0);
    const auto failing = lg.run(1);
    EXPECT_EQ(failing.panelText(), failing.header + failing.issues);
    EXPECT_NE(failing.panelText().find("The following diagnostic issues must be cleared:\r\n\r\nAway: "),
              std::string::npos);
}

TEST(LineupDiagnostic, AwayPlanWithABatterTwiceAnEmptyPositionAndNoCatcherFails)
{
    LineupLeague lg;
    lg.d.gLineupPos.set(2, 1, 0);       // order 1 without a position: nobody catches
    lg.d.gLineupSlot.set(2, 5, 1);      // Batter 1 bats 2nd and 5th
    lg.d.gLineupSlot.set(2, 3, 9);      // Batter 9 bats 3rd at 2B without the permission
    lg.d.gBatterPosPermit.set(9, 4, 0);
    const auto r = lg.run(1);
    EXPECT_EQ(r.text(), r.header + "Away: Empty or invalid position in slot #1\r\n"
                                   "Away: Multiple instances of Batter 1 in slots #2 and #5.\r\n"
                                   "Away: Batter 9 needs permission to play 2B\r\n"
                                   "Away: Need defensive coverage at C\r\n|FAIL");
    EXPECT_EQ(rowsOf(r), (std::vector<std::string>{"Apr 05/Split H/A/Failed", "Apr 06/----/----"}));
}

TEST(LineupDiagnostic, DailyPlansAndOtherModes)
{
    struct Case {
        const char* what;
        int mode;
        const char* dh;
        bool daily;      // row 2 gets a daily plan with Batter 9 inactive and Batter 10 unsigned
        std::string issues;
        std::vector<std::string> rows;
        std::vector<int> failedDailyRows;
    };
    const std::vector<Case> cases = {
        {"sim-generated, no plan tested", 2, "N", false, "",
         {"Apr 05/Sim/Passed", "Apr 06/----/----", "Apr 07/Sim/Passed"},
         {}},
        {"left-right with the designated hitter", 1, "Y", false,
         "Versus LHP: Empty or invalid player in slot #9\r\nVersus LHP: Empty or invalid position in slot #9\r\n"
         "Versus LHP: Need a designated hitter.\r\n"
         "Versus RHP: Empty or invalid player in slot #9\r\nVersus RHP: Empty or invalid position in slot #9\r\n"
         "Versus RHP: Need a designated hitter.\r\n",
         {"Apr 05/Split L/R/Failed", "Apr 06/----/----", "Apr 07/Split L/R/Failed"},
         {}},
        {"a daily plan overrides the split plans on its row", 0, "N", true,
         "Apr 07: Batter 9 is inactive.\r\nApr 07: Batter 10 not under contract.\r\n",
         {"Apr 05/Split H/A/Passed", "Apr 06/----/----", "Apr 07/Daily/Failed"},
         {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineupLeague lg;
        lg.d.gLineupPlanMode = static_cast<int16_t>(c.mode);
        lg.d.gDesignatedHitter = c.dh;
        if (c.daily) {
            for (int o = 1; o <= 8; ++o) {
                lg.d.gLineupPlanSlot.set(2, o, o + 2);
                lg.d.gLineupPlanPos.set(2, o, o + 1);
            }
            lg.d.gRosterBatterActive.set(9, 0);
            lg.d.gBatterContract.set(kTeam, 0, 10, 0);
        }
        const auto r = lg.run(5); // held to the last game row
        EXPECT_EQ(r.text(), c.issues.empty() ? r.header + "|PASS" : r.header + c.issues + "|FAIL");
        EXPECT_EQ(r.header.find("Sim-Generated") != std::string::npos, c.mode == 2);
        EXPECT_EQ(rowsOf(r), c.rows);
        EXPECT_EQ(r.failedDailyRows, c.failedDailyRows);
    }
}

// The daily plans that fail are named by their rows; a failing split plan
// names none, and a row without a game is not tested, whatever its plan holds.
TEST(LineupDiagnostic, FailedDailyRowsAreNamedByTheirRows)
{
    LineupLeague lg;
    lg.d.gLineupPos.set(1, 3, 0); // the Home plan fails
    for (int r : {0, 1, 2})
        for (int o = 1; o <= 8; ++o) {
            lg.d.gLineupPlanSlot.set(r, o, o - 1);
            lg.d.gLineupPlanPos.set(r, o, o + 1);
        }
    lg.d.gLineupPlanPos.set(1, 8, 0); // the day without a game: RF left empty
    lg.d.gLineupPlanPos.set(2, 5, 1); // Apr 07: SS at the pitcher's 1
    const auto r = lg.run(5);
    EXPECT_EQ(r.failedDailyRows, (std::vector<int>{2}));
    EXPECT_EQ(rowsOf(r), (std::vector<std::string>{"Apr 05/Daily/Passed", "Apr 06/----/----", "Apr 07/Daily/Failed"}));
    EXPECT_NE(r.issues.find("Home: Empty or invalid position in slot #3"), std::string::npos) << r.issues;
    EXPECT_EQ(r.issues.find("Apr 06:"), std::string::npos) << r.issues;
}

// A day without a game: whatever its daily plan holds (a position left
// empty, a batter twice, nobody at all), the check passes it and lists it
// "----"; the closing clears a plan the sim could not play there too, but
// names only the game days' plans it drops.
TEST(LineupDiagnostic, ADayWithoutAGameIsNotChecked)
{
    struct Case {
        const char* what;
        int order, slot, pos; // the entry of the no-game row changed
    };
    const Case cases[] = {{"a position left empty", 9, 8, 0},
                          {"a batter twice", 2, 0, 3},
                          {"a position held twice", 3, 2, 2},
                          {"a batter out of the roster", 4, 99, 5}};
    for (const bool onlyRow : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (onlyRow ? ", the event's only date" : ", between two games"));
            LineupLeague lg;
            lg.d.gDesignatedHitter = "Y";
            lg.d.gLineupPlanMode = 2;
            if (onlyRow) {
                lg.games.rows = {lg.games.rows[1]};
                lg.games.hosts = {-1};
            }
            const int row = onlyRow ? 0 : 1;
            for (int o = 1; o <= 9; ++o) {
                lg.d.gLineupPlanSlot.set(row, o, o - 1);
                lg.d.gLineupPlanPos.set(row, o, o + 1);
            }
            lg.d.gLineupPlanSlot.set(row, c.order, c.slot);
            lg.d.gLineupPlanPos.set(row, c.order, c.pos);
            const auto r = lg.run(5);
            EXPECT_EQ(r.text(), r.header + "|PASS");
            EXPECT_TRUE(r.failedDailyRows.empty());
            EXPECT_EQ(rowsOf(r)[static_cast<size_t>(row)], "Apr 06/----/----");
            // the same plan on a day with a game fails
            GameRows played = lg.games;
            played.hosts[static_cast<size_t>(row)] = kTeam;
            LineupDiagnosticResult onGameDay;
            lineupDiagnosticInto(lg.d, played, 5, onGameDay);
            EXPECT_EQ(onGameDay.failedDailyRows, (std::vector<int>{row}));
            EXPECT_NE(onGameDay.issues.find("Apr 06: "), std::string::npos) << onGameDay.issues;

            if (c.pos != 0)
                continue;
            LeagueData gameDay = lg.d;
            EXPECT_EQ(resetUnfinishedLineups(gameDay, played).dailyRows, (std::vector<int>{row}));
            EXPECT_TRUE(resetUnfinishedLineups(lg.d, lg.games).empty());
            for (int o = 1; o <= 9; ++o) {
                EXPECT_EQ(lg.d.gLineupPlanPos.get(row, o), -1) << "cleared all the same, order " << o;
                EXPECT_EQ(gameDay.gLineupPlanPos.get(row, o), -1) << o;
            }
        }
}

// The lineup box's "Sim-Generated" answer: a daily plan that fails is
// emptied (a complete one too: it would override the others as it is), one
// that passes stays; the plan in force defaults to Sim-Generated only when
// its split pair fails, and the split plans are kept, whether they pass or not.
TEST(LineupDiagnostic, SimGeneratedEmptiesTheFailingDailyPlansAndKeepsTheRest)
{
    // the daily plan of row 2 (a game day) complete but for one position: a
    // batter at the pitcher's 1, or a second shortstop where third base was
    for (const bool splitFails : {false, true})
        for (const int badPosition : {1, 6}) {
            SCOPED_TRACE(std::string(splitFails ? "a failing split plan" : "a complete split plan") +
                         ", position " + std::to_string(badPosition));
            LineupLeague lg;
            if (splitFails)
                lg.d.gLineupPos.set(1, 1, 0); // the Home plan loses its catcher
            for (int r : {0, 2})
                for (int o = 1; o <= 8; ++o) {
                    lg.d.gLineupPlanSlot.set(r, o, o - 1);
                    lg.d.gLineupPlanPos.set(r, o, o + 1);
                }
            lg.d.gLineupPlanPos.set(2, 4, badPosition);
            const auto r = lg.run(5);
            ASSERT_EQ(r.failedDailyRows, (std::vector<int>{2}));
            ASSERT_EQ(r.splitFailed, splitFails);

            // only a failing split plan gives way to the sim; a sound one stays in force
            EXPECT_EQ(letFailingPlansDefault(lg.d, r.failedDailyRows, r.splitFailed), splitFails);
            EXPECT_EQ(lg.d.gLineupPlanMode, splitFails ? 2 : 0);
            for (int o = 1; o <= 9; ++o) {
                EXPECT_LE(lg.d.gLineupPlanSlot.get(2, o), 0) << "the failing daily plan, order " << o;
                EXPECT_LE(lg.d.gLineupPlanPos.get(2, o), 0) << "the failing daily plan, order " << o;
            }
            for (int o = 1; o <= 8; ++o) {
                EXPECT_EQ(lg.d.gLineupPlanPos.get(0, o), o + 1) << "the passing daily plan, order " << o;
                EXPECT_EQ(lg.d.gLineupSlot.get(2, o), o - 1) << "the Away plan, order " << o;
            }
            const auto after = lg.run(5);
            EXPECT_EQ(after.text(), after.header + "|PASS") << "what stays passes";
            // and the closing that follows keeps the split plans too, the
            // Home plan's batter without a position with them
            EXPECT_TRUE(resetUnfinishedLineups(lg.d, lg.games).splitEntries.empty());
            EXPECT_EQ(lg.d.gLineupSlot.get(1, 1), 0);
            EXPECT_EQ(lg.d.gLineupPos.get(1, 1), splitFails ? 0 : 2);
        }
}

TEST(LineupDiagnostic, LoadedLeagueFillsTheListOnlyForAListControlAndReportsAnError)
{
    LineupLeague lg;
    gLeague = lg.d;
    gGameCheckList.reset();
    gGameCheckHost.reset();
    for (size_t i = 0; i < lg.games.rows.size(); ++i) {
        gGameCheckList.set(static_cast<long>(i), lg.games.rows[i]);
        gGameCheckHost.set(static_cast<long>(i), lg.games.hosts[i]);
    }
    const auto listed = lineupDiagnostic(true, 2);
    EXPECT_EQ(listed.text(), listed.header + "|PASS");
    EXPECT_EQ(rowsOf(listed), (std::vector<std::string>{"Apr 05/Split H/A/Passed", "Apr 06/----/----",
                                                        "Apr 07/Split H/A/Passed"}));
    EXPECT_TRUE(lineupDiagnostic(false, 2).rows.empty());

    gLeague.gMyTeam = 40; // outside the arrays
    kit::test::scriptAnswer("OK");
    const auto failed = lineupDiagnostic(false, 0);
    EXPECT_EQ(failed.text(), failed.header + "Diagnostic could not complete.|FAIL");
    EXPECT_EQ(failed.box, "Error  9 in lineupDiagnostic().");
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  9 in lineupDiagnostic().");
    gGameCheckList.reset();
    gGameCheckHost.reset();
    gLeague = LeagueData();
}
