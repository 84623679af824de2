// The manager controls' reserve roster tab over a generated league: the list,
// the owner's decisions as the team file keeps them, and the rank cells.
#include "windows/manager/manager_controls_fixture.h"

#include "frame/startup.h"
#include "frame/tables.h"
#include "platform/textvalue.h"

#include <memory>

#include "kit/dialogs.h"
#include "kit/listview.h"
#include "leaguedata/teamfile.h"
#include "windows/manager/manager_tab_reserves.h"

namespace {

using hlxtest::ManagerControlsFixture;
using C = ManagerControlsControl;
using R = ReserveTabControl;

TEST(ReserveRanks, RankAndPercentileCells)
{
    const struct {
        const char* pair;
        const char* rank;
        const char* percentile;
    } cases[] = {
        {"12 / 400", "12", "97"},       {"0 / 400", "Unranked", ""}, {"", "Unranked", ""},
        {"1234 / 5000", "1,234", "75"}, {"12345 / 20000", "12,345", "38"}, {"400 / 400", "400", "0"},
        {"829 / 4725", "829", "82"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pair);
        EXPECT_EQ(reserveRankText(c.pair), c.rank);
        EXPECT_EQ(reservePercentileText(c.pair), c.percentile);
    }
}

TEST(ReserveDecisions, OfferAnswersAndPoolCodes)
{
    const struct {
        const char* answer;
        const char* stored;
    } offers[] = {{"25", "25,0"}, {"25,9|x", "25,0"}, {" 40.7", "40,0"}, {"abc", "0,0"}, {"", "0,0"},
                  {"-5", "0,0"},  {"0.5", "0,0"}};
    for (const auto& o : offers)
        EXPECT_EQ(reserveOfferText(o.answer), o.stored) << o.answer;
    const struct {
        const char* code;
        int pool;
    } pools[] = {{"SP", 1}, {"OEP", 4}, {"C", 6}, {"SS", 10}, {"OEB", 12}, {"None", 0}, {"Searching...", 0}};
    for (const auto& p : pools)
        EXPECT_EQ(reservePoolNumber(p.code), p.pool) << p.code;
}

class ServerReserveTab : public ManagerControlsFixture {
protected:
    // The league with transactions open and no player bound to career mode,
    // the window open on the reserve roster tab.
    void openReserveTab(const hlxtest::LeagueServerEnv& env)
    {
        load(env);
        programTablesFill(); // the pool codes
        setPhase("dates=3");
        gLeague.gDayDate.set(gLeague.gTodayIndex, std::string("Jun 15"));
        gLeague.gReserveRoster = "Traditional";
        gLeague.gCareerMode = 0;
        gLeague.gSeasonBoundary = "9999";
        openManager();
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, 4));
        kit::test::waitIdle();
        ASSERT_TRUE(kManagerControls.layerVisible(5));
    }
    // The owner's slot of a reserve entry chosen in the player combo.
    static void choose(int slot)
    {
        int item = -1;
        for (int s = 1; s <= slot; ++s)
            item += valText(fieldOfText(gLeague.gOtfContract.get(s), 1, ',')) > 0;
        ASSERT_TRUE(kit::test::chooseItem(kReserveTab, R::Players, item));
        kit::test::waitIdle();
        ASSERT_EQ(gSelPickRow, slot);
    }
    static int insistingSlot()
    {
        for (int s = 1; s <= 20; ++s)
            if (valText(fieldOfText(fieldOfText(gLeague.gOtfContract.get(s), 2, '|'), 1, '^')) > 0)
                return s;
        return 0;
    }
};

TEST_F(ServerReserveTab, ListShowsEverySlotThatHoldsAPlayer)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openReserveTab(env);
    std::vector<std::string> expected;
    for (int s = 1; s <= 20; ++s) {
        const std::string head = fieldOfText(gLeague.gOtfContract.get(s), 1, '|');
        if (valText(fieldOfText(head, 1, ',')) > 0)
            expected.push_back(fieldOfText(head, 1, ',') + "|" + gPoolCode.value(textToInt(fieldOfText(head, 4, ','))));
    }
    ASSERT_GE(expected.size(), 3u) << "the generated team has reserves";
    std::vector<std::string> rows;
    for (int r = 0; r < kReserveTab.call(kit::lvRowCount, R::List); ++r)
        rows.push_back(kReserveTab.call(kit::lvCell, R::List, r, 2) + "|" + kReserveTab.call(kit::lvCell, R::List, r, 4));
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(kReserveTab.itemCount(R::Players), static_cast<int>(expected.size()));

    // a career-mode league without a reserve roster leaves the list as it is
    gLeague.gCareerMode = 1;
    gLeague.gReserveRoster = "Off";
    gLeague.gOtfContract.set(1, std::string());
    Form4_ReserveListFill(0);
    EXPECT_EQ(kReserveTab.call(kit::lvRowCount, R::List), static_cast<int>(expected.size()));
}

TEST_F(ServerReserveTab, OffersAreStoredAsWholeUnitsAndTheTeamFileReadsBack)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openReserveTab(env);
    const int slot = insistingSlot();
    ASSERT_GT(slot, 0) << "the generated team has a player who insists on a long-term deal";
    choose(slot);
    ASSERT_TRUE(kReserveTab.enabled(R::MakeOffer));

    const struct {
        const char* answer;
        bool cancel;
        const char* stored;
    } cases[] = {{"25", false, "25,0"}, {"abc", false, "0,0"}, {"30", true, "0,0"}, {"25,9|x", false, "25,0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        kit::test::scriptInputBox(c.answer, c.cancel);
        ASSERT_TRUE(kit::test::click(kReserveTab, R::MakeOffer));
        kit::test::waitIdle();
        const std::vector<kit::test::RecordedInputBox> boxes = kit::test::takeRecordedInputBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Signing Bonus Offer");
        EXPECT_EQ(boxes[0].defaultText, "0");
        EXPECT_EQ(gLeague.gOtfOffer.get(slot), c.stored);
    }
    EXPECT_NE(kReserveTab.text(R::Options), "");

    // the closing writes the team file; it reads back whole with the offer
    kit::formClose(kManagerControls.name());
    kit::test::waitIdle();
    const std::string bytes = bytesOf(teamFile());
    auto d = std::make_unique<LeagueData>();
    createLeagueArrays(*d);
    d->gMyTeam = gLeague.gMyTeam;
    std::string problem;
    ASSERT_EQ(parseTeamFile(bytes, *d, &problem), TeamFileRead::Read) << problem;
    EXPECT_EQ(problem, "");
    EXPECT_EQ(d->gOtfOffer.get(slot), "25,0");
    for (int s = 1; s <= 20; ++s)
        EXPECT_EQ(d->gOtfContract.get(s), gLeague.gOtfContract.get(s)) << s;
}

TEST_F(ServerReserveTab, DecisionsOfTheButtonsAndPools)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openReserveTab(env);
    int slot = 0;
    for (int s = 1; s <= 20 && slot == 0; ++s)
        if (valText(fieldOfText(gLeague.gOtfContract.get(s), 1, ',')) > 0 && s != insistingSlot())
            slot = s;
    ASSERT_GT(slot, 0);
    choose(slot);
    // the short-term call-up is chosen in its own window, there in every build
    EXPECT_TRUE(kReserveTab.enabled(R::SignShort));
    ASSERT_TRUE(kReserveTab.enabled(R::SignLong));

    gLeague.gOtfOffer.set(slot, std::string("0,2"));
    const struct {
        const char* step;
        const char* answer;
        const char* stored;
    } longTerm[] = {{"cancelled", "Cancel", "0,2"}, {"confirmed", "Yes", "0,10"}};
    for (const auto& c : longTerm) {
        SCOPED_TRACE(c.step);
        kit::test::scriptAnswer(c.answer);
        ASSERT_TRUE(kit::test::click(kReserveTab, R::SignLong));
        kit::test::waitIdle();
        const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Verify Contract");
        EXPECT_EQ(gLeague.gOtfOffer.get(slot), c.stored);
    }

    // a pool change: the pool of the chosen code, 0 for any other text
    kReserveTab.clearItems(R::Pools);
    for (const char* item : {"SS", "None"})
        kReserveTab.addItem(R::Pools, item);
    const struct {
        int item;
        const char* stored;
    } pools[] = {{0, "PoolChangeRequested,10"}, {1, "PoolChangeRequested,0"}};
    for (const auto& p : pools) {
        ASSERT_TRUE(kit::test::chooseItem(kReserveTab, R::Pools, p.item));
        kit::test::waitIdle();
        EXPECT_EQ(gLeague.gOtfOffer.get(slot), p.stored);
    }

    // career mode on, then Cancel Action: no decision and no mark
    gLeague.gOtfOffer.set(slot, std::string("0,2"));
    kit::test::postEvent(kManagerControls.name(), kReserveTab.id(R::Career), kit::EvPosted, 0);
    kit::test::waitIdle();
    EXPECT_EQ(countMarker(gLeague.gOtfContract.get(slot), std::string(1, kCareerMark)), 1);
    ASSERT_TRUE(kit::test::click(kReserveTab, R::Cancel));
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gOtfOffer.get(slot), "0,0");
    EXPECT_EQ(countMarker(gLeague.gOtfContract.get(slot), std::string(1, kCareerMark)), 0);
    EXPECT_EQ(kReserveTab.selected(R::Players) >= 0, true);
}

} // namespace

// A click on a column's title sorts the rows on it: the days, ranks and
// percentiles by value ("9", "12", "829", "1,234", then "Unranked"), the
// player's name and the pool as text; the pictures stay with their rows.
TEST_F(ServerReserveTab, TitleClicksSortRanksAndPercentilesByValue)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openReserveTab(env);
    const std::string f = kReserveTab.name();
    const int id = kReserveTab.id(R::List);
    // the rank cells as the fill writes them, of five reserves
    const struct {
        const char* days;
        const char* name;
        const char* pool;
        const char* pair; // the ranking pair of each of the three ranks
    } reserves[] = {{"30", "Dolan, Ray", "SP", "1234 / 5000"},
                    {"5", "Abbot, Lee", "C", "12 / 400"},
                    {"12", "Cruz, Al", "RP", "0 / 400"},
                    {"8", "Banks, Ed", "SS", "829 / 4725"},
                    {"101", "Eads, Sam", "OEP", "9 / 400"}};
    kit::lvClear(f, id);
    for (const auto& r : reserves) {
        std::vector<std::string> cells{"", "", r.days, r.name, r.pool};
        for (int kind = 0; kind < 3; ++kind) {
            cells.push_back(reserveRankText(r.pair));
            cells.push_back(reservePercentileText(r.pair));
        }
        cells.push_back("");
        const int row = kit::lvAddRow(f, id, cells);
        kit::lvSetCellImage(f, id, row, 0, 1);
        kit::lvSetCellImage(f, id, row, 1, r.name[0] == 'A' ? 2 : -1);
    }
    const auto column = [&](int c) {
        std::vector<std::string> out;
        for (int r = 0; r < kit::lvRowCount(f, id); ++r)
            out.push_back(kit::lvCell(f, id, r, c));
        return out;
    };
    using Texts = std::vector<std::string>;
    const struct {
        int column;
        Texts order;
    } clicks[] = {
        {5, {"9", "12", "829", "1,234", "Unranked"}},  {7, {"9", "12", "829", "1,234", "Unranked"}},
        {9, {"9", "12", "829", "1,234", "Unranked"}},  {6, {"", "75", "82", "97", "98"}},
        {2, {"5", "8", "12", "30", "101"}},            {3, {"Abbot, Lee", "Banks, Ed", "Cruz, Al", "Dolan, Ray", "Eads, Sam"}},
        {4, {"C", "OEP", "RP", "SP", "SS"}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.column);
        ASSERT_TRUE(kit::test::clickColumnTitle(f, id, c.column));
        kit::test::waitIdle();
        EXPECT_EQ(column(c.column), c.order);
    }
    // the "new" picture went with its player's row
    for (int r = 0; r < kit::lvRowCount(f, id); ++r) {
        EXPECT_EQ(kit::lvCellImage(f, id, r, 0), 1);
        EXPECT_EQ(kit::lvCellImage(f, id, r, 1), kit::lvCell(f, id, r, 3) == "Abbot, Lee" ? 2 : -1) << r;
    }
}
