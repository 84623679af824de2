#include "engines/stats/statmath.h"

#include <chrono>
#include <cmath>

int daysInYear(int year) { return std::chrono::year{year}.is_leap() ? 366 : 365; }

float safeRatio(float a, float b)
{
    if (!(b > 0.0f))
        return 0.0f;
    return a / b;
}

double inningsDecimal(double inningsTimes10)
{
    if (!(inningsTimes10 > 0.0))
        return 0.0;
    double whole = std::floor(inningsTimes10 / 10.0);
    double tenths = std::floor(inningsTimes10 - whole * 10.0 + 1e-9);
    if (tenths > 9.0)
        tenths = 9.0;
    return whole + tenths * 0.33;
}

double eraOfInnings(double earnedRuns, double inningsTimes10)
{
    double innings = inningsDecimal(inningsTimes10);
    if (!(innings > 0.0))
        return 0.0;
    return 9.0 * earnedRuns / innings;
}
