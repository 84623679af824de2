#include "platform/https.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace {

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    std::FILE* file = nullptr;
    long long written = 0;
    long long limit = 0;
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->limit > 0 && sink->written + static_cast<long long>(bytes) > sink->limit) {
        sink->tooLarge = true;
        return 0; // makes libcurl stop with a write error
    }
    if (std::fwrite(data, 1, bytes, sink->file) != bytes)
        return 0;
    sink->written += static_cast<long long>(bytes);
    return bytes;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* abort = static_cast<const std::atomic<bool>*>(user);
    return abort && abort->load() ? 1 : 0;
}

bool startsWithHttps(const std::string& url)
{
    static const char prefix[] = "https://";
    if (url.size() < sizeof prefix - 1)
        return false;
    for (size_t i = 0; i + 1 < sizeof prefix; ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

std::atomic<unsigned> gTempSerial{0};

} // namespace

HttpsDownloadResult httpsDownloadFile(const std::string& url, const std::string& nativeFile,
                                      const HttpsDownloadOptions& options)
{
    HttpsDownloadResult result;
    if (!startsWithHttps(url)) {
        result.error = "not an https address";
        return result;
    }
    if (nativeFile.empty()) {
        result.error = "no target file";
        return result;
    }
    globalInit();

    namespace fs = std::filesystem;
    const fs::path target(nativeFile);
    const fs::path temp = target.parent_path() / (".dl-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(gTempSerial.fetch_add(1)) + ".part");
    Sink sink;
    sink.limit = options.maxBytes;
    sink.file = std::fopen(temp.c_str(), "wb");
    if (!sink.file) {
        result.error = "cannot write " + temp.string();
        return result;
    }

    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(sink.file);
        std::error_code ec;
        fs::remove(temp, ec);
        result.error = "libcurl could not start";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "HLX portal");
    if (options.abort) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, options.abort);
    }

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    const bool flushed = std::fclose(sink.file) == 0;

    std::error_code ec;
    if (code != CURLE_OK) {
        result.error = sink.tooLarge ? "answer larger than allowed"
                                     : (errorBuffer[0] ? std::string(errorBuffer) : curl_easy_strerror(code));
    } else if (result.status < 200 || result.status > 299) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else if (!flushed) {
        result.error = "cannot finish " + temp.string();
    } else {
        fs::rename(temp, target, ec);
        if (ec)
            result.error = "cannot rename into " + target.string() + ": " + ec.message();
        else
            result.ok = true;
    }
    if (!result.ok)
        fs::remove(temp, ec);
    return result;
}
