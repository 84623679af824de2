#include "engines/reports/printables.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "frame/globals.h"
#include "leaguedata/teamaccess.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

std::string printableFileName(const std::string& kind, const std::string& packetId, int team)
{
    if (packetId.empty() || !isSafeFileNameFragment(packetId))
        return std::string();
    return kind + (team > 0 ? "_" + std::to_string(team) : std::string()) + "_" + packetId + ".txt";
}

int writePrintable(const LeagueData& d, const std::string& kind, const std::string& packetId, int team)
{
    const std::string name = printableFileName(kind, packetId, team);
    if (name.empty())
        return 0;
    try {
        std::string out = kind + " - " + d.gPacketId + "\r\n\r\n";
        char line[160];
        for (int t = 1; t <= d.gNumTeams; ++t) {
            if (team > 0 && t != team)
                continue;
            std::snprintf(line, sizeof line, "%-30s %4d %4d %4d\r\n", d.gTeamName.value(t).c_str(),
                          d.gTeamRecord.value(1, t, 1), d.gTeamRecord.value(1, t, 2), d.gTeamRecord.value(1, t, 3));
            out += line;
        }
        const fs::path file = leagueFolderFile("Printables\\" + name);
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        return atomicWrite(file, out) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int TeamBattingPrint(const std::string&, const std::string& packetId, int, int, long)
{
    return writePrintable(gLeague, "TeamBatting", packetId, 0);
}
int TeamPitchingPrint(const std::string&, const std::string& packetId, int, int, long)
{
    return writePrintable(gLeague, "TeamPitching", packetId, 0);
}
int teamDefensePrint(const std::string&, const std::string& packetId, int, int, long)
{
    return writePrintable(gLeague, "TeamDefense", packetId, 0);
}
int standingsPrint(const std::string&, const std::string& packetId, int, int, long)
{
    return writePrintable(gLeague, "Standings", packetId, 0);
}
int franchiseReportPrint(const std::string&, const std::string& packetId, int team, int, int, long)
{
    return writePrintable(gLeague, "Franchise", packetId, team);
}
