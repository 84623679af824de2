#pragma once
// The trade offer record and the trade negotiator's slot routines.
//
// An offer record (column `tradeStr` of `trades8`) has four fields joined by
// "~":
//   1. the label: offer name "^" record id ("02_03_id12345.txt");
//   2. the team list: one entry per team 1..gNumTeams, each followed by "|";
//      the originator's entry holds "{OR-<result-set id>}" (and "{SE}" once
//      sent), the recipient's "{DS}"; status codes are appended to them:
//      "{SE}" sent and "{WI}" withdrawn on the originator's entry, "{RE}",
//      "{AC}" accepted and "{RF}" refused on the recipient's. "{RC}" may be
//      read but is never written;
//   3. and 4. the originator's and the recipient's side: six ","-items with
//      every blank removed: "from^to", the side's team, batters and pitchers
//      (five-digit numbers joined by ";", "R" after one that is to be
//      randomized), the units as typed, the picks ("draft-round-holder"
//      joined by ";").
// The client never writes "League Owned" into a record: the send sets the
// row's `lgown`.
#include <string>

#include "engines/rules/tradedesk.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamnames.h"

struct TradeSide {
    std::string teams;    // "from^to"
    std::string team;     // the side's own team
    std::string batters;  // ";"-joined numbers
    std::string pitchers; // ";"-joined numbers
    std::string units;    // as typed
    std::string picks;    // ";"-joined pick keys
};

struct TradeRecord {
    std::string label;    // offer name "^" record id
    std::string teamList; // entries each followed by "|"
    TradeSide from;       // the originator's side
    TradeSide to;         // the recipient's side
};

// The side as its six ","-items, blanks removed.
std::string tradeSideText(const TradeSide& side);
// The items of a side text (missing items empty).
TradeSide tradeSideParse(const std::string& text);
// The four fields joined by "~".
std::string tradeRecordText(const TradeRecord& record);
// True when the text has exactly four "~"-fields; fills `record`.
bool tradeRecordParse(const std::string& text, TradeRecord& record);

// A text to be placed inside a record (the owner's name in the label) with
// the record's separators "~", "|", "^", "," and ";" left out, and the
// braces of its status marks ("{AC}" ...), which a record holds only in its
// team list.
std::string tradeLabelText(const std::string& text);

// The team list the negotiator writes for a new offer: every team's entry
// empty but the originator's "{OR-<resultSetId>}" and the recipient's "{DS}".
std::string tradeTeamListNew(int numTeams, int from, int to, const std::string& resultSetId);
// What the send does to the text: "{SE}" before every "{OR".
std::string tradeMarkSent(const std::string& text);

// "from|to" of an offer text: the text is split at "|" into entries
// 1..numTeams; the originator is the entry holding "{OR" exactly once, the
// recipient the one holding "{DS" exactly once; either is empty when none does.
std::string tradeTeamsOf(const std::string& offerText, int numTeams);

// The record with `code` appended to its side's entry of the team list:
// "{SE}", "{WI}" on the originator's, "{RE}", "{RF}", "{AC}" on the
// recipient's, any other code leaves the text as it is. "" when the
// originator or the recipient cannot be found.
std::string tradeWithStatus(const std::string& offerText, int numTeams, const std::string& code);

// The offer record from the desk's slots: the player keys of the slots
// ("kind;number;mark;..."), the pick keys and both units texts. The label is
// drawn anew: three random capitals, "_", field 2 of gOwnerContact, "_", the
// result-set id without its points, "^", the record id. Field 2 is the
// working entry's team list. "FAIL" when one side has no batter, pitcher,
// units text (units "0" count) or pick.
std::string tradeInscribeOf(const LeagueData& d, const TradeDesk& desk, int from, int to, const std::string& unitsFrom,
                            const std::string& unitsTo);
// tradeInscribe over gLeague and gTradeDesk; a run-time error shows
// "Error <n> in tradeInscribe()." and gives "".
std::string tradeInscribe(int from, int to, const std::string& unitsFrom, const std::string& unitsTo);

// A player of the offer's two teams named in a slot text (blanks and "[R]"
// ignored); kind 1 batter, 2 pitcher; team 0 when none.
struct TradeSlotPlayer {
    int team = 0;
    int kind = 0;
    int slot = -1;
};
TradeSlotPlayer tradeSlotPlayerOf(const LeagueData& d, const TradeDesk& desk, const std::string& slotText);

// The randomize request of a slot. When the slot text holds no single "[R]"
// and the working entry is a four-field record, the player's number gets "R"
// in fields 3 and 4, the working entry is rewritten, " [R]" is appended to the
// slot text and the result is true (the caller refreshes the offer list).
// Otherwise nothing changes (a new offer's working entry holds only the team
// list) and the result is false.
bool tradeItemMarkROf(const LeagueData& d, TradeDesk& desk, std::string& slotText);
bool tradeItemMarkR(std::string& slotText);

// The report jump for the player named in the slot: "3|1|" (batter) or
// "3|3|" (pitcher), the team, "|" and the slot, into `jump`. 1 found, 0 not.
int tradeSlotPlayerKeyOf(const LeagueData& d, const TradeDesk& desk, const std::string& slotText, std::string& jump);
// Over gLeague and gTradeDesk into gReportJump.
int tradeSlotPlayerKey(const std::string& slotText);

// "name; position|kind;number;mark;id;slot" for the team's batter (searched
// first) or pitcher whose number the text gives; the mark is "[R]" when the
// number carries "R", else empty. "" when there is none, or its name is empty
// or "OPEN". Position: slotPositionLabel.
std::string tradePlayerSlotTextOf(const LeagueData& d, const SlotLabelReaders& readers, int team,
                                  const std::string& numberText);
std::string tradePlayerSlotText(int team, const std::string& numberText);

// "NXD; ", "DAN; " or "FAR; " for draft 1, 2, 3, the round with its ordinal
// suffix, " Rnd,", the original holder's name cut to 12 characters and
// " Pick"; "" for an empty key or a draft outside 1..3.
std::string draftPickTextOf(const LeagueData& d, const std::string& key);
std::string draftPickText(const std::string& key);
// The same text with the original holder's whole name (the tip of a pick
// whose tile or slot shows the name shortened).
std::string draftPickWholeTextOf(const LeagueData& d, const std::string& key);
std::string draftPickWholeText(const std::string& key);

// What the negotiator applies after a league-owned partner's rule ran.
struct TradeRuleOutcome {
    bool acted = false;      // the partner is league-owned
    std::string boxText;     // a message box to show ("" none)
    std::string boxTitle;    // its title, with the one button "OK"
    bool clearUnits = false;  // empty the partner's units box
    bool focusCancel = false; // the focus goes to the Cancel button
};
// kind 1 units, 2 picks, 3 other; side "O" ours, "D" theirs; the partner's
// units text and its three pick texts.
TradeRuleOutcome leagueOwnedTradeRulesOf(const LeagueData& d, const TradeDesk& desk, int kind, const std::string& side,
                                         const std::string& partnerUnits, const std::string partnerPicks[3]);
TradeRuleOutcome leagueOwnedTradeRules(int kind, const std::string& side, const std::string& partnerUnits,
                                       const std::string partnerPicks[3]);
