// The ball-park statistics rows (see park_report.h).
#include "engines/reports/park_report.h"

#include "engines/reports/list_cells.h"
#include "platform/strings.h"

namespace {

constexpr const char* kCountMask = "* 0";
constexpr const char* kRateMask = "* .00";
constexpr const char* kAverage = ".000";


// num / den through the mask, "-" when the divisor is not above 0.
std::string ratioCell(float num, float den, const char* mask)
{
    return den > 0 ? listNumberCell(static_cast<float>(num / den), mask) : std::string("-");
}

std::string factorCell(float x, float b, float y, float d)
{
    const float f = parkFactor(x, b, y, d);
    return f > 0 ? listNumberCell(f, kCountMask) : std::string("-");
}

} // namespace

float parkFactor(float x, float b, float y, float d)
{
    if (b <= 0 || d <= 0)
        return 0;
    const float home = x / b, road = y / d;
    if (road <= 0)
        return 0;
    return 100.0f * home / road;
}

std::vector<std::string> parkRowCells(const LeagueData& d, int team, const std::optional<ParkStatsRecord>& record)
{
    const ParkStatsRecord r = record.value_or(ParkStatsRecord{});
    const ParkStatsHalf& h = r.home;
    const ParkStatsHalf& o = r.road;
    const std::string park = d.gTeamPark.value(team);
    // the park's game equivalent: its outs as games of nine innings, both sides
    const float e = static_cast<float>(h.outs) / 3.0f / 9.0f / 2.0f;
    const auto f = [](int v) { return static_cast<float>(v); };
    std::vector<std::string> cells;
    cells.reserve(kParkListColumns);
    cells.push_back(listCountCell(team));
    cells.push_back(" " + numberedField(park, 1, ','));
    cells.push_back(" " + numberedField(park, 2, ','));
    cells.push_back(listCountCell(h.games));
    cells.push_back(ratioCell(9.0f * f(h.earnedRuns), f(h.outs) / 3.0f, kRateMask));
    cells.push_back(ratioCell(f(h.hits), f(h.atBats), kAverage));
    for (int v : {h.runs, h.atBats, h.hits, h.doubles, h.triples, h.homeRuns, h.walks, h.strikeouts})
        cells.push_back(listCountCell(v));
    cells.push_back(ratioCell(f(h.runs), e, kRateMask));
    cells.push_back(ratioCell(f(h.doubles), e, kRateMask));
    cells.push_back(ratioCell(f(h.triples), e, kRateMask));
    cells.push_back(ratioCell(f(h.homeRuns), f(h.games), kRateMask));
    cells.push_back(ratioCell(f(h.walks), e, kRateMask));
    cells.push_back(ratioCell(f(h.strikeouts), e, kRateMask));
    cells.push_back(ratioCell(f(h.homeRuns), f(h.hits), kAverage));
    cells.push_back(factorCell(f(h.runs), f(h.games), f(o.runs), f(o.games)));
    cells.push_back(factorCell(f(h.homeRuns), f(h.games), f(o.homeRuns), f(o.games)));
    cells.push_back(factorCell(f(h.hits), f(h.atBats), f(o.hits), f(o.atBats)));
    cells.push_back(factorCell(f(h.doubles), f(h.games), f(o.doubles), f(o.games)));
    cells.push_back(factorCell(f(h.triples), f(h.games), f(o.triples), f(o.games)));
    cells.push_back(" " + d.gTeamName.value(team));
    return cells;
}
