// The player workbench's own events and its player loader: the opening
// (fonts, skin colours, filters, photo, legend), the load of the player that
// the window posts to itself (header, ranks, biography, lists, group
// lists; read on a worker, shown when its answer comes), the redraw after
// sizing and the closing that stores the place.
//
// Unlike the window's first design, a load without a player (an empty key
// or a player without a card) empties the header, the ranks, the photo, the
// biography and the history lists, so that one player's name never stands
// over another's lists.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engines/scouting/groups.h"
#include "engines/stats/player_card.h"
#include "engines/stats/sim_lists.h"
#include "engines/stats/teamname.h"
#include "frame/errortrap.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formstyle.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "ui/serverreply.h"
#include "windows/personnel/personnel_bio.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_history.h"
#include "windows/workbench/player_workbench_lists.h"
#include "windows/workbench/player_workbench_profiles.h"
#include "windows/workbench/player_workbench_shared.h"

int gEraRankTrend = 0, gTotalRankTrend = 0, gPoolRankTrend = 0;
int gWorkbenchLoading = 0;

namespace player_workbench_load_cpp {
namespace {

using C = WorkbenchControl;

int gWorkbenchResized = 0; // -1 once a sizing has armed the redraw
int gLoads = 0;            // loads done since the program started

const char* const kPlaceSize = "[DISDATABASE]";
const char* const kPlacePlace = "[DISDATABASELOC]";
constexpr double kPlaceMaxWidth = 213, kPlaceMaxHeight = 60;

std::string form() { return kWorkbench.name(); }
int keyNumber(int field) { return workbenchKeyNumber(gWorkbenchPlayer, field); }

// ---- opening ------------------------------------------------------------------

// The owner's own groups, items 0 to 2, each with the length its team name is
// shortened to in the item.
struct OwnGroup {
    const char* suffix;
    int nameLength;
};
const OwnGroup kOwnGroups[] = {{" Roster", 10}, {" Reserves", 4}, {" Draft Card", 4}};

std::string ownTeamName()
{
    const LeagueData& d = gLeague;
    return d.gMyTeam >= 1 && d.gMyTeam <= d.gNumTeams ? d.gTeamName.value(d.gMyTeam) : "";
}

// The group filter's items: the owner's roster, reserves and draft card, the
// league, the two drafts, the waivers, the teams and the eras.
void groupFilterFill()
{
    const LeagueData& d = gLeague;
    const std::string team = ownTeamName();
    std::vector<std::string> items;
    for (const OwnGroup& g : kOwnGroups)
        items.push_back(shortTeamName(team, g.nameLength) + g.suffix);
    items.push_back(gLeagueAlias + " Lg");
    for (const char* item : {"Regular Draft", "Supplemental Draft", "Waivers"})
        items.emplace_back(item);
    for (int t = 1; t <= d.gNumTeams; ++t)
        items.push_back(d.gTeamName.value(t));
    for (int era = 1; era <= 19; ++era)
        items.push_back("HLX Era " + gEraRange.value(era));
    kWorkbench.clearItems(C::GroupFilter);
    kWorkbench.addItems(C::GroupFilter, items);
    kWorkbench.select(C::GroupFilter, workbenchGroupItem(gWorkbenchGroup, gWorkbenchTeam, d.gMyTeam));
}

// The skin's colours of the captions and header labels (of the pages made:
// a page made later takes them as it is made).
void skinColours()
{
    const auto colours = [](C c, int foreground, int background) {
        if (workbenchMade(c))
            kWorkbench.setColors(c, foreground, background);
    };
    for (C c : {C::OffenseCaption, C::DefenseCaption, C::AwayHomeBatCaption, C::LeftRightBatCaption,
                C::PitchingCaption, C::AwayHomePitchCaption, C::LeftRightPitchCaption, C::SimBatCaption,
                C::SimDefCaption, C::SimPitchCaption, C::DrillPitchCaption, C::DrillBatCaption, C::Units,
                C::PlayerName, C::GraphContextCaption})
        colours(c, 605, 606);
    colours(C::TotalRank, 614, 606);
    for (C c : {C::EraRank, C::PoolRank})
        colours(c, 600, 606);
    for (C c : {C::Bats, C::Throws, C::EraPool})
        colours(c, 600, 610);
    for (C c : {C::MinIp, C::MinPa})
        colours(c, 15, 633);
}

// The export page's boxes wait for a database to be chosen.
void exportChoicesOff()
{
    for (C c : {C::ExportMinPa, C::ExportMinIp, C::FirstSeason, C::LastSeason, C::ExportDepth, C::ExportPool,
                C::BuildSheet})
        kWorkbench.enable(c, false);
}

// The key of the player the header shows ("" none): the search and drill-down
// pages made later show him too.
std::string gShownKey;

// The sim lists' captions as a load gives them (the Defense list's is the
// Batting list's), on the pages made.
void simCaptions()
{
    const std::string batting =
        "Sim Batting History (Limited to Players in Batting Pools, Minimum =" + numText(100) + " PA)";
    const std::string pitching =
        "Sim Pitching History (Limited to Players in Pitching Pools, Minimum =" + numText(30) + " IP)";
    for (C c : {C::SimBatCaption, C::SimDefCaption, C::SimPitchCaption})
        if (workbenchMade(c))
            kWorkbench.setText(c, c == C::SimPitchCaption ? pitching : batting);
}
bool gSimCaptionsSet = false; // a load gave them (the pages made later take them)

void controlsExist()
{
    const std::string f = form();
    gCompareMode = 0;
    gNormCachePlayer = 0;
    kWorkbench.setText(C::OffenseCaption, "Historical Record - Offense");
    kWorkbench.setText(C::PitchingCaption, "Historical Record - Pitching");
    const std::string icon = programPicture("$HLXICON5");
    if (!icon.empty()) {
        kit::formSetIcon(f, icon);
        kit::pictureFree(icon);
    }
    kit::setTooltipDelays(f, 1500, 5000, 1500);
    skinColours();
    formSizeRestore(f, kPlaceSize, kPlacePlace, kPlaceMaxWidth, kPlaceMaxHeight);
    workbenchLayout(); // the lists take the room of the size it opens at
    if (gListFontSet == 1)
        kit::formSetOpacity(f, 0); // unseen until it fades in
    if (gWorkbenchGroup != "W")
        gSimDayNumber = textToInt(trimBlanks(numberedField(gLeague.gSimDate, 1, ':')));

    groupFilterFill();
    if (gWorkbenchGroup == "R")
        gWorkbenchPool = 0;
    kWorkbench.select(C::PoolFilter, workbenchPoolItem(gWorkbenchPool));
    if (gWorkbenchGroup == "W")
        kWorkbench.enable(C::GroupFilter, false);

    const int pool = keyNumber(5);
    if (pool >= 0 && pool <= 4 && !workbenchKeyField(gWorkbenchPlayer, 5).empty())
        kWorkbench.post(C::Tabs, kit::EvPosted, 3); // "Pitching"
    else if (pool >= 6 && pool <= 12)
        kWorkbench.post(C::Tabs, kit::EvPosted, 1); // "Hitting and Defense"

    // (the pages not made yet take these as they are made)
    if (workbenchMade(C::BuildSheet))
        exportChoicesOff();
    if (workbenchMade(C::PitchSplit)) {
        kWorkbench.select(C::PitchSplit, 0);
        kWorkbench.select(C::BatSplit, 0);
    }
    kit::setFocus(f, 0);

    workbenchPhotoShow(keyNumber(2));
    workbenchPanelsPaint();
    workbenchTrendPaint(C::EraTrend, gEraRankTrend);
    workbenchTrendPaint(C::TotalTrend, gTotalRankTrend);
    workbenchTrendPaint(C::PoolTrend, gPoolRankTrend);
    kWorkbench.post(C::Form, kit::EvPosted, 0);
}

void started()
{
    gWorkbenchLoading = 0;
    if (kit::formExists("FORM11"))
        kit::formClose("FORM11");
    Form8_PlayerListFill(gWorkbenchGroupCount);
    if (gListFontSet == 1)
        kit::formFade(form(), 50, 100, 5, gTransitionDelay);
}

// ---- the load ------------------------------------------------------------------
//
// A load is asked on the GUI thread and read on a worker: the ask takes a
// snapshot (the card's scope, the group list's entries), shows the key's name
// at once and empties the history lists; the worker reads the card, the
// ranks and the rows of the history and sim statistics lists; the answer is
// shown on the GUI thread, which alone publishes the card and fills the
// controls. Only the newest ask is shown: an answer that a later ask (another
// player chosen meanwhile, the window opened anew) has overtaken is dropped.

// The history lists in the order the load fills them.
const HistoryList kHistoryOrder[] = {HistoryList::Pitching,    HistoryList::Offense,      HistoryList::AwayHomeBat,
                                     HistoryList::LeftRightBat, HistoryList::Defense,      HistoryList::AwayHomePitch,
                                     HistoryList::LeftRightPitch};
// The sim statistics lists in the order the load fills them.
const SimList kSimOrder[] = {SimList::Batting, SimList::Pitching, SimList::Defense};

struct LoadAsk {
    PlayerCardScope card;
    int compareMode = 0;                  // 0 plain: the worker makes the history rows too
    bool groupLists = false;              // the group's sim statistics lists come with it
    std::vector<std::string> entries;     // the group list's entries 0 to last
    int last = -1;
};

struct LoadAnswer {
    PlayerCard card;
    std::string eraRank, poolRank, totalRank;
    std::vector<std::vector<std::vector<std::string>>> history; // by kHistoryOrder (plain cards only)
    std::vector<SimListRows> sim;                                // by kSimOrder
};

unsigned gLoadAsked = 0; // the newest ask; an answer of an older one is dropped

// The worker's part: the data folder's files and the snapshot, nothing else.
LoadAnswer loadRead(const LoadAsk& ask)
{
    LoadAnswer a;
    const std::string& key = ask.card.key;
    a.card = playerCardRead(ask.card);
    if (!key.empty() && !a.card.header.empty()) {
        const int number = workbenchKeyNumber(key, 2), pool = workbenchKeyNumber(key, 5);
        a.eraRank = rankingsGet(number, pool, 2);
        a.poolRank = rankingsGet(number, pool, 3);
        a.totalRank = rankingsGet(number, pool, 1);
        if (ask.compareMode == 0)
            for (HistoryList list : kHistoryOrder)
                a.history.push_back(historyRowsOf(list, a.card.rows, a.card.simId));
    }
    if (ask.groupLists)
        for (SimList list : kSimOrder)
            a.sim.push_back(simListRows(list, ask.entries, ask.last, key));
    return a;
}

// A rank label and its trend icon: "Unranked" and no icon for an unranked text.
void showRank(C label, C icon, int& trend, const std::string& prefix, const std::string& rank)
{
    if (workbenchRanked(rank)) {
        kWorkbench.setText(label, prefix + rank);
        trend = workbenchRankTrend(rank);
    } else {
        kWorkbench.setText(label, "Unranked");
        trend = 0;
    }
    workbenchTrendPaint(icon, trend);
}

// The Sim Drill-Down page (tab 8): its two lists and the four profile
// canvases, filled for the key's player when the page is shown, or on its
// next showing when another page is (gDrillPageDue).
constexpr int kDrillTab = 8;
bool gDrillPageDue = false;

void drillPageFill()
{
    gDrillPageDue = false;
    ListView12(0);
    ListView13(0);
    workbenchProfilesLoad();
}

void drillPageLoaded()
{
    if (kWorkbench.selected(C::Tabs) + 1 == kDrillTab)
        drillPageFill();
    else
        gDrillPageDue = true;
}

void showPlayer(const std::string& key, const std::string& header, const LoadAnswer& a)
{
    const int number = workbenchKeyNumber(key, 2);
    const int pool = workbenchKeyNumber(key, 5);
    const int era = workbenchKeyNumber(key, 4);
    showRank(C::EraRank, C::EraTrend, gEraRankTrend, "Era Rank: ", a.eraRank);
    showRank(C::PoolRank, C::PoolTrend, gPoolRankTrend, gPoolCode.value(pool >= 0 && pool <= 13 ? pool : 0) + " Rank: ",
             a.poolRank);
    showRank(C::TotalRank, C::TotalTrend, gTotalRankTrend, "Rank: ", a.totalRank);

    const std::string last = workbenchKeyField(key, 7);
    kWorkbench.setText(C::PlayerName, last + ", " + workbenchKeyField(key, 8));
    gShownKey = key;
    if (workbenchMade(C::SearchText))
        kWorkbench.setText(C::SearchText, last);
    kWorkbench.setText(C::Bats, "Bats: " + numberedField(header, 2, ':'));
    kWorkbench.setText(C::Throws, "Throws: " + numberedField(header, 3, ':'));
    kWorkbench.setText(C::Units, workbenchUnitsLabel(numberedField(header, 4, ':')));
    kWorkbench.setText(C::EraPool, era > 0 && era <= 19 && pool > 0 && pool <= 13
                                       ? gEraRange.value(era) + ", " + gPoolCode.value(pool)
                                       : std::string("Unknown"));
    if (workbenchMade(C::DrillPitchText)) {
        kWorkbench.setText(C::DrillPitchText, "");
        kWorkbench.setText(C::DrillBatText, "");
    }
    workbenchPhotoShow(number);
    // the biography: asked of the league server by the bound number, quotes
    // restored (asked when the search page is made, while it is not)
    if (workbenchMade(C::Biography))
        showPlayerBiography(form(), kWorkbench.id(C::Biography), number);
    if (a.history.size() == std::size(kHistoryOrder)) {
        for (size_t i = 0; i < a.history.size(); ++i)
            historyShow(kHistoryOrder[i], a.history[i]);
    } else {
        for (HistoryList list : kHistoryOrder) // an adjusted card: its rows are made of the published card
            historyFill(list, 1);
    }
}

// No player to show: nothing of the previous one stays.
void clearPlayer()
{
    gShownKey.clear();
    for (C c : {C::PlayerName, C::Bats, C::Throws, C::Units, C::EraPool, C::EraRank, C::PoolRank, C::TotalRank,
                C::Biography, C::DrillPitchText, C::DrillBatText})
        if (workbenchMade(c))
            kWorkbench.setText(c, "");
    gEraRankTrend = gTotalRankTrend = gPoolRankTrend = 0;
    for (C icon : {C::EraTrend, C::TotalTrend, C::PoolTrend})
        workbenchTrendPaint(icon, 0);
    workbenchPhotoFree();
    kit::canvasClear(form(), kWorkbench.id(C::Photo));
    workbenchHistoryClear();
}

// The group list of the ask: made anew (the key's pool for the roster, the
// reserves or a key that chose it) and shown in the player list at once;
// true when the drill-down's splits start again once the answer is shown.
bool groupListAsk()
{
    const int pool = keyNumber(5);
    bool splitsAnew = false;
    if (gWorkbenchPoolFromKey == 1 || gWorkbenchGroup == "R" || gWorkbenchGroup == "OTF") {
        gWorkbenchPool = pool;
        gWorkbenchGroupCount = GroupFill(gLeague, {gWorkbenchGroup, gWorkbenchTeam, gWorkbenchPool});
        splitsAnew = true;
        kWorkbench.select(C::PoolFilter, gWorkbenchPool >= 1 && gWorkbenchPool <= 4 ? gWorkbenchPool
                                                                                    : gWorkbenchPool - 1);
    } else {
        gWorkbenchGroupCount = GroupFill(gLeague, {gWorkbenchGroup, gWorkbenchTeam, gWorkbenchPool});
    }
    gWorkbenchPoolFromKey = 0;
    Form8_PlayerListFill(gWorkbenchGroupCount);
    return splitsAnew;
}

// The group list is still the one the ask's sim rows were made of (the
// browser may have made another meanwhile and filled the lists itself).
bool groupListUnchanged(const LoadAsk& ask)
{
    if (gWorkbenchGroupCount != ask.last)
        return false;
    for (size_t i = 0; i < ask.entries.size(); ++i)
        if (gGroupList.value(static_cast<long>(i)) != ask.entries[i])
            return false;
    return true;
}

// The GUI thread's part of an answer.
void loadShow(const LoadAsk& ask, LoadAnswer& a, bool splitsAnew)
{
    const std::string& key = ask.card.key;
    std::string header;
    if (!key.empty()) {
        if (gCompareMode == 0 && ask.compareMode == 0) {
            header = a.card.header;
            playerCardPublish(std::move(a.card));
        } else {
            // an adjusted card (chosen before the load or while it was read) is made here:
            // the normalisation cache is the GUI thread's
            a.history.clear();
            header = playerHistoryLoad(ask.card, gCompareMode);
        }
    }
    if (!key.empty() && !header.empty())
        showPlayer(key, header, a);
    else
        clearPlayer();
    if (ask.groupLists && splitsAnew) {
        gDrillPitchSplit = 0;
        gDrillBatSplit = 0;
    }
    drillPageLoaded();
    if (ask.groupLists && groupListUnchanged(ask)) {
        for (size_t i = 0; i < a.sim.size() && i < std::size(kSimOrder); ++i)
            workbenchSimListShow(kSimOrder[i], std::move(a.sim[i]), ask.last);
    }
    kWorkbench.setProgress(C::Progress, 100);
    ++gLoads;
}

// The load posted with value 1 (a player chosen in the window: his own
// lists only) or anything else (the opening: the group lists too).
void load(int value)
{
    const unsigned asked = ++gLoadAsked;
    trapErrorsWith(
        0,
        [value, asked] {
            gSimCaptionsSet = true;
            simCaptions();
            LoadAsk ask;
            ask.card = playerCardScope();
            ask.compareMode = gCompareMode;
            ask.groupLists = value != 1;
            bool splitsAnew = false;
            if (ask.groupLists) {
                splitsAnew = groupListAsk();
                ask.last = gWorkbenchGroupCount;
                for (int i = 0; i <= ask.last && i <= gGroupList.ubound(); ++i)
                    ask.entries.push_back(gGroupList.value(i));
            }
            // the header's name at once; no list of the previous player stays under it
            if (!ask.card.key.empty()) {
                kWorkbench.setText(C::PlayerName,
                                   workbenchKeyField(ask.card.key, 7) + ", " + workbenchKeyField(ask.card.key, 8));
                workbenchHistoryClear();
            }
            askServer(form(), [ask] { return loadRead(ask); },
                      [ask, asked, splitsAnew](LoadAnswer& a) {
                          if (asked != gLoadAsked)
                              return; // a newer load has overtaken this one
                          trapErrorsWith(
                              0,
                              [&] {
                                  loadShow(ask, a, splitsAnew);
                                  return 0;
                              },
                              [](int n) { return "Error " + numText(n); });
                      });
            return 0;
        },
        [](int n) { return "Error " + numText(n); });
}

// ---- sizing and closing ----------------------------------------------------------

void redraw()
{
    if (gWorkbenchLoading != 0 || gWorkbenchResized == 0)
        return;
    workbenchPhotoShow(gWorkbenchPlayer.empty() ? 0 : keyNumber(2));
    workbenchPanelsPaint();
    workbenchTrendPaint(C::EraTrend, gEraRankTrend);
    workbenchTrendPaint(C::TotalTrend, gTotalRankTrend);
    workbenchTrendPaint(C::PoolTrend, gPoolRankTrend);
}

void closing()
{
    const std::string f = form();
    workbenchPhotoFree();
    formSizeSave(f, kPlaceSize, kPlacePlace, kPlaceMaxWidth, kPlaceMaxHeight);
    if (gListFontSet == 1)
        kit::formFade(f, 50, 0, 5, gTransitionDelay);
    workbenchFreeFonts();
    gWorkbenchResized = 0;
    gDrillPageDue = false;
    gShownKey.clear();
    gSimCaptionsSet = false;
    workbenchSimListsForget();
    ++gLoadAsked; // an answer still on its way was for this window: it is dropped
}

} // namespace
} // namespace player_workbench_load_cpp

// ---- the window's own events --------------------------------------------------------

void workbenchFormEvent(int cmsg, int cval, int& cancel)
{
    using namespace player_workbench_load_cpp;
    switch (cmsg) {
    case kit::EvCreating:
        gWorkbenchLoading = -1;
        gWorkbenchGroup = workbenchKeyField(gWorkbenchPlayer, 6);
        break;
    case kit::EvStarted: controlsExist(); break; // the design is done
    case kit::EvShown: started(); break;
    case kit::EvPosted: load(cval); break;
    case kit::EvSizing:
        gWorkbenchResized = -1;
        cancel = 0;
        break;
    case kit::EvSize: {
        // the lists follow every size; the legend drawn again at its new width
        const bool moved = workbenchLayout();
        const bool fitted = workbenchBackdropFit();
        if (gWorkbenchLoading == 0 && (moved || fitted))
            workbenchPanelsPaint(); // a size the owner did not drag (maximised, restored)
        redraw();
        break;
    }
    case kit::EvCloseRequest: break; // the window closes as asked; closing stores its place
    case kit::EvClose: closing(); break;
    default: break;
    }
}

void workbenchLayerMade(int layer)
{
    using namespace player_workbench_load_cpp;
    skinColours();
    workbenchLayout();
    switch (layer) {
    case 5:
    case 6:
    case 7:
        if (gSimCaptionsSet)
            simCaptions();
        break;
    case 8:
        kWorkbench.select(C::PitchSplit, 0);
        kWorkbench.select(C::BatSplit, 0);
        gDrillPageDue = true; // filled for the player shown as it is shown
        for (C panel : {C::PitcherHitProfile, C::PitchProfile, C::BatProfile, C::DefProfile})
            workbenchPanelPaint(panel);
        break;
    case 9:
        workbenchPanelPaint(C::SearchBackdrop);
        if (!gShownKey.empty()) {
            kWorkbench.setText(C::SearchText, workbenchKeyField(gShownKey, 7));
            showPlayerBiography(form(), kWorkbench.id(C::Biography), workbenchKeyNumber(gShownKey, 2));
        }
        break;
    case 10:
        workbenchPanelPaint(C::ExportBackdrop);
        exportChoicesOff();
        break;
    default:
        break;
    }
}

void workbenchTabShown(int tab)
{
    using namespace player_workbench_load_cpp;
    if (tab == kDrillTab && gDrillPageDue)
        drillPageFill();
}

std::string workbenchGroupName(int item)
{
    using namespace player_workbench_load_cpp;
    if (item >= 0 && item < static_cast<int>(std::size(kOwnGroups)))
        return ownTeamName() + kOwnGroups[static_cast<size_t>(item)].suffix;
    return item >= 0 && item < kWorkbench.itemCount(C::GroupFilter) ? kWorkbench.itemText(C::GroupFilter, item)
                                                                    : std::string();
}

int workbenchLoadsDone()
{
    using namespace player_workbench_load_cpp;
    return gLoads;
}

// ---- pure rules ------------------------------------------------------------------

int workbenchGroupItem(const std::string& group, int workbenchTeam, int myTeam)
{
    if (group == "R")
        return workbenchTeam == myTeam ? 0 : workbenchTeam + 6;
    if (group == "OTF")
        return 1;
    if (group == "DC")
        return 2;
    if (group == "L")
        return 3;
    if (group == "RD")
        return 4;
    if (group == "SD")
        return 5;
    if (group == "W" || group == "WS")
        return 6;
    return 0;
}

int workbenchPoolItem(int pool)
{
    if (pool >= 0 && pool <= 4)
        return pool;
    if (pool >= 6 && pool <= 12)
        return pool - 1;
    return -1;
}

bool workbenchRanked(const std::string& rank)
{
    const std::string before = trimBlanks(fieldOfText(rank, 1, '/'));
    return !before.empty() && valText(before) > 0;
}

int workbenchRankTrend(const std::string& rank)
{
    if (countMarker(rank, "+") == 1)
        return 1;
    if (countMarker(rank, "-") == 1)
        return 2;
    return 3;
}

std::string workbenchUnitsLabel(const std::string& units)
{
    const size_t first = units.find_first_not_of('0');
    return "Units: " + (first == std::string::npos ? std::string() : units.substr(first));
}

// ---- the openers -------------------------------------------------------------------

void workbenchCreate(const std::string& parent)
{
    if (kit::formExists(kWorkbench.name()))
        kit::formClose(kWorkbench.name());
    workbenchPicturesPrefetch(workbenchKeyNumber(gWorkbenchPlayer, 2));
    kit::allowLoadingEvents(true);
    kit::formCreate(kWorkbench.name(), "Player Workbench", 0, 0, 153, 48, "_CKZ", parent);
}

void workbenchOpenFor(const std::string& parent, const std::string& key)
{
    gWorkbenchPlayer = key;
    gWorkbenchPool = workbenchKeyNumber(key, 5);
    workbenchCreate(parent);
}

bool workbenchOpenOnRoster(const std::string& parent)
{
    LeagueData& d = gLeague;
    gWorkbenchTeam = d.gMyTeam;
    int count = GroupFill(d, {"R", gWorkbenchTeam, 1});
    if (count < 0)
        count = GroupFill(d, {"OTF", gWorkbenchTeam, 1});
    if (count < 0)
        return false;
    gSimDayNumber = textToInt(trimBlanks(numberedField(d.gSimDate, 1, ':')));
    gWorkbenchPlayer = gGroupList.value(0);
    gWorkbenchTeam = d.gMyTeam;
    gWorkbenchPoolFromKey = 1;
    if (kit::formExists(kWorkbench.name()) && kit::formMinimised(kWorkbench.name()))
        kit::formMinimise(kWorkbench.name(), false);
    else
        workbenchCreate(parent);
    return true;
}
