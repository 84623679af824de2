#include "engines/rules/poolplayers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <set>
#include <unordered_set>
#include <utility>

#include "frame/errortrap.h"
#include "frame/tables.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"
#include "platform/strings.h"

StrArray<1> gWaiverList{ArrayBounds{0, 0}};
StrArray<1> gWaiverData{ArrayBounds{0, 0}};

namespace {

constexpr size_t kRecordLength = 62;

int numberAt(std::string_view rec, size_t offset, size_t length)
{
    return static_cast<int>(valText(rec.substr(offset, length)));
}

bool isPlayerPool(int pool) { return (pool >= 1 && pool <= 4) || (pool >= 6 && pool <= 12); }

std::string setListOf(const std::string& draftEra, const std::string& layer)
{
    const size_t caret = draftEra.find('^');
    if (layer == "reg")
        return draftEra.substr(0, caret);
    return caret == std::string::npos ? std::string() : draftEra.substr(caret + 1);
}

std::vector<std::string> codesOf(const std::string& list)
{
    std::vector<std::string> codes;
    std::string cur;
    for (char c : list) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            cur += c;
        } else if (!cur.empty()) {
            codes.push_back(cur);
            cur.clear();
        }
    }
    if (!cur.empty())
        codes.push_back(cur);
    return codes;
}

// "a / b" with both above 0 and a / b below 0.1
bool rankedTooLow(const std::string& pair)
{
    const size_t slash = pair.find(" / ");
    if (slash == std::string::npos)
        return false;
    const double a = valText(pair.substr(0, slash));
    const double b = valText(pair.substr(slash + 3));
    return a > 0 && b > 0 && a / b < 0.1;
}

std::string poolFilePath() { return dataFilePath("dat\\b_structure.db"); }

} // namespace

std::vector<PoolRecord> parsePoolRecords(std::string_view bytes)
{
    std::vector<PoolRecord> out;
    for (size_t at = 0; at + kRecordLength <= bytes.size(); at += kRecordLength) {
        const std::string_view rec = bytes.substr(at, kRecordLength);
        PoolRecord r;
        r.name = trimChars(std::string(rec.substr(0, 25)), "", std::string_view(" \0", 2));
        r.era = numberAt(rec, 25, 2);
        r.pool = numberAt(rec, 27, 2);
        r.playerNo = numberAt(rec, 29, 5);
        r.dbId = numberAt(rec, 34, 6);
        r.valueBase = numberAt(rec, 40, 3);
        r.firstSeason = numberAt(rec, 50, 4);
        r.position = std::string(rec.substr(54, 2));
        r.bats = rec[56];
        r.throws = rec[57];
        r.setCode = trimChars(std::string(rec.substr(58, 4)), "", std::string_view(" \0", 2));
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<PoolRecord> readPoolRecords(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        throw RunTimeError(kErrFileNotFound);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return parsePoolRecords(bytes);
}

bool inDraftLayer(const LeagueData& d, const PoolRecord& r, int era, const std::string& layer,
                  const PoolLayerSources& src)
{
    if (layer != "reg" && layer != "sup")
        return false;
    if (!draftBySetLists(d.gDraftEra)) {
        if (r.era != era)
            return false;
    } else {
        const std::vector<std::string> codes = codesOf(setListOf(d.gDraftEra, layer));
        if (std::find(codes.begin(), codes.end(), r.setCode) == codes.end())
            return false;
        const double boundary = valText(d.gSeasonBoundary);
        if (boundary > 0 && r.firstSeason > boundary)
            return false;
    }
    if (layer == "sup" && src.rankings && rankedTooLow(src.rankings(r.playerNo, r.pool, 3)))
        return false;
    if (d.gReserveRoster == "Negro" && src.histLeague && src.histLeague(r.dbId) > 6)
        return false;
    return true;
}

bool onAnyRoster(const LeagueData& d, int32_t playerNo)
{
    if (playerNo == 0)
        return false;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.brLimit; ++s)
            if (d.gBatterNumber.get(t, s) == playerNo)
                return true;
        for (int s = 0; s <= d.prLimit; ++s)
            if (d.gPitcherNumber.get(t, s) == playerNo)
                return true;
    }
    return false;
}

int poolPlayerValue(const PoolRecord& r) { return r.valueBase; }

PoolPlayerRows poolPlayersOf(const LeagueData& d, const std::vector<PoolRecord>& records, int first,
                             const std::string& kind, const PoolLayerSources& src)
{
    std::unordered_set<int32_t> rostered;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.brLimit; ++s)
            rostered.insert(d.gBatterNumber.get(t, s));
        for (int s = 0; s <= d.prLimit; ++s)
            rostered.insert(d.gPitcherNumber.get(t, s));
    }
    rostered.erase(0);

    std::vector<const PoolRecord*> kept;
    std::set<std::pair<int32_t, int>> seen; // a player listed under several positions of a pool shows once
    for (const PoolRecord& r : records) {
        if (!isPlayerPool(r.pool) || rostered.count(r.playerNo) || !seen.insert({r.playerNo, r.pool}).second)
            continue;
        const bool inKind = kind.empty() ? r.era <= first : inDraftLayer(d, r, first, kind, src);
        if (inKind)
            kept.push_back(&r);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const PoolRecord* a, const PoolRecord* b) {
        if (a->pool != b->pool)
            return a->pool < b->pool;
        if (poolPlayerValue(*a) != poolPlayerValue(*b))
            return poolPlayerValue(*a) > poolPlayerValue(*b);
        return a->name < b->name;
    });

    PoolPlayerRows rows;
    for (const PoolRecord* r : kept) {
        char value[16], id[16];
        std::snprintf(value, sizeof value, "%03d", std::clamp(poolPlayerValue(*r), 0, 999));
        std::snprintf(id, sizeof id, "%06d", static_cast<int>(r->dbId));
        rows.list.push_back(zeroPadded(r->pool, 2) + "," + value + "," + std::string(1, r->bats) + "/" +
                            std::string(1, r->throws) + "," + zeroPadded(r->era, 2) + "," + r->name);
        rows.data.push_back(std::string(id) + "," + std::to_string(r->playerNo));
    }
    return rows;
}

int poolPlayersEra(const LeagueData& d, int first, const std::string& kind)
{
    if (kind == "reg")
        return d.gLeagueStructure.get(6, 2);
    if (kind == "sup")
        return d.gLeagueStructure.get(10, 9);
    return first;
}

int poolPlayersFill(int first, const std::string& /*season*/, const std::string& kind)
{
    return trapErrors("poolPlayersFill", -1, [&] {
        const PoolPlayerRows rows = poolPlayersOf(gLeague, readPoolRecords(poolFilePath()),
                                                  poolPlayersEra(gLeague, first, kind), kind, playerDatabaseSources());
        const long last = static_cast<long>(rows.list.size()) - 1;
        gWaiverList.dim(ArrayBounds{0, std::max(0L, last)});
        gWaiverData.dim(ArrayBounds{0, std::max(0L, last)});
        for (long i = 0; i <= last; ++i) {
            gWaiverList.set(i, rows.list[static_cast<size_t>(i)]);
            gWaiverData.set(i, rows.data[static_cast<size_t>(i)]);
        }
        return static_cast<int>(last);
    });
}

std::string reservePoolOptionsOf(const LeagueData& d, const std::vector<PoolRecord>& records, int slot)
{
    const std::string entry = fieldOfText(d.gOtfContract.get(slot), 1, '|');
    const int current = static_cast<int>(valText(fieldOfText(entry, 4, ',')));
    const int32_t simId = static_cast<int32_t>(valText(fieldOfText(entry, 6, ',')));
    std::vector<int> pools;
    for (const PoolRecord& r : records)
        if (r.playerNo == simId && r.pool != current && std::find(pools.begin(), pools.end(), r.pool) == pools.end())
            pools.push_back(r.pool);
    if (simId <= 0 || pools.empty())
        return "None";
    std::string out;
    for (int p : pools)
        out += (out.empty() ? "" : "|") + gPoolCode.value(p);
    return out;
}

std::string reservePoolOptions(int slot)
{
    return trapErrors("reservePoolOptions", std::string("None"),
                      [&] { return reservePoolOptionsOf(gLeague, readPoolRecords(poolFilePath()), slot); });
}

bool draftBySetLists(const std::string& draftEra)
{
    return holdsMarkerOnce(draftEra, "Random") || holdsMarkerOnce(draftEra, "Sequential");
}

PoolLayerSources playerDatabaseSources()
{
    PoolLayerSources src;
    src.rankings = [](int32_t simId, int pool, int kind) { return rankingsGet(simId, pool, kind); };
    src.histLeague = [](int32_t dbId) { return db2Get(dbId, 1); };
    return src;
}
