// The report pages' painters: the owner-drawn combo items' height in the font
// (offscreen, an owner-drawn list of items), and what the item, tab and
// background painters draw, by a surface that records its calls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "ui/palette.h"
#include "windows/reports/report_painters.h"

namespace {

// A surface that records what is drawn on it.
class RecordingSurface : public kit::Surface {
public:
    struct Call {
        std::string what; // "fill", "line", "text"
        int a = 0, b = 0, c = 0, d = 0;
        kit::Colour colour = 0;
        std::string text = {};
        kit::Align align = kit::Align::Left;
        int font = 0;
        int direction = 0;
    };
    static Call shape(const char* what, int l = 0, int t = 0, int r = 0, int b = 0, kit::Colour c = 0)
    {
        Call call;
        call.what = what;
        call.a = l;
        call.b = t;
        call.c = r;
        call.d = b;
        call.colour = c;
        return call;
    }
    std::vector<Call> calls;
    int saves = 0, restores = 0;

    int width() const override { return 100; }
    int height() const override { return 24; }
    void save() override { ++saves; }
    void restore() override { ++restores; }
    void translate(int, int) override {}
    void clip(int, int, int, int) override {}
    void fill(int l, int t, int r, int b, kit::Colour c) override { calls.push_back(shape("fill", l, t, r, b, c)); }
    void outline(int, int, int, int, kit::Colour, int, kit::Shape, int) override { calls.push_back(shape("outline")); }
    void solid(int, int, int, int, kit::Colour, kit::Colour, kit::Shape, int) override { calls.push_back(shape("solid")); }
    void line(int x1, int y1, int x2, int y2, kit::Colour c, int) override { calls.push_back(shape("line", x1, y1, x2, y2, c)); }
    void gradient(int, int, int, int, kit::Colour, kit::Colour, bool) override { calls.push_back(shape("gradient")); }
    void pixel(int, int, kit::Colour) override {}
    int text(int l, int t, int r, int b, const std::string& s, kit::Colour c, int font, const kit::TextBox& box) override
    {
        Call call = shape("text", l, t, r, b, c);
        call.text = s;
        call.align = box.align;
        call.font = font;
        call.direction = box.direction;
        calls.push_back(call);
        return b - t;
    }
    void textAt(int, int, const std::string&, kit::Colour, int) override {}
    void textSize(const std::string&, int, int& w, int& h) const override { w = h = 0; }
    bool picture(const std::string&, int, int, int, int, int) override { return false; }
    bool pictureKeyed(const std::string&, int, int, int, int, long) override { return false; }
    bool pictureTinted(const std::string&, int, int, int, int, kit::Colour, int) override { return false; }
    bool pattern(const std::string&, int, int, int, int, kit::Colour, kit::Colour) override { return false; }
    kit::Colour pixelAt(int, int) const override { return 0; }

    std::vector<Call> of(const std::string& what) const
    {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what)
                out.push_back(c);
        return out;
    }
};

kit::Colour colour(int n) { return kit::colorValue(n); }

kit::OwnerDrawItem item(int index, bool selected, bool disabled = false)
{
    kit::OwnerDrawItem i;
    i.item = index;
    i.width = 90;
    i.height = 20;
    i.selected = selected;
    i.disabled = disabled;
    i.grayed = disabled;
    return i;
}

const std::string kCaptions = " Batting | Batting Splits | Pitching | Pitching Splits | Defense | Batting by Month | "
                              "Pitching by Month | Position | Pitchers Hitting | Impact";

class ReportPainters : public ::testing::Test {
protected:
    static void SetUpTestSuite() { definePalette(); }
};

// An owner-drawn list box of items measured by the combo painter in `font`.
int measuredItemHeight(int font)
{
    static int measuring = 0;
    measuring = font;
    kit::setCallbacks({nullptr, nullptr, [](std::string&, int& control, int& event, int&, int&) {
                           if (control == 1 && event == kit::EvMeasureItem)
                               Form33_SplitCombo_Measure(measuring);
                       }});
    kit::formCreate("PAINTERS", "", 0, 0, 40, 30);
    kit::controlCreate("PAINTERS", 1, kit::ControlKind::ListBox, "one|two|three", 1, 1, 30, 25);
    kit::setFont("PAINTERS", 1, font);
    kit::setOwnerDrawn("PAINTERS", 1, true);
    kit::test::waitIdle();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const bool placed = kit::test::itemPlace("PAINTERS", 1, 0, x0, y0) && kit::test::itemPlace("PAINTERS", 1, 1, x1, y1);
    kit::test::closeAllForms();
    kit::test::waitIdle();
    kit::setCallbacks({});
    return placed ? y1 - y0 : -1;
}

} // namespace

TEST_F(ReportPainters, ComboItemsAreAQuarterTallerThanTheFontsText)
{
    kit::defineFont(341, "Arial", 10, "");
    kit::defineFont(342, "Arial", 20, "");
    int w = 0, small = 0, large = 0;
    kit::textSize("XXX", 341, w, small);
    kit::textSize("XXX", 342, w, large);
    const int one = measuredItemHeight(341), two = measuredItemHeight(342);
    EXPECT_EQ(one, static_cast<int>(std::floor(1.25 * small)));
    EXPECT_EQ(two, static_cast<int>(std::floor(1.25 * large)));
    EXPECT_NEAR(two, 2 * one, 3); // twice the font, about twice the height
    kit::freeFont(341);
    kit::freeFont(342);
}

TEST_F(ReportPainters, ComboItemColoursByState)
{
    struct Case {
        bool selected, disabled;
        int paper, ink;
    };
    const Case cases[] = {{false, false, 526, 520}, {true, false, 522, 521}, {false, true, 526, 525}, {true, true, 522, 525}};
    for (const Case& c : cases) {
        RecordingSurface s;
        paintComboItem(s, item(2, c.selected, c.disabled), "LEFT - RIGHT", 9, kit::Align::Centre);
        ASSERT_EQ(s.of("fill").size(), 1u);
        EXPECT_EQ(s.of("fill")[0].colour, colour(c.paper));
        ASSERT_EQ(s.of("text").size(), 1u);
        EXPECT_EQ(s.of("text")[0].colour, colour(c.ink));
        EXPECT_EQ(s.of("text")[0].text, "LEFT - RIGHT");
        EXPECT_EQ(s.saves, s.restores);
    }
    RecordingSurface none;
    paintComboItem(none, item(-1, false), "x", 9, kit::Align::Centre);
    EXPECT_TRUE(none.calls.empty());
}

TEST_F(ReportPainters, TenCaptionsPaintTenTabsWithTheirBlanks)
{
    const char* fields[] = {" Batting ", " Batting Splits ", " Pitching ", " Pitching Splits ", " Defense ",
                            " Batting by Month ", " Pitching by Month ", " Position ", " Pitchers Hitting ", " Impact"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(tabCaption(kCaptions, i), fields[i]);
        RecordingSurface s;
        paintTab(s, item(i, i == 3), 336, kCaptions);
        ASSERT_EQ(s.of("text").size(), 1u);
        EXPECT_EQ(s.of("text")[0].text, fields[i]);
        EXPECT_EQ(s.of("text")[0].align, kit::Align::Centre);
        EXPECT_EQ(s.of("text")[0].colour, colour(i == 3 ? 537 : 535));
        EXPECT_EQ(s.of("fill")[0].colour, colour(i == 3 ? 536 : 534));
    }
    RecordingSurface none;
    paintTab(none, item(-1, false), 336, kCaptions);
    EXPECT_TRUE(none.calls.empty());
}

// Orientation 0 prints the caption across, 1 and 2 as vertical text in the
// kit's two vertical directions; any other value across.
TEST_F(ReportPainters, TabCaptionsAcrossOrVertical)
{
    const struct {
        int orientation, direction;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        RecordingSurface s;
        paintTab(s, item(2, false), 336, kCaptions, c.orientation);
        ASSERT_EQ(s.of("text").size(), 1u);
        EXPECT_EQ(s.of("text")[0].text, " Pitching ");
        EXPECT_EQ(s.of("text")[0].direction, c.direction);
        EXPECT_EQ(s.of("text")[0].align, kit::Align::Centre);
    }
}

TEST_F(ReportPainters, OnlyTheSelectedTabHasTheBarEveryTabTheSeparator)
{
    for (bool selected : {false, true}) {
        RecordingSurface s;
        paintTab(s, item(4, selected), 336, kCaptions);
        const std::vector<RecordingSurface::Call> lines = s.of("line");
        ASSERT_EQ(lines.size(), 1u);
        // one pixel inside the right edge (90 wide), 3 pixels short of top and bottom (20 high)
        EXPECT_EQ(lines[0].a, 88);
        EXPECT_EQ(lines[0].b, 3);
        EXPECT_EQ(lines[0].c, 88);
        EXPECT_EQ(lines[0].d, 16);
        EXPECT_EQ(lines[0].colour, colour(532));
        const std::vector<RecordingSurface::Call> fills = s.of("fill");
        ASSERT_EQ(fills.size(), selected ? 2u : 1u);
        if (selected) {
            EXPECT_EQ(fills[1].colour, colour(524));
            EXPECT_EQ(std::vector<int>({fills[1].a, fills[1].b, fills[1].c, fills[1].d}), std::vector<int>({2, 18, 88, 20}));
        }
    }
    RecordingSurface back;
    paintTabBackground(back, 300, 24);
    ASSERT_EQ(back.of("fill").size(), 1u);
    EXPECT_EQ(back.of("fill")[0].colour, colour(530));
    EXPECT_EQ(back.of("fill")[0].c, 300);
}
