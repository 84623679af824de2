// Random bytes as a league cluster: the reader must end with the cluster's
// blocks read or with one of its run-time errors (62 past the end, 9 a count
// or rotation beyond the arrays, 6 a number too large for its element),
// without a crash, an out-of-bounds write or a hang, whatever the header says.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "leaguedata/leaguearrays.h"
#include "platform/runtime_error.h"
#include "leaguedata/formats/leaguecluster.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static LeagueData* arrays = new LeagueData;
    LeagueData& d = *arrays;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LeagueClusterReader r(bytes);
    try {
        r.readHeader(d);
        r.readLeague(d);
        if (d.gNumTeams < 1 || d.gNumTeams > kMaxTeams || d.brLimit > kBatterSlotBound ||
            d.prLimit > kPitcherSlotBound)
            __builtin_trap(); // the counts were checked before they drove a loop
        for (long t = 1; t <= d.gNumTeams; ++t)
            r.readTeamBlock(d, t);
        r.readLine();
    } catch (const RunTimeError& e) {
        if (e.number != kErrInputPastEnd && e.number != kErrSubscript && e.number != kErrOverflow)
            __builtin_trap();
    }
    if (r.linesRead() > static_cast<long long>(size) + 1)
        __builtin_trap(); // every line read is a line of the input
    return 0;
}
