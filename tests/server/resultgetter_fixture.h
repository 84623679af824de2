#pragma once
// A league of the local league server for the result road: a temporary data
// folder with the league's folder, the registry beside it, installed module
// builds 1, the owner's property row on the server, and recording windows
// that answer the loader's and the getter's boxes from a script.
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
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

namespace hlxtest {

struct RecordedBox {
    std::string form, title, text, buttons;
};

// Windows that record what the result road did to them.
class RecordingWindows {
public:
    RecordingWindows()
    {
        ResultRoadWindows w;
        w.box = [this](const std::string& form, const std::string& title, const std::string& text,
                       const std::string& buttons) {
            std::lock_guard<std::mutex> g(lock_);
            boxes.push_back({form, title, text, buttons});
            if (answers.empty())
                return std::string("(unscripted)");
            std::string a = answers.front();
            answers.pop_front();
            return a;
        };
        w.post = [this](const std::string& form, int number, int value) {
            std::lock_guard<std::mutex> g(lock_);
            posts.push_back(form + "/" + std::to_string(number) + "=" + std::to_string(value));
        };
        w.setText = [this](const std::string& form, int control, const std::string& text) {
            std::lock_guard<std::mutex> g(lock_);
            texts[form + "/" + std::to_string(control)] = text;
        };
        w.text = [this](const std::string& form, int control) {
            std::lock_guard<std::mutex> g(lock_);
            return texts[form + "/" + std::to_string(control)];
        };
        w.enable = [this](const std::string& form, int control, bool on) {
            std::lock_guard<std::mutex> g(lock_);
            enabled[form + "/" + std::to_string(control)] = on;
        };
        w.closeForm = [this](const std::string& form) {
            std::lock_guard<std::mutex> g(lock_);
            closed.push_back(form);
        };
        w.openForm = [this](const std::string& form, const std::string&) {
            std::lock_guard<std::mutex> g(lock_);
            opened.push_back(form);
        };
        w.returnToLauncher = [this] {
            std::lock_guard<std::mutex> g(lock_);
            ++launcherReturns;
        };
        const auto kitCall = kitResultRoadWindows().onGuiThread;
        w.onGuiThread = [this, kitCall](const std::function<void()>& call) {
            kitCall([this, &call] {
                {
                    std::lock_guard<std::mutex> g(lock_);
                    guiCalls.push_back(kit::onGuiThread());
                }
                call();
            });
        };
        setResultRoadWindows(w);
    }
    ~RecordingWindows() { useKitResultRoadWindows(); }

    std::mutex lock_;
    std::deque<std::string> answers;
    std::vector<RecordedBox> boxes;
    std::vector<std::string> posts;
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> enabled;
    std::vector<std::string> closed, opened;
    std::vector<bool> guiCalls;
    int launcherReturns = 0;

    bool posted(const std::string& p)
    {
        std::lock_guard<std::mutex> g(lock_);
        return std::find(posts.begin(), posts.end(), p) != posts.end();
    }
};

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
