// The team customization window FORM21: its controls, its opening and the
// dispatch of its events. The Logo tab lives in team_customization_logo.cpp and
// team_customization_prompt.cpp, the Name and Language tabs in
// team_customization_name.cpp.
#include "windows/community/team_customization.h"

#include <map>
#include <mutex>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/filedialog_exchange.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "ui/formevents.h"
#include "ui/logos.h"
#include "windows/community/team_customization_controls.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"
#include "windows/community/team_customization_steps.h"
#include "windows/community/logo_utility.h"

namespace team_customization_cpp {
namespace {

const char* const kTabs = " Logo | Name | Language";
const char* const kStyles = "Please Select ...|Traditional Dozidevo|Vintage|Modern|Lettermark|Script|Wordless Emblem";
const char* const kSuffixes = "Dozidevo Club|Dozidevo Team|Dozidevo Squad|Dozidevo Organization";
constexpr double kWidth = 100, kHeight = 34;

// The pressed look of the exit button, as pictureButtonPress keeps it.
PressLook gExitLook;

// The two toolbar pictures are the main window's own (loaded, or drawn as
// its icon tiles, once per run and reused).
std::string toolbarPicture(MainWindowControl button) { return form2ToolbarPictureOf(button); }

// Tab n (from 1) and its caption.
std::string tabCaption(int index)
{
    std::string all = kTabs;
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = all.find('|', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const size_t end = all.find('|', start);
    return all.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The window's colours, those of the settings window: light grey text on the
// dark ground, the tabs and the title strip's top a shade lighter.
constexpr int kWindowText = 600;
constexpr int kWindowGround = 617;
constexpr int kTabGround = 618;

void tabOwnerDraw(int value)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    const bool selected = kTeamCustomization.selected(TeamCustomizationControl::Tabs) == value;
    s.fill(0, 0, item->width, item->height, selected ? kit::rgb(70, 96, 120) : kit::colorValue(kTabGround));
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, item->width, item->height, tabCaption(value),
           selected ? kit::rgb(255, 255, 255) : kit::colorValue(kWindowText), 0, box);
}

void tabEraseBackground()
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (item && item->surface)
        item->surface->fill(0, 0, item->width, item->height, kit::colorValue(kWindowGround));
}

// The title strip: a gradient in the window's colours with the caption centred.
void titleDraw()
{
    int w = 0, h = 0;
    if (!kTeamCustomization.call(kit::canvasSize, TeamCustomizationControl::Title, w, h))
        return;
    kTeamCustomization.call(
        kit::canvasDraw, TeamCustomizationControl::Title,
        [w, h](kit::Surface& s) {
            s.gradient(0, 0, w, h, kit::colorValue(kTabGround), kit::colorValue(kWindowGround));
            kit::TextBox box;
            box.align = kit::Align::Centre;
            s.text(0, 0, w, h, "Team Customization", kit::colorValue(kWindowText), 0, box);
        },
        "Form21_TitleDraw");
}

std::string bulletLine(const char* text) { return std::string(1, static_cast<char>(149)) + text; }

std::string logoHelpText()
{
    const std::string crlf = "\r\n";
    std::string t = "CREATE A TEAM LOGO" + crlf + crlf + "Option 1 (Recommended Workflow)" + crlf;
    for (const char* line : {" Select a logo style above.", " Click 'AI Image Prompt'.",
                             " Edit colors or wording if desired.", " Click 'Copy Prompt' to copy to Clipboard'.",
                             " Paste into ChatGPT or another AI image generator.", " Save the finished 200 x 100 logo.",
                             " Click Import or drag the logo into the preview area.",
                             " Most logos can be created in under 2 minutes."})
        t += bulletLine(line) + crlf;
    t += crlf + "Option 2" + crlf;
    t += bulletLine(" Create a logo using Canva, Adobe Express,") + crlf;
    t += "  Pixlr Designer, or another graphics program." + crlf;
    t += bulletLine(" Save the logo as a PNG (preferably transparent)") + crlf;
    t += bulletLine(" Click Import or drag the logo into the preview area.");
    return t;
}

// The opening (event 87): every control filled afresh from the loaded league.
void opening()
{
    kTeamCustomization.setColors(TeamCustomizationControl::LogoHelp, 0, 15);
    kTeamCustomization.setColors(TeamCustomizationControl::Preview, 0, 15);
    for (TeamCustomizationControl c : {TeamCustomizationControl::Prompt, TeamCustomizationControl::Rights,
                                       TeamCustomizationControl::NewName, TeamCustomizationControl::RightsHelp})
        kTeamCustomization.setColors(c, kWindowText, kTabGround);
    kTeamCustomization.enable(TeamCustomizationControl::Utility, false);
    kit::formAcceptFiles(kTeamCustomization.name(), true);
    kTeamCustomization.call(drawLogoBadge, TeamCustomizationControl::Preview, teamLogoFile(gLeague.gMyTeam),
                            gLeague.gTeamName.value(gLeague.gMyTeam));
    kTeamCustomization.setText(TeamCustomizationControl::LogoHelp, logoHelpText());
    kTeamCustomization.setText(TeamCustomizationControl::CopyPrompt, "AI Image Prompt");
    kTeamCustomization.setText(
        TeamCustomizationControl::RightsHelp,
        std::string("Rights to a name change are granted at the Minor, Legend, Phenom, and ") +
            "Ultimate class levels. You may file your name change at any time, but name changes " +
            "are enacted only in draft and transactions events as a new season gets underway.");
    kTeamCustomization.setText(TeamCustomizationControl::CityPrefix, teamCityPrefix());
    kTeamCustomization.setText(TeamCustomizationControl::CurrentName, gLeague.gTeamName.value(gLeague.gMyTeam));

    const bool mayRename = gLeague.gNameChangeRights >= 1;
    if (!mayRename) {
        kTeamCustomization.setText(TeamCustomizationControl::Rights, "NO");
        kTeamCustomization.enable(TeamCustomizationControl::NewName, false);
    } else {
        kTeamCustomization.setText(TeamCustomizationControl::Rights, "YES");
        kTeamCustomization.setText(TeamCustomizationControl::NewName, storedNameRequest());
    }
    const bool fixed = teamHasFixedIdentity();
    for (TeamCustomizationControl c :
         {TeamCustomizationControl::Preview, TeamCustomizationControl::Import, TeamCustomizationControl::Apply,
          TeamCustomizationControl::NewName, TeamCustomizationControl::NewNameLabel})
        // without the right the name box stays closed whatever the identity
        kTeamCustomization.enable(c, !fixed && (c != TeamCustomizationControl::NewName || mayRename));
    if (fixed)
        kTeamCustomization.setText(TeamCustomizationControl::Rights, "N/A");

    kTeamCustomization.displayLayer(1);
    kTeamCustomization.select(TeamCustomizationControl::Tabs, 0);
    titleDraw();
}

void filesDropped()
{
    if (!teamLogoAllowed())
        return;
    const std::string files = kit::droppedFiles();
    chooseTeamLogo(files.substr(0, files.find('|')));
}

void exitButton(int cmsg)
{
    if (kTeamCustomization.call(exitButtonClicked, TeamCustomizationControl::Exit, cmsg, gExitLook))
        kit::formClose(kTeamCustomization.name());
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void formEvent(int cmsg);

void design()
{
    using kit::ControlKind;
    kit::setColors(kTeamCustomization.name(), 0, kWindowText, kWindowGround);
    auto make = [](TeamCustomizationControl c, ControlKind kind, const std::string& text, double col, double row,
                   double w, double h, int layer) { kTeamCustomization.create(c, kind, text, col, row, w, h, layer); };
    // layer 0: title strip, pictures and tabs
    make(TeamCustomizationControl::TitlePicture, ControlKind::Picture, "", 1, 0.5, 8, 4, 0);
    kTeamCustomization.call(kit::setPicture, TeamCustomizationControl::TitlePicture,
                            toolbarPicture(MainWindowControl::TeamLogo));
    make(TeamCustomizationControl::Title, ControlKind::Canvas, "", 10, 1, 79, 3, 0);
    make(TeamCustomizationControl::Exit, ControlKind::PictureButton, "", 91, 0.5, 8, 4, 0);
    kTeamCustomization.call(kit::setPicture, TeamCustomizationControl::Exit,
                            toolbarPicture(MainWindowControl::Exit));
    make(TeamCustomizationControl::Tabs, ControlKind::TabStrip, kTabs, 1, 5, 98, 1.75, 0);
    kTeamCustomization.call(kit::setOwnerDrawn, TeamCustomizationControl::Tabs, true);

    // layer 1: the logo
    make(TeamCustomizationControl::LogoLabel, ControlKind::Label, "Team Logo", 2, 7.5, 30, 1, 1);
    make(TeamCustomizationControl::Preview, ControlKind::Canvas, "", 2, 8.75, 30, 7.5, 1);
    make(TeamCustomizationControl::DropHint, ControlKind::Label,
         "Drag a 2:1 ratio (e.g., 200 x 100) logo here or click Import", 2, 16.5, 56, 1, 1);
    make(TeamCustomizationControl::Import, ControlKind::Button, "Import", 34, 8.75, 14, 2, 1);
    kTeamCustomization.call(kit::setOwnerDrawn, TeamCustomizationControl::Import, true);
    kTeamCustomization.setTooltip(TeamCustomizationControl::Import,
                                  "Import a logo file by browsing folders on this computer.");
    make(TeamCustomizationControl::StyleLabel, ControlKind::Label, "Logo Style", 34, 11.5, 24, 1, 1);
    make(TeamCustomizationControl::Style, ControlKind::ComboBox, kStyles, 34, 12.75, 24, 1.5, 1);
    kTeamCustomization.select(TeamCustomizationControl::Style, 0);
    make(TeamCustomizationControl::Utility, ControlKind::Button, "BG UT", 50, 8.75, 8, 1.75, 1);
    kTeamCustomization.show(TeamCustomizationControl::Utility, false);
    make(TeamCustomizationControl::LogoHelp, ControlKind::MultiLineText, "", 60, 7.5, 38, 10.25, 1);
    make(TeamCustomizationControl::PromptLabel, ControlKind::Label, "Generated Prompt", 2, 18.25, 30, 1, 1);
    make(TeamCustomizationControl::Prompt, ControlKind::MultiLineText, "", 2, 19.5, 80, 13.5, 1);
    make(TeamCustomizationControl::CopyPrompt, ControlKind::Button, "Copy to Clipboard", 84, 19.5, 14, 2, 1);

    // layer 2: the name
    make(TeamCustomizationControl::NameLabel, ControlKind::Label, "Current Team Name", 2, 8, 20, 1, 2);
    make(TeamCustomizationControl::CurrentName, ControlKind::Label, "", 23, 8, 50, 1, 2);
    make(TeamCustomizationControl::PrefixLabel, ControlKind::Label, "City Prefix", 2, 10, 20, 1, 2);
    make(TeamCustomizationControl::CityPrefix, ControlKind::Label, "", 23, 10, 50, 1, 2);
    make(TeamCustomizationControl::RightsLabel, ControlKind::Label, "Rights", 2, 12, 20, 1, 2);
    make(TeamCustomizationControl::Rights, ControlKind::TextBox, "", 23, 11.75, 8, 1.5, 2);
    make(TeamCustomizationControl::NewNameLabel, ControlKind::Label, "New Team Name", 2, 14.25, 20, 1, 2);
    make(TeamCustomizationControl::NewName, ControlKind::TextBox, "", 23, 14, 40, 1.5, 2);
    make(TeamCustomizationControl::Apply, ControlKind::Button, "Apply", 65, 13.75, 12, 2, 2);
    kTeamCustomization.setTooltip(TeamCustomizationControl::Apply, "Changes your team name for this league.");
    make(TeamCustomizationControl::RightsHelp, ControlKind::MultiLineText, "", 2, 17, 75, 5, 2);

    // layer 3: the language
    make(TeamCustomizationControl::SuffixLabel, ControlKind::Label, "Team Suffix", 2, 8, 20, 1, 3);
    make(TeamCustomizationControl::Suffix, ControlKind::ComboBox, kSuffixes, 23, 7.75, 30, 1.5, 3);
    kTeamCustomization.select(TeamCustomizationControl::Suffix, 0);

    kTeamCustomization.call(kit::canvasClear, TeamCustomizationControl::Preview); // logoDropAreaClear
    kTeamCustomization.displayLayer(1);
}

// The form's own events.
void formEvent(int cmsg)
{
    switch (cmsg) {
    case kit::EvShown:
        opening();
        break;
    case kit::EvFilesDropped:
        filesDropped();
        break;
    case kit::EvPosted:
        confirmTeamLogo();
        break;
    default: break;
    }
}

void events(int& cid, int& cmsg, int& cval, int&)
{
    switch (static_cast<TeamCustomizationControl>(cid)) {
    case TeamCustomizationControl::Import:
        if (cmsg == kit::EvClick)
            importTeamLogo();
        else if (cmsg == kit::EvOwnerDraw) {
            std::string form = kTeamCustomization.name();
            drawOwnerButton(form, cid, cval, 41, 0, 0);
        }
        break;
    case TeamCustomizationControl::CopyPrompt:
        if (cmsg == kit::EvClick)
            kit::clipboardSetText(gLogoPrompt);
        break;
    case TeamCustomizationControl::Style:
        if (cmsg == kit::EvChange)
            logoPromptBuild();
        break;
    case TeamCustomizationControl::Utility:
        if (cmsg == kit::EvClick)
            FORM21A_Display(kTeamCustomization.name());
        break;
    case TeamCustomizationControl::Apply:
        if (cmsg == kit::EvClick)
            fileNameRequest();
        break;
    case TeamCustomizationControl::Suffix:
        if (cmsg == kit::EvChange)
            teamSuffixChange();
        break;
    case TeamCustomizationControl::Exit:
        exitButton(cmsg);
        break;
    case TeamCustomizationControl::Title:
        if (cmsg == kit::EvOwnerDraw)
            titleDraw();
        break;
    case TeamCustomizationControl::Tabs:
        if (cmsg == kit::EvChange)
            kTeamCustomization.displayLayer(cval + 1);
        else if (cmsg == kit::EvOwnerDraw)
            tabOwnerDraw(cval);
        else if (cmsg == kit::EvEraseBackground)
            tabEraseBackground();
        break;
    case TeamCustomizationControl::DropHint:
    case TeamCustomizationControl::LogoHelp:
    case TeamCustomizationControl::Preview:
    case TeamCustomizationControl::Prompt:
    case TeamCustomizationControl::LogoLabel:
    case TeamCustomizationControl::PromptLabel:
    case TeamCustomizationControl::StyleLabel:
    case TeamCustomizationControl::NameLabel:
    case TeamCustomizationControl::CurrentName:
    case TeamCustomizationControl::RightsLabel:
    case TeamCustomizationControl::Rights:
    case TeamCustomizationControl::NewNameLabel:
    case TeamCustomizationControl::NewName:
    case TeamCustomizationControl::RightsHelp:
    case TeamCustomizationControl::CityPrefix:
    case TeamCustomizationControl::PrefixLabel:
    case TeamCustomizationControl::SuffixLabel:
    case TeamCustomizationControl::TitlePicture:
        break;
    default:
        routeFormEvent(cid, cmsg, formEvent);
        break;
    }
}

} // namespace
} // namespace team_customization_cpp

void FORM21_Display(const std::string& parent)
{
    using namespace team_customization_cpp;
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the window that opened it (the main
    // window, whose toolbar opens it), as every other window of it is
    kit::formCreate(kTeamCustomization.name(), "Team Customization", 0, 0, kWidth, kHeight, "_C", parent);
}

WindowRoute teamCustomizationWindow()
{
    using namespace team_customization_cpp;
    return {kTeamCustomization.name(), design, events, FORM21_Display};
}
