// The recommended lineup over a ten-batter roster with hand-set season lines:
// the defence, both batting-order styles, and the plans passing the lineup
// diagnostic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/rules/lineupcheck.h"
#include "engines/rules/lineupmaker.h"
#include "leaguedata/leaguearrays.h"

namespace {

constexpr int kTeam = 3;

// Batter s (0..7) may play only position s + 2; batter 8 may also catch and
// batter 9 play RF, both without a season line (the default rates, OPS .710).
struct MakerLeague {
    LeagueData d;
    MakerLeague()
    {
        createLeagueArrays(d);
        d.gNumTeams = 4;
        d.gMyTeam = kTeam;
        d.brLimit = 9;
        d.gTodayIndex = 20;
        d.gDesignatedHitter = "N";
        d.gLineupPlanMode = 2;
        //                 H    BB   TB   SB   (AB 400)
        const int line[8][4] = {{120, 80, 240, 0}, {130, 30, 230, 40}, {110, 60, 220, 5}, {115, 40, 190, 30},
                                {105, 50, 180, 0}, {112, 20, 170, 25}, {100, 45, 160, 10}, {108, 35, 165, 2}};
        for (int s = 0; s <= 9; ++s) {
            d.gBatterName.set(kTeam, s, "Batter " + std::to_string(s));
            d.gRosterBatterActive.set(s, 1);
            d.gBatterContract.set(kTeam, 0, s, 2);
            if (s < 8) {
                d.gBatterPosPermit.set(s, s + 2, 1);
                d.gBatterStats.set(1, kTeam, s, 0, 400);
                d.gBatterStats.set(1, kTeam, s, 1, static_cast<int16_t>(line[s][0]));
                d.gBatterStats.set(1, kTeam, s, 7, static_cast<int16_t>(line[s][1]));
                d.gBatterStats.set(1, kTeam, s, 101, static_cast<int16_t>(line[s][2]));
                d.gBatterStats.set(1, kTeam, s, 9, static_cast<int16_t>(line[s][3]));
            }
        }
        d.gBatterPosPermit.set(8, 2, 1);
        d.gBatterPosPermit.set(9, 9, 1);
        for (int c = 1; c <= 4; ++c)
            for (int o = 1; o <= 9; ++o) {
                d.gLineupSlot.set(c, o, 0);
                d.gLineupPos.set(c, o, 0);
            }
    }
    std::vector<int> slots(int c) const
    {
        std::vector<int> out;
        for (int o = 1; o <= 9; ++o)
            out.push_back(d.gLineupSlot.get(c, o));
        return out;
    }
    std::vector<int> positions(int c) const
    {
        std::vector<int> out;
        for (int o = 1; o <= 9; ++o)
            out.push_back(d.gLineupPos.get(c, o));
        return out;
    }
};

} // namespace

TEST(RecommendLineup, StylesBuildTheirBattingOrdersOverTheBestDefence)
{
    struct Case {
        int type;
        const char* style;
        const char* dh;
        std::vector<int> slots, positions;
    };
    const std::vector<Case> cases = {
        {1, "Modern", "N", {0, 2, 4, 1, 3, 7, 5, 6, -1}, {2, 4, 6, 3, 5, 9, 7, 8, 0}},
        {1, "Traditional", "N", {1, 0, 2, 3, 4, 7, 5, 6, -1}, {3, 2, 4, 5, 6, 9, 7, 8, 0}},
        {2, "Modern", "Y", {0, 2, 4, 1, 3, 7, 5, 6, 8}, {2, 4, 6, 3, 5, 9, 7, 8, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " type " + std::to_string(c.type));
        MakerLeague lg;
        lg.d.gDesignatedHitter = c.dh;
        const auto q = recommendLineupQuestion(lg.d, c.type, 0);
        ASSERT_TRUE(q.ask);
        EXPECT_EQ(q.text, "Choose a lineup construction style.");
        EXPECT_EQ(recommendLineupApply(lg.d, c.type, 0, c.style), "");
        EXPECT_EQ(lg.d.gLineupPlanMode, c.type - 1);
        for (int situation : {2 * c.type - 1, 2 * c.type}) {
            EXPECT_EQ(lg.slots(situation), c.slots);
            EXPECT_EQ(lg.positions(situation), c.positions);
        }
        // the written plans pass the lineup diagnostic
        LineupDiagnosticResult r;
        lineupDiagnosticInto(lg.d, GameRows{}, 0, r);
        EXPECT_EQ(r.text(), r.header + "|PASS");
        // the plan now holds entries
        EXPECT_EQ(recommendLineupQuestion(lg.d, c.type, 0).text,
                  "A saved lineup already exists for this plan.\r\nChoosing Traditional or Modern will overwrite the "
                  "existing lineup.");
    }
}

TEST(RecommendLineup, FailuresWriteNothing)
{
    struct Case {
        const char* what;
        void (*edit)(LeagueData&);
        std::string failure;
    };
    const std::vector<Case> cases = {
        {"seven eligible batters",
         [](LeagueData& d) {
             d.gRosterBatterActive.set(7, 0);
             d.gBatterContract.set(kTeam, 0, 8, 0);
             d.gRosterBatterStart.set(9, 1);
         },
         kLineupIncomplete},
        {"an injured batter among eight",
         [](LeagueData& d) {
             d.gBatterName.set(kTeam, 8, "OPEN");
             d.gBatterName.set(kTeam, 9, "OPEN");
             d.gBatterCondition.set(kTeam, 4, 4, 0, 3.0f);
         },
         kLineupIncomplete},
        {"nobody may catch",
         [](LeagueData& d) {
             d.gBatterPosPermit.set(0, 2, 0);
             d.gBatterPosPermit.set(8, 2, 0);
         },
         kLineupRestricted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakerLeague lg;
        c.edit(lg.d);
        const auto before = lg.slots(1);
        EXPECT_EQ(recommendLineupApply(lg.d, 1, 0, "Traditional"), c.failure);
        EXPECT_EQ(lg.slots(1), before);
        EXPECT_EQ(lg.d.gLineupPlanMode, 2);
    }
    MakerLeague lg;
    EXPECT_EQ(recommendLineupApply(lg.d, 1, 0, "Abort"), "");
    EXPECT_EQ(lg.d.gLineupPlanMode, 2);
    EXPECT_FALSE(recommendLineupQuestion(lg.d, 3, 16).ask);
}

TEST(RecommendLineup, DailyRowUsesTheVenueAndTheOpposingHand)
{
    MakerLeague lg;
    // batter 6 against left-handers: 100 AB, 40 H, 10 2B, 15 HR, 20 BB (OBP .500, SLG .950)
    const int block[] = {100, 40, 10, 0, 15, 20, 0, 0, 0, 0};
    for (int k = 0; k < 10; ++k)
        lg.d.gBatterStats.set(1, kTeam, 6, 146 + k, static_cast<int16_t>(block[k]));
    EXPECT_EQ(recommendLineupApply(lg.d, 3, 2, "Modern", false, "L"), "");
    std::vector<int> slots, positions;
    for (int o = 1; o <= 9; ++o) {
        slots.push_back(lg.d.gLineupPlanSlot.get(2, o));
        positions.push_back(lg.d.gLineupPlanPos.get(2, o));
    }
    // on the road against a left-hander batter 6 has the best OPS (1.088) but
    // batter 0 the best OBP; batter 6 out-slugs batter 1 and bats 4th
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 3, 6, 2, 4, 7, 5, -1}));
    EXPECT_EQ(positions, (std::vector<int>{2, 3, 5, 8, 4, 6, 9, 7, 0}));
    EXPECT_EQ(lg.d.gLineupPlanMode, 2);
    // against a right-hander at home he is back to his season line
    EXPECT_EQ(recommendLineupApply(lg.d, 3, 3, "Modern", true, "R"), "");
    EXPECT_EQ(lg.d.gLineupPlanSlot.get(3, 4), 1);
}
