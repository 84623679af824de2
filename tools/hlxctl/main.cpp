// hlxctl: the developer's and the tests' handle on the client (screenshots,
// imports, checks) without a display.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: hlxctl VERB ...\n");
        return 2;
    }
    std::fprintf(stderr, "hlxctl: unknown verb\n");
    return 2;
}
