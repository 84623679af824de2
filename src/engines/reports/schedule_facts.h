#pragma once
// The facts of a team's month beside the calendar: the month's record split
// into home and road, runs scored and allowed, the opponents' winning
// percentage, a schedule difficulty score, the density of play, off days,
// double-headers, home and road dates, and the season's overall, home and
// road records; drawn on a surface of 270 x 574 units.
#include "engines/reports/schedule.h"
#include "engines/reports/sketch.h"

inline constexpr int kFactsWidth = 270, kFactsHeight = 574;

struct ScheduleFacts {
    int month = 0;
    int homeGames = 0, roadGames = 0, homeWins = 0, homeLosses = 0, roadWins = 0, roadLosses = 0;
    int homeDates = 0, roadDates = 0; // the days of those games: a double-header is one date
    int opponentWins = 0, opponentLosses = 0, offDays = 0, doubleHeaders = 0;
    int runsScored = 0, runsAllowed = 0;
    int seasonHomeWins = 0, seasonHomeLosses = 0, seasonRoadWins = 0, seasonRoadLosses = 0;
    float overall = 0.5f, homeRate = 0.5f, roadRate = 0.5f, opponentRate = 0.5f;
    float difficulty = 0, density = 0;
    int differential() const { return runsScored - runsAllowed; }
};
// The month's counts and rates for the team (month 1 to 6).
ScheduleFacts scheduleFactsCount(const LeagueData& d, int team, int month);

// A venue's rate: its wins over its decisions once they are 10 or more, else
// the overall rate; held between 0.333 and 0.667.
float scheduleVenueRate(int wins, int losses, float overall);
// The difficulty: road rate x road games - home rate x home games - (off
// days - 3) + double-headers + 10 + 150 x (opponents' rate - 0.5), in single
// precision.
float scheduleDifficulty(float roadRate, int roadGames, float homeRate, int homeGames, int offDays,
                         int doubleHeaders, float opponentRate);
// The differential as shown ("+4", "0", "-3") and its colour (18 above 0, 600
// at 0, 20 below).
std::string scheduleDifferentialText(int differential);
int scheduleDifferentialColour(int differential);

// The panel of the month (month below 0: nothing drawn, 0: today's month,
// above 6: 6).
struct ScheduleFactsPanel {
    bool drawn = false;
    ScheduleFacts facts;
    Sketch sketch;
};
ScheduleFactsPanel scheduleFactsDraw(const LeagueData& d, int team, int month);
