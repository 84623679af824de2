#pragma once
// The team-rule checks run when the manager-controls window is left: mode 1
// the bullpen roles, 2 the rotation, 3 the batting roster. Each returns the
// first failure's message + "|FAIL", or "|PASS".
//
// Mode 2 first normalises the rotation (whether or not the check is
// interactive): gRotationMode(gMyTeam) becomes 1 when the depth is below 6 and
// gRotationNext(gMyTeam) becomes 1 when it exceeds the depth. Then, for each
// rotation position 1..depth, the first of these fails:
//  (a) slot outside 0..prLimit, "OPEN", inactive or not under contract (SC,
//      contract field 0, not above 0): "Ineligible Pitcher in Rotation - " + name;
//  (b) gRosterPitcherStartOk not above 0: "Ineligible RP in Rotation - " + name
//      for a pool-3 pitcher or a reliever-only role (2), else the Pitcher text;
//  (c) the mop-up man: "Mop-Up Man not allowed in Rotation.";
//  (d) outside custom leagues, on a date holding "Oct", a pool 3 or 4 pitcher
//      without the career mark: name + " ineligible - RP and OEP cannot start
//      in the postseason unless in CAR mode.";
//  (e) gPitcherRealPlay above gLeagueStructure(2, 2): name + " ineligible due
//      to Excessive RPL.";
//  (f) rest: at his first start in the upcoming rows 0..diagGamesToCheck(2),
//      d days from today, he needs CEIL(9.0 - FAT) days (a pitcher recovers
//      1.0 FAT a day and needs 9.0 to start); when that is above d: name + "
//      must have at least " + (need - d) + " days more rest before he can pitch.".
// Mode 1, for the closer, set-up and mop-up slots that are not 18 (none):
//  "The " + role + " slot is empty or invalid." (outside 0..prLimit or
//  "OPEN"); role + " " + name + " is inactive."; name + " is not under
//  contract."; name + " is restricted to starting and cannot be the " + role +
//  "." (role 1); name + " cannot be both a starter and the " + role + "."
//  (closer or set-up in the rotation); name + " cannot hold more than one
//  bullpen role.".
// Mode 3: the active roster against gActiveRosterLimit, the substitutions, the
// platoons, then a starter for every position 2..9 (see diagnostics.cpp for
// the texts).
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

struct UpcomingGames;

// Mode 2's normalisation of the owner's rotation in d.
void normaliseRotation(LeagueData& d);

// The first failure of the mode over d ("" when none); `games` are the
// upcoming rows of d (used by mode 2's rest rule).
std::string diagnosticsFailure(const LeagueData& d, int mode, const UpcomingGames& games);

// What ABORT in the "Diagnostic Message" box leaves behind: the status text
// the main window shows. The windows decide what else ABORT does (the
// personnel windows refreshed, the manager window closed, the send lamp lit
// as failed: windows/portal/diagnostic_abort.h).
struct DiagnosticAbort {
    std::string statusLog;
};

struct DiagnosticsResult {
    std::string text; // message + "|FAIL" or "|PASS"
    // interactive 1 with a failure: the question to ask
    bool ask = false;
    std::string title;                // "Diagnostic Message"
    std::string question;
    std::vector<std::string> buttons; // "OK, I'LL FIX!", "ABORT"
    DiagnosticAbort abort;            // what ABORT does
};

// The whole check over d (mode 2 normalises d first and builds its upcoming rows).
DiagnosticsResult diagnosticsOf(LeagueData& d, int mode, int interactive);

// 1 only while ABORT is closing the manager window; its closing then writes nothing.
extern int gDiagFailed;

// diagnostics(mode, interactive, caller form) over the loaded league; mode 2
// also rebuilds the upcoming rows (rotationNextTwelve). A run-time error shows
// "Error  n in diagnostics()." and gives "Diagnostic could not complete.|FAIL"
// (never a pass).
// The caller argument is not used (the callers pass 0).
DiagnosticsResult diagnostics(int mode, int interactive, int caller);
