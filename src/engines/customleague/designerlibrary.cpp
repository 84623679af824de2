// The league designer's library of historical teams: its leagues, the scans
// of the player database, the list's cells, the drop, the environments and
// the placing of a random build.
#include "engines/customleague/designerlibrary.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engines/customleague/historicalmatch.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr int kLastLibrarySeason = 2025;
constexpr int64_t kProgressStep = 2048;
constexpr int kDesignatedHitterCode = 11;
constexpr int kFirstDesignatedHitterSeason = 1973;
constexpr int kFirstEnvironmentSeason = 1908;


// One record's text field, its padding blanks gone (leading blanks too).
int textField(const RecordFile& db1, int64_t id, int field, std::string& out)
{
    const auto& f = playerdb::kDb1Fields[field];
    const int err = db1.readRecordText(id, playerdb::kDb1RecLen, f.offset, f.width, out);
    out = trimBlanks(out);
    return err;
}

// Walks the records of `league` in `season`, calling take(id, city code)
// for each; stops at the end, on a read error or when asked to.
template <class Take>
LibraryScan scanSeason(const RecordFile& db1, int season, const std::string& league, const std::atomic<bool>& stop,
                       const ScanProgress& progress, Take take)
{
    LibraryScan scan;
    const int64_t size = db1.size();
    if (size < 0) {
        scan.error = 52;
        return scan;
    }
    const int64_t records = size / playerdb::kDb1RecLen;
    std::string seasonText, leagueText;
    for (int64_t id = 1; id <= records; ++id) {
        if (stop.load(std::memory_order_relaxed)) {
            scan.stopped = true;
            return scan;
        }
        if (progress && id % kProgressStep == 0)
            progress(id);
        int err = textField(db1, id, 4, seasonText);
        if (!err)
            err = textField(db1, id, 2, leagueText);
        if (err) {
            scan.error = err;
            break;
        }
        if (leagueText != league || static_cast<int>(valText(seasonText)) != season)
            continue;
        std::string city;
        if ((err = textField(db1, id, 3, city)) != 0) {
            scan.error = err;
            break;
        }
        std::string team(3, ' ');
        const auto& t = playerdb::kDb1Fields[8];
        if ((err = db1.readRecordBytes(id, playerdb::kDb1RecLen, t.offset, t.width, team.data())) != 0) {
            scan.error = err;
            break;
        }
        take(id, seasonText + "," + leagueText + "," + city, team);
    }
    if (progress)
        progress(records);
    return scan;
}

std::string teamKeyOf(const std::string& head, int32_t id, const std::string& team, const PlayerStat& stat)
{
    return head + "," + zeroPadded(stat(id, 3), 2) + "," + team;
}

} // namespace

const std::vector<LibraryLeague>& libraryLeagues()
{
    static const std::vector<LibraryLeague> leagues = {
        {"AL", 1901, kLastLibrarySeason}, {"NL", 1876, kLastLibrarySeason}, {"FL", 1914, 1915}, {"PL", 1890, 1890},
        {"AA", 1882, 1891},               {"UA", 1884, 1884},               {"NA", 1871, 1875}};
    return leagues;
}

std::string libraryLeagueItems()
{
    std::string items;
    for (const LibraryLeague& l : libraryLeagues())
        items += std::string(items.empty() ? "" : "|") + l.code + " (" + zeroPadded(l.firstSeason, 4) + "-" +
                 zeroPadded(l.lastSeason, 4) + ")";
    return items;
}

std::vector<std::string> librarySeasons(int index)
{
    std::vector<std::string> seasons;
    if (index < 0 || index >= static_cast<int>(libraryLeagues().size()))
        return seasons;
    const LibraryLeague& l = libraryLeagues()[static_cast<size_t>(index)];
    for (int y = l.firstSeason; y <= l.lastSeason; ++y)
        seasons.push_back(std::to_string(y));
    return seasons;
}

LibraryScan libraryScanTeams(const RecordFile& db1, int season, const std::string& league, const PlayerStat& stat,
                             const std::atomic<bool>& stop, const ScanProgress& progress)
{
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    LibraryScan scan = scanSeason(db1, season, league, stop, progress,
                                  [&](int64_t id, const std::string& head, const std::string& team) {
                                      std::string key = teamKeyOf(head, static_cast<int32_t>(id), team, stat);
                                      if (seen.insert(key).second)
                                          keys.push_back(std::move(key));
                                  });
    if (!scan.stopped)
        scan.entries = std::move(keys);
    return scan;
}

LibraryScan libraryScanRoster(const RecordFile& db1, const std::string& teamKey, const PlayerStat& stat,
                              const std::atomic<bool>& stop, const ScanProgress& progress)
{
    const int season = static_cast<int>(valText(numberedField(teamKey, 1, ',')));
    const std::string league = numberedField(teamKey, 2, ',');
    std::vector<std::string> roster;
    int nameError = 0;
    LibraryScan scan = scanSeason(db1, season, league, stop, progress,
                                  [&](int64_t id, const std::string& head, const std::string& team) {
                                      const auto pid = static_cast<int32_t>(id);
                                      if (teamKeyOf(head, pid, team, stat) != teamKey)
                                          return;
                                      std::string name;
                                      if (const int err = textField(db1, id, 1, name); err && !nameError)
                                          nameError = err;
                                      roster.push_back(name + libraryPositionMark(stat(pid, 15), season));
                                  });
    if (!scan.error)
        scan.error = nameError;
    if (!scan.stopped)
        scan.entries = std::move(roster);
    return scan;
}

std::string libraryPositionMark(int position, int season)
{
    if (position == kDesignatedHitterCode && season < kFirstDesignatedHitterSeason)
        return " (P)";
    if (position >= 1 && position <= 13)
        return " (" + gPosCode.value(position) + ")";
    return "";
}

std::vector<std::string> libraryRowCells(const std::string& teamKey, const std::vector<std::string>& historicalTeams)
{
    std::vector<std::string> cells(8);
    const std::string season = trimBlanks(numberedField(teamKey, 1, ','));
    const std::string league = trimBlanks(numberedField(teamKey, 2, ','));
    const std::string team = trimBlanks(numberedField(teamKey, 5, ','));
    cells[0] = numberedField(teamKey, 1, ',');
    cells[1] = numberedField(teamKey, 2, ',');
    cells[2] = numberedField(teamKey, 3, ',');
    for (const std::string& row : historicalTeams) {
        if (row.empty() || historicalRowField(row, 1) != season || valText(historicalRowField(row, 1)) != valText(season) ||
            historicalRowField(row, 2) != league || historicalRowField(row, 3) != team)
            continue;
        cells[3] = numberedField(row, 9, '|');
        cells[4] = numberedField(row, 10, '|');
        cells[5] = numberedField(row, 11, '|');
        cells[6] = libraryWonMarks(historicalRowField(row, 5) == "Y", historicalRowField(row, 6) == "Y", historicalRowField(row, 7) == "Y");
        cells[7] = numberedField(row, 12, '|');
        break;
    }
    return cells;
}

std::string libraryWonMarks(bool division, bool pennant, bool worldSeries)
{
    std::string marks;
    for (const auto& [won, mark] : {std::pair{division, "D"}, {pennant, "P"}, {worldSeries, "WS"}})
        if (won)
            marks += std::string(marks.empty() ? "" : ",") + mark;
    return marks.empty() ? "-" : marks;
}

std::string libraryRosterCaption(const std::string& teamKey)
{
    std::string caption;
    for (int f = 1; f <= 3; ++f) {
        const std::string part = trimBlanks(numberedField(teamKey, f, ','));
        if (!part.empty())
            caption += (caption.empty() ? "" : " ") + part;
    }
    return caption.empty() ? std::string("Roster") : caption + " Roster";
}

std::string librarySlotKey(const std::string& teamKey)
{
    // the comma and the three characters of the team code go
    return teamKey.size() >= 4 ? teamKey.substr(0, teamKey.size() - 4) : std::string();
}

std::string libraryDropSlotText(const std::string& teamKey, const std::string& teamName)
{
    const std::string key = librarySlotKey(teamKey);
    return numberedField(key, 1, ',') + " " + teamName + gDesignerBuffer + "{" + key + "}";
}

std::vector<std::string> designerEnvironments(const std::string& americanLeague, const std::string& nationalLeague,
                                              int lastSeason)
{
    std::vector<std::string> items;
    for (int y = kFirstEnvironmentSeason; y <= lastSeason; ++y)
        for (const std::string* entry : {&americanLeague, &nationalLeague}) {
            const std::string range = numberedField(*entry, 3, '|');
            const double first = valText(numberedField(range, 1, '-'));
            const double last = valText(numberedField(range, 2, '-'));
            if (y >= first && y <= last)
                items.push_back(numberedField(*entry, 1, '|') + ": " + std::to_string(y));
        }
    return items;
}

DivisionFill fillDivisions(std::vector<int> candidates, int size, bool equalSplit,
                           const std::vector<std::string>& historicalTeams, const std::vector<std::string>& matches,
                           const RandomDraw& draw)
{
    DivisionFill fill;
    if (size <= 0)
        return fill;
    fill.slots.assign(static_cast<size_t>(size), "");
    const int n = static_cast<int>(candidates.size()) - 1; // index 0 unused
    for (int r = n; r >= 2; --r)
        std::swap(candidates[static_cast<size_t>(r)], candidates[static_cast<size_t>(draw(1, r))]);
    auto text = [&](int row) {
        const auto i = static_cast<size_t>(row);
        const std::string match = i < matches.size() ? matches[i] : std::string();
        const std::string team = i < historicalTeams.size() ? historicalTeams[i] : std::string();
        return numberedField(match, 1, ',') + " " + numberedField(team, 12, '|') + gDesignerBuffer + "{" + match + "}";
    };
    const int half = size / 2;
    int next = 0, nextAL = 0, nextNL = half;
    for (int i = 1; i <= n; ++i) {
        const int row = candidates[static_cast<size_t>(i)];
        if (!equalSplit) {
            if (next >= size)
                break;
            fill.slots[static_cast<size_t>(next++)] = text(row);
            continue;
        }
        if (nextAL >= half && nextNL >= size)
            break;
        const std::string league =
            historicalRowField(static_cast<size_t>(row) < historicalTeams.size() ? historicalTeams[static_cast<size_t>(row)] : "",
                     2);
        if (league == "AL" && nextAL < half)
            fill.slots[static_cast<size_t>(nextAL++)] = text(row);
        else if (league == "NL" && nextNL < size)
            fill.slots[static_cast<size_t>(nextNL++)] = text(row);
    }
    fill.complete = std::none_of(fill.slots.begin(), fill.slots.end(), [](const std::string& s) { return s.empty(); });
    return fill;
}
