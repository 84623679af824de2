// The machine-wide settings of the program and the administrator mode.
#include "frame/admin.h"

#include <unistd.h>

#include <sodium.h>

#include <fstream>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "frame/globals.h"
#include "frame/message.h"
#include "platform/digest.h"
#include "platform/paths.h"
#include "platform/registry.h"

namespace {

constexpr int kLegacyRounds = 10000;
constexpr const char* kArgon2idPrefix = "$argon2id$";
constexpr const char* kKeptPhraseValue = "adminpassword";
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

// Equal texts, every byte compared: the time taken says nothing of where they differ.
bool sameText(const std::string& a, const std::string& b)
{
    return !a.empty() && a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The hash form of earlier versions: salt "$" digest, the digest 10000 SHA-256
// rounds, each over the hexadecimal digest before it (none the first time),
// the salt and the phrase.
bool legacyMatches(const std::string& phrase, const std::string& stored)
{
    const size_t dollar = stored.find('$');
    if (dollar == std::string::npos || dollar == 0 || stored.size() - dollar - 1 != crypto_hash_sha256_BYTES * 2)
        return false;
    const std::string salt = stored.substr(0, dollar);
    std::string digest = sha256Hex(salt + phrase);
    for (int i = 1; i < kLegacyRounds; ++i)
        digest = sha256Hex(digest + salt + phrase);
    return sameText(salt + "$" + digest, stored);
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

std::string adminPhraseHash(const std::string& phrase)
{
    if (sodium_init() < 0)
        return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, phrase.data(), phrase.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return out;
}

bool phraseHashIsCurrent(const std::string& stored) { return stored.rfind(kArgon2idPrefix, 0) == 0; }

bool phraseMatchesHash(const std::string& phrase, const std::string& stored)
{
    if (phrase.empty() || stored.empty() || sodium_init() < 0)
        return false;
    if (phraseHashIsCurrent(stored))
        return stored.size() < crypto_pwhash_STRBYTES &&
               crypto_pwhash_str_verify(stored.c_str(), phrase.data(), phrase.size()) == 0;
    return legacyMatches(phrase, stored);
}

bool phraseMatchesSetting(const char* settingName, const std::string& phrase)
{
    const std::string stored = programSetting(settingName);
    if (!phraseMatchesHash(phrase, stored))
        return false;
    if (!phraseHashIsCurrent(stored)) {
        // a hash of the earlier form: the key store gets the current one in its place
        const std::string current = adminPhraseHash(phrase);
        if (!current.empty())
            regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, settingName, current);
    }
    return true;
}

bool adminPhraseMatches(const std::string& phrase) { return phraseMatchesSetting(kSetAdminPhraseHash, phrase); }

bool localAdminPhraseMatches(const std::string& phrase)
{
    return phraseMatchesSetting(kSetLocalAdminPhraseHash, phrase);
}

AdminEntry adminEntryOf(const std::string& kept)
{
    if (kept.empty())
        return AdminEntry::None;
    if (sameText(kept, programSetting(kSetAdminPhraseHash)))
        return AdminEntry::Full;
    if (sameText(kept, programSetting(kSetLocalAdminPhraseHash)))
        return AdminEntry::Local;
    return AdminEntry::None;
}

AdminEntry adminPhraseKeep(const std::string& phrase)
{
    registerSecret(phrase); // never shown in a log line
    AdminEntry entry = AdminEntry::None;
    if (localAdminPhraseMatches(phrase))
        entry = AdminEntry::Local;
    else if (adminPhraseMatches(phrase))
        entry = AdminEntry::Full;
    // read after the check, which may have replaced a hash of the earlier form
    const std::string kept = entry == AdminEntry::Full    ? programSetting(kSetAdminPhraseHash)
                             : entry == AdminEntry::Local ? programSetting(kSetLocalAdminPhraseHash)
                                                          : std::string();
    gAdminPhrase = kept;
    registerSecret(kept);
    if (kept.empty())
        regDeleteValue(HKEY_LOCAL_MACHINE, kProgramKey, kKeptPhraseValue);
    else
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, kKeptPhraseValue, kept);
    return entry;
}

int adminModeApply(const std::function<std::string()>& askOfficePassword)
{
    gAdminMode = 0;
    if (gAdminPhrase.empty())
        return 0;
    AdminEntry entry = adminEntryOf(gAdminPhrase);
    if (entry == AdminEntry::None) // a phrase that an earlier version kept in clear
        entry = adminPhraseKeep(gAdminPhrase);
    if (entry != AdminEntry::Full)
        return 0;
    std::string officePassword = programSetting(kSetAdminInstallCode);
    if (officePassword.empty() && askOfficePassword)
        officePassword = askOfficePassword();
    if (officePassword.empty())
        return 0;
    gInstallCode = std::move(officePassword);
    gUserName = programSetting(kSetAdminUser);
    gUserEmail = programSetting(kSetAdminEmail);
    gUserId = 8;
    registerSecret(gInstallCode);
    gAdminMode = 1;
    return 1;
}

bool registryAdministrator()
{
    if (gAdminMode != 1)
        return false;
    const std::string stored = regReadString(HKEY_LOCAL_MACHINE, kProgramKey, kKeptPhraseValue);
    return !stored.empty() && stored == gAdminPhrase;
}
