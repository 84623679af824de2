#include "support/privateleagueserver.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/sqlpool.h"
#include "support/wait.h"

namespace hlxtest {

namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

} // namespace

PrivateLeagueServer::PrivateLeagueServer()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "hlx-private-server-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        why_ = "no temporary folder";
        return;
    }
    folder_ = tmpl;
    const std::string start = std::string(HLX_SOURCE_DIR) + "/tools/league-server/start";
    const std::string log = folder_ + "/start.log";
    if (std::system((quoted(start) + " " + quoted(folder_ + "/server") + " > " + quoted(log) + " 2>&1").c_str()) != 0) {
        std::ifstream in(log);
        why_ = "tools/league-server/start failed: " +
               std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return;
    }
    auto env = leagueServerEnvFromFile(folder_ + "/server/env");
    if (!env) {
        why_ = "the server wrote no env file";
        return;
    }
    env_ = *env;
    ok_ = serverPid() > 0;
    if (!ok_)
        why_ = "the server's pid file cannot be read";
}

PrivateLeagueServer::~PrivateLeagueServer()
{
    if (folder_.empty())
        return;
    resume();
    const std::string stop = std::string(HLX_SOURCE_DIR) + "/tools/league-server/stop";
    (void)std::system((quoted(stop) + " " + quoted(folder_ + "/server") + " > /dev/null 2>&1").c_str());
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

int PrivateLeagueServer::serverPid() const
{
    std::ifstream in(folder_ + "/server/mysqld.pid");
    int pid = 0;
    in >> pid;
    return pid;
}

bool PrivateLeagueServer::stall()
{
    const int pid = serverPid();
    if (pid <= 0 || ::kill(pid, SIGSTOP) != 0)
        return false;
    // the stop reaches the server's threads one by one: a thread still running
    // could answer one more request, so wait until every one of them stands
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    return waitFor(
        [&] {
            std::error_code ec;
            for (const auto& t : std::filesystem::directory_iterator(tasks, ec)) {
                std::ifstream in(t.path() / "stat");
                std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                const size_t close = stat.rfind(')');
                if (close == std::string::npos || close + 2 >= stat.size())
                    continue; // the thread ended
                const char state = stat[close + 2];
                if (state != 'T' && state != 't')
                    return false;
            }
            return !ec;
        },
        std::chrono::seconds(60), Pump::None, std::chrono::milliseconds(1));
}

void PrivateLeagueServer::resume()
{
    if (const int pid = serverPid(); pid > 0)
        ::kill(pid, SIGCONT);
}

bool PrivateLeagueServer::answersWhileStalled(const std::function<void()>& call, std::chrono::milliseconds bound)
{
    if (!stall())
        return false;
    const bool answered = returnsByItself(call, bound, [this] { resume(); });
    resume();
    return answered;
}

int PrivateLeagueServer::connectionsQueued() const
{
    // the listening socket's line of /proc/net/tcp: its local address ends in
    // the port (hex), its state is 0A (listen) and its receive queue is the
    // number of connections waiting to be accepted
    std::ifstream in("/proc/net/tcp");
    std::string line;
    std::getline(in, line); // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues;
        if (!(fields >> slot >> local >> remote >> state >> queues) || state != "0A")
            continue;
        const size_t colon = local.find(':');
        if (colon == std::string::npos || std::stoi(local.substr(colon + 1), nullptr, 16) != env_.port)
            continue;
        const size_t split = queues.find(':');
        if (split == std::string::npos)
            return -1;
        return std::stoi(queues.substr(split + 1), nullptr, 16);
    }
    return -1;
}

void PrivateLeagueServer::useAsServerLink(int timeoutSeconds) const
{
    gServerLink.driver = env_.driver;
    gServerLink.host = env_.host;
    gServerLink.port = env_.port;
    gServerLink.database = env_.database;
    gServerLink.caFile = env_.caFile;
    gServerLink.user = env_.adminUser;
    gServerLink.password = env_.adminPassword;
    gServerLink.connectTimeoutSeconds = timeoutSeconds;
    gServerLink.readTimeoutSeconds = timeoutSeconds;
    gServerLink.writeTimeoutSeconds = timeoutSeconds;
}

} // namespace hlxtest
