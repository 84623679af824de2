// The team slot designer FORM30B driven as the owner drives it, over the
// generator's small data folder: the slot choice and its reopening, Erase
// Slot through the designer's posted Save (a stand-in designer form saves
// as the designer's Save button does), the pool list and its city filter,
// drops on the roster places, the load of a second installed league's
// franchise (the program's league untouched) and the Negro League Teams list
// fetched again after reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/window_dispatch.h"
#include "engines/customleague/historicalmatch.h"
#include "engines/customleague/slotpark.h"
#include "engines/customleague/slotroster.h"
#include "engines/customleague/teamimport.h"
#include "engines/stats/atindex_lines.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/random.h"
#include "frame/session.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/statcluster.h"
#include "leaguedata/teamaccess.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"
#include "support/programstate.h"
#include "support/tempdir.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/customleague/designer_slots.h"
#include "windows/customleague/slot_designer.h"
#include "windows/customleague/slot_designer_controls.h"
#include "windows/customleague/slot_designer_shared.h"

namespace fs = std::filesystem;
using C = SlotDesignerControl;

namespace {

int gSaves = 0;

// The designer stands in for itself: its Save button saves as the real one does.
void designerEvents(std::string& form, int& cid, int& cmsg, int& cval, int& cancel)
{
    if (upperAscii(form) == "FORM30") {
        if (cid == kDesignerSaveButton && cmsg == kit::EvPosted) {
            ++gSaves;
            leagueDesignSaveWithSlot(leagueDesignWorkingCopy(nb_data_loc));
        }
        return;
    }
    EZ_Events(form, cid, cmsg, cval, cancel);
}
void designerDesign(const std::string& form)
{
    if (upperAscii(form) != "FORM30")
        EZ_DesignWindow(form);
}

std::string place(int n) { return kSlotDesigner.text(rosterPlaceControl(n)); }

class SlotDesigner : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerWindow(slotDesignerWindow());
        datagen::DataFolderOptions o;
        o.photos = false;
        folder() = hlxtest::cachedDataFolder(o);
    }
    static std::string& folder()
    {
        static std::string f;
        return f;
    }
    void SetUp() override
    {
        nb_data_loc = folder();
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        // no league server: the live teams' question fails at once, whatever link another test left
        gServerLink = ServerLinkSettings{};
        ASSERT_EQ(openReferenceDatabases(), 0);
        createProgramArrays();
        programTablesFill();
        definePalette();
        atIndexLoad();
        gDesignerBuffer.assign(50, ' ');
        kit::setCallbacks({nullptr, designerDesign, designerEvents});
        kit::test::setScriptedBoxes(true);
        kit::test::clearScriptedAnswers();
        kit::test::takeRecordedBoxes();
        moduleServices() = ModuleServices{};
        gLeagueDesign = LeagueDesign{};
        gLeagueDesign.leagueName = "Custom_test";
        gLeagueDesign.alias = "Pilots League";
        gLeagueDesign.slotTeamName[1] = "Harbor Lights";
        gLeagueDesign.slotPark[1] = "1927,AL,NYY,40,Stadium,";
        gLeagueDesign.slotTeamName[9] = "Ft Ellis Pilots";
        gLeagueDesign.slotPark[9] = "1931,NL,BRO,6,Field,";
        gLeagueDesign.slotRoster[9] = rosterText("Ann", "Walker", false, "1B", 11) + "||" +
                                      rosterText("Ben", "Moss", false, "3B", 12);
        gSlotDesignerLayout = 1;
        gSlotDesignerSlot = 0;
        gPoolChoice = gCityChoice = 0;
        gLastNegroTeamKey.clear();
        gSaves = 0;
        kit::formCreate("FORM30", "designer", 0, 0, 40, 20);
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        closeReferenceDatabases();
        moduleServices() = ModuleServices{};
        std::error_code ec;
        fs::remove(leagueDesignWorkingCopy(nb_data_loc), ec);
        fs::remove_all(fs::path(nb_data_loc) / "Leagues", ec);
    }
    static void open()
    {
        FORM30B_Display("FORM30");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kSlotDesigner.name()));
    }
    // The designer open on its live teams page, the combo holding `items` as
    // the server would list the account's franchises (without a league
    // server the page's own list stays unfilled).
    static void openOnLiveTeams(const std::vector<std::string>& items)
    {
        open();
        const std::string f = kSlotDesigner.name();
        const int combo = kSlotDesigner.id(C::LiveTeams);
        ASSERT_TRUE(kit::test::chooseItem(f, kSlotDesigner.id(C::Tabs), 1));
        kit::test::waitIdle();
        kit::clearItems(f, combo);
        for (const std::string& item : items)
            kit::addItem(f, combo, item);
    }
    static void reopen()
    {
        kit::formClose(kSlotDesigner.name());
        kit::test::waitIdle();
        open();
    }
    static int rows(C list) { return kSlotDesigner.call(kit::lvRowCount, list); }
    static std::vector<std::string> boxes()
    {
        std::vector<std::string> out;
        for (const auto& b : kit::test::takeRecordedBoxes())
            out.push_back(b.title + ": " + b.text);
        return out;
    }

    // the link and the folders the test points elsewhere
    hlxtest::SavedValues<ServerLinkSettings, std::string, std::string> savedLink_{gServerLink, nb_data_loc,
                                                                                  nb_prog_loc};
};

TEST_F(SlotDesigner, OpensOnTheSlotLastEditedAndShowsIt)
{
    open();
    EXPECT_EQ(kSlotDesigner.selected(C::Slot), 1) << "slot 0 opens slot 1";
    EXPECT_EQ(kSlotDesigner.text(C::TeamName), "Harbor Lights");
    EXPECT_EQ(kSlotDesigner.text(C::Identity), replaceAll(slotDesignerCaption("Pilots League", 1, 1), "|", "\n"));

    ASSERT_TRUE(kit::test::chooseItem(kSlotDesigner.name(), kSlotDesigner.id(C::Slot), 9));
    EXPECT_EQ(kSlotDesigner.text(C::TeamName), "Ft Ellis Pilots");
    EXPECT_EQ(slotDesignerParkText(), "1931,NL,BRO,6,Field,");
    // the owner reads the park by its name, its season, league and city
    EXPECT_EQ(kSlotDesigner.text(C::ParkText), "Field (1931 NL, BRO)");
    // a roster of three fields: the rest stays empty
    EXPECT_EQ(place(1), rosterText("Ann", "Walker", false, "1B", 11));
    EXPECT_EQ(place(2), "");
    EXPECT_EQ(place(3), rosterText("Ben", "Moss", false, "3B", 12));
    for (int p = 4; p <= kRosterEntries; ++p)
        EXPECT_EQ(place(p), "") << p;

    // "Please Select ..." changes nothing
    ASSERT_TRUE(kit::test::chooseItem(kSlotDesigner.name(), kSlotDesigner.id(C::Slot), 0));
    EXPECT_EQ(gSlotDesignerSlot, 9);
    EXPECT_EQ(kSlotDesigner.text(C::TeamName), "Ft Ellis Pilots");

    reopen();
    EXPECT_EQ(kSlotDesigner.selected(C::Slot), 9);
    EXPECT_EQ(kSlotDesigner.text(C::TeamName), "Ft Ellis Pilots");
}

TEST_F(SlotDesigner, SlotChoicesFollowTheLayout)
{
    const std::pair<int, int> cases[] = {{1, 25}, {2, 17}, {3, 0}};
    for (const auto& [layout, items] : cases) {
        gSlotDesignerLayout = layout;
        open();
        EXPECT_EQ(kSlotDesigner.itemCount(C::Slot), items) << layout;
        if (items > 0) {
            EXPECT_EQ(kSlotDesigner.itemText(C::Slot, items - 1),
                      layout == 1 ? "NL West, Team Slot #24" : "NL, Team Slot #16");
        }
        kit::formClose(kSlotDesigner.name());
        kit::test::waitIdle();
    }
}

TEST_F(SlotDesigner, EraseSlotEmptiesControlsArraysAndTheFile)
{
    gSlotDesignerSlot = 9;
    open();
    ASSERT_TRUE(kit::test::click(kSlotDesigner.name(), kSlotDesigner.id(C::EraseSlot)));
    kit::test::waitIdle();
    EXPECT_EQ(kSlotDesigner.text(C::TeamName), "");
    EXPECT_EQ(kSlotDesigner.text(C::ParkText), "");
    EXPECT_EQ(place(1), "");
    EXPECT_TRUE(gLeagueDesign.slotTeamName[9].empty());
    EXPECT_TRUE(gLeagueDesign.slotRoster[9].empty());
    EXPECT_TRUE(gLeagueDesign.slotPark[9].empty());
    EXPECT_EQ(gSaves, 1);
    LeagueDesign back;
    ASSERT_EQ(leagueDesignLoad(leagueDesignWorkingCopy(nb_data_loc), back, [] { return std::string("x"); }, {}), 1);
    EXPECT_TRUE(back.slotTeamName[9].empty());
    EXPECT_TRUE(back.slotRoster[9].empty());
    EXPECT_EQ(back.slotTeamName[1], "Harbor Lights");
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SlotDesigner, PoolListAndItsCityFilter)
{
    open();
    const std::string f = kSlotDesigner.name();
    const int pool = kSlotDesigner.id(C::Pool);
    ASSERT_TRUE(kit::test::chooseItem(f, pool, 10)); // Utility
    const int utility = rows(C::PlayerList);
    ASSERT_GT(utility, 0);
    for (int r = 0; r < utility; ++r)
        EXPECT_TRUE(poolLineHolds(kSlotDesigner.call(kit::lvCell, C::PlayerList, r, 5), 12));
    ASSERT_TRUE(kit::test::chooseItem(f, pool, 0));
    EXPECT_EQ(rows(C::PlayerList), 0) << "pool 0 empties the list";

    // no city chosen yet: the whole pool
    EXPECT_EQ(kSlotDesigner.selected(C::City), -1);
    ASSERT_TRUE(kit::test::chooseItem(f, pool, 9)); // Outfielders
    const int whole = rows(C::PlayerList);
    ASSERT_GT(whole, 0);
    // the city of the first outfielder's first season
    const std::string line = kSlotDesigner.call(kit::lvCell, C::PlayerList, 0, 5);
    const int city = [&] {
        const std::string ids = getRecStr(textToInt(fieldOfText(line, 6, ',')), "FR");
        return db2Get(idStructureIds(ids).front(), 3);
    }();
    ASSERT_GE(city, 1);
    ASSERT_TRUE(kit::test::chooseItem(f, kSlotDesigner.id(C::City), city - 1));
    EXPECT_EQ(gCityChoice, city);
    const int filtered = rows(C::PlayerList);
    EXPECT_GE(filtered, 1);
    EXPECT_LE(filtered, whole);
    for (int r = 0; r < filtered; ++r) {
        const std::string l = kSlotDesigner.call(kit::lvCell, C::PlayerList, r, 5);
        EXPECT_EQ(cityFilter(textToInt(fieldOfText(l, 6, ',')), city, 11), 1) << l;
    }
    // across a reopening the combo shows the city and the searches keep it
    reopen();
    EXPECT_EQ(kSlotDesigner.selected(C::City), city - 1);
    EXPECT_EQ(kSlotDesigner.selected(C::Pool), 0);
    ASSERT_TRUE(kit::test::chooseItem(f, pool, 9));
    EXPECT_EQ(rows(C::PlayerList), filtered);
}

TEST_F(SlotDesigner, DropsOnTheRosterPlaces)
{
    gSlotDesignerSlot = 1;
    open();
    const std::string f = kSlotDesigner.name();
    const int list = kSlotDesigner.id(C::PlayerList);
    ASSERT_TRUE(kit::test::chooseItem(f, kSlotDesigner.id(C::Pool), 10)); // Utility
    ASSERT_GT(rows(C::PlayerList), 0);
    const std::string line = kSlotDesigner.call(kit::lvCell, C::PlayerList, 0, 5);
    auto drop = [&](SlotDesignerControl target) {
        return kit::test::dragAndDrop(f, list, 0, f, kSlotDesigner.id(target), 4, 4);
    };
    ASSERT_TRUE(drop(rosterPlaceControl(PlaceUT1)));
    kit::test::waitIdle();
    EXPECT_EQ(rosterPlayerId(place(PlaceUT1)), textToInt(fieldOfText(line, 7, ',')));
    EXPECT_NE(place(PlaceUT1).find(", OEB"), std::string::npos);
    EXPECT_EQ(gSaves, 1);
    // never on 1B; the same player not twice; labels and the park text take nothing
    kit::test::scriptAnswer("OK");
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(drop(rosterPlaceControl(Place1B)));
    ASSERT_TRUE(drop(rosterPlaceControl(PlaceAny1)));
    ASSERT_TRUE(drop(rosterCaptionControl(PlaceUT2)));
    ASSERT_TRUE(drop(C::ParkText));
    kit::test::waitIdle();
    const std::string name = fieldOfText(line, 2, ',') + " " + fieldOfText(line, 1, ',');
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Action not Allowed: This roster slot cannot receive someone from the OEB pool.{!}",
                           "Action not Allowed: You can't have multiple instances of " + name + " on this team.{!}"}));
    EXPECT_EQ(place(Place1B), "");
    EXPECT_EQ(place(PlaceAny1), "");
    EXPECT_EQ(gSaves, 1);

    // a slot without a name asks for one first
    kSlotDesigner.setText(C::TeamName, "");
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(drop(rosterPlaceControl(PlaceUT2)));
    kit::test::waitIdle();
    EXPECT_EQ(boxes(), std::vector<std::string>{
                           "Required Information: Let's name this team before adding players to the rosters.{i}"});
}

TEST_F(SlotDesigner, NegroLeagueTeamsAreFetchedAgainAfterReopening)
{
    open();
    const std::string f = kSlotDesigner.name();
    ASSERT_TRUE(kit::test::chooseItem(f, kSlotDesigner.id(C::Tabs), 2));
    kit::test::waitIdle();
    EXPECT_EQ(gNegroTeamsFilled, 1);
    const int listed = rows(C::NegroTeams);
    kit::formClose(f);
    kit::test::waitIdle();
    EXPECT_EQ(gNegroTeamsFilled, 0);
    open();
    EXPECT_EQ(rows(C::NegroTeams), 0);
    ASSERT_TRUE(kit::test::chooseItem(f, kSlotDesigner.id(C::Tabs), 2));
    kit::test::waitIdle();
    EXPECT_EQ(rows(C::NegroTeams), listed);
    EXPECT_EQ(gNegroTeamsFilled, 1);
}

// ---- The load of an installed league's franchise ----------------------------------------

// A league installed beside the program's: its stat cluster and team file
// in the data folder's league folder of the alias.
void installLeague(const std::string& alias, LeagueData& d)
{
    SessionSnapshot s = takeSessionSnapshot();
    s.alias = alias;
    s.leagueDir = "Leagues\\" + alias + "\\";
    fs::create_directories(fs::path(nb_data_loc) / "Leagues" / alias / "Archive");
    SessionOnThread in(s);
    writeStatCluster(d);
    ASSERT_TRUE(writeTeamDH(0, "", d, "5:3:7:2:9:14"));
}

LeagueData franchiseLeague(int seed)
{
    LeagueModelOptions opt;
    opt.teams = 6;
    opt.myTeam = 2;
    opt.seed = seed;
    opt.folder = {datagen::DataFolderSize::Small, 1};
    LeagueData d = hlxtest::generatedLeague(opt);
    d.gMyTeam = 4;
    d.gMyTeamName = d.gTeamName.value(4);
    return d;
}

TEST_F(SlotDesigner, FranchiseLoadLeavesTheProgramsLeagueAlone)
{
    // the program's league, and a second installed league beside it
    LeagueData second = franchiseLeague(77);
    installLeague("Second", second);
    const std::string mine = (fs::path(nb_data_loc) / "Leagues" / "Heritage" / "REMNANT.ORF").string();
    fs::create_directories(fs::path(mine).parent_path());
    { std::ofstream(mine, std::ios::binary) << "the loaded league's cluster"; }
    const std::string savedAlias = gLeagueAlias, savedDir = gLeagueDir;
    gLeagueAlias = "Heritage";
    gLeagueDir = "Leagues\\Heritage\\";
    gLeague.gMyTeam = 7;
    gLeague.gMyTeamName = "Bay City Admirals";
    gLeague.gCustomLeague = 0;

    gSlotDesignerSlot = 9; // named: the name stays
    openOnLiveTeams({"Please Select ...", "04: " + second.gMyTeamName + ": Second", "05: Lost Team: Missing"});
    const std::string f = kSlotDesigner.name();
    const int combo = kSlotDesigner.id(C::LiveTeams);
    ASSERT_TRUE(kit::test::chooseItem(f, combo, 1));
    kit::test::waitIdle();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(kSlotDesigner.text(C::TeamName), "Ft Ellis Pilots");
    EXPECT_EQ(fieldOfText(slotDesignerParkText(), 5, ','), fieldOfText(second.gTeamPark.value(4), 1, ','));
    int filled = 0;
    for (int p = 1; p <= kRosterEntries; ++p)
        filled += place(p).empty() ? 0 : 1;
    EXPECT_GT(filled, 2) << "the franchise's players fill empty places";
    EXPECT_EQ(place(1), rosterText("Ann", "Walker", false, "1B", 11)) << "a filled place stays";

    for (int box = 0; box < 3; ++box) // the reader's two boxes, then the load's
        kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::chooseItem(f, combo, 2));
    kit::test::waitIdle();
    const std::vector<std::string> shown = boxes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), ": Unsuccessful Read");

    EXPECT_EQ(gLeagueAlias, "Heritage");
    EXPECT_EQ(gLeagueDir, "Leagues\\Heritage\\");
    EXPECT_EQ(gLeague.gMyTeam, 7);
    EXPECT_EQ(gLeague.gMyTeamName, "Bay City Admirals");
    EXPECT_EQ(gLeague.gCustomLeague, 0);
    EXPECT_EQ(hlxtest::readFile(mine), "the loaded league's cluster");
    gLeagueAlias = savedAlias;
    gLeagueDir = savedDir;
}

// A run-time error of the load (a franchise park of a league no table has)
// shows its box; the name it gave an unnamed slot stays, nothing is placed.
TEST_F(SlotDesigner, ARunTimeErrorOfTheLoadShowsItsBox)
{
    LeagueData broken = franchiseLeague(78);
    ASSERT_TRUE(broken.gTeamPark.store(4, "Lost Park,1927,20,33"));
    installLeague("Broken", broken);
    gSlotDesignerSlot = 2;
    openOnLiveTeams({"Please Select ...", "04: " + broken.gMyTeamName + ": Broken"});
    const std::string f = kSlotDesigner.name();
    const int combo = kSlotDesigner.id(C::LiveTeams);
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::chooseItem(f, combo, 1));
    kit::test::waitIdle();
    EXPECT_EQ(boxes(), std::vector<std::string>{": Error 9 processing local team load in Team Designer."});
    EXPECT_EQ(kSlotDesigner.text(C::TeamName), broken.gTeamName.value(4));
    EXPECT_EQ(kSlotDesigner.text(C::ParkText), "");
    for (int p = 1; p <= kRosterEntries; ++p)
        EXPECT_EQ(place(p), "") << p;
    EXPECT_TRUE(gLeagueDesign.slotRoster[2].empty());
    EXPECT_TRUE(gLeagueDesign.slotPark[2].empty());
}

// ---- The Negro-league team imports ------------------------------------------------------

// Over a copy of the player database in which one Negro-league team season
// has six decided games (the only one listed); the rosters filled by the
// import's passes.
class SlotDesignerImport : public SlotDesigner {
protected:
    void SetUp() override
    {
        SlotDesigner::SetUp();
        fs::create_directories(dir_.path() / "dat");
        gDb1File.close();
        gDb2File.close();
        for (const char* f : {"db1_struct.db", "db2_struct.db"})
            fs::copy_file(fs::path(folder()) / "dat" / f, dir_.path() / "dat" / f);
        ASSERT_EQ(gDb1File.open((dir_.path() / "dat" / "db1_struct.db").string(), RecordFile::Access::Read), 0);
        ASSERT_EQ(gDb2File.open((dir_.path() / "dat" / "db2_struct.db").string(), RecordFile::Access::ReadWrite), 0);
        records_ = playerRecordCount();
        std::string first;
        for (int id = 1; id <= records_ && db2Get(id, 2) <= 1948; ++id)
            if (db2Get(id, 1) >= 7) {
                const std::string team = std::to_string(db2Get(id, 2)) + db1Get(id, 25);
                if (first.empty())
                    first = team;
                if (team == first)
                    team_.push_back(id);
                ASSERT_EQ(db2Put(id, 316, 0), 1);
                ASSERT_EQ(db2Put(id, 317, 0), 1);
            }
        ASSERT_FALSE(team_.empty()) << "the small folder has Negro-league team seasons";
        ASSERT_EQ(db2Put(team_.front(), 316, 4), 1);
        ASSERT_EQ(db2Put(team_.front(), 317, 2), 1);
        bool stopped = false;
        const std::vector<NegroTeamRow> listed = negroTeamList(records_, nullptr, stopped);
        ASSERT_EQ(listed.size(), 1u);
        key_ = listed[0].key;
        gSlotDesignerSlot = 2;
    }
    // The designer open on the Negro League Teams page, its one team listed.
    void openOnTheTeams()
    {
        open();
        ASSERT_TRUE(kit::test::chooseItem(kSlotDesigner.name(), kSlotDesigner.id(C::Tabs), 2));
        kit::test::waitIdle();
        ASSERT_EQ(rows(C::NegroTeams), 1);
    }
    static void importTheTeam()
    {
        ASSERT_TRUE(kit::test::clickItem(kSlotDesigner.name(), kSlotDesigner.id(C::NegroTeams), 0));
        kit::test::waitIdle();
    }
    static SlotRoster shown()
    {
        SlotRoster r;
        for (int p = 1; p <= kRosterEntries; ++p)
            r[static_cast<size_t>(p - 1)] = place(p);
        return r;
    }
    static int filled()
    {
        int n = 0;
        for (int p = 1; p <= kRosterEntries; ++p)
            n += place(p).empty() ? 0 : 1;
        return n;
    }
    hlxtest::TempDir dir_;
    int records_ = 0;
    std::vector<int> team_;
    std::string key_;
};

// Importing into a slot without a name names it (season and franchise) and
// makes the team the one whose abbreviation a park list click stores; a
// slot with a name keeps it and the last team stays as it was.
TEST_F(SlotDesignerImport, NamesAnUnnamedSlotOnly)
{
    const NegroTeamKey team = negroTeamKeyOf(key_);
    const std::string earlier = "1931.08.33.Earlier Team.NN2.ET";
    struct Case {
        const char* name;
        std::string nameAfter, lastKey;
    } const cases[] = {
        {"", fieldOfText(key_, 1, '.') + " " + team.franchise, key_},
        {"Bay Stars", "Bay Stars", earlier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gLeagueDesign.slotTeamName[2] = c.name;
        gLeagueDesign.slotPark[2].clear();
        gLeagueDesign.slotRoster[2].clear();
        gLastNegroTeamKey = earlier;
        openOnTheTeams();
        importTheTeam();
        EXPECT_EQ(kSlotDesigner.text(C::TeamName), c.nameAfter);
        EXPECT_EQ(gLastNegroTeamKey, c.lastKey);
        EXPECT_GT(filled(), 0);
        EXPECT_EQ(kSlotDesigner.text(C::Status), "");
        EXPECT_TRUE(boxes().empty());
        // a park list click takes the last team's abbreviation as team code
        ASSERT_GT(rows(C::ParkList), 0);
        ASSERT_TRUE(kit::test::clickItem(kSlotDesigner.name(), kSlotDesigner.id(C::ParkList), 0));
        kit::test::waitIdle();
        EXPECT_EQ(numberedField(slotDesignerParkText(), 6, ','), lastNegroTeamCode(c.lastKey));
        EXPECT_EQ(gLeagueDesign.slotTeamName[2], c.nameAfter) << "saved";
        kit::formClose(kSlotDesigner.name());
        kit::test::waitIdle();
    }
}

// The park an import brings: taken when the slot has none, kept without a
// question when the slot's park has no name, asked for when it has one; the
// roster is imported whatever the answer.
TEST_F(SlotDesignerImport, AskBeforeReplacingANamedPark)
{
    const ImportPark brought = importPark(key_);
    const std::string nameless = "1927,AL,NY ,30,,";
    const std::string named = "1927,AL,NY ,30,Stadium,";
    const std::string question = "Ballpark Assignment: Replace currently-assigned park: Stadium?{?}";
    struct Case {
        std::string park;
        const char* answer;
        std::string parkAfter;
        std::vector<std::string> boxes;
    } const cases[] = {
        {"", "", brought.text, {}},
        {nameless, "", nameless, {}},
        {named, "No", named, {question}},
        {named, "Yes", brought.text, {question}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.park + " " + c.answer);
        gLeagueDesign.slotTeamName[2] = "Bay Stars";
        gLeagueDesign.slotPark[2] = c.park;
        gLeagueDesign.slotRoster[2].clear();
        openOnTheTeams();
        if (*c.answer)
            kit::test::scriptAnswer(c.answer);
        importTheTeam();
        EXPECT_EQ(slotDesignerParkText(), c.parkAfter);
        EXPECT_EQ(kSlotDesigner.text(C::ParkText), slotParkShown(c.parkAfter));
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_GT(filled(), 0) << "the roster is imported";
        kit::formClose(kSlotDesigner.name());
        kit::test::waitIdle();
    }
}

// When the team's own players leave no place empty, no fill pass runs: the
// fill options are not read and no random number is drawn.
TEST_F(SlotDesignerImport, APassZeroThatFillsEveryPlaceEndsTheImport)
{
    // every place held by a filler but one the team's own players take
    const NegroTeamKey team = negroTeamKeyOf(key_);
    SlotRoster alone;
    ImportCandidates c0;
    ASSERT_TRUE(importPass(team, 0, kFillNegro, c0, alone, records_, nullptr));
    const auto taken = std::find_if(alone.begin(), alone.end(), [](const std::string& t) { return !t.empty(); });
    ASSERT_NE(taken, alone.end());
    SlotRoster start;
    start.fill("Z. Filler, OEB" + std::string(50, ' ') + ", #0");
    start[static_cast<size_t>(taken - alone.begin())].clear();
    SlotRoster expected = start;
    ImportCandidates c1;
    ASSERT_TRUE(importPass(team, 0, kFillNegro, c1, expected, records_, nullptr));
    ASSERT_FALSE(rosterHasEmptyPlace(expected));

    gLeagueDesign.slotTeamName[2] = "Bay Stars";
    gLeagueDesign.slotPark[2] = "1927,AL,NY ,30,,";
    gLeagueDesign.slotRoster[2] = slotRosterJoined(start);
    openOnTheTeams();
    ASSERT_TRUE(kit::test::click(kSlotDesigner.name(), kSlotDesigner.id(C::FillMlb)));
    ASSERT_TRUE(kSlotDesigner.checked(C::FillMlb));
    mwcRandom(-31);
    const MwcState before = mwcState;
    importTheTeam();
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(mwcState == before) << "a fill pass drew its step";
    EXPECT_EQ(gSaves, 1);
    EXPECT_EQ(gLeagueDesign.slotRoster[2], slotRosterJoined(expected));
}

// A run-time error in a pass shows its box; the import goes on with the
// fill passes.
TEST_F(SlotDesignerImport, AnErrorInAPassShowsItsBoxAndTheImportGoesOn)
{
    ASSERT_EQ(db2Put(team_.back(), 15, 99), 1); // a position no table has
    gLeagueDesign.slotTeamName[2] = "Bay Stars";
    openOnTheTeams();
    ASSERT_TRUE(kSlotDesigner.checked(C::FillNegro));
    kit::test::scriptAnswer("OK");
    importTheTeam();
    EXPECT_EQ(boxes(), std::vector<std::string>{": Error  9 populating negro team rosters."});
    EXPECT_GT(filled(), 0) << "the fill passes ran";
    EXPECT_EQ(kSlotDesigner.text(C::Status), "");
    EXPECT_EQ(gSaves, 1);
}

} // namespace
