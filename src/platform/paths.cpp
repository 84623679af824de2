#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <optional>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> components(std::string_view text)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\\' || c == '/') {
            if (!cur.empty() && cur != ".")
                out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty() && cur != ".")
        out.push_back(cur);
    return out;
}

// A separator, drive mark, control character or a character no file name holds.
bool forbiddenInName(unsigned char c)
{
    if (c < 32 || c == 127)
        return true;
    switch (c) {
    case '\\': case '/': case ':': case '<': case '>': case '"': case '|': case '?': case '*':
        return true;
    default:
        return false;
    }
}

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The name in folder `at` (which exists): as spelt when a file or folder of
// that spelling is there, else the one whose name differs only in letter
// case (the first in name order, so the same one every time); nullopt when
// there is none. `missing`: the spelling is known not to be there.
std::optional<std::string> lookUp(const fs::path& at, const std::string& name, bool missing)
{
    std::error_code ec;
    if (!missing && fs::exists(fs::symlink_status(at / name, ec)))
        return name;
    // (the folder's names read as the system lists them: a directory
    // iterator makes and parses a whole path for every entry, which cost
    // more than the comparison each time a picture the program looks for
    // is not there)
    std::vector<std::string> matches;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(at.empty() ? "." : at.c_str()), ::closedir);
    if (!folder)
        return std::nullopt;
    while (const struct dirent* e = ::readdir(folder.get())) {
        const std::string_view entry(e->d_name);
        if (entry != "." && entry != ".." && sameNameNoCase(entry, name))
            matches.emplace_back(entry);
    }
    if (matches.empty())
        return std::nullopt;
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

// Appends the components to `at`, resolving each against what exists.
fs::path walk(fs::path at, const std::vector<std::string>& parts)
{
    std::error_code ec;
    // The usual cases, a path spelt as it is stored, or a file not there yet
    // in a folder spelt as stored: when the whole of it (or all but its last
    // name) exists, every part of that exists as spelt, and looking each up
    // gives the same path. One or two look-ups instead of one a part.
    size_t from = 0;
    if (!parts.empty()) {
        fs::path folder = at;
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            folder /= parts[i];
        const fs::path whole = folder / parts.back();
        if (fs::exists(fs::symlink_status(whole, ec)))
            return whole;
        if (parts.size() > 1 && fs::exists(fs::symlink_status(folder, ec))) {
            at = folder;
            from = parts.size() - 1;
        }
    }
    bool exists = true; // while the folder reached so far exists, names are looked up
    for (size_t i = from; i < parts.size(); ++i) {
        const std::string& name = parts[i];
        if (name == "..") {
            at /= name;
            continue;
        }
        if (!exists) {
            at /= name;
            continue;
        }
        // the last name was just looked up as spelt when the walk starts
        // there (or when it is the only name)
        const std::optional<std::string> found = lookUp(at, name, i == from && (from > 0 || parts.size() == 1));
        if (!found) {
            at /= name;
            exists = false;
            continue;
        }
        at /= *found;
    }
    return at;
}

} // namespace

bool sameNameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

fs::path resolvePath(const std::string& base, std::string_view text)
{
    if (!text.empty() && (text[0] == '/' || text[0] == '\\'))
        return nativePath(text);
    fs::path root = nativePath(base);
    return walk(root, components(text));
}

fs::path nativePath(std::string_view text)
{
    bool absolute = !text.empty() && (text[0] == '/' || text[0] == '\\');
    return walk(absolute ? fs::path("/") : fs::path(), components(text));
}

bool staysInside(std::string_view text)
{
    if (text.empty())
        return true;
    // the system ends a name at its first NUL: "data/..\0x" would be checked
    // as a name below base and opened as the folder above it
    if (text.find('\0') != std::string_view::npos)
        return false;
    if (text[0] == '/' || text[0] == '\\' || (text.size() >= 2 && text[1] == ':'))
        return false;
    int depth = 0;
    for (const std::string& c : components(text)) {
        if (c == "..") {
            if (--depth < 0)
                return false;
        } else {
            ++depth;
        }
    }
    return true;
}

std::optional<fs::path> resolveInside(const std::string& base, std::string_view text)
{
    if (!staysInside(text))
        return std::nullopt;
    return resolvePath(base, text);
}

namespace {

int openForReadingAt(const fs::path& file) { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC); }

// Each component of a program path text in turn, as components() gives
// them, without making them.
template <class F>
void eachComponent(std::string_view text, F&& f)
{
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\\' && text[i] != '/')
            continue;
        const std::string_view c = text.substr(start, i - start);
        if (!c.empty() && c != ".")
            f(c);
        start = i + 1;
    }
}

// A native path with one more name, as fs::path's /= makes it: a separator
// between the two unless the path is empty or the root.
void appendName(std::string& path, std::string_view name)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
}

} // namespace

namespace {

// Folder listings kept while their folders are unchanged: the folder's
// device, inode, modification and status-change times. A listing is kept
// only when it was taken two seconds or more after the folder last changed:
// a change after it then gives the folder a later time on any file system's
// clock grain, so a kept listing is never older than its folder.
struct KeptListing {
    dev_t device;
    ino_t inode;
    timespec modified, changed;
    std::shared_ptr<const std::vector<std::string>> names;
};

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The entries of a native folder as it is now, read in large blocks
// straight from it; nullptr when it is not a folder that can be read.
std::shared_ptr<const std::vector<std::string>> folderEntries(const std::string& folder)
{
    static std::mutex lock;
    static std::unordered_map<std::string, KeptListing> kept;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return nullptr;
    {
        std::lock_guard<std::mutex> g(lock);
        const auto it = kept.find(folder);
        if (it != kept.end() && it->second.device == st.st_dev && it->second.inode == st.st_ino &&
            sameTime(it->second.modified, st.st_mtim) && sameTime(it->second.changed, st.st_ctim))
            return it->second.names;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return nullptr;
    auto names = std::make_shared<std::vector<std::string>>();
    alignas(dirent64) char block[32768];
    for (ssize_t n; (n = ::getdents64(dir, block, sizeof block)) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(block + at);
            names->emplace_back(e->d_name);
            at += e->d_reclen;
        }
    ::close(dir);
    if (now.tv_sec - std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec) >= 2) {
        std::lock_guard<std::mutex> g(lock);
        if (kept.size() >= 64)
            kept.clear(); // a few folders are looked at again and again; the rest go
        kept[folder] = KeptListing{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, names};
    }
    return names;
}

} // namespace

int FolderFiles::openForReading(std::string_view name)
{
    const std::string text = folder_ + "\\" + std::string(name);
    // the folder as spelt, as resolvePath makes the path of a folder that is
    // there as spelt, and the text's last name
    const bool absolute = !base_.empty() && (base_[0] == '/' || base_[0] == '\\');
    std::string folder = absolute ? "/" : "";
    eachComponent(base_, [&folder](std::string_view c) { appendName(folder, c); });
    std::string_view last;
    bool any = false;
    eachComponent(text, [&](std::string_view c) {
        if (any)
            appendName(folder, last);
        last = c;
        any = true;
    });
    // an absolute text, or one that ends going up, takes the general way
    if (text[0] == '/' || text[0] == '\\' || !any || last == "..")
        return openForReadingAt(resolvePath(base_, text));
    if (!listed_ || folder != listedFolder_) {
        std::string file = folder;
        appendName(file, last);
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        // not there as spelt: the folder's entries, when the folder is there as spelt
        names_ = folderEntries(folder);
        if (!names_)
            return openForReadingAt(resolvePath(base_, text));
        listed_ = true;
        listedFolder_ = std::move(folder);
    }
    // as lookUp finds it
    const std::string* found = nameFoundAmong(*names_, last);
    if (!found) {
        errno = ENOENT;
        return -1;
    }
    std::string file = listedFolder_;
    appendName(file, *found);
    return ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
}

const std::string* nameFoundAmong(const std::vector<std::string>& names, std::string_view name)
{
    const std::string* found = nullptr;
    for (const std::string& n : names) {
        if (n == name)
            return &n;
        if (sameNameNoCase(n, name) && (!found || n < *found))
            found = &n;
    }
    return found;
}

int FolderFiles::read(std::string_view name, std::string& out)
{
    const int fd = openForReading(name);
    if (fd < 0) {
        const int e = errno;
        out.clear();
        return e;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        out.clear();
        return e;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        out.clear();
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    }
    // the bytes are read over what out holds: only the part beyond its old
    // size is cleared first
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            out.clear();
            return e;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    out.resize(got);
    ::close(fd);
    return 0;
}

bool isSafeFileComponent(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." || name.find_first_not_of(' ') == std::string_view::npos)
        return false;
    if (name.back() == '.' || name.back() == ' ')
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return forbiddenInName(static_cast<unsigned char>(c)); });
}

bool isSafeFileNameFragment(std::string_view fragment)
{
    if (fragment.find("..") != std::string_view::npos)
        return false;
    return std::none_of(fragment.begin(), fragment.end(), [](char c) { return forbiddenInName(static_cast<unsigned char>(c)); });
}

std::string safeFileComponent(const std::string& text)
{
    std::string out = text;
    bool onlyDots = !out.empty();
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127)
            c = '_';
        if (c != '.')
            onlyDots = false;
    }
    if (onlyDots)
        out.assign(out.size(), '_');
    return out;
}
