#include "server/replayarchive.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> splitFields(const std::string& row)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        size_t at = row.find(',', from);
        if (at == std::string::npos) {
            out.push_back(row.substr(from));
            return out;
        }
        out.push_back(row.substr(from, at - from));
        from = at + 1;
    }
}

std::string fieldOf(const std::string& row, size_t n)
{
    auto f = splitFields(row);
    return n >= 1 && n <= f.size() ? f[n - 1] : std::string();
}

std::string withFirstField(const std::string& row, long number)
{
    auto f = splitFields(row);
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
    auto path = resolveInside(nativePath(nb_data_loc).string(), leagueFolder + "Archive\\" + safeFileComponent(name));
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
    std::string first;
    nextRow(in, first);
    auto target = archiveFile(leagueFolder, "Archived_for_Replay_" + fieldOf(first, 14) + ".txt");
    if (!target)
        return;
    in.clear();
    in.seekg(0);
    std::ofstream out(*target, std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    out << in.rdbuf();
}

void copyOwnGames(const std::string& leagueFolder, const std::string& replayFile, const std::string& key)
{
    std::ifstream in(nativePath(replayFile), std::ios::binary);
    if (!in)
        return; // a missing replay file ends the call silently
    std::ofstream out;
    long running = 0;
    bool copying = false;
    double game = 0;
    std::string row;
    auto selectedHeader = [&](const std::string& r) {
        return holdsMarkerOnce(r, "^") && holdsMarkerOnce(r, key);
    };
    auto startGame = [&](const std::string& r) -> bool {
        game = valText(fieldOf(r, 1));
        if (!out.is_open()) {
            auto target = archiveFile(leagueFolder, "Archive_" + archiveLeagueName(leagueFolder) + "_" +
                                                        fieldOf(r, 14) + "_Replays.txt");
            if (!target)
                return false;
            out.open(*target, std::ios::binary | std::ios::trunc);
            if (!out)
                return false;
        }
        ++running;
        out << withFirstField(r, running) << "\r\n";
        copying = true;
        return static_cast<bool>(out);
    };
    while (nextRow(in, row)) {
        if (selectedHeader(row)) {
            if (!startGame(row))
                return;
        } else if (copying && valText(fieldOf(row, 1)) == game) {
            out << withFirstField(row, running) << "\r\n";
            if (!out)
                return;
        } else {
            copying = false;
        }
    }
}

} // namespace

std::string safeFileComponent(const std::string& text)
{
    std::string out = text;
    bool onlyDots = !out.empty();
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127)
            c = '_';
        if (c != '.')
            onlyDots = false;
    }
    if (onlyDots)
        out.assign(out.size(), '_');
    return out;
}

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
