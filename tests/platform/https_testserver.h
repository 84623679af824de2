#pragma once
// A loopback HTTPS server for tests: Python's http.server wrapped in TLS with
// a throw-away self-signed certificate for "localhost" and 127.0.0.1, serving
// one folder. The certificate's file is the CA a client must trust.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace hlxtest {

class HttpsTestServer {
public:
    // Serves `folder`; keeps its certificate and key in `workDir`.
    HttpsTestServer(const std::filesystem::path& folder, const std::filesystem::path& workDir)
    {
        namespace fs = std::filesystem;
        fs::create_directories(folder);
        fs::create_directories(workDir);
        cert_ = workDir / "cert.pem";
        const fs::path key = workDir / "key.pem";
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
                                 "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 "
                                 "-addext basicConstraints=critical,CA:TRUE -keyout '" +
                                 key.string() + "' -out '" + cert_.string() + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) {
            error_ = "openssl could not make a certificate";
            return;
        }
        const fs::path script = workDir / "serve.py";
        const fs::path portFile = workDir / "port";
        fs::remove(portFile);
        std::ofstream(script) << "import http.server, ssl, sys, functools\n"
                                 "class Quiet(http.server.SimpleHTTPRequestHandler):\n"
                                 "    def log_message(self, *a):\n"
                                 "        pass\n"
                                 "h = functools.partial(Quiet, directory=sys.argv[1])\n"
                                 "s = http.server.ThreadingHTTPServer(('127.0.0.1', 0), h)\n"
                                 "c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)\n"
                                 "c.load_cert_chain(sys.argv[2], sys.argv[3])\n"
                                 "s.socket = c.wrap_socket(s.socket, server_side=True)\n"
                                 "open(sys.argv[4] + '.tmp', 'w').write(str(s.server_address[1]))\n"
                                 "import os; os.rename(sys.argv[4] + '.tmp', sys.argv[4])\n"
                                 "s.serve_forever()\n";
        const std::string args[] = {"python3", script.string(), folder.string(), cert_.string(), key.string(),
                                    portFile.string()};
        char* argv[7] = {};
        for (int i = 0; i < 6; ++i)
            argv[i] = const_cast<char*>(args[i].c_str());
        if (::posix_spawnp(&pid_, "python3", nullptr, nullptr, argv, environ) != 0)
            pid_ = -1;
        for (int i = 0; i < 500 && port_ == 0; ++i) {
            std::ifstream in(portFile);
            if (in >> port_)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (port_ == 0)
            error_ = "the HTTPS test server did not start";
    }
    ~HttpsTestServer()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int port() const { return port_; }
    const std::string& error() const { return error_; }
    std::string caFile() const { return cert_.string(); }
    // "https://localhost:PORT/" + path
    std::string url(const std::string& path) const
    {
        return "https://localhost:" + std::to_string(port_) + "/" + path;
    }

private:
    std::filesystem::path cert_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::string error_;
};

} // namespace hlxtest
