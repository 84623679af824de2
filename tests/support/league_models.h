#pragma once
// League data for tests over the data generator's league model (the binary
// links hlx_datagen): a generated league made once per process for each set
// of options, and the owner's finances cleared for a ledger to start from.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "datagen/lib/league_model.h"
#include "leaguedata/leaguearrays.h"

namespace hlxtest {

// The league the model makes for `o`, generated on the first ask of this
// process and kept; a test copies it (into gLeague, or a local) to change it.
inline const LeagueData& generatedLeague(const LeagueModelOptions& o)
{
    using Key = std::tuple<int, int, int, uint64_t, int, datagen::DataFolderSize, uint64_t>;
    static std::map<Key, std::unique_ptr<LeagueData>> made;
    std::unique_ptr<LeagueData>& d =
        made[Key{o.teams, o.brLimit, o.prLimit, o.seed, o.myTeam, o.folder.size, o.folder.seed}];
    if (!d) {
        d = std::make_unique<LeagueData>();
        createLeagueArrays(*d);
        fillLeagueModel(*d, o);
    }
    return *d;
}

// Every finance value of the owner's team record at 0 (gMyTeam's), the
// salaries of its batters and pitchers too.
inline void clearFinances(LeagueData& d)
{
    for (int32_t* v : {&d.gFinConcessions, &d.gFinNewParkCredits, &d.gFinOwnerBonus, &d.gFinPlayoffRevenue,
                       &d.gFinTradeReceipts, &d.gFinCommissionerComp, &d.gFinOwnerDraw, &d.gFinTransferIn,
                       &d.gFinOpeningBalance, &d.gFinReleasedSalaries, &d.gFinPerfBonus, &d.gFinReserveBonus,
                       &d.gFinDraftBids, &d.gFinWaiverFees, &d.gFinTradeExpense, &d.gFinParkPermit,
                       &d.gFinTransferOut, &d.gFinBuyoutCost, &d.gLoanCashIn, &d.gLoanPrincipal, &d.gLoanRights})
        *v = 0;
    d.gFinGateReceipts = 0;
    d.gLoanPayment = 0;
    d.gSuppAccount = 0;
    d.gSuppInterest = 0;
    d.gSuppDeposit = 0;
    d.gSuppWithdraw = 0;
    for (int s = 0; s <= d.brLimit; ++s)
        d.gBatterSalary.set(d.gMyTeam, s, 0.0f);
    for (int s = 0; s <= d.prLimit; ++s)
        d.gPitcherSalary.set(d.gMyTeam, s, 0.0f);
    d.gLeagueStructure.set(10, 4, int16_t(0));
}

} // namespace hlxtest
