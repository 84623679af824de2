// The launcher against the local league server: the account's session limit
// counted with the launcher's own connections, the greeting from the league
// office's texts, the league wire of a chosen league, the administrator
// override's look-ups, and a sign-in refused for its name or by the server.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "server/upload.h"
#include "support/casename.h"
#include "support/leagueserver.h"
#include "kit/dialogs.h"
#include "kit/timers.h"
#include "support/sqlfixture_server.h"
#include "support/scope_exit.h"
#include "support/stallpeer.h"
#include "server/notices.h"
#include "server/serverjob.h"
#include "windows/portal/main_window_notices.h"
#include "windows/portal/main_window_session.h"
#include "windows/portal/launcher_window_fixture.h"

namespace {

using hlxtest::LauncherWindow;

class ServerLauncher : public LauncherWindow {
protected:
    void SetUp() override
    {
        LauncherWindow::SetUp();
        // The launcher closes its server link only once every thread it
        // started has ended. On a loaded machine the banner thread's sign-in
        // and read outlast the usual bound; a link left open would carry the
        // connections of one case's account into the next case.
        gLauncherThreadWaitMs = 120000;
    }
    // Closes the launcher of one case: its threads have ended and its server
    // link is closed before the next case signs in as another account.
    void closeLauncher()
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        gLoginMonitorThread.join();
    }
    void signIn(const hlxtest::LeagueServerEnv& env)
    {
        account_ = {hlxtest::uniqueName("l"), "pw" + hlxtest::uniqueName("p")};
        hlxtest::createOwnerAccount(env, account_.user, account_.password);
        hlxtest::pointServerLinkAt(env, account_);
        gUserName = account_.user;
        gUserId = 0;
        gInstallCode = account_.password;
        // the key store names the owner the account stands for
        regWriteString(HKEY_CURRENT_USER, kProgramKey, "accessory_kit",
                       std::to_string(hlxtest::ownerIdOf(env, account_.user)));
    }
    // Sessions of the account opened elsewhere ("on another computer").
    void otherSessions(const hlxtest::LeagueServerEnv& env, int n)
    {
        for (int i = 0; i < n; ++i)
            others_.push_back(std::make_unique<hlxtest::FixtureConnection>(
                hlxtest::connectionText(env, account_.user, account_.password, env.caFile)));
    }
    hlxtest::OwnerAccount account_;
    std::vector<std::unique_ptr<hlxtest::FixtureConnection>> others_;
};

TEST_F(ServerLauncher, SessionLimitCountsTheLaunchersOwnConnections)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    // the launcher's own three (two hot slots and the read slot) come on top;
    // the banners' connection does not: the banner table is held locked, so
    // a banner read started before the count would keep its session open
    struct Case {
        int elsewhere;
        bool refused;
    };
    for (const Case& c : {Case{11, false}, Case{12, true}}) {
        signIn(env);
        others_.clear();
        otherSessions(env, c.elsewhere);
        if (c.refused)
            kit::test::scriptAnswer("OK");
        hlxtest::FixtureConnection bannerLock(env);
        bannerLock.exec("LOCK TABLES `" + env.dataDatabase + "`.`portal` WRITE");
        openLauncher();
        bannerLock.exec("UNLOCK TABLES");
        auto boxes = kit::test::takeRecordedBoxes();
        if (c.refused) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "Maximum Connections Reached");
            EXPECT_EQ(boxes[0].text,
                      "This account already has the maximum number of sessions open.\r\n\r\nClose HLX on another "
                      "computer or wait about 2 minutes before restarting the software.{i}");
            EXPECT_FALSE(kit::formExists("FORM1")) << "refused with " << c.elsewhere + 3 << " sessions";
            EXPECT_EQ(gLauncherAccess, 0);
        } else {
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].title);
            EXPECT_TRUE(kit::formExists("FORM1")) << "refused at the limit";
            EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::UserName), account_.user);
        }
        closeLauncher();
        ASSERT_EQ(gLauncherThreadsLeft, "") << "the launcher's server link was left open";
    }
}

TEST_F(ServerLauncher, StoredOwnerIdThatIsNotTheAccountsOwnerClosesTheLauncher)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    struct Case {
        std::string stored; // "" = the account's own id
        const char* text;   // the start of the box, "" = none
    };
    const Case cases[] = {
        {"", ""},
        {"1", "The owner id stored on this computer (1) is not the owner of the signed-in account."},
        {"12ab", "The owner id stored on this computer (\"12ab\") is not a positive whole number."},
        {"", ""},
    };
    for (const Case& c : cases) {
        signIn(env);
        if (!c.stored.empty())
            regWriteString(HKEY_CURRENT_USER, kProgramKey, "accessory_kit", c.stored);
        if (*c.text)
            kit::test::scriptAnswer("OK");
        openLauncher();
        auto boxes = kit::test::takeRecordedBoxes();
        if (*c.text) {
            ASSERT_EQ(boxes.size(), 1u) << c.stored;
            EXPECT_EQ(boxes[0].title, "Account Check");
            EXPECT_EQ(boxes[0].text.rfind(c.text, 0), 0u) << boxes[0].text;
            EXPECT_FALSE(kit::formExists("FORM1")) << c.stored;
            EXPECT_EQ(gLauncherAccess, 0);
        } else {
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
            EXPECT_TRUE(kit::formExists("FORM1"));
            EXPECT_EQ(gUserId, hlxtest::ownerIdOf(env, account_.user));
        }
        closeLauncher();
        ASSERT_EQ(gLauncherThreadsLeft, "") << "the launcher's server link was left open";
    }
}

TEST_F(ServerLauncher, KeepAliveTickReopensDroppedConnectionsAndOpensIdleSlots)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env);
    openLauncher();
    ASSERT_TRUE(kit::formExists("FORM1"));
    EXPECT_TRUE(kLauncherWindow.call(kit::timerRunning, LauncherWindowControl::KeepAliveTimer));
    const long long before = hlxtest::connectionIdOf(gDbConnPool[kHotReadSlot]);
    ASSERT_NE(before, 0);
    hlxtest::killConnection(env, before); // the server dropped the idle link
    kit::test::sendEvent(kLauncherWindow, LauncherWindowControl::KeepAliveTimer, kit::EvTimer, 0);
    kit::test::waitIdle(); // the pass runs on a server job
    const long long after = hlxtest::connectionIdOf(gDbConnPool[kHotReadSlot]);
    EXPECT_NE(after, 0);
    EXPECT_NE(after, before);
    for (int slot : {2, 3, 5, 6, 7})
        EXPECT_TRUE(SQL_DatabaseIsOpen(gDbConnPool[static_cast<size_t>(slot)])) << "slot " << slot;
    kit::formClose("FORM1");
    kit::test::waitIdle();
    EXPECT_FALSE(kLauncherWindow.call(kit::timerRunning, LauncherWindowControl::KeepAliveTimer));
    gLoginMonitorThread.join();
}

TEST_F(ServerLauncher, NoConnectionRefusesTheStart)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env);
    gServerLink.port = 1; // the account is known, the server cannot be reached
    kit::test::scriptAnswer("OK");
    openLauncher();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Unable to Connect");
    EXPECT_FALSE(kit::formExists("FORM1"));
}

TEST_F(ServerLauncher, ANameNoAccountHasOrARefusedSignInIsToldAsSuch)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    // a stored user name no account can have (a megabyte of it) is not sent:
    // a peer that would never answer sees no connection
    signIn(env);
    hlxtest::StallingPeer peer("", 0);
    ASSERT_GT(peer.port(), 0);
    gServerLink.port = peer.port();
    gUserName = std::string(size_t{1} << 20, 'n');
    gServerLink.user = gUserName;
    kit::test::scriptAnswer("OK");
    openLauncher();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Account Check");
    EXPECT_EQ(boxes[0].text.rfind("The user name stored on this computer is not a league account name (1 to 32 "
                                  "letters, digits or underscores), so no sign-in was tried.",
                                  0),
              0u)
        << boxes[0].text.substr(0, 200);
    EXPECT_EQ(peer.accepted(), 0);
    EXPECT_FALSE(kit::formExists("FORM1"));
    EXPECT_EQ(gLauncherAccess, 0);

    // the server answers and refuses the account: a wrong install code, a name it does not know
    const struct {
        const char* what;
        bool unknownName;
    } cases[] = {{"wrong install code", false}, {"unknown name", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        signIn(env);
        if (c.unknownName)
            gUserName = gServerLink.user = hlxtest::uniqueName("nobody");
        else
            gInstallCode = gServerLink.password = "not-" + account_.password;
        kit::test::scriptAnswer("OK");
        openLauncher();
        boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Account Check");
        EXPECT_EQ(boxes[0].text.rfind("The league server refused the sign-in of the account " + gUserName +
                                          ": the user name or the install code stored on this computer is not the "
                                          "account's.",
                                      0),
                  0u)
            << boxes[0].text;
        EXPECT_FALSE(kit::formExists("FORM1"));
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

TEST_F(ServerLauncher, GreetingJoinsTheOfficeTextAndTheDaysMessageOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::adminExec(env, "DELETE FROM `language` WHERE `form`='Form1' AND `control`='Text4'");
    hlxtest::adminExec(env, "INSERT INTO `language`(`form`,`control`,`text`) VALUES ('Form1','Text4','Good day! ')");
    hlxtest::adminExec(env, "REPLACE INTO `today8`(`host`,`on_tap`) VALUES ('SYSTEM','Sims at 9|Draft \"opens\" Friday')");
    signIn(env);
    openLauncher();
    EXPECT_EQ(gLauncherGreeting, "Good day! Sims at 9\r\nDraft opens Friday");
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::StatusText), "Good day! Sims at 9\nDraft opens Friday");
    // a second stage keeps what the status text shows
    hlxtest::adminExec(env, "REPLACE INTO `today8`(`host`,`on_tap`) VALUES ('SYSTEM','changed')");
    kLauncherWindow.setText(LauncherWindowControl::StatusText, "kept");
    kit::test::postEvent("FORM1", 0, kit::EvPosted, 1);
    kit::test::waitIdle();
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::StatusText), "kept");
    hlxtest::adminExec(env, "DELETE FROM `today8` WHERE `host`='SYSTEM'");
    hlxtest::adminExec(env, "DELETE FROM `language` WHERE `form`='Form1' AND `control`='Text4'");
}

TEST_F(ServerLauncher, ChoosingALeagueShowsItsWireAndHoldsTheBanners)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const std::string alias = hlxtest::uniqueName("Wire");
    league(alias);
    hlxtest::adminExec(env, "INSERT INTO `sim_daily`(`league`,`team`,`stamp`,`item`) VALUES ('" + alias +
                                "',0,NOW(),'Aces sweep the Owls')");
    signIn(env);
    openLauncher();
    kLauncherWindow.call(kit::test::postEvent, LauncherWindowControl::LeagueSelector, kit::EvPosted, 0);
    kit::test::waitIdle();
    gPortalRun.store(true);
    ASSERT_TRUE(kit::test::chooseItem(kLauncherWindow, LauncherWindowControl::LeagueSelector, 0));
    kit::test::waitIdle();
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::LeagueWire), "\x95 Aces sweep the Owls");
    EXPECT_FALSE(gPortalRun.load() && portalThreadExists());
    hlxtest::adminExec(env, "DELETE FROM `sim_daily` WHERE `league`='" + alias + "'");
}

// New results of the league the launcher shows are imported (the session
// under it took them): its wire is read again and tells their day.
TEST_F(ServerLauncher, ImportedResultsBringTheWireOfTheirDay)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const std::string alias = hlxtest::uniqueName("Wire");
    league(alias);
    hlxtest::AtScopeEnd wireGone([&] { hlxtest::adminExec(env, "DELETE FROM `sim_daily` WHERE `league`='" + alias + "'"); });
    hlxtest::adminExec(env, "INSERT INTO `sim_daily`(`league`,`team`,`stamp`,`item`) VALUES ('" + alias +
                                "',0,NOW() - INTERVAL 1 DAY,'The league completed sim day 96.')");
    signIn(env);
    openLauncher();
    installProgramNoticeSink();
    hlxtest::AtScopeEnd sinkBack([] { useDefaultNoticeSink(); });
    kLauncherWindow.call(kit::test::postEvent, LauncherWindowControl::LeagueSelector, kit::EvPosted, 0);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(kLauncherWindow, LauncherWindowControl::LeagueSelector, 0));
    kit::test::waitIdle();
    ASSERT_EQ(kLauncherWindow.text(LauncherWindowControl::LeagueWire), "\x95 The league completed sim day 96.");

    hlxtest::adminExec(env, "INSERT INTO `sim_daily`(`league`,`team`,`stamp`,`item`) VALUES ('" + alias +
                                "',0,NOW(),'The league completed sim day 97.')");
    struct Case {
        const char* league;
        bool readAgain;
    };
    for (const Case& c : {Case{"another league", false}, Case{alias.c_str(), true}}) {
        SCOPED_TRACE(c.league);
        Notice n;
        n.kind = NoticeKind::ResultsImported;
        n.league = c.league;
        notify(n);
        kit::test::waitIdle();
        joinServerJobs();
        kit::test::waitIdle();
        EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::LeagueWire).rfind("\x95 The league completed sim day 97.", 0) == 0,
                  c.readAgain)
            << kLauncherWindow.text(LauncherWindowControl::LeagueWire);
    }
}

// The launcher comes back at a session's end: its wire is read again, with
// what the league's host posted while the session ran.
TEST_F(ServerLauncher, TheLauncherBackAtASessionsEndReadsItsWireAgain)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const std::string alias = hlxtest::uniqueName("Wire");
    league(alias);
    hlxtest::AtScopeEnd wireGone([&] { hlxtest::adminExec(env, "DELETE FROM `sim_daily` WHERE `league`='" + alias + "'"); });
    hlxtest::adminExec(env, "INSERT INTO `sim_daily`(`league`,`team`,`stamp`,`item`) VALUES ('" + alias +
                                "',0,NOW() - INTERVAL 1 DAY,'The league completed sim day 96.')");
    signIn(env);
    openLauncher();
    kLauncherWindow.call(kit::test::postEvent, LauncherWindowControl::LeagueSelector, kit::EvPosted, 0);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(kLauncherWindow, LauncherWindowControl::LeagueSelector, 0));
    kit::test::waitIdle();
    joinServerJobs();
    kit::test::waitIdle();
    ASSERT_EQ(kLauncherWindow.text(LauncherWindowControl::LeagueWire), "\x95 The league completed sim day 96.");

    // the session hid the launcher; meanwhile the league simmed its next day
    kit::formShow(kLauncherWindow.name(), false);
    hlxtest::adminExec(env, "INSERT INTO `sim_daily`(`league`,`team`,`stamp`,`item`) VALUES ('" + alias +
                                "',0,NOW(),'The league completed sim day 97.')");
    form2RestoreLauncher();
    kit::test::waitIdle();
    joinServerJobs();
    kit::test::waitIdle();
    EXPECT_TRUE(kit::formVisible(kLauncherWindow.name()));
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::LeagueWire).rfind("\x95 The league completed sim day 97.", 0), 0u)
        << kLauncherWindow.text(LauncherWindowControl::LeagueWire);
}

TEST_F(ServerLauncher, AdministratorOverrideLooksUpTheAccount)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const long baseId = 810000 + (::getpid() % 50000) * 2;
    const std::string full = hlxtest::uniqueName("ovr"), incomplete = hlxtest::uniqueName("inc");
    hlxtest::adminExec(env, "DELETE FROM `member` WHERE `userid` IN (" + std::to_string(baseId) + "," +
                                std::to_string(baseId + 1) + ")");
    hlxtest::adminExec(env, "INSERT INTO `member`(`userid`,`username`,`email`,`install_code`,`message`) VALUES (" +
                                std::to_string(baseId) + ",'" + full + "','a,b@example.com','code-9',''),(" +
                                std::to_string(baseId + 1) + ",'" + incomplete + "','c@example.com','','')");
    signIn(env);
    // the override is the league office's: its account reads every account's row
    hlxtest::pointServerLinkAt(env, hlxtest::OwnerAccount{env.adminUser, env.adminPassword});
    gUserName = env.adminUser;
    gAdminMode = 1;
    openLauncher();
    ASSERT_TRUE(kLauncherWindow.enabled(LauncherWindowControl::AdminOverride));
    kit::test::click(kLauncherWindow, LauncherWindowControl::AccountToggle);
    kit::test::clearScriptedDialogs();
    struct Case {
        std::string answer;
        std::string box; // "" = switched
    };
    const Case cases[] = {
        {"nobody-" + full, "Username not found. No registry values were changed."},
        {incomplete, "The selected account is incomplete. No registry values were changed."},
        {"  " + full + "  ", ""},
    };
    for (const Case& c : cases) {
        kit::test::scriptInputBox(c.answer);
        const std::string before = gUserName;
        if (!c.box.empty())
            kit::test::scriptAnswer("OK");
        kit::test::click(kLauncherWindow, LauncherWindowControl::AdminOverride);
        kit::test::waitIdle();
        const auto asked = kit::test::takeRecordedInputBoxes();
        ASSERT_EQ(asked.size(), 1u) << c.answer;
        EXPECT_EQ(asked[0].ownerForm, "FORM1");
        EXPECT_EQ(asked[0].prompt, "Use as (username):");
        EXPECT_EQ(asked[0].title, "Override Admin");
        EXPECT_EQ(asked[0].defaultText, "");
        EXPECT_FALSE(asked[0].masked);
        EXPECT_EQ(asked[0].answer, c.answer);
        auto boxes = kit::test::takeRecordedBoxes();
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(gUserName, full);
            EXPECT_EQ(gUserId, baseId);
            EXPECT_EQ(gUserEmail, "a,b@example.com");
            EXPECT_EQ(gInstallCode, "code-9");
            EXPECT_EQ(gAdminMode, 0);
            // the stage ran again for the new account
            EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::UserName), full);
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.answer;
            EXPECT_EQ(boxes[0].title, "Override Admin");
            EXPECT_EQ(boxes[0].text, c.box);
            EXPECT_EQ(gUserName, before);
        }
    }
    hlxtest::adminExec(env, "DELETE FROM `member` WHERE `userid` IN (" + std::to_string(baseId) + "," +
                                std::to_string(baseId + 1) + ")");
}

// ---- The owner's upload at exit ------------------------------------------------------
// The launcher closes while the owner's changes go up (a pass under way), or
// while they still wait to go up (no pass runs): the shut-down ends only once
// the server holds the owner's file, whatever the threads' wait, and the
// launcher, in front, says meanwhile that it is sending.

struct ExitUploadCase {
    const char* name;
    bool passRunning; // a pass runs when the launcher closes; else the changes only wait
};

class ServerLauncherExitUpload : public ServerLauncher, public ::testing::WithParamInterface<ExitUploadCase> {
protected:
    void TearDown() override
    {
        setSendStageProbe({});
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
        setPendingSend(false, "");
        gLeagueAlias.clear();
        gLeagueDir.clear();
        ServerLauncher::TearDown();
    }
};

TEST_P(ServerLauncherExitUpload, ShutDownEndsOnceTheOwnersFileIsRecordedAndSaysItIsSendingMeanwhile)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env);
    openLauncher();
    ASSERT_TRUE(kit::formExists("FORM1"));
    // the league a session left loaded: the owner's team file changed and queued
    const std::string alias = hlxtest::uniqueName("exit");
    hlxtest::giveTeam(env, account_.user, alias, 3);
    gLeagueAlias = alias;
    gLeagueDir = leagueDirText(alias);
    gLeague.gMyTeamName = "FR Bay City Admirals";
    gLeague.gMyTeam = 3;
    gLeague.gTeamName.set(3, std::string("Bay City Admirals"));
    gLeague.gPacketId = "2026.45";
    gLeague.gCustomLeague = 0;
    const std::string teamFile = "2026.45\r\nBay City Admirals\r\n" + std::string(30000, 'x') + "\r\n";
    std::filesystem::create_directories(tmp_.path() / "data" / "Leagues" / alias);
    std::ofstream(tmp_.path() / "data" / "Leagues" / alias / "Bay City.orf", std::ios::binary) << teamFile;
    sendQueueOverwrite(alias, "C|");
    setPendingSend(true, alias);

    // the upload is held at its first server step until the launcher, asked
    // from the upload's thread (the GUI thread answers while the shut-down
    // waits), says it is sending
    std::atomic<bool> held{false};
    bool seen = false;
    std::string shownText;
    bool shownInFront = false;
    int progressShown = -1;
    setSendStageProbe([&](const std::string& stage, const std::string&) {
        if (stage != "inserted")
            return;
        held = true;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!seen && std::chrono::steady_clock::now() < giveUp) {
            shownText = kit::controlText("FORM1", kLauncherWindow.id(LauncherWindowControl::StatusText));
            if (shownText == kLauncherSendingText) {
                shownInFront = !kit::formMinimised("FORM1");
                progressShown = kit::progress("FORM1", kLauncherWindow.id(LauncherWindowControl::Progress));
                seen = true;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    });
    if (GetParam().passRunning) {
        ASSERT_TRUE(startSendChangesThread());
        ASSERT_TRUE(hlxtest::waitFor([&] { return held.load(); }, std::chrono::seconds(60)))
            << "the upload never reached the server";
    }
    // the owner's launcher lies minimised under the session
    kit::formMinimise("FORM1", true);
    kit::test::waitIdle();
    kit::formClose("FORM1");
    kit::test::waitIdle();

    EXPECT_FALSE(kit::formExists("FORM1"));
    // (the upload's thread has ended: what it saw is read here alone)
    EXPECT_TRUE(seen) << "the launcher was never seen saying it is sending while the upload went on";
    EXPECT_EQ(shownText, kLauncherSendingText);
    EXPECT_TRUE(shownInFront) << "the launcher stayed minimised";
    EXPECT_EQ(progressShown, 0) << "no file is recorded yet while the first one is held";
    EXPECT_FALSE(gSendChangesThread.isActive());
    EXPECT_EQ(gLauncherThreadsLeft, "");
    EXPECT_EQ(endProcessCalls_, 0);
    EXPECT_EQ(ftpSendQueueFor(alias, "", "get", ""), "");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `data1` FROM `blobs` WHERE `lg` = '" + alias + "' AND `typ` = 'C'"),
              teamFile);
    hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias + "'");
    hlxtest::adminExec(env, "DELETE FROM `send_audit` WHERE `league` = '" + alias + "'");
    hlxtest::adminExec(env, "DELETE FROM `property` WHERE `alias` = '" + alias + "'");
}

INSTANTIATE_TEST_SUITE_P(Passes, ServerLauncherExitUpload,
                         ::testing::Values(ExitUploadCase{"underWay", true}, ExitUploadCase{"waiting", false}),
                         hlxtest::casesNamedBy([](const ExitUploadCase& c) { return std::string(c.name); }));

} // namespace
