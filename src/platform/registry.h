#pragma once
// The program's registry: values under two hives, in keys, named or the key's
// default value, kept in a persistent key store. Each hive is one file in the
// store's folder ($HLX_REGISTRY_DIR when set, else $XDG_CONFIG_HOME/hlx, else
// ~/.config/hlx), readable only by its owner and rewritten atomically on every
// change. A hive's file that is there but cannot be read whole (a permission,
// no file descriptor left, a read error) is never written over: its values
// read as they were last read whole (none before that), changes to it are not
// stored, and the owner is told through the fault sink below; a hive with no
// file yet is empty and its file is made by the first change. Key paths and value names compare without regard to letter case and
// keep the spelling they were first written with. Values are single-byte texts
// or 32-bit numbers (the system's DWORD values).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

constexpr int32_t HKEY_CLASSES_ROOT = static_cast<int32_t>(0x80000000u);
constexpr int32_t HKEY_CURRENT_USER = static_cast<int32_t>(0x80000001u);
constexpr int32_t HKEY_LOCAL_MACHINE = static_cast<int32_t>(0x80000002u);

// Result codes of the delete routines, as the system gives them.
constexpr int kRegSuccess = 0;
constexpr int kRegFileNotFound = 2;
constexpr int kRegAccessDenied = 5;

// The program's own key, in both hives.
inline constexpr const char* kProgramKey = "SOFTWARE\\Halcyra Sim Dozidevo";

// The value's text; the empty text when the key or the value does not exist.
// A number value reads as its decimal text.
// The value name "*" (or "") is the key's default value.
std::string regReadString(int32_t hive, const std::string& key, const std::string& valueName);

// The texts of several values of one key, in the order named, each as
// regReadString gives it, from one look at the store for all of them.
std::vector<std::string> regReadStrings(int32_t hive, const std::string& key,
                                        const std::vector<std::string>& valueNames);

// Creates the key when missing and stores the text; returns 0 in every case
// (a store that cannot be written is silent; one whose file could not be read
// is told through the fault sink).
int regWriteString(int32_t hive, const std::string& key, const std::string& valueName, const std::string& text);

// Creates the key when missing and stores a 32-bit number (a DWORD value),
// replacing a text of the same name; returns 0 in every case.
int regWriteNumber(int32_t hive, const std::string& key, const std::string& valueName, uint32_t number);

// Reads a number value into number and returns true. When the key or the
// value is missing, or the value is a text, number keeps what it held (the
// caller's preset) and the result is false.
bool regReadNumber(int32_t hive, const std::string& key, const std::string& valueName, uint32_t& number);

// True when the value exists and holds a number.
bool regValueIsNumber(int32_t hive, const std::string& key, const std::string& valueName);

// Deletes the value; 0 when deleted, 2 when the key or the value is missing,
// 5 when the store could not be written or its file read.
int regDeleteValue(int32_t hive, const std::string& key, const std::string& valueName);

// Deletes a key with its values; a key that has sub-keys is not deleted (5),
// nor one whose hive file could not be read or written (5); 0 when deleted and
// when the key does not exist.
int DELREGKEY(int32_t hive, const std::string& key);

// True when the key exists.
bool regKeyExists(int32_t hive, const std::string& key);

// Where the store's faults are told, as one text for the owner (a hive file
// that could not be read, a change that was not stored because of it), once
// for each time a file turns unreadable. Called with no lock of the store
// held, on the thread that met the fault. The program installs the one that
// shows its box and notes it in the audit log; without one, the text goes to
// the standard error.
using RegistryFaultSink = void (*)(const std::string& text);
void setRegistryFaultSink(RegistryFaultSink sink);

// The folder of the store's files, as the environment gives it now.
std::filesystem::path registryFolder();
// The file of one hive (empty for a hive that the store does not keep).
std::filesystem::path registryFile(int32_t hive);
