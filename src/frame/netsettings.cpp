#include "frame/netsettings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "frame/admin.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

long long positive(const char* name, long long fallback)
{
    const std::string text = programSetting(name);
    if (text.empty())
        return fallback;
    const double v = valText(text);
    return v >= 1 && v < 9.0e15 ? static_cast<long long>(v) : fallback;
}

TransferLimits commonLimits()
{
    TransferLimits l;
    l.connectTimeoutMs = static_cast<long>(positive("net_connect_timeout_ms", 10000));
    l.lowSpeedBytes = static_cast<long>(positive("net_low_speed_bytes", 100));
    l.lowSpeedSeconds = static_cast<long>(positive("net_low_speed_seconds", 30));
    return l;
}

} // namespace

TransferLimits updateTransferLimits()
{
    TransferLimits l = commonLimits();
    l.maxBytes = positive("update_max_bytes", 512LL << 20);
    l.totalTimeoutMs = static_cast<long>(positive("update_deadline_seconds", 1800) * 1000);
    return l;
}

std::string updateCaFile() { return trimWhitespace(programSetting("update_ca_file")); }

TransferLimits geolocationLimits()
{
    TransferLimits l = commonLimits();
    l.maxBytes = positive("geolocation_max_bytes", 64 * 1024);
    l.totalTimeoutMs = static_cast<long>(positive("geolocation_timeout_ms", 8000));
    l.connectTimeoutMs = std::min(l.connectTimeoutMs, l.totalTimeoutMs);
    return l;
}

TransferLimits portalTransferLimits()
{
    TransferLimits l = commonLimits();
    l.maxBytes = positive("portal_max_bytes", 50LL << 20);
    l.totalTimeoutMs = static_cast<long>(positive("portal_timeout_ms", 60000));
    return l;
}

std::string geolocationUrl()
{
    const std::string url = trimWhitespace(programSetting("geolocation_url"));
    if (!url.empty())
        return url;
    const std::string host = trimWhitespace(programSetting("geolocation_host"));
    return host.empty() ? std::string() : "https://" + host + "/json";
}

std::string updatePublicKey()
{
    std::string key = trimWhitespace(programSetting("update_public_key"));
    if (key.empty()) {
        const std::filesystem::path defaults = programDefaultsFile();
        if (!defaults.empty()) {
            std::ifstream in(defaults.parent_path() / "update-signing.pub");
            std::string line;
            while (std::getline(in, line)) {
                line = trimWhitespace(line);
                if (!line.empty() && line[0] != '#') {
                    key = line;
                    break;
                }
            }
        }
    }
    return key;
}
