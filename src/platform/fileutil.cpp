#include "platform/fileutil.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/paths.h"
#include "platform/strings.h"

namespace fs = std::filesystem;

namespace {

// A folder text without the separators and blanks at its end.
std::string withoutTrailingSeparators(const std::string& s) { return trimChars(s, "", "\\/ "); }

bool isReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

bool makeWritable(const char* path, const struct stat& st) { return ::chmod(path, (st.st_mode & 07777) | S_IWUSR) == 0; }

// A root of its own file system: "/" or a mount point.
bool isFileSystemRoot(const fs::path& p)
{
    struct stat self, parent;
    if (::stat(p.c_str(), &self) != 0 || ::stat((p / "..").c_str(), &parent) != 0)
        return true; // cannot tell: treat as a root, never delete it
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

// The kept folder, or a folder that holds it.
bool holdsFolder(const fs::path& p, const std::string& kept)
{
    if (kept.empty())
        return false;
    std::error_code ec;
    fs::path data = fs::weakly_canonical(nativePath(withoutTrailingSeparators(kept)), ec);
    if (ec)
        return false;
    fs::path target = fs::weakly_canonical(p, ec);
    if (ec)
        return true;
    auto t = target.begin();
    auto d = data.begin();
    for (; t != target.end() && d != data.end(); ++t, ++d) {
        if (t->empty())
            break; // a trailing separator
        if (*t != *d)
            return false;
    }
    return t == target.end() || t->empty();
}

int deleteTree(const fs::path& dir, int clearReadOnly)
{
    struct stat st;
    if (::lstat(dir.c_str(), &st) != 0)
        return -100;
    if (clearReadOnly != 0 && isReadOnly(st) && !makeWritable(dir.c_str(), st))
        return -100;
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return -100;
    std::vector<std::string> names;
    while (struct dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != "..")
            names.push_back(n);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        fs::path entry = dir / n;
        struct stat est;
        if (::lstat(entry.c_str(), &est) != 0)
            return -100;
        if (S_ISDIR(est.st_mode)) {
            if (deleteTree(entry, clearReadOnly) != 0)
                return -100;
            continue;
        }
        if (!S_ISLNK(est.st_mode) && isReadOnly(est)) {
            if (clearReadOnly == 0 || !makeWritable(entry.c_str(), est))
                return -100;
        }
        if (::unlink(entry.c_str()) != 0)
            return -100;
    }
    if (::lstat(dir.c_str(), &st) != 0)
        return -100;
    if (isReadOnly(st)) {
        if (clearReadOnly == 0 || !makeWritable(dir.c_str(), st))
            return -100;
    }
    return ::rmdir(dir.c_str()) == 0 ? 0 : -100;
}

} // namespace

int FSO_ISVALIDFOLDER(const std::string& folder)
{
    std::string p = upperAscii(withoutTrailingSeparators(folder));
    if (p.size() >= 2 && p[0] >= 'A' && p[0] <= 'Z' && p[1] == ':') {
        p += "\\";
        return p != p.substr(0, 2) + "\\" ? -1 : 0;
    }
    if (p.rfind("\\\\", 0) == 0) {
        p += "\\";
        std::vector<std::string> f = splitText(p, '\\');
        std::string server = f.size() > 2 ? trimBlanks(f[2]) : std::string();
        std::string share = f.size() > 3 ? trimBlanks(f[3]) : std::string();
        if (server.size() > 1 && !share.empty() && p != "\\\\" + server + "\\" + share + "\\")
            return -1;
        return 0;
    }
    if (!p.empty() && p[0] == '/')
        return -1; // "/" itself was stripped to the empty text
    return 0;
}

int FSO_FOLDEREXISTS(const std::string& folder)
{
    std::string p = withoutTrailingSeparators(folder);
    if (p.empty())
        return 0;
    struct stat st;
    if (::stat(nativePath(p).c_str(), &st) != 0)
        return 0;
    return S_ISDIR(st.st_mode) ? 1 : 0;
}

int deleteFolderTree(const std::string& folder, int clearReadOnly, const std::vector<std::string>& keptFolders)
{
    if (folder.empty() || FSO_ISVALIDFOLDER(folder) == 0 || FSO_FOLDEREXISTS(folder) == 0)
        return -100;
    fs::path dir = nativePath(withoutTrailingSeparators(folder));
    struct stat st;
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return -100; // a link to a folder is not followed
    if (isFileSystemRoot(dir))
        return -100;
    for (const std::string& kept : keptFolders)
        if (holdsFolder(dir, kept))
            return -100;
    return deleteTree(dir, clearReadOnly);
}

uint32_t FILESIZE(const std::string& path)
{
    fs::path p = nativePath(path);
    std::string last = p.filename().string();
    if (last.find_first_of("*?") != std::string::npos) {
        std::vector<std::string> hits;
        std::error_code ec;
        fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::string n = it->path().filename().string();
            if (::fnmatch(last.c_str(), n.c_str(), FNM_CASEFOLD) == 0)
                hits.push_back(n);
        }
        if (hits.empty())
            return 0;
        std::sort(hits.begin(), hits.end());
        p = dir / hits.front();
    }
    struct stat st;
    if (::stat(p.c_str(), &st) != 0)
        return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(st.st_size) & 0xFFFFFFFFu);
}

std::string stripQuotes(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '"')
            out += c;
    return out;
}

std::string addTrailingBackslash(const std::string& path)
{
    return !path.empty() && path.back() == '\\' ? path : path + "\\";
}

std::string removeTrailingBackslash(const std::string& path)
{
    return !path.empty() && path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
}

void makeDirectoryTree(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(nativePath(path), ec);
}

std::string trimTrailingLineBreaks(const std::string& text)
{
    return trimChars(text, "", "\r\n");
}

std::string tempFolder()
{
    const char* t = std::getenv("TEMP");
    if (!t || !*t)
        t = std::getenv("TMP");
    std::string f;
    if (t && *t) {
        f = t;
    } else {
        std::error_code ec;
        f = fs::current_path(ec).string();
    }
    return addTrailingBackslash(f);
}

std::string emailDomain(const std::string& address)
{
    const std::string a = lowerAscii(trimBlanksAndTabs(address));
    size_t at = a.find('@');
    return at == std::string::npos ? a : a.substr(at + 1);
}

std::string EXPENV(const std::string& text)
{
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '%') {
            size_t close = text.find('%', i + 1);
            if (close != std::string::npos && close > i + 1) {
                std::string name = text.substr(i + 1, close - i - 1);
                if (const char* v = std::getenv(name.c_str())) {
                    out += v;
                    i = close + 1;
                    continue;
                }
            }
        } else if (text[i] == '$') {
            size_t j = i + 1;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_'))
                ++j;
            if (j > i + 1) {
                if (const char* v = std::getenv(text.substr(i + 1, j - i - 1).c_str())) {
                    out += v;
                    i = j;
                    continue;
                }
            }
        }
        out += text[i++];
    }
    return out;
}

int pathMissing(const std::string& path)
{
    struct stat st;
    return ::lstat(nativePath(path).c_str(), &st) != 0 ? -1 : 0;
}

int isFolderPath(const std::string& path)
{
    struct stat st;
    return ::stat(nativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? -1 : 0;
}

void removeQuietly(const std::filesystem::path& file)
{
    std::error_code ec;
    std::filesystem::remove(file, ec);
}
