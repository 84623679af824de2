// The workbench player's card: the season table and its header (see player_card.h).
#include "engines/stats/player_card.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engines/rules/contracts.h"
#include "engines/stats/normalise.h"
#include "frame/errortrap.h"
#include "frame/startup.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/workbench_state.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

std::vector<int32_t> gPlayerCardSeasons;

namespace {

constexpr int kStats = 570;
constexpr int kFields = 579;
constexpr int kMarkerField = 571, kSiteField = 578, kParkField = 579;
constexpr int kStatSimId = 506;      // the player's sim id (career records)
constexpr int kStatNumber = 507;     // the two-digit number shown last
constexpr int kStatSimPool = 508;    // the season's pool code
constexpr int kStatUnits = 509;      // units
constexpr int kStatSeason = 511;     // the season number
constexpr int kStatValue = 515;      // the player's value (waivers)

// The averages kept in thousandths.
const std::set<int> kThousandths = {57,  58,  59,  60,  72,  73,  81,  82,  90,  91,  99,  100,
                                    201, 202, 212, 213, 227, 228, 238, 239, 249, 250, 260, 261,
                                    271, 272, 366, 367, 392, 402, 412, 422, 524, 535, 536};

std::string fixed(double value, const char* mask) { return trimBlanks(maskText(value, mask)); }

std::string withoutLeadingZero(std::string text)
{
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

bool readsNegative(const std::string& text)
{
    const std::string t = trimBlanks(text);
    return !t.empty() && t[0] == '-' && t != "-" && valText(t) < 0;
}

// The alternate-source cell i fills target field i - 18 (batting) or i - 20 (pitching).
int alternateTarget(int i)
{
    if (i >= 101 && i <= 118)
        return i - 18;
    if (i >= 424 && i <= 443)
        return i - 20;
    return 0;
}

// Total bases over at-bats of a split block whose AB is stat ab (H, 2B, 3B,
// HR follow it); "-" without bases or at-bats.
std::string splitSlugging(const std::vector<int32_t>& raw, int ab)
{
    const long tb = long(raw[size_t(ab + 1)]) + raw[size_t(ab + 2)] + 2L * raw[size_t(ab + 3)] + 3L * raw[size_t(ab + 4)];
    if (tb <= 0 || raw[size_t(ab)] <= 0)
        return "-";
    return cardRateText(static_cast<double>(tb) / raw[size_t(ab)]);
}

// The season ids of a player's id record: the leading number of each comma
// field (0 for a field without one).
std::vector<int32_t> seasonIds(int playerNumber)
{
    std::vector<int32_t> ids;
    const std::string record = getRecStr(playerNumber, "FR");
    if (trimBlanks(record).empty())
        return ids;
    for (const std::string& field : splitText(record, ',')) {
        const double v = roundHalfEven(valText(field));
        ids.push_back(v > 0 && v <= playerdb::kMaxDbId ? static_cast<int32_t>(v) : 0);
    }
    return ids;
}

std::string db1RecordOf(int32_t id)
{
    std::string rec(static_cast<size_t>(playerdb::kDb1RecLen), ' ');
    const int err = gDb1File.readRecord(id, playerdb::kDb1RecLen, rec.data());
    if (err != 0)
        raiseError(err);
    return rec;
}

std::string part(const std::string& rec, size_t at, size_t len) { return rec.substr(at, len); }

std::string headerOf(const PlayerCardScope& scope, const std::string& db1, const std::vector<int32_t>& raw,
                     int pool)
{
    const int seasonPool = raw[kStatSimPool];
    const std::string name = trimBlanks(part(db1, 0, 25));
    const std::string bats = part(db1, 165, 1), throws = part(db1, 166, 1);
    const std::string number = zeroPadded(raw[kStatNumber], 2);
    if (scope.group == "W") {
        const int currentSeason = textToInt(trimBlanks(numberedField(scope.simDate, 2, ':')));
        if (seasonPool != pool || raw[kStatSeason] != currentSeason)
            return "";
        const long value = proratedBySeasonLeft(scope.seasonLeft, raw[kStatValue]);
        return name + ":" + bats + ":" + throws + ":" + std::to_string(value) + "*:" + number;
    }
    if (scope.careerMode != 1 && seasonPool != pool)
        return "";
    const std::string units = scope.customLeague == 1 ? std::string("NA") : zeroPadded(raw[kStatUnits], 3);
    return name + ":" + bats + ":" + throws + ":" + units + ":" + number;
}

// What a season adds besides its card row: the normalisation of the adjust
// modes (slot k from 1, card row r).
using SeasonHook = std::function<void(int k, int32_t id, const std::vector<int32_t>& raw, const std::string& db1, int r)>;

// The card rows of the key's seasons (ids as its id record lists them) into
// rows and seasons; the header.
std::string readCard(const PlayerCardScope& scope, const std::vector<int32_t>& ids, StrArray<2>& rows,
                     std::vector<int32_t>& seasons, const SeasonHook& eachSeason)
{
    const int cardSeason = workbenchKeyNumber(scope.key, 3);
    const int pool = workbenchKeyNumber(scope.key, 5);
    const std::string marks = workbenchKeyField(scope.key, 9);
    const int n = static_cast<int>(ids.size());
    rows.dim(ArrayBounds{0, n + 1}, ArrayBounds{1, kFields});
    seasons.clear();
    std::string header;
    int r = 0;
    std::vector<int32_t> raw(kStats + 1, -1);
    for (int k = 1; k <= n; ++k) {
        const int32_t t = ids[size_t(k - 1)];
        if (t < 1)
            continue;
        for (int i = 1; i <= kStats; ++i)
            raw[size_t(i)] = db2Value(t, i);
        if (scope.allSeasons != 1 && raw[kStatSimPool] != pool)
            continue; // only the seasons of the key's pool
        const std::string db1 = db1RecordOf(t);
        if (header.empty())
            header = headerOf(scope, db1, raw, pool);
        const std::vector<std::string> fields = playerCardSeasonFields(raw, part(db1, 75, 3), part(db1, 78, 3));
        for (int i = 1; i <= kStats; ++i)
            rows.set(r, i, fields[size_t(i)]);
        rows.set(r, kSiteField, part(db1, 433, 4) + "|" + part(db1, 437, 4) + "|" + trimBlanks(part(db1, 441, 70)));
        rows.set(r, kParkField, part(db1, 343, 90));
        if (eachSeason)
            eachSeason(k, t, raw, db1, r);
        if (scope.group == "W" || ((scope.group == "R" || scope.group == "L") && t == cardSeason && marks != "C"))
            rows.set(r, kMarkerField, std::to_string(t));
        seasons.push_back(t);
        ++r;
    }
    return header;
}

std::vector<int32_t> keySeasonIds(const std::string& key)
{
    const int number = workbenchKeyNumber(key, 2);
    return number >= 1 ? seasonIds(number) : std::vector<int32_t>();
}

int32_t simIdOf(const std::vector<int32_t>& ids) { return !ids.empty() && ids[0] > 0 ? db2Value(ids[0], kStatSimId) : 0; }

std::string load(const PlayerCardScope& scope, int adjustMode)
{
    const int number = workbenchKeyNumber(scope.key, 2);
    gPlayerCardRows.dim(ArrayBounds{0, 30}, ArrayBounds{1, kFields});
    gPlayerCardSeasons.clear();
    const std::vector<int32_t> ids = keySeasonIds(scope.key);
    const int n = static_cast<int>(ids.size());
    gPlayerCardRows.dim(ArrayBounds{0, n + 1}, ArrayBounds{1, kFields});

    if (number != gNormCachePlayer || n != gNormCacheCount || adjustMode == 0) {
        gNormCachePlayer = 0;
        normCacheReset(n);
        gNormCachePlayer = number;
    }
    gWorkbenchSimId = simIdOf(ids);
    SeasonHook normalised;
    if (adjustMode == 1 || adjustMode == 2)
        normalised = [adjustMode](int k, int32_t t, const std::vector<int32_t>& raw, const std::string& db1, int r) {
            normCacheLoad(k, t, raw, db1);
            normRatesFill(k, r, adjustMode == 2);
        };
    return readCard(scope, ids, gPlayerCardRows, gPlayerCardSeasons, normalised);
}

} // namespace

std::string cardRateText(double value) { return withoutLeadingZero(fixed(value, "0.000")); }

std::vector<std::string> playerCardSeasonFields(const std::vector<int32_t>& raw, const std::string& league,
                                                const std::string& city)
{
    std::vector<std::string> f(kStats + 1);
    auto stat = [&raw](int i) { return i >= 1 && i < static_cast<int>(raw.size()) ? raw[size_t(i)] : -1; };
    const long batMain = long(stat(65)) + stat(74), batAlt = long(stat(101)) + stat(110);
    const long pitchMain = long(stat(385)) + stat(395), pitchAlt = long(stat(425)) + stat(435);
    for (int i = 1; i <= kStats; ++i) {
        const int32_t v = stat(i);
        std::string& text = f[size_t(i)];
        if (i == 1 || i == 3) {
            text = i == 1 ? league : city;
        } else if (i == 53 || i == 310) {
            const int32_t fallback = stat(i == 53 ? 504 : 505);
            text = v > 0 ? fixed(v / 100.0, "0.00") : fallback >= 0 ? fixed(fallback / 100.0, "0.00") : "-";
        } else if (kThousandths.count(i)) {
            text = cardRateText(v / 1000.0);
        } else if (i == 393 || i == 403 || i == 413 || i == 423) {
            text = splitSlugging(raw, i - 8);
        } else if (i == 319 || i == 320 || i == 321 || i == 328) {
            text = i == 321 && v == 0 ? "-" : withoutLeadingZero(fixed(v / 100.0, "0.00"));
        } else if (i == 337 || i == 338 || i == 339) {
            text = v == 0 ? "-" : fixed(v / 10.0, "0.0");
        } else if (const int target = alternateTarget(i); target > 0) {
            // the cell itself stays empty; a gap of the main source is filled
            std::string& gap = f[size_t(target)];
            const bool batting = i <= 118;
            const long main = batting ? batMain : pitchMain, alt = batting ? batAlt : pitchAlt;
            std::string filled;
            if (i == 433 || i == 443) {
                filled = splitSlugging(raw, i - 8);
                if (filled == "-")
                    filled.clear();
            } else if (v >= 0) {
                const bool rate = i == 108 || i == 109 || i == 117 || i == 118 || i == 432 || i == 442;
                filled = rate ? cardRateText(v / 1000.0) : std::to_string(v);
            }
            if (gap == "-" && !filled.empty() && alt <= main)
                gap = filled + (alt < main ? "*" : "");
        } else {
            text = std::to_string(v);
        }
        if (readsNegative(text))
            text = "-";
    }
    if (stat(20) > 0 && stat(22) >= 0)
        f[57] = cardRateText(static_cast<double>(stat(22)) / stat(20));
    if (stat(348) > 0 && stat(340) >= 0)
        f[366] = cardRateText(static_cast<double>(stat(340)) / stat(348));
    return f;
}

std::string playerHistoryLoad(const PlayerCardScope& scope, int adjustMode)
{
    if (scope.key.empty())
        return "";
    return trapErrorsWith(
        std::string(), [&] { return load(scope, adjustMode); }, [](int n) { return "Error = " + numText(n); }, 0);
}

std::string playerHistoryLoad(int adjustMode) { return playerHistoryLoad(playerCardScope(), adjustMode); }

PlayerCard playerCardRead(const PlayerCardScope& scope)
{
    PlayerCard card;
    card.rows.dim(ArrayBounds{0, 30}, ArrayBounds{1, kFields});
    if (scope.key.empty())
        return card;
    card.playerNumber = workbenchKeyNumber(scope.key, 2);
    card.header = trapErrorsWith(
        std::string(),
        [&] {
            const std::vector<int32_t> ids = keySeasonIds(scope.key);
            card.seasonCount = static_cast<int>(ids.size());
            card.simId = simIdOf(ids);
            return readCard(scope, ids, card.rows, card.seasons, {});
        },
        [](int n) { return "Error = " + numText(n); }, 0);
    return card;
}

void playerCardPublish(PlayerCard&& card)
{
    gPlayerCardRows = std::move(card.rows);
    gPlayerCardSeasons = std::move(card.seasons);
    gWorkbenchSimId = card.simId;
    // as a plain load: the normalisation cache starts anew for the player
    gNormCachePlayer = 0;
    normCacheReset(card.seasonCount);
    gNormCachePlayer = card.playerNumber;
}

PlayerCardScope playerCardScope()
{
    PlayerCardScope s;
    s.key = gWorkbenchPlayer;
    s.group = gWorkbenchGroup;
    s.allSeasons = gAllSeasons;
    s.careerMode = gLeague.gCareerMode;
    s.customLeague = gLeague.gCustomLeague;
    s.simDate = gLeague.gSimDate;
    s.myTeam = gLeague.gMyTeam;
    if (s.group == "W") // a run-time error keeps the waiver value whole, as the rule's own trap does
        s.seasonLeft = trapErrors("prorateBySeasonLeft", SeasonLeft{}, [&] { return seasonLeftOf(gLeague, s.myTeam); });
    return s;
}
