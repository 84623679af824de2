#include "engines/rules/draft.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <unordered_map>
#include <unordered_set>
#include <numeric>
#include <utility>

#include "engines/rules/counts.h"
#include "engines/stats/calendar.h"
#include "frame/errortrap.h"
#include "frame/tables.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"
#include "platform/strings.h"

int32_t gDraftLimitsAuto = 0;
StrArray<1> gDraftPlanList{ArrayBounds{0, 40}};
int32_t gDraftListSel = 0;

namespace {

constexpr int kCardSlots = 32;
constexpr int kCardEntries = 40;

std::string digits(long v, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*ld", width, v);
    return buf;
}

int cardPool(const std::string& entry) { return static_cast<int>(valText(fieldOfText(entry, 9, ','))); }

int poolCount(const LeagueData& d, int pool)
{
    int n = 0;
    for (int i = 1; i <= kCardSlots; ++i)
        if (cardPool(d.gDraftCardPick.get(i)) == pool)
            ++n;
    return n;
}

int accountUnits(const LeagueData& d) { return static_cast<int>(std::floor(d.gSuppAccount + 0.5)); }

// A card entry of the supplemental layer.
bool inSupplementalLayer(const LeagueData& d, const std::string& entry)
{
    if (!draftBySetLists(d.gDraftEra))
        return valText(fieldOfText(entry, 8, ',')) == d.gLeagueStructure.get(10, 9);
    const size_t caret = d.gDraftEra.find('^');
    const std::string supList = caret == std::string::npos ? std::string() : d.gDraftEra.substr(caret + 1);
    const std::string code = trimBlanks(fieldOfText(entry, 10, ','));
    return !code.empty() && countMarker(supList, code) == 1;
}

// Whether two digits of a record read as the number.
bool digitsRead(std::string_view field, const std::string& tag, int number)
{
    if (field == tag)
        return true;
    const bool plain = std::isdigit(static_cast<unsigned char>(field[0])) && std::isdigit(static_cast<unsigned char>(field[1]));
    return !plain && static_cast<int>(valText(field)) == number;
}

// The records of one pool (and of one era unless `era` is below 0): the pool
// number (offset 27) and era number (25) are read before a record is taken
// apart. A file that cannot be read raises run-time error 53.
std::vector<PoolRecord> poolRecordsOf(const std::string& path, int pool, int era)
{
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f)
        throw RunTimeError(kErrFileNotFound);
    std::string bytes(static_cast<size_t>(f.tellg()), '\0');
    f.seekg(0);
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::string_view all(bytes);
    const std::string poolTag = digits(pool, 2), eraTag = digits(era, 2);
    std::string kept;
    for (size_t at = 0; at + 62 <= all.size(); at += 62)
        if (digitsRead(all.substr(at + 27, 2), poolTag, pool) &&
            (era < 0 || digitsRead(all.substr(at + 25, 2), eraTag, era)))
            kept.append(all.substr(at, 62));
    return parsePoolRecords(kept);
}

} // namespace

// ---- The next draft ---------------------------------------------------------

NextDraft nextDraftOf(const LeagueData& d)
{
    NextDraft nd;
    for (int i = 1; i <= 40; ++i) {
        const std::string s = d.gLeagueSetting.get(i);
        if (!holdsMarkerOnce(s, "draft="))
            continue;
        const std::string f = fieldOfText(s, 4, ',');
        const size_t at = f.find("draft=");
        if (at == std::string::npos)
            return nd;
        const std::string num = f.substr(at + 6);
        const size_t dot = num.find('.');
        nd.entry = i;
        nd.iteration = static_cast<int>(valText(num.substr(0, dot)));
        nd.type = dot == std::string::npos ? 0 : static_cast<int>(valText(num.substr(dot + 1)));
        return nd;
    }
    return nd;
}

std::string draftSeedTextOf(const LeagueData& d)
{
    const std::string seed = trimBlanks(d.gTeamDraftSeed.get(d.gMyTeam));
    std::string held;
    for (int round = 1; round <= 4; ++round)
        for (int pick = 1; pick <= std::min(d.gNumTeams, 24); ++pick) {
            if (d.gDraftPickTable.get(1, round, pick, 2) != d.gMyTeam)
                continue;
            const int original = d.gDraftPickTable.get(1, round, pick, 1);
            const std::string name = original >= 0 && original <= 25 ? d.gTeamName.get(original) : std::string();
            // the details box is wide and wraps: each team stands under its whole name
            held += (held.empty() ? "" : ", ") + std::string("R") + std::to_string(round) + "-" + trimBlanks(name);
        }
    return "Draft seed: " + seed + ordinalSuffix(seed) + " pick in each round" + kCrLf + "Picks held: " +
           (held.empty() ? std::string("None") : held) + "|" + draftTypeText(nextDraftOf(d).type);
}

std::string draftSeedBuildText()
{
    return trapErrors("draftSeedBuildText", std::string(), [] { return draftSeedTextOf(gLeague); });
}

// ---- Bids -------------------------------------------------------------------

bool isBidDraftText(const std::string& typeText) { return lowerAscii(typeText).find("bid") != std::string::npos; }

bool draftCardSortByBidsOf(LeagueData& d)
{
    if (!isBidDraftText(fieldOfText(draftSeedTextOf(d), 2, '|')))
        return false;
    std::vector<std::pair<std::string, int32_t>> entries;
    for (int i = 1; i <= kCardEntries; ++i) {
        const std::string pick = d.gDraftCardPick.get(i);
        int32_t bid = d.gDraftCardPickNo.get(i);
        if (bid < 1)
            bid = pick.empty() ? -1 : 0;
        entries.emplace_back(pick, bid);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (int i = 1; i <= kCardEntries; ++i) {
        d.gDraftCardPick.set(i, entries[static_cast<size_t>(i - 1)].first);
        d.gDraftCardPickNo.set(i, entries[static_cast<size_t>(i - 1)].second);
    }
    return true;
}

void draftCardSortByBids()
{
    trapErrorsVoid("draftCardSortByBids", [] { draftCardSortByBidsOf(gLeague); });
}

// ---- Pool limits ------------------------------------------------------------

bool draftPoolHasLimit(int pool) { return pool >= 1 && pool <= 12 && pool != 5; }

DraftPoolLimitResult draftPoolLimitOf(LeagueData& d, int pool, int value, int mode, int iteration)
{
    DraftPoolLimitResult r;
    if (pool < 1 || pool > 12)
        return r;
    if (mode == 2) {
        r.result = poolCount(d, pool);
        return r;
    }
    if (mode != 1)
        return r;
    const int limit = d.gDraftPoolLimit.get(pool);
    const bool set = iteration == 1 ? (limit != value && limit < 2) : (iteration == 2 || iteration == 3);
    if (!set)
        return r;
    d.gDraftPoolLimit.set(pool, value);
    if (draftPoolHasLimit(pool))
        r.moves.push_back({pool, std::clamp(value, 0, 6)});
    r.result = pool;
    return r;
}

DraftPoolLimitResult draftPoolLimit(int pool, int value, int mode)
{
    return trapErrors("draftPoolLimit", DraftPoolLimitResult{},
                      [&] { return draftPoolLimitOf(gLeague, pool, value, mode, gDraftLimitsAuto); });
}

DraftLimitsResult draftLimitsCheckOf(LeagueData& d, bool autoBox, int iteration, const std::string& controlText)
{
    DraftLimitsResult out;
    std::string message;
    bool fail = false;
    if (!autoBox) {
        std::string lines;
        for (int i = 1; i <= kCardSlots; ++i) {
            const std::string entry = d.gDraftCardPick.get(i);
            const int p = cardPool(entry);
            if (p < 1 || p > 12 || d.gDraftPoolLimit.get(p) >= 1)
                continue;
            lines += (lines.empty() ? "" : kCrLf) + std::string("  ") + digits(i, 2) + " - " + fieldOfText(entry, 6, ',') +
                     ", " + fieldOfText(entry, 1, ',');
        }
        if (!lines.empty()) {
            message = std::string("Current limit settings will not allow you to draft the following players: ") + kCrLf +
                      lines;
            fail = true;
        }
    } else {
        bool changed = false;
        for (int i = 1; i <= kCardSlots; ++i) {
            const std::string entry = d.gDraftCardPick.get(i);
            const int p = cardPool(entry);
            if (entry.empty() || p < 1)
                continue;
            const int value = iteration == 1 ? 1 : poolCount(d, p);
            DraftPoolLimitResult r = draftPoolLimitOf(d, p, value, 1, iteration);
            if (r.result != 0) {
                changed = true;
                out.moves.insert(out.moves.end(), r.moves.begin(), r.moves.end());
            }
        }
        if (changed)
            message = iteration == 1 ? "Pool limit(s) altered automatically. Raise limits with the slider controls if "
                                       "needed, or uncheck automation box."
                                     : "Pool limit(s) altered automatically.  Uncheck automation box if you need to "
                                       "set your limits lower!";
    }

    std::string notice;
    if (d.gUseSupplementalDraft == "Y") {
        const double allotted = valText(d.gDraftCardOption.get(1));
        for (int i = 1; i <= kCardSlots; ++i) {
            const std::string entry = d.gDraftCardPick.get(i);
            if (entry.empty() || !inSupplementalLayer(d, entry) || !(allotted < valText(fieldOfText(entry, 2, ','))))
                continue;
            notice = "You have selected from the Supplemental Pool but may not have enough Supplemental Units "
                     "allocated to get the player(s) you want. This notification is for your information only. "
                     "Provided you have Supplemental Units, make sure you allocate enough!";
            break;
        }
    }

    const int account = accountUnits(d);
    const double entered = valText(controlText);
    if (!controlText.empty() && entered > account) {
        out.question.ask = true;
        out.question.title = "Supplemenal Units Query";
        out.question.account = account;
        out.question.text = std::to_string(static_cast<long long>(entered)) + " units exceeds the " + std::to_string(account) +
                            " units you have in your Supplemental Draft Account. Would you like to change your entry "
                            "to " +
                            std::to_string(account) + " units?";
    }
    out.text = message + kCrLf + notice + "|" + (fail ? "FAIL" : "PASS") + "|" + " 0";
    return out;
}

DraftLimitsResult draftLimitsCheck(bool autoBox, const std::string& controlText)
{
    DraftLimitsResult failed;
    failed.text = std::string(kCrLf) + "|FAIL| 0";
    return trapErrors("draftLimitsCheck", failed,
                      [&] { return draftLimitsCheckOf(gLeague, autoBox, gDraftLimitsAuto, controlText); });
}

std::string draftUnitsAnswer(LeagueData& d, const UnitsQuestion& q, bool yes)
{
    const std::string v = yes ? std::to_string(q.account) : std::string("0");
    d.gDraftCardOption.set(1, v);
    return v;
}

// ---- Pool search ------------------------------------------------------------

double salaryEconomyFactor(const LeagueData& /*d*/) { return 1.0; }

int salaryAdjustedValue(const LeagueData& d, int /*pool*/, int valueBase)
{
    const double v = std::clamp(valueBase, 0, 999) * salaryEconomyFactor(d);
    return std::clamp(static_cast<int>(std::floor(v + 0.5)), 0, 999);
}

int salary_Adjustor(int32_t /*number*/, int pool, int valueBase) { return salaryAdjustedValue(gLeague, pool, valueBase); }

DraftRows draftRowsOf(const LeagueData& d, const std::vector<PoolRecord>& records, const DraftSearch& s,
                      const PoolLayerSources& src)
{
    struct Found {
        const PoolRecord* rec;
        std::string positions;
    };
    std::unordered_set<int32_t> rostered;
    if (s.rosterFlag == 1) {
        for (int t = 1; t <= d.gNumTeams; ++t) {
            for (int slot = 0; slot <= d.brLimit; ++slot)
                rostered.insert(d.gBatterNumber.get(t, slot));
            for (int slot = 0; slot <= d.prLimit; ++slot)
                rostered.insert(d.gPitcherNumber.get(t, slot));
        }
        rostered.erase(0);
    }
    std::vector<Found> found;
    std::unordered_map<int32_t, size_t> byNumber;
    for (const PoolRecord& r : records) {
        if (r.pool != s.pool || rostered.count(r.playerNo) || !inDraftLayer(d, r, s.era, s.layer, src))
            continue;
        const std::string pos = trimBlanks(r.position);
        const auto it = byNumber.find(r.playerNo);
        if (it != byNumber.end()) {
            if (r.pool == 12 && !pos.empty())
                found[it->second].positions += (found[it->second].positions.empty() ? "" : ":") + pos;
            continue;
        }
        byNumber[r.playerNo] = found.size();
        found.push_back({&r, pos});
    }

    std::vector<std::pair<std::string, std::string>> rows;
    for (const Found& f : found) {
        const PoolRecord& r = *f.rec;
        const char hand = r.pool <= 5 ? r.throws : r.bats;
        if (s.mode == "draft") {
            if (s.hands == HandFilter::Lefties && hand == 'R')
                continue;
            if (s.hands == HandFilter::Righties && hand == 'L')
                continue;
        }
        const int value = salary_Adjustor(r.playerNo, r.pool, r.valueBase);
        if (value <= 0)
            continue;
        const size_t comma = r.name.find(',');
        const std::string surname = r.name.substr(0, comma);
        const std::string given = comma == std::string::npos ? std::string() : r.name.substr(comma + 1);
        const std::string code = gPoolCode.value(r.pool);
        const std::string positions = r.pool == 12 ? f.positions : std::string();
        std::string setCode = r.setCode;
        setCode.resize(4, ' ');
        const std::string val = digits(value, 3);
        std::string display = val + ", " + hand + ", " + code + ", " + surname + ", " + given + "," + positions;
        std::string data = surname + "^" + given + "," + val + "," + digits(r.playerNo, 5) + "," +
                           digits(r.firstSeason, 4) + "," + hand + "," + code + "," + digits(r.dbId, 6) + "," +
                           digits(r.era, 2) + "," + digits(r.pool, 2) + "," + setCode;
        if (r.pool == 12)
            data += "," + positions;
        rows.emplace_back(std::move(display), std::move(data));
    }
    if (s.sort == "0..9")
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    else if (s.sort == "A..Z")
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    DraftRows out;
    for (auto& [pool, plan] : rows) {
        out.pool.push_back(std::move(pool));
        out.plan.push_back(std::move(plan));
    }
    return out;
}

int draftListFill(const DraftSearch& s)
{
    size_t count = 0;
    try {
        const DraftRows rows = draftRowsOf(gLeague, poolRecordsOf(dataFilePath("dat\\b_structure.db"), s.pool,
                                                                       draftBySetLists(gLeague.gDraftEra) ? -1 : s.era),
                                           s,
                                           playerDatabaseSources());
        count = rows.pool.size();
        const long last = std::max(0L, static_cast<long>(count) - 1);
        gDraftPoolList.dim(ArrayBounds{0, last});
        gDraftPlanList.dim(ArrayBounds{0, last});
        for (size_t i = 0; i < count; ++i) {
            gDraftPoolList.set(static_cast<long>(i), rows.pool[i]);
            gDraftPlanList.set(static_cast<long>(i), rows.plan[i]);
        }
        gDraftListSel = static_cast<int32_t>(count);
        return static_cast<int>(last);
    } catch (...) {
        reportTrappedError(currentErrorNumber(), "draftListFill", ". nFound=" + std::to_string(count));
        return 0;
    }
}
