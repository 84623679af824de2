#pragma once
// The demo league the probes work on (scripts/demo --prepare makes it in the
// project's run/ folder): whether it is there with its server running, and a
// copy of its data folder and key store in a folder of the probe's own.
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace probe {

namespace fs = std::filesystem;

// The value of `key=` in a file of key=value lines ("" when there is none).
inline std::string fileValue(const fs::path& file, const std::string& key)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return {};
}

// Why the demo league in `run` cannot be probed ("" when it can): its data
// folder and key store are there, with the owner's league, and its server
// runs. `alias` is the owner's league, `serverPid` its server's process.
inline std::string demoLeagueMissing(const fs::path& run, std::string& alias, long& serverPid)
{
    std::error_code ec;
    if (!fs::is_directory(run / "demo" / "data", ec) || !fs::is_directory(run / "registry", ec))
        return "no demo league in " + run.string() + " (scripts/demo --prepare)";
    alias = fileValue(run / "demo" / "demo-account", "alias");
    serverPid = 0;
    {
        std::ifstream in(run / "league-server" / "mysqld.pid");
        in >> serverPid;
    }
    if (alias.empty() || serverPid <= 0 || ::kill(static_cast<pid_t>(serverPid), 0) != 0)
        return "the demo league's server is not running (scripts/demo --prepare)";
    return {};
}

// The demo's data folder and key store copied into a folder of the probe's
// own (data/ and registry/ in `dir`), removed at the end.
struct DemoCopy {
    fs::path dir;
    // Makes the copy in a new folder named after `prefix`; "" when made,
    // else why not.
    std::string make(const fs::path& run, const std::string& prefix)
    {
        std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(tmpl.data()))
            return "cannot make a folder for the copy of the demo";
        dir = tmpl;
        std::error_code ec;
        fs::copy(run / "demo" / "data", dir / "data", fs::copy_options::recursive, ec);
        if (!ec)
            fs::copy(run / "registry", dir / "registry", fs::copy_options::recursive, ec);
        return ec ? "cannot copy the demo: " + ec.message() : std::string();
    }
    ~DemoCopy()
    {
        std::error_code ec;
        if (!dir.empty())
            fs::remove_all(dir, ec);
    }
};

} // namespace probe
