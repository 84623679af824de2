// The hand-over of a built custom league to the league installer FORM13: a
// build request the custom host completes is installed through the
// installer, which validates the account and installs the league by itself.
#include "windows/community/league_installer_fixture.h"

#include <cstdlib>

#include "platform/strings.h"
#include "server/buildcheck.h"
#include "server/customleague.h"
#include "server/leagueinstall.h"
#include "server/leaguewire.h"
#include "server/packetimport.h"
#include "server/resultgetter.h"
#include "leaguedata/propertykey.h"
#include "server/threads.h"
#include "windows/community/league_installer.h"
#include "windows/community/league_installer_controls.h"
#include "windows/customleague/custom_league_handover.h"

namespace fs = std::filesystem;

namespace {

class ServerCustomLeagueHandover : public hlxtest::InstallWindows {
protected:
    // One pass of the custom host (it builds a request, plays an event).
    static void hostPass(const hlxtest::LeagueServerEnv& env)
    {
        const std::string host = "HLX_DATAGEN='" + std::string(hlxDatagen()) + "' '" +
                                 std::string(HLX_SOURCE_DIR) + "/tools/league-server/custom-host' '" +
                                 env.serverDir + "' --once > /dev/null";
        ASSERT_EQ(std::system(host.c_str()), 0);
    }
};

TEST_F(ServerCustomLeagueHandover, CompletedRequestIsInstalledByTheInstaller)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Cb");
    CustomDesign d;
    d.layout = kCustomLayout4x6;
    for (int i = 1; i <= 24; ++i)
        d.slots.push_back("1931 Team " + std::to_string(i) + std::string(50, ' ') + "{K" + std::to_string(i) + "}");
    d.leagueName = customLeagueName(gUserId, gUserName);
    d.alias = alias;
    d.schedule = "162-Interleague (24 Teams)";
    d.rpl = "120";
    d.environment = "AL:1931";
    CustomSubmitContext context;
    context.userId = gUserId;
    context.userName = gUserName;
    const CustomSubmitResult sent = customRequestSubmit4x6(1, d, context);
    ASSERT_EQ(sent.outcome, CustomSubmitOutcome::Sent);

    hostPass(env);
    const CustomPollStep step = customRequestPoll(true, sent.requestId);
    ASSERT_EQ(step.outcome, CustomPollOutcome::Completed) << step.statusText;
    ASSERT_EQ(step.alias, alias);

    standIns();
    ASSERT_TRUE(customLeagueInstall(step.alias));
    EXPECT_EQ(gRequestLeague, alias);
    ASSERT_TRUE(hlxtest::waitFor([] { return gRequestState == 2; }))
        << kLeagueInstaller.text(LeagueInstallerControl::Status);
    EXPECT_TRUE(fs::exists(leagues() / alias / "REMNANT.ORF"));
    EXPECT_EQ(gLeagueAlias, alias);
    EXPECT_EQ(gLeague.gCustomLeague, 1);
    clearLeagueInstallRequests();

    // an event the owner queues, as the host panel writes it, played by the
    // host: its results are the league's next set on the server, the one the
    // row names, and once fetched and loaded the row is acknowledged
    const std::string installed = gLeague.gPacketId;
    const int installedDay = std::atoi(fieldOfText(installed, 2, '.').c_str());
    ASSERT_GT(installedDay, 0) << installed;
    ASSERT_LE(installedDay, 170) << "no room in the season for the event";
    const std::string id = std::to_string(sent.requestId);
    hlxtest::adminExec(env, "UPDATE `custom` SET `sess_code` = 'W', `sess_start` = 'Apr 21', `sess_stop` = 'Apr 23', "
                            "`sess_rpl` = 120 WHERE `id` = " + id);
    hostPass(env);
    const std::string played = installed.substr(0, installed.find('.') + 1) + std::to_string(installedDay + 3);
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT CONCAT(`sess_code`, '|', `message`) FROM `custom` WHERE `id` = " + id),
              "F|" + played);
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `name1` FROM `blobs` WHERE `lg` = '" + alias + "' AND `typ` = 'Z'"),
              replaceAll(played, ".", "_") + "_" + alias + ".zip");
    // the owner's fetch: the set downloaded and imported
    LeagueInstallResult fetched =
        downloadAndImportLeague(takeLeagueSnapshot(), ImportedState{gWorkbenchTeam, versionInfo}, {});
    ASSERT_EQ(fetched.received, kPacketPresent);
    ASSERT_EQ(fetched.imported, kImportDone);
    commitInstalledLeague(fetched, alias);
    EXPECT_EQ(gLeague.gPacketId, played) << "the results loaded are not the event's";
    // the briefing tells the owner's club as the event left it: the host
    // posts the league wire of the set's last day with the set
    const int me = gLeague.gMyTeam, wins = gLeague.gTeamRecord.get(1, me, 1);
    ASSERT_GT(wins + gLeague.gTeamRecord.get(1, me, 2), 0) << "the event played no game of the owner's club";
    EXPECT_EQ(teamWireTextFor(alias, me), std::string("\x95 ") + gLeague.gTeamName.get(me) + " are " +
                                              std::to_string(wins) + " wins into the season (" +
                                              std::to_string(wins) + "-" +
                                              std::to_string(gLeague.gTeamRecord.get(1, me, 2)) + ").");
    CustomStatusMemory memory;
    const CustomStatusView view = checkStatus(takeCustomStatusInput(false, ""), memory);
    EXPECT_EQ(view.sessCode, "X") << view.messageText;
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `sess_code` FROM `custom` WHERE `id` = " + id), "X");
}

} // namespace
