// The owner's upcoming-games rows with the rotation's starters, and how many
// of them the roster checks cover, over a four-team league made inline.
#include <gtest/gtest.h>

#include "engines/rules/upcoming.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"

namespace {

constexpr int kOwner = 2;
constexpr int kToday = 10;

// Owner 2: day 10 at team 3, day 11 at home to team 1, a double-header at
// team 4 on day 12, day 13 off, an entry on day 14 whose opponent is not the
// other side, nothing after.
struct ScheduleLeague {
    LeagueData d;
    ScheduleLeague()
    {
        createLeagueArrays(d);
        d.gNumTeams = 4;
        d.gMyTeam = kOwner;
        d.brLimit = 3;
        d.prLimit = 4;
        d.gTodayIndex = kToday;
        const char* names[] = {"", "Alpha", "Bravo", "Cedar", "Delta"};
        for (int t = 1; t <= 4; ++t) {
            d.gTeamName.set(t, names[t]);
            d.gTeamPark.set(t, std::string(names[t]) + " Field,1920,1,2," + std::to_string(10 + t) +
                                   ",0,0,10" + std::to_string(t) + ",9" + std::to_string(t) + ",1" +
                                   std::to_string(t) + "5");
            d.gTeamRecord.set(1, t, 1, 10 + t);
            d.gTeamRecord.set(1, t, 2, 20 - t);
        }
        for (int day = 1; day <= kScheduleDays; ++day)
            d.gDayDate.set(day, "Apr " + std::to_string(day));
        d.gScheduleText.set(kOwner, 10, "10,2@3,3,5.010.1,,,0-0");
        d.gScheduleText.set(kOwner, 11, "11,2@1,1,5.011.4,,,0-0");
        d.gScheduleText.set(kOwner, 12, "12,2@4,4,5.012.1|5.012.2,,,0-0|0-0,(2)");
        d.gScheduleText.set(kOwner, 14, "14,2@3,4,5.014.1,,,0-0");
        const char* pitchers[] = {"Ames", "Boyd", "Cole", "Dunn", "Eddy"};
        for (int s = 0; s <= 4; ++s) {
            d.gPitcherName.set(kOwner, s, pitchers[s]);
            d.gPitcherThrows.set(kOwner, s, s == 1 ? "L" : "R");
            d.gPitcherFat.set(kOwner, s, 9.5f + 0.5f * static_cast<float>(s));
        }
        d.gRotationSize.set(kOwner, 3);
        d.gRotationNext.set(kOwner, 3);
        d.gRotation.set(kOwner, 1, 4);
        d.gRotation.set(kOwner, 2, 0);
        d.gRotation.set(kOwner, 3, 2);
        d.gScoutStarter.set(kOwner, 1, "3,1,Kemp,R");
        d.gScoutStarter.set(kOwner, 3, "1,2,Lund,L");
    }
};

} // namespace

TEST(UpcomingGames, RowsCycleTheRotationThroughGamesDoubleHeadersAndOffDays)
{
    ScheduleLeague lg;
    const UpcomingGames u = upcomingGamesOf(lg.d);
    std::vector<std::string> expected = {
        "Apr 10,  3,Cole,R,Cedar Field|1.35,1.03,0.93,Bravo|(12-18)|,Cedar|(13-17)|,10.5",
        "Apr 11,  1,Eddy,R,Alpha Field|1.15,1.01,0.91,Bravo|(12-18)|,Alpha|(11-19)|,11.5",
        "Apr 12 (1),  2,Ames,R,Delta Field|1.45,1.04,0.94,Bravo|(12-18)|,Delta|(14-16)|,9.5",
        "Apr 12 (2),  3,Cole,R,Delta Field|1.45,1.04,0.94,Bravo|(12-18)|,Delta|(14-16)|,10.5",
        "Apr 13,,No Game,,No Game,No Game,",
    };
    for (int day = 15; day <= 24; ++day)
        expected.push_back("Apr " + std::to_string(day) + ",,No Game,,No Game,No Game,");
    EXPECT_EQ(u.rows, expected);
    std::vector<int> hosts = {3, 1, 4, 4, -1};
    hosts.resize(15, -1);
    EXPECT_EQ(u.hosts, hosts);
    ASSERT_GE(u.preview.size(), 5u);
    EXPECT_EQ(u.preview[0], (std::array<std::string, 3>{"3", "13", "Kemp"}));
    EXPECT_EQ(u.preview[1], (std::array<std::string, 3>{"1", "11", ""}));
    EXPECT_EQ(u.preview[2], (std::array<std::string, 3>{"4", "14", "Lund"}));
    EXPECT_EQ(u.preview[4], (std::array<std::string, 3>{"", "", ""}));
    EXPECT_EQ(u.invalid, std::vector<std::string>{"Invalid matchup in rotationNextTwelve(). Day=14, Opponent=4, Home=3"});
}

TEST(UpcomingGames, ImpossibleMatchupsAndRotationEdges)
{
    struct Case {
        const char* entry; // day 10
        int next, size;
        size_t rows; // 15 days, one of them a double-header
        const char* firstRowStart;
        size_t invalid;
    } cases[] = {
        {"10,2@3,2,,,,", 3, 3, 15, "Apr 11,  3,", 1},     // the owner as his own opponent
        {"10,2@3,9,,,,", 3, 3, 15, "Apr 11,  3,", 1},     // no such team
        {"10,2@3,0,,,,", 3, 3, 15, "Apr 11,  3,", 1},
        {"10,1@3,1,,,,", 3, 3, 16, "Apr 10,,No Game", 0}, // another team's game is no game of the owner
        {"10,2@3,3,,,,", 7, 3, 16, "Apr 10,  1,", 0},     // a next position beyond the depth starts at 1
        {"10,2@3,3,,,,", 0, 3, 16, "Apr 10,  1,", 0},
        {"10,2@3,3,,,,", 1, 0, 0, "", 0},                 // no rotation: no rows
    };
    for (const Case& c : cases) {
        ScheduleLeague lg;
        lg.d.gScheduleText.set(kOwner, 14, "");
        lg.d.gScheduleText.set(kOwner, 10, c.entry);
        lg.d.gRotationNext.set(kOwner, c.next);
        lg.d.gRotationSize.set(kOwner, c.size);
        const UpcomingGames u = upcomingGamesOf(lg.d);
        EXPECT_EQ(u.rows.size(), c.rows) << c.entry;
        if (!u.rows.empty()) {
            EXPECT_EQ(u.rows[0].rfind(c.firstRowStart, 0), 0u) << c.entry << ": " << u.rows[0];
        }
        EXPECT_EQ(u.invalid.size(), c.invalid) << c.entry;
    }
    // near the season's end the rows stop at the last schedule day
    ScheduleLeague late;
    late.d.gTodayIndex = 205;
    EXPECT_EQ(upcomingGamesOf(late.d).rows.size(), 7u);
    // no league loaded (its tables never sized): no rows
    EXPECT_TRUE(upcomingGamesOf(LeagueData{}).rows.empty());
}

TEST(UpcomingGames, RotationNextTwelveFillsTheArraysAndReportsTheSkippedDay)
{
    ScheduleLeague lg;
    gLeague = lg.d;
    gGameCheckList.set(20, "stale");
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(rotationNextTwelve(), 15);
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid matchup in rotationNextTwelve(). Day=14, Opponent=4, Home=3");
    EXPECT_EQ(gGameCheckList.get(3).substr(0, 10), "Apr 12 (2)");
    EXPECT_EQ(gGameCheckList.get(4), "Apr 13,,No Game,,No Game,No Game,");
    EXPECT_EQ(gGameCheckList.get(20), "");
    EXPECT_EQ(gGameCheckHost.get(1), 1);
    EXPECT_EQ(gGameCheckHost.get(4), -1);
    EXPECT_EQ(gRotationPreview.get(2, 2), "Lund");
    gLeague = LeagueData();
}

TEST(UpcomingGames, RowsTheChecksCover)
{
    struct Case {
        const char* phase;
        int custom, mode, result;
    } cases[] = {
        {"4,2027-05-01,07:00,dates=3", 0, 2, 3},   // days 10 to 12: rows 0 to 3
        {"4,2027-05-01,07:00,dates=1", 0, 2, 0},
        {"4,2027-05-01,07:00,dates=5", 0, 2, 4},   // day 14 gave no row
        {"4,2027-05-01,07:00,dates=6", 0, 2, 5},
        {"4,2027-05-01,07:00,dates=40", 0, 2, 14}, // at most row 14
        {"4,2027-05-01,07:00,games=3", 0, 2, 0},
        {"4,2027-05-01,07:00,games=3", 1, 2, 14},  // a custom league
        {"4,2027-05-01,07:00,dates=3", 0, 1, 0},
    };
    for (const Case& c : cases) {
        ScheduleLeague lg;
        lg.d.gLeagueSetting.set(1, c.phase);
        lg.d.gCustomLeague = c.custom;
        EXPECT_EQ(diagGamesToCheckOf(lg.d, c.mode), c.result) << c.phase << " " << c.custom << " " << c.mode;
    }
}

// Expected starters over a three-team league: Alpha (1) and Bravo (2) meet on
// day 5 and in a double-header on day 6; from day 7 on Cedar (3) visits Alpha
// every day and Bravo is off. Alpha is league owned and plays an unknown
// rotation, Bravo a standard one; Cedar's only starter is hurt and its next
// position lies outside its depth.
TEST(UpcomingGames, ExpectedStartersFollowEveryOpponentsRotation)
{
    LeagueData d;
    createLeagueArrays(d);
    d.gNumTeams = 3;
    d.prLimit = 4;
    d.gTodayIndex = 5;
    const char* names[] = {"", "Alpha", "Bravo", "Cedar"};
    for (int t = 1; t <= 3; ++t) {
        d.gTeamName.set(t, names[t]);
        d.gTeamOwnership.set(t, t == 1 ? "1|League Owned|3" : "1|Kemp|4");
        for (int s = 0; s <= 4; ++s) {
            d.gPitcherName.set(t, s, "P" + std::to_string(t) + std::to_string(s));
            d.gPitcherThrows.set(t, s, s % 2 ? "R" : "L");
        }
    }
    for (int day = 1; day <= kScheduleDays; ++day)
        d.gDayDate.set(day, "Apr " + std::to_string(day));
    d.gScheduleText.set(1, 5, "5,1@2,2,5.005.1,,,0-0");
    d.gScheduleText.set(2, 5, "5,1@2,1,5.005.1,,,0-0");
    d.gScheduleText.set(1, 6, "6,2@1,2,5.006.1|5.006.2,,,0-0|0-0,(2)");
    d.gScheduleText.set(2, 6, "6,2@1,1,5.006.1|5.006.2,,,0-0|0-0,(2)");
    for (int day = 7; day <= 40; ++day) {
        d.gScheduleText.set(1, day, std::to_string(day) + ",3@1,3,,,,0-0");
        d.gScheduleText.set(3, day, std::to_string(day) + ",3@1,1,,,,0-0");
    }
    const int rotation[4][3] = {{}, {3, 1, 2}, {2, 2, 1}, {1, 5, 4}}; // depth, next position, type
    const int slots[4][3] = {{}, {2, 0, 1}, {0, 1}, {3}};
    for (int t = 1; t <= 3; ++t) {
        d.gRotationSize.set(t, rotation[t][0]);
        d.gRotationNext.set(t, rotation[t][1]);
        d.gRotationMode.set(t, rotation[t][2]);
        for (int p = 1; p <= rotation[t][0]; ++p)
            d.gRotation.set(t, p, static_cast<int16_t>(slots[t][p - 1]));
    }
    d.gPitcherCondition.set(3, 3, 4, 0, 5.0f);
    d.gPitcherCondition.set(3, 3, 0, 0, 0.0f);
    d.gPitcherCondition.set(3, 3, 1, 2, 0.5f);
    d.gScoutStarter.set(1, 16, "left alone");

    scoutRotationOf(d);

    const struct {
        int team, entry;
        const char* text;
    } cases[] = {
        {1, 1, "Apr 5,Bravo,P21,R,Likely,02"},          {1, 2, "Apr 6(1) ,Bravo,P20,L,Likely,01"},
        {1, 3, "Apr 6(2) ,Bravo,P21,R,Likely,01"},      {1, 4, "Apr 7,Cedar,P33,R,Injured,01"},
        {1, 15, "Apr 18,Cedar,P33,R,Injured,01"},       {1, 16, "left alone"},
        {2, 1, "Apr 5,Alpha,P12,L,Scheduled,02"},       {2, 2, "Apr 6(1) ,Alpha,P10,L,Scheduled,01"},
        {2, 3, "Apr 6(2) ,Alpha,P11,R,Scheduled,01"},   {2, 4, "Apr 7,No Game|"},
        {3, 1, "Apr 5,No Game|"},                       {3, 3, "Apr 7,Alpha,P12,L,Scheduled,01"},
        {3, 4, "Apr 8,Alpha,P10,L,Scheduled,01"},       {3, 15, "Apr 19,Alpha,P12,L,Scheduled,01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.gScoutStarter.get(c.team, c.entry), c.text) << c.team << "/" << c.entry;
    // the league's own rotation positions stay as they were
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(d.gRotationNext.get(t), rotation[t][1]) << t;
}

namespace {

// Three teams whose rotations hold slots 0 to 4 at positions 1 to 5 (type 1,
// next position 1), pitchers named "P" + team + slot, every day "Apr d".
LeagueData rotationLeague()
{
    LeagueData d;
    createLeagueArrays(d);
    d.gNumTeams = 3;
    d.prLimit = 5;
    d.gTodayIndex = 1;
    const char* names[] = {"", "Alpha", "Bravo", "Cedar"};
    for (int t = 1; t <= 3; ++t) {
        d.gTeamName.set(t, names[t]);
        d.gTeamOwnership.set(t, "1|Kemp|4");
        for (int s = 0; s <= 5; ++s) {
            d.gPitcherName.set(t, s, "P" + std::to_string(t) + std::to_string(s));
            d.gPitcherThrows.set(t, s, "R");
        }
        d.gRotationSize.set(t, 5);
        d.gRotationNext.set(t, 1);
        d.gRotationMode.set(t, 1);
        for (int p = 1; p <= 5; ++p)
            d.gRotation.set(t, p, static_cast<int16_t>(p - 1));
    }
    for (int day = 1; day <= kScheduleDays; ++day)
        d.gDayDate.set(day, "Apr " + std::to_string(day));
    return d;
}

// a meets b (a at home) on the day, twice on a double-header
void meet(LeagueData& d, int day, int a, int b, bool doubleHeader = false)
{
    const std::string tail = doubleHeader ? ",,,,(2)" : ",,,";
    d.gScheduleText.set(a, day, std::to_string(day) + "," + std::to_string(b) + "@" + std::to_string(a) + "," +
                                    std::to_string(b) + tail);
    d.gScheduleText.set(b, day, std::to_string(day) + "," + std::to_string(b) + "@" + std::to_string(a) + "," +
                                    std::to_string(a) + tail);
}

} // namespace

// The status word by the opponent's rotation type: a standard rotation (1)
// is likely, every other type unknown; a league-owned opponent's starter is
// scheduled whatever the type.
TEST(UpcomingGames, EveryRotationTypeButTheStandardOneIsUnknown)
{
    const struct {
        int kind;
        bool leagueOwned;
        const char* text;
    } cases[] = {
        {1, false, "Apr 1,Bravo,P20,R,Likely,01"},    {2, false, "Apr 1,Bravo,P20,R,Unknown,01"},
        {4, false, "Apr 1,Bravo,P20,R,Unknown,01"},   {0, false, "Apr 1,Bravo,P20,R,Unknown,01"},
        {3, false, "Apr 1,Bravo,P20,R,Unknown,01"},   {5, false, "Apr 1,Bravo,P20,R,Unknown,01"},
        {-1, false, "Apr 1,Bravo,P20,R,Unknown,01"},  {3, true, "Apr 1,Bravo,P20,R,Scheduled,01"},
    };
    for (const auto& c : cases) {
        LeagueData d = rotationLeague();
        d.gRotationMode.set(2, c.kind);
        if (c.leagueOwned)
            d.gTeamOwnership.set(2, "1|League Owned|3");
        meet(d, 1, 1, 2);
        scoutRotationOf(d);
        EXPECT_EQ(d.gScoutStarter.get(1, 1), c.text) << c.kind;
    }
}

TEST(UpcomingGames, ExpectedStartersAtTheTableEdges)
{
    struct Entry {
        int team, entry;
        const char* text;
    };
    struct Case {
        const char* name;
        void (*setUp)(LeagueData&);
        std::vector<Entry> entries;
    } cases[] = {
        {"a depth of 5 from position 4 starts 4, 5, 1, 2",
         [](LeagueData& d) {
             d.gRotationNext.set(2, 4);
             for (int day = 1; day <= 4; ++day)
                 meet(d, day, 1, 2);
         },
         {{1, 1, "Apr 1,Bravo,P23,R,Likely,01"},
          {1, 2, "Apr 2,Bravo,P24,R,Likely,01"},
          {1, 3, "Apr 3,Bravo,P20,R,Likely,01"},
          {1, 4, "Apr 4,Bravo,P21,R,Likely,01"}}},
        {"an extended rotation (type 4) is not known",
         [](LeagueData& d) {
             d.gRotationMode.set(2, 4);
             meet(d, 1, 1, 2);
         },
         {{1, 1, "Apr 1,Bravo,P20,R,Unknown,01"}, {2, 1, "Apr 1,Alpha,P10,R,Likely,01"}}},
        {"a double-header on the 15th entry writes a 16th",
         [](LeagueData& d) {
             for (int day = 1; day <= 20; ++day)
                 meet(d, day, 1, 2, day == 15);
         },
         {{1, 14, "Apr 14,Bravo,P23,R,Likely,01"},
          {1, 15, "Apr 15(1) ,Bravo,P24,R,Likely,01"},
          {1, 16, "Apr 15(2) ,Bravo,P20,R,Likely,01"},
          {1, 17, ""},
          {3, 15, "Apr 15,No Game|"},
          {3, 16, ""}}},
        {"a team whose table is full still moves its opponents' rotations on",
         [](LeagueData& d) {
             // Alpha and Cedar: two double-headers fill Alpha's table on day 13
             meet(d, 1, 1, 3, true);
             meet(d, 2, 1, 3, true);
             meet(d, 14, 1, 3); // Cedar's 5th starter
             meet(d, 15, 2, 3); // so Bravo meets Cedar's 1st
         },
         {{1, 4, "Apr 2(2) ,Cedar,P33,R,Likely,01"},
          {1, 15, "Apr 13,No Game|"},
          {1, 16, ""},
          {2, 14, "Apr 14,No Game|"},
          {2, 15, "Apr 15,Cedar,P30,R,Likely,02"}}},
        {"an opponent whose rotation the league does not hold names no starter, league owned or not",
         [](LeagueData& d) {
             d.gRotationSize.set(2, 0);
             d.gRotationMode.set(2, 0);
             d.gTeamOwnership.set(2, "1|League Owned|3");
             d.gRotationSize.set(3, 0);
             meet(d, 1, 1, 2);
             meet(d, 2, 1, 2);
             meet(d, 3, 1, 3);
         },
         {{1, 1, "Apr 1,Bravo,,,Unknown,01"},
          {1, 2, "Apr 2,Bravo,,,Unknown,01"},
          {1, 3, "Apr 3,Cedar,,,Unknown,01"},
          {2, 1, "Apr 1,Alpha,P10,R,Likely,01"},
          {2, 2, "Apr 2,Alpha,P11,R,Likely,01"},
          {3, 3, "Apr 3,Alpha,P12,R,Likely,01"}}},
        {"today past the last day leaves the table empty",
         [](LeagueData& d) {
             d.gTodayIndex = 212;
             meet(d, 211, 1, 2);
         },
         {{1, 1, ""}, {2, 1, ""}, {3, 1, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueData d = rotationLeague();
        c.setUp(d);
        scoutRotationOf(d);
        for (const Entry& e : c.entries)
            EXPECT_EQ(d.gScoutStarter.get(e.team, e.entry), e.text) << e.team << "/" << e.entry;
    }
}
