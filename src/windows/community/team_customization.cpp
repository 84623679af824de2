// The team customization window FORM21: its controls, its opening and the
// dispatch of its events. The Logo tab lives in form21_logo.cpp and
// form21_prompt.cpp, the Name and Language tabs in form21_name.cpp.
#include "windows/community/team_customization.h"

#include <map>
#include <mutex>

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
#include "ui/logos.h"
#include "windows/community/team_customization_controls.h"
#include "windows/community/logo_utility.h"

namespace {

const char* const kForm = "FORM21";
const char* const kTabs = " Logo | Name | Language";
const char* const kStyles = "Please Select ...|Traditional Dozidevo|Vintage|Modern|Lettermark|Script|Wordless Emblem";
const char* const kSuffixes = "Dozidevo Club|Dozidevo Team|Dozidevo Squad|Dozidevo Organization";
constexpr double kWidth = 100, kHeight = 34;

int id(Form21 c) { return static_cast<int>(c); }

// The pressed look of the exit button, as pictureButtonPress keeps it.
int gExitLeft = 0, gExitTop = 0, gExitSaved = 0, gExitDown = 0;

// The two toolbar pictures: loaded (or drawn) once per run and reused.
std::mutex gPicturesLock; // guards gPictures
std::map<std::string, std::string> gPictures;

std::string toolbarPicture(const std::string& file, const char* word)
{
    std::lock_guard<std::mutex> g(gPicturesLock);
    auto it = gPictures.find(file);
    if (it != gPictures.end() && kit::pictureExists(it->second))
        return it->second;
    const std::string path = nb_prog_loc + "Graphics\\" + file;
    std::string pic = pictureFileExists(path) ? loadPictureFile(path, 0, 0, true) : std::string();
    if (pic.empty()) {
        // the program's own tile when the picture is not installed
        pic = kit::pictureCreate(64, 64);
        kit::pictureDraw(pic, [&](kit::Surface& s) {
            s.gradient(0, 0, 64, 64, kit::rgb(70, 96, 120), kit::rgb(35, 48, 58));
            s.outline(0, 0, 64, 64, kit::rgb(200, 208, 214));
            kit::TextBox box;
            box.align = kit::Align::Centre;
            s.text(0, 0, 64, 64, word, kit::rgb(240, 240, 240), 0, box);
        });
    }
    gPictures[file] = pic;
    return pic;
}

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

void tabOwnerDraw(int value)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    const bool selected = kit::selectedIndex(kForm, id(Form21::Tabs)) == value;
    s.fill(0, 0, item->width, item->height, selected ? kit::rgb(70, 96, 120) : kit::rgb(210, 214, 218));
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, item->width, item->height, tabCaption(value),
           selected ? kit::rgb(255, 255, 255) : kit::rgb(0, 0, 0), 0, box);
}

void tabEraseBackground()
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (item && item->surface)
        item->surface->fill(0, 0, item->width, item->height, kit::colorValue(15));
}

// The title strip: a gradient in the window's colours with the caption centred.
void Form21_TitleDraw()
{
    int w = 0, h = 0;
    if (!kit::canvasSize(kForm, id(Form21::Title), w, h))
        return;
    kit::canvasDraw(kForm, id(Form21::Title), [w, h](kit::Surface& s) {
        s.gradient(0, 0, w, h, kit::rgb(238, 240, 242), kit::rgb(196, 202, 208));
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(0, 0, w, h, "Team Customization", kit::rgb(35, 48, 58), 0, box);
    }, "Form21_TitleDraw");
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

void centreOverDashboard()
{
    if (!kit::formExists("FORM23"))
        return;
    const kit::Place d = kit::formPlaceOf("FORM23");
    const kit::Place me = kit::formPlaceOf(kForm);
    double col = d.column + (d.width - me.width) / 2, row = d.row + (d.height - me.height) / 2;
    kit::formPlace(kForm, col < 0 ? 0 : col, row < 0 ? 0 : row, me.width, me.height);
}

// The opening (event 87): every control filled afresh from the loaded league.
void form21Open()
{
    kit::setColors(kForm, id(Form21::LogoHelp), 0, 15);
    kit::setColors(kForm, id(Form21::Preview), 0, 15);
    kit::enable(kForm, id(Form21::Utility), false);
    centreOverDashboard();
    kit::formAcceptFiles(kForm, true);
    drawLogoBadge(kForm, id(Form21::Preview), teamLogoFile(gLeague.gMyTeam), gLeague.gTeamName.value(gLeague.gMyTeam));
    kit::setText(kForm, id(Form21::LogoHelp), logoHelpText());
    kit::setText(kForm, id(Form21::CopyPrompt), "AI Image Prompt");
    kit::setText(kForm, id(Form21::RightsHelp),
                 std::string("Rights to a name change are granted at the Minor, Legend, Phenom, and ") +
                     "Ultimate class levels. You may file your name change at any time, but name changes " +
                     "are enacted only in draft and transactions events as a new season gets underway.");
    kit::setText(kForm, id(Form21::CityPrefix), teamCityPrefix());
    kit::setText(kForm, id(Form21::CurrentName), gLeague.gTeamName.value(gLeague.gMyTeam));

    const bool mayRename = gLeague.gNameChangeRights >= 1;
    if (!mayRename) {
        kit::setText(kForm, id(Form21::Rights), "NO");
        kit::enable(kForm, id(Form21::NewName), false);
    } else {
        kit::setText(kForm, id(Form21::Rights), "YES");
        kit::setText(kForm, id(Form21::NewName), form21StoredRequest());
    }
    const bool fixed = teamHasFixedIdentity();
    for (Form21 c : {Form21::Preview, Form21::Import, Form21::Apply, Form21::NewName, Form21::NewNameLabel})
        // without the right the name box stays closed whatever the identity
        kit::enable(kForm, id(c), !fixed && (c != Form21::NewName || mayRename));
    if (fixed)
        kit::setText(kForm, id(Form21::Rights), "N/A");

    kit::displayLayer(kForm, 1);
    kit::selectItem(kForm, id(Form21::Tabs), 0);
    Form21_TitleDraw();
}

void form21Drop()
{
    if (!form21LogoAllowed())
        return;
    const std::string files = kit::droppedFiles();
    form21ChooseLogo(files.substr(0, files.find('|')));
}

void form21Exit(int cmsg)
{
    pictureButtonPress(kForm, id(Form21::Exit), cmsg, gExitLeft, gExitTop, gExitSaved, gExitDown);
    if (cmsg == kit::EvClick)
        kit::formClose(kForm);
}

} // namespace

void FORM21_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Team Customization", 0, 0, kWidth, kHeight, "_C", parent);
}

void FORM21_Design()
{
    using kit::ControlKind;
    auto make = [](Form21 c, ControlKind kind, const std::string& text, double col, double row, double w, double h,
                   int layer) { kit::controlCreate(kForm, id(c), kind, text, col, row, w, h, layer); };
    // layer 0: title strip, pictures and tabs
    make(Form21::TitlePicture, ControlKind::Picture, "", 1, 0.5, 8, 4, 0);
    kit::setPicture(kForm, id(Form21::TitlePicture), toolbarPicture("btn64_tb_logo.bmp", "LOGO"));
    make(Form21::Title, ControlKind::Canvas, "", 10, 1, 79, 3, 0);
    make(Form21::Exit, ControlKind::PictureButton, "", 91, 0.5, 8, 4, 0);
    kit::setPicture(kForm, id(Form21::Exit), toolbarPicture("btn64_tb_exit.bmp", "EXIT"));
    make(Form21::Tabs, ControlKind::TabStrip, kTabs, 1, 5, 98, 1.75, 0);
    kit::setOwnerDrawn(kForm, id(Form21::Tabs), true);

    // layer 1: the logo
    make(Form21::LogoLabel, ControlKind::Label, "Team Logo", 2, 7.5, 30, 1, 1);
    make(Form21::Preview, ControlKind::Canvas, "", 2, 8.75, 30, 7.5, 1);
    make(Form21::DropHint, ControlKind::Label, "Drag a 2:1 ratio (e.g., 200 x 100) logo here or click Import", 2,
         16.5, 56, 1, 1);
    make(Form21::Import, ControlKind::Button, "Import", 34, 8.75, 14, 2, 1);
    kit::setOwnerDrawn(kForm, id(Form21::Import), true);
    kit::setTooltip(kForm, id(Form21::Import), "Import a logo file by browsing folders on this computer.");
    make(Form21::StyleLabel, ControlKind::Label, "Logo Style", 34, 11.5, 24, 1, 1);
    make(Form21::Style, ControlKind::ComboBox, kStyles, 34, 12.75, 24, 1.5, 1);
    kit::selectItem(kForm, id(Form21::Style), 0);
    make(Form21::Utility, ControlKind::Button, "BG UT", 50, 8.75, 8, 1.75, 1);
    kit::show(kForm, id(Form21::Utility), false);
    make(Form21::LogoHelp, ControlKind::MultiLineText, "", 60, 7.5, 38, 10.25, 1);
    make(Form21::PromptLabel, ControlKind::Label, "Generated Prompt", 2, 18.25, 30, 1, 1);
    make(Form21::Prompt, ControlKind::MultiLineText, "", 2, 19.5, 80, 13.5, 1);
    make(Form21::CopyPrompt, ControlKind::Button, "Copy to Clipboard", 84, 19.5, 14, 2, 1);

    // layer 2: the name
    make(Form21::NameLabel, ControlKind::Label, "Current Team Name", 2, 8, 20, 1, 2);
    make(Form21::CurrentName, ControlKind::Label, "", 23, 8, 50, 1, 2);
    make(Form21::PrefixLabel, ControlKind::Label, "City Prefix", 2, 10, 20, 1, 2);
    make(Form21::CityPrefix, ControlKind::Label, "", 23, 10, 50, 1, 2);
    make(Form21::RightsLabel, ControlKind::Label, "Rights", 2, 12, 20, 1, 2);
    make(Form21::Rights, ControlKind::TextBox, "", 23, 11.75, 8, 1.5, 2);
    make(Form21::NewNameLabel, ControlKind::Label, "New Team Name", 2, 14.25, 20, 1, 2);
    make(Form21::NewName, ControlKind::TextBox, "", 23, 14, 40, 1.5, 2);
    make(Form21::Apply, ControlKind::Button, "Apply", 65, 13.75, 12, 2, 2);
    kit::setTooltip(kForm, id(Form21::Apply), "Changes your team name for this league.");
    make(Form21::RightsHelp, ControlKind::MultiLineText, "", 2, 17, 75, 5, 2);

    // layer 3: the language
    make(Form21::SuffixLabel, ControlKind::Label, "Team Suffix", 2, 8, 20, 1, 3);
    make(Form21::Suffix, ControlKind::ComboBox, kSuffixes, 23, 7.75, 30, 1.5, 3);
    kit::selectItem(kForm, id(Form21::Suffix), 0);

    kit::canvasClear(kForm, id(Form21::Preview)); // logoDropAreaClear
    kit::displayLayer(kForm, 1);
}

void FORM21_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<Form21>(cid)) {
    case Form21::Import:
        if (cmsg == kit::EvClick)
            Form21_ImportLogo();
        else if (cmsg == kit::EvOwnerDraw) {
            std::string form = kForm;
            drawOwnerButton(form, cid, cval, 41, 0, 0);
        }
        break;
    case Form21::CopyPrompt:
        if (cmsg == kit::EvClick)
            kit::clipboardSetText(gLogoPrompt);
        break;
    case Form21::Style:
        if (cmsg == kit::EvChange)
            logoPromptBuild();
        break;
    case Form21::Utility:
        if (cmsg == kit::EvClick)
            FORM21A_Display("Form21");
        break;
    case Form21::Apply:
        if (cmsg == kit::EvClick)
            Form21_NameRequest();
        break;
    case Form21::Suffix:
        if (cmsg == kit::EvChange)
            Form21_SuffixChange();
        break;
    case Form21::Exit: form21Exit(cmsg); break;
    case Form21::Title:
        if (cmsg == kit::EvOwnerDraw)
            Form21_TitleDraw();
        break;
    case Form21::Tabs:
        if (cmsg == kit::EvChange)
            kit::displayLayer(kForm, cval + 1);
        else if (cmsg == kit::EvOwnerDraw)
            tabOwnerDraw(cval);
        else if (cmsg == kit::EvEraseBackground)
            tabEraseBackground();
        break;
    case Form21::DropHint:
    case Form21::LogoHelp:
    case Form21::Preview:
    case Form21::Prompt:
    case Form21::LogoLabel:
    case Form21::PromptLabel:
    case Form21::StyleLabel:
    case Form21::NameLabel:
    case Form21::CurrentName:
    case Form21::RightsLabel:
    case Form21::Rights:
    case Form21::NewNameLabel:
    case Form21::NewName:
    case Form21::RightsHelp:
    case Form21::CityPrefix:
    case Form21::PrefixLabel:
    case Form21::SuffixLabel:
    case Form21::TitlePicture: break;
    default:
        if (cid == 0)
            Form21_LogoUpload(cid, cmsg, cval, cancel);
        break;
    }
}

void Form21_LogoUpload(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvShown: form21Open(); break;
    case kit::EvFilesDropped: form21Drop(); break;
    case kit::EvPosted:
        (void)cval;
        form21ConfirmLogo();
        break;
    default: break;
    }
}
