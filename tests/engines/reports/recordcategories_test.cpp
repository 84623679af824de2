// The record categories: the two name sets, the four category lists, the
// scale and mask of each category's value under either rules, and the rows
// of the record lists (empty slots skipped, the places counted on).
#include <gtest/gtest.h>

#include "engines/reports/recordcategories.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

TEST(RecordCategories, TheTeamNamesChangeExactlyTheDefenceRatings)
{
    RecordCategoryNames one;
    recordCategoryNames(one, kRecordNamesIndividual);
    ASSERT_EQ(one.size(), 101u);
    for (int c = 1; c <= 100; ++c)
        EXPECT_FALSE(one[static_cast<size_t>(c)].empty()) << c;
    EXPECT_EQ(one[1], "Earned Run Avg (175 IP)");
    EXPECT_EQ(one[30], "Pitching Hit Batters");
    EXPECT_EQ(one[65], "Total Bases");
    EXPECT_EQ(one[66], "Defensive Rating @ Catcher");
    EXPECT_EQ(one[73], "Defensive Rating @ Right");
    EXPECT_EQ(one[85], "Assists @ Catcher");
    EXPECT_EQ(one[100], "Putouts @ Right");

    RecordCategoryNames two = one;
    recordCategoryNames(two, kRecordNamesTeam);
    for (int c = 1; c <= 100; ++c)
        EXPECT_EQ(two[static_cast<size_t>(c)] != one[static_cast<size_t>(c)], c >= 66 && c <= 73) << c;
    EXPECT_EQ(two[66], "Fielding @ Catcher");
    EXPECT_EQ(two[72], "Fielding @ Center");
    // another kind leaves the ratings as they were
    RecordCategoryNames zero = two;
    recordCategoryNames(zero, 0);
    EXPECT_EQ(zero, two);
    recordCategoryNames(zero, 3);
    EXPECT_EQ(zero, two);
}

TEST(RecordCategories, ListsOfferTheirCategories)
{
    RecordCategoryNames names;
    recordCategoryNames(names, kRecordNamesIndividual);
    using L = RecordCategoryList;
    const struct {
        L list;
        int tab, count, firstCategory;
        const char *first, *last;
    } cases[] = {
        {L::Pitching, 1, 30, 1, "Earned Run Avg (175 IP)", "Pitching Hit Batters"},
        {L::Offense, 2, 35, 31, "Batting Average", "Total Bases"},
        {L::Defense, 1, 35, 66, "Defensive Rating @ Catcher", "Putouts @ Right"},
        // with the team records shown the team half's 85 to 100 are the Team Miscellaneous list's
        {L::Defense, 2, 19, 66, "Defensive Rating @ Catcher", "Steal Attempts on Catcher"},
        {L::TeamMiscellaneous, 1, 16, 85, "Defensive Efficiency Rating", "Ball Park: Fewest Home Runs"},
        {L::TeamMiscellaneous, 2, 16, 85, "Defensive Efficiency Rating", "Ball Park: Fewest Home Runs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const std::vector<std::string> entries = recordListEntries(c.list, c.tab, names);
        ASSERT_EQ(static_cast<int>(entries.size()), c.count);
        EXPECT_EQ(entries.front(), c.first);
        EXPECT_EQ(entries.back(), c.last);
        EXPECT_EQ(recordCategoryAt(c.list, c.tab, 0), c.firstCategory);
        EXPECT_EQ(recordCategoryAt(c.list, c.tab, c.count - 1), c.firstCategory + c.count - 1);
        EXPECT_EQ(recordCategoryAt(c.list, c.tab, c.count), 0);
        EXPECT_EQ(recordCategoryAt(c.list, c.tab, -1), 0);
    }
    EXPECT_EQ(recordCategoryAt(L::Pitching, 1, 9), 10); // "Wins"
    EXPECT_EQ(teamOnlyCategoryNames()[1], "Home Winning Percentage");
}

TEST(RecordCategories, ValuesInTheirCategorysScaleAndMask)
{
    const struct {
        const char* stored;
        int category, rules;
        double value;
        const char* mask;
        const char* shown;
    } cases[] = {
        {"2.15", 1, 1, 2.15, "* #.00", "2.15"},
        {"1.9", 4, 2, 1.9, "* #.00", "1.90"},
        {"31233", 20, 1, 312.33, "* ##.00", "312.33"},
        {"16800", 21, 1, 168, "* ##.00", "168.00"},
        {"168", 5, 1, 0.168, "* #.000", ".168"},
        {"345", 31, 1, 0.345, "* #.000", ".345"},
        {"842", 38, 2, 0.842, "* #.000", ".842"},
        {"1480", 66, 1, 1.48, "* #.000", "1.480"},
        {"61", 45, 1, 61, "* ###", "61"},
        {"34", 10, 1, 34, "* ###", "34"},
        {"42", 74, 1, 42, "* ###", "42"},
        {"625", 86, 1, 625, "* ###", "625"},     // "Assists @ First", a count
        {"625", 86, 2, 0.625, "* #.000", ".625"}, // "Home Winning Percentage"
        {"742", 85, 2, 0.742, "* #.000", ".742"},
        {"701", 87, 2, 0.701, "* #.000", ".701"},
        {"24", 88, 2, 24, "* ###", "24"},
        {"1021", 97, 2, 1021, "* ###", "1021"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " in " + std::to_string(c.category));
        const std::string text = recordValueText(c.stored, c.category, c.rules);
        if (*c.shown) {
            EXPECT_EQ(text, maskText(c.value, c.mask));
            EXPECT_EQ(trimBlanks(text), c.shown);
        }
    }
    EXPECT_EQ(trimBlanks(maskText(2.15, "* #.00")), "2.15");
    for (int rules : {0, 3})
        EXPECT_EQ(recordValueText("625", 86, rules), "");
    EXPECT_EQ(recordValueText("5", 0, 1), "");
    EXPECT_EQ(recordValueText("5", 101, 1), "");
}

TEST(RecordCategories, ListRowsSkipEmptySlotsAndCountTheirPlaces)
{
    RecordTable t;
    t.set(1, 86, "[625],[Holder A],Team B,League C,2027-05-01,extra");
    t.set(2, 86, "600,Holder D,Team E,League F,2026-06-02");
    t.set(3, 86, ",,,,"); // an empty slot
    t.set(4, 86, "104, Team B, Park D, City E, League C, 1930");
    using K = RecordListKind;
    const auto league = recordListRows(t, K::LeagueIndividual, 86, 2); // the individual lists ignore the rules
    ASSERT_EQ(league.size(), 3u);
    EXPECT_EQ(league[0], (std::vector<std::string>{" 1", maskText(625, "* ###"), "Holder A", "Team B", "2027-05-01"}));
    EXPECT_EQ(league[2][0], " 3");
    const auto all = recordListRows(t, K::AllLeaguesIndividual, 86, 1);
    EXPECT_EQ(all[1], (std::vector<std::string>{" 2", maskText(600, "* ###"), "Holder D", "Team E", "League F",
                                                "2026-06-02"}));
    const auto team = recordListRows(t, K::Team, 86, 2);
    ASSERT_EQ(team.size(), 3u);
    EXPECT_EQ(team[2], (std::vector<std::string>{" 3", maskText(0.104, "* #.000"), " Team B", " Park D,  City E",
                                                 " League C", " 1930"}));
    EXPECT_EQ(recordListRows(t, K::Team, 86, 1)[0][1], maskText(625, "* ###"));
    EXPECT_EQ(recordListRows(t, K::Team, 86, 0)[0][1], "");

    // twenty entries, all empty: no row; a category of 0 or less: nothing
    EXPECT_TRUE(recordListRows(t, K::Team, 1, 1).empty());
    EXPECT_TRUE(recordListRows(t, K::Team, 0, 1).empty());
    EXPECT_TRUE(recordListRows(t, K::Team, -1, 1).empty());
    // the places run to "20"
    for (int rank = 1; rank <= 20; ++rank)
        t.set(rank, 5, "1,h");
    EXPECT_EQ(recordListRows(t, K::LeagueIndividual, 5, 1).back()[0], "20");
}

} // namespace
