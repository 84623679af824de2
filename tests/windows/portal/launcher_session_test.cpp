// The launcher's Install / Restore and Exit buttons during a session, pressed
// with the pointer: the session closes as the main window's own exit closes
// it. The manager controls' closing saves the owner's change and queues it
// for the league's upload, which sends it; the owner never meets a box about
// a league without a name.
#include "windows/manager/manager_controls_fixture.h"

#include <chrono>
#include <string>

#include "app/registry_all.h"
#include "frame/dispatch.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "platform/registry.h"
#include "server/buildcheck.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "support/casename.h"
#include "windows/portal/launcher.h"
#include "windows/portal/launcher_window.h"
#include "windows/portal/launcher_window_controls.h"

namespace {

using hlxtest::waitFor;

// A press and a release of the left button over the control, as the owner clicks it.
bool pointerClick(const std::string& form, int control)
{
    return kit::test::pointerPress(form, control, 6, 6) && kit::test::pointerRelease(form, control, 6, 6);
}

struct LauncherButtonCase {
    const char* name;
    LauncherWindowControl button;
    bool launcherStays;  // the launcher stays open (Install / Restore), or closes (Exit)
    bool installerOpens; // the league installer follows
};

class ServerLauncherSession : public hlxtest::ManagerControlsFixture,
                              public ::testing::WithParamInterface<LauncherButtonCase> {
protected:
    void SetUp() override
    {
        ManagerControlsFixture::SetUp();
        // the program's windows and the index's league windows (the list goes
        // back to what the other suites left at the end)
        savedLeague_ = leagueWindows();
        registerAllWindows();
        savedWait_ = gLauncherThreadWaitMs;
        gLauncherThreadWaitMs = 120000;
    }
    void TearDown() override
    {
        gLauncherThreadWaitMs = savedWait_;
        ManagerControlsFixture::TearDown();
        setLeagueWindows(savedLeague_);
        gLauncherAccess = 0;
    }

    // The real launcher in place of the fixture's stand-in, opened as start-up
    // opens it and through its loading stage (for an account without an
    // owner, as the league office starts it: the chat window is not asked for).
    void openRealLauncher()
    {
        kit::formClose("FORM1");
        kit::test::waitIdle();
        // the dashboard and the league installer (whose opening is all that
        // counts here) stay bare forms
        routeWindowsExcept({"FORM23", kInstaller});
        // installed builds above any the league server may publish: no required update
        for (int k = 1; k <= kModuleCount; ++k)
            regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kModuleKeys[k], "999999");
        const std::string user = gUserName;
        gUserName.clear();
        FORM1_Display("");
        const bool answered = waitFor([] { return !launcherLinkPending(); }, std::chrono::seconds(60));
        kit::test::waitIdle();
        gUserName = user;
        ASSERT_TRUE(answered) << "the launcher's link check did not answer";
        ASSERT_TRUE(kit::formExists("FORM1"));
        ASSERT_NE(gLauncherAccess, 0) << "the launcher's buttons are not enabled";
    }

    static constexpr const char* kInstaller = "FORM13";
    int savedWait_ = 0;
    std::vector<std::string> savedLeague_;
};

TEST_P(ServerLauncherSession, ButtonClosesTheSessionAsItsOwnExitAndTheOwnersChangeIsSent)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const LauncherButtonCase& c = GetParam();
    // the launcher first: the session's main window opens under it
    connect(env);
    openRealLauncher();
    load(env);
    setPhase("dates=3");
    // a first closing settles what every closing writes (unfinished rows, the "Drop W,T" box)
    openManager();
    kit::formClose(kManagerControls.name());
    kit::test::waitIdle();
    gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
    sendQueueOverwrite(alias_, "");
    setPendingSend(false, std::string());
    kit::test::takeRecordedBoxes();
    const std::string settled = bytesOf(teamFile());

    // the owner opens the manager controls and ticks a box with the pointer
    openManager();
    const bool before = kManagerControls.checked(ManagerControlsControl::DropWaived);
    ASSERT_TRUE(pointerClick(kManagerControls.name(), kManagerControls.id(ManagerControlsControl::DropWaived)));
    kit::test::waitIdle();
    ASSERT_NE(kManagerControls.checked(ManagerControlsControl::DropWaived), before) << "the pointer did not tick the box";
    // the upload reaches the league server
    gThreadsHold.store(false);

    // then presses the launcher's button with the pointer
    ASSERT_TRUE(pointerClick("FORM1", kLauncherWindow.id(c.button)));
    kit::test::waitIdle();
    ASSERT_TRUE(waitFor([] { return !gSendChangesThread.isActive(); }, std::chrono::seconds(60)))
        << "the upload did not end";
    kit::test::waitIdle();

    EXPECT_FALSE(kit::formExists(kMainWindow.name()));
    EXPECT_FALSE(kit::formExists(kManagerControls.name()));
    EXPECT_EQ(gLeagueAlias, "");
    EXPECT_EQ(kit::formExists("FORM1"), c.launcherStays);
    EXPECT_EQ(kit::formExists(kInstaller), c.installerOpens);
    for (const auto& box : kit::test::takeRecordedBoxes())
        ADD_FAILURE() << "unexpected box \"" << box.title << "\": " << box.text;
    // the change is in the team file, the team file went up and left the queue
    const std::string team = bytesOf(teamFile());
    EXPECT_NE(team, settled) << "the change was not saved";
    EXPECT_EQ(gLeague.gBullpenSetting.get(19), before ? 0 : 1);
    EXPECT_EQ(ftpSendQueueFor(alias_, "", "get", ""), "");
    EXPECT_EQ(ftpSendQueueFor("", "", "get", ""), "") << "a change queued for a league without a name";
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `data1` FROM `blobs` WHERE `lg` = '" + alias_ + "' AND `typ` = 'C'"),
              team);
    hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
    hlxtest::adminExec(env, "DELETE FROM `send_audit` WHERE `league` = '" + alias_ + "'");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ServerLauncherSession,
    ::testing::Values(LauncherButtonCase{"installRestore", LauncherWindowControl::Install, true, true},
                      LauncherButtonCase{"exit", LauncherWindowControl::Exit, false, false}),
    hlxtest::casesNamedBy([](const LauncherButtonCase& c) { return std::string(c.name); }));

} // namespace
