#pragma once
// The required-update window FORM17: lists the modules whose build is older
// than the one the league server publishes, and on INSTALL UPDATES fetches
// each module's archive ("v7_dat.zip" ...) from the update server by FTP,
// unpacks it into the folder the module owns and records the module's new
// build and its "_done" flag in the key store. Downloaded code is never run:
// an outdated main engine needs a new program version, which the window tells
// the owner.
//
// A module's archive is installed all or nothing (platform/unzip.h,
// unzipInstall): every file written and checked beside the old ones, then
// swapped in; any failure leaves the program's files as they were, records
// no build and tells the owner why in a box.
//
// The download runs on a worker thread that reports through posted events
// (the window stays live, its progress bar moving). Every archive must be
// named, with the published build and its SHA-256, on the update folder's
// signed list (platform/updatelist.h), checked with the update signing key
// (frame/netsettings.h); a file that is not, or a list whose signature does
// not match, stops the run before anything is installed. Every transfer is
// bounded by the network settings.
#include <array>
#include <string>
#include <vector>

#include "windows/portal/required_update_controls.h"

void FORM17_Display(const std::string& parent);

// The module table: key, description, the text shown while it installs.
struct UpdateModule {
    const char* key;
    const char* description;
    const char* installing;
};
extern const UpdateModule updateModule[7]; // 1..6

// "Current Build: " and the installed builds (six ":"-separated fields) as
// the owner reads them: the one build when every module has it
// ("Current Build: 4"), else the main engine's build and each module whose
// build differs from it ("Current Build: 4 (Data Files 3, Graphics 2)").
std::string currentBuildText(const std::string& installed);

// The update server's account (row gFtpServerIndex of the table), from the
// program's settings (frame/admin.h): "update_ftp_host", "update_ftp_user",
// "update_ftp_password", "update_ftp_folder".
struct UpdateServerAccount {
    std::string host, user, password, folder;
};
UpdateServerAccount updateServerAccount();

// The folder a module's archive unpacks into, as a native path: the data
// folder's "dat\" for the data files and the player photos, the program
// folder's "xgr\", "log\" and "skn\" for graphics, logos and skins; "" for
// the main engine, which is never unpacked here.
std::string moduleFolder(int module);

// Why the last run stopped ("" when it did not): the transfer's failure, the
// check that refused a file, or why a module's install did not complete (its
// files then as they were, unless it says otherwise).
std::string form17FailureReason();

// The rows of the module list as the window keeps them: Module, Description,
// Current Build, New Build, Status.
using Form17Row = std::array<std::string, 5>;
std::vector<Form17Row> form17Rows();
