#pragma once
// The team finances window FORM42: the owner's view of the franchise's money
// for the season in six tabs (overview with the loan and trainer services,
// revenue and expense ledgers, performance revenues with the values table,
// home attendance with the ticket price, the supplemental draft reserve).
//
// The owner's decisions live in the team-record values while the window is
// open. Closing writes the team file and, when it differs from the copy taken
// at opening ("a_file42.orf" / "b_file42.orf" in the league folder) and the
// send queue does not mark the results as outdated (Z), queues the team file
// (code C) for the main window's automatic send. A team file that cannot be
// written stops the closing: nothing is compared or queued.
#include <string>

void FORM42_Display(const std::string& parent);

// Closes the window when it is open and returns after its closing wrote the
// team file (GUI thread). The result getter calls it before an import.
void closeTeamFinances();

// The snapshot files of the window in the league folder.
inline constexpr const char* kFinancesOpenCopy = "a_file42.orf";
inline constexpr const char* kFinancesCloseCopy = "b_file42.orf";
