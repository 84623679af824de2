#pragma once
// Team names shortened for tiles, pick lists and filter items.
#include <string>

// The short form of a team name, never longer than maxLength characters
// (an empty text for a maxLength of 0 or less).
//
// Career mode: the season year (the name's first four characters when they
// are digits, else no year), a blank and the nickname (the last
// blank-separated word) cut to 9 characters.
//
// Otherwise the name is reduced step by step, stopping as soon as it fits:
//   1. a final " III", " II" or " IV" is dropped (tested in that order, so
//      " III" never leaves a stray "I");
//   2. every "-" is removed;
//   3. every " of " and " the " is removed, in any letter case;
//   4. every "'" is removed;
//   5. every blank is removed;
//   6. last resort: the first 3 characters, "." and the last 7; a limit
//      below 11 keeps fewer of the last characters (limit - 4), so that the
//      name's end is never cut off ("Bay City Admirals" at 10 is "Bay.mirals").
// The result of any step is finally cut to maxLength, so the limits 10 and 4
// that the workbench passes never overflow.
std::string shortTeamNameFor(const std::string& name, int maxLength, bool careerMode);

// shortTeamNameFor with the loaded league's career mode (gCareerMode = 1).
std::string shortTeamName(const std::string& name, int maxLength);
