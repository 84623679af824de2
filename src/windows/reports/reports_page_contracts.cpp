// The player contracts page of FORM31: list 230, one row a rostered player of
// every team with the player's light, season, team, owner, contract terms,
// salary, salary paid to date, era, pool and up to four status pictures;
// opened by team. The link cell of a row opens its player in the player
// workbench.
//
// Which player a row shows: every row keeps its team, kind and slot in a last
// column of width 0 ("07:b:05"), written when the row is added, so a sorted
// row and the second of two players of one name on one team open the right
// player.
#include "engines/reports/franchise_lists.h"
#include "frame/startup.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/workbench_state.h"
#include "platform/textvalue.h"
#include "ui/module_services.h"
#include "ui/statusimages.h"
#include "windows/manager/workbench_key.h"
#include "windows/reports/franchise_pages.h"
#include "windows/reports/player_lists.h"
#include "windows/reports/statistical_reports_controls.h"

namespace reports_page_contracts_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

constexpr int kSlot = 121;
constexpr int kLinkColumn = 0, kLightColumn = 1, kTeamColumn = 4, kTypeColumn = 6, kFirstStatus = 16,
              kLastStatus = 19, kColumnCount = 21;
constexpr int kLinkImage = 10;  // "$LINK" of image list 1
constexpr int kLinkCursor = 17; // the program's pointer over the link cells
constexpr int kReservedRows = 400;

std::string f() { return W.name(); }
int list() { return W.id(C::ContractList); }

// SAL is 8 wide, so that a six-digit salary shows whole.
constexpr const char* kColumns =
    "{3}{L}|RPL{5}{L}|YEAR{6}{C}|PLAYER{21}{L}|TEAM{21}{L}|OWNER{14}{L}|TYP{5}{C}|MAX{6}{R}|"
    "SC{6}{R}|SP{6}{R}|RS{6}{R}|SAL{8}{R}|PTD{6}{R}|HLX ERA{10}{C}|POOL{7}{C}|STATUS{8}{C}| {3}{C}| {3}{C}| "
    "{3}{C}| {3}{C}|PLAYER{60}{L}";

// The player whose link was clicked last (kind 0 none).
PlayerRowId gMarked;

// The picture of a contract type: types 1 to 6 and 10; -1 for any other.
int typePicture(const std::string& cell)
{
    const double type = valText(cell);
    if (type >= 1 && type <= 6 && type == static_cast<int>(type))
        return 34 + static_cast<int>(type);
    return type == 10 ? 41 : -1;
}

// The picture of a status code; -1 for an empty cell or another text.
int statusPicture(const std::string& code)
{
    if (code == "?") return 9;  // $UNSIGNED
    if (code == "X") return 24; // $CANCEL
    if (code == "J") return 5;  // $INJURY
    if (code == "T") return 8;  // $TRADED
    if (code == "W") return 6;  // $WAIVABLE
    if (code == "R") return 7;  // $RELEASED
    return -1;
}

PlayerRowId rowPlayer(int row)
{
    if (row < 0 || row >= kit::lvRowCount(f(), list()))
        return {};
    return playerOfRowKey(kit::lvCell(f(), list(), row, kColumnCount));
}

// The link cell: a frame 18 x 16 around the link picture, pressed while its
// row is selected and shows the player opened last.
void drawLink(const kit::OwnerDrawItem& item, const PaintedCell& cell)
{
    kit::Surface& s = *item.surface;
    const bool pressed = item.selected && gMarked.kind != 0 && rowPlayer(item.item) == gMarked;
    const int x = cell.x + (cell.width - kStatusImageSize) / 2, y = (item.height - kStatusImageSize) / 2;
    const kit::Colour light = kit::rgb(255, 255, 255), shade = kit::rgb(128, 128, 128), dark = kit::rgb(64, 64, 64);
    const int x1 = x + 18, y1 = y + 16;
    s.fill(x, y, x1, y1, pressed ? kit::rgb(200, 204, 208) : kit::rgb(236, 236, 236));
    s.line(x, y, x1 - 1, y, pressed ? dark : light);
    s.line(x, y, x, y1 - 1, pressed ? dark : light);
    s.line(x, y1 - 1, x1 - 1, y1 - 1, pressed ? light : shade);
    s.line(x1 - 1, y, x1 - 1, y1 - 1, pressed ? light : shade);
    const std::string picture = kit::imageListPicture(kStatusImageList, kLinkImage);
    if (!picture.empty()) {
        s.picture(picture, x + 1 + (pressed ? 1 : 0), y + (pressed ? 1 : 0), kStatusImageSize, kStatusImageSize);
        kit::pictureFree(picture);
    }
}

// The report lists' row painter; the light, type and status columns show
// their pictures instead of their texts, the link column its framed link.
void drawRow()
{
    reportRowDraw(f(), list(), kSlot, kReportListFont);
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    const std::vector<std::string> cells = kit::lvRow(f(), list(), item->item);
    for (const PaintedCell& cell : paintedCells(f(), list())) {
        const int c = cell.column;
        const bool pictureCell = c == kLinkColumn || c == kLightColumn || c == kTypeColumn ||
                                 (c >= kFirstStatus && c <= kLastStatus);
        if (!pictureCell || cell.width <= 0)
            continue;
        const std::string text = c < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(c)] : std::string();
        item->surface->save();
        item->surface->clip(cell.x, 0, cell.x + cell.width, item->height);
        clearPaintedCell(*item, cell);
        if (c == kLinkColumn)
            drawLink(*item, cell);
        else if (c == kLightColumn)
            paintCellPicture(*item, cell, static_cast<int>(valText(text)));
        else {
            const int image = c == kTypeColumn ? typePicture(text) : statusPicture(text);
            if (image >= 0)
                paintCellPicture(*item, cell, image);
        }
        item->surface->restore();
    }
}

// The click on a row's link cell: the row's player in the player workbench.
void openRowPlayer(int row)
{
    const PlayerRowId who = rowPlayer(row);
    if (who.kind == 0 || who.slot < 0)
        return;
    gMarked = who;
    const auto& workbench = moduleServices().workbench;
    if (moduleReady(workbench)) {
        workbench("", workbenchPlayerKey(1, who.team, who.kind, who.slot));
        gWorkbenchCaller = "Form31";
    }
    kit::lvSelectRow(f(), list(), row);
}

ReportList listWithKey()
{
    ReportList l = contractsReportList();
    l.columns += "|{0}{L}";
    return l;
}

} // namespace
} // namespace reports_page_contracts_cpp

const ReportList& contractsReportList()
{
    using namespace reports_page_contracts_cpp;
    static const ReportList l = [] {
        ReportList r;
        r.slot = kSlot;
        r.columns = kColumns;
        r.label = "31/12";
        r.keys = false;
        r.fitHeight = false;
        r.ascending = {3, 4, 6, 7, 14, 15};
        return r;
    }();
    return l;
}

void Form31_ContractsList_Fill(int team)
{
    using namespace reports_page_contracts_cpp;
    if (team < 0 || gLeague.gCustomLeague == 1)
        return;
    const std::string form = f();
    const int id = list();
    // a player database that is not open leaves YEAR and PLAYER empty rather
    // than a failed read's box for every player
    PlayerRecordLookup lookup;
    if (gDb2File.isOpen())
        lookup.year = [](int32_t dbId) { return db2Get(dbId, 2); };
    if (gDb1File.isOpen())
        lookup.name = [](int32_t dbId) { return db1Get(dbId, 1); };
    const bool filled = fillReportList(form, id, contractsReportList(), team, [&] {
        kit::lvReserve(form, id, kReservedRows);
        for (ContractRow& row : contractRows(gLeague, lookup)) {
            row.cells.resize(kColumnCount);
            row.cells.push_back(playerRowKey({row.team, row.kind, row.slot}));
            kit::lvAddRow(form, id, row.cells);
        }
    });
    // the first sort (by team) runs after the handler that asked for the fill
    if (filled)
        W.post(C::ContractList, kit::EvPosted, 1);
}

void Form31_ContractsList_Events(int cmsg, int cval)
{
    using namespace reports_page_contracts_cpp;
    const ReportList l = listWithKey();
    switch (cmsg) {
    case kit::EvShown:
        kit::lvSetOwnerDraw(f(), list(), true);
        kit::lvSetImageList(f(), list(), kStatusImageList);
        gMarked = {};
        reportListEvents(f(), list(), l, cmsg, cval);
        kit::lvSetColumnWidth(f(), list(), kColumnCount, 0);
        break;
    case kit::EvChange:
        // the hidden column is never a sort's
        if (cval >= 0 && cval < kColumnCount)
            reportListSort(f(), list(), l, cval);
        break;
    case kit::EvPosted: reportListSort(f(), list(), l, kTeamColumn); break;
    case kit::EvMouseMove:
        if (gCustomPointers == 1 && (cval & 0xFFFF) < kit::lvColumnWidth(f(), list(), 0))
            kit::setCursor(f(), list(), kLinkCursor);
        break;
    case kit::EvListClick:
        if (cval >= 0 && cval < kit::lvRowCount(f(), list()) && kit::lvClickedColumn(f(), list()) == kLinkColumn)
            openRowPlayer(cval);
        break;
    case kit::EvOwnerDraw: drawRow(); break;
    default: reportListEvents(f(), list(), l, cmsg, cval); break;
    }
}
