#pragma once
// The replay viewer's six owner-drawn list views: the two lineups of the game
// layer and the batting and pitching boxes of the box score layer. Each has
// its column layout, its themed header in a slot of its own, rows of
// 1.25 x the height of "XXX" in the owner-draw font and painted bands: even
// rows on colour 560, odd rows on 561, the selected row 603 on 604, and a
// line in colour 608 under every fifth row that is not selected.
#include <string>
#include <vector>

#include "kit/draw.h"
#include "windows/replay/replay_viewer_controls.h"

inline constexpr const char* kReplayLineupColumns =
    "#{2}{L}|P{3}{C}|Player{12}{L}|Avg{4}{C}|H{3}{C}|Ab{3}{C}|Hr{3}{C}|Bi{3}{C}|R{3}{C}|W{3}{C}|K{3}{C}";

struct ReplayListSpec {
    ReplayViewerControl list;
    int headerSlot;      // the slot of its header's colours and alignments
    const char* columns; // its column layout
};
// The six lists in the order of their numbers.
const std::vector<ReplayListSpec>& replayViewerLists();
// The spec of a list; nullptr for another control.
const ReplayListSpec* replayListSpec(ReplayViewerControl list);

// Creates a list view of the viewer on its layer and place, owner-drawn, in
// colours 600 on 617, with its themed header.
void replayListCreate(const ReplayListSpec& spec, double column, double row, double width, double height, int layer);

// The look of row `row` (from 0).
struct ReplayRowLook {
    int ink = 600, paper = 560; // kit colour numbers
    bool groupLine = false;     // the line under the row
};
ReplayRowLook replayRowLook(int row, bool selected);

// One row painted on a surface: total width the sum of the widths, `cells`
// in the columns' shown order, `aligns` by column position (0 left from 6
// pixels in, 1 centred, 2 right up to 5 pixels from the column's end).
void paintReplayListRow(kit::Surface& s, int height, int row, bool selected, const std::vector<int>& widths,
                        const std::vector<std::string>& cells, const std::vector<int>& aligns, int font);

// The list's owner-draw events: 310 answers the row height, 300 paints the
// row the kit names.
void replayListEvent(ReplayViewerControl list, int cmsg);
// The row height for a font: the whole part of 1.25 x the height of "XXX".
int replayListRowHeight(int font);
