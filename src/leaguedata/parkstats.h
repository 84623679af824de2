#pragma once
// The league's ball-park statistics: "LgParks.db" of the league folder, one
// 84-byte text record per team (record n the park of team n), the first 42
// bytes the team's home games, the last 42 its road games. Each field is a
// whole number written in decimal within its width (leading blanks allowed, a
// field without digits reads 0). The file arrives with the result packets;
// the client only reads it. This is the one reader of the file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

constexpr int kParkStatsRecLen = 84;
constexpr int kParkStatsHalfLen = 42;

// One half of a record: the games at home or on the road. Every count holds
// what both sides did in those games (a game of nine innings records 54 outs).
struct ParkStatsHalf {
    int outs = 0; // recorded by both sides' pitchers (innings x 3)
    int games = 0, runs = 0, earnedRuns = 0, atBats = 0, hits = 0, strikeouts = 0, walks = 0, doubles = 0,
        triples = 0, homeRuns = 0;
};

struct ParkStatsRecord {
    ParkStatsHalf home, road;
};

// Field offsets and widths inside a half (the road half adds 42).
namespace parkstats {
struct Field {
    int offset, width;
};
constexpr Field kOuts{0, 5}, kGames{5, 2}, kRuns{7, 4}, kEarnedRuns{11, 4}, kAtBats{15, 4}, kHits{19, 4},
    kStrikeouts{23, 4}, kWalks{27, 4}, kDoubles{31, 4}, kTriples{35, 4}, kHomeRuns{39, 3};
} // namespace parkstats

// Decodes one record from its 84 bytes.
ParkStatsRecord decodeParkStats(std::string_view bytes);

// The records of teams 1 to `teams` (element 0 is team 1); a record the file
// does not hold whole reads as absent. `opened` is false when the file cannot
// be read (then every record is absent).
struct LeagueParkStats {
    bool opened = false;
    std::vector<std::optional<ParkStatsRecord>> teams;
};
LeagueParkStats readLeagueParkStats(const std::filesystem::path& file, int teams);
// The loaded league's file ("LgParks.db" of its folder).
LeagueParkStats readLeagueParkStats(int teams);
