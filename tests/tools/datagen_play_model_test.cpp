// The demo league's season is played plate appearance by plate appearance:
// its league totals per game fall in the range of real seasons of the
// rosters' eras (the table of tools/datagen/README.md), the batting averages
// of the situations sit near the overall one (no line score the plays were
// fitted to), and every statistic the reports show is counted from the
// plays or stays out of the files.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datafolder.h"
#include "demo.h"
#include "demo_season_fixture.h"
#include "leaguedata/formats/leaguecluster.h"
#include "platform/strings.h"
#include "season_model.h"

using hlxtest::kSimDay;

namespace {

struct PlayedSeason {
    std::unique_ptr<datagen::GeneratedPacket> packet;
    std::unique_ptr<LeagueData> league;
};

const PlayedSeason& played()
{
    static const std::unique_ptr<PlayedSeason> s = [] {
        auto p = std::make_unique<PlayedSeason>();
        p->packet = std::make_unique<datagen::GeneratedPacket>(
            datagen::demoPacket(hlxtest::smallSeasonDemo("Plays"), kSimDay));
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
long batting(int k)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.brLimit + 1; ++s)
            sum += d.gBatterStats.get(1, t, s, k);
    return sum;
}
long pitching1(int k)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.prLimit; ++s)
            sum += d.gPitcherStats1.get(1, t, s, k);
    return sum;
}
long pitching2(int k)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.prLimit; ++s)
            sum += d.gPitcherStats2.get(1, t, s, k);
    return sum;
}
long diagnostics(int e)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        sum += d.gTeamDiagnostics.get(1, t, e);
    return sum;
}
long teamSum(const I32Array<2>& a)
{
    const LeagueData& d = *played().league;
    long sum = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        sum += a.get(1, t);
    return sum;
}

struct Games {
    int games = 0, extraInnings = 0, halves = 0, bigHalves = 0;
};

Games gamesPlayed()
{
    Games g;
    for (int day = 1; day <= kSimDay; ++day)
        for (const datagen::ReplayGame& game : gamesOf(day)) {
            ++g.games;
            g.extraInnings += game.innings() > 9;
            for (const auto* line : {&game.vLine, &game.hLine})
                for (const int runs : *line) {
                    if (runs < 0)
                        continue;
                    ++g.halves;
                    g.bigHalves += runs >= 4;
                }
        }
    return g;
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
    const Games g = gamesPlayed();
    ASSERT_EQ(g.games, 1008); // 24 clubs of 84 games
    const double games = g.games;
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
        {"sacrifice hits", [&] { return per(batting(15)); }, 0.2, 1.2},
        {"sacrifice flies", [&] { return per(batting(33)); }, 0.35, 0.7},
        {"grounded into double plays", [&] { return per(batting(16)); }, 1.1, 1.9},
        {"double plays turned", [&] { return per(teamSum(played().league->gTeamDoublePlays)); }, 1.2, 2.2},
        {"triple plays", [&] { return per(teamSum(played().league->gTeamTriplePlays)); }, 0.0, 0.006},
        {"stolen bases", [&] { return per(batting(9)); }, 0.6, 2.0},
        {"steal attempts", [&] { return per(batting(9) + batting(10)); }, 0.9, 2.5},
        {"steals of third", [&] { return per(batting(107)); }, 0.03, 0.3},
        {"caught stealing at third", [&] { return per(batting(108)); }, 0.01, 0.12},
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
        {"extra-inning games (share)", [&] { return g.extraInnings / games; }, 0.05, 0.13},
        {"halves of four runs or more (share)", [&] { return static_cast<double>(g.bigHalves) / g.halves; }, 0.02,
         0.05},
    };
    for (const Target& t : targets) {
        const double v = t.total();
        EXPECT_GE(v, t.low) << t.name;
        EXPECT_LE(v, t.high) << t.name;
        std::printf("%-36s %8.3f  [%g, %g]\n", t.name, v, t.low, t.high);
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
    const datagen::DemoOptions o = hlxtest::smallSeasonDemo("Plays");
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

// Every statistic the reports show of the season is counted from the plays
// (a season of 1,008 games has some of it; the rare ones, a perfect game, a
// no-hitter, may have none) or is one the model does not play, which no
// club and no player has. Each table's statistics, by number.
TEST(DemoPlays, EveryReportedStatisticIsCountedFromThePlaysOrAbsent)
{
    enum class Kind { Counted, Rare, Absent };
    struct Stat {
        const char* table;
        int k;
        Kind kind;
    };
    std::vector<Stat> stats;
    const auto add = [&](const char* table, std::initializer_list<int> ks, Kind kind) {
        for (int k : ks)
            stats.push_back({table, k, kind});
    };
    // batting: the line, situations, fielding by position (putouts, assists,
    // errors, outs played, hits saved), the counters
    add("B", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 16, 17, 18, 19, 29, 30, 32, 33, 34, 35, 37},
        Kind::Counted);
    add("B", {38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54}, Kind::Counted);
    for (int p = 1; p <= 8; ++p)
        add("B", {54 + 2 * p, 70 + p, 80 + p, 92 + p, 115 + p}, Kind::Counted);
    add("B", {55, 57, 59, 61, 63, 65, 67, 69}, Kind::Counted); // assists
    add("B", {89, 90, 91, 92, 101, 103, 104, 106, 107, 108, 124}, Kind::Counted);
    add("B", {102, 105}, Kind::Rare); // pinch-hit home runs, cycles
    // pitching table 1; the pitchers' own batting (16 to 24) only where
    // they bat: the demo's league uses the designated hitter
    const bool designatedHitter = played().league->gDesignatedHitter != "N";
    ASSERT_TRUE(designatedHitter);
    add("P1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 25, 26, 27, 28}, Kind::Counted);
    add("P1", {16, 17, 18, 19, 20, 21, 22, 23, 24}, Kind::Absent);
    add("P1", {29, 30}, Kind::Rare); // complete games, shutouts
    add("P1", {31, 32, 33, 34, 35, 37, 38}, Kind::Counted);
    // pitching table 2 (18 cheap wins, 19 tough losses, 21 perfect games)
    add("P2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 29, 30, 31, 35, 36, 38},
        Kind::Counted);
    add("P2", {21, 22, 23, 24, 25, 37, 41}, Kind::Rare);
    add("P2", {44, 46, 47}, Kind::Absent); // the pitchers' batting
    // the clubs' diagnostics: what the games count, and what they do not play
    add("D", {1, 3, 4, 5, 6, 8, 9, 14, 15, 16, 17, 18, 19, 20, 21, 29, 30}, Kind::Counted);
    // bunt hits, quick hooks and starters out in the first innings, hits saved by position
    add("D", {7, 10, 11, 12, 13, 31, 32, 33, 34, 35, 36, 37, 38, 39}, Kind::Rare);
    add("D", {0, 2, 24, 25, 26, 27, 28, 40}, Kind::Absent); // defensive substitutions, hit-and-run, ejections
    for (const Stat& s : stats) {
        const std::string table = s.table;
        const long v = table == "B" ? batting(s.k) : table == "P1" ? pitching1(s.k) : table == "P2" ? pitching2(s.k)
                                                                                                      : diagnostics(s.k);
        SCOPED_TRACE(table + " " + std::to_string(s.k));
        if (s.kind == Kind::Counted)
            EXPECT_GT(v, 0);
        else if (s.kind == Kind::Absent)
            EXPECT_EQ(v, 0);
        else
            EXPECT_GE(v, 0);
    }
    // the double plays and triple plays the clubs turned are their games'
    const LeagueData& d = *played().league;
    long turned = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        turned += d.gTeamDoublePlays.get(1, t);
    EXPECT_GE(turned, batting(16) - teamSum(d.gTeamTriplePlays)); // every ground-ball double play, and others
}

} // namespace
