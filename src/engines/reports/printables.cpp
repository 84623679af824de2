#include "engines/reports/printables.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engines/rules/upcoming.h"
#include "engines/stats/awards.h"
#include "engines/stats/calendar.h"
#include "engines/stats/newsflash.h"
#include "frame/globals.h"
#include "leaguedata/teamaccess.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "server/postprocess.h"

namespace fs = std::filesystem;

std::string printableFileName(const std::string& kind, const std::string& packetId, int team)
{
    if (packetId.empty() || !isSafeFileNamePart(packetId))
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

void installResultRoadServices()
{
    PostProcessServices s;
    s.calendarAndNews = [](const LeagueData& d, const std::string& dataFolder, const std::string& leagueDir, int year,
                           int month, int day) {
        PostProcessServices::CalendarAndNews out;
        std::vector<std::string> events;
        for (long i = 1; i <= 40; ++i)
            events.push_back(d.gLeagueSetting.value(i));
        for (long i = 1; i <= 40; ++i)
            events.push_back(d.gCalendarEvent.value(i));
        auto calendar = std::make_shared<StrArray<1>>(ArrayBounds{1, kSimCalendarRows});
        out.todayRow = makeCalendarOn(*calendar, events, year, month, day, 1);
        auto news = std::make_shared<LeagueNews>();
        newsFlashMakeInto(*news, dataFolder, leagueDir, d.gPacketId, d.gMyTeamName);
        out.birthdaysToday = birthdaysShownText(news->birthdays.value(month, day));
        out.commit = [calendar, news] {
            takeSimCalendar(std::move(*calendar));
            takeLeagueNews(std::move(*news));
        };
        return out;
    };
    s.awardContenders = [](LeagueData& d, std::function<void()>& commit) {
        auto ballots = std::make_shared<AwardBallots>();
        try {
            *ballots = awardContendersFillOn(d);
        } catch (...) {
            return false; // a league the arrays cannot hold: no contenders this time
        }
        commit = [ballots] { applyAwardBallots(*ballots); };
        return !ballots->mvp.empty() || !ballots->cy.empty();
    };
    // a league whose rotation or schedule cannot be read has no rows: the
    // diagnostics then stay as they are
    s.upcomingGames = [](const LeagueData& d) {
        try {
            return upcomingGamesOf(d).rows;
        } catch (...) {
            return std::vector<std::string>();
        }
    };
    s.leagueReports = [](const std::string&, const std::string& packetId, const LeagueData& d) {
        for (const char* kind : {"TeamBatting", "TeamPitching", "TeamDefense", "Standings"})
            writePrintable(d, kind, packetId, 0);
    };
    s.franchiseReport = [](const std::string&, const std::string& packetId, int team, const LeagueData& d) {
        writePrintable(d, "Franchise", packetId, team);
    };
    setPostProcessServices(std::move(s));
}
