// The test driver: acting as the user on forms and controls, and rendering them.
#include "kit/testdriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QTabBar>

#include "kit/detail/core.h"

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

std::string hoverTooltip(const std::string& form, int control)
{
    checkGuiThread("hoverTooltip");
    Form* f = findForm(form);
    Control* c = f ? findControl(*f, control) : nullptr;
    if (!c || !c->hasTooltip)
        return {};
    return tooltipRequest(*f, *c);
}

void waitIdle()
{
    checkGuiThread("waitIdle");
    int quietRounds = 0;
    while (quietRounds < 2) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        long ran = drainQueue();
        quietRounds = (ran == 0 && queuedCalls() == 0) ? quietRounds + 1 : 0;
    }
}

long pendingCalls()
{
    return queuedCalls();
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kit::test
