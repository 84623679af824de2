// Dropped files and the clipboard over Qt's drag-and-drop and clipboard.
#include "kit/filedialog_exchange.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <mutex>

#include "kit/detail/core.h"

namespace kit {
namespace {

std::mutex gDropMutex; // guards gDropped
std::string gDropped;

// Tells the form of a drop; the drop's files must be in gDropped already.
void deliverDrop(const std::string& form, int count)
{
    detail::deliver(form, 0, EvFilesDropped, count, 0);
}

std::string joinBars(const std::vector<std::string>& items)
{
    std::string out;
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "|" : "") + items[i];
    return out;
}

std::vector<std::string> localFiles(const QMimeData* data)
{
    std::vector<std::string> out;
    if (!data || !data->hasUrls())
        return out;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            out.push_back(std::string(url.toLocalFile().toLocal8Bit().constData()));
    return out;
}

// Sits on the form's window while it accepts files.
class DropWatcher : public QObject {
public:
    DropWatcher(std::string form, QObject* parent) : QObject(parent), form_(std::move(form)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* de = static_cast<QDropEvent*>(e);
            if (!localFiles(de->mimeData()).empty())
                de->acceptProposedAction();
            else
                de->ignore();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* de = static_cast<QDropEvent*>(e);
            std::vector<std::string> files = localFiles(de->mimeData());
            if (files.empty()) {
                de->ignore();
                return true;
            }
            de->acceptProposedAction();
            {
                std::lock_guard lock(gDropMutex);
                gDropped = joinBars(files);
            }
            deliverDrop(form_, static_cast<int>(files.size()));
            return true;
        }
        return false;
    }

private:
    std::string form_;
};

DropWatcher* watcherOf(QWidget* w)
{
    return w ? w->findChild<DropWatcher*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void formAcceptFiles(const std::string& form, bool on)
{
    detail::checkGuiThread("formAcceptFiles");
    detail::Form* f = detail::findForm(form);
    if (!f || !f->window)
        return;
    QWidget* w = f->window;
    DropWatcher* watcher = watcherOf(w);
    if (on && !watcher)
        w->installEventFilter(new DropWatcher(f->name, w));
    else if (!on && watcher) {
        w->removeEventFilter(watcher);
        delete watcher;
    }
    w->setAcceptDrops(on);
}

bool formAcceptsFiles(const std::string& form)
{
    detail::checkGuiThread("formAcceptsFiles");
    detail::Form* f = detail::findForm(form);
    return f && f->window && !f->closing && f->window->acceptDrops() && watcherOf(f->window) != nullptr;
}

std::string droppedFiles()
{
    std::lock_guard lock(gDropMutex);
    return gDropped;
}

void clipboardSetText(const std::string& text)
{
    detail::onGui([text] {
        if (QClipboard* c = QGuiApplication::clipboard())
            c->setText(detail::toQt(text));
    });
}

std::string clipboardText()
{
    return detail::readOnGui<std::string>([] {
        QClipboard* c = QGuiApplication::clipboard();
        return c ? detail::fromQt(c->text()) : std::string();
    });
}

namespace test {

bool dropFiles(const std::string& form, const std::vector<std::string>& nativePaths)
{
    if (!formAcceptsFiles(form) || nativePaths.empty())
        return false;
    const std::string name = detail::findForm(form)->name;
    {
        std::lock_guard lock(gDropMutex);
        gDropped = joinBars(nativePaths);
    }
    deliverDrop(name, static_cast<int>(nativePaths.size()));
    return true;
}

} // namespace test
} // namespace kit
