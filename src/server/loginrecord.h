#pragma once
// The login record: once per program start a short worker thread writes one
// `monitor` row and one `log` line naming the owner, the program build and
// where the owner is, found by asking an IP-geolocation service.
#include <string>

// Where the geolocation service is and how long it may take: the settings
// geolocation_url (https by default) and geolocation_timeout_ms
// (frame/netsettings.h). Without an address no request is made.

// Thread body: binds the SQL kit thread slot, writes the record, releases the
// slot; returns 0. The launcher passes slot 11.
int loginMonitorThread(int slot);

// Writes the `monitor` row and the `log` line (nothing in administrator mode
// entered with the pass phrase, nothing without a pool slot).
void logLogin();

// The location text: city + ": " + region + ": " + public address, or "" when
// the service gave no address. Never takes longer than the service's
// time-out; the launcher calls it on the login record's worker thread.
std::string getIpLocation();

// The string value of the first member named `key` of the JSON object `json`
// (escape sequences decoded); "" when the text is not a JSON object, or the
// member is absent or not a string.
std::string jsonStringField(const std::string& json, const std::string& key);
