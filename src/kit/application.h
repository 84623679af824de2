#pragma once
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

} // namespace kit
