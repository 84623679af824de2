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
//   - summary panel: the logical area 800 x 1050 stretched over the canvas,
//     the panel x 22 to 778, y 610 to 1028 of it (summaryPanelBox);
//   - line score page: the names in the first kLineScoreNameWidth pixels,
//     the grid (replay_painters.h lineScoreGridBox of the width less the
//     names' extra) right of them over the top kLineScoreGridShare percent,
//     the information line below it.
#include <string>
#include <vector>

#include "engines/replay/linescore.h"
#include "kit/draw.h"
#include "windows/replay/replay_painters.h"

// The kit fonts of the viewer's painters: defined when the viewer opens,
// freed when it closes.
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

PaintBox summaryPanelBox(int width, int height);
// The sidebar: its skin picture (if any) stretched, then the panel with the
// summary ("|" starts a paragraph); nothing over the picture for an empty text.
// The panel shows the summary's lines from line firstLine (0 the first; no
// further than the line from which the rest fits), as many as it holds, the
// last ending in "..." while more are left; it tells where it began and
// whether lines are left below.
struct SummaryScroll {
    int first = 0;
    bool more = false;
};
SummaryScroll drawSidebar(kit::Surface& s, int width, int height, const std::string& picture,
                          const std::string& summary, bool classic, int firstLine = 0);
// The notes strip: the parchment picture (if any) and the notes text.
void drawBoxNotes(kit::Surface& s, int width, int height, const std::string& picture, const std::string& notes,
                  bool classic);
// The lines a panel prints of a text, with the top of each: wrapped at
// `chars` characters (fewer when a line would be wider than `maxWidth` pixels
// in the font), paragraphs at "|" (when `paragraphs`) followed by a gap, no
// line starting below `lastTop`; when text is left over, the last line ends
// in "...".
struct PanelLine {
    std::string text;
    int top = 0;
};
std::vector<PanelLine> panelLines(const kit::Surface& s, int font, const std::string& text, int chars, int maxWidth,
                                  int top, int lastTop, int lineHeight, int gap, bool paragraphs);

inline constexpr int kLineScoreGridShare = 72; // percent of the page's height the grid takes
inline constexpr int kLineScoreNameWidth = 180; // the page's name column; the grid's columns share the rest
void drawLineScorePage(kit::Surface& s, int width, int height, const std::string& picture, const LineScoreGrid& grid,
                       const std::string& caption, bool classic);
