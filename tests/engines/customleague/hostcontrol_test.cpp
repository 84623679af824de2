// The custom league control windows' pure steps: the request row's reading
// and progress dots, the host panel's THROUGH, RPL and FROM choices with the
// season-over state and the environment summary, and the challenge text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/customleague/hostcontrol.h"

namespace {

HostPanelLeague league(int today, int rpl)
{
    HostPanelLeague l;
    l.leagueCode = "NL";
    l.seasonYear = 1930;
    l.rplLimit = rpl;
    l.aiLevel = 1;
    l.today = today;
    l.todayDate = "Date " + std::to_string(today);
    l.gamesPlayed = 10;
    l.seasonGames = 154;
    return l;
}

} // namespace

TEST(RequestStatus, EachActionShowsItsTexts)
{
    struct Case {
        RequestStatusRow row;
        RequestStage stage;
        std::string status, message, designer;
        bool stop;
    };
    const std::string created = "Your MyLeague League is created. If installer does not begin in about 30 seconds, "
                                "close this window and use the < RESTORE > button from the portal to install the "
                                "league.";
    const Case cases[] = {
        {{"u", "Pending", "Custom_u-01", "queued", "MyLeague"}, RequestStage::Waiting, kRequestWaitingStatus,
         kRequestWaitingMessage, "", false},
        {{"u", "", "Custom_u-01", "", ""}, RequestStage::Waiting, "Waiting for processing ... ",
         "Waiting for sim engine to queue the request ... give it a few minutes, please.", "", false},
        {{"u", "Processing", "Custom_u-01", "Drafting, rosters \"1927\"", "MyLeague"}, RequestStage::Processing,
         "Processing", "Drafting, rosters \"1927\"", "", false},
        {{"u", "Completed", "Custom_u-01", "built", "My\r\nLeague"}, RequestStage::Completed, "Completed", created,
         "Automated setup of the Custom_u-01 should begin in a few seconds ...", true},
        {{"u", "Problem", "Custom_u-01", "The league name is already in use.", "MyLeague"}, RequestStage::Problem,
         "Problem", "The league name is already in use.", "", true},
        // an alias that holds the word does not make an unfinished build finished
        {{"u", "Processing", "Custom_u-01", "Drafting", "Completed-Seasons"}, RequestStage::Processing, "Processing",
         "Drafting", "", false},
        {{"u", "Pending", "Custom_u-01", "", "AllCompleted"}, RequestStage::Waiting, kRequestWaitingStatus,
         kRequestWaitingMessage, "", false},
    };
    for (const Case& c : cases) {
        const RequestStatusView v = requestStatusView(c.row);
        EXPECT_EQ(v.stage, c.stage) << c.row.action;
        EXPECT_EQ(v.status, c.status) << c.row.action;
        EXPECT_EQ(v.message, c.message) << c.row.action;
        EXPECT_EQ(v.designerStatus, c.designer) << c.row.action;
        EXPECT_EQ(v.stopPolling, c.stop) << c.row.action;
    }
}

TEST(RequestStatus, DotsGrowToFortyAndStartAgain)
{
    int counter = 0;
    for (size_t tick = 1; tick <= 40; ++tick)
        ASSERT_EQ(requestProgressDots(counter), std::string(tick, '.'));
    EXPECT_EQ(requestProgressDots(counter), ".");
    EXPECT_EQ(requestProgressDots(counter), "..");
}

TEST(HostPanel, ThroughListsAndRplChoiceByDay)
{
    struct Case {
        int today, rpl;
        std::vector<std::string> first; // the first items (the whole list when `count` is 0)
        std::string last;
        size_t count;
        std::string rplChosen, from;
    };
    const Case cases[] = {
        {1, 120, {"Please Select...", "Apr 1", "Apr 2"}, "May 15", 46, "120", " Date 1"},
        {170, 110, {"Please Select...", "Sep 17"}, "Sep 30", 15, "110", " Date 170"},
        {185, 115, {"Round 1"}, "Round 1", 1, "120", " Playoffs"},
        {194, 125, {"Round 2"}, "Round 2", 1, "125", " Playoffs"},
        {203, 105, {"Round 3"}, "Round 3", 1, "110", " Playoffs"},
        {190, 120, {"Please Select..."}, "Please Select...", 1, "120", " Playoffs"},
        {5, 100, {"Please Select...", "Apr 5"}, "May 19", 46, "105", " Date 5"},
    };
    for (const Case& c : cases) {
        const HostPanelChoices ch = hostPanelChoices(league(c.today, c.rpl));
        ASSERT_EQ(ch.through.size(), c.count) << c.today;
        for (size_t k = 0; k < c.first.size(); ++k)
            EXPECT_EQ(ch.through[k], c.first[k]) << c.today;
        EXPECT_EQ(ch.through.back(), c.last) << c.today;
        ASSERT_EQ(ch.rpl.size(), 9u);
        EXPECT_EQ(ch.rpl[static_cast<size_t>(ch.rplSelected)], c.rplChosen) << c.today;
        EXPECT_EQ(ch.from, c.from) << c.today;
        EXPECT_FALSE(ch.seasonOver);
    }
    EXPECT_EQ(throughDayItem(30), "Apr 30");
    EXPECT_EQ(throughDayItem(31), "May 1");
    EXPECT_EQ(throughDayItem(154), "Sep 1");
    EXPECT_EQ(throughDayItem(184), "");
}

TEST(HostPanel, SeasonOverEmptiesTheChoices)
{
    HostPanelLeague l = league(1, 120);
    l.gamesPlayed = 154;
    const HostPanelChoices ch = hostPanelChoices(l);
    EXPECT_TRUE(ch.seasonOver);
    EXPECT_EQ(ch.from, " Season Over");
    EXPECT_TRUE(ch.rpl.empty());
    EXPECT_TRUE(ch.through.empty());
    l.today = 2; // a season played out but not back at opening day is not over here
    EXPECT_FALSE(hostPanelChoices(l).seasonOver);
}

TEST(HostPanel, EnvironmentSummaryAndLevelNames)
{
    HostPanelLeague l = league(1, 120);
    l.challengeMode = true;
    l.designatedHitter = true;
    EXPECT_EQ(hostPanelChoices(l).environment,
              "Sim Environment: NL 1930\r\nChallenge Mode: On\r\nAI Level: Competitive\r\nDH: On");
    l.challengeMode = false;
    l.designatedHitter = false;
    l.aiLevel = 7;
    EXPECT_EQ(hostPanelChoices(l).environment,
              "Sim Environment: NL 1930\r\nChallenge Mode: Off\r\nAI Level: Unknown\r\nDH: Off");
    const std::vector<std::string> names = {aiLevelName(0), aiLevelName(1), aiLevelName(2), aiLevelName(3),
                                            aiLevelName(-1)};
    EXPECT_EQ(names, (std::vector<std::string>{"Traditional", "Competitive", "Ambitious", "Expert", "Unknown"}));
}

TEST(HostPanel, FromAndThroughOfARequest)
{
    EXPECT_EQ(simulateFromText("   Apr 12"), "Apr 12");
    EXPECT_EQ(simulateFromText(" Playoffs"), "Playoffs");
    EXPECT_FALSE(throughChosen("Please Select..."));
    EXPECT_TRUE(throughChosen("Apr 20"));
    EXPECT_TRUE(throughChosen("Round 1"));
}

TEST(ChallengeText, SectionsInOrderAndNoLineBreakAtTheEnd)
{
    const std::string t = challengeModeText();
    EXPECT_EQ(t.rfind("AI MANAGEMENT LEVELS (Updated 10-10-2026)\r\nHLX offers four AI levels:", 0), 0u);
    const std::string last =
        "Higher levels provide more extensive decision-making, not player-rating bonuses or a guarantee of winning.";
    ASSERT_GE(t.size(), last.size());
    EXPECT_EQ(t.substr(t.size() - last.size()), last);
    size_t at = 0;
    for (const char* heading : {"CUSTOM LEAGUES AND CHALLENGE MODE", "LEVEL 0 - TRADITIONAL", "LEVEL 1 - COMPETITIVE",
                                "LEVEL 2 - AMBITIOUS", "LEVEL 3 - EXPERT", "PERSONNEL MANAGEMENT AT LEVELS 1-3",
                                "HOW THE LEVELS WORK"}) {
        const size_t found = t.find("\r\n\r\n\r\n" + std::string(heading) + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << heading;
        at = found + 1;
    }
    for (const char* word : {"LEVELS 1-3\r\nReserves\r\n", "\r\n\r\nWaivers\r\n", "\r\n\r\nTrades\r\n", "\r\n\r\nDraft\r\n"})
        EXPECT_NE(t.find(word), std::string::npos) << word;
}
