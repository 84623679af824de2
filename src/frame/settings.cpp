// The settings store.
#include "frame/settings.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "frame/globals.h"
#include "frame/message.h"
#include "frame/startup.h"
#include "frame/admin.h"
#include "platform/critical.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

namespace {

constexpr int kSettingsSection = 2;

std::atomic<int> gLockWaitMs{10000};
std::atomic<SettingsBoxAllowed> gBoxAllowed{nullptr};

using Table = std::array<std::string, kSettingsLines + 1>; // entries 1..100

// A number as the program prints a single: a blank sign position, up to seven
// significant digits, no zero before the point.
std::string printed(float v) { return numTextSingle(v); }

std::string sizeDefault() { return printed(gFormMaxW) + " x " + printed(gFormMaxH); }

std::string panelDefault()
{
    const long rounded = static_cast<long>(std::nearbyint(gFormMaxW));
    return numText(rounded / 2 - 11) + ",010";
}

std::string keyOf(const std::string& entry)
{
    size_t eq = entry.find('=');
    return eq == std::string::npos ? entry : entry.substr(0, eq);
}

std::string valueOf(const std::string& entry)
{
    size_t eq = entry.find('=');
    return eq == std::string::npos ? std::string() : entry.substr(eq + 1);
}

bool beginsWith(const std::string& entry, const std::string& key)
{
    return !key.empty() && entry.compare(0, key.size(), key) == 0;
}

bool dataFolderKnown() { return !nb_data_loc.empty() && nb_data_loc != "\\"; }

// The scope's file as a native path; empty when it cannot be named (no data
// folder, or a league folder that would lead outside the data folder).
std::filesystem::path scopeFile(const std::string& scope)
{
    if (!dataFolderKnown())
        return {};
    if (scope == "G")
        return nativePath(settingsFileG());
    auto inside = resolveInside(nativePath(nb_data_loc).string(), gLeagueDir + "settings.hlx");
    return inside ? *inside : std::filesystem::path();
}

enum class Load { Ok, Failed };

// Reads the file's lines over the table from index 1. A missing file, one of
// more than 100 lines or a read error fails; the lines read stay in the table.
// Indexes past the last line keep their default entry, unless a line of the
// file holds that key already (so a key never comes back a second time).
Load loadOver(Table& table, const std::filesystem::path& file)
{
    if (file.empty())
        return Load::Failed;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Load::Failed;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return Load::Failed;
    int n = 0;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", at);
        std::string line = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (n == kSettingsLines)
            return Load::Failed; // a 101st line: the file is cut to its first 100
        table[++n] = line;
        if (end == std::string::npos)
            break;
        at = end + 1;
        if (bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n')
            ++at;
    }
    for (int i = n + 1; i <= kSettingsLines; ++i) {
        if (table[i].empty())
            continue;
        const std::string key = keyOf(table[i]);
        for (int j = 1; j <= n; ++j)
            if (beginsWith(table[j], key)) {
                table[i].clear();
                break;
            }
    }
    return Load::Ok;
}

std::string tableText(const Table& table)
{
    std::string text;
    for (int i = 1; i <= kSettingsLines; ++i)
        if (!table[i].empty())
            text += table[i] + "\r\n";
    return text;
}

bool rewrite(const Table& table, const std::filesystem::path& file)
{
    if (file.empty())
        return false;
    return atomicWrite(file, tableText(table));
}

// Every line of the key takes the value (line breaks in it dropped: they
// would start lines of their own).
void setValue(Table& table, const std::string& keys, const std::string& value)
{
    std::string clean;
    for (char c : value)
        if (c != '\r' && c != '\n')
            clean.push_back(c);
    for (int i = 1; i <= kSettingsLines; ++i)
        if (beginsWith(table[i], keys))
            table[i] = keyOf(table[i]) + "=" + clean;
}

void fillDefaults(Table& table, const std::string& scope)
{
    for (auto& e : table)
        e.clear();
    std::vector<std::string> d = settingsDefaults(scope);
    for (size_t i = 0; i < d.size() && i < static_cast<size_t>(kSettingsLines); ++i)
        table[i + 1] = d[i];
}

// Identical lines of the program-wide file: the first stays. Lines that
// differ in their value are not duplicates. Returns true when any went.
bool removeDuplicates(Table& table)
{
    bool removed = false;
    for (int e = 1; e <= kSettingsLines; ++e) {
        if (table[e].empty() || table[e][0] == ' ')
            continue;
        for (int s = 1; s <= kSettingsLines; ++s)
            if (s != e && table[s] == table[e]) {
                table[s].clear();
                removed = true;
            }
    }
    return removed;
}

void defaultsPass(Table& table, const std::string& scope, const std::filesystem::path& file)
{
    if (loadOver(table, file) != Load::Ok)
        return;
    for (const std::string& entry : settingsDefaults(scope)) {
        const std::string key = keyOf(entry);
        bool held = false;
        for (int i = 1; i <= kSettingsLines && !held; ++i)
            held = beginsWith(table[i], key);
        if (held)
            continue;
        for (int i = kSettingsLines; i > 1; --i)
            table[i] = table[i - 1];
        table[1] = entry;
        if (!rewrite(table, file))
            return;
    }
}

std::string readKeys(const Table& table, const std::string& keys)
{
    std::string out;
    size_t start = 0;
    while (true) {
        size_t bar = keys.find('|', start);
        const std::string key = keys.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        for (int i = 1; i <= kSettingsLines; ++i)
            if (beginsWith(table[i], key))
                out += valueOf(table[i]) + "|";
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    while (!out.empty() && out.back() == '|')
        out.pop_back();
    return out;
}

std::string settingsLocked(const std::string& keys, const std::string& value, const std::string& scope, int init)
{
    Table table;
    fillDefaults(table, scope);
    const std::filesystem::path file = scopeFile(scope);
    // a value given is written below with the whole table: the file is made
    // or mended by that one write
    const bool writing = init <= 0 && !value.empty();
    if (loadOver(table, file) != Load::Ok) {
        if (!writing)
            rewrite(table, file); // a missing file is created, a long one cut; failures are ignored
    } else if (scope == "G" && removeDuplicates(table) && !writing) {
        rewrite(table, file);
    }

    if (init > 0) {
        defaultsPass(table, scope, file);
        return "";
    }
    if (!value.empty()) {
        setValue(table, keys, value);
        if (!rewrite(table, file))
            raiseError(kErrPathFileAccess);
        return "";
    }
    return readKeys(table, keys);
}

bool enterSection()
{
    if (criticalTryEnter(kSettingsSection))
        return true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(gLockWaitMs.load());
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (criticalTryEnter(kSettingsSection))
            return true;
    }
    return false;
}

} // namespace

bool settingsStartAfresh(const std::string& key, const std::string& value)
{
    if (!enterSection())
        return false;
    bool ok = false;
    try {
        Table table;
        fillDefaults(table, "G");
        setValue(table, key, value);
        const std::filesystem::path file = scopeFile("G");
        const std::string text = tableText(table);
        std::ifstream in(file, std::ios::binary);
        const std::string held{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.is_open() && held == text) {
            ok = true;
        } else {
            in.close();
            std::error_code ec;
            std::filesystem::remove(file, ec);
            ok = !file.empty() && atomicWrite(file, text);
        }
    } catch (...) {
        ok = false;
    }
    criticalLeave(kSettingsSection);
    return ok;
}

std::vector<std::string> settingsDefaults(const std::string& scope)
{
    if (scope == "L")
        return {"[TMBGCOL1]=&H5A3E25", "[TMBGCOL2]=&H6D614B", "[TMTRACK1]=&H9A8663", "[TMTRACK2]=&HD8D2CD",
                "[ARCHREPLAY]=0 - No", "[AUTOOFFERS]=1 - Yes", "[ROTATORCONTENT]=My Games Only",
                "[THEMES]=Default", "[PRINTABLES]=0 - No", "[HEADER]=hlx_header_black.bmp",
                "[LOCCUSTOMIMAGE1]=(None)", "[TMFONT]=Impossible - 500", "[TMFONTSIZE]=22",
                "[TMSUFFIX]=Dozidevo Club", "[TMCASE]=Upper", "[THEMEVERSION]=1.0"};
    if (scope != "G")
        return {};
    const std::string size = sizeDefault();
    return {"[INSTALLCODE]=",
            "[FTPPORT]=21",
            "[FTPTIMEOUT]=5000",
            "[FTPDOMAIN]=" + programSetting(kSetUpdateHost),
            "[FTPCONNECTION]=Generic Access",
            "[FTPUSER]=Generic",
            "[DISHOME]=" + size,
            "[DISHOMELOC]=0,0",
            "[DISPARKS]=" + size,
            "[DISPARKSLOC]=0,0",
            "[DISMANAGER]=" + size,
            "[DISMANAGERLOC]=0,0",
            "[DISREPORTS]=" + size,
            "[DISREPORTSLOC]=0,0",
            "[DISDATABASE]=" + size,
            "[DISDATABASELOC]=0,0",
            "[DISBOX]=" + size,
            "[DISBOXLOC]=0,0",
            "[DISSCOREBOARD]=25,45",
            "[DISSCOREBOARDAUTO]=Disabled",
            "[DISSCOREBOARDLOC]=23,10",
            "[DISREPLAY]=" + size,
            "[DISREPLAYLOC]=0,0",
            "[DISCUSTOMPANELLOC]=" + panelDefault(),
            "[DISHOMETAB]=Upcoming Events",
            "[DISHOMEROTATOR]=Fade",
            "[DISPOINTER]=Software Defaults",
            "[DISIMAGE1]=ai_stadium_1.jpg",
            "[CUSTOMIMAGE1]=(None)",
            "[DISTOOLBARSTATE]=Disabled",
            "[DISTOOLTIPSTATE]=Enabled",
            "[DISTRANSITION]=Yes",
            "[DISTRANSPEED]=1",
            "[TSCAN]=5 minutes",
            "[DBSHOWDEPTH]=Qualifying Seasons Only",
            "[DISTEST]=Testing",
            "[LVROWBG1]=&HF4FBFF",
            "[LVROWBG2]=&HFFF4F4",
            "[LVROWFG1]=&H000000",
            "[LVROWFG2]=&H000000",
            "[LVROWHLFG]=&H803E02",
            "[LVROWHLBG]=&HE2E2E2",
            "[LVBORDER]=&HDEE1E4",
            "[LVBORDERSTYLE]=Single",
            "[LVEMPH1BG]=&HF1E8E4",
            "[LVEMPH1FG]=&H000000",
            "[LVEMPH2BG]=&HD9FFFF",
            "[LVEMPH2FG]=&H000000",
            "[LVEMPH3BG]=&HDFDFFF",
            "[LVEMPH3FG]=&H000000",
            "[LVEMPH4BG]=&HE8F9EB",
            "[LVEMPH4FG]=&H000000",
            "[LVFONT]=Calibri,12,L+V,0"};
}

std::string settingsFileG() { return nb_data_loc + "settings.hlx"; }
std::string settingsFileL() { return leagueFolderText() + "settings.hlx"; }

void setSettingsLockWait(int milliseconds) { gLockWaitMs = milliseconds < 0 ? 0 : milliseconds; }

void setSettingsBoxAllowed(SettingsBoxAllowed allowed) { gBoxAllowed = allowed; }

std::string settings(const std::string& keys, const std::string& value, const std::string& scope, int init)
{
    if (scope != "G" && scope != "L")
        return "";
    if (!enterSection())
        return "";
    std::string result;
    int failed = 0;
    try {
        result = settingsLocked(keys, value, scope, init);
    } catch (...) {
        failed = currentErrorNumber();
        result.clear();
    }
    criticalLeave(kSettingsSection);
    // the box waits for the owner: other threads must not wait for it too
    if (failed != 0) {
        SettingsBoxAllowed allowed = gBoxAllowed.load();
        if (allowed && allowed())
            showMessage("Error " + numText(failed) + " in settings().", 0);
    }
    return result;
}
