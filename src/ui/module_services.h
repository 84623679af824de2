#pragma once
// The program's module services: the one table through which a window
// reaches a module that is not built yet (assessment and scouting, the player
// workbench, the statistical reports, leaders and records, custom leagues,
// ballparks, printable reports), the service that start-up
// lends the windows so that they stay free of the web (the portal pictures),
// the desktop's services that tests replace (opening a link or a file, ending
// the process) and the refills and hand-overs one window asks of another.
// Each service is declared here once, with its one signature, and is empty
// until start-up fills it.
//
// A window asks moduleReady(moduleServices().x) and, when it is not there,
// shows the control that would call it disabled (or leaves out what it would
// draw); it never tests a window route by name for this, and never keeps a
// slot of its own.
//
// A module fills its entry in src/app, at start-up, from the module that
// provides it (app/module_links.cpp, installModuleServices):
//
//     ModuleServices& s = moduleServices();
//     s.workbench = [](const std::string& parent, const std::string& key) { ... FORM8_Display(parent); };
//
// and nowhere else; tests fill the entries they drive and empty them again
// (ModuleServices{} restores the table with nothing there). A window that is
// built is opened through its own header (FORM52_Display), never through
// this table.
#include <functional>
#include <string>
#include <vector>

// A roster player's briefing for the override windows: the list rows, fields
// joined by "~" ("{HEADER}~baseline~", "{SECTION}~title~", "statistic~
// baseline value~this season"), and the narrative.
struct PlayerAssessment {
    std::vector<std::string> rows;
    std::string narrative;
};

// What a park's description is made from: the five distances and the five
// wall heights (LF, LC, CF, RC, RF) joined by ",", and the park factors as
// ratios where 1 is neutral (home runs toward left field and toward right
// field, doubles, triples, runs).
struct ParkNarrativeInputs {
    std::string distances, walls;
    double homeRunsLeft = 1, homeRunsRight = 1, doubles = 1, triples = 1, runs = 1;
};

struct ModuleServices {
    // ---- Portal
    // The local path of a portal picture, fetched when missing; "" when not available.
    std::function<std::string(const std::string& name)> portalImage;

    // ---- The desktop
    // Hands a web address or a local file to the desktop's opener (no
    // shell); false when nothing took it.
    std::function<bool(const std::string& target)> openExternal;
    // Ends the process at once, after flushing the standard streams (the
    // shut-down, when a thread is still running after its wait).
    std::function<void()> endProcess;

    // ---- Refills between windows
    // The manager controls' draft card list shows the card again (the draft
    // contingency window closed).
    std::function<void()> draftCardRefill;
    // The manager controls' pitching and batting roster lists are filled
    // again (a player was dropped in the contract signing window).
    std::function<void()> rosterListsRefill;

    // ---- The join completion and the league installer
    // The league installer FORM13 opened under the join window to install
    // the joined league (it validates the owner's account first).
    std::function<void(const std::string& alias)> installerOpen;
    // Its install of the league it has validated the account for.
    std::function<void(const std::string& alias)> installerContinue;
    // The installer closed (the join is done).
    std::function<void()> installerClose;
    // The installer's status line: why the installation stopped.
    std::function<void(const std::string& text)> installerNote;

    // ---- Assessment and scouting
    // The usage light of a player: team, pool, real play, remaining seasons, mark.
    std::function<std::string(int team, int pool, float realPlay, int remaining, const std::string& mark)> usageLight;
    // The opponent scouting reports FORM39P / FORM39B: parent form, opponent
    // team, opposing pitcher slot (-1 for the hitters), park value, game text.
    std::function<void(const std::string& parent, int opponent, int pitcherSlot, int park, const std::string& game)>
        scout;
    // A player's profile text: team, kind (1 batter, 2 pitcher), slot.
    std::function<std::string(int team, int kind, int slot)> playerProfile;
    // The briefing of a roster player: kind (1 batter, 2 pitcher), player
    // database id, team, slot, league player number, career flag (-1 or 0).
    std::function<PlayerAssessment(int kind, int dbId, int team, int slot, int number, int career)> assessment;

    // ---- Player workbench
    // The player workbench FORM8 on a workbench player key, opened from the
    // parent; an empty key opens it on the owner's roster (the main window's toolbar).
    std::function<void(const std::string& parent, const std::string& playerKey)> workbench;

    // ---- Statistical reports (with the team and player reports and the leaders pages)
    // The statistical reports window FORM31, asked to jump to a report (page,
    // tab, team, slot joined by "|"; "" for none), opened from the parent.
    std::function<void(const std::string& parent, const std::string& jump)> reports;
    // Its individual player reports page FORM33 on a team (gNumTeams + 1 is
    // the pseudo-team "Award Contenders"), opened from the parent.
    std::function<void(const std::string& parent, int team)> playerReports;

    // ---- Leaders and records

    // ---- Custom leagues
    // The custom league designer FORM30, opened under the parent.
    std::function<void(const std::string& parent)> leagueDesigner;
    // The simulation host control panel FORM40, added as a page form in the
    // parent's pager control.
    std::function<void(const std::string& parent, int pager)> hostPanel;

    // ---- Ballparks
    // The park model row ("|"-separated, item 2 the picture in "xgr\") of a
    // league index (0 to 13), city index (1 to 67) and season; reserved is
    // ignored (callers pass 0, 1, a team number); noFallback above 0 gives ""
    // where no row covers the season; the team code serves one Negro-league
    // case; mode 0 or 1 matters only for the Negro leagues.
    std::function<std::string(int league, int city, int year, int reserved, int noFallback,
                              const std::string& teamCode, int mode)>
        parkModelLookup;
    // The park's description: bullet lines on its shape, fences, home runs,
    // extra-base hits and overall profile.
    std::function<std::string(const ParkNarrativeInputs& park)> parkShapeNarrative;
    // The generic field diagram with "No Park Model" on a canvas of a window.
    std::function<void(const std::string& form, int canvas)> parkNoModelCanvas;

    // ---- Printable reports
    // The draft card report of a league alias, written and printed.
    std::function<void(const std::string& alias)> printDraftCard;
};

// The program's table (filled by start-up as the modules arrive).
ModuleServices& moduleServices();

// True when the service is there; the control that calls it is enabled only then.
template <class F>
bool moduleReady(const F& service)
{
    return static_cast<bool>(service);
}
