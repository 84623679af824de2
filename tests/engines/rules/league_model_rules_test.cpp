// The team rules over the generated league and its result packet: schedules
// that agree between the two teams of a game, calendar dates, reserve entries
// and the owner's note, and the demo league's calendar and matchups.
#include <gtest/gtest.h>

#include "datagen/lib/league_model.h"
#include "datagen/lib/demo.h"
#include "datagen/lib/packet.h"
#include "engines/rules/counts.h"
#include "engines/rules/reserves.h"
#include "engines/rules/upcoming.h"
#include "support/league_models.h"

namespace {

std::string field(const std::string& text, int n, char sep = ',')
{
    size_t from = 0;
    for (int i = 1; i < n; ++i) {
        from = text.find(sep, from);
        if (from == std::string::npos)
            return std::string();
        ++from;
    }
    return text.substr(from, text.find(sep, from) == std::string::npos ? std::string::npos
                                                                          : text.find(sep, from) - from);
}

const LeagueData& modelLeague()
{
    LeagueModelOptions o;
    o.teams = 7;
    o.seed = 11;
    o.myTeam = 3;
    return hlxtest::generatedLeague(o);
}

} // namespace

TEST(LeagueModelRules, BothTeamsOfAGameHoldTheSameEntry)
{
    const LeagueData& d = modelLeague();
    int games = 0, doubleHeaders = 0, played = 0;
    for (int day = 1; day <= kScheduleDays; ++day)
        for (int t = 1; t <= d.gNumTeams; ++t) {
            const std::string e = d.gScheduleText.get(t, day);
            if (e.empty())
                continue;
            ++games;
            const std::string sides = field(e, 2);
            const int away = std::stoi(sides.substr(0, sides.find('@')));
            const int home = std::stoi(sides.substr(sides.find('@') + 1));
            ASSERT_TRUE(away == t || home == t) << e;
            const int opp = std::stoi(field(e, 3));
            ASSERT_EQ(opp, away == t ? home : away) << e;
            const std::string o = d.gScheduleText.get(opp, day);
            EXPECT_EQ(field(o, 2), sides) << day;
            EXPECT_EQ(std::stoi(field(o, 3)), t) << day;
            EXPECT_EQ(field(o, 4), field(e, 4)) << day;
            const bool dh = e.find("(2)") != std::string::npos;
            doubleHeaders += dh;
            EXPECT_EQ(field(e, 4).find('|') != std::string::npos, dh) << e;
            if (day < d.gTodayIndex) {
                ++played;
                const std::string r = field(e, 5, ','), ro = field(o, 5, ',');
                EXPECT_NE(field(r, 1, '|'), field(ro, 1, '|')) << e << " / " << o; // one wins, one loses
                const std::string s = field(field(e, 6), 1, '|'), so = field(field(o, 6), 1, '|');
                EXPECT_EQ(s.substr(s.find('-') + 1) + "-" + s.substr(0, s.find('-')), so) << e << " / " << o;
            } else {
                EXPECT_EQ(field(field(e, 7), 1, '|'), "0-0") << e;
            }
        }
    EXPECT_GT(games, 500);
    EXPECT_GT(doubleHeaders, 0);
    EXPECT_GT(played, 0);
}

TEST(LeagueModelRules, DatesReservesAndTheOwnersNoteReadAsTheRulesExpect)
{
    const LeagueData& d = modelLeague();
    const std::pair<int, const char*> dates[] = {{1, "Apr 1"},  {19, "Apr 19"}, {30, "Apr 30"}, {31, "May 1"},
                                                 {91, "Jun 30"}, {92, "Jul 1"}, {183, "Sep 30"}, {184, "Oct 1"}};
    for (const auto& [day, text] : dates)
        EXPECT_EQ(d.gDayDate.get(day), text) << day;

    const std::string names = playerNamesOf(d, d.gTeamNote.get(d.gMyTeam));
    EXPECT_NE(names, "None");
    EXPECT_NE(names.find(", "), std::string::npos) << names;

    LeagueData open = d;
    open.gDayDate.set(open.gTodayIndex, "Apr 20");
    open.gReserveRoster = "Traditional";
    const ReserveSlotText t = reserveSlotTextOf(open, 2, [](int) { return 0; });
    EXPECT_NE(t.status.find("30 Day call up order issued."), std::string::npos) << t.status;
    EXPECT_EQ(t.options.rfind("Short-Term Options\r\n", 0), 0u) << t.options;
    EXPECT_NE(t.options.find("Long-Term Option"), std::string::npos) << t.options;
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_FALSE(reserveSlotTextOf(open, slot, [](int) { return 0; }).status.empty()) << slot;

    // a regular-season day: games ahead, every matchup possible
    LeagueData season = d;
    season.gTodayIndex = 40;
    const UpcomingGames u = upcomingGamesOf(season);
    EXPECT_TRUE(u.invalid.empty());
    EXPECT_GE(u.rows.size(), 15u);
    int withGame = 0;
    for (int h : u.hosts)
        withGame += h > 0;
    EXPECT_GE(withGame, 10);
}

TEST(LeagueModelRules, DemoPhaseIsItsCalendarsNextSimEventAndItsMatchupsHold)
{
    datagen::DemoOptions o;
    const datagen::GeneratedPacket g = datagen::demoPacket(o, o.day);
    const LeagueData& d = g.league;
    EXPECT_EQ(d.gLeagueSetting.get(1), d.gCalendarEvent.get(1));
    // the event sims two dates, so that the owner's checks cover two games
    EXPECT_NE(d.gLeagueSetting.get(1).find(",dates=2"), std::string::npos) << d.gLeagueSetting.get(1);
    EXPECT_NE(g.cluster.find("\r\n" + d.gLeagueSetting.get(1) + "\r\n"), std::string::npos);
    for (int today : {1, 50, 150, 200}) {
        LeagueData at = d;
        at.gTodayIndex = today;
        const UpcomingGames u = upcomingGamesOf(at);
        EXPECT_TRUE(u.invalid.empty()) << today << ": " << u.invalid.front();
        EXPECT_FALSE(u.rows.empty()) << today;
    }
}
