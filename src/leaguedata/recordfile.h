#pragma once
// The record files: the twenty best single-season marks of simulated play in
// each record category, as the league server publishes them. The league's
// own records are kept as "LG_PERF.DB" in the league folder, the records of
// all hosted leagues as "dat\leaders.db" in the data folder; both have the
// same layout, and the records window reads them into record tables.
//
// Layout: single-byte text, one record line a line. Lines end in CR LF or in
// LF alone (both are read; the writer here ends them in CR LF). 4000 lines
// are used and anything after them is ignored. Lines 1 to 2000 hold the
// individual records, lines 2001 to 4000 the team records; within each half
// 20 lines a category, categories 1 to 100 in order, rank 1 (the best mark)
// first: line n of a half (from 0) is category n / 20 + 1, rank n % 20 + 1.
//
// A record line is a list of fields separated by ","; every "[" and "]" is
// removed from it, wherever it stands, before it is split (no quoting, no
// commas inside fields). A line whose second field is empty is an empty slot.
// Individual lines: 1 the value (in its category's scale), 2 the holder,
// 3 his team, 4 the league where the mark was set, 5 its stamp. Team lines:
// 1 the value, 2 the team, 3 and 4 the two parts of its park, 5 the league,
// 6 the date of the mark. Further fields are ignored.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kRecordCategories = 100;
inline constexpr int kRecordRanks = 20;
inline constexpr int kRecordHalfLines = kRecordCategories * kRecordRanks; // 2000
inline constexpr int kRecordFileLines = 2 * kRecordHalfLines;             // 4000

// The league folder's file and the data folder's file, by name.
inline constexpr const char* kLeagueRecordFile = "LG_PERF.DB";
inline constexpr const char* kAllLeaguesRecordFile = "dat\\leaders.db";

// One half of a record file: the raw line of each rank 1-20 of each
// category 1-100 ("" where nothing was read).
class RecordTable {
public:
    // "" outside ranks 1-20 or categories 1-100.
    const std::string& entry(int rank, int category) const;
    // Ignored outside the bounds.
    void set(int rank, int category, std::string line);
    void clear();

private:
    std::array<std::string, kRecordHalfLines> lines_{};
};

// Both halves of one record file.
struct RecordTables {
    RecordTable individual;
    RecordTable team;
    void clear();
};

// The fields of a record line: "[" and "]" removed, then split at ",".
std::vector<std::string> recordLineFields(std::string_view line);
// Field n (from 1) of a record line; "" when it has fewer fields.
std::string recordLineField(std::string_view line, int n);
// True for an empty slot: a line whose second field is empty.
bool isEmptyRecordSlot(std::string_view line);

// Reads the bytes of a record file into the tables, which are cleared first,
// so that nothing of an earlier file stays: the lines fill the individual
// half, then the team half, as far as they go. Returns the number of lines
// taken (4000 for a whole file).
int parseRecordFile(std::string_view bytes, RecordTables& tables);
// The same from a file; a file that is missing or cannot be read leaves the
// tables empty. Returns the number of lines taken.
int readRecordFile(const std::filesystem::path& file, RecordTables& tables);

// The 4000 lines of the tables, each ended by CR LF.
std::string recordFileText(const RecordTables& tables);
