#include "frame/message.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <vector>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "platform/strings.h"

const char* const kTitleError = "Error Message";
const char* const kTitleCritical = "Message - CRITICAL";

namespace {

std::atomic<BoxSink> gBoxSink{nullptr}; // nullptr: the audit log

std::mutex gSecretsMutex; // guards gSecrets
std::vector<std::string> gSecrets;

const char* const kMask = "********";

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "PWD=secret;" and "PASSWORD=secret;" (any letter case): the value up to ";"
// or the end of the text is masked.
void maskKeyValue(std::string& text, const std::string& key)
{
    size_t i = 0;
    while (i + key.size() <= text.size()) {
        bool hit = true;
        for (size_t k = 0; k < key.size() && hit; ++k)
            hit = upper(text[i + k]) == key[k];
        bool startsWord = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
        if (!hit || !startsWord) {
            ++i;
            continue;
        }
        size_t from = i + key.size();
        size_t to = from;
        while (to < text.size() && text[to] != ';')
            ++to;
        if (to > from)
            text.replace(from, to - from, kMask);
        i = from + std::char_traits<char>::length(kMask);
    }
}

} // namespace

void registerSecret(const std::string& secret)
{
    if (secret.empty())
        return;
    std::lock_guard lock(gSecretsMutex);
    gSecrets.push_back(secret);
}

void clearRegisteredSecrets()
{
    std::lock_guard lock(gSecretsMutex);
    gSecrets.clear();
}

std::string withoutSecrets(std::string text)
{
    std::vector<std::string> secrets;
    {
        std::lock_guard lock(gSecretsMutex);
        secrets = gSecrets;
    }
    secrets.push_back(gInstallCode);
    secrets.push_back(gAdminPhrase);
    // longest first, so a secret that contains another is masked whole
    std::sort(secrets.begin(), secrets.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& s : secrets)
        text = replaceAll(text, s, kMask);
    maskKeyValue(text, "PWD=");
    maskKeyValue(text, "PASSWORD=");
    return text;
}

int showMessage(std::string text, int kind)
{
    const char* title = kind == 0 ? kTitleError : kind == 1 ? kTitleCritical : nullptr;
    if (!title)
        return 0;
    showBox("", title, withoutSecrets(std::move(text)), "");
    return 0;
}

void setBoxSink(BoxSink sink) { gBoxSink.store(sink); }

BoxSink boxSink() { return gBoxSink.load(); }

std::string boxToAuditLog(const std::string&, const std::string& title, const std::string& text,
                          const std::string& buttons)
{
    auditNote("Box " + title + ": " + text);
    const size_t bar = buttons.find('|');
    const std::string first = buttons.substr(0, bar);
    return first.empty() ? "OK" : first;
}

std::string showBox(const std::string& parent, const std::string& title, const std::string& text,
                    const std::string& buttons)
{
    const BoxSink sink = gBoxSink.load();
    return sink ? sink(parent, title, text, buttons) : boxToAuditLog(parent, title, text, buttons);
}
