#include "leaguedata/teamaccess.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "frame/session.h"
#include "platform/critical.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/statcluster.h"
#include "leaguedata/teamfile.h"
#include "leaguedata/teamfilename.h"
#include "platform/atomic_write.h"
#include "platform/fileutil.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace fs = std::filesystem;

namespace {

std::atomic<VersionInfoSource> gVersionInfoSource{nullptr};

[[noreturn]] void raiseErrno(int e) { throw std::system_error(e, std::generic_category()); }

std::string readWholeFile(const fs::path& file)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        raiseErrno(errno);
    std::string out;
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            raiseErrno(e);
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

fs::path leagueFolder()
{
    auto folder = resolveInside(nativePath(dataFolderHere()).string(), leagueDirHere());
    if (!folder)
        raiseError(kErrPathFileAccess);
    return *folder;
}

// A file of the league folder named by a text that comes with the league's
// data (a team name): it may not lead outside the league folder.
fs::path inLeagueFolder(const std::string& name)
{
    auto file = resolveInside(leagueFolder().string(), name);
    if (!file)
        raiseError(kErrPathFileAccess);
    return *file;
}

// Leaves a critical section on every way out.
struct SectionHeld {
    int number;
    ~SectionHeld() { criticalLeave(number); }
};

// The reader's report of a failure after the owner is known. The league
// password never reaches a box or the log.
void reportReadFailure(int number, const LeagueData& d)
{
    showMessage("Error " + numText(number) + " in readTeamDH() for " + d.gMyTeamName + " in " + leagueAliasHere(), 0);
    std::string audit = "Error " + numText(number) + " in readTeamDH(). my=" + numText(d.gMyTeam) +
                        " myT=" + d.gMyTeamName;
    auditLog(audit, 0);
    if (adminHere())
        showBox("", "", audit);
    if (number == kErrFileNotFound || number == kErrInputPastEnd) {
        showMessage("The software has encountered a problem with the " + team8(d.gMyTeamName) + ".orf file in " +
                        leagueAliasHere() + "." +
                        "This can happen when a result set does not process properly. It is possible this file "
                        "or your computer's memory has " +
                        "become corrupted. You should reinstall the league to fix the problem. You might also "
                        "need to restart your PC.",
                    0);
    } else {
        showMessage("Fatal error " + numText(number) + " occurred while trying to open " + teamFilePathText(d), 0);
    }
}

// Stage of a failed write of the finished bytes: the write opens, fills and
// renames a temporary file in one step; a full or failing disk shows in the
// last stage, anything else where the file is opened.
const char* stageOfFileError(int e)
{
    return (e == ENOSPC || e == EDQUOT || e == EIO) ? "Writing stats" : "Opening output file";
}

} // namespace

// ---- Sources ---------------------------------------------------------------------

void setVersionInfoSource(VersionInfoSource source) { gVersionInfoSource.store(source); }

std::string currentVersionInfo()
{
    VersionInfoSource source = gVersionInfoSource.load();
    return source ? source() : std::string();
}

// ---- Paths -----------------------------------------------------------------------

fs::path leagueFolderFile(const std::string& name) { return inLeagueFolder(name); }

std::string readLeagueFileBytes(const fs::path& file) { return readWholeFile(file); }

std::string teamFilePathText(const LeagueData& d) { return leagueFolderText() + team8(d.gMyTeamName) + ".orf"; }

fs::path teamFilePath(const LeagueData& d) { return inLeagueFolder(team8(d.gMyTeamName) + ".orf"); }

fs::path teamArchivePath(const LeagueData& d) { return inLeagueFolder("Archive\\" + team8(d.gMyTeamName) + ".orf"); }

int teamFileNameClash(const LeagueData& d)
{
    if (d.gCustomLeague != 1 && !adminHere())
        return 0;
    const std::string mine = team8(d.gMyTeamName);
    // only a clash between two teams of the league counts: the team being
    // written must itself be the owner of the name
    if (!sameNameNoCase(team8(d.gTeamName.value(d.gMyTeam)), mine))
        return 0;
    const int teams = std::min<int>(d.gNumTeams, kMaxTeams);
    for (int t = 1; t <= teams; ++t) {
        if (t == d.gMyTeam)
            continue;
        const std::string& other = d.gTeamName.value(t);
        if (!other.empty() && sameNameNoCase(team8(other), mine))
            return t;
    }
    return 0;
}

// ---- Reading ---------------------------------------------------------------------

int readTeam(int keyFlag)
{
    return readTeamDH(keyFlag, gLeague, [] { return getPropertyKey(); });
}

namespace {

// readTeamDH with its stat-cluster step given: readStatCluster(d), or the
// arrays that step would leave taken from where they were read before.
template <class StatClusterStep>
int readTeamWith(int keyFlag, LeagueData& d, const PropertyKeySource& propertyKey, StatClusterStep statClusterStep,
                 const WrittenTeamFile* written = nullptr)
{
    criticalEnter(kTeamReadSection);
    SectionHeld held{kTeamReadSection};

    if (keyFlag == 0) {
        std::vector<std::string> f = splitText(propertyKey ? propertyKey() : std::string(), '|');
        f.resize(std::max<size_t>(f.size(), 4));
        d.gMyTeam = textToInt(f[1]);
        d.gMyTeamName = trimBlanks(f[2]);
        d.gCustomLeague = valText(f[3]) == 1 ? 1 : 0;
        if (f[0].empty() || d.gMyTeam == 0 || d.gMyTeamName.empty())
            return kTeamNoOwner;
    }

    try {
        // the league folder and the team's name both come with the league's
        // data: neither may lead outside the data folder
        const std::string name = team8(d.gMyTeamName) + ".orf";
        if (!staysInside(leagueDirHere()) || !staysInside(name))
            raiseError(kErrPathFileAccess);
        // the team file as teamFilePath finds it, read before the stat cluster
        // step; a failed read is raised after the step, as a read after it
        // would fail
        // (or as the caller has just written it, without reading it again)
        const std::string* given = written && *written ? (*written)(name) : nullptr;
        std::string bytes;
        int failed = given ? 0 : FolderFiles(dataFolderHere(), leagueDirHere()).read(name, bytes);
        if (failed == ENOENT || failed == ENOTDIR) {
            // a missing team file comes back from its archive copy
            const fs::path file = teamFilePath(d);
            try {
                atomicWrite(file, readWholeFile(teamArchivePath(d)));
            } catch (...) {
            }
            failed = 0;
            try {
                bytes = readWholeFile(file);
            } catch (const std::system_error& e) {
                failed = e.code().value();
            }
        }

        statClusterStep(d);

        if (failed != 0)
            raiseErrno(failed);
        // The file is read into the arrays in place; a file refused leaves
        // them as they were (the reader undoes what it replaced), so a failed
        // read never leaves two teams mixed.
        if (parseTeamFile(given ? std::string_view(*given) : std::string_view(bytes), d) ==
            TeamFileRead::BadVersionHeader) {
            showMessage("Invalid version header in team file for " + d.gMyTeamName + " in " + leagueAliasHere(), 0);
            return kTeamNotRead;
        }
        return kTeamRead;
    } catch (...) {
        reportReadFailure(currentErrorNumber(), d);
        return kTeamNotRead;
    }
}

} // namespace

int readTeamDH(int keyFlag, LeagueData& d, const PropertyKeySource& propertyKey)
{
    return readTeamWith(keyFlag, d, propertyKey, [](LeagueData& m) { readStatCluster(m); });
}

int readTeamDH(int keyFlag, LeagueData& d, const PropertyKeySource& propertyKey, const SessionSnapshot& league)
{
    SessionOnThread in(league);
    return readTeamDH(keyFlag, d, propertyKey);
}

int readTeamDHAfterStatCluster(int keyFlag, LeagueData& d, const PropertyKeySource& propertyKey)
{
    // the cluster was read over d by the caller: the step has nothing left to do
    return readTeamWith(keyFlag, d, propertyKey, [](LeagueData&) {});
}

int readTeamDHAfterStatCluster(int keyFlag, LeagueData& d, const PropertyKeySource& propertyKey,
                               const WrittenTeamFile& written)
{
    return readTeamWith(keyFlag, d, propertyKey, [](LeagueData&) {}, &written);
}

// ---- Writing ---------------------------------------------------------------------

int writeTeam(int tagFlag, const std::string& path)
{
    return writeTeamDH(tagFlag, path, gLeague, currentVersionInfo()) ? 1 : 0;
}

bool writeTeamDH(int skip, const std::string& path, LeagueData& d, const std::string& versionInfo)
{
    const std::string header = teamFileVersionHeader(versionInfo);
    if (header.empty()) {
        showMessage("Cannot write build 4 team file: invalid application build or versionInfo.", 0);
        return false;
    }

    while (!criticalTryEnter(kTeamWriteSection))
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    SectionHeld held{kTeamWriteSection};

    if (int other = teamFileNameClash(d); other != 0) {
        showMessage("Two teams of this league, " + d.gMyTeamName + " and " + d.gTeamName.value(other) +
                        ", share the team file name " + team8(d.gMyTeamName) +
                        ".orf. The team file was not written; one of the two teams needs a name that differs "
                        "in its first eight characters.",
                    0);
        return false;
    }

    std::string stage;
    std::string pathText = path.empty() ? teamFilePathText(d) : path;
    TeamFileTrace trace;
    bool building = false;
    try {
        normaliseCustomSlotTexts(d);
        if (skip != 1)
            rebuildSlotTags(d);

        const fs::path file = path.empty() ? teamFilePath(d) : nativePath(path);
        stage = "Opening output file";
        building = true;
        std::string bytes = teamFileBytes(d, header, &trace);
        building = false;

        errno = 0;
        if (!atomicWrite(file, bytes)) {
            int e = errno != 0 ? errno : EIO;
            stage = stageOfFileError(e);
            raiseErrno(e);
        }

        // the archive copy follows every good write; when it cannot be
        // written it lags one write behind
        try {
            atomicWrite(teamArchivePath(d), bytes);
        } catch (...) {
        }
        return true;
    } catch (...) {
        const int number = currentErrorNumber();
        if (building)
            stage = teamFileStage(trace.section);
        const long errorLine = building ? trace.line : 0;
        const long depth = d.gRotationSize.value(d.gMyTeam);
        std::string text = "Couldn't write team file.";
        auto add = [&text](const std::string& line) { text += "\r\n" + line; };
        add("Stage: " + stage);
        add("Error: " + std::to_string(number));
        add("Error line: " + std::to_string(errorLine));
        add("Close error: 0");
        add("File: " + pathText);
        add("File handle: 0");
        add("League: " + leagueDirHere());
        add("Team: " + d.gMyTeamName);
        add("Team index: " + std::to_string(d.gMyTeam));
        add("skip: " + std::to_string(skip));
        add("brLimit: " + std::to_string(d.brLimit));
        add("prLimit: " + std::to_string(d.prLimit));
        // I is the section, I1..I3 the indexes of the element of the failing
        // line, J the line, J1 the line within its section, xx the lineup
        // width and xxx the rotation depth
        add("I: " + std::to_string(trace.section) + ", I1: " + std::to_string(trace.index[0]) +
            ", I2: " + std::to_string(trace.index[1]) + ", I3: " + std::to_string(trace.index[2]));
        add("J: " + std::to_string(trace.line) + ", J1: " + std::to_string(trace.sectionLine));
        add("x: 0, xx: " + std::to_string(lineupWidthOf(header)) + ", xxx: " + std::to_string(depth));
        std::error_code ec;
        const fs::path shown = nativePath(pathText);
        if (fs::is_regular_file(shown, ec))
            add("Partial file size: " + std::to_string(FILESIZE(pathText)) + " bytes");
        showMessage(text, 0);
        return false;
    }
}
