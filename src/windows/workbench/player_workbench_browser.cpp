// The player workbench's search, group and pool filters and player list (see
// player_workbench_browser.h).
//
// The search scans the player index without yielding to other events: the
// whole index is scanned well within a keystroke, and a second search can
// never start while one runs.
#include "windows/workbench/player_workbench_browser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engines/rules/draft.h"
#include "engines/scouting/groups.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/player_search.h"
#include "engines/stats/poolindex.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/draw.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/listview.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_tab_draft.h"
#include "windows/manager/manager_tab_draft_controls.h"
#include "windows/manager/manager_tab_reserves.h"
#include "windows/reports/player_reports_page_controls.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_lists.h"
#include "windows/workbench/player_workbench_shared.h"

std::string gSearchLines;

namespace player_workbench_browser_cpp {
namespace {

using C = WorkbenchControl;
using D = DraftPlannerControl;

constexpr int kHittingAndDefense = 1, kPitching = 3, kSimHitting = 5, kSimDefense = 6, kSimPitching = 7;

std::string form() { return kWorkbench.name(); }
// The draft planner is reached while the manager controls are open, made
// first when its tab was never shown.
bool plannerOpen()
{
    if (!kit::formExists(kDraftPlanner.name()))
        return false;
    form4BuildTab(static_cast<int>(ManagerTabLayer::Draft));
    return true;
}
void progress(int p) { kWorkbench.setProgress(C::Progress, p); }

bool waiversOpen() { return leagueFlagSet(gLeague, 13); }
void waiversClosedBox() { kit::msgBox(form(), "Waiver Wire Query", "The waiver wire is not open at this time.", "OK"); }

int shownTab() { return kWorkbench.selected(C::Tabs) + 1; }
void postTab(int tab)
{
    if (tab > 0)
        kWorkbench.post(C::Tabs, kit::EvPosted, tab);
}

// Loading a player: the key, then the loader's posted event.
void loadPlayer(const std::string& key)
{
    gWorkbenchPlayer = key;
    kWorkbench.post(C::Form, kit::EvPosted, 1);
}
void showPhotoOf(const std::string& key) { workbenchPhotoShow(workbenchKeyNumber(key, 2)); }

int groupFill() { return GroupFill(gLeague, {gWorkbenchGroup, gWorkbenchTeam, gWorkbenchPool}); }

// The draft planner's pool search for the pool: the regular or supplemental
// layer, the planner's hand filter when it is open; its pool list follows.
void draftSearch(bool supplemental)
{
    DraftSearch s;
    s.pool = gWorkbenchPool;
    s.rosterFlag = 1;
    s.mode = "draft";
    if (plannerOpen())
        s.hands = kDraftPlanner.checked(D::HandLefties)    ? HandFilter::Lefties
                  : kDraftPlanner.checked(D::HandRighties) ? HandFilter::Righties
                                                           : HandFilter::All;
    s.sort = gDraftFilter;
    s.era = supplemental ? gLeague.gLeagueStructure.get(10, 9) : gLeague.gLeagueStructure.get(6, 2);
    s.layer = supplemental ? "sup" : "reg";
    const int c = draftListFill(s);
    Form4_DraftPoolFill(c);
}

void draftLayerChecks(bool supplemental)
{
    if (!plannerOpen())
        return;
    kDraftPlanner.setChecked(D::Regular, !supplemental);
    kDraftPlanner.setChecked(D::Supplemental, supplemental);
}

void simLists(int n, int afterBat, int afterPitch)
{
    Form8_SimBatFill(n);
    progress(afterBat);
    Form8_SimPitchFill(n);
    progress(afterPitch);
    Form8_SimDefFill(n);
}

void moveTabsByFirst()
{
    postTab(workbenchTabAfterGroup(workbenchKeyNumber(gGroupList.value(0), 5), shownTab()));
}

// ---- the search ------------------------------------------------------------------------

void search()
{
    kWorkbench.clearItems(C::SearchResults);
    const std::string t = kWorkbench.text(C::SearchText);
    if (t.size() < 2)
        return;
    kWorkbench.addItem(C::SearchResults, "Searching . . .");
    gSearchLines.clear();
    const std::vector<std::string> found = playerSearchLines(gAtIndexLines, t);
    kWorkbench.clearItems(C::SearchResults);
    for (const std::string& line : found) {
        gSearchLines += line + "|";
        kWorkbench.addItem(C::SearchResults, playerSearchResultText(line));
    }
}

void loadResult(int i)
{
    const std::string line = fieldOfText(gSearchLines, i + 1, '|');
    if (i < 0 || line.empty())
        return;
    const int p = playerSearchPool(line);
    kWorkbench.select(C::PoolFilter, p <= 4 ? p : p - 1);
    kWorkbench.select(C::GroupFilter, gLeague.gNumTeams + 6 + textToInt(indexField(line, 3)));
    const std::string key = playerSearchKey(line, db1Get(textToInt(indexField(line, 7)), 1));
    gGroupList.set(0, key);
    Form8_PlayerListFill(0);
    loadPlayer(key);
    showPhotoOf(key);
}

// ---- the group filter --------------------------------------------------------------------

void waiverGroup()
{
    gWorkbenchGroup = "W"; // stays "W" when the wire is closed
    if (!waiversOpen()) {
        waiversClosedBox();
        return;
    }
    progress(30);
    const int n = GroupFill(gLeague, {"W", gWorkbenchTeam, gWorkbenchPool});
    if (n < 0)
        return;
    gWorkbenchGroupCount = n;
    loadPlayer(gGroupList.value(0));
    Form8_PlayerListFill(n);
    Form8_SimBatFill(n);
    progress(55);
    Form8_SimDefFill(n);
    progress(70);
    Form8_SimPitchFill(n);
    ListView13(0);
    ListView12(0);
    progress(100);
}

void groupChanged(int item)
{
    const LeagueData& d = gLeague;
    progress(5);
    std::string group;
    if (item == 0) {
        group = "R";
        gWorkbenchTeam = d.gMyTeam;
    } else if (item >= 1 && item <= 3) {
        group = item == 1 ? "OTF" : item == 2 ? "DC" : "L";
    } else if (item == 4 || item == 5) {
        const bool supplemental = item == 5;
        if (supplemental && d.gUseSupplementalDraft != "Y") {
            kit::msgBox(form(), "Supplemental Draft Group",
                        "The supplemental draft is not currently active in this league.", "OK");
            kWorkbench.select(C::GroupFilter, workbenchGroupItem(gWorkbenchGroup, gWorkbenchTeam, d.gMyTeam));
            return;
        }
        group = supplemental ? "SD" : "RD";
        if (gWorkbenchPool == 0) {
            gWorkbenchPool = 1;
            kWorkbench.select(C::PoolFilter, 1);
        }
        draftLayerChecks(supplemental);
        draftSearch(supplemental);
        progress(30);
    } else if (item == 6) {
        waiverGroup();
        return;
    } else if (item >= 7 && item <= 6 + d.gNumTeams) {
        group = "R";
        gWorkbenchTeam = item - 6;
    } else if (item >= 7 + d.gNumTeams && item <= 25 + d.gNumTeams) {
        group = std::to_string(item - 6 - d.gNumTeams);
    } else {
        return;
    }
    gWorkbenchGroup = group;
    const int n = groupFill();
    if (n >= 0) {
        gWorkbenchGroupCount = n;
        loadPlayer(gGroupList.value(0));
        Form8_PlayerListFill(n);
        progress(40);
        Form8_SimBatFill(n);
        progress(60);
        Form8_SimPitchFill(n);
        progress(80);
        Form8_SimDefFill(n);
        progress(100);
        moveTabsByFirst();
    }
    showPhotoOf(gGroupList.value(0));
    if (group == "R" && kit::formExists(kPlayerReports.name()))
        kPlayerReports.post(PlayerReportsControl::Form, kit::EvPosted, kPlayerReportsRefresh);
}

// ---- the pool filter ---------------------------------------------------------------------

void poolChanged(int item)
{
    progress(5);
    const int pool = workbenchPoolOfItem(item);
    if (pool < 0)
        return;
    gWorkbenchPool = pool;
    gDraftListMode = pool;
    if (plannerOpen())
        kDraftPlanner.select(D::PoolChoice, item);
    const std::string& g = gWorkbenchGroup;
    if ((g == "RD" || g == "SD") && pool >= 1) {
        draftSearch(g == "SD");
        progress(30);
        const int n = groupFill();
        simLists(n, 55, 70);
        if (n >= 0) {
            gWorkbenchGroupCount = n;
            loadPlayer(gGroupList.value(0));
        }
        Form8_PlayerListFill(n);
        progress(100);
    } else if (g == "RD" || g == "SD") {
        kit::msgBox(form(), "Draft Query", "We're sorry, but draft players can only be viewed in individual pools.",
                    "OK");
    } else if (g == "DC") {
        const int n = groupFill();
        if (n >= 0) {
            gWorkbenchGroupCount = n;
            loadPlayer(gGroupList.value(0));
            Form8_PlayerListFill(n);
        }
    } else if (g == "W") {
        if (!waiversOpen()) {
            waiversClosedBox();
            return;
        }
        progress(30);
        const int n = groupFill();
        if (n < 0)
            return;
        gWorkbenchGroupCount = n;
        loadPlayer(gGroupList.value(0));
        simLists(n, 55, 70);
        Form8_PlayerListFill(n);
        ListView13(0);
        ListView12(0);
        progress(100);
    } else {
        const int n = groupFill();
        if (n >= 0) {
            gWorkbenchGroupCount = n;
            loadPlayer(gGroupList.value(0));
            Form8_SimBatFill(n);
            progress(40);
            Form8_SimPitchFill(n);
            progress(60);
            Form8_SimDefFill(n);
            progress(80);
            Form8_PlayerListFill(n);
            progress(100);
        }
    }
    moveTabsByFirst();
    showPhotoOf(gGroupList.value(0));
}

// ---- the player list ---------------------------------------------------------------------

void selectByName(C list, const std::string& name)
{
    const int rows = kWorkbench.call(kit::lvRowCount, list);
    int found = -1;
    for (int r = 0; r < rows && found < 0; ++r)
        if (kWorkbench.call(kit::lvCell, list, r, 1) == name)
            found = r;
    kWorkbench.call(kit::lvSelectRow, list, found);
}

// The draft planner's row of the player: its pool list's row with his
// number (rows without a value are not in that list, so the player list's
// row need not be the planner's).
void plannerInStep(const std::string& entry, int row)
{
    if (!plannerOpen())
        return;
    const std::string& g = gWorkbenchGroup;
    if (g == "RD" || g == "SD") {
        const std::vector<std::string> lines = draftPoolRowLines();
        const int number = workbenchKeyNumber(entry, 2);
        for (size_t r = 0; r < lines.size(); ++r)
            if (textToInt(fieldOfText(lines[r], 3, ',')) == number) {
                kit::lvSelectRow(kDraftPlanner.name(), kDraftPlanner.id(D::Pool), static_cast<int>(r));
                break;
            }
    } else if (g == "OTF" && gWorkbenchPool == 0) {
        form4BuildTab(static_cast<int>(ManagerTabLayer::Reserves));
        kit::lvSelectRow(kReserveTab.name(), kReserveTab.id(ReserveTabControl::List), row);
    }
}

void playerClicked(int row)
{
    if (row < 0 || row > gGroupList.ubound() || gGroupList.value(row).empty())
        return;
    const std::string entry = gGroupList.value(row);
    gWorkbenchPlayer = entry;
    const std::string name = workbenchKeyField(entry, 7) + ", " + workbenchKeyField(entry, 8);
    for (C list : {C::SimBatList, C::SimDefList, C::SimPitchList})
        if (workbenchMade(list)) // (a list not made yet marks the player of its next rows)
            selectByName(list, name);

    const int pool = workbenchKeyNumber(entry, 5);
    bool clearLists = false;
    const int tab = workbenchTabAfterClick(pool, shownTab(), clearLists);
    if (clearLists) {
        kWorkbench.call(kit::lvClear, C::OffenseList);
        kWorkbench.call(kit::lvClear, C::PitchingList);
    }
    postTab(tab);
    if ((pool >= 1 && pool <= 4) || (pool >= 6 && pool <= 12)) {
        gDrillPitchSplit = 0;
        gDrillBatSplit = 0;
        kWorkbench.post(C::BatSplit, kit::EvPosted, 0);
        kWorkbench.post(C::PitchSplit, kit::EvPosted, 0);
    }
    loadPlayer(entry);
    showPhotoOf(entry);
    plannerInStep(entry, row);
}

// ---- painting ----------------------------------------------------------------------------

void filterItemDraw(C filter)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const bool selected = item->selected && !item->face;
    const FilterItemLook look = filter == C::GroupFilter ? groupItemLook(item->item, gLeague.gNumTeams, selected)
                                                         : poolItemLook(selected);
    const int grow = selected ? 2 : 0;
    s.fill(-grow, -grow, item->width + grow, item->height + grow, kit::colorValue(look.background));
    if (look.outline >= 0)
        s.outline(0, 0, item->width, item->height, kit::colorValue(look.outline));
    kit::TextBox box;
    box.ellipsis = true;
    box.align = filter == C::GroupFilter ? kit::Align::Left : kit::Align::Centre;
    const std::string text = kWorkbench.itemText(filter, item->item);
    s.text(2, 0, item->width - 2, item->height, filter == C::GroupFilter ? " " + text : text,
           kit::colorValue(look.text), workbench::kOwnerDrawFont, box);
}

// The player list's rows: even and odd papers, the selected row on its own
// paper with a stripe at the left; a blank before each cell, placed as the
// header's column.
constexpr int kPlayerListSlot = 72;
const char* const kPlayerListColumns = "Player{13}{L}|Pos{4}{L}";
// kit units: the width and height its columns follow from (its height in the
// window's least size, where it gives way to the legend at the window's bottom)
constexpr double kPlayerListLeast[2] = {18.25, 24.9};

void playerRowDraw()
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const int r = item->item, h = item->height;
    const bool selected = item->selected;
    const std::vector<std::string> cells = kWorkbench.call(kit::lvRow, C::PlayerList, r);
    const int n = kWorkbench.call(kit::lvColumnCount, C::PlayerList);
    int total = 0;
    for (int j = 0; j < n; ++j)
        total += kWorkbench.call(kit::lvColumnWidth, C::PlayerList, j);
    if (selected) {
        s.fill(-2, -2, std::max(total, item->width) + 2, h + 2, kit::colorValue(604));
        s.fill(0, 0, 4, h, kit::colorValue(607));
    } else {
        s.fill(0, 0, std::max(total, item->width), h, kit::colorValue(r % 2 == 0 ? 601 : 602));
    }
    int x = 0;
    for (int j = 0; j < n; ++j) {
        const int x2 = x + kWorkbench.call(kit::lvColumnWidth, C::PlayerList, j) - 1;
        const std::string text = j < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(j)] : "";
        if (!text.empty() && x2 > x) {
            const auto [box, left, right] = headerAlignedPlace(kPlayerListSlot, j, x, x2);
            s.text(left, 0, right, h, " " + text, kit::colorValue(selected ? 603 : 600),
                   kit::controlFont(form(), kWorkbench.id(C::PlayerList)), box);
        }
        x = x2 + 1;
    }
}

// The player list's columns follow the width of its rows area: Player 13
// and Pos 5 kit columns for every 146 pixels of it, while the list is at
// least the size it has in the window's least size.
void playerListSized()
{
    const kit::Place p = kit::controlPlaceOf(form(), kWorkbench.id(C::PlayerList));
    if (p.width < kPlayerListLeast[0] || p.height < kPlayerListLeast[1])
        return;
    const int w = kWorkbench.call(kit::lvClientWidth, C::PlayerList);
    const int player = static_cast<int>(0.5 + w * 13.0 / 146), pos = static_cast<int>(0.5 + w * 5.0 / 146);
    kWorkbench.call(kit::lvSetColumnTitle, C::PlayerList, 0, "Player");
    kWorkbench.call(kit::lvSetColumnWidth, C::PlayerList, 0, kit::columnsToPixels(player));
    kWorkbench.call(kit::lvSetColumnTitle, C::PlayerList, 1, "Pos");
    kWorkbench.call(kit::lvSetColumnWidth, C::PlayerList, 1, kit::columnsToPixels(pos));
}

void playerRowMeasure()
{
    int w = 0, h = 0;
    kit::textSize("XXX", kit::controlFont(form(), kWorkbench.id(C::PlayerList)), w, h);
    kit::ownerMeasureAnswer(static_cast<int>(1.3 * h));
}

void filterTooltip(C filter)
{
    const std::string& g = gWorkbenchGroup;
    // the group's whole name over what the filter does: the item shortens the
    // owner's team name ("Bay.mirals Roster")
    if (filter == C::GroupFilter)
        kit::setTooltipText(g == "W" ? std::string("Group filter is locked while researching waivers")
                                     : workbenchGroupName(kWorkbench.selected(C::GroupFilter)) +
                                           "\nChange Player Group Filter");
    else
        kit::setTooltipText(g == "W"                 ? "Pool filter is locked while researching waivers"
                            : g == "RD" || g == "SD" ? "Select any Pool except 'All'"
                                                     : "Change Player Pool Filter");
}

} // namespace
} // namespace player_workbench_browser_cpp

// ---- the events ------------------------------------------------------------------------

void Form8_SearchButton_Events(int cmsg, int)
{
    using namespace player_workbench_browser_cpp;
    if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
        search();
}

void Form8_SearchResults_Events(int cmsg, int cval)
{
    using namespace player_workbench_browser_cpp;
    if (cmsg == kit::EvDoubleClick)
        loadResult(cval);
}

void Form8_GroupCombo_Events(int cmsg, int cval)
{
    using namespace player_workbench_browser_cpp;
    if (cmsg == kit::EvTooltip)
        filterTooltip(C::GroupFilter);
    else if (cmsg == kit::EvChange)
        groupChanged(cval);
}

void Form8_PoolCombo_Events(int cmsg, int cval)
{
    using namespace player_workbench_browser_cpp;
    if (cmsg == kit::EvTooltip)
        filterTooltip(C::PoolFilter);
    else if (cmsg == kit::EvChange || cmsg == kit::EvPosted)
        poolChanged(cval);
}

void Form8_PlayerList_Events(int cmsg, int cval, int& cancel)
{
    using namespace player_workbench_browser_cpp;
    if (cmsg == kit::EvCursor) {
        // the program's own pointer over the list when the owner chose them;
        // the kit's own never replaces it
        if (gCustomPointers == 1)
            kit::setCursor(form(), kWorkbench.id(C::PlayerList), 15);
        cancel = 1;
    } else if (cmsg == kit::EvListClick || cmsg == kit::EvPosted)
        playerClicked(cval);
    else if (cmsg == kit::EvSizing)
        kit::lvDelayRepaint(form(), kWorkbench.id(C::PlayerList)); // painted once its columns follow
    else if (cmsg == kit::EvSize)
        playerListSized();
    else if (cmsg == kit::EvOwnerDraw)
        playerRowDraw();
    else if (cmsg == kit::EvMeasureItem)
        playerRowMeasure();
}

void workbenchBrowserSetUp()
{
    using namespace player_workbench_browser_cpp;
    kWorkbench.call(kit::lvSetColumns, C::PlayerList, kPlayerListColumns);
    setColumnAlignment(kPlayerListSlot, kPlayerListColumns);
    kWorkbench.call(kit::lvSetOwnerDraw, C::PlayerList, true);
    kWorkbench.setColors(C::PlayerList, 600, 617);
    listViewHeaderSubclass(form(), kWorkbench.id(C::PlayerList), kPlayerListSlot);
    listViewHeaderRedraw(form(), kWorkbench.id(C::PlayerList));
    // its size told from now on, and its columns set for the size it has
    kWorkbench.call(kit::lvSizeEvents, C::PlayerList, true);
    playerListSized();
}

bool workbenchBrowserEvent(WorkbenchControl c, int cmsg, int cval, int& cancel)
{
    using namespace player_workbench_browser_cpp;
    switch (c) {
    case C::SearchText: return true; // nothing on its events
    case C::Search: Form8_SearchButton_Events(cmsg, cval); return true;
    case C::SearchResults: Form8_SearchResults_Events(cmsg, cval); return true;
    case C::GroupFilter:
    case C::PoolFilter:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("");
        if (cmsg == kit::EvOwnerDraw)
            filterItemDraw(c);
        else if (cmsg == kit::EvMeasureItem)
            workbenchFilterItemMeasure();
        else if (c == C::GroupFilter)
            Form8_GroupCombo_Events(cmsg, cval);
        else
            Form8_PoolCombo_Events(cmsg, cval);
        return true;
    case C::PlayerList: Form8_PlayerList_Events(cmsg, cval, cancel); return true;
    default: return false;
    }
}

// ---- pure rules --------------------------------------------------------------------------

int workbenchPoolOfItem(int item)
{
    if (item >= 0 && item <= 4)
        return item;
    if (item >= 5 && item <= 11)
        return item + 1;
    return -1;
}

int workbenchTabAfterGroup(int pool, int tab)
{
    using namespace player_workbench_browser_cpp;
    if (pool >= 1 && pool <= 4)
        return tab >= 1 && tab <= 4 ? kPitching : tab >= 5 && tab <= 7 ? kSimPitching : 0;
    if (pool >= 6 && pool <= 12) {
        if (tab == 1 || tab == 2)
            return tab;
        if (tab == 3 || tab == 4)
            return kHittingAndDefense;
        if (tab == 5 || tab == 7)
            return kSimHitting;
        if (tab == 6)
            return kSimDefense;
    }
    return 0;
}

int workbenchTabAfterClick(int pool, int tab, bool& clearLists)
{
    using namespace player_workbench_browser_cpp;
    clearLists = false;
    if (pool >= 6 && pool <= 12) {
        if (tab == 5 || tab == 7)
            return kSimHitting;
        if (tab == 6)
            return kSimDefense;
        if (tab == 3 || tab == 4) {
            clearLists = true;
            return kHittingAndDefense;
        }
        return tab == 1 || tab == 2 ? tab : 0;
    }
    if (pool >= 1 && pool <= 4) {
        if (tab >= 5 && tab <= 7)
            return kSimPitching;
        if (tab == 1 || tab == 2) {
            clearLists = true;
            return kPitching;
        }
    }
    return 0;
}

FilterItemLook groupItemLook(int item, int numTeams, bool selected)
{
    if (selected)
        return {604, -1, 603};
    if (item <= 2)
        return {610, 600, item <= 1 ? 605 : 600};
    if (item <= 6)
        return {611, 600, 600};
    if (item <= 6 + numTeams)
        return {601, 600, 600};
    return {602, 600, 600};
}

FilterItemLook poolItemLook(bool selected)
{
    return selected ? FilterItemLook{604, -1, 603} : FilterItemLook{610, 608, 600};
}
