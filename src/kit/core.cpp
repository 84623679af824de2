// The kit's core: the queue that carries calls to the GUI thread, the table of
// open forms, event delivery, and the program's single-byte texts.
#include "kit/detail/core.h"
#include "kit/detail/widgets.h"

#include <QFont>

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QThread>

#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <thread>
#include <vector>

#include "kit/threads.h"
#include "platform/codepage.h"

namespace kit {
namespace detail {

// ---------------------------------------------------------------- texts

QString toQt(const std::string& text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (unsigned char c : text)
        out.append(QChar(static_cast<char16_t>(cp1252Char(c))));
    return out;
}

std::string fromQt(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar qc : text) {
        const int byte = cp1252Byte(qc.unicode());
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

bool sameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- the GUI thread's queue
//
// Calls for the GUI thread wait in one first-in first-out list guarded by
// gQueueMutex, so every thread's calls run in the order it made them. A
// worker never calls into Qt: it wakes the GUI thread through an eventfd that
// a socket notifier on the GUI thread watches. The wake-up is written only
// when the list goes from idle to busy (gWakePending).

namespace {
std::atomic<std::thread::id> gGuiThread{};

std::mutex gQueueMutex; // guards gQueue, gWakePending, gEventFd
std::deque<std::function<void()>> gQueue;
bool gWakePending = false;
int gEventFd = -1;

QSocketNotifier* gNotifier = nullptr; // GUI thread only
// Takes up a drain that spent its budget: a timer, so that the event loop runs
// its other timers that are due (and paints) before the rest of the queue.
// The wake-up of the queue is an input the loop serves before its timers:
// given again at once, it would run the rest before them.
QTimer* gDrainRest = nullptr; // GUI thread only

int eventFdLocked()
{
    if (gEventFd < 0)
        gEventFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return gEventFd;
}

void wake(int fd)
{
    if (fd < 0)
        return;
    uint64_t one = 1;
    ssize_t n;
    do
        n = ::write(fd, &one, sizeof one);
    while (n < 0 && errno == EINTR);
}

// Reads back the wake-ups given so far (gQueueMutex held).
void takeBackWakeLocked()
{
    if (gEventFd >= 0) {
        uint64_t count;
        while (::read(gEventFd, &count, sizeof count) > 0) {
        }
    }
}

// The wake-up is taken back and the flag cleared in one step under the lock:
// read after the flag was cleared, it could swallow the wake-up of a call
// queued in between, whose flag then stays set with nothing to read, and
// every later call would wait for a drain that no wake-up brings.
void clearWake()
{
    std::lock_guard lock(gQueueMutex);
    gWakePending = false;
    takeBackWakeLocked();
}
} // namespace

// The faces the windows name that a Linux desktop seldom has, drawn in
// installed faces of about their width rather than in the wide default face;
// and the faces the system itself draws in installed ones (those of the same
// widths for Arial, Courier New and Times New Roman; its serif and its sans
// for Georgia and Modern), named here too, so that the kit names the face
// drawn at once (detail::drawnFamily) instead of having Qt ask the system.
void substituteFaces()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QFont::insertSubstitutions("Segoe UI", {"Liberation Sans", "Carlito", "DejaVu Sans"});
    QFont::insertSubstitutions("Segoe UI Semibold", {"Liberation Sans", "Carlito", "DejaVu Sans"});
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Calibri", {"Carlito", "Liberation Sans"});
    QFont::insertSubstitutions("Verdana", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Agency FB", {"DejaVu Sans Condensed", "Liberation Sans Narrow", "Liberation Sans"});
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Georgia", "DejaVu Serif");
    QFont::insertSubstitution("Modern", "DejaVu Sans");
    forgetDrawnFamilies();
}

void initialiseOnGuiThread()
{
    if (!QCoreApplication::instance())
        return;
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    gGuiThread.store(std::this_thread::get_id());
    substituteFaces();
    static bool paletteDone = false;
    if (!paletteDone && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        paletteDone = true;
        QPalette pal = QApplication::palette();
        readableDisabledText(pal);
        readableSelection(pal);
        QApplication::setPalette(pal);
    }
    if (gNotifier)
        return;
    int fd;
    {
        std::lock_guard lock(gQueueMutex);
        fd = eventFdLocked();
    }
    if (fd < 0)
        return;
    gNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(gNotifier, &QSocketNotifier::activated, [] { drainQueue(kEventLoopDrainMs); });
    gDrainRest = new QTimer(QCoreApplication::instance());
    gDrainRest->setSingleShot(true);
    gDrainRest->setInterval(0);
    QObject::connect(gDrainRest, &QTimer::timeout, [] { drainQueue(kEventLoopDrainMs); });
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] {
        gNotifier = nullptr;
        gDrainRest = nullptr;
    });
    // calls queued before the notifier existed
    bool waiting;
    {
        std::lock_guard lock(gQueueMutex);
        waiting = !gQueue.empty();
        if (waiting)
            gWakePending = true;
    }
    if (waiting)
        wake(fd);
}

bool guiThreadKnown()
{
    return gGuiThread.load() != std::thread::id{};
}

bool isGuiThreadNow()
{
    return gGuiThread.load() == std::this_thread::get_id();
}

void checkGuiThread(const char* what)
{
#ifndef NDEBUG
    if (!isGuiThreadNow()) {
        std::fprintf(stderr, "kit: %s touched a window off the GUI thread\n", what);
        std::abort();
    }
#else
    (void)what;
#endif
}

void enqueue(std::function<void()> task)
{
    int fd = -1;
    {
        std::lock_guard lock(gQueueMutex);
        gQueue.push_back(std::move(task));
        if (!gWakePending) {
            gWakePending = true;
            fd = eventFdLocked();
        }
    }
    wake(fd);
}

long drainQueue(int budgetMs)
{
    checkGuiThread("drainQueue");
    clearWake();
    long ran = 0;
    const auto began = std::chrono::steady_clock::now();
    // One call at a time: a call that lets the kit process its events (doEvents)
    // runs the following calls in their order before it returns.
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(gQueueMutex);
            if (gQueue.empty())
                break;
            task = std::move(gQueue.front());
            gQueue.pop_front();
        }
        task();
        ++ran;
        if (budgetMs > 0 && std::chrono::steady_clock::now() - began >= std::chrono::milliseconds(budgetMs)) {
            // the rest from the next turn of the event loop, once it has
            // painted and run its timers that are due; meanwhile a worker's
            // call needs no wake-up of its own (the flag stands for the timer)
            bool rest = false;
            {
                std::lock_guard lock(gQueueMutex);
                rest = !gQueue.empty();
                if (rest && gDrainRest)
                    takeBackWakeLocked(); // one given meanwhile would come before the timers
                else if (rest && !gWakePending)
                    wake(eventFdLocked());
                if (rest)
                    gWakePending = true;
            }
            if (rest && gDrainRest)
                gDrainRest->start();
            break;
        }
    }
    return ran;
}

long queuedCalls()
{
    std::lock_guard lock(gQueueMutex);
    return static_cast<long>(gQueue.size());
}

// The application object calls this on the GUI thread when it is created (or
// at once when it exists already).
static void startKitQueue()
{
    initialiseOnGuiThread();
}
Q_COREAPP_STARTUP_FUNCTION(startKitQueue)

// ---------------------------------------------------------------- forms

namespace {
std::vector<std::unique_ptr<Form>>& forms()
{
    static std::vector<std::unique_ptr<Form>> table; // GUI thread only
    return table;
}
int gSilent = 0;
std::string gTooltipAnswer;
int gTooltipItem = -1;
} // namespace

std::vector<std::unique_ptr<Form>>& formTable()
{
    return forms();
}

std::vector<std::string>& createdForms()
{
    checkGuiThread("the created forms");
    static std::vector<std::string> names;
    return names;
}

Form* findForm(const std::string& name)
{
    checkGuiThread("a form");
    for (auto& f : forms())
        if (sameName(f->name, name))
            return f.get();
    return nullptr;
}

QWidget* ownerWindow(const std::string& ownerForm)
{
    Form* owner = ownerForm.empty() ? nullptr : findForm(ownerForm);
    if (!owner || owner->closing || !owner->window)
        return nullptr;
    // a page of a pager or a child of a client area is no window: its box
    // stands over the window that holds it, as the window system places a
    // window's own boxes (over a page it would be placed by the page alone)
    return owner->window->window();
}

Control* findControl(Form& form, int id)
{
    auto it = form.controls.find(id);
    if (it == form.controls.end() && id > 0 && !form.laterLayers.empty() && !form.closing) {
        // a control of a layer not made yet: its layers are made now
        makeLaterLayers(form, -1);
        it = form.controls.find(id);
    }
    return it == form.controls.end() ? nullptr : &it->second;
}

Control* findControl(const std::string& form, int id)
{
    Form* f = findForm(form);
    return f ? findControl(*f, id) : nullptr;
}

Silent::Silent() { ++gSilent; }
Silent::~Silent() { --gSilent; }
bool silent() { return gSilent > 0; }

std::string tooltipRequest(Form& form, Control& control, int item)
{
    std::string name = form.name;
    gTooltipAnswer = control.tooltip;
    gTooltipItem = item;
    deliver(name, control.id, EvTooltip, 0, 0);
    gTooltipItem = -1;
    return gTooltipAnswer;
}

// ---------------------------------------------------------------- delivery

namespace {
Callbacks gCallbacks; // GUI thread only
// key events stay off until the program switches them on
std::array<int, 6> gSwitches{0, 0, 1, 0, 1, 1};
bool gLoadingEvents = false;
} // namespace

int deliver(const std::string& form, int control, int event, int value, int cancel)
{
    checkGuiThread("an event");
    if (!gCallbacks.events)
        return cancel;
    std::string name = form;
    int cid = control, cmsg = event, cval = value, c = cancel;
    gCallbacks.events(name, cid, cmsg, cval, c);
    return c;
}

Callbacks& callbacksRef()
{
    return gCallbacks;
}

bool takeLoadingEvents()
{
    bool on = gLoadingEvents;
    gLoadingEvents = false;
    return on;
}

int switchMode(EventSwitch which)
{
    int i = static_cast<int>(which);
    return i >= 1 && i <= 5 ? gSwitches[static_cast<size_t>(i)] : 0;
}

} // namespace detail

// ---------------------------------------------------------------- events.h

void setCallbacks(const Callbacks& cb)
{
    detail::initialiseOnGuiThread();
    detail::callbacksRef() = cb;
}

Callbacks callbacks()
{
    return detail::callbacksRef();
}

void post(const std::string& form, int control, int event, int value)
{
    detail::enqueue([form, control, event, value] {
        // a form being unloaded (its window perhaps still fading out) takes no more
        if (detail::Form* f = detail::findForm(form); f && !f->closing) {
            std::string name = f->name;
            detail::deliver(name, control, event, value, 0);
        }
    });
}

int send(const std::string& form, int control, int event, int value)
{
    return detail::readOnGui<int>([&]() -> int {
        detail::Form* f = detail::findForm(form);
        if (!f)
            return 0;
        std::string name = f->name;
        return detail::deliver(name, control, event, value, 0);
    });
}

void setTooltipText(const std::string& text)
{
    if (detail::isGuiThreadNow())
        detail::gTooltipAnswer = text;
}

int tooltipItem() { return detail::isGuiThreadNow() ? detail::gTooltipItem : -1; }

void setEventSwitch(EventSwitch which, int mode)
{
    detail::onGui([which, mode] {
        int i = static_cast<int>(which);
        if (i >= 1 && i <= 5)
            detail::gSwitches[static_cast<size_t>(i)] = mode;
    });
}

int eventSwitch(EventSwitch which)
{
    return detail::readOnGui<int>([which] { return detail::switchMode(which); });
}

void allowLoadingEvents(bool on)
{
    detail::onGui([on] { detail::gLoadingEvents = on; });
}

void doEvents()
{
    if (!detail::isGuiThreadNow())
        return;
    QCoreApplication::processEvents();
    detail::drainQueue();
}

// ---------------------------------------------------------------- threads.h

bool onGuiThread()
{
    return detail::isGuiThreadNow();
}

void runOnGui(std::function<void()> call)
{
    detail::onGui(std::move(call));
}

void runOnGuiAndWait(const std::function<void()>& call)
{
    detail::readOnGui<bool>([&call] {
        call();
        return true;
    });
}

namespace {
std::atomic<int> gAnswersAwaited{0};
}

void answerAwaited() { gAnswersAwaited.fetch_add(1); }
void answerArrived() { gAnswersAwaited.fetch_sub(1); }
int answersAwaited() { return gAnswersAwaited.load(); }


} // namespace kit
