// The manager controls' waiver wire tab over a generated league: the wire's
// state, the claims built and ordered by dragging, the full list, and the
// check of the pool maximums.
#include "windows/manager/manager_controls_fixture.h"

#include "frame/startup.h"
#include "frame/tables.h"
#include "platform/textvalue.h"

#include "engines/rules/layerfill.h"
#include "engines/rules/poolplayers.h"
#include "kit/listview.h"
#include "windows/manager/manager_tab_waivers.h"

namespace {

using hlxtest::ManagerControlsFixture;
using C = ManagerControlsControl;
using W = WaiverTabControl;

// The claims as one text, slot 1 first ("a,b,c"), and a list made of one.
std::string claimsOf(const StrArray<1>& sel)
{
    std::string out;
    for (int s = 1; s <= kWaiverClaims; ++s)
        if (!sel.get(s).empty())
            out += (out.empty() ? "" : ",") + sel.get(s);
    return out;
}
StrArray<1> claimsFrom(const std::vector<std::string>& claims)
{
    StrArray<1> sel{ArrayBounds{1, kWaiverClaims}};
    for (size_t i = 0; i < claims.size(); ++i)
        sel.set(static_cast<long>(i) + 1, claims[i]);
    return sel;
}

TEST(WaiverClaims, InsertMoveAndRemoveKeepTheListPacked)
{
    enum Op { Insert, Move, Remove };
    const struct {
        const char* what;
        std::vector<std::string> start;
        Op op;
        int a, b;
        bool done;
        const char* after;
    } cases[] = {
        {"insert first", {"a", "b"}, Insert, 1, 0, true, "x,a,b"},
        {"insert after the last", {"a", "b"}, Insert, 3, 0, true, "a,b,x"},
        {"insert past the end", {"a", "b"}, Insert, 4, 0, false, "a,b"},
        {"move down", {"a", "b", "c"}, Move, 1, 3, true, "b,c,a"},
        {"move up", {"a", "b", "c"}, Move, 3, 1, true, "c,a,b"},
        {"move from an empty slot", {"a", "b"}, Move, 3, 1, false, "a,b"},
        {"remove", {"a", "b", "c"}, Remove, 2, 0, true, "a,c"},
        {"remove an empty slot", {"a"}, Remove, 2, 0, false, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StrArray<1> sel = claimsFrom(c.start);
        const bool done = c.op == Insert ? waiverClaimInsert(sel, c.a, "x")
                          : c.op == Move ? waiverClaimMove(sel, c.a, c.b)
                                         : waiverClaimRemove(sel, c.a);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(claimsOf(sel), c.after);
        EXPECT_EQ(waiverClaimCount(sel), static_cast<int>(countMarker(c.after, ",")) + 1);
    }
    // a full list takes no further claim anywhere, and keeps its last one
    std::vector<std::string> full;
    for (int i = 1; i <= kWaiverClaims; ++i)
        full.push_back("c" + std::to_string(i));
    StrArray<1> sel = claimsFrom(full);
    for (const int slot : {1, 36, 37})
        EXPECT_FALSE(waiverClaimInsert(sel, slot, "x")) << slot;
    EXPECT_EQ(sel.get(kWaiverClaims), "c36");
    EXPECT_TRUE(waiverClaimRemove(sel, 1));
    EXPECT_EQ(sel.get(kWaiverClaims), "");
}

class ServerWaiverTab : public ManagerControlsFixture {
protected:
    void openWaiverTab(const hlxtest::LeagueServerEnv& env)
    {
        load(env);
        programTablesFill(); // the pool codes
        gLeague.gSeasonBoundary = "9999"; // no claim is bound to career mode
        openManager();
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, 6));
        kit::test::waitIdle();
        ASSERT_TRUE(kManagerControls.layerVisible(7));
    }
    static std::string claim(int n, int pool)
    {
        return "100,R/R," + std::to_string(pool) + ",Claim" + std::to_string(n) + ",Al,5,1000" + std::to_string(n);
    }
    static void setClaims(int count, int pool)
    {
        for (int s = 1; s <= kWaiverClaims; ++s)
            gLeague.gWaiverSelection.set(s, s <= count ? claim(s, pool) : std::string());
        Form4_WaiverSelectionFill();
    }
    // Three players on waivers, shown in the waiver list.
    static void showWaivers()
    {
        gWaiverList.dim(2);
        gWaiverData.dim(2);
        for (int i = 0; i <= 2; ++i) {
            gWaiverList.set(i, "10,150,L/R,05,Waived" + std::to_string(i) + ",Bo");
            gWaiverData.set(i, "00000" + std::to_string(i + 1) + ",2000" + std::to_string(i));
        }
        Form4_WaiverListFill(2);
    }
    // The last names of the claims, slot 1 first, and the list's player cells.
    static std::vector<std::string> claimNames()
    {
        std::vector<std::string> names;
        for (int s = 1; s <= kWaiverClaims; ++s)
            if (!gLeague.gWaiverSelection.get(s).empty())
                names.push_back(fieldOfText(gLeague.gWaiverSelection.get(s), 4, ','));
        return names;
    }
    static std::vector<std::string> listNames()
    {
        std::vector<std::string> names;
        for (int r = 0; r < kWaiverTab.call(kit::lvRowCount, W::Selection); ++r)
            names.push_back(fieldOfText(kWaiverTab.call(kit::lvCell, W::Selection, r, 2), 1, ','));
        return names;
    }
    // Drags a row of a list onto a row of the selection list (-1: below its rows) or onto the trash.
    static bool drag(W from, int row, W to, int targetRow)
    {
        int x = 5, y = 5;
        if (to == W::Selection) {
            const int rows = kWaiverTab.call(kit::lvRowCount, W::Selection);
            const int at = targetRow >= 0 ? targetRow : rows - 1;
            if (!kit::test::itemPlace(kWaiverTab.name(), kWaiverTab.id(W::Selection), at, x, y))
                return false;
            if (targetRow < 0)
                y += 3 * kWaiverTab.call(kit::lvRowHeight, W::Selection);
        }
        const bool started = kit::test::dragAndDrop(kWaiverTab.name(), kWaiverTab.id(from), row, kWaiverTab.name(),
                                                     kWaiverTab.id(to), x, y);
        kit::test::waitIdle();
        return started;
    }
};

TEST_F(ServerWaiverTab, WireStateLabelAndPicture)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openWaiverTab(env);
    LeagueData& d = gLeague;
    d.gTodayIndex = 20;
    d.gSimDate = "1:" + fieldOfText(d.gSimDate, 2, ':') + ":20";
    d.gLeagueStructure.set(6, 3, 30);
    d.gDayDate.set(45, std::string("May 15"));
    const struct {
        bool open;
        const char* queue;
        const char* date;
        int career;
        const char* reserve;
        const char* label;
        const char* picture;
    } cases[] = {
        {true, "Z", "May 3", 0, "Traditional", "Dormant - outdated results are loaded", "unavailable.png"},
        {true, "", "Jul 10", 0, "Traditional", "OPEN - Closes on this Sim Date: Aug 31", "open.png"},
        {true, "", "Aug 2", 1, "Off", "OPEN - Closes on this Sim Date: Aug 31", "open.png"},
        {true, "", "May 3", 0, "Traditional", "OPEN", "open.png"},
        {false, "", "Apr 20", 0, "Traditional", "CLOSED - Opens on this Sim Date: May 15", "closed.png"},
        {false, "", "Sep 5", 0, "Traditional", "CLOSED until next season", "closed.png"},
        {false, "", "Jun 1", 0, "Traditional", "CLOSED", "closed.png"},
        {false, "", "Apr 20", 1, "Off", "CLOSED - Custom Sim League", "unavailable.png"},
        {false, "", "Jun 1", 1, "Traditional", "OPEN - Custom Sim League with Reserve Roster", "open.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " on " + c.date);
        d.gLeagueInfo.set(13, std::string("Waivers:") + (c.open ? "Y" : "N") + ":0");
        d.gDayDate.set(d.gTodayIndex, std::string(c.date));
        d.gCareerMode = c.career;
        d.gReserveRoster = c.reserve;
        sendQueueOverwrite(gLeagueAlias, c.queue);
        form4LayerFill(7);
        kit::test::waitIdle();
        EXPECT_EQ(kWaiverTab.text(W::State), c.label);
        LayerFillContext ctx;
        ctx.sendQueue = queue();
        const LayerModel m = Form4_LayerFill(7, ctx);
        ASSERT_NE(findPicture(m, TabField::WaiverPicture), nullptr);
        EXPECT_EQ(findPicture(m, TabField::WaiverPicture)->text, std::string("skn\\") + c.picture);
        EXPECT_EQ(kWaiverTab.enabled(W::ViewPlayers), c.open);
    }
}

TEST_F(ServerWaiverTab, DragsInsertReorderAndTrashClaims)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openWaiverTab(env);
    setClaims(3, 10);
    showWaivers();
    ASSERT_EQ(listNames(), claimNames());

    const struct {
        const char* step;
        W from;
        int row;
        W to;
        int target;
        std::vector<std::string> names;
    } steps[] = {
        {"a waiver player onto row 0", W::Waivers, 1, W::Selection, 0, {"Waived1", "Claim1", "Claim2", "Claim3"}},
        {"a waiver player below the rows", W::Waivers, 2, W::Selection, -1,
         {"Waived1", "Claim1", "Claim2", "Claim3", "Waived2"}},
        {"a claim moved up", W::Selection, 3, W::Selection, 1, {"Waived1", "Claim3", "Claim1", "Claim2", "Waived2"}},
        {"a claim moved down", W::Selection, 0, W::Selection, 4, {"Claim3", "Claim1", "Claim2", "Waived2", "Waived1"}},
        {"a claim onto the trash", W::Selection, 1, W::Trash, 0, {"Claim3", "Claim2", "Waived2", "Waived1"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_TRUE(drag(s.from, s.row, s.to, s.target));
        EXPECT_EQ(claimNames(), s.names);
        EXPECT_EQ(listNames(), s.names);
        EXPECT_EQ(gLeague.gWaiverSelection.get(kWaiverClaims), "");
    }
    // the claim carries the waiver row's fields: value, B/T, pool, names, id, number
    EXPECT_EQ(gLeague.gWaiverSelection.get(3), "150,L/R,10,Waived2,Bo,000003,20002");
}

TEST_F(ServerWaiverTab, AFullSelectionListRefusesADropWithItsMessage)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openWaiverTab(env);
    setClaims(kWaiverClaims, 10);
    showWaivers();
    const std::vector<std::string> before = claimNames();
    for (const int target : {0, 35}) {
        SCOPED_TRACE(target);
        kit::test::scriptAnswer("OK");
        ASSERT_TRUE(drag(W::Waivers, 0, W::Selection, target));
        const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(kit::msgBoxShownText(boxes[0].text), kWaiverListFullText);
        EXPECT_EQ(claimNames(), before);
        EXPECT_EQ(kWaiverTab.call(kit::lvRowCount, W::Selection), kWaiverClaims);
    }
}

TEST_F(ServerWaiverTab, TrackbarsSetMaximumsAndTheCheckFollows)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openWaiverTab(env);
    setClaims(2, 10);
    const std::string missing = "You have not specified maximum acquisitions for SS.";
    ASSERT_TRUE(kit::test::moveSlider(kWaiverTab, W::SsMaximum, 0));
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gWaiverMaxByPool.get(10), 0);
    // two claims in the pool give one line
    EXPECT_EQ(countMarker(kWaiverTab.text(W::Help), missing), 1) << kWaiverTab.text(W::Help);
    ASSERT_TRUE(kit::test::moveSlider(kWaiverTab, W::SsMaximum, 1));
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gWaiverMaxByPool.get(10), 1);
    EXPECT_EQ(kWaiverTab.text(W::Help).find(missing), std::string::npos);
    EXPECT_EQ(kit::test::hoverTooltip(kWaiverTab.name(), kWaiverTab.id(W::SsMaximum)), " 1 players");
}

TEST_F(ServerWaiverTab, ViewPlayersListsThePlayersOnWaivers)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    load(env);
    gLeague.gLeagueInfo.set(13, std::string("Waivers:Y:0"));
    gLeague.gExtraPlayerAccess = "N";
    openManager();
    ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, 6));
    kit::test::waitIdle();
    ASSERT_TRUE(kWaiverTab.enabled(W::ViewPlayers));
    EXPECT_FALSE(kWaiverTab.enabled(W::SpecialAccess));
    EXPECT_EQ(kit::test::hoverTooltip(kWaiverTab.name(), kWaiverTab.id(W::SpecialAccess)),
              "You do not have any special rights.");
    ASSERT_TRUE(kit::test::click(kWaiverTab, W::ViewPlayers));
    kit::test::waitIdle();
    int players = 0;
    for (long i = 0; i <= gWaiverList.ubound(); ++i)
        players += !gWaiverList.value(i).empty();
    EXPECT_EQ(kWaiverTab.call(kit::lvRowCount, W::Waivers), players);
    for (int r = 0; r < std::min(players, 5); ++r)
        EXPECT_EQ(kWaiverTab.call(kit::lvCell, W::Waivers, r, 1), fieldOfText(gWaiverList.value(r), 2, ','));
}

} // namespace
