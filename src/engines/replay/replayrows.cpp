#include "engines/replay/replayrows.h"

#include "platform/strings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>

#include "frame/globals.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

namespace {

// The lines of a file's bytes: CR LF, LF or CR end a line; a last line
// without ending is still a line.
std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> out;
    size_t from = 0;
    while (from < bytes.size()) {
        size_t at = bytes.find_first_of("\r\n", from);
        if (at == std::string::npos) {
            out.push_back(bytes.substr(from));
            break;
        }
        out.push_back(bytes.substr(from, at - from));
        from = at + 1;
        if (bytes[at] == '\r' && from < bytes.size() && bytes[from] == '\n')
            ++from;
    }
    return out;
}

// The whole file, or a run-time error (53 missing, 75 unreadable).
std::string readWhole(const std::string& nativeFile)
{
    std::ifstream in(nativeFile, std::ios::binary);
    if (!in)
        raiseError(kErrFileNotFound);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        raiseError(kErrPathFileAccess);
    return bytes;
}

int32_t roundedNumber(const std::string& text) { return static_cast<int32_t>(std::lround(valText(text))); }

} // namespace

std::string replayField(const std::string& row, int n)
{
    if (n < 1)
        return {};
    size_t from = 0;
    for (int i = 1; i < n; ++i) {
        size_t at = row.find(',', from);
        if (at == std::string::npos)
            return {};
        from = at + 1;
    }
    size_t end = row.find(',', from);
    return row.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

double replayNumber(const std::string& row, int n) { return valText(replayField(row, n)); }

int32_t replayWhole(const std::string& row, int n) { return roundedNumber(replayField(row, n)); }

std::string replayItem(const std::string& list, int k, char sep)
{
    if (k < 1)
        return {};
    size_t from = 0;
    for (int i = 1; i < k; ++i) {
        size_t at = list.find(sep, from);
        if (at == std::string::npos)
            return {};
        from = at + 1;
    }
    size_t end = list.find(sep, from);
    return list.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

int replayItemCount(const std::string& list, char sep)
{
    return 1 + static_cast<int>(std::count(list.begin(), list.end(), sep));
}

ReplayDay::ReplayDay()
{
    rows.dim(ArrayBounds{1, kReplayGameSlots}, ArrayBounds{1, kReplayRowsPerGame});
    counts.dim(ArrayBounds{1, kReplayGameSlots});
}

int ReplayDay::games() const
{
    int n = 0;
    for (int s = 1; s <= kReplayGameSlots; ++s)
        if (counts.get(s) > 0)
            n = s;
    return n;
}

std::string ReplayDay::row(int slot, int r) const
{
    if (!counts.inBounds(slot) || r < 1 || r > counts.get(slot))
        return {};
    return rows.get(slot, r);
}

int ReplayDay::count(int slot) const { return counts.inBounds(slot) ? counts.get(slot) : 0; }

std::string replayGameLabel(const std::string& headerRow)
{
    char number[24];
    std::snprintf(number, sizeof number, "%3d", replayWhole(headerRow, kHdrGameNo));
    return std::string(number) + ". " + replayField(headerRow, kHdrDate) + ": " + replayField(headerRow, kHdrVisitor) +
           " at " + replayField(headerRow, kHdrHome);
}

std::string replayGameShown(const std::string& label)
{
    const size_t dot = label.find(". ");
    return dot == std::string::npos ? label : label.substr(dot + 2);
}

std::string replayArchiveShown(const std::string& file, const std::string& league)
{
    if (file == "Last_GameSession_Replays.txt")
        return "Latest Game Session";
    const std::string tail = "_Replays.txt";
    std::string stem = file;
    if (stem.size() > tail.size() && stem.compare(stem.size() - tail.size(), tail.size(), tail) == 0)
        stem.erase(stem.size() - tail.size());
    const std::string own = "Archive_" + replaceAll(league, " ", "_") + "_";
    if (!league.empty() && stem.size() > own.size() && stem.rfind(own, 0) == 0)
        return "My Games, " + replaceAll(stem.substr(own.size()), "_", " ");
    if (stem.rfind("Archive_", 0) == 0)
        stem.erase(0, 8);
    return replaceAll(stem, "_", " ");
}

bool replayLabelDateAndGame(const std::string& label, std::string& date, int32_t& gameNo)
{
    const size_t dot = label.find('.');
    if (dot == std::string::npos)
        return false;
    const size_t colon = label.find(':', dot + 1);
    if (colon == std::string::npos)
        return false;
    date = label.substr(dot + 1, colon - dot - 1);
    date = trimLeadingBlanks(date);
    gameNo = roundedNumber(label.substr(0, dot));
    return true;
}

ReplayGameList listReplayGames(const std::string& nativeFile, int* error)
{
    ReplayGameList list;
    if (error)
        *error = 0;
    try {
        // the list has places for 901 games: a 902nd is a subscript failure
        I32Array<1> numbers(kReplayListEntries - 1);
        StrArray<1> labels(kReplayListEntries - 1);
        int i = 0;
        for (const std::string& line : linesOf(readWhole(nativeFile))) {
            if (!holdsMarkerOnce(line, "^"))
                continue;
            numbers.set(i, replayWhole(line, kHdrGameNo));
            labels.set(i, replayGameLabel(line));
            ++i;
        }
        std::vector<size_t> order(static_cast<size_t>(i));
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return labels.get(static_cast<long>(a)) < labels.get(static_cast<long>(b));
        });
        for (size_t k : order) {
            list.gameNos.push_back(numbers.get(static_cast<long>(k)));
            list.labels.push_back(labels.get(static_cast<long>(k)));
        }
    } catch (...) {
        if (error)
            *error = currentErrorNumber();
        return {};
    }
    return list;
}

ReplayDateLoad replayDateLoad(const std::string& nativeFile, const std::string& date, int32_t gameNo)
{
    ReplayDateLoad out;
    try {
        const std::vector<std::string> lines = linesOf(readWhole(nativeFile));
        int slot = 0, row = 0;
        int32_t game = 0;
        bool inGame = false;
        auto closeGame = [&] {
            out.day.counts.set(slot, row);
            inGame = false;
        };
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (inGame) {
                const double number = std::round(valText(replayField(line, kHdrGameNo)));
                if (number == game) {
                    out.day.rows.set(slot, ++row, line);
                    continue;
                }
                if (number < game)
                    continue;
                closeGame(); // a higher number ends the game; the line may start the next one
            }
            if (replayField(line, kHdrDate) != date)
                continue;
            ++slot; // the next game of the date takes the next slot: no gaps
            row = 0;
            game = replayWhole(line, kHdrGameNo);
            if (!out.day.counts.inBounds(slot))
                raiseError(kErrSubscript);
            if (game == gameNo && out.slot < 0)
                out.slot = slot;
            out.day.rows.set(slot, ++row, line);
            inGame = true;
        }
        if (inGame)
            closeGame();
    } catch (...) {
        ReplayDateLoad failed;
        failed.error = currentErrorNumber();
        return failed;
    }
    return out;
}

std::string replayArchivePath(const std::string& file)
{
    const auto path = resolveInside(nativePath(nb_data_loc).string(), gLeagueDir + "Archive\\" + file);
    return path ? path->string() : std::string();
}

ReplayArchives::ReplayArchives(std::string folder) : folder_(std::move(folder)) {}

void ReplayArchives::forget()
{
    archiveName_.clear();
    list_ = {};
}

void ReplayArchives::takeListing(ReplayArchives&& other)
{
    archiveName_ = std::move(other.archiveName_);
    list_ = std::move(other.list_);
}

ReplayArchives::Choice ReplayArchives::load(const std::string& file, int listIndex)
{
    Choice c;
    std::string path;
    if (folder_.empty()) {
        path = replayArchivePath(file);
    } else if (auto inside = resolveInside(folder_, file)) {
        path = inside->string();
    }
    if (file != archiveName_) {
        int error = path.empty() ? kErrPathNotFound : 0;
        ReplayGameList list = error ? ReplayGameList{} : listReplayGames(path, &error);
        if (error) {
            c.error = "Error " + numText(error) + " trying to load/process " + file;
            return c;
        }
        c.listed = true;
        // an archive without games leaves the former list as it was
        if (!list.labels.empty())
            list_ = std::move(list);
        archiveName_ = file;
    }
    if (listIndex < 1 || listIndex > static_cast<int>(list_.labels.size()))
        return c; // only listed entries can be chosen
    std::string date;
    int32_t gameNo = 0;
    if (!replayLabelDateAndGame(list_.labels[static_cast<size_t>(listIndex - 1)], date, gameNo))
        return c;
    ReplayDateLoad load = replayDateLoad(path, date, gameNo);
    if (load.error) {
        c.error = "Error " + numText(load.error);
        return c;
    }
    c.slot = load.slot;
    c.day = std::move(load.day);
    c.loaded = true;
    return c;
}
