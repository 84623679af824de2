#pragma once
// Floors of the line-file benchmarks: what any reader or writer of a file of
// one value a line must at least do with the same bytes. Splitting the bytes
// into lines and joining lines already made measure the parts; reading the
// file and parsing every line into kept tables, printing the values one a
// line and replacing files whole, are the floors of the program's reads and
// writes.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/textvalue.h"

namespace benchfloor {

// The lines of bytes (a line ends at CR, a following LF belongs to it).
inline std::vector<std::string_view> splitLines(std::string_view rest)
{
    std::vector<std::string_view> lines;
    lines.reserve(rest.size() / 4 + 1);
    while (!rest.empty()) {
        size_t end = rest.find('\r');
        lines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + (end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1));
    }
    return lines;
}

// The lines joined again, each ended by CR LF.
inline std::string joinLines(const std::vector<std::string_view>& lines)
{
    std::string out;
    for (std::string_view ln : lines) {
        out.append(ln);
        out += "\r\n";
    }
    return out;
}

} // namespace benchfloor

namespace benchfloor {

// A table of values that need no making (numbers), in one block of memory
// grown by doubling with realloc (which moves a large block by remapping its
// pages, not by copying them): each page of it is written once as it fills,
// and a cleared table keeps its block, so a later read writes into it and
// makes nothing new. From 2 MiB on the block is a mapping of whole 2 MiB runs
// with large pages asked for, as the program's largest buffers are (its
// first writes take a fault for every 2 MiB, not for every 4 KiB).
template <class T> class GrownTable {
public:
    GrownTable() = default;
    GrownTable(const GrownTable&) = delete;
    GrownTable& operator=(const GrownTable&) = delete;
    ~GrownTable()
    {
        if (mapped_)
            ::munmap(at_, room_ * sizeof(T));
        else
            std::free(at_);
    }
    void clear() { size_ = 0; }
    void push(T v)
    {
        if (size_ == room_)
            grow();
        at_[size_++] = v;
    }
    const T* data() const { return at_; }
    size_t size() const { return size_; }
    const T* begin() const { return at_; }
    const T* end() const { return at_ + size_; }

private:
    void grow()
    {
        constexpr size_t kLarge = size_t{2} << 20;
        const size_t room = room_ ? room_ * 2 : 4096;
        if (room * sizeof(T) < kLarge) {
            void* at = std::realloc(static_cast<void*>(at_), room * sizeof(T));
            if (!at)
                std::abort();
            at_ = static_cast<T*>(at);
            room_ = room;
            return;
        }
        // a mapping on a 2 MiB boundary: one run more, its ends trimmed
        const size_t bytes = (room * sizeof(T) + kLarge - 1) / kLarge * kLarge;
        void* p = ::mmap(nullptr, bytes + kLarge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            std::abort();
        const auto first = reinterpret_cast<std::uintptr_t>(p);
        const std::uintptr_t aligned = (first + kLarge - 1) & ~(kLarge - 1);
        if (aligned > first)
            ::munmap(p, aligned - first);
        if (const size_t after = first + bytes + kLarge - (aligned + bytes); after > 0)
            ::munmap(reinterpret_cast<void*>(aligned + bytes), after);
        ::madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
        T* const at = reinterpret_cast<T*>(aligned);
        if (size_ > 0)
            std::memcpy(static_cast<void*>(at), at_, size_ * sizeof(T));
        if (mapped_)
            ::munmap(at_, room_ * sizeof(T));
        else
            std::free(at_);
        at_ = at;
        room_ = bytes / sizeof(T);
        mapped_ = true;
    }
    T* at_ = nullptr;
    size_t size_ = 0, room_ = 0;
    bool mapped_ = false;
};

// The values of a line file kept as a reader must keep them: whole numbers
// (in 16 bits where they fit, as the program's arrays keep most of them),
// singles (a whole number wider than 32 bits among them) and texts, each in a
// table of its own, in the order read. The
// tables keep their storage from one read to the next, as the program's
// arrays do, so a read writes into them and makes nothing new.
struct KeptTables {
    GrownTable<int16_t> shorts;  // the whole numbers that fit in 16 bits (most, as the program's arrays keep them)
    GrownTable<int32_t> wholes;  // the other whole numbers of 32 bits
    GrownTable<float> singles;
    std::vector<std::string> texts; // each text keeps its room too
    size_t textCount = 0;
};

// A line of the commonest shape at p: a blank or "-", one to seven digits,
// an optional blank, CR LF, with 16 bytes or more from p to the end of the
// bytes. Its value in out and the start of the next line; nullptr for any
// other line. The digits are found and read eight bytes at a time, the
// cheapest reading of such a line known (a reader that walks them a byte at
// a time waits on every byte).
[[gnu::always_inline]] inline const char* shortNumberLine(const char* p, const char* end, long long& out)
{
    if constexpr (std::endian::native != std::endian::little)
        return nullptr;
    if (end - p < 16 || (*p != ' ' && *p != '-'))
        return nullptr;
    const bool negative = *p == '-';
    uint64_t bytes;
    std::memcpy(&bytes, p + 1, 8);
    // one digit, joined or with the print form's blank
    if (const uint64_t digit = (bytes & 0xFF) - '0'; digit < 10) {
        const int skip = ((bytes >> 8) & 0xFFFF) == 0x0A0D ? 4 : (((bytes >> 8) & 0xFFFFFF) == 0x0A0D20 ? 5 : 0);
        if (skip > 0) {
            out = negative ? -static_cast<long long>(digit) : static_cast<long long>(digit);
            return p + skip;
        }
    }
    // a digit byte becomes its value; the high bit marks every other byte
    const uint64_t t = bytes ^ 0x3030303030303030ULL;
    const uint64_t other = ((t + 0x7676767676767676ULL) | t) & 0x8080808080808080ULL;
    if (other == 0)
        return nullptr;
    const int n = std::countr_zero(other) / 8;
    if (n == 0)
        return nullptr;
    const char* q = p + 1 + n;
    if (*q == ' ')
        ++q;
    if (q[0] != '\r' || q[1] != '\n')
        return nullptr;
    // the digits moved to the top, then paired: two a byte, four a half-word
    uint64_t v = t << (64 - 8 * n);
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
         (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
        32;
    out = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    return q + 2;
}

// Every line of the bytes parsed into the tables: the least a reader of a
// line file does. A line ends at CR (its LF belongs to it); a number is
// written with a blank or "-" before it, so the blanks are skipped and the
// number read where it starts; a line that holds no number is kept as text.
inline size_t parseMoreLines(std::string_view bytes, KeptTables& kept)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    size_t lines = 0;
    while (p < end) {
        // one digit and the print form's blank, two digits and the blank,
        // one digit joined (nearly every line): the line's eight bytes less
        // the line of a 0 leave the digits alone exactly when the line has
        // that shape
        if (std::endian::native == std::endian::little && end - p >= 16) {
            uint64_t bytes;
            std::memcpy(&bytes, p, 8);
            if (const uint64_t one = std::rotr((bytes << 24) - (0x0A0D203020ULL << 24), 32); one < 10) {
                kept.shorts.push(static_cast<int16_t>(one));
                ++lines;
                p += 5;
                continue;
            }
            if (const uint64_t two = std::rotr((bytes << 16) - (0x0A0D20303020ULL << 16), 24);
                (two & ~0x0F0FULL) == 0 && ((two + 0x0606ULL) & 0x1010ULL) == 0) {
                kept.shorts.push(static_cast<int16_t>((two & 0xFF) * 10 + (two >> 8)));
                ++lines;
                p += 6;
                continue;
            }
            if (const uint32_t joined = std::rotr(static_cast<uint32_t>(bytes) - 0x0A0D3020U, 8); joined < 10) {
                kept.shorts.push(static_cast<int16_t>(joined));
                ++lines;
                p += 4;
                continue;
            }
        }
        // the other short whole numbers in print form, taken eight bytes at
        // a time
        if (long long w; const char* next = shortNumberLine(p, end, w)) {
            if (w == static_cast<int16_t>(w))
                kept.shorts.push(static_cast<int16_t>(w));
            else
                kept.wholes.push(static_cast<int32_t>(w));
            ++lines;
            p = next;
            continue;
        }
        // a whole number is read as the line is walked (most lines hold
        // one): its digits, then the line's end found where they stop
        const char* q = p;
        while (q < end && *q == ' ')
            ++q;
        const bool negative = q < end && *q == '-';
        const char* const digits = q + (negative ? 1 : 0);
        const char* r = digits;
        long long whole = 0;
        while (r < end && r - digits < 18 && static_cast<unsigned>(*r - '0') < 10) {
            whole = whole * 10 + (*r - '0');
            ++r;
        }
        const char* eol = r < end && *r == '\r' ? r : nullptr;
        if (!eol) {
            eol = static_cast<const char*>(std::memchr(r, '\r', static_cast<size_t>(end - r)));
            if (!eol)
                eol = end;
        }
        const bool isWhole = r > digits && (r == eol || *r == ' ') && (r == eol || r - digits < 18);
        if (negative)
            whole = -whole;
        if (isWhole && whole == static_cast<int16_t>(whole)) {
            kept.shorts.push(static_cast<int16_t>(whole));
        } else if (isWhole && whole == static_cast<int32_t>(whole)) {
            kept.wholes.push(static_cast<int32_t>(whole));
        } else if (float single = 0; q < eol && (*q == '.' || r > digits) &&
                                     std::from_chars(q, eol, single).ec == std::errc()) {
            kept.singles.push(single);
        } else {
            if (kept.textCount == kept.texts.size())
                kept.texts.resize(kept.texts.size() * 2 + 64);
            kept.texts[kept.textCount++].assign(p, static_cast<size_t>(eol - p));
        }
        ++lines;
        p = eol < end ? eol + 1 : end;
        if (p < end && *p == '\n')
            ++p;
    }
    return lines;
}

// Whether two reads kept the same values, table by table and in order.
inline bool sameValues(const KeptTables& a, const KeptTables& b)
{
    return a.shorts.size() == b.shorts.size() && a.wholes.size() == b.wholes.size() &&
           a.singles.size() == b.singles.size() && a.textCount == b.textCount &&
           std::equal(a.shorts.begin(), a.shorts.end(), b.shorts.begin()) &&
           std::equal(a.wholes.begin(), a.wholes.end(), b.wholes.begin()) &&
           std::equal(a.singles.begin(), a.singles.end(), b.singles.begin()) &&
           std::equal(a.texts.begin(), a.texts.begin() + static_cast<std::ptrdiff_t>(a.textCount), b.texts.begin());
}

// As parseMoreLines, the tables emptied first.
inline size_t parseLines(std::string_view bytes, KeptTables& kept)
{
    kept.shorts.clear();
    kept.wholes.clear();
    kept.singles.clear();
    kept.textCount = 0;
    return parseMoreLines(bytes, kept);
}

// Bytes parsed into the tables a piece at a time, as the program parses its
// long line files: `read(into, room)` gives up to `room` bytes (0 at the end,
// less than 0 on a failure), read into one room of a quarter of a megabyte
// made for the read (never a copy of the whole, whose fresh pages cost more
// than the parse); the whole lines of each piece are parsed and the part of a
// line left over moved to the room's front (a line longer than the room grows
// it). The number of lines, or -1 when a read failed.
template <class Read> long long parseInPieces(Read&& read, KeptTables& kept)
{
    kept.shorts.clear();
    kept.wholes.clear();
    kept.singles.clear();
    kept.textCount = 0;
    size_t size = size_t{1} << 18, have = 0;
    auto room = std::make_unique_for_overwrite<char[]>(size);
    long long lines = 0;
    bool ended = false;
    while (!ended) {
        while (have < size) {
            const long long n = read(room.get() + have, size - have);
            if (n < 0)
                return -1;
            if (n == 0) {
                ended = true;
                break;
            }
            have += static_cast<size_t>(n);
        }
        // the whole lines: up to the last CR with a byte after it (that
        // byte tells whether the ending is CR LF); at the end, all of it
        size_t cut = have;
        if (!ended) {
            const void* cr = have > 1 ? ::memrchr(room.get(), '\r', have - 1) : nullptr;
            if (!cr) { // one line longer than the room
                auto bigger = std::make_unique_for_overwrite<char[]>(size * 2);
                std::memcpy(bigger.get(), room.get(), have);
                room = std::move(bigger);
                size *= 2;
                continue;
            }
            cut = static_cast<size_t>(static_cast<const char*>(cr) - room.get()) + 1;
            cut += room[cut] == '\n' ? 1 : 0;
        }
        lines += static_cast<long long>(parseMoreLines(std::string_view(room.get(), cut), kept));
        std::memmove(room.get(), room.get() + cut, have - cut);
        have -= cut;
    }
    return lines;
}

// A line file parsed in pieces (parseInPieces) with the program's own I/O
// for its long line files: reads of the file into the room. The number of
// lines, or -1 when the file cannot be read.
inline long long parseFileInPieces(const char* path, KeptTables& kept)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const long long lines = parseInPieces([fd](char* into, size_t room) -> long long {
        for (;;) {
            const ssize_t n = ::read(fd, into, room);
            if (n >= 0 || errno != EINTR)
                return n;
        }
    }, kept);
    ::close(fd);
    return lines;
}

// The whole file into bytes: open, its size, one read after another to the
// end (for checks outside the timed parts).
inline bool readFile(const char* path, std::string& bytes)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return true;
}

// Files replaced whole, as a crash must leave each old or new: every file
// written to a temporary file beside it (open(), then its bytes appended;
// with `flush`, the disk write of each 4 MiB started as soon as it is written,
// the rest as soon as the file is whole), then (with `flush`) each flushed to the
// disk, then each renamed over its file and, with `flush`, each folder
// flushed once for the renames (commit()). The least that keeps the files
// whole.
class Replacement {
public:
    Replacement() = default;
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement()
    {
        for (const Temporary& t : temporaries_)
            if (t.fd >= 0)
                ::close(t.fd);
    }
    // A file to replace; its index for append(), or -1 when its temporary
    // file cannot be made.
    int open(const std::string& path)
    {
        Temporary t{path, path + ".floor", -1, 0, 0};
        t.fd = ::open(t.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (t.fd < 0) {
            ok_ = false;
            return -1;
        }
        temporaries_.push_back(std::move(t));
        return static_cast<int>(temporaries_.size()) - 1;
    }
    // Bytes at the file's end; with `flush`, the disk write of each whole 4
    // MiB starts as soon as it is written (the disk works while the rest is
    // made, and the flush at commit() has the less left to wait for).
    void append(int file, std::string_view bytes, bool flush = false)
    {
        if (file < 0) {
            ok_ = false;
            return;
        }
        Temporary& t = temporaries_[static_cast<size_t>(file)];
        while (!bytes.empty()) {
            const ssize_t n = ::write(t.fd, bytes.data(), bytes.size());
            if (n <= 0) {
                ok_ = false;
                return;
            }
            bytes.remove_prefix(static_cast<size_t>(n));
            t.written += static_cast<size_t>(n);
        }
        constexpr size_t kStep = size_t{4} << 20;
        if (flush && t.written - t.started >= kStep) {
            const size_t to = t.written / kStep * kStep;
            ::sync_file_range(t.fd, static_cast<off_t>(t.started), static_cast<off_t>(to - t.started),
                              SYNC_FILE_RANGE_WRITE);
            t.started = to;
        }
    }
    // The file's time (access and change), as a member of an archive
    // carries it.
    void times(int file, const timespec* times)
    {
        if (file < 0 || ::futimens(temporaries_[static_cast<size_t>(file)].fd, times) != 0)
            ok_ = false;
    }
    // The file is whole: with `flush`, the disk write of what is not yet on
    // its way starts now, while the next file is written.
    void whole(int file, bool flush)
    {
        if (flush && file >= 0) {
            Temporary& t = temporaries_[static_cast<size_t>(file)];
            ::sync_file_range(t.fd, static_cast<off_t>(t.started), 0, SYNC_FILE_RANGE_WRITE);
            t.started = t.written;
        }
    }
    bool commit(bool flush)
    {
        bool ok = ok_;
        for (Temporary& t : temporaries_) {
            ok = ok && (!flush || ::fdatasync(t.fd) == 0);
            ok = ::close(t.fd) == 0 && ok;
            t.fd = -1;
        }
        for (const Temporary& t : temporaries_)
            ok = ok && ::rename(t.temporary.c_str(), t.path.c_str()) == 0;
        if (flush) {
            std::vector<std::string> folders;
            for (const Temporary& t : temporaries_) {
                std::string folder = t.path.substr(0, t.path.find_last_of('/') + 1);
                if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                    folders.push_back(std::move(folder));
            }
            for (const std::string& folder : folders) {
                const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                ok = ok && dfd >= 0 && ::fsync(dfd) == 0;
                if (dfd >= 0)
                    ::close(dfd);
            }
        }
        return ok;
    }

private:
    struct Temporary {
        std::string path, temporary;
        int fd;
        size_t written = 0, started = 0; // bytes written, and those whose disk write has started
    };
    std::vector<Temporary> temporaries_;
    bool ok_ = true;
};

// Files replaced whole with the bytes each is given (see Replacement).
inline bool replaceFiles(const std::vector<std::pair<std::string, std::string_view>>& files, bool flush)
{
    Replacement r;
    for (const auto& [path, bytes] : files) {
        const int file = r.open(path);
        if (file < 0)
            return false;
        r.append(file, bytes);
        r.whole(file, flush);
    }
    return r.commit(flush);
}

} // namespace benchfloor

namespace benchfloor {

// A line file's lines as the values they print: a whole number with or
// without its trailing blank, a single in print form (" .25 ", " 1.5E+10 ":
// seven significant digits, printed from the value as the number lines
// are), or a text as it stands. Taken once from the bytes, before anything
// is timed, with the room their printing needs. Kept as a writer keeps such
// values: the numbers of 16 bits (most lines: the program's arrays keep them
// so) in one table, in order; the other lines (a wider number, a single, a
// text) in a list of their own. The file's layout is known, as the program
// knows its own: runs of lines of one form (numbers in print form, joined
// numbers, other lines), so no line printed asks what form it has.
struct PrintedLine {
    long long whole;
    int kind; // 0 print form, 1 joined form, 2 text, 3 a single in print form
    std::string_view text;
    float single = 0;
};
struct PrintedFile {
    struct Run {
        uint32_t lines;
        int form; // 0 numbers in print form, 1 joined numbers, 2 other lines
    };
    std::vector<Run> runs;
    std::vector<int16_t> values;     // the numbers of the runs of forms 0 and 1, in order
    std::vector<PrintedLine> others; // the lines of the runs of form 2, in order
    size_t room = 0;
    size_t longest = 0; // the room its longest line takes
};

// The line of a finite single in print form (one that is a whole number of
// under eight digits prints as that number: such a line is read as one), with
// the program's own print of a single (writePrintFormSingle, the cheapest
// exact one known), in place: kPrintFormSingleRoom bytes at p may be written
// (the rooms printed into keep that much spare at their end). Where it ends.
inline char* printSingleLine(float v, char* p)
{
    p += writePrintFormSingle(v, p);
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

// A line taken as a single when it is one printed again: a sign place, the
// digits, the trailing blank.
inline bool singleLine(std::string_view ln, float& v)
{
    if (ln.size() < 3 || (ln[0] != ' ' && ln[0] != '-') || ln.back() != ' ' || ln.size() > 24)
        return false;
    const char* const last = ln.data() + ln.size() - 1;
    if (std::from_chars(ln.data() + 1, last, v).ptr != last || !std::isfinite(v))
        return false;
    if (ln[0] == '-')
        v = -v;
    char again[kPrintFormSingleRoom + 2];
    return std::string_view(again, static_cast<size_t>(printSingleLine(v, again) - again - 2)) == ln;
}

inline PrintedFile printedLines(std::string_view bytes)
{
    PrintedFile out;
    for (std::string_view ln : splitLines(bytes)) {
        PrintedLine p{0, 2, ln};
        if (!ln.empty() && (ln[0] == ' ' || ln[0] == '-')) {
            const bool trailing = ln.size() > 1 && ln.back() == ' ';
            const std::string_view digits = ln.substr(1, ln.size() - 1 - (trailing ? 1 : 0));
            unsigned long long u = 0;
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), u);
            if (!digits.empty() && r.ec == std::errc() && r.ptr == digits.data() + digits.size() &&
                (digits.size() == 1 || digits[0] != '0') && (ln[0] == ' ' || u > 0) && u < (1ULL << 62))
                p = PrintedLine{ln[0] == '-' ? -static_cast<long long>(u) : static_cast<long long>(u), trailing ? 0 : 1, {}};
            else if (float v; singleLine(ln, v))
                p = PrintedLine{0, 3, {}, v};
        }
        const size_t lineRoom = (p.kind == 2 ? p.text.size() : 24) + 2;
        out.room += lineRoom;
        out.longest = std::max(out.longest, lineRoom);
        int form = p.kind;
        if (p.kind < 2 && p.whole == static_cast<int16_t>(p.whole)) {
            out.values.push_back(static_cast<int16_t>(p.whole));
        } else {
            form = 2;
            out.others.push_back(p);
        }
        if (out.runs.empty() || out.runs.back().form != form || out.runs.back().lines == UINT32_MAX)
            out.runs.push_back({0, form});
        ++out.runs.back().lines;
    }
    return out;
}

// Bytes written in place, kept from one use to the next: grown (never
// shrunk) to the most asked of it, and never cleared or copied, as a writer
// writes every byte it then hands on. A std::string would clear each byte
// it grows by: for the print below, its whole room (some 24 bytes a line)
// where it writes under a fifth of it.
class Room {
public:
    char* at(size_t bytes)
    {
        if (bytes > size_) {
            bytes_.reset(new char[bytes]); // uninitialised: written before it is read
            size_ = bytes;
        }
        return bytes_.get();
    }

private:
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0;
};

// One line printed at p: the value with to_chars (a single as
// printSingleLine prints it, a text as it stands), then CR LF. Where the
// line ends.
inline char* printLine(const PrintedLine& ln, char* p)
{
    if (ln.kind == 3)
        return printSingleLine(ln.single, p);
    if (ln.kind == 2) {
        std::memcpy(p, ln.text.data(), ln.text.size());
        p += ln.text.size();
    } else {
        *p++ = ln.whole < 0 ? '-' : ' ';
        const unsigned long long u =
            ln.whole < 0 ? 0ULL - static_cast<unsigned long long>(ln.whole) : static_cast<unsigned long long>(ln.whole);
        p = std::to_chars(p, p + 24, u).ptr;
        if (ln.kind == 0)
            *p++ = ' ';
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

// The whole lines of the numbers -999 to 999 in both forms, sign and all
// (" 7 \r\n", "-42\r\n"), seven bytes at most, each in eight bytes whose
// last holds the line's length: such a line (nearly every line of a
// cluster) is one load and one store of eight bytes.
struct SmallLines {
    static constexpr int kMost = 999;
    char line[2][2 * kMost + 1][8]{};
    constexpr SmallLines()
    {
        for (int form = 0; form < 2; ++form)
            for (int v = -kMost; v <= kMost; ++v) {
                char* const at = line[form][v + kMost];
                const int u = v < 0 ? -v : v;
                int n = 0;
                at[n++] = v < 0 ? '-' : ' ';
                if (u >= 100)
                    at[n++] = static_cast<char>('0' + u / 100);
                if (u >= 10)
                    at[n++] = static_cast<char>('0' + u / 10 % 10);
                at[n++] = static_cast<char>('0' + u % 10);
                if (form == 0)
                    at[n++] = ' ';
                at[n++] = '\r';
                at[n++] = '\n';
                at[7] = static_cast<char>(n);
            }
    }
};
inline constexpr SmallLines kSmallLines{};

// A run of numbers of one form printed at p, a line each, with room for
// eight bytes more than the lines. Where the run ends.
template <int Form> inline char* printRun(const int16_t* v, const int16_t* const end, char* p)
{
    for (; v < end; ++v) {
        const int x = *v;
        if (static_cast<unsigned>(x + SmallLines::kMost) <= 2 * SmallLines::kMost) {
            const char* const line = kSmallLines.line[Form][x + SmallLines::kMost];
            std::memcpy(p, line, 8);
            p += line[7];
            continue;
        }
        *p = x < 0 ? '-' : ' ';
        p = std::to_chars(p + 1, p + 24, static_cast<unsigned>(x < 0 ? -x : x)).ptr;
        if constexpr (Form == 0)
            *p++ = ' ';
        *p++ = '\r';
        *p++ = '\n';
    }
    return p;
}

// The lines printed a piece at a time into the room at `first`, each piece
// at most `most` lines (the room holds that many of the longest, and
// kPrintFormSingleRoom bytes more) handed to `piece` as soon as it is printed: each value
// printed once (those from -999 to 999, nearly all, from kSmallLines), the
// runs of one form each in a loop of their own, nothing looked at twice, no
// byte written but the printed ones (and the spare bytes of the last store).
template <class Piece> void printPieces(const PrintedFile& file, char* const first, size_t most, Piece&& piece)
{
    const int16_t* value = file.values.data();
    const PrintedLine* other = file.others.data();
    char* p = first;
    size_t left = most; // the lines the piece has room for
    for (const PrintedFile::Run& run : file.runs) {
        for (size_t n = run.lines; n > 0;) {
            if (left == 0) {
                piece(std::string_view(first, static_cast<size_t>(p - first)));
                p = first;
                left = most;
            }
            const size_t k = std::min(n, left);
            if (run.form == 0) {
                p = printRun<0>(value, value + k, p);
                value += k;
            } else if (run.form == 1) {
                p = printRun<1>(value, value + k, p);
                value += k;
            } else {
                for (size_t i = 0; i < k; ++i)
                    p = printLine(*other++, p);
            }
            n -= k;
            left -= k;
        }
    }
    if (p > first)
        piece(std::string_view(first, static_cast<size_t>(p - first)));
}

// The values printed one a line into one buffer, each line ended by CR LF
// (printPieces, the whole file one piece). The bytes printed, in `room`.
inline std::string_view printLines(const PrintedFile& file, Room& room)
{
    char* const first = room.at(file.room + kPrintFormSingleRoom);
    std::string_view bytes(first, 0);
    printPieces(file, first, SIZE_MAX, [&](std::string_view piece) { bytes = piece; });
    return bytes;
}

// The same bytes printed a piece at a time into a room kept from one use to
// the next, each piece handed to `piece` as soon as it is printed: a writer
// that hands its bytes on as it makes them needs no room for the whole,
// whose pages (fresh at a first write, and out of the processor's caches by
// the time they are written) cost more than the printing; the piece is
// written while it is still in the caches. A piece is 32,768 lines (some
// 160 KiB of a cluster's), its room the most they can take, so that no
// line asks whether its piece is full.
template <class Piece> void printInPieces(const PrintedFile& file, Room& room, Piece&& piece)
{
    constexpr size_t kLines = 32768;
    printPieces(file, room.at(kLines * file.longest + kPrintFormSingleRoom), kLines, piece);
}

// Files written for a replacement (see Replacement), each group of files
// that hold the same bytes printed once, in pieces (printInPieces), every
// piece written to each file of its group as it is printed (with `flush`,
// the disk writes going on while the rest is printed); they take effect at
// the replacement's commit().
struct PrintedGroup {
    const PrintedFile* values;
    std::vector<std::string> paths;
};
inline void printInto(Replacement& r, const std::vector<PrintedGroup>& groups, Room& room, bool flush)
{
    std::vector<int> files;
    for (const PrintedGroup& group : groups) {
        files.clear();
        for (const std::string& path : group.paths)
            files.push_back(r.open(path));
        printInPieces(*group.values, room, [&](std::string_view piece) {
            for (int file : files)
                r.append(file, piece, flush);
        });
        for (int file : files)
            r.whole(file, flush);
    }
}
// The same, the files put into effect together (Replacement::commit) once
// all are written.
inline bool replacePrinted(const std::vector<PrintedGroup>& groups, Room& room, bool flush)
{
    Replacement r;
    printInto(r, groups, room, flush);
    return r.commit(flush);
}

} // namespace benchfloor
