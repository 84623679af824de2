#include "app/registry_office.h"

#include "frame/dispatch.h"
#include "server/importclose.h"
#include "windows/office/award_voting_controls.h"
#include "windows/office/definition_votes.h"
#include "windows/office/definition_votes_controls.h"
#include "windows/office/loan_request_controls.h"
#include "windows/office/net_worth_controls.h"
#include "windows/office/sim_alerts_controls.h"
#include "windows/office/team_finances.h"
#include "windows/office/team_finances_controls.h"
#include "windows/office/trade_negotiator_controls.h"
#include "windows/office/values_table_controls.h"

void registerOfficeWindows()
{
    registerWindow(teamFinancesWindow());
    registerWindow(valuesTableWindow());
    registerWindow(netWorthWindow());
    registerWindow(loanRequestWindow());
    registerWindow(awardVotingWindow());
    registerWindow(definitionVotesWindow());
    registerWindow(simAlertsWindow());
    registerWindow(tradeNegotiatorWindow());
    // their closing writes the team file
    addCloseBeforeImport(kTeamFinances.name(), [] { closeTeamFinances(); });
    addCloseBeforeImport(kDefinitionVotes.name(), [] { closeDefinitionVotes(); });
}
