#pragma once
// The reserve roster's rules: whether transactions are open today, and the
// status and options texts of a reserve slot.
//
// A reserve entry (gOtfContract, slots 1 to 20) is "days left,name,n,pool,
// database id,sim id,season cost" and, after the first "|", a "^"-list:
// item 1 above 0 when the player insists on a long-term deal, items 2 to 7
// the costs of the 15, 30, 45, 60, 90 and 120 day contracts (0 not offered),
// item 8 the league's message. The owner's decision (gOtfOffer) is
// "units,option": "0,0" none, "n,0" a signing-bonus offer, "0,1".."0,6" a
// short-term call-up, "0,10" a long-term contract, or
// "PoolChangeRequested,pool".
#include <functional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

struct TransactionsState {
    std::string state = "OPEN";
    std::string flag = "Y"; // "Y" while long-term contracts may be offered
    // The pictures of the program folder's "skn\" to paint on the manager
    // reserve tab's transactions state, in painting order (closed.png last for flag "N").
    std::vector<std::string> pictures;
    std::string text() const { return state + "|" + flag; }
};

// Today's transactions state, the later conditions overriding the earlier:
// "OPEN" (open.png); "CLOSED - Reopens after Draft" (opens_after_draft.png)
// when gReserveRoster is "Off", entry 1 of gLeagueSetting holds
// "transactions=0" or holds "draft" exactly once, or today's date
// (gDayDate(gTodayIndex)) holds "Oct"; "CLOSED - Custom Sim" (unavailable.png)
// in a career-mode league whose reserve roster is "Off". The flag is "N"
// (closed.png) when today's date holds "Sep" exactly once.
TransactionsState transactionsStateOf(const LeagueData& d);
// transactionsStatus(): the state text "state|flag" of the loaded league
// (the window paints `pictures`).
TransactionsState transactionsStatus();

struct ReserveSlotText {
    std::string status;
    std::string options;        // lines joined by CR LF
    bool actionEnabled = false; // the reserve tab's CAR button: a call-up or an offer is pending
    std::string text() const { return status + "|" + options; }
};

// The status and options of reserve slot 1 to 20 of the owner. The career
// note comes first in a pending call-up's or offer's status, one blank before
// the status. `firstSeasonOf(simId)` gives the player's first official season
// (0 unknown); a player whose first season is after gSeasonBoundary must play
// in career mode. A slot without an entry (field 1 not above 0) gives empty
// texts.
ReserveSlotText reserveSlotTextOf(const LeagueData& d, int slot, const std::function<int(int)>& firstSeasonOf);
// otfTextBuild(slot) over the loaded league (first seasons from the identity
// records); a run-time error shows "Error  n in otfTextBuild()." and gives
// empty texts with the button off.
ReserveSlotText otfTextBuild(int slot);
