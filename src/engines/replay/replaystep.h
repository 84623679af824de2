#pragma once
// The replay step engine: one state machine that moves the replay viewer
// through the games of one date, row by row. A call (the opening display of a
// game, a step, or the frame only) runs in stretches: each tick() shows what
// the next stretch shows on the views (replayview.h) and says how long to
// wait before the next tick. The viewer drives it from one kit timer on the
// GUI thread; the engine itself never waits, never draws and never shows a
// message box.
//
// Pauses: 100 x speed ms inside a step, 300 x speed ms between the steps of
// autoplay (speed 0 to 30; 0 leaves them out). A tick that ends after an announced item asks for
// no wait at all (delay 0): the viewer lets its events run, and a close asked
// for in between stops the step after that item.
//
// One call at a time: while a call runs, begin() refuses another (the viewer's
// buttons and its autoplay never step at once). A date is handed over whole
// (showDay) and replaces the former one, ending a call in progress. A failure
// inside a call ends it with its message text in the tick (the viewer shows
// it once) and stops autoplay.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engines/replay/replayrows.h"
#include "engines/replay/replayview.h"

// What the steps need of a player: the database name ("Surname,First"), the
// batting and throwing hands and the sim id that keys the photo (0 = none).
struct ReplayPlayer {
    std::string name;
    std::string bats;
    std::string throws;
    int32_t simId = 0;
};
using ReplayPlayerLookup = std::function<ReplayPlayer(int32_t databaseId)>;

// The player databases of the data folder (db1 fields 1, 14, 15; db2 stat 506).
ReplayPlayer databaseReplayPlayer(int32_t databaseId);

// The kinds of call: the opening display of a game, a step, or the frame only
// (date, line score, park) for any other mode.
enum class ReplayMode { Opening = 0, Step = 2, Frame = 1 };

struct ReplayCall {
    ReplayMode mode = ReplayMode::Step;
    bool advance = false; // announce the next row's play and move all games one row on
    bool noWait = true;   // no pauses
    bool park = false;    // show the park and both logos first
};

struct ReplayTick {
    int delayMs = -1;  // call tick() again after this many ms; -1: nothing left to do
    bool ended = false; // a call ended in this tick
    int result = 0;     // of the ended call: 1 shown, 0 nothing to show
    std::string error;  // of the ended call: "Error  9 in playbyplay()", "" when none
};

class ReplayStepper {
public:
    // pitchDraw gives the pitch phrase number, 1 to 9 (by default the
    // program's random numbers).
    explicit ReplayStepper(ReplayPlayerLookup lookup = databaseReplayPlayer, std::function<int()> pitchDraw = {});

    // A newly loaded date replaces the former one whole: every game stands at
    // position 1, `slot` is the shown game; a call in progress ends and
    // autoplay stops.
    void showDay(ReplayDay day, int slot);

    // Starts a call; false while another call is in progress.
    bool begin(const ReplayCall& call);
    // Runs the call in progress up to its next pause (or the autoplay's next
    // step when its wait is over).
    ReplayTick tick(ReplayView& view);
    // A whole call without its pauses (the viewer's redrawing calls and the
    // tests): begin, then ticks until it ends.
    ReplayTick run(const ReplayCall& call, ReplayView& view);
    bool busy() const { return !stages_.empty() || running_; }

    // The viewer's calls.
    // Starting to show the loaded date: the opening display and a step
    // without advance, both without pauses.
    ReplayTick openDate(ReplayView& view);
    // A scoreboard tile: shows slot's game (the frame with park and logos);
    // false while a call is in progress.
    bool chooseGame(int slot);
    // Autoplay: a step with pauses at once, then the next 300 x speed ms after
    // each step while the shown game has rows left. stopAutoplay lets the step
    // in progress finish and cancels the wait.
    void startAutoplay();
    void stopAutoplay() { autoplay_ = false; autoplayWaiting_ = false; }
    bool autoplay() const { return autoplay_; }
    // The viewer is closing: a step stops after the item it is announcing.
    void setClosing(bool closing);
    // The viewer made its lineup lists anew (empty): the next step fills them
    // from nothing instead of rewriting them.
    void lineupListsCleared() { listFilled_[0] = listFilled_[1] = false; }

    void setSpeed(int speed);
    int speed() const { return speed_; }
    int pauseMs() const { return 100 * speed_; }
    int autoplayWaitMs() const { return 300 * speed_; }

    int game() const { return game_; }
    int shownGame() const { return shownGame_; }
    int position(int slot) const;
    // Puts a game at a row from outside a call (the scoreboard sends the second
    // game of a double-header back to its start); false while a call is in
    // progress or for a slot outside 1 to 16.
    bool placeGame(int slot, int position);
    bool hasRowsLeft(int slot) const { return day_.count(slot) > position(slot); }
    const ReplayDay& day() const { return day_; }
    // Set by the first opening display; the game lists are rebuilt only after it.
    bool boxEnabled() const { return boxEnabled_; }

private:
    struct Stage {
        std::function<std::optional<int>(ReplayView&)> run; // a delay ends the tick
        bool item = false; // an announced item: a close stops the step after it
    };
    struct CallState {
        ReplayCall call;
        int g = 0;
        std::string header, current, next, previous;
        int nextIndex = 0;
        std::string half, inning;
        int slot = 0;
        std::string batterShort, batterBats, batterSurname;
        std::string pitcherLabel, pitcherThrows, pitcherSurname;
    };

    void frame(ReplayView& v);
    void gameHeader(ReplayView& v);
    void opening(ReplayView& v);
    void currentPlayers(ReplayView& v);
    void refreshBefore(ReplayView& v);
    // The row's outs and runners on the bases, and the field's labels: the
    // batter and his batting side as given, the runners, the pitcher and the
    // eight fielders of the row.
    void basesAndFielders(ReplayView& v, const std::string& row, const std::string& batter, const std::string& side);
    void lineups(ReplayView& v, const std::string& row);
    void queueCommentary();
    void refreshAfter(ReplayView& v);
    void transition(ReplayView& v);
    void advanceAll();
    void finalDisplay(ReplayView& v, const std::string& finalRow);
    void names(ReplayView& v, bool upperScoreNames);
    ReplayPlayer player(int32_t id) const; // a protected lookup: a failure gives no player
    void setPosition(int slot, int p);
    ReplayTick endCall(int result, std::string error);

    ReplayPlayerLookup lookup_;
    std::function<int()> pitchDraw_;
    ReplayDay day_;
    I32Array<1> positions_; // (1-16): every game the date holds has its place
    int game_ = -1;
    int shownGame_ = 0;
    int speed_ = 10;
    bool autoplay_ = false;
    bool autoplayWaiting_ = false;
    bool closing_ = false;
    bool boxEnabled_ = false;
    bool listFilled_[2] = {false, false};
    std::string visitorShown_, homeShown_; // what the scoreboard names show
    bool running_ = false;
    bool afterItem_ = false; // the last stretch announced an item
    std::deque<Stage> stages_;
    CallState c_;
};
