#pragma once
// The signed list of an update's files. The update folder on the server holds,
// beside the module archives, the list "v7_update.lst": one line a file,
// "<file name> <build> <SHA-256 of the file as 64 hexadecimal digits>", and
// its Ed25519 signature (libsodium's detached signature over the list's
// bytes) as 128 hexadecimal digits in "v7_update.sig". The program checks the
// signature with the public key it ships with, then each downloaded file
// against its line; a file that is not listed, or whose build or hash differ,
// is refused.
#include <string>
#include <vector>

inline constexpr const char* kUpdateListName = "v7_update.lst";
inline constexpr const char* kUpdateSignatureName = "v7_update.sig";
// The largest list and signature file the program reads.
inline constexpr long long kUpdateListLimit = 64 * 1024;

struct UpdateListEntry {
    std::string name;
    std::string build;
    std::string sha256; // 64 lower-case hexadecimal digits
};

// Checks the signature over `list` with the public key (64 hexadecimal
// digits) and reads the lines. False, with the reason in `why`, for a key or
// signature that is not well formed, a signature that does not match, or a
// line that is not "<name> <build> <hash>"; `entries` is then empty.
bool readSignedUpdateList(const std::string& list, const std::string& signatureText, const std::string& publicKeyHex,
                          std::vector<UpdateListEntry>& entries, std::string& why);

// The line of `name` (exact), or nullptr.
const UpdateListEntry* findUpdateEntry(const std::vector<UpdateListEntry>& entries, const std::string& name);

// The SHA-256 of a file as 64 lower-case hexadecimal digits; "" when it
// cannot be read.
std::string fileSha256(const std::string& nativePath);

// Lower-case hexadecimal digits of bytes, and back (false for text that is
// not an even run of hexadecimal digits).
std::string hexText(const std::string& bytes);
bool bytesOfHex(const std::string& hex, std::string& bytes);
