// The replay's pace on one kit timer of the GUI thread.
#include "windows/replay/replay_pacer.h"

#include <utility>

#include "kit/timers.h"

ReplayPacer::Timer ReplayPacer::kitTimer(const std::string& form, int number)
{
    return {[form, number](int ms) { kit::timerStart(form, number, ms); },
            [form, number] { kit::timerStop(form, number); }};
}

ReplayPacer::ReplayPacer(ReplayStepper& stepper, ReplayView& view, Timer timer)
    : stepper_(stepper), view_(view), timer_(std::move(timer))
{
}

void ReplayPacer::arm(int ms)
{
    requestedMs_ = ms;
    if (ms < 0) {
        if (timer_.stop)
            timer_.stop();
    } else if (timer_.start) {
        timer_.start(ms);
    }
}

void ReplayPacer::startAutoplay()
{
    stepper_.startAutoplay();
    onTick();
}

void ReplayPacer::stopAutoplay()
{
    stepper_.stopAutoplay();
    if (!stepper_.busy())
        arm(-1);
}

bool ReplayPacer::run(const ReplayCall& call)
{
    if (!stepper_.begin(call))
        return false;
    onTick();
    return true;
}

void ReplayPacer::onTick()
{
    if (timer_.stop)
        timer_.stop(); // a periodic timer: the next wait is asked anew
    pace(stepper_.tick(view_));
}

void ReplayPacer::pace(const ReplayTick& t)
{
    if (!t.error.empty() && failed)
        failed(t.error);
    if (tiles)
        refreshTiles();
    arm(t.delayMs);
}

void ReplayPacer::refreshTiles()
{
    scoreboardFill(board_, stepper_.day(), [this](int slot) { return stepper_.position(slot); }, stepper_.game());
    if (tiles)
        tiles(board_);
}
