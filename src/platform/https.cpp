#include "platform/https.h"

#include "platform/transfer.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace {

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* abort = static_cast<const std::atomic<bool>*>(user);
    return abort && abort->load() ? 1 : 0;
}

std::atomic<unsigned> gTempSerial{0};

} // namespace

HttpsDownloadResult httpsDownloadFile(const std::string& url, const std::string& nativeFile,
                                      const HttpsDownloadOptions& options)
{
    HttpsDownloadResult result;
    if (!urlHasScheme(url, "https")) {
        result.error = "not an https address";
        return result;
    }
    if (nativeFile.empty()) {
        result.error = "no target file";
        return result;
    }
    curlStart();

    namespace fs = std::filesystem;
    const fs::path target(nativeFile);
    const fs::path temp = target.parent_path() / (".dl-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(gTempSerial.fetch_add(1)) + ".part");
    CappedSink sink;
    sink.limit = options.maxBytes;
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    sink.file = file;
    if (!file) {
        result.error = "cannot write " + temp.string();
        return result;
    }

    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(file);
        std::error_code ec;
        fs::remove(temp, ec);
        result.error = "libcurl could not start";
        return result;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    applyWebPolicy(curl, true, options.caFile);
    applyTransferLimits(curl, TransferLimits{options.connectTimeoutMs, options.lowSpeedBytes, options.lowSpeedSeconds,
                                             options.maxBytes, options.totalTimeoutMs});
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, cappedWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    if (options.abort) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, options.abort);
    }

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    const bool flushed = std::fclose(file) == 0 && !sink.writeFailed;

    std::error_code ec;
    if (code != CURLE_OK) {
        result.error = sink.tooLarge ? "answer larger than allowed" : transferFailureText(code, errorBuffer, false);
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
