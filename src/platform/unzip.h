#pragma once
// Unpacking zip archives into a folder (minizip). Archive entries come from
// outside the program, so an archive is checked whole before anything is
// written: an entry whose name is absolute, carries a drive letter, holds a
// ".." component, is a link, or would land outside the target folder (also
// through a link already in the folder) makes the whole archive refused.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mapped_bytes.h"

// Unpacks every file entry of the archive into the folder (both native
// paths; the folder is created when missing). Folder levels of an entry are
// created as needed; an existing file of an entry's name is replaced (found
// regardless of letter case, so that a file is replaced in place); an entry
// that holds no bytes removes the old file and writes nothing. Files carry
// their entry's time. Returns the number of files written; 0 when the
// archive cannot be opened or is refused. An entry that cannot be read or
// written whole is skipped and leaves its old file as it was; the others
// are still written (unzipInstall is all or nothing).
int unzipToFolder(const std::string& archive, const std::string& folder);

// True when every entry of the archive may be unpacked into the folder;
// otherwise false with the first refused entry's name in `refused`.
bool zipEntriesSafe(const std::string& archive, const std::string& folder, std::string* refused = nullptr);

// Size limits of a result packet. The largest real member is the league
// cluster of a full league (24 teams of 22 batters and 18 pitchers): about
// 6.2 MB, some 1.02 million lines; the other members (box scores, replays,
// news, pictures) are far smaller. One entry may hold ten times the full
// cluster and the whole packet twenty times, which leaves room for long
// replay files and pictures while a hostile archive cannot fill the disk or
// the memory of the import (a packet of a few megabytes can inflate to
// gigabytes). The limits are checked on the bytes as they are inflated: the
// sizes an archive declares in its headers are not trusted.
inline constexpr std::uint64_t kPacketEntryByteLimit = 64ull << 20;
inline constexpr std::uint64_t kPacketByteLimit = 128ull << 20;
inline constexpr long kPacketEntryCountLimit = 4096;

struct UnzipLimits {
    std::uint64_t entryBytes = kPacketEntryByteLimit; // inflated bytes of one entry
    std::uint64_t totalBytes = kPacketByteLimit;      // inflated bytes of all entries together
    long entries = kPacketEntryCountLimit;            // entries of the archive, folders included
};

// Why an archive was not unpacked whole.
enum class UnzipFault {
    None,
    CannotOpen,      // missing, not a zip archive, or cut short
    UnsafeEntry,     // an entry's name leaves the folder or is a link
    TooManyEntries,  // more entries than the limit
    EntryTooLarge,   // an entry inflates to more than the entry limit
    ArchiveTooLarge, // the entries together inflate to more than the archive limit
    DamagedEntry,    // an entry cannot be inflated or fails its CRC check
    ClashingEntry,   // a file entry has the name of a folder other entries are in (any letter case)
    DiskFull,        // the disk (or the quota, or the file size limit) filled while writing
    WriteFailed,     // any other failure to write a file
    PlaceRefused,    // an entry that cannot take its place, or that the caller would not have take it (unzipBeside)
};

struct UnzipReport {
    UnzipFault fault = UnzipFault::None;
    std::string entry;                     // the entry at fault, as the archive names it
    int written = 0;                       // files written
    std::vector<std::string> emptyEntries; // file entries that held no bytes (nothing written for them)
    bool whole() const { return fault == UnzipFault::None; }
};

// Unpacks every file entry of the archive into the folder, as unzipToFolder
// does, but all or nothing: the names are checked first, the limits while
// inflating, and the first entry that cannot be read or written whole ends
// the unpacking with its fault reported. Files written before the fault stay
// where they are, so the caller unpacks into a folder of its own and discards
// it when the report is not whole. An entry that holds no bytes writes
// nothing (an old file of its name is removed) and is listed.
UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits = {});
// The same, but the entry named `inMemory` at the top of the archive (its
// name in any letter case) is inflated into `bytes` instead of a file, under
// the same checks and limits: a member that is read once and not kept need
// not go through the disk. It counts as written, or as empty when it holds
// no bytes; without such an entry `bytes` is empty.
UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                       std::string_view inMemory, std::string& bytes);
// The same into mapped bytes (platform/mapped_bytes.h): the entry's bytes are
// not cleared before it is inflated into them.
UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                       std::string_view inMemory, MappedBytes& bytes);

// Unpacks the archive over the files of a folder that the program runs on
// (an update of its own files), all or nothing: the names are checked
// against the folder first; every file is written and checked (its size and
// CRC) in a folder of the install's own beside it ("." + the folder's name +
// ".install-" + six letters or digits) and flushed to the disk; only then is
// each one swapped in for the file of its name (found as unzipToFolder finds
// it), the old file kept aside until all are in place; an entry that holds
// no bytes removes its file; a folder where a file goes refuses the archive
// (ClashingEntry) before anything is swapped. Any failure puts back every file swapped so far
// and leaves the folder as it was; the report says what failed (its entry is
// the file that could not be swapped in, by its path below the folder). An
// install that a kill cut short is put back (its old files back in place,
// its new ones removed) by recovery below, which every install runs first.
UnzipReport unzipInstall(const std::string& archive, const std::string& folder);

// Puts back the folder's files as they were before an install that was cut
// short (a kill, a lost power) and removes what it left beside the folder;
// an install at work in another process is left alone. Returns how many
// were put back or removed.
int unzipInstallRecover(const std::string& folder);

class AtomicWriteBatch;
// Whether an entry may take its place in the folder (unzipBeside): the
// entry's name as the archive names it, and its place.
using UnzipPlaceCheck = std::function<bool(const std::string& entry, const std::filesystem::path& place)>;

// One entry of an archive read a piece at a time, as it is inflated, under
// the limits of the unpacking that left it (the entry's own, and what the
// archive's limit has left after the other entries): the bytes are counted
// against them as they come out, and the entry's size and CRC are checked
// once it is read to its end. Its faults (DamagedEntry, EntryTooLarge,
// ArchiveTooLarge) end the reading; report() then names the entry as
// unzipWhole would have.
class UnzipEntryReader {
public:
    UnzipEntryReader();
    ~UnzipEntryReader();
    UnzipEntryReader(const UnzipEntryReader&) = delete;
    UnzipEntryReader& operator=(const UnzipEntryReader&) = delete;

    // Whether an entry was left to read.
    bool holdsEntry() const;
    // The entry's name, as the archive names it (empty without one).
    const std::string& entry() const;
    // The next bytes of the entry into `to` (at most `size`): how many were
    // read; 0 at its end, or once a fault ended the reading.
    size_t read(char* to, size_t size);
    // The rest of the entry read and let go: its fault, or None when it was
    // whole.
    UnzipFault finish();
    UnzipFault fault() const;
    // The fault as the report of an unpacking that stopped at the entry.
    UnzipReport report() const;

private:
    struct State;
    std::unique_ptr<State> state_;
    friend UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                                  std::string_view leftOut, UnzipEntryReader& reader);
    friend UnzipReport unzipBeside(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                                   std::string_view leftOut, UnzipEntryReader& reader, AtomicWriteBatch& batch,
                                   const UnzipPlaceCheck& takes);
};

// The same as unzipWhole, but the entry named `leftOut` at the top of the
// archive (its name in any letter case) is not inflated: `reader` is handed
// it, positioned on it, once the others are unpacked, to be read a piece at
// a time (a member that is read once and not kept is then never whole in
// memory). It counts as written when its header declares bytes; one that
// declares none is read here and counts as empty (or as damaged when it is
// not). Its faults are found as it is read, and reported by the reader.
// Without such an entry, or when the report is not whole, the reader holds
// none.
UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                       std::string_view leftOut, UnzipEntryReader& reader);

// The same as unzipWhole with `leftOut`, but into the folder itself, all or
// nothing together with the caller's other files: no entry takes effect
// here. The names are checked as unzipWhole checks them; then, before
// anything is written, each file entry's place in the folder (found as
// unzipToFolder finds it; a link there is replaced, never written through):
// an entry whose place a folder holds, or that lies below a file, refuses
// the archive (PlaceRefused, naming it: it could never take its place), and
// so does one that `takes` does not take. Each entry is then written whole and checked,
// with its time, to a temporary file beside its place (openTemporaryBeside,
// platform/atomic_write.h), which `batch` takes over (adopt): the entries
// take effect with the batch's other files at its commit, and are removed
// with them when it is not committed. A folder an entry needs is made, and
// removed again with the batch's files. An entry that holds no bytes writes
// nothing and is listed (its place is left as it is).
UnzipReport unzipBeside(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                        std::string_view leftOut, UnzipEntryReader& reader, AtomicWriteBatch& batch,
                        const UnzipPlaceCheck& takes);
