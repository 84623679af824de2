#pragma once
// What the files of the player workbench share among themselves (the window's
// own header is player_workbench.h).
#include <string>

#include "windows/workbench/player_workbench_controls.h"

namespace workbench {
// The window's fonts (kit numbers of its own), defined by the design and
// freed when it closes.
inline constexpr int kListFont = 810;        // Segoe UI 10: the lists
inline constexpr int kCaptionFont = 811;     // Calibri 12: the list captions
inline constexpr int kArialFont = 812;       // Arial 10: the split lists
inline constexpr int kSplitFont = 813;       // Tahoma 8: the split combos
inline constexpr int kShareFont = 814;       // Segoe UI 8: the batted-ball shares
inline constexpr int kTextFont = 815;        // Segoe UI 9: the drill-down texts
inline constexpr int kSemi12Font = 816;      // Segoe UI Semibold 12
inline constexpr int kSemi10Font = 817;      // Segoe UI Semibold 10: the header labels
inline constexpr int kCalibri11Font = 818;   // Calibri 11: the search
inline constexpr int kVerdanaFont = 819;     // Verdana 10: the export page
inline constexpr int kVerdanaSmallFont = 820;
inline constexpr int kVerdanaBoldFont = 821;
inline constexpr int kVerdanaHeadingFont = 822;
inline constexpr int kSemi9Font = 823;       // Segoe UI Semibold 9: the filters
inline constexpr int kCalibri10Font = 824;   // the filter captions
inline constexpr int kNameFont = 825;        // Segoe UI 12 bold: the player's name
inline constexpr int kTabFont = 826;         // Verdana 10: the tabs
inline constexpr int kBioFont = 827;         // the biography
inline constexpr int kOwnerDrawFont = 828;   // Calibri 12: the filters' owner-drawn items
inline constexpr int kFirstFont = kListFont, kLastFont = kOwnerDrawFont;
// The backdrop's ground under its picture, and the window's own ground.
inline constexpr int kBackdropColour = 618;
} // namespace workbench

void workbenchDefineFonts();
void workbenchFreeFonts();

// Creates the window under parent (an open one is unloaded first).
void workbenchCreate(const std::string& parent);

// The window's own events (control 0): opening, the load (posted 410),
// sizing, redraw, closing.
void workbenchFormEvent(int cmsg, int cval, int& cancel);
// The controls that follow the window's size placed for its present size
// (player_workbench.cpp); true when one of them moved or changed its size.
bool workbenchLayout();
// Tab n (from 1) is now shown.
void workbenchTabShown(int tab);
// Whether the control's page is made (the later pages are made when first
// shown, player_workbench.cpp); the controls of the first pages and of
// layer 0 always are.
bool workbenchMade(WorkbenchControl c);
// A later page (layer 5 to 10) was made: the window's state shown on it
// (colours, places, the lists and texts of the player shown).
void workbenchLayerMade(int layer);

// The simulated statistics lists and the drill-down's batting side
// (player_workbench_sim.cpp): their columns, painting and selectors, set up
// by the design; their events (true when the control is theirs).
// A sim statistics list once its page is made: its columns, painting and
// tip, and the rows shown on it while the page was not made.
void workbenchSimListMade(WorkbenchControl list);
// The rows kept for lists not made yet are dropped (the window closes).
void workbenchSimListsForget();
// The drill-down page's lists, split boxes, sliders, texts and diagram once
// the page is made.
void workbenchDrillSetUp();
bool workbenchSimEvent(WorkbenchControl c, int cmsg, int cval, int& cancel);
// The drill-down list's row height for a font whose "XXX" is that many
// pixels high: 1.25 times it, held to 18..24.
int workbenchDrillRowHeight(int xxxHeight);

// Pictures and painting (player_workbench_paint.cpp).
std::string workbenchButtonPicture(WorkbenchControl button);
std::string workbenchFieldDiagram();
void workbenchButtonPress(WorkbenchControl button, int cmsg);
void workbenchFilterItemMeasure();
void workbenchGradientCaptionDraw(WorkbenchControl caption);
// Trend icon of a rank canvas: 1, 2, 3 the picture, anything else cleared.
void workbenchTrendPaint(WorkbenchControl canvas, int trend);
// The backdrop, the panels of the name and rank blocks, the search and
// export backdrops and the legend bar.
void workbenchPanelsPaint();
// One panel canvas in the panel's look (a page made late paints its own).
void workbenchPanelPaint(WorkbenchControl panel);
// The backdrop is made to reach the window's edges; true when it was resized.
bool workbenchBackdropFit();
// Starts decoding the window's pictures not yet kept and the photo of the
// player number on a worker, while the window is designed.
void workbenchPicturesPrefetch(int playerNumber);
// The framed photo of a player number.
void workbenchPhotoShow(int playerNumber);
void workbenchPhotoFree();
