#pragma once
// The box score viewer's painted parts over a kit surface: the line score
// page (skin picture, the line score grid, the information line), the club
// banners, the heading strips over the four lists, the sidebar's
// "GAME SUMMARY" panel and the notes strip. Each paints what it is given; the
// viewer decides when, and which skin picture (a kit picture, "" for none).
//
// Geometry, so that a caller or a test can probe a painting:
//   - banner (width x height): logo box at (14, t), bh = height - 18 high and
//     bw = 2 bh wide, t = (height - bh) / 2; the club name's plate from
//     (bw + 36, ny - 4) to (width - 18, ny + 34), ny = (height - 22) / 2 - 20;
//     the whole banner outlined in kBannerOutline;
//   - heading strip: one caption per column at the column's left edge, a
//     divider at each column's right edge but the last;
//   - summary panel: its own canvas (over the sidebar's lower part), the
//     logical area 756 x 418 stretched over it: the title band y 2 to 62,
//     the text from x 24 to 732, its lines from y 82, each shown whole when
//     it ends by y 412;
//   - notes strip: the text from x 14, w - 28 wide, its lines from y 12,
//     each shown whole when it ends by h - 8;
//   - line score page: the names in the first kLineScoreNameWidth pixels,
//     the grid (replay_painters.h lineScoreGridBox of the width less the
//     names' extra) right of them over the top kLineScoreGridShare percent,
//     the information line below it.
#include <string>
#include <vector>

#include "engines/replay/linescore.h"
#include "kit/draw.h"
#include "ui/pictures.h"
#include "windows/replay/replay_painters.h"

// The kit fonts of the viewer's painters: defined when the viewer opens,
// freed when it closes, under numbers no other window's fonts have (the
// manager's window, the trade window and the scouting windows keep theirs
// while the viewer opens and closes).
namespace boxscorefonts {
inline constexpr int kListClassic = 960;    // "Georgia" 11, the lists
inline constexpr int kList = 961;           // "Segoe UI" 11
inline constexpr int kStripClassic = 962;   // "Georgia" 10 bold, caption strips and line score boxes
inline constexpr int kStrip = 963;          // "Segoe UI" 9 bold
inline constexpr int kStadiumClassic = 964; // "Georgia" 8, the stadium line under the banner
inline constexpr int kStadium = 965;        // "Segoe UI" 8
inline constexpr int kNames = 966;          // "Verdana" 10, the line score's names and the buttons
inline constexpr int kBannerAgency = 967;   // "Agency FB" 20 bold, the club banner's name
inline constexpr int kBannerClassic = 968;  // "Arial Narrow" 20 bold
inline constexpr int kBanner = 969;         // "Segoe UI" 18 bold
inline constexpr int kInitialClassic = 970; // "Georgia" 20 bold, measures the banner's initial
inline constexpr int kInitial = 971;        // "Segoe Script" 20 bold
inline constexpr int kHeading = 972;        // "Georgia" 11 bold italic
// "Georgia" 8 bold, the line score's column heads and the park picture's year
// (the park caption draws its year in it)
inline constexpr int kLineHeader = kParkYearFont;
inline constexpr int kSummaryTitle = 974;   // "Georgia" 13 bold italic
inline constexpr int kSummary = 975;        // "Georgia" 9, the game summary's text
inline constexpr int kNotes = 976;          // "Georgia" 9 bold, the notes' text
inline constexpr int kGameList = 977;       // the game list's lines, sized to the list's width
} // namespace boxscorefonts
void defineBoxScoreFonts();
void freeBoxScoreFonts();

inline constexpr kit::Colour kBannerOutline = kit::rgb(130, 105, 65);
inline constexpr kit::Colour kBannerLogoFrame = kit::rgb(145, 115, 60);
inline constexpr kit::Colour kBannerPlate = kit::rgb(28, 30, 32);
// Row y of a banner h pixels high: darkest at the edges, lightest mid-way.
kit::Colour bannerRowColour(int y, int height);

struct BannerLook {
    std::string logo;      // the fitted logo (kit picture), "" for none
    std::string medallion; // the skin's medallion picture when there is no logo, "" when missing
    std::string name;
    bool classic = true;
    bool agencyFont = false; // the banner font is installed
};
void drawClubBanner(kit::Surface& s, int width, int height, const BannerLook& look);

// The strip's captions over columns of the given pixel widths.
void drawHeaderStrip(kit::Surface& s, int width, int height, const std::vector<std::string>& captions,
                     const std::vector<int>& columnWidths, bool classic);
extern const std::vector<std::string> kBattingStripCaptions;
extern const std::vector<std::string> kPitchingStripCaptions;

// The lines a panel prints of a text, with the top of each: wrapped at
// `chars` characters (fewer when a line would be wider than `maxWidth` pixels
// in the font), paragraphs at "|" (when `paragraphs`) followed by a gap, no
// line starting below `lastTop`; when text is left over, the last line ends
// in "...".
struct PanelLine {
    std::string text;
    int top = 0;
};
std::vector<PanelLine> panelLines(int font, const std::string& text, int chars, int maxWidth, int top, int lastTop,
                                  int lineHeight, int gap, bool paragraphs);

// A panel's whole text laid out for its size: every line with its top (the
// first at `top`), a line shown when it ends by `bottom`, and the lowest
// first line a scroll reaches: the one from which every line to the last is
// shown (0 when the whole text fits and nothing scrolls).
struct PanelText {
    std::vector<PanelLine> lines;
    int lineHeight = 0, top = 0, bottom = 0;
    int lowest = 0;
    int count() const { return static_cast<int>(lines.size()); }
    bool overflows() const { return lowest > 0; }
};
// Where a painting of a panel began (its first line, no further than the
// lowest) and whether lines are left below the last it shows whole.
struct PanelScroll {
    int first = 0;
    bool more = false;
};
// The panel's lines from `firstLine`, as many as it shows whole, at x `left`;
// the last one shown ends in "..." while lines are left below it.
PanelScroll drawPanelText(kit::Surface& s, const PanelText& text, int firstLine, int left, int maxWidth,
                          kit::Colour ink, int font);

// The sidebar: its skin picture (if any) stretched.
void drawSidebar(kit::Surface& s, int width, int height, const std::string& picture);
// The game summary ("|" starts a paragraph) laid out in a summary panel of
// the size, and the panel painted over its whole canvas from a first line.
PanelText summaryPanelText(int width, int height, const std::string& summary);
PanelScroll drawSummaryPanel(kit::Surface& s, int width, int height, const PanelText& text, bool classic,
                             int firstLine = 0);
// The notes strip: the parchment picture (if any) and the notes text from a first line.
PanelText notesPanelText(int width, int height, const std::string& notes);
PanelScroll drawBoxNotes(kit::Surface& s, int width, int height, const std::string& picture, const PanelText& notes,
                         bool classic, int firstLine = 0);

inline constexpr int kLineScoreGridShare = 72; // percent of the page's height the grid takes
inline constexpr int kLineScoreNameWidth = 180; // the page's name column; the grid's columns share the rest
void drawLineScorePage(kit::Surface& s, int width, int height, const std::string& picture, const LineScoreGrid& grid,
                       const std::string& caption, bool classic);
