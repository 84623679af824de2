#include "windows/community/uninstall_release.h"

#include <vector>

#include "frame/globals.h"
#include "platform/strings.h"
#include "ui/places.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "server/leaguelisting.h"
#include "server/leagueuninstall.h"
#include "windows/community/uninstall_release_controls.h"
#include "windows/community/join_league.h"

namespace {

const char* const kForm = "FORM24";
constexpr int kReleaseAsked = 100; // the value of the release button's post and of the automatic uninstall

int id(Form24 c) { return static_cast<int>(c); }

int gState = 0;
int gExitLeft = 0, gExitTop = 0, gExitSaved = 0, gExitDown = 0;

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

std::vector<std::string> indexEntries()
{
    std::vector<std::string> out;
    for (int i = 1; i <= gLeagueCount; ++i)
        out.push_back(lgIndex.value(i));
    return out;
}

void fillList(const std::string& form, int control, const std::vector<std::string>& entries)
{
    kit::clearItems(form, control);
    for (const std::string& e : entries)
        kit::addItem(form, control, e);
}

// After an uninstall: the launcher's, the main window's and this window's
// league lists show the rebuilt index.
void refreshLeagueLists()
{
    kit::post("Form1", 250, kit::EvPosted, 1);
    const std::vector<std::string> entries = indexEntries();
    if (kit::formExists("Form2")) {
        fillList("Form2", 250, entries);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == gLeagueAlias)
                kit::selectItem("Form2", 250, static_cast<int>(i));
    }
    fillList(kForm, id(Form24::Leagues), entries);
    kit::selectItem(kForm, id(Form24::Leagues), 0);
    if (kit::formExists("Form1")) {
        fillList("Form1", 250, entries);
        kit::selectItem("Form1", 250, 0);
    }
}

void opened()
{
    kit::setColors(kForm, id(Form24::UninstallNote), 0, -1);
    kit::setColors(kForm, id(Form24::ReleaseNote), 0, -1);
    fillList(kForm, id(Form24::Leagues), indexEntries());
    kit::selectItem(kForm, id(Form24::Leagues), 0);
    kit::setText(kForm, id(Form24::UninstallNote), kUninstallHelp);
    kit::setText(kForm, id(Form24::ReleaseNote), kReleaseHelp);
    if (!gReleasedLeague.empty()) {
        for (int i = 1; i <= gLeagueCount; ++i) {
            std::string entry = lgIndex.value(i);
            std::string bare;
            for (char c : entry)
                if (c != '\\')
                    bare += c;
            if (bare == gReleasedLeague) {
                kit::selectItem(kForm, id(Form24::Leagues), i - 1);
                kit::post(kForm, id(Form24::Uninstall), kit::EvPosted, kReleaseAsked);
                break;
            }
        }
        gReleasedLeague.clear();
    } else {
        kit::post(kForm, id(Form24::Leagues), kit::EvPosted, 0);
    }
}

} // namespace

int form24State() { return gState; }

void FORM24_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Uninstall / Request Release", 10, 5, 90, 20, "CMR", parent);
}

void FORM24_Design()
{
    kit::setColors(kForm, 0, 0, 40);
    kit::controlCreate(kForm, id(Form24::LocalHeading), kit::ControlKind::Label, "Local Installation", 2, 0.5, 40,
                       1.5);
    kit::controlCreate(kForm, id(Form24::HostedHeading), kit::ControlKind::Label, "Hosted League Ownership", 47, 0.5,
                       40, 1.5);
    kit::setColors(kForm, id(Form24::LocalHeading), 15, -1);
    kit::setColors(kForm, id(Form24::HostedHeading), 15, -1);
    kit::controlCreate(kForm, id(Form24::Leagues), kit::ControlKind::ComboBox, "Item1|Item2|Item3|Item4|Item5", 2,
                       2.5, 40, 1.5);
    kit::selectItem(kForm, id(Form24::Leagues), 0);
    kit::controlCreate(kForm, id(Form24::UninstallNote), kit::ControlKind::MultiLineText, "", 2, 4.5, 40, 10);
    kit::controlCreate(kForm, id(Form24::Uninstall), kit::ControlKind::Button, "Uninstall Selected League", 2, 15,
                       40, 1.75);
    kit::controlCreate(kForm, id(Form24::ReleaseNote), kit::ControlKind::MultiLineText, "", 47, 4.5, 40, 10);
    kit::controlCreate(kForm, id(Form24::Release), kit::ControlKind::Button, "Request Release from Selected League",
                       47, 15, 40, 1.75);
    kit::controlCreate(kForm, id(Form24::Exit), kit::ControlKind::PictureButton, "", 85, 17, 3, 2.5);
    kit::setPicture(kForm, id(Form24::Exit), joinWindowPicture("$NEWEXIT"));
}

void FORM24_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<Form24>(cid)) {
    case Form24::UninstallNote:
    case Form24::ReleaseNote:
        break;
    case Form24::Leagues:
        Form24_Release(cid, cmsg, cval, cancel);
        break;
    case Form24::Uninstall:
        Form24_Uninstall(cid, cmsg, cval, cancel);
        break;
    case Form24::Exit:
        pictureButtonPress(kForm, cid, cmsg, gExitLeft, gExitTop, gExitSaved, gExitDown);
        if (cmsg == kit::EvClick) {
            if (gState == 1)
                kit::post("Form2", 110, kit::EvPosted, 1);
            kit::formClose(kForm);
        }
        break;
    case Form24::Release:
        if (cmsg == kit::EvClick)
            kit::post(kForm, id(Form24::Leagues), kit::EvPosted, kReleaseAsked);
        break;
    default:
        Form24_Load(cid, cmsg, cval, cancel);
        break;
    }
}

void Form24_Load(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    if (cid != 0)
        return;
    if (cmsg == kit::EvShown)
        opened();
    else if (cmsg == kit::EvClose)
        gState = 0;
}

void Form24_Release(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cancel;
    if (cmsg != kit::EvChange && cmsg != kit::EvPosted)
        return;
    kit::enable(kForm, id(Form24::Release), true);
    kit::setText(kForm, id(Form24::ReleaseNote), kReleaseHelp);
    const std::string alias = trimBlanks(kit::controlText(kForm, id(Form24::Leagues)));
    if (alias.empty())
        return; // no league is listed: nothing to look up or release
    switch (releaseState(alias, gUserId)) {
    case ReleaseState::Pending:
        kit::setText(kForm, id(Form24::ReleaseNote), "Request Pending");
        kit::enable(kForm, id(Form24::Release), false);
        break;
    case ReleaseState::NotHosted:
        kit::enable(kForm, id(Form24::Release), false);
        break;
    case ReleaseState::Owned:
    case ReleaseState::Unknown:
        break;
    }
    if (cmsg != kit::EvPosted || cval != kReleaseAsked)
        return;
    const std::string answer =
        kit::msgBox(kForm, "Confirm League Release",
                    "Release your franchise in " + alias + "?" + "\r\n\r\n" +
                        "This will request the permanent surrender of your team. Once processed, your team will be "
                        "returned to league control and this league will be removed from your computer." +
                        "\r\n\r\n" +
                        "You will not be eligible to join another team in this league until the next season.{!}" +
                        "\r\n\r\n" + "Are you sure you want to continue?",
                    "Yes|No");
    if (answer != "Yes")
        return;
    requestRelease(alias, gUserId);
    kit::setText(kForm, id(Form24::ReleaseNote), "Request Pending");
    kit::enable(kForm, id(Form24::Release), false);
}

void Form24_Uninstall(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cancel;
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    const std::string alias = kit::controlText(kForm, id(Form24::Leagues));
    const UninstallResult removed = uninstallLeagueFolder(alias);
    if (removed == UninstallResult::Refused) {
        // an empty or unsafe name never reaches the tree delete
        kit::setText(kForm, id(Form24::UninstallNote),
                     alias.empty() ? std::string("No league is selected. Nothing was uninstalled.")
                                   : "'" + alias + "' is not a league folder name. Nothing was uninstalled.");
        return;
    }
    if (removed == UninstallResult::Failed) {
        kit::setText(kForm, id(Form24::UninstallNote),
                     alias + " league NOT uninstalled. The operating system rejected the request, probably because "
                             "the league is currently loaded for a session.");
        return;
    }
    if (alias == gLeagueAlias) {
        kit::enable(kForm, id(Form24::Uninstall), false);
        kit::setText(kForm, id(Form24::UninstallNote), alias + " league uninstalled.");
        gState = 1;
    } else {
        kit::setText(kForm, id(Form24::UninstallNote), alias + " league uninstalled. Select another league or Exit.");
    }
    uninstallServerRows(alias, gUserName, gUserId, cmsg == kit::EvPosted && cval == kReleaseAsked);
    leagueListing();
    refreshLeagueLists();
    uninstallRegistryValues(alias);
}
