// The demo league's season is played plate appearance by plate appearance:
// its league totals per game fall in the range of real seasons of the
// rosters' eras (the table of tools/datagen/README.md), the batting averages
// of the situations sit near the overall one (no line score the plays were
// fitted to), and every statistic the reports show is counted from the
// plays or stays out of the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "boxscores.h"
#include "datafolder.h"
#include "demo.h"
#include "demo_season_fixture.h"
#include "engines/replay/boxscore.h"
#include "engines/stats/standings.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/formats/leaguecluster.h"
#include "names.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "finances.h"
#include "league_model.h"
#include "season_model.h"
#include "season_play.h"

using hlxtest::kSimDay;

namespace {

struct PlayedSeason {
    std::unique_ptr<datagen::GeneratedPacket> packet;
    std::unique_ptr<LeagueData> league;
};

// The demo the suite plays: the small one the tests use, or, with
// HLX_DEMO_TOTALS=full in the environment, the full one `datagen demo` makes
// for scripts/demo (its options as the command's defaults), so that the
// league totals table of tools/datagen/README.md can be made again for it.
datagen::DemoOptions playedDemoOptions()
{
    const char* which = std::getenv("HLX_DEMO_TOTALS");
    if (which != nullptr && std::string(which) == "full") {
        datagen::DemoOptions o; // datagen demo DIR, as scripts/demo runs it
        o.photos = false;       // the pictures play no part in the games
        o.day = kSimDay;
        return o;
    }
    return hlxtest::smallSeasonDemo("Plays");
}

const PlayedSeason& played()
{
    static const std::unique_ptr<PlayedSeason> s = [] {
        auto p = std::make_unique<PlayedSeason>();
        p->packet = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(playedDemoOptions(), kSimDay));
        p->league = std::make_unique<LeagueData>();
        LeagueData& d = *p->league;
        createLeagueArrays(d);
        LeagueClusterReader r(p->packet->cluster);
        r.readHeader(d);
        r.readLeague(d);
        for (int t = 1; t <= d.gNumTeams; ++t)
            r.readTeamBlock(d, t);
        return p;
    }();
    return *s;
}

const std::vector<datagen::ReplayGame>& gamesOf(int day)
{
    return played().packet->season->days[static_cast<size_t>(day)];
}

// The league's season totals of a statistic of each table.
long batting(int k, int period = 1)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.brLimit + 1; ++s)
            sum += d.gBatterStats.get(period, t, s, k);
    return sum;
}
long pitching1(int k, int period = 1)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.prLimit; ++s)
            sum += d.gPitcherStats1.get(period, t, s, k);
    return sum;
}
long pitching2(int k, int period = 1)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.prLimit; ++s)
            sum += d.gPitcherStats2.get(period, t, s, k);
    return sum;
}
long diagnostics(int e, int period = 1)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        sum += d.gTeamDiagnostics.get(period, t, e);
    return sum;
}
long teamSum(const I32Array<2>& a, int period = 1)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        sum += a.get(period, t);
    return sum;
}

struct Games {
    int games = 0, extraInnings = 0, halves = 0, bigHalves = 0;
    int hugeHalves = 0; // halves of nine runs or more
    int hugeLines = 0;  // pitchers' lines of twelve runs or more
};

// The games of a season: this one's to the sim day (period 1) or the whole
// previous season (period 0).
std::vector<const datagen::ReplayGame*> gamesOfPeriod(int period);

Games gamesPlayed(int period = 1)
{
    Games g;
    for (const datagen::ReplayGame* played : gamesOfPeriod(period))
        for (const datagen::ReplayGame& game : {*played}) {
            ++g.games;
            g.extraInnings += game.innings() > 9;
            for (const auto* line : {&game.vLine, &game.hLine})
                for (const int runs : *line) {
                    if (runs < 0)
                        continue;
                    ++g.halves;
                    g.bigHalves += runs >= 4;
                    g.hugeHalves += runs >= 9;
                }
            for (const auto* lines : {&game.vPitching, &game.hPitching})
                for (const datagen::ReplayPitchLine& p : *lines)
                    g.hugeLines += p.runs >= 12;
        }
    return g;
}

// The fewest of a Poisson count of mean `mean` that chance alone goes below
// no more than once in a thousand: the largest k with P(X < k) <= 1/1000.
int poissonFloor(double mean)
{
    if (mean <= 0)
        return 0;
    double below = 0;
    int k = 0;
    for (;; ++k) {
        const double pmf = std::exp(-mean + k * std::log(mean) - std::lgamma(k + 1.0));
        if (below + pmf > .001)
            return k;
        below += pmf;
    }
}

// The most of a Poisson count of mean `mean` that chance alone goes above no
// more than once in a thousand: the smallest k with P(X > k) <= 1/1000.
int poissonCeiling(double mean)
{
    if (mean <= 0)
        return 0;
    double upTo = 0;
    for (int k = 0;; ++k) {
        upTo += std::exp(-mean + k * std::log(mean) - std::lgamma(k + 1.0));
        if (1 - upTo <= .001)
            return k;
    }
}

// A count per game whose real seasons' range starts at `low` (ends at
// `high`), over `games` games: the bound widened by chance at one in a
// thousand, the season's count a Poisson count of mean low x games (high x
// games). A league that plays at the real range's edge misses the bound one
// time in a thousand at most; the real range alone it misses one time in two.
double countFloor(double low, double games)
{
    return poissonFloor(low * games) / games;
}
double countCeiling(double high, double games)
{
    return poissonCeiling(high * games) / games;
}

// The same for a share of `n` trials (a binomial, normal at these counts):
// one-sided, one in a thousand is 3.09 standard deviations.
constexpr double kOneInAThousand = 3.09;
double shareFloor(double low, double n)
{
    return low - kOneInAThousand * std::sqrt(low * (1 - low) / n);
}
double shareCeiling(double high, double n)
{
    return high + kOneInAThousand * std::sqrt(high * (1 - high) / n);
}

// What a league total per game is and where real seasons of the rosters'
// eras put it (both clubs of a game together).
struct Target {
    const char* name;
    std::function<double()> total;
    double low, high;
};

TEST(DemoPlays, EveryLeagueTotalPerGameIsInTheRangeOfRealSeasons)
{
  for (const int period : {1, 0}) {
    SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
    std::printf("%s\n", period == 1 ? "this season, to the sim day:" : "the previous season:");
    const Games g = gamesPlayed(period);
    ASSERT_EQ(g.games, period == 1 ? 1008 : 1944); // 24 clubs of 84 games; of 162
    const double games = g.games;
    const auto batting = [period](int k) { return ::batting(k, period); };
    const auto pitching1 = [period](int k) { return ::pitching1(k, period); };
    const auto pitching2 = [period](int k) { return ::pitching2(k, period); };
    const auto diagnostics = [period](int e) { return ::diagnostics(e, period); };
    const auto teamSum = [period](const I32Array<2>& a) { return ::teamSum(a, period); };
    const auto per = [games](long v) { return static_cast<double>(v) / games; };
    const std::vector<Target> targets = {
        {"runs", [&] { return per(batting(2)); }, 7.0, 10.5},
        {"hits", [&] { return per(batting(1)); }, 15.0, 21.0},
        {"doubles", [&] { return per(batting(4)); }, 2.2, 4.4},
        {"triples", [&] { return per(batting(5)); }, 0.25, 1.4},
        {"home runs", [&] { return per(batting(6)); }, 0.8, 2.6},
        {"walks", [&] { return per(batting(7)); }, 5.0, 9.0},
        {"strikeouts", [&] { return per(batting(8)); }, 6.0, 17.5},
        {"hit batters", [&] { return per(batting(13)); }, 0.25, 0.9},
        {"intentional walks", [&] { return per(batting(12)); }, 0.25, 0.6},
        // (a league bunting at the real seasons' fewest, .2 a game, has 202
        // in 1,008 games, a Poisson count: 158 or fewer one time in a
        // thousand, so .158 a game is the bound; of 1,944 games 389, 328 or
        // fewer, .169)
        {"sacrifice hits", [&] { return per(batting(15)); }, countFloor(0.2, games), 1.2},
        {"sacrifice flies", [&] { return per(batting(33)); }, 0.35, 0.7},
        {"grounded into double plays", [&] { return per(batting(16)); }, 1.1, 1.9},
        {"double plays turned", [&] { return per(teamSum(played().league->gTeamDoublePlays)); }, 1.2, 2.2},
        // (.006 a game, the real seasons' most, is 6 in 1,008 games, a
        // Poisson count: over 15 one time in a thousand, so 15 is the bound,
        // .0149 a game; of 1,944 games 11.7, over 24, .0123)
        {"triple plays", [&] { return per(teamSum(played().league->gTeamTriplePlays)); }, 0.0,
         countCeiling(0.006, games)},
        {"stolen bases", [&] { return per(batting(9)); }, 0.6, 2.0},
        {"steal attempts", [&] { return per(batting(9) + batting(10)); }, 0.9, 2.5},
        {"steals of third", [&] { return per(batting(107)); }, 0.03, 0.3},
        // (.01 a game, the real seasons' fewest, is 10 in 1,008 games, a
        // Poisson count: one or none one time in a thousand, so 2 is the
        // bound, .002 a game; of 1,944 games 19.4, 6 or fewer, .0036)
        {"caught stealing at third", [&] { return per(batting(108)); }, countFloor(0.01, games), 0.12},
        {"wild pitches", [&] { return per(pitching1(8)); }, 0.4, 0.9},
        {"passed balls", [&] { return per(batting(29)); }, 0.05, 0.3},
        {"balks", [&] { return per(pitching1(9)); }, 0.02, 0.2},
        {"pickoffs", [&] { return per(pitching1(13)); }, 0.05, 0.3},
        {"errors",
         [&] {
             long e = pitching2(37);
             for (int p = 1; p <= 8; ++p)
                 e += batting(80 + p);
             return per(e);
         },
         1.0, 3.5},
        {"catchers' assists", [&] { return per(batting(55)); }, 0.4, 1.2},
        {"second basemen's putouts", [&] { return per(batting(60)); }, 3.2, 5.0},
        {"shortstops' putouts", [&] { return per(batting(64)); }, 2.6, 4.2},
        {"outfield assists", [&] { return per(batting(65) + batting(67) + batting(69)); }, 0.1, 0.5},
        {"grand slams", [&] { return per(batting(104)); }, 0.01, 0.08},
        {"runners left on base", [&] { return per(diagnostics(9)); }, 12.0, 16.5},
        {"pinch-hit appearances", [&] { return per(diagnostics(5)); }, 0.4, 2.5},
        // what the managers' rules and the umpires do
        {"defensive substitutions", [&] { return per(diagnostics(0)); }, 0.1, 1.5},
        {"hit-and-run attempts", [&] { return per(diagnostics(2)); }, 0.2, 1.6},
        {"quick hooks", [&] { return per(diagnostics(7)); }, 0.01, 0.4},
        {"ejections", [&] { return per(diagnostics(40)); }, 0.02, 0.12},
        {"extra-inning games (share)", [&] { return g.extraInnings / games; }, 0.05, 0.13},
        // (a share of some 18,000 halves in 1,008 games: at .02, the real
        // seasons' least, chance's spread is .00104, and one in a thousand
        // falls under .0168; of 34,800 halves in 1,944 games, under .0177)
        {"halves of four runs or more (share)", [&] { return static_cast<double>(g.bigHalves) / g.halves; },
         shareFloor(0.02, g.halves), 0.05},
        // a manager takes his pitcher out in the middle of an inning that gets
        // away: a half of nine runs or more comes a handful of times in 1,008
        // games at most, a man charged with twelve runs in a game hardly ever
        // (8 in 1,008 games, the handful's most, is a Poisson count: over 18
        // one time in a thousand, so 18 is the bound; of 1,944 games 15.4,
        // over 29, 15.0 per 1,008)
        {"halves of nine runs or more (per 1,008)", [&] { return g.hugeHalves * 1008.0 / games; }, 0.0,
         countCeiling(8.0 / 1008, games) * 1008},
        {"lines of twelve runs or more (per 1,008)", [&] { return g.hugeLines * 1008.0 / games; }, 0.0, 2.0},
    };
    for (const Target& t : targets) {
        const double v = t.total();
        EXPECT_GE(v, t.low) << t.name;
        EXPECT_LE(v, t.high) << t.name;
        std::printf("%-36s %8.3f  [%g, %g]\n", t.name, v, t.low, t.high);
    }
  }
}

// The situations bat as the whole: with runners in scoring position, with
// men on, with a runner on first and with the bases empty the league's
// average is within .020 of its overall one (batters' and pitchers' lines alike).
TEST(DemoPlays, TheSituationsBatAsTheWhole)
{
    const double overall = static_cast<double>(batting(1)) / static_cast<double>(batting(0));
    struct Case {
        const char* name;
        long hits, atBats;
    };
    const Case cases[] = {
        {"runners in scoring position", batting(47), batting(46)},
        {"a runner on first", batting(49), batting(48)},
        {"bases empty", batting(51), batting(50)},
        {"men on", batting(1) - batting(51), batting(0) - batting(50)},
        {"pitchers: runners in scoring position", pitching2(2), pitching2(1)},
        {"pitchers: bases empty", pitching2(6), pitching2(5)},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.atBats, 1000) << c.name;
        const double avg = static_cast<double>(c.hits) / static_cast<double>(c.atBats);
        EXPECT_NEAR(avg, overall, 0.020) << c.name;
    }
}

// No game draws more people than its park seats: over the whole season each
// game's crowd (the box score's and the replay's) is at most the capacity of
// the home club's park record, the one the replay's park panel shows, of
// every park the league plays in; the crowds are drawn within the park, not
// cut at its capacity game after game.
TEST(DemoPlays, EveryCrowdFitsItsPark)
{
    const LeagueData& d = *played().league;
    const datagen::DemoOptions o = playedDemoOptions();
    const std::vector<datagen::FolderPark>& parks = datagen::folderParks(o.size, o.seed);
    struct Park {
        int games = 0, full = 0;
    };
    std::map<long, Park> seen;
    for (int day = 1; day <= kSimDay; ++day)
        for (const datagen::ReplayGame& g : gamesOf(day)) {
            const std::string park = d.gTeamPark.get(g.home);
            const long record = std::atol(numberedField(park, 5, ',').c_str());
            ASSERT_GE(record, 1) << park;
            ASSERT_LE(static_cast<size_t>(record), parks.size()) << park;
            const int32_t seats = parks[static_cast<size_t>(record - 1)].capacity;
            ASSERT_GT(seats, 0) << park;
            EXPECT_EQ(datagen::folderParkCapacity({o.size, o.seed}, park), seats);
            SCOPED_TRACE(park + " on " + g.date);
            EXPECT_GT(g.attendance, 0);
            EXPECT_LE(g.attendance, seats);
            Park& p = seen[record];
            ++p.games;
            p.full += g.attendance == seats;
        }
    ASSERT_FALSE(seen.empty());
    for (const auto& [record, p] : seen) {
        EXPECT_GE(p.games, 20) << parks[static_cast<size_t>(record - 1)].name;
        EXPECT_LT(p.full * 4, p.games) << parks[static_cast<size_t>(record - 1)].name << " sold out nearly every game";
    }
}

// The season's injuries come from its games: each player hurt left his game
// at the play he was hurt on, and a substitute took his place (a bench man
// of his place who bats after him in the box score, or a reliever who
// pitched after him); he plays no game of his club until his day back.
// Every club's players but the owner's are hurt as a real season hurts them:
// about one stint on the injured list a club every ten games, pitchers and
// batters about alike.
TEST(DemoPlays, InjuriesComeFromTheGamesAtARealSeasonsRate)
{
    const LeagueData& d = *played().league;
    const datagen::SeasonModel& season = *played().packet->season;
    const int owner = playedDemoOptions().myTeam;
    // the index of a player's line in his club's box lines (-1: none)
    const auto batLine = [](const datagen::ReplayGame& g, int team, int slot) {
        const auto& lines = g.home == team ? g.hBatting : g.vBatting;
        for (size_t k = 0; k < lines.size(); ++k)
            if (!lines[k].pitcher && lines[k].slot == slot)
                return static_cast<int>(k);
        return -1;
    };
    const auto armLine = [](const datagen::ReplayGame& g, int team, int slot) {
        const auto& lines = g.home == team ? g.hPitching : g.vPitching;
        for (size_t k = 0; k < lines.size(); ++k)
            if (lines[k].slot == slot)
                return static_cast<int>(k);
        return -1;
    };
    static const char* const kPlace[] = {"DH", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    int clubGames = 0, inGames = 0, pitchers = 0, rowsTold = 0;
    for (int day = 1; day <= kSimDay; ++day) {
        const std::vector<datagen::ReplayGame>& games = gamesOf(day);
        for (size_t n = 0; n < games.size(); ++n) {
            const datagen::ReplayGame& g = games[n];
            clubGames += (g.visitor != owner) + (g.home != owner);
            for (const datagen::GameInjury& h : g.injuries) {
                const std::string who = (h.pitcher ? d.gPitcherName : d.gBatterName).get(h.team, h.slot);
                SCOPED_TRACE(who + " of club " + std::to_string(h.team) + " on day " + std::to_string(day));
                ASSERT_TRUE(h.team == g.home || h.team == g.visitor);
                if (h.pitcher) {
                    ++pitchers;
                    const int his = armLine(g, h.team, h.slot), sub = armLine(g, h.team, h.sub);
                    ASSERT_GE(his, 0) << "he pitched in it";
                    EXPECT_GT(sub, his) << "a reliever took his place";
                } else {
                    const int his = batLine(g, h.team, h.slot), sub = batLine(g, h.team, h.sub);
                    ASSERT_GE(his, 0) << "he batted in it";
                    ASSERT_GT(sub, his) << "the substitute bats after him";
                    const auto& lines = g.home == h.team ? g.hBatting : g.vBatting;
                    EXPECT_EQ(lines[static_cast<size_t>(sub)].pos, kPlace[h.pos]) << "at his place";
                    const std::string& hisPos = lines[static_cast<size_t>(his)].pos;
                    EXPECT_TRUE(hisPos == "PH" || hisPos == kPlace[h.pos]) << hisPos << " hurt at " << kPlace[h.pos];
                }
                if (!g.rows.empty()) {
                    EXPECT_NE(g.rows.find(datagen::plainName(who) + " leaves the game hurt"), std::string::npos);
                    ++rowsTold;
                }
                if (h.team == owner)
                    continue; // the briefing's batter, counted apart
                ++inGames;
                // the season's list holds him, hurt in this game
                const auto i = std::find_if(season.injuries.begin(), season.injuries.end(), [&](const auto& i) {
                    return i.team == h.team && i.pitcher == h.pitcher && i.slot == h.slot && i.day == day &&
                           i.game == static_cast<int>(n);
                });
                ASSERT_NE(i, season.injuries.end());
                EXPECT_GE(i->backDay - day, 10);
                EXPECT_GT(i->code, 0);
                EXPECT_LT(i->capacity, 1.0f);
            }
        }
    }
    // every injury of the season was made in a game, and keeps its man out until his day back
    int listed = 0;
    for (const datagen::SeasonInjury& i : season.injuries) {
        if (i.team == owner)
            continue;
        ++listed;
        ASSERT_TRUE(i.day >= 1 && i.day <= kSimDay);
        const std::vector<datagen::ReplayGame>& games = gamesOf(i.day);
        ASSERT_LT(static_cast<size_t>(i.game), games.size());
        const auto& hurtIn = games[static_cast<size_t>(i.game)].injuries;
        EXPECT_TRUE(std::any_of(hurtIn.begin(), hurtIn.end(), [&](const datagen::GameInjury& h) {
            return h.team == i.team && h.pitcher == i.pitcher && h.slot == i.slot;
        })) << "club " << i.team << " slot " << i.slot << " hurt on day " << i.day;
        for (int day = i.day; day < i.backDay && day <= kSimDay; ++day) {
            const std::vector<datagen::ReplayGame>& then = gamesOf(day);
            for (size_t k = day == i.day ? static_cast<size_t>(i.game) + 1 : 0; k < then.size(); ++k) {
                const int line = i.pitcher ? armLine(then[k], i.team, i.slot) : batLine(then[k], i.team, i.slot);
                EXPECT_TRUE((then[k].home != i.team && then[k].visitor != i.team) || line < 0)
                    << "club " << i.team << " slot " << i.slot << " plays on day " << day << " before his day back "
                    << i.backDay;
            }
        }
    }
    EXPECT_EQ(listed, inGames);
    // the rate of a real season's injured lists, pitchers and batters about alike
    ASSERT_GT(clubGames, 1000);
    const double rate = static_cast<double>(inGames) / clubGames;
    EXPECT_GE(rate, 0.05) << inGames << " injuries in " << clubGames << " club-games";
    EXPECT_LE(rate, 0.16) << inGames << " injuries in " << clubGames << " club-games";
    const double share = static_cast<double>(pitchers) / std::max(1, inGames);
    EXPECT_GE(share, 0.35);
    EXPECT_LE(share, 0.65);
    // the sim day's games carry their replay rows, and the rows tell every
    // man hurt in them, each once, and nobody else
    int rowsDayInjuries = 0, toldInRows = 0;
    for (const datagen::ReplayGame& g : gamesOf(kSimDay)) {
        EXPECT_FALSE(g.rows.empty()) << "game " << g.gameNo << " of the sim day has its rows";
        rowsDayInjuries += static_cast<int>(g.injuries.size());
        for (size_t at = g.rows.find(" leaves the game hurt"); at != std::string::npos;
             at = g.rows.find(" leaves the game hurt", at + 1))
            ++toldInRows;
    }
    EXPECT_EQ(rowsTold, rowsDayInjuries) << "the men hurt in the games that have rows";
    EXPECT_EQ(toldInRows, rowsDayInjuries) << "\"leaves the game hurt\" in the sim day's rows";
    std::printf("injuries %d in %d club-games (%.3f), pitchers' share %.2f, told by the rows %d\n", inGames, clubGames,
                rate, share, rowsTold);
}

// Every statistic of the stat cluster's tables, entry by entry, is counted
// from the plays: some club or player of a season of 1,008 games has it.
// The only entries no one may have are listed with the reason: an event
// the plays count that a season may well not see (a perfect game, a
// no-hitter, a tie), an entry no report, list or scouting note of the
// client reads, and the pitchers' own batting, which the league's
// designated hitter leaves them none of. Any other entry written as 0 for
// every club and player fails.
TEST(DemoPlays, EveryReportedStatisticIsCountedFromThePlaysOrAbsent)
{
    const LeagueData& d = *played().league;
    int period = 1; // the season, then the previous season (both played)
    enum class Zero { Never, Rare, Unread, DesignatedHitter };
    struct Table {
        const char* name;
        int first, last;
        std::function<long(int)> total; // over every club and player, by entry
        std::map<int, Zero> mayBeZero;
    };
    const auto range = [](std::map<int, Zero>& m, int from, int to, Zero why, int step = 1) {
        for (int k = from; k <= to; k += step)
            m[k] = why;
    };
    const auto abs16 = [](long v) { return v < 0 ? -v : v; };
    std::vector<Table> tables;
    // batting: 11, 14, 31, 36, 42, 79, 80, 109 to 115 and 125 have no reader;
    // the pool blocks (216 to 285) are the player database's simulated
    // tables' own, the league's lines leave them to those
    {
        Table t{"batting", 0, 285, [&](int k) {
                    long s = 0;
                    for (int c = 1; c <= d.gNumTeams; ++c)
                        for (int x = 0; x <= d.brLimit + 1; ++x)
                            s += abs16(d.gBatterStats.get(period, c, x, k));
                    return s;
                }, {}};
        for (int k : {11, 14, 31, 36, 42, 79, 80, 125})
            t.mayBeZero[k] = Zero::Unread;
        range(t.mayBeZero, 109, 115, Zero::Unread);
        range(t.mayBeZero, 216, 285, Zero::Unread);
        t.mayBeZero[105] = Zero::Rare; // the cycle
        tables.push_back(t);
    }
    // pitching table 1: the pitcher's own batting (16 to 24); 36 and 39 and
    // in each split block of twelve from 40 its earned runs (+ 8) have no
    // reader, the empty bases' block reads none of + 10 and + 11 either; the
    // pool blocks (160 to 207) are the simulated tables' own
    {
        Table t{"pitching 1", 0, 207, [&](int k) {
                    long s = 0;
                    for (int c = 1; c <= d.gNumTeams; ++c)
                        for (int x = 0; x <= d.prLimit; ++x)
                            s += abs16(d.gPitcherStats1.get(period, c, x, k));
                    return s;
                }, {}};
        range(t.mayBeZero, 16, 24, Zero::DesignatedHitter);
        for (int k : {36, 39, 98, 99})
            t.mayBeZero[k] = Zero::Unread;
        range(t.mayBeZero, 48, 156, Zero::Unread, 12);
        range(t.mayBeZero, 160, 207, Zero::Unread);
        tables.push_back(t);
    }
    // pitching table 2: 21 perfect games, 22 no-hitters and 23 one-hitters
    // (complete games of one hit: a few a season of 1,008 games) are rare; the
    // pitcher's own batting (44, 46, 47); 26 to 28, 32 to 34, 39, 40, 45 and
    // 48 to 50 have no reader
    {
        Table t{"pitching 2", 0, 50, [&](int k) {
                    long s = 0;
                    for (int c = 1; c <= d.gNumTeams; ++c)
                        for (int x = 0; x <= d.prLimit; ++x)
                            s += abs16(d.gPitcherStats2.get(period, c, x, k));
                    return s;
                }, {}};
        t.mayBeZero[21] = t.mayBeZero[22] = t.mayBeZero[23] = Zero::Rare;
        for (int k : {44, 46, 47})
            t.mayBeZero[k] = Zero::DesignatedHitter;
        for (int k : {26, 27, 28, 32, 33, 34, 39, 40, 45, 48, 49, 50})
            t.mayBeZero[k] = Zero::Unread;
        tables.push_back(t);
    }
    // the clubs' diagnostics: a starter out in the first or second inning is
    // rare (the reports show the first three innings together); 24 to 28
    // have no reader
    {
        Table t{"diagnostics", 0, 40, [&](int k) {
                    long s = 0;
                    for (int c = 1; c <= d.gNumTeams; ++c)
                        s += abs16(d.gTeamDiagnostics.get(period, c, k));
                    return s;
                }, {}};
        t.mayBeZero[12] = t.mayBeZero[13] = Zero::Rare;
        range(t.mayBeZero, 24, 28, Zero::Unread);
        tables.push_back(t);
    }
    // the record and its splits: a tie (every game is played to a decision);
    // 10, 11, 14 to 18, 35 and 36 have no reader
    {
        Table t{"record", 1, 50, [&](int k) {
                    long s = 0;
                    for (int c = 1; c <= d.gNumTeams; ++c)
                        s += abs16(d.gTeamRecord.get(period, c, k));
                    return s;
                }, {}};
        t.mayBeZero[3] = Zero::Rare;
        for (int k : {10, 11, 14, 15, 16, 17, 18, 35, 36})
            t.mayBeZero[k] = Zero::Unread;
        tables.push_back(t);
    }
    // the months, the batting by order place and by fielding position, the
    // head-to-head figures: every entry
    tables.push_back({"months", 0, 7, [&](int k) {
                          long s = 0;
                          for (int c = 1; c <= d.gNumTeams; ++c)
                              for (int x = 0; x <= d.brLimit + 1; ++x)
                                  for (int m = 0; m <= 6; ++m)
                                      s += abs16(d.gMonthStats.get(c, x, m, k));
                          return s;
                      }, {}});
    tables.push_back({"by order place and position", 0, 9, [&](int k) {
                          long s = 0;
                          for (int c = 1; c <= d.gNumTeams; ++c)
                              for (int i = 1; i <= 10; ++i)
                                  s += abs16(d.gLineupPosStats.get(c, i, k)) + abs16(d.gFieldPosStats.get(c, i, k));
                          return s;
                      }, {}});
    tables.push_back({"head to head", 1, 10, [&](int k) {
                          long s = 0;
                          for (int c = 1; c <= d.gNumTeams; ++c)
                              for (int o = 1; o <= 24; ++o)
                                  s += abs16(d.gHeadToHead.get(c, 2, o, k));
                          return s;
                      }, {}});
    // the record by the state after each inning (tied, leading, trailing;
    // won, lost): after the ninth no club that leads loses and none that
    // trails wins
    {
        Table t{"by the state after an inning", 0, 53, [&](int k) {
                    long s = 0;
                    for (int c = 1; c <= d.gNumTeams; ++c)
                        s += d.gInningRecord.get(c, 1 + k / 6, k / 2 % 3, k % 2);
                    return s;
                }, {}};
        t.mayBeZero[8 * 6 + 1 * 2 + 1] = t.mayBeZero[8 * 6 + 2 * 2 + 0] = Zero::Rare;
        tables.push_back(t);
    }
    // the clubs' record in each player's starts (won, lost, the run
    // difference, the outs)
    tables.push_back({"in the players' starts", 1, 4, [&](int k) {
                          long s = 0;
                          for (int c = 1; c <= d.gNumTeams; ++c) {
                              for (int x = 0; x <= d.brLimit; ++x)
                                  s += abs16(d.gBatterStartRecord.get(c, x, k));
                              for (int x = 0; x <= d.prLimit; ++x)
                                  s += abs16(d.gPitcherStartRecord.get(c, x, k));
                          }
                          return s;
                      }, {}});
    // the designated hitter keeps the pitchers from the plate in this league
    ASSERT_NE(d.gDesignatedHitter, "N");
    int counted = 0;
    for (period = 1; period >= 0; --period)
        for (const Table& t : tables)
            for (int k = t.first; k <= t.last; ++k) {
                const auto why = t.mayBeZero.find(k);
                const Zero z = why == t.mayBeZero.end() ? Zero::Never : why->second;
                const long v = t.total(k);
                SCOPED_TRACE(std::string(t.name) + " " + std::to_string(k) + " of period " + std::to_string(period));
                if (z == Zero::Never) {
                    EXPECT_GT(v, 0) << "written as 0 for every club and player";
                    ++counted;
                } else if (z == Zero::DesignatedHitter) {
                    EXPECT_EQ(v, 0);
                }
            }
    EXPECT_GT(counted, 800);
    // the double plays and triple plays the clubs turned are their games'
    // the clubs' injuries are their players hurt in their games
    long hurtInAll = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        int hurt[2] = {0, 0};
        for (const datagen::SeasonInjury& i : played().packet->season->injuries)
            if (i.team == t && i.day > 0)
                ++hurt[i.pitcher ? 1 : 0];
        EXPECT_EQ(d.gTeamDiagnostics.get(1, t, 22), hurt[0]) << "batters hurt, club " << t;
        EXPECT_EQ(d.gTeamDiagnostics.get(1, t, 23), hurt[1]) << "pitchers hurt, club " << t;
        hurtInAll += hurt[0] + hurt[1];
    }
    EXPECT_GT(hurtInAll, 0);
    long turned = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        turned += d.gTeamDoublePlays.get(1, t);
    EXPECT_GE(turned, batting(16) - teamSum(d.gTeamTriplePlays)); // every ground-ball double play, and others
}

// The two seasons the league keeps: this one's games to the sim day, and
// the whole previous season with its playoffs (season_play.h).
const datagen::PreviousSeason& previousSeason()
{
    const std::shared_ptr<const datagen::PreviousSeason>& p = played().packet->season->previous;
    EXPECT_TRUE(p) << "the previous season was played";
    static const datagen::PreviousSeason none;
    return p ? *p : none;
}

// The games of a season played: this season's (period 1, to the sim day) or
// the previous one's (period 0, every day of its regular season).
std::vector<const datagen::ReplayGame*> gamesOfPeriod(int period)
{
    std::vector<const datagen::ReplayGame*> out;
    const datagen::SeasonModel& s = period == 1 ? *played().packet->season : previousSeason().season;
    for (int day = 1; day <= s.simDay && day < static_cast<int>(s.days.size()); ++day)
        for (const datagen::ReplayGame& g : s.days[static_cast<size_t>(day)])
            if (!g.vLine.empty())
                out.push_back(&g);
    return out;
}

// Both seasons add up as a league's must: the clubs' wins are their losses,
// every club's games are its record (162 in the season before, one a game
// day and the double-headers in this one), the league's runs scored are its
// runs allowed, and each club's runs against each other club are the other's
// runs allowed to it; and every figure is its games': a club's record and runs
// are those of the games it played.
TEST(DemoPlays, EachSeasonsWinsAreItsLossesAndItsRunsScoredAreItsRunsAllowed)
{
    const LeagueData& d = *played().league;
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        std::vector<int> wins(static_cast<size_t>(d.gNumTeams) + 1), losses(wins.size()), scored(wins.size()),
            allowed(wins.size());
        for (const datagen::ReplayGame* g : gamesOfPeriod(period)) {
            const bool homeWon = g->hRuns() > g->vRuns();
            ++wins[static_cast<size_t>(homeWon ? g->home : g->visitor)];
            ++losses[static_cast<size_t>(homeWon ? g->visitor : g->home)];
            scored[static_cast<size_t>(g->home)] += g->hRuns();
            allowed[static_cast<size_t>(g->home)] += g->vRuns();
            scored[static_cast<size_t>(g->visitor)] += g->vRuns();
            allowed[static_cast<size_t>(g->visitor)] += g->hRuns();
        }
        long allWins = 0, allLosses = 0, allScored = 0, allAllowed = 0;
        for (int t = 1; t <= d.gNumTeams; ++t) {
            SCOPED_TRACE(d.gTeamName.get(t));
            const int w = d.gTeamRecord.get(period, t, 1), l = d.gTeamRecord.get(period, t, 2);
            allWins += w;
            allLosses += l;
            EXPECT_EQ(w, wins[static_cast<size_t>(t)]);
            EXPECT_EQ(l, losses[static_cast<size_t>(t)]);
            if (period == 0) {
                EXPECT_EQ(w + l, 162) << "the season before: every club's 162 games";
            }
            long runs = 0, against = 0;
            for (int s = 0; s <= d.brLimit + 1; ++s)
                runs += d.gBatterStats.get(period, t, s, 2);
            for (int s = 0; s <= d.prLimit; ++s)
                against += d.gPitcherStats1.get(period, t, s, 2);
            EXPECT_EQ(runs, scored[static_cast<size_t>(t)]) << "runs scored";
            EXPECT_EQ(against, allowed[static_cast<size_t>(t)]) << "runs allowed";
            allScored += runs;
            allAllowed += against;
            // against each other club: its runs are the other's runs allowed to it
            for (int o = 1; o <= d.gNumTeams && period == 1; ++o)
                EXPECT_EQ(d.gHeadToHead.get(t, 2, o, 3), d.gHeadToHead.get(o, 2, t, 7)) << "against club " << o;
        }
        EXPECT_EQ(allWins, allLosses);
        EXPECT_EQ(allScored, allAllowed);
        EXPECT_GT(allWins, 24 * 40);
        std::printf("%s: %ld wins, %ld losses; %ld runs scored, %ld allowed\n",
                    period == 1 ? "this season" : "the previous season", allWins, allLosses, allScored, allAllowed);
    }
    // the league's history of the matchups is the two seasons' games
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int o = 1; o <= d.gNumTeams; ++o) {
            if (o == t)
                continue;
            const int previousWins = previousSeason().season.standings[static_cast<size_t>(t)].headToHeadWins[static_cast<size_t>(o)];
            EXPECT_EQ(d.gHeadToHead.get(t, 1, o, 1), d.gHeadToHead.get(t, 2, o, 1) + previousWins) << t << " v " << o;
            EXPECT_EQ(d.gHeadToHead.get(t, 1, o, 1), d.gHeadToHead.get(o, 1, t, 2)) << t << " v " << o;
        }
}

// Each franchise's last season in its history is the previous season the
// cluster keeps: the clubs' recent record (the franchise reports and the
// trade and draft figures read it) and an open franchise's profile on the
// server (its "Recent History Won-Loss"); the seasons before it, which no
// game plays, are left out of the profile; the league's champion banner
// names the club that won the previous season's playoffs.
TEST(DemoPlays, EachFranchiseHistorysLastSeasonIsTheClustersPreviousSeason)
{
    const LeagueData& d = *played().league;
    const datagen::DemoOptions o = playedDemoOptions();
    const std::vector<datagen::FolderSeason>& seasons = datagen::folderSeasons(o.size, o.seed);
    for (int t = 1; t <= d.gNumTeams; ++t) {
        SCOPED_TRACE(d.gTeamName.get(t));
        EXPECT_EQ(d.gFranchiseRecentWins.get(t), d.gTeamRecord.get(0, t, 1));
        EXPECT_EQ(d.gFranchiseRecentLosses.get(t), d.gTeamRecord.get(0, t, 2));
        const std::string pedigree = datagen::franchiseProfile(played().packet->league, t, seasons).pedigree;
        EXPECT_EQ(numberedField(pedigree, 2, '|'),
                  std::to_string(d.gTeamRecord.get(0, t, 1)) + "-" + std::to_string(d.gTeamRecord.get(0, t, 2)))
            << pedigree;
        for (int f = 3; f <= 8; ++f)
            EXPECT_EQ(numberedField(pedigree, f, '|'), "") << pedigree;
    }
    const datagen::PreviousSeason& p = previousSeason();
    ASSERT_EQ(p.playoffClubs.size(), 6u);
    ASSERT_GT(p.champion, 0);
    // the champion won its series, four games each: two with a bye, three without
    const bool bye = p.champion == p.playoffClubs[0] || p.champion == p.playoffClubs[3];
    EXPECT_EQ(p.playoffWins[static_cast<size_t>(p.champion)], bye ? 8 : 12);
    EXPECT_NE(std::find(p.playoffClubs.begin(), p.playoffClubs.end(), p.champion), p.playoffClubs.end());
    const std::string sql = datagen::demoServerSql(o, *played().packet, *played().packet, "", {});
    EXPECT_NE(sql.find("INSERT INTO `banners` (`lgflag`,`txt`) VALUES ('" + o.alias + "','2026:" +
                       d.gTeamName.get(p.champion) + "');"),
              std::string::npos);
}

// The previous season's playoffs are played under the league's own format,
// the one its rows state and the standings, the charter and the playoff
// information tell: four divisions, and in each conference its two division
// winners (the standings' leaders) and its wild card (the leader of its
// wild card section); the better winner has a bye while the other meets the
// wild card, the survivor meets it, and the conferences' winners meet for
// the title; each series ends at four wins, the better record at home in
// games 1, 2, 6 and 7, the opening series on October 2.
TEST(DemoPlays, ThePreviousSeasonsPlayoffsAreTheLeaguesFormat)
{
    const LeagueData& d = *played().league;
    const datagen::PreviousSeason& p = previousSeason();
    const StandingsShape shape = standingsShapeOf(d);
    ASSERT_EQ(shape.divisions, 4);
    ASSERT_EQ(p.playoffClubs.size(), 6u);
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "conference 1" : "conference 2");
        const int* seeds = &p.playoffClubs[static_cast<size_t>(3 * c)];
        // the seeds are the standings' division leaders and the wild card leader
        std::set<int> leaders;
        for (int group : {3 * c + 1, 3 * c + 2}) {
            const StandingsText rows = standingsGroupOf(d, 0, group);
            ASSERT_TRUE(rows[0].hasRecord());
            if (rows[1].hasRecord() && rows[1].w == rows[0].w)
                continue; // a tie the two rankings may break apart
            leaders.insert(rows[0].team);
        }
        for (int t : leaders)
            EXPECT_TRUE(t == seeds[0] || t == seeds[1]) << d.gTeamName.get(t) << " led its division";
        const StandingsText wild = standingsGroupOf(d, 0, 3 * c + 3);
        if (leaders.size() == 2 && wild[0].hasRecord() && !(wild[1].hasRecord() && wild[1].w == wild[0].w)) {
            EXPECT_EQ(seeds[2], wild[0].team) << d.gTeamName.get(wild[0].team) << " led the wild card";
        }
        EXPECT_NE(standingsDivisionOf(shape, seeds[0]), standingsDivisionOf(shape, seeds[1]));
        EXPECT_GE(d.gTeamRecord.get(0, seeds[0], 1), d.gTeamRecord.get(0, seeds[1], 1));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ((standingsDivisionOf(shape, seeds[k]) + 1) / 2, c + 1) << d.gTeamName.get(seeds[k]);
    }
    // the series as played: who met whom, to four wins, at whose park, from October 2
    std::map<std::pair<int, int>, std::array<int, 2>> series; // (the better seed, the other): their wins
    std::map<std::pair<int, int>, std::vector<int>> homes;
    ASSERT_FALSE(p.playoffGames.empty());
    EXPECT_EQ(p.playoffGames.front().date, "October 2 2026");
    const auto seedOf = [&p](int t) {
        return std::find(p.playoffClubs.begin(), p.playoffClubs.end(), t) - p.playoffClubs.begin();
    };
    for (const datagen::ReplayGame& g : p.playoffGames) {
        ASSERT_LT(seedOf(g.home), 6);
        ASSERT_LT(seedOf(g.visitor), 6);
        std::pair<int, int> key{g.home, g.visitor};
        if (series.count(key) == 0 && series.count({g.visitor, g.home}) > 0)
            key = {g.visitor, g.home};
        std::array<int, 2>& wins = series[key];
        ASSERT_LT(std::max(wins[0], wins[1]), 4) << "a game after the series was won";
        ++wins[g.hRuns() > g.vRuns() ? (g.home == key.first ? 0 : 1) : (g.visitor == key.first ? 0 : 1)];
        homes[key].push_back(g.home);
    }
    const int* s = p.playoffClubs.data();
    const auto winnerOf = [&series](int a, int b) {
        const auto at = series.count({a, b}) ? series.find({a, b}) : series.find({b, a});
        if (at == series.end())
            return 0;
        return at->second[0] == 4 ? at->first.first : at->first.second;
    };
    ASSERT_EQ(series.size(), 5u);
    for (const auto& [key, wins] : series) {
        EXPECT_EQ(std::max(wins[0], wins[1]), 4);
        const std::vector<int>& h = homes[key];
        for (size_t n = 0; n < h.size(); ++n)
            EXPECT_EQ(h[n] == key.first, n < 2 || n >= 5) << "game " << n + 1;
    }
    int finalists[2] = {0, 0};
    for (int c = 0; c < 2; ++c) {
        const int* seeds = s + 3 * c;
        const int survivor = winnerOf(seeds[1], seeds[2]);
        ASSERT_GT(survivor, 0) << "the wild card series";
        EXPECT_EQ(winnerOf(seeds[0], seeds[2]) + winnerOf(seeds[0], seeds[1]), winnerOf(seeds[0], survivor))
            << "the bye's club meets the survivor";
        finalists[c] = winnerOf(seeds[0], survivor);
        ASSERT_GT(finalists[c], 0);
    }
    EXPECT_EQ(winnerOf(finalists[0], finalists[1]), p.champion);
    EXPECT_EQ(p.champion == finalists[0] ? finalists[1] : finalists[0], p.runnerUp);
}

// Each franchise's history is one record: the seasons before the previous one
// are drawn as whole postseasons under the league's format and summed, the
// previous season's played playoffs added: a pennant takes a series won (the
// bye's club wins one, the others two) and a title one more, four wins each;
// a postseason that ended without the title ended in a series lost (four
// losses); a club that never lost won every series it played, the title each
// year; its playoff years are its division titles and wild cards; and the
// league's playoff games won are its games lost, two pennants and a title a
// postseason.
TEST(DemoPlays, EachFranchiseHistoryIsWholePostseasons)
{
    const LeagueData& d = *played().league;
    long allWins = 0, allLosses = 0, allTitles = 0, allPennants = 0;
    int seasons = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        SCOPED_TRACE(d.gTeamName.get(t));
        const std::string history = d.gFranchiseHistory.get(t);
        const auto field = [&history](int n) { return std::atoi(numberedField(history, n, ',').c_str()); };
        const int years = field(1), playoffYears = field(2), pennants = field(3), titles = field(4),
                  divisionTitles = field(5), wildCards = field(6), cws = field(7);
        const int wins = d.gFranchisePlayoffWins.get(t), losses = d.gFranchisePlayoffLosses.get(t);
        SCOPED_TRACE(history + " playoffs " + std::to_string(wins) + "-" + std::to_string(losses));
        EXPECT_LE(playoffYears, years);
        EXPECT_EQ(divisionTitles + wildCards, playoffYears);
        EXPECT_LE(titles, pennants);
        EXPECT_LE(pennants, playoffYears);
        EXPECT_EQ(cws, titles);
        EXPECT_GE(wins, 4 * (pennants + titles)) << "a pennant's series and the title's";
        EXPECT_GE(losses, 4 * (playoffYears - titles)) << "each year without the title ended in a series lost";
        if (losses == 0) {
            EXPECT_EQ(titles, playoffYears) << "never lost, never beaten in a series";
        }
        EXPECT_LE(wins, 4 * (3 * playoffYears)) << "three series a year at most";
        EXPECT_GE(d.gFranchiseWins.get(t), wins);
        EXPECT_GE(d.gFranchiseLosses.get(t), losses);
        std::printf("%-12s %2d years, playoffs %2d (%d division titles, %d wild cards), %d pennants, %d titles, "
                    "%d-%d\n",
                    d.gTeamName.get(t).c_str(), years, playoffYears, divisionTitles, wildCards, pennants, titles, wins,
                    losses);
        allWins += wins;
        allLosses += losses;
        allTitles += titles;
        allPennants += pennants;
        seasons = std::max(seasons, years);
    }
    EXPECT_EQ(allWins, allLosses);
    EXPECT_EQ(allPennants, 2 * allTitles) << "two finalists a postseason";
    EXPECT_GE(allTitles, 1);
    EXPECT_LE(allTitles, seasons) << "a title a season at most";
}

// The other clubs' managers set their batting orders by how their men hit
// (the owner's club bats in the order its owner's lineup plan sets): in
// either season, league-wide, the cleanup place hits the most home runs and
// the third more than those after it, half again the ninth place's at least,
// the ninth place has the lowest OPS of the nine and the lead-off men are
// walked on purpose less than the third and cleanup men; club by club, the
// third and cleanup places together outhit the ninth in home runs and the
// first four places together outhit the ninth in OPS, but for the few clubs
// whose season's chances turn it.
TEST(DemoPlays, EachClubBatsItsHittersInAManagersOrder)
{
    const LeagueData& d = *played().league;
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        // by place 1 to 9: AB, H, HP, RBI, 2B, 3B, HR, BB, SO, IBB
        std::array<std::array<long, 10>, 10> league{};
        int clubs = 0, powerOff = 0, weakOff = 0;
        const auto opsOf = [](const auto& k) {
            const double ab = k[0], h = k[1], hp = k[2], bb = k[7];
            const double bases = h + k[4] + 2.0 * k[5] + 3.0 * k[6];
            return (ab + bb + hp > 0 ? (h + bb + hp) / (ab + bb + hp) : 0) + (ab > 0 ? bases / ab : 0);
        };
        for (int t = 1; t <= d.gNumTeams; ++t) {
            if (t == playedDemoOptions().myTeam)
                continue;
            std::array<std::array<long, 10>, 10> club{};
            std::string line;
            const auto& previous = previousSeason().tally.team[static_cast<size_t>(t)].lineupPos;
            for (int n = 1; n <= 9; ++n) {
                const size_t place = static_cast<size_t>(n);
                for (size_t k = 0; k < 10; ++k) {
                    club[place][k] = period == 1 ? d.gLineupPosStats.get(t, n, static_cast<int>(k)) : previous[place][k];
                    league[place][k] += club[place][k];
                }
                char text[64];
                std::snprintf(text, sizeof text, " %d:%ldHR/%.3f/%ldIBB", n, club[static_cast<size_t>(n)][6],
                              opsOf(club[static_cast<size_t>(n)]), club[static_cast<size_t>(n)][9]);
                line += text;
            }
            std::array<long, 10> top{};
            for (int n = 1; n <= 4; ++n)
                for (size_t k = 0; k < top.size(); ++k)
                    top[k] += club[static_cast<size_t>(n)][k];
            const bool power = club[3][6] + club[4][6] > club[9][6], weak = opsOf(club[9]) < opsOf(top);
            powerOff += !power;
            weakOff += !weak;
            if (!power || !weak)
                std::printf("%s%s\n", d.gTeamName.get(t).c_str(), line.c_str());
            ++clubs;
        }
        ASSERT_EQ(clubs, d.gNumTeams - 1);
        std::string line;
        for (int n = 1; n <= 9; ++n) {
            char text[64];
            std::snprintf(text, sizeof text, " %d:%ldHR/%.3f/%ldIBB", n, league[static_cast<size_t>(n)][6],
                          opsOf(league[static_cast<size_t>(n)]), league[static_cast<size_t>(n)][9]);
            line += text;
        }
        std::printf("%s, the league by place:%s; clubs whose power / ninth place is off: %d / %d\n",
                    period == 1 ? "this season" : "the previous season", line.c_str(), powerOff, weakOff);
        SCOPED_TRACE(line);
        for (int n : {5, 6, 7, 8, 9})
            EXPECT_GT(league[3][6], league[static_cast<size_t>(n)][6]) << "third against place " << n;
        for (int n : {1, 2, 5, 6, 7, 8, 9})
            EXPECT_GT(league[4][6], league[static_cast<size_t>(n)][6]) << "cleanup against place " << n;
        EXPECT_GE(2 * std::min(league[3][6], league[4][6]), 3 * league[9][6]);
        for (int n = 1; n <= 8; ++n)
            EXPECT_LT(opsOf(league[9]), opsOf(league[static_cast<size_t>(n)])) << "the ninth place against " << n;
        EXPECT_LT(league[1][9], std::min(league[3][9], league[4][9])) << "intentional walks of the lead-off men";
        EXPECT_LE(powerOff, clubs / 8);
        EXPECT_LE(weakOff, clubs / 8);
    }
}

// Both seasons' home clubs win as real leagues' do, from the play (the same
// engine and rates in both: the home club bats last, and its batters have
// the edge of their own park): the league's home winning percentage over the
// two seasons is in the range of real seasons (.535 to .545) widened by
// what chance spreads their games one time in a thousand, each season's at
// the range's least less the same for its games; and the edge is
// the batters': at home the league bats higher than on the road, by the
// .003 to .015 of real seasons.
TEST(DemoPlays, HomeClubsWinAsInRealLeagues)
{
    const LeagueData& d = *played().league;
    long allWins = 0, allGames = 0;
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        long wins = 0, games = 0;
        for (const datagen::ReplayGame* g : gamesOfPeriod(period)) {
            ++games;
            wins += g->hRuns() > g->vRuns();
        }
        long homeAb = 0, homeH = 0, ab = 0, h = 0, recordWins = 0, recordLosses = 0;
        for (int t = 1; t <= d.gNumTeams; ++t) {
            for (int s = 0; s <= d.brLimit + 1; ++s) {
                homeAb += d.gBatterStats.get(period, t, s, 38);
                homeH += d.gBatterStats.get(period, t, s, 39);
                ab += d.gBatterStats.get(period, t, s, 0);
                h += d.gBatterStats.get(period, t, s, 1);
            }
            recordWins += d.gTeamRecord.get(period, t, 4);
            recordLosses += d.gTeamRecord.get(period, t, 5);
        }
        ASSERT_EQ(games, period == 1 ? 1008 : 1944);
        EXPECT_EQ(recordWins, wins) << "the clubs' home records are their games'";
        EXPECT_EQ(recordLosses, games - wins);
        ASSERT_GT(homeAb, ab / 3);
        ASSERT_LT(homeAb, ab * 2 / 3);
        const double share = static_cast<double>(wins) / static_cast<double>(games);
        const double home = static_cast<double>(homeH) / static_cast<double>(homeAb);
        const double road = static_cast<double>(h - homeH) / static_cast<double>(ab - homeAb);
        std::printf("%s: home clubs %ld-%ld, %.3f; batting at home %.3f (%ld at-bats), on the road %.3f (%ld)\n",
                    period == 1 ? "this season" : "the previous season", wins, games - wins, share, home, homeAb,
                    road, ab - homeAb);
        // a share of the season's games: a league at the real seasons'
        // least, .535, spreads .0157 over 1,008 games and .0113 over 1,944,
        // and falls 3.09 spreads under it, .487 and .500, one time in a
        // thousand (under .505, 1.9 and 2.7 spreads, one time in 36 and in 250)
        EXPECT_GE(share, shareFloor(.535, static_cast<double>(games)));
        // the edge is a difference of two averages of some 35,000 at-bats
        // each (67,000 the previous season): at the league's .250 it spreads
        // sqrt(.250 x .750 x (1/35,000 + 1/35,000)) = .0033 (.0024), so the
        // real seasons' .003 to .015 widened by 3.09 spreads each way, one
        // time in a thousand, is -.0071 to .0251 (-.0043 to .0223); a league
        // whose edge is .007 falls under .003 one time in nine
        const double all = static_cast<double>(h) / static_cast<double>(ab);
        const double edgeSpread = std::sqrt(all * (1 - all) *
                                            (1.0 / static_cast<double>(homeAb) + 1.0 / static_cast<double>(ab - homeAb)));
        EXPECT_GE(home - road, .003 - kOneInAThousand * edgeSpread);
        EXPECT_LE(home - road, .015 + kOneInAThousand * edgeSpread);
        allWins += wins;
        allGames += games;
    }
    // the two seasons' 2,952 games: a league at .535 spreads .0092 over
    // them, one at .545 .0092, and chance takes a sound league 3.09 spreads
    // past the range, under .507 or over .573, one time in a thousand
    // (.515 and .565 lay 2.2 spreads out, one time in 68 each)
    const double share = static_cast<double>(allWins) / static_cast<double>(allGames);
    EXPECT_GE(share, shareFloor(.535, static_cast<double>(allGames)));
    EXPECT_LE(share, shareCeiling(.545, static_cast<double>(allGames)));
}

// The pinch-hitting split counts the plate appearance a pinch hitter came in
// for, not his later ones: in either season, the split's plate appearances
// (at-bats, walks and hit batters) are those of the pinch hitters who came to
// the plate (a pinch hitter's box line, "PH"), less at most those with a
// sacrifice, whose turn may have ended in it (the split counts none); and the clubs' pinch-hit
// appearances (the diagnostics) are the pinch hitters of the box scores.
TEST(DemoPlays, PinchHitAppearancesAreThePinchHittersOfTheGames)
{
    const LeagueData& d = *played().league;
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        long entries = 0, cameUp = 0, sacrificed = 0, hits = 0;
        for (const datagen::ReplayGame* g : gamesOfPeriod(period))
            for (const auto* lines : {&g->vBatting, &g->hBatting})
                for (const datagen::ReplayBoxLine& l : *lines) {
                    if (l.pos != "PH")
                        continue;
                    ++entries;
                    const int pa = l.atBats + l.walks + l.hitByPitch + l.sacrificeFlies + l.sacrificeHits;
                    cameUp += pa > 0;
                    sacrificed += l.sacrificeFlies + l.sacrificeHits > 0;
                    hits += l.hits;
                }
        long split = 0, splitHits = 0, appearances = 0;
        for (int t = 1; t <= d.gNumTeams; ++t) {
            for (int s = 0; s <= d.brLimit + 1; ++s) {
                split += d.gBatterStats.get(period, t, s, 186) + d.gBatterStats.get(period, t, s, 191) +
                         d.gBatterStats.get(period, t, s, 193);
                splitHits += d.gBatterStats.get(period, t, s, 187);
                EXPECT_EQ(d.gBatterStats.get(period, t, s, 52), d.gBatterStats.get(period, t, s, 186));
            }
            appearances += d.gTeamDiagnostics.get(period, t, 5);
        }
        EXPECT_EQ(appearances, entries) << "pinch-hit appearances";
        EXPECT_LE(split, cameUp) << "the split's plate appearances";
        EXPECT_GE(split, cameUp - sacrificed);
        EXPECT_LE(splitHits, hits);
        EXPECT_GT(cameUp, 24 * 20);
        std::printf("%s: %ld pinch hitters, %ld came up, %ld plate appearances of the split\n",
                    period == 1 ? "this season" : "the previous season", entries, cameUp, split);
    }
}

// Pinch hitters bat as real ones do, below their league (sent up cold off
// the bench): over the two seasons the pinch-hitting split's average is .012
// to .070 below the league's (real seasons: some .025 to .035), and in
// neither season above it.
TEST(DemoPlays, PinchHittersBatBelowTheLeague)
{
    const LeagueData& d = *played().league;
    long allPinchAb = 0, allPinchH = 0, allAb = 0, allH = 0;
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        long pinchAb = 0, pinchH = 0, ab = 0, h = 0;
        for (int t = 1; t <= d.gNumTeams; ++t)
            for (int s = 0; s <= d.brLimit + 1; ++s) {
                pinchAb += d.gBatterStats.get(period, t, s, 52);
                pinchH += d.gBatterStats.get(period, t, s, 53);
                ab += d.gBatterStats.get(period, t, s, 0);
                h += d.gBatterStats.get(period, t, s, 1);
            }
        ASSERT_GT(pinchAb, 24 * 20);
        const double pinch = static_cast<double>(pinchH) / static_cast<double>(pinchAb);
        const double all = static_cast<double>(h) / static_cast<double>(ab);
        std::printf("%s: pinch hitters %ld for %ld, %.3f; the league %.3f\n",
                    period == 1 ? "this season" : "the previous season", pinchH, pinchAb, pinch, all);
        // the split's average over its at-bats (564 this season in the demo
        // of scripts/demo) spreads sqrt(.23 x .77 / 564) = .0177: a league
        // whose pinch hitters bat the real seasons' .025 below it comes
        // within 3.09 spreads of that, .030 above it, one time in a thousand
        // (at or above the league's average, 1.4 spreads, one time in 13)
        const double pinchSpread = std::sqrt(pinch * (1 - pinch) / static_cast<double>(pinchAb));
        EXPECT_LT(pinch, all - .025 + kOneInAThousand * pinchSpread);
        allPinchAb += pinchAb;
        allPinchH += pinchH;
        allAb += ab;
        allH += h;
    }
    const double below = static_cast<double>(allH) / static_cast<double>(allAb) -
                         static_cast<double>(allPinchH) / static_cast<double>(allPinchAb);
    // over the two seasons' pinch-hit at-bats (1,746 in the demo of
    // scripts/demo) the split spreads sqrt(.215 x .785 / 1,746) = .0098, and a
    // league whose pinch hitters bat .025 below it falls 3.09 spreads short of
    // that, under -.005, one time in a thousand (under .012, 1.3 spreads,
    // one time in ten)
    const double allPinch = static_cast<double>(allPinchH) / static_cast<double>(allPinchAb);
    EXPECT_GE(below, .025 - kOneInAThousand * std::sqrt(allPinch * (1 - allPinch) / static_cast<double>(allPinchAb)));
    EXPECT_LE(below, .070);
}

// Runners try every catcher, the second catchers among them: each man who
// caught fifty innings or more in a season has had steal attempts against
// him, at least a third of the league's rate over his innings (a strong arm
// keeps some runners home, none all of them), or, for a man of few innings,
// as many as chance gives all but once in a thousand: his attempts are a
// Poisson count, whose mean is the league's rate over his innings times what
// the strongest arm leaves of it (.88), taken as .8 for the clubs whose
// runners he met. Over the season's second catchers together, the same
// floor holds for their attempts.
TEST(DemoPlays, RunnersTryEveryCatcherInProportionToHisInnings)
{
    const LeagueData& d = *played().league;
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        long outs = 0, attempts = 0;
        for (int t = 1; t <= d.gNumTeams; ++t)
            for (int s = 0; s <= d.brLimit; ++s) {
                outs += d.gBatterStats.get(period, t, s, 93);
                attempts += d.gBatterStats.get(period, t, s, 32);
            }
        ASSERT_GT(outs, 0);
        const double rate = static_cast<double>(attempts) / static_cast<double>(outs);
        const auto floorOf = [&](long caught) {
            return std::min(rate * static_cast<double>(caught) / 3,
                            static_cast<double>(poissonFloor(.8 * rate * static_cast<double>(caught))));
        };
        int catchers = 0, seconds = 0;
        long secondsCaught = 0, secondsTried = 0;
        for (int t = 1; t <= d.gNumTeams; ++t)
            for (int s = 0; s <= d.brLimit; ++s) {
                const int caught = d.gBatterStats.get(period, t, s, 93);
                if (caught < 150)
                    continue;
                ++catchers;
                const int tried = d.gBatterStats.get(period, t, s, 32);
                if (s == 8) {
                    ++seconds;
                    secondsCaught += caught;
                    secondsTried += tried;
                }
                EXPECT_GE(tried, floorOf(caught)) << d.gTeamName.get(t) << " slot " << s << ": " << tried
                                                  << " attempts in " << caught / 3 << " innings";
            }
        EXPECT_GE(catchers, d.gNumTeams);
        EXPECT_GT(seconds, 0) << "second catchers who caught fifty innings";
        EXPECT_GE(secondsTried, floorOf(secondsCaught))
            << "the second catchers: " << secondsTried << " attempts in " << secondsCaught / 3 << " innings";
        std::printf("%s: %d catchers of 50 innings (%d second catchers), %ld attempts in %ld innings caught\n",
                    period == 1 ? "this season" : "the previous season", catchers, seconds, attempts, outs / 3);
    }
}

// Every performance revenue entry of a club's ledger is a feat of one of its
// games on that day, as the box scores tell the game (a player's five hits
// in nine innings, his cycle or his fifteen strikeouts, the club's shutout,
// one-hitter, grand slam or triple play, the tenth win of a streak), and
// every such feat of its games is in the ledger.
TEST(DemoPlays, EveryLedgerFeatIsAGameOfTheBoxScores)
{
    const LeagueData& d = *played().league;
    const datagen::SeasonModel& s = *played().packet->season;
    int feats = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        SCOPED_TRACE(d.gTeamName.get(t));
        // the ledger's entries, "Jul 3 - <feat>: <units> units[ (b)]*"
        std::multiset<std::string> ledger;
        const std::string text = d.gTeamLedger.get(t);
        for (const std::string& entry : splitText(text, '*'))
            if (!entry.empty())
                ledger.insert(entry.substr(0, entry.find(':')));
        // the feats of its games, told from their box lines
        std::multiset<std::string> games;
        int streak = 0;
        for (int day = 1; day <= s.simDay; ++day)
            for (const datagen::ReplayGame& g : s.days[static_cast<size_t>(day)]) {
                if (g.home != t && g.visitor != t)
                    continue;
                const bool home = g.home == t;
                const std::string date = scheduleDayDate(day) + " - ";
                const auto& batting = home ? g.hBatting : g.vBatting;
                for (const datagen::ReplayBoxLine& b : batting) {
                    if (b.homeRuns > 0 && b.rbi >= 4)
                        for (int k = 0; k < b.grandSlams; ++k)
                            games.insert(date + "Grand Slam");
                    if (b.hits >= 5 && g.innings() == 9)
                        games.insert(date + "Player gets 5 hits in a 9-inning game");
                    if (b.doubles > 0 && b.triples > 0 && b.homeRuns > 0 && b.hits > b.doubles + b.triples + b.homeRuns)
                        games.insert(date + "Player hits for the cycle");
                }
                if ((home ? g.vRuns() : g.hRuns()) == 0)
                    games.insert(date + "Shutout");
                if ((home ? g.vHits : g.hHits) == 1)
                    games.insert(date + "One Hitter");
                for (int k = 0; k < (home ? g.hTriplePlays : g.vTriplePlays); ++k)
                    games.insert(date + "Triple Play");
                for (const datagen::ReplayPitchLine& p : home ? g.hPitching : g.vPitching)
                    if (p.strikeouts >= 15)
                        games.insert(date + "Pitcher strikes out 15 in a game");
                streak = (home ? g.hRuns() > g.vRuns() : g.vRuns() > g.hRuns()) ? streak + 1 : 0;
                if (streak == 10)
                    games.insert(date + "Team win streak of 10 games");
            }
        EXPECT_EQ(ledger, games);
        feats += static_cast<int>(ledger.size());
        // the performance units are the entries' sum
        int units = 0;
        for (size_t at = 0; (at = text.find(": ", at)) != std::string::npos; ++at)
            units += std::atoi(text.c_str() + at + 2);
        EXPECT_EQ(played().packet->league.gTeamPerformanceUnits.get(t), units);
    }
    EXPECT_GT(feats, d.gNumTeams) << "feats in every club's games, shutouts at least";
}

// One club's side of a box score as the box score viewer reads it (the
// client's box score list and its rows): the sums of its batter lines and
// its TOTALS row (AB, R, H, BI, BB, K and the home runs), its line score's
// runs, hits and innings, and the sums of the lines of the pitchers who
// faced it (H, R, ER, BB, K, HR and outs) with their TOTALS row.
struct ReadSide {
    std::vector<int> batters = std::vector<int>(7, 0), battingTotals = std::vector<int>(7, 0);
    std::vector<int> pitchers = std::vector<int>(7, 0), pitchingTotals = std::vector<int>(7, 0);
    int lineRuns = 0, lineHits = 0, inningRuns = 0, batterLines = 0;
};

int cellNumber(const std::vector<std::string>& row, size_t k)
{
    return k < row.size() ? static_cast<int>(valText(row[k])) : 0;
}

// "6.2" innings as outs.
int outsOfInnings(const std::string& innings)
{
    const std::string whole = withoutBlanks(innings);
    const size_t dot = whole.find('.');
    return 3 * static_cast<int>(valText(whole.substr(0, dot))) +
           (dot == std::string::npos ? 0 : static_cast<int>(valText(whole.substr(dot + 1))));
}

ReadSide readSide(const BoxScoreList& list, int game, BoxSide side)
{
    ReadSide s;
    const BoxRows batting = boxBattingRows(list, game, side);
    for (size_t r = 0; r < batting.rows.size(); ++r) {
        const bool totals = r + 1 == batting.rows.size();
        std::vector<int>& into = totals ? s.battingTotals : s.batters;
        for (size_t k = 0; k < 6; ++k)
            into[k] += cellNumber(batting.rows[r], k + 2); // AB R H BI BB K
        into[6] += batting.homeRuns[r];
        s.batterLines += totals ? 0 : 1;
    }
    // the pitchers who faced the club are the other club's
    const BoxRows pitching = boxPitchingRows(list, game, side == BoxSide::Visitor ? BoxSide::Home : BoxSide::Visitor);
    for (size_t r = 0; r < pitching.rows.size(); ++r) {
        const std::vector<std::string>& row = pitching.rows[r];
        std::vector<int>& into = r + 1 == pitching.rows.size() ? s.pitchingTotals : s.pitchers;
        for (size_t k = 0; k < 6; ++k)
            into[k] += cellNumber(row, k + 2); // H R ER BB K HR
        into[6] += outsOfInnings(row.size() > 1 ? row[1] : std::string());
    }
    const BoxLineScore line = boxLineScore(list, game, side);
    s.lineRuns = static_cast<int>(valText(numberedField(line.totals, 1, '-')));
    s.lineHits = static_cast<int>(valText(numberedField(line.totals, 2, '-')));
    for (const std::string& inning : splitText(line.innings, '-'))
        s.inningRuns += inning == "X" ? 0 : static_cast<int>(valText(inning));
    return s;
}

// Every box score of the season, each day's file as the league's archive
// keeps it, read with the client's box score list and the viewer's rows: for
// both clubs of every game each counted column of the batter lines sums to
// the TOTALS row, the runs and hits to the line score, and the pitchers who
// faced the club allowed what it did (their own TOTALS row their sums).
TEST(DemoPlays, EveryBoxScoreOfTheSeasonAddsUpAsTheClientReadsIt)
{
    const LeagueData& d = played().packet->league;
    int games = 0;
    for (int day = 1; day <= kSimDay; ++day) {
        const datagen::CalendarDay c = datagen::calendarDay(day);
        const std::string date = std::to_string(c.month) + "/" + std::to_string(c.mday) + "/2027";
        const BoxScoreParse parsed = parseBoxScoreList(datagen::boxScoreFile(d, gamesOf(day), date));
        ASSERT_FALSE(parsed.failed) << date;
        ASSERT_EQ(parsed.games, static_cast<int>(gamesOf(day).size())) << date;
        for (int g = 0; g < parsed.games; ++g, ++games) {
            const datagen::ReplayGame& game = gamesOf(day)[static_cast<size_t>(g)];
            for (const BoxSide side : {BoxSide::Visitor, BoxSide::Home}) {
                const bool visitor = side == BoxSide::Visitor;
                SCOPED_TRACE(parsed.list.gameKey(g) + (visitor ? ": the visitor" : ": the home club"));
                const ReadSide s = readSide(parsed.list, g, side);
                // every batter line of the game is a row of the viewer's list
                EXPECT_EQ(s.batterLines, static_cast<int>((visitor ? game.vBatting : game.hBatting).size()));
                EXPECT_EQ(s.batters, s.battingTotals) << "AB R H BI BB K HR of the batter lines";
                EXPECT_EQ(s.battingTotals[1], s.lineRuns);
                EXPECT_EQ(s.battingTotals[2], s.lineHits);
                EXPECT_EQ(s.inningRuns, s.lineRuns);
                EXPECT_EQ(s.lineRuns, visitor ? game.vRuns() : game.hRuns());
                EXPECT_EQ(s.lineHits, visitor ? game.vHits : game.hHits);
                EXPECT_EQ(s.pitchers, s.pitchingTotals) << "H R ER BB K HR outs of the pitcher lines";
                EXPECT_EQ(s.pitchers[0], s.battingTotals[2]) << "hits allowed";
                EXPECT_EQ(s.pitchers[1], s.battingTotals[1]) << "runs allowed";
                EXPECT_LE(s.pitchers[2], s.pitchers[1]) << "earned runs";
                EXPECT_EQ(s.pitchers[3], s.battingTotals[4]) << "walks allowed";
                EXPECT_EQ(s.pitchers[4], s.battingTotals[5]) << "strikeouts";
                EXPECT_EQ(s.pitchers[5], s.battingTotals[6]) << "home runs allowed";
            }
        }
    }
    EXPECT_EQ(games, 1008);
}

} // namespace

namespace {

// How a season used one pitcher: the days he started, the days he relieved
// (one a day, a double-header's two games one day), his relief games and
// outs, and his relief outings of two innings or more.
struct PitcherUse {
    std::vector<int> starts, reliefDays, longOutings;
    int reliefGames = 0, reliefOuts = 0;
};

struct StaffUse {
    std::map<std::pair<int, int>, PitcherUse> pitchers; // by club and slot
    std::map<int, int> games;                           // by club
    std::set<std::pair<int, int>> doubleHeaders;        // club, day
};

StaffUse staffUseOf(int period)
{
    StaffUse u;
    const datagen::SeasonModel& s = period == 1 ? *played().packet->season : previousSeason().season;
    for (int day = 1; day <= s.simDay && day < static_cast<int>(s.days.size()); ++day)
        for (const datagen::ReplayGame& g : s.days[static_cast<size_t>(day)]) {
            if (g.vLine.empty())
                continue;
            for (const bool home : {false, true}) {
                const int team = home ? g.home : g.visitor;
                if (++u.games[team] && std::count_if(s.days[static_cast<size_t>(day)].begin(),
                                                     s.days[static_cast<size_t>(day)].end(),
                                                     [team](const datagen::ReplayGame& x) {
                                                         return !x.vLine.empty() && (x.home == team || x.visitor == team);
                                                     }) > 1)
                    u.doubleHeaders.insert({team, day});
                const std::vector<datagen::ReplayPitchLine>& lines = home ? g.hPitching : g.vPitching;
                for (size_t i = 0; i < lines.size(); ++i) {
                    PitcherUse& p = u.pitchers[{team, lines[i].slot}];
                    if (i == 0) {
                        p.starts.push_back(day);
                        continue;
                    }
                    ++p.reliefGames;
                    p.reliefOuts += lines[i].outs;
                    if (p.reliefDays.empty() || p.reliefDays.back() != day)
                        p.reliefDays.push_back(day);
                    if (lines[i].outs >= 6)
                        p.longOutings.push_back(day);
                }
            }
        }
    return u;
}

} // namespace

// The clubs use their pitchers as real clubs do, in both seasons: the
// starters go in turn, each with four days' rest or more between his starts
// (a double-header's second game goes to another man, a sixth starter or a
// spot starter from the bullpen), so that nobody starts more than 36 games
// of 162 (the most of real seasons of five-man rotations), in proportion to
// the games played; a reliever pitches on three days running at most, never
// on the day after an outing of two innings or more, and no reliever pitches
// in more than 85 games of 162 or more than 130 innings of relief.
TEST(DemoPlays, StartersGoInTurnAndRelieversRest)
{
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        const StaffUse u = staffUseOf(period);
        ASSERT_FALSE(u.pitchers.empty());
        int maxStarts = 0, maxRelief = 0, maxReliefOuts = 0, longestStreak = 0, shortRest = 0, nextDay = 0,
            bothGames = 0, afterLong = 0, fourRunning = 0;
        for (const auto& [who, p] : u.pitchers) {
            const int games = u.games.at(who.first);
            const auto scaled = [games](int inSeason) { return (inSeason * games + 161) / 162; };
            SCOPED_TRACE("club " + std::to_string(who.first) + " slot " + std::to_string(who.second));
            for (size_t i = 1; i < p.starts.size(); ++i) {
                EXPECT_GE(p.starts[i] - p.starts[i - 1], 5) << "a start on day " << p.starts[i] << " after day "
                                                            << p.starts[i - 1];
                shortRest += p.starts[i] - p.starts[i - 1] < 5;
                nextDay += p.starts[i] - p.starts[i - 1] == 1;
                bothGames += p.starts[i] == p.starts[i - 1];
            }
            EXPECT_LE(static_cast<int>(p.starts.size()), scaled(36)) << "starts in " << games << " games";
            EXPECT_LE(p.reliefGames, scaled(85)) << "relief games in " << games << " games";
            EXPECT_LE(p.reliefOuts, scaled(130 * 3)) << "relief outs in " << games << " games";
            int streak = 0;
            for (size_t i = 0; i < p.reliefDays.size(); ++i) {
                streak = i > 0 && p.reliefDays[i] == p.reliefDays[i - 1] + 1 ? streak + 1 : 1;
                longestStreak = std::max(longestStreak, streak);
                EXPECT_LE(streak, 3) << "relieved on day " << p.reliefDays[i] << ", the fourth day running";
                fourRunning += streak == 4;
            }
            for (const int day : p.longOutings) {
                const bool next = std::find(p.reliefDays.begin(), p.reliefDays.end(), day + 1) != p.reliefDays.end();
                EXPECT_FALSE(next) << "relieved on day " << day + 1 << " after two innings or more on day " << day;
                afterLong += next;
            }
            maxStarts = std::max(maxStarts, static_cast<int>(p.starts.size()));
            maxRelief = std::max(maxRelief, p.reliefGames);
            maxReliefOuts = std::max(maxReliefOuts, p.reliefOuts);
        }
        // every double-header's two games had two starters
        EXPECT_EQ(bothGames, 0);
        EXPECT_FALSE(u.doubleHeaders.empty() && period == 0) << "the season before has its double-headers";
        std::printf("%s: most starts %d, relief games %d, relief innings %d.%d; starts on less than four days' rest "
                    "%d (the next day %d, both games of a double-header %d); relievers' longest run of days %d, "
                    "fourth days running %d, relief the day after two innings %d\n",
                    period == 1 ? "this season" : "the previous season", maxStarts, maxRelief, maxReliefOuts / 3,
                    maxReliefOuts % 3, shortRest, nextDay, bothGames, longestStreak, fourRunning, afterLong);
    }
}

namespace {

// A batter's season average (period 1 this season, 0 the one before) and his
// at-bats.
std::pair<double, int> seasonAverage(int period, int team, int slot)
{
    const LeagueData& d = *played().league;
    const int ab = d.gBatterStats.get(period, team, slot, 0);
    return {ab > 0 ? static_cast<double>(d.gBatterStats.get(period, team, slot, 1)) / ab : 0.0, ab};
}

double leagueAverage(int period) { return static_cast<double>(batting(1, period)) / static_cast<double>(batting(0, period)); }

} // namespace

// The managers send up a pinch hitter for a weak bat, never a clearly worse
// bat for a better one: the pinch hitters who batted for a man who is not
// the pitcher (each man with 100 at-bats or more in the season) hit better
// than the men they batted for on the whole, fewer than one in five hits
// .030 or more below his man (a season's averages scatter some), and the
// designated hitter, a club's bat, is pinch-hit for in fewer than one pinch
// hitter of eight (the other clubs' managers: the owner's plan names his
// pinch hitter, who bats for the designated hitter as it says).
TEST(DemoPlays, PinchHittersBatForWeakerHitters)
{
    const LeagueData& d = *played().league;
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        int judged = 0, worse = 0, entries = 0, forTheHitter = 0;
        double gain = 0, phSum = 0, wasSum = 0;
        for (const datagen::ReplayGame* g : gamesOfPeriod(period))
            for (const bool home : {false, true}) {
                const std::vector<datagen::ReplayBoxLine>& lines = home ? g->hBatting : g->vBatting;
                const int team = home ? g->home : g->visitor;
                if (team == playedDemoOptions().myTeam)
                    continue; // the owner's plan sends up his pinch hitter (ManagerTeam's tests)
                for (size_t i = 1; i < lines.size(); ++i) {
                    // a substitute's line follows the man he batted for
                    const datagen::ReplayBoxLine& ph = lines[i];
                    const datagen::ReplayBoxLine& was = lines[i - 1];
                    if (ph.pos != "PH" || ph.pitcher)
                        continue;
                    ++entries;
                    forTheHitter += was.pos == "DH";
                    if (was.pitcher || was.pos == "PH" || was.pos == "P")
                        continue;
                    const auto [phAvg, phAb] = seasonAverage(period, team, ph.slot);
                    const auto [wasAvg, wasAb] = seasonAverage(period, team, was.slot);
                    if (phAb < 100 || wasAb < 100)
                        continue;
                    ++judged;
                    phSum += phAvg, wasSum += wasAvg;
                    gain += phAvg - wasAvg;
                    worse += phAvg <= wasAvg - .030;
                }
            }
        std::printf("%s: %d pinch hitters, %d for the designated hitter; %d judged, %d hit .030 below the man "
                    "they batted for, %+.3f on the whole (%.3f against %.3f, the league %.3f)\n",
                    period == 1 ? "this season" : "the previous season", entries, forTheHitter, judged, worse,
                    judged > 0 ? gain / judged : 0.0, judged > 0 ? phSum / judged : 0.0,
                    judged > 0 ? wasSum / judged : 0.0, leagueAverage(period));
        ASSERT_GT(judged, 20);
        EXPECT_GT(gain, 0) << "the pinch hitters against the men they batted for";
        EXPECT_LT(worse * 5, judged) << "pinch hitters .030 or more below the man they batted for";
        EXPECT_LT(forTheHitter * 8, entries) << "pinch hitters for the designated hitter";
    }
}

// Intentional walks go to the dangerous hitters by the league's level: the
// weak men, who hit .030 or more below the league's average and homer less
// than three quarters as often as it does (150 at-bats or more), draw fewer
// than one intentional walk in ten, and none of them more than four in a
// season (a slugger's slump may leave him below the league and still
// feared).
TEST(DemoPlays, IntentionalWalksGoToTheLeaguesDangerousHitters)
{
    const LeagueData& d = *played().league;
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        const double league = leagueAverage(period);
        const double leagueHomers = static_cast<double>(batting(6, period)) / static_cast<double>(batting(0, period));
        long all = 0, toWeak = 0;
        int most = 0;
        std::string mostWho;
        for (int t = 1; t <= d.gNumTeams; ++t)
            for (int s = 0; s <= d.brLimit + 1; ++s) {
                const int ibb = d.gBatterStats.get(period, t, s, 12);
                all += ibb;
                if (s > d.brLimit)
                    continue;
                const auto [avg, ab] = seasonAverage(period, t, s);
                if (ab < 150 || avg > league - .030 ||
                    static_cast<double>(d.gBatterStats.get(period, t, s, 6)) / ab >= leagueHomers * .75)
                    continue;
                toWeak += ibb;
                if (ibb > most)
                    most = ibb, mostWho = d.gBatterName.get(t, s);
            }
        std::printf("%s: %ld intentional walks, %ld to weak men (.030 below the league's %.3f, few home runs), "
                    "the most %d (%s)\n",
                    period == 1 ? "this season" : "the previous season", all, toWeak, league, most, mostWho.c_str());
        ASSERT_GT(all, 0);
        EXPECT_LT(toWeak * 10, all);
        EXPECT_LE(most, 4) << mostWho;
    }
}

// The injury list gives each hurt man's capacity by the days he has left:
// near full strength the day before he is back, well below it with weeks to
// go, and never higher for a man with more days to go than for one with
// fewer.
TEST(DemoPlays, AnInjuredMansCapacityFollowsHisDaysLeft)
{
    const LeagueData& d = *played().league;
    std::vector<std::pair<float, float>> listed; // days left, capacity
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const auto take = [&](const SglArray<4>& condition, int limit) {
            for (int s = 0; s <= limit; ++s)
                if (condition.get(t, s, 1, 0) >= 1 && condition.get(t, s, 1, 1) > 0)
                    listed.push_back({condition.get(t, s, 1, 1), condition.get(t, s, 1, 2)});
        };
        take(d.gBatterCondition, d.brLimit);
        take(d.gPitcherCondition, d.prLimit);
    }
    ASSERT_GE(listed.size(), 4u);
    std::sort(listed.begin(), listed.end());
    for (size_t i = 0; i < listed.size(); ++i) {
        const auto [days, capacity] = listed[i];
        SCOPED_TRACE(std::to_string(days) + " days left at " + std::to_string(capacity));
        EXPECT_GT(capacity, 0.2f);
        EXPECT_LT(capacity, 1.0f);
        if (days <= 2) {
            EXPECT_GE(capacity, 0.95f);
        }
        if (days >= 30) {
            EXPECT_LE(capacity, 0.6f);
        }
        if (i > 0) {
            EXPECT_LE(capacity, listed[i - 1].second + 1e-4f) << "more days left, higher capacity";
        }
    }
}

// Every club rests its catcher as real ones do: in each season, over the
// games a club played with its catchers well (none of the men of its
// catchers' pool on the injury list), the man who caught the most of them
// started at most six in seven behind the plate and another catcher the
// rest; over the league the regulars sit 15 to 27 games in a hundred (real
// ones start some 120 to 135 of 162), and most of all in the second game of
// a double-header: at least half of those.
TEST(DemoPlays, EveryClubsSecondCatcherStartsSomeOfItsGames)
{
    const LeagueData& d = *played().league;
    for (int period : {1, 0}) {
        SCOPED_TRACE(period == 1 ? "this season" : "the previous season");
        const datagen::SeasonModel& season = period == 1 ? *played().packet->season : previousSeason().season;
        const auto catcherHurt = [&](int team, int day) {
            return std::any_of(season.injuries.begin(), season.injuries.end(), [&](const datagen::SeasonInjury& i) {
                return i.team == team && !i.pitcher && i.slot >= 0 && d.gBatterPool.get(team, i.slot) == 6 &&
                       i.fromDay <= day && day < i.backDay;
            });
        };
        std::map<int, std::map<int, int>> starts; // club -> catcher slot -> games started
        std::map<int, int> games;
        // club -> the catchers who started the second games of its double-headers
        std::map<int, std::vector<int>> secondGames;
        for (int day = 1; day <= season.simDay && day < static_cast<int>(season.days.size()); ++day) {
            std::map<int, int> today; // club -> its games of the day so far
            for (const datagen::ReplayGame& g : season.days[static_cast<size_t>(day)]) {
                if (g.vLine.empty())
                    continue;
                for (const bool home : {false, true}) {
                    const int team = home ? g.home : g.visitor;
                    const bool second = ++today[team] == 2;
                    if (catcherHurt(team, day))
                        continue;
                    ++games[team];
                    for (const datagen::ReplayBoxLine& l : home ? g.hBatting : g.vBatting)
                        if (l.pos == "C") {
                            ++starts[team][l.slot];
                            if (second)
                                secondGames[team].push_back(l.slot);
                            break;
                        }
                }
            }
        }
        int clubs = 0;
        long all = 0, rested = 0, seconds = 0, restedSecond = 0;
        for (const auto& [team, played] : games) {
            if (played < 20)
                continue;
            ++clubs;
            int most = 0, regular = -1;
            for (const auto& [slot, n] : starts[team])
                if (n > most)
                    most = n, regular = slot;
            EXPECT_LE(most * 7, played * 6) << d.gTeamName.get(team) << ": one catcher started " << most << " of "
                                            << played << " games";
            all += played;
            rested += played - most;
            for (const int slot : secondGames[team]) {
                ++seconds;
                restedSecond += slot != regular;
            }
        }
        std::printf("%s: the regular catchers sat %ld of %ld games, %ld of %ld second games of a double-header\n",
                    period == 1 ? "this season" : "the previous season", rested, all, restedSecond, seconds);
        EXPECT_GE(clubs * 4, d.gNumTeams * 3) << "clubs with twenty games of their catchers well";
        EXPECT_GE(rested * 100, all * 15);
        EXPECT_LE(rested * 100, all * 27);
        ASSERT_GT(seconds, 0);
        EXPECT_GE(restedSecond * 2, seconds);
    }
}

// The replays tell the outs as a real season's are: about one strikeout in
// four called rather than swung at (real seasons: one in five to one in
// three), flies caught in foul ground (real: some one to three a game, the
// catcher's, the corner infielders' and a few of the corner outfielders'),
// and never a liner to the catcher. This season's pairings, played with
// their replay rows as the demo's replays are.
TEST(DemoPlays, TheReplaysTellTheOutsAsARealSeasonsAre)
{
    const datagen::DemoOptions o = playedDemoOptions();
    const LeagueData& d = *played().league;
    std::vector<datagen::ReplayGame> games;
    for (const datagen::ReplayGame* g : gamesOfPeriod(1)) {
        datagen::ReplayGame fresh;
        fresh.gameNo = g->gameNo;
        fresh.date = g->date;
        fresh.archiveKey = g->archiveKey;
        fresh.visitor = g->visitor;
        fresh.home = g->home;
        games.push_back(fresh);
    }
    ASSERT_GE(games.size(), 500u);
    const datagen::DataFolderOf folder{o.size, o.seed, std::atoi(d.gSeasonBoundary.c_str())};
    const std::string rows = datagen::replayRows(d, folder, games, o.seed);
    const auto count = [&rows](const std::string& words) {
        long n = 0;
        for (size_t at = rows.find(words); at != std::string::npos; at = rows.find(words, at + words.size()))
            ++n;
        return n;
    };
    const long looking = count(" strikes out looking"), swinging = count(" strikes out swinging");
    const long fouls = count(" fouls out to ");
    const long toCatcher = count(" pops out to the catcher") + count(" fouls out to the catcher");
    EXPECT_EQ(count(" lines out to the catcher"), 0);
    const double strikeouts = static_cast<double>(looking + swinging), n = static_cast<double>(games.size());
    ASSERT_GT(strikeouts, 1000);
    EXPECT_GE(looking / strikeouts, shareFloor(.20, strikeouts)) << looking << " of " << strikeouts;
    EXPECT_LE(looking / strikeouts, shareCeiling(.33, strikeouts)) << looking << " of " << strikeouts;
    EXPECT_GE(fouls / n, countFloor(1.0, n)) << fouls << " foul outs in " << n << " games";
    EXPECT_LE(fouls / n, countCeiling(3.0, n)) << fouls << " foul outs in " << n << " games";
    std::printf("%.0f games: strikeouts looking %ld of %.0f (%.3f), foul outs %.3f a game, to the catcher %.3f a game\n",
                n, looking, strikeouts, looking / strikeouts, fouls / n, toCatcher / n);
}
