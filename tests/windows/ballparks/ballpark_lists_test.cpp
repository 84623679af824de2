// The ballpark window's lists: League Parks with its divisions and the
// owner's row, the owner's park panel with its climate, and the park
// marketplace list with its filter, profile, sorting and the owner's record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ballparks_fixture.h"
#include "frame/startup.h"
#include "engines/parks/leagueparks.h"
#include "engines/parks/parklist.h"
#include "kit/canvas.h"
#include "kit/listview.h"
#include "windows/pointerlooks.h"
#include "support/scope_exit.h"
#include "windows/portal/leagueswitch.h"
#include "windows/replay/box_score_viewer.h"

namespace {

using C = BallparkControl;
using hlxtest::BallparksWindow;

std::vector<std::string> column(const std::string& form, int list, int col)
{
    std::vector<std::string> out;
    for (int r = 0; r < kit::lvRowCount(form, list); ++r)
        out.push_back(kit::lvCell(form, list, r, col));
    return out;
}

} // namespace

TEST_F(BallparksWindow, LeagueParksGroupsTheDivisionsAndPicksTheOwnersRow)
{
    open();
    ASSERT_EQ(rows(C::LeagueParks), 33);
    const std::pair<int, const char*> captions[] = {{6, "ATLANTIC"}, {14, "GREAT LAKES"}, {22, "FRONTIER"},
                                                    {30, "PACIFIC"}, {31, "LEAGUE"},      {32, ""}};
    for (const auto& [row, caption] : captions)
        EXPECT_EQ(cell(C::LeagueParks, row, 0), caption) << row;
    EXPECT_EQ(cell(C::LeagueParks, 0, kLeagueParksOccupantColumn), gLeague.gTeamName.get(1));
    EXPECT_EQ(kBallparks.call(kit::lvSelectedRow, C::LeagueParks), 0);
    const std::string ownModel = gCurrentParkRow;
    ASSERT_NE(ownModel.find(".jpg"), std::string::npos);

    const auto picture = [&] { return kit::canvasPixel(kBallparks.name(), kBallparks.id(C::LeagueParkPicture), 90, 70); };
    const kit::Colour before = picture();
    for (int row : {6, 31, 32}) { // a division, LEAGUE and an empty row draw nothing
        kBallparks.call(kit::lvEnsureVisible, C::LeagueParks, row);
        ASSERT_TRUE(kit::test::clickItem(kBallparks.name(), kBallparks.id(C::LeagueParks), row));
        kit::test::waitIdle();
        EXPECT_EQ(gCurrentParkRow, ownModel) << row;
        EXPECT_EQ(picture(), before) << row;
    }
    kBallparks.call(kit::lvEnsureVisible, C::LeagueParks, 1);
    ASSERT_TRUE(kit::test::clickItem(kBallparks.name(), kBallparks.id(C::LeagueParks), 1));
    kit::test::waitIdle();
    const std::string second = gLeague.gTeamPark.get(2);
    EXPECT_EQ(gCurrentParkRow, parkModelLookup(std::stoi(numberedField(second, 3, ',')),
                                               std::stoi(numberedField(second, 4, ',')),
                                               std::stoi(numberedField(second, 2, ',')), 0, "",
                                               std::stoi(numberedField(second, 3, ',')) >= 7 ? 1 : 0)
                                   .row);
}

TEST_F(BallparksWindow, MyBallparkDescribesTheOwnersParkAndItsClimate)
{
    open();
    chooseTab(4);
    const ParkConfigRecord p = ownPark();
    const OwnParkDetails d = ownParkDetails(&p, [] {
        std::vector<std::string> t;
        for (int n = 0; n <= 67; ++n)
            t.push_back(gCityTable.value(n));
        return t;
    }());
    EXPECT_EQ(text(C::ParkTitle), ownParkTitle(gLeague.gTeamPark.get(1)));
    EXPECT_EQ(text(C::Location), d.location);
    EXPECT_EQ(text(C::LeagueYear), d.leagueYear);
    EXPECT_EQ(text(C::Dimensions), d.dimensions);
    EXPECT_EQ(text(C::Fences), d.fences);
    EXPECT_EQ(text(C::Capacity), numberedField(gCurrentParkRow, 5, '|'));
    ASSERT_EQ(rows(C::Factors), 3);
    EXPECT_EQ(cell(C::Factors, 2, 0), "Totals");
    EXPECT_EQ(cell(C::Factors, 2, 8), d.factors[2][8]);
    ASSERT_EQ(rows(C::Climate), 6);
    EXPECT_EQ(cell(C::Climate, 0, 0), "April");
    EXPECT_NE(cell(C::Climate, 0, 1).find(" F"), std::string::npos);
    EXPECT_EQ(text(C::ClimateCaption).rfind("Local Climate for ", 0), 0u) << text(C::ClimateCaption);
    EXPECT_EQ(gMyParkRecord, ownRecord());
}

TEST_F(BallparksWindow, TheMarketplaceListsTheOwnersCityAndProfilesTheFirstPark)
{
    open();
    chooseTab(2);
    const ParkConfigRecord own = ownPark();
    ASSERT_GT(rows(C::ParkList), 1);
    for (const std::string& year : column(kBallparks.name(), kBallparks.id(C::ParkList), parklist::Year))
        EXPECT_NE(year, std::to_string(own.year)); // the owner's own season is not offered
    EXPECT_EQ(text(C::FilterLabel), "Parkland League Park Filter: 1871-2025, " + kBallparks.itemText(C::Filter, 0) +
                                        ", All Qualifying Cities ");
    // the load's posted click profiles row 0
    EXPECT_EQ(gParkPickRow, 0);
    const std::string first = cell(C::ParkList, 0, parklist::Name);
    EXPECT_EQ(text(C::Profile).rfind("PARK PROFILE - " + upperAscii(first) + " (" +
                                         cell(C::ParkList, 0, parklist::Year) + ")\r\n\r\n- ",
                                     0),
              0u)
        << text(C::Profile);

    ASSERT_TRUE(kit::test::clickItem(kBallparks.name(), kBallparks.id(C::ParkList), 1));
    kit::test::waitIdle();
    EXPECT_EQ(gParkPickRow, 1);
    const std::string profile = text(C::Profile);
    EXPECT_NE(profile.find(upperAscii(cell(C::ParkList, 1, parklist::Name))), std::string::npos);
    // a click below the last row changes nothing
    kit::test::sendEvent(kBallparks.name(), kBallparks.id(C::ParkList), kit::EvListClick, -1);
    kit::test::waitIdle();
    EXPECT_EQ(gParkPickRow, 1);
    EXPECT_EQ(text(C::Profile), profile);

    // a column heading sorts, the same way every time
    kit::test::sendEvent(kBallparks.name(), kBallparks.id(C::ParkList), kit::EvChange, parklist::Name);
    const auto once = column(kBallparks.name(), kBallparks.id(C::ParkList), parklist::Name);
    kit::test::sendEvent(kBallparks.name(), kBallparks.id(C::ParkList), kit::EvChange, parklist::Name);
    EXPECT_EQ(column(kBallparks.name(), kBallparks.id(C::ParkList), parklist::Name), once);
    EXPECT_TRUE(std::is_sorted(once.begin(), once.end(), [](const std::string& a, const std::string& b) {
        return upperAscii(a) < upperAscii(b);
    }));
}

TEST_F(BallparksWindow, TheOwnersParkRecordIsKeptUntilAnotherLeagueOrTeamIsLoaded)
{
    open();
    EXPECT_EQ(gMyParkRecord, ownRecord());
    close();
    // a park no record matches keeps the record found before
    gLeague.gTeamPark.set(1, "Nowhere Park,1700,1,4,0,100,100,100,100,100");
    open();
    EXPECT_EQ(gMyParkRecord, ownRecord());
    close();
    leagueSwitchResetArrays();
    EXPECT_EQ(gMyParkRecord, 0);
    EXPECT_EQ(gParkPickRow, -1);
}

// Over the two park lists the window asks the program's own pointer (15)
// when the owner chose the program's pointers, and none otherwise.
TEST_F(BallparksWindow, TheParkListsTakeTheProgramsPointer)
{
    hlxtest::ProgramCursors cursors;
    ASSERT_TRUE(cursors.loaded());
    const int saved = gCustomPointers;
    hlxtest::AtScopeEnd restore([saved] { gCustomPointers = saved; });
    open();
    struct Case {
        C list;
        int tab; // the tab that shows it
        int customPointers, cursor;
    };
    const Case cases[] = {
        {C::LeagueParks, 1, 1, 15}, {C::LeagueParks, 1, 0, 0},
        {C::ParkList, 2, 1, 15},    {C::ParkList, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(kBallparks.id(c.list)) + " pointers " + std::to_string(c.customPointers));
        gCustomPointers = c.customPointers;
        chooseTab(c.tab);
        EXPECT_EQ(hlxtest::cursorOnEntering(kBallparks.name(), kBallparks.id(c.list)), c.cursor);
    }
}
