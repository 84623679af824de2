#include "support/httpserver.h"

#include <fstream>
#include <sstream>

namespace hlxtest {

HttpTestServer::HttpTestServer(const std::string& response)
{
    dir_.write("response", response);
    dir_.write("requests.log", "");
    server_ = std::make_unique<LoopbackServer>(
        "httpserver_raw.py",
        std::vector<std::string>{(dir_ / "response").string(), (dir_ / "requests.log").string()});
}

std::string HttpTestServer::requests() const { return readFile(dir_ / "requests.log"); }

std::string HttpTestServer::jsonResponse(const std::string& body)
{
    return "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

} // namespace hlxtest
