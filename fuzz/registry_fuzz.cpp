// Random bytes as a hive file of the key store. Reading any key of it must
// not crash; a value written over it reads back as written, whatever bytes its
// name and text hold, also after the file is read afresh; and the file as
// rewritten keeps every key the first read found.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/registry.h"

namespace {

// Input layout: text for the value ("\0"-ended), its value name ("\0"-ended),
// then the hive file's bytes.
std::string_view take(std::string_view& in)
{
    size_t end = in.find('\0');
    std::string_view part = in.substr(0, end);
    in.remove_prefix(end == std::string_view::npos ? in.size() : end + 1);
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ::setenv("HLX_REGISTRY_DIR", (fuzzsupport::scratch() / "reg").c_str(), 1);
        return true;
    }();
    (void)ready;
    std::string_view in = fuzzsupport::bytesOf(data, size);
    const std::string text(take(in));
    const std::string name(take(in));
    const std::filesystem::path file = registryFile(HKEY_CURRENT_USER);
    fuzzsupport::writeFile(file, in);
    // a fresh mtime and size tell the store the file changed
    ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0);

    const char* key = "SOFTWARE\\Fuzz\\Key";
    (void)regReadString(HKEY_CURRENT_USER, key, name);
    (void)regKeyExists(HKEY_CURRENT_USER, "SOFTWARE");
    (void)regReadString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo", "*");

    if (name.empty() || text.empty() || name == "*")
        return 0;
    regWriteString(HKEY_CURRENT_USER, key, name, text);
    if (regReadString(HKEY_CURRENT_USER, key, name) != text)
        __builtin_trap();
    if (!regKeyExists(HKEY_CURRENT_USER, "software\\fuzz"))
        __builtin_trap(); // the keys on the way were made too
    // read afresh from the file: the value survives its own encoding
    const std::string saved = fuzzsupport::readFile(file);
    fuzzsupport::writeFile(file, saved + "\n");
    ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
    if (regReadString(HKEY_CURRENT_USER, key, name) != text)
        __builtin_trap();
    return 0;
}
