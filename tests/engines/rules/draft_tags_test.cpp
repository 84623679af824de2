// The draft card's tag list and a pick put on the card from the workbench:
// a tag goes first and pushes the last off, a player is tagged and put on
// the card at most once, a pick takes the first empty entry of 1..32 with
// his name turned round, a player who debuted after the league's season
// boundary comes with the career-mode mark and the owner's explanation, and
// taking him off the tags keeps the others in descending order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engines/rules/draft_tags.h"
#include "leaguedata/leaguearrays.h"

namespace {

// A search result's data line: "last^first", value, number (5 digits), first
// season, hand, pool code, database id, era, pool, set code.
std::string searchLine(const std::string& last, const std::string& first, int number, int dbId)
{
    char no[8], id[8];
    std::snprintf(no, sizeof no, "%05d", number);
    std::snprintf(id, sizeof id, "%06d", dbId);
    return last + "^" + first + ",120," + no + ",1950,R,SP," + id + ",08,01,REG1";
}

std::vector<std::string> tags(const LeagueData& d)
{
    std::vector<std::string> v;
    for (long i = 1; i <= 20; ++i)
        v.push_back(d.gDraftCardExtraA.get(i));
    return v;
}

std::vector<std::string> tagList(std::vector<std::string> first)
{
    first.resize(20);
    return first;
}

struct Fixture {
    LeagueData d;
    std::vector<std::string> lines{searchLine("Abbot", "Al", 101, 5001), searchLine("Baker", "Bo", 202, 5002),
                                   searchLine("Cole", "Cy", 303, 5003)};
    DraftSeasonLookups seasons{[](int number) { return number == 303 ? 1950 : 1901; },
                               [](int dbId) { return dbId == 5003 ? 1946 : 1899; }};
    Fixture()
    {
        createLeagueArrays(d);
        d.gSeasonBoundary = "1925";
    }
};

TEST(DraftTags, TagGoesFirstAndTheLastDropsOffOnce)
{
    Fixture f;
    for (int i = 1; i <= 20; ++i)
        f.d.gDraftCardExtraA.set(i, std::to_string(90000 - i));
    ASSERT_TRUE(draftTagPlayer(f.d, "00101"));
    std::vector<std::string> expected{"00101"};
    for (int i = 1; i <= 19; ++i)
        expected.push_back(std::to_string(90000 - i));
    EXPECT_EQ(tags(f.d), expected);
    // again, or a player the card holds, or no number: nothing changes
    f.d.gDraftCardPick.set(3, "Bo Baker,120,00202,1950,R,SP,005002,08,01,REG1");
    const struct {
        const char* number;
        DraftTagRefusal why;
    } refused[] = {{"00101", DraftTagRefusal::AlreadyTagged},
                   {"101", DraftTagRefusal::AlreadyTagged},
                   {"00202", DraftTagRefusal::OnTheCard},
                   {"", DraftTagRefusal::NotAPlayer},
                   {"00000", DraftTagRefusal::NotAPlayer}};
    for (const auto& again : refused) {
        EXPECT_EQ(draftTagRefusal(f.d, again.number), again.why) << again.number;
        EXPECT_FALSE(draftTagPlayer(f.d, again.number)) << again.number;
        EXPECT_EQ(tags(f.d), expected) << again.number;
    }
    EXPECT_EQ(draftTagRefusal(f.d, "00303"), DraftTagRefusal::None);
}

TEST(DraftTags, PickTakesTheFirstEmptyEntryAndLeavesTheRestAlone)
{
    struct Case {
        const char* what;
        int count;          // gDraftListSel
        int player;
        int filled;         // entries 1..filled taken before (one gap at 2 when filled > 2)
        int slot;           // 0: nothing happens
        std::string entry;
    };
    const Case cases[] = {
        {"first of the result", 2, 101, 0, 1, "Al Abbot,120,00101,1950,R,SP,005001,08,01,REG1"},
        {"the gap of a card", 2, 202, 5, 2, "Bo Baker,120,00202,1950,R,SP,005002,08,01,REG1"},
        {"no search result", 0, 101, 0, 0, ""},
        {"outside the result's count", 1, 303, 0, 0, ""},
        {"not in the result", 2, 404, 0, 0, ""},
        {"a full card", 2, 101, 32, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        for (int s = 1; s <= c.filled; ++s)
            if (s != 2 || c.filled == 32)
                f.d.gDraftCardPick.set(s, "Someone " + std::to_string(s) + ",100,9" + std::to_string(1000 + s));
        const DraftCardTake t = draftCardTakeFromSearch(f.d, f.lines, c.count, c.player, f.seasons);
        EXPECT_EQ(t.slot, c.slot);
        EXPECT_FALSE(t.careerMode);
        EXPECT_FALSE(t.alreadyOnCard);
        if (c.slot > 0) {
            EXPECT_EQ(f.d.gDraftCardPick.get(c.slot), c.entry);
            EXPECT_EQ(t.entry, c.entry);
            // a second pick of him changes nothing
            const DraftCardTake again = draftCardTakeFromSearch(f.d, f.lines, c.count, c.player, f.seasons);
            EXPECT_EQ(again.slot, 0);
            EXPECT_TRUE(again.alreadyOnCard);
            int held = 0;
            for (long s = 1; s <= 40; ++s)
                held += f.d.gDraftCardPick.get(s).find(c.entry.substr(0, 8)) == 0;
            EXPECT_EQ(held, 1);
        }
    }
}

TEST(DraftTags, PickAfterTheSeasonBoundaryIsACareerModePlayer)
{
    struct Case {
        const char* boundary;
        int player;
        bool career;
    };
    const Case cases[] = {{"1925", 303, true}, {"1925", 101, false}, {"1960", 303, false}, {"", 303, false},
                          {"0", 303, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.boundary) + " " + std::to_string(c.player));
        Fixture f;
        f.d.gSeasonBoundary = c.boundary;
        const DraftCardTake t = draftCardTakeFromSearch(f.d, f.lines, 2, c.player, f.seasons);
        ASSERT_EQ(t.slot, 1);
        EXPECT_EQ(t.careerMode, c.career);
        if (c.career) {
            EXPECT_EQ(t.entry, std::string("Cy Cole") + kCareerMark + ",120,00303,1950,R,SP,005003,08,01,REG1");
            EXPECT_EQ(t.careerText, "Cy Cole debuted in 1946, prior to his first official MLB season in 1950. He "
                                    "will be set to CAR mode in order to respect the season boundary established "
                                    "for this league.{i}");
        } else {
            EXPECT_EQ(t.careerText, "");
            EXPECT_EQ(t.entry.find(kCareerMark), std::string::npos);
        }
    }
}

TEST(DraftTags, UntagKeepsTheOthersInDescendingOrder)
{
    Fixture f;
    const std::vector<std::string> before{"00909", "00505", "00303", "00101"};
    for (size_t i = 0; i < before.size(); ++i)
        f.d.gDraftCardExtraA.set(static_cast<long>(i) + 1, before[i]);
    EXPECT_FALSE(draftUntagPlayer(f.d, 404));
    EXPECT_EQ(tags(f.d), tagList(before));
    EXPECT_TRUE(draftUntagPlayer(f.d, 505));
    EXPECT_EQ(tags(f.d), tagList({"00909", "00303", "00101"}));
    EXPECT_TRUE(draftTagged(f.d, 101));
    EXPECT_FALSE(draftTagged(f.d, 505));
}

} // namespace
