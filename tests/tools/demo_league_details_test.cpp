// Details of the demo league a fan who follows the game would check: every
// club plays in a park of its own name.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "demo.h"
#include "demo_season_fixture.h"
#include "platform/strings.h"

// (named: the suites of the folder are built as one unit)
namespace demo_league_details_test {

datagen::DemoOptions detailsDemo() { return hlxtest::smallSeasonDemo("Details"); }

const datagen::GeneratedPacket& currentSet()
{
    static const auto made = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(detailsDemo(), hlxtest::kSimDay));
    return *made;
}

// The park names of a league's clubs (field 1 of each home park text), by club.
std::vector<std::string> parkNames(const LeagueData& d)
{
    std::vector<std::string> out;
    for (int t = 1; t <= d.gNumTeams; ++t)
        out.push_back(numberedField(d.gTeamPark.get(t), 1, ','));
    return out;
}

// A league has no two parks of one name: the demo league's clubs and its
// open league's each play in a park of a name of its own.
TEST(DemoDetails, EachClubPlaysInAParkOfItsOwnName)
{
    const datagen::GeneratedPacket open = datagen::demoOpenPacket(detailsDemo());
    for (const datagen::GeneratedPacket* league : {&currentSet(), &open}) {
        const LeagueData* d = &league->league;
        const std::vector<std::string> names = parkNames(*d);
        ASSERT_GE(names.size(), 16u);
        std::map<std::string, int> clubs;
        for (size_t t = 0; t < names.size(); ++t) {
            EXPECT_FALSE(names[t].empty()) << "club " << t + 1;
            ++clubs[names[t]];
        }
        for (const auto& [name, count] : clubs)
            EXPECT_EQ(count, 1) << name << " is the park of " << count << " clubs of " << league->fileName;
    }
}

} // namespace demo_league_details_test
