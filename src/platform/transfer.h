#pragma once
// What every network transfer of the program (FTP, HTTP, HTTPS over libcurl)
// is bounded by, and the few libcurl settings they all share. No transfer may
// wait forever or grow without limit: a connect time-out, a low-speed
// time-out (a peer that stalls or drips a byte now and then), a size limit on
// what is received and an overall deadline.
#include <string>

typedef void CURL;

struct TransferLimits {
    long connectTimeoutMs = 10000;        // the TCP (and TLS) connect
    long lowSpeedBytes = 100;             // below this many bytes a second ...
    long lowSpeedSeconds = 30;            // ... for this long, the transfer ends
    long long maxBytes = 512LL << 20;     // the most a transfer may receive
    long totalTimeoutMs = 600000;         // the whole transfer, start to end
};

// libcurl's process-wide start (once, thread-safe).
void curlStart();

// Sets the four bounds on the handle, signals off (worker threads).
void applyTransferLimits(CURL* curl, const TransferLimits& limits);

// A receiving sink that refuses more than `limit` bytes (0: no limit of its
// own); the write callback below stops the transfer when it would overflow.
struct CappedSink {
    std::string* text = nullptr;    // collect here ...
    void* file = nullptr;           // ... or write to this std::FILE*
    long long limit = 0;
    long long received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};
// CURLOPT_WRITEFUNCTION for a CappedSink passed as CURLOPT_WRITEDATA.
size_t cappedWrite(char* data, size_t size, size_t count, void* sink);

// Why a transfer failed, in words an owner can read: the time-outs and the
// size limit by name, else libcurl's own text.
std::string transferFailureText(int curlCode, const char* errorBuffer, bool tooLarge);

// The web policy of every HTTP and HTTPS request: redirects followed (at most
// five), certificates always verified (against the system's authorities, or
// against `caFile` when given), and the schemes allowed: "https" alone for an
// https address, so that a redirect never leaves TLS, "http" and "https" for a
// plain one.
void applyWebPolicy(CURL* curl, bool httpsOnly, const std::string& caFile);

// True when the address begins with the scheme (any case) and "://".
bool urlHasScheme(const std::string& url, const char* scheme);
