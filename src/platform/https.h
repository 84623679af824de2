#pragma once
// HTTPS downloads to a file over libcurl. The server's certificate is always
// verified (against the system's authorities, or against the CA file given);
// only "https://" addresses are fetched. The file appears whole or not at all:
// the body goes to a temporary file beside the target, which is renamed over
// it only after a complete answer with a 2xx status.
#include <atomic>
#include <string>

struct HttpsDownloadOptions {
    std::string caFile;      // native path of a PEM file of trusted authorities; "" = the system's
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 60000;
    long lowSpeedBytes = 100;    // slower than this many bytes a second ...
    long lowSpeedSeconds = 30;   // ... for this long ends the transfer
    long long maxBytes = 50LL * 1024 * 1024; // a larger answer is refused
    const std::atomic<bool>* abort = nullptr; // when it turns true the transfer stops (a failure)
};

struct HttpsDownloadResult {
    bool ok = false;
    long status = 0;        // the HTTP status, 0 when no answer came
    std::string error;      // why it failed ("" on success)
};

// Fetches the address into the native path (its folder must exist).
HttpsDownloadResult httpsDownloadFile(const std::string& url, const std::string& nativeFile,
                                      const HttpsDownloadOptions& options = {});
