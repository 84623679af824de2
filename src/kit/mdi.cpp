// Forms that hold child forms: the client area is a Qt MDI area, each child
// a sub-window of it (made by formCreate).
#include "kit/mdi.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

#include "kit/detail/core.h"
#include "kit/units.h"

namespace kit {
namespace {

QMdiArea* areaOf(const std::string& parent)
{
    detail::Form* f = detail::findForm(parent);
    if (!f || f->closing || !f->window)
        return nullptr;
    return f->window->findChild<QMdiArea*>(QStringLiteral("kitMdiArea"), Qt::FindDirectChildrenOnly);
}

QMdiSubWindow* subOf(const std::string& child)
{
    detail::Form* f = detail::findForm(child);
    if (!f || f->closing || !f->window)
        return nullptr;
    return qobject_cast<QMdiSubWindow*>(f->window->parentWidget());
}

// The form shown in a sub-window.
std::string formIn(QMdiSubWindow* sub)
{
    for (auto& f : detail::formTable())
        if (!f->closing && f->window && f->window->parentWidget() == sub)
            return f->name;
    return {};
}

} // namespace

bool formIsMdiParent(const std::string& form)
{
    return detail::readOnGui<bool>([&] { return areaOf(form) != nullptr; });
}

bool formIsMdiChild(const std::string& form)
{
    return detail::readOnGui<bool>([&] { return subOf(form) != nullptr; });
}

void mdiClientArea(const std::string& parent, double column, double row, double width, double height)
{
    detail::onGui([=] {
        if (QMdiArea* area = areaOf(parent)) {
            area->setProperty("kitPlaced", true);
            area->setGeometry(columnsToPixels(column), rowsToPixels(row), columnsToPixels(width), rowsToPixels(height));
            area->raise(); // its children stand over whatever the form drew there

        }
    });
}

void mdiShowClient(const std::string& parent, bool on)
{
    detail::onGui([=] {
        if (QMdiArea* area = areaOf(parent))
            area->setVisible(on);
    });
}

bool mdiClientShown(const std::string& parent)
{
    return detail::readOnGui<bool>([&] {
        QMdiArea* area = areaOf(parent);
        return area && !area->isHidden();
    });
}

std::vector<std::string> mdiChildren(const std::string& parent)
{
    return detail::readOnGui<std::vector<std::string>>([&] {
        std::vector<std::string> out;
        QMdiArea* area = areaOf(parent);
        if (!area)
            return out;
        QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::StackingOrder); // back to front
        std::reverse(subs.begin(), subs.end());
        for (QMdiSubWindow* sub : subs)
            if (std::string name = formIn(sub); !name.empty() && sub->isVisible())
                out.push_back(name);
        return out;
    });
}

std::string mdiActive(const std::string& parent)
{
    return detail::readOnGui<std::string>([&] {
        QMdiArea* area = areaOf(parent);
        QMdiSubWindow* sub = area ? area->currentSubWindow() : nullptr;
        return sub ? formIn(sub) : std::string();
    });
}

void mdiActivate(const std::string& child)
{
    detail::onGui([=] {
        QMdiSubWindow* sub = subOf(child);
        if (auto* area = sub ? sub->mdiArea() : nullptr) {
            area->setActiveSubWindow(sub);
            sub->raise();
        }
    });
}

void mdiTile(const std::string& parent)
{
    detail::onGui([=] {
        if (QMdiArea* area = areaOf(parent))
            area->tileSubWindows();
    });
}

void mdiCascade(const std::string& parent)
{
    detail::onGui([=] {
        if (QMdiArea* area = areaOf(parent))
            area->cascadeSubWindows();
    });
}

void mdiMaximise(const std::string& child, bool on)
{
    detail::onGui([=] {
        if (QMdiSubWindow* sub = subOf(child)) {
            if (on)
                sub->showMaximized();
            else
                sub->showNormal();
        }
    });
}

bool mdiMaximised(const std::string& child)
{
    return detail::readOnGui<bool>([&] {
        QMdiSubWindow* sub = subOf(child);
        return sub && sub->isMaximized();
    });
}

} // namespace kit
