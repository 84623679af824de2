// Typed control access: a FormRef over a control enum reaches the same
// controls as the form name and number, and the test driver's typed calls
// send the same events a user's action does.
#include <gtest/gtest.h>

#include "kit/formref.h"
#include "kit/formref_driver.h"
#include "kit_fixture.h"

using namespace kittest;
using kit::ControlKind;

namespace {
enum class SampleControl : int { Caption = 3, Go = 7, Choice = 12, Agree = 15 };
constexpr kit::FormRef<SampleControl> kSample{"FORM51"};

class KitFormRef : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate("FORM51", "Sample", 0, 0, 60, 30);
        ASSERT_TRUE(kSample.create(SampleControl::Caption, ControlKind::Label, "Start", 1, 1, 20, 1.5));
        ASSERT_TRUE(kSample.create(SampleControl::Go, ControlKind::Button, "Go", 1, 3, 10, 1.5));
        ASSERT_TRUE(kSample.create(SampleControl::Choice, ControlKind::ComboBox, "one|two|three", 1, 5, 20, 1.5));
        ASSERT_TRUE(kSample.create(SampleControl::Agree, ControlKind::CheckBox, "Agree", 1, 7, 20, 1.5));
    }
};
} // namespace

TEST_F(KitFormRef, ReachesTheControlsTheNumbersName)
{
    kSample.setText(SampleControl::Caption, "League Wire");
    EXPECT_EQ(kit::controlText("FORM51", 3), "League Wire");
    EXPECT_EQ(kSample.text(SampleControl::Caption), "League Wire");

    kSample.enable(SampleControl::Go, false);
    EXPECT_FALSE(kit::isEnabled("FORM51", 7));
    EXPECT_FALSE(kSample.enabled(SampleControl::Go));
    kSample.show(SampleControl::Caption, false);
    EXPECT_FALSE(kit::isVisible("FORM51", 3));

    EXPECT_EQ(kSample.items(SampleControl::Choice), (std::vector<std::string>{"one", "two", "three"}));
    kSample.select(SampleControl::Choice, 2);
    EXPECT_EQ(kit::selectedIndex("FORM51", 12), 2);
    kSample.setChecked(SampleControl::Agree, true);
    EXPECT_TRUE(kit::isChecked("FORM51", 15));
    EXPECT_EQ(kSample.call(kit::controlText, SampleControl::Caption), "League Wire");
    EXPECT_EQ(kit::FormRef<SampleControl>::id(SampleControl::Choice), 12);
}

TEST_F(KitFormRef, DriverSendsTheUsersEventsToTheNumberedControl)
{
    ASSERT_TRUE(kit::test::click(kSample, SampleControl::Go));
    ASSERT_TRUE(kit::test::chooseItem(kSample, SampleControl::Choice, 1));
    kit::test::waitIdle();
    const auto clicks = seenOf(1);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (Seen{"FORM51", 7, 1, 0}));
    const auto choices = seenOf(6);
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.back().control, 12);
    EXPECT_EQ(choices.back().value, 1);

    kSample.enable(SampleControl::Go, false);
    EXPECT_FALSE(kit::test::click(kSample, SampleControl::Go)) << "a disabled button takes no click";
}
