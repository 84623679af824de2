// Record files with every category filled, for the data folder and the demo.
#include "records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "names.h"
#include "rng.h"
#include "season_model.h"

namespace datagen {

namespace {

// The best mark of a category in its stored scale and the change from one
// rank to the next (positive where the lower value is the better one:
// averages allowed, fewest runs).
struct Mark {
    double best, step;
};

// Individual categories 1 to 100 (index 0 unused).
const Mark kIndividual[101] = {
    {0, 0},
    // earned run averages (as they are), opponent averages (thousandths)
    {1.05, 0.06}, {0.98, 0.06}, {1.12, 0.06}, {0.81, 0.05}, {168, 3}, {151, 3}, {159, 3}, {162, 3}, {171, 3},
    // wins to games finished
    {34, -0.6}, {27, -0.4}, {62, -1.1}, {14, -0.3}, {41, -0.8}, {44, -0.3}, {38, -0.9}, {14, -0.3}, {94, -1.2},
    {78, -1.1},
    // innings (hundredths), then counts
    {41200, -520}, {16800, -310}, {352, -4}, {48, -0.7}, {28, -0.4}, {27, -0.4}, {382, -6}, {196, -3}, {31, -0.6},
    {27, -0.5}, {32, -0.5},
    // batting averages (thousandths)
    {421, -4}, {452, -4}, {431, -4}, {468, -5}, {432, -4}, {512, -6}, {548, -5}, {842, -9},
    // batting counts
    {712, -4}, {262, -3}, {177, -2}, {191, -3}, {67, -0.9}, {36, -0.6}, {73, -1.2}, {41, -0.7}, {39, -0.6},
    {7, -0.2}, {7, -0.2}, {223, -3}, {232, -4}, {120, -3}, {138, -3}, {42, -0.8}, {31, -0.6}, {12, -0.3},
    {46, -0.8}, {19, -0.4}, {51, -1}, {36, -0.6}, {48, -0.9}, {56, -1.3}, {224, -3}, {778, -4}, {457, -5},
    // defensive ratings (thousandths)
    {1480, -15}, {1420, -14}, {1510, -15}, {1460, -14}, {1530, -16}, {1390, -13}, {1470, -14}, {1410, -13},
    // hits saved, passed balls, runners thrown out, steal attempts
    {42, -1}, {33, -0.8}, {47, -1}, {44, -1}, {51, -1.1}, {29, -0.7}, {38, -0.9}, {31, -0.8}, {35, -0.8},
    {89, -1.6}, {214, -3},
    // assists, then putouts, C to RF
    {142, -2}, {184, -3}, {588, -7}, {412, -5}, {621, -7}, {31, -0.6}, {35, -0.7}, {38, -0.7}, {1135, -12},
    {1788, -20}, {484, -6}, {243, -4}, {425, -5}, {462, -6}, {538, -6}, {413, -5}};

// Team categories 1 to 100; 85 to 100 are the team-only ones (85 to 87 in
// thousandths).
const Mark kTeam[101] = {
    {0, 0},
    {2.11, 0.04}, {1.98, 0.04}, {2.19, 0.04}, {1.87, 0.05}, {201, 2}, {196, 2}, {204, 2}, {199, 2}, {206, 2},
    {121, -1}, {118, -1}, {72, -1}, {41, -0.8}, {121, -2}, {171, -0.3}, {146, -3}, {38, -0.7}, {582, -6},
    {141, -1},
    {152400, -210}, {71200, -900}, {1702, -12}, {258, -3}, {137, -2}, {131, -2}, {1688, -14}, {822, -9}, {96, -2},
    {88, -1.5}, {101, -2},
    {321, -2}, {332, -2}, {325, -2}, {338, -3}, {329, -2}, {348, -3}, {398, -2}, {512, -4},
    {5871, -12}, {1851, -10}, {1118, -9}, {1062, -9}, {392, -4}, {148, -3}, {317, -4}, {172, -2}, {165, -2},
    {18, -0.4}, {21, -0.5}, {1681, -14}, {871, -9}, {104, -2}, {398, -6}, {141, -2}, {68, -1.4}, {33, -0.7},
    {171, -3}, {81, -1.5}, {109, -2}, {192, -3}, {212, -3}, {41, -0.8}, {1201, -9}, {6712, -14}, {3062, -18},
    {998, -0.3}, {997, -0.3}, {996, -0.4}, {991, -0.5}, {989, -0.5}, {995, -0.3}, {996, -0.3}, {994, -0.4},
    {61, -1}, {52, -1}, {66, -1}, {63, -1}, {71, -1.2}, {48, -0.9}, {57, -1}, {50, -0.9}, {61, -1.2},
    {121, -2}, {301, -4},
    // efficiency, home and road winning percentages (thousandths), wins by month
    {742, -2}, {772, -4}, {701, -4}, {24, -0.3}, {27, -0.3}, {26, -0.3}, {27, -0.3}, {26, -0.3}, {25, -0.3},
    // winning streak, double plays, bunt hits, ball parks (most, most, fewest, fewest)
    {27, -0.5}, {217, -3}, {88, -1.5}, {1021, -8}, {301, -4}, {392, 6}, {41, 2}};

// The other leagues of the all-leagues file.
const char* const kRecordLeagues[] = {"Frontier", "Keystone", "Lakeshore", "Summit", "Redwood", "Tidewater"};
// Short enough for the lists' columns.
const char* const kNicknames[] = {"Admirals", "Pilots", "Foresters", "Miners", "Comets", "Harvesters",
                                  "Mariners", "Rangers", "Drovers", "Sentinels", "Voyagers", "Elks"};
const char* const kRecordCities[] = {"Brackton", "Dunmere", "Fellport", "Harlowe",
                               "Kestmoor", "Orrinby", "Tamsey",   "Vellmar"};
const char* const kParks[] = {"Gull Park", "Elm Field", "Ash Yard", "Mill Park", "Tern Field", "Oak Grounds"};

// The marks of a category from the best down: each a little behind the one
// before it, by a step of its own around the category's.
std::vector<double> marksOf(const Mark& m, Rng& r)
{
    std::vector<double> v(static_cast<size_t>(kRecordRanks) + 1, m.best);
    for (int rank = 2; rank <= kRecordRanks; ++rank)
        v[static_cast<size_t>(rank)] = v[static_cast<size_t>(rank - 1)] + m.step * r.range(20, 180) / 100.0;
    return v;
}

// A mark in the category's scale: ERA as a decimal with two places, every
// other one a whole number.
std::string markText(double v, int category)
{
    if (category >= 1 && category <= 4) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return buf;
    }
    return std::to_string(std::lround(v));
}

// What a category's mark counts, for the day it was set: a whole season's
// figure (final on the season's last days), one month's wins (final at the
// month's end), or a streak of games (over no earlier than its length into
// the season).
struct MarkKind {
    int month = 0;  // 4 (April) to 9 (September) for a month's wins
    bool streak = false;
};

// Team categories 88 to 93 are the wins of April to September, 94 the
// longest winning streak; individual category 62 is the hitting streak.
MarkKind markKind(int category, bool team)
{
    MarkKind k;
    if (team && category >= 88 && category <= 93)
        k.month = category - 84;
    k.streak = team ? category == 94 : category == 62;
    return k;
}

// The day a mark was set, in a season before the current one: a season's
// figure in the season's last week, a month's wins in the month's last
// three days, a streak of n games on a day after the season's first n days.
std::string stampOf(Rng& r, int lastSeason, const MarkKind& kind, double mark)
{
    const int year = r.range(std::min(2001, lastSeason), lastSeason);
    const int a = r.range(4, 9), b = r.range(1, 28);
    static const int kMonthDays[] = {30, 31, 30, 31, 31, 30}; // April ... September
    int month = 9, mday = 24 + b % 7;
    if (kind.month >= 4 && kind.month <= 9) {
        month = kind.month;
        mday = kMonthDays[month - 4] - b % 3;
    } else if (kind.streak) {
        const int length = std::clamp(static_cast<int>(std::lround(mark)), 1, kRegularSeasonDays - 1);
        const CalendarDay day = calendarDay(length + 1 + ((a - 4) * 28 + b - 1) % (kRegularSeasonDays - length));
        month = day.month;
        mday = day.mday;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, mday);
    return buf;
}

// A player's name of at most 18 characters.
std::string holderName(Rng& r)
{
    std::string name;
    for (int tries = 0; tries < 20 && (name.empty() || name.size() > 18); ++tries)
        name = firstName(r) + " " + lastName(r);
    return name.size() > 18 ? name.substr(0, 18) : name;
}

} // namespace

RecordTables seasonRecordTables(uint64_t seed, const std::string& league, const RecordClubs& clubs)
{
    RecordTables t;
    Rng r(seed * 7919 + (league.empty() ? 1 : 2));
    Rng steps(seed * 104729 + (league.empty() ? 3 : 4));
    auto leagueOf = [&] { return league.empty() ? std::string(kRecordLeagues[r.range(0, 5)]) : league; };
    // a club of the league (with its park and city) or, without the league's clubs, a fictional one
    struct Club {
        std::string name, park, city;
    };
    const auto club = [&]() -> Club {
        const int pick = r.range(0, 1000000);
        if (!league.empty() && !clubs.teams.empty()) {
            const size_t i = static_cast<size_t>(pick) % clubs.teams.size();
            return {clubs.teams[i], i < clubs.parks.size() ? clubs.parks[i] : kParks[pick % 6],
                    i < clubs.cities.size() ? clubs.cities[i] : clubs.teams[i].substr(0, clubs.teams[i].find(' '))};
        }
        const std::string name = std::string(kRecordCities[pick % 8]) + " " + kNicknames[pick / 8 % 12];
        return {name, kParks[pick / 96 % 6], name.substr(0, name.find(' '))};
    };
    for (int category = 1; category <= kRecordCategories; ++category) {
        const std::vector<double> individual = marksOf(kIndividual[category], steps);
        const std::vector<double> team = marksOf(kTeam[category], steps);
        for (int rank = 1; rank <= kRecordRanks; ++rank) {
            const double mark = individual[static_cast<size_t>(rank)], teamMark = team[static_cast<size_t>(rank)];
            t.individual.set(rank, category,
                             markText(mark, category) + "," + holderName(r) + "," + club().name + "," + leagueOf() +
                                 "," + stampOf(r, clubs.lastSeason, markKind(category, false), mark));
            const Club c = club();
            t.team.set(rank, category,
                       markText(teamMark, category) + "," + c.name + "," + c.park + "," + c.city + "," + leagueOf() +
                           "," + stampOf(r, clubs.lastSeason, markKind(category, true), teamMark));
        }
    }
    return t;
}

std::string seasonRecordFile(uint64_t seed, const std::string& league, const RecordClubs& clubs)
{
    return recordFileText(seasonRecordTables(seed, league, clubs));
}

} // namespace datagen
