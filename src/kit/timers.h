#pragma once
// Timers by number within a form. A tick arrives as event 7 with the timer's
// number as control number. Starting a running timer restarts it with the new
// interval. Timers stop when their form is unloaded.
#include <string>

namespace kit {

void timerStart(const std::string& form, int number, int milliseconds);
void timerStop(const std::string& form, int number);
bool timerRunning(const std::string& form, int number);

} // namespace kit
