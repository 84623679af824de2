#include "league_model.h"
#include "finances.h"
#include "manager_team.h"
#include "player_reports_model.h"
#include "season_model.h"
#include "season_play.h"
#include "names.h"
#include "platform/strings.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <set>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// A small seeded generator (splitmix64): the same seed gives the same league
// on every platform.
class ModelDraw {
public:
    explicit ModelDraw(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E5ULL) {}
    uint64_t next()
    {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // lo..hi inclusive
    int in(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
    bool chance(int percent) { return in(1, 100) <= percent; }
    template <class C>
    const auto& pick(const C& c)
    {
        return c[static_cast<size_t>(in(0, static_cast<int>(std::size(c)) - 1))];
    }

private:
    uint64_t s_;
};

const std::array<const char*, 24> kModelFirstNames = {"Abe",   "Bert",  "Cal",   "Dutch", "Ed",    "Frank", "Gus",  "Hal",
                                            "Ike",   "Jack",  "Kid",   "Lefty", "Mel",   "Nap",   "Ollie", "Pete",
                                            "Red",   "Sam",   "Ty",    "Vern",  "Walt",  "Zack",  "Moe",   "Luke"};
const std::array<const char*, 24> kLast = {"Adams",  "Baker",  "Cobb",   "Dolan",  "Evers",   "Foster", "Grove",  "Hines",
                                           "Irwin",  "Jensen", "Keller", "Lajoie", "Mathews", "Nolan",  "Ott",    "Poole",
                                           "Quinn",  "Rusie",  "Speaker", "Tinker", "Vaughn", "Waner",  "Young",  "Zimmer"};
const std::array<const char*, 24> kModelCities = {"Bay City",  "Port Ellis", "Granton",   "Riverside", "Millbrook", "Ashford",
                                             "Kingsport", "Dunmore",    "Lakeview",  "Stoneham",  "Fairhaven", "Westbury",
                                             "Northfield", "Clearwater", "Elmhurst", "Harborview", "Oak Ridge", "Pinecrest",
                                             "Redmond",   "Silverton",  "Thornbury", "Unionport", "Valemont", "Winfield"};
// one for each club of a full league, so that no two clubs share a nickname
// (the news names a club by it: "beat the Barons")
const std::array<const char*, 24> kNicks = {"Admirals", "Pilots",   "Monarchs", "Grays",    "Clippers", "Rangers",
                                            "Barons",   "Senators", "Stars",    "Colonels", "Foxes",    "Miners",
                                            "Comets",   "Pioneers", "Mariners", "Hornets",  "Drovers",  "Robins",
                                            "Bisons",   "Keystones", "Wolves",  "Voyagers", "Sentinels", "Travelers"};

// A home park as the league carries it: 1 name, 2 year, 3 historical league
// index (1 the National League before 1901, else 0 or 1), 4 city index (1 to
// 67), 5 record number in hlxparkconfig.db (1 to 40, present in every size of
// generated data folder), 6 and 7 the 2B and 3B factors, 8 and 9 the HR
// factors to left and to right, 10 the total park factor, all x 100. Its own
// draw, so the rest of the league stays as it was.
std::string parkText(const std::string& name, int year, int hrLeft, int hrRight, uint64_t seed, int team)
{
    ModelDraw p(seed ^ (0x9A4CULL + static_cast<uint64_t>(team) * 0x10001ULL));
    const int league = year < 1901 ? 1 : p.in(0, 1);
    std::string text = name + "," + std::to_string(year) + "," + std::to_string(league);
    for (int v : {p.in(1, 67), p.in(1, 40), p.in(85, 115), p.in(70, 130), hrLeft, hrRight, p.in(92, 108)})
        text += "," + std::to_string(v);
    return text;
}

std::string playerName(ModelDraw& r, int careerPercent)
{
    std::string n = std::string(r.pick(kModelFirstNames)) + " " + r.pick(kLast);
    if (r.chance(careerPercent))
        n += kCareerMark;
    return n;
}

// A roster slot's history text: five sections joined by "|", each a list of
// items joined by "^" (1 circulation, 2 injuries and ejections, 3 the debut
// year, not shown, 4 contract notes, 5 rare accomplishments), some items
// and sections empty. The league's draw gives the four values it always
// took (so the rest of the league stays as it was); the items have a draw
// of their own.
std::string historyText(ModelDraw& r, bool pitcher, uint64_t seed, int team, int slot)
{
    // no item tells a season the league plays (the current one and the
    // previous one, whose moves and games are the rows' and the plays'), nor
    // one after them
    constexpr int kLastSeason = 2025;
    const int year = std::min(r.in(1871, 2029), kLastSeason);
    const std::string city = r.pick(kModelCities);
    const int games = r.in(0, pitcher ? 300 : 700), days = r.in(0, pitcher ? 4000 : 3000);
    ModelDraw h(seed ^ (0x4157ULL + static_cast<uint64_t>(team) * 0x100ULL + static_cast<uint64_t>(slot) +
                   (pitcher ? 0x80ULL : 0ULL)));
    std::string circulation = "Signed with " + city + " in " + std::to_string(year);
    if (h.chance(40))
        circulation += "^";
    if (h.chance(60)) {
        const std::string to = h.pick(kModelCities);
        const int traded = year + h.in(1, 6);
        if (traded <= kLastSeason)
            circulation += "^Traded to " + to + " in " + std::to_string(traded);
    }
    if (h.chance(30))
        circulation += "^Recalled after " + std::to_string(days % 90 + 10) + " days in the minors";
    static const std::array<const char*, 6> kHurts = {"Strained hamstring", "Sore elbow", "Sprained ankle",
                                                      "Bruised hand", "Pulled groin", "Back spasms"};
    std::string injuries;
    if (h.chance(55))
        injuries = std::string(h.pick(kHurts)) + " - " + std::to_string(h.in(2, 45)) + " days";
    if (h.chance(25))
        injuries += "^^Ejected for arguing a call - " + std::to_string(h.in(1, 3)) + " games";
    std::string contract;
    if (h.chance(50)) {
        const int extended = year + h.in(0, 8);
        if (extended <= kLastSeason)
            contract = "Extension signed in " + std::to_string(extended);
    }
    if (h.chance(20))
        contract += "^No-trade clause";
    std::string rare;
    if (games % 7 == 0)
        rare = pitcher ? "No-hitter" : "Hit for the cycle";
    if (h.chance(15))
        rare += std::string("^") + (pitcher ? "Struck out 18 in a game" : "Four home runs in a game");
    return circulation + "|" + injuries + "|" + std::to_string(year) + "|" + contract + "|" + rare;
}

// A single with an exact binary fraction (quarters) and at most 7 significant
// digits (integer part below 100000), so that its print form reads back to the
// same value.
float quarters(ModelDraw& r, int lo, int hi) { return static_cast<float>(r.in(lo * 4, hi * 4)) / 4.0f; }

int16_t stat16(ModelDraw& r, int hi) { return static_cast<int16_t>(r.in(0, hi)); }

const char* yesNo(ModelDraw& r, int percent) { return r.chance(percent) ? "Y" : "N"; }

// The league block and the owner's own settings, as the team file carries
// them: rules, calendar, roster settings, rotation, lineups, finances.
void fillLeagueBlockAndOwner(LeagueData& d, ModelDraw& r, int32_t dbIds)
{
    const int T = d.gNumTeams, B = d.brLimit, P = d.prLimit;
    d.gCareerMode = 0;
    d.gCustomLeague = 0;
    d.gVersionHeader = "8:8:8:8:8:4";
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            d.gLeagueStructure.set(i, j, static_cast<int16_t>(r.in(0, 100)));
    // the divisions and the clubs of each, consecutive team numbers as the season's divisions
    setLeagueDivisions(d, T);
    d.gLeagueStructure.set(4, 9, int16_t(r.in(3, 7)));
    // contract terms in percent: per type 1 to 3 the discount for each season
    // beyond the first (4, 2t - 1) and the one-season premium (4, 2t)
    // (fixed values: no draw, so the rest of the league stays as it was)
    for (int type = 1; type <= 3; ++type) {
        d.gLeagueStructure.set(4, 2 * type - 1, int16_t(6 - type));  // 5, 4, 3
        d.gLeagueStructure.set(4, 2 * type, int16_t(25 - 5 * type)); // 20, 15, 10
    }
    d.gLeagueStructure.set(4, 0, 0);
    d.gLeagueStructure.set(4, 7, 0);
    d.gLeagueStructure.set(4, 8, 0);
    d.gLeagueStructure.set(4, 10, 0);
    // the waiver fee of a type 2 contract and the buyout charge, in percent of the player value
    d.gLeagueStructure.set(6, 10, 25);
    d.gLeagueStructure.set(10, 10, 50);
    for (int i = 1; i <= 40; ++i) {
        d.gLeagueInfo.set(i, "Info " + std::to_string(i) + ":" + yesNo(r, 50));
        d.gCalendarEvent.set(i, r.chance(40) ? std::string() : "Day " + std::to_string(r.in(1, 211)) + ", trade deadline");
        d.gLeagueSetting.set(i, "Setting " + std::to_string(i));
    }
    d.gLeagueSetting.set(1, std::string("Deadball,") + std::to_string(T) + ",1," +
                                r.pick(std::array<const char*, 4>{"transactions=2", "draft=1", "playoffs=1", "dates=7"}));
    for (int dr = 1; dr <= 3; ++dr)
        for (int round = 1; round <= 4; ++round)
            for (int t = 1; t <= std::min(T, kMaxTeams); ++t) {
                d.gDraftPickTable.set(dr, round, t, 1, t);
                d.gDraftPickTable.set(dr, round, t, 2, r.chance(10) ? r.in(1, T) : t);
            }
    d.gLgDuration = r.in(0, 10);
    d.gDraftEra = "Standard";
    d.gUseSupplementalDraft = yesNo(r, 50);
    d.gActiveRosterLimit = "25";
    d.gDesignatedHitter = yesNo(r, 50);
    d.gExtraPlayerAccess = yesNo(r, 30);
    d.gReserveRoster = "Traditional";
    d.gDraftPickTrading = yesNo(r, 70);
    d.gLgSchedule = "Standard 162"; // every club plays 162 games (season_model.h)
    d.gLgConfigVote = yesNo(r, 50);
    d.gReserveRange = "1901-1919";
    d.gRegularRange = "1901-1929";
    d.gSeasonBoundary = "0";
    d.gSequentialEras = "";
    d.gReserveAlias = "Reserves";
    for (int day = 1; day <= 211; ++day) {
        d.gDayDate.set(day, scheduleDayDate(day));
        d.gScheduleDayText.set(day, r.chance(20) ? std::string() : "Home," + std::to_string(r.in(1, T)) + "," +
                                                                     std::to_string(r.in(1, 2)));
    }

    // roster settings of the owner's slots
    for (int s = 0; s <= B; ++s) {
        d.gRosterBatterActive.set(s, r.chance(90) ? 1 : 0);
        d.gRosterBatterStart.set(s, r.chance(80) ? 0 : 1);
        std::string positions;
        for (int pos = 2; pos <= 9; ++pos) {
            int ok = r.chance(30) ? 1 : 0;
            d.gBatterPosPermit.set(s, pos, ok);
            if (ok)
                positions += static_cast<char>('0' + pos);
        }
        d.gBatterSubText.set(s, positions);
        bool sub = r.chance(20);
        int16_t condition = sub ? static_cast<int16_t>(r.in(1, 4)) : 0;
        int16_t steal = static_cast<int16_t>(5 * r.in(0, 20));
        d.gRosterSubEnabled.set(s, int16_t(sub ? 1 : 0));
        d.gRosterSubCondition.set(s, condition);
        d.gRosterStealFrequency.set(s, steal);
        char tag[16];
        std::snprintf(tag, sizeof tag, "Y/%d/%03d", condition, steal);
        d.gSlotTag.set(s, sub ? std::string(tag) : std::string("N"));
        d.gRosterSubPlayer.set(s, sub ? r.in(0, B) : -1);
        d.gRosterSubPosition.set(s, sub ? r.in(2, 9) : 0);
        d.gRosterSubInning.set(s, sub ? r.in(6, 9) : 0);
        d.gRosterDoubleSwitch.set(s, std::string(yesNo(r, 20)));
        d.gRosterHitRunBat.set(s, std::string(yesNo(r, 50)));
        d.gRosterHitRunLead.set(s, std::string(yesNo(r, 50)));
        d.gRosterPhVsLhp.set(s, std::string(yesNo(r, 50)));
        d.gRosterPhVsRhp.set(s, std::string(yesNo(r, 50)));
        d.gRosterStealLead.set(s, static_cast<int16_t>(r.in(0, 6)));
        d.gRosterStealDeficit.set(s, static_cast<int16_t>(r.in(0, 6)));
        d.gRosterStealStop.set(s, static_cast<int16_t>(r.in(0, 3)));
        d.gRosterPhPriority.set(s, r.in(0, 2));
        d.gRosterBaseAggression.set(s, r.in(0, 4));
        d.gRosterSacBunt.set(s, r.in(0, 1));
        d.gRosterPlatoon.set(s, r.chance(10) ? 1 : 0);
        d.gRosterPlatoonPartner.set(s, r.in(0, B));
        d.gRosterPlatoonSituation.set(s, r.in(1, 4));
        d.gRosterPlatoonPosition.set(s, r.in(2, 9));
        d.gRosterBatterExtra.set(s, r.in(0, 9));
        for (int k = 0; k <= 3; ++k)
            d.gRosterBatterTable.set(s, k, r.in(0, 9));
        for (int k = 0; k <= 20; ++k)
            d.gRosterBatterGrid.set(s, k, r.in(0, 9));
        d.gCustomBatterSlot.set(s, "[" + std::to_string(s) + "]");
    }
    for (int s = 0; s <= P; ++s) {
        d.gRosterPitcherActive.set(s, r.chance(90) ? 1 : 0);
        d.gRosterPitcherRole.set(s, r.in(0, 2));
        for (int k = 0; k <= 16; ++k)
            d.gRosterPitcherTable.set(s, k, r.in(0, 9));
        d.gRosterPitcherTable.set(s, 5, r.in(0, 1));
        d.gRosterPitcherStartOk.set(s, d.gRosterPitcherTable.get(s, 5));
        d.gRosterSpHook.set(s, r.in(0, 4));
        d.gRosterRpHook.set(s, r.in(0, 4));
        d.gRosterReliefStrength.set(s, 6);
        d.gRosterReliefOrder.set(s, r.in(0, 5));
        d.gRosterTroubleHook.set(s, r.in(0, 4));
        d.gRosterMinBfpSp.set(s, r.chance(50) ? 0 : r.in(9, 35));
        d.gRosterMaxBfpSp.set(s, r.chance(50) ? 0 : r.in(18, 53));
        d.gRosterMinBfpRp.set(s, r.chance(50) ? 0 : r.in(1, 18));
        d.gRosterMaxBfpRp.set(s, r.chance(50) ? 0 : r.in(2, 38));
        d.gRosterPhInning.set(s, r.chance(50) ? 0 : r.in(4, 9));
        d.gRosterMaxEr.set(s, r.chance(50) ? 0 : r.in(4, 7));
        d.gRosterNoSwing.set(s, r.in(0, 1));
        d.gCustomPitcherSlot.set(s, "[" + std::to_string(s) + "]");
    }

    // staff and rotation of every team (the team file carries the owner's)
    for (int t = 1; t <= std::min(T, kMaxTeams); ++t) {
        int depth = r.in(4, 5);
        d.gRotationSize.set(t, depth);
        d.gRotationNext.set(t, r.in(1, depth));
        d.gRotationMode.set(t, 1);
        for (int i = 1; i <= depth; ++i)
            d.gRotation.set(t, i, static_cast<int16_t>(std::min(i - 1, std::max(P, 0))));
    }
    d.gCloserSlot = static_cast<int16_t>(std::min(P, 17));
    d.gSetUpSlot = static_cast<int16_t>(std::max(P - 1, 0));
    d.gMopUpSlot = 18;
    for (int i = 1; i <= 40; ++i)
        d.gBullpenSetting.set(i, static_cast<int16_t>(r.in(0, 9)));
    d.gPitchTendency1 = r.in(0, 9);
    d.gPitchSetting2 = r.in(0, 9);
    d.gPitchTendency3 = static_cast<int16_t>(r.in(0, 9));
    d.gPitchTendency4 = static_cast<int16_t>(r.in(0, 9));

    // lineups: nine distinct slots with positions 2..9 and the designated hitter
    d.gLineupPlanMode = static_cast<int16_t>(r.in(0, 4));
    for (int plan = 0; plan <= 12; ++plan)
        for (int o = 1; o <= 9; ++o) {
            d.gLineupPlanSlot.set(plan, o, std::min(o - 1, std::max(B, 0)));
            d.gLineupPlanPos.set(plan, o, o == 1 ? 10 : o);
        }
    for (int c = 1; c <= 4; ++c)
        for (int o = 1; o <= 9; ++o) {
            d.gLineupSlot.set(c, o, std::min(o - 1, std::max(B, 0)));
            d.gLineupPos.set(c, o, o == 1 ? 10 : o);
        }
    for (int i = 0; i <= 8; ++i)
        d.gStrategyText.set(i, std::to_string(r.in(0, 9)));
    d.gConcedeTieInning = r.in(7, 9);

    // contracts, waivers, reserves and rights
    for (int i = 1; i <= 12; ++i)
        d.gWaiverMaxByPool.set(i, r.in(0, 2));
    for (int i = 1; i <= 5; ++i)
        d.gWaiverSelection.set(i, std::to_string(r.in(10000, 99999)) + "," + r.pick(kLast));
    // reserve entries: days left, name, n, pool, database id, sim id, season
    // cost | insists ^ the costs of the six short terms ^ the league's message
    for (int i = 1; i <= 3; ++i) {
        std::string entry = std::to_string(r.in(1, 30)) + "," + r.pick(kModelFirstNames) + " " + r.pick(kLast) + "," +
                            std::to_string(r.in(1, 99)) + "," + std::to_string(r.in(1, 12)) + "," +
                            std::to_string(r.in(1, dbIds)) + "," + std::to_string(r.in(1, dbIds)) + "," +
                            std::to_string(r.in(50, 900)) + "|" + (r.chance(25) ? "1" : "0");
        for (int term = 1; term <= 6; ++term)
            entry += "^" + std::to_string(r.chance(50) ? r.in(20, 400) : 0);
        entry += "^Ready when you are";
        d.gOtfContract.set(i, entry);
        d.gOtfOffer.set(i, i == 2 ? "0,2" : "0,0");
    }
    d.gBuyoutsLeft = r.in(0, 3);
    d.gRenegotiationsLeft = r.in(0, 3);
    d.gRandomizeRequests = std::to_string(r.in(0, 3)) + "|0|3";
    d.gSpecialRights = "";
    d.gNameChangeRights = r.in(0, 1);
    d.gParkChangeRights = r.in(0, 1);
    d.gParkSeasons = r.in(0, 12);
    d.gTrainerStatus = r.in(0, 2);
    d.gTicketPrice = r.in(0, 9);
    d.gPriceChangesLeft = r.in(0, 3);
    d.gOwnerContact = "owner@example.org|1";

    // finances, in whole units; singles with exact quarters
    d.gFinGateReceipts = quarters(r, 0, 90000);
    for (int32_t* v : {&d.gFinConcessions, &d.gFinNewParkCredits, &d.gFinOwnerBonus, &d.gFinPlayoffRevenue,
                       &d.gFinTradeReceipts, &d.gFinCommissionerComp, &d.gFinOwnerDraw, &d.gFinTransferIn,
                       &d.gFinOpeningBalance, &d.gFinReleasedSalaries, &d.gFinPerfBonus, &d.gFinReserveBonus,
                       &d.gFinDraftBids, &d.gFinWaiverFees, &d.gFinTradeExpense, &d.gFinParkPermit,
                       &d.gFinTransferOut, &d.gFinBuyoutCost})
        *v = r.in(0, 500000);
    d.gSuppAccount = quarters(r, 0, 90000);
    d.gSuppInterest = 0.25f;
    d.gSuppDeposit = static_cast<int16_t>(r.in(0, 100));
    d.gSuppWithdraw = 0;
    d.gLoanRights = r.in(0, 1);
    d.gLoanPrincipal = r.in(0, 100000);
    d.gLoanCashIn = r.in(0, 100000);
    d.gLoanPayment = quarters(r, 0, 20000);
    for (int m = 1; m <= 7; ++m)
        for (int k = 1; k <= 6; ++k)
            d.gMonthFinance.set(m, k, quarters(r, 0, 90000));
}

// A period's line as the season's scaled to `percent` (so every part stays
// within its whole: hits within at-bats, home figures within the season's).
template <class A>
void scaledLine(A& stats, int period, int t, int s, int last, int percent)
{
    for (int k = 0; k <= last; ++k)
        stats.set(period, t, s, k, static_cast<int16_t>(std::min(32767, stats.get(1, t, s, k) * percent / 100)));
}

// Whether the league's regular season is over by its today (the day after
// the last one played): the playoffs come only after it.
bool regularSeasonOver(const LeagueData& d) { return d.gTodayIndex - 1 >= datagen::kRegularSeasonDays; }

// A playoff line: the season's line cut to `percent`.
template <class A>
void playoffLine(A& stats, int t, int s, int last, int percent)
{
    scaledLine(stats, 2, t, s, last, percent);
}

} // namespace

void franchiseReportCases(LeagueData& d, int t)
{
    if (t < 1 || t > d.gNumTeams || d.brLimit < 6 || d.prLimit < 15)
        return;
    std::string name = d.gBatterName.get(t, 5);
    while (!name.empty() && name.back() == kCareerMark)
        name.pop_back();
    d.gBatterName.set(t, 5, kCareerMark + name + kCareerMark);
    // no playoff game is played while the regular season runs
    if (!regularSeasonOver(d))
        return;
    bool playoffs = false;
    for (int s = 0; s <= d.brLimit; ++s)
        playoffs = playoffs || d.gBatterStats.get(2, t, s, 0) > 0;
    if (playoffs)
        return;
    for (int s = 0; s <= d.brLimit + 1; ++s)
        playoffLine(d.gBatterStats, t, s, kBattingStatBound, 7);
    for (int s = 0; s <= d.prLimit; ++s) {
        playoffLine(d.gPitcherStats1, t, s, kPitching1StatBound, 7);
        playoffLine(d.gPitcherStats2, t, s, kPitching2StatBound, 7);
    }
}

namespace {

// Wins and losses split into parts that add up to them.
void splitRecord(LeagueData& d, ModelDraw& r, int p, int t, std::initializer_list<int> firstItems)
{
    const int w = d.gTeamRecord.get(p, t, 1), l = d.gTeamRecord.get(p, t, 2);
    int restW = w, restL = l;
    const int parts = static_cast<int>(firstItems.size());
    int i = 0;
    for (int item : firstItems) {
        const bool last = ++i == parts;
        const int pw = last ? restW : r.in(0, restW), pl = last ? restL : r.in(0, restL);
        d.gTeamRecord.set(p, t, item, pw);
        d.gTeamRecord.set(p, t, item + 1, pl);
        restW -= pw;
        restL -= pl;
    }
}

// The playoffs' records from their won-lost record: the splits within
// it (those that divide the games add up to it), a current streak of one
// kind and the longest streaks at least as long.
void teamRecordSplits(LeagueData& d, ModelDraw& r, int p, int t)
{
    const int w = d.gTeamRecord.get(p, t, 1), l = d.gTeamRecord.get(p, t, 2);
    d.gTeamRecord.set(p, t, 4, w / 2);
    d.gTeamRecord.set(p, t, 5, l / 2);
    for (int item : {6, 12, 19, 21, 37}) { // one-run, lead into the ninth, extra innings, blowouts, shutouts
        d.gTeamRecord.set(p, t, item, r.in(0, w / 3));
        d.gTeamRecord.set(p, t, item + 1, r.in(0, l / 3));
    }
    splitRecord(d, r, p, t, {23, 25});         // against right- and left-handers
    splitRecord(d, r, p, t, {29, 31, 33});     // against the three bands of teams
    splitRecord(d, r, p, t, {39, 41, 43, 45}); // against the four divisions
    splitRecord(d, r, p, t, {47, 49});         // the two halves
    const bool winning = r.chance(50);
    const int longest = std::min(winning ? w : l, 6);
    const int streak = longest > 0 ? r.in(1, longest) : 0;
    d.gTeamRecord.set(p, t, 8, winning ? streak : 0);
    d.gTeamRecord.set(p, t, 9, winning ? 0 : streak);
    d.gTeamRecord.set(p, t, 27, std::max(d.gTeamRecord.get(p, t, 8), std::min(w, r.in(1, 11))));
    d.gTeamRecord.set(p, t, 28, std::max(d.gTeamRecord.get(p, t, 9), std::min(l, r.in(1, 11))));
}

// The season's and the playoffs' team totals from the players' lines: the
// playoff lines are the season's cut down for the four best teams (none for
// the others, and none for any team while the regular season runs: a league
// in mid-season has played no playoff game), and the team batting and
// pitching are the sums of its players.
void teamTotalsFromPlayers(LeagueData& d, ModelDraw& r)
{
    const int T = d.gNumTeams;
    const bool seasonOver = regularSeasonOver(d);
    std::vector<int> order;
    for (int t = 1; t <= T; ++t)
        order.push_back(t);
    std::stable_sort(order.begin(), order.end(),
                     [&d](int a, int b) { return d.gTeamRecord.get(1, a, 1) > d.gTeamRecord.get(1, b, 1); });
    for (int t = 1; t <= T; ++t) {
        const bool playoffs =
            seasonOver && std::find(order.begin(), order.begin() + std::min(4, T), t) != order.begin() + std::min(4, T);
        const int percent = playoffs ? r.in(5, 9) : 0;
        for (int s = 0; s <= d.brLimit + 1; ++s)
            playoffLine(d.gBatterStats, t, s, kBattingStatBound, percent);
        for (int s = 0; s <= d.prLimit; ++s) {
            playoffLine(d.gPitcherStats1, t, s, kPitching1StatBound, percent);
            playoffLine(d.gPitcherStats2, t, s, kPitching2StatBound, percent);
        }
        for (int p = 1; p <= 2; ++p) {
            // the batters and the staff's batting (the extra line)
            for (int k = 0; k <= kBattingStatBound; ++k) {
                int sum = 0;
                for (int s = 0; s <= d.brLimit + 1; ++s)
                    sum += d.gBatterStats.get(p, t, s, k);
                d.gTeamBatting.set(p, t, k, sum);
            }
            for (int k = 0; k <= kPitching1StatBound; ++k) {
                int sum = 0;
                for (int s = 0; s <= d.prLimit; ++s)
                    sum += d.gPitcherStats1.get(p, t, s, k);
                d.gTeamPitching1.set(p, t, k, sum);
            }
            for (int k = 0; k <= kPitching2StatBound; ++k) {
                int sum = 0;
                for (int s = 0; s <= d.prLimit; ++s)
                    sum += d.gPitcherStats2.get(p, t, s, k);
                d.gTeamPitching2.set(p, t, k, sum);
            }
        }
        // the playoffs' record: a few games for the teams in them
        const int games = playoffs ? r.in(4, 11) : 0, won = playoffs ? r.in(0, games) : 0;
        for (int e = 1; e <= 50; ++e)
            d.gTeamRecord.set(2, t, e, 0);
        d.gTeamRecord.set(2, t, 1, won);
        d.gTeamRecord.set(2, t, 2, games - won);
        // the season's records are its games' (season_model.h); the playoffs' are split here
        teamRecordSplits(d, r, 2, t);
        // the team's own wins, losses and saves are its record's
        for (int p = 1; p <= 2; ++p) {
            d.gTeamPitching1.set(p, t, 25, d.gTeamRecord.get(p, t, 1));
            d.gTeamPitching1.set(p, t, 26, d.gTeamRecord.get(p, t, 2));
        }
    }
}

// The previous season's team lines (the sums of its players' previous
// lines) and record, and every period's diagnostics, defensive efficiency,
// double and triple plays, expected record and hits saved, drawn around the
// team's own games, innings and runs.
void teamDiagnostics(LeagueData& d, ModelDraw& r, const std::vector<datagen::SeasonInjury>& injuries,
                     bool previousPlayed)
{
    for (int t = 1; t <= d.gNumTeams; ++t) {
        r.in(88, 112); // the share the team lines once took, so the draws after it stay as they were
        // the team lines are the sums of the players' previous-season lines
        for (int k = 0; k <= kBattingStatBound; ++k) {
            int sum = 0;
            for (int s = 0; s <= d.brLimit + 1; ++s)
                sum += d.gBatterStats.get(0, t, s, k);
            d.gTeamBatting.set(0, t, k, sum);
        }
        for (int k = 0; k <= kPitching1StatBound; ++k) {
            int sum = 0;
            for (int s = 0; s <= d.prLimit; ++s)
                sum += d.gPitcherStats1.get(0, t, s, k);
            d.gTeamPitching1.set(0, t, k, sum);
        }
        for (int k = 0; k <= kPitching2StatBound; ++k) {
            int sum = 0;
            for (int s = 0; s <= d.prLimit; ++s)
                sum += d.gPitcherStats2.get(0, t, s, k);
            d.gTeamPitching2.set(0, t, k, sum);
        }
        // the previous season played: its records are its games' (season_play.h)
        const int won = r.in(55, 99);
        if (!previousPlayed) {
            d.gTeamRecord.set(0, t, 1, won);
            d.gTeamRecord.set(0, t, 2, 154 - won);
            d.gTeamRecord.set(0, t, 3, 0);
            teamRecordSplits(d, r, 0, t);
        }
        d.gTeamPitching1.set(0, t, 25, d.gTeamRecord.get(0, t, 1));
        d.gTeamPitching1.set(0, t, 26, d.gTeamRecord.get(0, t, 2));
        // the season's diagnostics are what its games counted (season_play.h),
        // its injuries the club's players hurt in its games; the previous
        // season's and the playoffs' the season's in proportion to their games
        int hurt[2] = {0, 0}; // batters, pitchers
        for (const datagen::SeasonInjury& i : injuries)
            if (i.team == t && i.day > 0)
                ++hurt[i.pitcher ? 1 : 0];
        d.gTeamDiagnostics.set(1, t, 22, hurt[0]);
        d.gTeamDiagnostics.set(1, t, 23, hurt[1]);
        const int seasonGames = d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2) + d.gTeamRecord.get(1, t, 3);
        for (int p = 0; p <= 2; ++p) {
            const int games = d.gTeamRecord.get(p, t, 1) + d.gTeamRecord.get(p, t, 2) + d.gTeamRecord.get(p, t, 3);
            const auto set = [&](int e, int v) { d.gTeamDiagnostics.set(p, t, e, v); };
            const auto scaled = [&](long v) {
                return seasonGames > 0 ? static_cast<int>((v * games + seasonGames / 2) / seasonGames) : 0;
            };
            if (p == 2 || (p == 0 && !previousPlayed)) {
                for (int e = 0; e <= 40; ++e)
                    set(e, scaled(d.gTeamDiagnostics.get(1, t, e)));
                d.gTeamDer.set(p, t, games > 0 ? d.gTeamDer.get(1, t) : 0.0f);
                d.gTeamFieldingExtra.set(p, t, games > 0 ? d.gTeamFieldingExtra.get(1, t) : 0.0f);
                d.gTeamDoublePlays.set(p, t, scaled(d.gTeamDoublePlays.get(1, t)));
                d.gTeamTriplePlays.set(p, t, scaled(d.gTeamTriplePlays.get(1, t)));
            }
            if (games > 0) { // the draws the injuries once took, so the draws after them stay as they were
                r.in(0, 9);
                r.in(0, 7);
            }
            // the expected record of the runs scored and allowed
            const double scored = d.gTeamBatting.get(p, t, 2), allowed = d.gTeamPitching1.get(p, t, 2);
            const int expected = scored + allowed > 0
                                     ? static_cast<int>(games * scored * scored / (scored * scored + allowed * allowed) + 0.5)
                                     : 0;
            d.gTeamExpWins.set(p, t, static_cast<int16_t>(expected));
            d.gTeamExpLosses.set(p, t, static_cast<int16_t>(games - expected));
        }
    }
}

// The players of the data folder the teams take, by pool (each pool's in an
// order of its own draw): past the players every folder holds when the
// folder has more, so that those stay the owner's; a pool's players come
// round again only when the league needs more of them than there are.
class FolderDeck {
public:
    FolderDeck(const std::vector<datagen::IndexedPlayer>& players, const datagen::DataFolderOf& folder, uint64_t seed)
        : players_(players)
    {
        const size_t first = players.size() > static_cast<size_t>(datagen::kSharedPlayers) ? datagen::kSharedPlayers : 0;
        // players with a season the league may give them, with names of a
        // length the windows hold; a pool without any takes all of its
        // players with such a season
        std::array<std::vector<size_t>, kPools> all;
        for (size_t i = first; i < players.size(); ++i) {
            const auto pool = static_cast<size_t>(players[i].pools[0]);
            if (pool < 1 || pool >= kPools || datagen::leagueSeasonsOf(players[i], folder).empty())
                continue;
            all[pool].push_back(i);
            if (datagen::leagueNameLength(players[i]) <= datagen::kLeagueNameLength)
                decks_[pool].push_back(i);
        }
        for (size_t pool = 1; pool < kPools; ++pool)
            if (decks_[pool].empty())
                decks_[pool] = std::move(all[pool]);
        ModelDraw r(seed ^ 0xF01DE4ULL);
        for (auto& deck : decks_)
            for (size_t i = deck.size(); i > 1; --i)
                std::swap(deck[i - 1], deck[static_cast<size_t>(r.in(0, static_cast<int>(i) - 1))]);
    }
    // The next player of the pool (1 to 13); sim id n of every folder is of pool n for n up to 13.
    const datagen::IndexedPlayer& next(int pool)
    {
        const auto& deck = decks_[static_cast<size_t>(pool)];
        if (deck.empty())
            return players_[static_cast<size_t>(pool - 1)];
        return players_[deck[next_[static_cast<size_t>(pool)]++ % deck.size()]];
    }

private:
    static constexpr int kPools = 14;
    const std::vector<datagen::IndexedPlayer>& players_;
    std::array<std::vector<size_t>, kPools> decks_;
    std::array<size_t, kPools> next_{};
};

// Slot s of team t becomes player p of the data folder: his sim id as the
// number, his name (the career mark kept), his era and one of his seasons
// that the league may give him (datafolder.h: leagueSeasonsOf).
template <class Name, class Number, class DbId, class Era>
void becomeFolderPlayer(Name& name, Number& number, DbId& dbId, Era& era, StrArray<2>& hand, int t, int s,
                        const datagen::IndexedPlayer& p, const datagen::DataFolderOf& folder, ModelDraw& r,
                        bool batter)
{
    const bool career = isCareerName(name.get(t, s));
    name.set(t, s, p.first + " " + p.last + (career ? std::string(1, kCareerMark) : std::string()));
    number.set(t, s, p.simId);
    const std::vector<int32_t> seasons = datagen::leagueSeasonsOf(p, folder);
    dbId.set(t, s, r.pick(seasons.empty() ? p.seasonIds : seasons));
    era.set(t, s, p.era);
    hand.set(t, s, std::string(1, batter ? p.bats : p.throws));
}

// Every club's rotation names pitchers of its staff: a position whose slot
// is open (or names a man the rotation already holds) goes to the next
// pitcher of the staff not in it, so the rotation keeps its depth.
void fillRotations(LeagueData& d)
{
    for (int t = 1; t <= std::min(d.gNumTeams, kMaxTeams); ++t) {
        const int depth = std::clamp(d.gRotationSize.get(t), 1, 11);
        std::vector<int> held;
        const auto usable = [&](int s) {
            return s >= 0 && s <= d.prLimit && d.gPitcherName.get(t, s) != kOpenSlotName &&
                   std::find(held.begin(), held.end(), s) == held.end();
        };
        for (int i = 1; i <= depth; ++i) {
            int s = d.gRotation.get(t, i);
            for (int next = 0; !usable(s) && next <= d.prLimit; ++next)
                s = next;
            if (!usable(s))
                break; // a staff smaller than the rotation: the positions left stay as drawn
            held.push_back(s);
            d.gRotation.set(t, i, static_cast<int16_t>(s));
        }
    }
}

// The pool each occupied slot plays in: a batter the position of his slot
// (C, 1B, 2B, 3B, SS, then the outfield), a pitcher of the team's rotation
// a starter (the fifth of a rotation of five or more a spot starter), the
// others relievers and the last few staff arms.
void slotPools(LeagueData& d)
{
    static constexpr int kBatterPool[8] = {6, 7, 8, 9, 10, 11, 11, 11};
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.brLimit; ++s)
            if (d.gBatterName.get(t, s) != kOpenSlotName)
                d.gBatterPool.set(t, s, kBatterPool[s % 8]);
        const int depth = t <= kMaxTeams ? std::clamp(d.gRotationSize.get(t), 1, 11) : 5;
        // the rotation position (from 1) of each slot, 0 for none
        std::vector<int> position(static_cast<size_t>(std::max(d.prLimit, 0)) + 1, 0);
        for (int i = depth; i >= 1; --i) {
            const int s = t <= kMaxTeams ? d.gRotation.get(t, i) : i - 1;
            if (s >= 0 && s <= d.prLimit)
                position[static_cast<size_t>(s)] = i;
        }
        for (int s = 0; s <= d.prLimit; ++s) {
            if (d.gPitcherName.get(t, s) == kOpenSlotName)
                continue;
            const int at = position[static_cast<size_t>(s)];
            const int pool = at > 0 ? (at == 5 ? 2 : 1) : (s >= 13 ? 4 : 3);
            d.gPitcherPool.set(t, s, pool);
        }
    }
}

// Every occupied slot of the league becomes a player of the data folder of
// the slot's pool; its own draw, so the rest of the league stays as drawn.
void placeFolderPlayers(LeagueData& d, const LeagueModelOptions& opt)
{
    const auto& players = datagen::indexedPlayers(opt.folder.size, opt.folder.seed);
    FolderDeck deck(players, opt.folder, opt.seed);
    ModelDraw r(opt.seed ^ 0x5EA50DBULL);
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.prLimit; ++s)
            if (d.gPitcherName.get(t, s) != kOpenSlotName)
                becomeFolderPlayer(d.gPitcherName, d.gPitcherNumber, d.gPitcherDbId, d.gPitcherEra, d.gPitcherThrows,
                                   t, s, deck.next(d.gPitcherPool.get(t, s)), opt.folder, r, false);
        for (int s = 0; s <= d.brLimit; ++s)
            if (d.gBatterName.get(t, s) != kOpenSlotName)
                becomeFolderPlayer(d.gBatterName, d.gBatterNumber, d.gBatterDbId, d.gBatterEra, d.gBatterBats, t, s,
                                   deck.next(d.gBatterPool.get(t, s)), opt.folder, r, true);
    }
}

// What the franchise lists of the reports show, on its own draw so the rest
// of the league stays as drawn: histories of ten fields (longevity, playoff
// years, pennants, championships, division titles, wild cards, CWS, .600
// seasons, retired numbers, the medal mark) with one franchise or more
// marked, and all-time records of those years that hold the playoffs'. No
// game plays the seasons before the previous one: each is drawn whole, every
// club of that year given a record of the league's season of games from its
// franchise's strength and the year's luck, the records together as many wins
// as losses, the clubs standing in the order of their records (a tie in a
// drawn order), its postseason played out under the
// league's playoff format (Postseason) with drawn series (to four wins, the
// better record winning a little more often; none in the league's early
// years, while a division held fewer than half its clubs), and a franchise's history is
// the sum of its seasons (its records, seasons of .600, division titles, wild
// cards, playoff years, pennants, titles and playoff games), the last of them
// its recent record; franchise class levels 1 to 10 and
// one of 2.5, the other owners' levels
// 1 to 10; a small club (the first that is not the owner's) with an
// attendance below a million (every club's payroll is below 1,000 units
// once the finances are drawn); the owner's
// roster with a traded, a waived, an unsigned and a released player.
void drawFranchiseLists(LeagueData& d, const LeagueModelOptions& opt)
{
    ModelDraw r(opt.seed ^ 0xF4A2C15ULL);
    const int T = std::min(d.gNumTeams, kMaxTeams);
    if (T < 2)
        return;
    const int marked = r.in(1, T);
    std::vector<int> years(static_cast<size_t>(T) + 1);
    for (int t = 1; t <= T; ++t)
        years[static_cast<size_t>(t)] = r.in(3, 60);
    // the drawn seasons, the oldest first: the clubs of each in its standings' order, its postseason
    enum {
        kPlayoffYears,
        kPennants,
        kTitles,
        kDivisionTitles,
        kWildCards,
        kWins,
        kLosses,
        kSeasonWins,
        kSeasonLosses,
        kSixHundred,
        kFields
    };
    // a season's games, an even number so that its games' wins are its games' losses
    const int seasonGames = std::max(2, d.gSeasonGames / 2 * 2);
    // each franchise's strength, in thousandths of its share of wins
    std::vector<int> strength(static_cast<size_t>(T) + 1, 0);
    for (int t = 1; t <= T; ++t)
        strength[static_cast<size_t>(t)] = r.in(-45, 45);
    std::vector<int> seasonWins(static_cast<size_t>(T) + 1, 0);
    std::vector<std::array<int, kFields>> sums(static_cast<size_t>(T) + 1, std::array<int, kFields>{});
    const StandingsShape shape = standingsShapeOf(d);
    const datagen::PlayoffRound drawnRound = [&](const std::vector<std::pair<int, int>>& pairs) {
        std::vector<int> winners;
        for (const auto& [better, other] : pairs) {
            const int winner = r.chance(55) ? better : other, loser = winner == better ? other : better;
            const int lost = r.in(0, 3);
            sums[static_cast<size_t>(winner)][kWins] += 4;
            sums[static_cast<size_t>(winner)][kLosses] += lost;
            sums[static_cast<size_t>(loser)][kWins] += lost;
            sums[static_cast<size_t>(loser)][kLosses] += 4;
            winners.push_back(winner);
        }
        return winners;
    };
    for (int ago = 60; ago >= 1; --ago) {
        std::vector<int> ranked;
        for (int t = 1; t <= T; ++t)
            if (years[static_cast<size_t>(t)] >= ago)
                ranked.push_back(t);
        for (size_t i = ranked.size(); i > 1; --i)
            std::swap(ranked[i - 1], ranked[static_cast<size_t>(r.in(0, static_cast<int>(i) - 1))]);
        // the season's records: a share of wins from the franchise's strength and
        // the year's luck, then a win taken from or given to a club drawn (one
        // with a loss or a win to spare) until the league's wins are its losses
        long wins = 0;
        for (int t : ranked) {
            const int share = std::clamp(500 + strength[static_cast<size_t>(t)] + r.in(-60, 60) + r.in(-60, 60) +
                                             r.in(-60, 60),
                                         250, 750);
            seasonWins[static_cast<size_t>(t)] = (seasonGames * share + 500) / 1000;
            wins += seasonWins[static_cast<size_t>(t)];
        }
        const long balanced = static_cast<long>(ranked.size()) * seasonGames / 2;
        while (wins != balanced) {
            const int t = ranked[static_cast<size_t>(r.in(0, static_cast<int>(ranked.size()) - 1))];
            int& w = seasonWins[static_cast<size_t>(t)];
            if (wins > balanced && w > 0) {
                --w;
                --wins;
            } else if (wins < balanced && w < seasonGames) {
                ++w;
                ++wins;
            }
        }
        std::stable_sort(ranked.begin(), ranked.end(), [&seasonWins](int a, int b) {
            return seasonWins[static_cast<size_t>(a)] > seasonWins[static_cast<size_t>(b)];
        });
        for (int t : ranked) {
            const int w = seasonWins[static_cast<size_t>(t)];
            std::array<int, kFields>& h = sums[static_cast<size_t>(t)];
            h[kSeasonWins] += w;
            h[kSeasonLosses] += seasonGames - w;
            h[kSixHundred] += w * 5 >= seasonGames * 3 ? 1 : 0;
            if (ago == 1) {
                d.gFranchiseRecentWins.set(t, w);
                d.gFranchiseRecentLosses.set(t, seasonGames - w);
            }
        }
        // the league's early years, while a division held fewer than half its clubs, had no playoffs
        bool grown = true;
        for (int division = 1; division <= shape.divisions; ++division) {
            const auto held = std::count_if(ranked.begin(), ranked.end(),
                                            [&](int t) { return standingsDivisionOf(shape, t) == division; });
            grown = grown && held >= std::max(1, shape.perDivision / 2);
        }
        if (!grown)
            continue;
        const datagen::Postseason post = datagen::playPostseason(shape, ranked, drawnRound);
        for (int t : post.seeds)
            ++sums[static_cast<size_t>(t)][kPlayoffYears];
        for (int t : post.divisionWinners)
            ++sums[static_cast<size_t>(t)][kDivisionTitles];
        for (int t : post.wildCards)
            ++sums[static_cast<size_t>(t)][kWildCards];
        for (int t : {post.champion, post.runnerUp})
            if (t > 0)
                ++sums[static_cast<size_t>(t)][kPennants];
        if (post.champion > 0)
            ++sums[static_cast<size_t>(post.champion)][kTitles];
    }
    for (int t = 1; t <= T; ++t) {
        const std::array<int, kFields>& h = sums[static_cast<size_t>(t)];
        const int y = years[static_cast<size_t>(t)];
        const int fields[10] = {y,          h[kPlayoffYears], h[kPennants],   h[kTitles], h[kDivisionTitles],
                                h[kWildCards], h[kTitles],   h[kSixHundred], r.in(0, 3), t == marked || r.chance(10) ? 1 : 0};
        std::string history;
        for (int f : fields)
            history += (history.empty() ? "" : ",") + std::to_string(f);
        d.gFranchiseHistory.set(t, history);
        // the all-time record of its years, the playoffs part of it
        const int playoffWins = h[kWins], playoffLosses = h[kLosses];
        d.gFranchiseWins.set(t, h[kSeasonWins] + playoffWins);
        d.gFranchiseLosses.set(t, h[kSeasonLosses] + playoffLosses);
        d.gFranchisePlayoffWins.set(t, playoffWins);
        d.gFranchisePlayoffLosses.set(t, playoffLosses);
        std::vector<std::string> profile = splitText(d.gFranchiseProfile.get(t), ',');
        profile.resize(std::max<size_t>(profile.size(), 6));
        profile[1] = t == T ? std::string("2.5") : std::to_string((t * 7) % 10 + 1);
        if (t != d.gMyTeam)
            profile[4] = std::to_string(r.in(1, 10));
        std::string joined;
        for (size_t i = 0; i < profile.size(); ++i)
            joined += (i ? "," : "") + profile[i];
        d.gFranchiseProfile.set(t, joined);
    }
    const int small = d.gMyTeam == 1 ? 2 : 1;
    d.gTeamAttendance.set(small, r.in(600000, 990000));
    // the owner's inactive batters: traded, waived, unsigned, released (no terms)
    const int me = d.gMyTeam, B = d.brLimit;
    if (me < 1 || me > T || B < 6)
        return;
    auto status = [&](int s, float traded, float gone) {
        d.gBatterCondition.set(me, s, 0, 0, traded);
        d.gBatterCondition.set(me, s, 2, 0, gone);
    };
    status(B - 4, 1, 0);
    status(B - 3, 0, 1);
    d.gBatterContract.set(me, 0, B - 3, 2);
    d.gBatterContract.set(me, 2, B - 3, 2);
    d.gBatterContract.set(me, 5, B - 3, 0);
    for (int f = 0; f <= 2; ++f)
        d.gBatterContract.set(me, f, B - 2, f == 2 ? 10 : 0);
    status(B - 1, 0, 2);
    for (int f = 0; f <= 2; ++f)
        d.gBatterContract.set(me, f, B - 1, 0);
}
} // namespace

void setLeagueDivisions(LeagueData& d, int teams)
{
    const int divisions = std::max(1, teams / 6);
    d.gLeagueStructure.set(7, 0, static_cast<int16_t>(divisions));
    d.gLeagueStructure.set(7, 1, static_cast<int16_t>(divisions == 4 || divisions == 2 ? teams / divisions : 4));
}

std::string scheduleDayDate(int day)
{
    static const char* const months[] = {"Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct"};
    const datagen::CalendarDay c = datagen::calendarDay(day);
    return std::string(months[c.month - 4]) + " " + std::to_string(c.mday);
}

void previousSeasonLines(LeagueData& d)
{
    for (int t = 1; t <= d.gNumTeams; ++t) {
        // a whole season of 154 games from the games the team has played
        const int games = d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2) + d.gTeamRecord.get(1, t, 3);
        const int whole = games > 0 ? 15400 / games : 100;
        for (int s = 0; s <= d.brLimit + 1; ++s) {
            ModelDraw share(0x9E5ULL ^ static_cast<uint64_t>(t) << 40 ^ static_cast<uint64_t>(s) << 24);
            scaledLine(d.gBatterStats, 0, t, s, kBattingStatBound, share.in(60, 125) * whole / 100);
        }
        for (int s = 0; s <= d.prLimit; ++s) {
            ModelDraw share(0x9E7ULL ^ static_cast<uint64_t>(t) << 40 ^ static_cast<uint64_t>(s) << 24);
            const int percent = share.in(60, 125) * whole / 100;
            scaledLine(d.gPitcherStats1, 0, t, s, kPitching1StatBound, percent);
            scaledLine(d.gPitcherStats2, 0, t, s, kPitching2StatBound, percent);
        }
    }
}

int homeOnlyPitcher(LeagueData& d, int t)
{
    constexpr int kSeason = 1;
    for (int s = d.prLimit; s >= 0; --s) {
        if (d.gPitcherName.get(t, s) == kOpenSlotName || d.gPitcherPool.get(t, s) <= 2 ||
            d.gPitcherStats1.get(kSeason, t, s, 0) <= 0)
            continue;
        const auto one = [&](int k) { return d.gPitcherStats1.get(kSeason, t, s, k); };
        const auto two = [&](int k) { return d.gPitcherStats2.get(kSeason, t, s, k); };
        const auto setOne = [&](int k, int v) { d.gPitcherStats1.set(kSeason, t, s, k, static_cast<int16_t>(v)); };
        const auto setTwo = [&](int k, int v) { d.gPitcherStats2.set(kSeason, t, s, k, static_cast<int16_t>(v)); };
        // the road block joins the home block
        for (int k = 0; k < 12; ++k) {
            setOne(40 + k, one(40 + k) + one(52 + k));
            setOne(52 + k, 0);
        }
        for (auto [home, all] : {std::pair{32, 25}, {33, 26}, {34, 31}, {35, 0}, {37, 6}, {38, 3}})
            setOne(home, one(all));
        setTwo(7, two(7) + two(9));
        setTwo(8, two(8) + two(10));
        setTwo(9, 0);
        setTwo(10, 0);
        return s;
    }
    return -1;
}

namespace {

// The franchises' histories with the previous season played: its record is
// each club's recent record, and the all-time lists (drawn for the seasons
// before it, which no game of the league's plays) count it as well: a season
// more, a playoff season for each of its playoff clubs, a division title for
// each division winner and a wild card for each wild card its playoffs took,
// a pennant for the two finalists, a title for the champion and a season of
// .600 for a club that won so many; the all-time record its wins and losses,
// the playoffs' among them.
void franchiseHistoriesOfPrevious(LeagueData& d, const datagen::PreviousSeason& p)
{
    const int T = std::min({d.gNumTeams, p.season.teams, kMaxTeams});
    for (int t = 1; t <= T; ++t) {
        const datagen::TeamSeason& ts = p.season.standings[static_cast<size_t>(t)];
        d.gFranchiseRecentWins.set(t, ts.wins());
        d.gFranchiseRecentLosses.set(t, ts.losses());
        const bool inPlayoffs =
            std::find(p.playoffClubs.begin(), p.playoffClubs.end(), t) != p.playoffClubs.end();
        const int playoffWins = p.playoffWins.empty() ? 0 : p.playoffWins[static_cast<size_t>(t)];
        const int playoffLosses = p.playoffLosses.empty() ? 0 : p.playoffLosses[static_cast<size_t>(t)];
        std::vector<std::string> fields = splitText(d.gFranchiseHistory.get(t), ',');
        if (fields.size() < 10)
            continue;
        const auto bump = [&fields](size_t i, bool when) {
            if (when)
                fields[i] = std::to_string(std::atoi(fields[i].c_str()) + 1);
        };
        bump(0, true);
        bump(1, inPlayoffs);
        bump(2, t == p.champion || t == p.runnerUp);
        bump(3, t == p.champion);
        bump(6, t == p.champion);
        bump(7, ts.wins() * 5 >= (ts.wins() + ts.losses()) * 3);
        const auto among = [t](const std::vector<int>& clubs) {
            return std::find(clubs.begin(), clubs.end(), t) != clubs.end();
        };
        bump(4, among(p.divisionWinners));
        bump(5, among(p.wildCards));
        std::string history;
        for (const std::string& f : fields)
            history += (history.empty() ? "" : ",") + f;
        d.gFranchiseHistory.set(t, history);
        d.gFranchiseWins.set(t, d.gFranchiseWins.get(t) + ts.wins() + playoffWins);
        d.gFranchiseLosses.set(t, d.gFranchiseLosses.get(t) + ts.losses() + playoffLosses);
        d.gFranchisePlayoffWins.set(t, d.gFranchisePlayoffWins.get(t) + playoffWins);
        d.gFranchisePlayoffLosses.set(t, d.gFranchisePlayoffLosses.get(t) + playoffLosses);
    }
}

} // namespace

void fillLeagueModel(LeagueData& d, const LeagueModelOptions& opt, datagen::SeasonModel* played)
{
    ModelDraw r(opt.seed);
    const int T = opt.teams, B = opt.brLimit, P = opt.prLimit;
    d.gNumTeams = T;
    d.brLimit = B;
    d.prLimit = P;
    d.gMyTeam = std::clamp(opt.myTeam, 1, std::max(1, T));
    d.gPacketId = "R" + std::to_string(100000 + r.in(0, 899999));
    d.gSimDate = std::to_string(r.in(1, 180)) + ":" + std::to_string(r.in(1, 9));
    d.gTodayIndex = r.in(1, 211);
    if (opt.simDay > 0)
        d.gTodayIndex = std::min(opt.simDay + 1, kScheduleDays);
    d.gSeasonGames = 162;

    for (int t = 1; t <= T; ++t) {
        const std::string team = std::string(kModelCities[static_cast<size_t>(t - 1) % kModelCities.size()]) + " " +
                                 kNicks[static_cast<size_t>(t - 1) % kNicks.size()];
        if (t == d.gMyTeam)
            d.gMyTeamName = team;

        // ---- pitchers ----
        for (int s = 0; s <= P; ++s) {
            bool open = r.chance(8);
            d.gPitcherName.set(t, s, open ? std::string(kOpenSlotName) : playerName(r, 5));
            d.gPitcherThrows.set(t, s, std::string(r.chance(30) ? "L" : "R"));
            d.gPitcherRealPlay.set(t, s, r.in(0, 1200));
            // fatigue on its scale: 10.0 is full strength, 9.0 rested enough to start
            d.gPitcherFat.set(t, s, quarters(r, 6, 10));
            for (int p = 0; p <= 2; ++p) {
                for (int k = 0; k <= 50; ++k)
                    d.gPitcherStats2.set(p, t, s, k, stat16(r, 60));
                for (int k = 0; k <= 207; ++k)
                    d.gPitcherStats1.set(p, t, s, k, stat16(r, k < 20 ? 900 : 40));
            }
            int seasons = r.in(1, 5);
            d.gPitcherContract.set(t, 0, s, seasons);
            d.gPitcherContract.set(t, 1, s, r.in(0, seasons));
            d.gPitcherContract.set(t, 2, s, r.in(1, 4));
            d.gPitcherContract.set(t, 3, s, r.in(0, 12));
            d.gPitcherContract.set(t, 4, s, r.in(1, 8));
            d.gPitcherContract.set(t, 5, s, r.chance(10) ? r.in(1, 30) : 0);
            d.gPitcherSalaryBase.set(t, s, r.in(50, 9000) * 100);
            d.gPitcherSalary.set(t, s, quarters(r, 0, 99999));
            // an occupied slot holds a pool the readers keep; an open one may hold any
            d.gPitcherPool.set(t, s, open ? r.in(0, 5) : r.in(1, 4));
            d.gPitcherEra.set(t, s, r.in(1, 19));
            d.gPitcherNumber.set(t, s, r.in(10000, 99999));
            d.gPitcherDbId.set(t, s, r.in(1, datagen::seasonsOfSize(opt.folder.size)));
            for (int i = 0; i <= 5; ++i)
                for (int j = 0; j <= 3; ++j)
                    d.gPitcherCondition.set(t, s, i, j, r.chance(15) ? quarters(r, 0, 4) : 0.0f);
            d.gPitcherCondition.set(t, s, 1, 2, quarters(r, 0, 1));
            for (int e = 1; e <= 4; ++e)
                d.gPitcherStartRecord.set(t, s, e, e == 4 ? r.in(-40, 40) : r.in(0, 20));
            d.gPitcherHistory.set(t, s, historyText(r, true, opt.seed, t, s));
        }

        // ---- batters ----
        for (int s = 0; s <= B; ++s) {
            // the catchers' slots of the active roster (0 and 8, slotPools)
            // are never open: every club carries its catcher and a second one
            const bool open = r.chance(6) && s != 0 && s != 8;
            d.gBatterName.set(t, s, open ? std::string(kOpenSlotName) : playerName(r, 5));
            d.gBatterBats.set(t, s, std::string(r.pick(std::array<const char*, 3>{"L", "R", "B"})));
            d.gBatterRealPlay.set(t, s, r.in(0, 700));
            int seasons = r.in(1, 5);
            d.gBatterContract.set(t, 0, s, seasons);
            d.gBatterContract.set(t, 1, s, r.in(0, seasons));
            d.gBatterContract.set(t, 2, s, r.in(1, 4));
            d.gBatterContract.set(t, 3, s, r.in(0, 12));
            d.gBatterContract.set(t, 4, s, r.in(1, 8));
            d.gBatterContract.set(t, 5, s, r.chance(10) ? r.in(1, 30) : 0);
            d.gBatterSalaryBase.set(t, s, r.in(50, 9000) * 100);
            d.gBatterSalary.set(t, s, quarters(r, 0, 99999));
            d.gBatterPool.set(t, s, open ? r.in(5, 13) : r.in(6, 12));
            d.gBatterEra.set(t, s, r.in(1, 19));
            d.gBatterNumber.set(t, s, r.in(10000, 99999));
            d.gBatterDbId.set(t, s, r.in(1, datagen::seasonsOfSize(opt.folder.size)));
            for (int i = 0; i <= 5; ++i)
                for (int j = 0; j <= 3; ++j)
                    d.gBatterCondition.set(t, s, i, j, r.chance(15) ? quarters(r, 0, 4) : 0.0f);
            d.gBatterCondition.set(t, s, 1, 2, quarters(r, 0, 1));
            for (int e = 1; e <= 4; ++e)
                d.gBatterStartRecord.set(t, s, e, e == 4 ? r.in(-60, 60) : r.in(0, 90));
            d.gBatterHistory.set(t, s, historyText(r, false, opt.seed, t, s));
        }
        // batting lines and months include the team's extra line at brLimit + 1
        for (int s = 0; s <= B + 1; ++s) {
            for (int p = 0; p <= 2; ++p)
                for (int k = 0; k <= 285; ++k)
                    d.gBatterStats.set(p, t, s, k, stat16(r, k < 30 ? 700 : 60));
            for (int m = 0; m <= 6; ++m)
                for (int k = 0; k <= 7; ++k)
                    d.gMonthStats.set(t, s, m, k, stat16(r, 120));
        }

        // ---- the team ----
        d.gTeamName.set(t, team);
        d.gTeamLedger.set(t, "Gate," + std::to_string(r.in(0, 90000)) + "~Concessions," +
                                 std::to_string(r.in(0, 20000)) + "~Salaries,-" + std::to_string(r.in(0, 900000)));
        d.gTeamPerformanceUnits.set(t, r.in(0, 5000));
        d.gTeamGateUnits.set(t, quarters(r, 0, 90000));
        d.gFranchiseWins.set(t, r.in(0, 9000));
        d.gFranchiseLosses.set(t, r.in(0, 9000));
        d.gFranchiseRecentWins.set(t, r.in(50, 110));
        d.gFranchiseRecentLosses.set(t, r.in(50, 110));
        d.gFranchisePlayoffWins.set(t, r.in(0, 60));
        d.gFranchisePlayoffLosses.set(t, r.in(0, 60));
        d.gTeamDraftSeed.set(t, std::to_string(r.in(1, T)));
        for (int n = 1; n <= 10; ++n)
            for (int k = 0; k <= 9; ++k) {
                d.gLineupPosStats.set(t, n, k, stat16(r, 700));
                d.gFieldPosStats.set(t, n, k, stat16(r, 700));
            }
        for (int i = 1; i <= 9; ++i)
            for (int c = 0; c <= 2; ++c)
                for (int o = 0; o <= 1; ++o)
                    d.gInningRecord.set(t, i, c, o, r.in(0, 80));
        for (int m = 1; m <= 7; ++m) {
            d.gTeamMonthWins.set(t, m, stat16(r, 20));
            d.gTeamMonthLosses.set(t, m, stat16(r, 20));
        }
        for (int p = 0; p <= 2; ++p) {
            for (int k = 0; k <= 285; ++k)
                d.gTeamBatting.set(p, t, k, r.in(0, k < 30 ? 6000 : 400));
            for (int k = 0; k <= 207; ++k)
                d.gTeamPitching1.set(p, t, k, r.in(0, k < 20 ? 4500 : 300));
            for (int k = 0; k <= 50; ++k)
                d.gTeamPitching2.set(p, t, k, r.in(0, 900));
            for (int e = 1; e <= 50; ++e)
                d.gTeamRecord.set(p, t, e, r.in(0, 100));
            for (int e = 0; e <= 40; ++e)
                d.gTeamDiagnostics.set(p, t, e, r.in(-50, 500));
            d.gTeamDer.set(p, t, static_cast<float>(r.in(600, 760)) / 1000.0f);
            d.gTeamDoublePlays.set(p, t, r.in(80, 200));
            d.gTeamTriplePlays.set(p, t, r.in(0, 2));
            d.gTeamExpWins.set(p, t, stat16(r, 110));
            d.gTeamExpLosses.set(p, t, stat16(r, 110));
            d.gTeamFieldingExtra.set(p, t, quarters(r, -10, 10));
        }
        {
            const int year = r.in(1880, 2020), hrLeft = r.in(90, 110), hrRight = r.in(90, 110);
            d.gTeamPark.set(t, parkText(std::string(kModelCities[static_cast<size_t>(t - 1) % kModelCities.size()]) + " Park",
                                        year, hrLeft, hrRight, opt.seed, t));
        }
        d.gTeamOwnership.set(t, std::string("1|") + (r.chance(20) ? "League Owned" : r.pick(kLast)) + "|" +
                                    std::to_string(r.in(1, 30)));
        if (t <= kMaxTeams) {
            d.gTeamAttendance.set(t, r.in(300000, 3500000));
            d.gFranchiseHistory.set(t, std::to_string(r.in(1, 40)) + "," + std::to_string(r.in(0, 5)) + "," +
                                           std::to_string(r.in(0, 8)) + "," + std::to_string(r.in(0, 12)));
            d.gTeamLast10.set(t, std::to_string(r.in(0, 10)) + "-" + std::to_string(r.in(0, 10)));
            d.gTeamNote.set(t, r.chance(50) ? std::string() : "Rebuilding, young arms, watch the bullpen");
            for (int e = 1; e <= 15; ++e)
                d.gScoutStarter.set(t, e, r.chance(30) ? std::string() : std::to_string(r.in(0, P)) + "," +
                                                                         std::to_string(r.in(1, 5)) + ",SP");
        }
        d.gFranchiseProfile.set(t, std::to_string(r.in(1, 9)) + "," + std::to_string(r.in(1, 5)) + ",B," +
                                       std::to_string(r.in(1, 99)) + "," + std::to_string(r.in(1, 5)) + "," +
                                       std::to_string(r.in(1, 10)));
        for (int c = 1; c <= 2; ++c)
            for (int o = 1; o <= 24; ++o)
                for (int k = 1; k <= 10; ++k)
                    d.gHeadToHead.set(t, c, o, k, o <= T && o != t ? r.in(0, c == 1 ? 300 : 19) : 0);
        for (int i = 1; i <= 10; ++i)
            d.gDefinitionVote.set(t, i, r.in(0, 2));
    }

    // the league block and the owner's settings (the rotations among them)
    ModelDraw owner(opt.seed ^ 0x5EA5011ULL);
    fillLeagueBlockAndOwner(d, owner, datagen::seasonsOfSize(opt.folder.size));
    if (!opt.designatedHitter.empty())
        d.gDesignatedHitter = opt.designatedHitter;
    if (opt.rotationSize >= 0)
        for (int t = 1; t <= std::min(T, kMaxTeams); ++t) {
            const int depth = std::min(opt.rotationSize, 11);
            d.gRotationSize.set(t, depth);
            for (int i = 1; i <= 11; ++i)
                d.gRotation.set(t, i, static_cast<int16_t>(i <= depth ? std::min(i - 1, std::max(P, 0)) : 0));
        }
    // every slot's pool is the one it plays: batters by the position of their
    // slot, the rotation's starters and the other pitchers relievers
    fillRotations(d);
    slotPools(d);
    // the drawn names, numbers, ids, eras and hands give way to players of the data folder
    placeFolderPlayers(d, opt);
    drawFranchiseLists(d, opt);
    if (opt.managerTeam >= 1 && opt.managerTeam <= T)
        datagen::fillManagerTeam(d, opt.managerTeam, opt.seed, opt.folder);
    if (opt.shapeRoster)
        opt.shapeRoster(d);

    // the schedule and the standings from the season's games (today is the
    // next day to play), and every player's season from playing them
    datagen::SeasonOptions season;
    season.teams = T;
    season.myTeam = d.gMyTeam;
    season.simDay = d.gTodayIndex - 1;
    season.seed = opt.seed;
    season.showcaseFirst = opt.showcaseFirst;
    season.showcaseLast = opt.showcaseLast;
    season.levelOnDay = opt.levelOnDay;
    datagen::SeasonModel games = datagen::makeSeason(season);
    datagen::PlayOptions play;
    play.seed = opt.seed;
    play.folder = opt.folder;
    play.managerTeam = opt.managerTeam;
    play.rowsDay = opt.rowsDay;
    play.injuries = opt.injuries;
    play.movesDay = opt.movesDay;
    play.gamesHurt = opt.gamesHurt;
    play.noOutReliever = opt.noOutReliever;
    // the season before, played with the rosters the season starts with (or none)
    if (opt.firstSeason) {
        auto none = std::make_shared<datagen::PreviousSeason>();
        none->season.teams = T;
        none->season.standings.assign(static_cast<size_t>(T) + 1, datagen::TeamSeason{});
        for (datagen::TeamSeason& ts : none->season.standings) {
            ts.headToHeadWins.assign(static_cast<size_t>(T) + 1, 0);
            ts.headToHeadLosses.assign(static_cast<size_t>(T) + 1, 0);
        }
        none->tally = datagen::SeasonTally(T);
        none->meetings.assign(static_cast<size_t>(T + 1) * static_cast<size_t>(T + 1), {});
        play.previous = none;
    } else if (opt.previousSeason) {
        play.previous = datagen::playPreviousSeason(d, play);
    }
    datagen::playSeason(d, games, play);
    if (opt.managerTeam >= 1 && opt.managerTeam <= T)
        datagen::previewOwnerSchedule(d, opt.managerTeam);
    if (played)
        *played = std::move(games);
    datagen::SeasonModel& playedSeason = played ? *played : games;
    // every player's previous season: as its games counted it, or his season scaled
    if (play.previous) {
        datagen::writePreviousSeason(d, *play.previous);
        if (!opt.firstSeason)
            franchiseHistoriesOfPrevious(d, *play.previous);
        else
            for (int t = 1; t <= std::min(T, kMaxTeams); ++t) {
                d.gFranchiseRecentWins.set(t, 0);
                d.gFranchiseRecentLosses.set(t, 0);
            }
        playedSeason.missed.insert(playedSeason.missed.end(), play.previous->season.missed.begin(),
                                   play.previous->season.missed.end());
        playedSeason.previous = play.previous;
    } else {
        previousSeasonLines(d);
    }
    ModelDraw totals(opt.seed ^ 0x7074A15ULL);
    teamTotalsFromPlayers(d, totals);
    ModelDraw diagnostics(opt.seed ^ 0xD1A6ULL);
    teamDiagnostics(d, diagnostics, playedSeason.injuries, play.previous != nullptr);
    // the owner's note: the numbers of players of other teams, "|"-joined
    if (T > 1) {
        const int a = d.gMyTeam % T + 1, b = a % T + 1;
        int bs = 0, ps = 0;
        while (bs < B && d.gBatterName.get(a, bs) == kOpenSlotName)
            ++bs;
        while (ps < P && d.gPitcherName.get(b, ps) == kOpenSlotName)
            ++ps;
        d.gTeamNote.set(d.gMyTeam, std::to_string(d.gBatterNumber.get(a, bs)) + "|" +
                                       std::to_string(d.gPitcherNumber.get(b, ps)));
    }

    fillLeagueFinances(d, opt.seed, &playedSeason);
    fillTeamFinances(d, d.gMyTeam, opt.seed, &playedSeason);
    d.gLgTeamCities = teamCitiesOfParks(d);
    d.gSimAlert.set(1, fatigueAlert(d));
}

std::string fatigueAlert(const LeagueData& d)
{
    // the owner's most tired pitcher, the first of the staff at the lowest level
    const int t = d.gMyTeam;
    int tired = -1;
    for (int s = 0; s <= d.prLimit; ++s)
        if (d.gPitcherName.get(t, s) != kOpenSlotName &&
            (tired < 0 || d.gPitcherFat.get(t, s) < d.gPitcherFat.get(t, tired)))
            tired = s;
    if (tired < 0)
        return std::string();
    char level[16];
    std::snprintf(level, sizeof level, "%.2f", static_cast<double>(d.gPitcherFat.get(t, tired)));
    // the alert carries its own separator after the number the window puts before it
    return "- Pitcher fatigue alert: " + datagen::plainName(d.gPitcherName.get(t, tired)) + " is the most tired man of " +
           "your staff, at a fatigue level of " + level + " (10.0 is full strength).";
}

std::string teamCitiesOfParks(const LeagueData& d)
{
    std::string cities;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const std::string park = d.gTeamPark.get(t);
        cities += (t > 1 ? "|" : "") + numberedField(park, 3, ',') + "-" + numberedField(park, 4, ',') + "-";
    }
    return cities;
}
