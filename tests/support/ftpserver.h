#pragma once
// Loopback servers that a test starts for itself: a Python script under
// tests/support/ that listens on 127.0.0.1 at a free port and writes the port
// into a file. The server ends when the object goes (its stdin is closed and
// it is sent SIGTERM).
#include <string>
#include <vector>

namespace hlxtest {

class LoopbackServer {
public:
    // Runs `script` (a file of tests/support/) with `args` followed by the
    // port file; `module` is a Python module the interpreter must offer.
    LoopbackServer(const std::string& script, const std::vector<std::string>& args,
                   const std::string& module = "");
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // The port, or 0 when the server did not come up (see error()).
    int port() const { return port_; }
    const std::string& error() const { return error_; }

private:
    int pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
    std::string error_;
    std::string portFile_;
};

// A loopback FTP server (pyftpdlib) serving `root` to one account.
struct FtpServerOptions {
    int greetingLines = 1;      // a multi-line 220 greeting when above 1
    bool announceSize = true;   // the 150 reply of RETR names the size, and SIZE answers
    long cutAfter = -1;         // RETR breaks off after this many bytes (reply 426)
    long shortAfter = -1;       // RETR ends early with a 226 after this many bytes
    bool refusePasv = false;    // PASV answered with 502
    std::string commandLog;     // a file that gets every command received, one a line
};

class FtpTestServer : public LoopbackServer {
public:
    FtpTestServer(const std::string& root, const std::string& user, const std::string& password,
                  const FtpServerOptions& options = {});
};

// The Python interpreter that offers `module` ("" for any), or "".
std::string pythonWith(const std::string& module);

} // namespace hlxtest
