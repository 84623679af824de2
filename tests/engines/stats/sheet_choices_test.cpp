// The workbench's data export choices: the season items, the checks of each
// database with the last failing message kept, and what a complete choice
// hands to the sheet writer.
#include <gtest/gtest.h>

#include <string>

#include "engines/stats/sheet_choices.h"

namespace {

TEST(SheetChoices, SeasonItemsRunFrom1871To2025)
{
    const auto items = sheetSeasonItems();
    ASSERT_EQ(items.size(), 156u);
    EXPECT_EQ(items.front(), "Please Select");
    EXPECT_EQ(items[1], "1871");
    EXPECT_EQ(items.back(), "2025");
}

TEST(SheetChoices, LastFailingCheckWinsAndCompleteChoicesBuild)
{
    const std::string ps = "Please Select";
    struct Case {
        SheetChoiceTexts texts;
        bool build;
        std::string message;
    };
    const Case cases[] = {
        {{"Historical", "SP", "HLX Seasons", "1950", "1940", "", ""}, false,
         "Ending season must be equal to or greater than beginning season."},
        {{"Historical", "SP", "HLX Seasons", ps, "1950", "", ""}, false, "You must select a beginning season."},
        {{"Historical", "SP", "HLX Seasons", "1950", ps, "", ""}, false,
         "Ending season must be equal to or greater than beginning season."},
        {{"Historical", "SP", "HLX Seasons", ps, ps, "", ""}, false, "You must select an ending season."},
        {{"Historical", "C", "All Seasons", "1940", "1940", "", ""}, true, ""},
        {{"Simulation", "All Batters", "", "", "", ps, "50"}, false,
         "You must choose the Minimum PA level for Batters."},
        {{"Simulation", "All Batters", "", "", "", ps, ps}, false,
         "You must choose the Minimum IP level for Pitchers."},
        {{"Simulation", "All Batters", "HLX Seasons", "1950", "1940", "50", "1,000"}, true, ""},
        {{"Please Select", "SP", "HLX Seasons", ps, ps, ps, ps}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.database + " " + c.texts.firstSeason + "-" + c.texts.lastSeason + " " + c.texts.minPa);
        const SheetRequest r = sheetRequestOf(c.texts);
        EXPECT_EQ(r.build, c.build);
        EXPECT_EQ(r.message, c.message);
    }
    // what a complete choice hands over: the database letter and only its own filters
    const SheetRequest h = sheetRequestOf({"Historical", "C", "All Seasons", "1940", "1945", "50", "50"});
    EXPECT_EQ(h.choices.database, "H");
    EXPECT_EQ(h.choices.pool, "C");
    EXPECT_EQ(h.choices.depth, "All Seasons");
    EXPECT_EQ(h.choices.firstSeason + "-" + h.choices.lastSeason, "1940-1945");
    EXPECT_EQ(h.choices.minPa + h.choices.minIp, "");
    const SheetRequest s = sheetRequestOf({"Simulation", "All Batters", "All Seasons", "1940", "1945", "50", "1,000"});
    EXPECT_EQ(s.choices.database, "S");
    EXPECT_EQ(s.choices.pool, "All Batters");
    EXPECT_EQ(s.choices.depth + s.choices.firstSeason + s.choices.lastSeason, "");
    EXPECT_EQ(s.choices.minPa + "/" + s.choices.minIp, "50/1,000");
}

} // namespace
