// The statistics routines over the loaded league (gLeague and the
// program-wide folders): thin wrappers around the pure routines of this
// folder, for callers on the GUI thread.
#include <utility>

#include "engines/stats/atindex_lines.h"
#include "engines/stats/calendar.h"
#include "engines/stats/comparisons.h"
#include "engines/stats/newsflash.h"
#include "engines/stats/poolindex.h"
#include "engines/stats/teamname.h"
#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "leaguedata/leaguearrays.h"

StrArray<1> gSimCalendar{ArrayBounds{1, kSimCalendarRows}};
StrArray<1> gNewsFlash{ArrayBounds{1, kNewsFlashMax}};

std::vector<std::string> leagueEventTexts()
{
    std::vector<std::string> texts;
    for (long i = 1; i <= 40; ++i)
        texts.push_back(gLeague.gLeagueSetting.value(i));
    for (long i = 1; i <= 40; ++i)
        texts.push_back(gLeague.gCalendarEvent.value(i));
    return texts;
}

int makeCalendar(int year, int month, int day, int rebuild, int /*localTime*/)
{
    return makeCalendarOn(gSimCalendar, leagueEventTexts(), year, month, day, rebuild);
}

void takeSimCalendar(StrArray<1>&& built) { gSimCalendar = std::move(built); }

std::string shortTeamName(const std::string& name, int maxLength)
{
    return shortTeamNameFor(name, maxLength, gLeague.gCareerMode == 1);
}

void takeLeagueNews(LeagueNews&& news)
{
    gNewsFlash.dim(std::array<ArrayBounds, 1>{ArrayBounds{1, kNewsFlashMax}});
    gNewsFlashCount = static_cast<int>(news.newsFlash.size());
    for (int i = 0; i < gNewsFlashCount; ++i)
        gNewsFlash.set(i + 1, news.newsFlash[i]);

    auto listInto = [](const std::vector<std::string>& from, StrArray<1>& to, int& count) {
        count = static_cast<int>(from.size());
        // A list without entries keeps the single empty entry 1.
        to.dim(std::array<ArrayBounds, 1>{ArrayBounds{1, count > 0 ? count : 1}});
        for (int i = 0; i < count; ++i)
            to.set(i + 1, from[i]);
    };
    listInto(news.tips, gTips, gTipsCount);
    listInto(news.tickerList3, gTickerList3, gTickerList3Count);
    gBirthdays = std::move(news.birthdays);
}

int newsFlashMake(float /*packetNumber*/, int /*month*/, int /*day*/, int /*todayRow*/, int /*weekRow*/)
{
    LeagueNews news;
    int r = newsFlashMakeInto(news, nb_data_loc, gLeagueDir, gLeague.gPacketId, gLeague.gMyTeamName);
    takeLeagueNews(std::move(news));
    return r;
}

void poolIndexBuild()
{
    if (trapErrorsVoid("poolIndexBuild", [] { buildPoolIndex(gAtIndexLines, gPitcherPoolById, gBatterPoolById); }))
        gPoolIndexReady = 1;
}

void populate_comparison_arrays()
{
    // [CMPREBUILD] "1" asks for the sums to be built afresh once
    const bool rebuild = settings("[CMPREBUILD]", "", "G", 0) == "1";
    populateComparisonsFrom(nb_data_loc, gAtIndexLines, readSimStatsBlock, rebuild);
    if (rebuild)
        settings("[CMPREBUILD]", "0", "G", 0);
}
