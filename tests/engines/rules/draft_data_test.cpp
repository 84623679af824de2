// The generator's draft data: the demo owner's card reads back with its bids,
// contingencies and tag; the draft results of a whole draft hand the owner
// his block; the shaped pick table has a seed order and the owner's traded
// picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "datagen/lib/draftdata.h"
#include "datagen/lib/packet.h"
#include "engines/rules/draftcardlist.h"
#include "engines/rules/draftpicks.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/leaguearrays.h"

namespace {

const datagen::GeneratedPacket& draftPacket()
{
    static const datagen::GeneratedPacket g = [] {
        datagen::PacketOptions o;
        o.teams = 10;
        o.myTeam = 4;
        o.seed = 9;
        o.draftResults = true;
        return datagen::generatePacket(o);
    }();
    return g;
}

std::string member(const datagen::GeneratedPacket& g, const std::string& name)
{
    for (const auto& [n, bytes] : g.members)
        if (n == name)
            return bytes;
    return {};
}

TEST(DraftData, TheDemoOwnersCardReadsBack)
{
    LeagueData d;
    createLeagueArrays(d);
    parseDraftCard(datagen::demoOwnerDraftCard(3), d);
    EXPECT_EQ(draftCardCount(d), 12);
    int bids = 0;
    for (int s = 1; s <= 40; ++s) {
        if (d.gDraftCardPickNo.value(s) > 0)
            ++bids;
        if (s > 12) {
            EXPECT_EQ(d.gDraftCardPick.get(s), "") << s;
        }
    }
    EXPECT_EQ(bids, 8);
    EXPECT_EQ(draftContingencyCount(d), 2);
    EXPECT_TRUE(hasCareerMark(d.gDraftCardPick.get(7))); // one career-mode player
    EXPECT_NE(draftContingencyText(d.gDraftCardPick.get(5)), "");
    EXPECT_NE(draftContingencyText(d.gDraftCardPick.get(9)), "");
    EXPECT_EQ(d.gDraftCardExtraA.get(1).size(), 5u);
    EXPECT_EQ(d.gDraftCardOption.get(1), "150");
}

TEST(DraftData, AWholeDraftHandsTheOwnerHisBlock)
{
    const datagen::GeneratedPacket& g = draftPacket();
    LeagueData d;
    createLeagueArrays(d);
    d.gNumTeams = 10;
    for (int team : {1, 4, 10}) {
        d.gMyTeam = team;
        d.gDraftCardPick.set(1, "");
        ASSERT_TRUE(takeOwnerDraftCard(member(g, "DraftRes.dra"), d)) << team;
        EXPECT_EQ(draftCardCount(d), 3 + team % 5) << team;
    }
    const std::string text = member(g, "Draftresult.txt");
    // a title, its rule, 40 picks, an empty line
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 43);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Alpha League Draft Results - 2027 Season");
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

TEST(DraftData, ShapedPicksHaveASeedOrderAndTheOwnersTrades)
{
    const LeagueData& d = draftPacket().league;
    std::set<std::string> seeds;
    for (int t = 1; t <= 10; ++t)
        seeds.insert(d.gTeamDraftSeed.get(t));
    EXPECT_EQ(seeds.size(), 10u);
    EXPECT_EQ(d.gDraftPickTable.value(1, 2, 4, 1), 4);
    EXPECT_NE(d.gDraftPickTable.value(1, 2, 4, 2), 4) << "the owner's second-rounder went away";
    int received = 0;
    for (int t = 1; t <= 10; ++t)
        if (t != 4 && d.gDraftPickTable.value(1, 1, t, 2) == 4)
            ++received;
    EXPECT_EQ(received, 1);
    const DraftPickRound first = draftPickRound(d, 1, 1), second = draftPickRound(d, 1, 2);
    EXPECT_EQ(std::count(first.myPicks.begin(), first.myPicks.end(), '\n'), 2);
    EXPECT_EQ(second.myPicks, "");
}

} // namespace
