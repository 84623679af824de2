// The result road's post-processing services, lent by the engines.
#include "app/result_road.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engines/reports/printables.h"
#include "engines/rules/upcoming.h"
#include "engines/stats/awards.h"
#include "engines/stats/calendar.h"
#include "engines/stats/newsflash.h"
#include "server/postprocess.h"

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
    // written over the staged league, the season's figures, not printed
    s.leagueReports = [](const std::string& league, const std::string& packetId, const LeagueData& d) {
        for (LeagueReport r : {LeagueReport::TeamBatting, LeagueReport::TeamPitching, LeagueReport::TeamDefense,
                               LeagueReport::Standings})
            leagueReportPrint(d, r, league, packetId, 0, 1, "FORM2");
    };
    s.franchiseReport = [](const std::string& league, const std::string& packetId, int team, const LeagueData& d) {
        franchiseReportPrint(d, league, packetId, team, 0, 1, "FORM2");
    };
    setPostProcessServices(std::move(s));
}
