#pragma once
// The trade negotiator's side of the trade scanner (server/tradescan.h):
// starting a scan for the negotiator's lists and filling them from its
// offers, the teams of a scanned offer, and answering, withdrawing and
// marking an offer on the league server. The lists themselves and the offer
// texts are computed by engines/rules/tradelist.h and tradestr.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engines/rules/tradelist.h"

// tradeListFill(team a, team b): starts the trade scanner unless one runs
// and returns the scanning texts. `startScan` defaults to startTradeScanThread.
std::vector<TradeListText> tradeListFill(int teamA, int teamB, const std::function<bool()>& startScan = {});

// True while the scanner the fill waits for still runs.
bool tradeListScanRunning();

// After the scan: tradeListFillFrom over the scan's offers.
std::vector<TradeListText> tradeListFillAfterScan(int teamA, int teamB);

// The teams of offer `index` of the trade scanner's snapshot, over gLeague
// (tradeTeamsOf).
std::string tradeTeamsOfOffer(int index);

// A change of an offer's status as the GUI thread asks it: the offer of the
// trade scanner's snapshot and the loaded league, copied there, so that the
// write can run on a server job.
struct TradeStatusChange {
    int32_t id = 0;        // the offer's `trades8` row
    std::string offerText; // its record as the scanner read it
    std::string league;    // gLeagueAlias
    int numTeams = 0;      // gLeague.gNumTeams
    int team = 0;          // gLeague.gMyTeam, the owner's team
    std::string code;      // the status code to append ("{AC}", "{WI}", ...)
};
// The change of offer `index` of the trade scanner's snapshot to `code`, in
// the loaded league (on the GUI thread).
TradeStatusChange tradeStatusChangeOf(int index, const std::string& code);

// Appends the change's code to its offer (see tradeWithStatus) and writes the
// record back into its `trades8` row with `updated` = 1. The row is named by
// its id, the league and the owner's side of it: the recipient (`toTeam`) for
// "{RE}", "{RF}" and "{AC}", the originator (`fromTeam`) for "{SE}" and
// "{WI}", either for any other code (which leaves the text as it is). True
// when exactly one row changed; the caller then starts the trade scanner
// unless it runs. False when the offer has no originator or recipient, the
// owner holds no side of it, or the statement failed (after the retry rule,
// context "Writing Trade Offer"). Runs on a server job.
bool tradeStatusWrite(const TradeStatusChange& change);

// The `trades8` row the trade negotiator's Send Offer inserts.
struct NewTradeOffer {
    std::string league;
    int toTeam = 0;
    int fromTeam = 0;
    std::string stamp;
    std::string tradeStr;
    int lgown = 0;
    std::string msg;
    int valueFrom = 0;
    int valueTo = 0;
};
// Inserts the row (`id` assigned by the server, `updated` 2, `tradeValVer` 1)
// on a borrowed write connection, every value bound, with the retry rule
// (context "Writing a trade") after a failure. True when the row is in. Runs
// on a server job (server/serverjob.h).
bool tradeOfferInsert(const NewTradeOffer& row);

// The note stored with offer `id` (`trades8`.`msg`), "" when none or it
// cannot be read.
std::string tradeOfferNote(int id);
