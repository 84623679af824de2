// The kit's controls under the window system's own input: mouse presses and
// releases and key presses made as Qt events and sent to the widget (or the
// part of it) under the pointer, so that they go through Qt's handling of
// each control before they reach the kit and become the program's events.
// One case a kind of control: a click on a list's column title, a key in a
// closed combo box, a click on a tab, a key on a slider, a click on a button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTreeView>

#include <string>
#include <vector>

#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/detail/core.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit_fixture.h"

using namespace kittest;
using kit::ControlKind;

// the file's own names, apart from those of the files it is compiled with
namespace qtinput {

constexpr const char* kForm = "FORM24";

class KitQtInput : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate(kForm, "Input", 0, 0, 90, 40);
    }
    // Shows the form as the owner sees it, with the control on it.
    void showForm()
    {
        kit::formShow(kForm, true);
        kit::test::waitIdle();
        gSeen.clear();
    }
    static QWidget* widget(int id)
    {
        kit::detail::Control* c = kit::detail::findControl(kForm, id);
        return c ? c->widget.data() : nullptr;
    }
};

// A press and a release of the left button at the place, as the window
// system hands them to the widget under the pointer.
void clickAt(QWidget& target, QPoint at)
{
    const QPointF local(at);
    QMouseEvent press(QEvent::MouseButtonPress, local, target.mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, target.mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
    kit::test::waitIdle();
}

void pressKey(QWidget& target, Qt::Key key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &up);
    kit::test::waitIdle();
}

std::vector<std::string> column(int id, int col)
{
    std::vector<std::string> out;
    for (int r = 0; r < kit::lvRowCount(kForm, id); ++r)
        out.push_back(kit::lvCell(kForm, id, r, col));
    return out;
}


// A click on a column title reaches the program as the list's event 6 with
// the column, and the program sorts the rows by it (the kit sorts nothing by
// itself).
TEST_F(KitQtInput, AClickOnAColumnTitleSortsTheListByIt)
{
    constexpr int list = 100;
    ASSERT_TRUE(kit::controlCreate(kForm, list, ControlKind::ListView, "Player{14}{L}|Team{8}{L}|HR{6}{R}", 1, 1, 60,
                                   12));
    kit::lvAddRow(kForm, list, {"Orrin Vale", "Pilots", "31"});
    kit::lvAddRow(kForm, list, {"Bram Tully", "Harbor", "12"});
    kit::lvAddRow(kForm, list, {"Cy Marlow", "Beacons", "24"});
    gReact = [](Seen& s, int&) {
        if (s.control == list && s.event == kit::EvChange)
            kit::lvSort(kForm, list, s.value, false);
    };
    showForm();
    auto* view = qobject_cast<QTreeView*>(widget(list));
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->header();
    ASSERT_TRUE(header->isVisible());
    const QPoint title(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2);

    clickAt(*header->viewport(), title);

    EXPECT_EQ(seenOf(kit::EvChange), (std::vector<Seen>{{kForm, list, kit::EvChange, 1}}));
    EXPECT_EQ(column(list, 1), (std::vector<std::string>{"Beacons", "Harbor", "Pilots"}));
    EXPECT_EQ(column(list, 0), (std::vector<std::string>{"Cy Marlow", "Bram Tully", "Orrin Vale"}));
}

// The arrow key in a closed combo box chooses the next item: event 6 with its index.
TEST_F(KitQtInput, AnArrowKeyInAComboBoxChoosesTheNextItem)
{
    constexpr int combo = 110;
    ASSERT_TRUE(kit::controlCreate(kForm, combo, ControlKind::ComboBox, "Starters|Relievers|Closers", 1, 1, 20, 1.5));
    kit::selectItem(kForm, combo, 0);
    showForm();
    QWidget* w = widget(combo);
    ASSERT_NE(w, nullptr);

    pressKey(*w, Qt::Key_Down);

    EXPECT_EQ(seenOf(kit::EvChange), (std::vector<Seen>{{kForm, combo, kit::EvChange, 1}}));
    EXPECT_EQ(kit::selectedIndex(kForm, combo), 1);
    EXPECT_EQ(kit::controlText(kForm, combo), "Relievers");
}

// A click on a tab shows it: event 6 with the tab's index.
TEST_F(KitQtInput, AClickOnATabChoosesIt)
{
    constexpr int strip = 120;
    ASSERT_TRUE(kit::controlCreate(kForm, strip, ControlKind::TabStrip, "Batting|Pitching|Fielding", 1, 1, 50, 2));
    showForm();
    auto* bar = qobject_cast<QTabBar*>(widget(strip));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 3);

    clickAt(*bar, bar->tabRect(2).center());

    EXPECT_EQ(seenOf(kit::EvChange), (std::vector<Seen>{{kForm, strip, kit::EvChange, 2}}));
    EXPECT_EQ(kit::selectedIndex(kForm, strip), 2);
}

// Tabs too wide for their strip share its width: each takes its title's
// width and an equal part of what the titles leave; a renamed tab is
// measured again, and every tab again in a new font.
TEST_F(KitQtInput, TabsTooWideForTheStripShareItsWidth)
{
    constexpr int strip = 121, largeFont = 121;
    kit::defineFont(largeFont, "DejaVu Sans", 15, "B");
    ASSERT_TRUE(kit::controlCreate(kForm, strip, ControlKind::TabStrip, "Batting|Pitching|Fielding", 1, 1, 50, 2));
    showForm();
    auto* bar = qobject_cast<QTabBar*>(widget(strip));
    ASSERT_NE(bar, nullptr);
    const QFontMetrics before(bar->font());
    for (const char* renamed : {"", "Relief Pitching", "+font"}) {
        SCOPED_TRACE(renamed);
        if (std::string(renamed) == "+font") {
            kit::setFont(kForm, strip, largeFont);
            kit::test::waitIdle();
            ASSERT_GT(QFontMetrics(bar->font()).horizontalAdvance("Fielding"), before.horizontalAdvance("Fielding"));
        } else if (*renamed) {
            kit::setText(kForm, strip, renamed); // the tab shown (the first) takes the title
            kit::test::waitIdle();
        }
        const QFontMetrics fm(bar->font());
        int titles = 0;
        for (int i = 0; i < bar->count(); ++i)
            titles += fm.horizontalAdvance(bar->tabText(i));
        bar->resize(titles + 3 * 10, bar->height());
        ASSERT_EQ(bar->count(), 3);
        const int pad = (bar->width() - titles) / 3;
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_EQ(bar->tabRect(i).width(), fm.horizontalAdvance(bar->tabText(i)) + pad) << i;
    }
    EXPECT_EQ(bar->tabText(0).toStdString(), "Relief Pitching");
    kit::freeFont(largeFont);
}

// The right arrow key on a slider moves it one step: event 6 with the new value.
TEST_F(KitQtInput, AnArrowKeyOnASliderMovesItOneStep)
{
    constexpr int slider = 130;
    ASSERT_TRUE(kit::controlCreate(kForm, slider, ControlKind::Slider, "15", 1, 1, 30, 1.5));
    showForm();
    QWidget* w = widget(slider);
    ASSERT_NE(w, nullptr);

    pressKey(*w, Qt::Key_Right);

    EXPECT_EQ(seenOf(kit::EvChange), (std::vector<Seen>{{kForm, slider, kit::EvChange, 16}}));
    EXPECT_EQ(qobject_cast<QSlider*>(w)->value(), 16);
}

// A click on a button is its event 1; a press that leaves the button before
// its release clicks nothing.
TEST_F(KitQtInput, AClickOnAButtonReachesTheProgram)
{
    constexpr int button = 140;
    ASSERT_TRUE(kit::controlCreate(kForm, button, ControlKind::Button, "Submit", 1, 1, 12, 2));
    showForm();
    QWidget* w = widget(button);
    ASSERT_NE(w, nullptr);

    clickAt(*w, w->rect().center());
    EXPECT_EQ(seenOf(kit::EvClick), (std::vector<Seen>{{kForm, button, kit::EvClick, 0}}));

    gSeen.clear();
    const QPointF inside(w->rect().center()), outside(w->width() + 20, w->height() + 20);
    QMouseEvent press(QEvent::MouseButtonPress, inside, w->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, w->mapToGlobal(outside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    kit::test::waitIdle();
    EXPECT_TRUE(seenOf(kit::EvClick).empty());
}

// A list's header with a look of its own is as high as the look's font makes
// it, whatever its titles (a title set longer, columns set anew), and its
// titles still take their columns' places; without the look the header is
// the toolkit's own again at the view's next layout.
TEST_F(KitQtInput, AHeaderWithALookIsAsHighAsItsFont)
{
    constexpr int list = 140;
    ASSERT_TRUE(kit::controlCreate(kForm, list, ControlKind::ListView, "Player{14}{L}|Team{8}{L}|HR{6}{R}", 1, 1, 60,
                                   12));
    showForm();
    auto* view = qobject_cast<QTreeView*>(widget(list));
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->header();
    const int plain = header->height();
    for (const int pixels : {13, 22}) {
        SCOPED_TRACE(pixels);
        kit::HeaderLook look;
        look.face = "DejaVu Sans";
        look.pixelHeight = pixels;
        kit::lvSetHeaderLook(kForm, list, look);
        kit::test::waitIdle();
        QFont font("DejaVu Sans");
        font.setPixelSize(pixels);
        font.setBold(true);
        const int want = QFontMetrics(font).height() + 10;
        EXPECT_EQ(header->height(), want);
        kit::lvSetColumnTitle(kForm, list, 1, "Team of the player's last appearance");
        kit::lvSetColumns(kForm, list, "Player{14}{L}|Team{8}{L}|HR{6}{R}|RBI{6}{R}");
        kit::test::waitIdle();
        EXPECT_EQ(header->height(), want);
        ASSERT_EQ(header->count(), 4);
        EXPECT_EQ(header->sectionViewportPosition(3), header->sectionViewportPosition(2) + header->sectionSize(2));
        EXPECT_EQ(header->sizeHint().width(), header->length());
    }
    kit::lvClearHeaderLook(kForm, list);
    kit::lvSetColumns(kForm, list, "Player{14}{L}|Team{8}{L}|HR{6}{R}"); // the view laid out again
    kit::test::waitIdle();
    EXPECT_EQ(header->height(), plain);
}
// A double click on a column title's right edge fits the column to its
// widest text as the list holds it now: a cell written longer, or the list
// given a larger font, widens it again (a cell's size is never one kept from
// before the change).
TEST_F(KitQtInput, ADoubleClickOnATitleEdgeFitsTheColumnToItsTextAsItIsNow)
{
    constexpr int list = 125, largeFont = 125;
    kit::defineFont(largeFont, "DejaVu Sans", 15, "B");
    ASSERT_TRUE(kit::controlCreate(kForm, list, ControlKind::ListView, "Player{4}{L}|Team{8}{L}", 1, 1, 80, 12));
    kit::lvAddRow(kForm, list, {"Orrin Vale", "Pilots"});
    kit::lvAddRow(kForm, list, {"Cy Marlow", "Beacons"});
    showForm();
    auto* view = qobject_cast<QTreeView*>(widget(list));
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->header();
    const auto fitFirstColumn = [&] {
        kit::lvSetColumnWidth(kForm, list, 0, 20);
        kit::test::waitIdle();
        const QPointF edge(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, header->height() / 2);
        QMouseEvent twice(QEvent::MouseButtonDblClick, edge, header->viewport()->mapToGlobal(edge), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &twice);
        kit::test::waitIdle();
        return header->sectionSize(0);
    };
    const int first = fitFirstColumn();
    EXPECT_GE(first, QFontMetrics(view->font()).horizontalAdvance("Orrin Vale"));

    kit::lvSetCell(kForm, list, 1, 0, "Cyprian Marlowe-Fairweather");
    kit::test::waitIdle();
    const int longer = fitFirstColumn();
    EXPECT_GE(longer, QFontMetrics(view->font()).horizontalAdvance("Cyprian Marlowe-Fairweather"));
    EXPECT_GT(longer, first);

    kit::setFont(kForm, list, largeFont);
    kit::test::waitIdle();
    const int larger = fitFirstColumn();
    EXPECT_GE(larger, QFontMetrics(view->font()).horizontalAdvance("Cyprian Marlowe-Fairweather"));
    EXPECT_GT(larger, longer);
}
} // namespace qtinput
