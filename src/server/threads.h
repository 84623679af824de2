#pragma once
// The worker threads of the server link and what they share with the windows.
//
// Each thread makes one pass per start and ends by itself. A thread is kept
// in a ServerThread handle (gSendChangesThread, gTradeScanThread): a start is
// refused while the previous pass still runs, and shut-down joins every
// handle. While the main window switches leagues it sets gThreadsHold and the
// upload and the trade scan do nothing.
//
// Threads never touch a window: they raise notices (server/notices.h), and a
// question to the owner waits for the sink's answer.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "frame/session.h"

// Pauses the calling thread.
inline void pauseMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// ---- The hold flag ------------------------------------------------------------

// True while the main window switches leagues; the upload thread, the trade
// scanner and the result getter do nothing while it is set.
extern std::atomic<bool> gThreadsHold;

// ---- The status text of the main window -------------------------------------------

// gStatusLog: the text that the main window copies into its status box when
// NoticeKind::StatusChanged arrives. Written by the server threads and the GUI thread, always
// under gStatusLogLock (through these two routines).
void setStatusLog(const std::string& text);
std::string statusLog();

// ---- Thread handles ---------------------------------------------------------------

class ServerThread {
public:
    ServerThread() = default;
    ~ServerThread();
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    // Starts body(argument) on a new thread unless the last pass is still
    // running; a finished pass is joined first. True when started.
    bool start(int (*body)(int), int argument);
    // True while a pass runs (the thread's exit code would be 259).
    bool isActive() const { return active_.load(); }
    // Waits for the running pass to end (nothing when none runs).
    void join();
    // The same, polling every 20 ms and calling pump (the kit's doEvents)
    // meanwhile, so that a pass waiting for the GUI thread can finish.
    void waitForEnd(const std::function<void()>& pump);
    // The result of the last finished pass.
    int exitCode() const { return exitCode_.load(); }

private:
    std::mutex lock_; // guards thread_ against two starters at once
    std::thread thread_;
    std::atomic<bool> active_{false};
    std::atomic<int> exitCode_{0};
};

extern ServerThread gSendChangesThread;
extern ServerThread gTradeScanThread;

// Shut-down: waits for every server thread to end, calling pump (may be
// empty) while one still runs, then for every server job (server/serverjob.h).
void joinServerThreads(const std::function<void()>& pump = {});

// ---- The league a pass works on -------------------------------------------------

// What a pass needs of the loaded league, copied on the thread that starts it
// (the GUI thread), so that a pass never reads the league arrays while the
// windows refill them.
struct LeagueSnapshot : SessionSnapshot {
    std::string teamName;    // gMyTeamName
    int team = 0;            // gMyTeam
    std::string packetId;    // gPacketId, the loaded result-set id
    bool custom = false;     // gCustomLeague
    std::vector<std::string> teamNames; // gTeamName, index 0..24
    std::string autoOffers;  // the league setting [AUTOOFFERS] (the trade scan's start reads it)
    std::string phase;       // the league's phase (leaguePhaseText())
    bool registryAdmin = false; // registryAdministrator()
};

// The loaded league as it stands now (on the GUI thread).
LeagueSnapshot takeLeagueSnapshot();
