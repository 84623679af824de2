#pragma once
// The installation windows (FORM13, FORM24, FORM28) offscreen against the
// local league server: an owner account with its `member` row, a temporary
// data folder and registry, the windows registered, and stand-ins for the
// launcher (FORM1) and the main window (FORM2) that record the events posted
// to them and carry the controls the windows write into.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "datagen/lib/packet.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/join.h"
#include "server/leagueinstall.h"
#include "server/leaguelisting.h"
#include "server/threads.h"
#include "app/window_dispatch.h"
#include "support/posted_event_recorder.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "windows/community/join_league_handover.h"
#include "ui/module_services.h"
#include "app/module_links.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window_controls.h"
#include "app/registry_install.h"
#include "support/wait.h"
#include "support/bytes.h"

namespace hlxtest {

class InstallWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        saved_ = {gUserName, nb_data_loc, gInstallCode, gLeagueAlias, gLeagueDir, gRequestLeague, gAccountLeagues};
        savedId_ = gUserId;
        savedAdmin_ = gAdminMode;
        gAdminMode = 0;
        gRequestState = 0;
        gRequestLeague.clear();
        nb_data_loc = tmp_.str() + "data/";
        std::filesystem::create_directories(tmp_ / "data");
        for (const char* k : {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"})
            regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", k, "1");
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        // until a test signs in, the link leads nowhere and fails at once
        gServerLink = ServerLinkSettings{};
        gServerLink.host = "127.0.0.1";
        gServerLink.port = 1;
        gServerLink.connectTimeoutSeconds = 2;
        dbPoolInit();
        // the window's ground as start-up defines it (another window may have
        // given the number a colour of its own)
        kit::defineColor(36, 46, 46, 46);
        registerInstallWindows();
        installModuleServices(); // the join completion reaches the installer as in the program
        recordStandIns({"FORM1", "FORM2"}, EZ_DesignWindow, EZ_Events);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        createLeagueArrays(gLeague);
        setStatusLog("");
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        setInstallLocationSource({});
        // other windows' tests meet the hand-over as it was: no installer behind it
        moduleServices() = ModuleServices{};
        gUserName = saved_[0];
        nb_data_loc = saved_[1];
        gInstallCode = saved_[2];
        gLeagueAlias = saved_[3];
        gLeagueDir = saved_[4];
        gRequestLeague = saved_[5];
        gAccountLeagues = saved_[6];
        gUserId = savedId_;
        gAdminMode = savedAdmin_;
        gRequestState = 0;
        lgIndex.dim(ArrayBounds{1, 100});
        gLeagueCount = 0;
        createLeagueArrays(gLeague);
        setStatusLog("");
        ::unsetenv("HLX_REGISTRY_DIR");
    }

    // The owner signs in; `member` holds the account with its install code.
    void account(const LeagueServerEnv& env)
    {
        env_ = &env;
        gUserId = 830000 + (::getpid() % 90000);
        gUserName = uniqueName("iw");
        gInstallCode = "Ic" + uniqueName("k") + "Z";
        const std::string uid = std::to_string(gUserId);
        adminExec(env, "DELETE FROM `member` WHERE `userid` = " + uid);
        adminExec(env, "DELETE FROM `property` WHERE `userid` = " + uid);
        adminExec(env, "INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES (" + uid + ",'" + gUserName +
                           "','" + gInstallCode + "')");
        // the owner's own account, its install code the password
        createOwnerAccount(env, gUserName, gInstallCode, gUserId);
        pointServerLinkAt(env, OwnerAccount{gUserName, gInstallCode});
        dbPoolInit();
    }

    // A hosted league of the account: its franchise row and, unless told
    // otherwise, its current packet in `blobs`.
    void league(const std::string& alias, bool withPacket = true, const std::string& lg = "")
    {
        datagen::PacketOptions o;
        o.alias = alias;
        o.teams = 4;
        o.seed = 7;
        packet_ = datagen::generatePacket(o);
        const std::string team = packet_.league.gTeamName.get(1);
        adminExec(*env_, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`pass`,`tmname`) VALUES (" +
                             std::to_string(gUserId) + ",'" + (lg.empty() ? alias : lg) + "','" + alias + "',1,'" +
                             quoted(packet_.ownerPassword) + "','" + quoted(team) + "')");
        adminExec(*env_, "DELETE FROM `blobs` WHERE `lg` = '" + alias + "'");
        if (!withPacket)
            return;
        adminExec(*env_, "INSERT INTO `blobs` (`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES ('" + alias + "','Z','0','" +
                             packet_.fileName + "'," + sqlBytes(zipBytes(packet_)) + ")");
    }

    std::string zipBytes(const datagen::GeneratedPacket& p)
    {
        const std::filesystem::path file = tmp_ / "zips" / p.fileName;
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        EXPECT_TRUE(datagen::writeZipArchive(file, p.members, &error)) << error;
        return readFile(file);
    }

    static std::string quoted(const std::string& text)
    {
        std::string out;
        for (char c : text) {
            out += c;
            if (c == '\'' || c == '\\')
                out += c;
        }
        return out;
    }

    std::filesystem::path leagues() const { return tmp_ / "data" / "Leagues"; }

    // The launcher and the main window as bare forms with the controls the
    // windows write into.
    void standIns()
    {
        kit::formCreate(kLauncherWindow.name(), "launcher", 0, 0, 40, 20);
        kLauncherWindow.create(LauncherWindowControl::LeagueSelector, kit::ControlKind::ComboBox, "", 1, 1, 20, 1.5);
        kit::formCreate(kMainWindow.name(), "main", 0, 0, 40, 20);
        kMainWindow.create(MainWindowControl::LeagueCombo, kit::ControlKind::ComboBox, "", 1, 1, 20, 1.5);
        kMainWindow.create(MainWindowControl::LoadedResults, kit::ControlKind::Label, "Loaded Packet = 0", 1, 3, 20,
                           1.5);
        kMainWindow.create(MainWindowControl::StatusText, kit::ControlKind::Label, "", 1, 5, 30, 1.5);
        kMainWindow.create(MainWindowControl::SendLamp, kit::ControlKind::Label, "", 1, 7, 2, 1.5);
        kit::test::waitIdle();
    }

    TempDir tmp_;
    const LeagueServerEnv* env_ = nullptr;
    datagen::GeneratedPacket packet_;
    std::vector<std::string> saved_;
    long savedId_ = 0;
    int savedAdmin_ = 0;
};

} // namespace hlxtest
