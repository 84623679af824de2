#include "leaguedata/formats/leaguecluster.h"

#include "leaguedata/formats/leaguecluster_layout.h"
#include "platform/runtime_error.h"

using namespace leaguecluster_detail;

namespace {

struct NoCheck {
    void operator()() const {}
};

} // namespace

long long leagueClusterTeamLines(long long brLimit, long long prLimit, long long rotationSize)
{
    return 4601 + 1017 * (brLimit + 1) + 855 * (prLimit + 1) + rotationSize;
}

long long leagueClusterLineCount(long long teams, long long brLimit, long long prLimit, long long rotationSum)
{
    return 270 + 24 * teams + teams * leagueClusterTeamLines(brLimit, prLimit, 0) + rotationSum;
}

// ---- Reading ---------------------------------------------------------------------

void LeagueClusterReader::field(std::string& s) { formats::fieldOfLineInto(in_.nextLine(), s); }

void LeagueClusterReader::line(std::string& s)
{
    std::string_view ln = in_.nextLine();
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
