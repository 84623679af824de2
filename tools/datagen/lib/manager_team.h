#pragma once
// The owner's team as the manager controls show it: a roster whose values
// agree with one another and pass the team rules, so that every tab has
// something true to show.
//
// fillManagerTeam (team t's own rows, before any team block is written):
//   - pitchers: slots 0-4 the five starters (pools SP and SSP, allowed to
//     start, rested: FAT 9.0 and more), 5-10 the relievers (pool RP; 5 the
//     closer, 6 the set-up man, 7 the mop-up man, 8 a reliever whose real
//     play is just under the league's limit gLeagueStructure(2, 2), 9 a
//     swingman allowed to start, 10 a spare starter of pool SP), 11-16
//     inactive arms, 17 "OPEN";
//   - batters: slots 0-7 a starter at each of C, 1B, 2B, 3B, SS, LF, CF, RF,
//     8 the designated hitter, 9-13 the bench, 14-20 inactive, 21 "OPEN";
//   - players of the data folder (sim id as the number, name, pool and era
//     as its index gives them, the database id one of his own seasons),
//     among the players every folder holds: the batters from sim id 101
//     on, the pitchers from 131 on, each the next of his slot's pool;
//     pitcher 0 the career-mode sim id 1;
//   - contracts: types 1-3 for most, 0 for batter 18, 4 (taken off waivers) for batter 13,
//     5 (short-term reserve, with its days) for batter 12, 6 (long-term
//     reserve) for pitcher 10, 10 (drafted, not signed: no seasons) for
//     pitcher 15 and batter 19; the active roster is 25 (the league's limit);
//   - the schedule: within the fifteen days from gTodayIndex the team has an
//     off day and a double-header (one of its games becomes one, for both
//     teams), as long as the regular season still holds them.
// fillManagerOwnerArrays (the owner's arrays, for the team block of t): the
// roster settings that go with the roster above, a five-man rotation (slots
// 0-4; the next starter is the turn after the team's last start, position 3
// before its first game), the closer, set-up and mop-up roles,
// the Left-Right split plans and daily plans (rows 0-5 set, 6-12 empty: -1
// throughout, as the window's closing leaves a row without a plan), one
// late-inning substitution, reserve entries and offers, waiver claims with
// their pool limits, and a draft card of eight players with bids.
#include <cstdint>

#include "datafolder.h"
#include "leaguedata/leaguearrays.h"

namespace datagen {

// The slots of the owner's roster the fixture speaks of.
struct ManagerSlots {
    static constexpr int kRotationDepth = 5;
    static constexpr int kNextStarter = 3; // rotation position before the team's first game
    static constexpr int kCloser = 5, kSetUp = 6, kMopUp = 7;
    static constexpr int kNearLimitReliever = 8;
    static constexpr int kSwingman = 9;           // RP allowed to start
    static constexpr int kLongTermReserve = 10;   // pitcher, contract type 6
    static constexpr int kUnsignedPitcher = 15;   // contract type 10
    static constexpr int kShortTermReserve = 12;  // batter, contract type 5
    static constexpr int kOffWaivers = 13;        // batter, contract type 4
    static constexpr int kUnsignedBatter = 19;    // contract type 10
    static constexpr int kThreeSeasonBatter = 0;  // type 1, SC 3, RS 3, SP 0, MX 3
    static constexpr int kLastSeasonBatter = 1;   // type 2, SC 4, RS 1, SP 5, MX 6
    static constexpr int kRandomizeBatter = 2;    // his re-randomize request is pending
    static constexpr int kSixSeasonPitcher = 0;   // type 3, SC 3, RS 3, SP 1, MX 6
    static constexpr int kActiveRoster = 25;
    // the overrides windows: a career-mode pitcher (his name ends in the
    // career mark) who is sim id 1 of the data folder, with several seasons
    // in id_structure.db; the right fielder with a late-inning substitution;
    // a platoon at first base of the left-handed first baseman and the
    // right-handed designated hitter; an inactive batter without a contract type
    static constexpr int kCareerPitcher = 0;
    static constexpr int kCareerPitcherNumber = 1;
    static constexpr int kSubstituted = 7;
    static constexpr int kPlatoonLefty = 1;       // starts vs. right-handers
    static constexpr int kPlatoonRighty = 8;      // starts vs. left-handers
    static constexpr int kPlatoonPosition = 3;    // first base
    static constexpr int kNoContractType = 18;    // contract type 0
    static constexpr int kUnfinishedDailyRow = 1; // a daily row with a position missing (the game after the next), on request
    // the batting briefing: an injured bench batter (the only one) and a
    // bench batter with a pinch-hitting record this season
    static constexpr int kInjuredBatter = 11;
    static constexpr int kPinchHitter = 10;
    // an inactive arm who once came in, gave up a run and got nobody out
    static constexpr int kNoOutReliever = 14;
};

void fillManagerTeam(LeagueData& d, int team, uint64_t seed, DataFolderOf folder = {});
// The schedule part of fillManagerTeam: an off day among the fifteen days
// from gTodayIndex (on the schedule written already; it adds no game).
void previewOwnerSchedule(LeagueData& d, int team);
// The positions (2 C ... 9 RF) the owner's batter of a slot may play: k = 0
// his first, 1 and 2 the others (0: none).
int managerFieldingPosition(int slot, int k);
void fillManagerOwnerArrays(LeagueData& d, int team, uint64_t seed, DataFolderOf folder = {});
// A batter slot of the team block with no substitution: untagged, no
// substitute, no condition, inning or steal frequency.
void clearBatterSubstitution(LeagueData& d, int slot);
// A daily lineup the owner has not finished (PacketOptions::unfinishedDailyRow,
// for tests; the demo's plans are all sound): row kUnfinishedDailyRow holds
// the lineup of row 1 but for the fourth entry's position (the lineup check
// lists it, and the manager window's closing drops the row and says so).
void leaveDailyRowUnfinished(LeagueData& d);

} // namespace datagen
