#pragma once
// The custom league control windows (FORM30A, FORM40, FORM30C) offscreen,
// against the local league server where a test needs it: an owner account of
// its own, a temporary data folder and key store, the windows registered as
// the program registers them, and bare stand-ins for the launcher (FORM1),
// the main window (FORM2) and the designer (FORM30) that record the events
// posted to them and carry the controls the windows write into.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/registry_customleague.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/customleague.h"
#include "server/join.h"
#include "app/window_dispatch.h"
#include "support/posted_event_recorder.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/wait.h"
#include "ui/module_services.h"
#include "ui/palette.h"

namespace hlxtest {

class CustomControlWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        saved_ = {gUserName, nb_data_loc, nb_prog_loc, gLeagueAlias, gLeagueDir, gRequestPassCode};
        savedId_ = gUserId;
        savedRequest_ = gCustomRequestId;
        nb_data_loc = tmp_.str() + "data/";
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        std::filesystem::create_directories(tmp_ / "data" / "Leagues");
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        // until a test signs in, the link leads nowhere and fails at once
        gServerLink = ServerLinkSettings{};
        gServerLink.host = "127.0.0.1";
        gServerLink.port = 1;
        gServerLink.connectTimeoutSeconds = 2;
        dbPoolInit();
        definePalette();
        registerCustomLeagueWindows();
        moduleServices() = ModuleServices{};
        recordStandIns({"FORM1", "FORM2", "FORM30", "PANELHOST"}, EZ_DesignWindow, EZ_Events);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        createLeagueArrays(gLeague);
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        moduleServices() = ModuleServices{};
        gUserName = saved_[0];
        nb_data_loc = saved_[1];
        nb_prog_loc = saved_[2];
        gLeagueAlias = saved_[3];
        gLeagueDir = saved_[4];
        gRequestPassCode = saved_[5];
        gUserId = savedId_;
        gCustomRequestId = savedRequest_;
        createLeagueArrays(gLeague);
        ::unsetenv("HLX_REGISTRY_DIR");
    }

    // The owner signs in with an account of its own.
    void account(const LeagueServerEnv& env)
    {
        env_ = &env;
        gUserId = 840000 + (::getpid() % 90000) + static_cast<long>(std::rand() % 5000);
        gUserName = uniqueName("cc");
        const std::string uid = std::to_string(gUserId);
        adminExec(env, "DELETE FROM `member` WHERE `userid` = " + uid);
        adminExec(env, "INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES (" + uid + ",'" + gUserName +
                           "','c')");
        createOwnerAccount(env, gUserName, "pw" + gUserName, gUserId);
        pointServerLinkAt(env, OwnerAccount{gUserName, "pw" + gUserName});
        dbPoolInit();
    }

    // A `custom` row; its id.
    long long customRow(long userId, const std::string& alias, const std::string& action, const std::string& code,
                        const std::string& message, const std::string& passCode = "77",
                        const std::string& league = "Custom_cc-01")
    {
        adminExec(*env_, "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,"
                         "`sess_code`,`message`,`status`) VALUES (" +
                             std::to_string(userId) + ",'" + gUserName + "','" + passCode + "','" + action + "','" +
                             league + "','" + alias + "'," + (code.empty() ? "NULL" : "'" + code + "'") + ",'" +
                             message + "','Active')");
        return std::atoll(adminScalar(*env_, "SELECT MAX(`id`) FROM `custom`").c_str());
    }
    std::string column(long long id, const std::string& col)
    {
        return adminScalar(*env_, "SELECT `" + col + "` FROM `custom` WHERE `id` = " + std::to_string(id));
    }

    static int runCustomHost(const LeagueServerEnv& env, const std::string& options)
    {
        const std::string cmd = "HLX_DATAGEN='" + std::string(hlxDatagen()) + "' '" +
                                std::string(HLX_SOURCE_DIR) + "/tools/league-server/custom-host' '" + env.serverDir +
                                "' " + options + " > /dev/null";
        return std::system(cmd.c_str());
    }

    // A stand-in form with controls the windows write into.
    static void standInForm(const std::string& form, const std::vector<int>& labels)
    {
        kit::formCreate(form, form, 0, 0, 60, 20);
        for (int id : labels)
            kit::controlCreate(form, id, kit::ControlKind::Label, "", 1, 1, 30, 1);
        kit::test::waitIdle();
    }

    TempDir tmp_;
    const LeagueServerEnv* env_ = nullptr;
    std::vector<std::string> saved_;
    long savedId_ = 0;
    long savedRequest_ = 0;
};

} // namespace hlxtest
