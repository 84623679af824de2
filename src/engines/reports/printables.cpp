#include "engines/reports/printables.h"

#include <cerrno>
#include <filesystem>
#include <mutex>

#include "engines/reports/draftcard_report.h"
#include "engines/reports/franchise_report.h"
#include "engines/reports/team_reports.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/teamaccess.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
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

void printReport(const std::string& file, const std::string& ownerForm)
{
    if (const ReportPrinter p = printer())
        p(file, ownerForm);
}

void setReportClock(std::function<std::tm()> now)
{
    std::lock_guard<std::mutex> lock(gSlotsLock);
    gClock = std::move(now);
}

std::string printableFileName(const std::string& kind, const std::string& packetId)
{
    if (packetId.empty() || !isSafeFileNameFragment(packetId))
        return std::string();
    return kind + "_" + packetId + ".txt";
}

std::string franchiseFileName(const std::string& teamName, int part, const std::string& packetId)
{
    if (packetId.empty() || !isSafeFileNameFragment(packetId))
        return std::string();
    return safeFileComponent(replaceAll(teamName, " ", "") + "_" + franchisePartText(part) + "_" + packetId + ".txt");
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
        printableFileName(k.file, packetId), [&] { return k.build(d, league, packetId, period); },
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

int franchiseReportPrint(const LeagueData& d, const std::string& league, const std::string& packetId, int team,
                         int printFlag, int part, const std::string& ownerForm)
{
    const bool known = team >= 1 && team <= d.gNumTeams && (part == 1 || part == 2);
    const std::string name = known ? franchiseFileName(d.gTeamName.value(team), part, packetId) : std::string();
    return writeReport(
        name, [&] { return franchiseReport(d, league, packetId, team, part); }, printFlag == 1, ownerForm,
        "franchiseReportPrint");
}

int franchiseReportPrint(const std::string& league, const std::string& packetId, int team, int printFlag, int part,
                         const std::string& ownerForm)
{
    return franchiseReportPrint(gLeague, league, packetId, team, printFlag, part, ownerForm);
}
