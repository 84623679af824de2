// The trade record, the negotiator's slot routines and the trade values over a
// small four-team league made inline (the owner team 2, the partner team 3).
#include <gtest/gtest.h>

#include <regex>

#include "engines/rules/counts.h"
#include "engines/rules/tradedesk.h"
#include "engines/rules/tradestr.h"
#include "engines/rules/tradevalue.h"
#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/programarrays.h"

namespace {

constexpr int kOwner = 2;
constexpr int kPartner = 3;

struct TradeLeague {
    LeagueData d;
    TradeLeague()
    {
        createLeagueArrays(d);
        createProgramArrays();
        gTradeDesk.clear();
        d.gNumTeams = 4;
        d.gMyTeam = kOwner;
        d.brLimit = 4;
        d.prLimit = 3;
        d.gPacketId = "2026.45";
        d.gOwnerContact = "me@example.test|Sam|x";
        const char* names[] = {"", "The Owls", "Kestrels", "Northern Lights Baseball", "Rivermen"};
        for (int t = 1; t <= 4; ++t) {
            d.gTeamName.set(t, names[t]);
            for (int s = 0; s <= d.brLimit; ++s)
                d.gBatterName.set(t, s, "OPEN");
            for (int s = 0; s <= d.prLimit; ++s)
                d.gPitcherName.set(t, s, "OPEN");
        }
        d.gLeagueStructure.set(2, 2, static_cast<int16_t>(600));
        batter(kPartner, 2, "Al Jones", 1234, 777, 8);
        pitcher(kPartner, 1, "Bo Smith", 2345, 888, 2);
        batter(kOwner, 0, "Cy Yardley Jr", 3456, 999, 9);
        savedPoolCode = gPoolCode;
        gPoolCode.dim(13);
        gPoolCode.set(8, std::string("CF"));
        gPoolCode.set(2, std::string("RP"));
        gPoolCode.set(9, std::string("SS"));
    }
    void batter(int team, int slot, const std::string& name, int number, int id, int pool)
    {
        d.gBatterName.set(team, slot, name);
        d.gBatterNumber.set(team, slot, number);
        d.gBatterDbId.set(team, slot, id);
        d.gBatterPool.set(team, slot, pool);
    }
    void pitcher(int team, int slot, const std::string& name, int number, int id, int pool)
    {
        d.gPitcherName.set(team, slot, name);
        d.gPitcherNumber.set(team, slot, number);
        d.gPitcherDbId.set(team, slot, id);
        d.gPitcherPool.set(team, slot, pool);
    }
    ~TradeLeague()
    {
        gTradeDesk.clear();
        gPoolCode = savedPoolCode;
    }
    StrArray<1> savedPoolCode;
};

// The key part of a slot text ("name; position|key").
std::string keyOf(const std::string& slotText) { return slotText.substr(slotText.find('|') + 1); }

} // namespace

TEST(TradeRecord, TheFourTeamOfferComposesSendsAndReadsBack)
{
    TradeLeague lg;
    const std::string list = tradeTeamListNew(4, kOwner, kPartner, "2026.45");
    EXPECT_EQ(list, "|{OR-2026.45}|{DS}||");
    EXPECT_EQ(tradeMarkSent(list), "|{SE}{OR-2026.45}|{DS}||");
    gTradeDesk.workingOffer = list;

    // the partner's batter 01234 asked randomized, 50 units; we give a pick
    const std::string slot = tradePlayerSlotTextOf(lg.d, {}, kPartner, "01234R");
    EXPECT_EQ(slot, "Al Jones; CF|1;01234;[R];777;2");
    gTradeOfferPlayersB.set(1, keyOf(slot));
    gTradeOfferPicksA.set(2, std::string("1-1-2"));
    const std::string record = tradeInscribeOf(lg.d, gTradeDesk, kOwner, kPartner, "", " 50");

    TradeRecord r;
    ASSERT_TRUE(tradeRecordParse(record, r)) << record;
    EXPECT_TRUE(std::regex_match(r.label, std::regex("[A-Z]{3}_Sam_202645\\^02_03_id[0-9]{5}\\.txt"))) << r.label;
    EXPECT_EQ(r.teamList, "|{OR-2026.45}|{DS}||");
    EXPECT_EQ(tradeSideText(r.from), "2^3,2,,,,1-1-2");
    EXPECT_EQ(tradeSideText(r.to), "2^3,3,01234R,,50,");
    EXPECT_EQ(tradeRecordText(r), record);
    EXPECT_EQ(record.find("League Owned"), std::string::npos);

    const std::string sent = tradeMarkSent(record);
    EXPECT_EQ(tradeTeamsOf(sent, 4), "2|3");
    EXPECT_EQ(tradeTeamsOf(sent + "{RC}", 4), "2|3");
    EXPECT_EQ(tradeTeamsOf("||||", 4), "|");
    EXPECT_EQ(tradeTeamsOf("|{OR-1}{OR-2}|{DS}||", 4), "|3"); // twice is no originator
}

TEST(TradeRecord, TheOwnersNameKeepsTheRecordsSeparatorsOut)
{
    TradeLeague lg;
    EXPECT_EQ(tradeLabelText("O'Neil~|^,;Jr"), "O'NeilJr");
    EXPECT_EQ(tradeLabelText("Ace {AC} Jones"), "Ace AC Jones");
    lg.d.gOwnerContact = "me@example.test|O'Neil~Jr,^;x|x";
    gTradeDesk.workingOffer = tradeTeamListNew(4, kOwner, kPartner, "2026.45");
    gTradeOfferPicksA.set(1, std::string("1-1-2"));
    const std::string record = tradeInscribeOf(lg.d, gTradeDesk, kOwner, kPartner, "", "5");
    TradeRecord r;
    ASSERT_TRUE(tradeRecordParse(record, r)) << record;
    EXPECT_TRUE(std::regex_match(r.label, std::regex("[A-Z]{3}_O'NeilJrx_202645\\^02_03_id[0-9]{5}\\.txt"))) << r.label;
    EXPECT_EQ(tradeSideText(r.to), "2^3,3,,,5,");
}

TEST(TradeRecord, StatusCodesGoToTheirSidesEntry)
{
    const std::string offer = "N^02_03_id12345.txt~|{SE}{OR-2026.45}|{DS}||~2^3,2,,,,1-1-2~2^3,3,01234R,,50,";
    struct Case {
        const char* code;
        const char* list;
    } cases[] = {
        {"{WI}", "|{SE}{OR-2026.45}{WI}|{DS}||"}, {"{SE}", "|{SE}{OR-2026.45}{SE}|{DS}||"},
        {"{AC}", "|{SE}{OR-2026.45}|{DS}{AC}||"}, {"{RF}", "|{SE}{OR-2026.45}|{DS}{RF}||"},
        {"{RE}", "|{SE}{OR-2026.45}|{DS}{RE}||"}, {"{XX}", "|{SE}{OR-2026.45}|{DS}||"},
        {"{RC}", "|{SE}{OR-2026.45}|{DS}||"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tradeWithStatus(offer, 4, c.code),
                  "N^02_03_id12345.txt~" + std::string(c.list) + "~2^3,2,,,,1-1-2~2^3,3,01234R,,50,")
            << c.code;
    EXPECT_EQ(tradeWithStatus("N~||{DS}||~a~b", 4, "{AC}"), ""); // no originator
}

TEST(TradeRecord, InscribeFailsOnlyWhenASideHoldsNothing)
{
    TradeLeague lg;
    gTradeDesk.workingOffer = "|{OR-2026.45}|{DS}||";
    struct Case {
        const char* playerA;
        const char* pickB;
        const char* unitsA;
        const char* unitsB;
        bool fails;
    } cases[] = {
        {"", "", "", "", true},
        {"1;03456;;999", "", "", "", true},      // the partner gives nothing
        {"", "2-1-3", "", "", true},             // we give nothing
        {"", "2-1-3", "0", "", false},           // units "0" are something
        {"1;03456;;999", "", "", " 0 ", false},
        {"2;02345;;888", "3-4-3", "", "", false},
    };
    for (const Case& c : cases) {
        gTradeOfferPlayersA.set(1, std::string(c.playerA));
        gTradeOfferPicksB.set(3, std::string(c.pickB));
        const std::string record = tradeInscribeOf(lg.d, gTradeDesk, kOwner, kPartner, c.unitsA, c.unitsB);
        EXPECT_EQ(record == "FAIL", c.fails) << record;
        TradeRecord r;
        EXPECT_EQ(tradeRecordParse(record, r), !c.fails) << record;
    }
    gTradeOfferPlayersA.set(1, std::string("2;02345;;888"));
    gTradeOfferPicksB.set(3, std::string("3-4-3"));
    TradeRecord r;
    ASSERT_TRUE(tradeRecordParse(tradeInscribeOf(lg.d, gTradeDesk, kOwner, kPartner, "", ""), r));
    EXPECT_EQ(tradeSideText(r.from), "2^3,2,,02345,,");
    EXPECT_EQ(tradeSideText(r.to), "2^3,3,,,,3-4-3");
}

TEST(TradeSlots, RandomizeMarksTheNumberOnlyInAWholeRecord)
{
    TradeLeague lg;
    const std::string record = "N^02_03_id12345.txt~|{SE}{OR-1}|{DS}||~2^3,2,03456,,,~2^3,3,01234;05555,02345,50,";
    gTradeDesk.workingOffer = record;
    std::string slot = "Al  Jones; CF";
    EXPECT_TRUE(tradeItemMarkROf(lg.d, gTradeDesk, slot));
    EXPECT_EQ(slot, "Al  Jones; CF [R]");
    EXPECT_EQ(gTradeDesk.workingOffer,
              "N^02_03_id12345.txt~|{SE}{OR-1}|{DS}||~2^3,2,03456,,,~2^3,3,01234R;05555,02345,50,");

    // once marked, nothing more
    EXPECT_FALSE(tradeItemMarkROf(lg.d, gTradeDesk, slot));
    EXPECT_EQ(slot, "Al  Jones; CF [R]");

    std::string pitcher = "Bo Smith; RP";
    EXPECT_TRUE(tradeItemMarkROf(lg.d, gTradeDesk, pitcher));
    EXPECT_NE(gTradeDesk.workingOffer.find(",02345R,"), std::string::npos) << gTradeDesk.workingOffer;

    // a new offer's working entry is only the team list: left alone
    gTradeDesk.workingOffer = "|{OR-1}|{DS}||";
    std::string fresh = "Al Jones; CF";
    EXPECT_FALSE(tradeItemMarkROf(lg.d, gTradeDesk, fresh));
    EXPECT_EQ(fresh, "Al Jones; CF");
    EXPECT_EQ(gTradeDesk.workingOffer, "|{OR-1}|{DS}||");
}

TEST(TradeSlots, PlayerKeyAndSlotTextFindThePlayerOfEitherTeam)
{
    TradeLeague lg;
    gTradeDesk.workingOffer = "|{OR-1}|{DS}||";
    struct Case {
        const char* slot;
        int found;
        const char* jump;
    } cases[] = {
        {"Al Jones; CF [R]", 1, "3|1|3|2"},
        {"BoSmith; RP", 1, "3|3|3|1"},
        {"Cy Yardley Jr; SS", 1, "3|1|2|0"},
        {"Nobody; CF", 0, "unchanged"},
        {"", 0, "unchanged"},
    };
    for (const Case& c : cases) {
        std::string jump = "unchanged";
        EXPECT_EQ(tradeSlotPlayerKeyOf(lg.d, gTradeDesk, c.slot, jump), c.found) << c.slot;
        EXPECT_EQ(jump, c.jump) << c.slot;
    }
    EXPECT_EQ(tradePlayerSlotTextOf(lg.d, {}, kPartner, "02345"), "Bo Smith; RP|2;02345;;888;1");
    EXPECT_EQ(tradePlayerSlotTextOf(lg.d, {}, kPartner, "09999"), "");
    lg.d.gBatterName.set(kPartner, 3, "OPEN");
    lg.d.gBatterNumber.set(kPartner, 3, 4444);
    EXPECT_EQ(tradePlayerSlotTextOf(lg.d, {}, kPartner, "04444"), "");
}

TEST(TradeSlots, DraftPickTexts)
{
    TradeLeague lg;
    // the slot's text cuts the holder's name to 12 characters; its tip reads it whole
    struct Case {
        const char* key;
        const char* text;
        const char* whole;
    } cases[] = {
        {"1-2-3", "NXD; 2nd Rnd,Northern Lig Pick", "NXD; 2nd Rnd,Northern Lights Baseball Pick"},
        {"2-1-1", "DAN; 1st Rnd,The Owls Pick", "DAN; 1st Rnd,The Owls Pick"},
        {"3-3-4", "FAR; 3rd Rnd,Rivermen Pick", "FAR; 3rd Rnd,Rivermen Pick"},
        {"3-4-4", "FAR; 4th Rnd,Rivermen Pick", "FAR; 4th Rnd,Rivermen Pick"},
        {"4-1-1", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(draftPickTextOf(lg.d, c.key), c.text) << c.key;
        EXPECT_EQ(draftPickWholeTextOf(lg.d, c.key), c.whole) << c.key;
    }
    struct Suffix {
        const char* n;
        const char* s;
    } suffixes[] = {{"1", "st"}, {"2", "nd"}, {"3", "rd"}, {"4", "th"}, {"11", "th"}, {"12", "th"},
                    {"13", "th"}, {"21", "st"}, {"110", "th"}, {" 22 ", "nd"}, {"x", ""}, {"", ""}};
    for (const Suffix& c : suffixes)
        EXPECT_EQ(ordinalSuffix(c.n), c.s) << c.n;
}

TEST(TradeSlots, LeagueOwnedPartnerRules)
{
    TradeLeague lg;
    lg.d.gTeamOwnership.set(1, std::string("x|League Owned|"));
    lg.d.gTeamOwnership.set(kPartner, std::string("x|Pat|"));
    const std::string none[3] = {"", "", ""};
    const std::string onePick[3] = {"", "DAN; 1st Rnd,Kestrels Pick", ""};
    const std::string units = "As a league-owned team, we are not permitted to surrender more than 100 units in a "
                              "trade we did not initiate.";
    const std::string pick = "As a league-owned team we must let you know that, should we be acquired by a new "
                             "owner, this draft pick will be recalled by the commissioner.";
    struct Case {
        int partner;
        int kind;
        const char* side;
        const char* units;
        const std::string* picks;
        bool acted;
        std::string box;
        bool clear;
    } cases[] = {
        {1, 1, "D", "150", none, true, units, true},      {1, 1, "D", "100", none, true, "", false},
        {1, 2, "D", "", onePick, true, pick, false},      {1, 2, "O", "", onePick, true, "", false},
        {1, 2, "D", "", none, true, "", false},           {1, 3, "D", "500", onePick, true, "", false},
        {kPartner, 1, "D", "150", onePick, false, "", false},
    };
    for (const Case& c : cases) {
        gTradeDesk.gTradePartnerChoice = c.partner;
        const TradeRuleOutcome out = leagueOwnedTradeRulesOf(lg.d, gTradeDesk, c.kind, c.side, c.units, c.picks);
        EXPECT_EQ(out.acted, c.acted);
        EXPECT_EQ(out.boxText, c.box);
        EXPECT_EQ(out.boxTitle, c.box.empty() ? "" : "Message from the Owls");
        EXPECT_EQ(out.clearUnits, c.clear);
        EXPECT_EQ(out.focusCancel, c.acted);
    }
}

TEST(TradeValues, PicksUnitsAndBalance)
{
    TradeLeague lg;
    lg.d.gTeamDraftSeed.set(1, std::string("3"));
    lg.d.gTeamDraftSeed.set(2, std::string("8"));
    lg.d.gTeamDraftSeed.set(3, std::string("13"));
    struct Pick {
        const char* key;
        int value;
    } picks[] = {{"1-1-1", 175}, {"1-1-2", 147}, {"1-1-3", 140}, {"1-2-1", 88}, {"2-1-1", 105},
                 {"3-4-1", 6},   {"1-5-1", 0},   {"4-1-1", 0},   {"1-1", 0},    {"1-1-1-1", 0}};
    for (const Pick& c : picks)
        EXPECT_EQ(tradePickValueOf(lg.d, c.key), c.value) << c.key;

    struct Units {
        int wins, losses;
        const char* units;
        int value;
    } units[] = {{0, 0, "100", 75}, {3, 7, "100", 90}, {13, 7, "100", 56}, {12, 8, "100", 63},
                 {11, 9, "100", 71}, {8, 12, "100", 82}, {0, 0, "abc", 0},  {0, 0, "-50", 0},
                 {0, 0, "50", 37},   {0, 0, "", 0}};
    for (const Units& c : units) {
        lg.d.gFranchiseRecentWins.set(kOwner, c.wins);
        lg.d.gFranchiseRecentLosses.set(kOwner, c.losses);
        EXPECT_EQ(tradeUnitsValueOf(lg.d, c.units, kOwner), c.value) << c.wins << "-" << c.losses << " " << c.units;
    }

    struct Balance {
        int give, get;
        const char* text;
    } balances[] = {{105, 100, "Even Deal"},       {106, 100, "Slight Edge to Ours"},
                    {115, 100, "Slight Edge to Ours"}, {116, 100, "Strong Edge to Ours"},
                    {135, 100, "Strong Edge to Ours"}, {136, 100, "Lopsided Toward Ours"},
                    {100, 106, "Slight Edge to Theirs"}, {100, 136, "Lopsided Toward Theirs"}};
    for (const Balance& c : balances)
        EXPECT_EQ(tradeBalanceText(c.give, c.get), "Projected Balance: " + std::string(c.text)) << c.give - c.get;
}

TEST(TradeValues, PlayerValueAndSummary)
{
    TradeLeague lg;
    // Al Jones: ranked 3 of 11 (q = 9/11), type 1 for 2 more seasons, 150 of
    // 600 real play used: Q x C x U = 200 x 81/121 x 1.1 x 0.875 = 128.86
    lg.d.gBatterContract.set(kPartner, 0, 2, 2);
    lg.d.gBatterContract.set(kPartner, 2, 2, 1);
    lg.d.gBatterRealPlay.set(kPartner, 2, 150);
    int age = 28;
    std::string ranking = "3 / 11";
    TradeValueReaders readers;
    readers.ranking = [&](int32_t number, int pool, int kind) {
        return number == 1234 && pool == 8 && kind == 3 ? ranking : std::string();
    };
    readers.age = [&](int, int, int) { return age; };
    const std::string key = "1;01234;;777";
    EXPECT_EQ(tradePlayerValueOf(lg.d, readers, key, kPartner), 129);
    EXPECT_EQ(tradePlayerValueOf(lg.d, readers, "Al Jones; CF|" + key, kPartner), 129);
    EXPECT_EQ(tradePlayerValueOf(lg.d, readers, "1;01234;[R];777", kPartner), 88); // (0.5 Q + 25) x 0.9625
    EXPECT_EQ(tradePlayerTooltipOf(lg.d, readers, key, kPartner),
              "Pool Rank: 3 / 11\r\nPool Percentile: 81%\r\nContract Type: 1\r\nRemaining Seasons: 2\r\n"
              "Value: 129 (CF)");
    age = 35;
    EXPECT_EQ(tradePlayerValueOf(lg.d, readers, key, kPartner), 97);
    age = 0; // unknown
    ranking = "";
    EXPECT_EQ(tradePlayerValueOf(lg.d, readers, key, kPartner), 12); // 12.5 x 0.9625
    EXPECT_EQ(tradePlayerTooltipOf(lg.d, readers, key, kPartner),
              "Pool Rank: Unranked\r\nPool Percentile: 25%\r\nContract Type: 1\r\nRemaining Seasons: 2\r\n"
              "Value: 12 (CF)");
    // contract types
    struct Contract {
        int type, seasons;
        int value;
    } contracts[] = {{1, 3, 13}, {2, 1, 11}, {3, 0, 7}, {4, 5, 10}, {10, 1, 9}, {5, 3, 0}};
    for (const Contract& c : contracts) {
        lg.d.gBatterContract.set(kPartner, 0, 2, c.seasons);
        lg.d.gBatterContract.set(kPartner, 2, 2, c.type);
        // 12.5 x C x 0.875
        EXPECT_EQ(tradePlayerValueOf(lg.d, readers, key, kPartner), c.value) << c.type << "/" << c.seasons;
    }
    // not a player of the team, or a zero number or id
    EXPECT_EQ(tradePlayerValueOf(lg.d, readers, key, kOwner), 0);
    EXPECT_EQ(tradePlayerValueOf(lg.d, readers, "1;00000;;777", kPartner), 0);
    EXPECT_EQ(tradePlayerValueOf(lg.d, readers, "1;01234;;0", kPartner), 0);
    EXPECT_EQ(tradePlayerTooltipOf(lg.d, readers, key, kOwner), "");
}
