#pragma once
// League seasons and custom-draft eligibility: rules over the loaded league's
// settings and the historical league table (entries "AL|American League|1901-2025",
// indexed 0 to 13). The settings and the table are passed in, so the rules
// run over any league, loaded or staged.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The league settings these rules read (as the team file holds them).
struct LeagueSeasonSettings {
    std::string regularRange;   // "first-last" seasons of the regular player range
    std::string reserveRange;   // the same for the reserve range
    std::string seasonBoundary; // absolute season boundary year; "0" or "" when not set
    std::string draftEra;       // the player draft type ("CUSTOM", ...)
    std::string lgTeamCities;   // one "|"-item per team; its first "-"-field is the team's league index
    int32_t numTeams = 0;
};

// The first entry whose code (text before the first "|") equals the code with
// trailing blanks removed (exact, case-sensitive); 0 when none matches.
int leagueCodeIndex(const std::string& code, const std::vector<std::string>& histLeague);

// Type 3: the span "first-last" of the league's seasons. Types 1 and 2: the
// team's own historical league (index or code) when the team has one, else
// the historical leagues of the team's half that overlap the span, as indexes
// (type 1) or codes (type 2) joined by "|"; any other type: "" unless the team
// has a league of its own.
std::string leagueSeasonRange(int type, int team, const LeagueSeasonSettings& s,
                              const std::vector<std::string>& histLeague);

// The season window of a custom draft: as many seasons as the reserve range
// holds, right after it, or else right before it, within 1871 to 2025. Returns
// 1 with the window in first and last, or 0 with both 0.
int customSeasonWindow(int32_t& first, int32_t& last, const LeagueSeasonSettings& s);

// What eligibility needs of the player databases.
struct PlayerRecordSource {
    std::function<int(int32_t id, int32_t stat)> db2Get;                     // a player's statistic
    std::function<std::string(int32_t simId, int pool, int kind)> rankingsGet; // "rank/count"
};

// 1 when the player may be offered in the draft: always outside a custom
// draft; in a custom draft only a player whose season lies in the window, with
// a sim id, of a pool other than 5 (PSC) and 13 (BSC), and not ranked in the
// top 15 % of his ranking group.
int customPlayerEligible(int32_t id, const LeagueSeasonSettings& s, const PlayerRecordSource& players);

// The first and last season of a "first-last" text (leading numbers; "" reads 0).
int32_t rangeFirst(const std::string& range);
int32_t rangeLast(const std::string& range);
