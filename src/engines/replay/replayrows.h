#pragma once
// Replay rows: the stored play-by-play of a game session, one row a line,
// fields separated by "," (numbered from 1, never quoted). The rows of a game
// stand together and carry its number in field 1: first the header row (the
// date in field 2, exactly one "^" somewhere), then the play rows, last the
// final row (attendance in field 2, the decisions in later fields).
//
// This module owns the row accessors, the games of one date as the step
// engine reads them (ReplayDay, at most 16 games of at most 300 rows, every
// access checked), the listing of an archive file's games as labels and the
// loading of one date's games. Nothing here touches a window: a load is built
// aside and handed to the step engine whole (replaystep.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/checked_array.h"

inline constexpr int kReplayGameSlots = 16;   // games of one date
inline constexpr int kReplayRowsPerGame = 300;
inline constexpr int kReplayListEntries = 901; // listed games of one archive (indexes 0 to 900)

// Field n of a row (from 1); the empty text past the end.
std::string replayField(const std::string& row, int n);
// Field n as a number: an empty or non-numeric field counts 0.
double replayNumber(const std::string& row, int n);
// Field n as a whole number (rounded to the nearest).
int32_t replayWhole(const std::string& row, int n);
// Item k (from 1) of a list field whose items are separated by sep ("-" or "|").
std::string replayItem(const std::string& list, int k, char sep);
// The number of items of a list (separators + 1; the empty text is one item).
int replayItemCount(const std::string& list, char sep);

// Header row fields that readers use.
enum ReplayHeaderField : int {
    kHdrGameNo = 1,
    kHdrDate = 2,
    kHdrVisitor = 3,
    kHdrHome = 4,
    kHdrWindDirection = 10,
    kHdrWindSpeed = 11,
    kHdrTemperature = 12,
    kHdrArchiveKey = 14,
    kHdrVisitorRecord = 15,
    kHdrHomeRecord = 16,
    kHdrVisitorTeam = 17,
    kHdrHomeTeam = 18,
    kHdrDoubleHeader = 19,
    kHdrParkModel = 20,
    kHdrParkRecord = 21,
};

// Play row fields.
enum ReplayPlayField : int {
    kPlayVisitorRhe = 2,
    kPlayHomeRhe = 3,
    kPlayBatterSlot = 4,
    kPlayBatterFlag = 5,
    kPlayVisitorPitcher = 8,
    kPlayHomePitcher = 9,
    kPlayVisitorLineup = 10, // slots 1..9 in fields 10..18
    kPlayHomeLineup = 19,    // slots 1..9 in fields 19..27
    kPlayCatcher = 28,       // the fielders in fields 28..35
    kPlayRunnerFirst = 36,   // runners in fields 36..38
    kPlayVisitorInnings = 39,
    kPlayHomeInnings = 40,
    kPlayInning = 41,
    kPlayHalf = 42,
    kPlayOuts = 43,
    kPlayInfield = 44,
    kPlayLines = 45,
    kPlayOutfield = 46,
    kPlayBefore = 47,  // announcements before the pitch
    kPlayText = 48,    // the play, sentences after "|"
    kPlayAfter = 49,   // announcements after the play in 49, 50, 51
    kPlayEndCode = 53, // "M" or "E" at the end of a half inning
};

// The games of one date: slots 1 to 16 by rows 1 to 300 (row 1 the header),
// and each slot's row count (0 = empty slot). Every index is checked: a 17th
// slot or a 301st row raises run-time error 9.
struct ReplayDay {
    ReplayDay();
    StrArray<2> rows;     // (1-16, 1-300)
    I32Array<1> counts;   // (1-16)

    // The slots in use (the filled slots stand first, without gaps).
    int games() const;
    // Row r of slot s, the empty text outside the loaded rows.
    std::string row(int slot, int r) const;
    int count(int slot) const;
};

// A label of the game list: the game number right-aligned in at least three
// places, ". ", the date, ": ", the visitor, " at ", the home team
// ("  7. May 16: Visitors at Homers").
std::string replayGameLabel(const std::string& headerRow);
// A label as the owner reads it in the archive window: the date, ": ", the
// visitor, " at ", the home team, without the game's number.
std::string replayGameShown(const std::string& label);
// An archive file's name as the owner reads it: the latest results' file
// "Last_GameSession_Replays.txt" is "Latest Game Session", an archive of the
// owner's games in league folder `league` ("Archive_" + league, blanks as
// "_", + "_" + key + "_Replays.txt") "My Games, " and its key; any other name
// without "Archive_" and "_Replays.txt". Every "_" shows as a blank.
std::string replayArchiveShown(const std::string& file, const std::string& league);
// The date and game number a label names: the text between its first "." and
// the first ":" after it (leading blanks removed), and the number before the
// first ".". False when the label has no such parts.
bool replayLabelDateAndGame(const std::string& label, std::string& date, int32_t& gameNo);

// The listed games of an archive file, in label order.
struct ReplayGameList {
    std::vector<int32_t> gameNos;
    std::vector<std::string> labels;
};

// Lists the games of a replay file (native path): every line with exactly
// one "^" is a game's header; more than 901 games, or a file that cannot be
// read, is a failure (error number, the list left empty). The labels are
// sorted by their characters, each game number moving with its label.
ReplayGameList listReplayGames(const std::string& nativeFile, int* error);

// One date loaded from a replay file.
struct ReplayDateLoad {
    ReplayDay day;
    int slot = -1;  // the slot of the wanted game, -1 when it is not among them
    int error = 0;  // 0, or the run-time error that ended the load
};

// Loads every game of the date (header field 2 compared exactly) into slots
// 1, 2, ... in file order; rows of a game follow its header while their field
// 1 equals its number (lower numbers are passed over, a higher one ends the
// game). Games of the date stand in consecutive slots even when games of other
// dates lie between them in the file. A 17th game of the date, a 301st row of
// a game or a file that cannot be read ends the load with its error number and
// an empty day: nothing is half loaded.
ReplayDateLoad replayDateLoad(const std::string& nativeFile, const std::string& date, int32_t gameNo);

// The archive folder of the loaded league (data folder + league folder +
// "Archive\") and a replay file in it as a native path; the empty text when
// the file name would leave the folder.
std::string replayArchivePath(const std::string& file);

// The archive lister and date chooser of the replay viewer and the archive
// picker: it keeps the game list of the archive it listed last and lists
// again only when another archive is named.
class ReplayArchives {
public:
    // folder: the native path of the archive folder; empty = the loaded
    // league's (replayArchivePath).
    explicit ReplayArchives(std::string folder = {});

    struct Choice {
        bool listed = false;  // the archive was listed anew (the viewer empties its play-by-play log)
        int slot = -1;        // the chosen game's slot in the loaded date, -1 when none
        bool loaded = false;  // `day` holds a complete date to show
        ReplayDay day;
        std::string error;    // the failure's message text, "" when none
    };

    // Lists `file` unless it is the archive listed last, then loads the date of
    // list entry listIndex (from 1). A failed listing gives "Error  n trying to
    // load/process " + file and keeps the former archive name, so the next call
    // lists again; a failed date load gives "Error  n".
    Choice load(const std::string& file, int listIndex);

    const std::string& archiveName() const { return archiveName_; }
    const ReplayGameList& list() const { return list_; }
    // Forgets the list (the archive picker re-creates it before listing).
    void forget();
    // Takes the archive name and the game list another lister made of the
    // same folder (a worker's, over the folder's path), keeping its own folder.
    void takeListing(ReplayArchives&& other);

private:
    std::string folder_;
    std::string archiveName_;
    ReplayGameList list_;
};
