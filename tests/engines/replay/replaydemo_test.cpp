// The demo session's replays: their games agree with the day's box scores,
// and autoplay runs every game of the session to its final display with the
// player databases of the data folder, without an error or a message box.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engines/replay/boxscore.h"
#include "leaguedata/boxscorelist.h"
#include "platform/textvalue.h"
#include "replaydemo_fixture.h"

using replaytest::DemoReplays;
using replaytest::RecordingView;
using replaytest::member;

namespace {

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
