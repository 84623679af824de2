// Readers of the player databases against small files written byte by byte
// in a temporary data folder (offsets computed by hand in each test).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "frame/globals.h"
#include "kit/msgbox.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "support/scope_exit.h"
#include "support/tempdir.h"

namespace {

std::string le32(int32_t v)
{
    std::string s(4, '\0');
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        s[static_cast<size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return s;
}

// A file of `bytes` zero bytes with values placed at byte offsets.
std::string valueFile(size_t bytes, std::initializer_list<std::pair<size_t, int32_t>> at)
{
    std::string s(bytes, '\0');
    for (const auto& [off, v] : at)
        s.replace(off, 4, le32(v));
    return s;
}

class PlayerDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedData_ = nb_data_loc;
        nb_data_loc = dir_.str();
    }
    void TearDown() override
    {
        closeReferenceDatabases();
        nb_data_loc = savedData_;
    }
    void open() { ASSERT_EQ(openReferenceDatabases(), 0); }
    void writeAllValueFiles()
    {
        for (const char* f : {"dat/db1_struct.db", "dat/db2_struct.db", "dat/db3_struct.db", "dat/simpit1.db",
                              "dat/simpit2.db", "dat/simbat1.db"})
            dir_.write(f, "");
    }
    hlxtest::TempDir dir_;
    std::string savedData_;
};

TEST(PlayerDbLayout, RecordNumbersOfTheEdgeCases)
{
    using namespace playerdb;
    EXPECT_EQ(db3Record(1871, 0, 1), 1);
    EXPECT_EQ(db3Record(1872, 0, 1), 7981);
    EXPECT_EQ(recordOffset(db3Record(1872, 0, 1), 4), 31920);
    EXPECT_EQ(db3Record(1871, 13, 570), 7980);
    EXPECT_EQ(sim1Record(1, 0), 1);
    EXPECT_EQ(sim3Record(2, 285), 572);
    EXPECT_EQ(sim2Record(3, 50), 153);
    EXPECT_EQ(db2Record(1, 1), 1);
    EXPECT_EQ(db2Record(2, 1), 571);
    EXPECT_EQ(db2Record(125681, 570), 71638170);
    EXPECT_EQ(careerRecord(23543, 570), 13419510);
    EXPECT_EQ(recordOffset(125681, 531), 66736080);
}

TEST(PlayerDbLayout, Db1FieldsTileTheRecordUpToByte519)
{
    // Every byte 0..518 belongs to exactly one field; 519..530 to none.
    int owner[531] = {};
    for (int f = 1; f <= 32; ++f)
        for (int b = 0; b < playerdb::kDb1Fields[f].width; ++b)
            ++owner[playerdb::kDb1Fields[f].offset + b];
    for (int b = 0; b < 531; ++b)
        EXPECT_EQ(owner[b], b < 519 ? 1 : 0) << "byte " << b;
}

TEST(PlayerDbLayout, RankingPairsByKindAndPool)
{
    struct Case {
        int pool, kind, pair;
    } cases[] = {{5, 1, 2}, {1, 1, 2}, {6, 1, 1}, {13, 1, 1}, {4, 2, 4}, {5, 2, 0},  {12, 2, 3}, {13, 2, 0},
                 {1, 3, 5}, {4, 3, 8}, {5, 3, 0}, {6, 3, 9}, {12, 3, 15}, {13, 3, 0}, {1, 4, 0},  {0, 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(playerdb::rankingPair(c.pool, c.kind), c.pair) << "pool " << c.pool << " kind " << c.kind;
}

TEST(PlayerDbLayout, LowSixteenBitsAreSigned)
{
    EXPECT_EQ(playerdb::low16(70000), 4464);
    EXPECT_EQ(playerdb::low16(-1), -1);
    EXPECT_EQ(playerdb::low16(32768), -32768);
    EXPECT_EQ(playerdb::low16(32767), 32767);
}

TEST_F(PlayerDb, Db1GetTrimsTrailingSpacesAndKeepsLeadingOnes)
{
    std::string rec1(531, ' ');
    rec1.replace(0, 4, "Ruse");
    std::string rec2(531, ' ');
    rec2.replace(0, 5, " Abel");
    rec2.replace(75, 2, "NL");      // field 2
    rec2.replace(441, 8, "Home Fld"); // field 30
    writeAllValueFiles();
    dir_.write("dat/db1_struct.db", rec1 + rec2);
    open();
    EXPECT_EQ(db1Get(1, 1), "Ruse");
    EXPECT_EQ(db1Get(2, 1), " Abel");
    EXPECT_EQ(db1Get(2, 2), "NL");
    EXPECT_EQ(db1Get(2, 30), "Home Fld");
    EXPECT_EQ(db1Get(2, 33), "");
    EXPECT_EQ(db1Get(2, 0), "");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerDb, Db1GetOutOfRangeReadsNothingAndShowsNothing)
{
    writeAllValueFiles(); // an empty db1: any read would fail and report
    open();
    EXPECT_EQ(db1Get(0, 1), "");
    EXPECT_EQ(db1Get(125682, 1), "");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerDb, Db1GetReadsTheLastRecordOfAFullFile)
{
    writeAllValueFiles();
    // A sparse file of 125681 records whose last one names a player.
    const auto path = dir_ / "dat/db1_struct.db";
    int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    std::string rec(531, ' ');
    rec.replace(0, 4, "Last");
    ASSERT_EQ(::pwrite(fd, rec.data(), rec.size(), 66736080), 531);
    ::close(fd);
    open();
    EXPECT_EQ(db1Get(125681, 1), "Last");
}

// Past the end of the file, and a last record cut short (its name is there
// in the file, but the record is not whole): the read fails as a read of the
// whole record would.
TEST_F(PlayerDb, Db1GetPastTheEndOrOfARecordCutShortReportsTheFailure)
{
    for (const std::string& file : {std::string(531, ' '), std::string(531, ' ') + "Cut" + std::string(40, ' ')}) {
        writeAllValueFiles();
        dir_.write("dat/db1_struct.db", file);
        open();
        kit::test::scriptAnswer("OK");
        EXPECT_EQ(db1Get(2, 1), "");
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << file.size();
        EXPECT_EQ(boxes[0].title, "Error Message");
        EXPECT_EQ(boxes[0].text, "Error  62 in db1Get().");
    }
}

// db1FieldIs answers what db1Get(id, field) == text answers, comparing the
// field where it lies: padding, a text ending in a blank, leading blanks, a
// field filled to its width, and ids and fields out of range.
TEST_F(PlayerDb, Db1FieldIsAnswersAsTheFieldsText)
{
    std::string rec1(531, ' ');
    rec1.replace(0, 11, "Lavoie,Nap ");
    rec1.replace(75, 2, "AL");
    rec1.replace(25, 50, std::string(50, 'x')); // field 5 filled to its width
    std::string rec2(531, ' ');
    rec2.replace(0, 7, " Wexler");
    rec2.replace(105, 3, "PIT");
    writeAllValueFiles();
    dir_.write("dat/db1_struct.db", rec1 + rec2);
    open();
    struct Case {
        int32_t id;
        int field;
        std::string text;
    } cases[] = {
        {1, 1, "Lavoie,Nap"}, {1, 1, "Lavoie,Nap "}, {1, 1, "Lavoie"}, {1, 1, "Lavoie,Napoleon"},
        {1, 2, "AL"},         {1, 2, "A"},           {1, 2, "ALX"},    {1, 5, std::string(50, 'x')},
        {1, 5, std::string(49, 'x')}, {1, 5, std::string(51, 'x')}, {1, 3, ""}, {1, 3, " "},
        {2, 1, " Wexler"},    {2, 1, "Wexler"},      {2, 8, "PIT"},    {2, 8, "PI"},
        {0, 1, ""},           {0, 1, "Lavoie,Nap"},  {125682, 1, ""},  {1, 0, ""}, {1, 33, "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db1FieldIs(c.id, c.field, c.text), db1Get(c.id, c.field) == c.text)
            << c.id << " " << c.field << " \"" << c.text << "\"";
    EXPECT_TRUE(db1FieldIs(1, 1, "Lavoie,Nap"));
    EXPECT_TRUE(db1FieldIs(2, 1, " Wexler"));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// A record past the end: the failure is reported as db1Get reports it and
// the field reads as "".
TEST_F(PlayerDb, Db1FieldIsPastTheEndReportsTheFailure)
{
    writeAllValueFiles();
    dir_.write("dat/db1_struct.db", std::string(531, ' '));
    open();
    kit::test::scriptAnswer("OK");
    EXPECT_FALSE(db1FieldIs(2, 1, "Cut"));
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  62 in db1Get().");
}

// The comparison in place gives what the copied field gives, from the
// mapping of a file opened for reading and from a file opened for writing or
// for one read too (no mapping: positioned reads).
TEST(RecordFileText, ComparedInPlaceAsTheFieldReadsBothWays)
{
    hlxtest::TempDir tmp;
    std::string bytes(40, ' ');
    bytes.replace(0, 5, "Corb ");
    bytes.replace(20, 7, "  Spear");
    const auto path = tmp.write("r.db", bytes).string();
    for (RecordFile::Access access :
         {RecordFile::Access::Read, RecordFile::Access::ReadWrite, RecordFile::Access::ReadOnce}) {
        RecordFile f;
        ASSERT_EQ(f.open(path, access), 0);
        for (int rec : {1, 2, 3})
            for (const char* text : {"Corb", "Corb ", "Cor", "", "  Spear", "Spear", "  Spear  "}) {
                std::string field;
                const int readError = f.readRecordText(rec, 20, 0, 10, field);
                bool is = true;
                EXPECT_EQ(f.recordTextIs(rec, 20, 0, 10, text, is), readError) << rec << " " << text;
                EXPECT_EQ(is, field == text) << rec << " \"" << text << "\"";
            }
    }
}

TEST_F(PlayerDb, Db2GetCutsToSixteenBitsAndDb2ValueKeepsTheWhole)
{
    writeAllValueFiles();
    // id 2, stat 3 -> record 573 -> byte 2288; id 1, stat 570 -> record 570 -> byte 2276
    dir_.write("dat/db2_struct.db", valueFile(2 * 570 * 4, {{2288, 70000}, {2276, -1}, {0, 1927}}));
    open();
    EXPECT_EQ(db2Get(2, 3), 4464);
    EXPECT_EQ(db2Value(2, 3), 70000);
    EXPECT_EQ(db2Get(1, 570), -1);
    EXPECT_EQ(db2Get(1, 1), 1927);
    EXPECT_EQ(db2Get(0, 1), -1);
    EXPECT_EQ(db2Get(125682, 1), -1);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerDb, Db2GetFailureNamesTheIdNotTheRecord)
{
    writeAllValueFiles();
    open();
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(db2Get(7, 12), -1);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error in db2Get(). Record =  7");
}

// A scan reads what db2Get reads, record after record: the low sixteen bits,
// -1 for an id out of range, a value written after the scan began (the file
// open for writing too), and a value beyond the file as db2Get fails it.
TEST_F(PlayerDb, ScanReadsWhatDb2GetReads)
{
    writeAllValueFiles();
    dir_.write("dat/db2_struct.db", valueFile(3 * 570 * 4, {{2288, 70000}, {2276, -1}, {0, 1927}, {4560 + 8, 12}}));
    open();
    const PlayerScan scan;
    for (int32_t id : {0, 1, 2, 3, 125682})
        for (int32_t stat : {1, 2, 3, 570})
            EXPECT_EQ(scan.db2Get(id, stat), db2Get(id, stat)) << id << "," << stat;
    EXPECT_EQ(scan.db2Get(2, 3), 4464);
    EXPECT_EQ(scan.db2Get(3, 3), 12);
    ASSERT_EQ(db2Put(3, 3, -5), 1);
    EXPECT_EQ(scan.db2Get(3, 3), -5);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(scan.db2Get(4, 1), -1); // beyond the file: db2Get's failure
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error in db2Get(). Record =  4");
}

// A scan that starts further in, then reads records before those, and a
// second scan beside it that starts elsewhere again read what db2Get reads
// (the pages asked for from where each starts, over more than one block);
// a read apart from the run reads the same, failures included.
TEST_F(PlayerDb, ScansStartingAnywhereReadWhatDb2GetReads)
{
    constexpr int kRecords = 12000; // some 26 MiB: more than one block of pages asked for
    std::string file(size_t{kRecords} * 570 * 4, '\0');
    for (int id = 1; id <= kRecords; ++id) {
        file.replace((static_cast<size_t>(id - 1) * 570 + 1) * 4, 4, le32(1871 + id / 100));
        file.replace((static_cast<size_t>(id - 1) * 570 + 569) * 4, 4, le32(id * 2));
    }
    writeAllValueFiles();
    dir_.write("dat/db2_struct.db", file);
    open();
    const PlayerScan scan;
    for (int id = 11000; id <= kRecords; id += 37)
        EXPECT_EQ(scan.db2Get(id, 570), db2Get(id, 570)) << id;
    for (int id = 1; id <= kRecords; id += 113)
        EXPECT_EQ(scan.db2Get(id, 2), db2Get(id, 2)) << id;
    const PlayerScan beside;
    for (int id = 6000; id >= 1; id -= 251)
        EXPECT_EQ(beside.db2Get(id, 570), id * 2) << id;
    for (int id : {1, 5999, 6000, kRecords})
        EXPECT_EQ(PlayerScan().db2GetApart(id, 2), db2Get(id, 2)) << id;
    EXPECT_EQ(scan.db2GetApart(0, 2), -1);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(scan.db2GetApart(kRecords + 1, 1), -1); // beyond the file: db2Get's failure
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error in db2Get(). Record =  " + std::to_string(kRecords + 1));
}

// A scan that began keeps reading the file it began on while the file is
// closed under it and replaced (as an installation replaces it: a new file
// renamed over it); the next scan reads the file open then.
TEST_F(PlayerDb, ScanKeepsItsFileWhileTheFileIsClosedAndReplaced)
{
    writeAllValueFiles();
    dir_.write("dat/db2_struct.db", valueFile(2 * 570 * 4, {{0, 1927}}));
    open();
    const auto scan = std::make_unique<PlayerScan>();
    EXPECT_EQ(scan->db2Get(1, 1), 1927);
    closeReferenceDatabases();
    std::filesystem::rename(dir_.write("dat/db2_new.db", valueFile(2 * 570 * 4, {{0, 1931}})),
                            dir_ / "dat/db2_struct.db");
    EXPECT_EQ(scan->db2Get(1, 1), 1927);
    open();
    EXPECT_EQ(PlayerScan().db2Get(1, 1), 1931);
    EXPECT_EQ(db2Get(1, 1), 1931);
}

// A scan's field bytes are the field as the record holds it, padding and
// leading blanks kept; an id or field out of range, or a record past the end
// of the file, reads false and shows nothing (db1Get says why).
TEST_F(PlayerDb, ScanFieldBytesAreTheFieldAsItLies)
{
    std::string rec1(531, ' ');
    rec1.replace(75, 2, "AL");   // field 2 (3 wide)
    rec1.replace(334, 3, "CHW"); // field 25 (3 wide)
    std::string rec2(531, ' ');
    rec2.replace(0, 7, " Wexler");
    writeAllValueFiles();
    dir_.write("dat/db1_struct.db", rec1 + rec2);
    open();
    const PlayerScan scan;
    struct Case {
        int32_t id;
        int field;
        bool read;
        std::string bytes;
    } cases[] = {
        {1, 2, true, "AL "}, {1, 25, true, "CHW"}, {2, 1, true, " Wexler" + std::string(18, ' ')},
        {2, 2, true, "   "}, {0, 2, false, ""},  {125682, 2, false, ""}, {1, 0, false, ""},
        {1, 33, false, ""},  {3, 2, false, ""}, // past the end of the file
    };
    for (const Case& c : cases) {
        std::string out(c.read ? c.bytes.size() : 50, '\0');
        EXPECT_EQ(scan.db1Bytes(c.id, c.field, out.data()), c.read) << c.id << "," << c.field;
        if (c.read) {
            EXPECT_EQ(out, c.bytes) << c.id << "," << c.field;
            const std::string text = db1Get(c.id, c.field); // the same bytes, trailing blanks cut
            EXPECT_EQ(out.substr(0, text.size()), text);
            EXPECT_EQ(out.find_first_not_of(' ', text.size()), std::string::npos);
        }
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerDb, Db3GetReadsByYearLeagueAndStat)
{
    writeAllValueFiles();
    // 1872, league 0, stat 1 -> record 7981 -> byte 31920; 1871, league 2, stat 5 -> record 1145 -> byte 4576
    dir_.write("dat/db3_struct.db", valueFile(31924, {{0, 11}, {31920, 4242}, {4576, 99999}}));
    open();
    EXPECT_EQ(db3Get(1871, 0, 1), 11);
    EXPECT_EQ(db3Get(1872, 0, 1), 4242);
    EXPECT_EQ(db3Get(1871, 2, 5), 99999);
    EXPECT_EQ(db3Get(1873, 0, 1), -1); // past the end, no message
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerDb, SimReadersUseTheirOwnNumbering)
{
    writeAllValueFiles();
    dir_.write("dat/simpit1.db", valueFile(208 * 4, {{0, 31}}));
    dir_.write("dat/simpit2.db", valueFile(2 * 51 * 4, {{(51 + 50) * 4, 77}}));
    dir_.write("dat/simbat1.db", valueFile(572 * 4, {{571 * 4, 285}}));
    open();
    EXPECT_EQ(sim1Get(1, 0), 31);
    EXPECT_EQ(sim2Get(2, 50), 77);
    EXPECT_EQ(sim3Get(2, 285), 285);
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(sim3Get(3, 0), 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Err= 62 reading sim(3) database.");
}

TEST_F(PlayerDb, CareerGetChoosesTheValueAndChecksTheId)
{
    // sim id 2, stat 5 -> record 575 -> byte 4592: values 70000 and 12
    dir_.write("dat/career.db", valueFile(575 * 8, {{4592, 70000}, {4596, 12}}));
    EXPECT_EQ(careerGet(2, 5, 1), 4464);
    EXPECT_EQ(careerGet(2, 5, 2), 12);
    EXPECT_EQ(careerGet(2, 5, 3), -1);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    std::filesystem::remove(dir_ / "dat/career.db");
    EXPECT_EQ(careerGet(23544, 5, 1), 0); // not opened: no failure although the file is gone
    EXPECT_EQ(careerGet(0, 5, 1), 0);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerDb, CareerReadAllGivesEveryStatisticOfOneIdAtOnce)
{
    // sim id 2: stats 1 to 570 are records 571 to 1140 (bytes 4560 to 9119);
    // byte 4552 holds sim id 1's stat 570
    dir_.write("dat/career.db", valueFile(1140 * 8, {{4552, 77}, {4592, 70000}, {4596, 12}, {9112, -3}, {9116, 9}}));
    std::vector<CareerPair> all;
    ASSERT_TRUE(careerReadAll(2, all));
    ASSERT_EQ(all.size(), 571u);
    EXPECT_EQ(all[1].first, 0);
    EXPECT_EQ(all[5].first, 70000);
    EXPECT_EQ(all[5].second, 12);
    EXPECT_EQ(all[570].first, -3);
    EXPECT_EQ(all[570].second, 9);
    for (int stat = 1; stat <= 570; ++stat) {
        EXPECT_EQ(all[size_t(stat)].first, careerValue(2, stat, 1)) << stat;
        EXPECT_EQ(all[size_t(stat)].second, careerValue(2, stat, 2)) << stat;
    }
    // an id whose records the file does not hold, ids outside the range: nothing, and no box
    EXPECT_FALSE(careerReadAll(3, all));
    EXPECT_TRUE(all.empty());
    EXPECT_FALSE(careerReadAll(0, all));
    EXPECT_FALSE(careerReadAll(23544, all));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerDb, CareerGetFailureShowsItsBoxOnTheLauncher)
{
    dir_.write("dat/career.db", valueFile(8, {}));
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(careerGet(3, 5, 1), -1);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parentForm, "FORM1");
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].text, "Err= 62 Can't Read Record=000003, Stat= 5 in career.db");
}

TEST_F(PlayerDb, CareerGetWaitsForAnotherOpenerInsteadOfFailing)
{
    dir_.write("dat/career.db", valueFile(8 * 10, {{8, 321}}));
    // Another opener holds career.db without sharing until the reader has
    // been refused once: the reader's open, refused lock and close of the
    // file are seen as the file's first close.
    const auto path = (dir_ / "dat/career.db").string();
    int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, path.c_str(), IN_CLOSE_NOWRITE), 0);
    std::atomic<bool> refusedOnce{false};
    std::thread release([&] {
        pollfd p{watch, POLLIN, 0};
        if (::poll(&p, 1, 20000) == 1) { // the bound only keeps a broken reader from hanging the suite
            alignas(inotify_event) char events[4096];
            refusedOnce = ::read(watch, events, sizeof events) > 0;
        }
        ::close(fd);
    });
    EXPECT_EQ(careerGet(1, 2, 1), 321);
    release.join();
    ::close(watch);
    EXPECT_TRUE(refusedOnce) << "the reader never met the other opener's lock";
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST(PlayerDbRetry, StopsAfterTheBoundWhenTheFileStaysLocked)
{
    int calls = 0;
    EXPECT_EQ(playerdb::retryWhileLocked([&] { ++calls; return 70; }, 5), 70);
    EXPECT_EQ(calls, 5);
    calls = 0;
    EXPECT_EQ(playerdb::retryWhileLocked([&] { return ++calls < 3 ? 70 : 0; }, 5), 0);
    EXPECT_EQ(calls, 3);
    calls = 0;
    EXPECT_EQ(playerdb::retryWhileLocked([&] { ++calls; return 62; }, 5), 62); // other errors end at once
    EXPECT_EQ(calls, 1);
}

TEST_F(PlayerDb, RankingsGetJoinsLabelAndValue)
{
    std::string rec(270, ' ');
    rec.replace(13 * 1, 2, "17");          // pair 2: label
    rec.replace(195 + 5 * 1, 5, " 4321");  // pair 2: value
    rec.replace(13 * 8, 1, "5");           // pair 9
    rec.replace(195 + 5 * 8, 5, "  600");
    dir_.write("dat/rankings.db", std::string(270, ' ') + rec);
    EXPECT_EQ(rankingsGet(2, 5, 1), "17 /  4321");
    EXPECT_EQ(rankingsGet(2, 1, 1), "17 /  4321");
    EXPECT_EQ(rankingsGet(2, 6, 3), "5 /   600");
    EXPECT_EQ(rankingsGet(2, 5, 2), "");
    EXPECT_EQ(rankingsGet(2, 13, 3), "");
    EXPECT_EQ(rankingsGet(3, 1, 1), ""); // past the end: no message
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerDb, GetRecStrRequests)
{
    writeAllValueFiles();
    std::string rec(360, ' ');
    rec.replace(0, 10, "2,5,9|rest");
    dir_.write("dat/id_structure.db", rec);
    dir_.write("dat/db2_struct.db", valueFile(2 * 570 * 4, {{(570 + 1) * 4, 1931}}));
    open();
    EXPECT_EQ(getRecStr(1, "FR"), "2,5,9");
    EXPECT_EQ(getRecStr(1, "FY"), "1931");
    EXPECT_EQ(getRecStr(1, "AR"), rec.substr(0, 300));
    EXPECT_EQ(getRecStr(1, "AR").size(), 300u);
    EXPECT_EQ(getRecStr(1, "XX"), "");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerDb, GetRecStrFailureNamesTheFile)
{
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(getRecStr(1, "FR"), "");
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  53 opening " + nb_data_loc + "dat\\id_structure.db in getRecStr().");
}

TEST_F(PlayerDb, Db1PutWritesOnlyTheFirstSixteenFields)
{
    writeAllValueFiles();
    dir_.write("dat/db1_struct.db", std::string(531 * 2, ' '));
    EXPECT_EQ(db1Put(2, 2, "ALX"), 1);
    EXPECT_EQ(db1Put(2, 17, "x"), 0);
    EXPECT_EQ(db1Put(0, 1, "x"), -1);
    EXPECT_EQ(db1Put(2, 1, std::string(30, 'N')), 1); // cut to the field's 25
    open();
    EXPECT_EQ(db1Get(2, 2), "ALX");
    EXPECT_EQ(db1Get(2, 1), std::string(25, 'N'));
    EXPECT_EQ(db1Get(2, 5), "");
}

TEST_F(PlayerDb, Db2PutWritesAtTheReaderPosition)
{
    writeAllValueFiles();
    dir_.write("dat/db2_struct.db", std::string(570 * 4 * 3, '\0'));
    open();
    EXPECT_EQ(db2Put(3, 506, 23543), 1);
    EXPECT_EQ(db2Get(3, 506), 23543);
    const std::string raw = hlxtest::readFile(dir_ / "dat/db2_struct.db");
    EXPECT_EQ(raw.substr((506 + 570 * 2 - 1) * 4, 4), le32(23543));
}

TEST_F(PlayerDb, FilesIdenticalComparesLinesAndDeletesBoth)
{
    struct Case {
        std::string a, b;
        int expected;
    } cases[] = {
        {"x\r\ny\r\n", "x\r\ny\r\n", 1},
        {"x\r\ny\r\n", "x\r\nz\r\n", 0},
        {"x\r\ny\r\n", "x\r\ny\r\n\r\n", 0}, // one more, empty, last line
        {"x\r\ny", "x\r\ny\r\n", 1},          // the last line's ending adds no line
        {"X\r\n", "x\r\n", 0},
        {"", "", 1},
    };
    for (const auto& c : cases) {
        dir_.write("a.txt", c.a);
        dir_.write("b.txt", c.b);
        EXPECT_EQ(filesIdentical(nb_data_loc + "a.txt", nb_data_loc + "b.txt"), c.expected) << c.a << "|" << c.b;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "a.txt"));
        EXPECT_FALSE(std::filesystem::exists(dir_ / "b.txt"));
    }
    dir_.write("a.txt", "x\r\n");
    EXPECT_EQ(filesIdentical(nb_data_loc + "a.txt", nb_data_loc + "missing.txt"), -1);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "a.txt"));
}

TEST_F(PlayerDb, ReadersShareOneHandleAcrossThreads)
{
    // Many threads read different records of one kept-open file at once;
    // each must get its own record (a seek of one never meets another's read).
    std::string bytes;
    for (int32_t i = 1; i <= 4000; ++i)
        bytes += le32(i * 3);
    writeAllValueFiles();
    dir_.write("dat/simbat1.db", bytes);
    open();
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; k < 2000; ++k) {
                const int rec = 1 + (k * 7 + t * 991) % 4000; // record = 1 + stat for sim id 1
                if (sim3Get(1, rec - 1) != rec * 3)
                    ++wrong;
            }
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(wrong.load(), 0);
}

// Reads from the mapping race a close and an open of the same handle, to a
// smaller file and then a larger one: every read that succeeds gives the
// record of the file open at the time, never blanks, and every other read
// reports the file closed or the record past its end.
TEST_F(PlayerDb, MappedReadsSurviveCloseAndReopenUnderThem)
{
    auto valuesFile = [](int records, int factor) {
        std::string bytes;
        for (int32_t i = 1; i <= records; ++i)
            bytes += le32(i * factor);
        return bytes;
    };
    dir_.write("a.db", valuesFile(4000, 3));
    dir_.write("b.db", valuesFile(9000, 5));
    const std::string a = (dir_ / "a.db").string(), b = (dir_ / "b.db").string();
    RecordFile file;
    ASSERT_EQ(file.open(a, RecordFile::Access::Read), 0);
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0}, wrong{0};
    std::thread reader([&] {
        // the records in a stride that visits all 9000; kept below 9000 as it
        // goes, as a count of reads times the stride overflows an int
        for (int step = 0; !stop.load(); step = (step + 7919) % 9000) {
            const int rec = 1 + step;
            unsigned char v[4];
            const int err = file.readRecord(rec, 4, v);
            const int32_t got = static_cast<int32_t>(v[0] | v[1] << 8 | v[2] << 16 | static_cast<uint32_t>(v[3]) << 24);
            const bool ok = err == 0 ? got == rec * 3 || got == rec * 5 : err == 52 || (err == 62 && rec > 4000);
            if (!ok)
                ++wrong;
            ++reads;
        }
    });
    // each step waits for the reader to have read again, so the two interleave
    auto readerMoves = [&] {
        const int seen = reads.load();
        while (reads.load() < seen + 3)
            std::this_thread::yield();
    };
    {
        // the reader stops however the cycles end (a failed assert included)
        const hlxtest::AtScopeEnd stopReader([&] {
            stop = true;
            reader.join();
        });
        readerMoves();
        for (int cycle = 0; cycle < 200; ++cycle) {
            file.close();
            readerMoves();
            ASSERT_EQ(file.open(cycle % 2 ? b : a, RecordFile::Access::Read), 0);
            readerMoves();
        }
    }
    EXPECT_EQ(wrong.load(), 0);
    unsigned char v[4];
    ASSERT_EQ(file.readRecord(9000, 4, v), 0); // the last open was of the larger file
    EXPECT_EQ(v[0] | v[1] << 8, 9000 * 5 % 65536);
}

} // namespace
