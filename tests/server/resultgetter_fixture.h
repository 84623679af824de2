#pragma once
// A league of the local league server for the result road: a temporary data
// folder with the league's folder, the registry beside it, installed module
// builds 1 and the owner's property row on the server. The tests record the
// result road's notices with a NoticeRecorder (support/notice_recorder.h),
// which answers the questions from a script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "datagen/lib/packet.h"
#include "frame/globals.h"
#include "kit/threads.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/leagueloader.h"
#include "server/postprocess.h"
#include "server/threads.h"
#include "support/notice_recorder.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

namespace hlxtest {

class ResultRoadFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        nb_data_loc = (tmp_.path() / "data").string() + "/";
        alias_ = uniqueName("rr");
        gLeagueAlias = alias_;
        gLeagueDir = "Leagues\\" + alias_ + "\\";
        std::filesystem::create_directories(folder());
        for (const char* k : {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"})
            regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", k, "1");
        createLeagueArrays(gLeague);
        gWorkbenchTeam = 0;
        setStatusLog("");
        setPostProcessServices({});
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        if (haveEnv_) {
            adminExec(env_, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "'");
            adminExec(env_, "DELETE FROM `stamps` WHERE `league` = '" + alias_ + "'");
            adminExec(env_, "DELETE FROM `property` WHERE `alias` = '" + alias_ + "'");
        }
        ::unsetenv("HLX_REGISTRY_DIR");
        nb_data_loc.clear();
        gLeagueAlias.clear();
        gLeagueDir.clear();
        gUserName.clear();
        gUserId = 0;
        createLeagueArrays(gLeague);
        setStatusLog("");
    }

    // Connects the client to the server as the shared owner account.
    void connect(const LeagueServerEnv& env)
    {
        env_ = env;
        haveEnv_ = true;
        openPoolAsSharedOwner(env);
        const OwnerAccount& owner = sharedOwnerAccount(env);
        gUserName = owner.user;
        gUserId = 500000 + static_cast<long>(::getpid() % 400000);
        setOwnerId(env, owner.user, gUserId);
    }

    std::filesystem::path folder() const { return tmp_.path() / "data" / "Leagues" / alias_; }

    // The packet for the options with the league's alias; its owner's
    // property row goes to the server.
    datagen::GeneratedPacket makePacket(datagen::PacketOptions o)
    {
        o.alias = alias_;
        datagen::GeneratedPacket p = datagen::generatePacket(o);
        if (!propertyDone_) {
            adminExec(env_, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`pass`,`tmname`) VALUES (" +
                                std::to_string(gUserId) + ",'Test League','" + alias_ + "'," +
                                std::to_string(o.myTeam) + ",'" + p.ownerPassword + "','" +
                                p.league.gTeamName.get(o.myTeam) + "')");
            propertyDone_ = true;
        }
        return p;
    }
    // The options of a packet of `teams` teams owned at `myTeam`, drawn from `seed`.
    static datagen::PacketOptions packetOptions(int teams, int myTeam, uint64_t seed)
    {
        datagen::PacketOptions o;
        o.teams = teams;
        o.myTeam = myTeam;
        o.seed = seed;
        return o;
    }
    // A packet for the league (makePacket) put in the league folder as its zip.
    datagen::GeneratedPacket placePacket(const datagen::PacketOptions& o)
    {
        datagen::GeneratedPacket p = makePacket(o);
        std::string error;
        EXPECT_TRUE(datagen::writeZipArchive(folder() / p.fileName, p.members, &error)) << error;
        return p;
    }
    static std::string hex(const std::string& bytes)
    {
        static const char* d = "0123456789ABCDEF";
        std::string s;
        s.reserve(bytes.size() * 2);
        for (unsigned char c : bytes) {
            s += d[c >> 4];
            s += d[c & 15];
        }
        return s;
    }
    std::string zipOf(const datagen::GeneratedPacket& p)
    {
        const auto file = tmp_.path() / "zips" / p.fileName;
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        EXPECT_TRUE(datagen::writeZipArchive(file, p.members, &error)) << error;
        return readFile(file);
    }
    // The league's 'Z' row: set 1 and, when given, the rollover set 2.
    void offer(const datagen::GeneratedPacket& set1, const datagen::GeneratedPacket* set2 = nullptr)
    {
        adminExec(env_, "DELETE FROM `blobs` WHERE `lg` = '" + alias_ + "' AND `typ` = 'Z'");
        std::string sql = "INSERT INTO `blobs` (`lg`,`typ`,`rFlag`,`name1`,`data1`,`name2`,`data2`) VALUES ('" +
                          alias_ + "','Z','" + (set2 ? "1" : "0") + "','" + set1.fileName + "',X'" + hex(zipOf(set1)) +
                          "'," + (set2 ? "'" + set2->fileName + "',X'" + hex(zipOf(*set2)) + "'" : "NULL,NULL") + ")";
        adminExec(env_, sql);
    }
    std::string stamp()
    {
        return adminScalar(env_, "SELECT `stamp` FROM `stamps` WHERE `league` = '" + alias_ +
                                     "' AND `username` = '" + gUserName + "'");
    }
    std::vector<std::string> zipsInFolder() const
    {
        std::vector<std::string> out;
        for (auto& e : std::filesystem::directory_iterator(folder())) {
            const std::string n = e.path().filename().string();
            if (n.find(".zip") != std::string::npos)
                out.push_back(n);
        }
        return out;
    }

    TempDir tmp_;
    std::string alias_;
    LeagueServerEnv env_;
    bool haveEnv_ = false;
    bool propertyDone_ = false;
};

} // namespace hlxtest
