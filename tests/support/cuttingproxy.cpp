#include "support/cuttingproxy.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace hlxtest {

namespace {

struct Pair {
    int client = -1;
    int server = -1;
    size_t down = 0; // bytes server -> client
};

} // namespace

CuttingProxy::CuttingProxy(std::string host, int port, size_t cutAfter)
    : host_(std::move(host)), upstreamPort_(port), cutAfter_(cutAfter)
{
    if (listener_.port() > 0)
        thread_ = std::thread([this] { serve(); });
}

CuttingProxy::~CuttingProxy()
{
    listener_.signalStop();
    if (thread_.joinable())
        thread_.join();
}

void CuttingProxy::serve()
{
    std::vector<Pair> pairs;
    auto drop = [](Pair& p) {
        for (int* fd : {&p.client, &p.server})
            if (*fd >= 0) {
                ::shutdown(*fd, SHUT_RDWR);
                ::close(*fd);
                *fd = -1;
            }
    };
    for (;;) {
        std::vector<pollfd> fds = {{listener_.stopFd(), POLLIN, 0}, {listener_.fd(), POLLIN, 0}};
        for (const Pair& p : pairs) {
            fds.push_back({p.client, POLLIN, 0});
            fds.push_back({p.server, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents)
            break;
        for (size_t i = 0; i < pairs.size(); ++i) {
            Pair& p = pairs[i];
            for (int side = 0; side < 2 && p.client >= 0; ++side) {
                const short ev = fds[2 + 2 * i + static_cast<size_t>(side)].revents;
                if (!(ev & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const int from = side == 0 ? p.client : p.server;
                const int to = side == 0 ? p.server : p.client;
                char buf[16384];
                ssize_t n = ::recv(from, buf, sizeof buf, 0);
                if (n <= 0) {
                    drop(p);
                    break;
                }
                size_t pass = static_cast<size_t>(n);
                bool cut = false;
                if (side == 1 && p.down + pass >= cutAfter_) {
                    pass = cutAfter_ - p.down;
                    cut = true;
                }
                for (size_t sent = 0; sent < pass;) {
                    ssize_t m = ::send(to, buf + sent, pass - sent, MSG_NOSIGNAL);
                    if (m <= 0)
                        break;
                    sent += static_cast<size_t>(m);
                }
                if (side == 1)
                    p.down += pass;
                if (cut) {
                    ++cuts_;
                    drop(p);
                }
            }
        }
        std::vector<Pair> alive;
        for (const Pair& p : pairs)
            if (p.client >= 0)
                alive.push_back(p);
        pairs = alive;
        if (fds[1].revents & POLLIN) {
            int c = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                int s = loopbackConnect(host_, upstreamPort_);
                if (s < 0)
                    ::close(c);
                else
                    pairs.push_back({c, s, 0});
            }
        }
    }
    for (Pair& p : pairs)
        drop(p);
}

} // namespace hlxtest
