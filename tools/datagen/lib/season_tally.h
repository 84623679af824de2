#pragma once
// What the games of a season have counted so far, numbered as the league
// arrays number their statistics: every batter's and pitcher's line of the
// season (gBatterStats, gPitcherStats1 and gPitcherStats2 of period 1), the
// months (gMonthStats), the team's batting by fielding position and by
// batting-order place (gFieldPosStats, gLineupPosStats), the start records
// and what a club's games add up to (attendance, the clubs' records in each
// other's games). Counts are whole numbers without the arrays' 16-bit limit;
// they are cut to it when they are written.
#include <array>
#include <vector>

namespace datagen {

inline constexpr int kTallyBatStats = 286, kTallyPitch1Stats = 208, kTallyPitch2Stats = 51;
inline constexpr int kTallySlots = 22;  // batter slots 0 to 21, pitcher slots 0 to 17
inline constexpr int kTallyMonths = 7;  // April to October

struct SlotTally {
    std::array<int, kTallyBatStats> bat{};
    std::array<int, kTallyPitch1Stats> p1{};
    std::array<int, kTallyPitch2Stats> p2{};
    // by month: 0 AB, 1 H, 2 HR of the batter slot; 3 outs, 4 ER, 5 W, 6 L, 7 SV of the pitcher slot
    std::array<std::array<int, 8>, kTallyMonths> month{};
    std::array<int, 5> batterStart{}, pitcherStart{}; // 1 W, 2 L, 3 run difference, 4 outs
    int hittingStreak = 0;                             // games in a row with a hit, to the last one
    int longestStreakDay = 0;                          // the day his longest streak reached its length
};

struct TeamTally {
    std::array<SlotTally, kTallySlots> slot{};
    std::array<std::array<int, 10>, 11> fieldPos{}, lineupPos{};
    std::array<std::array<int, 3>, kTallyMonths> staffMonth{}; // the pitchers' batting: AB, H, HR
    std::array<int, kTallyBatStats> staffBat{};                // the pitchers' batting as a batting line
    int attendance = 0;
    int wins = 0, losses = 0;
    // the season's record against left- and right-handed starters (wins, losses)
    int vsLeftWins = 0, vsLeftLosses = 0, vsRightWins = 0, vsRightLosses = 0;
    // the club's diagnostics as its games count them (gTeamDiagnostics of
    // the season, by entry), the double and triple plays it turned and its
    // balls in play (all of them, and those its fielders turned into outs)
    std::array<int, 41> diagnostics{};
    int doublePlays = 0, triplePlays = 0, ballsInPlay = 0, ballsInPlayOut = 0;
};

struct SeasonTally {
    std::vector<TeamTally> team; // 0 to teams
    explicit SeasonTally(int teams = 0) : team(static_cast<size_t>(teams < 0 ? 0 : teams) + 1) {}
    SlotTally& batter(int t, int s) { return team[static_cast<size_t>(t)].slot[static_cast<size_t>(s)]; }
    SlotTally& pitcher(int t, int s) { return team[static_cast<size_t>(t)].slot[static_cast<size_t>(s)]; }
    const SlotTally& batter(int t, int s) const { return team[static_cast<size_t>(t)].slot[static_cast<size_t>(s)]; }
    const SlotTally& pitcher(int t, int s) const { return team[static_cast<size_t>(t)].slot[static_cast<size_t>(s)]; }
};

} // namespace datagen
