// The park change request: the rule, its texts, the fee figures and the line
// of the request file.
#include <gtest/gtest.h>

#include <string>

#include "engines/parks/parkrequest.h"

namespace {

const std::string kHeading = "PARK REQUEST POLICY\r\n\r\n";

} // namespace

TEST(ParkRequest, PolicyRightsAndEligibilityFollowSeasonsRightsAndTheLeague)
{
    const struct {
        int seasons, rights, custom;
        const char* policy;
        const char* rights_;
        bool eligible, stale;
    } cases[] = {
        {4, 1, 0,
         "Your franchise must complete 1 more season in its current park before becoming eligible to request a new "
         "park.",
         "New Park Rights: Yes", false, false},
        {0, 0, 0,
         "Your franchise must complete 5 more seasons in its current park before becoming eligible to request a "
         "new park.",
         "New Park Rights: No", false, true},
        {3, 1, 0,
         "Your franchise must complete 2 more seasons in its current park before becoming eligible to request a "
         "new park.",
         "New Park Rights: Yes", false, false},
        {7, 0, 0,
         "Your franchise does not currently have the right to request a new park. Eligibility is reviewed at the "
         "close of each season. A franchise must complete at least 5 seasons in its current park before becoming "
         "eligible.",
         "New Park Rights: No", false, false},
        {2, 0, 0,
         "Your franchise must complete 3 more seasons in its current park before becoming eligible to request a "
         "new park.",
         "New Park Rights: No", false, true},
        {6, 1, 0,
         "Your franchise is eligible to request a new park. Park changes take effect only during designated "
         "offseason events. You may file a request at any time by selecting a park and clicking 'File Park "
         "Request.'",
         "New Park Rights: Yes", true, false},
        {6, -1, 0, "", "New Park Rights: No", false, false},
        // a custom league explains the rule for live leagues only; filing keeps the same rule
        {6, 1, 1,
         "Park relocation privileges are available exclusively to franchises participating in live leagues.",
         "New Park Rights: Yes", true, false},
    };
    for (const auto& c : cases) {
        const std::string tag = std::to_string(c.seasons) + "/" + std::to_string(c.rights) + "/" +
                                std::to_string(c.custom);
        EXPECT_EQ(parkRequestPolicy(c.seasons, c.rights, c.custom), kHeading + c.policy) << tag;
        EXPECT_EQ(parkRightsLabel(c.rights), c.rights_) << tag;
        EXPECT_EQ(parkRequestEligible(c.seasons, c.rights), c.eligible) << tag;
        EXPECT_EQ(parkRequestStale(c.seasons, c.rights), c.stale) << tag;
    }
}

TEST(ParkRequest, FeesAreSharesOfTheEconomyBaseRoundedUp)
{
    const struct {
        long long base, fee, r1, r2, r3, r4;
    } cases[] = {
        {10000, 4000, 2500, 1700, 1200, 500},
        {10001, 4001, 2501, 1701, 1201, 501},
        {0, 0, 0, 0, 0, 0},
        {1, 1, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const ParkRequestFees f = parkRequestFees(c.base);
        EXPECT_EQ(f.fee, c.fee) << c.base;
        EXPECT_EQ(f.revenue[0], c.r1) << c.base;
        EXPECT_EQ(f.revenue[1], c.r2) << c.base;
        EXPECT_EQ(f.revenue[2], c.r3) << c.base;
        EXPECT_EQ(f.revenue[3], c.r4) << c.base;
    }
}

TEST(ParkRequest, QuestionAndFileLineNameTheChosenRow)
{
    const std::vector<std::string> row = {"1911", "NL ", "NY ", "Polo Grounds", "O"};
    EXPECT_EQ(parkRequestQuestion(parkRequestFees(10001), row),
              "New parks require a 4-season commitment. The up-front permit fee is 4001 units, with park revenue of "
              "2501, 1701, 1201, and 501 over the four seasons. \r\n\r\nYou have selected the 1911 NL venue Polo "
              "Grounds in NY . Click 'Yes' to commit to this park, or 'No' to choose another.");
    EXPECT_EQ(parkRequestLine(row), "1911,NL,NY,Polo Grounds");
    EXPECT_EQ(parkRequestFileText(row), "1911,NL,NY,Polo Grounds\r\n");
    EXPECT_EQ(parkPendingLabel(parkRequestLine(row)), "Park Change Pending: 1911,NL,NY,Polo Grounds");
}
