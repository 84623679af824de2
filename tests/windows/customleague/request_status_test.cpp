// The custom league request window FORM30A offscreen against the local
// league server: what each state of the request row shows, the hand-over to
// the designer, the progress dots, the poll by the request's own id and a
// read the server refuses.
#include "custom_control_fixture.h"

#include <fstream>

#include "kit/timers.h"
#include "support/scope_exit.h"
#include "windows/customleague/request_status.h"
#include "windows/customleague/request_status_controls.h"

namespace {

using hlxtest::PostedEvent;
using hlxtest::postedCount;
using C = RequestStatusControl;
namespace fs = std::filesystem;

class ServerRequestStatus : public hlxtest::CustomControlWindows {
protected:
    void open(long long id)
    {
        gCustomRequestId = static_cast<long>(id);
        gRequestPassCode = "77";
        standInForm("Form30", {585});
        FORM30A_Display("Form30");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kRequestStatus.name()));
        // the test gives the ticks itself: the window's own timer waits
        ASSERT_TRUE(polling());
        kRequestStatus.call(kit::timerStart, C::RequestTimer, 3600 * 1000);
    }
    void tick()
    {
        kit::test::sendEvent(kRequestStatus, C::RequestTimer, kit::EvTimer, 0);
        kit::test::waitIdle();
    }
    bool polling() const { return kRequestStatus.call(kit::timerRunning, C::RequestTimer); }
};

TEST_F(ServerRequestStatus, EachStateOfTheRowShowsItsTextsAndCompletionIsHandedOverOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    struct Case {
        const char* action;
        const char* message;
        const char* alias;
        std::string status, shown;
        bool polling;
    };
    const Case cases[] = {
        {"Pending", "Waiting for response from server...", "Pa", "Waiting for processing ... ",
         "Waiting for sim engine to queue the request ... give it a few minutes, please.", true},
        {"Processing", "Drafting the rosters, \"1927\" first ...", "Pb", "Processing",
         "Drafting the rosters, \"1927\" first ...", true},
        {"Problem", "The league name is already in use.", "Pc", "Problem", "The league name is already in use.", false},
        {"Completed", "built", "Pd\r\nX", "Completed",
         "Your PdX League is created. If installer does not begin in about 30 seconds, close this window and use "
         "the < RESTORE > button from the portal to install the league.",
         false},
    };
    for (const Case& c : cases) {
        hlxtest::postedEvents().clear();
        const long long id = customRow(gUserId, c.alias, c.action, "", c.message, "77", "Custom_cc-09");
        open(id);
        EXPECT_EQ(kRequestStatus.text(C::Status), "Pending. Please Wait ...");
        tick();
        EXPECT_EQ(kRequestStatus.text(C::Status), c.status) << c.action;
        EXPECT_EQ(kRequestStatus.text(C::LastMessage), c.shown) << c.action;
        EXPECT_EQ(polling(), c.polling) << c.action;
        const bool completed = std::string(c.action) == "Completed";
        if (std::string(c.action) == "Problem") {
            // the problem stays on screen while the window keeps answering
            EXPECT_TRUE(kRequestStatus.call(kit::timerRunning, C::ProblemPause));
            EXPECT_EQ(kit::test::sendEvent(kRequestStatus, C::LastMessage, kit::EvChange, 0), 0);
            EXPECT_EQ(kRequestStatus.text(C::Dots), ".");
        }
        tick(); // a later tick hands nothing over again
        EXPECT_EQ(kit::controlText("Form30", 585),
                  completed ? "Automated setup of the Custom_cc-09 should begin in a few seconds ..." : "")
            << c.action;
        EXPECT_EQ(postedCount({"FORM30", 3, kit::EvPosted, 0}), completed ? 1 : 0) << c.action;
        kit::formClose(kRequestStatus.name());
        kit::formClose("Form30");
        kit::test::waitIdle();
    }
}

TEST_F(ServerRequestStatus, DotsGrowToFortyAndStartAgainAndARowOfAnotherRequestIsNotFollowed)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    // two requests with one pass code: the window follows the one it was opened for
    const long long mine = customRow(gUserId, "Dm", "Processing", "", "mine", "55");
    customRow(gUserId, "Dn", "Problem", "", "the other one", "55");
    open(mine);
    for (size_t n = 1; n <= 40; ++n) {
        tick();
        ASSERT_EQ(kRequestStatus.text(C::Dots), std::string(n, '.'));
    }
    tick();
    EXPECT_EQ(kRequestStatus.text(C::Dots), ".");
    EXPECT_EQ(kRequestStatus.text(C::LastMessage), "mine");
    EXPECT_TRUE(polling());
    // opened again, the dots start at one
    kit::formClose(kRequestStatus.name());
    kit::test::waitIdle();
    open(mine);
    tick();
    EXPECT_EQ(kRequestStatus.text(C::Dots), ".");
}

TEST_F(ServerRequestStatus, AFailedReadClosesTheWindowWithOneAuditLine)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    account(env);
    const long long id = customRow(gUserId, "Fa", "Processing", "", "building");
    // the owner's account may no longer read the league's tables; the pool
    // connects afresh under the narrowed rights, and the account has them
    // back for the tests after this one
    const std::string rights = "SELECT ON `" + env.database + "`.* ";
    const std::string who = "'" + gUserName + "'@'%'";
    adminExec(env, "REVOKE " + rights + "FROM " + who);
    const hlxtest::AtScopeEnd giveBack([&] {
        adminExec(env, "GRANT " + rights + "TO " + who);
        dbPoolClose();
        dbPoolInit();
    });
    dbPoolClose();
    dbPoolInit();
    const fs::path audit = tmp_ / "data" / "audit.txt";
    open(id);
    tick();
    EXPECT_FALSE(kit::formExists(kRequestStatus.name()));
    std::vector<std::string> lines;
    std::ifstream in(audit);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" SELECT from `custom` sessiontoken=77"), std::string::npos) << lines[0];
    // nothing reached the designer
    EXPECT_EQ(kit::controlText("Form30", 585), "");
    EXPECT_EQ(postedCount({"FORM30", 3, kit::EvPosted, 0}), 0);
    // the read leaves no pending error behind on the thread that made it
    SQL_ErrorClearAll();
    EXPECT_EQ(customRequestStatus(id).outcome, RequestReadOutcome::Failed);
    EXPECT_EQ(SQL_ErrorCount(), 0) << SQL_ErrorPeekAll();
}

} // namespace
