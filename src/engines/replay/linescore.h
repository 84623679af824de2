#pragma once
// Line scores: a game's runs by inning, then its runs, hits and errors, as two
// line texts (one a team: the innings joined by "-", "|", then R-H-E joined by
// "-"; blanks anywhere are ignored, an inning "X" is a bottom half not played).
//
// Two views show them and both take the same line texts through this one
// model: the replay viewer's small fixed line score (nine inning boxes and a
// tenth that sums the extra innings, then R, H and E) and the box score
// viewer's grid of 29 columns, which places R, H and E after the last inning
// and hides the columns it does not use. Each model is the state of its
// controls; applying a line score changes only what the view changes, so the
// window writes only the boxes whose text differs.
#include <array>
#include <string>
#include <vector>

// A line text split: the inning items (trailing "-" dropped) and the totals.
struct LineText {
    std::vector<std::string> innings;
    std::vector<std::string> totals; // runs, hits, errors (as many items as the text holds)
    std::string total(int k) const;  // item k from 1, "" past the end
};
LineText splitLineText(const std::string& line);

// The replay viewer's boxes.
struct ViewerLineScore {
    std::array<std::string, 10> visitor, home; // innings 1 to 9, then 10 and later summed
    std::array<std::string, 3> visitorRhe, homeRhe;
    size_t innings = 0; // the most innings of the two lines (0 when emptied)

    // Empties the twenty inning boxes (runs, hits and errors stay).
    void clear();
    // The caption over the tenth box: "" for a game of nine innings or
    // fewer (the box stays empty), "10" for ten, "10+" when it sums more.
    std::string tenthCaption() const;
    // Fills the boxes from the two line texts: box k is inning k, the tenth
    // box the sum of innings 10 and later as a whole number (an item that is
    // not a number counts 0; a home "X" is skipped), totals as they stand.
    void apply(const std::string& visitorLine, const std::string& homeLine);
};

// The box score viewer's grid: columns 1 to 29 with a header label and a
// visitor and a home box each.
inline constexpr int kGridColumns = 29;
struct LineScoreColumn {
    bool visible = true;
    std::string header, visitor, home;
    int ink = 15, paper = 36; // kit colour numbers of the two boxes
};
struct LineScoreGrid {
    std::array<LineScoreColumn, kGridColumns> columns; // column k at [k - 1]
    std::string visitorName, homeName;

    // The grid as designed: headers "1" to "26", "R", "H", "E", every column
    // shown, the boxes empty.
    static LineScoreGrid design();
    LineScoreColumn& column(int k) { return columns.at(static_cast<size_t>(k - 1)); }
    const LineScoreColumn& column(int k) const { return columns.at(static_cast<size_t>(k - 1)); }

    // Fills the grid from the two line texts and the team names (shown with a
    // blank in front). The visitor's inning count n sets the columns used:
    // innings in 1 to n (the home row shows its item k in every column k the
    // visitor uses), R, H and E in columns c to c + 2 with c = n + 2 but at
    // least 11, the header before c emptied, the columns after E hidden.
    // Columns between the last inning and c keep their header (the tenth is
    // emptied once more than nine innings were played) and lose their boxes.
    // A game of more than 25 innings, which would push E past the last
    // column, shows innings 1 to 24 and "25+" summing the later ones, as the
    // replay viewer's tenth box does.
    void apply(const std::string& visitorLine, const std::string& homeLine, const std::string& visitorTeam,
               const std::string& homeTeam);
    // The column of R (11 to 27) after the last apply.
    int runsColumn() const { return runsColumn_; }

private:
    int runsColumn_ = 27;
};

// The sum of items from..end of an inning list as whole runs (non-numbers
// count 0, "X" in any case skipped), written as a whole number.
std::string summedInnings(const std::vector<std::string>& innings, size_t from);
