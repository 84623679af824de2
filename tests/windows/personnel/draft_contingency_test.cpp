// The contingency window FORM51 over a generated league: the card changes
// only on Apply or Remove, Apply without a choice names slot 1, the limit of
// ten contingencies keeps the window shut.
#include "draft_windows_fixture.h"

#include "engines/rules/draftcardlist.h"
#include "ui/module_services.h"
#include "windows/personnel/draft_contingency.h"
#include "windows/personnel/draft_contingency_controls.h"

namespace {

using C = DraftContingencyControl;

std::string entryOf(int slot)
{
    const std::string n = std::to_string(slot);
    return "Given" + n + " Sur" + n + ",1" + (slot < 10 ? "0" : "") + n + ",000" + (slot < 10 ? "0" : "") + n +
           ",1950,R,SP,0001" + (slot < 10 ? "0" : "") + n + ",02,01,REG1";
}

class DraftContingency : public hlxtest::DraftWindows {
protected:
    void SetUp() override
    {
        DraftWindows::SetUp();
        for (int s = 1; s <= 40; ++s) {
            gLeague.gDraftCardPick.set(s, s <= 12 ? entryOf(s) : "");
            gLeague.gDraftCardPickNo.set(s, s <= 12 ? 5 * s : 0);
        }
        refills_ = 0;
        moduleServices().draftCardRefill = [this] { ++refills_; };
    }
    void TearDown() override
    {
        moduleServices().draftCardRefill = nullptr;
        DraftWindows::TearDown();
    }
    void open(int slot)
    {
        gSelCardRow = slot;
        FORM51_Display("Form4");
        kit::test::waitIdle();
    }
    bool isOpen() const { return kit::formExists(kDraftContingency.name()); }
    int refills_ = 0;
};

TEST_F(DraftContingency, ListsTheSlotsAboveAndAppliesOnlyOnApply)
{
    struct Case {
        const char* what;
        int slot;
        int choose;        // combo item chosen, -1 none
        C button;
        std::string entry; // the entry afterwards
    };
    const Case cases[] = {
        {"Apply without a choice names slot 1", 5, -1, C::Apply, entryOf(5) + ",^00001:Given1 Sur1"},
        {"the third item is slot 3", 5, 2, C::Apply, entryOf(5) + ",^00003:Given3 Sur3"},
        {"Cancel after a choice keeps the card", 5, 2, C::Cancel, entryOf(5)},
        {"Apply on the first entry adds nothing", 1, -1, C::Apply, entryOf(1)},
        {"Remove without a contingency changes nothing", 4, -1, C::Remove, entryOf(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gLeague.gDraftCardPick.set(c.slot, entryOf(c.slot));
        const int refills = refills_;
        open(c.slot);
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(kDraftContingency.itemCount(C::Players), c.slot - 1);
        if (c.slot > 1) {
            EXPECT_EQ(kDraftContingency.itemText(C::Players, c.slot - 2),
                      "Given" + std::to_string(c.slot - 1) + " Sur" + std::to_string(c.slot - 1));
        }
        EXPECT_EQ(kDraftContingency.text(C::Sentence),
                  "Draft Given" + std::to_string(c.slot) + " Sur" + std::to_string(c.slot) + " only if I can't get...");
        if (c.choose >= 0) {
            ASSERT_TRUE(kit::test::chooseItem(kDraftContingency, C::Players, c.choose));
            kit::test::waitIdle();
            EXPECT_EQ(gLeague.gDraftCardPick.get(c.slot), entryOf(c.slot)) << "changed before Apply";
        }
        ASSERT_TRUE(kit::test::click(kDraftContingency, c.button));
        kit::test::waitIdle();
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(refills_, refills + 1);
        EXPECT_EQ(gLeague.gDraftCardPick.get(c.slot), c.entry);
        EXPECT_EQ(gLeague.gDraftCardPickNo.value(c.slot), 5 * c.slot);
    }
}

TEST_F(DraftContingency, RemoveCutsTheEntryBeforeItsContingency)
{
    gLeague.gDraftCardPick.set(6, entryOf(6) + ",^00002:Given2 Sur2");
    open(6);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(kit::test::hoverTooltip(kDraftContingency.name(), kDraftContingency.id(C::Remove)),
              "Remove Selected Contingency");
    ASSERT_TRUE(kit::test::click(kDraftContingency, C::Remove));
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gDraftCardPick.get(6), entryOf(6));
    // an entry that has one already is never given a second by Apply
    gLeague.gDraftCardPick.set(6, entryOf(6) + ",^00002:Given2 Sur2");
    open(6);
    ASSERT_TRUE(kit::test::chooseItem(kDraftContingency, C::Players, 3));
    ASSERT_TRUE(kit::test::click(kDraftContingency, C::Apply));
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gDraftCardPick.get(6), entryOf(6) + ",^00002:Given2 Sur2");
}

TEST_F(DraftContingency, TheTenthContingencyIsTheLimit)
{
    for (int s = 2; s <= 11; ++s)
        gLeague.gDraftCardPick.set(s, entryOf(s) + draftContingencySuffix(entryOf(1)));
    ASSERT_EQ(draftContingencyCount(gLeague), 10);
    kit::test::scriptAnswer("OK");
    open(12);
    EXPECT_FALSE(isOpen());
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Contingency Limit Reached");
    EXPECT_EQ(boxes[0].text, "Your limit of 10 contingencies has been reached. If you want to apply another "
                             "contingency, you must first remove an existing contingency.");
    EXPECT_EQ(gLeague.gDraftCardPick.get(12), entryOf(12));
    // an entry holding one of the ten opens as usual
    open(11);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

} // namespace
