#pragma once
// A generated data folder for the tests of one process, without generating
// it in each process: the generator runs once per build folder for the same
// inputs (its own sources and the options) and leaves its result in
// build/test-cache (or the folder HLX_TEST_CACHE names); every process gets
// a folder of its own whose files are hard links to that result (copies for
// the files the program locks). The program replaces files by renaming,
// which leaves the result alone; a file of the result written in place shows
// in its size or time, and the result is then made again.
//
// Several test processes may ask at once: one makes the result while the
// others wait on its lock file, and it is made under a name of the process's
// own and renamed into place as a whole, so that no process reads a folder
// another one writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "datafolder.h" // the data generator's library
#include "demo.h"
#include "support/tempdir.h"

namespace hlxtest {

namespace datafolder_cache {

namespace fs = std::filesystem;

inline void hashInto(uint64_t& h, const std::string& bytes)
{
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull; // FNV-1a
    }
}

// The generator's sources and the park model table it copies the park
// records from: a result made from other sources is stale.
inline std::string sourcesKey()
{
    uint64_t h = 14695981039346656037ull;
    std::vector<fs::path> sources;
    for (const fs::path& dir : {fs::path(HLX_SOURCE_DIR) / "tools" / "datagen" / "lib",
                               fs::path(HLX_SOURCE_DIR) / "src" / "engines" / "parks"})
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file())
                sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& p : sources) {
        hashInto(h, p.filename().string());
        hashInto(h, readFile(p));
    }
    std::ostringstream s;
    s << std::hex << h;
    return s.str();
}

// The generator's inputs: its sources, then the options (not the folder).
// Results of the same sources and other options are in use by other test
// processes at the same time and stay.
inline std::string keyOf(const datagen::DataFolderOptions& o)
{
    uint64_t h = 14695981039346656037ull;
    hashInto(h, "size=" + std::to_string(static_cast<int>(o.size)) + ";seed=" + std::to_string(o.seed) +
                    ";photos=" + std::to_string(o.photos) + ";ca=" + (o.caFile.empty() ? "" : readFile(o.caFile)));
    std::ostringstream s;
    s << sourcesKey() << "-" << std::hex << h;
    return s.str();
}

// Every file of the folder with its size and time, one a line.
inline std::string manifestOf(const fs::path& folder)
{
    std::vector<std::string> lines;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path().filename() == "manifest")
            continue;
        const auto time = e.last_write_time().time_since_epoch().count();
        lines.push_back(fs::relative(e.path(), folder).string() + " " + std::to_string(e.file_size()) + " " +
                        std::to_string(time));
    }
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// Removes what processes that have ended left in the cache folder (their
// temporary results and own folders, named with their process id), and the
// results whose names do not start with `keepPrefix` when it is given (those
// of other generator sources).
inline void sweep(const fs::path& root, const std::string& keepPrefix = "")
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root, ec)) {
        const std::string name = e.path().filename().string();
        bool gone = false;
        // "datafolder-KEY.PID.tmp", "datafolder-KEY.PID.old" and "run-PID-XXXXXX"
        const size_t dot = name.find('.');
        const std::string pidText = name.rfind("run-", 0) == 0 ? name.substr(4, name.find('-', 4) - 4)
                                    : dot == std::string::npos ? std::string()
                                                               : name.substr(dot + 1, name.find('.', dot + 1) - dot - 1);
        if (!pidText.empty() && pidText.find_first_not_of("0123456789") == std::string::npos) {
            const long pid = std::stol(pidText);
            gone = pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        } else if (!keepPrefix.empty() && name.rfind("datafolder-", 0) == 0 && name.rfind(keepPrefix, 0) != 0) {
            gone = true;
        }
        if (gone)
            fs::remove_all(e.path(), ec);
    }
}

// The cache folder: the build folder's, or the one HLX_TEST_CACHE names (a
// build of other options sharing the results of the same generator sources;
// its processes' own folders go there too, as they link to the results).
inline fs::path root()
{
    const char* shared = std::getenv("HLX_TEST_CACHE");
    return shared && *shared ? fs::path(shared) : fs::path(HLX_BINARY_DIR) / "test-cache";
}

inline bool intact(const fs::path& result)
{
    std::error_code ec;
    return fs::is_regular_file(result / "manifest", ec) && readFile(result / "manifest") == manifestOf(result / "data");
}

// The result for these options, made when missing or no longer intact.
inline fs::path result(const datagen::DataFolderOptions& options, std::string* error)
{
    const fs::path root = datafolder_cache::root();
    const fs::path result = root / ("datafolder-" + keyOf(options));
    if (intact(result))
        return result;
    std::error_code ec;
    fs::create_directories(root, ec);
    // one process makes it, the others wait for it (the lock goes with the descriptor)
    struct Lock {
        int fd;
        ~Lock()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } lock{::open((result.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)};
    if (lock.fd < 0 || ::flock(lock.fd, LOCK_EX) != 0) {
        *error = "cannot lock " + result.string() + ".lock";
        return {};
    }
    if (intact(result))
        return result; // made while this process waited
    const std::string mine = result.string() + "." + std::to_string(::getpid()) + ".tmp";
    fs::remove_all(mine, ec);
    datagen::DataFolderOptions o = options;
    o.folder = fs::path(mine) / "data";
    if (!datagen::generateDataFolder(o, nullptr, error)) {
        fs::remove_all(mine, ec);
        return {};
    }
    std::ofstream(fs::path(mine) / "manifest", std::ios::binary) << manifestOf(o.folder);
    sweep(root, "datafolder-" + sourcesKey() + "-");
    if (fs::exists(result) && !intact(result)) {
        // a damaged result goes first (processes linking from it keep their links)
        const std::string old = result.string() + "." + std::to_string(::getpid()) + ".old";
        fs::rename(result, old, ec);
        fs::remove_all(old, ec);
    }
    fs::rename(mine, result, ec); // when another process was first, its result stays
    fs::remove_all(mine, ec);
    if (!intact(result)) {
        *error = "the generated data folder in " + result.string() + " is not intact";
        return {};
    }
    return result;
}

} // namespace datafolder_cache

// A data folder of the generator's for this process (options.folder is not
// used), as a program folder text ending in "/". A failure is reported to
// the running test and the folder is then empty.
inline std::string cachedDataFolder(const datagen::DataFolderOptions& options)
{
    namespace fs = std::filesystem;
    std::string error;
    const fs::path result = datafolder_cache::result(options, &error);
    // the process's own folder beside the result, so that links can be made
    struct Own {
        std::vector<fs::path> paths;
        ~Own()
        {
            std::error_code ec;
            for (const fs::path& p : paths)
                fs::remove_all(p, ec);
        }
    };
    static Own own;
    datafolder_cache::sweep(datafolder_cache::root());
    std::string tmpl = (datafolder_cache::root() / ("run-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    fs::create_directories(fs::path(tmpl).parent_path());
    if (!::mkdtemp(tmpl.data())) {
        ADD_FAILURE() << "cannot make a folder in " << fs::path(tmpl).parent_path();
        return {};
    }
    own.paths.push_back(tmpl);
    const fs::path data = fs::path(tmpl) / "data";
    fs::create_directories(data);
    if (result.empty()) {
        ADD_FAILURE() << "no data folder: " << error;
        return data.string() + "/";
    }
    for (const auto& e : fs::recursive_directory_iterator(result / "data")) {
        const fs::path to = data / fs::relative(e.path(), result / "data");
        std::error_code ec;
        // the program opens these two without sharing, and a lock on a hard
        // link holds every process's link of the file: they are copies
        const std::string name = e.path().filename().string();
        if (e.is_directory())
            fs::create_directories(to, ec);
        else if (name == "id_structure.db" || name == "rankings.db")
            fs::copy_file(e.path(), to, ec);
        else
            fs::create_hard_link(e.path(), to, ec);
        if (ec)
            ADD_FAILURE() << "cannot link " << to << ": " << ec.message();
    }
    return data.string() + "/";
}

// The full data folder without photos for this process, made on the first
// ask: the generated leagues and packets name players of the whole player
// database.
inline const std::string& fullDataFolder()
{
    static const std::string folder = [] {
        datagen::DataFolderOptions o;
        o.size = datagen::DataFolderSize::Full;
        o.photos = false;
        return cachedDataFolder(o);
    }();
    return folder;
}

// The data folder `datagen demo` makes for a demo of the size (its seed, no
// photos), generated once per build folder: the folder to give to
// `datagen demo --data-from`, which takes its files and writes nothing into
// it. A failure is reported to the running test and the text is then empty.
inline std::string demoDataFolder(datagen::DataFolderSize size)
{
    datagen::DataFolderOptions o;
    o.size = size;
    o.seed = datagen::DemoOptions{}.seed;
    o.photos = false;
    std::string error;
    const std::filesystem::path result = datafolder_cache::result(o, &error);
    if (result.empty()) {
        ADD_FAILURE() << "no data folder for the demo: " << error;
        return {};
    }
    return (result / "data").string();
}

} // namespace hlxtest
