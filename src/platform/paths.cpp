#include "platform/paths.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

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
    std::vector<std::string> matches;
    fs::directory_iterator it(at.empty() ? fs::path(".") : at, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (sameNameNoCase(it->path().filename().native(), name))
            matches.push_back(it->path().filename().native());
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
        // the last name was just looked up as spelt when the walk starts there
        const std::optional<std::string> found = lookUp(at, name, i == from && from > 0);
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

std::optional<fs::path> resolveInside(const std::string& base, std::string_view text)
{
    if (text.empty())
        return resolvePath(base, text);
    // the system ends a name at its first NUL: "data/..\0x" would be checked
    // as a name below base and opened as the folder above it
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (text[0] == '/' || text[0] == '\\' || (text.size() >= 2 && text[1] == ':'))
        return std::nullopt;
    int depth = 0;
    for (const std::string& c : components(text)) {
        if (c == "..") {
            if (--depth < 0)
                return std::nullopt;
        } else {
            ++depth;
        }
    }
    return resolvePath(base, text);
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
