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
#include "ui/places.h"
#include "windows/portal/launcher_window.h"
#include "windows/portal/main_window_timer.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window_handlers.h"

namespace main_window_timer_admin_cpp {
namespace {

const char* const kForm = kMainWindow.formName();

std::string askPhrase()
{
    // the phrase is a secret: its characters are not shown as typed
    return kit::inputBox(kForm, kAdminPromptText, kAdminPromptTitle, "", true);
}

} // namespace
} // namespace main_window_timer_admin_cpp

void Form2_AdminPrompt(int&, int& cmsg, int&, int&)
{
    using namespace main_window_timer_admin_cpp;
    if (cmsg != kit::EvClick)
        return;
    const std::string answer = askPhrase();
    if (answer.empty())
        return;
    // a phrase that matches is kept only as its hash, a wrong one not at all
    const AdminEntry entry = adminPhraseKeep(answer);
    const bool full = entry == AdminEntry::Full;
    if (entry != AdminEntry::None) {
        kMainWindow.show(MainWindowControl::AuditLog, full);
        kMainWindow.show(MainWindowControl::Admin, true);
        kMainWindow.enable(MainWindowControl::TeamCombo, true);
        kMainWindow.call(kit::post, MainWindowControl::TeamCombo, kit::EvPosted, 0);
        kit::msgBox(kForm, kAdminPasswordTitle, "You must now Exit and Restart this software{!}", "OK");
        kLauncherWindow.call(kit::post, LauncherWindowControl::Exit, kit::EvPosted, 0);
        return;
    }
    kit::msgBox(kForm, kAdminPasswordTitle, "You entered an invalid Password.{!}", "OK");
    kMainWindow.show(MainWindowControl::AuditLog, false);
    kMainWindow.show(MainWindowControl::Admin, false);
    kMainWindow.enable(MainWindowControl::TeamCombo, false);
    kMainWindow.call(kit::post, MainWindowControl::TeamCombo, kit::EvPosted, 0);
}

void Form2_OpenAudit(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick)
        return;
    const std::string file = nativePath(nb_data_loc + "audit.txt").string();
    openLink(file);
}
