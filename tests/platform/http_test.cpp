// The plain HTTP client against a loopback HTTP server.
#include <gtest/gtest.h>

#include "platform/http.h"
#include "support/httpserver.h"

using hlxtest::HttpTestServer;

namespace {

TEST(HttpClient, ExchangeReturnsTheWholeAnswerAndSendsTheLines)
{
    const std::string answer = HttpTestServer::jsonResponse(std::string(20000, 'x'));
    HttpTestServer server(answer);
    ASSERT_NE(server.port(), 0) << server.error();
    std::string response;
    ASSERT_TRUE(httpExchange("127.0.0.1", server.port(), {"GET /json HTTP/1.0", "Host: geo.test", "X-Probe: 1"}, 5000,
                             response));
    EXPECT_EQ(response, answer);
    std::string body;
    ASSERT_TRUE(httpBody(response, body));
    EXPECT_EQ(body, std::string(20000, 'x'));
    EXPECT_EQ(server.requests(), "GET /json HTTP/1.0\nHost: geo.test\nX-Probe: 1\n\n");
}

TEST(HttpClient, NoServerOrNoHostIsAFailure)
{
    std::string response = "stale";
    EXPECT_FALSE(httpExchange("", 80, {"GET / HTTP/1.0"}, 1000, response));
    EXPECT_EQ(response, "");
    int port = 0;
    {
        HttpTestServer gone(HttpTestServer::jsonResponse("{}"));
        ASSERT_NE(gone.port(), 0) << gone.error();
        port = gone.port();
    } // the server has ended: nothing listens at its port
    response = "stale";
    EXPECT_FALSE(httpExchange("127.0.0.1", port, {"GET / HTTP/1.0"}, 1000, response));
    EXPECT_EQ(response, "");
    EXPECT_FALSE(httpExchange("127.0.0.1", 0, {"GET / HTTP/1.0"}, 1000, response));
}

TEST(HttpBody, EverythingAfterTheFirstBlankLine)
{
    std::string body;
    EXPECT_TRUE(httpBody("HTTP/1.0 200 OK\r\nA: b\r\n\r\n{\"x\":1}\r\n\r\nmore", body));
    EXPECT_EQ(body, "{\"x\":1}\r\n\r\nmore");
    EXPECT_TRUE(httpBody("HTTP/1.0 204 No Content\r\n\r\n", body));
    EXPECT_EQ(body, "");
    EXPECT_FALSE(httpBody("HTTP/1.0 200 OK\r\n{\"x\":1}", body));
    EXPECT_EQ(body, "");
}

} // namespace
