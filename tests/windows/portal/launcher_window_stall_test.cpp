// The launcher against a league server that takes connections but no longer
// answers (its process stopped): the launcher is on the screen and answers
// the owner while its worker is inside the connect, and tells the owner it
// cannot connect after one connect time-out (one connection asked for, not a
// statement's read time-out); its close, waiting for the owner's upload on
// the silent server, offers "Close anyway" after one time-out and ends within
// one time-out of the owner's click, the upload's queue kept for the next start.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "kit/threads.h"
#include "leaguedata/leaguearrays.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "server/upload.h"
#include "support/casename.h"
#include "support/pointer_click.h"
#include "support/privateleagueserver.h"
#include "support/scope_exit.h"
#include "support/sqlfixture_server.h"
#include "windows/portal/launcher_window_fixture.h"
#include "windows/portal/sending_box.h"

namespace {

constexpr int kTimeoutSeconds = 3;
// Far beyond any wait of these tests: a call that waits on it has not ended
// when the wait gives up.
constexpr int kFarTimeoutSeconds = 600;
// How long a wait gives up after (the link's answers come in seconds).
constexpr std::chrono::seconds kGiveUp{60};

class ServerStalledLauncher
    : public hlxtest::PrivateServerSuite<ServerStalledLauncher, hlxtest::LauncherWindow> {
protected:
    void signIn()
    {
        const hlxtest::LeagueServerEnv& env = server_->env();
        gUserName = env.adminUser;
        gInstallCode = env.adminPassword;
    }
};

TEST_F(ServerStalledLauncher, LauncherShowsAndAnswersWhileItsWorkerWaitsOnTheServer)
{
    // the worker's connect cannot end while the server stands: no time-out
    // falls within the test, so whatever the launcher does meanwhile it does
    // while the worker waits
    server_->useAsServerLink(kFarTimeoutSeconds);
    signIn();
    bool shown = false, pendingWhenShown = false, pendingAfterClick = false;
    std::string toggle;
    const bool stalledAllAlong = server_->answersWhileStalled(
        [&] {
            FORM1_Display("");
            shown = hlxtest::waitFor([] { return kit::formExists("FORM1") && kit::formVisible("FORM1"); }, kGiveUp);
            pendingWhenShown = launcherLinkPending();
            if (shown && kit::test::click(kLauncherWindow, LauncherWindowControl::AccountToggle))
                toggle = kLauncherWindow.text(LauncherWindowControl::AccountToggle);
            pendingAfterClick = launcherLinkPending();
        },
        kGiveUp);
    // a GUI thread held by the server would have come back only once the
    // server was let go
    EXPECT_TRUE(stalledAllAlong) << "the launcher answered only once the server ran again";
    EXPECT_TRUE(shown) << "the launcher is not on the screen while the server is stalled";
    EXPECT_TRUE(pendingWhenShown) << "the launcher came up only after its link check";
    EXPECT_EQ(toggle, "Go Back") << "the click was not answered";
    EXPECT_TRUE(pendingAfterClick) << "the click was answered only after the connect ended";

    // the server runs again: the check answers, with the connection made
    EXPECT_TRUE(hlxtest::waitFor([] { return !launcherLinkPending(); }, kGiveUp))
        << "the link check did not answer once the server ran again";
    for (const auto& box : kit::test::takeRecordedBoxes())
        EXPECT_NE(box.title, "Unable to Connect") << box.text;
}

TEST_F(ServerStalledLauncher, SaysItCannotConnectAfterOneConnectTimeOut)
{
    server_->useAsServerLink(kTimeoutSeconds);
    // a statement's read would wait longer than any wait here: the answer
    // can come from the connect time-out alone
    gServerLink.readTimeoutSeconds = gServerLink.writeTimeoutSeconds = kFarTimeoutSeconds;
    signIn();
    kit::test::scriptAnswer("OK");

    ASSERT_TRUE(server_->stall());
    ASSERT_EQ(server_->connectionsQueued(), 0);
    const auto started = std::chrono::steady_clock::now();
    FORM1_Display("");
    const bool answered = hlxtest::waitFor([] { return !launcherLinkPending(); }, kGiveUp);
    const auto took = std::chrono::steady_clock::now() - started;
    // one connection asked for: a second try would have waited out a second time-out
    const int connections = server_->connectionsQueued();
    server_->resume();
    ASSERT_TRUE(answered) << "no answer: the connect time-out did not end the wait";
    EXPECT_EQ(connections, 1);
    // the time-out was waited out (a load can only make the wait longer)
    EXPECT_GE(took, std::chrono::milliseconds(1000 * kTimeoutSeconds - 500));
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Unable to Connect");
    EXPECT_EQ(boxes[0].text.rfind("Halcyra Dozidevo is unable to connect to its online services. ", 0), 0u)
        << boxes[0].text;
    EXPECT_EQ(gLauncherAccess, 0);
    EXPECT_FALSE(kit::formExists("FORM1"));
}

TEST_F(ServerStalledLauncher, CloseAnywayEndsTheCloseWithinOneTimeOutAndKeepsTheQueueForTheNextStart)
{
    const hlxtest::LeagueServerEnv& env = server_->env();
    const hlxtest::OwnerAccount owner{hlxtest::uniqueName("c"), "pw" + hlxtest::uniqueName("p")};
    hlxtest::createOwnerAccount(env, owner.user, owner.password);
    hlxtest::pointServerLinkAt(env, owner);
    // a statement's read or write on the silent server waits far beyond the
    // test: only the owner's choice can end the close's wait
    gServerLink.connectTimeoutSeconds = kTimeoutSeconds;
    gServerLink.readTimeoutSeconds = gServerLink.writeTimeoutSeconds = kFarTimeoutSeconds;
    ASSERT_EQ(launcherCloseOfferSeconds(), kTimeoutSeconds);
    gUserName = owner.user;
    gUserId = 0;
    gInstallCode = owner.password;
    regWriteString(HKEY_CURRENT_USER, kProgramKey, "accessory_kit", std::to_string(hlxtest::ownerIdOf(env, owner.user)));
    openLauncher();
    ASSERT_TRUE(kit::formExists("FORM1"));
    // the login record is written: none of the launcher's own threads is on the server
    gLoginMonitorThread.join();

    // the league a session left loaded: the owner's team file changed and queued
    const std::string alias = hlxtest::uniqueName("close");
    hlxtest::giveTeam(env, owner.user, alias, 3);
    gLeagueAlias = alias;
    gLeagueDir = leagueDirText(alias);
    gLeague.gMyTeamName = "FR Bay City Admirals";
    gLeague.gMyTeam = 3;
    gLeague.gTeamName.set(3, std::string("Bay City Admirals"));
    gLeague.gPacketId = "2026.45";
    gLeague.gCustomLeague = 0;
    const std::string teamFile = "2026.45\r\nBay City Admirals\r\n" + std::string(20000, 'x') + "\r\n";
    std::filesystem::create_directories(tmp_.path() / "data" / "Leagues" / alias);
    std::ofstream(tmp_.path() / "data" / "Leagues" / alias / "Bay City.orf", std::ios::binary) << teamFile;
    sendQueueOverwrite(alias, "C|");
    setPendingSend(true, alias);
    hlxtest::AtScopeEnd cleanUp([&] {
        setSendStageProbe({});
        server_->resume();
        hlxtest::waitFor([] { return !gSendChangesThread.isActive(); }, kGiveUp);
        gSendChangesThread.join();
        setPendingSend(false, "");
        gLeagueAlias.clear();
        gLeagueDir.clear();
    });

    // the server stops once the upload's row went in: the pass then waits on its answer
    std::atomic<bool> stalled{false};
    setSendStageProbe([&](const std::string& stage, const std::string&) {
        if (stage == "inserted" && !stalled.load())
            stalled = server_->stall();
    });

    // the owner, at the screen: once the box offers the way out, a click on it
    using Clock = std::chrono::steady_clock;
    Clock::time_point offeredAt{}, clickedAt{};
    bool clicked = false;
    std::string offerText, offerLook;
    std::thread ownerAtTheScreen([&] {
        if (!hlxtest::waitFor(
                [] { return kit::formExists(kSendingBox.name()) && kSendingBox.visible(SendingBoxControl::CloseAnyway); },
                kGiveUp, hlxtest::Pump::None))
            return;
        offeredAt = Clock::now();
        kit::runOnGuiAndWait([&] {
            offerText = kSendingBox.text(SendingBoxControl::Text);
            for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kSendingBox.name()))
                offerLook += kit::test::layoutProblemLine(kSendingBox.name(), p) + "\n";
            clickedAt = Clock::now();
            clicked = hlxtest::pointerClick(kSendingBox, SendingBoxControl::CloseAnyway);
        });
    });
    const auto closing = Clock::now();
    kit::formClose("FORM1");
    const auto closed = Clock::now();
    ownerAtTheScreen.join();

    ASSERT_TRUE(stalled.load()) << "the upload never reached the server";
    ASSERT_TRUE(clicked) << "the box never offered to close anyway";
    EXPECT_FALSE(kit::formExists("FORM1"));
    EXPECT_FALSE(kit::formExists(kSendingBox.name()));
    // the offer came after one time-out of the wait, and says what becomes of the changes
    EXPECT_GE(offeredAt - closing, std::chrono::milliseconds(1000 * kTimeoutSeconds - 500));
    EXPECT_NE(offerText.find(std::string(kSendingBoxStalledText) + alias + "."), std::string::npos) << offerText;
    EXPECT_EQ(offerLook, "") << "the box reads badly";
    // the close ended within one time-out of the click (the threads' own
    // waits are far longer: gLauncherThreadWaitMs), the upload left to end
    // with the process
    EXPECT_LT(closed - clickedAt, std::chrono::seconds(kTimeoutSeconds)) << "the close did not end after the choice";
    EXPECT_EQ(endProcessCalls_, 1);
    EXPECT_NE(gLauncherThreadsLeft.find("gSendChangesThread"), std::string::npos) << gLauncherThreadsLeft;
    EXPECT_EQ(ftpSendQueueFor(alias, "", "get", ""), "C|") << "the queue was not kept";

    // the server answers again: the pass let go ends without taking the file off the queue
    server_->resume();
    ASSERT_TRUE(hlxtest::waitFor([] { return !gSendChangesThread.isActive(); }, kGiveUp));
    gSendChangesThread.join();
    EXPECT_EQ(ftpSendQueueFor(alias, "", "get", ""), "C|");

    // the next start: the league's load finds its queue holding a file and
    // marks it to be sent, and the upload sends it
    setSendStageProbe({});
    setPendingSend(true, alias);
    ASSERT_TRUE(startSendChangesThread());
    ASSERT_TRUE(hlxtest::waitFor([] { return !gSendChangesThread.isActive(); }, kGiveUp));
    gSendChangesThread.join();
    EXPECT_EQ(ftpSendQueueFor(alias, "", "get", ""), "");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT COUNT(*) FROM `blobs` WHERE `lg` = '" + alias + "'"), "1");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `data1` FROM `blobs` WHERE `lg` = '" + alias + "' AND `typ` = 'C'"),
              teamFile);
}

} // namespace
