#pragma once
// A temporary folder for one test, removed with everything in it at the end.
#include <filesystem>
#include <string>

namespace hlxtest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as the program writes folders: native, ending in a separator.
    std::string str() const { return path_.string() + "/"; }
    std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

    // Writes a file (creating its folders) and returns its full path.
    std::filesystem::path write(const std::string& rel, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& p);

} // namespace hlxtest
