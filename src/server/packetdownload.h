#pragma once
// The download of a league's result packet from the server table `blobs`
// (one row a league with `typ` 'Z': the current set in name1/data1 and, while
// two sets wait (`rFlag` 1), the season rollover in name2/data2) into the
// league folder.
//
// The file name comes from the server: it is used only when it is one plain
// file name ending ".zip", so a packet can neither leave the league folder nor
// replace a league file of another kind. The bytes arrive whole before the
// file is made, so a link that drops half-way leaves no packet behind.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The set name of a packet file: its first two "_"-separated parts joined by
// "." ("7_3_Alpha.zip" -> "7.3").
std::string packetSetName(const std::string& fileName);

// The server's file name when it is safe to store in the league folder: one
// name without separators, drive or parent step, ending ".zip" in any letter
// case, of printable characters. Nothing otherwise.
std::optional<std::string> safePacketFileName(const std::string& serverName);

// What the server offers for the league.
struct PacketOffer {
    std::string name1;
    int rFlag = 0;
    std::string name2;
};
// Reads the league's 'Z' row on the connection: 1 found, 0 no row, -1 the
// query failed (logged in the diagnostics log).
int queryPacketOffer(int number, const std::string& alias, PacketOffer& offer);

// Downloads set 1 (data1) or set 2 (data2) of the league into folder/fileName
// (fileName already checked). True when the file is there.
bool downloadPacketSet(int number, const std::string& alias, int set, const std::filesystem::path& folder,
                       const std::string& fileName);

// Diagnostics: called with the connection number just before the packet's
// bytes are fetched. Empty by default; tests use it to drop the link there.
void setPacketDownloadProbe(std::function<void(int number)> probe);
