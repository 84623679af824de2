#include "updatesign.h"

#include <sodium.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "packet.h"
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

bool writeDemoUpdate(const std::filesystem::path& folder, std::string* error)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    const UpdateKeyPair keys = newUpdateKeyPair();
    if (keys.secretHex.empty())
        return fail("libsodium could not start");
    const std::filesystem::path secretFile = folder / "update-signing.key";
    std::error_code ec;
    std::filesystem::remove(secretFile, ec);
    const int fd = ::open(secretFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail("cannot write " + secretFile.string());
    const std::string secretLine = keys.secretHex + "\n";
    const bool written = ::write(fd, secretLine.data(), secretLine.size()) == static_cast<ssize_t>(secretLine.size());
    ::close(fd);
    if (!written)
        return fail("cannot write " + secretFile.string());
    std::ofstream(folder / "update-signing.pub") << keys.publicHex << "\n";

    const std::filesystem::path update = folder / "update";
    std::filesystem::create_directories(update, ec);
    // a stadium picture of the graphics module, as a new build would bring it
    std::string picture = "demo stadium picture, build 2\n";
    if (!writeZipArchive(update / "v7_xgr.zip", {{"ai_stadium_2.txt", picture}}, error))
        return false;
    if (!signUpdateFolder(update, {{"v7_xgr.zip", "2"}}, keys.secretHex))
        return fail("cannot sign " + update.string());
    return true;
}

} // namespace datagen
