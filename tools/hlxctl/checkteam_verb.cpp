// hlxctl check-team FILE [--team N]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamfile.h"
#include "platform/runtime_error.h"
#include "verbs.h"

namespace {

long long linesOf(const std::string& bytes)
{
    long long n = 0;
    for (char c : bytes)
        n += c == '\n';
    return n;
}

} // namespace

int checkTeamVerb(int argc, char** argv)
{
    std::string file;
    int team = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--team" && i + 1 < argc)
            team = std::atoi(argv[++i]);
        else if (!a.empty() && a[0] != '-' && file.empty())
            file = a;
        else {
            file.clear();
            break;
        }
    }
    if (file.empty() || team < 1 || team > kMaxTeams) {
        std::fprintf(stderr, "usage: hlxctl check-team FILE [--team 1..24]\n");
        return 2;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "hlxctl check-team: cannot read %s\n", file.c_str());
        return 2;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    auto d = std::make_unique<LeagueData>();
    createLeagueArrays(*d);
    d->gMyTeam = team;
    // the program's own reader: it refuses what the program refuses
    std::string problem;
    try {
        if (parseTeamFile(bytes, *d, &problem) == TeamFileRead::BadVersionHeader)
            problem = "line 4 is not a version header of six builds";
    } catch (...) {
        if (problem.empty())
            problem = "run-time error " + std::to_string(currentErrorNumber()) + " while reading";
    }
    std::string header;
    if (problem.empty()) {
        // line 4, the version header, as the file holds it
        size_t at = 0;
        for (int i = 0; i < 3 && at != std::string::npos; ++i)
            at = bytes.find('\n', at) == std::string::npos ? std::string::npos : bytes.find('\n', at) + 1;
        if (at != std::string::npos) {
            header = bytes.substr(at, bytes.find('\n', at) - at);
            if (!header.empty() && header.back() == '\r')
                header.pop_back();
        }
    }
    if (problem.empty()) {
        // a sound file reads back into the same bytes
        try {
            if (teamFileBytes(*d, header) != bytes)
                problem = "the file does not write back byte for byte";
        } catch (...) {
            problem = "run-time error " + std::to_string(currentErrorNumber()) + " while writing it back";
        }
    }
    if (!problem.empty()) {
        std::printf("%s: FAIL: %s\n", file.c_str(), problem.c_str());
        return 1;
    }
    std::printf("%s: OK: team %d \"%s\", result set %s, %d teams, %lld lines, builds %s\n", file.c_str(), team,
                d->gMyTeamName.c_str(), d->gPacketId.c_str(), d->gNumTeams, linesOf(bytes), header.c_str());
    return 0;
}
