// The test driver: acting as the user on forms and controls, and rendering them.
#include "kit/testdriver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QTreeView>
#include <QWheelEvent>
#include <QWindow>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPixmap>
#include <QScreen>
#include <QPointer>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "kit/detail/core.h"
#include "kit/input.h"
#include "kit/threads.h"

namespace kit::test {

using namespace kit::detail;

namespace {
// A control the user can reach: it exists, is shown (with its layer) and enabled.
Control* reachable(const std::string& form, int id)
{
    Form* f = findForm(form);
    if (!f || f->closing)
        return nullptr;
    Control* c = findControl(*f, id);
    if (!c || !c->widget || !c->wantVisible || !layerShown(*f, c->layer) || !c->widget->isEnabled())
        return nullptr;
    return c;
}
} // namespace

int sendEvent(const std::string& form, int control, int event, int value)
{
    return kit::send(form, control, event, value);
}

void postEvent(const std::string& form, int control, int event, int value)
{
    kit::post(form, control, event, value);
}

bool click(const std::string& form, int control)
{
    checkGuiThread("click");
    Control* c = reachable(form, control);
    if (!c)
        return false;
    switch (c->kind) {
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        static_cast<QAbstractButton*>(c->widget.data())->click();
        return true;
    default:
        return false;
    }
}

bool chooseItem(const std::string& form, int control, int index)
{
    checkGuiThread("chooseItem");
    Control* c = reachable(form, control);
    if (!c)
        return false;
    QWidget* w = c->widget;
    switch (c->kind) {
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        if (index < 0 || index >= combo->count())
            return false;
        combo->setCurrentIndex(index);
        emit combo->activated(index); // what the drop-down list emits when the user picks
        return true;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        if (index < 0 || index >= list->count())
            return false;
        list->setCurrentRow(index);
        return true;
    }
    case ControlKind::TabStrip: {
        auto* tabs = static_cast<QTabBar*>(w);
        if (index < 0 || index >= tabs->count())
            return false;
        tabs->setCurrentIndex(index);
        return true;
    }
    default:
        return false;
    }
}

bool typeText(const std::string& form, int control, const std::string& text)
{
    checkGuiThread("typeText");
    Control* c = reachable(form, control);
    if (!c || (c->kind != ControlKind::TextBox && c->kind != ControlKind::MultiLineText))
        return false;
    QWidget* w = c->widget;
    QPointer<QWidget> guard(w);
    w->setFocus();
    {
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(w, &end);
    }
    for (QChar ch : toQt(text)) {
        if (!guard)
            return false;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
    return true;
}

bool closeBox(const std::string& form)
{
    checkGuiThread("closeBox");
    Form* f = findForm(form);
    if (!f || f->closing || !f->window)
        return false;
    f->window->close(); // the window system's close: event 59, then the unload unless refused
    return true;
}

bool windowManagerClose(const std::string& form)
{
    checkGuiThread("windowManagerClose");
    Form* f = findForm(form);
    if (!f || f->closing || !f->window || !f->window->windowHandle())
        return false;
    QCloseEvent close;
    QCoreApplication::sendEvent(f->window->windowHandle(), &close);
    return true;
}

std::string hoverTooltip(const std::string& form, int control)
{
    checkGuiThread("hoverTooltip");
    Form* f = findForm(form);
    Control* c = f ? findControl(*f, control) : nullptr;
    if (!c || !c->hasTooltip)
        return {};
    return tooltipRequest(*f, *c);
}

namespace {
Qt::MouseButton qtButton(int button)
{
    return button == ButtonRight ? Qt::RightButton : button == ButtonMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

// Sends a mouse event to the widget that takes the control's pointer events.
bool sendMouse(const std::string& form, int control, QEvent::Type type, int x, int y, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    Control* c = reachable(form, control);
    if (!c)
        return false;
    QWidget* target = pointerTarget(*c);
    QPointF at = QPointF(target->mapFrom(c->widget.data(), QPoint(x, y)));
    QMouseEvent me(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &me);
    return true;
}
} // namespace

struct PreparedMoves {
    std::string form;
    int control = 0;
    std::vector<std::unique_ptr<QMouseEvent>> events;
};

std::shared_ptr<PreparedMoves> prepareMoves(const std::string& form, int control,
                                            const std::vector<std::pair<int, int>>& places)
{
    checkGuiThread("prepareMoves");
    auto moves = std::make_shared<PreparedMoves>();
    moves->form = form;
    moves->control = control;
    Control* c = reachable(form, control);
    if (!c)
        return moves;
    QWidget* target = pointerTarget(*c);
    moves->events.reserve(places.size());
    for (const auto& [x, y] : places) {
        QPointF at = QPointF(target->mapFrom(c->widget.data(), QPoint(x, y)));
        moves->events.push_back(std::make_unique<QMouseEvent>(QEvent::MouseMove, at, target->mapToGlobal(at),
                                                              Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    }
    return moves;
}

int deliverMoves(const PreparedMoves& moves)
{
    checkGuiThread("deliverMoves");
    Control* c = reachable(moves.form, moves.control);
    if (!c)
        return 0;
    QPointer<QWidget> target = pointerTarget(*c);
    int delivered = 0;
    for (const auto& e : moves.events) {
        if (!target) // the program's answer may have closed the form
            break;
        controlInputEvent(moves.form, moves.control, target.data(), e.get());
        ++delivered;
    }
    return delivered;
}

bool pointerEnter(const std::string& form, int control, int x, int y)
{
    checkGuiThread("pointerEnter");
    Control* c = reachable(form, control);
    if (!c)
        return false;
    QEnterEvent ee(QPointF(x, y), QPointF(x, y), c->widget->mapToGlobal(QPointF(x, y)));
    QCoreApplication::sendEvent(c->widget, &ee);
    return true;
}

bool pointerLeave(const std::string& form, int control)
{
    checkGuiThread("pointerLeave");
    Control* c = reachable(form, control);
    if (!c)
        return false;
    QEvent le(QEvent::Leave);
    QCoreApplication::sendEvent(c->widget, &le);
    return true;
}

bool pointerMove(const std::string& form, int control, int x, int y, int buttons)
{
    checkGuiThread("pointerMove");
    Qt::MouseButtons held;
    if (buttons & ButtonLeft)
        held |= Qt::LeftButton;
    if (buttons & ButtonRight)
        held |= Qt::RightButton;
    if (buttons & ButtonMiddle)
        held |= Qt::MiddleButton;
    return sendMouse(form, control, QEvent::MouseMove, x, y, Qt::NoButton, held);
}

bool pointerPress(const std::string& form, int control, int x, int y, int button)
{
    checkGuiThread("pointerPress");
    return sendMouse(form, control, QEvent::MouseButtonPress, x, y, qtButton(button), qtButton(button));
}

bool pointerRelease(const std::string& form, int control, int x, int y, int button)
{
    checkGuiThread("pointerRelease");
    return sendMouse(form, control, QEvent::MouseButtonRelease, x, y, qtButton(button), Qt::NoButton);
}

bool pointerDoubleClick(const std::string& form, int control, int x, int y)
{
    checkGuiThread("pointerDoubleClick");
    return sendMouse(form, control, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton) &&
           sendMouse(form, control, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton) &&
           sendMouse(form, control, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton) &&
           sendMouse(form, control, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
}

bool textPlace(const std::string& form, int control, const std::string& text, int& x, int& y)
{
    checkGuiThread("textPlace");
    Control* c = reachable(form, control);
    auto* edit = c ? qobject_cast<QPlainTextEdit*>(c->widget.data()) : nullptr;
    if (!edit || text.empty())
        return false;
    const QTextCursor found = edit->document()->find(QString::fromStdString(text));
    if (found.isNull())
        return false;
    // scrolled to the text, the caret left where it was
    const QTextCursor kept = edit->textCursor();
    edit->setTextCursor(found);
    edit->ensureCursorVisible();
    const int scrolled = edit->verticalScrollBar()->value();
    QTextCursor start = found, end = found;
    start.setPosition(found.selectionStart());
    end.setPosition(found.selectionEnd());
    const QRect a = edit->cursorRect(start), b = edit->cursorRect(end);
    const QPoint middle = a.top() == b.top() ? QPoint((a.left() + b.left()) / 2, a.center().y())
                                             : QPoint(a.left() + 4, a.center().y());
    edit->setTextCursor(kept);
    edit->verticalScrollBar()->setValue(scrolled);
    const QPoint at = edit->viewport()->mapTo(edit, middle);
    x = at.x();
    y = at.y();
    return true;
}

bool pointerRest(const std::string& form, int control, int x, int y)
{
    checkGuiThread("pointerRest");
    Control* c = reachable(form, control);
    if (!c)
        return false;
    QHelpEvent he(QEvent::ToolTip, QPoint(x, y), c->widget->mapToGlobal(QPoint(x, y)));
    QCoreApplication::sendEvent(c->widget, &he);
    return true;
}

bool wheel(const std::string& form, int control, int x, int y, int turn)
{
    checkGuiThread("wheel");
    Control* c = reachable(form, control);
    if (!c)
        return false;
    QWidget* target = pointerTarget(*c);
    QPointF at = QPointF(target->mapFrom(c->widget.data(), QPoint(x, y)));
    QWheelEvent we(at, target->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &we);
    return true;
}

bool itemPlace(const std::string& form, int control, int item, int& x, int& y)
{
    checkGuiThread("itemPlace");
    Control* c = reachable(form, control);
    if (!c)
        return false;
    QRect r;
    if (auto* list = qobject_cast<QListWidget*>(c->widget.data())) {
        if (item < 0 || item >= list->count())
            return false;
        r = list->visualItemRect(list->item(item));
        r.moveTopLeft(list->viewport()->mapTo(list, r.topLeft()));
    } else if (auto* tree = qobject_cast<QTreeView*>(c->widget.data())) {
        QModelIndex index = tree->model() ? tree->model()->index(item, 0) : QModelIndex();
        if (!index.isValid())
            return false;
        r = tree->visualRect(index);
        r.moveTopLeft(tree->viewport()->mapTo(tree, r.topLeft()));
    } else {
        return false;
    }
    x = r.center().x();
    y = r.center().y();
    return true;
}

bool linkPlace(const std::string& form, int control, const std::string& link, int& x, int& y)
{
    checkGuiThread("linkPlace");
    Control* c = reachable(form, control);
    auto* pane = c ? qobject_cast<QTextEdit*>(c->widget.data()) : nullptr;
    if (!pane || link.empty())
        return false;
    const QString href = toQt(link);
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || !f.charFormat().isAnchor() || f.charFormat().anchorHref() != href)
                continue;
            // between two of the link's characters, whichever the hit takes is the link's
            QTextCursor cursor(pane->document());
            cursor.setPosition(f.position() + f.length() / 2);
            const QPoint at = pane->viewport()->mapTo(pane, pane->cursorRect(cursor).center());
            x = at.x();
            y = at.y();
            return true;
        }
    return false;
}

bool clickItem(const std::string& form, int control, int item)
{
    int x = 0, y = 0;
    return itemPlace(form, control, item, x, y) && pointerPress(form, control, x, y) &&
           pointerRelease(form, control, x, y);
}

bool doubleClickItem(const std::string& form, int control, int item)
{
    int x = 0, y = 0;
    return itemPlace(form, control, item, x, y) && pointerDoubleClick(form, control, x, y);
}

namespace {
// A key pressed and released in the widget, as the window system hands it there.
void sendKey(QWidget* target, int key, int modifiers)
{
    Qt::KeyboardModifiers mods;
    if (modifiers & ModShift)
        mods |= Qt::ShiftModifier;
    if (modifiers & ModControl)
        mods |= Qt::ControlModifier;
    if (modifiers & ModAlt)
        mods |= Qt::AltModifier;
    int qtKey = key;
    QString text;
    switch (key) {
    case KeyEnter: qtKey = Qt::Key_Return; text = QStringLiteral("\r"); break;
    case KeyEscape: qtKey = Qt::Key_Escape; text = QString(QChar(27)); break;
    case KeyTab: qtKey = Qt::Key_Tab; text = QStringLiteral("\t"); break;
    case KeyBackspace: qtKey = Qt::Key_Backspace; break;
    case KeyDelete: qtKey = Qt::Key_Delete; break;
    case KeyLeft: qtKey = Qt::Key_Left; break;
    case KeyRight: qtKey = Qt::Key_Right; break;
    case KeyUp: qtKey = Qt::Key_Up; break;
    case KeyDown: qtKey = Qt::Key_Down; break;
    case KeyHome: qtKey = Qt::Key_Home; break;
    case KeyEnd: qtKey = Qt::Key_End; break;
    case KeyPageUp: qtKey = Qt::Key_PageUp; break;
    case KeyPageDown: qtKey = Qt::Key_PageDown; break;
    default:
        if (key >= KeyF1 && key < KeyF1 + 24) {
            qtKey = Qt::Key_F1 + (key - KeyF1);
        } else if (key >= 'A' && key <= 'Z') {
            // letters by their upper-case code; the text follows the shift key
            qtKey = key;
            text = QString(QChar(modifiers & ModShift ? key : key + 32));
        } else {
            qtKey = key;
            text = QString(QChar(key));
        }
    }
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QCoreApplication::sendEvent(target, &press);
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QCoreApplication::sendEvent(target, &release);
    }
}

// The modal box or dialog waiting for the owner now, none when none waits.
QWidget* waitingBox()
{
    QWidget* box = QApplication::activeModalWidget();
    return box && box->isVisible() ? box : nullptr;
}
} // namespace

bool pressKey(const std::string& form, int control, int key, int modifiers)
{
    checkGuiThread("pressKey");
    Form* f = findForm(form);
    if (!f || f->closing || !f->window)
        return false;
    QWidget* target = nullptr;
    if (control != 0) {
        Control* c = reachable(form, control);
        if (!c)
            return false;
        if (c->widget->focusPolicy() == Qt::NoFocus)
            c->widget->setFocusPolicy(Qt::StrongFocus);
        c->widget->setFocus(Qt::OtherFocusReason);
        target = c->widget;
    } else {
        target = f->window->focusWidget() ? f->window->focusWidget() : f->window.data();
    }
    sendKey(target, key, modifiers);
    return true;
}

std::string waitingBoxTitle()
{
    checkGuiThread("waitingBoxTitle");
    QWidget* box = waitingBox();
    return box ? fromQt(box->windowTitle()) : std::string();
}

bool pressKeyInWaitingBox(int key, int modifiers)
{
    checkGuiThread("pressKeyInWaitingBox");
    QWidget* box = waitingBox();
    if (!box)
        return false;
    // the key goes where the window system hands it: to the focus of the box
    QWidget* focus = QApplication::focusWidget();
    sendKey(focus && focus->window() == box ? focus : box, key, modifiers);
    return true;
}

bool windowManagerCloseWaitingBox()
{
    checkGuiThread("windowManagerCloseWaitingBox");
    QWidget* box = waitingBox();
    if (!box || !box->windowHandle())
        return false;
    QCloseEvent close;
    QCoreApplication::sendEvent(box->windowHandle(), &close);
    return true;
}

int tabFocus(const std::string& form, bool forward)
{
    checkGuiThread("tabFocus");
    Form* f = findForm(form);
    if (!f || f->closing || !f->window)
        return 0;
    QWidget* from = f->window->focusWidget();
    if (!from)
        return 0;
    QWidget* next = from;
    do
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    while (next && next != from &&
           (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(f->window) || !next->isEnabled() ||
            next->window() != f->window.data()));
    if (next)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return kit::focusedControl(form);
}

bool dragAndDrop(const std::string& form, int control, int item, const std::string& targetForm, int target, int x,
                 int y)
{
    checkGuiThread("dragAndDrop");
    Control* c = reachable(form, control);
    if (!c || !dragBegin(form, control, item))
        return false;
    if (target != 0 && !reachable(targetForm, target)) {
        dragCancel();
        return true;
    }
    dragDrop(targetForm, target, QPoint(x, y));
    return true;
}

bool dragAndCancel(const std::string& form, int control, int item)
{
    checkGuiThread("dragAndCancel");
    if (!reachable(form, control) || !dragBegin(form, control, item))
        return false;
    dragCancel();
    return true;
}

bool moveSlider(const std::string& form, int control, int value)
{
    checkGuiThread("moveSlider");
    Control* c = reachable(form, control);
    if (!c || c->kind != ControlKind::Slider)
        return false;
    auto* s = static_cast<QSlider*>(c->widget.data());
    s->setSliderDown(true);
    s->setValue(value);
    s->setSliderDown(false); // the knob is let go
    return true;
}

bool sizeForm(const std::string& form, int width, int height)
{
    checkGuiThread("sizeForm");
    Form* f = findForm(form);
    if (!f || f->closing || !f->window)
        return false;
    f->window->resize(width, height);
    if (!f->window->isVisible()) {
        QResizeEvent re(QSize(width, height), f->window->size());
        QCoreApplication::sendEvent(f->window, &re);
    }
    return true;
}

bool maximiseForm(const std::string& form)
{
    checkGuiThread("maximiseForm");
    Form* f = findForm(form);
    if (!f || f->closing || !f->window)
        return false;
    f->window->setWindowState(f->window->windowState() | Qt::WindowMaximized);
    return true;
}

void waitIdle()
{
    checkGuiThread("waitIdle");
    int quietRounds = 0;
    while (quietRounds < 2) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        long ran = drainQueue();
        // an answer a worker still owes the GUI thread (kit::answerAwaited)
        // keeps it busy, and so does a window's fade under way
        const bool awaited = answersAwaited() > 0 || fadesUnderway() > 0;
        quietRounds = (ran == 0 && queuedCalls() == 0 && !awaited) ? quietRounds + 1 : 0;
        if (awaited && ran == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

long pendingCalls()
{
    return queuedCalls();
}

long msToNextTimerTick()
{
    checkGuiThread("msToNextTimerTick");
    long next = -1;
    for (const auto& f : formTable()) {
        if (f->closing)
            continue;
        for (const auto& [number, timer] : f->timers) {
            if (!timer || !timer->isActive())
                continue;
            const long left = std::max(0, timer->remainingTime());
            if (next < 0 || left < next)
                next = left;
        }
    }
    return next;
}

bool renderPng(const std::string& form, const std::string& path)
{
    checkGuiThread("renderPng");
    Form* f = findForm(form);
    if (!f || f->closing || !f->window)
        return false;
    QPixmap shot = f->window->grab();
    return !shot.isNull() && shot.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

std::vector<std::string> takeCreatedForms()
{
    checkGuiThread("takeCreatedForms");
    std::vector<std::string> out;
    out.swap(createdForms());
    return out;
}

std::vector<std::string> topLevelWindows()
{
    checkGuiThread("topLevelWindows");
    std::vector<std::string> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->isWindow())
            continue;
        std::string name;
        for (auto& f : formTable())
            if (!f->closing && f->window == w)
                name = f->name;
        if (name.empty())
            name = std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
        out.push_back(name);
    }
    return out;
}

namespace {
// Whether the window is a form's.
bool formOfWindow(QWidget* w)
{
    for (auto& f : formTable())
        if (!f->closing && f->window == w)
            return true;
    return false;
}
} // namespace

std::string activeForm()
{
    checkGuiThread("activeForm");
    QWidget* active = QApplication::activeWindow();
    for (auto& f : formTable())
        if (!f->closing && active && f->window == active)
            return f->name;
    return {};
}

bool activateForm(const std::string& form)
{
    checkGuiThread("activateForm");
    Form* f = findForm(form);
    if (!f || f->closing || !f->window || !f->window->isVisible())
        return false;
    f->window->raise();
    f->window->activateWindow();
    if (QWindow* handle = f->window->windowHandle())
        handle->requestActivate();
    for (int pass = 0; pass < 200 && QApplication::activeWindow() != f->window; ++pass)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return QApplication::activeWindow() == f->window;
}

bool renderScreenPng(const std::string& path)
{
    checkGuiThread("renderScreenPng");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    if (QGuiApplication::platformName() != "offscreen") {
        const QPixmap shot = screen->grabWindow(0);
        return !shot.isNull() && shot.save(QString::fromLocal8Bit(path.c_str()), "PNG");
    }
    // the offscreen desktop keeps no picture of its own: the windows are drawn
    // where they stand, the forms in the order they were made, the active
    // window over them and other windows (dialogs) last
    std::vector<QWidget*> order;
    for (auto& f : formTable())
        if (!f->closing && f->window && f->window->isWindow() && f->window->isVisible())
            order.push_back(f->window);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && std::find(order.begin(), order.end(), w) == order.end())
            order.push_back(w);
    if (QWidget* active = QApplication::activeWindow()) {
        const auto at = std::find(order.begin(), order.end(), active);
        if (at != order.end() && formOfWindow(active)) {
            order.erase(at);
            // after the forms, before the other windows
            auto firstOther = std::find_if(order.begin(), order.end(), [](QWidget* w) { return !formOfWindow(w); });
            order.insert(firstOther, active);
        }
    }
    QPixmap shot(screen->geometry().size());
    shot.fill(QColor(0, 0, 0));
    QPainter painter(&shot);
    // each window drawn straight into the picture where it stands (not into
    // a picture of its own first, which took a second window-sized image)
    for (QWidget* w : order)
        w->render(&painter, w->geometry().topLeft() - screen->geometry().topLeft());
    painter.end();
    return shot.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

void closeAllForms()
{
    checkGuiThread("closeAllForms");
    for (;;) {
        auto& table = formTable();
        Form* open = nullptr;
        for (auto& f : table)
            if (!f->closing) {
                open = f.get();
                break;
            }
        if (!open)
            break;
        closeForm(*open);
    }
    // the windows still fading out go at once
    std::vector<std::string> fading;
    for (auto& f : formTable())
        if (f->closing)
            fading.push_back(f->name);
    for (const auto& name : fading)
        finishUnloading(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kit::test
