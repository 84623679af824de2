#pragma once
// The kit layer: the GUI kit over Qt Widgets, the only place Qt is seen.
// Forms by name, controls by number, events through the program's three
// callbacks, message boxes, drawing, pictures and timers; a test driver
// (testdriver.h, formref_driver.h) drives windows without a person. It
// includes only the platform.
//
// The kit's run loop. runApplication starts the window system, installs the
// program's three callbacks and calls the start callback. It returns at once
// when the start callback created no form; otherwise it runs until the last
// form has been unloaded.
#include "kit/events.h"

namespace kit {

int runApplication(int& argc, char** argv, const Callbacks& callbacks);

// For tools and benchmarks that drive the kit without its run loop: makes
// sure the window system is started (offscreen when asked), once per process.
void ensureApplication(int& argc, char** argv, bool offscreen);

// How the process keeps its memory (the C library's heaps), set once before
// any thread of the program starts; both of the above set it first. A tool
// that times a part of the program in a process of its own sets it too, so
// that the part meets the memory the program's process gives it.
void setMemoryPolicy();

} // namespace kit
