// Message boxes in tests: answered from the script and recorded, never shown.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <thread>

#include "kit/msgbox.h"

TEST(KitMessageBox, ScriptedExtendedBoxReturnsTheScriptedCaptionAndIsRecorded)
{
    kit::test::scriptAnswer("Champs");
    std::string answer = kit::msgBox("Form2", "Season Rollover", "{?}Roll the season over now?", "Rollover|Champs|Cancel");
    EXPECT_EQ(answer, "Champs");
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parentForm, "Form2");
    EXPECT_EQ(boxes[0].title, "Season Rollover");
    EXPECT_EQ(boxes[0].text, "{?}Roll the season over now?");
    EXPECT_EQ(boxes[0].buttons, "Rollover|Champs|Cancel");
    EXPECT_EQ(boxes[0].answer, "Champs");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST(KitMessageBox, AnswersAreTakenInTheOrderScripted)
{
    kit::test::scriptAnswer("OK");
    kit::test::scriptAnswer("Cancel");
    EXPECT_EQ(kit::msgBox("", "Missing Files", "first{!}", "OK|Cancel"), "OK");
    EXPECT_EQ(kit::msgBox("", "Missing Files", "second{!}", "OK|Cancel"), "Cancel");
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 2u);
}

TEST(KitMessageBox, BoxFromAWorkerThreadIsAnsweredFromTheScriptToo)
{
    kit::test::scriptAnswer("OK");
    std::string answer;
    std::thread t([&] { answer = kit::msgBox("", "Error Message", "Error 53 in readTeam()"); });
    t.join();
    EXPECT_EQ(answer, "OK");
    EXPECT_EQ(kit::test::takeRecordedBoxes().at(0).title, "Error Message");
}

TEST(KitMessageBox, UnscriptedBoxFailsTheTestWithTheBoxText)
{
    EXPECT_NONFATAL_FAILURE(kit::msgBox("", "Process Already Running", "A copy of this software is already running."),
                            "A copy of this software is already running.");
    // the box was still answered (its first button) and recorded
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].answer, "OK");
}

TEST(KitMessageBox, MarkersAreRemovedFromTheShownText)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    for (Case c : {Case{"Application now closing.{!}", "Application now closing."},
                   Case{"{i}wait about 2 minutes", "wait about 2 minutes"}, Case{"{OK}{?}Sure?", "Sure?"},
                   Case{"Fix and Submit again.{S}", "Fix and Submit again."},
                   Case{"plain", "plain"}})
        EXPECT_EQ(kit::msgBoxShownText(c.text), c.shown);
}

TEST(KitMessageBox, PlainBoxHasNoParentAndIsRecordedLikeTheOthers)
{
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(kit::msgBoxPlain("Missing Files", "The following critical file is missing{!}", "OK"), "OK");
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parentForm, "");
    EXPECT_EQ(boxes[0].title, "Missing Files");
    EXPECT_EQ(boxes[0].buttons, "OK");
}
