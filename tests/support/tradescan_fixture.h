#pragma once
// The trade scan's fixture: an owner of team 5 in a league of the test's own
// on the league server, the trade offers it sends him, and what the scan
// listed of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/tradescan.h"
#include "support/casename.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"

namespace hlxtest {

class TradeScanFixture : public ::testing::Test {
public:
    static constexpr int kOwner = 5; // the owner's team

protected:
    void SetUp() override
    {
        saved_.emplace(gServerLink, gUserName, gUserId, gAdminMode, gLeagueAlias, gLeague.gMyTeam);
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        gAdminMode = 0;
        alias_ = hlxtest::uniqueName("tr");
        gLeagueAlias = alias_;
        gLeague.gMyTeam = kOwner;
        gLeague.gPacketId = "2026.45";
        gLeague.gCustomLeague = 0;
        gThreadsHold = false;
        clearTradeScanAlert();
    }
    void TearDown() override
    {
        gThreadsHold = false;
        gTradeScanThread.waitForEnd({});
        SQL_ErrorClearAll();
        clearTradeScanAlert();
        saved_.reset();
    }
    void connect(const hlxtest::LeagueServerEnv& env)
    {
        const auto& account = hlxtest::sharedOwnerAccount(env);
        hlxtest::pointServerLinkAt(env, account);
        gUserName = account.user;
        gUserId = hlxtest::ownerIdOf(env, account.user);
        hlxtest::giveTeam(env, account.user, alias_, gLeague.gMyTeam);
    }
    // Adds an offer and returns its id.
    std::string offer(hlxtest::FixtureConnection& admin, int to, int from, int updated, const std::string& tradeStr)
    {
        admin.exec("INSERT INTO `trades8`(`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES ('" + alias_ +
                   "'," + std::to_string(to) + "," + std::to_string(from) + "," + std::to_string(updated) + ",'" +
                   tradeStr + "')");
        return admin.scalar("SELECT LAST_INSERT_ID()");
    }
    std::string updatedOf(hlxtest::FixtureConnection& admin, const std::string& id)
    {
        return admin.scalar("SELECT `updated` FROM `trades8` WHERE `id`=" + id);
    }
    static std::vector<std::string> listed()
    {
        TradeScanState s = tradeScanState();
        std::vector<std::string> out;
        for (long i = 0; i <= kTradeOfferUpper; ++i)
            if (!s.gTradeOfferText.value(i).empty())
                out.push_back(std::to_string(s.gTradeOfferId.value(i)) + ":" + s.gTradeOfferText.value(i));
        return out;
    }
    static std::string notices(const std::string& result) { return result.substr(0, result.find('^')); }

    std::string alias_;
    // the link, owner, mode, league and team the test points elsewhere
    std::optional<SavedValues<ServerLinkSettings, std::string, long, int, std::string, int>> saved_;
};

} // namespace hlxtest
