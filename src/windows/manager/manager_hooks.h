#pragma once
// The services of later modules that the manager controls and its tabs call:
// assessment and scouting, the player workbench, the statistical reports, the
// ballparks and the printable reports. Each is one slot, empty until its
// module fills it at start-up; a control whose action goes through an empty
// slot is shown disabled (managerHookReady).
#include <functional>
#include <string>
#include <vector>

struct PlayerAssessment {
    std::vector<std::string> rows;
    std::string narrative;
};

struct ManagerHooks {
    // Assessment and scouting: the usage light of a player (team, pool, real
    // play, remaining seasons, mark) and the opponent scouting reports
    // (parent form, opponent team, opposing pitcher slot or -1 for hitters,
    // park value, game text).
    std::function<std::string(int team, int pool, float realPlay, int remaining, const std::string& mark)> usageLight;
    std::function<void(const std::string& parent, int opponent, int pitcherSlot, int park, const std::string& game)>
        scout;
    // The player workbench for a player key, opened from the given parent.
    std::function<void(const std::string& parent, const std::string& playerKey)> workbench;
    // The statistical reports window, asked to jump to a report (page, tab,
    // team, slot joined by "|").
    std::function<void(const std::string& parent, const std::string& jump)> reports;
    // Ballparks: the park model row (league index, city index, year, n) and
    // the field diagram without a park model on a canvas.
    std::function<std::string(int league, int city, int year, int n)> parkModel;
    std::function<void(const std::string& form, int canvas)> parkNoModel;
    // Printable reports: the draft card printed.
    std::function<void(const std::string& alias)> printDraftCard;
    // Assessment and scouting: a player's profile text (team, kind 1 batter /
    // 2 pitcher, slot) for the contract signing window.
    std::function<std::string(int team, int kind, int slot)> playerProfile;
    // Assessment and scouting: the briefing of a roster player for the
    // override windows (kind 1 batter / 2 pitcher; player database id, team,
    // slot, league player number, career flag -1 or 0): the list rows, fields
    // joined by "~" ("{HEADER}~baseline~", "{SECTION}~title~", "statistic~
    // baseline value~this season"), and the narrative.
    std::function<PlayerAssessment(int kind, int dbId, int team, int slot, int number, int career)> assessment;
};

// The player workbench's key of slot s of the owner's team (kind 1 batter,
// 2 pitcher): "lead,number,db id,era,pool,R,name,marks", numbers zero-padded.
std::string workbenchPlayerKey(int lead, int kind, int slot);

// The program's hooks (filled by start-up as the modules arrive).
ManagerHooks& managerHooks();

// True when the slot is filled; the control that calls it is enabled only then.
template <class F>
bool managerHookReady(const F& slot)
{
    return static_cast<bool>(slot);
}
