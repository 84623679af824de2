#include "engines/reports/printables.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engines/reports/draftcard_report.h"
#include "engines/reports/team_reports.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/teamaccess.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"
#include "platform/timestamps.h"

namespace fs = std::filesystem;

namespace {

std::mutex gSlotsLock;
ReportPrinter gPrinter;
std::function<std::tm()> gClock;

ReportPrinter printer()
{
    std::lock_guard<std::mutex> lock(gSlotsLock);
    return gPrinter;
}

std::tm reportNow()
{
    std::function<std::tm()> clock;
    {
        std::lock_guard<std::mutex> lock(gSlotsLock);
        clock = gClock;
    }
    return clock ? clock() : localNow();
}

// Builds the report and writes it whole into "Printables\" + name; a failure
// is told once, in the writer's name, and prints nothing. Printed when asked.
int writeReport(const std::string& name, const std::function<std::string()>& build, bool print,
                const std::string& ownerForm, const char* writer)
{
    fs::path file;
    try {
        if (name.empty())
            raiseError(kErrIllegalCall); // an id that would leave the folder
        const std::string bytes = build();
        file = leagueFolderFile("Printables\\" + name);
        errno = 0;
        if (!atomicWrite(file, bytes)) // a file not found to be written is a missing folder
            raiseError(errno == ENOENT ? kErrPathNotFound : fileErrorNumber(errno));
    } catch (...) {
        showMessage("Error " + numText(currentErrorNumber()) + " in " + writer + "().", 0);
        return 0;
    }
    if (print) {
        if (const ReportPrinter p = printer())
            p(file.string(), ownerForm);
    }
    return 1;
}

} // namespace

void setReportPrinter(ReportPrinter p)
{
    std::lock_guard<std::mutex> lock(gSlotsLock);
    gPrinter = std::move(p);
}

bool reportPrinterReady() { return static_cast<bool>(printer()); }

void setReportClock(std::function<std::tm()> now)
{
    std::lock_guard<std::mutex> lock(gSlotsLock);
    gClock = std::move(now);
}

std::string printableFileName(const std::string& kind, const std::string& packetId, int team)
{
    if (packetId.empty() || !isSafeFileNameFragment(packetId))
        return std::string();
    return kind + (team > 0 ? "_" + std::to_string(team) : std::string()) + "_" + packetId + ".txt";
}

int leagueReportPrint(const LeagueData& d, LeagueReport report, const std::string& league,
                      const std::string& packetId, int printFlag, int period, const std::string& ownerForm)
{
    struct Kind {
        const char* file;
        const char* writer;
        std::string (*build)(const LeagueData&, const std::string&, const std::string&, int);
    };
    static const Kind kinds[] = {{"TeamBatting", "TeamBattingPrint", teamBattingReport},
                                 {"TeamPitching", "TeamPitchingPrint", teamPitchingReport},
                                 {"TeamDefense", "teamDefensePrint", teamDefenseReport},
                                 {"Standings", "standingsPrint", standingsReport}};
    const Kind& k = kinds[static_cast<int>(report)];
    return writeReport(
        printableFileName(k.file, packetId, 0), [&] { return k.build(d, league, packetId, period); },
        printFlag == 1, ownerForm, k.writer);
}

int TeamBattingPrint(const std::string& league, const std::string& packetId, int printFlag, int period,
                     const std::string& ownerForm)
{
    return leagueReportPrint(gLeague, LeagueReport::TeamBatting, league, packetId, printFlag, period, ownerForm);
}
int TeamPitchingPrint(const std::string& league, const std::string& packetId, int printFlag, int period,
                      const std::string& ownerForm)
{
    return leagueReportPrint(gLeague, LeagueReport::TeamPitching, league, packetId, printFlag, period, ownerForm);
}
int teamDefensePrint(const std::string& league, const std::string& packetId, int printFlag, int period,
                     const std::string& ownerForm)
{
    return leagueReportPrint(gLeague, LeagueReport::TeamDefense, league, packetId, printFlag, period, ownerForm);
}
int standingsPrint(const std::string& league, const std::string& packetId, int printFlag, int period,
                   const std::string& ownerForm)
{
    return leagueReportPrint(gLeague, LeagueReport::Standings, league, packetId, printFlag, period, ownerForm);
}

int draftCardPrint(const std::string& league, const std::string& ownerForm)
{
    const std::string date = dateText(reportNow());
    return writeReport(
        "LastDraftCard.txt", [&] { return draftCardReport(gLeague, league, date); }, true, ownerForm,
        "draftCardPrint");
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

int franchiseReportPrint(const std::string&, const std::string& packetId, int team, int, int, const std::string&)
{
    return writePrintable(gLeague, "Franchise", packetId, team);
}
