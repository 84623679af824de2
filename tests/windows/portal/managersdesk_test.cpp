// The Manager's Desk texts: class level pictures, the manager grade, the
// owner's points and the grade caption.
#include <gtest/gtest.h>

#include "leaguedata/leaguearrays.h"
#include "windows/portal/managersdesk.h"

TEST(ManagersDesk, ClassLevelPicksItsPicture)
{
    struct Case {
        double level;
        const char* picture;
    } cases[] = {
        {0, "CLBEGINNER.BMP"},   {1, "CLBEGINNER.BMP"},     {2, "CLLITTLELEAGUER.BMP"}, {5, "CLALLSTAR.BMP"},
        {9, "CLULTIMATE.BMP"},   {10, "CLGRANDMASTER.BMP"}, {57, "CLGRANDMASTER.BMP"},  {100, "CLGRANDMASTER.BMP"},
        {101, ""},               {-1, ""},                  {3.5, ""},                  {10.5, "CLGRANDMASTER.BMP"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classLevelPicture(c.level), c.picture) << c.level;
}

TEST(ManagersDesk, GradePointsAndCaption)
{
    LeagueData d;
    createLeagueArrays(d);
    d.gMyTeam = 2;
    d.gTeamName.set(2, "Nice Guys");
    d.gFranchiseProfile.set(2, "3,1,B,x,4,B+");
    d.gOwnerContact = "me@example.org|Skipper";
    d.gLgSchedule = "154 Games";
    d.gLgDuration = 0;
    EXPECT_EQ(managerGradeText(d), "B+");
    d.gLgDuration = 1;
    EXPECT_EQ(managerGradeText(d), "N/A");
    d.gLgDuration = 0;
    d.gLgSchedule = "Poison Tournament 12";
    EXPECT_EQ(managerGradeText(d), "N/A");

    struct Case {
        const char* rights;
        const char* label;
    } cases[] = {
        {"0,0,0,0,0,0,0,0,0", ""},
        {"0,0,0,0,0,0,0,0, 1", "Skipper, 1 Point"},
        {"0,0,0,0,0,0,0,0, 2", "Skipper, 2 Points"},
        {"0,0,0,0,0,0,0,0,1 250", "Skipper, 1250 Points"},
        {"", ""},
    };
    for (const auto& c : cases) {
        d.gSpecialRights = c.rights;
        EXPECT_EQ(ownerPointsText(d), c.label) << c.rights;
    }
    EXPECT_EQ(gradeCaptionText(d), "Current Nice Guys Manager Grade:");
}
