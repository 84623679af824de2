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

bool realClick(const std::string& form, int control)
{
    kit::detail::Control* c = kit::detail::findControl(form, control);
    if (!c || !c->widget || !c->widget->isVisible())
        return false;
    QWidget* target = kit::detail::pointerTarget(*c);
    QWidget* top = target->window();
    QWindow* window = top->windowHandle();
    if (!window)
        return false;
    const QPoint at = target->mapTo(top, target->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

bool realClickAt(const std::string& form, int control, int x, int y)
{
    kit::detail::Control* c = kit::detail::findControl(form, control);
    if (!c || !c->widget || !c->widget->isVisible())
        return false;
    QWidget* target = kit::detail::pointerTarget(*c);
    QWidget* top = target->window();
    QWindow* window = top->windowHandle();
    if (!window)
        return false;
    const QPoint at = target->mapFrom(c->widget.data(), QPoint(x, y));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, target->mapTo(top, at));
    return true;
}

bool realTypeToActiveWindow(const std::string& text)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    for (char c : text)
        QTest::keyClick(window, c);
    return true;
}

namespace {
Qt::Key qtKeyOf(RealKey key)
{
    Qt::Key qtKey = Qt::Key_unknown;
    switch (key) {
    case RealKey::Home: qtKey = Qt::Key_Home; break;
    case RealKey::End: qtKey = Qt::Key_End; break;
    case RealKey::Up: qtKey = Qt::Key_Up; break;
    case RealKey::Down: qtKey = Qt::Key_Down; break;
    case RealKey::Enter: qtKey = Qt::Key_Return; break;
    case RealKey::Escape: qtKey = Qt::Key_Escape; break;
    case RealKey::Space: qtKey = Qt::Key_Space; break;
    case RealKey::Tab: qtKey = Qt::Key_Tab; break;
    }
    return qtKey;
}
} // namespace

bool realKeyToActiveWindow(RealKey key)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    QTest::keyClick(window, qtKeyOf(key));
    return true;
}

bool keyboardToNoWindow()
{
    {
        QWidget passing;
        passing.setWindowTitle(QStringLiteral("passing"));
        passing.resize(40, 40);
        passing.show();
        passing.activateWindow();
        if (!QTest::qWaitForWindowActive(&passing, 5000))
            return false;
        passing.hide();
    }
    return QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 5000);
}

bool realKey(const std::string& form, int control, RealKey key)
{
    const Qt::Key qtKey = qtKeyOf(key);
    kit::detail::Control* c = kit::detail::findControl(form, control);
    if (!c || !c->widget || !c->widget->isVisible())
        return false;
    QWidget* target = c->widget.data();
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, qtKey);
    return true;
}

} // namespace hlxtest
