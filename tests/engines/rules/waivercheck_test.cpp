// The waiver claims' check over hand-made claim lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/rules/waivercheck.h"
#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"

TEST(WaiverCheck, EveryClaimedPoolNeedsAMaximumInPoolOrder)
{
    programTablesFill();
    struct Case {
        std::vector<std::string> claims;
        std::vector<std::pair<int, int>> maxima; // pool, maximum
        std::string text;
    };
    const std::vector<Case> cases = {
        {{}, {}, "|PASS"},
        {{"120,B,7,Abel,Al,1001,5", "90,T,3,Bond,Bo,1002,6"}, {{7, 2}, {3, 1}}, "|PASS"},
        {{"120,B,7,Abel,Al,1001,5", "90,T,5,Cruz,Cy,1003,7", "80,T,3,Bond,Bo,1002,6", "70,B,7,Dean,Di,1004,8"},
         {{7, 2}},
         "You have not specified maximum acquisitions for RP.\r\n"
         "You have not specified maximum acquisitions for PSC.\r\n|FAIL"},
        // pool 5 has no limit control: a claim from it always fails
        {{"90,T,5,Cruz,Cy,1003,7"}, {{5, 0}}, "You have not specified maximum acquisitions for PSC.\r\n|FAIL"},
        {{"60,B,12,Eddy,Ed,1005,9"}, {{12, -1}}, "You have not specified maximum acquisitions for OEB.\r\n|FAIL"},
    };
    for (const auto& c : cases) {
        LeagueData d;
        createLeagueArrays(d);
        for (size_t i = 0; i < c.claims.size(); ++i)
            d.gWaiverSelection.set(static_cast<long>(i) + 1, c.claims[i]);
        for (const auto& [pool, most] : c.maxima)
            d.gWaiverMaxByPool.set(pool, most);
        const auto r = waiverCheckOf(d);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.box, "");
    }
}
