#include "support/real_pointer.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include "kit/detail/core.h"

namespace hlxtest {

std::string restPointerForTip(const std::string& form, int control, int x, int y)
{
    kit::detail::Control* c = kit::detail::findControl(form, control);
    if (!c || !c->widget)
        return {};
    QWidget* target = kit::detail::pointerTarget(*c);
    QWidget* top = target->window();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top, 5000))
        return {};
    QWindow* window = top->windowHandle();
    if (!window)
        return {};
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return {};
    // from the window's corner, so that the pointer moves even when it rests
    // at the place already (a move to where it stands is no move)
    const QPoint global = c->widget->mapToGlobal(QPoint(x, y));
    QTest::mouseMove(window, QPoint(0, 0));
    QTest::mouseMove(window, window->mapFromGlobal(global));
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000);
    const std::string text = shown ? QToolTip::text().toStdString() : std::string();
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return {};
    return text;
}

} // namespace hlxtest
