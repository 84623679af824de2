// The kit's run loop.
#include "kit/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThreadPool>

#include <malloc.h>

#include <cstdlib>
#include <future>
#include <thread>

#include "kit/detail/core.h"
#include "platform/cpus.h"
#include "platform/desktop.h"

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
    pool->setMaxThreadCount(usableCpuCount()); // the processors this process may use, not the machine's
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

// Tells the helper once whether the application object was made (not made
// when the scope ends first).
struct AppMade {
    std::promise<bool>& made;
    bool said = false;
    void say(bool value)
    {
        if (!said)
            made.set_value(value);
        said = true;
    }
    ~AppMade() { say(false); }
};

} // namespace

// How the process's memory is kept, set before any thread of the program
// starts:
// - Windows come and go with large images of their own (the window's buffer,
//   its canvases, its pictures): below 32 MB an image is taken from and given
//   back to the process's own memory (the system's pages of a freed image
//   serve the next one), not mapped and unmapped each time.
// - Free memory at the top of a thread's heap goes back to the system once
//   it passes 4 MB, on every thread: a heap of a helper thread is at most
//   64 MB, and a threshold above that left every such heap at its peak.
// - Two heaps in all, the GUI thread's and one more, rather than a heap per
//   thread with its own free memory (which kept the launcher at rest some
//   3 MB larger). The C library gives the first helper thread that allocates
//   the second heap and every later one either heap in turn (one that no
//   thread holds at that moment first): about half the helpers that paint,
//   scale and decode pictures share the GUI thread's heap and its lock (6 of
//   the 12 threads the launcher starts).
void setMemoryPolicy()
{
    static const bool set = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 4 << 20);
        mallopt(M_ARENA_MAX, 2);
        return true;
    }();
    (void)set;
}

int runApplication(int& argc, char** argv, const Callbacks& cb)
{
    setMemoryPolicy();
    // The font configuration (most of the font database's first reading) is
    // loaded while the application object is made; the same helper then
    // prepares the drawing once the application object is there. The font
    // database is read only after the configuration has been loaded: read
    // beside the loading, it would load a configuration of its own.
    std::promise<bool> appMade;
    std::thread preparing([made = appMade.get_future()]() mutable {
        fontConfigurationLoad();
        if (made.get())
            prepareDrawing();
    });
    Joined preparingJoined{preparing}; // when the application object was not made
    AppMade appMadeSaid{appMade};
    QApplication app(argc, argv);
    Joined preparedWhileAppLives{preparing}; // the helper ends before the application object
    app.setApplicationName("hlx");
    app.setQuitOnLastWindowClosed(false); // the kit ends the loop when its last form is unloaded
    appMadeSaid.say(true);
    detail::initialiseOnGuiThread();
    setCallbacks(cb);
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
    setMemoryPolicy();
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
