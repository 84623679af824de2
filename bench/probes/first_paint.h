#pragma once
// The launch probes' common end: once a top-level window that the probe
// waits for has been painted, its size ("W H" and a new line) is written to
// standard output and the process ends at once. The report is made from the
// event loop's next turn, after the paint and its flush to the window system.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace probe {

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
                    std::_Exit(0);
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
