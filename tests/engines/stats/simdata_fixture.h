#pragma once
// A few players' simulated statistics, seasons, id records, career values
// and rankings, written with the data generator's record writers into a temp
// folder that becomes the data folder for one test; the comparison sums
// dimensioned and zero. For the tests of the workbench's simulated lists and
// drill-downs.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engines/stats/comparisons.h"
#include "frame/globals.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "refdb_fixture.h"
#include "refdb_writers.h" // the data generator's record writers

namespace hlxtest {

constexpr int kPlayers = 12; // sim ids 1..12 have records
constexpr int kSeasons = 20; // player-season ids 1..20

class SimData : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedFolder_ = nb_data_loc;
        gCmpBat.dim(19, 12, 285);
        gCmpBatPool.dim(12, 285);
        gCmpBatAll.dim(285);
        gCmpPitch.dim(19, 12, 207);
        gCmpPitchB.dim(19, 12, 50);
        gCmpPitchPool.dim(12, 207);
        gCmpPitchBPool.dim(12, 50);
        gCmpPitchAll.dim(207);
        gCmpPitchBAll.dim(50);
    }
    void TearDown() override
    {
        for (RecordFile* f : {&gSim1File, &gSim2File, &gSim3File, &gDb1File, &gDb2File})
            f->close();
        nb_data_loc = savedFolder_;
    }
    void bat(int player, int stat, int32_t v) { sim3_[playerdb::sim3Record(player, stat)] = v; }
    void pit1(int player, int stat, int32_t v) { sim1_[playerdb::sim1Record(player, stat)] = v; }
    void pit2(int player, int stat, int32_t v) { sim2_[playerdb::sim2Record(player, stat)] = v; }
    // Value 2 of a career statistic.
    void career(int player, int stat, int32_t v) { career_[playerdb::careerRecord(player, stat)] = v; }
    void season(int id, std::map<int, int32_t> fields)
    {
        for (int f : {34, 35, 36})
            db2_[playerdb::db2Record(id, f)] = 0;
        for (auto [f, v] : fields)
            db2_[playerdb::db2Record(id, f)] = v;
    }
    void seasonsOf(int player, std::vector<int32_t> ids) { ids_[player] = std::move(ids); }
    void rank(int player, int pool, const std::string& label) { ranks_[player][pool] = label; }
    // Writes and opens the files.
    void open()
    {
        ASSERT_TRUE(openValueFile(dir_, gSim1File, "simpit1.db", valueRecords(sim1_, kPlayers * playerdb::kSimPit1Stats)));
        ASSERT_TRUE(openValueFile(dir_, gSim2File, "simpit2.db", valueRecords(sim2_, kPlayers * playerdb::kSimPit2Stats)));
        ASSERT_TRUE(openValueFile(dir_, gSim3File, "simbat1.db", valueRecords(sim3_, kPlayers * playerdb::kSimBatStats)));
        ASSERT_TRUE(
            openValueFile(dir_, gDb2File, "db2_struct.db", valueRecords(db2_, kSeasons * playerdb::kDb2Stats, -1)));
        std::string db1;
        for (int id = 1; id <= kSeasons; ++id) {
            datagen::Db1Record r;
            r.set(1, "Player,Some");
            r.set(14, "L");
            r.set(15, "R");
            db1.append(reinterpret_cast<const char*>(r.bytes()), datagen::Db1Record::kLength);
        }
        dir_.write("dat/db1_struct.db", db1);
        gDb1File.close();
        ASSERT_EQ(gDb1File.open((dir_ / "dat/db1_struct.db").string(), RecordFile::Access::Read), 0);
        std::string ids, ranks, careers;
        for (int n = 1; n <= kPlayers; ++n) {
            ids += datagen::idStructureRecord(ids_.count(n) ? ids_[n] : std::vector<int32_t>{});
            datagen::RankingsRecord r;
            for (auto [pool, label] : ranks_[n])
                r.set(playerdb::rankingPair(pool, 3), label, "  350");
            ranks.append(reinterpret_cast<const char*>(r.bytes()), datagen::RankingsRecord::kLength);
        }
        // career.db: two values a record, the first 0
        const int64_t records = int64_t(kPlayers) * playerdb::kDb2Stats;
        const std::string second = valueRecords(career_, records);
        for (int64_t r = 0; r < records; ++r)
            careers += std::string(4, '\0') + second.substr(static_cast<size_t>(4 * r), 4);
        dir_.write("dat/id_structure.db", ids);
        dir_.write("dat/rankings.db", ranks);
        dir_.write("dat/career.db", careers);
        nb_data_loc = dir_.str();
    }

    TempDir dir_;
    std::map<int64_t, int32_t> sim1_, sim2_, sim3_, db2_, career_;
    std::map<int, std::vector<int32_t>> ids_;
    std::map<int, std::map<int, std::string>> ranks_;
    std::string savedFolder_;
};

// A group entry / workbench key of a player.
inline std::string entry(int player, int season, int era, int pool, const std::string& last, const std::string& first)
{
    return "1," + zeroPadded(player, 5) + "," + zeroPadded(season, 6) + "," + zeroPadded(era, 2) + "," +
           zeroPadded(pool, 2) + ",R," + last + "," + first + ",";
}

} // namespace hlxtest
