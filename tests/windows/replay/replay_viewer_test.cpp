// The game replay viewer FORM91 offscreen, over the demo session's replays in
// a league folder of this process: the archive list, the speed, the tooltip
// switch, the first game drawn with its lists and park panel, the box score
// layer, no archive at all, and a close in the middle of autoplay.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/registry_replay.h"
#include "app/window_dispatch.h"
#include "demo.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "kit/threads.h"
#include "replay_windows_fixture.h"
#include "kit/timers.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/datafolder_cache.h"
#include "support/tempdir.h"
#include "ui/listview.h"
#include "ui/palette.h"
#include "ui/programart.h"
#include "windows/replay/replay_viewer.h"
#include "windows/replay/replay_viewer_lists.h"

namespace fs = std::filesystem;

namespace {

using C = ReplayViewerControl;

using replaywindows::demoReplays;

class ReplayViewer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerReplayWindows();
        definePalette();
        ASSERT_FALSE(demoReplays().empty());
    }

    void SetUp() override
    {
        saved_ = {nb_data_loc, nb_prog_loc, gLeagueDir};
        savedTooltips_ = gTooltipsOff;
        nb_data_loc = hlxtest::fullDataFolder();
        nb_prog_loc = std::string(HLX_SOURCE_DIR) + "/assets/";
        ASSERT_EQ(openReferenceDatabases(), 0);
        const std::string name = "Replays" + std::to_string(::getpid());
        gLeagueDir = "Leagues\\" + name + "\\";
        league_ = fs::path(nb_data_loc) / "Leagues" / name;
        fs::create_directories(league_ / "Archive");
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedBoxes();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }

    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        closeReferenceDatabases();
        std::error_code ec;
        fs::remove_all(league_, ec);
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gLeagueDir = saved_[2];
        gTooltipsOff = savedTooltips_;
        gReplayTooltipsForced = 0;
    }

    void archive(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(league_ / "Archive" / name, std::ios::binary) << bytes;
    }

    static void open()
    {
        FORM91_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kReplayViewer.name()));
    }

    static void close()
    {
        kit::test::click(kReplayViewer, C::Exit);
        kit::test::waitIdle();
        ASSERT_FALSE(kit::formExists(kReplayViewer.name()));
    }

    static std::vector<std::vector<std::string>> rows(C list)
    {
        std::vector<std::vector<std::string>> out;
        for (int r = 0; r < kReplayViewer.call(kit::lvRowCount, list); ++r)
            out.push_back(kReplayViewer.call(kit::lvRow, list, r));
        return out;
    }

    std::array<std::string, 3> saved_;
    int savedTooltips_ = 0;
    fs::path league_;
};

TEST(ReplayViewerArchives, ListedByNameDescendingWithTheLatestSessionFirst)
{
    const hlxtest::TempDir dir;
    for (const char* f : {"Archive_Heritage_2026_05_01_Replays.txt", "Last_GameSession_Replays.txt",
                          "Archive_Heritage_2026_06_12_Replays.txt", "notes.txt", "Replays.txt.bak"})
        dir.write(f, "x");
    fs::create_directories(dir / "Folder_Replays.txt");
    EXPECT_EQ(listReplayArchiveFiles(dir.path().string()),
              (std::vector<std::string>{"Last_GameSession_Replays.txt", "Archive_Heritage_2026_06_12_Replays.txt",
                                        "Archive_Heritage_2026_05_01_Replays.txt"}));
    EXPECT_TRUE(listReplayArchiveFiles((dir / "missing").string()).empty());
}

TEST(ReplayViewerSpeed, ThumbGivesTheFactorAndTheTooltip)
{
    struct Case {
        int thumb, factor;
        const char* tooltip;
    } const cases[] = {
        {30, 0, "Fastest"}, {0, 30, "Slowest"}, {7, 23, "Animation Speed: 07 / 30"}, {15, 15, "Animation Speed: 15 / 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thumb);
        EXPECT_EQ(replaySpeedFactor(c.thumb), c.factor);
        EXPECT_EQ(replaySpeedTooltip(c.factor), c.tooltip);
    }
}

TEST_F(ReplayViewer, OpensOnTheFirstGameOfTheLatestArchiveWithThumbAndFactorAgreeing)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    archive("Archive_Heritage_2026_05_01_Replays.txt", demoReplays());
    open();
    EXPECT_EQ(gReplayArchiveFiles.value(0), "Last_GameSession_Replays.txt");
    EXPECT_EQ(gReplayArchiveFiles.value(1), "Archive_Heritage_2026_05_01_Replays.txt");
    EXPECT_EQ(gReplayArchiveFiles.value(2), "");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    const ReplayStepper& st = replayStepper();
    ASSERT_GE(st.game(), 1);
    const std::string header = st.day().row(st.game(), 1);
    EXPECT_EQ(replayArchives().archiveName(), "Last_GameSession_Replays.txt");
    EXPECT_EQ(kReplayViewer.text(C::Date), replayField(header, kHdrDate));
    // both lineups, the batter at the plate selected in one of them
    for (C list : {C::VisitorLineup, C::HomeLineup})
        EXPECT_EQ(rows(list).size(), 9u) << kReplayViewer.id(list);
    EXPECT_EQ((kReplayViewer.call(kit::lvSelectedRow, C::VisitorLineup) >= 0) +
                  (kReplayViewer.call(kit::lvSelectedRow, C::HomeLineup) >= 0),
              1);
    EXPECT_EQ(kReplayViewer.text(C::Capacity).rfind("Capacity: ", 0), 0u);
    EXPECT_NE(kReplayViewer.text(C::Capacity), "Capacity: ");
    EXPECT_EQ(kReplayViewer.text(C::Surface).rfind("Surface: ", 0), 0u);
    EXPECT_EQ(kReplayViewer.call(kit::sliderValue, C::Speed), 15);
    EXPECT_EQ(st.speed(), 15);
    EXPECT_TRUE(kReplayViewer.layerVisible(1));
    EXPECT_FALSE(kReplayViewer.layerVisible(2));
    // the replay windows' own icon
    const std::string icon = programPicture("$HLXICON2");
    ASSERT_FALSE(icon.empty());
    EXPECT_TRUE(kit::test::formIconShows(kReplayViewer.name(), icon));
    kit::pictureFree(icon);
    close();
}

// A viewer larger than its design (157 x 47; the demo owner's 158 x 50, or
// larger) spreads its controls over it: the lowest of them reach the
// window's bottom, no empty band under them.
TEST_F(ReplayViewer, ALargerWindowIsFilledToItsBottom)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    open();
    const std::string form = kReplayViewer.name();
    const auto lowest = [&] {
        double bottom = 0;
        for (C c : {C::Announcement, C::BaseState, C::Speed}) {
            const kit::Place p = kit::controlPlaceOf(form, kReplayViewer.id(c));
            bottom = std::max(bottom, p.row + p.height);
        }
        return bottom;
    };
    for (double height : {50.0, 56.0}) {
        SCOPED_TRACE(height);
        const kit::Place now = kit::formPlaceOf(form);
        kit::formPlace(form, now.column, now.row, 158, height);
        kit::test::waitIdle();
        const kit::Place window = kit::formPlaceOf(form);
        ASSERT_NEAR(window.height, height, 0.1);
        EXPECT_GE(lowest(), window.height - 0.25) << "an empty band under the controls";
        EXPECT_LE(lowest(), window.height + 0.1) << "a control past the window's bottom";
    }
    close();
}

// At its least size (158 x 47) and the demo owner's default (213 x 60), on
// the game and the box score layers, every list shows all its titled
// columns in its width (none only by scrolling across), no text lies under
// another control, and the field view starts clear of the lineups.
TEST_F(ReplayViewer, EveryListHoldsItsColumnsAndNoTextIsCoveredAtTheLeastAndDefaultSizes)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    open();
    ASSERT_TRUE(kit::test::click(kReplayViewer, C::Step));
    kit::test::waitIdle();
    const std::string form = kReplayViewer.name();
    for (const auto& [width, height] : {std::pair{158.0, 47.0}, std::pair{213.0, 60.0}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const kit::Place now = kit::formPlaceOf(form);
        kit::formPlace(form, now.column, now.row, width, height);
        kit::test::waitIdle();
        ASSERT_NEAR(kit::formPlaceOf(form).width, width, 0.1);
        const kit::Place lineup = kit::controlPlaceOf(form, kReplayViewer.id(C::VisitorLineup));
        EXPECT_GE(kit::controlPlaceOf(form, kReplayViewer.id(C::FieldView)).column, lineup.column + lineup.width);
        for (C layer : {C::Game, C::BoxScore}) {
            ASSERT_TRUE(kit::test::click(kReplayViewer, layer));
            kit::test::waitIdle();
            kit::test::recordDrawnTexts(true);
            for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(form))
                EXPECT_TRUE(p.kind != "columns" && p.kind != "covered" && p.kind != "edge")
                    << kit::test::layoutProblemLine(form, p);
            kit::test::recordDrawnTexts(false);
        }
    }
    close();
}

// The viewer taken from its default size (213 x 60) to its least (158 x 47)
// and back in the middle of a game's bottom half: every part whole at each
// size (no text cut or covered, no control past the edge, no drawing the
// resize cut: the logos, the bases, the photos), and the play's text kept.
TEST_F(ReplayViewer, EveryPartWholeAcrossAResizeAndThePlayKept)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    // the clubs of the session known to the league, so that their logos draw
    const int32_t savedTeams = gLeague.gNumTeams;
    std::vector<std::string> savedNames;
    for (int t = 0; t <= 24; ++t)
        savedNames.push_back(gLeague.gTeamName.value(t));
    gLeague.gNumTeams = 24;
    for (const std::string& row : splitText(demoReplays(), '\n'))
        if (holdsMarkerOnce(row, "^")) {
            gLeague.gTeamName.store(replayWhole(row, kHdrVisitorTeam), replayField(row, kHdrVisitor));
            gLeague.gTeamName.store(replayWhole(row, kHdrHomeTeam), replayField(row, kHdrHome));
        }
    kit::test::recordDrawnTexts(true);
    open();
    const std::string form = kReplayViewer.name();
    const auto resize = [&](double width, double height) {
        const kit::Place now = kit::formPlaceOf(form);
        kit::formPlace(form, now.column, now.row, width, height);
        kit::test::waitIdle();
        ASSERT_NEAR(kit::formPlaceOf(form).width, width, 0.1);
        ASSERT_NEAR(kit::formPlaceOf(form).height, height, 0.1);
    };
    resize(213, 60);
    // on to the first bottom half, a play told: each step run on the pace
    // timer to its end, its ticks given here (the fastest pace: no pauses)
    ASSERT_TRUE(kit::test::moveSlider(kReplayViewer, C::Speed, 30));
    const int pace = kReplayViewer.id(C::PaceTimer);
    for (int i = 0; i < 150 && (upperAscii(kReplayViewer.text(C::Inning)).find("BOTTOM") == std::string::npos ||
                                kReplayViewer.text(C::Commentary).empty());
         ++i) {
        ASSERT_TRUE(kit::test::click(kReplayViewer, C::Step));
        for (int t = 0; t < 1000 && kit::timerRunning(form, pace); ++t)
            kit::test::sendEvent(form, pace, kit::EvTimer, 0);
        kit::test::waitIdle();
    }
    ASSERT_NE(upperAscii(kReplayViewer.text(C::Inning)).find("BOTTOM"), std::string::npos);
    const std::string play = kReplayViewer.text(C::Commentary);
    ASSERT_FALSE(play.empty());
    for (const auto& [width, height] : {std::pair{158.0, 47.0}, std::pair{213.0, 60.0}, std::pair{158.0, 47.0}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        resize(width, height);
        EXPECT_EQ(kReplayViewer.text(C::Commentary), play) << "the play's text is kept";
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(form))
            ADD_FAILURE() << kit::test::layoutProblemLine(form, p);
    }
    kit::test::recordDrawnTexts(false);
    close();
    gLeague.gNumTeams = savedTeams;
    for (int t = 0; t <= 24; ++t)
        gLeague.gTeamName.store(t, savedNames[static_cast<size_t>(t)]);
}

TEST_F(ReplayViewer, SpeedFollowsTheThumbAtOnce)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    open();
    struct Case {
        int thumb, factor, pauseMs;
        const char* tooltip;
    } const cases[] = {
        {30, 0, 0, "Fastest"}, {0, 30, 3000, "Slowest"}, {7, 23, 2300, "Animation Speed: 07 / 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thumb);
        ASSERT_TRUE(kit::test::moveSlider(kReplayViewer, C::Speed, c.thumb));
        EXPECT_EQ(replayStepper().speed(), c.factor);
        EXPECT_EQ(replayStepper().pauseMs(), c.pauseMs);
        EXPECT_EQ(kit::test::hoverTooltip(kReplayViewer, C::Speed), c.tooltip);
    }
    close();
}

// The step button's event 400: a step at once, then a second's pause kept by
// a timer of the window (nothing holds the window meanwhile). Steps asked
// during the pause wait for its end, one each time it ends.
TEST_F(ReplayViewer, StepAgainPausesASecondOnATimer)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    open();
    // the ticks are the test's own: a slow machine stretching a case past the
    // pause's second must not end the pause between the case's acts
    kit::test::holdTimerTicks(true);
    const struct Release {
        ~Release() { kit::test::holdTimerTicks(false); }
    } release;
    ASSERT_TRUE(kit::test::moveSlider(kReplayViewer, C::Speed, 30)); // steps without pauses of their own
    const ReplayStepper& st = replayStepper();
    const int game = st.game();
    ASSERT_GE(game, 1);
    const std::string f = kReplayViewer.name();
    const int timer = kReplayViewer.id(C::StepPauseTimer);
    const int pace = kReplayViewer.id(C::PaceTimer);
    // a step runs on the pace timer to its end: its ticks given here
    const auto stepEnds = [&] {
        for (int i = 0; i < 1000 && kit::timerRunning(f, pace); ++i)
            kit::test::sendEvent(f, pace, kit::EvTimer, 0);
        return !kit::timerRunning(f, pace);
    };
    const auto stepAgain = [&] { kit::test::sendEvent(f, kReplayViewer.id(C::Step), 400, 0); };
    const auto pauseEnds = [&] { kit::test::sendEvent(f, timer, kit::EvTimer, 0); };
    struct Case {
        const char* what;
        std::function<void()> act;
        bool moved, pausing;
    };
    const Case cases[] = {
        {"a step, then the pause", stepAgain, true, true},
        {"two asked during the pause wait", [&] {
             stepAgain();
             stepAgain();
         }, false, true},
        {"the pause ends: one of them", pauseEnds, true, true},
        {"it ends again: the other", pauseEnds, true, true},
        {"it ends with nothing waiting", pauseEnds, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = st.position(game);
        c.act();
        kit::test::waitIdle();
        ASSERT_TRUE(stepEnds());
        EXPECT_EQ(st.position(game) > before, c.moved);
        EXPECT_EQ(kit::timerRunning(f, timer), c.pausing);
    }
    close();
}

TEST_F(ReplayViewer, TooltipsShowWhileOpenAndTheOwnersSettingComesBack)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    struct Case {
        const char* name;
        std::vector<int> openings; // the owner's setting (1 = off) before each opening
    } const cases[] = {
        {"off before", {1}},
        {"on before", {0}},
        {"on after an earlier opening with them off", {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int off : c.openings) {
            gTooltipsOff = off;
            open();
            EXPECT_EQ(gTooltipsOff, 0) << "the viewer's tooltips show";
            close();
            EXPECT_EQ(gTooltipsOff, off);
        }
    }
}

TEST_F(ReplayViewer, BoxScoreLayerShowsBothTeamsBattingAndPitchingWithTotals)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    open();
    ASSERT_TRUE(kit::test::click(kReplayViewer, C::Step));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::click(kReplayViewer, C::BoxScore));
    kit::test::waitIdle();
    EXPECT_EQ(gReplayViewerLayer, 2);
    EXPECT_TRUE(kReplayViewer.layerVisible(2));
    EXPECT_FALSE(kReplayViewer.layerVisible(1));
    for (C list : {C::VisitorBatting, C::HomeBatting, C::VisitorPitching, C::HomePitching}) {
        SCOPED_TRACE(kReplayViewer.id(list));
        const auto r = rows(list);
        ASSERT_GE(r.size(), 2u);
        EXPECT_NE(std::find(r.back().begin(), r.back().end(), "TOTALS"), r.back().end());
    }
    EXPECT_NE(kReplayViewer.text(C::VisitorBattingCaption).find("Game Batting"), std::string::npos);
    EXPECT_NE(kReplayViewer.text(C::HomePitchingCaption).find("Game Pitching"), std::string::npos);
    ASSERT_TRUE(kit::test::click(kReplayViewer, C::Game));
    kit::test::waitIdle();
    EXPECT_TRUE(kReplayViewer.layerVisible(1));
    EXPECT_TRUE(replayStepper().autoplay()) << "the game button resumes the replay";
    close();
}

TEST_F(ReplayViewer, WithoutArchivesTheMessageThenAWindowWhoseButtonsDoNothing)
{
    kit::test::scriptAnswer("OK");
    open();
    const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Replay Archive Load Result");
    EXPECT_EQ(boxes[0].text, kNoReplaysText);
    EXPECT_LT(replayStepper().game(), 1);
    const std::string commentary = kReplayViewer.text(C::Commentary);
    const std::string announcement = kReplayViewer.text(C::Announcement);
    for (C button : {C::Step, C::Start, C::BoxScore, C::Reference}) {
        SCOPED_TRACE(kReplayViewer.id(button));
        ASSERT_TRUE(kit::test::click(kReplayViewer, button));
        kit::test::waitIdle();
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
        EXPECT_TRUE(kReplayViewer.layerVisible(1));
        EXPECT_EQ(kReplayViewer.text(C::Commentary), commentary);
        EXPECT_EQ(kReplayViewer.text(C::Announcement), announcement);
        EXPECT_FALSE(kit::timerRunning(kReplayViewer.name(), kReplayViewer.id(C::PaceTimer)));
        EXPECT_FALSE(replayStepper().autoplay());
    }
    // a redraw of the window without a game reads no game's header
    kit::test::sendEvent(kReplayViewer, C::Form, kit::EvSize, 0);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    close();
}

// The exit button, the close box and the window manager's close (Alt+F4)
// each close the viewer, and each stops an autoplay first.
TEST_F(ReplayViewer, EveryWayOutDuringAutoplayStopsTheStepsAndClosesTheWindow)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    const std::function<bool()> ways[] = {
        [] { return kit::test::click(kReplayViewer, C::Exit); },
        [] { return kit::test::closeBox(kReplayViewer.name()); },
        [] { return kit::test::windowManagerClose(kReplayViewer.name()); },
    };
    for (const auto& leave : ways) {
        open();
        ASSERT_TRUE(kit::test::click(kReplayViewer, C::Start));
        EXPECT_TRUE(replayStepper().autoplay());
        EXPECT_TRUE(kit::timerRunning(kReplayViewer.name(), kReplayViewer.id(C::PaceTimer)));
        EXPECT_TRUE(leave());
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(kReplayViewer.name()));
        EXPECT_FALSE(kit::timerRunning(kReplayViewer.name(), kReplayViewer.id(C::PaceTimer)));
        EXPECT_FALSE(replayStepper().autoplay());
        // nothing is left that would step on into the closed window
        kit::test::waitIdle();
        EXPECT_EQ(kit::test::pendingCalls(), 0);
        EXPECT_FALSE(kit::formExists(kReplayViewer.name()));
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    }
}

TEST_F(ReplayViewer, TheOpeningsDrawingsEndWithTheirTimerStoppedAndNothingAwaited)
{
    archive("Last_GameSession_Replays.txt", demoReplays());
    const int awaited = kit::answersAwaited();
    open();
    EXPECT_EQ(rows(C::VisitorLineup).size(), 9u);
    EXPECT_FALSE(kit::timerRunning(kReplayViewer.name(), kReplayViewer.id(C::OpeningTimer)));
    EXPECT_EQ(kit::answersAwaited(), awaited);
    close();
    EXPECT_EQ(kit::answersAwaited(), awaited);
}

TEST(ReplayViewerLists, ColumnLayoutsAndHeaderAlignments)
{
    struct Case {
        C list;
        int slot;
        std::vector<std::string> titles;
        std::vector<double> widths;
        std::vector<int> aligns;
    } const cases[] = {
        {C::VisitorLineup, 190, {"#", "P", "Player", "Avg", "H", "Ab", "Hr", "Bi", "R", "W", "K"},
         {2, 3, 12, 4, 3, 3, 3, 3, 3, 3, 3}, {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {C::HomeLineup, 191, {"#", "P", "Player", "Avg", "H", "Ab", "Hr", "Bi", "R", "W", "K"},
         {2, 3, 12, 4, 3, 3, 3, 3, 3, 3, 3}, {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {C::VisitorBatting, 195, {"Pos", "Player", "AB", "H", "R", "HR", "BI", "BB", "SO", "GM AVG", "SEA AVG", " "},
         {6, 18, 4, 4, 4, 4, 4, 4, 4, 8, 8, 30}, {1, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0}},
        {C::VisitorPitching, 196, {"Pos", "Player", "IP", "H", "HR", "BB", "SO", "GM ERA", "SEA ERA", " "},
         {6, 18, 6, 4, 4, 4, 4, 8, 8, 30}, {1, 0, 2, 2, 2, 2, 2, 2, 2, 0}},
        {C::HomeBatting, 197, {"Pos", "Player", "AB", "H", "R", "HR", "BI", "BB", "SO", "GM AVG", "SEA AVG", " "},
         {6, 18, 4, 4, 4, 4, 4, 4, 4, 8, 8, 30}, {1, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0}},
        {C::HomePitching, 198, {"Pos", "Player", "IP", "H", "HR", "BB", "SO", "GM ERA", "SEA ERA", " "},
         {6, 18, 6, 4, 4, 4, 4, 8, 8, 30}, {1, 0, 2, 2, 2, 2, 2, 2, 2, 0}},
    };
    ASSERT_EQ(replayViewerLists().size(), 6u);
    for (C list : {C::VisitorBatting, C::VisitorPitching, C::HomeBatting, C::HomePitching}) {
        const std::string columns = replayListSpec(list)->columns;
        EXPECT_EQ(columns.substr(columns.size() - 9), "| {30}{L}") << static_cast<int>(list);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.list));
        const ReplayListSpec* spec = replayListSpec(c.list);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->headerSlot, c.slot);
        const std::vector<kit::ListColumn> columns = kit::parseListColumns(spec->columns);
        ASSERT_EQ(columns.size(), c.titles.size());
        setColumnAlignment(spec->headerSlot, spec->columns);
        for (size_t i = 0; i < columns.size(); ++i) {
            // the kit keeps a title without its blanks: the wide last column is untitled
            EXPECT_EQ(columns[i].title, trimBlanks(c.titles[i])) << i;
            EXPECT_EQ(columns[i].width, c.widths[i]) << i;
            EXPECT_EQ(columns[i].align, c.aligns[i]) << i;
            EXPECT_EQ(gHeaderAlign.value(c.slot, static_cast<int>(i)), c.aligns[i]) << i;
        }
    }
    EXPECT_EQ(replayListSpec(C::PlayLog), nullptr);
}

TEST(ReplayViewerLists, RowsAlternateTheirBandsWithALineUnderEveryFifthUnselectedRow)
{
    definePalette();
    struct Case {
        int row;
        bool selected;
        int ink, paper;
        bool line;
    } const cases[] = {
        {0, false, 600, 560, false}, {1, false, 600, 561, false}, {2, false, 600, 560, false},
        {3, false, 600, 561, false}, {4, false, 600, 560, true},  {5, false, 600, 561, false},
        {9, false, 600, 561, true},  {14, false, 600, 560, true}, {4, true, 603, 604, false},
        {9, true, 603, 604, false},
    };
    constexpr int kHeight = 20;
    const std::vector<int> widths = {40, 60};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.selected ? " selected" : ""));
        const ReplayRowLook look = replayRowLook(c.row, c.selected);
        EXPECT_EQ(look.ink, c.ink);
        EXPECT_EQ(look.paper, c.paper);
        EXPECT_EQ(look.groupLine, c.line);
        const std::string pic = kit::pictureCreate(100, kHeight);
        kit::pictureDraw(pic, [&](kit::Surface& s) {
            paintReplayListRow(s, kHeight, c.row, c.selected, widths, {"", ""}, {0, 2}, 0);
        });
        EXPECT_EQ(kit::picturePixel(pic, 50, 2), kit::colorValue(c.paper));
        EXPECT_EQ(kit::picturePixel(pic, 50, kHeight - 1), kit::colorValue(c.line ? 608 : c.paper));
        kit::pictureFree(pic);
    }
}

} // namespace
