// HTTP GET over libcurl against loopback servers: the answer, redirects, the
// size limit, and peers that never answer or drip a byte now and then, which
// end in the time-outs.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/http.h"
#include "support/httpserver.h"
#include "support/stallpeer.h"
#include "support/wait.h"

using hlxtest::HttpTestServer;

namespace {

std::string at(int port, const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }

TEST(HttpGet, ReturnsTheBodyAndSendsTheHeaders)
{
    HttpTestServer server(HttpTestServer::jsonResponse(std::string(20000, 'x')));
    ASSERT_NE(server.port(), 0) << server.error();
    HttpGetOptions o;
    o.headers = {"Accept: application/json", "X-Probe: 1"};
    const HttpAnswer a = httpGet(at(server.port(), "/json"), o);
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, std::string(20000, 'x'));
    const std::string req = server.requests();
    EXPECT_EQ(req.rfind("GET /json HTTP/1.1\n", 0), 0u) << req;
    EXPECT_NE(req.find("Host: 127.0.0.1:" + std::to_string(server.port()) + "\n"), std::string::npos) << req;
    EXPECT_NE(req.find("Accept: application/json\n"), std::string::npos) << req;
    EXPECT_NE(req.find("X-Probe: 1\n"), std::string::npos) << req;
}

TEST(HttpGet, RedirectIsFollowed)
{
    HttpTestServer target(HttpTestServer::jsonResponse("{\"ip\":\"1.2.3.4\"}"));
    ASSERT_NE(target.port(), 0) << target.error();
    HttpTestServer first("HTTP/1.0 302 Found\r\nLocation: " + at(target.port(), "/moved") + "\r\nContent-Length: 0\r\n\r\n");
    ASSERT_NE(first.port(), 0) << first.error();
    const HttpAnswer a = httpGet(at(first.port(), "/json"));
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_EQ(a.body, "{\"ip\":\"1.2.3.4\"}");
    EXPECT_EQ(target.requests().rfind("GET /moved HTTP/1.", 0), 0u) << target.requests();
}

TEST(HttpGet, FailuresGiveNoBodyAndSayWhy)
{
    HttpTestServer missing("HTTP/1.0 404 Not Found\r\nContent-Length: 4\r\n\r\ngone");
    ASSERT_NE(missing.port(), 0) << missing.error();
    HttpTestServer big(HttpTestServer::jsonResponse(std::string(70000, 'y')));
    ASSERT_NE(big.port(), 0) << big.error();
    HttpTestServer toFtp("HTTP/1.0 302 Found\r\nLocation: ftp://127.0.0.1/x\r\nContent-Length: 0\r\n\r\n");
    ASSERT_NE(toFtp.port(), 0) << toFtp.error();
    int closedPort = 0;
    {
        HttpTestServer gone(HttpTestServer::jsonResponse("{}"));
        closedPort = gone.port();
    }
    struct Case {
        std::string url;
        std::string error; // a part of the failure text
    };
    const Case cases[] = {
        {at(missing.port(), "/json"), "HTTP status 404"},
        {at(big.port(), "/json"), "larger than allowed"}, // the default limit is 64 KB
        {at(toFtp.port(), "/json"), "rotocol"},           // a redirect to another scheme is refused
        {at(closedPort, "/json"), "onnect"},
        {"ftp://127.0.0.1/json", "not an http or https address"},
        {"", "not an http or https address"},
    };
    for (const Case& c : cases) {
        const HttpAnswer a = httpGet(c.url);
        EXPECT_FALSE(a.ok) << c.url;
        EXPECT_EQ(a.body, "") << c.url;
        EXPECT_NE(a.error.find(c.error), std::string::npos) << c.url << ": " << a.error;
    }
}

TEST(HttpGet, SilentAndDrippingPeersEndInTheTimeOut)
{
    struct Case {
        const char* opening;
        int dripMs;
        const char* error;
    };
    const Case cases[] = {
        {"", 0, "timed out"},                                      // accepts, never answers
        {"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", 250, "stalled"}, // a byte every 250 ms
    };
    for (const Case& c : cases) {
        hlxtest::StallingPeer peer(c.opening, c.dripMs);
        ASSERT_NE(peer.port(), 0);
        HttpGetOptions o;
        o.limits = TransferLimits{2000, 100, 1, 1 << 20, 20000};
        o.limits.totalTimeoutMs = c.dripMs ? 20000 : 1000;
        // the peer never ends the answer: only a bound ends the request, and
        // its error says which (the whole request's, or the low speed's far
        // below the drip's deadline)
        HttpAnswer a;
        a.ok = true;
        EXPECT_TRUE(hlxtest::returnsByItself([&] { a = httpGet(at(peer.port(), "/json"), o); },
                                             std::chrono::seconds(60), [&] { peer.stop(); }))
            << "no bound ended the request";
        EXPECT_FALSE(a.ok);
        EXPECT_NE(a.error.find(c.error), std::string::npos) << a.error;
        EXPECT_EQ(peer.accepted(), 1);
    }
}

} // namespace
