#pragma once
// What the replay step engine shows, and nothing of how: the replay viewer
// implements this interface over its controls, canvases and field view; the
// tests implement it as a recorder. Every member says what one view must now
// show; none answers anything back.
#include <array>
#include <cstdint>
#include <string>

#include "engines/replay/replaytexts.h"

// The text labels of the viewer.
enum class ReplayText {
    Date,             // the game's date
    Weather,          // "Wind: ...|temperature  F"
    VisitorName,      // the scoreboard names
    HomeName,
    VisitorScoreName, // the line score's names (" " + name)
    HomeScoreName,
    BoxVisitorName,   // the names of the box score viewer's line score page (" " + name)
    BoxHomeName,
    Inning,           // "TOP 3rd", "MID 3RD", "GAME OVER"
    Batter,           // the batter's short name
    Pitcher,          // the pitcher's name or label
    Commentary,       // the pitch phrase, the play, the decisions
    Announcement,     // substitutions and other announcements, the attendance
    Alignment,        // the defensive alignment
};

enum class ReplaySide { Visitor, Home };
enum class ReplayPerson { Batter, Pitcher };

// The field view's fourteen labels: batter, batting side, runners on first,
// second and third, pitcher, then the fielders from catcher to right field.
using ReplayFieldLabels = std::array<std::string, 14>;
// A lineup list: nine rows of eleven cells (slot 1 first).
using ReplayLineup = std::array<LineupCells, 9>;

class ReplayView {
public:
    virtual ~ReplayView() = default;

    // A label's text.
    virtual void text(ReplayText which, const std::string& text) = 0;
    // A line appended to the play-by-play log (which then shows its newest line).
    virtual void logLine(const std::string& line) = 0;
    // The line score from the two line texts ("innings joined by -|R-H-E") and
    // the half of the row they come from.
    virtual void lineScore(const std::string& visitorLine, const std::string& homeLine, const std::string& half) = 0;
    // The field view's labels; the field view redraws with them.
    virtual void fieldLabels(const ReplayFieldLabels& labels) = 0;
    // The base state: outs and the three runners ("" = base empty).
    virtual void baseState(int outs, const std::string& first, const std::string& second, const std::string& third) = 0;
    // The photo of the batter's or the pitcher's place: the player's sim id
    // (always above 0; a player without one leaves the photo as it was).
    virtual void photo(ReplayPerson who, int32_t simId) = 0;
    // A team's logo by its team number.
    virtual void logo(ReplaySide side, int32_t team) = 0;
    // The game's park: the park model key ("league-city-season") and the park
    // configuration record (0 or less = none).
    virtual void park(const std::string& modelKey, int32_t configRecord) = 0;
    // Today's lines of the batter and the pitcher of a play row.
    virtual void scopeRow(const std::string& row) = 0;
    // The batter's or the pitcher's scope list emptied and given one line.
    virtual void scopeLine(ReplayPerson who, const std::string& line) = 0;
    // A team's lineup list; a first fill builds the list, later ones rewrite it.
    virtual void lineup(ReplaySide side, const ReplayLineup& rows, bool firstFill) = 0;
    // The batter at the plate marked in his team's list (row 0 to 8); the
    // other list has no mark.
    virtual void markBatter(ReplaySide side, int row) = 0;
};
