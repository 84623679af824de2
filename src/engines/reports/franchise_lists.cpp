// The rows of the financial disclosure, player contracts and franchise
// achievements lists.
#include "engines/reports/franchise_lists.h"

#include <cmath>

#include "engines/rules/roster.h"
#include "engines/reports/player_list_format.h"
#include "engines/scouting/profile.h"
#include "engines/stats/leaguetotal.h"
#include "frame/tables.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

using playerlist::nameCell;

namespace {

// "~" where the divisor is 0.
std::string ratioOrTilde(double value, double divisor, const char* mask)
{
    return divisor == 0 ? std::string("~") : maskText(value / divisor, mask);
}

// The empty text for a percentage without a decision.
std::string pct(double wins, double losses, const char* mask)
{
    return wins + losses == 0 ? std::string() : maskText(wins / (wins + losses), mask);
}

std::string recordCell(double wins, double losses, const char* mask)
{
    return maskText(wins, mask) + " - " + maskText(losses, mask);
}

bool customLeague(const LeagueData& d) { return d.gCustomLeague == 1; }

// A slot's arrays read by kind.
struct Slot {
    const LeagueData& d;
    int t, kind, s;
    bool batter() const { return kind == kContractBatter; }
    int contract(int field) const
    {
        return batter() ? d.gBatterContract.get(t, field, s) : d.gPitcherContract.get(t, field, s);
    }
    float status(int row) const
    {
        return batter() ? d.gBatterCondition.get(t, s, row, 0) : d.gPitcherCondition.get(t, s, row, 0);
    }
    std::string name() const { return batter() ? d.gBatterName.get(t, s) : d.gPitcherName.get(t, s); }
    int32_t dbId() const { return batter() ? d.gBatterDbId.get(t, s) : d.gPitcherDbId.get(t, s); }
    int pool() const { return batter() ? d.gBatterPool.get(t, s) : d.gPitcherPool.get(t, s); }
    int era() const { return batter() ? d.gBatterEra.get(t, s) : d.gPitcherEra.get(t, s); }
    int realPlay() const { return batter() ? d.gBatterRealPlay.get(t, s) : d.gPitcherRealPlay.get(t, s); }
    float paid() const { return batter() ? d.gBatterSalary.get(t, s) : d.gPitcherSalary.get(t, s); }
};

} // namespace

// ---- Financial disclosure ----------------------------------------------------------------

int64_t teamPayroll(const LeagueData& d, int team)
{
    double p = 0;
    for (int s = 0; s <= d.brLimit; ++s)
        p = roundHalfEven(p + static_cast<double>(d.gBatterSalary.get(team, s)));
    for (int s = 0; s <= d.prLimit; ++s)
        p = roundHalfEven(p + static_cast<double>(d.gPitcherSalary.get(team, s)));
    return static_cast<int64_t>(p);
}

ListCells disclosureCells(const LeagueData& d, int t)
{
    const double p = static_cast<double>(teamPayroll(d, t));
    const double w = d.gTeamRecord.get(kSeasonPeriod, t, 1), l = d.gTeamRecord.get(kSeasonPeriod, t, 2),
                 ties = d.gTeamRecord.get(kSeasonPeriod, t, 3);
    const double g = w + l + ties;
    const double home = d.gTeamRecord.get(kSeasonPeriod, t, 4) + d.gTeamRecord.get(kSeasonPeriod, t, 5);
    const double attendance = d.gTeamAttendance.get(t);
    const std::string name = nameCell(d.gTeamName.get(t));
    return {
        maskText(t, "* 0") + ".",
        name,
        maskText(p, "0,000"),
        ratioOrTilde(p, g, "* .0"),
        ratioOrTilde(p, w, "* .0"),
        maskText(home, "* 0"),
        maskText(attendance, "0,000,000"),
        ratioOrTilde(attendance, home, "* ,"),
        maskText(std::floor(static_cast<double>(d.gTeamGateUnits.get(t)) + 0.5), "* 0"),
        maskText(d.gTeamPerformanceUnits.get(t), "* 0"),
        maskText(d.gTeamDiagnostics.get(kSeasonPeriod, t, 24), "* 0"),
        maskText(d.gTeamDiagnostics.get(kSeasonPeriod, t, 25), "* 0"),
        maskText(d.gTeamDiagnostics.get(kSeasonPeriod, t, 26), "* 0"),
        numberedField(d.gFranchiseProfile.get(t), 6, ','),
        name,
    };
}

std::vector<ListCells> disclosureRows(const LeagueData& d)
{
    std::vector<ListCells> rows;
    if (customLeague(d))
        return rows;
    for (int t = 1; t <= d.gNumTeams; ++t)
        rows.push_back(disclosureCells(d, t));
    return rows;
}

// ---- Player contracts ---------------------------------------------------------------------

std::vector<std::string> contractStatusCodes(const LeagueData& d, int team, int kind, int slot)
{
    const Slot p{d, team, kind, slot};
    const int sc = p.contract(0), rs = p.contract(1), typ = p.contract(2), days = p.contract(5);
    const bool noTerms = sc + rs + typ == 0;
    const int played = d.gTeamRecord.get(kSeasonPeriod, team, 1) + d.gTeamRecord.get(kSeasonPeriod, team, 2) +
                       d.gTeamRecord.get(kSeasonPeriod, team, 3);
    const float traded = p.status(0), injured = p.status(1), gone = p.status(2);
    std::vector<std::string> codes;
    if ((sc == 0 && leagueFlagSet(d, 16) && leagueFlagSet(d, 22)) || typ == 10)
        codes.emplace_back("?");
    if (noTerms && played > 0)
        codes.emplace_back("X");
    if (injured == 1)
        codes.emplace_back("J");
    if (traded == 1)
        codes.emplace_back("T");
    if (gone == 1 && traded == 0 &&
        ((sc > 0 && days == 0 && leagueFlagSet(d, 13)) || ((typ == 2 || typ == 3) && leagueFlagSet(d, 21))))
        codes.emplace_back("W");
    if (gone == 2 && noTerms)
        codes.emplace_back("R");
    return codes;
}

ContractRow contractRow(const LeagueData& d, int team, int kind, int slot, const PlayerRecordLookup& lookup)
{
    const Slot p{d, team, kind, slot};
    const int sc = p.contract(0), rs = p.contract(1), typ = p.contract(2);
    const int32_t id = p.dbId();
    const std::string year = lookup.year ? numText(lookup.year(id)) : std::string();
    const std::string dbName = lookup.name ? lookup.name(id) : std::string();
    const std::string salary = typ > 0 && sc > 0 && typ != 10 ? maskText(salaryOf(d, team, kind, slot), "* 0") : "-";
    ContractRow row{team, kind, slot, {}};
    row.cells = {
        "",
        rplLightOf(d, team, p.pool(), static_cast<float>(p.realPlay()), rs, ""),
        year,
        nameCell(replaceAll(dbName, ",", ", ")),
        nameCell(d.gTeamName.get(team)),
        nameCell(numberedField(d.gTeamOwnership.get(team), 2, '|')),
        maskText(typ, "0"),
        maskText(p.contract(4), "0"),
        maskText(sc, "0"),
        maskText(p.contract(3), "0"),
        maskText(rs, "0"),
        salary,
        maskText(std::floor(static_cast<double>(p.paid()) + 0.5), "* 0"),
        nameCell(gEraRange.value(p.era())),
        nameCell(gPoolCode.value(p.pool())),
        "",
    };
    std::vector<std::string> codes = contractStatusCodes(d, team, kind, slot);
    codes.resize(4);
    for (std::string& c : codes)
        row.cells.push_back(std::move(c));
    row.cells.push_back(nameCell(p.name()));
    return row;
}

std::vector<ContractRow> contractRows(const LeagueData& d, const PlayerRecordLookup& lookup)
{
    std::vector<ContractRow> rows;
    if (customLeague(d))
        return rows;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int kind : {kContractBatter, kContractPitcher}) {
            const int last = kind == kContractBatter ? d.brLimit : d.prLimit;
            for (int s = 0; s <= last; ++s)
                if (Slot{d, t, kind, s}.name() != kOpenSlotName)
                    rows.push_back(contractRow(d, t, kind, s, lookup));
        }
    return rows;
}

// ---- Franchise achievements ---------------------------------------------------------------

std::string classLevelName(const std::string& level)
{
    static const char* const kNames[] = {"Beginner", "Little League", "Minor",    "Major",    "All Star",
                                         "Hall of Fame", "Legend",    "Phenom",   "Ultimate", "Grand Master"};
    const double n = roundHalfEven(valText(level));
    for (int k = 1; k <= 10; ++k)
        if (n == k)
            return kNames[k - 1];
    return "Unknown";
}

ListCells achievementCells(const LeagueData& d, int t)
{
    const double w = d.gFranchiseWins.get(t), l = d.gFranchiseLosses.get(t);
    const double pw = d.gFranchisePlayoffWins.get(t), pl = d.gFranchisePlayoffLosses.get(t);
    const double rw = d.gFranchiseRecentWins.get(t), rl = d.gFranchiseRecentLosses.get(t);
    const std::string history = d.gFranchiseHistory.get(t);
    const std::string profile = d.gFranchiseProfile.get(t);
    auto field = [&history](int n) { return maskText(valText(numberedField(history, n, ',')), "* 0"); };
    const std::string name = nameCell(d.gTeamName.get(t));
    return {
        numberedField(history, 10, ','),
        maskText(t, "* 0") + ".",
        name,
        recordCell(w, l, "* ,0"),
        pct(w, l, "* .0000"),
        recordCell(w - pw, l - pl, "* ,0"),
        pct(w - pw, l - pl, "* .000"),
        recordCell(pw, pl, "* 0"),
        pct(pw, pl, "* .000"),
        recordCell(rw, rl, "* 0"),
        pct(rw, rl, "* .000"),
        field(1),
        field(4),
        field(3),
        field(5),
        field(8),
        field(7),
        classLevelName(numberedField(profile, 5, ',')),
        classLevelName(numberedField(profile, 2, ',')),
        name,
    };
}

std::vector<ListCells> achievementRows(const LeagueData& d)
{
    std::vector<ListCells> rows;
    if (customLeague(d))
        return rows;
    for (int t = 1; t <= d.gNumTeams; ++t)
        rows.push_back(achievementCells(d, t));
    return rows;
}
