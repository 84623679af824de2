#pragma once
// The main window over a generated league: a temporary data folder with the
// league's folder and a result packet of the data generator waiting in it,
// the registry beside it, installed module builds 1, the program folder of
// the source tree's assets, the main windows registered, a stand-in launcher
// form with its status text, and (for the Server suites) the owner's
// property row on the local league server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/module_links.h"
#include "app/registry_workbench.h"
#include "datagen/lib/datafolder.h"
#include "datagen/lib/packet.h"
#include "leaguedata/playerdb_files.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "frame/settings.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/leagueloader.h"
#include "server/leaguelisting.h"
#include "server/postprocess.h"
#include "server/resultgetter.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "server/logosync.h"
#include "windows/portal/portal.h"
#include "support/datafolder_cache.h"
#include "support/packet_cache.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_timer.h"
#include "app/registry_main.h"
#include "support/wait.h"
#include "support/window_routes.h"
#include "app/window_dispatch.h"

namespace hlxtest {

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        saved_ = {nb_data_loc, nb_prog_loc, gUserName};
        // until a test connects, the link leads nowhere and fails at once (a
        // test of the run before may have pointed it at the league server)
        savedLink_ = gServerLink;
        gServerLink = ServerLinkSettings{};
        gServerLink.host = "127.0.0.1";
        gServerLink.port = 1;
        gServerLink.connectTimeoutSeconds = 2;
        nb_data_loc = fullDataFolder();
        openReferenceDatabases();
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        alias_ = uniqueName("mw");
        gLeagueAlias = alias_;
        gLeagueDir = "Leagues\\" + alias_ + "\\";
        std::filesystem::create_directories(folder() / "Archive");
        for (const char* k : {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"})
            regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", k, "1");
        settings("", "", "G", 1);
        createLeagueArrays(gLeague);
        gWorkbenchTeam = 0;
        setStatusLog("");
        // the main window's timer finds no alert of a scan another test ran
        // and no periodic scan or run-time cap due
        gTradeScanThread.waitForEnd([] { kit::test::waitIdle(); });
        clearTradeScanAlert();
        gTradeScanTicks = 0;
        gTradeScanCount = 0;
        setPostProcessServices({});
        definePalette();
        leagueListing();
        registerMainWindows();
        routeWindowsExcept(kBareWindows);
        // the launcher as these tests need it: a bare FORM1 with its status text 115
        kit::formCreate("FORM1", "launcher", 0, 0, 60, 20);
        if (!kit::controlExists("FORM1", 115))
            kit::controlCreate("FORM1", 115, kit::ControlKind::Label, "", 1, 1, 50, 2);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
    }
    // The forms left bare (no design, no events routines) whichever suites of
    // the run registered their windows before: the launcher (these tests
    // stand in for it) and the dashboard (the source tree's program folder
    // lacks its class level pictures); a test that wants one of them real
    // routes the windows again without it.
    static inline const std::vector<std::string> kBareWindows{"FORM1", "FORM23"};
    static void routeWindowsExcept(std::vector<std::string> bare)
    {
        hlxtest::routeWindows({[bare](const std::string& form) {
                                   return std::find(bare.begin(), bare.end(), form) == bare.end();
                               },
                               EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        // the threads may wait for the GUI thread: keep the kit working meanwhile
        gGetResultsThread.waitForEnd([] { kit::test::waitIdle(); });
        gTradeScanThread.waitForEnd([] { kit::test::waitIdle(); });
        gLogoSyncThread.waitForEnd([] { kit::test::waitIdle(); });
        // an offer a scan of this test reported raises no alert in the next test
        clearTradeScanAlert();
        // a return to the launcher starts its banner thread: it ends before the test does
        EXPECT_TRUE(portalRotatorStop(60000)) << "the launcher's banner thread never ended";
        kit::test::waitIdle();
        kit::setCallbacks({});
        dbPoolClose();
        SQL_ErrorClearAll();
        if (haveEnv_)
            adminExec(env_, "DELETE FROM `property` WHERE `alias` = '" + alias_ + "'");
        closeReferenceDatabases();
        std::error_code ec;
        std::filesystem::remove_all(folder(), ec);
        ::unsetenv("HLX_REGISTRY_DIR");
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gUserName = saved_[2];
        gServerLink = savedLink_;
        gUserId = 0;
        gLeagueAlias.clear();
        gLeagueDir.clear();
        createLeagueArrays(gLeague);
        setStatusLog("");
        kit::test::clearScriptedAnswers();
    }

    std::filesystem::path folder() const { return std::filesystem::path(fullDataFolder()) / "Leagues" / alias_; }

    // Connects the client to the league server as the shared owner account.
    void connect(const LeagueServerEnv& env)
    {
        env_ = env;
        haveEnv_ = true;
        openPoolAsSharedOwner(env);
        const OwnerAccount& owner = sharedOwnerAccount(env);
        gUserName = owner.user;
        gUserId = 600000 + static_cast<long>(::getpid() % 300000);
        setOwnerId(env, owner.user, gUserId);
    }

    // A packet of a generated league waiting in the league folder (made once
    // per test program: the packet is shared, its file name the league's),
    // and the owner's property row on the server.
    SharedPacket installPacket(datagen::PacketOptions o)
    {
        o.alias = alias_;
        const SharedPacket made = saveSharedPacket(folder(), o);
        const datagen::GeneratedPacket& p = *made.packet;
        if (haveEnv_)
            adminExec(env_, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`pass`,`tmname`) VALUES (" +
                                std::to_string(gUserId) + ",'Test League','" + alias_ + "'," +
                                std::to_string(o.myTeam) + ",'" + p.ownerPassword + "','" +
                                p.league.gTeamName.get(o.myTeam) + "')");
        leagueListing();
        return made;
    }

    // The workbench registered and start-up's module services with only the
    // workbench's kept (a test empties them again at its end).
    static void installWorkbenchServiceAlone()
    {
        registerWorkbenchWindows();
        installModuleServices();
        const auto workbench = moduleServices().workbench;
        moduleServices() = ModuleServices{};
        moduleServices().workbench = workbench;
    }

    TempDir tmp_;
    std::string alias_;
    std::array<std::string, 3> saved_;
    ServerLinkSettings savedLink_;
    LeagueServerEnv env_;
    bool haveEnv_ = false;
};

} // namespace hlxtest
