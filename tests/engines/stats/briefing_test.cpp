#include <gtest/gtest.h>

#include "engines/stats/briefing.h"

TEST(EventBriefing, NextEventSentenceByPhase)
{
    struct Case {
        const char* setting;
        const char* sentence;
    } cases[] = {
        {"1,2025-06-25,19:05:00,dates=7",
         "NEXT LEAGUE EVENT: Sim event on 2025-06-25 @ 19:05 (Pacific Time): 7 regular season dates."},
        {"1,2025-07-01,12:30:00,draft=2.5",
         "NEXT LEAGUE EVENT: Draft iteration 2 of 3 on 2025-07-01 @ 12:30 (Pacific Time) - 8 Rounds,Bid with Seed "
         "Order as Tiebreaker."},
        {"1,2025-07-01,12:30,transactions=3",
         "NEXT LEAGUE EVENT: Transactions event 3 on 2025-07-01 @ 12:30 (Pacific Time)."},
        {"1,2025-10-01,18:00:00,playoffs=2", "NEXT LEAGUE EVENT: Playoff round 2 on 2025-10-01 @ 18:00 (Pacific Time)."},
        {"Standard", "Pre-season: the next league event has not been scheduled yet."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextEventSentence({c.setting}), c.sentence) << c.setting;
}

TEST(EventBriefing, FirstSettingWithAPhaseWins)
{
    EXPECT_EQ(nextEventSentence({"", "x,y,z,none", "2,2025-08-01,10:00,playoffs=1", "3,2025-06-01,10:00,dates=3"}),
              "NEXT LEAGUE EVENT: Playoff round 1 on 2025-08-01 @ 10:00 (Pacific Time).");
}

TEST(EventBriefing, WholeTextWithSlotsSalariesAndPhaseNotice)
{
    BriefingFacts f;
    f.leagueSettings = {"1,2025-07-01,12:30,transactions=3"};
    f.openBattingSlots = 2;
    f.openPitchingSlots = 1;
    f.salaryCommitments = 1234567.9;
    EXPECT_EQ(eventBriefingTextFor(f),
              "NEXT LEAGUE EVENT: Transactions event 3 on 2025-07-01 @ 12:30 (Pacific Time).\r\n\r\n"
              "Open roster slots: 2 batting, 1 pitching.\r\n"
              "Salary commitments this season: 1,234,567 units.\r\n\r\n"
              "Contracts must be signed now or you may lose unsigned players! You may also waive/drop eligible "
              "players.");
}

TEST(EventBriefing, PhaseNoticeTakesTheFirstKeyHeldExactlyOnce)
{
    EXPECT_EQ(contractPhaseNotice("1,x,y,transactions=0"),
              "You may waive any eligible players in order to make more roster room for the upcoming draft.");
    EXPECT_EQ(contractPhaseNotice("1,x,y,draft=1.2"),
              "Contracts can be signed only after the final draft iteration is finished.");
    EXPECT_EQ(contractPhaseNotice("dates=1 dates=2"), "");
    EXPECT_EQ(contractPhaseNotice(""), "");
}

TEST(EventBriefing, ThousandsMaskHasAtLeastThreeDigits)
{
    EXPECT_EQ(thousandsMaskText(0), "000");
    EXPECT_EQ(thousandsMaskText(45), "045");
    EXPECT_EQ(thousandsMaskText(1000), "1,000");
    EXPECT_EQ(thousandsMaskText(1234567), "1,234,567");
    EXPECT_EQ(thousandsMaskText(-2500), "-2,500");
}
