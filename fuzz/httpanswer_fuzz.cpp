// An HTTP GET against a peer whose whole answer is the fuzz input (status
// line, headers, body, as they come), then the connection closed. The client
// must end with an answer or a failure text, within its limits, never with a
// body larger than the limit, a crash or a hang.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/http.h"

namespace {

struct Listener {
    int fd = -1;
    int port = 0;
    Listener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0)
            __builtin_trap();
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
};

void serve(const Listener& l, const std::string& answer, const std::atomic<bool>& stop)
{
    while (!stop.load()) {
        pollfd p{l.fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int c = ::accept4(l.fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0)
            continue;
        char buf[2048];
        pollfd r{c, POLLIN, 0};
        if (::poll(&r, 1, 200) > 0)
            (void)!::recv(c, buf, sizeof buf, 0); // the request
        (void)!::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(c);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Listener* listener = new Listener;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::atomic<bool> stop{false};
    std::thread peer([&] { serve(*listener, input, stop); });

    HttpGetOptions o;
    o.headers = {"Accept: application/json"};
    o.limits = TransferLimits{200, 1, 1, 4096, 500};
    const HttpAnswer a = httpGet("http://127.0.0.1:" + std::to_string(listener->port) + "/json", o);
    if (a.ok != a.error.empty() || (!a.ok && !a.body.empty()) || a.body.size() > 4096)
        __builtin_trap();
    stop = true;
    peer.join();
    return 0;
}
