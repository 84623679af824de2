#include "server/threads.h"

#include "frame/globals.h"
#include "frame/settings.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"

#include <chrono>
#include <ctime>
#include <utility>

std::atomic<bool> gThreadsHold{false};

ServerThread gSendChangesThread;
ServerThread gTradeScanThread;

namespace {

// The reports of the server threads; replaced by the windows layer or a test.
std::mutex gReportsLock; // guards gReports
ServerThreadReports gReports = kitThreadReports();

std::mutex gStatusLogLock; // guards gStatusLog
std::string gStatusLog;

std::tm localNow()
{
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}

std::string twoDigits(int v)
{
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace

ServerThreadReports kitThreadReports()
{
    ServerThreadReports r;
    r.postEvent = [](const std::string& form, int number, int value) {
        kit::post(form, number, kit::EvPosted, value);
    };
    r.setText = [](const std::string& form, int control, const std::string& text) {
        kit::setText(form, control, text);
    };
    r.setColors = [](const std::string& form, int control, int foreground, int background) {
        kit::setColors(form, control, foreground, background);
    };
    r.show = [](const std::string& form, int control, bool visible) { kit::show(form, control, visible); };
    r.controlExists = [](const std::string& form, int control) { return kit::controlExists(form, control); };
    r.ask = [](const std::string& form, const std::string& title, const std::string& text,
               const std::string& buttons) {
        return kit::msgBox(form, title, text, buttons == "YN" ? "Yes|No" : buttons == "OK" ? "" : buttons);
    };
    r.leagueSetting = [](const std::string& key) { return settings(key, "", "L", 0); };
    return r;
}

void useKitThreadReports() { setServerThreadReports(kitThreadReports()); }

void setServerThreadReports(ServerThreadReports reports)
{
    std::lock_guard<std::mutex> g(gReportsLock);
    gReports = std::move(reports);
}

ServerThreadReports serverThreadReports()
{
    std::lock_guard<std::mutex> g(gReportsLock);
    return gReports;
}

void reportPost(const std::string& form, int number, int value)
{
    auto r = serverThreadReports();
    if (r.postEvent)
        r.postEvent(form, number, value);
}

void reportText(const std::string& form, int control, const std::string& text)
{
    auto r = serverThreadReports();
    if (r.setText)
        r.setText(form, control, text);
}

void reportLamp(const std::string& form, int control, int foreground, int background, bool visible)
{
    auto r = serverThreadReports();
    if (r.setColors)
        r.setColors(form, control, foreground, background);
    if (r.show)
        r.show(form, control, visible);
}

void reportHide(const std::string& form, int control)
{
    auto r = serverThreadReports();
    if (r.show)
        r.show(form, control, false);
}

bool reportControlExists(const std::string& form, int control)
{
    auto r = serverThreadReports();
    return r.controlExists ? r.controlExists(form, control) : false;
}

std::string reportAsk(const std::string& form, const std::string& title, const std::string& text,
                      const std::string& buttons)
{
    auto r = serverThreadReports();
    if (r.ask)
        return r.ask(form, title, text, buttons);
    if (buttons == "YN")
        return "Yes";
    return "OK";
}

std::string reportLeagueSetting(const std::string& key)
{
    auto r = serverThreadReports();
    return r.leagueSetting ? r.leagueSetting(key) : std::string();
}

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
}

// ---- League snapshot and times -------------------------------------------------------

LeagueSnapshot takeLeagueSnapshot()
{
    LeagueSnapshot s;
    s.alias = gLeagueAlias;
    s.dataFolder = nb_data_loc;
    s.userName = gUserName;
    s.teamName = gLeague.gMyTeamName;
    s.team = gLeague.gMyTeam;
    s.packetId = gLeague.gPacketId;
    s.custom = gLeague.gCustomLeague != 0;
    s.teamNames.resize(26);
    for (int t = 0; t <= 25; ++t)
        s.teamNames[t] = gLeague.gTeamName.value(t);
    return s;
}

std::string localTimeText()
{
    std::tm t = localNow();
    return twoDigits(t.tm_hour) + ":" + twoDigits(t.tm_min) + ":" + twoDigits(t.tm_sec);
}

std::string localDateText()
{
    std::tm t = localNow();
    return twoDigits(t.tm_mon + 1) + "-" + twoDigits(t.tm_mday) + "-" + std::to_string(t.tm_year + 1900);
}
