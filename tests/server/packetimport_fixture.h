#pragma once
// A league folder under a temporary data folder, the registry in the same
// temporary folder, installed module builds 1, and packets from the
// generator (each made once per test program) saved into the folder. A test
// may switch to a second data folder of its own (useDataFolder) to compare
// two leagues.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datagen/lib/packet.h"
#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "server/packetimport.h"
#include "server/threads.h"
#include "support/packet_cache.h"
#include "support/tempdir.h"

class PacketImportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        gLeagueAlias = "Alpha";
        gLeagueDir = "Leagues\\Alpha\\";
        useDataFolder(tmp_.path() / "data");
        setBuilds("1");
    }
    // Makes `data` the data folder (with an empty league folder) and starts
    // from empty league arrays and an empty status log.
    static void useDataFolder(const std::filesystem::path& data)
    {
        nb_data_loc = data.string() + "/";
        std::filesystem::create_directories(data / "Leagues" / "Alpha");
        createLeagueArrays(gLeague);
        setStatusLog("");
    }
    void TearDown() override
    {
        ::unsetenv("HLX_REGISTRY_DIR");
        nb_data_loc.clear();
        gLeagueAlias.clear();
        gLeagueDir.clear();
        createLeagueArrays(gLeague);
        setStatusLog("");
    }
    static void setBuilds(const std::string& build)
    {
        for (const char* k : {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"})
            regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", k, build);
    }
    static std::filesystem::path dataFolder() { return std::filesystem::path(nb_data_loc).parent_path(); }
    static std::filesystem::path folder() { return dataFolder() / "Leagues" / "Alpha"; }

    // Saves the packet in the league folder and sets the owner's key.
    const datagen::GeneratedPacket& savePacket(const datagen::PacketOptions& o)
    {
        const hlxtest::SharedPacket made = hlxtest::saveSharedPacket(folder(), o);
        EXPECT_EQ(made.fileName, made.packet->fileName) << "a packet of the league Alpha";
        packet_ = made.packet;
        if (o.myTeam >= 1 && o.myTeam <= o.teams)
            key_ = packet_->ownerPassword + "|" + std::to_string(o.myTeam) + "|" +
                   packet_->league.gTeamName.get(o.myTeam) + "|0";
        return *packet_;
    }
    int runImport()
    {
        PacketImportSetup s;
        s.propertyKey = [this](int) { return key_; };
        s.registryAdmin = registryAdmin_;
        s.leagueSetting = [this](const std::string& k) { return k == "[ARCHREPLAY]" ? archiveSetting_ : std::string(); };
        return importPacket(s, gLeague);
    }
    // Every file below the data folder with its bytes, by its path in the data folder.
    static std::map<std::string, std::string> snapshot()
    {
        std::map<std::string, std::string> out;
        for (auto& e : std::filesystem::recursive_directory_iterator(dataFolder()))
            if (e.is_regular_file())
                out[std::filesystem::relative(e.path(), dataFolder()).string()] = hlxtest::readFile(e.path());
        return out;
    }
    // The paths that differ between two snapshots (added, removed or changed), in order.
    static std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                                 const std::map<std::string, std::string>& after)
    {
        std::vector<std::string> out;
        for (const auto& [path, bytes] : before) {
            auto it = after.find(path);
            if (it == after.end() || it->second != bytes)
                out.push_back(path);
        }
        for (const auto& [path, bytes] : after)
            if (!before.count(path))
                out.push_back(path);
        std::sort(out.begin(), out.end());
        return out;
    }

    hlxtest::TempDir tmp_;
    std::shared_ptr<const datagen::GeneratedPacket> packet_;
    std::string key_;
    bool registryAdmin_ = false;
    std::string archiveSetting_ = "Yes";
};
