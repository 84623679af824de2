// The first import of a process, as the owner meets it (once a session,
// nothing of the import warm: its buffers, the tables it keeps, the pages it
// writes), and its floor's first run in a process of its own, cold too.
//   hlx_import_probe program DATA_FOLDER ALIAS KEY
//     imports the result packet waiting in DATA_FOLDER/Leagues/ALIAS (the
//     league property key KEY), as the program's import runs;
//   hlx_import_probe floor PACKET LEAGUE_FOLDER FLOOR_FOLDER
//     makes the files the program's import made in LEAGUE_FOLDER again in
//     FLOOR_FOLDER from PACKET (bench/import_floor.h; what it needs of them
//     read before the timed part).
// Both sides run with the memory policy the client's process sets at its
// start (kit::setMemoryPolicy), as the import meets it in the client.
// Prints the timed part's wall time and processor time (every thread of
// the process), in seconds, and its page faults (every thread), on one
// line; exit 1 when it failed.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <malloc.h>
#include <sys/resource.h>

#include "frame/globals.h"
#include "import_floor.h"
#include "kit/application.h"
#include "leaguedata/leaguearrays.h"
#include "program_import.h"

namespace {

double seconds(clockid_t clock)
{
    timespec t{};
    ::clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long pageFaults()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

template <class F> bool timed(F&& f)
{
    // what the setup freed goes back to the system first: the timed part
    // starts on fresh memory, as a first import meets it (the floor's setup
    // reads and prints the made files, and its freed memory would otherwise
    // spare its first run the faults the program's first import takes)
    ::malloc_trim(0);
    const long p0 = pageFaults();
    const double w0 = seconds(CLOCK_MONOTONIC), c0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const bool ok = f();
    const double c1 = seconds(CLOCK_PROCESS_CPUTIME_ID), w1 = seconds(CLOCK_MONOTONIC);
    const long p1 = pageFaults();
    std::printf("%.9f %.9f %ld\n", w1 - w0, c1 - c0, p1 - p0);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    kit::setMemoryPolicy();
    if (argc == 5 && std::string(argv[1]) == "program") {
        static LeagueData arrays; // the program's arrays, as a session has them (untouched by an import)
        const bench::ProgramImport program(argv[2], argv[3], argv[4]);
        program.enter();
        return timed([&] { return program.run(arrays); }) ? 0 : 1;
    }
    if (argc == 5 && std::string(argv[1]) == "floor") {
        bench::ImportFloor floor(argv[2], argv[3], argv[4]);
        if (!floor.printsSame())
            return 1;
        return timed([&] { return floor.run(); }) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: hlx_import_probe program DATA_FOLDER ALIAS KEY | floor PACKET LEAGUE_FOLDER FLOOR_FOLDER\n");
    return 2;
}
