#include "app/registry_personnel.h"

#include "frame/dispatch.h"
#include "windows/personnel/draft_contingency_controls.h"
#include "windows/personnel/draft_picks_controls.h"
#include "windows/personnel/draft_results_controls.h"
#include "windows/personnel/shortterm_signing_controls.h"
#include "windows/personnel/contract_signing_controls.h"
#include "windows/personnel/batting_overrides_controls.h"
#include "windows/personnel/pitching_overrides_controls.h"

void registerPersonnelWindows()
{
    registerWindow(draftContingencyWindow());
    registerWindow(draftPicksWindow());
    registerWindow(draftResultsWindow());
    registerWindow(shortTermSigningWindow());
    registerWindow(contractSigningWindow());
    registerWindow(battingOverridesWindow());
    registerWindow(pitchingOverridesWindow());
}
