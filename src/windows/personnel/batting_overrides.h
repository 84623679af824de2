#pragma once
// The batting overrides window FORM6 ("Batting Roster Overrides"): the usage
// overrides of one batter of the owner's team (activation, defensive
// permissions, start, a defensive substitution, baserunning, hit and run,
// bunting, pinch hitting and a platoon pairing), his photo, name block,
// profile, biography and logos, a comparison of his season rates with his
// pool's, and on a second layer the assessment briefing. Every edit goes at
// once into the owner's league arrays; the manager controls write the team
// file when they close.
//
// The window owns the slot it edits: it shows and edits one batter, the one
// of gSelBatterSlot when it last filled. The batting tab that changes
// gSelBatterSlot while the window is open calls battingOverridesFollow(),
// which refills the window for the new batter.
#include <functional>
#include <string>
#include <vector>

// Opens the window over the parent ("Form4") for the batter of gSelBatterSlot.
void FORM6_Display(const std::string& parent);

// The batting tab chose another batter (gSelBatterSlot) while the window is
// open: the window is brought back and refills for him after the current event.
void battingOverridesFollow();

// The batter slot the window shows and edits (-1 while it is closed).
int battingOverridesSlot();

// Fills the comparison grid for a batter slot of the owner's team; a slot
// below 0 does nothing.
void Form6_CompareFill(int slot);

// The situation a platoon partner starts in, given the other member's:
// "None" (0) and "Home" (1) give "Away" (2), "Away" gives "Home", "Vs. Lefty"
// (3) gives "Vs. Righty" (4) and back.
int platoonComplement(int situation);

// The rate cells of a season line x(n) under the grid's columns "AVG" to
// "SBA"; a rate whose denominator is 0 reads "-".
std::vector<std::string> battingRateCells(const std::function<double(int)>& x);
