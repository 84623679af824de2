#include "server/threads.h"

#include "server/serverjob.h"

#include "frame/admin.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "leaguedata/leaguearrays.h"
#include "server/customleague.h"
#include "server/sendqueue.h"

#include <chrono>
#include <ctime>
#include <utility>

std::atomic<bool> gThreadsHold{false};

ServerThread gSendChangesThread;
ServerThread gTradeScanThread;

namespace {

std::mutex gStatusLogLock; // guards gStatusLog
std::string gStatusLog;

} // namespace

void setStatusLog(const std::string& text)
{
    std::lock_guard<std::mutex> g(gStatusLogLock);
    gStatusLog = text;
}

std::string statusLog()
{
    std::lock_guard<std::mutex> g(gStatusLogLock);
    return gStatusLog;
}

// ---- ServerThread -------------------------------------------------------------------

ServerThread::~ServerThread() { join(); }

bool ServerThread::start(int (*body)(int), int argument)
{
    std::lock_guard<std::mutex> g(lock_);
    if (active_.load())
        return false;
    if (thread_.joinable())
        thread_.join();
    active_.store(true);
    try {
        thread_ = std::thread([this, body, argument] {
            int rc = body(argument);
            exitCode_.store(rc);
            active_.store(false);
        });
    } catch (...) {
        active_.store(false);
        return false;
    }
    return true;
}

void ServerThread::join()
{
    std::lock_guard<std::mutex> g(lock_);
    if (thread_.joinable())
        thread_.join();
}

void ServerThread::waitForEnd(const std::function<void()>& pump)
{
    while (active_.load()) {
        if (pump)
            pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    join();
}

void joinServerThreads(const std::function<void()>& pump)
{
    gSendChangesThread.waitForEnd(pump);
    gTradeScanThread.waitForEnd(pump);
    gTeamsCsvThread.waitForEnd(pump);
    joinServerJobs();
}

// ---- League snapshot and times -------------------------------------------------------

LeagueSnapshot takeLeagueSnapshot()
{
    LeagueSnapshot s;
    static_cast<SessionSnapshot&>(s) = takeSessionSnapshot();
    s.teamName = gLeague.gMyTeamName;
    s.team = gLeague.gMyTeam;
    s.packetId = gLeague.gPacketId;
    s.custom = gLeague.gCustomLeague != 0;
    s.phase = leaguePhaseText();
    s.registryAdmin = registryAdministrator();
    s.teamNames.resize(26);
    for (int t = 0; t <= 25; ++t)
        s.teamNames[t] = gLeague.gTeamName.value(t);
    return s;
}

