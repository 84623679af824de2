// hlxctl artgen DIR [PARKCONFIG]
#include <cstdio>

#include "artgen.h"
#include "kit/application.h"
#include "verbs.h"

int artgenVerb(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: hlxctl artgen DIR [PARKCONFIG]\n");
        return 2;
    }
    static int qtArgc = 1;
    static char qtName[] = "hlxctl";
    static char* qtArgv[] = {qtName, nullptr};
    kit::ensureApplication(qtArgc, qtArgv, true);
    int n = generateArtwork(argv[1], argc == 3 ? argv[2] : "");
    std::printf("%d pictures\n", n);
    return n > 0 ? 0 : 1;
}
