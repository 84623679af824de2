// The draft picks window FORM52 over a generated league: the official seed
// order (seeds as numbers) and the estimate from the won-lost records (a team
// without decided games as .500, ties by the recent record), the notes, a
// traded pick under its holder, the owner's picks and the posted close.
#include "draft_windows_fixture.h"

#include <algorithm>
#include <vector>

#include "engines/rules/draftpicks.h"
#include "windows/personnel/draft_picks.h"
#include "windows/personnel/draft_picks_controls.h"

namespace {

using C = DraftPicksControl;
using Items = std::vector<std::string>;

class DraftPicks : public hlxtest::DraftWindows {
protected:
    void SetUp() override
    {
        DraftWindows::SetUp();
        LeagueData& d = gLeague;
        d.gMyTeam = 3;
        const int seeds[] = {3, 10, 1, 2, 9, 4, 5, 6};
        const int record[][4] = {{50, 30, 0, 0},  {40, 40, 10, 10}, {0, 0, 5, 15},  {30, 50, 0, 0},
                                 {40, 40, 15, 5}, {60, 20, 0, 0},   {20, 60, 0, 0}, {45, 35, 0, 0}};
        for (int t = 1; t <= 8; ++t) {
            d.gTeamName.set(t, "T" + std::to_string(t));
            d.gTeamDraftSeed.set(t, std::to_string(seeds[t - 1]));
            d.gTeamRecord.set(1, t, 1, record[t - 1][0]);
            d.gTeamRecord.set(1, t, 2, record[t - 1][1]);
            d.gFranchiseRecentWins.set(t, record[t - 1][2]);
            d.gFranchiseRecentLosses.set(t, record[t - 1][3]);
            for (int draft = 1; draft <= 3; ++draft)
                for (int round = 1; round <= 4; ++round) {
                    d.gDraftPickTable.set(draft, round, t, 1, t);
                    d.gDraftPickTable.set(draft, round, t, 2, t);
                }
        }
        // the owner's first-round pick went to T5, he got T7's
        d.gDraftPickTable.set(1, 1, 3, 2, 5);
        d.gDraftPickTable.set(1, 1, 7, 2, 3);
    }
    void seeding(bool official)
    {
        gLeague.gLeagueInfo.set(22, official ? "Seeded:Y:0" : "Seeded:N:0");
        gLeague.gLeagueInfo.set(23, "Replays:N:0");
        gLeague.gLeagueInfo.set(24, "Lottery:N:0");
    }
    void open()
    {
        FORM52_Display("FORM4");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kDraftPicks.name()));
    }
    std::string myPicks() const
    {
        std::string t = kDraftPicks.text(C::MyPicks);
        t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
        return t;
    }
};

TEST_F(DraftPicks, OrdersAndHoldersOfARound)
{
    struct Case {
        const char* what;
        bool official;
        int draft, round; // combo items
        const char* note;
        Items original, current;
        const char* mine;
    };
    const char* officialNote = "This seed order was determined by the last official seeding.";
    const char* estimateNote = "This order is an estimate based on current won-loss records";
    const Case cases[] = {
        {"official seeds sort as numbers, traded picks under their holders", true, 0, 0, officialNote,
         {"1st: T3", "2nd: T4", "3rd: T1", "4th: T6", "5th: T7", "6th: T8", "7th: T5", "8th: T2"},
         {"1st: T5", "2nd: T4", "3rd: T1", "4th: T6", "5th: T3", "6th: T8", "7th: T5", "8th: T2"}, "5th\n"},
        {"the second round has no trade", true, 0, 1, officialNote,
         {"1st: T3", "2nd: T4", "3rd: T1", "4th: T6", "5th: T7", "6th: T8", "7th: T5", "8th: T2"},
         {"1st: T3", "2nd: T4", "3rd: T1", "4th: T6", "5th: T7", "6th: T8", "7th: T5", "8th: T2"}, "1st\n"},
        {"estimate: worst first, no games as .500, ties by the recent record", false, 0, 0, estimateNote,
         {"1st: T7", "2nd: T4", "3rd: T3", "4th: T2", "5th: T5", "6th: T8", "7th: T1", "8th: T6"},
         {"1st: T3", "2nd: T4", "3rd: T5", "4th: T2", "5th: T5", "6th: T8", "7th: T1", "8th: T6"}, "1st\n"},
        {"the draft after next, fourth round", false, 1, 3, estimateNote,
         {"1st: T7", "2nd: T4", "3rd: T3", "4th: T2", "5th: T5", "6th: T8", "7th: T1", "8th: T6"},
         {"1st: T7", "2nd: T4", "3rd: T3", "4th: T2", "5th: T5", "6th: T8", "7th: T1", "8th: T6"}, "3rd\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seeding(c.official);
        open();
        ASSERT_TRUE(kit::test::chooseItem(kDraftPicks, C::Draft, c.draft));
        ASSERT_TRUE(kit::test::chooseItem(kDraftPicks, C::Round, c.round));
        kit::test::waitIdle();
        EXPECT_EQ(kDraftPicks.text(C::SeedNote), c.note);
        EXPECT_EQ(kDraftPicks.items(C::Original), c.original);
        EXPECT_EQ(kDraftPicks.items(C::Current), c.current);
        EXPECT_EQ(myPicks(), c.mine);
        kit::formClose(kDraftPicks.name());
    }
}

TEST_F(DraftPicks, OfficialFlagsOfTheLeagueInformation)
{
    struct Case {
        const char* i22;
        const char* i23;
        const char* i24;
        bool official;
    };
    const Case cases[] = {
        {"S:Y:0", "R:N:0", "L:N:0", true},  {"S:N:0", "R:Y:0", "L:N:0", true},
        {"S:N:0", "R:N:0", "L:X:0", true},  {"S:N:0", "R:N:0", "L:Y", true},
        {"S:N:0", "R:N:0", "L:N:0", false}, {"", "", "", false},
    };
    for (const Case& c : cases) {
        gLeague.gLeagueInfo.set(22, c.i22);
        gLeague.gLeagueInfo.set(23, c.i23);
        gLeague.gLeagueInfo.set(24, c.i24);
        EXPECT_EQ(officialDraftSeeding(gLeague), c.official) << c.i22 << " " << c.i23 << " " << c.i24;
    }
}

TEST_F(DraftPicks, APostedCloseShutsTheWindow)
{
    seeding(true);
    open();
    kit::test::postEvent(kDraftPicks.name(), kDraftPicks.id(C::Exit), kit::EvPosted, -1);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kDraftPicks.name()));
    open();
    ASSERT_TRUE(kit::test::click(kDraftPicks, C::Exit));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kDraftPicks.name()));
}

} // namespace
