// Tray icons: balloons split into their parts, recorded for the test driver,
// shown only where the desktop has a tray (here simulated), and refused
// (false, noted once in the kit's log) where it has none; icon events reach
// the form.
#include <gtest/gtest.h>

#include "kit/forms.h"
#include "kit/kitlog.h"
#include "kit/pictures.h"
#include "kit/tray.h"
#include "kit_fixture.h"

using namespace kittest;

namespace {
class KitTray : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::test::takeBalloons();
        kit::formCreate("FORM1", "Launcher", 0, 0, 40, 20);
    }
    void TearDown() override
    {
        kit::test::simulateTray(false);
        kit::setKitLog(nullptr);
        KitTest::TearDown();
    }
};
} // namespace

TEST(KitBalloon, TextSplitsIntoTitleMessageTipAndSymbol)
{
    struct Case {
        const char* text;
        const char* title;
        const char* message;
        const char* tip;
        char symbol;
    };
    const Case cases[] = {
        {"HLX Join League Request/B/A problem prevented your request from completing successfully!//Halcyra Sim Dozidevo{i}",
         "HLX Join League Request", "A problem prevented your request from completing successfully!", "Halcyra Sim Dozidevo",
         'i'},
        {"Halcyra Sim Dozidevo/B/ALERT! You have one or more updated trade offers in the Deadball league.//Halcyra Sim Dozidevo{!}",
         "Halcyra Sim Dozidevo", "ALERT! You have one or more updated trade offers in the Deadball league.",
         "Halcyra Sim Dozidevo", '!'},
        {"Title/B/Message only", "Title", "Message only", "", 0},
        {"no parts at all{S}", "", "no parts at all", "", 'S'},
        {"Q/B/Ask?//Tip{?}", "Q", "Ask?", "Tip", '?'},
    };
    for (const Case& c : cases) {
        const kit::Balloon b = kit::parseBalloon(c.text);
        EXPECT_EQ(b.title, c.title) << c.text;
        EXPECT_EQ(b.message, c.message) << c.text;
        EXPECT_EQ(b.tip, c.tip) << c.text;
        EXPECT_EQ(b.symbol, c.symbol) << c.text;
    }
}

TEST_F(KitTray, WithoutATrayTheBalloonIsRefusedAndNotedOnce)
{
    std::vector<std::string> notes;
    kit::setKitLog([&](const std::string& n) { notes.push_back(n); });
    ASSERT_FALSE(kit::trayAvailable()) << "the offscreen desktop has no tray";
    EXPECT_FALSE(kit::trayBalloon("Form1", "T/B/first//tip{i}"));
    EXPECT_FALSE(kit::trayBalloon("FORM1", "T/B/second//tip{i}"));
    const auto seen = kit::test::takeBalloons();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].form, "FORM1");
    EXPECT_EQ(seen[0].parsed.message, "first");
    EXPECT_FALSE(seen[0].shown);
    EXPECT_FALSE(seen[1].shown);
    EXPECT_LE(notes.size(), 1u) << "said at most once per run";
}

TEST_F(KitTray, WithATrayBalloonsAreShownAndRecorded)
{
    kit::test::simulateTray(true);
    ASSERT_TRUE(kit::trayAvailable());
    std::string icon = kit::pictureCreate(16, 16);
    EXPECT_TRUE(kit::trayBalloon("FORM1", "HLX Join League Request/B/Done.//Halcyra Sim Dozidevo{i}", icon));
    kit::pictureFree(icon);
    EXPECT_TRUE(kit::trayHasIcon("FORM1")) << "the balloon puts the icon up";
    EXPECT_EQ(kit::trayTip("FORM1"), "Halcyra Sim Dozidevo");
    EXPECT_FALSE(kit::trayBalloon("FORM77", "x/B/y")) << "no such form";
    const auto seen = kit::test::takeBalloons();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].shown);
    EXPECT_EQ(seen[0].parsed.title, "HLX Join League Request");
    EXPECT_EQ(seen[0].parsed.symbol, 'i');
    EXPECT_FALSE(seen[1].shown);
}

TEST_F(KitTray, IconTipMenuAndEventsGoWithTheForm)
{
    std::string icon = kit::pictureCreate(16, 16);
    kit::traySetIcon("FORM1", icon, "Halcyra Sim Dozidevo");
    kit::pictureFree(icon);
    ASSERT_TRUE(kit::trayHasIcon("FORM1"));
    kit::traySetMenu("FORM1", "Open|Exit");
    EXPECT_TRUE(kit::test::clickTrayIcon("FORM1"));
    EXPECT_TRUE(kit::test::clickTrayIcon("FORM1", true));
    EXPECT_TRUE(kit::test::chooseTrayMenuItem("FORM1", 1));
    EXPECT_FALSE(kit::test::chooseTrayMenuItem("FORM1", 2)) << "the menu has two items";
    EXPECT_TRUE(kit::test::clickBalloon("FORM1"));
    const std::vector<Seen> want = {{"FORM1", 0, kit::EvTrayClick, 1},
                                    {"FORM1", 0, kit::EvTrayClick, 2},
                                    {"FORM1", 0, kit::EvTrayMenu, 1},
                                    {"FORM1", 0, kit::EvBalloonClick, 0}};
    std::vector<Seen> got;
    for (const Seen& s : gSeen)
        if (s.event >= kit::EvTrayClick && s.event <= kit::EvBalloonClick)
            got.push_back(s);
    EXPECT_EQ(got, want);

    // no icon and no tip remove it
    kit::traySetIcon("FORM1", "", "");
    EXPECT_FALSE(kit::trayHasIcon("FORM1"));
    EXPECT_FALSE(kit::test::clickTrayIcon("FORM1"));
    // an icon goes with its form
    kit::traySetIcon("FORM1", "", "tip only");
    ASSERT_TRUE(kit::trayHasIcon("FORM1"));
    kit::formClose("FORM1");
    kit::test::waitIdle();
    EXPECT_FALSE(kit::trayHasIcon("FORM1"));
    kit::formCreate("FORM1", "Launcher", 0, 0, 40, 20);
    EXPECT_FALSE(kit::trayHasIcon("FORM1")) << "a new window of the same name starts without the old icon";
}
