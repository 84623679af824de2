#include "engines/stats/pitchline.h"

#include <cmath>
#include <cstdio>

#include "frame/errortrap.h"
#include "platform/runtime_error.h"

namespace {

constexpr int kOutsRecorded = 0;
constexpr int kEarnedRuns = 3;
constexpr int kStarterOuts = 121;
constexpr int kRelieverOuts = 133;

// A non-negative value with `decimals` places, rounded half up, without a
// zero before the point when the value is below 1 (".75").
std::string decimalsText(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const long long units = static_cast<long long>(std::floor(v * scale + 0.5));
    const long long whole = units / static_cast<long long>(scale);
    const long long part = units % static_cast<long long>(scale);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*lld", decimals, part);
    return (whole > 0 ? std::to_string(whole) : std::string()) + "." + buf;
}

} // namespace

std::string pitcherEraText(const LeagueData& d, int period, int team, int slot)
{
    const double outs = d.gPitcherStats1.get(period, team, slot, kOutsRecorded);
    const double earned = d.gPitcherStats1.get(period, team, slot, kEarnedRuns);
    if (outs <= 0)
        return "-";
    return decimalsText(9.0 * earned / (outs / 3.0), 2);
}

std::string pitcherOavText(const LeagueData& d, int period, int team, int slot)
{
    const auto& t = d.gPitcherStats2;
    const double atBats = static_cast<double>(t.get(period, team, slot, 13)) + t.get(period, team, slot, 11);
    const double hits = static_cast<double>(t.get(period, team, slot, 14)) + t.get(period, team, slot, 12);
    if (atBats <= 0)
        return "-";
    return decimalsText(hits / atBats, 3);
}

std::string pitcherIpText(const LeagueData& d, int period, int team, int slot, const std::string& kind)
{
    int stat = 0;
    if (kind == "SP")
        stat = kStarterOuts;
    else if (kind == "RP")
        stat = kRelieverOuts;
    else if (kind == "TOT")
        stat = kOutsRecorded;
    else
        throw RunTimeError(5);
    const double outs = d.gPitcherStats1.get(period, team, slot, stat);
    if (outs <= 0)
        return "0.0";
    return decimalsText(outs / 3.0, 1);
}

std::string sim_era(int period, int team, int slot)
{
    return trapErrors("sim_era", std::string(), [&] { return pitcherEraText(gLeague, period, team, slot); });
}

std::string sim_oav(int period, int team, int slot)
{
    return trapErrors("sim_oav", std::string(), [&] { return pitcherOavText(gLeague, period, team, slot); });
}

std::string sim_ip(int period, int team, int slot, const std::string& kind)
{
    return trapErrors("sim_ip", std::string(), [&] { return pitcherIpText(gLeague, period, team, slot, kind); });
}
