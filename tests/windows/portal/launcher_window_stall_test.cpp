// The launcher against a league server that takes connections but no longer
// answers (its process stopped): start-up tells the owner it cannot connect
// within the configured time-out instead of freezing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "support/privateleagueserver.h"
#include "windows/portal/launcher_window_fixture.h"

namespace {

constexpr int kTimeoutSeconds = 2;

class ServerStalledLauncher
    : public hlxtest::PrivateServerSuite<ServerStalledLauncher, hlxtest::LauncherWindow> {};

TEST_F(ServerStalledLauncher, StartUpSaysItCannotConnectWithinTheTimeOut)
{
    const hlxtest::LeagueServerEnv& env = server_->env();
    server_->useAsServerLink(kTimeoutSeconds);
    gUserName = env.adminUser;
    gInstallCode = env.adminPassword;

    kit::test::scriptAnswer("OK");
    // one time-out for the first connection; every later one is refused at once
    const bool answered =
        server_->answersWhileStalled([this] { openLauncher(); }, std::chrono::seconds(kTimeoutSeconds + 3));
    EXPECT_TRUE(answered) << "start-up did not answer within the time-out of a stalled server";
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Unable to Connect");
    EXPECT_EQ(boxes[0].text.rfind("Halcyra Dozidevo is unable to connect to its online services. ", 0), 0u)
        << boxes[0].text;
    EXPECT_EQ(gLauncherAccess, 0);
    EXPECT_FALSE(kit::formExists("FORM1"));
}

} // namespace
