// The chat poller against a league server that takes connections but no
// longer answers (its process stopped): the poll ends, as a failed poll,
// within the configured time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "frame/globals.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/chat.h"
#include "server/notices.h"
#include "support/privateleagueserver.h"
#include "support/programstate.h"
#include "support/tempdir.h"

namespace {

constexpr int kTimeoutSeconds = 2;

class ServerStalledChat : public hlxtest::PrivateServerSuite<ServerStalledChat> {
protected:
    void SetUp() override
    {
        PrivateServerSuite::SetUp();
        if (!serverReady())
            return;
        server_->useAsServerLink(kTimeoutSeconds);
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        dbPoolInit();
        chatResetState();
        NoticeSink quiet;
        quiet.notify = [](const Notice&) {};
        setNoticeSink(quiet);
    }
    void TearDown() override
    {
        PrivateServerSuite::TearDown();
        useDefaultNoticeSink();
        chatResetState();
        SQL_ErrorClearAll();
        SQL_Shutdown();
    }
    hlxtest::TempDir tmp_;
    hlxtest::ScopedRegistry registry_{tmp_.path() / "reg"};
    hlxtest::SavedValues<ServerLinkSettings> saved_{gServerLink};
};

TEST_F(ServerStalledChat, PollEndsWithinTheTimeOut)
{
    const std::string me = server_->env().adminUser;
    EXPECT_NE(liveChat(5, 0, me), 0) << "a poll of the running server: " << SQL_ErrorPeekAll();
    SQL_ErrorClearAll();
    int result = -7;
    // the server stands until the poll has ended: only the link's time-outs
    // can end it (the wait gives up far beyond them)
    const bool answered =
        server_->answersWhileStalled([&] { result = liveChat(5, 0, me); }, std::chrono::seconds(60));
    EXPECT_TRUE(answered) << "the poll did not end with the time-outs of a stalled server";
    EXPECT_EQ(result, 0) << "a poll that reached no server is a failed poll";
    EXPECT_EQ(gChatBusy.load(), 0);
}

} // namespace
