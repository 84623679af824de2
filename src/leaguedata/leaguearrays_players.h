#pragma once
// Every team's players, by team and slot: batter slots 0..brLimit (bound 21),
// pitcher slots 0..prLimit (bound 17). An empty slot is named "OPEN"; a name
// whose last byte is 153 marks a career-mode player.
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

struct LeaguePlayerArrays {
    StrArray<2> gBatterName{25, 21};                // re-created by each stat cluster read
    StrArray<2> gPitcherName{25, 17};
    StrArray<2> gBatterBats{25, 21};
    StrArray<2> gPitcherThrows{25, 17};
    I32Array<2> gBatterPool{25, 21};                // 6..13
    I32Array<2> gPitcherPool{25, 17};               // 1..5
    I32Array<2> gBatterEra{25, 21};                 // debut era 1..19
    I32Array<2> gPitcherEra{25, 17};
    I32Array<2> gBatterNumber{25, 21};              // league player number
    I32Array<2> gPitcherNumber{25, 17};
    I32Array<2> gBatterDbId{25, 21};                // player database id
    I32Array<2> gPitcherDbId{25, 17};
    I32Array<2> gBatterRealPlay{25, 21};            // historical plate appearances
    I32Array<2> gPitcherRealPlay{25, 21};           // historical batters faced; slots 0..17 used
    // (team, field, slot): 0 seasons contracted, 1 remaining, 2 type, 3 full
    // seasons played, 4 maximum allowable, 5 days of a short-term deal
    I32Array<3> gBatterContract{25, 5, 21};
    I32Array<3> gPitcherContract{25, 5, 17};
    I32Array<2> gBatterSalaryBase{25, 21};          // player value in units
    I32Array<2> gPitcherSalaryBase{25, 17};
    SglArray<2> gBatterSalary{25, 21};              // salary paid to date
    SglArray<2> gPitcherSalary{25, 17};
    // status grid: (0,0) = 1 or (2,0) = 2 gone, (1,2) playing capacity, (4,0) injury code
    SglArray<4> gBatterCondition{25, 21, 5, 3};
    SglArray<4> gPitcherCondition{25, 17, 5, 3};
    SglArray<2> gPitcherFat{25, 17};                // 10.0 full strength, up to 13.0
    I32Array<3> gBatterStartRecord{25, 21, 4};      // 1 wins, 2 losses, 4 run difference
    I32Array<3> gPitcherStartRecord{25, 17, 4};
    StrArray<2> gBatterHistory{24, 21};             // '|'-list
    StrArray<2> gPitcherHistory{24, 17};
    StrArray<2> gBatterMark{25, 21};                // (0..24, ...) after a league load
    StrArray<2> gPitcherMark{25, 17};
    I16Array<4> gMonthStats{25, 22, 6, 7};          // (team, slot, month 0..6 April first, value)
};

// The players' statistics lines (period, team, slot, value), the largest of
// the arrays: apart from the others so that a reader that rewrites most of
// them copies only the lines it does not rewrite (copyAllButStatLines).
struct PlayerStatLines {
    I16Array<4> gBatterStats{2, 25, 22, 285};       // slot brLimit + 1 is the team's extra line
    I16Array<4> gPitcherStats1{2, 25, 17, 207};
    I16Array<4> gPitcherStats2{2, 25, 17, 50};
};
