// hlxctl account DATA_FOLDER --server-env ENV --account FILE --password-file FILE [--program DIR]
//                [--builds LIST] [--update-key FILE]
// hlxctl account --office --server-env ENV
//
// The first form sets up an owner's machine: the owner's own account, where
// the league server is, the program's folders and module builds. Nothing of
// the league office or of the server's host reaches it. The second form sets
// up the league office's own machine: the administrator account's name and
// password, which administrator mode on any other machine asks for instead.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "frame/admin.h"
#include "platform/registry.h"
#include "verbs.h"

namespace {

// "name=value" lines of a file; a value may be wrapped in double quotes.
std::map<std::string, std::string> nameValues(const std::string& file)
{
    std::map<std::string, std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos)
            continue;
        std::string value = line.substr(eq + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        out[line.substr(0, eq)] = value;
    }
    return out;
}

std::string withSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The league office's machine: the administrator account of this server.
int officeAccount(const std::map<std::string, std::string>& env)
{
    const auto value = [&](const char* name) {
        const auto it = env.find(name);
        return it == env.end() ? std::string() : it->second;
    };
    if (value("HLX_OFFICE_USER").empty() || value("HLX_OFFICE_INSTALL_CODE").empty()) {
        std::fprintf(stderr, "hlxctl account: the server env names no league office account\n");
        return 1;
    }
    const std::string key = kProgramKey;
    regWriteString(HKEY_LOCAL_MACHINE, key, kSetAdminUser, value("HLX_OFFICE_USER"));
    regWriteString(HKEY_LOCAL_MACHINE, key, kSetAdminInstallCode, value("HLX_OFFICE_INSTALL_CODE"));
    std::printf("key store %s: the league office's machine, account %s\n", registryFolder().c_str(),
                value("HLX_OFFICE_USER").c_str());
    return 0;
}

} // namespace

int accountVerb(int argc, char** argv)
{
    std::string data, envFile, accountFile, passwordFile, program, updateKey, builds = "1:1:1:1:1:1";
    bool office = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--server-env")
            envFile = value();
        else if (a == "--account")
            accountFile = value();
        else if (a == "--password-file")
            passwordFile = value();
        else if (a == "--program")
            program = value();
        else if (a == "--builds")
            builds = value();
        else if (a == "--update-key")
            updateKey = value();
        else if (a == "--office")
            office = true;
        else if (!a.empty() && a[0] != '-' && data.empty())
            data = a;
        else {
            data.clear();
            break;
        }
    }
    if (office && !envFile.empty() && data.empty() && accountFile.empty() && passwordFile.empty())
        return officeAccount(nameValues(envFile));
    if (office || data.empty() || envFile.empty() || accountFile.empty() || passwordFile.empty()) {
        std::fprintf(stderr, "usage: hlxctl account DATA_FOLDER --server-env ENV --account FILE --password-file FILE "
                             "[--program DIR] [--builds B:B:B:B:B:B] [--update-key PUBLIC_KEY_FILE]\n"
                             "       hlxctl account --office --server-env ENV\n");
        return 2;
    }
    std::map<std::string, std::string> env = nameValues(envFile);
    std::map<std::string, std::string> account = nameValues(accountFile);
    std::string password;
    {
        std::ifstream in(passwordFile);
        std::getline(in, password);
        while (!password.empty() && (password.back() == '\r' || password.back() == ' '))
            password.pop_back();
    }
    if (env["HLX_DB_PORT"].empty() || account["username"].empty() || password.empty()) {
        std::fprintf(stderr, "hlxctl account: the server env, the account or the password file is incomplete\n");
        return 1;
    }
    std::error_code ec;
    const std::string dataFolder = withSeparator(std::filesystem::absolute(data, ec).string());

    const std::string key = kProgramKey;
    regWriteString(HKEY_CURRENT_USER, key + "\\nb_data_loc", "", dataFolder);
    regWriteString(HKEY_CURRENT_USER, key, "username", account["username"]);
    regWriteString(HKEY_CURRENT_USER, key, "installCode", password);
    regWriteString(HKEY_CURRENT_USER, key, "email", account["email"]);
    regWriteString(HKEY_CURRENT_USER, key, "accessory_kit", account["userid"]);
    if (!program.empty())
        regWriteString(HKEY_LOCAL_MACHINE, key + "\\nb_prog_loc", "",
                       withSeparator(std::filesystem::absolute(program, ec).string()));
    regWriteString(HKEY_LOCAL_MACHINE, key, kSetServerHost, env["HLX_DB_HOST"]);
    regWriteString(HKEY_LOCAL_MACHINE, key, kSetServerPort, env["HLX_DB_PORT"]);
    if (!env["HLX_DB_NAME"].empty())
        regWriteString(HKEY_LOCAL_MACHINE, key, kSetServerDatabase, env["HLX_DB_NAME"]);
    if (!env["HLX_DB_DRIVER"].empty())
        regWriteString(HKEY_LOCAL_MACHINE, key, kSetServerDriver, env["HLX_DB_DRIVER"]);
    // an owner's machine holds no password of the league office, not even
    // one an earlier set-up left
    regDeleteValue(HKEY_LOCAL_MACHINE, key, kSetAdminInstallCode);
    // the update server's download password, which every installation holds
    // (the installers it serves are signed); no tracked file holds it
    if (!env["HLX_UPDATE_FTP_PASSWORD"].empty())
        regWriteString(HKEY_LOCAL_MACHINE, key, kSetUpdatePassword, env["HLX_UPDATE_FTP_PASSWORD"]);
    // the public key that the demo's update is signed with
    if (!updateKey.empty()) {
        std::ifstream in(updateKey);
        std::string hex;
        std::getline(in, hex);
        while (!hex.empty() && (hex.back() == '\r' || hex.back() == ' '))
            hex.pop_back();
        regWriteString(HKEY_LOCAL_MACHINE, key, "update_public_key", hex);
    }
    // the installed module builds, one a module in the order of the build list
    const char* const modules[] = {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"};
    size_t at = 0;
    for (const char* m : modules) {
        const size_t colon = builds.find(':', at);
        regWriteString(HKEY_LOCAL_MACHINE, key, m, builds.substr(at, colon == std::string::npos ? colon : colon - at));
        at = colon == std::string::npos ? builds.size() : colon + 1;
    }
    std::printf("key store %s: account %s on %s:%s, data folder %s\n", registryFolder().c_str(),
                account["username"].c_str(), env["HLX_DB_HOST"].c_str(), env["HLX_DB_PORT"].c_str(),
                dataFolder.c_str());
    return 0;
}
