#pragma once
// A hostile peer on loopback for time-out tests: it accepts every connection,
// sends `opening` at once and then, when dripMs > 0, one more byte of `drip`
// every dripMs milliseconds for as long as the client stays; with dripMs 0 it
// says nothing more and never closes. It reads and ignores what the client
// sends. The peer stops when the object goes.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback.h"

namespace hlxtest {

class StallingPeer {
public:
    StallingPeer(std::string opening, int dripMs, char drip = 'x');
    ~StallingPeer();
    StallingPeer(const StallingPeer&) = delete;
    StallingPeer& operator=(const StallingPeer&) = delete;

    int port() const { return listener_.port(); }
    // Stops the peer now: its connections close (a client still waiting on
    // one sees it end). The object going does the same.
    void stop();
    // Connections accepted so far.
    int accepted() const { return accepted_.load(); }

private:
    void serve();
    std::string opening_;
    int dripMs_;
    char drip_;
    LoopbackListener listener_;
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

} // namespace hlxtest
