#pragma once
// The login record: once per program start a short worker thread writes one
// `monitor` row and one `log` line naming the owner, the program build and
// where the owner is, found by asking an IP-geolocation service.
#include <string>

// Where the geolocation service is: the machine hive's values
// "geolocation_host" (no default: without a host no request is made) and
// "geolocation_port" (default 80) under the program's key.
std::string geolocationHost();
int geolocationPort();

// Thread body: binds the SQL kit thread slot, writes the record, releases the
// slot; returns 0. The launcher passes slot 11.
int loginMonitorThread(int slot);

// Writes the `monitor` row and the `log` line (nothing in administrator mode
// entered with the pass phrase, nothing without a pool slot).
void logLogin();

// The location text: city + ": " + region + ": " + public address, or "" when
// the service gave no address.
std::string getIpLocation();

// The string value of the first name-value pair named `key`; "" when absent
// or not a string. Escape sequences are not interpreted.
std::string jsonStringField(const std::string& json, const std::string& key);
