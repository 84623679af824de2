// The custom league designer FORM30: its controls, the routing of its events
// and the showing of the design. The opening, closing and request poll are in
// league_designer_load.cpp, the commands in league_designer_commands.cpp and
// the library of historical teams in league_designer_library.cpp.
#include "windows/customleague/league_designer.h"

#include "engines/customleague/designerlibrary.h"
#include "engines/customleague/scheduletemplates.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/timers.h"
#include "platform/strings.h"
#include "ui/listview.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "windows/community/join_league.h"

int gDesignerClosing = 0;
int gDesignerLoaded = 0;
int gDesignerPage = 1;

// The button pictures, loaded (or drawn) once a run and kept for every later opening.
std::string gPicFillDivisions, gPicDesignerExit, gPicEnvironmentHelp, gPicBuildLeague, gPicCustomTeams,
    gPicChallengeHelp;
int gDesignerPictureLoads = 0;

namespace league_designer_cpp {
namespace {

using C = LeagueDesignerControl;
using K = kit::ControlKind;

// The window's fonts (A to H of its design).
enum Font : int {
    kFontA = 860, // "Segoe UI Semibold" 10
    kFontB,       // "Calibri" 11
    kFontC,       // "Segoe UI" 10
    kFontD,       // "Segoe UI Semibold" 9
    kFontE,       // "Segoe UI" 12
    kFontF,       // "Segoe UI Semibold" 11
    kFontG,       // "Calibri" 12
    kFontH,       // "Impossible - 500" 26
};
constexpr int kFont9 = 9; // "Modern" 10, defined at start-up
constexpr int kFontKit = 0;

void defineFonts()
{
    struct Def {
        int number;
        const char* face;
        double points;
        const char* properties;
    };
    static const Def kFonts[] = {{kFontA, "Segoe UI Semibold", 10, "M+V"}, {kFontB, "Calibri", 11, "L+V"},
                                 {kFontC, "Segoe UI", 10, "BV"},           {kFontD, "Segoe UI Semibold", 9, "M+V"},
                                 {kFontE, "Segoe UI", 12, "BV"},           {kFontF, "Segoe UI Semibold", 11, "M+V"},
                                 {kFontG, "Calibri", 12, "L+V"},           {kFontH, "Impossible - 500", 26, "L+V"}};
    for (const Def& f : kFonts)
        if (!kit::fontDefined(f.number))
            kit::defineFont(f.number, f.face, f.points, f.properties);
    if (!kit::fontDefined(kFont9))
        kit::defineFont(kFont9, "Modern", 10, "V");
}

// ---- Pictures ----------------------------------------------------------------------------

// A command button's picture: the file of the program's "Graphics" folder,
// or, without it, a bevelled plate with the caption.
std::string buttonPicture(const std::string& file, const std::string& caption, int width, int height)
{
    ++gDesignerPictureLoads;
    const std::string path = nb_prog_loc + "Graphics\\" + file;
    if (pictureFileExists(path))
        if (std::string p = loadPictureFile(path, 0, 0, true); !p.empty())
            return p;
    std::string p = kit::pictureCreate(width, height);
    kit::pictureDraw(p, [&](kit::Surface& s) {
        s.gradient(0, 0, width, height, kit::rgb(84, 104, 122), kit::rgb(38, 52, 64));
        s.outline(0, 0, width, height, kit::colorValue(749), 2, kit::Shape::Rounded, 6);
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(0, 0, width, height, caption, kit::rgb(255, 255, 255), kFontF, box);
    });
    return p;
}

std::string helpPicture()
{
    ++gDesignerPictureLoads;
    std::string p = kit::pictureCreate(16, 16);
    kit::pictureDraw(p, [](kit::Surface& s) {
        s.fill(0, 0, 16, 16, kit::colorValue(36));
        s.solid(0, 0, 16, 16, kit::rgb(20, 60, 120), kit::rgb(40, 110, 200), kit::Shape::Ellipse);
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(0, 0, 16, 16, "?", kit::rgb(255, 255, 255), kFontD, box);
    });
    return p;
}

// The cached picture, made only while its text is empty.
const std::string& cached(std::string& cache, const std::function<std::string()>& draw)
{
    if (cache.empty() || !kit::pictureExists(cache))
        cache = draw();
    return cache;
}

// ---- Design ------------------------------------------------------------------------------

// A caption's "|" starts a new line (labels and buttons); in lists it parts the items.
std::string captionLines(const std::string& text) { return replaceAll(text, "|", "\n"); }

void make(C c, K kind, const std::string& text, double col, double row, double w, double h, int layer, int font,
          int fg, int bg, const std::string& properties)
{
    const bool caption = kind == K::Label || kind == K::Button || kind == K::CheckBox;
    kLeagueDesigner.create(c, kind, caption ? captionLines(text) : text, col, row, w, h, layer, properties);
    kLeagueDesigner.setFont(c, font);
    // "I": the caption stands on the panel beneath it, without a ground of its own
    if (caption && properties.find('I') != std::string::npos)
        bg = -1;
    if (fg >= 0 || bg >= 0)
        kLeagueDesigner.setColors(c, fg, bg);
    if (kind == K::ComboBox)
        kLeagueDesigner.select(c, 0);
}

void makeSlot(SlotRef slot, double col, double row)
{
    const C c = designerSlotControl(slot);
    const bool first2x8 = slot.layout == 2 && slot.slot == 1;
    make(c, K::TextBox, "", col, row, 26.875, 1.3125, slot.layout, kFontA, 40, 31, first2x8 ? "" : "T");
    kLeagueDesigner.call(kit::setReadOnly, c, true);
    kLeagueDesigner.call(kit::subclassControl, c, true);
}

void makePictureButton(C c, const std::string& picture, double col, double row, double w, double h, int layer,
                       const std::string& properties)
{
    make(c, K::PictureButton, "", col, row, w, h, layer, kFontKit, -1, -1, properties);
    kLeagueDesigner.call(kit::setPicture, c, picture);
}

// page 1: the 24-team blueprint
void designPage1()
{
    for (SlotRef s : layoutSlots(1)) {
        const bool right = s.slot > 12;
        const int k = right ? s.slot - 12 : s.slot; // 1-12 down the column
        const double row = k <= 6 ? 17 + 1.6875 * (k - 1) : 27.8125 + 1.6875 * (k - 7);
        makeSlot(s, right ? 62.75 : 29.125, row);
    }
    for (int k : {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}) {
        const double row = k <= 6 ? 17.0625 + 1.6875 * (k - 1) : 27.875 + 1.6875 * (k - 7);
        make(designerRowNumber(1, k), K::Label, std::to_string(k), 58.625, row, 2.125, 1.125, 1, kFontB, 15, 41,
             "^C");
    }
    make(C::ClearTeams4x6, K::Button, "Clear Teams", 78.75, 11.8125, 11, 1.625, 1, kFont9, 0, 12, "AT");
    kLeagueDesigner.setTooltip(C::ClearTeams4x6, "Clear all Teams");
    make(C::Schedule4x6, K::ComboBox, "162-Interleague (24 Teams)|162-Classic (24 Teams)|158-Interleague (24 Teams)",
         29.125, 11.875, 43.25, 1.5, 1, kFont9, -1, -1, "JTV");
    kLeagueDesigner.setTooltip(C::Schedule4x6, "");
    make(C::MyTeam4x6, K::Label, "Click a team| above to manage it.", 29.125, 37.75, 60.375, 2.125, 1, kFontC, 25,
         15, "CI");
    make(C::League4x6Left, K::Canvas, "", 29.125, 13.625, 26.875, 3, 1, kFontKit, -1, -1, "");
    make(C::League4x6Right, K::Canvas, "", 62.75, 13.625, 26.875, 3, 1, kFontKit, -1, -1, "");
}

// page 2: the 16-team blueprint
void designPage2()
{
    make(C::Schedule2x8, K::ComboBox, "154-Classic (16 Teams)|140-Classic (16 Teams)", 30.625, 13.0625, 39.625, 1.5,
         2, kFont9, -1, -1, "JTV");
    kLeagueDesigner.setTooltip(C::Schedule2x8, "");
    for (SlotRef s : layoutSlots(2)) {
        const bool right = s.slot > 8;
        const int k = right ? s.slot - 8 : s.slot;
        makeSlot(s, right ? 61.625 : 30.375, 19.25 + 1.75 * (k - 1));
    }
    for (int k = 1; k <= 8; ++k)
        make(designerRowNumber(2, k), K::Label, std::to_string(k), 58.375, 19.5 + 1.75 * (k - 1), 2.125, 1.125, 2,
             kFontB, 15, 41, "^C");
    make(C::ClearTeams2x8, K::Button, "Clear Teams", 76.5, 12.875, 11.875, 1.6875, 2, kFont9, 0, 12, "AT");
    kLeagueDesigner.setTooltip(C::ClearTeams2x8, "Clear all Teams");
    make(C::MyTeam2x8, K::Label, "Click a team above| to manage it.", 30.625, 37.5, 58.25, 2.375, 2, kFontC, 25, 15,
         "CI");
    make(C::League2x8Left, K::Canvas, "", 30.375, 15.875, 26.875, 3, 2, kFontKit, -1, -1, "");
    make(C::League2x8Right, K::Canvas, "", 61.625, 15.875, 26.875, 3, 2, kFontKit, -1, -1, "");
    designerPageMade(2);
}

// page 3: the random build
void designPage3()
{
    makePictureButton(C::FillDivisions,
                      cached(gPicFillDivisions,
                             [] { return buttonPicture("button_fill_divisions.bmp", "FILL DIVISIONS", 224, 45); }),
                      33.25, 25.125, 28, 2.8125, 3, "2T");
    struct Row {
        C c;
        K kind;
        const char* text;
        double col, row, w, h;
        int font, fg, bg;
        const char* properties;
    };
    static const Row kRandom[] = {
        {C::Criteria, K::ComboBox, "Winning Percentage|Division Winners|Pennant Winners|Champions|Random", 43.375,
         13.0625, 19.875, 1.5, kFontA, -1, -1, "TV"},
        {C::PctRange, K::ComboBox,
         ".200 - .325|.326 - .375|.376 - .425|.426 - .475|.476 - .525|.526 - .575|.576 - .625|.626 - .666|.667 - .800",
         67, 13.0625, 17, 1.5, kFontA, -1, -1, "TV"},
        {C::Sources, K::ComboBox,
         "All Historical Leagues - Mixed|American League Only|National League Only|AL / NL - Equal Split", 33.125,
         16.6875, 30.125, 1.5, kFontA, -1, -1, "TV"},
        {C::CriteriaLabel, K::Label, "Team Selection Criteria", 43.375, 12, 18.375, 1.125, kFontD, 32, 15, "IL"},
        {C::PctRangeLabel, K::Label, "Winning Pct Range", 67.5, 12, 18.125, 1.125, kFontD, 32, 15, "IL"},
        {C::SourcesLabel, K::Label, "Source Leagues", 33.25, 15.5625, 18.375, 1.125, kFontD, 32, 15, "IL"},
        {C::RandomStatus, K::Label,
         "Set filter options, then click the 'Fill Divisions' button. Teams will be placed automatically into "
         "divisions.",
         33.375, 28.625, 53.5, 4.75, kFontD, 32, 15, "IL"},
        {C::MinGames, K::ComboBox, "50|100|125|130|135|150|160", 75, 20.3125, 8.875, 1.5, kFontA, -1, -1, "TV"},
        {C::MinGamesLabel, K::Label, "Min Games", 75, 19.3125, 8.875, 1.125, kFontD, 32, 15, "I"},
        {C::SizeLabel, K::Label, "Lg Size", 32.875, 12, 7.125, 1.125, kFontD, 32, 15, "IL"},
        {C::LeagueSize, K::ComboBox, "24|16", 33, 13.0625, 7.25, 1.5, kFontA, -1, -1, "JTV"},
        {C::FromSeason, K::ComboBox, "", 33, 20.3125, 12.125, 1.5, kFontA, -1, -1, "JTV"},
        {C::FromLabel, K::Label, "FROM Season", 32.875, 19.25, 11.5, 1.125, kFontD, 32, 15, "IL"},
        {C::ThroughLabel, K::Label, "THROUGH Season", 51.125, 19.3125, 14, 1.125, kFontD, 32, 15, "IL"},
        {C::ThroughSeason, K::ComboBox, "", 51.125, 20.3125, 12.125, 1.5, kFontA, -1, -1, "JTV"},
    };
    for (const Row& r : kRandom)
        make(r.c, r.kind, r.text, r.col, r.row, r.w, r.h, 3, r.font, r.fg, r.bg, r.properties);
    kLeagueDesigner.setTooltip(
        C::Sources, "Select which historical leagues supply the teams. All other filters, including From and To Seaso");
    designerPageMade(3);
}

// The pages of the tab control: the first made with the window, the other
// two when the owner first opens them (or something asks for one of their
// controls), each then showing the design as it stands; and the layer that
// is never shown.
void designPages()
{
    designPage1();
    kLeagueDesigner.layerMadeWhenShown(2, designPage2);
    kLeagueDesigner.layerMadeWhenShown(3, designPage3);
    // layer 4: never shown
    make(C::LeagueName, K::TextBox, "", 1.25, 3.5, 17.875, 1.4375, 4, kFont9, 24, 32, "D");
    make(C::Generate, K::Button, "Generate League", 31.875, 30.6875, 19.5, 3.25, 4, kFont9, 36, 33, "2FT");
    kLeagueDesigner.call(kit::setOwnerDrawn, C::Generate, true);
}

void designCommon()
{
    // The library's list as wide as its panel, the roster under it (designed
    // side by side, the list 37.75 columns wide, the roster 21.75, both down
    // to row 37.9): the list shows all its columns and the team names whole
    // in its width (fitted to their texts when it is filled).
    make(C::Library, K::ListView, kLibraryColumns, 94.875, 12.5, 60.875, 18.5, 0, kFontG, 0, 15, "-FO");
    kLeagueDesigner.call(kit::lvSetOwnerDraw, C::Library, true);
    kLeagueDesigner.call(kit::dragEnable, C::Library, true);
    designerLibraryPrepare();
    kLeagueDesigner.setTooltip(C::Library, "Drag teams into available slots in each division");
    make(C::SaveTemplate, K::Button, "Save As|Template", 130.5, 42.625, 11.625, 2.75, 0, kFont9, 26, 36, "FT");
    kLeagueDesigner.call(kit::setOwnerDrawn, C::SaveTemplate, true);
    kLeagueDesigner.setTooltip(C::SaveTemplate, "Save current design as template for future use");
    make(C::OpenTemplate, K::Button, "Open|Template", 143.25, 42.625, 11.625, 2.75, 0, kFont9, 26, 36, "FT");
    kLeagueDesigner.call(kit::setOwnerDrawn, C::OpenTemplate, true);
    kLeagueDesigner.setTooltip(C::OpenTemplate, "Open a previously saved template");
    makePictureButton(C::Close, cached(gPicDesignerExit, [] {
                          ++gDesignerPictureLoads;
                          return joinWindowPicture("$NEWEXIT");
                      }),
                      0.75, 0.375, 4.75, 2.375, 0, "2T");
    make(C::Title, K::Label, "League Builder", 55.875, 0.3125, 49.625, 2.4375, 0, kFontH, 34, 15, "^CI");
    make(C::Injuries, K::CheckBox, "", 2.125, 41.4375, 2, 1, 0, kFont9, -1, -1, ">IT");
    make(C::LibraryLabel, K::Label, "Historical Teams", 94.875, 10.8125, 60.875, 1.25, 0, kFontA, 15, 36, "^C");
    make(C::Notes, K::MultiLineText, "", 27.5, 40.4375, 63.375, 5.5, 0, kFontB, 0, 37, "MV");
    kLeagueDesigner.call(kit::setReadOnly, C::Notes, true);
    make(C::Roster, K::ListBox, "", 94.875, 32.8125, 60.875, 8.0625, 0, kFontB, 40, 33, "ATV");
    make(C::RosterLabel, K::Label, "Historical Roster", 94.875, 31.3125, 60.875, 1.25, 0, kFontA, 15, 36, "^C");
    make(C::LibrarySeason, K::ComboBox, "", 111, 8.8125, 8.125, 1.5, 0, kFont9, -1, -1, "TV");
    // the smaller face keeps "AL (1901-2025)" whole in the box's width
    make(C::LibraryLeague, K::ComboBox, "AL (1901-2023)|NL|FL|AA|PL", 94.875, 8.8125, 15.625, 1.5, 0, kFontD, -1, -1,
         "JTV");
    make(C::SeasonLabel, K::Label, "Season", 111, 7.8125, 8.125, 1.125, 0, kFont9, 32, 15, "IL");
    make(C::LeagueLabel, K::Label, "Historical League", 95, 7.6875, 15.625, 1.125, 0, kFontD, 32, 15, "IL");
    make(C::Rpl, K::ComboBox, "105|110|115|120|125|130|140|150|200", 18.75, 23.5, 7.625, 1.5, 0, kFont9, -1, -1, "TV");
    kLeagueDesigner.setTooltip(C::Rpl, "Real Play Limit (beyond this % performance deteriorates)");
    make(C::RplLabel, K::Label, "RPL Workload Limit", 2.5, 23.8125, 15.375, 1, 0, kFontD, 32, 15, "IL");
    make(C::RosterProgress, K::ProgressBar, "", 94.875, 32.5625, 60.875, 0.25, 0, kFontKit, 25, 36, "");
    make(C::TeamsProgress, K::ProgressBar, "", 94.875, 12, 60.875, 0.25, 0, kFontKit, 25, 36, "");
    make(C::InjuriesLabel, K::Label,
         "Allow Injuries|Recommended for Challenge Mode. Leave off for strict historical replay.", 4.5, 41.375, 21,
         5.125, 0, kFontD, 32, 15, "IL");
    make(C::Explanation, K::MultiLineText, "Test", 1.875, 25.1875, 24.375, 15.625, 0, kFontB, 40, 15, "MV");
    kLeagueDesigner.call(kit::setReadOnly, C::Explanation, true);
    make(C::WonLegend, K::Label, "D - Division|P - Pennant|WS - World Series", 95.5, 41.375, 16.875, 3.25, 0, kFontD,
         32, 15, "IL");
    make(C::Save, K::Button, "Save", 143.5, 0.75, 8.75, 2.0625, 0, kFontB, -1, -1, "H");
    kLeagueDesigner.setTooltip(C::Save, "Saves current league design settings");
    kLeagueDesigner.show(C::Save, false);
    makePictureButton(C::EnvironmentHelp, cached(gPicEnvironmentHelp, helpPicture), 22.125, 12.9375, 3, 1.4375, 0,
                      "T");
    kLeagueDesigner.setTooltip(C::EnvironmentHelp, "Click for explanation.");
    make(C::EnvironmentLabel, K::Label, "Sim Environment:", 2.625, 11.6875, 18.25, 1.1875, 0, kFontD, 32, 15, "IL");
    make(C::NameLabel, K::Label, "Sim League Name:", 2.375, 7.25, 22.875, 1.1875, 0, kFontD, 32, 15, "IL");
    make(C::Alias, K::TextBox, "", 2.375, 8.4375, 22.875, 1.4375, 0, kFontF, 40, 15, "E");
    make(C::BlueprintLabel, K::Label, "League Blueprint", 27.875, 4.75, 22.625, 1.9375, 0, kFontE, 32, 15, "IL");
    make(C::LibraryHeading, K::Label, "Library of Historical Teams", 94.875, 4.75, 35.375, 1.9375, 0, kFontE, 32, 15,
         "IL");
    make(C::IdentityLabel, K::Label, "League Identity", 2.375, 4.75, 22.625, 1.9375, 0, kFontE, 32, 15, "IL");
    make(C::Environment, K::ComboBox, "", 2.375, 12.875, 19.25, 1.5, 0, kFontA, 40, 15, "JTV");
    makePictureButton(C::BuildLeague,
                      cached(gPicBuildLeague,
                             [] { return buttonPicture("button_build_league.bmp", "BUILD LEAGUE", 204, 50); }),
                      27.75, 6.5625, 25.5, 3.125, 0, "2T");
    kLeagueDesigner.setTooltip(C::BuildLeague, "Final Step: click after blueprint is complete!");
    makePictureButton(C::CustomTeams,
                      cached(gPicCustomTeams,
                             [] { return buttonPicture("button_custom_teams.bmp", "CUSTOM TEAMS", 204, 50); }),
                      53.625, 6.5625, 25.5, 3.125, 0, "2T");
    kLeagueDesigner.setTooltip(C::CustomTeams, "Click to overlay division slots with custom-built teams");
    make(C::TemplatesLabel, K::Label, "Templates", 129.75, 41.0625, 24.125, 1.6875, 0, kFontE, 32, 15, "IL");
    make(C::DesignatedHitter, K::CheckBox, " Use Designated Hitter", 2.375, 14.9375, 23, 1, 0, kFont9, 32, 15, "IT");
    make(C::AiLevelLabel, K::Label, "AI Level:", 2.375, 19.25, 14.625, 1.1875, 0, kFontD, 32, 15, "IL");
    make(C::AiLevel, K::ComboBox, "Traditional|Competitive|Ambitious|Expert", 2.375, 20.4375, 18.5, 1.5, 0, kFontA, 40,
         15, "JTV");
    make(C::ChallengeMode, K::CheckBox, " Challenge Mode", 2.375, 17.9375, 15, 1, 0, kFontD, 32, 15, "<IT");
    makePictureButton(C::ChallengeHelp, cached(gPicChallengeHelp, helpPicture), 17.875, 18.1875, 3, 1.4375, 0, "T");
    kLeagueDesigner.setTooltip(C::ChallengeHelp, "Click for explanation.");
}

void design()
{
    defineFonts();
    kit::setColors(kLeagueDesigner.name(), 0, 0, 36);
    // the grounds first, so that every other control lies over them: the two
    // panels, the header band and the tab control whose pages the slots sit on
    make(C::LeftPanel, K::Canvas, "", 1, 4.125, 91.75, 42.375, 0, kFontKit, 0, 36, "");
    make(C::RightPanel, K::Canvas, "", 93.5, 4.125, 63.375, 42.375, 0, kFontKit, 0, 36, "");
    // the header band across the whole width, within the window's edges
    make(C::Header, K::Label, "[[0,36,6]]", 0, 0, 158, 3.4375, 0, kFontKit, -1, -1, "CO");
    kLeagueDesigner.call(kit::setOwnerDrawn, C::Header, true);
    make(C::Tabs, K::TabStrip, kDesignerTabText, 27.75, 9.9375, 63.375, 30.4375, 0, kFontA, 31, 36, "OT");
    kLeagueDesigner.call(kit::setOwnerDrawn, C::Tabs, true);
    designPages();
    designCommon();
    kLeagueDesigner.displayLayer(1);
}

// ---- Owner drawing --------------------------------------------------------------------

void headerDraw()
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    s.gradient(0, 0, item->width, item->height, kit::colorValue(753), kit::colorValue(36));
    s.line(0, item->height - 2, item->width, item->height - 2, kit::colorValue(749), 2);
}

void ownerButtonDraw(C c, int value, int face, int text)
{
    std::string form = kLeagueDesigner.name();
    drawOwnerButton(form, kLeagueDesigner.id(c), value, face, text, kFont9);
}

// ---- Events -------------------------------------------------------------------------

bool isSlot(int cid) { return slotOfField(cid).layout != 0; }

void slotEvent(int cid, int cmsg)
{
    // the field's own routine takes no action; its subclass test picks the
    // owner's team on a release of the left button in challenge mode
    if (cmsg == kit::EvButtonUp)
        designerSlotClick(static_cast<C>(cid));
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    // a library team let go over any control of the window
    if (cmsg == kit::EvDrop && cid != kLeagueDesigner.id(C::Library)) {
        designerLibraryDrop(cid);
        return;
    }
    if (isSlot(cid)) {
        slotEvent(cid, cmsg);
        return;
    }
    switch (static_cast<C>(cid)) {
    case C::Form:
        designerFormEvent(cmsg, cval);
        if (cmsg == kit::EvStarted || cmsg == kit::EvClose)
            designerRequestPoll(cmsg);
        break;
    case C::RequestTimer:
        designerRequestPoll(cmsg);
        break;
    case C::BuildAnswerTimer:
        if (cmsg == kit::EvTimer)
            designerBuildAnswerLate();
        break;
    case C::CloseTimer:
        if (cmsg == kit::EvTimer) {
            kit::timerStop(kLeagueDesigner.name(), kLeagueDesigner.id(C::CloseTimer));
            kit::formClose(kLeagueDesigner.name());
        }
        break;
    case C::ClearTeams4x6:
    case C::ClearTeams2x8:
        if (cmsg == kit::EvClick)
            designerClearTeams(static_cast<C>(cid) == C::ClearTeams4x6 ? 1 : 2);
        break;
    case C::Schedule4x6:
    case C::Schedule2x8:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText(designerScheduleTip(static_cast<C>(cid) == C::Schedule4x6 ? 1 : 2));
        break;
    case C::FillDivisions:
        designerPressLook(C::FillDivisions, cmsg);
        if (cmsg == kit::EvClick)
            designerFillDivisions();
        break;
    case C::Criteria:
        if (cmsg == kit::EvChange)
            designerCriteriaChange(cval);
        break;
    case C::PctRange:
    case C::Sources:
    case C::MinGames:
    case C::FromSeason:
    case C::ThroughSeason:
        if (cmsg == kit::EvChange)
            designerFilterChange();
        break;
    case C::LeagueSize:
        if (cmsg == kit::EvChange)
            designerLeagueSizeChange(cval);
        break;
    case C::Generate:
        if (cmsg == kit::EvOwnerDraw)
            ownerButtonDraw(C::Generate, cval, 33, 36);
        break;
    case C::Library:
        designerLibraryEvents(cmsg, cval, cancel);
        if (cmsg == kit::EvMeasureItem)
            designerLibraryRowSize();
        else if (cmsg == kit::EvOwnerDraw)
            designerLibraryRowDraw(cval);
        break;
    case C::SaveTemplate:
        if (cmsg == kit::EvClick)
            designerSaveTemplate();
        else if (cmsg == kit::EvOwnerDraw)
            ownerButtonDraw(C::SaveTemplate, cval, 36, 26);
        break;
    case C::OpenTemplate:
        if (cmsg == kit::EvClick)
            designerOpenTemplate();
        else if (cmsg == kit::EvOwnerDraw)
            ownerButtonDraw(C::OpenTemplate, cval, 36, 26);
        break;
    case C::Close:
        designerPressLook(C::Close, cmsg);
        if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            designerClose();
        break;
    case C::Header:
        if (cmsg == kit::EvOwnerDraw)
            headerDraw();
        break;
    case C::LibrarySeason:
        if (cmsg == kit::EvChange || cmsg == kit::EvPosted)
            designerLibrarySeasonChange();
        break;
    case C::LibraryLeague:
        if (cmsg == kit::EvChange)
            designerLibraryLeagueChange(cval);
        break;
    case C::Save:
        if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            designerSave();
        break;
    case C::EnvironmentHelp:
        designerPressLook(C::EnvironmentHelp, cmsg);
        if (cmsg == kit::EvClick)
            designerEnvironmentHelp();
        break;
    case C::BuildLeague:
        designerPressLook(C::BuildLeague, cmsg);
        if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            designerBuildLeague(cmsg);
        break;
    case C::CustomTeams:
        designerPressLook(C::CustomTeams, cmsg);
        if (cmsg == kit::EvClick)
            designerCustomTeams();
        break;
    case C::AiLevel:
        if (cmsg == kit::EvChange)
            designerAiLevelChange(cval);
        break;
    case C::ChallengeMode:
        if (cmsg == kit::EvClick)
            designerChallengeModeClick();
        break;
    case C::ChallengeHelp:
        if (cmsg == kit::EvClick)
            designerChallengeHelp();
        break;
    case C::Tabs:
        if (cmsg == kit::EvChange)
            designerTabChange(cval + 1);
        else if (cmsg == kit::EvPosted)
            designerTabChange(cval);
        else if (cmsg == kit::EvOwnerDraw)
            designerTabDraw(cval);
        else if (cmsg == kit::EvEraseBackground)
            designerTabErase(cancel);
        break;
    default: // labels, canvases, check boxes 575 and 715, the roster, the progress bars, the holders
        break;
    }
}

} // namespace
} // namespace league_designer_cpp

// ---- The design shown ------------------------------------------------------------------

LeagueDesignerControl designerSlotControl(SlotRef slot)
{
    using namespace league_designer_cpp;
    return static_cast<C>(slotField(slot));
}

LeagueDesignerControl designerRowNumber(int layout, int row)
{
    using namespace league_designer_cpp;
    if (layout == 1 && row >= 7 && row <= 12)
        return static_cast<C>(kLeagueDesigner.id(C::FirstRow4x6) + 5 * (row - 7));
    if (layout == 1 && row >= 1 && row <= 6)
        return static_cast<C>(kLeagueDesigner.id(C::FirstRow4x6) + 30 + 5 * (row - 1));
    if (layout == 2 && row >= 1 && row <= 8)
        return static_cast<C>(kLeagueDesigner.id(C::FirstRow2x8) + 5 * (row - 1));
    return C::Form;
}

void designerShowSlot(SlotRef slot)
{
    using namespace league_designer_cpp;
    const C c = designerSlotControl(slot);
    // a page not made yet shows the design once it is made
    if (c == C::Form || !kLeagueDesigner.layerMade(slot.layout))
        return;
    kLeagueDesigner.setText(c, slotText(gLeagueDesign, slot));
    kLeagueDesigner.call(kit::setTextSelection, c, 0, 0); // the caption in view, the key beyond it
    const SlotColours colours = slotColours(gLeagueDesign, slot);
    kLeagueDesigner.setColors(c, colours.text, colours.background);
}

void designerShowCaptions()
{
    using namespace league_designer_cpp;
    const std::string caption = captionLines(challengeTeamCaption(gLeagueDesign));
    kLeagueDesigner.setText(C::MyTeam4x6, caption);
    if (kLeagueDesigner.layerMade(2))
        kLeagueDesigner.setText(C::MyTeam2x8, caption);
}

namespace league_designer_cpp {
namespace {

void selectByText(C c, const std::string& text)
{
    const std::vector<std::string> items = kLeagueDesigner.items(c);
    for (size_t i = 0; i < items.size(); ++i)
        if (upperAscii(trimBlanks(items[i])) == upperAscii(trimBlanks(text))) {
            kLeagueDesigner.select(c, static_cast<int>(i));
            return;
        }
}

} // namespace
} // namespace league_designer_cpp

void designerShow()
{
    using namespace league_designer_cpp;
    for (int layout : {1, 2})
        for (SlotRef s : layoutSlots(layout))
            designerShowSlot(s);
    designerShowCaptions();
    kLeagueDesigner.setText(C::LeagueName, gLeagueDesign.leagueName);
    kLeagueDesigner.setText(C::Alias, gLeagueDesign.alias);
    if (!gLeagueDesign.schedule4x6.empty())
        selectByText(C::Schedule4x6, gLeagueDesign.schedule4x6);
    if (!gLeagueDesign.schedule2x8.empty() && kLeagueDesigner.layerMade(2))
        selectByText(C::Schedule2x8, gLeagueDesign.schedule2x8);
    if (!gLeagueDesign.rpl.empty())
        selectByText(C::Rpl, gLeagueDesign.rpl);
    if (!gLeagueDesign.environmentChoice.empty())
        selectByText(C::Environment, gLeagueDesign.environmentChoice);
    kLeagueDesigner.setChecked(C::Injuries, gLeagueDesign.injuries);
    kLeagueDesigner.setChecked(C::DesignatedHitter, gLeagueDesign.designatedHitter);
    kLeagueDesigner.setChecked(C::ChallengeMode, gLeagueDesign.challengeMode == 1);
    kLeagueDesigner.select(C::AiLevel, gLeagueDesign.challengeAiLevel >= 0 && gLeagueDesign.challengeAiLevel <= 3
                                           ? gLeagueDesign.challengeAiLevel
                                           : 0);
    kLeagueDesigner.enable(C::AiLevel, gLeagueDesign.challengeMode == 1);
}

void designerShow16TeamPage()
{
    using namespace league_designer_cpp;
    for (SlotRef s : layoutSlots(2))
        designerShowSlot(s);
    if (!gLeagueDesign.schedule2x8.empty())
        selectByText(C::Schedule2x8, gLeagueDesign.schedule2x8);
    kLeagueDesigner.setText(C::MyTeam2x8, captionLines(challengeTeamCaption(gLeagueDesign)));
}

std::string designerSchedule2x8Shown()
{
    const std::vector<std::string> items = splitItems(scheduleTemplateItems(16, 2), '|');
    for (const std::string& item : items)
        if (upperAscii(trimBlanks(item)) == upperAscii(trimBlanks(gLeagueDesign.schedule2x8)))
            return item;
    return items.empty() ? std::string() : items.front();
}

void designerTake()
{
    using namespace league_designer_cpp;
    gLeagueDesign.leagueName = kLeagueDesigner.text(C::LeagueName);
    gLeagueDesign.alias = kLeagueDesigner.text(C::Alias);
    gLeagueDesign.schedule4x6 = kLeagueDesigner.text(C::Schedule4x6);
    // (the 16-team page not made yet: what it shows once made)
    gLeagueDesign.schedule2x8 = kLeagueDesigner.layerMade(2) ? kLeagueDesigner.text(C::Schedule2x8)
                                                             : designerSchedule2x8Shown();
    gLeagueDesign.rpl = kLeagueDesigner.text(C::Rpl);
    gLeagueDesign.environmentChoice = kLeagueDesigner.text(C::Environment);
    gLeagueDesign.environment = gLeagueDesign.environmentChoice;
    gLeagueDesign.injuries = kLeagueDesigner.checked(C::Injuries);
    gLeagueDesign.designatedHitter = kLeagueDesigner.checked(C::DesignatedHitter);
    gLeagueDesign.challengeMode = kLeagueDesigner.checked(C::ChallengeMode) ? 1 : 0;
    gLeagueDesign.page = gDesignerPage;
}

std::vector<std::string> designerEnvironmentItems()
{
    return designerEnvironments(gHistLeague.value(0), gHistLeague.value(1));
}

std::string designerFreshName()
{
    using namespace league_designer_cpp;
    return kit::formExists(kLeagueDesigner.name()) ? kLeagueDesigner.text(C::LeagueName) : gLeagueDesign.leagueName;
}

void designerShowPage(int page)
{
    using namespace league_designer_cpp;
    kLeagueDesigner.displayLayer(page);
    kLeagueDesigner.select(C::Tabs, page - 1);
    gDesignerPage = page;
}

void FORM30_Display(const std::string& parent)
{
    if (kit::formExists(kLeagueDesigner.name())) {
        // opened again while it is open: it is shown and comes to the front
        kit::formShow(kLeagueDesigner.name(), true);
        kit::formBringForward(kLeagueDesigner.name());
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(kLeagueDesigner.name(), "Custom League Designer", 0, 0, 158, 47, "_C", parent);
}

WindowRoute leagueDesignerWindow()
{
    using namespace league_designer_cpp;
    return {kLeagueDesigner.name(), design, events, FORM30_Display};
}
