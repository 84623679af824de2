// The contract desk over a small league made inline: the actions a contract
// record allows, the term choices, the list rows and notices, the buyout and
// waiver amounts and the changes each action writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/rules/contractdesk.h"
#include "engines/rules/layerfill.h"
#include "engines/rules/roster.h"
#include "engines/rules/shortterm.h"
#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/programarrays.h"

namespace {

constexpr int kTeam = 2;

struct DeskLeague {
    LeagueData d;
    DeskLeague()
    {
        createLeagueArrays(d);
        d.gNumTeams = 3;
        d.gMyTeam = kTeam;
        d.brLimit = 4;
        d.prLimit = 4;
        const int table[] = {0, 5, 10, 4, 15, 3, 0};
        for (int k = 1; k <= 6; ++k)
            d.gLeagueStructure.set(4, k, static_cast<int16_t>(table[k]));
        for (int s = 0; s <= 4; ++s) {
            d.gBatterName.set(kTeam, s, "Batter " + std::to_string(s));
            d.gPitcherName.set(kTeam, s, "Pitcher " + std::to_string(s));
        }
        for (int n = 1; n <= 40; ++n)
            d.gLeagueInfo.set(n, "Info:N:0");
    }
    void flag(int n, const char* value) { d.gLeagueInfo.set(n, std::string("Info:") + value + ":0"); }
    // SC, RS, type, SP, MX, days
    void record(int kind, int slot, std::vector<int> f, int value = 400)
    {
        auto& c = kind == 1 ? d.gBatterContract : d.gPitcherContract;
        for (int i = 0; i < 6; ++i)
            c.set(kTeam, i, slot, f[static_cast<size_t>(i)]);
        (kind == 1 ? d.gBatterSalaryBase : d.gPitcherSalaryBase).set(kTeam, slot, value);
    }
    void cells(int kind, int slot, float release, float trade)
    {
        auto& c = kind == 1 ? d.gBatterCondition : d.gPitcherCondition;
        c.set(kTeam, slot, 2, 0, release);
        c.set(kTeam, slot, 0, 0, trade);
    }
};

std::string statesOf(const ContractActions& a)
{
    std::string s;
    for (bool on : {a.sign, a.extend, a.buyOut, a.release, a.renegotiate, a.drop, a.randomize})
        s += on ? '1' : '0';
    return s;
}

} // namespace

TEST(ContractDesk, ActionsFollowTheRecordAndTheLeagueFlags)
{
    struct Case {
        const char* what;
        std::vector<int> record; // SC, RS, type, SP, MX, days
        float release, trade;
        std::vector<int> flags;  // set flags
        int buyouts, renegotiations;
        const char* mark;
        const char* randomize;   // gRandomizeRequests
        int gamesPlayed;
        const char* states;      // sign, extend, buy out, release, renegotiate, drop, randomize
    };
    const Case cases[] = {
        {"unsigned draftee in the signing phase", {0, 0, 10, 0, 4, 0}, 0, 0, {29}, 0, 0, "", "0|0|0", 0, "1000010"},
        {"draftee outside the signing phase: nothing", {0, 0, 10, 0, 4, 0}, 0, 0, {}, 0, 0, "", "0|0|0", 0, "0000000"},
        {"unsigned type 0 may be signed and dropped", {0, 0, 0, 0, 3, 0}, 0, 0, {29}, 0, 0, "", "0|0|0", 0, "1000010"},
        {"unsigned but traded away: no signing, no drop", {0, 0, 0, 0, 3, 0}, 0, 1, {29, 15}, 0, 0, "", "0|0|0", 0,
         "0000000"},
        {"type 2 out of seasons may be extended", {1, 0, 2, 3, 6, 0}, 0, 0, {29}, 1, 0, "", "0|0|0", 0, "0100000"},
        {"type 1 out of seasons is not extended", {1, 0, 1, 3, 6, 0}, 0, 0, {29}, 1, 0, "", "0|0|0", 0, "0000000"},
        {"seasons left: buyout and renegotiation", {3, 3, 1, 0, 5, 0}, 0, 0, {}, 1, 2, "", "0|0|0", 0, "0010100"},
        {"no buyouts left", {3, 3, 1, 0, 5, 0}, 0, 0, {}, 0, 2, "", "0|0|0", 0, "0000100"},
        {"one season left is not renegotiated", {3, 1, 2, 2, 5, 0}, 0, 0, {}, 0, 2, "", "0|0|0", 0, "0000000"},
        {"type 4 is not renegotiated", {3, 3, 4, 0, 5, 0}, 0, 0, {}, 0, 2, "", "0|0|0", 0, "0000000"},
        {"waiver wire open, release cell 1", {2, 2, 1, 0, 4, 0}, 1, 0, {13}, 0, 0, "", "0|0|0", 0, "0001000"},
        {"short-term deal on the open wire: no release", {1, 1, 5, 0, 1, 30}, 1, 0, {13}, 0, 0, "", "0|0|0", 0,
         "0000000"},
        {"type 3 with flag 21 while the wire is closed", {2, 2, 3, 0, 4, 0}, 1, 0, {21}, 0, 0, "", "0|0|0", 0,
         "0001000"},
        {"traded away: never released", {2, 2, 3, 0, 4, 0}, 1, 1, {13, 21}, 0, 0, "", "0|0|0", 0, "0000000"},
        {"release cell 0: no release", {2, 2, 3, 0, 4, 0}, 0, 0, {13, 21}, 0, 0, "", "0|0|0", 0, "0000000"},
        {"drop by flag 15 alone", {0, 0, 0, 0, 3, 0}, 0, 0, {15}, 0, 0, "", "0|0|0", 0, "0000010"},
        {"dropped already", {0, 0, 9, 0, 3, 0}, 2, 0, {15}, 0, 0, "", "0|0|0", 0, "0000000"},
        {"randomize: chances, nothing pending, games played, flag 23 N", {2, 2, 1, 0, 4, 0}, 0, 0, {}, 0, 0, "",
         " 2|0|0", 5, "0000001"},
        {"randomize: a request pending", {2, 2, 1, 0, 4, 0}, 0, 0, {}, 0, 0, "", " 2|Al|77", 5, "0000000"},
        {"randomize: a career-mode player", {2, 2, 1, 0, 4, 0}, 0, 0, {}, 0, 0, "C", " 2|0|0", 5, "0000000"},
        {"randomize: no games yet", {2, 2, 1, 0, 4, 0}, 0, 0, {}, 0, 0, "", " 2|0|0", 0, "0000000"},
    };
    for (const Case& c : cases) {
        DeskLeague lg;
        for (int kind : {1, 2}) {
            lg.record(kind, 1, c.record);
            lg.cells(kind, 1, c.release, c.trade);
        }
        for (int n : c.flags)
            lg.flag(n, "Y");
        if (std::string(c.what).find("randomize") != std::string::npos)
            lg.flag(23, "N");
        else
            lg.flag(23, "Y");
        lg.d.gBuyoutsLeft = c.buyouts;
        lg.d.gRenegotiationsLeft = c.renegotiations;
        lg.d.gBatterMark.set(kTeam, 1, std::string(c.mark));
        lg.d.gPitcherMark.set(kTeam, 1, std::string(c.mark));
        lg.d.gRandomizeRequests = c.randomize;
        lg.d.gTeamRecord.set(1, kTeam, 1, c.gamesPlayed);
        for (int kind : {1, 2})
            EXPECT_EQ(statesOf(contractActionsOf(lg.d, kind, 1)), c.states) << c.what << ", kind " << kind;
    }
}

TEST(ContractDesk, TermChoicesOfSigningAndRenegotiation)
{
    DeskLeague lg;
    lg.flag(29, "Y");
    lg.record(1, 0, {0, 0, 10, 0, 3, 0});
    ContractChoices c = contractChoicesOf(lg.d, 1, 0);
    EXPECT_TRUE(c.signing);
    EXPECT_EQ(c.signType, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(c.signSeasons, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(c.signSeasonsSelected, 2);
    EXPECT_TRUE(c.renegotiateSeasons.empty());

    // a signed type 2 with 4 seasons left of 6 possible after 1 played
    lg.d.gRenegotiationsLeft = 1;
    lg.record(1, 1, {4, 4, 2, 1, 6, 0});
    c = contractChoicesOf(lg.d, 1, 1);
    EXPECT_FALSE(c.signing);
    EXPECT_EQ(c.signTypeSelected, 1);
    EXPECT_EQ(c.signSeasonsSelected, 3);
    EXPECT_EQ(c.renegotiateType, (std::vector<std::string>{"Type 1", "Type 2", "Type 3"}));
    EXPECT_EQ(c.renegotiateTypeSelected, 1);
    EXPECT_EQ(c.renegotiateSeasons, (std::vector<std::string>{"---", "---", "3", "4", "5"}));
    EXPECT_EQ(c.renegotiateSeasonsSelected, 3);
}

TEST(ContractDesk, RefusedTermChangesNothing)
{
    DeskLeague lg;
    lg.d.gRenegotiationsLeft = 2;
    lg.record(2, 1, {4, 4, 2, 1, 6, 0});
    struct Case {
        int type, seasons;
        bool allowed;
    } const cases[] = {{2, 0, false}, {2, 2, false}, {1, 3, true}, {3, 5, true}, {3, 6, false}, {0, 4, false}};
    for (const Case& c : cases) {
        DeskLeague copy = lg;
        EXPECT_EQ(renegotiateContract(copy.d, 2, 1, c.type, c.seasons), c.allowed) << c.type << " " << c.seasons;
        const ContractRecord r = contractRecordOf(copy.d, 2, 1);
        if (c.allowed) {
            EXPECT_EQ(r.type, c.type);
            EXPECT_EQ(r.seasons, c.seasons);
            EXPECT_EQ(r.remaining, c.seasons);
            EXPECT_EQ(copy.d.gRenegotiationsLeft, 1);
        } else {
            EXPECT_EQ(r.type, 2);
            EXPECT_EQ(r.seasons, 4);
            EXPECT_EQ(r.remaining, 4);
            EXPECT_EQ(copy.d.gRenegotiationsLeft, 2);
        }
    }
}

TEST(ContractDesk, BuyoutCostsAndWritesTheRemainingTerm)
{
    DeskLeague lg;
    lg.d.gLeagueStructure.set(10, 10, 50);
    lg.d.gBuyoutsLeft = 2;
    lg.d.gFinBuyoutCost = 40;
    lg.record(1, 2, {3, 3, 1, 0, 4, 0}, 300);
    EXPECT_EQ(buyoutCostOf(lg.d, 1, 2, 2), 300);
    EXPECT_FALSE(buyOutSeasons(lg.d, 1, 2, 0));
    EXPECT_FALSE(buyOutSeasons(lg.d, 1, 2, 4));
    EXPECT_EQ(lg.d.gBuyoutsLeft, 2);
    ASSERT_TRUE(buyOutSeasons(lg.d, 1, 2, 2));
    EXPECT_EQ(lg.d.gBuyoutsLeft, 1);
    EXPECT_EQ(lg.d.gFinBuyoutCost, 340);
    EXPECT_EQ(contractRecordOf(lg.d, 1, 2).remaining, 1);
    EXPECT_EQ(contractRecordOf(lg.d, 1, 2).seasons, 1);
    // a complete buyout leaves nothing
    ASSERT_TRUE(buyOutSeasons(lg.d, 1, 2, 1));
    EXPECT_EQ(contractRecordOf(lg.d, 1, 2).remaining, 0);
    EXPECT_EQ(contractRecordOf(lg.d, 1, 2).seasons, 0);
    EXPECT_EQ(lg.d.gFinBuyoutCost, 340 + 150);
}

TEST(ContractDesk, WaiverFeeByContractType)
{
    DeskLeague lg;
    lg.d.gLeagueStructure.set(6, 10, 25);
    const struct {
        int type;
        const char* fee;
    } cases[] = {{2, "103 units"}, {3, "no charge"}, {4, "no charge"}, {1, ""}};
    for (const auto& c : cases) {
        lg.record(1, 0, {2, 2, c.type, 0, 4, 0}, 410);
        EXPECT_EQ(waiverFeeText(lg.d, 1, 0), c.fee) << c.type;
    }
}

TEST(ContractDesk, ReleaseAndDropClearTheBullpenRoles)
{
    DeskLeague lg;
    lg.d.gCloserSlot = 3;
    lg.d.gSetUpSlot = 1;
    lg.d.gMopUpSlot = 3;
    lg.d.gRosterPitcherActive.set(3, 1);
    lg.record(2, 3, {0, 0, 0, 0, 3, 0});
    dropWithoutSigning(lg.d, 2, 3);
    EXPECT_EQ(lg.d.gCloserSlot, kNoRoleSlot);
    EXPECT_EQ(lg.d.gMopUpSlot, kNoRoleSlot);
    EXPECT_EQ(lg.d.gSetUpSlot, 1);
    EXPECT_EQ(lg.d.gRosterPitcherActive.get(3), 0);
    EXPECT_EQ(contractRecordOf(lg.d, 2, 3).type, kContractDropped);
    EXPECT_EQ(contractRecordOf(lg.d, 2, 3).releaseCell, 2);

    lg.d.gRosterBatterActive.set(2, 1);
    lg.record(1, 2, {2, 2, 2, 0, 4, 0});
    releaseOnWaivers(lg.d, 1, 2);
    EXPECT_EQ(lg.d.gRosterBatterActive.get(2), 0);
    EXPECT_EQ(contractRecordOf(lg.d, 1, 2).releaseCell, 2);
    EXPECT_EQ(contractRecordOf(lg.d, 1, 2).type, 2);
}

TEST(ContractDesk, SigningExtensionAndRandomizeRequest)
{
    DeskLeague lg;
    lg.record(1, 0, {0, 0, 10, 0, 4, 0}, 200);
    signContract(lg.d, 1, 0, 3, 2);
    ContractRecord r = contractRecordOf(lg.d, 1, 0);
    EXPECT_EQ(r.type, 3);
    EXPECT_EQ(r.seasons, 2);
    EXPECT_EQ(r.remaining, 2);
    lg.record(1, 1, {2, 0, 2, 2, 5, 0}, 200);
    extendContract(lg.d, 1, 1);
    r = contractRecordOf(lg.d, 1, 1);
    EXPECT_EQ(r.seasons, 1);
    EXPECT_EQ(r.remaining, 1);
    // one season: the type's premium (15 %)
    EXPECT_EQ(salaryOf(lg.d, kTeam, 1, 1), 230);

    lg.d.gRandomizeRequests = " 2|0|0";
    lg.d.gBatterNumber.set(kTeam, 1, 4711);
    requestRandomize(lg.d, 1, 1);
    EXPECT_EQ(lg.d.gRandomizeRequests, " 1|Batter 1|4711");
    lg.d.gRandomizeRequests = " 0|0|0";
    requestRandomize(lg.d, 1, 1);
    EXPECT_EQ(lg.d.gRandomizeRequests, "-1|Batter 1|4711");
}

TEST(ContractDesk, ListRowsIconsAndNotices)
{
    DeskLeague lg;
    createProgramArrays();
    lg.d.gLgSchedule = "Poison Tournament";
    lg.flag(16, "Y");
    lg.flag(22, "Y");
    lg.flag(21, "Y");
    lg.d.gBatterName.set(kTeam, 1, std::string("OPEN"));
    lg.d.gPitcherName.set(kTeam, 1, std::string("OPEN"));
    lg.record(1, 0, {0, 0, 0, 0, 3, 0}, 90);                 // unsigned, no type image
    lg.record(1, 2, {2, 2, 3, 0, 4, 0}, 250);                // waivable by flag 21
    lg.cells(1, 2, 1, 0);
    lg.record(1, 3, {1, 1, 5, 0, 1, 30}, 120);               // 30 days
    lg.record(1, 4, {1, 1, 2, 4, 5, 0}, 120);                // last season
    lg.cells(1, 4, 1, 1);                                    // traded: never waivable
    lg.d.gBatterSalary.set(kTeam, 2, 12.5f);
    const std::vector<ContractListRow> rows = contractListRows(lg.d, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].slot, 2);
    EXPECT_EQ(rows[0].images[1], kImageUnsigned);
    EXPECT_EQ(rows[0].images[7], -1);
    EXPECT_EQ(rows[1].images[2], kImageWaivable);
    EXPECT_EQ(rows[1].images[7], 37);
    EXPECT_EQ(rows[1].cells[12], "250");
    EXPECT_EQ(rows[1].cells[13], std::to_string(salaryOf(lg.d, kTeam, 1, 2)));
    EXPECT_EQ(rows[1].cells[14], "13");
    EXPECT_EQ(rows[2].cells[15], "30 Days");
    EXPECT_EQ(rows[3].cells[15], "End of tournament.");
    EXPECT_EQ(rows[3].images[2], -1);
    EXPECT_EQ(rows[3].images[4], kImageTraded);
    EXPECT_EQ(rows[0].images[0], kImageLink);

    // pitchers keep a blank row for an open slot
    const std::vector<ContractListRow> pitchers = contractListRows(lg.d, 2);
    ASSERT_EQ(pitchers.size(), 5u);
    EXPECT_EQ(pitchers[1].cells[5], "");
    EXPECT_EQ(pitchers[1].images[0], -1);

    const ContractRecord lastSeason{1, 1, 5, 2, 3, 0};
    EXPECT_EQ(expirationNotice(lastSeason, "Tournament of Tournaments"), "End of current season.");
    EXPECT_EQ(expirationNotice(lastSeason, "Regular"), "End of current season.");
}

TEST(ShortTerm, OfferedLengthsAndTheirCodes)
{
    LeagueData d;
    createLeagueArrays(d);
    d.gOtfContract.set(3, std::string("20,Al Ames,5,2,100,200,300|0^0^45^0^0^80^0^Ready"));
    d.gOtfContract.set(4, std::string("20,Bo Bell,5,2,100,200,300|1^0^0^0^0^0^0^Wants more"));
    std::vector<std::string> names;
    for (const ShortTermLength& l : shortTermOffersOf(d, 3))
        names.push_back(l.name);
    EXPECT_EQ(names, (std::vector<std::string>{"30 Day", "90 Day"}));
    EXPECT_TRUE(shortTermOffersOf(d, 4).empty());
    EXPECT_EQ(shortTermCodeOf("90 Day"), "0,5");
    EXPECT_EQ(shortTermCodeOf("120 Day"), "0,6");
    EXPECT_EQ(shortTermCodeOf(kCurrentlyUnsignable), "");
}

TEST(ContractDesk, TabCombosChooseTheSelectedSlotPastOpenSlots)
{
    DeskLeague lg;
    lg.d.gBatterName.set(kTeam, 1, std::string("OPEN"));
    lg.d.gPitcherName.set(kTeam, 0, std::string("OPEN"));
    const LayerModel m = layer6ModelOf(lg.d, 3, 2);
    const TabCombo* batters = findCombo(m, TabField::ContractBatters);
    const TabCombo* pitchers = findCombo(m, TabField::ContractPitchers);
    ASSERT_NE(batters, nullptr);
    ASSERT_NE(pitchers, nullptr);
    EXPECT_EQ(batters->items[static_cast<size_t>(batters->selected)], "Batter 3");
    EXPECT_EQ(pitchers->items[static_cast<size_t>(pitchers->selected)], "Pitcher 2");
}
