#pragma once
// Signed updates for the demo and the tests: a fresh Ed25519 key pair, and the
// signed list of an update folder's files in the form the program checks
// (platform/updatelist.h). The secret key lives only where the caller puts it
// (a file of mode 0600 in the demo's own folder, or a test's memory).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace datagen {

struct UpdateKeyPair {
    std::string publicHex; // 64 hexadecimal digits
    std::string secretHex; // 128 hexadecimal digits
};

UpdateKeyPair newUpdateKeyPair();

// Writes the list ("<name> <build> <hash>" for each file of `files`, which
// lie in `folder`) and its signature into `folder`. False when a file cannot
// be read or the secret key is not well formed.
bool signUpdateFolder(const std::filesystem::path& folder,
                      const std::vector<std::pair<std::string, std::string>>& files, // name, build
                      const std::string& secretHex);

// The demo's update: a fresh key pair, its public key in
// "<folder>/update-signing.pub" (for the key store's update_public_key) and
// its secret key in "<folder>/update-signing.key" (mode 0600, never in the
// source tree), and "<folder>/update/" with the graphics module at build 2 and
// the list signed with the new key, for an update server of one's own.
bool writeDemoUpdate(const std::filesystem::path& folder, std::string* error);

} // namespace datagen
