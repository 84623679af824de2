#include "league_model.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// A small seeded generator (splitmix64): the same seed gives the same league
// on every platform.
class Draw {
public:
    explicit Draw(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E5ULL) {}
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

const std::array<const char*, 24> kFirst = {"Abe",   "Bert",  "Cal",   "Dutch", "Ed",    "Frank", "Gus",  "Hal",
                                            "Ike",   "Jack",  "Kid",   "Lefty", "Mel",   "Nap",   "Ollie", "Pete",
                                            "Red",   "Sam",   "Ty",    "Vern",  "Walt",  "Zack",  "Moe",   "Luke"};
const std::array<const char*, 24> kLast = {"Adams",  "Baker",  "Cobb",   "Dolan",  "Evers",   "Foster", "Grove",  "Hines",
                                           "Irwin",  "Jensen", "Keller", "Lajoie", "Mathews", "Nolan",  "Ott",    "Poole",
                                           "Quinn",  "Rusie",  "Speaker", "Tinker", "Vaughn", "Waner",  "Young",  "Zimmer"};
const std::array<const char*, 24> kCities = {"Bay City",  "Port Ellis", "Granton",   "Riverside", "Millbrook", "Ashford",
                                             "Kingsport", "Dunmore",    "Lakeview",  "Stoneham",  "Fairhaven", "Westbury",
                                             "Northfield", "Clearwater", "Elmhurst", "Harborview", "Oak Ridge", "Pinecrest",
                                             "Redmond",   "Silverton",  "Thornbury", "Union Falls", "Valemont", "Winfield"};
const std::array<const char*, 12> kNicks = {"Admirals", "Pilots",  "Monarchs", "Grays",   "Clippers", "Rangers",
                                            "Barons",   "Senators", "Stars",   "Colonels", "Foxes",    "Miners"};

std::string playerName(Draw& r, int careerPercent)
{
    std::string n = std::string(r.pick(kFirst)) + " " + r.pick(kLast);
    if (r.chance(careerPercent))
        n += kCareerMark;
    return n;
}

// A single with an exact binary fraction (quarters) and at most 7 significant
// digits (integer part below 100000), so that its print form reads back to the
// same value.
float quarters(Draw& r, int lo, int hi) { return static_cast<float>(r.in(lo * 4, hi * 4)) / 4.0f; }

int16_t stat16(Draw& r, int hi) { return static_cast<int16_t>(r.in(0, hi)); }

} // namespace

void fillLeagueModel(LeagueData& d, const LeagueModelOptions& opt)
{
    Draw r(opt.seed);
    const int T = opt.teams, B = opt.brLimit, P = opt.prLimit;
    d.gNumTeams = T;
    d.brLimit = B;
    d.prLimit = P;
    d.gMyTeam = std::clamp(opt.myTeam, 1, std::max(1, T));
    d.gPacketId = "R" + std::to_string(100000 + r.in(0, 899999));
    d.gSimDate = std::to_string(r.in(1, 180)) + ":" + std::to_string(r.in(1, 9));
    d.gTodayIndex = r.in(1, 211);
    d.gSeasonGames = 162;

    for (int t = 1; t <= T; ++t) {
        const std::string team = std::string(kCities[static_cast<size_t>(t - 1) % kCities.size()]) + " " +
                                 kNicks[static_cast<size_t>(t - 1) % kNicks.size()];
        if (t == d.gMyTeam)
            d.gMyTeamName = team;

        // ---- pitchers ----
        for (int s = 0; s <= P; ++s) {
            bool open = r.chance(8);
            d.gPitcherName.set(t, s, open ? std::string(kOpenSlotName) : playerName(r, 5));
            d.gPitcherThrows.set(t, s, std::string(r.chance(30) ? "L" : "R"));
            d.gPitcherRealPlay.set(t, s, r.in(0, 1200));
            d.gPitcherFat.set(t, s, quarters(r, 6, 13));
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
            d.gPitcherDbId.set(t, s, r.in(1, 125681));
            for (int i = 0; i <= 5; ++i)
                for (int j = 0; j <= 3; ++j)
                    d.gPitcherCondition.set(t, s, i, j, r.chance(15) ? quarters(r, 0, 4) : 0.0f);
            d.gPitcherCondition.set(t, s, 1, 2, quarters(r, 0, 1));
            for (int e = 1; e <= 4; ++e)
                d.gPitcherStartRecord.set(t, s, e, e == 4 ? r.in(-40, 40) : r.in(0, 20));
            d.gPitcherHistory.set(t, s, std::to_string(r.in(1871, 2029)) + "|" + r.pick(kCities) + "|" +
                                            std::to_string(r.in(0, 300)) + "|" + std::to_string(r.in(0, 4000)));
        }

        // ---- batters ----
        for (int s = 0; s <= B; ++s) {
            bool open = r.chance(6);
            d.gBatterName.set(t, s, open ? std::string(kOpenSlotName) : playerName(r, 5));
            d.gBatterBats.set(t, s, std::string(r.pick(std::array<const char*, 3>{"L", "R", "S"})));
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
            d.gBatterDbId.set(t, s, r.in(1, 125681));
            for (int i = 0; i <= 5; ++i)
                for (int j = 0; j <= 3; ++j)
                    d.gBatterCondition.set(t, s, i, j, r.chance(15) ? quarters(r, 0, 4) : 0.0f);
            d.gBatterCondition.set(t, s, 1, 2, quarters(r, 0, 1));
            for (int e = 1; e <= 4; ++e)
                d.gBatterStartRecord.set(t, s, e, e == 4 ? r.in(-60, 60) : r.in(0, 90));
            d.gBatterHistory.set(t, s, std::to_string(r.in(1871, 2029)) + "|" + r.pick(kCities) + "|" +
                                           std::to_string(r.in(0, 700)) + "|" + std::to_string(r.in(0, 3000)));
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
        for (int day = 1; day <= 211; ++day) {
            std::string entry;
            if (!r.chance(20)) {
                int opp = T > 1 ? 1 + (t - 1 + r.in(1, T - 1)) % T : 1;
                int rs = r.in(0, 12), ra = r.in(0, 12);
                entry = std::string(r.chance(50) ? "@" : "") + kCities[static_cast<size_t>(opp - 1) % kCities.size()] +
                        "," + std::to_string(rs) + "-" + std::to_string(ra) + "," + (rs > ra ? "W" : "L");
                if (r.chance(3))
                    entry += ",(2)";
            }
            d.gScheduleText.set(t, day, entry);
        }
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
        d.gTeamPark.set(t, std::string(kCities[static_cast<size_t>(t - 1) % kCities.size()]) + " Park," +
                               std::to_string(r.in(1880, 2020)) + "," + std::to_string(r.in(90, 110)) + "," +
                               std::to_string(r.in(90, 110)));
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
}
