// The owner's replay archive of the demo session: the archive made after an
// import holds the owner's double-header, a walk-off and extra innings, and
// autoplay runs both games to their final display with the player databases
// of the data folder, without an error or a message box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/replay/replaydemo_fixture.h"
#include "engines/replay/replayrows.h"
#include "server/replayarchive.h"

namespace {

namespace fs = std::filesystem;

class DemoReplayArchive : public replaytest::DemoReplays {};

} // namespace

TEST_F(DemoReplayArchive, TheOwnersArchiveHoldsTheDoubleHeaderAndPlaysThrough)
{
    const std::string team = packet()->league.gTeamName.get(packet()->league.gMyTeam);
    makeArchive(gLeagueDir, (league_ / "Last_GameSession_Replays.txt").string(), 2, team, 1);
    std::string archive;
    for (const auto& e : fs::directory_iterator(league_ / "Archive"))
        if (e.path().filename().string().rfind("Archive_", 0) == 0)
            archive = e.path().filename().string();
    ASSERT_FALSE(archive.empty());
    int games = 0;
    const ReplayDay day = loadDay(archive, &games);
    ASSERT_EQ(games, 2);
    EXPECT_EQ(replayNumber(day.row(2, 1), 19), 2);
    // the first game ends in a walk-off in the ninth, the second goes eleven
    EXPECT_EQ(replayField(day.row(1, day.count(1) - 1), 53), "E");
    EXPECT_EQ(replayField(day.row(1, day.count(1) - 1), 41), "9");
    EXPECT_EQ(replayField(day.row(2, day.count(2) - 1), 41), "11");
    autoplayAll(day, games);
}
