#pragma once
// The small demo league the season suites read, made at its sim day: the
// options that make it (each suite names a league of its own) and a member
// of one of its packets by name.
#include <string>

#include "demo.h"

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
