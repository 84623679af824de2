// Player names as the windows show and order them.
#include <gtest/gtest.h>

#include <string>

#include "leaguedata/playername.h"

// A roster name put surname first, so that a list ordered by it reads by
// surname: a suffix stays with the given names, blanks at the ends go.
TEST(PlayerName, SurnameFirstForOrdering)
{
    const struct {
        const char* name;
        const char* ordered;
    } cases[] = {
        {"Amos Nelard", "Nelard, Amos"},
        {" Milo Falard ", "Falard, Milo"},
        {"Mary Ann  Lee", "Lee, Mary Ann"},
        {"Tobin Marsell Jr.", "Marsell, Tobin Jr."},
        {"Hal Dunmore SR", "Dunmore, Hal SR"},
        {"Ted III", "III, Ted"},
        {"Nelard", "Nelard"},
        {"   ", ""},
        {"Sol Barton\x99", "Barton\x99, Sol"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(surnameFirst(c.name), c.ordered) << c.name;
}
