#pragma once
// The demo session's replays over a generated full data folder: the demo
// packet's replay file in a league folder of this process (and a copy in its
// "Archive" folder), the player databases open; loadDay reads a replay file
// of the archive folder, autoplayAll runs each of its games to the final
// display and checks that display.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "demo.h"
#include "engines/replay/replayrows.h"
#include "engines/replay/replaystep.h"
#include "frame/globals.h"
#include "kit/msgbox.h"
#include "leaguedata/playerdb_files.h"
#include "replay_fixture.h"
#include "support/datafolder_cache.h"

namespace replaytest {

namespace fs = std::filesystem;

inline const std::string& member(const datagen::GeneratedPacket& p, const std::string& name)
{
    static const std::string none;
    for (const auto& [n, bytes] : p.members)
        if (n == name)
            return bytes;
    return none;
}

class DemoReplays : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        datagen::DemoOptions d;
        d.alias = "Heritage";
        packet() = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(d, d.day));
    }
    static void TearDownTestSuite() { packet().reset(); }
    void SetUp() override
    {
        saved_ = {nb_data_loc, gLeagueDir};
        nb_data_loc = folder();
        ASSERT_EQ(openReferenceDatabases(), 0);
        gLeagueDir = "Leagues\\Heritage" + std::to_string(::getpid()) + "\\";
        league_ = fs::path(folder()) / "Leagues" / ("Heritage" + std::to_string(::getpid()));
        fs::create_directories(league_ / "Archive");
        writeFile(league_ / "Last_GameSession_Replays.txt", member(*packet(), "Last_GameSession_Replays.txt"));
        writeFile(league_ / "Archive" / "Last_GameSession_Replays.txt",
                  member(*packet(), "Last_GameSession_Replays.txt"));
        kit::test::takeRecordedBoxes();
    }
    void TearDown() override
    {
        closeReferenceDatabases();
        std::error_code ec;
        fs::remove_all(league_, ec);
        nb_data_loc = saved_[0];
        gLeagueDir = saved_[1];
    }
    static void writeFile(const fs::path& p, const std::string& bytes)
    {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static const std::string& folder() { return hlxtest::fullDataFolder(); }
    static std::unique_ptr<datagen::GeneratedPacket>& packet()
    {
        static std::unique_ptr<datagen::GeneratedPacket> p;
        return p;
    }

    // Loads the date of the archive's first game; every game of the file is of that date.
    ReplayDay loadDay(const std::string& archive, int* games)
    {
        ReplayArchives archives;
        ReplayArchives::Choice c = archives.load(archive, 1);
        EXPECT_TRUE(c.loaded) << archive << ": " << c.error;
        *games = static_cast<int>(archives.list().labels.size());
        return c.day;
    }

    // Autoplays every game of the day; per game the final display's line
    // score and the number of steps.
    void autoplayAll(const ReplayDay& day, int games)
    {
        ReplayStepper stepper;
        stepper.setSpeed(1);
        for (int slot = 1; slot <= games; ++slot) {
            stepper.showDay(day, slot);
            RecordingView view;
            const ReplayTick open = stepper.openDate(view);
            ASSERT_EQ(open.error, "") << slot;
            stepper.startAutoplay();
            int ended = 0;
            for (int i = 0; i < 20000 && stepper.autoplay(); ++i) {
                const ReplayTick t = stepper.tick(view);
                ASSERT_EQ(t.error, "") << "game " << slot;
                ended += t.ended;
            }
            EXPECT_FALSE(stepper.autoplay());
            const int n = day.count(slot);
            EXPECT_EQ(stepper.position(slot), n) << "game " << slot << " reaches its final row";
            EXPECT_EQ(ended, n - 2) << "one step a play row";
            const std::vector<std::string> over = view.only("text Inning=GAME OVER");
            EXPECT_EQ(over.size(), 1u) << slot;
            // the final display's line score is that of the last play row
            const std::string last = day.row(slot, n - 1);
            EXPECT_EQ(view.only("lineScore ").back(), "lineScore " + replayField(last, 39) + "|" + replayField(last, 2) +
                                                          " / " + replayField(last, 40) + "|" + replayField(last, 3) +
                                                          " / " + replayField(last, 42));
            EXPECT_NE(view.only("text Batter=").back(), "text Batter=") << "the game's best performer";
            EXPECT_EQ(view.only("text Pitcher=").back().rfind("text Pitcher= ", 0), 0u) << "the winning pitcher";
        }
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty()) << "no message box";
    }

    std::array<std::string, 2> saved_;
    fs::path league_;
};

} // namespace replaytest
