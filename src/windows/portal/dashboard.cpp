#include "windows/portal/dashboard.h"

#include <algorithm>
#include <ctime>

#include "engines/stats/newsflash.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "frame/globals.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "server/leagueloader.h"
#include "windows/portal/almanac.h"
#include "windows/portal/charter.h"
#include "windows/portal/datepage.h"
#include "windows/portal/date_strip.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/managersdesk.h"
#include "windows/portal/notebook.h"
#include "windows/portal/rotator.h"

std::string gPortalPic;

namespace {

const char* const kForm = "FORM23";
constexpr int kBannerFont = 790;
constexpr int kRotatorTickTimer = 1;    // the rotator's 100 ms step
constexpr int kRotatorRestartTimer = 2; // the check that starts it again
constexpr int kTickMs = 100;
constexpr int kRestartMs = 1000;

DashboardServices gServices;
int gPage = 1;

int id(Form23 c) { return static_cast<int>(c); }

std::string labelText(std::string s)
{
    std::replace(s.begin(), s.end(), '|', '\n');
    return s;
}

// Colours the dashboard names that the palette may not define yet.
void dashboardColours()
{
    struct Fixed {
        int number, r, g, b;
    };
    static const Fixed kColours[] = {{31, 92, 112, 132}, {36, 46, 46, 46}, {40, 68, 68, 68},
                                     {41, 70, 116, 172}, {42, 36, 46, 56}, {102, 22, 30, 38}};
    for (const auto& c : kColours)
        if (!kit::colorDefined(c.number))
            kit::defineColor(c.number, c.r, c.g, c.b);
    if (!kit::colorDefined(32))
        kit::defineSystemColor(32, 4);
}

struct Spec {
    Form23 control;
    kit::ControlKind kind;
    const char* text;
    double column, row, width, height;
    int layer;
    bool loading = false;
};

using K = kit::ControlKind;

// Page backgrounds first, so that the page's other controls lie over them;
// then every control in ascending number order.
const Spec kBackgrounds[] = {
    {Form23::DatePager, K::Pager, "", 0.5, 18.75, 113, 10, 1},
    {Form23::RotatorBand, K::Canvas, "", 0.5, 29.25, 113, 8.5, 1},
    {Form23::DeskBackground, K::Canvas, "", 0, 3.75, 114, 34.25, 2},
    {Form23::DeskLeftPanel, K::Canvas, "", 1, 4.5, 55, 33, 2},
    {Form23::DeskRightPanel, K::Canvas, "", 57, 4.5, 56, 33, 2},
    {Form23::CharterBackground, K::Canvas, "", 0, 3.75, 114, 34.25, 4},
};

const Spec kControls[] = {
    {Form23::Stadium, K::Canvas, "", 0.5, 4.25, 45, 11, 1},
    {Form23::RotatorPause, K::Button, "{{RRECT}}", 34, 32.75, 3.5, 1.75, 1},
    {Form23::RotatorTitle, K::Label, "Latest Scores", 38, 29.6, 37.75, 1.25, 1},
    {Form23::RotatorPlay, K::Button, "{{SAME_ARROWRT}}", 76.25, 32.75, 3.5, 1.75, 1},
    {Form23::CalendarBar, K::Slider, "0", 90, 16.9, 23.5, 1.5, 1},
    {Form23::Rotator, K::Canvas, "", 38, 31, 37.75, 5.75, 1},
    {Form23::Trophy, K::Canvas, "", 96, 4.25, 17.5, 11, 1},
    {Form23::CalendarHeading, K::Label, "CALENDAR OF SIM EVENTS", 0.5, 17.1, 50, 1.25, 1},
    {Form23::Birthdays, K::Label, "Label  40", 0.5, 15.6, 113, 1.25, 1},
    {Form23::PortalPicture, K::Canvas, "", 46, 4.25, 30, 11, 1},
    {Form23::Champion, K::Label, "|Current Champion||Hoboken", 76.5, 4.25, 19, 11, 1},
    {Form23::Briefing, K::MultiLineText, "", 2, 6.75, 52, 11, 2},
    {Form23::NotebookSave, K::Button, "Save", 80, 5, 5, 1.5, 2},
    {Form23::GradeCaption, K::Label, "Team Manager Grade", 2, 18.4, 40, 1.25, 2},
    {Form23::Grade, K::TextBox, "A-", 44, 18.1, 10, 1.5, 2},
    {Form23::NotebookErase, K::Button, "Erase All", 100, 35.2, 12.5, 1.5, 2},
    {Form23::NotebookFontText, K::TextBox, "", 99.5, 5, 13, 1.5, 2},
    {Form23::NotebookTitle, K::Label, "Desk Notes", 58, 5.2, 20, 1.25, 2},
    {Form23::NotebookCut, K::Button, "Cut", 85.5, 5, 5, 1.5, 2},
    {Form23::ClassLevel, K::Canvas, "", 2, 22, 52, 12, 2},
    {Form23::NotebookPaste, K::Button, "Paste", 91, 5, 5, 1.5, 2},
    {Form23::NotebookFont, K::Button, "f", 96.5, 5, 2.5, 1.5, 2},
    {Form23::OwnerPoints, K::Label, "username", 2, 34.6, 52, 1.25, 2},
    {Form23::CareerBand, K::Canvas, "", 2, 20.25, 52, 1.5, 2},
    {Form23::Notebook, K::MultiLineText, "", 58, 7, 54.5, 27.75, 2},
    {Form23::BriefingTitle, K::Label, "Manager Briefing", 2, 5.2, 52, 1.25, 2},
    {Form23::CharterList, K::ListView, "Category{28}{L}|Setting{67}{L}", 1, 6.75, 112, 24, 4, true},
    {Form23::CharterBand, K::Canvas, "", 1, 4.5, 112, 1.75, 4},
    {Form23::VoteText, K::Label, "Label  5", 1, 32.6, 97, 3, 4},
    {Form23::Vote, K::Button, "Vote", 100, 33, 12.5, 1.75, 4},
    {Form23::CharterNote, K::Label,
     "* Players debuting within this year span are eligible so long as they meet standard criteria for HLX pools.",
     1, 31, 112, 1.25, 4},
    {Form23::NotebookLayer, K::Button, "Notebook", 1, 5, 10, 1.5, 5},
    {Form23::GlossaryList, K::ListView, "%EZ_Loading", 57.5, 6, 56, 31.5, 7, true},
    {Form23::GlossaryBand, K::Canvas, "", 57.5, 4.5, 56, 1.5, 7},
    {Form23::SymbolList, K::ListView, "%EZ_Loading", 0.5, 6, 56, 31.5, 7, true},
    {Form23::SymbolBand, K::Canvas, "", 0.5, 4.5, 56, 1.5, 7},
    {Form23::UniversePager, K::Canvas, "", 0.5, 4.25, 113, 33.5, 9},
    {Form23::NewsThread, K::Label, "News Thread ...", 1, 5, 20, 1.25, 10},
    {Form23::PageCalendar, K::Button, "Sim Calendar", 0.5, 0.25, 12.875, 1.5, 0},
    {Form23::TeamBanner, K::Canvas, "", 0.5, 1.9, 87, 1.75, 0},
    {Form23::LeagueBand, K::Canvas, "", 87.5, 1.9, 26, 1.75, 0},
    {Form23::PageDesk, K::Button, "Manager's Desk", 50.5, 0.25, 12.875, 1.5, 0},
    {Form23::PageCharter, K::Button, "League Charter", 75.5, 0.25, 12.875, 1.5, 0},
    {Form23::PageAlmanac, K::Button, "Almanac", 100.5, 0.25, 12.875, 1.5, 0},
    {Form23::PageUniverse, K::Button, "Universe", 25.5, 0.25, 12.875, 1.5, 0},
};

void create(const Spec& s)
{
    if (s.loading)
        kit::allowLoadingEvents(true);
    const std::string text = s.kind == K::Label ? labelText(s.text) : std::string(s.text);
    kit::controlCreate(kForm, id(s.control), s.kind, text, s.column, s.row, s.width, s.height, s.layer);
}

// A title band: a gradient from black to the background colour over the
// whole control, the title over it.
void titleBandDraw(Form23 band, const std::string& title, int textColour, int font, kit::Align align)
{
    int W = 0, H = 0;
    kit::canvasSize(kForm, id(band), W, H);
    const kit::Colour from = kit::colorValue(0), to = kit::colorValue(102), ink = kit::colorValue(textColour);
    kit::canvasDraw(kForm, id(band), [=](kit::Surface& s) {
        s.gradient(0, 0, W, H, from, to, true);
        if (title.empty())
            return;
        kit::TextBox box;
        box.align = align;
        box.ellipsis = true;
        s.text(align == kit::Align::Left ? 4 : 0, 0, W, H, title, ink, font, box);
    });
}

void drawBands()
{
    const std::string alias = gLeagueAlias;
    titleBandDraw(Form23::RotatorBand, "", 15, 0, kit::Align::Centre);
    titleBandDraw(Form23::CareerBand, "Career Progress", 600, 0, kit::Align::Centre);
    titleBandDraw(Form23::CharterBand, "Current Charter for the " + alias + " League", 15, 0, kit::Align::Centre);
    titleBandDraw(Form23::GlossaryBand, " Glossary", 15, 0, kit::Align::Left);
    titleBandDraw(Form23::SymbolBand, " Symbols", 15, 0, kit::Align::Left);
    titleBandDraw(Form23::TeamBanner,
                  teamBannerTitle(gLeague.gTeamName.value(gLeague.gMyTeam), gTeamSuffix, alias), 749, kBannerFont,
                  kit::Align::Centre);
    titleBandDraw(Form23::LeagueBand, "", 749, kBannerFont, kit::Align::Centre);
}

void drawPageBackgrounds()
{
    for (Form23 c : {Form23::DeskBackground, Form23::CharterBackground})
        if (sizeToCanvas_(kForm, id(c), nb_prog_loc + "skn\\front_officeBg.jpg", 0, "", "") == 0) {
            int W = 0, H = 0;
            kit::canvasSize(kForm, id(c), W, H);
            const kit::Colour back = kit::colorValue(752), rule = kit::colorValue(753);
            kit::canvasDraw(kForm, id(c), [=](kit::Surface& s) {
                s.fill(0, 0, W, H, back);
                for (int y = 0; y < H; y += 24)
                    s.line(0, y, W, y, rule);
            });
        }
    themedPanel(kForm, id(Form23::DeskRightPanel), 0, -1);
    themedPanel(kForm, id(Form23::DeskLeftPanel), 0, -1);
    // the date page's pager shows the same ground around its page
    kit::setColors(kForm, id(Form23::DatePager), 15, 102);
    for (Form23 c : {Form23::UniversePager}) {
        int W = 0, H = 0;
        kit::canvasSize(kForm, id(c), W, H);
        const kit::Colour back = kit::colorValue(102);
        kit::canvasDraw(kForm, id(c), [=](kit::Surface& s) { s.fill(0, 0, W, H, back); });
    }
}

// A picture canvas without its picture shows the page's dark ground.
void pictureGround(Form23 canvas)
{
    int W = 0, H = 0;
    kit::canvasSize(kForm, id(canvas), W, H);
    const kit::Colour back = kit::colorValue(752), rule = kit::colorValue(753);
    kit::canvasDraw(kForm, id(canvas), [=](kit::Surface& s) {
        s.fill(0, 0, W, H, back);
        s.outline(0, 0, W, H, rule);
    });
}

void drawPictures()
{
    sizeToCanvas_(kForm, id(Form23::Stadium), nb_prog_loc + "xgr\\ai_stadium_1.jpg", 0, "", "");
    gPortalPic = dashboardPortalPicture(gLeagueAlias, gLeague.gCustomLeague);
    if (gServices.portalImage && !gServices.portalImage(gPortalPic).empty())
        sizeToCanvas_(kForm, id(Form23::PortalPicture), nb_data_loc + "portal\\" + gPortalPic, 0, "", "");
    if (gServices.portalImage && !gServices.portalImage("trophy.jpg").empty())
        sizeToCanvas_(kForm, id(Form23::Trophy), nb_data_loc + "portal\\trophy.jpg", 0, "", "");
}

void pageButtonDraw(int control)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item)
        return;
    std::string form = kForm;
    drawOwnerButton(form, control, 0, pageOfButton(control) == gPage ? 31 : 41, 0, 0);
}

// Pause and Play: a square and an arrow drawn in the button.
void rotatorButtonDraw(int control)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    s.fill(0, 0, item->width, item->height, kit::colorValue(31));
    s.outline(0, 0, item->width, item->height, kit::colorValue(40));
    s.pattern(control == id(Form23::RotatorPause) ? "RRECT" : "ARROWRT", 4, 4, item->width - 4, item->height - 4,
              kit::colorValue(0), kit::colorValue(31));
}

void refresh()
{
    drawPictures();
    std::string answer = gServices.championBanner ? gServices.championBanner(gLeagueAlias) : std::string();
    kit::setText(kForm, id(Form23::Champion), labelText(championBannerText(answer)));
    // the league band carries the league's name (its painter prints none)
    kit::setText(kForm, id(Form23::LeagueBand), replaceAll(gLeagueAlias, "Custom_", ""));
    managersDeskRefresh();
    kit::post(kForm, id(Form23::CharterList), kit::EvPosted, 1);
    kit::setText("FORM2", 270, gLeague.gTeamName.value(gLeague.gMyTeam) + " loaded.");
    kit::setText(kForm, id(Form23::VoteText), charterVoteText(gLeague.gLgConfigVote, gLeagueAlias));
    kit::setText(kForm, id(Form23::CharterBand), " " + gLeagueAlias + " League Current Configuration");
    drawBands();
    kit::setColors(kForm, id(Form23::RotatorBand), 15, 102);
    kit::setColors(kForm, id(Form23::CalendarBar), 15, 42);
    kit::setColors(kForm, id(Form23::OwnerPoints), 600, 752);
    calendarBarReset();
    kit::enable(kForm, id(Form23::Vote), gLeague.gLgConfigVote == "Y");
    kit::setColors(kForm, id(Form23::RotatorTitle), 749, 102);
    kit::post(kForm, id(Form23::ClassLevel), kit::EvPosted, 1);
}

void start()
{
    const kit::Place p = kit::formPlaceOf(kForm);
    kit::formSetMinMax(kForm, p.width, p.height, 999, 999);
    kit::defineFont(kBannerFont, "Agency FB", 20, "B");
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    kit::setText(kForm, id(Form23::Birthdays), todaysBirthdaysLine(local.tm_mon + 1, local.tm_mday));
    notebookLoad();
    kit::setColors(kForm, id(Form23::CalendarHeading), 749, 752);
    kit::setColors(kForm, id(Form23::Champion), 749, 752);
    kit::setColors(kForm, id(Form23::Birthdays), 749, 752);
    kit::setColors(kForm, id(Form23::Briefing), 8, 752);
    kit::setColors(kForm, id(Form23::Grade), 749, 752);
    for (Form23 c : {Form23::GradeCaption, Form23::BriefingTitle, Form23::NotebookTitle})
        kit::setColors(kForm, id(c), 749, -1);
    FORM12_Display(kForm, id(Form23::DatePager));
    if (gServices.displayUniverse)
        gServices.displayUniverse();
    if (gLeague.gCustomLeague != 1) {
        showDashboardPage(1);
        kit::enable(kForm, id(Form23::PageDesk), true);
    } else {
        if (gServices.refreshUniverse)
            gServices.refreshUniverse();
        showDashboardPage(9);
        gDashboardState = 1;
        kit::enable(kForm, id(Form23::PageDesk), false);
    }
    drawPageBackgrounds();
    pictureGround(Form23::PortalPicture);
    pictureGround(Form23::Trophy);
    kit::timerStart(kForm, kRotatorTickTimer, kTickMs);
    kit::timerStart(kForm, kRotatorRestartTimer, kRestartMs);
    kit::post(kForm, 0, kit::EvPosted, 1);
}

} // namespace

void setDashboardServices(DashboardServices services) { gServices = std::move(services); }

std::string dashboardPortalPicture(const std::string& alias, int customLeague)
{
    if (customLeague == 1)
        return "Custom.jpg";
    return replaceAll(alias, " ", "-") + ".jpg";
}

std::string championBannerText(const std::string& answer)
{
    const size_t colon = answer.find(':');
    const std::string f1 = answer.substr(0, colon);
    std::string f2;
    if (colon != std::string::npos) {
        const size_t next = answer.find(':', colon + 1);
        f2 = answer.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    }
    const char bullet = static_cast<char>(149);
    return "|" + f1 + " Champion" + "||" + bullet + "  " + f2 + "  " + bullet;
}

std::string todaysBirthdaysLine(int month, int day)
{
    return " Today's Birthdays: " + birthdaysShownText(gBirthdays.value(month, day));
}

std::string teamBannerTitle(const std::string& teamName, const std::string& suffix, const std::string& alias)
{
    const char bullet = static_cast<char>(149);
    return upperAscii(teamName + " " + suffix + "  " + bullet + "  " + alias + " " + "League");
}

std::string dashboardPictureFolder() { return nb_prog_loc + "Graphics\\"; }

int dashboardPage() { return gPage; }

int pageOfButton(int control)
{
    switch (static_cast<Form23>(control)) {
    case Form23::PageCalendar: return 1;
    case Form23::PageDesk: return 2;
    case Form23::PageCharter: return 4;
    case Form23::PageAlmanac: return 7;
    case Form23::PageUniverse: return 9;
    default: return 0;
    }
}

void showDashboardPage(int layer)
{
    gPage = layer;
    gDashboardLayer = layer;
    kit::displayLayer(kForm, layer);
    for (Form23 b : {Form23::PageCalendar, Form23::PageDesk, Form23::PageCharter, Form23::PageAlmanac,
                     Form23::PageUniverse})
        kit::setText(kForm, id(b), kit::controlText(kForm, id(b))); // repaint with the new check state
}

void FORM23_Display(const std::string& parent, double column, double row)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "", column, row, 114, 38, "CK{MDI-C}", parent);
}

void FORM23_Design()
{
    dashboardColours();
    for (const Spec& s : kBackgrounds)
        create(s);
    for (const Spec& s : kControls) {
        create(s);
        switch (s.control) {
        case Form23::ClassLevel: Form23_Canvas2_Draw(); break;
        case Form23::Notebook: notebookSetText(0, ""); break;
        case Form23::CharterList: charterFill(); break;
        case Form23::GlossaryList: glossaryFill(); break;
        case Form23::SymbolList: symbolsFill(); break;
        default: break;
        }
    }
    for (Form23 c : {Form23::RotatorPause, Form23::RotatorPlay, Form23::PageCalendar, Form23::PageDesk,
                     Form23::PageCharter, Form23::PageAlmanac, Form23::PageUniverse})
        kit::setOwnerDrawn(kForm, id(c), true);
    for (Form23 c : {Form23::CharterList, Form23::GlossaryList, Form23::SymbolList})
        kit::lvSetOwnerDraw(kForm, id(c), true);
    for (Form23 c : {Form23::PageCalendar, Form23::CalendarBar, Form23::DatePager, Form23::RotatorPause,
                     Form23::RotatorPlay, Form23::ClassLevel, Form23::Vote, Form23::NotebookSave, Form23::NotebookCut,
                     Form23::NotebookPaste, Form23::NotebookFont, Form23::NotebookErase})
        kit::setTooltip(kForm, id(c), " ");
    kit::displayLayer(kForm, 1);
}

void FORM23_Start(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvCreating: gPortalPic = dashboardPortalPicture(gLeagueAlias, gLeague.gCustomLeague); break;
    case kit::EvStarted: kit::formShow(kForm, true); break;
    case kit::EvShown: start(); break;
    case kit::EvPosted:
        if (cval < 99)
            refresh();
        break;
    case kit::EvSize:
        kit::post(kForm, id(Form23::ClassLevel), kit::EvPosted, 1);
        drawPictures();
        drawPageBackgrounds();
        drawBands();
        break;
    case kit::EvCloseRequest: cancel = 1; break;
    case kit::EvClose:
        rotatorStop();
        kit::freeFont(kBannerFont);
        notebookSave();
        break;
    default: break;
    }
}

void FORM23_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cmsg == kit::EvTimer && cid == kRotatorTickTimer) {
        rotatorTick();
        return;
    }
    if (cmsg == kit::EvTimer && cid == kRotatorRestartTimer) {
        rotatorRestartCheck();
        return;
    }
    switch (static_cast<Form23>(cid)) {
    case Form23::PageCalendar:
    case Form23::PageDesk:
    case Form23::PageCharter:
    case Form23::PageAlmanac:
    case Form23::PageUniverse:
        if (cmsg == kit::EvOwnerDraw)
            pageButtonDraw(cid);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText(cid == id(Form23::PageCalendar) ? "Calendar of Upcoming Sim Events for this League!" : "");
        else if (cmsg == kit::EvClick || (cmsg == kit::EvPosted && (cid == id(Form23::PageCalendar) ||
                                                                    cid == id(Form23::PageUniverse))))
            showDashboardPage(pageOfButton(cid));
        break;
    case Form23::RotatorPause:
        if (cmsg == kit::EvOwnerDraw)
            rotatorButtonDraw(cid);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Pause");
        else if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            gDashboardState = 3; // the next tick ends the slides; the restart check leaves it paused
        break;
    case Form23::RotatorPlay:
        if (cmsg == kit::EvOwnerDraw)
            rotatorButtonDraw(cid);
        else if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Play");
        else if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            gDashboardState = 1; // the restart check starts the slides again from the first game
        break;
    case Form23::CalendarBar: calendarWindowMove(cid, cmsg, cval, cancel); break;
    case Form23::DatePager:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Scroll to see future|events for the " + gLeagueAlias + " league.");
        break;
    case Form23::Rotator:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("");
        break;
    case Form23::ClassLevel: classLevelEvents(cid, cmsg, cval, cancel); break;
    case Form23::CharterList: charterEvents(cid, cmsg, cval, cancel); break;
    case Form23::Vote:
        if (cmsg == kit::EvClick && gLeague.gLgConfigVote == "Y") {
            if (gServices.openVote)
                gServices.openVote();
            break;
        }
        configVoteClick(cid, cmsg, cval, cancel);
        break;
    case Form23::GlossaryList: glossaryEvents(cid, cmsg, cval, cancel); break;
    case Form23::SymbolList: symbolsEvents(cid, cmsg, cval, cancel); break;
    case Form23::NotebookSave: notebookSaveClick(cid, cmsg, cval, cancel); break;
    case Form23::NotebookErase: notebookErase(cid, cmsg, cval, cancel); break;
    case Form23::NotebookCut: notebookCut(cid, cmsg, cval, cancel); break;
    case Form23::NotebookPaste: notebookPaste(cid, cmsg, cval, cancel); break;
    case Form23::NotebookFont: notebookChooseFont(cid, cmsg, cval, cancel); break;
    case Form23::Notebook: notebookEvents(cid, cmsg, cval, cancel); break;
    default: FORM23_Start(cid, cmsg, cval, cancel); break;
    }
}
