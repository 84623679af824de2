#pragma once
// The FTP client of the update window, over libcurl (passive mode only; FTPS
// when the server offers it, plain FTP otherwise). The required update window
// uses it to fetch module archives from the update server: ftpConnect,
// ftpChangeDir, ftpGetFile with a progress bar, ftpQuit.
//
// Connections are integer handles; -1 stands for no connection. A handle
// keeps libcurl's connection to the server (reused from call to call), the
// account and the current remote folder. The client keeps the last reply as
// program-wide state (gFtpLastCode, gFtpLastMessage), set after every
// exchange, and why the last call failed in words (ftpLastFailure). No routine
// shows a message.
//
// Every exchange is bounded: each reply must be complete within gFtpTimeout,
// and every call by gFtpLimits (connect time-out, low-speed time-out, size
// limit, overall deadline), so a server that stalls, drips or never ends its
// reply ends in a failure, never in a hang.
//
// One thread at a time may use the client (the update window's download
// worker); a transfer reports its progress through the FtpProgress its caller
// passes (a progress bar, an event pump), so this layer never sees the kit.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/transfer.h"

// Time-out of a reply on the control connection in milliseconds, and the
// server's port. Set by start-up (5000 and 21); tests point the port at their
// own server.
extern int gFtpTimeout;
extern int gFtpPort;
// Bounds of every call (the update window sets them from its settings).
extern TransferLimits gFtpLimits;
// PEM file of the authorities an FTPS server's certificate is checked
// against; "" for the system's. (A server that offers TLS must present a
// certificate that passes, or the log-in fails.)
extern std::string gFtpCaFile;
// While true, every call stops at once (a failure): the window that started a
// download raises it when it closes, so that the worker ends promptly.
extern std::atomic<bool> gFtpAbort;
// The most bytes one reply of the server may hold.
inline constexpr long kFtpReplyLimit = 64 * 1024;

// The last reply: its code (the value of its first three characters, 0 for a
// read that timed out) and its text after the code, trimmed of blanks.
extern int gFtpLastCode;
extern std::string gFtpLastMessage;
// Why the last call that failed did so ("timed out: ...", "the answer is
// larger than allowed", ...); "" after a call that succeeded.
std::string ftpLastFailure();

// What a transfer tells the one who shows it.
struct FtpProgress {
    // The transfer's position, 0 to 100 (0 when it starts).
    std::function<void(int position)> moved;
    // Lets the caller process its pending events once.
    std::function<void()> pump;
};

// Logs in; the control connection's handle, or -1.
int ftpConnect(const std::string& host, const std::string& user, const std::string& password);
// Sends QUIT, reads its reply and closes the connection.
void ftpQuit(int conn);
// CWD: 1 for a 2xx reply, else 0.
int ftpChangeDir(int conn, const std::string& folder);
// PWD: the folder between the first pair of double quotes, or "".
std::string ftpCurDir(int conn);

// RETR of `remoteName` (relative to the current folder) into `localPath` (a
// native path) over a passive data connection. When `progress.moved` is set
// it follows the transfer (when `progressFlag` is not 0 and the server
// announced the size); `progress.pump` is called while the transfer runs. 1 only when the whole file
// arrived and the server confirmed the transfer; on any failure the partial
// local file is removed and 0 returned. `host` is not used: data connections
// go to the control connection's host.
int ftpGetFile(int conn, int progressFlag, const std::string& host, const std::string& remoteName,
               const std::string& localPath, const FtpProgress& progress = {});
// STOR of the local file; 1 when the server confirmed it (then NOOP), else 0.
int ftpPutFile(int conn, const std::string& host, int progressFlag, const std::string& remoteName,
               const std::string& localPath, const FtpProgress& progress = {});

// LIST in ASCII type: the non-empty listing lines; their number, 0 on failure.
int ftpGetList(int conn, const std::string& host, std::vector<std::string>& lines);
// The listing lines of plain files (beginning with "-").
int ftpGetFileList(int conn, const std::string& host, std::vector<std::string>& names);
// The listing lines of folders (beginning with "d" or "D").
int ftpGetDirList(int conn, const std::string& host, std::vector<std::string>& names);

int ftpDeleteFile(int conn, const std::string& remoteName); // 1 on reply 250
int FTPMAKEDIR(int conn, const std::string& folder);        // 1 on reply 257
int FTPREMOVEDIR(int conn, const std::string& folder);      // 1 on reply 250
int FTPMOVEORRENAME(int conn, const std::string& oldName, const std::string& newName); // 1 on 250
void ftpSetAscii(int conn);
void ftpSetBinary(int conn);

// Reduces the first lines (at most 200) of a raw listing to file names and
// sorts the list; returns 0.
int FTPRAWLISTFORMATTER(int lineCount, std::vector<std::string>& lines);
int FTPGETLASTSTATUSCODE();             // always 0
std::string FTPGETLASTSTATUSMSG();      // always ""

// The fixed text of a reply code, "" for a code not in the table.
std::string ftpReplyText(int code);

// The transfer type a name goes in: true for ASCII ("TYPE A").
bool ftpIsAsciiName(const std::string& name);
