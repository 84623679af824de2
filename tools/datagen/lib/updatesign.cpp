#include "updatesign.h"

#include <sodium.h>

#include <fstream>

#include "platform/updatelist.h"

namespace datagen {

UpdateKeyPair newUpdateKeyPair()
{
    if (sodium_init() < 0)
        return {};
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    UpdateKeyPair pair{hexText(std::string(reinterpret_cast<char*>(pk), sizeof pk)),
                       hexText(std::string(reinterpret_cast<char*>(sk), sizeof sk))};
    sodium_memzero(sk, sizeof sk);
    return pair;
}

bool signUpdateFolder(const std::filesystem::path& folder,
                      const std::vector<std::pair<std::string, std::string>>& files, const std::string& secretHex)
{
    std::string secret;
    if (sodium_init() < 0 || !bytesOfHex(secretHex, secret) || secret.size() != crypto_sign_SECRETKEYBYTES)
        return false;
    std::string list;
    for (const auto& [name, build] : files) {
        const std::string hash = fileSha256((folder / name).string());
        if (hash.empty())
            return false;
        list += name + " " + build + " " + hash + "\n";
    }
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(list.data()), list.size(),
                         reinterpret_cast<const unsigned char*>(secret.data()));
    sodium_memzero(secret.data(), secret.size());
    std::ofstream(folder / kUpdateListName, std::ios::binary) << list;
    std::ofstream(folder / kUpdateSignatureName, std::ios::binary)
        << hexText(std::string(reinterpret_cast<char*>(signature), sizeof signature)) << "\n";
    return true;
}

} // namespace datagen
