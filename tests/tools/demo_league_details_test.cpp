// Details of the demo league a fan who follows the game would check: every
// club plays in a park of its own name, no two clubs in one park under two of
// its names, no club visits a park again within a week, a streak of the
// record book is dated by the games it is made of, the members of a result
// packet carry the times their files were made, an unchanged file its
// earlier time, and the league's own news is posted once, on the day it
// happens.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "demo.h"
#include "demo_season_fixture.h"
#include "season_model.h"
#include "season_play.h"
#include "leaguedata/recordfile.h"
#include "platform/strings.h"
#include "platform/unzip.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

// (named: the suites of the folder are built as one unit)
namespace demo_league_details_test {

datagen::DemoOptions detailsDemo() { return hlxtest::smallSeasonDemo("Details"); }

const datagen::GeneratedPacket& currentSet()
{
    static const auto made = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(detailsDemo(), hlxtest::kSimDay));
    return *made;
}

// The park names of a league's clubs (field 1 of each home park text), by club.
std::vector<std::string> parkNames(const LeagueData& d)
{
    std::vector<std::string> out;
    for (int t = 1; t <= d.gNumTeams; ++t)
        out.push_back(numberedField(d.gTeamPark.get(t), 1, ','));
    return out;
}

// A day of the season as the record book dates a mark: "2026-04-11".
std::string dateOf(int season, int day)
{
    const datagen::CalendarDay c = datagen::calendarDay(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", season, c.month, c.mday);
    return text;
}

// A league has no two parks of one name: the demo league's clubs and its
// open league's each play in a park of a name of its own.
TEST(DemoDetails, EachClubPlaysInAParkOfItsOwnName)
{
    const datagen::GeneratedPacket open = datagen::demoOpenPacket(detailsDemo());
    for (const datagen::GeneratedPacket* league : {&currentSet(), &open}) {
        const LeagueData* d = &league->league;
        const std::vector<std::string> names = parkNames(*d);
        ASSERT_GE(names.size(), 16u);
        std::map<std::string, int> clubs;
        for (size_t t = 0; t < names.size(); ++t) {
            EXPECT_FALSE(names[t].empty()) << "club " << t + 1;
            ++clubs[names[t]];
        }
        for (const auto& [name, count] : clubs)
            EXPECT_EQ(count, 1) << name << " is the park of " << count << " clubs of " << league->fileName;
    }
}

// The record book's longest winning streak of each club (team category 94)
// is the longest run of wins of its games in the last season, dated the day
// of the run's last game; a doubleheader's games count as two.
TEST(DemoDetails, TheRecordBooksStreaksAreDatedByTheirGames)
{
    const datagen::GeneratedPacket& g = currentSet();
    ASSERT_TRUE(g.season && g.season->previous);
    const datagen::SeasonModel& s = g.season->previous->season;
    // each club's games in order, and each run of wins: its length and its last game's day
    std::map<std::string, std::vector<std::pair<int, int>>> runs; // club -> (length, last day)
    std::map<std::string, int> longest;
    std::vector<int> run(static_cast<size_t>(s.teams) + 1, 0);
    for (int day = 1; day <= datagen::kRegularSeasonDays && day < static_cast<int>(s.days.size()); ++day)
        for (const datagen::ReplayGame& game : s.days[static_cast<size_t>(day)]) {
            if (game.vLine.empty())
                continue;
            for (const int t : {game.visitor, game.home}) {
                const bool won = (t == game.home) == (game.hRuns() > game.vRuns());
                int& r = run[static_cast<size_t>(t)];
                r = won ? r + 1 : 0;
                const std::string club = g.league.gTeamName.get(t);
                if (r > 0)
                    runs[club].push_back({r, day});
                longest[club] = std::max(longest[club], r);
            }
        }
    RecordTables book;
    ASSERT_GT(parseRecordFile(datagen::demoRecordFile(detailsDemo(), g), book), 0);
    int read = 0;
    for (int rank = 1; rank <= kRecordRanks; ++rank) {
        const std::string& line = book.team.entry(rank, 94);
        if (isEmptyRecordSlot(line))
            continue;
        ++read;
        const std::string club = recordLineField(line, 2);
        const int length = std::atoi(recordLineField(line, 1).c_str());
        ASSERT_TRUE(longest.count(club)) << line;
        EXPECT_EQ(length, longest[club]) << line;
        // the date is the day a run of that length reached it
        std::set<std::string> dates;
        for (const auto& [n, day] : runs[club])
            if (n == length)
                dates.insert(dateOf(s.season, day));
        EXPECT_TRUE(dates.count(recordLineField(line, 6))) << line;
    }
    EXPECT_EQ(read, 20);
}

// The members of the demo's result packets carry the times their files were
// made, as the import leaves them on the unpacked files: each set's changed
// files the time of the sim event that made the set, later than the set
// before's, a file the event left as it was the time it had in the set
// before; none later than the machine's clock.
TEST(DemoDetails, APacketsMembersCarryTheTimesTheirFilesWereMade)
{
    hlxtest::TempDir tmp;
    datagen::DemoOptions o = detailsDemo();
    o.folder = tmp.path() / "demo";
    o.openLeague = false;
    std::string error;
    ASSERT_TRUE(datagen::generateDemo(o, nullptr, &error)) << error;
    const std::time_t now = std::time(nullptr);
    const fs::path packets = o.folder / "packets";
    // each set's files as the import unpacks them: bytes and last-write time
    struct File {
        std::string bytes;
        std::time_t madeAt = 0;
    };
    std::map<std::string, File> sets[2];
    for (int k = 0; k < 2; ++k) {
        const int day = hlxtest::kSimDay + k;
        const fs::path into = tmp.path() / ("set" + std::to_string(day));
        const std::string zip = (packets / ("2027_" + std::to_string(day) + "_Details.zip")).string();
        ASSERT_GE(unzipToFolder(zip, into.string() + "/"), 7) << zip;
        for (const auto& e : fs::directory_iterator(into)) {
            struct stat st {};
            ASSERT_EQ(::stat(e.path().c_str(), &st), 0) << e.path();
            sets[k][e.path().filename().string()] = {hlxtest::readFile(e.path()), st.st_mtime};
        }
    }
    int changed = 0, kept = 0;
    for (const auto& [name, newer] : sets[1]) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sets[0].count(name));
        const File& before = sets[0].at(name);
        EXPECT_LE(newer.madeAt, now);
        EXPECT_LE(before.madeAt, now);
        // made in the last days, by the sim events the league's calendar runs
        EXPECT_GT(before.madeAt, now - 4 * 86400);
        if (newer.bytes == before.bytes) {
            ++kept;
            EXPECT_EQ(newer.madeAt, before.madeAt);
        } else {
            ++changed;
            EXPECT_GT(newer.madeAt, before.madeAt);
        }
    }
    // the league cluster changes with every set, the draft results of a past draft do not
    EXPECT_GE(changed, 1);
    EXPECT_GE(kept, 1);
}

// The league's own news (the Player of the Month's vote closing, the draft
// seeding, the owners' vote) is news once, on the day of the league's
// calendar it happens. Over the season's sets, each day's news file holding
// the postings of its set and of the three before: no file tells one of them
// twice; the vote's closing is posted once a month, by the set before the
// month's last one (whose sim event closes it); the seeding and the owners'
// vote once, both by the set of the All-Star break, an off day of July.
TEST(DemoDetails, TheLeaguesOwnNewsIsPostedOnceOnTheDayItHappens)
{
    const datagen::DemoOptions o = detailsDemo();
    // the news the sets carry, as the loaded set's packet carries its own
    ASSERT_EQ(datagen::demoNews(o, currentSet(), hlxtest::kSimDay),
              hlxtest::packetMember(currentSet(), "League_News.txt"));
    // the season played to its last day
    const auto played =
        std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, datagen::kRegularSeasonDays));
    ASSERT_TRUE(played->season);
    const std::set<std::string> own = {"AWD", "SEE", "LCV"};
    std::map<std::string, std::set<int>> setsOf; // "AWD: text" -> the sets that posted it
    for (int day = 1; day <= datagen::kRegularSeasonDays; ++day) {
        std::map<std::string, int> told;
        for (std::string line : splitText(datagen::demoNews(o, *played, day), '\n')) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // AWD2027.90-7: text
            if (line.size() < 9 || !own.count(line.substr(0, 3)))
                continue;
            ASSERT_EQ(line.compare(3, 5, "2027."), 0) << line;
            ASSERT_NE(line.find(": "), std::string::npos) << line;
            const int set = std::atoi(line.c_str() + 8);
            const std::string posting = line.substr(0, 3) + ": " + line.substr(line.find(": ") + 2);
            EXPECT_EQ(++told[posting], 1) << "the news of day " << day << " tells it again: " << posting;
            EXPECT_LE(set, day) << line;
            EXPECT_GT(set, day - 4) << line;
            setsOf[posting].insert(set);
        }
    }
    // the sets before the months' last ones, April's to September's
    std::set<int> eves;
    for (int day = 2; day <= datagen::kRegularSeasonDays; ++day)
        if (datagen::calendarDay(day + 1).month != datagen::calendarDay(day).month)
            eves.insert(day - 1);
    ASSERT_EQ(eves.size(), 6u);
    std::map<std::string, std::set<int>> byCode;
    for (const auto& [posting, sets] : setsOf)
        byCode[posting.substr(0, 3)].insert(sets.begin(), sets.end());
    for (const std::string& code : own)
        EXPECT_EQ(std::count_if(setsOf.begin(), setsOf.end(),
                                [&](const auto& p) { return p.first.compare(0, 3, code) == 0; }),
                  1)
            << code << ": one posting";
    EXPECT_EQ(byCode["AWD"], eves) << "the Player of the Month's vote closes once a month";
    ASSERT_EQ(byCode["SEE"].size(), 1u) << "the draft seeding is posted by one set";
    EXPECT_EQ(byCode["LCV"], byCode["SEE"]) << "the owners vote at the All-Star break";
    const int allStarBreak = *byCode["SEE"].begin();
    EXPECT_EQ(datagen::calendarDay(allStarBreak).month, 7) << allStarBreak;
    ASSERT_LT(allStarBreak, static_cast<int>(played->season->days.size()));
    EXPECT_TRUE(played->season->days[static_cast<size_t>(allStarBreak)].empty()) << "no games at the break";
}

// The demo whose seasons a case reads: the small one the tests use, or with
// HLX_DEMO_TOTALS=full in the environment the full one scripts/demo makes.
const datagen::GeneratedPacket& readDemo()
{
    const char* which = std::getenv("HLX_DEMO_TOTALS");
    if (which == nullptr || std::string(which) != "full")
        return currentSet();
    static const auto made = [] {
        datagen::DemoOptions o; // datagen demo DIR, as scripts/demo runs it
        o.photos = false;
        o.day = hlxtest::kSimDay;
        return std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(o, hlxtest::kSimDay));
    }();
    return *made;
}

// No club of the demo's seasons visits a park again a week or less after
// its last visit there: this season's schedule and the previous one's.
TEST(DemoDetails, NoClubVisitsAParkTwiceWithinAWeek)
{
    const datagen::GeneratedPacket& g = readDemo();
    ASSERT_TRUE(g.season && g.season->previous);
    for (const datagen::SeasonModel* s :
         {static_cast<const datagen::SeasonModel*>(g.season.get()), &g.season->previous->season}) {
        SCOPED_TRACE(s->season);
        EXPECT_GE(s->teams, 16);
        for (const std::string& visit : hlxtest::revisitsWithinAWeek(*s))
            ADD_FAILURE() << visit;
    }
}

// Parks that are one park under the names of its years, as a fan knows
// them: no two clubs of a league play in one of them under two names.
TEST(DemoDetails, NoTwoClubsPlayInOneParkUnderTwoNames)
{
    const std::vector<std::set<std::string>> oneParks = {
        {"San Diego Stadium", "Jack Murphy Stadium"},
        {"Navin Field", "Tiger Stadium"},
        {"Weeghman Park", "Cubs Park", "Wrigley Field"},
        {"Royals Stadium", "Kauffman Stadium"},
        {"New Comiskey Park", "Guaranteed Rate Field"},
        {"Muehlebach Field", "KC Municipal Stadium"},
        {"Huntingdon Dozidevo Grounds", "National League Park", "Baker Bowl"},
        {"Rickwood Field I", "Rickwood Field II"},
    };
    const auto check = [&oneParks](const std::vector<std::string>& names, const std::string& league) {
        for (const std::set<std::string>& park : oneParks) {
            std::vector<std::string> clubs;
            for (size_t t = 0; t < names.size(); ++t)
                if (park.count(names[t]))
                    clubs.push_back("club " + std::to_string(t + 1) + " (" + names[t] + ")");
            std::string who;
            for (const std::string& c : clubs)
                who += (who.empty() ? "" : ", ") + c;
            EXPECT_LE(clubs.size(), 1u) << league << ": " << who << " play in one park";
        }
    };
    const datagen::GeneratedPacket open = datagen::demoOpenPacket(detailsDemo());
    for (const datagen::GeneratedPacket* league : {&currentSet(), &open})
        check(parkNames(league->league), league->fileName);
    // the demo scripts/demo makes: its 24 clubs on the full data folder
    datagen::DemoOptions full;
    LeagueData d;
    createLeagueArrays(d);
    d.gNumTeams = 24;
    datagen::shapeDemoParks(d, {full.size, full.seed, datagen::kDemoSeasonBoundary});
    const std::vector<std::string> names = parkNames(d);
    ASSERT_EQ(names.size(), 24u);
    for (const std::string& name : names)
        EXPECT_FALSE(name.empty());
    check(names, "the full demo");
}

} // namespace demo_league_details_test
