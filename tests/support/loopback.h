#pragma once
// A listening socket on a free port of the loopback address, for the test
// peers that stand in for a server, with the pipe that tells the peer's
// serving thread to stop (poll its read end beside the socket).
#include <string>

namespace hlxtest {

// A stream socket connected to host:port (close-on-exec), -1 when none could be.
int loopbackConnect(const std::string& host, int port);

class LoopbackListener {
public:
    LoopbackListener(); // port() 0 when no socket could be made
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int fd() const { return fd_; }
    int port() const { return port_; }
    int stopFd() const { return stop_[0]; }
    // Wakes the serving thread: its stop end becomes readable.
    void signalStop();

private:
    int fd_ = -1;
    int stop_[2] = {-1, -1};
    int port_ = 0;
};

} // namespace hlxtest
