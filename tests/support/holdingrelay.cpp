#include "support/holdingrelay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace hlxtest {

namespace {

struct Link {
    int client = -1;
    int server = -1;
    size_t up = 0; // bytes client -> server
    bool held = false;
};

} // namespace

HoldingRelay::HoldingRelay(std::string host, int port, size_t holdAfter)
    : host_(std::move(host)), upstreamPort_(port), holdAfter_(holdAfter)
{
    if (::pipe2(wake_, O_CLOEXEC) != 0)
        wake_[0] = wake_[1] = -1;
    if (listener_.port() > 0 && wake_[0] >= 0)
        thread_ = std::thread([this] { serve(); });
}

HoldingRelay::~HoldingRelay()
{
    listener_.signalStop();
    if (thread_.joinable())
        thread_.join();
    for (int fd : wake_)
        if (fd >= 0)
            ::close(fd);
}

void HoldingRelay::release()
{
    released_ = true;
    const char byte = 1;
    if (wake_[1] >= 0 && ::write(wake_[1], &byte, 1) < 0) {
        // the relay's next turn sees released_ all the same
    }
}

void HoldingRelay::serve()
{
    std::vector<Link> links;
    auto drop = [](Link& l) {
        for (int* fd : {&l.client, &l.server})
            if (*fd >= 0) {
                ::shutdown(*fd, SHUT_RDWR);
                ::close(*fd);
                *fd = -1;
            }
    };
    for (;;) {
        std::vector<pollfd> fds = {{listener_.stopFd(), POLLIN, 0}, {listener_.fd(), POLLIN, 0}, {wake_[0], POLLIN, 0}};
        for (const Link& l : links) {
            // a held link's client side is not read: its bytes wait in the socket
            fds.push_back({l.client, static_cast<short>(l.held && !released_.load() ? 0 : POLLIN), 0});
            fds.push_back({l.server, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0)
            continue;
        if (fds[0].revents)
            break;
        if (fds[2].revents & POLLIN) {
            char drain[64];
            if (::read(wake_[0], drain, sizeof drain) < 0) {
                // nothing to drain
            }
        }
        for (size_t i = 0; i < links.size(); ++i) {
            Link& l = links[i];
            for (int side = 0; side < 2 && l.client >= 0; ++side) {
                const short ev = fds[3 + 2 * i + static_cast<size_t>(side)].revents;
                if (!(ev & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const int from = side == 0 ? l.client : l.server;
                const int to = side == 0 ? l.server : l.client;
                char buf[16384];
                const ssize_t n = ::recv(from, buf, sizeof buf, 0);
                if (n <= 0) {
                    drop(l);
                    break;
                }
                for (ssize_t sent = 0; sent < n;) {
                    const ssize_t m = ::send(to, buf + sent, static_cast<size_t>(n - sent), MSG_NOSIGNAL);
                    if (m <= 0)
                        break;
                    sent += m;
                }
                if (side == 0) {
                    l.up += static_cast<size_t>(n);
                    if (!l.held && !released_.load() && l.up >= holdAfter_) {
                        l.held = true;
                        holding_ = true;
                    }
                }
            }
        }
        std::vector<Link> alive;
        for (const Link& l : links)
            if (l.client >= 0)
                alive.push_back(l);
        links = alive;
        if (fds[1].revents & POLLIN) {
            const int c = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                const int s = loopbackConnect(host_, upstreamPort_);
                if (s < 0)
                    ::close(c);
                else
                    links.push_back({c, s, 0, false});
            }
        }
    }
    for (Link& l : links)
        drop(l);
}

} // namespace hlxtest
