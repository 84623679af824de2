// Record files with every category filled, for the data folder and the demo.
#include "records.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "names.h"
#include "platform/strings.h"
#include "season_play.h"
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

// ---- The records of a season played ---------------------------------------------------------

namespace datagen {

namespace {

// "2026-09-30" of a schedule day of a season.
std::string dayStamp(int season, int day)
{
    const CalendarDay c = calendarDay(day);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", season, c.month, c.mday);
    return buf;
}

// A value as its category stores it: earned run averages with two places,
// every other value whole.
std::string storedText(double v, int category, bool teamOnly)
{
    if (!teamOnly && category >= 1 && category <= 4) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return buf;
    }
    return std::to_string(std::lround(v));
}

// The team half's categories from 85 on are the team-only ones (efficiency,
// winning percentages, wins by month, the streak, the parks).
constexpr int kFirstTeamOnly = 85;

double ratio(double part, double whole) { return whole > 0 ? part / whole : 0; }
double earnedRunAverage(double earned, double outs) { return outs > 0 ? 27.0 * earned / outs : 0.0; }

// One line of the season: a player's (his batting or his pitching) or a
// club's totals, read by statistic number.
struct SeasonLine {
    std::function<double(int)> bat, one, two;
};

// A category of the players' half: whose line (a pitcher's or a batter's),
// whether the lower value is the better, its value and its minimum.
struct CategoryRule {
    bool pitcher = false, lowerIsBetter = false;
    std::function<double(const SeasonLine&)> value;
    std::function<bool(const SeasonLine&)> qualifies;
};

double plateAppearances(const SeasonLine& l) { return l.bat(0) + l.bat(7) + l.bat(13) + l.bat(33) + l.bat(15); }

std::map<int, CategoryRule> categoryRules()
{
    std::map<int, CategoryRule> rules;
    const auto any = [](const SeasonLine&) { return true; };
    const auto innings175 = [](const SeasonLine& l) { return l.one(0) >= 525; };
    const auto batting502 = [](const SeasonLine& l) { return plateAppearances(l) >= 502; };
    const auto pitching = [&](std::function<double(const SeasonLine&)> v, bool lower = false,
                              std::function<bool(const SeasonLine&)> q = nullptr) {
        return CategoryRule{true, lower, std::move(v), q ? std::move(q) : std::function<bool(const SeasonLine&)>(any)};
    };
    const auto batting = [&](std::function<double(const SeasonLine&)> v,
                             std::function<bool(const SeasonLine&)> q = nullptr) {
        return CategoryRule{false, false, std::move(v), q ? std::move(q) : std::function<bool(const SeasonLine&)>(any)};
    };
    // pitching
    rules[1] = pitching([](const SeasonLine& l) { return earnedRunAverage(l.one(3), l.one(0)); }, true, innings175);
    rules[2] = pitching([](const SeasonLine& l) { return earnedRunAverage(l.one(38), l.one(35)); }, true, innings175);
    rules[3] = pitching([](const SeasonLine& l) { return earnedRunAverage(l.one(3) - l.one(38), l.one(0) - l.one(35)); },
                        true, innings175);
    rules[4] = pitching([](const SeasonLine& l) { return earnedRunAverage(l.two(38), l.two(0)); }, true,
                        [](const SeasonLine& l) { return l.two(0) >= 150; });
    rules[5] = pitching([](const SeasonLine& l) { return 1000 * ratio(l.one(1), l.one(40) + l.one(52)); }, true,
                        innings175);
    rules[6] = pitching([](const SeasonLine& l) { return 1000 * ratio(l.one(65), l.one(64)); }, true, innings175);
    rules[7] = pitching([](const SeasonLine& l) { return 1000 * ratio(l.one(77), l.one(76)); }, true, innings175);
    rules[8] = pitching([](const SeasonLine& l) { return 1000 * ratio(l.two(8), l.two(7)); }, true,
                        [](const SeasonLine& l) { return l.two(7) >= 425; });
    rules[9] = pitching([](const SeasonLine& l) { return 1000 * ratio(l.two(10), l.two(9)); }, true,
                        [](const SeasonLine& l) { return l.two(9) >= 425; });
    for (auto [category, k] : {std::pair{10, 25}, {11, 26}, {12, 31}, {15, 28}, {16, 29}, {17, 30}, {22, 1}, {23, 6},
                               {24, 37}, {26, 5}, {27, 4}, {28, 10}, {29, 8}, {30, 7}})
        rules[category] = pitching([k = k](const SeasonLine& l) { return l.one(k); });
    for (auto [category, k] : {std::pair{13, 15}, {14, 16}, {19, 17}})
        rules[category] = pitching([k = k](const SeasonLine& l) { return l.two(k); });
    rules[18] = pitching([](const SeasonLine& l) { return l.one(27) - l.one(28); });
    rules[20] = pitching([](const SeasonLine& l) { return std::round(l.one(0) * 100 / 3); });
    rules[21] = pitching([](const SeasonLine& l) { return std::round(l.two(0) * 100 / 3); });
    rules[25] = pitching([](const SeasonLine& l) { return l.one(6) - l.one(37); });
    // offense
    const auto average = [&](int hits, int atBats) {
        return batting([hits, atBats](const SeasonLine& l) { return 1000 * ratio(l.bat(hits), l.bat(atBats)); },
                       batting502);
    };
    rules[31] = average(1, 0);
    rules[32] = average(39, 38);
    rules[33] = batting([](const SeasonLine& l) { return 1000 * ratio(l.bat(1) - l.bat(39), l.bat(0) - l.bat(38)); },
                        batting502);
    rules[34] = average(90, 89);
    rules[35] = average(92, 91);
    rules[36] = batting([](const SeasonLine& l) { return 1000 * ratio(l.bat(53), l.bat(52)); },
                        [](const SeasonLine& l) { return l.bat(52) >= 25; });
    rules[37] = batting(
        [](const SeasonLine& l) {
            return 1000 * ratio(l.bat(1) + l.bat(7) + l.bat(13), l.bat(0) + l.bat(7) + l.bat(13) + l.bat(33));
        },
        batting502);
    rules[38] = average(101, 0);
    for (auto [category, k] : {std::pair{39, 0}, {40, 1}, {41, 2}, {42, 3}, {43, 4}, {44, 5}, {45, 6}, {46, 40},
                               {48, 102}, {49, 104}, {50, 8}, {51, 7}, {52, 12}, {53, 9}, {54, 10}, {55, 107}, {56, 108},
                               {57, 15}, {58, 33}, {59, 13}, {60, 16}, {61, 19}, {62, 37}, {65, 101}, {82, 29},
                               {83, 30}, {84, 32}})
        rules[category] = batting([k = k](const SeasonLine& l) { return l.bat(k); });
    rules[47] = batting([](const SeasonLine& l) { return l.bat(6) - l.bat(40); });
    rules[63] = batting([](const SeasonLine& l) {
        return std::round(ratio((l.bat(1) + l.bat(7)) * l.bat(101), l.bat(0) + l.bat(7)));
    });
    rules[64] = batting([](const SeasonLine& l) { return plateAppearances(l); });
    // defence: hits saved, assists and putouts, catcher to right field
    for (int pos = 1; pos <= 8; ++pos) {
        rules[73 + pos] = batting([k = 115 + pos](const SeasonLine& l) { return l.bat(k); });
        rules[84 + pos] = batting([k = 53 + 2 * pos](const SeasonLine& l) { return l.bat(k); });
        rules[92 + pos] = batting([k = 54 + 2 * pos](const SeasonLine& l) { return l.bat(k); });
    }
    return rules;
}

} // namespace

RecordTables playedSeasonRecordTables(const LeagueData& d, const PreviousSeason& p, const std::string& league)
{
    constexpr int kPrevious = 0;
    RecordTables tables;
    const SeasonModel& s = p.season;
    const int T = std::min(d.gNumTeams, s.teams);
    const int season = s.season;
    // each club's last day of the season, its last game day of each month,
    // the day its longest winning streak reached its length, and the runs
    // and home runs of the games in its park
    const auto clubs = static_cast<size_t>(T) + 1;
    std::vector<int> lastDay(clubs, 0), streakDay(clubs, 0), run(clubs, 0), longest(clubs, 0);
    std::vector<int> parkRuns(clubs, 0), parkHomers(clubs, 0);
    std::vector<std::array<int, 8>> monthLastDay(clubs);
    for (int day = 1; day <= kRegularSeasonDays && day < static_cast<int>(s.days.size()); ++day)
        for (const ReplayGame& g : s.days[static_cast<size_t>(day)]) {
            if (g.vLine.empty() || g.home < 1 || g.home > T || g.visitor < 1 || g.visitor > T)
                continue;
            parkRuns[static_cast<size_t>(g.home)] += g.vRuns() + g.hRuns();
            for (const auto* lines : {&g.vBatting, &g.hBatting})
                for (const ReplayBoxLine& l : *lines)
                    parkHomers[static_cast<size_t>(g.home)] += l.homeRuns;
            const bool homeWon = g.hRuns() > g.vRuns();
            for (const int t : {g.visitor, g.home}) {
                const auto i = static_cast<size_t>(t);
                lastDay[i] = day;
                monthLastDay[i][static_cast<size_t>(std::clamp(calendarDay(day).month - 3, 0, 7))] = day;
                run[i] = (t == g.home) == homeWon ? run[i] + 1 : 0;
                if (run[i] > longest[i]) {
                    longest[i] = run[i];
                    streakDay[i] = day;
                }
            }
        }
    const auto cityOf = [&](int t) {
        const std::string team = d.gTeamName.get(t);
        const size_t sp = team.rfind(' ');
        return sp == std::string::npos ? team : team.substr(0, sp);
    };
    struct Mark {
        double value = 0;
        std::string line; // the record line without its value
    };
    // the ranked marks of a category into its twenty slots (empty where fewer hold one)
    const auto place = [&](RecordTable& table, int category, std::vector<Mark> marks, bool lowerIsBetter,
                           bool teamHalf, bool teamOnly) {
        std::stable_sort(marks.begin(), marks.end(), [lowerIsBetter](const Mark& a, const Mark& b) {
            return lowerIsBetter ? a.value < b.value : a.value > b.value;
        });
        for (int rank = 1; rank <= kRecordRanks; ++rank) {
            if (static_cast<size_t>(rank) > marks.size()) {
                table.set(rank, category, teamHalf ? "0,,,,," : "0,,,,");
                continue;
            }
            const Mark& m = marks[static_cast<size_t>(rank - 1)];
            table.set(rank, category, storedText(m.value, category, teamOnly) + "," + m.line);
        }
    };
    const auto clubLine = [&](int t, int day) {
        return d.gTeamName.get(t) + "," + numberedField(d.gTeamPark.get(t), 1, ',') + "," + cityOf(t) + "," + league +
               "," + dayStamp(season, day);
    };

    const std::map<int, CategoryRule> rules = categoryRules();
    // the players
    for (const auto& [category, rule] : rules) {
        std::vector<Mark> marks;
        for (int t = 1; t <= T; ++t)
            for (int slot = 0; slot <= (rule.pitcher ? d.prLimit : d.brLimit); ++slot) {
                const std::string name = rule.pitcher ? d.gPitcherName.get(t, slot) : d.gBatterName.get(t, slot);
                if (name.empty() || name == kOpenSlotName)
                    continue;
                SeasonLine line;
                line.bat = [&, t, slot](int k) { return static_cast<double>(d.gBatterStats.get(kPrevious, t, slot, k)); };
                line.one = [&, t, slot](int k) { return static_cast<double>(d.gPitcherStats1.get(kPrevious, t, slot, k)); };
                line.two = [&, t, slot](int k) { return static_cast<double>(d.gPitcherStats2.get(kPrevious, t, slot, k)); };
                if (!rule.qualifies(line))
                    continue;
                const double v = rule.value(line);
                if (!(v > 0))
                    continue;
                const int day = category == 62 && !rule.pitcher
                                    ? p.tally.team[static_cast<size_t>(t)].slot[static_cast<size_t>(slot)].longestStreakDay
                                    : lastDay[static_cast<size_t>(t)];
                std::string holder = plainName(name);
                if (holder.size() > 18)
                    holder.resize(18);
                marks.push_back({v, holder + "," + d.gTeamName.get(t) + "," + league + "," + dayStamp(season, day)});
            }
        place(tables.individual, category, marks, rule.lowerIsBetter, false, false);
    }
    for (int category = 66; category <= 73; ++category)
        place(tables.individual, category, {}, false, false, false); // the defensive ratings: left out

    // the clubs: their totals through the players' rules (no minimum), then the team-only categories
    for (const auto& [category, rule] : rules) {
        if (category >= kFirstTeamOnly)
            continue;
        std::vector<Mark> marks;
        for (int t = 1; t <= T; ++t) {
            SeasonLine line;
            line.bat = [&, t](int k) { return static_cast<double>(d.gTeamBatting.get(kPrevious, t, k)); };
            line.one = [&, t](int k) { return static_cast<double>(d.gTeamPitching1.get(kPrevious, t, k)); };
            line.two = [&, t](int k) { return static_cast<double>(d.gTeamPitching2.get(kPrevious, t, k)); };
            const double v = rule.value(line);
            if (v > 0)
                marks.push_back({v, clubLine(t, lastDay[static_cast<size_t>(t)])});
        }
        place(tables.team, category, marks, rule.lowerIsBetter, true, false);
    }
    // the fielding at each position: (putouts + assists) / chances, in thousandths
    for (int pos = 1; pos <= 8; ++pos) {
        std::vector<Mark> marks;
        for (int t = 1; t <= T; ++t) {
            const double made = d.gTeamBatting.get(kPrevious, t, 54 + 2 * pos) + d.gTeamBatting.get(kPrevious, t, 53 + 2 * pos);
            const double chances = made + d.gTeamBatting.get(kPrevious, t, 80 + pos);
            if (chances > 0)
                marks.push_back({1000 * made / chances, clubLine(t, lastDay[static_cast<size_t>(t)])});
        }
        place(tables.team, 65 + pos, marks, false, true, false);
    }
    const auto teamOnly = [&](int category, bool lowerIsBetter, const std::function<double(int)>& value,
                              const std::function<int(int)>& day) {
        std::vector<Mark> marks;
        for (int t = 1; t <= T; ++t) {
            const double v = value(t);
            if (v > 0)
                marks.push_back({v, clubLine(t, day(t))});
        }
        place(tables.team, category, marks, lowerIsBetter, true, true);
    };
    const auto last = [&](int t) { return lastDay[static_cast<size_t>(t)]; };
    const auto record = [&](int t, int slot) { return static_cast<double>(d.gTeamRecord.get(kPrevious, t, slot)); };
    teamOnly(85, false, [&](int t) { return std::round(1000 * d.gTeamDer.get(kPrevious, t)); }, last);
    teamOnly(86, false, [&](int t) { return std::round(1000 * ratio(record(t, 4), record(t, 4) + record(t, 5))); }, last);
    teamOnly(87, false,
             [&](int t) {
                 const double w = record(t, 1) - record(t, 4), l = record(t, 2) - record(t, 5);
                 return std::round(1000 * ratio(w, w + l));
             },
             last);
    for (int month = 1; month <= 6; ++month)
        teamOnly(87 + month, false,
                 [&, month](int t) { return static_cast<double>(s.standings[static_cast<size_t>(t)].monthWins[month]); },
                 [&, month](int t) { return monthLastDay[static_cast<size_t>(t)][static_cast<size_t>(month)]; });
    teamOnly(94, false, [&](int t) { return record(t, record::kLongestWinStreak); },
             [&](int t) { return streakDay[static_cast<size_t>(t)]; });
    teamOnly(95, false, [&](int t) { return static_cast<double>(d.gTeamDoublePlays.get(kPrevious, t)); }, last);
    teamOnly(96, false, [&](int t) { return static_cast<double>(d.gTeamDiagnostics.get(kPrevious, t, 10)); }, last);
    teamOnly(97, false, [&](int t) { return static_cast<double>(parkRuns[static_cast<size_t>(t)]); }, last);
    teamOnly(98, false, [&](int t) { return static_cast<double>(parkHomers[static_cast<size_t>(t)]); }, last);
    teamOnly(99, true, [&](int t) { return static_cast<double>(parkRuns[static_cast<size_t>(t)]); }, last);
    teamOnly(100, true, [&](int t) { return static_cast<double>(parkHomers[static_cast<size_t>(t)]); }, last);
    return tables;
}

RecordTables allLeaguesRecordTables(const std::vector<RecordTables>& leagues)
{
    const std::map<int, CategoryRule> rules = categoryRules();
    // whether the lower mark is the better one: the players' categories and
    // the clubs' below the team-only ones by their rule, the team-only ones
    // the higher but for the fewest runs and home runs in a park (99, 100)
    const auto lowerIsBetter = [&rules](int category, bool team) {
        if (team && category >= kFirstTeamOnly)
            return category >= 99;
        const auto rule = rules.find(category);
        return rule != rules.end() && rule->second.lowerIsBetter;
    };
    RecordTables all;
    for (const bool team : {false, true})
        for (int category = 1; category <= kRecordCategories; ++category) {
            struct Mark {
                double value;
                std::string line;
            };
            std::vector<Mark> marks;
            for (const RecordTables& league : leagues)
                for (int rank = 1; rank <= kRecordRanks; ++rank) {
                    const std::string& line = (team ? league.team : league.individual).entry(rank, category);
                    if (line.empty() || isEmptyRecordSlot(line))
                        continue;
                    marks.push_back({std::atof(recordLineField(line, 1).c_str()), line});
                }
            const bool lower = lowerIsBetter(category, team);
            std::stable_sort(marks.begin(), marks.end(), [lower](const Mark& a, const Mark& b) {
                return lower ? a.value < b.value : a.value > b.value;
            });
            RecordTable& into = team ? all.team : all.individual;
            for (int rank = 1; rank <= kRecordRanks; ++rank)
                into.set(rank, category,
                         static_cast<size_t>(rank) <= marks.size() ? marks[static_cast<size_t>(rank - 1)].line
                                                                   : std::string(team ? "0,,,,," : "0,,,,"));
        }
    return all;
}

} // namespace datagen
