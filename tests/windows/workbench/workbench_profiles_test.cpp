// The workbench's profile canvases: what each canvas shows for scripted
// statistics (thresholds, the at-the-plate panel, the fielding sample, the
// pools and eras compared with, a ratio without a divisor), and in the
// window over a generated data folder and its anchors: the graph context
// combo's scopes and redraws, the batting canvas leaving the fielding canvas
// alone when it has too little, the drill-down refresh, and pixels of a
// pitching canvas where the shapes place them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/registry_workbench.h"
#include "engines/stats/anchors.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/comparisons.h"
#include "engines/stats/poolindex.h"
#include "engines/stats/profile_canvas.h"
#include "engines/stats/profiles.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/msgbox.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/programstate.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/player_workbench_lists.h"
#include "windows/workbench/player_workbench_profiles.h"
#include "windows/workbench/player_workbench_shared.h"
#include "windows/workbench/workbench_fixture.h"

namespace {

using C = WorkbenchControl;

// ---- scripted statistics -------------------------------------------------------------

struct Stats {
    std::map<std::pair<int, int>, int32_t> values; // (table, stat) -> value
    Stats& set(int table, int stat, int32_t v)
    {
        values[{table, stat}] = v;
        return *this;
    }
    ProfileStatReader reader() const
    {
        return [v = values](int table, int32_t, int stat) {
            auto it = v.find({table, stat});
            return it == v.end() ? 0 : it->second;
        };
    }
};

ProfileCanvasInput input(int pool, int era = 5, int scope = 2, const std::string& rank = "Rank: 5 / 90")
{
    ProfileCanvasInput in;
    in.simId = 7;
    in.era = era;
    in.pool = pool;
    in.scope = scope;
    in.rankText = rank;
    in.width = 480;
    in.height = 150;
    return in;
}

std::vector<std::string> texts(const ProfileCanvas& c)
{
    std::vector<std::string> out;
    for (const ProfileShape& s : c.shapes)
        if (s.kind == ProfileShape::Kind::Text && !s.text.empty())
            out.push_back(s.text);
    return out;
}
bool shows(const ProfileCanvas& c, const std::string& text)
{
    for (const std::string& t : texts(c))
        if (t == text)
            return true;
    return false;
}
// The value text of a metric row: the text after its label.
std::string valueOf(const ProfileCanvas& c, const std::string& label)
{
    const std::vector<std::string> t = texts(c);
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == label)
            return t[i + 1];
    return "?";
}
std::string flat(const ProfileCanvas& c)
{
    std::string out = c.drawName;
    for (const ProfileShape& s : c.shapes)
        out += "|" + std::to_string(static_cast<int>(s.kind)) + "," + std::to_string(s.x1) + "," +
               std::to_string(s.y1) + "," + std::to_string(s.x2) + "," + std::to_string(s.y2) + "," +
               std::to_string(s.colour) + "," + s.text;
    return out;
}

// A pitcher with enough of everything but the outs.
Stats pitcher(int outs, int atBatsAtPlate = 40)
{
    Stats s;
    s.set(1, 0, outs).set(1, 3, 40).set(1, 4, 30).set(1, 5, 80).set(1, 6, 9);
    s.set(2, 11, 100).set(2, 12, 20).set(2, 13, 300).set(2, 14, 70).set(2, 4, 5);
    s.set(1, 16, atBatsAtPlate).set(1, 17, 8).set(1, 18, 1).set(1, 22, 2).set(1, 24, 3);
    return s;
}

class ProfileCanvases : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGraphAnchors.clear();
        gCmpPitch.dim(19, 12, 207);
        gCmpPitchB.dim(19, 12, 50);
        gCmpPitchPool.dim(12, 207);
        gCmpPitchBPool.dim(12, 50);
        gCmpPitchAll.dim(207);
        gCmpPitchBAll.dim(50);
        gCmpBat.dim(19, 12, 285);
        gCmpBatPool.dim(12, 285);
        gCmpBatAll.dim(285);
        gPoolIndexReady = 0;
    }
    void TearDown() override { gPoolIndexReady = 0; }
};

TEST_F(ProfileCanvases, SampleThresholdsChooseBarsOrTheInsufficientText)
{
    struct Case {
        const char* what;
        ProfileCanvas (*draw)(const ProfileCanvasInput&, const ProfileStatReader&);
        int pool, table, stat;
        int32_t value;
        const char* rank;
        bool bars;
        const char* drawName;
        const char* message;
    };
    const Case cases[] = {
        {"100 outs", pitchProfileCanvas, 1, 1, 0, 100, "Rank: 5", false, "Form8_Canvas5_Empty",
         "Insufficient pitching data"},
        {"101 outs", pitchProfileCanvas, 1, 1, 0, 101, "Rank: 5", true, "Form8_Canvas5_PitchProfile", ""},
        {"unranked", pitchProfileCanvas, 1, 1, 0, 500, "Unranked", false, "Form8_Canvas5_Empty",
         "Insufficient pitching data"},
        {"twice unranked", pitchProfileCanvas, 1, 1, 0, 500, "Unranked Unranked", true,
         "Form8_Canvas5_PitchProfile", ""},
        {"100 at-bats", batProfileCanvas, 7, 3, 0, 100, "Rank: 5", false, "Form8_Canvas6_Empty",
         "Insufficient batting data"},
        {"101 at-bats", batProfileCanvas, 7, 3, 0, 101, "Rank: 5", true, "Form8_Canvas6_BatProfile", ""},
        {"20 at-bats at the plate", pitcherHitProfileCanvas, 1, 1, 16, 20, "Unranked", false,
         "Form8_Canvas11_PitcherHitProfile", "Insufficient pitcher batting data"},
        {"21 at-bats at the plate", pitcherHitProfileCanvas, 1, 1, 16, 21, "Unranked", true,
         "Form8_Canvas11_PitcherHitProfile", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stats s = pitcher(300);
        s.set(3, 1, 30).set(3, 7, 10).set(3, 101, 50);
        s.set(c.table, c.stat, c.value);
        const ProfileCanvas drawn = c.draw(input(c.pool, 5, 2, c.rank), s.reader());
        EXPECT_TRUE(drawn.drawn);
        EXPECT_EQ(drawn.bars, c.bars);
        EXPECT_EQ(drawn.drawName, c.drawName);
        if (*c.message) {
            EXPECT_TRUE(shows(drawn, c.message));
        }
    }
    // no player: nothing drawn
    ProfileCanvasInput none = input(1);
    none.simId = 0;
    EXPECT_FALSE(pitchProfileCanvas(none, pitcher(300).reader()).drawn);
    EXPECT_FALSE(defProfileCanvas(none, {}).drawn);
}

TEST_F(ProfileCanvases, RowsCaptionsAndTheAtThePlatePanel)
{
    const ProfileCanvas pitching = pitchProfileCanvas(input(1, 5, 2), pitcher(270).reader());
    for (const char* label : {"ERA", "OAV", "HR%", "BB%", "SO%"})
        EXPECT_TRUE(shows(pitching, label)) << label;
    EXPECT_TRUE(shows(pitching, "Compared to Same Era, Same Pool"));
    EXPECT_EQ(valueOf(pitching, "ERA"), "4.00"); // 9 x 40 / 90 innings
    EXPECT_EQ(valueOf(pitching, "OAV"), "0.225"); // 90 hits over 400 at-bats
    EXPECT_EQ(valueOf(pitching, "SO%"), "25.8%"); // 80 over 310 at-bats without a hit

    // at the plate: the panel with the scope caption in both states
    const ProfileCanvas few = pitcherHitProfileCanvas(input(1, 5, 1), pitcher(270, 20).reader());
    EXPECT_TRUE(shows(few, "AT PLATE AS PITCHER"));
    EXPECT_TRUE(shows(few, "Compared to All Eras, Same Pool"));
    EXPECT_FALSE(shows(few, "AVG"));
    const ProfileCanvas rows = pitcherHitProfileCanvas(input(1, 5, 0), pitcher(270, 21).reader());
    for (const char* label : {"AVG", "OBP", "SLG", "SH%"})
        EXPECT_TRUE(shows(rows, label)) << label;
    EXPECT_TRUE(shows(rows, "Compared to All HLX Players"));
    EXPECT_FALSE(shows(rows, "Insufficient pitcher batting data"));
}

TEST_F(ProfileCanvases, SoPercentWithoutAtBatsBeyondTheHitsIsZero)
{
    Stats s = pitcher(300);
    s.set(2, 13, 50).set(2, 11, 20).set(2, 14, 50).set(2, 12, 20); // hits allowed equal the at-bats
    const ProfileCanvas c = pitchProfileCanvas(input(1), s.reader());
    EXPECT_TRUE(c.bars);
    bool found = false;
    const std::vector<std::string> t = texts(c);
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == "SO%") {
            EXPECT_EQ(t[i + 1], "0.0%");
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(ProfileCanvases, PoolsResolveThroughTheIndexOnceItIsReady)
{
    gPitcherPoolById.dim(kMaxSimPlayers);
    gBatterPoolById.dim(kMaxSimPlayers);
    gPitcherPoolById.set(7, 3);
    gBatterPoolById.set(7, 11);
    gPitcherPoolById.set(8, 0);
    struct Case {
        int keyPool, id, ready, pitcher, batter;
    };
    const Case cases[] = {
        {8, 7, 0, 1, 8},  // a batter's key before the index: pool 1
        {8, 7, 1, 3, 8},  // once ready: his pitcher pool
        {8, 8, 1, 1, 8},  // no pitcher pool: 1
        {2, 7, 1, 2, 11}, // a pitcher's key: his batter pool for the batting canvases
        {2, 7, 0, 2, 6},
        {2, 8, 1, 2, 6},
    };
    for (const Case& c : cases) {
        gPoolIndexReady = c.ready;
        EXPECT_EQ(profilePitcherPool(c.keyPool, c.id), c.pitcher) << c.keyPool << " " << c.id << " " << c.ready;
        EXPECT_EQ(profileBatterPool(c.keyPool, c.id), c.batter) << c.keyPool << " " << c.id << " " << c.ready;
    }
    // the pitching canvas compares with the resolved pool: its era's sums for pool 3 alone
    gPoolIndexReady = 1;
    gCmpPitch.set(5, 3, 0, 2700);
    gCmpPitch.set(5, 3, 3, 150);
    const ProfileCanvas batterKey = pitchProfileCanvas(input(8), pitcher(300).reader());
    const ProfileCanvas poolThree = pitchProfileCanvas(input(3), pitcher(300).reader());
    const ProfileCanvas poolOne = pitchProfileCanvas(input(1), pitcher(300).reader());
    EXPECT_EQ(flat(batterKey), flat(poolThree));
    EXPECT_NE(flat(batterKey), flat(poolOne));
}

TEST_F(ProfileCanvases, AnEraOutsideTheTableComparesWithTheLastEra)
{
    EXPECT_EQ(profileBarEra(25), 19);
    EXPECT_EQ(profileBarEra(0), 19);
    EXPECT_EQ(profileBarEra(7), 7);
    EXPECT_EQ(profileFieldingEra(25), 19);
    EXPECT_EQ(profileFieldingEra(-1), 19);
    EXPECT_EQ(profileFieldingEra(0), 0);
    // sums of era 19 alone move the mean's tick
    gCmpPitch.set(19, 1, 0, 2700);
    gCmpPitch.set(19, 1, 3, 150);
    const auto drawn = [](int era) { return flat(pitchProfileCanvas(input(1, era), pitcher(300).reader())); };
    EXPECT_EQ(drawn(25), drawn(19));
    EXPECT_NE(drawn(25), drawn(4));
    gCmpBat.set(19, 7, 0, 4000);
    gCmpBat.set(19, 7, 1, 1400);
    Stats b;
    b.set(3, 0, 300).set(3, 1, 80);
    const auto batting = [&](int era) { return flat(batProfileCanvas(input(7, era), b.reader())); };
    EXPECT_EQ(batting(25), batting(19));
    EXPECT_NE(batting(25), batting(4));
}

TEST_F(ProfileCanvases, FieldingNeedsEightyOneOutsAndAChance)
{
    struct Case {
        double outs, putouts;
        bool bars;
    };
    const Case cases[] = {{80, 30, false}, {81, 30, true}, {81, 0, false}};
    for (const Case& c : cases) {
        FieldingFacts f;
        f.position = 5;
        f.totals.outs = c.outs;
        f.totals.putouts = c.putouts;
        const ProfileCanvas d = defProfileCanvas(input(11), f);
        EXPECT_EQ(d.bars, c.bars) << c.outs << " " << c.putouts;
        EXPECT_EQ(shows(d, "Insufficient fielding data"), !c.bars);
        EXPECT_EQ(shows(d, "RANGE"), c.bars);
        if (c.bars) {
            EXPECT_TRUE(shows(d, "Gold tick = Average Player"));
            EXPECT_TRUE(shows(d, "DEFENSIVE PROFILE (Same Era, Same Pool)"));
            EXPECT_TRUE(shows(d, "PRIMARY: OF"));
            // no means: range and arm score 50; the archetype of the three scores
            EXPECT_EQ(valueOf(d, "RANGE"), "50");
            EXPECT_EQ(valueOf(d, "ARM"), "50");
            const std::string reliability = valueOf(d, "RELIABILITY");
            EXPECT_EQ(texts(d).back(), defensiveArchetype(50, 50, textToInt(reliability))) << reliability;
        }
    }
}

// ---- in the window -----------------------------------------------------------------------

// The sim id, era and pool of data-folder players: the first whose first
// season is of the pool and whose statistic passes the test.
struct FolderPlayer {
    int id = 0, db = 0, era = 0, pool = 0;
    std::string key() const
    {
        return "1," + zeroPadded(id, 5) + "," + zeroPadded(db, 6) + "," + zeroPadded(era, 2) + "," +
               zeroPadded(pool, 2) + ",,Player,Some";
    }
};
enum class Side { Pitcher, Batter, Any };
template <typename Test> FolderPlayer folderPlayer(Side side, Test test)
{
    for (long i = 0; i <= gAtIndexLines.ubound(); ++i) {
        const std::string& line = gAtIndexLines.value(i);
        const int id = textToInt(indexField(line, 6));
        const int pool = textToInt(fieldOfText(indexField(line, 8), 1, ':'));
        const bool pitcher = pool >= 1 && pool <= 4, batter = pool >= 6 && pool <= 12;
        if (id <= 0 || (side == Side::Pitcher && !pitcher) || (side == Side::Batter && !batter) || !test(id))
            continue;
        return {id, textToInt(indexField(line, 7)), textToInt(indexField(line, 3)), pool};
    }
    return {};
}

class WorkbenchProfiles : public hlxtest::WorkbenchWindowTest {
protected:
    static void SetUpTestSuite() { registerWorkbenchWindows(); }
    void SetUp() override
    {
        setUpWorkbench(74);
        atIndexLoad();
        buildComparisonSums(gAtIndexLines, readSimStatsBlock);
        ASSERT_EQ(LoadAnchorsCSV(), 1);
        poolIndexBuild();
        workbenchCreate("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kWorkbench.name()));
        kit::test::waitIdle();
    }
    void TearDown() override
    {
        gPoolIndexReady = 0;
        hlxtest::WorkbenchWindowTest::TearDown();
    }
    static std::string f() { return kWorkbench.name(); }
    static int id(C c) { return kWorkbench.id(c); }
    // Marks the canvas with a colour no profile uses.
    static void mark(C c)
    {
        int w = 0, h = 0;
        kit::canvasSize(f(), id(c), w, h);
        kit::canvasDraw(f(), id(c), [w, h](kit::Surface& s) { s.fill(0, 0, w, h, kit::rgb(1, 2, 3)); });
        kit::test::waitIdle();
    }
    static bool marked(C c) { return kit::canvasPixel(f(), id(c), 0, 0) == kit::rgb(1, 2, 3); }
    static void use(const FolderPlayer& p)
    {
        ASSERT_GT(p.id, 0);
        gWorkbenchPlayer = p.key();
        kWorkbench.setText(C::TotalRank, "Rank: 12 / 400");
    }

    hlxtest::SavedValues<std::string, std::string, LeagueData, int32_t, std::string, int, int32_t> saved_{
        nb_data_loc, nb_prog_loc, gLeague, gWorkbenchTeam, gWorkbenchPlayer, gListFontSet, gProfileScope};
};

TEST_F(WorkbenchProfiles, GraphContextSetsTheScopeAndRedrawsAllFour)
{
    EXPECT_EQ(kWorkbench.items(C::GraphContext),
              (std::vector<std::string>{"All HLX", "Same Era, Same Pool", "All Eras, Same Pool"}));
    use(folderPlayer(Side::Pitcher, [](int n) { return sim1Get(n, 0) > 100; }));
    const C canvases[] = {C::PitcherHitProfile, C::PitchProfile, C::BatProfile, C::DefProfile};
    kit::test::postEvent(f(), id(C::Tabs), kit::EvPosted, 8); // "Sim Drill-Down"
    kit::test::waitIdle();
    const std::pair<int, int> choices[] = {{1, 2}, {2, 1}, {0, 0}};
    for (auto [item, scope] : choices) {
        for (C c : canvases)
            mark(c);
        ASSERT_TRUE(kit::test::chooseItem(f(), id(C::GraphContext), item));
        kit::test::waitIdle();
        EXPECT_EQ(gProfileScope, scope) << item;
        for (C c : canvases)
            EXPECT_FALSE(marked(c)) << "canvas " << id(c) << " after item " << item;
    }
    // other events change nothing
    gProfileScope = 1;
    kit::test::sendEvent(f(), id(C::GraphContext), kit::EvPosted, 0);
    EXPECT_EQ(gProfileScope, 1);
}

TEST_F(WorkbenchProfiles, BattingWithTooFewAtBatsLeavesTheFieldingCanvas)
{
    struct Case {
        bool enough;
        bool fieldingRedrawn;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        use(folderPlayer(c.enough ? Side::Batter : Side::Any,
                         [&](int n) { return c.enough ? sim3Get(n, 0) > 100 : sim3Get(n, 0) <= 100; }));
        mark(C::DefProfile);
        mark(C::BatProfile);
        batProfileDraw(workbenchKeyNumber(gWorkbenchPlayer, 2));
        kit::test::waitIdle();
        EXPECT_FALSE(marked(C::BatProfile));
        EXPECT_EQ(marked(C::DefProfile), !c.fieldingRedrawn) << c.enough;
    }
    // the drill-down's refresh draws a batter's canvases
    use(folderPlayer(Side::Batter, [](int n) { return sim3Get(n, 0) > 100; }));
    for (C c : {C::PitchProfile, C::BatProfile, C::DefProfile, C::PitcherHitProfile})
        mark(c);
    ListView12(0);
    kit::test::waitIdle();
    for (C c : {C::PitchProfile, C::BatProfile, C::DefProfile, C::PitcherHitProfile})
        EXPECT_FALSE(marked(c)) << id(c);
}

TEST_F(WorkbenchProfiles, AnOutfieldersOutsAreTheThreePositionsSummed)
{
    const FolderPlayer p = folderPlayer(Side::Batter, [](int n) { return primaryPositionCode(n) == 5; });
    ASSERT_GT(p.id, 0);
    const FieldingFacts facts = fieldingFactsOf(p.id);
    EXPECT_EQ(facts.position, 5);
    EXPECT_EQ(facts.totals.outs, sim3Get(p.id, 98) + sim3Get(p.id, 99) + sim3Get(p.id, 100));
    EXPECT_GT(facts.totals.outs, sim3Get(p.id, 98));

    // a player past the end of the simulated files has no statistics: the
    // insufficient texts, and no box
    const FieldingFacts none = fieldingFactsOf(23000);
    EXPECT_EQ(none.totals.outs, 0);
    ProfileCanvasInput past = input(1);
    past.simId = 23000;
    EXPECT_FALSE(pitchProfileCanvas(past, profileSimReader()).bars);
    EXPECT_FALSE(defProfileCanvas(past, none).bars);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(WorkbenchProfiles, PitchingCanvasPixelsStandWhereTheShapesPlaceThem)
{
    use(folderPlayer(Side::Pitcher, [](int n) { return sim1Get(n, 0) > 100; }));
    gProfileScope = 2;
    pitchProfileDraw(workbenchKeyNumber(gWorkbenchPlayer, 2));
    kit::test::waitIdle();

    ProfileCanvasInput in;
    in.simId = workbenchKeyNumber(gWorkbenchPlayer, 2);
    in.era = workbenchKeyNumber(gWorkbenchPlayer, 4);
    in.pool = workbenchKeyNumber(gWorkbenchPlayer, 5);
    in.scope = 2;
    in.rankText = kWorkbench.text(C::TotalRank);
    ASSERT_TRUE(kit::canvasSize(f(), id(C::PitchProfile), in.width, in.height));
    const ProfileCanvas expected = pitchProfileCanvas(in, profileSimReader());
    ASSERT_TRUE(expected.bars);
    const int w = in.width, h = in.height;
    const auto pixel = [&](int x, int y) { return kit::canvasPixel(f(), id(C::PitchProfile), x, y); };
    EXPECT_EQ(pixel(0, h / 2), kit::colorValue(612)) << "the border";
    EXPECT_EQ(pixel(w - 1, h / 2), kit::colorValue(612));
    EXPECT_EQ(pixel(w / 2, 29), kit::colorValue(608)) << "the rule";
    EXPECT_EQ(pixel(w / 2, 31), kit::colorValue(606)) << "under the rule";
    int bars = 0, ticks = 0;
    for (const ProfileShape& s : expected.shapes) {
        if (s.kind == ProfileShape::Kind::FilledRect && s.colour == 616 && s.x2 - s.x1 >= 3) {
            EXPECT_EQ(pixel(s.x1 + 1, (s.y1 + s.y2) / 2), kit::colorValue(616)) << "a bar at " << s.y1;
            ++bars;
        }
        if (s.kind == ProfileShape::Kind::Line && s.colour == 612 && s.x1 == s.x2) {
            EXPECT_EQ(pixel(s.x1, (s.y1 + s.y2) / 2), kit::colorValue(612)) << "a tick at " << s.y1;
            ++ticks;
        }
    }
    EXPECT_GE(bars, 1);
    EXPECT_EQ(ticks, 5);
}

} // namespace
