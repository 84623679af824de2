// The team slot designer's tabs and its two import pages: Live Teams (the
// owner's franchises from the league server; choosing one loads it from its
// installed league into the slot) and Negro League Teams (the team seasons
// found in the player database; choosing one imports the team and fills the
// rest of the roster in up to five passes). The scans and the import passes
// run on a worker and post their result; closing the window stops them and
// drops what they would bring.
#include <atomic>
#include <memory>
#include <string>

#include "engines/customleague/slotpark.h"
#include "engines/customleague/teamimport.h"
#include "engines/parks/parkmodel.h"
#include "frame/globals.h"
#include "frame/session.h"
#include "kit/events.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "server/liveteams.h"
#include "ui/listview.h"
#include "ui/serverreply.h"
#include "windows/customleague/designer_slots.h"
#include "windows/customleague/slot_designer.h"
#include "windows/customleague/slot_designer_shared.h"

namespace slot_designer_imports_cpp {
namespace {

using C = SlotDesignerControl;

constexpr int kNegroListSlot = 103; // header slot of the Negro League Teams list
const char* const kNegroColumns = "Team{30}{L}|Season{7}{L}|Lg{5}{C}|Record{9}{C}|{0}{L}";

// What the window's workers answer to: an opening of the window. Closing it
// stops the workers (their flag) and makes their answers stale.
struct Opening {
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    int number = 0;
};
Opening gOpening;
bool gScanRunning = false;   // the Negro League Teams list is being built
bool gImportRunning = false; // an import's passes run
bool gLiveFetching = false;  // the Live Teams list is asked of the server

bool current(int opening) { return opening == gOpening.number; }

// ---- Live Teams --------------------------------------------------------------------------

void liveTeamsFill()
{
    if (gLiveFetching)
        return;
    gLiveFetching = true;
    const int opening = gOpening.number;
    askServer(kSlotDesigner.name(), [user = gUserId] { return liveTeamsFetch(user); },
              [opening](const LiveTeamsAnswer& a) {
                  if (!current(opening))
                      return;
                  gLiveFetching = false;
                  if (!a.connected)
                      return; // the next visit of the page asks again
                  if (!a.read) {
                      kit::msgBoxPlain("", a.error.empty() ? "The league server did not answer." : a.error);
                      return;
                  }
                  kSlotDesigner.clearItems(C::LiveTeams);
                  for (const std::string& item : liveTeamItems(a.rows))
                      kSlotDesigner.addItem(C::LiveTeams, item);
                  kSlotDesigner.select(C::LiveTeams, 0);
                  gLiveTeamsFilled = 1;
              });
}

// ---- Negro League Teams --------------------------------------------------------------------

struct NegroListAnswer {
    std::vector<NegroTeamRow> rows;
    bool stopped = false;
};

void negroTeamsFill()
{
    gNegroTeamsFilled = 1;
    gScanRunning = true;
    kSlotDesigner.setText(C::Status, "Searching ...");
    const int opening = gOpening.number;
    askServer(
        kSlotDesigner.name(),
        [stop = gOpening.stop, records = playerRecordCount()] {
            NegroListAnswer a;
            a.rows = negroTeamList(records, stop.get(), a.stopped);
            return a;
        },
        [opening](const NegroListAnswer& a) {
            if (!current(opening))
                return;
            gScanRunning = false;
            kSlotDesigner.setText(C::Status, "");
            if (a.stopped) {
                gNegroTeamsFilled = 0;
                return;
            }
            std::vector<std::vector<std::string>> rows;
            rows.reserve(a.rows.size());
            for (const NegroTeamRow& r : a.rows)
                rows.push_back({r.team, r.season, r.league, r.record, r.key});
            ListRedrawOff off(kSlotDesigner.name(), kSlotDesigner.id(C::NegroTeams));
            kSlotDesigner.call(kit::lvSetRows, C::NegroTeams, std::move(rows));
        });
}

// ---- The import ----------------------------------------------------------------------------

struct ImportRun {
    NegroTeamKey team;
    ImportCandidates candidates;
    int pass = 0;
};

struct PassAnswer {
    bool done = false;
    int error = 0; // the run-time error that ended the pass (0 none)
    SlotRoster roster;
};

// The places the pass filled, into the window: only empty places take a
// player, so a place the owner filled meanwhile keeps its player.
void showFilled(const SlotRoster& roster)
{
    for (int p = 1; p <= kRosterEntries; ++p) {
        const std::string& placed = roster[static_cast<size_t>(p - 1)];
        if (!placed.empty() && kSlotDesigner.text(rosterPlaceControl(p)).empty())
            slotDesignerSetPlace(p, placed);
    }
}

void importEnd()
{
    gImportRunning = false;
    kSlotDesigner.setText(C::Status, "");
    slotDesignerPostSave();
}

void runPass(const std::shared_ptr<ImportRun>& run, int mode);

// After a pass: another fill pass while a place is empty, in the mode the
// boxes say now; else the import ends.
void nextPass(const std::shared_ptr<ImportRun>& run)
{
    if (run->pass < kFillPasses && rosterHasEmptyPlace(slotDesignerRoster())) {
        const int mode = kSlotDesigner.checked(C::FillMlb) ? kFillMlb
                         : kSlotDesigner.checked(C::FillNegro) ? kFillNegro
                                                               : -1;
        if (mode >= 0) {
            ++run->pass;
            runPass(run, mode);
            return;
        }
    }
    importEnd();
}

void runPass(const std::shared_ptr<ImportRun>& run, int mode)
{
    const int opening = gOpening.number;
    askServer(
        kSlotDesigner.name(),
        [run, mode, roster = slotDesignerRoster(), stop = gOpening.stop, records = playerRecordCount()]() mutable {
            PassAnswer a;
            try {
                a.done = importPass(run->team, run->pass, mode, run->candidates, roster, records, stop.get());
            } catch (...) {
                // the places filled before the error stay; the import goes on
                a.done = true;
                a.error = currentErrorNumber();
            }
            a.roster = roster;
            return a;
        },
        [run, opening](const PassAnswer& a) {
            if (!current(opening))
                return;
            if (!a.done) {
                gImportRunning = false;
                return;
            }
            showFilled(a.roster);
            if (a.error != 0)
                kit::msgBoxPlain("", rosterImportErrorText(a.error));
            nextPass(run);
        });
}

void negroTeamImport(int row)
{
    if (row < 0 || importBusy())
        return;
    const std::string key = kSlotDesigner.call(kit::lvCell, C::NegroTeams, row, 4);
    if (key.empty())
        return;
    if (kSlotDesigner.text(C::TeamName).empty()) {
        gLastNegroTeamKey = key;
        kSlotDesigner.setText(C::TeamName, fieldOfText(key, 1, '.') + " " + numberedField(key, 4, '.'));
        slotDesignerNameHandling();
    }
    importParkAssign(key);
    auto run = std::make_shared<ImportRun>();
    run->team = negroTeamKeyOf(key);
    gImportRunning = true;
    kSlotDesigner.setText(C::Status, "Working ...");
    runPass(run, kFillNegro);
}

} // namespace
} // namespace slot_designer_imports_cpp

bool importBusy()
{
    using namespace slot_designer_imports_cpp;
    return gScanRunning || gImportRunning;
}

void tabsEvents(int cmsg, int cval, int&)
{
    using namespace slot_designer_imports_cpp;
    if (cmsg != kit::EvChange)
        return;
    kSlotDesigner.displayLayer(cval + 1);
    const int tab = kSlotDesigner.selected(C::Tabs) + 1;
    if (tab == 2 && gLiveTeamsFilled == 0)
        liveTeamsFill();
    else if (tab == 3 && gNegroTeamsFilled == 0)
        negroTeamsFill();
}

void negroListEvents(int cmsg, int cval)
{
    using namespace slot_designer_imports_cpp;
    switch (cmsg) {
    case kit::EvCreating:
        kit::setLoadText("T", kNegroColumns);
        setColumnAlignment(kNegroListSlot, kNegroColumns);
        break;
    case kit::EvShown:
        kSlotDesigner.setColors(C::NegroTeams, 784, 783);
        listViewHeaderSubclass(kSlotDesigner.name(), kSlotDesigner.id(C::NegroTeams), kNegroListSlot);
        listViewHeaderRedraw(kSlotDesigner.name(), kSlotDesigner.id(C::NegroTeams));
        break;
    case kit::EvChange:
        // the record sorts by its wins: the text's order does
        if (cval >= 0 && cval <= 3)
            kSlotDesigner.call(kit::lvSort, C::NegroTeams, cval, false);
        break;
    case kit::EvMeasureItem: slotDesignerRowMeasure(); break;
    case kit::EvOwnerDraw: slotDesignerRowDraw(C::NegroTeams, kNegroListSlot, 784, 782, 783); break;
    case kit::EvListClick: negroTeamImport(cval); break;
    default: break;
    }
}

void fillOptionClicked(SlotDesignerControl box)
{
    using namespace slot_designer_imports_cpp;
    const C other = box == C::FillMlb ? C::FillNegro : C::FillMlb;
    kSlotDesigner.setChecked(other, !kSlotDesigner.checked(box));
}

void liveTeamChosen()
{
    using namespace slot_designer_imports_cpp;
    if (importBusy())
        return;
    const std::string item = kSlotDesigner.text(C::LiveTeams);
    if (item.find("Loading") != std::string::npos)
        return;
    const LiveTeamChoice choice = liveTeamChoice(item);
    // the chosen league is read into the designer's own model, from its own
    // folder: the league the program has loaded stays as it is
    SessionSnapshot league = takeSessionSnapshot();
    league.alias = choice.alias;
    league.leagueDir = "Leagues\\" + choice.alias + "\\";
    // the owner's team in it as the account's franchise row names it
    auto d = std::make_unique<LeagueData>();
    createLeagueArrays(*d);
    d->gMyTeam = choice.team;
    d->gMyTeamName = choice.teamName;
    if (choice.alias.empty() || choice.team <= 0 || readTeamDH(1, *d, {}, league) != 1) {
        kit::msgBoxPlain("", "Unsuccessful Read");
        return;
    }
    const int team = d->gMyTeam;
    SlotRoster roster = slotDesignerRoster();
    try {
        if (kSlotDesigner.text(C::TeamName).empty()) {
            kSlotDesigner.setText(C::TeamName, d->gTeamName.value(team));
            slotDesignerNameHandling();
        }
        const FranchisePark park = franchisePark(*d, team);
        parkPictureFromRow(
            parkModelLookup(park.league, park.city, park.season, 0, "", park.league >= 7 ? 1 : 0).row);
        slotDesignerSetParkText(park.text);
        franchisePlace(roster, franchisePlayers(*d, team, false), franchisePlayers(*d, team, true));
    } catch (...) {
        // what was placed before the error stays in view; nothing is saved
        const int error = currentErrorNumber();
        slotDesignerShowRoster(roster);
        kit::msgBoxPlain("", localLoadErrorText(error));
        return;
    }
    slotDesignerShowRoster(roster);
    slotDesignerPostSave();
}

void importsClose()
{
    using namespace slot_designer_imports_cpp;
    gLiveTeamsFilled = 0;
    gNegroTeamsFilled = 0;
    gOpening.stop->store(true);
    gOpening.stop = std::make_shared<std::atomic<bool>>(false);
    ++gOpening.number;
    gScanRunning = gImportRunning = gLiveFetching = false;
}
