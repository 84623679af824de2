// Timers by number within a form; each tick is event 7 on control number = timer number.
#include "kit/timers.h"

#include <QTimer>

#include "kit/detail/core.h"
#include "kit/testdriver.h"

namespace kit {

using namespace detail;

namespace {
// Read and written on the GUI thread only (ticks arrive there).
bool ticksHeld = false;
} // namespace

void timerStart(const std::string& form, int number, int milliseconds)
{
    onGui([=] {
        Form* f = findForm(form);
        if (!f || f->closing || !f->window)
            return;
        QTimer*& timer = f->timers[number];
        if (!timer) {
            timer = new QTimer(f->window);
            std::string name = f->name;
            QObject::connect(timer, &QTimer::timeout, timer, [name, number] {
                if (!ticksHeld)
                    deliver(name, number, EvTimer, 0, 0);
            });
        }
        timer->start(milliseconds < 1 ? 1 : milliseconds);
    });
}

void timerStop(const std::string& form, int number)
{
    onGui([=] {
        Form* f = findForm(form);
        if (!f)
            return;
        auto it = f->timers.find(number);
        if (it != f->timers.end() && it->second)
            it->second->stop();
    });
}

bool timerRunning(const std::string& form, int number)
{
    return readOnGui<bool>([&] {
        Form* f = findForm(form);
        if (!f)
            return false;
        auto it = f->timers.find(number);
        return it != f->timers.end() && it->second && it->second->isActive();
    });
}

namespace test {

void holdTimerTicks(bool held)
{
    onGui([held] { ticksHeld = held; });
}

} // namespace test

} // namespace kit
