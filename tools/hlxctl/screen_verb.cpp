// hlxctl screen OUT.png: the whole X screen named by DISPLAY, as it stands
// (every program's windows on it), saved as a PNG file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/application.h"
#include "kit/testdriver.h"
#include "verbs.h"

int screenVerb(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hlxctl screen OUT.png\n");
        return 2;
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "hlxctl screen: no X display (DISPLAY is not set)\n");
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    static int qtArgc = 1;
    static char qtName[] = "hlxctl";
    static char* qtArgv[] = {qtName, nullptr};
    kit::ensureApplication(qtArgc, qtArgv, false);
    if (!kit::test::renderScreenPng(argv[1])) {
        std::fprintf(stderr, "hlxctl screen: cannot take the screen of %s into \"%s\"\n", display, argv[1]);
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
