#pragma once
// The owner's draft card "<team8>.dra" in the league folder: the wanted
// players with their bids, the card's option texts, the pool limits and the
// exclusion pairs, 152 lines:
//   1-80     per pick 1..40: gDraftCardPick (whole line), gDraftCardPickNo (number)
//   81-100   gDraftCardOption 1..20 (read back as one input field each)
//   101-112  gDraftPoolLimit 1..12 (numbers)
//   113-152  per entry 1..20: gDraftCardExtraA, gDraftCardExtraB (whole lines)
// The league's draft results "DraftRes.dra" hold one block per team: the team
// number, then a card in the same layout.
#include <filesystem>
#include <string>
#include <string_view>

#include "leaguedata/leaguearrays.h"

inline constexpr int kDraftCardLines = 152;
inline constexpr const char* kDraftResultsName = "DraftRes.dra";

// The owner's card in the league folder (team8 of gMyTeamName + ".dra").
std::filesystem::path draftCardPath(const LeagueData& d);

// The card's 152 lines from the arrays.
std::string draftCardBytes(const LeagueData& d);

// Reads a card's 152 lines into the draft card arrays. The card is read into a
// copy first: a card cut short (run-time error 62) or with a bid too large
// (error 6) raises and leaves the arrays as they were.
void parseDraftCard(std::string_view bytes, LeagueData& d);

// Writes the card from the arrays, replacing the old file whole. Returns 1
// when written; on a failure shows "Error <n> saving Draft Card.", leaves the
// previous card as it was and returns 0.
int saveDraftCard();
int saveDraftCard(const LeagueData& d);

// The owner's block of the draft results (bytes of DraftRes.dra): blocks are
// read one after another, at most gNumTeams of them, until the one whose team
// number is gMyTeam; that card then goes into the arrays and true is returned.
// The cards of other teams never reach the arrays. False when no block is the
// owner's or the results are cut short; the arrays are then untouched.
bool takeOwnerDraftCard(std::string_view draftResults, LeagueData& d);

// After new results: when DraftRes.dra of the league folder holds the owner's
// block, the owner's card becomes that card and is saved (true). Otherwise
// nothing changes (false). The results files themselves are left for the
// caller to archive or remove.
bool installDraftCardFromResults(LeagueData& d);

enum class DraftCardLoad {
    Loaded, // the owner's card was read back into the arrays
    Remade, // it could not be read: it was deleted and written anew from the arrays
};
DraftCardLoad loadDraftCard(LeagueData& d);
