#include "engines/customleague/teamimport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "frame/random.h"
#include "frame/tables.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/historical.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr int kNegroFirstSeason = 1920, kNegroLastSeason = 1948;
constexpr int kFillPitcherLimit = 29, kFillBatterLimit = 39;

// Statistics of a player record.
enum Stat : int {
    StatLeague = 1, StatSeason = 2, StatCity = 3, StatPosition = 15, StatPA = 19, StatGamesLF = 273,
    StatGamesCF = 284, StatGamesRF = 295, StatWins = 316, StatLosses = 317, StatGamesPitched = 322,
    StatGamesStarted = 323, StatRelief = 329, StatBF = 347, StatSimId = 506
};

bool stopAsked(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }


// "F. Last" from the record's "Last,First" (the last name alone without a
// first name), with the career mark when asked.
std::string candidateName(const PlayerScan& db, int id, bool career)
{
    const std::string full = db.db1Get(id, 1);
    const size_t comma = full.find(',');
    const std::string last = full.substr(0, comma);
    const std::string first = comma == std::string::npos ? std::string() : full.substr(comma + 1);
    std::string name = first.substr(0, 1) + ". " + last;
    if (name.rfind(". ", 0) == 0)
        name.erase(0, 2);
    if (career)
        name += kCareerMark;
    return name;
}

// Writes entry `index` of a list, growing it when needed.
void putEntry(std::vector<std::string>& list, int index, std::string entry)
{
    if (static_cast<size_t>(index) >= list.size())
        list.resize(static_cast<size_t>(index) + 1);
    list[static_cast<size_t>(index)] = std::move(entry);
}

// The record test of a pass. The seasons it takes are those its scan reads
// (see collect); of a record of them each asks first what lies in
// db2_struct.db, and reads the team field in db1_struct.db (a record some 500
// bytes on from the last one read there) only of a record that the rest
// leaves in question.
enum class Test { Own, MlbSeason, OwnAround, OwnOther, NegroSeason, NegroOther };

struct PassTest {
    Test test = Test::Own;
    int firstSeason = 0;       // the seasons it takes: no record before the first
    int lastSeason = 0;        // passes or draws a number, none after the last
    bool otherSeasons = false; // the team's season left out of them
    bool limited = false;      // a fill pass: its counts and ranges
    int bfLow = 0;             // fill passes: BF above it
    int reliefAbove = -1;      // fill passes: relief appearances above it (-1 none)
    bool pitcherShape = true;  // BF > 0 and BF >= PA asked of a pitcher
    bool career = false;
    int step = 1;
};

PassTest passTest(const NegroTeamKey& team, int pass, int mode)
{
    PassTest t;
    if (pass == 0) {
        // the team's own season: no other record passes
        t.firstSeason = t.lastSeason = team.season;
        t.career = true;
        return t;
    }
    t.limited = true;
    t.step = static_cast<int>(mwcRandomBetween(1, 2));
    if (mode == kFillMlb) {
        t.test = Test::MlbSeason;
        t.firstSeason = t.lastSeason = team.season;
        t.bfLow = 75;
        t.reliefAbove = 8;
        return t;
    }
    // the seasons of the window that the pass takes players from (none
    // when the window leaves none of them)
    const SeasonWindow w = negroSeasonWindow(team.season);
    t.firstSeason = w.first;
    t.lastSeason = w.last;
    t.otherSeasons = true;
    t.career = true;
    t.pitcherShape = false;
    t.bfLow = 25;
    t.reliefAbove = pass == 1 ? 8 : (pass == 2 ? 6 : (pass == 3 ? 4 : -1));
    switch (pass) {
    case 1:
        t.test = Test::OwnAround;
        t.firstSeason = std::max(w.first, team.season - 1);
        t.lastSeason = std::min(w.last, team.season + 1);
        break;
    case 2: t.test = Test::OwnOther; break;
    case 3:
        t.test = Test::NegroSeason;
        t.firstSeason = std::max(w.first, team.season);
        t.lastSeason = std::min(w.last, team.season);
        t.otherSeasons = false;
        break;
    default: t.test = Test::NegroOther; break;
    }
    return t;
}

// Whether record `id` (of one of the seasons the pass takes) passes the
// pass's test; the fill from the major leagues draws the record's league
// for every record of the team's season.
bool passes(const PlayerScan& db, const PassTest& t, const NegroTeamKey& team, int id)
{
    const auto own = [&] { return db.db1FieldIs(id, 25, team.abbreviation); };
    switch (t.test) {
    case Test::Own: return db.db2Get(id, StatLeague) == team.league && db.db2Get(id, StatPosition) > 0 && own();
    case Test::MlbSeason: {
        const int league = static_cast<int>(mwcRandomBetween(0, 1));
        const int position = db.db2Get(id, StatPosition);
        return league == db.db2Get(id, StatLeague) && position >= 1 && position <= 10;
    }
    case Test::OwnAround:
    case Test::OwnOther: return own();
    case Test::NegroSeason:
    case Test::NegroOther: return db.db2Get(id, StatLeague) >= 7 && !own();
    }
    return false;
}

// The first record of a season at or after `season` (records + 1 when none):
// the records lie in season order, so a halving search finds it.
int firstRecordOfSeason(const PlayerScan& db, int season, int records)
{
    int low = 1, high = records + 1;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (db.db2GetApart(mid, StatSeason) < season)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

// Collects the candidates of one pass into the lists from their first entry,
// reading the player records through the import's scan of them.
bool collect(const NegroTeamKey& team, int pass, int mode, ImportCandidates& c, int records,
             const std::atomic<bool>* stop)
{
    if (!c.scan)
        c.scan = std::make_shared<const PlayerScan>();
    const PlayerScan& db = *c.scan;
    const PassTest t = passTest(team, pass, mode);
    c.pitcherCount = c.batterCount = 0;
    if (records >= 1 && stopAsked(stop))
        return false;
    // the records of the seasons the pass takes, one run of them or (the
    // team's season left out) two: the records lie in season order, so
    // none outside them passes the test or draws a number, and they are
    // neither read nor asked for (a Negro fill's window may start decades
    // into the records); a record's run tells its season
    int runs[2][2] = {};
    int runCount = 0;
    const auto run = [&](int from, int to) {
        if (from <= to) {
            runs[runCount][0] = firstRecordOfSeason(db, from, records);
            runs[runCount][1] = firstRecordOfSeason(db, to + 1, records);
            ++runCount;
        }
    };
    if (t.otherSeasons && team.season >= t.firstSeason && team.season <= t.lastSeason) {
        run(t.firstSeason, team.season - 1);
        run(team.season + 1, t.lastSeason);
    } else {
        run(t.firstSeason, t.lastSeason);
    }
    for (int r = 0; r < runCount; ++r) {
        const int from = runs[r][0], to = runs[r][1];
        if (from >= to)
            continue;
        db.askRecords(from, to);
        // the records on the pass's step from the first record, as a scan
        // of every record takes them
        for (int id = from + (t.step - (from - 1) % t.step) % t.step; id < to; id += t.step) {
            if (stopAsked(stop))
                return false;
            if (!passes(db, t, team, id))
                continue;
            const int bf = db.db2Get(id, StatBF), pa = db.db2Get(id, StatPA);
            bool pitcher = !t.pitcherShape || (bf > 0 && bf >= pa);
            if (t.limited) {
                pitcher = pitcher && bf > t.bfLow && bf < 400 &&
                          (t.reliefAbove < 0 || db.db2Get(id, StatRelief) > t.reliefAbove) &&
                          c.pitcherCount < kFillPitcherLimit;
            }
            // a position outside the table is a run-time error of the pass
            const std::string code = gPosCode.get(db.db2Get(id, StatPosition));
            if (pitcher) {
                putEntry(c.pitchers, c.pitcherCount++,
                         zeroPadded(bf, 4) + "," + candidateName(db, id, t.career) + "," + code + "," +
                             std::to_string(id) + "," + std::to_string(db.db2Get(id, StatGamesPitched)) + "," +
                             std::to_string(db.db2Get(id, StatGamesStarted)) + "," +
                             std::to_string(db.db2Get(id, StatRelief)));
            } else {
                bool batter = pa > 0 && pa > bf;
                if (t.limited)
                    batter = batter && pa > 75 && pa < 300 && c.batterCount < kFillBatterLimit;
                if (batter) {
                    // an outfielder's games at each field position: the
                    // season's, else the career's
                    int l = 0, m = 0, rf = 0;
                    if (code == "OF") {
                        l = db.db2Get(id, StatGamesLF), m = db.db2Get(id, StatGamesCF),
                        rf = db.db2Get(id, StatGamesRF);
                        if (l == 0 && m == 0 && rf == 0) {
                            const int simId = db.db2Get(id, StatSimId);
                            l = careerGet(simId, StatGamesLF, 1);
                            m = careerGet(simId, StatGamesCF, 1);
                            rf = careerGet(simId, StatGamesRF, 1);
                        }
                    }
                    putEntry(c.batters, c.batterCount++,
                             zeroPadded(pa, 4) + "," + candidateName(db, id, t.career) + "," + code + "," +
                                 std::to_string(id) + "," + std::to_string(l) + "," + std::to_string(m) + "," +
                                 std::to_string(rf));
                }
            }
            if (t.limited && (c.pitcherCount >= kFillPitcherLimit || c.batterCount >= kFillBatterLimit))
                return true;
        }
    }
    return true;
}

std::string entryText(const std::vector<std::string>& f, const std::string& code)
{
    return f[1] + ", " + code + designerPad() + ", #" + f[3];
}

// The entries of a placement, each split once (not once a sweep) with its
// player's sim id; an empty entry (no player) left out.
struct PlaceEntry {
    std::vector<std::string> f;
    int simId = 0;
};

std::vector<PlaceEntry> placeEntries(const std::vector<std::string>& entries, int count, const SimIdOf& simIdOf)
{
    std::vector<PlaceEntry> out;
    const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), entries.size());
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        PlaceEntry e;
        e.f = splitText(entries[i], ',');
        e.f.resize(std::max<size_t>(e.f.size(), 7));
        const int id = textToInt(e.f[3]);
        if (id == 0)
            continue;
        e.simId = simIdOf(id);
        out.push_back(std::move(e));
    }
    return out;
}

// The sim ids of the players a roster holds, kept as a placement fills its
// places: whether it holds an entry's player is answered from them, as
// rosterHolds answers it, without reading every placed player's sim id again.
class HeldPlayers {
public:
    HeldPlayers(const SlotRoster& roster, const SimIdOf& simIdOf) : simIdOf_(simIdOf)
    {
        for (const std::string& text : roster)
            add(text);
    }
    bool holds(int simId) const
    {
        return simId > 0 && std::find(ids_.begin(), ids_.end(), simId) != ids_.end();
    }
    // Place `at` of the roster given `text`, its player kept.
    void put(SlotRoster& roster, int at, std::string text)
    {
        add(text);
        roster[static_cast<size_t>(at - 1)] = std::move(text);
    }

private:
    void add(const std::string& text)
    {
        if (text.empty())
            return;
        const int id = rosterPlayerId(text);
        if (id > 0)
            ids_.push_back(simIdOf_(id));
    }
    const SimIdOf& simIdOf_;
    std::vector<int> ids_;
};

void placeBatters(SlotRoster& roster, const std::vector<PlaceEntry>& list, HeldPlayers& held)
{
    for (int sweep = 1; sweep <= 3; ++sweep) {
        for (const PlaceEntry& e : list) {
            if (held.holds(e.simId))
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
                held.put(roster, place, entryText(f, code));
                continue;
            }
            if (sweep == 3) { // overflow
                place = firstEmptyPlace(roster, {PlaceAny1, PlaceAny2, PlaceUT1, PlaceUT2, PlaceUT3, PlaceUT4});
                if (place != 0)
                    held.put(roster, place, slotRosterEntry(entryText(f, code), "OEB"));
            }
        }
    }
}

void placePitchers(SlotRoster& roster, const std::vector<PlaceEntry>& list, HeldPlayers& held)
{
    for (int sweep = 1; sweep <= 2; ++sweep) {
        for (const PlaceEntry& e : list) {
            if (held.holds(e.simId))
                continue;
            const std::vector<std::string>& f = e.f;
            int place = 0;
            const char* code = "";
            auto tryRange = [&](int first, int last, const char* c) {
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
                held.put(roster, place, slotRosterEntry(entryText(f, f[2]), code));
        }
    }
}

} // namespace

void importPlaceBatters(SlotRoster& roster, const std::vector<std::string>& entries, int count, const SimIdOf& simIdOf)
{
    HeldPlayers held(roster, simIdOf);
    placeBatters(roster, placeEntries(entries, count, simIdOf), held);
}

void importPlacePitchers(SlotRoster& roster, const std::vector<std::string>& entries, int count,
                         const SimIdOf& simIdOf)
{
    HeldPlayers held(roster, simIdOf);
    placePitchers(roster, placeEntries(entries, count, simIdOf), held);
}

int playerRecordCount()
{
    const int64_t size = gDb1File.size();
    return size <= 0 ? 0 : static_cast<int>(size / playerdb::kDb1RecLen);
}

NegroTeamKey negroTeamKeyOf(const std::string& key)
{
    std::vector<std::string> f = splitText(key, '.');
    f.resize(std::max<size_t>(f.size(), 6));
    return {textToInt(f[0]), textToInt(f[1]), textToInt(f[2]), f[3], f[4], f[5]};
}

std::vector<NegroTeamRow> negroTeamList(int records, const std::atomic<bool>* stop, bool& stopped)
{
    struct Season {
        std::string key;
        NegroTeamKey team;
        int wins = 0, losses = 0;
    };
    std::vector<Season> seasons;
    std::unordered_map<std::string, size_t> index;
    // A team season as a record holds it: its season, league and city and
    // its league code and team fields as they lie (padded). Records alike
    // give the same team and key texts: those are made at the first of them
    // and the rest find its team season by these values.
    struct Found {
        int season = 0, league = 0, city = 0;
        std::array<char, 6> codes{};
        bool operator==(const Found&) const = default;
    };
    struct FoundHash {
        size_t operator()(const Found& f) const
        {
            uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(f.season)) << 40 ^
                         static_cast<uint64_t>(static_cast<uint32_t>(f.league)) << 20 ^
                         static_cast<uint32_t>(f.city);
            for (char c : f.codes)
                h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    std::unordered_map<Found, size_t, FoundHash> byFound;
    static_assert(playerdb::kDb1Fields[2].width + playerdb::kDb1Fields[25].width == 6);
    stopped = false;
    const PlayerScan db; // the records read through one scan of them
    // The team season of a record's team: found by its key text, or new.
    const auto seasonOf = [&](int id, int season, int league, int city) {
        NegroTeamKey t;
        t.season = season;
        t.league = league;
        t.city = city;
        t.leagueCode = db.db1Get(id, 2);
        t.abbreviation = db.db1Get(id, 25);
        t.franchise = negroLeagueTeamLookup(3, t.abbreviation, league, season);
        std::string key = zeroPadded(season, 4) + "." + zeroPadded(league, 2) + "." + zeroPadded(t.city, 2) + "." +
                          t.franchise + "." + t.leagueCode + "." + t.abbreviation;
        auto [it, added] = index.emplace(key, seasons.size());
        if (added)
            seasons.push_back({std::move(key), std::move(t), 0, 0});
        return it->second;
    };
    for (int id = 1; id <= records; ++id) {
        if (stopAsked(stop)) {
            stopped = true;
            return {};
        }
        const int season = db.db2Get(id, StatSeason);
        if (season > kNegroLastSeason)
            break;
        const int league = db.db2Get(id, StatLeague);
        if (league <= 6)
            continue;
        Found found{season, league, db.db2Get(id, StatCity), {}};
        size_t at = 0;
        if (db.db1Bytes(id, 2, found.codes.data()) && db.db1Bytes(id, 25, found.codes.data() + 3)) {
            const auto known = byFound.find(found);
            at = known != byFound.end() ? known->second
                                        : byFound.emplace(found, seasonOf(id, season, league, found.city)).first->second;
        } else {
            at = seasonOf(id, season, league, found.city); // (the reader says why a field cannot be read)
        }
        const int w = std::max(db.db2Get(id, StatWins), 0), l = std::max(db.db2Get(id, StatLosses), 0);
        seasons[at].wins += w;
        seasons[at].losses += l;
    }
    std::vector<NegroTeamRow> rows;
    for (const Season& s : seasons)
        if (s.wins + s.losses > 5)
            rows.push_back({s.team.franchise, zeroPadded(s.team.season, 4), s.team.leagueCode,
                            zeroPadded(s.wins, 2) + " - " + zeroPadded(s.losses, 2), s.key});
    return rows;
}

SeasonWindow negroSeasonWindow(int season)
{
    SeasonWindow w{season - 5, season + 5};
    if (w.first < kNegroFirstSeason)
        w = {kNegroFirstSeason, kNegroFirstSeason + 10};
    else if (w.last > kNegroLastSeason)
        w = {kNegroLastSeason - 10, kNegroLastSeason};
    return w;
}

bool importPass(const NegroTeamKey& team, int pass, int mode, ImportCandidates& candidates, SlotRoster& roster,
                int records, const std::atomic<bool>* stop)
{
    if (!collect(team, pass, mode, candidates, records, stop)) {
        candidates.scan.reset();
        return false;
    }
    // the whole lists, entries of earlier passes and empty ones included;
    // the most used players (the four-digit count in front) come first
    std::sort(candidates.batters.begin(), candidates.batters.end(), std::greater<>());
    std::sort(candidates.pitchers.begin(), candidates.pitchers.end(), std::greater<>());
    // the players' sim ids as playerDatabaseSimId reads them, through the
    // import's scan (their records are those the passes read: no page asked)
    const PlayerScan& db = *candidates.scan;
    const SimIdOf simIdOf = [&db](int id) { return id > 0 ? db.db2GetApart(id, StatSimId) : 0; };
    // (the roster's players read once for both placings)
    HeldPlayers held(roster, simIdOf);
    placeBatters(roster, placeEntries(candidates.batters, candidates.batterCount, simIdOf), held);
    placePitchers(roster, placeEntries(candidates.pitchers, candidates.pitcherCount, simIdOf), held);
    // the last pass lets the scan go here, on the thread that ran it (its
    // mapping's pages given back off the thread that shows the roster)
    if (pass >= kFillPasses || !rosterHasEmptyPlace(roster))
        candidates.scan.reset();
    return true;
}

std::string rosterImportErrorText(int error) { return "Error " + numText(error) + " populating negro team rosters."; }

bool rosterHasEmptyPlace(const SlotRoster& roster)
{
    return std::any_of(roster.begin(), roster.end(), [](const std::string& p) { return p.empty(); });
}

std::string outfieldPosition(int left, int centre, int right)
{
    if (left > centre && left > right)
        return "LF";
    if (centre > left && centre > right)
        return "CF";
    if (right > left && right > centre)
        return "RF";
    return "OF";
}

std::vector<std::string> liveTeamItems(const std::vector<LiveTeamRow>& rows)
{
    std::vector<std::string> items{"Please Select ..."};
    for (const LiveTeamRow& r : rows)
        if (r.league.find("Custom") == std::string::npos)
            items.push_back(zeroPadded(r.team, 2) + ": " + r.teamName + ": " + r.alias);
    return items;
}

LiveTeamChoice liveTeamChoice(const std::string& item)
{
    return {textToInt(trimBlanks(fieldOfText(item, 1, ':'))), trimBlanks(numberedField(item, 2, ':')),
            trimBlanks(numberedField(item, 3, ':'))};
}
