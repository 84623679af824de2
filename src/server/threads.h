#pragma once
// The worker threads of the server link and what they share with the windows.
//
// Each thread makes one pass per start and ends by itself. A thread is kept
// in a ServerThread handle (gSendChangesThread, gTradeScanThread): a start is
// refused while the previous pass still runs, and shut-down joins every
// handle. While the main window switches leagues it sets gThreadsHold and the
// upload and the trade scan do nothing.
//
// Threads never touch a window. They reach the windows only through the
// reports below, which go to the kit's posts and kit calls (the kit carries
// each call to the GUI thread, and a worker's read waits for its answer).
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// ---- The hold flag ------------------------------------------------------------

// True while the main window switches leagues; the upload thread, the trade
// scanner and the result getter do nothing while it is set.
extern std::atomic<bool> gThreadsHold;

// ---- Reports to the windows ----------------------------------------------------

struct ServerThreadReports {
    // Posts the program's event `number` with `value` to the form (event 270
    // of FORM2: refresh the status text; 100 of FORM2: trade scan state; 1830
    // of FORM4: refill the trade list).
    std::function<void(const std::string& form, int number, int value)> postEvent;
    // Sets a control's text (the ballot window's send result).
    std::function<void(const std::string& form, int control, const std::string& text)> setText;
    // Sets a control's kit colours and shows or hides it (the send lamp).
    std::function<void(const std::string& form, int control, int foreground, int background)> setColors;
    std::function<void(const std::string& form, int control, bool visible)> show;
    // True when the control exists now.
    std::function<bool(const std::string& form, int control)> controlExists;
    // A message box on the form; returns the caption chosen. Buttons "" is OK
    // alone, "YN" Yes and No (answers "Yes" / "No").
    std::function<std::string(const std::string& form, const std::string& title, const std::string& text,
                              const std::string& buttons)>
        ask;
    // The loaded league's settings value of a key ("[AUTOOFFERS]"), "" when
    // the settings store does not answer.
    std::function<std::string(const std::string& key)> leagueSetting;
};

// The kit's reports: event N of a form is posted as the kit's posted event
// (410) to control N of the form with the value; questions are kit message
// boxes; league settings come from the settings store (scope "L").
ServerThreadReports kitThreadReports();

// Replaces the reports (a test records them); the threads read them under
// gReportsLock. A report left
// empty is dropped, and a question left empty takes its first button.
void setServerThreadReports(ServerThreadReports reports);
// Back to kitThreadReports().
void useKitThreadReports();
ServerThreadReports serverThreadReports();

// Each report through the current reports (nothing happens when unset).
void reportPost(const std::string& form, int number, int value);
void reportText(const std::string& form, int control, const std::string& text);
void reportLamp(const std::string& form, int control, int foreground, int background, bool visible);
void reportHide(const std::string& form, int control);
bool reportControlExists(const std::string& form, int control);
std::string reportAsk(const std::string& form, const std::string& title, const std::string& text,
                      const std::string& buttons);
std::string reportLeagueSetting(const std::string& key);

// ---- The status text of the main window -------------------------------------------

// gStatusLog: the text that the main window copies into its status box when
// event 270 arrives. Written by the server threads and the GUI thread, always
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
// empty) while one still runs.
void joinServerThreads(const std::function<void()>& pump = {});

// ---- The league a pass works on -------------------------------------------------

// What a pass needs of the loaded league, copied on the thread that starts it
// (the GUI thread), so that a pass never reads the league arrays while the
// windows refill them.
struct LeagueSnapshot {
    std::string alias;       // gLeagueAlias
    std::string dataFolder;  // nb_data_loc
    std::string userName;    // gUserName
    std::string teamName;    // gMyTeamName
    int team = 0;            // gMyTeam
    std::string packetId;    // gPacketId, the loaded result-set id
    bool custom = false;     // gCustomLeague
    std::vector<std::string> teamNames; // gTeamName, index 0..24
};

// The loaded league as it stands now.
LeagueSnapshot takeLeagueSnapshot();

// Local date and time texts of the status notes: "hh:mm:ss" and "MM-DD-YYYY".
std::string localTimeText();
std::string localDateText();
