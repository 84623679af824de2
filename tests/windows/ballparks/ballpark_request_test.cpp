// The park change request in the window: the request file's state at the
// load, the policy and rights texts, the filing with its boxes, the file's
// bytes, the send queue and a request that cannot be written.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>

#include "ballparks_fixture.h"
#include "engines/parks/parkrequest.h"
#include "kit/listview.h"
#include "leaguedata/teamfilename.h"
#include "support/scope_exit.h"

namespace {

using C = BallparkControl;
using hlxtest::BallparksWindow;

class ParkRequestWindow : public BallparksWindow {
protected:
    std::filesystem::path requestFile() const { return leagueFolder() / (team8(gLeague.gMyTeamName) + ".prk"); }
    std::string requestText() const
    {
        std::ifstream in(requestFile(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void leaveRequest(const std::string& line) const { std::ofstream(requestFile(), std::ios::binary) << line << "\r\n"; }
    void file(const char* answer)
    {
        if (answer)
            kit::test::scriptAnswer(answer);
        ASSERT_TRUE(kit::test::click(kBallparks, C::FileRequest));
        kit::test::waitIdle();
    }
    std::vector<std::string> row(int r) const { return kBallparks.call(kit::lvRow, C::ParkList, r); }
};

} // namespace

TEST_F(ParkRequestWindow, TheLoadKeepsOrDropsALeftRequestAndExplainsTheRule)
{
    const struct {
        const char* name;
        int seasons, rights, custom;
        bool kept;
        const char* rightsLabel;
        const char* refusal; // the filing's box title
    } cases[] = {
        {"four seasons", 4, 1, 0, true, "New Park Rights: Yes", kParkNotQualifiedTitle},
        {"no seasons, no right", 0, 0, 0, false, "New Park Rights: No", kParkNotQualifiedTitle},
        {"a right with three seasons", 3, 1, 0, true, "New Park Rights: Yes", kParkNotQualifiedTitle},
        {"seven seasons without the right", 7, 0, 0, true, "New Park Rights: No", kParkNotQualifiedTitle},
        {"two seasons without the right", 2, 0, 0, false, "New Park Rights: No", kParkNotQualifiedTitle},
        {"a custom league", 6, 1, 1, true, "New Park Rights: Yes", kParkVerifyTitle},
    };
    for (const auto& c : cases) {
        gLeague.gParkSeasons = c.seasons;
        gLeague.gParkChangeRights = c.rights;
        gLeague.gCustomLeague = c.custom;
        leaveRequest("1920,NL,BOS,Old Grounds");
        open();
        EXPECT_EQ(std::filesystem::exists(requestFile()), c.kept) << c.name;
        EXPECT_EQ(text(C::Pending), c.kept ? "Park Change Pending: 1920,NL,BOS,Old Grounds" : "") << c.name;
        EXPECT_EQ(text(C::Policy), replaceAll(parkRequestPolicy(c.seasons, c.rights, c.custom), "\r\n", "\n")) << c.name;
        EXPECT_EQ(text(C::Rights), c.rightsLabel) << c.name;
        chooseTab(2);
        file(std::string(c.refusal) == kParkVerifyTitle ? "No" : "OK");
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].title, c.refusal) << c.name;
        close();
        std::filesystem::remove(requestFile());
    }
}

TEST_F(ParkRequestWindow, FilingWritesTheRequestAndQueuesOneP)
{
    const struct {
        int economy;
        const char* fee;
    } bases[] = {{10000, "The up-front permit fee is 4000 units, with park revenue of 2500, 1700, 1200, and 500 "},
                 {10001, "The up-front permit fee is 4001 units, with park revenue of 2501, 1701, 1201, and 501 "}};
    sendQueueOverwrite(gLeagueAlias, "Z|"); // outdated results do not hold a request back
    for (const auto& b : bases) {
        gLeague.gLeagueStructure.set(8, 0, static_cast<int16_t>(b.economy));
        open();
        chooseTab(2);
        const int pick = b.economy == 10000 ? 0 : 1;
        ASSERT_TRUE(kit::test::clickItem(kBallparks.name(), kBallparks.id(C::ParkList), pick));
        kit::test::waitIdle();
        kit::test::scriptAnswer("Yes");
        file("OK");
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].title, kParkVerifyTitle);
        EXPECT_NE(boxes[0].text.find(b.fee), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[1].title, kParkRequestTitle);
        EXPECT_EQ(boxes[1].text, kParkSentText);
        EXPECT_EQ(requestText(), parkRequestLine(row(pick)) + "\r\n");
        EXPECT_EQ(text(C::Pending), "Park Change Pending: " + parkRequestLine(row(pick)));
        close();
    }
    EXPECT_EQ(queue(), "Z|P|"); // filed twice: the second request replaced the first, one P
    EXPECT_TRUE(changesPending());
}

TEST_F(ParkRequestWindow, WithoutAPickOrWithANoNothingIsFiled)
{
    open();
    chooseTab(2);
    gParkPickRow = -1;
    file("OK");
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kParkNoPickText);
    ASSERT_TRUE(kit::test::clickItem(kBallparks.name(), kBallparks.id(C::ParkList), 0));
    kit::test::waitIdle();
    file("No");
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(requestFile()));
    EXPECT_EQ(queue(), "");
}

TEST_F(ParkRequestWindow, ARequestThatCannotBeWrittenIsNeitherPendingNorQueued)
{
    std::filesystem::create_directories(requestFile() / "held"); // a folder in the file's place
    open();
    chooseTab(2);
    ASSERT_TRUE(kit::test::clickItem(kBallparks.name(), kBallparks.id(C::ParkList), 0));
    kit::test::waitIdle();
    kit::test::scriptAnswer("Yes");
    file("OK");
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, kParkRequestTitle);
    EXPECT_NE(boxes[1].text.find("could not be written"), std::string::npos) << boxes[1].text;
    EXPECT_EQ(text(C::Pending), "");
    EXPECT_EQ(queue(), "");
    EXPECT_FALSE(changesPending());
    std::filesystem::remove_all(requestFile());
}

// A request already on file stays whole when the new one cannot be written
// (a disk that takes no more bytes): it is still pending, nothing is queued.
TEST_F(ParkRequestWindow, AFailedWriteKeepsTheRequestOnFile)
{
    const std::string old = "1920,NL,BOS,Old Grounds";
    leaveRequest(old);
    open();
    ASSERT_EQ(text(C::Pending), "Park Change Pending: " + old);
    chooseTab(2);
    ASSERT_TRUE(kit::test::clickItem(kBallparks.name(), kBallparks.id(C::ParkList), 0));
    kit::test::waitIdle();
    kit::test::scriptAnswer("Yes");
    {
        // files of this process may not grow past a few bytes while the request is filed
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        hlxtest::AtScopeEnd restore([&] {
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        });
        rlimit small = before;
        small.rlim_cur = 4;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        file("OK");
    }
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find("could not be written"), std::string::npos) << boxes[1].text;
    EXPECT_EQ(requestText(), old + "\r\n");
    EXPECT_EQ(text(C::Pending), "Park Change Pending: " + old);
    EXPECT_EQ(queue(), "");
    EXPECT_FALSE(changesPending());
    std::filesystem::remove(requestFile());
}
