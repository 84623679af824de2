// A signed update list as it comes from the update server: the fuzz input
// is cut at its first two line ends into the public key, the signature and
// the list. The check must refuse what it cannot verify, leaving no entries,
// without a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/updatelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t first = input.find('\n');
    const size_t second = first == std::string::npos ? std::string::npos : input.find('\n', first + 1);
    const std::string key = input.substr(0, first);
    const std::string signature =
        first == std::string::npos ? std::string() : input.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const std::string list = second == std::string::npos ? std::string() : input.substr(second + 1);
    std::vector<UpdateListEntry> entries;
    std::string why;
    const bool ok = readSignedUpdateList(list, signature, key, entries, why);
    if (!ok && (!entries.empty() || why.empty()))
        __builtin_trap();
    std::string bytes;
    if (bytesOfHex(key, bytes) && hexText(bytes).size() != key.size())
        __builtin_trap();
    return 0;
}
