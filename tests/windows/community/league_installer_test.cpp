// The league installer FORM13 offscreen against the local league server:
// validation, installs started by the list, by other windows and by Restore
// All, and the join completion's hand-over.
#include "league_installer_fixture.h"

#include "windows/community/league_installer.h"
#include "windows/community/league_installer_controls.h"
#include "windows/community/join_league_handover.h"
#include "server/leaguelisting.h"
#include "server/upload.h"
#include "leaguedata/teamfilename.h"
#include "windows/community/uninstall_release_controls.h"

#include "kit/input.h"
#include "support/real_pointer.h"
#include "support/scope_exit.h"

#include <QApplication>
#include <QWidget>

namespace fs = std::filesystem;

namespace {

using hlxtest::waitFor;

using hlxtest::wasPosted;

using C = LeagueInstallerControl;

class ServerLeagueInstaller : public hlxtest::InstallWindows {
protected:
    // Opens the installer from the launcher and waits for its own validation.
    void open()
    {
        standIns();
        FORM13_Display("Form1");
        ASSERT_TRUE(waitFor([] {
            return leagueInstallerState() != 0 || kLeagueInstaller.text(C::Status) != "Validating account settings ...";
        })) << "the installer never finished validating the account";
        kit::test::waitIdle();
    }
    std::string status() const { return kLeagueInstaller.text(C::Status); }
    void postInstall(int index)
    {
        kLeagueInstaller.post(C::Install, kit::EvPosted, index);
        kit::test::waitIdle();
    }
    int indexOf(const std::string& alias) const
    {
        const auto items = kLeagueInstaller.items(C::Leagues);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == alias)
                return static_cast<int>(i);
        return -1;
    }
    bool installed(const std::string& alias) const
    {
        return fs::exists(leagues() / alias / "REMNANT.ORF") && fs::is_directory(leagues() / alias / "Archive") &&
               fs::is_directory(leagues() / alias / "Printables") && fs::is_directory(leagues() / alias / "Lineups");
    }
};

TEST_F(ServerLeagueInstaller, InstallsIntoADataFolderWithNoLeague)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ins");
    league(alias);
    ASSERT_FALSE(fs::exists(leagues()));
    open();
    ASSERT_EQ(leagueInstallerState(), 1);
    EXPECT_EQ(gRequestState, 1);
    EXPECT_EQ(gAccountLeagues, alias);
    EXPECT_TRUE(kLeagueInstaller.visible(C::Leagues));
    // the validation's target of posted events stays out of the owner's reach
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(kit::test::tabFocus(kLeagueInstaller.name()), static_cast<int>(C::Validate));
    EXPECT_FALSE(kit::test::click(kLeagueInstaller, C::Validate));
    postInstall(indexOf(alias));

    EXPECT_TRUE(installed(alias));
    EXPECT_TRUE(fs::exists(leagues() / alias / "Boxscore.csv"));
    EXPECT_FALSE(fs::exists(leagues() / alias / packet_.fileName)); // the import unpacked and removed it
    EXPECT_EQ(leagueInstallerState(), 2);
    EXPECT_EQ(gRequestState, 2);
    EXPECT_EQ(gLeagueAlias, alias);
    EXPECT_EQ(gLeagueDir, "Leagues\\" + alias + "\\");
    EXPECT_EQ(status(), alias + " installed. You can close this window and select your league from the dropdown "
                                "control in the launcher window now.");
    EXPECT_TRUE(wasPosted({"FORM1", 250, kit::EvPosted, 1}));
    EXPECT_TRUE(wasPosted({"FORM1", 0, kit::EvPosted, 1}));

    kit::formClose(kLeagueInstaller.name());
    kit::test::waitIdle();
    EXPECT_TRUE(wasPosted({"FORM1", 250, kit::EvPosted, -1}));
    EXPECT_EQ(HLX_Form1LeagueItems(), alias);
}

TEST_F(ServerLeagueInstaller, StatusNeverShowsTheInstallCode)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    league(hlxtest::uniqueName("Ins"));
    open();
    ASSERT_EQ(leagueInstallerState(), 1);
    EXPECT_EQ(status().find(gInstallCode), std::string::npos) << status();
    EXPECT_EQ(status(), "The account identified by " + gUserName +
                            " | ******** has been validated and currently links to 1 licensed leagues. From the "
                            "dropdown menu, please select a league to install or re-install.");
    EXPECT_EQ(hlxtest::readFile(tmp_ / "data" / "settings.hlx").find(gInstallCode), std::string::npos);
}

TEST_F(ServerLeagueInstaller, WrongInstallCodeRefusesEveryInstall)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ins");
    league(alias);
    gInstallCode = "not-the-code";
    open();
    EXPECT_EQ(leagueInstallerState(), 0);
    EXPECT_EQ(status().rfind("HLX could not validate the account information", 0), 0u) << status();
    EXPECT_FALSE(kLeagueInstaller.visible(C::Leagues));
    EXPECT_FALSE(kLeagueInstaller.visible(C::Install));
    gRequestLeague = alias;
    postInstall(0);
    EXPECT_FALSE(fs::exists(leagues() / alias));
}

TEST_F(ServerLeagueInstaller, FailedDownloadLeavesNoFolderBehind)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ins");
    league(alias, false);
    open();
    postInstall(indexOf(alias));
    EXPECT_FALSE(fs::exists(leagues() / alias));
    EXPECT_EQ(status(), alias + " NOT installed. The installation packet could not be retrieved. Please try again, or "
                                "contact Halcyra Sim Dozidevo if the problem persists.");
    EXPECT_EQ(leagueInstallerState(), 1);
    EXPECT_NE(gRequestState, 2);
}

TEST_F(ServerLeagueInstaller, InstalledLeagueIsOnlyOfferedForUninstall)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ins");
    league(alias);
    tmp_.write("data/Leagues/" + alias + "/mine.orf", "the owner's team");
    open();
    kit::test::scriptAnswer("No");
    postInstall(indexOf(alias));
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Verify Uninstall");
    EXPECT_EQ(kit::msgBoxShownText(boxes[0].text),
              "The " + alias + " League is already installed locally. If you want to re-install this league, first "
                               "UNINSTALL THE EXISTING COPY of " + alias + ". Uninstall '" + alias + "' now?");
    EXPECT_EQ(hlxtest::readFile(leagues() / alias / "mine.orf"), "the owner's team");
    EXPECT_FALSE(kit::formExists("FORM24"));

    kit::test::scriptAnswer("Yes");
    postInstall(indexOf(alias));
    kit::test::takeRecordedBoxes();
    EXPECT_TRUE(kit::formExists("FORM24"));
    EXPECT_EQ(hlxtest::formKey(kit::formParent("FORM24")), "FORM13");
    EXPECT_TRUE(fs::exists(leagues() / alias / "mine.orf"));
}

// The owner sends an installed league to the uninstall window, then closes
// that window (its Exit, pressed with the pointer) with the league still
// installed: the installer no longer says the league waits for its uninstall,
// it says the league was not re-installed, and nothing is installed later.
TEST_F(ServerLeagueInstaller, ClosingTheUninstallStepEndsTheWaitAndSaysSo)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ins");
    league(alias);
    tmp_.write("data/Leagues/" + alias + "/mine.orf", "the owner's team");
    leagueListing();
    open();
    kit::test::scriptAnswer("Yes");
    postInstall(indexOf(alias));
    kit::test::takeRecordedBoxes();
    ASSERT_TRUE(kit::formExists("FORM24"));
    ASSERT_EQ(status().rfind(alias + " is waiting for its existing copy to be uninstalled.", 0), 0u) << status();

    ASSERT_TRUE(hlxtest::realClick("FORM24", kUninstallRelease.id(UninstallReleaseControl::Exit)));
    ASSERT_TRUE(waitFor([] { return !kit::formExists("FORM24"); })) << "the uninstall window stayed";
    kit::test::waitIdle();
    EXPECT_EQ(status(), alias + " NOT re-installed: its existing copy is still installed. To re-install " + alias +
                            ", choose it again and uninstall that copy first.");
    // an uninstall made later elsewhere starts nothing here
    leagueInstallerLeagueUninstalled(alias);
    kit::test::waitIdle();
    EXPECT_EQ(hlxtest::readFile(leagues() / alias / "mine.orf"), "the owner's team");
    EXPECT_NE(leagueInstallerState(), 2);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// One league, chosen already when the list fills: the list offers no change,
// the Install button beside it installs it.
TEST_F(ServerLeagueInstaller, InstallButtonInstallsTheChosenLeague)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ins");
    league(alias);
    open();
    ASSERT_EQ(leagueInstallerState(), 1);
    ASSERT_EQ(kLeagueInstaller.itemCount(C::Leagues), 1);
    EXPECT_EQ(kLeagueInstaller.selected(C::Leagues), 0);
    ASSERT_TRUE(kLeagueInstaller.visible(C::Install));
    EXPECT_TRUE(kLeagueInstaller.enabled(C::Install));
    EXPECT_EQ(kLeagueInstaller.text(C::Install), "Install");
    // the button lies inside the window and shows its caption whole
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kLeagueInstaller.name()))
        EXPECT_NE(p.control, static_cast<int>(C::Install)) << kit::test::layoutProblemLine(kLeagueInstaller.name(), p);
    bool reached = false;
    for (int i = 0; i < 8 && !reached; ++i)
        reached = kit::test::tabFocus(kLeagueInstaller.name()) == static_cast<int>(C::Install);
    EXPECT_TRUE(reached) << "Tab reaches the button";
    ASSERT_TRUE(kit::test::click(kLeagueInstaller, C::Install));
    ASSERT_TRUE(waitFor([] { return leagueInstallerState() == 2; })) << "the install never completed";
    EXPECT_TRUE(installed(alias));
    EXPECT_EQ(status(), alias + " installed. Install another team, or select 'Exit' to finish.");
}

TEST_F(ServerLeagueInstaller, ChoosingFromTheListInstallsAtOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string first = hlxtest::uniqueName("InsA"), second = hlxtest::uniqueName("InsB");
    league(first, false);
    league(second);
    open();
    ASSERT_EQ(kLeagueInstaller.itemCount(C::Leagues), 2);
    kit::test::chooseItem(kLeagueInstaller, C::Leagues, indexOf(second));
    ASSERT_TRUE(waitFor([&] { return leagueInstallerState() == 2; })) << "the install never completed";
    EXPECT_TRUE(installed(second));
    EXPECT_FALSE(fs::exists(leagues() / first));
}

// The league chosen from the list installs at once; Install pressed for it
// after that (the owner's habit) finds it installed by this window: no second
// install and no offer to uninstall the league just installed.
TEST_F(ServerLeagueInstaller, InstallPressedAfterTheChoiceAsksNothingOfTheLeagueJustInstalled)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string first = hlxtest::uniqueName("InsA"), second = hlxtest::uniqueName("InsB");
    league(first, false);
    league(second);
    open();
    ASSERT_EQ(kLeagueInstaller.itemCount(C::Leagues), 2);
    kit::test::takeRecordedBoxes();
    kit::test::chooseItem(kLeagueInstaller, C::Leagues, indexOf(second));
    ASSERT_TRUE(waitFor([&] { return leagueInstallerState() == 2; })) << "the install never completed";
    ASSERT_TRUE(waitFor([] { return kLeagueInstaller.enabled(C::Install); })) << "the window stayed busy";
    ASSERT_EQ(kLeagueInstaller.text(C::Leagues), second);
    ASSERT_TRUE(kit::test::click(kLeagueInstaller, C::Install));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    for (const auto& box : boxes)
        ADD_FAILURE() << "asked: " << box.title << ": " << box.text;
    EXPECT_FALSE(kit::formExists("FORM24"));
    EXPECT_TRUE(installed(second));
    EXPECT_EQ(status(), second + " installed. Install another team, or select 'Exit' to finish.");
}

TEST_F(ServerLeagueInstaller, RestoreAllInstallsTheMissingLeaguesAndAsksOnceAboutTheOther)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string a = hlxtest::uniqueName("InsA"), b = hlxtest::uniqueName("InsB"), c = hlxtest::uniqueName("InsC");
    league(a);
    league(b);
    league(c);
    tmp_.write("data/Leagues/" + b + "/mine.orf", "kept");
    // a requested league never takes the place of the listed ones
    gRequestLeague = c;
    open();
    ASSERT_EQ(kLeagueInstaller.itemCount(C::Leagues), 3);
    kit::test::scriptAnswer("No");
    kit::test::click(kLeagueInstaller, C::RestoreAll);
    ASSERT_TRUE(waitFor([&] { return kLeagueInstaller.enabled(C::Exit); }))
        << "the restore never gave the window back";
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(b), std::string::npos);
    EXPECT_TRUE(installed(a));
    EXPECT_TRUE(installed(c));
    EXPECT_EQ(hlxtest::readFile(leagues() / b / "mine.orf"), "kept");
    EXPECT_TRUE(kLeagueInstaller.enabled(C::Exit));
}

// Restore All over installed leagues: the owner keeps the first ("No") and
// re-installs the second ("Yes"): the uninstall window opens with that league
// chosen (never the list's first), its button asks about that league, and
// once it is uninstalled its install goes on; the list then shows the league
// left, and the window's texts say nothing runs.
TEST_F(ServerLeagueInstaller, RestoreAllReinstallsTheLeagueTheOwnerSentToTheUninstallWindow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string kept = hlxtest::uniqueName("InsA"), again = hlxtest::uniqueName("InsB");
    league(kept);
    league(again);
    tmp_.write("data/Leagues/" + kept + "/mine.orf", "kept");
    tmp_.write("data/Leagues/" + again + "/mine.orf", "old copy");
    leagueListing();
    open();
    ASSERT_EQ(kLeagueInstaller.items(C::Leagues), (std::vector<std::string>{kept, again}));
    kit::test::takeRecordedBoxes();
    kit::test::scriptAnswer("No");
    kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(kit::test::click(kLeagueInstaller, C::RestoreAll));
    ASSERT_TRUE(waitFor([] { return kit::formExists("FORM24"); })) << "the uninstall window never opened";
    kit::test::waitIdle();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].text.find("Uninstall '" + kept + "' now?"), std::string::npos);
    EXPECT_NE(boxes[1].text.find("Uninstall '" + again + "' now?"), std::string::npos);
    ASSERT_EQ(kUninstallRelease.text(UninstallReleaseControl::Leagues), again);
    ASSERT_TRUE(waitFor([] { return kLeagueInstaller.enabled(C::Exit); }));
    EXPECT_EQ(kLeagueInstaller.text(C::Instructions).find("The Exit Button will become active"), std::string::npos)
        << "nothing runs";

    kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(kit::test::click(kUninstallRelease, UninstallReleaseControl::Uninstall));
    ASSERT_TRUE(waitFor([&] { return installed(again) && kLeagueInstaller.enabled(C::Exit); }))
        << "the install did not go on after the uninstall: " << status();
    kit::test::waitIdle();
    boxes = kit::test::takeRecordedBoxes();
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Confirm Uninstall");
    EXPECT_NE(boxes[0].text.find(again), std::string::npos) << boxes[0].text;
    EXPECT_EQ(boxes[0].text.find(kept), std::string::npos) << boxes[0].text;
    for (size_t i = 1; i < boxes.size(); ++i)
        ADD_FAILURE() << "asked: " << boxes[i].title << ": " << boxes[i].text;
    EXPECT_FALSE(fs::exists(leagues() / again / "mine.orf")) << "the old copy stayed";
    EXPECT_EQ(hlxtest::readFile(leagues() / kept / "mine.orf"), "kept");
    // the list shows the league left, chosen as at the opening: its uninstall asks first
    EXPECT_EQ(kUninstallRelease.selected(UninstallReleaseControl::Leagues), 0) << "the list shows no league";
    EXPECT_EQ(kUninstallRelease.text(UninstallReleaseControl::Leagues), kept);
    EXPECT_EQ(kLeagueInstaller.text(C::Instructions).find("The Exit Button will become active"), std::string::npos);
}

// A league installed again holds its packet's team file. When the owner sent
// his team after those results, the installer says that team is not the one
// he sent, and the server keeps what he sent; a team sent before the packet
// came (the packet holds it) brings no such word.
TEST_F(ServerLeagueInstaller, ReinstallSaysTheTeamSentSinceIsNotPutBack)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ins");
    league(alias);
    const std::string done = alias + " installed. Install another team, or select 'Exit' to finish.";
    const std::string sentWord = "without the team changes you sent to the league server since";
    open();
    ASSERT_TRUE(kit::test::click(kLeagueInstaller, C::Install));
    ASSERT_TRUE(waitFor([] { return leagueInstallerState() == 2; })) << "the install never completed";
    EXPECT_EQ(status(), done) << "nothing was sent yet";
    const std::string team = packet_.league.gTeamName.get(1);
    const fs::path teamFile = leagues() / alias / (team8(team) + ".orf");
    const std::string packetTeam = hlxtest::readFile(teamFile);
    ASSERT_FALSE(packetTeam.empty());

    // the owner's change goes up as the upload sends it; the packet came a
    // minute before
    adminExec(env, "UPDATE `blobs` SET `updated_at` = NOW() - INTERVAL 1 MINUTE WHERE `lg` = '" + alias +
                       "' AND `typ` = 'Z'");
    const std::string sentTeam = packetTeam + "6\r\n";
    tmp_.write("data/Leagues/" + alias + "/" + team8(team) + ".orf", sentTeam);
    regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo", "ftp_send_queue_" + alias, "C|");
    ASSERT_EQ(MySQL_SendRoutine(alias, team, 1), kSendDone);
    const std::string uploadRow = "FROM `blobs` WHERE `lg` = '" + alias + "' AND `typ` = 'C' AND `username` = '" +
                                  gUserName + "'";
    ASSERT_EQ(adminScalar(env, "SELECT `data1` = " + hlxtest::sqlBytes(sentTeam) + " " + uploadRow), "1");

    // Install on the installed league: uninstall it (both asked), then it
    // installs again
    auto reinstall = [&] {
        if (kit::formExists("FORM24"))
            kit::test::click(kUninstallRelease, UninstallReleaseControl::Exit);
        kit::test::waitIdle();
        if (kit::formExists(kLeagueInstaller.name()))
            kit::formClose(kLeagueInstaller.name());
        kit::test::waitIdle();
        open();
        kit::test::takeRecordedBoxes();
        kit::test::scriptAnswer("Yes");
        ASSERT_TRUE(kit::test::click(kLeagueInstaller, C::Install));
        ASSERT_TRUE(waitFor([] { return kit::formExists("FORM24"); })) << "the uninstall window never opened";
        kit::test::waitIdle();
        kit::test::scriptAnswer("Yes");
        ASSERT_TRUE(kit::test::click(kUninstallRelease, UninstallReleaseControl::Uninstall));
        ASSERT_TRUE(waitFor([&] { return installed(alias) && leagueInstallerState() == 2; }))
            << "the install did not go on after the uninstall: " << status();
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].title, "Confirm Uninstall");
        EXPECT_NE(boxes[1].text.find("team changes you sent to the league server after them are not put back"),
                  std::string::npos)
            << boxes[1].text;
    };
    reinstall();
    EXPECT_EQ(hlxtest::readFile(teamFile), packetTeam) << "the league's team file is the packet's";
    EXPECT_EQ(status().rfind(done, 0), 0u) << status();
    EXPECT_NE(status().find(sentWord), std::string::npos) << status();
    EXPECT_EQ(adminScalar(env, "SELECT `data1` = " + hlxtest::sqlBytes(sentTeam) + " " + uploadRow), "1")
        << "what the owner sent stays on the server";

    // the sent team older than the league's packet: the packet holds it
    adminExec(env, "UPDATE `blobs` SET `updated_at` = NOW() - INTERVAL 2 MINUTE WHERE `lg` = '" + alias +
                       "' AND `typ` = 'C'");
    reinstall();
    EXPECT_EQ(status(), done);
}

// The join completion closes the installer when its join is done; a close
// that comes while the installer waits on its own box (here "Verify
// Uninstall", the close made from within the box's wait) waits for the box
// to be answered: the window is never closed under its box.
TEST_F(ServerLeagueInstaller, TheJoinsCloseWaitsForTheBoxTheInstallerAsks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ins");
    league(alias);
    tmp_.write("data/Leagues/" + alias + "/mine.orf", "the owner's team");
    open();
    kit::test::takeRecordedBoxes();
    // a real box, waiting in its own loop as the owner sees it
    const bool scripted = kit::test::scriptedBoxes();
    kit::test::setScriptedBoxes(false);
    const hlxtest::AtScopeEnd rescript([scripted] {
        kit::test::whenBoxWaits(nullptr);
        kit::test::setScriptedBoxes(scripted);
    });
    std::string waiting;
    bool stood = false;
    kit::test::whenBoxWaits([&] {
        waiting = kit::test::waitingBoxTitle();
        leagueInstallerCloseAfterJoin();
        stood = kit::formExists(kLeagueInstaller.name());
        kit::test::pressKeyInWaitingBox(kit::KeyEscape);
    });
    postInstall(indexOf(alias));
    EXPECT_EQ(waiting, "Verify Uninstall");
    EXPECT_TRUE(stood) << "the installer was closed under its box";
    EXPECT_TRUE(waitFor([] { return !kit::formExists(kLeagueInstaller.name()); })) << "the close was lost";
    EXPECT_EQ(hlxtest::readFile(leagues() / alias / "mine.orf"), "the owner's team");
}

TEST_F(ServerLeagueInstaller, RequestedLeagueIsInstalledOnceWhateverTheListShows)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string listed = hlxtest::uniqueName("InsA"), requested = hlxtest::uniqueName("InsB");
    league(listed);
    league(requested);
    open();
    gRequestLeague = requested;
    kLeagueInstaller.select(C::Leagues, indexOf(listed));
    kit::test::sendEvent(kLeagueInstaller, C::Install, kit::EvClick, 0);
    kit::test::waitIdle();
    EXPECT_TRUE(installed(requested));
    EXPECT_FALSE(fs::exists(leagues() / listed));
    // the list shows the league the window speaks of
    EXPECT_EQ(kLeagueInstaller.text(C::Leagues), requested);
    EXPECT_EQ(status(), requested + " installed. Install another team, or select 'Exit' to finish.");
    EXPECT_TRUE(fs::exists(leagues() / requested / "settings.hlx"));
    EXPECT_EQ(gRequestLeague, "");
    EXPECT_NE(gRequestState, 2); // only installs asked for by a post report to the join completion

    // the owner chooses the listed league again and installs it
    kLeagueInstaller.select(C::Leagues, indexOf(listed));
    kit::test::sendEvent(kLeagueInstaller, C::Install, kit::EvClick, 0);
    kit::test::waitIdle();
    EXPECT_TRUE(installed(listed));
}

TEST_F(ServerLeagueInstaller, JoinHandOverOpensValidatesInstallsAndCloses)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Ins");
    league(alias);
    standIns();
    gRequestLeague = alias;
    ASSERT_TRUE(leagueInstallRequested(alias));
    ASSERT_TRUE(waitFor([] { return gRequestState == 1; }));
    ASSERT_TRUE(kit::formExists(kLeagueInstaller.name()));
    EXPECT_EQ(gAccountLeagues, alias);
    ASSERT_TRUE(leagueInstallContinue(alias));
    ASSERT_TRUE(waitFor([] { return gRequestState == 2; }));
    EXPECT_TRUE(installed(alias));
    EXPECT_EQ(gLeagueAlias, alias);
    EXPECT_EQ(gRequestLeague, alias); // the completion still reads it for its note
    leagueInstallNote("a note for the owner");
    EXPECT_EQ(status(), "a note for the owner");
    leagueInstallClose();
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kLeagueInstaller.name()));
    clearLeagueInstallRequests();
}

TEST_F(ServerLeagueInstaller, CustomLeagueInstalledByTheOwnerIsRecordedOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const std::string alias = hlxtest::uniqueName("Cus");
    league(alias, true, "Custom " + alias);
    hlxtest::adminExec(env, "DELETE FROM `monitor` WHERE `userid` = " + std::to_string(gUserId));
    setInstallLocationSource([] { return "Boise,  ID: 10.0.0.1"; });
    open();
    kLeagueInstaller.select(C::Leagues, indexOf(alias));
    kit::test::sendEvent(kLeagueInstaller, C::Install, kit::EvClick, 0);
    kit::test::waitIdle();
    ASSERT_TRUE(installed(alias));
    EXPECT_EQ(gLeague.gCustomLeague, 1);
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT CONCAT(COUNT(*),'/',MAX(`data`)) FROM `monitor` WHERE `userid` = " +
                                            std::to_string(gUserId) + " AND `event` = 'Custom League Installed'"),
              "1/Boise ID: 10.0.0.1");
}

TEST_F(ServerLeagueInstaller, ExitReturnsToTheLauncherBeforeTheMainWindowOpened)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    league(hlxtest::uniqueName("Ins"));
    open();
    tmp_.write("data/installation.DB", "leftover");
    gForm2Open = 0;
    kit::test::click(kLeagueInstaller, C::Exit);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kLeagueInstaller.name()));
    EXPECT_TRUE(wasPosted({"FORM1", 0, kit::EvPosted, 100}));
    EXPECT_TRUE(kit::formExists("FORM2"));
    EXPECT_FALSE(fs::exists(tmp_ / "data" / "installation.DB"));
}

} // namespace

// The window's frame is titled as its own title band reads, not with the
// program's name a window without a caption takes.
TEST_F(ServerLeagueInstaller, FrameIsTitledAsItsTitleBand)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    open();
    ASSERT_TRUE(kit::formExists(kLeagueInstaller.name()));
    int titled = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && w->windowTitle() == QStringLiteral("Restore or Re-Install League"))
            ++titled;
    EXPECT_EQ(titled, 1);
    EXPECT_EQ(kLeagueInstaller.text(C::TitleBand), "Restore or Re-Install League");
}
