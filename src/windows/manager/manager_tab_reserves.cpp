// The manager controls FORM4, tab layer 5: the reserve roster (list, photo,
// status and options, and the owner's decision for the selected player).
#include "windows/manager/manager_tab_reserves.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engines/rules/poolplayers.h"
#include "engines/rules/reserves.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/photos.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/propertykey.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/canvas.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "ui/statusimages.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_listpaint.h"
#include "windows/manager/manager_tabs.h"
#include "windows/personnel/shortterm_signing.h"

namespace manager_tab_reserves_cpp {
namespace {

using R = ReserveTabControl;

constexpr int kReserveSlot = 5;
constexpr int kLinkImage = 10, kNewImage = 11, kCancelImage = 24;
constexpr char kNegroMark = static_cast<char>(185);
// The columns a title click sorts by value: the pictures' columns, the days
// left, each rank ("9", "12", "829", "1,234"; "Unranked" after them) and
// each percentile. The player, the pool and the messages sort as text.
constexpr int kValueColumns[] = {0, 1, 2, 5, 6, 7, 8, 9, 10};
constexpr const char* kListHeader =
    "{3}{L}|{3}{L}|Days Left{11}{C}|Player{17}{L}|Pool{6}{C}|Pool Rank{10}{C}|Percentile{11}{C}|Era Rank{10}{C}|"
    "Percentile{11}{C}|Total Rank{10}{C}|Percentile{11}{C}|Messages{65}{L}";

std::string form() { return kReserveTab.name(); }

// The fields of a slot's entry before the first "|" and the "^" items after it.
std::vector<std::string> headOf(int slot)
{
    return splitText(fieldOfText(gLeague.gOtfContract.get(slot), 1, '|'), ',');
}
std::string item(const std::vector<std::string>& v, size_t n) { return n >= 1 && n <= v.size() ? v[n - 1] : ""; }
bool slotHolds(int slot) { return slot >= 1 && slot <= 20 && valText(item(headOf(slot), 1)) > 0; }

std::string withoutMarks(std::string name)
{
    std::erase(name, kNegroMark);
    std::erase(name, ' ');
    return name;
}

std::string slotName(int slot) { return item(headOf(slot), 2); }
std::string plainName(std::string name)
{
    std::erase(name, kCareerMark);
    return name;
}

int firstSeason(int slot) { return textToInt(getRecStr(textToInt(item(headOf(slot), 6)), "FY")); }

// The list row of a slot (the rows hold the slots that hold a player), -1 none.
int rowOfSlot(int slot)
{
    if (!slotHolds(slot))
        return -1;
    const std::string name = withoutMarks(plainName(slotName(slot)));
    const int rows = kReserveTab.call(kit::lvRowCount, R::List);
    for (int r = 0; r < rows; ++r)
        if (withoutMarks(plainName(kReserveTab.call(kit::lvCell, R::List, r, 3))) == name)
            return r;
    return -1;
}

// The slots in the order of the player combo's items.
std::vector<int> comboSlots()
{
    std::vector<int> slots;
    for (int s = 1; s <= 20; ++s)
        if (slotHolds(s))
            slots.push_back(s);
    return slots;
}

void rebuildPlayerCombo()
{
    kReserveTab.clearItems(R::Players);
    int chosen = -1;
    const std::vector<int> slots = comboSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        kReserveTab.addItem(R::Players, slotName(slots[i]));
        if (slots[i] == gSelPickRow)
            chosen = static_cast<int>(i);
    }
    kReserveTab.select(R::Players, chosen);
}

void setDetails() { kReserveTab.setText(R::Options, fieldOfText(otfTextBuild(gSelPickRow).text(), 2, '|')); }

void setOffer(const std::string& text)
{
    if (gSelPickRow >= 1 && gSelPickRow <= 20)
        gLeague.gOtfOffer.set(gSelPickRow, text);
}

void replaceEntry(int slot, const std::string& from, const std::string& to)
{
    gLeague.gOtfContract.set(slot, replaceAll(gLeague.gOtfContract.get(slot), from, to));
}

std::string careerNotice(int slot, bool question)
{
    const std::vector<std::string> f = headOf(slot);
    const int debut = db2Get(textToInt(item(f, 5)), 570);
    return plainName(item(f, 2)) + " debuted in " + std::to_string(debut) + ", " +
           "prior to his first official MLB season in " + std::to_string(firstSeason(slot)) +
           ". He will be set to CAR mode in order to respect the season boundary established for this league." +
           (question ? " Proceed?{?}" : "{i}");
}

void paintTransactions()
{
    const std::string f = form();
    const int id = kReserveTab.id(R::Transactions);
    for (const std::string& pic : transactionsStatus().pictures)
        sizeToCanvas_(f, id, nb_prog_loc + "skn\\" + pic, 0, "", "");
}

void paintPhoto()
{
    const std::string f = form();
    const int id = kReserveTab.id(R::Photo);
    const int32_t simId = slotHolds(gSelPickRow) ? textToInt(item(headOf(gSelPickRow), 6)) : 0;
    const std::string pic = simId > 0 ? loadPictureFile(playerPhotoFile(simId), 0, 0, true) : std::string();
    framedPanel(f, id, pic);
    if (!pic.empty())
        kit::pictureFree(pic);
}

void careerToggle()
{
    const int slot = gSelPickRow;
    if (!slotHolds(slot))
        return;
    const std::string name = slotName(slot);
    const int marks = countMarker(gLeague.gOtfContract.get(slot), std::string(1, kCareerMark));
    if (marks == 0) {
        // the slot's own name: the list may be sorted otherwise than by slot
        const std::string plain = plainName(name);
        std::string head = fieldOfText(gLeague.gOtfContract.get(slot), 1, '|');
        std::vector<std::string> f = splitText(head, ',');
        if (f.size() >= 2) {
            f[1] = plain + kCareerMark;
            std::string rebuilt;
            for (size_t i = 0; i < f.size(); ++i)
                rebuilt += (i ? "," : "") + f[i];
            const std::string entry = gLeague.gOtfContract.get(slot);
            const size_t bar = entry.find('|');
            gLeague.gOtfContract.set(slot, rebuilt + (bar == std::string::npos ? "" : entry.substr(bar)));
        }
        Form4_ReserveListFill(0);
    } else if (marks == 1 && reserveMustPlayCareer(gLeague, slot)) {
        kit::msgBox(form(), "Information Only", plainName(name) + " must play in CAR mode.{i}", "OK");
    } else {
        replaceEntry(slot, std::string(1, kCareerMark), "");
        Form4_ReserveListFill(0);
    }
    setDetails();
    rebuildPlayerCombo();
}

void makeOffer()
{
    if (!slotHolds(gSelPickRow))
        return;
    const std::string answer = kit::inputBox(form(), "Enter your offer to " + plainName(slotName(gSelPickRow)) +
                                                         " in UNITS.",
                                             "Signing Bonus Offer", "0");
    const std::string offer = reserveOfferText(answer);
    setOffer(offer);
    if (offer != "0,0")
        setDetails();
}

void signShortTerm()
{
    const int slot = gSelPickRow;
    if (!slotHolds(slot))
        return;
    if (reserveMustPlayCareer(gLeague, slot) &&
        kit::msgBox(form(), "Query", careerNotice(slot, true), "Yes|No") != "Yes")
        return;
    FORM50_Display("Form4");
    setDetails();
}

void signLongTerm()
{
    const int slot = gSelPickRow;
    if (!slotHolds(slot))
        return;
    // the earlier decision stays until the owner confirms the contract
    bool noticed = false;
    if (reserveMustPlayCareer(gLeague, slot)) {
        kit::msgBox(form(), "Information Only", careerNotice(slot, false), "OK");
        noticed = true;
    }
    const std::string answer =
        kit::msgBox(form(), "Verify Contract",
                    "Are you sure you want to sign " + plainName(slotName(slot)) +
                        " to a long-term (Type 6) contract?",
                    "Yes|Cancel");
    if (answer != "Yes")
        return;
    setOffer("0,10");
    setDetails();
    if (noticed)
        kReserveTab.post(R::Career, kit::EvPosted, 0);
}

void poolSearch()
{
    kReserveTab.clearItems(R::Pools);
    kReserveTab.addItem(R::Pools, "Searching...");
    kReserveTab.select(R::Pools, 0);
    kit::doEvents();
    kReserveTab.clearItems(R::Pools);
    for (const std::string& code : splitText(reservePoolOptions(gSelPickRow), '|'))
        kReserveTab.addItem(R::Pools, code);
    kReserveTab.select(R::Pools, 0);
}

void poolChange()
{
    const int pool = reservePoolNumber(trimBlanks(kReserveTab.text(R::Pools)));
    setOffer("PoolChangeRequested," + std::to_string(pool));
    setDetails();
}

void cancelAction()
{
    setOffer("0,0");
    setDetails();
    if (slotHolds(gSelPickRow))
        replaceEntry(gSelPickRow, std::string(1, kCareerMark), "");
    Form4_ReserveListFill(0);
    rebuildPlayerCombo();
}

void selectPlayer(int index)
{
    const std::vector<int> slots = comboSlots();
    if (index < 0 || index >= static_cast<int>(slots.size()))
        return;
    // the combo leaves out empty slots: its item names the slot
    gSelPickRow = slots[static_cast<size_t>(index)];
    form4LayerFill(5);
}

// Header clicks: the rows sorted on the column, ascending, as the list's
// columns declare it where the list is made (kValueColumns by value).
void sortList(int column) { kReserveTab.call(kit::lvSort, R::List, column, false); }

void openWorkbench(int slot)
{
    const std::vector<std::string> f = headOf(slot);
    const std::string key = "1," + item(f, 6) + "," + item(f, 5) + "," + item(f, 3) + "," + item(f, 4) + ",OTF," +
                            db1Get(textToInt(item(f, 5)), 1);
    gWorkbenchTeam = gLeague.gMyTeam;
    if (const auto& workbench = moduleServices().workbench; moduleReady(workbench))
        workbench("", key);
}

void cellClicked(int row)
{
    const int rows = kReserveTab.call(kit::lvRowCount, R::List);
    if (row < 0 || row >= rows)
        return;
    const std::string name = withoutMarks(plainName(kReserveTab.call(kit::lvCell, R::List, row, 3)));
    for (int s = 1; s <= 20; ++s)
        if (slotHolds(s) && withoutMarks(gLeague.gOtfContract.get(s)).find(name) != std::string::npos) {
            gSelPickRow = s;
            break;
        }
    kReserveTab.call(kit::lvSelectRow, R::List, row);
    if (kReserveTab.call(kit::lvClickedColumn, R::List) == 0)
        openWorkbench(gSelPickRow);
    else
        form4LayerFill(5);
}

void listEvents(int cmsg, int cval, int& cancel)
{
    const int id = kReserveTab.id(R::List);
    switch (cmsg) {
    case kit::EvChange:
        sortList(cval);
        break;
    case kit::EvListClick:
        cellClicked(cval);
        break;
    case kit::EvMouseMove:
        if (gCustomPointers == 1) {
            const int x = kit::placeX(cval);
            kit::setCursor(form(), id, x < kit::lvColumnWidth(form(), id, 0) ? 17 : 15);
        }
        break;
    case kit::EvOwnerDraw:
        form4ListPaint(id, kReserveSlot, 5);
        break;
    case kit::EvMeasureItem:
        form4ListMeasure(id);
        break;
    default:
        (void)cancel;
        break;
    }
}

void paintCaption()
{
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (d && d->surface)
        drawThemedCaption(*d->surface, d->width, d->height, "Reserve Roster - " + gLeague.gReserveAlias);
}

void ownerButton(int cid, int cval, int face)
{
    std::string f = form();
    drawOwnerButton(f, cid, cval, face, 33, 0);
}

} // namespace
} // namespace manager_tab_reserves_cpp

std::string reserveRankText(const std::string& rankingPair)
{
    const long rank = static_cast<long>(valText(fieldOfText(rankingPair, 1, '/')));
    if (rank <= 0)
        return "Unranked";
    // the rank as the owner reads it: 829, 1,234 (no leading zeros)
    return groupedThousands(rank);
}

std::string reservePercentileText(const std::string& rankingPair)
{
    const double rank = valText(fieldOfText(rankingPair, 1, '/'));
    const double count = valText(fieldOfText(rankingPair, 2, '/'));
    if (rank <= 0 || count <= 0)
        return std::string();
    return std::to_string(std::lround(100.0 - 100.0 * rank / count));
}

std::string reserveOfferText(const std::string& answer)
{
    // the whole number only: the team file keeps the offer inside a comma record
    const double value = valText(answer);
    const long long units = value >= 1 && value < 1e9 ? static_cast<long long>(value) : 0;
    return units > 0 ? std::to_string(units) + ",0" : std::string("0,0");
}

int reservePoolNumber(const std::string& code)
{
    static const struct {
        const char* code;
        int pool;
    } pools[] = {{"SP", 1}, {"SSP", 2}, {"RP", 3}, {"OEP", 4}, {"C", 6},   {"1B", 7},
                 {"2B", 8}, {"3B", 9},  {"SS", 10}, {"OF", 11}, {"OEB", 12}};
    for (const auto& p : pools)
        if (code == p.code)
            return p.pool;
    return 0;
}

bool reserveMustPlayCareer(const LeagueData& d, int slot)
{
    using namespace manager_tab_reserves_cpp;
    if (slot < 1 || slot > 20)
        return false;
    const std::vector<std::string> f = splitText(fieldOfText(d.gOtfContract.get(slot), 1, '|'), ',');
    const int first = textToInt(getRecStr(textToInt(item(f, 6)), "FY"));
    return first > 0 && valText(d.gSeasonBoundary) < first;
}

void Form4_ReserveListFill(int unused)
{
    using namespace manager_tab_reserves_cpp;
    (void)unused;
    if (!kReserveTab.exists(R::List))
        return;
    const LeagueData& d = gLeague;
    if (d.gCareerMode == 1 && d.gReserveRoster == "Off")
        return;
    const std::string f = form();
    const int id = kReserveTab.id(R::List);
    kit::lvSetRedraw(f, id, false);
    kit::lvClear(f, id);
    for (int k = 1; k <= 20; ++k) {
        if (!slotHolds(k))
            continue;
        const std::string entry = d.gOtfContract.get(k);
        const std::vector<std::string> h = headOf(k);
        const std::vector<std::string> items = splitText(fieldOfText(entry, 2, '|'), '^');
        const int32_t simId = textToInt(item(h, 6));
        const int pool = textToInt(item(h, 4));
        std::string name = item(h, 2);
        if (db2Get(textToInt(item(h, 5)), 1) > 6)
            name += kNegroMark;
        std::vector<std::string> cells{"", "", item(h, 1), name, gPoolCode.value(pool)};
        for (int kind : {3, 2, 1}) {
            const std::string pair = rankingsGet(simId, pool, kind);
            cells.push_back(reserveRankText(pair));
            cells.push_back(reservePercentileText(pair));
        }
        cells.push_back(item(items, 8));
        const int row = kit::lvAddRow(f, id, cells);
        kit::lvSetCellImage(f, id, row, 0, kLinkImage);
        if (valText(item(h, 7)) == valText(item(h, 1)))
            kit::lvSetCellImage(f, id, row, 1, kNewImage);
    }
    kit::lvSetRedraw(f, id, true);
}

void form4ReserveLayerShown()
{
    using namespace manager_tab_reserves_cpp;
    if (!kReserveTab.exists(R::List))
        return;
    // the background is the tab's painted surface: read once when the tab is
    // first shown (and again after the window is sized), not on every showing
    paintPhoto();
    paintTransactions();
    const std::vector<int> slots = comboSlots();
    const auto at = std::find(slots.begin(), slots.end(), gSelPickRow);
    kReserveTab.select(R::Players, at == slots.end() ? -1 : static_cast<int>(at - slots.begin()));
    const int row = rowOfSlot(gSelPickRow);
    kReserveTab.call(kit::lvSelectRow, R::List, row);
    if (row >= 0)
        kReserveTab.call(kit::lvEnsureVisible, R::List, row);
}

void designReserveTab(int layer)
{
    using namespace manager_tab_reserves_cpp;
    const std::string f = form();
    kReserveTab.create(R::Background, kit::ControlKind::Canvas, "", 0, 6.125, 126.625, 39.25, layer);
    kReserveTab.create(R::Caption, kit::ControlKind::Label, "Reserve Roster", 1, 6.75, 60, 1.75, layer);
    kit::setOwnerDrawn(f, kReserveTab.id(R::Caption), true);
    kReserveTab.create(R::List, kit::ControlKind::ListView, kListHeader, 1, 8.75, 124.625, 17.5, layer);
    form4ListSetUp(kReserveTab.id(R::List), kReserveSlot, kListHeader);
    for (int column : kValueColumns)
        kReserveTab.call(kit::lvSetColumnSort, R::List, column, kit::ColumnSort::Value);
    if (gCustomPointers == 1)
        kit::setEventSwitch(kit::EventSwitch::MouseMove, 1);

    kReserveTab.create(R::Photo, kit::ControlKind::Canvas, "", 1, 27, 14.5, 11.25, layer);
    kReserveTab.create(R::Players, kit::ControlKind::ComboBox, "", 1, 38.75, 14.5, 1.5, layer);
    kReserveTab.create(R::Transactions, kit::ControlKind::Canvas, "", 1, 40.75, 14.5, 3.75, layer);
    kReserveTab.create(R::Status, kit::ControlKind::MultiLineText, "", 16.5, 27, 50, 6.25, layer);
    kReserveTab.create(R::Options, kit::ControlKind::MultiLineText, "", 16.5, 33.75, 50, 10.75, layer);
    for (R c : {R::Status, R::Options})
        form4TextColours(kReserveTab.id(c));

    kReserveTab.create(R::MakeOffer, kit::ControlKind::Button, "Make Offer $", 68, 27, 17, 2.25, layer);
    kReserveTab.create(R::SignShort, kit::ControlKind::Button, "Sign Short Term", 68, 29.75, 17, 2.25, layer);
    kReserveTab.create(R::SignLong, kit::ControlKind::Button, "Sign Long Term", 68, 32.5, 17, 2.25, layer);
    kReserveTab.create(R::PoolSearch, kit::ControlKind::Button, "More Pools?", 68, 36, 17, 2.25, layer);
    kReserveTab.create(R::Pools, kit::ControlKind::ComboBox, "<not set>", 68, 38.75, 17, 1.5, layer);
    kReserveTab.create(R::Career, kit::ControlKind::Button, "CAR", 86.5, 27, 7, 2.25, layer);
    kReserveTab.create(R::Cancel, kit::ControlKind::PictureButton, "", 86.5, 29.75, 7, 2.25, layer);
    for (R c : {R::MakeOffer, R::SignShort, R::SignLong, R::PoolSearch, R::Career, R::Caption})
        kit::setOwnerDrawn(f, kReserveTab.id(c), true);
    if (const std::string pic = kit::imageListPicture(kStatusImageList, kCancelImage); !pic.empty()) {
        kReserveTab.call(kit::setPicture, R::Cancel, pic);
        kit::pictureFree(pic);
    }
    kit::subclassControl(f, kReserveTab.id(R::Cancel), true);
    for (R c : {R::Career, R::PoolSearch, R::Cancel, R::Players, R::Pools})
        kReserveTab.setTooltip(c, form4FixedTooltip(kReserveTab.id(c)));
    Form4_ReserveListFill(0);
    rebuildPlayerCombo();
    form4RememberLayer(layer, kReserveTab.id(R::Photo), kReserveTab.id(R::Background));
}

bool reserveTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_tab_reserves_cpp;
    static int left = 0, top = 0, saved = 0, down = 0; // the cancel button's pressed look
    switch (static_cast<R>(cid)) {
    case R::Career:
        if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            careerToggle();
        else if (cmsg == kit::EvOwnerDraw)
            ownerButton(cid, cval, 40);
        return true;
    case R::MakeOffer:
        if (cmsg == kit::EvClick)
            makeOffer();
        else if (cmsg == kit::EvOwnerDraw)
            ownerButton(cid, cval, 40);
        return true;
    case R::SignShort:
        if (cmsg == kit::EvClick)
            signShortTerm();
        else if (cmsg == kit::EvOwnerDraw)
            ownerButton(cid, cval, 40);
        return true;
    case R::SignLong:
        if (cmsg == kit::EvClick)
            signLongTerm();
        else if (cmsg == kit::EvOwnerDraw)
            ownerButton(cid, cval, 40);
        return true;
    case R::PoolSearch:
        if (cmsg == kit::EvClick)
            poolSearch();
        else if (cmsg == kit::EvOwnerDraw)
            ownerButton(cid, cval, 0);
        return true;
    case R::Cancel:
        pictureButtonPress(form(), cid, cmsg, left, top, saved, down);
        if (cmsg == kit::EvClick)
            cancelAction();
        return true;
    case R::Players:
        if (cmsg == kit::EvChange)
            selectPlayer(cval);
        return true;
    case R::Pools:
        if (cmsg == kit::EvChange)
            poolChange();
        return true;
    case R::List:
        listEvents(cmsg, cval, cancel);
        return true;
    case R::Caption:
        if (cmsg == kit::EvOwnerDraw)
            paintCaption();
        return true;
    case R::Photo:
    case R::Status:
    case R::Options:
    case R::Transactions:
    case R::Background:
        return true;
    }
    return false;
}
