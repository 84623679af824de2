// The loading pop-up FORM11: it shows "Loading . . ." at once and closes
// itself once its time is up and the GUI thread is back in the event loop,
// never while the caller's work keeps the GUI thread busy.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "frame/dispatch.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/testdriver.h"
#include "kit/timers.h"
#include "windows/portal/loading_popup.h"
#include "support/wait.h"
#include "app/window_dispatch.h"

namespace {

class LoadingPopup : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerWindow(loadingPopupWindow());
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        saved_ = gForm11LifeMs;
        gForm11LifeMs = 150;
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::setCallbacks({});
        gForm11LifeMs = saved_;
    }
    int saved_ = 3000;
};

TEST_F(LoadingPopup, ShowsItsTextAndTimerAtOnce)
{
    FORM11_Display("");
    ASSERT_TRUE(kit::formExists("FORM11"));
    EXPECT_TRUE(kit::formVisible("FORM11"));
    EXPECT_EQ(kLoadingPopup.text(LoadingPopupControl::Text), "Loading . . .");
    EXPECT_TRUE(kLoadingPopup.call(kit::timerRunning, LoadingPopupControl::LifeTimer));
    const kit::Place p = kit::formPlaceOf("FORM11");
    EXPECT_EQ(p.width, 27);
    EXPECT_EQ(p.height, 7);
    EXPECT_FALSE(kit::formHasCaption("FORM11")) << "a pop-up without caption bar";
}

TEST_F(LoadingPopup, StaysWhileTheCallerWorksAndClosesAfterwards)
{
    FORM11_Display("");
    // the caller's slow work, twice the popup's life: the GUI thread does not
    // process events meanwhile (this is the work being simulated, not a wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(gForm11LifeMs * 2));
    EXPECT_TRUE(kit::formExists("FORM11")) << "closed without the event loop";
    EXPECT_TRUE(hlxtest::waitFor([] { return !kit::formExists("FORM11"); }));
}

TEST_F(LoadingPopup, ClosingStopsItsTimer)
{
    FORM11_Display("");
    kit::formClose("FORM11");
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists("FORM11"));
    EXPECT_FALSE(kLoadingPopup.call(kit::timerRunning, LoadingPopupControl::LifeTimer));
}

} // namespace
