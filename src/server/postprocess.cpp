#include "server/postprocess.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

#include "frame/globals.h"
#include "frame/message.h"
#include "frame/settings.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfilename.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/threads.h"

namespace fs = std::filesystem;

int gCalTodayRow = 0;
int gCalFirstRow = 0;
int gCalLastRow = 0;

namespace {

std::mutex gServicesLock; // guards gServices
PostProcessServices gServices;

// The names of the data folder's root that earlier runs of the program left
// there: league files that belong in a league folder.
const char* const kDataRootStrays[] = {"BOXSCORE.CSV",    "Last_GameSession_Replays.txt",
                                       "cluster.orf",     "REMNANT.ORF",
                                       "REMNANT_BUF.ORF", "DraftRes.dra",
                                       "Draftresult.txt"};

std::string replaced(std::string text, char from, char to)
{
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

bool endsWithNoCase(const std::string& name, const std::string& tail)
{
    return name.size() >= tail.size() && sameNameNoCase(name.substr(name.size() - tail.size()), tail);
}

// The regular files of a folder whose names end in `tail` (letter case
// ignored), in name order.
std::vector<std::string> filesEndingIn(const fs::path& folder, const std::string& tail)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code fe;
        if (endsWithNoCase(name, tail) && it->is_regular_file(fe))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void removeQuietly(const fs::path& p)
{
    std::error_code ec;
    fs::remove(p, ec);
}

bool copyOver(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    if (!fs::is_regular_file(from, ec))
        return false;
    fs::path part = to;
    part += ".part";
    if (!fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec)) {
        removeQuietly(part);
        return false;
    }
    fs::rename(part, to, ec); // whole or not at all
    if (ec) {
        removeQuietly(part);
        return false;
    }
    return true;
}

// A file of the league folder whose name carries outside text (the packet
// id): nothing when that text holds a separator or a parent step, so the
// file stays where its name says.
std::optional<fs::path> leagueFile(const fs::path& folder, const std::string& name, const std::string& outsidePart)
{
    if (!isSafeFileNamePart(outsidePart))
        return std::nullopt;
    return resolveInside(folder.string(), name);
}

struct BoxKey {
    long first = 0;
    long second = 0;
    std::string name;
};

BoxKey keyOf(const std::string& name)
{
    BoxKey k;
    k.name = name;
    const std::string key = boxArchiveSortKey(name);
    std::sscanf(key.c_str(), "Box_%ld_%ld", &k.first, &k.second);
    return k;
}

fs::path leagueFolder()
{
    auto folder = resolveInside(nativePath(nb_data_loc).string(), gLeagueDir);
    if (!folder)
        raiseError(kErrPathFileAccess);
    fs::path p = *folder;
    if (p.filename().empty())
        p = p.parent_path(); // the folder text ends in "\"
    return p;
}

} // namespace

void setPostProcessServices(PostProcessServices services)
{
    std::lock_guard<std::mutex> g(gServicesLock);
    gServices = std::move(services);
}

PostProcessServices postProcessServices()
{
    std::lock_guard<std::mutex> g(gServicesLock);
    return gServices;
}

bool archivesBoxScores(const std::string& packetId, int careerMode)
{
    const std::string id = replaced(packetId, '.', '_');
    if (id.empty())
        return false;
    const std::string second = numberedField(id, 2, '_');
    if (std::any_of(second.begin(), second.end(), [](unsigned char c) { return std::isalpha(c) != 0; }))
        return false;
    if (careerMode == 1)
        return true;
    // a set whose id ends in a number below 8 keeps no box scores outside career mode
    return careerMode == 0 && valText(id.size() >= 2 ? id.substr(id.size() - 2) : id) >= 8;
}

std::vector<std::string> pruneBoxArchive(const std::string& archiveFolder, int keep)
{
    const fs::path folder(archiveFolder);
    std::vector<BoxKey> keys;
    for (const std::string& name : filesEndingIn(folder, ".csv"))
        if (name.size() >= 4 && sameNameNoCase(name.substr(0, 4), "Box_") && keys.size() <= 3000)
            keys.push_back(keyOf(name));
    // newest first; the numbers compare as numbers, so sets past 999 still sort
    std::stable_sort(keys.begin(), keys.end(), [](const BoxKey& a, const BoxKey& b) {
        if (a.first != b.first)
            return a.first > b.first;
        if (a.second != b.second)
            return a.second > b.second;
        return a.name > b.name;
    });
    std::vector<std::string> kept;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (static_cast<int>(i) < keep)
            kept.push_back(keys[i].name);
        else
            removeQuietly(folder / keys[i].name);
    }
    return kept;
}

std::string printablesLeagueName(const std::string& leagueDir)
{
    std::string s;
    size_t pos = 0;
    const std::string word = "Leagues";
    std::string rest = leagueDir;
    for (size_t at; (at = rest.find(word, pos)) != std::string::npos;)
        rest.erase(at, word.size());
    for (char c : rest)
        if (c != '\\')
            s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

PostProcessResult postProcessOn(LeagueData& d, const PostProcessSetup& setup)
{
    const PostProcessServices services = postProcessServices();
    PostProcessResult out;
    std::string& markers = out.markers;
    const fs::path folder = leagueFolder();
    const fs::path archive = resolvePath(folder.string(), "Archive");
    std::error_code ec;

    // 1. The archive and the printables folders.
    fs::create_directories(archive, ec);
    fs::create_directories(resolvePath(folder.string(), "Printables"), ec);

    // 2. League files that earlier runs left in the data folder's root.
    if (!gLeagueDir.empty()) {
        const std::string root = nativePath(nb_data_loc).string();
        for (const char* name : kDataRootStrays) {
            const fs::path p = resolvePath(root, name);
            if (fs::is_regular_file(p, ec))
                removeQuietly(p);
        }
    }

    // 3. Stray id lists among the first eleven texts of the archive.
    {
        const std::vector<std::string> texts = filesEndingIn(archive, ".txt");
        for (size_t i = 0; i < texts.size() && i < 11; ++i) {
            const std::string shown = nb_data_loc + gLeagueDir + "ARCHIVE\\" + texts[i];
            if (countMarker(shown, "_id") == 1)
                removeQuietly(archive / texts[i]);
        }
    }

    // 4. The set's box scores into the archive.
    if (archivesBoxScores(d.gPacketId, d.gCareerMode)) {
        const auto target = leagueFile(folder, boxArchiveName(d.gPacketId), d.gPacketId);
        if (target && copyOver(resolvePath(folder.string(), "Boxscore.csv"), *target))
            markers += kMarkBoxArch;
    }

    // 5. The archive keeps its newest box score files.
    out.boxArchiveFiles = pruneBoxArchive(archive.string(), kBoxArchiveKeep);
    out.boxArchiveDir = nb_data_loc + gLeagueDir + "ARCHIVE\\";

    // 6. The current set's box score list (published whole by its reader).
    const int boxCount = fillBoxScoresList(0, "SKIPMESSAGE");
    gBoxListCount.store(boxCount);

    // 7. Printables.
    const std::string printables = setup.leagueSetting ? setup.leagueSetting("[PRINTABLES]") : std::string();
    if (leagueFlagSet(d, 24) && printables.find("No") == std::string::npos &&
        services.leagueReports) {
        const std::string league = printablesLeagueName(gLeagueDir);
        services.leagueReports(league, d.gPacketId, d);
        markers += kMarkTeamArch;
        if (services.franchiseReport) {
            if (holdsMarkerOnce(printables, "(My Reports Only)")) {
                services.franchiseReport(league, d.gPacketId, d.gMyTeam, d);
                markers += kMarkFranchArch1;
            } else if (holdsMarkerOnce(printables, "(All Reports)")) {
                markers += kMarkFranchArchAll;
                for (int t = 1; t <= d.gNumTeams; ++t)
                    services.franchiseReport(league, d.gPacketId, t, d);
            }
        }
    }

    // 8. The session's replays.
    if (copyOver(resolvePath(folder.string(), "Last_GameSession_Replays.txt"),
                 archive / "Last_GameSession_Replays.txt"))
        markers += kMarkReplayArch;

    // 9. No ballot while neither flag is on.
    const std::string flag23 = leagueFlagValue(d, 23);
    const std::string flag24 = leagueFlagValue(d, 24);
    const bool bothOff = flag23 == "N" && flag24 == "N";
    if (bothOff && !d.gMyTeamName.empty())
        removeQuietly(resolvePath(folder.string(), team8(d.gMyTeamName) + ".bal"));

    // 10. Roster diagnostics off when the next nine days hold no game.
    if (!bothOff && services.upcomingGames) {
        const std::vector<std::string> games = services.upcomingGames(d);
        int noGame = 0;
        for (size_t i = 1; i <= 9 && i < games.size(); ++i)
            if (games[i].find("No Game") != std::string::npos)
                ++noGame;
        if (leagueFlagSet(d, 17) && noGame == 9) {
            d.gLeagueInfo.set(17, numberedField(d.gLeagueInfo.value(17), 1, ':') + ":N");
            markers += kMarkDiagnosticOff;
        }
    }

    // 11. Award contenders once the owner has played.
    std::function<void()> awardCommit;
    if (d.gMyTeam >= 1 && d.gTeamRecord.value(1, d.gMyTeam, 1) + d.gTeamRecord.value(1, d.gMyTeam, 2) > 0 &&
        services.awardContenders && services.awardContenders(d, awardCommit))
        markers += kMarkAwardList;

    // 12. The owner's draft card from the draft results, and the result text
    // into the archive. A card that cannot be saved leaves the results in
    // place for the next run.
    {
        std::string results;
        bool read = false;
        try {
            results = readLeagueFileBytes(resolvePath(folder.string(), kDraftResultsName));
            read = true;
        } catch (...) {
        }
        if (read && takeOwnerDraftCard(results, d) && saveDraftCard(d) == 1) {
            markers += kMarkDraftCardRemnant;
            std::string id2 = d.gPacketId;
            id2.erase(std::remove(id2.begin(), id2.end(), '.'), id2.end());
            const auto target = leagueFile(folder, "Archive\\Draft_Result_" + id2 + ".dra", id2);
            const fs::path text = resolvePath(folder.string(), "Draftresult.txt");
            if (target) {
                removeQuietly(*target);
                fs::rename(text, *target, ec);
                if (!ec)
                    markers += kMarkDraftResultArch;
            }
            removeQuietly(resolvePath(folder.string(), kDraftResultsName));
            removeQuietly(text);
        }
    }

    // 13. The owner's card read back, or made anew from the arrays.
    markers += loadDraftCard(d) == DraftCardLoad::Loaded ? kMarkDraftCardLoaded : kMarkDraftCardRemake;

    // 14-15. Calendar and news for today.
    std::function<void()> calendarCommit;
    if (services.calendarAndNews) {
        PostProcessServices::CalendarAndNews cn =
            services.calendarAndNews(d, nb_data_loc, gLeagueDir, setup.today.tm_year + 1900, setup.today.tm_mon + 1,
                                     setup.today.tm_mday);
        out.calTodayRow = cn.todayRow;
        out.birthdaysToday = cn.birthdaysToday;
        calendarCommit = std::move(cn.commit);
    }

    const int row = out.calTodayRow;
    const std::vector<std::string> files = out.boxArchiveFiles;
    const std::string dir = out.boxArchiveDir;
    out.commit = [row, files, dir, calendarCommit, awardCommit] {
        gCalTodayRow = row;
        gCalFirstRow = row;
        gCalLastRow = row + 7;
        gBoxArchiveDir = dir;
        gBoxArchiveFiles.dim(std::array<ArrayBounds, 1>{ArrayBounds{0, kBoxArchiveKeep}});
        for (size_t i = 0; i < files.size(); ++i)
            gBoxArchiveFiles.set(static_cast<long>(i), files[i]);
        if (calendarCommit)
            calendarCommit();
        if (awardCommit)
            awardCommit();
    };
    return out;
}

std::string postProcessPacket()
{
    PostProcessSetup setup;
    setup.leagueSetting = [](const std::string& key) { return settings(key, "", "L", 0); };
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &setup.today);
    PostProcessResult r = postProcessOn(gLeague, setup);
    if (r.commit)
        r.commit();
    return r.markers;
}
