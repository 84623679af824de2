#pragma once
// The waiver claims' check: every pool that holds a claim needs a maximum
// number of acquisitions.
//
// A claim (gWaiverSelection 1..36) is a comma list whose field 3 is the pool
// number 1..12. Pool 5 has no limit control in the waiver window, so a claim
// from pool 5 always fails; the rule is kept as it stands.
#include <string>

#include "leaguedata/leaguearrays.h"

struct WaiverCheckResult {
    std::string text; // the lines + "|FAIL", or "|PASS"
    std::string box;  // "Err = " + number + CR LF + the claim, after a run-time error
};

// For each pool 1..12 in order with a claim and a gWaiverMaxByPool below 1:
// "You have not specified maximum acquisitions for " + pool code (gPoolCode) +
// "." + CR LF. Stops at a run-time error with the box of the claim being read
// and "|FAIL" after the lines found so far.
WaiverCheckResult waiverCheckOf(const LeagueData& d);
// waiverDiagnostic(argument not used) over the loaded league; shows the box.
WaiverCheckResult waiverDiagnostic(int unused);
