#pragma once
// A loopback HTTPS server for tests: Python's http.server wrapped in TLS,
// serving one folder. Its certificate (self-signed, for "localhost" and
// 127.0.0.1) is made once per build folder and shared by every test; the
// certificate's file is the CA a client must trust.
#include <filesystem>
#include <memory>
#include <string>

#include "support/ftpserver.h"

namespace hlxtest {

struct TestCertificate {
    std::filesystem::path cert, key;
    std::string error; // empty when both files are there
};

// The build folder's test certificate, made on first use (safe when several
// test processes ask at once: it is made under a temporary name and renamed).
const TestCertificate& testCertificate();

class HttpsTestServer {
public:
    // Serves `folder` (made when missing).
    explicit HttpsTestServer(const std::filesystem::path& folder);

    int port() const { return server_ ? server_->port() : 0; }
    std::string error() const { return !error_.empty() ? error_ : server_ ? server_->error() : "not started"; }
    std::string caFile() const { return testCertificate().cert.string(); }
    // "https://localhost:PORT/" + path
    std::string url(const std::string& path) const
    {
        return "https://localhost:" + std::to_string(port()) + "/" + path;
    }

private:
    std::string error_;
    std::unique_ptr<LoopbackServer> server_;
};

} // namespace hlxtest
