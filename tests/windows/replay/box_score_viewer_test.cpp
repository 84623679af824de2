// The box score viewer FORM9 and its line score page offscreen, over a
// generated day of box scores: no window without box scores, the owner's
// previous and next game, a request past the list, the painted banners,
// strips and panels, and a missing skin picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/registry_replay.h"
#include "app/window_dispatch.h"
#include "demo.h"
#include "engines/replay/boxscore.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/input.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/real_pointer.h"
#include "support/scope_exit.h"
#include "support/tempdir.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "windows/replay/box_score_painters.h"
#include "windows/replay/box_score_viewer.h"
#include "windows/replay/line_score_page.h"

namespace fs = std::filesystem;

namespace {

using C = BoxScoreViewerControl;

struct Day {
    std::string box;
    LeagueData league;
};

const Day& day()
{
    static const std::unique_ptr<Day> d = [] {
        auto out = std::make_unique<Day>();
        datagen::DemoOptions o;
        o.photos = false;
        datagen::GeneratedPacket p = datagen::demoPacket(o, o.day);
        for (const auto& [name, bytes] : p.members)
            if (name == "Boxscore.csv")
                out->box = bytes;
        out->league = std::move(p.league);
        return out;
    }();
    return *d;
}

// The day's file cut after its first `games` games.
std::string firstGames(const std::string& box, int games)
{
    const BoxScoreList l = parseBoxScoreList(box).list;
    if (games >= l.games())
        return box;
    const std::string next = l.line(games, 1) + "\r\n";
    return box.substr(0, box.find(next));
}

class BoxScoreViewer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerReplayWindows();
        definePalette();
    }

    void SetUp() override
    {
        saved_ = {nb_data_loc, nb_prog_loc, gLeagueAlias, gLeagueDir};
        nb_data_loc = (dir_.path() / "data").string() + "/";
        nb_prog_loc = (dir_.path() / "program").string() + "/";
        gLeagueAlias = "Heritage";
        gLeagueDir = "Leagues\\Heritage\\";
        fs::create_directories(dir_.path() / "data/Leagues/Heritage");
        fs::create_directories(dir_.path() / "program/skn");
        fs::create_directories(dir_.path() / "program/xgr");
        for (const char* f : {"linescore_c.jpg", "sidebar_c.jpg", "parchment_detail_strip_c.jpg", "classic-home.jpg",
                              "classic-away.jpg"})
            fs::copy_file(fs::path(HLX_SOURCE_DIR) / "assets/skn" / f, dir_.path() / "program/skn" / f);
        fs::copy_file(fs::path(HLX_SOURCE_DIR) / "assets/xgr/ai_stadium_1.jpg",
                      dir_.path() / "program/xgr/ai_stadium_1.jpg");
        gLeague = day().league;
        savedSkin_ = gClassicSkin != 0;
        applySkin(true);
        gBoxViewMode = 0;
        gBoxViewGame = 0;
        gBoxViewArchive = -1;
        gBoxListPicked = 0;
        gBoxArchiveFiles.dim(ArrayBounds{0, -1});
        useFile(day().box);
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedBoxes();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }

    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        gLeague = LeagueData();
        applySkin(savedSkin_);
        gBoxListCount = 0;
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gLeagueAlias = saved_[2];
        gLeagueDir = saved_[3];
    }

    void useFile(const std::string& bytes)
    {
        std::ofstream(dir_.path() / "data/Leagues/Heritage/Boxscore.csv", std::ios::binary) << bytes;
        gBoxListCount = fillBoxScoresList(0, "SKIPMESSAGE");
    }

    void open()
    {
        FORM9_Display("");
        kit::test::waitIdle();
    }

    // The games of the owner's club, by index.
    std::vector<int> ownerGames() const
    {
        std::vector<int> out;
        const std::shared_ptr<const BoxScoreList> l = boxScoreList();
        for (int g = 0; g < l->games(); ++g)
            if (l->line(g, 1).find(gLeague.gTeamName.get(gLeague.gMyTeam)) != std::string::npos)
                out.push_back(g);
        return out;
    }

    std::string headerField(int game, int n) const { return numberedField(boxScoreList()->line(game, 1), n, ','); }

    // Shows, through a click in the game list, the game whose summary runs
    // furthest past its panel (-1 when none does).
    int longestSummaryGame()
    {
        const std::shared_ptr<const BoxScoreList> l = boxScoreList();
        const int list = kBoxScoreViewer.id(C::GameList);
        int best = -1, bestLines = 0;
        for (int g = 0; g < l->games(); ++g) {
            if (!kit::test::clickItem(kBoxScoreViewer.name(), list, g))
                return -1;
            kit::test::waitIdle();
            const kit::ScrollState bar = kBoxScoreViewer.call(kit::canvasScroll, C::Summary);
            const int lines = boxSummaryMoreBelow() ? bar.maximum - bar.page + 1 : 0;
            if (lines > bestLines) {
                best = g;
                bestLines = lines;
            }
        }
        if (best >= 0 && kit::test::clickItem(kBoxScoreViewer.name(), list, best))
            kit::test::waitIdle();
        return best;
    }

    // The summary's scroll bar as the window shows it: the contrast of its two
    // most common colours along its middle (its track and its thumb).
    double barContrast() const
    {
        const std::string png = (dir_.path() / "viewer.png").string();
        if (!kit::test::renderPng(kBoxScoreViewer.name(), png))
            return 0;
        const std::string picture = kit::pictureLoad(png);
        const kit::Place at = kBoxScoreViewer.placeOf(C::Summary);
        const int x = kit::columnsToPixels(at.column + at.width) - 6;
        std::map<kit::Colour, int> seen;
        for (int y = kit::rowsToPixels(at.row); y < kit::rowsToPixels(at.row + at.height); ++y)
            ++seen[kit::picturePixel(picture, x, y)];
        kit::pictureFree(picture);
        fs::remove(png);
        std::vector<std::pair<int, kit::Colour>> byCount;
        for (const auto& [colour, n] : seen)
            byCount.push_back({n, colour});
        if (byCount.size() < 2)
            return 0;
        std::sort(byCount.rbegin(), byCount.rend());
        const auto luminance = [](kit::Colour c) {
            const auto channel = [](unsigned v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel((c >> 16) & 0xFF);
        };
        const double a = luminance(byCount[0].second), b = luminance(byCount[1].second);
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    }

    // The summary panel's text area as painted: a grid of its pixels.
    std::vector<kit::Colour> summaryPixels() const
    {
        int w = 0, h = 0;
        std::vector<kit::Colour> out;
        if (!kBoxScoreViewer.call(kit::canvasSize, C::Summary, w, h))
            return out;
        for (int y = 82 * h / 418; y < 412 * h / 418; y += 2)
            for (int x = 24 * w / 756; x < w - 4; x += 3)
                out.push_back(kBoxScoreViewer.call(kit::canvasPixel, C::Summary, x, y));
        return out;
    }

    hlxtest::TempDir dir_;
    std::vector<std::string> saved_;
    bool savedSkin_ = false;
};

} // namespace

TEST_F(BoxScoreViewer, EmptyListShowsTheLoadResultAndLeavesNoWindow)
{
    useFile("");
    ASSERT_EQ(gBoxListCount.load(), 0);
    kit::test::scriptAnswer("OK");
    open();
    const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Box Score Load Result");
    EXPECT_EQ(kit::msgBoxShownText(boxes[0].text), kNoBoxScoresText);
    EXPECT_FALSE(kit::formExists("FORM9"));
    EXPECT_FALSE(kit::formExists("FORM10"));
}

TEST_F(BoxScoreViewer, OpeningListsTheGamesAndShowsTheOneOnView)
{
    open();
    ASSERT_TRUE(kit::formExists("FORM9"));
    const std::shared_ptr<const BoxScoreList> l = boxScoreList();
    ASSERT_EQ(kBoxScoreViewer.itemCount(C::GameList), l->games());
    EXPECT_EQ(kBoxScoreViewer.itemText(C::GameList, 0), boxGameListItem(l->gameKey(0)));
    EXPECT_EQ(kBoxScoreViewer.selected(C::GameList), 0);
    EXPECT_EQ(kBoxScoreViewer.text(C::VisitorName), upperAscii(headerField(0, 2)));
    EXPECT_EQ(kBoxScoreViewer.text(C::HomeName), upperAscii(headerField(0, 3)));
    // the lists: the batting lines, then ten blank rows; the pitching lines, then seven
    const BoxRows vb = boxBattingRows(*l, 0, BoxSide::Visitor), hp = boxPitchingRows(*l, 0, BoxSide::Home);
    EXPECT_EQ(kBoxScoreViewer.call(kit::lvRowCount, C::VisitorBatting), static_cast<int>(vb.rows.size()) + 10);
    EXPECT_EQ(kBoxScoreViewer.call(kit::lvRowCount, C::HomePitching), static_cast<int>(hp.rows.size()) + 7);
    EXPECT_EQ(kBoxScoreViewer.call(kit::lvRow, C::VisitorBatting, 0), vb.rows[0]);
    EXPECT_EQ(gVisitorBatterHR.size(), vb.rows.size());
    // the line score page: the visitor's runs in R
    const LineScoreGrid& grid = lineScorePageGrid();
    const LineText v = splitLineText(boxLineText(boxLineScore(*l, 0, BoxSide::Visitor)));
    EXPECT_EQ(grid.column(grid.runsColumn()).visitor, v.total(1));
    EXPECT_EQ(grid.visitorName, " " + boxClubName(*l, 0, BoxSide::Visitor));
}

// The arrows move over the owner's games of the chosen file, by a click of
// the pointer; at the file's first and last of them the arrow that way is
// disabled (the owner sees the edge: nothing lies past it in this file) and
// the pointer's click on it changes nothing.
TEST_F(BoxScoreViewer, ArrowsMoveOverTheOwnersGamesAndStopDisabledAtTheFilesEdge)
{
    open();
    const std::vector<int> mine = ownerGames();
    ASSERT_EQ(mine.size(), 2u);
    ASSERT_GT(mine[0], 0) << "a game before the owner's first";
    const std::string form = kBoxScoreViewer.name();
    // a click of the pointer in the button's middle: false when the button takes none
    const auto pointerClick = [&](C button) {
        const kit::Place at = kBoxScoreViewer.placeOf(button);
        const int x = kit::columnsToPixels(at.width) / 2, y = kit::rowsToPixels(at.height) / 2;
        const bool pressed = kit::test::pointerPress(form, kBoxScoreViewer.id(button), x, y);
        const bool released = pressed && kit::test::pointerRelease(form, kBoxScoreViewer.id(button), x, y);
        kit::test::waitIdle();
        return pressed && released;
    };
    struct Step {
        const char* name;
        int from;
        C button;
        int to;
        bool previousOn, nextOn; // the arrows as the game reached shows them
    } const steps[] = {
        {"before the owner's first", 0, C::Next, mine[0], false, true},
        {"the owner's first, onward", mine[0], C::Next, mine[1], true, false},
        {"the owner's last, back", mine[1], C::Previous, mine[0], false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(kit::test::chooseItem(kBoxScoreViewer, C::GameList, s.from));
        kit::test::waitIdle();
        ASSERT_EQ(gBoxViewGame, s.from);
        ASSERT_TRUE(pointerClick(s.button));
        EXPECT_EQ(gBoxViewGame, s.to);
        EXPECT_EQ(kBoxScoreViewer.selected(C::GameList), s.to);
        EXPECT_EQ(kBoxScoreViewer.text(C::VisitorName), upperAscii(headerField(s.to, 2)));
        EXPECT_EQ(kBoxScoreViewer.enabled(C::Previous), s.previousOn);
        EXPECT_EQ(kBoxScoreViewer.enabled(C::Next), s.nextOn);
        // the disabled arrow takes no click: the game stays
        const C edge = !s.previousOn ? C::Previous : C::Next;
        EXPECT_FALSE(pointerClick(edge));
        EXPECT_EQ(gBoxViewGame, s.to);
    }
    // the game before the owner's first: nothing of the owner's lies before it
    ASSERT_TRUE(kit::test::chooseItem(kBoxScoreViewer, C::GameList, 0));
    kit::test::waitIdle();
    EXPECT_FALSE(kBoxScoreViewer.enabled(C::Previous));
    EXPECT_TRUE(kBoxScoreViewer.enabled(C::Next));
}

// The pointer resting on a row of the game list shows the row's game whole
// in a tip: its date (with the number of a double-header's game) and both
// clubs' names as the box score has them, which the row shortens to 17
// characters. A name of 17 characters or fewer stands whole in its row, its
// blanks kept.
TEST_F(BoxScoreViewer, EachGameListRowTipsItsWholeGameUnderThePointer)
{
    open();
    const std::string form = kBoxScoreViewer.name();
    const int list = kBoxScoreViewer.id(C::GameList);
    const std::shared_ptr<const BoxScoreList> l = boxScoreList();
    int shortened = 0, doubleHeader = 0, hovered = 0;
    for (int g = 0; g < l->games(); ++g) {
        kBoxScoreViewer.select(C::GameList, g); // the row brought into sight
        kit::test::waitIdle();
        int x = 0, y = 0;
        ASSERT_TRUE(kit::test::itemPlace(form, list, g, x, y));
        SCOPED_TRACE(kBoxScoreViewer.itemText(C::GameList, g));
        const BoxGameRow row = boxGameRow(kBoxScoreViewer.itemText(C::GameList, g));
        const std::string visitor = headerField(g, 2), home = headerField(g, 3);
        for (const std::string& name : {visitor, home}) {
            if (name.size() <= 17) {
                EXPECT_NE(row.matchup.find(name), std::string::npos) << name << " whole in its row";
            }
        }
        const std::string tip = hlxtest::restPointerForTip(form, list, x, y);
        ++hovered;
        EXPECT_EQ(tip.rfind(row.date + ": " + visitor + " @ " + home, 0), 0u) << tip;
        if (visitor.size() > 17 || home.size() > 17)
            ++shortened;
        if (row.date.find(" (") != std::string::npos)
            ++doubleHeader;
    }
    EXPECT_EQ(hovered, l->games());
    EXPECT_GT(shortened, 0) << "a row whose names the list shortens";
    EXPECT_GT(doubleHeader, 0) << "a double-header's game";
}

TEST_F(BoxScoreViewer, RequestPastTheListShowsTheLastGame)
{
    useFile(firstGames(day().box, 12));
    ASSERT_EQ(gBoxListCount.load(), 12);
    gBoxViewMode = 0;
    gBoxViewArchive = 50;
    open();
    EXPECT_EQ(gBoxViewGame, 11);
    EXPECT_EQ(gBoxViewArchive, -1) << "the request is served once";
    EXPECT_EQ(kBoxScoreViewer.selected(C::GameList), 11);
    EXPECT_EQ(kBoxScoreViewer.text(C::HomeName), upperAscii(headerField(11, 3)));
}

// The day's double-header: its two games read apart in the list, and a click
// on each shows that game.
TEST_F(BoxScoreViewer, TheTwoGamesOfADoubleHeaderAreListedApart)
{
    open();
    const std::shared_ptr<const BoxScoreList> l = boxScoreList();
    int second = -1;
    for (int g = 1; g < l->games() && second < 0; ++g)
        if (headerField(g - 1, 2) == headerField(g, 2) && headerField(g - 1, 3) == headerField(g, 3))
            second = g;
    ASSERT_GT(second, 0) << "the day has a double-header";
    const BoxGameRow first = boxGameRow(kBoxScoreViewer.itemText(C::GameList, second - 1));
    const BoxGameRow next = boxGameRow(kBoxScoreViewer.itemText(C::GameList, second));
    EXPECT_EQ(first.date.substr(first.date.size() - 4), " (1)");
    EXPECT_EQ(next.date.substr(next.date.size() - 4), " (2)");
    EXPECT_EQ(first.date.substr(0, first.date.size() - 4), next.date.substr(0, next.date.size() - 4));
    const std::string list = kBoxScoreViewer.name();
    const int id = kBoxScoreViewer.id(C::GameList);
    for (int g : {second, second - 1}) {
        ASSERT_TRUE(kit::test::clickItem(list, id, g));
        kit::test::waitIdle();
        EXPECT_EQ(gBoxViewGame, g);
    }
}

// Every row of the game list reads whole at each of the list's font sizes
// (the list as designed and a wider one): a matchup too long for its line goes
// on under it and the row is as high as both lines, so the next row hides
// none of it (the double-header's second game went 11 innings).
TEST_F(BoxScoreViewer, EveryGameListRowReadsWholeAtEachWidth)
{
    // a small kit font 4 (the rows' least height is measured in it) under the
    // list's larger font: the row's height must come from the list's own font
    kit::defineFont(4, "DejaVu Sans", 7);
    const hlxtest::AtScopeEnd fontBack([] { kit::freeFont(4); });
    open();
    kit::test::recordDrawnTexts(true);
    const hlxtest::AtScopeEnd recordingOff([] { kit::test::recordDrawnTexts(false); });
    const std::string form = kBoxScoreViewer.name();
    const int id = kBoxScoreViewer.id(C::GameList);
    const kit::Place at = kit::controlPlaceOf(form, id);
    for (const double width : {at.width, 40.0}) {
        kit::controlPlace(form, id, at.column, at.row, width, at.height);
        kit::test::waitIdle();
        std::string cut;
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(form))
            if (p.control == id && p.kind == "cell")
                cut += p.detail + "; ";
        EXPECT_EQ(cut, "") << "a list " << width << " wide";
    }
}

// At the least size (158 x 47) and the largest (194 x 54.65) the close button
// stands at the park picture's top right, clear of the picture's own title
// at its top left, and the layout check finds no list whose columns pass
// its width, no text under another control and no control past the edge.
TEST_F(BoxScoreViewer, AtTheLeastAndLargestSizesNothingIsCoveredOrScrolledAcross)
{
    open();
    kit::test::recordDrawnTexts(true);
    const hlxtest::AtScopeEnd recordingOff([] { kit::test::recordDrawnTexts(false); });
    const std::string form = kBoxScoreViewer.name();
    for (const auto& [width, height] : {std::pair{158.0, 47.0}, std::pair{194.0, 54.65}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const kit::Place now = kit::formPlaceOf(form);
        kit::formPlace(form, now.column, now.row, width, height);
        kit::test::waitIdle();
        ASSERT_NEAR(kit::formPlaceOf(form).width, width, 0.1);
        const kit::Place park = kit::controlPlaceOf(form, kBoxScoreViewer.id(C::ParkPicture));
        const kit::Place exit = kit::controlPlaceOf(form, kBoxScoreViewer.id(C::Exit));
        EXPECT_GE(exit.column, park.column + park.width * 3 / 4) << "the button left of the picture's right quarter";
        EXPECT_LE(exit.column + exit.width, park.column + park.width);
        EXPECT_LE(exit.row + exit.height, park.row + park.height);
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(form))
            EXPECT_TRUE(p.kind != "columns" && p.kind != "covered" && p.kind != "edge")
                << kit::test::layoutProblemLine(form, p);
    }
}

// The wheel over the summary's panel scrolls a game summary longer than its
// panel to its last line and back to its first.
TEST_F(BoxScoreViewer, TheWheelScrollsAGameSummaryToItsEnd)
{
    open();
    const std::string form = kBoxScoreViewer.name();
    const int game = longestSummaryGame();
    ASSERT_GE(game, 0) << "a summary runs past its panel";
    EXPECT_EQ(boxSummaryFirstLine(), 0);
    const int summary = kBoxScoreViewer.id(C::Summary);
    int w = 0, h = 0;
    ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasSize, C::Summary, w, h));
    const std::vector<kit::Colour> top = summaryPixels();
    int turns = 0;
    while (boxSummaryMoreBelow() && turns < 100) {
        ASSERT_TRUE(kit::test::wheel(form, summary, w / 2, h * 3 / 4, -120));
        kit::test::waitIdle();
        ++turns;
    }
    EXPECT_FALSE(boxSummaryMoreBelow()) << "the last line is reached";
    EXPECT_GT(boxSummaryFirstLine(), 0);
    EXPECT_NE(summaryPixels(), top) << "the panel shows other lines";
    // further down changes nothing; up again to the first line
    const int last = boxSummaryFirstLine();
    ASSERT_TRUE(kit::test::wheel(form, summary, w / 2, h * 3 / 4, -120));
    kit::test::waitIdle();
    EXPECT_EQ(boxSummaryFirstLine(), last);
    for (int t = 0; t < turns + 2; ++t) {
        ASSERT_TRUE(kit::test::wheel(form, summary, w / 2, h * 3 / 4, 120));
        kit::test::waitIdle();
    }
    EXPECT_EQ(boxSummaryFirstLine(), 0);
    EXPECT_TRUE(boxSummaryMoreBelow());
    EXPECT_EQ(summaryPixels(), top);
}

// Every game of the day, the longest summaries among them: a summary longer
// than its panel shows the panel's scroll bar, its thumb as long as the part
// shown, and is read to its last line by the keys after a click on the panel
// (a line with each arrow, a page, End and Home) and by the bar's own arrows
// and track; one that fits shows no bar. The lines shown read in their
// colours on the panel.
TEST_F(BoxScoreViewer, ASummaryLongerThanItsPanelShowsItsBarAndScrollsByTheKeys)
{
    open();
    const std::string form = kBoxScoreViewer.name();
    const int summary = kBoxScoreViewer.id(C::Summary);
    const std::shared_ptr<const BoxScoreList> l = boxScoreList();
    kit::test::recordDrawnTexts(true);
    const hlxtest::AtScopeEnd recordingOff([] { kit::test::recordDrawnTexts(false); });
    int scrolled = 0, whole = 0, longest = 0;
    for (int g = 0; g < l->games(); ++g) {
        SCOPED_TRACE("game " + std::to_string(g));
        ASSERT_TRUE(kit::test::clickItem(form, kBoxScoreViewer.id(C::GameList), g));
        kit::test::waitIdle();
        ASSERT_EQ(boxSummaryFirstLine(), 0);
        const bool more = boxSummaryMoreBelow();
        ASSERT_EQ(kBoxScoreViewer.call(kit::canvasHasScrollBar, C::Summary), more);
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(form))
            if (p.control == summary)
                ADD_FAILURE() << kit::test::layoutProblemLine(form, p);
        if (!more) {
            ++whole;
            continue;
        }
        ++scrolled;
        // a click on the panel hands it the keys
        int w = 0, h = 0;
        ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasSize, C::Summary, w, h));
        ASSERT_TRUE(kit::test::pointerPress(form, summary, w / 2, h / 2));
        ASSERT_TRUE(kit::test::pointerRelease(form, summary, w / 2, h / 2));
        kit::test::waitIdle();
        ASSERT_EQ(kit::focusedControl(form), summary);
        // Down a line at a time to the last
        int lines = 0;
        while (boxSummaryMoreBelow() && lines < 200) {
            ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyDown));
            kit::test::waitIdle();
            ASSERT_EQ(boxSummaryFirstLine(), ++lines);
        }
        ASSERT_FALSE(boxSummaryMoreBelow());
        longest = std::max(longest, lines);
        // the bar: the part shown of the whole, at its end
        const kit::ScrollState bar = kBoxScoreViewer.call(kit::canvasScroll, C::Summary);
        EXPECT_EQ(bar.position, lines);
        EXPECT_EQ(bar.maximum - bar.page + 1, lines) << "the thumb's last place is the last line's";
        EXPECT_GE(bar.page, 1);
        ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyDown));
        kit::test::waitIdle();
        EXPECT_EQ(boxSummaryFirstLine(), lines) << "no further than the last line";
        ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyHome));
        kit::test::waitIdle();
        EXPECT_EQ(boxSummaryFirstLine(), 0);
        ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyEnd));
        kit::test::waitIdle();
        EXPECT_EQ(boxSummaryFirstLine(), lines);
        ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyUp));
        kit::test::waitIdle();
        EXPECT_EQ(boxSummaryFirstLine(), lines - 1);
        ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyHome));
        ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyPageDown));
        kit::test::waitIdle();
        EXPECT_EQ(boxSummaryFirstLine(), std::min(lines, std::max(1, bar.page - 1))) << "a page less a line";
        ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyPageUp));
        kit::test::waitIdle();
        EXPECT_EQ(boxSummaryFirstLine(), 0);
        // the bar's own arrow and track
        ASSERT_TRUE(kit::test::scrollBarAction(form, summary, kit::ScrollLineDown));
        kit::test::waitIdle();
        EXPECT_EQ(boxSummaryFirstLine(), 1);
        ASSERT_TRUE(kit::test::scrollBarAction(form, summary, kit::ScrollBottom));
        kit::test::waitIdle();
        EXPECT_EQ(boxSummaryFirstLine(), lines);
        EXPECT_EQ(kBoxScoreViewer.call(kit::canvasScroll, C::Summary).position, lines);
        if (lines == longest) {
            EXPECT_GE(barContrast(), 4.5) << "the thumb stands out from its track";
        }
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(form))
            if (p.control == summary)
                ADD_FAILURE() << "at the end: " << kit::test::layoutProblemLine(form, p);
    }
    EXPECT_GT(scrolled, 0) << "the day has summaries longer than their panel";
    EXPECT_GT(whole, 0) << "and summaries that fit";
    EXPECT_GE(longest, 3);
}

// The notes strip scrolls as the summary does when its notes run past it (a
// strip made lower than its design here): its bar shows, End and the wheel
// bring other lines into it, Home its first again; notes that fit show none.
TEST_F(BoxScoreViewer, NotesLongerThanTheirStripShowItsBarAndScroll)
{
    open();
    const std::string form = kBoxScoreViewer.name();
    const int notes = kBoxScoreViewer.id(C::Notes);
    EXPECT_FALSE(kBoxScoreViewer.call(kit::canvasHasScrollBar, C::Notes)) << "the day's notes fit their strip";
    const kit::Place at = kBoxScoreViewer.placeOf(C::Notes);
    kit::controlPlace(form, notes, at.column, at.row, at.width / 3, at.height * 0.6);
    kBoxScoreViewer.post(C::Form, kit::EvPosted, 99);
    kit::test::waitIdle();
    ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasHasScrollBar, C::Notes));
    int w = 0, h = 0;
    ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasSize, C::Notes, w, h));
    const auto shown = [&] {
        std::vector<kit::Colour> out;
        for (int y = 8; y < h - 8; y += 2)
            for (int x = 14; x < w - 8; x += 3)
                out.push_back(kBoxScoreViewer.call(kit::canvasPixel, C::Notes, x, y));
        return out;
    };
    const std::vector<kit::Colour> first = shown();
    ASSERT_TRUE(kit::test::pointerPress(form, notes, w / 2, h / 2));
    ASSERT_TRUE(kit::test::pointerRelease(form, notes, w / 2, h / 2));
    kit::test::waitIdle();
    ASSERT_EQ(kit::focusedControl(form), notes);
    ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyEnd));
    kit::test::waitIdle();
    const kit::ScrollState bar = kBoxScoreViewer.call(kit::canvasScroll, C::Notes);
    EXPECT_GT(bar.position, 0);
    EXPECT_EQ(bar.position, bar.maximum - bar.page + 1) << "at the last line";
    EXPECT_NE(shown(), first);
    ASSERT_TRUE(kit::test::pressKey(form, 0, kit::KeyHome));
    kit::test::waitIdle();
    EXPECT_EQ(kBoxScoreViewer.call(kit::canvasScroll, C::Notes).position, 0);
    EXPECT_EQ(shown(), first);
    ASSERT_TRUE(kit::test::wheel(form, notes, w / 2, h / 2, -120));
    kit::test::waitIdle();
    EXPECT_GT(kBoxScoreViewer.call(kit::canvasScroll, C::Notes).position, 0);
    EXPECT_NE(shown(), first);
}

TEST_F(BoxScoreViewer, PickingAGameInTheListShowsIt)
{
    open();
    ASSERT_TRUE(kit::test::chooseItem(kBoxScoreViewer, C::GameList, 4));
    kit::test::waitIdle();
    EXPECT_EQ(gBoxViewGame, 4);
    EXPECT_EQ(kBoxScoreViewer.text(C::VisitorName), upperAscii(headerField(4, 2)));
}

// The park's picture (the program's own stadium without the ballparks) fills
// its canvas with the park's bracket at its bottom left, and the other game's
// picture replaces it.
TEST_F(BoxScoreViewer, TheParkPictureCarriesItsBracket)
{
    open();
    int w = 0, h = 0;
    ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasSize, C::ParkPicture, w, h));
    ASSERT_GT(h, 70);
    const kit::Colour bracket = kit::rgb(180, 135, 55);
    // the bracket's foot and upright, and the picture beside them
    auto pixel = [&](int x, int y) { return kBoxScoreViewer.call(kit::canvasPixel, C::ParkPicture, x, y); };
    EXPECT_EQ(pixel(120, h - 12), bracket);
    EXPECT_EQ(pixel(10, h - 40), bracket);
    EXPECT_NE(pixel(w - 20, 20), bracket);
    EXPECT_NE(pixel(w - 20, 20), kit::rgb(255, 255, 255));
    ASSERT_TRUE(kit::test::chooseItem(kBoxScoreViewer, C::GameList, 4));
    kit::test::waitIdle();
    EXPECT_EQ(pixel(120, h - 12), bracket);
}

// Every park's caption of the day stands inside its bracket on its plate,
// its tip tells it whole; and the close button, kept at the picture's top
// right, covers no letter of the title every park picture of the program
// carries at its top left, at the viewer's least, opening and largest sizes.
TEST_F(BoxScoreViewer, EveryParkCaptionStandsInItsBracketClearOfTheCloseButton)
{
    open();
    const std::string form = kBoxScoreViewer.name();
    const std::shared_ptr<const BoxScoreList> l = boxScoreList();
    const auto isInk = [](kit::Colour c) { return c == kParkNameInk || c == kParkYearInk; };
    // the captions, at the size the viewer opens at
    int w = 0, h = 0;
    ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasSize, C::ParkPicture, w, h));
    const std::string stadium = kit::pictureLoad(nb_prog_loc + "xgr/ai_stadium_1.jpg", w, h, true);
    int pw = 0, ph = 0;
    ASSERT_TRUE(kit::pictureSize(stadium, pw, ph));
    kit::pictureFree(stadium);
    const int x = (w - pw) / 2, bottom = (h - ph) / 2 + ph;
    const int footEnd = x + std::min(kParkBracketFoot, pw - 6);
    std::set<std::string> captions;
    for (int g = 0; g < l->games(); ++g) {
        ASSERT_TRUE(kit::test::chooseItem(kBoxScoreViewer, C::GameList, g));
        kit::test::waitIdle();
        const ParkCaptionLines lines = parkCaptionLines(boxPark(l->line(g, 1)).caption, "");
        SCOPED_TRACE(lines.name);
        captions.insert(lines.name);
        int inked = 0, right = 0;
        for (int py = bottom - 58; py < bottom - 14; ++py)
            for (int px = x + 12; px < w; ++px)
                if (isInk(kBoxScoreViewer.call(kit::canvasPixel, C::ParkPicture, px, py))) {
                    ++inked;
                    right = std::max(right, px);
                }
        EXPECT_GT(inked, 20) << "the caption is printed";
        EXPECT_LE(right, footEnd) << "the caption ends within the bracket's foot";
        EXPECT_EQ(kBoxScoreViewer.call(kit::canvasPixel, C::ParkPicture, x + 14, bottom - 40), kParkPlate);
        // the tip as the pointer rests on the picture (the window system's way once)
        const int picture = kBoxScoreViewer.id(C::ParkPicture);
        EXPECT_EQ(g == 0 ? hlxtest::restPointerForTip(form, picture, w - 40, h / 2)
                         : kit::test::hoverTooltip(form, picture),
                  lines.name + " " + lines.year);
    }
    EXPECT_GE(captions.size(), 6u) << "the day's parks";

    // the close button over every park picture, at each size
    std::vector<fs::path> pictures;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(HLX_SOURCE_DIR) / "assets/xgr"))
        // the parks' pictures: not the program's own stadium nor the museum's hall
        if (e.path().extension() == ".jpg" && e.path().filename().string().rfind("ai_stadium", 0) != 0 &&
            e.path().filename() != "Park_Museum.jpg")
            pictures.push_back(e.path());
    std::sort(pictures.begin(), pictures.end());
    ASSERT_GT(pictures.size(), 100u);
    const kit::Place opened = kit::formPlaceOf(form);
    for (const auto& [width, height] : {std::pair{158.0, 47.0}, std::pair{opened.width, opened.height},
                                         std::pair{194.0, 54.65}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        kit::formPlace(form, opened.column, opened.row, width, height);
        kit::test::waitIdle();
        ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasSize, C::ParkPicture, w, h));
        const kit::Place park = kBoxScoreViewer.placeOf(C::ParkPicture), exit = kBoxScoreViewer.placeOf(C::Exit);
        const int left = kit::columnsToPixels(exit.column) - kit::columnsToPixels(park.column);
        const int top = kit::rowsToPixels(exit.row) - kit::rowsToPixels(park.row);
        const int right = left + kit::columnsToPixels(exit.width), low = top + kit::rowsToPixels(exit.height);
        int titled = 0;
        for (const fs::path& file : pictures) {
            const std::string pic = kit::pictureLoad(file.string(), w, h, true);
            ASSERT_TRUE(kit::pictureSize(pic, pw, ph)) << file;
            const int px0 = (w - pw) / 2, py0 = (h - ph) / 2;
            // the title's letters: light on the dark ground along the picture's top
            const auto letter = [&](int cx, int cy) {
                const kit::Colour c = kit::picturePixel(pic, cx - px0, cy - py0);
                return (c & 0xFF) > 170 && ((c >> 8) & 0xFF) > 160 && ((c >> 16) & 0xFF) > 130;
            };
            const int band = py0 + ph * 28 / 400;
            int letters = 0, covered = 0;
            for (int cy = py0; cy < band; ++cy)
                for (int cx = px0; cx < px0 + pw; ++cx)
                    if (letter(cx, cy)) {
                        ++letters;
                        if (cx >= left && cx < right && cy >= top && cy < low)
                            ++covered;
                    }
            kit::pictureFree(pic);
            titled += letters > 0 ? 1 : 0;
            EXPECT_EQ(covered, 0) << file.filename() << ": letters of its title under the close button";
        }
        EXPECT_GT(titled, 100) << "pictures whose title was found";
    }
}

TEST_F(BoxScoreViewer, BannersAndStripsFollowTheirLayout)
{
    open();
    int w = 0, h = 0;
    ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasSize, C::VisitorBanner, w, h));
    const int bh = h - 18, bw = 2 * bh, ny = (h - 22) / 2 - 20;
    for (C banner : {C::VisitorBanner, C::HomeBanner}) {
        SCOPED_TRACE(kBoxScoreViewer.id(banner));
        auto at = [&](int x, int y) { return kBoxScoreViewer.call(kit::canvasPixel, banner, x, y); };
        EXPECT_EQ(at(0, h / 2), kBannerOutline);
        EXPECT_EQ(at(w - 1, h / 2), kBannerOutline);
        // the gradient right of the plate, lightest mid-way
        EXPECT_EQ(at(w - 10, h / 2), bannerRowColour(h / 2, h));
        EXPECT_EQ(at(w - 10, 2), bannerRowColour(2, h));
        // the plate behind the name, left of the name's text
        EXPECT_EQ(at(bw + 37, ny + 30), kBannerPlate);
        // no logo file: the medallion, not the gradient, in the logo box
        EXPECT_NE(at(14 + bw / 2, h / 2), bannerRowColour(h / 2, h));
    }
    // each strip's dividers stand on its list's column edges
    struct Strip {
        C list, strip;
    } const strips[] = {{C::VisitorBatting, C::VisitorBattingStrip}, {C::HomePitching, C::HomePitchingStrip}};
    for (const Strip& s : strips) {
        SCOPED_TRACE(kBoxScoreViewer.id(s.list));
        ASSERT_EQ(kBoxScoreViewer.call(kit::lvColumnCount, s.list), s.list == C::HomePitching ? 10 : 9);
        int x = 0;
        for (int i = 0; i < 8; ++i) {
            x += kBoxScoreViewer.call(kit::lvColumnWidth, s.list, i);
            EXPECT_EQ(kBoxScoreViewer.call(kit::canvasPixel, s.strip, x - 1, 11), kit::colorValue(703)) << i;
            EXPECT_EQ(kBoxScoreViewer.call(kit::canvasPixel, s.strip, x + 2, 2), kit::colorValue(701)) << i;
        }
        EXPECT_GE(kBoxScoreViewer.call(kit::lvColumnWidth, s.list, 0), 3 * kBoxScoreViewer.call(kit::lvColumnWidth, s.list, 1))
            << "the name column takes three times the next";
    }
}

TEST_F(BoxScoreViewer, PanelsWrapTheirTextAndEndWithDotsWhenFull)
{
    const int w = 227, h = 218;
    const std::string pic = kit::pictureCreate(w, h);
    defineBoxScoreFonts();
    std::string paragraph;
    for (int i = 0; i < 40; ++i)
        paragraph += "Thornbury Stars edged Northfield Admirals again. ";
    const std::string text = "First paragraph here.||" + paragraph;
    int tw = 0, th = 0;
    kit::textSize("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", boxscorefonts::kSummary, tw, th);
    const int lineHeight = th + 4;
    const std::vector<PanelLine> lines =
        panelLines(boxscorefonts::kSummary, text, 40, 200, 300, 500, lineHeight, 10, true);
    for (const PanelLine& l : lines) {
        int lw = 0, lh = 0;
        kit::textSize(l.text, boxscorefonts::kSummary, lw, lh);
        EXPECT_LE(lw, 200) << l.text;
    }
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "First paragraph here.");
    // the empty paragraph adds only its gap
    EXPECT_EQ(lines[1].top, 300 + lineHeight + 10 + 10);
    EXPECT_EQ(lines.back().text.substr(lines.back().text.size() - 3), "...");
    for (const PanelLine& l : lines)
        EXPECT_LE(l.top, 500);
    EXPECT_GT(lines.back().top + lineHeight, 500 - lineHeight) << "the panel is filled to its end";

    // the whole text laid out in the summary panel: every line kept, the
    // lowest first line the one from which the last ends in the panel
    const PanelText laid = summaryPanelText(w, h, text);
    ASSERT_GT(laid.count(), 10);
    EXPECT_TRUE(laid.overflows());
    EXPECT_EQ(laid.lines.back().text.find("..."), std::string::npos) << "the whole text, no dots";
    const auto endsAt = [&](int from) {
        return laid.lines.back().top - laid.lines[static_cast<size_t>(from)].top + laid.top + laid.lineHeight;
    };
    EXPECT_LE(endsAt(laid.lowest), laid.bottom);
    EXPECT_GT(endsAt(laid.lowest - 1), laid.bottom);
    PanelScroll top, end;
    ASSERT_TRUE(kit::pictureDraw(pic, [&](kit::Surface& s) { top = drawSummaryPanel(s, w, h, laid, true); }));
    EXPECT_EQ(top.first, 0);
    EXPECT_TRUE(top.more);
    // the painted panel: body colour below the last line, title band, accent bar
    EXPECT_EQ(kit::picturePixel(pic, w - 4, h - 3), kit::rgb(40, 27, 18));
    EXPECT_EQ(kit::picturePixel(pic, w - 6, 4 * h / 418), kit::rgb(58, 38, 24));
    EXPECT_EQ(kit::picturePixel(pic, 1, 200 * h / 418), kit::rgb(178, 128, 48));
    ASSERT_TRUE(kit::pictureDraw(pic, [&](kit::Surface& s) { end = drawSummaryPanel(s, w, h, laid, true, 1000); }));
    EXPECT_EQ(end.first, laid.lowest) << "no further than the lowest first line";
    EXPECT_FALSE(end.more);
    const PanelText shortText = summaryPanelText(w, h, "First paragraph here.");
    EXPECT_EQ(shortText.count(), 1);
    EXPECT_FALSE(shortText.overflows());
    kit::pictureFree(pic);
    freeBoxScoreFonts();
}

TEST_F(BoxScoreViewer, MissingSkinPictureIsNotedOnceAndTheCanvasStillDrawn)
{
    fs::remove(dir_.path() / "program/skn/sidebar_c.jpg");
    open();
    ASSERT_TRUE(kit::formExists("FORM9"));
    gBoxViewGame = 3;
    kBoxScoreViewer.post(C::Form, kit::EvPosted, 99);
    kit::test::waitIdle();
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty()) << "no box for a missing picture";
    std::ifstream in(dir_.path() / "data/audit.txt", std::ios::binary);
    const std::string audit((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(countMarker(audit, "sidebar_c.jpg"), 1) << audit;
    // the sidebar in its plain ground, the summary panel drawn over it
    int w = 0, h = 0;
    ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasSize, C::Sidebar, w, h));
    EXPECT_EQ(kBoxScoreViewer.call(kit::canvasPixel, C::Sidebar, w / 2, h / 2), kit::rgb(52, 40, 28));
    ASSERT_TRUE(kBoxScoreViewer.call(kit::canvasSize, C::Summary, w, h));
    EXPECT_EQ(kBoxScoreViewer.call(kit::canvasPixel, C::Summary, w - 6, 4 * h / 418), kit::rgb(58, 38, 24));
}

// Every game of the day as the viewer shows it after the lists were wheeled
// down on the game before (a real click in the game list): each of its four
// lists opens at its first row and holds every line of the game, the batter
// lines of each club sum to its TOTALS row in every counted column, and the
// pitchers allowed what the other club's batters did.
TEST_F(BoxScoreViewer, EveryGameShowsItsWholeBoxFromItsFirstRow)
{
    open();
    const std::shared_ptr<const BoxScoreList> l = boxScoreList();
    ASSERT_GE(l->games(), 12);
    const std::string form = kBoxScoreViewer.name();
    const C lists[] = {C::VisitorBatting, C::HomeBatting, C::VisitorPitching, C::HomePitching};
    std::map<C, int> firstRowAt; // where the first row stands in a list opened on its game
    for (const C list : lists) {
        int x = 0, y = 0;
        ASSERT_TRUE(kit::test::itemPlace(form, kBoxScoreViewer.id(list), 0, x, y));
        firstRowAt[list] = y;
    }
    // the numbers of a row's cells from `first` on, as many as `count`
    const auto numbers = [](const std::vector<std::string>& row, size_t first, size_t count) {
        std::vector<int> out(count, 0);
        for (size_t k = 0; k < count && first + k < row.size(); ++k)
            out[k] = static_cast<int>(valText(row[first + k]));
        return out;
    };
    struct Sums {
        std::vector<int> lines, totals;
    };
    // the rows of a list that are a game's lines: its sums and its TOTALS row
    const auto sums = [&](C list, size_t rows) {
        Sums out{std::vector<int>(6, 0), {}};
        for (size_t r = 0; r + 1 < rows; ++r) {
            const std::vector<int> n = numbers(kBoxScoreViewer.call(kit::lvRow, list, static_cast<int>(r)), 2, 6);
            for (size_t k = 0; k < 6; ++k)
                out.lines[k] += n[k];
        }
        out.totals = numbers(kBoxScoreViewer.call(kit::lvRow, list, static_cast<int>(rows) - 1), 2, 6);
        return out;
    };
    for (int step = 1; step <= l->games(); ++step) {
        const int g = step % l->games(); // the game on view at opening last
        SCOPED_TRACE(l->gameKey(g));
        for (const C list : lists)
            ASSERT_TRUE(kit::test::wheel(form, kBoxScoreViewer.id(list), 20, 40, -240));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::test::chooseItem(kBoxScoreViewer, C::GameList, g));
        kit::test::waitIdle();
        ASSERT_EQ(gBoxViewGame, g);
        for (const C list : lists) {
            int x = 0, y = 0;
            ASSERT_TRUE(kit::test::itemPlace(form, kBoxScoreViewer.id(list), 0, x, y));
            EXPECT_EQ(y, firstRowAt[list]) << "list " << kBoxScoreViewer.id(list) << " opens at its first row";
        }
        const size_t vb = boxBattingRows(*l, g, BoxSide::Visitor).rows.size();
        const size_t hb = boxBattingRows(*l, g, BoxSide::Home).rows.size();
        const size_t vp = boxPitchingRows(*l, g, BoxSide::Visitor).rows.size();
        const size_t hp = boxPitchingRows(*l, g, BoxSide::Home).rows.size();
        EXPECT_EQ(kBoxScoreViewer.call(kit::lvRowCount, C::VisitorBatting), static_cast<int>(vb) + 10);
        EXPECT_EQ(kBoxScoreViewer.call(kit::lvRowCount, C::HomeBatting), static_cast<int>(hb) + 10);
        EXPECT_EQ(kBoxScoreViewer.call(kit::lvRowCount, C::VisitorPitching), static_cast<int>(vp) + 7);
        EXPECT_EQ(kBoxScoreViewer.call(kit::lvRowCount, C::HomePitching), static_cast<int>(hp) + 7);
        // batting: ab r h bi w k; pitching: h r er w k hr
        const Sums batting[2] = {sums(C::VisitorBatting, vb), sums(C::HomeBatting, hb)};
        const Sums pitching[2] = {sums(C::VisitorPitching, vp), sums(C::HomePitching, hp)};
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(side == 0 ? "the visitor" : "the home club");
            EXPECT_EQ(batting[side].lines, batting[side].totals) << "ab r h bi w k";
            EXPECT_EQ(pitching[side].lines, pitching[side].totals) << "h r er w k hr";
            const Sums& against = pitching[1 - side];
            EXPECT_EQ(against.totals[0], batting[side].totals[2]) << "hits";
            EXPECT_EQ(against.totals[1], batting[side].totals[1]) << "runs";
            EXPECT_EQ(against.totals[3], batting[side].totals[4]) << "walks";
            EXPECT_EQ(against.totals[4], batting[side].totals[5]) << "strikeouts";
        }
    }
}

