#pragma once
// A small league for the stat cluster tests: every element the cluster holds
// gets its own value (numbers by a seeded draw, negatives and quarter
// fractions among them; texts that name their place), so that a line that
// lands in the wrong element shows.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "leaguedata/leaguearrays.h"
#include "leaguedata/formats/statcluster_layout.h"
#include "support/bytes.h"

namespace hlxtest {

class ClusterFiller {
public:
    explicit ClusterFiller(uint64_t seed) : s_(seed) {}
    bool stop(long long) const { return false; }

    template <class A, class... I>
    void num(A& a, I... idx)
    {
        using T = std::remove_cvref_t<decltype(a.value(idx...))>;
        long long v = static_cast<long long>(next() % 2001) - 400;
        if constexpr (std::is_same_v<T, float>)
            a.set(idx..., static_cast<float>(v) / 4.0f);
        else
            a.set(idx..., static_cast<T>(v));
    }
    template <class A, class... I>
    void field(A& a, I... idx)
    {
        a.set(idx..., "F" + std::to_string(++n_));
    }
    template <class A, class... I>
    void line(A& a, I... idx)
    {
        a.set(idx..., "L" + std::to_string(++n_) + ", with a comma");
    }
    template <class A, class... I>
    void joinedRow(A& a, I... idx)
    {
        for (long k = 0; k <= a.ubound(sizeof...(I) + 1); ++k)
            a.set(idx..., k, static_cast<int16_t>(static_cast<long long>(next() % 3001) - 1000));
    }

private:
    uint64_t next()
    {
        s_ = s_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return s_ >> 33;
    }
    uint64_t s_;
    long n_ = 0;
};

// Fills the cluster's elements of a league with these counts.
inline void fillClusterElements(LeagueData& d, int teams, int brLimit, int prLimit, uint64_t seed = 7)
{
    d.gNumTeams = teams;
    d.brLimit = brLimit;
    d.prLimit = prLimit;
    ClusterFiller f(seed);
    for (long t = 1; t <= teams; ++t) {
        statcluster_detail::clusterTeamBlocks(f, d, t);
        // pools as a read leaves them, so that a read changes nothing
        for (long s = 0; s <= brLimit; ++s)
            d.gBatterPool.set(t, s, 6 + (s + t) % 7);
        for (long s = 0; s <= prLimit; ++s)
            d.gPitcherPool.set(t, s, 1 + (s + t) % 4);
    }
}

// Where the line at a 0-based index begins.
inline size_t lineOffset(const std::string& bytes, long index)
{
    size_t at = 0;
    for (long i = 0; i < index; ++i)
        at = bytes.find("\r\n", at) + 2;
    return at;
}

// The line at a 0-based index.
inline std::string lineAt(const std::string& bytes, long index)
{
    const size_t at = lineOffset(bytes, index);
    return bytes.substr(at, bytes.find("\r\n", at) - at);
}

// The bytes, every line of them given to `edit` with its 0-based index first.
inline std::string withLinesEdited(const std::string& bytes, const std::function<void(long, std::string&)>& edit)
{
    std::string edited;
    size_t at = 0;
    for (long i = 0; at < bytes.size(); ++i) {
        size_t end = bytes.find("\r\n", at);
        std::string ln = bytes.substr(at, end - at);
        edit(i, ln);
        edited += ln + "\r\n";
        at = end + 2;
    }
    return edited;
}

} // namespace hlxtest
