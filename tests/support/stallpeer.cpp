#include "support/stallpeer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace hlxtest {

StallingPeer::StallingPeer(std::string opening, int dripMs, char drip)
    : opening_(std::move(opening)), dripMs_(dripMs), drip_(drip)
{
    if (listener_.port() > 0)
        thread_ = std::thread([this] { serve(); });
}

StallingPeer::~StallingPeer() { stop(); }

void StallingPeer::stop()
{
    listener_.signalStop();
    if (thread_.joinable())
        thread_.join();
}

void StallingPeer::serve()
{
    std::vector<int> clients;
    auto nextDrip = std::chrono::steady_clock::now();
    for (;;) {
        std::vector<pollfd> fds = {{listener_.stopFd(), POLLIN, 0}, {listener_.fd(), POLLIN, 0}};
        for (int c : clients)
            fds.push_back({c, POLLIN, 0});
        int wait = -1;
        if (dripMs_ > 0 && !clients.empty()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextDrip - std::chrono::steady_clock::now());
            wait = static_cast<int>(std::max<long long>(0, left.count()));
        }
        ::poll(fds.data(), fds.size(), wait);
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            int c = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                ++accepted_;
                (void)!::send(c, opening_.data(), opening_.size(), MSG_NOSIGNAL);
                clients.push_back(c);
                nextDrip = std::chrono::steady_clock::now() + std::chrono::milliseconds(dripMs_);
            }
        }
        std::vector<int> alive;
        for (size_t i = 2; i < fds.size(); ++i) {
            bool gone = false;
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                char buf[512];
                gone = ::recv(fds[i].fd, buf, sizeof buf, 0) <= 0;
            }
            if (gone)
                ::close(fds[i].fd);
            else
                alive.push_back(fds[i].fd);
        }
        clients = alive;
        if (dripMs_ > 0 && std::chrono::steady_clock::now() >= nextDrip) {
            for (int c : clients)
                (void)!::send(c, &drip_, 1, MSG_NOSIGNAL);
            nextDrip = std::chrono::steady_clock::now() + std::chrono::milliseconds(dripMs_);
        }
    }
    for (int c : clients)
        ::close(c);
}

} // namespace hlxtest
