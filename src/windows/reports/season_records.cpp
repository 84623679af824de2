// The single-season records window FORM48. In this file, in order: the
// window's state, the design, the four record lists (columns, fill, row
// height and painter), the four category lists (fill, choice, painter), the
// tabs, the load, the Update command and the events routine.
#include "windows/reports/season_records.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/session.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/units.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "server/recordfetch.h"
#include "ui/listview.h"
#include "ui/serverreply.h"
#include "windows/office/office_look.h"
#include "windows/reports/report_painters.h"
#include "windows/reports/reports_title_band.h"

RecordCategoryNames gRecordCategories;
std::optional<RecordTables> gLeagueRecords;
std::optional<RecordTables> gAllTimeRecords;

namespace season_records_cpp {
namespace {

using C = SeasonRecordsControl;
using K = kit::ControlKind;
constexpr auto& W = kSeasonRecords;

constexpr int kListFont = 480, kTitleFont = 481, kCaptionFont = 482, kUpdateFont = 483, kTabFont = 484;
// the category lists' items: a face narrow enough for the longest names
// beside the lists' scroll bars
constexpr int kCategoryFont = 485;
// the team lists' faces, the list's and the rows', made smaller when their
// texts need it (fitTeamLists)
constexpr int kTeamListFont = 486, kTeamRowFont = 487;

constexpr const char* kPlaceholderItems = "Item 1|Item 2|Item 3|Item 4|Item 5|";
constexpr const char* kTabText = " Individual Records | Team Records";
constexpr const char* kCategoryTip = "Click on a statistical category you want to see.";
constexpr int kCategoryCursor = 15;
constexpr int kIndividualTab = 1, kTeamTab = 2;

// The category source: which rules the team lists format their values by
// (1 after a load and a Pitching, Offense or Defense choice, 2 after a Team
// Miscellaneous choice, the tab number after a tab switch).
int gRecordSource = kRecordRulesIndividual;
// The tab captions as the painter reads them, blanks at both ends.
std::string gTabCaptions;
// An Update under way: a second click waits for its answer.
std::atomic<bool> gUpdating{false};

// ---- the record lists -----------------------------------------------------------------------

// The places of the left and right lists of a tab, in columns: where the
// left one starts and ends, where the right one starts and ends. The team
// lists share the width differently from the design (72.125 and 81.125
// columns wide, as the individual lists): the league's park names are longer
// than the other leagues' and its list shows all six columns of texts only
// when the wider of the two (their columns as wide as their texts,
// fitTeamLists). The league captions over the lists move with the tab.
struct ListSplit {
    double leftStart, leftWidth, rightStart, rightWidth;
};
constexpr ListSplit kIndividualSplit = {1.375, 72.125, 75.5, 81.125};
constexpr ListSplit kTeamSplit = {1.375, 79.25, 81.75, 74.875};
constexpr double kListTop = 22.125, kCaptionTop = 20.875, kCaptionHeight = 1.1875;

const ListSplit& splitOf(int tab) { return tab == kTeamTab ? kTeamSplit : kIndividualSplit; }

struct RecordListSpec {
    C control;
    int slot; // the list's row of gHeaderAlign and its header colours
    RecordListKind kind;
    bool league; // the league's file, else all leagues'
    const char* columns;
};

constexpr const char* kTeamColumns =
    "#{3}{L}|Record{7}{C}|Holder{20}{L}|Park{44}{L}|League{20}{L}|Date Recorded{13}{L}| {8}{L}";
const std::array<RecordListSpec, 4> kRecordLists = {{
    {C::LeagueIndividual, 165, RecordListKind::LeagueIndividual, true,
     "#{3}{L}|Record{7}{C}|Holder{22}{L}|Team{24}{L}|Stamp{12}{L}| {30}{L}"},
    // the league and the stamp as wide as their texts, so that every column
    // shows in the list's width
    {C::AllLeaguesIndividual, 166, RecordListKind::AllLeaguesIndividual, false,
     "#{3}{L}|Record{7}{C}|Holder{20}{L}|Team{22}{L}|League{12}{L}|Stamp{12}{L}| {30}{L}"},
    {C::LeagueTeam, 167, RecordListKind::Team, true, kTeamColumns},
    {C::AllLeaguesTeam, 168, RecordListKind::Team, false, kTeamColumns},
}};

const RecordListSpec* recordListOf(C c)
{
    for (const RecordListSpec& s : kRecordLists)
        if (s.control == c)
            return &s;
    return nullptr;
}

const RecordTable* tableOf(const RecordListSpec& s)
{
    const std::optional<RecordTables>& tables = s.league ? gLeagueRecords : gAllTimeRecords;
    if (!tables)
        return nullptr;
    return s.kind == RecordListKind::Team ? &tables->team : &tables->individual;
}

void fitTeamLists();

// Fills the list with the category's records; nothing for a category of 0 or less.
void recordListFill(const RecordListSpec& s, int category)
{
    if (category <= 0 || !W.exists(s.control))
        return;
    const std::string f = W.name();
    const int id = W.id(s.control);
    ListRedrawOff frozen(f, id);
    kit::lvClear(f, id);
    if (const RecordTable* table = tableOf(s))
        kit::lvSetRows(f, id, recordListRows(*table, s.kind, category, gRecordSource));
}

// The team lists' columns as wide as their texts: each column takes the room
// of its longest text of the category (measured in the list's face and in the
// face its rows are drawn in, the wider) and the room of its title; the blank
// last column takes what is left. Where a list's texts need more than its
// width (the league's long park names, a large list face chosen by the owner),
// both team lists are drawn in a smaller face, half a point at a time down to
// kLeastPoints, so that every column shows whole beside the others; only
// texts too long even for that face share the room the other columns leave,
// each column in proportion to its need, cut at their ends.
constexpr int kTeamHolderColumn = 2, kTeamLeagueColumn = 4, kTeamDateColumn = 5;
// the least widths, in pixels: the titles "#", "Record", "Holder", "Park",
// "League" and "Date Recorded" whole in the header (the header's face keeps
// its size when the rows' face is made smaller)
constexpr std::array<int, 6> kTeamTitleRoom = {24, 64, 64, 48, 64, 104};
constexpr int kCellMargins = 6 + 6; // recordRowDraw's margins
// the rows' width of a team list: its width less its frame and the room of
// its vertical scroll bar (kept whether or not the bar shows yet: the fit is
// made while the list may still be hidden on its layer)
constexpr int kListFrame = 2;
constexpr double kVerticalBarRoom = 2;
// the smallest face, in points, the team lists' rows are drawn in
constexpr double kLeastPoints = 7;

// The fonts the team lists' rows are drawn and measured in: the list's face
// and the rows' face, `less` points smaller than designed.
void defineTeamFonts(double less)
{
    const int rowFace = kit::fontDefined(gListFont) ? gListFont : kListFont;
    kit::defineFont(kTeamListFont, kit::fontFace(kListFont), std::max(kLeastPoints, kit::fontPoints(kListFont) - less));
    kit::defineFont(kTeamRowFont, kit::fontFace(rowFace), std::max(kLeastPoints, kit::fontPoints(rowFace) - less));
}

int rowsWidthOf(const RecordListSpec& s)
{
    const ListSplit& split = splitOf(kTeamTab);
    return kit::columnsToPixels(s.league ? split.leftWidth : split.rightWidth) - kListFrame -
           kit::columnsToPixels(kVerticalBarRoom);
}

// The widths the list's columns # to Date Recorded need in the team fonts as now defined.
std::array<int, 6> teamColumnNeeds(const RecordListSpec& s)
{
    const std::string f = W.name();
    const int id = W.id(s.control);
    std::array<int, 6> needs = kTeamTitleRoom;
    for (size_t c = 0; c < needs.size(); ++c) {
        const std::vector<std::string> texts = kit::lvColumnCells(f, id, static_cast<int>(c));
        if (texts.empty())
            continue;
        const int widest = std::max(kit::widestText(texts, kTeamListFont), kit::widestText(texts, kTeamRowFont));
        needs[c] = std::max(needs[c], widest + kCellMargins);
    }
    return needs;
}

int sumOf(const std::array<int, 6>& widths)
{
    int sum = 0;
    for (int w : widths)
        sum += w;
    return sum;
}

void fitTeamLists()
{
    std::vector<const RecordListSpec*> lists;
    for (const RecordListSpec& s : kRecordLists)
        if (s.kind == RecordListKind::Team && W.exists(s.control))
            lists.push_back(&s);
    // the largest face in which every list shows all its columns whole
    const int rowFace = kit::fontDefined(gListFont) ? gListFont : kListFont;
    const double most = std::max(kit::fontPoints(kListFont), kit::fontPoints(rowFace));
    double less = 0;
    for (;; less += 0.5) {
        defineTeamFonts(less);
        bool fits = true;
        for (const RecordListSpec* s : lists)
            fits = fits && sumOf(teamColumnNeeds(*s)) <= rowsWidthOf(*s);
        if (fits || most - less <= kLeastPoints)
            break;
    }
    const std::string f = W.name();
    for (const RecordListSpec* s : lists) {
        const int id = W.id(s->control);
        std::array<int, 6> widths = teamColumnNeeds(*s);
        if (const int over = sumOf(widths) - rowsWidthOf(*s); over > 0) {
            // the holder, the park and the league share what the others leave
            int texts = 0;
            for (int c = kTeamHolderColumn; c <= kTeamLeagueColumn; ++c)
                texts += widths[static_cast<size_t>(c)];
            const int room = std::max(0, texts - over);
            int given = 0;
            for (int c = kTeamHolderColumn; c <= kTeamLeagueColumn; ++c) {
                int& w = widths[static_cast<size_t>(c)];
                w = c == kTeamLeagueColumn ? room - given : static_cast<int>(static_cast<long long>(room) * w / texts);
                given += w;
            }
        }
        W.setFont(s->control, kTeamListFont);
        for (int c = 0; c <= kTeamDateColumn; ++c)
            kit::lvSetColumnWidth(f, id, c, widths[static_cast<size_t>(c)]);
    }
}

// The individual list of all leagues in its own faces: each column, # to the
// stamp, as wide as the design made it or its longest text of the category if
// wider (the hosted leagues' names run past the design's League column);
// where they need more than the list's width, the holder, the team and the
// league share what the others leave, cut at their ends.
constexpr int kIndividualHolderColumn = 2, kIndividualLeagueColumn = 4, kIndividualStampColumn = 5;

void fitAllLeaguesIndividualList()
{
    const RecordListSpec* s = recordListOf(C::AllLeaguesIndividual);
    if (!s || !W.exists(s->control))
        return;
    const std::string f = W.name();
    const int id = W.id(s->control);
    const int rowFace = kit::fontDefined(gListFont) ? gListFont : kListFont;
    // the designed widths, in columns, of the list's "title{width}{alignment}" column fields
    const std::vector<std::string> fields = splitText(s->columns, '|');
    std::array<int, kIndividualStampColumn + 1> widths{};
    for (size_t c = 0; c < widths.size() && c < fields.size(); ++c) {
        const size_t open = fields[c].find('{');
        const double designed = open == std::string::npos ? 0 : std::atof(fields[c].c_str() + open + 1);
        int& w = widths[c];
        w = kit::columnsToPixels(designed);
        const std::vector<std::string> texts = kit::lvColumnCells(f, id, static_cast<int>(c));
        if (!texts.empty())
            w = std::max(w, std::max(kit::widestText(texts, kListFont), kit::widestText(texts, rowFace)) + kCellMargins);
    }
    int sum = 0;
    for (int w : widths)
        sum += w;
    const int rowsWidth = kit::columnsToPixels(splitOf(kIndividualTab).rightWidth) - kListFrame -
                          kit::columnsToPixels(kVerticalBarRoom);
    if (const int over = sum - rowsWidth; over > 0) {
        int texts = 0;
        for (int c = kIndividualHolderColumn; c <= kIndividualLeagueColumn; ++c)
            texts += widths[static_cast<size_t>(c)];
        const int room = std::max(0, texts - over);
        int given = 0;
        for (int c = kIndividualHolderColumn; c <= kIndividualLeagueColumn; ++c) {
            int& w = widths[static_cast<size_t>(c)];
            w = c == kIndividualLeagueColumn ? room - given
                                             : static_cast<int>(static_cast<long long>(room) * w / texts);
            given += w;
        }
    }
    for (int c = 0; c <= kIndividualStampColumn; ++c)
        kit::lvSetColumnWidth(f, id, c, widths[static_cast<size_t>(c)]);
}

void fillAll(int category)
{
    for (const RecordListSpec& s : kRecordLists)
        recordListFill(s, category);
    if (category > 0) {
        fitTeamLists();
        fitAllLeaguesIndividualList();
    }
}

void fillTeamLists(int category)
{
    for (const RecordListSpec& s : kRecordLists)
        if (s.kind == RecordListKind::Team)
            recordListFill(s, category);
    if (category > 0)
        fitTeamLists();
}

// One row: the row colours, a line under every fifth unselected row, the
// cells in the list's alignments.
void recordRowDraw(const RecordListSpec& s)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& surface = *item->surface;
    const std::string f = W.name();
    const int id = W.id(s.control);
    const int row = item->item, h = item->height;
    const std::vector<int> order = kit::lvColumnOrder(f, id);
    int total = 0;
    for (size_t p = 0; p < order.size(); ++p)
        total += kit::lvColumnWidth(f, id, static_cast<int>(p));
    const int ink = item->selected ? 603 : 600;
    const int back = item->selected ? 604 : row % 2 == 0 ? 601 : 602;
    surface.save();
    surface.fill(0, 0, item->width, h, kit::colorValue(back));
    if (!item->selected && (row + 1) % 5 == 0)
        surface.line(0, h - 1, total, h - 1, kit::colorValue(608));
    const std::vector<std::string> cells = kit::lvRow(f, id, row);
    int x = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const int w = kit::lvColumnWidth(f, id, static_cast<int>(p));
        const size_t c = static_cast<size_t>(order[p]);
        const CellTextPlace place = headerAlignedPlace(s.slot, static_cast<int>(p), x, x + w, 6, 6);
        surface.text(place.left, 0, place.right, h, c < cells.size() ? cells[c] : std::string(),
                     kit::colorValue(ink), s.kind == RecordListKind::Team ? kTeamRowFont : gListFont, place.box);
        x += w;
    }
    surface.restore();
}

void recordListEvents(const RecordListSpec& s, int cmsg)
{
    const std::string f = W.name();
    const int id = W.id(s.control);
    switch (cmsg) {
    case kit::EvCreating:
        kit::setLoadText("T", s.columns);
        setColumnAlignment(s.slot, s.columns);
        break;
    case kit::EvShown:
        kit::lvSetOwnerDraw(f, id, true);
        W.setColors(s.control, 600, 617);
        listViewHeaderSubclass(f, id, s.slot);
        listViewHeaderRedraw(f, id);
        break;
    case kit::EvMeasureItem: kit::ownerMeasureAnswer(reportRowHeight(kListFont, 1.25)); break;
    case kit::EvOwnerDraw: recordRowDraw(s); break;
    default: break;
    }
}

// ---- the category lists ---------------------------------------------------------------------

struct CategoryListSpec {
    C control;
    RecordCategoryList list;
    int fill; // colour of an unselected item
};

// The fills of the four lists' items: light shades of blue, green, sand and
// rose, each list its own (the kit leaves the colours 25, 26, 28 and 30 to
// the program, which keeps them to this window).
const std::array<CategoryListSpec, 4> kCategoryLists = {{
    {C::Pitching, RecordCategoryList::Pitching, static_cast<int>(kit::rgb(206, 222, 238))},
    {C::Offense, RecordCategoryList::Offense, static_cast<int>(kit::rgb(212, 234, 208))},
    {C::Defense, RecordCategoryList::Defense, static_cast<int>(kit::rgb(238, 230, 198))},
    {C::TeamMiscellaneous, RecordCategoryList::TeamMiscellaneous, static_cast<int>(kit::rgb(238, 214, 214))},
}};

const CategoryListSpec* categoryListOf(C c)
{
    for (const CategoryListSpec& s : kCategoryLists)
        if (s.control == c)
            return &s;
    return nullptr;
}

int shownTab() { return W.selected(C::Tabs) == 1 ? kTeamTab : kIndividualTab; }

void categoryListFill(const CategoryListSpec& s)
{
    W.clearItems(s.control);
    for (const std::string& name : recordListEntries(s.list, shownTab(), gRecordCategories))
        W.addItem(s.control, name);
    W.select(s.control, -1);
}

void clearOtherSelections(C chosen)
{
    for (const CategoryListSpec& s : kCategoryLists)
        if (s.control != chosen)
            W.select(s.control, -1);
}

void switchTab(int tab);
void placeCaptions(int tab);

void chooseCategory(const CategoryListSpec& s, int position)
{
    const int category = recordCategoryAt(s.list, shownTab(), position);
    if (category <= 0)
        return;
    clearOtherSelections(s.control);
    if (s.list == RecordCategoryList::TeamMiscellaneous) {
        // the team lists are to be seen: the tab is chosen as the owner would
        if (shownTab() != kTeamTab) {
            W.select(C::Tabs, kTeamTab - 1);
            switchTab(kTeamTab);
        }
        gRecordSource = kRecordRulesTeamOnly;
        fillTeamLists(category);
        return;
    }
    gRecordSource = kRecordRulesIndividual;
    fillAll(category);
}

// One item: the list's fill framed in 7 with an inner frame in 15, or,
// selected, white framed in black; the name in black after two blanks.
void categoryItemDraw(const CategoryListSpec& s)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& surface = *item->surface;
    const int w = item->width, h = item->height;
    const kit::Colour black = kit::colorValue(0);
    if (item->selected) {
        surface.solid(0, 0, w, h, black, kit::colorValue(15));
        surface.outline(1, 1, w - 1, h - 1, black);
    } else {
        surface.solid(0, 0, w, h, kit::colorValue(7), static_cast<kit::Colour>(s.fill));
        surface.outline(1, 1, w - 1, h - 1, kit::colorValue(15));
    }
    kit::TextBox left;
    left.align = kit::Align::Left;
    surface.text(2, 0, w - 2, h, "  " + W.itemText(s.control, item->item), black, kCategoryFont, left);
}

void categoryListEvents(const CategoryListSpec& s, int cmsg, int cval, int& cancel)
{
    switch (cmsg) {
    case kit::EvTooltip: kit::setTooltipText(kCategoryTip); break;
    case kit::EvChange: chooseCategory(s, cval); break;
    case kit::EvCreating: kit::setLoadText("P", "C"); break;
    case kit::EvCursor:
        if (gCustomPointers == 1)
            W.call(kit::setCursor, s.control, kCategoryCursor);
        cancel = 1;
        break;
    case kit::EvMeasureItem: kit::ownerMeasureAnswer(reportSelectorHeight(kCategoryFont)); break;
    case kit::EvOwnerDraw: categoryItemDraw(s); break;
    default: break;
    }
}

// ---- the tabs --------------------------------------------------------------------------------

// The defence names of the tab's kind, the Defense list again, the tab's layer.
void switchTab(int tab)
{
    if (tab != kIndividualTab && tab != kTeamTab)
        return;
    recordCategoryNames(gRecordCategories, tab);
    categoryListFill(*categoryListOf(C::Defense));
    placeCaptions(tab);
    W.displayLayer(tab);
    gRecordSource = tab;
}

// One tab: filled in 601; framed in 600 with its caption in 603, or, the
// selected one, framed in 749 with its caption and two lines in 749.
void tabDraw()
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const int w = item->width, h = item->height;
    const int frame = item->selected ? 749 : 600;
    s.solid(0, 0, w, h, kit::colorValue(frame), kit::colorValue(601));
    if (item->selected) {
        s.line(5, 2, w - 1 - 5, 2, kit::colorValue(749));
        s.line(4, h - 1 - 3, w - 1 - 4, h - 1 - 3, kit::colorValue(749));
    }
    kit::TextBox centre;
    centre.align = kit::Align::Centre;
    s.text(0, 0, w, h, tabCaption(gTabCaptions, item->item), kit::colorValue(item->selected ? 749 : 603),
           kit::controlFont(W.name(), W.id(C::Tabs)), centre);
}

void tabBackgroundDraw(int& cancel)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    item->surface->fill(0, 0, item->width, item->height, kit::colorValue(36));
    cancel = 1;
}

void tabEvents(int cmsg, int cval, int& cancel)
{
    switch (cmsg) {
    case kit::EvCreating: gTabCaptions = std::string(kTabText) + " "; break;
    case kit::EvChange: switchTab(cval + 1); break;
    case kit::EvOwnerDraw: tabDraw(); break;
    case kit::EvEraseBackground: tabBackgroundDraw(cancel); break;
    default: break;
    }
}

// ---- design ---------------------------------------------------------------------------------

void placeCaptions(int tab)
{
    const ListSplit& s = splitOf(tab);
    W.place(C::LeagueCaption, s.leftStart, kCaptionTop, s.leftWidth, kCaptionHeight);
    W.place(C::AllLeaguesCaption, s.rightStart, kCaptionTop, s.rightWidth, kCaptionHeight);
}

void recordListControl(const RecordListSpec& s, int layer)
{
    const bool left = s.league; // the league's list on the left, all leagues' on the right
    const double height = layer == 1 ? 23.625 : 23.75;
    const ListSplit& split = splitOf(layer);
    kit::allowLoadingEvents(true);
    W.create(s.control, K::ListView, "Set while loading", left ? split.leftStart : split.rightStart, kListTop,
             left ? split.leftWidth : split.rightWidth, height, layer, "OV");
    W.setFont(s.control, kListFont);
    W.setColors(s.control, 0, 31);
}

void categoryListControl(const CategoryListSpec& s, double column, double row)
{
    kit::allowLoadingEvents(true);
    W.create(s.control, K::ListBox, kPlaceholderItems, column, row, 28.375, 12, 0, "$STV");
    W.call(kit::setOwnerDrawn, s.control, true);
    W.setFont(s.control, kCategoryFont);
    W.setTooltip(s.control, kCategoryTip);
}

void caption(C c, const char* text, double column)
{
    // down to the list's top edge
    W.create(c, K::Label, text, column, 4.875, 28.375, 1.0625, 0, "CF");
    W.call(kit::setOwnerDrawn, c, true);
    W.setFont(c, kCaptionFont);
    W.setColors(c, 15, 0);
}

void band(C c, const char* text, double column, double row, double width, double height, int font)
{
    W.create(c, K::Label, text, column, row, width, height, 0, "CFO");
    W.call(kit::setOwnerDrawn, c, true);
    W.setFont(c, font);
}

void design()
{
    kit::defineFont(kListFont, "Arial", 10, "");
    kit::defineFont(kTitleFont, "Impossible - 500", 24, "");
    kit::defineFont(kCaptionFont, "Verdana", 10, "");
    kit::defineFont(kUpdateFont, "Verdana", 9, "");
    kit::defineFont(kTabFont, "Segoe UI", 10, "");
    kit::defineFont(kCategoryFont, "Arial", 9, "");
    defineTeamFonts(0);
    W.setColors(C::Form, 0, 36);

    recordListControl(kRecordLists[0], 1);
    recordListControl(kRecordLists[1], 1);
    recordListControl(kRecordLists[2], 2);
    recordListControl(kRecordLists[3], 2);
    W.create(C::Exit, K::PictureButton, "", 0.375, 0.125, 5, 2.5, 0, "2T");
    W.call(kit::setPicture, C::Exit, officeExitPicture());
    categoryListControl(kCategoryLists[0], 5, 5.9375);
    categoryListControl(kCategoryLists[1], 44.875, 6);
    categoryListControl(kCategoryLists[2], 84.75, 6);
    categoryListControl(kCategoryLists[3], 124.625, 6);
    band(C::Title, "All-Time Sim Records[[0,41,3]]", 0, 0, 158, 2.875, kTitleFont);
    W.setColors(C::Title, 32, 15);
    caption(C::PitchingCaption, "Pitching", 5);
    caption(C::OffenseCaption, "Offense", 44.875);
    caption(C::DefenseCaption, "Defense", 84.75);
    caption(C::TeamCaption, "Team Miscellaneous", 124.625);
    band(C::LeagueCaption, "[[0,38,3]]", kIndividualSplit.leftStart, kCaptionTop, kIndividualSplit.leftWidth,
         kCaptionHeight, kCaptionFont);
    W.setColors(C::LeagueCaption, 15, 38);
    band(C::AllLeaguesCaption, "[[0,41,3]]", kIndividualSplit.rightStart, kCaptionTop, kIndividualSplit.rightWidth,
         kCaptionHeight, kCaptionFont);
    W.setColors(C::AllLeaguesCaption, 15, 38);
    W.create(C::Update, K::Button, "Update", 5, 3.1875, 13.75, 1.3125, 0, "2T");
    W.setFont(C::Update, kUpdateFont);
    W.create(C::Status, K::Label, "Click to update records", 20.875, 3.375, 64.375, 1.1875, 0, "IL");
    W.setFont(C::Status, kUpdateFont);
    W.setColors(C::Status, 0, 15); // dark on the white line, to be read
    // the strip is as tall as its tabs: below them the lists stand on the
    // window's own background, the colour the strip's background is painted in
    kit::allowLoadingEvents(true);
    W.create(C::Tabs, K::TabStrip, kTabText, 0.75, 19, 157, 1.875, 0, "OT");
    W.call(kit::setOwnerDrawn, C::Tabs, true);
    W.setColors(C::Tabs, 32, 36);
    W.setFont(C::Tabs, kTabFont);
    for (const RecordListSpec& s : kRecordLists)
        recordListFill(s, -1);
    W.displayLayer(kIndividualTab);
}

// ---- the load and the Update command -------------------------------------------------------

// Reads both record files afresh (tables emptied first: nothing of an
// earlier file stays), refills the category lists and shows category 1.
void load()
{
    recordCategoryNames(gRecordCategories, kRecordNamesIndividual);
    if (!gLeagueRecords)
        gLeagueRecords.emplace();
    if (!gAllTimeRecords)
        gAllTimeRecords.emplace();
    gRecordSource = kRecordRulesIndividual;
    readRecordFile(resolvePath(nb_data_loc, gLeagueDir + kLeagueRecordFile), *gLeagueRecords);
    readRecordFile(resolvePath(nb_data_loc, kAllLeaguesRecordFile), *gAllTimeRecords);
    for (const CategoryListSpec& s : kCategoryLists)
        categoryListFill(s);
    fillAll(1);
}

void freeTables()
{
    gRecordCategories.clear();
    gLeagueRecords.reset();
    gAllTimeRecords.reset();
    gUpdating = false;
}

// Fetches both files on a worker; the answer sets the status line and reloads
// the window. Without a connection the status line says so and nothing else
// changes: the button is ready for another try.
void Form48_Button1(int cmsg)
{
    if (cmsg != kit::EvClick || gUpdating.exchange(true))
        return;
    askServer(W.name(), [session = takeSessionSnapshot()] { return fetchRecordFiles(session); },
              [](const RecordFetch& fetch) {
                  gUpdating = false;
                  if (!fetch.connected) {
                      W.setText(C::Status, kRecordFetchUnreachable);
                      return;
                  }
                  W.setText(C::Status, recordFetchStatusText(fetch));
                  W.post(C::Form, kit::EvPosted, 0);
              });
}

// ---- events ---------------------------------------------------------------------------------

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C c = static_cast<C>(cid);
    if (const RecordListSpec* s = recordListOf(c)) {
        recordListEvents(*s, cmsg);
        return;
    }
    if (const CategoryListSpec* s = categoryListOf(c)) {
        categoryListEvents(*s, cmsg, cval, cancel);
        return;
    }
    switch (c) {
    case C::Form:
        if (cmsg == kit::EvShown || cmsg == kit::EvPosted)
            load();
        else if (cmsg == kit::EvClose)
            freeTables();
        break;
    case C::Exit:
        officeExitPress(W.name(), cid, cmsg);
        if (cmsg == kit::EvClick)
            kit::formClose(W.name());
        break;
    case C::Title:
        if (cmsg == kit::EvOwnerDraw)
            paintReportsTitleBand(W.name(), cid, "Single-Season Records", 15, 15);
        break;
    case C::LeagueCaption:
        if (cmsg == kit::EvOwnerDraw)
            paintReportsTitleBand(W.name(), cid, gLeagueAlias + " League", 38, 15, kit::Align::Left);
        break;
    case C::AllLeaguesCaption:
        if (cmsg == kit::EvOwnerDraw)
            paintReportsTitleBand(W.name(), cid, "All Halcyra Sim Dozidevo Leagues", 38, 15, kit::Align::Left);
        break;
    case C::PitchingCaption:
    case C::OffenseCaption:
    case C::DefenseCaption:
    case C::TeamCaption:
        if (cmsg == kit::EvOwnerDraw)
            paintReportsTitleBand(W.name(), cid, W.text(c), 0, 15);
        break;
    case C::Update: Form48_Button1(cmsg); break;
    case C::Tabs: tabEvents(cmsg, cval, cancel); break;
    default: break;
    }
}

} // namespace
} // namespace season_records_cpp

void FORM48_Display(const std::string& parent)
{
    using namespace season_records_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Single Season Simulation Records", 0, 0, 158, 47, "CKZ", parent);
}

WindowRoute seasonRecordsWindow()
{
    using namespace season_records_cpp;
    return {W.name(), design, events, FORM48_Display};
}
