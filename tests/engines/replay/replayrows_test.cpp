// Replay files: game labels and their order, loading one date's games, the
// limits of the replay arrays, short player names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/replay/replayrows.h"
#include "leaguedata/playername.h"
#include "replay_fixture.h"
#include "support/tempdir.h"

using replaytest::headerRow;
using replaytest::playRow;

namespace {

std::string lines(const std::vector<std::string>& rows)
{
    std::string out;
    for (const auto& r : rows)
        out += r + "\r\n";
    return out;
}

// A game of one header, `plays` play rows and a final row.
std::vector<std::string> game(int no, const std::string& date, int plays = 2)
{
    std::vector<std::string> rows = {headerRow(no, date, "Visitors" + std::to_string(no), "Homers")};
    for (int i = 0; i < plays; ++i)
        rows.push_back(playRow(no, {{4, std::to_string(i + 1)}}));
    rows.push_back(std::to_string(no) + ",1000");
    return rows;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& rows) { to.insert(to.end(), rows.begin(), rows.end()); }

} // namespace

TEST(ReplayArchiveList, LabelsArePaddedAndSortedWithTheirGameNumbers)
{
    hlxtest::TempDir dir;
    std::vector<std::string> rows;
    for (int no : {45, 1234, 7, 10})
        append(rows, game(no, "May 16"));
    // a line with two "^" is no game
    rows.push_back("99,May 16,A^B,C^D");
    const auto file = dir.write("Archive/x_Replays.txt", lines(rows));
    int error = -1;
    const ReplayGameList list = listReplayGames(file.string(), &error);
    EXPECT_EQ(error, 0);
    const std::vector<std::string> labels = {"  7. May 16: Visitors7 at Homers", " 10. May 16: Visitors10 at Homers",
                                             " 45. May 16: Visitors45 at Homers", "1234. May 16: Visitors1234 at Homers"};
    EXPECT_EQ(list.labels, labels);
    EXPECT_EQ(list.gameNos, (std::vector<int32_t>{7, 10, 45, 1234}));
}

TEST(ReplayArchiveList, LabelsNameTheirDateAndGame)
{
    const struct {
        const char* label;
        const char* date;
        int32_t game;
    } cases[] = {
        {"  7. May 16: A at B", "May 16", 7},
        {"1234. July 6 2027: Bay City at Port", "July 6 2027", 1234},
        {" 45.   Apr 3: A at B", "Apr 3", 45},
    };
    for (const auto& c : cases) {
        std::string date;
        int32_t no = 0;
        ASSERT_TRUE(replayLabelDateAndGame(c.label, date, no)) << c.label;
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(no, c.game);
    }
    std::string date;
    int32_t no = 0;
    EXPECT_FALSE(replayLabelDateAndGame("no separators", date, no));
}

TEST(ReplayDateLoad, GamesOfTheDateTakeConsecutiveSlotsWhereverTheyStand)
{
    hlxtest::TempDir dir;
    std::vector<std::string> rows;
    append(rows, game(1, "May 16", 3));
    append(rows, game(2, "May 17", 1)); // another date between
    append(rows, game(3, "May 16", 2));
    append(rows, game(4, "May 17", 1));
    append(rows, game(5, "May 16", 1));
    const auto file = dir.write("r.txt", lines(rows));
    const ReplayDateLoad load = replayDateLoad(file.string(), "May 16", 3);
    ASSERT_EQ(load.error, 0);
    EXPECT_EQ(load.slot, 2);
    EXPECT_EQ(load.day.games(), 3);
    const int counts[] = {5, 4, 3};
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(load.day.count(s), counts[s - 1]) << s;
        EXPECT_EQ(replayField(load.day.row(s, 1), 2), "May 16");
        EXPECT_EQ(replayField(load.day.row(s, counts[s - 1]), 2), "1000") << "the final row ends the slot";
    }
    EXPECT_EQ(load.day.count(4), 0);
    EXPECT_EQ(replayDateLoad(file.string(), "May 16", 9).slot, -1) << "a game not among them";
    EXPECT_EQ(replayDateLoad(file.string(), "may 16", 1).day.games(), 0) << "the date is compared exactly";
}

TEST(ReplayDateLoad, LowerNumberedRowsInsideAGameArePassedOver)
{
    hlxtest::TempDir dir;
    std::vector<std::string> rows = game(6, "May 16", 1);
    rows.insert(rows.begin() + 2, playRow(2, {{4, "9"}}));
    const auto file = dir.write("r.txt", lines(rows));
    const ReplayDateLoad load = replayDateLoad(file.string(), "May 16", 6);
    EXPECT_EQ(load.day.count(1), 3);
    EXPECT_EQ(replayField(load.day.row(1, 2), 4), "1");
}

TEST(ReplayDateLoad, TooManyGamesOrRowsEndTheLoadWithNothingLoaded)
{
    hlxtest::TempDir dir;
    std::vector<std::string> seventeen;
    for (int no = 1; no <= 17; ++no)
        append(seventeen, game(no, "May 16"));
    std::vector<std::string> longGame = game(1, "May 16", kReplayRowsPerGame - 1); // 301 rows
    std::vector<std::string> fullGame = game(1, "May 16", kReplayRowsPerGame - 2); // 300 rows
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int error;
    } cases[] = {{"17 games", seventeen, 9}, {"301 rows", longGame, 9}, {"300 rows", fullGame, 0}};
    for (const auto& c : cases) {
        const auto file = dir.write(std::string(c.name) + ".txt", lines(c.rows));
        const ReplayDateLoad load = replayDateLoad(file.string(), "May 16", 1);
        EXPECT_EQ(load.error, c.error) << c.name;
        if (c.error) {
            EXPECT_EQ(load.slot, -1) << c.name;
            EXPECT_EQ(load.day.games(), 0) << c.name << ": nothing half loaded";
        } else {
            EXPECT_EQ(load.day.count(1), kReplayRowsPerGame) << c.name;
        }
    }
    EXPECT_EQ(replayDateLoad((dir / "missing.txt").string(), "May 16", 1).error, 53);
}

TEST(ReplayArchives, ListsOnceAndKeepsTheFormerDateWhenALoadFails)
{
    hlxtest::TempDir dir;
    std::vector<std::string> rows;
    append(rows, game(2, "May 16"));
    append(rows, game(1, "May 15"));
    dir.write("Archive/a_Replays.txt", lines(rows));
    std::vector<std::string> many;
    for (int no = 1; no <= 17; ++no)
        append(many, game(no, "May 16"));
    dir.write("Archive/b_Replays.txt", lines(many));
    ReplayArchives archives((dir / "Archive").string());

    ReplayArchives::Choice c = archives.load("a_Replays.txt", 2);
    EXPECT_TRUE(c.listed);
    ASSERT_TRUE(c.loaded) << c.error;
    EXPECT_EQ(c.slot, 1);
    EXPECT_EQ(replayField(c.day.row(1, 1), 1), "2") << "entry 2 in label order is game 2";
    c = archives.load("a_Replays.txt", 1);
    EXPECT_FALSE(c.listed) << "the same archive is not listed again";
    EXPECT_EQ(replayField(c.day.row(1, 1), 2), "May 15");

    c = archives.load("b_Replays.txt", 1);
    EXPECT_TRUE(c.listed);
    EXPECT_FALSE(c.loaded);
    EXPECT_EQ(c.error, "Error  9");
    EXPECT_EQ(c.slot, -1);

    c = archives.load("missing_Replays.txt", 1);
    EXPECT_EQ(c.error, "Error  53 trying to load/process missing_Replays.txt");
    EXPECT_EQ(archives.archiveName(), "b_Replays.txt") << "a failed listing keeps the former name";
    EXPECT_FALSE(archives.load("../../escape_Replays.txt", 1).loaded);
}

TEST(ShortPlayerName, ByLengthOfTheStoredName)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Doe,John", "John Doe"},
        {"Doe,John   ", "John Doe"},
        {"Doe, John", " John Doe"},
        {"Featherstonehaugh,Bartholomew", "B. Featherstonehaugh"},
        {"Abcdefghijkl,Mnopq", "Mnopq Abcdefghijkl"},   // 18 characters
        {"Abcdefghijkl,Mnopqr", "M. Abcdefghijkl"},     // 19
        {"Abcdefghijklmnopqrst,Uvwxyzabcd", ""},       // 31
        {"Plato", " Plato"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortPlayerName(c.stored), c.shown) << c.stored;
}

TEST(ReplayRowFields, PastTheEndIsEmptyAndNonNumbersCountZero)
{
    const std::string row = "5,1-2-3,,x,7.6";
    EXPECT_EQ(replayField(row, 2), "1-2-3");
    EXPECT_EQ(replayField(row, 9), "");
    EXPECT_EQ(replayNumber(row, 3), 0);
    EXPECT_EQ(replayNumber(row, 4), 0);
    EXPECT_EQ(replayWhole(row, 5), 8);
    EXPECT_EQ(replayItem(replayField(row, 2), 3, '-'), "3");
    EXPECT_EQ(replayItem(replayField(row, 2), 4, '-'), "");
    EXPECT_EQ(replayItemCount("", '|'), 1);
    EXPECT_EQ(replayItemCount("|a|b", '|'), 3);
}
