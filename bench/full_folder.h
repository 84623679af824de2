#pragma once
// A full-size generated data folder of a benchmark's own, its reference
// databases open while the benchmark runs, removed at exit.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "datafolder.h"
#include "frame/globals.h"
#include "leaguedata/playerdb_files.h"
#include "paired.h"

namespace bench {

// One full data folder for the whole run, removed at exit.
struct FullFolder {
    std::filesystem::path dir;
    explicit FullFolder(const std::string& name)
    {
        dir = ownFolder(name);
        datagen::DataFolderOptions o;
        o.folder = dir;
        o.size = datagen::DataFolderSize::Full;
        o.photos = false;
        std::string error;
        if (!datagen::generateDataFolder(o, nullptr, &error))
            throw std::runtime_error(error);
        enter();
    }
    // The data folder and the open files are the program's globals: each
    // benchmark points them at its own folder before it runs.
    void enter() const
    {
        closeReferenceDatabases();
        nb_data_loc = dir.string() + "/";
        openReferenceDatabases();
    }
    ~FullFolder()
    {
        closeReferenceDatabases();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The full data folder of the player database's benchmarks (they only read
// it), made once for the run.
inline FullFolder& playerDatabaseFolder()
{
    static FullFolder f("playerdb");
    return f;
}

} // namespace bench
