// The league's results archive: the server's archive rows and downloads, and
// the local box score archive with its sort keys and its limit of 184 sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "frame/globals.h"
#include "leaguedata/boxscorelist.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/resultsarchive.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/bytes.h"

namespace fs = std::filesystem;

namespace {

std::string boxName(int a, int b) { return "Box_" + std::to_string(a) + "_" + std::to_string(b) + ".csv"; }

TEST(BoxArchiveKey, FieldsGetThreeDigitsEachAndNoSeparator)
{
    struct Case {
        std::string name, key;
    };
    const Case cases[] = {
        {"Box_7_12.csv", "Box_007012.csv"},   {"Box_7_3.csv", "Box_007003.csv"},
        {"Box_10_1.csv", "Box_010001.csv"},   {"Box_2027_145.csv", "Box_2027145.csv"},
        {"notes.csv", "Box_000000.csv"},      {"Box_5.csv", "Box_005000.csv"},
        {"Box_7_12.old.csv", "Box_007012.csv"}, {"xBox_3_4.csv", "Box_003004.csv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxArchiveKey(c.name), c.key) << c.name;
}

TEST(BoxArchiveKey, SevenTwelveSortsBetweenItsNeighbours)
{
    EXPECT_GT(boxArchiveKey("Box_7_12.csv"), boxArchiveKey("Box_7_3.csv"));
    EXPECT_LT(boxArchiveKey("Box_7_12.csv"), boxArchiveKey("Box_10_1.csv"));
    EXPECT_TRUE(boxArchiveNewer("Box_7_12.csv", "Box_7_3.csv"));
    EXPECT_TRUE(boxArchiveNewer("Box_10_1.csv", "Box_7_12.csv"));
    EXPECT_TRUE(boxArchiveNewer("Box_7_3.csv", "stray.csv"));
    // beyond three digits the numbers still decide
    EXPECT_TRUE(boxArchiveNewer("Box_2_1000.csv", "Box_2_999.csv"));
}

TEST(ArchiveItem, SplitsAtTheArrowWithoutTheBlanksBesideIt)
{
    struct Case {
        std::string item, packet, box;
    };
    const Case cases[] = {
        {"25_113_Alpha.zip --> Box_25_113.csv", "25_113_Alpha.zip", "Box_25_113.csv"},
        {"a.zip   -->   b.csv", "a.zip", "b.csv"},
        {"a.zip-->b.csv", "a.zip", "b.csv"},
        {" a.zip --> ", " a.zip", ""},
        {"no arrow here", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const ArchiveRow row = archiveItemSplit(c.item);
        EXPECT_EQ(row.packetName, c.packet) << c.item;
        EXPECT_EQ(row.boxName, c.box) << c.item;
    }
    EXPECT_EQ(archiveItemText({"p.zip", "b.csv"}), "p.zip --> b.csv");
}

TEST(PacketStamp, FirstTwoFieldsReadAsOneNumber)
{
    struct Case {
        std::string name;
        double stamp;
        std::string text;
    };
    const Case cases[] = {
        {"25_113_Alpha.zip", 25.113, "25.113"},
        {"2027_9_Beta.zip", 2027.9, "2027.9"},
        {"7_3.csv", 7.3, "7.3.csv"},
        {"12.zip", 12, "12.zip."},
        {"", 0, "."},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(packetStamp(c.name), c.stamp) << c.name;
        EXPECT_EQ(packetStampText(c.name), c.text) << c.name;
    }
}

class BoxArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = tmp_.str();
        gLeagueDir = "Leagues\\Alpha\\";
        fs::create_directories(archive());
    }
    void TearDown() override
    {
        gBoxArchiveFiles.dim(ArrayBounds{0, -1});
        gBoxArchiveDir.clear();
    }
    fs::path archive() const { return tmp_ / "Leagues" / "Alpha" / "Archive"; }
    void put(const std::string& name) const { tmp_.write("Leagues/Alpha/Archive/" + name, "x\r\n"); }
    size_t csvCount() const
    {
        size_t n = 0;
        for (auto& e : fs::directory_iterator(archive()))
            n += e.path().extension() == ".csv";
        return n;
    }

    hlxtest::TempDir tmp_;
    hlxtest::SavedValues<std::string, std::string> saved_{nb_data_loc, gLeagueDir};
};

TEST_F(BoxArchive, StrayFileAmong185GoesFirstAnd184Stay)
{
    for (int day = 1; day <= 184; ++day)
        put(boxName(27, day));
    put("stray.csv");
    ASSERT_EQ(csvCount(), 185u);
    EXPECT_EQ(boxArchiveRebuild(), 184);
    EXPECT_EQ(csvCount(), 184u);
    EXPECT_FALSE(fs::exists(archive() / "stray.csv"));
    EXPECT_EQ(gBoxArchiveFiles.value(0), boxName(27, 184));
    EXPECT_EQ(gBoxArchiveFiles.value(183), boxName(27, 1));
    EXPECT_EQ(gBoxArchiveFiles.value(184), "");
    EXPECT_EQ(gBoxArchiveDir, tmp_.str() + "Leagues\\Alpha\\ARCHIVE\\");
}

TEST_F(BoxArchive, AddedSetWithTheLowestKeyIsTheOneDeleted)
{
    for (int day = 10; day < 194; ++day)
        put(boxName(27, day));
    put(boxName(27, 3));
    boxArchiveRebuild();
    EXPECT_EQ(csvCount(), 184u);
    EXPECT_FALSE(fs::exists(archive() / boxName(27, 3)));
    EXPECT_TRUE(fs::exists(archive() / boxName(27, 10)));
}

TEST_F(BoxArchive, ListTextNamesTheKeptSetsNewestFirst)
{
    put(boxName(7, 3));
    put(boxName(7, 12));
    put(boxName(10, 1));
    put("readme.txt");
    EXPECT_EQ(boxArchiveRebuild(), 3);
    EXPECT_EQ(boxArchiveListText(), boxName(10, 1) + "|" + boxName(7, 12) + "|" + boxName(7, 3));
    EXPECT_TRUE(fs::exists(archive() / "readme.txt"));
}

TEST_F(BoxArchive, EmptyArchiveListsNothing)
{
    EXPECT_EQ(boxArchiveRebuild(), 0);
    EXPECT_EQ(boxArchiveListText(), "");
}

// ---- Against the league server -------------------------------------------------------

class ServerResultsArchive : public BoxArchive {
protected:
    void SetUp() override
    {
        BoxArchive::SetUp();
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        alias_ = hlxtest::uniqueName("arc");
        other_ = hlxtest::uniqueName("arcB");
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        BoxArchive::TearDown();
    }
    void point(const hlxtest::LeagueServerEnv& env)
    {
        env_ = &env;
        hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
        dbPoolInit();
    }
    void row(const std::string& league, const std::string& packet, const std::string& box,
             const std::string& packetBytes, const std::string& boxBytes)
    {
        hlxtest::adminExec(*env_, "INSERT INTO `archive8` (`league`,`packet_name`,`box_name`,`packet_blob`,`box_blob`) "
                                  "VALUES ('" + league + "','" + packet + "','" + box + "'," + hlxtest::sqlBytes(packetBytes) +
                                      "," + hlxtest::sqlBytes(boxBytes) + ")");
    }
    fs::path league() const { return tmp_ / "Leagues" / "Alpha"; }

    const hlxtest::LeagueServerEnv* env_ = nullptr;
    std::string alias_, other_;
};

TEST_F(ServerResultsArchive, ListsOnlyTheLeaguesRowsUpToAnEmptyPacketName)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    row(alias_, "27_1_a.zip", "Box_27_1.csv", "p1", "b1");
    row(other_, "27_9_b.zip", "Box_27_9.csv", "p9", "b9");
    row(alias_, "27_2_a.zip", "Box_27_2.csv", "p2", "b2");
    row(alias_, "", "Box_27_3.csv", "p3", "b3");
    row(alias_, "27_4_a.zip", "Box_27_4.csv", "p4", "b4");
    std::vector<ArchiveRow> rows;
    ASSERT_TRUE(archiveRows(alias_, rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(archiveItemText(rows[0]), "27_1_a.zip --> Box_27_1.csv");
    EXPECT_EQ(archiveItemText(rows[1]), "27_2_a.zip --> Box_27_2.csv");
}

TEST_F(ServerResultsArchive, ListStopsAt200Rows)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    std::string values;
    for (int i = 1; i <= 205; ++i)
        values += std::string(i > 1 ? "," : "") + "('" + alias_ + "','27_" + std::to_string(i) + "_a.zip','b')";
    hlxtest::adminExec(env, "INSERT INTO `archive8` (`league`,`packet_name`,`box_name`) VALUES " + values);
    std::vector<ArchiveRow> rows;
    ASSERT_TRUE(archiveRows(alias_, rows));
    EXPECT_EQ(rows.size(), 200u);
}

TEST_F(ServerResultsArchive, AliasWithAQuoteIsOnlyData)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    row(alias_, "27_1_a.zip", "Box_27_1.csv", "p1", "b1");
    std::vector<ArchiveRow> rows;
    ASSERT_TRUE(archiveRows("x' OR '1'='1", rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(ServerResultsArchive, PacketIsTheOneOfThisLeagueByName)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    const std::string name = hlxtest::uniqueName("27_5_") + ".zip";
    row(other_, name, "Box_27_5.csv", "other league's bytes", "");
    row(alias_, name, "Box_27_5.csv", "this league's bytes", "");
    ASSERT_TRUE(archivePacketDownload(alias_, name));
    EXPECT_EQ(hlxtest::readFile(league() / name), "this league's bytes");
}

TEST_F(ServerResultsArchive, FailedPacketDownloadLeavesNoStaleFileToImport)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    const std::string name = hlxtest::uniqueName("27_6_") + ".zip";
    tmp_.write("Leagues/Alpha/" + name, "an older download");
    EXPECT_FALSE(archivePacketDownload(alias_, name));
    EXPECT_FALSE(fs::exists(league() / name));
}

TEST_F(ServerResultsArchive, UnsafePacketNameWritesNothingOutsideTheLeague)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    row(alias_, "../escape.zip", "Box_27_7.csv", "bytes", "");
    EXPECT_FALSE(archivePacketDownload(alias_, "../escape.zip"));
    EXPECT_FALSE(fs::exists(tmp_ / "Leagues" / "escape.zip"));
}

TEST_F(ServerResultsArchive, BoxSetLandsInTheArchiveAndAFailureKeepsTheOldOne)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    row(alias_, "27_8_a.zip", "Box_27_8.csv", "", "box bytes");
    ASSERT_TRUE(archiveBoxesDownload(alias_, "Box_27_8.csv"));
    EXPECT_EQ(hlxtest::readFile(archive() / "Box_27_8.csv"), "box bytes");

    put("Box_27_9.csv");
    EXPECT_TRUE(archiveBoxesDownload(alias_, "Box_27_9.csv")); // no row: the set already there stays
    EXPECT_EQ(hlxtest::readFile(archive() / "Box_27_9.csv"), "x\r\n");
    EXPECT_FALSE(archiveBoxesDownload(alias_, "Box_27_10.csv"));
    EXPECT_FALSE(fs::exists(archive() / "Box_27_10.csv"));
    for (auto& e : fs::directory_iterator(archive()))
        EXPECT_EQ(e.path().extension(), ".csv") << e.path();
}

TEST_F(ServerResultsArchive, CommissionersStampReadsAsANumber)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    double stamp = -1;
    EXPECT_FALSE(commissionerStamp(alias_, stamp));
    hlxtest::adminExec(env, "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','27.113','" +
                                alias_ + "'),('someone','99.1','" + alias_ + "')");
    ASSERT_TRUE(commissionerStamp(alias_, stamp));
    EXPECT_DOUBLE_EQ(stamp, 27.113);
}

} // namespace
