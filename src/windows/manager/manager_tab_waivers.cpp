// The manager controls FORM4, tab layer 7: the waiver wire (players on
// waivers, the selection list of claims, the trash, the pool maximums).
#include "windows/manager/manager_tab_waivers.h"

#include <vector>

#include "engines/rules/contracts.h"
#include "engines/rules/poolplayers.h"
#include "engines/rules/waivercheck.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/canvas.h"
#include "kit/pictures.h"
#include "ui/logos.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/programart.h"
#include "ui/pictures.h"
#include "kit/fonts.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_listpaint.h"
#include "windows/manager/manager_tabs.h"
#include "windows/portal/loading_popup.h"

namespace manager_tab_waivers_cpp {
namespace {

using W = WaiverTabControl;

constexpr int kWaiversSlot = 14, kSelectionSlot = 15;
constexpr int kLinkImage = 10;
constexpr char kNegroMark = static_cast<char>(185);
constexpr const char* kSelectionHeader = "Pool{5}|Sal*{5}{C}|Player{18}|Year{30}{L}";
constexpr const char* kWaiversHeader = " {3}{L}|Val{5}{C}|Sal*{6}{C}|Pool{7}|B/T{5}{C}|Player{50}{L}";
constexpr const char* kReportsWindow = "FORM31";
constexpr const char* kLoadingPopup = "FORM11";

// The group of the players shown ("W" after View Players, "WS" after Special
// Access) and the sim day they were found for.
std::string gWaiverGroup;
int gWaiverSimDay = 0;

struct Trackbar {
    W bar, label;
    int pool;
    const char* caption;
    const char* hint;
};
constexpr Trackbar kTrackbars[] = {
    {W::SpMaximum, W::SpLabel, 1, "SP Maximum", ""},
    {W::SspMaximum, W::SspLabel, 2, "SSP Maximum", "Specify how many Spot Starters to get"},
    {W::RpMaximum, W::RpLabel, 3, "RP Maximum", "Specify how many Relivers to get"},
    {W::OepMaximum, W::OepLabel, 4, "OEP Maximum", "Specify how many Odds/Ends Pitchers to get"},
    {W::CMaximum, W::CLabel, 6, "C Maximum", "Specify how many Catcher to get"},
    {W::FirstMaximum, W::FirstLabel, 7, "1B Maximum", "Specify how many First Basemen to get"},
    {W::SecondMaximum, W::SecondLabel, 8, "2B Maximum", "Specify how many Second Basemen to get"},
    {W::ThirdMaximum, W::ThirdLabel, 9, "3B Maximum", "Specify how many Third Basemen to get"},
    {W::SsMaximum, W::SsLabel, 10, "SS Maximum", "Specify how many Shortstops to get"},
    {W::OfMaximum, W::OfLabel, 11, "OF Maximum", "Specify how many Outfielders to get"},
    {W::OebMaximum, W::OebLabel, 12, "OEB Maximum", "Specify how many Odds/Ends Batters to get"},
};

} // namespace
} // namespace manager_tab_waivers_cpp

WaiverTabControl waiverMaximumOf(int pool)
{
    using namespace manager_tab_waivers_cpp;
    for (const Trackbar& t : kTrackbars)
        if (t.pool == pool)
            return t.bar;
    return WaiverTabControl{};
}

namespace manager_tab_waivers_cpp {
namespace {

const Trackbar* trackbarOf(int control)
{
    for (const Trackbar& t : kTrackbars)
        if (kWaiverTab.id(t.bar) == control)
            return &t;
    return nullptr;
}

std::string form() { return kWaiverTab.name(); }
std::string field(const std::string& text, int n) { return fieldOfText(text, n, ','); }

bool specialRights()
{
    return gLeague.gExtraPlayerAccess == "Y" && valText(field(gLeague.gSpecialRights, 7)) > 0;
}

void closeLoadingPopup()
{
    if (kit::formExists(kLoadingPopup))
        kit::formClose(kLoadingPopup);
}

void showLoadingPopup()
{
    if (!kit::formExists(kReportsWindow))
        FORM11_Display("form4");
}

void setCheckText()
{
    kWaiverTab.setText(W::Help, fieldOfText(waiverDiagnostic(0).text, 1, '|'));
}

void viewPlayers()
{
    showLoadingPopup();
    gWaiverGroup = "W";
    const int first = static_cast<int>(valText(fieldOfText(gLeague.gSimDate, 1, ':')));
    const int n = poolPlayersFill(first, fieldOfText(gLeague.gSimDate, 2, ':'), "reg");
    gWaiverSimDay = first;
    Form4_WaiverListFill(n);
    kit::setFocus(form(), kWaiverTab.id(W::Waivers));
}

void specialAccess()
{
    if (!specialRights())
        return;
    showLoadingPopup();
    gWaiverGroup = "WS";
    const int n = poolPlayersFill(19, fieldOfText(gLeague.gSimDate, 2, ':'), "");
    gWaiverSimDay = 19;
    Form4_WaiverListFill(n);
}

// The claim of a waiver list row: value, B/T, pool, last name, first name,
// database id, player number.
std::string claimOfRow(int row)
{
    const std::string list = gWaiverList.value(row), data = gWaiverData.value(row);
    return field(list, 2) + "," + field(list, 3) + "," + field(list, 1) + "," + field(list, 5) + "," +
           field(list, 6) + "," + field(data, 1) + "," + field(data, 2);
}

// A player whose first official season is after the league's season boundary
// plays in career mode: the claim's last name carries the career mark.
std::string withCareerRule(const std::string& claim)
{
    const int first = textToInt(getRecStr(textToInt(field(claim, 7)), "FY"));
    if (first <= 0 || valText(gLeague.gSeasonBoundary) >= first)
        return claim;
    const int debut = db2Get(textToInt(field(claim, 6)), 570);
    kit::msgBox(form(), "Information Only",
                field(claim, 5) + " " + field(claim, 4) + " debuted in " + std::to_string(debut) + ", " +
                    "prior to his first official MLB season in " + std::to_string(first) +
                    ". He will be set to CAR mode in order to respect the season boundary established for this "
                    "league.{i}",
                "OK");
    std::vector<std::string> f = splitText(claim, ',');
    if (f.size() >= 4 && !hasCareerMark(f[3]))
        f[3] += kCareerMark;
    std::string out;
    for (size_t i = 0; i < f.size(); ++i)
        out += (i ? "," : "") + f[i];
    return out;
}

constexpr int kDragImages = 3;

std::string& dragPicture()
{
    static std::string picture;
    return picture;
}

// The dragged player's photo tile with its corner icon, shown by the drag.
void makeDragTile(W source, int32_t playerNo, const char* icon)
{
    if (!dragPicture().empty())
        kit::pictureFree(dragPicture());
    kit::imageListFree(kDragImages);
    kit::imageListCreate(kDragImages, 135, 135);
    addPlayerPhotoTile(playerNo, 0, kDragImages, programResourceFile(icon));
    dragPicture() = kit::imageListPicture(kDragImages, 0);
    kWaiverTab.call(kit::setDragPicture, source, dragPicture());
}

void refuseFullList() { kit::msgBox(form(), "Selection List Full", std::string(kWaiverListFullText) + "{!}", "OK"); }

void afterDrop()
{
    Form4_WaiverSelectionFill();
    setCheckText();
    kit::post(form(), 0, kit::EvPosted, 8);
}

void dropOnSelection(const kit::DragInfo& drag)
{
    StrArray<1>& sel = gLeague.gWaiverSelection;
    const int count = waiverClaimCount(sel);
    const int rows = kWaiverTab.call(kit::lvRowCount, W::Selection);
    const int row = drag.targetItem >= 0 && drag.targetItem < rows ? drag.targetItem : -1;
    if (drag.sourceControl == kWaiverTab.id(W::Waivers)) {
        if (drag.item < 0 || gWaiverList.value(drag.item).empty())
            return;
        if (count >= kWaiverClaims) {
            refuseFullList();
            return;
        }
        const std::string claim = withCareerRule(claimOfRow(drag.item));
        waiverClaimInsert(sel, row >= 0 ? row + 1 : count + 1, claim);
    } else if (drag.sourceControl == kWaiverTab.id(W::Selection)) {
        if (row < 0 || drag.item < 0)
            return;
        waiverClaimMove(sel, drag.item + 1, row + 1);
    } else {
        return;
    }
    afterDrop();
}

void dropOnTrash(const kit::DragInfo& drag)
{
    if (drag.sourceControl != kWaiverTab.id(W::Selection) || drag.item < 0)
        return;
    if (waiverClaimRemove(gLeague.gWaiverSelection, drag.item + 1))
        afterDrop();
}

void openWorkbench(int row)
{
    const std::string list = gWaiverList.value(row), data = gWaiverData.value(row);
    if (list.empty() || (gWaiverGroup != "W" && gWaiverGroup != "WS"))
        return;
    const std::string key = "1," + field(data, 2) + "," + field(data, 1) + "," + field(list, 4) + "," +
                            field(list, 1) + "," + gWaiverGroup + "," + db1Get(textToInt(field(data, 1)), 1);
    if (const auto& workbench = moduleServices().workbench; moduleReady(workbench))
        workbench("", key);
}

void listLook(W list, int slot, int& cmsg, int& cval, int& cancel)
{
    const int id = kWaiverTab.id(list);
    switch (cmsg) {
    case kit::EvOwnerDraw:
        form4ListPaint(id, slot, 5);
        break;
    case kit::EvMeasureItem:
        form4ListMeasure(id);
        break;
    case kit::EvCursor:
        if (gCustomPointers == 1)
            kit::setCursor(form(), id, 13);
        cancel = 1;
        break;
    case kit::EvMouseMove:
        if (gCustomPointers == 1 && list == W::Waivers)
            kit::setCursor(form(), id, kit::placeX(cval) < kit::lvColumnWidth(form(), id, 0) ? 17 : 13);
        break;
    default:
        break;
    }
}

void waiversEvents(int& cmsg, int& cval, int& cancel)
{
    switch (cmsg) {
    case kit::EvListClick:
        if (kWaiverTab.call(kit::lvClickedColumn, W::Waivers) == 0)
            openWorkbench(cval);
        break;
    case kit::EvDragStart:
        // only a row that holds a player is dragged
        if (cval < 0 || gWaiverList.value(cval).empty())
            cancel = 1;
        else
            makeDragTile(W::Waivers, textToInt(field(gWaiverData.value(cval), 2)), "$HLXICONTOUCH");
        break;
    default:
        listLook(W::Waivers, kWaiversSlot, cmsg, cval, cancel);
        break;
    }
}

void selectionEvents(int& cmsg, int& cval, int& cancel)
{
    switch (cmsg) {
    case kit::EvDragStart:
        if (cval < 0 || cval >= waiverClaimCount(gLeague.gWaiverSelection))
            cancel = 1;
        else
            makeDragTile(W::Selection, textToInt(field(gLeague.gWaiverSelection.get(cval + 1), 7)),
                         "$HLXICONUPDOWN");
        break;
    case kit::EvDrop:
        dropOnSelection(kit::dragInfo());
        break;
    default:
        listLook(W::Selection, kSelectionSlot, cmsg, cval, cancel);
        break;
    }
}

void paintCaption(const std::string& text)
{
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (d && d->surface)
        drawThemedCaption(*d->surface, d->width, d->height, text);
}

} // namespace
} // namespace manager_tab_waivers_cpp

int waiverClaimCount(const StrArray<1>& selection)
{
    int n = 0;
    for (long s = 1; s <= kWaiverClaims; ++s)
        if (!selection.value(s).empty())
            n = static_cast<int>(s);
    return n;
}

bool waiverClaimInsert(StrArray<1>& selection, int slot, const std::string& claim)
{
    const int count = waiverClaimCount(selection);
    if (count >= kWaiverClaims || slot < 1 || slot > count + 1)
        return false;
    for (int s = count; s >= slot; --s)
        selection.set(s + 1, selection.get(s));
    selection.set(slot, claim);
    return true;
}

bool waiverClaimRemove(StrArray<1>& selection, int slot)
{
    const int count = waiverClaimCount(selection);
    if (slot < 1 || slot > count)
        return false;
    for (int s = slot; s < kWaiverClaims; ++s)
        selection.set(s, selection.get(s + 1));
    selection.set(kWaiverClaims, std::string());
    return true;
}

bool waiverClaimMove(StrArray<1>& selection, int from, int to)
{
    const int count = waiverClaimCount(selection);
    if (from < 1 || from > count || to < 1 || to > count)
        return false;
    const std::string claim = selection.get(from);
    waiverClaimRemove(selection, from);
    return waiverClaimInsert(selection, to, claim);
}

void Form4_WaiverSelectionFill()
{
    using namespace manager_tab_waivers_cpp;
    if (!kWaiverTab.exists(W::Selection))
        return;
    const std::string f = form();
    const int id = kWaiverTab.id(W::Selection);
    kit::lvSetRedraw(f, id, false);
    kit::lvClear(f, id);
    for (long k = 1; k <= kWaiverClaims; ++k) {
        const std::string claim = gLeague.gWaiverSelection.value(k);
        if (claim.empty())
            continue;
        const long salary = prorateBySeasonLeft(static_cast<long>(valText(field(claim, 1))), gLeague.gMyTeam);
        const int season = db2Get(textToInt(field(claim, 6)), 2);
        kit::lvAddRow(f, id,
                      {gPoolCode.value(textToInt(field(claim, 3))), std::to_string(salary),
                       field(claim, 4) + ", " + field(claim, 5), season > 0 ? std::to_string(season) : ""});
    }
    kit::lvSetRedraw(f, id, true);
}

void Form4_WaiverListFill(int n)
{
    using namespace manager_tab_waivers_cpp;
    if (kWaiverTab.exists(W::Waivers)) {
        const std::string f = form();
        const int id = kWaiverTab.id(W::Waivers);
        kit::lvSetRedraw(f, id, false);
        kit::lvClear(f, id);
        for (int i = 0; i <= n; ++i) {
            const std::string list = gWaiverList.value(i);
            if (list.empty())
                continue;
            const long value = static_cast<long>(valText(field(list, 2)));
            std::string name = field(list, 5) + "," + field(list, 6);
            if (db2Get(textToInt(field(gWaiverData.value(i), 1)), 1) > 6)
                name += kNegroMark;
            const int row =
                kit::lvAddRow(f, id,
                              {"", field(list, 2), std::to_string(prorateBySeasonLeft(value, gLeague.gMyTeam)),
                               gPoolCode.value(textToInt(field(list, 1))), field(list, 3), name});
            kit::lvSetCellImage(f, id, row, 0, kLinkImage);
        }
        kit::lvSetRedraw(f, id, true);
    }
    closeLoadingPopup();
}

void designWaiverTab(int layer)
{
    using namespace manager_tab_waivers_cpp;
    const std::string f = form();
    kWaiverTab.create(W::WaiversPanel, kit::ControlKind::Canvas, "", 0.5, 6.5, 62, 27, layer);
    kWaiverTab.create(W::SelectionPanel, kit::ControlKind::Canvas, "", 63.5, 6.5, 38.5, 27, layer);
    kWaiverTab.create(W::WaiversCaption, kit::ControlKind::Label, "Players Currently on Waivers", 1, 7, 61, 1.5,
                      layer);
    kWaiverTab.create(W::Waivers, kit::ControlKind::ListView, kWaiversHeader, 1, 8.75, 61, 24.25, layer);
    kWaiverTab.create(W::SelectionCaption, kit::ControlKind::Label, "Selection List", 64, 7, 37.5, 1.5, layer);
    kWaiverTab.create(W::Selection, kit::ControlKind::ListView, "Pool{5}|Sal*{5}{C}|Player{18}|Year{6}{C}", 64,
                      8.75, 37.5, 24.25, layer);
    form4ListSetUp(kWaiverTab.id(W::Waivers), kWaiversSlot, kWaiversHeader);
    form4ListSetUp(kWaiverTab.id(W::Selection), kSelectionSlot, kSelectionHeader);
    for (W c : {W::Waivers, W::Selection})
        kit::dragEnable(f, kWaiverTab.id(c), true);
    for (W c : {W::WaiversCaption, W::SelectionCaption})
        kit::setOwnerDrawn(f, kWaiverTab.id(c), true);

    kWaiverTab.create(W::ViewPlayers, kit::ControlKind::Button, "View Players", 1, 34, 16, 2.25, layer);
    kWaiverTab.create(W::SpecialAccess, kit::ControlKind::Button, "Special Access", 18, 34, 16, 2.25, layer);
    for (W c : {W::ViewPlayers, W::SpecialAccess})
        kit::setOwnerDrawn(f, kWaiverTab.id(c), true);
    kWaiverTab.create(W::Trash, kit::ControlKind::Canvas, "", 94, 34, 8, 4.5, layer);

    kWaiverTab.create(W::StatePicture, kit::ControlKind::Canvas, "", 103, 6.5, 23.5, 6.5, layer);
    kWaiverTab.create(W::State, kit::ControlKind::Label, "OPEN", 103, 13.25, 23.5, 2.5, layer, "^CI");
    kWaiverTab.setColors(W::State, 0, -1);
    kWaiverTab.create(W::Help, kit::ControlKind::MultiLineText, "", 103, 16, 23.5, 17.5, layer);
    form4TextColours(kWaiverTab.id(W::Help));

    for (size_t i = 0; i < std::size(kTrackbars); ++i) {
        const Trackbar& t = kTrackbars[i];
        const bool pitcher = t.pool <= 4;
        const size_t at = pitcher ? i : i - 4;
        const double column = 1 + 13.25 * static_cast<double>(at);
        const double row = pitcher ? 37 : 41;
        kWaiverTab.create(t.label, kit::ControlKind::Label, t.caption, column, row, 12.5, 1.25, layer);
        kWaiverTab.setColors(t.label, 0, -1);
        kWaiverTab.create(t.bar, kit::ControlKind::Slider, "0", column, row + 1.25, 12.5, 2, layer);
        kWaiverTab.call(kit::setSliderRange, t.bar, 0, 3);
        kWaiverTab.call(kit::setSliderValue, t.bar, gLeague.gWaiverMaxByPool.value(t.pool));
    }
    for (W c : {W::Selection, W::ViewPlayers, W::SpecialAccess, W::Waivers})
        kWaiverTab.setTooltip(c, form4FixedTooltip(kWaiverTab.id(c)));
    // the trackbars' tips name their maximum (their handler writes it)
    for (const Trackbar& t : kTrackbars)
        kWaiverTab.setTooltip(t.bar, " players");
    Form4_WaiverSelectionFill();
    form4RememberLayer(layer, kWaiverTab.id(W::SpLabel), kWaiverTab.id(W::WaiversPanel));
}

void form4WaiverLayerShown()
{
    using namespace manager_tab_waivers_cpp;
    const std::string f = form();
    if (!kWaiverTab.exists(W::Trash))
        return;
    for (W c : {W::WaiversPanel, W::SelectionPanel})
        themedPanel(f, kWaiverTab.id(c), 0, 0);
    const int trash = kWaiverTab.id(W::Trash);
    kit::canvasClear(f, trash);
    HLX_DrawPNGToCanvas(f, trash, nb_prog_loc + "skn\\trash.png", kit::colorValue(gClassicSkin != 0 ? 746 : 752),
                        false, 4, false);
}

bool waiverTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_tab_waivers_cpp;
    if (const Trackbar* t = trackbarOf(cid)) {
        if (cmsg == kit::EvChange) {
            gLeague.gWaiverMaxByPool.set(t->pool, cval);
            setCheckText();
        } else if (cmsg == kit::EvTooltip) {
            kit::setTooltipText(" " + std::to_string(gLeague.gWaiverMaxByPool.value(t->pool)) + " players");
        }
        return true;
    }
    switch (static_cast<W>(cid)) {
    case W::Waivers:
        waiversEvents(cmsg, cval, cancel);
        return true;
    case W::Selection:
        selectionEvents(cmsg, cval, cancel);
        return true;
    case W::Trash:
        if (cmsg == kit::EvDrop)
            dropOnTrash(kit::dragInfo());
        return true;
    case W::ViewPlayers:
        if (cmsg == kit::EvClick)
            viewPlayers();
        else if (cmsg == kit::EvOwnerDraw) {
            std::string f = form();
            drawOwnerButton(f, cid, cval, 0, 32, 0);
        }
        return true;
    case W::SpecialAccess:
        if (cmsg == kit::EvClick) {
            specialAccess();
        } else if (cmsg == kit::EvTooltip) {
            kit::setTooltipText(specialRights() ? "As a new owner in a league which grants special rights, you have "
                                                  "limited-time access to additional players via the Waiver Wire."
                                                : "You do not have any special rights.");
        } else if (cmsg == kit::EvOwnerDraw) {
            std::string f = form();
            drawOwnerButton(f, cid, cval, 0, 32, 0);
        }
        return true;
    case W::WaiversCaption:
        if (cmsg == kit::EvOwnerDraw)
            paintCaption("Players Currently on Waivers");
        return true;
    case W::SelectionCaption:
        if (cmsg == kit::EvOwnerDraw)
            paintCaption("Selection List");
        return true;
    default:
        break;
    }
    const int first = kWaiverTab.id(W::SpLabel), last = kWaiverTab.id(W::WaiversPanel);
    return cid >= first && cid <= last;
}
