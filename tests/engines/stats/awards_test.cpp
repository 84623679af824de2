// The award contenders: scores worked by hand on a two-team league, and the
// ballots and the extra team over a generated season.
#include <gtest/gtest.h>

#include <algorithm>

#include "datagen/lib/league_model.h"
#include "engines/stats/awards.h"
#include "frame/texthelpers.h"
#include "leaguedata/programarrays.h"

namespace {

// Two teams of ten games; team 1 (6-4) plays in a park of factor 120.
struct TwoTeams {
    LeagueData d;
    TwoTeams()
    {
        createLeagueArrays(d);
        d.gNumTeams = 2;
        d.brLimit = 3;
        d.prLimit = 2;
        d.gTeamName.set(1, "Capitals of Avon");
        d.gTeamName.set(2, "Hollow Creek Owls");
        d.gTeamPark.set(1, "Avon Field,1990,1,2,3,4,5,6,7,120");
        for (int t = 1; t <= 2; ++t) {
            d.gTeamRecord.set(1, t, 1, t == 1 ? 6 : 4);
            d.gTeamRecord.set(1, t, 2, t == 1 ? 4 : 6);
            for (int s = 0; s <= 3; ++s)
                d.gBatterName.set(t, s, kOpenSlotName);
            for (int s = 0; s <= 2; ++s)
                d.gPitcherName.set(t, s, kOpenSlotName);
        }
        // AB H BB HP SF CS GDP IBB SB TB G, position games
        batter(1, 0, std::string("Abel Marsh") + kCareerMark, 101, {{0, 40}, {1, 12}, {7, 5}, {13, 1}, {33, 1},
                                                                    {10, 1}, {16, 2}, {12, 1}, {9, 2}, {101, 20},
                                                                    {34, 10}, {75, 10}});
        batter(2, 0, "Bo Keane", 202, {{0, 30}, {1, 6}, {7, 2}, {101, 8}, {34, 10}, {71, 10}});
        batter(2, 1, "Cy Short", 203, {{0, 20}, {1, 10}, {101, 30}}); // too few plate appearances
        batter(1, 1, "Dee Over", 104, {{0, 50}, {1, 25}, {101, 50}}); // real play above the limit
        d.gBatterRealPlay.set(1, 1, 106);
        // outs ER SO W L SHO SV
        pitcher(1, 0, "Pat Ace", 111, {{0, 36}, {3, 4}, {5, 12}, {25, 2}, {26, 1}, {30, 1}});
        pitcher(2, 0, "Ray Closer", 211, {{0, 9}, {3, 1}, {5, 6}, {31, 10}});
        pitcher(2, 1, "Sal Short", 212, {{0, 27}});                 // too few innings and saves
        pitcher(1, 1, "Tim Over", 112, {{0, 60}, {5, 60}, {25, 9}}); // real play above the limit
        d.gPitcherRealPlay.set(1, 1, 106);
    }
    void batter(int t, int s, const std::string& name, int number, std::vector<std::pair<int, int>> stats)
    {
        d.gBatterName.set(t, s, name);
        d.gBatterNumber.set(t, s, number);
        for (auto [k, v] : stats)
            d.gBatterStats.set(1, t, s, k, static_cast<int16_t>(v));
    }
    void pitcher(int t, int s, const std::string& name, int number, std::vector<std::pair<int, int>> stats)
    {
        d.gPitcherName.set(t, s, name);
        d.gPitcherNumber.set(t, s, number);
        for (auto [k, v] : stats)
            d.gPitcherStats1.set(1, t, s, k, static_cast<int16_t>(v));
    }
};

} // namespace

TEST(AwardContenders, ScoresRankAndBallotTextsOfASmallLeague)
{
    TwoTeams l;
    const AwardBallots b = awardContendersFillOn(l.d);
    // MVP: runs created over park and league, plus the position's runs;
    // Cy Young: 12 more for the division leader, saves qualify a closer.
    EXPECT_EQ(b.mvp, (std::vector<std::string>{"Bo Keane, Hollow Creek Owls,-7.8,00202,2,0,Bo Keane,2",
                                               "Abel Marsh, Capitals of Avon,-8.5,00101,1,0,Abel Marsh,1"}));
    EXPECT_EQ(b.cy, (std::vector<std::string>{"Pat Ace, Capitals of Avon,27.0,00111,1,0,Pat Ace,1",
                                              "Ray Closer, Hollow Creek Owls,26.2,00211,2,0,Ray Closer,2"}));
    // the extra team holds them in rank order with their lines
    EXPECT_EQ(l.d.gTeamName.get(3), "Award Contenders");
    EXPECT_EQ(l.d.gBatterName.get(3, 0), "Bo Keane");
    EXPECT_EQ(l.d.gBatterStats.get(1, 3, 0, 0), 30);
    EXPECT_EQ(l.d.gBatterName.get(3, 1), std::string("Abel Marsh") + kCareerMark);
    EXPECT_EQ(l.d.gBatterName.get(3, 2), kOpenSlotName);
    EXPECT_EQ(l.d.gPitcherName.get(3, 1), "Ray Closer");
    EXPECT_EQ(l.d.gPitcherStats1.get(1, 3, 1, 31), 10);
    EXPECT_EQ(l.d.gPitcherName.get(3, 2), kOpenSlotName);
}

TEST(AwardContenders, ExtraTeamSlotsCarryTheirContendersOrAreOpenedWhole)
{
    TwoTeams l;
    using L = LeagueData;
    // the top batter (Bo Keane, 2/0) and pitcher (Pat Ace, 1/0): every copied field set, each value its own
    struct Side {
        int team;
        std::vector<StrArray<2> LeaguePlayerArrays::*> texts;
        std::vector<I32Array<2> LeaguePlayerArrays::*> values;
        I32Array<3> LeaguePlayerArrays::*contract;
    };
    const Side sides[] = {
        {2,
         {&L::gBatterName, &L::gBatterBats, &L::gBatterMark},
         {&L::gBatterPool, &L::gBatterEra, &L::gBatterNumber, &L::gBatterDbId, &L::gBatterRealPlay,
          &L::gBatterSalaryBase},
         &L::gBatterContract},
        {1,
         {&L::gPitcherName, &L::gPitcherThrows, &L::gPitcherMark},
         {&L::gPitcherPool, &L::gPitcherEra, &L::gPitcherNumber, &L::gPitcherDbId, &L::gPitcherRealPlay,
          &L::gPitcherSalaryBase},
         &L::gPitcherContract},
    };
    int v = 10; // small: a real play above the limit would drop him
    for (const Side& side : sides) {
        (l.d.*side.texts[1]).set(side.team, 0, "S");
        (l.d.*side.texts[2]).set(side.team, 0, "C");
        for (auto a : side.values)
            if (a != side.values[2]) // the number stays the one the ballot shows
                (l.d.*a).set(side.team, 0, ++v);
        for (int f = 0; f <= 5; ++f)
            (l.d.*side.contract).set(side.team, f, 0, ++v);
    }
    l.d.gBatterStats.set(0, 2, 0, 5, 7);
    l.d.gPitcherStats1.set(0, 1, 0, 8, 4);
    l.d.gPitcherStats2.set(1, 1, 0, 12, 6);
    // what the extra team's first open slots (batter 2, pitcher 2) held before
    l.d.gBatterNumber.set(3, 2, 77);
    l.d.gBatterDbId.set(3, 2, 7077);
    l.d.gPitcherNumber.set(3, 2, 88);
    l.d.gPitcherDbId.set(3, 2, 8088);
    for (int p = 0; p <= 2; ++p) {
        l.d.gBatterStats.set(p, 3, 2, kBattingStatBound, 5);
        l.d.gPitcherStats1.set(p, 3, 2, kPitching1StatBound, 6);
        l.d.gPitcherStats2.set(p, 3, 2, kPitching2StatBound, 7);
    }
    const LeagueData season = l.d;
    awardContendersFillOn(l.d);

    for (const Side& side : sides) {
        SCOPED_TRACE(side.team);
        for (auto a : side.texts)
            EXPECT_EQ((l.d.*a).get(3, 0), (season.*a).get(side.team, 0));
        for (auto a : side.values)
            EXPECT_EQ((l.d.*a).get(3, 0), (season.*a).get(side.team, 0));
        for (int f = 0; f <= 5; ++f)
            EXPECT_EQ((l.d.*side.contract).get(3, f, 0), (season.*side.contract).get(side.team, f, 0));
    }
    EXPECT_EQ(l.d.gBatterDbId.get(3, 0), season.gBatterDbId.get(2, 0));
    EXPECT_NE(season.gBatterDbId.get(2, 0), 0) << "the copied values are set ones";
    for (int p = 0; p <= 2; ++p) {
        for (int k = 0; k <= kBattingStatBound; ++k)
            ASSERT_EQ(l.d.gBatterStats.get(p, 3, 0, k), season.gBatterStats.get(p, 2, 0, k)) << p << "/" << k;
        for (int k = 0; k <= kPitching1StatBound; ++k)
            ASSERT_EQ(l.d.gPitcherStats1.get(p, 3, 0, k), season.gPitcherStats1.get(p, 1, 0, k)) << p << "/" << k;
        for (int k = 0; k <= kPitching2StatBound; ++k)
            ASSERT_EQ(l.d.gPitcherStats2.get(p, 3, 0, k), season.gPitcherStats2.get(p, 1, 0, k)) << p << "/" << k;
    }
    EXPECT_EQ(l.d.gBatterStats.get(0, 3, 0, 5), 7);
    EXPECT_EQ(l.d.gPitcherStats1.get(0, 3, 0, 8), 4);
    EXPECT_EQ(l.d.gPitcherStats2.get(1, 3, 0, 12), 6);
    // an open slot keeps nothing of what it held
    EXPECT_EQ(l.d.gBatterName.get(3, 2), kOpenSlotName);
    EXPECT_EQ(l.d.gBatterNumber.get(3, 2), 0);
    EXPECT_EQ(l.d.gBatterDbId.get(3, 2), 0);
    EXPECT_EQ(l.d.gPitcherName.get(3, 2), kOpenSlotName);
    EXPECT_EQ(l.d.gPitcherNumber.get(3, 2), 0);
    EXPECT_EQ(l.d.gPitcherDbId.get(3, 2), 0);
    for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(l.d.gBatterStats.get(p, 3, 2, kBattingStatBound), 0);
        EXPECT_EQ(l.d.gPitcherStats1.get(p, 3, 2, kPitching1StatBound), 0);
        EXPECT_EQ(l.d.gPitcherStats2.get(p, 3, 2, kPitching2StatBound), 0);
    }
}

TEST(AwardContenders, NoGamesPlayedLeavesBallotsAndResultIsMinusOne)
{
    createProgramArrays();
    createLeagueArrays(gLeague);
    TwoTeams l;
    for (int t = 1; t <= 2; ++t)
        for (int k = 1; k <= 2; ++k)
            l.d.gTeamRecord.set(1, t, k, 0);
    gLeague = l.d;
    gBallotMvpName.set(1, "kept");
    EXPECT_EQ(awardContendersFill(), -1);
    EXPECT_EQ(gBallotMvpName.get(1), "kept");
    EXPECT_EQ(gLeague.gTeamName.get(3), "");

    gLeague = TwoTeams().d;
    EXPECT_EQ(awardContendersFill(), 1);
    EXPECT_EQ(getDelimitedField(gBallotMvpName.get(1), 1, ","), "Bo Keane");
    EXPECT_EQ(gBallotMvpName.get(3), ""); // positions without a contender keep what they held
    createLeagueArrays(gLeague);
}

TEST(AwardContenders, GeneratedSeasonFillsSixteenOfEachAndTheExtraTeam)
{
    createProgramArrays();
    createLeagueArrays(gLeague);
    LeagueModelOptions o;
    o.seed = 7;
    fillLeagueModel(gLeague, o);
    const LeagueData season = gLeague;
    ASSERT_EQ(gLeague.gNumTeams, 24);

    EXPECT_EQ(awardContendersFill(), 1);
    EXPECT_EQ(gLeague.gTeamName.get(25), "Award Contenders");
    for (int k = 1; k <= 16; ++k)
        for (const StrArray<1>* ballot : {&gBallotMvpName, &gBallotCyName}) {
            const std::string text = ballot->get(k);
            ASSERT_EQ(delimitedFieldCount(text, ","), 8) << text;
            const int team = std::stoi(getDelimitedField(text, 5, ","));
            const int slot = std::stoi(getDelimitedField(text, 6, ","));
            std::string name = ballot == &gBallotMvpName ? season.gBatterName.get(team, slot)
                                                         : season.gPitcherName.get(team, slot);
            if (isCareerName(name))
                name.pop_back();
            EXPECT_EQ(getDelimitedField(text, 1, ","), name);
            EXPECT_EQ(getDelimitedField(text, 2, ","), " " + season.gTeamName.get(team));
            EXPECT_EQ(getDelimitedField(text, 7, ","), name);
            const std::string shown = ballot == &gBallotMvpName ? gLeague.gBatterName.get(25, k - 1)
                                                                : gLeague.gPitcherName.get(25, k - 1);
            EXPECT_EQ(shown, ballot == &gBallotMvpName ? season.gBatterName.get(team, slot)
                                                       : season.gPitcherName.get(team, slot));
        }
    EXPECT_EQ(gBallotMvpName.get(17), "");

    // the leading MVP contender with real play 106 is no contender any more
    const std::string leader = gBallotMvpName.get(1);
    const int team = std::stoi(getDelimitedField(leader, 5, ","));
    const int slot = std::stoi(getDelimitedField(leader, 6, ","));
    gLeague = season;
    gLeague.gBatterRealPlay.set(team, slot, 106);
    EXPECT_EQ(awardContendersFill(), 1);
    for (int k = 1; k <= 16; ++k)
        EXPECT_NE(getDelimitedField(gBallotMvpName.get(k), 5, ",") + "/" +
                      getDelimitedField(gBallotMvpName.get(k), 6, ","),
                  std::to_string(team) + "/" + std::to_string(slot));
    createLeagueArrays(gLeague);
}
