#pragma once
// Threads and the kit. Only the GUI thread touches forms and controls; every
// kit call from a worker thread is carried to the GUI thread (queued, or
// waiting for the answer when it reads), in the order the worker made its
// calls. In debug builds the kit stops the program when a widget is touched
// from any other thread.

#include <functional>

namespace kit {

bool onGuiThread();

// Runs the call on the GUI thread: at once when called there, else queued
// behind the kit calls this thread made before (it does not wait).
void runOnGui(std::function<void()> call);
// Runs the call on the GUI thread and returns once it ran (at once when
// called there). The GUI thread must keep serving the kit's queue meanwhile:
// a GUI thread that waits for this worker waits with kit::doEvents.
void runOnGuiAndWait(const std::function<void()>& call);

// Answers the GUI thread waits for: work handed to a worker counts from
// answerAwaited() until its answer ran on the GUI thread (answerArrived()).
// The test driver's waitIdle waits until none is outstanding.
void answerAwaited();
void answerArrived();
int answersAwaited();

} // namespace kit
