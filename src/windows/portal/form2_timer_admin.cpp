// The main window's administrator buttons: the phrase prompt ("ADM") and the
// diagnostics log ("SQL").
#include <utility>

#include "frame/admin.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/msgbox.h"
#include "kit/richtext.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "windows/portal/form1.h"
#include "windows/portal/form2_timer.h"

std::function<std::string(const std::string& prompt, const std::string& title, const std::string& initial)>
    gForm2InputBox;

namespace {

const char* const kForm = "FORM2";
constexpr int kAdminButton = 220;
constexpr int kAuditButton = 235;
constexpr int kTeamCombo = 255;
constexpr int kLauncherExit = 255; // FORM1

std::function<bool(const std::string&)> gAuditOpener;

std::string askPhrase()
{
    auto box = gForm2InputBox ? gForm2InputBox : gForm1InputBox;
    return box ? box(kAdminPromptText, kAdminPromptTitle, "") : std::string();
}

// The phrase becomes this installation's administrator phrase (read again at the next start).
void storePhrase(const std::string& phrase)
{
    registerSecret(phrase); // never shown in a log line
    gAdminPhrase = phrase;
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "adminpassword", phrase);
}

} // namespace

bool localAdminPhraseMatches(const std::string& phrase)
{
    if (phrase.empty())
        return false;
    // the key store's hash, else the shipped defaults file's; with neither no phrase matches
    const std::string stored = programSetting(kSetLocalAdminPhraseHash);
    const size_t dollar = stored.find('$');
    if (dollar == std::string::npos || dollar == 0)
        return false;
    const std::string mine = adminPhraseHash(phrase, stored.substr(0, dollar));
    if (mine.size() != stored.size())
        return false;
    unsigned diff = 0; // every byte compared: the time taken says nothing of where they differ
    for (size_t i = 0; i < mine.size(); ++i)
        diff |= static_cast<unsigned char>(mine[i] ^ stored[i]);
    return diff == 0;
}

void setAuditOpener(std::function<bool(const std::string& nativePath)> opener) { gAuditOpener = std::move(opener); }

void Form2_AdminPrompt(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick)
        return;
    const std::string answer = askPhrase();
    if (answer.empty())
        return;
    const bool local = localAdminPhraseMatches(answer);
    const bool full = !local && adminPhraseMatches(answer);
    storePhrase(answer);
    if (local || full) {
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
