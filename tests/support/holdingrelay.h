#pragma once
// A relay on loopback between the client and a server (the league server's
// port), as a slow link: it passes every connection through byte for byte
// until one connection has carried `holdAfter` bytes from the client to the
// server; it then stops taking that connection's bytes (the rest of a
// statement stays on its way) until release(). Other connections go on. The
// relay stops when the object goes.
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

#include "support/loopback.h"

namespace hlxtest {

class HoldingRelay {
public:
    HoldingRelay(std::string host, int port, size_t holdAfter);
    ~HoldingRelay();
    HoldingRelay(const HoldingRelay&) = delete;
    HoldingRelay& operator=(const HoldingRelay&) = delete;

    int port() const { return listener_.port(); }
    // True once a connection is held in the middle of what it sends.
    bool holding() const { return holding_.load(); }
    // Lets the held connection's bytes go on to the server.
    void release();

private:
    void serve();
    std::string host_;
    int upstreamPort_;
    size_t holdAfter_;
    LoopbackListener listener_;
    int wake_[2] = {-1, -1};
    std::atomic<bool> holding_{false};
    std::atomic<bool> released_{false};
    std::thread thread_;
};

} // namespace hlxtest
