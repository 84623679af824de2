// The result road's post-processing with the services the program lends it
// (installResultRoadServices): an imported season whose award contenders were
// filled leaves the award list marker, its ballots reaching the windows with
// the commit, and the owner's roster diagnostics go off only when no game is
// ahead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/result_road.h"
#include "datagen/lib/packet.h"
#include "engines/reports/printables.h"
#include "frame/globals.h"
#include "leaguedata/programarrays.h"
#include "server/packetimport_fixture.h"
#include "server/postprocess.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

class PacketDiagnostics : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = (tmp_.path() / "data").string() + "/";
        gLeagueAlias = "Alpha";
        gLeagueDir = "Leagues\\Alpha\\";
        fs::create_directories(tmp_.path() / "data" / "Leagues" / "Alpha");
        // only the upcoming games of the services the program lends
        installResultRoadServices();
        PostProcessServices only;
        only.upcomingGames = postProcessServices().upcomingGames;
        setPostProcessServices(only);
    }
    void TearDown() override
    {
        setPostProcessServices({});
        nb_data_loc.clear();
        gLeagueAlias.clear();
        gLeagueDir.clear();
    }
    std::string run(LeagueData& d)
    {
        PostProcessSetup s;
        s.leagueSetting = [](const std::string&) { return std::string(); };
        s.today.tm_year = 127;
        s.today.tm_mon = 5;
        s.today.tm_mday = 2;
        return postProcessOn(d, s).markers;
    }
    hlxtest::TempDir tmp_;
};

TEST_F(PacketDiagnostics, DiagnosticsGoOffOnlyWhenNoGameIsAhead)
{
    ASSERT_TRUE(postProcessServices().upcomingGames);
    datagen::PacketOptions po;
    po.teams = 6;
    po.seed = 5;
    po.myTeam = 2;
    const datagen::GeneratedPacket g = datagen::generatePacket(po);
    struct Case {
        int today;
        const char* info17;
        bool off;
    } cases[] = {
        {186, "Diagnostics:Y", true},  // the post-season: nine days without a game
        {40, "Diagnostics:Y", false},  // the season goes on
        {186, "Diagnostics:N", false}, // already off
    };
    for (const Case& c : cases) {
        LeagueData d = g.league;
        d.gTodayIndex = c.today;
        d.gLeagueInfo.set(17, c.info17);
        d.gLeagueInfo.set(23, "A:Y");
        d.gLeagueInfo.set(24, "B:Y");
        const std::string markers = run(d);
        EXPECT_EQ(markers.find(kMarkDiagnosticOff) != std::string::npos, c.off) << c.today << " " << markers;
        EXPECT_EQ(d.gLeagueInfo.get(17), c.off ? "Diagnostics:N" : c.info17) << c.today;
    }
    // an owner outside the rotation arrays gives no rows, and the
    // post-processing goes on
    LeagueData d = g.league;
    d.gTodayIndex = 186;
    d.gLeagueInfo.set(17, "Diagnostics:Y");
    d.gMyTeam = 25;
    EXPECT_EQ(run(d).find(kMarkDiagnosticOff), std::string::npos);
    EXPECT_EQ(d.gLeagueInfo.get(17), "Diagnostics:Y");
}

// The league reports a packet writes into "Printables\": the four league
// reports when entry 24 says "Y" and [PRINTABLES] holds no "No", with the
// owner's franchise report or every team's as the setting asks.
TEST_F(PacketDiagnostics, PrintablesFollowEntry24AndTheSetting)
{
    installResultRoadServices();
    datagen::PacketOptions po;
    po.teams = 6;
    po.seed = 9;
    po.myTeam = 2;
    const datagen::GeneratedPacket g = datagen::generatePacket(po);
    const fs::path printables = tmp_.path() / "data" / "Leagues" / "Alpha" / "Printables";
    struct Case {
        const char* info24;
        const char* setting;
        int franchise; // franchise reports written
        bool league;   // the four league reports written
    } cases[] = {
        {"Printables:Y:0", "0 - No", 0, false},
        {"Printables:N:0", "1 - Yes (My Reports Only)", 0, false},
        {"Printables:Y:0", "1 - Yes (My Reports Only)", 1, true},
        {"Printables:Y:0", "2 - Yes (All Reports)", 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.info24) + " " + c.setting);
        fs::remove_all(printables);
        LeagueData d = g.league;
        d.gLeagueInfo.set(24, c.info24);
        PostProcessSetup s;
        const std::string setting = c.setting;
        s.leagueSetting = [setting](const std::string& k) { return k == "[PRINTABLES]" ? setting : std::string(); };
        s.today.tm_year = 127;
        s.today.tm_mon = 5;
        s.today.tm_mday = 2;
        postProcessOn(d, s);
        int franchise = 0, league = 0;
        for (const auto& e : fs::directory_iterator(printables)) {
            const std::string name = e.path().filename().string();
            bool team = false;
            for (int t = 1; t <= d.gNumTeams; ++t)
                team = team || name == franchiseFileName(d.gTeamName.get(t), 1, d.gPacketId);
            franchise += team;
            league += !team;
        }
        EXPECT_EQ(franchise, c.franchise);
        if (c.franchise == 1) { // the owner's own
            EXPECT_TRUE(fs::exists(printables / franchiseFileName(d.gTeamName.get(d.gMyTeam), 1, d.gPacketId)));
        }
        EXPECT_EQ(league, c.league ? 4 : 0);
        if (!c.league)
            continue;
        const std::string standings = hlxtest::readFile(printables / ("Standings_" + d.gPacketId + ".txt"));
        EXPECT_NE(standings.find("HALCYRA DOZIDEVO, LEAGUE ALPHA STANDINGS FOR AMERICAN CONFERENCE, EASTERN DIVISION"),
                  std::string::npos);
        EXPECT_NE(standings.find("\t" + d.gTeamName.get(1) + "\t"), std::string::npos);
        EXPECT_NE(hlxtest::readFile(printables / ("TeamBatting_" + d.gPacketId + ".txt"))
                      .find("HALCYRA DOZIDEVO, LEAGUE: ALPHA          BATTING STATS BY TEAM"),
                  std::string::npos);
    }
    setPostProcessServices({});
}

} // namespace

class AwardContendersImport : public PacketImportFixture {};

TEST_F(AwardContendersImport, ImportedSetAppendsTheAwardListMarker)
{
    createProgramArrays();
    installResultRoadServices();
    datagen::PacketOptions o;
    savePacket(o);
    ASSERT_EQ(runImport(), 1);
    ASSERT_GT(gLeague.gTeamRecord.get(1, gLeague.gMyTeam, 1) + gLeague.gTeamRecord.get(1, gLeague.gMyTeam, 2), 0);
    PostProcessSetup s;
    s.leagueSetting = [](const std::string&) { return std::string(); };
    s.today.tm_year = 126;
    s.today.tm_mon = 5;
    s.today.tm_mday = 25;
    const PostProcessResult r = postProcessOn(gLeague, s);
    setPostProcessServices({});
    EXPECT_NE(r.markers.find(kMarkAwardList), std::string::npos) << r.markers;
    EXPECT_EQ(gBallotMvpName.get(1), ""); // the ballots reach the windows with the commit
    ASSERT_TRUE(r.commit);
    r.commit();
    EXPECT_EQ(gLeague.gTeamName.get(gLeague.gNumTeams + 1), "Award Contenders");
    EXPECT_NE(gBallotMvpName.get(1), "");
    EXPECT_NE(gBallotCyName.get(16), "");
}
