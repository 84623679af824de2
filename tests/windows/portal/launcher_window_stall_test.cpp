// The launcher against a league server that takes connections but no longer
// answers (its process stopped): the launcher is on the screen and answers
// the owner while its worker is inside the connect, and tells the owner it
// cannot connect after one connect time-out (one connection asked for, not a
// statement's read time-out).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "support/privateleagueserver.h"
#include "windows/portal/launcher_window_fixture.h"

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

} // namespace
