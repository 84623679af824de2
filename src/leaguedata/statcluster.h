#pragma once
// The league stat cluster REMNANT.ORF: the league-wide half of the loaded
// result set, every team's rosters, contracts, statistics, schedule and
// records, one value a line, read back in exactly the order written. Its copy
// REMNANT_BUF.ORF beside it holds the last cluster that was written whole and
// replaces a missing cluster.
//
// Layout: three header lines (gNumTeams, brLimit, prLimit), then for each
// team 1..gNumTeams its 33 blocks; one team takes 822P + 958B + 3843 lines
// (P = prLimit + 1, B = brLimit + 1).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr const char* kStatClusterName = "REMNANT.ORF";
inline constexpr const char* kStatClusterBackupName = "REMNANT_BUF.ORF";

// Writes REMNANT.ORF from the arrays (atomically: a failed write leaves the
// old cluster whole) and then refreshes REMNANT_BUF.ORF with the same bytes.
// A failure shows "Error <n> while writing remnant file." and leaves the
// backup as it was.
void writeStatCluster();
void writeStatCluster(const LeagueData& d);

// Reads REMNANT.ORF into the arrays and normalises each team's pools and
// career marks. A missing cluster is restored once from REMNANT_BUF.ORF and
// read without a message. Any other failure shows "Error <n>  retrieving
// league stat cluster <league folder>REMNANT.ORF." and leaves the arrays as
// they were before the call: the cluster is read into a staged copy that
// replaces the arrays only when it was read to its end.
void readStatCluster();
void readStatCluster(LeagueData& d);

// Where the cluster and its backup live: the data folder + the league folder.
std::filesystem::path statClusterPath();
std::filesystem::path statClusterBackupPath();

// ---- The format itself, without files or boxes ----

// The cluster's bytes. Raises run-time error 9 when a count reaches beyond
// the arrays' bounds.
std::string statClusterBytes(const LeagueData& d);
// The same into `bytes` (its storage kept), with where each team's lines
// begin in them: teamStarts[t - 1] for team t (none when the teams were not
// made one by one). `chunkMade`, when given, is handed the bytes chunk by
// chunk in order as soon as each is made, on the calling thread (a writer
// writes each before the next is made); it must not raise.
void statClusterBytes(const LeagueData& d, std::string& bytes, std::vector<size_t>& teamStarts,
                      const std::function<void(std::string_view)>& chunkMade);

// The same chunks handed to `chunkMade` without joining them into bytes.
void statClusterChunks(const LeagueData& d, const std::function<void(std::string_view)>& chunkMade);

enum class ClusterReadMode {
    Strict,  // the first failure raises its run-time error (62 past the end,
             // 9 beyond a bound, 6 a number too large for its array)
    Lenient, // the pass after a restore: a value that cannot be read is 0 or
             // empty text, an element beyond a bound is skipped, and reading
             // goes on to the end
};

// Reads the cluster's bytes straight into d: step 1's re-creation of the name
// arrays is the caller's (recreateForStatClusterRead). What was read before a
// failure stays in d.
void parseStatCluster(std::string_view bytes, LeagueData& d, ClusterReadMode mode);
// parseStatCluster in strict mode over bytes statClusterBytes made, with the
// team starts it gave: each team is read from its own lines into its own
// elements. The arrays end as parseStatCluster leaves them: when
// a team cannot be read or its lines do not end where the next team's begin,
// the whole cluster is read again in order (and raises where that read
// does; teams after the failing one may then hold what was read of them).
void parseStatClusterTeams(std::string_view bytes, const std::vector<size_t>& teamStarts, LeagueData& d);

// What parseStatClusterTeams makes of the bytes statClusterBytes(d) makes,
// over d after recreateForStatClusterRead, worked out from d without the
// bytes: whole numbers stay, texts and singles become what their lines read
// back as, the re-created arrays hold what the cluster gives them and every
// team's pools and marks are normalised. It raises where that read raises
// (a slot beyond a re-created array), d then unchanged. False, d unchanged,
// when a text holds a CR, which would not read back as one line: the caller
// then reads the bytes.
bool readBackStatCluster(LeagueData& d);
// Whether readBackStatCluster can read d back without the bytes: no text the
// cluster holds has a CR.
bool statClusterReadsBack(const LeagueData& d);

// Lines of a cluster with these counts: 3 + T(822P + 958B + 3843).
long long statClusterLineCount(long long teams, long long brLimit, long long prLimit);
