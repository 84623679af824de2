// The demo league agrees with itself: the news, the standings, the schedule,
// the box scores and the sim date all tell the story of one season.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "demo.h"
#include "demo_season_fixture.h"
#include "league_model.h"
#include "manager_team.h"
#include "season_model.h"
#include "season_play.h"
#include "engines/stats/standings.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/formats/leaguecluster.h"
#include "platform/strings.h"

using hlxtest::kSimDay;
using hlxtest::packetMember;

namespace {

// this suite's demo league
datagen::DemoOptions seasonDemo() { return hlxtest::smallSeasonDemo("Season"); }

// The demo's sets of the days it keeps box scores of (the archived days, the
// current and the newer set), and each set's league as the client reads it
// from the cluster: every team block, with each team's schedule entries.
struct DemoSet {
    int day = 0;
    std::unique_ptr<datagen::GeneratedPacket> packet;
    std::unique_ptr<LeagueData> league;
};

const std::vector<DemoSet>& demoSets()
{
    static const std::vector<DemoSet> sets = [] {
        std::vector<DemoSet> out;
        for (int day = kSimDay - 4; day <= kSimDay + 1; ++day) {
            DemoSet s;
            s.day = day;
            s.packet = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(seasonDemo(), day));
            s.league = std::make_unique<LeagueData>();
            createLeagueArrays(*s.league);
            LeagueClusterReader r(s.packet->cluster);
            r.readHeader(*s.league);
            r.readLeague(*s.league);
            // each team's block carries its schedule entries (its owner's games of each day)
            for (int t = 1; t <= s.league->gNumTeams; ++t) {
                r.readTeamBlock(*s.league, t);
                for (int day = 1; day <= kScheduleDays; ++day)
                    s.league->gScheduleText.set(t, day, s.league->gScheduleDayText.get(day));
            }
            out.push_back(std::move(s));
        }
        return out;
    }();
    return sets;
}

const DemoSet& currentSet() { return demoSets()[4]; }

int teamNumber(const LeagueData& d, const std::string& name)
{
    for (int t = 1; t <= d.gNumTeams; ++t)
        if (d.gTeamName.get(t) == name)
            return t;
    return 0;
}

// The schedule day of a calendar text ("Jul 6" of the day table).
int dayOfDate(const LeagueData& d, const std::string& date)
{
    for (int day = 1; day <= kScheduleDays; ++day)
        if (d.gDayDate.get(day) == date)
            return day;
    return 0;
}

int resultsOf(const std::string& entry, char letter)
{
    const std::string results = numberedField(entry, 5, ',');
    return static_cast<int>(std::count(results.begin(), results.end(), letter));
}

TEST(DemoSeason, NewsWinsAndFranchiseHistoryAreTheStandings)
{
    const DemoSet& cur = currentSet();
    const DemoSet& newer = demoSets()[5];
    const LeagueData& d = *cur.league;
    const std::string sql = datagen::demoServerSql(seasonDemo(), *cur.packet, *newer.packet, "", {});
    // the league wire (the launcher's) and the team wire (the main window's
    // briefing) tell the league's last sim day, the newer set the server
    // offers: once the owner takes it they tell the day he has loaded, not
    // the day before
    ASSERT_EQ(newer.day, cur.day + 1);
    EXPECT_NE(sql.find("League completed sim day " + std::to_string(newer.day) + ".'"), std::string::npos);
    EXPECT_EQ(sql.find("League completed sim day " + std::to_string(cur.day) + ".'"), std::string::npos);
    // "<team> are <n> wins into the season (W-L).": the record the standings
    // of that set show for the club
    const LeagueData& last = *newer.league;
    int items = 0;
    for (size_t at = sql.find(" wins into "); at != std::string::npos; at = sql.find(" wins into ", at + 1)) {
        const size_t quote = sql.rfind('\'', at), are = sql.rfind(" are ", at);
        ASSERT_NE(quote, std::string::npos);
        ASSERT_NE(are, std::string::npos);
        const int t = teamNumber(last, sql.substr(quote + 1, are - quote - 1));
        ASSERT_GE(t, 1) << sql.substr(quote, at - quote);
        const StandingsShape shape = standingsShapeOf(last);
        const int division = standingsDivisionOf(shape, t);
        const int group = division <= 2 ? division : division + 1;
        const StandingsText rows = standingsGroupOf(last, 1, group);
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [t](const StandingsLine& e) { return e.hasRecord() && e.team == t; });
        ASSERT_NE(row, rows.end()) << last.gTeamName.get(t);
        EXPECT_EQ(std::stoi(sql.substr(are + 5, at - are - 5)), row->w) << last.gTeamName.get(t);
        const std::string record =
            " wins into the season (" + std::to_string(row->w) + "-" + std::to_string(row->l) + ").'";
        EXPECT_EQ(sql.compare(at, record.size(), record), 0) << sql.substr(at, record.size());
        ++items;
    }
    EXPECT_EQ(items, 3);
    // an open franchise's profile: this season's record is the standings',
    // the last season's a whole season of 162 games as the previous period
    // holds it, and the seasons before it, which no game plays, are left out
    const std::vector<datagen::FolderSeason>& seasons = datagen::folderSeasons(seasonDemo().size, seasonDemo().seed);
    for (int t : {1, 2, 4, 5, 7}) {
        const std::string pedigree = datagen::franchiseProfile(cur.packet->league, t, seasons).pedigree;
        EXPECT_EQ(numberedField(pedigree, 1, '|'), std::to_string(d.gTeamRecord.get(1, t, 1)) + "-" +
                                                       std::to_string(d.gTeamRecord.get(1, t, 2)))
            << pedigree;
        const std::string last = numberedField(pedigree, 2, '|');
        EXPECT_EQ(last, std::to_string(d.gTeamRecord.get(0, t, 1)) + "-" + std::to_string(d.gTeamRecord.get(0, t, 2)));
        ASSERT_FALSE(last.empty()) << pedigree;
        EXPECT_EQ(std::stoi(numberedField(last, 1, '-')) + std::stoi(numberedField(last, 2, '-')), 162) << pedigree;
        for (int f = 3; f <= 8; ++f)
            EXPECT_EQ(numberedField(pedigree, f, '|'), "") << pedigree;
    }
}

TEST(DemoSeason, StandingsAreTheScheduleUpToTheSimDay)
{
    struct Case {
        int set; // index into demoSets()
    };
    for (const Case c : {Case{0}, Case{4}, Case{5}}) {
        const DemoSet& s = demoSets()[static_cast<size_t>(c.set)];
        const LeagueData& d = *s.league;
        SCOPED_TRACE("day " + std::to_string(s.day));
        // the sim date is the set's day; today (the manager controls' "Sim Date") the next
        EXPECT_EQ(d.gSimDate, std::to_string(s.day) + ":2027");
        EXPECT_EQ(d.gTodayIndex, s.day + 1);
        int gameDays = 0;
        for (int day = 1; day <= s.day; ++day)
            gameDays += !datagen::SeasonModel::offDay(day);
        int leagueWins = 0, leagueLosses = 0;
        for (int t = 1; t <= d.gNumTeams; ++t) {
            int wins = 0, losses = 0, doubleHeaders = 0;
            std::string last;
            for (int day = 1; day <= kScheduleDays; ++day) {
                const std::string e = d.gScheduleText.get(t, day);
                if (day > s.day) {
                    EXPECT_EQ(resultsOf(e, 'W') + resultsOf(e, 'L'), 0) << "not played yet: " << e;
                    continue;
                }
                wins += resultsOf(e, 'W');
                losses += resultsOf(e, 'L');
                doubleHeaders += e.find("(2)") != std::string::npos;
                if (!e.empty())
                    last = e;
            }
            const int w = d.gTeamRecord.get(1, t, 1), l = d.gTeamRecord.get(1, t, 2), ties = d.gTeamRecord.get(1, t, 3);
            EXPECT_EQ(w, wins) << d.gTeamName.get(t);
            EXPECT_EQ(l, losses) << d.gTeamName.get(t);
            EXPECT_EQ(ties, 0);
            // no more games than the days allow: one a game day, two on a double-header's
            EXPECT_LE(w + l + ties, gameDays + doubleHeaders) << d.gTeamName.get(t);
            EXPECT_GE(w + l, gameDays / 2) << d.gTeamName.get(t);
            // the record after the team's last game played is the standings'
            const std::string records = numberedField(last, 7, ',');
            EXPECT_EQ(records.substr(records.rfind('|') + 1), std::to_string(w) + "-" + std::to_string(l)) << last;
            int monthWins = 0, monthLosses = 0;
            for (int m = 1; m <= 7; ++m) {
                monthWins += d.gTeamMonthWins.get(t, m);
                monthLosses += d.gTeamMonthLosses.get(t, m);
            }
            EXPECT_EQ(monthWins, w);
            EXPECT_EQ(monthLosses, l);
            EXPECT_LE(d.gTeamRecord.get(1, t, 4) + d.gTeamRecord.get(1, t, 5), w + l);
            leagueWins += w;
            leagueLosses += l;
        }
        EXPECT_EQ(leagueWins, leagueLosses) << "every game has a winner and a loser";
    }
}

// One club's side of a box score: its batters' runs and home runs, its line
// score's runs, and what its pitchers allowed.
struct BoxSide {
    std::string team;
    int battingRuns = 0, battingHomeRuns = 0, lineRuns = 0, inningRuns = 0;
    int pitchingRuns = 0, pitchingHomeRuns = 0;
};

struct BoxGame {
    std::string key;
    BoxSide side[2]; // visitor, home
};

std::vector<BoxGame> readBoxScores(const std::string& bytes)
{
    const BoxScoreParse parsed = parseBoxScoreList(bytes);
    std::vector<BoxGame> out;
    for (int g = 0; g < parsed.games; ++g) {
        BoxGame game;
        game.key = parsed.list.gameKey(g);
        int section = 0;      // 0, 1 batting; 2 line scores; 3, 4 pitching; 5 notes
        bool header = true;   // the section's first line names the club
        int lineRow = 0;
        for (int n = 2; n <= parsed.list.lineCount(g); ++n) {
            const std::string line = parsed.list.line(g, n);
            if (line.find(",,,,,,,,") != std::string::npos) {
                ++section;
                header = true;
                continue;
            }
            const std::string first = numberedField(line, 1, ',');
            if (section <= 1 || section == 3 || section == 4) {
                BoxSide& side = game.side[section == 3 ? 0 : section == 4 ? 1 : section];
                if (header) {
                    if (section <= 1)
                        side.team = first;
                    header = false;
                    continue;
                }
                if (first == "TOTALS")
                    continue;
                // the batters score and homer; the pitchers allow what the other club did
                BoxSide& other = game.side[section == 3 ? 1 : section == 4 ? 0 : section];
                if (section <= 1) {
                    side.battingRuns += std::stoi(numberedField(line, 4, ','));
                    side.battingHomeRuns += std::stoi(line.substr(line.rfind('|') + 1));
                } else {
                    other.pitchingRuns += std::stoi(numberedField(line, 4, ','));
                    other.pitchingHomeRuns += std::stoi(numberedField(numberedField(line, 8, ','), 1, '|'));
                }
            } else if (section == 2 && lineRow < 2) {
                BoxSide& side = game.side[lineRow++];
                const size_t comma = line.find(','), bar = line.find('|');
                for (const std::string& inning : splitText(line.substr(comma + 1, bar - comma - 1), '-'))
                    side.inningRuns += inning == "X" ? 0 : std::stoi(inning);
                side.lineRuns = std::stoi(numberedField(line.substr(bar + 1), 1, '-'));
            }
        }
        out.push_back(game);
    }
    return out;
}

TEST(DemoSeason, BoxScoresAddUpAndAreTheScheduledGamesOfTheSimDay)
{
    for (const DemoSet& s : demoSets()) {
        const LeagueData& d = *s.league;
        SCOPED_TRACE("day " + std::to_string(s.day));
        const std::vector<BoxGame> games = readBoxScores(packetMember(*s.packet, "Boxscore.csv"));
        ASSERT_GE(games.size(), 12u);
        // the sim date the owner sees is today's; no box score is dated after it
        const int today = dayOfDate(d, d.gDayDate.get(d.gTodayIndex));
        ASSERT_EQ(today, s.day + 1);
        const datagen::CalendarDay c = datagen::calendarDay(s.day);
        const std::string boxDate = std::to_string(c.month) + "/" + std::to_string(c.mday) + "/2027";
        std::map<int, std::vector<std::string>> scores; // team: its scores of the day, in order
        int homeRuns = 0, runs = 0;
        for (const BoxGame& g : games) {
            SCOPED_TRACE(g.key);
            EXPECT_EQ(g.key.substr(0, boxDate.size() + 1), boxDate + "-");
            for (int k = 0; k < 2; ++k) {
                const BoxSide& side = g.side[k];
                EXPECT_EQ(side.battingHomeRuns, side.pitchingHomeRuns) << side.team << ": homers hit and allowed";
                EXPECT_EQ(side.battingRuns, side.lineRuns) << side.team;
                EXPECT_EQ(side.inningRuns, side.lineRuns) << side.team;
                EXPECT_EQ(side.pitchingRuns, side.lineRuns) << side.team;
                homeRuns += side.battingHomeRuns;
                runs += side.lineRuns;
                const int t = teamNumber(d, side.team);
                ASSERT_GE(t, 1) << side.team;
                scores[t].push_back(std::to_string(side.lineRuns) + "-" + std::to_string(g.side[1 - k].lineRuns));
            }
        }
        EXPECT_GT(homeRuns, 0) << "a day of a dozen games has home runs to count";
        EXPECT_GT(runs, homeRuns);
        // the day's schedule entries hold the same games with the same scores
        EXPECT_EQ(static_cast<int>(scores.size()), d.gNumTeams);
        for (const auto& [t, list] : scores) {
            std::string joined;
            for (const std::string& score : list)
                joined += (joined.empty() ? "" : "|") + score;
            EXPECT_EQ(numberedField(d.gScheduleText.get(t, s.day), 6, ','), joined) << d.gTeamName.get(t);
        }
    }
}

// Every record of a team's season is counted from its scheduled games: the
// records that divide the games add up to the standings, the streaks and
// the second half are the schedule's, the head-to-head records are the
// meetings'.
TEST(DemoSeason, RecordsAreCountedFromTheScheduledGames)
{
    const DemoSet& cur = currentSet();
    const LeagueData& d = *cur.league;
    const LeagueData& model = cur.packet->league; // the head-to-head records stay in the league model
    const int teamsPerDivision = d.gNumTeams / 4;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        SCOPED_TRACE(d.gTeamName.get(t));
        const int w = d.gTeamRecord.get(1, t, 1), l = d.gTeamRecord.get(1, t, 2);
        ASSERT_GT(w + l, 0);
        // the pairs that divide the games: starters' hands, opponents' class, divisions, halves
        for (const std::vector<int>& parts : {std::vector<int>{23, 25}, std::vector<int>{29, 31, 33},
                                              std::vector<int>{39, 41, 43, 45}, std::vector<int>{47, 49}}) {
            int sw = 0, sl = 0;
            for (const int slot : parts) {
                sw += d.gTeamRecord.get(1, t, slot);
                sl += d.gTeamRecord.get(1, t, slot + 1);
            }
            EXPECT_EQ(sw, w) << parts[0];
            EXPECT_EQ(sl, l) << parts[0];
        }
        // from the schedule entries: the second half, the results against
        // each division, the current streak and the longest ones
        int secondW = 0, secondL = 0, run = 0, longestW = 0, longestL = 0;
        std::vector<int> divisionW(5, 0), divisionL(5, 0);
        for (int day = 1; day <= cur.day; ++day) {
            const std::string e = d.gScheduleText.get(t, day);
            if (e.empty())
                continue;
            const std::string pairing = numberedField(e, 2, ',');
            const int away = std::stoi(numberedField(pairing, 1, '@')), home = std::stoi(numberedField(pairing, 2, '@'));
            const int division = std::min(4, ((away == t ? home : away) - 1) / teamsPerDivision + 1);
            for (const std::string& r : splitText(numberedField(e, 5, ','), '|')) {
                const bool won = r == "W";
                (won ? divisionW : divisionL)[static_cast<size_t>(division)]++;
                if (day > 91)
                    ++(won ? secondW : secondL);
                run = won ? std::max(run, 0) + 1 : std::min(run, 0) - 1;
                longestW = std::max(longestW, run);
                longestL = std::max(longestL, -run);
            }
        }
        EXPECT_EQ(d.gTeamRecord.get(1, t, 49), secondW);
        EXPECT_EQ(d.gTeamRecord.get(1, t, 50), secondL);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(d.gTeamRecord.get(1, t, 37 + 2 * k), divisionW[static_cast<size_t>(k)]) << k;
            EXPECT_EQ(d.gTeamRecord.get(1, t, 38 + 2 * k), divisionL[static_cast<size_t>(k)]) << k;
        }
        EXPECT_EQ(d.gTeamRecord.get(1, t, 8), std::max(run, 0));
        EXPECT_EQ(d.gTeamRecord.get(1, t, 9), std::max(-run, 0));
        EXPECT_EQ(d.gTeamRecord.get(1, t, 27), longestW);
        EXPECT_EQ(d.gTeamRecord.get(1, t, 28), longestL);
        // the meetings with each opponent add up to the record, and each is the opponent's mirror
        int meetingsW = 0, meetingsL = 0;
        for (int o = 1; o <= d.gNumTeams; ++o) {
            meetingsW += model.gHeadToHead.get(t, 2, o, 1);
            meetingsL += model.gHeadToHead.get(t, 2, o, 2);
            EXPECT_EQ(model.gHeadToHead.get(t, 2, o, 1), model.gHeadToHead.get(o, 2, t, 2)) << o;
        }
        EXPECT_EQ(meetingsW, w);
        EXPECT_EQ(meetingsL, l);
    }
}

// The box score key of every game names the archived file of its day's
// result set ("Box_2027_<day>.csv") and the game's place in it.
TEST(DemoSeason, BoxScoreKeysNameTheDaysFileAndGame)
{
    for (const DemoSet& s : demoSets()) {
        const LeagueData& d = *s.league;
        SCOPED_TRACE("day " + std::to_string(s.day));
        const std::vector<BoxGame> games = readBoxScores(packetMember(*s.packet, "Boxscore.csv"));
        for (int t = 1; t <= d.gNumTeams; ++t) {
            const std::string keys = numberedField(d.gScheduleText.get(t, s.day), 4, ',');
            for (const std::string& key : splitText(keys, '|')) {
                SCOPED_TRACE(key);
                const std::vector<std::string> parts = splitText(key, '.');
                ASSERT_EQ(parts.size(), 3u);
                EXPECT_EQ(parts[0] + "." + parts[1], s.packet->league.gPacketId);
                const size_t game = static_cast<size_t>(std::stoi(parts[2]) - 1);
                ASSERT_LT(game, games.size());
                const std::string& name = d.gTeamName.get(t);
                EXPECT_TRUE(games[game].side[0].team == name || games[game].side[1].team == name);
            }
        }
    }
}

// On the newer set's day (the league the demo shows once that set is in) the
// pennant races are open: one club stands level with its division's leader,
// and no club of a conference's wild-card race is out of it yet.
TEST(DemoSeason, AClubIsLevelWithItsLeaderAndTheWildCardRaceIsOpen)
{
    const LeagueData& d = *demoSets()[5].league;
    ASSERT_EQ(demoSets()[5].day, kSimDay + 1);
    ASSERT_EQ(d.gNumTeams, 24);
    const auto wins = [&](int t) { return d.gTeamRecord.get(1, t, datagen::record::kWon); };
    const auto losses = [&](int t) { return d.gTeamRecord.get(1, t, datagen::record::kLost); };
    int levelDivisions = 0;
    for (int division = 0; division < 4; ++division) {
        std::vector<int> margins;
        for (int t = division * 6 + 1; t <= division * 6 + 6; ++t)
            margins.push_back(wins(t) - losses(t));
        std::sort(margins.rbegin(), margins.rend());
        levelDivisions += margins[0] == margins[1];
    }
    EXPECT_GE(levelDivisions, 1);
    // each conference's clubs but its two division leaders: games behind the
    // best of them against the games each has left of the 162
    for (int conference = 0; conference < 2; ++conference) {
        std::vector<int> rest;
        for (int division = conference * 2; division < conference * 2 + 2; ++division) {
            std::vector<int> clubs;
            for (int t = division * 6 + 1; t <= division * 6 + 6; ++t)
                clubs.push_back(t);
            std::sort(clubs.begin(), clubs.end(),
                      [&](int a, int b) { return wins(a) - losses(a) > wins(b) - losses(b); });
            rest.insert(rest.end(), clubs.begin() + 1, clubs.end());
        }
        int best = rest[0];
        for (const int t : rest)
            if (wins(t) - losses(t) > wins(best) - losses(best))
                best = t;
        for (const int t : rest) {
            const double behind = ((wins(best) - wins(t)) + (losses(t) - losses(best))) / 2.0;
            EXPECT_LE(behind, 162 - wins(t) - losses(t)) << d.gTeamName.get(t);
        }
    }
}

TEST(SeasonModel, OneSeasonForEverySimDay)
{
    // the same seed gives the same schedule, whatever day the league has
    // reached: the same pairings, double-headers and rain due (the games are
    // played by the season, season_play.h)
    datagen::SeasonOptions o;
    o.seed = 7;
    o.teams = 6;
    o.levelOnDay = 60;
    o.simDay = 20;
    const datagen::SeasonModel early = datagen::makeSeason(o);
    o.simDay = 120;
    const datagen::SeasonModel late = datagen::makeSeason(o);
    int rain = 0;
    for (int day = 1; day <= 150; ++day) {
        ASSERT_EQ(early.days[static_cast<size_t>(day)].size(), late.days[static_cast<size_t>(day)].size()) << day;
        for (size_t g = 0; g < early.days[static_cast<size_t>(day)].size(); ++g) {
            const datagen::ReplayGame& a = early.days[static_cast<size_t>(day)][g];
            const datagen::ReplayGame& b = late.days[static_cast<size_t>(day)][g];
            EXPECT_EQ(a.visitor, b.visitor);
            EXPECT_EQ(a.home, b.home);
            EXPECT_EQ(a.secondOfDoubleHeader, b.secondOfDoubleHeader);
            EXPECT_EQ(a.rainAfter, b.rainAfter);
            EXPECT_TRUE(a.vLine.empty()) << "no game is played before the season plays it";
            rain += a.rainAfter > 0;
        }
    }
    EXPECT_GT(rain, 0);
    // off days and the days after the regular season have no games
    struct Case {
        int day;
        bool games;
    };
    for (const Case c : {Case{1, true}, Case{7, false}, Case{96, true}, Case{98, false}, Case{183, true},
                         Case{184, false}, Case{211, false}})
        EXPECT_EQ(!late.days[static_cast<size_t>(c.day)].empty(), c.games) << c.day;
    // calendar days as the day table writes them
    struct Date {
        int day, month, mday;
    };
    for (const Date c : {Date{1, 4, 1}, Date{30, 4, 30}, Date{31, 5, 1}, Date{96, 7, 5}, Date{183, 9, 30},
                         Date{184, 10, 1}}) {
        const datagen::CalendarDay cd = datagen::calendarDay(c.day);
        EXPECT_EQ(cd.month, c.month) << c.day;
        EXPECT_EQ(cd.mday, c.mday) << c.day;
    }
}

// One club's schedule as series: the runs of its game days against one
// opponent at one park (a game day the club sits out ends its series).
struct ClubSeries {
    int opponent = 0, games = 0, days = 0, firstDay = 0;
    bool home = false;
};

std::vector<ClubSeries> seriesOf(const datagen::SeasonModel& s, int team)
{
    std::vector<ClubSeries> out;
    int lastDay = 0;
    for (int day = 1; day <= kScheduleDays; ++day) {
        int games = 0, opponent = 0;
        bool home = false;
        for (const datagen::ReplayGame& g : s.days[static_cast<size_t>(day)])
            if (g.home == team || g.visitor == team) {
                ++games;
                home = g.home == team;
                opponent = home ? g.visitor : g.home;
            }
        if (s.days[static_cast<size_t>(day)].empty())
            continue; // the league's off day
        if (games == 0) {
            lastDay = 0; // sitting out ends the series
            continue;
        }
        if (out.empty() || lastDay == 0 || out.back().opponent != opponent || out.back().home != home)
            out.push_back({opponent, 0, 0, day, home});
        out.back().games += games;
        ++out.back().days;
        lastDay = day;
    }
    return out;
}

TEST(SeasonModel, TheScheduleIsMadeOfSeries)
{
    // Every club's schedule is a run of series: two to four games on two to
    // four days in a row (an off day between them allowed) against one
    // opponent at one park; a double-header only in a series of two or three
    // days, so no series has more than four games, and no series has one
    // game. Homestands and road trips are one to three series; each club's
    // home and road games stay within a few of each other all season (four in
    // a league of 24, six in the smaller ones, which have fewer pairings open); the
    // clubs' games within one of each other; every club meets every other
    // about as often (within two series); every club of a league of an even
    // number plays 162 games. The demo's shape (the owner's showcase double-headers
    // on days 96 and 97) keeps these and leaves every club 84 games after day
    // 96, the owner's two double-headers its only ones so far.
    struct Case {
        const char* name;
        int teams, myTeam, showcaseFirst, showcaseLast;
        uint64_t seed;
    };
    for (const Case c : {Case{"demo", 24, 1, 96, 97, 2027}, Case{"demo other seed", 24, 5, 96, 97, 11},
                         Case{"early showcase", 24, 3, 3, 4, 5}, Case{"no showcase", 24, 1, 0, -1, 3},
                         Case{"twelve clubs", 12, 2, 0, -1, 9}, Case{"six clubs", 6, 1, 0, -1, 7},
                         Case{"seven clubs", 7, 1, 0, -1, 8}}) {
        SCOPED_TRACE(c.name);
        datagen::SeasonOptions o;
        o.teams = c.teams;
        o.myTeam = c.myTeam;
        o.showcaseFirst = c.showcaseFirst;
        o.showcaseLast = c.showcaseLast;
        o.seed = c.seed;
        o.simDay = kScheduleDays;
        const datagen::SeasonModel s = datagen::makeSeason(o);
        std::map<std::pair<int, int>, int> seriesMet;
        int doubleHeaders = 0, longestStand = 0, widestLead = 0;
        for (int t = 1; t <= c.teams; ++t) {
            SCOPED_TRACE(t);
            const std::vector<ClubSeries> series = seriesOf(s, t);
            ASSERT_FALSE(series.empty());
            int stand = 0, homeGames = 0, roadGames = 0;
            for (size_t k = 0; k < series.size(); ++k) {
                const ClubSeries& x = series[k];
                EXPECT_GE(x.games, 2) << "day " << x.firstDay;
                EXPECT_LE(x.games, 4) << "day " << x.firstDay;
                EXPECT_GE(x.days, 2) << "day " << x.firstDay;
                EXPECT_LE(x.days, 4) << "day " << x.firstDay;
                EXPECT_TRUE(x.games == x.days || x.days <= 3) << "a double-header in a four-day series, day " << x.firstDay;
                doubleHeaders += x.games - x.days;
                stand = k > 0 && series[k - 1].home == x.home ? stand + 1 : 1;
                EXPECT_LE(stand, 3) << (x.home ? "homestand" : "road trip") << " to day " << x.firstDay;
                longestStand = std::max(longestStand, stand);
                (x.home ? homeGames : roadGames) += x.games;
                EXPECT_LE(std::abs(homeGames - roadGames), c.teams == 24 ? 4 : 6)
                    << "after the series of day " << x.firstDay;
                widestLead = std::max(widestLead, std::abs(homeGames - roadGames));
                ++seriesMet[{std::min(t, x.opponent), std::max(t, x.opponent)}];
            }
        }
        EXPECT_GT(doubleHeaders, 0);
        EXPECT_GE(longestStand, 2) << "homestands of more than one series";
        EXPECT_GT(widestLead, 0);
        // every pair met, and about as often as the others: within two series
        // (counted from both sides: twice each)
        int fewest = 1000, most = 0;
        for (int a = 1; a <= c.teams; ++a)
            for (int b = a + 1; b <= c.teams; ++b) {
                const auto it = seriesMet.find({a, b});
                const int met = it == seriesMet.end() ? 0 : it->second / 2;
                fewest = std::min(fewest, met);
                most = std::max(most, met);
            }
        EXPECT_GE(fewest, 1);
        EXPECT_LE(most - fewest, 2);
        // the clubs' games within one of each other after every day (a league
        // of an odd number sits one club out for a series: within four)
        std::vector<int> games(static_cast<size_t>(c.teams) + 1);
        for (int day = 1; day <= kScheduleDays; ++day) {
            for (const datagen::ReplayGame& g : s.days[static_cast<size_t>(day)]) {
                ++games[static_cast<size_t>(g.home)];
                ++games[static_cast<size_t>(g.visitor)];
            }
            const auto [lo, hi] = std::minmax_element(games.begin() + 1, games.end());
            EXPECT_LE(*hi - *lo, c.teams % 2 == 0 ? 1 : 4) << "day " << day;
            if (c.showcaseFirst == 96 && day == 96) {
                for (int t = 1; t <= c.teams; ++t)
                    EXPECT_EQ(games[static_cast<size_t>(t)], 84) << "club " << t;
            }
        }
        // the season's games: 162 a club in a league of an even number (the
        // double-header rounds make up the game days' 157), as the league's
        // schedule reads ("Standard 162"); an odd number sits a club out now and then
        for (int t = 1; t <= c.teams; ++t) {
            if (c.teams % 2 == 0) {
                EXPECT_EQ(games[static_cast<size_t>(t)], 162) << "club " << t;
            } else {
                EXPECT_LE(games[static_cast<size_t>(t)], 162) << "club " << t;
            }
        }
        if (c.teams % 2 == 0) {
            EXPECT_TRUE(s.missed.empty()) << s.missed.front();
        }
        if (c.showcaseFirst > 0) {
            // the owner's club: a double-header on each showcase day at home, none before
            for (int day = 1; day <= c.showcaseLast; ++day) {
                int mine = 0;
                for (const datagen::ReplayGame& g : s.days[static_cast<size_t>(day)])
                    if (g.home == c.myTeam || g.visitor == c.myTeam) {
                        ++mine;
                        if (day >= c.showcaseFirst) {
                            EXPECT_EQ(g.home, c.myTeam) << day;
                        }
                    }
                EXPECT_EQ(mine, day < c.showcaseFirst ? (s.days[static_cast<size_t>(day)].empty() ? 0 : 1) : 2) << day;
            }
        }
    }
}

// Every club of a league of an even number plays the season's 162 games,
// whatever the seed, the owner's showcase days (at the demo's sim day, early,
// late in the season) or the league's size; a showcase too late for the
// double-header rounds after it leaves the clubs short, and the season says
// so (SeasonModel::missed) rather than keeping it quiet.
TEST(SeasonModel, EveryClubPlaysTheSeasonsGames)
{
    struct Case {
        int teams, showcaseFirst;
    };
    int seasons = 0;
    for (const Case c : {Case{24, 96}, Case{24, 0}, Case{24, 20}, Case{24, 130}, Case{16, 20}, Case{12, 0}, Case{6, 60}})
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::to_string(c.teams) + " clubs, showcase on day " + std::to_string(c.showcaseFirst) +
                         ", seed " + std::to_string(seed));
            datagen::SeasonOptions o;
            o.teams = c.teams;
            o.myTeam = 1 + static_cast<int>(seed) % c.teams;
            o.showcaseFirst = c.showcaseFirst;
            o.showcaseLast = c.showcaseFirst > 0 ? c.showcaseFirst + 1 : -1;
            o.seed = seed;
            o.simDay = kScheduleDays;
            const datagen::SeasonModel s = datagen::makeSeason(o);
            std::vector<int> games(static_cast<size_t>(c.teams) + 1);
            for (const auto& day : s.days)
                for (const datagen::ReplayGame& g : day) {
                    ++games[static_cast<size_t>(g.home)];
                    ++games[static_cast<size_t>(g.visitor)];
                }
            for (int t = 1; t <= c.teams; ++t)
                EXPECT_EQ(games[static_cast<size_t>(t)], 162) << "club " << t;
            EXPECT_TRUE(s.missed.empty()) << s.missed.front();
            ++seasons;
        }
    EXPECT_EQ(seasons, 84);
    // a showcase on the regular season's last days leaves no time for the rounds
    datagen::SeasonOptions late;
    late.showcaseFirst = 180;
    late.showcaseLast = 181;
    late.simDay = kScheduleDays;
    const datagen::SeasonModel s = datagen::makeSeason(late);
    ASSERT_FALSE(s.missed.empty());
    EXPECT_NE(s.missed.front().find("games, not 162"), std::string::npos) << s.missed.front();
}

// A game the schedule shapes is played from other seeds until its plays
// give the shape; when none of the playings it is given does, the season says
// which game missed which shape (SeasonModel::missed, which the generator
// reports as an error), never quietly: here the showcase's walk-off, given
// one playing, and then the playings it takes.
TEST(SeasonPlay, AShapeNoPlayingGivesIsToldNotKeptQuiet)
{
    LeagueData d;
    LeagueModelOptions lo{24, 21, 17, 2027, 1};
    lo.simDay = 30;
    fillLeagueModel(d, lo);
    uint64_t seed = 2027;
    const auto playedWith = [&](int trials) {
        datagen::SeasonOptions o;
        o.teams = 24;
        o.myTeam = 1;
        o.showcaseFirst = 30;
        o.showcaseLast = 31;
        o.simDay = 30;
        o.seed = seed;
        datagen::SeasonModel season = datagen::makeSeason(o);
        datagen::PlayOptions play;
        play.seed = seed;
        play.shapeTrials = trials;
        datagen::playSeason(d, season, play);
        return season;
    };
    // the showcase day's first game of the owner's: a walk-off when its plays gave it
    const auto walkOff = [](const datagen::SeasonModel& s) -> const datagen::ReplayGame* {
        for (const datagen::ReplayGame& g : s.days[30])
            if (g.shape == datagen::ReplayGame::Shape::WalkOff)
                return &g;
        return nullptr;
    };
    // a seed whose one playing of the game gives no walk-off (the home club
    // does not win it in the ninth)
    datagen::SeasonModel once = playedWith(1);
    const auto walkedOff = [&] {
        const datagen::ReplayGame* g = walkOff(once);
        return g != nullptr && g->hRuns() > g->vRuns() && g->innings() == 9;
    };
    for (int tries = 0; walkedOff() && tries < 20; ++tries) {
        ++seed;
        once = playedWith(1);
    }
    const datagen::ReplayGame* first = walkOff(once);
    ASSERT_NE(first, nullptr);
    int told = 0;
    for (const std::string& m : once.missed)
        told += m.find("won by the home club, one or two runs behind, in the ninth") != std::string::npos &&
                m.find("none of 1 playings") != std::string::npos;
    ASSERT_FALSE(first->hRuns() > first->vRuns() && first->innings() == 9) << "seeds to " << seed;
    EXPECT_EQ(told, 1) << (once.missed.empty() ? std::string("nothing told") : once.missed.front());
    const datagen::SeasonModel enough = playedWith(5000);
    EXPECT_TRUE(enough.missed.empty()) << enough.missed.front();
    const datagen::ReplayGame* shaped = walkOff(enough);
    ASSERT_NE(shaped, nullptr);
    EXPECT_GT(shaped->hRuns(), shaped->vRuns());
    EXPECT_EQ(shaped->innings(), 9);
}

// A reliever sent in to a game (the owner's reliever of the one game without
// an out) pitches at his own rates: over many games he strikes men out and
// gets them out as often as a reliever of his rates does, nobody reaches by
// force; he leaves once a run he let on has scored.
TEST(SeasonPlay, AReliefArmSentInPitchesAtHisOwnRates)
{
    LeagueData d;
    LeagueModelOptions lo{4, 21, 17, 11, 1};
    lo.simDay = 10;
    fillLeagueModel(d, lo);
    datagen::GamePlayer player(d, {});
    int outs = 0, strikeouts = 0, faced = 0, games = 0, withoutOut = 0;
    for (int n = 0; n < 300; ++n) {
        datagen::ReplayGame g;
        g.visitor = 2;
        g.home = 1;
        g.gameNo = 100 + n;
        datagen::GameSide home = datagen::plainSide(d, 1, n, true);
        const datagen::GameSide visitor = datagen::plainSide(d, 2, n, true);
        ASSERT_GE(home.bullpen.size(), 3u);
        const int arm = home.bullpen.back();
        home.bullpen.pop_back();
        home.scriptedReliever = arm;
        home.scriptedInning = 6;
        datagen::GameContext c;
        c.rows = false;
        player.play(g, visitor, home, c, 9000 + static_cast<uint64_t>(n));
        for (const datagen::ReplayPitchLine& l : g.hPitching)
            if (l.slot == arm) {
                ++games;
                outs += l.outs;
                strikeouts += l.strikeouts;
                faced += l.outs + l.hits + l.walks + l.hitBatters;
                withoutOut += l.outs == 0 && l.runs > 0;
            }
    }
    ASSERT_GT(games, 200) << "he came in at the sixth when the game lasted that long";
    EXPECT_GT(strikeouts, games / 4) << "he strikes men out";
    EXPECT_GT(outs, faced / 3) << "and gets outs as a man of his rates does";
    EXPECT_GT(withoutOut, 0) << "now and then a game gives him nobody out";
    EXPECT_LT(withoutOut, games / 3);
}

} // namespace
