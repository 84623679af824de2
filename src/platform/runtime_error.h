#pragma once
// Run-time errors of the program. A failing statement raises the error by its
// number (9 subscript out of range, 53 file not found, 62 input past end, ...)
// as a C++ exception; the routine that traps errors catches it and reports it
// through the one error trap of the frame (frame/errortrap.h).
#include <exception>
#include <string>

// The numbers that decisions depend on, and the others the program raises.
enum RunTimeErrorNumber : int {
    kErrIllegalCall = 5,
    kErrOverflow = 6,
    kErrOutOfMemory = 7,
    kErrSubscript = 9,
    kErrDivisionByZero = 11,
    kErrBadFileNumber = 52,
    kErrFileNotFound = 53,
    kErrBadFileMode = 54,
    kErrDeviceIo = 57,
    kErrFileExists = 58,
    kErrDiskFull = 61,
    kErrInputPastEnd = 62,
    kErrPermissionDenied = 70,
    kErrPathFileAccess = 75,
    kErrPathNotFound = 76,
};

struct RunTimeError : std::exception {
    int number;
    explicit RunTimeError(int n) : number(n) {}
    const char* what() const noexcept override;
};

// Raises run-time error `number`.
[[noreturn]] void raiseError(int number);

// The text of an error number ("Subscript out of range"); "No Error" for 0.
std::string errorText(int number);

// The error number that an exception in flight stands for: a RunTimeError's
// own number, and for exceptions of the standard library the nearest run-time
// error (out of memory 7, out of range 9, file-system errors 53/70/61/75/76,
// anything else 5). Call only inside a catch block.
int currentErrorNumber() noexcept;
