#include "leaguedata/formats/leaguecluster.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "leaguedata/formats/leaguecluster_layout.h"
#include "platform/runtime_error.h"

using namespace leaguecluster_detail;

namespace {

struct NoCheck {
    void operator()() const {}
};

// The lines (period, team, slot) of a statistics array that the team blocks
// do not read, copied from `from`: teams outside 1..teams and slots past
// lastSlot. The blocks read every period 0..2 and whole lines 0..lastValue;
// an array of other bounds is copied whole.
void copyLinesNotRead(I16Array<4>& to, const I16Array<4>& from, long teams, long lastSlot, long lastValue)
{
    if (from.lbound(1) != 0 || from.ubound(1) != 2 || from.lbound(4) != 0 || from.ubound(4) != lastValue) {
        to = from;
        return;
    }
    std::array<ArrayBounds, 4> bounds;
    bool same = true;
    for (int i = 0; i < 4; ++i) {
        bounds[i] = ArrayBounds{from.lbound(i + 1), from.ubound(i + 1)};
        same = same && to.lbound(i + 1) == bounds[i].lower && to.ubound(i + 1) == bounds[i].upper;
    }
    if (!same)
        to.dim(bounds);
    // lines all 0 over lines all 0 (the arrays as a session starts with
    // them), or the very elements (a copy that shares them): nothing to copy
    if (from.empty() || (from.knownZero() && to.knownZero()) || to.raw().data() == from.raw().data())
        return;
    const size_t line = static_cast<size_t>(bounds[3].count());
    const size_t slots = static_cast<size_t>(bounds[2].count());
    const int16_t* source = from.raw().data();
    int16_t* target = to.row(bounds[3].lower, bounds[3].upper, bounds[0].lower, bounds[1].lower, bounds[2].lower);
    size_t at = 0; // the first element of the team's lines, in storage order
    for (long p = bounds[0].lower; p <= bounds[0].upper; ++p)
        for (long t = bounds[1].lower; t <= bounds[1].upper; ++t, at += slots * line) {
            // the team's lines from the first slot its block does not read
            const long first = t >= 1 && t <= teams ? std::max(lastSlot + 1, bounds[2].lower) : bounds[2].lower;
            if (first > bounds[2].upper)
                continue;
            const size_t skip = static_cast<size_t>(first - bounds[2].lower) * line;
            // lines that already hold the same (the teams a league does not
            // have, all 0 on both sides) are left unwritten
            const size_t count = slots * line - skip;
            if (std::memcmp(source + at + skip, target + at + skip, count * sizeof(int16_t)) != 0)
                std::copy_n(source + at + skip, count, target + at + skip);
        }
}

} // namespace

void copyStatLinesNotInCluster(LeagueData& to, const LeagueData& from)
{
    const long teams = to.gNumTeams;
    copyLinesNotRead(to.gPitcherStats2, from.gPitcherStats2, teams, to.prLimit, 50);
    copyLinesNotRead(to.gPitcherStats1, from.gPitcherStats1, teams, to.prLimit, 207);
    copyLinesNotRead(to.gBatterStats, from.gBatterStats, teams, to.brLimit + 1, 285);
}

long long leagueClusterTeamLines(long long brLimit, long long prLimit, long long rotationSize)
{
    return 4601 + 1017 * (brLimit + 1) + 855 * (prLimit + 1) + rotationSize;
}

long long leagueClusterLineCount(long long teams, long long brLimit, long long prLimit, long long rotationSum)
{
    return 270 + 24 * teams + teams * leagueClusterTeamLines(brLimit, prLimit, 0) + rotationSum;
}

// ---- Reading ---------------------------------------------------------------------

std::string_view LeagueClusterReader::textLine()
{
    more();
    const std::string_view ln = in_.nextLine();
    if (ln.size() > kLongestClusterText)
        raiseError(kErrOverflow);
    return ln;
}

void LeagueClusterReader::field(std::string& s) { formats::fieldOfLineInto(textLine(), s); }

void LeagueClusterReader::line(std::string& s)
{
    const std::string_view ln = textLine();
    s.assign(ln.data(), ln.size());
}

std::string LeagueClusterReader::readLine()
{
    std::string s;
    line(s);
    return s;
}

void LeagueClusterReader::readHeader(LeagueData& d) { clusterHeader(*this, d); }

void LeagueClusterReader::readLeague(LeagueData& d)
{
    clusterCounts(*this, d);
    // the counts must fit the league arrays before they drive a loop
    if (d.gNumTeams < 1 || d.gNumTeams > kMaxTeams || d.brLimit < 0 || d.brLimit > kBatterSlotBound ||
        d.prLimit < 0 || d.prLimit > kPitcherSlotBound)
        raiseError(kErrSubscript);
    clusterLeagueBlock(*this, d);
}

std::string LeagueClusterReader::readTeamBlock(LeagueData& d, long t)
{
    std::string password;
    clusterTeamBlock(*this, d, t, password, [&] {
        const int32_t r = d.gRotationSize.get(t);
        if (r < 0 || r > d.gRotation.ubound(2))
            raiseError(kErrSubscript);
    });
    return password;
}

// ---- Writing ---------------------------------------------------------------------

void LeagueClusterWriter::writeLine(std::string_view text) { out_.line(text); }

void LeagueClusterWriter::writeHeader(const LeagueData& d) { clusterHeader(*this, d); }

void LeagueClusterWriter::writeLeague(const LeagueData& d)
{
    clusterCounts(*this, d);
    clusterLeagueBlock(*this, d);
}

void LeagueClusterWriter::writeTeamBlock(const LeagueData& d, long t, const std::string& password)
{
    clusterTeamBlock(*this, d, t, password, NoCheck{});
}
