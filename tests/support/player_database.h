#pragma once
// The player database (dat\db2_struct.db) of the generator's full data
// folder open as the program keeps it from start-up, for the windows that
// read split markers from it (the player reports' split lists); closed again
// when the holder goes. The generated leagues' players are players of that
// folder.
#include <filesystem>
#include <string>

#include "leaguedata/playerdb_files.h"
#include "support/datafolder_cache.h"

namespace hlxtest {

class OpenPlayerDatabase {
public:
    OpenPlayerDatabase()
    {
        const std::string folder = fullDataFolder();
        const std::string file = (std::filesystem::path(folder) / "dat" / "db2_struct.db").string();
        EXPECT_EQ(gDb2File.open(file, RecordFile::Access::Read), 0) << file;
    }
    ~OpenPlayerDatabase() { gDb2File.close(); }
    OpenPlayerDatabase(const OpenPlayerDatabase&) = delete;
    OpenPlayerDatabase& operator=(const OpenPlayerDatabase&) = delete;
};

} // namespace hlxtest
