#include "platform/transfer.h"

#include <curl/curl.h>

#include <cstdio>
#include <mutex>

void curlStart()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void applyTransferLimits(CURL* curl, const TransferLimits& limits)
{
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs > 0 ? limits.connectTimeoutMs : 1L);
    if (limits.lowSpeedBytes > 0 && limits.lowSpeedSeconds > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    }
    if (limits.maxBytes > 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs > 0 ? limits.totalTimeoutMs : 1L);
}

size_t cappedWrite(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<CappedSink*>(user);
    const size_t bytes = size * count;
    if (sink->limit > 0 && sink->received + static_cast<long long>(bytes) > sink->limit) {
        sink->tooLarge = true;
        return 0; // libcurl stops with a write error
    }
    if (sink->text) {
        sink->text->append(data, bytes);
    } else if (sink->file) {
        if (std::fwrite(data, 1, bytes, static_cast<std::FILE*>(sink->file)) != bytes) {
            sink->writeFailed = true;
            return 0;
        }
    }
    sink->received += static_cast<long long>(bytes);
    return bytes;
}

std::string transferFailureText(int curlCode, const char* errorBuffer, bool tooLarge)
{
    const auto code = static_cast<CURLcode>(curlCode);
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "the answer is larger than allowed";
    std::string detail = errorBuffer && *errorBuffer ? std::string(errorBuffer) : curl_easy_strerror(code);
    if (code == CURLE_OPERATION_TIMEDOUT) {
        // libcurl names the low-speed stop "Operation too slow"
        if (detail.find("too slow") != std::string::npos)
            return "the server stalled (timed out: " + detail + ")";
        return "timed out: " + detail;
    }
    return detail;
}

void applyWebPolicy(CURL* curl, bool httpsOnly, const std::string& caFile)
{
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, httpsOnly ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, httpsOnly ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "HLX portal");
}

bool urlHasScheme(const std::string& url, const char* scheme)
{
    const std::string prefix = std::string(scheme) + "://";
    if (url.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}
