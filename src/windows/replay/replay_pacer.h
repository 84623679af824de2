#pragma once
// The replay's pace on the GUI thread: one kit timer drives the step engine
// (replaystep.h) through its pauses and the waits of autoplay, and the
// scoreboard's tiles are brought up to date at the same beat.
//
// Each tick runs the engine up to its next pause and starts the timer again
// for the wait the engine asks: 100 x speed ms inside a step, 300 x speed ms
// between the steps of autoplay, 0 after an announced item (the window's
// events run in between). Stopping autoplay cancels the wait; a step in
// progress finishes. A failure is handed over once, and the pace stops.
#include <functional>
#include <string>

#include "engines/replay/replaystep.h"
#include "engines/replay/scoreboard.h"

class ReplayPacer {
public:
    // The timer the pace runs on: start(ms) (re)starts it, stop() stops it.
    struct Timer {
        std::function<void(int)> start;
        std::function<void()> stop;
    };
    // Kit timer `number` of the form.
    static Timer kitTimer(const std::string& form, int number);

    ReplayPacer(ReplayStepper& stepper, ReplayView& view, Timer timer);

    // Called with a failure's text ("Error  9 in playbyplay()").
    std::function<void(const std::string&)> failed;
    // Called after each tick while the scoreboard is shown, with its tiles
    // brought up to date.
    std::function<void(const Scoreboard&)> tiles;

    // Autoplay on: a step at once, then the next after each wait.
    void startAutoplay();
    // Autoplay off: the wait between steps is cancelled.
    void stopAutoplay();
    // Starts a call of the engine and runs it at its pace.
    bool run(const ReplayCall& call);
    // The timer's tick.
    void onTick();

    // The wait last asked of the timer, -1 when it was stopped.
    int requestedMs() const { return requestedMs_; }
    const Scoreboard& scoreboard() const { return board_; }
    // Refills the tiles now (the scoreboard's opening).
    void refreshTiles();

private:
    void pace(const ReplayTick& t);
    void arm(int ms);

    ReplayStepper& stepper_;
    ReplayView& view_;
    Timer timer_;
    int requestedMs_ = -1;
    Scoreboard board_;
};
