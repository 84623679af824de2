#pragma once
// The scouting report cards, painted on a surface: the header band with the
// photo frame, the name and the summary, the graded rows as bars with their
// words, the section headings, the park panel, the scout's notes and the
// other likely pitchers. Coordinates are pixels of the card's canvas.
#include <string>
#include <vector>

#include "kit/draw.h"
#include "windows/scouting/scouting.h"

// One graded row: caption, a bar of 6 to 180 pixels for the score, and the
// grade word of the level (mode 1) or the degree word of the score (mode 2).
// The caption has room for the longest ("Ground Ball Tendency") and the word
// for "Insufficient Data": the bar starts kScoutBarLeft pixels right of x.
inline constexpr int kScoutCaptionWidth = 150, kScoutBarLeft = 158, kScoutWordLeft = 348, kScoutWordWidth = 130;
void scoutDrawMetricBar(kit::Surface& s, int x, int y, const std::string& caption, int score, int level, int mode);
// The bar's filled width for a score: 180 x score / 100, from 6 to 180.
int scoutBarFill(int score);
void scoutDrawSectionHeader(kit::Surface& s, int x, int y, int right, const std::string& caption);
// The first five notes under "SCOUT'S NOTES".
void scoutDrawNotes(kit::Surface& s, const std::vector<ScoutNote>& notes, int x, int y, int right);
// The park panel (only when the venue or the narrative is there); returns
// its bottom edge, y when nothing was drawn.
int scoutDrawParkPanel(kit::Surface& s, int x, int y, int right, const ScoutedGame& game);
// The other reports than the shown one, at most seven, four and three in two columns.
void scoutDrawOtherPitchers(kit::Surface& s, const std::vector<ScoutPitcherReport>& reports, int shown, int x, int y,
                            int right);

// The whole card of the shown report on a canvas W x H; photo is a kit
// picture of the player ("" for none).
void scoutPaintHitterCard(kit::Surface& s, int w, int h, const HitterScouting& view, const std::string& photo);
void scoutPaintPitcherCard(kit::Surface& s, int w, int h, const PitcherScouting& view, const std::string& photo);

// The combo items of the hitter window: name, "  -  " + position, "  (Injured)".
std::string scoutHitterListText(const HitterScouting& view);
