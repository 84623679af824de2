// The team abbreviations window FORM38: the short form and the name of every
// team of the loaded league, one line each, as the schedule calendar
// abbreviates them.
#include "windows/reports/team_abbreviations.h"

#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamnames.h"

namespace team_abbreviations_cpp {
namespace {

using C = TeamAbbreviationsControl;
constexpr auto& W = kTeamAbbreviations;
constexpr int kLinesFont = 380;

void fill()
{
    // the short forms of the league's names as they stand (the main window's
    // session builds them too; a window opened without it finds them here)
    teamAbbreviationsBuild(gLeague.gTeamName, gLeague.gNumTeams);
    W.clearItems(C::Lines);
    for (int t = 1; t <= gLeague.gNumTeams; ++t)
        W.addItem(C::Lines, teamAbbreviationLine(gTeamAbbr.value(t), gLeague.gTeamName.value(t)));
}

void design()
{
    kit::defineFont(kLinesFont, "Segoe UI Semibold", 11, "M+V");
    W.setColors(C::Form, 31, 40);
    W.create(C::Lines, kit::ControlKind::ListBox, "List1", 1.25, 0.6875, 39.5, 22.625, 0, "ATV");
    W.setColors(C::Lines, 31, 40);
    W.setFont(C::Lines, kLinesFont);
}

void events(int& cid, int& cmsg, int&, int&)
{
    // selecting a line does nothing; the list fills once, when the window has loaded
    if (static_cast<C>(cid) == C::Form && cmsg == kit::EvStarted)
        fill();
}

} // namespace
} // namespace team_abbreviations_cpp

std::string teamAbbreviationLine(const std::string& abbreviation, const std::string& name)
{
    const size_t start = name.find_first_not_of("0123456789 ");
    return abbreviation + " - " + (start == std::string::npos ? std::string() : name.substr(start));
}

void FORM38_Display(const std::string& parent)
{
    using namespace team_abbreviations_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Team Abbreviations", 0, 0, 42, 24, "CMR", parent);
}

WindowRoute teamAbbreviationsWindow()
{
    using namespace team_abbreviations_cpp;
    return {W.name(), design, events, FORM38_Display};
}
