#pragma once
// The trade negotiator's working state in one place: the slots of the offer
// being composed or answered, the lists of both teams, the names that may not
// be traded, the selected player and partner, and the working offer entry.
//
// The slot and list arrays are the program-wide ones (leaguedata/
// programarrays.h, emptied on a league switch); the desk refers to them so
// that every trade routine reaches the same arrays through one object. The
// offers themselves are the trade scanner's snapshot (tradeScanState()).
#include <cstdint>
#include <string>

#include "leaguedata/programarrays.h"
#include "platform/checked_array.h"

struct TradeDesk {
    // Slot keys of the offer: players 1..5, picks 1..3; A the originator's
    // side, B the recipient's.
    StrArray<1>& gTradeOfferPlayersA = ::gTradeOfferPlayersA;
    StrArray<1>& gTradeOfferPlayersB = ::gTradeOfferPlayersB;
    StrArray<1>& gTradeOfferPicksA = ::gTradeOfferPicksA;
    StrArray<1>& gTradeOfferPicksB = ::gTradeOfferPicksB;
    // The lists of both teams (side 0 or 1): players rows 0..39, picks 0..24.
    StrArray<2>& gTradePlayersA = ::gTradePlayersA;
    StrArray<2>& gTradePlayersB = ::gTradePlayersB;
    StrArray<2>& gTradePicksA = ::gTradePicksA;
    StrArray<2>& gTradePicksB = ::gTradePicksB;
    // Names of each side that may not be traded (side 0 or 1, rows 0..39).
    StrArray<2> gTradeIneligible{ArrayBounds{0, 1}, ArrayBounds{0, 39}};
    int32_t gSelPlayerId = 0;        // the player picked in a list
    int32_t gTradePartnerChoice = 0; // the partner team, 1..gNumTeams
    int32_t gTradeDraft = -1;        // the offer entry being worked on, -1 a new offer
    int32_t gTradeDraftState = 0;    // 0 a new offer, 1 an offer of the owner's team, 2 one it received
    int32_t gTradeValue = 0;         // the offer's value, 0 until the negotiator works it out
    // The working offer entry: for a new offer only the team list, for an
    // offer being answered the whole four-field record. The negotiator copies
    // it from the scanner's snapshot when it opens an offer.
    std::string workingOffer;

    // Back to an empty desk (the shared arrays keep their bounds, emptied).
    void clear();
};

// The negotiator's desk.
extern TradeDesk gTradeDesk;

// The report jump: a request such as "3|1|<team>|<slot>" that the statistical
// reports window opens at (a player's report, a draft result). Empty when none
// is pending.
extern std::string gReportJump;
