// Editing the draft card: inserts, deletes and moves keep every bid with its
// entry, only slots 1 to 32 shift, a full card takes nothing; the
// contingency marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/rules/draftcardlist.h"
#include "leaguedata/leaguearrays.h"

namespace {

// A card entry whose name is the letter and whose pool is given.
std::string entry(char name, int pool = 6)
{
    return std::string(1, name) + " " + name + name + ",100,0000" + std::to_string(pool) + ",1950,R,C,000001,01," +
           (pool < 10 ? "0" : "") + std::to_string(pool) + ",REG1";
}

// The card as "name:bid" per slot 1..n (name = the entry's first letter, "-"
// for an empty slot).
std::vector<std::string> card(const LeagueData& d, int n)
{
    std::vector<std::string> v;
    for (int s = 1; s <= n; ++s) {
        const std::string e = d.gDraftCardPick.get(s);
        v.push_back((e.empty() ? std::string("-") : e.substr(0, 1)) + ":" + std::to_string(d.gDraftCardPickNo.value(s)));
    }
    return v;
}

struct Card {
    LeagueData d;
    // slots 1..letters.size() filled with the letters, bid = 10 * slot;
    // slots 33 to 40 hold the file's own entries X and Y with bids 7 and 8
    explicit Card(const std::string& letters)
    {
        createLeagueArrays(d);
        for (size_t i = 0; i < letters.size(); ++i)
            if (letters[i] != '-') {
                d.gDraftCardPick.set(static_cast<int>(i) + 1, entry(letters[i]));
                d.gDraftCardPickNo.set(static_cast<int>(i) + 1, 10 * (static_cast<int>(i) + 1));
            }
        d.gDraftCardPick.set(33, entry('X'));
        d.gDraftCardPickNo.set(33, 7);
        d.gDraftCardPick.set(40, entry('Y'));
        d.gDraftCardPickNo.set(40, 8);
    }
    void keptTail() const
    {
        EXPECT_EQ(d.gDraftCardPick.get(33), entry('X'));
        EXPECT_EQ(d.gDraftCardPickNo.value(33), 7);
        EXPECT_EQ(d.gDraftCardPick.get(40), entry('Y'));
        EXPECT_EQ(d.gDraftCardPickNo.value(40), 8);
    }
};

TEST(DraftCardList, EditsKeepBidsWithTheirEntries)
{
    enum Op { Insert, Delete, Move };
    struct Case {
        const char* what;
        const char* letters;
        Op op;
        int a, b;
        std::vector<std::string> expected; // slots 1..6
    };
    const Case cases[] = {
        {"insert on row 2", "ABCD", Insert, 2, 0, {"A:10", "N:0", "B:20", "C:30", "D:40", "-:0"}},
        {"insert below the list", "ABCD", Insert, 0, 0, {"A:10", "B:20", "C:30", "D:40", "N:0", "-:0"}},
        {"insert fills the first hole below", "AB-CD", Insert, 1, 0, {"N:0", "A:10", "B:20", "C:40", "D:50", "-:0"}},
        {"insert into the first hole", "AB-C", Insert, 0, 0, {"A:10", "B:20", "N:0", "C:40", "-:0", "-:0"}},
        {"delete slot 3", "ABCDE", Delete, 3, 0, {"A:10", "B:20", "D:40", "E:50", "-:0", "-:0"}},
        {"delete slot 1", "AB", Delete, 1, 0, {"B:20", "-:0", "-:0", "-:0", "-:0", "-:0"}},
        {"move 2 onto row 4", "ABCDE", Move, 2, 4, {"A:10", "C:30", "D:40", "B:20", "E:50", "-:0"}},
        {"move 5 onto row 1", "ABCDE", Move, 5, 1, {"E:50", "A:10", "B:20", "C:30", "D:40", "-:0"}},
        {"move onto itself", "ABC", Move, 2, 2, {"A:10", "B:20", "C:30", "-:0", "-:0", "-:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Card k(c.letters);
        switch (c.op) {
        case Insert: {
            int at = -1;
            EXPECT_EQ(draftCardInsert(k.d, c.a, entry('N'), &at), DraftCardInsert::Placed);
            EXPECT_EQ(k.d.gDraftCardPick.get(at), entry('N'));
            break;
        }
        case Delete:
            EXPECT_EQ(draftCardDelete(k.d, c.a), 6);
            break;
        case Move:
            EXPECT_TRUE(draftCardMove(k.d, c.a, c.b));
            break;
        }
        EXPECT_EQ(card(k.d, 6), c.expected);
        k.keptTail();
    }
}

TEST(DraftCardList, AFullCardRefusesAnInsertAndTheTailStays)
{
    Card k(std::string(32, 'F'));
    const std::vector<std::string> before = card(k.d, 32);
    for (int slot : {0, 1, 32}) {
        EXPECT_EQ(draftCardInsert(k.d, slot, entry('N')), DraftCardInsert::CardFull) << slot;
        EXPECT_EQ(card(k.d, 32), before);
        k.keptTail();
    }
    // one slot freed: the insert on row 1 shifts the card down into it
    EXPECT_EQ(draftCardDelete(k.d, 32), 6);
    EXPECT_EQ(draftCardInsert(k.d, 1, entry('N')), DraftCardInsert::Placed);
    EXPECT_EQ(card(k.d, 2), (std::vector<std::string>{"N:0", "F:10"}));
    EXPECT_EQ(k.d.gDraftCardPickNo.value(32), 310);
    k.keptTail();
}

TEST(DraftCardList, EmptyOrOutsideSlotsChangeNothing)
{
    Card k("AB");
    const std::vector<std::string> before = card(k.d, 6);
    EXPECT_EQ(draftCardInsert(k.d, 33, entry('N')), DraftCardInsert::Refused);
    EXPECT_EQ(draftCardInsert(k.d, 1, ""), DraftCardInsert::Refused);
    EXPECT_EQ(draftCardDelete(k.d, 4), 0);
    EXPECT_EQ(draftCardDelete(k.d, 33), 0);
    EXPECT_FALSE(draftCardMove(k.d, 3, 1));
    EXPECT_FALSE(draftCardMove(k.d, 1, 33));
    EXPECT_EQ(card(k.d, 6), before);
    k.keptTail();
}

TEST(DraftCardList, ContingencyMarks)
{
    const std::string smith = "John Smith,120,01234,1960,R,SP,000100,02,01,REG1";
    const std::string jones = "Bo Jones,090,04321,1962,L,RP,000101,02,03,REG1";
    const std::string marked = jones + draftContingencySuffix(smith);
    EXPECT_EQ(marked, jones + ",^01234:John Smith");
    EXPECT_TRUE(hasDraftContingency(marked));
    EXPECT_FALSE(hasDraftContingency(jones));
    EXPECT_FALSE(hasDraftContingency(marked + ",^00001:Al Two"));
    EXPECT_EQ(draftContingencyText(marked), "Draft Jones only if I can't get Smith");
    EXPECT_EQ(draftContingencyText(marked + ",^00001:Al Two"), "");
    EXPECT_EQ(draftContingencyRemoved(marked + ",^00001:Al Two"), jones);
    EXPECT_EQ(draftContingencyRemoved(jones), jones);
    EXPECT_EQ(draftCardEntryOfPlanLine("Smith^John,120,01234,1960"), "John Smith,120,01234,1960");
}

} // namespace
