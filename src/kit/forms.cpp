// Forms: top-level windows known by name.
#include "kit/forms.h"
#include "kit/formfront.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindowStateChangeEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStatusBar>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "kit/detail/core.h"
#include "kit/detail/surface.h"
#include "kit/detail/widgets.h"
#include "kit/formstyle.h"
#include "kit/input.h"
#include "kit/testdriver.h"
#include "kit/units.h"

namespace kit {
namespace detail {
namespace {

// The stacking of the forms, front to back, as the program made it: a form
// made or brought forward takes the next rank above every other, a form sent
// back the next rank below (the offscreen platform stacks nothing itself).
std::map<const Form*, long>& stackRanks()
{
    static std::map<const Form*, long> ranks;
    return ranks;
}
void stackToFront(const Form* f)
{
    static long top = 0;
    stackRanks()[f] = ++top;
}
void stackToBack(const Form* f)
{
    static long bottom = 0;
    stackRanks()[f] = --bottom;
}

// The stacking as it stood before the window system last made a form active
// and the window manager raised it, with the pointer presses counted until
// then and its time: a click that activates a window judges what it sees by
// the stacking before it (GUI thread only).
struct ActivationRaise {
    std::map<const Form*, long> ranksBefore;
    unsigned pressesBefore = 0;
    std::chrono::steady_clock::time_point at;
    bool seen = false;
};
ActivationRaise gLastActivationRaise;
unsigned gPointerPresses = 0;
std::chrono::steady_clock::time_point gLastPressAt;
// a press that comes this soon after an activation made it
constexpr std::chrono::milliseconds kActivatingPress{250};

} // namespace

bool gRunLoopActive = false; // set by runApplication while its loop runs

namespace {

// The window manager's frame as the latest framed form showed it (GUI thread only).
FrameMargins gFrameSeen;
// Whether the offscreen platform's frames (a border it makes up round every
// window on a screen smaller than the program's windows) are kept on its
// screen: only when a test asks.
bool gOffscreenFramesKept = false;

// The window of a form. Closing from the window system asks the program first
// (event 59); sizing keeps status bars across the bottom and, once the form
// has been shown, tells the program (event 102).
class FormWindow : public QWidget {
public:
    FormWindow(std::string name, QWidget* parent)
        : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), name_(std::move(name))
    {
    }
    bool unloading = false;

    // Runs `then` at the event loop's next turn after the window's first
    // drawing (at the next turn when it has been drawn already).
    void whenDrawn(std::function<void()> then)
    {
        afterDrawn_.push_back(std::move(then));
        if (drawn_)
            runAfterDrawn();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        markDrawn();
    }
    // A window that its controls cover whole with opaque drawing (a canvas
    // under everything) gets no paint event of its own: its first drawing is
    // the one its window system window asks for when it is first exposed.
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        if (!watchingExposure_ && isWindow() && windowHandle()) {
            windowHandle()->installEventFilter(this);
            watchingExposure_ = true;
        }
        if (isWindow()) {
            prepareBuffer();
            // its frame is looked at once the window manager has framed it
            framePending_ = true;
        }
    }
    // Moved by the window system: the window manager framing the window as
    // it shows, or the owner dragging it.
    void moveEvent(QMoveEvent* e) override
    {
        QWidget::moveEvent(e);
        if (framePending_)
            keepFrameOnScreen();
    }
    // The window's buffer made at the window's size as it is shown (its first
    // drawing would make it then) and its pages asked of the system at once:
    // written page by page by that drawing, each page's first write stopped
    // the GUI thread while the system handed it over, and a window's buffer
    // is a thousand pages and more.
    void prepareBuffer()
    {
        QBackingStore* store = backingStore();
        if (!store || size().isEmpty() || store->size() == size())
            return;
        store->resize(size());
        QPaintDevice* device = store->paintDevice();
        if (device && device->devType() == QInternal::Image)
            populatePages(*static_cast<QImage*>(device));
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // the drawing follows at once, within this event's handling: the
        // form counts as drawn from the next turn, unless its own paint came
        // first (what that paint queued, a first-paint watcher's report
        // among it, then keeps its place before the work held for the drawing)
        if (e->type() == QEvent::Expose && !drawn_ && watched == windowHandle() && windowHandle()->isExposed())
            QTimer::singleShot(0, this, [this] { markDrawn(); });
        if (e->type() == QEvent::Expose && framePending_ && watched == windowHandle() && windowHandle()->isExposed())
            keepFrameOnScreen();
        return false;
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (unloading) {
            e->accept();
            return;
        }
        e->ignore();
        Form* f = findForm(name_);
        if (!f || f->closing)
            return;
        if (deliver(f->name, 0, EvCloseRequest, 0, 0) != 0)
            return;
        if ((f = findForm(name_)) != nullptr)
            closeForm(*f);
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        Form* f = findForm(name_);
        if (!f)
            return;
        // the client area of a form that holds child forms follows its size unless placed
        if (auto* area = findChild<QMdiArea*>(QStringLiteral("kitMdiArea"), Qt::FindDirectChildrenOnly);
            area && !area->property("kitPlaced").toBool())
            area->setGeometry(rect());
        for (auto& [id, c] : f->controls)
            if (c.kind == ControlKind::StatusBar && c.widget) {
                int h = c.widget->sizeHint().height();
                c.widget->setGeometry(0, height() - h, width(), h);
            }
        if (f->shown && !f->closing) {
            std::string name = f->name;
            if (!askingLimits_) {
                // the program may answer with new limits (formSetMinMax), which size the form again
                askingLimits_ = true;
                deliver(name, 0, EvSizeLimits, 0, 0);
                askingLimits_ = false;
                if ((f = findForm(name_)) == nullptr || f->closing)
                    return;
                if (size() != e->size())
                    return; // the limits sized it again: that sizing has told the program
            }
            deliver(name, 0, EvSizing, (height() << 16) | (width() & 0xFFFF), 0);
            if ((f = findForm(name_)) != nullptr && !f->closing)
                deliver(name, 0, EvSize, 0, 0);
        }
    }
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
            activatedByWindowSystem();
        if (e->type() != QEvent::WindowStateChange)
            return;
        auto* se = static_cast<QWindowStateChangeEvent*>(e);
        Form* f = findForm(name_);
        if (f && f->shown && !f->closing && (windowState() & Qt::WindowMaximized) &&
            !(se->oldState() & Qt::WindowMaximized))
            deliver(f->name, 0, EvMaximised, 0, 0);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        Form* f = findForm(name_);
        const int key = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ? KeyEnter
                        : e->key() == Qt::Key_Escape                          ? KeyEscape
                                                                               : 0;
        if (f && !f->closing && key != 0 && formKey(*f, key, false))
            return;
        if (f && !f->closing && key == KeyEscape && escapePutsAway(*f)) {
            close(); // the window system's close: the program hears the request and may refuse it
            return;
        }
        QWidget::keyPressEvent(e);
    }

private:
    // A window of its own with no cancel button is put away by Escape as its
    // close box would put it away (the program hears the close request and
    // may keep it): so every window the owner opens can be closed from the
    // program itself, with a window manager's title bar or none. Kept is a
    // window the program keeps from it (formKeptFromEscape): one whose close
    // ends a session, never something a stray Escape should start.
    bool escapePutsAway(const Form& f) const { return isWindow() && !f.keptFromEscape; }

    // Made the active window: a window manager raises the window the owner
    // activates (a click on it), with the windows it owns kept above it, so
    // the program's stacking takes it to the front too. Without one (no
    // frame has been seen) activating raises nothing: the stacking stays as
    // the program made it.
    void activatedByWindowSystem()
    {
        if (gFrameSeen.left == 0 && gFrameSeen.top == 0 && gFrameSeen.right == 0 && gFrameSeen.bottom == 0)
            return;
        Form* f = findForm(name_);
        if (!f || f->closing)
            return;
        gLastActivationRaise = {stackRanks(), gPointerPresses, std::chrono::steady_clock::now(), true};
        stackToFront(f);
        for (auto& o : formTable())
            if (!o->closing && o->window && o->window->isWindow() && o->window->parentWidget() == this)
                stackToFront(o.get());
    }

    // A window that opens or shows again framed by the window manager stands
    // with its whole frame inside the screen's available area: moved into
    // it, and made smaller only where the frame cannot stand in it whole
    // (never below the window's least size). Once the frame is known the
    // window is left where the owner puts it; without a frame (no window
    // manager, a frameless pop-up) the program's own place stands.
    void keepFrameOnScreen()
    {
        QWindow* handle = windowHandle();
        if (!handle || !isVisible() || isMinimized() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        if (!gOffscreenFramesKept && QGuiApplication::platformName() == "offscreen") {
            framePending_ = false;
            return;
        }
        const QMargins m = handle->frameMargins();
        if (m.isNull())
            return;
        framePending_ = false;
        gFrameSeen = {m.left(), m.top(), m.right(), m.bottom()};
        QScreen* s = handle->screen() ? handle->screen() : QGuiApplication::primaryScreen();
        if (!s)
            return;
        const QRect work = s->availableGeometry();
        const QRect frame = handle->geometry().marginsAdded(m);
        if (work.contains(frame))
            return;
        const QSize size(std::max(minimumWidth(), std::min(width(), work.width() - m.left() - m.right())),
                         std::max(minimumHeight(), std::min(height(), work.height() - m.top() - m.bottom())));
        const QSize outer = size.grownBy(m);
        const int x = std::clamp(frame.x(), work.left(), std::max(work.left(), work.right() + 1 - outer.width()));
        const int y = std::clamp(frame.y(), work.top(), std::max(work.top(), work.bottom() + 1 - outer.height()));
        setGeometry(QRect(QPoint(x + m.left(), y + m.top()), size));
    }

    void markDrawn()
    {
        if (drawn_)
            return;
        drawn_ = true;
        if (!afterDrawn_.empty())
            runAfterDrawn();
    }
    void runAfterDrawn()
    {
        // from the next turn: the drawing has reached the screen by then
        QTimer::singleShot(0, this, [this] {
            std::vector<std::function<void()>> run;
            run.swap(afterDrawn_);
            for (auto& f : run)
                f();
        });
    }

    std::string name_;
    bool askingLimits_ = false;
    bool framePending_ = false; // shown, its frame not yet seen
    bool drawn_ = false;
    bool watchingExposure_ = false;
    std::vector<std::function<void()>> afterDrawn_;
};

// Whether the form still stands in the table (the design may unload others).
bool findFormByPointer(const Form* form)
{
    for (auto& f : formTable())
        if (f.get() == form && !f->closing)
            return true;
    return false;
}

// Whether the window manager puts a frame round the window, and the window
// system has not told of it yet (a window not shown yet, or shown but not yet
// framed: the frame comes a moment after the window shows); the frame is
// then taken as the latest framed window showed it. Without a window manager
// no frame has been seen.
bool frameNotYetKnown(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    const bool framed = window->isWindow() && !(window->windowFlags() & Qt::FramelessWindowHint) &&
                        type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
    return framed && window->pos() == window->geometry().topLeft() && (gFrameSeen.left != 0 || gFrameSeen.top != 0);
}

// Puts a window's frame corner at a point (a place of the kit is the
// frame's corner). A framed window is moved by its frame, which the window
// system knows. A window not yet framed is placed by its client corner,
// which the window manager keeps where the program puts it and frames round
// it: that corner stands right and below the point by the frame's margins, so
// the frame's corner comes where it was asked, and a place read back
// (frameCornerOf) and given again stays the same, round after round. Without
// a window manager the client corner is the point.
void moveFrameTo(QWidget* window, QPoint at)
{
    if (!frameNotYetKnown(window)) {
        window->move(at);
        return;
    }
    window->setGeometry(QRect(at + QPoint(gFrameSeen.left, gFrameSeen.top), window->size()));
}

// Where a window's frame corner stands (its client corner less the frame's
// margins while the window system has not told of its frame yet).
QPoint frameCornerOf(const QWidget* window)
{
    if (!frameNotYetKnown(window))
        return window->pos();
    return window->geometry().topLeft() - QPoint(gFrameSeen.left, gFrameSeen.top);
}

// The window a press of the owner's made active, until the window system
// tells of it (its activation comes after the events already queued: the
// release of that click among them, which may open a window).
QPointer<QWidget> gActivationAsked;

// Without a window manager nothing hands a window the program shows the
// keyboard: the window the owner was using keeps it, and a key meant for the
// window now in front of it (Escape on a card opened over the manager
// controls) acts on the one under it. A window shown takes the keyboard, as a
// window manager gives it to a new window, while the program holds the
// keyboard and no box waits for an answer. (The offscreen platform makes
// every window it shows the active one itself.)
void takeKeyboardOnShow(QWidget* w)
{
    if (!w || !w->isWindow() || !w->isVisible() || QGuiApplication::platformName() == "offscreen")
        return;
    if (gFrameSeen.left != 0 || gFrameSeen.top != 0 || gFrameSeen.right != 0 || gFrameSeen.bottom != 0)
        return;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen ||
        w->testAttribute(Qt::WA_ShowWithoutActivating))
        return;
    // the program holds the keyboard, or a click of the owner's on one of its
    // windows has just asked for it
    if (!QApplication::activeWindow() && !(gActivationAsked && gActivationAsked->isVisible()))
        return;
    if (QApplication::activeModalWidget())
        return;
    w->activateWindow();
}

// Where a form stands on the screen as a place of the kit names it: the frame
// corner of a window of its own; for a child in a client area (or any widget
// inside a window) the corner a framed window would have whose client stood
// where the child's client stands.
QPoint screenCornerOf(const QWidget* window)
{
    if (window->isWindow())
        return frameCornerOf(window);
    return window->mapToGlobal(QPoint(0, 0)) - QPoint(gFrameSeen.left, gFrameSeen.top);
}

// a form that came forward (brought forward, or shown while a box waits), kept
// for the box's close to bring forward again in the same order
void noteCameForward(const std::string& name);

// While a modal box or dialog waits for its answer (the application's modal
// widget), every window shown, brought forward or made active behind its
// question stands under it, whatever its kind (a plain window, a dialog, a
// tool window): the box is raised again after that window, turned to it as
// its owner (a window manager keeps a window's own boxes above it) and keeps
// the keyboard. The windows a result fetch reopens would otherwise cover the
// box, and the program, held by a box out of sight, would look frozen.
class ModalKeptInFront : public QObject {
public:
    using QObject::QObject;
    static void install()
    {
        static QPointer<ModalKeptInFront> keeper;
        if (keeper || !qApp)
            return;
        keeper = new ModalKeptInFront(qApp);
        qApp->installEventFilter(keeper);
    }
    static void cameForward(QWidget* w)
    {
        if (!w || !w->isWindow())
            return;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        // a box opened over the box (modal too) stands above it, and so do its own windows
        if (!modal || w == modal || w->isModal())
            return;
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (p == modal)
                return;
        QPointer<QWidget> shown(w), box(modal);
        QTimer::singleShot(0, qApp, [shown, box] {
            if (!box || !box->isVisible() || QApplication::activeModalWidget() != box)
                return;
            if (shown && shown->isVisible() && shown->windowHandle() && box->windowHandle())
                box->windowHandle()->setTransientParent(shown->windowHandle());
            box->raise();
            box->activateWindow();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // the owner's pointer presses, counted once each (at the window system's window)
        if (e->type() == QEvent::MouseButtonPress && e->spontaneous() && watched->isWindowType()) {
            raiseOnPress(watched);
            ++gPointerPresses;
            gLastPressAt = std::chrono::steady_clock::now();
        }
        // the stacking before an activating press judges that click only: once
        // its release has been handled (the click with it), it is let go, so
        // that no later click (a program's own, a test driver's) is judged by it
        if (e->type() == QEvent::MouseButtonRelease && e->spontaneous() && watched->isWindowType() &&
            gLastActivationRaise.seen) {
            const unsigned presses = gPointerPresses;
            QTimer::singleShot(0, qApp, [presses] {
                if (gPointerPresses == presses)
                    gLastActivationRaise = {};
            });
        }
        // the window system has told which window holds the keyboard
        if (e->type() == QEvent::WindowActivate && watched->isWidgetType())
            gActivationAsked = nullptr;
        if ((e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            cameForward(w);
            // a form opened behind the box (the alerts a fetch opens after the
            // windows it reopens) comes forward again at the box's close, in
            // its turn among those brought forward
            if (e->type() == QEvent::Show && w->isWindow() && QApplication::activeModalWidget() &&
                QApplication::activeModalWidget() != w && !w->isModal())
                for (auto& f : formTable())
                    if (!f->closing && f->window == w) {
                        noteCameForward(f->name);
                        break;
                    }
        }
        return false;
    }

private:
    // A window of the program and the windows it owns (its boxes, its tool
    // windows, and theirs) raised in their stacking: each owned window after
    // its owner, so that it stays above it.
    static void raiseWithOwned(QWidget* w)
    {
        if (QGuiApplication::platformName() != "offscreen") // (which stacks nothing)
            w->raise();
        Form* self = nullptr;
        std::vector<std::pair<long, QWidget*>> owned;
        for (auto& f : formTable())
            if (f->window == w)
                self = f.get();
        if (self)
            stackToFront(self);
        for (QObject* o : w->children()) {
            auto* child = qobject_cast<QWidget*>(o);
            if (!child || !child->isWindow() || !child->isVisible() || child->windowType() == Qt::Popup ||
                child->windowType() == Qt::ToolTip)
                continue;
            // (a window that is no form, a box, stands above the forms it owns)
            long rank = std::numeric_limits<long>::max();
            for (auto& f : formTable())
                if (f->window == child && !f->closing)
                    if (auto it = stackRanks().find(f.get()); it != stackRanks().end())
                        rank = it->second;
            owned.emplace_back(rank, child);
        }
        std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [rank, child] : owned)
            raiseWithOwned(child);
    }

    // A press of the owner's on a window of the program that is not the
    // active one raises that window and makes it active, as a window manager
    // does with a click: without one the window system does neither, and the
    // window clicked would stay under the others with the keyboard elsewhere.
    // With a window manager (its frame seen) it does both itself. A window
    // that a box blocks takes no press; the stacking as it stood before the
    // press is kept for what the click judges (formInSightAsClicked).
    static void raiseOnPress(QObject* watched)
    {
        if (gFrameSeen.left != 0 || gFrameSeen.top != 0 || gFrameSeen.right != 0 || gFrameSeen.bottom != 0)
            return;
        if (QApplication::activePopupWidget())
            return;
        QWidget* w = nullptr;
        for (auto& f : formTable())
            if (!f->closing && f->window && f->window->isWindow() && f->window->windowHandle() == watched)
                w = f->window.data();
        if (!w || !w->isVisible() || w == QApplication::activeWindow() || w->windowType() == Qt::Popup)
            return;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != w) {
            bool ownedByModal = false;
            for (QWidget* p = w->parentWidget(); p && !ownedByModal; p = p->parentWidget())
                ownedByModal = p == modal;
            if (!ownedByModal)
                return;
        }
        gLastActivationRaise = {stackRanks(), gPointerPresses, std::chrono::steady_clock::now(), true};
        raiseWithOwned(w);
        gActivationAsked = w;
        w->activateWindow();
    }
};

// An item view's protected call that lays its items out now when a layout
// is pending (and does nothing else), reached through a class of its own.
struct ItemViewLayout : QAbstractItemView {
    using QAbstractItemView::executeDelayedItemsLayout;
};

// The scroll areas of a window just shown, settled before its first paint:
// each item view's items laid out and each area's scroll bars shown or
// hidden for its ranges, until no viewport changes size. Left to the event
// loop, Qt does each step on a later turn (the layout on a timer, the scroll
// bars by a queued call, each new viewport size asking for the next), and
// each step repaints the whole view after the window's first paint: a list
// painted three or four times over before it stands still. Settled here, the
// first paint is the last.
void settleScrollAreas(QWidget* window)
{
    const QList<QAbstractScrollArea*> areas = window->findChildren<QAbstractScrollArea*>();
    void (QAbstractItemView::*layoutNow)() = &ItemViewLayout::executeDelayedItemsLayout;
    // (a viewport that changes size lays its items out again: a few rounds at most)
    for (int round = 0; round < 4; ++round) {
        bool resized = false;
        for (QAbstractScrollArea* area : areas) {
            if (!area->isVisible())
                continue;
            // (a layout may show a scroll bar itself: the size before it counts)
            const QSize before = area->viewport()->size();
            if (auto* view = qobject_cast<QAbstractItemView*>(area)) {
                (view->*layoutNow)();
                fitListViewNow(view);
            }
            // the scroll bars shown or hidden for the new ranges (a call Qt queues)
            QCoreApplication::sendPostedEvents(area, QEvent::MetaCall);
            resized = resized || area->viewport()->size() != before;
        }
        if (!resized)
            break;
    }
}

// The window centred over another (over the screen without one), kept in
// the screen's work area.
void centreOver(QWidget* window, QWidget* over)
{
    QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    // places as move() takes them: the frame's corner, the client's size
    const QRect around = over && over->isVisible() ? QRect(screenCornerOf(over), over->size()) : QRect();
    // kept on the screen, or where the opener stands off it
    QRect work = screen ? screen->availableGeometry() : QRect();
    if (!around.isEmpty())
        work = work.united(around);
    if (around.isEmpty() && work.isEmpty())
        return;
    const QRect centre = around.isEmpty() ? work : around;
    QPoint at = centre.topLeft() + QPoint((centre.width() - window->width()) / 2, (centre.height() - window->height()) / 2);
    if (!work.isEmpty()) {
        // the frame the window manager will put round it kept inside too
        const int frameWidth = gFrameSeen.left + gFrameSeen.right, frameHeight = gFrameSeen.top + gFrameSeen.bottom;
        at.setX(std::clamp(at.x(), work.left(), std::max(work.left(), work.right() + 1 - window->width() - frameWidth)));
        at.setY(std::clamp(at.y(), work.top(), std::max(work.top(), work.bottom() + 1 - window->height() - frameHeight)));
    }
    moveFrameTo(window, at);
}

} // namespace

bool layerShown(const Form& form, int layer)
{
    return layer == 0 || form.hiddenLayers.count(layer) == 0;
}

void applyVisibility(Form& form, Control& control)
{
    if (control.widget)
        control.widget->setVisible(control.wantVisible && layerShown(form, control.layer));
}

namespace {

// The end of a form's unloading: its window goes, the form leaves the table
// and the program frees what the form held.
void unloadForm(const std::string& name)
{
    Form* form = findForm(name);
    if (!form || !form->closing)
        return;
    // a child still fading out goes first (its window goes with this one's)
    std::vector<QWidget*> fading;
    for (auto& f : formTable())
        if (f->closing && f.get() != form && sameName(f->parent, name) && f->window)
            fading.push_back(f->window);
    for (QWidget* w : fading)
        finishFade(w);
    auto& table = formTable();
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (it->get() != form)
            continue;
        if (QWidget* w = form->window) {
            stopFade(w);
            static_cast<FormWindow*>(w)->unloading = true;
            w->hide();
            w->deleteLater();
            // a child shown inside its parent's client area takes its frame along
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
                sub->hide();
                sub->deleteLater();
            }
        }
        for (const auto& [id, control] : form->controls)
            forgetElided(name, id);
        stackRanks().erase(it->get());
        table.erase(it);
        break;
    }
    deliver(name, 0, EvFreeing, 0, 0);
    if (table.empty() && gRunLoopActive)
        QCoreApplication::quit();
}

} // namespace

void closeForm(Form& form)
{
    if (form.closing)
        return;
    form.closing = true;
    std::string name = form.name;
    // child forms go first
    std::vector<std::string> children;
    for (auto& f : formTable())
        if (!f->closing && sameName(f->parent, name))
            children.push_back(f->name);
    for (const auto& child : children)
        if (Form* c = findForm(child))
            closeForm(*c);

    // a fade under way (the window's fading in) stops where it stands: the
    // program's closing may start a fade of its own
    if (form.window)
        stopFade(form.window);
    deliver(name, 0, EvClose, 0, 0);
    for (auto& [no, timer] : form.timers)
        timer->stop();
    // a window fading out stays on the screen until its fade has ended
    if (form.window && afterFade(form.window, [name] { unloadForm(name); }))
        return;
    unloadForm(name);
}

bool finishUnloading(const std::string& name)
{
    Form* f = findForm(name);
    if (!f || !f->closing || !f->window)
        return false;
    finishFade(f->window);
    return findForm(name) != f;
}

} // namespace detail

using namespace detail;

void formCreate(const std::string& name, const std::string& caption, double column, double row, double width,
                double height, const std::string& properties, const std::string& parent)
{
    onGui([=] {
        ModalKeptInFront::install();
        bool loading = takeLoadingEvents();
        // a window of the name still fading out after its unloading goes at once
        finishUnloading(name);
        if (Form* existing = findForm(name)) {
            // bring it forward (the offscreen platform has no stacking to change)
            if (existing->window && !existing->closing && QGuiApplication::platformName() != "offscreen") {
                existing->window->raise();
                existing->window->activateWindow();
            }
            if (!existing->closing) {
                stackToFront(existing);
                ModalKeptInFront::cameForward(existing->window);
            }
            return;
        }
        Form* owner = parent.empty() ? nullptr : findForm(parent);
        // the window in front as this one opens: the one that opened it
        Form* opener = owner;
        if (!opener) {
            QWidget* active = QApplication::activeWindow();
            long rank = 0;
            for (auto& o : formTable()) {
                if (o->closing || !o->window || !o->window->isWindow() || !o->window->isVisible() ||
                    o->window->isMinimized())
                    continue;
                if (active && o->window == active) {
                    opener = o.get();
                    break;
                }
                if (const long r = stackRanks()[o.get()]; !opener || r > rank) {
                    opener = o.get();
                    rank = r;
                }
            }
        }
        auto form = std::make_unique<Form>();
        form->name = name;
        form->parent = parent;
        form->properties = properties;
        QString props = toQt(properties).toUpper();
        QMdiArea* area = owner && owner->window && props.contains(QStringLiteral("{MDI-C}"))
                             ? owner->window->findChild<QMdiArea*>(QStringLiteral("kitMdiArea"), Qt::FindDirectChildrenOnly)
                             : nullptr;
        auto* window = new FormWindow(name, owner && owner->window && !area ? owner->window.data() : nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setWindowTitle(toQt(caption));
        if (styleLetters(properties).find('T') != std::string::npos && !area) {
            // a pop-up without caption or frame; owned by a form, it is a tool
            // window of its owner's, which the window manager keeps above the
            // owner (a plain window is kept above nothing, and a pop-up without
            // a frame cannot be raised again once a click on the owner covers it)
            if (owner && owner->window) {
                window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
            } else if (opener && opener->window && opener->window->windowHandle()) {
                // without an owner it stays above the window that opened it,
                // as long as that window stands
                window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
                window->winId();
                window->windowHandle()->setTransientParent(opener->window->windowHandle());
            } else {
                window->setWindowFlag(Qt::FramelessWindowHint, true);
            }
        } else if (owner && owner->window && !area) {
            // an owned window with a frame: a dialog of its owner's, which the
            // window manager keeps above the owner (a plain window is kept
            // above nothing: a click on the owner would cover it), with the
            // frame's buttons of a plain window
            window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        }
        window->resize(columnsToPixels(width), rowsToPixels(height));
        if (area) {
            // shown inside the parent's client area, framed there (without a frame when it has no caption)
            auto* sub = area->addSubWindow(window, caption.empty() ? Qt::SubWindow | Qt::FramelessWindowHint
                                                                   : Qt::SubWindow);
            sub->setAttribute(Qt::WA_DeleteOnClose, false);
            sub->setWindowTitle(toQt(caption));
            // without a caption there is no frame to paint: what the parent draws
            // under its client area shows wherever the child's controls leave room
            if (caption.empty())
                sub->setAutoFillBackground(false);
            const QSize extra = caption.empty() ? QSize(0, 0)
                                                : QSize(2 * sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub),
                                                        sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) +
                                                            sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub));
            sub->resize(window->size() + extra);
            sub->move(columnsToPixels(column), rowsToPixels(row));
        } else {
            moveFrameTo(window, QPoint(columnsToPixels(column), rowsToPixels(row)));
        }
        if (props.contains(QStringLiteral("{MDI-P}"))) {
            // the client area that holds the child forms, under the form's own controls
            auto* client = new QMdiArea(window);
            client->setObjectName(QStringLiteral("kitMdiArea"));
            client->setBackground(Qt::NoBrush);
            client->viewport()->setAutoFillBackground(false);
            client->setFrameShape(QFrame::NoFrame);
            client->setGeometry(window->rect());
            client->lower();
            client->show();
        }
        form->window = window;
        stackToFront(form.get());
        createdForms().push_back(name);
        formTable().push_back(std::move(form));

        if (loading)
            deliver(name, 0, EvCreating, 0, 0);
        if (findForm(name) && callbacksRef().design)
            callbacksRef().design(name);
        if (loading && findForm(name))
            deliver(name, 0, EvStarted, 0, 0);
        Form* f = findForm(name);
        if (!f || f->closing)
            return;
        if (!area && f->window->isWindow()) {
            const QSize design(columnsToPixels(width), rowsToPixels(height));
            const bool frameless = styleLetters(properties).find('T') != std::string::npos;
            // a framed window the program sets no least size for cannot be
            // made smaller than its design: its controls are laid out for it
            if (!frameless && f->window->minimumSize() == QSize(0, 0))
                f->window->setMinimumSize(design.boundedTo(f->window->size()));
            // a window the program placed nowhere (the screen's corner) opens
            // centred over the window that opened it
            if (column == 0 && row == 0 && !f->window->property("kitFormPlaced").toBool())
                centreOver(f->window, opener && findFormByPointer(opener) ? opener->window.data() : nullptr);
        }
        // the layers still to be made that the window shows are made before it shows
        std::vector<int> shownLater;
        for (const LaterLayer& later : f->laterLayers)
            if (layerShown(*f, later.layer))
                shownLater.push_back(later.layer);
        for (int layer : shownLater)
            makeLaterLayers(*f, layer);
        if ((f = findForm(name)) == nullptr || f->closing)
            return;
        f->window->show();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(f->window->parentWidget()))
            sub->show();
        takeKeyboardOnShow(f->window);
        // Showing a window asks each of its controls, and the window itself,
        // for a repaint of its whole area later. Asked now, before the
        // window's first exposure, the exposure paints them all at once; a
        // platform that exposes the window before those requests come round
        // (the offscreen one) would otherwise paint the whole window twice.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        f->shown = true;
        if (loading)
            deliver(name, 0, EvShown, 0, 0);
        // the lists as the window's showing (and its program, as it was shown)
        // filled them, laid out before the window's first paint
        if (Form* shown = findForm(name); shown && !shown->closing && shown->window && shown->window->isVisible())
            settleScrollAreas(shown->window);
    });
}

void formClose(const std::string& name)
{
    onGui([name] {
        if (Form* f = findForm(name))
            closeForm(*f);
    });
}

void formKeptFromEscape(const std::string& name)
{
    onGui([=] {
        if (Form* f = findForm(name))
            f->keptFromEscape = true;
    });
}

bool formExists(const std::string& name)
{
    return readOnGui<bool>([&] {
        Form* f = findForm(name);
        return f && !f->closing;
    });
}

void formWhenDrawn(const std::string& name, std::function<void()> then)
{
    onGui([name, then = std::move(then)]() mutable {
        Form* f = findForm(name);
        if (!f || f->closing || !f->window)
            return;
        if (auto* w = dynamic_cast<FormWindow*>(f->window.data()))
            w->whenDrawn(std::move(then));
        else
            QTimer::singleShot(0, f->window.data(), std::move(then));
    });
}

bool formVisible(const std::string& name)
{
    return readOnGui<bool>([&] {
        Form* f = findForm(name);
        return f && !f->closing && f->window && f->window->isVisible();
    });
}

void formShow(const std::string& name, bool visible)
{
    onGui([=] {
        if (Form* f = findForm(name); f && f->window && !f->closing) {
            f->window->setVisible(visible);
            if (auto* sub = qobject_cast<QMdiSubWindow*>(f->window->parentWidget()))
                sub->setVisible(visible);
            if (visible)
                takeKeyboardOnShow(f->window);
        }
    });
}

std::string formProperties(const std::string& name)
{
    return readOnGui<std::string>([&] {
        Form* f = findForm(name);
        return f ? f->properties : std::string();
    });
}

std::string formParent(const std::string& name)
{
    return readOnGui<std::string>([&] {
        Form* f = findForm(name);
        return f ? f->parent : std::string();
    });
}

namespace test {

void setFrameMargins(const FrameMargins& margins)
{
    onGui([margins] { gFrameSeen = margins; });
}

void keepOffscreenFrames(bool on)
{
    onGui([on] { gOffscreenFramesKept = on; });
}

std::string formKeptAbove(const std::string& name)
{
    return readOnGui<std::string>([&] {
        Form* f = findForm(name);
        if (!f || !f->window || !f->window->isWindow() || !f->window->windowHandle())
            return std::string();
        // the kinds of window that the window system keeps above their
        // transient parent (WM_TRANSIENT_FOR on X11 is written for these only)
        switch (f->window->windowType()) {
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Drawer:
        case Qt::Popup:
        case Qt::Tool:
        case Qt::ToolTip:
        case Qt::SplashScreen: break;
        default: return std::string();
        }
        const QWindow* above = f->window->windowHandle()->transientParent();
        for (const auto& o : formTable())
            if (above && o->window && o->window->windowHandle() == above)
                return o->name;
        return std::string();
    });
}

} // namespace test

bool formIsPage(const std::string& name)
{
    return readOnGui<bool>([&] {
        Form* f = findForm(name);
        if (!f || !f->window)
            return false;
        for (QWidget* w = f->window->parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() == f->window)
                return area->property("kitPage").isValid();
        return false;
    });
}

std::vector<std::string> formNames()
{
    return readOnGui<std::vector<std::string>>([] {
        std::vector<std::string> out;
        for (auto& f : formTable())
            if (!f->closing)
                out.push_back(f->name);
        return out;
    });
}

void formPlace(const std::string& name, double column, double row, double width, double height)
{
    onGui([=] {
        if (Form* f = findForm(name); f && f->window) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(f->window->parentWidget())) {
                const QSize extra = sub->size() - f->window->size();
                sub->move(columnsToPixels(column), rowsToPixels(row));
                sub->resize(QSize(columnsToPixels(width), rowsToPixels(height)) + extra);
                return;
            }
            f->window->setProperty("kitFormPlaced", true);
            f->window->resize(columnsToPixels(width), rowsToPixels(height));
            moveFrameTo(f->window, QPoint(columnsToPixels(column), rowsToPixels(row)));
        }
    });
}

Place formScreenPlaceOf(const std::string& name)
{
    return readOnGui<Place>([&] {
        Place p;
        if (Form* f = findForm(name); f && f->window) {
            const QPoint corner = screenCornerOf(f->window.data());
            p.column = pixelsToColumns(corner.x());
            p.row = pixelsToRows(corner.y());
            p.width = pixelsToColumns(f->window->width());
            p.height = pixelsToRows(f->window->height());
        }
        return p;
    });
}

Place formPlaceOf(const std::string& name)
{
    return readOnGui<Place>([&] {
        Place p;
        if (Form* f = findForm(name); f && f->window) {
            // a child inside a client area stands where its frame stands in that area
            QWidget* frame = qobject_cast<QMdiSubWindow*>(f->window->parentWidget()) ? f->window->parentWidget()
                                                                                      : f->window.data();
            const QPoint corner = frame == f->window.data() ? frameCornerOf(frame) : frame->pos();
            p.column = pixelsToColumns(corner.x());
            p.row = pixelsToRows(corner.y());
            p.width = pixelsToColumns(f->window->width());
            p.height = pixelsToRows(f->window->height());
        }
        return p;
    });
}

} // namespace kit

namespace kit {

bool formMinimised(const std::string& name)
{
    return detail::readOnGui<bool>([&] {
        detail::Form* f = detail::findForm(name);
        return f && f->window && (f->window->windowState() & Qt::WindowMinimized);
    });
}

void formMinimise(const std::string& name, bool on)
{
    detail::onGui([=] {
        detail::Form* f = detail::findForm(name);
        if (f && f->window)
            f->window->setWindowState(on ? (f->window->windowState() | Qt::WindowMinimized)
                                         : (f->window->windowState() & ~Qt::WindowMinimized));
    });
}

void formLower(const std::string& name)
{
    detail::onGui([=] {
        detail::Form* f = detail::findForm(name);
        if (!f || f->closing || !f->window)
            return;
        stackToBack(f);
        if (QGuiApplication::platformName() != "offscreen")
            f->window->lower();
    });
}

namespace detail {
namespace {
// the forms brought forward, the latest few (the count of those let go first)
constexpr size_t kForwardKept = 64;
unsigned gBroughtForward = 0;
std::vector<std::string> gForwardNames;

void noteCameForward(const std::string& name)
{
    ++gBroughtForward;
    gForwardNames.push_back(name);
    if (gForwardNames.size() > kForwardKept)
        gForwardNames.erase(gForwardNames.begin());
}
} // namespace

unsigned formsBroughtForward() { return gBroughtForward; }

void bringForwardAgainSince(unsigned count)
{
    const unsigned first = gBroughtForward - static_cast<unsigned>(gForwardNames.size());
    std::vector<std::string> names;
    for (unsigned i = std::max(count, first); i < gBroughtForward; ++i) {
        const std::string& name = gForwardNames[i - first];
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    for (const std::string& name : names)
        formBringForward(name);
}
} // namespace detail

bool formBringForward(const std::string& name)
{
    return detail::readOnGui<bool>([&] {
        detail::Form* f = detail::findForm(name);
        if (!f || f->closing || !f->window)
            return false;
        detail::noteCameForward(name);
        if (f->window->windowState() & Qt::WindowMinimized)
            f->window->setWindowState(f->window->windowState() & ~Qt::WindowMinimized);
        stackToFront(f);
        if (QGuiApplication::platformName() != "offscreen") {
            f->window->raise();
            f->window->activateWindow();
        }
        detail::ModalKeptInFront::cameForward(f->window);
        return true;
    });
}

std::vector<std::string> formStackOrder()
{
    return detail::readOnGui<std::vector<std::string>>([] {
        std::vector<std::pair<long, std::string>> ranked;
        for (auto& f : detail::formTable())
            if (!f->closing && f->window && f->window->isWindow())
                ranked.emplace_back(detail::stackRanks()[f.get()], f->name);
        std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> out;
        for (auto& r : ranked)
            out.push_back(r.second);
        return out;
    });
}

namespace {

bool inSightAmong(const detail::Form* f, const std::map<const detail::Form*, long>& ranks)
{
    if (!f || f->closing || !f->window || !f->window->isWindow() || !f->window->isVisible() || f->window->isMinimized())
        return false;
    const auto rankOf = [&](const detail::Form* o) {
        const auto it = ranks.find(o);
        return it == ranks.end() ? 0L : it->second;
    };
    const long rank = rankOf(f);
    const QRect area = f->window->frameGeometry();
    for (auto& o : detail::formTable()) {
        QWidget* w = o->window.data();
        if (o.get() == f || o->closing || !w || !w->isWindow() || !w->isVisible() || w->isMinimized())
            continue;
        // what it owns stands above it and belongs to it
        if (w->parentWidget() == f->window.data())
            continue;
        if (rankOf(o.get()) > rank && w->frameGeometry().intersects(area))
            return false;
    }
    return true;
}

} // namespace

bool formInSight(const std::string& name)
{
    return detail::readOnGui<bool>([&] { return inSightAmong(detail::findForm(name), detail::stackRanks()); });
}

bool formInSightAsClicked(const std::string& name)
{
    return detail::readOnGui<bool>([&] {
        const detail::ActivationRaise& raise = detail::gLastActivationRaise;
        // the press of this click came at once after the activation, none between
        const bool activatingClick = raise.seen && detail::gPointerPresses == raise.pressesBefore + 1 &&
                                     detail::gLastPressAt - raise.at < detail::kActivatingPress;
        return inSightAmong(detail::findForm(name), activatingClick ? raise.ranksBefore : detail::stackRanks());
    });
}

std::string formInFront()
{
    return detail::readOnGui<std::string>([] {
        QWidget* active = QApplication::activeWindow();
        std::string front;
        long rank = 0;
        for (auto& f : detail::formTable()) {
            if (f->closing || !f->window || !f->window->isWindow() || !f->window->isVisible() || f->window->isMinimized())
                continue;
            if (active && f->window == active)
                return f->name;
            const long r = detail::stackRanks()[f.get()];
            if (front.empty() || r > rank) {
                front = f->name;
                rank = r;
            }
        }
        return front;
    });
}

FrameMargins formFrameMargins()
{
    return detail::readOnGui<FrameMargins>([] { return detail::gFrameSeen; });
}

void formSetMinMax(const std::string& name, double minWidth, double minHeight, double maxWidth, double maxHeight)
{
    detail::onGui([=] {
        detail::Form* f = detail::findForm(name);
        if (!f || !f->window)
            return;
        f->window->setMinimumSize(columnsToPixels(minWidth), rowsToPixels(minHeight));
        f->window->setMaximumSize(columnsToPixels(maxWidth), rowsToPixels(maxHeight));
    });
}

} // namespace kit
