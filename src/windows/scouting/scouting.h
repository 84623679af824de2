#pragma once
// Opponent scouting from the owner's upcoming games: a request builds the
// reports of one opposing team over the loaded league and hands them whole
// to its window, the hitters' FORM39B or the pitchers' FORM39P; a team with
// nothing to report yet gets the "Scouting Status" box instead. A window
// shows the reports of the last request it was handed until the next one.
#include <cstdint>
#include <string>
#include <vector>

#include "engines/scouting/scout_report.h"

// The scouted game: the opposing team's name, the game's text (its date),
// and the venue and its narrative (empty when the park is unknown).
struct ScoutedGame {
    int team = 0;
    std::string teamName, gameText, venue, narrative;
};

struct HitterScouting {
    ScoutHitterResult result;
    ScoutedGame game;
    std::vector<int32_t> numbers; // the league player number of each report
    int shown = 0;
};

struct PitcherScouting {
    ScoutPitcherResult result;
    ScoutedGame game;
    std::vector<int32_t> numbers;
    int shown = 0;
};

// The reports the windows show.
const HitterScouting& hitterScouting();
const PitcherScouting& pitcherScouting();
// Shows hitter report `index` when there is one (true), else changes nothing.
bool scoutHitterSelect(int index);

// The venue of a park record of the park configuration file (from 1; 0 or
// less, or a record that cannot be read: none) and its narrative when the
// ballparks module describes parks.
void scoutParkLoad(int parkRecord, ScoutedGame& game);

// The requests, as the manager controls make them: the parent form, the
// period (1 the season), the opposing team, the opposing pitcher's slot
// (pitchers only, -1 for none), the park record of the venue and the game's
// text. The window opens under the parent with the new reports.
void scoutHitters(const std::string& parentForm, int period, int team, int parkRecord, const std::string& gameText);
void scoutPitchers(const std::string& parentForm, int period, int team, int expectedSlot, int parkRecord,
                   const std::string& gameText);

// A window opened on its own (no parent): the request for the owner's next
// scheduled game, as the manager controls would make it.
void scoutNextGame(bool pitchers);

// The cards' fonts and colours where nothing defined them yet (the manager
// controls define the fonts when they open; a window opened on its own
// defines them itself).
void scoutCardLooks();

inline constexpr const char* kScoutStatusTitle = "Scouting Status";
inline constexpr const char* kScoutNoHitters =
    "Scouts will be able to report on opponent's hitters after a few games are played.{i}";
inline constexpr const char* kScoutNoPitchers =
    "Scouts will be able to report on opponent's pitchers after a few games are played.{i}";
