#pragma once
// A small client for plain HTTP requests (no TLS): one request a connection,
// the answer read until the server closes. Used for the IP-geolocation
// service; HTTPS downloads go through libcurl instead.
#include <string>
#include <vector>

// Connects to host:port (connect and every read bounded by timeoutMs), sends
// `lines` each ended by CR LF and then an empty line, and receives until the
// server closes the connection or a read fails. False (and an empty response)
// when the connection cannot be made or the request cannot be sent.
bool httpExchange(const std::string& host, int port, const std::vector<std::string>& lines, int timeoutMs,
                  std::string& response);

// The body of a response: everything after the first CR LF CR LF; false when
// the response has no such pair.
bool httpBody(const std::string& response, std::string& body);
