#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engines/reports/draftcard_report.h"
#include "engines/reports/printables.h"
#include "engines/reports/team_reports.h"
#include "kit/msgbox.h"
#include "report_fixture.h"

namespace fs = std::filesystem;

namespace {

// The files handed to the report printer, with their owner windows.
struct PrintedReports {
    PrintedReports()
    {
        setReportPrinter([this](const std::string& file, const std::string& owner) {
            files.push_back(fs::path(file).filename().string());
            owners.push_back(owner);
        });
    }
    ~PrintedReports() { setReportPrinter(nullptr); }
    std::vector<std::string> files, owners;
};

// A folder no file can be made in (the immutable flag; the tests run with
// the right to set it), cleared at the end.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const fs::path& folder) : folder_(folder) { ok_ = setFlag(true); }
    ~ImmutableFolder() { setFlag(false); }
    bool ok() const { return ok_; }

private:
    bool setFlag(bool on)
    {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    fs::path folder_;
    bool ok_ = false;
};

class Printables : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = gLeague;
        hlxtest::fillReportLeague(gLeague);
    }
    void TearDown() override
    {
        gLeague = saved_;
        setReportClock(nullptr);
    }
    hlxtest::ReportFolder folder_;
    LeagueData saved_;
};

TEST_F(Printables, EachWriterWritesItsFileAndPrintsItOnlyWithFlagOne)
{
    PrintedReports printed;
    const struct {
        int (*writer)(const std::string&, const std::string&, int, int, const std::string&);
        const char* file;
        std::string (*build)(const LeagueData&, const std::string&, const std::string&, int);
    } cases[] = {{TeamBattingPrint, "TeamBatting_2027.96.txt", teamBattingReport},
                 {TeamPitchingPrint, "TeamPitching_2027.96.txt", teamPitchingReport},
                 {teamDefensePrint, "TeamDefense_2027.96.txt", teamDefenseReport},
                 {standingsPrint, "Standings_2027.96.txt", standingsReport}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.writer("HERITAGE", "2027.96", 0, 2, "FORM2"), 1);
        EXPECT_EQ(folder_.report(c.file), c.build(gLeague, "HERITAGE", "2027.96", 2)) << c.file;
        EXPECT_TRUE(printed.files.empty());
        EXPECT_EQ(c.writer("HERITAGE", "2027.96", 1, 1, "FORM18"), 1);
        EXPECT_EQ(folder_.report(c.file), c.build(gLeague, "HERITAGE", "2027.96", 1)) << c.file;
        EXPECT_EQ(printed.files, std::vector<std::string>{c.file});
        EXPECT_EQ(printed.owners, std::vector<std::string>{"FORM18"});
        printed.files.clear();
        printed.owners.clear();
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(Printables, TheDraftCardIsWrittenWithTheClocksDateAndAlwaysPrinted)
{
    PrintedReports printed;
    setReportClock([] {
        std::tm t{};
        t.tm_year = 2027 - 1900;
        t.tm_mon = 2;
        t.tm_mday = 5;
        return t;
    });
    gLeague.gDraftCardPick.set(1, std::string("Ace Jones,P,4411,a,b,c,d,e,1"));
    EXPECT_EQ(draftCardPrint("Heritage", "FORM4"), 1);
    EXPECT_EQ(folder_.report("LastDraftCard.txt"), draftCardReport(gLeague, "Heritage", "03-05-2027"));
    EXPECT_EQ(printed.files, std::vector<std::string>{"LastDraftCard.txt"});
    EXPECT_EQ(printed.owners, std::vector<std::string>{"FORM4"});
}

// A folder that cannot be written: the previous file stays whole (or none is
// made), no temporary file is left, nothing is printed and one box tells it.
TEST_F(Printables, AFolderThatCannotBeWrittenLeavesThePreviousFileAndTellsOnce)
{
    PrintedReports printed;
    const struct {
        std::function<int()> write;
        const char* file;
        const char* box;
    } cases[] = {
        {[] { return TeamBattingPrint("L", "7.1", 1, 1, "FORM18"); }, "TeamBatting_7.1.txt", " in TeamBattingPrint()."},
        {[] { return TeamPitchingPrint("L", "7.1", 1, 1, "FORM18"); }, "TeamPitching_7.1.txt",
         " in TeamPitchingPrint()."},
        {[] { return teamDefensePrint("L", "7.1", 1, 1, "FORM18"); }, "TeamDefense_7.1.txt", " in teamDefensePrint()."},
        {[] { return standingsPrint("L", "7.1", 1, 1, "FORM18"); }, "Standings_7.1.txt", " in standingsPrint()."},
        {[] { return draftCardPrint("L", "FORM4"); }, "LastDraftCard.txt", " in draftCardPrint()."},
        {[] { return franchiseReportPrint("L", "7.1", 1, 1, 2, "FORM18"); }, "BostonBeaneaters_Post_7.1.txt",
         " in franchiseReportPrint()."},
    };
    for (const auto& c : cases) {
        const std::string previous = "the previous report\r\n";
        folder_.dir.write(std::string("Leagues/Test/Printables/") + c.file, previous);
        {
            ImmutableFolder locked(folder_.printables());
            ASSERT_TRUE(locked.ok()) << "the immutable flag cannot be set here";
            kit::test::scriptAnswer("OK");
            EXPECT_EQ(c.write(), 0) << c.file;
        }
        EXPECT_EQ(folder_.report(c.file), previous);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_.printables()), fs::directory_iterator()), 1);
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.file;
        EXPECT_EQ(boxes[0].title, "Error Message");
        EXPECT_EQ(boxes[0].text, std::string("Error  70") + c.box);
        fs::remove(folder_.printables() / c.file);
    }
    // a missing folder: no file is made
    fs::remove_all(folder_.printables());
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(standingsPrint("L", "7.1", 1, 1, "FORM18"), 0);
    EXPECT_FALSE(fs::exists(folder_.printables()));
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  76 in standingsPrint().");
    EXPECT_TRUE(printed.files.empty());
}

TEST_F(Printables, AnIdThatWouldLeaveTheFolderWritesNothing)
{
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(standingsPrint("L", "../x", 0, 1, "FORM2"), 0);
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.printables()), fs::directory_iterator()), 0);
}

} // namespace
