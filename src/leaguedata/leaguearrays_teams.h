#pragma once
// One entry per team: names, parks, finances, franchise records, monthly and
// head-to-head records, and the team statistics of each period (0 previous
// season, 1 season, 2 playoffs). Entry 0 is not used; entry gNumTeams + 1
// serves the award-contenders list as a scratch team.
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

struct LeagueTeamArrays {
    StrArray<1> gTeamName{25};
    StrArray<1> gTeamPark{ArrayBounds{1, 25}};      // ','-list: name, year, park factors
    StrArray<1> gTeamOwnership{25};                 // '|'-list: field 2 the owner or "League Owned"
    I32Array<1> gTeamAttendance{24};
    StrArray<1> gTeamLedger{25};                    // finance events as one text
    I32Array<1> gTeamPerformanceUnits{25};
    SglArray<1> gTeamGateUnits{25};
    I32Array<1> gFranchiseWins{25};
    I32Array<1> gFranchiseLosses{25};
    I32Array<1> gFranchiseRecentWins{25};           // also the draft seeding basis
    I32Array<1> gFranchiseRecentLosses{25};
    I32Array<1> gFranchisePlayoffWins{25};
    I32Array<1> gFranchisePlayoffLosses{25};
    StrArray<1> gFranchiseProfile{25};              // ','-list: 2 class level, 5 owner's level, 6 manager rating
    StrArray<1> gFranchiseHistory{ArrayBounds{1, 24}};
    StrArray<1> gTeamDraftSeed{ArrayBounds{1, 25}};
    StrArray<1> gTeamLast10{ArrayBounds{1, 24}};
    StrArray<1> gTeamNote{ArrayBounds{1, 24}};
    I16Array<2> gTeamMonthWins{25, 7};              // months 1..7, April first
    I16Array<2> gTeamMonthLosses{25, 7};
    // (team, scope 1 league history / 2 season, opponent 1..24, stat 1 wins / 2 losses ..10)
    I32Array<4> gHeadToHead{ArrayBounds{1, 25}, ArrayBounds{0, 2}, ArrayBounds{0, 24}, ArrayBounds{0, 10}};
    // (team, inning 1..9, state 0 tied / 1 leading / 2 trailing, 0 wins / 1 losses)
    I32Array<4> gInningRecord{25, 9, 2, 1};
    I16Array<3> gFieldPosStats{25, 10, 9};          // by fielding position 1..10
    I16Array<3> gLineupPosStats{25, 10, 9};         // by batting-order position 1..10
    StrArray<2> gScoutStarter{24, 17};              // entries 1..15; re-created on each load

    // ---- Team statistics (period, team, ...) ----
    I32Array<3> gTeamBatting{2, 25, 285};
    I32Array<3> gTeamPitching1{2, 25, 207};
    I32Array<3> gTeamPitching2{2, 25, 50};
    I32Array<3> gTeamRecord{2, 25, 50};             // 1 wins, 2 losses, 3 ties, 4/5 home W/L, ...
    I32Array<3> gTeamDiagnostics{2, 25, 40};        // 24, 25, 26 performance units bat/pitch/team
    SglArray<2> gTeamDer{2, 25};                    // defensive efficiency ratio
    I32Array<2> gTeamDoublePlays{2, 25};
    I32Array<2> gTeamTriplePlays{2, 25};
    I16Array<2> gTeamExpWins{2, 25};
    I16Array<2> gTeamExpLosses{2, 25};
    SglArray<2> gTeamFieldingExtra{2, 25};          // stored and carried
};
