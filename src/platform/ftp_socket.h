#pragma once
// The TCP helpers under the FTP client, shared with the small HTTP client:
// connections and reads bounded by a time-out.
#include <cstddef>
#include <string>

// Opens a TCP connection to host:port, the connect itself bounded by
// timeoutMs; the socket, or -1 with errno set.
int netConnect(const std::string& host, int port, int timeoutMs);
// Receives up to `size` bytes, waiting at most timeoutMs: the count, 0 when
// the peer closed, -1 on an error or a time-out.
long netReceive(int fd, char* buf, size_t size, int timeoutMs);
// Sends every byte; false when the connection failed.
bool netSendAll(int fd, const char* data, size_t size);
