#pragma once
// The league's counts and rules as the team file and the league cluster both
// carry them, line for line in the same order: the counts (games, career mode,
// teams, slot limits), then the league structure, the draft pick table, the
// league information, calendar and settings texts and the charter settings.
// The sink is that of formats/line_sink.h; firstSection is the caller's number
// of the block's first section, for a sink that keeps sections.
#include "leaguedata/formats/line_sink.h"

namespace formats {

// Five lines, one section each: games in a season, career mode, teams,
// batter slot limit, pitcher slot limit. The later loops run to these counts.
template <class Io, class D>
void leagueCountLines(Io& io, D& d, int firstSection)
{
    section(io, firstSection);
    io.num(d.gSeasonGames);
    section(io, firstSection + 1);
    io.num(d.gCareerMode);
    section(io, firstSection + 2);
    countLine(io, d.gNumTeams);
    section(io, firstSection + 3);
    countLine(io, d.brLimit);
    section(io, firstSection + 4);
    countLine(io, d.prLimit);
}

// How the block's last line, the reserve roster's name, is read back: the
// team file takes it as one input field, the league cluster as the whole line.
enum class ReserveAliasAs { Field, Line };

// Six sections: the league structure; the draft pick table (three drafts,
// four rounds, every team, two holder fields); the 40 league information, 40
// calendar and 40 settings texts; the charter settings.
template <class Io, class D>
void leagueRulesBlock(Io& io, D& d, int firstSection, ReserveAliasAs alias)
{
    section(io, firstSection);
    for (long i = 0; i <= 10; ++i)
        numRow(io, d.gLeagueStructure, 0, 10, i);
    section(io, firstSection + 1);
    const long teams = static_cast<long>(d.gNumTeams);
    for (long dr = 1; dr <= 3; ++dr)
        for (long r = 1; r <= 4; ++r)
            for (long t = 1; t <= teams; ++t)
                for (long k = 1; k <= 2; ++k)
                    io.num(d.gDraftPickTable, dr, r, t, k);
    section(io, firstSection + 2);
    for (long i = 1; i <= 40; ++i)
        io.line(d.gLeagueInfo, i);
    section(io, firstSection + 3);
    for (long i = 1; i <= 40; ++i)
        io.line(d.gCalendarEvent, i);
    section(io, firstSection + 4);
    for (long i = 1; i <= 40; ++i)
        io.line(d.gLeagueSetting, i);

    section(io, firstSection + 5);
    io.line(d.gLgInfo1);
    io.num(d.gLgDuration);
    io.line(d.gDraftEra);
    io.line(d.gUseSupplementalDraft);
    io.line(d.gActiveRosterLimit);
    io.line(d.gDesignatedHitter);
    io.line(d.gExtraPlayerAccess);
    io.line(d.gReserveRoster);
    io.line(d.gDraftPickTrading);
    io.line(d.gLgSchedule);
    io.line(d.gLgInfo2);
    io.line(d.gLgConfigVote);
    io.line(d.gReserveRange);
    io.line(d.gRegularRange);
    io.line(d.gSeasonBoundary);
    io.line(d.gSequentialEras);
    io.line(d.gLgTeamCities);
    io.line(d.gLgInfo3);
    if (alias == ReserveAliasAs::Field)
        io.field(d.gReserveAlias);
    else
        io.line(d.gReserveAlias);
}

} // namespace formats
