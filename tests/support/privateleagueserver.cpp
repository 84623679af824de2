#include "support/privateleagueserver.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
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
        std::chrono::seconds(5), Pump::None, std::chrono::milliseconds(1));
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
    std::mutex lock;
    std::condition_variable cv;
    bool done = false;
    bool expired = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> g(lock);
        if (!cv.wait_for(g, bound, [&] { return done; })) {
            expired = true;
            resume();
        }
    });
    call();
    {
        std::lock_guard<std::mutex> g(lock);
        done = true;
    }
    cv.notify_all();
    watchdog.join();
    resume();
    return !expired;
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
