#pragma once
// The player card's fixture: a copy of the small generated data folder in a
// temporary folder made the program's data folder, into which a test writes
// the players it needs before the reference databases are opened: id
// records, season records (fixed texts and statistics), career records and
// league season totals.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb_files.h"
#include "support/datafolder_cache.h"
#include "support/stat_record_bytes.h"
#include "support/tempdir.h"

namespace hlxtest {

// The fixed texts of a season record that the card reads.
struct CardSeasonText {
    std::string name = "Tester, Card";
    std::string league = "NL ", city = "BOS";
    char bats = 'R', throws = 'R';
    std::string park = "1|100:|100:|100:|100:|100:|100:|100:|";
    std::string site1 = "BOS1", site2 = "BOS2", home = "Fenway Fictional Grounds";
};

class CardFolder {
public:
    // The copy made (not yet opened).
    static void make()
    {
        namespace fs = std::filesystem;
        datagen::DataFolderOptions o;
        o.photos = false;
        const fs::path source = fs::path(cachedDataFolder(o)) / "dat";
        dir() = std::make_unique<TempDir>();
        fs::create_directories(*dir() / "dat");
        for (const auto& e : fs::directory_iterator(source))
            if (e.is_regular_file())
                fs::copy_file(e.path(), *dir() / "dat" / e.path().filename()); // copies: the cache stays as made
        saved() = nb_data_loc;
        nb_data_loc = dir()->str();
    }
    static void remove()
    {
        nb_data_loc = saved();
        dir().reset();
    }

    // The id record of a player: his season ids, comma-separated.
    static void idRecord(int32_t player, const std::vector<int32_t>& ids)
    {
        std::string text;
        for (size_t i = 0; i < ids.size(); ++i)
            text += (i ? "," : "") + std::to_string(ids[i]);
        text += "|";
        text.resize(playerdb::kIdStructRecLen, ' ');
        put("dat/id_structure.db", playerdb::recordOffset(player, playerdb::kIdStructRecLen), text);
    }
    // A season: its fixed texts and its statistics (every other one 0).
    static void season(int32_t id, const CardSeasonText& t, const std::map<int, int32_t>& stats)
    {
        std::string rec(playerdb::kDb1RecLen, ' ');
        auto at = [&rec](size_t offset, const std::string& s, size_t width) {
            rec.replace(offset, width, (s + std::string(width, ' ')).substr(0, width));
        };
        at(0, t.name, 25);
        at(75, t.league, 3);
        at(78, t.city, 3);
        rec[165] = t.bats;
        rec[166] = t.throws;
        at(343, t.park, 90);
        at(433, t.site1, 4);
        at(437, t.site2, 4);
        at(441, t.home, 70);
        put("dat/db1_struct.db", playerdb::recordOffset(id, playerdb::kDb1RecLen), rec);
        values("dat/db2_struct.db", playerdb::recordOffset(playerdb::db2Record(id, 1), 4), 4, 0, stats);
    }
    // A career record: the first and the second values of each statistic (every other one 0).
    static void career(int32_t simId, const std::map<int, int32_t>& first, const std::map<int, int32_t>& second)
    {
        const int64_t offset = playerdb::recordOffset(playerdb::careerRecord(simId, 1), 8);
        std::string bytes = statRecordBytes(8, 0, first);
        putStatValues(bytes, 8, 4, second);
        put("dat/career.db", offset, bytes);
    }
    // League totals of a year and league index (every other one 0).
    static void league(int32_t year, int32_t league, const std::map<int, int32_t>& stats)
    {
        values("dat/db3_struct.db", playerdb::recordOffset(playerdb::db3Record(year, league, 1), 4), 4, 0, stats);
    }

private:
    static std::unique_ptr<TempDir>& dir()
    {
        static std::unique_ptr<TempDir> d;
        return d;
    }
    static std::string& saved()
    {
        static std::string s;
        return s;
    }
    static void values(const std::string& file, int64_t first, int stride, int at, const std::map<int, int32_t>& stats)
    {
        put(file, first, statRecordBytes(stride, at, stats));
    }
    static void put(const std::string& file, int64_t offset, const std::string& bytes)
    {
        overwriteAt(dir()->path(), file, offset, bytes);
    }
};

} // namespace hlxtest
