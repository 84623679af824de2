// A box that waits for its answer stays in front of the windows shown while
// it waits: a window reopened behind its question does not cover it, and the
// owner's key press answers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "kit/controls.h"
#include "kit/detail/core.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit_fixture.h"

namespace msgbox_front {

using namespace kittest;

class KitBoxInFront : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        scripted_ = kit::test::scriptedBoxes();
        kit::test::setScriptedBoxes(false);
        kit::formCreate("FORM2", "Main", 0, 0, 60, 30);
        kit::formCreate("FORM20", "Manager Controls", 5, 5, 40, 20);
        kit::formShow("FORM2", true);
        kit::formShow("FORM20", false); // reopened while the box waits
        kit::test::waitIdle();
    }
    void TearDown() override
    {
        kit::test::setScriptedBoxes(scripted_);
        KitTest::TearDown();
    }
    bool scripted_ = true;
};

TEST_F(KitBoxInFront, AWindowShownWhileTheBoxWaitsStandsBehindItAndAKeyAnswersIt)
{
    enum { Opening, Shown, Answered } state = Opening;
    QWidget* inFront = nullptr;
    QWidget* boxTransientFor = nullptr;
    QWidget* shownWindow = nullptr;
    int turns = 0;
    // each turn of the box's own loop, while the box waits
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        switch (state) {
        case Opening:
            // the windows a fetch reopens come back while the box is up
            kit::formShow("FORM20", true);
            shownWindow = kit::detail::findForm("FORM20")->window.data();
            state = Shown;
            return;
        case Shown: {
            boxTransientFor = nullptr;
            if (box->windowHandle() && box->windowHandle()->transientParent())
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == box->windowHandle()->transientParent())
                        boxTransientFor = w;
            // the box comes to the front once the window stands
            if ((QApplication::activeWindow() != box || boxTransientFor != shownWindow) && ++turns < 2000)
                return;
            inFront = QApplication::activeWindow();
            {
                // the key goes where the window system hands it: to the focus of the active window
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : inFront;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                if (!target)
                    return;
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QApplication::sendEvent(target, &release);
            }
            state = Answered;
            return;
        }
        case Answered:
            // a key that did not answer it: the box is closed with its last button
            if (++turns > 2200)
                box->done(0);
            return;
        }
    });
    turn.start();
    const std::string answer = kit::msgBox("FORM2", "Alert", "Your changes were not recorded.", "OK|Cancel");
    turn.stop();
    EXPECT_EQ(state, Answered);
    EXPECT_EQ(answer, "OK") << "the Return key pressed in the box answers it with its default button";
    ASSERT_NE(shownWindow, nullptr);
    EXPECT_TRUE(shownWindow->isVisible());
    EXPECT_NE(inFront, nullptr);
    EXPECT_NE(inFront, shownWindow) << "the window shown after the box covered it";
    EXPECT_EQ(boxTransientFor, shownWindow) << "the box stands over the window shown after it";
}

// Every way a window comes forward while a modal box or dialog waits leaves
// the box above it, holding the keyboard: a window shown, a tool window
// opened (the reopened Sim Alerts), a window brought forward or created
// again while open (raised without a show), for the kit's boxes and for any
// other modal dialog alike. A key pressed then answers the box.
enum class ComesForward { Shown, ToolOpened, BroughtForward, CreatedAgain };
struct InFrontCase {
    const char* what;
    ComesForward how;
    bool kitBox; // else a modal dialog of its own
};

class KitModalInFront : public KitBoxInFront, public ::testing::WithParamInterface<InFrontCase> {};

TEST_P(KitModalInFront, TheModalBoxStandsAboveTheWindowAndTakesTheKey)
{
    const InFrontCase& c = GetParam();
    kit::formCreate("FORM31", "Statistical Reports", 8, 8, 40, 20);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::activateForm("FORM2"));
    const char* const forward = c.how == ComesForward::Shown        ? "FORM20"
                                : c.how == ComesForward::ToolOpened ? "FORM49"
                                                                    : "FORM31";
    enum { Opening, Forward, Answered } state = Opening;
    QWidget* window = nullptr;
    QWidget* boxTransientFor = nullptr;
    QWidget* inFront = nullptr;
    int turns = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        switch (state) {
        case Opening:
            // the box has the keyboard before the window comes
            if (QApplication::activeWindow() != box && ++turns < 2000)
                return;
            turns = 0;
            switch (c.how) {
            case ComesForward::Shown: kit::formShow("FORM20", true); break;
            case ComesForward::ToolOpened: kit::formCreate("FORM49", "Sim Alerts", 10, 10, 30, 10, "CMT", "FORM2"); break;
            case ComesForward::BroughtForward: kit::formBringForward("FORM31"); break;
            case ComesForward::CreatedAgain: kit::formCreate("FORM31", "Statistical Reports", 8, 8, 40, 20); break;
            }
            window = kit::detail::findForm(forward)->window.data();
            state = Forward;
            return;
        case Forward: {
            boxTransientFor = nullptr;
            if (box->windowHandle() && box->windowHandle()->transientParent())
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == box->windowHandle()->transientParent())
                        boxTransientFor = w;
            if ((QApplication::activeWindow() != box || boxTransientFor != window) && ++turns < 2000)
                return;
            inFront = QApplication::activeWindow();
            // the key goes where the window system hands it: to the focus of the active window
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : inFront;
            if (!target)
                return;
            const Qt::Key key = c.kitBox ? Qt::Key_Return : Qt::Key_Escape;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(target, &release);
            state = Answered;
            return;
        }
        case Answered:
            if (++turns > 2200) {
                if (auto* dialog = qobject_cast<QDialog*>(box))
                    dialog->done(7); // a key that did not answer it
            }
            return;
        }
    });
    turn.start();
    if (c.kitBox) {
        EXPECT_EQ(kit::msgBox("FORM2", "Alert", "Your changes were not recorded.", "OK|Cancel"), "OK")
            << "the Return key pressed in the box answers it with its default button";
    } else {
        QDialog dialog(kit::detail::findForm("FORM2")->window.data());
        dialog.setWindowTitle(QStringLiteral("Overwrite Warning!"));
        dialog.setModal(true);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected) << "Escape pressed in the dialog closes it";
    }
    turn.stop();
    EXPECT_EQ(state, Answered);
    ASSERT_NE(window, nullptr);
    if (c.how == ComesForward::ToolOpened) {
        EXPECT_EQ(window->windowType(), Qt::Tool);
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(inFront, nullptr);
    EXPECT_NE(inFront, window) << "the window came forward over the box";
    EXPECT_EQ(boxTransientFor, window) << "the box stands over the window that came forward after it";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, KitModalInFront,
    ::testing::Values(InFrontCase{"a window shown", ComesForward::Shown, true},
                      InFrontCase{"a tool window opened", ComesForward::ToolOpened, true},
                      InFrontCase{"a window brought forward", ComesForward::BroughtForward, true},
                      InFrontCase{"a window created again", ComesForward::CreatedAgain, true},
                      InFrontCase{"a window shown under a dialog", ComesForward::Shown, false},
                      InFrontCase{"a tool window opened under a dialog", ComesForward::ToolOpened, false},
                      InFrontCase{"a window brought forward under a dialog", ComesForward::BroughtForward, false}),
    caseNamed<InFrontCase>);

// Shows the Alert box over the main window, does `whileItWaits` once the box
// stands, and closes the box; false when the box never stood.
bool whileTheAlertWaits(const std::function<void()>& whileItWaits)
{
    bool done = false;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || done)
            return;
        whileItWaits();
        done = true;
        box->done(0);
    });
    turn.start();
    kit::msgBox("FORM2", "Alert", "Your changes were not recorded.", "OK");
    turn.stop();
    kit::test::waitIdle();
    return done;
}

// The windows a fetch brings forward while a box waits (the result road's
// reopened windows) stand in front again, in their order, when the box closes,
// though the box's owner became the active window meanwhile.
TEST_F(KitBoxInFront, WindowsBroughtForwardWhileTheBoxWaitsStandInFrontOfItsOwnerAfterIt)
{
    kit::formCreate("FORM31", "Statistical Reports", 8, 8, 40, 20);
    kit::formShow("FORM20", true);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::activateForm("FORM2"));
    ASSERT_TRUE(whileTheAlertWaits([] {
        kit::formBringForward("FORM31");
        kit::formBringForward("FORM20");
        // the window system hands the front back to the box's owner: the others behind it
        kit::formLower("FORM31");
        kit::formLower("FORM20");
    }));
    const std::vector<std::string> order = kit::formStackOrder();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "FORM20") << "brought forward last while the box waited";
    EXPECT_EQ(order[1], "FORM31");
    EXPECT_EQ(order[2], "FORM2") << "the box's owner behind them";
}

// A window opened while the box waits, after others were brought forward
// (the alerts a fetch opens after the windows it reopens), stays in front of
// them when the box closes, as it stood when it opened.
TEST_F(KitBoxInFront, AWindowOpenedWhileTheBoxWaitsKeepsItsTurnInFrontAfterIt)
{
    kit::formCreate("FORM31", "Statistical Reports", 8, 8, 40, 20);
    kit::formCreate("FORM1S", "Sim Alerts", 10, 10, 30, 12);
    kit::formShow("FORM1S", false); // opened while the box waits
    kit::formShow("FORM31", true);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::activateForm("FORM2"));
    ASSERT_TRUE(whileTheAlertWaits([] {
        kit::formBringForward("FORM31");
        kit::formBringForward("FORM20");
        kit::formShow("FORM1S", true);
        // the window system hands the front back to the box's owner
        kit::formLower("FORM1S");
        kit::formLower("FORM20");
        kit::formLower("FORM31");
    }));
    const std::vector<std::string> order = kit::formStackOrder();
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], "FORM1S") << "opened last while the box waited";
    EXPECT_EQ(order[1], "FORM20");
    EXPECT_EQ(order[2], "FORM31");
    EXPECT_EQ(order[3], "FORM2") << "the box's owner behind them";
}

// A box asked by a form that is no window of its own (a page of a pager, a
// child in the main window's client area), on the owner's real click of a
// button of it: the box belongs to the window that holds the form and stands
// over it, whole on the screen (a box owned by the page alone was placed by
// the page, and without a window manager it was not seen).
struct HeldFormCase {
    const char* what;
    bool page; // else a child of the client area
};

class KitBoxOfAHeldForm : public KitTest, public ::testing::WithParamInterface<HeldFormCase> {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        scripted_ = kit::test::scriptedBoxes();
        kit::test::setScriptedBoxes(false);
    }
    void TearDown() override
    {
        kit::test::setScriptedBoxes(scripted_);
        KitTest::TearDown();
    }
    bool scripted_ = true;
};

TEST_P(KitBoxOfAHeldForm, TheBoxBelongsToTheWindowThatHoldsTheFormAndStandsOverIt)
{
    const HeldFormCase& c = GetParam();
    constexpr int kReset = 225;
    kit::formCreate("FORM2", "Main", 0, 0, 157, 47, c.page ? "" : "_CKZ{MDI-P}");
    if (c.page) {
        ASSERT_TRUE(kit::controlCreate("FORM2", 125, kit::ControlKind::Pager, "", 60, 20, 90, 25));
        kit::formCreate("FORM40", "", 0, 0, 80, 22, "", "FORM2");
        ASSERT_TRUE(kit::pagerHost("FORM2", 125, "FORM40"));
    } else {
        kit::formCreate("FORM40", "Host Panel", 60, 20, 80, 22, "CK{MDI-C}", "FORM2");
    }
    ASSERT_TRUE(kit::controlCreate("FORM40", kReset, kit::ControlKind::Button, "Reset and Replay", 50, 18, 14, 2));
    kit::formShow("FORM2", true);
    kit::formShow("FORM40", true);
    kit::test::waitIdle();
    ASSERT_EQ(kit::formIsPage("FORM40"), c.page);
    QWidget* main = kit::detail::findForm("FORM2")->window.data();
    QWidget* held = kit::detail::findForm("FORM40")->window.data();
    ASSERT_NE(held, main);
    ASSERT_FALSE(held->isWindow()) << "the form stands inside the main window";

    std::string answer = "unasked";
    gReact = [&](Seen& s, int&) {
        if (s.form == "FORM40" && s.control == kReset && s.event == kit::EvClick)
            answer = kit::msgBox("FORM40", "Reset League", "Continue?", "Yes|No");
    };
    QWidget* owner = nullptr;
    QRect boxPlace, mainPlace, screen;
    kit::test::whenBoxWaits([&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box) {
            owner = box->parentWidget();
            boxPlace = box->frameGeometry();
            mainPlace = main->frameGeometry();
            screen = box->screen() ? box->screen()->availableGeometry() : QRect();
        }
        kit::test::pressKeyInWaitingBox(kit::KeyEscape);
    });
    // the owner's click, as the window system hands it to the button under the pointer
    QWidget* button = kit::detail::findControl("FORM40", kReset)->widget.data();
    ASSERT_NE(button, nullptr);
    const QPointF at(button->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
    kit::test::waitIdle();

    EXPECT_EQ(answer, "") << "the click asked, and Escape put the box away";
    EXPECT_EQ(owner, main) << "the box belongs to the window that holds the form";
    ASSERT_FALSE(boxPlace.isEmpty());
    EXPECT_TRUE(mainPlace.contains(boxPlace.center()))
        << "the box stands over the main window: box centre " << boxPlace.center().x() << "," << boxPlace.center().y();
    EXPECT_LT(std::abs(boxPlace.center().x() - mainPlace.center().x()), 2) << "centred over it";
    EXPECT_TRUE(screen.isEmpty() || screen.contains(boxPlace)) << "whole on the screen";
}

INSTANTIATE_TEST_SUITE_P(Forms, KitBoxOfAHeldForm,
                         ::testing::Values(HeldFormCase{"page of a pager", true},
                                           HeldFormCase{"child of the client area", false}),
                         caseNamed<HeldFormCase>);

} // namespace msgbox_front
