#pragma once
// A league folder under a temporary data folder, the registry in the same
// temporary folder, installed module builds 1, and packets from the
// generator saved into the folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "datagen/lib/packet.h"
#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "server/packetimport.h"
#include "server/threads.h"
#include "support/tempdir.h"

class PacketImportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        nb_data_loc = (tmp_.path() / "data").string() + "/";
        gLeagueAlias = "Alpha";
        gLeagueDir = "Leagues\\Alpha\\";
        std::filesystem::create_directories(folder());
        setBuilds("1");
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
    std::filesystem::path folder() const { return tmp_.path() / "data" / "Leagues" / "Alpha"; }

    // Saves the packet in the league folder and sets the owner's key.
    const datagen::GeneratedPacket& savePacket(const datagen::PacketOptions& o)
    {
        packet_ = std::make_unique<datagen::GeneratedPacket>();
        std::string error;
        EXPECT_TRUE(datagen::writePacket(folder(), o, packet_.get(), &error)) << error;
        if (o.myTeam >= 1 && o.myTeam <= o.teams)
            key_ = packet_->ownerPassword + "|" + std::to_string(o.myTeam) + "|" +
                   packet_->league.gTeamName.get(o.myTeam) + "|0";
        return *packet_;
    }
    int runImport()
    {
        PacketImportSetup s;
        s.propertyKey = [this] { return key_; };
        s.registryAdmin = registryAdmin_;
        s.leagueSetting = [this](const std::string& k) { return k == "[ARCHREPLAY]" ? archiveSetting_ : std::string(); };
        return importPacket(s, gLeague);
    }
    // Every file below the data folder with its bytes.
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> out;
        for (auto& e : std::filesystem::recursive_directory_iterator(tmp_.path() / "data"))
            if (e.is_regular_file())
                out[std::filesystem::relative(e.path(), tmp_.path()).string()] = hlxtest::readFile(e.path());
        return out;
    }

    hlxtest::TempDir tmp_;
    std::unique_ptr<datagen::GeneratedPacket> packet_;
    std::string key_;
    bool registryAdmin_ = false;
    std::string archiveSetting_ = "Yes";
};
