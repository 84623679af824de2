#pragma once
// A league for the team file tests: every element the team file holds gets
// its own value (numbers by a seeded draw, negatives and quarter fractions
// among them; texts that name their place), so that a line that lands in the
// wrong element shows. Counts, the owner's name, pools and the substitution
// settings are set to what a league can hold.
#include <cstdint>
#include <string>
#include <type_traits>

#include "leaguedata/leaguearrays.h"
#include "leaguedata/formats/teamfile_layout.h"
#include "support/bytes.h"

namespace hlxtest {

class TeamFiller {
public:
    explicit TeamFiller(uint64_t seed) : s_(seed) {}
    void section(int) {}
    template <class T>
    void num(T& v)
    {
        v = draw<T>();
    }
    template <class A, class... I>
    void num(A& a, I... idx)
    {
        using T = std::remove_cvref_t<decltype(a.value(idx...))>;
        a.set(idx..., draw<T>());
    }
    template <class... X>
    void size(X&&...)
    {
    }
    void field(std::string& s) { s = "F" + std::to_string(++n_); }
    template <class A, class... I>
    void field(A& a, I... idx)
    {
        a.set(idx..., "F" + std::to_string(++n_));
    }
    void line(std::string& s) { s = "L" + std::to_string(++n_) + ", with a comma"; }
    template <class A, class... I>
    void line(A& a, I... idx)
    {
        a.set(idx..., "L" + std::to_string(++n_) + ", with a comma");
    }
    void blank() {}
    void reserved() {}

private:
    template <class T>
    T draw()
    {
        s_ = s_ * 6364136223846793005ULL + 1442695040888963407ULL;
        long long v = static_cast<long long>((s_ >> 33) % 2001) - 400;
        if constexpr (std::is_same_v<T, float>)
            return static_cast<float>(v) / 4.0f;
        else
            return static_cast<T>(v);
    }
    uint64_t s_;
    long n_ = 0;
};

struct TeamShape {
    int teams = 24;
    int brLimit = 21;
    int prLimit = 17;
    int myTeam = 3;
    int rotation = 5;
};

// Fills every element of the team file for the owner's team.
inline void fillTeamElements(LeagueData& d, const TeamShape& shape, uint64_t seed = 11)
{
    d.gNumTeams = shape.teams;
    d.brLimit = shape.brLimit;
    d.prLimit = shape.prLimit;
    d.gMyTeam = shape.myTeam;
    d.gRotationSize.set(shape.myTeam, shape.rotation);
    TeamFiller f(seed);
    teamfile_detail::teamFileBody(f, d, shape.myTeam, 9);
    d.gPacketId = "2027.0412";
    d.gSimDate = "112:3";
    d.gTodayIndex = 112;
    d.gMyTeamName = "Bay City Admirals";
    d.gSuppAccount = 1250.5f;
    for (long s = 0; s <= shape.brLimit; ++s) {
        d.gBatterPool.set(shape.myTeam, s, 6 + s % 7);
        d.gBatterName.set(shape.myTeam, s, "Batter " + std::to_string(s));
        d.gRosterSubEnabled.set(s, static_cast<int16_t>(s % 3 == 0 ? 0 : 1));
        d.gRosterSubCondition.set(s, static_cast<int16_t>(s % 5));
        d.gRosterStealFrequency.set(s, static_cast<int16_t>((s * 17) % 101));
    }
    for (long s = 0; s <= shape.prLimit; ++s) {
        d.gPitcherPool.set(shape.myTeam, s, 1 + s % 4);
        d.gPitcherName.set(shape.myTeam, s, "Pitcher " + std::to_string(s));
    }
}

// The line of a 1-based number.
inline std::string lineNo(const std::string& bytes, long number)
{
    size_t at = 0;
    for (long i = 1; i < number; ++i)
        at = bytes.find("\r\n", at) + 2;
    return bytes.substr(at, bytes.find("\r\n", at) - at);
}

} // namespace hlxtest
