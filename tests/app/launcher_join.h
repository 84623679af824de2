#pragma once
// A league joined from the launcher as an owner joins it, in steps each test
// of the road takes between its own checks: the program started as its entry
// starts it, the Join window opened on a league, the first open franchise
// asked for, the league installed when the request is filled, and the owner
// leaving from the launcher. Each step is a call in ASSERT_NO_FATAL_FAILURE;
// every wait ends at the road's deadline at the latest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/registry_all.h"
#include "app/startup.h"
#include "app/startup_links.h"
#include "app/window_dispatch.h"
#include "kit/application.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/chat.h"
#include "server/logosync.h"
#include "server/threads.h"
#include "support/program_road.h"
#include "ui/module_services.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_status_controls.h"
#include "windows/portal/launcher.h"
#include "windows/portal/launcher_window_controls.h"

extern int gJoinInstallerWaitMs;

namespace hlxtest {

using RoadDeadline = std::chrono::steady_clock::time_point;

// Start-up as the program's entry runs it: the SQL kit, the links, the kit's
// callbacks, the start callback (the installer starting at once when a join
// completes); the launcher opens and finishes its loading stage, the chat's
// first poll among it.
inline void startLauncherToJoin(RoadDeadline deadline = RoadDeadline::max())
{
    SQL_Init(20, 3);
    SQL_Thread(2, 20);
    installStartupLinks();
    kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    moduleServices().endProcess = [] {}; // the test process goes on after the shut-down
    gJoinInstallerWaitMs = 0;
    EZ_Main(0);
    ASSERT_TRUE(kit::formExists("FORM1")) << "the launcher did not open";
    ASSERT_TRUE(pumpFor([] { return !launcherLinkPending() && gLauncherAccess != 0 && gChatReady.load() == -1; }, 60,
                        deadline))
        << "the launcher's loading stage did not finish" << boxesShownText();
}

// The launcher's Join button opens the Join window, whose public leagues list
// `league`, and the owner chooses it; *leagues the leagues it offered.
inline void chooseLeagueToJoin(const std::string& league, std::vector<std::string>* leagues,
                               RoadDeadline deadline = RoadDeadline::max())
{
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::Join));
    ASSERT_TRUE(pumpFor([] { return kit::formExists(kJoinLeague.name()); }, 30, deadline)) << boxesShownText();
    *leagues = kJoinLeague.items(JoinLeagueControl::PublicLeagues);
    const auto at = std::find(leagues->begin(), leagues->end(), league);
    ASSERT_NE(at, leagues->end()) << "the league to join is listed";
    ASSERT_TRUE(kit::test::chooseItem(kJoinLeague, JoinLeagueControl::PublicLeagues,
                                      static_cast<int>(at - leagues->begin())));
    kit::test::waitIdle();
}

// The owner clicks the first open franchise (its team named by its city and
// nickname rules), names it `nickname` and asks for it: the request is sent
// and the status window opens; *team the franchise's team number.
inline void askForFirstFranchise(const std::string& nickname, std::string* team)
{
    QTreeView* franchises = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<QTreeView*>(w))
            if (v->window()->windowTitle() == "Join a League" && v->model()->columnCount() == 8)
                franchises = v;
    ASSERT_NE(franchises, nullptr);
    emit franchises->clicked(franchises->model()->index(0, 2));
    kit::test::waitIdle();
    *team = kJoinLeague.call(kit::lvCell, JoinLeagueControl::Franchises, 0, 7);
    kJoinLeague.setText(JoinLeagueControl::TeamName, nickname);
    kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(kit::test::click(kJoinLeague, JoinLeagueControl::Join));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kJoinStatus.name())) << boxesShownText();
    kit::test::takeRecordedBoxes();
}

// The request filled, its completion hands the league to the installer, which
// installs it: the owner is told so, the server holds the franchise as the
// owner's (`scalar` asks it), and the league's folder under `leagues` holds
// the imported team files.
inline void expectJoinedLeagueInstalled(const std::string& league, const std::string& team, long userId,
                                        const std::function<std::string(const std::string&)>& scalar,
                                        const std::filesystem::path& leagues,
                                        RoadDeadline deadline = RoadDeadline::max())
{
    kit::test::scriptAnswer("OK");
    kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    ASSERT_TRUE(pumpFor([] { return !kit::formExists(kJoinLeague.name()); }, 60, deadline))
        << "the installation did not finish: " << kit::controlText("FORM13", 110) << boxesShownText();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "League Installation Complete");
    EXPECT_EQ(kit::msgBoxShownText(boxes.back().text), league + " has been successfully installed and is ready to use.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM `property` WHERE `lg` = '" + league + "' AND `userid` = " +
                     std::to_string(userId) + " AND `tm` = " + team),
              "1");
    const std::filesystem::path installed = leagues / league;
    bool teamFile = false;
    for (const auto& e : std::filesystem::directory_iterator(installed))
        teamFile = teamFile || e.path().extension() == ".orf";
    EXPECT_TRUE(teamFile) << "the imported league in " << installed;
}

// The installed league's logo update ends before the owner leaves (on a busy
// machine it may still run: the exit would then ask to abort it); the
// launcher's Exit closes it, and the program's parts are let go.
inline void leaveFromLauncher(RoadDeadline deadline = RoadDeadline::max())
{
    ASSERT_TRUE(pumpFor([] { return !gLogoSyncThread.isActive(); }, 60, deadline)) << "the logo update did not end";
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::Exit));
    ASSERT_TRUE(pumpFor([] { return !kit::formExists("FORM1"); }, 60, deadline)) << "the launcher did not close";
    kit::test::closeAllForms();
    kit::setCallbacks({});
    dbPoolClose();
    SQL_Shutdown();
}

} // namespace hlxtest
