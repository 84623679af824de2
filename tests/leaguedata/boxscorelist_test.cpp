// The box score list: game and section framing, limits and archive names.
#include <gtest/gtest.h>

#include <string>

#include "frame/globals.h"
#include "kit/msgbox.h"
#include "leaguedata/boxscorelist.h"
#include "support/tempdir.h"

namespace {

std::string lines(std::initializer_list<std::string> ls)
{
    std::string s;
    for (const auto& l : ls)
        s += l + "\r\n";
    return s;
}

TEST(BoxScoreParse, EmptyFileHoldsNoGame)
{
    const auto r = parseBoxScoreList("");
    EXPECT_EQ(r.games, 0);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.list.gameKey(0), "");
}

TEST(BoxScoreParse, TwoGamesAndTheirKeys)
{
    const auto r = parseBoxScoreList(lines({"G1 BOS @ NYA,x,y", "line a", "", "G2 CHI @ DET", "line b"}));
    EXPECT_FALSE(r.failed);
    ASSERT_EQ(r.games, 2);
    EXPECT_EQ(r.list.gameKey(0), "G1 BOS @ NYA");
    EXPECT_EQ(r.list.gameKey(1), "G2 CHI @ DET"); // no comma: the whole line
    EXPECT_EQ(r.list.line(0, 1), "G1 BOS @ NYA,x,y");
    EXPECT_EQ(r.list.line(0, 3), ""); // the blank line is line 3 of game 0
    EXPECT_EQ(r.list.lineCount(0), 3);
    EXPECT_EQ(r.list.line(1, 1), "G2 CHI @ DET");
    EXPECT_EQ(r.list.line(1, 2), "line b");
    EXPECT_EQ(r.list.line(0, 0), "");
}

TEST(BoxScoreParse, SectionMarkersByTheirCommaRuns)
{
    struct Case {
        std::string second;
        int section1;
    } cases[] = {
        {",,,,,,,,,,", 4},               // ten commas: one marker, the marker is line 3
        {",,,,,,,,", 4},                 // eight
        {",,,,,,,,,,,,,,,", 4},          // fifteen still once
        {",,,,,,,,,,,,,,,,", 0},         // sixteen: twice, an ordinary line
        {",,,,,,,", 0},                  // seven: no marker
        {"a,,,,,,,,b,,,,,,,,c", 0},      // two separate runs
    };
    for (const auto& c : cases) {
        const auto r = parseBoxScoreList(lines({"A @ B", "first", c.second, "third"}));
        ASSERT_EQ(r.games, 1);
        EXPECT_EQ(r.list.section(0, 1), c.section1) << c.second;
        EXPECT_EQ(r.list.line(0, 3), c.second);
    }
}

TEST(BoxScoreParse, TwoAtSignsMakeAnOrdinaryLine)
{
    const auto r = parseBoxScoreList(lines({"A @ B", "x @ y @ z", "mid @ game,1", "after"}));
    ASSERT_EQ(r.games, 2);
    EXPECT_EQ(r.list.line(0, 2), "x @ y @ z");
    EXPECT_EQ(r.list.gameKey(1), "mid @ game");
    EXPECT_EQ(r.list.line(1, 2), "after");
}

TEST(BoxScoreParse, LineBeforeTheFirstGameFails)
{
    for (const char* header : {"Header,no,game", "two @ at @ signs", ""}) {
        const auto r = parseBoxScoreList(lines({header, "A @ B"}));
        EXPECT_TRUE(r.failed) << header;
        EXPECT_EQ(r.games, 0);
    }
}

TEST(BoxScoreParse, AGameKeepsOneHundredTwentyLinesAndStillCounts)
{
    std::string s = "A @ B\r\n";
    for (int i = 2; i <= 121; ++i)
        s += "l" + std::to_string(i) + "\r\n";
    s += "C @ D\r\n";
    const auto r = parseBoxScoreList(s);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.games, 1);
    EXPECT_EQ(r.list.lineCount(0), 120);
    EXPECT_EQ(r.list.line(0, 120), "l120");
    EXPECT_EQ(r.list.line(0, 121), "");
    EXPECT_EQ(r.list.gameKey(1), "");
}

TEST(BoxScoreParse, SeventyOneMarkersFail)
{
    std::string s = "A @ B\r\n";
    for (int i = 0; i < 71; ++i)
        s += ",,,,,,,,\r\n";
    const auto r = parseBoxScoreList(s);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.games, 1);
    EXPECT_EQ(r.list.section(0, 70), 72); // marker 70 is line 71
    EXPECT_EQ(r.list.section(0, 71), 0);
}

TEST(BoxScoreParse, TheTwoThousandSecondGameFails)
{
    std::string s;
    for (int g = 0; g < 2002; ++g)
        s += "g" + std::to_string(g) + " @ h\r\n";
    const auto r = parseBoxScoreList(s);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.games, 2001);
    EXPECT_EQ(r.list.gameKey(2000), "g2000 @ h");
}

TEST(BoxScoreParse, LinesEndAtCrLfCrOrLf)
{
    const auto r = parseBoxScoreList("A @ B\r\nx\ny\rz");
    ASSERT_EQ(r.games, 1);
    EXPECT_EQ(r.list.lineCount(0), 4);
    EXPECT_EQ(r.list.line(0, 4), "z");
}

class BoxScoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = {nb_data_loc, gLeagueDir};
        nb_data_loc = dir_.str();
        gLeagueDir = "Leagues\\demo\\";
    }
    void TearDown() override
    {
        nb_data_loc = saved_[0];
        gLeagueDir = saved_[1];
        gBoxArchiveFiles.erase();
        gBoxArchiveDir.clear();
    }
    hlxtest::TempDir dir_;
    std::array<std::string, 2> saved_;
};

TEST_F(BoxScoreFile, CurrentFileIsLoadedAndPublished)
{
    dir_.write("Leagues/demo/Boxscore.csv", lines({"A @ B,1", ",,,,,,,,", "x", "C @ D"}));
    EXPECT_EQ(fillBoxScoresList(0, ""), 2);
    auto list = boxScoreList();
    EXPECT_EQ(list->gameKey(1), "C @ D");
    EXPECT_EQ(list->section(0, 1), 3);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(BoxScoreFile, EmptyFileGivesNoGameAndNoMessage)
{
    dir_.write("Leagues/demo/Boxscore.csv", "");
    EXPECT_EQ(fillBoxScoresList(0, ""), 0);
    EXPECT_EQ(boxScoreList()->games(), 0);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(BoxScoreFile, MissingFileShowsTheBoxUnlessSkipped)
{
    EXPECT_EQ(fillBoxScoresList(0, "SKIPMESSAGE"), 0);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(fillBoxScoresList(0, ""), 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parentForm, "FORM9");
    EXPECT_EQ(boxes[0].title, "Box Score Load Result");
    EXPECT_EQ(boxes[0].text.rfind("Something happened while trying to read the box score archive.", 0), 0u);
}

TEST_F(BoxScoreFile, OverlongGameKeepsWhatWasReadAndShowsTheBox)
{
    std::string s = "A @ B\r\n";
    for (int i = 2; i <= 121; ++i)
        s += "l\r\n";
    dir_.write("Leagues/demo/Boxscore.csv", s);
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(fillBoxScoresList(0, ""), 1);
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
    EXPECT_EQ(boxScoreList()->lineCount(0), 120);
}

TEST_F(BoxScoreFile, ArchivedFileByIndex)
{
    dir_.write("Leagues/demo/Archive/Box_12_3.csv", lines({"X @ Y", "z"}));
    gBoxArchiveFiles.dim(3000);
    gBoxArchiveFiles.set(1, std::string("Box_12_3.csv"));
    gBoxArchiveDir = nb_data_loc + gLeagueDir + "ARCHIVE\\"; // found whatever the case on disk
    EXPECT_EQ(fillBoxScoresList(1, "SKIPMESSAGE"), 1);
    EXPECT_EQ(boxScoreList()->gameKey(0), "X @ Y");
    EXPECT_EQ(fillBoxScoresList(2, "SKIPMESSAGE"), 0); // an empty entry
    EXPECT_EQ(boxScoreList()->games(), 0);
}

TEST_F(BoxScoreFile, ASnapshotStaysWholeWhileTheListIsRebuilt)
{
    dir_.write("Leagues/demo/Boxscore.csv", lines({"A @ B", "x"}));
    ASSERT_EQ(fillBoxScoresList(0, ""), 1);
    auto held = boxScoreList();
    dir_.write("Leagues/demo/Boxscore.csv", lines({"C @ D"}));
    ASSERT_EQ(fillBoxScoresList(0, ""), 1);
    EXPECT_EQ(held->gameKey(0), "A @ B");
    EXPECT_EQ(held->line(0, 2), "x");
    EXPECT_EQ(boxScoreList()->gameKey(0), "C @ D");
}

TEST(BoxArchiveNames, FileOfAResultSet)
{
    EXPECT_EQ(boxArchiveName("2024.17"), "Archive\\Box_2024_17.csv");
    EXPECT_EQ(boxArchiveName("5"), "Archive\\Box_5.csv");
}

TEST(BoxArchiveNames, SortKeysPadTheFirstTwoNumbers)
{
    struct Case {
        const char* name;
        const char* key;
    } cases[] = {
        {"Box_12_3.csv", "Box_012_003.csv"},
        {"Box_2024_17.csv", "Box_2024_017.csv"},
        {"Box_7.csv", "Box_007_000.csv"},
        {"Box_1_2_3.csv", "Box_001_002.csv"},
        {"other.csv", "Box_000_000.csv"},
        {"Box_9.5_1.csv", "Box_009_000.csv"}, // the name ends its stem at the first "."
    };
    for (const auto& c : cases)
        EXPECT_EQ(boxArchiveSortKey(c.name), c.key) << c.name;
    EXPECT_GT(boxArchiveSortKey("Box_12_10.csv"), boxArchiveSortKey("Box_12_9.csv"));
}

} // namespace
