#pragma once
// What the file-reading fuzz targets share: a private temporary folder made
// once per process, and whole-file writes into it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzzsupport {

// The process's own temporary folder, made on the first call in the system's
// temp folder (TMPDIR) and removed with everything in it when the process
// ends through exit(), as a fuzz run does when its time is up (a crash leaves
// it, beside the crash's input, for a look).
inline const std::filesystem::path& scratch()
{
    struct Scratch {
        std::filesystem::path root;
        Scratch()
        {
            std::string tmpl = (std::filesystem::temp_directory_path() / "hlx_fuzz_XXXXXX").string();
            if (!::mkdtemp(tmpl.data()))
                std::abort();
            root = tmpl;
        }
        ~Scratch()
        {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        }
    };
    static const Scratch made;
    return made.root;
}

inline void writeFile(const std::filesystem::path& p, std::string_view bytes)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string_view bytesOf(const uint8_t* data, size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

} // namespace fuzzsupport
