// The league index built from the data folder's "Leagues\" folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "frame/globals.h"
#include "kit/msgbox.h"
#include "platform/desktop.h"
#include "server/leaguelisting.h"
#include "support/programstate.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

class LeagueListing : public ::testing::Test {
protected:
    void SetUp() override { nb_data_loc = data_.str(); }
    void folder(const std::string& name) { fs::create_directories(data_ / "Leagues" / name); }

    hlxtest::TempDir data_;
    hlxtest::SavedValues<std::string> saved_{nb_data_loc};
};

std::set<std::string> listed()
{
    std::set<std::string> s;
    for (long i = 1; i <= gLeagueCount; ++i)
        s.insert(lgIndex.value(i));
    return s;
}

TEST_F(LeagueListing, SkipsNamesWithADotAndTheReservoir)
{
    folder("Alpha");
    folder("Beta.old");
    folder("Reservoir");
    data_.write("Leagues/notes.txt", "x");
    EXPECT_EQ(leagueListing(), 0);
    EXPECT_EQ(gLeagueCount, 1);
    EXPECT_EQ(lgIndex.value(1), "Alpha");
    EXPECT_EQ(lgIndex.value(2), "");
    EXPECT_EQ(HLX_Form1LeagueItems(), "Alpha");
}

TEST_F(LeagueListing, EveryOtherEntryIsListedFilesIncluded)
{
    folder("Alpha");
    folder("reservoir"); // only the exact name is skipped
    folder(".hidden");
    data_.write("Leagues/README", "a file without a dot is an entry too");
    leagueListing();
    EXPECT_EQ(gLeagueCount, 3);
    EXPECT_EQ(listed(), (std::set<std::string>{"Alpha", "reservoir", "README"}));
    std::string items = HLX_Form1LeagueItems();
    EXPECT_EQ(std::count(items.begin(), items.end(), '|'), 2);
    EXPECT_NE(items.back(), '|');
}

// The leagues come in the order of their names, letter case aside, whatever
// order the folders were made in: the launcher opens on the first of them,
// the same league on every computer (the demo's Heritage before its owner's
// MyCustom).
TEST_F(LeagueListing, LeaguesAreListedByName)
{
    for (const char* name : {"MyCustom", "zeta", "Heritage", "Beta", "alpha", "Delta"})
        folder(name);
    leagueListing();
    ASSERT_EQ(gLeagueCount, 6);
    EXPECT_EQ(HLX_Form1LeagueItems(), "alpha|Beta|Delta|Heritage|MyCustom|zeta");
}

TEST_F(LeagueListing, NoLeaguesFolderListsNothing)
{
    leagueListing();
    EXPECT_EQ(gLeagueCount, 0);
    EXPECT_EQ(HLX_Form1LeagueItems(), "");
}

TEST_F(LeagueListing, ListingIsRebuiltEachTime)
{
    folder("Alpha");
    folder("Beta");
    leagueListing();
    EXPECT_EQ(gLeagueCount, 2);
    fs::remove_all(data_ / "Leagues" / "Alpha");
    leagueListing();
    EXPECT_EQ(gLeagueCount, 1);
    EXPECT_EQ(lgIndex.value(1), "Beta");
    EXPECT_EQ(lgIndex.value(2), "");
}

TEST_F(LeagueListing, NinetyNineLeaguesFit)
{
    for (int i = 0; i < 99; ++i)
        folder("L" + std::to_string(i));
    leagueListing();
    EXPECT_EQ(gLeagueCount, 99);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(LeagueListing, AHundredLeaguesOverrunTheIndex)
{
    for (int i = 0; i < 100; ++i)
        folder("L" + std::to_string(i));
    kit::test::scriptAnswer("OK");
    leagueListing();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_EQ(boxes[0].text, "Critical Error  9 making lgIndex() in leagueListing().");
    EXPECT_EQ(gLeagueCount, 0);
    // the names stored before the overrun stay in the index
    EXPECT_FALSE(lgIndex.value(100).empty());
    EXPECT_EQ(HLX_Form1LeagueItems(), "");
}

TEST(FontFaceList, ListsTheInstalledFacesEachFollowedByABar)
{
    addFontFaceAlias("Hlx Listing Face", "DejaVu Sans");
    applyFontFaceAliases();
    const std::string list = fontFaceList();
    EXPECT_NE(list.find("Hlx Listing Face|"), std::string::npos) << list;
    std::string joined;
    for (const std::string& face : installedFontFaces())
        joined += face + "|";
    EXPECT_EQ(list, joined);
}

} // namespace
