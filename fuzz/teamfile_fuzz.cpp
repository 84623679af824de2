// Random bytes as the owner's team file: the reader must end with the file
// read or with a run-time error, never a crash, an out-of-bounds access or a
// hang, whatever counts the file carries. A file that reads must write out
// again (or fail with error 9), and what it writes must read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamfile.h"
#include "platform/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const LeagueData pristine;
    static LeagueData d;
    d = pristine;
    d.gMyTeam = 2; // the seeds are the second team's files of a four-team league
    try {
        if (parseTeamFile(fuzzsupport::bytesOf(data, size), d) != TeamFileRead::Read)
            return 0;
    } catch (const RunTimeError&) {
        return 0;
    }
    std::string out;
    try {
        out = teamFileBytes(d, d.gVersionHeader);
    } catch (const RunTimeError& e) {
        if (e.number != kErrSubscript)
            __builtin_trap();
        return 0;
    }
    // what the program writes, it reads back
    static LeagueData again;
    again = pristine;
    again.gMyTeam = d.gMyTeam;
    try {
        if (parseTeamFile(out, again) != TeamFileRead::Read)
            __builtin_trap();
    } catch (const RunTimeError&) {
        __builtin_trap();
    }
    return 0;
}
