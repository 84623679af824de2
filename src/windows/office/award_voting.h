#pragma once
// The award voting window FORM46: the owner's ranked ballots for the MVP and
// the Cy Young award over the 16 contenders of each (gBallotMvpName,
// gBallotCyName), 1 to 9 votes per chosen candidate, each value once per
// ballot. Every change rewrites the award ballot file (team8 + ".bal" in the
// league folder, 32 CR LF lines); the votes read back from it at opening
// follow their players' numbers. "Send Ballot" queues the file (code B) only
// when both ballots carry at least 30 votes, and tells the owner when the
// file cannot be written or the queue refuses it.
#include <string>

void FORM46_Display(const std::string& parent);

// The award ballot file of the loaded league's owner.
std::string ballotFileName();

// "View Candidates" shows the award contenders' statistics in the player
// reports (ui/module_services.h); the button stays disabled without them.
