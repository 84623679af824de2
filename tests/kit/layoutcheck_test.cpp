// The layout check of the test driver: a text that does not fit a combo box,
// a list box item or a list-view cell is a finding; the same control with a
// text that fits is not.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit_fixture.h"

using namespace kittest;

namespace {

const std::string kLong = "Tie at home, insurance run in the late innings wanted";

struct Case {
    const char* what;
    kit::ControlKind kind;
    std::string text; // the text shown in the control
    const char* finding; // the kind of the finding, or "" for none
};

class KitLayoutCheck : public KitTest, public ::testing::WithParamInterface<Case> {};

TEST_P(KitLayoutCheck, FindsTextsCutInChoosersAndCells)
{
    const Case& c = GetParam();
    kit::formCreate("FORM33", "Layout", 0, 0, 90, 40);
    constexpr int id = 100;
    // every control 12 columns wide
    if (c.kind == kit::ControlKind::ListView) {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, "Name{12}{L}|Hand{7}{C}", 1, 1, 30, 10));
        kit::lvAddRow("FORM33", id, {"Ollie Zimmer", "R"});
        kit::lvAddRow("FORM33", id, {c.text, "L"});
    } else {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, "", 1, 1, 12, c.kind == kit::ControlKind::ListBox ? 8 : 1.5));
        kit::addItem("FORM33", id, "RF");
        kit::addItem("FORM33", id, c.text);
        kit::selectItem("FORM33", id, 1);
    }
    kit::formShow("FORM33", true);
    kit::test::waitIdle();

    std::string kinds;
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck("FORM33"))
        if (p.control == id) {
            kinds += p.kind;
            EXPECT_NE(p.detail.find(c.text), std::string::npos) << p.detail;
        }
    EXPECT_EQ(kinds, c.finding) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Kinds, KitLayoutCheck,
                         ::testing::Values(Case{"combo, short", kit::ControlKind::ComboBox, "3B", ""},
                                           Case{"combo, long", kit::ControlKind::ComboBox, kLong, "text"},
                                           Case{"list box, short", kit::ControlKind::ListBox, "Waner", ""},
                                           Case{"list box, long", kit::ControlKind::ListBox, kLong, "cell"},
                                           Case{"list view, short", kit::ControlKind::ListView, "Kid Baker", ""},
                                           Case{"list view, long", kit::ControlKind::ListView, kLong, "cell"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string n;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     n += *p;
                             return n;
                         });

} // namespace
