#pragma once
// The one error trap. A routine that traps its run-time errors runs its body
// through trapErrors: any error ends the routine with the box titled "Error
// Message" (or "Message - CRITICAL") that gives the error number with its sign
// position and the routine's name, "Error  9 in readTeam().", and the routine
// returns its default (empty text, 0 or -1). The box goes to the box sink of
// frame/message.h: the kit's box in the program, the audit log without one.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/runtime_error.h"

// "Error " + the number with its sign position + " in " + routine + "()" + tail.
std::string trappedErrorText(int number, std::string_view routine, std::string_view tail = ".");

// Shows the box of a trapped error (kind 0 "Error Message", 1 "Message - CRITICAL").
void reportTrappedError(int number, std::string_view routine, std::string_view tail = ".", int kind = 0);

// Shows a trapped error's own text in the box of the kind.
void showTrappedText(const std::string& text, int kind);

// Runs body(); on any error reports it and returns fallback.
template <typename R, typename F>
R trapErrors(std::string_view routine, R fallback, F&& body, std::string_view tail = ".", int kind = 0)
{
    try {
        return std::forward<F>(body)();
    } catch (...) {
        reportTrappedError(currentErrorNumber(), routine, tail, kind);
        return fallback;
    }
}

// The same for a routine with no result; returns false when an error was trapped.
template <typename F>
bool trapErrorsVoid(std::string_view routine, F&& body, std::string_view tail = ".", int kind = 0)
{
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        reportTrappedError(currentErrorNumber(), routine, tail, kind);
        return false;
    }
}

// For routines whose box says more than the routine's name: message(number)
// builds the whole text ("Error " + numText(n) + " saving Draft Card.").
template <typename R, typename F, typename M>
R trapErrorsWith(R fallback, F&& body, M&& message, int kind = 0)
{
    try {
        return std::forward<F>(body)();
    } catch (...) {
        int n = currentErrorNumber();
        showTrappedText(std::forward<M>(message)(n), kind);
        return fallback;
    }
}
