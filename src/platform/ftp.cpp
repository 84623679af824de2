#include "platform/ftp.h"

#include <curl/curl.h>

#include "platform/runtime_error.h"
#include "platform/strings.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

int gFtpTimeout = 5000;
int gFtpPort = 21;
TransferLimits gFtpLimits;
std::atomic<bool> gFtpAbort{false};
std::string gFtpCaFile;
int gFtpLastCode = 0;
std::string gFtpLastMessage;

namespace {

std::string gLastFailure;

// One log-in: libcurl's handle (which keeps the connection between calls),
// the account and the current remote folder, always absolute ("/" or "/a/b").
struct Session {
    CURL* curl = nullptr;
    std::string host, user, password;
    std::string folder = "/";
    bool freshConnection = false; // the server's transfer type was changed behind libcurl's back
    ~Session()
    {
        if (curl)
            curl_easy_cleanup(curl);
    }
};

std::mutex gSessionsMutex;
std::map<int, std::unique_ptr<Session>> gSessions;
int gNextHandle = 1;

Session* findSession(int handle)
{
    std::lock_guard lock(gSessionsMutex);
    auto it = gSessions.find(handle);
    return it == gSessions.end() ? nullptr : it->second.get();
}

void setProgress(const FtpProgress& progress, int position)
{
    if (progress.moved)
        progress.moved(position);
}

// The code of a reply line: the value of its first three characters.
int replyCode(const std::string& line)
{
    int v = 0;
    for (size_t i = 0; i < line.size() && i < 3; ++i) {
        if (line[i] < '0' || line[i] > '9')
            break;
        v = v * 10 + (line[i] - '0');
    }
    return v;
}

void recordLine(const std::string& line)
{
    gFtpLastCode = replyCode(line);
    std::string text = trimBlanks(line.size() > 3 ? line.substr(3) : std::string());
    gFtpLastMessage = text.empty() ? "Undetermined Error.   " : text;
}

// A local failure: the error number as three digits and the failure's text.
void recordLocal(int number, const char* text)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", std::abs(number) % 1000);
    recordLine(std::string(digits) + text);
}

bool isPositive(int code) { return code >= 200 && code <= 299; }

// The server's reply lines of one call, as libcurl hands them over. Only the
// last line of each reply counts (a line whose fourth character is "-" opens
// or continues a multi-line reply); a reply larger than kFtpReplyLimit stops
// the call.
struct Reply {
    std::string command; // the verb it answers ("" for the greeting)
    std::string line;
};
struct Replies {
    std::vector<Reply> finals;
    std::string command;
    std::string partial;
    long replyBytes = 0;
    bool tooLarge = false;
    // The last reply to `verb`, or nullptr.
    const Reply* lastTo(const std::string& verb) const
    {
        for (auto it = finals.rbegin(); it != finals.rend(); ++it)
            if (it->command == verb)
                return &*it;
        return nullptr;
    }
};

size_t onReply(char* data, size_t size, size_t count, void* user)
{
    auto* r = static_cast<Replies*>(user);
    const size_t bytes = size * count;
    r->replyBytes += static_cast<long>(bytes);
    if (r->replyBytes > kFtpReplyLimit) {
        r->tooLarge = true;
        return 0;
    }
    r->partial.append(data, bytes);
    size_t lf;
    while ((lf = r->partial.find('\n')) != std::string::npos) {
        std::string line = r->partial.substr(0, lf);
        r->partial.erase(0, lf + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() >= 4 && line[3] == '-')
            continue;
        if (line.size() >= 3 && replyCode(line) >= 100) {
            r->finals.push_back({r->command, line});
            r->replyBytes = 0;
        }
    }
    return bytes;
}

// Notes the verb of each command libcurl sends, so that each reply is known
// by the command it answers.
int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type == CURLINFO_HEADER_OUT) {
        auto* r = static_cast<Replies*>(user);
        std::string text(data, size);
        r->command = text.substr(0, text.find_first_of(" \r\n"));
    }
    return 0;
}

// Progress of one transfer: the caller's bar and event pump.
struct Progress {
    int flag = 0;
    const FtpProgress* caller = nullptr;
    bool upload = false;
    int last = -1;
    void pump() const
    {
        if (caller && caller->pump)
            caller->pump();
    }
};

int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    if (gFtpAbort.load())
        return 1;
    auto* p = static_cast<Progress*>(user);
    if (!p)
        return 0;
    p->pump();
    const curl_off_t total = p->upload ? ultotal : dltotal;
    const curl_off_t now = p->upload ? ulnow : dlnow;
    if (p->flag != 0 && p->caller && p->caller->moved && total > 0 && now > 0) {
        long long pos = std::llround(100.0 * static_cast<double>(now) / static_cast<double>(total));
        int position = static_cast<int>(std::min<long long>(pos, 100));
        if (position > p->last) {
            p->last = position;
            setProgress(*p->caller, position);
            p->pump();
        }
    }
    return 0;
}

// Percent-encodes each folder and name of an absolute remote path for an
// address; the path's leading "/" becomes "%2F" so that libcurl changes to
// the folder from the root in one CWD.
std::string urlPath(CURL* curl, const std::string& path, bool folder)
{
    std::string out = "/%2F";
    size_t start = 1;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            char* escaped = curl_easy_escape(curl, part.c_str(), static_cast<int>(part.size()));
            if (out.back() != 'F' || out.size() != 4)
                out += "/";
            out += escaped ? escaped : "";
            curl_free(escaped);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    if (folder)
        out += "/";
    return out;
}

std::string address(const Session& s, const std::string& path, bool folder)
{
    return "ftp://" + s.host + ":" + std::to_string(gFtpPort) + urlPath(s.curl, path, folder);
}

// `name` taken from `folder`: absolute when it begins with "/", "." and ".."
// resolved. Always absolute.
std::string joinPath(const std::string& folder, const std::string& name)
{
    std::vector<std::string> parts;
    auto add = [&parts](const std::string& path) {
        size_t start = 0;
        while (start <= path.size()) {
            size_t slash = path.find('/', start);
            std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (part == "..") {
                if (!parts.empty())
                    parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            if (slash == std::string::npos)
                break;
            start = slash + 1;
        }
    };
    if (name.empty() || name[0] != '/')
        add(folder);
    add(name);
    std::string out;
    for (const std::string& p : parts)
        out += "/" + p;
    return out.empty() ? "/" : out;
}

// Resets the handle for the next call with what every call shares: the
// account, passive mode to the control connection's host, FTPS when the server
// offers it, the bounds, and the reply capture.
void prepare(Session& s, Replies& replies, bool transfer)
{
    CURL* c = s.curl;
    curl_easy_reset(c);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, s.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, s.password.c_str());
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!gFtpCaFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, gFtpCaFile.c_str());
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(c, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    TransferLimits limits = gFtpLimits;
    const long replyMs = gFtpTimeout > 0 ? gFtpTimeout : 5000;
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, (replyMs + 999) / 1000));
    if (!transfer) // a call of a few commands: a few reply time-outs at most
        limits.totalTimeoutMs = std::min(limits.totalTimeoutMs > 0 ? limits.totalTimeoutMs : replyMs * 4, replyMs * 4);
    applyTransferLimits(c, limits);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onReply);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &replies);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &replies);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    // a transfer sets its own progress data; every call stops when gFtpAbort rises
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, nullptr);
    if (s.freshConnection) {
        curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
        s.freshConnection = false;
    }
}

// Runs the prepared call; records its last reply (or `fallback` when none
// came) and the failure text.
CURLcode perform(Session& s, Replies& replies, char* errorBuffer)
{
    errorBuffer[0] = 0;
    curl_easy_setopt(s.curl, CURLOPT_ERRORBUFFER, errorBuffer);
    const CURLcode code = curl_easy_perform(s.curl);
    recordLine(replies.finals.empty() ? std::string() : replies.finals.back().line);
    if (code == CURLE_OK)
        gLastFailure.clear();
    else if (replies.tooLarge)
        gLastFailure = "the server's reply is larger than allowed";
    else if (code == CURLE_ABORTED_BY_CALLBACK && gFtpAbort.load())
        gLastFailure = "stopped";
    else
        gLastFailure = transferFailureText(code, errorBuffer, false);
    return code;
}

// A command alone (DELE, MKD, ...), with no transfer: true when it ran and its
// reply code is `wanted` (0: any positive or intermediate code).
bool commands(Session& s, const std::vector<std::string>& list, int wanted)
{
    Replies replies;
    prepare(s, replies, false);
    curl_slist* quote = nullptr;
    for (const std::string& command : list)
        quote = curl_slist_append(quote, command.c_str());
    curl_easy_setopt(s.curl, CURLOPT_URL, address(s, "/", true).c_str());
    curl_easy_setopt(s.curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(s.curl, CURLOPT_QUOTE, quote);
    char err[CURL_ERROR_SIZE];
    const CURLcode code = perform(s, replies, err);
    curl_slist_free_all(quote);
    // the reply to the last command of the list that was sent
    const std::string verb = list.back().substr(0, list.back().find(' '));
    const Reply* own = nullptr;
    for (auto it = list.rbegin(); it != list.rend() && !own; ++it)
        own = replies.lastTo(it->substr(0, it->find(' ')));
    if (own)
        recordLine(own->line);
    if (!own || replyCode(own->line) >= 400)
        return false;
    (void)code;
    return own == replies.lastTo(verb) && (wanted == 0 || gFtpLastCode == wanted);
}

} // namespace

std::string ftpLastFailure() { return gLastFailure; }

bool ftpIsAsciiName(const std::string& name)
{
    // The ASCII list "TXT|CSV" is matched at its start, so only names ending
    // in TXT go in ASCII type.
    if (name.size() < 3)
        return false;
    std::string last = name.substr(name.size() - 3);
    for (char& ch : last)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return std::string("TXT|CSV").rfind(last, 0) == 0;
}

int ftpConnect(const std::string& host, const std::string& user, const std::string& password)
{
    curlStart();
    auto s = std::make_unique<Session>();
    s->curl = curl_easy_init();
    s->host = host;
    s->user = user;
    s->password = password;
    if (!s->curl || host.empty()) {
        recordLocal(ENOMEM, " Unable to open socket");
        gLastFailure = "no host";
        return -1;
    }
    Replies replies;
    prepare(*s, replies, false);
    curl_easy_setopt(s->curl, CURLOPT_URL, ("ftp://" + host + ":" + std::to_string(gFtpPort) + "/").c_str());
    curl_easy_setopt(s->curl, CURLOPT_NOBODY, 1L);
    char err[CURL_ERROR_SIZE];
    const CURLcode code = perform(*s, replies, err);
    if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
        (code == CURLE_OPERATION_TIMEDOUT && std::strstr(err, "Connection timed out") != nullptr)) {
        recordLocal(code == CURLE_COULDNT_RESOLVE_HOST ? EHOSTUNREACH : ECONNREFUSED, " Unable to open socket");
        return -1;
    }
    // The log-in's own answer (libcurl asks for the folder after it).
    const Reply* login = replies.lastTo("PASS");
    if (!login)
        login = replies.lastTo("USER");
    if (login)
        recordLine(login->line);
    if (code != CURLE_OK || gFtpLastCode != 230)
        return -1;
    char* entry = nullptr;
    if (curl_easy_getinfo(s->curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry && *entry)
        s->folder = joinPath("/", entry);
    std::lock_guard lock(gSessionsMutex);
    const int handle = gNextHandle++;
    gSessions[handle] = std::move(s);
    return handle;
}

void ftpQuit(int conn)
{
    std::unique_ptr<Session> s;
    {
        std::lock_guard lock(gSessionsMutex);
        auto it = gSessions.find(conn);
        if (it == gSessions.end())
            return;
        s = std::move(it->second);
        gSessions.erase(it);
    }
    // QUIT only over a connection still open: never a new log-in to leave
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(s->curl, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK || socket == CURL_SOCKET_BAD) {
        recordLine("");
        return;
    }
    commands(*s, {"QUIT"}, 0);
}

int ftpChangeDir(int conn, const std::string& folder)
{
    Session* s = findSession(conn);
    if (!s) {
        recordLine("");
        return 0;
    }
    const std::string target = joinPath(s->folder, trimBlanks(folder));
    Replies replies;
    prepare(*s, replies, false);
    curl_easy_setopt(s->curl, CURLOPT_URL, address(*s, target, true).c_str());
    curl_easy_setopt(s->curl, CURLOPT_NOBODY, 1L);
    char err[CURL_ERROR_SIZE];
    const CURLcode code = perform(*s, replies, err);
    if (code != CURLE_OK || !isPositive(gFtpLastCode))
        return 0;
    s->folder = target;
    return 1;
}

std::string ftpCurDir(int conn)
{
    Session* s = findSession(conn);
    return s ? s->folder : std::string();
}

int ftpGetFile(int conn, int progressFlag, const std::string&, const std::string& remoteName,
               const std::string& localPath, const FtpProgress& caller)
{
    namespace fs = std::filesystem;
    setProgress(caller, 0);

    std::error_code ec;
    fs::remove(localPath, ec);
    if (fs::exists(fs::symlink_status(localPath, ec))) {
        recordLocal(ec.value(), " Local File Can't be deleted");
        gLastFailure = "the old local file cannot be deleted";
        return 0;
    }
    Session* s = findSession(conn);
    if (!s) {
        recordLocal(kErrBadFileNumber, " Unable to open socket");
        gLastFailure = "no connection";
        return 0;
    }
    std::FILE* out = std::fopen(localPath.c_str(), "wb");
    if (!out) {
        recordLocal(errno, " Local File Open Error");
        gLastFailure = "the local file cannot be written";
        return 0;
    }

    Replies replies;
    prepare(*s, replies, true);
    CappedSink sink;
    sink.file = out;
    sink.limit = gFtpLimits.maxBytes;
    Progress progress{progressFlag, &caller, false, 0};
    curl_easy_setopt(s->curl, CURLOPT_URL, address(*s, joinPath(s->folder, remoteName), false).c_str());
    curl_easy_setopt(s->curl, CURLOPT_TRANSFERTEXT, ftpIsAsciiName(remoteName) ? 1L : 0L);
    curl_easy_setopt(s->curl, CURLOPT_WRITEFUNCTION, cappedWrite);
    curl_easy_setopt(s->curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(s->curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(s->curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(s->curl, CURLOPT_XFERINFODATA, &progress);
    char err[CURL_ERROR_SIZE];
    const CURLcode code = perform(*s, replies, err);
    const bool closed = std::fclose(out) == 0;

    if (code == CURLE_OK && closed && !sink.writeFailed)
        return 1;
    // Every failure leaves no file behind: a partial download must never pass
    // for the module it was meant to be.
    fs::remove(localPath, ec);
    if (sink.writeFailed || !closed) {
        recordLocal(kErrDeviceIo, " Local File Access Error");
        gLastFailure = "the local file cannot be written";
    } else if (sink.tooLarge) {
        gLastFailure = transferFailureText(code, err, true);
        recordLine("426 " + ftpReplyText(426));
    } else if (isPositive(gFtpLastCode) || gFtpLastCode == 150 || gFtpLastCode == 125) {
        // the server confirmed, or never ended, a transfer that did not arrive whole
        recordLine("426 " + ftpReplyText(426));
    }
    return 0;
}

int ftpPutFile(int conn, const std::string&, int progressFlag, const std::string& remoteName,
               const std::string& localPath, const FtpProgress& caller)
{
    namespace fs = std::filesystem;
    setProgress(caller, 0);
    std::FILE* in = std::fopen(localPath.c_str(), "rb");
    std::error_code ec;
    if (!in || !fs::is_regular_file(localPath, ec)) {
        if (in)
            std::fclose(in);
        recordLine("001 Local File Not Found");
        gLastFailure = "no local file";
        return 0;
    }
    const auto size = static_cast<curl_off_t>(fs::file_size(localPath, ec));
    Session* s = findSession(conn);
    if (!s) {
        std::fclose(in);
        recordLocal(kErrBadFileNumber, " Unable to open socket");
        gLastFailure = "no connection";
        return 0;
    }
    Replies replies;
    prepare(*s, replies, true);
    Progress progress{progressFlag, &caller, true, 0};
    curl_slist* after = curl_slist_append(nullptr, "NOOP");
    curl_easy_setopt(s->curl, CURLOPT_URL, address(*s, joinPath(s->folder, remoteName), false).c_str());
    curl_easy_setopt(s->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(s->curl, CURLOPT_READDATA, in);
    curl_easy_setopt(s->curl, CURLOPT_INFILESIZE_LARGE, size);
    curl_easy_setopt(s->curl, CURLOPT_TRANSFERTEXT, ftpIsAsciiName(localPath) ? 1L : 0L);
    curl_easy_setopt(s->curl, CURLOPT_POSTQUOTE, after);
    curl_easy_setopt(s->curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(s->curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(s->curl, CURLOPT_XFERINFODATA, &progress);
    char err[CURL_ERROR_SIZE];
    const CURLcode code = perform(*s, replies, err);
    curl_slist_free_all(after);
    const bool readFailed = std::ferror(in) != 0;
    std::fclose(in);
    if (readFailed) {
        recordLocal(kErrDeviceIo, " Local File Access Error");
        return 0;
    }
    return code == CURLE_OK ? 1 : 0;
}

int ftpGetList(int conn, const std::string&, std::vector<std::string>& lines)
{
    lines.clear();
    Session* s = findSession(conn);
    if (!s)
        return 0;
    Replies replies;
    prepare(*s, replies, true);
    std::string text;
    CappedSink sink;
    sink.text = &text;
    sink.limit = gFtpLimits.maxBytes;
    curl_easy_setopt(s->curl, CURLOPT_URL, address(*s, s->folder, true).c_str());
    curl_easy_setopt(s->curl, CURLOPT_WRITEFUNCTION, cappedWrite);
    curl_easy_setopt(s->curl, CURLOPT_WRITEDATA, &sink);
    char err[CURL_ERROR_SIZE];
    if (perform(*s, replies, err) != CURLE_OK)
        return 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t lf = text.find('\n', start);
        std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
    return static_cast<int>(lines.size());
}

namespace {
int filteredList(int conn, const std::string& host, std::vector<std::string>& names, const char* firsts)
{
    std::vector<std::string> all;
    ftpGetList(conn, host, all);
    names.clear();
    for (const std::string& line : all)
        if (std::strchr(firsts, line[0]))
            names.push_back(line);
    return static_cast<int>(names.size());
}

// A command on a remote name, the name taken from the current folder.
int nameCommand(int conn, const std::string& verb, const std::string& name, int wanted)
{
    Session* s = findSession(conn);
    if (!s)
        return 0;
    return commands(*s, {verb + " " + joinPath(s->folder, name)}, wanted) ? 1 : 0;
}

void setType(int conn, const char* command)
{
    Session* s = findSession(conn);
    if (!s)
        return;
    commands(*s, {command}, 0);
    s->freshConnection = true; // libcurl keeps its own idea of the type on this connection
}
} // namespace

int ftpGetFileList(int conn, const std::string& host, std::vector<std::string>& names)
{
    return filteredList(conn, host, names, "-");
}

int ftpGetDirList(int conn, const std::string& host, std::vector<std::string>& names)
{
    return filteredList(conn, host, names, "dD");
}

int ftpDeleteFile(int conn, const std::string& remoteName) { return nameCommand(conn, "DELE", remoteName, 250); }
int FTPMAKEDIR(int conn, const std::string& folder) { return nameCommand(conn, "MKD", folder, 257); }
int FTPREMOVEDIR(int conn, const std::string& folder) { return nameCommand(conn, "RMD", folder, 250); }

int FTPMOVEORRENAME(int conn, const std::string& oldName, const std::string& newName)
{
    Session* s = findSession(conn);
    if (!s)
        return 0;
    // RNTO follows only when RNFR was answered (libcurl stops at a refusal)
    const bool ran = commands(*s, {"RNFR " + joinPath(s->folder, oldName), "RNTO " + joinPath(s->folder, newName)}, 0);
    return ran && gFtpLastCode == 250 ? 1 : 0;
}

void ftpSetAscii(int conn) { setType(conn, "TYPE A"); }
void ftpSetBinary(int conn) { setType(conn, "TYPE I"); }

int FTPRAWLISTFORMATTER(int lineCount, std::vector<std::string>& lines)
{
    static const char* const kKnown[] = {".csv", ".exe", ".xls", ".wb3", ".doc", ".txt",
                                         ".zip", ".htm", ".orf", ".dra", ".bal"};
    int n = std::min({lineCount, 200, static_cast<int>(lines.size())});
    for (int i = 0; i < n; ++i) {
        std::string& line = lines[static_cast<size_t>(i)];
        size_t end = line.find_last_not_of(" .");
        line = end == std::string::npos ? std::string() : line.substr(0, end + 1);
        bool known = false;
        for (const char* ext : kKnown)
            if (line.find(ext) != std::string::npos)
                known = true;
        if (!known) {
            line.clear();
            continue;
        }
        size_t blank = line.rfind(' ');
        if (blank != std::string::npos)
            line = line.substr(blank + 1);
    }
    std::sort(lines.begin(), lines.end());
    return 0;
}

int FTPGETLASTSTATUSCODE() { return 0; }
std::string FTPGETLASTSTATUSMSG() { return ""; }
std::string ftpReplyText(int code)
{
    switch (code) {
    case 110: return "Restart Marker Reply";
    case 120: return "Service available soon:";
    case 125: return "Data Connection Open. Starting Transfer";
    case 150: return "File ready. About to open data connection.";
    case 200: return "Success";
    case 202: return "Command Not Implemented";
    case 211: return "System Status";
    case 212: return "Directory Status";
    case 213: return "File Status";
    case 214: return "Help Message";
    case 215: return "System Type Name";
    case 220: return "Service Ready";
    case 221: return "Connection Closing. Operation Aborted";
    case 225: return "Connection Open. No transfer in progress.";
    case 226: return "Transfer completed successfully.";
    case 227: return "Entering Passive Mode";
    case 230: return "User Logged In";
    case 250: return "Action Completed Successfully";
    case 257: return "Directory Created Ok or Current Directory is Ok.";
    case 331: return "User Ok, but password needed.";
    case 332: return "Account needed";
    case 350: return "Action Pending Further Information";
    case 421: return "Service Unavailable";
    case 425: return "Data Connection Not Opened.";
    case 426: return "Data Connection Closed";
    case 450: return "File unavailable";
    case 451: return "Local Processing Error";
    case 452: return "Not Enough Disk Space";
    case 500: return "Command Not Recognized";
    case 501: return "Syntax Error: Invalid parameters or arguments";
    case 502: return "Not Implemented";
    case 503: return "Bad Command Sequence";
    case 504: return "Command Unavailable";
    case 530: return "User Not Logged In";
    case 532: return "Account Needed to Store Files";
    case 550: return "Access Denied";
    case 551: return "Page Type Unknown";
    case 552: return "Storage Limit Exceeded";
    case 553: return "Bad File Name";
    default: return "";
    }
}
