// HTTPS downloads to a file against a loopback TLS server with a throw-away
// certificate: the file appears whole or not at all, the certificate is
// always checked, and only https addresses are fetched.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/https.h"
#include "support/httpsserver.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

using hlxtest::readFile;

class HttpsDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        server_ = std::make_unique<hlxtest::HttpsTestServer>(tmp_.path() / "www");
        ASSERT_TRUE(server_->error().empty()) << server_->error();
        fs::create_directories(tmp_.path() / "out");
    }
    void serve(const std::string& name, const std::string& bytes)
    {
        std::ofstream(tmp_.path() / "www" / name, std::ios::binary) << bytes;
    }
    HttpsDownloadOptions trusted() const
    {
        HttpsDownloadOptions o;
        o.caFile = server_->caFile();
        return o;
    }
    // Files left in the target folder (a failure must leave none, not even a part).
    size_t filesInOut() const
    {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(tmp_.path() / "out"))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    }
    hlxtest::TempDir tmp_;
    std::unique_ptr<hlxtest::HttpsTestServer> server_;
};

TEST_F(HttpsDownload, FileArrivesByteIdentical)
{
    std::string bytes;
    for (int i = 0; i < 70000; ++i)
        bytes += static_cast<char>((i * 131) & 0xFF);
    serve("banner.png", bytes);
    const fs::path target = tmp_.path() / "out" / "banner.png";
    HttpsDownloadResult r = httpsDownloadFile(server_->url("banner.png"), target.string(), trusted());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_EQ(filesInOut(), 1u);
}

TEST_F(HttpsDownload, FailuresLeaveNoFile)
{
    serve("x.png", "picture");
    struct Case {
        const char* what;
        std::string url;
        bool trustCa;
        long long maxBytes;
    };
    const Case cases[] = {
        {"missing on the server", server_->url("none.png"), true, 1 << 20},
        {"certificate not trusted", server_->url("x.png"), false, 1 << 20},
        {"plain http address", "http://localhost:" + std::to_string(server_->port()) + "/x.png", true, 1 << 20},
        {"answer above the limit", server_->url("x.png"), true, 3},
        {"nothing listening", "https://localhost:1/x.png", true, 1 << 20},
    };
    for (const Case& c : cases) {
        HttpsDownloadOptions o = c.trustCa ? trusted() : HttpsDownloadOptions{};
        o.maxBytes = c.maxBytes;
        const fs::path target = tmp_.path() / "out" / "x.png";
        HttpsDownloadResult r = httpsDownloadFile(c.url, target.string(), o);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        EXPECT_EQ(filesInOut(), 0u) << c.what;
    }
}

TEST_F(HttpsDownload, FailedFetchKeepsTheOldFile)
{
    const fs::path target = tmp_.path() / "out" / "keep.png";
    std::ofstream(target) << "old";
    HttpsDownloadResult r = httpsDownloadFile(server_->url("none.png"), target.string(), trusted());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(readFile(target), "old");
}

TEST_F(HttpsDownload, RaisedAbortFlagStopsTheTransfer)
{
    serve("big.bin", std::string(1 << 20, 'x'));
    std::atomic<bool> abort{true};
    HttpsDownloadOptions o = trusted();
    o.abort = &abort;
    HttpsDownloadResult r = httpsDownloadFile(server_->url("big.bin"), (tmp_.path() / "out" / "big.bin").string(), o);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(filesInOut(), 0u);
}

} // namespace
