// The trade negotiator's lists over a small league made inline: eligibility
// by the league's rules, the marks, accepted offers, the other team's list,
// the held draft picks, and the fill once the scan is in (the scan the fill
// starts: tests/server/tradeoffers_test.cpp).
#include <gtest/gtest.h>

#include "engines/rules/tradedesk.h"
#include "engines/rules/tradelist.h"
#include "leaguedata/programarrays.h"

namespace {

constexpr int kA = 1;
constexpr int kB = 2;

struct TradeLeague {
    LeagueData d;
    TradeLeague()
    {
        createLeagueArrays(d);
        d.gNumTeams = 3;
        d.brLimit = 3;
        d.prLimit = 1;
        d.gTeamName.set(1, "Capitals of Avon");
        d.gTeamName.set(2, "Hollow Creek Owls");
        d.gTeamName.set(3, "Riverside Rowdies");
        for (int t = 1; t <= 3; ++t) {
            for (int s = 0; s <= 3; ++s)
                d.gBatterName.set(t, s, kOpenSlotName);
            for (int s = 0; s <= 1; ++s)
                d.gPitcherName.set(t, s, kOpenSlotName);
        }
        // team a: a pool-7 regular, a type-5 player, one of an accepted offer,
        // one without seasons; a pool-2 pitcher
        batter(kA, 0, "Abel Marsh", 101, 7, 3, 1);
        batter(kA, 1, "Bo Keane", 102, 13, 2, 5);
        batter(kA, 2, "Cy Traded", 103, 8, 2, 1);
        batter(kA, 3, "Dee Free", 104, 9, 0, 1);
        pitcher(kA, 0, "Pat Ace", 111, 2, 2, 2);
        // team b: a type-6 player and one team a will not take back, a type-10 draftee
        batter(kB, 0, "Ed Stay", 201, 13, 1, 6);
        batter(kB, 1, "Flo Note", 202, 13, 2, 1);
        batter(kB, 2, "Gil Draft", 203, 6, 2, 10);
        pitcher(kB, 1, "Hal Arm", 211, 5, 1, 1);
        d.gTeamNote.set(kA, " 202|999");
        // picks held now: team b holds its own first and team c's third-round
        // farthest pick; team a its own second-round next pick
        d.gDraftPickTable.set(1, 1, 2, 1, kB);
        d.gDraftPickTable.set(1, 1, 2, 2, kB);
        d.gDraftPickTable.set(3, 3, 3, 1, 3);
        d.gDraftPickTable.set(3, 3, 3, 2, kB);
        d.gDraftPickTable.set(1, 2, 1, 1, kA);
        d.gDraftPickTable.set(1, 2, 1, 2, kA);
    }
    void batter(int t, int s, const std::string& name, int number, int pool, int seasons, int type)
    {
        d.gBatterName.set(t, s, name);
        d.gBatterNumber.set(t, s, number);
        d.gBatterDbId.set(t, s, 5000 + number);
        d.gBatterPool.set(t, s, pool);
        d.gBatterContract.set(t, 0, s, seasons);
        d.gBatterContract.set(t, 2, s, type);
    }
    void pitcher(int t, int s, const std::string& name, int number, int pool, int seasons, int type)
    {
        d.gPitcherName.set(t, s, name);
        d.gPitcherNumber.set(t, s, number);
        d.gPitcherDbId.set(t, s, 5000 + number);
        d.gPitcherPool.set(t, s, pool);
        d.gPitcherContract.set(t, 0, s, seasons);
        d.gPitcherContract.set(t, 2, s, type);
    }
};

// An accepted offer that moves batter 103 and a refused one that moves 101.
const std::vector<std::string> kOffers = {
    "Deal^01_02_id00001.txt~{SE}{OR-5}|{DS}{AC}|||~1^2,1,00103,,,~1^2,2,,,10,",
    "Other^01_02_id00002.txt~{SE}{OR-6}|{DS}{RF}|||~1^2,1,00101R,,,~1^2,2,,,,",
};

std::string label(int kind, int team, int slot)
{
    return (kind == 2 ? "B" : "P") + std::to_string(team) + std::to_string(slot);
}

std::vector<std::string> keys(const std::vector<TradeListRow>& rows)
{
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(r.key);
    return out;
}

} // namespace

void PrintTo(const TradeListRow& r, std::ostream* os) { *os << r.display << " / " << r.key; }
void PrintTo(const TradeListText& t, std::ostream* os) { *os << static_cast<int>(t.line) << " " << t.text; }

TEST(TradeListFill, AcceptedOffersGiveTheirBattersAndPitchers)
{
    EXPECT_EQ(acceptedOfferPlayers(kOffers), (std::vector<std::string>{"1;103"}));
    EXPECT_EQ(acceptedOfferPlayers({"x~{OR}|{DS}{AC}{AC}|~1^2,1,00105,,~1^2,2,,00206R;00207,"}),
              std::vector<std::string>{});
    EXPECT_EQ(acceptedOfferPlayers({"x~{OR}|{DS}{AC}|~1^2,1,00105,,~1^2,2,,00206R;00207,"}),
              (std::vector<std::string>{"1;105", "2;206", "2;207"}));
}

TEST(TradeListFill, RulesOfTheLeagueDecideWhoIsListed)
{
    struct Case {
        const char* info21;
        const char* phase;
        std::vector<std::string> keysA, keysB, ineligibleA, ineligibleB;
    } cases[] = {
        {"x:N", "dates=3",
         {"1;00101;*;5101", "2;00111;*;5111"},
         {"1;00203;*;5203", "2;00211;;5211"},
         {"Bo Keane", "Cy Traded", "Dee Free"},
         {"Ed Stay", "Flo Note"}},
        {"x:Y", "transactions=3",
         {"1;00101;;5101", "2;00111;;5111"},
         {"2;00211;;5211"},
         {"Bo Keane", "Cy Traded"},
         {"Ed Stay", "Flo Note", "Gil Draft"}},
        {"x:Y", "dates=3",
         {"1;00101;;5101", "1;00104;;5104", "2;00111;;5111"},
         {"2;00211;;5211"},
         {"Bo Keane", "Cy Traded"},
         {"Ed Stay", "Flo Note", "Gil Draft"}},
    };
    for (const auto& c : cases) {
        TradeLeague l;
        l.d.gLeagueInfo.set(21, c.info21);
        l.d.gLeagueSetting.set(1, std::string("1,2026-06-01,10:00,") + c.phase);
        const TradeLists lists = tradeListsOf(l.d, kA, kB, kOffers, label);
        EXPECT_EQ(keys(lists.players[0]), c.keysA) << c.info21 << " " << c.phase;
        EXPECT_EQ(keys(lists.players[1]), c.keysB) << c.info21 << " " << c.phase;
        EXPECT_EQ(lists.ineligible[0], c.ineligibleA) << c.info21 << " " << c.phase;
        EXPECT_EQ(lists.ineligible[1], c.ineligibleB) << c.info21 << " " << c.phase;
    }
}

TEST(TradeListFill, RowsPicksAndTexts)
{
    TradeLeague l;
    l.d.gLeagueInfo.set(21, "x:N");
    const TradeLists lists = tradeListsOf(l.d, kA, kB, kOffers, label);
    ASSERT_EQ(lists.players[0].size(), 2u);
    EXPECT_EQ(lists.players[0][0].display, "Abel Marsh; B10;0");
    EXPECT_EQ(lists.players[0][1].display, "Pat Ace; P10;0");
    // side 0 lists team b's picks, side 1 team a's; long names shortened to 12 characters
    EXPECT_EQ(lists.picks[0], (std::vector<TradeListRow>{{"NXD; 1st Rnd,Hol.eekOwls Pick", "1-1-2"},
                                                         {"FAR; 3rd Rnd,Riv.Rowdies Pick", "3-3-3"}}));
    EXPECT_EQ(lists.picks[1], (std::vector<TradeListRow>{{"NXD; 2nd Rnd,CapitalsAvon Pick", "1-2-1"}}));
    EXPECT_EQ(tradeListTexts(lists),
              (std::vector<TradeListText>{
                  {TradeListLine::IneligibleA, "NOT ELIGIBLE to Trade:\rBo Keane, Cy Traded, Dee Free"},
                  {TradeListLine::IneligibleB, "NOT ELIGIBLE to Trade:\rEd Stay, Flo Note"},
                  {TradeListLine::Status, "After you design your offer, click 'Send'."}}));
}

TEST(TradeListFill, AfterTheScanTheListsFillTheNegotiatorsArrays)
{
    createProgramArrays();
    gTradePlayersA.set(1, 5, "stale");
    TradeLeague l;
    l.d.gLeagueInfo.set(21, "x:N");
    gLeague = l.d;
    // no offer in the scan
    const auto texts = tradeListFillFrom(std::vector<std::string>(61), kA, kB);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(gTradePlayersB.get(0, 0), "1;00101;*;5101");
    // no offer was accepted in the (empty) scan: batter 103 is listed too
    EXPECT_EQ(gTradePlayersB.get(0, 1), "1;00103;*;5103");
    EXPECT_EQ(gTradePlayersB.get(0, 2), "2;00111;*;5111");
    EXPECT_EQ(gTradePlayersB.get(0, 3), "");
    EXPECT_EQ(gTradePlayersA.get(1, 5), "");
    EXPECT_EQ(gTradePicksB.get(0, 1), "3-3-3");
    EXPECT_EQ(gTradePicksA.get(1, 0), "NXD; 2nd Rnd,CapitalsAvon Pick");
    // the names that may not be traded are kept for the negotiator too, as its labels show them
    for (int side = 0; side <= 1; ++side) {
        std::string names;
        for (long r = 0; r <= 39 && !gTradeDesk.gTradeIneligible.get(side, r).empty(); ++r)
            names += (names.empty() ? "" : ", ") + gTradeDesk.gTradeIneligible.get(side, r);
        EXPECT_FALSE(names.empty()) << side;
        EXPECT_EQ(texts[side].text, "NOT ELIGIBLE to Trade:\r" + names) << side;
    }
    createLeagueArrays(gLeague);
}
