#include "leaguedata/statcluster.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <unistd.h>

#include "frame/globals.h"
#include "frame/session.h"
#include "frame/message.h"
#include "leaguedata/formats/leaguecluster.h"
#include "leaguedata/formats/lines.h"
#include "leaguedata/formats/piecefeed.h"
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

// The layout's line sink over the line writer: numbers in print form, the
// joined rows without the trailing blank.
class ClusterWriter {
public:
    explicit ClusterWriter(LineWriter& out) : out_(out) {}

    bool stop(long long) const { return false; }

    template <class A, class... I>
    void num(const A& a, I... idx)
    {
        using T = ElementOf<A, I...>;
        const T& v = a.get(idx...);
        if constexpr (std::is_same_v<T, float>)
            out_.single(v);
        else
            out_.number(static_cast<long long>(v));
    }

    template <class A, class... I>
    void field(const A& a, I... idx)
    {
        out_.line(a.get(idx...));
    }

    template <class A, class... I>
    void line(const A& a, I... idx)
    {
        out_.line(a.get(idx...));
    }

    template <class A, class... I>
    void joinedRow(const A& a, I... idx)
    {
        constexpr int last = sizeof...(I) + 1;
        const long hi = a.ubound(last);
        const auto* row = &a.get(idx..., 0L); // the last index runs fastest in storage
        out_.wholes<false>(row, static_cast<size_t>(hi + 1));
    }

    // The numbers a(i..., lo) .. a(i..., hi), a line each, as num() writes
    // them.
    template <class A, class... I>
    void numRow(const A& a, long lo, long hi, I... idx)
    {
        using T = ElementOf<A, I..., long>;
        constexpr int last = sizeof...(I) + 1;
        // a row within its bounds, every element of it made: its storage
        // found once (the last index runs fastest in storage)
        const long lower = a.lbound(last);
        if (hi >= lo && lo >= lower && hi <= a.ubound(last)) {
            if (const T* first = a.line(idx...)) {
                const T* row = first + (lo - lower);
                if constexpr (std::is_integral_v<T>) {
                    out_.wholes<true>(row, static_cast<size_t>(hi - lo + 1));
                } else {
                    for (long k = 0; k <= hi - lo; ++k)
                        out_.single(row[k]);
                }
                return;
            }
        }
        for (long k = lo; k <= hi; ++k) // element by element: error 9 where the bounds end
            num(a, idx..., k);
    }

private:
    LineWriter& out_;
};

// ---- Reading -----------------------------------------------------------------

int errnoToError(int e);

class ClusterReader {
public:
    ClusterReader(std::string_view bytes, ClusterReadMode mode) : in_(bytes), lenient_(mode == ClusterReadMode::Lenient)
    {
    }
    // Reading the file a piece at a time.
    ClusterReader(PieceFeed& feed, ClusterReadMode mode) : in_(feed.next()), feed_(&feed), lenient_(mode == ClusterReadMode::Lenient)
    {
    }

    // Past the end of its bytes the lenient reader reads only zeros and empty
    // texts, and indexes beyond 25 reach no array: a loop can end there.
    bool stop(long long index) { return lenient_ && index > 25 && atEnd(); }
    // True once every line was read.
    bool atEnd()
    {
        more();
        return in_.atEnd();
    }

    // The next line; past the last line the strict reader raises error 62,
    // the lenient one has none.
    bool next(std::string_view& ln)
    {
        more();
        if (lenient_ && in_.atEnd())
            return false;
        ln = in_.nextLine();
        return true;
    }

    template <class T>
    T readNumber()
    {
        more();
        if (!lenient_)
            return in_.readNumber<T>();
        if (in_.atEnd())
            return T{};
        try {
            return in_.readNumber<T>();
        } catch (const RunTimeError&) {
            return T{}; // the line is taken all the same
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
        text(a, [](std::string_view ln, std::string& s) { formats::fieldOfLineInto(ln, s); }, idx...);
    }

    template <class A, class... I>
    void line(A& a, I... idx)
    {
        text(a, [](std::string_view ln, std::string& s) { s.assign(ln.data(), ln.size()); }, idx...);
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
        if (!lenient_) {
            const long count = hi - lo + 1;
            // as many as this piece holds, the rest from the next pieces
            for (long k = in_.readNumbersHere(row, count); k < count; ++k)
                row[k] = readNumber<T>();
            return;
        }
        for (long k = lo; k <= hi; ++k)
            row[k - lo] = readNumber<T>();
    }

    // The numbers a(i..., lo) .. a(i..., hi), a line each, as num() reads
    // them: a whole row within its bounds straight into its storage (the
    // last index runs fastest), any other element by element (the strict
    // reader fails where the bounds end, before it reads that line).
    template <class A, class... I>
    void numRow(A& a, long lo, long hi, I... idx)
    {
        using T = ElementOf<A, I..., long>;
        if constexpr (std::is_integral_v<T>) {
            if (!lenient_ && hi >= lo && a.inBounds(idx..., lo) && a.inBounds(idx..., hi)) {
                T* row = &a.ref(idx..., lo);
                const long count = hi - lo + 1;
                for (long k = in_.readNumbersHere(row, count); k < count; ++k)
                    row[k] = readNumber<T>();
                return;
            }
        }
        for (long k = lo; k <= hi; ++k)
            num(a, idx..., k);
    }

private:
    // A text line into a(idx...) as `take` makes it of the line; a line the
    // lenient reader does not have empties the element.
    template <class A, class Take, class... I>
    void text(A& a, Take take, I... idx)
    {
        std::string_view ln;
        bool ok = reachable(a, idx...);
        bool got = next(ln);
        if (ok) {
            std::string& s = a.ref(idx...);
            if (got)
                take(ln, s);
            else
                s.clear();
        }
    }

    // The next piece once this one is read.
    void more()
    {
        if (feed_ && in_.atEnd())
            in_ = LineReader(feed_->next());
    }

    LineReader in_;
    PieceFeed* feed_ = nullptr;
    bool lenient_;
};

// ---- Reading back without the bytes ------------------------------------------------

// What the strict reader makes of a cluster that was made from the same
// arrays, worked out from the arrays: a whole number reads back as itself
// (joined or not), so only texts and singles are looked at. A text read as a
// field reads back as the field of its line (formats::fieldOfLine), one read
// as a line as itself; a single as its print form reads. The values read
// back are put in place only after the whole pass, as each line was written
// from the value before the read: an element written twice (the team's
// name) reads back its last line, and a failure (an element beyond the
// bounds of a re-created array) leaves the arrays as they were. The three arrays a read re-creates are read back into
// fresh arrays of their own, written as the pass goes (they take the place
// of the arrays' only after it). A whole number or a text that reads back as
// itself leaves its element as it is (not even taken for writing). A text
// that holds a CR would not read back as one line: the pass then says so
// (intact() false) and changes nothing.
class ClusterReadBack {
public:
    explicit ClusterReadBack(const LeagueData& d) : d_(d)
    {
        recreateForStatClusterRead(scoutStarter_, pitcherName_, batterName_);
    }

    bool stop(long long) const { return false; }
    // False when a text would not read back as one line.
    bool intact() const { return intact_; }

    template <class A, class... I>
    void num(A& a, I... idx)
    {
        using T = ElementOf<A, I...>;
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int32_t> || std::is_same_v<T, int16_t>);
        if constexpr (std::is_same_v<T, float>) {
            // read where it lies (raising beyond the bounds, as a read
            // does); taken for writing only when it reads back otherwise
            single(std::as_const(a).get(idx...), [&] { return &a.ref(idx...); });
        }
    }

    // The singles a(i..., lo) .. a(i..., hi), as num() takes them: a whole
    // row within its bounds read where it lies; whole numbers, which read
    // back as themselves, not at all.
    template <class A, class... I>
    void numRow(A& a, long lo, long hi, I... idx)
    {
        using T = ElementOf<A, I..., long>;
        if constexpr (std::is_same_v<T, float>) {
            // (the row's place found once: the last index runs fastest)
            constexpr int last = static_cast<int>(sizeof...(I)) + 1;
            const float* line = hi >= lo ? std::as_const(a).line(idx...) : nullptr;
            if (line && lo >= a.lbound(last) && hi <= a.ubound(last)) {
                const float* row = line + (lo - a.lbound(last));
                for (long k = 0; k <= hi - lo; ++k)
                    single(row[k], [&] { return &a.ref(idx..., lo + k); });
                return;
            }
            for (long k = lo; k <= hi; ++k) // element by element: error 9 where the bounds end
                num(a, idx..., k);
        } else {
            static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int16_t>); // each reads back as itself
        }
    }

    template <class A, class... I>
    void joinedRow(A&, I...)
    {
        using T = ElementOf<A, I..., long>;
        static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int16_t>,
                      "a joined row of singles would read back cut to whole numbers");
    }

    template <class A, class... I>
    void field(A& a, I... idx)
    {
        text(a, true, idx...);
    }

    template <class A, class... I>
    void line(A& a, I... idx)
    {
        text(a, false, idx...);
    }

    // The values read back put in place, and the re-created arrays given.
    void apply(LeagueData& d)
    {
        for (auto& [at, value] : texts_)
            *at = std::move(value);
        for (const auto& [at, value] : singles_)
            *at = value;
        d.gScoutStarter = std::move(scoutStarter_);
        d.gPitcherName = std::move(pitcherName_);
        d.gBatterName = std::move(batterName_);
    }

private:
    // A single `v` as it reads back from its print form; `at` gives the
    // element for writing, asked for only when the two differ.
    template <class At>
    void single(float v, At at)
    {
        const uint32_t bits = std::bit_cast<uint32_t>(v);
        // a whole value of at most seven digits prints as its digits and
        // reads back as itself
        if (std::fabs(v) < 1e7f && v == std::trunc(v) && !std::signbit(v))
            return;
        // the rest through their print form, each value once: kept from
        // one read-back to the next by its bits (the same ratings and rates
        // come back from import to import), in a table of the thread's own
        // where a value's place is its bits' hash and a later value takes
        // the place of an earlier one
        SingleReadBack& known = singlesRead()[(bits * 0x9E3779B1u) >> (32 - kSinglesReadBits)];
        if (known.bits != bits) {
            known.bits = bits;
            known.back = formats::numberLine<float>(printFormSingle(v));
        }
        if (std::bit_cast<uint32_t>(known.back) != bits)
            singles_.emplace_back(at(), known.back);
    }

    // A single's bits and what it reads back as (bits 0, a whole value,
    // never asked about: a place not yet taken).
    struct SingleReadBack {
        uint32_t bits = 0;
        float back = 0;
    };
    // 2,048 places, 16 KiB: a first import pays a fresh page for every 4 KiB
    static constexpr int kSinglesReadBits = 11;
    static SingleReadBack* singlesRead()
    {
        thread_local std::unique_ptr<SingleReadBack[]> table = std::make_unique<SingleReadBack[]>(size_t{1} << kSinglesReadBits);
        return table.get();
    }

    // The fresh array a read re-creates in place of `a`, or nullptr.
    StrArray<2>* recreated(const StrArray<2>& a)
    {
        if (&a == &d_.gPitcherName)
            return &pitcherName_;
        if (&a == &d_.gBatterName)
            return &batterName_;
        if (&a == &d_.gScoutStarter)
            return &scoutStarter_;
        return nullptr;
    }

    template <class A, class... I>
    void text(A& a, bool asField, I... idx)
    {
        // the element written, and the one the read writes in a re-created
        // array (raising as the strict reader does beyond its bounds); an
        // element of the arrays themselves is taken for writing only when
        // it reads back otherwise
        const std::string* from = &std::as_const(a).get(idx...);
        std::string* to = nullptr;
        if constexpr (std::is_same_v<A, StrArray<2>>) {
            if (StrArray<2>* fresh = recreated(a))
                to = &fresh->ref(idx...);
        }
        if (from->find('\r') != std::string::npos) {
            intact_ = false;
            return;
        }
        std::string made;
        const std::string_view back = asField ? formats::fieldOfLineView(*from, made) : std::string_view(*from);
        if (to) {
            // (a fresh array is the arrays' only once the whole pass is
            // done: its element takes the value at once)
            to->assign(back);
        } else if (back.size() != from->size()) {
            std::string value(back);
            texts_.emplace_back(&a.ref(idx...), std::move(value));
        }
    }

    const LeagueData& d_;
    StrArray<2> scoutStarter_, pitcherName_, batterName_;
    std::vector<std::pair<std::string*, std::string>> texts_;
    std::vector<std::pair<float*, float>> singles_;
    bool intact_ = true;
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

namespace {

void writeClusterLines(const LeagueData& d, LineWriter& out)
{
    long long lines = statClusterLineCount(std::clamp(d.gNumTeams, 0, kMaxTeams), std::clamp(d.brLimit, -1, 21),
                                           std::clamp(d.prLimit, -1, 17));
    out.reserve(static_cast<size_t>(lines) * 6);
    out.number(d.gNumTeams);
    out.number(d.brLimit);
    out.number(d.prLimit);
    ClusterWriter w(out);
    for (long t = 1; t <= d.gNumTeams; ++t)
        clusterTeamBlocks(w, d, t);
}

// The cluster's bytes in chunks, the counts and then one chunk a team, each
// handed on as soon as it is made. One buffer serves every chunk and is kept
// from one write to the next: a team's chunk is made where the last one was,
// in memory the processor has at hand. (Chunks made on helper threads cost
// the processors more than they saved: the bytes made on one processor and
// written from another move between their caches twice a write.)
struct ClusterChunks {
    std::mutex lock; // one write at a time uses the buffer
    LineWriter out;

    // Makes the cluster's chunks and hands each to `sink` in order; a chunk's
    // bytes last until the next is made.
    template <class Sink> void make(const LeagueData& d, Sink&& sink)
    {
        out.clear();
        if (d.gNumTeams > kMaxTeams) {
            // more teams than the arrays hold: made in one chunk, which
            // fails where the arrays end
            writeClusterLines(d, out);
            sink(out.bytes());
            return;
        }
        // room for a team's chunk made at once (some 5 bytes a line): a
        // buffer grown by doubling would write its pages two and three times
        const long long teamLines = statClusterLineCount(1, d.brLimit, d.prLimit);
        if (teamLines > 0 && teamLines < (1LL << 24))
            out.reserve(static_cast<size_t>(teamLines) * 6);
        out.number(d.gNumTeams);
        out.number(d.brLimit);
        out.number(d.prLimit);
        sink(out.bytes());
        for (long t = 1; t <= d.gNumTeams; ++t) {
            out.clear();
            ClusterWriter w(out);
            clusterTeamBlocks(w, d, t);
            sink(out.bytes());
        }
    }
};

ClusterChunks& clusterChunks()
{
    static ClusterChunks* chunks = new ClusterChunks; // lives as long as the process
    return *chunks;
}

} // namespace

std::string statClusterBytes(const LeagueData& d)
{
    std::string bytes;
    std::vector<size_t> teamStarts;
    statClusterBytes(d, bytes, teamStarts, {});
    return bytes;
}

void statClusterBytes(const LeagueData& d, std::string& bytes, std::vector<size_t>& teamStarts,
                      const std::function<void(std::string_view)>& chunkMade)
{
    // made as a write makes them, each chunk joined to the bytes as soon as
    // it is made
    bytes.clear();
    teamStarts.clear();
    ClusterChunks& chunks = clusterChunks();
    std::lock_guard<std::mutex> held(chunks.lock);
    std::vector<size_t> starts; // where each chunk begins in the bytes
    chunks.make(d, [&](std::string_view chunk) {
        starts.push_back(bytes.size());
        bytes.append(chunk);
        if (chunkMade)
            chunkMade(chunk);
    });
    // the counts come first, then one chunk a team (a league of more teams
    // than the arrays hold is made in one chunk: no starts then)
    if (starts.size() == static_cast<size_t>(std::max(d.gNumTeams, 0)) + 1)
        teamStarts.assign(starts.begin() + 1, starts.end());
}

void statClusterChunks(const LeagueData& d, const std::function<void(std::string_view)>& chunkMade)
{
    ClusterChunks& chunks = clusterChunks();
    std::lock_guard<std::mutex> held(chunks.lock);
    chunks.make(d, [&](std::string_view chunk) { chunkMade(chunk); });
}

namespace {

void parseStatClusterWith(ClusterReader& r, LeagueData& d, bool lenient)
{
    r.scalar(d.gNumTeams);
    r.scalar(d.brLimit);
    r.scalar(d.prLimit);
    for (long t = 1; t <= d.gNumTeams && !r.stop(t); ++t) {
        clusterTeamBlocks(r, d, t);
        normaliseTeam(d, t, lenient);
    }
}

} // namespace

void parseStatCluster(std::string_view bytes, LeagueData& d, ClusterReadMode mode)
{
    ClusterReader r(bytes, mode);
    parseStatClusterWith(r, d, mode == ClusterReadMode::Lenient);
}

void parseStatClusterTeams(std::string_view bytes, const std::vector<size_t>& teamStarts, LeagueData& d)
{
    ClusterReader counts(bytes, ClusterReadMode::Strict);
    int32_t teams = 0, brLimit = 0, prLimit = 0;
    try {
        counts.scalar(teams);
        counts.scalar(brLimit);
        counts.scalar(prLimit);
    } catch (...) {
        teams = -1; // the whole read below raises as it should
    }
    const long n = teams;
    bool sideBySide = n > 1 && teamStarts.size() == static_cast<size_t>(n) && teamStarts.back() <= bytes.size();
    for (size_t i = 1; sideBySide && i < teamStarts.size(); ++i)
        sideBySide = teamStarts[i - 1] <= teamStarts[i];
    if (!sideBySide) {
        parseStatCluster(bytes, d, ClusterReadMode::Strict);
        return;
    }
    d.gNumTeams = teams;
    d.brLimit = brLimit;
    d.prLimit = prLimit;
    // every team's lines read over its own elements, team after team (the
    // arrays of texts get their elements at their first write, so the teams
    // cannot share them from threads of their own); a team that fails or does
    // not end where the next begins has the whole cluster read again in order,
    // which raises where the read in order does
    for (long t = 1; t <= n; ++t) {
        const size_t from = teamStarts[static_cast<size_t>(t - 1)];
        const size_t to = t == n ? bytes.size() : teamStarts[static_cast<size_t>(t)];
        bool ended = false;
        try {
            ClusterReader r(bytes.substr(from, to - from), ClusterReadMode::Strict);
            clusterTeamBlocks(r, d, t);
            normaliseTeam(d, t, false);
            ended = r.atEnd();
        } catch (...) {
        }
        if (!ended) {
            parseStatCluster(bytes, d, ClusterReadMode::Strict);
            return;
        }
    }
}

namespace {

// Finds a text of the cluster that holds a CR.
class ClusterLinesCheck {
public:
    bool stop(long long) const { return false; }
    bool whole() const { return whole_; }
    template <class A, class... I>
    void num(const A&, I...)
    {
    }
    template <class A, class... I>
    void joinedRow(const A&, I...)
    {
    }
    template <class A, class... I>
    void field(const A& a, I... idx)
    {
        whole_ = whole_ && a.get(idx...).find('\r') == std::string::npos;
    }
    template <class A, class... I>
    void line(const A& a, I... idx)
    {
        field(a, idx...);
    }

private:
    bool whole_ = true;
};

} // namespace

bool statClusterReadsBack(const LeagueData& d)
{
    ClusterLinesCheck check;
    for (long t = 1; t <= d.gNumTeams && t <= kMaxTeams && check.whole(); ++t)
        clusterTeamBlocks(check, d, t);
    return check.whole();
}

bool readBackStatCluster(LeagueData& d)
{
    ClusterReadBack back(d);
    for (long t = 1; t <= d.gNumTeams && back.intact(); ++t)
        clusterTeamBlocks(back, d, t);
    if (!back.intact())
        return false;
    back.apply(d);
    for (long t = 1; t <= d.gNumTeams; ++t)
        normaliseTeam(d, t, false);
    return true;
}

// ---- Files and messages --------------------------------------------------------

fs::path statClusterPath() { return resolvePath(dataFolderHere(), leagueDirHere() + kStatClusterName); }

fs::path statClusterBackupPath() { return resolvePath(dataFolderHere(), leagueDirHere() + kStatClusterBackupName); }

void writeStatCluster() { writeStatCluster(gLeague); }

void writeStatCluster(const LeagueData& d)
{
    try {
        ClusterChunks& chunks = clusterChunks();
        std::lock_guard<std::mutex> held(chunks.lock);
        // The cluster and its backup from the one set of chunks, each written
        // chunk by chunk as the chunks are made; both are written before
        // either is put into effect: a failed write leaves both as they
        // were, and the cluster is renamed into place before its backup.
        const std::filesystem::path cluster = statClusterPath(), backup = statClusterBackupPath();
        AtomicWriteBatch batch;
        errno = 0;
        bool written = batch.start(cluster) && batch.start(backup);
        int writeError = written ? 0 : errno;
        // each chunk goes to the cluster and then to its backup as soon as it
        // is made
        bool backupWritten = written;
        int backupError = 0;
        chunks.make(d, [&](std::string_view chunk) {
            if (written && !batch.append(cluster, chunk)) {
                written = false;
                writeError = errno;
            }
            if (backupWritten && !batch.append(backup, chunk)) {
                backupWritten = false;
                backupError = errno;
            }
        });
        // the cluster goes to the disk while its backup is finished
        if (written)
            batch.finish(cluster);
        if (written && !backupWritten) {
            written = false;
            writeError = backupError;
        }
        if (written)
            batch.finish(backup);
        errno = writeError;
        if (!written || !batch.commit())
            raiseError(errnoToError(errno));
    } catch (...) {
        showMessage("Error " + numText(currentErrorNumber()) + " while writing remnant file.", 0);
    }
}

void readStatCluster() { readStatCluster(gLeague); }

namespace {

// Whether both hold their statistics lines in the usual bounds (periods
// 0..2, every value of a line), the same in both: a strict read then
// rewrites whole lines of `to`, and copyStatLinesNotInCluster copies the
// rest from `from` without dimensioning anything anew.
bool statLinesOfUsualBounds(const LeagueData& to, const LeagueData& from)
{
    const auto usual = [](const I16Array<4>& a, const I16Array<4>& b, long lastValue) {
        if (a.empty() || a.lbound(1) != 0 || a.ubound(1) != 2 || a.lbound(4) != 0 || a.ubound(4) != lastValue)
            return false;
        for (int i = 1; i <= 4; ++i)
            if (a.lbound(i) != b.lbound(i) || a.ubound(i) != b.ubound(i))
                return false;
        return true;
    };
    return usual(from.gPitcherStats2, to.gPitcherStats2, 50) && usual(from.gPitcherStats1, to.gPitcherStats1, 207) &&
           usual(from.gBatterStats, to.gBatterStats, 285);
}

} // namespace

void readStatCluster(LeagueData& d)
{
    // the cluster and its backup as statClusterPath() and
    // statClusterBackupPath() find them, with one look-up of the league folder;
    // the cluster is read a piece at a time as it is parsed
    FolderFiles league(dataFolderHere(), leagueDirHere());
    const int fd = league.openForReading(kStatClusterName);
    int err = fd >= 0 ? 0 : errnoToError(errno);
    std::optional<PieceFeed> feed;
    if (fd >= 0)
        feed.emplace(fd, errnoToError);
    std::string backup;
    auto readBackup = [&league, &backup] {
        const int e = league.read(kStatClusterBackupName, backup);
        return e == 0 ? 0 : errnoToError(e);
    };
    if (err == kErrFileNotFound && readBackup() != 0) {
        // With no cluster and no backup nothing is read: the arrays are
        // prepared as for a read of no lines, which cannot fail, so no copy
        // is staged.
        recreateForStatClusterRead(d);
        parseStatCluster(std::string_view{}, d, ClusterReadMode::Lenient);
        return;
    }

    // The cluster is read into a copy that replaces the arrays only when the
    // whole cluster was read, so a failure never leaves two leagues mixed.
    // The copy and the arrays then trade places (as an import's staged
    // arrays and the live ones do): the arrays take the storage the read
    // wrote, and the copy keeps theirs for the next read, so no storage is
    // made anew and nothing read is copied a second time. The copy's storage
    // is made on the thread's first read, not in the storage every thread of
    // the process is given.
    // The statistics lines a whole read rewrites (every line of each team
    // it reads, as the league cluster's team blocks do) are not copied in
    // first: only those it does not read are, once it is done
    // (copyStatLinesNotInCluster; lines of the usual bounds, the copy's the
    // same as the arrays').
    thread_local std::unique_ptr<LeagueData> stagedKept;
    if (!stagedKept)
        stagedKept = std::make_unique<LeagueData>();
    LeagueData& staged = *stagedKept;
    const bool linesApart = err == 0 && statLinesOfUsualBounds(staged, d);
    if (linesApart)
        copyAllButStatLines(staged, d);
    else
        staged = d;
    recreateForStatClusterRead(staged);

    if (err == kErrFileNotFound) {
        // A missing cluster comes back from its backup once, and is read
        // without a message.
        atomicWrite(statClusterPath(), backup);
        std::string bytes;
        FolderFiles(dataFolderHere(), leagueDirHere()).read(kStatClusterName, bytes);
        parseStatCluster(bytes, staged, ClusterReadMode::Lenient);
        using std::swap;
        swap(d, staged);
        return;
    }
    try {
        if (err != 0)
            raiseError(err);
        ClusterReader r(*feed, ClusterReadMode::Strict);
        parseStatClusterWith(r, staged, false);
        if (linesApart)
            copyStatLinesNotInCluster(staged, d);
        using std::swap;
        swap(d, staged);
    } catch (...) {
        showMessage("Error " + numText(currentErrorNumber()) + "  retrieving league stat cluster " +
                        leagueFolderText() + kStatClusterName + ".",
                    0);
    }
}
