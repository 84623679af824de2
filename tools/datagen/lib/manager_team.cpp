#include "manager_team.h"
#include "league_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "datafolder.h"
#include "finances.h"
#include "rng.h"

namespace datagen {

namespace {

class TeamDraw : public SplitDraw {
public:
    explicit TeamDraw(uint64_t seed) : SplitDraw(seed, 0xD1B54A32D192ED03ULL, 0x8BB84B93962EACC9ULL) {}
    bool chance(int percent) { return in(1, 100) <= percent; }
    template <class C>
    const auto& pick(const C& c)
    {
        return c[static_cast<size_t>(in(0, static_cast<int>(std::size(c)) - 1))];
    }
};

const std::array<const char*, 12> kGiven = {"Art", "Buck", "Chet", "Dode", "Elmer", "Fritz",
                                            "Gabby", "Heinie", "Irv", "Jake", "Kip", "Lon"};
const std::array<const char*, 12> kFamily = {"Ashby", "Brandt", "Corley", "Dunlap", "Ebbets", "Fenwick",
                                             "Gorman", "Hadley", "Ingram", "Jessup", "Kimball", "Ludlow"};
// The pools' codes by number (1-12).
const std::array<const char*, 13> kTeamPoolCode = {"", "SP", "SSP", "RP", "OEP", "PSC", "C", "1B", "2B", "3B", "SS", "OF", "OEB"};

constexpr int kFirstDay = 1;
constexpr int kFirstOwnBatterNumber = 101;
constexpr int kFirstOwnPitcherNumber = 131;
constexpr int kLastRegularDay = 183;
constexpr int kPreviewDays = 15;

bool fits(const LeagueData& d) { return d.brLimit >= 21 && d.prLimit >= 17 && d.gNumTeams >= 2; }

std::string freshName(TeamDraw& r) { return std::string(r.pick(kGiven)) + " " + r.pick(kFamily); }

// The batters' fielding: the positions (2-9) each slot may play; 0 for none.
struct Fielder {
    int pool;
    std::array<int, 3> positions;
};
const std::array<Fielder, 22> kFielders = {{
    {6, {2, 0, 0}},  {7, {3, 0, 0}},  {8, {4, 6, 0}},  {9, {5, 3, 0}},  {10, {6, 4, 0}}, {11, {7, 9, 0}},
    {11, {8, 7, 9}}, {11, {9, 7, 0}}, {12, {3, 7, 0}}, {6, {2, 3, 0}},  {8, {4, 5, 6}},  {11, {7, 8, 9}},
    {7, {3, 7, 0}},  {10, {4, 6, 0}}, {9, {5, 0, 0}},  {11, {8, 0, 0}}, {6, {2, 0, 0}},  {12, {3, 9, 0}},
    {8, {4, 0, 0}},  {10, {6, 5, 0}}, {11, {7, 0, 0}}, {12, {0, 0, 0}},
}};

int fieldNumber(const std::string& text, int field)
{
    size_t at = 0;
    for (int f = 1; f < field; ++f) {
        at = text.find(',', at);
        if (at == std::string::npos)
            return 0;
        ++at;
    }
    return std::atoi(text.c_str() + at);
}

} // namespace

// An off day for the team within the preview days. Its double-headers are
// the schedule's own: the preview adds no game to it, so that every packet of
// the season holds the same games ahead.
void previewOwnerSchedule(LeagueData& d, int t)
{
    const int today = std::max(kFirstDay, d.gTodayIndex);
    const int last = std::min(today + kPreviewDays - 1, kLastRegularDay);
    if (last < today + 2)
        return;
    for (int day = today; day <= last; ++day)
        if (d.gScheduleText.get(t, day).empty())
            return;
    // the day after today goes without a game, for the opponent as well
    const int day = today + 1;
    const int opponent = fieldNumber(d.gScheduleText.get(t, day), 3);
    d.gScheduleText.set(t, day, std::string());
    if (opponent >= 1 && opponent <= d.gNumTeams)
        d.gScheduleText.set(opponent, day, std::string());
}

namespace {

void contract(I32Array<3>& c, int t, int s, int seasons, int left, int type, int played, int most, int days)
{
    c.set(t, 0, s, seasons);
    c.set(t, 1, s, left);
    c.set(t, 2, s, type);
    c.set(t, 3, s, played);
    c.set(t, 4, s, most);
    c.set(t, 5, s, days);
}

// The hands each slot's player is chosen for: bats 'L', 'R' or 'B' (both
// sides), throws 'L' or 'R'; the player's own hands are the data folder's.
char batsOf(int s) { return s % 5 == 1 ? 'L' : (s % 7 == 3 ? 'B' : 'R'); }
char throwsOf(int s) { return s % 4 == 1 || s == 9 ? 'L' : 'R'; }

int pitcherType(int s)
{
    if (s == ManagerSlots::kLongTermReserve)
        return 6;
    if (s == ManagerSlots::kUnsignedPitcher)
        return 10;
    return 1 + s % 3;
}

int batterType(int s)
{
    if (s == ManagerSlots::kShortTermReserve)
        return 5;
    if (s == ManagerSlots::kOffWaivers)
        return 4;
    if (s == ManagerSlots::kUnsignedBatter)
        return 10;
    return 1 + (s + 1) % 3;
}

// The players the owner's team takes: players every data folder holds, each
// once.
class OwnPlayers {
public:
    OwnPlayers(const std::vector<IndexedPlayer>& players, const DataFolderOf& folder)
        : players_(players), folder_(folder),
          last_(std::min<int32_t>(kSharedPlayers, static_cast<int32_t>(players.size()))),
          taken_(static_cast<size_t>(last_) + 1, false)
    {
    }
    const IndexedPlayer& take(int32_t simId)
    {
        taken_[static_cast<size_t>(simId)] = true;
        return players_[static_cast<size_t>(simId - 1)];
    }
    // The player not yet taken whose pool is `pool` and who has a season the
    // league may give him, with the shortest name (the lineup visualizer's
    // infield labels show the owner's players), of those one with the hand
    // asked for (batting side for a batter, throwing hand for a pitcher) when
    // there is one, the first of them from sim id `from` on, then from the
    // start; sim id n is of pool n for n up to 13.
    const IndexedPlayer& next(int pool, int32_t from, char hand, bool batter)
    {
        int32_t best = 0;
        const auto handOf = [batter](const IndexedPlayer& p) { return batter ? p.bats : p.throws; };
        const auto worse = [&](const IndexedPlayer& p, const IndexedPlayer& than) {
            if (leagueNameLength(p) != leagueNameLength(than))
                return leagueNameLength(p) > leagueNameLength(than);
            return handOf(p) != hand && handOf(than) == hand;
        };
        for (int32_t k = 0; k < last_; ++k) {
            const int32_t id = (from - 1 + k) % last_ + 1;
            const IndexedPlayer& p = players_[static_cast<size_t>(id - 1)];
            if (!taken_[static_cast<size_t>(id)] && p.pools[0] == pool && !leagueSeasonsOf(p, folder_).empty() &&
                (best == 0 || worse(players_[static_cast<size_t>(best - 1)], p)))
                best = id;
        }
        return best > 0 ? take(best) : players_[static_cast<size_t>(pool - 1)];
    }

private:
    const std::vector<IndexedPlayer>& players_;
    DataFolderOf folder_;
    int32_t last_;
    std::vector<bool> taken_;
};

} // namespace

void fillManagerTeam(LeagueData& d, int t, uint64_t seed, DataFolderOf folder)
{
    if (!fits(d) || t < 1 || t > d.gNumTeams)
        return;
    TeamDraw r(seed ^ (0x3A7E0ULL + static_cast<uint64_t>(t)));
    const int B = d.brLimit, P = d.prLimit;
    for (int s = 0; s <= P; ++s) {
        if (s == P) {
            d.gPitcherName.set(t, s, std::string(kOpenSlotName));
            contract(d.gPitcherContract, t, s, 0, 0, 0, 0, 0, 0);
            continue;
        }
        if (d.gPitcherName.get(t, s) == kOpenSlotName)
            d.gPitcherName.set(t, s, freshName(r));
        const bool starter = s < ManagerSlots::kRotationDepth;
        // the long-term reserve is a spare starter (SP); the other relievers RP
        const int pool = s == ManagerSlots::kLongTermReserve ? 1 : (s <= ManagerSlots::kLongTermReserve ? 3 : r.in(1, 4));
        d.gPitcherPool.set(t, s, starter ? (s == 4 ? 2 : 1) : pool);
        // rested starters; the relievers as the sim left them
        d.gPitcherFat.set(t, s, starter ? 9.0f + 0.25f * static_cast<float>(s % 3) : 7.0f + 0.25f * static_cast<float>(r.in(0, 8)));
        const int type = pitcherType(s);
        if (type == 10) {
            contract(d.gPitcherContract, t, s, 0, 0, 10, 0, r.in(3, 6), 0);
        } else if (type == 6) {
            contract(d.gPitcherContract, t, s, 1, 1, 6, 0, 1, 0);
        } else {
            const int seasons = r.in(1, 4);
            contract(d.gPitcherContract, t, s, seasons, r.in(1, seasons), type, r.in(0, 8), seasons + r.in(0, 2), 0);
        }
    }

    for (int s = 0; s <= B; ++s) {
        if (s == B) {
            d.gBatterName.set(t, s, std::string(kOpenSlotName));
            contract(d.gBatterContract, t, s, 0, 0, 0, 0, 0, 0);
            continue;
        }
        if (d.gBatterName.get(t, s) == kOpenSlotName)
            d.gBatterName.set(t, s, freshName(r));
        d.gBatterPool.set(t, s, kFielders[static_cast<size_t>(s)].pool);
        const int type = batterType(s);
        if (type == 10) {
            contract(d.gBatterContract, t, s, 0, 0, 10, 0, r.in(3, 6), 0);
        } else if (type == 5) {
            contract(d.gBatterContract, t, s, 1, 1, 5, 0, 1, 30);
        } else if (type == 4) {
            contract(d.gBatterContract, t, s, 1, 1, 4, r.in(1, 6), 1, 0);
        } else {
            const int seasons = r.in(1, 4);
            contract(d.gBatterContract, t, s, seasons, r.in(1, seasons), type, r.in(0, 10), seasons + r.in(0, 2), 0);
        }
    }
    // the owner's players are players of the data folder, of their slots'
    // pools, among the players every folder holds (the batters from sim id
    // 101 on, the pitchers from 131 on), so that their photos, logos, season
    // lists and assessments are there to show; the career-mode pitcher is the
    // data folder's sim id 1, marked by his name
    {
        const auto& players = indexedPlayers(folder.size, folder.seed);
        OwnPlayers own(players, folder);
        TeamDraw season(seed ^ (0x5EA5ULL + static_cast<uint64_t>(t)));
        const auto place = [&](auto& name, auto& number, auto& dbId, auto& era, int s, const IndexedPlayer& p,
                               bool career) {
            name.set(t, s, p.first + " " + p.last + (career ? std::string(1, kCareerMark) : std::string()));
            number.set(t, s, p.simId);
            const std::vector<int32_t> seasons = leagueSeasonsOf(p, folder);
            dbId.set(t, s, season.pick(seasons.empty() ? p.seasonIds : seasons));
            era.set(t, s, p.era);
        };
        const auto pitcher = [&](int s, const IndexedPlayer& p, bool career) {
            place(d.gPitcherName, d.gPitcherNumber, d.gPitcherDbId, d.gPitcherEra, s, p, career);
            d.gPitcherThrows.set(t, s, std::string(1, p.throws));
        };
        pitcher(ManagerSlots::kCareerPitcher, own.take(ManagerSlots::kCareerPitcherNumber), true);
        for (int s = 0; s < P; ++s)
            if (s != ManagerSlots::kCareerPitcher)
                pitcher(s, own.next(d.gPitcherPool.get(t, s), kFirstOwnPitcherNumber, throwsOf(s), false), false);
        for (int s = 0; s < B; ++s) {
            const IndexedPlayer& p = own.next(d.gBatterPool.get(t, s), kFirstOwnBatterNumber, batsOf(s), true);
            place(d.gBatterName, d.gBatterNumber, d.gBatterDbId, d.gBatterEra, s, p, false);
            d.gBatterBats.set(t, s, std::string(1, p.bats));
        }
    }
    // the batting briefing's injured batter (no other is) and pinch hitter
    for (int s = 0; s < B; ++s)
        d.gBatterCondition.set(t, s, 1, 0, s == ManagerSlots::kInjuredBatter ? 1.0f : 0.0f);
    // a batter under contract without a contract type
    contract(d.gBatterContract, t, ManagerSlots::kNoContractType, 1, 1, 0, 0, 1, 0);
    // the contracts desk: a three-season maximum, a player in his last
    // season and a six-season maximum with terms left to renegotiate
    contract(d.gBatterContract, t, ManagerSlots::kThreeSeasonBatter, 3, 3, 1, 0, 3, 0);
    contract(d.gBatterContract, t, ManagerSlots::kLastSeasonBatter, 4, 1, 2, 5, 6, 0);
    contract(d.gPitcherContract, t, ManagerSlots::kSixSeasonPitcher, 3, 3, 3, 1, 6, 0);
    // the batter the league model released (status cell [2][0] = 2 in the
    // slot before the last) keeps nothing of his contract
    if (B >= 2 && d.gBatterCondition.get(t, B - 1, 2, 0) == 2.0f)
        for (int f = 0; f <= 2; ++f)
            d.gBatterContract.set(t, f, B - 1, 0);
    previewOwnerSchedule(d, t);
}

int managerFieldingPosition(int slot, int k)
{
    if (slot < 0 || slot >= static_cast<int>(kFielders.size()) || k < 0 || k > 2)
        return 0;
    return kFielders[static_cast<size_t>(slot)].positions[static_cast<size_t>(k)];
}

namespace {

// The players of the data folder every folder holds (sim ids 1 to
// kSharedPlayers) that no team of the league has and that have a season the
// league may give them (none after its season boundary), of a pool, in sim id
// order.
std::vector<const IndexedPlayer*> freePlayers(const LeagueData& d, const DataFolderOf& folder, int pool)
{
    std::vector<bool> taken(static_cast<size_t>(kSharedPlayers) + 1, false);
    const auto take = [&](int32_t number) {
        if (number >= 1 && number <= kSharedPlayers)
            taken[static_cast<size_t>(number)] = true;
    };
    for (int team = 1; team <= d.gNumTeams; ++team) {
        for (int s = 0; s <= d.brLimit; ++s)
            take(d.gBatterNumber.get(team, s));
        for (int s = 0; s <= d.prLimit; ++s)
            take(d.gPitcherNumber.get(team, s));
    }
    std::vector<const IndexedPlayer*> out;
    const std::vector<IndexedPlayer>& players = indexedPlayers(folder.size, folder.seed);
    for (size_t i = 0; i < players.size() && i < static_cast<size_t>(kSharedPlayers); ++i)
        if (!taken[i + 1] && players[i].pools[0] == pool && !leagueSeasonsOf(players[i], folder).empty())
            out.push_back(&players[i]);
    return out;
}

} // namespace

void clearBatterSubstitution(LeagueData& d, int s)
{
    d.gSlotTag.set(s, "N");
    d.gRosterSubEnabled.set(s, 0);
    d.gRosterSubCondition.set(s, 0);
    d.gRosterStealFrequency.set(s, 0);
    d.gRosterSubPlayer.set(s, -1);
    d.gRosterSubPosition.set(s, 0);
    d.gRosterSubInning.set(s, 0);
}

void fillManagerOwnerArrays(LeagueData& d, int t, uint64_t seed, DataFolderOf folder)
{
    if (!fits(d) || t < 1 || t > d.gNumTeams)
        return;
    TeamDraw r(seed ^ (0x0A11E7ULL + static_cast<uint64_t>(t)));
    const int B = d.brLimit, P = d.prLimit;

    // ---- pitchers: roles, activity, hands, real play against the league's limit ----
    const int limit = d.gLeagueStructure.get(2, 2);
    for (int s = 0; s <= P; ++s) {
        int realPlay = limit > 0 ? r.in(0, limit * 2 / 3) : 0;
        if (s == ManagerSlots::kNearLimitReliever)
            realPlay = std::max(0, limit - std::max(1, limit / 20));
        d.gPitcherRealPlay.set(t, s, realPlay);
        const bool starter = s < ManagerSlots::kRotationDepth;
        const bool reliever = !starter && s <= ManagerSlots::kLongTermReserve;
        d.gRosterPitcherActive.set(s, starter || reliever ? 1 : 0);
        // a swingman (9, RP) and the spare starter (10, SP) may start as well:
        // both stand among the pitchers eligible for the rotation
        const bool swing = s == ManagerSlots::kSwingman || s == ManagerSlots::kLongTermReserve;
        d.gRosterPitcherRole.set(s, starter ? (s % 2 ? 1 : 0) : (reliever && !swing ? 2 : 0));
        for (int k = 0; k <= 16; ++k)
            d.gRosterPitcherTable.set(s, k, r.in(0, 9));
        d.gRosterPitcherTable.set(s, 0, d.gPitcherThrows.get(t, s) == "L" ? -3 : 3);
        d.gRosterPitcherTable.set(s, 5, starter || swing || s == 11 ? 1 : 0);
        d.gRosterPitcherStartOk.set(s, d.gRosterPitcherTable.get(s, 5));
        d.gRosterSpHook.set(s, r.in(0, 4));
        d.gRosterRpHook.set(s, r.in(0, 4));
        d.gRosterReliefStrength.set(s, 6);
        d.gRosterReliefOrder.set(s, reliever ? s - ManagerSlots::kRotationDepth : 0);
        d.gRosterTroubleHook.set(s, r.in(0, 4));
        d.gRosterMinBfpSp.set(s, starter ? 18 : 0);
        d.gRosterMaxBfpSp.set(s, starter ? 36 : 0);
        d.gRosterMinBfpRp.set(s, reliever ? 3 : 0);
        d.gRosterMaxBfpRp.set(s, reliever ? 12 : 0);
        d.gRosterPhInning.set(s, 0);
        d.gRosterMaxEr.set(s, starter ? 6 : 0);
        d.gRosterNoSwing.set(s, 0);
        d.gCustomPitcherSlot.set(s, d.gPitcherName.get(t, s));
    }
    d.gRotationSize.set(t, ManagerSlots::kRotationDepth);
    // the next starter: the turn after the team's last start, as the season
    // played left it (the pitcher who started last is projected last);
    // position kNextStarter before the team's first game
    const int played = d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2) + d.gTeamRecord.get(1, t, 3);
    const int next = d.gRotationNext.get(t);
    d.gRotationNext.set(t, played > 0 && next >= 1 && next <= ManagerSlots::kRotationDepth ? next
                                                                                           : ManagerSlots::kNextStarter);
    d.gRotationMode.set(t, 1);
    for (int i = 1; i <= 11; ++i)
        d.gRotation.set(t, i, static_cast<int16_t>(i <= ManagerSlots::kRotationDepth ? i - 1 : 0));
    d.gCloserSlot = ManagerSlots::kCloser;
    d.gSetUpSlot = ManagerSlots::kSetUp;
    d.gMopUpSlot = ManagerSlots::kMopUp;
    for (int i = 1; i <= 40; ++i)
        d.gBullpenSetting.set(i, static_cast<int16_t>(r.in(0, 9)));
    // 19 is a check box of the window ("drop W,T players next sim event"): off
    d.gBullpenSetting.set(19, 0);
    // the bullpen panels' settings (3 to 15), each one its panel offers
    const int16_t bullpen[] = {1, 4, 3, 400, 0, 1, 1, 5, 3, 4, 1, 2, 0};
    for (int i = 3; i <= 15; ++i)
        d.gBullpenSetting.set(i, bullpen[i - 3]);
    d.gPitchTendency1 = 5;
    d.gPitchSetting2 = 2; // sacrifice bunts: tie at home, insurance (8th/9th)
    d.gPitchTendency3 = 5;
    d.gPitchTendency4 = 3;

    // ---- batters: fielding, starting assignment, one late substitution ----
    for (int s = 0; s <= B; ++s) {
        const bool active = s < 14;
        d.gRosterBatterActive.set(s, active ? 1 : 0);
        d.gRosterBatterStart.set(s, active ? 0 : 1);
        std::string digits;
        for (int pos = 2; pos <= 9; ++pos) {
            const auto& f = kFielders[static_cast<size_t>(s)].positions;
            const bool ok = std::find(f.begin(), f.end(), pos) != f.end();
            d.gBatterPosPermit.set(s, pos, ok ? 1 : 0);
            if (ok)
                digits += static_cast<char>('0' + pos);
        }
        d.gBatterSubText.set(s, digits);
        const std::string bats = d.gBatterBats.get(t, s);
        for (int k = 0; k <= 20; ++k)
            d.gRosterBatterGrid.set(s, k, r.in(0, 9));
        d.gRosterBatterGrid.set(s, 0, bats == "L" ? -2 : (bats == "R" ? 2 : 0));
        for (int k = 0; k <= 3; ++k)
            d.gRosterBatterTable.set(s, k, r.in(0, 9));
        clearBatterSubstitution(d, s);
        for (StrArray<1>* yn : {&d.gRosterDoubleSwitch, &d.gRosterHitRunBat, &d.gRosterHitRunLead, &d.gRosterPhVsLhp,
                                &d.gRosterPhVsRhp})
            yn->set(s, std::string(r.chance(40) ? "Y" : "N"));
        d.gRosterStealLead.set(s, static_cast<int16_t>(r.in(0, 6)));
        d.gRosterStealDeficit.set(s, static_cast<int16_t>(r.in(0, 6)));
        d.gRosterStealStop.set(s, static_cast<int16_t>(r.in(0, 3)));
        d.gRosterPhPriority.set(s, r.in(0, 2));
        d.gRosterBaseAggression.set(s, r.in(0, 4));
        d.gRosterSacBunt.set(s, r.in(0, 1));
        d.gRosterPlatoon.set(s, 0);
        d.gRosterPlatoonPartner.set(s, 0);
        d.gRosterPlatoonSituation.set(s, 0);
        d.gRosterPlatoonPosition.set(s, 0);
        d.gRosterBatterExtra.set(s, 0);
        d.gCustomBatterSlot.set(s, d.gBatterName.get(t, s));
    }
    // the right fielder (7) gives way to the bench outfielder (11) in the eighth
    const int sub = ManagerSlots::kSubstituted;
    d.gSlotTag.set(sub, "Y/1/050");
    d.gRosterSubEnabled.set(sub, 1);
    d.gRosterSubCondition.set(sub, 1);
    d.gRosterStealFrequency.set(sub, 50);
    d.gRosterSubPlayer.set(sub, 11);
    d.gRosterSubPosition.set(sub, 9);
    d.gRosterSubInning.set(sub, 8);
    d.gRosterDoubleSwitch.set(sub, std::string("Y"));
    // the platoon at first base: the left-handed first baseman starts against
    // right-handers, the designated hitter against left-handers; both may
    // start at first base only
    const int lefty = ManagerSlots::kPlatoonLefty, righty = ManagerSlots::kPlatoonRighty;
    for (const auto& [me, partner, situation] : {std::array<int, 3>{lefty, righty, 4}, std::array<int, 3>{righty, lefty, 3}}) {
        d.gRosterPlatoon.set(me, 1);
        d.gRosterPlatoonPartner.set(me, partner);
        d.gRosterPlatoonSituation.set(me, situation);
        d.gRosterPlatoonPosition.set(me, ManagerSlots::kPlatoonPosition);
        for (int pos = 2; pos <= 9; ++pos)
            if (pos != ManagerSlots::kPlatoonPosition)
                d.gBatterPosPermit.set(me, pos, 0);
    }

    // ---- lineups: Left-Right split plans, daily plans for the first six days ----
    // order: slot and position (10 the designated hitter)
    const int regular[9][2] = {{6, 8}, {4, 6}, {1, 3}, {3, 5}, {8, 10}, {5, 7}, {7, 9}, {0, 2}, {2, 4}};
    const int versusLeft[9][2] = {{6, 8}, {10, 4}, {1, 3}, {3, 5}, {12, 10}, {11, 7}, {7, 9}, {9, 2}, {4, 6}};
    const int home[9][2] = {{6, 8}, {4, 6}, {8, 10}, {3, 5}, {1, 3}, {5, 7}, {7, 9}, {2, 4}, {0, 2}};
    const int away[9][2] = {{4, 6}, {6, 8}, {1, 3}, {8, 10}, {3, 5}, {7, 9}, {5, 7}, {0, 2}, {2, 4}};
    const int(*plans[5])[2] = {nullptr, home, away, versusLeft, regular};
    d.gLineupPlanMode = 1;
    for (int c = 1; c <= 4; ++c)
        for (int o = 1; o <= 9; ++o) {
            d.gLineupSlot.set(c, o, plans[c][o - 1][0]);
            d.gLineupPos.set(c, o, plans[c][o - 1][1]);
        }
    // a row without a plan holds -1 throughout, as the window's closing leaves it
    for (int row = 0; row <= 12; ++row)
        for (int o = 1; o <= 9; ++o) {
            const bool set = row <= 5;
            const int(*plan)[2] = row % 3 == 1 ? versusLeft : (row % 3 == 2 ? home : regular);
            d.gLineupPlanSlot.set(row, o, set ? plan[o - 1][0] : -1);
            d.gLineupPlanPos.set(row, o, set ? plan[o - 1][1] : -1);
        }
    for (int i = 0; i <= 8; ++i)
        d.gStrategyText.set(i, std::to_string(r.in(0, 9)));
    d.gConcedeTieInning = 8;

    // ---- reserves: days left, name, n, pool, database id, sim id, season
    // cost | insists ^ the six short terms' costs ^ the league's message;
    // slot 1 offered short-term, 2 called up for 30 days, 3 insisting on a
    // long-term deal, 4 waiting for a pool change. They are players of every
    // data folder that no team has (name, pool, a season's id and the sim
    // id his own), so that photos, rankings and hands show. ----
    for (int i = 1; i <= 20; ++i) {
        d.gOtfContract.set(i, std::string());
        d.gOtfOffer.set(i, "0,0");
    }
    for (int i = 1; i <= 4; ++i) {
        int pool = i % 2 ? r.in(1, 3) : r.in(6, 11);
        const int days = r.in(8, 40);
        std::string name = freshName(r);
        const int rank = r.in(1, 99);
        int32_t dbId = r.in(1, 1600), simId = r.in(1, 300);
        // a reserve debuted within the league's reserve range, and plays in his first season
        std::vector<const IndexedPlayer*> free = freePlayers(d, folder, pool);
        free.erase(std::remove_if(free.begin(), free.end(),
                                  [&](const IndexedPlayer* p) {
                                      return p->debut < kReserveFirstDebut || p->debut > kReserveLastDebut ||
                                             leagueSeasonsOf(*p, folder).empty();
                                  }),
                   free.end());
        if (!free.empty()) {
            const IndexedPlayer& p = *free[static_cast<size_t>(i) % free.size()];
            name = p.first + " " + p.last;
            dbId = leagueSeasonsOf(p, folder).front();
            simId = p.simId;
        }
        // his costs in the ledger's units: a season's salary of 12 to 14
        // units (a rostered player's scale), for the rest of the season the
        // share of it still to play; the six terms (15, 30, 45, 60, 90 and
        // 120 days) a unit for each fifteen days, so that a longer term costs
        // more
        const int season = 12 + r.in(120, 900) % 3;
        const long rest = std::max(1L, std::lround(season * seasonShareLeft(d)));
        std::string entry = std::to_string(days) + "," + name + "," + std::to_string(rank) + "," +
                            std::to_string(pool) + "," + std::to_string(dbId) + "," + std::to_string(simId) + "," +
                            std::to_string(rest) + "|" + (i == 3 ? "1" : "0");
        static_cast<void>(r.in(20, 45)); // the draw the terms' rate took: the draws after it stay
        for (const int term : {15, 30, 45, 60, 90, 120})
            entry += "^" + std::to_string(i == 3 ? 0 : term / 15);
        entry += i == 3 ? "^Wants a real chance with the big club" : "^Ready when you are";
        d.gOtfContract.set(i, entry);
    }
    d.gOtfOffer.set(2, "0,2");
    d.gOtfOffer.set(4, "PoolChangeRequested,9");

    // ---- contract options: buyouts and renegotiations left, a
    // re-randomize request pending for the third batter ----
    d.gBuyoutsLeft = 2;
    d.gRenegotiationsLeft = 3;
    d.gRandomizeRequests = "1|" + d.gBatterName.get(t, ManagerSlots::kRandomizeBatter) + "|" +
                           std::to_string(d.gBatterNumber.get(t, ManagerSlots::kRandomizeBatter));

    // ---- waiver claims: value, B/T, pool, last name, first name, database
    // id, player number; a limit for every pool claimed from ----
    for (int i = 1; i <= 36; ++i)
        d.gWaiverSelection.set(i, std::string());
    for (int i = 1; i <= 12; ++i)
        d.gWaiverMaxByPool.set(i, 0);
    // claims from two pools: starters (SP) and shortstops (SS), players of
    // every data folder that no team has, with their hands
    for (int i = 1; i <= 5; ++i) {
        const int pool = i <= 2 ? 1 : 10;
        char value[8];
        std::snprintf(value, sizeof value, "%03d", r.in(40, 400));
        std::string hands = pool <= 4 ? "R/R" : "L/R", last = r.pick(kFamily), first = r.pick(kGiven);
        int32_t dbId = r.in(1, 1600), number = r.in(10000, 99999);
        const std::vector<const IndexedPlayer*> free = freePlayers(d, folder, pool);
        if (!free.empty()) {
            const IndexedPlayer& p = *free[static_cast<size_t>(i) % free.size()];
            hands = std::string(1, p.bats) + "/" + std::string(1, p.throws);
            last = p.last;
            first = p.first;
            // the first season the league may give him: the "Year" of the selection list
            dbId = leagueSeasonsOf(p, folder).front();
            number = p.simId;
        }
        d.gWaiverSelection.set(i, std::string(value) + "," + hands + "," + std::to_string(pool) + "," + last + "," +
                                      first + "," + std::to_string(dbId) + "," + std::to_string(number));
        d.gWaiverMaxByPool.set(pool, 1 + i % 2);
    }

    // ---- the draft card: name, value, number, first season, hand, pool code,
    // database id, era, pool number, set code; bids for all but the last ----
    for (int i = 1; i <= 40; ++i) {
        d.gDraftCardPick.set(i, std::string());
        d.gDraftCardPickNo.set(i, 0);
    }
    for (int i = 1; i <= 8; ++i) {
        const int pool = i % 3 == 0 ? r.in(1, 3) : r.in(6, 11);
        char value[8], number[8];
        std::snprintf(value, sizeof value, "%03d", r.in(60, 700));
        std::snprintf(number, sizeof number, "%05d", r.in(10000, 99999));
        d.gDraftCardPick.set(i, freshName(r) + "," + value + "," + number + "," + std::to_string(r.in(1901, 1960)) +
                                    "," + (r.chance(30) ? "L" : "R") + "," + kTeamPoolCode[static_cast<size_t>(pool)] +
                                    "," + std::to_string(r.in(1, 125681)) + "," + std::to_string(r.in(1, 19)) + "," +
                                    std::to_string(pool) + ",0");
        d.gDraftCardPickNo.set(i, i < 8 ? 90 - 10 * i + r.in(0, 5) : 0);
    }
    for (int i = 1; i <= 20; ++i)
        d.gDraftCardOption.set(i, i == 1 ? "0" : std::string());
    for (int i = 1; i <= 12; ++i)
        d.gDraftPoolLimit.set(i, i == 5 ? 0 : 2);
    for (int i = 1; i <= 20; ++i) {
        d.gDraftCardExtraA.set(i, std::string());
        d.gDraftCardExtraB.set(i, std::string());
    }
}

void leaveDailyRowUnfinished(LeagueData& d)
{
    const int row = ManagerSlots::kUnfinishedDailyRow;
    for (int o = 1; o <= 9; ++o) {
        d.gLineupPlanSlot.set(row, o, d.gLineupPlanSlot.get(1, o));
        d.gLineupPlanPos.set(row, o, d.gLineupPlanPos.get(1, o));
    }
    d.gLineupPlanPos.set(row, 4, 0);
}

} // namespace datagen
