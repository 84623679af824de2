#include "leaguedata/statcluster.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

#include "frame/globals.h"
#include "frame/message.h"
#include "leaguedata/formats/statcluster_layout.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

namespace fs = std::filesystem;
using statcluster_detail::clusterTeamBlocks;

namespace {

template <class A, class... I>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const A&>().value(std::declval<I>()...))>;

// ---- Writing -----------------------------------------------------------------

// Appends lines in print form and joined form. Whole numbers are formatted
// here directly (the same bytes as printForm and joinedForm, without building
// a text per value); single values with a fraction go through printFormSingle.
// The text grows in large steps and is written through a cursor, so the
// ~950,000 lines of a full league cost no allocation each.
class ClusterWriter {
public:
    explicit ClusterWriter(std::string& out) : out_(out) {}
    ~ClusterWriter() { finish(); }

    bool stop(long long) const { return false; }

    void finish() { out_.resize(used_); }

    void whole(long long v, bool trailingBlank)
    {
        char* p = room(32);
        *p++ = v < 0 ? '-' : ' ';
        unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        if (u < 10) {
            *p++ = static_cast<char>('0' + u);
        } else {
            p = std::to_chars(p, p + 24, u).ptr;
        }
        if (trailingBlank)
            *p++ = ' ';
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<size_t>(p - out_.data());
    }

    void single(float v)
    {
        // a whole value of at most 7 digits prints as its digits
        if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e7f) {
            whole(static_cast<long long>(v), true);
            return;
        }
        text(printFormSingle(v));
    }

    template <class A, class... I>
    void num(const A& a, I... idx)
    {
        using T = ElementOf<A, I...>;
        const T& v = a.get(idx...);
        if constexpr (std::is_same_v<T, float>)
            single(v);
        else
            whole(static_cast<long long>(v), true);
    }

    template <class A, class... I>
    void field(const A& a, I... idx)
    {
        text(a.get(idx...));
    }

    template <class A, class... I>
    void line(const A& a, I... idx)
    {
        text(a.get(idx...));
    }

    template <class A, class... I>
    void joinedRow(const A& a, I... idx)
    {
        constexpr int last = sizeof...(I) + 1;
        const long hi = a.ubound(last);
        const auto* row = &a.get(idx..., 0L); // the last index runs fastest in storage
        for (long k = 0; k <= hi; ++k)
            whole(static_cast<long long>(row[k]), false);
    }

    void text(std::string_view s)
    {
        char* p = room(s.size() + 2);
        std::memcpy(p, s.data(), s.size());
        p += s.size();
        *p++ = '\r';
        *p++ = '\n';
        used_ = static_cast<size_t>(p - out_.data());
    }

private:
    char* room(size_t n)
    {
        if (used_ + n > out_.size())
            out_.resize(std::max(out_.size() * 2, used_ + n + (1u << 20)));
        return out_.data() + used_;
    }

    std::string& out_;
    size_t used_ = 0;
};

// ---- Reading -----------------------------------------------------------------

class ClusterReader {
public:
    ClusterReader(std::string_view bytes, ClusterReadMode mode)
        : bytes_(bytes), lenient_(mode == ClusterReadMode::Lenient)
    {
    }

    bool exhausted() const { return pos_ >= bytes_.size(); }

    // Past the end of its bytes the lenient reader reads only zeros and empty
    // texts, and indexes beyond 25 reach no array: a loop can end there.
    bool stop(long long index) const { return lenient_ && index > 25 && exhausted(); }

    // A line ends at CR; a following LF belongs to the ending; a last line
    // without ending is still a line. Past the last line: error 62.
    bool next(std::string_view& ln)
    {
        if (pos_ >= bytes_.size()) {
            if (lenient_)
                return false;
            raiseError(kErrInputPastEnd);
        }
        ln = takeLine(bytes_, pos_);
        return true;
    }

    template <class T>
    T number(std::string_view ln)
    {
        long long w;
        if (plainWhole(ln, w)) {
            // at most nine digits: exact, and within 32 bits
            if constexpr (std::is_same_v<T, float>)
                return static_cast<float>(static_cast<double>(w));
            else if constexpr (std::is_same_v<T, int16_t>)
                return (w >= INT16_MIN && w <= INT16_MAX) ? static_cast<int16_t>(w) : toInt16(static_cast<double>(w));
            else
                return static_cast<int32_t>(w);
        }
        double v = numberOfLine(ln);
        if constexpr (std::is_same_v<T, float>)
            return static_cast<float>(v);
        else if constexpr (std::is_same_v<T, int16_t>)
            return toInt16(v);
        else
            return toInt32(v);
    }

    template <class T>
    T readNumber()
    {
        std::string_view ln;
        if (!next(ln))
            return T{};
        if (!lenient_)
            return number<T>(ln);
        try {
            return number<T>(ln);
        } catch (const RunTimeError&) {
            return T{};
        }
    }

    void scalar(int32_t& v) { v = readNumber<int32_t>(); }

    // An element beyond its bounds: the strict reader fails before it reads
    // the line; the lenient one reads the line and keeps nothing.
    template <class A, class... I>
    bool reachable(const A& a, I... idx)
    {
        if (a.inBounds(idx...))
            return true;
        if (!lenient_)
            raiseError(kErrSubscript);
        return false;
    }

    template <class A, class... I>
    void num(A& a, I... idx)
    {
        using T = ElementOf<A, I...>;
        if (!reachable(a, idx...)) {
            std::string_view skip;
            next(skip);
            return;
        }
        T v = readNumber<T>();
        a.ref(idx...) = v;
    }

    template <class A, class... I>
    void field(A& a, I... idx)
    {
        std::string_view ln;
        bool ok = reachable(a, idx...);
        bool got = next(ln);
        if (ok)
            a.ref(idx...) = got ? fieldOfLine(ln) : std::string();
    }

    template <class A, class... I>
    void line(A& a, I... idx)
    {
        std::string_view ln;
        bool ok = reachable(a, idx...);
        bool got = next(ln);
        if (ok) {
            std::string& s = a.ref(idx...);
            if (got)
                s.assign(ln.data(), ln.size());
            else
                s.clear();
        }
    }

    template <class A, class... I>
    void joinedRow(A& a, I... idx)
    {
        using T = ElementOf<A, I..., long>;
        constexpr int last = sizeof...(I) + 1;
        const long hi = a.ubound(last);
        const long lo = a.lbound(last);
        if (!reachable(a, idx..., lo)) {
            std::string_view skip;
            for (long k = lo; k <= hi; ++k)
                next(skip);
            return;
        }
        T* row = &a.ref(idx..., lo); // the last index runs fastest in storage
        for (long k = lo; k <= hi; ++k)
            row[k - lo] = readNumber<T>();
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    bool lenient_;
};

// Pools and career marks of one team's occupied slots: a batter outside pools
// 6..12 is read as 12, a pitcher outside 1..4 as 4; a name ending in the career
// byte gets the mark "C" (a mark is never cleared here).
void normaliseTeam(LeagueData& d, long t, bool lenient)
{
    auto pass = [&](StrArray<2>& names, I32Array<2>& pools, StrArray<2>& marks, long last, int low, int high,
                    int fallback) {
        for (long s = 0; s <= last; ++s) {
            if (!names.inBounds(t, s)) {
                if (lenient)
                    continue;
                raiseError(kErrSubscript);
            }
            const std::string& name = names.get(t, s);
            if (name == kOpenSlotName)
                continue;
            if (pools.inBounds(t, s)) {
                int32_t& pool = pools.ref(t, s);
                if (pool < low || pool > high)
                    pool = fallback;
            } else if (!lenient) {
                raiseError(kErrSubscript);
            }
            if (isCareerName(name)) {
                if (marks.inBounds(t, s))
                    marks.ref(t, s) = "C";
                else if (!lenient)
                    raiseError(kErrSubscript);
            }
        }
    };
    // slots beyond the bounds reach no array, so the loops stop at them
    pass(d.gBatterName, d.gBatterPool, d.gBatterMark, std::min<long>(d.brLimit, kBatterSlotBound), 6, 12, 12);
    pass(d.gPitcherName, d.gPitcherPool, d.gPitcherMark, std::min<long>(d.prLimit, kPitcherSlotBound), 1, 4, 4);
}

// ---- Files -------------------------------------------------------------------

int errnoToError(int e)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR: return kErrFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kErrPermissionDenied;
    case ENOSPC:
    case EDQUOT: return kErrDiskFull;
    case EIO: return kErrDeviceIo;
    default: return kErrPathFileAccess;
    }
}

// The whole file into out; 0 or the run-time error number of the failure.
int readWholeFile(const fs::path& file, std::string& out)
{
    out.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errnoToError(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kErrPathFileAccess;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            out.clear();
            return errnoToError(e);
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    ::close(fd);
    return 0;
}

std::string leagueFolderText() { return nb_data_loc + gLeagueDir; }

} // namespace

// ---- The format ----------------------------------------------------------------

long long statClusterLineCount(long long teams, long long brLimit, long long prLimit)
{
    // wide enough for any counts a header can hold; the result saturates
    __int128 P = static_cast<__int128>(prLimit) + 1, B = static_cast<__int128>(brLimit) + 1;
    __int128 n = 3 + static_cast<__int128>(teams) * (822 * P + 958 * B + 3843);
    if (n > LLONG_MAX)
        return LLONG_MAX;
    if (n < LLONG_MIN)
        return LLONG_MIN;
    return static_cast<long long>(n);
}

std::string statClusterBytes(const LeagueData& d)
{
    std::string out;
    long long lines = statClusterLineCount(std::clamp(d.gNumTeams, 0, kMaxTeams), std::clamp(d.brLimit, -1, 21),
                                           std::clamp(d.prLimit, -1, 17));
    out.resize(static_cast<size_t>(lines) * 6);
    {
        ClusterWriter w(out);
        w.whole(d.gNumTeams, true);
        w.whole(d.brLimit, true);
        w.whole(d.prLimit, true);
        for (long t = 1; t <= d.gNumTeams; ++t)
            clusterTeamBlocks(w, d, t);
    }
    return out;
}

void parseStatCluster(std::string_view bytes, LeagueData& d, ClusterReadMode mode)
{
    const bool lenient = mode == ClusterReadMode::Lenient;
    ClusterReader r(bytes, mode);
    r.scalar(d.gNumTeams);
    r.scalar(d.brLimit);
    r.scalar(d.prLimit);
    for (long t = 1; t <= d.gNumTeams && !r.stop(t); ++t) {
        clusterTeamBlocks(r, d, t);
        normaliseTeam(d, t, lenient);
    }
}

// ---- Files and messages --------------------------------------------------------

fs::path statClusterPath() { return resolvePath(nb_data_loc, gLeagueDir + kStatClusterName); }

fs::path statClusterBackupPath() { return resolvePath(nb_data_loc, gLeagueDir + kStatClusterBackupName); }

void writeStatCluster() { writeStatCluster(gLeague); }

void writeStatCluster(const LeagueData& d)
{
    try {
        std::string bytes = statClusterBytes(d);
        // the backup follows only a cluster that was written whole
        errno = 0;
        if (!atomicWrite(statClusterPath(), bytes))
            raiseError(errnoToError(errno));
        errno = 0;
        if (!atomicWrite(statClusterBackupPath(), bytes))
            raiseError(errnoToError(errno));
    } catch (...) {
        showMessage("Error " + numText(currentErrorNumber()) + " while writing remnant file.", 0);
    }
}

void readStatCluster() { readStatCluster(gLeague); }

void readStatCluster(LeagueData& d)
{
    // The cluster is read into a copy that replaces the arrays only when the
    // whole cluster was read, so a failure never leaves two leagues mixed.
    // The copy is assigned back (not moved) so that the arrays keep their
    // storage for the windows and threads that read them.
    LeagueData staged = d;
    recreateForStatClusterRead(staged);

    std::string bytes;
    int err = readWholeFile(statClusterPath(), bytes);
    if (err == kErrFileNotFound) {
        // A missing cluster comes back from its backup once, and is read
        // without a message; with no backup either, nothing is read.
        std::string backup;
        if (readWholeFile(statClusterBackupPath(), backup) == 0)
            atomicWrite(statClusterPath(), backup);
        readWholeFile(statClusterPath(), bytes);
        parseStatCluster(bytes, staged, ClusterReadMode::Lenient);
        d = staged;
        return;
    }
    try {
        if (err != 0)
            raiseError(err);
        parseStatCluster(bytes, staged, ClusterReadMode::Strict);
        d = staged;
    } catch (...) {
        showMessage("Error " + numText(currentErrorNumber()) + "  retrieving league stat cluster " +
                        leagueFolderText() + kStatClusterName + ".",
                    0);
    }
}
