// The designer's slot helpers that ask, post or draw: the entry into the
// team slot designer from either page (the questions, the slots cleared and
// the Save posted for each custom-built team erased), the owner's click in
// challenge mode, the drag picture of a historical team, and the template
// dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engines/customleague/leaguedesign.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "support/tempdir.h"
#include "ui/logos.h"
#include "windows/customleague/designer_slots.h"

namespace fs = std::filesystem;

namespace {

std::vector<int> gSaves; // values of the events posted to the designer's Save button

void designerEvents(std::string& form, int& control, int& event, int& value, int&)
{
    if (form == "FORM30" && control == kDesignerSaveButton && event == kit::EvPosted)
        gSaves.push_back(value);
}

class DesignerSlots : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDesignerBuffer.assign(50, ' ');
        saved_ = kit::callbacks();
        kit::setCallbacks({nullptr, nullptr, designerEvents});
        kit::formCreate("FORM30", "designer", 0, 0, 40, 20);
        gSaves.clear();
        gSlotDesignerLayout = 0;
        kit::test::takeRecordedBoxes();
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::setCallbacks(saved_);
    }
    kit::Callbacks saved_;
    std::vector<int> saves()
    {
        kit::test::waitIdle();
        return gSaves;
    }
    static std::string askClear(const std::string& page, const std::string& build)
    {
        return "It looks like you already have some teams started on the " + page + " Division Tab. " +
               "You should clear them first if you want a " + build +
               " division build. Or maybe you have clicked this button by mistake. Clear teams on " + page +
               " Division Tab?{!}";
    }
};

TEST_F(DesignerSlots, OtherPageEmptyOpensAtOnce)
{
    LeagueDesign d;
    d.slots4x6[0] = "1927 Yankees";
    EXPECT_TRUE(slotDesignerOpen4x6(d));
    EXPECT_EQ(gSlotDesignerLayout, 1);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_EQ(d.slots4x6[0], "1927 Yankees");
    EXPECT_TRUE(saves().empty());
}

TEST_F(DesignerSlots, ClearingFourDivisionsErasesSlots17To24WithoutAsking)
{
    LeagueDesign d;
    for (size_t i = 0; i < 24; ++i)
        d.slots4x6[i] = "Team " + std::to_string(i + 1);
    for (int s : {3, 5, 20})
        d.slotTeamName[static_cast<size_t>(s)] = "Custom " + std::to_string(s);
    d.slotPark[3] = d.slotPark[5] = d.slotPark[20] = "Park";
    kit::test::scriptAnswer("Yes"); // clear the FOUR Division tab
    kit::test::scriptAnswer("Yes"); // erase Custom 3
    kit::test::scriptAnswer("No");  // keep Custom 5
    EXPECT_TRUE(slotDesignerOpen2x8(d));
    EXPECT_EQ(gSlotDesignerLayout, 2);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].title, "Action not Permitted");
    EXPECT_EQ(boxes[0].text, askClear("FOUR", "TWO"));
    EXPECT_EQ(boxes[0].parentForm, "Form30");
    EXPECT_EQ(boxes[1].title, "Query");
    EXPECT_EQ(boxes[1].text, "Do you want to erase the work you did on Custom 3?{?}");
    EXPECT_EQ(boxes[2].text, "Do you want to erase the work you did on Custom 5?{?}");
    for (const auto& s : d.slots4x6)
        EXPECT_EQ(s, "");
    EXPECT_EQ(d.slotTeamName[3], "");
    EXPECT_EQ(d.slotPark[3], "");
    EXPECT_EQ(d.slotTeamName[5], "Custom 5"); // kept under its slot number
    EXPECT_EQ(d.slotTeamName[20], "");
    // one Save for slot 3 and one for each of slots 17 to 24
    EXPECT_EQ(saves(), std::vector<int>(9, 1));
}

TEST_F(DesignerSlots, NoLeavesEverything)
{
    LeagueDesign d;
    d.slots2x8[15] = "Team 16";
    d.slotTeamName[16] = "Custom 16";
    kit::test::scriptAnswer("No");
    EXPECT_FALSE(slotDesignerOpen4x6(d));
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, askClear("TWO", "FOUR"));
    EXPECT_EQ(d.slots2x8[15], "Team 16");
    EXPECT_EQ(d.slotTeamName[16], "Custom 16");
    EXPECT_EQ(gSlotDesignerLayout, 0);
    EXPECT_TRUE(saves().empty());
}

TEST_F(DesignerSlots, ReleaseOverASlotFieldPicksTheOwnersTeam)
{
    LeagueDesign d;
    d.slots4x6[5] = "1931 Athletics";
    kit::controlCreate("FORM30", 125, kit::ControlKind::Label, "1931 Athletics", 1, 1, 10, 1);
    kit::subclassControl("FORM30", 125, true);
    int seen = 0;
    static LeagueDesign* design = nullptr;
    static int* count = nullptr;
    design = &d;
    count = &seen;
    kit::setCallbacks({nullptr, nullptr, [](std::string& form, int& control, int& event, int&, int&) {
                           if (form == "FORM30" && control == 125) {
                               ++*count;
                               slotSubclassTest(*design, control, event);
                           }
                       }});
    for (int mode : {0, 1}) {
        d.challengeMode = mode;
        ASSERT_TRUE(kit::test::pointerPress("FORM30", 125, 2, 2));
        EXPECT_EQ(d.challengeTeamSlot, 0); // a press alone picks nothing
        ASSERT_TRUE(kit::test::pointerRelease("FORM30", 125, 2, 2));
        kit::test::waitIdle();
        EXPECT_EQ(d.challengeTeamControl, mode ? 125 : 0) << mode;
        EXPECT_EQ(d.challengeTeamSlot, mode ? 6 : 0) << mode;
    }
    EXPECT_GT(seen, 0);
}

// ---- The drag picture -------------------------------------------------------------------

class DragTile : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = nb_prog_loc;
        nb_prog_loc = tmp_.str();
        kit::imageListCreate(kList, 100, 100);
    }
    void TearDown() override
    {
        kit::imageListFree(kList);
        nb_prog_loc = saved_;
    }
    std::string logo(const std::string& name, int w, int h, kit::Colour colour)
    {
        std::uint32_t* pixels = nullptr;
        const std::string p = kit::pictureCreate(w, h, &pixels);
        kit::pictureDraw(p, [&](kit::Surface& s) { s.fill(0, 0, w, h, colour); });
        const std::string file = (tmp_.path() / name).string();
        EXPECT_TRUE(kit::pictureSave(p, file));
        kit::pictureFree(p);
        return file;
    }
    static constexpr int kList = 4;
    hlxtest::TempDir tmp_;
    std::string saved_;
};

TEST_F(DragTile, LogoIsFittedIntoTheFramedPanel)
{
    const kit::Colour red = kit::rgb(200, 20, 20);
    struct Case {
        int w, h, x, y, fw, fh; // the logo, where it lands and at what size
    };
    const Case cases[] = {{300, 100, 8, 36, 84, 28}, {40, 20, 30, 40, 40, 20}};
    int index = 0;
    for (const Case& c : cases) {
        const std::string file = logo("logo" + std::to_string(c.w) + ".png", c.w, c.h, red);
        const int before = kit::pictureCount();
        ASSERT_TRUE(dragTileImage(file, kList));
        EXPECT_EQ(kit::pictureCount(), before); // the tile is freed
        const std::string tile = kit::imageListPicture(kList, index++);
        ASSERT_FALSE(tile.empty());
        const kit::Colour accent = logoAccentColor(file);
        struct Pixel {
            int x, y;
            kit::Colour want;
        };
        const Pixel pixels[] = {
            {c.x, c.y, red},
            {c.x + c.fw - 1, c.y + c.fh - 1, red},
            {c.x - 1, c.y, accent},
            {c.x + c.fw, c.y + c.fh - 1, accent},
            {c.x, c.y - 1, accent},
            {c.x, c.y + c.fh, accent},
            {3, 23, kit::rgb(184, 150, 82)},
            {96, 76, kit::rgb(184, 150, 82)},
            {4, 24, kit::rgb(245, 245, 240)},
            {5, 25, accent},
            {94, 74, accent},
        };
        for (const Pixel& p : pixels)
            EXPECT_EQ(kit::picturePixel(tile, p.x, p.y) & 0xFFFFFF, p.want & 0xFFFFFF)
                << c.w << "x" << c.h << " at " << p.x << "," << p.y;
        kit::pictureFree(tile);
    }
}

TEST_F(DragTile, MissingLogoTakesTheProgramsPictureOrNothing)
{
    EXPECT_FALSE(dragTileImage((tmp_.path() / "none.png").string(), kList));
    EXPECT_EQ(kit::imageListCount(kList), 0);
    fs::create_directories(tmp_.path() / "log");
    const std::string stand = logo("stand.bmp", 50, 50, kit::rgb(0, 0, 255));
    fs::rename(stand, tmp_.path() / "log" / "no_team_logo.bmp");
    EXPECT_TRUE(dragTileImage((tmp_.path() / "none.png").string(), kList));
    EXPECT_EQ(kit::imageListCount(kList), 1);
}

// ---- The template dialogs -----------------------------------------------------------------

TEST(DesignerTemplates, SaveAndOpenThroughTheDialogs)
{
    hlxtest::TempDir tmp;
    const std::string saved = nb_data_loc;
    nb_data_loc = tmp.str();
    gDesignerBuffer.assign(50, ' ');
    kit::test::clearScriptedFileDialogs();
    int names = 0;
    auto fresh = [&names] { return "Custom_t-" + std::to_string(++names); };
    LeagueDesign d;
    d.alias = "Templated";
    d.slots2x8[0] = "1950 Phillies";

    kit::test::scriptFileDialog(""); // cancelled: nothing written, but the folder is there
    EXPECT_FALSE(leagueDesignSaveTemplate(d, fresh));
    EXPECT_TRUE(fs::is_directory(tmp.path() / "Designer"));
    EXPECT_TRUE(fs::is_empty(tmp.path() / "Designer"));
    const fs::path file = tmp.path() / "Designer" / "League_Design_mine.txt";
    kit::test::scriptFileDialog(file.string());
    EXPECT_TRUE(leagueDesignSaveTemplate(d, fresh));
    EXPECT_TRUE(fs::exists(file));

    LeagueDesign back;
    kit::test::scriptFileDialog(file.string());
    EXPECT_EQ(leagueDesignOpenTemplate(back, fresh, {}), 1);
    EXPECT_EQ(back.alias, "Templated");
    EXPECT_EQ(back.page, 2);
    kit::test::scriptFileDialog("");
    EXPECT_EQ(leagueDesignOpenTemplate(back, fresh, {}), -1);

    const auto dialogs = kit::test::takeRecordedFileDialogs();
    ASSERT_EQ(dialogs.size(), 4u);
    EXPECT_EQ(dialogs[0].title, "Save League Design");
    EXPECT_EQ(dialogs[0].filter, "Text Files|*.txt|");
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[2].title, "League Designer Files");
    EXPECT_EQ(dialogs[2].filter, "Text Files|*.txt|All Files|*.*|");
    EXPECT_FALSE(dialogs[2].save);
    EXPECT_EQ(dialogs[0].ownerForm, "Form30");
    nb_data_loc = saved;
}

} // namespace
