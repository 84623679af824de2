// The draft planner's rules: the draft texts, the bid order of the card, the
// pool limits and their check over small leagues made inline, and the pool
// search over a generated small data folder (made once for the test binary).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engines/rules/draft.h"
#include "engines/stats/calendar.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "engines/rules/poolrecords_fixture.h"

namespace {

struct DraftLeague {
    LeagueData d;
    explicit DraftLeague(int type = 5)
    {
        createLeagueArrays(d);
        programTablesFill();
        d.gNumTeams = 4;
        d.gMyTeam = 2;
        d.gTeamName.set(1, "Lions");
        d.gTeamName.set(2, "River Cats");
        d.gTeamName.set(3, "Bears");
        d.gTeamName.set(4, "Bay City Admirals");
        d.gTeamDraftSeed.set(2, "3");
        d.gLeagueSetting.set(1, "phase,Apr 1,10:00:00,dates=4");
        if (type > 0)
            d.gLeagueSetting.set(2, "next,Oct 20,18:30:00,draft=1." + std::to_string(type));
        d.gDraftEra = "Standard";
    }
};

// A card entry of pool p (code, era number) named name, value v.
std::string entry(const std::string& name, int value, int pool, const std::string& code, int era = 5)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s,%03d,%05d,1990,R,%s,%06d,%02d,%02d,STD1", name.c_str(), value, 10000 + pool,
                  code.c_str(), 500 + pool, era, pool);
    return buf;
}

} // namespace

TEST(DraftRules, SeedTextNamesTheSeedThePicksHeldAndTheDraftType)
{
    DraftLeague l;
    // the owner holds his own first-round pick and team 4's second-rounder; team 1 holds his third
    l.d.gDraftPickTable.set(1, 1, 2, 1, 2);
    l.d.gDraftPickTable.set(1, 1, 2, 2, 2);
    l.d.gDraftPickTable.set(1, 2, 4, 1, 4);
    l.d.gDraftPickTable.set(1, 2, 4, 2, 2);
    l.d.gDraftPickTable.set(1, 3, 2, 1, 2);
    l.d.gDraftPickTable.set(1, 3, 2, 2, 1);
    l.d.gDraftPickTable.set(2, 4, 1, 2, 2); // a later draft does not count
    EXPECT_EQ(draftSeedTextOf(l.d), "Draft seed: 3rd pick in each round\r\nPicks held: R1-River Cats, R2-Bay City Admirals"
                                    "|8 Rounds,Bid with Seed Order as Tiebreaker");

    DraftLeague none(0);
    none.d.gTeamDraftSeed.set(2, "12");
    EXPECT_EQ(draftSeedTextOf(none.d), "Draft seed: 12th pick in each round\r\nPicks held: None|");
}

TEST(DraftRules, BidDraftSortsTheCardByBidStablyWithEmptyEntriesLast)
{
    // slot: entry, bid; slot 10 is empty, 31 to 40 are empty
    DraftLeague l(5);
    std::map<int, int> bids = {{1, 5}, {3, 9}, {4, 5}, {5, -3}, {6, 9}, {10, 0}, {12, 2}, {35, 4}};
    for (int i = 1; i <= 40; ++i) {
        l.d.gDraftCardPick.set(i, (i <= 30 && i != 10) ? "P" + std::to_string(i) : std::string());
        l.d.gDraftCardPickNo.set(i, bids.count(i) ? bids[i] : 0);
    }
    ASSERT_TRUE(draftCardSortByBidsOf(l.d));
    // expected order: 9s (3, 6), 5s (1, 4), an empty slot bidding 4 (35), 2 (12), filled no-bids in slot order, empties
    std::vector<std::pair<std::string, int>> want = {{"P3", 9}, {"P6", 9}, {"P1", 5}, {"P4", 5}, {"", 4}, {"P12", 2}};
    for (int i = 1; i <= 30; ++i)
        if (i != 10 && !bids.count(i))
            want.push_back({"P" + std::to_string(i), 0});
    want.push_back({"P5", 0});
    // P5's bid -3 became 0: it keeps its place among the no-bids by slot order
    std::stable_sort(want.begin() + 6, want.end(), [](const auto& a, const auto& b) {
        return std::stoi(a.first.substr(1)) < std::stoi(b.first.substr(1));
    });
    while (want.size() < 40)
        want.push_back({"", -1});
    ASSERT_EQ(want.size(), 40u);
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(l.d.gDraftCardPick.get(i), want[static_cast<size_t>(i - 1)].first) << "slot " << i;
        EXPECT_EQ(l.d.gDraftCardPickNo.get(i), want[static_cast<size_t>(i - 1)].second) << "slot " << i;
    }

    // a seed-order draft leaves the card as it is, bids below 1 included
    DraftLeague seeded(2);
    for (int i = 1; i <= 40; ++i) {
        seeded.d.gDraftCardPick.set(i, i % 3 ? "Q" + std::to_string(i) : std::string());
        seeded.d.gDraftCardPickNo.set(i, (i * 7) % 5 - 1);
    }
    const LeagueData before = seeded.d;
    EXPECT_FALSE(draftCardSortByBidsOf(seeded.d));
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(seeded.d.gDraftCardPick.get(i), before.gDraftCardPick.get(i));
        EXPECT_EQ(seeded.d.gDraftCardPickNo.get(i), before.gDraftCardPickNo.get(i));
    }
}

TEST(DraftRules, BidDraftTextsAreRecognisedInAnyCase)
{
    for (int t = 1; t <= 8; ++t)
        EXPECT_EQ(isBidDraftText(draftTypeText(t)), t >= 4 && t <= 6) << t;
    EXPECT_TRUE(isBidDraftText("SEALED BID"));
    EXPECT_FALSE(isBidDraftText(""));
}

TEST(DraftRules, LimitsCheckListsBlockedPlayersOrRaisesLimitsAutomatically)
{
    const std::string crlf = "\r\n";
    struct Case {
        const char* what;
        bool box;
        int iteration;
        std::vector<std::pair<int, std::string>> card; // slot, entry
        int catcherLimit;
        std::string text;
        int catcherLimitAfter;
        std::vector<SliderMove> moves;
    };
    const std::string smith = entry("John Smith", 50, 6, "C"), jones = entry("Al Jones", 40, 6, "C"),
                      ace = entry("Ace Hurler", 80, 1, "SP");
    const std::vector<Case> cases = {
        {"box off, catcher blocked", false, 1, {{1, ace}, {3, smith}}, 0,
         "Current limit settings will not allow you to draft the following players: " + crlf + "  03 - C, John Smith" +
             crlf + "|FAIL| 0",
         0, {}},
        {"box off, two blocked", false, 1, {{3, smith}, {12, jones}}, 0,
         "Current limit settings will not allow you to draft the following players: " + crlf + "  03 - C, John Smith" +
             crlf + "  12 - C, Al Jones" + crlf + "|FAIL| 0",
         0, {}},
        {"box off, limit allows", false, 1, {{3, smith}}, 1, crlf + "|PASS| 0", 1, {}},
        {"box on, iteration 1 raises 0 to 1", true, 1, {{3, smith}}, 0,
         "Pool limit(s) altered automatically. Raise limits with the slider controls if needed, or uncheck automation "
         "box." + crlf + "|PASS| 0",
         1, {{6, 1}}},
        {"box on, iteration 1 keeps a set limit", true, 1, {{3, smith}}, 1, crlf + "|PASS| 0", 1, {}},
        {"box on, iteration 2 sets the count", true, 2, {{3, smith}, {5, jones}}, 4,
         "Pool limit(s) altered automatically.  Uncheck automation box if you need to set your limits lower!" + crlf +
             "|PASS| 0",
         2, {{6, 2}, {6, 2}}},
    };
    for (const Case& c : cases) {
        DraftLeague l;
        for (int p = 1; p <= 12; ++p)
            l.d.gDraftPoolLimit.set(p, 1);
        l.d.gDraftPoolLimit.set(6, c.catcherLimit);
        for (const auto& [slot, e] : c.card)
            l.d.gDraftCardPick.set(slot, e);
        const DraftLimitsResult r = draftLimitsCheckOf(l.d, c.box, c.iteration, "");
        EXPECT_EQ(r.text, c.text) << c.what;
        EXPECT_EQ(l.d.gDraftPoolLimit.get(6), c.catcherLimitAfter) << c.what;
        EXPECT_EQ(l.d.gDraftPoolLimit.get(1), 1) << c.what; // pools off the card keep their limits
        EXPECT_EQ(r.moves.size(), c.moves.size()) << c.what;
        for (size_t i = 0; i < std::min(r.moves.size(), c.moves.size()); ++i)
            EXPECT_EQ(r.moves[i], c.moves[i]) << c.what;
        EXPECT_FALSE(r.question.ask) << c.what;
    }
}

TEST(DraftRules, PoolLimitCountsAndSetsByIteration)
{
    DraftLeague l;
    l.d.gDraftCardPick.set(2, entry("A B", 10, 7, "1B"));
    l.d.gDraftCardPick.set(9, entry("C D", 10, 7, "1B"));
    l.d.gDraftCardPick.set(33, entry("E F", 10, 7, "1B")); // beyond the card
    EXPECT_EQ(draftPoolLimitOf(l.d, 7, 0, 2, 1).result, 2);
    struct Case {
        int limit, value, iteration, result, after;
    };
    const Case cases[] = {{0, 1, 1, 7, 1}, {1, 3, 1, 7, 3}, {2, 1, 1, 0, 2}, {1, 1, 1, 0, 1},
                          {5, 2, 2, 7, 2}, {0, 2, 3, 7, 2}, {3, 1, 0, 0, 3}};
    for (const Case& c : cases) {
        l.d.gDraftPoolLimit.set(7, c.limit);
        const DraftPoolLimitResult r = draftPoolLimitOf(l.d, 7, c.value, 1, c.iteration);
        EXPECT_EQ(r.result, c.result) << c.limit << "/" << c.value << "/" << c.iteration;
        EXPECT_EQ(l.d.gDraftPoolLimit.get(7), c.after) << c.limit << "/" << c.value << "/" << c.iteration;
        EXPECT_EQ(r.moves.size(), c.result ? 1u : 0u);
        if (c.result) {
            EXPECT_EQ(r.moves[0], (SliderMove{7, c.value}));
        }
    }
    EXPECT_EQ(draftPoolLimitOf(l.d, 5, 1, 1, 3).moves.size(), 0u); // pool 5 has no limit
    EXPECT_EQ(draftPoolLimitOf(l.d, 13, 1, 1, 3).result, 0);
}

TEST(DraftRules, SupplementalNoticeAndUnitsQuestion)
{
    DraftLeague l;
    for (int p = 1; p <= 12; ++p)
        l.d.gDraftPoolLimit.set(p, 1);
    l.d.gUseSupplementalDraft = "Y";
    l.d.gLeagueStructure.set(10, 9, 7);
    l.d.gDraftCardOption.set(1, "20");
    l.d.gSuppAccount = 250.4f;
    l.d.gDraftCardPick.set(1, entry("Reg Man", 90, 1, "SP", 5));
    const std::string notice = "You have selected from the Supplemental Pool but may not have enough Supplemental "
                               "Units allocated to get the player(s) you want. This notification is for your "
                               "information only. Provided you have Supplemental Units, make sure you allocate enough!";
    EXPECT_EQ(draftLimitsCheckOf(l.d, false, 1, "").text, "\r\n|PASS| 0");
    l.d.gDraftCardPick.set(4, entry("Sup Man", 30, 1, "SP", 7));
    EXPECT_EQ(draftLimitsCheckOf(l.d, false, 1, "").text, "\r\n" + notice + "|PASS| 0");
    l.d.gDraftCardOption.set(1, "30"); // enough units
    EXPECT_EQ(draftLimitsCheckOf(l.d, false, 1, "").text, "\r\n|PASS| 0");
    l.d.gUseSupplementalDraft = "N";
    l.d.gDraftCardOption.set(1, "0");
    EXPECT_EQ(draftLimitsCheckOf(l.d, false, 1, "").text, "\r\n|PASS| 0");

    const DraftLimitsResult asked = draftLimitsCheckOf(l.d, false, 1, "600 units of tips");
    ASSERT_TRUE(asked.question.ask);
    EXPECT_EQ(asked.question.title, "Supplemenal Units Query");
    EXPECT_EQ(asked.question.text, "600 units exceeds the 250 units you have in your Supplemental Draft Account. "
                                   "Would you like to change your entry to 250 units?");
    EXPECT_EQ(draftUnitsAnswer(l.d, asked.question, true), "250");
    EXPECT_EQ(l.d.gDraftCardOption.get(1), "250");
    EXPECT_EQ(draftUnitsAnswer(l.d, asked.question, false), "0");
    EXPECT_EQ(l.d.gDraftCardOption.get(1), "0");
    EXPECT_FALSE(draftLimitsCheckOf(l.d, false, 1, "250").question.ask);
    EXPECT_FALSE(draftLimitsCheckOf(l.d, false, 1, "Tips: drag players").question.ask);
}

TEST(DraftRules, SalaryAdjustorHoldsTheValueBaseInRange)
{
    const std::pair<int, int> cases[] = {{0, 0}, {57, 57}, {999, 999}, {1200, 999}, {-5, 0}};
    for (const auto& [base, want] : cases)
        EXPECT_EQ(salary_Adjustor(12345, 1, base), want) << base;
}

namespace {

class DraftSearchTest : public hlxtest::PoolRecordsLeague {
protected:
    DraftSearchTest() : PoolRecordsLeague(24, 21, 17) {}
    // The (pool, era) with most distinct players, and its players.
    std::pair<int, int> biggestGroup() const
    {
        std::map<std::pair<int, int>, std::set<int32_t>> groups;
        for (const auto& r : records_)
            if (r.pool >= 1 && r.pool <= 11 && r.pool != 5 && r.valueBase > 0)
                groups[{r.pool, r.era}].insert(r.playerNo);
        auto best = groups.begin();
        for (auto it = groups.begin(); it != groups.end(); ++it)
            if (it->second.size() > best->second.size())
                best = it;
        return best->first;
    }
    std::set<int32_t> playersOf(int pool, int era, char dropHand = 0) const
    {
        std::set<int32_t> out;
        for (const auto& r : records_) {
            const char hand = pool <= 5 ? r.throws : r.bats;
            if (r.pool == pool && r.era == era && r.valueBase > 0 && hand != dropHand)
                out.insert(r.playerNo);
        }
        return out;
    }
    static int32_t numberOf(const std::string& plan) { return std::stoi(plan.substr(plan.find(',', plan.find(',') + 1) + 1, 5)); }

};

} // namespace

TEST_F(DraftSearchTest, StandardEraRosterAndHandFiltersSortedByValue)
{
    const auto [pool, era] = biggestGroup();
    const std::set<int32_t> all = playersOf(pool, era);
    ASSERT_GT(all.size(), 3u);
    const int32_t rostered = *all.begin();
    d_.gBatterNumber.set(7, 4, rostered);
    std::set<int32_t> free = all;
    free.erase(rostered);

    struct Case {
        HandFilter hands;
        char dropHand;
    };
    for (const Case c : {Case{HandFilter::All, 0}, Case{HandFilter::Lefties, 'R'}, Case{HandFilter::Righties, 'L'}}) {
        DraftSearch s;
        s.era = era;
        s.pool = pool;
        s.hands = c.hands;
        const DraftRows rows = draftRowsOf(d_, records_, s, PoolLayerSources{});
        std::set<int32_t> want = playersOf(pool, era, c.dropHand);
        want.erase(rostered);
        std::set<int32_t> got;
        ASSERT_EQ(rows.pool.size(), rows.plan.size());
        for (size_t i = 0; i < rows.plan.size(); ++i) {
            got.insert(numberOf(rows.plan[i]));
            EXPECT_EQ(rows.pool[i].substr(0, 3), rows.plan[i].substr(rows.plan[i].find(',') + 1, 3));
            EXPECT_EQ(rows.plan[i].substr(rows.plan[i].size() - 10, 5), (era < 10 ? "0" : "") + std::to_string(era) +
                                                                            "," + (pool < 10 ? "0" : "") +
                                                                            std::to_string(pool))
                << rows.plan[i];
            if (c.dropHand) {
                EXPECT_NE(rows.pool[i][5], c.dropHand) << rows.pool[i];
            }
            if (i > 0) {
                EXPECT_GE(std::stoi(rows.pool[i - 1].substr(0, 3)), std::stoi(rows.pool[i].substr(0, 3)));
            }
        }
        EXPECT_EQ(got, want);
        if (c.hands == HandFilter::All) {
            EXPECT_EQ(got, free);
        }
    }

    // "A..Z" orders the data lines
    DraftSearch byName;
    byName.era = era;
    byName.pool = pool;
    byName.sort = "A..Z";
    const DraftRows named = draftRowsOf(d_, records_, byName, PoolLayerSources{});
    EXPECT_TRUE(std::is_sorted(named.plan.begin(), named.plan.end()));
    EXPECT_EQ(named.plan.size(), free.size());
}

TEST_F(DraftSearchTest, SupplementalLayerKeepsWellRankedPlayers)
{
    const auto [pool, era] = biggestGroup();
    const std::set<int32_t> all = playersOf(pool, era);
    ASSERT_GT(all.size(), 3u);
    auto it = all.begin();
    const int32_t low = *it++, edge = *it++, high = *it++;
    PoolLayerSources src;
    src.rankings = [&](int32_t n, int, int kind) -> std::string {
        EXPECT_EQ(kind, 3);
        if (n == low)
            return "1 / 20";
        if (n == edge)
            return "2 / 20";
        if (n == high)
            return "9 / 20";
        return "";
    };
    src.histLeague = [](int32_t) { return 0; };
    DraftSearch s;
    s.era = era;
    s.pool = pool;
    s.layer = "sup";
    std::set<int32_t> got;
    for (const auto& plan : draftRowsOf(d_, records_, s, src).plan)
        got.insert(numberOf(plan));
    std::set<int32_t> want = all;
    want.erase(low);
    EXPECT_EQ(got, want);
}

TEST_F(DraftSearchTest, FillSetsTheCountAndTheLastIndex)
{
    const auto [pool, era] = biggestGroup();
    const std::set<int32_t> all = playersOf(pool, era);
    ASSERT_GT(all.size(), 2u);
    ASSERT_LT(all.size(), 24u * 22u);
    struct Case {
        size_t leaveFree;
        int32_t sel;
        int last;
    };
    for (const Case c : {Case{all.size(), static_cast<int32_t>(all.size()), static_cast<int>(all.size()) - 1},
                         Case{1, 1, 0}, Case{0, 0, 0}}) {
        LeagueData d = d_;
        size_t k = 0;
        for (int32_t n : all) {
            if (k >= c.leaveFree)
                d.gBatterNumber.set(1 + static_cast<int>((k - c.leaveFree) / 22),
                                    static_cast<int>((k - c.leaveFree) % 22), n);
            ++k;
        }
        gLeague = d;
        gDraftListSel = -7;
        DraftSearch s;
        s.era = era;
        s.pool = pool;
        const int last = draftListFill(s);
        EXPECT_EQ(last, c.last) << c.leaveFree;
        EXPECT_EQ(gDraftListSel, c.sel) << c.leaveFree;
        EXPECT_EQ(gDraftPlanList.get(0).empty(), c.leaveFree == 0) << c.leaveFree;
        EXPECT_EQ(gDraftPoolList.ubound(1), std::max(0, c.last));
        if (c.leaveFree == 1) {
            EXPECT_EQ(numberOf(gDraftPlanList.get(0)), *all.begin());
        }
    }
}
