// The schedule templates: counts by table and division filter, positions by
// name without regard to case or blanks, the texts at a position, and the
// box items of each page.
#include <gtest/gtest.h>

#include <algorithm>

#include "engines/customleague/scheduletemplates.h"

namespace {

TEST(ScheduleTemplates, AnswersByModeTableAndFilter)
{
    struct Case {
        int teams, position;
        const char* mode;
        std::string name;
        int divisions;
        std::string want;
    };
    const Case cases[] = {
        {20, 1, "N", "", 0, ""}, // no such table
        {20, 1, "L", "", 0, ""},
        {16, 0, "N", "", 0, "12"},
        {16, 0, "N", "", 2, "7"},
        {16, 0, "N", "", 4, "5"},
        {24, 0, "N", "", 0, "8"},
        {24, 0, "N", "", 4, "8"},
        {24, 0, "N", "", 2, "0"},
        {24, 0, "x", "  24tm 4div 158g interleague play  ", 4, "3"},
        {16, 0, "X", "16Tm 4Div 154G No Interleague Play", 0, "10"},
        {16, 0, "X", "16Tm 4Div 154G No Interleague Play", 4, "3"},
        {16, 0, "X", "16Tm 4Div 154G No Interleague Play", 2, ""}, // filtered out
        {24, 0, "X", "No Such Schedule", 0, ""},
        {16, 3, "D", "", 4,
         "Division opponents: 26-29 games per opponent. Same league / other division: "
         "18 games per opponent. Longest home stand: 9 games. Longest road trip: 12 games."},
        {16, 3, "D", "", 0,
         "Historical schedule based on the original 1930 major-league schedule. "
         "Division opponents: 22 games per opponent. Longest home stand: 28 games. "
         "Longest road trip: 27 games. 35 Doubleheaders."},
        {24, 9, "F", "", 0, ""},
        {24, 8, "f", "", 0, "1975schedule.SCH"},
        {24, 0, "L", "", 0, ""},
        {24, 2, "L", "", 4, "24Tm 4Div 162G No Interleague Play"},
        {16, 7, "L", "", 2, "16Tm 2Div 154G 1903 MLB Template"},
        {16, 1, "P", "", 2, ""},
        {16, 1, "Q", "", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scheduleTemplates(c.teams, c.position, c.mode, c.name, c.divisions), c.want)
            << c.teams << " " << c.mode << " " << c.position << " '" << c.name << "' " << c.divisions;
}

TEST(ScheduleTemplates, BoxItemsAreTheFilteredNamesInTableOrder)
{
    const std::string sixteen = scheduleTemplateItems(16, 2);
    EXPECT_EQ(sixteen.substr(0, sixteen.find('|')), "16Tm 2Div 154G No Interleague Play");
    EXPECT_EQ(sixteen.substr(sixteen.rfind('|') + 1), "16Tm 2Div 154G 1903 MLB Template");
    EXPECT_EQ(std::count(sixteen.begin(), sixteen.end(), '|'), 6);
    const std::string twentyFour = scheduleTemplateItems(24, 4);
    EXPECT_EQ(std::count(twentyFour.begin(), twentyFour.end(), '|'), 7);
    EXPECT_EQ(scheduleTemplateItems(24, 2), "");
    EXPECT_EQ(scheduleTemplateItems(20, 0), "");
}

} // namespace
