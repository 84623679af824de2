// The client's entry: the place of the program's WinMain. It hands control to
// the GUI kit's run loop with the program's three callbacks; the loop returns
// at once when the start callback opens no window.
#include <cstdio>
#include <cstring>

#include "frame/dispatch.h"
#include "kit/application.h"
#include "version.h"

// The kit's start callback. Start-up and the launcher are not built yet, so
// it opens no window and the run ends at once.
static void EZ_Main(int)
{
}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("hlx %s\n", HLX_VERSION);
            return 0;
        }
    }
    kit::Callbacks callbacks;
    callbacks.start = EZ_Main;
    callbacks.design = EZ_DesignWindow;
    callbacks.events = EZ_Events;
    return kit::runApplication(argc, argv, callbacks);
}
