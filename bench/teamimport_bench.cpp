// The player database's whole scans that the program runs: the custom league
// team import of the slot designer, as the owner runs it over a full-size
// generated data folder. The Negro League Teams list (every record up to 1948
// read for its season and league, the Negro-league ones for their team and
// decided games), and the import of one of its team seasons (pass 0, the
// team's own players, then the fill passes while the roster has an empty
// place, in each fill mode), each beside a floor that makes the same list or
// the same roster from the two files mapped once before the timed part.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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
#include "platform/textvalue.h"

namespace {

using namespace playerdb;

bench::FullFolder& folder()
{
    bench::FullFolder& f = bench::playerDatabaseFolder();
    f.enter();
    return f;
}

// The two files as the floors read them, mapped (see below), each value read
// where it lies (a record's statistic at its place in db2_struct.db, a text
// field in db1_struct.db compared or taken as it lies). The list's floor asks
// for the pages ahead of its reads a block of 16 MiB at a time, as the
// program's scans ask for them (bench::MappedFile::ready); the import's floor
// asks for those of the records each pass reads, at once before it reads
// them, and no other (bench::MappedFile::askRange). Each read of a scan asks
// for the same part one stride of records on, some 16 KiB ahead (both ends of
// a field): the scans read a few bytes a record, records 531 and 2,280 bytes
// apart, across pages the processor does not follow by itself. Nothing less
// reads the values: every record the program's scan needs is read once, and
// only the values its test and its entries use.
// db1_struct.db stays mapped, as the program keeps its own mapping of it;
// db2_struct.db is mapped for each list or import and given back after it
// (no mapping of it is kept from one list or import to the next), from the
// file kept open for the run, as the program maps it from the file it keeps
// open for the session.
struct MappedDb {
    const bench::MappedFile& db1;
    bench::MappedFile db2;
    // db2_struct.db open as `statsFd`, `statsSize` bytes
    MappedDb(const bench::MappedFile& names, int statsFd, size_t statsSize)
        : db1(names), db2(statsFd, statsSize)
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
    // A statistic of a record whose pages were asked for (askRange), with
    // the part one stride of records on asked for ahead.
    int stat(int id, int stat) const
    {
        const char* p = db2.data() + (static_cast<size_t>(id - 1) * kDb2Stats + static_cast<size_t>(stat - 1)) * 4;
        __builtin_prefetch(p + size_t{8} * kDb2Stats * 4);
        return low16(getI32(reinterpret_cast<const unsigned char*>(p)));
    }
    // A record's season read by itself, a search's (no page or part asked
    // for: the pages a search reads are a few here and there).
    int seasonApart(int id) const
    {
        const size_t at = (static_cast<size_t>(id - 1) * kDb2Stats + 1) * 4;
        return low16(getI32(reinterpret_cast<const unsigned char*>(db2.data() + at)));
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

// The first records of the seasons an import reads, each found once an
// import (records + 1 for a season past the last record's). The records lie
// in season order: the first search (the team's season, the first an import
// reads) halves all of them; a later one starts from the seasons found
// already, by halving between two of them, or by steps that double from the
// nearest one when it has one on one side only: its reads then lie among the
// records near it, most of which the import reads too, not across the file.
class SeasonStarts {
public:
    SeasonStarts(const MappedDb& db, int records, int season) : db_(db), records_(records), base_(season - kAround) {}
    int operator()(int season)
    {
        const int at = season - base_;
        if (at < 0 || at >= static_cast<int>(first_.size()))
            return search(season, 1, records_ + 1); // far from the team's: not kept
        int& first = first_[static_cast<size_t>(at)];
        if (first != 0)
            return first;
        int low = 0, high = 0; // the nearest found below and above, 0: none
        for (int i = at - 1; i >= 0 && low == 0; --i)
            low = first_[static_cast<size_t>(i)];
        for (size_t i = static_cast<size_t>(at) + 1; i < first_.size() && high == 0; ++i)
            high = first_[i];
        if (low != 0 && high == 0) {
            high = records_ + 1;
            for (int step = 1; low < high; step *= 2) {
                const int id = std::min(low + step - 1, high - 1);
                if (db_.seasonApart(id) >= season) {
                    high = id;
                    break;
                }
                low = id + 1;
            }
        } else if (low == 0 && high != 0) {
            low = 1;
            for (int step = 1; low < high; step *= 2) {
                const int id = std::max(high - step, low);
                if (db_.seasonApart(id) < season) {
                    low = id + 1;
                    break;
                }
                high = id;
            }
        } else if (low == 0) {
            low = 1;
            high = records_ + 1;
        }
        first = search(season, low, high);
        return first;
    }

private:
    // the seasons kept: a window of a Negro-league season and the season
    // after it lie within this many of the team's season
    static constexpr int kAround = 12;
    // The first record of a season at or after `season` among records `low`
    // to `high` - 1 (`high` when none), by halving.
    int search(int season, int low, int high) const
    {
        while (low < high) {
            const int mid = low + (high - low) / 2;
            if (db_.seasonApart(mid) < season)
                low = mid + 1;
            else
                high = mid;
        }
        return low;
    }
    const MappedDb& db_;
    int records_;
    int base_;
    std::array<int, 2 * kAround + 2> first_{};
};

// The floor of one pass's scan. The seasons the pass can take, and of them
// the ones its test takes: the team's own season (pass 0, the fill from the
// major leagues and the Negro fill's third pass), the window's seasons
// beside it (the Negro fill's first pass) or the window's other seasons (its
// second and fourth). Their records (found by SeasonStarts: no other record
// can pass the test or draws a number) are read on the pass's step from the
// first record, until the pass's counts are full, their pages asked for
// once, before they are read; a record's season is not read, its place tells
// it. Each record is asked the rest of the test, the values of db2_struct.db
// first, the team field of db1_struct.db (compared with the team padded once)
// only of a record they leave in question, the program's generator drawing
// where the program's draws (the roster is a draw); a record that passes
// made into its entry. Nothing less makes the candidates: every record the
// test can take is asked it, and only the values it and the entries use.
void floorCollect(const MappedDb& db, SeasonStarts& starts, const NegroTeamKey& team, int pass, int mode,
                  ImportCandidates& c)
{
    const std::string abbreviation = padded(team.abbreviation, 25);
    const auto own = [&](int id) { return std::memcmp(db.field(id, 25), abbreviation.data(), 3) == 0; };
    const int season = team.season;
    int firstSeason = season, lastSeason = season, bfLow = 0, reliefAbove = -1, step = 1;
    bool limited = false, pitcherShape = true, career = false, otherSeasons = false;
    if (pass == 0) {
        career = true;
    } else {
        limited = true;
        step = static_cast<int>(mwcRandomBetween(1, 2));
        if (mode == kFillMlb) {
            bfLow = 75;
            reliefAbove = 8;
        } else {
            const SeasonWindow w = negroSeasonWindow(season);
            career = true;
            pitcherShape = false;
            bfLow = 25;
            reliefAbove = pass == 1 ? 8 : (pass == 2 ? 6 : (pass == 3 ? 4 : -1));
            firstSeason = pass == 1 ? std::max(w.first, season - 1) : pass == 3 ? std::max(w.first, season) : w.first;
            lastSeason = pass == 1 ? std::min(w.last, season + 1) : pass == 3 ? std::min(w.last, season) : w.last;
            otherSeasons = pass != 3;
        }
    }
    // the records of the seasons taken, one run or (the team's season left
    // out) two
    int runs[2][2] = {};
    int runCount = 0;
    const auto run = [&](int from, int to) {
        if (from <= to) {
            runs[runCount][0] = starts(from);
            runs[runCount][1] = starts(to + 1);
            ++runCount;
        }
    };
    if (otherSeasons && season >= firstSeason && season <= lastSeason) {
        run(firstSeason, season - 1);
        run(season + 1, lastSeason);
    } else {
        run(firstSeason, lastSeason);
    }
    constexpr size_t kRecord = size_t{kDb2Stats} * 4;
    c.pitcherCount = c.batterCount = 0;
    const auto put = [](std::vector<std::string>& list, int at, std::string entry) {
        if (static_cast<size_t>(at) >= list.size())
            list.resize(static_cast<size_t>(at) + 1);
        list[static_cast<size_t>(at)] = std::move(entry);
    };
    for (int r = 0; r < runCount; ++r) {
        const int from = runs[r][0], to = runs[r][1];
        if (from >= to)
            continue;
        db.db2.askRange(static_cast<size_t>(from - 1) * kRecord, static_cast<size_t>(to - 1) * kRecord);
        for (int id = from + (step - (from - 1) % step) % step; id < to; id += step) {
            bool pick = false;
            if (pass == 0) {
                pick = db.stat(id, 1) == team.league && db.stat(id, 15) > 0 && own(id);
            } else if (mode == kFillMlb) {
                const int league = static_cast<int>(mwcRandomBetween(0, 1));
                const int position = db.stat(id, 15);
                pick = league == db.stat(id, 1) && position >= 1 && position <= 10;
            } else if (pass <= 2) {
                pick = own(id);
            } else {
                pick = db.stat(id, 1) >= 7 && !own(id);
            }
            if (!pick)
                continue;
            const int bf = db.stat(id, 347), pa = db.stat(id, 19);
            bool pitcher = !pitcherShape || (bf > 0 && bf >= pa);
            if (limited)
                pitcher = pitcher && bf > bfLow && bf < 400 && (reliefAbove < 0 || db.stat(id, 329) > reliefAbove) &&
                          c.pitcherCount < 29;
            const std::string code = gPosCode.get(db.stat(id, 15));
            if (pitcher) {
                put(c.pitchers, c.pitcherCount++,
                    zeroPadded(bf, 4) + "," + floorName(db, id, career) + "," + code + "," + std::to_string(id) + "," +
                        std::to_string(db.stat(id, 322)) + "," + std::to_string(db.stat(id, 323)) + "," +
                        std::to_string(db.stat(id, 329)));
            } else {
                bool batter = pa > 0 && pa > bf;
                if (limited)
                    batter = batter && pa > 75 && pa < 300 && c.batterCount < 39;
                if (batter) {
                    int l = 0, m = 0, rf = 0;
                    if (code == "OF") {
                        l = db.stat(id, 273), m = db.stat(id, 284), rf = db.stat(id, 295);
                        if (l == 0 && m == 0 && rf == 0) {
                            const int simId = db.stat(id, 506);
                            l = careerGet(simId, 273, 1);
                            m = careerGet(simId, 284, 1);
                            rf = careerGet(simId, 295, 1);
                        }
                    }
                    put(c.batters, c.batterCount++,
                        zeroPadded(pa, 4) + "," + floorName(db, id, career) + "," + code + "," + std::to_string(id) +
                            "," + std::to_string(l) + "," + std::to_string(m) + "," + std::to_string(rf));
                }
            }
            if (limited && (c.pitcherCount >= 29 || c.batterCount >= 39))
                return;
        }
    }
}

// An import as the window runs it: pass 0, then the fill passes in `mode`
// while the roster has an empty place; the random generator seeded first.
// `pass` runs one pass (the program's importPass, or the floor's floorPass).
// The roster and the candidates it leaves.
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

// The floor's placing of a pass's candidates, by the roster's rules as the
// program's import places them (the same places tried in the same sweeps,
// the same texts): each entry's fields split once a pass, not once a sweep,
// and whether the roster holds a player answered from the sim ids of the
// players placed in this import, each read once as it is placed (the roster
// starts empty and a place once filled stays so), not by reading every
// placed player's sim id again for each entry.
struct PlaceEntry {
    std::vector<std::string> f;
    int simId = 0;
};

std::vector<PlaceEntry> floorEntries(const MappedDb& db, const std::vector<std::string>& entries, int count)
{
    std::vector<PlaceEntry> out;
    for (int i = 0; i < count && i < static_cast<int>(entries.size()); ++i) {
        PlaceEntry e;
        e.f = splitText(entries[static_cast<size_t>(i)], ',');
        e.f.resize(std::max<size_t>(e.f.size(), 7));
        const int id = textToInt(e.f[3]);
        if (id == 0)
            continue; // never placed
        e.simId = id > 0 ? db.stat(id, 506) : 0;
        out.push_back(std::move(e));
    }
    return out;
}

bool floorHolds(const std::vector<int>& held, int simId)
{
    return simId > 0 && std::find(held.begin(), held.end(), simId) != held.end();
}

void floorPut(const MappedDb& db, SlotRoster& roster, int place, std::string text, std::vector<int>& held)
{
    const int id = rosterPlayerId(text);
    if (id > 0)
        held.push_back(db.stat(id, 506));
    rosterPlace(roster, place) = std::move(text);
}

std::string floorEntryText(const std::vector<std::string>& f, const std::string& code)
{
    return f[1] + ", " + code + designerPad() + ", #" + f[3];
}

void floorPlaceBatters(const MappedDb& db, SlotRoster& roster, const std::vector<PlaceEntry>& entries,
                       std::vector<int>& held)
{
    for (int sweep = 1; sweep <= 3; ++sweep) {
        for (const PlaceEntry& e : entries) {
            if (floorHolds(held, e.simId))
                continue;
            const std::vector<std::string>& f = e.f;
            std::string code = f[2];
            if (code == "OF")
                code = outfieldPosition(textToInt(f[4]), textToInt(f[5]), textToInt(f[6]));
            int place = 0;
            if (code == "C")
                place = firstEmptyPlace(roster, {PlaceC1, PlaceC2});
            else if (code == "1B" || code == "2B" || code == "3B" || code == "SS") {
                const int own = code == "1B" ? Place1B : code == "2B" ? Place2B : code == "3B" ? Place3B : PlaceSS;
                place = firstEmptyPlace(roster, {own});
                if (place == 0 && sweep >= 2)
                    place = firstEmptyPlace(roster, {PlaceAny2});
            } else if (code == "LF" || code == "CF" || code == "RF") {
                place = firstEmptyPlace(roster, {code == "LF" ? PlaceLF : code == "CF" ? PlaceCF : PlaceRF});
            } else if (code == "OF") {
                if (sweep == 3)
                    place = firstEmptyPlace(roster, {PlaceLF, PlaceCF, PlaceRF});
                if (place == 0)
                    place = firstEmptyPlace(roster, {PlaceAny1});
                if (place == 0 && sweep >= 2)
                    place = firstEmptyPlace(roster, {PlaceAny2});
            }
            if (place != 0) {
                floorPut(db, roster, place, floorEntryText(f, code), held);
                continue;
            }
            if (sweep == 3) {
                place = firstEmptyPlace(roster, {PlaceAny1, PlaceAny2, PlaceUT1, PlaceUT2, PlaceUT3, PlaceUT4});
                if (place != 0)
                    floorPut(db, roster, place, slotRosterEntry(floorEntryText(f, code), "OEB"), held);
            }
        }
    }
}

void floorPlacePitchers(const MappedDb& db, SlotRoster& roster, const std::vector<PlaceEntry>& entries,
                        std::vector<int>& held)
{
    for (int sweep = 1; sweep <= 2; ++sweep) {
        for (const PlaceEntry& e : entries) {
            if (floorHolds(held, e.simId))
                continue;
            const std::vector<std::string>& f = e.f;
            int place = 0;
            const char* code = "";
            const auto tryRange = [&](int first, int last, const char* c) {
                if (place == 0 && (place = firstEmptyPlaceIn(roster, first, last)) != 0)
                    code = c;
            };
            const bool starter = textToInt(f[5]) >= textToInt(f[6]);
            if (sweep == 2 || starter) {
                tryRange(PlaceSP1, PlaceSP5, "SP");
                tryRange(PlaceSSP1, PlaceSSP2, "SSP");
            }
            if (sweep == 2 || !starter)
                tryRange(PlaceRP1, PlaceRP5, "RP");
            if (place != 0)
                floorPut(db, roster, place, slotRosterEntry(floorEntryText(f, f[2]), code), held);
        }
    }
}

// The floor's pass: its scan (floorCollect), the same sorting of the
// candidates as the program's, then their placing (floorPlaceBatters,
// floorPlacePitchers); `held`: the sim ids of the players the import placed.
void floorPass(const MappedDb& db, SeasonStarts& starts, const NegroTeamKey& team, int pass, int mode,
               ImportCandidates& c, SlotRoster& roster, std::vector<int>& held)
{
    floorCollect(db, starts, team, pass, mode, c);
    std::sort(c.batters.begin(), c.batters.end(), std::greater<>());
    std::sort(c.pitchers.begin(), c.pitchers.end(), std::greater<>());
    floorPlaceBatters(db, roster, floorEntries(db, c.batters, c.batterCount), held);
    floorPlacePitchers(db, roster, floorEntries(db, c.pitchers, c.pitcherCount), held);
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

// The size of the file open as fd (0 when it cannot be told).
size_t openFileSize(int fd)
{
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
}

struct Setup {
    bench::MappedFile db1;
    int statsFd; // db2_struct.db, open for the run as the program's is for the session
    size_t statsSize;
    MappedDb db; // for the checks before the timed part
    int records = 0;
    std::vector<NegroTeamRow> list;
    explicit Setup(const bench::FullFolder& f)
        : db1((f.dir / "dat/db1_struct.db").string()),
          statsFd(::open((f.dir / "dat/db2_struct.db").c_str(), O_RDONLY | O_CLOEXEC)), statsSize(openFileSize(statsFd)),
          db(db1, statsFd, statsSize)
    {
        gDesignerBuffer.assign(50, ' ');
        programTablesFill();
        records = playerRecordCount();
    }
    Setup(const Setup&) = delete;
    Setup& operator=(const Setup&) = delete;
    ~Setup()
    {
        if (statsFd >= 0)
            ::close(statsFd);
    }
    MappedDb mapped() const { return MappedDb(db1, statsFd, statsSize); }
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
                  [&] { floorRows = floorNegroList(s.mapped(), s.records); });
        if (stopped || !sameRows(rows, floorRows)) {
            state.SkipWithError("the floor's list is not the program's");
            return;
        }
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    pair.report(state);
}
BENCHMARK(BM_NegroTeamList)->Unit(benchmark::kMillisecond)->Iterations(61);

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
    // the floor maps db2_struct.db once for the whole import, its passes
    // asking for the pages of the records they read (each page once), the
    // seasons' first records found once: nothing in the roster needs the
    // file mapped anew, or a season's first record found again, for each pass
    const auto floorImport = [&s, &team, mode] {
        const MappedDb db = s.mapped();
        SeasonStarts starts(db, s.records, team.season);
        std::vector<int> held;
        return importTeam(team, mode, [&](const NegroTeamKey& t, int pass, int m, ImportCandidates& c, SlotRoster& roster) {
            floorPass(db, starts, t, pass, m, c, roster, held);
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
BENCHMARK(BM_NegroTeamImportNegroFill)->Unit(benchmark::kMillisecond)->Iterations(61);

void BM_NegroTeamImportMlbFill(benchmark::State& state) { importPair(state, kFillMlb); }
BENCHMARK(BM_NegroTeamImportMlbFill)->Unit(benchmark::kMillisecond)->Iterations(61);

} // namespace
