// The kit's run loop.
#include "kit/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QThreadPool>

#include <cstdlib>
#include <future>
#include <thread>

#include "kit/detail/core.h"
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

int runApplication(int& argc, char** argv, const Callbacks& cb)
{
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
