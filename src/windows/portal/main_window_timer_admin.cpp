// The main window's administrator buttons: the phrase prompt ("ADM") and the
// diagnostics log ("SQL").
#include <utility>

#include "frame/admin.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/msgbox.h"
#include "kit/richtext.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "windows/portal/launcher_window.h"
#include "windows/portal/main_window_timer.h"

namespace {

const char* const kForm = "FORM2";
constexpr int kAdminButton = 220;
constexpr int kAuditButton = 235;
constexpr int kTeamCombo = 255;
constexpr int kLauncherExit = 255; // FORM1

std::function<bool(const std::string&)> gAuditOpener;

std::string askPhrase()
{
    // the phrase is a secret: its characters are not shown as typed
    return kit::inputBox(kForm, kAdminPromptText, kAdminPromptTitle, "", true);
}

} // namespace

void setAuditOpener(std::function<bool(const std::string& nativePath)> opener) { gAuditOpener = std::move(opener); }

void Form2_AdminPrompt(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick)
        return;
    const std::string answer = askPhrase();
    if (answer.empty())
        return;
    // a phrase that matches is kept only as its hash, a wrong one not at all
    const AdminEntry entry = adminPhraseKeep(answer);
    const bool full = entry == AdminEntry::Full;
    if (entry != AdminEntry::None) {
        kit::show(kForm, kAuditButton, full);
        kit::show(kForm, kAdminButton, true);
        kit::enable(kForm, kTeamCombo, true);
        kit::post(kForm, kTeamCombo, kit::EvPosted, 0);
        kit::msgBox(kForm, kAdminPasswordTitle, "You must now Exit and Restart this software{!}", "OK");
        kit::post("FORM1", kLauncherExit, kit::EvPosted, 0);
        return;
    }
    kit::msgBox(kForm, kAdminPasswordTitle, "You entered an invalid Password.{!}", "OK");
    kit::show(kForm, kAuditButton, false);
    kit::show(kForm, kAdminButton, false);
    kit::enable(kForm, kTeamCombo, false);
    kit::post(kForm, kTeamCombo, kit::EvPosted, 0);
}

void Form2_OpenAudit(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick)
        return;
    const std::string file = nativePath(nb_data_loc + "audit.txt").string();
    if (gAuditOpener)
        gAuditOpener(file);
    else
        kit::openExternal(file);
}
