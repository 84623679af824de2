// The player lists of the individual player reports page FORM33: the fill
// over the shown team's slots, the rows with their link cell and hidden
// player, the row painter's link cell, and the link click into the player
// workbench.
#include "windows/reports/player_lists.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engines/rules/tradedesk.h"
#include "frame/startup.h"
#include "kit/cursors.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/propertykey.h"
#include "platform/strings.h"
#include "ui/module_services.h"
#include "ui/statusimages.h"
#include "windows/manager/workbench_key.h"
#include "windows/reports/player_reports_batting.h"
#include "windows/reports/player_reports_defense.h"
#include "windows/reports/player_reports_impact.h"
#include "windows/reports/player_reports_months.h"
#include "windows/reports/player_reports_page_controls.h"
#include "windows/reports/player_reports_pitching.h"

namespace player_lists_cpp {
namespace {

using C = PlayerReportsControl;

constexpr int kLinkImage = 10;    // "$LINK" of image list 1
constexpr int kLinkCursor = 17;   // the program's pointer over the link cells

struct ListDesign {
    C control;
    int kind;
    bool columnSort;
    bool fitHeight;
    bool jumpSelect;
};
// lists 1 to 10 in tab order: control, the slots of their rows, whether a
// title click sorts, whether the fill fits the height, whether a jump selects
constexpr ListDesign kDesigns[kPlayerListCount] = {
    {C::Batting, kBatterSlot, true, true, true},           {C::BattingSplits, kBatterSlot, true, false, false},
    {C::Pitching, kPitcherSlot, true, false, true},        {C::PitchingSplits, kPitcherSlot, true, false, false},
    {C::Defense, kBatterSlot, false, false, false},        {C::BattingByMonth, kBatterSlot, false, false, false},
    {C::PitchingByMonth, kPitcherSlot, false, false, false}, {C::Position, 0, false, false, false},
    {C::PitchersHitting, kPitcherSlot, true, false, false}, {C::Impact, kBatterSlot, true, false, false},
};
constexpr int kFirstHeaderSlot = 136;
constexpr const char* kNameColumns = "{3}{L}|PLAYER{24}{L}";

std::string nameOf(int team, int kind, int slot)
{
    return kind == kPitcherSlot ? gLeague.gPitcherName.value(team, slot) : gLeague.gBatterName.value(team, slot);
}

// The jump request's slot (its fourth field), -1 when there is none.
int jumpSlot()
{
    if (gReportJump.empty())
        return -1;
    const std::string field = numberedField(gReportJump, 4, '|');
    return field.empty() ? -1 : std::atoi(field.c_str());
}

// The pixel left of column 0 in the list's display order (-1 when it is not shown).
int firstColumnLeft(const std::string& form, int control, int& width)
{
    const std::vector<int> order = kit::lvColumnOrder(form, control);
    int x = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const int w = kit::lvColumnWidth(form, control, static_cast<int>(p));
        if (order[p] == 0) {
            width = w;
            return x;
        }
        x += w;
    }
    return -1;
}

// The link cell: its button with the link picture, pressed while the row
// shows the player last opened.
void drawLinkCell(const PlayerList& list, const kit::OwnerDrawItem& item)
{
    drawRowButtonCell(list.form, list.control, item, playerListLinkPressed(list, item.item), kLinkImage);
}

// The link click: the row's player opened in the player workbench.
void openRowPlayer(PlayerList& list, int row)
{
    const PlayerRowId who = playerListRow(list, row);
    if (who.kind == 0 || who.slot < 0)
        return;
    list.opened = who;
    const auto& workbench = moduleServices().workbench;
    if (moduleReady(workbench))
        workbench("", workbenchPlayerKey(1, who.team, who.kind, who.slot));
    kit::lvSelectRow(list.form, list.control, row);
}

} // namespace
} // namespace player_lists_cpp

// A small button from 2 to 20 pixels into column 0 with the picture at 3,
// raised, or pressed (its edges swapped, the picture one pixel further in).
void drawRowButtonCell(const std::string& form, int control, const kit::OwnerDrawItem& item, bool pressed, int image)
{
    using namespace player_lists_cpp;
    int width = 0;
    const int left = firstColumnLeft(form, control, width);
    if (left < 0 || width <= 0 || !item.surface)
        return;
    kit::Surface& s = *item.surface;
    s.save();
    s.clip(left, 0, left + width, item.height);
    const int x0 = left + 2, x1 = left + 20, y0 = 1, y1 = item.height - 1;
    const kit::Colour light = kit::rgb(255, 255, 255), shade = kit::rgb(128, 128, 128), dark = kit::rgb(64, 64, 64);
    s.fill(x0, y0, x1, y1, pressed ? kit::rgb(200, 204, 208) : kit::rgb(236, 236, 236));
    s.line(x0, y0, x1 - 1, y0, pressed ? dark : light);
    s.line(x0, y0, x0, y1 - 1, pressed ? dark : light);
    s.line(x0, y1 - 1, x1 - 1, y1 - 1, pressed ? light : shade);
    s.line(x1 - 1, y0, x1 - 1, y1 - 1, pressed ? light : shade);
    const std::string picture = image >= 0 ? kit::imageListPicture(kStatusImageList, image) : std::string();
    if (!picture.empty()) {
        const int at = left + 3 + (pressed ? 1 : 0);
        const int top = (item.height - kStatusImageSize) / 2 + (pressed ? 1 : 0);
        s.picture(picture, at, top, kStatusImageSize, kStatusImageSize);
        kit::pictureFree(picture);
    }
    s.restore();
}

std::string playerRowKey(const PlayerRowId& who)
{
    if (who.kind != kBatterSlot && who.kind != kPitcherSlot)
        return "";
    return zeroPadded(who.team, 2) + (who.kind == kBatterSlot ? ":b:" : ":p:") + zeroPadded(who.slot, 2);
}

PlayerRowId playerOfRowKey(const std::string& key)
{
    PlayerRowId who;
    const std::vector<std::string> parts = splitText(key, ':');
    if (parts.size() != 3 || (parts[1] != "b" && parts[1] != "p") || parts[0].empty() || parts[2].empty())
        return who;
    who.team = std::atoi(parts[0].c_str());
    who.kind = parts[1] == "b" ? kBatterSlot : kPitcherSlot;
    who.slot = std::atoi(parts[2].c_str());
    return who;
}

std::array<PlayerList, kPlayerListCount>& playerLists()
{
    static std::array<PlayerList, kPlayerListCount> lists;
    static bool designed = false;
    if (!designed) {
        designed = true;
        playerListsReset();
    }
    return lists;
}

void playerListsReset()
{
    using namespace player_lists_cpp;
    std::array<PlayerList, kPlayerListCount>& lists = playerLists();
    for (int i = 0; i < kPlayerListCount; ++i) {
        const ListDesign& d = kDesigns[i];
        PlayerList l;
        l.number = i + 1;
        l.form = kPlayerReports.name();
        l.control = kPlayerReports.id(d.control);
        l.report.slot = kFirstHeaderSlot + i;
        l.report.columns = kNameColumns;
        l.report.label = "33/" + std::to_string(i + 1);
        l.report.columnSort = d.columnSort;
        l.report.fitHeight = d.fitHeight;
        l.kind = d.kind;
        l.link = d.control != C::Position;
        l.jumpSelect = d.jumpSelect;
        if (d.kind != 0) {
            const int kind = d.kind;
            l.slotCells = [kind](int team, int slot) {
                return std::vector<std::string>{playerNameCell(nameOf(team, kind, slot))};
            };
        }
        lists[static_cast<size_t>(i)] = std::move(l);
    }
    // the lists of their own modules
    battingListsDesign(lists[0], lists[1]);
    pitchingListsDesign(lists[2], lists[3]);
    defenseListDesign(lists[4]);
    monthListsDesign(lists[5], lists[6], lists[7]);
    impactListsDesign(lists[8], lists[9]);
}

std::string playerRecordField(int32_t dbId, int field)
{
    return gDb1File.isOpen() ? db1Get(dbId, field) : std::string();
}

PlayerList* playerList(int number)
{
    if (number < 1 || number > kPlayerListCount)
        return nullptr;
    return &playerLists()[static_cast<size_t>(number - 1)];
}

PlayerList* playerListOfControl(int control)
{
    for (PlayerList& l : playerLists())
        if (l.control == control)
            return &l;
    return nullptr;
}

std::string playerListColumns(const PlayerList& list) { return list.report.columns + "|{0}{L}"; }

void playerListSetColumns(PlayerList& list, const std::string& columns)
{
    list.report.columns = columns;
    kit::lvClear(list.form, list.control);
    const std::string all = playerListColumns(list);
    kit::lvSetColumns(list.form, list.control, all);
    setColumnAlignment(list.report.slot, all);
    const int hidden = kit::lvColumnCount(list.form, list.control) - 1;
    if (hidden > 0)
        kit::lvSetColumnWidth(list.form, list.control, hidden, 0);
    listViewHeaderRedraw(list.form, list.control);
}

std::string playerNameCell(const std::string& name) { return " " + name; }

std::vector<std::string> playerCellsOfRow(std::vector<std::string> row)
{
    if (!row.empty())
        row.erase(row.begin());
    return row;
}

int playerLightPicture(int column, const std::string& cell)
{
    if (column != 1)
        return -1;
    return cell == "0" || cell == "1" || cell == "2" ? cell[0] - '0' : -1;
}

bool playerSlotListed(const std::string& name) { return !name.empty() && name != kOpenSlotName; }

int playerListAddRow(const PlayerList& list, const PlayerRowId& who, std::vector<std::string> cells)
{
    std::vector<std::string> row;
    row.reserve(cells.size() + 2);
    row.emplace_back(); // the link cell
    for (std::string& c : cells)
        row.push_back(std::move(c));
    return playerListAddWholeRow(list, who, std::move(row));
}

void playerListAddRows(const PlayerList& list, int team, std::vector<PlayerListRow> rows)
{
    for (PlayerListRow& r : rows) {
        PlayerRowId who;
        if (r.kind == kRowBatter || r.kind == kRowPitcher)
            who = {team, r.kind == kRowBatter ? kBatterSlot : kPitcherSlot, r.slot};
        playerListAddWholeRow(list, who, std::move(r.cells));
    }
}

int playerListAddWholeRow(const PlayerList& list, const PlayerRowId& who, std::vector<std::string> row)
{
    using namespace player_lists_cpp;
    // the player in the last column, past the list's own columns (counted
    // once for a run of rows of the same columns, not read again for each)
    thread_local std::string countedColumns;
    thread_local int columnCount = 0;
    if (countedColumns.empty() || countedColumns != list.report.columns) {
        columnCount = static_cast<int>(kit::parseListColumns(list.report.columns).size());
        countedColumns = list.report.columns;
    }
    const int columns = columnCount;
    row.resize(static_cast<size_t>(std::max(columns, static_cast<int>(row.size()))));
    row.push_back(playerRowKey(who));
    const int index = kit::lvAddRow(list.form, list.control, row);
    if (index >= 0 && list.link)
        kit::lvSetCellImage(list.form, list.control, index, 0, kLinkImage);
    return index;
}

namespace player_lists_cpp {
namespace {

// A list fitted to its rows ends at the page's bottom edge at most (it scrolls the rest).
void keepWithinPage(const PlayerList& l)
{
    const kit::Place page = kit::formPlaceOf(l.form);
    const kit::Place p = kit::controlPlaceOf(l.form, l.control);
    constexpr double kMargin = 0.25;
    if (page.height > 0 && p.row + p.height > page.height - kMargin)
        kit::controlPlace(l.form, l.control, p.column, p.row, p.width, std::max(1.0, page.height - kMargin - p.row));
}

} // namespace
} // namespace player_lists_cpp

namespace player_lists_cpp {
namespace {

// The list's rows for `team`.
bool fillList(const PlayerList& l, int argument, int team)
{
    ReportList report = l.report;
    const bool filled = fillReportList(l.form, l.control, report, argument, [&l, team] {
        if (l.rowHint > 0)
            kit::lvReserve(l.form, l.control, l.rowHint);
        const int last = l.kind == kPitcherSlot ? gLeague.prLimit : l.kind == kBatterSlot ? gLeague.brLimit : -1;
        const int jump = l.jumpSelect ? jumpSlot() : -1;
        for (int s = 0; s <= last && l.slotCells; ++s) {
            if (!playerSlotListed(nameOf(team, l.kind, s)))
                continue;
            std::vector<std::string> cells = l.slotCells(team, s);
            if (cells.empty())
                continue;
            const int row = playerListAddRow(l, {team, l.kind, s}, std::move(cells));
            if (s == jump && row >= 0) {
                kit::lvSelectRow(l.form, l.control, row);
                kit::lvEnsureVisible(l.form, l.control, row);
            }
        }
        if (l.ownRows)
            l.ownRows(team);
    });
    if (argument >= 0 && l.report.fitHeight)
        keepWithinPage(l);
    return filled;
}

} // namespace
} // namespace player_lists_cpp

bool playerListFill(int number, int argument)
{
    using namespace player_lists_cpp;
    PlayerList* list = playerList(number);
    if (!list)
        return true;
    // a list whose tab has not been shown yet is filled as it is made, for
    // the team shown now
    if (kit::formExists(list->form) && !kit::layerMade(list->form, list->number)) {
        if (argument >= 0) {
            list->fillWhenMade = argument;
            list->fillTeam = gWorkbenchTeam;
        }
        return true;
    }
    if (!kit::controlExists(list->form, list->control))
        return true;
    return fillList(*list, argument, gWorkbenchTeam);
}

void playerListFillWhenMade(int number)
{
    using namespace player_lists_cpp;
    PlayerList* list = playerList(number);
    if (!list || list->fillWhenMade < 0 || !kit::controlExists(list->form, list->control))
        return;
    const int argument = list->fillWhenMade;
    list->fillWhenMade = -1;
    fillList(*list, argument, list->fillTeam);
}

void playerListsFill(int argument)
{
    for (int n = 1; n <= kPlayerListCount; ++n)
        playerListFill(n, argument);
}

PlayerRowId playerListRow(const PlayerList& list, int row)
{
    if (row < 0 || row >= kit::lvRowCount(list.form, list.control))
        return {};
    const int last = kit::lvColumnCount(list.form, list.control) - 1;
    return playerOfRowKey(kit::lvCell(list.form, list.control, row, last));
}

int playerListRowOf(const PlayerList& list, const PlayerRowId& who)
{
    const int rows = kit::lvRowCount(list.form, list.control);
    for (int r = 0; r < rows; ++r)
        if (playerListRow(list, r) == who)
            return r;
    return -1;
}

bool playerListSelect(const PlayerList& list, const PlayerRowId& who)
{
    const int row = playerListRowOf(list, who);
    if (row < 0)
        return false;
    kit::lvSelectRow(list.form, list.control, row);
    kit::lvEnsureVisible(list.form, list.control, row);
    return true;
}

bool playerListLinkPressed(const PlayerList& list, int row)
{
    return list.opened.kind != 0 && row >= 0 && kit::lvSelectedRow(list.form, list.control) == row &&
           playerListRow(list, row) == list.opened;
}

void playerListEvents(PlayerList& list, int cmsg, int cval)
{
    using namespace player_lists_cpp;
    ReportList report = list.report;
    report.columns = playerListColumns(list);
    switch (cmsg) {
    case kit::EvCreating:
        // a list made anew shows the owner's team
        gWorkbenchTeam = gLeague.gMyTeam;
        reportListEvents(list.form, list.control, report, cmsg, cval);
        break;
    case kit::EvShown: {
        kit::lvSetOwnerDraw(list.form, list.control, true);
        kit::lvSetImageList(list.form, list.control, kStatusImageList);
        list.opened = {};
        reportListEvents(list.form, list.control, report, cmsg, cval);
        const int hidden = kit::lvColumnCount(list.form, list.control) - 1;
        if (hidden > 0)
            kit::lvSetColumnWidth(list.form, list.control, hidden, 0);
        break;
    }
    case kit::EvChange: {
        // the hidden column is never a sort's
        const int hidden = kit::lvColumnCount(list.form, list.control) - 1;
        if (cval >= 0 && cval < hidden)
            reportListEvents(list.form, list.control, report, cmsg, cval);
        break;
    }
    case kit::EvMeasureItem: reportListEvents(list.form, list.control, report, cmsg, cval); break;
    case kit::EvOwnerDraw: {
        reportRowDraw(list.form, list.control, list.report.slot, kReportListFont, list.look);
        const kit::OwnerDrawItem* item = kit::ownerDrawItem();
        if (list.link && item && item->surface && item->item >= 0)
            drawLinkCell(list, *item);
        break;
    }
    case kit::EvTooltip:
        // every list but the batting and pitching splits ones answers with an empty tip
        if (list.number != 1 && list.number != 4)
            kit::setTooltipText("");
        break;
    case kit::EvMouseMove:
        // the program's pointer over the link cells, where it uses its own
        if (list.link && gCustomPointers == 1 && (cval & 0xFFFF) < kit::lvColumnWidth(list.form, list.control, 0))
            kit::setCursor(list.form, list.control, kLinkCursor);
        break;
    case kit::EvListClick:
        if (list.link && cval >= 0 && cval < kit::lvRowCount(list.form, list.control) &&
            kit::lvClickedColumn(list.form, list.control) == 0)
            openRowPlayer(list, cval);
        break;
    default: break;
    }
}
