#pragma once
// The launcher's form events: the opening steps (85 being created, 86
// created, 87 first shown), the loading stage it posts to itself, the
// keep-alive timer of the pooled server connections and the program's
// shut-down when the launcher closes.
#include <atomic>
#include <functional>
#include <string>

#include "server/resultgetter.h"
#include "server/threads.h"

// TRUE (-1) while the five action buttons (280 to 300) may be used.
extern int gLauncherAccess;
// The greeting of the status text: the league office's "Text4" and the day's message; built once a run.
extern std::string gLauncherGreeting;
// The text shown when the installed-league list could not be checked against the server.
extern std::string gLeagueListError;
// The position (from 1) of the session league in lgIndex; the trade scanner scans that league.
extern int gTradeScanMode;
// The login-record thread started by the opening step.
extern ServerThread gLoginMonitorThread;

// The launcher's two display fonts (the headings' faces), freed at shut-down.
extern int gFontGeorgia;
extern int gFontSegoe;


// The session limit: more than this many open sessions of the account refuse the start.
inline constexpr int kMaxAccountSessions = 14;
// True when a count of open sessions (the launcher's own connections
// included) refuses the start.
bool sessionLimitExceeded(int sessions);

// The launcher opens the league server link (the pool, the session limit, the
// owner check) on a worker thread once it is shown, so that it is drawn
// first. True from then until the GUI thread has handled the worker's answer
// (the start refused, or the loading stage run), or the launcher has closed.
bool launcherLinkPending();

// ---- Shut-down and the worker threads -------------------------------------------------

// The worker threads the shut-down waits for, in their order (1 result getter,
// 2 replay autoplay, 3 logo sync, 4 trade scanner, 5 and 6 the override fades,
// 7 scoreboard, 8 sender, 9 historical teams download, 10 score rotator, then
// the chat window is unloaded, 11 login record). A window that owns one of
// them registers it; running() tells whether the thread still runs. A thread
// with wait false (the replay autoplay, which never ends by itself) is never
// waited for.
void launcherThreadRegister(int position, const std::string& handle, std::function<bool()> running,
                            bool wait = true);
void launcherThreadUnregister(const std::string& handle);

// How long the shut-down waits for each thread before it gives it up
// (milliseconds; the kit keeps working meanwhile).
extern int gLauncherThreadWaitMs;
// Waits at most gLauncherThreadWaitMs for running() to turn false, letting
// the kit work meanwhile (a thread may wait for the GUI thread's answer);
// false when it still runs. Windows that wait for a worker as they close
// wait the same way.
bool waitBounded(const std::function<bool()>& running);

// The shut-down first lets the owner's upload end (one under way, or one
// last pass for changes still waiting in the open league): the launcher
// stays in front meanwhile with this text and its progress bar following the
// files still queued, and the sending box (sending_box.h) in front of it says
// the same. Once the wait has lasted launcherCloseOfferSeconds() the box
// offers "Close anyway": the pass is let go with its queue kept in the key
// store for the next start, and the rest of the shut-down (every thread's
// wait) ends within that many seconds of the choice. Then the other threads
// are waited for.
inline constexpr const char* kLauncherSendingText =
    "Sending your changes to the league server. HLX closes when they have been recorded ...";
// One time-out of the server link (serverLinkTimeOutSeconds).
int launcherCloseOfferSeconds();

// When a thread is still running after its wait, the pool is left open under
// it and the process ends at once at the end of the shut-down (threads end
// with the process), through the module service endProcess.

// The handles still running after the last shut-down's waits ("" when none).
extern std::string gLauncherThreadsLeft;

// Deletes the leftover files of the data folder (v7_app.exe, every *.mov) and
// creates its "portal" folder; failures are ignored.
void launcherCleanLeftovers();

// The program's own picture for a file the program folder holds
// ("Graphics\button_begin.bmp"): the program folder's file when it is there, else our
// drawing of it ("launcher\" + ours) in the program folder, beside the program
// or in the source tree's "assets/launcher/". "" when none is found.
std::string launcherPictureFile(const std::string& programRelative, const std::string& ours);

// The launcher's two large pictures: the program folder's file and our drawing of it.
inline constexpr const char* kWelcomePicture = "skn\\welcome-2027.jpg";
inline constexpr const char* kWelcomePictureOurs = "welcome-2027.png";
inline constexpr const char* kHeaderPicture = "Graphics\\hlx_header_black.bmp";
inline constexpr const char* kHeaderPictureOurs = "hlx_header_black.png";

// Starts decoding the launcher's pictures (the two above and its buttons') on
// a worker thread, so that they are ready when the launcher is drawn. Once
// the program folder is known.
void launcherPicturesPrefetch();
