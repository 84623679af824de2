// The draft planner tab of the manager controls over a generated league: the
// pool combo's pools, the layer boxes' value sort, a search of one player,
// stopping the draft, and the card list's drags, bids and career marks.
#include "windows/manager/manager_controls_fixture.h"
#include "windows/manager/manager_looks.h"
#include "windows/pointerlooks.h"
#include "support/scope_exit.h"

#include <algorithm>
#include <map>

#include "app/module_links.h"
#include "engines/reports/printables.h"
#include "engines/rules/draft.h"
#include "engines/rules/draftcardlist.h"
#include "kit/dialogs.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/units.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "engines/rules/poolplayers.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "platform/textvalue.h"
#include "windows/manager/manager_tab_draft.h"
#include "windows/manager/manager_tab_draft_controls.h"
#include "kit/filedialog.h"
#include "kit/printing.h"
#include "leaguedata/teamaccess.h"
#include "support/pdfpages.h"
#include "support/tempdir.h"
#include "ui/module_services.h"
#include "ui/report_print.h"

namespace {

using hlxtest::ManagerControlsFixture;
using C = DraftPlannerControl;
using Entries = std::vector<std::string>;

// A card entry of the given name, value, number and pool.
std::string entryOf(const std::string& name, int value, int number, int pool)
{
    char text[128];
    std::snprintf(text, sizeof text, "%s,%03d,%05d,1950,R,%s,%06d,02,%02d,S02", name.c_str(), value, number,
                  pool <= 4 ? "SP" : "C", 100000 + number, pool);
    return text;
}

class ServerDraftPlanner : public ManagerControlsFixture {
protected:
    // The league loaded and the manager controls open on the draft planner.
    void SetUp() override
    {
        ManagerControlsFixture::SetUp();
        programTablesFill(); // the pool codes, as start-up fills them
    }
    void openPlanner(const hlxtest::LeagueServerEnv& env)
    {
        load(env);
        openManager();
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, 7));
        kit::test::waitIdle();
        ASSERT_TRUE(kManagerControls.layerVisible(8));
    }
    // Both draft layers on the era of the pool file with most players of the pool.
    static void useEraOfPool(int pool)
    {
        std::map<int, int> counts;
        for (const PoolRecord& r : readPoolRecords(dataFilePath("dat\\b_structure.db")))
            if (r.pool == pool && r.valueBase > 0)
                ++counts[r.era];
        ASSERT_FALSE(counts.empty()) << pool;
        const auto best = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        gLeague.gLeagueStructure.set(6, 2, static_cast<int16_t>(best->first));
        gLeague.gLeagueStructure.set(10, 9, static_cast<int16_t>(best->first));
    }
    static void setCard(const Entries& entries, const std::vector<int>& bids = {})
    {
        for (int s = 1; s <= 40; ++s) {
            const size_t i = static_cast<size_t>(s - 1);
            gLeague.gDraftCardPick.set(s, i < entries.size() ? entries[i] : std::string());
            gLeague.gDraftCardPickNo.set(s, i < bids.size() ? bids[i] : 0);
        }
        Form4_DraftCardFill(1);
    }
    static Entries card(int last = 32)
    {
        Entries e;
        for (int s = 1; s <= last; ++s)
            e.push_back(gLeague.gDraftCardPick.get(s));
        while (!e.empty() && e.back().empty())
            e.pop_back();
        return e;
    }
    static std::vector<int> bids(size_t n)
    {
        std::vector<int> b;
        for (size_t s = 1; s <= n; ++s)
            b.push_back(gLeague.gDraftCardPickNo.get(static_cast<long>(s)));
        return b;
    }
    static int rows(C list) { return kit::lvRowCount(kDraftPlanner.name(), kDraftPlanner.id(list)); }
    static std::string cell(C list, int row, int column)
    {
        return kit::lvCell(kDraftPlanner.name(), kDraftPlanner.id(list), row, column);
    }
    // The place of a row of a list, for a drop.
    static void rowPlace(C list, int row, int& x, int& y)
    {
        ASSERT_TRUE(kit::test::itemPlace(kDraftPlanner.name(), kDraftPlanner.id(list), row, x, y));
    }
    // Clicks the cell of a card row in a column as the user would.
    static void clickCardCell(int row, int column)
    {
        const std::string f = kDraftPlanner.name();
        const int id = kDraftPlanner.id(C::Card);
        int x = 0, y = 0;
        rowPlace(C::Card, row, x, y);
        x = 2;
        for (int c = 0; c < column; ++c)
            x += kit::lvColumnWidth(f, id, c);
        x += kit::lvColumnWidth(f, id, column) / 2;
        ASSERT_TRUE(kit::test::pointerPress(f, id, x, y));
        ASSERT_TRUE(kit::test::pointerRelease(f, id, x, y));
        kit::test::waitIdle();
    }
    // Searches a pool through the combo; false when the search found nobody.
    static bool searchPool(int comboItem)
    {
        EXPECT_TRUE(kit::test::chooseItem(kDraftPlanner, C::PoolChoice, comboItem));
        kit::test::waitIdle();
        for (const auto& box : kit::test::takeRecordedBoxes())
            if (box.title == kPoolSearchTitle)
                return false;
        return rows(C::Pool) > 0;
    }
};

TEST(DraftPlannerChoice, ComboItemsNameTheirPools)
{
    const struct {
        int item, pool;
    } cases[] = {{-1, 9}, {0, 0}, {1, 1}, {4, 4}, {5, 6}, {10, 11}, {11, 12}, {12, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(draftPoolOfChoice(c.item, 9), c.pool) << c.item;
}

TEST_F(ServerDraftPlanner, CatchersAndBattingOddsAndEndsSearchPoolsSixAndTwelve)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openPlanner(env);
    const struct {
        int item;
        int pool;
        const char* code;
    } cases[] = {{5, 6, "C"}, {11, 12, "OEB"}, {1, 1, "SP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        useEraOfPool(c.pool);
        ASSERT_TRUE(kit::test::chooseItem(kDraftPlanner, C::PoolChoice, c.item));
        kit::test::waitIdle();
        EXPECT_EQ(gDraftListMode, c.pool);
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
        const Entries lines = draftPoolRowLines();
        ASSERT_FALSE(lines.empty());
        ASSERT_EQ(static_cast<int>(lines.size()), rows(C::Pool));
        for (const std::string& line : lines) {
            EXPECT_EQ(valText(fieldOfText(line, 9, ',')), c.pool) << line;
            EXPECT_EQ(fieldOfText(line, 6, ','), c.code) << line;
        }
    }
    // "Select Players . . ." searches nothing
    const int shown = rows(C::Pool);
    ASSERT_GT(shown, 0);
    ASSERT_TRUE(kit::test::chooseItem(kDraftPlanner, C::PoolChoice, 0));
    kit::test::waitIdle();
    EXPECT_EQ(gDraftListMode, 1);
    EXPECT_EQ(rows(C::Pool), shown);

    // a search that finds nobody says so and leaves the list as it was
    gLeague.gLeagueStructure.set(6, 2, 99);
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::chooseItem(kDraftPlanner, C::PoolChoice, 5));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Player Search Result");
    EXPECT_EQ(boxes[0].text, "No Players Found in Pool # 6");
    EXPECT_EQ(rows(C::Pool), shown);
}

TEST_F(ServerDraftPlanner, ALayerToggleEndsWithTheValueSort)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openPlanner(env);
    gLeague.gUseSupplementalDraft = "Y";
    kDraftPlanner.enable(C::Supplemental, true);
    useEraOfPool(1);
    // "A..Z" before any pool was chosen lists the starting pitchers by name
    gDraftListMode = 1;
    ASSERT_TRUE(kit::test::click(kDraftPlanner, C::SortByName));
    kit::test::waitIdle();
    EXPECT_EQ(gDraftFilter, "A..Z");
    const Entries byName = draftPoolRowLines();
    ASSERT_GT(byName.size(), 1u);
    for (size_t i = 1; i < byName.size(); ++i) {
        EXPECT_LE(byName[i - 1], byName[i]) << i;
        EXPECT_EQ(fieldOfText(byName[i], 9, ','), "01") << i;
    }
    // the supplemental layer may find nobody
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::click(kDraftPlanner, C::Supplemental));
    kit::test::waitIdle();
    kit::test::clearScriptedAnswers();
    kit::test::takeRecordedBoxes();
    EXPECT_FALSE(kDraftPlanner.checked(C::Regular));
    EXPECT_TRUE(kDraftPlanner.checked(C::Supplemental));
    ASSERT_TRUE(kit::test::click(kDraftPlanner, C::Supplemental));
    kit::test::waitIdle();
    EXPECT_TRUE(kDraftPlanner.checked(C::Regular));
    EXPECT_EQ(gDraftFilter, "0..9");
    ASSERT_GT(rows(C::Pool), 1);
    for (int r = 1; r < rows(C::Pool); ++r)
        EXPECT_GE(valText(cell(C::Pool, r - 1, 1)), valText(cell(C::Pool, r, 1))) << r;

    // without a supplemental draft, unchecking "Regular" leaves both unchecked
    gLeague.gUseSupplementalDraft = "N";
    ASSERT_TRUE(kit::test::click(kDraftPlanner, C::Regular));
    kit::test::waitIdle();
    EXPECT_FALSE(kDraftPlanner.checked(C::Regular));
    EXPECT_FALSE(kDraftPlanner.checked(C::Supplemental));
}

TEST_F(ServerDraftPlanner, ASearchThatFindsOnePlayerListsHim)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openPlanner(env);
    useEraOfPool(6);
    // no batter on a roster yet: the league's own are players of the data folder
    for (int t = 1; t <= gLeague.gNumTeams; ++t)
        for (int s = 0; s <= gLeague.brLimit; ++s)
            gLeague.gBatterNumber.set(t, s, 0);
    ASSERT_TRUE(searchPool(5));
    const Entries all = draftPoolRowLines();
    ASSERT_GT(all.size(), 1u);
    // every catcher but the last goes onto a roster
    const int teams = gLeague.gNumTeams;
    ASSERT_LE(all.size(), static_cast<size_t>(teams * 20));
    for (size_t k = 0; k + 1 < all.size(); ++k)
        gLeague.gBatterNumber.set(1 + static_cast<int>(k / 20), static_cast<int>(k % 20),
                                  static_cast<int32_t>(valText(fieldOfText(all[k], 3, ','))));
    ASSERT_TRUE(searchPool(5));
    ASSERT_EQ(rows(C::Pool), 1);
    EXPECT_EQ(draftPoolRowLines(), Entries{all.back()});
}

TEST_F(ServerDraftPlanner, StopDraftingEmptiesTheCardAndWritesItBeforeQueuing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    Entries full;
    for (int s = 1; s <= 40; ++s)
        full.push_back(entryOf("Given" + std::to_string(s) + " Sur", 100 + s, s, 6));
    const struct {
        const char* name;
        const char* phase;
        const char* answer;
        bool cleared;
    } cases[] = {
        {"the drafting season, Yes", "draft=1", "Yes", true},
        {"the drafting season, No", "draft=1", "No", false},
        {"between sim dates", "dates=3", "OK", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPhase(c.phase);
        openManager();
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, ManagerControlsControl::Tabs, 7));
        kit::test::waitIdle();
        sendQueueOverwrite(gLeagueAlias, "");
        for (int s = 1; s <= 40; ++s) {
            gLeague.gDraftCardPick.set(s, full[static_cast<size_t>(s - 1)]);
            gLeague.gDraftCardPickNo.set(s, s);
        }
        Form4_DraftCardFill(1);
        ASSERT_EQ(saveDraftCard(), 1);
        kit::test::scriptAnswer(c.answer);
        ASSERT_TRUE(kit::test::click(kDraftPlanner, C::Stop));
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Stop Drafting?");

        LeagueData onDisk;
        createLeagueArrays(onDisk);
        parseDraftCard(bytesOf(cardFile()), onDisk);
        for (int s = 1; s <= 40; ++s) {
            const bool empty = c.cleared && s <= 32;
            const std::string want = empty ? std::string() : full[static_cast<size_t>(s - 1)];
            EXPECT_EQ(gLeague.gDraftCardPick.get(s), want) << s;
            EXPECT_EQ(gLeague.gDraftCardPickNo.get(s), empty ? 0 : s) << s;
            EXPECT_EQ(onDisk.gDraftCardPick.get(s), want) << "on disk " << s;
        }
        EXPECT_EQ(queued('D'), c.cleared);
        EXPECT_EQ(rows(C::Card), c.cleared ? 0 : 32);
        kit::formClose(kManagerControls.name());
        kit::test::waitIdle();
        gSendChangesThread.waitForEnd([] { kit::test::waitIdle(); });
    }
}

TEST_F(ServerDraftPlanner, DragsKeepEachBidWithItsEntry)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openPlanner(env);
    const Entries five = {entryOf("Ann A", 101, 1, 6), entryOf("Ben B", 102, 2, 6), entryOf("Cal C", 103, 3, 6),
                          entryOf("Dan D", 104, 4, 6), entryOf("Eve E", 105, 5, 6)};
    const std::string f = kDraftPlanner.name();
    int x = 0, y = 0;

    // slot 2 dragged onto row 4 lands in slot 4
    setCard(five, {10, 20, 30, 40, 50});
    rowPlace(C::Card, 3, x, y);
    ASSERT_TRUE(kit::test::dragAndDrop(f, kDraftPlanner.id(C::Card), 1, f, kDraftPlanner.id(C::Card), x, y));
    kit::test::waitIdle();
    EXPECT_EQ(card(), (Entries{five[0], five[2], five[3], five[1], five[4]}));
    EXPECT_EQ(bids(5), (std::vector<int>{10, 30, 40, 20, 50}));
    EXPECT_EQ(cell(C::Card, 3, 5), "Ben B");
    EXPECT_EQ(cell(C::Card, 3, 7), "20");

    // slot 3 onto the trash bin
    setCard(five, {10, 20, 30, 40, 50});
    ASSERT_TRUE(kit::test::dragAndDrop(f, kDraftPlanner.id(C::Card), 2, f, kDraftPlanner.id(C::Trash), 5, 5));
    kit::test::waitIdle();
    EXPECT_EQ(card(40), (Entries{five[0], five[1], five[3], five[4]}));
    EXPECT_EQ(bids(5), (std::vector<int>{10, 20, 40, 50, 0}));
    EXPECT_EQ(rows(C::Card), 4);

    // a pool player dropped on row 2 goes into slot 2 with no bid
    useEraOfPool(6);
    ASSERT_TRUE(searchPool(5));
    const std::string player = draftCardEntryOfPlanLine(draftPoolRowLines().front());
    const std::string number = fieldOfText(player, 3, ',');
    setCard(five, {10, 20, 30, 40, 50});
    // the player is tagged: the drop takes his tag off and packs the others
    gLeague.gDraftCardExtraA.set(1, "00003");
    gLeague.gDraftCardExtraA.set(2, number);
    gLeague.gDraftCardExtraA.set(3, "00009");
    Form4_DraftPoolFill(gDraftListSel);
    EXPECT_EQ(kit::lvCellImage(f, kDraftPlanner.id(C::Pool), 0, 0), 14);
    rowPlace(C::Card, 1, x, y);
    ASSERT_TRUE(kit::test::dragAndDrop(f, kDraftPlanner.id(C::Pool), 0, f, kDraftPlanner.id(C::Card), x, y));
    kit::test::waitIdle();
    kit::test::takeRecordedBoxes(); // a season boundary note, if any
    const Entries after = card();
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(fieldOfText(after[1], 3, ','), fieldOfText(player, 3, ','));
    EXPECT_EQ(after[2], five[1]);
    EXPECT_EQ(bids(6), (std::vector<int>{10, 0, 20, 30, 40, 50}));
    EXPECT_EQ(cell(C::Pool, 0, 0), "");
    EXPECT_EQ(kit::lvCellImage(f, kDraftPlanner.id(C::Pool), 0, 0), 44) << "the player shows as on the card";
    EXPECT_EQ(gLeague.gDraftCardExtraA.get(1), "00009");
    EXPECT_EQ(gLeague.gDraftCardExtraA.get(2), "00003");
    EXPECT_EQ(gLeague.gDraftCardExtraA.get(3), "");

    // a full card takes no one, wherever he is dropped
    Entries full;
    for (int s = 1; s <= 32; ++s)
        full.push_back(entryOf("Full " + std::to_string(s), 100, 100 + s, 6));
    for (const bool onRow : {true, false}) {
        SCOPED_TRACE(onRow ? "on a row" : "below the last row");
        setCard(full);
        rowPlace(C::Card, 0, x, y);
        if (!onRow)
            y = kit::rowsToPixels(kit::controlPlaceOf(f, kDraftPlanner.id(C::Card)).height) - 6;
        kit::test::scriptAnswer("OK");
        ASSERT_TRUE(kit::test::dragAndDrop(f, kDraftPlanner.id(C::Pool), 0, f, kDraftPlanner.id(C::Card), x, y));
        kit::test::waitIdle();
        EXPECT_EQ(card(40), full);
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().title, kDraftCardFullTitle);
    }
}

TEST_F(ServerDraftPlanner, BidsAndCareerMarksFromTheirCells)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openPlanner(env);
    const Entries two = {entryOf("Ann A", 101, 1, 6), entryOf("Ben B", 150, 2, 6)};
    const struct {
        const char* typed;
        bool cancel;
        int bid;
    } cases[] = {{"999", false, 999}, {"abc", false, 0}, {"12.4", false, 12}, {"", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        setCard(two, {5, 7});
        kit::test::scriptInputBox(c.typed, c.cancel);
        clickCardCell(1, 2);
        const auto asked = kit::test::takeRecordedInputBoxes();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Add/Change Bid");
        EXPECT_EQ(asked[0].defaultText, "7");
        EXPECT_NE(asked[0].prompt.find("(1 - 75) for Ben B."), std::string::npos) << asked[0].prompt;
        EXPECT_EQ(gLeague.gDraftCardPick.get(2), two[1]) << "a draft without bids keeps the order";
        EXPECT_EQ(gLeague.gDraftCardPickNo.get(2), c.bid);
        EXPECT_EQ(gSelCardRow, 2);
    }

    // in a bid draft the "$" cells show the bid picture and a bid sorts the card
    gLeague.gLeagueSetting.set(3, "3,2027-07-10,19:00:00,draft=1.4");
    setCard(two, {5, 7});
    EXPECT_EQ(kit::lvCellImage(kDraftPlanner.name(), kDraftPlanner.id(C::Card), 0, 2), 19);
    kit::test::scriptInputBox("30");
    clickCardCell(1, 2);
    kit::test::takeRecordedInputBoxes();
    EXPECT_EQ(card(), (Entries{two[1], two[0]}));
    EXPECT_EQ(bids(2), (std::vector<int>{30, 5}));
    gLeague.gLeagueSetting.set(3, "Setting,3");

    // the "C" cell opens the contingency window for its entry
    setCard(two);
    clickCardCell(1, 1);
    EXPECT_TRUE(kit::formExists("FORM51"));
    EXPECT_EQ(gSelCardRow, 2);
    kit::formClose("FORM51");
    kit::test::waitIdle();

    // the career mark goes on and comes off (a league without a season boundary)
    gLeague.gSeasonBoundary = "0";
    setCard(two);
    clickCardCell(0, 3);
    EXPECT_EQ(gLeague.gDraftCardPick.get(1), std::string("Ann A") + static_cast<char>(153) + two[0].substr(5));
    EXPECT_EQ(cell(C::Card, 0, 3), "Y");
    clickCardCell(0, 3);
    EXPECT_EQ(gLeague.gDraftCardPick.get(1), two[0]);
    EXPECT_EQ(cell(C::Card, 0, 3), "-");

    // a boundary before the player's first season keeps the mark on
    gLeague.gSeasonBoundary = "1800";
    clickCardCell(0, 3);
    kit::test::scriptAnswer("OK");
    clickCardCell(0, 3);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Information Only");
    EXPECT_EQ(boxes[0].text, "Ann A must be in CAR mode.{i}");
    EXPECT_EQ(cell(C::Card, 0, 3), "Y");
}

TEST_F(ServerDraftPlanner, LimitSlidersSetTheirPoolsLimitLabelAndTip)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openPlanner(env);
    const struct {
        C slider, label;
        int pool, value;
        const char* text;
    } cases[] = {{C::LimitSP, C::LabelSP, 1, 5, "SP - 5"},
                 {C::LimitC, C::LabelC, 6, 0, "C - 0"},
                 {C::LimitOEB, C::LabelOEB, 12, 6, "OEB - 6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(kit::test::moveSlider(kDraftPlanner.name(), kDraftPlanner.id(c.slider), c.value));
        kit::test::waitIdle();
        EXPECT_EQ(gLeague.gDraftPoolLimit.get(c.pool), c.value);
        EXPECT_EQ(kDraftPlanner.text(c.label), c.text);
        EXPECT_EQ(kit::test::hoverTooltip(kDraftPlanner, c.slider), "Draft not more than  " + std::to_string(c.value));
    }
    // a card entry of a pool limited to 0 cannot be drafted: the tips box says so
    setCard({entryOf("Ann A", 101, 1, 6)});
    EXPECT_NE(kDraftPlanner.text(C::Tips).find("01 - C, Ann A"), std::string::npos) << kDraftPlanner.text(C::Tips);
}

TEST_F(ServerDraftPlanner, PictureButtonsEraseShowTipsAndOpenTheDraftWindows)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openPlanner(env);
    const Entries two = {entryOf("Ann A", 101, 1, 6), entryOf("Ben B", 150, 2, 6)};
    EXPECT_FALSE(kDraftPlanner.enabled(C::Print)) << "printing waits for the draft card service";

    setCard(two, {4, 3});
    gLeague.gDraftCardPick.set(35, two[0]);
    gLeague.gDraftCardExtraA.set(1, "00042");
    ASSERT_TRUE(kit::test::click(kDraftPlanner, C::EraseTags));
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gDraftCardExtraA.get(1), "");
    EXPECT_EQ(card(), two);
    ASSERT_TRUE(kit::test::click(kDraftPlanner, C::EraseCard));
    kit::test::waitIdle();
    EXPECT_TRUE(card(40).empty());
    EXPECT_EQ(bids(2), (std::vector<int>{0, 0}));
    EXPECT_EQ(rows(C::Card), 0);

    ASSERT_TRUE(kit::test::click(kDraftPlanner, C::DraftTips));
    kit::test::waitIdle();
    EXPECT_EQ(kDraftPlanner.text(C::Tips), replaceAll(draftingTips(1), "\r\n", "\n"));

    const struct {
        C button;
        const char* form;
    } opens[] = {{C::Picks, "FORM52"}, {C::Archive, "FORM54"}};
    for (const auto& o : opens) {
        ASSERT_TRUE(kit::test::click(kDraftPlanner, o.button));
        kit::test::waitIdle();
        EXPECT_TRUE(kit::formExists(o.form)) << o.form;
        kit::formClose(o.form);
        kit::test::waitIdle();
    }

    // the units allotted to the supplemental draft
    gLeague.gUseSupplementalDraft = "Y";
    kDraftPlanner.enable(C::Units, true);
    kDraftPlanner.clearItems(C::Units);
    for (const char* u : {"0", "2", "4"})
        kDraftPlanner.addItem(C::Units, u);
    ASSERT_TRUE(kit::test::chooseItem(kDraftPlanner, C::Units, 2));
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gDraftCardOption.get(1), "4");
}

} // namespace

TEST_F(ServerDraftPlanner, PoolAndCardRowsArePaintedAndPointTheirColumns)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openPlanner(env);
    useEraOfPool(1);
    ASSERT_TRUE(searchPool(1));
    setCard({entryOf("Al Ames", 500, 11, 1), entryOf("Bo Bell", 400, 12, 6)});
    const hlxtest::ProgramCursors cursors;
    ASSERT_TRUE(cursors.loaded());
    const int pointers = gCustomPointers;
    const hlxtest::AtScopeEnd restore([pointers] { gCustomPointers = pointers; });
    // columns by display place: the pointer the program shows over each
    const struct Case {
        C list;
        std::map<int, int> pointers;
    } cases[] = {
        {C::Card, {{0, 17}, {1, 16}, {2, 16}, {3, 16}, {4, 13}, {5, 13}}},
        {C::Pool, {{0, 17}, {1, 13}, {4, 13}}},
    };
    const std::string f = kDraftPlanner.name();
    for (const Case& c : cases) {
        SCOPED_TRACE(kDraftPlanner.id(c.list));
        const int id = kDraftPlanner.id(c.list);
        EXPECT_TRUE(hlxtest::listRowsLookPainted(f, id));
        std::vector<int> columns;
        std::map<int, int> none;
        for (const auto& [column, pointer] : c.pointers) {
            columns.push_back(column);
            none[column] = 0;
        }
        gCustomPointers = 1;
        EXPECT_EQ(hlxtest::pointersOverColumns(f, id, columns), c.pointers);
        gCustomPointers = 0;
        EXPECT_EQ(hlxtest::pointersOverColumns(f, id, columns), none) << "the system's pointers stay";
    }
}

// With the draft card service filled as start-up fills it, the print button
// is enabled on tab 8; its click writes the report of the card in memory and
// prints it into the PDF the save dialog names (no printer here).
TEST_F(ServerDraftPlanner, PrintButtonWritesTheDraftCardReportAndPrintsIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    if (!kit::defaultPrinter().empty())
        GTEST_SKIP() << "this machine has a printer: the report would go to it";
    const ModuleServices savedServices = moduleServices();
    installModuleServices();
    setReportPrinter([](const std::string& file, const std::string& owner) { printReportFile(file, owner); });
    setReportClock([] {
        std::tm t{};
        t.tm_year = 2027 - 1900;
        t.tm_mon = 3;
        t.tm_mday = 9;
        return t;
    });
    const hlxtest::AtScopeEnd restore([savedServices] {
        moduleServices() = savedServices;
        setReportPrinter(nullptr);
        setReportClock(nullptr);
    });
    openPlanner(env);
    EXPECT_TRUE(kDraftPlanner.enabled(C::Print));
    setCard({entryOf("Ann A", 101, 1, 6), entryOf("Ben B", 150, 2, 1)}, {12, 0});

    const hlxtest::TempDir out;
    const std::string pdf = (out / "card.pdf").string();
    kit::test::clearScriptedFileDialogs(); // whatever another test left unanswered or on the record
    kit::test::scriptFileDialog(pdf);
    kit::test::takeRecordedPrints();
    ASSERT_TRUE(kit::test::click(kDraftPlanner, C::Print));
    kit::test::waitIdle();
    const std::string report = hlxtest::readFile(leagueFolderFile("Printables\\LastDraftCard.txt"));
    EXPECT_NE(report.find("DRAFT CARD (04-09-2027)\r\r\n"), std::string::npos);
    EXPECT_NE(report.find("\t  1\tAnn A\tN\tC\t+ 12\t\r\r\n\t  2\tBen B\tN\tSP\tn/a\t\r\r\n"), std::string::npos);
    const auto dialogs = kit::test::takeRecordedFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].ownerForm, "FORM4");
    const auto prints = kit::test::takeRecordedPrints();
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].pdfFile, pdf);
    EXPECT_EQ(hlxtest::pdfPageCount(pdf), 1);
}
