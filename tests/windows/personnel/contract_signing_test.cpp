// The contract signing window FORM53 and the short-term reserve signing
// window FORM50 over a generated league: the control states a contract record
// gives, the salary grid, the buyout, a refused renegotiation term, the
// posted close, and the short-term codes stored for each answer.
#include "draft_windows_fixture.h"

#include <string>
#include <vector>

#include "engines/rules/contractdesk.h"
#include "platform/textvalue.h"
#include "engines/rules/roster.h"
#include "frame/startup.h"
#include "kit/dialogs.h"
#include "kit/formstyle.h"
#include "kit/listview.h"
#include "windows/personnel/contract_signing.h"
#include "windows/personnel/contract_signing_controls.h"
#include "windows/personnel/shortterm_signing.h"
#include "windows/personnel/shortterm_signing_controls.h"

namespace {

using C = ContractSigningControl;
using S = ShortTermSigningControl;

class ContractSigning : public hlxtest::DraftWindows {
protected:
    void SetUp() override
    {
        DraftWindows::SetUp();
        for (int n = 1; n <= 40; ++n)
            gLeague.gLeagueInfo.set(n, "Info:N:0");
        gLeague.gRandomizeRequests = "0|0|0";
        gContractSide = 1;
        gSelBatterSlot = 1;
        gListFontSet = 0;
    }
    static int me() { return gLeague.gMyTeam; }
    static void flag(int n) { gLeague.gLeagueInfo.set(n, std::string("Info:Y:0")); }
    // SC, RS, type, SP, MX, days of the batter in slot 1
    static void record(std::vector<int> f, int value = 400)
    {
        for (int i = 0; i < 6; ++i)
            gLeague.gBatterContract.set(me(), i, 1, f[static_cast<size_t>(i)]);
        gLeague.gBatterSalaryBase.set(me(), 1, value);
        gLeague.gBatterCondition.set(me(), 1, 2, 0, 0.0f);
        gLeague.gBatterCondition.set(me(), 1, 0, 0, 0.0f);
    }
    static ContractRecord current() { return contractRecordOf(gLeague, 1, 1); }
    void open()
    {
        FORM53_Display("Form4");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kContractSigning.name()));
    }
    std::string states() const
    {
        std::string s;
        for (C c : {C::Sign, C::SignType, C::SignSeasons, C::Extend, C::BuyOut, C::Release, C::Renegotiate,
                    C::RenegotiateType, C::RenegotiateSeasons, C::Drop, C::Randomize})
            s += kContractSigning.enabled(c) ? '1' : '0';
        return s;
    }
};

TEST_F(ContractSigning, ControlStatesFollowTheContractRecord)
{
    struct Case {
        const char* what;
        std::vector<int> record;
        std::vector<int> flags;
        int buyouts, renegotiations;
        float release;
        const char* states; // sign, its two combos, extend, buy out, release, renegotiate, its two combos, drop, randomize
        const char* salary;
    };
    const Case cases[] = {
        {"unsigned draftee in the signing phase", {0, 0, 10, 0, 3, 0}, {29}, 0, 0, 0, "11100000010", "?"},
        {"signed type 1 with seasons to renegotiate", {3, 3, 1, 0, 5, 0}, {29}, 1, 1, 0, "00001011100", nullptr},
        {"type 2 out of seasons, wire open", {1, 0, 2, 2, 5, 0}, {29, 13}, 1, 0, 1, "00010100000", nullptr},
        {"nothing allowed outside the phases", {2, 2, 4, 0, 4, 0}, {}, 0, 0, 0, "00000000000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record(c.record);
        for (int n = 1; n <= 40; ++n)
            gLeague.gLeagueInfo.set(n, "Info:N:0");
        for (int n : c.flags)
            flag(n);
        gLeague.gBuyoutsLeft = c.buyouts;
        gLeague.gRenegotiationsLeft = c.renegotiations;
        gLeague.gBatterCondition.set(me(), 1, 2, 0, c.release);
        open();
        EXPECT_EQ(states(), c.states);
        const std::string salary = c.salary ? c.salary : std::to_string(getSalary(me(), 1, 1));
        EXPECT_EQ(kContractSigning.text(C::Salary), salary);
        EXPECT_EQ(kContractSigning.text(C::BuyoutsLeft), " " + std::to_string(c.buyouts));
        kit::formClose(kContractSigning.name());
        kit::test::waitIdle();
    }
}

TEST_F(ContractSigning, GridCellsAreTheSalaryOfEachTypeAndTerm)
{
    record({0, 0, 10, 0, 3, 0}, 380);
    flag(29);
    open();
    const std::string f = kContractSigning.name();
    const int grid = kContractSigning.id(C::Grid);
    ASSERT_EQ(kit::lvRowCount(f, grid), 6);
    for (int t = 1; t <= 6; ++t)
        for (int k = 1; k <= 6; ++k) {
            const std::string want = t <= 3 && k <= 3 ? " " + std::to_string(salaryForTerms(gLeague, t, k, 380)) : "";
            EXPECT_EQ(kit::lvCell(f, grid, t - 1, k), want) << "type " << t << ", " << k << " seasons";
        }
    EXPECT_EQ(kContractSigning.items(C::SignSeasons), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(kContractSigning.text(C::SignSeasons), "3");

    // signing the shown terms writes them and shows the new salary
    kit::test::scriptAnswer("Confirm");
    ASSERT_TRUE(kit::test::chooseItem(kContractSigning, C::SignType, 1));
    ASSERT_TRUE(kit::test::click(kContractSigning, C::Sign));
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Contract Signature");
    EXPECT_NE(boxes[0].picture.find("contract2.png"), std::string::npos) << boxes[0].picture;
    EXPECT_EQ(current().type, 2);
    EXPECT_EQ(current().seasons, 3);
    EXPECT_EQ(current().remaining, 3);
    EXPECT_EQ(kContractSigning.text(C::Salary), std::to_string(salaryForTerms(gLeague, 2, 3, 380)));
    EXPECT_FALSE(kContractSigning.enabled(C::Sign));
}

TEST_F(ContractSigning, BuyoutAsksTheSeasonsAndBooksTheCost)
{
    record({3, 3, 1, 0, 4, 0}, 300);
    gLeague.gLeagueStructure.set(10, 10, 50);
    gLeague.gBuyoutsLeft = 2;
    gLeague.gFinBuyoutCost = 0;
    open();

    struct Step {
        const char* typed;
        const char* answer; // of the confirmation, nullptr when none is asked
        int remaining, buyouts, cost;
        bool partialNote;
    } const steps[] = {
        {"4", nullptr, 3, 2, 0, false},     // more than remain: ignored
        {"", nullptr, 3, 2, 0, false},      // cancelled
        {"2", "Cancel", 3, 2, 0, true},
        {"2", "Confirm", 1, 1, 300, true},
        {"1", "Confirm", 0, 0, 450, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        kit::test::scriptInputBox(s.typed, std::string(s.typed).empty());
        if (s.answer)
            kit::test::scriptAnswer(s.answer);
        ASSERT_TRUE(kit::test::click(kContractSigning, C::BuyOut));
        const auto asked = kit::test::takeRecordedInputBoxes();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, gLeague.gBatterName.get(me(), 1) + "  - Contract Buyout");
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), s.answer ? 1u : 0u);
        if (s.answer) {
            EXPECT_EQ(boxes[0].text.find("Since this is not a complete buyout") != std::string::npos, s.partialNote);
            const long cost = buyoutCostOf(gLeague, 1, 1, std::stoi(s.typed));
            EXPECT_NE(boxes[0].text.find("Your total buyout cost will be " + maskText(cost, "* ") + " units."),
                      std::string::npos)
                << boxes[0].text;
        }
        EXPECT_EQ(current().remaining, s.remaining);
        EXPECT_EQ(current().seasons, s.remaining == 3 ? 3 : s.remaining);
        EXPECT_EQ(gLeague.gBuyoutsLeft, s.buyouts);
        EXPECT_EQ(gLeague.gFinBuyoutCost, s.cost);
        EXPECT_EQ(kContractSigning.text(C::BuyoutsLeft), maskText(s.buyouts, "* "));
    }
}

TEST_F(ContractSigning, RefusedTermIsNotWritten)
{
    record({4, 4, 2, 1, 6, 0});
    gLeague.gRenegotiationsLeft = 2;
    open();
    ASSERT_EQ(kContractSigning.items(C::RenegotiateSeasons),
              (std::vector<std::string>{"---", "---", "3", "4", "5"}));
    ASSERT_TRUE(kit::test::chooseItem(kContractSigning, C::RenegotiateSeasons, 1));
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::click(kContractSigning, C::Renegotiate));
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, "");
    EXPECT_NE(boxes[0].text.find("---"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(current().seasons, 4);
    EXPECT_EQ(current().remaining, 4);
    EXPECT_EQ(current().type, 2);
    EXPECT_EQ(gLeague.gRenegotiationsLeft, 2);

    // a term from the list is asked for and written
    ASSERT_TRUE(kit::test::chooseItem(kContractSigning, C::RenegotiateSeasons, 4));
    ASSERT_TRUE(kit::test::chooseItem(kContractSigning, C::RenegotiateType, 2));
    kit::test::scriptAnswer("Confirm");
    ASSERT_TRUE(kit::test::click(kContractSigning, C::Renegotiate));
    boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Contract Renegotiation");
    EXPECT_EQ(current().type, 3);
    EXPECT_EQ(current().seasons, 5);
    EXPECT_EQ(gLeague.gRenegotiationsLeft, 1);
    EXPECT_EQ(kContractSigning.text(C::RenegotiationsLeft), " 1");
}

TEST_F(ContractSigning, ReleaseNamesTheFeeAndHonoursTheTradeCell)
{
    record({2, 2, 2, 0, 4, 0}, 410);
    gLeague.gLeagueStructure.set(6, 10, 25);
    flag(21);
    gLeague.gBatterCondition.set(me(), 1, 2, 0, 1.0f);
    gLeague.gBatterCondition.set(me(), 1, 0, 0, 1.0f);
    open();
    EXPECT_FALSE(kContractSigning.enabled(C::Release)) << "a traded player is not released";
    kit::formClose(kContractSigning.name());
    kit::test::waitIdle();

    gLeague.gBatterCondition.set(me(), 1, 0, 0, 0.0f);
    gLeague.gRosterBatterActive.set(1, 1);
    open();
    ASSERT_TRUE(kContractSigning.enabled(C::Release));
    kit::test::scriptAnswer("Confirm");
    ASSERT_TRUE(kit::test::click(kContractSigning, C::Release));
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("can be waived for 103 units. Are you sure"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(current().releaseCell, 2);
    EXPECT_EQ(gLeague.gRosterBatterActive.get(1), 0);
}

TEST_F(ContractSigning, ExitAsksAboutPendingChoicesAndObeysThePostedClose)
{
    record({0, 0, 10, 0, 3, 0});
    flag(29);
    open();
    ASSERT_TRUE(kit::test::chooseItem(kContractSigning, C::SignSeasons, 0));
    kit::test::scriptAnswer("No");
    ASSERT_TRUE(kit::test::click(kContractSigning, C::Exit));
    kit::test::waitIdle();
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Contract Signature");
    EXPECT_TRUE(kit::formExists(kContractSigning.name()));

    kit::test::scriptAnswer("Yes");
    kit::test::postEvent(kContractSigning.name(), kContractSigning.id(C::Exit), kit::EvPosted, -1);
    kit::test::waitIdle();
    boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(kit::formExists(kContractSigning.name()));
    EXPECT_EQ(current().seasons, 0) << "nothing was signed";
}

// The question about an unsigned choice put away unanswered (Escape, its close
// box) keeps the window open on the choice, as "No" does.
TEST_F(ContractSigning, ExitQuestionPutAwayUnansweredKeepsTheWindow)
{
    record({0, 0, 10, 0, 3, 0});
    flag(29);
    open();
    ASSERT_TRUE(kit::test::chooseItem(kContractSigning, C::SignSeasons, 0));
    kit::test::scriptAnswer("");
    ASSERT_TRUE(kit::test::click(kContractSigning, C::Exit));
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Contract Signature");
    EXPECT_EQ(boxes[0].buttons, "Yes|No");
    EXPECT_TRUE(kit::formExists(kContractSigning.name()));
    EXPECT_EQ(current().seasons, 0);
}

TEST_F(ContractSigning, ActsOnThePlayerItShowsAndOpensAnewForAnother)
{
    record({0, 0, 10, 0, 3, 0});
    flag(29);
    open();
    // the tab's choice moves on: the open window still acts on its own player
    gSelBatterSlot = 2;
    kit::test::scriptAnswer("Confirm");
    ASSERT_TRUE(kit::test::click(kContractSigning, C::Sign));
    kit::test::takeRecordedBoxes();
    EXPECT_EQ(current().seasons, 3);
    FORM53_Display("Form4");
    kit::test::waitIdle();
    EXPECT_EQ(kContractSigning.text(C::Caption).rfind(gLeague.gBatterName.get(me(), 2) + ", ", 0), 0u)
        << kContractSigning.text(C::Caption);
}

TEST_F(ContractSigning, FadesInWhenTheListFontIsSet)
{
    record({2, 2, 1, 0, 4, 0});
    const int delay = gTransitionDelay;
    gTransitionDelay = 0;
    gListFontSet = 1;
    kit::test::takeFadeSteps(kContractSigning.name()); // the fades of the window another test opened
    open();
    gListFontSet = 0;
    gTransitionDelay = delay;
    const std::vector<int> steps = kit::test::takeFadeSteps(kContractSigning.name());
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps.front(), 50);
    EXPECT_EQ(steps.back(), 100);
}

TEST_F(ContractSigning, ShortTermCodesStoredForEachAnswer)
{
    const std::string offered = "20,Al Ames,5,2,100,200,300|0^0^45^0^0^80^0^Ready";
    const std::string none = "20,Bo Bell,5,2,100,200,300|0^0^0^0^0^0^0^Ready";
    struct Case {
        const char* what;
        std::string entry, before;
        int choose;         // the item chosen in the combo, -1 none
        bool apply;         // Apply, else Cancel
        std::vector<std::string> items;
        bool applyEnabled;
        std::string stored;
    };
    const Case cases[] = {
        {"second item chosen", offered, "0,0", 1, true, {"30 Day", "90 Day"}, true, "0,5"},
        {"Apply untouched", offered, "0,0", -1, true, {"30 Day", "90 Day"}, true, "0,2"},
        {"Cancel after a choice", offered, "0,0", 1, false, {"30 Day", "90 Day"}, true, "0,0"},
        {"unsignable", none, "0,0", -1, false, {"Currently unsignable"}, false, "0,0"},
        {"pool change kept", offered, "PoolChangeRequested,4", -1, true, {"30 Day", "90 Day"}, true,
         "PoolChangeRequested,4"},
        {"pool change replaced by a choice", offered, "PoolChangeRequested,4", 0, true, {"30 Day", "90 Day"}, true,
         "0,2"},
    };
    gSelPickRow = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gLeague.gOtfContract.set(3, c.entry);
        gLeague.gOtfOffer.set(3, c.before);
        FORM50_Display("Form4");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kShortTermSigning.name()));
        EXPECT_EQ(kShortTermSigning.items(S::Length), c.items);
        EXPECT_EQ(kShortTermSigning.selected(S::Length), 0);
        EXPECT_EQ(kShortTermSigning.enabled(S::Apply), c.applyEnabled);
        EXPECT_EQ(gLeague.gOtfOffer.get(3), c.before) << "nothing is stored on opening";
        if (c.choose >= 0) {
            ASSERT_TRUE(kit::test::chooseItem(kShortTermSigning, S::Length, c.choose));
        }
        ASSERT_TRUE(kit::test::click(kShortTermSigning, c.apply ? S::Apply : S::Cancel));
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(kShortTermSigning.name()));
        EXPECT_EQ(gLeague.gOtfOffer.get(3), c.stored);
    }
}

} // namespace
