#include "platform/registry.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <vector>

#include "platform/atomic_write.h"

namespace fs = std::filesystem;

namespace {

struct Value {
    std::string name; // as first written
    std::string text; // the text, or the number in decimal
    bool number = false; // a 32-bit number value rather than a text
};

struct Key {
    std::string path; // as first written, components joined by "\"
    std::map<std::string, Value> values; // by folded name
};

struct Hive {
    std::map<std::string, Key> keys; // by folded path
    // identity of the file last read whole, to notice changes made by another process
    bool loaded = false;
    ino_t ino = 0;
    off_t size = -1;
    struct timespec mtime = {};
    // The file is there but could not be read whole: `keys` are not what it
    // holds, and it is never written over until it is read again.
    bool unreadable = false;
    bool toldRead = false, toldWrite = false; // the owner was told of this fault
};

std::mutex gRegistryMutex; // guards gHives and every read and write of the store's files
std::map<std::string, Hive> gHives; // by file path

void faultToStandardError(const std::string& text) { std::fprintf(stderr, "hlx: %s\n", text.c_str()); }
std::atomic<RegistryFaultSink> gFaultSink{nullptr};

// The registry's lock, and the faults met while it was held, told once it is
// let go: the owner's box may run the event loop, whose handlers read the
// store again.
class StoreLock {
public:
    StoreLock() : lock_(gRegistryMutex) {}
    ~StoreLock()
    {
        lock_.unlock();
        if (fault.empty())
            return;
        const RegistryFaultSink sink = gFaultSink.load();
        (sink ? sink : faultToStandardError)(fault);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    std::string fault; // what the owner is told

private:
    std::unique_lock<std::mutex> lock_;
};

std::string fold(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "SOFTWARE\\Halcyra Sim Dozidevo\\" -> "SOFTWARE\Halcyra Sim Dozidevo"
std::string normalKey(const std::string& key)
{
    std::string out, cur;
    auto flush = [&] {
        if (!cur.empty()) {
            if (!out.empty())
                out += '\\';
            out += cur;
            cur.clear();
        }
    };
    for (char c : key) {
        if (c == '\\' || c == '/')
            flush();
        else
            cur += c;
    }
    flush();
    return out;
}

std::string valueKeyName(const std::string& name) { return name == "*" ? std::string() : name; }

std::string encode(const std::string& s)
{
    std::string out;
    char buf[4];
    for (unsigned char c : s) {
        if (c < 0x20 || c > 0x7E || c == '%' || c == '=' || c == '[' || c == ']') {
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string decode(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

const char* const kHeader = "hlx-registry 1";

std::string hiveFileName(int32_t hive)
{
    if (hive == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER.reg";
    if (hive == HKEY_LOCAL_MACHINE)
        return "HKEY_LOCAL_MACHINE.reg";
    return {};
}

void parse(Hive& h, const std::string& bytes)
{
    h.keys.clear();
    std::string line;
    Key* cur = nullptr;
    bool first = true;
    // line by line, each without its "\n" (a last line without one too)
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', at), bytes.size());
        line.assign(bytes, at, end - at);
        at = end + 1;
        if (first) {
            first = false;
            if (line == kHeader)
                continue;
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            std::string path = decode(line.substr(1, line.size() - 2));
            Key& k = h.keys[fold(path)];
            k.path = path;
            cur = &k;
        } else if (cur) {
            size_t eq = line.find('=');
            if (eq == std::string::npos)
                continue;
            // "name==4294967295" is a number value: an encoded text never holds "="
            Value v;
            v.name = decode(line.substr(0, eq));
            std::string rest = line.substr(eq + 1);
            if (!rest.empty() && rest.front() == '=') {
                std::string digits = rest.substr(1);
                if (digits.empty() || digits.size() > 10 ||
                    digits.find_first_not_of("0123456789") != std::string::npos)
                    continue; // a damaged number line is dropped
                unsigned long long n = std::strtoull(digits.c_str(), nullptr, 10);
                if (n > 0xFFFFFFFFull)
                    continue;
                v.number = true;
                v.text = std::to_string(n);
            } else {
                v.text = decode(rest);
            }
            cur->values[fold(v.name)] = v;
        }
    }
}

std::string serialize(const Hive& h)
{
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [folded, k] : h.keys) {
        out += "[" + encode(k.path) + "]\n";
        for (const auto& [vf, v] : k.values)
            out += encode(v.name) + (v.number ? "==" + v.text : "=" + encode(v.text)) + "\n";
    }
    return out;
}

// Reads the whole of a hive's file into `bytes`, with the identity of the
// file read in `st`: 0, or the error that kept it from being read whole
// (ENOENT: there is no file).
int hiveFileBytes(const fs::path& file, std::string& bytes, struct stat& st)
{
    bytes.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode))
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    char buf[8192];
    while (err == 0) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            err = errno;
        if (n <= 0)
            break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    // the store's own writes replace the file whole: one that ends before
    // its size was cut short under the reader
    if (err == 0 && bytes.size() < static_cast<size_t>(st.st_size))
        err = EIO;
    ::close(fd);
    return err;
}

// A hive with no file yet: empty, and written when a value is stored.
void noFileYet(Hive& h)
{
    h.keys.clear();
    h.loaded = true;
    h.ino = 0;
    h.size = -1;
    h.unreadable = h.toldRead = h.toldWrite = false;
}

// The hive's file is there but could not be read whole (`err`): the hive
// keeps what it last read whole, is not written over, and the owner is told
// once.
void cannotRead(Hive& h, const fs::path& file, int err, StoreLock& lock)
{
    h.unreadable = true;
    if (h.toldRead)
        return;
    h.toldRead = true;
    lock.fault = "The program's settings file " + file.string() + " could not be read (" + std::strerror(err) +
                 "). It was left as it is; the settings it holds may be missing until it can be read again.";
}

// The hive as the file holds it now (re-read when the file changed). A file
// that cannot be read whole leaves the hive marked unreadable.
Hive* hiveFor(int32_t hive, fs::path* fileOut, StoreLock& lock)
{
    fs::path file = registryFile(hive);
    if (file.empty())
        return nullptr;
    if (fileOut)
        *fileOut = file;
    Hive& h = gHives[file.string()];
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT)
            noFileYet(h);
        else
            cannotRead(h, file, errno, lock);
        return &h;
    }
    if (h.loaded && h.ino == st.st_ino && h.size == st.st_size && h.mtime.tv_sec == st.st_mtim.tv_sec &&
        h.mtime.tv_nsec == st.st_mtim.tv_nsec) {
        h.unreadable = h.toldRead = h.toldWrite = false; // what the hive holds is the file's whole
        return &h;
    }
    std::string bytes;
    struct stat at {};
    const int err = hiveFileBytes(file, bytes, at);
    if (err == ENOENT) {
        noFileYet(h);
        return &h;
    }
    if (err != 0) {
        cannotRead(h, file, err, lock);
        return &h;
    }
    parse(h, bytes);
    h.loaded = true;
    h.ino = at.st_ino;
    h.size = at.st_size;
    h.mtime = at.st_mtim;
    h.unreadable = h.toldRead = h.toldWrite = false;
    return &h;
}

// False, with the owner told once, when the hive's file could not be read
// whole: a change then would write over what it holds.
bool writable(Hive& h, const fs::path& file, StoreLock& lock)
{
    if (!h.unreadable)
        return true;
    if (!h.toldWrite) {
        h.toldWrite = true;
        const std::string change = "A change to the program's settings was not saved: their file " + file.string() +
                                   " could not be read, and it was left as it is.";
        lock.fault += (lock.fault.empty() ? "" : " ") + change;
    }
    return false;
}

bool save(Hive& h, const fs::path& file)
{
    std::error_code ec;
    fs::path folder = file.parent_path();
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec)
            return false;
        ::chmod(folder.c_str(), 0700);
    }
    if (!atomicWrite(file, serialize(h), 0600))
        return false;
    struct stat st;
    if (::stat(file.c_str(), &st) == 0) {
        h.ino = st.st_ino;
        h.size = st.st_size;
        h.mtime = st.st_mtim;
    }
    return true;
}

} // namespace

void setRegistryFaultSink(RegistryFaultSink sink) { gFaultSink.store(sink); }

fs::path registryFolder()
{
    if (const char* d = std::getenv("HLX_REGISTRY_DIR"); d && *d)
        return fs::path(d);
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return fs::path(x) / "hlx";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".config" / "hlx";
}

fs::path registryFile(int32_t hive)
{
    std::string name = hiveFileName(hive);
    return name.empty() ? fs::path() : registryFolder() / name;
}

namespace {

// Stores a value under the key (created with every key on the way when missing).
void writeValue(int32_t hive, const std::string& key, const std::string& valueName, const std::string& text,
                bool number)
{
    StoreLock lock;
    fs::path file;
    Hive* h = hiveFor(hive, &file, lock);
    if (!h || !writable(*h, file, lock))
        return;
    std::string path = normalKey(key);
    // every key on the way is created too, as the system creates them
    std::string partial;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\') {
            partial = path.substr(0, i);
            Key& k = h->keys[fold(partial)];
            if (k.path.empty())
                k.path = partial;
        }
    }
    Key& k = h->keys[fold(path)];
    std::string name = valueKeyName(valueName);
    Value& v = k.values[fold(name)];
    if (v.name.empty())
        v.name = name;
    v.text = text;
    v.number = number;
    if (!save(*h, file))
        h->loaded = false; // re-read what the file holds next time
}

// The key as the hive holds it, when it does (the registry's lock held).
const Key* keyFound(int32_t hive, const std::string& key, StoreLock& lock)
{
    Hive* h = hiveFor(hive, nullptr, lock);
    if (!h)
        return nullptr;
    auto k = h->keys.find(fold(normalKey(key)));
    return k == h->keys.end() ? nullptr : &k->second;
}

// A value of the key, when it has one.
const Value* valueFound(const Key& k, const std::string& valueName)
{
    auto v = k.values.find(fold(valueKeyName(valueName)));
    return v == k.values.end() ? nullptr : &v->second;
}

// The stored value, when there is one.
bool readValue(int32_t hive, const std::string& key, const std::string& valueName, Value& out)
{
    StoreLock lock;
    const Key* k = keyFound(hive, key, lock);
    const Value* v = k ? valueFound(*k, valueName) : nullptr;
    if (!v)
        return false;
    out = *v;
    return true;
}

} // namespace

std::string regReadString(int32_t hive, const std::string& key, const std::string& valueName)
{
    Value v;
    return readValue(hive, key, valueName, v) ? v.text : std::string();
}

std::vector<std::string> regReadStrings(int32_t hive, const std::string& key,
                                        const std::vector<std::string>& valueNames)
{
    std::vector<std::string> texts(valueNames.size());
    StoreLock lock;
    if (const Key* k = keyFound(hive, key, lock))
        for (size_t i = 0; i < valueNames.size(); ++i)
            if (const Value* v = valueFound(*k, valueNames[i]))
                texts[i] = v->text;
    return texts;
}

int regWriteString(int32_t hive, const std::string& key, const std::string& valueName, const std::string& text)
{
    writeValue(hive, key, valueName, text, false);
    return 0;
}

int regWriteNumber(int32_t hive, const std::string& key, const std::string& valueName, uint32_t number)
{
    writeValue(hive, key, valueName, std::to_string(number), true);
    return 0;
}

bool regReadNumber(int32_t hive, const std::string& key, const std::string& valueName, uint32_t& number)
{
    Value v;
    if (!readValue(hive, key, valueName, v) || !v.number)
        return false;
    number = static_cast<uint32_t>(std::strtoull(v.text.c_str(), nullptr, 10));
    return true;
}

bool regValueIsNumber(int32_t hive, const std::string& key, const std::string& valueName)
{
    Value v;
    return readValue(hive, key, valueName, v) && v.number;
}

int regDeleteValue(int32_t hive, const std::string& key, const std::string& valueName)
{
    StoreLock lock;
    fs::path file;
    Hive* h = hiveFor(hive, &file, lock);
    if (!h)
        return kRegFileNotFound;
    if (!writable(*h, file, lock))
        return kRegAccessDenied;
    auto k = h->keys.find(fold(normalKey(key)));
    if (k == h->keys.end())
        return kRegFileNotFound;
    if (k->second.values.erase(fold(valueKeyName(valueName))) == 0)
        return kRegFileNotFound;
    if (!save(*h, file)) {
        h->loaded = false;
        return kRegAccessDenied;
    }
    return kRegSuccess;
}

int DELREGKEY(int32_t hive, const std::string& key)
{
    StoreLock lock;
    fs::path file;
    Hive* h = hiveFor(hive, &file, lock);
    if (!h)
        return 0;
    if (!writable(*h, file, lock))
        return kRegAccessDenied;
    std::string f = fold(normalKey(key));
    auto k = h->keys.find(f);
    if (k == h->keys.end() || f.empty())
        return 0;
    for (const auto& [other, ignored] : h->keys)
        if (other.size() > f.size() && other.compare(0, f.size(), f) == 0 && other[f.size()] == '\\')
            return kRegAccessDenied;
    h->keys.erase(k);
    if (!save(*h, file)) {
        h->loaded = false;
        return kRegAccessDenied;
    }
    return kRegSuccess;
}

bool regKeyExists(int32_t hive, const std::string& key)
{
    StoreLock lock;
    Hive* h = hiveFor(hive, nullptr, lock);
    return h && h->keys.count(fold(normalKey(key))) > 0;
}
