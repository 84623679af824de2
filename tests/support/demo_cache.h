#pragma once
// One demo league (`datagen demo`) for the suites of a test program that read
// the league server's demo rows and write none of their own: it is made once
// per build folder (for the datagen program that makes it and the size) and
// loaded once into a league of its own on the server, which those suites
// share; each test then works on a copy of the made folder (sharedDemoCopy).
// A test that changes what the server keeps for the owner (a fetched result,
// a join) makes a demo of its own instead.
//
// Several test processes may ask at once: one makes the folder while the
// others wait on its lock file, under a name of its own that is renamed into
// place whole; the load into the server waits on a lock of its own, and a
// marker beside the league's env file says which demo it holds.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "support/datafolder_cache.h"
#include "support/leagueserver.h"
#include "support/program_road.h"
#include "support/tempdir.h"

namespace hlxtest {

struct SharedDemo {
    LeagueServerEnv env;          // the demo's own league on the server
    std::string alias, user;      // the demo league and its owner's account
    long userId = 0;
    std::filesystem::path folder; // the made demo: read it, never write into it
    std::string passwordFile;     // the owner's database password (the load keeps it)
};

namespace demo_cache {

namespace fs = std::filesystem;

inline std::string shellWord(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

using hlxtest::runCommand;

// The running test program's file name without "test_", in lower case.
inline std::string programName()
{
    std::error_code ec;
    std::string exe = fs::read_symlink("/proc/self/exe", ec).filename().string();
    if (exe.rfind("test_", 0) == 0)
        exe = exe.substr(5);
    std::string name;
    for (char c : exe) {
        const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        name += (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9') ? l : '_';
    }
    return name.substr(0, 16);
}

// What makes the demo: the datagen program itself (any change to what it is
// built from changes it), the data folder taken and the size.
inline std::string keyOf(const datagen::DataFolderOptions& data, const std::string& datagen)
{
    uint64_t h = 14695981039346656037ull;
    datafolder_cache::hashInto(h, readFile(datagen));
    datafolder_cache::hashInto(h, datafolder_cache::keyOf(data));
    std::ostringstream s;
    s << std::hex << h;
    return s.str();
}

// A lock on `path` for the life of the object: exclusive, or shared with
// other shared holders.
struct FileLock {
    explicit FileLock(const std::string& path, bool exclusive = true)
        : fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        held = fd >= 0 && ::flock(fd, exclusive ? LOCK_EX : LOCK_SH) == 0;
    }
    ~FileLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    int fd;
    bool held = false;
};

} // namespace demo_cache

// The shared demo of this test program and size on the server of `suiteEnv`
// (a suite's own league; the demo's league is another on the same server):
// made and loaded when missing. "" or what went wrong.
inline std::string sharedDemo(const LeagueServerEnv& suiteEnv, datagen::DataFolderSize size, SharedDemo* out)
{
    namespace fs = std::filesystem;
    using namespace demo_cache;
    const bool full = size == datagen::DataFolderSize::Full;
    const std::string program = programName();
    const std::string sizeName = full ? "full" : "small";
    out->alias = full ? "SharedFull" : "SharedSmall";
    out->user = program + "_demo_" + sizeName;
    out->userId = full ? 930002 : 930001;
    out->passwordFile = suiteEnv.serverDir + "/accounts/" + out->user;

    // the folder, made once per build folder
    datagen::DataFolderOptions data;
    data.size = size;
    data.seed = datagen::DemoOptions{}.seed;
    data.photos = false;
    const std::string dataFrom = demoDataFolder(size);
    if (dataFrom.empty())
        return "no data folder to take";
    const std::string datagen = hlxDatagen();
    const fs::path root = fs::path(HLX_BINARY_DIR) / "test-cache";
    const std::string key = keyOf(data, datagen);
    const std::string stem = "demo-" + program + "-" + sizeName;
    const fs::path result = root / (stem + "-" + key);
    out->folder = result / "demo";
    std::error_code ec;
    fs::create_directories(root, ec);
    {
        FileLock lock((root / (stem + ".lock")).string());
        if (!lock.held)
            return "cannot lock " + (root / (stem + ".lock")).string();
        if (!fs::is_regular_file(result / "made", ec)) {
            // a demo made by another datagen goes, and what a process that
            // ended while making one left (only the lock's holder makes one)
            for (const auto& e : fs::directory_iterator(root, ec)) {
                const std::string name = e.path().filename().string();
                if (name.rfind(stem + "-", 0) == 0 || (name.rfind(stem + ".", 0) == 0 && e.path().extension() == ".tmp"))
                    fs::remove_all(e.path(), ec);
            }
            const fs::path mine = root / (stem + "." + std::to_string(::getpid()) + ".tmp");
            fs::remove_all(mine, ec);
            std::string said;
            if (runCommand(shellWord(datagen) + " demo " + shellWord((mine / "demo").string()) + " --size " + sizeName +
                               " --no-photos --data-from " + shellWord(dataFrom) + " --assets " +
                               shellWord(std::string(HLX_SOURCE_DIR) + "/assets") + " --alias " + out->alias +
                               " --user " + out->user + " --userid " + std::to_string(out->userId) +
                               " --no-server-wide-rows --lobby-attachment",
                           &said) != 0) {
                fs::remove_all(mine, ec);
                return "datagen demo: " + said;
            }
            std::ofstream(mine / "made") << key << "\n";
            fs::rename(mine, result, ec);
            if (ec) {
                fs::remove_all(mine, ec);
                return "cannot put the demo in " + result.string();
            }
        }
    }

    // its league on the server, loaded once
    const std::string league = "hlx8_" + program + "_demo_" + sizeName;
    std::string said;
    if (runCommand(shellWord(std::string(HLX_SOURCE_DIR) + "/tools/league-server/database") + " " +
                       shellWord(suiteEnv.serverDir) + " " + league,
                   &said) != 0)
        return "league-server database: " + said;
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r'))
        said.pop_back();
    const std::optional<LeagueServerEnv> env = leagueServerEnvFromFile(said);
    if (!env)
        return "no env file at " + said;
    out->env = *env;
    const fs::path marker = fs::path(said).replace_extension(".demo");
    FileLock lock(fs::path(said).replace_extension(".demo.lock").string());
    if (!lock.held)
        return "cannot lock the demo's league";
    std::string loaded;
    try {
        FixtureConnection admin(*env);
        loaded = admin.scalar("SELECT COUNT(*) FROM `league` WHERE `lgnm` = '" + out->alias + "'");
    } catch (const std::exception& e) {
        return std::string("the demo's league: ") + e.what();
    }
    // the league is made anew when the schema changes: the marker alone does not tell
    if (loaded == "1" && fs::exists(out->passwordFile, ec) && readFile(marker) == key + "\n")
        return "";
    fs::remove(marker, ec);
    if (runCommand("HLX_LEAGUE_ENV=" + shellWord(env->envFile) + " " +
                       shellWord(std::string(HLX_SOURCE_DIR) + "/tools/league-server/load") + " " +
                       shellWord(suiteEnv.serverDir) + " " + shellWord((out->folder / "demo.sql").string()) +
                       " --account " + out->user,
                   &said) != 0)
        return "load: " + said;
    std::ofstream(marker) << key << "\n";
    return "";
}

// The shared demo's account signed in on the league server by several test
// processes at once. A launcher counts every server session of its account and
// refuses to start above its limit, so a test whose program opens a launcher
// on the account holds it alone (`alone`); a test that only works signed in
// holds it beside the others. Held for the object's life.
class SharedDemoAccount {
public:
    SharedDemoAccount(const SharedDemo& demo, bool alone) : lock_(demo.passwordFile + ".sessions.lock", alone) {}
    bool held() const { return lock_.held; }

private:
    demo_cache::FileLock lock_;
};

// A folder of the test's own with the shared demo in it: what the demo took
// from the generated data folder (hard links there, files the program only
// reads or replaces by renaming) is linked, everything else is copied, so that
// nothing a test writes reaches the shared demo. "" or what went wrong.
inline std::string sharedDemoCopy(const SharedDemo& demo, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(to, ec);
    for (auto it = fs::recursive_directory_iterator(demo.folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path target = to / fs::relative(it->path(), demo.folder);
        if (it->is_directory(ec)) {
            fs::create_directories(target, ec);
        } else {
            struct stat st {};
            const bool linked = ::stat(it->path().c_str(), &st) == 0 && st.st_nlink > 1;
            if (linked)
                fs::create_hard_link(it->path(), target, ec);
            if (!linked || ec) {
                ec.clear();
                fs::copy_file(it->path(), target, ec);
            }
        }
        if (ec)
            return "cannot put " + target.string() + ": " + ec.message();
    }
    return ec ? "cannot read " + demo.folder.string() + ": " + ec.message() : "";
}

} // namespace hlxtest
