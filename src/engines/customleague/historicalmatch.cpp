// The matching of the historical team table against the player database, the
// random build filter and the "Players by City" test.
#include "engines/customleague/historicalmatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "frame/message.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/historicalteams.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

std::vector<std::string> gHistoricalTeamMatch;
int gHistoricalMatchReady = 0;
int gDesignerLoading = 0;
int gRandomFilterBusy = 0;
std::vector<int> gRandomCandidates;
int gRandomCandidateCount = 0, gRandomCountAL = 0, gRandomCountNL = 0;
int gRandomEqualSplit = 0;
int gRandomLeagueSize = 0;

namespace {

// A three-decimal fraction (".476") as thousandths.
long thousandths(const std::string& text) { return std::lround(valText(text) * 1000.0); }

long rounded(const std::string& text) { return std::lround(valText(text)); }

// The fields a team season is known by in a player record: its league and
// city codes and its season lie side by side, its team code a little after.
constexpr playerdb::TextField kLeagueField = playerdb::kDb1Fields[2], kCityField = playerdb::kDb1Fields[3],
                              kSeasonField = playerdb::kDb1Fields[4], kTeamField = playerdb::kDb1Fields[8];
// The bytes of a record read for them: from the league code to the team code.
constexpr int kKeyBytesFrom = kLeagueField.offset;
constexpr int kKeyBytesLength = kTeamField.offset + kTeamField.width - kKeyBytesFrom;
static_assert(kCityField.offset >= kKeyBytesFrom && kSeasonField.offset + kSeasonField.width <= kTeamField.offset);

// A team season's key: its season, league and team codes, each without its
// blanks, left-aligned in the width of its field and padded with blanks (as
// a record holds them), packed into two words. Two texts without blanks at
// their ends have the same key only when they are the same.
struct SeasonKey {
    uint64_t head = 0; // the season and the league code, the team code's first byte
    uint16_t tail = 0; // the team code's other two bytes
    bool operator==(const SeasonKey&) const = default;
};
constexpr int kKeyWidth = kSeasonField.width + kLeagueField.width + kTeamField.width;
static_assert(kKeyWidth == sizeof(uint64_t) + sizeof(uint16_t));

// A field's text (its blanks at both ends off) padded again to the width:
// the bytes as they stand when the field does not begin with a blank.
void putField(char* to, const char* field, int width)
{
    int lead = 0;
    while (lead < width && field[lead] == ' ')
        ++lead;
    std::memcpy(to, field + lead, static_cast<size_t>(width - lead));
    std::memset(to + width - lead, ' ', static_cast<size_t>(lead));
}

SeasonKey packedKey(const char (&bytes)[kKeyWidth])
{
    SeasonKey k;
    std::memcpy(&k.head, bytes, sizeof k.head);
    std::memcpy(&k.tail, bytes + sizeof k.head, sizeof k.tail);
    return k;
}

// The key of a record, from its bytes kKeyBytesFrom on.
SeasonKey recordKey(const char* bytes)
{
    char packed[kKeyWidth];
    putField(packed, bytes + kSeasonField.offset - kKeyBytesFrom, kSeasonField.width);
    putField(packed + kSeasonField.width, bytes + kLeagueField.offset - kKeyBytesFrom, kLeagueField.width);
    putField(packed + kSeasonField.width + kLeagueField.width, bytes + kTeamField.offset - kKeyBytesFrom,
             kTeamField.width);
    return packedKey(packed);
}

// The key of a table row's season, league and team codes; false when one
// is wider than its field (no record can hold it).
bool rowKey(const std::string& row, SeasonKey& key)
{
    char packed[kKeyWidth];
    int at = 0;
    for (const auto& [n, width] : {std::pair{1, kSeasonField.width}, {2, kLeagueField.width}, {3, kTeamField.width}}) {
        const std::string text = historicalRowField(row, n);
        if (text.size() > static_cast<size_t>(width))
            return false;
        std::memcpy(packed + at, text.data(), text.size());
        std::memset(packed + at + text.size(), ' ', static_cast<size_t>(width) - text.size());
        at += width;
    }
    key = packedKey(packed);
    return true;
}

// The table's keys in a hash table of their own (open addressing), each
// with the rows that have it.
class SeasonKeys {
public:
    struct Slot {
        SeasonKey key;
        int32_t firstRow = -1; // -1: an empty slot
        bool matched = false;
    };

    explicit SeasonKeys(size_t keys)
    {
        size_t size = 64;
        while (size < keys * 2)
            size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
    }
    // The slot of the key: the key's own, or the empty one where it would go.
    Slot& slotOf(const SeasonKey& k)
    {
        uint64_t h = (k.head ^ (static_cast<uint64_t>(k.tail) << 48 | k.tail)) * 0x9E3779B97F4A7C15ull;
        for (size_t i = (h ^ (h >> 29)) & mask_;; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.firstRow < 0 || s.key == k)
                return s;
        }
    }

private:
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

// A field's text without its blanks, from the bytes kKeyBytesFrom on.
std::string_view fieldText(const char* bytes, const playerdb::TextField& f)
{
    std::string_view text(bytes + f.offset - kKeyBytesFrom, static_cast<size_t>(f.width));
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

HistoricalMatches historicalTeamMatches(const std::vector<std::string>& teams, const RecordFile& db1,
                                        const std::function<int(int32_t id, int32_t stat)>& stat)
{
    HistoricalMatches result;
    const size_t rows = teams.size();
    if (rows < 3) // index 1 stays empty: no team season
        return result;
    std::vector<std::string>& matches = result.match;
    matches.assign(rows, "");
    // the team keys in a hash table, made once; each player record then
    // costs one look-up of its key, read where it lies in the record
    SeasonKeys keys(rows);
    std::vector<int32_t> nextRow(rows, -1); // the rows of one key, in table order
    for (size_t i = rows; i-- > 2;) {
        SeasonKey k;
        if (!rowKey(teams[i], k))
            continue;
        SeasonKeys::Slot& s = keys.slotOf(k);
        s.key = k;
        nextRow[i] = s.firstRow;
        s.firstRow = static_cast<int32_t>(i);
    }
    const int64_t size = db1.size();
    if (size < 0) {
        result.status = "Could not read the historical team database. Error 52.";
        return result;
    }
    // the player database's own size, not a fixed count: a smaller folder is
    // scanned whole and never read past its end
    const int64_t records = size / playerdb::kDb1RecLen;
    char bytes[kKeyBytesLength];
    for (int64_t j = 1; j <= records; ++j) {
        if (int err = db1.readRecordBytes(j, playerdb::kDb1RecLen, kKeyBytesFrom, kKeyBytesLength, bytes)) {
            result.status = "Could not read the historical team database. Error " + std::to_string(err) + ".";
            return result;
        }
        SeasonKeys::Slot& s = keys.slotOf(recordKey(bytes));
        if (s.firstRow < 0 || s.matched)
            continue;
        // the key's first player: every row of the team season matched by him
        s.matched = true;
        std::string match;
        match.append(fieldText(bytes, kSeasonField)).append(1, ',');
        match.append(fieldText(bytes, kLeagueField)).append(1, ',');
        match.append(fieldText(bytes, kCityField)).append(1, ',');
        match.append(zeroPadded(stat(static_cast<int32_t>(j), 3), 2));
        for (int32_t r = s.firstRow; r >= 0; r = nextRow[static_cast<size_t>(r)])
            matches[static_cast<size_t>(r)] = match;
    }
    result.ok = true;
    return result;
}

HistoricalMatches historicalTeamMatchesOfDatabase(const std::vector<std::string>& teams)
{
    // each match's city index read from a scan mapping of db2_struct.db, not
    // by a positioned read a match; its pages come as read (a few thousand
    // values spread over the whole file: asking for its pages ahead would
    // bring all of it into memory)
    const PlayerScan scan(false);
    return historicalTeamMatches(teams, gDb1File, [&scan](int32_t id, int32_t stat) { return scan.db2Get(id, stat); });
}

bool historicalTeamsInstall(HistoricalMatches&& matches, std::string& status)
{
    if (!matches.ok) {
        if (!matches.status.empty())
            status = matches.status;
        gHistoricalMatchReady = 0;
        return false;
    }
    gHistoricalTeamMatch = std::move(matches.match);
    gHistoricalMatchReady = 1;
    return true;
}

bool historicalTeamsLoad(std::string& status)
{
    if (gHistoricalMatchReady == 1)
        return true;
    return historicalTeamsInstall(historicalTeamMatchesOfDatabase(gHistoricalTeams), status);
}

bool randomBuildFilter(const RandomBuildFilters& filters, std::string& status)
{
    if (gRandomFilterBusy || gDesignerLoading)
        return false;
    gRandomFilterBusy = 1;
    struct Release {
        ~Release() { gRandomFilterBusy = 0; }
    } release;
    gRandomCandidateCount = gRandomCountAL = gRandomCountNL = gRandomEqualSplit = gRandomLeagueSize = 0;

    const long first = rounded(filters.firstSeason);
    const long last = rounded(filters.lastSeason);
    const long minGames = rounded(filters.minimumGames);
    if (filters.leagueSize == "24" || filters.leagueSize == "16") {
        gRandomLeagueSize = filters.leagueSize == "24" ? 24 : 16;
    } else {
        status = "Select a league size.";
        return false;
    }
    if (first < 1 || last < 1) {
        status = "Select From and Through seasons.";
        return false;
    }
    if (last < first) {
        status = "From Season must not exceed Through Season.";
        return false;
    }
    std::string leagues;
    const std::string& s = filters.source;
    if (s == "All Historical Leagues - Mixed" || s == "All Leagues/Teams Mixed") {
        leagues = "|AL|NL|AA|UA|PL|FL|NA|";
    } else if (s == "American League Only" || s == "AL Teams Only") {
        leagues = "|AL|";
    } else if (s == "National League Only" || s == "NL Teams Only") {
        leagues = "|NL|";
    } else if (s == "AL / NL - Equal Split") {
        leagues = "|AL|NL|";
        gRandomEqualSplit = 1;
    } else {
        status = "Select Source Leagues.";
        return false;
    }
    int flagField = 0; // 5 division, 6 pennant, 7 championship
    bool byPercentage = false;
    long low = 0, high = 0;
    const std::string& c = filters.criterion;
    if (c == "Winning Percentage") {
        const std::vector<std::string> parts = splitText(filters.range, '-');
        if (parts.size() != 2 || thousandths(parts[1]) < thousandths(parts[0])) {
            status = "Select a valid winning percentage range.";
            return false;
        }
        byPercentage = true;
        low = thousandths(parts[0]);
        high = thousandths(parts[1]);
    } else if (c == "Division Winners") {
        flagField = 5;
    } else if (c == "Pennant Winners") {
        flagField = 6;
    } else if (c == "Champions") {
        flagField = 7;
    } else if (c != "Any Qualifying Team" && c != "Random") {
        status = "Select Team Selection Criteria.";
        return false;
    }
    if (gHistoricalMatchReady == 0)
        status = "Preparing historical team matches. Please wait ...";
    if (!historicalTeamsLoad(status))
        return false;

    const size_t rows = gHistoricalTeams.size();
    gRandomCandidates.assign(rows, 0);
    std::string taken = "|";
    for (size_t i = 2; i < rows && i < gHistoricalTeamMatch.size(); ++i) {
        const std::string& match = gHistoricalTeamMatch[i];
        if (match.empty())
            continue;
        const std::string& r = gHistoricalTeams[i];
        const long season = rounded(historicalRowField(r, 1));
        if (season < first || season > last)
            continue;
        const std::string league = historicalRowField(r, 2);
        if (leagues.find("|" + league + "|") == std::string::npos)
            continue;
        if (valText(historicalRowField(r, 8)) < static_cast<double>(minGames))
            continue;
        if (byPercentage) {
            const long pct = thousandths(historicalRowField(r, 4));
            if (pct < low || pct > high)
                continue;
        } else if (flagField && historicalRowField(r, flagField) != "Y") {
            continue;
        }
        if (taken.find("|" + match + "|") != std::string::npos)
            continue;
        taken += match + "|";
        gRandomCandidates[static_cast<size_t>(++gRandomCandidateCount)] = static_cast<int>(i);
        if (league == "AL")
            ++gRandomCountAL;
        else if (league == "NL")
            ++gRandomCountNL;
    }
    const int size = gRandomLeagueSize;
    if (gRandomEqualSplit) {
        const int half = size / 2;
        status = "AL: " + std::to_string(gRandomCountAL) + " qualifying teams; NL: " + std::to_string(gRandomCountNL) +
                 ". ";
        if (gRandomCountAL >= half && gRandomCountNL >= half) {
            status += "Ready to build.";
            return true;
        }
        status += "Need " + std::to_string(half) + " of each.";
        return false;
    }
    status = std::to_string(gRandomCandidateCount) + " qualifying teams. ";
    if (gRandomCandidateCount >= size) {
        status += "Ready to build a " + std::to_string(size) + "-team league.";
        return true;
    }
    status += "Need " + std::to_string(size) + "; broaden the filters.";
    return false;
}

int cityFilter(int playerKey, int cityNumber, int secondNumber)
{
    if (playerKey <= 0)
        return 0;
    constexpr int kIdStructureRecLen = 360;
    constexpr int kIdListLen = 300;
    std::string list;
    RecordFile file;
    int err = file.open(dataFilePath("dat\\id_structure.db"), RecordFile::Access::Read);
    if (!err)
        err = file.readRecordText(playerKey, kIdStructureRecLen, 0, kIdListLen, list);
    file.close();
    if (err) {
        showMessage("Err=" + numText(err) + " reading id_structure() in cityFilter().", 0);
        list.clear();
    }
    for (const std::string& id : splitText(list, ',')) {
        const int32_t v = toInt32(valText(id));
        if (v <= 0)
            continue;
        if (db2Get(v, 3) == cityNumber && db2Get(v, 508) == secondNumber)
            return 1;
    }
    return 0;
}

std::string historicalRowField(const std::string& row, int n) { return trimBlanks(numberedField(row, n, '|')); }
