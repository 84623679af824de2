// The settings window: the e-mail change with its request file and queue
// code, and the display choices with the moment each is stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "datagen/lib/league_model.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "ui/palette.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "server/sendqueue.h"
#include "support/tempdir.h"
#include "windows/portal/settings_window.h"
#include "windows/portal/settings_window_controls.h"
#include "app/registry_main.h"
#include "app/window_dispatch.h"

namespace {

namespace fs = std::filesystem;

const char* const kForm = kSettingsWindow.formName();

std::string builds() { return "1:1:1:1:1:1"; }

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        saved_ = {nb_data_loc, nb_prog_loc, gUserName, gInstallCode, gUserEmail};
        nb_data_loc = tmp_.str() + "data/";
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        gLeagueAlias = "Bravo";
        gLeagueDir = "Leagues\\Bravo\\";
        fs::create_directories(tmp_.path() / "data" / "Leagues" / "Bravo" / "Archive");
        settings("", "", "G", 1);
        gUserName = "owner7";
        gInstallCode = "s3cretInstall";
        gUserEmail = "old@example.com";
        gUserId = 0;
        createLeagueArrays(gLeague);
        LeagueModelOptions o;
        o.teams = 4;
        fillLeagueModel(gLeague, o);
        gLeague.gMyTeamName = "Providence Grays";
        gLeague.gOwnerContact = "old@example.com|Pat Owner";
        setVersionInfoSource(builds);
        definePalette();
        registerMainWindows();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        setPendingSend(false, "");
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::setCallbacks({});
        setVersionInfoSource(nullptr);
        ::unsetenv("HLX_REGISTRY_DIR");
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gUserName = saved_[2];
        gInstallCode = saved_[3];
        gUserEmail = saved_[4];
        gLeagueAlias.clear();
        gLeagueDir.clear();
        createLeagueArrays(gLeague);
        setPendingSend(false, "");
        gTooltipsOff = 0;
        gCustomPointers = 1;
        gAllSeasons = 0;
    }
    fs::path leagueFile(const std::string& name) const { return tmp_.path() / "data" / "Leagues" / "Bravo" / name; }
    void open()
    {
        FORM16_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kForm));
    }
    void typeAddress(const std::string& address)
    {
        kSettingsWindow.setText(SettingsWindowControl::Email, "");
        kit::test::typeText(kSettingsWindow, SettingsWindowControl::Email, address);
    }

    hlxtest::TempDir tmp_;
    std::array<std::string, 5> saved_;
};

TEST(SettingsAddress, OnlyAnAddressWithExactlyOneAtSignIsAccepted)
{
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {{"pat@example.com", true}, {"@", true},          {"pat.example.com", false},
                          {"", false},               {"a@b@c.com", false}, {"pat@@example.com", false}};
    for (const Case& c : cases)
        EXPECT_EQ(emailAddressAccepted(c.address), c.accepted) << c.address;
}

TEST_F(Settings, OpeningShowsTheAccountWithThePasswordMasked)
{
    open();
    EXPECT_EQ(kSettingsWindow.text(SettingsWindowControl::UserName), "Username: owner7");
    const std::string password = kSettingsWindow.text(SettingsWindowControl::Password);
    EXPECT_EQ(password.rfind("Password: ", 0), 0u);
    EXPECT_EQ(password.find("s3cretInstall"), std::string::npos);
    EXPECT_EQ(kSettingsWindow.text(SettingsWindowControl::Email), "old@example.com");
    EXPECT_TRUE(kit::layerVisible(kForm, 1));
    EXPECT_FALSE(kit::layerVisible(kForm, 3));
}

TEST_F(Settings, ConfirmedAddressWritesTheRequestFileQueuesItAndUpdatesTheContact)
{
    open();
    typeAddress("pat@example.com");
    kit::test::scriptAnswer("Yes");
    kit::test::click(kSettingsWindow, SettingsWindowControl::Apply);
    kit::test::waitIdle();

    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Confirm New E-mail Address");
    EXPECT_NE(boxes[0].text.find("New Address: pat@example.com"), std::string::npos);
    EXPECT_EQ(hlxtest::readFile(leagueFile("Providen.ema")), "pat@example.com\r\n");
    EXPECT_NE(ftpSendQueue("get", "").find('E'), std::string::npos);
    EXPECT_TRUE(changesPending());
    EXPECT_EQ(pendingSendLeague(), "Bravo");
    EXPECT_EQ(kSettingsWindow.text(SettingsWindowControl::Apply), "Applied");
    EXPECT_EQ(gLeague.gOwnerContact, "pat@example.com|Pat Owner");
    EXPECT_TRUE(fs::exists(leagueFile("Providen.orf")));
    // the program keeps the address it started with
    EXPECT_EQ(gUserEmail, "old@example.com");
}

TEST_F(Settings, ShortTeamNameNamesTheRequestFileWhole)
{
    gLeague.gMyTeamName = "Reds";
    open();
    typeAddress("reds@example.com");
    kit::test::scriptAnswer("Yes");
    kit::test::click(kSettingsWindow, SettingsWindowControl::Apply);
    kit::test::waitIdle();
    kit::test::takeRecordedBoxes();
    EXPECT_EQ(hlxtest::readFile(leagueFile("Reds.ema")), "reds@example.com\r\n");
}

TEST_F(Settings, AnsweringNoChangesNothing)
{
    open();
    typeAddress("pat@example.com");
    kit::test::scriptAnswer("No");
    kit::test::click(kSettingsWindow, SettingsWindowControl::Apply);
    kit::test::waitIdle();
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 1u);
    EXPECT_FALSE(fs::exists(leagueFile("Providen.ema")));
    EXPECT_EQ(ftpSendQueue("get", "").find('E'), std::string::npos);
    EXPECT_EQ(kSettingsWindow.text(SettingsWindowControl::Apply), "Apply");
    EXPECT_EQ(gLeague.gOwnerContact, "old@example.com|Pat Owner");
}

TEST_F(Settings, AddressWithoutOrWithTwoAtSignsIsIgnoredWithoutABox)
{
    open();
    for (const char* address : {"pat.example.com", "pat@ex@ample.com"}) {
        typeAddress(address);
        kit::test::click(kSettingsWindow, SettingsWindowControl::Apply);
        kit::test::waitIdle();
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_FALSE(fs::exists(leagueFile("Providen.ema")));
    EXPECT_EQ(kSettingsWindow.text(SettingsWindowControl::Apply), "Apply");
}

TEST_F(Settings, AliasThatWouldLeaveTheLeaguesFolderWritesNoRequestFile)
{
    gLeagueAlias = "..";
    EXPECT_EQ(emailChangeRequestPath(), "");
    EXPECT_FALSE(emailChangeRequest("pat@example.com"));
    gLeagueAlias = "Bravo";
    gLeague.gMyTeamName = "a/b";
    EXPECT_EQ(emailChangeRequestPath(), "");
}

TEST_F(Settings, DisplayChoicesAreStoredAtOnceEvenWhenClosedWithTheCloseBox)
{
    open();
    kit::test::chooseItem(kSettingsWindow, SettingsWindowControl::Tabs, 2);
    kit::test::chooseItem(kSettingsWindow, SettingsWindowControl::Pointers, 1);
    EXPECT_EQ(gCustomPointers, 0);
    kit::test::chooseItem(kSettingsWindow, SettingsWindowControl::ShowDepth, 1);
    EXPECT_EQ(gAllSeasons, 1);
    kit::test::closeBox(kForm);
    kit::test::waitIdle();
    EXPECT_EQ(settings("[DISPOINTER]", "", "G", 0), "Windows Defaults");
    EXPECT_EQ(settings("[DBSHOWDEPTH]", "", "G", 0), "All Historical Seasons");
}

TEST_F(Settings, TooltipChoiceIsStoredOnlyByTheExitButton)
{
    open();
    kit::test::chooseItem(kSettingsWindow, SettingsWindowControl::Tabs, 2);
    EXPECT_TRUE(kit::layerVisible(kForm, 3));
    ASSERT_TRUE(kSettingsWindow.checked(SettingsWindowControl::Tooltips));
    kit::test::click(kSettingsWindow, SettingsWindowControl::Tooltips);
    kit::test::closeBox(kForm);
    kit::test::waitIdle();
    EXPECT_EQ(settings("[DISTOOLTIPSTATE]", "", "G", 0), "Enabled");
    EXPECT_EQ(gTooltipsOff, 0);

    open();
    kit::test::chooseItem(kSettingsWindow, SettingsWindowControl::Tabs, 2);
    kit::test::click(kSettingsWindow, SettingsWindowControl::Tooltips);
    kit::test::click(kSettingsWindow, SettingsWindowControl::Exit);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kForm));
    EXPECT_EQ(settings("[DISTOOLTIPSTATE]", "", "G", 0), "Disabled");
    EXPECT_EQ(gTooltipsOff, 1);
}

TEST_F(Settings, NotificationsBoxIsNotStored)
{
    open();
    const fs::path file = nativePath(settingsFileG());
    const std::string before = hlxtest::readFile(file);
    ASSERT_FALSE(before.empty());
    kit::test::chooseItem(kSettingsWindow, SettingsWindowControl::Tabs, 1);
    kit::test::click(kSettingsWindow, SettingsWindowControl::Notifications);
    EXPECT_TRUE(kSettingsWindow.checked(SettingsWindowControl::Notifications));
    kit::test::click(kSettingsWindow, SettingsWindowControl::Exit);
    kit::test::waitIdle();
    // the exit stores the unchanged tooltip choice only: the file is as it was
    EXPECT_EQ(hlxtest::readFile(file), before);
}

// The tab strip as the window paints it: for each pixel column of the strip's
// middle row, whether it is the gold of the chosen tab, and how many pixels
// carry the tab face.
struct TabRow {
    int firstGold = -1, lastGold = -1;
    int face = 0;
};

TabRow tabRow(const fs::path& dir)
{
    const fs::path file = dir / "form16.png";
    EXPECT_TRUE(kit::test::renderPng(kForm, file.string()));
    const std::string pic = kit::pictureLoad(file.string());
    EXPECT_FALSE(pic.empty());
    const kit::Place strip = kSettingsWindow.placeOf(SettingsWindowControl::Tabs);
    const int left = kit::columnsToPixels(strip.column), width = kit::columnsToPixels(strip.width);
    // a row a quarter down the strip: inside the tabs, clear of the centred captions
    const int y = kit::rowsToPixels(strip.row) + kit::rowsToPixels(strip.height) / 4;
    TabRow row;
    for (int x = left; x < left + width; ++x) {
        const kit::Colour c = kit::picturePixel(pic, x, y);
        if (c == kit::colorValue(749)) {
            if (row.firstGold < 0)
                row.firstGold = x - left;
            row.lastGold = x - left;
        } else if (c == kit::colorValue(601)) {
            ++row.face;
        }
    }
    kit::pictureFree(pic);
    return row;
}

TEST_F(Settings, TabsArePaintedByTheWindowWithTheChosenTabInGold)
{
    open();
    const TabRow first = tabRow(tmp_.path());
    EXPECT_GT(first.face, 20) << "the tabs are filled with the palette's tab face";
    ASSERT_GE(first.firstGold, 0) << "the chosen tab has a gold outline";

    struct Case {
        int tab;
        int layer;
    };
    int lastStart = first.firstGold;
    for (const Case& c : std::vector<Case>{{1, 2}, {2, 3}}) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(kit::test::chooseItem(kSettingsWindow, SettingsWindowControl::Tabs, c.tab));
        kit::test::waitIdle();
        EXPECT_TRUE(kit::layerVisible(kForm, c.layer));
        const TabRow now = tabRow(tmp_.path());
        ASSERT_GE(now.firstGold, 0);
        // the gold outline moved right onto the newly chosen tab, and only that tab is gold
        EXPECT_GT(now.firstGold, lastStart);
        EXPECT_LT(now.lastGold - now.firstGold, kit::columnsToPixels(106) / 2);
        lastStart = now.firstGold;
    }
}

} // namespace
