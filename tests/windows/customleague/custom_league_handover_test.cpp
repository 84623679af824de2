// The hand-over of a built custom league to the league installer FORM13: a
// build request the custom host completes is installed through the
// installer, which validates the account and installs the league by itself.
#include "windows/community/league_installer_fixture.h"

#include <cstdlib>

#include "server/customleague.h"
#include "windows/community/league_installer.h"
#include "windows/community/league_installer_controls.h"
#include "windows/customleague/custom_league_handover.h"

namespace fs = std::filesystem;

namespace {

class ServerCustomLeagueHandover : public hlxtest::InstallWindows {};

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

    const std::string host = "HLX_DATAGEN='" + std::string(hlxDatagen()) + "' '" +
                             std::string(HLX_SOURCE_DIR) + "/tools/league-server/custom-host' '" + env.serverDir +
                             "' --once > /dev/null";
    ASSERT_EQ(std::system(host.c_str()), 0);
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
}

} // namespace
