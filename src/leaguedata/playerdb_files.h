#pragma once
// Record files of the data folder, read by record number with positioned
// reads (pread), so that the window thread and the result getter can share
// one open handle without one caller's positioning meeting another's read.
//
// A file opened for reading only is also mapped into memory, and its reads
// are copies from the mapping (a scan of every record makes no system call
// per record); the mapping is shared with the file, so writes through another
// handle are seen at once. Reads beyond the mapped length go to the file.
//
// Opening and closing take the file's lock exclusively; reads from the file
// take it shared, so a close (the required-update window closes and reopens
// the value files around an installation) never pulls a handle from under a
// read. Reads from the mapping take no lock: they note the mapping's
// generation before and after the copy and go the locked way when an open or
// a close came between. A close never leaves the mapped addresses empty (it
// puts blank memory in the file's place and keeps the addresses for the next
// open), so a read that meets a close copies blanks, sees the new
// generation and reads again, never from memory that is gone.
//
// Failures are run-time error numbers (platform/runtime_error.h): 52 the file
// is not open, 53 not found, 62 read past the end, 70 permission denied (the
// file is held by another opener without sharing), 75 any other access error.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

class RecordFile {
public:
    // ReadOnce: opened for reading a record or two and closed again; its
    // reads go to the file (a mapping set up and taken down for one read costs
    // more than the read, and taking it down stops every thread of the
    // process for a moment).
    enum class Access { Read, ReadWrite, ReadOnce };

    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens a native path. `exclusive` opens it without sharing: a second
    // exclusive opener (in this process or another) fails with 70 until this
    // one closes. Returns 0 or the error number; an open file is closed first.
    int open(const std::string& nativePath, Access access, bool exclusive = false);
    void close();
    bool isOpen() const;
    const std::string& path() const { return path_; }

    // Reads `len` bytes at a byte offset. A read that ends beyond the end of
    // the file fails with 62 and yields nothing.
    int readAt(int64_t offset, void* out, size_t len) const;
    // Reads record `rec` (from 1) of a file of `recLen`-byte records.
    int readRecord(int64_t rec, int recLen, void* out) const;
    // Reads `len` bytes from byte `at` of record `rec`: the same result and
    // failure as reading the whole record and taking those bytes, without
    // copying the rest of it.
    int readRecordBytes(int64_t rec, int recLen, int at, int len, void* out) const;
    // The same part read as a text field, its padding blanks at the end
    // taken off (leading blanks are kept); "" on failure.
    // (Made part of each caller, so that the record length it passes is known
    // where the read-ahead is worked out.)
    [[gnu::always_inline]] int readRecordText(int64_t rec, int recLen, int at, int len, std::string& out) const;
    // Whether the same part, read as a text field, is `text`: compared
    // where it lies in the mapping, padding and all, with nothing copied (a
    // scan of every record for a name or a team code makes no text). A read
    // that fails reads as an empty field; its error number is returned.
    [[gnu::always_inline]] int recordTextIs(int64_t rec, int recLen, int at, int len, std::string_view text,
                                            bool& is) const;
    // A field of `width` bytes at `field` padded with blanks is `text`: the
    // text, then blanks to the end (a text that itself ends in a blank is no
    // field's, whose padding is taken off).
    static bool paddedFieldIs(const char* field, size_t width, std::string_view text)
    {
        // (the first byte asked by itself: most fields a scan compares differ
        // there, and need no call)
        if (text.size() > width || (!text.empty() && (text.back() == ' ' || field[0] != text[0])) ||
            std::memcmp(field, text.data(), text.size()) != 0)
            return false;
        for (size_t i = text.size(); i < width; ++i)
            if (field[i] != ' ')
                return false;
        return true;
    }
    int writeAt(int64_t offset, const void* in, size_t len);
    // Length in bytes, -1 when not open.
    int64_t size() const;
    // The open file mapped whole for scans of its records (RecordScan), apart
    // from this file's own mapping: made by the first scan and shared by the
    // scans running beside it, and given back when the last of them ends (a
    // database's file is some hundreds of megabytes: no mapping of it stays
    // between scans); a scan still running when the file is closed keeps it
    // until it ends. nullptr when the file is not open, is empty or cannot
    // be mapped.
    struct ScanMapping {
        const char* at = nullptr;
        size_t length = 0;
        // The bytes from `askedFrom` to `askedTo` whose pages were asked for
        // (none while they are equal): a scan that reads nothing before a
        // record asks for no page before it.
        mutable std::mutex askLock;
        mutable uint64_t askedFrom = 0, askedTo = 0;
        ScanMapping(const char* a, size_t n) : at(a), length(n) {}
        ~ScanMapping();
        ScanMapping(const ScanMapping&) = delete;
        ScanMapping& operator=(const ScanMapping&) = delete;
    };
    std::shared_ptr<const ScanMapping> scanMapping() const;
    // Lets the pages of the file's mapping go from the process's memory
    // (the file and its mapping stay; a later read brings a page back from
    // the file): after a scan of the whole file that nothing reads again soon.
    void releasePages() const;

private:
    struct Span {
        void* at = nullptr;
        size_t length = 0;
    };
    // Copies len bytes from offset + at of the mapping when need bytes from
    // offset lie in it and no open or close came between; false otherwise.
    bool copyMapped(uint64_t offset, size_t need, size_t at, size_t len, void* out) const;
    // Hands `use` the address of offset + at in the mapping when need bytes
    // from offset lie in it, and says whether no open or close came between
    // (what `use` took is then good; otherwise it is to be read again under
    // the lock). Asks for the same part some 16 KiB on, for a scan.
    template <class Use>
    [[gnu::always_inline]] bool useMapped(uint64_t offset, size_t need, size_t at, size_t len, Use&& use) const;
    int readRecordBytesLocked(int64_t rec, int recLen, int at, int len, void* out) const;
    int readRecordTextLocked(int64_t rec, int recLen, int at, int len, std::string& out) const;
    void map(int fd, size_t length); // lock held exclusively
    void unmap();                    // lock held exclusively
    mutable std::shared_mutex lock_;
    mutable std::mutex scanLock_;                      // guards scan_
    mutable std::weak_ptr<const ScanMapping> scan_; // the scans' mapping while one runs
    int fd_ = -1;
    std::atomic<const char*> map_{nullptr};
    std::atomic<size_t> mapLength_{0};
    std::atomic<uint64_t> generation_{0}; // odd while an open or a close changes the mapping
    Span reserved_;                       // the addresses of the mapping, blank while closed
    std::vector<Span> retired_;           // addresses too small for a later open, kept to the end
    std::string path_;
};

template <class Use>
inline bool RecordFile::useMapped(uint64_t offset, size_t need, size_t at, size_t len, Use&& use) const
{
    const uint64_t g = generation_.load(std::memory_order_acquire);
    if (g & 1)
        return false;
    const char* m = map_.load(std::memory_order_relaxed);
    const size_t length = mapLength_.load(std::memory_order_relaxed);
    if (!m || offset > length || need > length - offset)
        return false;
    use(m + offset + at);
    std::atomic_thread_fence(std::memory_order_acquire);
    if (generation_.load(std::memory_order_relaxed) != g)
        return false;
    // a scan reads the same part of record after record: ask for the part
    // some 16 KiB on now, both its ends (it may lie across two cache
    // lines), so that it is in the cache when asked
    const uint64_t ahead = offset + at + (16384 / need + 1) * need;
    if (len > 0 && ahead + len <= length) {
        __builtin_prefetch(m + ahead);
        __builtin_prefetch(m + ahead + len - 1);
    }
    return true;
}

inline bool RecordFile::copyMapped(uint64_t offset, size_t need, size_t at, size_t len, void* out) const
{
    return useMapped(offset, need, at, len, [out, len](const char* p) { std::memcpy(out, p, len); });
}

inline int RecordFile::readRecordText(int64_t rec, int recLen, int at, int len, std::string& out) const
{
    // straight from the mapping when it can: a scan of every record for a
    // name makes no other copy of the field
    if (rec >= 1 && recLen > 0 && at >= 0 && len >= 0 && at <= recLen - len) {
        const uint64_t offset = static_cast<uint64_t>(rec - 1) * static_cast<uint64_t>(recLen);
        const auto take = [&out, len](const char* p) {
            size_t n = static_cast<size_t>(len);
            while (n > 0 && p[n - 1] == ' ')
                --n;
            out.assign(p, n);
        };
        if (useMapped(offset, static_cast<size_t>(recLen), static_cast<size_t>(at), static_cast<size_t>(len), take))
            return 0;
    }
    return readRecordTextLocked(rec, recLen, at, len, out);
}

inline int RecordFile::recordTextIs(int64_t rec, int recLen, int at, int len, std::string_view text, bool& is) const
{
    if (rec >= 1 && recLen > 0 && at >= 0 && len >= 0 && at <= recLen - len) {
        const uint64_t offset = static_cast<uint64_t>(rec - 1) * static_cast<uint64_t>(recLen);
        const auto compare = [&is, len, text](const char* p) { is = paddedFieldIs(p, static_cast<size_t>(len), text); };
        if (useMapped(offset, static_cast<size_t>(recLen), static_cast<size_t>(at), static_cast<size_t>(len), compare))
            return 0;
    }
    std::string field;
    const int err = readRecordTextLocked(rec, recLen, at, len, field);
    is = field == text;
    return err;
}

inline int RecordFile::readRecordBytes(int64_t rec, int recLen, int at, int len, void* out) const
{
    if (rec >= 1 && recLen > 0 && at >= 0 && len >= 0 && at <= recLen - len &&
        copyMapped(static_cast<uint64_t>(rec - 1) * static_cast<uint64_t>(recLen), static_cast<size_t>(recLen),
                   static_cast<size_t>(at), static_cast<size_t>(len), out))
        return 0;
    return readRecordBytesLocked(rec, recLen, at, len, out);
}

// A record file read by a scan of its records (every player-season read in
// turn) from the file's scan mapping (RecordFile::scanMapping), so that a
// scan makes no system call a value. The pages are asked of the system a
// block at a time ahead of the first scan that reaches them (one request a
// block, not a fault a page), from the first part a scan reads (a scan that
// starts further in asks for none before it; one that starts before the
// pages asked for asks for those up to them at once), and each read asks for
// the part one stride of records on, some 16 KiB ahead. A part the mapping
// does not hold (a file not open or not mapped, or grown since) gives
// nullptr: the caller reads it from the file, as it would without a scan.
class RecordScan {
public:
    // `stride`: the bytes between the parts a scan reads of successive records.
    // Without `askAhead` (a scan that reads a few records spread over the
    // file), no pages are asked for: they come as they are read.
    RecordScan(const RecordFile& file, size_t stride, bool askAhead = true);
    // The address of byte `offset` when the `need` bytes from it lie in the mapping.
    const char* at(uint64_t offset, size_t need) const
    {
        if (!map_ || offset > length_ || need > length_ - offset)
            return nullptr;
        if (offset < readyFrom_ || offset + need > readyTo_)
            ready(offset, offset + need);
        const uint64_t ahead = offset + ahead_;
        if (ahead + need <= length_) {
            __builtin_prefetch(map_ + ahead);
            __builtin_prefetch(map_ + ahead + need - 1);
        }
        return map_ + offset;
    }
    // The pages of bytes `begin` to `end` asked for at once, those asked for
    // before left out, and no block past them: for a scan that knows the
    // records it reads. Its reads of them then ask for no page.
    void askRange(uint64_t begin, uint64_t end) const;
    // The same address without asking for any page or part ahead: for a
    // read here and there (a halving search for where a scan starts).
    const char* peek(uint64_t offset, size_t need) const
    {
        if (!map_ || offset > length_ || need > length_ - offset)
            return nullptr;
        return map_ + offset;
    }

private:
    void ready(uint64_t begin, uint64_t end) const;
    std::shared_ptr<const RecordFile::ScanMapping> mapping_;
    const char* map_ = nullptr;
    size_t length_ = 0;
    size_t ahead_ = 0;
    mutable uint64_t readyFrom_ = 0, readyTo_ = 0; // the bytes whose pages were asked for
};

// The error number of an errno value from opening or reading a file.
int fileErrorNumber(int err);

// The native path of a file of the data folder named as the program names it
// ("dat\db1_struct.db"), under the data folder `nb_data_loc`.
std::string dataFilePath(const std::string& relative);

// The six reference databases that the launcher opens once and keeps open for
// the whole run; the readers of the player databases read through them and
// never open or close them.
extern RecordFile gDb1File; // dat\db1_struct.db
extern RecordFile gDb2File; // dat\db2_struct.db
extern RecordFile gDb3File; // dat\db3_struct.db
extern RecordFile gSim1File; // dat\simpit1.db
extern RecordFile gSim2File; // dat\simpit2.db
extern RecordFile gSim3File; // dat\simbat1.db

// Opens the six under the data folder `nb_data_loc` (db1, simpit2 and simbat1
// read only, the others read and write, all shared). Returns 0 when all six
// opened, else the error number of the first that failed (the others stay
// open: a reader of a file that is not open reports its own failure).
int openReferenceDatabases();
void closeReferenceDatabases();
