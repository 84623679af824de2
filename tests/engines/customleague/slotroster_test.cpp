// The roster of a custom-built team slot: the pools its places accept, the
// name's cleaning, the drop's tests in their order, the load of a franchise
// by its passes, and the placement sweeps of a team import. Sim ids come
// from a table of the test's own (player database id n has sim id n % 1000).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engines/customleague/slotroster.h"
#include "engines/customleague/teamimport.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"

namespace {

int simOf(int dbId) { return dbId % 1000; }
const SimIdOf kSims = simOf;

std::string entry(const std::string& name, const std::string& code, int dbId)
{
    return name + ", " + code + std::string(50, ' ') + ", #" + std::to_string(dbId);
}

class SlotRosterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDesignerBuffer.assign(50, ' ');
        programTablesFill();
    }
};

TEST_F(SlotRosterTest, PlacesAcceptTheirPools)
{
    struct Case {
        int pool;
        std::set<int> places;
    } cases[] = {
        {12, {PlaceAny1, PlaceAny2, PlaceUT1, PlaceUT2, PlaceUT3, PlaceUT4}},
        {2, {PlaceSSP1, PlaceSSP2}},
        {1, {PlaceSP1, PlaceSP2, PlaceSP3, PlaceSP4, PlaceSP5, PlaceSSP1, PlaceSSP2}},
        {7, {Place1B, PlaceAny1, PlaceAny2}},
        {11, {PlaceLF, PlaceCF, PlaceRF, PlaceAny1, PlaceAny2}},
        {3, {PlaceRP1, PlaceRP2, PlaceRP3, PlaceRP4, PlaceRP5}},
        {4, {}},
        {0, {}},
    };
    for (const Case& c : cases)
        for (int p = 1; p <= kRosterEntries; ++p)
            EXPECT_EQ(rosterPlaceTakes(p, c.pool), c.places.count(p) == 1) << "pool " << c.pool << " place " << p;
}

TEST_F(SlotRosterTest, TeamNamesLoseTheForbiddenCharacters)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Ft. Ellis Pilots!", "Ft Ellis Pilots"},
        {"St. Louis Browns!", "St Louis Browns"},
        {"~`!@#$%^&*()-{}|_/\\?<>';:+=,.", ""},
        {"The \"Big\" 9", "The \"Big\" 9"},
    };
    for (const auto& [typed, clean] : cases)
        EXPECT_EQ(teamNameClean(typed), clean) << typed;
}

TEST_F(SlotRosterTest, DropTestsInTheirOrder)
{
    SlotRoster roster;
    roster[PlaceC1 - 1] = entry("J. Early", "C", 2042); // sim 42 in another season record
    // AT_INDEX.DB lines: last, first, era, B/T, B/T, sim id, database id, pools
    const std::string outfielder = "Walker,Ann,05,L/L,L/L,77,1077,11";
    const std::string utility = "Moss,Ben,05,R/R,R/R,78,1078,12";
    const std::string again = "Early,Jo,05,R/R,R/R,42,3042,06";
    struct Case {
        int slot;
        const char* name;
        const char* park;
        int pool;
        bool career;
        const std::string* line;
        int place;
        DropRefusal refusal;
        std::string title, textOrPlaced;
    } cases[] = {
        {0, "", "", 11, false, &outfielder, PlaceLF, DropRefusal::NoSlot, "Required Information",
         "Let's first select a team to work on from the dropdown control.{i}"},
        {1, "", "", 11, false, &outfielder, PlaceLF, DropRefusal::NoName, "Required Information",
         "Let's name this team before adding players to the rosters.{i}"},
        {1, "Pilots", "", 11, false, &outfielder, PlaceLF, DropRefusal::NoPark, "Required Information",
         "Let's choose a park venue before adding players to the rosters.{i}"},
        {1, "Pilots", "1927,AL,NYY,40,Park", 12, false, &utility, Place1B, DropRefusal::PoolRefused,
         "Action not Allowed", "This roster slot cannot receive someone from the OEB pool.{!}"},
        {1, "Pilots", "1927,AL,NYY,40,Park", 6, false, &again, PlaceC2, DropRefusal::Duplicate, "Action not Allowed",
         "You can't have multiple instances of Jo Early on this team.{!}"},
        // the same player dropped on the place that holds him is allowed
        {1, "Pilots", "1927,AL,NYY,40,Park", 6, false, &again, PlaceC1, DropRefusal::None, "", entry("J. Early", "C", 3042)},
        {1, "Pilots", "1927,AL,NYY,40,Park", 11, true, &outfielder, PlaceLF, DropRefusal::None, "",
         entry(std::string("A. Walker") + kCareerMark, "OF", 1077)},
        {1, "Pilots", "1927,AL,NYY,40,Park", 12, true, &utility, PlaceUT2, DropRefusal::None, "",
         entry("B. Moss", "OEB", 1078)},
    };
    for (const Case& c : cases) {
        DropAsk ask;
        ask.slot = c.slot;
        ask.teamName = c.name;
        ask.park = c.park;
        ask.pool = c.pool;
        ask.career = c.career;
        ask.line = *c.line;
        const DropAnswer a = rosterDrop(roster, c.place, ask, kSims);
        EXPECT_EQ(a.refusal, c.refusal) << c.textOrPlaced;
        EXPECT_EQ(a.title, c.title);
        EXPECT_EQ(c.refusal == DropRefusal::None ? a.placed : a.text, c.textOrPlaced);
    }
}

std::vector<FranchisePlayer> players(const std::string& code, int count, int firstId)
{
    std::vector<FranchisePlayer> out;
    for (int i = 0; i < count; ++i)
        out.push_back({entry("P. Player" + std::to_string(firstId + i), code, firstId + i), code, simOf(firstId + i)});
    return out;
}

std::string codeAt(const SlotRoster& r, int place)
{
    const std::string& t = r[static_cast<size_t>(place - 1)];
    return t.empty() ? "" : t.substr(t.find(", ") + 2, t.find(' ', t.find(", ") + 2) - t.find(", ") - 2);
}

TEST_F(SlotRosterTest, FranchiseLoadFillsByPasses)
{
    { // three catchers: the third stays out
        SlotRoster r;
        franchisePlace(r, players("C", 3, 101), {}, kSims);
        EXPECT_EQ(rosterPlayerId(r[PlaceC1 - 1]), 101);
        EXPECT_EQ(rosterPlayerId(r[PlaceC2 - 1]), 102);
        EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const std::string& t) { return !t.empty(); }), 2);
    }
    { // six outfielders: LF, CF, RF, both ANY; the sixth stays out
        SlotRoster r;
        franchisePlace(r, players("OF", 6, 201), {}, kSims);
        const int places[] = {PlaceLF, PlaceCF, PlaceRF, PlaceAny1, PlaceAny2};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rosterPlayerId(r[static_cast<size_t>(places[i] - 1)]), 201 + i);
        EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const std::string& t) { return !t.empty(); }), 5);
    }
    { // six starters and a spot starter
        SlotRoster r;
        std::vector<FranchisePlayer> staff = players("SP", 6, 301);
        const auto spot = players("SSP", 1, 401);
        staff.insert(staff.end(), spot.begin(), spot.end());
        franchisePlace(r, {}, staff, kSims);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rosterPlayerId(r[static_cast<size_t>(PlaceSP1 + i - 1)]), 301 + i);
        EXPECT_EQ(rosterPlayerId(r[PlaceSSP1 - 1]), 401);
        EXPECT_EQ(rosterPlayerId(r[PlaceSSP2 - 1]), 306);
        EXPECT_EQ(codeAt(r, PlaceSSP2), "SP");
    }
    { // a reliever when the bullpen is full lands on a free SSP place as SSP
        SlotRoster r;
        franchisePlace(r, {}, players("RP", 6, 501), kSims);
        EXPECT_EQ(rosterPlayerId(r[PlaceSSP1 - 1]), 506);
        EXPECT_EQ(codeAt(r, PlaceSSP1), "SSP");
    }
    { // a player the slot holds (another season record) is not placed again;
      // filled places stay
        SlotRoster r;
        r[PlaceC1 - 1] = entry("Q. Kept", "C", 1601); // sim 601
        franchisePlace(r, players("C", 1, 601), players("OEP", 1, 701), kSims);
        EXPECT_EQ(rosterPlayerId(r[PlaceC1 - 1]), 1601);
        EXPECT_TRUE(r[PlaceC2 - 1].empty());
        EXPECT_EQ(codeAt(r, PlaceRP1), "RP"); // a pitcher of another pool only as RP in pass 3
    }
}

TEST_F(SlotRosterTest, FranchiseParkTextAndAParkOutsideTheTables)
{
    LeagueData d;
    createLeagueArrays(d);
    ASSERT_TRUE(d.gTeamPark.store(2, "Forbes Field,1927,1,33"));
    const FranchisePark park = franchisePark(d, 2);
    EXPECT_EQ(park.text, "1927,NL,PIT,33,Forbes Field");
    EXPECT_EQ(park.league, 1);
    EXPECT_EQ(park.city, 33);
    EXPECT_EQ(park.season, 1927);
    // a league or city no table has is a run-time error of the load
    for (const char* entry : {"Lost Park,1927,20,33", "Lost Park,1927,1,90"}) {
        ASSERT_TRUE(d.gTeamPark.store(2, entry));
        try {
            franchisePark(d, 2);
            ADD_FAILURE() << entry;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number, kErrSubscript) << entry;
        }
    }
    EXPECT_EQ(localLoadErrorText(9), "Error 9 processing local team load in Team Designer.");
    EXPECT_EQ(rosterImportErrorText(9), "Error  9 populating negro team rosters.");
}

// ---- The import's placement ---------------------------------------------------------------

std::string batter(int pa, const std::string& code, int id, int lf = 0, int cf = 0, int rf = 0)
{
    return zeroPadded(pa, 4) + ",B. Batter" + std::to_string(id) + "," + code + "," + std::to_string(id) + "," +
           std::to_string(lf) + "," + std::to_string(cf) + "," + std::to_string(rf);
}

TEST_F(SlotRosterTest, ImportBattersBySweeps)
{
    SlotRoster r;
    r[Place2B - 1] = entry("T. Taken", "2B", 999);
    const std::vector<std::string> entries = {
        batter(500, "2B", 11),                  // his place taken: the second ANY in sweep 2
        batter(450, "OF", 12, 40, 40, 10),      // stays OF: the first ANY in sweep 1
        batter(400, "C", 13), batter(390, "C", 14),
        batter(380, "C", 15),                   // a third catcher: overflow (OEB) in sweep 3 only
        batter(370, "OF", 16, 50, 10, 10),      // LF
        batter(360, "P", 17),                   // overflow
    };
    importPlaceBatters(r, entries, static_cast<int>(entries.size()), kSims);
    EXPECT_EQ(rosterPlayerId(r[PlaceAny2 - 1]), 11);
    EXPECT_EQ(rosterPlayerId(r[PlaceAny1 - 1]), 12);
    EXPECT_EQ(codeAt(r, PlaceAny1), "OF");
    EXPECT_EQ(rosterPlayerId(r[PlaceLF - 1]), 16);
    EXPECT_EQ(codeAt(r, PlaceLF), "LF");
    EXPECT_EQ(rosterPlayerId(r[PlaceUT1 - 1]), 15);
    EXPECT_EQ(codeAt(r, PlaceUT1), "OEB");
    EXPECT_EQ(rosterPlayerId(r[PlaceUT2 - 1]), 17);
}

TEST_F(SlotRosterTest, ImportPitchersStartersByStarts)
{
    SlotRoster r;
    auto pitcher = [](int bf, int id, int starts, int relief) {
        return zeroPadded(bf, 4) + ",A. Arm" + std::to_string(id) + ",P," + std::to_string(id) + ",30," +
               std::to_string(starts) + "," + std::to_string(relief);
    };
    const std::vector<std::string> entries = {pitcher(800, 21, 10, 10), pitcher(700, 22, 2, 20)};
    importPlacePitchers(r, entries, 2, kSims);
    EXPECT_EQ(rosterPlayerId(r[PlaceSP1 - 1]), 21); // as many starts as relief appearances: a starter
    EXPECT_EQ(codeAt(r, PlaceSP1), "SP");
    EXPECT_EQ(rosterPlayerId(r[PlaceRP1 - 1]), 22);
    EXPECT_EQ(codeAt(r, PlaceRP1), "RP");
}

TEST_F(SlotRosterTest, OutfieldPositionsAndSeasonWindows)
{
    EXPECT_EQ(outfieldPosition(40, 40, 10), "OF");
    EXPECT_EQ(outfieldPosition(41, 40, 10), "LF");
    EXPECT_EQ(outfieldPosition(1, 40, 10), "CF");
    EXPECT_EQ(outfieldPosition(1, 4, 10), "RF");
    EXPECT_EQ(outfieldPosition(0, 0, 0), "OF");
    const std::pair<int, std::pair<int, int>> windows[] = {
        {1946, {1938, 1948}}, {1920, {1920, 1930}}, {1930, {1925, 1935}}};
    for (const auto& [season, w] : windows) {
        EXPECT_EQ(negroSeasonWindow(season).first, w.first) << season;
        EXPECT_EQ(negroSeasonWindow(season).last, w.second) << season;
    }
}

TEST_F(SlotRosterTest, LiveTeamItemsLeaveOutCustomLeagues)
{
    const std::vector<LiveTeamRow> rows = {
        {"Heritage League", 7, "Bay City Admirals", "Heritage"},
        {"Custom - Owner", 3, "Pilots", "DemoCustom"},
        {"Spring League 10", 12, "Harbor Kings", "Spring10"},
    };
    const std::vector<std::string> items = liveTeamItems(rows);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "Please Select ...");
    EXPECT_EQ(items[1], "07: Bay City Admirals: Heritage");
    EXPECT_EQ(items[2], "12: Harbor Kings: Spring10"); // a folder ending in 0 stays whole
    const LiveTeamChoice c = liveTeamChoice(items[2]);
    EXPECT_EQ(c.team, 12);
    EXPECT_EQ(c.teamName, "Harbor Kings");
    EXPECT_EQ(c.alias, "Spring10");
    EXPECT_EQ(liveTeamItems({}), std::vector<std::string>{"Please Select ..."});
}

} // namespace
