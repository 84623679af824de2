// The scouting windows over a generated league: the cards as painted (pixel
// probes of the bars, the park panel, the notes and the other pitchers), the
// hitter combo's items and choice, and the status box of a team that has
// not played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registry_scouting.h"
#include "app/window_dispatch.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "support/league_models.h"
#include "support/tempdir.h"
#include "ui/palette.h"
#include "windows/scouting/hitter_scouting_controls.h"
#include "windows/scouting/pitcher_scouting_controls.h"
#include "windows/scouting/scout_cards.h"
#include "windows/scouting/scouting.h"

namespace {

constexpr int kTeam = 3;

// The window rendered once, its pixels read from the picture.
class Shot {
public:
    // the form as rendered, or (canvas above 0) what its canvas shows
    explicit Shot(const std::string& form, int canvas = 0)
    {
        const std::string file = (dir_.path() / "shot.png").string();
        if (canvas > 0 ? kit::canvasSave(form, canvas, file) : kit::test::renderPng(form, file))
            picture_ = kit::pictureLoad(file);
    }
    ~Shot()
    {
        if (!picture_.empty())
            kit::pictureFree(picture_);
    }
    bool ok() const { return !picture_.empty(); }
    kit::Colour at(int x, int y) const { return kit::picturePixel(picture_, x, y); }
    // True when some pixel of the box differs from the ground (something was drawn there).
    bool inked(int left, int top, int right, int bottom, kit::Colour ground) const
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (at(x, y) != ground)
                    return true;
        return false;
    }

private:
    hlxtest::TempDir dir_;
    std::string picture_;
};

kit::Colour colour(int n) { return kit::colorValue(n); }

class ScoutingWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerScoutingWindows();
        definePalette();
        programTablesFill(); // the pool codes
    }

    void SetUp() override
    {
        saved_ = nb_data_loc;
        nb_data_loc = dir_.path().string() + "/";
        LeagueModelOptions o;
        o.teams = 4;
        o.seed = 68;
        gLeague = hlxtest::generatedLeague(o);
        gLeague.gTeamRecord.set(1, kTeam, 1, 20);
        scoutCardLooks();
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
        nb_data_loc = saved_;
    }

    hlxtest::TempDir dir_;
    std::string saved_;
};

ScoutPitcherReport pitcherNamed(const std::string& name)
{
    ScoutPitcherReport r;
    r.name = name;
    r.throws = "R";
    r.role = "Relief Pitcher";
    return r;
}

// A surface that keeps the texts drawn on it, with their boxes and faces,
// and measures texts as the kit does; it draws nothing.
class ParkNoteSurface : public kit::Surface {
public:
    struct Drawn {
        std::string text;
        int left = 0, top = 0, right = 0, font = 0;
    };
    std::vector<Drawn> texts;

    int width() const override { return 1200; }
    int height() const override { return 800; }
    void save() override {}
    void restore() override {}
    void translate(int, int) override {}
    void clip(int, int, int, int) override {}
    void fill(int, int, int, int, kit::Colour) override {}
    void outline(int, int, int, int, kit::Colour, int, kit::Shape, int) override {}
    void solid(int, int, int, int, kit::Colour, kit::Colour, kit::Shape, int) override {}
    void line(int, int, int, int, kit::Colour, int) override {}
    void gradient(int, int, int, int, kit::Colour, kit::Colour, bool) override {}
    void pixel(int, int, kit::Colour) override {}
    int text(int l, int t, int r, int b, const std::string& s, kit::Colour, int font, const kit::TextBox&) override
    {
        texts.push_back({s, l, t, r, font});
        return b - t;
    }
    void textAt(int, int, const std::string&, kit::Colour, int) override {}
    void textSize(const std::string& s, int font, int& w, int& h) const override { kit::textSize(s, font, w, h); }
    bool picture(const std::string&, int, int, int, int, int) override { return false; }
    bool pictureKeyed(const std::string&, int, int, int, int, long) override { return false; }
    bool pictureTinted(const std::string&, int, int, int, int, kit::Colour, int) override { return false; }
    bool pattern(const std::string&, int, int, int, int, kit::Colour, kit::Colour) override { return false; }
    kit::Colour pixelAt(int, int) const override { return 0; }
};

} // namespace

TEST_F(ScoutingWindows, CardPartsAsPainted)
{
    const std::string form = "SCOUTCARDS";
    kit::formCreate(form, "cards", 0, 0, 150, 48);
    ASSERT_TRUE(kit::controlCreate(form, 1, kit::ControlKind::Canvas, "", 0, 0, 150, 48));
    kit::test::waitIdle();
    const kit::Colour ground = colour(527);
    ScoutedGame five, oneLine;
    five.gameText = "Jul 6";
    five.venue = "Orurst Grounds";
    five.narrative = "- Compact.\r\n- Walls.\r\n- Home runs.\r\n- Gaps.\r\n- Overall profile: neutral.\r\n";
    oneLine.venue = "Elm Park";
    oneLine.narrative = "- A single sentence without a line end.";
    std::vector<ScoutPitcherReport> one = {pitcherNamed("Ames")}, eight;
    for (const char* n : {"Ames", "Boyd", "Cole", "Dunn", "Eddy", "Fitz", "Gray", "Hale"})
        eight.push_back(pitcherNamed(n));
    int fiveBottom = 0, oneBottom = 0;
    kit::canvasDraw(form, 1, [&](kit::Surface& s) {
        s.fill(0, 0, s.width(), s.height(), ground);
        scoutDrawMetricBar(s, 35, 20, "Power", 0, 1, 1);
        scoutDrawMetricBar(s, 35, 50, "Contact", 50, 3, 1);
        scoutDrawMetricBar(s, 35, 80, "Discipline", 100, 6, 1);
        fiveBottom = scoutDrawParkPanel(s, 35, 120, 555, five);
        oneBottom = scoutDrawParkPanel(s, 600, 120, 1100, oneLine);
        scoutDrawNotes(s, {}, 35, 330, 555);
        scoutDrawOtherPitchers(s, one, 0, 35, 420, 555);
        scoutDrawOtherPitchers(s, eight, 0, 600, 420, 1100);
    });
    const Shot px(form, 1);
    ASSERT_TRUE(px.ok());
    // bars of 6, 90 and 180 pixels from x = 35 + kScoutBarLeft
    const struct {
        int y, fill;
    } bars[] = {{20, 6}, {50, 90}, {80, 180}};
    for (const auto& b : bars) {
        SCOPED_TRACE(b.fill);
        EXPECT_EQ(scoutBarFill(b.fill * 100 / 180), b.fill);
        const int bar = 35 + kScoutBarLeft;
        EXPECT_EQ(px.at(bar + b.fill - 2, b.y + 10), colour(522));
        if (b.fill < 180) {
            EXPECT_EQ(px.at(bar + b.fill + 2, b.y + 10), colour(31));
        }
        EXPECT_EQ(px.at(bar, b.y + 10), colour(526)) << "the outline";
    }
    // five notes of a line each, 23 x 5 + 44 high; one note: the least, 67
    EXPECT_EQ(fiveBottom, 120 + 159);
    EXPECT_EQ(oneBottom, 120 + 67);
    EXPECT_EQ(px.at(40, fiveBottom - 3), colour(740));
    EXPECT_EQ(px.at(40, fiveBottom + 2), ground);
    EXPECT_EQ(px.at(605, oneBottom - 3), colour(740));
    EXPECT_EQ(px.at(605, oneBottom + 2), ground);
    // five bullet rows from y + 43, 23 apart, none below them
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(px.inked(47, 163 + 23 * row, 60, 184 + 23 * row, colour(740))) << row;
    // no notes: the heading and its rules only
    EXPECT_EQ(px.at(40, 354), colour(524));
    EXPECT_FALSE(px.inked(35, 362, 555, 384, ground));
    // one pitcher: no block; eight: the seven others as four and three
    EXPECT_FALSE(px.inked(35, 420, 555, 540, ground));
    EXPECT_EQ(px.at(605, 444), colour(524));
    const int mid = 600 + (1100 - 600) / 2;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(px.inked(614, 454 + 24 * i, mid - 8, 474 + 24 * i, ground)) << i;
        EXPECT_EQ(px.inked(mid + 14, 454 + 24 * i, 1100, 474 + 24 * i, ground), i < 3) << i;
    }
}

// Every park note is drawn in the card's face, its bullet 12 pixels in from
// the panel's side: a note that does not fit its line breaks at its blanks
// into more lines, each standing under the note's text, and the panel grows
// by a line for each.
TEST_F(ScoutingWindows, ParkNotesKeepTheCardsFaceAndALongOneTakesMoreLines)
{
    const std::string narrow(70, 'i');
    const std::string sentence =
        "Deep alleys in both gaps turn many line drives into doubles and triples, but the wind off the bay "
        "knocks down fly balls to right";
    ScoutedGame game;
    game.venue = "Elm Park";
    game.narrative = "- A short note.\r\n- " + narrow + "\r\n- " + sentence + "\r\n";
    ParkNoteSurface s;
    constexpr int x = 35, right = 555;
    const int bottom = scoutDrawParkPanel(s, x, 120, right, game);
    // the panel's title, then each note's bullet and its lines
    ASSERT_GE(s.texts.size(), 2u);
    const int cardFace = s.texts[2].font;
    const auto measured = [](const std::string& text, int font) {
        int w = 0, h = 0;
        kit::textSize(text, font, w, h);
        return w;
    };
    std::vector<std::vector<ParkNoteSurface::Drawn>> notes;
    for (size_t i = 1; i < s.texts.size(); ++i) {
        const ParkNoteSurface::Drawn& d = s.texts[i];
        EXPECT_EQ(d.font, cardFace) << d.text;
        if (d.text == "\x95") {
            EXPECT_EQ(d.left, x + 12);
            notes.emplace_back();
        } else {
            ASSERT_FALSE(notes.empty()) << "a line before any bullet: " << d.text;
            notes.back().push_back(d);
        }
    }
    ASSERT_EQ(notes.size(), 3u);
    int top = 120 + 43;
    const std::string texts[] = {"A short note.", narrow, sentence};
    for (size_t n = 0; n < notes.size(); ++n) {
        SCOPED_TRACE(texts[n]);
        ASSERT_FALSE(notes[n].empty());
        std::string joined;
        for (const ParkNoteSurface::Drawn& line : notes[n]) {
            EXPECT_EQ(line.top, top);
            EXPECT_EQ(line.left, notes[0][0].left) << "the lines of a note stand under its text";
            EXPECT_EQ(line.right, right - 12);
            EXPECT_LE(measured(line.text, cardFace), line.right - line.left) << line.text;
            joined += (joined.empty() ? "" : " ") + line.text;
            top += 23;
        }
        EXPECT_EQ(joined, texts[n]);
    }
    EXPECT_EQ(notes[0].size(), 1u);
    EXPECT_EQ(notes[1].size(), 1u) << "the narrow note fits its line";
    EXPECT_GE(notes[2].size(), 2u) << "the long sentence takes more lines";
    EXPECT_GT(notes[0][0].left, x + 12);
    EXPECT_EQ(bottom, top + 44 - 43);
}

TEST_F(ScoutingWindows, HitterComboListsTheLikelyHittersAndChoosingRedrawsTheCard)
{
    // the likeliest hitter is hurt (code 2 at three-quarter capacity)
    const int hurt = scoutHitterCandidates(gLeague, 1, kTeam).at(0).slot;
    gLeague.gBatterCondition.set(kTeam, hurt, 0, 0, 0.0f);
    gLeague.gBatterCondition.set(kTeam, hurt, 2, 0, 0.0f);
    gLeague.gBatterCondition.set(kTeam, hurt, 4, 0, 2.0f);
    gLeague.gBatterCondition.set(kTeam, hurt, 1, 2, 0.75f);
    scoutHitters("", 1, kTeam, 0, "Jul 6");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kHitterScouting.name()));
    const HitterScouting& view = hitterScouting();
    ASSERT_GE(view.result.reports.size(), 2u);
    const std::vector<std::string> items = kHitterScouting.items(HitterScoutingControl::Hitters);
    ASSERT_EQ(items.size(), view.result.reports.size());
    const ScoutHitterReport& first = view.result.reports[0];
    ASSERT_FALSE(first.position.empty());
    EXPECT_EQ(items[0], first.name + "  -  " + first.position + "  (Injured)");
    EXPECT_EQ(items[1].find("(Injured)"), std::string::npos);
    EXPECT_EQ(view.game.teamName, gLeague.gTeamName.get(kTeam));
    EXPECT_TRUE(view.game.venue.empty()) << "no park record";

    // the card of the chosen hitter: his Power bar, the band, no park panel
    // (the canvas sits one pixel in)
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        if (choice) {
            ASSERT_TRUE(kit::test::chooseItem(kHitterScouting, HitterScoutingControl::Hitters, choice));
        }
        kit::test::waitIdle();
        EXPECT_EQ(hitterScouting().shown, choice);
        const Shot shot(kHitterScouting.name());
        ASSERT_TRUE(shot.ok());
        const int fill = scoutBarFill(view.result.reports[static_cast<size_t>(choice)].metrics[HitPower].score);
        EXPECT_EQ(shot.at(1 + 35 + kScoutBarLeft + fill - 2, 1 + 176), colour(522));
        if (fill < 176) {
            EXPECT_EQ(shot.at(1 + 35 + kScoutBarLeft + fill + 2, 1 + 176), colour(31));
        }
        EXPECT_EQ(shot.at(1 + 100, 1 + 50), colour(522));
        EXPECT_EQ(shot.at(1 + 40, 1 + 480), colour(527));
    }
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 0u);
}

// The chooser of the likely hitters reads as a chooser: its drop-down arrow
// whole inside the window, under no other control, and drawn at the box's
// right end (the program draws the chosen hitter left of it, on the band's
// colour, where a face drawn across the whole box left no arrow).
TEST_F(ScoutingWindows, TheHittersChooserShowsItsDropDownArrow)
{
    scoutHitters("", 1, kTeam, 0, "Jul 6");
    kit::test::waitIdle();
    const std::string form = kHitterScouting.name();
    ASSERT_TRUE(kit::formExists(form));
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(form))
        if (p.control == kHitterScouting.id(HitterScoutingControl::Hitters))
            ADD_FAILURE() << kit::test::layoutProblemLine(form, p);
    const Shot shot(form);
    ASSERT_TRUE(shot.ok());
    const kit::Place at = kHitterScouting.placeOf(HitterScoutingControl::Hitters);
    const int right = kit::columnsToPixels(at.column + at.width), top = kit::rowsToPixels(at.row),
              bottom = kit::rowsToPixels(at.row + at.height);
    const kit::Colour face = shot.at(kit::columnsToPixels(at.column) + 1, (top + bottom) / 2);
    // the arrow's end of the box is not the chosen hitter's ground alone
    EXPECT_TRUE(shot.inked(right - 16, top + 2, right - 2, bottom - 2, face));
}

TEST_F(ScoutingWindows, PitcherCardPutsTheExpectedStarterFirstAndListsTheOthers)
{
    const std::vector<ScoutPitcherCandidate> c = scoutPitcherCandidates(gLeague, 1, kTeam, -1);
    ASSERT_GE(c.size(), 5u);
    const int expected = c.back().slot;
    scoutPitchers("", 1, kTeam, expected, 0, "Jul 6");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPitcherScouting.name()));
    const PitcherScouting& view = pitcherScouting();
    ASSERT_EQ(view.result.reports.size(), c.size());
    EXPECT_EQ(view.result.reports[0].slot, expected);
    EXPECT_EQ(view.result.reports[0].role, "Expected Starter");
    const Shot shot(kPitcherScouting.name());
    ASSERT_TRUE(shot.ok());
    // "OTHER LIKELY PITCHERS" and its gold rule at y = 500 + 24
    EXPECT_EQ(shot.at(610, 524), colour(524));
    EXPECT_EQ(shot.at(100, 50), colour(522));
}

TEST_F(ScoutingWindows, ATeamWithoutAGameGetsTheScoutingStatusBox)
{
    for (int k = 1; k <= 3; ++k)
        gLeague.gTeamRecord.set(1, kTeam, k, 0);
    kit::test::scriptAnswer("OK");
    kit::test::scriptAnswer("OK");
    scoutHitters("", 1, kTeam, 0, "Jul 6");
    scoutPitchers("", 1, kTeam, 0, 0, "Jul 6");
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kHitterScouting.name()));
    EXPECT_FALSE(kit::formExists(kPitcherScouting.name()));
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Scouting Status");
    EXPECT_EQ(boxes[0].text, kScoutNoHitters);
    EXPECT_EQ(boxes[1].text, kScoutNoPitchers);
}
