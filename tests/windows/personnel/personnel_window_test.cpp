// The shared base of the override windows: which of the window's routines
// an event reaches, the guard while no player shows, and the briefing's two
// layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "windows/personnel/personnel_window.h"

namespace {

constexpr const char* kForm = "PERSONNELBASE";
enum class Ctl : int { Form = 0, Exit = 10, Workbench = 11, Reports = 12, Briefing = 13, Chooser = 14, List = 15,
                       Biography = 16, Other = 20 };
constexpr kit::FormRef<Ctl> kRef{kForm};

std::vector<std::string> gCalls;
bool gShowsPlayer = true;

const PersonnelWindow& window()
{
    static const PersonnelWindow w = personnelWindowOf(
        kRef, Ctl::List, 0,
        {[] { gCalls.push_back("started"); }, [] { gCalls.push_back("shown"); }, [] { gCalls.push_back("fill"); },
         [] { gCalls.push_back("closing"); }, [] { gCalls.push_back("freed"); }},
        {[] { gCalls.push_back("exit"); }, [] { gCalls.push_back("workbench"); },
         [] { gCalls.push_back("reports"); }, [](int item) { gCalls.push_back("chooser " + std::to_string(item)); },
         [] { gCalls.push_back("assessment"); }},
        [] { return gShowsPlayer; });
    return w;
}

class PersonnelBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::setCallbacks({});
        kit::formCreate(kForm, "Personnel", 0, 0, 60, 30);
        for (Ctl c : {Ctl::Exit, Ctl::Workbench, Ctl::Reports})
            ASSERT_TRUE(kit::controlCreate(kForm, kRef.id(c), kit::ControlKind::PictureButton, "", 1, 1, 3, 2));
        ASSERT_TRUE(kit::controlCreate(kForm, kRef.id(Ctl::Briefing), kit::ControlKind::Button, "BRIEFING", 5, 1,
                                       10, 2));
        ASSERT_TRUE(kit::controlCreate(kForm, kRef.id(Ctl::Other), kit::ControlKind::Button, "Other", 5, 4, 10, 2, 1));
        gCalls.clear();
        gShowsPlayer = true;
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
    std::vector<std::string> route(Ctl c, int event, int value = 0)
    {
        gCalls.clear();
        int cancel = 0;
        handled = personnelEvent(window(), state, kRef.id(c), event, value, cancel);
        return gCalls;
    }
    PersonnelState state;
    bool handled = false;
};

TEST_F(PersonnelBase, EventsReachTheWindowsRoutines)
{
    using V = std::vector<std::string>;
    const struct {
        Ctl control;
        int event, value;
        V calls;
        bool handled;
    } cases[] = {
        {Ctl::Form, kit::EvStarted, 0, {"started"}, true},
        {Ctl::Form, kit::EvShown, 0, {"shown"}, true},
        {Ctl::Form, kit::EvPosted, -1, {"fill"}, true},
        {Ctl::Form, kit::EvClose, 0, {"closing"}, true},
        {Ctl::Form, kit::EvFreeing, 0, {"freed"}, true},
        {Ctl::Form, kit::EvClick, 0, {}, true},
        {Ctl::Exit, kit::EvClick, 0, {"exit"}, true},
        {Ctl::Exit, kit::EvPosted, -1, {"exit"}, true}, // another window closes it
        {Ctl::Exit, kit::EvButtonDown, 0, {}, true},
        {Ctl::Workbench, kit::EvClick, 0, {"workbench"}, true},
        {Ctl::Workbench, kit::EvPosted, 0, {}, true},
        {Ctl::Reports, kit::EvClick, 0, {"reports"}, true},
        {Ctl::Chooser, kit::EvChange, 3, {"chooser 3"}, true},
        {Ctl::Chooser, kit::EvClick, 3, {}, true},
        {Ctl::Other, kit::EvClick, 0, {}, false}, // the window's own control
    };
    for (const auto& c : cases) {
        EXPECT_EQ(route(c.control, c.event, c.value), c.calls) << kRef.id(c.control) << " " << c.event;
        EXPECT_EQ(handled, c.handled) << kRef.id(c.control) << " " << c.event;
    }
}

TEST_F(PersonnelBase, WithoutAPlayerOnlyTheFormsOwnEventsPass)
{
    gShowsPlayer = false;
    EXPECT_EQ(route(Ctl::Exit, kit::EvClick), std::vector<std::string>{});
    EXPECT_TRUE(handled);
    EXPECT_EQ(route(Ctl::Other, kit::EvClick), std::vector<std::string>{});
    EXPECT_TRUE(handled) << "dropped, not left to the window";
    EXPECT_EQ(route(Ctl::Form, kit::EvShown), std::vector<std::string>{"shown"});
}

TEST_F(PersonnelBase, BriefingTogglesTheLayersAndAsksForTheAssessmentOnTheWayIn)
{
    EXPECT_EQ(route(Ctl::Briefing, kit::EvClick), std::vector<std::string>{"assessment"});
    EXPECT_EQ(state.briefingOn, 1);
    EXPECT_EQ(kRef.text(Ctl::Briefing), "OVERRIDES");
    EXPECT_FALSE(kRef.layerVisible(1));
    EXPECT_EQ(route(Ctl::Briefing, kit::EvClick), std::vector<std::string>{});
    EXPECT_EQ(state.briefingOn, 0);
    EXPECT_EQ(kRef.text(Ctl::Briefing), "BRIEFING");
    EXPECT_TRUE(kRef.layerVisible(1));
}

} // namespace
