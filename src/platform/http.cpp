#include "platform/http.h"

#include <unistd.h>

#include "platform/ftp_socket.h"

bool httpExchange(const std::string& host, int port, const std::vector<std::string>& lines, int timeoutMs,
                  std::string& response)
{
    response.clear();
    if (host.empty() || port <= 0 || port > 65535)
        return false;
    int fd = netConnect(host, port, timeoutMs);
    if (fd < 0)
        return false;
    std::string request;
    for (const std::string& line : lines)
        request += line + "\r\n";
    request += "\r\n";
    if (!netSendAll(fd, request.data(), request.size())) {
        ::close(fd);
        return false;
    }
    char buf[4096];
    for (;;) {
        long n = netReceive(fd, buf, sizeof buf, timeoutMs);
        if (n <= 0)
            break; // closed, failed or timed out: what arrived is the answer
        response.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool httpBody(const std::string& response, std::string& body)
{
    size_t at = response.find("\r\n\r\n");
    if (at == std::string::npos) {
        body.clear();
        return false;
    }
    body = response.substr(at + 4);
    return true;
}
