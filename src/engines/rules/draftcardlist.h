#pragma once
// Editing the owner's draft card: inserting, removing and moving entries and
// the contingency marks, over the draft card arrays of the league.
//
// Slots 1 to 32 of gDraftCardPick are the card the owner edits; slots 33 to
// 40 come from the card file and are kept exactly as they are. Every bid in
// gDraftCardPickNo belongs to the entry in its slot and moves with it.
//
// A contingency is the suffix "," + "^" + the other player's number (his
// field 3) + ":" + his name (his field 1) at the end of an entry; the card
// shows and counts it only when the entry holds exactly one "^".
#include <string>

#include "leaguedata/leaguearrays.h"

inline constexpr int kDraftCardSlots = 32;     // the slots the owner edits
inline constexpr int kDraftContingencyLimit = 10;

// The card row of the last cell click on the card list (1-based); the
// contingency window works on this entry.
extern int32_t gSelCardRow;

// The number of filled slots among 1 to 32.
int draftCardCount(const LeagueData& d);

enum class DraftCardInsert {
    Placed,   // the entry is on the card
    CardFull, // slots 1 to 32 are all taken: nothing changed
    Refused,  // an empty entry or a slot outside 1 to 32: nothing changed
};

// The box that tells the owner a full card took no new player.
inline constexpr const char* kDraftCardFullTitle = "Draft Card Full";
inline constexpr const char* kDraftCardFullText =
    "Your draft card already holds 32 players. Remove a player from the card before you add another.";

// Puts the entry into slot `slot` (1 to 32) with bid 0; the entries from
// there down to the first empty slot move one slot down with their bids.
// Slot 0 puts it into the first empty slot. A full card takes nothing. *at
// receives the slot the entry went to.
DraftCardInsert draftCardInsert(LeagueData& d, int slot, const std::string& entry, int* at = nullptr);

// Deletes the entry of `slot` (1 to 32) and its bid; the entries below it up
// to slot 32 move up one slot with their bids, and slot 32 becomes empty with
// bid 0. Returns the deleted entry's pool number (field 9), 0 when the slot
// was empty or outside the card.
int draftCardDelete(LeagueData& d, int slot);

// Takes the entry of slot `from` out and puts it back at slot `to` (both 1
// to 32), the entries between shifting to make room, each with its bid.
// False (nothing moved) for an empty or outside slot.
bool draftCardMove(LeagueData& d, int from, int to);

// The card entry of a pool search's data line: the name "surname^given"
// becomes "given surname".
std::string draftCardEntryOfPlanLine(const std::string& planLine);

// ---- Contingencies -----------------------------------------------------------

// Whether the entry holds exactly one "^" (a contingency the card shows).
bool hasDraftContingency(const std::string& entry);
// The card entries 1 to 32 holding exactly one "^".
int draftContingencyCount(const LeagueData& d);
// The suffix that makes an entry contingent on `other`.
std::string draftContingencySuffix(const std::string& other);
// The entry cut before its first ",^" (unchanged without one).
std::string draftContingencyRemoved(const std::string& entry);
// The card list's contingency text of an entry ("Draft <surname> only if I
// can't get <surname>"), "" without exactly one "^".
std::string draftContingencyText(const std::string& entry);
