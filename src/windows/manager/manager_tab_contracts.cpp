// The manager controls FORM4: the tab layer of contracts. The contract status
// of every batter and pitcher of the owner's team, the combos and rows that
// open the contract signing window FORM53, the notifications and the legend.
// The tab changes no contract itself.
#include "windows/manager/manager_tab_contracts.h"

#include <cmath>
#include <cstdio>

#include "engines/rules/contractdesk.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "ui/canvas.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/statusimages.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/workbench_key.h"
#include "windows/manager/manager_rowpaint.h"
#include "windows/manager/manager_tabs.h"
#include "windows/personnel/contract_signing.h"

namespace manager_tab_contracts_cpp {
namespace {

using C = ContractsTabControl;

constexpr int kLabelFont = 783;   // "Segoe UI"
constexpr int kNotesFont = 784;   // "Calibri"
constexpr int kListBack = 785;     // the lists' background
constexpr int kLightText = 15;     // labels over the dark panels
constexpr int kClassicBack = 500, kClassicText = 501;
constexpr int kSkinBack = 710, kSkinText = 711;
constexpr int kPitcherHint = 17;

constexpr const char* kBatterTitle = "Contract Status of Batters";
constexpr const char* kPitcherTitle = "Contract Status of Pitchers";

// The slot each row of a list stands for, as last filled.
std::vector<int>& rowSlots(int kind)
{
    static std::vector<int> batters, pitchers;
    return kind == 1 ? batters : pitchers;
}

const char* form() { return kContractsTab.formName(); }

bool open() { return kit::formExists(form()) && kContractsTab.exists(C::Batters); }

void fillList(int kind, int sizeHint)
{
    if (!open())
        return;
    const C list = kind == 1 ? C::Batters : C::Pitchers;
    const std::string f = form();
    const int id = kContractsTab.id(list);
    kit::lvSetRedraw(f, id, false);
    kit::lvClear(f, id);
    if (sizeHint > 0)
        kit::lvReserve(f, id, sizeHint);
    std::vector<int>& slots = rowSlots(kind);
    slots.clear();
    for (const ContractListRow& row : contractListRows(gLeague, kind)) {
        const int r = kit::lvAddRow(f, id, row.cells);
        slots.push_back(row.slot);
        for (int c = 0; c < kContractColumns; ++c)
            if (row.images[static_cast<size_t>(c)] >= 0)
                kit::lvSetCellImage(f, id, r, c, row.images[static_cast<size_t>(c)]);
    }
    kit::lvSetRedraw(f, id, true);
}

// The player workbench's key of a slot: "1,number,db id,era,pool,R,name,marks".
std::string workbenchKey(int kind, int slot) { return workbenchPlayerKey(1, gLeague.gMyTeam, kind, slot); }

void chooseSlot(int kind, int slot)
{
    gContractSide = kind;
    (kind == 1 ? gSelBatterSlot : gSelPitcherSlot) = slot;
}

// The combo item of a slot: the filled slots in slot order.
int comboItemOf(int kind, int slot)
{
    int item = 0;
    for (int s = 0; s < slot; ++s)
        if (contractPlayerName(gLeague, kind, s) != "OPEN")
            ++item;
    return item;
}

int slotOfComboItem(int kind, int item)
{
    const int last = kind == 1 ? gLeague.brLimit : gLeague.prLimit;
    for (int s = 0; s <= last; ++s)
        if (contractPlayerName(gLeague, kind, s) != "OPEN" && item-- == 0)
            return s;
    return -1;
}

void rowClicked(int kind, int row)
{
    const int slot = contractRowSlot(kind, row);
    if (slot < 0 || contractPlayerName(gLeague, kind, slot) == "OPEN")
        return;
    chooseSlot(kind, slot);
    const C list = kind == 1 ? C::Batters : C::Pitchers;
    if (kit::lvClickedColumn(form(), kContractsTab.id(list)) == 0) {
        const auto& workbench = moduleServices().workbench;
        if (moduleReady(workbench))
            workbench("", workbenchKey(kind, slot));
        return;
    }
    kContractsTab.select(kind == 1 ? C::BatterPick : C::PitcherPick, comboItemOf(kind, slot));
    FORM53_Display("Form4");
}

void comboPicked(int kind, int item)
{
    const int slot = slotOfComboItem(kind, item);
    if (slot < 0)
        return;
    chooseSlot(kind, slot);
    FORM53_Display("Form4");
}

void colourText(C box)
{
    if (gClassicSkin)
        kContractsTab.setColors(box, kClassicText, kClassicBack);
    else
        kContractsTab.setColors(box, kSkinText, kSkinBack);
}

void setUpList(C list, int slot)
{
    const std::string f = form();
    const int id = kContractsTab.id(list);
    setColumnAlignment(slot, kContractListColumns);
    kit::lvSetImageList(f, id, kStatusImageList);
    listViewHeaderSubclass(f, id, slot);
    listViewHeaderRedraw(f, id);
    // rows painted in the owner-drawn lists' colours, the list's own colour below them
    if (gClassicSkin)
        kit::defineColor(kListBack, 58, 48, 38);
    else
        kit::defineColor(kListBack, 43, 49, 56);
    kContractsTab.setColors(list, gListColors[0], kListBack);
    kit::lvSetOwnerDraw(f, id, true);
}

void legendPicture(C c, int image, double column, double row, int layer)
{
    kContractsTab.create(c, kit::ControlKind::Picture, "", column, row, 1.25, 1.25, layer);
    const std::string picture = kit::imageListPicture(kStatusImageList, image);
    if (!picture.empty()) {
        kContractsTab.call(kit::setPicture, c, picture);
        kit::pictureFree(picture);
    }
}

void label(C c, const std::string& text, double column, double row, double width, int layer)
{
    kContractsTab.create(c, kit::ControlKind::Label, text, column, row, width, 1.25, layer);
    kContractsTab.setFont(c, kLabelFont);
}

// The program's pointers over a list: the precise one over the link column,
// the link one to its right.
constexpr int kPreciseSelectCursor = 17, kLinkSelectCursor = 15;

void pointerOver(C list, int place)
{
    if (gCustomPointers != 1)
        return;
    const std::string f = form();
    const int id = kContractsTab.id(list);
    const int x = place & 0xFFFF;
    kit::setCursor(f, id, x < kit::lvColumnWidth(f, id, 0) ? kPreciseSelectCursor : kLinkSelectCursor);
}

void paintRow(C list)
{
    RowPaintStyle style;
    style.headerSlot = list == C::Batters ? kBatterContractsSlot : kPitcherContractsSlot;
    form4RowPaint(form(), kContractsTab.id(list), style);
}

void drawCaption(const char* title)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (item && item->surface)
        drawThemedCaption(*item->surface, item->width, item->height, title);
}

} // namespace
} // namespace manager_tab_contracts_cpp

int contractRowSlot(int kind, int row)
{
    using namespace manager_tab_contracts_cpp;
    const std::vector<int>& slots = rowSlots(kind);
    return row >= 0 && row < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(row)] : -1;
}

// The contract signing refills the lists, made first when the tab was never shown.
void Form4_BatterContractsFill(int sizeHint)
{
    using namespace manager_tab_contracts_cpp;
    form4BuildTab(static_cast<int>(ManagerTabLayer::Contracts));
    fillList(1, sizeHint);
}

void Form4_PitcherContractsFill(int sizeHint)
{
    using namespace manager_tab_contracts_cpp;
    (void)sizeHint;
    form4BuildTab(static_cast<int>(ManagerTabLayer::Contracts));
    fillList(2, kPitcherHint);
}

void designContractsTab(int layer)
{
    using namespace manager_tab_contracts_cpp;
    const std::string f = form();
    kit::defineFont(kLabelFont, "Segoe UI", 9);
    kit::defineFont(kNotesFont, "Calibri", 9);
    kit::defineColor(kClassicBack, 226, 216, 188);
    kit::defineColor(kClassicText, 52, 42, 30);
    using K = kit::ControlKind;
    // panels first: the controls above them come later
    kContractsTab.create(C::PanelBatters, K::Canvas, "", 86.25, 7, 40.25, 8.25, layer);
    kContractsTab.create(C::PanelPitchers, K::Canvas, "", 86.25, 15.75, 40.25, 13.5, layer);
    kContractsTab.create(C::PanelNotes, K::Canvas, "", 86.25, 29.75, 40.25, 15.25, layer);
    for (C c : {C::PanelBatters, C::PanelPitchers, C::PanelNotes})
        kContractsTab.call(kit::canvasClear, c);

    kContractsTab.create(C::BatterCaption, K::Label, kBatterTitle, 1, 7, 84.5, 1.5, layer);
    kit::setOwnerDrawn(f, kContractsTab.id(C::BatterCaption), true);
    kContractsTab.create(C::Batters, K::ListView, kContractListColumns, 1, 8.6, 84.5, 17.25, layer, "IAF");
    setUpList(C::Batters, kBatterContractsSlot);
    Form4_BatterContractsFill(-1);
    kContractsTab.create(C::PitcherCaption, K::Label, kPitcherTitle, 1, 26.25, 84.5, 1.5, layer);
    kit::setOwnerDrawn(f, kContractsTab.id(C::PitcherCaption), true);
    kContractsTab.create(C::Pitchers, K::ListView, kContractListColumns, 1, 27.85, 84.5, 17.15, layer, "IAF");
    setUpList(C::Pitchers, kPitcherContractsSlot);
    Form4_PitcherContractsFill(-1);

    label(C::BatterPickCaption, "Edit Batter Contract", 87.5, 7.5, 20, layer);
    kContractsTab.create(C::BatterPick, K::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5|", 87.5, 9, 37.75, 1.5,
                         layer);
    label(C::PitcherPickCaption, "Edit Pitcher Contract", 87.5, 11.25, 20, layer);
    kContractsTab.create(C::PitcherPick, K::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5|", 87.5, 12.75, 37.75,
                         1.5, layer);
    for (C c : {C::BatterPick, C::PitcherPick}) {
        kContractsTab.setFont(c, kLabelFont);
        kContractsTab.select(c, 0);
    }
    kContractsTab.create(C::Notifications, K::MultiLineText, "Notifications:", 87.5, 16.25, 37.75, 12.5, layer);
    kContractsTab.create(C::Abbreviations, K::MultiLineText, "Abbreviations:", 87.5, 30.25, 20.5, 14.25, layer);
    for (C c : {C::Notifications, C::Abbreviations}) {
        kContractsTab.setFont(c, kNotesFont);
        kit::setReadOnly(f, kContractsTab.id(c), true);
        colourText(c);
    }
    const struct {
        C picture, text;
        int image;
        const char* caption;
    } legend[] = {{C::UnsignedIcon, C::UnsignedText, kImageUnsigned, "-  Unsigned"},
                  {C::WaivableIcon, C::WaivableText, kImageWaivable, "-  Can be Waived"},
                  {C::ReleasedIcon, C::ReleasedText, kImageReleased, "-  Released / Dropped"},
                  {C::TradedIcon, C::TradedText, kImageTraded, "-  Traded"},
                  {C::DrafteeIcon, C::DrafteeText, contractTypeImage(kContractUnsignedDraftee),
                   "-  Drafted Automatically by the Sim"}};
    double row = 30.75;
    for (const auto& l : legend) {
        legendPicture(l.picture, l.image, 108.5, row, layer);
        label(l.text, l.caption, 110.25, row - 0.125, 15.75, layer);
        row += 2.25;
    }
    // the last legend text takes two lines
    kContractsTab.place(C::DrafteeText, 110.25, row - 2.25 - 0.125, 15.75, 2.5);
    for (C c : {C::BatterPickCaption, C::PitcherPickCaption, C::UnsignedText, C::WaivableText, C::ReleasedText,
                C::TradedText, C::DrafteeText})
        kContractsTab.setColors(c, kLightText, -1);
    kContractsTab.setText(C::DrafteeText, "-  Drafted Automatically by the Sim");
}

bool contractsTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_tab_contracts_cpp;
    switch (static_cast<C>(cid)) {
    case C::BatterCaption:
    case C::PitcherCaption:
        if (cmsg == kit::EvOwnerDraw)
            drawCaption(static_cast<C>(cid) == C::BatterCaption ? kBatterTitle : kPitcherTitle);
        return true;
    case C::BatterPick:
    case C::PitcherPick:
        if (cmsg == kit::EvChange)
            comboPicked(static_cast<C>(cid) == C::BatterPick ? 1 : 2, cval);
        return true;
    case C::Batters:
    case C::Pitchers:
        if (cmsg == kit::EvOwnerDraw)
            paintRow(static_cast<C>(cid));
        else if (cmsg == kit::EvMeasureItem)
            form4RowMeasure();
        else if (cmsg == kit::EvMouseMove)
            pointerOver(static_cast<C>(cid), cval);
        else if (cmsg == kit::EvCursor)
            cancel = 1;
        else if (cmsg == kit::EvListClick)
            rowClicked(static_cast<C>(cid) == C::Batters ? 1 : 2, cval);
        return true;
    case C::Notifications:
    case C::Abbreviations:
    case C::UnsignedIcon:
    case C::WaivableIcon:
    case C::ReleasedIcon:
    case C::TradedIcon:
    case C::DrafteeIcon:
    case C::UnsignedText:
    case C::WaivableText:
    case C::ReleasedText:
    case C::TradedText:
    case C::DrafteeText:
        return true;
    default:
        return false;
    }
}
