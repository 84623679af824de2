#include "platform/unzip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unzip.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned long kHostUnix = 3;

struct Entry {
    std::string name;
    unz_file_info64 info{};
};

// Reads the name and information of the current entry.
bool currentEntry(unzFile zf, Entry& e)
{
    char name[4096];
    if (unzGetCurrentFileInfo64(zf, &e.info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    e.name.assign(name, strnlen(name, sizeof name));
    return true;
}

bool isLinkEntry(const unz_file_info64& info)
{
    if ((info.version >> 8) != kHostUnix)
        return false;
    const unsigned long mode = info.external_fa >> 16;
    return (mode & S_IFMT) == S_IFLNK;
}

bool isFolderEntry(const std::string& name) { return !name.empty() && (name.back() == '/' || name.back() == '\\'); }

// The entry's name as components, or nothing when the name is refused.
std::optional<std::vector<std::string>> entryComponents(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return std::nullopt;
    if (name.size() >= 2 && name[1] == ':')
        return std::nullopt; // a drive letter
    std::vector<std::string> parts;
    std::string cur;
    for (char c : name) {
        if (c == '\0')
            return std::nullopt;
        if (c == '/' || c == '\\') {
            if (!cur.empty())
                parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        parts.push_back(cur);
    for (const std::string& p : parts)
        if (p == ".." || p == "." || p.find(':') != std::string::npos)
            return std::nullopt;
    if (parts.empty())
        return std::nullopt;
    return parts;
}

bool within(const fs::path& path, const fs::path& base)
{
    auto b = base.begin(), p = path.begin();
    for (; b != base.end(); ++b, ++p) {
        if (b->empty())
            continue; // the trailing separator of a folder
        if (p == path.end() || *p != *b)
            return false;
    }
    return true;
}

// Where the entry goes: existing components found regardless of case, and
// the result checked to stay inside the folder once links are followed.
std::optional<fs::path> entryTarget(const fs::path& folder, const std::string& name)
{
    auto parts = entryComponents(name);
    if (!parts)
        return std::nullopt;
    std::string text;
    for (const std::string& p : *parts)
        text += (text.empty() ? "" : "\\") + p;
    auto target = resolveInside(folder.string(), text);
    if (!target)
        return std::nullopt;
    std::error_code ec;
    const fs::path realBase = fs::weakly_canonical(folder, ec);
    if (ec)
        return std::nullopt;
    const fs::path realTarget = fs::weakly_canonical(*target, ec);
    if (ec || !within(realTarget, realBase) || realTarget == realBase)
        return std::nullopt;
    // an existing link at the entry's own place would be written through
    if (fs::is_symlink(fs::symlink_status(*target, ec)))
        return std::nullopt;
    return target;
}

void setEntryTime(const fs::path& file, const tm_unz& t)
{
    std::tm tm{};
    tm.tm_sec = static_cast<int>(t.tm_sec);
    tm.tm_min = static_cast<int>(t.tm_min);
    tm.tm_hour = static_cast<int>(t.tm_hour);
    tm.tm_mday = static_cast<int>(t.tm_mday);
    tm.tm_mon = static_cast<int>(t.tm_mon);
    tm.tm_year = static_cast<int>(t.tm_year) - 1900;
    tm.tm_isdst = -1;
    std::time_t when = std::mktime(&tm);
    if (when == static_cast<std::time_t>(-1))
        return;
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = when;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

} // namespace

bool zipEntriesSafe(const std::string& archive, const std::string& folder, std::string* refused)
{
    unzFile zf = unzOpen64(archive.c_str());
    if (!zf)
        return false;
    bool safe = true;
    for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
        Entry e;
        if (!currentEntry(zf, e)) {
            safe = false;
            break;
        }
        bool ok = !isLinkEntry(e.info);
        if (ok && isFolderEntry(e.name))
            ok = entryComponents(e.name).has_value();
        else if (ok)
            ok = entryTarget(folder, e.name).has_value();
        if (!ok) {
            if (refused)
                *refused = e.name;
            safe = false;
            break;
        }
    }
    unzClose(zf);
    return safe;
}

int unzipToFolder(const std::string& archive, const std::string& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!zipEntriesSafe(archive, folder))
        return 0;
    unzFile zf = unzOpen64(archive.c_str());
    if (!zf)
        return 0;
    int written = 0;
    for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
        Entry e;
        if (!currentEntry(zf, e) || isFolderEntry(e.name))
            continue;
        auto target = entryTarget(folder, e.name);
        if (!target)
            continue;
        fs::remove(*target, ec);
        fs::create_directories(target->parent_path(), ec);
        if (unzOpenCurrentFile(zf) != UNZ_OK)
            continue;
        // Written beside the target and renamed over it only when whole.
        const fs::path part = target->string() + ".unzip-part";
        std::FILE* out = nullptr;
        long long total = 0;
        bool ok = true;
        char buf[65536];
        for (;;) {
            int n = unzReadCurrentFile(zf, buf, sizeof buf);
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            if (!out) {
                out = std::fopen(part.c_str(), "wb");
                if (!out) {
                    ok = false;
                    break;
                }
            }
            if (std::fwrite(buf, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
                ok = false;
                break;
            }
            total += n;
        }
        // a damaged entry fails its CRC check here
        if (unzCloseCurrentFile(zf) != UNZ_OK)
            ok = false;
        if (out && std::fclose(out) != 0)
            ok = false;
        if (!ok || total == 0) {
            fs::remove(part, ec);
            continue;
        }
        fs::rename(part, *target, ec);
        if (ec) {
            fs::remove(part, ec);
            continue;
        }
        setEntryTime(*target, e.info.tmu_date);
        ++written;
    }
    unzClose(zf);
    return written;
}
