// The layout check of the test driver: a text that does not fit a combo box,
// a list box item or a list-view cell is a finding; the same control with a
// text that fits is not. A text of too little contrast with its ground is a
// finding, in the kit's own controls and in what the program draws; so is a
// text the program draws cut by its box, in a canvas or an owner-drawn list,
// combo box or label.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QPalette>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <string>
#include <utility>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/detail/core.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit_fixture.h"

using namespace kittest;

namespace {

const std::string kLong = "Tie at home, insurance run in the late innings wanted";

struct Case {
    const char* what;
    kit::ControlKind kind;
    std::string text; // the text shown in the control
    const char* finding; // the kind of the finding, or "" for none
};

class KitLayoutCheck : public KitTest, public ::testing::WithParamInterface<Case> {};

TEST_P(KitLayoutCheck, FindsTextsCutInChoosersAndCells)
{
    const Case& c = GetParam();
    kit::formCreate("FORM33", "Layout", 0, 0, 90, 40);
    constexpr int id = 100;
    // every control 12 columns wide
    if (c.kind == kit::ControlKind::ListView) {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, "Name{12}{L}|Hand{7}{C}", 1, 1, 30, 10));
        kit::lvAddRow("FORM33", id, {"Ollie Zimmer", "R"});
        kit::lvAddRow("FORM33", id, {c.text, "L"});
    } else {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, "", 1, 1, 12, c.kind == kit::ControlKind::ListBox ? 8 : 1.5));
        kit::addItem("FORM33", id, "RF");
        kit::addItem("FORM33", id, c.text);
        kit::selectItem("FORM33", id, 1);
    }
    kit::formShow("FORM33", true);
    kit::test::waitIdle();

    std::string kinds;
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck("FORM33"))
        if (p.control == id) {
            kinds += p.kind;
            EXPECT_NE(p.detail.find(c.text), std::string::npos) << p.detail;
        }
    EXPECT_EQ(kinds, c.finding) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Kinds, KitLayoutCheck,
                         ::testing::Values(Case{"combo, short", kit::ControlKind::ComboBox, "3B", ""},
                                           Case{"combo, long", kit::ControlKind::ComboBox, kLong, "text"},
                                           Case{"list box, short", kit::ControlKind::ListBox, "Waner", ""},
                                           Case{"list box, long", kit::ControlKind::ListBox, kLong, "cell"},
                                           Case{"list view, short", kit::ControlKind::ListView, "Kid Baker", ""},
                                           Case{"list view, long", kit::ControlKind::ListView, kLong, "cell"}),
                         caseNamed<Case>);

// ---- contrast ----

// Kit colours of the cases: a pale grey and a light cyan that nearly vanish
// on white, a grey just dark enough for text and one dark enough only for
// large bold text.
constexpr int kPale = 200, kCyan = 201, kDarkEnough = 202, kLargeOnly = 203;
constexpr int kSlate = 204, kDarkGrey = 205, kFormGrey = 206, kGreyed = 207;
constexpr int kBlack = 0, kWhite = 15;
constexpr int kPlainFont = 210, kLargeBoldFont = 211;

class KitContrast : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::defineColor(kPale, 239, 239, 239);
        kit::defineColor(kCyan, 192, 255, 255);
        kit::defineColor(kDarkEnough, 118, 118, 118); // 4.54:1 on white
        kit::defineColor(kLargeOnly, 130, 130, 130);  // 3.95:1 on white
        kit::defineColor(kSlate, 92, 112, 132);        // 1.9:1 on the dark grey
        kit::defineColor(kDarkGrey, 68, 68, 68);
        kit::defineColor(kFormGrey, 46, 46, 46);
        // 5.8:1 on the form's grey, under 4.5:1 on the lighter face the
        // style shades a button or combo box of that grey in
        kit::defineColor(kGreyed, 170, 170, 170);
        kit::defineFont(kPlainFont, "DejaVu Sans", 10);
        kit::defineFont(kLargeBoldFont, "DejaVu Sans", 14, "B");
        kit::test::recordDrawnTexts(true);
        kit::formCreate("FORM33", "Contrast", 0, 0, 90, 40);
    }
    void TearDown() override
    {
        KitTest::TearDown();
        kit::test::recordDrawnTexts(false);
        for (int c : {kPale, kCyan, kDarkEnough, kLargeOnly, kSlate, kDarkGrey, kFormGrey})
            kit::freeColor(c);
        kit::freeFont(kPlainFont);
        kit::freeFont(kLargeBoldFont);
    }
    // The kinds of the findings about control `id`, in order, and their details.
    static std::string findings(int id, std::string* details = nullptr)
    {
        kit::formShow("FORM33", true);
        kit::test::waitIdle();
        std::string kinds;
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck("FORM33"))
            if (p.control == id) {
                kinds += (kinds.empty() ? "" : " ") + p.kind;
                if (details)
                    *details += p.detail + "; ";
            }
        return kinds;
    }
};

// A list whose titled columns pass its width, and a text under another
// control stacked over it, are findings; a list wide enough, an untitled
// filler past the width and a control beside the text are not.
struct Cover {
    const char* what;
    const char* columns; // the list's column layout ("" for no list)
    double listWidth;
    double buttonColumn; // the button made after the label ("0" for none)
    const char* finding;
};
class KitLayoutCover : public KitTest, public ::testing::WithParamInterface<Cover> {};

TEST_P(KitLayoutCover, FindsColumnsPastTheListAndTextsUnderAControl)
{
    const Cover& c = GetParam();
    kit::formCreate("FORM33", "Layout", 0, 0, 90, 40);
    constexpr int list = 100, label = 110, button = 120;
    if (*c.columns) {
        ASSERT_TRUE(kit::controlCreate("FORM33", list, kit::ControlKind::ListView, c.columns, 1, 10, c.listWidth, 10));
        kit::lvAddRow("FORM33", list, {"Ollie Zimmer", "R"});
    }
    ASSERT_TRUE(kit::controlCreate("FORM33", label, kit::ControlKind::Label, "Hilltop Park 1903", 1, 1, 30, 1.5));
    if (c.buttonColumn > 0) {
        ASSERT_TRUE(kit::controlCreate("FORM33", button, kit::ControlKind::Button, "X", c.buttonColumn, 0.75, 4, 2));
    }
    kit::formShow("FORM33", true);
    kit::test::waitIdle();
    std::string kinds;
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck("FORM33"))
        if (p.kind == "columns" || p.kind == "covered")
            kinds += p.kind + ":" + std::to_string(p.control) + " ";
    EXPECT_EQ(kinds, c.finding) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KitLayoutCover,
    ::testing::Values(Cover{"columns past the width", "Name{12}{L}|Hand{7}{C}|K{6}{C}", 20, 0, "columns:100 "},
                      Cover{"columns within the width", "Name{12}{L}|Hand{7}{C}|K{6}{C}", 30, 0, ""},
                      Cover{"an untitled filler past the width", "Name{12}{L}|Hand{7}{C}| {30}{L}", 20, 0, ""},
                      Cover{"a button over the caption", "", 0, 2, "covered:110 "},
                      Cover{"a button beside the caption", "", 0, 40, ""}));

// A text the program draws is under another control only where its letters
// stand: a line drawn in a box as wide as its band is not under a control
// over the band's empty end, and is under one over its letters.
struct DrawnCover {
    const char* what;
    double buttonColumn; // the button over the canvas, 4 columns wide
    const char* finding;
};
class KitDrawnCover : public KitContrast, public ::testing::WithParamInterface<DrawnCover> {};

TEST_P(KitDrawnCover, FindsADrawnTextUnderAControlOnlyWhereItsLettersStand)
{
    const DrawnCover& c = GetParam();
    constexpr int canvas = 100, button = 120;
    // a canvas 480 pixels wide, its line drawn in a box across all of it
    ASSERT_TRUE(kit::controlCreate("FORM33", canvas, kit::ControlKind::Canvas, "", 1, 1, 60, 4));
    kit::canvasDraw("FORM33", canvas, [](kit::Surface& s) {
        s.fill(0, 0, s.width(), s.height(), kit::colorValue(kWhite));
        s.text(8, 8, s.width() - 8, 40, "OF  R", kit::colorValue(kBlack), kPlainFont, kit::TextBox{});
    });
    ASSERT_TRUE(kit::controlCreate("FORM33", button, kit::ControlKind::Button, "X", c.buttonColumn, 1.25, 4, 2));
    std::string details;
    EXPECT_EQ(findings(canvas, &details), c.finding) << c.what << ": " << details;
}

INSTANTIATE_TEST_SUITE_P(Kinds, KitDrawnCover,
                         ::testing::Values(DrawnCover{"a button over the line's letters", 2, "covered"},
                                           DrawnCover{"a button over the box's empty end", 44, ""}),
                         caseNamed<DrawnCover>);

struct WidgetCase {
    const char* what;
    kit::ControlKind kind;
    int ink, paper, font;
    bool enabled;
    const char* finding;
    double rows = 0; // its height, where not the kind's own
};

// The check measures what a control shows: its colours are given to the
// widget as they stand (the kit's own colour setting would make them readable).
class KitWidgetContrast : public KitContrast, public ::testing::WithParamInterface<WidgetCase> {
protected:
    static void showIn(int id, int ink, int paper)
    {
        QWidget* w = kit::detail::findControl("FORM33", id)->widget;
        QPalette pal = w->palette();
        // a list view's colours are its rows' (its header keeps its own)
        const bool rowsOnly = qobject_cast<QTreeView*>(w) != nullptr;
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            if (!rowsOnly || role == QPalette::Text)
                pal.setColor(role, kit::detail::colorFor(ink));
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            if (!rowsOnly || role == QPalette::Base)
                pal.setColor(role, kit::detail::colorFor(paper));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
};

TEST_P(KitWidgetContrast, FindsTextsTooFaintForTheirGround)
{
    const WidgetCase& c = GetParam();
    constexpr int id = 100;
    const std::string text = "Substitution: Cy Marlow replaces Bram Tully";
    if (c.kind == kit::ControlKind::ListView) {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, "Play{40}{L}", 1, 1, 60, 8));
        kit::lvAddRow("FORM33", id, {text});
    } else if (c.kind == kit::ControlKind::ListBox || c.kind == kit::ControlKind::ComboBox) {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, "", 1, 1, 60,
                                       c.rows > 0 ? c.rows : c.kind == kit::ControlKind::ListBox ? 8 : 2));
        kit::addItem("FORM33", id, text);
        if (c.kind == kit::ControlKind::ComboBox)
            kit::selectItem("FORM33", id, 0);
    } else {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, text, 1, 1, 60, c.rows > 0 ? c.rows : 2.5));
    }
    kit::setFont("FORM33", id, c.font);
    showIn(id, c.ink, c.paper);
    kit::enable("FORM33", id, c.enabled);
    std::string details;
    EXPECT_EQ(findings(id, &details), c.finding) << c.what << ": " << details;
    if (*c.finding) {
        EXPECT_NE(details.find(text), std::string::npos) << details;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KitWidgetContrast,
    ::testing::Values(WidgetCase{"label, pale grey on white", kit::ControlKind::Label, kPale, kWhite, kPlainFont, true, "contrast"},
                      WidgetCase{"label, light cyan on white", kit::ControlKind::Label, kCyan, kWhite, kPlainFont, true, "contrast"},
                      WidgetCase{"label, black on white", kit::ControlKind::Label, kBlack, kWhite, kPlainFont, true, ""},
                      WidgetCase{"label, grey just dark enough", kit::ControlKind::Label, kDarkEnough, kWhite, kPlainFont, true, ""},
                      WidgetCase{"label, lighter grey in plain text", kit::ControlKind::Label, kLargeOnly, kWhite, kPlainFont, true, "contrast"},
                      WidgetCase{"label, lighter grey large and bold", kit::ControlKind::Label, kLargeOnly, kWhite, kLargeBoldFont, true, ""},
                      WidgetCase{"label, pale grey and disabled", kit::ControlKind::Label, kPale, kWhite, kPlainFont, false, "contrast"},
                      WidgetCase{"label, black on white, disabled", kit::ControlKind::Label, kBlack, kWhite, kPlainFont, false, ""},
                      WidgetCase{"button, pale grey on white, disabled", kit::ControlKind::Button, kPale, kWhite, kPlainFont, false, "contrast"},
                      WidgetCase{"button, black on white, disabled", kit::ControlKind::Button, kBlack, kWhite, kPlainFont, false, ""},
                      WidgetCase{"combo box, greyed on the form's grey, disabled", kit::ControlKind::ComboBox, kGreyed, kFormGrey, kPlainFont, false, "contrast", 1.5},
                      WidgetCase{"button, greyed on the form's grey, disabled", kit::ControlKind::Button, kGreyed, kFormGrey, kPlainFont, false, "contrast", 1.5},
                      WidgetCase{"text box, pale grey on white, disabled", kit::ControlKind::TextBox, kPale, kWhite, kPlainFont, false, "contrast"},
                      WidgetCase{"check box, pale grey on white, disabled", kit::ControlKind::CheckBox, kPale, kWhite, kPlainFont, false, "contrast"},
                      WidgetCase{"list box, pale grey on white, disabled", kit::ControlKind::ListBox, kPale, kWhite, kPlainFont, false, "contrast"},
                      WidgetCase{"button, pale grey on white", kit::ControlKind::Button, kPale, kWhite, kPlainFont, true, "contrast"},
                      WidgetCase{"check box, pale grey on white", kit::ControlKind::CheckBox, kPale, kWhite, kPlainFont, true, "contrast"},
                      WidgetCase{"list box, pale grey on white", kit::ControlKind::ListBox, kPale, kWhite, kPlainFont, true, "contrast"},
                      WidgetCase{"list box, black on white", kit::ControlKind::ListBox, kBlack, kWhite, kPlainFont, true, ""},
                      WidgetCase{"list box, slate blue on dark grey", kit::ControlKind::ListBox, kSlate, kDarkGrey, kPlainFont, true, "contrast"},
                      WidgetCase{"combo box, pale grey on white", kit::ControlKind::ComboBox, kPale, kWhite, kPlainFont, true, "contrast"},
                      WidgetCase{"list view, pale grey on white", kit::ControlKind::ListView, kPale, kWhite, kPlainFont, true, "contrast"},
                      WidgetCase{"list view, black on white", kit::ControlKind::ListView, kBlack, kWhite, kPlainFont, true, ""}),
    caseNamed<WidgetCase>);

// Colours given to a control that would leave its text too faint (the menu
// colour or light cyan on white, slate blue on dark grey, a form's black on
// its dark ground taken by a combo box and a label without colours of their
// own) are shown with a readable ink: the check finds nothing, the ground
// stays, and colours that read already stay as they are.
struct ReadableCase {
    const char* what;
    kit::ControlKind kind;
    int formInk, formPaper; // the form's colours (-1: none)
    int ink, paper;         // the control's own (-1: none)
    bool inkKept;
};

class KitReadableText : public KitContrast, public ::testing::WithParamInterface<ReadableCase> {};

TEST_P(KitReadableText, TextInColoursTooCloseIsDrawnReadable)
{
    const ReadableCase& c = GetParam();
    constexpr int id = 100;
    if (c.formInk >= 0)
        kit::setColors("FORM33", 0, c.formInk, c.formPaper);
    const std::string text = "Team Profile:";
    if (c.kind == kit::ControlKind::ComboBox) {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, text + "|Pilots", 1, 1, 30, 2));
        kit::selectItem("FORM33", id, 0);
    } else if (c.kind == kit::ControlKind::ListBox) {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, text + "|BCAD - Bay City Admirals", 1, 1, 30, 8));
    } else {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, text, 1, 1, 30, 2));
    }
    kit::setFont("FORM33", id, kPlainFont);
    if (c.ink >= 0 || c.paper >= 0)
        kit::setColors("FORM33", id, c.ink, c.paper);
    std::string details;
    EXPECT_EQ(findings(id, &details), "") << c.what << ": " << details;

    QWidget* w = kit::detail::findControl("FORM33", id)->widget;
    const auto [textRole, groundRole] = c.kind == kit::ControlKind::Label ? std::pair{QPalette::WindowText, QPalette::Window}
                                        : c.kind == kit::ControlKind::ComboBox
                                            ? std::pair{QPalette::ButtonText, QPalette::Button}
                                            : std::pair{QPalette::Text, QPalette::Base};
    const QColor ink = w->palette().color(textRole), ground = w->palette().color(groundRole);
    EXPECT_GE(kit::detail::contrastOf(ink, ground), 4.5) << c.what;
    const int paper = c.paper >= 0 ? c.paper : c.formPaper;
    if (paper >= 0) {
        EXPECT_EQ(ground, kit::detail::colorFor(paper)) << c.what << ": the ground stays";
    }
    const int given = c.ink >= 0 ? c.ink : c.formInk;
    if (given >= 0) {
        EXPECT_EQ(ink == kit::detail::colorFor(given), c.inkKept) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KitReadableText,
    ::testing::Values(ReadableCase{"label, pale grey on white", kit::ControlKind::Label, -1, -1, kPale, kWhite, false},
                      ReadableCase{"label, light cyan on white", kit::ControlKind::Label, -1, -1, kCyan, kWhite, false},
                      ReadableCase{"list box, slate blue on dark grey", kit::ControlKind::ListBox, -1, -1, kSlate, kDarkGrey, false},
                      ReadableCase{"label on a black on dark grey form", kit::ControlKind::Label, kBlack, kFormGrey, -1, -1, false},
                      ReadableCase{"combo box on a black on dark grey form", kit::ControlKind::ComboBox, kBlack, kFormGrey, -1, -1, false},
                      ReadableCase{"label, black on white", kit::ControlKind::Label, -1, -1, kBlack, kWhite, true},
                      ReadableCase{"list box, grey just dark enough", kit::ControlKind::ListBox, -1, -1, kDarkEnough, kWhite, true}),
    caseNamed<ReadableCase>);

// A disabled combo box or button on a form of its own ground: its text, as
// rendered (the style shades and lightens a dark face), reads at 4.5:1 on
// the face painted under it.
struct DisabledCase {
    const char* what;
    kit::ControlKind kind;
    int red, green, blue; // the form's ground
    int ink = 255;        // the form's ink, a grey
};
class KitDisabledText : public KitContrast, public ::testing::WithParamInterface<DisabledCase> {};

TEST_P(KitDisabledText, ReadsOnTheFacePaintedUnderIt)
{
    const DisabledCase& c = GetParam();
    ASSERT_EQ(QApplication::style()->name().toLower(), "fusion") << "the style the program draws in";
    constexpr int id = 100, ground = 207, ink = 208;
    kit::defineColor(ground, c.red, c.green, c.blue);
    kit::defineColor(ink, c.ink, c.ink, c.ink);
    kit::setColors("FORM33", 0, ink, ground);
    if (c.kind == kit::ControlKind::ComboBox) {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, "None|Harborview Hornets", 1, 1, 27, 1.5));
        kit::selectItem("FORM33", id, 1);
    } else {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, c.kind, "Assess Offer", 1, 1, 14, 1.75));
    }
    kit::enable("FORM33", id, false);
    kit::formShow("FORM33", true);
    kit::test::waitIdle();
    QWidget* w = kit::detail::findControl("FORM33", id)->widget;
    ASSERT_FALSE(w->isEnabled());
    EXPECT_GE(kit::test::shownTextContrast("FORM33", id), 4.5) << c.what;
    kit::freeColor(ground);
    kit::freeColor(ink);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KitDisabledText,
    ::testing::Values(DisabledCase{"combo box on a dark navy form", kit::ControlKind::ComboBox, 24, 34, 46},
                      DisabledCase{"combo box on a dark grey form", kit::ControlKind::ComboBox, 46, 46, 46},
                      DisabledCase{"combo box, grey on a dark form", kit::ControlKind::ComboBox, 40, 40, 40, 200},
                      DisabledCase{"combo box, grey on a dark navy form", kit::ControlKind::ComboBox, 24, 34, 46, 190},
                      DisabledCase{"combo box on a mid grey form", kit::ControlKind::ComboBox, 96, 96, 96},
                      DisabledCase{"combo box on a light form", kit::ControlKind::ComboBox, 239, 239, 239},
                      DisabledCase{"button on a dark navy form", kit::ControlKind::Button, 24, 34, 46},
                      DisabledCase{"button on a mid grey form", kit::ControlKind::Button, 96, 96, 96}),
    [](const ::testing::TestParamInfo<DisabledCase>& info) {
        std::string n;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                n += *p;
        return n;
    });

// ---- texts the program draws ----

// A text drawn in a box (or at a point) of a canvas: cut by a box too narrow
// for it, by the canvas's edge, or too faint for the ground drawn under it.
struct DrawnCase {
    const char* what;
    int right;        // the box's right edge (the box starts at 10); 0: drawn at a point, x = 10
    int ink;
    bool ellipsis;
    const char* finding;
};

class KitDrawnTexts : public KitContrast, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(KitDrawnTexts, FindsTextsCutByTheirBoxOrTooFaint)
{
    const DrawnCase& c = GetParam();
    constexpr int id = 100;
    // a canvas 320 pixels wide
    ASSERT_TRUE(kit::controlCreate("FORM33", id, kit::ControlKind::Canvas, "", 1, 1, 40, 4));
    kit::canvasDraw("FORM33", id, [&](kit::Surface& s) {
        s.fill(0, 0, s.width(), s.height(), kit::colorValue(kWhite));
        const std::string text = "Ground Ball Tendency";
        if (c.right == 0) {
            s.textAt(10, 10, text, kit::colorValue(c.ink), kLargeBoldFont);
            s.textAt(s.width() - 40, 30, "Insufficient Data", kit::colorValue(c.ink), kLargeBoldFont);
            return;
        }
        kit::TextBox box;
        box.ellipsis = c.ellipsis;
        s.text(10, 10, c.right, 40, text, kit::colorValue(c.ink), kLargeBoldFont, box);
    });
    std::string details;
    EXPECT_EQ(findings(id, &details), c.finding) << c.what << ": " << details;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KitDrawnTexts,
    ::testing::Values(DrawnCase{"box wide enough", 310, kBlack, false, ""},
                      DrawnCase{"box too narrow", 115, kBlack, false, "text"},
                      DrawnCase{"box too narrow, shortened with an ellipsis", 115, kBlack, true, "text"},
                      DrawnCase{"past the canvas's edge", 0, kBlack, false, "text"},
                      DrawnCase{"pale grey on white", 310, kPale, false, "contrast"},
                      DrawnCase{"grey large and bold on white", 310, kLargeOnly, false, ""}),
    caseNamed<DrawnCase>);

// A canvas that scrolls shows what its top and bottom edges cut when the
// owner scrolls it; what its side cuts, or any edge of a canvas that does not
// scroll, stays a finding.
TEST_F(KitContrast, ACanvasThatScrollsCutsNothingAtItsTopAndBottom)
{
    constexpr int id = 100;
    const struct {
        bool scrolls, pastSide;
        const char* finding;
    } cases[] = {
        {true, false, ""},
        {true, true, "text"},
        {false, false, "text"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(kit::controlCreate("FORM33", id, kit::ControlKind::Canvas, "", 1, 1, 40, 4));
        kit::canvasScrollBar("FORM33", id, c.scrolls);
        kit::canvasDraw("FORM33", id, [&](kit::Surface& s) {
            s.fill(0, 0, s.width(), s.height(), kit::colorValue(kWhite));
            if (c.pastSide)
                s.textAt(s.width() - 40, 4, "Insufficient Data", kit::colorValue(kBlack), kPlainFont);
            else
                s.textAt(10, s.height() - 6, "Ground Ball Tendency", kit::colorValue(kBlack), kPlainFont);
        });
        std::string details;
        EXPECT_EQ(findings(id, &details), c.finding) << c.scrolls << c.pastSide << ": " << details;
        kit::controlDestroy("FORM33", id);
    }
}

// A canvas made smaller after its drawing shows the drawing cut (a picture's
// bottom, a badge's right side) until the program draws it again: a finding
// until then; a canvas made larger, drawn again, or cleared is none.
TEST_F(KitContrast, ACanvasCutByAResizeIsAFindingUntilDrawnAgain)
{
    constexpr int id = 100;
    const auto draw = [&] {
        kit::canvasDraw("FORM33", id, [](kit::Surface& s) {
            s.fill(0, 0, s.width(), s.height(), kit::colorValue(kWhite));
            s.fill(4, 4, s.width() - 8, s.height() - 8, kit::colorValue(kBlack));
        });
        kit::test::waitIdle();
    };
    const struct {
        const char* what;
        double width, height; // the canvas's place after the drawing
        bool drawnAgain, cleared;
        const char* finding;
    } cases[] = {
        {"as drawn", 20, 6, false, false, ""},
        {"shorter", 20, 4, false, false, "resized"},
        {"narrower", 12, 6, false, false, "resized"},
        {"larger", 24, 8, false, false, ""},
        {"shorter, drawn again", 20, 4, true, false, ""},
        {"shorter, cleared", 20, 4, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(kit::controlCreate("FORM33", id, kit::ControlKind::Canvas, "", 1, 1, 20, 6));
        kit::formShow("FORM33", true);
        kit::test::waitIdle();
        draw();
        kit::controlPlace("FORM33", id, 1, 1, c.width, c.height);
        kit::test::waitIdle();
        if (c.drawnAgain)
            draw();
        if (c.cleared) {
            kit::canvasClear("FORM33", id);
            kit::test::waitIdle();
        }
        std::string details;
        const std::string found = findings(id, &details);
        EXPECT_EQ(found.find("resized") != std::string::npos ? std::string("resized") : std::string(), c.finding)
            << details;
        kit::controlDestroy("FORM33", id);
    }
}

// The rows of an owner-drawn list are judged each as the program draws it,
// those below the list's visible rows too: a long name cut by its column's
// box is a finding, in whatever row it stands.
TEST_F(KitContrast, FindsANameCutInAnOwnerDrawnRowOutOfSight)
{
    constexpr int id = 100;
    ASSERT_TRUE(kit::controlCreate("FORM33", id, kit::ControlKind::ListView, "Pick{4}{R}|Player{12}{L}", 1, 1, 30, 6));
    const std::string longName = "Bartholomew Castellanos-Whitfield";
    for (int r = 0; r < 30; ++r)
        kit::lvAddRow("FORM33", id, {std::to_string(r + 1), r == 24 ? longName : "Cy Marlow"});
    gReact = [&](Seen& s, int&) {
        if (s.control != id || s.event != kit::EvOwnerDraw)
            return;
        const kit::OwnerDrawItem* item = kit::ownerDrawItem();
        item->surface->fill(0, 0, item->width, item->height, kit::colorValue(kWhite));
        const int pick = kit::lvColumnWidth("FORM33", id, 0);
        const int name = kit::lvColumnWidth("FORM33", id, 1);
        kit::TextBox box;
        item->surface->text(pick + 4, 0, pick + name - 2, item->height, kit::lvCell("FORM33", id, item->item, 1),
                            kit::colorValue(kBlack), kPlainFont, box);
    };
    kit::lvSetOwnerDraw("FORM33", id, true);
    std::string details;
    EXPECT_EQ(findings(id, &details), "cell") << details;
    EXPECT_NE(details.find(longName), std::string::npos) << details;

    // the same rows with the name's column wide enough, in a list that shows it
    kit::lvSetColumnWidth("FORM33", id, 1, 400);
    kit::controlPlace("FORM33", id, 1, 1, 60, 6);
    details.clear();
    EXPECT_EQ(findings(id, &details), "") << details;
}

// An owner-drawn label, combo box and button are drawn again for the check:
// a label title too faint for its ground, a combo item cut by its box, a
// button caption in dark gold on its grey face.
// A chooser reads as one by its drop-down arrow: an arrow past the form's
// edge or under another control stacked over it is a finding, a whole one
// in sight is not. An owner-drawn combo shows the arrow too, right of the
// face the program draws (the face no wider than the room left of it).
struct ArrowCase {
    const char* what;
    double column;      // the combo's, 20 columns wide
    double labelColumn; // a label made after it, 2 columns wide (0 for none)
    bool ownerDrawn;
    const char* finding;
};
class KitComboArrow : public KitContrast, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(KitComboArrow, FindsAChooserWhoseArrowIsCutOrCovered)
{
    const ArrowCase& c = GetParam();
    constexpr int combo = 110, label = 120;
    ASSERT_TRUE(kit::controlCreate("FORM33", combo, kit::ControlKind::ComboBox, "Tad Wenwell - 3B|Amos Hasken - OF",
                                   c.column, 5, 20, 1.5));
    kit::selectItem("FORM33", combo, 0);
    int faceWidth = 0;
    gReact = [&](Seen& s, int&) {
        const kit::OwnerDrawItem* item = kit::ownerDrawItem();
        if (s.event != kit::EvOwnerDraw || !item)
            return;
        if (item->face)
            faceWidth = item->width;
        item->surface->fill(0, 0, item->width, item->height, kit::colorValue(kWhite));
        item->surface->text(2, 0, item->width - 2, item->height, kit::itemText("FORM33", combo, item->item),
                            kit::colorValue(kBlack), kPlainFont, kit::TextBox{});
    };
    if (c.ownerDrawn)
        kit::setOwnerDrawn("FORM33", combo, true);
    if (c.labelColumn > 0) {
        ASSERT_TRUE(kit::controlCreate("FORM33", label, kit::ControlKind::Label, "X", c.labelColumn, 5, 2, 1.5));
    }
    std::string details;
    EXPECT_EQ(findings(combo, &details), c.finding) << c.what << ": " << details;
    if (!c.ownerDrawn || c.labelColumn > 0)
        return;
    // the arrow drawn in the right end of the closed face: dark ink there,
    // where the program's white face with its short name has none
    QWidget* w = kit::detail::findControl("FORM33", combo)->widget;
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(faceWidth, 0);
    EXPECT_LE(faceWidth, w->width() - 12) << "the program's face leaves the arrow its room";
    int ink = 0;
    for (int y = 2; y < shot.height() - 2; ++y)
        for (int x = shot.width() - 16; x < shot.width() - 2; ++x)
            ink += qGray(shot.pixel(x, y)) < 128;
    EXPECT_GT(ink, 2) << "no drop-down arrow drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KitComboArrow,
    ::testing::Values(ArrowCase{"in sight", 1, 0, false, ""},
                      ArrowCase{"past the form's right edge", 80, 0, false, "edge arrow"},
                      ArrowCase{"a label over its right end", 1, 19.5, false, "arrow"},
                      ArrowCase{"owner-drawn, in sight", 1, 0, true, ""},
                      ArrowCase{"owner-drawn, a label over its arrow", 1, 19.5, true, "arrow"}),
    caseNamed<ArrowCase>);

TEST_F(KitContrast, JudgesOwnerDrawnLabelsComboItemsAndButtonsAsDrawn)
{
    constexpr int label = 100, combo = 110, button = 120;
    ASSERT_TRUE(kit::controlCreate("FORM33", button, kit::ControlKind::Button, "Open Template", 1, 9, 20, 2));
    ASSERT_TRUE(kit::controlCreate("FORM33", label, kit::ControlKind::Label, "Team Profile:", 1, 1, 20, 2));
    ASSERT_TRUE(kit::controlCreate("FORM33", combo, kit::ControlKind::ComboBox, "Pilots|Harbor Lights of Port Ellery",
                                   1, 5, 10, 2));
    kit::selectItem("FORM33", combo, 0);
    gReact = [&](Seen& s, int&) {
        if (s.event != kit::EvOwnerDraw)
            return;
        const kit::OwnerDrawItem* item = kit::ownerDrawItem();
        item->surface->fill(0, 0, item->width, item->height, kit::colorValue(kWhite));
        kit::TextBox box;
        if (s.control == label)
            item->surface->text(2, 0, item->width - 2, item->height, "Team Profile:", kit::colorValue(kPale),
                                kPlainFont, box);
        else if (s.control == combo)
            item->surface->text(2, 0, item->width - 2, item->height, kit::itemText("FORM33", combo, item->item),
                                kit::colorValue(kBlack), kPlainFont, box);
        else if (s.control == button) {
            item->surface->fill(0, 0, item->width, item->height, kit::rgb(123, 123, 123));
            box.align = kit::Align::Centre;
            item->surface->text(0, 0, item->width, item->height, "Open Template", kit::rgb(120, 84, 24), kPlainFont,
                                box);
        }
    };
    kit::setOwnerDrawn("FORM33", label, true);
    kit::setOwnerDrawn("FORM33", combo, true);
    kit::setOwnerDrawn("FORM33", button, true);
    std::string buttonDetails;
    EXPECT_EQ(findings(button, &buttonDetails), "contrast") << buttonDetails;
    EXPECT_NE(buttonDetails.find("Open Template (1.61:1"), std::string::npos) << buttonDetails;
    std::string labelDetails, comboDetails;
    EXPECT_EQ(findings(label, &labelDetails), "contrast") << labelDetails;
    EXPECT_NE(labelDetails.find("Team Profile:"), std::string::npos) << labelDetails;
    EXPECT_EQ(findings(combo, &comboDetails), "text") << comboDetails;
    EXPECT_NE(comboDetails.find("Harbor Lights of Port Ellery"), std::string::npos) << comboDetails;
}


// The commonest colour of an area is the same in every pixel format the
// pictures come in (the 32-bit ones read from their lines, a translucent
// pixel and the others through the picture's colour): colours a few steps
// apart count as one, their mean; the ink given is left out; points that
// change colour at every step are each counted where they belong.
TEST(KitCommonestColour, IsTheSameInEveryPixelFormat)
{
    QImage drawn(40, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            QColor c;
            if (x < 24)
                c = QColor(20, 90, x % 2 ? 162 : 160); // 480 points, two shades of one blue
            else if (y < 12 && x % 2)
                c = QColor(30, 200, 30); // 96 points of green, every other one
            else
                c = QColor(200, 30, 30); // 224 points of red
            drawn.setPixelColor(x, y, c);
        }
    const QColor blue(20, 90, 161), red(200, 30, 30);
    const struct {
        const char* what;
        QImage image;
        int within; // a translucent pixel's channels come back rounded
    } cases[] = {
        {"ARGB32", drawn, 0},
        {"RGB32", drawn.convertToFormat(QImage::Format_RGB32), 0},
        {"ARGB32, premultiplied", drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied), 0},
        {"RGB888", drawn.convertToFormat(QImage::Format_RGB888), 0},
        {"ARGB32, premultiplied, translucent", [&] {
             QImage half = drawn;
             for (int y = 0; y < half.height(); ++y)
                 for (int x = 0; x < half.width(); ++x) {
                     QColor c = half.pixelColor(x, y);
                     c.setAlpha(128);
                     half.setPixelColor(x, y, c);
                 }
             return half.convertToFormat(QImage::Format_ARGB32_Premultiplied);
         }(), 2},
    };
    auto near = [](const QColor& a, const QColor& b, int within) {
        return std::abs(a.red() - b.red()) <= within && std::abs(a.green() - b.green()) <= within &&
               std::abs(a.blue() - b.blue()) <= within;
    };
    for (const auto& c : cases) {
        const QColor all = kit::detail::commonestColour(c.image, c.image.rect(), QColor());
        EXPECT_TRUE(near(all, blue, c.within)) << c.what << ": " << all.name().toStdString();
        const QColor past = kit::detail::commonestColour(c.image, c.image.rect(), blue);
        EXPECT_TRUE(near(past, red, c.within)) << c.what << ": " << past.name().toStdString();
        // red and green in turn at every point, red at one point more in each line
        const QColor turns = kit::detail::commonestColour(c.image, QRect(24, 0, 15, 12), QColor());
        EXPECT_TRUE(near(turns, red, c.within)) << c.what << ": " << turns.name().toStdString();
        const QColor greens = kit::detail::commonestColour(c.image, QRect(25, 0, 15, 12), QColor());
        EXPECT_TRUE(near(greens, QColor(30, 200, 30), c.within)) << c.what << ": " << greens.name().toStdString();
    }
}

} // namespace
