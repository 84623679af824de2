// The team-rule checks (bullpen roles, rotation, batting roster) over a small
// hand-built team.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engines/rules/diagnostics.h"
#include "engines/rules/upcoming.h"
#include "leaguedata/leaguearrays.h"

namespace {

constexpr int kTeam = 2;
constexpr int kToday = 10;

struct RulesLeague {
    LeagueData d;
    RulesLeague()
    {
        createLeagueArrays(d);
        d.gNumTeams = 4;
        d.gMyTeam = kTeam;
        d.brLimit = 11;
        d.prLimit = 9;
        d.gTodayIndex = kToday;
        d.gTeamName.set(kTeam, "Owls");
        d.gActiveRosterLimit = "22";
        d.gDesignatedHitter = "N";
        d.gLeagueStructure.set(2, 2, 500);
        for (int day = 1; day <= kScheduleDays; ++day)
            d.gDayDate.set(day, "Sep " + std::to_string(day));
        for (int s = 0; s <= d.prLimit; ++s) {
            d.gPitcherName.set(kTeam, s, "Pitcher " + std::to_string(s));
            d.gRosterPitcherActive.set(s, 1);
            d.gPitcherContract.set(kTeam, 0, s, 1);
            d.gRosterPitcherStartOk.set(s, 1);
            d.gPitcherPool.set(kTeam, s, 1);
            d.gPitcherFat.set(kTeam, s, 10.0f);
        }
        for (int s = 0; s <= d.brLimit; ++s) {
            d.gBatterName.set(kTeam, s, "Batter " + std::to_string(s));
            d.gRosterBatterActive.set(s, 1);
            d.gBatterContract.set(kTeam, 0, s, 1);
            d.gRosterSubPlayer.set(s, -1);
        }
        // batters 0..7 start at positions 2..9, 8..11 sit on the bench
        for (int s = 0; s <= d.brLimit; ++s)
            if (s <= 7)
                d.gBatterPosPermit.set(s, s + 2, 1);
            else
                d.gRosterBatterStart.set(s, 1);
        d.gRotationSize.set(kTeam, 5);
        d.gRotationMode.set(kTeam, 1);
        d.gRotationNext.set(kTeam, 1);
        for (int p = 1; p <= 5; ++p)
            d.gRotation.set(kTeam, p, static_cast<int16_t>(p - 1));
        d.gCloserSlot = 8;
        d.gSetUpSlot = 7;
        d.gMopUpSlot = 9;
    }
};

} // namespace

TEST(Diagnostics, RotationIsNormalisedBeforeItIsTested)
{
    struct Case {
        int depth, type, next;
        int wantType, wantNext;
    };
    const Case cases[] = {{5, 4, 7, 1, 1}, {6, 4, 6, 4, 6}, {7, 4, 8, 4, 1}, {3, 4, 2, 1, 2}};
    for (const auto& c : cases) {
        RulesLeague lg;
        lg.d.gRotationSize.set(kTeam, c.depth);
        lg.d.gRotationMode.set(kTeam, c.type);
        lg.d.gRotationNext.set(kTeam, c.next);
        const auto r = diagnosticsOf(lg.d, 2, 0);
        EXPECT_EQ(r.text, "|PASS") << c.depth;
        EXPECT_EQ(lg.d.gRotationMode.get(kTeam), c.wantType) << c.depth;
        EXPECT_EQ(lg.d.gRotationNext.get(kTeam), c.wantNext) << c.depth;
        EXPECT_FALSE(r.ask);
    }
}

TEST(Diagnostics, EachRuleGroupGivesItsFirstFailure)
{
    using Edit = std::function<void(LeagueData&)>;
    struct Case {
        int mode;
        Edit edit;
        std::string text;
    };
    const std::vector<Case> cases = {
        {2, [](LeagueData&) {}, "|PASS"},
        {2, [](LeagueData& d) { d.gRotation.set(kTeam, 3, 9); }, "Mop-Up Man not allowed in Rotation.|FAIL"},
        {2, [](LeagueData& d) { d.gPitcherName.set(kTeam, 1, "OPEN"); }, "Ineligible Pitcher in Rotation - OPEN|FAIL"},
        {2, [](LeagueData& d) { d.gPitcherContract.set(kTeam, 0, 2, 0); },
         "Ineligible Pitcher in Rotation - Pitcher 2|FAIL"},
        {2, [](LeagueData& d) { d.gRosterPitcherStartOk.set(3, 0); d.gRosterPitcherRole.set(3, 2); },
         "Ineligible RP in Rotation - Pitcher 3|FAIL"},
        {2, [](LeagueData& d) { d.gRosterPitcherStartOk.set(3, 0); },
         "Ineligible Pitcher in Rotation - Pitcher 3|FAIL"},
        {2, [](LeagueData& d) { d.gDayDate.set(kToday, "Oct 1"); d.gPitcherPool.set(kTeam, 4, 4); },
         "Pitcher 4 ineligible - RP and OEP cannot start in the postseason unless in CAR mode.|FAIL"},
        {2,
         [](LeagueData& d) {
             d.gDayDate.set(kToday, "Oct 1");
             d.gPitcherPool.set(kTeam, 4, 4);
             d.gPitcherName.set(kTeam, 4, std::string("Pitcher 4") + kCareerMark);
         },
         "|PASS"},
        {2, [](LeagueData& d) { d.gPitcherRealPlay.set(kTeam, 1, 501); },
         "Pitcher 1 ineligible due to Excessive RPL.|FAIL"},
        {2,
         [](LeagueData& d) {
             // a custom league checks 15 rows; the game tomorrow goes to position 1
             d.gCustomLeague = 1;
             d.gScheduleText.set(kTeam, kToday + 1, "11,2@3,3,5.011.1,,,0-0");
             d.gPitcherFat.set(kTeam, 0, 6.5f);
         },
         "Pitcher 0 must have at least 2 days more rest before he can pitch.|FAIL"},
        {2,
         [](LeagueData& d) {
             d.gCustomLeague = 1;
             d.gScheduleText.set(kTeam, kToday + 3, "13,2@3,3,5.013.1,,,0-0");
             d.gPitcherFat.set(kTeam, 0, 6.5f);
         },
         "|PASS"},
        {1, [](LeagueData&) {}, "|PASS"},
        {1, [](LeagueData& d) { d.gCloserSlot = 18; d.gSetUpSlot = 18; d.gMopUpSlot = 18; }, "|PASS"},
        {1, [](LeagueData& d) { d.gCloserSlot = 12; }, "The Closer slot is empty or invalid.|FAIL"},
        {1, [](LeagueData& d) { d.gPitcherName.set(kTeam, 7, "OPEN"); },
         "The Set-Up Man slot is empty or invalid.|FAIL"},
        {1, [](LeagueData& d) { d.gRosterPitcherActive.set(8, 0); }, "Closer Pitcher 8 is inactive.|FAIL"},
        {1, [](LeagueData& d) { d.gPitcherContract.set(kTeam, 0, 9, 0); }, "Pitcher 9 is not under contract.|FAIL"},
        {1, [](LeagueData& d) { d.gRosterPitcherRole.set(7, 1); },
         "Pitcher 7 is restricted to starting and cannot be the Set-Up Man.|FAIL"},
        {1, [](LeagueData& d) { d.gCloserSlot = 2; },
         "Pitcher 2 cannot be both a starter and the Closer.|FAIL"},
        {1, [](LeagueData& d) { d.gMopUpSlot = 8; }, "Pitcher 8 cannot hold more than one bullpen role.|FAIL"},
        {3, [](LeagueData&) {}, "|PASS"},
        {3, [](LeagueData& d) { d.gActiveRosterLimit = "21"; },
         "Active roster size of 22 exceeds the league limit of 21.|FAIL"},
        {3, [](LeagueData& d) { d.gRosterBatterActive.set(0, 0); }, "No active starter may play C.|FAIL"},
        {3, [](LeagueData& d) { d.gRosterBatterStart.set(5, 1); }, "No active starter may play LF.|FAIL"},
        {3,
         [](LeagueData& d) {
             d.gRosterSubEnabled.set(1, 1);
             d.gRosterSubPlayer.set(1, 8);
             d.gRosterSubPosition.set(1, 3);
             d.gRosterSubInning.set(1, 7);
         },
         "Batter 8 needs permission to play 1B|FAIL"},
        {3,
         [](LeagueData& d) {
             d.gRosterSubEnabled.set(1, 1);
             d.gRosterSubPlayer.set(1, 1);
         },
         "Batter 1 has no valid substitute.|FAIL"},
        {3,
         [](LeagueData& d) {
             d.gRosterSubEnabled.set(1, 1);
             d.gRosterSubPlayer.set(1, 8);
             d.gBatterPosPermit.set(8, 3, 1);
             d.gRosterSubPosition.set(1, 3);
             d.gRosterSubInning.set(1, 10);
         },
         "The substitution for Batter 1 has an invalid inning.|FAIL"},
        {3,
         [](LeagueData& d) {
             d.gRosterPlatoon.set(2, 1);
             d.gRosterPlatoonPartner.set(2, 9);
             d.gRosterPlatoonPartner.set(9, 3);
         },
         "Batter 9 is not platooned with Batter 2.|FAIL"},
        {3,
         [](LeagueData& d) {
             d.gRosterPlatoon.set(2, 1);
             d.gRosterPlatoonPartner.set(2, 9);
             d.gRosterPlatoonPartner.set(9, 2);
             d.gRosterPlatoonPosition.set(2, 4);
         },
         "The platoon of Batter 2 and Batter 9 needs a position both may play.|FAIL"},
    };
    int i = 0;
    for (const auto& c : cases) {
        RulesLeague lg;
        c.edit(lg.d);
        EXPECT_EQ(diagnosticsOf(lg.d, c.mode, 0).text, c.text) << "case " << i;
        ++i;
    }
}

TEST(Diagnostics, InteractiveFailureAsksAndAbortIsDescribedInOrder)
{
    RulesLeague lg;
    lg.d.gRotation.set(kTeam, 2, 9);
    const auto r = diagnosticsOf(lg.d, 2, 1);
    EXPECT_EQ(r.text, "Mop-Up Man not allowed in Rotation.|FAIL");
    ASSERT_TRUE(r.ask);
    EXPECT_EQ(r.title, "Diagnostic Message");
    EXPECT_EQ(r.question,
              "Mop-Up Man not allowed in Rotation.\r\n\r\nUnfortunately for the stability of the sim you are required "
              "to fix this issue before any changes can be recorded. If you can't figure out how, ask for help in the "
              "Live Chat window! If you want to close this window without recording your changes, click ABORT.");
    EXPECT_EQ(r.buttons, (std::vector<std::string>{"OK, I'LL FIX!", "ABORT"}));
    EXPECT_EQ(r.abort.statusLog,
              "Alert! Owls changes were not recorded because a diagnostic issue remains unresolved.");
    // what ABORT does in the windows: tests/windows/portal/diagnostic_abort_test.cpp
    // a pass asks nothing
    RulesLeague ok;
    EXPECT_FALSE(diagnosticsOf(ok.d, 2, 1).ask);
}

TEST(Diagnostics, LoadedLeagueRotationCheckNormalisesAndRebuildsTheUpcomingRows)
{
    RulesLeague lg;
    lg.d.gRotationMode.set(kTeam, 4);
    lg.d.gRotationNext.set(kTeam, 7);
    lg.d.gRotation.set(kTeam, 5, 9); // the mop-up man starts 5th
    gLeague = lg.d;
    gGameCheckList.reset();
    const auto r = diagnostics(2, 0, 0);
    EXPECT_EQ(r.text, "Mop-Up Man not allowed in Rotation.|FAIL");
    EXPECT_FALSE(r.ask);
    EXPECT_EQ(gLeague.gRotationMode.get(kTeam), 1);
    EXPECT_EQ(gLeague.gRotationNext.get(kTeam), 1);
    EXPECT_EQ(gGameCheckList.get(0), "Sep 10,,No Game,,No Game,No Game,");
    gGameCheckList.reset();
    gGameCheckHost.reset();
    gLeague = LeagueData();
}
