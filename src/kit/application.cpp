// The kit's run loop.
#include "kit/application.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>
#include <utility>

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

// Windows come and go with large images of their own (the window's buffer,
// its canvases, its pictures): the memory of the images freed stays with the
// process for the next ones, which then need not have their memory handed
// out by the system page by page again as they are first drawn (a window's
// first drawing paid for it). Below 32 MB an image is taken from and given
// back to the process's own memory, and up to 128 MB of it may stay free.
void keepFreedImageMemory()
{
    static const bool set = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
        return true;
    }();
    (void)set;
}

// The memory the first windows draw into, made ready beside the start-up.
// The system hands a process its memory page by page at the first write, and
// on a busy machine the first window (its buffer, its canvases) paid 15-20 ms
// of its opening for that. A block of the GUI thread's own heap is taken on
// the GUI thread, so that it is carved from the heap that thread's windows
// allocate from, and a helper writes one byte of each of its pages and gives
// it back; kept by the process (keepFreedImageMemory), the pages are there for
// the windows' first images.
constexpr std::size_t kPreparedImageBytes = std::size_t{24} << 20;

// On a helper: the block's pages written and the block given back.
void prepareImageMemory(volatile char* block)
{
    if (!block)
        return;
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::size_t step = page > 0 ? static_cast<std::size_t>(page) : 4096;
    for (std::size_t i = 0; i < kPreparedImageBytes; i += step)
        block[i] = 0;
    std::free(const_cast<char*>(block));
}

// The block taken (on the GUI thread) and the helper that prepares it; none
// (the block given back as it is) when no thread can be made, as the memory
// is only made ready early.
std::thread imageMemoryHelper()
{
    auto* block = static_cast<volatile char*>(std::malloc(kPreparedImageBytes));
    try {
        return std::thread(prepareImageMemory, block);
    } catch (...) {
        std::free(const_cast<char*>(block));
        return {};
    }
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

// Runs `then` once from the event loop after the first paint of a widget
// (installed on the application object, it then takes itself off).
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> then) : then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (then_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
        }
        return false;
    }

private:
    std::function<void()> then_;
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
    keepFreedImageMemory();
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
    // the first window (the launcher) is drawn before the image memory is
    // made ready: beside its drawing the helper would slow the launch
    std::thread preparingMemory;
    Joined preparedMemory{preparingMemory};
    AfterFirstPaint memoryAfterPaint([&preparingMemory] {
        preparingMemory = imageMemoryHelper();
    });
    app.installEventFilter(&memoryAfterPaint);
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
    keepFreedImageMemory();
    if (QCoreApplication::instance()) {
        detail::initialiseOnGuiThread();
        return;
    }
    if (offscreen)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = new QApplication(argc, argv); // lives as long as the process
    app->setQuitOnLastWindowClosed(false);
    detail::initialiseOnGuiThread();
    // at once (no launcher is drawn here); joined as the process ends, the
    // helper touching no part of the toolkit
    static std::thread preparing = imageMemoryHelper();
    static Joined preparedAtExit{preparing};
}

} // namespace kit
