#pragma once
// The launch probes' common end: once a top-level window that the probe
// waits for has been painted, its size ("W H" and a new line) is written to
// standard output. The report is made from the event loop's next turn, after
// the paint and its flush to the window system. Then the process ends at
// once; or, with HLX_PROBE_UNTIL_QUIET=1 in its environment, it runs on
// until its start-up is over (what runs right after the first paint
// included): until the process, every thread of it, has taken less than 2 ms
// of processor time in 300 ms (at most 20 seconds), so that its parent reads
// the processor time of the whole start-up as it reaps it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace probe {

// The process's processor time, every thread of it, in seconds.
inline double processorSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Ends the process once it has been quiet: checked every 25 ms.
inline void endWhenQuiet()
{
    static double since = processorSeconds();
    static int quietChecks = 0, checks = 0;
    const double now = processorSeconds();
    ++checks;
    if (now - since >= 0.002) { // busy: the 300 ms start again from here
        since = now;
        quietChecks = 0;
    } else if (++quietChecks >= 12 || checks >= 800) {
        std::_Exit(0);
    }
    QTimer::singleShot(25, [] { endWhenQuiet(); });
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool()> ready) : ready_(std::move(ready)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && ready_()) {
                done_ = true;
                const QSize size = w->size();
                QTimer::singleShot(0, [size] {
                    std::printf("%d %d\n", size.width(), size.height());
                    std::fflush(stdout);
                    const char* quiet = std::getenv("HLX_PROBE_UNTIL_QUIET");
                    if (!quiet || std::strcmp(quiet, "1") != 0)
                        std::_Exit(0);
                    endWhenQuiet();
                });
            }
        }
        return false;
    }

private:
    std::function<bool()> ready_;
    bool done_ = false;
};

} // namespace probe
