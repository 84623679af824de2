#pragma once
// The program's own machine-wide settings: the administrator pass phrase (as
// a salted hash only), the administrator account, the update server's
// account, the support address and where the league server is. Each value is
// looked up in the machine hive of the key store (HKEY_LOCAL_MACHINE
// "SOFTWARE\Halcyra Sim Dozidevo", value of the same name) and, when the store
// lacks it, in the defaults file that ships with the program
// ("hlx-defaults.ini": one "name=value" a line, "#" starts a comment line).
//
// The defaults file is found, in this order, at $HLX_DEFAULTS_FILE, in the
// program folder's "defaults\", beside the executable ("defaults/") or in the
// "assets/defaults/" folder of a source tree that holds the executable.
#include <filesystem>
#include <string>

// Value names of the machine-wide settings.
inline constexpr const char* kSetAdminPhraseHash = "admin_phrase_hash";
inline constexpr const char* kSetAdminUser = "admin_user";
inline constexpr const char* kSetAdminInstallCode = "admin_install_code";
inline constexpr const char* kSetAdminEmail = "admin_email";
inline constexpr const char* kSetUpdateHost = "update_ftp_host";
inline constexpr const char* kSetUpdateFolder = "update_ftp_folder";
inline constexpr const char* kSetUpdateUser = "update_ftp_user";
inline constexpr const char* kSetUpdatePassword = "update_ftp_password";
inline constexpr const char* kSetSupportEmail = "support_email";
inline constexpr const char* kSetServerDriver = "server_driver";
inline constexpr const char* kSetServerHost = "server_host";
inline constexpr const char* kSetServerPort = "server_port";
inline constexpr const char* kSetServerDatabase = "server_database";
// Seconds the league server has to answer: the sign-in, and every read and
// write of a statement once connected (a stalled server ends in a lost link).
inline constexpr const char* kSetServerConnectTimeout = "server_connect_timeout";
inline constexpr const char* kSetServerReadTimeout = "server_read_timeout";
inline constexpr const char* kSetServerWriteTimeout = "server_write_timeout";

// The program's registry key (both hives).
inline constexpr const char* kProgramKey = "SOFTWARE\\Halcyra Sim Dozidevo";

// The value: the key store's when it holds one, else the defaults file's,
// else the empty text.
std::string programSetting(const std::string& name);

// The defaults file in use (empty when none was found).
std::filesystem::path programDefaultsFile();
// Forgets the defaults file read so far (the next lookup reads it again).
void reloadProgramDefaults();

// The salted hash of a pass phrase as the settings keep it: the salt, "$" and
// the hexadecimal digest of many SHA-256 rounds over salt and phrase.
std::string adminPhraseHash(const std::string& phrase, const std::string& salt);
// A fresh random salt of 16 hexadecimal digits.
std::string newPhraseSalt();
// True when the phrase is not empty and its salted hash equals the stored
// one (kSetAdminPhraseHash). The phrase itself is never stored or compared in clear.
bool adminPhraseMatches(const std::string& phrase);

// Administrator mode: when gAdminPhrase matches, the account identity becomes
// the administrator account's (name, install code, e-mail, user id 8) and
// gAdminMode 1; otherwise gAdminMode 0 and the identity stays. Returns gAdminMode.
int adminModeApply();
