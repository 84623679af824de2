#pragma once
// The owner's upcoming games: the rows of the manager window's upcoming-games
// list with the starter each game gets from the rotation, and how many of
// them the roster checks cover.
//
// Rows are built for up to 15 schedule days from gTodayIndex (never past the
// last schedule day). A game of the owner's team is a schedule entry whose
// field 2 ("away@home") names gMyTeam; its field 3 is the opponent. A row of
// a game is "|"-sections:
//   date[ (1)| (2)],position,starter,hand,home park
//   |TPF,HR-LF,HR-RF,visitor's name|(visitor's W-L)|,home's name|(home's W-L)|,FAT
// the park factors being fields 10, 8 and 9 of the home team's gTeamPark
// divided by 100, the records the regular season's, FAT the starter's current
// gPitcherFat. A double-header ("(2)" in the entry) gives two rows and takes
// two starters. A day without a game is date + ",,No Game,,No Game,No Game,"
// with host -1. An entry naming gMyTeam whose opponent is outside
// 1..gNumTeams, is gMyTeam or is not the other side of field 2 is an invalid
// matchup: the day gives no row and is reported. At most 21 rows; no rows at
// all when the rotation depth (gRotationSize) is below 1. The rotation cycles
// from gRotationNext (a position outside 1..depth starts at 1).
#include <array>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "platform/checked_array.h"

struct UpcomingGames {
    std::vector<std::string> rows;
    std::vector<int> hosts; // the home team of each row, -1 without a game
    std::vector<int> days;  // the schedule day of each row
    // Opponent's team number, the home park's record in the park
    // configuration file (gTeamPark field 5), the expected opposing starter
    // (field 3 of gScoutStarter(gMyTeam, row + 1)).
    std::vector<std::array<std::string, 3>> preview;
    // "Invalid matchup in rotationNextTwelve(). Day=..., Opponent=..., Home=..."
    std::vector<std::string> invalid;
};

// The rows of the league d for its owner from gTodayIndex.
UpcomingGames upcomingGamesOf(const LeagueData& d);

// The upcoming-games rows of the loaded league, filled by rotationNextTwelve.
extern StrArray<1> gGameCheckList;    // (0-20) rows
extern I32Array<1> gGameCheckHost;    // (0-20) host team, -1 without a game
extern StrArray<2> gRotationPreview;  // (0-20, 0-2)

// Rebuilds the three arrays above from the loaded league, shows the box of
// each invalid matchup, and returns the number of rows written. Runs on the
// GUI thread; post-processing calls upcomingGamesOf on its staged copy.
int rotationNextTwelve();

// The index (from 0) of the last upcoming-game row that the rotation and
// lineup checks cover, for mode 2: 14 in a custom league; 0 when entry 1 of
// gLeagueSetting holds no "dates="; otherwise, with N the number after
// "dates=", the last row whose day is below gTodayIndex + N, at most 14 (0
// when none is). Any other mode gives 0.
int diagGamesToCheckOf(const LeagueData& d, int mode);
int diagGamesToCheck(int mode);

// The expected opposing starters (gScoutStarter, entries 1 to 15 of teams 1
// to gNumTeams), projected from gTodayIndex up to day 211 by walking every
// team's schedule day by day, teams in increasing order: each game takes the
// starter at the opponent's next rotation position (a working copy of
// gRotationNext, wrapping at gRotationSize; a double-header takes two). An
// entry is "date[(1) |(2) ],opponent,pitcher,hand,status,home" with status
// "Likely" (rotation type 1), "Unknown" (type 2, and type 4, the extended
// rotation), "Scheduled" (league-owned opponent) or "Injured", home formatted
// "00"; a day without a game is "date,No Game|". An opponent whose rotation
// the league does not hold (depth below 1: a loaded league holds the owner's
// alone) gets no pitcher, no hand and the status "Unknown". A team's entries
// stop after 15 (16 when a double-header takes the 15th), yet its later games
// still move its opponents' rotations on, so every team's starters follow all
// its games. The league's own gRotationNext is not changed.
void scoutRotationOf(LeagueData& d);
int scout_rotation();
