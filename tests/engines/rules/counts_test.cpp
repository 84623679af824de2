// Ordinal suffixes, the owner's active players, batter slots by player number
// and the names behind a list of player numbers, over a small league made inline.
#include <gtest/gtest.h>

#include "engines/rules/counts.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"

namespace {

struct FourTeams {
    LeagueData d;
    FourTeams()
    {
        createLeagueArrays(d);
        d.gNumTeams = 4;
        d.gMyTeam = 2;
        d.brLimit = 3;
        d.prLimit = 2;
        for (int t = 1; t <= 4; ++t) {
            for (int s = 0; s <= d.brLimit; ++s) {
                d.gBatterName.set(t, s, "B" + std::to_string(t) + std::to_string(s));
                d.gBatterNumber.set(t, s, 100 * t + s);
                d.gBatterContract.set(t, 0, s, 1);
                d.gRosterBatterActive.set(s, 1);
            }
            for (int s = 0; s <= d.prLimit; ++s) {
                d.gPitcherName.set(t, s, "P" + std::to_string(t) + std::to_string(s));
                d.gPitcherNumber.set(t, s, 100 * t + 50 + s);
                d.gPitcherContract.set(t, 0, s, 2);
                d.gRosterPitcherActive.set(s, 1);
            }
        }
    }
};

} // namespace

TEST(CountRules, OrdinalSuffixOfNumberTexts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1", "st"},  {"2", "nd"},  {"3", "rd"},   {"4", "th"},  {"11", "th"}, {"12", "th"}, {"13", "th"},
        {"21", "st"}, {"112", "th"}, {"01", "st"}, {" 3 ", "rd"}, {"abc", ""},  {"", ""},     {"   ", ""},
        {"10", "th"}, {"102", "nd"}, {"3a", ""},
    };
    for (const auto& [text, suffix] : cases)
        EXPECT_EQ(ordinalSuffix(text), suffix) << "'" << text << "'";
}

TEST(CountRules, ActiveRosterNeedsANamedActiveContractedSlot)
{
    FourTeams lg;
    EXPECT_EQ(activeRosterOf(lg.d, 2), 4 + 3);
    lg.d.gBatterName.set(2, 0, "OPEN");         // empty slot
    lg.d.gRosterBatterActive.set(1, 0);         // not activated
    lg.d.gBatterContract.set(2, 0, 2, 0);       // not under contract
    lg.d.gRosterPitcherActive.set(2, 2);        // a flag other than 1
    lg.d.gBatterContract.set(3, 0, 3, 0);       // another team's contract does not count
    EXPECT_EQ(activeRosterOf(lg.d, 2), 1 + 2);
    gLeague = lg.d;
    EXPECT_EQ(countActiveRoster(), 3);
    gLeague.gMyTeam = 30; // outside the arrays: the box and 0
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(countActiveRoster(), 0);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  9 in countActiveRoster()");
    gLeague = LeagueData();
}

TEST(CountRules, BatterSlotByModeTeamAndValue)
{
    FourTeams lg;
    lg.d.gBatterName.set(3, 1, "OPEN");
    lg.d.gBatterNumber.set(3, 3, 302); // slot 3 holds slot 2's number too: the last match wins
    struct Case {
        int mode, team, x, result;
    } cases[] = {
        {1, 3, 0, 300}, {1, 3, 1, -1}, {1, 3, 3, 302}, {1, 3, -1, -1}, {1, 3, 4, -1},
        {2, 3, 300, 0}, {2, 3, 302, 3}, {2, 3, 301, -1}, {2, 3, 999, -1}, {2, 4, 402, 2},
        {3, 3, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(batterSlotOf(lg.d, c.mode, c.team, c.x), c.result) << c.mode << " " << c.team << " " << c.x;
}

TEST(CountRules, PlayerNamesOfOtherTeamsByNumberList)
{
    FourTeams lg;
    lg.d.gPitcherName.set(4, 1, "OPEN");
    struct Case {
        const char* list;
        const char* names;
    } cases[] = {
        {"301|451|102", "B31"},             // 451 is an open slot, 102 the owner's own
        {"301|251", "P21, B31"},            // team by team
        {"451", "None"},
        {"", "None"},
        {"| 400 |x|152", "B40"},            // blanks and junk items are skipped; the owner's 152 not named
        {"152|400|350", "P30, B40"},
    };
    lg.d.gMyTeam = 1;
    for (const Case& c : cases)
        EXPECT_EQ(playerNamesOf(lg.d, c.list), c.names) << c.list;
}
