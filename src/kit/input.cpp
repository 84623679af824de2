// Pointer, keyboard, focus and drag events of controls and forms.
#include "kit/input.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QWheelEvent>

#include <chrono>

#include "kit/detail/core.h"
#include "kit/detail/surface.h"
#include "kit/formstyle.h"
#include "kit/listview.h"

namespace kit {
namespace detail {
namespace {

const char* const kDragMime = "application/x-hlx-kit-drag";

PointerInfo gPointer; // GUI thread only: the pointer of the event being delivered
KeyInfo gKey;
DragInfo gDrag;
bool gDragging = false;
bool gDropsOn = false;

int modifiersOf(Qt::KeyboardModifiers m)
{
    int out = 0;
    if (m & Qt::ShiftModifier)
        out |= ModShift;
    if (m & Qt::ControlModifier)
        out |= ModControl;
    if (m & Qt::AltModifier)
        out |= ModAlt;
    return out;
}

int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return ButtonLeft;
    case Qt::RightButton:
        return ButtonRight;
    case Qt::MiddleButton:
        return ButtonMiddle;
    default:
        return 0;
    }
}

int buttonsOf(Qt::MouseButtons bs)
{
    int out = 0;
    if (bs & Qt::LeftButton)
        out |= ButtonLeft;
    if (bs & Qt::RightButton)
        out |= ButtonRight;
    if (bs & Qt::MiddleButton)
        out |= ButtonMiddle;
    return out;
}

int keyCodeOf(const QKeyEvent& e)
{
    const int k = e.key();
    switch (k) {
    case Qt::Key_Backspace: return KeyBackspace;
    case Qt::Key_Tab: return KeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_PageUp: return KeyPageUp;
    case Qt::Key_PageDown: return KeyPageDown;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Delete: return KeyDelete;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return KeyF1 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k; // the same codes as the characters
    if (!e.text().isEmpty())
        return e.text().at(0).toUpper().unicode();
    return k & 0xFFFF;
}

// Delivers a pointer event with the pointer described for pointerInfo().
int deliverPointer(const std::string& form, int id, int event, int value, const PointerInfo& p)
{
    PointerInfo saved = gPointer;
    gPointer = p;
    int cancel = deliver(form, id, event, value, 0);
    gPointer = saved;
    return cancel;
}

PointerInfo pointerOf(const QMouseEvent& me, QObject* watched, Control& c)
{
    PointerInfo p;
    QPoint at = me.position().toPoint();
    // places are within the control, also for events seen on a list's viewport
    if (auto* w = qobject_cast<QWidget*>(watched); w && c.widget && w != c.widget)
        at = w->mapTo(c.widget.data(), at);
    p.x = at.x();
    p.y = at.y();
    p.button = buttonOf(me.button());
    p.buttons = buttonsOf(me.buttons());
    p.modifiers = modifiersOf(me.modifiers());
    return p;
}

bool sendsButtonEvents(const Control& c)
{
    return c.subclassed || c.kind == ControlKind::PictureButton;
}

bool clickable(const Control& c)
{
    return c.kind == ControlKind::Canvas || c.kind == ControlKind::Picture;
}

// Runs a real drag with QDrag once the program accepted its start.
void runPointerDrag(const std::string& form, QWidget* from)
{
    auto* mime = new QMimeData;
    mime->setData(kDragMime, QByteArray(form.c_str()));
    QPointer<QWidget> guard(from);
    auto* drag = new QDrag(from);
    drag->setMimeData(mime);
    if (!gDrag.picture.empty())
        if (auto img = pictureImage(gDrag.picture))
            drag->setPixmap(QPixmap::fromImage(img->scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    drag->exec(Qt::MoveAction | Qt::CopyAction);
    // a drop ends the drag on the target; anything else is a cancel
    if (gDragging)
        dragCancel();
}

// Other drops (files from outside) on a control that takes drops only for the
// kit go on to the form, as before the control took drops.
bool passOn(QObject* watched, QDropEvent* e)
{

    if (watched->property("kitDropsOnly").toBool())
        e->ignore(); // the window system offers it to the control's parents
    return false;
}

} // namespace

void takeKitDrops(QWidget* target)
{
    if (target && !target->acceptDrops()) {
        target->setAcceptDrops(true);
        target->setProperty("kitDropsOnly", true);
    }
}

QWidget* pointerTarget(Control& control)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control.widget.data()))
        return area->viewport();
    return control.widget;
}

int itemAt(Control& control, QPoint at)
{
    QWidget* w = control.widget;
    if (!w)
        return -1;
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QPoint inView = list->viewport()->mapFrom(list, at);
        QListWidgetItem* item = list->itemAt(inView);
        return item ? list->row(item) : -1;
    }
    if (auto* tree = qobject_cast<QTreeView*>(w)) {
        QPoint inView = tree->viewport()->mapFrom(tree, at);
        QModelIndex index = tree->indexAt(inView);
        return index.isValid() ? index.row() : -1;
    }
    return -1;
}

bool dragBegin(const std::string& form, int id, int item)
{
    Form* f = findForm(form);
    Control* c = f && !f->closing ? findControl(*f, id) : nullptr;
    if (!c || !c->dragEnabled || gDragging)
        return false;
    const bool list = c->kind == ControlKind::ListBox || c->kind == ControlKind::ListView;
    if (list && item < 0)
        return false; // a drag from a list starts on an item
    if (!list && c->kind != ControlKind::Canvas && c->kind != ControlKind::Picture)
        return false;
    DragInfo d;
    d.sourceForm = f->name;
    d.sourceControl = id;
    d.item = list ? item : -1;
    d.picture = c->dragPicture;
    gDrag = d;
    gDragging = true;
    std::string name = f->name;
    if (deliver(name, id, EvDragStart, d.item, 0) != 0) {
        dragCancel();
        return false;
    }
    // the start may have made the picture the drag shows
    if (Control* source = gDragging ? findControl(name, id) : nullptr)
        gDrag.picture = source->dragPicture;
    return gDragging;
}

void dragDrop(const std::string& form, int id, QPoint at)
{
    if (!gDragging)
        return;
    Form* f = findForm(form);
    if (!f || f->closing || (id != 0 && !findControl(*f, id))) {
        dragCancel();
        return;
    }
    gDrag.targetForm = f->name;
    gDrag.targetControl = id;
    gDrag.x = at.x();
    gDrag.y = at.y();
    Control* target = id != 0 ? findControl(*f, id) : nullptr;
    gDrag.targetItem = target ? itemAt(*target, at) : -1;
    gDragging = false;
    std::string name = f->name;
    deliver(name, id, EvDrop, id, 0);
    gDrag = DragInfo{};
}

void dragCancel()
{
    gDragging = false;
    gDrag = DragInfo{};
}

long long kitClockMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long long& lastTipShown()
{
    static long long shown = -1000000; // GUI thread only
    return shown;
}

bool dropsEnabled()
{
    return gDropsOn;
}

bool dragActive()
{
    return gDragging;
}

bool formKey(Form& form, int key, bool multiLine)
{
    int button = 0;
    if (key == KeyEnter && !multiLine)
        button = form.defaultButton;
    else if (key == KeyEscape)
        button = form.cancelButton;
    if (button == 0)
        return false;
    Control* c = findControl(form, button);
    if (!c || !c->widget || !c->widget->isEnabled() || !c->wantVisible || !layerShown(form, c->layer))
        return false;
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) {
        b->click();
        return true;
    }
    return false;
}

namespace {

// One input event of a control, as the routines below take it.
struct ControlInput {
    std::string name; // the form's name (the control may be gone after the program's answer)
    int id;
    Control& c;
    QObject* watched;
    bool onViewport;  // events a list shows on its viewport are taken there, not twice
    bool pointerHere; // the event is on the control's pointer target
};

bool isControlInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The control again after the program's answer, or null when it is gone.
Control* controlAfterAnswer(const ControlInput& in)
{
    Form* g = findForm(in.name);
    return g && !g->closing ? findControl(*g, in.id) : nullptr;
}

bool mouseMoved(ControlInput& in, QMouseEvent* me)
{
    Control& c = in.c;
    PointerInfo p = pointerOf(*me, in.watched, c);
    if (c.pressed && c.dragEnabled && !gDragging && (me->buttons() & Qt::LeftButton) &&
        (QPoint(p.x, p.y) - c.pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        c.pressed = false;
        int item = c.pressItem;
        if (dragBegin(in.name, in.id, item)) {
            runPointerDrag(in.name, c.widget);
            return true;
        }
    }
    if (switchMode(EventSwitch::MouseMove) != 0)
        deliverPointer(in.name, in.id, EvMouseMove, packPlace(p.x, p.y), p);
    // canvases and pictures do nothing else with a move: it goes no further
    return clickable(c);
}

bool mousePressed(ControlInput& in, QMouseEvent* me)
{
    Control& c = in.c;
    PointerInfo p = pointerOf(*me, in.watched, c);
    if (me->button() == Qt::LeftButton) {
        c.pressed = true;
        c.pressAt = QPoint(p.x, p.y);
        c.pressItem = itemAt(c, c.pressAt);
    }
    if (sendsButtonEvents(c))
        return deliverPointer(in.name, in.id, EvButtonDown, p.button, p) != 0;
    return false;
}

bool mouseReleased(ControlInput& in, QMouseEvent* me)
{
    Control& c = in.c;
    PointerInfo p = pointerOf(*me, in.watched, c);
    const bool wasPressed = c.pressed;
    if (me->button() == Qt::LeftButton)
        c.pressed = false;
    bool eaten = false;
    if (sendsButtonEvents(c))
        eaten = deliverPointer(in.name, in.id, EvButtonUp, p.button, p) != 0;
    Control* d = controlAfterAnswer(in);
    if (d && clickable(*d) && wasPressed && me->button() == Qt::LeftButton && d->widget &&
        d->widget->rect().contains(p.x, p.y))
        deliverPointer(in.name, in.id, EvClick, packPlace(p.x, p.y), p);
    return eaten;
}

bool mouseDoubleClicked(ControlInput& in, QMouseEvent* me)
{
    Control& c = in.c;
    PointerInfo p = pointerOf(*me, in.watched, c);
    if (clickable(c) && me->button() == Qt::LeftButton)
        deliverPointer(in.name, in.id, EvDoubleClick, packPlace(p.x, p.y), p);
    else if (sendsButtonEvents(c))
        return deliverPointer(in.name, in.id, EvButtonDown, p.button, p) != 0;
    return false;
}

// A list whose rows act on one click ("A" among its property letters) shows
// the kit's pointing hand over them; the program is asked first (600) and a
// cancel of 1 keeps the pointer as it is. A cursor the program set on the
// list stays.
void offerHandPointer(const ControlInput& in, const PointerInfo& p)
{
    Control* d = controlAfterAnswer(in);
    if (!d || d->kind != ControlKind::ListView || !d->widget ||
        styleLetters(d->properties).find('A') == std::string::npos)
        return;
    const int refused = deliverPointer(in.name, in.id, EvListCursor, 0, p);
    d = controlAfterAnswer(in);
    if (!d || !d->widget)
        return;
    QWidget* w = d->widget;
    const bool programCursor = w->property("kitCursor").toInt() != 0;
    if (!refused && !programCursor) {
        w->setCursor(Qt::PointingHandCursor);
        w->setProperty("kitHand", true);
    } else if (w->property("kitHand").toBool()) {
        if (!programCursor)
            w->unsetCursor();
        w->setProperty("kitHand", false);
    }
}

void pointerEntered(ControlInput& in, QEvent* e)
{
    PointerInfo p;
    if (auto* ee = dynamic_cast<QEnterEvent*>(e)) {
        p.x = ee->position().toPoint().x();
        p.y = ee->position().toPoint().y();
    }
    in.c.pointerInside = true;
    in.c.enteredAt = kitClockMs();
    if (sendsButtonEvents(in.c))
        deliverPointer(in.name, in.id, EvMouseEnter, 0, p);
    if (controlAfterAnswer(in) && switchMode(EventSwitch::Cursor) != 0)
        deliverPointer(in.name, in.id, EvCursor, 0, p);
    offerHandPointer(in, p);
}

bool wheelTurned(ControlInput& in, QWheelEvent* we)
{
    PointerInfo p;
    QPoint at = we->position().toPoint();
    if (auto* w = qobject_cast<QWidget*>(in.watched); w && w != in.c.widget)
        at = w->mapTo(in.c.widget.data(), at);
    p.x = at.x();
    p.y = at.y();
    p.buttons = buttonsOf(we->buttons());
    p.modifiers = modifiersOf(we->modifiers());
    p.wheel = we->angleDelta().y();
    return deliverPointer(in.name, in.id, EvRawMessage, p.wheel, p) != 0;
}

bool keyEvent(ControlInput& in, QKeyEvent* ke)
{
    const bool press = ke->type() == QEvent::KeyPress;
    const int code = keyCodeOf(*ke);
    if (switchMode(EventSwitch::Key) != 0) {
        KeyInfo saved = gKey;
        gKey = KeyInfo{code, fromQt(ke->text()), modifiersOf(ke->modifiers())};
        int cancel = deliver(in.name, in.id, press ? EvKeyDown : EvKeyUp, code, 0);
        gKey = saved;
        if (cancel != 0)
            return true;
    }
    if (press && (code == KeyEnter || code == KeyEscape)) {
        Control* d = controlAfterAnswer(in);
        if (d && formKey(*findForm(in.name), code, d->kind == ControlKind::MultiLineText))
            return true;
    }
    return false;
}

bool dragEvent(ControlInput& in, QDropEvent* de)
{
    if (!gDragging || !de->mimeData()->hasFormat(kDragMime))
        return passOn(in.watched, de);
    de->acceptProposedAction();
    if (de->type() != QEvent::Drop)
        return true;
    QPoint at = de->position().toPoint();
    if (auto* w = qobject_cast<QWidget*>(in.watched); w && w != in.c.widget)
        at = w->mapTo(in.c.widget.data(), at);
    dragDrop(in.name, in.id, at);
    return true;
}

} // namespace

bool controlInputEvent(const std::string& formName, int id, QObject* watched, QEvent* e)
{
    const QEvent::Type type = e->type();
    if (!isControlInput(type))
        return false;
    Form* f = findForm(formName);
    if (!f || f->closing)
        return false;
    Control* c = findControl(*f, id);
    if (!c || !c->widget)
        return false;
    ControlInput in{f->name, id, *c, watched, watched != c->widget.data(), watched == pointerTarget(*c)};

    switch (type) {
    case QEvent::MouseMove:
        return in.pointerHere && mouseMoved(in, static_cast<QMouseEvent*>(e));
    case QEvent::MouseButtonPress:
        return in.pointerHere && mousePressed(in, static_cast<QMouseEvent*>(e));
    case QEvent::MouseButtonRelease:
        return in.pointerHere && mouseReleased(in, static_cast<QMouseEvent*>(e));
    case QEvent::MouseButtonDblClick:
        return in.pointerHere && mouseDoubleClicked(in, static_cast<QMouseEvent*>(e));
    case QEvent::Enter:
        if (!in.onViewport)
            pointerEntered(in, e);
        return false;
    case QEvent::Leave:
        if (!in.onViewport)
            c->pointerInside = false;
        if (!in.onViewport && sendsButtonEvents(*c))
            deliverPointer(in.name, id, EvMouseLeave, 0, PointerInfo{});
        return false;
    case QEvent::Wheel:
        return c->subclassed && in.pointerHere && wheelTurned(in, static_cast<QWheelEvent*>(e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return !in.onViewport && keyEvent(in, static_cast<QKeyEvent*>(e));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (!in.onViewport && switchMode(EventSwitch::Key) != 0)
            deliver(in.name, id, type == QEvent::FocusIn ? EvGotFocus : EvLostFocus, 0, 0);
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return dragEvent(in, static_cast<QDropEvent*>(e));
    default:
        return false;
    }
}

} // namespace detail

using namespace detail;

PointerInfo pointerInfo()
{
    return isGuiThreadNow() ? gPointer : PointerInfo{};
}

KeyInfo keyInfo()
{
    return isGuiThreadNow() ? gKey : KeyInfo{};
}

DragInfo dragInfo()
{
    return isGuiThreadNow() ? gDrag : DragInfo{};
}

void subclassControl(const std::string& form, int id, bool on)
{
    onGui([=] {
        if (Control* c = findControl(form, id)) {
            c->subclassed = on;
            if (c->widget)
                c->widget->setAttribute(Qt::WA_Hover, true);
        }
    });
}

bool isSubclassed(const std::string& form, int id)
{
    return readOnGui<bool>([&] {
        Control* c = findControl(form, id);
        return c && c->subclassed;
    });
}

void setFocus(const std::string& form, int id)
{
    onGui([=] {
        Form* f = findForm(form);
        if (!f || f->closing)
            return;
        if (id == 0) {
            // a form given the focus is the active window, in front of the others
            if (f->window) {
                f->window->raise();
                f->window->activateWindow();
                f->window->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        Control* c = findControl(*f, id);
        if (c && c->widget) {
            // the focus follows the active window: a form given the focus
            // becomes it. The window system activates it at a later turn of
            // the event loop (no events are handled here: the window may be
            // in the middle of its making); the control is the window's
            // focus from now on and takes the keyboard once it is active.
            if (f->window && !f->window->isActiveWindow())
                f->window->activateWindow();
            if (c->widget->focusPolicy() == Qt::NoFocus)
                c->widget->setFocusPolicy(Qt::StrongFocus);
            c->widget->setFocus(Qt::OtherFocusReason);
        }
    });
}

int focusedControl(const std::string& form)
{
    return readOnGui<int>([&] {
        Form* f = findForm(form);
        if (!f || f->closing || !f->window)
            return 0;
        QWidget* focus = f->window->focusWidget();
        for (QWidget* w = focus; w && w != f->window; w = w->parentWidget())
            for (auto& [id, c] : f->controls)
                if (c.widget == w)
                    return id;
        return 0;
    });
}

void setFocusOrder(const std::string& form, const std::vector<int>& ids)
{
    onGui([=] {
        Form* f = findForm(form);
        if (!f || f->closing)
            return;
        f->focusOrder.clear();
        QWidget* previous = nullptr;
        for (int id : ids) {
            Control* c = findControl(*f, id);
            if (!c || !c->widget)
                continue;
            if (c->widget->focusPolicy() == Qt::NoFocus)
                c->widget->setFocusPolicy(Qt::StrongFocus);
            if (previous)
                QWidget::setTabOrder(previous, c->widget);
            previous = c->widget;
            f->focusOrder.push_back(id);
        }
    });
}

std::vector<int> focusOrder(const std::string& form)
{
    return readOnGui<std::vector<int>>([&] {
        Form* f = findForm(form);
        return f ? f->focusOrder : std::vector<int>{};
    });
}

void setDefaultButton(const std::string& form, int id)
{
    onGui([=] {
        Form* f = findForm(form);
        if (!f)
            return;
        if (Control* old = findControl(*f, f->defaultButton); old && old->widget)
            if (auto* b = qobject_cast<QPushButton*>(old->widget.data()))
                b->setDefault(false);
        f->defaultButton = id;
        if (Control* c = findControl(*f, id); c && c->widget)
            if (auto* b = qobject_cast<QPushButton*>(c->widget.data()))
                b->setDefault(true);
    });
}

void setCancelButton(const std::string& form, int id)
{
    onGui([=] {
        if (Form* f = findForm(form))
            f->cancelButton = id;
    });
}

void dragEnable(const std::string& form, int id, bool on)
{
    onGui([=] {
        Form* f = findForm(form);
        if (!f)
            return;
        if (Control* c = findControl(*f, id))
            c->dragEnabled = on;
        // every control of the program's forms may take a drop
        gDropsOn = true;
        for (auto& table : formTable())
            for (auto& [n, c] : table->controls)
                if (c.widget)
                    takeKitDrops(pointerTarget(c));
    });
}

void setDragPicture(const std::string& form, int id, const std::string& picture)
{
    onGui([=] {
        if (Control* c = findControl(form, id))
            c->dragPicture = picture;
    });
}

void setTooltipDelays(const std::string& form, int initial, int visible, int reshow)
{
    onGui([=] {
        if (Form* f = findForm(form)) {
            // each time goes to the tip window as its low 16 bits
            f->tipInitial = initial & 0xFFFF;
            f->tipVisible = visible & 0xFFFF;
            f->tipReshow = reshow & 0xFFFF;
        }
    });
}

TooltipDelays tooltipDelays(const std::string& form)
{
    return readOnGui<TooltipDelays>([&] {
        TooltipDelays d;
        if (Form* f = findForm(form)) {
            d.initial = f->tipInitial;
            d.visible = f->tipVisible;
            d.reshow = f->tipReshow;
        }
        return d;
    });
}

} // namespace kit
