// The machine-wide settings of the program and the administrator mode.
#include "frame/admin.h"

#include <unistd.h>

#include <fstream>
#include <mutex>
#include <random>
#include <unordered_map>

#include "frame/admin_sha256.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "platform/paths.h"
#include "platform/registry.h"

namespace {

constexpr int kHashRounds = 10000;
constexpr const char* kDefaultsName = "hlx-defaults.ini";

std::mutex gDefaultsMutex; // guards the three below
bool gDefaultsRead = false;
std::filesystem::path gDefaultsPath;
std::unordered_map<std::string, std::string> gDefaults;

bool isFile(const std::filesystem::path& p)
{
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

std::filesystem::path executableFolder()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path findDefaultsFile()
{
    if (const char* env = std::getenv("HLX_DEFAULTS_FILE"); env && *env)
        return isFile(env) ? std::filesystem::path(env) : std::filesystem::path();
    if (!nb_prog_loc.empty()) {
        std::filesystem::path p = nativePath(nb_prog_loc + "defaults\\" + kDefaultsName);
        if (isFile(p))
            return p;
    }
    std::filesystem::path dir = executableFolder();
    for (int up = 0; up < 6 && !dir.empty(); ++up) {
        for (const char* rel : {"defaults", "assets/defaults"}) {
            std::filesystem::path p = dir / rel / kDefaultsName;
            if (isFile(p))
                return p;
        }
        if (dir == dir.parent_path())
            break;
        dir = dir.parent_path();
    }
    return {};
}

void readDefaultsLocked()
{
    if (gDefaultsRead)
        return;
    gDefaultsRead = true;
    gDefaults.clear();
    gDefaultsPath = findDefaultsFile();
    std::ifstream in(gDefaultsPath);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        gDefaults[line.substr(0, eq)] = line.substr(eq + 1);
    }
}

} // namespace

std::string programSetting(const std::string& name)
{
    std::string v = regReadString(HKEY_LOCAL_MACHINE, kProgramKey, name);
    if (!v.empty())
        return v;
    std::lock_guard lock(gDefaultsMutex);
    readDefaultsLocked();
    auto it = gDefaults.find(name);
    return it == gDefaults.end() ? std::string() : it->second;
}

std::filesystem::path programDefaultsFile()
{
    std::lock_guard lock(gDefaultsMutex);
    readDefaultsLocked();
    return gDefaultsPath;
}

void reloadProgramDefaults()
{
    std::lock_guard lock(gDefaultsMutex);
    gDefaultsRead = false;
    gDefaults.clear();
    gDefaultsPath.clear();
}

std::string adminPhraseHash(const std::string& phrase, const std::string& salt)
{
    std::string digest = sha256Hex(salt + phrase);
    for (int i = 1; i < kHashRounds; ++i)
        digest = sha256Hex(digest + salt + phrase);
    return salt + "$" + digest;
}

std::string newPhraseSalt()
{
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string salt;
    for (int i = 0; i < 16; ++i)
        salt.push_back(hex[rd() & 15]);
    return salt;
}

bool adminPhraseMatches(const std::string& phrase)
{
    if (phrase.empty())
        return false;
    const std::string stored = programSetting(kSetAdminPhraseHash);
    size_t dollar = stored.find('$');
    if (dollar == std::string::npos || dollar == 0 || dollar + 1 >= stored.size())
        return false;
    const std::string mine = adminPhraseHash(phrase, stored.substr(0, dollar));
    // compare every byte, so the time taken says nothing of where they differ
    if (mine.size() != stored.size())
        return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < mine.size(); ++i)
        diff |= static_cast<unsigned char>(mine[i] ^ stored[i]);
    return diff == 0;
}

int adminModeApply()
{
    gAdminMode = 0;
    if (!adminPhraseMatches(gAdminPhrase))
        return 0;
    gInstallCode = programSetting(kSetAdminInstallCode);
    gUserName = programSetting(kSetAdminUser);
    gUserEmail = programSetting(kSetAdminEmail);
    gUserId = 8;
    registerSecret(gInstallCode);
    gAdminMode = 1;
    return 1;
}
