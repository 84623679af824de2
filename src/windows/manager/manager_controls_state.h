#pragma once
// The manager controls' own state and routines shared by its files
// (manager_controls*.cpp). Not for other windows: they reach the window
// through manager_controls.h and manager_controls_controls.h.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engines/rules/lineupplan.h"

// The window's fonts, defined while it is open.
inline constexpr int kForm4TitleFont = 788;  // "Segoe UI Semibold" 24, apart from the tabs' 11-point 782
inline constexpr int kForm4SmallFont = 64;   // the check box
inline constexpr int kForm4TabFont = 781;    // the tab captions
inline constexpr int kForm4TeamFont = 66;    // the own team's name on the banner

// The control numbers a tab may make lie below this one.
inline constexpr int kForm4ControlBound = 4000;

struct Form4State {
    std::string logoPath;      // the own team's logo
    std::string legend;        // the legend footer's text
    bool loading = false;      // from the start of the opening until the window is shown
    bool resnapshot = false;   // the owner sized the window: every repaint re-takes the snapshot
    unsigned paintedTabs = 0;  // bit n: tab n's painted surfaces are drawn at the window's present size
    unsigned builtTabs = 0;    // bit n: tab n's controls are made (form4BuildTab)
    int shownLayer = 1;        // the tab layer last displayed
    // the owner let the lineup plan default to Sim-Generated at the exit
    // gate, whose box said that unfinished daily lineups are lost
    bool unfinishedPlansAccepted = false;
    // the lineup plans as the window opened on them (again after an import):
    // the closing keeps what of them the owner did not touch as it is
    std::optional<LineupPlans> plansAsOpened;
    std::array<std::vector<int>, 10> tabControls; // by tab: the controls its making added
};
Form4State& form4State();
// A tab is shown: its painted surfaces are drawn unless they already are.
void form4TabSurfacesShown(int tab);
// The made tabs are taken down (their controls destroyed): each is made
// again, and filled from the loaded league, when it is next shown.
void form4ForgetTabs();
// The loaded league was replaced while the window is open (an import): the
// frame, the snapshot of the files and the shown tab show the new league.
void form4LeagueReplaced();
// The team file and the draft card as the closing would write them differ
// from the snapshot the window took (true too when that cannot be told).
bool form4ChangedSinceSnapshot();
// What the window changed is let go: the team file and the draft card are
// read again (the window writes them only at its closing) and the tabs show them.
void form4PutBackWhatIsStored();

// Defines the window's fonts (the list fonts 780 and 781 among them). The
// design defines them before the tabs', so that the owner-drawn lists measure
// their rows in them; the opening defines them again.
void form4DefineFonts();

// Places the frame's controls for the window's size.
void layoutFrame();
// The header banner and the logo badge, painted and redrawn.
void paintHeader();
// The legend footer's text as built at opening.
std::string form4LegendText();
