// The demo league generator: its two result sets, the members of a sim day,
// the server's rows and the folder it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include "demo.h"
#include "manager_team.h"
#include "records.h"
#include "replays.h"
#include "season_model.h"
#include "engines/reports/franchise_lists.h"
#include "engines/office/finances.h"
#include "engines/rules/upcoming.h"
#include "engines/stats/briefing.h"
#include "engines/stats/calendar.h"
#include "engines/stats/newsflash.h"
#include "frame/tables.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/draftcard.h"
#include "leaguedata/teamfilename.h"
#include "leaguedata/formats/leaguecluster.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/packetdownload.h"
#include "support/tempdir.h"
#include "windows/portal/charter.h"
#include "windows/portal/rotator.h"

namespace fs = std::filesystem;

namespace {

datagen::DemoOptions smallDemo()
{
    datagen::DemoOptions o;
    o.size = datagen::DataFolderSize::Small;
    o.photos = false;
    o.alias = "Testing";
    return o;
}

const std::string& member(const datagen::GeneratedPacket& p, const std::string& name)
{
    static const std::string none;
    for (const auto& [n, bytes] : p.members)
        if (n == name)
            return bytes;
    return none;
}

// The league as the owner's client reads it from the cluster of the demo's
// sim day 96: the header, the league and the team blocks up to the owner's.
std::unique_ptr<LeagueData> ownersLeagueOfDemoPacket(const datagen::DemoOptions& o)
{
    const auto p = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, 96));
    auto d = std::make_unique<LeagueData>();
    createLeagueArrays(*d);
    LeagueClusterReader r(p->cluster);
    r.readHeader(*d);
    r.readLeague(*d);
    for (int t = 1; t <= o.myTeam; ++t)
        r.readTeamBlock(*d, t);
    d->gMyTeam = o.myTeam;
    return d;
}

std::string firstLines(const std::string& text, int n)
{
    std::istringstream in(text);
    std::string line, out;
    for (int i = 0; i < n && std::getline(in, line); ++i)
        out += line + "\n";
    return out;
}

TEST(DemoPacket, TwoDaysAreConsecutiveSetsOfOneLeague)
{
    const auto o = smallDemo();
    auto a = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, 96));
    auto b = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, 97));
    EXPECT_EQ(a->fileName, "2027_96_Testing.zip");
    EXPECT_EQ(b->fileName, "2027_97_Testing.zip");
    EXPECT_EQ(packetSetName(a->fileName), "2027.96");
    EXPECT_EQ(packetSetName(b->fileName), "2027.97");
    // header rows 1 and 2 of the cluster carry the set and the sim date
    EXPECT_EQ(firstLines(a->cluster, 2), "2027.96\r\n96:2027\r\n");
    EXPECT_EQ(firstLines(b->cluster, 2), "2027.97\r\n97:2027\r\n");
    EXPECT_EQ(member(*a, "cluster.orf"), a->cluster);
    // the same league: teams and franchise passwords
    EXPECT_EQ(a->passwords, b->passwords);
    for (int t = 1; t <= 24; ++t)
        EXPECT_EQ(a->league.gTeamName.get(t), b->league.gTeamName.get(t));
    // the cluster reads back with the set it names
    auto d = std::make_unique<LeagueData>();
    createLeagueArrays(*d);
    LeagueClusterReader r(b->cluster);
    r.readHeader(*d);
    EXPECT_EQ(d->gPacketId, "2027.97");
    // the league block carries sim events the calendar reads, one a day
    r.readLeague(*d);
    int events = 0;
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(d->gCalendarEvent.get(i), b->league.gCalendarEvent.get(i));
        const auto e = parseCalendarEvent(d->gCalendarEvent.get(i));
        events += e.has_value();
        if (e) {
            EXPECT_EQ(e->minutes, 7 * 60);
            // an event sims the dates it names: one date, the next result set
            // (the next event two, the owner's checks covering two games)
            const bool transactions = e->phase.rfind("transactions=", 0) == 0;
            // (the newer set's calendar starts at the event after the one that made it)
            EXPECT_TRUE(transactions || e->phase == "dates=1") << e->phase;
            if (i < 40) {
                EXPECT_EQ(d->gCalendarEvent.get(i), a->league.gCalendarEvent.get(i + 1));
            }
        }
    }
    EXPECT_EQ(events, 40);
    // the league's phase is its next event, which the briefing and the date page read
    EXPECT_EQ(d->gLeagueSetting.get(1), d->gCalendarEvent.get(1));
    EXPECT_EQ(a->league.gLeagueSetting.get(1), a->league.gCalendarEvent.get(1));
    const std::string sentence = nextEventSentence({a->league.gLeagueSetting.get(1)});
    EXPECT_EQ(sentence.rfind("NEXT LEAGUE EVENT: Sim event on ", 0), 0u) << sentence;
    EXPECT_NE(sentence.find(" @ 07:00 (Pacific Time): 2 regular season dates."), std::string::npos) << sentence;
    const std::vector<std::string> rows = buildSimCalendar(parseCalendarEvent(a->league.gCalendarEvent.get(1))->year,
                                                           {a->league.gCalendarEvent.get(1)});
    bool shown = false;
    for (const std::string& row : rows)
        shown = shown || row.find("Regular Season|2 dates on tap in this event") != std::string::npos;
    EXPECT_TRUE(shown) << "the date page lists the event's dates";
    // the charter names every setting of the demo league
    programTablesFill();
    const std::vector<std::string> charter = charterRows(b->league);
    ASSERT_GE(charter.size(), 12u);
    EXPECT_EQ(charter[0], "Sim Environment|1927 American League");
    EXPECT_EQ(charter[10], "Allow Shortened Games|Yes, on account of rain");
    EXPECT_EQ(charter[11], "Tie Game Policy|Ties possible in rain-shortened games");
    for (const std::string& row : charter)
        EXPECT_NE(row.back(), '|') << row;
    EXPECT_EQ(d->gLeagueInfo.get(24), "Printables:Y:0") << "the league writes printable reports";
    EXPECT_EQ(d->gLeagueInfo.get(13), "Waivers:Y:0") << "the waiver wire is open";
    EXPECT_EQ(d->gLeagueInfo.get(14), "Trades:Y:0") << "the trade market is open";
}

TEST(DemoPacket, OwnersFinancesReadBackFromTheClusterAddUp)
{
    const auto o = smallDemo();
    const auto d = ownersLeagueOfDemoPacket(o);
    const FinanceFigures f = financeFigures(*d);
    // a season's money in hundreds of units, not the salaries of a roster in dollars
    EXPECT_GT(f.seasonRevenue, 50);
    EXPECT_LT(f.seasonRevenue, 2000);
    EXPECT_GT(f.seasonExpenses, 20);
    EXPECT_LT(f.seasonExpenses, 2000);
    EXPECT_LT(f.salaries, 1000);
    // the gate receipts are Schedule B's season total, the owner's bonus the payouts of Schedule A
    double gate = 0;
    for (int m = 1; m <= 7; ++m)
        gate += d->gMonthFinance.value(m, 3);
    EXPECT_NEAR(gate, d->gFinGateReceipts, 0.01);
    long paid = 0;
    for (const std::string& e : scheduleARows(d->gTeamLedger.value(o.myTeam)))
        paid += std::atol(e.c_str() + e.find(": ") + 2);
    EXPECT_EQ(paid, d->gFinOwnerBonus);
    EXPECT_FALSE(projectedNetWorthField(d->gSpecialRights).empty());
}

// The owner's roster of the demo shows every status of the contracts list:
// unsigned, injured, traded, waived (the waiver wire is open), and a released
// batter with nothing left of his contract (cancelled and released).
TEST(DemoPacket, OwnersRosterShowsEveryContractStatus)
{
    const auto o = smallDemo();
    const auto d = ownersLeagueOfDemoPacket(o);
    std::set<std::string> codes;
    for (int s = 0; s <= d->brLimit; ++s)
        if (d->gBatterName.get(o.myTeam, s) != "OPEN")
            for (const std::string& c : contractStatusCodes(*d, o.myTeam, kContractBatter, s))
                codes.insert(c);
    for (int s = 0; s <= d->prLimit; ++s)
        if (d->gPitcherName.get(o.myTeam, s) != "OPEN")
            for (const std::string& c : contractStatusCodes(*d, o.myTeam, kContractPitcher, s))
                codes.insert(c);
    EXPECT_EQ(codes, (std::set<std::string>{"?", "X", "J", "T", "W", "R"}));
}

// Every team's rotation as the result import reads the cluster (every team
// block): a depth, a next position within it, a standard or extended type
// and pitchers of the team; the expected starters projected from them name a
// pitcher for every game.
// The owner's rotation as the season was played: the next starter is the
// turn after the one who started the club's last game, and the upcoming
// games do not give that pitcher the next start (a starter projected for
// the day after his start).
TEST(DemoPacket, TheOwnersNextStarterIsTheTurnAfterHisClubsLastStart)
{
    const auto o = smallDemo();
    const auto p = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, 96));
    ASSERT_TRUE(p->season);
    auto d = std::make_unique<LeagueData>();
    createLeagueArrays(*d);
    LeagueClusterReader r(p->cluster);
    r.readHeader(*d);
    r.readLeague(*d);
    for (int t = 1; t <= o.myTeam; ++t)
        r.readTeamBlock(*d, t);
    const int me = o.myTeam;
    d->gMyTeam = me;
    for (int day = 1; day <= kScheduleDays; ++day)
        d->gScheduleText.set(me, day, d->gScheduleDayText.get(day));
    // the club's last game started by a man of its rotation (a spot
    // starter's game, the swingman's, takes no turn of it), and its starter
    const datagen::SeasonModel& season = *p->season;
    const int depth = d->gRotationSize.get(me);
    ASSERT_GE(depth, 2);
    const auto positionOf = [&](int slot) {
        for (int i = 1; i <= depth; ++i)
            if (d->gRotation.get(me, i) == slot)
                return i;
        return 0;
    };
    int lastSlot = -1, lastDay = 0;
    for (int day = 1; day <= season.simDay && day < static_cast<int>(season.days.size()); ++day)
        for (const datagen::ReplayGame& g : season.days[static_cast<size_t>(day)])
            if (g.visitor == me || g.home == me) {
                const std::vector<datagen::ReplayPitchLine>& pitching = g.visitor == me ? g.vPitching : g.hPitching;
                ASSERT_FALSE(pitching.empty()) << day;
                if (positionOf(pitching.front().slot) == 0) {
                    EXPECT_EQ(pitching.front().slot, datagen::ManagerSlots::kSwingman) << "a spot start on day " << day;
                    continue;
                }
                lastSlot = pitching.front().slot;
                lastDay = day;
            }
    ASSERT_GE(lastSlot, 0) << "the club has played";
    const int lastPosition = positionOf(lastSlot);
    EXPECT_EQ(d->gRotationNext.get(me), lastPosition % depth + 1) << "last start on day " << lastDay;
    // the upcoming games: the first starter is not the one who started last
    const UpcomingGames upcoming = upcomingGamesOf(*d);
    for (size_t row = 0; row < upcoming.rows.size(); ++row) {
        if (upcoming.hosts[row] == -1)
            continue;
        const std::string first = fieldOfText(upcoming.rows[row], 1, '|');
        EXPECT_NE(trimBlanks(fieldOfText(first, 3, ',')), d->gPitcherName.get(me, lastSlot)) << upcoming.rows[row];
        break;
    }
}

// Schedule B's "(Per Game)" of each month is the month's attendance over the
// home games the owner's club played in it (a double-header's two games
// both counted), the games counted from the season as it was played.
TEST(DemoPacket, AttendancePerGameDividesByTheHomeGamesPlayed)
{
    const auto o = smallDemo();
    const auto p = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, 96));
    ASSERT_TRUE(p->season);
    auto d = std::make_unique<LeagueData>();
    createLeagueArrays(*d);
    LeagueClusterReader r(p->cluster);
    r.readHeader(*d);
    r.readLeague(*d);
    for (int t = 1; t <= o.myTeam; ++t)
        r.readTeamBlock(*d, t);
    d->gMyTeam = o.myTeam;
    int games[8] = {}, dates[8] = {};
    const datagen::SeasonModel& season = *p->season;
    for (int day = 1; day <= season.simDay && day < static_cast<int>(season.days.size()); ++day) {
        int here = 0;
        for (const datagen::ReplayGame& g : season.days[static_cast<size_t>(day)])
            here += g.home == o.myTeam ? 1 : 0;
        const int month = datagen::calendarDay(day).month - 3; // 1 April ... 7 October
        games[month] += here;
        dates[month] += here > 0 ? 1 : 0;
    }
    const std::vector<std::vector<std::string>> rows = scheduleBRows(*d);
    ASSERT_EQ(rows.size(), 9u);
    int doubled = 0;
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(rows[static_cast<size_t>(m - 1)][0]);
        const double attendance = d->gMonthFinance.get(m, 1);
        EXPECT_EQ(d->gMonthFinance.get(m, 2), static_cast<float>(dates[m]));
        if (games[m] == 0)
            continue;
        EXPECT_EQ(rows[static_cast<size_t>(m - 1)][3], unitsText(attendance / games[m]));
        doubled += games[m] > dates[m] ? 1 : 0;
    }
    EXPECT_GT(doubled, 0) << "a month with a double-header at home, where games and dates differ";
}

TEST(DemoPacket, EveryTeamsRotationNamesAStarterForEachGame)
{
    const auto o = smallDemo();
    const auto p = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, 96));
    auto d = std::make_unique<LeagueData>();
    createLeagueArrays(*d);
    LeagueClusterReader r(p->cluster);
    r.readHeader(*d);
    r.readLeague(*d);
    for (int t = 1; t <= d->gNumTeams; ++t) {
        r.readTeamBlock(*d, t);
        // what the import derives from each block: its owner and schedule
        d->gTeamOwnership.set(t, d->gOwnerContact);
        for (int day = 1; day <= kScheduleDays; ++day)
            d->gScheduleText.set(t, day, d->gScheduleDayText.get(day));
    }
    d->gMyTeam = o.myTeam;
    ASSERT_GE(d->gNumTeams, 2);
    for (int t = 1; t <= d->gNumTeams; ++t) {
        SCOPED_TRACE(t);
        const int depth = d->gRotationSize.get(t);
        ASSERT_GE(depth, 1);
        ASSERT_LE(depth, 11);
        EXPECT_GE(d->gRotationNext.get(t), 1);
        EXPECT_LE(d->gRotationNext.get(t), depth);
        EXPECT_TRUE(d->gRotationMode.get(t) == 1 || d->gRotationMode.get(t) == 4) << d->gRotationMode.get(t);
        // every position names a pitcher of the club's rows, each once: the
        // rotation its season was played with
        std::set<int> slots;
        for (int i = 1; i <= depth; ++i) {
            const int slot = d->gRotation.get(t, i);
            EXPECT_GE(slot, 0) << i;
            EXPECT_LE(slot, d->prLimit) << i;
            const std::string name = d->gPitcherName.get(t, slot);
            EXPECT_FALSE(name.empty() || name == kOpenSlotName) << "position " << i << ", slot " << slot;
            EXPECT_TRUE(slots.insert(slot).second) << "position " << i << ", slot " << slot;
        }
    }
    d->gScoutStarter.dim(ArrayBounds{0, 24}, ArrayBounds{0, 17});
    scoutRotationOf(*d);
    int games = 0;
    for (int t = 1; t <= d->gNumTeams; ++t)
        for (int e = 1; e <= 15; ++e) {
            const std::string entry = d->gScoutStarter.get(t, e);
            if (entry.empty() || entry.find("No Game|") != std::string::npos)
                continue;
            SCOPED_TRACE(entry);
            EXPECT_FALSE(fieldOfText(entry, 3, ',').empty());
            EXPECT_NE(fieldOfText(entry, 3, ','), kOpenSlotName);
            const std::string status = fieldOfText(entry, 5, ',');
            EXPECT_TRUE(status == "Likely" || status == "Unknown" || status == "Scheduled" || status == "Injured");
            ++games;
        }
    EXPECT_GT(games, d->gNumTeams * 5);
    // the owner's upcoming games, as the rotation tab lists them, each with
    // the opposing starter the projection names
    const UpcomingGames upcoming = upcomingGamesOf(*d);
    int named = 0;
    for (size_t row = 0; row < upcoming.rows.size() && row < 15; ++row) {
        if (upcoming.hosts[row] == -1)
            continue;
        SCOPED_TRACE(upcoming.rows[row]);
        const std::string starter = trimBlanks(upcoming.preview[row][2]);
        EXPECT_FALSE(starter.empty() || starter == kOpenSlotName);
        named += 1;
    }
    EXPECT_GT(named, 8);
}

TEST(DemoPacket, EveryFinanceTotalIsTheSumOfWhatItLists)
{
    const auto o = smallDemo();
    const auto d = ownersLeagueOfDemoPacket(o);
    auto number = [](const std::string& text) { return valText(replaceAll(text, ",", "")); };
    const FinanceFigures f = financeFigures(*d);
    const OverviewTexts overview = overviewTexts(*d, f);
    const std::vector<LedgerRow> revenue = revenueLedgerRows(*d, f), expenses = expenseLedgerRows(*d, f);
    const std::vector<std::vector<std::string>> gate = scheduleBRows(*d);
    ASSERT_EQ(gate.size(), 9u);
    // each total: its rows (item texts), the total's text, the shown figure it must equal
    struct Total {
        const char* name;
        std::vector<std::string> items;
        std::string total;
        double places;
    };
    std::vector<Total> totals;
    auto ledger = [&](const char* name, const std::vector<LedgerRow>& rows) {
        Total t{name, {}, rows.back()[1], 0};
        EXPECT_EQ(rows.back()[0], "TOTAL") << name;
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            t.items.push_back(rows[i][1]);
        totals.push_back(t);
    };
    ledger("revenue", revenue);
    ledger("expenses", expenses);
    // Schedule B: home dates, attendance and gate receipts by month and for the season
    for (const auto& [name, column, places] :
         {std::tuple{"home dates", 1, 0.0}, std::tuple{"attendance", 2, 0.0}, std::tuple{"gate receipts", 4, 0.01}}) {
        Total t{name, {}, gate[8][static_cast<size_t>(column)], places};
        for (int m = 0; m < 7; ++m)
            t.items.push_back(gate[static_cast<size_t>(m)][static_cast<size_t>(column)]);
        totals.push_back(t);
    }
    for (const Total& t : totals) {
        double sum = 0;
        for (const std::string& item : t.items)
            sum += number(item);
        // a column of two-place figures may differ from its total by the rounding of its rows
        EXPECT_NEAR(number(t.total), sum, t.places * 7 / 2 + 1e-6) << t.name;
    }
    // the ledger lists the balance forward the overview shows
    EXPECT_NE(std::find(revenue.begin(), revenue.end(), LedgerRow{"  Units Forwarded", overview.balanceForward}),
              revenue.end());
    EXPECT_EQ(overview.seasonRevenue, revenue.back()[1]);
    EXPECT_EQ(overview.seasonExpenses, expenses.back()[1]);
    EXPECT_EQ(number(overview.currentBalance), number(overview.seasonRevenue) - number(overview.seasonExpenses));
    // the season's gate receipts are the revenue ledger's
    EXPECT_NEAR(number(gate[8][4]), d->gFinGateReceipts, 0.01);
}

TEST(DemoPacket, BoxScoresFollowTheBoxScoreListLayout)
{
    auto p = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(smallDemo(), 96));
    const std::string& box = member(*p, "Boxscore.csv");
    const BoxScoreParse parsed = parseBoxScoreList(box);
    ASSERT_FALSE(parsed.failed);
    EXPECT_EQ(parsed.games, 13) << "every one of the 24 teams plays once, the owner's team twice";
    int extraInnings = 0, rainShortened = 0;
    for (int g = 0; g < parsed.games; ++g) {
        const std::string gameLine = parsed.list.line(g, 1);
        EXPECT_EQ(std::count(gameLine.begin(), gameLine.end(), '@'), 1) << gameLine;
        // the header: "date-Visitor @ Home", the visitor, the home side
        const std::string visitor = numberedField(gameLine, 2, ','), home = numberedField(gameLine, 3, ',');
        ASSERT_FALSE(visitor.empty()) << gameLine;
        EXPECT_EQ(parsed.list.gameKey(g).substr(0, 9), "7/5/2027-") << gameLine;
        EXPECT_EQ(parsed.list.gameKey(g).substr(9, visitor.size() + home.size() + 3), visitor + " @ " + home);
        // the visitor's batting lines, then from section 1 the home side's
        EXPECT_EQ(parsed.list.line(g, 2).substr(0, visitor.size() + 1), visitor + ",");
        EXPECT_EQ(parsed.list.line(g, parsed.list.section(g, 1)).substr(0, home.size() + 1), home + ",");
        // from section 2 the line scores: the innings add up to the runs (a
        // club may score more runs than it has hits, on walks and errors),
        // both sides have the same innings (nine or
        // more, seven in a game stopped by rain), only the home side's last may
        // be "X", and no game is tied
        int runs[2] = {0, 0};
        int innings[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const std::string line = parsed.list.line(g, parsed.list.section(g, 2) + side);
            const size_t comma = line.find(','), bar = line.find('|');
            ASSERT_NE(bar, std::string::npos) << line;
            EXPECT_EQ(line.substr(0, comma), side == 0 ? visitor : home);
            const std::vector<std::string> tokens = splitText(line.substr(comma + 1, bar - comma - 1), '-');
            int sum = 0;
            for (size_t i = 0; i < tokens.size(); ++i) {
                if (tokens[i] == "X") {
                    EXPECT_TRUE(side == 1 && i + 1 == tokens.size()) << line;
                    continue;
                }
                sum += std::stoi(tokens[i]);
            }
            innings[side] = static_cast<int>(tokens.size());
            int r = -1, h = -1, e = -1;
            ASSERT_EQ(std::sscanf(line.c_str() + bar + 1, "%d-%d-%d", &r, &h, &e), 3) << line;
            EXPECT_EQ(sum, r) << line;
            EXPECT_GE(h, 0) << line;
            EXPECT_GE(e, 0) << line;
            runs[side] = r;
        }
        // the notes end in the attendance, and a game stopped by rain says so
        const std::string last = parsed.list.line(g, parsed.list.lineCount(g));
        EXPECT_EQ(last.rfind("Attendance-", 0), 0u) << last;
        const bool rain = last.find("(Rain shortened)") != std::string::npos;
        rainShortened += rain;
        if (rain)
            EXPECT_EQ(innings[0], 7);
        else
            EXPECT_GE(innings[0], 9);
        EXPECT_EQ(innings[0], innings[1]);
        extraInnings += innings[0] > 9;
        EXPECT_NE(runs[0], runs[1]);
        // the dashboard's latest scores take every game
        const ScoreGame shown = scoreGameOf(parsed.list, g);
        EXPECT_TRUE(scoreGameQualifies(shown, 1, "")) << shown.title;
        EXPECT_EQ(scoreRuns(shown.visitorRhe), runs[0]);
    }
    EXPECT_EQ(rainShortened, 1) << "the day's last game is stopped by rain";
    EXPECT_EQ(extraInnings, 1) << "the second game of the owner's double-header goes to extra innings";
}

TEST(DemoPacket, NewsBelongsToItsOwnResultSet)
{
    auto p = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(smallDemo(), 96));
    const std::string& news = member(*p, "League_News.txt");
    const std::string team = p->league.gTeamName.get(1);
    const LeagueNews own = parseLeagueNews(news, "2027.96", team);
    EXPECT_GE(own.newsFlash.size(), 6u);
    EXPECT_EQ(own.tips.size(), 2u);
    EXPECT_FALSE(own.tickerList3.empty()) << "a posting names the owner's team";
    // the file also keeps the postings of the three sets before, as those
    // sets wrote them: four games' scores, the biggest inning, an injury and
    // the roster moves the season made that day (July 4 holds none of the
    // league's own news: no month's vote closes, it is no All-Star break)
    ASSERT_TRUE(p->season);
    size_t moves95 = 0;
    for (const datagen::RosterMove& m : p->season->moves)
        moves95 += m.day == 95;
    const LeagueNews other = parseLeagueNews(news, "2027.95", team);
    EXPECT_EQ(other.newsFlash.size(), 5u + 1u + moves95);
    EXPECT_TRUE(parseLeagueNews(news, "2027.92", team).newsFlash.empty());
}

// Every score and big inning the news tells, of the set's day or of one of
// the three before, is one of the games that day played.
TEST(DemoPacket, NewsTellsTheGamesOfItsDays)
{
    auto p = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(smallDemo(), 96));
    ASSERT_TRUE(p->season);
    const LeagueData& d = p->league;
    const auto clubOf = [&](const std::string& name) {
        for (int t = 1; t <= d.gNumTeams; ++t)
            if (d.gTeamName.get(t) == name)
                return t;
        return 0;
    };
    const auto nickOf = [](const std::string& name) { return name.substr(name.rfind(' ') + 1); };
    const std::vector<std::string> innings = {"first", "second", "third",  "fourth", "fifth",
                                              "sixth", "seventh", "eighth", "ninth"};
    int scores = 0, bigInnings = 0;
    std::istringstream in(member(*p, "League_News.txt"));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // PER2027.95-1: text
        if (line.rfind("PER2027.", 0) != 0)
            continue;
        SCOPED_TRACE(line);
        const int day = std::stoi(line.substr(8));
        ASSERT_GE(day, 93);
        ASSERT_LE(day, 96);
        const std::string text = line.substr(line.find(": ") + 2);
        const std::vector<datagen::ReplayGame>& games = p->season->days[static_cast<size_t>(day)];
        const size_t beat = text.find(" beat the "), scored = text.find(" scored ");
        if (beat != std::string::npos) {
            const int winner = clubOf(text.substr(0, beat));
            ASSERT_GT(winner, 0);
            const std::string rest = text.substr(beat + 10); // "Nick a-b."
            const std::string nick = rest.substr(0, rest.rfind(' '));
            const std::string score = rest.substr(rest.rfind(' ') + 1);
            const int high = std::stoi(score), low = std::stoi(score.substr(score.find('-') + 1));
            const bool found = std::any_of(games.begin(), games.end(), [&](const datagen::ReplayGame& g) {
                const bool homeWon = g.hRuns() > g.vRuns();
                const int w = homeWon ? g.home : g.visitor, l = homeWon ? g.visitor : g.home;
                return w == winner && nickOf(d.gTeamName.get(l)) == nick && std::max(g.hRuns(), g.vRuns()) == high &&
                       std::min(g.hRuns(), g.vRuns()) == low;
            });
            EXPECT_TRUE(found) << "a game of day " << day;
            ++scores;
        } else if (scored != std::string::npos) {
            const int club = clubOf(text.substr(0, scored));
            ASSERT_GT(club, 0);
            const int runs = std::stoi(text.substr(scored + 8));
            const size_t the = text.find(" in the ");
            ASSERT_NE(the, std::string::npos);
            const std::string word = text.substr(the + 8, text.find(' ', the + 8) - (the + 8));
            const auto at = std::find(innings.begin(), innings.end(), word);
            const size_t inning = at != innings.end() ? static_cast<size_t>(at - innings.begin())
                                                      : static_cast<size_t>(std::stoi(word) - 1);
            int best = 0;
            bool found = false;
            for (const datagen::ReplayGame& g : games) {
                for (size_t k = 0; k < g.vLine.size(); ++k)
                    best = std::max(best, g.vLine[k]);
                for (size_t k = 0; k < g.hLine.size(); ++k)
                    best = std::max(best, g.hLine[k]);
                found = found || (g.visitor == club && inning < g.vLine.size() && g.vLine[inning] == runs) ||
                        (g.home == club && inning < g.hLine.size() && g.hLine[inning] == runs);
            }
            EXPECT_TRUE(found) << "an inning of day " << day;
            EXPECT_EQ(runs, best) << "the day's biggest inning";
            ++bigInnings;
        }
    }
    EXPECT_EQ(scores, 4 * 4) << "four games of the set's day and of each day before";
    EXPECT_EQ(bigInnings, 4) << "the biggest inning of each day";
}

TEST(DemoSql, LiteralsKeepQuotesBackslashesAndLineEndsInside)
{
    const struct {
        std::string text, literal;
    } cases[] = {
        {"", "''"},
        {"plain", "'plain'"},
        {"O'Brien", "'O\\'Brien'"},
        {"a\\b", "'a\\\\b'"},
        {"x'; DROP TABLE `member`; --", "'x\\'; DROP TABLE `member`; --'"},
        {std::string("nul\0byte", 8), "'nul\\0byte'"},
        {"two\r\nlines", "'two\\r\\nlines'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(datagen::sqlLiteral(c.text), c.literal) << c.text;
    EXPECT_EQ(datagen::sqlHexLiteral(""), "''");
    EXPECT_EQ(datagen::sqlHexLiteral(std::string("\x00\x1f\xff", 3)), "0x001FFF");
}

TEST(DemoSql, RowsNameTheOwnersFranchiseWithItsPacketPassword)
{
    auto o = smallDemo();
    o.myTeam = 5;
    o.serverWideRows = false;
    auto cur = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day));
    auto next = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day + 1));
    const std::string sql = datagen::demoServerSql(o, *cur, *next, "ZIP");
    const std::string ownerRow = "(5001,1,'Testing','Testing',5,'" + cur->passwords[5] + "','" +
                                 cur->league.gTeamName.get(5) + "'";
    EXPECT_NE(sql.find(ownerRow), std::string::npos) << ownerRow;
    EXPECT_NE(sql.find("('commish','2027.97','Testing'),('demo_owner','2027.96','Testing')"), std::string::npos);
    EXPECT_NE(sql.find("'Z','0','2027_97_Testing.zip',0x5A4950"), std::string::npos);
    // the league's records, its last season's marks; those of all leagues are every league's
    const std::string records = datagen::sqlHexLiteral(datagen::demoRecordFile(o, *cur));
    EXPECT_NE(sql.find("'Testing','Y','0','LG_PERF.DB'," + records + ","), std::string::npos);
    EXPECT_EQ(sql.find("'Y1'"), std::string::npos);
    EXPECT_EQ(sql.find("`version`"), std::string::npos) << "no server-wide rows were asked for";
    EXPECT_EQ(sql.find("`portal`"), std::string::npos);
    EXPECT_EQ(sql.find("`chat`"), std::string::npos) << "the lobby is every league's";
    // a text of the server is UTF-8: no byte of the single-byte career mark
    for (unsigned char c : sql)
        EXPECT_LT(c, 0x80);
    o.serverWideRows = true;
    const std::string all = datagen::demoServerSql(o, *cur, *next, "ZIP");
    EXPECT_NE(all.find("REPLACE INTO `version` (`major_version`,`version`) VALUES (2027,"), std::string::npos);
    EXPECT_NE(all.find("INSERT INTO `chat`"), std::string::npos);
    EXPECT_NE(all.find("'Y1','0','leaders.db'," + datagen::sqlHexLiteral(datagen::demoAllLeaguesRecordFile(o, *cur)) +
                       ","),
              std::string::npos);
}

// The chat's lobby holds a message with a picture attached, made without the
// program's assets, so that the attachment list and its viewer have one to show.
TEST(DemoSql, TheLobbyHoldsAMessageWithAPictureAttached)
{
    auto o = smallDemo();
    o.assets.clear();
    o.serverWideRows = true;
    auto cur = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day));
    auto next = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day + 1));
    const std::string sql = datagen::demoServerSql(o, *cur, *next, "ZIP");
    const size_t row = sql.find("INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`stamp`,`message`,`file`,"
                                "`filename`)");
    ASSERT_NE(row, std::string::npos);
    const std::string line = sql.substr(row, sql.find('\n', row) - row);
    EXPECT_NE(line.find(",'ballpark.jpg');"), std::string::npos) << line.substr(0, 200);
    // the file is a JPEG picture of some size: its start of image, then a frame
    EXPECT_NE(line.find(",0xFFD8FF"), std::string::npos) << line.substr(0, 200);
    EXPECT_GT(line.size(), 4000u);
}

TEST(DemoSql, BiographiesOfTheOwnersPlayersHoldQuotesAndALink)
{
    auto o = smallDemo();
    o.serverWideRows = false;
    auto cur = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day));
    auto next = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day + 1));
    const std::string sql = datagen::demoServerSql(o, *cur, *next, "ZIP");
    const LeagueData& d = cur->league;
    const auto bioOf = [&](int number) {
        const std::string head = "INSERT INTO `bios` (`pid`,`bio`) VALUES (" + std::to_string(number) + ",";
        const size_t at = sql.find(head);
        return at == std::string::npos ? std::string() : sql.substr(at, sql.find('\n', at) - at);
    };
    const std::string quoted = bioOf(d.gBatterNumber.get(o.myTeam, 0));
    EXPECT_NE(quoted.find("``"), std::string::npos) << quoted;
    EXPECT_NE(quoted.find(" `the glue` "), std::string::npos) << quoted;
    const std::string linked = bioOf(d.gBatterNumber.get(o.myTeam, 2));
    EXPECT_NE(linked.find("http://www.example.com/"), std::string::npos) << linked;
    EXPECT_NE(bioOf(d.gPitcherNumber.get(o.myTeam, 0)), "") << "the career-mode pitcher's";
    EXPECT_NE(sql.find("DELETE FROM `bios` WHERE `pid` IN ("), std::string::npos);
}

TEST(DemoSql, TheOwnersTradeOffersCarryTheirStatusAndMessage)
{
    auto o = smallDemo();
    o.myTeam = 5;
    o.serverWideRows = false;
    auto cur = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day));
    auto next = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day + 1));
    const std::string sql = datagen::demoServerSql(o, *cur, *next, "ZIP");
    std::vector<std::string> rows;
    for (size_t at = sql.find("INSERT INTO `trades8`"); at != std::string::npos;
         at = sql.find("INSERT INTO `trades8`", at + 1))
        rows.push_back(sql.substr(at, sql.find('\n', at) - at));
    ASSERT_EQ(rows.size(), 4u);
    // sent by the owner, received, accepted, withdrawn: the owner's team on one side of each
    const char* const status[] = {"|{OR-2027.96}{SE}|", "{DS}|", "{DS}{AC}|", "{SE}{WI}|"};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        EXPECT_NE(rows[i].find(",5,"), std::string::npos);
        EXPECT_NE(rows[i].find(status[i]), std::string::npos);
        EXPECT_EQ(countMarker(rows[i], "~"), 3) << "a four-field offer record";
        EXPECT_EQ(rows[i].substr(rows[i].size() - 3), "');") << "a message closes the row";
    }
}

// Splits at one separator, keeping empty fields.
std::vector<std::string> splitAt(const std::string& text, char sep)
{
    std::vector<std::string> out(1);
    for (char c : text)
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

bool allDigits(const std::string& t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A won-loss text: wins, "-", losses.
bool wonLoss(const std::string& t)
{
    const auto f = splitAt(t, '-');
    return f.size() == 2 && allDigits(f[0]) && allDigits(f[1]);
}

TEST(DemoSql, OpenFranchiseProfilesFollowTheProfileRowFormat)
{
    auto o = smallDemo();
    auto cur = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day));
    const LeagueData& d = cur->league;
    const std::vector<datagen::FolderSeason>& seasons = datagen::folderSeasons(o.size, o.seed);
    ASSERT_EQ(static_cast<int32_t>(seasons.size()), datagen::seasonsOfSize(o.size));
    for (int t = 1; t <= d.gNumTeams; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const datagen::FranchiseProfile p = datagen::franchiseProfile(d, t, seasons);
        for (const std::string* players : {&p.batters, &p.pitchers}) {
            const auto entries = splitAt(*players, '|');
            EXPECT_EQ(entries.size(), 4u) << *players;
            std::set<int> featuredIds; // each player featured once
            for (const std::string& e : entries) {
                const auto f = splitAt(e, ':');
                ASSERT_EQ(f.size(), 5u) << e;
                for (const std::string& field : f)
                    EXPECT_TRUE(allDigits(field)) << e;
                const int id = std::atoi(f[3].c_str());
                ASSERT_GT(id, 0) << e;
                EXPECT_TRUE(featuredIds.insert(id).second) << "featured twice: " << *players;
                EXPECT_GT(std::atoi(f[4].c_str()), 0) << e;
                // featured pitchers are pitchers of the data folder, featured batters batters
                ASSERT_LE(id, static_cast<int>(seasons.size())) << e;
                const int pool = seasons[static_cast<size_t>(id - 1)].pool;
                if (players == &p.pitchers)
                    EXPECT_TRUE(pool >= 1 && pool <= 5) << e << " pool " << pool;
                else
                    EXPECT_TRUE(pool >= 6 && pool <= 13) << e << " pool " << pool;
            }
        }
        const auto park = splitAt(p.park, ',');
        ASSERT_EQ(park.size(), 5u) << p.park;
        EXPECT_EQ(d.gTeamPark.get(t).rfind(p.park + ",", 0), 0u) << "the league's own park";
        const int city = std::atoi(park[3].c_str()), record = std::atoi(park[4].c_str());
        EXPECT_TRUE(city >= 1 && city <= 67) << p.park;
        EXPECT_TRUE(record >= 1) << p.park;
        // this season's record and the last season's, the five before them
        // (which no game of the league plays) empty, then the incentive
        const auto pedigree = splitAt(p.pedigree, '|');
        ASSERT_EQ(pedigree.size(), 9u) << p.pedigree;
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(wonLoss(pedigree[static_cast<size_t>(i)])) << p.pedigree;
        for (int i = 2; i < 8; ++i)
            EXPECT_EQ(pedigree[static_cast<size_t>(i)], "") << p.pedigree;
        EXPECT_TRUE(allDigits(pedigree[8])) << p.pedigree;
    }
}

TEST(DemoSql, LeagueToJoinLeavesTheOwnersTeamOpenAndArchivesEarlierSets)
{
    auto o = smallDemo();
    o.serverWideRows = false;
    auto cur = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day));
    auto next = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, o.day + 1));
    const std::vector<datagen::ArchivedSet> archive = {{"2027_96_Testing.zip", "PK", "Box_2027_96.csv", "BX"}};
    for (const bool holds : {true, false}) {
        o.ownerHoldsTeam = holds;
        const std::string sql = datagen::demoServerSql(o, *cur, *next, "ZIP", archive);
        const std::string team = "(" + std::string(holds ? "5001" : "0") + ",1,'Testing','Testing'," +
                                 std::to_string(o.myTeam) + ",";
        EXPECT_NE(sql.find(team), std::string::npos) << team;
        const std::string profile = "INSERT INTO `orphans` (`lg`,`tm`,`batters`,`pitchers`,`park`,`pedigree`) VALUES "
                                    "('Testing'," + std::to_string(o.myTeam) + ",";
        EXPECT_EQ(sql.find(profile) != std::string::npos, !holds) << "an open franchise has its profile";
        EXPECT_NE(sql.find("VALUES ('Testing','2027_96_Testing.zip','Box_2027_96.csv',0x504B,0x4258);"),
                  std::string::npos);
    }
}

TEST(DemoFolder, HoldsTheDataFolderTheInstalledLeagueAndTheServerRows)
{
    hlxtest::TempDir tmp;
    auto o = smallDemo();
    o.folder = tmp.path() / "demo";
    tmp.write("assets/skn/own.png", "picture");
    o.assets = tmp.path() / "assets";
    datagen::DemoSummary s;
    std::string error;
    ASSERT_TRUE(datagen::generateDemo(o, &s, &error)) << error;
    EXPECT_EQ(s.currentSet, "2027.96");
    EXPECT_EQ(s.newerSet, "2027.97");
    ASSERT_EQ(s.teamNames.size(), 25u);
    const fs::path data = o.folder / "data";
    for (const char* f : {"dat/db1_struct.db", "dat/AT_INDEX.DB", "dat/ca.pem", "dat/graph_anchors.csv",
                          "portal/demo_welcome.png", "Leagues/Testing/2027_96_Testing.zip", "Leagues/Testing/settings.hlx"})
        EXPECT_TRUE(fs::is_regular_file(data / f)) << f;
    // the league's pictures, and the ones a custom league shows (the main
    // window's league picture, the reports' header)
    for (const char* f : {"portal/Testing.jpg", "portal/Testing-header.jpg", "portal/Custom.jpg",
                          "portal/Custom-header.jpg"})
        EXPECT_GT(fs::file_size(data / f), 1000u) << f;
    EXPECT_TRUE(fs::is_regular_file(o.folder / "packets" / "2027_97_Testing.zip"));
    // the record files as if fetched once: the server's rows
    EXPECT_EQ(hlxtest::readFile(data / "Leagues" / "Testing" / "LG_PERF.DB"),
              datagen::demoRecordFile(o, datagen::demoPacket(o, o.day)));
    // the records of all leagues: the hosted leagues' own marks (the demo
    // league's and the open league's last seasons), ranked together, none of
    // a league the server does not host
    const datagen::GeneratedPacket open = datagen::demoOpenPacket(o);
    const std::string allRecords = hlxtest::readFile(data / "dat" / "leaders.db");
    EXPECT_EQ(allRecords, datagen::demoAllLeaguesRecordFile(o, datagen::demoPacket(o, o.day), &open));
    RecordTables all;
    ASSERT_EQ(parseRecordFile(allRecords, all), kRecordFileLines);
    std::map<std::string, int> marksOf;
    for (int category = 1; category <= kRecordCategories; ++category)
        for (int rank = 1; rank <= kRecordRanks; ++rank)
            for (const bool team : {false, true}) {
                const std::string& line = (team ? all.team : all.individual).entry(rank, category);
                if (!isEmptyRecordSlot(line))
                    ++marksOf[recordLineField(line, team ? 5 : 4)];
            }
    ASSERT_EQ(marksOf.size(), 2u);
    EXPECT_GT(marksOf["Testing"], 200);
    EXPECT_GT(marksOf[datagen::demoOpenLeagueAlias(o)], 200);
    // the home run record is the better of the two leagues' own
    RecordTables own, openOwn;
    parseRecordFile(datagen::demoRecordFile(o, datagen::demoPacket(o, o.day)), own);
    datagen::DemoOptions openOptions = o;
    openOptions.alias = datagen::demoOpenLeagueAlias(o);
    parseRecordFile(datagen::demoRecordFile(openOptions, open), openOwn);
    EXPECT_EQ(std::stoi(recordLineField(all.individual.entry(1, 45), 1)),
              std::max(std::stoi(recordLineField(own.individual.entry(1, 45), 1)),
                       std::stoi(recordLineField(openOwn.individual.entry(1, 45), 1))));
    // the program folder: the program's own pictures and every class-level badge
    EXPECT_TRUE(fs::is_regular_file(o.folder / "program" / "skn" / "own.png"));
    for (const char* badge : datagen::kClassLevelPictures)
        EXPECT_GT(fs::file_size(o.folder / "program" / "Graphics" / badge), 1000u) << badge;
    EXPECT_FALSE(fs::exists(data / "Leagues" / "Testing" / "2027_97_Testing.zip")) << "the newer set waits on the server";
    // the league's archive holds the box scores of every date the owner's club has played
    {
        const datagen::GeneratedPacket current = datagen::demoPacket(o, o.day);
        const LeagueData& d = current.league;
        int archived = 0;
        for (int day = 1; day <= o.day; ++day) {
            const std::string keys = numberedField(d.gScheduleText.get(d.gMyTeam, day), 4, ',');
            if (keys.empty())
                continue;
            const fs::path box = data / "Leagues" / "Testing" / "Archive" / ("Box_2027_" + std::to_string(day) + ".csv");
            ASSERT_TRUE(fs::is_regular_file(box)) << day;
            const BoxScoreParse parsed = parseBoxScoreList(hlxtest::readFile(box));
            for (const std::string& key : splitText(keys, '|')) {
                const int game = std::stoi(numberedField(key, 3, '.')) - 1;
                EXPECT_NE(parsed.list.gameKey(game).find(d.gTeamName.get(d.gMyTeam)), std::string::npos) << key;
            }
            ++archived;
        }
        EXPECT_GT(archived, 70);
    }
    // the server's archive rows name bare box score files, as the owner's archive list shows them
    const std::string sql = hlxtest::readFile(o.folder / "demo.sql");
    EXPECT_NE(sql.find("'Box_2027_95.csv'"), std::string::npos);
    EXPECT_EQ(sql.find("Archive\\\\"), std::string::npos);
    // the owner's custom league beside the demo league: its packet installed, its row ready on the server
    // (the launcher lists the installed leagues by name and opens on the
    // first: the demo league's name comes before its custom league's)
    EXPECT_LT(upperAscii(datagen::DemoOptions().alias), upperAscii(datagen::DemoOptions().customAlias));
    const datagen::GeneratedPacket custom = datagen::demoCustomPacket(o);
    EXPECT_EQ(custom.league.gNumTeams, 16);
    {
        // its box score list is the sim day's games as played, in the list's
        // layout: Latest Scores has games of the owner's club to show
        std::string box;
        for (const auto& [name, bytes] : custom.members)
            if (name == "Boxscore.csv")
                box = bytes;
        const BoxScoreParse parsed = parseBoxScoreList(box);
        ASSERT_FALSE(parsed.failed);
        EXPECT_GT(parsed.games, 0);
        std::string summary;
        EXPECT_GT(scoreSlideCheckOn(parsed.list, parsed.games, custom.league, 2, summary), 0);
        EXPECT_NE(summary.find(custom.league.gTeamName.get(custom.league.gMyTeam)), std::string::npos);
    }
    EXPECT_TRUE(fs::is_regular_file(data / "Leagues" / "MyCustom" / custom.fileName));
    EXPECT_NE(sql.find("'Completed','Custom_demo_owner-01','MyCustom'," + datagen::sqlLiteral(custom.league.gPacketId) +
                       ",'Active','X'"),
              std::string::npos);
    EXPECT_EQ(hlxtest::readFile(o.folder / "demo-account"), "username=demo_owner\nuserid=5001\nemail=demo.owner@example.com\nalias=Testing\nteam=1\n");
    // the owner's draft card, in its own file's layout: players with bids
    const fs::path card = data / "Leagues" / "Testing" / (team8(s.teamName) + ".dra");
    ASSERT_TRUE(fs::is_regular_file(card));
    LeagueData cardArrays;
    parseDraftCard(hlxtest::readFile(card), cardArrays);
    int picks = 0, bids = 0;
    for (int i = 1; i <= 32; ++i) {
        picks += !cardArrays.gDraftCardPick.get(i).empty();
        bids += cardArrays.gDraftCardPickNo.get(i) > 0;
    }
    EXPECT_GT(picks, 0);
    EXPECT_GT(bids, 0);
    // a second run over the same folder leaves one packet in the league folder
    // and the card as the owner left it
    tmp.write("demo/data/Leagues/Testing/" + team8(s.teamName) + ".dra", "edited");
    ASSERT_TRUE(datagen::generateDemo(o, &s, &error)) << error;
    EXPECT_EQ(hlxtest::readFile(card), "edited");
    int zips = 0;
    for (const auto& e : fs::directory_iterator(data / "Leagues" / "Testing"))
        zips += e.path().extension() == ".zip";
    EXPECT_EQ(zips, 1);
}

// Every file of a folder, by relative path: its size, time of writing and a
// hash of its bytes.
std::map<std::string, std::string> folderFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[fs::relative(e.path(), folder).string()] =
                std::to_string(e.file_size()) + " " + std::to_string(e.last_write_time().time_since_epoch().count()) +
                " " + std::to_string(std::hash<std::string>{}(hlxtest::readFile(e.path())));
    return files;
}

// A demo given a data folder generated already takes it: the demo's data
// folder holds its files (the large ones linked) beside the demo's own, and
// the given folder is left as it was, also by a second run over the demo.
TEST(DemoFolder, TakesTheDataFolderItIsGivenWithoutWritingIntoIt)
{
    hlxtest::TempDir tmp;
    auto o = smallDemo();
    datagen::DataFolderOptions df;
    df.folder = tmp.path() / "given";
    df.size = o.size;
    df.seed = o.seed;
    df.photos = o.photos;
    std::string error;
    ASSERT_TRUE(datagen::generateDataFolder(df, nullptr, &error)) << error;
    const auto given = folderFiles(df.folder);
    ASSERT_GT(given.size(), 10u);
    o.folder = tmp.path() / "demo";
    o.dataFrom = df.folder;
    o.day = 3; // a short archive: the data folder is what is looked at
    o.customAlias.clear();
    const fs::path data = o.folder / "data";
    const datagen::GeneratedPacket open = datagen::demoOpenPacket(o);
    const std::string allRecords = datagen::demoAllLeaguesRecordFile(o, datagen::demoPacket(o, o.day), &open);
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(datagen::generateDemo(o, nullptr, &error)) << error;
        EXPECT_EQ(folderFiles(df.folder), given) << "the given folder is as it was";
        int linked = 0;
        for (const auto& [name, file] : given) {
            ASSERT_TRUE(fs::is_regular_file(data / name)) << name;
            const bool link = fs::equivalent(data / name, df.folder / name);
            linked += link;
            // the player database is the demo's own: it renames a few players
            if (name == "dat/db1_struct.db") {
                EXPECT_FALSE(link);
                EXPECT_EQ(fs::file_size(data / name), fs::file_size(df.folder / name));
                continue;
            }
            // the records of all leagues are the demo's hosted leagues'
            if (name == "dat/leaders.db") {
                EXPECT_FALSE(link);
                EXPECT_EQ(hlxtest::readFile(data / name), allRecords);
                continue;
            }
            EXPECT_TRUE(hlxtest::readFile(data / name) == hlxtest::readFile(df.folder / name)) << name;
            // the files the program locks are its own
            if (name == "dat/rankings.db" || name == "dat/id_structure.db") {
                EXPECT_FALSE(link) << name;
            }
        }
        EXPECT_GT(linked, 0) << "the large files are links";
        for (const char* f :
             {"Leagues/Testing/2027_3_Testing.zip", "Leagues/Testing/LG_PERF.DB", "portal/demo_welcome.png"})
            EXPECT_TRUE(fs::is_regular_file(data / f)) << f;
        EXPECT_TRUE(fs::is_regular_file(o.folder / "demo.sql"));
    }
    // a file of the demo's data folder written over is the demo's own
    tmp.write("demo/data/dat/ca.pem", "another certificate");
    EXPECT_EQ(folderFiles(df.folder), given);
    // a folder that holds no data folder is refused
    o.dataFrom = tmp.path() / "nothing";
    fs::create_directories(o.dataFrom);
    EXPECT_FALSE(datagen::generateDemo(o, nullptr, &error));
    EXPECT_NE(error.find("no generated data folder"), std::string::npos) << error;
}

TEST(DemoFolder, RefusesAnAliasThatIsNotOneFolderName)
{
    hlxtest::TempDir tmp;
    for (const char* alias : {"", "..", "a/b", "a\\b", "with space", "x.y"}) {
        auto o = smallDemo();
        o.folder = tmp.path() / "demo";
        o.alias = alias;
        std::string error;
        EXPECT_FALSE(datagen::generateDemo(o, nullptr, &error)) << alias;
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
