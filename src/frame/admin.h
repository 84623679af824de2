#pragma once
// The program's own machine-wide settings: the administrator pass phrase (as
// its hash only), the administrator account, the update server's account,
// the support address and where the league server is. Each value is looked
// up in the machine hive of the key store (HKEY_LOCAL_MACHINE "SOFTWARE\Halcyra
// Sim Dozidevo", value of the same name) and, when the store lacks it, in the
// defaults file that ships with the program ("hlx-defaults.ini": one
// "name=value" a line, "#" starts a comment line).
//
// The defaults file is found, in this order, at $HLX_DEFAULTS_FILE, in the
// program folder's "defaults\", beside the executable ("defaults/") or in the
// "assets/defaults/" folder of a source tree that holds the executable.
#include <filesystem>
#include <functional>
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

// The value: the key store's when it holds one, else the defaults file's,
// else the empty text.
std::string programSetting(const std::string& name);

// The defaults file in use (empty when none was found).
std::filesystem::path programDefaultsFile();
// Forgets the defaults file read so far (the next lookup reads it again).
void reloadProgramDefaults();

// Value name of the local administrator word's hash (the word a league
// commissioner may enter in the main window), in the same form as the pass
// phrase's.
inline constexpr const char* kSetLocalAdminPhraseHash = "local_admin_phrase_hash";

// The hash of a pass phrase as the settings keep it: libsodium's Argon2id text
// ("$argon2id$v=19$m=...,t=...,p=...$salt$digest") with a fresh random salt;
// the empty text when the hash could not be made (memory). Slow on purpose:
// made only when a phrase is set or checked, never at start-up.
std::string adminPhraseHash(const std::string& phrase);

// True when the phrase is not empty and matches the stored hash: the Argon2id
// text above, or the form that earlier versions stored (16 hexadecimal digits
// of salt, "$" and the hexadecimal digest of 10000 SHA-256 rounds over the
// salt and the phrase). Nothing else matches.
bool phraseMatchesHash(const std::string& phrase, const std::string& stored);
// True when the stored hash is in the Argon2id form.
bool phraseHashIsCurrent(const std::string& stored);

// Checks a typed phrase against the setting `settingName` (a hash in either
// form). A match against a hash of the earlier form puts the Argon2id hash of
// the phrase into the key store in its place, so the next check uses it.
bool phraseMatchesSetting(const char* settingName, const std::string& phrase);
// The administrator pass phrase (kSetAdminPhraseHash) and the local
// administrator word (kSetLocalAdminPhraseHash). The phrase itself is never
// stored or compared in clear.
bool adminPhraseMatches(const std::string& phrase);
bool localAdminPhraseMatches(const std::string& phrase);

// What this installation keeps of an accepted phrase (the key store's
// "adminpassword", and gAdminPhrase): never the phrase, only the hash it was
// accepted by, the value of kSetAdminPhraseHash or kSetLocalAdminPhraseHash.
enum class AdminEntry { None, Local, Full };
// Which phrase a kept value stands for; None for the empty text, for a value
// that is neither setting's hash, and when that setting is empty. A plain
// comparison: no hash is computed.
AdminEntry adminEntryOf(const std::string& kept);
// Keeps what a typed phrase earned: the hash of the phrase it matched (in
// gAdminPhrase and the key store's "adminpassword"); nothing at all (the value
// removed, gAdminPhrase empty) for a phrase that matched neither. Returns
// which one it matched.
AdminEntry adminPhraseKeep(const std::string& phrase);

// Administrator mode: when gAdminPhrase holds the administrator pass phrase's
// hash, the account identity becomes the administrator account's (name, install
// code, e-mail, user id 8) and gAdminMode 1; otherwise gAdminMode 0 and the
// identity stays. A value that earlier versions kept in clear is checked once
// as a typed phrase and replaced by what adminPhraseKeep keeps for it.
// The administrator account's password is the key store's only on the league
// office's own machine; elsewhere `askOfficePassword` asks for it, and it is
// kept in memory only. Without it (none asked, or an empty answer) the mode
// stays off. Returns gAdminMode.
int adminModeApply(const std::function<std::string()>& askOfficePassword = {});

// The registry administrator: administrator mode, and the key store's
// "adminpassword" holds what this session was started with (gAdminPhrase).
// Asked on the GUI thread; a worker is told in its snapshot.
bool registryAdministrator();
