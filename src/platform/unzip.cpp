#include "platform/unzip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "platform/timestamps.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned long kHostUnix = 3;

struct Entry {
    std::string name;
    unz_file_info64 info{};
};

// Reads the name and information of the current entry.
bool currentEntry(unzFile zf, Entry& e)
{
    char name[4096];
    if (unzGetCurrentFileInfo64(zf, &e.info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    e.name.assign(name, strnlen(name, sizeof name));
    return true;
}

bool isLinkEntry(const unz_file_info64& info)
{
    if ((info.version >> 8) != kHostUnix)
        return false;
    const unsigned long mode = info.external_fa >> 16;
    return (mode & S_IFMT) == S_IFLNK;
}

bool isFolderEntry(const std::string& name) { return !name.empty() && (name.back() == '/' || name.back() == '\\'); }

// The entry's name as components, or nothing when the name is refused.
std::optional<std::vector<std::string>> entryComponents(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return std::nullopt;
    if (name.size() >= 2 && name[1] == ':')
        return std::nullopt; // a drive letter
    std::vector<std::string> parts;
    std::string cur;
    for (char c : name) {
        if (c == '\0')
            return std::nullopt;
        if (c == '/' || c == '\\') {
            if (!cur.empty())
                parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        parts.push_back(cur);
    for (const std::string& p : parts)
        if (p == ".." || p == "." || p.find(':') != std::string::npos)
            return std::nullopt;
    if (parts.empty())
        return std::nullopt;
    return parts;
}

bool within(const fs::path& path, const fs::path& base)
{
    auto b = base.begin(), p = path.begin();
    for (; b != base.end(); ++b, ++p) {
        if (b->empty())
            continue; // the trailing separator of a folder
        if (p == path.end() || *p != *b)
            return false;
    }
    return true;
}

// Where the entry goes: existing components found regardless of case, and
// the result checked to stay inside the folder once links are followed.
std::optional<fs::path> entryTarget(const fs::path& folder, const std::string& name)
{
    auto parts = entryComponents(name);
    if (!parts)
        return std::nullopt;
    std::string text;
    for (const std::string& p : *parts)
        text += (text.empty() ? "" : "\\") + p;
    auto target = resolveInside(folder.string(), text);
    if (!target)
        return std::nullopt;
    std::error_code ec;
    const fs::path realBase = fs::weakly_canonical(folder, ec);
    if (ec)
        return std::nullopt;
    const fs::path realTarget = fs::weakly_canonical(*target, ec);
    if (ec || !within(realTarget, realBase) || realTarget == realBase)
        return std::nullopt;
    // an existing link at the entry's own place would be written through
    if (fs::is_symlink(fs::symlink_status(*target, ec)))
        return std::nullopt;
    return target;
}

void setEntryTime(const fs::path& file, const tm_unz& t)
{
    std::tm tm{};
    tm.tm_sec = static_cast<int>(t.tm_sec);
    tm.tm_min = static_cast<int>(t.tm_min);
    tm.tm_hour = static_cast<int>(t.tm_hour);
    tm.tm_mday = static_cast<int>(t.tm_mday);
    tm.tm_mon = static_cast<int>(t.tm_mon);
    tm.tm_year = static_cast<int>(t.tm_year) - 1900;
    std::time_t when = localStamp(tm);
    if (when == static_cast<std::time_t>(-1))
        return;
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = when;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// Writes the whole buffer to the descriptor; false with errno set.
bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

UnzipFault writeFault(int err) { return err == ENOSPC || err == EDQUOT ? UnzipFault::DiskFull : UnzipFault::WriteFailed; }

// Reads the opened current entry to its end, counted against the limits as
// the bytes come out of the inflater: `room(bytes)` is where the next bytes
// go (`bytes` read so far), `take(n)` takes the n bytes read there (a fault
// when it cannot). `totalLeft` is what the archive limit still allows and is
// lowered by the bytes taken; `bytes` gets the entry's size. The entry is
// closed.
template <class Room, class Take>
UnzipFault readEntry(unzFile zf, const Entry& e, std::uint64_t entryLimit, std::uint64_t& totalLeft,
                     std::uint64_t& bytes, Room&& room, Take&& take)
{
    bytes = 0;
    UnzipFault fault = UnzipFault::None;
    for (;;) {
        const std::span<char> to = room(bytes);
        const int n = unzReadCurrentFile(zf, to.data(), static_cast<unsigned>(to.size()));
        if (n < 0) {
            fault = UnzipFault::DamagedEntry;
            break;
        }
        if (n == 0)
            break;
        const auto got = static_cast<std::uint64_t>(n);
        if (got > entryLimit - bytes) {
            fault = UnzipFault::EntryTooLarge;
            break;
        }
        if (got > totalLeft) {
            fault = UnzipFault::ArchiveTooLarge;
            break;
        }
        fault = take(static_cast<size_t>(n));
        if (fault != UnzipFault::None)
            break;
        bytes += got;
        totalLeft -= got;
    }
    // a damaged entry fails its CRC check here (once it was read to its end);
    // one that ends before its declared size is damaged as well (minizip
    // checks the CRC only of an entry read to the size its header declares)
    if (unzCloseCurrentFile(zf) != UNZ_OK && fault == UnzipFault::None)
        fault = UnzipFault::DamagedEntry;
    if (fault == UnzipFault::None && bytes != e.info.uncompressed_size)
        fault = UnzipFault::DamagedEntry;
    return fault;
}

// Inflates the current entry into its target: written beside it and renamed
// over it only when whole, under the limits (readEntry). An entry that holds
// no bytes removes the old file and writes nothing.
UnzipFault inflateEntry(unzFile zf, const Entry& e, const fs::path& target, std::uint64_t entryLimit,
                        std::uint64_t& totalLeft, std::uint64_t& bytes)
{
    std::error_code ec;
    bytes = 0;
    fs::remove(target, ec);
    fs::create_directories(target.parent_path(), ec);
    if (unzOpenCurrentFile(zf) != UNZ_OK)
        return UnzipFault::DamagedEntry;
    const fs::path part = target.string() + ".unzip-part";
    int fd = -1;
    std::vector<char> buf(65536);
    UnzipFault fault = readEntry(
        zf, e, entryLimit, totalLeft, bytes, [&buf](std::uint64_t) { return std::span<char>(buf); },
        [&](size_t n) {
            if (fd < 0)
                fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            return fd >= 0 && writeAll(fd, buf.data(), n) ? UnzipFault::None : writeFault(errno);
        });
    if (fd >= 0 && ::close(fd) != 0 && fault == UnzipFault::None)
        fault = writeFault(errno);
    if (fault != UnzipFault::None || bytes == 0) {
        fs::remove(part, ec);
        return fault;
    }
    if (::rename(part.c_str(), target.c_str()) != 0) {
        const int err = errno;
        fs::remove(part, ec);
        return writeFault(err);
    }
    setEntryTime(target, e.info.tmu_date);
    return UnzipFault::None;
}

// The current entry inflated into `out`, under the same limits as a file.
UnzipFault inflateEntryInto(unzFile zf, const Entry& e, std::uint64_t entryLimit, std::uint64_t& totalLeft,
                            std::string& out)
{
    out.clear();
    if (unzOpenCurrentFile(zf) != UNZ_OK)
        return UnzipFault::DamagedEntry;
    // room for the size the header declares (one more: its end is seen in
    // the same read), within the limits; the bytes decide, not the header
    out.resize(static_cast<size_t>(std::min<std::uint64_t>({e.info.uncompressed_size, entryLimit, totalLeft}) + 1));
    const std::uint64_t limit = entryLimit, left = totalLeft;
    std::uint64_t bytes = 0;
    const UnzipFault fault = readEntry(
        zf, e, entryLimit, totalLeft, bytes,
        [&out, limit, left](std::uint64_t at) {
            if (at == out.size()) // more than declared: room up to the limits (and one more)
                out.resize(static_cast<size_t>(std::min<std::uint64_t>(at * 2, std::min(limit, left) + 1)));
            return std::span<char>(out.data() + at, std::min<size_t>(out.size() - at, size_t{1} << 30));
        },
        [](size_t) { return UnzipFault::None; });
    out.resize(fault == UnzipFault::None ? static_cast<size_t>(bytes) : 0);
    return fault;
}

// True when the entry is the top-level file of that name (any letter case).
bool isTopLevelEntry(const Entry& e, std::string_view name)
{
    if (name.empty())
        return false;
    const auto parts = entryComponents(e.name);
    return parts && parts->size() == 1 && sameNameNoCase(parts->front(), name);
}

// False when the archive has no entry to walk (its directory is empty, or
// unreadable: then with the fault set).
bool holdsEntries(unzFile zf, UnzipReport& report)
{
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(zf, &info) != UNZ_OK) {
        report.fault = UnzipFault::CannotOpen;
        return false;
    }
    return info.number_entry > 0;
}

// The name check of every entry, and their number against the limit.
UnzipReport checkEntries(unzFile zf, const fs::path& folder, long entryLimit)
{
    UnzipReport report;
    if (!holdsEntries(zf, report))
        return report;
    long entries = 0;
    int rc = unzGoToFirstFile(zf);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
        Entry e;
        if (!currentEntry(zf, e)) {
            report.fault = UnzipFault::CannotOpen;
            return report;
        }
        if (++entries > entryLimit) {
            report.fault = UnzipFault::TooManyEntries;
            report.entry = e.name;
            return report;
        }
        bool ok = !isLinkEntry(e.info);
        if (ok && isFolderEntry(e.name))
            ok = entryComponents(e.name).has_value();
        else if (ok)
            ok = entryTarget(folder, e.name).has_value();
        if (!ok) {
            report.fault = UnzipFault::UnsafeEntry;
            report.entry = e.name;
            return report;
        }
    }
    // the walk ends with "no more entries"; anything else is a broken directory
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        report.fault = UnzipFault::CannotOpen;
    return report;
}

// True for an archive of no entries at all: only its end record, which
// minizip does not open.
bool emptyArchive(const std::string& archive)
{
    std::FILE* f = std::fopen(archive.c_str(), "rb");
    if (!f)
        return false;
    unsigned char record[23];
    const size_t n = std::fread(record, 1, sizeof record, f);
    std::fclose(f);
    // signature, disk numbers, entries on this disk and in all, directory size and place, comment length
    return n == 22 && std::memcmp(record, "PK\x05\x06", 4) == 0 &&
           std::all_of(record + 4, record + 22, [](unsigned char b) { return b == 0; });
}

constexpr UnzipLimits kNoLimits{UINT64_MAX, UINT64_MAX, LONG_MAX};

// unzipWhole with an entry unpacked into memory into an empty folder, that
// entry inflated beside the others: the other entries go to their files on a
// thread of their own (over a handle of their own on the archive) while this
// thread inflates the entry into memory. The result is the report unzipWhole
// makes in order when everything is unpacked whole within the limits;
// nothing when anything fails (or the entry is not found once): the folder
// is then emptied again and the caller unpacks in order, to report and leave
// what that does.
std::optional<UnzipReport> unzipBeside(unzFile zf, const std::string& archive, const fs::path& folder,
                                       const UnzipLimits& limits, std::string_view inMemory, std::string& inMemoryBytes)
{
    // the entry's place in the archive, found once
    long at = -1, index = 0;
    int rc = unzGoToFirstFile(zf);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(zf), ++index) {
        Entry e;
        if (!currentEntry(zf, e))
            return std::nullopt;
        if (!isFolderEntry(e.name) && isTopLevelEntry(e, inMemory)) {
            if (at >= 0)
                return std::nullopt;
            at = index;
        }
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE || at < 0)
        return std::nullopt;

    struct Side {
        bool whole = false;
        int written = 0;
        std::uint64_t bytes = 0;
        std::vector<std::pair<long, std::string>> empty; // (place, name)
    };
    Side files;
    auto unpackOthers = [&] {
        unzFile own = unzOpen64(archive.c_str());
        if (!own)
            return;
        std::uint64_t totalLeft = limits.totalBytes;
        long i = 0;
        int step = unzGoToFirstFile(own);
        bool ok = true;
        try {
            for (; ok && step == UNZ_OK; step = unzGoToNextFile(own), ++i) {
                Entry e;
                if (!currentEntry(own, e)) {
                    ok = false;
                    break;
                }
                if (i == at || isFolderEntry(e.name))
                    continue;
                auto target = entryTarget(folder, e.name);
                std::uint64_t bytes = 0;
                ok = target && inflateEntry(own, e, *target, limits.entryBytes, totalLeft, bytes) == UnzipFault::None;
                if (!ok)
                    break;
                files.bytes += bytes;
                if (bytes == 0)
                    files.empty.emplace_back(i, e.name);
                else
                    ++files.written;
            }
        } catch (...) {
            ok = false; // unpacked in order, which raises as it does
        }
        files.whole = ok && step == UNZ_END_OF_LIST_OF_FILE;
        unzClose(own);
    };
    std::thread others;
    try {
        others = std::thread(unpackOthers);
    } catch (...) {
        return std::nullopt; // no thread: unpacked in order
    }
    bool inMemoryWhole = false;
    Entry e;
    try {
        rc = unzGoToFirstFile(zf);
        for (long i = 0; rc == UNZ_OK && i < at; ++i)
            rc = unzGoToNextFile(zf);
        if (rc == UNZ_OK && currentEntry(zf, e)) {
            std::uint64_t totalLeft = limits.totalBytes;
            inMemoryWhole = inflateEntryInto(zf, e, limits.entryBytes, totalLeft, inMemoryBytes) == UnzipFault::None;
        }
    } catch (...) {
        others.join(); // it uses this call's state
        throw;
    }
    others.join();
    if (!inMemoryWhole || !files.whole || files.bytes > limits.totalBytes ||
        inMemoryBytes.size() > limits.totalBytes - files.bytes) {
        // the folder as it was (empty) for the unpacking in order, which
        // leaves what that leaves
        inMemoryBytes.clear();
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code rm;
            fs::remove_all(it->path(), rm);
        }
        return std::nullopt;
    }
    UnzipReport report;
    report.written = files.written;
    if (inMemoryBytes.empty())
        files.empty.emplace_back(at, e.name);
    else
        ++report.written;
    std::sort(files.empty.begin(), files.empty.end());
    for (auto& [place, name] : files.empty)
        report.emptyEntries.push_back(std::move(name));
    return report;
}

} // namespace

bool zipEntriesSafe(const std::string& archive, const std::string& folder, std::string* refused)
{
    unzFile zf = unzOpen64(archive.c_str());
    if (!zf)
        return false;
    const UnzipReport r = checkEntries(zf, folder, kNoLimits.entries);
    unzClose(zf);
    if (r.fault == UnzipFault::UnsafeEntry && refused)
        *refused = r.entry;
    return r.whole();
}

int unzipToFolder(const std::string& archive, const std::string& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!zipEntriesSafe(archive, folder))
        return 0;
    unzFile zf = unzOpen64(archive.c_str());
    if (!zf)
        return 0;
    int written = 0;
    std::uint64_t totalLeft = kNoLimits.totalBytes;
    for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
        Entry e;
        if (!currentEntry(zf, e) || isFolderEntry(e.name))
            continue;
        auto target = entryTarget(folder, e.name);
        if (!target)
            continue;
        // an entry that cannot be read or written is skipped
        std::uint64_t bytes = 0;
        if (inflateEntry(zf, e, *target, kNoLimits.entryBytes, totalLeft, bytes) == UnzipFault::None && bytes > 0)
            ++written;
    }
    unzClose(zf);
    return written;
}

UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits)
{
    std::string none;
    return unzipWhole(archive, folder, limits, std::string_view(), none);
}

UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                       std::string_view inMemory, std::string& inMemoryBytes)
{
    inMemoryBytes.clear();
    std::error_code ec;
    fs::create_directories(folder, ec);
    unzFile zf = unzOpen64(archive.c_str());
    if (!zf) {
        UnzipReport r;
        if (!emptyArchive(archive))
            r.fault = UnzipFault::CannotOpen;
        return r;
    }
    UnzipReport report = checkEntries(zf, folder, limits.entries);
    if (report.whole() && !inMemory.empty() && fs::is_empty(folder, ec) && !ec) {
        unz_global_info64 info{};
        if (unzGetGlobalInfo64(zf, &info) == UNZ_OK && info.number_entry > 1)
            if (std::optional<UnzipReport> beside = unzipBeside(zf, archive, folder, limits, inMemory, inMemoryBytes)) {
                unzClose(zf);
                return *beside;
            }
    }
    std::uint64_t totalLeft = limits.totalBytes;
    int rc = report.whole() && holdsEntries(zf, report) ? unzGoToFirstFile(zf) : UNZ_END_OF_LIST_OF_FILE;
    for (; rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
        Entry e;
        if (!currentEntry(zf, e)) {
            report.fault = UnzipFault::CannotOpen;
            break;
        }
        if (isFolderEntry(e.name))
            continue;
        std::uint64_t bytes = 0;
        if (isTopLevelEntry(e, inMemory)) {
            report.fault = inflateEntryInto(zf, e, limits.entryBytes, totalLeft, inMemoryBytes);
            bytes = inMemoryBytes.size();
        } else {
            auto target = entryTarget(folder, e.name);
            if (!target) {
                report.fault = UnzipFault::UnsafeEntry;
                report.entry = e.name;
                break;
            }
            report.fault = inflateEntry(zf, e, *target, limits.entryBytes, totalLeft, bytes);
        }
        if (!report.whole()) {
            report.entry = e.name;
            break;
        }
        if (bytes == 0)
            report.emptyEntries.push_back(e.name);
        else
            ++report.written;
    }
    if (report.whole() && rc != UNZ_END_OF_LIST_OF_FILE)
        report.fault = UnzipFault::CannotOpen;
    unzClose(zf);
    return report;
}
