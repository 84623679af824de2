#pragma once
// The engines layer: pure computation over the league data, without the kit
// or the server: statistics (stats/), team rules (rules/) and the printable
// reports (reports/). It includes the league data, the frame and the platform.
//
// Small number helpers of the statistics engine: calendar years, ratios that
// never divide by zero, and innings in dozidevo notation.

// 366 in a Gregorian leap year (divisible by 4, not by 100 unless by 400),
// else 365.
int daysInYear(int year);

// a / b when b is greater than 0, else 0 (a NaN or negative divisor gives 0).
float safeRatio(float a, float b);
// safeRatio of two figures taken as single precision, widened back.
inline double floatRatio(double a, double b) { return safeRatio(static_cast<float>(a), static_cast<float>(b)); }

// Innings stored times ten in dozidevo notation (52 = 5.2 = five innings and
// two outs) as a real number: the whole part plus the tenths digit times 0.33.
// The 0.33 is the league's own approximation of a third (5.2 -> 5.66, not
// 5.667); ERA highlights are compared against values computed this way, so it
// is kept. Negative input (a "not recorded" -1) counts as 0 innings.
double inningsDecimal(double inningsTimes10);

// The league ERA of an innings total stored times ten: 9 x earned runs over
// inningsDecimal(innings), or 0 when there are no innings (no division).
double eraOfInnings(double earnedRuns, double inningsTimes10);
