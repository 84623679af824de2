#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "frame/globals.h"
#include "kit/msgbox.h"
#include "platform/critical.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/statcluster.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfile.h"
#include "leaguedata/teamfile_fixture.h"
#include "leaguedata/teamaccess_fixture.h"
#include "support/tempdir.h"
#include "support/wait.h"

namespace fs = std::filesystem;
using hlxtest::fillTeamElements;
using hlxtest::readFile;
using hlxtest::TeamShape;

namespace {

const std::string kBuilds = "5:3:7:2:9:14";
const std::string kHeader = "5:3:7:2:9:4";
const std::string kKey = "s3cretpw|2|  Bay City Admirals |0";

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

class TeamAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillTeamElements(d, TeamShape{4, 6, 5, 2, 3});
        const char* names[] = {"", "Deadball Reds", "Bay City Admirals", "Lake Shore Pilots", "Old Town Hatters"};
        for (long t = 1; t <= 4; ++t)
            d.gTeamName.set(t, names[t]);
    }
    void TearDown() override { gAdminMode = 0; }

    static PropertyKeySource key(const std::string& k)
    {
        return [k] { return k; };
    }
    fs::path teamFile() const { return lf.file("Bay City.orf"); }
    fs::path archive() const { return lf.file("Archive/Bay City.orf"); }
    std::string pathText(const std::string& name) const { return nb_data_loc + "Leagues\\Deadball\\" + name; }
    // A read that fails, each of its boxes answered OK (`answers` scripted): the boxes it showed.
    static std::vector<kit::test::RecordedBox> failedRead(LeagueData& back, int answers)
    {
        for (int i = 0; i < answers; ++i)
            kit::test::scriptAnswer("OK");
        EXPECT_EQ(readTeamDH(0, back, key(kKey)), kTeamNotRead);
        return kit::test::takeRecordedBoxes();
    }

    hlxtest::LeagueFolder lf;
    LeagueData d;
};

TEST_F(TeamAccess, WriteThenReadRestoresTheOwnersTeam)
{
    writeStatCluster(d);
    ASSERT_TRUE(writeTeamDH(0, "", d, kBuilds));
    std::string bytes = readFile(teamFile());
    EXPECT_EQ(bytes, teamFileBytes(d, kHeader));
    EXPECT_EQ(readFile(archive()), bytes);

    LeagueData back;
    EXPECT_EQ(readTeamDH(0, back, key(kKey)), kTeamRead);
    EXPECT_EQ(back.gMyTeam, 2);
    EXPECT_EQ(back.gMyTeamName, "Bay City Admirals");
    EXPECT_EQ(back.gCustomLeague, 0);
    EXPECT_EQ(back.gTeamName.get(4), "Old Town Hatters") << "the stat cluster is read first";
    EXPECT_EQ(teamFileBytes(back, kHeader), bytes);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

struct KeyCase {
    const char* key;
    int team;
    const char* name;
    int custom;
};

TEST_F(TeamAccess, KeyWithoutOwnerReturns99AndReadsNothing)
{
    ASSERT_TRUE(writeTeamDH(0, "", d, kBuilds));
    const KeyCase cases[] = {
        {"|2|Bay City Admirals|1", 2, "Bay City Admirals", 1},
        {"pw|0|Bay City Admirals|0", 0, "Bay City Admirals", 0},
        {"pw|2|   |0", 2, "", 0},
        {"", 0, "", 0},
    };
    for (const auto& c : cases) {
        LeagueData back;
        back.gNumTeams = 77;
        EXPECT_EQ(readTeamDH(0, back, key(c.key)), kTeamNoOwner) << c.key;
        EXPECT_EQ(back.gMyTeam, c.team) << c.key;
        EXPECT_EQ(back.gMyTeamName, c.name) << c.key;
        EXPECT_EQ(back.gCustomLeague, c.custom) << c.key;
        EXPECT_EQ(back.gNumTeams, 77) << "neither the stat cluster nor the team file is read";
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(TeamAccess, FlagOtherThanZeroKeepsTheOwner)
{
    ASSERT_TRUE(writeTeamDH(0, "", d, kBuilds));
    LeagueData back;
    back.gMyTeam = 2;
    back.gMyTeamName = "Bay City Admirals";
    EXPECT_EQ(readTeamDH(1, back, key("")), kTeamRead);
    EXPECT_EQ(back.gTeamNote.get(2), d.gTeamNote.get(2));
}

TEST_F(TeamAccess, MissingTeamFileIsRestoredFromItsArchiveCopy)
{
    ASSERT_TRUE(writeTeamDH(0, "", d, kBuilds));
    std::string bytes = readFile(teamFile());
    fs::remove(teamFile());
    LeagueData back;
    EXPECT_EQ(readTeamDH(0, back, key(kKey)), kTeamRead);
    EXPECT_EQ(readFile(teamFile()), bytes);
    EXPECT_EQ(teamFileBytes(back, kHeader), bytes);
}

TEST_F(TeamAccess, MissingFileAndArchiveReportFileProblemWithoutThePassword)
{
    LeagueData back;
    auto boxes = failedRead(back, 2);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_EQ(boxes[0].text, "Error  53 in readTeamDH() for Bay City Admirals in Deadball");
    EXPECT_EQ(boxes[1].text,
              "The software has encountered a problem with the Bay City.orf file in Deadball.This can happen when "
              "a result set does not process properly. It is possible this file or your computer's memory has "
              "become corrupted. You should reinstall the league to fix the problem. You might also need to "
              "restart your PC.");
    for (const auto& b : boxes)
        EXPECT_EQ(b.text.find("s3cretpw"), std::string::npos);
}

TEST_F(TeamAccess, AdministratorSeesTheAuditTextWithoutThePassword)
{
    gAdminMode = 1;
    LeagueData back;
    auto boxes = failedRead(back, 3);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].title, "");
    EXPECT_EQ(boxes[1].text, "Error  53 in readTeamDH(). my= 2 myT=Bay City Admirals");
    for (const auto& b : boxes)
        EXPECT_EQ(b.text.find("s3cretpw"), std::string::npos);
    std::string audit = fs::exists(lf.tmp / "audit.txt") ? readFile(lf.tmp / "audit.txt") : "";
    EXPECT_EQ(audit.find("s3cretpw"), std::string::npos);
}

// A file cut short or damaged fails and leaves the arrays as they were.
TEST_F(TeamAccess, DamagedFileIsReportedAsAFileProblemAndNeverRead)
{
    writeStatCluster(d);
    ASSERT_TRUE(writeTeamDH(0, "", d, kBuilds));
    LeagueData back;
    ASSERT_EQ(readTeamDH(0, back, key(kKey)), kTeamRead);
    const std::string before = teamFileBytes(back, kHeader);

    LeagueData other;
    fillTeamElements(other, TeamShape{4, 6, 5, 2, 3}, 99);
    const std::string otherBytes = teamFileBytes(other, kHeader);
    const size_t lastLine = otherBytes.rfind("\r\n", otherBytes.size() - 3) + 2;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut short", otherBytes.substr(0, otherBytes.size() / 2)},
        {"bad tag", otherBytes.substr(0, lastLine) + "HLX8-TAG-CLOSX\r\n"},
        {"line after the tag", otherBytes + "0\r\n"},
        {"line lost before the tag", otherBytes.substr(0, otherBytes.rfind("\r\n", lastLine - 3) + 2) +
                                         otherBytes.substr(lastLine)},
    };
    for (const auto& c : cases) {
        lf.tmp.write("Leagues/Deadball/Bay City.orf", c.bytes);
        SCOPED_TRACE(c.name);
        auto boxes = failedRead(back, 2);
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        EXPECT_EQ(boxes[0].text, "Error  62 in readTeamDH() for Bay City Admirals in Deadball") << c.name;
        EXPECT_EQ(boxes[1].text.rfind("The software has encountered a problem with the Bay City.orf", 0), 0u);
        EXPECT_TRUE(teamFileBytes(back, kHeader) == before) << c.name << ": a damaged file never reaches the arrays";
    }
}

TEST_F(TeamAccess, BadVersionHeaderIsReported)
{
    lf.tmp.write("Leagues/Deadball/Bay City.orf", teamFileBytes(d, "5:3:7:2:9"));
    LeagueData back;
    auto boxes = failedRead(back, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid version header in team file for Bay City Admirals in Deadball");
}

TEST_F(TeamAccess, SlotLimitBeyondTheArraysIsAFatalError)
{
    std::string bytes = teamFileBytes(d, kHeader);
    size_t at = 0;
    for (int i = 1; i < 8; ++i)
        at = bytes.find("\r\n", at) + 2;
    bytes.replace(at, bytes.find("\r\n", at) - at, " 22 ");
    lf.tmp.write("Leagues/Deadball/Bay City.orf", bytes);
    LeagueData back;
    auto boxes = failedRead(back, 2);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Error  9 in readTeamDH() for Bay City Admirals in Deadball");
    EXPECT_EQ(boxes[1].text, "Fatal error  9 occurred while trying to open " + pathText("Bay City.orf"));
}

TEST_F(TeamAccess, FiveFieldVersionInfoIsRefused)
{
    kit::test::scriptAnswer("OK");
    EXPECT_FALSE(writeTeamDH(0, "", d, "5:3:7:2:9"));
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot write build 4 team file: invalid application build or versionInfo.");
    EXPECT_FALSE(fs::exists(teamFile()));
}

TEST_F(TeamAccess, WriteTeamWithoutInstalledBuildsIsRefused)
{
    setVersionInfoSource(nullptr);
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(writeTeam(0, ""), 0);
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u);

    setVersionInfoSource([] { return std::string("1:2:3:4:5:6"); });
    EXPECT_EQ(currentVersionInfo(), "1:2:3:4:5:6");
    setVersionInfoSource(nullptr);
}

TEST_F(TeamAccess, WriteWaitsWhileSectionFiveIsHeld)
{
    // The holder keeps the section until the writer has been refused it
    // once, and the file must not appear before then.
    std::atomic<bool> released{false}, writtenWhileHeld{false}, refused{false};
    std::promise<void> entered;
    const long refusalsBefore = criticalRefusals(kTeamWriteSection);
    std::thread holder([&] {
        criticalEnter(kTeamWriteSection);
        entered.set_value();
        refused = hlxtest::waitFor([&] { return criticalRefusals(kTeamWriteSection) > refusalsBefore; },
                                   std::chrono::seconds(20), hlxtest::Pump::None);
        writtenWhileHeld = fs::exists(teamFile());
        released = true;
        criticalLeave(kTeamWriteSection);
    });
    entered.get_future().wait();
    bool written = writeTeamDH(0, "", d, kBuilds);
    bool releasedBeforeWrite = released.load();
    holder.join();
    EXPECT_TRUE(refused) << "the writer never met the held section";
    EXPECT_FALSE(writtenWhileHeld);
    EXPECT_TRUE(written);
    EXPECT_TRUE(releasedBeforeWrite);
    EXPECT_TRUE(fs::exists(teamFile()));
}

TEST_F(TeamAccess, FailedWriteKeepsThePreviousFileAndSaysSo)
{
    ASSERT_TRUE(writeTeamDH(0, "", d, kBuilds));
    const std::string before = readFile(teamFile());
    d.gTeamNote.set(2, "changed after the first write");
    kit::test::scriptAnswer("OK");
    {
        hlxtest::ReadOnlyFolder readOnly(lf.folder());
        EXPECT_FALSE(writeTeamDH(0, "", d, kBuilds));
    }
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    auto lines = linesOf(boxes[0].text);
    ASSERT_EQ(lines.size(), 17u) << boxes[0].text;
    EXPECT_EQ(lines[0], "Couldn't write team file.");
    EXPECT_EQ(lines[1], "Stage: Opening output file");
    EXPECT_EQ(lines[2], "Error: 70");
    EXPECT_EQ(lines[3], "Error line: 0");
    EXPECT_EQ(lines[5], "File: " + pathText("Bay City.orf"));
    EXPECT_EQ(lines[7], "League: Leagues\\Deadball\\");
    EXPECT_EQ(lines[8], "Team: Bay City Admirals");
    EXPECT_EQ(lines[9], "Team index: 2");
    EXPECT_EQ(lines[10], "skip: 0");
    EXPECT_EQ(lines[11], "brLimit: 6");
    EXPECT_EQ(lines[12], "prLimit: 5");
    EXPECT_EQ(lines[16], "Partial file size: " + std::to_string(before.size()) + " bytes");
    EXPECT_EQ(readFile(teamFile()), before);
    EXPECT_EQ(readFile(archive()), before);
}

TEST_F(TeamAccess, TeamCountBeyondTheArraysFailsInTheHeaderStage)
{
    d.gNumTeams = 25;
    kit::test::scriptAnswer("OK");
    EXPECT_FALSE(writeTeamDH(0, "", d, kBuilds));
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    auto lines = linesOf(boxes[0].text);
    ASSERT_EQ(lines.size(), 16u) << "no file, no size line";
    EXPECT_EQ(lines[1], "Stage: Writing header");
    EXPECT_EQ(lines[2], "Error: 9");
    // the pick table's first element beyond team 24: draft 1, round 1, team 25
    EXPECT_EQ(lines[3], "Error line: " + std::to_string(131 + 24 * 2));
    EXPECT_EQ(lines[13], "I: 11, I1: 1, I2: 1, I3: 25");
    EXPECT_FALSE(fs::exists(teamFile()));
}

TEST_F(TeamAccess, ChildKilledWhileWritingLeavesAWholeFile)
{
    LeagueData other;
    fillTeamElements(other, TeamShape{4, 6, 5, 2, 3}, 4242);
    other.gTeamName = d.gTeamName;
    ASSERT_TRUE(writeTeamDH(1, "", d, kBuilds));
    ASSERT_TRUE(writeTeamDH(1, "", other, kBuilds));
    const std::string first = teamFileBytes(d, kHeader);
    const std::string second = teamFileBytes(other, kHeader);
    ASSERT_NE(first, second);

    for (int round = 0; round < 6; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (unsigned i = 0;; ++i)
                writeTeamDH(1, "", (i & 1) ? other : d, kBuilds);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 23 * round));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string now = readFile(teamFile());
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
        const std::string arch = readFile(archive());
        EXPECT_TRUE(arch == first || arch == second) << "round " << round;
        LeagueData back;
        EXPECT_EQ(readTeamDH(0, back, key(kKey)), kTeamRead) << "round " << round;
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(TeamAccess, TeamsSharingAFileNameAreRefusedWhereEveryTeamHasAFile)
{
    struct ClashCase {
        int custom;
        int admin;
        const char* otherName;
        bool written;
    };
    const ClashCase cases[] = {
        {1, 0, "Bay City Blues", false}, {1, 0, "BAY CITY Blues", false}, {0, 1, "Bay City Blues", false},
        {0, 0, "Bay City Blues", true},  {1, 0, "Bay Town Blues", true},
    };
    for (const auto& c : cases) {
        fs::remove(teamFile());
        d.gCustomLeague = c.custom;
        gAdminMode = c.admin;
        d.gTeamName.set(4, c.otherName);
        if (!c.written)
            kit::test::scriptAnswer("OK");
        EXPECT_EQ(writeTeamDH(0, "", d, kBuilds), c.written) << c.otherName;
        EXPECT_EQ(fs::exists(teamFile()), c.written) << c.otherName;
        auto boxes = kit::test::takeRecordedBoxes();
        if (!c.written) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Two teams of this league, Bay City Admirals and " + std::string(c.otherName) +
                                         ", share the team file name Bay City.orf. The team file was not written; "
                                         "one of the two teams needs a name that differs in its first eight "
                                         "characters.");
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

TEST_F(TeamAccess, NameLeadingOutsideTheLeagueFolderIsRefused)
{
    for (const char* name : {"../../Evil Doers", "..\\..\\Evil Doers"}) {
        d.gMyTeamName = name;
        kit::test::scriptAnswer("OK");
        EXPECT_FALSE(writeTeamDH(0, "", d, kBuilds)) << name;
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(linesOf(boxes[0].text)[2], "Error: 75");
        EXPECT_FALSE(fs::exists(lf.tmp / "Ev.orf"));
    }
}

TEST_F(TeamAccess, FileIsNamedAfterTheFirstEightCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Reds", "Reds.orf"}, {"Bay City Admirals", "Bay City.orf"}, {"Abcdefgh", "Abcdefgh.orf"}};
    for (const auto& [name, file] : cases) {
        d.gMyTeamName = name;
        ASSERT_TRUE(writeTeamDH(0, "", d, kBuilds)) << name;
        EXPECT_TRUE(fs::exists(lf.file(file))) << name;
        EXPECT_TRUE(fs::exists(lf.file(std::string("Archive/") + file))) << name;
    }
}

TEST_F(TeamAccess, GivenPathIsWrittenAndTheArchiveKeepsTheDefaultName)
{
    const std::string elsewhere = nb_data_loc + "Leagues\\Deadball\\copy.orf";
    ASSERT_TRUE(writeTeamDH(0, elsewhere, d, kBuilds));
    EXPECT_TRUE(fs::exists(lf.file("copy.orf")));
    EXPECT_FALSE(fs::exists(teamFile()));
    EXPECT_EQ(readFile(archive()), readFile(lf.file("copy.orf")));
}

TEST_F(TeamAccess, SkipOneKeepsTheSlotTags)
{
    d.gSlotTag.set(0, "KEEP");
    d.gRosterSubEnabled.set(0, 0);
    ASSERT_TRUE(writeTeamDH(1, "", d, kBuilds));
    EXPECT_EQ(d.gSlotTag.get(0), "KEEP");
    ASSERT_TRUE(writeTeamDH(0, "", d, kBuilds));
    EXPECT_EQ(d.gSlotTag.get(0), "N");
}

} // namespace
