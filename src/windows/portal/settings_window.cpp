// The settings window FORM16: e-mail address, notifications and display choices.
#include "windows/portal/settings_window.h"

#include <algorithm>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "ui/formevents.h"
#include "ui/places.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "frame/texthelpers.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfilename.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "server/sendqueue.h"
#include "server/owneridentity.h"
#include "ui/serverreply.h"
#include "windows/portal/settings_window_controls.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"

namespace settings_window_cpp {
namespace {

const char* const kForm = kSettingsWindow.formName();
// numbers of the window's own, freed when it closes (the manager's window
// draws its team name with font 66)
constexpr int kTitleFont = 850;  // "Impossible - 500" 22 points
constexpr int kWindowFont = 851; // the window's labels and boxes
// The install code is the account's database password: the window shows it masked.
const char* const kMaskedPassword = "********";

// The exit button's pressed look.
PressLook gExitLook;

void label(SettingsWindowControl c, const std::string& text, double column, double row, double width, int layer)
{
    kSettingsWindow.create(c, kit::ControlKind::Label, text, column, row, width, 1.25, layer);
    kSettingsWindow.setFont(c, kWindowFont);
    kSettingsWindow.setColors(c, 600, -1);
}

void openingRoutine()
{
    kSettingsWindow.setColors(SettingsWindowControl::Title, 600, 753);
    kSettingsWindow.setText(SettingsWindowControl::Password, std::string("Password: ") + kMaskedPassword);
    kSettingsWindow.setText(SettingsWindowControl::UserName, "Username: " + gUserName);
    kSettingsWindow.setText(SettingsWindowControl::Email, gUserEmail);
    kSettingsWindow.setChecked(SettingsWindowControl::Tooltips, settings("[DISTOOLTIPSTATE]", "", "G", 0) == "Enabled");
    kSettingsWindow.select(SettingsWindowControl::Pointers, settings("[DISPOINTER]", "", "G", 0) == "Software Defaults" ? 0 : 1);
    kSettingsWindow.select(SettingsWindowControl::ShowDepth,
                    settings("[DBSHOWDEPTH]", "", "G", 0) == "Qualifying Seasons Only" ? 0 : 1);
}

} // namespace
} // namespace settings_window_cpp

bool emailAddressAccepted(const std::string& address)
{
    return std::count(address.begin(), address.end(), '@') == 1;
}

std::string emailChangeRequestPath()
{
    const std::string name = team8(gLeague.gMyTeamName);
    if (!isSafeFileComponent(gLeagueAlias) || !isSafeFileComponent(name))
        return "";
    return nativePath(nb_data_loc + leagueDirText(gLeagueAlias) + name + ".ema").string();
}

bool emailChangeRequest(const std::string& address)
{
    const std::string path = emailChangeRequestPath();
    if (path.empty())
        return false;
    return atomicWrite(path, address + "\r\n");
}

void FORM16_Display(const std::string& parent)
{
    using namespace settings_window_cpp;
    kit::allowLoadingEvents(true);
    // placed nowhere: it opens centred over the window that opened it
    kit::formCreate(kForm, "Settings", 0, 0, 108, 29, "C", parent);
}

namespace settings_window_cpp {
namespace {

void Form16_FormEvents(int& cid, int& cmsg, int& cval, int& cancel);
void Form16_EmailApply(int& cid, int& cmsg, int& cval, int& cancel);
void Form16_EmailEvents(int& cid, int& cmsg, int& cval, int& cancel);
void Form16_ShowDepthChange(int& cid, int& cmsg, int& cval, int& cancel);
void Form16_PointerChange(int& cid, int& cmsg, int& cval, int& cancel);
void Form16_ExitButton(int& cid, int& cmsg, int& cval, int& cancel);
void Form16_TitleDraw(int& cid, int& cmsg, int& cval, int& cancel);
void Form16_TabChange(int& cid, int& cmsg, int& cval, int& cancel);
// Paints one tab: the palette's tab face, the chosen tab outlined and lettered in gold.
void Form16_TabDraw(int& cid, int& cmsg, int& cval, int& cancel);

void FORM16_Design()
{
    using kit::ControlKind;
    kit::defineFont(kTitleFont, "Impossible - 500", 22, "");
    kit::defineFont(kWindowFont, "Segoe UI", 9.5, "");
    kit::setColors(kForm, 0, 600, 617);

    // Every tab: the picture, the title, the tabs and the exit button.
    kSettingsWindow.create(SettingsWindowControl::Picture, ControlKind::Picture, "", 1, 0.5, 6, 3);
    kSettingsWindow.call(kit::setPicture, SettingsWindowControl::Picture, form2ToolbarPictureOf(MainWindowControl::Settings));
    kSettingsWindow.create(SettingsWindowControl::Title, ControlKind::Button, "Settings", 8, 0.75, 88, 2.5);
    kSettingsWindow.call(kit::setOwnerDrawn, SettingsWindowControl::Title, true);
    kSettingsWindow.enable(SettingsWindowControl::Title, false);
    kSettingsWindow.create(SettingsWindowControl::Exit, ControlKind::PictureButton, "", 99, 0.5, 6, 3);
    kSettingsWindow.call(kit::setPicture, SettingsWindowControl::Exit, form2ToolbarPictureOf(MainWindowControl::Exit));
    kSettingsWindow.setTooltip(SettingsWindowControl::Exit, "Save and close");
    kSettingsWindow.create(SettingsWindowControl::Tabs, ControlKind::TabStrip, "", 1, 4.25, 106, 1.75);
    const int tabs = delimitedFieldCount(kForm16Tabs, "|");
    for (int k = 1; k <= tabs; ++k)
        if (const std::string t = getDelimitedField(kForm16Tabs, k, "|"); !t.empty())
            kSettingsWindow.addItem(SettingsWindowControl::Tabs, t);
    kSettingsWindow.setFont(SettingsWindowControl::Tabs, kWindowFont);
    // The strip behind the tabs; the window draws each tab (Form16_TabDraw).
    kSettingsWindow.setColors(SettingsWindowControl::Tabs, 32, 40);
    kSettingsWindow.call(kit::setOwnerDrawn, SettingsWindowControl::Tabs, true);

    // Email.
    label(SettingsWindowControl::UserName, "Username: ", 4, 7.5, 60, 1);
    label(SettingsWindowControl::Password, "Password: ", 4, 9.25, 60, 1);
    label(SettingsWindowControl::EmailCaption, "Email", 4, 11.5, 30, 1);
    kSettingsWindow.create(SettingsWindowControl::Email, ControlKind::TextBox, "", 4, 12.75, 60, 1.5, 1);
    kSettingsWindow.setFont(SettingsWindowControl::Email, kWindowFont);
    kSettingsWindow.create(SettingsWindowControl::Apply, ControlKind::Button, "Apply", 66, 12.625, 14, 1.75, 1);
    kSettingsWindow.setFont(SettingsWindowControl::Apply, kWindowFont);

    // Notifications.
    kSettingsWindow.create(SettingsWindowControl::Notifications, ControlKind::CheckBox, "Allow Notifications", 4, 7.5, 40,
                       1.5, 2);
    kSettingsWindow.setFont(SettingsWindowControl::Notifications, kWindowFont);
    kSettingsWindow.setColors(SettingsWindowControl::Notifications, 600, -1);

    // Display.
    label(SettingsWindowControl::ShowDepthCaption, "Workbench Display Filter", 4, 7.5, 40, 3);
    kSettingsWindow.create(SettingsWindowControl::ShowDepth, ControlKind::ComboBox, kDepthItems, 4, 8.75, 40, 1.5, 3);
    label(SettingsWindowControl::PointersCaption, "Mouse Pointers", 4, 11.25, 40, 3);
    kSettingsWindow.create(SettingsWindowControl::Pointers, ControlKind::ComboBox, kPointerItems, 4, 12.5, 40, 1.5, 3);
    kSettingsWindow.create(SettingsWindowControl::Tooltips, ControlKind::CheckBox, "Show Tooltips", 4, 15, 40, 1.5, 3);
    for (SettingsWindowControl c : {SettingsWindowControl::ShowDepth, SettingsWindowControl::Pointers, SettingsWindowControl::Tooltips})
        kSettingsWindow.setFont(c, kWindowFont);
    kSettingsWindow.setColors(SettingsWindowControl::Tooltips, 600, -1);

    kit::displayLayer(kForm, 1);
}

void FORM16_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<SettingsWindowControl>(cid)) {
    case SettingsWindowControl::Apply: Form16_EmailApply(cid, cmsg, cval, cancel); break;
    case SettingsWindowControl::ShowDepth: Form16_ShowDepthChange(cid, cmsg, cval, cancel); break;
    case SettingsWindowControl::Pointers: Form16_PointerChange(cid, cmsg, cval, cancel); break;
    case SettingsWindowControl::Exit: Form16_ExitButton(cid, cmsg, cval, cancel); break;
    case SettingsWindowControl::Title:
        if (cmsg == kit::EvOwnerDraw)
            Form16_TitleDraw(cid, cmsg, cval, cancel);
        break;
    case SettingsWindowControl::Tabs:
        if (cmsg == kit::EvChange)
            Form16_TabChange(cid, cmsg, cval, cancel);
        else if (cmsg == kit::EvOwnerDraw)
            Form16_TabDraw(cid, cmsg, cval, cancel);
        break;
    case SettingsWindowControl::Email: Form16_EmailEvents(cid, cmsg, cval, cancel); break;
    default: Form16_FormEvents(cid, cmsg, cval, cancel); break;
    }
}

void Form16_FormEvents(int& cid, int& cmsg, int&, int&)
{
    if (cid != 0)
        return;
    if (cmsg == kit::EvStarted)
        openingRoutine();
    else if (cmsg == kit::EvFreeing) {
        kit::freeFont(kTitleFont);
        kit::freeFont(kWindowFont);
    }
}

void Form16_EmailEvents(int&, int&, int&, int&) {}

void Form16_EmailApply(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick)
        return;
    const std::string address = kSettingsWindow.text(SettingsWindowControl::Email);
    if (!emailAddressAccepted(address))
        return;
    const std::string answer = kit::msgBox(kForm, "Confirm New E-mail Address",
                                           "New Address: " + address + "\n\nIs this 100% correct? Please double-check.",
                                           "Yes|No");
    if (answer != "Yes")
        return;
    ftpSendQueue("add", "E");
    emailChangeRequest(address); // a file that cannot be written does not stop the change
    askServer(std::string(), [address, userId = gUserId] { return storeOwnerEmail(userId, address); }, [](bool) {});
    setPendingSend(true, gLeagueAlias);
    kSettingsWindow.setText(SettingsWindowControl::Apply, "Applied");
    kit::doEvents();
    gLeague.gOwnerContact = address + "|" + getDelimitedField(gLeague.gOwnerContact, 2, "|");
    writeTeam(0, "");
}

void Form16_ShowDepthChange(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvChange)
        return;
    const std::string text = kSettingsWindow.text(SettingsWindowControl::ShowDepth);
    settings("[DBSHOWDEPTH]", text, "G", 0);
    gAllSeasons = text == "All Historical Seasons" ? 1 : 0;
}

void Form16_PointerChange(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvChange)
        return;
    const std::string text = kSettingsWindow.text(SettingsWindowControl::Pointers);
    settings("[DISPOINTER]", text, "G", 0);
    gCustomPointers = text == "Windows Defaults" ? 0 : 1;
}

void Form16_ExitButton(int& cid, int& cmsg, int&, int&)
{
    if (!exitButtonClicked(kForm, cid, cmsg, gExitLook))
        return;
    const bool on = kSettingsWindow.checked(SettingsWindowControl::Tooltips);
    settings("[DISTOOLTIPSTATE]", on ? "Enabled" : "Disabled", "G", 0);
    gTooltipsOff = on ? 0 : 1;
    kit::formClose(kForm);
}

void Form16_TitleDraw(int&, int&, int&, int&)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    s.gradient(0, 0, item->width, item->height, kit::colorValue(0),
               kit::colorValue(kit::colorDefined(102) ? 102 : 41), false);
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, item->width, item->height, "Settings", kit::colorValue(15), kTitleFont, box);
}

void Form16_TabChange(int&, int&, int& cval, int&)
{
    kit::displayLayer(kForm, cval + 1);
}

void Form16_TabDraw(int&, int&, int& cval, int&)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    const int w = item->width, h = item->height;
    const kit::Colour gold = kit::colorValue(749);
    s.fill(0, 0, w, h, kit::colorValue(601));
    if (item->selected) {
        s.outline(0, 0, w, h, gold);
        s.line(2, 2, w - 3, 2, gold);
        s.line(2, h - 3, w - 3, h - 3, gold);
    } else {
        s.outline(0, 0, w, h, kit::colorValue(600));
    }
    if (item->focus)
        s.outline(1, 1, w - 1, h - 1, kit::rgb(0, 0, 0));
    std::string caption = getDelimitedField(kForm16Tabs, cval + 1, "|");
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, w, h, caption, item->selected ? gold : kit::colorValue(603), kSettingsWindow.call(kit::controlFont, SettingsWindowControl::Tabs),
           box);
}

} // namespace
} // namespace settings_window_cpp

WindowRoute settingsWindow()
{
    using namespace settings_window_cpp;
    return {kSettingsWindow.name(), FORM16_Design, FORM16_Events, FORM16_Display};
}
