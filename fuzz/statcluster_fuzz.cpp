// Random bytes as a league stat cluster: the strict reader (the normal read)
// and the lenient one (the read after a restore from the backup) must end
// without a crash, an out-of-bounds write or a hang, whatever the counts in
// the header say; what was read must write out again or fail with error 9.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "leaguedata/leaguearrays.h"
#include "leaguedata/statcluster.h"
#include "platform/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // every run starts from arrays with their start-up bounds; copying them
    // into the same storage is much faster than creating them anew
    static const LeagueData pristine;
    static LeagueData d;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (ClusterReadMode mode : {ClusterReadMode::Strict, ClusterReadMode::Lenient}) {
        d = pristine;
        try {
            parseStatCluster(bytes, d, mode);
        } catch (const RunTimeError& e) {
            if (mode == ClusterReadMode::Lenient)
                __builtin_trap(); // the lenient reader never fails
            if (e.number != kErrInputPastEnd && e.number != kErrSubscript && e.number != kErrOverflow)
                __builtin_trap();
        }
        // writing back a full-size league takes long under the sanitizers and
        // shows nothing that a small one does not
        long long expected = statClusterLineCount(d.gNumTeams, d.brLimit, d.prLimit);
        if (d.gNumTeams > 2 || expected > 20000)
            continue;
        try {
            std::string out = statClusterBytes(d);
            // counts within the bounds give exactly the cluster's line count
            if (d.gNumTeams >= 0 && d.brLimit >= 0 && d.brLimit <= 21 && d.prLimit >= 0 && d.prLimit <= 17) {
                // (a line ends at CR; a text read from a line may hold an LF)
                long long lines = 0;
                for (char c : out)
                    lines += c == '\r';
                if (lines != expected)
                    __builtin_trap();
            }
        } catch (const RunTimeError& e) {
            if (e.number != kErrSubscript)
                __builtin_trap();
        }
    }
    return 0;
}
