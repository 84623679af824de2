// The designer's matching of the historical team table against a full-size
// generated player database beside a floor that makes the same matches with
// the least work, and the library's scan of one league season beside one
// sequential read of db1_struct.db that looks at each record's season,
// league and team fields once.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "datafolder.h"
#include "engines/customleague/designerlibrary.h"
#include "engines/customleague/historicalmatch.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/historicalteams.h"
#include "full_folder.h"
#include "mapped_file.h"
#include "paired.h"

namespace {

// The floor: each record's three key fields read once from the mapping.
uint64_t floorKeyRead(const bench::MappedFile& db1)
{
    uint64_t sum = 0;
    const int64_t records = static_cast<int64_t>(db1.size() / playerdb::kDb1RecLen);
    for (int64_t id = 1; id <= records; ++id) {
        const char* rec = db1.data() + playerdb::recordOffset(id, playerdb::kDb1RecLen);
        for (int field : {4, 2, 8})
            for (int k = 0; k < playerdb::kDb1Fields[field].width; ++k)
                sum += static_cast<unsigned char>(rec[playerdb::kDb1Fields[field].offset + k]);
    }
    return sum;
}

// The floor of the matching: the matches the program makes (per row of the
// table, the season, league and city codes and the two-digit city index of
// the first player of its team season), with the least work: the team
// seasons' keys (season, league and team codes side by side at their fields'
// widths, padded with blanks as a record holds them: ten bytes, packed in two
// words) in a hash table of open addressing, each key with the chain of its
// rows; one pass over the mapped records in order (the records some 16 KiB
// ahead asked for, as the program asks for them) looks up each record's ten
// bytes where they lie and, at a key's first record, makes its match text
// from the record's fields and its city index read where it lies in a mapping
// of db2_struct.db made for the pass (as the program's scan maps it, its pages
// coming as read, as the program reads them). Each record is looked at once
// and only its key, no text is made but the matches, and any record may hold
// a team season's first player.
struct FloorKey {
    uint64_t head = 0;
    uint16_t tail = 0;
    bool operator==(const FloorKey&) const = default;
};

struct FloorSlot {
    FloorKey key;
    int32_t firstRow = -1;
    bool matched = false;
};

constexpr playerdb::TextField kFloorSeason = playerdb::kDb1Fields[4], kFloorLeague = playerdb::kDb1Fields[2],
                              kFloorTeam = playerdb::kDb1Fields[8], kFloorCity = playerdb::kDb1Fields[3];

FloorKey floorKey(const char* season, const char* league, const char* team)
{
    char packed[10];
    std::memcpy(packed, season, 4);
    std::memcpy(packed + 4, league, 3);
    std::memcpy(packed + 7, team, 3);
    FloorKey k;
    std::memcpy(&k.head, packed, 8);
    std::memcpy(&k.tail, packed + 8, 2);
    return k;
}

FloorSlot& floorSlot(std::vector<FloorSlot>& slots, const FloorKey& k)
{
    const size_t mask = slots.size() - 1;
    const uint64_t h = (k.head ^ (static_cast<uint64_t>(k.tail) << 48 | k.tail)) * 0x9E3779B97F4A7C15ull;
    for (size_t i = (h ^ (h >> 29)) & mask;; i = (i + 1) & mask)
        if (slots[i].firstRow < 0 || slots[i].key == k)
            return slots[i];
}

// Field n (from 1) of a table row, "|" separated, without its blanks, padded
// to `width`; false when it is wider.
bool floorRowField(std::string_view row, int n, size_t width, char* out)
{
    for (int i = 1; i < n; ++i) {
        const size_t bar = row.find('|');
        row = bar == std::string_view::npos ? std::string_view() : row.substr(bar + 1);
    }
    row = row.substr(0, row.find('|'));
    while (!row.empty() && row.front() == ' ')
        row.remove_prefix(1);
    while (!row.empty() && row.back() == ' ')
        row.remove_suffix(1);
    if (row.size() > width)
        return false;
    std::memcpy(out, row.data(), row.size());
    std::memset(out + row.size(), ' ', width - row.size());
    return true;
}

std::string_view floorText(const char* field, int width)
{
    std::string_view t(field, static_cast<size_t>(width));
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// The city index of a match, read where it lies in a mapping of
// db2_struct.db made for one pass.
class CityPass {
public:
    explicit CityPass(const std::string& db2) : mapped_(db2) {}
    int32_t operator()(int64_t id) const
    {
        const int64_t at = (playerdb::db2Record(static_cast<int32_t>(id), 3) - 1) * 4;
        int32_t city = 0;
        if (at < 0 || static_cast<size_t>(at) + 4 > mapped_.size())
            return -1;
        std::memcpy(&city, mapped_.data() + at, 4);
        return city;
    }

private:
    bench::MappedFile mapped_;
};

// The bytes of a record a match reads (from the league code to the team
// code), and how far ahead of a record its next records' are asked for.
constexpr size_t kKeyBegin = static_cast<size_t>(kFloorLeague.offset);
constexpr size_t kKeyEnd = static_cast<size_t>(kFloorTeam.offset + kFloorTeam.width);
constexpr size_t kAhead = (16384 / playerdb::kDb1RecLen + 1) * playerdb::kDb1RecLen;

std::vector<std::string> floorMatches(const std::vector<std::string>& table, const bench::MappedFile& db1,
                                      const std::string& db2)
{
    const CityPass cityOf(db2);
    std::vector<std::string> matches(table.size());
    size_t size = 64;
    while (size < table.size() * 2)
        size *= 2;
    std::vector<FloorSlot> slots(size);
    std::vector<int32_t> nextRow(table.size(), -1);
    for (size_t i = table.size(); i-- > 2;) {
        char season[4], league[3], team[3];
        if (!floorRowField(table[i], 1, 4, season) || !floorRowField(table[i], 2, 3, league) ||
            !floorRowField(table[i], 3, 3, team))
            continue;
        const FloorKey k = floorKey(season, league, team);
        FloorSlot& s = floorSlot(slots, k);
        s.key = k;
        nextRow[i] = s.firstRow;
        s.firstRow = static_cast<int32_t>(i);
    }
    const int64_t records = static_cast<int64_t>(db1.size() / playerdb::kDb1RecLen);
    for (int64_t id = 1; id <= records; ++id) {
        const size_t at = static_cast<size_t>(playerdb::recordOffset(id, playerdb::kDb1RecLen));
        db1.ready(at + playerdb::kDb1RecLen);
        const char* rec = db1.data() + at;
        // the key's bytes some 16 KiB on asked for now, both ends (the
        // records lie 531 bytes apart, across pages the processor does not
        // follow by itself), as the program's reads ask for them
        if (at + kAhead + kKeyEnd <= db1.size()) {
            __builtin_prefetch(rec + kAhead + kKeyBegin);
            __builtin_prefetch(rec + kAhead + kKeyEnd - 1);
        }
        FloorSlot& s =
            floorSlot(slots, floorKey(rec + kFloorSeason.offset, rec + kFloorLeague.offset, rec + kFloorTeam.offset));
        if (s.firstRow < 0 || s.matched)
            continue;
        s.matched = true;
        const int32_t city = cityOf(id);
        char two[16];
        std::snprintf(two, sizeof two, "%02d", static_cast<int>(playerdb::low16(city)));
        std::string match;
        match.append(floorText(rec + kFloorSeason.offset, kFloorSeason.width)).append(1, ',');
        match.append(floorText(rec + kFloorLeague.offset, kFloorLeague.width)).append(1, ',');
        match.append(floorText(rec + kFloorCity.offset, kFloorCity.width)).append(1, ',').append(two);
        for (int32_t r = s.firstRow; r >= 0; r = nextRow[static_cast<size_t>(r)])
            matches[static_cast<size_t>(r)] = match;
    }
    return matches;
}

// The matching beside the floor, each checked to make the program's matches,
// under the target.
void matchingPair(benchmark::State& state, const std::vector<std::string>& table, const bench::MappedFile& db1,
                  const std::string& db2, double target)
{
    // the floor makes the program's matches (read once before the timed
    // part, as the program's mapping is)
    std::string status;
    gHistoricalMatchReady = 0;
    std::vector<std::string> floor = floorMatches(table, db1, db2);
    if (!historicalTeamsLoad(status) || floor != gHistoricalTeamMatch) {
        state.SkipWithError("the floor's matches are not the program's");
        return;
    }
    bench::Pair pair(target);
    for (auto _ : state) {
        bool ready = false;
        pair.both([&] {
            gHistoricalMatchReady = 0;
            ready = historicalTeamsLoad(status);
            benchmark::DoNotOptimize(ready);
        }, [&] {
            floor = floorMatches(table, db1, db2);
            benchmark::DoNotOptimize(floor.data());
        });
        if (!ready) {
            state.SkipWithError(("the matching failed: " + status).c_str());
            return;
        }
    }
    if (floor != gHistoricalTeamMatch) {
        state.SkipWithError("the floor's matches are not the program's");
        return;
    }
    state.counters["records"] = static_cast<double>(db1.size() / playerdb::kDb1RecLen);
    pair.report(state);
}

// The full data folder entered, with the historical teams table set as the
// designer reads it; the table the matching pairs time.
const std::vector<std::string>& historicalTeamsEntered(bench::FullFolder& folder)
{
    static const std::vector<std::string> table =
        historicalTeamsFromCsv(datagen::historicalTeamsCsv(datagen::DataFolderSize::Full, 1));
    folder.enter();
    gHistoricalTeams = table;
    return table;
}

// The matching beside its floor (each city index read from a mapping of
// db2_struct.db made for the pass, as the program reads it).
void BM_HistoricalTeamsLoad(benchmark::State& state)
{
    bench::FullFolder& folder = bench::playerDatabaseFolder();
    const std::vector<std::string>& table = historicalTeamsEntered(folder);
    const bench::MappedFile db1((folder.dir / "dat/db1_struct.db").string());
    const std::string db2 = (folder.dir / "dat/db2_struct.db").string();
    if (db1.size() < static_cast<size_t>(playerdb::kMaxDbId) * playerdb::kDb1RecLen ||
        bench::MappedFile(db2).size() < static_cast<size_t>(playerdb::kMaxDbId) * playerdb::kDb2Stats * 4) {
        state.SkipWithError("the player database is not whole");
        return;
    }
    matchingPair(state, table, db1, db2, 1.3);
}
BENCHMARK(BM_HistoricalTeamsLoad)->Unit(benchmark::kMillisecond)->Iterations(15);

// The library's team scan of one league season (every record's season and
// league read, the season's players keyed), beside the floor.
void BM_LibraryTeamScan(benchmark::State& state)
{
    bench::FullFolder& folder = bench::playerDatabaseFolder();
    folder.enter();
    const bench::MappedFile db1((folder.dir / "dat/db1_struct.db").string());
    RecordFile file;
    if (db1.size() < static_cast<size_t>(playerdb::kMaxDbId) * playerdb::kDb1RecLen ||
        file.open((folder.dir / "dat/db1_struct.db").string(), RecordFile::Access::Read) != 0) {
        state.SkipWithError("the player database is not whole");
        return;
    }
    const PlayerStat stat = [](int32_t id, int32_t s) { return db2Get(id, s); };
    const std::atomic<bool> go{false};
    benchmark::DoNotOptimize(floorKeyRead(db1));
    bench::Pair pair(6.0);
    for (auto _ : state) {
        LibraryScan scan;
        pair.both([&] { scan = libraryScanTeams(file, 1927, "AL", stat, go); },
                  [&] { benchmark::DoNotOptimize(floorKeyRead(db1)); });
        if (scan.error != 0 || scan.entries.empty()) {
            state.SkipWithError("the scan found no team of 1927 AL");
            return;
        }
    }
    pair.report(state);
}
BENCHMARK(BM_LibraryTeamScan)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
