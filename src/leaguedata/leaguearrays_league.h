#pragma once
// The league's size, identity, rules, settings and calendar: the league block
// of the team file and the league-wide texts of a result packet.
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

struct LeagueRulesArrays {
    // ---- League size and identity ----
    int32_t gNumTeams = 0;     // teams in the league, 1..24; bound of every team loop
    int32_t brLimit = 0;       // highest batter slot index (at most 21)
    int32_t prLimit = 0;       // highest pitcher slot index (at most 17)
    int32_t gMyTeam = 0;       // the owner's team index (field 2 of the league property key)
    std::string gMyTeamName;   // its first eight characters name the team file and draft card
    int32_t gCustomLeague = 0; // 1 in a custom league
    std::string gPacketId;     // id of the loaded result set
    std::string gSimDate;      // ':'-fields: 1 day number, 2 season number
    int32_t gTodayIndex = 0;   // today in the schedule day arrays, 1..211
    std::string gVersionHeader;
    int32_t gSeasonGames = 0;
    int32_t gCareerMode = 0;   // 1 in a career-mode league

    // ---- League rules and settings ----
    // (7,0) divisions, (2,2) real-play limit %, row 4 contract discounts and
    // premiums by type, (4,9) longest contract, (8,0) economy base, (8,4) loan
    // surcharge %, (9,3)..(9,5) payouts, (10,4) withdrawal penalty.
    I16Array<2> gLeagueStructure{10, 10};
    StrArray<1> gLeagueInfo{40};                    // 1..40 stored; 21, 22, 23, 36 are ':'-lists
    StrArray<1> gCalendarEvent{ArrayBounds{1, 40}};
    StrArray<1> gLeagueSetting{ArrayBounds{1, 40}}; // entry 1: ','-list, field 4 the phase text
    // (draft 1 next .. 3 farthest, round 1..4, team, holder 1 original / 2 now)
    I32Array<4> gDraftPickTable{ArrayBounds{1, 3}, ArrayBounds{0, 4}, ArrayBounds{0, 24}, ArrayBounds{0, 2}};
    I32Array<2> gDefinitionVote{25, 10};            // each team's votes on definition items 1..10
    int32_t gLgDuration = 0;                        // seasons, 0 continuous
    std::string gDraftEra;
    std::string gUseSupplementalDraft;
    std::string gActiveRosterLimit;
    std::string gDesignatedHitter;
    std::string gExtraPlayerAccess;
    std::string gReserveRoster;
    std::string gDraftPickTrading;
    std::string gLgSchedule;
    std::string gLgConfigVote;
    std::string gReserveRange;
    std::string gRegularRange;
    std::string gSeasonBoundary;
    std::string gSequentialEras;
    std::string gLgTeamCities;
    std::string gReserveAlias;

    // ---- Calendar and schedule ----
    StrArray<1> gDayDate{212};                      // days 1..211
    StrArray<1> gScheduleDayText{212};              // the owner's games of each day
    StrArray<2> gScheduleText{25, 211};             // each team's entry per day 1..211
    StrArray<1> gSimAlert{ArrayBounds{1, 20}};      // re-created empty when a league is loaded

    // ---- Values the team file carries without other use ----
    std::string gLgInfo1, gLgInfo2, gLgInfo3;
};
