// A press of the pointer on a window of the program behind another, as the
// window system hands it over with no window manager to raise and activate
// the window clicked: the kit raises it and makes it the active one, the
// windows it owns staying above it, and the keys typed next reach it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "kit/controls.h"
#include "kit/detail/core.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit_fixture.h"
#include "support/real_pointer.h"

using namespace kittest;
using kit::ControlKind;

namespace pressraise {

constexpr int kText = 100;

QWidget* windowOf(const std::string& form)
{
    kit::detail::Form* f = kit::detail::findForm(form);
    return f && f->window ? f->window.data() : nullptr;
}

class KitPressRaise : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::test::setFrameMargins({}); // no window manager
        kit::formCreate("FORM2", "Main", 0, 0, 60, 30);
        ASSERT_TRUE(kit::controlCreate("FORM2", kText, ControlKind::TextBox, "", 2, 2, 20, 1));
        kit::formCreate("FORM20", "Manager Controls", 5, 5, 40, 20);
        ASSERT_TRUE(kit::controlCreate("FORM20", kText, ControlKind::TextBox, "", 2, 2, 20, 1));
        kit::formShow("FORM2", true);
        kit::formShow("FORM20", true);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formBringForward("FORM20"));
        windowOf("FORM20")->activateWindow();
        kit::test::waitIdle();
    }
};

TEST_F(KitPressRaise, APressOnAWindowBehindRaisesItAndItsTextBoxTakesTheKeys)
{
    ASSERT_EQ(kit::formStackOrder().front(), "FORM20");
    ASSERT_EQ(QApplication::activeWindow(), windowOf("FORM20"));
    ASSERT_FALSE(kit::formInSight("FORM2"));

    ASSERT_TRUE(hlxtest::realClick("FORM2", kText));
    kit::test::waitIdle();

    EXPECT_EQ(kit::formStackOrder().front(), "FORM2");
    EXPECT_TRUE(kit::formInSight("FORM2"));
    EXPECT_EQ(QApplication::activeWindow(), windowOf("FORM2"));
    EXPECT_EQ(kit::formInFront(), "FORM2");
    ASSERT_TRUE(hlxtest::realTypeToActiveWindow("ab"));
    kit::test::waitIdle();
    EXPECT_EQ(kit::controlText("FORM2", kText), "ab");
    EXPECT_EQ(kit::controlText("FORM20", kText), "");
}

// A tool window kept above its owner stays above it when a press raises the owner.
TEST_F(KitPressRaise, AWindowTheRaisedOneOwnsStaysAboveIt)
{
    kit::formCreate("FORM49", "Sim Alerts", 10, 10, 30, 10, "CMT", "FORM2");
    kit::formShow("FORM49", true);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formBringForward("FORM20"));
    windowOf("FORM20")->activateWindow();
    kit::test::waitIdle();
    ASSERT_EQ(kit::formStackOrder().front(), "FORM20");

    ASSERT_TRUE(hlxtest::realClick("FORM2", kText));
    kit::test::waitIdle();

    const std::vector<std::string> order = kit::formStackOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "FORM49");
    EXPECT_EQ(order[1], "FORM2");
    EXPECT_EQ(order[2], "FORM20");
}

} // namespace pressraise
