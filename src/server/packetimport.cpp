#include "server/packetimport.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engines/rules/upcoming.h"
#include "frame/admin.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "platform/fileutil.h"
#include "platform/critical.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/statcluster.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfile.h"
#include "leaguedata/teamfilename.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/shown_text.h"
#include "platform/textvalue.h"
#include "platform/unzip.h"
#include "server/buildcheck.h"
#include "server/customindex.h"
#include "server/leagueinstall.h"
#include "leaguedata/formats/leaguecluster.h"
#include "server/notices.h"
#include "server/packetimport_files.h"
#include "server/replayarchive.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "platform/strings.h"

namespace fs = std::filesystem;

namespace {

const char* const kLineBreak = "\r\n";

void appendStatus(const std::string& text) { setStatusLog(statusLog() + text); }

fs::path leagueFolderOrRaise(const SessionSnapshot& session)
{
    auto folder = leagueFolderOf(session);
    if (!folder)
        raiseError(kErrPathFileAccess);
    return *folder;
}

// The packets of the folder ("*.zip", any letter case), in name order.
std::vector<fs::path> waitingPackets(const fs::path& folder)
{
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 4 && sameNameNoCase(name.substr(name.size() - 4), ".zip") &&
            it->is_regular_file(ec))
            found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

constexpr const char* kStagingPrefix = "~";
constexpr const char* kStagingSuffix = ".import";

// The folder of the league folder where refused packets are kept.
const char* const kRejectedFolder = "rejected";

// Locks the staging folder open as `fd` (at `path`): true when the lock is
// this process's now and the folder is still the one at the path. A folder
// another import took over (removed and made anew) between the opening and
// the lock is not: the lock is then on a folder no longer there, and the
// path names the other import's.
bool lockStillHere(int fd, const fs::path& path)
{
    struct stat open{}, here{};
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &here) == 0 &&
           open.st_dev == here.st_dev && open.st_ino == here.st_ino;
}

// The import's own folder beside the league folder, held (locked) while the
// import runs: another import of the same league that finds it locked is
// not begun (ready() false) and never touches it, and the start-up clean-up
// of another copy of the program (hlxctl beside the program) leaves it
// alone. It holds nothing: the members are written beside their files in
// the league folder and take effect with the made files (LeagueFileBatch).
// A folder left by an import that ended early (its lock free), with whatever
// an older program left in it, or anything else at its place (never
// followed), is cleared under its lock and made anew.
class StagingFolder {
public:
    explicit StagingFolder(const fs::path& leagueFolder)
        : path_(leagueFolder.parent_path() / (kStagingPrefix + leagueFolder.filename().string() + kStagingSuffix))
    {
        // made at once where none is left from before (the usual case)
        if (::mkdir(path_.c_str(), 0777) != 0 && !takeOver())
            return;
        lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (lock_ < 0 || !lockStillHere(lock_, path_)) {
            // made a moment ago: another import took it over, or another
            // copy's start-up clean-up removed it, between the steps
            if (lock_ >= 0)
                ::close(lock_);
            lock_ = -1;
            held_ = true;
        }
    }
    ~StagingFolder()
    {
        if (lock_ < 0)
            return; // not this import's
        clear();
        ::close(lock_);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    const fs::path& path() const { return path_; }
    // Whether the folder is this import's: made, empty and locked.
    bool ready() const { return lock_ >= 0; }
    // Whether another import holds it.
    bool held() const { return held_; }

private:
    // The folder there before: cleared and made anew unless another import
    // holds its lock. False when it is not this import's.
    bool takeOver()
    {
        const int old = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (old >= 0 && !lockStillHere(old, path_)) {
            ::close(old);
            held_ = true;
            return false;
        }
        std::error_code ec;
        fs::remove_all(path_, ec);
        if (old >= 0)
            ::close(old);
        return ::mkdir(path_.c_str(), 0777) == 0;
    }
    void clear()
    {
        // empty: removed at once
        if (::rmdir(path_.c_str()) == 0)
            return;
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path path_;
    int lock_ = -1;
    bool held_ = false;
};

// The files the import writes, kept until the packet is accepted.
struct StagedWrites {
    // team files and their archive copies (a file and its copy share one text)
    std::map<fs::path, std::shared_ptr<const std::string>> teamFiles;
    std::optional<std::string> customIndex;
};

// A file of the league folder `folder` (the session's) named by a text that
// comes with the league's data, as teamFilePath and teamArchivePath find it
// (without finding the league folder again); raises run-time error 75 when
// the name would leave the folder.
fs::path inFolder(const fs::path& folder, const std::string& name)
{
    auto file = resolveInside(folder.string(), name);
    if (!file)
        raiseError(kErrPathFileAccess);
    return *file;
}

// The team file of the team d describes now (d.gMyTeam, d.gMyTeamName) in the
// league folder `folder`, as writeTeam would write it with the installed
// builds given, staged. False when the writer refuses or fails. A team name
// that would put the file outside the folder raises run-time error 75: the
// packet is refused whole (with the rest of it in effect, the owner's team
// would be read back from its old file and the set's files archived under
// the old set's names, over the old set's own).
bool stageTeamFile(LeagueData& d, const std::string& installedBuilds, int tagFlag, const fs::path& folder,
                   StagedWrites& out)
{
    const std::string name = team8(d.gMyTeamName) + ".orf";
    fs::path file = inFolder(folder, name), archived = inFolder(folder, "Archive\\" + name);
    const std::string header = teamFileVersionHeader(installedBuilds);
    if (header.empty())
        return false;
    try {
        normaliseCustomSlotTexts(d);
        if (tagFlag != 1)
            rebuildSlotTags(d);
        auto bytes = std::make_shared<const std::string>(teamFileBytes(d, header));
        out.teamFiles[std::move(file)] = bytes;
        out.teamFiles[std::move(archived)] = std::move(bytes);
        return true;
    } catch (...) {
        return false;
    }
}

void normalisePools(LeagueData& d, long t)
{
    for (long s = 0; s <= d.brLimit; ++s) {
        if (d.gBatterName.get(t, s) == kOpenSlotName)
            continue;
        int32_t& pool = d.gBatterPool.ref(t, s);
        if (pool < 6 || pool > 12)
            pool = 12;
    }
    for (long s = 0; s <= d.prLimit; ++s) {
        if (d.gPitcherName.get(t, s) == kOpenSlotName)
            continue;
        int32_t& pool = d.gPitcherPool.ref(t, s);
        if (pool < 1 || pool > 4)
            pool = 4;
    }
}

// Steps every team's block gets after it was read.
void deriveTeamArrays(LeagueData& d, long t)
{
    d.gTeamOwnership.ref(t) = d.gOwnerContact;
    d.gFranchiseProfile.ref(t) = d.gSpecialRights;
    d.gTeamPerformanceUnits.ref(t) = d.gFinOwnerBonus;
    d.gTeamGateUnits.ref(t) = d.gFinGateReceipts;
    for (long s = 0; s <= d.brLimit; ++s) {
        const int32_t grid = d.gRosterBatterGrid.get(s, 0);
        d.gBatterBats.ref(t, s) = grid < 0 ? "L" : (grid > 0 ? "R" : "B");
        d.gBatterName.ref(t, s) = cleanedPlayerName(d.gBatterName.get(t, s));
    }
    for (long s = 0; s <= d.prLimit; ++s) {
        d.gPitcherThrows.ref(t, s) = d.gRosterPitcherTable.get(s, 0) < 0 ? "L" : "R";
        d.gPitcherName.ref(t, s) = cleanedPlayerName(d.gPitcherName.get(t, s));
    }
    normalisePools(d, t);
    for (int day = 1; day <= kScheduleDays; ++day)
        d.gScheduleText.ref(t, day) = d.gScheduleDayText.get(day);
}

// Whether a member may take its place `place` in the league folder
// `folder` (the unpacking refuses a place where a folder stands, or below a
// file, itself): not straight in the folder under the name of one of the
// folders the client keeps there, made or not yet made. A packet with a
// member that cannot could only be put into effect in part.
bool memberTakesItsPlace(const fs::path& place, const fs::path& folder)
{
    if (place.parent_path() != folder)
        return true;
    const std::string leaf = place.filename().native();
    const auto kept = [&leaf](const char* folderName) { return sameNameNoCase(leaf, folderName); };
    return std::none_of(std::begin(kLeagueSubfolders), std::end(kLeagueSubfolders), kept) && !kept(kRejectedFolder);
}

[[noreturn]] void raiseWriteError() { raiseError(errno == ENOSPC || errno == EDQUOT ? kErrDiskFull : kErrPathFileAccess); }

void addOrRaise(LeagueFileBatch& batch, const fs::path& file, std::string_view bytes)
{
    errno = 0;
    if (!batch.add(file, bytes))
        raiseWriteError();
}

// ---- Refused packets ------------------------------------------------------------------

std::mutex gRefusedLock; // guards gRefused
std::vector<RefusedPacket> gRefused;

std::string megabytes(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// Why unpacking refused the packet, as the status line says it.
std::string unzipReason(const UnzipReport& rawReport)
{
    UnzipReport r = rawReport;
    r.entry = shownName(r.entry);
    switch (r.fault) {
    case UnzipFault::CannotOpen:
        return "it is not a readable zip archive";
    case UnzipFault::UnsafeEntry:
        return "its entry " + r.entry + " would be written outside the league folder";
    case UnzipFault::TooManyEntries:
        return "it holds more than " + std::to_string(kPacketEntryCountLimit) + " entries";
    case UnzipFault::EntryTooLarge:
        return "its entry " + r.entry + " unpacks to more than " + megabytes(kPacketEntryByteLimit);
    case UnzipFault::ArchiveTooLarge:
        return "its entries unpack to more than " + megabytes(kPacketByteLimit);
    case UnzipFault::DamagedEntry:
        return "its entry " + r.entry + " is damaged";
    case UnzipFault::ClashingEntry:
        return "its entry " + r.entry + " has the name of a folder it also holds";
    case UnzipFault::DiskFull:
        return "the disk filled while it was unpacked";
    case UnzipFault::WriteFailed:
        return "its entry " + r.entry + " could not be written";
    case UnzipFault::PlaceRefused:
        return "its entry " + r.entry + " clashes with a file or folder of the league folder";
    case UnzipFault::None:
        break;
    }
    return std::string();
}

// A free name for the packet in the folder of refused packets: its own, or
// with "-2", "-3" ... before ".zip" when a packet of that name was refused
// before.
std::optional<fs::path> keptName(const fs::path& rejected, const std::string& name)
{
    std::error_code ec;
    const std::string stem = name.substr(0, name.size() - 4), ext = name.substr(name.size() - 4);
    for (int n = 1; n <= 999; ++n) {
        const fs::path candidate = rejected / (n == 1 ? name : stem + "-" + std::to_string(n) + ext);
        if (!fs::exists(fs::symlink_status(candidate, ec)) &&
            !fs::exists(fs::symlink_status(candidate.string() + ".reason.txt", ec)))
            return candidate;
    }
    return std::nullopt;
}

// What became of one packet.
struct PacketOutcome {
    enum Kind {
        Finished, // applied, or an outcome that ends the import (the packet is gone or stays)
        Refused,  // refused and set aside: the next packet may follow
    } kind;
    int result;
};

// Storage for the staged arrays, kept from one import to the next. The
// league arrays are megabytes: a copy into fresh memory takes a fault on
// every page it writes and giving the memory back costs as much again, many
// times what a copy into storage already there costs. An import takes the
// kept storage and leaves behind the arrays it no longer needs: the replaced
// ones when it took effect, the staged ones when it did not. Without kept
// storage (a process's first import, or another import holds it) the staged
// arrays start as a copy of the live ones that shares their elements until
// either writes (platform/checked_array.h): only what the import writes is
// given storage of its own, and nothing is copied twice.
class StagedArrays {
public:
    explicit StagedArrays(const LeagueData& live)
    {
        {
            std::lock_guard<std::mutex> g(keptLock());
            arrays_ = std::move(kept());
        }
        if (!arrays_) {
            arrays_ = std::make_unique<LeagueData>(live);
            asLive_ = true;
        }
    }
    // Whether the staged arrays already hold the live ones (a copy made
    // anew), rather than what the last import left.
    bool asLive() const { return asLive_; }
    ~StagedArrays()
    {
        std::lock_guard<std::mutex> g(keptLock());
        if (!kept())
            kept() = std::move(arrays_);
    }
    StagedArrays(const StagedArrays&) = delete;
    StagedArrays& operator=(const StagedArrays&) = delete;
    LeagueData& operator*() const { return *arrays_; }

private:
    static std::mutex& keptLock()
    {
        static std::mutex lock;
        return lock;
    }
    static std::unique_ptr<LeagueData>& kept()
    {
        static std::unique_ptr<LeagueData> arrays;
        return arrays;
    }
    std::unique_ptr<LeagueData> arrays_;
    bool asLive_ = false;
};

// Storage for the bytes of a cluster, kept from one import to the next as
// the staged arrays are: megabytes in fresh memory take a fault on every page
// they are written to. `bytes` has the kept storage (fresh storage when
// another import holds it); the larger storage is kept again after. With
// `Emptied`, bytes starts empty; without, it starts with the bytes of the
// last import, for a writer that writes over them (an empty string grown to
// megabytes would first be cleared byte by byte).
template <int Slot, bool Emptied, class Bytes = std::string>
class KeptBytes {
public:
    KeptBytes()
    {
        std::lock_guard<std::mutex> g(keptLock());
        bytes.swap(kept());
        if constexpr (Emptied)
            bytes.clear();
    }
    ~KeptBytes()
    {
        std::lock_guard<std::mutex> g(keptLock());
        if (bytes.capacity() > kept().capacity())
            kept().swap(bytes);
    }
    KeptBytes(const KeptBytes&) = delete;
    KeptBytes& operator=(const KeptBytes&) = delete;
    Bytes bytes;

private:
    static std::mutex& keptLock()
    {
        static std::mutex lock;
        return lock;
    }
    static Bytes& kept()
    {
        static Bytes storage;
        return storage;
    }
};
using KeptStatBytes = KeptBytes<1, true>; // the stat cluster the import writes

// The league cluster read into a staged copy of the arrays, with the files
// it makes, before anything of it takes effect.
struct ReadCluster {
    explicit ReadCluster(const LeagueData& live) : storage(live) {}
    StagedArrays storage;
    LeagueData& staged = *storage;
    StagedWrites writes;
    int workbenchTeam = 0; // the owner's team once its block is read
    std::string propertyKey;
    std::string teamLines; // the owner's team lines, reported once the packet is accepted
};

struct ImportRun {
    const PacketImportSetup& setup;
    const SessionSnapshot& session;
    LeagueData& live;
    ImportedState& state;
    fs::path folder;
    std::string logAtPacketStart; // the status log when the current packet was taken up

    void refresh() const
    {
        if (setup.refresh)
            setup.refresh();
    }
    void progress(int value) const
    {
        if (setup.progress)
            setup.progress(value);
    }
    // The property key; nullopt when it could not be read.
    std::optional<std::string> key() const
    {
        return setup.propertyKey ? setup.propertyKey(state.workbenchTeam) : std::string();
    }
    // kImportKeyUnread when the key could not be read, else as readTeamDH.
    int readOwnerTeam(LeagueData& d) const
    {
        bool unread = false;
        const int read = readTeamDH(0, d, [this, &unread] {
            const std::optional<std::string> k = key();
            unread = !k;
            return k.value_or(std::string());
        });
        return unread ? kImportKeyUnread : read;
    }
    // The run-time error line, in place of what the current packet appended.
    // A packet file is named by its file name, never by what its cluster
    // says; only a cluster left in the league folder is named by its id.
    void reportError(int number, const std::string& packetId) const
    {
        setStatusLog(logAtPacketStart + "Error " + numText(number) + " occurred while processing packet " +
                     shownName(packetId) + " for " + session.alias + ".");
    }

    int run();
    PacketOutcome importPacketFile(const fs::path& packet);
    PacketOutcome importCluster(LeagueFileBatch* members, const fs::path* packet, UnzipEntryReader* packetCluster);
    PacketOutcome refuse(const fs::path& packet, const std::string& reason, int result);

    // The steps of importCluster.
    PacketOutcome importFilesOnly(LeagueFileBatch* members, const fs::path* packet);
    std::optional<PacketOutcome> readCluster(const fs::path* clusterFile, UnzipEntryReader* packetCluster,
                                             const fs::path* packet, ReadCluster& read);
    void readTeamBlocks(LeagueClusterReader& reader, const std::string& ownerPassword, ReadCluster& read);
    std::optional<PacketOutcome> putIntoEffect(LeagueFileBatch* members, const fs::path* clusterFile,
                                               const fs::path* packet, ReadCluster& read, std::string& statBytes,
                                               std::future<void>& statClusterRead);
    void readBackOwner(const std::string& propertyKey, const StagedWrites& written);
    void archiveOwnerReplays();
};

// The packet goes into the folder of refused packets with a note of the
// reason beside it; the status log names it and the reason. Nothing of it
// took effect.
PacketOutcome ImportRun::refuse(const fs::path& packet, const std::string& reason, int result)
{
    const std::string name = packet.filename().string();
    std::string line = "Packet " + name + " refused: " + reason + ".";
    std::error_code ec;
    const fs::path rejected = resolvePath(folder.string(), kRejectedFolder);
    fs::create_directories(rejected, ec);
    const std::optional<fs::path> kept = keptName(rejected, name);
    bool moved = false;
    if (kept) {
        fs::rename(packet, *kept, ec);
        moved = !ec;
    }
    if (moved) {
        line += " It was moved to " + std::string(kRejectedFolder) + "\\" + kept->filename().string() + ".";
        atomicWrite(kept->string() + ".reason.txt", line + kLineBreak);
    } else {
        line += " It could not be moved to " + std::string(kRejectedFolder) + " and stays in the league folder.";
    }
    appendStatus(line + kLineBreak);
    refresh();
    {
        std::lock_guard<std::mutex> g(gRefusedLock);
        gRefused.push_back({name, reason, moved ? kept->filename().string() : std::string()});
    }
    return {PacketOutcome::Refused, result};
}

// Unpacks the packet whole, each member beside its file in the league
// folder (the files of a batch, put into effect with the files the import
// makes once the packet is accepted), while the import's own folder beside
// the league folder holds off any other import of the league. A packet that
// cannot be unpacked whole within the size limits, that holds no file, a
// member that cannot take its place, or whose league cluster is empty is
// refused before anything of it takes effect.
PacketOutcome ImportRun::importPacketFile(const fs::path& packet)
{
    StagingFolder staging(folder);
    const auto waits = [&](const std::string& reason, int error) {
        // not the packet's fault: it waits for the next load
        reportError(error, packet.filename().string());
        appendStatus(kLineBreak + std::string("Packet ") + packet.filename().string() + " not imported: " + reason +
                     ". It stays in the league folder for the next load." + kLineBreak);
        refresh();
        return PacketOutcome{PacketOutcome::Finished, kImportError};
    };
    if (!staging.ready())
        return waits(staging.held() ? "another import of this league is under way"
                                    : "its staging folder " + staging.path().filename().string() + " could not be made",
                     kErrPathFileAccess);
    // the league cluster is read once and not kept: it is left in the packet
    // and parsed as it is inflated, a piece at a time; a member that would
    // take the place of one of the league folder's folders (or need a
    // folder where a file is) refuses the packet before anything is written
    LeagueFileBatch members;
    UnzipEntryReader cluster;
    const UnzipReport unpacked =
        unzipBeside(packet.string(), folder.string(), {}, kLeagueClusterName, cluster, members,
                    [this](const std::string&, const fs::path& place) { return memberTakesItsPlace(place, folder); });
    if (unpacked.fault == UnzipFault::DiskFull || unpacked.fault == UnzipFault::WriteFailed)
        return waits(unzipReason(unpacked), unpacked.fault == UnzipFault::DiskFull ? kErrDiskFull : kErrPathFileAccess);
    if (!unpacked.whole())
        return refuse(packet, unzipReason(unpacked), kImportError);
    if (unpacked.written == 0)
        return refuse(packet, "it holds no files", kImportError);
    for (const std::string& empty : unpacked.emptyEntries)
        if (sameNameNoCase(empty, kLeagueClusterName))
            return refuse(packet, std::string("its league cluster ") + kLeagueClusterName + " is empty", kImportError);
    appendStatus(std::string("Processing files ... ") + kLineBreak);
    refresh();
    return importCluster(&members, &packet, &cluster);
}

int ImportRun::run()
{
        folder = leagueFolderOrRaise(session);
    {
        std::lock_guard<std::mutex> g(gRefusedLock);
        gRefused.clear();
    }
    // Packets one at a time, in name order: a refused packet is set aside
    // and the next one is taken up; the first one that is applied (or that
    // stops the import) ends the run.
    std::optional<int> refusal;
    for (const fs::path& packet : waitingPackets(folder)) {
        std::error_code ec;
        if (!fs::is_regular_file(packet, ec))
            continue;
        logAtPacketStart = statusLog();
        const PacketOutcome outcome = importPacketFile(packet);
        if (outcome.kind == PacketOutcome::Finished)
            return outcome.result;
        refusal = outcome.result;
    }
    // Every packet refused: the owner learns it, and the league stays as it was.
    if (refusal)
        return *refusal;
    logAtPacketStart = statusLog();
    return importCluster(nullptr, nullptr, nullptr).result;
}

// Imports the league cluster of the packet (read from it as it is inflated)
// or, without a packet (or when the packet has none), the one an earlier
// import left in the league folder; without any cluster the packet's files
// take effect and the owner's team file is read back. Reading and checking
// come first and write nothing; a packet whose cluster cannot be read or
// fails the integrity tag is refused. Only then are the packet's files, the
// team files, the custom index and the stat cluster put into effect.
PacketOutcome ImportRun::importCluster(LeagueFileBatch* members, const fs::path* packet,
                                       UnzipEntryReader* packetCluster)
{
    // the cluster an earlier import left is looked for only without one from the packet
    if (packetCluster && !packetCluster->holdsEntry())
        packetCluster = nullptr;
    const fs::path leftCluster = packetCluster ? fs::path() : resolvePath(folder.string(), kLeagueClusterName);
    const fs::path* clusterFile = packetCluster ? nullptr : &leftCluster;
    std::error_code ec;
    if (clusterFile && !fs::is_regular_file(*clusterFile, ec))
        return importFilesOnly(members, packet);

    ReadCluster read(live);
    if (auto stopped = readCluster(clusterFile, packetCluster, packet, read))
        return *stopped;
    // Accepted: the owner's team lines are true now.
    appendStatus(read.teamLines);
    refresh();

    // The stat cluster the import writes, and its read over the staged
    // arrays (declared after them and before the read that uses both, which
    // may still run when an error leaves this function).
    KeptStatBytes statStorage;
    std::string& statBytes = statStorage.bytes;
    std::future<void> statClusterRead;
    if (auto stopped = putIntoEffect(members, clusterFile, packet, read, statBytes, statClusterRead))
        return *stopped;

    if (live.gMyTeam == 0)
        return {PacketOutcome::Finished, kImportNoOwner};
    readBackOwner(read.propertyKey, read.writes);
    archiveOwnerReplays();
    appendStatus("Result set " + shownName(live.gPacketId) + " processed." + kLineBreak);
    progress(95);
    refresh();
    return {PacketOutcome::Finished, kImportDone};
}

// A packet without a cluster only brings files: they take effect and the
// owner's team file is read back.
PacketOutcome ImportRun::importFilesOnly(LeagueFileBatch* members, const fs::path* packet)
{
    const auto finished = [](int result) { return PacketOutcome{PacketOutcome::Finished, result}; };
    if (members && packet) {
        try {
            errno = 0;
            if (!members->commit())
                raiseWriteError();
        } catch (...) {
            reportError(currentErrorNumber(), packet->filename().string());
            refresh();
            return finished(kImportError);
        }
        removeQuietly(*packet);
    }
    // a team file that cannot be read back is an error, not "nothing to import"
    const int read = readOwnerTeam(live);
    if (read == kTeamNotRead)
        return finished(kImportError);
    if (read != kTeamRead)
        return finished(read);
    state.workbenchTeam = live.gMyTeam;
    appendStatus(live.gTeamName.value(live.gMyTeam) + " loaded.\r");
    progress(40);
    refresh();
    return finished(kImportNoCluster);
}

// The owner from the property key, then the cluster read into a staged copy
// of the arrays and its integrity tag checked; nothing is written. The
// packet's cluster is read as it is inflated, and then to its end: an entry
// that turns out damaged (or past the limits) refuses the packet as its
// unpacking would have, whatever its parse made of it. An outcome when the
// import stops here.
std::optional<PacketOutcome> ImportRun::readCluster(const fs::path* clusterFile, UnzipEntryReader* packetCluster,
                                                    const fs::path* packet, ReadCluster& read)
{
    const auto finished = [](int result) { return PacketOutcome{PacketOutcome::Finished, result}; };
    // the packet's cluster read to its end: a damaged one is refused as at
    // its unpacking, before its files were processed
    const auto damaged = [&]() -> std::optional<PacketOutcome> {
        if (!packetCluster || packetCluster->finish() == UnzipFault::None)
            return std::nullopt;
        setStatusLog(logAtPacketStart);
        return refuse(*packet, unzipReason(packetCluster->report()), kImportError);
    };
    const std::optional<std::string> keyRead = key();
    read.propertyKey = keyRead.value_or(std::string());
    const bool custom = numberedField(read.propertyKey, 4, '|') == "1";
    const std::string ownerPassword = numberedField(read.propertyKey, 1, '|');
    if (ownerPassword.empty()) {
        if (auto refused = damaged())
            return refused;
        return finished(keyRead ? kImportNoPassword : kImportKeyUnread);
    }

    // The staged arrays start as the live ones but for the players'
    // statistics lines, the most of which the team blocks rewrite: those
    // the cluster does not hold are copied once its counts are read.
    LeagueData& staged = read.staged;
    if (!read.storage.asLive())
        copyAllButStatLines(staged, live);
    read.workbenchTeam = state.workbenchTeam;
    if (custom)
        staged.gCustomLeague = 1;
    enum class Parse { Read, NeedsBuild, TagMismatch, Failed } parse = Parse::Read;
    int number = 0;
    try {
        // the cluster a piece at a time: from the packet's entry (which ends
        // early at a fault of its own), or from the file an import left
        std::optional<PieceFeed> feed;
        if (packetCluster) {
            feed.emplace([packetCluster](char* to, size_t size) { return packetCluster->read(to, size); });
        } else {
            const int fd = ::open(clusterFile->c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                raiseError(kErrFileNotFound);
            feed.emplace(fd, +[](int) -> int { return kErrDeviceIo; });
        }
        LeagueClusterReader reader(*feed);
        reader.readHeader(staged);
        bool builds = true;
        try {
            state.versionInfo = readVersionInfo();
            builds = buildsSuffice(staged.gVersionHeader, state.versionInfo);
        } catch (...) {
        }
        if (!builds) {
            parse = Parse::NeedsBuild;
        } else {
            progress(55);
            refresh();
            reader.readLeague(staged);
            copyStatLinesNotInCluster(staged, live);
            readTeamBlocks(reader, ownerPassword, read);
            // The integrity tag decides whether anything takes effect.
            // (as the cluster's last line: nothing may follow it)
            if (reader.readLine() != kIntegrityTag || !reader.atEnd())
                parse = Parse::TagMismatch;
        }
    } catch (...) {
        number = currentErrorNumber();
        parse = Parse::Failed;
    }
    if (auto refused = damaged())
        return refused;
    switch (parse) {
    case Parse::Read:
        break;
    case Parse::NeedsBuild:
        return finished(kImportNeedsBuild);
    case Parse::TagMismatch:
        appendStatus(std::string("Security tag mismatch - packet may be corrupt.") + kLineBreak);
        refresh();
        if (packet)
            return refuse(*packet, "security tag mismatch", kImportTagMismatch);
        return finished(kImportTagMismatch);
    case Parse::Failed:
        reportError(number, packet ? packet->filename().string() : staged.gPacketId);
        refresh();
        if (packet) {
            appendStatus(kLineBreak);
            return refuse(*packet, "its league cluster cannot be read (error" + numText(number) + ")", kImportError);
        }
        return finished(kImportError);
    }
    return std::nullopt;
}

// Every team's block: the owner's team file (and every team's in a custom
// league or for the registry administrator) is staged from its block.
void ImportRun::readTeamBlocks(LeagueClusterReader& reader, const std::string& ownerPassword, ReadCluster& read)
{
    LeagueData& staged = read.staged;
    const bool registryAdmin = setup.registryAdmin;
    staged.gMyTeam = 0;
    CustomIndexText index;
    const bool everyTeam = staged.gCustomLeague == 1 || registryAdmin;
    for (long t = 1; t <= staged.gNumTeams; ++t) {
        const std::string password = reader.readTeamBlock(staged, t);
        // the owner's team: its file is written from this block
        if (teamPasswordMatches(ownerPassword, password) || registryAdmin) {
            staged.gMyTeamName = withoutFranchisePrefix(staged.gMyTeamName);
            staged.gMyTeam = static_cast<int32_t>(t);
            read.workbenchTeam = static_cast<int32_t>(t);
            normalisePools(staged, t);
            if (stageTeamFile(staged, state.versionInfo, everyTeam ? 1 : 0, folder, read.writes)) {
                if (staged.gCustomLeague == 1)
                    read.teamLines += staged.gTeamName.value(staged.gMyTeam) + ". " +
                                      (staged.gMyTeam == staged.gNumTeams ? kLineBreak : "");
                else
                    read.teamLines += staged.gTeamName.value(staged.gMyTeam) + " updated. " + kLineBreak;
            } else {
                read.teamLines += std::string("Error writing team file to disk.") + kLineBreak;
            }
        }
        // every team's file in a custom league or for the administrator
        if (everyTeam) {
            const int32_t keptTeam = staged.gMyTeam;
            const std::string keptName = staged.gMyTeamName;
            staged.gMyTeam = static_cast<int32_t>(t);
            staged.gMyTeamName = withoutFranchisePrefix(staged.gMyTeamName);
            index.add(staged.gMyTeamName, static_cast<int>(t), password);
            stageTeamFile(staged, state.versionInfo, 1, folder, read.writes);
            staged.gMyTeam = keptTeam;
            staged.gMyTeamName = keptName;
            if (t == staged.gNumTeams)
                read.writes.customIndex = index.text();
        }
        deriveTeamArrays(staged, t);
    }
}

// The accepted cluster takes effect: the expected starters are rebuilt, the
// stat cluster made (and read back beside the writes), the files written,
// the send queue reset, and the staged arrays become the live ones. An
// outcome when a write or the read-back fails (the packet then stays for the
// next load).
std::optional<PacketOutcome> ImportRun::putIntoEffect(LeagueFileBatch* members, const fs::path* clusterFile,
                                                      const fs::path* packet, ReadCluster& read,
                                                      std::string& statBytes, std::future<void>& statClusterRead)
{
    LeagueData& staged = read.staged;
    std::error_code ec;
    try {
        // The expected starters are rebuilt by the scouting engine.
        staged.gScoutStarter.dim(ArrayBounds{0, 24}, ArrayBounds{0, 17});
        progress(65);
        refresh();
        scoutRotationOf(staged);

        // The team files, the custom index, the stat cluster and its backup
        // are written beside their files and flushed with the packet's
        // members (written beside theirs as the packet was unpacked) first,
        // while the stat cluster is read back: a disk that fills there leaves
        // every league file as it was. Then they all take effect together
        // (renames within the same disk).
        {
            LeagueFileBatch ownFiles; // (without a packet: a cluster left in the league folder)
            LeagueFileBatch& files = members ? *members : ownFiles;
            for (const auto& [file, content] : read.writes.teamFiles) {
                fs::create_directories(file.parent_path(), ec);
                addOrRaise(files, file, *content);
            }
            if (read.writes.customIndex) {
                const fs::path file = customIndexPath(session.dataFolder, session.leagueDir);
                fs::create_directories(file.parent_path(), ec);
                addOrRaise(files, file, *read.writes.customIndex);
            }

            // The league stat cluster, written with its backup chunk by chunk
            // as the chunks are made. The owner's team is read back with
            // exactly these bytes as its stat cluster: the staged arrays are
            // made what a read of them leaves (readBackStatCluster, from the
            // arrays the bytes were made of, without reading the bytes)
            // instead of reading the file once it is written. Without an
            // owner's team nothing is read back.
            appendStatus(std::string("Preparing stats ...") + kLineBreak);
            refresh();
            progress(75);
            const fs::path cluster = resolvePath(folder.string(), kStatClusterName);
            const fs::path backup = resolvePath(folder.string(), kStatClusterBackupName);
            errno = 0;
            if (!files.start(cluster) || !files.start(backup))
                raiseWriteError();
            int writeError = 0; // the first failed write's errno (the rest is not written)
            const auto written = [&](std::string_view chunk) {
                if (writeError != 0)
                    return;
                errno = 0;
                if (!files.append(cluster, chunk) || !files.append(backup, chunk))
                    writeError = errno != 0 ? errno : EIO;
            };
            // the chunks go to the files as they are made; the bytes are
            // made (again) only for a cluster that cannot be read back from
            // the arrays, which readBackStatCluster tells as it reads them
            // back (a text holding a CR: the arrays are left unchanged)
            const bool readBack = staged.gMyTeam != 0;
            statClusterChunks(staged, written);
            if (writeError != 0) {
                errno = writeError;
                raiseWriteError();
            }
            files.finish(cluster);
            files.finish(backup);
            if (readBack && !readBackStatCluster(staged)) {
                // a text that is no single line: the teams read back from
                // the bytes while the files reach the disk
                std::vector<size_t> teamStarts;
                statClusterBytes(staged, statBytes, teamStarts, {});
                recreateForStatClusterRead(staged);
                statClusterRead = std::async(std::launch::async, [&statBytes, &staged, starts = std::move(teamStarts)] {
                    parseStatClusterTeams(statBytes, starts, staged);
                });
            }
            errno = 0;
            if (!files.flush())
                raiseWriteError();
            // A stat cluster that cannot be read back takes no effect: no
            // later load could read it either.
            if (statClusterRead.valid())
                statClusterRead.get();
            CriticalGuard held(kTeamWriteSection);
            errno = 0;
            if (!files.commit())
                raiseWriteError();
        }

        // The send queue: pending uploads are dropped, the outdated-set
        // marker survives (a queue that holds nothing else is left as it is).
        const std::string queue = ftpSendQueueFor(session.alias, std::string(), "get", "");
        const std::string keptQueue = queue.find('Z') != std::string::npos ? "Z|" : "";
        if (queue != keptQueue)
            sendQueueOverwrite(session.alias, keptQueue);
        progress(90);
        if (clusterFile)
            removeQuietly(*clusterFile);
        if (packet)
            removeQuietly(*packet);
        // the replaced arrays go to the staged storage, kept for the next import
        using std::swap;
        swap(live, staged);
        state.workbenchTeam = read.workbenchTeam;
    } catch (...) {
        // a failure to write: the packet stays for the next load
        if (statClusterRead.valid())
            statClusterRead.wait(); // it reads into the staged arrays
        reportError(currentErrorNumber(), packet ? packet->filename().string() : staged.gPacketId);
        refresh();
        return PacketOutcome{PacketOutcome::Finished, kImportError};
    }
    return std::nullopt;
}

// The owner's team, read back from its file (over the stat cluster read
// beside the writes): from the bytes the import has just written to it when
// it wrote the file of that name.
void ImportRun::readBackOwner(const std::string& propertyKey, const StagedWrites& written)
{
    const int keyTeam = static_cast<int>(valText(numberedField(propertyKey, 2, '|')));
    if (setup.adminPhrase) {
        live.gMyTeam = 1;
        state.workbenchTeam = 0;
    } else if (keyTeam >= 1 && keyTeam <= live.gNumTeams) {
        live.gMyTeam = keyTeam;
        state.workbenchTeam = keyTeam;
    }
    const auto writtenBytes = [this, &written](const std::string& name) -> const std::string* {
        for (const auto& [file, bytes] : written.teamFiles)
            if (file.parent_path() == folder && file.filename().native() == name)
                return bytes.get();
        return nullptr;
    };
    const int reread =
        readTeamDHAfterStatCluster(0, live, [this] { return key().value_or(std::string()); }, writtenBytes);
    if (reread == kTeamRead)
        state.workbenchTeam = live.gMyTeam;
}

// The owner's games of the session into the replay archive, when the league
// and the owner's settings ask for it.
void ImportRun::archiveOwnerReplays()
{
    const std::string archiveFlag = leagueFlagValue(live, 23);
    const std::string archiveSetting = setup.leagueSetting ? setup.leagueSetting("[ARCHREPLAY]") : std::string();
    const bool lowerInId =
        std::any_of(live.gPacketId.begin(), live.gPacketId.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (archiveFlag == "N" && holdsMarkerOnce(archiveSetting, "Yes") && !lowerInId) {
        const std::string team = live.gTeamName.value(live.gMyTeam);
        makeArchive(session.leagueDir, session.dataFolder + session.leagueDir + "Last_GameSession_Replays.txt", 2,
                    team, 1);
        appendStatus(team + " game replays archived." + kLineBreak);
        refresh();
    }
}

} // namespace

std::string cleanedPlayerName(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (c != '[' && c != ']')
            out += c;
    while (!out.empty() && out.back() == '\'')
        out.pop_back();
    return out;
}

bool buildsSuffice(const std::string& buildList, const std::string& installed)
{
    for (int k = 1; k <= kModuleCount; ++k)
        if (serverBuild(buildList, k) > installedBuild(installed, k))
            return false;
    return true;
}

int versionInfoCheck(const std::string& buildList)
{
    try {
        versionInfo = readVersionInfo();
        return buildsSuffice(buildList, versionInfo) ? 1 : 0;
    } catch (...) {
    }
    return 1;
}

int importPacket(const PacketImportSetup& setup, LeagueData& d, ImportedState& state)
{
    // the lower layers' league-file helpers work in the import's session too
    const SessionSnapshot session = setup.session ? *setup.session : takeSessionSnapshot();
    SessionOnThread here(session);
    if (setup.enableMain)
        setup.enableMain(false);
    int result = kImportError;
    try {
        ImportRun run{setup, session, d, state, {}, {}};
        result = run.run();
    } catch (...) {
        setStatusLog("Error " + numText(currentErrorNumber()) + " occurred while processing packet " +
                     shownName(d.gPacketId) + " for " + session.alias + ".");
        if (setup.refresh)
            setup.refresh();
        result = kImportError;
    }
    if (setup.enableMain)
        setup.enableMain(true);
    return result;
}

int importPacket(const PacketImportSetup& setup, LeagueData& d)
{
    ImportedState state{gWorkbenchTeam, versionInfo};
    const int result = importPacket(setup, d, state);
    gWorkbenchTeam = state.workbenchTeam;
    versionInfo = state.versionInfo;
    return result;
}

bool packetWaiting(const SessionSnapshot& session)
{
    try {
        return !waitingPackets(leagueFolderOrRaise(session)).empty();
    } catch (...) {
        return false; // no league folder: the import will say so
    }
}

std::vector<RefusedPacket> lastRefusedPackets()
{
    std::lock_guard<std::mutex> g(gRefusedLock);
    return gRefused;
}

int processPacket(const std::function<void()>& refresh)
{
    PacketImportSetup setup;
    setup.propertyKey = [](int workbenchTeam) {
        PropertyKeyContext c = propertyKeyContext();
        c.workbenchTeam = workbenchTeam;
        return readPropertyKey(c);
    };
    setup.registryAdmin = registryAdministrator();
    setup.adminPhrase = gAdminMode == 1 || !gAdminPhrase.empty();
    setup.leagueSetting = [](const std::string& key) { return settings(key, "", "L", 0); };
    setup.refresh = refresh ? refresh : [] { notify(NoticeKind::StatusChanged); };
    setup.progress = [](int value) { notify(NoticeKind::ImportProgress, value); };
    setup.enableMain = [](bool on) { notify(NoticeKind::ImportRunning, on ? 0 : 1); };
    const int result = importPacket(setup, gLeague);
    if (result == kImportDone) {
        Notice n;
        n.kind = NoticeKind::ResultsImported;
        n.league = gLeagueAlias;
        notify(n);
    }
    return result;
}

int removeLeftoverImportStaging(const fs::path& leagues)
{
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(leagues, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t affixes = std::strlen(kStagingPrefix) + std::strlen(kStagingSuffix);
        if (name.size() <= affixes || name.rfind(kStagingPrefix, 0) != 0 ||
            name.compare(name.size() - std::strlen(kStagingSuffix), std::string::npos, kStagingSuffix) != 0)
            continue;
        std::error_code kind;
        if (!it->is_directory(kind) || it->is_symlink(kind))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // an import still running holds its lock (or took the folder over
        // since it was opened)
        if (lockStillHere(fd, it->path())) {
            std::error_code rm;
            if (fs::remove_all(it->path(), rm) > 0 && !rm)
                ++removed;
        }
        ::close(fd);
    }
    return removed;
}

std::optional<fs::path> leagueFolderOf(const SessionSnapshot& session)
{
    auto folder = resolveInside(nativePath(session.dataFolder).string(), session.leagueDir);
    if (!folder)
        return std::nullopt;
    fs::path p = *folder;
    if (p.filename().empty())
        p = p.parent_path(); // the folder text ends in "\"
    return p;
}
