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
#include "frame/session.h"
#include "frame/settings.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfilename.h"
#include "platform/fileutil.h"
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
std::optional<fs::path> leagueFile(const fs::path& folder, const std::string& name, const std::string& outsideText)
{
    if (!isSafeFileNameFragment(outsideText))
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
    auto folder = resolveInside(nativePath(dataFolderHere()).string(), leagueDirHere());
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

namespace {

// Where a post-processing run works: the league folder and its archive (as
// paths), and the data folder and league folder texts (as the program writes
// them).
struct PostFolders {
    fs::path league;
    fs::path archive;
    std::string dataFolder;
    std::string leagueDir;
};

// The archive and printables folders made; league files that earlier runs
// left in the data folder's root and stray id lists among the first eleven
// texts of the archive removed.
void tidyFolders(const PostFolders& f)
{
    std::error_code ec;
    fs::create_directories(f.archive, ec);
    fs::create_directories(resolvePath(f.league.string(), "Printables"), ec);

    if (!f.leagueDir.empty()) {
        const std::string root = nativePath(f.dataFolder).string();
        for (const char* name : kDataRootStrays) {
            const fs::path p = resolvePath(root, name);
            if (fs::is_regular_file(p, ec))
                removeQuietly(p);
        }
    }

    const std::vector<std::string> texts = filesEndingIn(f.archive, ".txt");
    for (size_t i = 0; i < texts.size() && i < 11; ++i) {
        const std::string shown = f.dataFolder + f.leagueDir + "ARCHIVE\\" + texts[i];
        if (countMarker(shown, "_id") == 1)
            removeQuietly(f.archive / texts[i]);
    }
}

// The set's box scores into the archive, the archive pruned to its newest
// files, and the current set's box score list read (published whole by its
// reader).
void archiveBoxScores(const LeagueData& d, const PostFolders& f, PostProcessResult& out)
{
    if (archivesBoxScores(d.gPacketId, d.gCareerMode)) {
        const auto target = leagueFile(f.league, boxArchiveName(d.gPacketId), d.gPacketId);
        if (target && copyOver(resolvePath(f.league.string(), "Boxscore.csv"), *target))
            out.markers += kMarkBoxArch;
    }
    out.boxArchiveFiles = pruneBoxArchive(f.archive.string(), kBoxArchiveKeep);
    out.boxArchiveDir = f.dataFolder + f.leagueDir + "ARCHIVE\\";
    const int boxCount = fillBoxScoresList(0, "SKIPMESSAGE");
    gBoxListCount.store(boxCount);
}

// The league printables of the set, and the franchise reports the owner's
// [PRINTABLES] setting asks for.
void writePrintables(const LeagueData& d, const PostProcessSetup& setup, const PostProcessServices& services,
                     const PostFolders& f, std::string& markers)
{
    const std::string printables = setup.leagueSetting ? setup.leagueSetting("[PRINTABLES]") : std::string();
    if (!leagueFlagSet(d, 24) || printables.find("No") != std::string::npos ||
        !services.leagueReports)
        return;
    const std::string league = printablesLeagueName(f.leagueDir);
    services.leagueReports(league, d.gPacketId, d);
    markers += kMarkTeamArch;
    if (!services.franchiseReport)
        return;
    if (holdsMarkerOnce(printables, "(My Reports Only)")) {
        services.franchiseReport(league, d.gPacketId, d.gMyTeam, d);
        markers += kMarkFranchArch1;
    } else if (holdsMarkerOnce(printables, "(All Reports)")) {
        markers += kMarkFranchArchAll;
        for (int t = 1; t <= d.gNumTeams; ++t)
            services.franchiseReport(league, d.gPacketId, t, d);
    }
}

// No ballot while neither award flag is on; otherwise the roster
// diagnostics go off when the next nine days hold no game.
void ballotAndDiagnostics(LeagueData& d, const PostProcessServices& services, const PostFolders& f,
                          std::string& markers)
{
    const std::string flag23 = leagueFlagValue(d, 23);
    const std::string flag24 = leagueFlagValue(d, 24);
    const bool bothOff = flag23 == "N" && flag24 == "N";
    if (bothOff && !d.gMyTeamName.empty())
        removeQuietly(resolvePath(f.league.string(), team8(d.gMyTeamName) + ".bal"));
    if (bothOff || !services.upcomingGames)
        return;
    const std::vector<std::string> games = services.upcomingGames(d);
    int noGame = 0;
    for (size_t i = 1; i <= 9 && i < games.size(); ++i)
        if (games[i].find("No Game") != std::string::npos)
            ++noGame;
    const std::string info17 = d.gLeagueInfo.value(17);
    if (leagueFlagSet(d, 17) && noGame == 9) {
        d.gLeagueInfo.set(17, numberedField(info17, 1, ':') + ":N");
        markers += kMarkDiagnosticOff;
    }
}

// The owner's draft card from the draft results, and the result text into
// the archive. A card that cannot be saved leaves the results in place for
// the next run.
void takeDraftResults(LeagueData& d, const PostFolders& f, std::string& markers)
{
    std::string results;
    try {
        results = readLeagueFileBytes(resolvePath(f.league.string(), kDraftResultsName));
    } catch (...) {
        return;
    }
    if (!takeOwnerDraftCard(results, d) || saveDraftCard(d) != 1)
        return;
    markers += kMarkDraftCardRemnant;
    std::string id2 = d.gPacketId;
    id2.erase(std::remove(id2.begin(), id2.end(), '.'), id2.end());
    const auto target = leagueFile(f.league, "Archive\\Draft_Result_" + id2 + ".dra", id2);
    const fs::path text = resolvePath(f.league.string(), "Draftresult.txt");
    if (target) {
        std::error_code ec;
        removeQuietly(*target);
        fs::rename(text, *target, ec);
        if (!ec)
            markers += kMarkDraftResultArch;
    }
    removeQuietly(resolvePath(f.league.string(), kDraftResultsName));
    removeQuietly(text);
}

// Calendar and news for today; their commit is returned.
std::function<void()> calendarAndNews(const LeagueData& d, const PostProcessSetup& setup,
                                      const PostProcessServices& services, const PostFolders& f,
                                      PostProcessResult& out)
{
    if (!services.calendarAndNews)
        return {};
    PostProcessServices::CalendarAndNews cn =
        services.calendarAndNews(d, f.dataFolder, f.leagueDir, setup.today.tm_year + 1900, setup.today.tm_mon + 1,
                                 setup.today.tm_mday);
    out.calTodayRow = cn.todayRow;
    out.birthdaysToday = cn.birthdaysToday;
    return std::move(cn.commit);
}

// What the windows read besides the arrays, put into effect on the GUI
// thread.
std::function<void()> windowsCommit(const PostProcessResult& out, std::function<void()> calendarCommit,
                                    std::function<void()> awardCommit)
{
    const int row = out.calTodayRow;
    const std::vector<std::string> files = out.boxArchiveFiles;
    const std::string dir = out.boxArchiveDir;
    return [row, files, dir, calendarCommit, awardCommit] {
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
}

} // namespace

PostProcessResult postProcessOn(LeagueData& d, const PostProcessSetup& setup)
{
    const PostProcessServices services = postProcessServices();
    PostProcessResult out;
    PostFolders f;
    f.league = leagueFolder();
    f.archive = resolvePath(f.league.string(), "Archive");
    f.dataFolder = dataFolderHere();
    f.leagueDir = leagueDirHere();

    tidyFolders(f);
    archiveBoxScores(d, f, out);
    writePrintables(d, setup, services, f, out.markers);
    // the session's replays
    if (copyOver(resolvePath(f.league.string(), "Last_GameSession_Replays.txt"),
                 f.archive / "Last_GameSession_Replays.txt"))
        out.markers += kMarkReplayArch;
    ballotAndDiagnostics(d, services, f, out.markers);

    // award contenders once the owner has played
    std::function<void()> awardCommit;
    if (d.gMyTeam >= 1 && d.gTeamRecord.value(1, d.gMyTeam, 1) + d.gTeamRecord.value(1, d.gMyTeam, 2) > 0 &&
        services.awardContenders && services.awardContenders(d, awardCommit))
        out.markers += kMarkAwardList;

    takeDraftResults(d, f, out.markers);
    // the owner's card read back, or made anew from the arrays
    out.markers += loadDraftCard(d) == DraftCardLoad::Loaded ? kMarkDraftCardLoaded : kMarkDraftCardRemake;

    std::function<void()> calendarCommit = calendarAndNews(d, setup, services, f, out);
    out.commit = windowsCommit(out, std::move(calendarCommit), std::move(awardCommit));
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
