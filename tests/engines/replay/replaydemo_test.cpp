// The demo session's replays: their games agree with the day's box scores,
// the owner's archive holds a double-header with a walk-off and extra innings,
// and autoplay runs every game of the session and of the archive to its final
// display with the player databases of the data folder, without an error or a
// message box.
#include <gtest/gtest.h>

#include "engines/replay/boxscore.h"
#include "leaguedata/boxscorelist.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "demo.h"
#include "engines/replay/replaystep.h"
#include "frame/globals.h"
#include "kit/msgbox.h"
#include "platform/textvalue.h"
#include "leaguedata/playerdb_files.h"
#include "replay_fixture.h"
#include "server/replayarchive.h"
#include "support/datafolder_cache.h"

namespace fs = std::filesystem;
using replaytest::RecordingView;

namespace {

const std::string& member(const datagen::GeneratedPacket& p, const std::string& name)
{
    static const std::string none;
    for (const auto& [n, bytes] : p.members)
        if (n == name)
            return bytes;
    return none;
}

// The box score list's line scores by visitor and home: "innings|R-H-E" of both.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> boxLineScores(const std::string& box)
{
    // each game's two line score rows, keyed "Visitor @ Home"
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> out;
    const BoxScoreList list = parseBoxScoreList(box).list;
    for (int g = 0; g < list.games(); ++g) {
        const std::string key = boxClubName(list, g, BoxSide::Visitor) + " @ " + boxClubName(list, g, BoxSide::Home);
        out[key].push_back({boxLineText(boxLineScore(list, g, BoxSide::Visitor)),
                            boxLineText(boxLineScore(list, g, BoxSide::Home))});
    }
    return out;
}

class DemoReplays : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        datagen::DataFolderOptions o;
        o.size = datagen::DataFolderSize::Full;
        o.photos = false;
        folder() = hlxtest::cachedDataFolder(o);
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
    static std::string& folder()
    {
        static std::string f;
        return f;
    }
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

} // namespace

TEST_F(DemoReplays, GamesAgreeWithTheBoxScoresOfTheDay)
{
    int games = 0;
    const ReplayDay day = loadDay("Last_GameSession_Replays.txt", &games);
    EXPECT_EQ(games, 13) << "every club plays once, the owner's twice";
    EXPECT_EQ(day.games(), 13);
    auto box = boxLineScores(member(*packet(), "Boxscore.csv"));
    std::map<std::string, size_t> seen;
    int doubleHeaders = 0, extraInnings = 0, walkOffs = 0, pinchHitters = 0, pitchingChanges = 0, steals = 0;
    for (int s = 1; s <= games; ++s) {
        const std::string header = day.row(s, 1);
        const int n = day.count(s);
        ASSERT_GE(n, 30) << s;
        const std::string key = replayField(header, 3) + " @ " + replayField(header, 4);
        ASSERT_TRUE(box.count(key)) << key;
        const auto& [v, h] = box[key][seen[key]++];
        const std::string last = day.row(s, n - 1);
        EXPECT_EQ(replayField(last, 39) + "|" + replayField(last, 2), v) << key;
        EXPECT_EQ(replayField(last, 40) + "|" + replayField(last, 3), h) << key;
        if (replayNumber(header, 19) == 2) {
            ++doubleHeaders;
            EXPECT_EQ(replayField(header, 3), replayField(day.row(s - 1, 1), 3)) << "the first game stands before it";
        }
        extraInnings += replayNumber(last, 41) > 9;
        const int vRuns = static_cast<int>(valText(replayItem(replayField(last, 2), 1, '-')));
        const int hRuns = static_cast<int>(valText(replayItem(replayField(last, 3), 1, '-')));
        walkOffs += replayField(last, 42) == "Bottom" && replayNumber(last, 43) < 3 && hRuns > vRuns &&
                    replayField(last, 50).find("win it") != std::string::npos;
        for (int r = 2; r < n; ++r) {
            const std::string row = day.row(s, r);
            pinchHitters += replayField(row, 47).find("|Pinch hitter: ") != std::string::npos;
            pitchingChanges += replayField(row, 47).find("|Pitching change: ") != std::string::npos;
            steals += rowStealsWithoutPitch(row);
            EXPECT_EQ(replayItemCount(row, ','), 53) << s << "/" << r;
        }
        EXPECT_EQ(replayDecisions(day.row(s, n)).winning.empty(), false) << s;
    }
    EXPECT_EQ(doubleHeaders, 1);
    EXPECT_GE(extraInnings, 1);
    EXPECT_GE(walkOffs, 1);
    EXPECT_GT(pinchHitters, 0);
    EXPECT_GT(pitchingChanges, 0);
    EXPECT_GT(steals, 0);
}

TEST_F(DemoReplays, AutoplayReachesEveryFinalRowOfTheSession)
{
    int games = 0;
    const ReplayDay day = loadDay("Last_GameSession_Replays.txt", &games);
    autoplayAll(day, games);
}

TEST_F(DemoReplays, TheOwnersArchiveHoldsTheDoubleHeaderAndPlaysThrough)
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
