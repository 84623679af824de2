#pragma once
// The community windows against the local league server: two owner accounts,
// the pool pointed at the first, the windows registered and the kit's
// callbacks installed.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/chat.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "app/registry_community.h"
#include "support/wait.h"
#include "app/window_dispatch.h"
#include "windows/portal/main_window_notices.h"

namespace hlxtest {

class CommunityWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        saved_ = {gUserName, nb_data_loc};
        savedId_ = gUserId;
        savedAdmin_ = gAdminMode;
        gAdminMode = 0;
        nb_data_loc = tmp_.str();
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        registerCommunityWindows();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        installProgramNoticeSink(); // the chat engine draws through the program's sink
        // the fixed colours start-up defines for the windows' grounds
        kit::defineColor(36, 46, 46, 46);
        kit::defineColor(37, 238, 240, 239);
        kit::defineColor(40, 68, 68, 68);
        chatResetState();
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        chatThreadStop();
        chatThreadJoinAll();
        kit::test::waitIdle();
        kit::setCallbacks({});
        chatResetState();
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        gUserName = saved_[0];
        nb_data_loc = saved_[1];
        gUserId = savedId_;
        gAdminMode = savedAdmin_;
        ::unsetenv("HLX_REGISTRY_DIR");
    }
    // Two owners in `member`, the chat tables empty; the program signs in as the first.
    void twoOwners(const LeagueServerEnv& env)
    {
        a_ = {uniqueName("wA"), "pw" + uniqueName("a")};
        b_ = {uniqueName("wB"), "pw" + uniqueName("b")};
        aId_ = 700000 + (::getpid() % 90000) * 2;
        createOwnerAccount(env, a_.user, a_.password, aId_);
        createOwnerAccount(env, b_.user, b_.password, aId_ + 1);
        FixtureConnection admin(env);
        admin.exec("DELETE FROM `chat`");
        admin.exec("DELETE FROM `chat_presence`");
        admin.exec("DELETE FROM `member` WHERE `userid` IN (" + std::to_string(aId_) + "," +
                   std::to_string(aId_ + 1) + ")");
        admin.exec("INSERT INTO `member`(`userid`,`username`,`message`) VALUES (" + std::to_string(aId_) + ",'" +
                   a_.user + "',''),(" + std::to_string(aId_ + 1) + ",'" + b_.user + "','')");
        pointServerLinkAt(env, a_);
        dbPoolInit();
        gUserName = a_.user;
        gUserId = aId_;
    }

    TempDir tmp_;
    OwnerAccount a_, b_;
    long aId_ = 0;
    std::array<std::string, 2> saved_;
    long savedId_ = 0;
    int savedAdmin_ = 0;
};

} // namespace hlxtest
