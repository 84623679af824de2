// The kit's run loop.
#include "kit/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <thread>

#include "kit/detail/core.h"

namespace kit {
namespace detail {
extern bool gRunLoopActive;
}

namespace {

// Work the first window would otherwise wait for, done beside the program's
// own start-up: the font database and the painter's helper threads (a large
// drawing hands its parts to the global pool, whose threads are otherwise
// made then).
void prepareDrawing()
{
    QFontDatabase::families();
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int i = 0; i < pool->maxThreadCount(); ++i)
        pool->start([] {});
}

// Joins a helper thread when the run loop's scope ends.
struct Joined {
    std::thread& t;
    ~Joined()
    {
        if (t.joinable())
            t.join();
    }
};

} // namespace

int runApplication(int& argc, char** argv, const Callbacks& cb)
{
    // the font configuration (most of the font database's first reading) is
    // loaded while the application object is made
    std::thread fontConfig([] { FcInit(); });
    Joined fontConfigJoined{fontConfig};
    QApplication app(argc, argv);
    app.setApplicationName("hlx");
    app.setQuitOnLastWindowClosed(false); // the kit ends the loop when its last form is unloaded
    detail::initialiseOnGuiThread();
    setCallbacks(cb);
    std::thread preparing(prepareDrawing);
    Joined preparingJoined{preparing};
    detail::pictureWorkersEndWithRunLoop();
    if (cb.start)
        cb.start(0);
    if (detail::formTable().empty()) {
        detail::drainQueue(); // posts for forms that no longer exist are dropped here
        detail::joinPictureWorkers();
        return 0;
    }
    detail::gRunLoopActive = true;
    int rc = app.exec();
    detail::gRunLoopActive = false;
    detail::joinPictureWorkers();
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
