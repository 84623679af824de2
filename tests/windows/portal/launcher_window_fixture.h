#pragma once
// The launcher over a data folder of its own: the six player databases,
// the graph anchors and a Leagues folder in a temporary folder, the key
// store beside them, FORM1, FORM11 and FORM1S in the dispatch table and the kit's
// callbacks routing only them (and the windows a test names) to their
// routines. Without a league server the pool points at a closed loopback
// port; the Server tests point it at the local league server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "leaguedata/playerdb_files.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/buildcheck.h"
#include "server/chat.h"
#include "server/leaguelisting.h"
#include "support/posted_event_recorder.h"
#include "support/tempdir.h"
#include "support/window_routes.h"
#include "ui/module_services.h"
#include "windows/portal/launcher_window.h"
#include "windows/portal/loading_popup.h"
#include "windows/portal/sending_box.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/launcher.h"
#include "windows/portal/portal.h"
#include "support/wait.h"
#include "app/window_dispatch.h"

namespace hlxtest {

class LauncherWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        savedData_ = nb_data_loc;
        savedProg_ = nb_prog_loc;
        savedLink_ = gServerLink;
        savedUser_ = gUserName;
        savedAlias_ = gLeagueAlias; // the main window's button selects a league
        nb_data_loc = tmp_.str() + "data/";
        nb_prog_loc = tmp_.str() + "prog/";
        namespace fs = std::filesystem;
        fs::create_directories(tmp_.path() / "data" / "dat");
        fs::create_directories(tmp_.path() / "data" / "Leagues");
        fs::create_directories(tmp_.path() / "prog");
        for (const char* f : {"db1_struct.db", "db2_struct.db", "db3_struct.db", "simpit1.db", "simpit2.db",
                              "simbat1.db"})
            std::ofstream(tmp_.path() / "data" / "dat" / f);
        std::ofstream(tmp_.path() / "data" / "dat" / "graph_anchors.csv")
            << "profile,era,pool,metric,position,min,max,count\n0,1,0,0,0,2.5,5.5,10\n";
        // installed builds above any the league server may publish: no required update
        for (int k = 1; k <= kModuleCount; ++k)
            regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kModuleKeys[k], "999999");
        gServerLink = ServerLinkSettings{};
        gServerLink.host = "127.0.0.1";
        gServerLink.port = 1; // nothing listens there
        gServerLink.user.clear();
        gServerLink.password.clear();
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        registerWindow(launcherWindow());
        registerWindow(loadingPopupWindow());
        registerWindow(sendingBoxWindow());
        routeLauncherWindows({});
        gUserName.clear();
        gUserId = 0;
        gAdminMode = 0;
        gChatReady.store(0);
        gLauncherAccess = 0;
        gLauncherGreeting.clear();
        gLeagueListError.clear();
        gSoftwareUpToDate = 0;
        gRestartForUpdate = 0;
        gPortalRun.store(false);
        gLeagueAlias.clear();
        gLeagueDir.clear();
        gCustomPointers = 1;
        gForm1Cursor = 0;
        // the shut-down's wait for a thread that ends: a give-up far beyond
        // any (a test of a thread that never ends sets a short one)
        gLauncherThreadWaitMs = 60000;
        gLauncherThreadsLeft.clear();
        savedEnd_ = moduleServices().endProcess;
        moduleServices().endProcess = [this] { ++endProcessCalls_; };
        lgIndex.dim(ArrayBounds{1, 100});
        gLeagueCount = 0;
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        portalRotatorStop(60000);
        kit::setCallbacks({});
        moduleServices().endProcess = savedEnd_;
        dbPoolClose();
        closeReferenceDatabases();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        gServerLink = savedLink_;
        gUserName = savedUser_;
        gLeagueAlias = savedAlias_;
        nb_data_loc = savedData_;
        nb_prog_loc = savedProg_;
        ::unsetenv("HLX_REGISTRY_DIR");
    }
    // Opens the launcher, waits for the answer of its league server link
    // (checked on a worker once the launcher is shown) and lets the loading
    // stage that follows it run.
    void openLauncher()
    {
        FORM1_Display("");
        ASSERT_TRUE(hlxtest::waitFor([] { return !launcherLinkPending(); }, std::chrono::seconds(60)))
            << "the launcher's link check did not answer";
        kit::test::waitIdle();
    }
    // The launcher and its loading pop-up, and the `others` a test names, are
    // the program's windows; every other window another test registered
    // (the chat the launcher opens for a signed-in owner) is a bare form
    // without routines, as in a run that registered only these.
    static void routeLauncherWindows(std::vector<std::string> others)
    {
        others.push_back(launcherWindow().name);
        others.push_back(loadingPopupWindow().name);
        others.push_back(sendingBoxWindow().name);
        for (std::string& name : others)
            name = formKey(name);
        routeWindows({[others](const std::string& form) {
                          return std::find(others.begin(), others.end(), formKey(form)) != others.end();
                      },
                      EZ_DesignWindow, EZ_Events});
    }
    void league(const std::string& name) const
    {
        std::filesystem::create_directories(tmp_.path() / "data" / "Leagues" / name);
    }
    bool actionButtonsEnabled(bool on) const
    {
        for (LauncherWindowControl b : {LauncherWindowControl::OpenMainWindow, LauncherWindowControl::Join, LauncherWindowControl::Install, LauncherWindowControl::Designer, LauncherWindowControl::Uninstall})
            if (kLauncherWindow.enabled(b) != on)
                return false;
        return true;
    }

    TempDir tmp_;
    std::string savedData_, savedProg_, savedUser_, savedAlias_;
    ServerLinkSettings savedLink_;
    std::function<void()> savedEnd_;
    int endProcessCalls_ = 0;
};

} // namespace hlxtest
