#include "platform/http.h"

#include <curl/curl.h>

HttpAnswer httpGet(const std::string& url, const HttpGetOptions& options)
{
    HttpAnswer answer;
    const bool https = urlHasScheme(url, "https");
    if (!https && !urlHasScheme(url, "http")) {
        answer.error = "not an http or https address";
        return answer;
    }
    curlStart();
    CURL* curl = curl_easy_init();
    if (!curl) {
        answer.error = "libcurl could not start";
        return answer;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    std::string body;
    CappedSink sink;
    sink.text = &body;
    sink.limit = options.limits.maxBytes;
    curl_slist* headers = nullptr;
    for (const std::string& h : options.headers)
        headers = curl_slist_append(headers, h.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    applyWebPolicy(curl, https, options.caFile);
    applyTransferLimits(curl, options.limits);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, cappedWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    if (code != CURLE_OK)
        answer.error = transferFailureText(code, errorBuffer, sink.tooLarge);
    else if (answer.status < 200 || answer.status > 299)
        answer.error = "HTTP status " + std::to_string(answer.status);
    else {
        answer.ok = true;
        answer.body = std::move(body);
    }
    return answer;
}
