#pragma once
// A demo league of a test's own on the shared league server, for a test that
// changes what the server keeps for the owner (a fetched result, a join):
// made by `datagen demo` under the test's own alias and owner account (no
// server-wide rows), loaded by `tools/league-server/load`, the key store of
// the environment pointed at its owner by `hlxctl account`; every row of its
// leagues and its owner removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "support/datafolder_cache.h"
#include "support/leagueserver.h"
#include "support/program_road.h"

namespace hlxtest {

namespace demo_on_server {

inline std::string shellWord(const std::string& s) { return "'" + s + "'"; }
inline std::string datagen() { return hlxDatagen(); }
inline std::string hlxctl() { return std::string(HLX_BINARY_DIR) + "/tools/hlxctl/hlxctl"; }
inline std::string load() { return std::string(HLX_SOURCE_DIR) + "/tools/league-server/load"; }

} // namespace demo_on_server

// The key store of the environment (HLX_REGISTRY_DIR) pointed at the demo in
// `folder`, whose owner's password is in `passwordFile`; "" or what went wrong.
inline std::string pointKeyStoreAtDemo(const std::filesystem::path& folder, const std::string& envFile,
                                       const std::string& passwordFile, const std::string& caFile)
{
    using demo_on_server::shellWord;
    std::error_code ec;
    std::filesystem::copy_file(caFile, folder / "data" / "dat" / "ca.pem",
                               std::filesystem::copy_options::overwrite_existing, ec);
    // builds far ahead of anything a version row of another test may publish
    std::string out;
    if (runCommand(shellWord(demo_on_server::hlxctl()) + " account " + shellWord((folder / "data").string()) +
                       " --server-env " + shellWord(envFile) + " --account " +
                       shellWord((folder / "demo-account").string()) + " --password-file " + shellWord(passwordFile) +
                       " --program " + shellWord((folder / "program").string()) +
                       " --builds 9999:9999:9999:9999:9999:9999",
                   &out) != 0)
        return "hlxctl account: " + out;
    return "";
}

class OwnDemoLeague {
public:
    // The alias and owner are the prefixes and the process's number, the
    // owner's number `idBase` and the process's number: each test program its own.
    OwnDemoLeague(const LeagueServerEnv& env, const std::string& aliasPrefix, const std::string& userPrefix,
                     long idBase)
        : env_(env)
    {
        const std::string n = std::to_string(::getpid());
        alias = aliasPrefix + n;
        user = userPrefix + n;
        userId = idBase + ::getpid() % 200000;
    }
    ~OwnDemoLeague()
    {
        if (!made_)
            return;
        std::vector<std::string> aliases = extraAliases_;
        aliases.insert(aliases.begin(), alias);
        for (const std::string& a : aliases)
            removeRows(a);
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(env_.serverDir) / "accounts" / user, ec);
    }
    OwnDemoLeague(const OwnDemoLeague&) = delete;
    OwnDemoLeague& operator=(const OwnDemoLeague&) = delete;

    // Another league whose rows are removed with the demo's (one the demo or
    // the test loads beside it).
    void alsoRemove(const std::string& other) { extraAliases_.push_back(other); }

    // Makes the demo in `folder`, loads it and writes the key store of the
    // environment (HLX_REGISTRY_DIR); "" or what went wrong.
    // A full demo holds every player the league's rosters name; a small one
    // serves a test that reads no player.
    std::string make(const std::filesystem::path& folder, bool full = true)
    {
        using demo_on_server::shellWord;
        made_ = true;
        alsoRemove(alias + "Open"); // the open league `datagen demo` makes beside the demo
        std::string out;
        const std::string dataFrom =
            demoDataFolder(full ? datagen::DataFolderSize::Full : datagen::DataFolderSize::Small);
        if (dataFrom.empty())
            return "no data folder to take";
        if (runCommand(shellWord(demo_on_server::datagen()) + " demo " + shellWord(folder.string()) +
                           (full ? "" : " --size small") + " --no-photos --data-from " + shellWord(dataFrom) +
                           " --assets " + shellWord(std::string(HLX_SOURCE_DIR) + "/assets") + " --alias " + alias +
                           " --user " + user + " --userid " + std::to_string(userId) + " --no-server-wide-rows",
                       &out) != 0)
            return "datagen demo: " + out;
        if (std::string why = loadRows(folder); !why.empty())
            return why;
        return pointKeyStoreAtDemo(folder, env_.envFile, env_.serverDir + "/accounts/" + user, env_.caFile);
    }

    // A second demo league, still to be joined: its rows loaded for the same
    // owner, who holds none of its franchises; "" or what went wrong.
    std::string addLeagueToJoin(const std::filesystem::path& folder, const std::string& other)
    {
        using demo_on_server::shellWord;
        alsoRemove(other);
        alsoRemove(other + "Open");
        std::string out;
        if (runCommand(shellWord(demo_on_server::datagen()) + " demo " + shellWord(folder.string()) +
                           " --size small --no-photos --alias " + other + " --user " + user + " --userid " +
                           std::to_string(userId) + " --no-server-wide-rows --open-league --seed 4242",
                       &out) != 0)
            return "datagen demo: " + out;
        return loadRows(folder);
    }

    std::string scalar(const std::string& sql)
    {
        FixtureConnection admin(env_);
        return admin.scalar(sql);
    }

    std::string alias, user;
    long userId = 0;

private:
    // The rows `datagen demo` wrote into `folder`, loaded for the owner.
    std::string loadRows(const std::filesystem::path& folder)
    {
        using demo_on_server::shellWord;
        std::string out;
        if (runCommand(shellWord(demo_on_server::load()) + " " + shellWord(env_.serverDir) + " " +
                           shellWord((folder / "demo.sql").string()) + " --account " + user,
                       &out) != 0)
            return "load: " + out;
        return "";
    }

    void removeRows(const std::string& league)
    {
        try {
            FixtureConnection admin(env_);
            for (const char* sql :
                 {"DELETE FROM `archive8` WHERE `league` = '%A'", "DELETE FROM `join` WHERE `userid` = %I",
                  "DELETE FROM `property` WHERE `alias` = '%A'", "DELETE FROM `property` WHERE `userid` = %I",
                  "DELETE FROM `stamps` WHERE `league` = '%A'", "DELETE FROM `blobs` WHERE `lg` = '%A'",
                  "DELETE FROM `league` WHERE `lgnm` = '%A'", "DELETE FROM `orphans` WHERE `lg` = '%A'",
                  "DELETE FROM `sim_daily` WHERE `league` = '%A'", "DELETE FROM `banners` WHERE `lgflag` = '%A'",
                  "DELETE FROM `member` WHERE `username` = '%U'", "DELETE FROM `send_audit` WHERE `league` = '%A'",
                  "DELETE FROM `monitor` WHERE `userid` = %I", "DELETE FROM `log` WHERE `data` LIKE '%U %'",
                  "DROP USER IF EXISTS '%U'@'%'"}) {
                std::string s = sql;
                for (size_t at; (at = s.find("%A")) != std::string::npos;)
                    s.replace(at, 2, league);
                for (size_t at; (at = s.find("%U")) != std::string::npos;)
                    s.replace(at, 2, user);
                for (size_t at; (at = s.find("%I")) != std::string::npos;)
                    s.replace(at, 2, std::to_string(userId));
                admin.exec(s);
            }
        } catch (...) {
        }
    }

    LeagueServerEnv env_;
    bool made_ = false;
    std::vector<std::string> extraAliases_;
};

} // namespace hlxtest
