// The kit's run loop.
#include "kit/application.h"

#include <QApplication>

#include <cstdlib>

#include "kit/detail/core.h"

namespace kit {
namespace detail {
extern bool gRunLoopActive;
}

int runApplication(int& argc, char** argv, const Callbacks& cb)
{
    QApplication app(argc, argv);
    app.setApplicationName("hlx");
    app.setQuitOnLastWindowClosed(false); // the kit ends the loop when its last form is unloaded
    detail::initialiseOnGuiThread();
    setCallbacks(cb);
    if (cb.start)
        cb.start(0);
    if (detail::formTable().empty()) {
        detail::drainQueue(); // posts for forms that no longer exist are dropped here
        return 0;
    }
    detail::gRunLoopActive = true;
    int rc = app.exec();
    detail::gRunLoopActive = false;
    return rc;
}

void ensureApplication(int& argc, char** argv, bool offscreen)
{
    if (QCoreApplication::instance()) {
        detail::initialiseOnGuiThread();
        return;
    }
    if (offscreen)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = new QApplication(argc, argv); // lives as long as the process
    app->setQuitOnLastWindowClosed(false);
    detail::initialiseOnGuiThread();
}

} // namespace kit
