#pragma once
// The login record: once per program start a short worker thread writes one
// `monitor` row and one `log` line naming the owner, the program build and
// where the owner is, found by asking an IP-geolocation service.
#include <string>

#include "server/threads.h"

// Where the geolocation service is and how long it may take: the settings
// geolocation_url (https by default) and geolocation_timeout_ms
// (frame/netsettings.h). Without an address no request is made.

// Who logs in, copied on the GUI thread: the worker reads no globals.
struct LoginIdentity {
    long userId = 0;        // gUserId
    std::string userName;   // gUserName
    std::string email;      // gUserEmail
    bool admin = false;     // gAdminMode == 1
    bool localAdmin = false; // a phrase is held (gAdminPhrase not empty)
};
LoginIdentity takeLoginIdentity();

// The SQL kit thread slot of the login record.
inline constexpr int kLoginRecordSlot = 11;

// Takes the identity (on the GUI thread) and starts the record on `thread`;
// true when started.
bool startLoginMonitorThread(ServerThread& thread);
// Thread body: binds the SQL kit thread slot, writes the record for the
// identity the start took, releases the slot; returns 0.
int loginMonitorThread(int slot);

// Writes the `monitor` row and the `log` line (nothing in administrator mode
// entered with the pass phrase, nothing without a pool slot): logLogin() for
// the identity as it stands (GUI thread).
void logLogin();
void logLoginAs(const LoginIdentity& who);

// The location text: city + ": " + region + ": " + public address (a control
// character of the service's texts made a blank), or "" when
// the service gave no address. Never takes longer than the service's
// time-out; the launcher calls it on the login record's worker thread.
std::string getIpLocation();

// The string value of the first member named `key` of the JSON object `json`
// (escape sequences decoded); "" when the text is not a JSON object, or the
// member is absent or not a string.
std::string jsonStringField(const std::string& json, const std::string& key);
