#pragma once
// A loopback HTTP server that answers every GET with a fixed response the
// test writes, and keeps the requests it received.
#include <memory>
#include <string>

#include "support/ftpserver.h"
#include "support/tempdir.h"

namespace hlxtest {

class HttpTestServer {
public:
    // `response`: the whole answer (status line, headers, blank line, body).
    explicit HttpTestServer(const std::string& response);
    int port() const { return server_ ? server_->port() : 0; }
    std::string error() const { return server_ ? server_->error() : "not started"; }
    // Every request received so far: request line and headers, a blank line after each.
    std::string requests() const;
    // A whole HTTP/1.0 answer with status 200 and a JSON body.
    static std::string jsonResponse(const std::string& body);

private:
    TempDir dir_;
    std::unique_ptr<LoopbackServer> server_;
};

} // namespace hlxtest
