// The replay step engine over a short scripted game: what the views receive
// call by call, the pauses, positions, the double-header hold, closing,
// autoplay, the guard against a second call and the final display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/replay/replaystep.h"
#include "replay_fixture.h"

using namespace replaytest;

namespace {

const char* const kVisitorPitcher = "41-0-0-0-3.10-0-0-0-0-0-0";
const char* const kHomePitcher = "31-0-0-0-2.50-0-0-0-0-0-0";

// Fields shared by the play rows of the scripted game.
std::map<int, std::string> base()
{
    std::map<int, std::string> f = {{2, "0-0-0"}, {3, "0-0-0"}, {5, "1"}, {8, kVisitorPitcher}, {9, kHomePitcher},
                                    {10, "11-cf-0-0-0-0-0-0-0-.3"}, {11, "12-lf-0-0-0-0-0-0-0-.25"},
                                    {19, "21-ss-0-0-0-0-0-0-0-.275"}, {41, "1"}, {42, "Top"}, {43, "0"}};
    const char* const fielders[] = {"Cat", "Fir", "Sec", "Thi", "Sho", "Lef", "Cen", "Rig"};
    for (int i = 0; i < 8; ++i)
        f[28 + i] = fielders[i];
    return f;
}

std::map<int, std::string> with(std::map<int, std::string> f, const std::map<int, std::string>& more)
{
    for (const auto& [k, v] : more)
        f[k] = v;
    return f;
}

// Visitors at Homers: Doe singles, Poe makes the third out, Roe's home run
// ends it in the bottom of the first.
ReplayDay scriptedDay()
{
    ReplayDay day;
    const std::vector<std::string> rows = {
        headerRow(1, "May 16", "Visitors", "Homers"),
        playRow(1, with(base(), {{4, "1"}, {39, "0"}, {47, "|Play ball"}})),
        playRow(1, with(base(), {{2, "0-1-0"}, {4, "2"}, {10, "11-cf-1-1-0-0-0-0-0-.3"}, {36, "John Doe"}, {39, "0"},
                                 {43, "2"}, {48, "|Doe singles to left|Crowd roars"}, {49, "|First hit"}})),
        playRow(1, with(base(), {{2, "0-1-0"}, {4, "1"}, {39, "0"}, {40, "0"}, {42, "Bottom"}, {44, "1"},
                                 {47, "|Mound visit"}, {48, "|Poe grounds out to short"}, {49, "|Side retired"},
                                 {53, "M"}})),
        playRow(1, with(base(), {{2, "0-1-0"}, {3, "1-1-0"}, {4, "2"}, {39, "0"}, {40, "1"}, {42, "Bottom"},
                                 {48, "|Roe homers to right"}, {49, "|Rick Roe scores"}, {50, "|Walk-off"}, {53, "E"}})),
        "1,950,Winning Pitcher: Hank Hurler (3-1)|31,Losing Pitcher: Al Arm (1-2),Top Performer:  Rick Roe 1-for-1|21",
    };
    for (size_t i = 0; i < rows.size(); ++i)
        day.rows.set(1, static_cast<long>(i + 1), rows[i]);
    day.counts.set(1, static_cast<int32_t>(rows.size()));
    return day;
}

PlayerTable players()
{
    PlayerTable t;
    t.players[11] = {"Doe,John", "R", "R", 501};
    t.players[12] = {"Poe,Ed", "L", "R", 0};
    t.players[21] = {"Roe,Rick", "B", "R", 502};
    t.players[31] = {"Hurler,Hank", "R", "R", 601};
    t.players[41] = {"Arm,Al", "L", "L", 602};
    return t;
}

const std::string kFielders = "Cat|Fir|Sec|Thi|Sho|Lef|Cen|Rig";
const std::string kNames[] = {"text BoxVisitorName= Visitors", "text BoxHomeName= Homers",
                              "text VisitorScoreName= Visitors", "text HomeScoreName= Homers",
                              "text VisitorName=Visitors", "text HomeName=Homers"};

std::vector<std::string> cat(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

class ReplayStep : public ::testing::Test {
protected:
    ReplayStep() : stepper_(table_.lookup(), [this] { return phrase_; }) {}
    void SetUp() override { stepper_.showDay(scriptedDay(), 1); }

    // Ticks through the call in progress; the delays each tick asked for.
    std::vector<int> drive(ReplayTick* last = nullptr)
    {
        std::vector<int> delays;
        for (int i = 0; i < 200; ++i) {
            const ReplayTick t = stepper_.tick(view_);
            if (t.ended) {
                if (last)
                    *last = t;
                return delays;
            }
            if (t.delayMs < 0)
                break;
            delays.push_back(t.delayMs);
        }
        ADD_FAILURE() << "the call did not end";
        return delays;
    }

    PlayerTable table_ = players();
    int phrase_ = 5;
    ReplayStepper stepper_;
    RecordingView view_;
};

} // namespace

TEST_F(ReplayStep, OpeningADateShowsTheGameAndItsFirstBatter)
{
    const ReplayTick t = stepper_.openDate(view_);
    EXPECT_EQ(t.result, 1);
    EXPECT_EQ(t.error, "");
    const std::vector<std::string> expected = cat({
        {"text Date=May 16", "lineScore 0|0-0-0 / |0-0-0 / Top", "park 0-5-1950 7", "logo Visitor 3", "logo Home 4",
         "bases 0:||", "scopeRow 1"},
        {kNames, kNames + 6},
        {"text Announcement=", "text Weather=Wind: NE at 12 m.p.h.|72  F", "bases 0:||"},
        {kNames, kNames + 6},
        {"text Weather=Wind: NE at 12 m.p.h.|72  F", "text Inning=TOP 1ST", "photo Batter 501", "text Batter=John Doe",
         "photo Pitcher 601", "text Pitcher=Hank Hurler", "labels John Doe|R||||Hank Hurler|" + kFielders,
         "scopeRow 1"},
        // the step without advance that follows the opening
        {"text Date=May 16", "lineScore 0|0-0-0 / |0-0-0 / Top", "text Inning=TOP 1st", "photo Batter 501",
         "text Batter=John Doe", "photo Pitcher 601", "text Pitcher=Hank Hurler, R", "scopeRow 1", "text Alignment=",
         "bases 0:||", "labels John Doe|R||||Hank Hurler, R|" + kFielders,
         "lineup Visitor first 1|CF| J. Doe|.300|0|0|0|0|0|0|0", "mark Visitor 0",
         "lineup Home first 1|SS| R. Roe|.275|0|0|0|0|0|0|0", "bases 0:||", "labels |||||Hank Hurler, R|" + kFielders,
         "scopeRow 1", "lineup Visitor refresh 1|CF| J. Doe|.300|0|0|0|0|0|0|0", "mark Visitor 0",
         "lineup Home refresh 1|SS| R. Roe|.275|0|0|0|0|0|0|0", "lineScore 0|0-0-0 / |0-0-0 / Top"},
    });
    EXPECT_EQ(view_.calls, expected);
    EXPECT_EQ(stepper_.position(1), 2) << "the step lifts the first position to 2";
    EXPECT_EQ(stepper_.shownGame(), 1);
    EXPECT_TRUE(stepper_.boxEnabled());
}

TEST_F(ReplayStep, AStepAnnouncesTheNextRowWithItsPauses)
{
    stepper_.openDate(view_);
    view_.clear();
    stepper_.setSpeed(10);
    ASSERT_TRUE(stepper_.begin({ReplayMode::Step, true, false, false}));
    const std::vector<int> delays = drive();
    // the pitch, the play, the announcement after it, the commentary's close;
    // no last pause at the first play
    EXPECT_EQ(delays, (std::vector<int>{1000, 0, 0, 1000}));
    const std::vector<std::string> expected = {
        "text Date=May 16", "lineScore 0|0-0-0 / |0-0-0 / Top", "text Inning=TOP 1st", "photo Batter 501",
        "text Batter=John Doe", "photo Pitcher 601", "text Pitcher=Hank Hurler, R", "scopeRow 1", "text Alignment=",
        "bases 0:||", "labels John Doe|R||||Hank Hurler, R|" + kFielders,
        "lineup Visitor refresh 1|CF| J. Doe|.300|0|0|0|0|0|0|0", "mark Visitor 0",
        "lineup Home refresh 1|SS| R. Roe|.275|0|0|0|0|0|0|0", "text Announcement=",
        // the current row names the pitcher with his hand (its field 47 is not empty)
        "text Commentary=Hurler, R delivers ...", "text Commentary=Doe singles to left. Crowd roars.",
        "log Doe singles to left. Crowd roars.", "text Announcement=First hit", "log First hit", "bases 2:John Doe||",
        "labels ||John Doe|||Hank Hurler, R|" + kFielders, "scopeRow 1",
        // the lineups shown with the play count it too: Doe's single, his row still marked
        "lineup Visitor refresh 1|CF| J. Doe|.300|1|1|0|0|0|0|0", "mark Visitor 0",
        "lineup Home refresh 1|SS| R. Roe|.275|0|0|0|0|0|0|0", "lineScore 0|0-1-0 / |0-0-0 / Top"};
    EXPECT_EQ(view_.calls, expected);
    EXPECT_EQ(stepper_.position(1), 3);

    // lists made anew are filled from nothing at the next step
    stepper_.lineupListsCleared();
    view_.clear();
    stepper_.run({ReplayMode::Step, false, true, false}, view_);
    EXPECT_EQ(view_.only("lineup Visitor ")[0], "lineup Visitor first 1|CF| J. Doe|.300|1|1|0|0|0|0|0");
}

TEST_F(ReplayStep, ADamagedRowsOutsBelowNoneShowNone)
{
    ReplayDay day = scriptedDay();
    day.rows.set(1, 3,
                 playRow(1, with(base(), {{4, "2"}, {36, "John Doe"}, {39, "0"}, {43, "-2"}, {48, "|Doe singles"}})));
    stepper_.showDay(day, 1);
    stepper_.openDate(view_);
    view_.clear();
    ASSERT_TRUE(stepper_.begin({ReplayMode::Step, true, false, false}));
    drive();
    // the base state after the play, from the row with the damaged count
    const std::vector<std::string> bases = view_.only("bases ");
    ASSERT_FALSE(bases.empty());
    EXPECT_EQ(bases.back(), "bases 0:John Doe||");
    for (const std::string& b : bases)
        EXPECT_NE(b.rfind("bases -", 0), 0u) << b;
}

// The viewer's factor runs 0 to 30: 0 leaves every pause out.
TEST_F(ReplayStep, SpeedIsHeldFrom0To30AndAtZeroTheStepDoesNotPause)
{
    struct Case {
        int asked, held;
    } const cases[] = {{-4, 0}, {0, 0}, {1, 1}, {23, 23}, {30, 30}, {31, 30}};
    for (const Case& c : cases) {
        stepper_.setSpeed(c.asked);
        EXPECT_EQ(stepper_.speed(), c.held) << c.asked;
        EXPECT_EQ(stepper_.pauseMs(), 100 * c.held) << c.asked;
        EXPECT_EQ(stepper_.autoplayWaitMs(), 300 * c.held) << c.asked;
    }
    stepper_.openDate(view_);
    stepper_.setSpeed(0);
    ASSERT_TRUE(stepper_.begin({ReplayMode::Step, true, false, false}));
    const std::vector<int> delays = drive();
    ASSERT_FALSE(delays.empty());
    for (int d : delays)
        EXPECT_EQ(d, 0);
}

TEST_F(ReplayStep, TheEndOfAHalfInningAndTheWalkOff)
{
    stepper_.openDate(view_);
    stepper_.run({ReplayMode::Step, true, true, false}, view_); // to row 3
    view_.clear();
    phrase_ = 1;
    stepper_.run({ReplayMode::Step, true, true, false}, view_); // announces row 4
    const std::vector<std::string> texts = {
        "text Date=May 16", "text Inning=TOP 1st", "text Batter=Ed Poe", "text Pitcher=Hank Hurler, R",
        "text Alignment=", "text Announcement=", "text Announcement=Mound visit",
        // the current row's field 47 is empty: the phrase names the surname alone
        "text Commentary=The pitch from Hurler ...", "text Commentary=Poe grounds out to short.",
        "text Announcement=Side retired", "text Inning=MID 1ST"};
    EXPECT_EQ(view_.only("text "), texts);
    EXPECT_EQ(view_.only("log "), (std::vector<std::string>{"log Mound visit", "log Poe grounds out to short.",
                                                            "log Side retired", "log -----------------------",
                                                            "log Middle of the 1ST", "log -----------------------"}));
    EXPECT_EQ(view_.only("logo "), (std::vector<std::string>{"logo Visitor 3", "logo Home 4"}));
    EXPECT_EQ(view_.only("photo "), (std::vector<std::string>{"photo Pitcher 601"})) << "Poe has no photo";

    view_.clear();
    phrase_ = 7;
    stepper_.run({ReplayMode::Step, true, true, false}, view_); // the walk-off of row 5
    const std::vector<std::string> walkOff = {
        "text Date=May 16", "text Inning=BOTTOM 1st", "text Batter=Rick Roe", "text Pitcher=Al Arm, L",
        "text Alignment=\r\nInfield Drawn In", "text Announcement=", "text Commentary=Roe ready ...",
        "text Commentary=Roe homers to right.", "text Announcement=Rick Roe scores", "text Announcement=Walk-off",
        "text Inning=END 1ST"};
    EXPECT_EQ(view_.only("text "), walkOff);
    EXPECT_EQ(view_.only("logo "), (std::vector<std::string>{"logo Home 4", "logo Visitor 3"}));
    // the batter marked before the play and again with the lineups after it
    EXPECT_EQ(view_.only("mark "), (std::vector<std::string>{"mark Home 0", "mark Home 0"}));
    // a switch hitter bats left against a right-hander
    EXPECT_EQ(view_.only("labels ")[0], "labels Rick Roe|R||||Al Arm, L|" + kFielders);
    EXPECT_EQ(stepper_.position(1), 5);
}

TEST_F(ReplayStep, TheRowBeforeTheFinalRowLeadsStraightToTheFinalDisplay)
{
    stepper_.openDate(view_);
    for (int i = 0; i < 3; ++i)
        stepper_.run({ReplayMode::Step, true, true, false}, view_);
    ASSERT_EQ(stepper_.position(1), 5);
    view_.clear();
    const ReplayTick t = stepper_.run({ReplayMode::Step, true, false, false}, view_);
    EXPECT_EQ(t.result, 1);
    const std::vector<std::string> expected = {
        "text Date=May 16",
        // the score of the last play, not the final row's attendance
        "lineScore 0|0-1-0 / 1|1-1-0 / Bottom", "bases 0:||", "labels |||||||||||||",
        "text BoxVisitorName= Visitors", "text BoxHomeName= Homers", "text VisitorScoreName= VISITORS",
        "text HomeScoreName= HOMERS", "text VisitorName=Visitors", "text HomeName=Homers", "text Commentary=",
        "text Announcement=", "text Weather=Wind: NE at 12 m.p.h.|72  F", "text Inning=GAME OVER",
        "text Announcement=Attendance: 00,950", "scopeLine Pitcher   Winning Pitcher",
        "text Pitcher= Hank Hurler (3-1)", "photo Pitcher 601",
        "text Commentary=Winning Pitcher: Hank Hurler (3-1)\r\nLosing Pitcher: Al Arm (1-2)",
        "scopeLine Batter      Game MVP", "text Batter=Rick Roe 1-for-1", "photo Batter 502"};
    EXPECT_EQ(view_.calls, expected);
    EXPECT_EQ(stepper_.position(1), 6);
    EXPECT_FALSE(stepper_.hasRowsLeft(1));
    // at the last row every call shows the final display again, and nothing moves
    view_.clear();
    stepper_.run({ReplayMode::Step, true, true, false}, view_);
    EXPECT_EQ(view_.calls[1], "lineScore 0|0-1-0 / 1|1-1-0 / Bottom");
    EXPECT_EQ(view_.only("text Inning="), (std::vector<std::string>{"text Inning=GAME OVER"}));
    EXPECT_EQ(stepper_.position(1), 6);
}

TEST_F(ReplayStep, ClosingStopsTheStepAfterTheItemOnShow)
{
    stepper_.openDate(view_);
    stepper_.run({ReplayMode::Step, true, true, false}, view_);
    view_.clear();
    ASSERT_TRUE(stepper_.begin({ReplayMode::Step, true, false, false}));
    ReplayTick t = stepper_.tick(view_);
    ASSERT_FALSE(t.ended);
    EXPECT_EQ(t.delayMs, 0);
    EXPECT_EQ(view_.calls.back(), "log Mound visit");
    stepper_.setClosing(true);
    view_.clear();
    t = stepper_.tick(view_);
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.result, 1);
    EXPECT_TRUE(view_.calls.empty()) << "no phrase, play, banner or line score follows";
    EXPECT_EQ(stepper_.position(1), 3) << "no game moves";
    EXPECT_FALSE(stepper_.busy());
}

TEST_F(ReplayStep, OneCallAtATime)
{
    stepper_.openDate(view_);
    ASSERT_TRUE(stepper_.begin({ReplayMode::Step, true, false, false}));
    EXPECT_FALSE(stepper_.begin({ReplayMode::Step, true, true, false}));
    EXPECT_FALSE(stepper_.chooseGame(1));
    EXPECT_FALSE(stepper_.run({ReplayMode::Step, true, true, false}, view_).ended);
    drive();
    EXPECT_EQ(stepper_.position(1), 3) << "only the first call stepped";
    EXPECT_TRUE(stepper_.begin({ReplayMode::Step, true, true, false}));
    // a new date ends the call in progress
    stepper_.showDay(scriptedDay(), 1);
    EXPECT_FALSE(stepper_.busy());
    EXPECT_EQ(stepper_.position(1), 1);
}

TEST_F(ReplayStep, AutoplayWaitsBetweenStepsAndStopsAtTheFinalDisplay)
{
    stepper_.openDate(view_);
    stepper_.setSpeed(2);
    stepper_.startAutoplay();
    std::vector<int> delays;
    int ended = 0;
    for (int i = 0; i < 100; ++i) {
        const ReplayTick t = stepper_.tick(view_);
        EXPECT_EQ(t.error, "");
        ended += t.ended;
        if (t.delayMs < 0)
            break;
        delays.push_back(t.delayMs);
    }
    // steps from positions 2, 3 and 4, then the final display from 5
    EXPECT_EQ(ended, 4);
    const std::vector<int> expected = {200, 0, 0, 200, 600,                 // row 3
                                       0, 200, 0, 0, 200, 200, 600,         // row 4
                                       200, 0, 0, 0, 200, 200, 600};        // row 5
    EXPECT_EQ(delays, expected);
    EXPECT_FALSE(stepper_.autoplay());
    EXPECT_EQ(stepper_.position(1), 6);
    EXPECT_EQ(view_.only("text Inning=GAME OVER").size(), 1u);
}

TEST_F(ReplayStep, StoppingAutoplayDuringTheWaitStopsBeforeTheNextStep)
{
    stepper_.openDate(view_);
    stepper_.startAutoplay();
    ReplayTick last;
    drive(&last);
    EXPECT_EQ(last.delayMs, stepper_.autoplayWaitMs());
    stepper_.stopAutoplay();
    EXPECT_EQ(stepper_.tick(view_).delayMs, -1);
    EXPECT_EQ(stepper_.position(1), 3);
}

TEST_F(ReplayStep, AFailureStopsAutoplayWithOneMessage)
{
    table_.failing = {12}; // the second visitor cannot be looked up
    stepper_.openDate(view_);
    // the first fill of a list passes over the row that fails
    EXPECT_EQ(view_.lastLineup[0][1], LineupCells{});
    EXPECT_EQ(view_.lastLineup[0][0][2], " J. Doe");
    stepper_.startAutoplay();
    ReplayTick last;
    drive(&last);
    EXPECT_EQ(last.error, "Error  9 in playbyplay()");
    EXPECT_EQ(last.delayMs, -1);
    EXPECT_FALSE(stepper_.autoplay());
    EXPECT_EQ(stepper_.tick(view_).delayMs, -1);
    EXPECT_EQ(stepper_.position(1), 2) << "no game moved";
    EXPECT_EQ(stepper_.shownGame(), 1);
}

TEST(ReplayAdvance, SecondGameOfADoubleHeaderWaitsForTheFirst)
{
    ReplayDay day;
    auto addGame = [&](int slot, int rows, int doubleHeader, const std::string& visitor) {
        day.rows.set(slot, 1, headerRow(slot, "May 16", visitor, "Homers", 3, 4, doubleHeader));
        for (int r = 2; r < rows; ++r)
            day.rows.set(slot, r, playRow(slot, {{4, "1"}, {42, "Top"}, {41, "1"}}));
        day.rows.set(slot, rows, std::to_string(slot) + ",100");
        day.counts.set(slot, rows);
    };
    addGame(1, 8, 1, "Visitors");
    addGame(2, 4, 1, "Twins");
    addGame(3, 5, 2, "Twins");
    PlayerTable none;
    ReplayStepper stepper(none.lookup(), [] { return 3; });
    stepper.showDay(day, 1);
    RecordingView view;
    const int expected[][3] = {{3, 2, 1}, {4, 3, 1}, {5, 4, 2}, {6, 4, 3}};
    for (const auto& e : expected) {
        stepper.run({ReplayMode::Step, true, true, false}, view);
        EXPECT_EQ(stepper.position(1), e[0]);
        EXPECT_EQ(stepper.position(2), e[1]);
        EXPECT_EQ(stepper.position(3), e[2]);
    }
    // a step without advance moves nothing
    stepper.run({ReplayMode::Step, false, true, false}, view);
    EXPECT_EQ(stepper.position(1), 6);
    EXPECT_EQ(stepper.position(3), 3);
}

TEST(ReplayAdvance, ShowingTheSecondGameEndsTheFirstOnlyForTheSameVisitor)
{
    for (const std::string firstVisitor : {"Twins", "Others"}) {
        ReplayDay day;
        for (int slot = 1; slot <= 2; ++slot) {
            day.rows.set(slot, 1, headerRow(slot, "May 16", slot == 1 ? firstVisitor : "Twins", "Homers", 3, 4, slot));
            for (int r = 2; r <= 4; ++r)
                day.rows.set(slot, r, playRow(slot, {{4, "1"}, {42, "Top"}, {41, "1"}}));
            day.rows.set(slot, 5, std::to_string(slot) + ",100");
            day.counts.set(slot, 5);
        }
        PlayerTable none;
        ReplayStepper stepper(none.lookup(), [] { return 3; });
        stepper.showDay(day, 1);
        RecordingView view;
        ASSERT_TRUE(stepper.chooseGame(2));
        while (stepper.busy())
            stepper.tick(view);
        EXPECT_EQ(stepper.game(), 2);
        EXPECT_EQ(stepper.position(1), firstVisitor == "Twins" ? 5 : 1) << firstVisitor;
        EXPECT_EQ(view.only("park ").size(), 1u) << "a tile shows the park and the logos";
    }
}

TEST(ReplayAdvance, NothingToShowForAnEmptyOrUnchosenGame)
{
    PlayerTable none;
    ReplayStepper stepper(none.lookup(), [] { return 3; });
    RecordingView view;
    stepper.showDay(ReplayDay{}, -1);
    EXPECT_EQ(stepper.run({ReplayMode::Step, true, true, true}, view).result, 0);
    stepper.showDay(ReplayDay{}, 2);
    EXPECT_EQ(stepper.run({ReplayMode::Opening, false, true, true}, view).result, 0);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(stepper.shownGame(), 0);
}
