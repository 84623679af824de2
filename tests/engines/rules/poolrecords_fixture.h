#pragma once
// A small generated data folder (made once per build folder) as the program's
// data folder, its pool records read, and an empty league of the given size
// with Standard drafts and no season boundary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/rules/poolplayers.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "support/datafolder_cache.h"

namespace hlxtest {

class PoolRecordsLeague : public ::testing::Test {
protected:
    PoolRecordsLeague(int teams, int brLimit, int prLimit) : teams_(teams), brLimit_(brLimit), prLimit_(prLimit) {}

    static void SetUpTestSuite()
    {
        datagen::DataFolderOptions o;
        o.size = datagen::DataFolderSize::Small;
        o.photos = false;
        folder() = cachedDataFolder(o);
        programTablesFill();
    }
    void SetUp() override
    {
        saved_ = nb_data_loc;
        nb_data_loc = folder();
        records_ = readPoolRecords(dataFilePath("dat\\b_structure.db"));
        ASSERT_GT(records_.size(), 50u);
        createLeagueArrays(d_);
        d_.gNumTeams = teams_;
        d_.gMyTeam = 1;
        d_.brLimit = brLimit_;
        d_.prLimit = prLimit_;
        d_.gDraftEra = "Standard";
        d_.gSeasonBoundary = "0";
    }
    void TearDown() override
    {
        nb_data_loc = saved_;
        gLeague = LeagueData();
    }
    static std::string& folder()
    {
        static std::string f;
        return f;
    }

    std::string saved_;
    std::vector<PoolRecord> records_;
    LeagueData d_;

private:
    int teams_, brLimit_, prLimit_;
};

} // namespace hlxtest
