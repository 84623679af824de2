// The uninstall and release window FORM24 ("Uninstall / Request Release"): its
// controls, the uninstall of a local league and the release request.
#include "windows/community/uninstall_release.h"

#include <utility>
#include <vector>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "ui/formevents.h"
#include "ui/places.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "server/leaguelisting.h"
#include "server/leagueuninstall.h"
#include "windows/community/uninstall_release_controls.h"
#include "windows/community/league_installer.h"
#include "windows/community/join_league.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"

namespace uninstall_release_cpp {
namespace {

constexpr int kReleaseAsked = 100; // the value of the release button's post and of the automatic uninstall

PressLook gExitLook;

// A league whose folder could not go: one the system would not delete whole.
const char* const kNotDeleted = " league NOT uninstalled. The operating system rejected the request, probably "
                                "because the league is currently loaded for a session.";
// The league the open session holds: its folder stays in use until the
// session ends (Linux would delete a folder in use), and the owner is told how
// to let it go.
const char* const kLoadedForSession = " league NOT uninstalled. The league is currently loaded for a session: end "
                                      "the session first (EXIT in the main window), then uninstall it.";

// The question before an uninstall: what goes with the league folder, and
// what stays.
std::string confirmText(const std::string& alias)
{
    return "Uninstall " + alias + " from this computer?" + "\r\n\r\n" +
           "The league folder is deleted with everything in it: the team file, the box score archive, the "
           "printable reports and any changes not yet sent to the league server. Your franchise is kept: "
           "INSTALL/RESTORE installs the league again from its latest results, with your team as those results "
           "left it: team changes you sent to the league server after them are not put back.{!}" +
           "\r\n\r\n" + "Are you sure you want to continue?";
}

const char* const kUninstallHelp =
    "Uninstalling removes the selected league from this computer only. It does not release or surrender ownership "
    "of a hosted league franchise."
    "\r\n\r\n"
    "Uninstall when: (1) a league has ended, (2) you have been directed to do so by TECH SUPPORT, or (3) a league "
    "produces unexpected errors or cannot be loaded correctly, in which case you can reinstall or restore the league "
    "afterward."
    "\r\n\r\n"
    "Select the league from the dropdown control, then click the uninstall button.";

const char* const kReleaseHelp =
    "Request a release only when you intend to permanently surrender your franchise in a hosted league. Once the "
    "request is processed, your team will be returned to league control and the league will be removed from this "
    "computer."
    "\r\n\r\n"
    "After leaving a hosted league, you will not be eligible to join another team in that league until the next "
    "season."
    "\r\n\r\n"
    "Select the hosted league from the dropdown control, then click the release button.";

std::string gChosen; // the league to show chosen when the window opens

std::vector<std::string> indexEntries()
{
    std::vector<std::string> out;
    for (int i = 1; i <= gLeagueCount; ++i)
        out.push_back(lgIndex.value(i));
    return out;
}

template <class C>
void fillList(const kit::FormRef<C>& form, C list, const std::vector<std::string>& entries)
{
    form.clearItems(list);
    for (const std::string& e : entries)
        form.addItem(list, e);
}

// After an uninstall: the launcher's, the main window's and this window's
// league lists show the rebuilt index.
void refreshLeagueLists()
{
    kLauncherWindow.post(LauncherWindowControl::LeagueSelector, kit::EvPosted, 1);
    const std::vector<std::string> entries = indexEntries();
    if (kit::formExists(kMainWindow.name())) {
        fillList(kMainWindow, MainWindowControl::LeagueCombo, entries);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == gLeagueAlias)
                kMainWindow.select(MainWindowControl::LeagueCombo, static_cast<int>(i));
    }
    // the list shows its first league chosen, as at the opening, with its
    // release state (an uninstall of it still asks first)
    fillList(kUninstallRelease, UninstallReleaseControl::Leagues, entries);
    kUninstallRelease.select(UninstallReleaseControl::Leagues, entries.empty() ? -1 : 0);
    kUninstallRelease.post(UninstallReleaseControl::Leagues, kit::EvPosted, 0);
    if (kit::formExists(kLauncherWindow.name())) {
        fillList(kLauncherWindow, LauncherWindowControl::LeagueSelector, entries);
        kLauncherWindow.select(LauncherWindowControl::LeagueSelector, 0);
    }
}

// Chooses `alias` in the list when it is there.
void choose(const std::string& alias)
{
    if (alias.empty())
        return;
    const std::vector<std::string> items = kUninstallRelease.items(UninstallReleaseControl::Leagues);
    for (size_t i = 0; i < items.size(); ++i) {
        std::string bare = items[i];
        std::erase(bare, '\\');
        if (bare == alias) {
            kUninstallRelease.select(UninstallReleaseControl::Leagues, static_cast<int>(i));
            return;
        }
    }
}

void opened()
{
    kUninstallRelease.setColors(UninstallReleaseControl::UninstallNote, 0, -1);
    kUninstallRelease.setColors(UninstallReleaseControl::ReleaseNote, 0, -1);
    fillList(kUninstallRelease, UninstallReleaseControl::Leagues, indexEntries());
    kUninstallRelease.select(UninstallReleaseControl::Leagues, 0);
    kUninstallRelease.setText(UninstallReleaseControl::UninstallNote, kUninstallHelp);
    kUninstallRelease.setText(UninstallReleaseControl::ReleaseNote, kReleaseHelp);
    if (!gReleasedLeague.empty()) {
        for (int i = 1; i <= gLeagueCount; ++i) {
            std::string entry = lgIndex.value(i);
            std::string bare;
            for (char c : entry)
                if (c != '\\')
                    bare += c;
            if (bare == gReleasedLeague) {
                kUninstallRelease.select(UninstallReleaseControl::Leagues, i - 1);
                kUninstallRelease.post(UninstallReleaseControl::Uninstall, kit::EvPosted, kReleaseAsked);
                break;
            }
        }
        gReleasedLeague.clear();
    } else {
        choose(std::exchange(gChosen, std::string()));
        kUninstallRelease.post(UninstallReleaseControl::Leagues, kit::EvPosted, 0);
    }
    gChosen.clear();
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void formEvent(int cmsg);
void release(int& cid, int& cmsg, int& cval, int& cancel);
void uninstall(int& cid, int& cmsg, int& cval, int& cancel);

void design()
{
    kit::setColors(kUninstallRelease.name(), 0, 0, 40);
    kUninstallRelease.create(UninstallReleaseControl::LocalHeading, kit::ControlKind::Label, "Local Installation", 2,
                             0.5, 40, 1.5);
    kUninstallRelease.create(UninstallReleaseControl::HostedHeading, kit::ControlKind::Label, "Hosted League Ownership",
                             47, 0.5, 40, 1.5);
    kUninstallRelease.setColors(UninstallReleaseControl::LocalHeading, 15, -1);
    kUninstallRelease.setColors(UninstallReleaseControl::HostedHeading, 15, -1);
    kUninstallRelease.create(UninstallReleaseControl::Leagues, kit::ControlKind::ComboBox,
                             "Item1|Item2|Item3|Item4|Item5", 2, 2.5, 40, 1.5);
    kUninstallRelease.select(UninstallReleaseControl::Leagues, 0);
    kUninstallRelease.create(UninstallReleaseControl::UninstallNote, kit::ControlKind::MultiLineText, "", 2, 4.5, 40,
                             10);
    kUninstallRelease.create(UninstallReleaseControl::Uninstall, kit::ControlKind::Button, "Uninstall Selected League",
                             2, 15, 40, 1.75);
    kUninstallRelease.create(UninstallReleaseControl::ReleaseNote, kit::ControlKind::MultiLineText, "", 47, 4.5, 40,
                             10);
    kUninstallRelease.create(UninstallReleaseControl::Release, kit::ControlKind::Button,
                             "Request Release from Selected League", 47, 15, 40, 1.75);
    kUninstallRelease.create(UninstallReleaseControl::Exit, kit::ControlKind::PictureButton, "", 85, 17, 3, 2.5);
    kUninstallRelease.call(kit::setPicture, UninstallReleaseControl::Exit, joinWindowPicture("$NEWEXIT"));
}

void formEvent(int cmsg)
{
    if (cmsg == kit::EvShown)
        opened();
    // an install that waited for a league left installed here goes no further
    if (cmsg == kit::EvClose)
        leagueInstallerUninstallWindowClosed();
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<UninstallReleaseControl>(cid)) {
    case UninstallReleaseControl::UninstallNote:
    case UninstallReleaseControl::ReleaseNote:
        break;
    case UninstallReleaseControl::Leagues:
        release(cid, cmsg, cval, cancel);
        break;
    case UninstallReleaseControl::Uninstall:
        uninstall(cid, cmsg, cval, cancel);
        break;
    case UninstallReleaseControl::Exit:
        if (exitButtonClicked(kUninstallRelease.name(), cid, cmsg, gExitLook))
            kit::formClose(kUninstallRelease.name());
        break;
    case UninstallReleaseControl::Release:
        if (cmsg == kit::EvClick)
            kUninstallRelease.post(UninstallReleaseControl::Leagues, kit::EvPosted, kReleaseAsked);
        break;
    default:
        routeFormEvent(cid, cmsg, formEvent);
        break;
    }
}

void release(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cancel;
    if (cmsg != kit::EvChange && cmsg != kit::EvPosted)
        return;
    kUninstallRelease.enable(UninstallReleaseControl::Release, true);
    kUninstallRelease.setText(UninstallReleaseControl::ReleaseNote, kReleaseHelp);
    // the owner's new choice: the note of the league chosen before goes
    if (cmsg == kit::EvChange)
        kUninstallRelease.setText(UninstallReleaseControl::UninstallNote, kUninstallHelp);
    const std::string alias = trimBlanks(kUninstallRelease.text(UninstallReleaseControl::Leagues));
    if (alias.empty())
        return; // no league is listed: nothing to look up or release
    switch (releaseState(alias, gUserId)) {
    case ReleaseState::Pending:
        kUninstallRelease.setText(UninstallReleaseControl::ReleaseNote, "Request Pending");
        kUninstallRelease.enable(UninstallReleaseControl::Release, false);
        break;
    case ReleaseState::NotHosted:
        kUninstallRelease.enable(UninstallReleaseControl::Release, false);
        break;
    case ReleaseState::Owned:
    case ReleaseState::Unknown:
        break;
    }
    if (cmsg != kit::EvPosted || cval != kReleaseAsked)
        return;
    const std::string answer = kit::msgBox(
        kUninstallRelease.name(), "Confirm League Release",
        "Release your franchise in " + alias + "?" + "\r\n\r\n" +
            "This will request the permanent surrender of your team. Once processed, your team will be "
            "returned to league control and this league will be removed from your computer." +
            "\r\n\r\n" + "You will not be eligible to join another team in this league until the next season.{!}" +
            "\r\n\r\n" + "Are you sure you want to continue?",
        "Yes|No");
    if (answer != "Yes")
        return;
    requestRelease(alias, gUserId);
    kUninstallRelease.setText(UninstallReleaseControl::ReleaseNote, "Request Pending");
    kUninstallRelease.enable(UninstallReleaseControl::Release, false);
}

void uninstall(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cancel;
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    const std::string alias = kUninstallRelease.text(UninstallReleaseControl::Leagues);
    if (!isSafeFileComponent(alias)) {
        // an empty or unsafe name never reaches the tree delete
        kUninstallRelease.setText(UninstallReleaseControl::UninstallNote,
                                  alias.empty()
                                      ? std::string("No league is selected. Nothing was uninstalled.")
                                      : "'" + alias + "' is not a league folder name. Nothing was uninstalled.");
        return;
    }
    // the league of the open session stays: its windows read and write its
    // folder until the owner ends the session (Linux deletes a folder in use)
    if (form2SessionHolds(alias)) {
        kUninstallRelease.setText(UninstallReleaseControl::UninstallNote, alias + kLoadedForSession);
        return;
    }
    // the release the owner asked for (and confirmed) removes the league at
    // once; an uninstall of his own asks first, as the release does
    const bool released = cmsg == kit::EvPosted && cval == kReleaseAsked;
    if (!released && kit::msgBox(kUninstallRelease.name(), "Confirm Uninstall", confirmText(alias), "Yes|No") != "Yes")
        return;
    // the last upload of an ended session reads its files from the folder
    form2WaitForUpload();
    // the session may have begun on this league while the box waited
    if (form2SessionHolds(alias)) {
        kUninstallRelease.setText(UninstallReleaseControl::UninstallNote, alias + kLoadedForSession);
        return;
    }
    const UninstallResult removed = uninstallLeagueFolder(alias);
    if (removed != UninstallResult::Removed) {
        kUninstallRelease.setText(UninstallReleaseControl::UninstallNote, alias + kNotDeleted);
        return;
    }
    kUninstallRelease.setText(UninstallReleaseControl::UninstallNote,
                              alias + " league uninstalled. Select another league or Exit.");
    uninstallServerRows(alias, gUserName, gUserId, released);
    leagueListing();
    refreshLeagueLists();
    uninstallRegistryValues(alias);
    // an install that waited for this uninstall goes on
    leagueInstallerLeagueUninstalled(alias);
}

} // namespace
} // namespace uninstall_release_cpp

void FORM24_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the window that opened it
    kit::formCreate(kUninstallRelease.name(), "Uninstall / Request Release", 0, 0, 90, 20, "CMR", parent);
}

void FORM24_DisplayFor(const std::string& parent, const std::string& alias)
{
    using namespace uninstall_release_cpp;
    if (kit::formExists(kUninstallRelease.name())) {
        choose(alias);
        kUninstallRelease.post(UninstallReleaseControl::Leagues, kit::EvPosted, 0);
        kit::formBringForward(kUninstallRelease.name());
        return;
    }
    gChosen = alias;
    FORM24_Display(parent);
}

WindowRoute uninstallReleaseWindow()
{
    using namespace uninstall_release_cpp;
    return {kUninstallRelease.name(), design, events, FORM24_Display};
}
