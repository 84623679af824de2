#include "engines/rules/contractdesk.h"

#include <algorithm>
#include <cmath>

#include "engines/rules/roster.h"
#include "frame/tables.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

auto& contractOf(LeagueData& d, int kind) { return kind == 1 ? d.gBatterContract : d.gPitcherContract; }
const auto& contractOf(const LeagueData& d, int kind) { return kind == 1 ? d.gBatterContract : d.gPitcherContract; }
auto& conditionOf(LeagueData& d, int kind) { return kind == 1 ? d.gBatterCondition : d.gPitcherCondition; }

int rounded(double v) { return static_cast<int>(std::lround(v)); }

bool isRegular(int type) { return type >= 1 && type <= 3; }

void setField(LeagueData& d, int kind, int slot, int field, int value)
{
    contractOf(d, kind).set(d.gMyTeam, field, slot, value);
}

void clearRoleSlots(LeagueData& d, int slot)
{
    for (int16_t* role : {&d.gSetUpSlot, &d.gCloserSlot, &d.gMopUpSlot})
        if (*role == slot)
            *role = kNoRoleSlot;
}

// Released or dropped: out of the active roster (and, for a pitcher, of the bullpen roles).
void takeOffRoster(LeagueData& d, int kind, int slot)
{
    conditionOf(d, kind).set(d.gMyTeam, slot, 2, 0, 2.0f);
    if (kind == 1) {
        d.gRosterBatterActive.set(slot, 0);
    } else {
        d.gRosterPitcherActive.set(slot, 0);
        clearRoleSlots(d, slot);
    }
}

std::string wholeText(long long v) { return std::to_string(v); }

} // namespace

const char* const kContractListColumns =
    "{3}{L}| {2}{L}| {2}{L}| {2}{L}| {2}{L}|Player{17}{L}|Pool{6}{C}|C{3}{C}|MX{5}{C}|SC{4}{C}|SP{4}{C}|RS{4}{C}|"
    "PV{7}{C}|SAL{7}{C}|PTD{5}{C}|Expiration Notice{55}{L}";


ContractRecord contractRecordOf(const LeagueData& d, int kind, int slot)
{
    const int t = d.gMyTeam;
    const auto& c = contractOf(d, kind);
    const auto& cond = kind == 1 ? d.gBatterCondition : d.gPitcherCondition;
    ContractRecord r;
    r.seasons = c.get(t, 0, slot);
    r.remaining = c.get(t, 1, slot);
    r.type = c.get(t, 2, slot);
    r.played = c.get(t, 3, slot);
    r.most = c.get(t, 4, slot);
    r.days = c.get(t, 5, slot);
    r.releaseCell = rounded(cond.get(t, slot, 2, 0));
    r.tradeCell = rounded(cond.get(t, slot, 0, 0));
    r.value = kind == 1 ? d.gBatterSalaryBase.get(t, slot) : d.gPitcherSalaryBase.get(t, slot);
    return r;
}

std::string contractPlayerName(const LeagueData& d, int kind, int slot)
{
    return kind == 1 ? d.gBatterName.get(d.gMyTeam, slot) : d.gPitcherName.get(d.gMyTeam, slot);
}

bool waivableNow(const LeagueData& d, const ContractRecord& r)
{
    if (r.releaseCell != 1 || r.tradeCell != 0)
        return false;
    return (r.seasons > 0 && r.days == 0 && leagueFlagSet(d, 13)) ||
           ((r.type == 2 || r.type == 3) && leagueFlagSet(d, 21));
}

int contractTypeImage(int type)
{
    if (type >= 1 && type <= 6)
        return 34 + type;
    return type == kContractUnsignedDraftee ? 41 : -1;
}

std::string expirationNotice(const ContractRecord& r, const std::string& schedule)
{
    if (r.type == 5 && r.days > 0)
        return wholeText(r.days) + " Days";
    if (r.most - r.played == 1)
        return countMarker(schedule, "Tournament") == 1 ? "End of tournament." : "End of current season.";
    return "";
}

std::vector<ContractListRow> contractListRows(const LeagueData& d, int kind)
{
    std::vector<ContractListRow> rows;
    const int last = kind == 1 ? d.brLimit : d.prLimit;
    const bool unsignedShown = leagueFlagSet(d, 16) && leagueFlagSet(d, 22);
    for (int s = 0; s <= last; ++s) {
        ContractListRow row;
        row.slot = s;
        row.cells.assign(kContractColumns, "");
        row.images.assign(kContractColumns, -1);
        const std::string name = contractPlayerName(d, kind, s);
        if (name == "OPEN") {
            if (kind == 2)
                rows.push_back(row);
            continue;
        }
        const ContractRecord r = contractRecordOf(d, kind, s);
        row.images[0] = kImageLink;
        if (r.seasons == 0 && unsignedShown)
            row.images[1] = kImageUnsigned;
        if (waivableNow(d, r))
            row.images[2] = kImageWaivable;
        if (r.releaseCell == 2)
            row.images[3] = kImageReleased;
        if (r.tradeCell == 1)
            row.images[4] = kImageTraded;
        row.cells[5] = name;
        const int pool = kind == 1 ? d.gBatterPool.get(d.gMyTeam, s) : d.gPitcherPool.get(d.gMyTeam, s);
        row.cells[6] = gPoolCode.value(pool);
        row.images[7] = contractTypeImage(r.type);
        row.cells[8] = wholeText(r.most);
        row.cells[9] = wholeText(r.seasons);
        row.cells[10] = wholeText(r.played);
        row.cells[11] = wholeText(r.remaining);
        row.cells[12] = maskText(r.value, "* ");
        row.cells[13] = maskText(salaryOf(d, d.gMyTeam, kind, s), "* ");
        const float paid = kind == 1 ? d.gBatterSalary.get(d.gMyTeam, s) : d.gPitcherSalary.get(d.gMyTeam, s);
        row.cells[14] = maskText(std::floor(0.5 + paid), "* ");
        row.cells[15] = expirationNotice(r, d.gLgSchedule);
        rows.push_back(row);
    }
    return rows;
}

RandomizeRecord randomizeRecordOf(const LeagueData& d)
{
    RandomizeRecord r;
    r.chances = rounded(valText(fieldOfText(d.gRandomizeRequests, 1, '|')));
    r.name = fieldOfText(d.gRandomizeRequests, 2, '|');
    r.number = rounded(valText(fieldOfText(d.gRandomizeRequests, 3, '|')));
    return r;
}

int leaguePlayerNumber(const LeagueData& d, int kind, int slot)
{
    return kind == 1 ? d.gBatterNumber.get(d.gMyTeam, slot) : d.gPitcherNumber.get(d.gMyTeam, slot);
}

int seasonGamesPlayed(const LeagueData& d)
{
    const int t = d.gMyTeam;
    return d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2) + d.gTeamRecord.get(1, t, 3);
}

namespace {

bool signingOpen(const ContractRecord& r)
{
    return r.type == kContractUnsignedDraftee ||
           (r.seasons == 0 && r.type != 2 && r.type != 3 && r.tradeCell != 1);
}

bool renegotiable(const LeagueData& d, const ContractRecord& r)
{
    return d.gRenegotiationsLeft > 0 && r.seasons > 0 && isRegular(r.type) && r.remaining > 1;
}

std::string markOf(const LeagueData& d, int kind, int slot)
{
    return kind == 1 ? d.gBatterMark.get(d.gMyTeam, slot) : d.gPitcherMark.get(d.gMyTeam, slot);
}

} // namespace

ContractActions contractActionsOf(const LeagueData& d, int kind, int slot)
{
    const ContractRecord r = contractRecordOf(d, kind, slot);
    const bool flag29 = leagueFlagSet(d, 29);
    ContractActions a;
    a.sign = flag29 && signingOpen(r);
    a.extend = flag29 && r.remaining == 0 && r.played >= 1 && (r.type == 2 || r.type == 3);
    a.buyOut = d.gBuyoutsLeft != 0 && r.remaining != 0 && r.type <= 3;
    // a player traded away is not ours to waive (the list shows no waivable icon for him either)
    a.release = waivableNow(d, r);
    a.renegotiate = renegotiable(d, r);
    a.drop = (flag29 || leagueFlagSet(d, 15)) &&
             (r.type == kContractUnsignedDraftee ||
              (r.seasons == 0 && r.releaseCell == 0 && r.tradeCell == 0 && r.type != kContractDropped));
    const RandomizeRecord rr = randomizeRecordOf(d);
    a.randomize = rr.chances > 0 && rr.number == 0 && markOf(d, kind, slot) != "C" && seasonGamesPlayed(d) > 0 &&
                  leagueFlagValue(d, 23) == "N";
    return a;
}

ContractChoices contractChoicesOf(const LeagueData& d, int kind, int slot)
{
    const ContractRecord r = contractRecordOf(d, kind, slot);
    ContractChoices c;
    c.signing = r.type == kContractUnsignedDraftee || (leagueFlagSet(d, 29) && signingOpen(r));
    if (c.signing) {
        c.signType = {"1", "2", "3"};
        for (int k = 1; k <= r.most; ++k)
            c.signSeasons.push_back(wholeText(k));
        c.signSeasonsSelected = static_cast<int>(c.signSeasons.size()) - 1;
    } else {
        c.signType = {"1", "2", "3", "4", "5", "6"};
        c.signSeasons = c.signType;
        c.signTypeSelected = r.type - 1;
        c.signSeasonsSelected = r.seasons - 1;
    }
    if (renegotiable(d, r)) {
        c.renegotiateType = {"Type 1", "Type 2", "Type 3"};
        c.renegotiateTypeSelected = r.type - 1;
        for (int k = 1; k <= r.most - r.played; ++k)
            c.renegotiateSeasons.push_back(k < r.remaining - 1 ? kTermRefused : wholeText(k));
        c.renegotiateSeasonsSelected = r.remaining - 1;
    }
    return c;
}

long buyoutCostOf(const LeagueData& d, int kind, int slot, int seasons)
{
    const double value = contractRecordOf(d, kind, slot).value;
    return static_cast<long>(std::floor(0.5 + d.gLeagueStructure.get(10, 10) / 100.0 * value * seasons));
}

std::string waiverFeeText(const LeagueData& d, int kind, int slot)
{
    const ContractRecord r = contractRecordOf(d, kind, slot);
    if (r.type == 2)
        return maskText(std::floor(0.5 + d.gLeagueStructure.get(6, 10) / 100.0 * r.value), "* ") +
               " units";
    return r.type >= 3 ? "no charge" : "";
}

void signContract(LeagueData& d, int kind, int slot, int type, int seasons)
{
    setField(d, kind, slot, 2, type);
    setField(d, kind, slot, 0, seasons);
    setField(d, kind, slot, 1, seasons);
}

void extendContract(LeagueData& d, int kind, int slot)
{
    setField(d, kind, slot, 0, 1);
    setField(d, kind, slot, 1, 1);
}

bool buyOutSeasons(LeagueData& d, int kind, int slot, int seasons)
{
    const ContractRecord r = contractRecordOf(d, kind, slot);
    if (seasons <= 0 || seasons > r.remaining)
        return false;
    const long cost = buyoutCostOf(d, kind, slot, seasons);
    d.gBuyoutsLeft -= 1;
    d.gFinBuyoutCost += static_cast<int32_t>(cost);
    setField(d, kind, slot, 1, r.remaining - seasons);
    setField(d, kind, slot, 0, r.remaining - seasons);
    return true;
}

void releaseOnWaivers(LeagueData& d, int kind, int slot) { takeOffRoster(d, kind, slot); }

bool renegotiationAllowed(const LeagueData& d, int kind, int slot, int type, int seasons)
{
    const ContractRecord r = contractRecordOf(d, kind, slot);
    return isRegular(type) && seasons >= std::max(1, r.remaining - 1) && seasons <= r.most - r.played;
}

bool renegotiateContract(LeagueData& d, int kind, int slot, int type, int seasons)
{
    if (!renegotiationAllowed(d, kind, slot, type, seasons))
        return false;
    signContract(d, kind, slot, type, seasons);
    d.gRenegotiationsLeft -= 1;
    return true;
}

void dropWithoutSigning(LeagueData& d, int kind, int slot)
{
    takeOffRoster(d, kind, slot);
    setField(d, kind, slot, 2, kContractDropped);
}

void requestRandomize(LeagueData& d, int kind, int slot)
{
    const int left = randomizeRecordOf(d).chances - 1;
    d.gRandomizeRequests = (left >= 0 ? " " : "") + std::to_string(left) + "|" + contractPlayerName(d, kind, slot) +
                           "|" + std::to_string(leaguePlayerNumber(d, kind, slot));
}
