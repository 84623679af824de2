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

} // namespace datagen
