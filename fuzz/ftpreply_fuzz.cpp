// The FTP client against a peer whose replies are the fuzz input: a loopback
// server that cuts the input into replies (a reply ends with a line whose
// fourth character is not "-"), greets with the first and answers each command
// with the next, points every 227 reply at its own data port (which sends the
// input as the data) and closes when the replies run out. The client must end
// every call with a result and a recorded reply, within its time-outs, without
// a crash, a leak or a hang.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "fuzz_support.h"
#include "platform/ftp.h"

namespace {

int listenOnLoopback(int& port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0)
        __builtin_trap();
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

struct Listeners {
    int control = -1, data = -1;
    int controlPort = 0, dataPort = 0;
    Listeners()
    {
        control = listenOnLoopback(controlPort);
        data = listenOnLoopback(dataPort);
    }
};

std::vector<std::string> repliesOf(const std::string& input)
{
    std::vector<std::string> replies;
    std::string reply;
    size_t start = 0;
    while (start < input.size()) {
        size_t lf = input.find('\n', start);
        std::string line = input.substr(start, lf == std::string::npos ? std::string::npos : lf - start + 1);
        reply += line;
        if (!(line.size() >= 4 && line[3] == '-')) {
            replies.push_back(reply);
            reply.clear();
        }
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
    if (!reply.empty())
        replies.push_back(reply);
    return replies;
}

void sendAll(int fd, const std::string& bytes)
{
    (void)!::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Sends the next reply on the control connection; after the last one the
// connection is closed, so that a client waiting for more learns at once.
void sendNext(int& conn, const std::vector<std::string>& replies, size_t& next)
{
    if (next < replies.size())
        sendAll(conn, replies[next++]);
    if (next >= replies.size()) {
        ::close(conn);
        conn = -1;
    }
}

void serve(const Listeners& l, const std::string& input, const std::atomic<bool>& stop)
{
    std::vector<std::string> replies = repliesOf(input);
    const std::string pasv = "227 Entering Passive Mode (127,0,0,1," + std::to_string(l.dataPort / 256) + "," +
                             std::to_string(l.dataPort % 256) + ")\r\n";
    for (std::string& r : replies)
        if (r.compare(0, 3, "227") == 0)
            r = pasv;
    size_t next = 0;
    int conn = -1;
    // A client that sends nothing for a while waits for a reply the input
    // does not hold (a line it does not take as a reply's end): the peer
    // then hangs up, so that no input waits for the client's time-out.
    int idlePolls = 0;
    while (!stop.load()) {
        std::vector<pollfd> fds = {{l.control, POLLIN, 0}, {l.data, POLLIN, 0}};
        if (conn >= 0)
            fds.push_back({conn, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), 10) <= 0) {
            if (conn >= 0 && ++idlePolls >= 5) {
                ::close(conn);
                conn = -1;
            }
            continue;
        }
        idlePolls = 0;
        if (fds[0].revents & POLLIN) {
            int c = ::accept4(l.control, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                if (conn >= 0)
                    ::close(conn);
                conn = c;
                sendNext(conn, replies, next);
            }
        }
        if (fds[1].revents & POLLIN) {
            int d = ::accept4(l.data, nullptr, nullptr, SOCK_CLOEXEC);
            if (d >= 0) {
                sendAll(d, input);
                ::close(d);
                // the transfer's end is answered without a command
                if (conn >= 0)
                    sendNext(conn, replies, next);
            }
        }
        if (conn >= 0 && fds.size() > 2 && fds[2].revents) {
            char buf[1024];
            const ssize_t n = ::recv(conn, buf, sizeof buf, 0);
            if (n <= 0) {
                ::close(conn);
                conn = -1;
                continue;
            }
            for (ssize_t i = 0; i < n && conn >= 0; ++i) {
                if (buf[i] == '\n')
                    sendNext(conn, replies, next);
            }
        }
    }
    if (conn >= 0)
        ::close(conn);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Listeners* listeners = new Listeners;
    static const std::string local = (fuzzsupport::scratch() / "received.bin").string();
    gFtpPort = listeners->controlPort;
    gFtpTimeout = 50;
    gFtpLimits = TransferLimits{200, 1, 1, 256 * 1024, 300};

    const std::string input(reinterpret_cast<const char*>(data), size);
    std::atomic<bool> stop{false};
    std::thread peer([&] { serve(*listeners, input, stop); });

    const int conn = ftpConnect("127.0.0.1", "u", "p");
    if (conn >= 0) {
        ftpChangeDir(conn, "modules");
        ftpGetFile(conn, 1, "127.0.0.1", "v7_dat.zip", local);
        std::vector<std::string> lines;
        ftpGetList(conn, "127.0.0.1", lines);
        FTPMAKEDIR(conn, "incoming");
        ftpQuit(conn);
    }
    if (gFtpLastMessage.empty())
        __builtin_trap(); // every call records a reply or its failure
    stop = true;
    peer.join();
    std::error_code ec;
    std::filesystem::remove(local, ec);
    return 0;
}
