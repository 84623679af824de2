#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "kit/msgbox.h"
#include "leaguedata/formats/lines.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/statcluster.h"
#include "leaguedata/statcluster_fixture.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;
using hlxtest::countLines;
using hlxtest::fillClusterElements;
using hlxtest::lineAt;
using hlxtest::lineOffset;
using hlxtest::withLinesEdited;

namespace {

// A league folder in a temp data folder, set as the current league.
class StatClusterFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = tmp.str();
        gLeagueDir = "Leagues\\Deadball\\";
        fs::create_directories(tmp / "Leagues" / "Deadball");
    }
    void TearDown() override
    {
        nb_data_loc.clear();
        gLeagueDir.clear();
    }
    fs::path cluster() const { return tmp / "Leagues" / "Deadball" / "REMNANT.ORF"; }
    fs::path backup() const { return tmp / "Leagues" / "Deadball" / "REMNANT_BUF.ORF"; }
    std::string retrievingText(int number) const
    {
        return "Error " + std::string(number < 0 ? "" : " ") + std::to_string(number) +
               "  retrieving league stat cluster " + nb_data_loc + "Leagues\\Deadball\\REMNANT.ORF.";
    }
    hlxtest::TempDir tmp;
};

struct CountCase {
    int teams, brLimit, prLimit;
    long expected;
};

TEST(StatCluster, LineCountFollowsTeamsAndSlots)
{
    const CountCase cases[] = {
        {24, 21, 17, 953163},
        {1, 0, 0, 3 + 5623},
        {3, 0, 0, 3 + 3 * 5623},
        {0, 21, 17, 3},
        {2, 10, 8, 3 + 2 * (822 * 9 + 958 * 11 + 3843)},
    };
    for (const auto& c : cases) {
        LeagueData d;
        fillClusterElements(d, c.teams, c.brLimit, c.prLimit);
        std::string bytes = statClusterBytes(d);
        EXPECT_EQ(countLines(bytes), c.expected) << c.teams << " " << c.brLimit << " " << c.prLimit;
        EXPECT_EQ(statClusterLineCount(c.teams, c.brLimit, c.prLimit), c.expected);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    }
}

TEST(StatCluster, ZeroTeamsIsTheHeaderOnly)
{
    LeagueData d;
    d.brLimit = 21;
    d.prLimit = 17;
    EXPECT_EQ(statClusterBytes(d), " 0 \r\n 21 \r\n 17 \r\n");
}

// Where single elements of team t land: block offsets within a team follow
// the layout's line counts (P pitcher slots, B batter slots).
struct PlaceCase {
    const char* what;
    std::function<void(LeagueData&)> set;
    std::function<long(long P, long B)> offsetInTeam; // 0-based line within the team
    int team;
    const char* line;
};

TEST(StatCluster, ElementsSitOnTheirLines)
{
    const int T = 2, BR = 4, PR = 3;
    const long P = PR + 1, B = BR + 1;
    const long perTeam = 822 * P + 958 * B + 3843;
    const PlaceCase cases[] = {
        {"first pitcher name", [](LeagueData& d) { d.gPitcherName.set(1, 0, std::string("Cy Yardley")); },
         [](long, long) { return 0L; }, 1, "Cy Yardley"},
        {"throwing hand of the last pitcher", [](LeagueData& d) { d.gPitcherThrows.set(2, 3, std::string("L")); },
         [](long P, long) { return 3 * P - 1; }, 2, "L"},
        {"fatigue is a single", [](LeagueData& d) { d.gPitcherFat.set(1, 0, 12.5f); },
         [](long P, long) { return 3 * P; }, 1, " 12.5 "},
        {"fatigue below one has no leading zero", [](LeagueData& d) { d.gPitcherFat.set(1, 1, 0.25f); },
         [](long P, long) { return 3 * P + 1; }, 1, " .25 "},
        {"pitching table 2 is joined", [](LeagueData& d) { d.gPitcherStats2.set(0, 1, 0, 0, int16_t(12)); },
         [](long P, long) { return 4 * P; }, 1, " 12"},
        {"negative joined value", [](LeagueData& d) { d.gPitcherStats2.set(2, 1, 3, 50, int16_t(-3)); },
         [](long P, long) { return 4 * P + 153 * P - 1; }, 1, "-3"},
        {"last value of pitching table 1", [](LeagueData& d) { d.gPitcherStats1.set(2, 1, 3, 207, int16_t(7)); },
         [](long P, long) { return 157 * P + 624 * P - 1; }, 1, " 7"},
        {"contract field 0 opens block 5", [](LeagueData& d) { d.gPitcherContract.set(1, 0, 0, 5); },
         [](long P, long) { return 781 * P; }, 1, " 5 "},
        {"salary paid is the 8th value", [](LeagueData& d) { d.gPitcherSalary.set(1, 0, 1234.75f); },
         [](long P, long) { return 781 * P + 7; }, 1, " 1234.75 "},
        {"player db id closes the slot", [](LeagueData& d) { d.gPitcherDbId.set(1, 1, 125681); },
         [](long P, long) { return 781 * P + 12 + 11; }, 1, " 125681 "},
        {"first batter name", [](LeagueData& d) { d.gBatterName.set(1, 0, std::string("Nap Lavoie")); },
         [](long P, long) { return 793 * P; }, 1, "Nap Lavoie"},
        {"batter pool", [](LeagueData& d) { d.gBatterPool.set(1, 0, 9); },
         [](long P, long B) { return 793 * P + 3 * B + 8; }, 1, " 9 "},
        {"extra batting line at brLimit + 1",
         [](LeagueData& d) { d.gBatterStats.set(2, 1, 5, 285, int16_t(1234)); },
         [](long P, long B) { return 793 * P + 15 * B + 858 * (B + 1) - 1; }, 1, " 1234"},
        {"month statistics reach brLimit + 1", [](LeagueData& d) { d.gMonthStats.set(1, 5, 6, 7, int16_t(-2)); },
         [](long P, long B) { return 793 * P + 873 * B + 858 + 56 * (B + 1) - 1; }, 1, "-2 "},
        {"month statistics, the most negative value", [](LeagueData& d) { d.gMonthStats.set(2, 0, 0, 0, int16_t(-32768)); },
         [](long P, long B) { return 793 * P + 873 * B + 858; }, 2, "-32768 "},
        {"team name, first copy", [](LeagueData& d) { d.gTeamName.set(2, std::string("Bay City Admirals")); },
         [](long P, long B) { return 793 * P + 929 * B + 914; }, 2, "Bay City Admirals"},
        {"ledger is a whole line", [](LeagueData& d) { d.gTeamLedger.set(1, std::string("Gate,100~Bonus,5")); },
         [](long P, long B) { return 793 * P + 929 * B + 915; }, 1, "Gate,100~Bonus,5"},
        {"schedule day 211", [](LeagueData& d) { d.gScheduleText.set(1, 211, std::string("@BOS,3-2,W")); },
         [](long P, long B) { return 793 * P + 929 * B + 924 + 210; }, 1, "@BOS,3-2,W"},
        {"draft seed", [](LeagueData& d) { d.gTeamDraftSeed.set(1, std::string("4")); },
         [](long P, long B) { return 793 * P + 929 * B + 1135; }, 1, "4"},
        {"pitcher condition (1,2)", [](LeagueData& d) { d.gPitcherCondition.set(1, 0, 1, 2, 0.75f); },
         [](long P, long B) { return 793 * P + 953 * B + 1136 + 6; }, 1, " .75 "},
        {"field position stats follow lineup stats",
         [](LeagueData& d) { d.gFieldPosStats.set(1, 1, 0, int16_t(33)); },
         [](long P, long B) { return 817 * P + 953 * B + 1136 + 1; }, 1, " 33 "},
        {"month losses follow month wins", [](LeagueData& d) { d.gTeamMonthLosses.set(1, 7, int16_t(19)); },
         [](long P, long B) { return 817 * P + 953 * B + 1390 + 13; }, 1, " 19 "},
        {"team record entry 1 of the season", [](LeagueData& d) { d.gTeamRecord.set(1, 1, 1, 88); },
         [](long P, long B) { return 817 * P + 953 * B + 3039 + 50; }, 1, " 88 "},
        {"defensive efficiency of the playoffs", [](LeagueData& d) { d.gTeamDer.set(2, 1, 0.703f); },
         [](long P, long B) { return 817 * P + 953 * B + 3312 + 12; }, 1, " .703 "},
        {"team name, second copy", [](LeagueData& d) { d.gTeamName.set(1, std::string("Granton Grays")); },
         [](long P, long B) { return 817 * P + 953 * B + 3330; }, 1, "Granton Grays"},
        {"attendance", [](LeagueData& d) { d.gTeamAttendance.set(1, 2500000); },
         [](long P, long B) { return 817 * P + 953 * B + 3333; }, 1, " 2500000 "},
        {"head to head, last opponent and stat",
         [](LeagueData& d) { d.gHeadToHead.set(1, 2, 24, 10, -77); },
         [](long P, long B) { return 817 * P + 953 * B + 3336 + 479; }, 1, "-77 "},
        {"pitcher start record", [](LeagueData& d) { d.gPitcherStartRecord.set(1, 0, 1, 6); },
         [](long P, long B) { return 817 * P + 957 * B + 3816; }, 1, " 6 "},
        {"scout starter 15", [](LeagueData& d) { d.gScoutStarter.set(1, 15, std::string("3,2,SP")); },
         [](long P, long B) { return 821 * P + 957 * B + 3816 + 14; }, 1, "3,2,SP"},
        {"batter history", [](LeagueData& d) { d.gBatterHistory.set(1, 0, std::string("1901|Cleveland")); },
         [](long P, long B) { return 822 * P + 957 * B + 3831; }, 1, "1901|Cleveland"},
        {"definition vote 10", [](LeagueData& d) { d.gDefinitionVote.set(1, 10, 2); },
         [](long P, long B) { return 822 * P + 958 * B + 3840; }, 1, " 2 "},
        {"note ends the team", [](LeagueData& d) { d.gTeamNote.set(2, std::string("Rebuilding, again")); },
         [](long P, long B) { return 822 * P + 958 * B + 3842; }, 2, "Rebuilding, again"},
    };
    for (const auto& c : cases) {
        LeagueData d;
        d.gNumTeams = T;
        d.brLimit = BR;
        d.prLimit = PR;
        c.set(d);
        std::string bytes = statClusterBytes(d);
        long index = 3 + (c.team - 1) * perTeam + c.offsetInTeam(P, B);
        EXPECT_EQ(lineAt(bytes, index), c.line) << c.what;
    }
}

TEST_F(StatClusterFiles, WriteReadWriteIsByteIdentical)
{
    LeagueData d;
    fillClusterElements(d, 3, 21, 17);
    writeStatCluster(d);
    std::string first = hlxtest::readFile(cluster());
    ASSERT_EQ(first, statClusterBytes(d));

    LeagueData back;
    readStatCluster(back);
    writeStatCluster(back);
    EXPECT_EQ(hlxtest::readFile(cluster()), first);
    EXPECT_EQ(back.gBatterStats.raw(), d.gBatterStats.raw());
    EXPECT_EQ(back.gPitcherCondition.raw(), d.gPitcherCondition.raw());
    EXPECT_EQ(back.gScheduleText.raw(), d.gScheduleText.raw());
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// The read's staged copy keeps its storage from one read to the next, and
// the statistics lines of a read are not copied into it first: the lines a
// cluster does not hold (teams past its count, slots past its limits) are the
// arrays' own after the read, never those of an earlier read of another
// league, and those it holds are the file's.
TEST_F(StatClusterFiles, LinesTheClusterLacksAreTheArraysOwnAfterAnEarlierRead)
{
    LeagueData big;
    fillClusterElements(big, 4, 21, 17, 3);
    writeStatCluster(big);
    LeagueData first;
    readStatCluster(first); // the staged copy now holds the big league's lines
    ASSERT_EQ(first.gBatterStats.raw(), big.gBatterStats.raw());

    LeagueData small;
    fillClusterElements(small, 2, 5, 4, 5);
    writeStatCluster(small);
    LeagueData d;
    d.gBatterStats.set(1, 4, 3, 7, int16_t{-41});   // a team past the cluster's count
    d.gPitcherStats1.set(2, 1, 9, 0, int16_t{-42}); // a slot past its pitchers
    d.gPitcherStats2.set(0, 0, 0, 50, int16_t{-43}); // team 0
    readStatCluster(d);
    EXPECT_EQ(d.gNumTeams, 2);
    EXPECT_EQ(d.gBatterStats.get(1, 4, 3, 7), -41);
    EXPECT_EQ(d.gPitcherStats1.get(2, 1, 9, 0), -42);
    EXPECT_EQ(d.gPitcherStats2.get(0, 0, 0, 50), -43);
    EXPECT_EQ(d.gBatterStats.get(0, 3, 2, 1), 0); // the big league's team 3 is not here
    EXPECT_EQ(d.gPitcherStats1.get(1, 4, 10, 3), 0);
    for (long t = 1; t <= 2; ++t)
        for (long s = 0; s <= 6; ++s)
            for (long v = 0; v <= 285; v += 31)
                ASSERT_EQ(d.gBatterStats.get(2, t, s, v), small.gBatterStats.get(2, t, s, v)) << t << " " << s << " " << v;
    EXPECT_EQ(statClusterBytes(d), hlxtest::readFile(cluster()));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// The read takes the file a piece at a time (a quarter of a megabyte): a
// line whose CR is the last byte of a piece, and one longer than a piece,
// read whole.
TEST_F(StatClusterFiles, LinesAcrossTheReadsPiecesReadWhole)
{
    constexpr size_t kPiece = size_t{1} << 18;
    LeagueData d;
    fillClusterElements(d, 3, 21, 17);
    d.gTeamLedger.set(1, std::string("LEDGER"));
    const size_t at = statClusterBytes(d).find("LEDGER");
    ASSERT_LT(at, kPiece - 1);
    for (const size_t length : {kPiece - 1 - at, 3 * kPiece + 5}) {
        const std::string ledger(length, 'x');
        d.gTeamLedger.set(1, ledger);
        writeStatCluster(d);
        const std::string bytes = hlxtest::readFile(cluster());
        ASSERT_EQ(bytes.substr(at, length + 2), ledger + "\r\n");
        LeagueData back;
        readStatCluster(back);
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty()) << length;
        EXPECT_EQ(back.gTeamLedger.get(1), ledger) << length;
        EXPECT_EQ(statClusterBytes(back), bytes) << length;
    }
}

TEST_F(StatClusterFiles, BackupIsByteIdenticalAfterWrite)
{
    LeagueData d;
    fillClusterElements(d, 2, 5, 4);
    writeStatCluster(d);
    ASSERT_TRUE(fs::exists(backup()));
    EXPECT_EQ(hlxtest::readFile(backup()), hlxtest::readFile(cluster()));
}

// The cluster is written chunk by chunk, a team at a time: the file is the
// same bytes, in the same order, as the cluster made in one go.
TEST_F(StatClusterFiles, WrittenClusterIsTheBytesInOrderForAnyNumberOfTeams)
{
    for (int teams : {0, 1, 5, 24}) {
        LeagueData d;
        fillClusterElements(d, teams, 21, 17);
        writeStatCluster(d);
        const std::string expected = statClusterBytes(d);
        EXPECT_TRUE(hlxtest::readFile(cluster()) == expected) << teams << " teams";
        EXPECT_TRUE(hlxtest::readFile(backup()) == expected) << teams << " teams";
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// A chunk's taker that raises ends the making there: the error reaches the
// caller, and the next making (in the same kept buffer) is whole.
TEST(StatClusterBytes, ATakerThatRaisesEndsTheMakingAndTheNextIsWhole)
{
    LeagueData d;
    fillClusterElements(d, 24, 21, 17);
    const std::string whole = statClusterBytes(d);
    std::string bytes;
    std::vector<size_t> starts;
    int taken = 0;
    EXPECT_THROW(statClusterBytes(d, bytes, starts,
                                  [&taken](std::string_view) {
                                      if (++taken == 3)
                                          throw std::runtime_error("taker failed");
                                  }),
                 std::runtime_error);
    EXPECT_EQ(taken, 3);
    EXPECT_TRUE(statClusterBytes(d) == whole);
}

// A team whose arrays cannot be written (more batters than the arrays hold)
// fails while the teams before it are being written: the box says so, and
// the cluster and its backup are left as they were, with no file beside them.
TEST_F(StatClusterFiles, FailedTeamLeavesClusterAndBackupAsTheyWere)
{
    LeagueData good;
    fillClusterElements(good, 3, 5, 4);
    writeStatCluster(good);
    const std::string before = hlxtest::readFile(cluster());
    for (int teams : {1, 24}) {
        LeagueData bad;
        fillClusterElements(bad, teams, 5, 4);
        bad.brLimit = kBatterSlotBound + 5;
        kit::test::scriptAnswer("OK");
        writeStatCluster(bad);
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << teams;
        EXPECT_NE(boxes[0].text.find("while writing remnant file."), std::string::npos) << boxes[0].text;
        EXPECT_EQ(hlxtest::readFile(cluster()), before) << teams;
        EXPECT_EQ(hlxtest::readFile(backup()), before) << teams;
        size_t files = 0;
        for (const auto& e : fs::directory_iterator(tmp / "Leagues" / "Deadball"))
            files += e.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 2u) << teams;
    }
}

TEST_F(StatClusterFiles, GlobalArraysAreTheDefault)
{
    LeagueData saved = gLeague;
    fillClusterElements(gLeague, 1, 2, 2);
    writeStatCluster();
    std::string bytes = hlxtest::readFile(cluster());
    gLeague = LeagueData{};
    readStatCluster();
    EXPECT_EQ(statClusterBytes(gLeague), bytes);
    gLeague = saved;
}

TEST_F(StatClusterFiles, TruncatedClusterShowsError62AndKeepsArrays)
{
    LeagueData written;
    fillClusterElements(written, 2, 3, 3, 11);
    writeStatCluster(written);
    std::string whole = hlxtest::readFile(cluster());
    tmp.write("Leagues/Deadball/REMNANT.ORF", whole.substr(0, whole.size() / 2));

    LeagueData loaded; // the league loaded before: another league altogether
    fillClusterElements(loaded, 4, 2, 2, 99);
    std::string before = statClusterBytes(loaded);
    kit::test::scriptAnswer("OK");
    readStatCluster(loaded);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_EQ(boxes[0].text, retrievingText(62));
    EXPECT_EQ(statClusterBytes(loaded), before);
    EXPECT_EQ(loaded.gNumTeams, 4);
    EXPECT_EQ(hlxtest::readFile(backup()), whole); // the backup is left alone
}

TEST_F(StatClusterFiles, HeaderWithMoreTeamsThanTheArraysFailsWithError9)
{
    LeagueData big;
    fillClusterElements(big, 24, 1, 1, 5);
    std::string bytes = statClusterBytes(big);
    // the same teams plus a 25th: a copy of team 24's lines
    long perTeam = 822 * 2 + 958 * 2 + 3843;
    size_t start = 0;
    for (long i = 0; i < 3 + 23 * perTeam; ++i)
        start = bytes.find("\r\n", start) + 2;
    std::string with25 = " 25 " + bytes.substr(bytes.find("\r\n")) + bytes.substr(start);
    tmp.write("Leagues/Deadball/REMNANT.ORF", with25);

    LeagueData loaded;
    fillClusterElements(loaded, 2, 1, 1, 3);
    std::string before = statClusterBytes(loaded);
    kit::test::scriptAnswer("OK");
    readStatCluster(loaded);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, retrievingText(9));
    EXPECT_EQ(statClusterBytes(loaded), before);
}

struct BadHeaderCase {
    const char* header;
    int error;
};

TEST_F(StatClusterFiles, CountsBeyondTheBoundsFailWithError9)
{
    const BadHeaderCase cases[] = {
        {" 1 \r\n 22 \r\n 0 \r\n", 9}, // brLimit above 21
        {" 1 \r\n 0 \r\n 18 \r\n", 9}, // prLimit above 17
        {" 1 \r\n 0 \r\n 0 \r\n", 62}, // counts within bounds, then nothing
    };
    for (const auto& c : cases) {
        // enough lines for any block before the first element beyond a bound
        std::string bytes = c.header;
        if (c.error == 9)
            for (int i = 0; i < 30000; ++i)
                bytes += " 1 \r\n";
        tmp.write("Leagues/Deadball/REMNANT.ORF", bytes);
        LeagueData d;
        kit::test::scriptAnswer("OK");
        readStatCluster(d);
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.header;
        EXPECT_EQ(boxes[0].text, retrievingText(c.error)) << c.header;
        EXPECT_EQ(d.gNumTeams, 0) << "nothing is taken over from a failed read";
    }
}

TEST_F(StatClusterFiles, NumberTooLargeForItsArrayIsError6)
{
    LeagueData d;
    fillClusterElements(d, 1, 0, 0);
    std::string bytes = statClusterBytes(d);
    // the first line of pitching table 2 (line 3 + 3P + P) holds a 16-bit value
    const size_t at = lineOffset(bytes, 3 + 4);
    bytes.replace(at, bytes.find("\r\n", at) - at, " 40000");
    tmp.write("Leagues/Deadball/REMNANT.ORF", bytes);
    LeagueData loaded;
    kit::test::scriptAnswer("OK");
    readStatCluster(loaded);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, retrievingText(6));
}

TEST_F(StatClusterFiles, MissingClusterIsRestoredFromBackupWithoutBox)
{
    LeagueData d;
    fillClusterElements(d, 2, 3, 2);
    writeStatCluster(d);
    std::string bytes = hlxtest::readFile(cluster());
    fs::remove(cluster());

    LeagueData loaded;
    readStatCluster(loaded);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    ASSERT_TRUE(fs::exists(cluster()));
    EXPECT_EQ(hlxtest::readFile(cluster()), bytes);
    EXPECT_EQ(statClusterBytes(loaded), bytes);
}

TEST_F(StatClusterFiles, MissingClusterAndBackupLeaveEmptyCountsWithoutBox)
{
    LeagueData loaded;
    fillClusterElements(loaded, 3, 2, 2);
    readStatCluster(loaded);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_EQ(loaded.gNumTeams, 0);
    EXPECT_EQ(loaded.brLimit, 0);
    EXPECT_EQ(loaded.prLimit, 0);
    EXPECT_FALSE(fs::exists(cluster()));
}

TEST_F(StatClusterFiles, RestoredBackupCutShortReadsZerosWithoutBox)
{
    LeagueData d;
    fillClusterElements(d, 1, 0, 0);
    d.gTeamName.set(1, std::string("Cut Short"));
    std::string bytes = statClusterBytes(d);
    // the backup ends inside team 1, after its first name (block 10)
    long keep = 3 + 793 + 929 + 914 + 1;
    tmp.write("Leagues/Deadball/REMNANT_BUF.ORF", bytes.substr(0, lineOffset(bytes, keep)));

    LeagueData loaded;
    fillClusterElements(loaded, 2, 0, 0, 42);
    readStatCluster(loaded);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_EQ(loaded.gNumTeams, 1);
    EXPECT_EQ(loaded.gTeamName.get(1), ""); // the second copy was past the end
    EXPECT_EQ(loaded.gTeamLedger.get(1), "");
    EXPECT_EQ(loaded.gDefinitionVote.get(1, 10), 0);
    EXPECT_EQ(loaded.gPitcherName.get(1, 0), d.gPitcherName.get(1, 0));
}

struct PoolCase {
    const char* name;
    int written;
    int read;
};

TEST(StatCluster, PoolsOfOccupiedSlotsAreNormalisedOnRead)
{
    const PoolCase batters[] = {{"Nap Lavoie", 13, 12}, {"Nap Lavoie", 5, 12}, {"Nap Lavoie", 6, 6},
                                {"Nap Lavoie", 12, 12}, {"OPEN", 13, 13},      {"open", 13, 12}};
    const PoolCase pitchers[] = {{"Cy Yardley", 5, 4}, {"Cy Yardley", 0, 4}, {"Cy Yardley", 1, 1},
                                 {"Cy Yardley", 4, 4}, {"OPEN", 5, 5},     {"OPEN", 0, 0}};
    // the cases of slot 0 of team 1 in its name and pool arrays
    const auto check = [](const auto& cases, auto name, auto pool) {
        for (const PoolCase& c : cases) {
            LeagueData d;
            d.gNumTeams = 1;
            (d.*name).set(1, 0, std::string(c.name));
            (d.*pool).set(1, 0, c.written);
            LeagueData back;
            parseStatCluster(statClusterBytes(d), back, ClusterReadMode::Strict);
            EXPECT_EQ((back.*pool).get(1, 0), c.read) << c.name << " " << c.written;
        }
    };
    check(batters, &LeagueData::gBatterName, &LeagueData::gBatterPool);
    check(pitchers, &LeagueData::gPitcherName, &LeagueData::gPitcherPool);
}

TEST(StatCluster, CareerMarkOnlyForANameThatEndsWithIt)
{
    const std::string mark(1, kCareerMark);
    struct Case {
        std::string name;
        std::string markBefore;
        std::string markAfter;
    } cases[] = {
        {"Cy Yardley" + mark, "", "C"},
        {mark + "Cy Yardley", "", ""},
        {"Cy Yardley", "X", "X"}, // a mark is set, never cleared
        {"Cy Yardley", "", ""},
    };
    for (const auto& c : cases) {
        LeagueData d;
        d.gNumTeams = 1;
        d.gPitcherName.set(1, 0, c.name);
        d.gBatterName.set(1, 0, c.name);
        LeagueData back;
        back.gPitcherMark.set(1, 0, c.markBefore);
        back.gBatterMark.set(1, 0, c.markBefore);
        parseStatCluster(statClusterBytes(d), back, ClusterReadMode::Strict);
        EXPECT_EQ(back.gPitcherMark.get(1, 0), c.markAfter) << c.name;
        EXPECT_EQ(back.gBatterMark.get(1, 0), c.markAfter) << c.name;
    }
}

TEST(StatCluster, SecondCopyOfTheTeamNameWins)
{
    LeagueData d;
    d.gNumTeams = 1;
    std::string bytes = statClusterBytes(d);
    long first = 3 + 793 + 929 + 914, second = 3 + 817 + 953 + 3330;
    const std::string edited = withLinesEdited(bytes, [&](long i, std::string& ln) {
        if (i == first)
            ln = "Old Name";
        if (i == second)
            ln = "New Name";
    });
    LeagueData back;
    parseStatCluster(edited, back, ClusterReadMode::Strict);
    EXPECT_EQ(back.gTeamName.get(1), "New Name");
}

struct FormCase {
    const char* line;
    int asInt;
    float asSingle;
    const char* asField;
};

TEST(StatCluster, ReaderTakesEveryNumberForm)
{
    const FormCase cases[] = {
        {" 12 ", 12, 12.0f, "12 "},        {"-3 ", -3, -3.0f, "-3 "},
        {" .25 ", 0, 0.25f, ".25 "},       {"0.25", 0, 0.25f, "0.25"},
        {" 2.5 ", 2, 2.5f, "2.5 "},        {" 3.5", 4, 3.5f, "3.5"},
        {"1.5E+01", 15, 15.0f, "1.5E+01"}, {"  7,8", 7, 7.0f, "7"},
        {"\t9", 9, 9.0f, "9"},             {"", 0, 0.0f, ""},
        {" 1234567890 ", 1234567890, 1234567890.0f, "1234567890 "},
    };
    for (const auto& c : cases) {
        // block 1 of a one-team, one-slot league: name (field), real play (int32)
        // and hand; block 2 the fatigue (single)
        LeagueData d;
        d.gNumTeams = 1;
        d.brLimit = 0;
        d.prLimit = 0;
        std::string bytes = statClusterBytes(d);
        const std::string edited = withLinesEdited(bytes, [&](long i, std::string& ln) {
            if (i >= 3 && i <= 6)
                ln = c.line;
        });
        LeagueData back;
        parseStatCluster(edited, back, ClusterReadMode::Strict);
        EXPECT_EQ(back.gPitcherName.get(1, 0), c.asField) << c.line;
        EXPECT_EQ(back.gPitcherRealPlay.get(1, 0), c.asInt) << c.line;
        EXPECT_EQ(back.gPitcherFat.get(1, 0), c.asSingle) << c.line;
    }
}

TEST(StatCluster, ReadRecreatesNamesButKeepsOtherTeams)
{
    // a 4-team league loaded before a 2-team one: teams 3 and 4 lose their
    // names, and keep everything that is not re-created
    LeagueData d;
    fillClusterElements(d, 4, 2, 2, 1);
    std::string oldName3 = d.gTeamName.get(3);
    int32_t oldAttendance3 = d.gTeamAttendance.get(3);
    LeagueData two;
    fillClusterElements(two, 2, 2, 2, 2);
    recreateForStatClusterRead(d);
    parseStatCluster(statClusterBytes(two), d, ClusterReadMode::Strict);
    EXPECT_EQ(d.gNumTeams, 2);
    EXPECT_EQ(d.gBatterName.get(3, 0), "");
    EXPECT_EQ(d.gPitcherName.get(4, 1), "");
    EXPECT_EQ(d.gScoutStarter.get(3, 1), "");
    EXPECT_EQ(d.gTeamName.get(3), oldName3);
    EXPECT_EQ(d.gTeamAttendance.get(3), oldAttendance3);
    EXPECT_EQ(d.gTeamName.get(2), two.gTeamName.get(2));
}

TEST_F(StatClusterFiles, FailedWriteShowsMessageAndKeepsClusterAndBackup)
{
    LeagueData good;
    fillClusterElements(good, 2, 2, 2);
    writeStatCluster(good);
    std::string before = hlxtest::readFile(cluster());

    LeagueData bad;
    fillClusterElements(bad, 24, 2, 2);
    bad.gNumTeams = 25; // team 25 reaches beyond the attendance array
    kit::test::scriptAnswer("OK");
    writeStatCluster(bad);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  9 while writing remnant file.");
    EXPECT_EQ(hlxtest::readFile(cluster()), before);
    EXPECT_EQ(hlxtest::readFile(backup()), before);
}

TEST_F(StatClusterFiles, WriteIntoAMissingFolderShowsMessage)
{
    gLeagueDir = "Leagues\\Nowhere\\";
    LeagueData d;
    fillClusterElements(d, 1, 0, 0);
    kit::test::scriptAnswer("OK");
    writeStatCluster(d);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(" while writing remnant file."), std::string::npos);
    EXPECT_EQ(boxes[0].text.rfind("Error ", 0), 0u);
    EXPECT_FALSE(fs::exists(tmp / "Leagues" / "Nowhere"));
}

} // namespace

namespace {

// The writer formats whole numbers itself and the reader reads plain whole
// numbers itself; both must give exactly what the text-value rules give.
TEST(StatCluster, NumberLinesFollowTheTextValueRules)
{
    const float singles[] = {0.0f,     -0.0f,     1.0f,      -1.0f,     9999999.0f, -9999999.0f, 10000000.0f,
                             12345678.0f, 0.5f,   1e-8f,     -2.5f,     3.4e38f,    1234567.5f,  0.1f};
    for (float v : singles) {
        LeagueData d;
        d.gNumTeams = 1;
        d.gPitcherFat.set(1, 0, v);
        EXPECT_EQ(lineAt(statClusterBytes(d), 3 + 3), printFormSingle(v)) << v;
    }
    const int32_t wholes[] = {0, 5, -3, 9, 10, -10, 2147483647, -2147483647 - 1};
    for (int32_t v : wholes) {
        LeagueData d;
        d.gNumTeams = 1;
        d.gPitcherRealPlay.set(1, 0, v);
        EXPECT_EQ(lineAt(statClusterBytes(d), 3 + 1), printForm(v)) << v;
    }
    const int16_t joined[] = {0, 7, -7, 32767, -32768};
    for (int16_t v : joined) {
        LeagueData d;
        d.gNumTeams = 1;
        d.gPitcherStats2.set(0, 1, 0, 0, v);
        EXPECT_EQ(lineAt(statClusterBytes(d), 3 + 4) + "\r\n", joinedForm(v)) << v;
    }
}

TEST(StatCluster, NumberReadingFollowsTheTextValueRules)
{
    const char* lines[] = {" 12 ",       "-3 ",        "007",          "123456789",  "1234567890", "-2147483648",
                           "2147483648", "-",          "+5",           "5.",         "5e2",        " 5 junk",
                           "5,6",        "\t-8",       "- 4",          "32767",      "32768",      "-32769",
                           "",           "abc",        " 1.5E+01 ",    "2.5",        "-0"};
    // a line of the team batting table (int32) and of the monthly
    // statistics (int16), each read with its row; found by their values
    LeagueData marked;
    marked.gNumTeams = 1;
    marked.gTeamBatting.set(0, 1, 100, 43210);
    marked.gMonthStats.set(1, 0, 2, 4, int16_t(4321));
    long tableLine = -1, monthLine = -1;
    (void)withLinesEdited(statClusterBytes(marked), [&](long i, std::string& ln) {
        tableLine = ln == " 43210 " ? i : tableLine;
        monthLine = ln == " 4321 " ? i : monthLine;
    });
    ASSERT_GT(tableLine, 7);
    ASSERT_GT(monthLine, 7);
    for (const char* text : lines) {
        LeagueData d;
        d.gNumTeams = 1;
        // the table's and the month's neighbours, which their rows read too
        d.gTeamBatting.set(0, 1, 99, 11);
        d.gTeamBatting.set(0, 1, 101, -12);
        d.gMonthStats.set(1, 0, 2, 3, int16_t(5));
        d.gMonthStats.set(1, 0, 2, 5, int16_t(-6));
        std::string bytes = statClusterBytes(d);
        // line 4 real play (int32), line 6 fatigue (single), line 7 the first
        // joined pitching value (int16)
        const std::string edited = withLinesEdited(bytes, [&](long i, std::string& ln) {
            if (i == 4 || i == 6 || i == 7 || i == tableLine || i == monthLine)
                ln = text;
        });
        double v = formats::numberOfLine(text);
        int expect32 = 0, expect16 = 0;
        int error32 = 0, error16 = 0;
        try {
            expect32 = toInt32(v);
        } catch (const RunTimeError& e) {
            error32 = e.number;
        }
        try {
            expect16 = toInt16(v);
        } catch (const RunTimeError& e) {
            error16 = e.number;
        }
        LeagueData back;
        try {
            parseStatCluster(edited, back, ClusterReadMode::Strict);
            EXPECT_EQ(error32 + error16, 0) << text;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number, error32 ? error32 : error16) << text;
        }
        if (!error32) {
            EXPECT_EQ(back.gPitcherRealPlay.get(1, 0), expect32) << text;
            EXPECT_EQ(back.gPitcherFat.get(1, 0), static_cast<float>(v)) << text;
        }
        if (!error32 && !error16) {
            EXPECT_EQ(back.gPitcherStats2.get(0, 1, 0, 0), expect16) << text;
            EXPECT_EQ(back.gTeamBatting.get(0, 1, 100), expect32) << text;
            EXPECT_EQ(back.gTeamBatting.get(0, 1, 99), 11) << text;
            EXPECT_EQ(back.gTeamBatting.get(0, 1, 101), -12) << text;
            EXPECT_EQ(back.gMonthStats.get(1, 0, 2, 4), expect16) << text;
            EXPECT_EQ(back.gMonthStats.get(1, 0, 2, 3), 5) << text;
            EXPECT_EQ(back.gMonthStats.get(1, 0, 2, 5), -6) << text;
        }
    }
}

} // namespace

namespace {

TEST_F(StatClusterFiles, ClusterStoredInAnotherCaseIsFound)
{
    LeagueData d;
    fillClusterElements(d, 1, 1, 1);
    std::string bytes = statClusterBytes(d);
    fs::remove_all(tmp / "Leagues");
    tmp.write("leagues/DEADBALL/remnant.orf", bytes);
    LeagueData back;
    readStatCluster(back);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_EQ(statClusterBytes(back), bytes);
}

} // namespace

namespace {

// The arrays as reading the bytes of their own cluster leaves them: the
// arrays re-created and the cluster made of them read over them, team by
// team, as the import reads it back.
LeagueData readThroughBytes(const LeagueData& d)
{
    LeagueData read = d;
    std::string bytes;
    std::vector<size_t> starts;
    statClusterBytes(d, bytes, starts, {});
    recreateForStatClusterRead(read);
    parseStatClusterTeams(bytes, starts, read);
    return read;
}

// A league whose texts and singles do not all read back as they stand.
LeagueData awkwardLeague()
{
    LeagueData d;
    fillClusterElements(d, 3, 4, 3, 11);
    const std::string mark(1, kCareerMark);
    d.gBatterName.set(1, 0, std::string("Lavoie, Nap"));         // a field ends at its comma
    d.gBatterName.set(1, 1, std::string("  Wexler"));            // leading blanks go
    d.gBatterName.set(1, 2, std::string("\"Corb, Ty\" jr"));      // a quoted field
    d.gBatterName.set(2, 3, "Spenser" + mark);                    // a career name gets its mark
    d.gBatterName.set(3, 4, std::string("Tab\there\nand feed")); // tabs and line feeds go
    d.gPitcherName.set(2, 0, "Young" + mark);
    d.gPitcherName.set(2, 1, std::string("OPEN"));
    d.gTeamName.set(1, std::string("\"Bay, City\" Admirals"));
    d.gTeamLedger.set(2, std::string("a line, kept whole\n"));
    d.gBatterPool.set(1, 0, 3);   // outside the batters' pools
    d.gPitcherPool.set(2, 0, 9);  // outside the pitchers' pools
    d.gPitcherPool.set(2, 1, 9);  // an open slot keeps it
    d.gPitcherFat.set(1, 0, 10.37f);
    d.gPitcherFat.set(1, 1, 1.0f / 3.0f);
    d.gPitcherFat.set(1, 2, -0.0f);
    d.gPitcherFat.set(1, 3, 16777215.0f);     // eight digits: the print form rounds it
    d.gBatterSalary.set(2, 1, 123456.789f);
    d.gBatterCondition.set(3, 2, 1, 1, std::numeric_limits<float>::quiet_NaN());
    d.gBatterCondition.set(3, 2, 1, 2, std::numeric_limits<float>::infinity());
    d.gBatterCondition.set(3, 2, 1, 3, 1e-30f);
    d.gScoutStarter.set(1, 3, std::string("a starter"));
    // what the cluster does not hold, in the arrays a read re-creates
    d.gBatterName.set(0, 0, std::string("team 0"));
    d.gPitcherName.set(3, 10, std::string("beyond prLimit"));
    d.gScoutStarter.set(2, 0, std::string("entry 0"));
    d.gScoutStarter.set(2, 17, std::string("entry 17"));
    return d;
}

} // namespace

// The import's read-back from the arrays gives what reading the bytes gives:
// the same cluster made of both, and the same names, marks and pools where
// the cluster holds none.
TEST(StatCluster, ReadBackWithoutTheBytesIsTheReadOfTheBytes)
{
    const LeagueData d = awkwardLeague();
    const LeagueData expected = readThroughBytes(d);
    EXPECT_TRUE(statClusterReadsBack(d));
    LeagueData back = d;
    ASSERT_TRUE(readBackStatCluster(back));
    EXPECT_EQ(statClusterBytes(back), statClusterBytes(expected));
    for (long t = 0; t <= kTeamBound; ++t) {
        for (long s = 0; s <= kBatterSlotBound; ++s) {
            EXPECT_EQ(back.gBatterName.get(t, s), expected.gBatterName.get(t, s)) << t << " " << s;
            EXPECT_EQ(back.gBatterMark.get(t, s), expected.gBatterMark.get(t, s)) << t << " " << s;
        }
        for (long s = 0; s <= kPitcherSlotBound; ++s) {
            EXPECT_EQ(back.gPitcherName.get(t, s), expected.gPitcherName.get(t, s)) << t << " " << s;
            EXPECT_EQ(back.gPitcherMark.get(t, s), expected.gPitcherMark.get(t, s)) << t << " " << s;
        }
    }
    for (long t = 0; t <= 24; ++t)
        for (long e = 0; e <= 17; ++e)
            EXPECT_EQ(back.gScoutStarter.get(t, e), expected.gScoutStarter.get(t, e)) << t << " " << e;
    // the awkward values did change, so the comparison above saw them
    EXPECT_EQ(back.gBatterName.get(1, 0), "Lavoie");
    EXPECT_EQ(back.gTeamName.get(1), "Bay, City");
    EXPECT_EQ(back.gBatterPool.get(1, 0), 12);
    EXPECT_EQ(back.gBatterMark.get(2, 3), "C");
    EXPECT_EQ(back.gBatterName.get(0, 0), "");
    EXPECT_EQ(back.gPitcherFat.get(1, 3), expected.gPitcherFat.get(1, 3));
    EXPECT_NE(back.gPitcherFat.get(1, 3), 16777215.0f);
    EXPECT_FALSE(std::signbit(back.gPitcherFat.get(1, 2)));
    EXPECT_EQ(back.gBatterCondition.get(3, 2, 1, 1), 0.0f);
}

// A text that holds a CR would not read back as one line: nothing is
// changed and the caller reads the bytes.
TEST(StatCluster, ReadBackLeavesATextWithACarriageReturnToTheBytes)
{
    LeagueData d = awkwardLeague();
    d.gTeamNote.set(2, std::string("two\rlines"));
    EXPECT_FALSE(statClusterReadsBack(d));
    const std::string before = statClusterBytes(d);
    LeagueData back = d;
    EXPECT_FALSE(readBackStatCluster(back));
    EXPECT_EQ(statClusterBytes(back), before);
    EXPECT_EQ(back.gBatterName.get(0, 0), "team 0");
}

// The chunks handed over without the bytes are the bytes, in order.
TEST(StatCluster, ChunksWithoutTheBytesAreTheBytes)
{
    const LeagueData d = awkwardLeague();
    std::string joined;
    int chunks = 0;
    statClusterChunks(d, [&](std::string_view chunk) {
        joined.append(chunk);
        ++chunks;
    });
    EXPECT_EQ(joined, statClusterBytes(d));
    EXPECT_EQ(chunks, d.gNumTeams + 1);
}
