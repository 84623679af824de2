#pragma once
// The demo session's replays as one loaded date, made once per test binary:
// thirteen games with a walk-off in the ninth, a game of eleven innings,
// pinch hitters and pitching changes. Player names come from a small lookup
// ("Pl<id>,A" gives the short name "A Pl<id>"), so no database is needed.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "demo.h"
#include "engines/replay/replayrows.h"
#include "engines/replay/replaystep.h"
#include "support/tempdir.h"

namespace replaytest {

struct DemoDay {
    ReplayDay day;
    int games = 0;
};

inline const DemoDay& demoDay()
{
    static const std::unique_ptr<DemoDay> loaded = [] {
        auto d = std::make_unique<DemoDay>();
        datagen::DemoOptions o;
        o.alias = "Heritage";
        o.photos = false;
        const datagen::GeneratedPacket packet = datagen::demoPacket(o, o.day);
        std::string rows;
        for (const auto& [name, bytes] : packet.members)
            if (name == "Last_GameSession_Replays.txt")
                rows = bytes;
        hlxtest::TempDir dir;
        const std::string file = (dir.path() / "Last_GameSession_Replays.txt").string();
        std::ofstream(file, std::ios::binary) << rows;
        const std::string date = replayField(rows.substr(0, rows.find('\n')), kHdrDate);
        ReplayDateLoad load = replayDateLoad(file, date, 1);
        d->day = std::move(load.day);
        d->games = d->day.games();
        return d;
    }();
    return *loaded;
}

inline std::string demoName(int32_t id) { return "Pl" + std::to_string(id) + ",A"; }
inline ReplayPlayer demoPlayer(int32_t id) { return {demoName(id), "R", "R", 0}; }

// The first slot whose last play row satisfies the test, 0 when none does.
template <typename Test>
int demoGame(const Test& test)
{
    const DemoDay& d = demoDay();
    for (int s = 1; s <= d.games; ++s)
        if (test(d.day, s, d.day.row(s, d.day.count(s) - 1)))
            return s;
    return 0;
}

} // namespace replaytest
