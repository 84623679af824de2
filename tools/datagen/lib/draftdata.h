#pragma once
// The draft data of a generated league: a seed order and a few traded picks,
// draft cards of fictional pool players, the draft results file of a whole
// draft ("DraftRes.dra": one card block per team) and the readable pick list
// ("Draftresult.txt", which the import archives as
// "Archive\Draft_Result_<set id>.dra").
#include <cstdint>
#include <filesystem>
#include <string>

#include "leaguedata/leaguearrays.h"

namespace datagen {

// Seeds 1..gNumTeams (worst record first), every pick with its own team, then
// a few picks traded: among them the owner's second-round pick of the next
// draft goes away and another team's first-round pick comes to him.
void shapeDraftPicks(LeagueData& d, uint64_t seed);

// A draft card entry of a fictional pool player (given name and surname,
// value, player number, first season, hand, pool code, database id, era,
// pool number, set code, positions for pool 12).
std::string draftCardEntry(uint64_t seed, int index);

// The owner's card for the demo: 12 entries with bids, two of them
// contingent on a player above them, one tagged player, the units allotted
// and the pool limits; the bytes of "<team8>.dra".
std::string demoOwnerDraftCard(uint64_t seed);

// "DraftRes.dra" of a whole draft: per team its number, then its card after
// the draft (what it still wants, in the card layout).
std::string wholeDraftResults(const LeagueData& d, uint64_t seed);

// "Draftresult.txt" of a draft: a title line, a rule line, then one line per
// pick of rounds 1 to 4 in seed order, ending with an empty line.
std::string draftResultText(const LeagueData& d, uint64_t seed, const std::string& title);

// The demo league folder's draft files: the owner's card "<team8>.dra"
// (demoOwnerDraftCard; only when writeCard) and three draft results of earlier seasons in
// "Archive\", as the import archives them ("Draft_Result_" + set id without
// its dot + ".dra"; ids of different lengths). False with a reason on failure.
bool writeDemoDraftFiles(const std::filesystem::path& leagueFolder, const LeagueData& d, uint64_t seed, bool writeCard,
                         std::string* error);

} // namespace datagen
