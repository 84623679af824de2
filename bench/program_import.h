#pragma once
// The program's import of the result packet waiting in a league folder, set
// up as the client sets it up for the league it opens: the data folder, the
// league's alias and folder, and the league's property key. One setup for
// the import pairs of a run (packetimport_bench.cpp) and for the first
// import of a process (probes/import_probe.cpp), so that both time the same
// import.
#include <filesystem>
#include <string>
#include <utility>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "server/packetimport.h"

namespace bench {

class ProgramImport {
public:
    // The packet waiting in DATA_FOLDER/Leagues/ALIAS, the league's
    // property key `key`.
    ProgramImport(const std::filesystem::path& dataFolder, std::string alias, const std::string& key)
        : dataFolder_(dataFolder.string() + "/"), alias_(std::move(alias))
    {
        setup_.propertyKey = [key](int) { return key; };
    }

    // The league's place, as the client sets it when it opens the league
    // (set again before each import: another benchmark of the run may have
    // set its own).
    void enter() const
    {
        nb_data_loc = dataFolder_;
        gLeagueAlias = alias_;
        gLeagueDir = "Leagues\\" + alias_ + "\\";
    }

    // One import into `arrays`; true when it was done.
    bool run(LeagueData& arrays) const
    {
        enter();
        return importPacket(setup_, arrays) == kImportDone;
    }

private:
    std::string dataFolder_, alias_;
    PacketImportSetup setup_;
};

} // namespace bench
