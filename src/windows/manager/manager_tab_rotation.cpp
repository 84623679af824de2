// The manager controls FORM4: the tab layer of the rotation planner (layer 1):
// the rotation list, the type buttons and the depth slider, the next
// starter's reset, the trash bin, the eligible pitchers and the upcoming games
// with the scout buttons.
#include "windows/manager/manager_tab_rotation.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "engines/rules/diagnostics.h"
#include "engines/rules/upcoming.h"
#include "engines/stats/pitchline.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/teamnames.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/canvas.h"
#include "ui/listview.h"
#include "ui/logos.h"
#include "ui/module_services.h"
#include "ui/programart.h"
#include "ui/statusimages.h"
#include "windows/manager/manager_rowpaint.h"
#include "windows/manager/manager_tabs.h"

int gRotationDragIndex = 0;
int gRotationDragSlot = 0;

namespace manager_tab_rotation_cpp {
namespace {

using R = RotationControl;

const char* const kRotationColumns = "#{5}{R}|Pitcher{23}{L}|T{3}{C}|FAT{6}{C}| {40}{C}";
// The upcoming games' columns fit the list's width whole, its last team too
// (the blank last column only carries the header to the list's edge), and the
// date column a double-header's date ("Jul 15 (1)").
const char* const kUpcomingColumns =
    "{3}|Date{10}{L}|#{3}{C}|Starting Pitcher{15}{L}|FAT{6}{C}|T{3}{C}|Scout{7}{C}|Opposing Pitcher{15}{L}|T{3}{C}|"
    "Venue{24}{L}|TPF{6}{C}|HR-LF{6}{C}|HR-RF{6}{C}|Visiting Team{24}{L}|Home Team{24}{L}|{80}{L}";
const char* const kEligibleColumns = "{2}|{2}{C}|Pos{5}{C}|Pitcher{17}{L}|T{3}{C}|FAT{5}{R}|REC{7}{C}|ERA{6}{R}|"
                                     "OAV{6}{R}|IPS{6}{R}|IP/GS{6}{R}|HR{4}{R}|GS{4}{R}|QS{4}{R}|CG{4}{R}|SHO{5}{R}| "
                                     "{40}{C}";

// Header slots of the themed header painter.
constexpr int kRotationSlot = 6, kUpcomingSlot = 2, kEligibleSlot = 4;

// Icons of image list 1.
constexpr int kIconEligible = 12, kIconChecked = 15, kIconUnchecked = 16, kIconNextStarter = 17;
constexpr int kIconScoutHitters = 48, kIconScoutPitchers = 49;

// Upcoming-games columns.
constexpr int kColDate = 1, kColStarter = 3, kColScout = 6, kColOpposing = 7;
// The scout buttons in their cell: B from 9 to 27, P from 34 to 52.
constexpr int kScoutB = 9, kScoutP = 34, kScoutBox = 18;

constexpr int kUpcomingRows = 15, kEligibleRows = 17, kEmptyRotationRows = 9;
// The drag tile's image list.
constexpr int kDragImages = 3;

std::string f() { return kRotationTab.name(); }

std::string oneDecimal(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string& dragPicture()
{
    static std::string picture;
    return picture;
}

void freeDragTile()
{
    if (!dragPicture().empty()) {
        kit::pictureFree(dragPicture());
        dragPicture().clear();
    }
    kit::imageListFree(kDragImages);
}

// The dragged pitcher's photo tile with its corner icon, shown by the drag.
void makeDragTile(R source, int slot, const char* icon)
{
    freeDragTile();
    kit::imageListCreate(kDragImages, 135, 135);
    addPlayerPhotoTile(gLeague.gPitcherNumber.value(gLeague.gMyTeam, slot), 0, kDragImages, programResourceFile(icon));
    dragPicture() = kit::imageListPicture(kDragImages, 0);
    kRotationTab.call(kit::setDragPicture, source, dragPicture());
}

void showRotationMessage()
{
    kRotationTab.setText(R::Message, fieldOfText(diagnostics(2, 0, 0).text, 1, '|'));
}

void setSlider()
{
    kRotationTab.call(kit::setSliderRange, R::Depth, 3, 11);
    kRotationTab.call(kit::setSliderValue, R::Depth, gLeague.gRotationSize.value(gLeague.gMyTeam));
    kRotationTab.setTooltip(R::Depth, numText(gLeague.gRotationSize.value(gLeague.gMyTeam)) + "-man");
}

void setRadios()
{
    const int mode = gLeague.gRotationMode.value(gLeague.gMyTeam);
    if (mode != kRotationStandard && mode != kRotationExtended)
        return;
    kRotationTab.setChecked(R::Standard, mode == kRotationStandard);
    kRotationTab.setChecked(R::Extended, mode == kRotationExtended);
}

void setUpList(R list, const char* columns, int slot)
{
    const std::string form = f();
    const int id = kRotationTab.id(list);
    kit::lvSetColumns(form, id, columns);
    setColumnAlignment(slot, columns);
    kit::lvSetImageList(form, id, kStatusImageList);
    kit::lvSetOwnerDraw(form, id, true);
    kit::lvSetRowHeight(form, id, form4RowHeight());
    listViewHeaderSubclass(form, id, slot);
    listViewHeaderRedraw(form, id);
    if (gClassicSkin != 0)
        kit::setColors(form, id, 501, 500);
    else
        kit::setColors(form, id, 711, 710);
}

bool noGameRow(int row)
{
    const std::string date = trimBlanks(kRotationTab.call(kit::lvCell, R::Upcoming, row, kColDate));
    const std::string starter = kRotationTab.call(kit::lvCell, R::Upcoming, row, kColStarter);
    return date.empty() || starter.find("No Game") != std::string::npos;
}

// The B and P boxes of the upcoming games' Scout cell.
void paintScoutButtons(kit::Surface& s, const RowCell& c)
{
    if (c.column != kColScout || noGameRow(c.row))
        return;
    const bool ready = moduleReady(moduleServices().scout);
    const int top = (c.height - kScoutBox) / 2;
    const int shift = (c.width - 62) / 2;
    for (const auto& [x, icon] : {std::pair{kScoutB, kIconScoutHitters}, std::pair{kScoutP, kIconScoutPitchers}}) {
        const int left = c.left + shift + x;
        s.solid(left, top, left + kScoutBox, top + kScoutBox, kit::colorValue(gListColors[0]),
                kit::rgb(236, 236, 230), kit::Shape::Rounded, 3);
        const std::string picture = kit::imageListPicture(kStatusImageList, icon);
        if (!picture.empty()) {
            s.picture(picture, left + 1, top + 1, 16, 16, ready ? 100 : 35);
            kit::pictureFree(picture);
        }
    }
}

void scoutClick(int row)
{
    if (kRotationTab.call(kit::lvClickedColumn, R::Upcoming) != kColScout || row < 0 || row >= kUpcomingRows)
        return;
    const auto& scout = moduleServices().scout;
    // a row without a game has nothing to scout
    if (!moduleReady(scout) || noGameRow(row))
        return;
    const int x = kRotationTab.call(kit::lvClickedOffset, R::Upcoming);
    const std::string date = kRotationTab.call(kit::lvCell, R::Upcoming, row, kColDate);
    if (x >= kScoutB && x <= kScoutB + kScoutBox) {
        const int team = static_cast<int>(valText(gRotationPreview.value(row, 0)));
        const int park = static_cast<int>(valText(gRotationPreview.value(row, 1)));
        scout("Form4", team, -1, park, date);
        return;
    }
    if (x < kScoutP || x > kScoutP + kScoutBox)
        return;
    const std::string opposing = trimBlanks(kRotationTab.call(kit::lvCell, R::Upcoming, row, kColOpposing));
    for (int i = 0; i <= 15; ++i) {
        if (trimBlanks(fieldOfText(gGameCheckList.value(i), 1, ',')) != trimBlanks(date))
            continue;
        const std::string starter = trimBlanks(gRotationPreview.value(i, 2));
        if (starter != opposing)
            continue;
        const int team = static_cast<int>(valText(gRotationPreview.value(i, 0)));
        for (int j = 0; j <= gLeague.prLimit; ++j)
            if (trimBlanks(gLeague.gPitcherName.value(team, j)) == starter) {
                scout("Form4", team, j, static_cast<int>(valText(gRotationPreview.value(i, 1))), date);
                return;
            }
    }
}

// After a move within the rotation, a deletion or a reset.
void refreshAfterChange()
{
    Form4_RotationListFill();
    Form4_UpcomingGamesFill();
    showRotationMessage();
}

void dropOnRotation()
{
    const kit::DragInfo d = kit::dragInfo();
    if (d.sourceForm != f())
        return;
    LeagueData& l = gLeague;
    const int me = l.gMyTeam;
    if (d.sourceControl == kRotationTab.id(R::Rotation)) {
        const int depth = l.gRotationSize.value(me);
        const int t = d.targetItem >= 0 ? d.targetItem + 1 : depth;
        if (t == gRotationDragIndex)
            return;
        rotationMove(l, gRotationDragIndex, gRotationDragSlot, t);
        freeDragTile();
        refreshAfterChange();
    } else if (d.sourceControl == kRotationTab.id(R::Eligible)) {
        if (!rotationInsert(l, d.targetItem, gRotationDragIndex))
            kit::msgBox(f(), "Maximum Depth Reached", "You have reached the maximum rotation depth.", "OK");
        freeDragTile();
        setSlider();
        Form4_RotationEligibleFill();
        Form4_UpcomingGamesFill();
        Form4_RotationListFill();
        l.gRotationMode.set(me, rotationTypeOf(l.gRotationSize.value(me)));
        setRadios();
        showRotationMessage();
    }
}

void dropOnTrash()
{
    const kit::DragInfo d = kit::dragInfo();
    if (d.sourceForm != f() || d.sourceControl != kRotationTab.id(R::Rotation))
        return;
    rotationTrash(gLeague, gRotationDragIndex);
    freeDragTile();
    refreshAfterChange();
}

void chooseType(int mode)
{
    rotationSetType(gLeague, mode);
    Form4_RotationListFill();
    Form4_UpcomingGamesFill();
    showRotationMessage();
    setSlider();
}

void depthMoved(int depth)
{
    rotationSetDepth(gLeague, depth);
    setSlider();
    Form4_RotationListFill();
    setRadios();
    showRotationMessage();
}

void paintReset()
{
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (!d || !d->surface)
        return;
    kit::Surface& s = *d->surface;
    const kit::Colour ground = kit::colorValue(32), ink = kit::colorValue(41);
    s.solid(0, 0, d->width, d->height, ink, d->selected ? kit::colourMean(ground, ink) : ground, kit::Shape::Rounded, 4);
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, d->width, d->height, kRotationTab.text(R::Reset), ink,
           kit::controlFont(f(), kRotationTab.id(R::Reset)), box);
}

void paintLabel(int control)
{
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (!d || !d->surface)
        return;
    if (control == kRotationTab.id(R::RotationFrame) || control == kRotationTab.id(R::EligibleFrame) ||
        control == kRotationTab.id(R::UpcomingFrame))
        drawThemedFrame(*d->surface, d->width, d->height);
    else
        drawThemedCaption(*d->surface, d->width, d->height, kit::controlText(f(), control));
}

} // namespace
} // namespace manager_tab_rotation_cpp

// ---- the lists -------------------------------------------------------------------------------

std::string rotationEligibleKey(int s, const std::string& light)
{
    using namespace manager_tab_rotation_cpp;
    const LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    if (!rotationEligible(d, s))
        return {};
    const std::string name = d.gPitcherName.value(me, s);
    const auto stat = [&](int n) { return static_cast<int>(d.gPitcherStats1.value(1, me, s, n)); };
    const int starts = stat(28);
    const std::string ip = sim_ip(1, me, s, "SP");
    const std::vector<std::string> fields = {
        replaceAll(light, ",", "|"),
        slotPositionLabel(1, me, s),
        name,
        d.gPitcherThrows.value(me, s),
        oneDecimal(d.gPitcherFat.value(me, s)),
        numText(stat(25)) + " - " + numText(stat(26)),
        sim_era(1, me, s),
        sim_oav(1, me, s),
        ip,
        // a pitcher without a start has no innings per start
        starts > 0 ? oneDecimal(valText(ip) / starts) : std::string("-"),
        numText(stat(6)),
        numText(starts),
        numText(d.gPitcherStats2.value(1, me, s, 20)),
        numText(stat(29)),
        numText(stat(30)),
    };
    std::string key = zeroPadded(starts, 2) + "^";
    for (size_t i = 0; i < fields.size(); ++i)
        key += (i ? "," : "") + fields[i];
    return key;
}

void Form4_RotationListFill()
{
    using namespace manager_tab_rotation_cpp;
    if (!kRotationTab.exists(R::Rotation))
        return;
    const LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    const int depth = d.gRotationSize.value(me), next = d.gRotationNext.value(me);
    kRotationTab.call(kit::lvSetRedraw, R::Rotation, false);
    kRotationTab.call(kit::lvClear, R::Rotation);
    for (int i = 1; i <= std::min(depth, kRotationPositions); ++i) {
        const int s = d.gRotation.value(me, i);
        const std::string name = d.gPitcherName.value(me, s);
        const int row = kRotationTab.call(kit::lvAddRow, R::Rotation,
                                          std::vector<std::string>{numText(i), name == "OPEN" ? "" : name,
                                                                   d.gPitcherThrows.value(me, s),
                                                                   oneDecimal(d.gPitcherFat.value(me, s)), " "});
        if (i == next)
            kRotationTab.call(kit::lvSetCellImage, R::Rotation, row, 0, kIconNextStarter);
    }
    for (int i = 0; i < kEmptyRotationRows; ++i)
        kRotationTab.call(kit::lvAddRow, R::Rotation, std::vector<std::string>{""});
    kRotationTab.call(kit::lvSetRedraw, R::Rotation, true);
}

void Form4_UpcomingGamesFill()
{
    using namespace manager_tab_rotation_cpp;
    rotationNextTwelve();
    if (!kRotationTab.exists(R::Upcoming))
        return;
    const LeagueData& d = gLeague;
    const int checked = diagGamesToCheck(2);
    kRotationTab.call(kit::lvSetRedraw, R::Upcoming, false);
    kRotationTab.call(kit::lvClear, R::Upcoming);
    for (int r = 0; r < kUpcomingRows; ++r) {
        const std::string g = gGameCheckList.value(r);
        const std::string e = d.gScoutStarter.value(d.gMyTeam, r + 1);
        const std::vector<std::string> sections = splitText(g, '|');
        const auto section = [&](size_t n) { return n <= sections.size() ? sections[n - 1] : std::string(); };
        const auto first = [&](int n) { return fieldOfText(section(1), n, ','); };
        const std::string starter = first(3), opposing = fieldOfText(e, 3, ',');
        std::vector<std::string> cells = {
            "",
            " " + first(1),
            withoutBlanks(first(2)),
            starter == "OPEN" ? " " : " " + starter,
            fieldOfText(section(6), 2, ','),
            first(4),
            "",
            opposing == "OPEN" ? " " : " " + opposing,
            fieldOfText(e, 4, ','),
            first(5),
            fieldOfText(section(2), 1, ','),
            fieldOfText(section(2), 2, ','),
            fieldOfText(section(2), 3, ','),
            fieldOfText(section(2), 4, ',') + " " + section(3),
            fieldOfText(section(4), 2, ',') + " " + section(5),
        };
        const int row = kRotationTab.call(kit::lvAddRow, R::Upcoming, cells);
        const bool covered = r <= checked || d.gCustomLeague != 0;
        kRotationTab.call(kit::lvSetCellImage, R::Upcoming, row, 0, covered ? kIconChecked : kIconUnchecked);
    }
    kRotationTab.call(kit::lvSetRedraw, R::Upcoming, true);
}

void Form4_RotationEligibleFill()
{
    using namespace manager_tab_rotation_cpp;
    const LeagueData& d = gLeague;
    const int me = d.gMyTeam;
    const auto& light = moduleServices().usageLight;
    std::vector<std::pair<std::string, int>> keys;
    for (int s = 0; s <= d.prLimit && s <= kPitcherSlotBound; ++s) {
        std::string lamp;
        if (moduleReady(light) && d.gRosterPitcherActive.value(s) == 1)
            lamp = light(me, d.gPitcherPool.value(me, s), static_cast<float>(d.gPitcherRealPlay.value(me, s)),
                         d.gPitcherContract.value(me, 1, s), "");
        keys.emplace_back(rotationEligibleKey(s, lamp), s);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    gForm4PitcherRowSlot.reset();
    for (size_t j = 0; j < keys.size(); ++j)
        gForm4PitcherRowSlot.set(static_cast<int>(j), keys[j].second);
    if (!kRotationTab.exists(R::Eligible))
        return;
    kRotationTab.call(kit::lvSetRedraw, R::Eligible, false);
    kRotationTab.call(kit::lvClear, R::Eligible);
    for (const auto& [key, slot] : keys) {
        if (key.empty() || kRotationTab.call(kit::lvRowCount, R::Eligible) >= kEligibleRows)
            break;
        const std::vector<std::string> fields = splitText(key.substr(key.find('^') + 1), ',');
        std::vector<std::string> cells = {"", fieldOfText(fields[0], 2, '|')};
        for (size_t i = 1; i < fields.size(); ++i)
            cells.push_back(fields[i]);
        cells.push_back(" ");
        const int row = kRotationTab.call(kit::lvAddRow, R::Eligible, cells);
        kRotationTab.call(kit::lvSetCellImage, R::Eligible, row, 0, kIconEligible);
        const std::string code = fieldOfText(fields[0], 1, '|');
        if (!trimBlanks(code).empty())
            kRotationTab.call(kit::lvSetCellImage, R::Eligible, row, 1, static_cast<int>(valText(code)));
    }
    kRotationTab.call(kit::lvSetRedraw, R::Eligible, true);
}

void rotationTabRefresh()
{
    using namespace manager_tab_rotation_cpp;
    if (!kRotationTab.exists(R::Rotation))
        return;
    setRadios();
    Form4_RotationListFill();
}

// ---- the layer ---------------------------------------------------------------------------------

void designRotationTab(int layer)
{
    using namespace manager_tab_rotation_cpp;
    using kit::ControlKind;
    const std::string form = f();
    auto make = [&](R c, ControlKind kind, const std::string& text, double x, double y, double w, double h) {
        kRotationTab.create(c, kind, text, x, y, w, h, layer);
    };
    // painted surfaces first: the controls over them are made later
    make(R::Panel, ControlKind::Canvas, "", 41.5, 18.25, 31, 5.5);
    make(R::RotationFrame, ControlKind::Label, "", 0.5, 6.375, 40.5, 17.5);
    make(R::EligibleFrame, ControlKind::Label, "", 41.25, 6.375, 85.25, 11.625);
    make(R::UpcomingFrame, ControlKind::Label, "", 0.5, 24.125, 126, 21.125);
    for (R c : {R::RotationFrame, R::EligibleFrame, R::UpcomingFrame})
        kit::setOwnerDrawn(form, kRotationTab.id(c), true);
    make(R::RotationCaption, ControlKind::Label, "Current Rotation", 1, 6.75, 39.5, 1.25);
    make(R::EligibleCaption, ControlKind::Label, "Eligible for Rotation", 41.75, 6.75, 84.25, 1.25);
    make(R::UpcomingCaption, ControlKind::Label, "Current Rotation Applied to Upcoming Games", 1, 24.5, 125, 1.25);
    for (R c : {R::RotationCaption, R::EligibleCaption, R::UpcomingCaption})
        kit::setOwnerDrawn(form, kRotationTab.id(c), true);

    make(R::Rotation, ControlKind::ListView, kRotationColumns, 1, 8, 39.5, 15.5);
    setUpList(R::Rotation, kRotationColumns, kRotationSlot);
    kRotationTab.setTooltip(R::Rotation, "Drag eligible pitchers here to insert in rotation.");
    make(R::Eligible, ControlKind::ListView, kEligibleColumns, 41.75, 8, 84.25, 9.625);
    setUpList(R::Eligible, kEligibleColumns, kEligibleSlot);
    kRotationTab.setTooltip(R::Eligible, "Drag Eligible Pitchers into starting rotation");
    for (R c : {R::Rotation, R::Eligible})
        kRotationTab.call(kit::dragEnable, c, true);

    make(R::Standard, ControlKind::OptionButton, "Standard", 42.25, 18.625, 10, 1.25);
    kRotationTab.setTooltip(R::Standard, "Use a Standard 3 - 5 Man Rotation");
    kRotationTab.setColors(R::Standard, 15, -1);
    make(R::Extended, ControlKind::OptionButton, "Extended", 52.75, 18.625, 10, 1.25);
    kRotationTab.setTooltip(R::Extended, "Use an Extended (6 - 11 Man) Rotation");
    kRotationTab.setColors(R::Extended, 15, -1);
    make(R::Depth, ControlKind::Slider, numText(gLeague.gRotationSize.value(gLeague.gMyTeam)), 42.25, 20.125, 21, 1.5);
    make(R::Reset, ControlKind::Button, "Reset", 42.25, 21.875, 10, 1.5);
    kRotationTab.setColors(R::Reset, 41, 32);
    kit::setOwnerDrawn(form, kRotationTab.id(R::Reset), true);
    kRotationTab.setTooltip(R::Reset, "Move #1 slot to the top of the planner?");
    make(R::Trash, ControlKind::Canvas, "", 64.75, 18.5, 7.5, 5);
    make(R::Message, ControlKind::Label, "", 73.25, 18.25, 52.75, 5.5);
    kRotationTab.setColors(R::Message, 0, -1);

    make(R::Upcoming, ControlKind::ListView, kUpcomingColumns, 1, 25.75, 125, 19.25);
    setUpList(R::Upcoming, kUpcomingColumns, kUpcomingSlot);
    kRotationTab.setTooltip(R::Upcoming, "Click B, P buttons to scout opponent.");

    setSlider();
    setRadios();
    Form4_RotationListFill();
    Form4_UpcomingGamesFill();
    Form4_RotationEligibleFill();
}

bool rotationTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_tab_rotation_cpp;
    if (cid < 100 || cid > 175)
        return false;
    const R c = static_cast<R>(cid);
    switch (c) {
    case R::Rotation:
    case R::Eligible:
    case R::Upcoming:
        if (cmsg == kit::EvMeasureItem) {
            form4RowMeasure();
        } else if (cmsg == kit::EvOwnerDraw) {
            RowPaintStyle style;
            if (c == R::Rotation) {
                style.headerSlot = kRotationSlot;
            } else if (c == R::Eligible) {
                style.headerSlot = kEligibleSlot;
                style.leftIndent = 6;
                style.rightIndent = 6;
            } else {
                style.headerSlot = kUpcomingSlot;
                style.leftIndent = 0;
                style.extra = paintScoutButtons;
            }
            form4RowPaint(f(), cid, style);
        } else if (cmsg == kit::EvTooltip && c == R::Upcoming) {
            kit::setTooltipText("Click B, P buttons to scout opponent.");
        } else if (cmsg == kit::EvCursor && c != R::Upcoming) {
            if (gCustomPointers == 1) {
                kit::setCursor(f(), cid, 13);
                cancel = 1;
            }
        } else if (cmsg == kit::EvDragStart && c == R::Rotation) {
            // the rotation holds positions 1 to 11 only
            if (cval < 0 || cval >= kRotationPositions) {
                cancel = 1;
                return true;
            }
            gRotationDragIndex = cval + 1;
            gRotationDragSlot = gLeague.gRotation.value(gLeague.gMyTeam, gRotationDragIndex);
            makeDragTile(c, gRotationDragSlot, "$HLXICONUPDOWN");
        } else if (cmsg == kit::EvDragStart && c == R::Eligible) {
            gRotationDragIndex = gForm4PitcherRowSlot.value(cval);
            makeDragTile(c, gRotationDragIndex, "$HLXICONLEFT");
        } else if (cmsg == kit::EvDrop && c == R::Rotation) {
            dropOnRotation();
        } else if (cmsg == kit::EvListClick && c == R::Upcoming) {
            scoutClick(cval);
        }
        return true;
    case R::Trash:
        if (cmsg == kit::EvDrop)
            dropOnTrash();
        return true;
    case R::Standard:
    case R::Extended:
        if (cmsg == kit::EvClick)
            chooseType(c == R::Standard ? kRotationStandard : kRotationExtended);
        return true;
    case R::Depth:
        if (cmsg == kit::EvChange)
            depthMoved(cval);
        else if (cmsg == kit::EvMouseEnter)
            Form4_UpcomingGamesFill();
        return true;
    case R::Reset:
        if (cmsg == kit::EvClick) {
            gLeague.gRotationNext.set(gLeague.gMyTeam, 1);
            Form4_UpcomingGamesFill();
            Form4_RotationListFill();
            showRotationMessage();
        } else if (cmsg == kit::EvOwnerDraw) {
            paintReset();
        }
        return true;
    case R::UpcomingCaption:
    case R::RotationCaption:
    case R::EligibleCaption:
    case R::RotationFrame:
    case R::EligibleFrame:
    case R::UpcomingFrame:
        if (cmsg == kit::EvOwnerDraw)
            paintLabel(cid);
        return true;
    case R::Message:
    case R::Panel:
        return true;
    default:
        return false;
    }
}
