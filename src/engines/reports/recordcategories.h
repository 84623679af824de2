#pragma once
// The record categories of the single-season records (leaguedata/
// recordfile.h): what the numbers 1 to 100 of either half of a record file
// mean, the names the records window offers in its four category lists, the
// scale and number mask of each category's value, and the rows of the four
// record lists. Pure: the client ranks nothing and applies no qualifier (the
// minimums in the names are the server's; the files arrive ranked).
//
// Groups: 1 to 30 pitching, 31 to 65 offense, 66 to 100 defence. The same
// numbers index the team half; its 85 to 100 carry team-only names
// ("Defensive Efficiency Rating" ...), offered in the Team Miscellaneous list.
#include <string>
#include <string_view>
#include <vector>

#include "leaguedata/recordfile.h"

// ---- Names ---------------------------------------------------------------------------------

// The individual category names, indexed 1 to 100 (entry 0 unused).
using RecordCategoryNames = std::vector<std::string>;

// The two name sets of the defence ratings 66 to 73.
enum RecordNameKind : int {
    kRecordNamesIndividual = 1, // "Defensive Rating @ Catcher" ...
    kRecordNamesTeam = 2,       // "Fielding @ Catcher" ...
};

// Makes the table 101 entries long when it is shorter and writes the names 1
// to 65 and 74 to 100; 66 to 73 from the kind's set (1 or 2), left as they
// were for any other kind.
void recordCategoryNames(RecordCategoryNames& names, int kind);

inline constexpr int kFirstTeamOnlyCategory = 85;
// The sixteen team-only names of the team half's 85 to 100, in order.
const std::vector<std::string>& teamOnlyCategoryNames();

// ---- The four category lists ------------------------------------------------------------------

enum class RecordCategoryList : int { Pitching, Offense, Defense, TeamMiscellaneous };

// The categories a list offers, first to last: Pitching 1-30, Offense 31-65,
// Team Miscellaneous 85-100, Defense 66-100 with the individual records
// shown (tab 1) and 66-84 with the team records shown (tab 2): the team
// half's 85 to 100 are the team-only categories of the Team Miscellaneous
// list, not the assists and putouts the Defense names say.
int recordListFirstCategory(RecordCategoryList list);
int recordListLastCategory(RecordCategoryList list, int tab);
// The category of the list's entry at position p (from 0); 0 for a position
// the list does not offer.
int recordCategoryAt(RecordCategoryList list, int tab, int position);
// The texts the list offers (names of the kind set in `names`).
std::vector<std::string> recordListEntries(RecordCategoryList list, int tab, const RecordCategoryNames& names);

// ---- Values ------------------------------------------------------------------------------------

// Which rules scale a record value: the category's own (chosen from the
// Pitching, Offense or Defense list) or those of the Team Miscellaneous list,
// under which 85 to 87 (efficiency and winning percentages) are thousandths.
enum RecordRules : int { kRecordRulesIndividual = 1, kRecordRulesTeamOnly = 2 };

// Field 1 of a record line as shown: read as a number, then
//   1-4 (earned run averages) as stored, "* #.00";
//   20, 21 (innings, stored in hundredths) / 100, "* ##.00";
//   5-9, 31-38, 66-73 (averages and ratings, in thousandths) / 1000, "* #.000";
//   every other category a count, "* ###";
// with the team-only rules 85-87 / 1000, "* #.000". "" for rules other than
// 1 and 2 or a category outside 1-100.
std::string recordValueText(std::string_view field, int category, int rules);

// ---- The record lists -------------------------------------------------------------------------

enum class RecordListKind : int {
    LeagueIndividual,     // #, Record, Holder, Team, Stamp
    AllLeaguesIndividual, // #, Record, Holder, Team, League, Stamp
    Team,                 // #, Record, Holder, Park, League, Date Recorded (league and all leagues)
};

// The rows of a record list for category c: one per rank 1 to 20 whose entry
// is no empty slot, in rank order, numbered from 1 (" 1" to "20", mask "* ");
// the value by the rules (the individual lists always use the individual
// rules). Nothing for a category outside 1-100.
std::vector<std::vector<std::string>> recordListRows(const RecordTable& table, RecordListKind kind, int category,
                                                     int rules);
