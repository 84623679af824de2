#pragma once
// The league cluster `cluster.orf` of a result packet: the league rules and
// calendar and every team's roster, settings, finances and statistics, one
// value a line in the value kinds of the team file, ended by the integrity
// tag. The header, the league block, one block per team 1..gNumTeams, then the
// tag; a cluster with T teams and B batter, P pitcher slots holds
// 270 + 24T lines outside the team blocks and 4601 + 1017B + 855P + R lines in
// each block (R the team's rotation size).
//
// The reader is driven block by block, so that the import can act on each
// team's values before the next block overwrites the arrays without a team
// index. It reads into whatever LeagueData it is given: the import gives it
// a staged copy. It reads bytes whole, or a piece at a time from a feed (the
// cluster as it is inflated from its packet).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "leaguedata/formats/lines.h"
#include "leaguedata/formats/piecefeed.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamfile.h"

inline constexpr const char* kLeagueClusterName = "cluster.orf";

// The cluster ends with the integrity tag that also ends every team file
// (kIntegrityTag of leaguedata/teamfile.h).

// Lines of a cluster: 270 + 24T + the team blocks; rotationSum is the sum of
// the teams' rotation sizes.
long long leagueClusterLineCount(long long teams, long long brLimit, long long prLimit, long long rotationSum);
// Lines of one team block.
long long leagueClusterTeamLines(long long brLimit, long long prLimit, long long rotationSize);

// The players' statistics lines a cluster does not hold, copied from `from`
// into `to`, whose counts (gNumTeams, brLimit, prLimit) the cluster's league
// block has set: every period's lines of a team outside 1..gNumTeams, of a
// batter slot past brLimit + 1 and of a pitcher slot past prLimit. With the
// team blocks read after it, `to` holds what a copy of the whole of `from`
// before the read would have left, without copying the lines the read
// rewrites. An array whose bounds differ from `from`'s is dimensioned anew
// with them first.
void copyStatLinesNotInCluster(LeagueData& to, const LeagueData& from);

// The longest text line a cluster may hold. A cluster's texts are copied into
// many arrays and files (a team's name into every schedule line that names it,
// into the stat cluster and its backup): one line of megabytes would make
// gigabytes of them. No real text comes near it (the longest, a season's
// bonus log, runs to a few hundred bytes); a longer line raises run-time
// error 6 and the cluster is not read.
inline constexpr size_t kLongestClusterText = size_t{64} << 10;

class LeagueClusterReader {
public:
    explicit LeagueClusterReader(std::string_view bytes) : in_(bytes) {}
    explicit LeagueClusterReader(std::string&&) = delete; // the bytes would not outlive the reader
    // Reading the pieces of the feed as they come; the feed outlives the reader.
    explicit LeagueClusterReader(PieceFeed& feed) : in_(std::string_view()), feed_(&feed) {}

    // Header rows 1 to 4 (result-set id, sim date, today, build list).
    void readHeader(LeagueData& d);
    // Header row 5 and the league block. Counts beyond the arrays' bounds
    // (more than 24 teams, brLimit past 21, prLimit past 17, or below their
    // least) raise run-time error 9 before anything of the block is read.
    void readLeague(LeagueData& d);
    // Team block t; returns the block's league password. A rotation size
    // outside 0..11 raises run-time error 9.
    std::string readTeamBlock(LeagueData& d, long t);
    // The next line as it stands (the integrity tag after the last block).
    // Every text line (readLine, field, line) is at most kLongestClusterText
    // long.
    std::string readLine();

    // True once every line was read (nothing follows the integrity tag of a
    // whole cluster).
    bool atEnd()
    {
        more();
        return in_.atEnd();
    }

    // Lines read so far.
    long long linesRead() const { return linesBefore_ + in_.lineNumber(); }

    // ---- The line sink of the layout ----
    void num(int32_t& v) { v = number<int32_t>(); }
    void num(int16_t& v) { v = number<int16_t>(); }
    void num(float& v) { v = number<float>(); }
    template <class A, class... I>
    void num(A& a, I... idx)
    {
        using T = std::remove_cvref_t<decltype(a.ref(idx...))>;
        T& slot = a.ref(idx...); // beyond the bounds: error 9 before the line is taken
        slot = number<T>();
    }
    template <class A, class... I>
    void numRow(A& a, long lo, long hi, I... idx)
    {
        if (hi < lo)
            return;
        // the last index runs fastest in storage: the whole row with one
        // look at the bounds
        auto* row = a.row(lo, hi, idx...);
        if (!row) {
            for (long k = lo; k <= hi; ++k) // element by element: error 9 where the bounds end
                num(a, idx..., k);
            return;
        }
        // as many as this piece holds, the rest from the next pieces
        const long count = hi - lo + 1;
        more();
        for (long k = in_.readNumbersHere(row, count); k < count; ++k)
            row[k] = number<std::remove_cvref_t<decltype(*row)>>();
    }
    void field(std::string& s);
    template <class A, class... I>
    void field(A& a, I... idx)
    {
        field(a.ref(idx...));
    }
    void line(std::string& s);
    template <class A, class... I>
    void line(A& a, I... idx)
    {
        line(a.ref(idx...));
    }
    void reserved()
    {
        more();
        in_.nextLine();
    }
    template <class A, class S>
    void copyText(A& names, const S& slotNames, long t, long s)
    {
        names.ref(t, s) = slotNames.get(s);
    }

private:
    // The next line, as a text: raises run-time error 6 past kLongestClusterText.
    std::string_view textLine();
    // The next line as a number: the commonest shape, which is never the
    // last line of a piece, without a look at the piece's end.
    template <class T>
    T number()
    {
        long long w;
        if (in_.nextShortWhole(w))
            return formats::wholeAs<T>(w);
        more();
        return in_.readOtherNumber<T>();
    }
    // The next piece once this one is read.
    void more()
    {
        if (feed_ && in_.atEnd()) {
            linesBefore_ += in_.lineNumber();
            in_ = LineReader(feed_->next());
        }
    }

    LineReader in_;
    PieceFeed* feed_ = nullptr;
    long long linesBefore_ = 0; // the lines of the pieces before this one
};

// Writes a cluster: the generator of test and demo packets uses it with the
// arrays of one team after another.
class LeagueClusterWriter {
public:
    void writeHeader(const LeagueData& d);
    void writeLeague(const LeagueData& d);
    // Team block t from d (the arrays without a team index hold team t's).
    void writeTeamBlock(const LeagueData& d, long t, const std::string& password);
    void writeLine(std::string_view text);
    std::string_view bytes() const { return out_.bytes(); }
    std::string take() { return out_.take(); }

    // ---- The line sink of the layout ----
    void num(int32_t v) { out_.number(v); }
    void num(int16_t v) { out_.number(v); }
    void num(float v) { out_.single(v); }
    template <class A, class... I>
    void num(const A& a, I... idx)
    {
        num(a.get(idx...));
    }
    void field(const std::string& s) { writeLine(s); }
    template <class A, class... I>
    void field(const A& a, I... idx)
    {
        writeLine(a.get(idx...));
    }
    void line(const std::string& s) { writeLine(s); }
    template <class A, class... I>
    void line(const A& a, I... idx)
    {
        writeLine(a.get(idx...));
    }
    void reserved() { out_.number(0); }
    template <class A, class S>
    void copyText(const A&, const S&, long, long)
    {
    }

private:
    LineWriter out_;
};
