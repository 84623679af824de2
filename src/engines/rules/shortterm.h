#pragma once
// The short-term call-up of a reserve player: the lengths the league quotes
// for a reserve slot and the decision codes they are stored under in the
// owner's decision (gOtfOffer, "0,1" to "0,6"; "0,0" none).
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

struct ShortTermLength {
    const char* name; // "15 Day" ... "120 Day"
    const char* code; // "0,1" ... "0,6"
};
// The six lengths in their order (items 2 to 7 of the entry's "^"-list).
const std::vector<ShortTermLength>& shortTermLengths();

inline constexpr int kReserveSlots = 20;
inline constexpr const char* kNoDecision = "0,0";
inline constexpr const char* kCurrentlyUnsignable = "Currently unsignable";

// The lengths quoted for reserve slot 1 to 20 (a cost above 0), in order;
// none for a slot outside.
std::vector<ShortTermLength> shortTermOffersOf(const LeagueData& d, int slot);
// The code of the first length whose name the text holds exactly once; "" for none.
std::string shortTermCodeOf(const std::string& text);
