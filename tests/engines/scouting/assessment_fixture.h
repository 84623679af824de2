#pragma once
// The assessments' fixture: a copy of the small generated data folder's
// season records (db2_struct.db) and career records (career.db) in a
// temporary folder made the program's data folder, with the season database
// open; each case writes the baseline values it needs into the copy. A
// league of the generator's model is the case's league, with the values each
// case sets on top.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datagen/lib/league_model.h"
#include "engines/scouting/assessment.h"
#include "frame/globals.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"
#include "support/stat_record_bytes.h"
#include "support/tempdir.h"

namespace hlxtest {

class AssessmentFolder {
public:
    static void open()
    {
        namespace fs = std::filesystem;
        datagen::DataFolderOptions o;
        o.photos = false;
        const std::string source = cachedDataFolder(o);
        dir() = std::make_unique<TempDir>();
        fs::create_directories(*dir() / "dat");
        for (const char* name : {"db2_struct.db", "career.db"})
            fs::copy_file(fs::path(source) / "dat" / name, *dir() / "dat" / name); // a copy: the cache stays as made
        saved() = nb_data_loc;
        nb_data_loc = dir()->str();
        ASSERT_EQ(gDb2File.open(dataFilePath("dat\\db2_struct.db"), RecordFile::Access::ReadWrite), 0);
    }
    static void close()
    {
        gDb2File.close();
        nb_data_loc = saved();
        dir().reset();
    }

    // The season record of `id`: every statistic 0, then the values given.
    static void season(int32_t id, const std::map<int, int32_t>& values)
    {
        write("dat/db2_struct.db", playerdb::recordOffset(playerdb::db2Record(id, 1), 4), 4, 0, values);
    }
    // The career record of sim id `simId` (second values): every statistic 0, then the values given.
    static void career(int32_t simId, const std::map<int, int32_t>& values)
    {
        write("dat/career.db", playerdb::recordOffset(playerdb::careerRecord(simId, 1), 8), 8, 4, values);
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
    // stats 1 to 570 from byte `first`, `stride` bytes apart, each value at `at` of its stride
    static void write(const std::string& file, int64_t first, int stride, int at, const std::map<int, int32_t>& values)
    {
        overwriteAt(dir()->path(), file, first, statRecordBytes(stride, at, values));
    }
};

// The case's league: the model's, with the owner's team (1) at 50 games of
// a 100-game season (a pace of 50 %), a real-play limit of 100 %, today past
// the regular season (no coming games), and the player's season lines empty.
inline LeagueData assessmentLeague(int team, int pitcherSlot, int batterSlot)
{
    LeagueModelOptions o;
    o.teams = 4;
    o.seed = 67;
    o.myTeam = team;
    LeagueData d = generatedLeague(o);
    d.gTeamRecord.set(1, team, 1, 30);
    d.gTeamRecord.set(1, team, 2, 18);
    d.gTeamRecord.set(1, team, 3, 2);
    d.gSeasonGames = 100;
    d.gLeagueStructure.set(2, 2, int16_t(100));
    d.gTodayIndex = 200;
    for (int k = 0; k <= kPitching1StatBound; ++k)
        d.gPitcherStats1.set(1, team, pitcherSlot, k, int16_t(0));
    for (int k = 0; k <= kPitching2StatBound; ++k)
        d.gPitcherStats2.set(1, team, pitcherSlot, k, int16_t(0));
    for (int k = 0; k <= kBattingStatBound; ++k)
        d.gBatterStats.set(1, team, batterSlot, k, int16_t(0));
    return d;
}

// The suites' base: the folder open for the suite, the case's league in `d`.
class AssessmentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AssessmentFolder::open(); }
    static void TearDownTestSuite() { AssessmentFolder::close(); }

    // The narrative's recommendation paragraph without its caption ("" when none).
    static std::string recommendation(const AssessmentReport& r)
    {
        const size_t at = r.narrative.rfind("\r\n\r\nRecommendation: ");
        return at == std::string::npos ? "" : r.narrative.substr(at + 20);
    }

    LeagueData d;
};

// The row of a report whose first field is `label` ("" when none).
inline std::string rowOf(const std::vector<std::string>& rows, const std::string& label)
{
    for (const std::string& r : rows)
        if (r.rfind(label + "~", 0) == 0)
            return r;
    return "";
}

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace hlxtest
