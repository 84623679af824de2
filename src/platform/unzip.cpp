#include "platform/unzip.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/timestamps.h"
#include "platform/zipcrc.h"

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

// The folder entries are unpacked into, with its real path (links
// followed), found once for all of its entries, and the names straight in
// it: listed once, then each file the unpacking writes there added, so that
// an entry's name is found as resolvePath finds it without a listing of the
// folder for every entry.
struct UnpackFolder {
    fs::path folder;
    explicit UnpackFolder(const fs::path& f) : folder(f) {}

    // The folder's real path (links followed), found when first asked for;
    // nullptr when it cannot be found.
    const fs::path* real() const
    {
        if (!realAsked_) {
            std::error_code ec;
            real_ = fs::weakly_canonical(folder, ec);
            known_ = !ec;
            realAsked_ = true;
        }
        return known_ ? &real_ : nullptr;
    }

    // The name straight in the folder as resolvePath finds it: as spelt when
    // it is there, else the first in name order that differs from it only in
    // letter case, else as spelt; nullopt when the folder cannot be listed.
    std::optional<std::string> nameHere(const std::string& name) const
    {
        if (!listed_) {
            std::error_code ec;
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                names_.push_back(it->path().filename().native());
            if (ec)
                return std::nullopt;
            listed_ = true;
        }
        const std::string* found = nameFoundAmong(names_, name);
        return found ? *found : name;
    }
    // An entry's file after its unpacking (inflateEntry): there when it was
    // written whole with bytes, else removed.
    void unpacked(const fs::path& file, bool there) const
    {
        if (!listed_ || file != folder / file.filename())
            return;
        const std::string name = file.filename().native();
        const auto at = std::find(names_.begin(), names_.end(), name);
        if (there && at == names_.end())
            names_.push_back(name);
        else if (!there && at != names_.end())
            names_.erase(at);
    }

private:
    mutable bool listed_ = false;
    mutable std::vector<std::string> names_;
    mutable bool realAsked_ = false, known_ = false;
    mutable fs::path real_;
};

// Where the entry goes: existing components found regardless of case, and
// the result checked to stay inside the folder once links are followed.
// `absent`, when given: whether nothing was at the target when it was looked
// at. A link at the entry's own place refuses it (it would be written
// through) unless `linkReplaced` (the entry is renamed into its place,
// which replaces the link).
std::optional<fs::path> entryTarget(const UnpackFolder& base, const std::string& name, bool* absent = nullptr,
                                    bool linkReplaced = false, bool* folderThere = nullptr)
{
    auto parts = entryComponents(name);
    if (!parts)
        return std::nullopt;
    std::error_code ec;
    if (parts->size() == 1) {
        // a name straight in the folder (neither "." nor ".."): it stays
        // inside; found among the folder's names
        const std::optional<std::string> here = base.nameHere(parts->front());
        if (here) {
            const fs::path target = base.folder / *here;
            // an existing link at the entry's own place would be written through
            const fs::file_status status = fs::symlink_status(target, ec);
            if (fs::is_symlink(status) && !linkReplaced)
                return std::nullopt;
            if (absent)
                *absent = !fs::exists(status);
            if (folderThere)
                *folderThere = fs::is_directory(status);
            return target;
        }
    }
    std::string text;
    for (const std::string& p : *parts)
        text += (text.empty() ? "" : "\\") + p;
    auto target = resolveInside(base.folder.string(), text);
    const fs::path* real = base.real();
    if (!target || !real)
        return std::nullopt;
    // a name straight in the folder (one name, neither "." nor "..") that is
    // no link is followed to the real folder and that name: it stays inside
    // without a walk of its own; a deeper one is followed link by link
    if (parts->size() > 1) {
        const fs::path realTarget = fs::weakly_canonical(*target, ec);
        if (ec || !within(realTarget, *real) || realTarget == *real)
            return std::nullopt;
    }
    // an existing link at the entry's own place would be written through
    const fs::file_status status = fs::symlink_status(*target, ec);
    if (fs::is_symlink(status) && !linkReplaced)
        return std::nullopt;
    if (absent)
        *absent = !fs::exists(status);
    if (folderThere)
        *folderThere = fs::is_directory(status);
    return target;
}

// The entry's time given to the open file (its path is not walked again).
void setEntryTime(int fd, const tm_unz& t)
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
    ::futimens(fd, times);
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

// A write's error as a fault: the disk, the quota or the file size limit
// reached is a full disk.
UnzipFault writeFault(int err)
{
    return err == ENOSPC || err == EDQUOT || err == EFBIG ? UnzipFault::DiskFull : UnzipFault::WriteFailed;
}

// The fault of `got` more bytes of an entry `bytes` long so far: past the
// entry's limit, or past what the archive has left of its own.
UnzipFault limitFault(std::uint64_t got, std::uint64_t entryLimit, std::uint64_t bytes, std::uint64_t totalLeft)
{
    if (got > entryLimit - bytes)
        return UnzipFault::EntryTooLarge;
    return got > totalLeft ? UnzipFault::ArchiveTooLarge : UnzipFault::None;
}

// The archive's file as minizip reads it (its directory, the entries'
// headers, an entry it inflates itself) through a descriptor already open
// on it (the room's, below), so that the archive is opened once and is one
// file for both. minizip looks for the archive's directory by reading back
// from its end a kilobyte at a time, as far as 64 KiB back, each step a seek
// and a read of its own through a stdio stream: here it reads from a block
// of 16 KiB read at once, and a read of a block or more goes straight to
// its buffer.
class ArchiveFile {
public:
    // False when the file's size cannot be read.
    bool start(int fd)
    {
        struct stat st{};
        if (fd < 0 || ::fstat(fd, &st) != 0)
            return false;
        fd_ = fd;
        size_ = static_cast<std::uint64_t>(st.st_size);
        at_ = blockAt_ = 0;
        blockLength_ = 0;
        failed_ = false;
        return true;
    }
    // minizip's file functions over this file (`this` their stream).
    zlib_filefunc64_def functions()
    {
        zlib_filefunc64_def f{};
        f.zopen64_file = &ArchiveFile::open;
        f.zread_file = &ArchiveFile::read;
        f.zwrite_file = &ArchiveFile::write;
        f.ztell64_file = &ArchiveFile::tell;
        f.zseek64_file = &ArchiveFile::seek;
        f.zclose_file = &ArchiveFile::close;
        f.zerror_file = &ArchiveFile::error;
        f.opaque = this;
        return f;
    }

private:
    static constexpr size_t kBlock = 16384;

    static voidpf ZCALLBACK open(voidpf opaque, const void*, int mode)
    {
        return (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) == ZLIB_FILEFUNC_MODE_READ ? opaque : nullptr;
    }
    static uLong ZCALLBACK read(voidpf, voidpf stream, void* to, uLong size)
    {
        return static_cast<uLong>(static_cast<ArchiveFile*>(stream)->readAt(static_cast<char*>(to), size));
    }
    static uLong ZCALLBACK write(voidpf, voidpf, const void*, uLong) { return 0; }
    static ZPOS64_T ZCALLBACK tell(voidpf, voidpf stream) { return static_cast<ArchiveFile*>(stream)->at_; }
    static long ZCALLBACK seek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
    {
        ArchiveFile& f = *static_cast<ArchiveFile*>(stream);
        switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET:
            f.at_ = offset;
            return 0;
        case ZLIB_FILEFUNC_SEEK_CUR:
            f.at_ += offset;
            return 0;
        case ZLIB_FILEFUNC_SEEK_END:
            f.at_ = f.size_ + offset;
            return 0;
        default:
            return -1;
        }
    }
    static int ZCALLBACK close(voidpf, voidpf) { return 0; } // the room closes the descriptor
    static int ZCALLBACK error(voidpf, voidpf stream) { return static_cast<ArchiveFile*>(stream)->failed_ ? 1 : 0; }

    // `length` bytes at `from` into `to`: how many were read (fewer at the
    // file's end; a failure is kept for error()).
    size_t readFile(char* to, size_t length, std::uint64_t from)
    {
        size_t got = 0;
        while (got < length) {
            const ssize_t n = ::pread(fd_, to + got, length - got, static_cast<off_t>(from + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                failed_ = true;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        return got;
    }
    size_t readAt(char* to, size_t size)
    {
        size_t done = 0;
        while (done < size && at_ < size_) {
            if (at_ >= blockAt_ && at_ < blockAt_ + blockLength_) {
                const size_t n = static_cast<size_t>(std::min<std::uint64_t>(size - done, blockAt_ + blockLength_ - at_));
                std::memcpy(to + done, block_.get() + (at_ - blockAt_), n);
                done += n;
                at_ += n;
                continue;
            }
            if (size - done >= kBlock) {
                const size_t n = readFile(to + done, size - done, at_);
                done += n;
                at_ += n;
                break;
            }
            if (!block_)
                block_ = std::make_unique_for_overwrite<char[]>(kBlock);
            blockAt_ = at_ - at_ % kBlock;
            blockLength_ = readFile(block_.get(), static_cast<size_t>(std::min<std::uint64_t>(kBlock, size_ - blockAt_)), blockAt_);
            if (at_ >= blockAt_ + blockLength_)
                break; // the file ended sooner than its size said
        }
        return done;
    }

    int fd_ = -1;
    std::uint64_t size_ = 0, at_ = 0;
    std::unique_ptr<char[]> block_;
    std::uint64_t blockAt_ = 0;
    size_t blockLength_ = 0;
    bool failed_ = false;
};

// Room for an entry's bytes on their way to its file: one piece of 16 KiB
// for all the entries of an archive, made when the first is written and not
// cleared (the inflater writes every byte that is written out). With the
// archive's file open (`archive`), its deflated entries are read from it 64
// KiB at a time into a second piece and inflated here (inflateHere).
class InflateRoom {
public:
    InflateRoom() = default;
    explicit InflateRoom(const std::string& archivePath) : archive(::open(archivePath.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~InflateRoom()
    {
        if (archive >= 0)
            ::close(archive);
    }
    InflateRoom(const InflateRoom&) = delete;
    InflateRoom& operator=(const InflateRoom&) = delete;

    std::span<char> piece()
    {
        if (!bytes_)
            bytes_ = std::make_unique_for_overwrite<char[]>(kSize);
        return {bytes_.get(), kSize};
    }
    // The archive opened for minizip through the room's descriptor (or by
    // its path when the room has none).
    unzFile openArchive(const std::string& archivePath)
    {
        if (!file_.start(archive))
            return unzOpen64(archivePath.c_str());
        zlib_filefunc64_def functions = file_.functions();
        return unzOpen2_64(archivePath.c_str(), &functions);
    }
    std::span<unsigned char> deflatedPiece()
    {
        if (!deflated_)
            deflated_ = std::make_unique_for_overwrite<unsigned char[]>(kDeflatedSize);
        return {deflated_.get(), kDeflatedSize};
    }
    // The pieces given back and the archive's file closed, once nothing is
    // left to inflate.
    void release()
    {
        bytes_.reset();
        deflated_.reset();
        if (archive >= 0)
            ::close(archive);
        archive = -1;
    }

    int archive = -1;

private:
    // The inflated bytes 16 KiB at a time, as minizip's own: a first
    // unpacking of a process writes each page of its pieces fresh. The
    // deflated bytes are read 64 KiB at a time: the inflater copies what
    // each call makes into its window, and a smaller piece of input ends
    // its calls sooner (the cluster's inflate took 2 % more instructions).
    static constexpr size_t kSize = 16384;
    static constexpr size_t kDeflatedSize = 65536;
    ArchiveFile file_;
    std::unique_ptr<char[]> bytes_;
    std::unique_ptr<unsigned char[]> deflated_;
};

// Whether the entry is inflated here rather than by minizip: a deflated
// entry, not encrypted, of an archive whose file is open. minizip hands the
// inflater its bytes 16 KiB at a time and checks them with zlib's CRC; here
// they are read 64 KiB at a time and checked with the folded CRC.
bool inflatedHere(const Entry& e, const InflateRoom& room)
{
    return room.archive >= 0 && e.info.compression_method == Z_DEFLATED && (e.info.flag & 1) == 0;
}

// Opens the current entry: its deflated bytes alone (raw) when it is
// inflated here.
bool openEntry(unzFile zf, const Entry& e, const InflateRoom& room)
{
    return (inflatedHere(e, room) ? unzOpenCurrentFile2(zf, nullptr, nullptr, 1) : unzOpenCurrentFile(zf)) == UNZ_OK;
}

// The deflated bytes of an entry inflated here (inflatedHere, opened raw),
// read from the archive's file where minizip found them, a piece at a time
// into `in`, and inflated.
class DeflatedStream {
public:
    enum class Step {
        More,    // more bytes to come
        End,     // the deflated stream ended
        Damaged, // damaged, or cut short: its deflated bytes end before the stream
    };

    DeflatedStream() = default;
    ~DeflatedStream() { end(); }
    DeflatedStream(const DeflatedStream&) = delete;
    DeflatedStream& operator=(const DeflatedStream&) = delete;

    // False when the entry's deflated bytes cannot be found or inflated.
    bool start(unzFile zf, const Entry& e, int archive, std::span<unsigned char> in)
    {
        end();
        zs_ = z_stream{};
        archive_ = archive;
        in_ = in;
        at_ = unzGetCurrentFileZStreamPos64(zf);
        left_ = e.info.compressed_size;
        if (at_ == 0 || inflateInit2(&zs_, -MAX_WBITS) != Z_OK)
            return false;
        live_ = true;
        return true;
    }
    void end()
    {
        if (live_)
            ::inflateEnd(&zs_);
        live_ = false;
    }

    // Inflates into `to`, reading more deflated bytes first when the
    // inflater has none left: `got` the bytes inflated (also with Damaged).
    Step step(std::span<char> to, std::uint64_t& got)
    {
        got = 0;
        if (zs_.avail_in == 0 && left_ > 0) {
            ssize_t n;
            do
                n = ::pread(archive_, in_.data(), std::min<std::uint64_t>(in_.size(), left_), static_cast<off_t>(at_));
            while (n < 0 && errno == EINTR);
            if (n <= 0)
                return Step::Damaged;
            at_ += static_cast<std::uint64_t>(n);
            left_ -= static_cast<std::uint64_t>(n);
            zs_.next_in = in_.data();
            zs_.avail_in = static_cast<uInt>(n);
        }
        zs_.next_out = reinterpret_cast<Bytef*>(to.data());
        zs_.avail_out = static_cast<uInt>(to.size());
        const int rc = ::inflate(&zs_, Z_NO_FLUSH);
        got = static_cast<std::uint64_t>(to.size() - zs_.avail_out);
        if (rc == Z_STREAM_END)
            return Step::End;
        if ((rc != Z_OK && rc != Z_BUF_ERROR) || (zs_.avail_in == 0 && left_ == 0 && got == 0))
            return Step::Damaged;
        return Step::More;
    }

private:
    z_stream zs_{};
    bool live_ = false;
    int archive_ = -1;
    std::span<unsigned char> in_;
    std::uint64_t at_ = 0, left_ = 0;
};

// readEntry for an entry inflated here (inflatedHere, opened raw): its
// deflated bytes inflated (DeflatedStream), counted against the limits as
// they come out and checked against the CRC and the size of its header once
// inflated. As minizip does, no more is inflated than the header declares.
template <class Room, class Take>
UnzipFault inflateHere(unzFile zf, const Entry& e, std::uint64_t entryLimit, std::uint64_t& totalLeft,
                       std::uint64_t& bytes, InflateRoom& pieces, Room& room, Take& take)
{
    DeflatedStream stream;
    if (!stream.start(zf, e, pieces.archive, pieces.deflatedPiece())) {
        unzCloseCurrentFile(zf);
        return UnzipFault::DamagedEntry;
    }
    UnzipFault fault = UnzipFault::None;
    std::uint32_t crc = 0;
    const std::uint64_t declared = e.info.uncompressed_size;
    while (bytes < declared) {
        std::span<char> to = room(bytes);
        if (to.size() > declared - bytes)
            to = to.first(static_cast<size_t>(declared - bytes));
        std::uint64_t got = 0;
        const DeflatedStream::Step step = stream.step(to, got);
        if (got > 0) {
            fault = limitFault(got, entryLimit, bytes, totalLeft);
            if (fault != UnzipFault::None)
                break;
            crc = zipCrc(crc, reinterpret_cast<const unsigned char*>(to.data()), static_cast<size_t>(got));
            fault = take(static_cast<size_t>(got));
            if (fault != UnzipFault::None)
                break;
            bytes += got;
            totalLeft -= got;
        }
        if (step == DeflatedStream::Step::End)
            break;
        if (step == DeflatedStream::Step::Damaged) {
            fault = UnzipFault::DamagedEntry;
            break;
        }
    }
    stream.end();
    unzCloseCurrentFile(zf);
    if (fault == UnzipFault::None && (bytes != declared || crc != e.info.crc))
        fault = UnzipFault::DamagedEntry;
    return fault;
}

// Reads the opened current entry to its end, counted against the limits as
// the bytes come out of the inflater: `room(bytes)` is where the next bytes
// go (`bytes` read so far), `take(n)` takes the n bytes read there (a fault
// when it cannot). `totalLeft` is what the archive limit still allows and is
// lowered by the bytes taken; `bytes` gets the entry's size. The entry is
// closed.
template <class Room, class Take>
UnzipFault readEntry(unzFile zf, const Entry& e, std::uint64_t entryLimit, std::uint64_t& totalLeft,
                     std::uint64_t& bytes, InflateRoom& pieces, Room&& room, Take&& take)
{
    bytes = 0;
    if (inflatedHere(e, pieces))
        return inflateHere(zf, e, entryLimit, totalLeft, bytes, pieces, room, take);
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
        fault = limitFault(got, entryLimit, bytes, totalLeft);
        if (fault != UnzipFault::None)
            break;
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
// over it only when whole, under the limits (readEntry), through `room`; an
// entry that cannot be read or written whole leaves the old file as it was.
// The file takes the entry's time before it is renamed. An entry that holds
// no bytes removes the old file (once it was read to its end) and writes
// nothing. `parentThere`: the target's folder is known to be there (nothing
// to make); `absent`: nothing was at the target just before (nothing to
// remove); `ownFolder`: the folder is the unpacking's own, discarded whole
// when the unpacking is not (an absent target is then written in place, and
// removed again at a fault).
UnzipFault inflateEntry(unzFile zf, const Entry& e, const fs::path& target, std::uint64_t entryLimit,
                        std::uint64_t& totalLeft, std::uint64_t& bytes, InflateRoom& room, bool parentThere = false,
                        bool absent = false, bool ownFolder = false)
{
    std::error_code ec;
    bytes = 0;
    if (!parentThere)
        fs::create_directories(target.parent_path(), ec);
    if (!openEntry(zf, e, room))
        return UnzipFault::DamagedEntry;
    // in place: O_EXCL and O_NOFOLLOW, so that nothing put there since it
    // was looked at (a link least of all) is written through
    const bool inPlace = ownFolder && absent;
    const fs::path part = inPlace ? target : fs::path(target.string() + ".unzip-part");
    const int flags = inPlace ? O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC : O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    int fd = -1;
    bool opened = false;
    const std::span<char> buf = room.piece();
    UnzipFault fault = readEntry(
        zf, e, entryLimit, totalLeft, bytes, room, [buf](std::uint64_t) { return buf; },
        [&](size_t n) {
            if (fd < 0) {
                fd = ::open(part.c_str(), flags, 0644);
                opened = fd >= 0;
            }
            return fd >= 0 && writeAll(fd, buf.data(), n) ? UnzipFault::None : writeFault(errno);
        });
    if (fd >= 0 && fault == UnzipFault::None && bytes > 0)
        setEntryTime(fd, e.info.tmu_date);
    if (fd >= 0 && ::close(fd) != 0 && fault == UnzipFault::None)
        fault = writeFault(errno);
    if (fault != UnzipFault::None || bytes == 0) {
        if (opened || !inPlace) // in place, only a file of its own
            fs::remove(part, ec);
        if (fault == UnzipFault::None && !absent)
            fs::remove(target, ec); // an empty entry, read whole: the old file goes
        return fault;
    }
    if (!inPlace && ::rename(part.c_str(), target.c_str()) != 0) {
        const int err = errno;
        fs::remove(part, ec);
        return writeFault(err);
    }
    return UnzipFault::None;
}

// Inflates the current entry into a temporary file beside its place in the
// folder (openTemporaryBeside), under the limits (readEntry), through
// `room`, with the entry's time; once whole, `batch` takes it over to put it
// into effect with its other files. The folders on the way to the place that
// are not there are made (and handed to the batch); `parentThere`: the
// place's folder is known to be there. An entry that holds no bytes writes
// nothing; one that cannot be read or written whole leaves nothing behind.
UnzipFault inflateBeside(unzFile zf, const Entry& e, const fs::path& place, std::uint64_t entryLimit,
                         std::uint64_t& totalLeft, std::uint64_t& bytes, InflateRoom& room, AtomicWriteBatch& batch,
                         bool parentThere)
{
    bytes = 0;
    if (!parentThere) {
        // the folders not there, the outermost made first
        std::vector<fs::path> missing;
        std::error_code ec;
        for (fs::path at = place.parent_path(); !at.empty() && !fs::exists(fs::symlink_status(at, ec));
             at = at.parent_path())
            missing.push_back(at);
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            if (::mkdir(it->c_str(), 0777) != 0)
                return writeFault(errno);
            batch.folderMade(*it);
        }
    }
    if (!openEntry(zf, e, room))
        return UnzipFault::DamagedEntry;
    int fd = -1;
    std::string temporary;
    const std::span<char> buf = room.piece();
    UnzipFault fault = readEntry(
        zf, e, entryLimit, totalLeft, bytes, room, [buf](std::uint64_t) { return buf; },
        [&](size_t n) {
            if (fd < 0 && (fd = openTemporaryBeside(place, temporary)) < 0)
                return writeFault(errno);
            return writeAll(fd, buf.data(), n) ? UnzipFault::None : writeFault(errno);
        });
    if (fd < 0)
        return fault; // no byte came (an empty entry), or none could be written
    if (fault != UnzipFault::None) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return fault;
    }
    setEntryTime(fd, e.info.tmu_date);
    batch.adopt(place, std::move(temporary), fd);
    return UnzipFault::None;
}

// Room for `bytes` in the bytes an entry is inflated into (what they hold
// is written over), and their length once it is inflated: a string clears
// the room it grows by, mapped bytes clear nothing.
void roomFor(std::string& out, size_t bytes)
{
    if (out.size() < bytes)
        out.resize(bytes);
}
void roomFor(MappedBytes& out, size_t bytes)
{
    if (out.size() < bytes)
        out.resizeForOverwrite(bytes);
}
void cutTo(std::string& out, size_t bytes) { out.resize(bytes); }
void cutTo(MappedBytes& out, size_t bytes) { out.resizeForOverwrite(bytes); }

// The current entry inflated into `out`, under the same limits as a file.
// The storage `out` already has is written over, not cleared first (the
// league cluster runs to megabytes, kept by the caller from one unpacking to
// the next); only room beyond it is made.
template <class Bytes>
UnzipFault inflateEntryInto(unzFile zf, const Entry& e, std::uint64_t entryLimit, std::uint64_t& totalLeft,
                            Bytes& out, InflateRoom& pieces)
{
    if (!openEntry(zf, e, pieces)) {
        out.clear();
        return UnzipFault::DamagedEntry;
    }
    // room for the size the header declares (one more: its end is seen in
    // the same read), within the limits; the bytes decide, not the header
    size_t room = static_cast<size_t>(std::min<std::uint64_t>({e.info.uncompressed_size, entryLimit, totalLeft}) + 1);
    roomFor(out, room);
    const std::uint64_t limit = entryLimit, left = totalLeft;
    std::uint64_t bytes = 0;
    const UnzipFault fault = readEntry(
        zf, e, entryLimit, totalLeft, bytes, pieces,
        [&out, &room, limit, left](std::uint64_t at) {
            if (at == room) { // more than declared: room up to the limits (and one more)
                room = static_cast<size_t>(std::min<std::uint64_t>(at * 2, std::min(limit, left) + 1));
                roomFor(out, room);
            }
            return std::span<char>(out.data() + at, std::min<size_t>(room - at, size_t{1} << 30));
        },
        [](size_t) { return UnzipFault::None; });
    cutTo(out, fault == UnzipFault::None ? static_cast<size_t>(bytes) : 0);
    return fault;
}

// True when the entry is the top-level file of that name (any letter case).
bool isTopLevelName(const std::string& entry, std::string_view name)
{
    if (name.empty())
        return false;
    const auto parts = entryComponents(entry);
    return parts && parts->size() == 1 && sameNameNoCase(parts->front(), name);
}
bool isTopLevelEntry(const Entry& e, std::string_view name) { return isTopLevelName(e.name, name); }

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

// An entry's path as a key that is the same whatever the letter case of its
// names.
std::string foldedKey(const std::vector<std::string>& parts, size_t count)
{
    std::string key;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            key += '/';
        key += parts[i];
    }
    return lowerAscii(std::move(key));
}

// The name check of every entry, and their number against the limit. A file
// entry that has the name of a folder other entries are in (whatever the
// letter case) could never be unpacked beside them: the archive clashes
// with itself.
// A file entry's place beside the files (unzipBeside).
struct EntryPlace {
    std::string entry; // as the archive names it
    fs::path place;    // entryTarget's, a link at it replaced
    bool folderThere;  // a folder stands at the place
};

// With `places`, each file entry's place in the order of the entries, for an
// unpacking beside the files (unzipBeside).
UnzipReport checkEntries(unzFile zf, const UnpackFolder& folder, long entryLimit,
                         std::vector<EntryPlace>* places = nullptr)
{
    UnzipReport report;
    if (!holdsEntries(zf, report))
        return report;
    std::vector<std::pair<std::string, std::string>> files; // (key, entry name)
    std::vector<std::string> folders;                      // keys of the folders entries are in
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
        if (ok && isFolderEntry(e.name)) {
            ok = entryComponents(e.name).has_value();
        } else if (ok) {
            bool folderThere = false;
            auto place = entryTarget(folder, e.name, nullptr, places != nullptr, &folderThere);
            ok = place.has_value();
            if (ok && places)
                places->push_back({e.name, std::move(*place), folderThere});
        }
        if (!ok) {
            report.fault = UnzipFault::UnsafeEntry;
            report.entry = e.name;
            return report;
        }
        const auto parts = entryComponents(e.name);
        const bool folderEntry = isFolderEntry(e.name);
        for (size_t n = 1; n < parts->size() + (folderEntry ? 1 : 0); ++n)
            folders.push_back(foldedKey(*parts, n));
        if (!folderEntry)
            files.emplace_back(foldedKey(*parts, parts->size()), e.name);
    }
    // the walk ends with "no more entries"; anything else is a broken directory
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        report.fault = UnzipFault::CannotOpen;
        return report;
    }
    std::sort(folders.begin(), folders.end());
    for (const auto& [key, name] : files)
        if (std::binary_search(folders.begin(), folders.end(), key)) {
            report.fault = UnzipFault::ClashingEntry;
            report.entry = name;
            break;
        }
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

} // namespace

bool zipEntriesSafe(const std::string& archive, const std::string& folder, std::string* refused)
{
    unzFile zf = unzOpen64(archive.c_str());
    if (!zf)
        return false;
    const UnzipReport r = checkEntries(zf, UnpackFolder(folder), kNoLimits.entries);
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
    const UnpackFolder base(folder);
    InflateRoom room;
    for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
        Entry e;
        if (!currentEntry(zf, e) || isFolderEntry(e.name))
            continue;
        auto target = entryTarget(base, e.name);
        if (!target)
            continue;
        // an entry that cannot be read or written is skipped
        std::uint64_t bytes = 0;
        const bool whole = inflateEntry(zf, e, *target, kNoLimits.entryBytes, totalLeft, bytes, room) == UnzipFault::None;
        base.unpacked(*target, whole && bytes > 0);
        if (whole && bytes > 0)
            ++written;
    }
    unzClose(zf);
    return written;
}

// ---- An install over a folder's files, all or nothing ---------------------------------

namespace {

// The folder an install stages in sits beside the folder it installs into
// (on the same disk, so that its files are renamed into place), named
// "." + the folder's name + ".install-" + six letters or digits. It holds
// "new" (the archive unpacked and checked), "old" (the files the new ones
// replace, each under its number, until the install is done) and, while the
// files are swapped, "journal": one record a file, "o" (a file stood there)
// or "n", its number, the length of its path below the folder and the path.
constexpr const char* kInstallMark = ".install-";
constexpr const char* kJournal = "journal";

// Flushes a file, or a folder's names, to the disk; false with errno set.
bool flushToDisk(const fs::path& path, bool folder)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    errno = err;
    return ok;
}

// One file of an install: its new file put in place of the old (or the old
// one removed, for an entry that holds no bytes), undone when the install is not.
struct InstallSwap {
    fs::path target;      // in the folder
    std::string relative; // the target below the folder, as the journal names it
    fs::path staged;      // the new file in the stage; empty when the entry removes its file
    bool hadOld = false;  // a file stood at the target
    bool backedUp = false, placed = false;
};

// A stage of an install (above), locked (flock) while an install or a
// recovery works in it: another process's recovery leaves it alone.
// Removed when it goes, unless kept for a recovery to finish.
class InstallStage {
public:
    // A new stage beside `folder`; made() says whether it could be.
    explicit InstallStage(const fs::path& folder)
    {
        std::string name = (folder.parent_path() / ("." + folder.filename().string() + kInstallMark + "XXXXXX")).string();
        if (!::mkdtemp(name.data()))
            return;
        path_ = name;
        if (!lock() || ::mkdir((path_ / "new").c_str(), 0700) != 0 || ::mkdir((path_ / "old").c_str(), 0700) != 0) {
            const int err = errno;
            std::error_code ec;
            fs::remove_all(path_, ec);
            if (fd_ >= 0)
                ::close(fd_);
            fd_ = -1;
            path_.clear();
            errno = err;
        }
    }
    // An existing stage, taken when no one holds it.
    InstallStage(const fs::path& existing, bool) : path_(existing)
    {
        if (!lock())
            path_.clear();
    }
    ~InstallStage() { remove(); }
    InstallStage(const InstallStage&) = delete;
    InstallStage& operator=(const InstallStage&) = delete;

    bool made() const { return !path_.empty(); }
    const fs::path& path() const { return path_; }
    fs::path fresh() const { return path_ / "new"; }
    fs::path backup(size_t number) const { return path_ / "old" / std::to_string(number); }
    fs::path journal() const { return path_ / kJournal; }
    // Left for a recovery (its journal says what to put back).
    void keep() { keep_ = true; }

private:
    // The lock on the folder at the stage's path (another install's recovery
    // may have removed it, and another made one of that name since).
    bool lock()
    {
        fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat held {}, there {};
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd_, &held) == 0 &&
            ::lstat(path_.c_str(), &there) == 0 && held.st_ino == there.st_ino && held.st_dev == there.st_dev)
            return true;
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        return false;
    }
    void remove()
    {
        std::error_code ec;
        if (!path_.empty() && fd_ >= 0 && !keep_)
            fs::remove_all(path_, ec);
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        path_.clear();
    }
    fs::path path_;
    int fd_ = -1;
    bool keep_ = false;
};

std::string journalText(const std::vector<InstallSwap>& swaps)
{
    std::string text;
    for (size_t i = 0; i < swaps.size(); ++i)
        text += std::string(swaps[i].hadOld ? "o " : "n ") + std::to_string(i) + " " +
                std::to_string(swaps[i].relative.size()) + " " + swaps[i].relative + "\n";
    return text;
}

// The records of a journal; none past a record it cannot read.
struct JournalRecord {
    bool hadOld = false;
    size_t number = 0;
    std::string relative;
};
std::vector<JournalRecord> journalRecords(const std::string& text)
{
    std::vector<JournalRecord> records;
    size_t at = 0;
    const auto number = [&](size_t& n) {
        const size_t end = text.find(' ', at);
        if (end == std::string::npos || end == at || end - at > 9)
            return false;
        n = 0;
        for (size_t i = at; i < end; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            n = n * 10 + static_cast<size_t>(text[i] - '0');
        }
        at = end + 1;
        return true;
    };
    while (at + 2 <= text.size() && (text[at] == 'o' || text[at] == 'n') && text[at + 1] == ' ') {
        JournalRecord r;
        r.hadOld = text[at] == 'o';
        at += 2;
        size_t length = 0;
        if (!number(r.number) || !number(length) || at + length >= text.size() || text[at + length] != '\n')
            break;
        r.relative = text.substr(at, length);
        at += length + 1;
        records.push_back(std::move(r));
    }
    return records;
}

// Puts back what an install that a kill cut short swapped: each old file
// from the stage, and the new files that had no old one removed. False when
// something could not be put back (the stage then stays for the next try).
bool putBack(const InstallStage& stage, const fs::path& folder)
{
    std::string text;
    if (std::FILE* f = std::fopen(stage.journal().c_str(), "rb")) {
        char buf[8192];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            text.append(buf, n);
        std::fclose(f);
    } else {
        return errno == ENOENT; // no journal: nothing of it was swapped, or all of it was done
    }
    bool whole = true;
    for (const JournalRecord& r : journalRecords(text)) {
        const auto parts = entryComponents(r.relative);
        if (!parts)
            continue;
        fs::path target = folder;
        for (const std::string& p : *parts)
            target /= p;
        std::error_code ec;
        const fs::path backup = stage.backup(r.number);
        if (r.hadOld && fs::exists(fs::symlink_status(backup, ec)))
            whole = ::rename(backup.c_str(), target.c_str()) == 0 && whole;
        else if (!r.hadOld && ::unlink(target.c_str()) != 0 && errno != ENOENT)
            whole = false;
    }
    if (whole) {
        flushToDisk(folder, true);
        ::unlink(stage.journal().c_str());
    }
    return whole;
}

// The swaps of an install undone, last first; false when one could not be
// (the journal then stays for a recovery).
bool undoSwaps(std::vector<InstallSwap>& swaps, size_t done, const InstallStage& stage)
{
    bool whole = true;
    for (size_t i = done; i-- > 0;) {
        InstallSwap& s = swaps[i];
        if (s.placed && ::rename(s.target.c_str(), s.staged.c_str()) != 0)
            whole = false;
        if (s.backedUp && ::rename(stage.backup(i).c_str(), s.target.c_str()) != 0)
            whole = false;
    }
    return whole;
}

// The swaps the stage's files make in the folder: each new file in place of
// the file of its name (found as the unpacking finds it), and each entry
// that held no bytes and was not written by a later one removing its file.
// False with the report's fault set when a target cannot be found.
bool planSwaps(const fs::path& folder, const fs::path& fresh, const UnzipReport& unpacked,
               std::vector<InstallSwap>& swaps, UnzipReport& report)
{
    const UnpackFolder base(folder);
    const auto add = [&](const std::string& name, const fs::path& staged) {
        bool absent = true;
        const auto target = entryTarget(base, name, &absent);
        if (!target) {
            report.fault = UnzipFault::UnsafeEntry;
            report.entry = name;
            return false;
        }
        for (const InstallSwap& s : swaps)
            if (s.target == *target)
                return true; // written by a later entry of another letter case
        if (staged.empty() && absent)
            return true; // nothing to remove
        std::error_code ec;
        if (!absent && !fs::is_regular_file(fs::symlink_status(*target, ec))) {
            report.fault = UnzipFault::ClashingEntry; // a folder (or more) where a file goes
            report.entry = name;
            return false;
        }
        InstallSwap s;
        s.target = *target;
        s.relative = target->lexically_relative(folder).generic_string();
        s.staged = staged;
        s.hadOld = !absent;
        swaps.push_back(std::move(s));
        return true;
    };
    std::error_code ec;
    for (fs::recursive_directory_iterator it(fresh, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && !add(it->path().lexically_relative(fresh).generic_string(), it->path()))
            return false;
    if (ec) {
        report.fault = UnzipFault::WriteFailed;
        return false;
    }
    for (const std::string& name : unpacked.emptyEntries)
        if (!add(name, fs::path()))
            return false;
    std::sort(swaps.begin(), swaps.end(), [](const InstallSwap& a, const InstallSwap& b) { return a.relative < b.relative; });
    return true;
}

// Every file of the stage flushed to the disk, and its folders' names.
bool flushStage(const fs::path& fresh)
{
    std::error_code ec;
    for (fs::recursive_directory_iterator it(fresh, ec), end; !ec && it != end; it.increment(ec))
        if (!flushToDisk(it->path(), it->is_directory()))
            return false;
    return !ec && flushToDisk(fresh, true);
}

} // namespace

int unzipInstallRecover(const std::string& folder)
{
    fs::path dir = fs::path(folder);
    if (dir.filename().empty())
        dir = dir.parent_path();
    const std::string prefix = "." + dir.filename().string() + kInstallMark;
    std::vector<fs::path> stages;
    std::error_code ec;
    for (fs::directory_iterator it(dir.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            stages.push_back(it->path());
    }
    int recovered = 0;
    for (const fs::path& p : stages) {
        InstallStage stage(p, true);
        if (!stage.made())
            continue; // another install works in it
        if (putBack(stage, dir))
            ++recovered;
        else
            stage.keep();
    }
    return recovered;
}

UnzipReport unzipInstall(const std::string& archive, const std::string& folder)
{
    UnzipReport report;
    fs::path dir = fs::path(folder);
    if (dir.filename().empty())
        dir = dir.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);
    unzipInstallRecover(dir.string());
    // the names checked against the folder as it stands, links and all
    {
        unzFile zf = unzOpen64(archive.c_str());
        if (!zf) {
            if (!emptyArchive(archive))
                report.fault = UnzipFault::CannotOpen;
            return report;
        }
        report = checkEntries(zf, UnpackFolder(dir), kNoLimits.entries);
        unzClose(zf);
        if (!report.whole())
            return report;
    }
    InstallStage stage(dir);
    if (!stage.made()) {
        report.fault = writeFault(errno);
        return report;
    }
    // every file written and checked (size and CRC) beside the folder, and flushed
    const UnzipReport unpacked = unzipWhole(archive, stage.fresh().string(), kNoLimits);
    if (!unpacked.whole())
        return unpacked;
    report = unpacked;
    if (!flushStage(stage.fresh())) {
        report.fault = writeFault(errno);
        return report;
    }
    std::vector<InstallSwap> swaps;
    if (!planSwaps(dir, stage.fresh(), unpacked, swaps, report))
        return report;
    if (!atomicWrite(stage.journal(), journalText(swaps), 0600)) {
        report.fault = writeFault(errno);
        return report;
    }
    // then swapped: each old file into the stage, its new one into its place
    std::vector<fs::path> folders; // the folders the new files went to
    size_t done = 0;
    for (; done < swaps.size(); ++done) {
        InstallSwap& s = swaps[done];
        if (s.hadOld) {
            if (::rename(s.target.c_str(), stage.backup(done).c_str()) != 0)
                break;
            s.backedUp = true;
        }
        if (!s.staged.empty()) {
            fs::create_directories(s.target.parent_path(), ec);
            if (::rename(s.staged.c_str(), s.target.c_str()) != 0)
                break;
            s.placed = true;
        }
        if (std::find(folders.begin(), folders.end(), s.target.parent_path()) == folders.end())
            folders.push_back(s.target.parent_path());
    }
    if (done < swaps.size()) {
        report.fault = writeFault(errno);
        report.entry = swaps[done].relative;
        report.written = 0;
        report.emptyEntries.clear();
        // the old files back, every one; what cannot be put back now is put back by the next install
        if (undoSwaps(swaps, done + 1, stage))
            ::unlink(stage.journal().c_str());
        else
            stage.keep();
        return report;
    }
    for (const fs::path& f : folders)
        flushToDisk(f, true);
    // done: the journal goes first, then the stage with the old files
    ::unlink(stage.journal().c_str());
    flushToDisk(stage.path(), true);
    return report;
}

UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits)
{
    std::string none;
    return unzipWhole(archive, folder, limits, std::string_view(), none);
}

namespace {

// The archive opened for an unpacking: nullptr, with the report's fault set
// unless the archive holds no entries at all.
unzFile openArchive(const std::string& archive, const std::string& folder, UnzipReport& report, InflateRoom& room)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    unzFile zf = room.openArchive(archive);
    if (!zf && !emptyArchive(archive))
        report.fault = UnzipFault::CannotOpen;
    return zf;
}

// Every file entry of the opened archive unpacked into the folder, all or
// nothing (unzipWhole), but the top-level entry `named` (any letter case),
// which `takeNamed(e, bytes, atFault)` takes: its fault (of the entry it
// names in atFault), and its bytes (0 for an empty entry). `totalLeft` is what the archive limit still allows.
// Unpacking beside the files of the folder (unzipBeside): the batch that
// takes the entries over, and the caller's check of each entry's place.
struct BesideFiles {
    AtomicWriteBatch& batch;
    const UnzipPlaceCheck& takes;
};

template <class TakeNamed>
UnzipReport unpackEntries(unzFile zf, const std::string& folder, const UnzipLimits& limits, std::string_view named,
                          std::uint64_t& totalLeft, InflateRoom& room, TakeNamed&& takeNamed,
                          const BesideFiles* beside = nullptr)
{
    const UnpackFolder base(folder);
    // beside the files: each file entry's place, in order; before anything
    // is written, a place where a folder stands or below a file (where no
    // file could be renamed into place) refuses the archive, and so does
    // one the caller does not take
    std::vector<EntryPlace> places;
    UnzipReport report = checkEntries(zf, base, limits.entries, beside ? &places : nullptr);
    for (size_t n = 0; beside && report.whole() && n < places.size(); ++n) {
        const EntryPlace& p = places[n];
        if (isTopLevelName(p.entry, named))
            continue;
        bool refused = p.folderThere;
        std::error_code ec;
        for (fs::path at = p.place.parent_path(); !refused && at != base.folder && at.native().size() > base.folder.native().size();
             at = at.parent_path()) {
            const fs::file_status status = fs::status(at, ec);
            refused = fs::exists(status) && !fs::is_directory(status);
        }
        if (refused || !beside->takes(p.entry, p.place)) {
            report.fault = UnzipFault::PlaceRefused;
            report.entry = p.entry;
        }
    }
    size_t fileEntry = 0; // beside the files: the place of the next file entry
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
        std::string atFault = e.name; // the entry at fault, when takeNamed finds another
        const fs::path* place = beside && fileEntry < places.size() ? &places[fileEntry++].place : nullptr;
        if (isTopLevelEntry(e, named)) {
            report.fault = takeNamed(e, bytes, atFault);
        } else if (beside) {
            if (!place) {
                report.fault = UnzipFault::CannotOpen;
                break;
            }
            report.fault = inflateBeside(zf, e, *place, limits.entryBytes, totalLeft, bytes, room, beside->batch,
                                         place->parent_path() == base.folder);
        } else {
            bool absent = false;
            auto target = entryTarget(base, e.name, &absent);
            if (!target) {
                report.fault = UnzipFault::UnsafeEntry;
                report.entry = e.name;
                break;
            }
            // a name straight in the folder (made above) needs no folder made
            report.fault = inflateEntry(zf, e, *target, limits.entryBytes, totalLeft, bytes, room,
                                        *target == base.folder / target->filename(), absent, true);
            base.unpacked(*target, report.whole() && bytes > 0);
        }
        if (!report.whole()) {
            report.entry = atFault;
            break;
        }
        if (bytes == 0)
            report.emptyEntries.push_back(e.name);
        else
            ++report.written;
    }
    if (report.whole() && rc != UNZ_END_OF_LIST_OF_FILE)
        report.fault = UnzipFault::CannotOpen;
    return report;
}

template <class Bytes>
UnzipReport unzipWholeInto(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                           std::string_view inMemory, Bytes& inMemoryBytes)
{
    // the bytes of the entry kept in memory, or none: what inMemoryBytes
    // held before is written over by the entry (its storage kept), else
    // emptied at the end
    struct EmptyUnlessRead {
        Bytes& bytes;
        bool read = false;
        ~EmptyUnlessRead()
        {
            if (!read)
                bytes.clear();
        }
    } inMemoryRead{inMemoryBytes};
    UnzipReport report;
    InflateRoom room(archive); // its deflated entries inflated here
    unzFile zf = openArchive(archive, folder, report, room);
    if (!zf)
        return report;
    std::uint64_t totalLeft = limits.totalBytes;
    report = unpackEntries(zf, folder, limits, inMemory, totalLeft, room, [&](const Entry& e, std::uint64_t& bytes, std::string&) {
        const UnzipFault fault = inflateEntryInto(zf, e, limits.entryBytes, totalLeft, inMemoryBytes, room);
        inMemoryRead.read = true;
        bytes = inMemoryBytes.size();
        return fault;
    });
    unzClose(zf);
    return report;
}

// The current entry read to its end and let go, under the limits: its
// bytes in `bytes`.
UnzipFault checkEntry(unzFile zf, const Entry& e, std::uint64_t entryLimit, std::uint64_t& totalLeft,
                      std::uint64_t& bytes, InflateRoom& room)
{
    bytes = 0;
    if (!openEntry(zf, e, room))
        return UnzipFault::DamagedEntry;
    const std::span<char> piece = room.piece();
    return readEntry(
        zf, e, entryLimit, totalLeft, bytes, room, [piece](std::uint64_t) { return piece; },
        [](size_t) { return UnzipFault::None; });
}

} // namespace

UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                       std::string_view inMemory, std::string& bytes)
{
    return unzipWholeInto(archive, folder, limits, inMemory, bytes);
}

UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                       std::string_view inMemory, MappedBytes& bytes)
{
    return unzipWholeInto(archive, folder, limits, inMemory, bytes);
}

// ---- One entry read a piece at a time --------------------------------------------

struct UnzipEntryReader::State {
    explicit State(const std::string& archive) : room(archive) {}
    ~State()
    {
        if (open)
            unzCloseCurrentFile(zf);
        if (zf)
            unzClose(zf);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The entry closed once read to its end: a fault when its size or its
    // CRC is not its header's (minizip checks the CRC of an entry it
    // inflates itself, read to the size its header declares).
    void close()
    {
        open = false;
        stream.end();
        const bool closed = unzCloseCurrentFile(zf) == UNZ_OK;
        release();
        if (fault != UnzipFault::None)
            return;
        if (here ? crc != e.info.crc : !closed)
            fault = UnzipFault::DamagedEntry;
        else if (bytes != e.info.uncompressed_size)
            fault = UnzipFault::DamagedEntry;
    }
    // The archive and the room of its pieces let go once the entry is read
    // (the import goes on long after).
    void release()
    {
        room.release();
        if (zf)
            unzClose(zf);
        zf = nullptr;
    }
    size_t fail(UnzipFault f)
    {
        fault = f;
        close();
        return 0;
    }
    // The n bytes read counted against the limits; false when past them
    // (the reading then ends at that fault).
    bool counted(std::uint64_t n)
    {
        const UnzipFault f = limitFault(n, entryLimit, bytes, totalLeft);
        if (f != UnzipFault::None) {
            fail(f);
            return false;
        }
        bytes += n;
        totalLeft -= n;
        return true;
    }

    InflateRoom room;
    unzFile zf = nullptr;
    Entry e;
    bool found = false; // the entry was met in the archive
    unz64_file_pos at{};
    bool open = false; // the entry is open and not read to its end
    bool here = false; // inflated here (inflatedHere), not by minizip
    DeflatedStream stream;
    bool streamEnded = false;
    std::uint64_t entryLimit = 0, totalLeft = 0, bytes = 0;
    std::uint32_t crc = 0;
    UnzipFault fault = UnzipFault::None;
};

UnzipEntryReader::UnzipEntryReader() = default;
UnzipEntryReader::~UnzipEntryReader() = default;

bool UnzipEntryReader::holdsEntry() const { return state_ && state_->found; }

const std::string& UnzipEntryReader::entry() const
{
    static const std::string none;
    return holdsEntry() ? state_->e.name : none;
}

UnzipFault UnzipEntryReader::fault() const { return state_ ? state_->fault : UnzipFault::None; }

UnzipReport UnzipEntryReader::report() const
{
    UnzipReport r;
    r.fault = fault();
    if (r.fault != UnzipFault::None)
        r.entry = entry();
    return r;
}

size_t UnzipEntryReader::read(char* to, size_t size)
{
    State* s = state_.get();
    if (!s || !s->open || size == 0)
        return 0;
    size = std::min(size, size_t{1} << 30);
    if (!s->here) {
        const int n = unzReadCurrentFile(s->zf, to, static_cast<unsigned>(size));
        if (n < 0)
            return s->fail(UnzipFault::DamagedEntry);
        if (n == 0) {
            s->close();
            return 0;
        }
        return s->counted(static_cast<std::uint64_t>(n)) ? static_cast<size_t>(n) : 0;
    }
    // as inflateHere: no more than the header declares
    const std::uint64_t declared = s->e.info.uncompressed_size;
    while (!s->streamEnded && s->bytes < declared) {
        const std::span<char> into(to, static_cast<size_t>(std::min<std::uint64_t>(size, declared - s->bytes)));
        std::uint64_t got = 0;
        const DeflatedStream::Step step = s->stream.step(into, got);
        if (got > 0 && !s->counted(got))
            return 0;
        if (step == DeflatedStream::Step::Damaged)
            return s->fail(UnzipFault::DamagedEntry);
        s->streamEnded = step == DeflatedStream::Step::End;
        if (got > 0) {
            s->crc = zipCrc(s->crc, reinterpret_cast<const unsigned char*>(to), static_cast<size_t>(got));
            return static_cast<size_t>(got);
        }
    }
    s->close();
    return 0;
}

UnzipFault UnzipEntryReader::finish()
{
    if (state_ && state_->open) {
        const std::span<char> piece = state_->room.piece();
        while (read(piece.data(), piece.size()) > 0) {
        }
    }
    return fault();
}

namespace {

// unzipWhole with `leftOut` (no batch), or unzipBeside: the reader's state
// (`state`, of the reader's own type) made and positioned on the entry.
template <class State>
UnzipReport unpackLeavingOut(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                             std::string_view leftOut, std::unique_ptr<State>& state, AtomicWriteBatch* batch,
                             const UnzipPlaceCheck& takes)
{
    state = std::make_unique<State>(archive);
    State& s = *state;
    UnzipReport report;
    s.zf = openArchive(archive, folder, report, s.room);
    if (!s.zf)
        return report;
    std::uint64_t totalLeft = limits.totalBytes;
    std::optional<BesideFiles> besideFiles;
    if (batch)
        besideFiles.emplace(BesideFiles{*batch, takes});
    report = unpackEntries(s.zf, folder, limits, leftOut, totalLeft, s.room, [&](const Entry& e, std::uint64_t& bytes, std::string& atFault) {
        bytes = 0;
        // an entry of that name met before is read (and let go) now: the
        // last one is left to the reader
        if (s.found) {
            unz64_file_pos here{};
            s.found = false;
            if (unzGetFilePos64(s.zf, &here) != UNZ_OK || unzGoToFilePos64(s.zf, &s.at) != UNZ_OK)
                return UnzipFault::CannotOpen;
            std::uint64_t before = 0;
            const UnzipFault fault = checkEntry(s.zf, s.e, limits.entryBytes, totalLeft, before, s.room);
            if (fault != UnzipFault::None) {
                atFault = s.e.name;
                return fault;
            }
            if (unzGoToFilePos64(s.zf, &here) != UNZ_OK)
                return UnzipFault::CannotOpen;
        }
        // one that declares no bytes is read here: empty, or damaged
        if (e.info.uncompressed_size == 0)
            return checkEntry(s.zf, e, limits.entryBytes, totalLeft, bytes, s.room);
        if (unzGetFilePos64(s.zf, &s.at) != UNZ_OK)
            return UnzipFault::CannotOpen;
        s.e = e;
        s.found = true;
        bytes = e.info.uncompressed_size;
        return UnzipFault::None;
    }, besideFiles ? &*besideFiles : nullptr);
    if (!report.whole() || !s.found) {
        s.found = false;
        s.release();
        return report;
    }
    // back to the entry left out, opened to be read
    s.entryLimit = limits.entryBytes;
    s.totalLeft = totalLeft;
    if (unzGoToFilePos64(s.zf, &s.at) != UNZ_OK || !openEntry(s.zf, s.e, s.room)) {
        report.fault = UnzipFault::DamagedEntry;
        report.entry = s.e.name;
        s.found = false;
        s.release();
        return report;
    }
    s.here = inflatedHere(s.e, s.room);
    if (s.here && !s.stream.start(s.zf, s.e, s.room.archive, s.room.deflatedPiece())) {
        unzCloseCurrentFile(s.zf);
        report.fault = UnzipFault::DamagedEntry;
        report.entry = s.e.name;
        s.found = false;
        s.release();
        return report;
    }
    s.open = true;
    return report;
}

} // namespace

UnzipReport unzipWhole(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                       std::string_view leftOut, UnzipEntryReader& reader)
{
    static const UnzipPlaceCheck none;
    return unpackLeavingOut(archive, folder, limits, leftOut, reader.state_, nullptr, none);
}

UnzipReport unzipBeside(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                        std::string_view leftOut, UnzipEntryReader& reader, AtomicWriteBatch& batch,
                        const UnzipPlaceCheck& takes)
{
    return unpackLeavingOut(archive, folder, limits, leftOut, reader.state_, &batch, takes);
}
