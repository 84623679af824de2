#pragma once
// The draft card's tag list and a pick put on the card from outside the
// draft planner (the player workbench's two buttons).
//
// The tag list is gDraftCardExtraA 1..20: player numbers as five-digit texts,
// the newest first; empty entries stand at the end. A player is tagged or
// on the card at most once: a second tag, or a second pick of a player the
// card already holds, changes nothing (one pick would otherwise take two card
// entries).
#include <functional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

// Whether the player number is among the tags (compared as numbers).
bool draftTagged(const LeagueData& d, int number);
// Whether an entry of the card (1..40) holds the player number in field 3.
bool draftCardHolds(const LeagueData& d, int number);

// Why a tag of the player would change nothing: no player number (0 or
// less), a player already tagged, or one the card already holds.
enum class DraftTagRefusal { None, NotAPlayer, AlreadyTagged, OnTheCard };
DraftTagRefusal draftTagRefusal(const LeagueData& d, const std::string& number);

// Tags the player: his number goes first, the others move down one place and
// the last drops off. A number of 0 or less, a player already tagged or one
// on the card changes nothing: false (draftTagRefusal says which).
bool draftTagPlayer(LeagueData& d, const std::string& number);

// Removes the number from the tags and sorts them in descending order, so
// that the empty entries go to the end. False (nothing changed) when he is
// not tagged.
bool draftUntagPlayer(LeagueData& d, int number);

// What putting a player of the draft search on the card did.
struct DraftCardTake {
    int slot = 0;          // the card entry filled, 0 when nothing happened
    int searchLine = -1;   // the line of the search result he came from
    std::string entry;     // the entry stored: field 1 "first last"
    bool careerMode = false;
    std::string careerText; // the "Information Only" text of a career-mode pick
    bool alreadyOnCard = false; // nothing happened because the card already holds him
};

// How the pick learns the seasons of a player: his first official season
// (by player number) and the season he debuted (by database id); 0 unknown.
struct DraftSeasonLookups {
    std::function<int(int number)> firstOfficialSeason;
    std::function<int(int dbId)> debutSeason;
};

// Puts the player of playerNumber on the card: the first line of the search
// result (searchLines, lines 0..count, the data lines of gDraftPlanList) whose
// field 3 is his number goes into the first empty entry of 1..32, field 1
// "last^first" turned to "first last". Nothing happens (slot 0) when count is
// 0 or less, the card's entries 1..32 are full, he is not in the result or
// the card already holds him. When the league has a season boundary (above
// 0) and his first official season lies after it, the entry's name carries
// the career-mode mark and careerText tells the owner why. The caller then
// takes him off the tags (draftUntagPlayer).
DraftCardTake draftCardTakeFromSearch(LeagueData& d, const std::vector<std::string>& searchLines, int count,
                                      int playerNumber, const DraftSeasonLookups& seasons);
