// The schedule page's drawings and the performance graph as geometry, over a
// generated league whose season has reached day 100: the month calendar with
// its links and clicks, the box score files its keys name, the month's facts,
// the season progress strip and the performance graph's table, scale,
// smoothing, curves and legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datagen/lib/league_model.h"
#include "engines/reports/schedule.h"
#include "engines/reports/schedule_calendar.h"
#include "engines/reports/schedule_facts.h"
#include "engines/reports/schedule_performance.h"
#include "engines/reports/schedule_progress.h"
#include "leaguedata/teamnames.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr int kTeam = 3;

// A league of 24 teams whose games are played through day 99 (today is day
// 100), made once.
const LeagueData& season()
{
    static const LeagueData d = [] {
        LeagueData l;
        createLeagueArrays(l);
        LeagueModelOptions o;
        o.teams = 24;
        o.myTeam = kTeam;
        o.simDay = 99;
        o.seed = 11;
        fillLeagueModel(l, o);
        return l;
    }();
    return d;
}

const StrArray<1>& abbreviations()
{
    static const StrArray<1> abbr = [] {
        teamAbbreviationsBuild(season().gTeamName, season().gNumTeams);
        return gTeamAbbr;
    }();
    return abbr;
}

ScheduleCalendar calendar(const LeagueData& d, int month, const std::vector<std::string>& archive = {})
{
    ScheduleCalendarInput in;
    in.league = &d;
    in.abbreviations = &abbreviations();
    in.team = kTeam;
    in.month = month;
    in.today = d.gTodayIndex;
    in.archive = archive;
    return scheduleCalendarDraw(in);
}

// The file names of every played day of the team (as the archive lists them).
std::vector<std::string> archiveOf(const LeagueData& d)
{
    std::vector<std::string> names;
    for (int day = d.gTodayIndex - 1; day >= 1; --day) {
        const ScheduleDay s = scheduleDayRead(d.gScheduleText.get(kTeam, day), kTeam);
        if (s.played)
            names.push_back(lowerAscii(scheduleBoxFile(s.keys[0]).name));
    }
    return names;
}

// The week row and weekday of a day in its month.
std::pair<int, int> cellOf(int day)
{
    const int month = scheduleMonthOf(day);
    const int n = day - scheduleMonthRow(month).first + scheduleMonthOffset(month, scheduleSeasonYear(season()));
    return {n / 7 + 1, n % 7 + 1};
}

// A pixel inside the cell of a day on a canvas of the surface's own size.
std::pair<int, int> pointIn(int day, bool rightHalf = false)
{
    const auto [row, col] = cellOf(day);
    const int weeks = scheduleMonthWeeks(scheduleMonthOf(day));
    const int height = (kCalendarHeight - kCalendarGridTop) / weeks;
    return {118 * (col - 1) + (rightHalf ? 100 : 10), kCalendarGridTop + height * (row - 1) + 10};
}

} // namespace

TEST(ScheduleCalendar, DaysStandUnderTheWeekdaysOfTheSeasonsYear)
{
    // the season's year from the result set's id; what is no year keeps day 1 on a Monday
    const std::pair<const char*, int> years[] = {{"2027.96", 2027}, {"2024.3", 2024}, {"R412345", 0},
                                                 {"12.5", 0},       {"1200.4", 0},   {"", 0}};
    for (const auto& [id, year] : years) {
        LeagueData d;
        d.gPacketId = id;
        EXPECT_EQ(scheduleSeasonYear(d), year) << id;
    }
    struct Case {
        const char* packet;
        int day;    // schedule day
        int mday;   // its day of the month
        int column; // 1 MON ... 7 SUN
    };
    const Case cases[] = {
        {"2027.96", 1, 1, 4},  {"2027.96", 31, 1, 6},   {"2027.96", 62, 1, 2},  {"2027.96", 92, 1, 4},
        {"2027.96", 98, 7, 3}, {"2027.96", 105, 14, 3}, {"2027.96", 123, 1, 7}, {"2027.96", 183, 30, 4},
        {"2024.10", 1, 1, 1},  {"2024.10", 98, 7, 7},   {"2024.10", 62, 1, 6},  {"R412345", 62, 1, 6},
        {"R412345", 98, 7, 7}, {"R412345", 1, 1, 1},
    };
    LeagueData d = season();
    d.gTodayIndex = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.packet) + " day " + std::to_string(c.day));
        d.gPacketId = c.packet;
        const int month = scheduleMonthOf(c.day), year = scheduleSeasonYear(d);
        const int n = scheduleMonthOffset(month, year) + c.mday - 1;
        EXPECT_EQ(n % 7 + 1, c.column);
        const ScheduleCalendar cal = calendar(d, month);
        ASSERT_TRUE(cal.drawn);
        EXPECT_EQ(cal.year, year);
        // the day's number is printed in the cell of its weekday column and week row
        const int weeks = scheduleMonthWeeks(month, year), height = (kCalendarHeight - kCalendarGridTop) / weeks;
        const int x = 118 * (c.column - 1) + 7, y = kCalendarGridTop + height * (n / 7) + 4;
        bool found = false;
        for (const SketchShape* s : cal.sketch.all(SketchKind::Text))
            found = found || (s->text == std::to_string(c.mday) && s->x1 == x && s->y1 == y);
        EXPECT_TRUE(found);
        // and the cell under the pointer is that day's
        const CalendarCell cell = scheduleCalendarCellAt(month, kCalendarWidth, kCalendarHeight, x + 3, y + 3, year);
        EXPECT_EQ(cell.column, c.column);
        EXPECT_EQ(cell.row, n / 7 + 1);
    }
}

TEST(ScheduleCalendar, MonthsAndTheirLinkCells)
{
    LeagueData d = season();
    struct Case {
        int month, today, shown, weeks;
        const char* previous; // the month named below "<-- Previous Month" ("" none)
        const char* next;     // below "Next Month -->"
    };
    const Case cases[] = {
        {0, 0, 6, 6, "AUGUST", ""}, {7, 100, 6, 6, "AUGUST", ""}, {1, 100, 1, 5, "", "MAY"},
        {3, 100, 3, 5, "", ""},     {5, 100, 5, 5, "", "SEPTEMBER"}, {0, 100, 4, 5, "JUNE", "AUGUST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.month) + " today " + std::to_string(c.today));
        d.gTodayIndex = c.today;
        const ScheduleCalendar cal = calendar(d, c.month);
        ASSERT_TRUE(cal.drawn);
        EXPECT_EQ(cal.month, c.shown);
        EXPECT_NE(cal.sketch.findText(upperAscii(scheduleMonthRow(c.shown).name)), nullptr);
        EXPECT_EQ(scheduleMonthWeeks(c.shown), c.weeks);
        const SketchShape* previous = cal.sketch.findText("<-- Previous Month");
        const SketchShape* next = cal.sketch.findText("Next Month -->");
        EXPECT_EQ(previous != nullptr, *c.previous != 0);
        EXPECT_EQ(next != nullptr, *c.next != 0);
        if (next) {
            // the next month's link is the last cell: the seventh column of the last row
            EXPECT_EQ(next->x1, 118 * 6 + 5);
            EXPECT_NE(cal.sketch.findText(c.next), nullptr);
        }
        if (previous) {
            EXPECT_NE(cal.sketch.findText(c.previous), nullptr);
        }
    }
    // the week rows: September's six of 67 units, the others' five of 80
    d.gTodayIndex = 100;
    const ScheduleCalendar september = calendar(d, 6), april = calendar(d, 1);
    const auto firstDayCell = [](const ScheduleCalendar& cal, int x) {
        for (const SketchShape* s : cal.sketch.all(SketchKind::Outline))
            if (s->x1 == x && s->y1 >= kCalendarGridTop && s->pen == 1)
                return s->y2 - s->y1 + 1;
        return 0;
    };
    EXPECT_EQ(firstDayCell(september, 0), 67);
    EXPECT_EQ(firstDayCell(april, 0), 80);
    // a month below 0 draws nothing
    EXPECT_FALSE(calendar(d, -1).drawn);
    EXPECT_TRUE(calendar(d, -1).sketch.shapes.empty());
}

TEST(ScheduleCalendar, DayCellsShowWhatTheEntrySays)
{
    LeagueData d = season();
    d.gTodayIndex = 100;
    const int opponent = 8;
    struct Case {
        int day;
        std::string entry, date;
        std::vector<std::string> texts;  // shown
        std::vector<std::string> absent; // not shown
        std::string keys;                // the day's link keys ("" none)
    };
    const std::string vsOpponent = "vs " + abbreviations().get(opponent);
    const std::string atOpponent = "@ " + abbreviations().get(opponent);
    const std::vector<Case> cases = {
        // a played single game at home
        {64, "64,8@3,8,2027.64.2,W,5-3,40-22", "Jun 3", {vsOpponent, "W 5 - 3", "40 - 22"}, {"DH"}, "2027.64.2"},
        // a road game not played yet (record 0-0): the opponent alone, no link
        {65, "65,3@8,8,2027.65.1,,,0-0", "Jun 4", {atOpponent}, {"0 - 0"}, ""},
        // a double-header: both results in one line and the second record
        {66, "66,8@3,8,3.045.7|3.045.8,W|L,5-3|2-4,41-22|41-23,(2)", "Jun 5",
         {"DH", "W 5 - 3, L 2 - 4", "41 - 23", vsOpponent}, {"41 - 22"}, "3.045.7,3.045.8"},
        // a date of the post-season: the opponent alone, no result, no link
        {67, "67,8@3,8,2027.67.1,W,5-3,42-23", "Oct 1", {vsOpponent}, {"W 5 - 3", "42 - 23", "DH"}, ""},
        // no game for the team
        {69, "69,8@9,9,2027.69.1,W,5-3,42-23", "Jun 8", {"OFF DAY"}, {}, ""},
    };
    for (const Case& c : cases) {
        d.gScheduleText.set(kTeam, c.day, c.entry);
        d.gDayDate.set(c.day, c.date);
    }
    const ScheduleCalendar cal = calendar(d, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(cal.boxKeys[static_cast<size_t>(c.day)], c.keys);
        const auto [row, col] = cellOf(c.day);
        const int x0 = 118 * (col - 1), y0 = kCalendarGridTop + 80 * (row - 1);
        // the texts of the cell: those whose box starts inside it
        std::vector<std::string> inCell;
        for (const SketchShape* s : cal.sketch.all(SketchKind::Text))
            if (s->x1 >= x0 && s->x1 < x0 + 118 && s->y1 >= y0 && s->y1 < y0 + 80)
                inCell.push_back(s->text);
        for (const std::string& t : c.texts)
            EXPECT_NE(std::find(inCell.begin(), inCell.end(), t), inCell.end()) << t;
        for (const std::string& t : c.absent)
            EXPECT_EQ(std::find(inCell.begin(), inCell.end(), t), inCell.end()) << t;
    }
    // the double-header's halves open its two games
    const auto [lx, ly] = pointIn(66);
    const auto [rx, ry] = pointIn(66, true);
    EXPECT_EQ(scheduleCalendarClickKey(cal, 3, 100, kCalendarWidth, kCalendarHeight, lx, ly), "3.045.7");
    EXPECT_EQ(scheduleCalendarClickKey(cal, 3, 100, kCalendarWidth, kCalendarHeight, rx, ry), "3.045.8");
    // the game not played yet and the post-season date open nothing
    for (const int day : {65, 67, 69}) {
        const auto [x, y] = pointIn(day);
        EXPECT_EQ(scheduleCalendarClickKey(cal, 3, 100, kCalendarWidth, kCalendarHeight, x, y), "") << day;
    }
    // above the grid nothing is clicked and the pointer is the plain one
    EXPECT_EQ(scheduleCalendarClickKey(cal, 3, 100, kCalendarWidth, kCalendarHeight, 10, 20), "");
    EXPECT_EQ(scheduleCalendarCursor(cal, 3, kCalendarWidth, kCalendarHeight, 10, 20), kCursorPlain);
}

TEST(ScheduleCalendar, BoxScoreKeysNameSafeFiles)
{
    struct Case {
        const char* key;
        bool valid;
        const char* name;
        int game;
    };
    const Case cases[] = {
        {"3.045.7", true, "Box_3_45.CSV", 6},    {"3.123.1", true, "Box_3_123.CSV", 0},
        {"3.05.2", true, "Box_3_05.CSV", 1},     {"2027.96.4", true, "Box_2027_96.CSV", 3},
        {"3.005.2", true, "Box_3_05.CSV", 1},    {"3.04a.7", false, "", -1},
        {"3.0\\..\\x.1", false, "", -1},         {"../3.045.7", false, "", -1},
        {"3/1.045.7", false, "", -1},            {"3.045", false, "", -1},
    };
    for (const Case& c : cases) {
        const ScheduleBoxFile f = scheduleBoxFile(c.key);
        EXPECT_EQ(f.valid, c.valid) << c.key;
        EXPECT_EQ(f.valid ? f.name : std::string(), c.name) << c.key;
        EXPECT_EQ(f.valid ? f.game : -1, c.game) << c.key;
    }
    // the archive's names are compared without regard to case, over the whole list
    std::vector<std::string> archive(3001, "Box_1_1.csv");
    archive[5] = "Box_3_45.csv";
    archive[190] = "Box_3_46.csv";
    archive[3000] = "Box_3_47.csv";
    const struct {
        const char* name;
        int index;
    } found[] = {{"Box_3_45.CSV", 5}, {"Box_3_46.CSV", 190}, {"box_3_47.csv", 3000}, {"Box_3_48.CSV", -1}};
    for (const auto& f : found)
        EXPECT_EQ(scheduleArchiveIndex(archive, f.name), f.index) << f.name;
}

TEST(ScheduleCalendar, PlayedDateLinksWhereverItsArchiveStandsAndIsMissingWithout)
{
    LeagueData d = season();
    const int today = d.gTodayIndex;
    ASSERT_EQ(today, 100);
    std::vector<std::string> archive = archiveOf(d);
    ASSERT_GT(archive.size(), 60u);
    // July's played dates are linked while their files are in the kept part of the list
    const ScheduleCalendar linked = calendar(d, 4, archive);
    int day = 0;
    for (int n = 92; n < today && day == 0; ++n)
        if (!linked.boxKeys[static_cast<size_t>(n)].empty() && linked.boxKeys[static_cast<size_t>(n)].find(',') ==
                                                                  std::string::npos)
            day = n;
    ASSERT_GT(day, 0);
    const auto [x, y] = pointIn(day);
    EXPECT_EQ(scheduleCalendarCursor(linked, 4, kCalendarWidth, kCalendarHeight, x, y), kCursorLink);
    // the same file moved past entry 183 is still found: the link pointer, and the click finds it there
    const ScheduleBoxFile file = scheduleBoxFile(linked.boxKeys[static_cast<size_t>(day)]);
    std::vector<std::string> moved(190, "Box_1_1.csv");
    moved[188] = file.name;
    const ScheduleCalendar far = calendar(d, 4, moved);
    EXPECT_EQ(scheduleCalendarCursor(far, 4, kCalendarWidth, kCalendarHeight, x, y), kCursorLink);
    EXPECT_EQ(scheduleArchiveIndex(moved, file.name), 188);
    // without the file in the list: the plain pointer, and the click finds no archive
    moved[188] = "Box_1_1.csv";
    const ScheduleCalendar unlinked = calendar(d, 4, moved);
    EXPECT_EQ(scheduleCalendarCursor(unlinked, 4, kCalendarWidth, kCalendarHeight, x, y), kCursorPlain);
    const std::string key = scheduleCalendarClickKey(unlinked, 4, today, kCalendarWidth, kCalendarHeight, x, y);
    ASSERT_EQ(key, linked.boxKeys[static_cast<size_t>(day)]);
    EXPECT_EQ(scheduleArchiveIndex(moved, scheduleBoxFile(key).name), -1);
    const ScheduleBoxFile missing = scheduleBoxFile("3.045.7");
    EXPECT_EQ(scheduleMissingArchiveText(missing, "Heritage"),
              "{i}The archive containing this game (Box_3_45.CSV) was not found. If you missed downloading Heritage "
              "packet 3.45 which contains this archive, you may still be able to get it from our server using the "
              "'ARCH' button on the main screen. After getting the packet, you must again get the latest packet "
              "before you can make changes to your team!");
    // a day after today opens nothing though it has a key
    const ScheduleCalendar later = calendar(d, 4, archive);
    const auto [fx, fy] = pointIn(day);
    EXPECT_EQ(scheduleCalendarClickKey(later, 4, day - 1, kCalendarWidth, kCalendarHeight, fx, fy), "");
}

TEST(ScheduleFacts, RatesDifficultyAndDifferentials)
{
    // venue rates: fewer than 10 decisions take the overall rate; all held to .333-.667
    struct Rate {
        int wins, losses;
        float overall, rate;
    };
    for (const Rate& c : {Rate{0, 0, 0.5f, 0.5f}, Rate{9, 0, 0.4f, 0.4f}, Rate{10, 0, 0.4f, 0.667f},
                          Rate{0, 12, 0.5f, 0.333f}, Rate{6, 4, 0.5f, 0.6f}})
        EXPECT_FLOAT_EQ(scheduleVenueRate(c.wins, c.losses, c.overall), c.rate) << c.wins << "-" << c.losses;
    const float difficulty = scheduleDifficulty(0.4f, 13, 0.6f, 14, 4, 1, 0.52f);
    EXPECT_NEAR(difficulty, 9.8f, 1e-4);
    EXPECT_EQ(maskText(difficulty, "0"), "10");
    struct Diff {
        int value;
        const char* text;
        int colour;
    };
    for (const Diff& c : {Diff{0, "0", 600}, Diff{-3, "-3", 20}, Diff{4, "+4", 18}}) {
        EXPECT_EQ(scheduleDifferentialText(c.value), c.text);
        EXPECT_EQ(scheduleDifferentialColour(c.value), c.colour);
    }
}

TEST(ScheduleFacts, MonthCountsFromTheEntries)
{
    LeagueData d = season();
    // a team without decisions and no games: .500 everywhere
    LeagueData empty = d;
    for (int day = 1; day <= 183; ++day)
        empty.gScheduleText.set(kTeam, day, "");
    empty.gTeamRecord.set(1, kTeam, 1, 0);
    empty.gTeamRecord.set(1, kTeam, 2, 0);
    const ScheduleFactsPanel none = scheduleFactsDraw(empty, kTeam, 2);
    EXPECT_FLOAT_EQ(none.facts.overall, 0.5f);
    EXPECT_FLOAT_EQ(none.facts.homeRate, 0.5f);
    EXPECT_FLOAT_EQ(none.facts.roadRate, 0.5f);
    EXPECT_NE(none.sketch.findText("0.500"), nullptr);
    EXPECT_EQ(none.facts.offDays, 31);

    // April: the days before the first game count neither as off days nor as games,
    // the density still divides by the 30 days
    for (int day = 1; day <= 30; ++day)
        d.gScheduleText.set(kTeam, day, "");
    d.gScheduleText.set(kTeam, 5, "5,3@8,8,2027.5.1,W,6-1,1-0");
    d.gScheduleText.set(kTeam, 9, "9,8@3,8,2027.9.1|2027.9.2,L|W,2-4|3-2,1-1|2-1,(2)");
    d.gScheduleText.set(kTeam, 12, "12,3@9,9,2027.12.1,L,0-2,2-2");
    const ScheduleFacts f = scheduleFactsCount(d, kTeam, 1);
    EXPECT_EQ(f.roadGames, 2);
    EXPECT_EQ(f.homeGames, 2);
    // the double-header is one home date of two games
    EXPECT_EQ(f.homeDates, 1);
    EXPECT_EQ(f.roadDates, 2);
    EXPECT_EQ(f.doubleHeaders, 1);
    EXPECT_EQ(f.offDays, 30 - 4 - 3); // days 5 to 30 without the three dates
    EXPECT_EQ(f.homeWins, 1);
    EXPECT_EQ(f.homeLosses, 1);
    EXPECT_EQ(f.roadWins, 1);
    EXPECT_EQ(f.roadLosses, 1);
    EXPECT_EQ(f.runsScored, 11);
    EXPECT_EQ(f.runsAllowed, 9);
    EXPECT_FLOAT_EQ(f.density, 100.0f * 4 / 30);
    // the opponents' records count once a date, double-header or not
    EXPECT_EQ(f.opponentWins, 2 * d.gTeamRecord.get(1, 8, 1) + d.gTeamRecord.get(1, 9, 1));
    const ScheduleFactsPanel panel = scheduleFactsDraw(d, kTeam, 1);
    for (const char* t : {"APRIL \x95 OVERVIEW", "1-1", "11", "9", "+2", "13%", "SEASON \x95 CONTEXT"})
        EXPECT_NE(panel.sketch.findText(t), nullptr) << t;
    // the panel's dates are the dates, not the games
    const auto beside = [&](const char* caption) {
        const auto* c = panel.sketch.findText(caption);
        EXPECT_NE(c, nullptr) << caption;
        for (const SketchShape* t : panel.sketch.all(SketchKind::Text))
            if (c && t->y1 == c->y1 && t->x1 > c->x1)
                return t->text;
        return std::string();
    };
    EXPECT_EQ(beside("Home Dates"), "1");
    EXPECT_EQ(beside("Road Dates"), "2");
    EXPECT_FALSE(scheduleFactsDraw(d, kTeam, -1).drawn);
}

TEST(SeasonProgress, PointsClippingAndMarker)
{
    struct Y {
        int v, y;
    };
    for (const Y& c : {Y{0, 40}, Y{1, 39}, Y{-1, 42}, Y{40, 6}, Y{41, 5}, Y{-39, 74}, Y{-40, 75}})
        EXPECT_EQ(seasonProgressY(c.v), c.y) << c.v;
    EXPECT_EQ(seasonProgressX(1), 43);
    EXPECT_EQ(seasonProgressX(183), 800);
    struct Seg {
        float y1, y2;
        bool drawn;
        int cy1, cy2;
    };
    for (const Seg& c : {Seg{5, 5, false, 0, 0}, Seg{75, 76, false, 0, 0}, Seg{5, 10, true, 6, 10},
                         Seg{10, 75, true, 10, 74}, Seg{40, 6, true, 40, 6}}) {
        const ProgressSegment s = seasonProgressSegment(100, c.y1, 110, c.y2);
        EXPECT_EQ(s.drawn, c.drawn) << c.y1 << " " << c.y2;
        if (s.drawn) {
            EXPECT_EQ(s.y1, c.cy1);
            EXPECT_EQ(s.y2, c.cy2);
        }
    }
    // a segment cut at the band keeps its slope: from (100, 0) to (110, 12) it starts at x 105
    EXPECT_EQ(seasonProgressSegment(100, 0, 110, 12).x1, 105);

    // series: a double-header of W and L leaves the differential, two wins raise it by 2
    LeagueData d = season();
    for (int day = 1; day <= 183; ++day)
        d.gScheduleText.set(kTeam, day, "");
    d.gScheduleText.set(kTeam, 1, "1,3@8,8,k,W,1-0,1-0");
    d.gScheduleText.set(kTeam, 2, "2,3@8,8,k|k,W|L,1-0|0-1,2-0|2-1,(2)");
    d.gScheduleText.set(kTeam, 3, "3,3@8,8,k|k, w | W ,1-0|2-0,3-1|4-1,(2)");
    const std::vector<int> series = seasonProgressSeries(d, kTeam, 4);
    EXPECT_EQ(series, (std::vector<int>{0, 1, 1, 3, 3}));
    // before the season: the frame only; past the season: 183 days
    const SeasonProgress before = seasonProgressDraw(d, kTeam, 0);
    EXPECT_TRUE(before.drawn);
    for (const SketchShape* s : before.sketch.all(SketchKind::Line))
        EXPECT_NE(s->colour, kProgressLineColour);
    EXPECT_TRUE(before.sketch.all(SketchKind::Disc).empty());
    EXPECT_EQ(seasonProgressDraw(d, kTeam, 200).series.size(), 184u);
    EXPECT_FALSE(seasonProgressDraw(d, kTeam, 10, -1).drawn);
    // a last day at 0 prints "0" in colour 20 with the marker; +40 at y 6 with the marker; +41 none
    const SeasonProgress ahead = seasonProgressDraw(d, kTeam, 2);
    const SketchShape* one = ahead.sketch.findText("+1"); // day 2 stands at +1
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->colour, 18);
    LeagueData tied = d;
    tied.gScheduleText.set(kTeam, 2, "2,3@8,8,k,L,0-1,1-1");
    const SeasonProgress level = seasonProgressDraw(tied, kTeam, 2);
    const SketchShape* figure = level.sketch.findText("0");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->colour, 20);
    EXPECT_EQ(level.sketch.all(SketchKind::Disc).size(), 1u);
    for (const auto& [wins, marker] : {std::pair<int, bool>{40, true}, std::pair<int, bool>{41, false}}) {
        LeagueData run = d;
        for (int day = 1; day <= wins; ++day)
            run.gScheduleText.set(kTeam, day, std::to_string(day) + ",3@8,8,k,W,1-0,1-0");
        const SeasonProgress p = seasonProgressDraw(run, kTeam, wins);
        EXPECT_EQ(p.sketch.all(SketchKind::Disc).size(), marker ? 1u : 0u) << wins;
        EXPECT_EQ(p.sketch.findText("+40") != nullptr && p.sketch.findText("+" + std::to_string(wins)) != nullptr,
                  marker)
            << wins;
    }
}

TEST(PerformanceGraph, TableScaleAndSmoothing)
{
    LeagueData d = season();
    for (int day = 1; day <= 183; ++day)
        d.gScheduleText.set(kTeam, day, "");
    d.gScheduleText.set(kTeam, 1, "1,3@8,8,k,W,1-0,1-0");
    d.gScheduleText.set(kTeam, 3, "3,3@8,8,k|k,L|L,0-1|0-2,1-1|1-2,(2)"); // the first game's record counts
    d.gScheduleText.set(kTeam, 5, "5,3@8,8,k,,,0-0");                     // not played: kept
    const GraphTable table = performanceGraphTable(d, 6);
    EXPECT_EQ(table[kTeam], (std::vector<int>{0, 1, 1, 0, 0, 0, 0}));
    // through the last day played: today's games are still to come
    for (const auto& [today, last] : {std::pair<int, int>{0, 1}, std::pair<int, int>{1, 1}, std::pair<int, int>{2, 1},
                                      std::pair<int, int>{97, 96}, std::pair<int, int>{184, 183},
                                      std::pair<int, int>{250, 183}})
        EXPECT_EQ(performanceGraphLastDay(today), last) << today;
    struct Scale {
        int largest, scale, step;
    };
    for (const Scale& c : {Scale{0, 20, 10}, Scale{11, 20, 10}, Scale{16, 30, 10}, Scale{26, 40, 20},
                           Scale{34, 40, 20}, Scale{36, 50, 20}, Scale{38, 50, 20}}) {
        const GraphScale g = performanceGraphScale(c.largest);
        EXPECT_EQ(g.scale, c.scale) << c.largest;
        EXPECT_EQ(g.step, c.step) << c.largest;
    }
    // the smoothing stays within its four neighbours; a flat stretch stays flat
    struct Smooth {
        float p0, p1, p2, p3;
    };
    for (const Smooth& c : {Smooth{0, 0, 5, 5}, Smooth{3, 3, 3, 3}, Smooth{-2, 4, -6, 8}, Smooth{10, 0, 0, 10}})
        for (const float u : {0.25f, 0.5f, 0.75f, 1.0f}) {
            const float v = performanceGraphSmooth(c.p0, c.p1, c.p2, c.p3, u);
            EXPECT_GE(v, std::min({c.p0, c.p1, c.p2, c.p3}));
            EXPECT_LE(v, std::max({c.p0, c.p1, c.p2, c.p3}));
        }
    EXPECT_FLOAT_EQ(performanceGraphSmooth(3, 3, 3, 3, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(performanceGraphSmooth(0, 0, 5, 5, 1.0f), 5.0f);
    // a curve of one day: from (58, 314) in four steps to day 1
    const std::vector<GraphPoint> points = performanceGraphCurve({0, 10}, 1, 20);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front().x, 58);
    EXPECT_EQ(points.back().x, 64); // 58 + 1182 / 183 = 64.46
    EXPECT_EQ(points.back().y, 314 - 101);
}

// A league that has played through sim day 96 (today is day 97): the graph
// says so, and each curve ends at the record of day 96.
TEST(PerformanceGraph, EndsAtTheLastDayPlayed)
{
    LeagueData d = season();
    d.gLeagueStructure.set(7, 0, 2);
    d.gLeagueStructure.set(7, 1, 12);
    for (int day = 1; day <= 183; ++day)
        d.gScheduleText.set(kTeam, day, day <= 96 ? std::to_string(day) + ",3@8,8,k,W,1-0," + std::to_string(day) + "-0"
                                                  : std::to_string(day) + ",3@8,8,k,,,0-0");
    const PerformanceGraph g = performanceGraphSketch(d, kTeam, 0, 97);
    EXPECT_EQ(g.lastDay, 96);
    EXPECT_NE(g.sketch.findText("THROUGH DAY 96"), nullptr);
    EXPECT_EQ(g.sketch.findText("THROUGH DAY 97"), nullptr);
    const std::vector<GraphPoint> curve = performanceGraphCurve(performanceGraphTable(d, g.lastDay)[kTeam], g.lastDay,
                                                                g.scale.scale);
    EXPECT_EQ(curve.back().x, static_cast<int>(std::floor(0.5f + 96.0f * 1182 / 183.0f + 58)));
}

TEST(PerformanceGraph, HeadingsDivisionsColoursAndLegend)
{
    LeagueData d = season();
    d.gTodayIndex = 0;
    d.gLeagueStructure.set(7, 0, 2);
    d.gLeagueStructure.set(7, 1, 12);
    // before the season: through day 1; the team's division of 12 teams
    const PerformanceGraph g = performanceGraphSketch(d, kTeam, 0, 0);
    EXPECT_NE(g.sketch.findText("THROUGH DAY 1"), nullptr);
    EXPECT_NE(g.sketch.findText("DIVISION PERFORMANCE  |  W-L DIFFERENTIAL"), nullptr);
    EXPECT_EQ(g.division.first, 1);
    EXPECT_EQ(g.division.last, 12);
    ASSERT_EQ(g.plotted.size(), 12u);
    EXPECT_EQ(g.plotted.back(), kTeam); // drawn last, on top
    struct Colour {
        int position, colour;
    };
    for (const Colour& c : {Colour{1, 17}, Colour{4, 20}, Colour{7, 29}, Colour{8, 15}, Colour{12, 15}})
        EXPECT_EQ(performanceGraphColour(c.position), c.colour) << c.position;
    // the legend: three rows of four, the names of the twelve teams
    // the legend's entry of a team: its name under the plot
    const auto legendName = [&g](const std::string& name) -> const SketchShape* {
        for (const SketchShape* s : g.sketch.all(SketchKind::Text))
            if (s->text == name && s->y1 > 534)
                return s;
        return nullptr;
    };
    std::vector<int> rows;
    for (int t = 1; t <= 12; ++t) {
        const SketchShape* name = legendName(d.gTeamName.get(t).substr(0, 28));
        ASSERT_NE(name, nullptr) << t;
        EXPECT_EQ(name->x1, 58 + 295 * ((t - 1) % 4) + 64) << t;
        EXPECT_EQ(name->colour, t == kTeam ? 521 : 520) << t;
        rows.push_back(name->y1);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{541, 575, 609}));
    // the second division of two
    EXPECT_EQ(performanceGraphDivision(d, 13).first, 13);
    EXPECT_EQ(performanceGraphDivision(d, 13).last, 24);
    // four divisions of six
    d.gLeagueStructure.set(7, 0, 4);
    d.gLeagueStructure.set(7, 1, 6);
    for (const auto& [team, first, last] : {std::tuple<int, int, int>{3, 1, 6}, std::tuple<int, int, int>{9, 7, 12},
                                            std::tuple<int, int, int>{18, 13, 18}, std::tuple<int, int, int>{24, 19, 24}}) {
        EXPECT_EQ(performanceGraphDivision(d, team).first, first) << team;
        EXPECT_EQ(performanceGraphDivision(d, team).last, last) << team;
    }
    // three divisions: the team's own curve alone and no legend
    d.gLeagueStructure.set(7, 0, 3);
    const PerformanceGraph alone = performanceGraphSketch(d, kTeam, 0, 100);
    EXPECT_TRUE(alone.division.empty());
    EXPECT_EQ(alone.plotted, (std::vector<int>{kTeam}));
    int names = 0;
    for (int t = 1; t <= 24; ++t)
        for (const SketchShape* s : alone.sketch.all(SketchKind::Text))
            names += s->text == d.gTeamName.get(t) && s->y1 > 534;
    EXPECT_EQ(names, 0);
    // head to head: the rival first in colour 20, the team shown in 17
    const PerformanceGraph h2h = performanceGraphSketch(d, kTeam, 9, 100);
    EXPECT_EQ(h2h.plotted, (std::vector<int>{9, kTeam}));
    EXPECT_NE(h2h.sketch.findText(d.gTeamName.get(kTeam) + " vs. " + d.gTeamName.get(9)), nullptr);
    EXPECT_NE(h2h.sketch.findText("HEAD-TO-HEAD PERFORMANCE  |  W-L DIFFERENTIAL"), nullptr);
}
