#pragma once
// The whole-team imports of the team slot designer: the list of the
// Negro-league team seasons (1920 to 1948) found in the player database, and
// the import of one of them into a slot's roster: the team's own players
// (pass 0), then up to five fill passes that complete the roster with players
// of the same era, drawn with mwcRandom. Also the Live Teams choice list made
// of the owner's franchises.
//
// The scans read the player database record by record in its season order
// and stop early; they take a stop flag and may run on a worker: they read
// the reference files only (their readers are safe on any thread) and write
// nothing shared but the random generator's state.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engines/customleague/slotroster.h"

// The number of player records of the data folder's player database (its
// size over the record length; 0 when it cannot be read).
int playerRecordCount();

// ---- The Negro League Teams list -------------------------------------------------

// negroTeamKey: season (4 digits), league index (2), city (2), franchise name
// ("0" when unknown), league code, team abbreviation, joined by ".".
struct NegroTeamKey {
    int season = 0, league = 0, city = 0;
    std::string franchise, leagueCode, abbreviation;
};
NegroTeamKey negroTeamKeyOf(const std::string& key);

struct NegroTeamRow {
    std::string team, season, league, record, key; // the list's five columns
};
// The team seasons with more than five decided games, in the order of their
// first record; `stopped` is set when the stop flag ended the scan (the rows
// are then incomplete).
std::vector<NegroTeamRow> negroTeamList(int records, const std::atomic<bool>* stop, bool& stopped);

// ---- The import --------------------------------------------------------------------

// The seasons the Negro fill passes draw from: five either side, moved
// inside 1920 to 1948 keeping its width.
struct SeasonWindow {
    int first = 0, last = 0;
};
SeasonWindow negroSeasonWindow(int season);

class PlayerScan;

// The candidates of an import, kept across its passes: entries as texts
// (BF or PA in four digits first, see importPlaceBatters), sorted
// descending before each placement.
struct ImportCandidates {
    std::vector<std::string> pitchers, batters;
    int pitcherCount = 0, batterCount = 0; // collected by the last pass
    // The scan of the player records that the passes share: made by the
    // first pass, so the file is mapped and its pages asked for once an
    // import, not once a pass; let go with the candidates.
    std::shared_ptr<const PlayerScan> scan;
};

// Fill modes.
inline constexpr int kFillMlb = 0;   // MLB players from the same season
inline constexpr int kFillNegro = 1; // best-matched Negro leaguers
inline constexpr int kFillPasses = 5;

// One pass of an import (0 the team's own players, 1 to 5 fill passes in
// `mode`): collects the candidates, sorts them and places them into the
// empty places of the roster. False when the stop flag ended it (the roster
// is then as it was).
bool importPass(const NegroTeamKey& team, int pass, int mode, ImportCandidates& candidates, SlotRoster& roster,
                int records, const std::atomic<bool>* stop);
// The placement of a pass: the first `count` entries of the sorted lists
// into the empty places (batters in three sweeps, pitchers in two).
// Entries: batters "PA,name,code,id,games LF,games CF,games RF", pitchers
// "BF,name,code,id,games,starts,relief appearances".
void importPlaceBatters(SlotRoster& roster, const std::vector<std::string>& entries, int count,
                        const SimIdOf& simIdOf);
void importPlacePitchers(SlotRoster& roster, const std::vector<std::string>& entries, int count,
                         const SimIdOf& simIdOf);
// The box of a run-time error that ended a pass: "Error  9 populating negro
// team rosters." (the number with its sign position).
std::string rosterImportErrorText(int error);
// True when one of the 27 places is empty.
bool rosterHasEmptyPlace(const SlotRoster& roster);

// The field position of an outfielder ("LF", "CF", "RF" or "OF") from the
// games at each (stats 273, 284, 295 of the season; the career's when all
// three are 0).
std::string outfieldPosition(int left, int centre, int right);

// ---- Live Teams ----------------------------------------------------------------------

// One franchise row of the owner: league name, team number, team name and
// the league's folder name.
struct LiveTeamRow {
    std::string league;
    int team = 0;
    std::string teamName;
    std::string alias;
};
// The choice list: "Please Select ..." and one item per franchise outside
// the custom leagues ("07: Team: alias").
std::vector<std::string> liveTeamItems(const std::vector<LiveTeamRow>& rows);
// An item read back: team number, team name and league folder (fields 1 to
// 3 of ":", blanks trimmed).
struct LiveTeamChoice {
    int team = 0;
    std::string teamName;
    std::string alias;
};
LiveTeamChoice liveTeamChoice(const std::string& item);
