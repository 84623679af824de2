#include <gtest/gtest.h>

#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/msgbox.h"
#include "platform/checked_array.h"
#include "platform/textvalue.h"

namespace {

TEST(ErrorTrap, OutOfBoundsStoreShowsErrorBoxAndReturnsDefault)
{
    I32Array<1> teams(ArrayBounds{1, 24});
    kit::test::scriptAnswer("OK");
    int r = trapErrors("readTeam", -1, [&] {
        teams.set(25, 7);
        return 1;
    });
    EXPECT_EQ(r, -1);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_EQ(boxes[0].text, "Error  9 in readTeam().");
    EXPECT_EQ(boxes[0].text.find("Error  9"), 0u);
    EXPECT_NE(boxes[0].text.find(" in readTeam()"), std::string::npos);
}

TEST(ErrorTrap, NoErrorNoBox)
{
    EXPECT_EQ(trapErrors("settings", std::string(), [] { return std::string("ok"); }), "ok");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

struct TrapCase {
    int number;
    int kind;
    const char* title;
    const char* text;
};

TEST(ErrorTrap, NumberKindAndTitle)
{
    const TrapCase cases[] = {
        {53, 0, "Error Message", "Error  53 in readTeam()."},
        {62, 0, "Error Message", "Error  62 in readTeam()."},
        {9, 1, "Message - CRITICAL", "Error  9 in readTeam()."},
    };
    for (const auto& c : cases) {
        kit::test::scriptAnswer("OK");
        bool ran = trapErrorsVoid("readTeam", [&] { raiseError(c.number); }, ".", c.kind);
        EXPECT_FALSE(ran);
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, c.title);
        EXPECT_EQ(boxes[0].text, c.text);
    }
}

TEST(ErrorTrap, ReadPastEndOfFileIs62)
{
    kit::test::scriptAnswer("OK");
    // what the league files' line reader raises past the last line
    std::string r = trapErrors("readDraftCard", std::string("default"), []() -> std::string {
        raiseError(kErrInputPastEnd);
    });
    EXPECT_EQ(r, "default");
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  62 in readDraftCard().");
}

TEST(ErrorTrap, OwnMessageText)
{
    kit::test::scriptAnswer("OK");
    int r = trapErrorsWith(
        1, [] () -> int { raiseError(70); }, [](int n) { return "Error " + numText(n) + " saving Draft Card."; });
    EXPECT_EQ(r, 1);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  70 saving Draft Card.");
}

TEST(ErrorTrap, StandardLibraryFailuresBecomeRunTimeErrors)
{
    kit::test::scriptAnswer("OK");
    trapErrorsVoid("fillBoxScoresList", [] { std::string().at(3); });
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  9 in fillBoxScoresList().");
}

TEST(ShowMessage, KindsAndTitles)
{
    kit::test::scriptAnswer("OK");
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(showMessage("one", 0), 0);
    EXPECT_EQ(showMessage("two", 1), 0);
    EXPECT_EQ(showMessage("three", 2), 0);
    EXPECT_EQ(showMessage("four", -1), 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_EQ(boxes[0].text, "one");
    EXPECT_EQ(boxes[1].title, "Message - CRITICAL");
    EXPECT_EQ(boxes[1].text, "two");
}

TEST(ShowMessage, PasswordNeverReachesABox)
{
    gInstallCode = "s3cretPW";
    registerSecret("phrase-xyz");
    kit::test::scriptAnswer("OK");
    showMessage("Login failed for user 7 with s3cretPW; DRIVER={x};PWD=other;SERVER=h phrase-xyz", 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.find("s3cretPW"), std::string::npos);
    EXPECT_EQ(boxes[0].text.find("other"), std::string::npos);
    EXPECT_EQ(boxes[0].text.find("phrase-xyz"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("SERVER=h"), std::string::npos);
    gInstallCode.clear();
    clearRegisteredSecrets();
}

} // namespace
