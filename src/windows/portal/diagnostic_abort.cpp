#include "windows/portal/diagnostic_abort.h"

#include "kit/formref.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/office/trade_negotiator_controls.h"
#include "windows/personnel/batting_overrides_controls.h"
#include "windows/personnel/contract_signing_controls.h"
#include "windows/personnel/draft_picks_controls.h"
#include "windows/personnel/pitching_overrides_controls.h"
#include "windows/portal/main_window_controls.h"

namespace diagnostic_abort_cpp {
namespace {

template <typename C>
DiagnosticPost postTo(const kit::FormRef<C>& form, C control, bool onlyWhenShown)
{
    return {form.name(), form.id(control), onlyWhenShown};
}

} // namespace
} // namespace diagnostic_abort_cpp

DiagnosticAbortPlan diagnosticAbortPlan()
{
    using namespace diagnostic_abort_cpp;
    DiagnosticAbortPlan p;
    p.windowPosts = {postTo(kPitchingOverrides, PitchingOverridesControl::Exit, true),
                     postTo(kDraftPicks, DraftPicksControl::Exit, true),
                     postTo(kBattingOverrides, BattingOverridesControl::Exit, true),
                     postTo(kTradeNegotiator, TradeNegotiatorControl::Cancel, true),
                     postTo(kContractSigning, ContractSigningControl::Exit, true)};
    p.unloadForm = kManagerControls.name();
    p.lampForm = kMainWindow.name();
    p.lampControl = kMainWindow.id(MainWindowControl::SendLamp);
    p.statusPost = postTo(kMainWindow, MainWindowControl::StatusText, false);
    return p;
}
