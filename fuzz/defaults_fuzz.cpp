// Random bytes as the program's defaults file: every lookup must end without
// a crash, and what it answers is the text after the "=" of one line of the
// file, never more than one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/admin.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path file = [] {
        const std::filesystem::path& root = fuzzsupport::scratch();
        ::setenv("HLX_REGISTRY_DIR", (root / "reg").c_str(), 1);
        ::setenv("HLX_DEFAULTS_FILE", (root / "hlx-defaults.ini").c_str(), 1);
        return root / "hlx-defaults.ini";
    }();
    const std::string_view bytes = fuzzsupport::bytesOf(data, size);
    fuzzsupport::writeFile(file, bytes);
    reloadProgramDefaults();
    for (const char* name : {kSetAdminPhraseHash, kSetAdminUser, kSetUpdateHost, kSetUpdatePassword,
                             kSetSupportEmail, kSetServerHost, kSetServerPort}) {
        const std::string v = programSetting(name);
        if (v.find('\n') != std::string::npos)
            __builtin_trap();
        if (!v.empty() && bytes.find(std::string(name) + "=" + v) == std::string_view::npos)
            __builtin_trap();
    }
    return 0;
}
