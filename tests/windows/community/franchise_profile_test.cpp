// The available franchise profile FORM37 against the local league server:
// the texts of a pedigree, of the incentive and of a franchise without its
// `orphans` row; the park description's inputs from a park record; an open
// franchise of the demo league featuring batters and pitchers of its data folder.
#include <gtest/gtest.h>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/join.h"
#include "support/sqlfixture_server.h"
#include "windows/community/franchise_profile.h"
#include "windows/community/franchise_profile_controls.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_windows_fixture.h"
#include "app/registry_join.h"
#include "app/window_dispatch.h"
#include "demo.h"
#include "leaguedata/playerdb_files.h"
#include "support/datafolder_cache.h"

namespace {

using C = FranchiseProfileControl;

TEST(ParkNarrativeInputs, HomeRunFactorsGoByFieldFallBackAndZeroBecomesOne)
{
    ParkConfigRecord r;
    r.distances = {330, 0, 0, 375, 0, 410, 0, 380, 0, 0, 325};
    r.fenceHeights = {10, 12, 14, 12, 37};
    r.runFactor = 104;
    r.statFactors[parkconfig::HR] = {110, 0, 95};
    r.statFactors[parkconfig::Double] = {0, 0, 0};
    r.statFactors[parkconfig::Triple] = {80, 0, 0};
    ParkNarrativeInputs in = parkNarrativeInputs(r);
    EXPECT_EQ(in.distances, "330,375,410,380,325");
    EXPECT_EQ(in.walls, "10,12,14,12,37");
    // left field takes the right-handed batters' factor, right field the
    // left-handed batters' (0 here, so the all-batters factor)
    EXPECT_DOUBLE_EQ(in.homeRunsLeft, 0.95);
    EXPECT_DOUBLE_EQ(in.homeRunsRight, 1.10);
    EXPECT_DOUBLE_EQ(in.doubles, 1.0);
    EXPECT_DOUBLE_EQ(in.triples, 0.80);
    EXPECT_DOUBLE_EQ(in.runs, 1.04);
    r.statFactors[parkconfig::HR] = {0, 0, 0};
    in = parkNarrativeInputs(r);
    EXPECT_DOUBLE_EQ(in.homeRunsLeft, 1.0);
    EXPECT_DOUBLE_EQ(in.homeRunsRight, 1.0);
}

class ServerProfileWindow : public hlxtest::JoinWindowsTest {
protected:
    void SetUp() override
    {
        JoinWindowsTest::SetUp();
        programTablesFill();
    }
    void openProfile(const std::string& league, long team)
    {
        gProfileLeague = league;
        gProfileTeamNo = team;
        gProfileTeamName = "The Keystones";
        gProfileDivision = "East";
        FORM37_Display(kJoinLeague.name());
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kFranchiseProfile.name()));
    }
    std::string text(C c) { return kFranchiseProfile.text(c); }
    // The park's canvas and the eight players' canvases that stand shown.
    static std::vector<int> shownPictures()
    {
        std::vector<int> out;
        if (kFranchiseProfile.visible(C::ParkPicture))
            out.push_back(kFranchiseProfile.id(C::ParkPicture));
        for (int slot = 1; slot <= 8; ++slot)
            if (kFranchiseProfile.visible(franchisePhoto(slot)))
                out.push_back(kFranchiseProfile.id(franchisePhoto(slot)));
        return out;
    }
    // The layout check finds none of the park's and players' canvases
    // drawing nothing (the banner is the program folder's, which a test's has not).
    static void expectNoBlankPicture()
    {
        const int first = kFranchiseProfile.id(C::ParkPicture), last = kFranchiseProfile.id(franchisePhoto(8));
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kFranchiseProfile.name()))
            if (p.control >= first && p.control <= last) {
                EXPECT_NE(p.kind, "blank") << kit::test::layoutProblemLine(kFranchiseProfile.name(), p);
            }
    }
};

TEST_F(ServerProfileWindow, PedigreeIncentiveAndOverview)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string league = hlxtest::uniqueName("lgO");
    admin.exec("INSERT INTO `orphans` (`lg`,`tm`,`batters`,`pitchers`,`park`,`pedigree`) VALUES ('" + league +
               "',4,'0042:3:1978:0:0|0:1:1901:0:0','000:1:1950:0:0','Shibe Park,1931,1,0,0',"
               "'0-0|0-0|70-92|1-2|3-4|5-6|7-8|9-10|250')");
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    dbPoolInit();
    openProfile(league, 4);
    EXPECT_EQ(text(C::Title), "The Keystones Profile");
    EXPECT_EQ(text(C::Support).rfind("This is a brand-new franchise awaiting its first owner.", 0), 0u);
    EXPECT_EQ(text(C::Performance),
              "Current Season Won-Loss: 0-0\nRecent History Won-Loss: 0-0\n70-92\n1-2\n3-4\n5-6\n7-8\n9-10");
    EXPECT_EQ(text(C::Incentive),
              "The Keystones include a 250-unit adoption incentive to help a new owner rebuild the franchise.");
    EXPECT_EQ(text(C::Overview), "Hosted League: " + league +
                                     "\nCompeting Within: East\nFranchise Name: The Keystones\n"
                                     "Current Location: \nHome Ballpark: Shibe Park, 1931");
    EXPECT_EQ(text(C::ParkHeading), "Home Ballpark - Shibe Park, 1931");
    for (int slot = 0; slot < 8; ++slot) // no player has both ids
        EXPECT_EQ(text(franchiseCaption(slot + 1)), "") << slot;
    EXPECT_EQ(text(C::ParkNarrative), "Park Play Description");
    // no player to show and a park with no city: no picture, and no empty box in its place
    EXPECT_EQ(shownPictures(), std::vector<int>{});
    expectNoBlankPicture();
}

TEST_F(ServerProfileWindow, MissingOrphanRowKeepsTheDesignTexts)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    dbPoolInit();
    openProfile(hlxtest::uniqueName("lgNone"), 9);
    EXPECT_EQ(text(C::Overview).substr(text(C::Overview).find("Current Location")),
              "Current Location: \nHome Ballpark: , ");
    EXPECT_EQ(text(C::Performance), "Performance Details Pipe Separated");
    EXPECT_EQ(text(C::Incentive), "This franchise includes an adoption incentive of 250 additional units.");
    EXPECT_EQ(text(C::Support).rfind("This is a League-Supported Franchise.", 0), 0u);
    // a league with no open row for the franchise (a custom league whose only
    // team is the owner's): the picture canvases stand hidden, not blank
    EXPECT_EQ(shownPictures(), std::vector<int>{});
    EXPECT_TRUE(kFranchiseProfile.visible(C::Banner));
    expectNoBlankPicture();
}

TEST_F(ServerProfileWindow, NoTwoControlsShareAPlace)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    dbPoolInit();
    openProfile(hlxtest::uniqueName("lgNone"), 9);
    // the park's picture and description stand beside the other areas, clear of the featured players
    std::vector<int> ids;
    for (int id = static_cast<int>(C::Exit); id <= static_cast<int>(C::Incentive); id += 5)
        if (kit::controlExists(kFranchiseProfile.name(), id))
            ids.push_back(id);
    ASSERT_EQ(ids.size(), 30u);
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j) {
            const kit::Place a = kit::controlPlaceOf(kFranchiseProfile.name(), ids[i]);
            const kit::Place b = kit::controlPlaceOf(kFranchiseProfile.name(), ids[j]);
            const bool apart = a.column + a.width <= b.column || b.column + b.width <= a.column ||
                               a.row + a.height <= b.row || b.row + b.height <= a.row;
            EXPECT_TRUE(apart) << "controls " << ids[i] << " and " << ids[j];
        }
}

TEST_F(ServerProfileWindow, DemoFranchiseFeaturesBattersAndPitchersOfTheirPools)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    datagen::DemoOptions demo;
    demo.size = datagen::DataFolderSize::Small;
    demo.photos = false;
    datagen::DataFolderOptions folder;
    folder.size = demo.size;
    folder.seed = demo.seed;
    folder.photos = false;
    const std::string saved = nb_data_loc;
    nb_data_loc = hlxtest::cachedDataFolder(folder);
    ASSERT_EQ(openReferenceDatabases(), 0);
    const auto packet = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(demo, demo.day));
    const LeagueData& d = packet->league;
    constexpr int kTeam = 2; // an open franchise
    const datagen::FranchiseProfile p =
        datagen::franchiseProfile(d, kTeam, datagen::folderSeasons(demo.size, demo.seed));
    hlxtest::FixtureConnection admin(env);
    const std::string league = hlxtest::uniqueName("lgD");
    admin.exec("INSERT INTO `orphans` (`lg`,`tm`,`batters`,`pitchers`,`park`,`pedigree`) VALUES ('" + league + "'," +
               std::to_string(kTeam) + ",'" + p.batters + "','" + p.pitchers + "','" + p.park + "','" + p.pedigree +
               "')");
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    dbPoolInit();
    openProfile(league, kTeam);
    // slots 1-4 the batters, 5-8 the pitchers: each caption names a pool of its kind
    for (int slot = 1; slot <= 8; ++slot) {
        const std::string caption = text(franchiseCaption(slot));
        SCOPED_TRACE(caption);
        const size_t at = caption.find("HLX Pool: ");
        ASSERT_NE(at, std::string::npos);
        const std::string code = caption.substr(at + 10, caption.find('\n', at) - at - 10);
        int pool = 0;
        for (int k = 1; k <= 13; ++k)
            if (gPoolCode.value(k) == code)
                pool = k;
        if (slot <= 4)
            EXPECT_TRUE(pool >= 6 && pool <= 13) << "slot " << slot << " pool " << code;
        else
            EXPECT_TRUE(pool >= 1 && pool <= 5) << "slot " << slot << " pool " << code;
    }
    // this season's record is the standings', then the seven seasons before it
    EXPECT_EQ(text(C::Performance).rfind("Current Season Won-Loss: " + std::to_string(d.gTeamRecord.get(1, kTeam, 1)) +
                                             "-" + std::to_string(d.gTeamRecord.get(1, kTeam, 2)) +
                                             "\nRecent History Won-Loss: ",
                                         0),
              0u)
        << text(C::Performance);
    // every picture shown draws something
    expectNoBlankPicture();
    closeReferenceDatabases();
    nb_data_loc = saved;
}

} // namespace
