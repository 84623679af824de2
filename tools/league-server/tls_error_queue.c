/*
 * Loaded into the league server (LD_PRELOAD, tools/league-server/start): the
 * server's TLS reads, writes, accepts and shutdowns start with the calling
 * thread's TLS error queue empty.
 *
 * The TLS library keeps its errors in a queue of each thread, and reads the
 * outcome of a read or write from that queue first: an error left there by an
 * earlier call makes a read that merely has to wait for more bytes look like a
 * broken link. With a thread for each connection that queue belongs to one
 * connection; with the pool of threads one thread serves many, and the server
 * leaves the error of a write to a client that vanished (its answer could not
 * go out) in the thread's queue. The next connection that thread serves then
 * loses its link in the middle of a statement ("server has gone away"). The
 * library asks callers to empty the queue before each such call; these
 * wrappers do so and call the library's own function.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stddef.h>

typedef struct ssl_st SSL;

static void (*clear_errors)(void);
static int (*next_read)(SSL*, void*, int);
static int (*next_write)(SSL*, const void*, int);
static int (*next_accept)(SSL*);
static int (*next_shutdown)(SSL*);

/* The library is loaded with the server, before this runs. */
__attribute__((constructor)) static void find_next(void)
{
    clear_errors = (void (*)(void))dlsym(RTLD_DEFAULT, "ERR_clear_error");
    next_read = (int (*)(SSL*, void*, int))dlsym(RTLD_NEXT, "SSL_read");
    next_write = (int (*)(SSL*, const void*, int))dlsym(RTLD_NEXT, "SSL_write");
    next_accept = (int (*)(SSL*))dlsym(RTLD_NEXT, "SSL_accept");
    next_shutdown = (int (*)(SSL*))dlsym(RTLD_NEXT, "SSL_shutdown");
}

static void empty_queue(void)
{
    if (clear_errors)
        clear_errors();
}

int SSL_read(SSL* ssl, void* buf, int num)
{
    empty_queue();
    return next_read ? next_read(ssl, buf, num) : -1;
}

int SSL_write(SSL* ssl, const void* buf, int num)
{
    empty_queue();
    return next_write ? next_write(ssl, buf, num) : -1;
}

int SSL_accept(SSL* ssl)
{
    empty_queue();
    return next_accept ? next_accept(ssl) : -1;
}

int SSL_shutdown(SSL* ssl)
{
    empty_queue();
    return next_shutdown ? next_shutdown(ssl) : -1;
}
