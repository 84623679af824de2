// The player database's whole scans that the program runs: the custom league
// team import of the slot designer, as the owner runs it over a full-size
// generated data folder. The Negro League Teams list (every record up to 1948
// read for its season and league, the Negro-league ones for their team and
// decided games), and the import of one of its team seasons (pass 0, the
// team's own players, then the fill passes while the roster has an empty
// place, in each fill mode), each beside a floor that makes the same list or
// the same roster from the two files mapped once before the timed part.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engines/customleague/teamimport.h"
#include "frame/random.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "full_folder.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/historical.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "mapped_file.h"
#include "paired.h"
#include "platform/strings.h"

namespace {

using namespace playerdb;

bench::FullFolder& folder()
{
    bench::FullFolder& f = bench::playerDatabaseFolder();
    f.enter();
    return f;
}

// The two files as the floors read them, mapped (see below), their pages
// asked for ahead of the reads a block of 16 MiB at a time as the program's
// scans ask for them (bench::MappedFile::ready), each value read where it lies (a record's statistic at its place in
// db2_struct.db, a text field in db1_struct.db compared or taken as it lies).
// Each read asks for the same part one stride of records on, some 16 KiB
// ahead (both ends of a field): the scans read a few bytes a record, records
// 531 and 2,280 bytes apart, across pages the processor does not follow by
// itself. Nothing less reads the values: every record the program's scan
// reads is read once, and only the values its test and its entries use.
// db1_struct.db stays mapped, as the program keeps its own mapping of it;
// db2_struct.db is mapped for each list or import and given back after it
// (no mapping of it is kept from one list or import to the next).
struct MappedDb {
    const bench::MappedFile& db1;
    bench::MappedFile db2;
    MappedDb(const bench::MappedFile& names, const std::filesystem::path& dir)
        : db1(names), db2((dir / "dat/db2_struct.db").string())
    {
    }
    int records() const
    {
        return static_cast<int>(std::min<size_t>(db1.size() / kDb1RecLen, db2.size() / (size_t{kDb2Stats} * 4)));
    }
    int value(int id, int stat) const
    {
        const size_t at = (static_cast<size_t>(id - 1) * kDb2Stats + static_cast<size_t>(stat - 1)) * 4;
        db2.ready(at + 4);
        const char* p = db2.data() + at;
        __builtin_prefetch(p + size_t{8} * kDb2Stats * 4);
        return low16(getI32(reinterpret_cast<const unsigned char*>(p)));
    }
    const char* field(int id, int n) const
    {
        const size_t at = static_cast<size_t>(id - 1) * kDb1RecLen + static_cast<size_t>(kDb1Fields[n].offset);
        db1.ready(at + static_cast<size_t>(kDb1Fields[n].width));
        const char* p = db1.data() + at;
        __builtin_prefetch(p + size_t{31} * kDb1RecLen);
        __builtin_prefetch(p + size_t{31} * kDb1RecLen + static_cast<size_t>(kDb1Fields[n].width) - 1);
        return p;
    }
    // The first record of a season at or after `season` (records + 1 when
    // none): the records lie in season order (the scans end at the first one
    // past their last season), so a halving search finds it, reading a
    // record's season where it lies without asking for pages ahead.
    int firstOfSeason(int season, int records) const
    {
        int lo = 1, hi = records + 1;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            const size_t at = (static_cast<size_t>(mid - 1) * kDb2Stats + 1) * 4;
            if (low16(getI32(reinterpret_cast<const unsigned char*>(db2.data() + at))) < season)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }
    std::string text(int id, int n) const
    {
        const char* p = field(id, n);
        size_t w = static_cast<size_t>(kDb1Fields[n].width);
        while (w > 0 && p[w - 1] == ' ')
            --w;
        return std::string(p, w);
    }
};

// A field's text padded with blanks to the field's width, as a record holds it
// (once, before a scan compares it with every record's field).
std::string padded(const std::string& text, int n)
{
    std::string p = text;
    p.resize(static_cast<size_t>(kDb1Fields[n].width), ' ');
    return p;
}

// ---- The list ------------------------------------------------------------------------------

// The floor of the list: one pass over the records in season order to the
// last Negro-league season; each Negro-league record's team season found by
// its values as they lie in the records (season, league and city, sixteen bits
// each, and the league code and team fields padded as stored: twelve bytes
// packed in two words, no text made) in a table of open addressing with room
// for every team season a data folder can hold, its decided games added; a
// team season's texts (its franchise name looked up, its key and columns)
// made once, at its first record. The rows as the program's list writes
// them. Nothing less makes the list: every record to 1948 is read for its
// season and league, a Negro-league one for its team season and its games,
// and each team season's texts are made once.
std::vector<NegroTeamRow> floorNegroList(const MappedDb& db, int records)
{
    struct Season {
        NegroTeamKey team;
        std::string key;
        int wins = 0, losses = 0;
    };
    struct Slot {
        uint64_t head = 0;
        uint32_t tail = 0;
        int32_t season = -1; // index into seasons, -1: empty
    };
    constexpr size_t kSlots = 1 << 12;
    std::vector<Slot> table(kSlots);
    std::vector<Season> seasons;
    for (int id = 1; id <= records; ++id) {
        const int season = db.value(id, 2);
        if (season > 1948)
            break;
        const int league = db.value(id, 1);
        if (league <= 6)
            continue;
        const int city = db.value(id, 3);
        char codes[6];
        std::memcpy(codes, db.field(id, 2), 3);
        std::memcpy(codes + 3, db.field(id, 25), 3);
        uint16_t two = 0;
        uint32_t tail = 0;
        std::memcpy(&two, codes, 2);
        std::memcpy(&tail, codes + 2, 4);
        const uint64_t head = uint64_t{static_cast<uint16_t>(season)} | uint64_t{static_cast<uint16_t>(league)} << 16 |
                              uint64_t{static_cast<uint16_t>(city)} << 32 | uint64_t{two} << 48;
        size_t at = static_cast<size_t>(((head ^ (uint64_t{tail} << 7)) * 0x9E3779B97F4A7C15ull) >> 52);
        while (table[at].season >= 0 && (table[at].head != head || table[at].tail != tail))
            at = (at + 1) & (kSlots - 1);
        Slot& slot = table[at];
        if (slot.season < 0) {
            if (seasons.size() + 1 >= kSlots)
                return {}; // more team seasons than the table holds: not the program's list
            slot = {head, tail, static_cast<int32_t>(seasons.size())};
            Season s;
            s.team.season = season;
            s.team.league = league;
            s.team.city = city;
            s.team.leagueCode = db.text(id, 2);
            s.team.abbreviation = db.text(id, 25);
            s.team.franchise = negroLeagueTeamLookup(3, s.team.abbreviation, league, season);
            s.key = zeroPadded(season, 4) + "." + zeroPadded(league, 2) + "." + zeroPadded(city, 2) + "." +
                    s.team.franchise + "." + s.team.leagueCode + "." + s.team.abbreviation;
            seasons.push_back(std::move(s));
        }
        Season& s = seasons[static_cast<size_t>(slot.season)];
        s.wins += std::max(db.value(id, 316), 0);
        s.losses += std::max(db.value(id, 317), 0);
    }
    std::vector<NegroTeamRow> rows;
    for (const Season& s : seasons)
        if (s.wins + s.losses > 5)
            rows.push_back({s.team.franchise, zeroPadded(s.team.season, 4), s.team.leagueCode,
                            zeroPadded(s.wins, 2) + " - " + zeroPadded(s.losses, 2), s.key});
    return rows;
}

bool sameRows(const std::vector<NegroTeamRow>& a, const std::vector<NegroTeamRow>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].team != b[i].team || a[i].season != b[i].season || a[i].league != b[i].league ||
            a[i].record != b[i].record || a[i].key != b[i].key)
            return false;
    return true;
}

// ---- The import ----------------------------------------------------------------------------

// "F. Last" from the record's "Last,First" (the last name alone without a
// first name), with the career mark when asked: the entry's name.
std::string floorName(const MappedDb& db, int id, bool career)
{
    const std::string full = db.text(id, 1);
    const size_t comma = full.find(',');
    std::string name = comma == std::string::npos || comma + 1 == full.size()
                           ? full.substr(0, comma)
                           : full.substr(comma + 1, 1) + ". " + full.substr(0, comma);
    if (career)
        name += kCareerMark;
    return name;
}

// The floor of one pass's scan: the records in season order from the first
// of the pass's first season (found by halving: the records before it can
// pass no test and draw no number) to the pass's last season (every other
// one for a fill pass that steps by two, on the program's step from the
// first record), each asked
// the pass's test with the values it needs read where they lie (the team's
// field compared with the team padded once), the random draws of the program's
// generator made where the program makes them (the roster is a draw); a
// record that passes made into its entry.
void floorCollect(const MappedDb& db, const NegroTeamKey& team, int pass, int mode, ImportCandidates& c, int records)
{
    const std::string abbreviation = padded(team.abbreviation, 25);
    const auto own = [&](int id) { return std::memcmp(db.field(id, 25), abbreviation.data(), 3) == 0; };
    int lastSeason = 1948, bfLow = 0, reliefAbove = -1, step = 1;
    bool limited = false, pitcherShape = true, career = false;
    SeasonWindow w;
    if (pass == 0) {
        career = true;
    } else {
        limited = true;
        step = static_cast<int>(mwcRandomBetween(1, 2));
        if (mode == kFillMlb) {
            lastSeason = team.season;
            bfLow = 75;
            reliefAbove = 8;
        } else {
            w = negroSeasonWindow(team.season);
            lastSeason = w.last;
            career = true;
            pitcherShape = false;
            bfLow = 25;
            reliefAbove = pass == 1 ? 8 : (pass == 2 ? 6 : (pass == 3 ? 4 : -1));
        }
    }
    c.pitcherCount = c.batterCount = 0;
    const auto put = [](std::vector<std::string>& list, int at, std::string entry) {
        if (static_cast<size_t>(at) >= list.size())
            list.resize(static_cast<size_t>(at) + 1);
        list[static_cast<size_t>(at)] = std::move(entry);
    };
    // no record before the pass's first season can pass its test, nor draws
    // a number: the scan starts at that season's first record (on the
    // pass's step from the first record)
    const int firstSeason = pass == 0 || mode == kFillMlb ? team.season : w.first;
    const int first = db.firstOfSeason(firstSeason, records);
    for (int id = first - (first - 1) % step; id <= records; id += step) {
        const int season = db.value(id, 2);
        if (season > lastSeason)
            break;
        bool pick = false;
        if (pass == 0) {
            pick = season == team.season && db.value(id, 1) == team.league && own(id) && db.value(id, 15) > 0;
        } else if (mode == kFillMlb) {
            if (season == team.season) {
                const int league = static_cast<int>(mwcRandomBetween(0, 1));
                const int position = db.value(id, 15);
                pick = league == db.value(id, 1) && position >= 1 && position <= 10;
            }
        } else if (season >= w.first && season <= w.last) {
            const bool ownTeam = own(id);
            switch (pass) {
            case 1: pick = ownTeam && (season == team.season - 1 || season == team.season + 1); break;
            case 2: pick = ownTeam && season != team.season; break;
            case 3: pick = db.value(id, 1) >= 7 && !ownTeam && season == team.season; break;
            default: pick = db.value(id, 1) >= 7 && !ownTeam && season != team.season; break;
            }
        }
        if (!pick)
            continue;
        const int bf = db.value(id, 347), pa = db.value(id, 19);
        bool pitcher = !pitcherShape || (bf > 0 && bf >= pa);
        if (limited)
            pitcher = pitcher && bf > bfLow && bf < 400 && (reliefAbove < 0 || db.value(id, 329) > reliefAbove) &&
                      c.pitcherCount < 29;
        const std::string code = gPosCode.get(db.value(id, 15));
        if (pitcher) {
            put(c.pitchers, c.pitcherCount++,
                zeroPadded(bf, 4) + "," + floorName(db, id, career) + "," + code + "," + std::to_string(id) + "," +
                    std::to_string(db.value(id, 322)) + "," + std::to_string(db.value(id, 323)) + "," +
                    std::to_string(db.value(id, 329)));
        } else {
            bool batter = pa > 0 && pa > bf;
            if (limited)
                batter = batter && pa > 75 && pa < 300 && c.batterCount < 39;
            if (batter) {
                int l = 0, m = 0, r = 0;
                if (code == "OF") {
                    l = db.value(id, 273), m = db.value(id, 284), r = db.value(id, 295);
                    if (l == 0 && m == 0 && r == 0) {
                        const int simId = db.value(id, 506);
                        l = careerGet(simId, 273, 1);
                        m = careerGet(simId, 284, 1);
                        r = careerGet(simId, 295, 1);
                    }
                }
                put(c.batters, c.batterCount++,
                    zeroPadded(pa, 4) + "," + floorName(db, id, career) + "," + code + "," + std::to_string(id) + "," +
                        std::to_string(l) + "," + std::to_string(m) + "," + std::to_string(r));
            }
        }
        if (limited && (c.pitcherCount >= 29 || c.batterCount >= 39))
            break;
    }
}

// An import as the window runs it: pass 0, then the fill passes in `mode`
// while the roster has an empty place; the random generator seeded first.
// `pass` runs one pass (the program's importPass, or the floor's scan with
// the same sorting and placing of the candidates). The roster and the
// candidates it leaves.
struct Imported {
    SlotRoster roster;
    ImportCandidates candidates;
    bool operator==(const Imported& o) const
    {
        return roster == o.roster && candidates.batters == o.candidates.batters &&
               candidates.pitchers == o.candidates.pitchers && candidates.batterCount == o.candidates.batterCount &&
               candidates.pitcherCount == o.candidates.pitcherCount;
    }
};

template <class Pass>
Imported importTeam(const NegroTeamKey& team, int mode, Pass&& pass)
{
    mwcRandom(-4242);
    Imported out;
    pass(team, 0, kFillNegro, out.candidates, out.roster);
    for (int p = 1; p <= kFillPasses && rosterHasEmptyPlace(out.roster); ++p)
        pass(team, p, mode, out.candidates, out.roster);
    return out;
}

// The floor's pass: its scan (floorCollect), then the same sorting and
// placing of the candidates as the program's (they are the roster's rules,
// not a scan).
void floorPass(const MappedDb& db, int records, const NegroTeamKey& team, int pass, int mode, ImportCandidates& c,
               SlotRoster& roster)
{
    floorCollect(db, team, pass, mode, c, records);
    std::sort(c.batters.begin(), c.batters.end(), std::greater<>());
    std::sort(c.pitchers.begin(), c.pitchers.end(), std::greater<>());
    const SimIdOf simIdOf = playerDatabaseSimId();
    importPlaceBatters(roster, c.batters, c.batterCount, simIdOf);
    importPlacePitchers(roster, c.pitchers, c.pitcherCount, simIdOf);
}

// The list's team season with the most decided games: the one an owner picks.
NegroTeamKey pickedTeam(const std::vector<NegroTeamRow>& rows)
{
    size_t best = 0;
    int most = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& r = rows[i].record; // "ww - ll"
        const int games = std::atoi(r.c_str()) + std::atoi(r.c_str() + std::min(r.size(), r.find('-') + 1));
        if (games > most) {
            most = games;
            best = i;
        }
    }
    return negroTeamKeyOf(rows[best].key);
}

struct Setup {
    std::filesystem::path dir;
    bench::MappedFile db1;
    MappedDb db; // for the checks before the timed part
    int records = 0;
    std::vector<NegroTeamRow> list;
    explicit Setup(const bench::FullFolder& f)
        : dir(f.dir), db1((f.dir / "dat/db1_struct.db").string()), db(db1, f.dir)
    {
        gDesignerBuffer.assign(50, ' ');
        programTablesFill();
        records = playerRecordCount();
    }
};

Setup& setup()
{
    bench::FullFolder& f = folder();
    static Setup s(f);
    return s;
}

// The list beside its floor (floorNegroList). Checked: the same rows.
void BM_NegroTeamList(benchmark::State& state)
{
    Setup& s = setup();
    if (s.records != s.db.records()) {
        state.SkipWithError("the player database is not whole");
        return;
    }
    bool stopped = false;
    std::vector<NegroTeamRow> rows = negroTeamList(s.records, nullptr, stopped), floorRows = floorNegroList(s.db, s.records);
    if (rows.empty() || !sameRows(rows, floorRows)) {
        state.SkipWithError("the floor's list is not the program's (or the list is empty)");
        return;
    }
    bench::Pair pair(1.5);
    for (auto _ : state) {
        pair.both([&] { rows = negroTeamList(s.records, nullptr, stopped); },
                  [&] { floorRows = floorNegroList(MappedDb(s.db1, s.dir), s.records); });
        if (stopped || !sameRows(rows, floorRows)) {
            state.SkipWithError("the floor's list is not the program's");
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    pair.report(state);
}
BENCHMARK(BM_NegroTeamList)->Unit(benchmark::kMillisecond)->Iterations(15);

// A whole import of the list's team season with the most decided games, the
// fill passes in `mode`, beside its floor (floorPass). Checked: the same
// roster and candidates.
void importPair(benchmark::State& state, int mode)
{
    Setup& s = setup();
    if (s.records != s.db.records()) {
        state.SkipWithError("the player database is not whole");
        return;
    }
    bool stopped = false;
    const std::vector<NegroTeamRow> rows = negroTeamList(s.records, nullptr, stopped);
    if (rows.empty()) {
        state.SkipWithError("no Negro-league team season to import");
        return;
    }
    const NegroTeamKey team = pickedTeam(rows);
    const auto program = [&s](const NegroTeamKey& t, int pass, int m, ImportCandidates& c, SlotRoster& roster) {
        importPass(t, pass, m, c, roster, s.records, nullptr);
    };
    // the floor maps db2_struct.db once for the whole import, its pages asked
    // for once: every pass reads the same records from the first on, and
    // nothing in the roster needs the file mapped anew for each pass
    const auto floorImport = [&s, &team, mode] {
        const MappedDb db(s.db1, s.dir);
        // the import reads no record before its first season (the team's,
        // or the Negro fill's window's first): no page before it is asked for
        const int first = db.firstOfSeason(mode == kFillNegro ? negroSeasonWindow(team.season).first : team.season, s.records);
        db.db2.askFrom(static_cast<size_t>(first - 1) * kDb2Stats * 4);
        return importTeam(team, mode, [&](const NegroTeamKey& t, int pass, int m, ImportCandidates& c, SlotRoster& roster) {
            floorPass(db, s.records, t, pass, m, c, roster);
        });
    };
    Imported imported = importTeam(team, mode, program), floorImported = floorImport();
    if (!(imported == floorImported)) {
        state.SkipWithError("the floor's roster is not the program's");
        return;
    }
    // each import starts with no mapping of db2_struct.db and ends by letting
    // its mapping go, on both sides (the program's passes share one, held by
    // the candidates: a result kept from the round before would hand its
    // mapping, pages asked for, to the next import)
    imported.candidates.scan.reset();
    bench::Pair pair(1.5);
    for (auto _ : state) {
        pair.both([&] {
            imported = importTeam(team, mode, program);
            imported.candidates.scan.reset();
        },
                  [&] { floorImported = floorImport(); });
        if (!(imported == floorImported)) {
            state.SkipWithError("the floor's roster is not the program's");
            return;
        }
    }
    pair.report(state);
}

void BM_NegroTeamImportNegroFill(benchmark::State& state) { importPair(state, kFillNegro); }
BENCHMARK(BM_NegroTeamImportNegroFill)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_NegroTeamImportMlbFill(benchmark::State& state) { importPair(state, kFillMlb); }
BENCHMARK(BM_NegroTeamImportMlbFill)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
