// The leaders page FORM34, the child of the statistical reports window
// FORM31 in its client area, kept maximised there: design, the event
// dispatch by control, the opening (qualifiers initialised, the five lists
// made on a worker and shown when they arrive), the qualifier selectors with "Restore Defaults", the pool filter
// and position selector, the tabs, and the five lists' events: sorting by a
// column title, the row painter with the owner's check mark in the first
// cell, and the click on that cell that opens the player workbench.
//
// The rows (qualifiers, cells, sort rules) are the engine's
// (engines/reports/leader_lists.h); the page keeps each list's rows in the
// order shown, so a sort reorders them and writes them again.
//
// The qualifier slots: the three numeric qualifiers times 100 are refreshed
// from the key store whenever their selector is initialised or chosen, and
// also before the fills run at the opening and after "Restore Defaults", so
// every list is filled under the qualifier its selector shows.
#include "windows/reports/leaders_page.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "engines/stats/defratings.h"
#include "engines/stats/leaguetotal.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/mdi.h"
#include "kit/ownerdraw.h"
#include "kit/threads.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/workbench_state.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "server/serverjob.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/statusimages.h"
#include "windows/manager/workbench_key.h"
#include "windows/reports/player_lists.h"
#include "windows/reports/report_painters.h"
#include "windows/reports/statistical_reports.h"

int gDefPosFilter = kFirstPositionCode;

namespace leaders_page_cpp {
namespace {

using C = LeadersControl;
using K = kit::ControlKind;
constexpr auto& W = kLeadersPage;

constexpr double kWidth = 125, kHeight = 43;
constexpr double kListRow = 3.8125, kNoteHeight = 1.5;
constexpr int kFontList = 341, kFontPool = 342, kFontQualifier = 343, kFontTabs = 344;
constexpr int kKitFontSmall = 4, kKitFontLabel = 9; // the kit's own fonts
constexpr int kCheckImage = 17;                      // "$CHECKMARK" of image list 1
constexpr int kLinkCursor = 17;                      // the program's pointer over the first cells
constexpr int kEmphasisFill = 543;
constexpr int kInitialise = -1; // the value of the selectors' initialising event

const std::string kTabCaptions =
    " Offense | Pitching - Starters | Pitching - Relievers | Defense - Catchers | Defense - Non-Catchers";
constexpr const char* kPoolItems = "ALL|C|1B|2B|3B|SS|OF|OEB";
constexpr const char* kListTip = "Click column heads to sort !";

struct ListControl {
    LeaderList list;
    C control;
    int layer;
};
constexpr std::array<ListControl, kLeaderLists> kLists = {{
    {LeaderList::Offense, C::Offense, 1},
    {LeaderList::Starters, C::Starters, 2},
    {LeaderList::Relievers, C::Relievers, 3},
    {LeaderList::Catchers, C::Catchers, 4},
    {LeaderList::Fielders, C::Fielders, 5},
}};

struct QualifierControl {
    C combo;
    C label;
    const char* caption;
    const char* tip;
};
// the four qualifiers in the engine's order
constexpr std::array<QualifierControl, kLeaderQualifiers> kQualifierControls = {{
    {C::MinPA, C::MinPALabel, "Min PA / Gm", "Min. PA per team's games played"},
    {C::MinStarterIP, C::MinStarterLabel, "Min. Starter IP / Gm", "Min. IP per team's games played"},
    {C::MinReliefIP, C::MinReliefLabel, "Min. Relief IP / Gm", "Min. IP per team's games played"},
    {C::MinDefInn, C::MinDefLabel, "Min Def Inn / Gm", "Min. innings per team's games played"},
}};

// The page's state: the numeric qualifiers times 100, the rows shown and
// how many fills each list was asked (a fill made on a worker is shown only
// when no other fill was asked of its list meanwhile).
std::array<int, 3> gQualifierSlots = {310, 100, 33};
std::array<std::vector<LeaderRow>, kLeaderLists> gRows;
// Whether a list's cells were moved into its list view (leadersShowRows):
// the view then holds them, and gRows the rows' other parts.
std::array<bool, kLeaderLists> gCellsInView{};
std::array<int, kLeaderLists> gFillsAsked{};
// The column whose title click ordered each list last, shaded in its rows;
// -1 after a fill (the list's opening order, its emphasised column).
std::array<int, kLeaderLists> gSortedBy = {-1, -1, -1, -1, -1};

std::string f() { return W.name(); }
int index(LeaderList list) { return static_cast<int>(list); }

// The shaded column of a list: the one its rows are ordered by.
int shadedColumn(LeaderList list)
{
    const int sorted = gSortedBy[static_cast<size_t>(index(list))];
    return sorted >= 0 ? sorted : leaderEmphasisedColumn(list);
}

const ListControl* listOfControl(int cid)
{
    for (const ListControl& l : kLists)
        if (W.id(l.control) == cid)
            return &l;
    return nullptr;
}
const ListControl& listControl(LeaderList list) { return kLists[static_cast<size_t>(index(list))]; }

int qualifierOfControl(C c)
{
    for (int q = 0; q < kLeaderQualifiers; ++q)
        if (kQualifierControls[static_cast<size_t>(q)].combo == c)
            return q;
    return -1;
}

ReportList reportListOf(LeaderList list)
{
    ReportList r;
    r.slot = leaderHeaderSlot(list);
    r.columns = leaderListColumns(list);
    r.label.clear();
    r.keys = false;
    r.fitHeight = false;
    r.columnSort = false; // the page sorts its own rows
    return r;
}

// ---- the qualifiers --------------------------------------------------------------------------

// The stored position of qualifier q: its default, or the number the key store holds.
long long storedPosition(int q)
{
    uint32_t position = static_cast<uint32_t>(leaderQualifier(q).defaultPosition);
    regReadNumber(HKEY_CURRENT_USER, kProgramKey, leaderQualifier(q).valueName, position);
    return static_cast<long long>(position);
}

void refreshSlot(int q)
{
    if (q >= 0 && q < 3)
        gQualifierSlots[static_cast<size_t>(q)] = leaderQualifierHundredths(q, storedPosition(q));
}

void refreshSlots()
{
    for (int q = 0; q < 3; ++q)
        refreshSlot(q);
}

double qualifierOf(int q) { return gQualifierSlots[static_cast<size_t>(q)] / 100.0; }

// ---- showing the rows --------------------------------------------------------------------------

// Moves the list's cells into its control (leadersShowRows): the hidden key
// cells, the check marks of the owner's rows (not in the offense list).
void showRows(LeaderList list)
{
    const ListControl& l = listControl(list);
    if (!W.exists(l.control))
        return;
    const size_t i = static_cast<size_t>(index(list));
    leadersShowRows(f(), W.id(l.control), gRows[i], list != LeaderList::Offense);
    gCellsInView[i] = true;
}

// The list's cells back from its control into its rows (before the rows
// are ordered anew), in the order shown.
void takeCellsBack(LeaderList list)
{
    const size_t i = static_cast<size_t>(index(list));
    if (!gCellsInView[i])
        return;
    gCellsInView[i] = false;
    std::vector<LeaderRow>& rows = gRows[i];
    if (rows.empty())
        return;
    kit::lvForEachRow(f(), W.id(listControl(list).control), 0, static_cast<int>(rows.size()) - 1,
                      [&rows](int row, std::vector<std::string>& cells) {
                          rows[static_cast<size_t>(row)].cells = std::move(cells);
                      });
}

int kindOf(LeaderList list)
{
    return list == LeaderList::Starters || list == LeaderList::Relievers ? kPitcherSlot : kBatterSlot;
}

// A list's fill: the engine's rows in their initial order, shown. The hidden
// key cell of a row is written when its first cell is clicked (the key reads
// the player's record, which a fill of hundreds of rows need not do).
void fill(LeaderList list, std::vector<LeaderRow> rows)
{
    ++gFillsAsked[static_cast<size_t>(index(list))];
    leaderSortRows(rows, leaderInitialSort(list));
    gRows[static_cast<size_t>(index(list))] = std::move(rows);
    gCellsInView[static_cast<size_t>(index(list))] = false;
    gSortedBy[static_cast<size_t>(index(list))] = -1;
    showRows(list);
}

// The opening's fills of the five lists: their rows made and sorted on a
// worker over a snapshot of the league (a copy that shares the arrays until
// either side writes) and the choices as they stand, shown when they arrive.
// The list in view says "Loading ..." meanwhile.
void fillAllOnWorker()
{
    const auto league = std::make_shared<const LeagueData>(gLeague);
    LeaderPageChoices choices;
    choices.period = gStatsScope;
    choices.scope = gReportScope;
    choices.position = gDefPosFilter;
    choices.pool = leaderPoolCode(W.text(C::PoolFilter));
    choices.qualifiers = {qualifierOf(0), qualifierOf(1), qualifierOf(2)};
    const DefensiveRatingLists ratings = defensiveRatingsBuilt();
    const std::array<int, kLeaderLists> asked = gFillsAsked;
    for (const ListControl& l : kLists)
        if (W.exists(l.control) && W.layerVisible(l.layer) && gRows[static_cast<size_t>(index(l.list))].empty()) {
            kit::lvClear(f(), W.id(l.control));
            kit::lvAddRow(f(), W.id(l.control), {"", "Loading ..."});
        }
    const std::string form = f();
    kit::answerAwaited();
    startServerJob([=] {
        std::array<std::vector<LeaderRow>, kLeaderLists> rows = leaderPageLists(*league, choices, ratings);
        kit::runOnGui([form, asked, rows = std::move(rows)]() mutable {
            if (kit::formExists(form))
                for (const ListControl& l : kLists) {
                    const size_t i = static_cast<size_t>(index(l.list));
                    if (gFillsAsked[i] != asked[i])
                        continue; // a later fill shows its rows
                    ++gFillsAsked[i];
                    gRows[i] = std::move(rows[i]);
                    gCellsInView[i] = false;
                    gSortedBy[i] = -1;
                    showRows(l.list);
                }
            kit::answerArrived();
        });
    });
}

// A click on a column title (or the non-catcher list's posted sort): the rows
// sorted as the column says, the ranks written again.
void sortByColumn(LeaderList list, int column)
{
    std::vector<LeaderRow>& rows = gRows[static_cast<size_t>(index(list))];
    if (column < 0 || column >= leaderColumnCount(list))
        return;
    const LeaderSort sort = leaderColumnSort(list, column);
    takeCellsBack(list);
    leaderSortRows(rows, sort);
    // the shade moves to the title that ordered the rows (a title that only
    // renumbers leaves it where it was)
    if (sort.byColumn >= 0)
        gSortedBy[static_cast<size_t>(index(list))] = column;
    showRows(list);
}

// ---- the first cell: the player workbench ------------------------------------------------------

// Opens the row's player: the workbench's team is the row's while it opens,
// and gets its former value back afterwards.
void openRowPlayer(LeaderList list, int row)
{
    const ListControl& l = listControl(list);
    const int control = W.id(l.control);
    std::vector<LeaderRow>& rows = gRows[static_cast<size_t>(index(list))];
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    LeaderRow& shownRow = rows[static_cast<size_t>(row)];
    const int keyColumn = leaderKeyColumn(list);
    // the key cell is the shown row's: in the list view once its cells were
    // moved there, in the row before
    const bool inView = gCellsInView[static_cast<size_t>(index(list))];
    const std::string keyCell = inView ? kit::lvCell(f(), control, row, keyColumn)
                                       : shownRow.cells.at(static_cast<size_t>(keyColumn));
    if (trimBlanks(keyCell).empty()) {
        const std::string written = "   " + workbenchPlayerKey(1, shownRow.team, kindOf(list), shownRow.slot);
        if (!inView)
            shownRow.cells.at(static_cast<size_t>(keyColumn)) = written;
        kit::lvSetCell(f(), control, row, keyColumn, written);
    }
    const int remembered = gWorkbenchTeam;
    gWorkbenchTeam = std::atoi(trimBlanks(kit::lvCell(f(), control, row, leaderTeamColumn(list))).c_str());
    const std::string key = trimLeadingBlanks(kit::lvCell(f(), control, row, keyColumn));
    gWorkbenchGroup = "R";
    if (const auto& workbench = moduleServices().workbench; moduleReady(workbench)) {
        workbench("", key);
        gWorkbenchCaller = "Form31";
    }
    gWorkbenchTeam = remembered;
}

// ---- the lists' events -------------------------------------------------------------------------

void hideHiddenColumns(LeaderList list, int control)
{
    const std::vector<kit::ListColumn> columns = kit::parseListColumns(leaderListColumns(list));
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].width == 0)
            kit::lvSetColumnWidth(f(), control, static_cast<int>(c), 0);
}

void listEvents(const ListControl& l, int cmsg, int cval, int& cancel)
{
    const int control = W.id(l.control);
    const ReportList report = reportListOf(l.list);
    switch (cmsg) {
    case kit::EvTooltip: kit::setTooltipText(kListTip); break;
    case kit::EvCreating:
        kit::setLoadText("P", "IA"); // rows that act on one click
        reportListEvents(f(), control, report, cmsg, cval);
        break;
    case kit::EvListCursor:
        // the pitchers' and catchers' lists keep their pointer; the others take the kit's hand
        if (l.list == LeaderList::Starters || l.list == LeaderList::Relievers || l.list == LeaderList::Catchers)
            cancel = 1;
        break;
    case kit::EvShown:
        kit::lvSetOwnerDraw(f(), control, true);
        kit::lvSetImageList(f(), control, kStatusImageList);
        reportListEvents(f(), control, report, cmsg, cval);
        hideHiddenColumns(l.list, control);
        break;
    case kit::EvChange: sortByColumn(l.list, cval); break;
    case kit::EvPosted:
        if (l.list == LeaderList::Fielders)
            sortByColumn(l.list, cval);
        break;
    case kit::EvMeasureItem: reportListEvents(f(), control, report, cmsg, cval); break;
    case kit::EvOwnerDraw: {
        ReportRowLook look;
        const int emphasised = shadedColumn(l.list);
        look.cellFill = [emphasised](int column) { return column == emphasised ? kEmphasisFill : -1; };
        reportRowDraw(f(), control, report.slot, kReportListFont, look);
        if (const kit::OwnerDrawItem* item = kit::ownerDrawItem(); item && item->surface && item->item >= 0)
            drawRowButtonCell(f(), control, *item, false, kit::lvCellImage(f(), control, item->item, 0));
        break;
    }
    case kit::EvMouseMove:
        if (gCustomPointers == 1 && (cval & 0xFFFF) < kit::lvColumnWidth(f(), control, 0))
            kit::setCursor(f(), control, kLinkCursor);
        break;
    case kit::EvListClick:
        if (cval >= 0 && cval < kit::lvRowCount(f(), control) && kit::lvClickedColumn(f(), control) == 0)
            openRowPlayer(l.list, cval);
        break;
    default: break;
    }
}

// ---- the selectors -----------------------------------------------------------------------------

void Form34_PoolFilter(int cmsg)
{
    if (cmsg == kit::EvChange)
        Form34_OffenseFill(1);
}

void Form34_PositionFilter(int cmsg, int cval)
{
    if (cmsg != kit::EvChange)
        return;
    if (cval >= 0 && cval <= kLastPositionCode - kFirstPositionCode)
        gDefPosFilter = kFirstPositionCode + cval;
    Form34_FieldersFill(gDefPosFilter);
}

// The items of the qualifier's selector, the stored one chosen.
void initialiseQualifier(int q)
{
    const C combo = kQualifierControls[static_cast<size_t>(q)].combo;
    W.clearItems(combo);
    for (const std::string& item : leaderQualifierItems(q))
        W.addItem(combo, item);
    W.select(combo, static_cast<int>(storedPosition(q)));
}

// The refill a qualifier's choice asks.
void refillOfQualifier(int q)
{
    switch (q) {
    case 0: Form34_OffenseFill(1); break;
    case 1: Form34_StartersFill(1); break;
    case 2: Form34_RelieversFill(1); break;
    default:
        // the rating lists themselves apply the defensive qualifier: built again under the new one
        BuildDefensiveRatingArrays(gLeague, gStatsScope);
        Form34_CatchersFill(1);
        Form34_FieldersFill(gDefPosFilter);
        break;
    }
}

// Form34_MinPA, Form34_MinStarterIP, Form34_MinReliefIP and Form34_MinDefInn.
void qualifierEvents(int q, int cmsg, int cval)
{
    if (cmsg == kit::EvChange && cval >= 0) {
        regWriteNumber(HKEY_CURRENT_USER, kProgramKey, leaderQualifier(q).valueName, static_cast<uint32_t>(cval));
        refreshSlot(q);
        refillOfQualifier(q);
    } else if (cmsg == kit::EvPosted) {
        refreshSlot(q);
        initialiseQualifier(q);
    }
}

void postInitialiseQualifiers()
{
    for (const QualifierControl& c : kQualifierControls)
        W.post(c.combo, kit::EvPosted, kInitialise);
}

void fillAll()
{
    Form34_OffenseFill(1);
    Form34_StartersFill(1);
    Form34_RelieversFill(1);
    Form34_CatchersFill(1);
    Form34_FieldersFill(gDefPosFilter);
}

void Form34_RestoreDefaults(int cmsg)
{
    if (cmsg != kit::EvClick)
        return;
    for (int q = 0; q < kLeaderQualifiers; ++q)
        regWriteNumber(HKEY_CURRENT_USER, kProgramKey, leaderQualifier(q).valueName,
                       static_cast<uint32_t>(leaderQualifier(q).defaultPosition));
    postInitialiseQualifiers();
    refreshSlots();
    BuildDefensiveRatingArrays(gLeague, gStatsScope); // under the default defensive qualifier
    fillAll();
}

void Form34_Tabs(int cmsg, int cval)
{
    if (cmsg == kit::EvChange && cval >= 0 && cval < kLeaderLists)
        W.displayLayer(cval + 1);
}

// An owner-drawn selector's measure and paint; false for other events.
bool selectorPaint(C c, int cmsg)
{
    const int font = kit::controlFont(f(), W.id(c));
    if (cmsg == kit::EvMeasureItem) {
        Form33_SplitCombo_Measure(font);
        return true;
    }
    if (cmsg == kit::EvOwnerDraw) {
        Form33_SplitCombo_Draw(f(), W.id(c), font);
        return true;
    }
    return false;
}

// ---- design and layout -----------------------------------------------------------------------

void label(C c, const std::string& text, double column, double row, double width, int layer, int font)
{
    W.create(c, K::Label, text, column, row, width, 1.5, layer, "I");
    W.setFont(c, font);
}

void selector(C c, const std::string& items, double column, double width, int layer, int font)
{
    W.create(c, K::ComboBox, items, column, 2.125, width, 1.5, layer, "$OTV");
    W.call(kit::setOwnerDrawn, c, true);
    W.setColors(c, 15, 0);
    W.setFont(c, font);
}

void design()
{
    kit::defineFont(kFontList, "Arial", 10, "");
    kit::defineFont(kFontPool, "Tahoma", 10, "");
    kit::defineFont(kFontQualifier, "Segoe UI", 10, "");
    kit::defineFont(kFontTabs, "Verdana", 10, "");
    W.setColors(C::Form, 0, 36);
    for (const ListControl& l : kLists) {
        kit::allowLoadingEvents(true);
        W.create(l.control, K::ListView, "#{2}{L}|Player{15}{L}|Team{15}{L}", 0, kListRow, kWidth,
                 kHeight - kListRow - kNoteHeight, l.layer, "-OTV");
        W.setFont(l.control, kFontList);
        W.setTooltip(l.control, kListTip);
        if (l.list == LeaderList::Fielders)
            Form34_FieldersFill(-1);
        else if (l.list == LeaderList::Offense) {
            Form34_OffenseFill(-1);
            // the pool filter beside its label
            label(C::PoolLabel, "Pool", 0.25, 2.125, 4, 1, kFontPool);
            W.setColors(C::PoolLabel, 15, 36);
            selector(C::PoolFilter, kPoolItems, 4.75, 8, 1, kFontPool);
            W.select(C::PoolFilter, 0);
            W.setTooltip(C::PoolFilter, "Filter leader list by position");
        }
    }
    W.create(C::CatcherNote, K::Label,
             "* Attempts per game adjusted for total runners put on base by catcher's pitching staff.", 3,
             kHeight - kNoteHeight + 0.125, 70, 1.25, 4, "CI");
    W.setFont(C::CatcherNote, kKitFontSmall);
    W.setColors(C::CatcherNote, 15, 36);
    // the position selector on its band
    W.create(C::PositionBand, K::Label, "", 0.25, 2, 19.375, 1.875, 5, "CFO");
    W.setColors(C::PositionBand, 15, 42);
    label(C::PositionLabel, "Position:", 0.75, 2.1875, 7.75, 5, kKitFontLabel);
    W.setColors(C::PositionLabel, 15, 42);
    W.create(C::Position, K::ComboBox, kLeaderPositionItems, 10.375, 2.1875, 8.25, 1.5, 5, "TV");
    W.setFont(C::Position, kKitFontSmall);
    W.select(C::Position, 0);
    // layer 0: the qualifiers, "Restore Defaults" and the tab strip
    constexpr double kLabelColumn[kLeaderQualifiers] = {37.5, 56.5, 80.5, 103.5};
    constexpr double kLabelWidth[kLeaderQualifiers] = {10.5, 15.5, 14.5, 13.25};
    for (int q = 0; q < kLeaderQualifiers; ++q) {
        const QualifierControl& c = kQualifierControls[static_cast<size_t>(q)];
        const double column = kLabelColumn[q], width = kLabelWidth[q];
        selector(c.combo, "", column + width + 0.25, 7.375, 0, kFontQualifier);
        W.setTooltip(c.combo, c.tip);
        label(c.label, c.caption, column, 2.125, width, 0, kFontQualifier);
        W.setColors(c.label, 15, 36);
    }
    W.create(C::RestoreDefaults, K::Button, "Restore Defaults", 20.875, 2.125, 15.5, 1.5, 0, "T");
    W.setFont(C::RestoreDefaults, kFontQualifier);
    W.setTooltip(C::RestoreDefaults, "Restore defaults");
    W.create(C::Tabs, K::TabStrip, kTabCaptions, 0, 0, kWidth, 1.75, 0, "OT");
    W.call(kit::setOwnerDrawn, C::Tabs, true);
    W.setColors(C::Tabs, 32, 36);
    W.setFont(C::Tabs, kFontTabs);
    W.displayLayer(1);
}

// The lists fill the page below the selectors, the note under the catchers.
void layoutPage()
{
    const kit::Place page = kit::formPlaceOf(f());
    if (page.width <= 0 || page.height <= kListRow + kNoteHeight + 1)
        return;
    for (const ListControl& l : kLists)
        W.place(l.control, 0, kListRow, page.width, page.height - kListRow - kNoteHeight);
    const kit::Place note = W.placeOf(C::CatcherNote);
    W.place(C::CatcherNote, note.column, page.height - kNoteHeight + 0.125, note.width, note.height);
    W.place(C::Tabs, 0, 0, page.width, W.placeOf(C::Tabs).height);
}

// ---- the page's own events ---------------------------------------------------------------------

void opened()
{
    // the qualifiers' selectors filled at once as the page opens (their
    // initialising event run here, not posted after it): the page is then
    // painted first as it stays, not once before them and again after
    for (int q = 0; q < kLeaderQualifiers; ++q)
        qualifierEvents(q, kit::EvPosted, kInitialise);
    kit::setFocus(f(), W.id(C::RestoreDefaults));
    refreshSlots();
    gDefPosFilter = kFirstPositionCode;
    W.select(C::Position, 0);
    fillAllOnWorker();
}

void Form34_Load(int cmsg, int& cancel)
{
    switch (cmsg) {
    case kit::EvShown:
        kit::mdiMaximise(f(), true);
        opened();
        break;
    case kit::EvSize:
        if (!kit::mdiMaximised(f()))
            kit::mdiMaximise(f(), true);
        layoutPage();
        break;
    case kit::EvCloseRequest: cancel = 1; break;
    case kit::EvClose:
        for (int font : {kFontList, kFontPool, kFontQualifier, kFontTabs})
            kit::freeFont(font);
        for (std::vector<LeaderRow>& rows : gRows)
            rows.clear();
        gCellsInView = {};
        break;
    default: break;
    }
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid != 0)
        if (const ListControl* l = listOfControl(cid)) {
            listEvents(*l, cmsg, cval, cancel);
            return;
        }
    const C c = static_cast<C>(cid);
    if (const int q = qualifierOfControl(c); q >= 0) {
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText(kQualifierControls[static_cast<size_t>(q)].tip);
        if (!selectorPaint(c, cmsg))
            qualifierEvents(q, cmsg, cval);
        return;
    }
    switch (c) {
    case C::Form: Form34_Load(cmsg, cancel); break;
    case C::PoolFilter:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Filter leader list by position");
        if (!selectorPaint(c, cmsg))
            Form34_PoolFilter(cmsg);
        break;
    case C::Position: Form34_PositionFilter(cmsg, cval); break;
    case C::RestoreDefaults:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Restore defaults");
        Form34_RestoreDefaults(cmsg);
        break;
    case C::Tabs:
        if (cmsg == kit::EvOwnerDraw)
            Form33_Tabs_Draw(kit::controlFont(f(), cid), kTabCaptions, 0);
        else if (cmsg == kit::EvEraseBackground)
            Form33_Tabs_EraseBackground(cancel);
        else
            Form34_Tabs(cmsg, cval);
        break;
    default: break;
    }
}

bool pageOpen() { return kit::formExists(f()); }

} // namespace
} // namespace leaders_page_cpp

void FORM34_Display(const std::string& parent, double column, double row)
{
    using namespace leaders_page_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "", column, row, kWidth, kHeight, "CK{MDI-C}", parent);
}

void Form34_OffenseFill(int value)
{
    using namespace leaders_page_cpp;
    if (value < 0 || !pageOpen())
        return;
    const int pool = leaderPoolCode(W.text(C::PoolFilter));
    fill(LeaderList::Offense, offenseLeaderRows(gLeague, gStatsScope, gReportScope, qualifierOf(0), pool));
}

void Form34_StartersFill(int value)
{
    using namespace leaders_page_cpp;
    if (value < 0 || !pageOpen())
        return;
    fill(LeaderList::Starters, starterLeaderRows(gLeague, gStatsScope, gReportScope, qualifierOf(1)));
}

void Form34_RelieversFill(int value)
{
    using namespace leaders_page_cpp;
    if (value < 0 || !pageOpen())
        return;
    fill(LeaderList::Relievers, relieverLeaderRows(gLeague, gStatsScope, gReportScope, qualifierOf(2)));
}

void Form34_CatchersFill(int value)
{
    using namespace leaders_page_cpp;
    if (value < 0 || !pageOpen())
        return;
    fill(LeaderList::Catchers, catcherLeaderRows(gLeague, gStatsScope, gReportScope, defensiveRatingsBuilt()));
}

void Form34_FieldersFill(int positionCode)
{
    using namespace leaders_page_cpp;
    if (positionCode < kFirstPositionCode || positionCode > kLastPositionCode || !pageOpen())
        return;
    fill(LeaderList::Fielders,
         fielderLeaderRows(gLeague, gStatsScope, gReportScope, positionCode, defensiveRatingsBuilt()));
}

void leadersListsFill()
{
    Form34_OffenseFill(gStatsScope);
    Form34_StartersFill(gStatsScope);
    Form34_RelieversFill(gStatsScope);
    Form34_CatchersFill(gStatsScope);
    Form34_FieldersFill(gDefPosFilter);
}

int leadersQualifierHundredths(int which)
{
    using namespace leaders_page_cpp;
    return gQualifierSlots[static_cast<size_t>(std::clamp(which, 0, 2))];
}

std::vector<LeaderRow> leadersRows(LeaderList list)
{
    using namespace leaders_page_cpp;
    const size_t i = static_cast<size_t>(index(list));
    std::vector<LeaderRow> rows = gRows[i];
    if (gCellsInView[i] && !rows.empty())
        kit::lvForEachRow(f(), W.id(listControl(list).control), 0, static_cast<int>(rows.size()) - 1,
                          [&rows](int row, std::vector<std::string>& cells) {
                              rows[static_cast<size_t>(row)].cells = cells;
                          });
    return rows;
}

WindowRoute leadersPageWindow()
{
    using namespace leaders_page_cpp;
    return {W.name(), design, events, [](const std::string&) {
                // the page stands in FORM31: the window opened on the leaders page
                statisticalReportsLeadersPage();
            }};
}

void leadersShowRows(const std::string& form, int control, std::vector<LeaderRow>& rows, bool checkMarks)
{
    using namespace leaders_page_cpp;
    // the cells moved, not copied: the list view keeps the only copy
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (LeaderRow& r : rows)
        cells.push_back(std::move(r.cells));
    ListRedrawOff frozen(form, control);
    kit::lvClear(form, control);
    kit::lvReserve(form, control, 300);
    kit::lvSetRows(form, control, std::move(cells));
    if (checkMarks)
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].owners)
                kit::lvSetCellImage(form, control, static_cast<int>(i), 0, kCheckImage);
}
