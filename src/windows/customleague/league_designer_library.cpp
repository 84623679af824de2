// The custom league designer FORM30's library of historical teams: the
// league and season boxes, the list of the season's teams (drawn row by row),
// the roster of a clicked team, and the drag of a team onto a slot field.
//
// The two scans of the player database run on a worker with the designer's
// own handle on the file; their result comes back to the window on the GUI
// thread. A new scan, or the window's closing, stops the one running, whose
// result is then dropped.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>

#include "engines/customleague/designerlibrary.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "leaguedata/historicalteams.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/listview.h"
#include "ui/logos.h"
#include "ui/serverreply.h"
#include "windows/customleague/designer_slots.h"
#include "windows/customleague/league_designer.h"

std::string gLibraryLeague = "AL";
int gLibrarySeason = 1901;
std::vector<std::string> gLibraryTeamKeys;
std::string gLibraryTeamKey;
std::vector<std::string> gLibraryRoster;

namespace league_designer_library_cpp {
namespace {

using C = LeagueDesignerControl;

constexpr int kHeaderSlot = 100;   // the list's header alignment slot
constexpr int kDragImageList = 4;  // the dragged team's picture
constexpr int kDragTileSize = 100;

std::shared_ptr<RecordFile> gDesignerDb1;          // the designer's own handle
std::shared_ptr<std::atomic<bool>> gScanStop;       // the running scan's stop flag
int gDragRow = 0;                                   // the dragged row, from 1

constexpr auto kProgressEvery = std::chrono::milliseconds(16); // the least time between two shown steps

// The scan's progress, shown on the window from the worker: a step every
// kProgressEvery at most and the last one, so that the GUI thread is handed
// a few calls and turns its event loop in between, not one call per block
// of records in a row.
class ScanProgressShown {
public:
    void step(int64_t record)
    {
        last_ = record;
        const auto now = std::chrono::steady_clock::now();
        if (shown_ >= 0 && now - shownAt_ < kProgressEvery)
            return;
        show(now);
    }
    // The last step, when it was held back.
    void end()
    {
        if (last_ >= 0 && last_ != shown_)
            show(std::chrono::steady_clock::now());
    }

private:
    void show(std::chrono::steady_clock::time_point now)
    {
        shown_ = last_;
        shownAt_ = now;
        kLeagueDesigner.setProgress(C::RosterProgress, static_cast<int>(last_));
        kLeagueDesigner.setProgress(C::TeamsProgress, static_cast<int>(last_));
    }
    int64_t last_ = -1, shown_ = -1;
    std::chrono::steady_clock::time_point shownAt_;
};

// The list's columns as wide as their longest texts (not their designed
// widths): the year and the league, which every row repeats from the boxes
// above the list, and the other short columns take only the room of their
// titles and figures; the team's name takes the rest of the list's width
// (the list as wide as the library's panel) and goes on to further lines of
// a taller row when a name of the season is longer than that (the longest
// names run to forty-six letters): every column and every name shows whole
// without scrolling across.
constexpr int kCellMargins = 6 + 6 + 2; // the row painter's, either side of a cell, and a pixel each side
constexpr int kTitleMargins = 6 + 2; // the header's, either side of a title
constexpr int kFrameAndBar = 2 + 18; // the list's frame and its vertical scroll bar
int gNameLines = 1;                  // the lines of a team's name in a row

int textWidth(const std::string& text, int font)
{
    int w = 0, h = 0;
    kit::textSize(text, font, w, h);
    return w;
}

// The widest a text is drawn: in the list's face or the rows' (the kit's
// list font), whichever is wider.
int cellTextWidth(const std::string& text)
{
    const int listFont = kit::controlFont(kLeagueDesigner.name(), kLeagueDesigner.id(C::Library));
    return std::max(textWidth(text, listFont), textWidth(text, gListFont));
}

// The lines `text` takes broken at its blanks into lines of `room` pixels.
int linesOf(const std::string& text, int room)
{
    int lines = 0;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t blank = text.find(' ', at);
        const std::string word = text.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        at = blank == std::string::npos ? text.size() : blank + 1;
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && cellTextWidth(longer) > room) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
    }
    return lines + (line.empty() ? 0 : 1);
}

void fitLibraryColumns()
{
    const std::string f = kLeagueDesigner.name();
    const int id = kLeagueDesigner.id(C::Library);
    const int rows = kit::lvRowCount(f, id);
    const int titleFont = kit::controlFont(f, kLeagueDesigner.id(C::LibraryLabel));
    std::vector<std::string> titles;
    for (const std::string& part : splitText(kLibraryColumns, '|'))
        titles.push_back(part.substr(0, part.find('{')));
    int used = 0;
    for (int c = 0; c < kLibraryNameColumn; ++c) {
        int room = textWidth(titles[static_cast<size_t>(c)], titleFont) + kTitleMargins;
        for (int r = 0; r < rows; ++r)
            room = std::max(room, cellTextWidth(kit::lvCell(f, id, r, c)) + kCellMargins);
        kit::lvSetColumnWidth(f, id, c, room);
        used += room;
    }
    const int name = kit::columnsToPixels(kLeagueDesigner.placeOf(C::Library).width) - kFrameAndBar - used;
    kit::lvSetColumnWidth(f, id, kLibraryNameColumn, name);
    gNameLines = 1;
    for (int r = 0; r < rows; ++r)
        gNameLines = std::max(gNameLines, linesOf(kit::lvCell(f, id, r, kLibraryNameColumn), name - kCellMargins));
    int w = 0, h = 0;
    kit::textSize("XXX", kit::controlFont(f, id), w, h);
    kit::lvSetRowHeight(f, id, static_cast<int>((gNameLines + 0.25) * h));
}

void scanEnded(int value, const LibraryScan& scan)
{
    kLeagueDesigner.setProgress(C::RosterProgress, playerdb::kMaxDbId);
    if (scan.error != 0)
        showMessage("Error " + std::string(scan.error >= 0 ? " " : "") + std::to_string(scan.error) +
                        " reading from db1.",
                    0);
    if (value == kScanTeams) {
        gLibraryTeamKeys = scan.entries;
        designerLibraryFill();
        return;
    }
    gLibraryRoster = scan.entries;
    kLeagueDesigner.setText(C::RosterLabel, libraryRosterCaption(gLibraryTeamKey));
    kLeagueDesigner.clearItems(C::Roster);
    for (const std::string& entry : gLibraryRoster)
        kLeagueDesigner.addItem(C::Roster, entry);
}

} // namespace
} // namespace league_designer_library_cpp

int designerDb1Open()
{
    using namespace league_designer_library_cpp;
    auto file = std::make_shared<RecordFile>();
    const int err = file->open(dataFilePath("dat\\db1_struct.db"), RecordFile::Access::Read);
    gDesignerDb1 = err == 0 ? std::move(file) : nullptr;
    return err;
}

void designerDb1Close()
{
    using namespace league_designer_library_cpp;
    designerLibraryStop();
    gDesignerDb1.reset(); // a scan still running keeps its own reference
}

void designerLibraryStop()
{
    using namespace league_designer_library_cpp;
    if (gScanStop)
        gScanStop->store(true);
    gScanStop.reset();
}

void designerLibraryScan(int value)
{
    using namespace league_designer_library_cpp;
    designerLibraryStop();
    kLeagueDesigner.setProgressRange(C::RosterProgress, 0, playerdb::kMaxDbId);
    kLeagueDesigner.setProgress(C::RosterProgress, 0);
    kLeagueDesigner.setProgressRange(C::TeamsProgress, 0, playerdb::kMaxDbId);
    std::shared_ptr<RecordFile> db1 = gDesignerDb1;
    if (!db1) {
        scanEnded(value, LibraryScan{{}, 52, false});
        return;
    }
    auto stop = std::make_shared<std::atomic<bool>>(false);
    gScanStop = stop;
    const int season = gLibrarySeason;
    const std::string league = gLibraryLeague;
    const std::string team = gLibraryTeamKey;
    askServer(
        kLeagueDesigner.name(),
        [value, db1, stop, season, league, team] {
            const PlayerStat stat = [](int32_t id, int32_t s) { return db2Get(id, s); };
            ScanProgressShown shown;
            const ScanProgress progress = [&shown](int64_t record) { shown.step(record); };
            LibraryScan scan = value == kScanTeams ? libraryScanTeams(*db1, season, league, stat, *stop, progress)
                                                   : libraryScanRoster(*db1, team, stat, *stop, progress);
            shown.end();
            return scan;
        },
        [value, stop](const LibraryScan& scan) {
            // a scan stopped, or overtaken by a newer one, or ended after the
            // window began to close, shows nothing
            if (scan.stopped || stop->load() || gDesignerClosing == 1)
                return;
            gScanStop.reset();
            scanEnded(value, scan);
        });
}

void designerLibraryLeagueChange(int index)
{
    using namespace league_designer_library_cpp;
    const std::vector<LibraryLeague>& leagues = libraryLeagues();
    if (index < 0 || index >= static_cast<int>(leagues.size()))
        return;
    designerLibraryStop();
    gLibraryTeamKeys.clear();
    kLeagueDesigner.clearItems(C::LibrarySeason);
    gLibraryLeague = leagues[static_cast<size_t>(index)].code;
    for (const std::string& season : librarySeasons(index))
        kLeagueDesigner.addItem(C::LibrarySeason, season);
    kLeagueDesigner.select(C::LibrarySeason, 0);
    kLeagueDesigner.post(C::LibrarySeason, kit::EvPosted, 0);
}

void designerLibrarySeasonChange()
{
    using namespace league_designer_library_cpp;
    designerLibraryStop();
    gLibrarySeason = static_cast<int>(valText(kLeagueDesigner.text(C::LibrarySeason)));
    gLibraryTeamKeys.clear();
    kLeagueDesigner.post(C::Form, kit::EvPosted, kScanTeams);
}

void designerLibraryFill()
{
    using namespace league_designer_library_cpp;
    kLeagueDesigner.call(kit::lvSetRedraw, C::Library, false);
    kLeagueDesigner.call(kit::lvClear, C::Library);
    std::vector<std::vector<std::string>> rows;
    for (const std::string& key : gLibraryTeamKeys)
        rows.push_back(libraryRowCells(key, gHistoricalTeams));
    kLeagueDesigner.call(kit::lvSetRows, C::Library, std::move(rows));
    fitLibraryColumns();
    kLeagueDesigner.call(kit::lvSetRedraw, C::Library, true);
    if (!gLibraryTeamKeys.empty())
        gLibraryTeamKey = gLibraryTeamKeys.front();
}

void designerLibraryPrepare()
{
    using namespace league_designer_library_cpp;
    setColumnAlignment(kHeaderSlot, kLibraryColumns);
    kLeagueDesigner.setColors(C::Library, 784, 783);
    kLeagueDesigner.call(listViewHeaderSubclass, C::Library, kHeaderSlot);
    kLeagueDesigner.call(listViewHeaderRedraw, C::Library);
}

void designerLibraryEvents(int event, int value, int& cancel)
{
    using namespace league_designer_library_cpp;
    switch (event) {
    case kit::EvListClick:
        if (value >= 0 && static_cast<size_t>(value) < gLibraryTeamKeys.size()) {
            gLibraryTeamKey = gLibraryTeamKeys[static_cast<size_t>(value)];
            gLibraryRoster.clear();
            kLeagueDesigner.post(C::Form, kit::EvPosted, kScanRoster);
        }
        break;
    case kit::EvDragStart: {
        if (value < 0 || static_cast<size_t>(value) >= gLibraryTeamKeys.size()) {
            cancel = 1;
            return;
        }
        gDragRow = value + 1;
        gLibraryTeamKey = gLibraryTeamKeys[static_cast<size_t>(value)];
        kit::imageListFree(kDragImageList);
        kit::imageListCreate(kDragImageList, kDragTileSize, kDragTileSize);
        const std::string& k = gLibraryTeamKey;
        const std::string logo = historicalLogoFile(
            -1, numberedField(k, 1, ',') + "," + numberedField(k, 2, ',') + "," + numberedField(k, 4, ','));
        if (dragTileImage(logo, kDragImageList))
            kLeagueDesigner.call(kit::setDragPicture, C::Library, kit::imageListPicture(kDragImageList, 0));
        break;
    }
    default:
        break;
    }
}

void designerLibraryDrop(int target)
{
    using namespace league_designer_library_cpp;
    const kit::DragInfo drag = kit::dragInfo();
    if (drag.sourceControl != kLeagueDesigner.id(C::Library) || upperAscii(drag.sourceForm) != kLeagueDesigner.name())
        return;
    kit::imageListFree(kDragImageList);
    if (gDragRow < 1 || static_cast<size_t>(gDragRow) > gLibraryTeamKeys.size())
        return;
    const std::string key = gLibraryTeamKeys[static_cast<size_t>(gDragRow - 1)];
    const std::string name =
        kLeagueDesigner.call(kit::lvCell, C::Library, gDragRow - 1, kLibraryNameColumn);
    const SlotRef slot = slotOfField(target);
    if (slot.layout != 0) {
        setSlotText(gLeagueDesign, slot, libraryDropSlotText(key, name));
        designerShowSlot(slot);
    }
    gLibraryTeamKey = key;
    designerShowCaptions();
}

void designerLibraryRowSize()
{
    using namespace league_designer_library_cpp;
    int w = 0, h = 0;
    kit::textSize("XXX", kit::controlFont(kLeagueDesigner.name(), kLeagueDesigner.id(C::Library)), w, h);
    kit::ownerMeasureAnswer(static_cast<int>((gNameLines + 0.25) * h));
}

void designerLibraryRowDraw(int row)
{
    using namespace league_designer_library_cpp;
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || row < 0)
        return;
    kit::Surface& s = *item->surface;
    s.save();
    const bool selected = item->selected;
    const kit::Colour text = kit::colorValue(selected ? 603 : 784);
    const kit::Colour ground = kit::colorValue(selected ? 604 : row % 2 == 0 ? 782 : 783);
    s.fill(0, 0, item->width, item->height, ground);
    if (!selected && row > 0 && (row + 1) % 5 == 0)
        s.line(0, item->height - 1, item->width, item->height - 1, kit::colorValue(608));
    const std::vector<std::string> cells = kLeagueDesigner.call(kit::lvRow, C::Library, row);
    const std::vector<int> order = kLeagueDesigner.call(kit::lvColumnOrder, C::Library);
    int x = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const int column = order[p];
        const int width = kLeagueDesigner.call(kit::lvColumnWidth, C::Library, static_cast<int>(p));
        const std::string cell =
            column >= 0 && static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : "";
        const int align = gHeaderAlign.value(kHeaderSlot, column);
        kit::TextBox box;
        box.align = align == 1 ? kit::Align::Centre : align == 2 ? kit::Align::Right : kit::Align::Left;
        // a team's name longer than its column goes on to the row's next lines
        box.ellipsis = column != kLibraryNameColumn;
        box.singleLine = column != kLibraryNameColumn;
        box.wrap = column == kLibraryNameColumn;
        s.text(x + 6, 0, x + width - 6, item->height, cell, text, gListFont, box);
        x += width;
    }
    s.restore();
}
