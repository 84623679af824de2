// datagen: writes the data folder, leagues and packets the client reads.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: datagen COMMAND ...\n");
        return 2;
    }
    std::fprintf(stderr, "datagen: unknown command\n");
    return 2;
}
