// The ballparks' module services as start-up fills them: a Negro-league city
// without any park model is said once, in a box on the window thread and in
// the audit log from any other thread, and the lookup answers all the same.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "app/module_links.h"
#include "engines/parks/parkmodel.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "support/tempdir.h"
#include "ui/module_services.h"

namespace {

class ParkServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = nb_data_loc;
        nb_data_loc = dir_.str();
        programTablesFill();
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        moduleServices() = ModuleServices{};
        installModuleServices();
    }
    void TearDown() override
    {
        moduleServices() = ModuleServices{};
        kit::test::clearScriptedAnswers();
        kit::test::setScriptedBoxes(false);
        nb_data_loc = saved_;
    }
    hlxtest::TempDir dir_;
    std::string saved_;
};

} // namespace

TEST_F(ParkServices, UnlocatedNegroParkIsABoxOnTheWindowThreadAndALogLineElsewhere)
{
    const auto& lookup = moduleServices().parkModelLookup;
    ASSERT_TRUE(moduleReady(lookup));
    ASSERT_TRUE(moduleReady(moduleServices().parkNoModelCanvas));
    const std::string expected = parkModelCityFallback(7, 45, 1924);
    ASSERT_FALSE(expected.empty());

    kit::test::scriptAnswer("OK");
    EXPECT_EQ(lookup(7, 45, 1924, 0, 0, "", 0), expected);
    const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Could not locate Negro Park or Fallback");

    // a park found says nothing
    EXPECT_EQ(lookup(0, 4, 1960, 0, 0, "", 0), parkModelRow(0, 4, 4));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());

    std::string fromWorker;
    std::thread worker([&] { fromWorker = lookup(7, 45, 1924, 7, 0, "", 0); });
    worker.join();
    EXPECT_EQ(fromWorker, expected);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    const std::string log = hlxtest::readFile(dir_ / "audit.txt");
    EXPECT_NE(log.find("Could not locate Negro Park or Fallback"), std::string::npos) << log;
}
