// What tsan.supp lets pass and what it keeps: threads that end after using a
// run-time loaded library's thread-local data, whose blocks the dynamic
// loader frees later on another thread (no race of the program's), and, with
// any argument, a race of this program's own code, which is to be reported.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>

namespace {

using Touch = int (*)(int);
Touch gTouch = nullptr;
int gShared = 0;

void* pluginUser(void*)
{
    gTouch(5); // the loader allocates this thread's block of the plug-in's data
    return nullptr;
}

void* idle(void*) { return nullptr; }

void* writer(void*)
{
    for (int i = 0; i < 1000; ++i) {
        gShared = gShared + 1; // unguarded on two threads: a race
        usleep(10);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PLUGIN [race]\n", argv[0]);
        return 2;
    }
    void* plugin = dlopen(argv[1], RTLD_NOW);
    if (!plugin) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    gTouch = reinterpret_cast<Touch>(dlsym(plugin, "pluginTouch"));
    for (int round = 0; round < 20; ++round) {
        // detached threads whose stacks are too large for the C library's
        // cache of stacks: the loader frees their thread-local blocks when
        // the next thread starts, with nothing ordering the two
        pthread_attr_t detached;
        pthread_attr_init(&detached);
        pthread_attr_setdetachstate(&detached, PTHREAD_CREATE_DETACHED);
        pthread_attr_setstacksize(&detached, 48 << 20);
        for (int i = 0; i < 4; ++i) {
            pthread_t t;
            pthread_create(&t, &detached, pluginUser, nullptr);
        }
        pthread_attr_destroy(&detached);
        usleep(20000);
        for (int i = 0; i < 10; ++i) {
            pthread_t t;
            pthread_create(&t, nullptr, idle, nullptr);
            pthread_join(t, nullptr);
        }
    }
    if (argc > 2) {
        pthread_t a, b;
        pthread_create(&a, nullptr, writer, nullptr);
        pthread_create(&b, nullptr, writer, nullptr);
        pthread_join(a, nullptr);
        pthread_join(b, nullptr);
    }
    std::printf("ran\n");
    return 0;
}
