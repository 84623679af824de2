// Random bytes as the program-wide and the league settings files. Each call
// of the settings store reads its file afresh: whatever the file held, a read
// must not crash, the file the store leaves has at most its 100 lines, and a
// value written to a key the file holds reads back as written (without line
// breaks).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/globals.h"
#include "frame/settings.h"
#include "fuzz_support.h"

namespace {

int lineCount(const std::string& text)
{
    int n = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        ++n;
        if (end == std::string::npos)
            break;
        at = end + 1;
        if (text[end] == '\r' && at < text.size() && text[at] == '\n')
            ++at;
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        const std::filesystem::path& root = fuzzsupport::scratch();
        // no defaults file and an empty key store: the defaults are the built-in ones
        ::setenv("HLX_REGISTRY_DIR", (root / "reg").c_str(), 1);
        ::setenv("HLX_DEFAULTS_FILE", (root / "no-defaults.ini").c_str(), 1);
        nb_data_loc = (root / "data").string() + "/";
        gLeagueAlias = "Fuzz";
        gLeagueDir = "Leagues\\Fuzz\\";
        std::filesystem::create_directories(root / "data" / "Leagues" / "Fuzz");
        setSettingsLockWait(0);
        return true;
    }();
    (void)ready;
    // the first byte picks the scope and the operation, the next line is the
    // value to write, the rest is the file
    if (size < 1)
        return 0;
    const bool league = data[0] & 1;
    const int op = (data[0] >> 1) % 4;
    std::string_view in = fuzzsupport::bytesOf(data + 1, size - 1);
    size_t nl = in.find('\n');
    const std::string value(in.substr(0, nl));
    in.remove_prefix(nl == std::string_view::npos ? in.size() : nl + 1);

    const std::string scope = league ? "L" : "G";
    const std::filesystem::path file = league ? fuzzsupport::scratch() / "data" / "Leagues" / "Fuzz" / "settings.hlx"
                                              : fuzzsupport::scratch() / "data" / "settings.hlx";
    fuzzsupport::writeFile(file, in);
    const std::string key = league ? "[TMSUFFIX]" : "[FTPPORT]";
    switch (op) {
    case 0:
        (void)settings(key + "|[DISHOME]|[TMCASE]", "", scope, 0);
        break;
    case 1:
        (void)settings("", "", scope, 1);
        break;
    case 2:
    case 3: {
        // a key the file holds: take the first line's key, when it has one
        std::string k = key;
        if (op == 3) {
            size_t end = in.find_first_of("=\r\n");
            if (end != std::string_view::npos && end > 0 && in[end] == '=')
                k = std::string(in.substr(0, end));
        }
        std::string clean;
        for (char c : value)
            if (c != '\r' && c != '\n')
                clean.push_back(c);
        if (clean.empty() || k.find('|') != std::string::npos)
            return 0; // nothing asked of the store: the file is as the input left it
        (void)settings(k, value, scope, 0);
        // every line that begins with the key now holds the value, and the
        // first of them answers a read
        const std::string text = fuzzsupport::readFile(file);
        bool held = false;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find_first_of("\r\n", at);
            const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (line.compare(0, k.size(), k) == 0) {
                held = true;
                size_t eq = line.find('=');
                if (eq == std::string::npos || line.substr(eq + 1) != clean)
                    __builtin_trap();
            }
            if (end == std::string::npos)
                break;
            at = end + 1;
        }
        if (held && settings(k, "", scope, 0).compare(0, clean.size(), clean) != 0)
            __builtin_trap();
        break;
    }
    }
    if (lineCount(fuzzsupport::readFile(file)) > kSettingsLines)
        __builtin_trap();
    return 0;
}
