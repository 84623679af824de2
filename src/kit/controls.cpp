// Controls by number: widgets of each kind, their events, and the calls on them.
#include "kit/controls.h"
#include "kit/labeltop.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QHeaderView>
#include <QApplication>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QPainter>
#include <QImage>

#include "kit/detail/core.h"
#include "kit/detail/widgets.h"
#include "kit/units.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "platform/strings.h"

namespace kit {
namespace detail {
namespace {

// A combo box whose drop-down list takes a new font and its item delegate
// only when it is made or dropped down: a font change or a delegate given to
// a combo box would otherwise make its list at once (the list is made on
// first need), or lay out every item of a list not shown (each owner-drawn
// item measured by the program), which costs more than the combo box itself
// and is most often never needed.
class KitComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QAbstractItemView* made = list();
        if (listFontDue_) {
            listFontDue_ = false;
            made->parentWidget()->setFont(font());
            made->doItemsLayout();
        }
        QComboBox::showPopup();
    }

    // The drop-down list, made if it is not yet, with its delegate.
    QAbstractItemView* list()
    {
        QAbstractItemView* made = view();
        if (delegateDue_) {
            const auto make = std::move(delegateDue_);
            delegateDue_ = nullptr;
            made->setItemDelegate(make(made));
        }
        return made;
    }
    void setListDelegate(std::function<QAbstractItemDelegate*(QObject*)> make)
    {
        delegateDue_ = std::move(make);
        if (findChild<QAbstractItemView*>())
            list();
    }

protected:
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::FontChange) {
            const QAbstractItemView* list = findChild<QAbstractItemView*>();
            if (!lineEdit() && (!list || !list->isVisible())) {
                listFontDue_ = true;
                QWidget::changeEvent(e);
                return;
            }
            listFontDue_ = false;
        }
        QComboBox::changeEvent(e);
    }

private:
    bool listFontDue_ = false;
    std::function<QAbstractItemDelegate*(QObject*)> delegateDue_; // for the list not made yet
};

// A tab strip whose tabs share out its width when their natural widths
// would overrun it, so every title shows without scroll arrows: each tab
// keeps its title's width and gets an equal part of what is left.
class KitTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        const Measured tab = measured(index);
        if (width() <= 0 || count() == 0)
            return tab.natural;
        const Widths& all = widths();
        const int pad = (width() - all.titles) / count();
        if (all.total <= width() || pad < 6)
            return tab.natural;
        return {tab.title + pad, tab.natural.height()};
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QTabBar::resizeEvent(e);
        if (count() > 0) {
            // the tabs are laid out again for the new width
            const bool was = usesScrollButtons();
            setUsesScrollButtons(!was);
            setUsesScrollButtons(was);
        }
    }

private:
    // A tab's natural size and its title's width, by its title: each layout
    // asks for every tab's size, and the strip is laid out again at each tab
    // added, so a strip of n tabs made one by one asked for some n * n sizes,
    // each measuring its title. Measured again when the font or the icons'
    // size changes.
    struct Measured {
        QSize natural;
        int title = 0;
    };
    // (a copy: measuring a tab may lay the strip out, adding other tabs' sizes)
    Measured measured(int index) const
    {
        if (memoFont_ != font() || memoIconSize_ != iconSize() || memo_.size() > 4 * count() + 16) {
            memo_.clear();
            memoFont_ = font();
            memoIconSize_ = iconSize();
        }
        const QString text = tabText(index);
        if (auto it = memo_.constFind(text); it != memo_.constEnd())
            return *it;
        const Measured tab{QTabBar::tabSizeHint(index), QFontMetrics(font()).horizontalAdvance(text)};
        memo_.insert(text, tab);
        return tab;
    }
    // The tabs' natural widths and their titles' widths, summed: each tab's
    // size asks for them. Summed again when a title, the font or the number
    // of tabs has changed.
    struct Widths {
        QStringList texts;
        QFont font;
        QSize iconSize;
        int total = 0, titles = 0;
    };
    const Widths& widths() const
    {
        const int n = count();
        bool same = widths_.texts.size() == n && widths_.font == font() && widths_.iconSize == iconSize();
        for (int i = 0; same && i < n; ++i)
            same = widths_.texts[i] == tabText(i);
        if (same)
            return widths_;
        Widths w;
        w.font = font();
        w.iconSize = iconSize();
        for (int i = 0; i < n; ++i) {
            const Measured tab = measured(i);
            w.texts.push_back(tabText(i));
            w.total += tab.natural.width();
            w.titles += tab.title;
        }
        widths_ = std::move(w);
        return widths_;
    }
    mutable Widths widths_;
    mutable QHash<QString, Measured> memo_;
    mutable QFont memoFont_;
    mutable QSize memoIconSize_;
};

// Tooltip requests and mouse moves of a control, seen before the widget.
class ControlWatcher : public QObject {
public:
    ControlWatcher(std::string form, int id, QObject* parent) : QObject(parent), form_(std::move(form)), id_(id) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip) {
            Form* f = findForm(form_);
            Control* c = f ? findControl(*f, id_) : nullptr;
            if (!c || !c->hasTooltip)
                return false;
            auto* he = static_cast<QHelpEvent*>(e);
            // the form's delays: a tip shows once the pointer has rested for the
            // initial delay, at once within the reshow delay after another tip
            const long long now = kitClockMs();
            long long wait = 0;
            if (now - lastTipShown() > f->tipReshow && c->pointerInside)
                wait = std::max(0LL, c->enteredAt + f->tipInitial - now);
            QPointer<QWidget> widget = static_cast<QWidget*>(watched);
            const QPoint at = he->globalPos();
            if (wait == 0) {
                showTip(widget, at);
                return true;
            }
            QTimer::singleShot(static_cast<int>(wait), widget, [this, widget, at] {
                Control* still = findControl(form_, id_);
                if (still && still->pointerInside)
                    showTip(widget, at);
            });
            return true;
        }
        return controlInputEvent(form_, id_, watched, e);
    }

private:
    void showTip(QWidget* widget, QPoint at)
    {
        Form* f = findForm(form_);
        Control* c = f ? findControl(*f, id_) : nullptr;
        if (!widget || !c || !c->hasTooltip)
            return;
        // over a list, the row under the pointer: the tip is that row's (each
        // rest of the pointer asks anew, so the tip follows it over the rows)
        QWidget* whole = c->widget;
        const int item = whole ? itemAt(*c, whole->mapFromGlobal(at)) : -1;
        std::string text = tooltipRequest(*f, *c, item);
        if (text.empty()) {
            QToolTip::hideText();
            return;
        }
        lastTipShown() = kitClockMs();
        QToolTip::showText(at, toQt(text), widget, QRect(), f->tipVisible);
    }

    std::string form_;
    int id_;
};

// The box of a check box or option button keeps the light fill and dark mark
// of the desktop, whatever ground its form or its own colours give: on a dark
// form an unticked box stays plain to see.
void keepIndicatorLook(QWidget* w)
{
    QPalette pal = w->palette();
    const QPalette desktop = QApplication::style()->standardPalette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Base, QPalette::Text})
            pal.setColor(group, role, desktop.color(group, role));
    w->setPalette(pal);
}

} // namespace

QAbstractItemView* comboList(QComboBox& box)
{
    if (auto* kit = dynamic_cast<KitComboBox*>(&box))
        return kit->list();
    return box.view();
}

void setComboListDelegate(QComboBox& box, std::function<QAbstractItemDelegate*(QObject* parent)> make)
{
    if (auto* kit = dynamic_cast<KitComboBox*>(&box)) {
        kit->setListDelegate(std::move(make));
        return;
    }
    QAbstractItemView* list = box.view();
    list->setItemDelegate(make(list));
}

namespace {
// The lightest and the darkest colour of an area of a picture, added to `out`.
// A face is painted in runs of one colour along its lines: a pixel of the
// colour of the one before it is passed over (it is neither lighter nor
// darker than what is already found), and a plain picture's lines are read
// as they lie in memory.
void lightestAndDarkest(const QImage& image, const QRect& area, std::vector<QColor>& out)
{
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty())
        return;
    const bool plain = image.format() == QImage::Format_RGB32;
    QPoint lightAt = r.topLeft(), darkAt = lightAt;
    double most = colourLightness(image.pixelColor(lightAt)), least = most;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* line = plain ? reinterpret_cast<const QRgb*>(image.constScanLine(y)) : nullptr;
        QRgb before = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            double l;
            if (line) {
                const QRgb pixel = line[x] | 0xff000000u;
                if (x > r.left() && pixel == before)
                    continue;
                before = pixel;
                l = colourLightness(QColor(pixel));
            } else {
                l = colourLightness(image.pixelColor(x, y));
            }
            if (l > most) {
                most = l;
                lightAt = QPoint(x, y);
            }
            if (l < least) {
                least = l;
                darkAt = QPoint(x, y);
            }
        }
    }
    const QColor light = image.pixelColor(lightAt), dark = image.pixelColor(darkAt);
    out.push_back(light);
    if (dark != light)
        out.push_back(dark);
}

// The colours of the face the style paints a disabled button or combo box of
// this button colour in (not the colour itself: a style shades and lightens
// a dark face), read from the face drawn once into a picture, by colour.
const std::vector<QColor>& disabledFaces(const QPalette& pal)
{
    static QHash<QPair<QRgb, QRgb>, std::vector<QColor>> faces;
    const QColor button = pal.color(QPalette::Disabled, QPalette::Button);
    const QPair<QRgb, QRgb> key(button.rgba(), pal.color(QPalette::Disabled, QPalette::Window).rgba());
    const auto known = faces.constFind(key);
    if (known != faces.constEnd())
        return *known;
    std::vector<QColor> out;
    if (QStyle* style = isGuiThreadNow() && qobject_cast<QApplication*>(QCoreApplication::instance())
                            ? QApplication::style()
                            : nullptr) {
        QImage face(80, 24, QImage::Format_RGB32);
        face.fill(button);
        QStyleOptionComboBox option;
        option.rect = face.rect();
        option.palette = pal;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
        option.state = QStyle::State_None; // disabled
        option.subControls = QStyle::SC_All;
        {
            QPainter p(&face);
            style->drawComplexControl(QStyle::CC_ComboBox, &option, &p, nullptr);
        }
        // the field where the text stands, inside its frame and the lit
        // line under its top: the face is shaded over its whole height, so
        // a short control's line of text spans all of its shades
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, nullptr)
                                .adjusted(2, 0, -2, 0)
                                .intersected(face.rect().adjusted(0, 3, 0, -3));
        // a shaded face's lightest and darkest colours there: a letter
        // stands on either, so its ink is chosen against both (their mean,
        // the face's commonest colour, leaves the letters on its lighter
        // part short of the contrast)
        lightestAndDarkest(face, field, out);
        // a push button's face, shaded otherwise
        QImage panel(80, 24, QImage::Format_RGB32);
        panel.fill(button);
        QStyleOptionButton press;
        press.rect = panel.rect();
        press.palette = option.palette;
        press.state = QStyle::State_None;
        {
            QPainter p(&panel);
            style->drawPrimitive(QStyle::PE_PanelButtonCommand, &press, &p, nullptr);
        }
        lightestAndDarkest(panel, QRect(4, 3, 72, 18), out);
    }
    if (out.empty())
        out.push_back(button);
    return *faces.insert(key, std::move(out));
}

// The ink nearest `ink` that reads at 4.5:1 on every one of the faces: moved
// step by step toward white or toward black, whichever gets there first;
// when neither does (a mid grey face shaded both ways), the one that reads
// on the first face, the commonest (the best it can be when neither does).
QColor readableOnFaces(const QColor& ink, const std::vector<QColor>& faces);
QColor readableOnAll(const QColor& ink, const std::vector<QColor>& faces)
{
    const QColor all = readableOnFaces(ink, faces);
    for (const QColor& f : faces)
        if (contrastOf(all, f) < 4.5)
            return faces.size() > 1 ? readableOnFaces(ink, {faces.front()}) : all;
    return all;
}
QColor readableOnFaces(const QColor& ink, const std::vector<QColor>& faces)
{
    const auto worst = [&](const QColor& c) {
        double w = 21;
        for (const QColor& f : faces)
            w = std::min(w, contrastOf(c, f));
        return w;
    };
    auto mix = [](int a, int b, double t) { return static_cast<int>(a + (b - a) * t + 0.5); };
    QColor best = ink;
    double bestWorst = worst(ink);
    for (int step = 0; step <= 40 && bestWorst < 4.6; ++step)
        for (const QColor& end : {QColor(Qt::white), QColor(Qt::black)}) {
            const double t = step / 40.0;
            const QColor c(mix(ink.red(), end.red(), t), mix(ink.green(), end.green(), t), mix(ink.blue(), end.blue(), t));
            if (const double w = worst(c); w > bestWorst + 0.001) {
                best = c;
                bestWorst = w;
            }
        }
    return best;
}
} // namespace

namespace {
// (true when the disabled button face was set a shade away)
bool workOutDisabledText(QPalette& pal, bool onFaces)
{
    bool faceMoved = false;
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::ButtonText, QPalette::Button}, {QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base}};
    for (const auto& [text, ground] : pairs) {
        if (text == QPalette::ButtonText && !onFaces)
            continue;
        const QColor t = pal.color(QPalette::Active, text), g = pal.color(QPalette::Active, ground);
        auto mix = [](int a, int b) { return (3 * a + 2 * b) / 5; };
        // greyed toward its ground, yet still read at 4.5:1 on the ground a
        // disabled control is drawn on: for a button's text, every colour of
        // the face the style paints
        const QColor dim(mix(t.red(), g.red()), mix(t.green(), g.green()), mix(t.blue(), g.blue()));
        const QColor drawnOn = pal.color(QPalette::Disabled, ground);
        // (dimmer than the enabled text: nearer the ground in lightness)
        const auto dimmer = [&](const QColor& ink, const QColor& face) {
            return std::abs(colourLightness(ink) - colourLightness(face)) <
                   std::abs(colourLightness(t) - colourLightness(face));
        };
        if (text != QPalette::ButtonText) {
            // the least move from the greyed ink that reads; where the
            // enabled text itself reads barely (no room for a dimmer ink),
            // the enabled text's own colour
            const QColor ink = readableOnFaces(dim, {drawnOn});
            pal.setColor(QPalette::Disabled, text,
                         contrastOf(ink, drawnOn) >= 4.5 && !dimmer(ink, drawnOn) && contrastOf(t, drawnOn) >= 4.5 ? t
                                                                                                               : ink);
            continue;
        }
        // a face on which no ink reads whole (a mid grey shaded both ways),
        // or none that is dimmer than the enabled text and on its side (a
        // light text on a grey the style lightens where disabled), goes a
        // shade away from the enabled text, step by step, until one does
        const bool lightText = colourLightness(t) > colourLightness(g);
        QColor ink = dim;
        for (int step = 0; step < 16; ++step) {
            const std::vector<QColor>& faces = disabledFaces(pal);
            ink = readableOnAll(dim, faces);
            if (std::all_of(faces.begin(), faces.end(), [&](const QColor& f) {
                    return contrastOf(ink, f) >= 4.5 && dimmer(ink, f) &&
                           (colourLightness(ink) > colourLightness(f)) == (colourLightness(t) > colourLightness(f));
                }))
                break;
            const QColor face = pal.color(QPalette::Disabled, QPalette::Button);
            pal.setColor(QPalette::Disabled, QPalette::Button, lightText ? face.darker(108) : face.lighter(108));
            faceMoved = true;
        }
        pal.setColor(QPalette::Disabled, text, ink);
    }
    return faceMoved;
}
} // namespace

void readableDisabledText(QPalette& pal, bool onFaces)
{
    // The disabled inks follow from the colours read here alone (the faces
    // the style paints are kept by colour in disabledFaces): a form's controls
    // share a few sets of colours, so each set is worked out once, not for
    // every control given its colours (GUI thread only, as the faces are).
    using Key = std::array<quint64, 10>;
    struct Inks {
        QColor buttonText, button, windowText, text;
        bool buttonMoved; // the face went a shade away from the ink
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept
        {
            size_t h = 0;
            for (quint64 v : k)
                h = (h * 1000003u) ^ static_cast<size_t>(v ^ (v >> 32));
            return h;
        }
    };
    static std::unordered_map<Key, Inks, KeyHash> known;
    const Key key{pal.color(QPalette::Active, QPalette::ButtonText).rgba64(),
                  pal.color(QPalette::Active, QPalette::Button).rgba64(),
                  pal.color(QPalette::Active, QPalette::WindowText).rgba64(),
                  pal.color(QPalette::Active, QPalette::Window).rgba64(),
                  pal.color(QPalette::Active, QPalette::Text).rgba64(),
                  pal.color(QPalette::Active, QPalette::Base).rgba64(),
                  pal.color(QPalette::Disabled, QPalette::Button).rgba64(),
                  pal.color(QPalette::Disabled, QPalette::Window).rgba64(),
                  pal.color(QPalette::Disabled, QPalette::Base).rgba64(), onFaces ? 1u : 0u};
    auto found = known.find(key);
    if (found == known.end()) {
        QPalette worked = pal;
        const bool faceMoved = workOutDisabledText(worked, onFaces);
        found = known
                    .emplace(key, Inks{worked.color(QPalette::Disabled, QPalette::ButtonText),
                                       worked.color(QPalette::Disabled, QPalette::Button),
                                       worked.color(QPalette::Disabled, QPalette::WindowText),
                                       worked.color(QPalette::Disabled, QPalette::Text), faceMoved})
                    .first;
    }
    const Inks& inks = found->second;
    if (onFaces)
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, inks.buttonText);
    if (inks.buttonMoved)
        pal.setColor(QPalette::Disabled, QPalette::Button, inks.button);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, inks.windowText);
    pal.setColor(QPalette::Disabled, QPalette::Text, inks.text);
}

namespace {
// (true when the ink itself reads on the ground; otherwise the ink moved until it does)
bool workOutReadable(const QColor& ink, const QColor& ground, QColor& moved)
{
    if (contrastOf(ink, ground) >= 4.5)
        return true;
    // toward the end (white or black) the ground stands farther from, until
    // the text reads well even on a face shaded a little off its ground
    const QColor end = contrastOf(Qt::white, ground) >= contrastOf(Qt::black, ground) ? QColor(Qt::white)
                                                                                      : QColor(Qt::black);
    const double goal = std::min(7.0, contrastOf(end, ground));
    auto mix = [](int a, int b, double t) { return static_cast<int>(a + (b - a) * t + 0.5); };
    bool kept = true;
    QColor c = ink;
    for (int step = 1; step <= 20 && contrastOf(c, ground) < goal - 0.005; ++step) {
        const double t = step / 20.0;
        c = QColor(mix(ink.red(), end.red(), t), mix(ink.green(), end.green(), t), mix(ink.blue(), end.blue(), t));
        kept = false;
    }
    moved = c;
    return kept;
}
} // namespace

QColor readableOn(const QColor& ink, const QColor& ground)
{
    // The answer follows from the two colours' red, green and blue alone: a
    // form's controls and a list's coloured rows ask again and again for the
    // same few pairs (every control given its colours asks six times), so
    // each pair is worked out once on its thread.
    struct Answer {
        bool kept;
        QColor moved;
    };
    thread_local QHash<quint64, Answer> known;
    const quint64 key = (static_cast<quint64>(ink.rgb() & 0xFFFFFFu) << 32) | (ground.rgb() & 0xFFFFFFu);
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        Answer a{true, QColor()};
        a.kept = workOutReadable(ink, ground, a.moved);
        if (known.size() >= 4096)
            known.clear();
        found = known.insert(key, a);
    }
    return found->kept ? ink : found->moved;
}

void readableText(QPalette& pal, bool windowGround)
{
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::ButtonText, QPalette::Button}, {QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base}};
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto& [text, ground] : pairs)
            if (windowGround || text != QPalette::WindowText)
                pal.setColor(group, text, readableOn(pal.color(group, text), pal.color(group, ground)));
}

void readableSelection(QPalette& pal)
{
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = pal.color(group, QPalette::HighlightedText);
        QColor ground = pal.color(group, QPalette::Highlight);
        // the selection's ground goes away from its text, step by step, until
        // the text reads on it (4.5:1)
        const bool lightText = colourLightness(text) > 0.5;
        for (int step = 0; step < 40 && contrastOf(text, ground) < 4.5; ++step)
            ground = lightText ? ground.darker(106) : ground.lighter(106);
        pal.setColor(group, QPalette::Highlight, ground);
    }
}

QWidget* makeControlWidget(Form& form, Control& control, const std::string& text)
{
    QWidget* parent = form.window;
    const std::string name = form.name;
    const int id = control.id;
    // A signal reaches the program only from the control's current widget of
    // an open form: not while the kit itself changes it, not while the form
    // unloads, not from a widget left over from an earlier form of that name.
    auto fire = [name, id](QWidget* from, int event, int value) {
        if (silent())
            return;
        Form* f = findForm(name);
        Control* c = f && !f->closing ? findControl(*f, id) : nullptr;
        if (c && c->widget == from)
            deliver(name, id, event, value, 0);
    };
    switch (control.kind) {
    case ControlKind::Label: {
        auto* w = new QLabel(toQt(text), parent);
        w->setWordWrap(true);
        return w;
    }
    case ControlKind::Button:
    case ControlKind::PictureButton: {
        QPushButton* w = makeButton(form, control, text);
        QObject::connect(w, &QPushButton::clicked, w, [fire, w] { fire(w, EvClick, 0); });
        return w;
    }
    case ControlKind::TextBox: {
        auto* w = new QLineEdit(toQt(text), parent);
        QObject::connect(w, &QLineEdit::textEdited, w, [fire, w] { fire(w, EvChange, 0); });
        return w;
    }
    case ControlKind::MultiLineText: {
        auto* w = new QPlainTextEdit(toQt(text), parent);
        w->setTabChangesFocus(true); // Tab moves on, as in every other box of a form
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [fire, w] { fire(w, EvChange, 0); });
        return w;
    }
    case ControlKind::ComboBox: {
        auto* w = new KitComboBox(parent);
        for (const auto& item : splitItems(text, '|'))
            w->addItem(toQt(item));
        QObject::connect(w, &QComboBox::activated, w, [fire, w](int index) { fire(w, EvChange, index); });
        return w;
    }
    case ControlKind::ListBox: {
        auto* w = new QListWidget(parent);
        for (const auto& item : splitItems(text, '|'))
            w->addItem(toQt(item));
        QObject::connect(w, &QListWidget::currentRowChanged, w, [fire, w](int row) { fire(w, EvChange, row); });
        // every click on an item, the chosen one's too (its choosing alone
        // sends no 6 when it is chosen already)
        QObject::connect(w, &QListWidget::itemClicked, w,
                         [fire, w](QListWidgetItem* item) { fire(w, EvListClick, w->row(item)); });
        QObject::connect(w, &QListWidget::itemDoubleClicked, w,
                         [fire, w](QListWidgetItem* item) { fire(w, EvDoubleClick, w->row(item)); });
        return w;
    }
    case ControlKind::CheckBox: {
        auto* w = new QCheckBox(toQt(text), parent);
        QObject::connect(w, &QCheckBox::clicked, w, [fire, w](bool on) { fire(w, EvClick, on ? 1 : 0); });
        keepIndicatorLook(w);
        return w;
    }
    case ControlKind::OptionButton: {
        // The option buttons of one layer of a form are one group: checking one
        // unchecks the others of its layer only, so the tabs of a tabbed window
        // keep their own choices. A click on the checked button keeps it
        // checked; the program may still uncheck every button of a group.
        auto* w = new QRadioButton(toQt(text), parent);
        w->setAutoExclusive(false);
        w->setProperty("kitOptionLayer", control.layer);
        QObject::connect(w, &QRadioButton::clicked, w, [fire, w](bool on) {
            if (!on)
                w->setChecked(true);
            fire(w, EvClick, 1);
        });
        QObject::connect(w, &QRadioButton::toggled, w, [w](bool on) {
            if (!on || !w->parentWidget())
                return;
            const QVariant layer = w->property("kitOptionLayer");
            for (auto* other : w->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (other != w && other->property("kitOptionLayer") == layer)
                    other->setChecked(false);
        });
        keepIndicatorLook(w);
        return w;
    }
    case ControlKind::ProgressBar: {
        auto* w = new QProgressBar(parent);
        w->setRange(0, 100);
        w->setValue(0);
        w->setTextVisible(false);
        return w;
    }
    case ControlKind::TabStrip: {
        auto* w = new KitTabBar(parent);
        {
            Silent quiet;
            for (const auto& item : splitItems(text, '|'))
                w->addTab(toQt(item));
        }
        QObject::connect(w, &QTabBar::currentChanged, w, [fire, w](int index) { fire(w, EvChange, index); });
        return w;
    }
    case ControlKind::StatusBar: {
        auto* w = new QStatusBar(parent);
        w->setSizeGripEnabled(false);
        w->showMessage(toQt(text));
        return w;
    }
    case ControlKind::Frame:
        return new QGroupBox(toQt(text), parent);
    case ControlKind::ListView:
        return makeListView(form, control, text);
    case ControlKind::Canvas:
        return makeCanvas(form, control);
    case ControlKind::Picture:
        return makePicture(form, control);
    case ControlKind::RichText:
        return makeRichText(form, control, text);
    case ControlKind::Slider: {
        auto* w = new QSlider(Qt::Horizontal, parent);
        w->setRange(0, 100);
        w->setFocusPolicy(Qt::StrongFocus);
        w->setValue(toQt(text).toInt()); // the creation text is the starting value
        QObject::connect(w, &QSlider::valueChanged, w, [fire, w](int value) { fire(w, EvChange, value); });
        // letting the slider go ends its movement
        QObject::connect(w, &QSlider::sliderReleased, w, [fire, w] { fire(w, EvMouseEnter, w->value()); });
        return w;
    }
    case ControlKind::Pager: {
        auto* w = new QScrollArea(parent);
        w->setFrameShape(QFrame::NoFrame);
        w->setWidgetResizable(false);
        return w;
    }
    }
    return nullptr;
}

namespace {

// A label drawn smaller while its text is wider than the label: its own
// font (the one the kit last gave it) is the largest it takes.
class FitLabelText : public QObject {
public:
    explicit FitLabelText(QLabel* label) : QObject(label), label_(label), base_(label->font()) {}
    void fit()
    {
        if (busy_)
            return;
        busy_ = true;
        QFont f = base_;
        const QString text = label_->text();
        const int room = label_->contentsRect().width() - 2 * label_->margin();
        const bool points = base_.pointSizeF() > 0;
        const double full = points ? base_.pointSizeF() : base_.pixelSize();
        double size = full;
        while (!text.isEmpty() && room > 0 && QFontMetricsF(f).horizontalAdvance(text) > room && size - 0.5 >= full * 0.6) {
            size -= 0.5;
            if (points)
                f.setPointSizeF(size);
            else
                f.setPixelSize(static_cast<int>(size));
        }
        label_->setFont(f);
        busy_ = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FontChange && !busy_) {
            base_ = label_->font();
            fit();
        } else if (e->type() == QEvent::Resize) {
            fit();
        }
        return false;
    }

private:
    QLabel* label_;
    QFont base_;
    bool busy_ = false;
};

void setWidgetText(Control& c, const std::string& text)
{
    QWidget* w = c.widget;
    if (!w)
        return;
    Silent quiet;
    QString t = toQt(text);
    switch (c.kind) {
    case ControlKind::Label:
        static_cast<QLabel*>(w)->setText(t);
        if (auto* fit = static_cast<FitLabelText*>(w->property("kitFitLabelText").value<QObject*>()))
            fit->fit();
        break;
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        static_cast<QAbstractButton*>(w)->setText(t);
        w->update(); // drawn anew even when the text is the same (an owner-drawn button's state may have changed)
        break;
    case ControlKind::TextBox:
        static_cast<QLineEdit*>(w)->setText(t);
        break;
    case ControlKind::MultiLineText:
        static_cast<QPlainTextEdit*>(w)->setPlainText(t);
        break;
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        if (combo->isEditable())
            combo->setEditText(t);
        else if (int i = combo->findText(t, Qt::MatchExactly); i >= 0)
            combo->setCurrentIndex(i);
        break;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == t) {
                list->setCurrentRow(i);
                break;
            }
        break;
    }
    case ControlKind::TabStrip: {
        auto* tabs = static_cast<QTabBar*>(w);
        if (tabs->currentIndex() >= 0)
            tabs->setTabText(tabs->currentIndex(), t);
        break;
    }
    case ControlKind::StatusBar:
        if (auto* pane = w->findChild<QLabel*>(QStringLiteral("kitPane0"))) // a bar in panes: the first pane
            pane->setText(t);
        else
            static_cast<QStatusBar*>(w)->showMessage(t);
        break;
    case ControlKind::Frame:
        static_cast<QGroupBox*>(w)->setTitle(t);
        break;
    case ControlKind::ProgressBar:
    case ControlKind::Pager:
        break;
    case ControlKind::Slider:
    {
        bool ok = false;
        int v = t.toInt(&ok);
        if (ok)
            static_cast<QSlider*>(w)->setValue(v);
        break;
    }
    case ControlKind::ListView:
    case ControlKind::Canvas:
    case ControlKind::Picture:
    case ControlKind::RichText:
        setExtraKindText(c, text);
        break;
    }
}

std::string widgetText(const Control& c)
{
    QWidget* w = c.widget;
    if (!w)
        return {};
    switch (c.kind) {
    case ControlKind::Label:
        return fromQt(static_cast<QLabel*>(w)->text());
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        return fromQt(static_cast<QAbstractButton*>(w)->text());
    case ControlKind::TextBox:
        return fromQt(static_cast<QLineEdit*>(w)->text());
    case ControlKind::MultiLineText:
        return fromQt(static_cast<QPlainTextEdit*>(w)->toPlainText());
    case ControlKind::ComboBox:
        return fromQt(static_cast<QComboBox*>(w)->currentText());
    case ControlKind::ListBox: {
        auto* item = static_cast<QListWidget*>(w)->currentItem();
        return item ? fromQt(item->text()) : std::string();
    }
    case ControlKind::TabStrip: {
        auto* tabs = static_cast<QTabBar*>(w);
        return tabs->currentIndex() >= 0 ? fromQt(tabs->tabText(tabs->currentIndex())) : std::string();
    }
    case ControlKind::StatusBar:
        if (auto* pane = w->findChild<QLabel*>(QStringLiteral("kitPane0")))
            return fromQt(pane->text());
        return fromQt(static_cast<QStatusBar*>(w)->currentMessage());
    case ControlKind::Frame:
        return fromQt(static_cast<QGroupBox*>(w)->title());
    case ControlKind::ProgressBar:
        return std::to_string(static_cast<QProgressBar*>(w)->value());
    case ControlKind::Slider:
        return std::to_string(static_cast<QSlider*>(w)->value());
    case ControlKind::Pager:
        return {};
    case ControlKind::ListView:
    case ControlKind::Canvas:
    case ControlKind::Picture:
    case ControlKind::RichText: {
        std::string out;
        extraKindText(const_cast<Control&>(c), out);
        return out;
    }
    }
    return {};
}

// The widget of (form, id); id 0 is the form's own window.
QWidget* widgetOf(const std::string& form, int id)
{
    Form* f = findForm(form);
    if (!f || f->closing)
        return nullptr;
    if (id == 0)
        return f->window;
    Control* c = findControl(*f, id);
    return c ? c->widget.data() : nullptr;
}

template <class W>
W* widgetAs(const std::string& form, int id, ControlKind kind)
{
    Control* c = findControl(form, id);
    return c && c->kind == kind && c->widget ? static_cast<W*>(c->widget.data()) : nullptr;
}

long long gMadeControls = 0; // controls made in the run (GUI thread)

} // namespace

long long nextMadeNumber() { return gMadeControls + 1; }

namespace {

// The controls made by a later layer (making numbers from `first` on) take
// the place in the form's stacking and focus order the layer had in the
// design: under the controls designed after it (made then, numbers above
// `after` and below `first`), after the focusable controls designed before.
void placeLaterControls(Form& form, long long after, long long first)
{
    Control* over = nullptr;   // the first control designed after the layer
    QWidget* before = nullptr; // the last focusable control designed before it
    long long beforeMade = 0;
    std::vector<Control*> made;
    for (auto& [id, c] : form.controls) {
        if (!c.widget)
            continue;
        if (c.made >= first)
            made.push_back(&c);
        else if (c.made > after && (!over || c.made < over->made))
            over = &c;
        else if (c.made <= after && c.made > beforeMade && c.widget->focusPolicy() != Qt::NoFocus) {
            before = c.widget;
            beforeMade = c.made;
        }
    }
    std::sort(made.begin(), made.end(), [](const Control* a, const Control* b) { return a->made < b->made; });
    for (Control* c : made) {
        if (over)
            c->widget->stackUnder(over->widget);
        if (c->widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (before)
            QWidget::setTabOrder(before, c->widget);
        before = c->widget;
    }
}

} // namespace

void makeLaterLayers(Form& form, int layer)
{
    const std::string name = form.name;
    for (;;) {
        Form* f = findForm(name);
        if (!f || f->closing)
            return;
        auto it = std::find_if(f->laterLayers.begin(), f->laterLayers.end(),
                               [layer](const LaterLayer& l) { return layer < 0 || l.layer == layer; });
        if (it == f->laterLayers.end())
            return;
        // taken off the list before it is made: a call it makes finds it made
        LaterLayer later = std::move(*it);
        f->laterLayers.erase(it);
        const long long first = nextMadeNumber();
        later.build();
        if ((f = findForm(name)) != nullptr)
            placeLaterControls(*f, later.after, first);
    }
}

} // namespace detail

using namespace detail;

void layerMadeWhenShown(const std::string& form, int layer, std::function<void()> build)
{
    onGui([=] {
        Form* f = findForm(form);
        if (!f || f->closing || !build)
            return;
        if (layer == 0) {
            build(); // always shown
            return;
        }
        f->laterLayers.push_back({layer, nextMadeNumber() - 1, build});
        // hidden from now on when another layer is the one displayed
        if (std::any_of(f->hiddenLayers.begin(), f->hiddenLayers.end(), [layer](int l) { return l != layer; }))
            f->hiddenLayers.insert(layer);
    });
}

bool layerMade(const std::string& form, int layer)
{
    return readOnGui<bool>([&] {
        Form* f = findForm(form);
        return f && std::none_of(f->laterLayers.begin(), f->laterLayers.end(),
                                 [layer](const LaterLayer& l) { return l.layer == layer; });
    });
}

bool controlCreate(const std::string& form, int id, ControlKind kind, const std::string& text, double column,
                   double row, double width, double height, int layer, const std::string& properties)
{
    auto create = [=]() -> bool {
        bool loading = takeLoadingEvents();
        Form* f = findForm(form);
        if (!f || f->closing || id <= 0 || f->controls.count(id))
            return false;
        std::string name = f->name;
        std::string madeText = text, madeProperties = properties;
        if (loading) {
            // the program may change the creation text and add properties while it is created
            LoadTexts& lt = loadTexts();
            LoadTexts saved = lt;
            lt = LoadTexts{true, text, properties};
            deliver(name, id, EvCreating, 0, 0);
            madeText = lt.text;
            madeProperties = lt.properties;
            lt = saved;
        }
        if ((f = findForm(name)) == nullptr)
            return false;
        Control c;
        c.id = id;
        c.kind = kind;
        c.layer = layer;
        c.made = ++gMadeControls;
        c.properties = madeProperties;
        auto [it, fresh] = f->controls.emplace(id, std::move(c));
        if (!fresh)
            return false;
        Control& made = it->second;
        QWidget* w = makeControlWidget(*f, made, madeText);
        if (!w) {
            f->controls.erase(it);
            return false;
        }
        made.widget = w;
        w->setGeometry(columnsToPixels(column), rowsToPixels(row), columnsToPixels(width), rowsToPixels(height));
        w->installEventFilter(new ControlWatcher(name, id, w));
        w->setMouseTracking(true);
        if (QWidget* view = pointerTarget(made); view && view != w) {
            view->installEventFilter(new ControlWatcher(name, id, w));
            view->setMouseTracking(true);
        }
        if (dropsEnabled())
            takeKitDrops(pointerTarget(made));
        applyVisibility(*f, made);
        if (loading)
            deliver(name, id, EvShown, 0, 0);
        return true;
    };
    if (isGuiThreadNow())
        return create();
    enqueue([create] { create(); });
    return true;
}

void controlDestroy(const std::string& form, int id)
{
    onGui([=] {
        Form* f = findForm(form);
        if (!f)
            return;
        auto it = f->controls.find(id);
        if (it == f->controls.end())
            return;
        if (QWidget* w = it->second.widget) {
            w->hide();
            w->deleteLater();
        }
        f->controls.erase(it);
        forgetElided(form, id);
    });
}

Place controlPlaceOf(const std::string& form, int id)
{
    return readOnGui<Place>([&] {
        Place p;
        Control* c = findControl(form, id);
        if (c && c->widget) {
            QRect r = c->widget->geometry();
            p = {pixelsToColumns(r.x()), pixelsToRows(r.y()), pixelsToColumns(r.width()), pixelsToRows(r.height())};
        }
        return p;
    });
}

void controlPlace(const std::string& form, int id, double column, double row, double width, double height)
{
    onGui([=] {
        Control* c = findControl(form, id);
        if (c && c->widget && c->kind != ControlKind::StatusBar)
            c->widget->setGeometry(columnsToPixels(column), rowsToPixels(row), columnsToPixels(width),
                                   rowsToPixels(height));
    });
}

bool controlExists(const std::string& form, int id)
{
    return readOnGui<bool>([&] { return findControl(form, id) != nullptr; });
}

std::vector<int> controlIds(const std::string& form)
{
    return readOnGui<std::vector<int>>([&] {
        std::vector<int> ids;
        if (Form* f = findForm(form)) {
            ids.reserve(f->controls.size());
            for (const auto& entry : f->controls)
                ids.push_back(entry.first);
        }
        return ids;
    });
}

std::vector<int> controlsOfKind(const std::string& form, ControlKind kind)
{
    return readOnGui<std::vector<int>>([&] {
        std::vector<int> ids;
        if (Form* f = findForm(form))
            for (const auto& [id, c] : f->controls)
                if (c.kind == kind)
                    ids.push_back(id);
        return ids;
    });
}

std::string controlProperties(const std::string& form, int id)
{
    return readOnGui<std::string>([&] {
        Control* c = findControl(form, id);
        return c ? c->properties : std::string();
    });
}

void setText(const std::string& form, int id, const std::string& text)
{
    onGui([=] {
        if (id == 0) {
            if (QWidget* w = widgetOf(form, 0))
                w->setWindowTitle(toQt(text));
        } else if (Control* c = findControl(form, id)) {
            setWidgetText(*c, text);
        }
    });
}

std::string controlText(const std::string& form, int id)
{
    return readOnGui<std::string>([&]() -> std::string {
        if (id == 0) {
            QWidget* w = widgetOf(form, 0);
            return w ? fromQt(w->windowTitle()) : std::string();
        }
        Control* c = findControl(form, id);
        return c ? widgetText(*c) : std::string();
    });
}

void enable(const std::string& form, int id, bool on)
{
    onGui([=] {
        if (QWidget* w = widgetOf(form, id))
            w->setEnabled(on);
    });
}

bool isEnabled(const std::string& form, int id)
{
    return readOnGui<bool>([&] {
        QWidget* w = widgetOf(form, id);
        return w && w->isEnabled();
    });
}

void show(const std::string& form, int id, bool on)
{
    onGui([=] {
        Form* f = findForm(form);
        if (!f)
            return;
        if (id == 0) {
            if (f->window && !f->closing)
                f->window->setVisible(on);
            return;
        }
        if (Control* c = findControl(*f, id)) {
            c->wantVisible = on;
            applyVisibility(*f, *c);
        }
    });
}

bool isVisible(const std::string& form, int id)
{
    return readOnGui<bool>([&] {
        Form* f = findForm(form);
        if (!f || f->closing)
            return false;
        if (id == 0)
            return f->window && f->window->isVisible();
        Control* c = findControl(*f, id);
        return c && c->wantVisible && layerShown(*f, c->layer);
    });
}

void labelTextAtTop(const std::string& form, int id)
{
    onGui([=] {
        if (auto* l = qobject_cast<QLabel*>(widgetOf(form, id)))
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    });
}

void labelTextCentred(const std::string& form, int id)
{
    onGui([=] {
        if (auto* l = qobject_cast<QLabel*>(widgetOf(form, id)))
            l->setAlignment(Qt::AlignCenter);
    });
}

void labelTextFitsItsWidth(const std::string& form, int id)
{
    onGui([=] {
        auto* l = qobject_cast<QLabel*>(widgetOf(form, id));
        if (!l || l->property("kitFitLabelText").value<QObject*>())
            return;
        auto* fit = new detail::FitLabelText(l);
        l->setProperty("kitFitLabelText", QVariant::fromValue(static_cast<QObject*>(fit)));
        l->installEventFilter(fit);
        fit->fit();
    });
}

void setReadOnly(const std::string& form, int id, bool on)
{
    onGui([=] {
        QWidget* w = widgetOf(form, id);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(on);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            t->setReadOnly(on);
        else
            return;
        // a box that takes no typing is passed over by Tab
        w->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    });
}

void setColors(const std::string& form, int id, int foreground, int background)
{
    onGui([=] {
        QWidget* w = widgetOf(form, id);
        if (!w)
            return;
        if (Control* c = id ? findControl(form, id) : nullptr) {
            if (foreground >= 0)
                c->foreground = foreground;
            if (background >= 0)
                c->background = background;
        }
        QPalette pal = w->palette();
        // a check box's or option button's own box keeps its look (keepIndicatorLook)
        const bool indicator = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
        if (foreground >= 0) {
            QColor fg = colorFor(foreground);
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                if (!indicator || role != QPalette::Text)
                    pal.setColor(role, fg);
        }
        if (background >= 0) {
            QColor bg = colorFor(background);
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                if (!indicator || role != QPalette::Base)
                    pal.setColor(role, bg);
            w->setAutoFillBackground(true);
        }
        // a text in colours too close to each other is drawn in a readable
        // ink; a control that leaves its ground to what lies under it (a
        // label without a colour of its own) keeps the text colour it was given
        detail::readableText(pal, w->isWindow() || w == widgetOf(form, 0) || w->autoFillBackground());
        // (a label or a text box: no text of its own or of a control inside
        // it on a button's face, whose disabled look is then not worked out)
        detail::readableDisabledText(pal, !qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w));
        if (auto* tree = qobject_cast<QTreeView*>(w)) {
            // a list's colours are its rows' colours: the header keeps its own
            QPalette rows = tree->palette();
            if (foreground >= 0)
                rows.setColor(QPalette::Text, colorFor(foreground));
            if (background >= 0)
                rows.setColor(QPalette::Base, colorFor(background));
            detail::readableText(rows, true);
            detail::readableDisabledText(rows);
            tree->setPalette(rows);
            tree->header()->setPalette(QApplication::palette());
            return;
        }
        w->setPalette(pal);
    });
}

void setFont(const std::string& form, int id, int font)
{
    onGui([=] {
        if (QWidget* w = widgetOf(form, id)) {
            w->setFont(fontFor(font));
            if (Control* c = id ? findControl(form, id) : nullptr)
                c->font = font;
        }
    });
}

void setTooltip(const std::string& form, int id, const std::string& text)
{
    onGui([=] {
        if (Control* c = findControl(form, id)) {
            c->hasTooltip = true;
            c->tooltip = text;
        }
    });
}

namespace {
void relayer(const std::string& form, const std::function<void(Form&)>& change)
{
    Form* f = findForm(form);
    if (!f)
        return;
    change(*f);
    for (auto& [id, c] : f->controls)
        applyVisibility(*f, c);
}
} // namespace

void displayLayer(const std::string& form, int layer)
{
    onGui([=] {
        if (Form* f = findForm(form))
            makeLaterLayers(*f, layer);
        relayer(form, [layer](Form& f) {
            f.hiddenLayers.clear();
            for (auto& [id, c] : f.controls)
                if (c.layer != 0 && c.layer != layer)
                    f.hiddenLayers.insert(c.layer);
            for (const LaterLayer& later : f.laterLayers)
                if (later.layer != layer)
                    f.hiddenLayers.insert(later.layer);
        });
    });
}

void showLayer(const std::string& form, int layer)
{
    onGui([=] {
        if (Form* f = findForm(form))
            makeLaterLayers(*f, layer);
        relayer(form, [layer](Form& f) { f.hiddenLayers.erase(layer); });
    });
}

void hideLayer(const std::string& form, int layer)
{
    onGui([=] {
        if (layer != 0)
            relayer(form, [layer](Form& f) { f.hiddenLayers.insert(layer); });
    });
}

bool layerVisible(const std::string& form, int layer)
{
    return readOnGui<bool>([&] {
        Form* f = findForm(form);
        return f && layerShown(*f, layer);
    });
}

void addItem(const std::string& form, int id, const std::string& text)
{
    onGui([=] {
        Control* c = findControl(form, id);
        if (!c || !c->widget)
            return;
        Silent quiet;
        if (c->kind == ControlKind::ComboBox)
            static_cast<QComboBox*>(c->widget.data())->addItem(toQt(text));
        else if (c->kind == ControlKind::ListBox)
            static_cast<QListWidget*>(c->widget.data())->addItem(toQt(text));
        else if (c->kind == ControlKind::TabStrip)
            static_cast<QTabBar*>(c->widget.data())->addTab(toQt(text));
    });
}

void addItems(const std::string& form, int id, const std::vector<std::string>& texts)
{
    if (texts.empty())
        return;
    onGui([=] {
        Control* c = findControl(form, id);
        if (!c || !c->widget)
            return;
        QStringList list;
        list.reserve(static_cast<qsizetype>(texts.size()));
        for (const std::string& text : texts)
            list.push_back(toQt(text));
        Silent quiet;
        if (c->kind == ControlKind::ComboBox)
            static_cast<QComboBox*>(c->widget.data())->addItems(list);
        else if (c->kind == ControlKind::ListBox)
            static_cast<QListWidget*>(c->widget.data())->addItems(list);
        else if (c->kind == ControlKind::TabStrip)
            for (const QString& text : list)
                static_cast<QTabBar*>(c->widget.data())->addTab(text);
    });
}

void clearItems(const std::string& form, int id)
{
    onGui([=] {
        Control* c = findControl(form, id);
        if (!c || !c->widget)
            return;
        Silent quiet;
        if (c->kind == ControlKind::ComboBox)
            static_cast<QComboBox*>(c->widget.data())->clear();
        else if (c->kind == ControlKind::ListBox)
            static_cast<QListWidget*>(c->widget.data())->clear();
        else if (c->kind == ControlKind::TabStrip) {
            auto* tabs = static_cast<QTabBar*>(c->widget.data());
            while (tabs->count() > 0)
                tabs->removeTab(tabs->count() - 1);
        }
    });
}

void setItems(const std::string& form, int id, const std::vector<std::string>& texts)
{
    // (cleared, then filled in one insertion)
    clearItems(form, id);
    addItems(form, id, texts);
}

std::vector<std::string> items(const std::string& form, int id)
{
    return readOnGui<std::vector<std::string>>([&] {
        std::vector<std::string> out;
        Control* c = findControl(form, id);
        if (!c || !c->widget)
            return out;
        if (c->kind == ControlKind::ComboBox) {
            auto* w = static_cast<QComboBox*>(c->widget.data());
            for (int i = 0; i < w->count(); ++i)
                out.push_back(fromQt(w->itemText(i)));
        } else if (c->kind == ControlKind::ListBox) {
            auto* w = static_cast<QListWidget*>(c->widget.data());
            for (int i = 0; i < w->count(); ++i)
                out.push_back(fromQt(w->item(i)->text()));
        } else if (c->kind == ControlKind::TabStrip) {
            auto* w = static_cast<QTabBar*>(c->widget.data());
            for (int i = 0; i < w->count(); ++i)
                out.push_back(fromQt(w->tabText(i)));
        }
        return out;
    });
}

int itemCount(const std::string& form, int id)
{
    return static_cast<int>(items(form, id).size());
}

std::string itemText(const std::string& form, int id, int index)
{
    auto all = items(form, id);
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : std::string();
}

void selectItem(const std::string& form, int id, int index)
{
    onGui([=] {
        Control* c = findControl(form, id);
        if (!c || !c->widget)
            return;
        Silent quiet;
        if (c->kind == ControlKind::ComboBox)
            static_cast<QComboBox*>(c->widget.data())->setCurrentIndex(index);
        else if (c->kind == ControlKind::ListBox)
            static_cast<QListWidget*>(c->widget.data())->setCurrentRow(index);
        else if (c->kind == ControlKind::TabStrip)
            static_cast<QTabBar*>(c->widget.data())->setCurrentIndex(index);
    });
}

int selectedIndex(const std::string& form, int id)
{
    return readOnGui<int>([&] {
        Control* c = findControl(form, id);
        if (!c || !c->widget)
            return -1;
        if (c->kind == ControlKind::ComboBox)
            return static_cast<QComboBox*>(c->widget.data())->currentIndex();
        if (c->kind == ControlKind::ListBox)
            return static_cast<QListWidget*>(c->widget.data())->currentRow();
        if (c->kind == ControlKind::TabStrip)
            return static_cast<QTabBar*>(c->widget.data())->currentIndex();
        return -1;
    });
}

void setItemMarking(const std::string& form, int id, bool on)
{
    onGui([=] {
        Control* c = findControl(form, id);
        if (!c || !c->widget || c->kind != ControlKind::ListBox)
            return;
        auto* list = static_cast<QListWidget*>(c->widget.data());
        Silent quiet;
        list->clearSelection();
        list->setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    });
}

void setItemMarked(const std::string& form, int id, int index, bool on)
{
    onGui([=] {
        Control* c = findControl(form, id);
        if (!c || !c->widget || c->kind != ControlKind::ListBox)
            return;
        auto* list = static_cast<QListWidget*>(c->widget.data());
        if (list->selectionMode() != QAbstractItemView::MultiSelection || index < 0 || index >= list->count())
            return;
        Silent quiet;
        list->item(index)->setSelected(on);
    });
}

std::vector<int> markedItems(const std::string& form, int id)
{
    return readOnGui<std::vector<int>>([&] {
        std::vector<int> out;
        Control* c = findControl(form, id);
        if (!c || !c->widget || c->kind != ControlKind::ListBox)
            return out;
        auto* list = static_cast<QListWidget*>(c->widget.data());
        if (list->selectionMode() != QAbstractItemView::MultiSelection)
            return out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                out.push_back(i);
        return out;
    });
}

void setChecked(const std::string& form, int id, bool on)
{
    onGui([=] {
        Control* c = findControl(form, id);
        if (c && c->widget && (c->kind == ControlKind::CheckBox || c->kind == ControlKind::OptionButton)) {
            Silent quiet;
            static_cast<QAbstractButton*>(c->widget.data())->setChecked(on);
        }
    });
}

bool isChecked(const std::string& form, int id)
{
    return readOnGui<bool>([&] {
        Control* c = findControl(form, id);
        return c && c->widget && (c->kind == ControlKind::CheckBox || c->kind == ControlKind::OptionButton) &&
               static_cast<QAbstractButton*>(c->widget.data())->isChecked();
    });
}

void setProgressRange(const std::string& form, int id, int minimum, int maximum)
{
    onGui([=] {
        if (auto* w = widgetAs<QProgressBar>(form, id, ControlKind::ProgressBar))
            w->setRange(minimum, maximum);
    });
}

void setProgress(const std::string& form, int id, int value)
{
    onGui([=] {
        if (auto* w = widgetAs<QProgressBar>(form, id, ControlKind::ProgressBar))
            w->setValue(std::clamp(value, w->minimum(), w->maximum()));
    });
}

int progress(const std::string& form, int id)
{
    return readOnGui<int>([&] {
        auto* w = widgetAs<QProgressBar>(form, id, ControlKind::ProgressBar);
        return w ? w->value() : 0;
    });
}

} // namespace kit

namespace kit {

using namespace detail;

void setSliderRange(const std::string& form, int id, int minimum, int maximum)
{
    onGui([=] {
        if (auto* w = widgetAs<QSlider>(form, id, ControlKind::Slider)) {
            Silent quiet;
            w->setRange(minimum, std::max(minimum, maximum));
        }
    });
}

void setSliderTicks(const std::string& form, int id, int interval)
{
    onGui([=] {
        if (auto* w = widgetAs<QSlider>(form, id, ControlKind::Slider)) {
            w->setTickInterval(std::max(0, interval));
            w->setTickPosition(interval > 0 ? QSlider::TicksBelow : QSlider::NoTicks);
            if (interval > 0)
                w->setPageStep(interval);
        }
    });
}

void setSliderValue(const std::string& form, int id, int value)
{
    onGui([=] {
        if (auto* w = widgetAs<QSlider>(form, id, ControlKind::Slider)) {
            Silent quiet;
            w->setValue(value);
        }
    });
}

int sliderValue(const std::string& form, int id)
{
    return readOnGui<int>([&] {
        auto* w = widgetAs<QSlider>(form, id, ControlKind::Slider);
        return w ? w->value() : 0;
    });
}

int sliderTicks(const std::string& form, int id)
{
    return readOnGui<int>([&] {
        auto* w = widgetAs<QSlider>(form, id, ControlKind::Slider);
        return w && w->tickPosition() != QSlider::NoTicks ? w->tickInterval() : 0;
    });
}

void scrollToEnd(const std::string& form, int id)
{
    onGui([=] {
        QAbstractScrollArea* area = nullptr;
        if (auto* t = widgetAs<QPlainTextEdit>(form, id, ControlKind::MultiLineText)) {
            t->moveCursor(QTextCursor::End);
            t->ensureCursorVisible();
            area = t;
        } else if (auto* l = qobject_cast<QListWidget*>(widgetOf(form, id))) {
            l->scrollToBottom();
            area = l;
        }
        if (area)
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    });
}

bool scrolledToEnd(const std::string& form, int id)
{
    return readOnGui<bool>([&] {
        QAbstractScrollArea* area = widgetAs<QPlainTextEdit>(form, id, ControlKind::MultiLineText);
        if (!area)
            area = qobject_cast<QListWidget*>(widgetOf(form, id));
        return area && area->verticalScrollBar()->value() == area->verticalScrollBar()->maximum();
    });
}

void setTextSelection(const std::string& form, int id, int start, int length)
{
    onGui([=] {
        if (auto* w = widgetAs<QLineEdit>(form, id, ControlKind::TextBox)) {
            int s = std::clamp(start, 0, static_cast<int>(w->text().size()));
            w->setSelection(s, std::clamp(length, 0, static_cast<int>(w->text().size()) - s));
        } else if (auto* t = widgetAs<QPlainTextEdit>(form, id, ControlKind::MultiLineText)) {
            QTextCursor cur = t->textCursor();
            int size = static_cast<int>(t->toPlainText().size());
            int s = std::clamp(start, 0, size);
            cur.setPosition(s);
            cur.setPosition(std::clamp(s + std::max(0, length), 0, size), QTextCursor::KeepAnchor);
            t->setTextCursor(cur);
        }
    });
}

void textSelection(const std::string& form, int id, int& start, int& length)
{
    auto [s, n] = readOnGui<std::pair<int, int>>([&]() -> std::pair<int, int> {
        if (auto* w = widgetAs<QLineEdit>(form, id, ControlKind::TextBox))
            return w->hasSelectedText() ? std::pair<int, int>(w->selectionStart(), w->selectionLength())
                                        : std::pair<int, int>(w->cursorPosition(), 0);
        if (auto* t = widgetAs<QPlainTextEdit>(form, id, ControlKind::MultiLineText)) {
            QTextCursor cur = t->textCursor();
            return {cur.selectionStart(), cur.selectionEnd() - cur.selectionStart()};
        }
        return {0, 0};
    });
    start = s;
    length = n;
}

std::string selectedText(const std::string& form, int id)
{
    return readOnGui<std::string>([&]() -> std::string {
        if (auto* w = widgetAs<QLineEdit>(form, id, ControlKind::TextBox))
            return fromQt(w->selectedText());
        if (auto* t = widgetAs<QPlainTextEdit>(form, id, ControlKind::MultiLineText)) {
            QString sel = t->textCursor().selectedText();
            sel.replace(QChar(0x2029), QChar('\n')); // paragraph separators are line ends
            return fromQt(sel);
        }
        return {};
    });
}

CaretLine caretLine(const std::string& form, int id)
{
    return readOnGui<CaretLine>([&]() -> CaretLine {
        CaretLine out;
        if (auto* t = widgetAs<QPlainTextEdit>(form, id, ControlKind::MultiLineText)) {
            const QTextCursor cur = t->textCursor();
            const QString line = cur.block().text();
            const int column = std::clamp(cur.positionInBlock(), 0, static_cast<int>(line.size()));
            out.text = fromQt(line);
            out.at = static_cast<int>(fromQt(line.left(column)).size());
        }
        return out;
    });
}

void replaceSelection(const std::string& form, int id, const std::string& text)
{
    onGui([=] {
        Silent quiet;
        if (auto* w = widgetAs<QLineEdit>(form, id, ControlKind::TextBox))
            w->insert(toQt(text));
        else if (auto* t = widgetAs<QPlainTextEdit>(form, id, ControlKind::MultiLineText))
            t->insertPlainText(toQt(text));
    });
}

bool pagerHost(const std::string& form, int id, const std::string& childForm)
{
    auto host = [=]() -> bool {
        auto* area = widgetAs<QScrollArea>(form, id, ControlKind::Pager);
        Form* child = findForm(childForm);
        Form* owner = findForm(form);
        if (!area || !child || child->closing || !child->window || !owner || child == owner)
            return false;
        QWidget* page = child->window;
        QSize size = page->size();
        child->parent = owner->name; // the page is unloaded with its host
        // The form was shown as a window of its own. Made a child of the
        // pager's view in one step, it gives up that window's native window;
        // one kept would still take the window system's late report of its
        // old place and move the page off the pager's corner. The previous
        // page (if any) goes with its widget.
        // The window it was took the activation when it was shown (the
        // window system may report that only later, for a window gone by
        // then): the window that had it gets it back, or the window that now
        // holds the page when that was the page's.
        QWidget* active = QApplication::activeWindow();
        area->setWidget(page);
        page->resize(size);
        page->show();
        area->setProperty("kitPage", toQt(child->name));
        QWidget* back = active == page ? area->window() : active;
        if (back && back != page && back->isVisible())
            back->activateWindow();
        return true;
    };
    if (isGuiThreadNow())
        return host();
    enqueue([host] { host(); });
    return true;
}

std::string pagerPage(const std::string& form, int id)
{
    return readOnGui<std::string>([&]() -> std::string {
        auto* area = widgetAs<QScrollArea>(form, id, ControlKind::Pager);
        if (!area || !area->widget())
            return {};
        return fromQt(area->property("kitPage").toString());
    });
}

void pagerScroll(const std::string& form, int id, int x, int y)
{
    onGui([=] {
        if (auto* area = widgetAs<QScrollArea>(form, id, ControlKind::Pager)) {
            area->horizontalScrollBar()->setValue(x);
            area->verticalScrollBar()->setValue(y);
        }
    });
}

void pagerScrollOf(const std::string& form, int id, int& x, int& y)
{
    QPoint p = readOnGui<QPoint>([&] {
        auto* area = widgetAs<QScrollArea>(form, id, ControlKind::Pager);
        if (!area)
            return QPoint();
        // where the pager stands on its page: the page's point the pager
        // shows at its top left corner
        if (QWidget* page = area->widget())
            return -page->pos();
        return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    });
    x = p.x();
    y = p.y();
}

} // namespace kit
