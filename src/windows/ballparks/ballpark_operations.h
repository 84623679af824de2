#pragma once
// The ballpark operations window FORM41 ("Ballpark Operations"): the parks of
// the league's teams, the park marketplace with the park change request, the
// park museum and the owner's own park (three tabs of it when the park has an
// alternate picture or a field diagram). Opened from the main window's
// toolbar and the individual player reports page.
//
// The window changes no team data itself, but its closing writes the team
// file and, when it differs from the copy taken at opening ("a_file41.orf" /
// "b_file41.orf" in the league folder) and the send queue does not mark the
// results as outdated (Z), queues the team file (C).
#include <cstdint>
#include <string>

void FORM41_Display(const std::string& parent);

// Closes the window when it is open and returns after its closing wrote the
// team file (GUI thread). The result getter calls it before an import.
void closeBallparkOperations();

inline constexpr const char* kParksOpenCopy = "a_file41.orf";
inline constexpr const char* kParksCloseCopy = "b_file41.orf";

// The park list row the owner last clicked (-1 none) and the configuration
// record of the owner's park (0 none); the record outlives the window and is
// cleared when another league or team is loaded.
extern int32_t gParkPickRow;
extern int32_t gMyParkRecord;
void resetBallparkLeagueState();

// The window repaints its pictures on every sizing once the owner has sized
// it the first time in the run; tests forget that first sizing.
void ballparkRepaintForget();
