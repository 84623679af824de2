// The player workbench FORM8 ("Player Workbench"): its design, the tabs and
// the event dispatch (player_workbench.h says where the rest lives). The
// controls are made from tables, one row a control, in ascending number, so
// the tab strip 665 comes last; the design ends on tab 1.
#include "windows/workbench/player_workbench.h"

#include <algorithm>
#include <string>

#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "windows/personnel/personnel_bio.h"
#include "windows/workbench/player_workbench_browser.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/player_workbench_history.h"
#include "windows/workbench/player_workbench_profiles.h"
#include "windows/workbench/player_workbench_shared.h"
#include "windows/workbench/workbench_actions.h"

namespace player_workbench_cpp {
namespace {

using C = WorkbenchControl;
using K = kit::ControlKind;

// One control of the design: kind, layer, place and size in kit units, the
// initial text (items of a combo box, columns of a list view), its font and
// colours (kit numbers, -1 the default).
struct ControlRow {
    C id;
    K kind;
    int layer;
    double column, row, width, height;
    const char* text;
    int font;
    int foreground, background;
};

using namespace workbench; // the fonts

const char* const kTabs = " Hitting and Defense | Hitting Splits | Pitching | Pitching Splits | Sim Hitting | Sim "
                          "Defense | Sim Pitching | Sim Drill-Down | Search | Data Export";
const char* const kSimColumns = "Column 1{15}|Column 2{15}{C}|Column 3{15}{R}|";

const ControlRow kControls[] = {
    // layer 1: Hitting and Defense
    {C::OffenseList, K::ListView, 1, 18.75, 6.4375, 134.25, 18.875, "", kListFont, 0, 15},
    {C::OffenseCaption, K::Label, 1, 18.75, 5.1875, 134.25, 1.25, "Historical Record - Offense", kCaptionFont, 15, 41},
    {C::DefenseCaption, K::Label, 1, 18.75, 25.6875, 134.25, 1.25, "Historical Record - Defense", kCaptionFont, 15, 41},
    {C::DefenseList, K::ListView, 1, 18.75, 26.9375, 134.25, 19.125, "", kListFont, 0, 15},
    // layer 2: Hitting Splits
    {C::AwayHomeBatList, K::ListView, 2, 18.75, 6.4375, 134.25, 18.875, "", kArialFont, 0, 15},
    {C::AwayHomeBatCaption, K::Label, 2, 18.75, 5.1875, 134.25, 1.25,
     "Historical Record vs. Opposing Pitchers - Away/Home", kCaptionFont, 15, 41},
    {C::LeftRightBatCaption, K::Label, 2, 18.75, 25.6875, 134.25, 1.25,
     "Historical Record vs. Opposing Pitchers - Left/Right", kCaptionFont, 15, 41},
    {C::LeftRightBatList, K::ListView, 2, 18.75, 26.9375, 134.25, 18.875, "", kArialFont, 0, 15},
    // layers 3 and 4: Pitching, Pitching Splits
    {C::PitchingCaption, K::Label, 3, 18.75, 5.1875, 134.25, 1.25, "Historical Record - Pitching", kCaptionFont, 15, 40},
    {C::PitchingList, K::ListView, 3, 18.75, 6.4375, 134.25, 39.9375, "", kArialFont, 0, 15},
    {C::AwayHomePitchCaption, K::Label, 4, 18.75, 5.1875, 134.25, 1.25,
     "Historical Record vs. Opposing Batters - Away/Home", kCaptionFont, 15, 40},
    {C::AwayHomePitchList, K::ListView, 4, 18.75, 6.4375, 134.25, 18.875, "", kArialFont, 0, 15},
    {C::LeftRightPitchCaption, K::Label, 4, 18.75, 25.6875, 134.25, 1.25,
     "Historical Record vs. Opposing Batters - Left/Right", kCaptionFont, 15, 40},
    {C::LeftRightPitchList, K::ListView, 4, 18.75, 26.9375, 134.25, 18.875, "", kArialFont, 0, 15},
    // layers 5 to 7: the simulated statistics of the group
    {C::SimBatCaption, K::Label, 5, 18.75, 5.1875, 134.25, 1.25, "Sim Batting Stats", kCaptionFont, 15, 8},
    {C::SimBatList, K::ListView, 5, 18.75, 6.4375, 134.25, 39.9375, kSimColumns, kListFont, 0, 15},
    {C::SimDefCaption, K::Label, 6, 18.75, 5.1875, 134.25, 1.25, "Sim Defensive Stats", kCaptionFont, 15, 8},
    {C::SimDefList, K::ListView, 6, 18.75, 6.4375, 134.25, 39.9375, kSimColumns, kListFont, 0, 15},
    {C::SimPitchCaption, K::Label, 7, 18.75, 5.1875, 134.25, 1.25, "Sim Pitching Stats", kCaptionFont, 15, 8},
    {C::SimPitchList, K::ListView, 7, 18.75, 6.4375, 134.25, 39.9375, kSimColumns, kListFont, 0, 15},
    // layer 8: Sim Drill-Down
    {C::PitchSplit, K::ComboBox, 8, 18.75, 5.1875, 8.25, 1.375,
     "TOTAL|HOME|ROAD|LEFT|RIGHT|EMPTY|ON BASE|STARTER|RELIEVER|1ST HALF|2ND HALF|SP POOL|SSP POOL|RP POOL|OEP POOL",
     kSplitFont, 0, 22},
    {C::MinIp, K::Slider, 8, 27.125, 5.1875, 13, 1.375, "0", 0, 0, 42},
    {C::BatSplit, K::ComboBox, 8, 18.75, 23.25, 8.25, 1.375,
     "TOTAL|HOME|ROAD|LEFT|RIGHT|EMPTY|ON BASE|PINCH|1ST HALF|2ND HALF|C POOL|1B POOL|2B POOL|3B POOL|SS POOL|OF "
     "POOL|OEB POOL",
     kSplitFont, -1, -1},
    {C::MinPa, K::Slider, 8, 27.125, 23.25, 13, 1.375, "0", 0, 0, 42},
    {C::DrillPitchCaption, K::Label, 8, 40.25, 5.25, 34.125, 1.25, " Average Simulated Season - Pitching", kCaptionFont,
     15, 40},
    {C::DrillBatCaption, K::Label, 8, 40.25, 23.3125, 34.125, 1.25, " Average Simulated Season - Batting", kCaptionFont,
     15, 41},
    // the field diagram before the batted-ball shares, so that they lie over it
    {C::FieldDiagram, K::Picture, 8, 96, 31.5625, 31.625, 14.9375, "", 0, -1, -1},
    {C::ShareLeftCenter, K::Label, 8, 102.5, 39.9375, 7.875, 1.5, "-", kShareFont, 15, 15},
    {C::ShareRightLine, K::Label, 8, 107.875, 42.375, 7.875, 1.5, "-", kShareFont, 15, 15},
    {C::ShareRightCenter, K::Label, 8, 112.625, 39.9375, 7.875, 1.5, "-", kShareFont, 15, 15},
    {C::ShareSecond, K::Label, 8, 111.75, 38.0625, 7.875, 1.5, "-", kShareFont, 15, 15},
    {C::ShareShort, K::Label, 8, 103.625, 38.0625, 7.875, 1.5, "-", kShareFont, 15, 15},
    {C::ShareCenter, K::Label, 8, 107.875, 39.9375, 7.75, 1.0625, "-", kShareFont, 15, 15},
    {C::ShareLeft, K::Label, 8, 99.25, 35.4375, 7.875, 1.5, "-", kShareFont, 15, 15},
    {C::ShareMiddle, K::Label, 8, 107.75, 33.25, 7.875, 1.5, "-", kShareFont, 15, 15},
    {C::DrillPitchText, K::MultiLineText, 8, 120.75, 13.5625, 31.625, 9.375, "", kTextFont, -1, -1},
    {C::ShareRight, K::Label, 8, 116.75, 35.4375, 7.875, 1.5, "-", kShareFont, 15, 15},
    {C::DrillBatText, K::MultiLineText, 8, 128.125, 31.625, 24.25, 14.8125, "", kTextFont, -1, -1},
    {C::BattedBallCaption, K::Label, 8, 96.125, 45.1875, 31.5, 1.1875, "Batted Ball Distribution", kSemi12Font, 32, 40},
    {C::DrillBatList, K::ListView, 8, 18.75, 24.625, 134.25, 6.6875, "", kArialFont, -1, -1},
    {C::DrillPitchList, K::ListView, 8, 18.75, 6.5625, 134.25, 6.6875, "", kArialFont, -1, -1},
    {C::InningsCombo, K::ComboBox, 8, 75.25, 5.1875, 8.25, 1.375, "50 INN|100 INN|150 INN|200 INN|250 INN|300 INN",
     kSplitFont, 0, 15},
    // the at-plate panel wide enough for its title beside the scope caption
    {C::PitcherHitProfile, K::Canvas, 8, 75.75, 13.375, 43.75, 9.5625, "", 0, 36, 36},
    {C::PitchProfile, K::Canvas, 8, 18.75, 13.375, 55.875, 9.5625, "", 0, 36, 36},
    {C::BatProfile, K::Canvas, 8, 57.375, 31.5625, 37.625, 10.8125, "", 0, 36, 36},
    {C::DefProfile, K::Canvas, 8, 18.75, 31.5625, 37.625, 10.8125, "", 0, 36, 36},
    {C::GraphContext, K::ComboBox, 8, 135, 5.125, 17.875, 1.375, "All HLX|Same Era, Same Pool|All Eras, Same Pool",
     kSplitFont, 40, 15},
    {C::GraphContextCaption, K::Label, 8, 122.875, 5.3125, 11.625, 0.9375, "Graph Context:", kSemi10Font, 32, 15},
    // layer 9: Search (the backdrop first, so the pane and the search lie over it)
    {C::SearchBackdrop, K::Canvas, 9, 56, 8.5625, 92.625, 34.1875, "", 0, 0, 36},
    {C::Biography, K::RichText, 9, 57.75, 9.5, 39, 32.4375, "", kBioFont, 0, 37},
    {C::SearchText, K::TextBox, 9, 99.25, 11.75, 19.75, 1.5, "", kCalibri11Font, 40, 35},
    {C::SearchResults, K::ListBox, 9, 122.25, 11.5625, 24.5, 18.125, "", kCalibri11Font, 40, 37},
    {C::SearchCaption, K::Label, 9, 99.25, 9.25, 23.25, 2.625, "Enter Player's Last Name:|(Full or Partial)",
     kSemi10Font, 15, 36},
    {C::ResultsCaption, K::Label, 9, 122.375, 9.25, 24.5, 2.875, "Search Results:|(Double Click to Load Player)",
     kSemi10Font, 15, 36},
    {C::Search, K::Button, 9, 99.375, 13.5625, 19.625, 1.9375, "Search", kCalibri11Font, -1, -1},
    // layer 10: Data Export
    {C::ExportBackdrop, K::Canvas, 10, 31.5, 9.9375, 94, 24.1875, "", 0, 0, 36},
    {C::ExportFrame, K::Label, 10, 69.625, 13.75, 17.75, 19.1875, "", 0, 0, 37},
    {C::HistoricalFiltersCaption, K::Label, 10, 88.375, 13.75, 34.25, 19.1875, " Historical Database Filters",
     kVerdanaFont, 0, 35},
    {C::SimulationFiltersCaption, K::Label, 10, 34.375, 13.75, 34.25, 19.1875, " Simulation Database Filters",
     kVerdanaFont, 0, 33},
    {C::DatabaseCaption, K::Label, 10, 71.5, 13.9375, 11, 1.1875, "Database", kVerdanaBoldFont, -1, 37},
    {C::BuildSheet, K::Button, 10, 71.25, 22.375, 14.5, 2, "Build Data Sheet", kVerdanaSmallFont, -1, -1},
    {C::ExportKind, K::ComboBox, 10, 71.125, 14.9375, 14.5, 1.5, "Please Select|Historical|Simulation", kVerdanaFont,
     -1, -1},
    {C::FirstSeason, K::ComboBox, 10, 91.25, 17.9375, 14.125, 1.5, "Please Select", kVerdanaFont, -1, -1},
    {C::FirstSeasonCaption, K::Label, 10, 91.625, 16.875, 14.5, 1.0625, "Begin Season", kVerdanaFont, -1, 35},
    {C::LastSeasonCaption, K::Label, 10, 106.875, 16.875, 14.5, 1.0625, "End Season", kVerdanaFont, -1, 35},
    {C::LastSeason, K::ComboBox, 10, 106.5, 17.9375, 14.125, 1.5, "Please Select", kVerdanaFont, -1, -1},
    {C::ExportMinPaCaption, K::Label, 10, 36.375, 16.9375, 14.5, 1.0625, "Minimum PA", kVerdanaFont, -1, 33},
    {C::ExportMinPa, K::ComboBox, 10, 36, 18, 14.125, 1.5, "Please Select|50|100|250|500|1,000|5,000|10,000|25,000|50,000",
     kVerdanaFont, -1, -1},
    {C::ExportMinIpCaption, K::Label, 10, 52.625, 16.9375, 14.5, 1.0625, "Minimum IP", kVerdanaFont, -1, 33},
    {C::ExportMinIp, K::ComboBox, 10, 52.125, 18, 14.125, 1.5, "Please Select|50|100|500|1,000|5,000|10,000|25,000|50,000",
     kVerdanaFont, -1, -1},
    {C::ExportPoolCaption, K::Label, 10, 71.5, 16.75, 14.5, 1.0625, "Player Pool", kVerdanaBoldFont, -1, 37},
    {C::ExportPool, K::ComboBox, 10, 71.125, 17.8125, 14.625, 1.5,
     "All Pitchers|SP|SSP|RP|OEP|All Batters|C|1B|2B|3B|SS|OF|OEB", kVerdanaFont, -1, -1},
    {C::ExportDepthCaption, K::Label, 10, 107, 21.9375, 14.5, 1.0625, "Display Depth", kVerdanaFont, -1, 35},
    {C::ExportDepth, K::ComboBox, 10, 106.625, 23, 14.125, 1.5, "HLX Seasons|All Seasons", kVerdanaFont, -1, -1},
    {C::ExportProgress, K::ProgressBar, 10, 71.25, 20.5625, 14.5, 1.5625, "", 0, -1, -1},
    {C::UnrankedNote, K::Label, 10, 36, 20.25, 30.375, 2.8125,
     "Note: Unranked players will not show in simulation database data sheets.", kVerdanaSmallFont, -1, 33},
    {C::SheetNote, K::Label, 10, 70.75, 24.9375, 16, 7.625,
     "When the data sheet is finished, it should load automatically if you have a spreadsheet program (e.g., Excel) "
     "installed on your machine.",
     kVerdanaSmallFont, -1, 37},
    {C::ExportInstructions, K::Label, 10, 70.5, 10.9375, 52.125, 2.375,
     " To create comma-saved spreadsheets, begin by selecting| a Database type from the active dropdown control "
     "below.",
     kVerdanaFont, 15, 36},
    {C::ExportHeading, K::Label, 10, 34.75, 11.25, 34.25, 2.3125, "EXPORT .CSV FILES", kVerdanaHeadingFont, 15, 36},
    // layer 0: the backdrop first, then the header blocks over it
    {C::Backdrop, K::Canvas, 0, 0, 1.4375, 153, 45.4375, "", 0, 0, 40},
    {C::NameBand, K::Canvas, 0, 55.5, 1.875, 40.875, 3.1875, "", 0, 0, 36},
    {C::RankBand, K::Canvas, 0, 97.625, 1.875, 53.875, 3.1875, "", 0, 0, 36},
    {C::EraTrend, K::Canvas, 0, 98.875, 3.4375, 3.625, 1.1875, "", 0, 0, 15},
    {C::TotalTrend, K::Canvas, 0, 124.375, 2.3125, 3.625, 1.1875, "", 0, 0, 15},
    {C::PoolTrend, K::Canvas, 0, 124.375, 3.4375, 3.625, 1.1875, "", 0, 0, 15},
    {C::GroupFilter, K::ComboBox, 0, 0.25, 18.1875, 18.25, 1.5, "Roster", kSemi9Font, 0, 15},
    {C::PoolFilter, K::ComboBox, 0, 0.25, 15.6875, 18.25, 1.5, "ALL PLAYERS|SP|SSP|RP|OEP|C|1B|2B|3B|SS|OF|OEB",
     kSemi9Font, 0, 15},
    {C::Bats, K::Label, 0, 57.375, 3.625, 10.25, 1.0625, "Bats: R", kSemi10Font, 15, 36},
    {C::GroupCaption, K::Label, 0, 0.25, 17.375, 18.25, 0.875, "Selected Group", kCalibri10Font, 15, 1},
    {C::Throws, K::Label, 0, 67.625, 3.625, 10.75, 1.0625, "Throws: R", kSemi10Font, 15, 36},
    {C::PoolCaption, K::Label, 0, 0.25, 14.8125, 18.25, 0.875, "Selected Pool", kCalibri10Font, 15, 41},
    {C::EraPool, K::Label, 0, 78.375, 3.625, 16.625, 1.0625, "1910-1919, SSP", kSemi10Font, 15, 36},
    {C::PhotoFrame, K::Label, 0, 3.625, 5.125, 11.5, 8.5625, "", 0, -1, 40},
    {C::Photo, K::Canvas, 0, 4.375, 5.6875, 10, 7.5625, "", 0, 0, 40},
    {C::Units, K::Label, 0, 98.875, 2.3125, 25.125, 1.1875, "167 Units", kSemi10Font, 39, 36},
    {C::TotalRank, K::Label, 0, 127.875, 2.3125, 22.375, 1.1875, "Tot Rank: 990 / 4580", kSemi10Font, 15, 36},
    {C::Progress, K::ProgressBar, 0, 0.25, 46, 18.25, 0.5625, "", 0, 0, 31},
    {C::EraRank, K::Label, 0, 102.375, 3.4375, 21.625, 1.1875, "Era Rank: 84 / 352", kSemi10Font, 15, 36},
    {C::PoolRank, K::Label, 0, 127.875, 3.4375, 22.375, 1.1875, "Pool Rank: 56 / 449", kSemi10Font, 15, 36},
    {C::PlayerName, K::Label, 0, 57.375, 2.3125, 37.625, 1.375, "Player, Sample", kNameFont, 15, 36},
    {C::PlayerList, K::ListView, 0, 0.25, 19.8125, 18.25, 26.25, "Player{13}{L}|Pos{4}{L}", kListFont, -1, -1},
    {C::Legend, K::Canvas, 0, 0, 46.875, 153, 1.4375, "", 0, 0, 36},
    {C::Tabs, K::TabStrip, 0, 0, 0, 153, 1.3125, kTabs, kTabFont, 0, 34},
};

// The picture buttons of layer 0, 6 x 3 at row 1.875 (their pictures and
// actions come with the workbench's views).
struct PictureButton {
    C id;
    double column;
    const char* tooltip;
};
const PictureButton kButtons[] = {
    {C::Exit, 0.875, "Exit"},
    {C::TagPlayer, 6.875, "Tag Player"},
    {C::DraftCard, 12.875, "Put Player on Draft Card"},
    {C::Information, 18.875, "Information"},
    {C::Historical, 24.875, "Historical Stats"},
    {C::ParkAdjusted, 30.875, "Park Adjusted Stats"},
    {C::ParkEraAdjusted, 36.875, "Park Adjusted + Era Adjusted Stats Combined"},
    {C::AllSeasons, 42.875, "Show All Seasons"},
    {C::QualifyingSeasons, 48.875, "Show Qualifying HLX Seasons Only"},
};

// The design's width and the bottom of its legend, in kit units: the window
// is made 153 x 48 and never shown smaller than its least size (ui/places.h),
// a little wider than the design and a little lower than the legend's bottom.
constexpr double kDesignWidth = 153, kDesignBottom = 46.875 + 1.4375;

// How a control follows the window's size: its column, row, width and height
// move by these shares of the room the window has past the design across (dx)
// and down (dy, less than none in a window lower than the legend's bottom).
// The lists that hold rows and columns take the room; where two lists stand
// one above the other each takes half of the height. The legend and the
// progress bar stay at the window's bottom and the group browser's player
// list runs down to them. The drill-down's lowest controls only give way to
// the legend in a lower window (shrink: the share of dy below none only),
// the batted-ball shares kept on their places of the field diagram. Every
// other control (the header, the filters, the drill-down, search and export
// pages) keeps its design place.
struct Follow {
    C id;
    double column, row, width, height;
    bool shrink = false;
};
const Follow kFollows[] = {
    // the single lists of their pages
    {C::PitchingCaption, 0, 0, 1, 0},
    {C::PitchingList, 0, 0, 1, 1},
    {C::SimBatCaption, 0, 0, 1, 0},
    {C::SimBatList, 0, 0, 1, 1},
    {C::SimDefCaption, 0, 0, 1, 0},
    {C::SimDefList, 0, 0, 1, 1},
    {C::SimPitchCaption, 0, 0, 1, 0},
    {C::SimPitchList, 0, 0, 1, 1},
    // two lists one above the other
    {C::OffenseCaption, 0, 0, 1, 0},
    {C::OffenseList, 0, 0, 1, 0.5},
    {C::DefenseCaption, 0, 0.5, 1, 0},
    {C::DefenseList, 0, 0.5, 1, 0.5},
    {C::AwayHomeBatCaption, 0, 0, 1, 0},
    {C::AwayHomeBatList, 0, 0, 1, 0.5},
    {C::LeftRightBatCaption, 0, 0.5, 1, 0},
    {C::LeftRightBatList, 0, 0.5, 1, 0.5},
    {C::AwayHomePitchCaption, 0, 0, 1, 0},
    {C::AwayHomePitchList, 0, 0, 1, 0.5},
    {C::LeftRightPitchCaption, 0, 0.5, 1, 0},
    {C::LeftRightPitchList, 0, 0.5, 1, 0.5},
    // the group browser and the window's bottom
    {C::PlayerList, 0, 0, 0, 1},
    {C::Progress, 0, 1, 0, 0},
    {C::Legend, 0, 1, 1, 0},
    // the drill-down's lowest controls, in a window lower than the legend's bottom
    {C::FieldDiagram, 0, 0, 0, 1, true},
    {C::DrillBatText, 0, 0, 0, 1, true},
    {C::BattedBallCaption, 0, 1, 0, 0, true},
};
// The batted-ball shares stand over the field diagram.
const C kShares[] = {C::ShareLeftCenter, C::ShareRightLine, C::ShareRightCenter, C::ShareSecond, C::ShareShort,
                     C::ShareCenter,     C::ShareLeft,      C::ShareMiddle,      C::ShareRight};

void make(const ControlRow& r)
{
    std::string text = r.text;
    if (r.kind == K::Label)
        text = replaceAll(text, "|", "\r\n"); // a bar starts a new line of a caption
    kWorkbench.create(r.id, r.kind, text, r.column, r.row, r.width, r.height, r.layer);
    if (r.font != 0)
        kWorkbench.setFont(r.id, r.font);
    if (r.foreground >= 0 || r.background >= 0)
        kWorkbench.setColors(r.id, r.foreground, r.background);
    if (r.kind == K::ComboBox || r.kind == K::TabStrip)
        kWorkbench.select(r.id, 0);
}

// The pages made with the window: the historical record's (tabs 1 to 4).
// The simulated statistics, the drill-down, the search and the export pages
// (tabs 5 to 10) are made when the owner first opens them (or something asks
// for one of their controls): their controls and set-up, and then what the
// window shows on them (workbenchLayerMade).
constexpr int kLastLayerMadeFirst = 4;

// A page made when first needed: its controls in the design's order, their
// set-up, and the window's state shown on them.
void makeLayer(int layer)
{
    for (const ControlRow& r : kControls)
        if (r.layer == layer)
            make(r);
    switch (layer) {
    case 5: workbenchSimListMade(C::SimBatList); break;
    case 6: workbenchSimListMade(C::SimDefList); break;
    case 7: workbenchSimListMade(C::SimPitchList); break;
    case 8:
        kWorkbench.call(kit::setPicture, C::FieldDiagram, workbenchFieldDiagram());
        for (C text : {C::DrillPitchText, C::DrillBatText})
            kWorkbench.call(kit::setReadOnly, text, true);
        workbenchDrillSetUp();
        break;
    case 9: kWorkbench.setText(C::Biography, ""); break;
    case 10: workbenchExportSetUp(); break;
    default: break;
    }
    workbenchLayerMade(layer);
}

void design()
{
    workbenchDefineFonts();
    // the window's own ground, where neither the tab strip nor the backdrop
    // reaches (beside the tabs, a window larger than its design), is the backdrop's
    kit::setColors(kWorkbench.name(), 0, -1, kBackdropColour);
    // the backdrops first, so that every control of the pages lies over them
    for (const ControlRow& r : kControls)
        if (r.id == C::Backdrop)
            make(r);
    int asked = kLastLayerMadeFirst; // the later pages asked for so far, in the design's order
    for (const ControlRow& r : kControls) {
        if (r.id == C::Backdrop)
            continue;
        if (r.layer > kLastLayerMadeFirst) {
            if (r.layer > asked) {
                asked = r.layer;
                kWorkbench.layerMadeWhenShown(r.layer, [layer = r.layer] { makeLayer(layer); });
            }
            continue;
        }
        if (r.id == C::Legend) // the picture buttons lie over the backdrop, under the legend
            for (const PictureButton& b : kButtons) {
                kWorkbench.create(b.id, K::PictureButton, "", b.column, 1.875, 6, 3, 0);
                kWorkbench.call(kit::setPicture, b.id, workbenchButtonPicture(b.id));
                kWorkbench.setTooltip(b.id, b.tooltip);
            }
        make(r);
    }
    for (C owner : {C::GroupFilter, C::PoolFilter, C::GroupCaption, C::PoolCaption})
        kWorkbench.call(kit::setOwnerDrawn, owner, true);
    for (C tip : {C::GroupFilter, C::PoolFilter})
        kWorkbench.setTooltip(tip, "");
    workbenchBrowserSetUp();
    kWorkbench.setProgressRange(C::Progress, 1, 100);
    workbenchHistoryListsSetUp();
    kWorkbench.displayLayer(1);
}

// ---- events --------------------------------------------------------------------

bool isPictureButton(C c)
{
    for (const PictureButton& b : kButtons)
        if (b.id == c)
            return true;
    return false;
}

void tabEvent(int cmsg, int cval)
{
    if (cmsg == kit::EvChange) {
        kWorkbench.displayLayer(cval + 1); // tabs are counted from 1, the strip's items from 0
        workbenchTabShown(cval + 1);
    } else if (cmsg == kit::EvPosted && cval >= 1 && cval <= 10 && kWorkbench.selected(C::Tabs) != cval - 1) {
        kWorkbench.select(C::Tabs, cval - 1);
        kWorkbench.displayLayer(cval);
        workbenchTabShown(cval);
    }
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C c = static_cast<C>(cid);
    switch (c) {
    case C::Form: workbenchFormEvent(cmsg, cval, cancel); return;
    case C::Tabs: tabEvent(cmsg, cval); return;
    case C::Biography:
        if (cmsg == kit::EvNotify)
            biographyLinkEvent(kWorkbench.name(), cval, cancel);
        return;
    case C::OffenseList:
    case C::DefenseList:
    case C::AwayHomeBatList:
    case C::LeftRightBatList:
    case C::PitchingList:
    case C::AwayHomePitchList:
    case C::LeftRightPitchList: workbenchHistoryListEvent(c, cmsg, cval); return;
    case C::GraphContext: Form8_ScopeCombo_Events(cmsg, cval); return;
    case C::InningsCombo: return; // its choice changes nothing
    case C::GroupCaption:
    case C::PoolCaption:
        if (cmsg == kit::EvOwnerDraw)
            workbenchGradientCaptionDraw(c);
        return;
    default:
        if (isPictureButton(c)) {
            workbenchButtonPress(c, cmsg);
            if (cmsg == kit::EvClick)
                workbenchPictureButtonClick(c);
        } else if (!workbenchExportEvent(c, cmsg, cval) && !workbenchBrowserEvent(c, cmsg, cval, cancel)) {
            workbenchSimEvent(c, cmsg, cval, cancel);
        }
        return; // the other controls' events come with their own modules
    }
}

} // namespace
} // namespace player_workbench_cpp

bool workbenchMade(WorkbenchControl c)
{
    using namespace player_workbench_cpp;
    for (const ControlRow& r : kControls)
        if (r.id == c)
            return r.layer <= kLastLayerMadeFirst || kWorkbench.layerMade(r.layer);
    return true; // the picture buttons: layer 0
}

bool workbenchLayout()
{
    using namespace player_workbench_cpp;
    const std::string f = kWorkbench.name();
    if (!kit::formExists(f))
        return false;
    const kit::Place window = kit::formPlaceOf(f);
    const double dx = std::max(0.0, window.width - kDesignWidth), dy = window.height - kDesignBottom;
    bool moved = false;
    const auto place = [&](const ControlRow& r, const kit::Place& to) {
        if (!workbenchMade(r.id))
            return; // placed as the page is made
        const kit::Place now = kWorkbench.placeOf(r.id);
        // compared in whole pixels, as the kit places them
        if (kit::columnsToPixels(now.column) != kit::columnsToPixels(to.column) ||
            kit::rowsToPixels(now.row) != kit::rowsToPixels(to.row) ||
            kit::columnsToPixels(now.width) != kit::columnsToPixels(to.width) ||
            kit::rowsToPixels(now.height) != kit::rowsToPixels(to.height)) {
            kWorkbench.place(r.id, to.column, to.row, to.width, to.height);
            moved = true;
        }
    };
    const ControlRow* diagram = nullptr;
    for (const ControlRow& r : kControls)
        if (r.id == C::FieldDiagram)
            diagram = &r;
    for (const Follow& follow : kFollows)
        for (const ControlRow& r : kControls)
            if (r.id == follow.id) {
                const double down = follow.shrink ? std::min(0.0, dy) : dy;
                place(r, {r.column + follow.column * dx, r.row + follow.row * down, r.width + follow.width * dx,
                          r.height + follow.height * down});
            }
    // the shares keep their places on the diagram as it gives way
    const double scale = diagram ? (diagram->height + std::min(0.0, dy)) / diagram->height : 1;
    for (C share : kShares)
        for (const ControlRow& r : kControls)
            if (r.id == share && diagram)
                place(r, {r.column, diagram->row + (r.row - diagram->row) * scale, r.width, r.height});
    return moved;
}

void FORM8_Display(const std::string& parent)
{
    using namespace player_workbench_cpp;
    // opened on its own with no player (a tool): as the main window's button opens it
    if (parent.empty() && gWorkbenchPlayer.empty() && workbenchOpenOnRoster(""))
        return;
    workbenchCreate(parent);
}

WindowRoute playerWorkbenchWindow()
{
    using namespace player_workbench_cpp;
    return {kWorkbench.name(), design, events, FORM8_Display};
}
