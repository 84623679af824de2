// Whether transactions are open today, and the status and options of a
// reserve slot, over a small league made inline.
#include <gtest/gtest.h>

#include "engines/rules/reserves.h"
#include "leaguedata/leaguearrays.h"

namespace {

struct ReserveLeague {
    LeagueData d;
    ReserveLeague()
    {
        createLeagueArrays(d);
        d.gNumTeams = 4;
        d.gMyTeam = 2;
        d.gReserveRoster = "Traditional";
        d.gLeagueSetting.set(1, "3,2027-05-02,07:00,dates=40");
        d.gTodayIndex = 20;
        d.gDayDate.set(20, "Apr 20");
        d.gSeasonBoundary = "1950";
        d.gLgDuration = 0;
    }
};

int noFirstSeason(int) { return 0; }

} // namespace

TEST(ReserveRules, TransactionsStateByReserveSettingPhaseAndDate)
{
    struct Case {
        const char* reserve;
        int career;
        const char* phase;
        const char* today;
        const char* text;
        std::vector<std::string> pictures;
    } cases[] = {
        {"Traditional", 0, "3,2027-05-02,07:00,dates=40", "Apr 20", "OPEN|Y", {"open.png"}},
        {"Off", 0, "3,2027-05-02,07:00,dates=40", "Apr 20", "CLOSED - Reopens after Draft|Y", {"opens_after_draft.png"}},
        {"Off", 1, "3,2027-05-02,07:00,dates=40", "Apr 20", "CLOSED - Custom Sim|Y", {"unavailable.png"}},
        {"Traditional", 1, "3,2027-05-02,07:00,dates=40", "Apr 20", "OPEN|Y", {"open.png"}},
        {"Traditional", 0, "3,2027-05-02,07:00,dates=40", "Sep 12", "OPEN|N", {"open.png", "closed.png"}},
        {"Off", 1, "3,2027-05-02,07:00,dates=40", "Sep 12", "CLOSED - Custom Sim|N", {"unavailable.png", "closed.png"}},
        {"Traditional", 0, "3,2027-05-02,07:00,dates=40", "Sep 12 Sep", "OPEN|Y", {"open.png"}}, // twice is not once
        {"Traditional", 0, "3,2027-05-02,07:00,dates=40", "Oct 2", "CLOSED - Reopens after Draft|Y", {"opens_after_draft.png"}},
        {"Traditional", 0, "3,2027-05-02,07:00,transactions=0", "Apr 20", "CLOSED - Reopens after Draft|Y", {"opens_after_draft.png"}},
        {"Traditional", 0, "3,2027-05-02,07:00,draft=1", "Apr 20", "CLOSED - Reopens after Draft|Y", {"opens_after_draft.png"}},
        {"Traditional", 0, "draft,draft=1", "Apr 20", "OPEN|Y", {"open.png"}},
        {"Traditional", 0, "3,2027-05-02,07:00,transactions=1", "Apr 20", "OPEN|Y", {"open.png"}},
    };
    for (const Case& c : cases) {
        ReserveLeague lg;
        lg.d.gReserveRoster = c.reserve;
        lg.d.gCareerMode = c.career;
        lg.d.gLeagueSetting.set(1, c.phase);
        lg.d.gDayDate.set(20, c.today);
        const TransactionsState s = transactionsStateOf(lg.d);
        EXPECT_EQ(s.text(), c.text) << c.reserve << " " << c.phase << " " << c.today;
        EXPECT_EQ(s.pictures, c.pictures) << c.reserve << " " << c.phase << " " << c.today;
    }
}

TEST(ReserveRules, CallUpOrderAndShortTermOptions)
{
    ReserveLeague lg;
    lg.d.gOtfContract.set(4, "12,Abe Lincoln,7,3,5001,6001,480|0^0^120^0^0^0^300^Good arm");
    lg.d.gOtfOffer.set(4, "0,2");
    const ReserveSlotText t = reserveSlotTextOf(lg.d, 4, noFirstSeason);
    const std::string note =
        "You can opt to have Abe Lincoln play in CAREER MODE. Use the CAR button to put him in Career Mode.";
    const std::string order =
        "30 Day call up order issued. You should see him on your regular roster in the next update packet.";
    EXPECT_EQ(t.status, note + " " + order);
    EXPECT_TRUE(t.actionEnabled);
    EXPECT_EQ(t.options,
              "Short-Term Options\r\n"
              "  30 Day Contract: 120 units\r\n"
              " 120 Day Contract: 300 units\r\n"
              "\r\n"
              "Long-Term Option\r\n"
              "For the rest of this season, your cost would be 480 units, pro-rated from call up date. Since Abe "
              "Lincoln would stay on the roster through the end of the season, he would be eligible to receive a "
              "regular contract type at the next signing opportunity. He would also be eligible for the postseason.");
    EXPECT_EQ(t.text(), t.status + "|" + t.options);
}

TEST(ReserveRules, StatusByDecisionCareerAndSeason)
{
    struct Case {
        const char* name;
        const char* tail; // after the first "|"
        const char* offer;
        int firstSeason;
        std::string status;
        bool enabled;
    } cases[] = {
        {"Abe Lincoln", "0^15^0^0^0^0^0^Hi", "0,0", 0, "Ready to be called up", false},
        {"Abe Lincoln", "0^15^0^0^0^0^0^Hi", "0,10", 1960,
         "NOTE: Abe Lincoln MUST play in CAREER MODE. Open-Ended call up order issued. You should see him on your "
         "regular roster in the next update packet.",
         true},
        {"Abe Lincoln\x99", "0^15^0^0^0^0^0^Hi", "0,1", 1940,
         "Abe Lincoln will play in CAREER MODE. If eligible, you can use the CAR button to take him out of Career "
         "Mode if you don't want this. 15 Day call up order issued. You should see him on your regular roster in the "
         "next update packet.",
         true},
        {"Abe Lincoln", "1^0^0^0^0^0^0^Wants a deal", "0,0", 0, "Wants a deal", false},
        {"Abe Lincoln", "1^0^0^0^0^0^0^Wants a deal", "250,0", 0,
         "NOTE: You can opt to have Abe Lincoln play in CAREER MODE if he accepts your offer. Use the CAR button to "
         "put him in Career Mode. Made offer of 250 units. Check here for a response after you download the next "
         "update packet. The better the player, the greater the chance your offer could be ignored. So, be "
         "persistent. If Abe Lincoln accepts your offer, he'll join your active roster automatically.",
         true},
        {"Abe Lincoln", "0^15^0^0^0^0^0^Hi", "PoolChangeRequested,0", 0,
         "Waiting for a pool change to '' - no other action is possible at this time.", false},
    };
    for (const Case& c : cases) {
        ReserveLeague lg;
        lg.d.gOtfContract.set(1, std::string("9,") + c.name + ",7,3,5001,6001,480|" + c.tail);
        lg.d.gOtfOffer.set(1, c.offer);
        int asked = 0;
        const ReserveSlotText t = reserveSlotTextOf(lg.d, 1, [&](int simId) {
            asked = simId;
            return c.firstSeason;
        });
        EXPECT_EQ(t.status, c.status) << c.offer;
        EXPECT_EQ(t.actionEnabled, c.enabled) << c.offer;
        if (std::string(c.offer) == "0,10") {
            EXPECT_EQ(asked, 6001);
        }
    }
}

TEST(ReserveRules, OptionsOfAnInsistingPlayerAndOfALateSeason)
{
    ReserveLeague lg;
    lg.d.gOtfContract.set(2, "9,Abe Lincoln,7,3,5001,6001,480|1^15^0^0^0^0^0^Wants a deal");
    lg.d.gOtfOffer.set(2, "0,0");
    EXPECT_EQ(reserveSlotTextOf(lg.d, 2, noFirstSeason).options,
              "Short-Term Options\r\n"
              "Abe Lincoln wants a chance to 'stick' with your club and insists he will not play on a short term "
              "contract. You have 9 season days remaining until he leaves your reserve roster.\r\n"
              "\r\n"
              "Long-Term Option\r\n"
              "For the remainder of this season, your cost would be 480 units pro-rated from the call up date. Since "
              "Abe Lincoln would stay through the end of the season, he would be eligible for a regular contract type "
              "at the next signing opportunity and be eligible for the postseason. However, he's waiting for you to "
              "offer a suitable signing bonus before he'll join your club.");
    lg.d.gLgDuration = 3;
    lg.d.gOtfContract.set(2, "9,Abe Lincoln,7,3,5001,6001,480|0^15^0^0^0^0^0^");
    EXPECT_EQ(reserveSlotTextOf(lg.d, 2, noFirstSeason).options,
              "Short-Term Options\r\n  15 Day Contract: 15 units\r\n\r\nLong-Term Option\r\n"
              "Abe Lincoln would stay on the roster through the end of the season and be eligible for the postseason.");
    lg.d.gDayDate.set(20, "Sep 3"); // no long-term option in September
    EXPECT_EQ(reserveSlotTextOf(lg.d, 2, noFirstSeason).options, "Short-Term Options\r\n  15 Day Contract: 15 units");
    lg.d.gOtfContract.set(2, "0,Abe Lincoln,7,3,5001,6001,480|0^15");
    const ReserveSlotText empty = reserveSlotTextOf(lg.d, 2, noFirstSeason);
    EXPECT_EQ(empty.text(), "|");
}
