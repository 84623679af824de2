// The manager controls FORM4: the draft card list of the draft planner. Rows
// are slots 1 to 32 of the card; players come onto it by a drag from the pool
// list, move by a drag inside it and leave it on the trash bin. Cells open the
// contingency window, the bid dialog, or toggle career mode.
#include <algorithm>
#include <cmath>

#include "engines/rules/draft.h"
#include "engines/rules/draftcardlist.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/programarrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/statusimages.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_rowpaint.h"
#include "windows/manager/manager_tab_draft.h"
#include "windows/manager/manager_tab_draftcard.h"
#include "windows/personnel/draft_contingency.h"

namespace manager_tab_draftcard_cpp {
namespace {

using C = DraftPlannerControl;

constexpr const char* kCardColumns =
    "D{3}{L}|C{3}{L}|${3}{L}|CAR{5}{C}|#{4}{C}|Player{24}{L}|Val{5}{C}|Bid{5}{C}|Pool{6}{C}|Pos{7}{C}|Set{5}{C}|"
    "Contingency{50}{L}";

constexpr int kImageDatabase = 10;
constexpr int kImageContingency = 18;
constexpr int kImageBid = 19;


// The card slot of each row the list shows.
std::vector<int> gCardRowSlot;

int slotOfRow(int row)
{
    return row >= 0 && row < static_cast<int>(gCardRowSlot.size()) ? gCardRowSlot[static_cast<size_t>(row)] : 0;
}

std::string form() { return kDraftPlanner.name(); }
int cardList() { return kDraftPlanner.id(C::Card); }

std::string field(const std::string& entry, int n) { return fieldOfText(entry, n, ','); }

std::string threeDigits(long v)
{
    std::string t = std::to_string(std::max(0L, v));
    return t.size() < 3 ? std::string(3 - t.size(), '0') + t : t;
}

// The set lists of the draft era: regular before the first "^", supplemental
// after it, both empty for a traditional draft.
struct SetLists {
    std::string regular, supplemental;
};
SetLists setListsOf(const std::string& era)
{
    SetLists s;
    if (holdsMarkerOnce(era, "Random") || holdsMarkerOnce(era, "Sequential")) {
        const size_t caret = era.find('^');
        s.regular = era.substr(0, caret);
        s.supplemental = caret == std::string::npos ? std::string() : era.substr(caret + 1);
    }
    return s;
}

std::string setOf(const std::string& entry, const SetLists& lists)
{
    const LeagueData& d = gLeague;
    const int era = static_cast<int>(valText(field(entry, 8)));
    const std::string set = field(entry, 10);
    const bool inList = [&](const std::string& list) { return !set.empty() && list.find(set) != std::string::npos; }
                            (lists.regular);
    if ((lists.regular.empty() && d.gLeagueStructure.get(6, 2) == era) || (!lists.regular.empty() && inList))
        return "REG";
    if (d.gUseSupplementalDraft == "Y") {
        const bool inSup = !set.empty() && lists.supplemental.find(set) != std::string::npos;
        if ((lists.supplemental.empty() && d.gLeagueStructure.get(10, 9) == era) ||
            (!lists.supplemental.empty() && inSup))
            return "SUP";
    }
    return "";
}

int careerMarks(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), kCareerMark)); }

// The player must be in career mode: the league has a season boundary (0
// or less is none) and it lies before his first official season.
bool mustBeCareer(const std::string& entry)
{
    const double boundary = valText(gLeague.gSeasonBoundary);
    if (boundary <= 0)
        return false;
    const double first = valText(getRecStr(static_cast<int32_t>(valText(field(entry, 3))), "FY"));
    return first > 0 && boundary < first;
}

std::vector<std::string> cardRow(int slot, const std::string& entry, const SetLists& lists)
{
    const std::string name = field(entry, 1);
    const int pool = static_cast<int>(valText(field(entry, 9)));
    std::string value = field(entry, 2);
    if (careerMarks(name) == 1) {
        const int32_t number = static_cast<int32_t>(valText(field(entry, 3)));
        value = threeDigits(careerGet(number, pool >= 1 && pool <= 4 ? 558 : 513, 2));
    }
    return {"",
            "",
            "",
            careerMarks(name) == 1 ? "Y" : "-",
            std::to_string(slot),
            name,
            value,
            std::to_string(gLeague.gDraftCardPickNo.get(slot)),
            field(entry, 6),
            field(entry, 6).find("OEB") != std::string::npos ? field(entry, 11) : "-",
            setOf(entry, lists),
            draftContingencyText(entry)};
}

// ---- Drops -------------------------------------------------------------------------

void lowerLimitsAfterDelete(int pool)
{
    if (!kDraftPlanner.checked(C::AutoLimits) || pool < 1)
        return;
    if (gDraftLimitsAuto == 1) {
        if (draftPoolLimit(pool, -1, 2).result == 0)
            applyDraftSliderMoves(draftPoolLimit(pool, 0, 1).moves);
    } else if (gDraftLimitsAuto == 2 || gDraftLimitsAuto == 3) {
        applyDraftSliderMoves(draftPoolLimit(pool, draftPoolLimit(pool, -1, 2).result, 1).moves);
    }
}

void cardFullBox() { kit::msgBox(form(), kDraftCardFullTitle, std::string(kDraftCardFullText) + "{i}", "OK"); }

// A pool player dropped on the card at a slot's row (0 below the last row).
void poolPlayerDropped(int poolRow, int slot)
{
    const long index = draftPoolRowIndex(poolRow);
    if (index < 0)
        return;
    std::string entry = draftCardEntryOfPlanLine(gDraftPlanList.get(index));
    if (entry.empty())
        return;
    gDraftPlanList.set(index, entry);
    const bool career = mustBeCareer(entry) && careerMarks(field(entry, 1)) == 0;
    const std::string name = field(entry, 1);
    if (career)
        entry = name + kCareerMark + entry.substr(name.size());
    if (draftCardCount(gLeague) >= kDraftCardSlots) {
        cardFullBox();
        return;
    }
    const DraftCardInsert placed = draftCardInsert(gLeague, slot, entry);
    if (placed == DraftCardInsert::CardFull) {
        cardFullBox();
        return;
    }
    if (placed != DraftCardInsert::Placed)
        return;
    if (career) {
        const int32_t dbId = static_cast<int32_t>(valText(field(entry, 7)));
        const std::string first = getRecStr(static_cast<int32_t>(valText(field(entry, 3))), "FY");
        kit::msgBox(form(), "Information Only",
                    name + " debuted in " + std::to_string(db2Get(dbId, 570)) + ", " +
                        "prior to his first official MLB season in " + first +
                        ". He will be set to CAR mode in order to respect the season boundary established for this "
                        "league.{i}",
                    "OK");
    }
    Form4_DraftCardFill(-1);
    const std::string number = field(entry, 3);
    bool untagged = false;
    for (long i = 1; i <= 20; ++i)
        if (!number.empty() && gLeague.gDraftCardExtraA.get(i) == number) {
            gLeague.gDraftCardExtraA.set(i, std::string());
            untagged = true;
        }
    if (untagged) {
        std::vector<std::string> tags;
        for (long i = 1; i <= 20; ++i)
            tags.push_back(gLeague.gDraftCardExtraA.get(i));
        std::stable_sort(tags.begin(), tags.end(), std::greater<>());
        for (long i = 1; i <= 20; ++i)
            gLeague.gDraftCardExtraA.set(i, tags[static_cast<size_t>(i - 1)]);
    }
    Form4_DraftPoolFill(gDraftListSel);
}

void dropped(C target)
{
    const kit::DragInfo drag = kit::dragInfo();
    if (drag.sourceForm != form())
        return;
    if (drag.sourceControl == kDraftPlanner.id(C::Card)) {
        const int slot = slotOfRow(drag.item);
        if (slot == 0)
            return;
        if (target == C::Trash) {
            const int pool = draftCardDelete(gLeague, slot);
            lowerLimitsAfterDelete(pool);
            Form4_DraftCardFill(-1);
        } else if (target == C::Card && slotOfRow(drag.targetItem) > 0) {
            draftCardMove(gLeague, slot, slotOfRow(drag.targetItem));
            Form4_DraftCardFill(-1);
        }
    } else if (drag.sourceControl == kDraftPlanner.id(C::Pool) && target == C::Card) {
        poolPlayerDropped(drag.item, drag.targetItem >= 0 ? slotOfRow(drag.targetItem) : 0);
    }
}

// ---- Cell clicks --------------------------------------------------------------------

// Half the value rounded to the nearest whole number, halves to even.
long bidCeiling(const std::string& entry) { return std::lrint(valText(field(entry, 2)) / 2.0); }

void bidDialog(int slot)
{
    const std::string entry = gLeague.gDraftCardPick.get(slot);
    const std::string prompt = std::string("Enter a bid amount ") + "(1 - " + std::to_string(bidCeiling(entry)) + ")" +
                               " for " + field(entry, 1) +
                               ". If you get him, units will be debited on line item " +
                               "'Draft Bids and Bonuses' Note: this is not a salary bid, but a draft bid, and it "
                               "applies only to bid-Type draft events! ";
    const std::string answer =
        kit::inputBox(form(), prompt, "Add/Change Bid", std::to_string(gLeague.gDraftCardPickNo.get(slot)));
    const double bid = std::nearbyint(valText(answer));
    gLeague.gDraftCardPickNo.set(slot, static_cast<int32_t>(std::clamp(bid, -2147483647.0, 2147483647.0)));
    draftCardSortByBids();
    Form4_DraftCardFill(-1);
}

void careerToggle(int slot)
{
    const std::string entry = gLeague.gDraftCardPick.get(slot);
    const std::string name = field(entry, 1);
    const int marks = careerMarks(entry);
    if (marks == 0) {
        gLeague.gDraftCardPick.set(slot, replaceAll(entry, name, name + kCareerMark));
    } else if (marks == 1) {
        if (mustBeCareer(entry)) {
            std::string shown = name;
            shown.erase(std::remove(shown.begin(), shown.end(), kCareerMark), shown.end());
            kit::msgBox(form(), "Information Only", shown + " must be in CAR mode.{i}", "OK");
            return;
        }
        std::string cleared = entry;
        cleared.erase(std::remove(cleared.begin(), cleared.end(), kCareerMark), cleared.end());
        gLeague.gDraftCardPick.set(slot, cleared);
    } else {
        return;
    }
    Form4_DraftCardFill(-1);
}

void cellClicked(int row)
{
    const int slot = slotOfRow(row);
    if (slot < 1 || slot > kDraftCardSlots || gLeague.gDraftCardPick.get(slot).empty())
        return;
    const int column = kit::lvClickedColumn(form(), cardList());
    if (column == 0) {
        const auto& workbench = moduleServices().workbench;
        if (!moduleReady(workbench))
            return;
        const std::string entry = gLeague.gDraftCardPick.get(slot);
        gDraftListMode = static_cast<int>(valText(field(entry, 9)));
        Form4_DraftPoolSearch(-1);
        workbench("Form4", draftWorkbenchKey(entry, "DC"));
        return;
    }
    if (column < 1 || column > 11)
        return;
    gSelCardRow = slot;
    if (column == 1)
        FORM51_Display("FORM4");
    else if (column == 2)
        bidDialog(slot);
    else if (column == 3)
        careerToggle(slot);
}

} // namespace
} // namespace manager_tab_draftcard_cpp

void designDraftCard(int layer)
{
    using namespace manager_tab_draftcard_cpp;
    kDraftPlanner.create(C::Card, kit::ControlKind::ListView, kCardColumns, 43.5, 25, 82, 20, layer);
    const std::string f = form();
    setColumnAlignment(kCardHeaderSlot, kCardColumns);
    kit::lvSetImageList(f, cardList(), kStatusImageList);
    listViewHeaderSubclass(f, cardList(), kCardHeaderSlot);
    kit::dragEnable(f, cardList(), true);
    draftListSetUp(C::Card);
    // the card starts with the system's pointer; moves over it choose the program's own
    if (gCustomPointers == 1)
        kit::setCursor(f, cardList(), 0);
}

void draftListSetUp(DraftPlannerControl list)
{
    using namespace manager_tab_draftcard_cpp;
    constexpr int kDraftListBack = 786;
    if (gClassicSkin != 0)
        kit::defineColor(kDraftListBack, 58, 38, 48);
    else
        kit::defineColor(kDraftListBack, 43, 56, 49);
    const std::string f = form();
    const int id = kDraftPlanner.id(list);
    kDraftPlanner.setColors(list, gListColors[0], kDraftListBack);
    kit::lvSetOwnerDraw(f, id, true);
    kit::lvSetRowHeight(f, id, form4RowHeight());
}

bool draftListLookEvent(DraftPlannerControl list, int cmsg, int cval)
{
    using namespace manager_tab_draftcard_cpp;
    const std::string f = form();
    const int id = kDraftPlanner.id(list);
    const bool card = list == C::Card;
    switch (cmsg) {
    case kit::EvMeasureItem:
        form4RowMeasure();
        return true;
    case kit::EvOwnerDraw: {
        RowPaintStyle style;
        style.headerSlot = card ? kCardHeaderSlot : kPoolHeaderSlot;
        style.imageTop = 2; // the icons one pixel in and two down of the cell's corner
        form4RowPaint(f, id, style);
        return true;
    }
    case kit::EvMouseMove:
        if (card)
            form4ListPointer(f, id, kit::placeX(cval), {17, 16, 16, 16}, 13);
        else
            form4ListPointer(f, id, kit::placeX(cval), {17}, 13);
        return true;
    default:
        return false;
    }
}

void Form4_DraftCardFill(int flag)
{
    using namespace manager_tab_draftcard_cpp;
    (void)flag;
    const std::string f = form();
    form4BuildTab(static_cast<int>(ManagerTabLayer::Draft)); // the workbench fills it before its first showing
    if (!kDraftPlanner.exists(C::Card))
        return;
    const NextDraft next = nextDraftOf(gLeague);
    const bool bidDraft = next.type >= 4 && next.type <= 6;
    const SetLists lists = setListsOf(gLeague.gDraftEra);
    kit::lvSetRedraw(f, cardList(), false);
    kit::lvClear(f, cardList());
    gCardRowSlot.clear();
    for (int s = 1; s <= kDraftCardSlots; ++s) {
        const std::string entry = gLeague.gDraftCardPick.get(s);
        if (entry.empty())
            continue;
        const int row = kit::lvAddRow(f, cardList(), cardRow(s, entry, lists));
        gCardRowSlot.push_back(s);
        kit::lvSetCellImage(f, cardList(), row, 0, kImageDatabase);
        kit::lvSetCellImage(f, cardList(), row, 1, kImageContingency);
        if (bidDraft)
            kit::lvSetCellImage(f, cardList(), row, 2, kImageBid);
    }
    kit::lvSetRedraw(f, cardList(), true);
    const std::string text = runDraftLimitsCheck();
    kDraftPlanner.setColors(C::Tips, 0, 33);
    kDraftPlanner.setText(C::Tips, fieldOfText(text, 1, '|'));
}

void draftCardEvents(DraftPlannerControl c, int cmsg, int cval, int& cancel)
{
    using namespace manager_tab_draftcard_cpp;
    if (cmsg == kit::EvDrop) {
        dropped(c);
        return;
    }
    if (c != C::Card || draftListLookEvent(c, cmsg, cval))
        return;
    if (cmsg == kit::EvDragStart) {
        if (const int slot = slotOfRow(cval); slot > 0)
            setDraftDragTile(C::Card, field(gLeague.gDraftCardPick.get(slot), 3));
    } else if (cmsg == kit::EvCursor)
        cancel = 1;
    else if (cmsg == kit::EvListClick)
        cellClicked(cval);
}
