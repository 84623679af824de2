#pragma once
// Readers of the player databases of the data folder's "dat\" (record layouts
// in formats/playerdb_layout.h). db1/db2/db3 and the three simulated-statistics files
// are read through the handles the launcher keeps open (playerdb_files.h);
// career.db, rankings.db and id_structure.db are opened by their reader for
// each call, without sharing, and closed before it returns.
//
// Each reader reports its own failure (error box or none, as listed beside
// it) and returns its failure value.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb_files.h"

// The text of field 1 to 32 of player-season `id` (1 to 125681), trailing
// spaces removed, leading spaces kept. "" for an id or field out of range
// (nothing read, nothing shown); a failed read shows "Error  n in db1Get()."
// and gives "".
std::string db1Get(int32_t id, int field);
// db1Get(id, field) == text, compared where the field lies in the player
// database, without a text of its own: what a scan of every record for a
// name or a team code asks of each record. The same failures as db1Get (a
// failed read shows its message and reads as "").
// (Inline: a scan asks it of every record, and the work of one record is a
// few instructions beside the call.)
inline bool db1FieldIs(int32_t id, int field, std::string_view text);

// Statistic `stat` of player-season `id`: the stored 32-bit value's low 16
// bits as a signed 16-bit number (a stored 70000 reads 4464), as the callers
// of the player record expect. -1 for an id out of range (nothing read) and
// for a failed read ("Error in db2Get(). Record =  id").
int db2Get(int32_t id, int32_t stat);
// The same statistic as the whole 32-bit value, for callers that need values
// above 32767 (failure reported as " in db2Value()", result -1).
int32_t db2Value(int32_t id, int32_t stat);

// League season total of statistic `stat` (db2 numbering) for a year and a
// league index 0 to 13. No bounds are checked; a read that finds the file
// locked is tried again after 1 ms (a bounded number of times); any failure
// gives -1 without a message.
int32_t db3Get(int32_t year, int32_t league, int32_t stat);

// Career value 1 or 2 of statistic `stat` of a sim id, low 16 bits signed.
// 0 for a sim id outside 1 to 23543 (career.db not opened); -1 for any other
// value number (after the read) and for a failed read, which shows the box
// "Err= n Can't Read Record=000123, Stat= 5 in career.db" over the launcher.
int careerGet(int32_t simId, int32_t stat, int valueNo);
// The same value whole (32 bits), for totals beyond 16 bits (career innings
// in tenths, batters faced); 0, -1 and the box as careerGet.
int32_t careerValue(int32_t simId, int32_t stat, int valueNo);
// Both values of every career statistic (1 to 570) of a sim id, read at one
// opening of career.db: out[stat] (out[0] unused). False, out empty and no
// box when the sim id is outside 1 to 23543 or the read fails (a caller then
// reads value by value, which reports the failure).
struct CareerPair {
    int32_t first = 0, second = 0;
};
bool careerReadAll(int32_t simId, std::vector<CareerPair>& out);

// Ranking pair by pool code (1 to 13) and kind (1 to 3): the label with its
// trailing spaces removed, " / ", and the five value characters as stored.
// "" for a combination without a pair and on any failure (no message); a
// file held by another reader is tried again as db3Get does.
std::string rankingsGet(int32_t simId, int poolCode, int kind);

// Simulated statistics of a sim id (pitching 1: stats 0-207, pitching 2:
// 0-50, batting: 0-285). No bounds are checked; a failed read shows
// "Err= n reading sim(1) database." and gives 0.
int32_t sim1Get(int32_t simId, int32_t stat);
int32_t sim2Get(int32_t simId, int32_t stat);
int32_t sim3Get(int32_t simId, int32_t stat);

// The id structure record of a sim id: "FR" the text before the first "|"
// (the player's season ids), "FY" the season of the first of them as four
// digits, "AR" all 300 characters as stored; "" for any other request and on
// failure (a plain box "Error  n opening <data folder>dat\id_structure.db in
// getRecStr()."); a file held by another reader is tried again as db3Get does.
std::string getRecStr(int32_t simId, const std::string& request);

// The player database ids of an id_structure record's first 300 characters:
// split at ",", the leading number of each field (none counts 0) rounded,
// kept in order when greater than 0.
std::vector<int> idStructureIds(const std::string& text);
// The first 300 characters of record `number` of dat\id_structure.db (no
// message); err gets the run-time error number (0 when read).
std::string readIdStructureText(int number, int& err);

// Writers that nothing in the program calls: field 1 to 16 of a db1 record
// (1 written, 0 failed, -1 bad id) and one db2 value (1 written, 0 failed).
int db1Put(int32_t id, int field, const std::string& text);
int db2Put(int32_t id, int32_t stat, int32_t value);

// Compares two text files (program path texts) line by line: 1 identical,
// 0 different (another line count or a differing line), -1 when either could
// not be read. Both files are deleted afterwards, whatever the result.
int filesIdentical(const std::string& a, const std::string& b);

// ---- A scan of every player-season -------------------------------------------------------

// db1Get, db1FieldIs and db2Get for a scan of every player-season (the custom
// league team import's passes read a few values of each record in turn):
// db2_struct.db read from its scan mapping (RecordScan), where db2Get makes
// one positioned read a value; db1_struct.db as db1Get reads it (from its
// own mapping). Each read gives what the reader of its name gives, failures
// and their messages included (a value the mapping does not hold is read by
// that reader).
class PlayerScan {
public:
    // Without `askAhead`, for a scan that reads a few records spread over the
    // file: db2_struct.db's pages come as they are read (see RecordScan).
    explicit PlayerScan(bool askAhead = true);
    [[gnu::always_inline]] int db2Get(int32_t id, int32_t stat) const
    {
        if (id < 1 || id > playerdb::kMaxDbId)
            return -1;
        const uint64_t offset =
            static_cast<uint64_t>(playerdb::recordOffset(playerdb::db2Record(id, stat), playerdb::kValueRecLen));
        if (const char* p = db2_.at(offset, playerdb::kValueRecLen))
            return playerdb::low16(playerdb::getI32(reinterpret_cast<const unsigned char*>(p)));
        return ::db2Get(id, stat);
    }
    // db2Get for a read apart from the scan's run of records (a halving
    // search for the record it starts at): no page or part asked for ahead.
    int db2GetApart(int32_t id, int32_t stat) const
    {
        if (id < 1 || id > playerdb::kMaxDbId)
            return -1;
        const uint64_t offset =
            static_cast<uint64_t>(playerdb::recordOffset(playerdb::db2Record(id, stat), playerdb::kValueRecLen));
        if (const char* p = db2_.peek(offset, playerdb::kValueRecLen))
            return playerdb::low16(playerdb::getI32(reinterpret_cast<const unsigned char*>(p)));
        return ::db2Get(id, stat);
    }
    // The pages of the records `first` to `last` - 1 in db2_struct.db asked
    // for at once, and none past them: for a scan that knows the records it
    // reads (RecordScan::askRange).
    void askRecords(int32_t first, int32_t last) const
    {
        constexpr uint64_t kRecord = uint64_t{playerdb::kDb2Stats} * playerdb::kValueRecLen;
        if (first >= 1 && last > first)
            db2_.askRange(static_cast<uint64_t>(first - 1) * kRecord, static_cast<uint64_t>(last - 1) * kRecord);
    }
    std::string db1Get(int32_t id, int field) const { return ::db1Get(id, field); }
    // The bytes of field 1 to 32 as the record holds them (padded), into
    // `out` (the field's width): false, nothing shown, when they cannot be
    // read (db1Get then says why).
    bool db1Bytes(int32_t id, int field, char* out) const
    {
        if (id < 1 || id > playerdb::kMaxDbId || field < 1 || field > 32)
            return false;
        const playerdb::TextField& f = playerdb::kDb1Fields[field];
        return gDb1File.readRecordBytes(id, playerdb::kDb1RecLen, f.offset, f.width, out) == 0;
    }
    bool db1FieldIs(int32_t id, int field, std::string_view text) const { return ::db1FieldIs(id, field, text); }

private:
    RecordScan db2_;
};

namespace playerdb {
// How often a read that finds its file locked is tried before the reader
// gives up with its failure value (1 ms apart).
constexpr int kLockedRetries = 2000;

// Runs attempt() until it returns something other than 70 (permission
// denied), at most `tries` times with a 1 ms pause between; returns the last
// result.
template <typename F>
int retryWhileLocked(F&& attempt, int tries = kLockedRetries);
} // namespace playerdb

#include "leaguedata/playerdb_retry.h"

// ---- inline ------------------------------------------------------------------

// A failed read of db1FieldIs: its message shown; the field reads as "".
bool db1FieldReadFailed(int err, std::string_view text);

inline bool db1FieldIs(int32_t id, int field, std::string_view text)
{
    if (id < 1 || id > playerdb::kMaxDbId || field < 1 || field > 32)
        return text.empty();
    const playerdb::TextField& f = playerdb::kDb1Fields[field];
    bool is = false;
    if (const int err = gDb1File.recordTextIs(id, playerdb::kDb1RecLen, f.offset, f.width, text, is); err != 0)
        return db1FieldReadFailed(err, text);
    return is;
}
