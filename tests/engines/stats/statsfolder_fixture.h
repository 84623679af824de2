#pragma once
// The small generated data folder as the program's data folder, with its
// reference databases open, its index lines, graph anchors and comparison
// sums loaded: set up once per test binary, for the statistics engine's
// tests that read the reference databases as the program does.
#include <gtest/gtest.h>

#include <string>

#include "engines/stats/anchors.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/comparisons.h"
#include "frame/globals.h"
#include "leaguedata/playerdb_files.h"
#include "support/datafolder_cache.h"

namespace hlxtest {

class StatsDataFolder {
public:
    static const std::string& folder()
    {
        static const std::string f = [] {
            datagen::DataFolderOptions o;
            o.size = datagen::DataFolderSize::Small;
            o.photos = false;
            return cachedDataFolder(o);
        }();
        return f;
    }
    // Makes the folder the program's data folder with its reference
    // databases open, and loads what the engine reads from it (again at
    // every call: tests set these tables to fixtures of their own; the
    // comparison sums are built once and read from their file after).
    static void use()
    {
        savedFolder() = nb_data_loc;
        nb_data_loc = folder();
        closeReferenceDatabases(); // a test may have opened files of its own
        EXPECT_EQ(openReferenceDatabases(), 0);
        EXPECT_GT(atIndexLoad(), 10);
        EXPECT_EQ(LoadAnchorsCSV(), 1);
        populate_comparison_arrays();
    }
    // Closes the databases and gives the data folder back.
    static void release()
    {
        closeReferenceDatabases();
        nb_data_loc = savedFolder();
    }

private:
    static std::string& savedFolder()
    {
        static std::string s;
        return s;
    }
};

} // namespace hlxtest
