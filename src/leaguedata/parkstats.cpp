// The league's ball-park statistics file.
#include "leaguedata/parkstats.h"

#include <fstream>
#include <iterator>
#include <string>

#include "leaguedata/teamaccess.h"
#include "platform/runtime_error.h"

namespace {

// The numeric value of a field: leading blanks, then the digits (a sign
// allowed); no digits read 0.
int fieldValue(std::string_view half, parkstats::Field f)
{
    std::string_view t = half.substr(static_cast<size_t>(f.offset), static_cast<size_t>(f.width));
    size_t at = 0;
    while (at < t.size() && (t[at] == ' ' || t[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < t.size() && (t[at] == '-' || t[at] == '+'))
        negative = t[at++] == '-';
    int v = 0;
    while (at < t.size() && t[at] >= '0' && t[at] <= '9')
        v = v * 10 + (t[at++] - '0');
    return negative ? -v : v;
}

ParkStatsHalf decodeHalf(std::string_view h)
{
    using namespace parkstats;
    ParkStatsHalf r;
    r.outs = fieldValue(h, kOuts);
    r.games = fieldValue(h, kGames);
    r.runs = fieldValue(h, kRuns);
    r.earnedRuns = fieldValue(h, kEarnedRuns);
    r.atBats = fieldValue(h, kAtBats);
    r.hits = fieldValue(h, kHits);
    r.strikeouts = fieldValue(h, kStrikeouts);
    r.walks = fieldValue(h, kWalks);
    r.doubles = fieldValue(h, kDoubles);
    r.triples = fieldValue(h, kTriples);
    r.homeRuns = fieldValue(h, kHomeRuns);
    return r;
}

} // namespace

ParkStatsRecord decodeParkStats(std::string_view bytes)
{
    return {decodeHalf(bytes.substr(0, kParkStatsHalfLen)), decodeHalf(bytes.substr(kParkStatsHalfLen, kParkStatsHalfLen))};
}

LeagueParkStats readLeagueParkStats(const std::filesystem::path& file, int teams)
{
    LeagueParkStats out;
    out.teams.resize(static_cast<size_t>(teams > 0 ? teams : 0));
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return out;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return out;
    out.opened = true;
    for (size_t n = 0; n < out.teams.size(); ++n)
        if ((n + 1) * kParkStatsRecLen <= bytes.size())
            out.teams[n] = decodeParkStats(std::string_view(bytes).substr(n * kParkStatsRecLen, kParkStatsRecLen));
    return out;
}

LeagueParkStats readLeagueParkStats(int teams)
{
    try {
        return readLeagueParkStats(leagueFolderFile("LgParks.db"), teams);
    } catch (const RunTimeError&) {
        // a league folder that would lead outside the data folder reads as no file
        LeagueParkStats none;
        none.teams.resize(static_cast<size_t>(teams > 0 ? teams : 0));
        return none;
    }
}
