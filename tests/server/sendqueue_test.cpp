#include <gtest/gtest.h>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "server/sendqueue.h"
#include "support/programstate.h"
#include "support/tempdir.h"
#include "support/casename.h"

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

class SendQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        gLeagueAlias = "Gotham52";
        setPhase("draft=1");
        setPendingSend(false, "");
    }
    void TearDown() override
    {
        gLeagueAlias.clear();
        gLeague.gLeagueSetting.set(1, std::string());
        setPendingSend(false, "");
    }
    static void setPhase(const std::string& phase)
    {
        gLeague.gLeagueSetting.set(1, std::string("24,1,2026,") + phase + ",x");
    }
    static std::string stored(const std::string& alias = "Gotham52")
    {
        return regReadString(HKEY_CURRENT_USER, "Software\\Halcyra Sim Dozidevo", "ftp_send_queue_" + alias);
    }
    static void store(const std::string& text, const std::string& alias = "Gotham52")
    {
        regWriteString(HKEY_CURRENT_USER, "Software\\Halcyra Sim Dozidevo", "ftp_send_queue_" + alias, text);
    }
    hlxtest::TempDir tmp_;
    hlxtest::ScopedRegistry registry_{tmp_.path() / "reg"};
};

struct AddCase {
    const char* phase;
    const char* code;
    const char* before;
    const char* result; // "" = refused
    const char* after;
};

class SendQueueAdd : public SendQueue, public ::testing::WithParamInterface<AddCase> {};

TEST_P(SendQueueAdd, AcceptsOrRefusesByThePhase)
{
    const AddCase& c = GetParam();
    setPhase(c.phase);
    store(c.before);
    EXPECT_EQ(ftpSendQueue("add", c.code), c.result);
    EXPECT_EQ(stored(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, SendQueueAdd,
    ::testing::Values(AddCase{"transactions=2", "D", "C|", "", "C|"}, AddCase{"transactions=1", "D", "", "", ""},
                      AddCase{"transactions=3", "D", "", "", ""}, AddCase{"dates 04-12", "D", "", "", ""},
                      AddCase{"draft=1", "D", "", "D|", "D|"}, AddCase{"transactions=4", "D", "C|", "C|D|", "C|D|"},
                      AddCase{"playoffs=3", "B", "", "", ""}, AddCase{"playoffs=1", "B", "", "B|", "B|"},
                      AddCase{"playoffs=2", "B", "C|", "C|B|", "C|B|"}, AddCase{"draft=1", "B", "", "", ""},
                      AddCase{"transactions=2", "C", "", "C|", "C|"}, AddCase{"transactions=2", "C", "C|", "C|", "C|"},
                      AddCase{"dates", "L", "C|", "C|L|", "C|L|"}, AddCase{"dates", "P", "", "P|", "P|"},
                      AddCase{"dates", "E", "", "E|", "E|"}, AddCase{"dates", "N", "", "N|", "N|"},
                      AddCase{"transactions=2", "Z", "C|", "C|Z|", "C|Z|"}, AddCase{"draft=1", "X", "C|", "", "C|"},
                      AddCase{"draft=1", "", "C|", "", "C|"}),
    hlxtest::casesNamedBy([](const AddCase& c) {
        return std::string(c.phase) + "_add_" + (*c.code ? c.code : "nothing") + "_to_" + c.before;
    }));

struct DeleteCase {
    const char* before;
    const char* code;
    const char* after;
};

class SendQueueDelete : public SendQueue, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(SendQueueDelete, RemovesTheCodeAndTidiesTheSeparators)
{
    const DeleteCase& c = GetParam();
    store(c.before);
    EXPECT_EQ(ftpSendQueue("delete", c.code), c.after);
    EXPECT_EQ(stored(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Queues, SendQueueDelete,
                         ::testing::Values(DeleteCase{"C|D|", "C", "D|"}, DeleteCase{"D|", "D", ""},
                                           DeleteCase{"C|D|B|", "D", "C|B|"}, DeleteCase{"C|D|", "L", "C|D|"},
                                           DeleteCase{"Z|C|", "Z", "C|"}, DeleteCase{"", "C", ""}),
                         hlxtest::casesNamedBy([](const DeleteCase& c) {
                             return std::string("delete_") + c.code + "_from_" + c.before;
                         }));

TEST_F(SendQueue, DeletingTheLastCodeClearsThePendingSend)
{
    store("C|D|");
    setPendingSend(true, "Gotham52");
    EXPECT_EQ(ftpSendQueue("delete", "C"), "D|");
    EXPECT_TRUE(changesPending());
    EXPECT_EQ(ftpSendQueue("delete", "D"), "");
    EXPECT_FALSE(changesPending());
    EXPECT_EQ(pendingSendLeague(), "");
}

TEST_F(SendQueue, MissingValueReadsEmptyAndAddCreatesIt)
{
    EXPECT_EQ(ftpSendQueue("get", ""), "");
    EXPECT_EQ(ftpSendQueue("add", "C"), "C|");
    EXPECT_EQ(stored(), "C|");
}

TEST_F(SendQueue, EachLeagueHasItsOwnQueue)
{
    store("D|", "Metro11");
    EXPECT_EQ(ftpSendQueue("add", "C"), "C|");
    EXPECT_EQ(stored("Metro11"), "D|");
    EXPECT_EQ(ftpSendQueueFor("Metro11", "", "delete", "D"), "");
    EXPECT_EQ(stored(), "C|");
}

TEST_F(SendQueue, OtherModesRewriteTheValueUnchanged)
{
    store("C|L|");
    EXPECT_EQ(ftpSendQueue("touch", "D"), "C|L|");
    EXPECT_EQ(stored(), "C|L|");
}

TEST_F(SendQueue, ConcurrentAddsAndDeletesLoseNoChange)
{
    // the GUI thread adds while the upload thread deletes: every change of a
    // read-modify-write must survive the others
    const std::vector<std::string> codes = {"C", "L", "P", "E", "N", "Z"};
    for (int round = 0; round < 10; ++round) {
        std::vector<std::thread> adders;
        for (const auto& code : codes)
            adders.emplace_back([code] { ftpSendQueueFor("Gotham52", "draft=1", "add", code); });
        for (auto& t : adders)
            t.join();
        std::string q = stored();
        for (const auto& code : codes)
            EXPECT_NE(q.find(code + "|"), std::string::npos) << "round " << round << " lost " << code << " in " << q;
        EXPECT_EQ(q.size(), codes.size() * 2) << q;

        std::vector<std::thread> deleters;
        for (const auto& code : codes)
            deleters.emplace_back([code] { ftpSendQueueFor("Gotham52", "", "delete", code); });
        for (auto& t : deleters)
            t.join();
        EXPECT_EQ(stored(), "") << "round " << round;
    }
}

} // namespace
