#include "platform/ftp.h"
#include "platform/ftp_socket.h"

#include "platform/runtime_error.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

int gFtpTimeout = 5000;
int gFtpPort = 21;
int gFtpDataTimeout = 60000;
int gFtpLastCode = 0;
std::string gFtpLastMessage;
FtpWindowHooks gFtpWindowHooks;

// Opens a TCP connection; -1 (errno set) on failure. The connect itself is
// bounded by timeoutMs as well.
int netConnect(const std::string& host, int port, int timeoutMs)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    std::string service = std::to_string(port);
    int gai = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &res);
    if (gai != 0 || !res) {
        errno = EHOSTUNREACH;
        return -1;
    }
    int fd = -1;
    int lastErr = ECONNREFUSED;
    for (addrinfo* ai = res; ai; ai = ai->ai_next) {
        fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
        if (fd < 0) {
            lastErr = errno;
            continue;
        }
        int flags = ::fcntl(fd, F_GETFL, 0);
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
        int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            rc = ::poll(&p, 1, timeoutMs);
            if (rc == 1) {
                int soErr = 0;
                socklen_t len = sizeof soErr;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soErr, &len);
                rc = soErr == 0 ? 0 : -1;
                if (soErr)
                    errno = soErr;
            } else {
                if (rc == 0)
                    errno = ETIMEDOUT;
                rc = -1;
            }
        }
        if (rc == 0) {
            ::fcntl(fd, F_SETFL, flags);
            break;
        }
        lastErr = errno;
        ::close(fd);
        fd = -1;
    }
    ::freeaddrinfo(res);
    if (fd < 0)
        errno = lastErr;
    return fd;
}

// Receives up to `size` bytes, waiting at most timeoutMs: the count, 0 when
// the peer closed, -1 on an error or a time-out.
long netReceive(int fd, char* buf, size_t size, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    int rc;
    do {
        rc = ::poll(&p, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    if (rc <= 0)
        return -1;
    ssize_t n;
    do {
        n = ::recv(fd, buf, size, 0);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool netSendAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

namespace {

// One open control connection: its socket, the host it reaches (data
// connections go to the same host) and the bytes read past the last line.
struct ControlConnection {
    int fd = -1;
    std::string host;
    std::string pending;
};

std::mutex gConnMutex;
std::map<int, ControlConnection> gConnections;

ControlConnection* findConn(int handle)
{
    std::lock_guard lock(gConnMutex);
    auto it = gConnections.find(handle);
    return it == gConnections.end() ? nullptr : &it->second;
}

void doEvents()
{
    if (gFtpWindowHooks.doEvents)
        gFtpWindowHooks.doEvents();
}

void setProgress(const std::string& form, int control, int position)
{
    if (!form.empty() && gFtpWindowHooks.setProgress)
        gFtpWindowHooks.setProgress(form, control, position);
}

std::string trimBlanks(const std::string& s)
{
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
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

bool sendCommand(ControlConnection& c, const std::string& command)
{
    std::string line = command + "\r\n";
    return netSendAll(c.fd, line.data(), line.size());
}

// One line up to CR LF (without it); a read that times out or a closed
// connection gives the text read so far, empty in the usual case.
std::string readLine(ControlConnection& c)
{
    for (;;) {
        size_t lf = c.pending.find('\n');
        if (lf != std::string::npos) {
            std::string line = c.pending.substr(0, lf);
            c.pending.erase(0, lf + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        char buf[1024];
        ssize_t n = netReceive(c.fd, buf, sizeof buf, gFtpTimeout);
        if (n <= 0) {
            std::string line;
            line.swap(c.pending);
            return line;
        }
        c.pending.append(buf, static_cast<size_t>(n));
    }
}

// A whole reply: a first line whose fourth character is "-" opens a
// multi-line reply, which ends with the line that begins with the same code
// followed by a blank. Records and returns the last line read.
std::string readReply(ControlConnection& c)
{
    std::string line = readLine(c);
    if (line.size() >= 4 && line[3] == '-') {
        const std::string code = line.substr(0, 3);
        for (;;) {
            line = readLine(c);
            if (line.empty())
                break; // time-out or closed: the reply never ended
            if (line.compare(0, 3, code) == 0 && (line.size() == 3 || line[3] == ' '))
                break;
        }
    }
    recordLine(line);
    return line;
}

std::string exchange(ControlConnection& c, const std::string& command)
{
    if (!sendCommand(c, command)) {
        recordLine("");
        return "";
    }
    return readReply(c);
}

void closeConn(int handle)
{
    std::lock_guard lock(gConnMutex);
    auto it = gConnections.find(handle);
    if (it == gConnections.end())
        return;
    ::close(it->second.fd);
    gConnections.erase(it);
}

// PASV, then a data connection to the control connection's host at the port
// of the 227 reply (the reply's address fields are not used). -1 when the
// server refuses passive mode or the connection fails.
int openPassive(ControlConnection& c, const std::string& host)
{
    std::string reply = exchange(c, "PASV");
    if (replyCode(reply) != 227)
        return -1;
    size_t open = reply.find('(');
    size_t close = reply.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos)
        return -1;
    std::vector<long> fields;
    std::string inner = reply.substr(open + 1, close - open - 1);
    size_t start = 0;
    for (;;) {
        size_t comma = inner.find(',', start);
        fields.push_back(std::strtol(inner.substr(start, comma - start).c_str(), nullptr, 10));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (fields.size() < 6)
        return -1;
    long port = fields[4] * 256 + fields[5];
    if (port <= 0 || port > 65535)
        return -1;
    return netConnect(host.empty() ? c.host : host, static_cast<int>(port), gFtpDataTimeout);
}

void setTypeFor(ControlConnection& c, const std::string& name)
{
    exchange(c, ftpIsAsciiName(name) ? "TYPE A" : "TYPE I");
}

// The size a 150 reply announces: the number after its first "(", -1 when
// there is none.
long long announcedSize(const std::string& reply)
{
    size_t open = reply.find('(');
    if (open == std::string::npos)
        return -1;
    const char* p = reply.c_str() + open + 1;
    while (*p == ' ')
        ++p;
    if (*p < '0' || *p > '9')
        return -1;
    return std::strtoll(p, nullptr, 10);
}

bool isPositive(int code) { return code >= 200 && code <= 299; }

// Reads a whole data connection into text; false on an error or time-out.
bool readAllData(int fd, std::string& out)
{
    char buf[4096];
    for (;;) {
        ssize_t n = netReceive(fd, buf, sizeof buf, gFtpDataTimeout);
        if (n == 0)
            return true;
        if (n < 0)
            return false;
        out.append(buf, static_cast<size_t>(n));
    }
}

} // namespace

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
    int fd = netConnect(host, gFtpPort, gFtpTimeout);
    if (fd < 0) {
        recordLocal(errno, " Unable to open socket");
        return -1;
    }
    {
        std::lock_guard lock(gConnMutex);
        gConnections[fd] = ControlConnection{fd, host, {}};
    }
    ControlConnection& c = *findConn(fd);

    std::string greeting = readReply(c);
    if (replyCode(greeting) != 220) {
        closeConn(fd);
        return -1;
    }
    std::string reply = exchange(c, "USER " + user);
    // A server that needs no password answers USER with 230 at once; any
    // other answer than 331 is the final one.
    if (replyCode(reply) == 331)
        reply = exchange(c, "PASS " + password);
    if (replyCode(reply) == 230)
        return fd;
    closeConn(fd);
    return -1;
}

void ftpQuit(int conn)
{
    ControlConnection* c = findConn(conn);
    if (!c)
        return;
    exchange(*c, "QUIT");
    closeConn(conn);
}

int ftpChangeDir(int conn, const std::string& folder)
{
    ControlConnection* c = findConn(conn);
    if (!c) {
        recordLine("");
        return 0;
    }
    std::string reply = exchange(*c, "CWD " + trimBlanks(folder));
    doEvents();
    return isPositive(replyCode(reply)) ? 1 : 0;
}

std::string ftpCurDir(int conn)
{
    ControlConnection* c = findConn(conn);
    if (!c)
        return "";
    std::string reply = exchange(*c, "PWD");
    if (!isPositive(replyCode(reply)))
        return "";
    size_t q1 = reply.find('"');
    if (q1 == std::string::npos)
        return "";
    size_t q2 = reply.find('"', q1 + 1);
    if (q2 == std::string::npos)
        return "";
    return reply.substr(q1 + 1, q2 - q1 - 1);
}

int ftpGetFile(int conn, int progressFlag, const std::string& host, const std::string& remoteName,
               const std::string& localPath, const std::string& progressForm, int progressBar)
{
    namespace fs = std::filesystem;
    setProgress(progressForm, progressBar, 0);

    std::error_code ec;
    fs::remove(localPath, ec);
    if (fs::exists(fs::symlink_status(localPath, ec))) {
        recordLocal(ec.value(), " Local File Can't be deleted");
        return 0;
    }
    ControlConnection* c = findConn(conn);
    if (!c) {
        recordLocal(kErrBadFileNumber, " Unable to open socket");
        return 0;
    }
    std::FILE* out = std::fopen(localPath.c_str(), "wb");
    if (!out) {
        recordLocal(errno, " Local File Open Error");
        return 0;
    }
    // Every failure from here on leaves no file behind: a partial download
    // must never pass for the module it was meant to be.
    auto fail = [&](int dataFd) {
        if (dataFd >= 0)
            ::close(dataFd);
        std::fclose(out);
        fs::remove(localPath, ec);
        return 0;
    };

    int data = openPassive(*c, host);
    if (data < 0) {
        recordLocal(gFtpLastCode, (" " + gFtpLastMessage).c_str());
        return fail(-1);
    }
    doEvents();
    setTypeFor(*c, remoteName);
    doEvents();

    std::string reply = exchange(*c, "RETR " + remoteName);
    int code = replyCode(reply);
    if (code != 150 && code != 125)
        return fail(data);
    long long size = announcedSize(reply);

    long long received = 0;
    bool dataOk = true;
    bool writeOk = true;
    char buf[4096];
    for (;;) {
        doEvents();
        ssize_t n = netReceive(data, buf, sizeof buf, gFtpDataTimeout);
        if (n == 0)
            break;
        if (n < 0) {
            dataOk = false; // a receive error or a time-out cut the transfer off
            break;
        }
        if (std::fwrite(buf, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n))
            writeOk = false;
        received += n;
        doEvents();
        if (progressFlag != 0 && !progressForm.empty() && size > 0) {
            long long pos = std::llround(100.0 * static_cast<double>(received) / static_cast<double>(size));
            setProgress(progressForm, progressBar, static_cast<int>(std::min<long long>(pos, 100)));
            doEvents();
        }
    }
    ::close(data);
    if (std::fclose(out) != 0)
        writeOk = false;
    out = nullptr;

    std::string final = readReply(*c);
    // In binary type the bytes on the wire are the file; in ASCII type line
    // ends may grow to CR LF, so the announced size is a lower bound only.
    bool sizeOk = size < 0 || (ftpIsAsciiName(remoteName) ? received >= size : received == size);
    bool complete = dataOk && isPositive(replyCode(final)) && sizeOk;
    if (!writeOk) {
        recordLocal(kErrDeviceIo, " Local File Access Error");
        fs::remove(localPath, ec);
        return 0;
    }
    if (!complete) {
        if (isPositive(gFtpLastCode))
            recordLine("426 " + ftpReplyText(426));
        fs::remove(localPath, ec);
        return 0;
    }
    return 1;
}

int ftpPutFile(int conn, const std::string& host, int progressFlag, const std::string& remoteName,
               const std::string& localPath, const std::string& progressForm, int progressBar)
{
    setProgress(progressForm, progressBar, 0);
    std::ifstream in(localPath, std::ios::binary);
    if (!in) {
        recordLine("001 Local File Not Found");
        return 0;
    }
    in.seekg(0, std::ios::end);
    long long size = static_cast<long long>(in.tellg());
    in.seekg(0);
    ControlConnection* c = findConn(conn);
    if (!c) {
        recordLocal(kErrBadFileNumber, " Unable to open socket");
        return 0;
    }
    int data = openPassive(*c, host);
    if (data < 0)
        return 0;
    doEvents();
    setTypeFor(*c, localPath);
    std::string reply = exchange(*c, "STOR " + remoteName);
    int code = replyCode(reply);
    if (code != 150 && code != 125) {
        ::close(data);
        return 0;
    }
    long long sent = 0;
    bool ok = true;
    char buf[4096];
    while (in) {
        in.read(buf, sizeof buf);
        std::streamsize n = in.gcount();
        if (n <= 0)
            break;
        if (!netSendAll(data, buf, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
        sent += n;
        doEvents();
        if (progressFlag != 0 && size > 0)
            setProgress(progressForm, progressBar,
                        static_cast<int>(std::llround(100.0 * static_cast<double>(sent) / static_cast<double>(size))));
    }
    if (in.bad()) {
        recordLocal(kErrDeviceIo, " Local File Access Error");
        ok = false;
    }
    ::close(data);
    std::string final = readReply(*c);
    if (!ok || !isPositive(replyCode(final)))
        return 0;
    exchange(*c, "NOOP");
    return 1;
}

int ftpGetList(int conn, const std::string& host, std::vector<std::string>& lines)
{
    lines.clear();
    ControlConnection* c = findConn(conn);
    if (!c)
        return 0;
    int data = openPassive(*c, host);
    if (data < 0)
        return 0;
    exchange(*c, "TYPE A");
    std::string reply = exchange(*c, "LIST");
    int code = replyCode(reply);
    if (code != 150 && code != 125) {
        ::close(data);
        return 0;
    }
    std::string text;
    bool ok = readAllData(data, text);
    ::close(data);
    std::string final = readReply(*c);
    if (!ok || !isPositive(replyCode(final)))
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
} // namespace

int ftpGetFileList(int conn, const std::string& host, std::vector<std::string>& names)
{
    return filteredList(conn, host, names, "-");
}

int ftpGetDirList(int conn, const std::string& host, std::vector<std::string>& names)
{
    return filteredList(conn, host, names, "dD");
}

namespace {
int simpleCommand(int conn, const std::string& command, int wanted)
{
    ControlConnection* c = findConn(conn);
    if (!c)
        return 0;
    return replyCode(exchange(*c, command)) == wanted ? 1 : 0;
}
} // namespace

int ftpDeleteFile(int conn, const std::string& remoteName) { return simpleCommand(conn, "DELE " + remoteName, 250); }
int FTPMAKEDIR(int conn, const std::string& folder) { return simpleCommand(conn, "MKD " + folder, 257); }
int FTPREMOVEDIR(int conn, const std::string& folder) { return simpleCommand(conn, "RMD " + folder, 250); }

int FTPMOVEORRENAME(int conn, const std::string& oldName, const std::string& newName)
{
    if (!simpleCommand(conn, "RNFR " + oldName, 350))
        return 0;
    return simpleCommand(conn, "RNTO " + newName, 250);
}

void ftpSetAscii(int conn) { simpleCommand(conn, "TYPE A", 200); }
void ftpSetBinary(int conn) { simpleCommand(conn, "TYPE I", 200); }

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
