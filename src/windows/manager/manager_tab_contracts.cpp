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

namespace {


constexpr int kContractsLabelFont = 783;   // "Segoe UI"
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

const char* contractsForm() { return kContractsTab.formName(); }

bool open() { return kit::formExists(contractsForm()) && kContractsTab.exists(ContractsTabControl::Batters); }

void fillList(int kind, int sizeHint)
{
    if (!open())
        return;
    const ContractsTabControl list = kind == 1 ? ContractsTabControl::Batters : ContractsTabControl::Pitchers;
    const std::string f = contractsForm();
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
    const ContractsTabControl list = kind == 1 ? ContractsTabControl::Batters : ContractsTabControl::Pitchers;
    if (kit::lvClickedColumn(contractsForm(), kContractsTab.id(list)) == 0) {
        const auto& workbench = moduleServices().workbench;
        if (moduleReady(workbench))
            workbench("", workbenchKey(kind, slot));
        return;
    }
    kContractsTab.select(kind == 1 ? ContractsTabControl::BatterPick : ContractsTabControl::PitcherPick, comboItemOf(kind, slot));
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

void colourText(ContractsTabControl box)
{
    if (gClassicSkin)
        kContractsTab.setColors(box, kClassicText, kClassicBack);
    else
        kContractsTab.setColors(box, kSkinText, kSkinBack);
}

void setUpList(ContractsTabControl list, int slot)
{
    const std::string f = contractsForm();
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

void legendPicture(ContractsTabControl c, int image, double column, double row, int layer)
{
    kContractsTab.create(c, kit::ControlKind::Picture, "", column, row, 1.25, 1.25, layer);
    const std::string picture = kit::imageListPicture(kStatusImageList, image);
    if (!picture.empty()) {
        kContractsTab.call(kit::setPicture, c, picture);
        kit::pictureFree(picture);
    }
}

void label(ContractsTabControl c, const std::string& text, double column, double row, double width, int layer)
{
    kContractsTab.create(c, kit::ControlKind::Label, text, column, row, width, 1.25, layer);
    kContractsTab.setFont(c, kContractsLabelFont);
}

// The program's pointers over a list: the precise one over the link column,
// the link one to its right.
constexpr int kPreciseSelectCursor = 17, kLinkSelectCursor = 15;

void pointerOver(ContractsTabControl list, int place)
{
    if (gCustomPointers != 1)
        return;
    const std::string f = contractsForm();
    const int id = kContractsTab.id(list);
    const int x = place & 0xFFFF;
    kit::setCursor(f, id, x < kit::lvColumnWidth(f, id, 0) ? kPreciseSelectCursor : kLinkSelectCursor);
}

void paintRow(ContractsTabControl list)
{
    RowPaintStyle style;
    style.headerSlot = list == ContractsTabControl::Batters ? kBatterContractsSlot : kPitcherContractsSlot;
    form4RowPaint(contractsForm(), kContractsTab.id(list), style);
}

void drawCaption(const char* title)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (item && item->surface)
        drawThemedCaption(*item->surface, item->width, item->height, title);
}

} // namespace

int contractRowSlot(int kind, int row)
{
    const std::vector<int>& slots = rowSlots(kind);
    return row >= 0 && row < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(row)] : -1;
}

// The contract signing refills the lists, made first when the tab was never shown.
void Form4_BatterContractsFill(int sizeHint)
{
    form4BuildTab(static_cast<int>(ManagerTabLayer::Contracts));
    fillList(1, sizeHint);
}

void Form4_PitcherContractsFill(int sizeHint)
{
    (void)sizeHint;
    form4BuildTab(static_cast<int>(ManagerTabLayer::Contracts));
    fillList(2, kPitcherHint);
}

void designContractsTab(int layer)
{
    const std::string f = contractsForm();
    kit::defineFont(kContractsLabelFont, "Segoe UI", 9);
    kit::defineFont(kNotesFont, "Calibri", 9);
    kit::defineColor(kClassicBack, 226, 216, 188);
    kit::defineColor(kClassicText, 52, 42, 30);
    using K = kit::ControlKind;
    // panels first: the controls above them come later
    kContractsTab.create(ContractsTabControl::PanelBatters, K::Canvas, "", 86.25, 7, 40.25, 8.25, layer);
    kContractsTab.create(ContractsTabControl::PanelPitchers, K::Canvas, "", 86.25, 15.75, 40.25, 13.5, layer);
    kContractsTab.create(ContractsTabControl::PanelNotes, K::Canvas, "", 86.25, 29.75, 40.25, 15.25, layer);
    for (ContractsTabControl c : {ContractsTabControl::PanelBatters, ContractsTabControl::PanelPitchers, ContractsTabControl::PanelNotes})
        kContractsTab.call(kit::canvasClear, c);

    kContractsTab.create(ContractsTabControl::BatterCaption, K::Label, kBatterTitle, 1, 7, 84.5, 1.5, layer);
    kit::setOwnerDrawn(f, kContractsTab.id(ContractsTabControl::BatterCaption), true);
    kContractsTab.create(ContractsTabControl::Batters, K::ListView, kContractListColumns, 1, 8.6, 84.5, 17.25, layer, "IAF");
    setUpList(ContractsTabControl::Batters, kBatterContractsSlot);
    Form4_BatterContractsFill(-1);
    kContractsTab.create(ContractsTabControl::PitcherCaption, K::Label, kPitcherTitle, 1, 26.25, 84.5, 1.5, layer);
    kit::setOwnerDrawn(f, kContractsTab.id(ContractsTabControl::PitcherCaption), true);
    kContractsTab.create(ContractsTabControl::Pitchers, K::ListView, kContractListColumns, 1, 27.85, 84.5, 17.15, layer, "IAF");
    setUpList(ContractsTabControl::Pitchers, kPitcherContractsSlot);
    Form4_PitcherContractsFill(-1);

    label(ContractsTabControl::BatterPickCaption, "Edit Batter Contract", 87.5, 7.5, 20, layer);
    kContractsTab.create(ContractsTabControl::BatterPick, K::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5|", 87.5, 9, 37.75, 1.5,
                         layer);
    label(ContractsTabControl::PitcherPickCaption, "Edit Pitcher Contract", 87.5, 11.25, 20, layer);
    kContractsTab.create(ContractsTabControl::PitcherPick, K::ComboBox, "Item 1|Item 2|Item 3|Item 4|Item 5|", 87.5, 12.75, 37.75,
                         1.5, layer);
    for (ContractsTabControl c : {ContractsTabControl::BatterPick, ContractsTabControl::PitcherPick}) {
        kContractsTab.setFont(c, kContractsLabelFont);
        kContractsTab.select(c, 0);
    }
    kContractsTab.create(ContractsTabControl::Notifications, K::MultiLineText, "Notifications:", 87.5, 16.25, 37.75, 12.5, layer);
    kContractsTab.create(ContractsTabControl::Abbreviations, K::MultiLineText, "Abbreviations:", 87.5, 30.25, 20.5, 14.25, layer);
    for (ContractsTabControl c : {ContractsTabControl::Notifications, ContractsTabControl::Abbreviations}) {
        kContractsTab.setFont(c, kNotesFont);
        kit::setReadOnly(f, kContractsTab.id(c), true);
        colourText(c);
    }
    const struct {
        ContractsTabControl picture, text;
        int image;
        const char* caption;
    } legend[] = {{ContractsTabControl::UnsignedIcon, ContractsTabControl::UnsignedText, kImageUnsigned, "-  Unsigned"},
                  {ContractsTabControl::WaivableIcon, ContractsTabControl::WaivableText, kImageWaivable, "-  Can be Waived"},
                  {ContractsTabControl::ReleasedIcon, ContractsTabControl::ReleasedText, kImageReleased, "-  Released / Dropped"},
                  {ContractsTabControl::TradedIcon, ContractsTabControl::TradedText, kImageTraded, "-  Traded"},
                  {ContractsTabControl::DrafteeIcon, ContractsTabControl::DrafteeText, contractTypeImage(kContractUnsignedDraftee),
                   "-  Drafted Automatically by the Sim"}};
    double row = 30.75;
    for (const auto& l : legend) {
        legendPicture(l.picture, l.image, 108.5, row, layer);
        label(l.text, l.caption, 110.25, row - 0.125, 15.75, layer);
        row += 2.25;
    }
    // the last legend text takes two lines
    kContractsTab.place(ContractsTabControl::DrafteeText, 110.25, row - 2.25 - 0.125, 15.75, 2.5);
    for (ContractsTabControl c : {ContractsTabControl::BatterPickCaption, ContractsTabControl::PitcherPickCaption, ContractsTabControl::UnsignedText, ContractsTabControl::WaivableText, ContractsTabControl::ReleasedText,
                ContractsTabControl::TradedText, ContractsTabControl::DrafteeText})
        kContractsTab.setColors(c, kLightText, -1);
    kContractsTab.setText(ContractsTabControl::DrafteeText, "-  Drafted Automatically by the Sim");
}

bool contractsTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<ContractsTabControl>(cid)) {
    case ContractsTabControl::BatterCaption:
    case ContractsTabControl::PitcherCaption:
        if (cmsg == kit::EvOwnerDraw)
            drawCaption(static_cast<ContractsTabControl>(cid) == ContractsTabControl::BatterCaption ? kBatterTitle : kPitcherTitle);
        return true;
    case ContractsTabControl::BatterPick:
    case ContractsTabControl::PitcherPick:
        if (cmsg == kit::EvChange)
            comboPicked(static_cast<ContractsTabControl>(cid) == ContractsTabControl::BatterPick ? 1 : 2, cval);
        return true;
    case ContractsTabControl::Batters:
    case ContractsTabControl::Pitchers:
        if (cmsg == kit::EvOwnerDraw)
            paintRow(static_cast<ContractsTabControl>(cid));
        else if (cmsg == kit::EvMeasureItem)
            form4RowMeasure();
        else if (cmsg == kit::EvMouseMove)
            pointerOver(static_cast<ContractsTabControl>(cid), cval);
        else if (cmsg == kit::EvCursor)
            cancel = 1;
        else if (cmsg == kit::EvListClick)
            rowClicked(static_cast<ContractsTabControl>(cid) == ContractsTabControl::Batters ? 1 : 2, cval);
        return true;
    case ContractsTabControl::Notifications:
    case ContractsTabControl::Abbreviations:
    case ContractsTabControl::UnsignedIcon:
    case ContractsTabControl::WaivableIcon:
    case ContractsTabControl::ReleasedIcon:
    case ContractsTabControl::TradedIcon:
    case ContractsTabControl::DrafteeIcon:
    case ContractsTabControl::UnsignedText:
    case ContractsTabControl::WaivableText:
    case ContractsTabControl::ReleasedText:
    case ContractsTabControl::TradedText:
    case ContractsTabControl::DrafteeText:
        return true;
    default:
        return false;
    }
}
