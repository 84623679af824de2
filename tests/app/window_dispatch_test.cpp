// Window dispatch: routing by exact window name, the tooltip switch, and the
// names that are accepted without effect. The windows here are test windows
// registered by the test itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/dispatch.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "app/window_dispatch.h"

namespace {

struct Call {
    std::string window;
    int cid, cmsg, cval, cancel;
    bool operator==(const Call&) const = default;
};
std::vector<Call> gCalls;
std::vector<std::string> gDesigns;
std::string gTooltipAnswer = "Select a League for this Session";

void TESTFORM1_Design()
{
    gDesigns.push_back("TESTFORM1");
    kit::controlCreate("TESTFORM1", 250, kit::ControlKind::ComboBox, "Item1", 1, 1, 20, 1.5);
    kit::setTooltip("TESTFORM1", 250, "");
}

void TESTFORM1_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    gCalls.push_back({"TESTFORM1", cid, cmsg, cval, cancel});
    if (cid == 250 && cmsg == kit::EvTooltip)
        kit::setTooltipText(gTooltipAnswer);
    if (cmsg == kit::EvCloseRequest)
        cancel = 1; // answered towards the kit through the reference
    if (cmsg == kit::EvPosted)
        cval = -cval;
}

void TESTFORM2_Design()
{
    gDesigns.push_back("TESTFORM2");
}

void TESTFORM2_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    gCalls.push_back({"TESTFORM2", cid, cmsg, cval, cancel});
}

class Dispatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerWindow("TESTFORM1", TESTFORM1_Design, TESTFORM1_Events);
        registerWindow("TESTFORM2", TESTFORM2_Design, TESTFORM2_Events);
    }
    void SetUp() override
    {
        gCalls.clear();
        gDesigns.clear();
        gTooltipsOff = 0;
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        gTooltipsOff = 0;
    }
};

} // namespace

TEST_F(Dispatch, OnlyTheExactNameReachesTheWindow)
{
    for (std::string name : {"testform1", "TestForm1", "TESTFORM1 ", "TESTFORM"}) {
        int cid = 280, cmsg = 1, cval = 0, cancel = 0;
        EZ_Events(name, cid, cmsg, cval, cancel);
    }
    EXPECT_TRUE(gCalls.empty());
    std::string name = "TESTFORM1";
    int cid = 280, cmsg = 1, cval = 5, cancel = 0;
    EZ_Events(name, cid, cmsg, cval, cancel);
    EXPECT_EQ(gCalls, (std::vector<Call>{{"TESTFORM1", 280, 1, 5, 0}}));
}

TEST_F(Dispatch, ArgumentsPassByReferenceSoTheWindowCanAnswerTheKit)
{
    std::string name = "TESTFORM1";
    int cid = 0, cmsg = kit::EvCloseRequest, cval = 0, cancel = 0;
    EZ_Events(name, cid, cmsg, cval, cancel);
    EXPECT_EQ(cancel, 1);
    cmsg = kit::EvPosted;
    cval = 9;
    EZ_Events(name, cid, cmsg, cval, cancel);
    EXPECT_EQ(cval, -9);
}

TEST_F(Dispatch, DesignRequestsBuildOnlyWindowsOfTheTable)
{
    EZ_DesignWindow("TESTFORM2");
    EZ_DesignWindow("testform2");
    EZ_DesignWindow("FORM1");
    EZ_DesignWindow("{OPENDLG}");
    EXPECT_EQ(gDesigns, (std::vector<std::string>{"TESTFORM2"}));
}

TEST_F(Dispatch, PseudoWindowsAndUnknownNamesAreAcceptedWithoutEffect)
{
    std::vector<std::string> names = {"{OPENDLG}",  "{SAVEDLG}",  "{OPENDLGX}", "{SAVEDLGX}", "{COLORDLG}",
                                      "{FONTDLG}",  "{PRINTDLG}", "{PAGEDLG}",  "{FINDDLG}",  "{ABORTDLG}",
                                      "{MSGBOX}",   "FORM1",      "FORM99",     ""};
    for (std::string name : names) {
        SCOPED_TRACE(name);
        const std::string before = name;
        int cid = 3, cmsg = 1, cval = 4, cancel = 0;
        EZ_Events(name, cid, cmsg, cval, cancel);
        EXPECT_EQ(name, before);
        EXPECT_EQ((std::vector<int>{cid, cmsg, cval, cancel}), (std::vector<int>{3, 1, 4, 0}));
        EXPECT_EQ(isPseudoWindow(name), name.size() > 1 && name.front() == '{');
    }
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(Dispatch, TooltipRequestIsSwallowedWhileTooltipsAreOff)
{
    kit::formCreate("TESTFORM1", "Portal", 0, 0, 40, 20);
    ASSERT_EQ(gDesigns, (std::vector<std::string>{"TESTFORM1"}));

    gTooltipsOff = 1;
    EXPECT_EQ(kit::test::hoverTooltip("TESTFORM1", 250), "");
    EXPECT_TRUE(gCalls.empty()) << "the window must not see the request";

    gTooltipsOff = 0;
    EXPECT_EQ(kit::test::hoverTooltip("TESTFORM1", 250), gTooltipAnswer);
    ASSERT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(gCalls[0], (Call{"TESTFORM1", 250, kit::EvTooltip, 0, 0}));
}

TEST_F(Dispatch, TooltipFilterTouchesNothingButTooltipRequests)
{
    gTooltipsOff = 1;
    std::string name = "TESTFORM2";
    for (int cmsg : {0, 1, 6, 7, 85, 87, 130, 410}) {
        int cid = 1, msg = cmsg, cval = 2, cancel = 0;
        EXPECT_EQ(tooltipFilter(name, cid, msg, cval, cancel), 0) << cmsg;
        EZ_Events(name, cid, msg, cval, cancel);
    }
    EXPECT_EQ(gCalls.size(), 8u);
    int cid = 1, cmsg = kit::EvTooltip, cval = 0, cancel = 0;
    EXPECT_EQ(tooltipFilter(name, cid, cmsg, cval, cancel), 1);
}

TEST_F(Dispatch, PostedEventsFindTheFormByAnyCaseAndAreRoutedUnderItsOwnName)
{
    kit::formCreate("TESTFORM2", "Main", 0, 0, 40, 20);
    kit::post("TestForm2", 100, kit::EvPosted, 1);
    kit::post("TESTFORM2", 100, kit::EvPosted, 2);
    kit::test::waitIdle();
    EXPECT_EQ(gCalls, (std::vector<Call>{{"TESTFORM2", 100, 410, 1, 0}, {"TESTFORM2", 100, 410, 2, 0}}));
}

TEST_F(Dispatch, EachWindowHasOneRow)
{
    EXPECT_FALSE(registerWindow("TESTFORM1", TESTFORM2_Design, TESTFORM2_Events));
    EXPECT_FALSE(registerWindow("", TESTFORM2_Design, TESTFORM2_Events));
    EXPECT_FALSE(registerWindow("TESTFORM3", nullptr, TESTFORM2_Events));
    ASSERT_NE(findWindowRoute("TESTFORM1"), nullptr);
    EXPECT_EQ(findWindowRoute("TESTFORM1")->events, &TESTFORM1_Events);
    EXPECT_EQ(findWindowRoute("testform1"), nullptr);
    EXPECT_EQ(findWindowRoute("TESTFORM3"), nullptr);
}
