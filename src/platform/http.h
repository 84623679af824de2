#pragma once
// One HTTP or HTTPS GET over libcurl, its answer kept in memory (the
// IP-geolocation service's JSON). Bounded like every transfer (transfer.h),
// redirects and certificates as for every web request (applyWebPolicy).
#include <string>
#include <vector>

#include "platform/transfer.h"

struct HttpGetOptions {
    std::vector<std::string> headers; // extra request lines, "Name: value"
    std::string caFile;               // PEM authorities for https; "" = the system's
    TransferLimits limits{5000, 100, 5, 64 * 1024, 8000};
};

struct HttpAnswer {
    bool ok = false;     // a whole answer with a 2xx status arrived
    long status = 0;     // the HTTP status, 0 when no answer came
    std::string body;    // the body (only when ok)
    std::string error;   // why it failed ("" on success)
};

// Fetches "http://" and "https://" addresses; anything else is refused.
HttpAnswer httpGet(const std::string& url, const HttpGetOptions& options = {});
