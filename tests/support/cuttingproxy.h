#pragma once
// A relay on loopback between the client and a server (the league server's
// port): it passes every connection through byte for byte until one
// connection has carried `cutAfter` bytes from the server to the client; it
// then hands over exactly that many and drops both sides of that connection,
// as a link lost in the middle of a transfer. Other connections stay. The
// relay stops when the object goes.
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

#include "support/loopback.h"

namespace hlxtest {

class CuttingProxy {
public:
    CuttingProxy(std::string host, int port, size_t cutAfter);
    ~CuttingProxy();
    CuttingProxy(const CuttingProxy&) = delete;
    CuttingProxy& operator=(const CuttingProxy&) = delete;

    int port() const { return listener_.port(); }
    // Connections dropped in the middle so far.
    int cuts() const { return cuts_.load(); }

private:
    void serve();
    std::string host_;
    int upstreamPort_;
    size_t cutAfter_;
    LoopbackListener listener_;
    std::atomic<int> cuts_{0};
    std::thread thread_;
};

} // namespace hlxtest
