#pragma once
// The small demo league the season suites read, made at its sim day: the
// options that make it (each suite names a league of its own) and a member
// of one of its packets by name.
#include <map>
#include <string>
#include <vector>

#include "demo.h"
#include "season_model.h"

namespace hlxtest {

// The sim day of the demo's current set.
constexpr int kSimDay = 96;

inline datagen::DemoOptions smallSeasonDemo(const std::string& alias)
{
    datagen::DemoOptions o;
    o.size = datagen::DataFolderSize::Small;
    o.photos = false;
    o.alias = alias;
    o.day = kSimDay;
    return o;
}

// The bytes of the packet's member of that name; empty when it has none.
inline const std::string& packetMember(const datagen::GeneratedPacket& p, const std::string& name)
{
    static const std::string none;
    for (const auto& [n, bytes] : p.members)
        if (n == name)
            return bytes;
    return none;
}

} // namespace hlxtest

namespace hlxtest {

// The visits of a season's clubs to a park they have visited seven days or
// fewer before: a club's visit is its run of game days at one home club's
// park (the league's off days within it), and the next one there starts a
// week or more after the last one ended. Each as "club V at club H's park on
// days A-B and again from day C".
inline std::vector<std::string> revisitsWithinAWeek(const datagen::SeasonModel& s)
{
    struct Visit {
        int home = 0, first = 0, last = 0;
    };
    std::vector<std::string> out;
    for (int t = 1; t <= s.teams; ++t) {
        std::vector<Visit> visits;
        int lastPlayed = 0; // the club's last game day: a day it sits out ends a visit
        for (size_t day = 1; day < s.days.size(); ++day) {
            int home = 0;
            bool plays = false;
            for (const datagen::ReplayGame& g : s.days[day])
                if (g.visitor == t || g.home == t) {
                    plays = true;
                    home = g.visitor == t ? g.home : 0;
                }
            if (s.days[day].empty())
                continue; // the league's off day
            const int d = static_cast<int>(day);
            if (plays && home > 0 && !visits.empty() && visits.back().home == home && visits.back().last == lastPlayed &&
                lastPlayed > 0)
                visits.back().last = d;
            else if (plays && home > 0)
                visits.push_back({home, d, d});
            lastPlayed = plays ? d : 0;
        }
        std::map<int, const Visit*> lastThere;
        for (const Visit& v : visits) {
            const auto at = lastThere.find(v.home);
            if (at != lastThere.end() && v.first - at->second->last <= 7)
                out.push_back("club " + std::to_string(t) + " at club " + std::to_string(v.home) + "'s park on days " +
                              std::to_string(at->second->first) + "-" + std::to_string(at->second->last) +
                              " and again from day " + std::to_string(v.first));
            lastThere[v.home] = &v;
        }
    }
    return out;
}

} // namespace hlxtest
