#pragma once
// The record files' download: the league's records (the `blobs` row of typ
// 'Y' whose `lg` is the league's alias) into the league folder's "LG_PERF.DB"
// and the records of all leagues (the row of typ 'Y1') into the data folder's
// "dat\leaders.db" (leaguedata/recordfile.h), both over one BLOB-read
// connection of the pool. Runs on a worker (a server job): it raises no
// window and writes no program state; the records window takes its answer
// on the GUI thread.
//
// A file is put in place only whole: the row's bytes are read into memory,
// checked against the length the server keeps of them (`size1`) and written
// beside the file, then renamed over it (platform/atomic_write.h). A transfer
// that fails or comes short leaves the old file as it was.
#include <string>

#include "frame/session.h"

// What became of one file.
enum class RecordFetchOutcome : int {
    QueryFailed, // the server refused the question (logged); the old file stays
    NoRow,       // the server holds no such row; the old file stays
    Loaded,      // the file holds the row's bytes now
    NotLoaded,   // the row's bytes did not all arrive or could not be written; the old file stays
};

struct RecordFetch {
    bool connected = false; // false: no connection could be had, nothing was asked
    RecordFetchOutcome league = RecordFetchOutcome::QueryFailed;
    RecordFetchOutcome allLeagues = RecordFetchOutcome::QueryFailed;
};

// Fetches both files for the session (its alias, data folder and league folder).
RecordFetch fetchRecordFiles(const SessionSnapshot& session);

// The status line when no connection could be had: nothing was fetched, and
// the owner may click Update again.
inline constexpr const char* kRecordFetchUnreachable =
    "Could not reach the league server: nothing was loaded. Click Update to try again.";

// The status line after a fetch: the league's piece ("League records loaded. ",
// "League records not loaded. ", or "Nothing loaded." when its question
// failed) followed directly by the all-leagues piece ("All-time records
// loaded.", "All-time records not loaded.", or nothing when its question
// failed).
std::string recordFetchStatusText(const RecordFetch& fetch);
