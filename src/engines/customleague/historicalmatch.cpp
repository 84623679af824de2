// The matching of the historical team table against the player database, the
// random build filter and the "Players by City" test.
#include "engines/customleague/historicalmatch.h"

#include <algorithm>
#include <cmath>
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


// A text field of a player database record, trimmed of blanks.
int db1Field(const RecordFile& db1, int64_t id, int field, std::string& out)
{
    const auto& f = playerdb::kDb1Fields[field];
    const int err = db1.readRecordText(id, playerdb::kDb1RecLen, f.offset, f.width, out);
    size_t lead = 0; // the trailing blanks are gone already
    while (lead < out.size() && out[lead] == ' ')
        ++lead;
    out.erase(0, lead);
    return err;
}

// A three-decimal fraction (".476") as thousandths.
long thousandths(const std::string& text) { return std::lround(valText(text) * 1000.0); }

long rounded(const std::string& text) { return std::lround(valText(text)); }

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
    // the team keys, sorted once; each player record then costs one search
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(rows);
    for (size_t i = 2; i < rows; ++i) {
        const std::string& r = teams[i];
        keys.emplace_back(historicalRowField(r, 1) + "|" + historicalRowField(r, 2) + "|" + historicalRowField(r, 3), i);
    }
    std::sort(keys.begin(), keys.end());
    const int64_t size = db1.size();
    if (size < 0) {
        result.status = "Could not read the historical team database. Error 52.";
        return result;
    }
    // the player database's own size, not a fixed count: a smaller folder is
    // scanned whole and never read past its end
    const int64_t records = size / playerdb::kDb1RecLen;
    std::string season, league, team, city, key;
    for (int64_t j = 1; j <= records; ++j) {
        int err = db1Field(db1, j, 4, season);
        if (!err)
            err = db1Field(db1, j, 2, league);
        if (!err)
            err = db1Field(db1, j, 8, team);
        if (err) {
            result.status = "Could not read the historical team database. Error " + std::to_string(err) + ".";
            return result;
        }
        key.assign(season).append(1, '|').append(league).append(1, '|').append(team);
        auto it = std::lower_bound(keys.begin(), keys.end(), key,
                                   [](const auto& entry, const std::string& k) { return entry.first < k; });
        std::string match;
        for (; it != keys.end() && it->first == key; ++it) {
            std::string& m = matches[it->second];
            if (!m.empty())
                continue;
            if (match.empty()) {
                if (int e = db1Field(db1, j, 3, city)) {
                    result.status = "Could not read the historical team database. Error " + std::to_string(e) + ".";
                    return result;
                }
                match = season + "," + league + "," + city + "," + zeroPadded(stat(static_cast<int32_t>(j), 3), 2);
            }
            m = match;
        }
    }
    result.ok = true;
    return result;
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
    return historicalTeamsInstall(
        historicalTeamMatches(gHistoricalTeams, gDb1File, [](int32_t id, int32_t s) { return db2Get(id, s); }), status);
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
