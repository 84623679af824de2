#include "server/replayarchive.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/session.h"
#include "frame/message.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace fs = std::filesystem;

namespace {

std::string withFirstField(const std::string& row, long number)
{
    auto f = splitText(row, ',');
    f[0] = std::to_string(number);
    std::string out;
    for (size_t i = 0; i < f.size(); ++i)
        out += (i ? "," : "") + f[i];
    return out;
}

// A line of the replay file without its CR LF ending; false at the end.
bool nextRow(std::istream& in, std::string& row)
{
    if (!std::getline(in, row))
        return false;
    if (!row.empty() && row.back() == '\r')
        row.pop_back();
    return true;
}

// The archive file's native path in the league's Archive folder (created when
// missing); nothing when the name would leave the folder.
std::optional<fs::path> archiveFile(const std::string& leagueFolder, const std::string& name)
{
    auto path = resolveInside(nativePath(dataFolderHere()).string(), leagueFolder + "Archive\\" + safeFileComponent(name));
    if (!path)
        return std::nullopt;
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    return path;
}

void copyWholeFile(const std::string& leagueFolder, const std::string& replayFile)
{
    std::ifstream in(nativePath(replayFile), std::ios::binary);
    if (!in)
        return;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return;
    std::istringstream first(bytes);
    std::string row;
    nextRow(first, row);
    auto target = archiveFile(leagueFolder, "Archived_for_Replay_" + numberedField(row, 14, ',') + ".txt");
    if (target)
        atomicWrite(*target, bytes);
}

// The archive is put together in memory and replaces the old file in one
// step: a failure, or a kill in the middle, leaves the old archive whole.
void copyOwnGames(const std::string& leagueFolder, const std::string& replayFile, const std::string& key)
{
    std::ifstream in(nativePath(replayFile), std::ios::binary);
    if (!in)
        return; // a missing replay file ends the call silently
    std::string out;
    std::string firstHeader;
    long running = 0;
    bool copying = false;
    double game = 0;
    std::string row;
    auto selectedHeader = [&](const std::string& r) {
        return holdsMarkerOnce(r, "^") && holdsMarkerOnce(r, key);
    };
    while (nextRow(in, row)) {
        if (selectedHeader(row)) {
            game = valText(numberedField(row, 1, ','));
            if (running == 0)
                firstHeader = row;
            ++running;
            out += withFirstField(row, running) + "\r\n";
            copying = true;
        } else if (copying && valText(numberedField(row, 1, ',')) == game) {
            out += withFirstField(row, running) + "\r\n";
        } else {
            copying = false;
        }
    }
    if (in.bad() || running == 0)
        return;
    auto target = archiveFile(leagueFolder, "Archive_" + archiveLeagueName(leagueFolder) + "_" +
                                                numberedField(firstHeader, 14, ',') + "_Replays.txt");
    if (target)
        atomicWrite(*target, out);
}

} // namespace

std::string archiveLeagueName(const std::string& leagueFolder)
{
    // one pass from the left, as a text replace does
    std::string s;
    for (size_t from = 0;;) {
        size_t at = leagueFolder.find("Leagues", from);
        if (at == std::string::npos) {
            s.append(leagueFolder, from, std::string::npos);
            break;
        }
        s.append(leagueFolder, from, at - from);
        from = at + 7;
    }
    std::string out;
    for (char c : s) {
        if (c == '\\')
            continue;
        out += c == ' ' ? '_' : c;
    }
    return out;
}

std::string makeArchive(const std::string& leagueFolder, const std::string& replayFile, int type,
                        const std::string& key, int flag)
{
    (void)flag; // changes nothing visible
    try {
        if (type == 2)
            copyOwnGames(leagueFolder, replayFile, key);
        else if (type == 1)
            copyWholeFile(leagueFolder, replayFile);
    } catch (...) {
        showMessage("Error " + numText(currentErrorNumber()) + " in makeArchive().  ", 0);
    }
    return {};
}
