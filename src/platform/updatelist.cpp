#include "platform/updatelist.h"

#include <sodium.h>

#include <cstdio>
#include <sstream>
#include "platform/strings.h"

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool isHexDigits(const std::string& s, size_t length)
{
    if (s.size() != length)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

std::string hexText(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool bytesOfHex(const std::string& hex, std::string& bytes)
{
    bytes.clear();
    if (hex.size() % 2 != 0)
        return false;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = value(hex[i]), lo = value(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            bytes.clear();
            return false;
        }
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

bool readSignedUpdateList(const std::string& list, const std::string& signatureText, const std::string& publicKeyHex,
                          std::vector<UpdateListEntry>& entries, std::string& why)
{
    entries.clear();
    std::string key, signature;
    if (!bytesOfHex(trimWhitespace(publicKeyHex), key) || key.size() != crypto_sign_PUBLICKEYBYTES) {
        why = "no valid update signing key is set";
        return false;
    }
    if (!bytesOfHex(trimWhitespace(signatureText), signature) || signature.size() != crypto_sign_BYTES) {
        why = "the update list has no valid signature";
        return false;
    }
    if (!sodiumReady() ||
        crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                    reinterpret_cast<const unsigned char*>(list.data()), list.size(),
                                    reinterpret_cast<const unsigned char*>(key.data())) != 0) {
        why = "the update list's signature does not match";
        return false;
    }
    std::vector<UpdateListEntry> read;
    std::istringstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        line = trimWhitespace(line);
        if (line.empty())
            continue;
        std::istringstream fields(line);
        UpdateListEntry e;
        std::string extra;
        if (!(fields >> e.name >> e.build >> e.sha256) || (fields >> extra) || !isHexDigits(e.sha256, 64)) {
            why = "the update list has a line that is not understood";
            return false;
        }
        read.push_back(e);
    }
    entries = std::move(read);
    why.clear();
    return true;
}

const UpdateListEntry* findUpdateEntry(const std::vector<UpdateListEntry>& entries, const std::string& name)
{
    for (const UpdateListEntry& e : entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

std::string fileSha256(const std::string& nativePath)
{
    if (!sodiumReady())
        return "";
    std::FILE* f = std::fopen(nativePath.c_str(), "rb");
    if (!f)
        return "";
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        crypto_hash_sha256_update(&state, buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return "";
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, digest);
    return hexText(std::string(reinterpret_cast<char*>(digest), sizeof digest));
}
