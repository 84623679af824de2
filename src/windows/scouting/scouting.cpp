// Opponent scouting requests: the reports built over the loaded league,
// handed whole to the hitter or pitcher window.
#include "windows/scouting/scouting.h"

#include <utility>

#include "engines/rules/upcoming.h"
#include "frame/errortrap.h"
#include "kit/fonts.h"
#include "kit/msgbox.h"
#include "leaguedata/parkconfig.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/module_services.h"
#include "windows/community/franchise_profile.h"
#include "windows/scouting/hitter_scouting_controls.h"
#include "windows/scouting/pitcher_scouting_controls.h"

namespace scouting_cpp {
namespace {

HitterScouting& hitters()
{
    static HitterScouting state;
    return state;
}

PitcherScouting& pitchers()
{
    static PitcherScouting state;
    return state;
}

ScoutedGame scoutedGame(int team, int parkRecord, const std::string& gameText)
{
    ScoutedGame game;
    game.team = team;
    game.teamName = gLeague.gTeamName.value(team);
    game.gameText = trimBlanks(gameText);
    scoutParkLoad(parkRecord, game);
    return game;
}

} // namespace
} // namespace scouting_cpp

const HitterScouting& hitterScouting()
{
    using namespace scouting_cpp;
    return hitters();
}
const PitcherScouting& pitcherScouting()
{
    using namespace scouting_cpp;
    return pitchers();
}

bool scoutHitterSelect(int index)
{
    using namespace scouting_cpp;
    if (index < 0 || index >= static_cast<int>(hitters().result.reports.size()))
        return false;
    hitters().shown = index;
    return true;
}

void scoutParkLoad(int parkRecord, ScoutedGame& game)
{
    game.venue.clear();
    game.narrative.clear();
    if (parkRecord <= 0)
        return;
    ParkConfigRecord record;
    if (readParkConfig(parkRecord, record) != 0)
        return;
    game.venue = trimBlanks(record.parkName);
    const auto& narrative = moduleServices().parkShapeNarrative;
    if (moduleReady(narrative))
        game.narrative = narrative(parkNarrativeInputs(record));
}

void scoutHitters(const std::string& parentForm, int period, int team, int parkRecord, const std::string& gameText)
{
    using namespace scouting_cpp;
    HitterScouting next;
    const bool built = trapErrorsVoid("scoutHitters", [&] {
        next.result = scoutHitterBuild(gLeague, period, team);
        next.game = scoutedGame(team, parkRecord, gameText);
        for (const ScoutHitterReport& r : next.result.reports)
            next.numbers.push_back(gLeague.gBatterNumber.value(team, r.slot));
    });
    if (!built || next.result.reports.empty()) {
        kit::msgBox("Form4", kScoutStatusTitle, kScoutNoHitters, "OK");
        return;
    }
    hitters() = std::move(next);
    FORM39B_Display(parentForm);
}

void scoutPitchers(const std::string& parentForm, int period, int team, int expectedSlot, int parkRecord,
                   const std::string& gameText)
{
    using namespace scouting_cpp;
    PitcherScouting next;
    const bool built = trapErrorsVoid("scoutPitchers", [&] {
        next.result = scoutPitcherBuild(gLeague, period, team, expectedSlot);
        next.game = scoutedGame(team, parkRecord, gameText);
        for (const ScoutPitcherReport& r : next.result.reports)
            next.numbers.push_back(gLeague.gPitcherNumber.value(team, r.slot));
    });
    if (!built || next.result.reports.empty()) {
        kit::msgBox("Form4", kScoutStatusTitle, kScoutNoPitchers, "OK");
        return;
    }
    pitchers() = std::move(next);
    FORM39P_Display(parentForm);
}

void scoutCardLooks()
{
    struct Font {
        int number;
        const char* face;
        double points;
        const char* style;
    };
    static const Font kFonts[] = {{780, "Georgia", 11, "N"},
                                  {781, "Segoe UI", 11, "N"},
                                  {782, "Segoe UI Semibold", 11, "N"},
                                  {65, "Segoe UI", 9, "N"},
                                  {66, "Georgia", 16, "BI"}};
    for (const Font& f : kFonts)
        if (!kit::fontDefined(f.number))
            kit::defineFont(f.number, f.face, f.points, f.style);
    // the empty part of a bar: the kit's colour 31 as the dashboard defines it
    if (!kit::colorDefined(31))
        kit::defineColor(31, 170, 188, 206);
}

void scoutNextGame(bool wantPitchers)
{
    // a league whose expected starters were never projected (no result came
    // in since its files were made) is projected on a copy first; a loaded
    // league holds the owner's rotation alone, so an opponent's starter is
    // then not known and the request names none
    UpcomingGames games;
    if (trimBlanks(gLeague.gScoutStarter.value(gLeague.gMyTeam, 1)).empty()) {
        LeagueData projected = gLeague;
        projected.gScoutStarter.dim(ArrayBounds{0, 24}, ArrayBounds{0, 17});
        scoutRotationOf(projected);
        games = upcomingGamesOf(projected);
    } else {
        games = upcomingGamesOf(gLeague);
    }
    for (size_t i = 0; i < games.rows.size() && i < games.preview.size(); ++i) {
        const int team = static_cast<int>(valText(games.preview[i][0]));
        if (team < 1 || team > gLeague.gNumTeams)
            continue;
        const int park = static_cast<int>(valText(games.preview[i][1]));
        const std::string date = trimBlanks(fieldOfText(games.rows[i], 1, ','));
        if (!wantPitchers) {
            scoutHitters("", 1, team, park, date);
            return;
        }
        // the expected starter by name among the opponent's pitchers (none: no expected starter)
        const std::string starter = trimBlanks(games.preview[i][2]);
        int slot = -1;
        for (int s = 0; s <= gLeague.prLimit && !starter.empty(); ++s)
            if (trimBlanks(gLeague.gPitcherName.value(team, s)) == starter) {
                slot = s;
                break;
            }
        scoutPitchers("", 1, team, slot, park, date);
        return;
    }
    kit::msgBox("Form4", kScoutStatusTitle, wantPitchers ? kScoutNoPitchers : kScoutNoHitters, "OK");
}
