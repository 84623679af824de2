// A box that waits for its answer stays in front of the windows shown while
// it waits: a window reopened behind its question does not cover it, and the
// owner's key press answers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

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

// The windows a fetch brings forward while a box waits (the result road's
// reopened windows) stand in front again, in their order, when the box closes,
// though the box's owner became the active window meanwhile.
TEST_F(KitBoxInFront, WindowsBroughtForwardWhileTheBoxWaitsStandInFrontOfItsOwnerAfterIt)
{
    kit::formCreate("FORM31", "Statistical Reports", 8, 8, 40, 20);
    kit::formShow("FORM20", true);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::activateForm("FORM2"));
    bool done = false;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || done)
            return;
        kit::formBringForward("FORM31");
        kit::formBringForward("FORM20");
        // the window system hands the front back to the box's owner: the others behind it
        kit::formLower("FORM31");
        kit::formLower("FORM20");
        done = true;
        box->done(0);
    });
    turn.start();
    kit::msgBox("FORM2", "Alert", "Your changes were not recorded.", "OK");
    turn.stop();
    ASSERT_TRUE(done);
    kit::test::waitIdle();
    const std::vector<std::string> order = kit::formStackOrder();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "FORM20") << "brought forward last while the box waited";
    EXPECT_EQ(order[1], "FORM31");
    EXPECT_EQ(order[2], "FORM2") << "the box's owner behind them";
}

} // namespace msgbox_front
