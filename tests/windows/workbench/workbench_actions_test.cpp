// The player workbench's Data Export page and picture buttons over a small
// generated data folder: the database choice and its checks, the sheet
// written through a scripted save dialog and handed to the opener, the two
// draft card buttons with their sound, the historical record views and the
// season depth, closing the workbench, and the database information window
// FORM81 with its text from the league server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/registry_workbench.h"
#include "app/window_dispatch.h"
#include "engines/rules/draft.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/csvsheet.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/sound.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "ui/module_services.h"
#include "windows/workbench/database_info_controls.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/workbench_actions.h"
#include "windows/workbench/workbench_fixture.h"

namespace {

using C = WorkbenchControl;
namespace fs = std::filesystem;

// A player of the data folder: number, first season id, pool, era, "Last,First".
struct Player {
    int number = 0, season = 0, pool = 0, era = 0;
    std::string name;
};

// The players of the data folder whose first season is of the pool, from number `after` on.
std::vector<Player> playersOfPool(int pool, int count, int after = 0)
{
    std::vector<Player> found;
    for (int n = after + 1; n <= 400 && static_cast<int>(found.size()) < count; ++n) {
        const int first = textToInt(fieldOfText(getRecStr(n, "FR"), 1, ','));
        if (first > 0 && db2Get(first, 508) == pool)
            found.push_back({n, first, pool, db2Get(first, 507), db1Get(first, 1)});
    }
    return found;
}

std::string keyOf(const Player& p)
{
    return "1," + zeroPadded(p.number, 5) + "," + zeroPadded(p.season, 6) + "," + zeroPadded(p.era, 2) + "," +
           zeroPadded(p.pool, 2) + ",R," + p.name + ",";
}

// The draft search's data line of a player: "last^first", value, number,
// first season, hand, pool code, database id, era, pool, set code.
std::string searchLine(const Player& p)
{
    const std::string last = fieldOfText(p.name, 1, ','), first = fieldOfText(p.name, 2, ',');
    return last + "^" + first + ",150," + zeroPadded(p.number, 5) + "," + getRecStr(p.number, "FY") + ",R,SP," +
           zeroPadded(p.season, 6) + "," + zeroPadded(p.era, 2) + "," + zeroPadded(p.pool, 2) + ",REG1";
}

std::vector<std::string>& openedFiles()
{
    static std::vector<std::string> files;
    return files;
}

class WorkbenchActions : public hlxtest::WorkbenchWindowTest {
protected:
    static void SetUpTestSuite() { registerWorkbenchWindows(); }
    void SetUp() override
    {
        setUpWorkbench(75);
        gCompareMode = 0;
        gAllSeasons = 1;
        gDraftListSel = 0;
        gWorkbenchCaller.clear();
        kit::test::clearScriptedFileDialogs();
        kit::test::takeSounds();
        openedFiles().clear();
        moduleServices().openExternal = [](const std::string& file) {
            openedFiles().push_back(file);
            return true;
        };
        pitchers_ = playersOfPool(1, 4);
        ASSERT_EQ(pitchers_.size(), 4u);
    }
    void TearDown() override
    {
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
        hlxtest::WorkbenchWindowTest::TearDown();
    }
    static void openOn(const std::string& key)
    {
        workbenchOpenFor("", key);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kWorkbench.name()));
    }
    static bool click(C c)
    {
        const bool clicked = kit::test::click(kWorkbench, c);
        kit::test::waitIdle();
        return clicked;
    }
    static void choose(C c, int item)
    {
        ASSERT_TRUE(kit::test::chooseItem(kWorkbench, c, item));
        kit::test::waitIdle();
    }
    // The export page with a database chosen.
    static void exportPage(int database)
    {
        choose(C::Tabs, 9);
        choose(C::ExportKind, database);
    }
    static std::vector<std::string> mittSounds()
    {
        std::vector<std::string> files;
        for (const auto& s : kit::test::takeSounds())
            files.push_back(s.what);
        return files;
    }
    // The draft search result: the players given, as draftListFill leaves it.
    static void searchResult(const std::vector<Player>& players)
    {
        gDraftPlanList.dim(ArrayBounds{0, std::max<int>(0, static_cast<int>(players.size()) - 1)});
        for (size_t i = 0; i < players.size(); ++i)
            gDraftPlanList.set(static_cast<long>(i), searchLine(players[i]));
        gDraftListSel = static_cast<int32_t>(players.size());
    }
    static std::vector<std::string> tags()
    {
        std::vector<std::string> v;
        for (long i = 1; i <= 20; ++i)
            v.push_back(gLeague.gDraftCardExtraA.get(i));
        return v;
    }

    std::vector<Player> pitchers_;
    hlxtest::SavedValues<std::string, std::string, LeagueData, int32_t, std::string, int, int32_t, int, int32_t,
                         std::string>
        saved_{nb_data_loc, nb_prog_loc, gLeague, gWorkbenchTeam, gWorkbenchPlayer, gListFontSet,
               gCompareMode, gAllSeasons, gDraftListSel, gWorkbenchCaller};
};

// ---- the Data Export page --------------------------------------------------------

TEST_F(WorkbenchActions, DatabaseChoiceSetsTheFiltersAndTheChecksKeepTheLastMessage)
{
    openOn(keyOf(pitchers_[0]));
    struct Case {
        const char* what;
        int first, last; // season items (0 "Please Select", 1 1871, ...)
        const char* message;
    };
    const int y1940 = 1940 - 1870, y1950 = 1950 - 1870;
    const Case cases[] = {
        {"1950 to 1940", y1950, y1940, "Ending season must be equal to or greater than beginning season."},
        {"last season only", 0, y1950, "You must select a beginning season."},
        {"first season only", y1950, 0, "Ending season must be equal to or greater than beginning season."},
        {"neither", 0, 0, "You must select an ending season."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exportPage(1);
        EXPECT_EQ(kit::progress(kWorkbench.name(), kWorkbench.id(C::ExportProgress)), 5);
        EXPECT_EQ(kWorkbench.itemCount(C::FirstSeason), 156);
        EXPECT_EQ(kWorkbench.itemText(C::LastSeason, 155), "2025");
        for (C on : {C::FirstSeason, C::LastSeason, C::ExportDepth, C::ExportPool, C::BuildSheet})
            EXPECT_TRUE(kWorkbench.enabled(on)) << kWorkbench.id(on);
        for (C off : {C::ExportMinPa, C::ExportMinIp})
            EXPECT_FALSE(kWorkbench.enabled(off)) << kWorkbench.id(off);
        choose(C::FirstSeason, c.first);
        choose(C::LastSeason, c.last);
        kit::test::scriptAnswer("OK");
        ASSERT_TRUE(click(C::BuildSheet));
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Important Message");
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].parentForm, kWorkbench.name());
        EXPECT_TRUE(kit::test::takeRecordedFileDialogs().empty());
    }

    // "Please Select" disables every filter and the button; a build does nothing
    exportPage(0);
    EXPECT_EQ(kit::progress(kWorkbench.name(), kWorkbench.id(C::ExportProgress)), 0);
    for (C off : {C::FirstSeason, C::LastSeason, C::ExportDepth, C::ExportPool, C::ExportMinPa, C::ExportMinIp,
                  C::BuildSheet})
        EXPECT_FALSE(kWorkbench.enabled(off)) << kWorkbench.id(off);
    click(C::BuildSheet);
    kit::test::sendEvent(kWorkbench.name(), kWorkbench.id(C::BuildSheet), kit::EvClick, 0);
    kit::test::waitIdle();
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_TRUE(kit::test::takeRecordedFileDialogs().empty());
}

TEST_F(WorkbenchActions, SheetIsWrittenThroughTheSaveDialogAndHandedToTheOpener)
{
    hlxtest::TempDir dir;
    const fs::path csvFolder = fs::path(nb_data_loc) / "csv";
    std::error_code ec;
    const bool hadCsvFolder = fs::exists(csvFolder, ec);
    // the index of the data folder's players, as the program loads it at start-up
    hlxtest::SavedValues<StrArray<1>> savedIndex{gAtIndexLines};
    ASSERT_GT(atIndexLoad(), 0);
    openOn(keyOf(pitchers_[0]));
    struct Case {
        const char* what;
        int database;
        int first, last, pool; // items of 395, 410 (Historical) and 440
        CsvSheetChoices same;  // what the sheet must equal
    };
    const Case cases[] = {
        {"historical pitchers 1871-2025", 1, 1, 155, 0, {"H", "All Pitchers", "HLX Seasons", "1871", "2025", "", ""}},
        // "Simulation" preselects 50 and 50: a build straight away exports with them
        {"simulation at once", 2, -1, -1, -1, {"S", "All Pitchers", "", "", "", "50", "50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exportPage(c.database);
        if (c.first >= 0) {
            choose(C::FirstSeason, c.first);
            choose(C::LastSeason, c.last);
            choose(C::ExportPool, c.pool);
        }
        const fs::path file = dir / (std::string(c.what).substr(0, 4) + ".csv");
        kit::test::scriptFileDialog(file.string());
        openedFiles().clear();
        ASSERT_TRUE(click(C::BuildSheet));
        const auto dialogs = kit::test::takeRecordedFileDialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_TRUE(dialogs[0].save);
        EXPECT_EQ(dialogs[0].title, "Save your .csv file");
        EXPECT_EQ(dialogs[0].filter, "Comma-Save|*.csv|All Files|*.*|");
        EXPECT_TRUE(fs::is_directory(csvFolder, ec)) << "the default folder is made when missing";
        ASSERT_TRUE(fs::exists(file, ec));
        const fs::path expected = dir / "expected.csv";
        ASSERT_EQ(csvSheet(c.same, expected.string(), [](int) {}, [] { return false; }), expected.string());
        const std::string sheet = hlxtest::readFile(file);
        EXPECT_EQ(sheet, hlxtest::readFile(expected));
        const std::string header = sheet.substr(0, sheet.find("\r\n"));
        EXPECT_EQ(header, c.database == 1 ? "Name,Year,Lg,Pool,W,L,ERA,GS,SV,IP,H,HR,BB,SO,OAV"
                                          : "Name,Pool,G,GS,W,L,SV,IP,H,ER,HR,BB,SO,ERA,OAV");
        EXPECT_GT(std::count(sheet.begin(), sheet.end(), '\n'), 1) << "rows under the header";
        EXPECT_EQ(kit::progress(kWorkbench.name(), kWorkbench.id(C::ExportProgress)), 100);
        EXPECT_EQ(openedFiles(), std::vector<std::string>{file.string()});
    }

    // a cancelled dialog writes nothing and opens nothing
    exportPage(2);
    const fs::path cancelled = dir / "cancelled.csv";
    kit::test::scriptFileDialog("");
    openedFiles().clear();
    ASSERT_TRUE(click(C::BuildSheet));
    EXPECT_EQ(kit::test::takeRecordedFileDialogs().size(), 1u);
    EXPECT_FALSE(fs::exists(cancelled, ec));
    EXPECT_TRUE(openedFiles().empty());
    EXPECT_EQ(kit::progress(kWorkbench.name(), kWorkbench.id(C::ExportProgress)), 5);

    if (!hadCsvFolder)
        fs::remove_all(csvFolder, ec);
}

// ---- the draft card buttons ------------------------------------------------------

TEST_F(WorkbenchActions, TagGoesFirstOnceAndPlaysTheMitt)
{
    const Player& p = pitchers_[1];
    for (int i = 1; i <= 20; ++i)
        gLeague.gDraftCardExtraA.set(i, zeroPadded(90000 - i, 5));
    std::vector<std::string> expected{zeroPadded(p.number, 5)};
    for (int i = 1; i <= 19; ++i)
        expected.push_back(zeroPadded(90000 - i, 5));
    const std::vector<std::string> before = tags();
    openOn(keyOf(p));
    // no search result: nothing
    ASSERT_TRUE(click(C::TagPlayer));
    EXPECT_EQ(tags(), before);
    EXPECT_TRUE(mittSounds().empty());

    searchResult({pitchers_[0], pitchers_[1]});
    const std::string name = fieldOfText(p.name, 2, ',') + " " + fieldOfText(p.name, 1, ',');
    struct Step {
        const char* what;
        std::vector<std::string> sounds;
        std::string box; // the refusal's text ("" no box)
    };
    const std::vector<Step> steps = {{"the first tag", {"xgr/mitt.wav"}, ""},
                                     {"a second tag of him", {}, name + " is already tagged.{i}"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (!s.box.empty())
            kit::test::scriptAnswer("OK");
        ASSERT_TRUE(click(C::TagPlayer));
        EXPECT_EQ(tags(), expected);
        std::vector<std::string> heard;
        for (const std::string& f : mittSounds())
            heard.push_back(replaceAll(f, "\\", "/").substr(replaceAll(f, "\\", "/").size() - 12));
        EXPECT_EQ(heard, s.sounds);
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), s.box.empty() ? 0u : 1u);
        if (!s.box.empty()) {
            EXPECT_EQ(boxes[0].title, "Tag Player");
            EXPECT_EQ(boxes[0].text, s.box);
        }
    }
}

TEST_F(WorkbenchActions, TagOfAPlayerOnTheCardSaysWhyNothingHappens)
{
    const Player& p = pitchers_[1];
    for (long s = 1; s <= 40; ++s)
        gLeague.gDraftCardPick.set(s, s == 3 ? "Some One,100," + zeroPadded(p.number, 5) : std::string());
    for (long i = 1; i <= 20; ++i)
        gLeague.gDraftCardExtraA.set(i, "");
    openOn(keyOf(p));
    searchResult({pitchers_[0], p});
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(click(C::TagPlayer));
    EXPECT_EQ(tags()[0], "");
    EXPECT_TRUE(mittSounds().empty());
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Tag Player");
    EXPECT_EQ(boxes[0].text, fieldOfText(p.name, 2, ',') + " " + fieldOfText(p.name, 1, ',') +
                                 " is on your draft card already, so he is not tagged.{i}");
}

TEST_F(WorkbenchActions, PutOnCardTakesTheFirstEmptyEntryAndUntagsHim)
{
    const Player& p = pitchers_[2];
    const std::string last = fieldOfText(p.name, 1, ','), first = fieldOfText(p.name, 2, ',');
    const int firstOfficial = textToInt(getRecStr(p.number, "FY"));
    ASSERT_GT(firstOfficial, 1871);
    struct Case {
        const char* what;
        std::vector<Player> result; // the search result (empty: none)
        int filled;                 // card entries 1..filled taken (entry 2 left empty when below 32)
        std::string boundary;       // gSeasonBoundary
        int slot;                   // 0: nothing happens
        bool career;
    };
    const std::string before = std::to_string(firstOfficial - 1), after = std::to_string(firstOfficial);
    const Case cases[] = {
        {"a gap in the card", {pitchers_[0], p}, 4, after, 2, false},
        {"debuted after the boundary", {p}, 0, before, 1, true},
        {"no search result", {}, 0, after, 0, false},
        {"a full card", {p}, 32, after, 0, false},
        {"outside the result", {pitchers_[0], pitchers_[3]}, 0, after, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (long s = 1; s <= 40; ++s)
            gLeague.gDraftCardPick.set(s, s <= c.filled && (s != 2 || c.filled == 32)
                                              ? "Some One,100," + zeroPadded(80000 + static_cast<int>(s), 5)
                                              : std::string());
        const std::vector<std::string> tagsBefore{"00999", zeroPadded(p.number, 5), "00005", "00001"};
        for (long i = 1; i <= 20; ++i)
            gLeague.gDraftCardExtraA.set(i, i <= 4 ? tagsBefore[static_cast<size_t>(i - 1)] : std::string());
        gLeague.gSeasonBoundary = c.boundary;
        gDraftListSel = 0;
        if (!c.result.empty())
            searchResult(c.result);
        openOn(keyOf(p));
        if (c.career)
            kit::test::scriptAnswer("OK");
        for (int press = 1; press <= 2; ++press) { // a second add of him changes nothing, and says why
            SCOPED_TRACE(press);
            const bool refused = c.slot > 0 && press == 2;
            if (refused)
                kit::test::scriptAnswer("OK");
            ASSERT_TRUE(click(C::DraftCard));
            int held = 0;
            for (long s = 1; s <= 40; ++s)
                held += textToInt(fieldOfText(gLeague.gDraftCardPick.get(s), 3, ',')) == p.number;
            EXPECT_EQ(held, c.slot > 0 ? 1 : 0);
            const auto sounds = kit::test::takeSounds();
            EXPECT_EQ(sounds.size(), c.slot > 0 && press == 1 ? 1u : 0u);
            const auto boxes = kit::test::takeRecordedBoxes();
            if (c.career && press == 1) {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].title, "Information Only");
                EXPECT_EQ(boxes[0].text, first + " " + last + " debuted in " +
                                             std::to_string(db2Get(p.season, 570)) +
                                             ", prior to his first official MLB season in " + after +
                                             ". He will be set to CAR mode in order to respect the season "
                                             "boundary established for this league.{i}");
            } else if (refused) {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0].title, "Put Player on Draft Card");
                EXPECT_EQ(boxes[0].text, first + " " + last + " is already on your draft card.{i}");
            } else {
                EXPECT_TRUE(boxes.empty());
            }
        }
        if (c.slot > 0) {
            const std::string entry = gLeague.gDraftCardPick.get(c.slot);
            EXPECT_EQ(fieldOfText(entry, 1, ','), first + " " + last + (c.career ? std::string(1, kCareerMark) : ""));
            EXPECT_EQ(entry.substr(entry.find(',')), searchLine(p).substr(searchLine(p).find(',')));
            EXPECT_EQ(tags()[0] + " " + tags()[1] + " " + tags()[2] + " " + tags()[3], "00999 00005 00001 ");
        } else {
            EXPECT_EQ(tags()[1], zeroPadded(p.number, 5));
        }
        kit::formClose(kWorkbench.name());
        kit::test::waitIdle();
    }
}

// ---- the historical record views and the season depth ------------------------------

TEST_F(WorkbenchActions, ParkAdjustedViewStaysForTheNextPlayerAndDepthReloadsOnlyOnChange)
{
    openOn(keyOf(pitchers_[0]));
    ASSERT_TRUE(click(C::ParkAdjusted));
    const auto captions = [] {
        return kWorkbench.text(C::OffenseCaption) + " | " + kWorkbench.text(C::PitchingCaption);
    };
    const std::string parkAdjusted =
        "Historical Record - Offense (Park Adjusted) | Historical Record - Pitching (Park Adjusted)";
    EXPECT_EQ(captions(), parkAdjusted);
    EXPECT_EQ(gCompareMode, 1);
    // the next player is loaded in the same view
    gWorkbenchPlayer = keyOf(pitchers_[1]);
    kWorkbench.post(C::Form, kit::EvPosted, 1);
    kit::test::waitIdle();
    EXPECT_EQ(gCompareMode, 1);
    EXPECT_EQ(captions(), parkAdjusted);

    gAllSeasons = 0;
    struct Press {
        C button;
        int allSeasons, reloads;
    };
    const Press presses[] = {{C::AllSeasons, 1, 1}, {C::AllSeasons, 1, 1}, {C::QualifyingSeasons, 0, 2},
                             {C::QualifyingSeasons, 0, 2}};
    const int start = workbenchSeasonDepthReloads();
    for (const Press& p : presses) {
        ASSERT_TRUE(click(p.button));
        EXPECT_EQ(gAllSeasons, p.allSeasons);
        EXPECT_EQ(workbenchSeasonDepthReloads() - start, p.reloads);
    }
}

// ---- closing the workbench and the tabs --------------------------------------------

TEST(WorkbenchExit, WindowThatComesForward)
{
    struct Case {
        bool planner, reports;
        const char* caller;
        const char* target;
    };
    const Case cases[] = {{true, false, "Form31", "FORM4"},
                          {false, true, "Form4", "FORM31"},
                          {true, true, "Form31", "FORM31"},
                          {true, true, "Form4", "FORM4"},
                          {false, false, "Form4", "FORM2"}};
    for (const Case& c : cases)
        EXPECT_EQ(workbenchExitTarget(c.planner, c.reports, c.caller), c.target)
            << c.planner << c.reports << c.caller;
}

// The windows the workbench returns to stand in as empty forms: only the
// workbench's own windows are designed and get their events.
bool workbenchOwn(const std::string& name) { return name == "FORM8" || name == "FORM81"; }
void designOwn(const std::string& name)
{
    if (workbenchOwn(name))
        EZ_DesignWindow(name);
}
void eventsOwn(std::string& name, int& cid, int& cmsg, int& cval, int& cancel)
{
    if (workbenchOwn(name))
        EZ_Events(name, cid, cmsg, cval, cancel);
}

TEST_F(WorkbenchActions, ExitBringsTheRightWindowForward)
{
    kit::setCallbacks({nullptr, designOwn, eventsOwn});
    struct Case {
        std::vector<const char*> open; // besides the main window
        const char* caller;
        const char* forward;
    };
    const Case cases[] = {{{"FORM4"}, "Form31", "FORM4"},
                          {{"FORM31"}, "Form4", "FORM31"},
                          {{"FORM4", "FORM31"}, "Form4", "FORM4"},
                          {{"FORM31", "FORM4"}, "Form31", "FORM31"},
                          {{}, "Form4", "FORM2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forward);
        kit::formCreate("FORM2", "main", 0, 0, 20, 10, "");
        for (const char* name : c.open)
            kit::formCreate(name, name, 0, 0, 20, 10, "");
        gWorkbenchCaller = c.caller;
        openOn(keyOf(pitchers_[0]));
        ASSERT_TRUE(click(C::Exit));
        EXPECT_FALSE(kit::formExists(kWorkbench.name()));
        const auto order = kit::formStackOrder();
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.front(), c.forward);
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

TEST_F(WorkbenchActions, PostedTabEventForTheShownTabChangesNothing)
{
    openOn(keyOf(pitchers_[0]));
    choose(C::Tabs, 2); // "Pitching", layer 3
    ASSERT_TRUE(kWorkbench.layerVisible(3));
    kWorkbench.displayLayer(5); // a layer the strip does not name
    kWorkbench.post(C::Tabs, kit::EvPosted, 3);
    kit::test::waitIdle();
    EXPECT_EQ(kWorkbench.selected(C::Tabs), 2);
    EXPECT_TRUE(kWorkbench.layerVisible(5));
    // another tab is taken
    kWorkbench.post(C::Tabs, kit::EvPosted, 10);
    kit::test::waitIdle();
    EXPECT_EQ(kWorkbench.selected(C::Tabs), 9);
    EXPECT_TRUE(kWorkbench.layerVisible(10));
}

// ---- the database information window ------------------------------------------------

class ServerDatabaseInfo : public WorkbenchActions {
protected:
    void TearDown() override
    {
        if (haveEnv_)
            hlxtest::adminExec(env_, "DELETE FROM `" + env_.dataDatabase +
                                         "`.`language` WHERE `form` = 'Form81' AND `control` = 'Text1'");
        kit::test::closeAllForms();
        kit::test::waitIdle();
        hlxtest::closePool();
        WorkbenchActions::TearDown();
    }
    void setText(const std::string& text)
    {
        hlxtest::adminExec(env_, "DELETE FROM `" + env_.dataDatabase +
                                     "`.`language` WHERE `form` = 'Form81' AND `control` = 'Text1'");
        if (!text.empty())
            hlxtest::adminExec(env_, "INSERT INTO `" + env_.dataDatabase +
                                         "`.`language` (`form`,`control`,`text`) VALUES ('Form81','Text1','" + text +
                                         "')");
    }
    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
};

TEST_F(ServerDatabaseInfo, TextIsFetchedAnewAtEveryOpening)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    env_ = env;
    haveEnv_ = true;
    hlxtest::openPoolAsSharedOwner(env);
    openOn(keyOf(pitchers_[0]));
    hlxtest::TempDir dir; // the log of this test
    nb_data_loc = dir.str();
    const fs::path audit = dir / "audit.txt";
    struct Case {
        const char* what;
        std::string row; // "" no row
        bool logged;
    };
    const Case cases[] = {
        {"the row", "The player databases hold every season.", false},
        {"a changed row", "Changed: the databases were rebuilt.", false},
        {"no row", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove(audit, ec);
        setText(c.row);
        ASSERT_TRUE(click(C::Information)); // the workbench's "Information" button
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kDatabaseInfo.name()));
        EXPECT_EQ(kDatabaseInfo.text(DatabaseInfoControl::Text), c.row);
        EXPECT_EQ(kDatabaseInfo.text(DatabaseInfoControl::Exit), "Exit");
        EXPECT_EQ(fs::exists(audit, ec) && hlxtest::readFile(audit).find("Form81") != std::string::npos, c.logged);
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
        ASSERT_TRUE(kit::test::click(kDatabaseInfo, DatabaseInfoControl::Exit));
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(kDatabaseInfo.name()));
    }
}

} // namespace
