#pragma once
// The main window's timer (kit timer 3 of FORM2) and its two administrator
// buttons. Every tick raises the trade alerts the scanner left, starts the
// upload when the open league's queue holds files, logs the SQL kit's pending
// errors, starts a trade scan every 300 ticks and, after 288 such scans,
// asks the owner to restart the program.
#include <functional>
#include <string>
#include <vector>

#include "frame/admin.h" // the administrator phrases: adminPhraseMatches, localAdminPhraseMatches

// Ticks since the last periodic trade scan; starts at 0 in each run.
extern int gTradeScanTicks;
// Periodic trade scans started by the timer in this run; never reset.
extern int gTradeScanCount;
// Tray balloons of the main window ("title/B/text//caption{icon}"), shown on
// the tray icon of the given window (the main window, or the manager controls
// for trade alerts while they are open); where the desktop has no tray the
// main window's status text shows the message. The last one is kept in
// gForm2TrayNote and the last ten, oldest first, in form2TrayNotes().
extern std::string gForm2TrayNote;
void form2TrayBalloon(const std::string& note, const std::string& form = "FORM2");
std::vector<std::string> form2TrayNotes();

inline constexpr int kForm2TimerNormalMs = 10000; // from the window's shown event
inline constexpr int kForm2TimerFastMs = 3000;    // after a league switch, the manager controls, the trade negotiator
inline constexpr int kTradeScanEveryTicks = 300;
inline constexpr int kRunTimeCapScans = 288;

inline constexpr const char* kShutdownTitle = "Shutdown Warning!!";
inline constexpr const char* kShutdownText =
    "We're sorry, but the maximum consecutive run-time for this application has been reached. Please restart.";
inline constexpr const char* kTradeAlertTitle = "Trade Alert!";

// The timer (control Timer of the main window): its shown or started event
// starts it (10.0 seconds), its closing event stops it, each tick is one pass.
// Restarts the timer with 3.0 seconds.
void form2TimerRestartFast();

// ---- Administrator buttons ----------------------------------------------------------------
// Admin "ADM": a click asks for the administrator phrase; AuditLog "SQL": a
// click opens the diagnostics log.

inline constexpr const char* kAdminPromptTitle = " Admin Status";
inline constexpr const char* kAdminPromptText = "Enter the admin password granted by the HLX Commissioner in order to "
                                                "become a commissioner of your league): ";
inline constexpr const char* kAdminPasswordTitle = "Admin Password";
