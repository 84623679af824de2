// The client's entry: the place of the program's WinMain.
#include <cstdio>
#include <cstring>

#include "kit/application.h"
#include "version.h"

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("hlx %s\n", HLX_VERSION);
            return 0;
        }
    }
    return kit::runApplication(argc, argv);
}
