#pragma once
// The manager controls FORM4, tab layer 5: the owner's reserve roster. The
// list of reserve players (gOtfContract) with their pools, rankings and the
// league's messages; the selected player's photo, status and options; and the
// owner's decision for him (gOtfOffer): a signing-bonus offer, a short-term
// call-up (FORM50), a long-term contract, a pool change or none, and career
// mode on or off.
#include <string>

#include "kit/formref.h"
#include "leaguedata/leaguearrays.h"

enum class ReserveTabControl : int {
    Photo = 1140,       // the selected player's photo
    Career = 1145,      // "CAR"
    Status = 1150,      // the selected player's status
    Caption = 1155,     // "Reserve Roster - " + the league's name for it
    MakeOffer = 1160,   // "Make Offer $"
    SignShort = 1165,   // "Sign Short Term"
    SignLong = 1170,    // "Sign Long Term"
    PoolSearch = 1175,  // "More Pools?"
    Cancel = 1180,      // "Cancel Action"
    Players = 1185,     // the reserve players' names
    Options = 1190,     // the selected player's options
    List = 1195,        // the reserve roster
    Transactions = 1200,// the transactions state
    Pools = 1205,       // the pools found by "More Pools?"
    Background = 1210,
};

inline constexpr kit::FormRef<ReserveTabControl> kReserveTab{"FORM4"};

// The text of a rank cell for a ranking pair "rank / count": the rank with
// thousands separators and no leading zeros ("829", "1,234") when above 0,
// else "Unranked"; the percentile cell beside it
// (100 - 100 x rank / count, whole) only for a ranked player.
std::string reserveRankText(const std::string& rankingPair);
std::string reservePercentileText(const std::string& rankingPair);

// The owner's signing-bonus offer as stored for an answer of the offer box:
// its whole number of units followed by ",0", or "0,0" when that is not above 0.
std::string reserveOfferText(const std::string& answer);
// The pool number of a pool code of the "More Pools?" list (0 for any other text).
int reservePoolNumber(const std::string& code);

// Whether the career rule binds the player of a reserve slot: his first
// official season (identity record "FY") is after the league's season boundary.
bool reserveMustPlayCareer(const LeagueData& d, int slot);

// Refills the reserve roster list (the argument is not used).
void Form4_ReserveListFill(int unused);
// What the layer's refresh adds to the team rules' model: the photo, the
// list's focus row and the player combo's item of the selected slot.
void form4ReserveLayerShown();
