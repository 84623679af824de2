#include "support/httpsserver.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace hlxtest {

namespace fs = std::filesystem;

namespace {
TestCertificate makeCertificate()
{
    TestCertificate c;
    const fs::path folder = fs::path(HLX_BINARY_DIR) / "test-tls";
    c.cert = folder / "cert.pem";
    c.key = folder / "key.pem";
    if (fs::exists(c.cert) && fs::exists(c.key))
        return c;
    // made in a folder of this process's own, then renamed into place as a
    // whole; when another process got there first, its pair is used
    const fs::path mine = fs::path(HLX_BINARY_DIR) / ("test-tls." + std::to_string(::getpid()) + ".tmp");
    std::error_code ec;
    fs::remove_all(mine, ec);
    fs::create_directories(mine);
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=localhost "
                             "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 "
                             "-addext basicConstraints=critical,CA:TRUE -keyout '" +
                             (mine / "key.pem").string() + "' -out '" + (mine / "cert.pem").string() +
                             "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
        fs::remove_all(mine, ec);
        c.error = "openssl could not make a certificate";
        return c;
    }
    fs::rename(mine, folder, ec); // fails when the folder is already there: the other process's pair stays
    fs::remove_all(mine, ec);
    if (!fs::exists(c.cert) || !fs::exists(c.key))
        c.error = "no test certificate in " + folder.string();
    return c;
}
} // namespace

const TestCertificate& testCertificate()
{
    static const TestCertificate c = makeCertificate();
    return c;
}

HttpsTestServer::HttpsTestServer(const fs::path& folder)
{
    fs::create_directories(folder);
    const TestCertificate& c = testCertificate();
    if (!c.error.empty()) {
        error_ = c.error;
        return;
    }
    server_ = std::make_unique<LoopbackServer>(
        "httpsserver_static.py", std::vector<std::string>{folder.string(), c.cert.string(), c.key.string()});
}

} // namespace hlxtest
