#pragma once
// The box score list: one box score file of a league (the league's current
// "Boxscore.csv" or an archived copy in its "Archive\") split into games,
// lines and sections.
//
// File format: single-byte text, one record a line, lines ending in CR LF.
// - A line holding "@" exactly once begins a game; the game's key is the line
//   up to its first comma (the whole line without one). A line with two or
//   more "@" is an ordinary line.
// - Every following line up to the next game line belongs to the game, blank
//   lines included.
// - A line holding ",,,,,,,," (eight commas) exactly once, counted from the
//   left without overlap, closes a section: the next line starts a new one. A
//   run of 8 to 15 commas counts once, a run of 16 twice (an ordinary line).
//   The marker line stays a line of the game.
// - The file begins with a game line. Limits: 2001 games (0 to 2000), 120
//   lines a game counting its game line, 70 section markers a game.
//
// The list is rebuilt on every call and published whole: a reader on another
// thread holds the snapshot it took and never meets a half-built list.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/checked_array.h"

constexpr int kBoxMaxGame = 2000;   // games 0 to 2000
constexpr int kBoxMaxLine = 120;    // lines 1 to 120 (0 never used)
constexpr int kBoxMaxSection = 70;  // sections 1 to 70 (0 never used)

class BoxScoreList {
public:
    // The arrays' elements, with their bounds: games 0 to 2000, lines 0 to
    // 120, sections 0 to 70. Outside the bounds or where nothing was stored:
    // empty text or 0.
    std::string gameKey(int game) const;          // gBoxGameKey(game)
    std::string line(int game, int n) const;      // gBoxLine(game, n); line 1 is the game line
    int32_t section(int game, int k) const;       // gBoxSection(game, k): the line after marker k
    int games() const { return static_cast<int>(keys_.size()); }
    int lineCount(int game) const;                // lines stored for the game

private:
    friend struct BoxScoreListBuilder;
    std::vector<std::string> keys_;
    std::vector<std::vector<std::string>> lines_;    // lines_[g][n - 1]
    std::vector<std::vector<int32_t>> sections_;     // sections_[g][k - 1]
};

struct BoxScoreParse {
    BoxScoreList list;
    int games = 0;       // games whose game line was read
    bool failed = false; // a line before the first game, or a limit passed
};

// Splits a box score file's bytes (lines end at CR LF; a lone CR or LF also
// ends a line; a last line without ending still counts).
BoxScoreParse parseBoxScoreList(std::string_view bytes);

// Loads box score file `archiveIndex` (0: "Boxscore.csv" of the current
// league, n: gBoxArchiveDir + gBoxArchiveFiles(n)) and publishes it as the
// current list. Returns the number of games whose game line was read. Any
// failure while opening or reading ends the reading; unless `flag` is
// "SKIPMESSAGE" the "Box Score Load Result" box is shown over the box score viewer. What was
// read before the failure stays in the list.
int fillBoxScoresList(int archiveIndex, const std::string& flag);

// The current list (empty before the first load). Hold the pointer while
// reading several entries of one list.
std::shared_ptr<const BoxScoreList> boxScoreList();
// The list of the current set ("Boxscore.csv", archive index 0) as last read,
// kept while the box score viewer shows an archived file as the current list
// (the dashboard's latest scores show it).
std::shared_ptr<const BoxScoreList> latestBoxScoreList();

// Set by the callers of fillBoxScoresList from its result.
extern std::atomic<int> gBoxListCount;

// The league's archive folder (ending in "\") and the archived box score file
// names (entries 0 to 3000, 0 to 184 after pruning), filled after each import
// and by the results archive window.
extern std::string gBoxArchiveDir;
extern CheckedArray<std::string, 1> gBoxArchiveFiles;

// Archive names: the file of a result set is "Archive\Box_" + the packet id
// with every "." made "_" + ".csv".
std::string boxArchiveName(const std::string& packetId);
// Sort key of an archived file name: the text after "Box_" and before the
// name's first "." split at "_", its first two parts as numbers of at least
// three digits: "Box_" + part 1 + "_" + part 2 + ".csv" (0 and 0 for a name
// without "Box_"). Newer sets sort higher.
std::string boxArchiveSortKey(const std::string& fileName);
