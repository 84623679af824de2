// Every box can be put away without an answer: Escape and the window
// manager's close (its close box, Alt+F4) close a box of one button or of
// several, and the caller is told "" (no button chosen), never one of the
// buttons; a key that chooses still answers with its button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>

#include <string>

#include "kit/forms.h"
#include "kit/input.h"
#include "kit/msgbox.h"
#include "kit_fixture.h"

namespace msgbox_dismiss {

using namespace kittest;

enum class Hand { Escape, CloseBox, Enter };

struct DismissCase {
    const char* what;
    const char* buttons;
    Hand hand;
    const char* answer;
};

class KitBoxDismissed : public KitTest, public ::testing::WithParamInterface<DismissCase> {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        scripted_ = kit::test::scriptedBoxes();
        kit::test::setScriptedBoxes(false);
        kit::formCreate("FORM20", "Manager Controls", 5, 5, 40, 20);
        kit::formShow("FORM20", true);
        kit::test::waitIdle();
    }
    void TearDown() override
    {
        kit::test::setScriptedBoxes(scripted_);
        KitTest::TearDown();
    }
    bool scripted_ = true;
};

TEST_P(KitBoxDismissed, TheOwnersHandClosesTheBoxWithTheAnswerItGives)
{
    const DismissCase& c = GetParam();
    std::string waiting;
    bool handed = false;
    bool ignored = false;
    int boxesAfter = 0;
    kit::test::whenBoxWaits([&] {
        waiting = kit::test::waitingBoxTitle();
        // no other box follows
        kit::test::whenBoxWaits([&] {
            ++boxesAfter;
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->done(0);
        });
        switch (c.hand) {
        case Hand::Escape: handed = kit::test::pressKeyInWaitingBox(kit::KeyEscape); break;
        case Hand::CloseBox: handed = kit::test::windowManagerCloseWaitingBox(); break;
        case Hand::Enter: handed = kit::test::pressKeyInWaitingBox(kit::KeyEnter); break;
        }
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        // a hand the box ignored: the test closes it itself, so that the wait ends
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            ignored = true;
            box->done(0);
        }
    });
    const std::string answer = kit::msgBox("FORM20", "Lineup Diagnostic", "The checker found problems.", c.buttons);
    kit::test::whenBoxWaits(nullptr);
    EXPECT_EQ(waiting, "Lineup Diagnostic");
    EXPECT_TRUE(handed);
    EXPECT_FALSE(ignored) << "the box stayed up";
    EXPECT_EQ(answer, c.answer) << c.buttons;
    EXPECT_EQ(boxesAfter, 0);
    EXPECT_TRUE(kit::test::waitingBoxTitle().empty()) << "the box is gone";
    EXPECT_TRUE(kit::formVisible("FORM20"));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, KitBoxDismissed,
    ::testing::Values(DismissCase{"TwoButtonsEscape", "Fix|Sim-Generated", Hand::Escape, ""},
                      DismissCase{"TwoButtonsCloseBox", "Fix|Sim-Generated", Hand::CloseBox, ""},
                      DismissCase{"ThreeButtonsEscape", "Rollover|Champs|Cancel", Hand::Escape, ""},
                      DismissCase{"ThreeButtonsCloseBox", "Rollover|Champs|Cancel", Hand::CloseBox, ""},
                      DismissCase{"YesNoCloseBox", "Yes|No", Hand::CloseBox, ""},
                      DismissCase{"OneButtonEscape", "OK", Hand::Escape, ""},
                      DismissCase{"OneButtonCloseBox", "OK", Hand::CloseBox, ""},
                      DismissCase{"TwoButtonsEnter", "Fix|Sim-Generated", Hand::Enter, "Fix"},
                      // the OK marker given as the buttons: the OK button, its caption without the marker
                      DismissCase{"OkMarkerEnter", "{OK}", Hand::Enter, "OK"}),
    caseNamed<DismissCase>);

// A window closed while its box waits (a timer's or a server job's close of
// the form the box stands over) takes the box with it: the caller is told ""
// (no button chosen) and nothing is freed twice; the program goes on.
TEST_F(KitBoxDismissed, ABoxWhoseWindowClosesWhileItWaitsGoesUnanswered)
{
    std::string waiting;
    kit::test::whenBoxWaits([&] {
        waiting = kit::test::waitingBoxTitle();
        kit::formClose("FORM20");
    });
    const std::string answer = kit::msgBox("FORM20", "Verify Uninstall", "Uninstall 'HeritageOpen' now?", "Yes|No");
    kit::test::whenBoxWaits(nullptr);
    EXPECT_EQ(waiting, "Verify Uninstall");
    EXPECT_EQ(answer, "");
    EXPECT_FALSE(kit::formExists("FORM20"));
    kit::test::waitIdle();
    EXPECT_TRUE(kit::test::waitingBoxTitle().empty()) << "the box is still up";
    // the kit answers the next box as ever
    kit::formCreate("FORM20", "Manager Controls", 5, 5, 40, 20);
    kit::formShow("FORM20", true);
    kit::test::whenBoxWaits([] { kit::test::pressKeyInWaitingBox(kit::KeyEnter); });
    EXPECT_EQ(kit::msgBox("FORM20", "Verify Uninstall", "Uninstall now?", "Yes|No"), "Yes");
    kit::test::whenBoxWaits(nullptr);
}

} // namespace msgbox_dismiss
