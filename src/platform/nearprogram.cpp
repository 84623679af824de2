#include "platform/nearprogram.h"

namespace fs = std::filesystem;

fs::path programFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::optional<fs::path> findNearProgram(std::initializer_list<std::string_view> relatives, int levels)
{
    fs::path dir = programFolder();
    std::error_code ec;
    for (int up = 0; up <= levels && !dir.empty(); ++up) {
        for (std::string_view rel : relatives) {
            const fs::path p = dir / fs::path(rel);
            if (fs::exists(p, ec))
                return p;
        }
        if (dir == dir.parent_path())
            break;
        dir = dir.parent_path();
    }
    return std::nullopt;
}
