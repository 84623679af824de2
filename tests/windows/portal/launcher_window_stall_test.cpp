// The launcher against a league server that takes connections but no longer
// answers (its process stopped): the launcher is on the screen at once and
// answers while a worker connects, and tells the owner it cannot connect
// within one connect time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "support/privateleagueserver.h"
#include "windows/portal/launcher_window_fixture.h"

namespace {

constexpr int kTimeoutSeconds = 3;

class ServerStalledLauncher
    : public hlxtest::PrivateServerSuite<ServerStalledLauncher, hlxtest::LauncherWindow> {};

TEST_F(ServerStalledLauncher, LauncherShowsAtOnceAnswersAndSaysItCannotConnectWithinOneTimeOut)
{
    const hlxtest::LeagueServerEnv& env = server_->env();
    server_->useAsServerLink(kTimeoutSeconds);
    // a statement's read would take longer: the answer comes from the connect time-out alone
    gServerLink.readTimeoutSeconds = gServerLink.writeTimeoutSeconds = 4 * kTimeoutSeconds;
    gUserName = env.adminUser;
    gInstallCode = env.adminPassword;
    kit::test::scriptAnswer("OK");

    ASSERT_TRUE(server_->stall());
    const auto started = std::chrono::steady_clock::now();
    FORM1_Display("");
    ASSERT_TRUE(hlxtest::waitFor([] { return kit::formExists("FORM1") && kit::formVisible("FORM1"); },
                                 std::chrono::seconds(3)))
        << "the launcher is not on the screen while the server is stalled";
    // it answers while the worker connects, and says so
    ASSERT_TRUE(launcherLinkPending());
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::StatusBar), "Connecting to the league server ...");
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::AccountToggle));
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::AccountToggle), "Go Back");
    EXPECT_TRUE(launcherLinkPending()) << "the click was answered only after the connect ended";

    // one connect time-out, not two and not a read time-out
    const bool answered = hlxtest::waitFor([] { return !launcherLinkPending(); },
                                           std::chrono::milliseconds(1500 * kTimeoutSeconds));
    const auto took = std::chrono::steady_clock::now() - started;
    server_->resume();
    ASSERT_TRUE(answered) << "no answer within one connect time-out";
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
