#pragma once
// The home park of a custom-built team slot: its park text (season, league
// code, city code, city number, park name and team code joined by ","), the
// park list of every configuration of the park configuration file, and the
// texts the three ways of choosing a park write: a click on the park list,
// the import of a Negro-league team and the load of an installed league's
// franchise (slotroster.h). The picture of a park comes from its park model
// row; the window draws it.
#include <string>
#include <vector>

#include "engines/customleague/teamimport.h"

// The league index (0 to 13) of a league code, blanks trimmed, capitals; 0
// when no league has it.
int leagueIndexOfCode(const std::string& code);
// The city number (1 to 67) whose code equals the text, both trimmed; 0 for none.
int cityNumberOfCode(const std::string& code);

// One row of the park list: year, league code (three characters), city code
// and park name.
using ParkListRow = std::vector<std::string>;
std::vector<ParkListRow> parkListRows();

// A park model row's picture (item 2) as the park's name: "_" as blanks,
// ".jpg" and the digits at its end removed.
std::string parkDisplayName(const std::string& picture);

// The model row of a slot's park text and the lookup's arguments: league by
// its code, city number, season, team code, mode 1 for the Negro leagues.
struct SlotParkModel {
    int league = 0, city = 0, season = 0, mode = 0;
    std::string teamCode;
};
SlotParkModel slotParkModel(const std::string& parkText);
// The park model row of the slot's park text ("" for none); the lookup with
// its fallbacks.
std::string slotParkRow(const std::string& parkText);
// The park text of a park list row (the team code from the last Negro team
// imported into an unnamed slot) and the model row the click shows.
std::string parkListText(const ParkListRow& row, const std::string& teamCode);
std::string parkListRow(const ParkListRow& row, const std::string& teamCode);
// The park of an imported Negro-league team: its model row and its park text.
struct ImportPark {
    std::string row;
    std::string text;
};
ImportPark importPark(const std::string& negroTeamKey);
// The team code a park list click stores: field 6 of the last key.
std::string lastNegroTeamCode(const std::string& lastKey);
// A slot's park text as the owner reads it beside "Select Park:": the park's
// name, then its season, league and city in brackets ("Oriole Park (1901
// AL, IND)"); the parts the text lacks are left out, "" for an empty text.
std::string slotParkShown(const std::string& parkText);
// A park model row's picture when it has one ("" otherwise): item 2.
std::string parkModelPicture(const std::string& row);
