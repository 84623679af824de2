// The replay archives window FORM93 offscreen: its combos, a chosen game or
// archive loaded and the viewer asked to redraw, the owner's previous and
// next game in a session file whose game numbers run past 900.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "kit/timers.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "replay_windows_fixture.h"
#include "windows/replay/replay_archives.h"

namespace {

using replaywindows::ReplayWindowTest;
using A = ReplayArchivesControl;

const std::string kPicker = kReplayArchivesWindow.name();
constexpr const char* kOlder = "Archive_Heritage_2027_07_05_Replays.txt";

TEST(ReplayArchivesSearch, TheOwnersPreviousAndNextGame)
{
    std::vector<std::string> labels;
    for (int i = 0; i < 260; ++i)
        labels.push_back(std::to_string(9000 + i) + ". Jul 5: " + (i == 3 || i == 7 || i == 200 || i == 230 ? "Owls" : "Hawks") +
                         " at Crows");
    struct Case {
        const char* name;
        int from, direction;
        const char* team;
        int found;
    } const cases[] = {
        {"next", 3, 1, "Owls", 7},         {"previous", 7, -1, "Owls", 3},    {"none before", 3, -1, "Owls", -1},
        {"next at item 200", 7, 1, "Owls", 200}, {"next past item 200", 200, 1, "Owls", 230},
        {"none after the last", 230, 1, "Owls", -1}, {"previous from the end", 259, -1, "Owls", 230},
        {"a team not in the archive", 0, 1, "Larks", -1}, {"no team", 0, 1, "", -1},
        {"the home side counts", 0, 1, "Crows", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ownerGameSearch(labels, c.from, c.direction, c.team), c.found);
    }
}

int gReloads = 0;
void countingEvents(std::string& form, int& control, int& event, int& value, int& cancel)
{
    if (upperAscii(form) == "FORM91" && control == 0 && event == kit::EvPosted && value == -1)
        ++gReloads;
    EZ_Events(form, control, event, value, cancel);
}

class ReplayArchives_ : public ReplayWindowTest {
protected:
    void SetUp() override
    {
        ReplayWindowTest::SetUp();
        kit::setCallbacks({nullptr, EZ_DesignWindow, countingEvents});
        gReloads = 0;
        savedTeam_ = gLeague.gMyTeam;
        savedTeams_ = gLeague.gNumTeams;
        savedName_ = gLeague.gTeamName.value(1);
    }
    void TearDown() override
    {
        gLeague.gMyTeam = savedTeam_;
        gLeague.gNumTeams = savedTeams_;
        gLeague.gTeamName.store(1, savedName_);
        ReplayWindowTest::TearDown();
    }

    // The viewer open, the picker opened by its archives button.
    void openPicker() const
    {
        openViewer();
        ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Archives));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kPicker));
        gReloads = 0;
    }

    // The picker closed and opened again by the viewer's button: the arrows
    // as the picker shows them for the owner's club now.
    static void reopenPicker()
    {
        if (kit::formExists(kPicker)) {
            ASSERT_TRUE(kit::test::click(kReplayArchivesWindow, A::Done));
            kit::test::waitIdle();
        }
        ASSERT_FALSE(kit::formExists(kPicker));
        ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Archives));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kPicker));
        gReloads = 0;
    }

    // A click of the pointer in an arrow's middle: false when the arrow takes none.
    static bool pointerClick(A button)
    {
        const kit::Place at = kReplayArchivesWindow.placeOf(button);
        const int x = kit::columnsToPixels(at.width) / 2, y = kit::rowsToPixels(at.height) / 2;
        const int id = kReplayArchivesWindow.id(button);
        const bool pressed = kit::test::pointerPress(kPicker, id, x, y);
        const bool released = pressed && kit::test::pointerRelease(kPicker, id, x, y);
        kit::test::waitIdle();
        return pressed && released;
    }

    static void ownTeam(const std::string& name)
    {
        gLeague.gNumTeams = std::max(gLeague.gNumTeams, 1);
        gLeague.gTeamName.store(1, name);
        gLeague.gMyTeam = name.empty() ? 0 : 1;
    }

    // The game number of the game the engine shows.
    static int shownGameNo()
    {
        const ReplayStepper& st = replayStepper();
        return replayWhole(st.day().row(st.game(), 1), kHdrGameNo);
    }

    int32_t savedTeam_ = 0, savedTeams_ = 0;
    std::string savedName_;
};

TEST_F(ReplayArchives_, OpenedAloneListsTheLatestArchiveAndItsGames)
{
    archive("Last_GameSession_Replays.txt", replaywindows::demoReplays());
    archive(kOlder, replaywindows::demoReplays());
    FORM93_Display("");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPicker));
    // the owner reads the archives by what they hold
    EXPECT_EQ(kReplayArchivesWindow.items(A::Archives),
              (std::vector<std::string>{"Latest Game Session", "Heritage 2027 07 05"}));
    EXPECT_EQ(kReplayArchivesWindow.selected(A::Archives), 0);
    const ReplayGameList& list = replayArchives().list();
    ASSERT_GE(list.labels.size(), 2u);
    ASSERT_EQ(kReplayArchivesWindow.items(A::Games).size(), list.labels.size());
    EXPECT_EQ(kReplayArchivesWindow.selected(A::Games), 0);
    // "<date>: <visitor> at <home>", without the game's number
    const std::string header = replayStepper().day().row(replayStepper().game(), 1);
    EXPECT_EQ(kReplayArchivesWindow.itemText(A::Games, 0),
              replayField(header, kHdrDate) + ": " + replayField(header, kHdrVisitor) + " at " +
                  replayField(header, kHdrHome));
    for (const std::string& item : kReplayArchivesWindow.items(A::Games))
        EXPECT_EQ(item.find(std::to_string(list.gameNos[0]) + "."), std::string::npos) << item;
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kPicker))
        ADD_FAILURE() << kit::test::layoutProblemLine(kPicker, p);
}

TEST(ReplayArchiveNames, FilesAndGamesAsTheOwnerReadsThem)
{
    const struct {
        const char* file;
        const char* league;
        const char* shown;
    } files[] = {
        {"Last_GameSession_Replays.txt", "Heritage", "Latest Game Session"},
        {"Archive_Heritage_2027-05-12_Replays.txt", "Heritage", "My Games, 2027-05-12"},
        {"Archive_Old_Timers_2027_05_12_Replays.txt", "Old Timers", "My Games, 2027 05 12"},
        {"Archive_Other_2027-05-12_Replays.txt", "Heritage", "Other 2027-05-12"},
        {"Spring_Replays.txt", "Heritage", "Spring"},
    };
    for (const auto& f : files)
        EXPECT_EQ(replayArchiveShown(f.file, f.league), f.shown) << f.file;
    EXPECT_EQ(replayGameShown("9601. May 12 2027: Visitors at Homers"), "May 12 2027: Visitors at Homers");
    EXPECT_EQ(replayGameShown("  7. May 16: Visitors at Homers"), "May 16: Visitors at Homers");
}

// The two games of a double-header read apart, numbered by their game
// numbers (not by the labels' order: "1000." sorts before "999."); a game
// alone on its date and clubs keeps its text.
TEST(ReplayArchiveNames, TheGamesOfADoubleHeaderAreToldApart)
{
    ReplayGameList list;
    list.labels = {"1000. July 6 2027: Elmhurst Mariners at Bay City Admirals",
                   "998. July 6 2027: Port Ellis Pilots at Clearwater Pioneers",
                   "999. July 6 2027: Elmhurst Mariners at Bay City Admirals",
                   "997. July 5 2027: Elmhurst Mariners at Bay City Admirals"};
    list.gameNos = {1000, 998, 999, 997};
    EXPECT_EQ(replayGamesShown(list), (std::vector<std::string>{
                                          "July 6 2027: Elmhurst Mariners at Bay City Admirals (2)",
                                          "July 6 2027: Port Ellis Pilots at Clearwater Pioneers",
                                          "July 6 2027: Elmhurst Mariners at Bay City Admirals (1)",
                                          "July 5 2027: Elmhurst Mariners at Bay City Admirals",
                                      }));
    EXPECT_TRUE(replayGamesShown(ReplayGameList{}).empty());
}

// The picker opened by the viewer's GAMES button stands centred over the
// viewer, wherever the viewer is, and both combos read (4.5:1 at least).
TEST_F(ReplayArchives_, OpensCentredOverTheViewerWithItsCombosReadable)
{
    openViewer();
    const std::string viewer = kReplayViewer.name();
    const kit::Place v0 = kit::formPlaceOf(viewer);
    kit::formPlace(viewer, 30, 9, v0.width, v0.height);
    kit::test::waitIdle();
    const kit::Place v = kit::formPlaceOf(viewer);
    ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Archives));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPicker));
    const kit::Place p = kit::formPlaceOf(kPicker);
    EXPECT_NEAR(p.column + p.width / 2, v.column + v.width / 2, 1.0);
    EXPECT_NEAR(p.row + p.height / 2, v.row + v.height / 2, 1.0);
    EXPECT_GT(p.column, v.column);
    EXPECT_GT(p.row, v.row);
    for (A combo : {A::Games, A::Archives})
        EXPECT_GE(kit::test::shownTextContrast(kPicker, kReplayArchivesWindow.id(combo)), 4.5)
            << kReplayArchivesWindow.id(combo);
    for (const kit::test::LayoutProblem& problem : kit::test::layoutCheck(kPicker))
        ADD_FAILURE() << kit::test::layoutProblemLine(kPicker, problem);
}

// Over every game of the session, chosen in the picker's list: the park
// info's reference button shows "Reference" where the park has a reference
// picture, and is not there at all where it has none (no blank button that
// opens nothing); the session holds both kinds of park.
TEST_F(ReplayArchives_, TheReferenceButtonShowsOnlyForAParkWithAReferencePicture)
{
    openViewer();
    const size_t games = replayArchives().list().labels.size();
    ASSERT_GE(games, 4u);
    int with = 0, without = 0;
    for (size_t i = 0; i < games; ++i) {
        SCOPED_TRACE(i);
        if (!kit::formExists(kPicker)) {
            ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Archives));
            kit::test::waitIdle();
        }
        ASSERT_TRUE(kit::test::chooseItem(kPicker, kReplayArchivesWindow.id(A::Games), static_cast<int>(i)));
        kit::test::waitIdle();
        const std::string caption = kReplayViewer.text(ReplayViewerControl::Reference);
        const bool shown = kReplayViewer.visible(ReplayViewerControl::Reference);
        EXPECT_EQ(shown, caption == "Reference") << caption;
        with += shown;
        without += !shown;
    }
    EXPECT_GT(with, 0);
    EXPECT_GT(without, 0);
}

TEST_F(ReplayArchives_, AChosenGameIsLoadedTheViewerAskedOnceAndTheWindowCloses)
{
    openPicker();
    const ReplayGameList list = replayArchives().list();
    ASSERT_GE(list.labels.size(), 4u);
    ASSERT_TRUE(kit::test::chooseItem(kPicker, kReplayArchivesWindow.id(A::Games), 3));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kPicker));
    EXPECT_EQ(gReloads, 1);
    EXPECT_EQ(shownGameNo(), list.gameNos[3]);
    EXPECT_FALSE(replayStepper().autoplay());
}

TEST_F(ReplayArchives_, AnotherArchiveIsListedAndTheWindowStays)
{
    archive(kOlder, replaywindows::demoReplays());
    openPicker();
    // the archive in view again: nothing
    ASSERT_TRUE(kit::test::chooseItem(kPicker, kReplayArchivesWindow.id(A::Archives), 0));
    kit::test::waitIdle();
    EXPECT_EQ(gReloads, 0);
    ASSERT_TRUE(kit::test::chooseItem(kPicker, kReplayArchivesWindow.id(A::Archives), 1));
    kit::test::waitIdle();
    EXPECT_TRUE(kit::formExists(kPicker));
    EXPECT_EQ(replayArchives().archiveName(), kOlder);
    EXPECT_EQ(gReloads, 1);
    ASSERT_EQ(kReplayArchivesWindow.items(A::Games).size(), replayArchives().list().labels.size());
    EXPECT_EQ(kReplayArchivesWindow.itemText(A::Games, 0), replayGameShown(replayArchives().list().labels[0]));
    EXPECT_EQ(kReplayArchivesWindow.selected(A::Games), 0);
    EXPECT_EQ(shownGameNo(), replayArchives().list().gameNos[0]);
}

TEST_F(ReplayArchives_, JumpsFindTheOwnersGamesPastGameNumber900AndNothingWithoutATeam)
{
    openPicker();
    const ReplayGameList list = replayArchives().list();
    ASSERT_GE(list.labels.size(), 4u);
    ASSERT_GT(list.gameNos[0], 900) << "the session's game numbers run past the label table";
    // the owner plays in the list's third game, and in later ones or not
    const std::string team = replayField(replayStepper().day().row(3, 1), kHdrHome);
    int next = -1;
    for (int i = 1; i < static_cast<int>(list.labels.size()) && next < 0; ++i)
        if (list.labels[static_cast<size_t>(i)].find(team) != std::string::npos)
            next = i;
    ASSERT_GT(next, 0);

    // without a club both arrows are disabled and take no click
    ownTeam("");
    reopenPicker();
    for (A button : {A::Next, A::Previous}) {
        EXPECT_FALSE(kReplayArchivesWindow.enabled(button));
        EXPECT_FALSE(pointerClick(button));
        EXPECT_EQ(kReplayArchivesWindow.selected(A::Games), 0);
        EXPECT_EQ(gReloads, 0);
    }

    ownTeam(team);
    reopenPicker();
    ASSERT_TRUE(pointerClick(A::Next));
    kit::test::waitIdle();
    EXPECT_EQ(kReplayArchivesWindow.selected(A::Games), next);
    EXPECT_EQ(shownGameNo(), list.gameNos[static_cast<size_t>(next)]);
    EXPECT_EQ(gReloads, 1);
    EXPECT_TRUE(kit::formExists(kPicker));
    // and back: the owner's games before it, none before the first
    const int previous = ownerGameSearch(list.labels, next, -1, team);
    EXPECT_EQ(pointerClick(A::Previous), previous >= 0);
    EXPECT_EQ(kReplayArchivesWindow.selected(A::Games), previous < 0 ? next : previous);
}

// The picker's arrows show the archive's edge as the box score viewer's do:
// stepped by the pointer through the owner's games, "<<" is disabled at the
// owner's first game and before it, ">>" at the owner's last, and a click on
// a disabled arrow changes nothing.
TEST_F(ReplayArchives_, TheArrowsAreDisabledAtTheOwnersFirstAndLastGame)
{
    openPicker();
    const ReplayGameList list = replayArchives().list();
    // a home club with two games or more in the archive, none in its first item
    std::string team;
    std::vector<int> mine;
    for (const std::string& label : list.labels) {
        const size_t at = label.rfind(" at ");
        ASSERT_NE(at, std::string::npos) << label;
        const std::string club = label.substr(at + 4);
        std::vector<int> games;
        for (int i = 0; i < static_cast<int>(list.labels.size()); ++i)
            if (list.labels[static_cast<size_t>(i)].find(club) != std::string::npos)
                games.push_back(i);
        if (games.size() >= 2 && games[0] > 0) {
            team = club;
            mine = games;
            break;
        }
    }
    ASSERT_FALSE(team.empty()) << "a club with two games after the archive's first";
    ownTeam(team);
    reopenPicker();
    ASSERT_EQ(kReplayArchivesWindow.selected(A::Games), 0);
    EXPECT_FALSE(kReplayArchivesWindow.enabled(A::Previous));
    EXPECT_TRUE(kReplayArchivesWindow.enabled(A::Next));
    EXPECT_FALSE(pointerClick(A::Previous));
    EXPECT_EQ(gReloads, 0);
    // onward through the owner's games
    for (size_t k = 0; k < mine.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(pointerClick(A::Next));
        EXPECT_EQ(kReplayArchivesWindow.selected(A::Games), mine[k]);
        EXPECT_EQ(shownGameNo(), list.gameNos[static_cast<size_t>(mine[k])]);
        EXPECT_EQ(kReplayArchivesWindow.enabled(A::Previous), k > 0);
        EXPECT_EQ(kReplayArchivesWindow.enabled(A::Next), k + 1 < mine.size());
    }
    // at the owner's last game ">>" takes no click: the game stays
    const int reloads = gReloads;
    EXPECT_FALSE(pointerClick(A::Next));
    EXPECT_EQ(kReplayArchivesWindow.selected(A::Games), mine.back());
    EXPECT_EQ(gReloads, reloads);
    // and back to the owner's first
    for (size_t k = mine.size() - 1; k-- > 0;) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(pointerClick(A::Previous));
        EXPECT_EQ(kReplayArchivesWindow.selected(A::Games), mine[k]);
        EXPECT_EQ(kReplayArchivesWindow.enabled(A::Previous), k > 0);
        EXPECT_TRUE(kReplayArchivesWindow.enabled(A::Next));
    }
    EXPECT_FALSE(pointerClick(A::Previous));
    EXPECT_EQ(kReplayArchivesWindow.selected(A::Games), mine[0]);
}

// Another game, chosen in the list or reached by an arrow, starts with an
// empty play-by-play log: the plays told of the game before do not stay
// above the new game's, as if one game mixed two games' batters.
TEST_F(ReplayArchives_, AnotherGameStartsWithAnEmptyPlayLog)
{
    openViewer();
    const ReplayGameList list = replayArchives().list();
    ASSERT_GE(list.labels.size(), 4u);
    // steps until plays are told, each run on the pace timer to its end (its
    // ticks given here, at the fastest pace)
    ASSERT_TRUE(kit::test::moveSlider(kReplayViewer, ReplayViewerControl::Speed, 30));
    const std::string viewer = kReplayViewer.name();
    const int pace = kReplayViewer.id(ReplayViewerControl::PaceTimer);
    const auto stepThreePlays = [&] {
        for (int i = 0; i < 150 && kReplayViewer.itemCount(ReplayViewerControl::PlayLog) < 3; ++i) {
            ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Step));
            for (int t = 0; t < 1000 && kit::timerRunning(viewer, pace); ++t)
                kit::test::sendEvent(viewer, pace, kit::EvTimer, 0);
            kit::test::waitIdle();
        }
        ASSERT_GE(kReplayViewer.itemCount(ReplayViewerControl::PlayLog), 3);
    };
    stepThreePlays();
    ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Archives));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(kPicker, kReplayArchivesWindow.id(A::Games), 3));
    kit::test::waitIdle();
    ASSERT_EQ(shownGameNo(), list.gameNos[3]);
    EXPECT_EQ(kReplayViewer.items(ReplayViewerControl::PlayLog), std::vector<std::string>{});

    // by ">>": the owner plays in the list's last game
    stepThreePlays();
    const std::string& last = list.labels.back();
    const std::string team = last.substr(last.rfind(" at ") + 4);
    ownTeam(team);
    reopenPicker();
    const int next = ownerGameSearch(list.labels, 0, +1, team);
    ASSERT_GT(next, 0);
    ASSERT_TRUE(pointerClick(A::Next));
    ASSERT_EQ(shownGameNo(), list.gameNos[static_cast<size_t>(next)]);
    EXPECT_EQ(kReplayViewer.items(ReplayViewerControl::PlayLog), std::vector<std::string>{});
}

} // namespace
