// The manager controls FORM4: the tab fill of the team rules applied to the
// window. The rules describe each layer as a model of meanings (texts, combos,
// sliders, boxes, enabled flags, colours, pictures keyed by what they stand
// for); here each key meets the tab's typed control.
#include <vector>

#include "engines/rules/layerfill.h"
#include "engines/rules/lineupplan.h"
#include "engines/rules/upcoming.h"

#include "frame/globals.h"
#include "frame/settings.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "leaguedata/playerdb.h"
#include "platform/textvalue.h"
#include "server/sendqueue.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_controls_state.h"
#include "windows/manager/manager_tab_contracts.h"
#include "windows/manager/manager_tab_draft_controls.h"
#include "windows/manager/manager_tab_hitting_controls.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/manager/manager_listpaint.h"
#include "windows/manager/manager_tab_draft.h"
#include "windows/manager/manager_tab_pitching.h"
#include "windows/manager/manager_tab_reserves.h"
#include "windows/manager/manager_tab_rotation.h"
#include "windows/manager/manager_tab_trades.h"
#include "windows/manager/manager_tab_waivers.h"

namespace manager_layerfill_cpp {
namespace {

template <typename E>
int id(E c)
{
    return static_cast<int>(c);
}

// The grid control of a lineup entry (0 outside the grid).
int lineupEntryControl(const TabKey& k)
{
    if (k.index < 1 || k.index > 9)
        return 0;
    const LineupRowControls row = lineupRowControls(k.index);
    const bool batter = k.field == TabField::LineupBatter;
    switch (static_cast<LineupColumn>(k.column)) {
    case LineupColumn::SplitA: return batter ? row.batterA : row.positionA;
    case LineupColumn::SplitB: return batter ? row.batterB : row.positionB;
    case LineupColumn::Daily: return batter ? row.batterDaily : row.positionDaily;
    }
    return 0;
}

// The controls of a key; 0 stands for a key without a control.
std::vector<int> controlsOf(const TabKey& k)
{
    using F = TabField;
    using Ro = RotationControl;
    using Pi = PitchingControl;
    using Hi = HittingControl;
    using Li = LineupControl;
    using Re = ReserveTabControl;
    using Co = ContractsTabControl;
    using Wa = WaiverTabControl;
    using Dr = DraftPlannerControl;
    using Tr = TradeTabControl;
    switch (k.field) {
    case F::RotationStandard: return {id(Ro::Standard)};
    case F::RotationExtended: return {id(Ro::Extended)};
    case F::RotationDepth: return {id(Ro::Depth)};
    case F::RotationMessage: return {id(Ro::Message)};

    case F::PitchingRosterSize: return {id(Pi::ActiveRoster)};
    case F::RoleTitle: return {id(roleTitleControl(static_cast<PitcherRole>(k.index)))};
    case F::RolePanel: {
        std::vector<int> ids;
        for (PitchingControl c : rolePanelControls(static_cast<PitcherRole>(k.index)))
            ids.push_back(id(c));
        return ids;
    }
    case F::WalkTendency: return {id(Pi::WalkTendency)};
    case F::TenthInning: return {id(Pi::TenthInning)};
    case F::SetUpInning: return {id(Pi::SetUpInning)};
    case F::SetUpBumps: return {id(Pi::SetUpBumps)};
    case F::SetUpExtra: return {id(Pi::SetUpExtra)};
    case F::CloserEntry: return {id(Pi::CloserEntry)};
    case F::CloserBatters: return {id(Pi::CloserBatters)};
    case F::CloserNonSave: return {id(Pi::CloserNonSave)};
    case F::CloserTied: return {id(Pi::CloserTied)};
    case F::CloserExtra: return {id(Pi::CloserExtra)};
    case F::MopUpInning: return {id(Pi::MopUpInning)};
    case F::MopUpRuns: return {id(Pi::MopUpRuns)};
    case F::MopUpIgnore: return {id(Pi::MopUpIgnore)};
    case F::MopUpExtra: return {id(Pi::MopUpExtra)};

    case F::HittingRosterSize: return {id(Hi::ActiveRosterBar)};
    case F::HitAndRun: return {id(Hi::HitAndRun)};
    case F::ConcedeTie: return {id(Hi::ConcedeTie)};
    case F::BuntForHit: return {id(Hi::BuntForHit)};
    case F::SacBunt: return {id(Hi::SacBunt)};
    case F::Strategy: return {id(strategySlider(k.index))};

    case F::LineupAutoStart: return {id(Li::AutoStart)};
    case F::LineupAutoActivate: return {id(Li::AutoActivate)};
    case F::PlanHomeAway: return {id(Li::HomeAway)};
    case F::PlanLeftRight: return {id(Li::LeftRight)};
    case F::PlanSimGenerated: return {id(Li::SimGenerated)};
    case F::LineupHeaderA: return {id(Li::HeaderA)};
    case F::LineupHeaderB: return {id(Li::HeaderB)};
    case F::DistributeRpl: return {id(Li::DistributeRpl)};
    case F::LineupBatter:
    case F::LineupPosition: return {lineupEntryControl(k)};
    case F::LineupDay: return {id(Li::Day)};
    case F::ParkPicture: return {id(Li::ParkPicture)};
    case F::Ballpark: return {id(Li::Ballpark)};
    case F::OpposingStarter: return {id(Li::OpposingStarter)};
    case F::StartStatus: return {id(Li::StartStatus)};
    case F::Opponent: return {id(Li::Opponent)};
    case F::HomeRunFactorLeft: return {id(Li::HomeRunFactorLeft)};
    case F::ParkFactor: return {id(Li::ParkFactor)};
    case F::HomeRunFactorRight: return {id(Li::HomeRunFactorRight)};
    case F::CopyFrom: return {id(Li::CopyFrom)};
    case F::DailyTitle: return {id(Li::DailyTitle)};
    case F::CopyLabel: return {id(Li::CopyLabel)};
    case F::DayDate: return {id(Li::DayDate)};
    case F::LineupDiagnostic: return {id(Li::Diagnostic)};

    case F::ReservePhoto: return {id(Re::Photo)};
    case F::ReservePlayers: return {id(Re::Players)};
    case F::ReservePools: return {id(Re::Pools)};
    case F::ReserveStatus: return {id(Re::Status)};
    case F::ReserveOptions: return {id(Re::Options)};
    case F::ReserveCareer: return {id(Re::Career)};
    case F::ReserveMakeOffer: return {id(Re::MakeOffer)};
    case F::ReserveSignShort: return {id(Re::SignShort)};
    case F::ReserveSignLong: return {id(Re::SignLong)};
    case F::ReservePoolSearch: return {id(Re::PoolSearch)};
    case F::ReserveCancel: return {id(Re::Cancel)};

    case F::ContractBatters: return {id(Co::BatterPick)};
    case F::ContractPitchers: return {id(Co::PitcherPick)};
    case F::ContractNotices: return {id(Co::Notifications)};
    case F::ContractAbbreviations: return {id(Co::Abbreviations)};

    case F::WaiverState: return {id(Wa::State)};
    case F::WaiverPicture: return {id(Wa::StatePicture)};
    case F::WaiverViewPlayers: return {id(Wa::ViewPlayers)};
    case F::WaiverSpecialAccess: return {id(Wa::SpecialAccess)};
    case F::WaiverHelp: return {id(Wa::Help)};
    case F::WaiverMaximum: return {id(waiverMaximumOf(k.index))};

    case F::DraftAutoLimits: return {id(Dr::AutoLimits)};
    case F::DraftInformation: return {id(Dr::Information)};
    case F::DraftRegular: return {id(Dr::Regular)};
    case F::DraftSupplemental: return {id(Dr::Supplemental)};
    case F::DraftUnits: return {id(Dr::Units)};
    case F::DraftTips: return {id(Dr::Tips)};
    case F::DraftLimit: return {id(draftLimitSliderOf(k.index))};
    // the draft planner sets the limit labels itself after the fill (draftPlannerFilled)
    case F::DraftLimitLabel: return {};
    case F::DraftPoolChoice: return {id(Dr::PoolChoice)};

    case F::TradeRules: return {id(Tr::Rules)};
    case F::TradeAutoOffers: return {id(Tr::AutoOffers)};
    case F::TradeBulletin: return {id(Tr::Bulletin)};
    case F::TradeMarket: return {id(Tr::Market)};
    case F::TradeCreateOffer: return {id(Tr::CreateOffer)};
    case F::TradeScan: return {id(Tr::Scan)};
    case F::TradeIneligible: return {id(Tr::Ineligible)};
    }
    return {};
}

} // namespace
} // namespace manager_layerfill_cpp

std::vector<int> tabControlsOf(const TabKey& k)
{
    using namespace manager_layerfill_cpp;
    std::vector<int> ids = controlsOf(k);
    std::erase_if(ids, [](int c) { return c <= 0; });
    return ids;
}

namespace manager_layerfill_cpp {
namespace {

// The controls of a key that the window has made.
std::vector<int> present(const TabKey& k)
{
    std::vector<int> ids;
    for (int c : tabControlsOf(k))
        if (kit::controlExists(kManagerControls.name(), c))
            ids.push_back(c);
    return ids;
}

bool checkedIfThere(DraftPlannerControl c) { return kDraftPlanner.exists(c) && kDraftPlanner.checked(c); }

bool isPictureFile(const std::string& file)
{
    const auto ends = [&](const char* tail) {
        const std::string t(tail);
        return file.size() >= t.size() && file.compare(file.size() - t.size(), t.size(), t) == 0;
    };
    return ends(".png") || ends(".jpg") || ends(".PNG") || ends(".JPG");
}

// A park without a model: the field diagram marked so, from the ballparks;
// without them the program's own stadium picture stands in.
void parkWithoutModel(const std::string& form, int canvas)
{
    kit::canvasClear(form, canvas);
    if (const auto& noModel = moduleServices().parkNoModelCanvas; moduleReady(noModel))
        noModel(form, canvas);
    else
        sizeToCanvas_(form, canvas, nb_prog_loc + "xgr\\ai_stadium_1.jpg", 0, "", "");
}

} // namespace
} // namespace manager_layerfill_cpp

void applyLayerModel(const LayerModel& m)
{
    using namespace manager_layerfill_cpp;
    const std::string f = kManagerControls.name();
    for (const TabColours& c : m.colours)
        for (int control : present(c.key))
            kit::setColors(f, control, c.fore, c.back);
    for (const TabCombo& c : m.combos)
        for (int control : present(c.key)) {
            kit::clearItems(f, control);
            for (const std::string& item : c.items)
                kit::addItem(f, control, item);
            kit::selectItem(f, control, c.selected);
        }
    for (const TabSlider& s : m.sliders)
        for (int control : present(s.key)) {
            kit::setSliderRange(f, control, s.min, s.max);
            kit::setSliderValue(f, control, s.value);
        }
    for (const TabFlag& c : m.checks)
        for (int control : present(c.key))
            kit::setChecked(f, control, c.on);
    for (const TabFlag& c : m.enabled)
        for (int control : present(c.key))
            kit::enable(f, control, c.on);
    for (const TabText& t : m.texts)
        for (int control : present(t.key))
            kit::setText(f, control, t.text);
    for (const TabText& p : m.pictures)
        for (int control : present(p.key)) {
            if (isPictureFile(p.text))
                sizeToCanvas_(f, control, nb_prog_loc + p.text, 0, "", "");
            else if (p.text.empty() && p.key.field == TabField::ParkPicture)
                parkWithoutModel(f, control);
            else if (p.text.empty())
                kit::canvasClear(f, control); // a missing picture leaves its canvas cleared
        }
}

void form4LayerFill(int tab)
{
    using namespace manager_layerfill_cpp;
    form4BuildTab(tab);
    LayerFillContext ctx;
    ctx.sendQueue = ftpSendQueue("get", "");
    ctx.autoOffers = settings("[AUTOOFFERS]", "", "L", 0);
    ctx.regularChecked = checkedIfThere(DraftPlannerControl::Regular);
    ctx.supplementalChecked = checkedIfThere(DraftPlannerControl::Supplemental);
    if (const auto& park = moduleServices().parkModelLookup; moduleReady(park))
        ctx.parkRowOf = [park](const ParkLookup& p) { return park(p.league, p.city, p.year, 0, 0, "", p.n); };
    ctx.firstSeasonOf = [](int simId) { return textToInt(getRecStr(simId, "FY")); };
    // one run of the lineup diagnostic for the tab's box and its list, over
    // the upcoming games as they stand now: the rows the exit gate checks
    if (tab == 4) {
        rotationNextTwelve();
        ctx.lineupCheck = lineupDiagnostic(true, diagGamesToCheck(2));
    }
    form4FitLayer(tab);
    form4TabSurfacesShown(tab);
    applyLayerModel(Form4_LayerFill(tab, ctx));
    if (tab == 4)
        form4LineupDiagnosticShow(*ctx.lineupCheck); // the rows of its list
    else if (tab == 5)
        form4ReserveLayerShown();
    else if (tab == 7)
        form4WaiverLayerShown();
    else if (tab == 8)
        draftPlannerFilled();
    else if (tab == 9)
        form4TradeLayerShown();
}
