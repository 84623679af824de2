#include "kit/cursors.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <map>

#include "kit/detail/core.h"

namespace kit {
namespace {

using namespace detail;

// The loaded cursors and what each control shows; touched on the GUI thread only.
std::map<int, QCursor>& loadedCursors()
{
    static std::map<int, QCursor> table;
    return table;
}

QWidget* cursorWidget(const std::string& form, int control)
{
    Form* f = findForm(form);
    if (!f)
        return nullptr;
    if (control == 0)
        return f->window;
    Control* c = findControl(*f, control);
    return c ? c->widget.data() : nullptr;
}

} // namespace

bool cursorLoad(int number, const std::string& pictureFile, int hotX, int hotY)
{
    return readOnGui<bool>([=] {
        QPixmap pixmap(QString::fromLocal8Bit(pictureFile.c_str()));
        if (pixmap.isNull())
            return false;
        loadedCursors()[number] = QCursor(pixmap, hotX, hotY);
        return true;
    });
}

bool cursorLoaded(int number)
{
    return readOnGui<bool>([=] { return number == 0 || loadedCursors().count(number) > 0; });
}

bool setCursor(const std::string& form, int control, int number)
{
    return readOnGui<bool>([=] {
        QWidget* w = cursorWidget(form, control);
        if (!w)
            return false;
        if (number == 0) {
            w->unsetCursor();
        } else {
            auto it = loadedCursors().find(number);
            if (it == loadedCursors().end())
                return false;
            w->setCursor(it->second);
        }
        w->setProperty("kitCursor", number);
        return true;
    });
}

int cursorOf(const std::string& form, int control)
{
    return readOnGui<int>([=] {
        QWidget* w = cursorWidget(form, control);
        return w ? w->property("kitCursor").toInt() : 0;
    });
}

} // namespace kit
