// The main window's toolbar: picture buttons that open the other windows,
// their pressed look, tooltips and pictures.
#include <map>
#include <mutex>
#include <vector>

#include "frame/admin.h"
#include "frame/globals.h"
#include "platform/strings.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/richtext.h"
#include "server/chat.h"
#include "windows/ballparks/ballpark_operations.h"
#include "windows/community/chat_support.h"
#include "windows/community/team_customization.h"
#include "windows/manager/manager_controls.h"
#include "windows/office/award_voting.h"
#include "windows/office/team_finances.h"
#include "windows/portal/settings_window.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_handlers.h"
#include "windows/replay/box_score_viewer.h"
#include "windows/replay/replay_viewer.h"
#include "windows/reports/season_records.h"
#include "windows/reports/statistical_reports.h"

namespace main_window_toolbar_cpp {
namespace {

using C = MainWindowControl;
const char* const kForm = kMainWindow.formName();

struct ToolbarButton {
    MainWindowControl control;
    const char* picture; // in the kit's picture folder
    const char* label;   // the word of the program's own drawing when the picture is missing
    const char* glyph;   // its pattern
    bool left;           // anchored left (else right)
    const char* tooltip;
};

// In the order of their groups: the left group from column 0.25, the right
// group ending at column 148.75.
const ToolbarButton kButtons[] = {
    {C::Exit, "btn64_tb_exit.bmp", "EXIT", "ARROWLT", true, "Exit to Portal"},
    {C::Manager, "btn64_tb_manager.bmp", "MANAGER", "GRID", true,
     "Manager Suite: Configure lineups, rotations, trades, rosters, and club operations"},
    {C::Finances, "btn64_tb_ledger.bmp", "LEDGER", "HATCH", true,
     "Monitor revenues, expenses, payroll, and the long-term health of your franchise"},
    {C::Ballparks, "btn64_tb_ballparks.bmp", "PARKS", "DIAGONAL", true,
     "Analyze ballpark effects, browse available venues, and oversee your franchise's home field."},
    {C::Workbench, "btn64_tb_workbench.bmp", "WORKBENCH", "PLUS", true,
     "Research players and evaluate talent across dozidevo history"},
    {C::Awards, "btn64_tb_awards.bmp", "AWARDS", "STAR", true, "See award candidates and cast your vote"},
    {C::Stats, "btn64_tb_stats.bmp", "STATS", "GRID", true,
     "Unlock powerful reports, historical insights, and advanced dozidevo analysis."},
    {C::BoxScores, "btn64_tb_boxscores.bmp", "BOX SCORES", "CHECKER", true,
     "Relive the day's action with traditional dozidevo box scores and game summaries"},
    {C::Replays, "btn64_tb_replays.bmp", "REPLAYS", "ARROWRT", true,
     "Step back into the action and experience games as they unfolded"},
    {C::Records, "btn64_tb_records.bmp", "RECORDS", "BIG_ARROWUP", true,
     "Dozidevo remembers. Explore the enduring records of your league"},
    {C::Videos, "btn64_tb_videos.bmp", "VIDEOS", "ARROWRT", false,
     "HLX Videos - Tutorials, Tips and Sim Experiences"},
    {C::Chat, "btn64_tb_chat.bmp", "CHAT", "DOT", false,
     "Connect with fellow owners through league discussion, trade talks, and community updates"},
    {C::TeamLogo, "btn64_tb_logo.bmp", "LOGO", "BIG_RRECT", false, "Customize your team"},
    {C::Settings, "btn64_tb_settings.bmp", "SETTINGS", "GRIP", false,
     "Fine-tune application preferences, display options, and simulation settings"},
    {C::Guide, "btn64_tb_guide.bmp", "GUIDE", "CHECK", false,
     "Your companion to mastering the depth and strategy of Halcyra Sim Dozidevo"},
    {C::Website, "btn64_tb_website.bmp", "WEBSITE", "LIGHT", false, "Connect to our Official Website"},
};

constexpr double kLeftColumns[] = {0.25, 10.5, 18.375, 26.25, 34.125, 42, 52, 59.875, 67.75, 75.625};
constexpr double kRightStep = 7.9;    // 109.25 to 148.75 in six buttons
constexpr double kRightLast = 148.75; // column of the last button of a 157-column window

// The pressed look of each button: place and state as pictureButtonPress keeps them.
struct PressState {
    int left = 0, top = 0, saved = 0, down = 0;
};
std::map<C, PressState> gPress;

// The toolbar pictures: loaded (or drawn) at the first design, kept for the run.
std::mutex gPicturesLock; // guards gPictures
std::map<C, std::string> gPictures;


const ToolbarButton* buttonOf(C control)
{
    for (const ToolbarButton& b : kButtons)
        if (b.control == control)
            return &b;
    return nullptr;
}

// A 64 x 64 tile: the program's own toolbar picture of the button.
std::string drawnPicture(const ToolbarButton& b)
{
    const std::string pic = kit::pictureCreate(64, 64);
    const std::string label = b.label, glyph = b.glyph;
    kit::pictureDraw(pic, [&](kit::Surface& s) {
        s.gradient(0, 0, 64, 64, kit::rgb(40, 54, 66), kit::rgb(20, 28, 36));
        s.outline(2, 2, 62, 62, kit::rgb(88, 108, 122), 1, kit::Shape::Rounded, 8);
        s.solid(18, 8, 46, 36, kit::rgb(198, 168, 82), kit::rgb(34, 46, 58), kit::Shape::Ellipse);
        s.pattern(glyph, 24, 14, 40, 30, kit::rgb(230, 206, 140), kit::rgb(34, 46, 58));
        const kit::ScratchFont scratch("Segoe UI", label.size() > 8 ? 6 : 7, "B");
        const int font = scratch.number();
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(1, 40, 63, 58, label, kit::rgb(226, 232, 238), font, box);
    });
    return pic;
}

std::string toolbarPicture(const ToolbarButton& b)
{
    std::lock_guard<std::mutex> g(gPicturesLock);
    auto it = gPictures.find(b.control);
    if (it != gPictures.end() && kit::pictureExists(it->second))
        return it->second;
    const std::string file = nb_prog_loc + "Graphics\\" + b.picture;
    std::string pic = pictureFileExists(file) ? loadPictureFile(file, 0, 0, true) : std::string();
    if (pic.empty())
        pic = drawnPicture(b);
    gPictures[b.control] = pic;
    return pic;
}

// A page on the web in the desktop's browser; without one the owner is told,
// with the address to open by hand.
void linkButton(int cid, int cmsg)
{
    if (cmsg != kit::EvClick)
        return;
    const C control = static_cast<C>(cid);
    const char* title = control == C::Videos ? "HLX Videos" : control == C::Guide ? "Strategy Guide" : "Official Website";
    openLinkOrSay(kForm, title, form2LinkAddress(control));
}


// A click on the toolbar makes the main window the active one, and the window
// system (a window manager, or the program without one) raises it over the
// manager controls standing in front of it. A button that opens or brings
// forward another window puts them, with the windows they own (the card the
// planner opened), back in front first: the window it opens stands over them
// and they are not buried under the main window.
void keepManagerControlsInFront(int cmsg)
{
    const std::string manager = kManagerControls.name();
    if (cmsg != kit::EvClick || !kit::formExists(manager) || !kit::formVisible(manager) ||
        kit::formMinimised(manager))
        return;
    // the windows they own after them, lowest first, so that each stays over them as it stood
    std::vector<std::string> owned;
    for (const std::string& f : kit::formStackOrder())
        if (upperAscii(kit::formParent(f)) == upperAscii(manager) && kit::formVisible(f) && !kit::formMinimised(f))
            owned.insert(owned.begin(), f);
    kit::formBringForward(manager);
    for (const std::string& f : owned)
        kit::formBringForward(f);
}

} // namespace
} // namespace main_window_toolbar_cpp

std::string form2ToolbarPictureOf(MainWindowControl control)
{
    using namespace main_window_toolbar_cpp;
    const ToolbarButton* b = buttonOf(control);
    return b ? toolbarPicture(*b) : std::string();
}

bool form2ToolbarOffers(MainWindowControl control)
{
    using namespace main_window_toolbar_cpp;
    switch (control) {
    case C::Exit:
    case C::Finances:
    case C::Awards:
    case C::Videos:
    case C::Website:
    case C::Guide:
    case C::Settings:
    case C::TeamLogo:
    case C::Archive:
    case C::Chat:
    case C::Manager:
    case C::BoxScores:
    case C::Stats:
    case C::Replays:
    case C::Records:
    case C::Ballparks: return true;
    // the windows of the modules that come later, once start-up has their services
    case C::Workbench: return moduleReady(moduleServices().workbench);
    default: return false;
    }
}

std::string form2Tooltip(MainWindowControl control)
{
    using namespace main_window_toolbar_cpp;
    if (const ToolbarButton* b = buttonOf(control))
        return b->tooltip;
    switch (control) {
    case C::Archive: return "Sim Results Archive";
    case C::Bulb: return "A lit (yellow) bulb indicates that a packet is ready for download";
    case C::GetResults: return "Get the latest results!";
    case C::LeagueCombo: return "Select a League";
    case C::TeamCombo: return "Select a Team";
    default: return "";
    }
}

void form2ToolbarCreate()
{
    using namespace main_window_toolbar_cpp;
    for (const ToolbarButton& b : kButtons) {
        if (!form2ToolbarOffers(b.control))
            continue;
        kMainWindow.create(b.control, kit::ControlKind::PictureButton, "", 0, 0.3125, 8, 4);
        kMainWindow.call(kit::setPicture, b.control, toolbarPicture(b));
        kMainWindow.setTooltip(b.control, b.tooltip);
        gPress[b.control] = PressState{};
    }
    form2ToolbarPlace(157);
}

void form2ToolbarPlace(double formWidth)
{
    using namespace main_window_toolbar_cpp;
    int left = 0;
    int right = 0;
    for (const ToolbarButton& b : kButtons)
        if (!b.left && form2ToolbarOffers(b.control))
            ++right;
    const double lastColumn = kRightLast + (formWidth - 157);
    for (const ToolbarButton& b : kButtons) {
        if (!form2ToolbarOffers(b.control))
            continue;
        double column = 0;
        if (b.left)
            column = kLeftColumns[left++];
        else
            column = lastColumn - kRightStep * --right;
        kMainWindow.place(b.control, column, 0.3125, 8, 4);
    }
}

void form2ToolbarPress(int cid, int cmsg)
{
    using namespace main_window_toolbar_cpp;
    auto it = gPress.find(static_cast<C>(cid));
    if (it == gPress.end())
        return;
    PressState& p = it->second;
    pictureButtonPress(kForm, cid, cmsg, p.left, p.top, p.saved, p.down);
}

std::string form2LinkAddress(MainWindowControl control)
{
    using namespace main_window_toolbar_cpp;
    const char* name = "";
    const char* fallback = "";
    switch (control) {
    case C::Videos:
        name = "videos_url";
        fallback = "https://www.youtube.com/@halcyrasim";
        break;
    case C::Website:
        name = "website_url";
        fallback = "https://www.halcyrasim.com/products";
        break;
    case C::Guide:
        name = "guide_url";
        fallback = "https://www.halcyrasim.com/guide";
        break;
    default: return "";
    }
    const std::string set = programSetting(name);
    return set.empty() ? fallback : set;
}

void Form2_Videos(int& cid, int& cmsg, int&, int&)
{
    using namespace main_window_toolbar_cpp;
    form2ToolbarPress(cid, cmsg);
    linkButton(cid, cmsg);
}

void Form2_Website(int& cid, int& cmsg, int&, int&)
{
    using namespace main_window_toolbar_cpp;
    form2ToolbarPress(cid, cmsg);
    linkButton(cid, cmsg);
}

void Form2_Guide(int& cid, int& cmsg, int&, int&)
{
    using namespace main_window_toolbar_cpp;
    form2ToolbarPress(cid, cmsg);
    linkButton(cid, cmsg);
}

void Form2_Settings(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    if (cmsg == kit::EvClick)
        FORM16_Display("Form2");
}

void Form2_TeamLogo(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    if (cmsg == kit::EvClick)
        FORM21_Display("Form2");
}

void Form2_Manager(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    if (cmsg == kit::EvClick)
        openManagerControls();
}

void Form2_Finances(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    if (cmsg == kit::EvClick)
        FORM42_Display("Form2");
}

void Form2_Awards(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    if (cmsg == kit::EvClick)
        FORM46_Display("");
}

void Form2_BoxScores(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    if (cmsg == kit::EvClick)
        openBoxScoreViewerFromMain();
}

void Form2_Records(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    if (cmsg == kit::EvClick)
        FORM48_Display("Form2");
}

void Form2_Stats(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    if (cmsg == kit::EvClick)
        openStatisticalReports();
}

void Form2_Ballparks(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    if (cmsg == kit::EvClick)
        FORM41_Display("Form2");
}

void Form2_Replays(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    if (cmsg == kit::EvClick)
        openReplayViewerFromMain(); // the box score viewer closes first
}

void Form2_ModuleButton(int& cid, int& cmsg, int&, int&)
{
    using namespace main_window_toolbar_cpp;
    form2ToolbarPress(cid, cmsg);
    const C control = static_cast<C>(cid);
    if (cmsg != kit::EvClick || !form2ToolbarOffers(control))
        return;
    keepManagerControlsInFront(cmsg);
    const ModuleServices& s = moduleServices();
    switch (control) {
    case C::Workbench: s.workbench("Form2", ""); break; // on the owner's roster
    default: break;
    }
}

void Form2_Chat(int& cid, int& cmsg, int&, int&)
{
    form2ToolbarPress(cid, cmsg);
    if (cmsg != kit::EvClick)
        return;
    if (kit::formExists("FORM19")) {
        // a chat behind another window, or minimised, comes forward; only the
        // chat the owner sees closes (as its own button, not while its poll runs)
        if (!kit::formInSightAsClicked("FORM19")) {
            main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
            chatComeForward();
        }
        else if (gChatBusy.load() == 0)
            kit::formClose("FORM19");
        return;
    }
    main_window_toolbar_cpp::keepManagerControlsInFront(cmsg);
    chatResetState();
    FORM19_Display("Form1");
}
