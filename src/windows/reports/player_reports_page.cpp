// The individual player reports page FORM33, a page of the statistical
// reports window FORM31: design, the event dispatch by control, the opening
// (size limits, the park and owner labels, the player search list), the
// refresh request, the team selector, the player search, the tabs with
// FORM31's period selector, the "Parks" button, and what FORM31 asks of the
// page. The lists' machinery is in player_lists.cpp, the painters of the
// combo items and tabs in report_painters.cpp.
#include "windows/reports/player_reports_page.h"

#include <algorithm>
#include <cstdlib>

#include "frame/message.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/ownerdraw.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/leagueloader.h"
#include "ui/module_services.h"
#include "windows/ballparks/ballpark_operations.h"
#include "windows/reports/player_lists.h"
#include "windows/reports/player_reports_batting.h"
#include "windows/reports/player_reports_pitching.h"
#include "windows/reports/report_painters.h"
#include "windows/reports/statistical_reports.h"

std::vector<std::string> gPlayerSearchList;

namespace player_reports_page_cpp {
namespace {

using C = PlayerReportsControl;
using K = kit::ControlKind;
constexpr auto& W = kPlayerReports;

constexpr double kWidth = 125, kHeight = 37;
// fonts of the page's controls
constexpr int kFontList = 331, kFontSplit = 332, kFontSearch = 333, kFontPark = 334, kFontOwner = 335,
              kFontTabs = 336;
constexpr int kFontSmall = 9; // the kit's font 9 of the team selector and the notes
// The park caption's sizes, largest first, and the room its label's margins take.
constexpr double kParkCaptionPoints[] = {16, 14, 12, 11, 10, 9};
constexpr int kParkCaptionPadding = 8;

constexpr const char* kPlaceholderItems = "Item 1|Item 2|Item 3|Item 4|Item 5|";
constexpr const char* kBatSplitItems = " AWAY - HOME|LEFT - RIGHT|EMPTY - ON BASE|PINCH - REG|1ST HALF - 2ND HALF";
constexpr const char* kPitSplitItems =
    "AWAY - HOME (A)|AWAY - HOME (B)|LEFT - RIGHT|EMPTY - ON BASE|STARTER - RELIEVER|1ST HALF - 2ND HALF";
constexpr const char* kMonthNote = "* Excludes the production of players dropped from roster.";
// the ten captions, blanks around each kept
const std::string kTabCaptions = std::string(" Batting | Batting Splits | Pitching | Pitching Splits | Defense | "
                                             "Batting by Month | Pitching by Month | Position | Pitchers Hi") +
                                 "tting | Impact";

constexpr int kTabBatting = 1, kTabPitching = 3;

std::string f() { return W.name(); }

// ---- design ---------------------------------------------------------------------------------

// All ten lists share one place below the row of selectors.
// The ten lists, by tab.
constexpr C kPlayerReportsLists[] = {
    C::Batting,        C::BattingSplits,   C::Pitching,
    C::PitchingSplits, C::Defense,         C::BattingByMonth,
    C::PitchingByMonth, C::Position,       C::PitchersHitting,
    C::Impact};
// A list's margin on either side of the page.
constexpr double kListSide = 0.4375;

// A list made with the page shows the owner's team (its making says so); one
// made later, as its tab is first shown, leaves the page's team as it is.
void playerListControl(C c, int layer)
{
    const int team = gWorkbenchTeam;
    const bool withPage = layer == kTabBatting;
    kit::allowLoadingEvents(true);
    W.create(c, K::ListView, "Filled in EZ_Loading", kListSide, 4.25, kWidth - 2 * kListSide,
                          31.25, layer, "-#OTV");
    W.setFont(c, kFontList);
    if (!withPage)
        gWorkbenchTeam = team;
    playerListFill(layer, -1);
}

void combo(C c, const std::string& items, double column, double width, int layer, int font,
           const std::string& properties)
{
    W.create(c, K::ComboBox, items, column, 2.25, width, 1.5, layer, properties);
    W.call(kit::setOwnerDrawn, c, true);
    W.setFont(c, font);
    W.select(c, 0);
}

void fitListToPage(C c, const kit::Place& page);

// A tab's list made when the tab is first shown (or something asks for one
// of its controls): as wide as the page is now, and filled when a fill was
// asked for before.
void listMade(int layer)
{
    const kit::Place page = kit::formPlaceOf(f());
    if (page.width > 0 && page.height > 0)
        fitListToPage(kPlayerReportsLists[layer - 1], page);
    playerListFillWhenMade(layer);
}

// The tabs' layers: the first one shown (made with the page), the other
// nine made when the owner first opens them.
void designTabs()
{
    for (PlayerList& list : playerLists())
        list.fillWhenMade = -1;
    playerListControl(C::Batting, 1);
    W.layerMadeWhenShown(2, [] {
        playerListControl(C::BattingSplits, 2);
        combo(C::BatSplit, kBatSplitItems, 23.5, 22, 2, kFontSplit, "$JOT");
        listMade(2);
    });
    W.layerMadeWhenShown(3, [] {
        playerListControl(C::Pitching, 3);
        listMade(3);
    });
    W.layerMadeWhenShown(4, [] {
        playerListControl(C::PitchingSplits, 4);
        combo(C::PitSplit, kPitSplitItems, 23.5, 22, 4, kFontSplit, "$JOT");
        listMade(4);
    });
    W.layerMadeWhenShown(5, [] {
        playerListControl(C::Defense, 5);
        listMade(5);
    });
    for (int layer : {6, 7}) {
        W.layerMadeWhenShown(layer, [layer] {
            const bool batting = layer == 6;
            playerListControl(batting ? C::BattingByMonth : C::PitchingByMonth, layer);
            const C note = batting ? C::BattingMonthNote : C::PitchingMonthNote;
            W.create(note, K::Label, kMonthNote, 0.5, 35.625, 60, 1.25, layer, "IL");
            W.setFont(note, kFontSmall);
            listMade(layer);
        });
    }
    for (int layer : {8, 9, 10}) {
        W.layerMadeWhenShown(layer, [layer] {
            playerListControl(kPlayerReportsLists[layer - 1], layer);
            listMade(layer);
        });
    }
}

void design()
{
    kit::defineFont(kFontList, "Arial", 10, "L+V");
    kit::defineFont(kFontSplit, "Tahoma", 9, "");
    kit::defineFont(kFontSearch, "Verdana", 8, "");
    kit::defineFont(kFontPark, "Arial", 16, "BV");
    kit::defineFont(kFontOwner, "Arial", 9, "");
    kit::defineFont(kFontTabs, "Verdana", 10, "");
    W.setColors(C::Form, 533, 530);

    // the split lists are made in the layouts of the choices held (the first ones when FORM31 loads)
    battingSplitsLayoutOfChoice();
    pitchingSplitsLayoutOfChoice();
    designTabs();

    // layer 0: the row of selectors and the tab strip
    combo(C::Team, kPlaceholderItems, 0.4375, 22.5, 0, kFontSmall, "$JOTV");
    W.setColors(C::Team, 15, 1);
    combo(C::Search, kPlaceholderItems, 102.5, 22, 0, kFontSearch, "$OTV");
    W.setColors(C::Search, 15, 1);
    W.create(C::Park, K::Label, "", 46.5, 2, 33, 2, 0, "^I");
    W.setColors(C::Park, 43, 15);
    W.setFont(C::Park, kFontPark);
    W.create(C::Owner, K::Label, "", 80, 2.375, 14, 1.25, 0, "IL");
    W.setColors(C::Owner, 43, 15);
    W.setFont(C::Owner, kFontOwner);
    W.create(C::Parks, K::Button, "Parks", 94.5, 2.25, 7.5, 1.5, 0, "T");
    W.setColors(C::Parks, 0, 10);
    W.setFont(C::Parks, kFontSmall);
    W.create(C::Tabs, K::TabStrip, kTabCaptions, 0, 0, kWidth, 1.75, 0, "OT");
    W.call(kit::setOwnerDrawn, C::Tabs, true);
    W.setColors(C::Tabs, 0, 34);
    W.setFont(C::Tabs, kFontTabs);
    W.displayLayer(kTabBatting);
}

// ---- the labels and the lists ----------------------------------------------------------------

// The park's caption in the largest of its sizes that shows it whole on one
// line of its label (a long park name takes a smaller size).
void setParkCaption(const std::string& text)
{
    const int room =
        kit::columnsToPixels(W.placeOf(C::Park).width) - kParkCaptionPadding;
    for (double points : kParkCaptionPoints) {
        kit::defineFont(kFontPark, "Arial", points, "BV");
        int width = 0, height = 0;
        kit::textSize(text, kFontPark, width, height);
        if (width <= room)
            break;
    }
    W.setFont(C::Park, kFontPark);
    W.setText(C::Park, text);
}

// The park ("name - year") and the owner of a team; both empty for any other number.
void setTeamLabels(int team)
{
    if (team < 1 || team > gLeague.gNumTeams) {
        W.setText(C::Park, "");
        W.setText(C::Owner, "");
        return;
    }
    const std::string park = gLeague.gTeamPark.value(team);
    setParkCaption(fieldOfText(park, 1, ',') + " - " + numberedField(park, 2, ','));
    W.setText(C::Owner, numberedField(gLeague.gTeamOwnership.value(team), 2, '|'));
}

void fillLists(const std::vector<int>& numbers)
{
    for (int n : numbers)
        playerListFill(n, gWorkbenchTeam);
}

// ---- the tabs --------------------------------------------------------------------------------

// Shows tab n's layer; the period selector of FORM31 only where the list follows the period.
void showTab(int tab)
{
    if (tab < 1 || tab > kPlayerListCount)
        return;
    W.displayLayer(tab);
    const bool period = tab <= 5 || tab == 9;
    if (kit::formExists(kStatisticalReports.name()))
        kStatisticalReports.show(StatisticalReportsControl::Period, period);
}

void Form33_Tabs_Events(int cmsg, int cval)
{
    if (cmsg == kit::EvChange) {
        showTab(cval + 1);
    } else if (cmsg == kit::EvPosted && cval >= 1 && cval <= kPlayerListCount) {
        W.select(C::Tabs, cval - 1);
        showTab(cval);
    }
}

// Chooses tab n as the owner would: the strip's tab and its layer.
void chooseTab(int tab)
{
    if (W.selected(C::Tabs) != tab - 1)
        W.select(C::Tabs, tab - 1);
    showTab(tab);
}

// ---- the team selector and the search --------------------------------------------------------

void Form33_TeamCombo_Events(int cmsg, int cval)
{
    if ((cmsg != kit::EvChange && cmsg != kit::EvPosted) || cval < 1)
        return;
    gWorkbenchTeam = cval;
    playerListsFill(gWorkbenchTeam);
    setTeamLabels(gWorkbenchTeam);
}

// The entry's player: the team's slot of the kind with the league number.
// When no slot carries it any more (the rosters changed since the page
// opened) the page keeps the team it shows, so lists and links agree.
void Form33_PlayerSearch_Events(int cmsg, int cval)
{
    if (cmsg != kit::EvChange || cval < 0 || cval >= static_cast<int>(gPlayerSearchList.size()))
        return;
    const std::string entry = gPlayerSearchList[static_cast<size_t>(cval)];
    const std::string key = numberedField(entry, 2, '|');
    const int team = std::atoi(numberedField(key, 1, ':').c_str());
    const std::string kind = numberedField(key, 2, ':');
    const int number = std::atoi(numberedField(key, 3, ':').c_str());
    if (team < 1 || team > gLeague.gNumTeams || (kind != "b" && kind != "p"))
        return;
    const bool batter = kind == "b";
    const int last = batter ? gLeague.brLimit : gLeague.prLimit;
    const int list = batter ? kTabBatting : kTabPitching;
    for (int s = 0; s <= last; ++s) {
        const int n = batter ? gLeague.gBatterNumber.value(team, s) : gLeague.gPitcherNumber.value(team, s);
        if (n != number)
            continue;
        gWorkbenchTeam = team;
        playerListFill(list, gWorkbenchTeam);
        W.select(C::Team, team);
        if (const PlayerList* l = playerList(list))
            playerListSelect(*l, {team, batter ? kBatterSlot : kPitcherSlot, s});
        chooseTab(list);
        for (int other = 1; other <= kPlayerListCount; ++other)
            if (other != list)
                playerListFill(other, gWorkbenchTeam);
    }
}

// The split pairs: the choice kept, the splits list laid out and filled for it.
void Form33_SplitCombo_Events(C c, int cmsg, int cval)
{
    if (cmsg != kit::EvChange || cval < 0)
        return;
    if (c == C::BatSplit)
        Form33_BatSplitSelect(cval);
    else
        Form33_PitSplitSelect(cval);
}

void Form33_ParksButton_Events(int cmsg)
{
    if (cmsg != kit::EvClick)
        return;
    FORM41_Display(kStatisticalReports.name());
}

// ---- the page's own events -------------------------------------------------------------------

void opening()
{
    const kit::Place now = kit::formPlaceOf(f());
    kit::formSetMinMax(f(), now.width, now.height, 999, 999);
    setTeamLabels(gWorkbenchTeam);
    int error = 0;
    gPlayerSearchList = playerSearchList(gLeague, &error);
    if (error != 0)
        showMessage("Error " + numText(error) + " loading league player array on Form 33.", 0);
    W.clearItems(C::Search);
    std::vector<std::string> names;
    names.reserve(gPlayerSearchList.size());
    for (const std::string& entry : gPlayerSearchList)
        names.push_back(numberedField(entry, 1, '|'));
    W.addItems(C::Search, names);
    W.select(C::Search, 0);
}

void closing()
{
    gPlayerSearchList.clear();
    gPlayerSearchList.shrink_to_fit();
    for (int font : {kFontList, kFontSplit, kFontSearch, kFontPark, kFontOwner, kFontTabs})
        kit::freeFont(font);
}

// The page as wide as the pager that holds it (or the window it stands in):
// the tab strip across it and the lists to its margins, no taller than it.
void playerReportsFitToPage()
{
    const kit::Place page = kit::formPlaceOf(f());
    if (page.width <= 0 || page.height <= 0)
        return;
    W.place(C::Tabs, 0, 0, page.width, 1.75);
    // (a list whose tab is not made yet is fitted as it is made)
    for (int layer = 1; layer <= kPlayerListCount; ++layer)
        if (W.layerMade(layer))
            fitListToPage(kPlayerReportsLists[layer - 1], page);
}

void fitListToPage(C c, const kit::Place& page)
{
    const kit::Place p = W.placeOf(c);
    W.place(c, kListSide, p.row, page.width - 2 * kListSide, std::min(p.height, page.height - p.row));
}

void FORM33_FormEvents(int cmsg, int cval, int& cancel)
{
    switch (cmsg) {
    case kit::EvSize: playerReportsFitToPage(); break;
    case kit::EvShown: opening(); break;
    case kit::EvPosted:
        if (cval == kPlayerReportsRefresh) {
            W.select(C::Team, gWorkbenchTeam);
            fillLists({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        }
        break;
    case kit::EvCloseRequest: cancel = 1; break;
    case kit::EvClose: closing(); break;
    default: break;
    }
}

// An owner-drawn combo's measure and paint in the font; false for other events.
bool comboPaint(C c, int cmsg, int font)
{
    if (cmsg == kit::EvMeasureItem) {
        Form33_SplitCombo_Measure(font);
        return true;
    }
    if (cmsg != kit::EvOwnerDraw)
        return false;
    if (c == C::Search)
        Form33_PlayerSearch_Draw(f(), W.id(c), font);
    else
        Form33_SplitCombo_Draw(f(), W.id(c), font);
    return true;
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid != 0)
        if (PlayerList* list = playerListOfControl(cid)) {
            playerListEvents(*list, cmsg, cval);
            return;
        }
    const C c = static_cast<C>(cid);
    switch (c) {
    case C::Form: FORM33_FormEvents(cmsg, cval, cancel); break;
    case C::BatSplit:
    case C::PitSplit:
        if (!comboPaint(c, cmsg, kit::controlFont(f(), cid)))
            Form33_SplitCombo_Events(c, cmsg, cval);
        break;
    case C::Team:
        if (!comboPaint(c, cmsg, kFontSmall))
            Form33_TeamCombo_Events(cmsg, cval);
        break;
    case C::Search:
        if (!comboPaint(c, cmsg, kit::controlFont(f(), cid)))
            Form33_PlayerSearch_Events(cmsg, cval);
        break;
    case C::Parks: Form33_ParksButton_Events(cmsg); break;
    case C::Tabs:
        if (cmsg == kit::EvOwnerDraw)
            Form33_Tabs_Draw(kit::controlFont(f(), cid), kTabCaptions, 0);
        else if (cmsg == kit::EvEraseBackground)
            Form33_Tabs_EraseBackground(cancel);
        else
            Form33_Tabs_Events(cmsg, cval);
        break;
    default: break;
    }
}

// One slot's entry, or nothing (an open slot, a name starting with a blank).
void addSlot(const LeagueData& d, int team, bool batter, int slot, std::vector<std::string>& out)
{
    const std::string name = batter ? d.gBatterName.value(team, slot) : d.gPitcherName.value(team, slot);
    if (name == kOpenSlotName || name.empty() || name[0] == ' ')
        return;
    const auto& condition = batter ? d.gBatterCondition : d.gPitcherCondition;
    const auto& contract = batter ? d.gBatterContract : d.gPitcherContract;
    std::string mark;
    if (condition.value(team, slot, 0, 0) == 1)
        mark = "(T)";
    if (condition.value(team, slot, 2, 0) == 2 &&
        contract.value(team, 0, slot) + contract.value(team, 1, slot) + contract.value(team, 2, slot) == 0)
        mark = "(R)";
    const int number = batter ? d.gBatterNumber.value(team, slot) : d.gPitcherNumber.value(team, slot);
    out.push_back(playerSearchEntry(name, mark, team, batter, number));
}

} // namespace
} // namespace player_reports_page_cpp

std::string playerSearchName(const std::string& name)
{
    const std::string trimmed = trimBlanks(name);
    const size_t blank = trimmed.find(' ');
    if (blank == std::string::npos)
        return trimmed + ", ?";
    const std::string first = trimLeadingBlanks(trimmed.substr(0, blank));
    const std::string rest = trimLeadingBlanks(trimmed.substr(blank + 1));
    return rest + ", " + first;
}

std::string playerSearchEntry(const std::string& name, const std::string& mark, int team, bool batter, int number)
{
    std::string shown = playerSearchName(name);
    if (!mark.empty())
        shown += " " + mark;
    return shown + "|" + zeroPadded(team, 2) + (batter ? ":b:" : ":p:") + zeroPadded(number, 6);
}

std::vector<std::string> playerSearchList(const LeagueData& d, int* error)
{
    using namespace player_reports_page_cpp;
    std::vector<std::string> out;
    out.reserve(960);
    try {
        for (int t = 1; t <= d.gNumTeams; ++t) {
            for (int s = 0; s <= d.brLimit; ++s)
                addSlot(d, t, true, s, out);
            for (int s = 0; s <= d.prLimit; ++s)
                addSlot(d, t, false, s, out);
        }
    } catch (...) {
        // the entries built before the error stay
        if (error)
            *error = currentErrorNumber();
    }
    std::sort(out.begin(), out.end()); // by character codes, case counting
    return out;
}

void FORM33_Display(const std::string& parent, int pager)
{
    using namespace player_reports_page_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "", 0, 0, kWidth, kHeight, "K", parent);
    kit::pagerHost(parent, pager, W.name());
    // the team selector: "Please Select ...", the teams, "(Award Contenders)", on the owner's team
    W.clearItems(C::Team);
    W.addItems(C::Team, reportIndividualTeamItems());
    W.select(C::Team, gLeague.gMyTeam);
}

void playerReportsListsFill(int argument, bool withImpact)
{
    for (int n = 1; n <= kPlayerListCount; ++n)
        if (withImpact || n != kPlayerListCount)
            playerListFill(n, argument);
}

void playerReportsTeam(int team)
{
    using namespace player_reports_page_cpp;
    if (!kit::formExists(W.name()) || team < 1)
        return;
    W.select(C::Team, team);
    W.post(C::Team, kit::EvPosted, team);
}

void playerReportsTab(int tab)
{
    using namespace player_reports_page_cpp;
    if (kit::formExists(W.name()) && tab >= 1 && tab <= kPlayerListCount)
        W.post(C::Tabs, kit::EvPosted, tab);
}

WindowRoute playerReportsPageWindow()
{
    using namespace player_reports_page_cpp;
    return {W.name(), design, events, [](const std::string&) {
                // the page stands in FORM31: the window opened on the individual page
                statisticalReportsIndividualPage(gLeague.gMyTeam);
            }};
}
