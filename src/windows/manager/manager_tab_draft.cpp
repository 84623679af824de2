// The manager controls FORM4: the tab layer of the draft planner (layer 8).
// Its design, the pool search and its filters, the draft layers, the units
// allotted to the supplemental draft, the pool limit sliders and the picture
// buttons. The card list's own events are in manager_tab_draftcard.cpp.
#include "windows/manager/manager_tab_draft.h"

#include <algorithm>
#include <array>

#include "engines/rules/draft.h"
#include "engines/rules/draftcardlist.h"
#include "engines/rules/layerfill.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/programarrays.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/sendqueue.h"
#include "ui/listview.h"
#include "ui/logos.h"
#include "ui/module_services.h"
#include "ui/places.h"
#include "ui/pictures.h"
#include "ui/statusimages.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_tab_draft_controls.h"
#include "windows/manager/manager_tab_draftcard.h"
#include "windows/manager/manager_tabs.h"
#include "windows/personnel/draft_picks.h"
#include "windows/personnel/draft_results.h"

namespace manager_tab_draft_cpp {
namespace {

using C = DraftPlannerControl;

// The eleven limit sliders in the order shown, with their pools and labels.
struct LimitSlot {
    C slider;
    C label;
    int pool;
};
constexpr std::array<LimitSlot, 11> kLimitSlots = {{
    {C::LimitSP, C::LabelSP, 1},
    {C::LimitSSP, C::LabelSSP, 2},
    {C::LimitRP, C::LabelRP, 3},
    {C::LimitOEP, C::LabelOEP, 4},
    {C::LimitC, C::LabelC, 6},
    {C::Limit1B, C::Label1B, 7},
    {C::Limit2B, C::Label2B, 8},
    {C::Limit3B, C::Label3B, 9},
    {C::LimitSS, C::LabelSS, 10},
    {C::LimitOF, C::LabelOF, 11},
    {C::LimitOEB, C::LabelOEB, 12},
}};

const LimitSlot* limitSlotOfSlider(int control)
{
    for (const LimitSlot& s : kLimitSlots)
        if (static_cast<int>(s.slider) == control)
            return &s;
    return nullptr;
}

const LimitSlot* limitSlotOfPool(int pool)
{
    for (const LimitSlot& s : kLimitSlots)
        if (s.pool == pool)
            return &s;
    return nullptr;
}

// The picture buttons with their pictures in the program folder's "skn\".
struct PictureButton {
    C control;
    const char* picture;
};
constexpr std::array<PictureButton, 7> kPictureButtons = {{
    {C::Picks, "button_picks.bmp"},
    {C::EraseCard, "button_erase_card.bmp"},
    {C::Stop, "button_stop.bmp"},
    {C::Print, "button_print.bmp"},
    {C::Archive, "button_archive.bmp"},
    {C::EraseTags, "button_erase_tags.bmp"},
    {C::DraftTips, "button_tips.bmp"},
}};

// The pressed look of each picture button (pictureButtonPress).
struct PressState {
    int left = 0, top = 0, saved = 0, down = 0;
};
std::array<PressState, kPictureButtons.size()> gPress{};

constexpr const char* kPoolColumns = "{3}|Val{5}{C}|B/T{5}{C}|Pos{6}{C}|Player{40}{L}|";

// Image numbers of image list 1 in the pool list's first column.
constexpr int kImageTagged = 14;
constexpr int kImageDatabase = 10;
constexpr int kImageOnCard = 44;

// The array index of each row the pool list shows.
std::vector<long> gPoolRowIndex;

std::string form() { return kDraftPlanner.name(); }

bool exists(C c) { return kDraftPlanner.exists(c); }

void setLimitLabel(const LimitSlot& s, int limit)
{
    kDraftPlanner.setText(s.label, draftLimitLabel(s.pool, limit));
}

bool tagged(const std::string& number)
{
    if (number.empty())
        return false;
    for (long i = 1; i <= 20; ++i)
        if (gLeague.gDraftCardExtraA.get(i) == number)
            return true;
    return false;
}

bool onCard(const std::string& planLine)
{
    const std::string entry = draftCardEntryOfPlanLine(planLine);
    for (long s = 1; s <= 40; ++s) {
        const std::string& pick = gLeague.gDraftCardPick.get(s);
        if (!pick.empty() && (pick == planLine || pick == entry))
            return true;
    }
    return false;
}

// The players' names of the pool list: surname, ", ", given name.
std::string poolName(const std::string& displayLine, const std::string& planLine)
{
    std::string name = trimBlanks(fieldOfText(displayLine, 4, ',')) + ", " + trimBlanks(fieldOfText(displayLine, 5, ','));
    const int dbId = static_cast<int>(valText(fieldOfText(planLine, 7, ',')));
    if (dbId > 0 && db2Get(dbId, 1) > 6)
        name += static_cast<char>(185);
    return name;
}

// The draft layer the boxes choose: the supplemental layer only while
// "Supplemental" is checked and "Regular" is not.
bool supplementalLayer() { return !kDraftPlanner.checked(C::Regular) && kDraftPlanner.checked(C::Supplemental); }

HandFilter handFilter()
{
    if (kDraftPlanner.checked(C::HandLefties))
        return HandFilter::Lefties;
    if (kDraftPlanner.checked(C::HandRighties))
        return HandFilter::Righties;
    return HandFilter::All;
}

void postSearch() { kDraftPlanner.post(C::PoolChoice, kit::EvPosted, -1); }

void showTips(const std::string& text) { kDraftPlanner.setText(C::Tips, fieldOfText(text, 1, '|')); }

// ---- Design -------------------------------------------------------------------

void createLabel(C c, const std::string& text, double column, double row, double width, int layer,
                 int fore = 15)
{
    kDraftPlanner.create(c, kit::ControlKind::Label, text, column, row, width, 1.5, layer);
    kDraftPlanner.setColors(c, fore, -1);
}

void designPoolSide(int layer)
{
    createLabel(C::PoolsHeading, "Player Pools and Filters", 1.5, 6.75, 40, layer);
    kDraftPlanner.setFont(C::PoolsHeading, 782);
    kDraftPlanner.create(C::PoolChoice, kit::ControlKind::ComboBox,
                         "Select Players . . .|Starting Pitchers|Spot Starters|Relievers|Pitching Odds and Ends|"
                         "Catchers|First Basemen|Second Basemen|Third Basemen|Shortstops|Oufielders|"
                         "Batting Odds and Ends",
                         1.5, 8.75, 27, 1.5, layer);
    kDraftPlanner.select(C::PoolChoice, 0);
    kDraftPlanner.create(C::SortByName, kit::ControlKind::Button, "A..Z", 29.25, 8.75, 6, 1.5, layer);
    kDraftPlanner.create(C::SortByValue, kit::ControlKind::Button, "VAL", 35.75, 8.75, 6, 1.5, layer);
    kDraftPlanner.create(C::HandAll, kit::ControlKind::OptionButton, "All", 1.5, 10.75, 8, 1.5, layer);
    kDraftPlanner.create(C::HandLefties, kit::ControlKind::OptionButton, "Lefties", 10.5, 10.75, 11, 1.5, layer);
    kDraftPlanner.create(C::HandRighties, kit::ControlKind::OptionButton, "Righties", 22.5, 10.75, 12, 1.5, layer);
    kDraftPlanner.create(C::Regular, kit::ControlKind::CheckBox, "Regular", 1.5, 12.5, 11, 1.5, layer);
    kDraftPlanner.create(C::Supplemental, kit::ControlKind::CheckBox, "Supplemental", 13.5, 12.5, 16, 1.5, layer);
    createLabel(C::UnitsLabel, "Sup. Units Allocated:", 1.5, 14.25, 21, layer);
    kDraftPlanner.create(C::Units, kit::ControlKind::ComboBox, "600|100|500", 23, 14.25, 10, 1.5, layer);
    kDraftPlanner.select(C::Units, 0);
    for (C c : {C::HandAll, C::HandLefties, C::HandRighties, C::Regular, C::Supplemental})
        kDraftPlanner.setColors(c, 15, -1);
    kDraftPlanner.create(C::Pool, kit::ControlKind::ListView, kPoolColumns, 1.5, 16.25, 40.5, 28.75, layer);
    const std::string f = form();
    const int pool = kDraftPlanner.id(C::Pool);
    setColumnAlignment(kPoolHeaderSlot, kPoolColumns);
    kit::lvSetImageList(f, pool, kStatusImageList);
    listViewHeaderSubclass(f, pool, kPoolHeaderSlot);
    kit::dragEnable(f, pool, true);
    draftListSetUp(C::Pool);
}

void designDetails(int layer)
{
    createLabel(C::DetailsHeading, "Details", 43.5, 6.75, 40, layer);
    kDraftPlanner.setFont(C::DetailsHeading, 782);
    kDraftPlanner.create(C::Information, kit::ControlKind::Label, "DRAFT INFORMATION PANEL", 43.5, 8.5, 40.5, 7.5,
                         layer);
    kDraftPlanner.setColors(C::Information, 15, -1);
    kDraftPlanner.create(C::Tips, kit::ControlKind::MultiLineText, "Tips/Hints/Diagnostics", 85, 6.75, 40.5, 9.5,
                         layer);
    kDraftPlanner.call(kit::setReadOnly, C::Tips, true);
    kit::defineColor(500, 226, 216, 188);
    kit::defineColor(501, 52, 42, 30);
    if (gClassicSkin != 0)
        kDraftPlanner.setColors(C::Tips, 501, 500);
    else
        kDraftPlanner.setColors(C::Tips, 711, 710);
}

void designLimits(int layer)
{
    createLabel(C::LimitsHeading, "Limits", 43.5, 16.5, 20, layer);
    kDraftPlanner.setFont(C::LimitsHeading, 782);
    kDraftPlanner.create(C::AutoLimits, kit::ControlKind::CheckBox, "Automate Draft Limits", 100, 16.5, 25.5, 1.5,
                         layer);
    kDraftPlanner.setColors(C::AutoLimits, 15, -1);
    for (size_t i = 0; i < kLimitSlots.size(); ++i) {
        const LimitSlot& s = kLimitSlots[i];
        const double column = 43.5 + 7.5 * static_cast<double>(i);
        createLabel(s.label, draftLimitLabel(s.pool, 0).substr(0, draftLimitLabel(s.pool, 0).find(' ')), column,
                    18.25, 7.25, layer);
        kDraftPlanner.create(s.slider, kit::ControlKind::Slider, "0", column, 19.75, 7.25, 1.5, layer);
        kDraftPlanner.call(kit::setSliderRange, s.slider, 0, 6);
    }
}

void designButtons(int layer)
{
    kDraftPlanner.create(C::ButtonPanelLeft, kit::ControlKind::Canvas, "", 43.5, 21.75, 21, 2.75, layer);
    kDraftPlanner.create(C::ButtonPanelRight, kit::ControlKind::Canvas, "", 66, 21.75, 16, 2.75, layer);
    kDraftPlanner.call(kit::canvasClear, C::ButtonPanelLeft);
    kDraftPlanner.call(kit::canvasClear, C::ButtonPanelRight);
    const std::string f = form();
    for (size_t i = 0; i < kPictureButtons.size(); ++i) {
        const PictureButton& b = kPictureButtons[i];
        const double column = i < 4 ? 44.25 + 5.0 * static_cast<double>(i) : 66.75 + 5.0 * static_cast<double>(i - 4);
        kDraftPlanner.create(b.control, kit::ControlKind::PictureButton, "", column, 22.125, 4, 2, layer);
        const std::string picture = loadPictureFile(nb_prog_loc + "skn\\" + b.picture, 0, 0, true);
        if (!picture.empty())
            kDraftPlanner.call(kit::setPicture, b.control, picture);
        kit::subclassControl(f, kDraftPlanner.id(b.control), true);
    }
    kDraftPlanner.enable(C::Print, moduleReady(moduleServices().printDraftCard));
    kDraftPlanner.create(C::Trash, kit::ControlKind::Canvas, "", 120.5, 21.5, 5, 3, layer);
}

// ---- Pool search --------------------------------------------------------------

void search(int value)
{
    const int pool = draftPoolOfChoice(value, gDraftListMode);
    if (pool == 0)
        return;
    gDraftListMode = pool;
    DraftSearch s;
    s.pool = pool;
    s.rosterFlag = 1;
    s.mode = "draft";
    s.hands = handFilter();
    s.sort = gDraftFilter;
    if (supplementalLayer()) {
        s.era = gLeague.gLeagueStructure.get(10, 9);
        s.layer = "sup";
    } else {
        s.era = gLeague.gLeagueStructure.get(6, 2);
        s.layer = "reg";
    }
    const int last = draftListFill(s);
    if (gDraftPlanList.get(0).empty()) {
        kit::msgBox(form(), kPoolSearchTitle, "No Players Found in Pool # " + std::to_string(pool), "OK");
        return;
    }
    Form4_DraftPoolFill(last);
}

// ---- Limits ----------------------------------------------------------------------

void limitMoved(const LimitSlot& s, int value)
{
    gLeague.gDraftPoolLimit.set(s.pool, value);
    showTips(runDraftLimitsCheck());
    setLimitLabel(s, value);
}

void layerClicked(C box, bool nowChecked)
{
    if (box == C::Regular) {
        if (nowChecked)
            kDraftPlanner.setChecked(C::Supplemental, false);
        else
            kDraftPlanner.setChecked(C::Supplemental, gLeague.gUseSupplementalDraft == "Y");
    } else {
        kDraftPlanner.setChecked(C::Regular, !nowChecked);
    }
    runDraftLimitsCheck();
    // the window's start step sets the value sort; the search runs after it
    kManagerControls.post(ManagerControlsControl::Form, kit::EvPosted, 6);
    postSearch();
}

// ---- Buttons ---------------------------------------------------------------------

void eraseCard()
{
    for (long s = 1; s <= 40; ++s) {
        gLeague.gDraftCardPick.set(s, std::string());
        gLeague.gDraftCardPickNo.set(s, 0);
    }
    Form4_DraftPoolFill(gDraftListSel);
    Form4_DraftCardFill(1);
}

void eraseTags()
{
    for (long i = 1; i <= 20; ++i)
        gLeague.gDraftCardExtraA.set(i, std::string());
    Form4_DraftPoolFill(gDraftListSel);
    Form4_DraftCardFill(1);
}

void stopDrafting()
{
    if (countMarker(gLeague.gLeagueSetting.get(1), "draft") != 1) {
        kit::msgBox(form(), kStopDraftingTitle,
                    "{i}This league is not presently in the drafting season. If it were, pressing this button would "
                    "indicate to the commissioner that you had finished drafting.",
                    "OK");
        return;
    }
    const std::string answer =
        kit::msgBox(form(), kStopDraftingTitle,
                    "{i}By clicking 'Yes' you will clear your draft card and indicate to the commissioner that you "
                    "don't want any players in the next draft event! Don't do this unless you're sure what it means! "
                    "Are you done drafting players for the upcoming season?",
                    "Yes|No");
    if (answer != "Yes")
        return;
    for (long s = 1; s <= kDraftCardSlots; ++s) {
        gLeague.gDraftCardPick.set(s, std::string());
        gLeague.gDraftCardPickNo.set(s, 0);
    }
    Form4_DraftCardFill(-1);
    // the sender uploads the file: it must hold the emptied card before D is queued
    if (saveDraftCard() == 1)
        ftpSendQueue("add", "D");
}

void buttonClicked(C c)
{
    switch (c) {
    case C::Picks:
        FORM52_Display("FORM4");
        break;
    case C::EraseCard:
        eraseCard();
        break;
    case C::Stop:
        stopDrafting();
        break;
    case C::Print:
        if (const auto& print = moduleServices().printDraftCard; moduleReady(print))
            print(gLeagueAlias);
        break;
    case C::Archive:
        FORM54_Display("FORM4");
        break;
    case C::EraseTags:
        eraseTags();
        break;
    case C::DraftTips:
        kDraftPlanner.setText(C::Tips, draftingTips(1));
        break;
    default:
        break;
    }
}

bool pictureButtonEvent(int cid, int cmsg)
{
    for (size_t i = 0; i < kPictureButtons.size(); ++i) {
        if (kDraftPlanner.id(kPictureButtons[i].control) != cid)
            continue;
        if (cmsg == kit::EvClick) {
            buttonClicked(kPictureButtons[i].control);
        } else if (cmsg == kit::EvButtonDown || cmsg == kit::EvButtonUp || cmsg == kit::EvMouseEnter ||
                   cmsg == kit::EvMouseLeave) {
            PressState& p = gPress[i];
            pictureButtonPress(form(), cid, cmsg, p.left, p.top, p.saved, p.down);
        }
        return true;
    }
    return false;
}

// The pool list's events: a click on the database icon opens the workbench
// for the player; drags start from its rows.
void poolListEvent(int cmsg, int cval)
{
    if (cmsg == kit::EvDragStart) {
        setDraftDragTile(C::Pool, fieldOfText(draftPoolRowLine(cval), 3, ','));
        return;
    }
    if (cmsg != kit::EvListClick || kit::lvClickedColumn(form(), kDraftPlanner.id(C::Pool)) != 0)
        return;
    const std::string line = draftPoolRowLine(cval);
    const auto& workbench = moduleServices().workbench;
    if (line.empty() || !moduleReady(workbench))
        return;
    const std::string group = supplementalLayer() ? "SD" : "RD";
    workbench("Form4", draftWorkbenchKey(line, group));
}

} // namespace
} // namespace manager_tab_draft_cpp

int draftPoolOfChoice(int value, int lastPool)
{
    if (value == -1)
        return lastPool;
    if (value >= 1 && value <= 4)
        return value;
    if (value >= 5 && value <= 11)
        return value + 1;
    return 0;
}

void Form4_DraftPoolSearch(int value)
{
    using namespace manager_tab_draft_cpp;
    search(value);
}

void Form4_DraftPoolFill(int lastIndex)
{
    using namespace manager_tab_draft_cpp;
    const std::string f = form();
    form4BuildTab(static_cast<int>(ManagerTabLayer::Draft)); // the workbench fills it before its first showing
    if (!exists(C::Pool))
        return;
    const int list = kDraftPlanner.id(C::Pool);
    kit::lvSetRedraw(f, list, false);
    kit::lvClear(f, list);
    gPoolRowIndex.clear();
    const long last = std::min<long>(lastIndex, std::min(gDraftPoolList.ubound(), gDraftPlanList.ubound()));
    for (long j = 0; j <= last; ++j) {
        const std::string display = gDraftPoolList.get(j);
        const std::string plan = gDraftPlanList.get(j);
        if (valText(fieldOfText(display, 1, ',')) <= 0)
            continue;
        const std::string pos = fieldOfText(display, 3, ',');
        const int row = kit::lvAddRow(f, list,
                                      {"", fieldOfText(display, 1, ','), fieldOfText(display, 2, ','),
                                       pos.find("OEB") != std::string::npos ? fieldOfText(display, 6, ',') : pos,
                                       poolName(display, plan)});
        const int image = tagged(fieldOfText(plan, 3, ',')) ? kImageTagged
                          : !onCard(plan)                   ? kImageDatabase
                                                            : kImageOnCard;
        kit::lvSetCellImage(f, list, row, 0, image);
        gPoolRowIndex.push_back(j);
    }
    kit::lvSetRedraw(f, list, true);
}

std::vector<std::string> draftPoolRowLines()
{
    using namespace manager_tab_draft_cpp;
    std::vector<std::string> lines;
    for (long j : gPoolRowIndex)
        lines.push_back(j <= gDraftPlanList.ubound() ? gDraftPlanList.get(j) : std::string());
    return lines;
}

long draftPoolRowIndex(int row)
{
    using namespace manager_tab_draft_cpp;
    if (row < 0 || row >= static_cast<int>(gPoolRowIndex.size()))
        return -1;
    const long j = gPoolRowIndex[static_cast<size_t>(row)];
    return j <= gDraftPlanList.ubound() ? j : -1;
}

std::string draftPoolRowLine(int row)
{
    const long j = draftPoolRowIndex(row);
    return j < 0 ? std::string() : gDraftPlanList.get(j);
}

std::string draftWorkbenchKey(const std::string& line, const std::string& group)
{
    const int dbId = static_cast<int>(valText(fieldOfText(line, 7, ',')));
    return "1," + fieldOfText(line, 3, ',') + "," + fieldOfText(line, 7, ',') + "," + fieldOfText(line, 8, ',') + "," +
           fieldOfText(line, 9, ',') + "," + group + "," + db1Get(dbId, 1);
}

void setDraftDragTile(DraftPlannerControl source, const std::string& number)
{
    using namespace manager_tab_draft_cpp;
    // one tile at a time: the previous drag's is freed
    static std::string tile;
    kit::imageListCreate(kDragTileList, 135, 135);
    addPlayerPhotoTile(static_cast<int32_t>(valText(number)), 0, kDragTileList,
                       source == C::Pool ? "$HLXICONTOUCH" : "$HLXICONUPDOWN");
    const int count = kit::imageListCount(kDragTileList);
    const std::string picture = count > 0 ? kit::imageListPicture(kDragTileList, count - 1) : std::string();
    kDraftPlanner.call(kit::setDragPicture, source, picture);
    if (!tile.empty())
        kit::pictureFree(tile);
    tile = picture;
}

std::string runDraftLimitsCheck()
{
    using namespace manager_tab_draft_cpp;
    const bool autoBox = exists(C::AutoLimits) && kDraftPlanner.checked(C::AutoLimits);
    const std::string tips = exists(C::Tips) ? kDraftPlanner.text(C::Tips) : std::string();
    const DraftLimitsResult r = draftLimitsCheck(autoBox, tips);
    applyDraftSliderMoves(r.moves);
    if (r.question.ask) {
        const std::string answer = kit::msgBox(form(), r.question.title, r.question.text + "{?}", "Yes|No");
        kDraftPlanner.setText(C::Tips, draftUnitsAnswer(gLeague, r.question, answer == "Yes"));
    }
    return r.text;
}

DraftPlannerControl draftLimitSliderOf(int pool)
{
    using namespace manager_tab_draft_cpp;
    const LimitSlot* s = limitSlotOfPool(pool);
    return s ? s->slider : DraftPlannerControl{};
}

DraftPlannerControl draftLimitLabelOf(int pool)
{
    using namespace manager_tab_draft_cpp;
    const LimitSlot* s = limitSlotOfPool(pool);
    return s ? s->label : DraftPlannerControl{};
}

void applyDraftSliderMoves(const std::vector<SliderMove>& moves)
{
    using namespace manager_tab_draft_cpp;
    for (const SliderMove& m : moves) {
        const LimitSlot* s = limitSlotOfPool(m.pool);
        if (!s || !exists(s->slider))
            continue;
        kDraftPlanner.call(kit::setSliderValue, s->slider, m.value);
        setLimitLabel(*s, m.value);
    }
}

void placeDraftTab()
{
    using namespace manager_tab_draft_cpp;
    if (!exists(C::Card))
        return;
    const kit::Place p = kit::formPlaceOf(form());
    const double w = std::max(127.0, p.width), h = std::max(47.0, p.height);
    const double bottom = h - 2.25;
    const double left = 43.5, right = w - 1.5, width = right - left;
    kDraftPlanner.place(C::Background, 0, 6.25, w, h - 7.75);
    kDraftPlanner.place(C::Pool, 1.5, 16.25, 40.5, bottom - 16.25);
    const double half = (width - 1.5) / 2;
    kDraftPlanner.place(C::DetailsHeading, left, 6.75, half, 1.5);
    kDraftPlanner.place(C::Information, left, 8.5, half, 7.5);
    kDraftPlanner.place(C::Tips, left + half + 1.5, 6.75, half, 9.25);
    kDraftPlanner.place(C::AutoLimits, right - 25.5, 16.5, 25.5, 1.5);
    const double slot = width / static_cast<double>(kLimitSlots.size());
    for (size_t i = 0; i < kLimitSlots.size(); ++i) {
        const double column = left + slot * static_cast<double>(i);
        kDraftPlanner.place(kLimitSlots[i].label, column, 18.25, slot - 0.25, 1.5);
        kDraftPlanner.place(kLimitSlots[i].slider, column, 19.75, slot - 0.25, 1.5);
    }
    kDraftPlanner.place(C::Trash, right - 5, 21.5, 5, 3);
    kDraftPlanner.place(C::Card, left, 25, width, bottom - 25);
}

namespace manager_tab_draft_cpp {
namespace {

// The tab placed for the window's size with the pictures of the surfaces
// that moved or grew.
void layoutDraftTab()
{
    placeDraftTab();
    const std::string f = form();
    sizeToCanvasLater(f, kDraftPlanner.id(C::Background), nb_prog_loc + "skn\\draft_plannerBg.jpg");
    kDraftPlanner.call(kit::canvasClear, C::Trash);
    HLX_DrawPNGToCanvas(f, kDraftPlanner.id(C::Trash), nb_prog_loc + "skn\\trash.png",
                        kit::colorValue(gClassicSkin != 0 ? 746 : 752), false, 4, false);
}

} // namespace
} // namespace manager_tab_draft_cpp

void draftPlannerFilled()
{
    using namespace manager_tab_draft_cpp;
    if (!exists(C::Card))
        return;
    layoutDraftTab();
    for (const LimitSlot& s : kLimitSlots)
        setLimitLabel(s, gLeague.gDraftPoolLimit.get(s.pool));
    Form4_DraftCardFill(1);
    // the draft text first, then what the limit check found
    const std::string check = kDraftPlanner.text(C::Tips);
    const std::string seed = fieldOfText(draftSeedBuildText(), 1, '|');
    kDraftPlanner.setText(C::Tips, trimWhitespace(check).empty() ? seed : seed + "\r\n\r\n" + check);
}

void designDraftTab(int layer)
{
    using namespace manager_tab_draft_cpp;
    kDraftPlanner.create(C::Background, kit::ControlKind::Canvas, "", 0, 6.25, 127, 39.25, layer);
    kDraftPlanner.call(kit::canvasClear, C::Background);
    designPoolSide(layer);
    designDetails(layer);
    designLimits(layer);
    designButtons(layer);
    designDraftCard(layer);
    // the window's dispatcher answers the tooltip requests of these
    for (int id = static_cast<int>(C::SortByName); id <= static_cast<int>(C::Background); id += 5)
        if (const std::string tip = form4FixedTooltip(id); !tip.empty())
            kit::setTooltip(form(), id, tip);
    Form4_DraftCardFill(1);
}

bool draftTabEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_tab_draft_cpp;
    if (cid < static_cast<int>(C::SortByName) || cid > static_cast<int>(C::Background))
        return false;
    if (pictureButtonEvent(cid, cmsg))
        return true;
    if (const LimitSlot* s = limitSlotOfSlider(cid)) {
        if (cmsg == kit::EvChange)
            limitMoved(*s, cval);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Draft not more than  " + std::to_string(gLeague.gDraftPoolLimit.get(s->pool)));
        return true;
    }
    switch (static_cast<C>(cid)) {
    case C::PoolChoice:
        if (cmsg == kit::EvChange || cmsg == kit::EvPosted)
            search(cval);
        break;
    case C::SortByName:
    case C::SortByValue:
        if (cmsg == kit::EvClick) {
            gDraftFilter = static_cast<C>(cid) == C::SortByName ? "A..Z" : "0..9";
            postSearch();
        }
        break;
    case C::HandAll:
    case C::HandLefties:
    case C::HandRighties:
        if (cmsg == kit::EvClick)
            postSearch();
        break;
    case C::Regular:
    case C::Supplemental:
        if (cmsg == kit::EvClick)
            layerClicked(static_cast<C>(cid), cval != 0);
        break;
    case C::Units:
        if (cmsg == kit::EvChange) {
            gLeague.gDraftCardOption.set(1, kDraftPlanner.text(C::Units));
            runDraftLimitsCheck();
        }
        break;
    case C::AutoLimits:
        if (cmsg == kit::EvClick)
            regWriteString(HKEY_CURRENT_USER, kProgramKey, "draflimits_auto", cval != 0 ? "1" : "0");
        break;
    case C::Pool:
        if (!draftListLookEvent(C::Pool, cmsg, cval))
            poolListEvent(cmsg, cval);
        if (cmsg == kit::EvCursor)
            cancel = 1;
        break;
    case C::Card:
    case C::Trash:
        draftCardEvents(static_cast<C>(cid), cmsg, cval, cancel);
        break;
    default:
        break;
    }
    return true;
}
