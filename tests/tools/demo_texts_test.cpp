// The demo's texts tell its games and rows: the owner's sim alerts are the
// box scores of the last seven days and the injury list, the news's roster
// moves are players the rows show so moved on the posting's date, every owned club
// has an owner of its own with an address at a domain kept for examples, an
// open franchise is one the league owns and its profile's history is the
// reports' recent record, and every club plays about as many games at home
// as on the road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "boxscores.h"
#include "demo.h"
#include "demo_season_fixture.h"
#include "names.h"
#include "season_model.h"
#include "engines/reports/injury_report.h"
#include "engines/reports/news_report.h"
#include "engines/stats/newsflash.h"
#include "leaguedata/boxscorelist.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "leaguedata/formats/leaguecluster.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "server/join.h"
#include "support/datafolder_cache.h"

using hlxtest::kSimDay;

// (named: the suites of the folder are built as one unit)
namespace demo_texts_test {

// this suite's demo league
datagen::DemoOptions textsDemo() { return hlxtest::smallSeasonDemo("Texts"); }

// A set of the demo and its league as the client reads it from the cluster:
// every team block, the owner's arrays those of the owner's block, each
// team's schedule entries kept by team.
struct TextSet {
    int day = 0;
    std::unique_ptr<datagen::GeneratedPacket> packet;
    std::unique_ptr<LeagueData> league;
    // the owner's block's sim alerts (1 to 20) and contact
    std::vector<std::string> alerts;
    std::string ownerContact;
    const std::string& alert(int i) const { return alerts[static_cast<size_t>(i)]; }
};

const TextSet& textSet(int day)
{
    static std::map<int, std::unique_ptr<TextSet>> made;
    std::unique_ptr<TextSet>& s = made[day];
    if (!s) {
        s = std::make_unique<TextSet>();
        s->day = day;
        s->packet = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(textsDemo(), day));
        s->league = std::make_unique<LeagueData>();
        LeagueData& d = *s->league;
        createLeagueArrays(d);
        LeagueClusterReader r(s->packet->cluster);
        r.readHeader(d);
        r.readLeague(d);
        d.gMyTeam = textsDemo().myTeam; // the import's: the owner's team
        for (int t = 1; t <= d.gNumTeams; ++t) {
            r.readTeamBlock(d, t);
            // the import takes each team's ownership from its block's contact
            d.gTeamOwnership.set(t, d.gOwnerContact);
            for (int k = 1; k <= kScheduleDays; ++k)
                d.gScheduleText.set(t, k, d.gScheduleDayText.get(k));
            if (t != d.gMyTeam)
                continue;
            s->alerts.assign(1, std::string());
            for (int i = 1; i <= 20; ++i)
                s->alerts.push_back(d.gSimAlert.get(i));
            s->ownerContact = d.gOwnerContact;
        }
    }
    return *s;
}

const TextSet& current() { return textSet(kSimDay); }
const TextSet& newer() { return textSet(kSimDay + 1); }

// What a box score file tells of one game: the clubs, the crowd, and the
// innings each club's pitchers threw, in outs, in the order they pitched.
struct BoxGame {
    std::string visitor, home;
    long crowd = 0;
    std::map<std::string, std::vector<int>> staffOuts; // by club name
    std::map<std::string, std::vector<std::string>> staffNames; // by club name, without the decision
};

// "7.2" innings: outs.
int outsOf(const std::string& innings)
{
    const size_t dot = innings.find('.');
    return 3 * std::atoi(innings.substr(0, dot).c_str()) +
           (dot == std::string::npos ? 0 : std::atoi(innings.substr(dot + 1).c_str()));
}

// The games of a box score file, read with the client's box score list.
std::vector<BoxGame> boxGames(const std::string& bytes)
{
    const BoxScoreParse parsed = parseBoxScoreList(bytes);
    EXPECT_FALSE(parsed.failed);
    std::vector<BoxGame> out;
    for (int g = 0; g < parsed.list.games(); ++g) {
        BoxGame game;
        const std::string head = parsed.list.line(g, 1);
        game.visitor = numberedField(head, 2, ',');
        game.home = numberedField(head, 3, ',');
        const size_t att = head.find("|Att-");
        EXPECT_NE(att, std::string::npos) << head;
        game.crowd = std::atol(head.c_str() + att + 5);
        std::string staff; // the club whose pitching section runs
        for (int n = 2; n <= parsed.list.lineCount(g); ++n) {
            const std::string line = parsed.list.line(g, n);
            const std::string first = numberedField(line, 1, ',');
            if (numberedField(line, 2, ',') == "IP") {
                staff = first;
                game.staffOuts[staff];
            } else if (first == "TOTALS" || line.rfind(",,,,,,,,", 0) == 0) {
                staff.clear();
            } else if (!staff.empty()) {
                game.staffOuts[staff].push_back(outsOf(numberedField(line, 2, ',')));
                const std::string name = numberedField(line, 1, ',');
                game.staffNames[staff].push_back(name.substr(0, name.find(" (")));
            }
        }
        out.push_back(std::move(game));
    }
    return out;
}

// The box score file of a day as the league's archive keeps it.
std::vector<BoxGame> boxGamesOfDay(const TextSet& s, int day)
{
    const LeagueData& d = s.packet->league;
    const datagen::CalendarDay c = datagen::calendarDay(day);
    const std::string date = std::to_string(c.month) + "/" + std::to_string(c.mday) + "/2027";
    return boxGames(datagen::boxScoreFile(d, s.packet->season->days[static_cast<size_t>(day)], date));
}

TEST(DemoTexts, SimAlertsAreTheBoxScoresAndTheInjuryList)
{
    for (const TextSet* s : std::vector<const TextSet*>{&current(), &newer()}) {
        const LeagueData& d = *s->league;
        const int me = d.gMyTeam;
        const std::string club = d.gTeamName.get(me);
        SCOPED_TRACE("day " + std::to_string(s->day));
        // the days' box scores as the archive keeps them
        std::map<int, std::vector<BoxGame>> boxes;
        for (int day = 1; day <= s->day; ++day)
            boxes[day] = boxGamesOfDay(*s, day);
        // the checked box score of the set's own day is the packet's
        const std::string ownBox = hlxtest::packetMember(*s->packet, "Boxscore.csv");
        ASSERT_FALSE(ownBox.empty());
        EXPECT_EQ(boxGames(ownBox).size(), boxes[s->day].size());

        // 1: the owner's player the injury list shows hurt worst, the ace first
        {
            const std::string alert = s->alert(1);
            std::vector<InjuredPlayer> mine;
            for (const InjuredPlayer& p : injuredPlayers(d, me))
                if (p.team == me)
                    mine.push_back(p);
            ASSERT_FALSE(mine.empty()) << "the owner's injured batter is on the list";
            const int ace = d.gRotation.get(me, 1);
            auto shown = std::find_if(mine.begin(), mine.end(),
                                      [&](const InjuredPlayer& p) { return p.pitcher && p.slot == ace; });
            if (shown == mine.end()) {
                // the list runs from the highest capacity down: the last is hurt worst
                shown = mine.end() - 1;
                EXPECT_EQ(alert.find("Your ace"), std::string::npos) << alert;
            } else {
                EXPECT_EQ(alert.rfind("- Your ace, ", 0), 0u) << alert;
            }
            const std::string name = datagen::plainName(trimWhitespace(shown->cells[2]));
            EXPECT_NE(alert.find(name), std::string::npos) << alert;
            EXPECT_NE(alert.find("(" + trimWhitespace(shown->cells[5]) + ")"), std::string::npos) << alert;
            EXPECT_FALSE(trimWhitespace(shown->cells[5]).empty()) << "the injury table names the injury";
            EXPECT_NE(alert.find("): he is at " + trimWhitespace(shown->cells[6]) + " of his capacity, " +
                                 trimWhitespace(shown->cells[7]) + " day"),
                      std::string::npos)
                << alert;
            // a man on the list plays no game until he is back
            // (InjuriesAreHurtInTheirGames): the alert tells his capacity, no play of his
            for (const char* play : {" plays", " pitches", " playing", " pitching"})
                EXPECT_EQ(alert.find(play), std::string::npos) << alert;
            const size_t more = mine.size() - 1;
            if (more == 0)
                EXPECT_EQ(alert.find(" more of your players"), std::string::npos) << alert;
            else if (more == 1)
                EXPECT_NE(alert.find("One more of your players is on the list."), std::string::npos) << alert;
            else
                EXPECT_NE(alert.find(std::to_string(more) + " more of your players are on the list."),
                          std::string::npos)
                    << alert;
        }

        // 2: the relievers' innings of the last seven days' box scores
        {
            int outs = 0, games = 0;
            for (int day = s->day - 6; day <= s->day; ++day)
                for (const BoxGame& g : boxes[day]) {
                    if (g.visitor != club && g.home != club)
                        continue;
                    ++games;
                    const std::vector<int>& staff = g.staffOuts.at(club);
                    ASSERT_FALSE(staff.empty());
                    for (size_t k = 1; k < staff.size(); ++k)
                        outs += staff[k];
                }
            EXPECT_GE(games, 5) << "the club plays six days of seven";
            const std::string innings = std::to_string(outs / 3) + "." + std::to_string(outs % 3);
            EXPECT_EQ(s->alert(2).rfind("- The bullpen has thrown " + innings + " innings in " +
                                                   std::to_string(games) + " games over the last seven days; ",
                                               0),
                      0u)
                << s->alert(2);
        }

        // 3: the crowds of the last homestand against the one before
        {
            std::vector<std::pair<long, int>> stands;
            bool away = true;
            for (const auto& [day, games] : boxes)
                for (const BoxGame& g : games) {
                    if (g.visitor == club) {
                        away = true;
                    } else if (g.home == club) {
                        if (away)
                            stands.emplace_back(0, 0);
                        away = false;
                        stands.back().first += g.crowd;
                        ++stands.back().second;
                    }
                }
            ASSERT_GE(stands.size(), 2u);
            const long last = stands.back().first / stands.back().second;
            const long before = stands[stands.size() - 2].first / stands[stands.size() - 2].second;
            const long change = std::lround(100.0 * static_cast<double>(last - before) / static_cast<double>(before));
            const std::string told = change == 0  ? "held level"
                                     : change > 0 ? "rose " + std::to_string(change) + "%"
                                                  : "fell " + std::to_string(-change) + "%";
            EXPECT_EQ(s->alert(3), "- Home attendance " + told + " over the last homestand: " +
                                              groupedThousands(last) + " a game against " + groupedThousands(before) +
                                              " the homestand before.");
        }
        for (int i = 4; i <= 20; ++i)
            EXPECT_EQ(s->alert(i), "") << i;
    }
}

TEST(DemoTexts, NewsOfInjuriesIsTheInjuryList)
{
    // each loaded set's news carries the postings of its day and of the
    // three before it; a day's posting is the first man hurt in its games
    // outside the owner's club, and a day that hurt nobody there posts none
    int listed = 0; // the postings told against a set's injury list
    for (const TextSet* s : {&current(), &newer()}) {
        const LeagueData& d = *s->league;
        const std::vector<InjuredPlayer> list = injuredPlayers(d, d.gMyTeam);
        // the set's news's injury postings, by day
        std::map<int, std::vector<std::string>> posts;
        for (std::string line : splitText(hlxtest::packetMember(*s->packet, "League_News.txt"), '\n')) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.rfind("INJ2027.", 0) != 0)
                continue;
            const int day = std::atoi(line.substr(std::string("INJ2027.").size()).c_str());
            posts[day].push_back(line.substr(line.find(": ") + 2));
        }
        for (const auto& [day, texts] : posts) {
            EXPECT_GE(day, s->day - 3) << "a posting of day " << day << " in set " << s->day;
            EXPECT_LE(day, s->day) << "a posting of day " << day << " in set " << s->day;
        }
        for (int day = std::max(1, s->day - 3); day <= s->day; ++day) {
            SCOPED_TRACE("set " + std::to_string(s->day) + ", day " + std::to_string(day));
            ASSERT_LT(day, static_cast<int>(s->packet->season->days.size()));
            // the season's first man hurt that day outside the owner's club
            const datagen::GameInjury* first = nullptr;
            for (const datagen::ReplayGame& g : s->packet->season->days[static_cast<size_t>(day)])
                for (const datagen::GameInjury& h : g.injuries)
                    if (!first && h.team != d.gMyTeam && h.team >= 1 && h.slot >= 0)
                        first = &h;
            const std::vector<std::string>& said = posts[day];
            if (!first) {
                EXPECT_TRUE(said.empty()) << "nobody was hurt outside the owner's club";
                continue;
            }
            const std::string who = datagen::plainName(first->pitcher ? d.gPitcherName.get(first->team, first->slot)
                                                                      : d.gBatterName.get(first->team, first->slot)) +
                                    " of the " + d.gTeamName.get(first->team) + " will miss ";
            const InjuredPlayer* row = nullptr;
            for (const InjuredPlayer& p : list)
                if (p.team == first->team && p.pitcher == first->pitcher && p.slot == first->slot)
                    row = &p;
            if (!row) {
                // back by the set's day: off the list, his posting still his
                ASSERT_LE(said.size(), 1u);
                if (!said.empty()) {
                    EXPECT_EQ(said[0].rfind(who, 0), 0u) << said[0];
                }
                continue;
            }
            // still out: the posting is his list row, the days he was to
            // miss as of its day those the list has left and those played since
            ASSERT_EQ(said.size(), 1u);
            SCOPED_TRACE(said[0]);
            EXPECT_EQ(datagen::plainName(trimWhitespace(row->cells[2])) + " of the " + trimWhitespace(row->cells[4]) +
                          " will miss ",
                      who);
            const int missed = std::atoi(trimWhitespace(row->cells[7]).c_str()) + (s->day - day);
            EXPECT_EQ(said[0], who + std::to_string(missed) + (missed == 1 ? " day (" : " days (") +
                                   trimWhitespace(row->cells[5]) + ").");
            ++listed;
        }
    }
    // some day of the sets hurt a man who was still out on its set's day:
    // the postings were told against a list, not only found absent
    EXPECT_GE(listed, 1);
}

// A set's news is written once: the sets both packets carry (the older's
// own and the two before it) post the same items in both, word for word,
// and those items are the set's own: the day's games as the season played
// them (its first games' results, each "<winner> beat the <loser> R-R.").
TEST(DemoTexts, EachSetsNewsIsWrittenOnce)
{
    // the postings of set `day` in a packet's news, in order
    const auto postsOf = [](const TextSet& s, int day) {
        std::vector<std::string> out;
        const std::string id = "2027." + std::to_string(day) + "-";
        for (std::string line : splitText(hlxtest::packetMember(*s.packet, "League_News.txt"), '\n')) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.size() > 3 && line.compare(3, id.size(), id) == 0)
                out.push_back(line);
        }
        return out;
    };
    const LeagueData& d = current().packet->league;
    const auto nick = [](const std::string& team) { return team.substr(team.rfind(' ') + 1); };
    for (int day = kSimDay - 2; day <= kSimDay; ++day) {
        SCOPED_TRACE("set " + std::to_string(day));
        const std::vector<std::string> then = postsOf(current(), day);
        EXPECT_EQ(postsOf(newer(), day), then);
        // the day's first games, each one of the set's posts
        const std::vector<datagen::ReplayGame>& games = current().packet->season->days[static_cast<size_t>(day)];
        ASSERT_FALSE(games.empty());
        for (size_t g = 0; g < games.size() && g < 4; ++g) {
            const datagen::ReplayGame& game = games[g];
            const bool homeWon = game.hRuns() > game.vRuns();
            const std::string beat = d.gTeamName.get(homeWon ? game.home : game.visitor) + " beat the " +
                                     nick(d.gTeamName.get(homeWon ? game.visitor : game.home)) + " " +
                                     std::to_string(std::max(game.hRuns(), game.vRuns())) + "-" +
                                     std::to_string(std::min(game.hRuns(), game.vRuns())) + ".";
            const std::string post = "PER2027." + std::to_string(day) + "-" + std::to_string(g + 1) + ": " + beat;
            EXPECT_NE(std::find(then.begin(), then.end(), post), then.end()) << post;
        }
    }
    // the newer packet's own set is news of its own, the oldest set gone
    EXPECT_FALSE(postsOf(newer(), kSimDay + 1).empty());
    EXPECT_TRUE(postsOf(newer(), kSimDay - 3).empty());
    EXPECT_FALSE(postsOf(current(), kSimDay - 3).empty());
}

// The owners' lobby talks by the machine's clock, as the owner's own
// messages are stamped (the client stamps them with the local time): every
// chat row the demo loads is stamped by the server's clock at the load, in
// the hours before it and in the order the rows are written, and none carries
// a date of the game calendar (the games' July of 2027) the owner's messages
// would stand beside.
TEST(DemoTexts, TheLobbyTalksByTheMachinesClock)
{
    datagen::DemoOptions o = textsDemo();
    o.serverWideRows = true;
    const std::string sql = datagen::demoServerSql(o, *current().packet, *newer().packet, "", {});
    const std::regex row("INSERT INTO `chat` \\([^)]*\\) VALUES \\('[^']*',\\d+,'[^']*',DATE_FORMAT\\(NOW\\(\\) - "
                         "INTERVAL (\\d+) MINUTE, '%m-%d-%Y %H:%i:00'\\),");
    int rows = 0, lobby = 0, lastLobby = 1 << 30;
    for (const std::string& line : splitText(sql, '\n')) {
        if (line.rfind("INSERT INTO `chat`", 0) != 0)
            continue;
        ++rows;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, row)) << line.substr(0, 200);
        const int before = std::stoi(m[1]);
        EXPECT_GT(before, 0) << line.substr(0, 160);
        EXPECT_LE(before, 12 * 60) << line.substr(0, 160);
        EXPECT_EQ(line.find("-2027 "), std::string::npos) << line.substr(0, 160);
        if (line.find("'ballpark.jpg'") == std::string::npos && line.find(",'',DATE_FORMAT") != std::string::npos) {
            // the lobby's talk, in the order written
            ++lobby;
            EXPECT_LT(before, lastLobby) << line.substr(0, 160);
            lastLobby = before;
        }
    }
    EXPECT_GE(rows, 8) << "the lobby's rows, the picture and the note to the owner";
    EXPECT_GE(lobby, 6);
}

// The players' bios and histories tell only what their rows hold: a
// pitcher's line is a pitcher's, an average is that of the player's line
// this season, no bio names a season, and no history names a season the
// league plays (this one or the previous one) or a later one.
TEST(DemoTexts, BiosAndHistoriesTellTheRows)
{
    const LeagueData& d = *current().league;
    std::set<long> pitchers, batters;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.prLimit; ++s)
            pitchers.insert(d.gPitcherNumber.get(t, s));
        for (int s = 0; s <= d.brLimit; ++s)
            batters.insert(d.gBatterNumber.get(t, s));
    }
    const std::string sql = datagen::demoServerSql(textsDemo(), *current().packet, *newer().packet, "", {});
    const std::regex bio("INSERT INTO `bios` \\(`pid`,`bio`\\) VALUES \\((\\d+),'(.*)'\\);");
    const std::regex year("\\b(1[89]|20)\\d\\d\\b"), average("\\.\\d{3}\\b");
    int bios = 0, averages = 0;
    for (const std::string& line : splitText(sql, '\n')) {
        std::smatch m;
        if (!std::regex_search(line, m, bio))
            continue;
        ++bios;
        SCOPED_TRACE(line.substr(0, 200));
        const long pid = std::stol(m[1]);
        const std::string text = m[2];
        EXPECT_TRUE(pitchers.count(pid) + batters.count(pid) > 0) << "a player of the rows";
        const bool pitchersLine =
            text.find("notebook on every hitter") != std::string::npos || text.find("fastball") != std::string::npos;
        EXPECT_TRUE(!pitchersLine || pitchers.count(pid) == 1) << "a pitcher's line for a pitcher";
        // an average is his line's of this season, the reports' hits over at-bats
        std::smatch a;
        if (std::regex_search(text, a, average)) {
            int team = 0, slot = -1;
            for (int t = 1; t <= d.gNumTeams && slot < 0; ++t)
                for (int b = 0; b <= d.brLimit; ++b)
                    if (d.gBatterNumber.get(t, b) == pid)
                        team = t, slot = b;
            ASSERT_GE(slot, 0) << "an average is a batter's";
            const int ab = d.gBatterStats.get(1, team, slot, 0), h = d.gBatterStats.get(1, team, slot, 1);
            ASSERT_GT(ab, 0);
            EXPECT_EQ(std::lround(1000.0 * std::stod("0" + a.str())), std::lround(1000.0 * h / ab)) << h << "/" << ab;
            EXPECT_NE(text.find(" batting " + a.str() + " this season."), std::string::npos);
            ++averages;
        }
        EXPECT_FALSE(std::regex_search(text, year)) << "no season the rows do not show";
        EXPECT_EQ(text.find("first full season"), std::string::npos);
    }
    EXPECT_GE(bios, 10);
    EXPECT_EQ(averages, 1) << "the owner's regular's line";
    // the histories' years: none of a season the league plays (this one and
    // the previous one: their moves are the rows', their feats the games'), none after them
    const std::regex anyYear("\\b(1[89]\\d\\d|20\\d\\d)\\b");
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (const bool pitcher : {true, false})
            for (int s = 0; s <= (pitcher ? d.prLimit : d.brLimit); ++s) {
                const std::string history = pitcher ? d.gPitcherHistory.get(t, s) : d.gBatterHistory.get(t, s);
                for (auto it = std::sregex_iterator(history.begin(), history.end(), anyYear);
                     it != std::sregex_iterator(); ++it)
                    EXPECT_LE(std::stoi((*it)[1]), 2025) << history;
            }
}

// The briefing announces the sim event to come: the current set's is the
// league's first event, the newer set's the one after it (its date and its
// dates), the calendar running on from there.
TEST(DemoTexts, EachSetAnnouncesTheEventThatFollowsIt)
{
    const LeagueData& a = *current().league;
    const LeagueData& b = *newer().league;
    EXPECT_EQ(a.gLeagueSetting.get(1), a.gCalendarEvent.get(1));
    EXPECT_EQ(numberedField(a.gLeagueSetting.get(1), 4, ','), "dates=2");
    EXPECT_EQ(b.gLeagueSetting.get(1), a.gCalendarEvent.get(2));
    EXPECT_NE(numberedField(b.gLeagueSetting.get(1), 2, ','), numberedField(a.gLeagueSetting.get(1), 2, ','))
        << "a later date";
    EXPECT_EQ(numberedField(b.gLeagueSetting.get(1), 4, ','), "dates=1");
    for (int i = 1; i < 40; ++i)
        EXPECT_EQ(b.gCalendarEvent.get(i), a.gCalendarEvent.get(i + 1)) << i;
}

// The roster moves the news list shows (trades, waiver pickups, releases and
// reserve call-ups, as the reports' news list reads the file): each names a
// club and one of its players whom the rows of the set show so moved, and is
// dated the day of the season the move was made; the news of a set posts
// every move of its day and of the three days before, each once, and the
// rows hold no move the season does not date.
TEST(DemoTexts, NewsOfRosterMovesIsTheRows)
{
    using Move = datagen::RosterMove::Kind;
    struct Kind {
        Move move;
        const char* code;
        const char* verb;  // after the club
        const char* tail;  // after the name
        std::function<bool(const LeagueData&, int t, bool pitcher, int s)> holds;
    };
    const auto cell = [](const LeagueData& d, int t, bool pitcher, int s, int a) {
        return std::lround((pitcher ? d.gPitcherCondition : d.gBatterCondition).get(t, s, a, 0));
    };
    const auto type = [](const LeagueData& d, int t, bool pitcher, int s, int field) {
        return (pitcher ? d.gPitcherContract : d.gBatterContract).get(t, field, s);
    };
    const std::vector<Kind> kinds = {
        {Move::Traded, "TRA", " traded ", ".",
         [&](const LeagueData& d, int t, bool p, int s) { return cell(d, t, p, s, 0) >= 1; }},
        {Move::Released, "REL", " released ", ".",
         [&](const LeagueData& d, int t, bool p, int s) {
             return cell(d, t, p, s, 0) < 1 && cell(d, t, p, s, 2) == 2 && type(d, t, p, s, 0) == 0 &&
                    type(d, t, p, s, 1) == 0 && type(d, t, p, s, 2) == 0;
         }},
        {Move::Claimed, "WAI", " claimed ", " off waivers.",
         [&](const LeagueData& d, int t, bool p, int s) { return cell(d, t, p, s, 0) < 1 && type(d, t, p, s, 2) == 4; }},
        {Move::CalledUp, "OTF", " called up ", " from the reserve roster.",
         [&](const LeagueData& d, int t, bool p, int s) {
             const int c = type(d, t, p, s, 2);
             return cell(d, t, p, s, 0) < 1 && (c == 5 || c == 6);
         }},
    };
    for (const TextSet* set : std::vector<const TextSet*>{&current(), &newer()}) {
        const LeagueData& d = *set->league;
        const std::vector<datagen::RosterMove>& dated = set->packet->season->moves;
        SCOPED_TRACE("day " + std::to_string(set->day));
        std::vector<std::string> lines;
        for (std::string line : splitText(hlxtest::packetMember(*set->packet, "League_News.txt"), '\n')) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        int moves = 0;
        for (const Kind& k : kinds) {
            for (const std::vector<std::string>& row : newsRows(lines, k.code)) {
                const std::string text = trimWhitespace(row[1]);
                SCOPED_TRACE(std::string(k.code) + ":" + text);
                // dated the set's day or one of the three before
                const std::string date = trimWhitespace(row[0]);
                ASSERT_EQ(date.rfind("2027.", 0), 0u) << date;
                const int day = std::atoi(date.c_str() + 5);
                EXPECT_TRUE(day <= set->day && day >= set->day - 3) << date;
                int club = 0;
                for (int t = 1; t <= d.gNumTeams; ++t)
                    if (text.rfind(d.gTeamName.get(t) + k.verb, 0) == 0)
                        club = t;
                ASSERT_NE(club, 0) << "a club of the league";
                const size_t from = d.gTeamName.get(club).size() + std::string(k.verb).size();
                ASSERT_GE(text.size(), from + std::string(k.tail).size());
                ASSERT_EQ(text.substr(text.size() - std::string(k.tail).size()), k.tail);
                const std::string who = text.substr(from, text.size() - from - std::string(k.tail).size());
                bool held = false, onItsDay = false;
                for (const bool pitcher : {false, true})
                    for (int s = 0; s <= (pitcher ? d.prLimit : d.brLimit); ++s) {
                        const std::string name = pitcher ? d.gPitcherName.get(club, s) : d.gBatterName.get(club, s);
                        if (datagen::plainName(name) != who || !k.holds(d, club, pitcher, s))
                            continue;
                        held = true;
                        for (const datagen::RosterMove& m : dated)
                            onItsDay = onItsDay || (m.kind == k.move && m.team == club && m.pitcher == pitcher &&
                                                    m.slot == s && m.day == day);
                    }
                EXPECT_TRUE(held) << "the rows show " << who << " of the " << d.gTeamName.get(club) << " so moved";
                EXPECT_TRUE(onItsDay) << "the season moved him on the day of the posting";
                ++moves;
            }
        }
        // every dated move of the set's day and the three before is posted,
        // and every move the rows hold is dated
        int recent = 0;
        for (const datagen::RosterMove& m : dated)
            recent += m.day <= set->day && m.day >= set->day - 3;
        EXPECT_EQ(moves, recent);
        int inRows = 0;
        for (const Kind& k : kinds)
            for (int t = 1; t <= d.gNumTeams; ++t)
                for (const bool pitcher : {false, true})
                    for (int s = 0; s <= (pitcher ? d.prLimit : d.brLimit); ++s) {
                        const std::string name = pitcher ? d.gPitcherName.get(t, s) : d.gBatterName.get(t, s);
                        if (name.empty() || name == kOpenSlotName || !k.holds(d, t, pitcher, s))
                            continue;
                        ++inRows;
                        EXPECT_TRUE(std::any_of(dated.begin(), dated.end(), [&](const datagen::RosterMove& m) {
                            return m.kind == k.move && m.team == t && m.pitcher == pitcher && m.slot == s;
                        })) << k.code << " " << name << " of the " << d.gTeamName.get(t) << " has a day";
                    }
        EXPECT_EQ(inRows, static_cast<int>(dated.size()));
        // the rows hold a trade and a release (the reports' team), and the
        // owner's waiver pickup and reserve call-ups, all of the last days
        EXPECT_GE(recent, 4);
    }
}

// Every roster move of the season has its day, and the player's games agree
// with it: a man traded away or released plays for his club before that day
// and in none of its games from it on; a man claimed off waivers or called up
// plays in none of its games before it.
TEST(DemoTexts, RosterMovesAgreeWithTheGames)
{
    for (const TextSet* set : std::vector<const TextSet*>{&current(), &newer()}) {
        const datagen::SeasonModel& season = *set->packet->season;
        const LeagueData& d = *set->league;
        SCOPED_TRACE("day " + std::to_string(set->day));
        ASSERT_FALSE(season.moves.empty());
        int leftAfterPlaying = 0;
        for (const datagen::RosterMove& m : season.moves) {
            SCOPED_TRACE((m.pitcher ? d.gPitcherName : d.gBatterName).get(m.team, m.slot) + " of the " +
                         d.gTeamName.get(m.team) + ", moved on day " + std::to_string(m.day));
            EXPECT_TRUE(m.day >= 1 && m.day <= set->day);
            const bool leaves = m.kind == datagen::RosterMove::Kind::Traded ||
                                m.kind == datagen::RosterMove::Kind::Released;
            int before = 0, from = 0;
            for (int day = 1; day <= set->day; ++day)
                for (const datagen::ReplayGame& g : season.days[static_cast<size_t>(day)]) {
                    if (g.home != m.team && g.visitor != m.team)
                        continue;
                    bool played = false;
                    if (m.pitcher) {
                        for (const datagen::ReplayPitchLine& l : g.home == m.team ? g.hPitching : g.vPitching)
                            played = played || l.slot == m.slot;
                    } else {
                        for (const datagen::ReplayBoxLine& l : g.home == m.team ? g.hBatting : g.vBatting)
                            played = played || (!l.pitcher && l.slot == m.slot);
                    }
                    if (played)
                        ++(day < m.day ? before : from);
                }
            if (leaves) {
                EXPECT_EQ(from, 0) << "plays for the club after he left it";
                leftAfterPlaying += before > 0;
            } else {
                EXPECT_EQ(before, 0) << "plays for the club before he joined it";
            }
        }
        EXPECT_GE(leftAfterPlaying, 1) << "a man who played for his club until he was traded or released";
    }
}

// An owner who writes to the demo owner that he saw his closer last night
// saw him pitch: the closer is among the club's pitchers of the set's day's
// box scores; on a day he did not pitch the note tells of no game of his.
TEST(DemoTexts, TheLobbySeesTheClosersGameOnlyWhenHePitched)
{
    for (const TextSet* s : std::vector<const TextSet*>{&current(), &newer()}) {
        SCOPED_TRACE("day " + std::to_string(s->day));
        const LeagueData& d = s->packet->league;
        const std::string club = d.gTeamName.get(d.gMyTeam);
        const std::string closer = datagen::plainName(d.gPitcherName.get(d.gMyTeam, d.gCloserSlot));
        ASSERT_FALSE(closer.empty());
        bool pitched = false;
        for (const BoxGame& g : boxGamesOfDay(*s, s->day)) {
            const auto staff = g.staffNames.find(club);
            if (staff != g.staffNames.end())
                pitched = pitched || std::count(staff->second.begin(), staff->second.end(), closer) > 0;
        }
        datagen::DemoOptions o = textsDemo();
        o.day = s->day;
        const std::string sql = datagen::demoServerSql(o, *s->packet, *newer().packet, "", {});
        const std::string saw = "Saw your closer last night.";
        EXPECT_EQ(sql.find(saw) != std::string::npos, pitched) << closer << (pitched ? " pitched" : " did not pitch");
        EXPECT_NE(sql.find("Would you listen to an offer for him?"), std::string::npos);
    }
}

// Each player of the injury list was hurt in a game he played, the last he
// played: from that game to the set's day he plays no other, and the days
// the list gives are those to his return.
TEST(DemoTexts, InjuriesAreHurtInTheirGames)
{
    for (const TextSet* set : std::vector<const TextSet*>{&current(), &newer()}) {
        const LeagueData& d = *set->league;
        const datagen::SeasonModel& season = *set->packet->season;
        SCOPED_TRACE("day " + std::to_string(set->day));
        // whether the club's `slot` played game `g`
        const auto played = [](const datagen::ReplayGame& g, int team, bool pitcher, int slot) {
            if (g.home != team && g.visitor != team)
                return false;
            if (pitcher) {
                for (const datagen::ReplayPitchLine& l : g.home == team ? g.hPitching : g.vPitching)
                    if (l.slot == slot)
                        return true;
                return false;
            }
            for (const datagen::ReplayBoxLine& l : g.home == team ? g.hBatting : g.vBatting)
                if (!l.pitcher && l.slot == slot)
                    return true;
            return false;
        };
        const std::vector<InjuredPlayer> list = injuredPlayers(d, d.gMyTeam);
        int others = 0, mine = 0;
        for (const InjuredPlayer& p : list) {
            SCOPED_TRACE(trimWhitespace(p.cells[2]) + " of the " + d.gTeamName.get(p.team));
            ++(p.team == d.gMyTeam ? mine : others);
            const auto hurt = std::find_if(season.injuries.begin(), season.injuries.end(), [&](const auto& i) {
                return i.team == p.team && i.pitcher == p.pitcher && i.slot == p.slot && i.day <= set->day &&
                       set->day < i.backDay;
            });
            ASSERT_NE(hurt, season.injuries.end()) << "hurt in a game of the season, not back yet";
            ASSERT_TRUE(hurt->day >= 1 && hurt->day <= set->day) << hurt->day;
            const auto& games = season.days[static_cast<size_t>(hurt->day)];
            ASSERT_LT(static_cast<size_t>(hurt->game), games.size());
            const datagen::ReplayGame& hurtIn = games[static_cast<size_t>(hurt->game)];
            EXPECT_TRUE(played(hurtIn, p.team, p.pitcher, p.slot)) << "he played the game he was hurt in";
            // and left it at the play he was hurt on, a substitute in his place
            const auto left = std::find_if(hurtIn.injuries.begin(), hurtIn.injuries.end(), [&](const auto& h) {
                return h.team == p.team && h.pitcher == p.pitcher && h.slot == p.slot;
            });
            ASSERT_NE(left, hurtIn.injuries.end()) << "he left the game hurt";
            EXPECT_TRUE(played(hurtIn, p.team, p.pitcher, left->sub)) << "his substitute played";
            EXPECT_EQ(trimWhitespace(p.cells[7]), std::to_string(hurt->backDay - set->day)) << "days to his return";
            for (int day = hurt->day; day <= set->day; ++day) {
                const auto& then = season.days[static_cast<size_t>(day)];
                for (size_t k = day == hurt->day ? static_cast<size_t>(hurt->game) + 1 : 0; k < then.size(); ++k)
                    EXPECT_FALSE(played(then[k], p.team, p.pitcher, p.slot))
                        << "plays on day " << day << " while on the list";
            }
        }
        EXPECT_EQ(mine, 1) << "the owner's injured batter";
        EXPECT_GE(others, 4);
        // and every player the season's games hurt and who is not back yet is on the list,
        // but one the rows mark as gone from the club since (traded or released): the
        // club's list is of its own men
        for (const datagen::SeasonInjury& i : season.injuries) {
            if (i.day > set->day || set->day >= i.backDay)
                continue;
            if ((i.pitcher ? d.gPitcherCondition : d.gBatterCondition).get(i.team, i.slot, 0, 0) >= 1)
                continue;
            EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const InjuredPlayer& p) {
                return p.team == i.team && p.pitcher == i.pitcher && p.slot == i.slot;
            })) << "club " << i.team << (i.pitcher ? " pitcher " : " batter ") << i.slot << " hurt on day " << i.day;
        }
    }
}

// The demo's server rows of the current set, and the franchises they name:
// each team's owner id (`property`) and the teams with a profile (`orphans`),
// with the profile's pedigree and its featured batters and pitchers.
struct ServerRows {
    std::string sql;
    std::map<int, long> owners;
    std::map<int, std::string> pedigrees;
    std::map<int, std::string> batters, pitchers;
};

ServerRows serverRows(const datagen::DemoOptions& o)
{
    ServerRows rows;
    rows.sql = datagen::demoServerSql(o, *current().packet, *newer().packet, "", {});
    const std::string alias = "'" + o.alias + "'";
    const std::regex property("INSERT INTO `property` \\([^)]*\\) VALUES \\((\\d+),1," + alias + "," + alias + ",(\\d+),");
    const std::regex orphan("INSERT INTO `orphans` \\([^)]*\\) VALUES \\(" + alias +
                            ",(\\d+),'([^']*)','([^']*)','[^']*','([^']*)'\\);");
    for (const std::string& line : splitText(rows.sql, '\n')) {
        std::smatch m;
        if (std::regex_search(line, m, property))
            rows.owners[std::stoi(m[2])] = std::stol(m[1]);
        else if (std::regex_search(line, m, orphan)) {
            rows.batters[std::stoi(m[1])] = m[2];
            rows.pitchers[std::stoi(m[1])] = m[3];
            rows.pedigrees[std::stoi(m[1])] = m[4];
        }
    }
    return rows;
}

TEST(DemoTexts, EveryOwnedClubHasAnOwnerOfItsOwn)
{
    const LeagueData& d = *current().league;
    const ServerRows rows = serverRows(textsDemo());
    ASSERT_EQ(rows.owners.size(), static_cast<size_t>(d.gNumTeams));
    const std::regex address("[a-z0-9._]+@example\\.(com|org|net)");
    std::set<std::string> addresses, names;
    std::set<long> ids;
    int owned = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        SCOPED_TRACE(d.gTeamName.get(t));
        const std::string own = d.gTeamOwnership.get(t);
        const std::string email = numberedField(own, 1, '|'), name = numberedField(own, 2, '|');
        const long owner = rows.owners.at(t);
        if (name == "League Owned") {
            // an ownerless club: no owner on the server, and its profile offers it
            EXPECT_EQ(email, "");
            EXPECT_EQ(owner, 0);
            EXPECT_EQ(rows.pedigrees.count(t), 1u);
            continue;
        }
        ++owned;
        EXPECT_TRUE(std::regex_match(email, address)) << own;
        EXPECT_EQ(name.find("League Owned"), std::string::npos) << own;
        EXPECT_FALSE(name.empty()) << own;
        EXPECT_TRUE(addresses.insert(email).second) << "one owner per club: " << own;
        EXPECT_TRUE(names.insert(name).second) << "one owner per club: " << own;
        EXPECT_NE(owner, 0) << "the server gives the club its owner";
        EXPECT_TRUE(ids.insert(owner).second) << owner;
        EXPECT_EQ(rows.pedigrees.count(t), 0u) << "an owned club is not offered";
    }
    EXPECT_GE(owned, 20);
    // the owner's own club: his account's address
    EXPECT_EQ(rows.owners.at(d.gMyTeam), textsDemo().userId);
    EXPECT_EQ(numberedField(d.gTeamOwnership.get(d.gMyTeam), 1, '|'), textsDemo().email);
    EXPECT_EQ(current().ownerContact, d.gTeamOwnership.get(d.gMyTeam));
    EXPECT_TRUE(std::regex_match(textsDemo().email, address));

    // a league to join leaves the owner's club open, and only it besides the league's own
    datagen::DemoOptions open = textsDemo();
    open.ownerHoldsTeam = false;
    const ServerRows toJoin = serverRows(open);
    EXPECT_EQ(toJoin.owners.at(d.gMyTeam), 0);
    EXPECT_EQ(toJoin.pedigrees.size(), rows.pedigrees.size() + 1);
    // and its packet tells the same: the owner's club as open as the league's
    // own, every other club's owner as before (each block's contact, as the
    // import takes it)
    const datagen::GeneratedPacket openPacket = datagen::demoPacket(open, kSimDay);
    LeagueData o;
    createLeagueArrays(o);
    LeagueClusterReader r(openPacket.cluster);
    r.readHeader(o);
    r.readLeague(o);
    for (int t = 1; t <= d.gNumTeams; ++t) {
        r.readTeamBlock(o, t);
        SCOPED_TRACE(d.gTeamName.get(t) + ": " + o.gOwnerContact);
        if (t == d.gMyTeam) {
            EXPECT_EQ(numberedField(o.gOwnerContact, 1, '|'), "");
            EXPECT_EQ(numberedField(o.gOwnerContact, 2, '|'), "League Owned");
        } else {
            EXPECT_EQ(o.gOwnerContact, d.gTeamOwnership.get(t));
        }
    }
}

TEST(DemoTexts, AnOpenFranchisesProfileAndTheReportsTellOneHistory)
{
    const LeagueData& d = *current().league;
    const ServerRows rows = serverRows(textsDemo());
    ASSERT_FALSE(rows.pedigrees.empty());
    for (const auto& [t, pedigree] : rows.pedigrees) {
        SCOPED_TRACE(d.gTeamName.get(t) + ": " + pedigree);
        EXPECT_EQ(numberedField(d.gTeamOwnership.get(t), 2, '|'), "League Owned");
        // this season's record is the standings', the last one the reports' recent record
        EXPECT_EQ(numberedField(pedigree, 1, '|'),
                  std::to_string(d.gTeamRecord.get(1, t, 1)) + "-" + std::to_string(d.gTeamRecord.get(1, t, 2)));
        EXPECT_EQ(numberedField(pedigree, 2, '|'), std::to_string(d.gFranchiseRecentWins.get(t)) + "-" +
                                                       std::to_string(d.gFranchiseRecentLosses.get(t)));
    }
    // every club's recent record is a whole season of its history
    for (int t = 1; t <= d.gNumTeams; ++t)
        EXPECT_EQ(d.gFranchiseRecentWins.get(t) + d.gFranchiseRecentLosses.get(t), 162) << d.gTeamName.get(t);
    // a set later, the history stays
    for (int t = 1; t <= d.gNumTeams; ++t)
        EXPECT_EQ(newer().league->gFranchiseRecentWins.get(t), d.gFranchiseRecentWins.get(t));
}

// An open franchise's featured players are the data folder's: each caption
// the profile window makes of an entry (the client's own caption) tells the
// player-season's own season and the rank the data folder's rankings give
// its player in its pool, as the player databases read them.
TEST(DemoTexts, AnOpenFranchisesFeaturedPlayersAreTheirOwnSeasonsAndRanks)
{
    const datagen::DemoOptions o = textsDemo();
    const ServerRows rows = serverRows(o);
    ASSERT_FALSE(rows.batters.empty());
    datagen::DataFolderOptions fo;
    fo.size = o.size;
    fo.seed = o.seed;
    fo.photos = false;
    const std::string saved = nb_data_loc;
    nb_data_loc = hlxtest::cachedDataFolder(fo);
    ASSERT_EQ(openReferenceDatabases(), 0);
    if (gPoolCode.value(1).empty())
        programTablesFill();
    std::set<std::string> seasons, ranks; // across the league: the figures differ from man to man
    int entries = 0, ranked = 0;
    for (const auto* kind : {&rows.batters, &rows.pitchers})
        for (const auto& [t, players] : *kind) {
            for (const std::string& entry : splitText(players, '|')) {
                SCOPED_TRACE("team " + std::to_string(t) + ": " + entry);
                const FeaturedPlayer p = parseFeaturedPlayer(entry);
                const auto id = static_cast<int32_t>(p.playerId);
                ASSERT_GT(id, 0);
                const int simId = db2Get(id, 506), pool = db2Get(id, 508);
                ASSERT_GT(simId, 0);
                // the rank the workbench shows for him in his pool ("rank / count"), none for a pool without one
                const std::string rank = trimBlanks(numberedField(rankingsGet(simId, pool, 3), 1, '/'));
                const std::string caption = featuredCaption(p, db1Get(id, 1), gPoolCode.value(pool));
                EXPECT_EQ(numberedField(caption, 3, '|'), "Pool Rank: " + (rank == "0" ? std::string() : rank));
                EXPECT_EQ(numberedField(caption, 4, '|'), "Season: " + std::to_string(db2Get(id, 2)));
                ++entries;
                ranked += rank.empty() || rank == "0" ? 0 : 1;
                seasons.insert(p.season);
                ranks.insert(p.rank);
            }
        }
    closeReferenceDatabases();
    nb_data_loc = saved;
    EXPECT_EQ(entries, 8 * static_cast<int>(rows.batters.size()));
    EXPECT_GE(ranked, entries / 2) << "most pools rank their players";
    EXPECT_GE(seasons.size(), 3u);
    EXPECT_GE(ranks.size(), 3u);
}

TEST(DemoTexts, EveryClubPlaysAboutAsManyGamesAtHomeAsOnTheRoad)
{
    const LeagueData& d = *current().league;
    // each club's home games less its road games, as its schedule entries
    // ("day,away@home,...") tell them (a double-header counts twice), on
    // every day of the season
    for (int t = 1; t <= d.gNumTeams; ++t) {
        int lead = 0, most = 0;
        for (int day = 1; day <= kScheduleDays; ++day) {
            const std::string entry = d.gScheduleText.get(t, day);
            if (entry.empty())
                continue;
            const std::string pair = numberedField(entry, 2, ',');
            const int home = std::atoi(pair.substr(pair.find('@') + 1).c_str());
            const int today = entry.find("(2)") != std::string::npos ? 2 : 1;
            lead += home == t ? today : -today;
            most = std::max(most, std::abs(lead));
        }
        EXPECT_LE(most, 4) << d.gTeamName.get(t) << ": home games less road games, on its worst day";
    }
    // and the season stays as long: 84 games each by the sim day
    for (int t = 1; t <= d.gNumTeams; ++t)
        EXPECT_EQ(d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2), 84) << d.gTeamName.get(t);
}

} // namespace demo_texts_test

// The owner's signing is news of its own day: both sets post it once, dated
// that day among the earlier days' postings, never as news of their own day.
TEST(DemoTexts, TheOwnersSigningIsPostedOnItsOwnDayOnly)
{
    using namespace demo_texts_test;
    for (const TextSet* s : {&current(), &newer()}) {
        SCOPED_TRACE(s->day);
        std::vector<std::string> signings;
        for (std::string line : splitText(hlxtest::packetMember(*s->packet, "League_News.txt"), '\n'))
            if (line.rfind("CON2027.", 0) == 0)
                signings.push_back(line.substr(0, line.find('-')));
        ASSERT_EQ(signings.size(), 1u);
        EXPECT_EQ(signings[0], "CON2027." + std::to_string(kSimDay - 2));
    }
}

// The news's birthdays are the players' own: every player of the league,
// batter or pitcher, once, on the month and day of the birth date his record
// in the data folder gives (the same in every season's record of his), each
// a date of the calendar.
TEST(DemoTexts, BirthdaysAreEachPlayersOwnBirthDate)
{
    using namespace demo_texts_test;
    const datagen::DemoOptions o = textsDemo();
    const LeagueData& d = *current().league;
    const std::string news = hlxtest::packetMember(*current().packet, "League_News.txt");
    ASSERT_FALSE(news.empty());
    datagen::DataFolderOptions fo;
    fo.size = o.size;
    fo.seed = o.seed;
    fo.photos = false;
    const std::string saved = nb_data_loc;
    nb_data_loc = hlxtest::cachedDataFolder(fo);
    ASSERT_EQ(openReferenceDatabases(), 0);
    // each player's birth month and day ("m/d") by his plain name, as his records give it
    std::map<std::string, std::set<std::string>> born;
    std::set<int> players; // by sim id
    bool pitcherSeen = false;
    const auto& folderPlayers = datagen::indexedPlayers(o.size, o.seed);
    const auto add = [&](const std::string& name, int32_t id, bool pitcher) {
        if (name == kOpenSlotName || name.empty())
            return;
        SCOPED_TRACE(name);
        const int simId = db2Get(id, 506);
        ASSERT_GT(simId, 0);
        ASSERT_LE(simId, static_cast<int>(folderPlayers.size()));
        const std::string date = db1Get(id, 6); // "mm/dd/yyyy"
        ASSERT_EQ(date.size(), 10u) << date;
        for (int32_t other : folderPlayers[static_cast<size_t>(simId - 1)].seasonIds)
            EXPECT_EQ(db1Get(other, 6), date) << "record " << other;
        born[datagen::plainName(name)].insert(std::to_string(std::atoi(date.substr(0, 2).c_str())) + "/" +
                                              std::to_string(std::atoi(date.substr(3, 2).c_str())));
        players.insert(simId);
        pitcherSeen = pitcherSeen || pitcher;
    };
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int s = 0; s <= d.brLimit; ++s)
            add(d.gBatterName.get(t, s), d.gBatterDbId.get(t, s), false);
        for (int s = 0; s <= d.prLimit; ++s)
            add(d.gPitcherName.get(t, s), d.gPitcherDbId.get(t, s), true);
    }
    closeReferenceDatabases();
    nb_data_loc = saved;
    ASSERT_TRUE(pitcherSeen);
    static constexpr int kMonthDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::map<std::string, int> lines; // "name|m/d"
    for (const std::string& line : splitText(news, '\n')) {
        if (line.rfind("BDY", 0) != 0)
            continue;
        SCOPED_TRACE(line);
        const size_t colon = line.find(": "), bar = line.find('|');
        ASSERT_NE(colon, std::string::npos);
        ASSERT_NE(bar, std::string::npos);
        const std::string date = line.substr(colon + 2, bar - colon - 2);
        std::string name = line.substr(bar + 1);
        while (!name.empty() && (name.back() == '\r' || name.back() == ' '))
            name.pop_back();
        const int month = std::atoi(date.c_str()), mday = std::atoi(date.substr(date.find('/') + 1).c_str());
        ASSERT_GE(month, 1);
        ASSERT_LE(month, 12);
        EXPECT_GE(mday, 1);
        EXPECT_LE(mday, kMonthDays[month]) << "a day of the calendar";
        ASSERT_TRUE(born.count(name)) << "a player of the league";
        EXPECT_TRUE(born[name].count(date)) << "his birth date";
        ++lines[name + "|" + date];
    }
    long total = 0;
    for (const auto& [key, n] : lines) {
        EXPECT_EQ(n, 1) << key << ": once a year";
        total += n;
    }
    EXPECT_EQ(total, static_cast<long>(players.size())) << "every player of the league has his birthday";
    // and the client's reading of the news (the dashboard's "Today's Birthdays") has them all, each on his day
    const LeagueNews read = parseLeagueNews(news, "", "");
    long shown = 0;
    for (int month = 1; month <= 12; ++month)
        for (int mday = 1; mday <= 31; ++mday) {
            const std::string text = birthdaysShownText(read.birthdays.get(month, mday));
            if (text == "None")
                continue;
            for (const std::string& name : splitText(text, ',')) {
                const std::string plain = trimBlanks(name);
                EXPECT_TRUE(born[plain].count(std::to_string(month) + "/" + std::to_string(mday)))
                    << plain << " on " << month << "/" << mday;
                ++shown;
            }
        }
    EXPECT_EQ(shown, static_cast<long>(players.size()));
}

// The franchises' histories are seasons of the league: over the clubs, their
// regular seasons hold as many wins as losses (the postseasons' too), each
// club played the league's season of games in each of its years, the last
// of them the season before this one as the cluster's previous season tells
// it, and a season has one title and two pennants.
TEST(DemoTexts, FranchiseHistoriesAreWholeSeasonsOfTheLeague)
{
    using namespace demo_texts_test;
    const LeagueData& d = *current().league;
    ASSERT_GT(d.gSeasonGames, 0);
    long wins = 0, losses = 0, playoffWins = 0, playoffLosses = 0, titles = 0, pennants = 0;
    int seasons = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        SCOPED_TRACE(d.gTeamName.get(t) + ": " + d.gFranchiseHistory.get(t));
        const int years = std::atoi(numberedField(d.gFranchiseHistory.get(t), 1, ',').c_str());
        ASSERT_GE(years, 1);
        const long regularWins = d.gFranchiseWins.get(t) - d.gFranchisePlayoffWins.get(t),
                   regularLosses = d.gFranchiseLosses.get(t) - d.gFranchisePlayoffLosses.get(t);
        EXPECT_EQ(regularWins + regularLosses, static_cast<long>(years) * d.gSeasonGames)
            << "the season's games each year";
        // the last season is the previous season the cluster holds
        EXPECT_EQ(d.gFranchiseRecentWins.get(t), d.gTeamRecord.get(0, t, 1));
        EXPECT_EQ(d.gFranchiseRecentLosses.get(t), d.gTeamRecord.get(0, t, 2));
        EXPECT_EQ(d.gTeamRecord.get(0, t, 1) + d.gTeamRecord.get(0, t, 2), d.gSeasonGames);
        wins += regularWins;
        losses += regularLosses;
        playoffWins += d.gFranchisePlayoffWins.get(t);
        playoffLosses += d.gFranchisePlayoffLosses.get(t);
        titles += std::atoi(numberedField(d.gFranchiseHistory.get(t), 4, ',').c_str());
        pennants += std::atoi(numberedField(d.gFranchiseHistory.get(t), 3, ',').c_str());
        seasons = std::max(seasons, years);
    }
    EXPECT_EQ(wins, losses) << "the regular seasons";
    EXPECT_EQ(playoffWins, playoffLosses) << "the postseasons";
    EXPECT_EQ(pennants, 2 * titles);
    EXPECT_LE(titles, seasons) << "a title a season at most";
}
