#pragma once
// The loan request window FORM45, opened from the team finances window while
// the club holds loan rights. Leaving it through the exit button with an
// amount from 50 to 500 units files the request: the loan request file
// (team8 + ".loa" in the league folder, the amount as typed and CR LF) is
// written, queued for upload (code L), and the loan shows on the owner's
// ledger at once. A file that cannot be written or a queue that refuses the
// request is told to the owner as a failure; the ledger then stays as it was.
#include <string>

void FORM45_Display(const std::string& parent);

// The loan request file of the loaded league's owner.
std::string loanRequestFileName();

// The pause between queueing the request and the confirmation (ms).
extern int gLoanConfirmPauseMs;
