#pragma once
// Team rules of the draft planner: the draft information texts, the bid order
// of the draft card, the pool limits and their check, and the search of the
// draft pool file for one pool and draft layer.
//
// Routines here never touch a window: a slider to move or a question to ask
// comes back as data for the window to apply.
//
// A draft card entry (gDraftCardPick 1..40) is a comma list: 1 name, 2 value,
// 3 player number, 4 first season, 5 hand letter, 6 pool code, 7 database id,
// 8 era number, 9 pool number, 10 set code, 11 positions (pool 12 only). The
// card that the owner edits is slots 1 to 32.
#include <cstdint>
#include <string>
#include <vector>

#include "engines/rules/poolplayers.h"
#include "leaguedata/leaguearrays.h"
#include "platform/checked_array.h"

// The iteration (1, 2 or 3) of the next draft event, 0 when the league has
// none; the draft planner's layer fill sets it.
extern int32_t gDraftLimitsAuto;
// The data line of each player the last draft search found (same index as
// gDraftPoolList, which holds the display lines).
extern StrArray<1> gDraftPlanList;
// The number of players the last draft search found.
extern int32_t gDraftListSel;

// ---- The next draft ---------------------------------------------------------

// The next draft event: the first gLeagueSetting(1..40) holding "draft="
// exactly once; its fourth comma field reads "draft=" + iteration + "." +
// type. Both 0 when there is none.
struct NextDraft {
    int entry = 0; // the gLeagueSetting index, 0 for none
    int iteration = 0;
    int type = 0;
};
NextDraft nextDraftOf(const LeagueData& d);

// The type texts are draftTypeText of engines/stats/calendar.h.

// draftSeedBuildText: the draft text, "|", the draft type text of the next
// draft. The draft text is "Draft seed: " + the owner's seed (gTeamDraftSeed)
// + its ordinal suffix + " pick in each round", CR LF, "Picks held: " and the
// picks the owner holds in the next draft (draft 1 of gDraftPickTable), round
// by round in pick order, each "R" + round + "-" + the whole name of the team
// the pick first belonged to, joined by ", "; "None" when he holds none.
std::string draftSeedTextOf(const LeagueData& d);
std::string draftSeedBuildText();

// ---- Bids -------------------------------------------------------------------

// Whether a draft type text names a bid draft ("bid" in any letter case).
bool isBidDraftText(const std::string& typeText);

// draftCardSortByBids over the given arrays: in a bid draft every bid below 1
// becomes 0 for a filled entry and -1 for an empty one, and the 40 entries
// are sorted by bid, highest first, each entry moving with its bid; equal bids
// keep their order. Outside a bid draft nothing changes. True when it sorted.
bool draftCardSortByBidsOf(LeagueData& d);
// The same over the loaded league (run-time errors trapped).
void draftCardSortByBids();

// ---- Pool limits ------------------------------------------------------------

// Whether a pool has a limit the owner sets (range 0 to 6): pools 1 to 4 and
// 6 to 12 (pool 5 has none).
bool draftPoolHasLimit(int pool);

// A limit the rules moved: the pool's limit slider shows the value.
struct SliderMove {
    int pool = 0;
    int value = 0;
    bool operator==(const SliderMove&) const = default;
};

struct DraftPoolLimitResult {
    int result = 0;
    std::vector<SliderMove> moves; // at most one
};

// draftPoolLimit(pool, value, mode) for the iteration `iteration`:
// - mode 2: the number of card entries 1 to 32 whose pool (field 9) is `pool`;
// - mode 1: in iteration 1 sets gDraftPoolLimit(pool) to the value only when
//   the limit differs from it and is below 2; in iterations 2 and 3 always
//   sets it; when it sets, the pool's slider moves to the value and the result
//   is the pool number, else 0. No iteration (0) sets nothing.
// A pool outside 1 to 12 gives 0 and sets nothing.
DraftPoolLimitResult draftPoolLimitOf(LeagueData& d, int pool, int value, int mode, int iteration);
// The same over the loaded league and gDraftLimitsAuto.
DraftPoolLimitResult draftPoolLimit(int pool, int value, int mode);

// The question a units entry above the Supplemental Draft Account raises.
struct UnitsQuestion {
    bool ask = false;
    std::string title; // "Supplemenal Units Query"
    std::string text;
    int account = 0;   // gSuppAccount rounded to whole units
};

struct DraftLimitsResult {
    std::string text; // message, CR LF, supplemental notice, "|PASS| 0" or "|FAIL| 0"
    std::vector<SliderMove> moves;
    UnitsQuestion question;
};

// draftLimitsCheck with the "Automate Draft Limits" box state and the text of
// the control whose leading number is the units entry (empty for none):
// - box off: each card slot 1 to 32 whose pool p (field 9, 1 to 12) has a
//   limit below 1 gives the line "  " + slot (two digits) + " - " + field 6 +
//   ", " + field 1; any line makes the message "Current limit settings will
//   not allow you to draft the following players: " + CR LF + the lines (CR LF
//   between them) and the result FAIL;
// - box on: each filled slot's pool goes through draftPoolLimitOf (value 1 in
//   iteration 1, the pool's count on the card in iterations 2 and 3); a
//   changed limit gives the iteration's notice; the result is PASS;
// - supplemental notice (gUseSupplementalDraft "Y" only): a filled slot of
//   the supplemental layer (Standard: field 8 equals gLeagueStructure(10, 9);
//   Random or Sequential: field 10 occurs once in the supplemental set list)
//   whose value (field 2) exceeds the allotted units gDraftCardOption(1);
// - units question: the number at the start of the control text above the
//   account (gSuppAccount + 0.5 rounded down).
DraftLimitsResult draftLimitsCheckOf(LeagueData& d, bool autoBox, int iteration, const std::string& controlText);
// The same over the loaded league and gDraftLimitsAuto (a run-time error gives
// "|FAIL| 0" after its box).
DraftLimitsResult draftLimitsCheck(bool autoBox, const std::string& controlText);
// The owner's answer to the units question: Yes stores the account value in
// gDraftCardOption(1), No stores "0"; the result is the text for the control.
std::string draftUnitsAnswer(LeagueData& d, const UnitsQuestion& q, bool yes);

// ---- Pool search ------------------------------------------------------------

// The value of a pool player on the draft lists: the record's value base held
// to 0 to 999, times the league economy factor (1 for now: the one place
// where a league-wide salary level would scale pool values).
double salaryEconomyFactor(const LeagueData& d);
int salary_Adjustor(int32_t number, int pool, int valueBase);
int salaryAdjustedValue(const LeagueData& d, int pool, int valueBase);

// Which players the hand radio buttons keep.
enum class HandFilter { All, Lefties, Righties };

struct DraftSearch {
    int era = 0;          // the layer's era number
    int pool = 0;
    int rosterFlag = 1;   // 1 leaves out players on a league roster
    std::string mode = "draft";
    HandFilter hands = HandFilter::All; // applied in mode "draft" only
    std::string sort = "0..9";          // "0..9" or "A..Z"; anything else keeps file order
    std::string layer = "reg";          // "reg" or "sup"
};

struct DraftRows {
    std::vector<std::string> pool; // display lines
    std::vector<std::string> plan; // data lines, same order
};

// The players of one pool and draft layer (inDraftLayer), file order, each
// once (a player listed under several positions of pool 12 with the codes
// joined by ":"), without rostered players (roster flag 1), players of value
// 0, and in mode "draft" the other hand ("Lefties" drops "R", "Righties" drops
// "L"; the hand letter is the throwing hand for pitcher pools 1 to 5, else
// the batting hand), sorted as asked.
// Display line: value (3 digits), " " + hand, " " + pool code, " " + surname,
// " " + given name, positions. Data line: surname + "^" + given name, value,
// number (5 digits), first season (4), hand, pool code, database id (6), era
// (2), pool (2), set code, positions (pool 12 only).
DraftRows draftRowsOf(const LeagueData& d, const std::vector<PoolRecord>& records, const DraftSearch& s,
                      const PoolLayerSources& src);

// draftListFill over the loaded league and the data folder's pool file: fills
// gDraftPoolList and gDraftPlanList (bounds 0 to the count - 1, at least 0),
// sets gDraftListSel to the count and returns the last index (0 for none or
// one; callers tell none by an empty gDraftPlanList(0)). A run-time error
// shows "Error  n in draftListFill(). nFound=" + the count and gives 0.
int draftListFill(const DraftSearch& s);
