#pragma once
// The dashboard's latest-scores rotator: line-score slides of the games of
// the latest set's box score list (not the archived file the box score
// viewer may be showing) on canvas 130 of FORM23, one game a slide, about
// four seconds a slide, once through the list; the dashboard starts it again
// while gDashboardState is below 3, so the slides loop.
//
// The kit allows no drawing from a worker thread, so the rotator runs as a
// state machine on a GUI-thread timer of the dashboard (100 ms ticks) instead
// of a thread of its own; its ticks stop with the dashboard's timers when the
// window closes. gDashboardState keeps its meaning: 0 running, 1 may run,
// 2 stop, 3 paused (the slide shown is held).
#include <atomic>
#include <string>

class BoxScoreList;
struct LeagueData;

extern std::atomic<int> gDashboardState;
extern int gDashboardLayer; // the dashboard page shown (1, 2, 4, 7 or 9)
extern std::string gRotatorPicture; // the slide shown ("" when none)
extern std::string gRotatorSprite;  // "FORM23_CANVAS7_ROTATOR" while a sprite is defined

// The five texts of one game of the box score list.
struct ScoreGame {
    std::string title;      // line 1 up to its first "-"
    std::string visitor;    // first ","-field of line 2
    std::string home;       // first ","-field of the line where section 1 starts
    std::string visitorRhe; // "R-H-E" from the line where section 2 starts
    std::string homeRhe;    // the same from the line after it
};
ScoreGame scoreGameOf(const BoxScoreList& list, int game);
// In content mode 2 one of the names must be the owner's team's exactly; no
// text may be empty or blank; each R-H-E text holds at least two "-".
bool scoreGameQualifies(const ScoreGame& g, int contentMode, const std::string& myTeamName);
// The runs of an R-H-E text: its first "-"-field, rounded.
long scoreRuns(const std::string& rhe);
std::string scoreSlideSummaryOf(int contentMode, int myTeam, int game, const ScoreGame& g);

// The check over a list and a league: the number of qualifying games capped
// at 2, with the summary of the first one ("" for none).
int scoreSlideCheckOn(const BoxScoreList& list, int listCount, const LeagueData& d, int contentMode,
                      std::string& summary);
// scoreSlideCheck over the loaded league; -1 after a run-time error (reported).
int scoreSlideCheck(std::string& summary);

// The borders of a slide of W x H pixels, each rounded to the nearest pixel.
struct SlideGeometry {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int row1 = 0, row2 = 0;
    int colR = 0, colH = 0, colE = 0;
};
SlideGeometry slideGeometry(int width, int height);

// Where the rotator is.
enum class RotatorPhase { Idle, Empty, Showing, Closing };
RotatorPhase rotatorPhase();
// The game of the slide shown (-1 for none).
int rotatorGame();

// Starts the rotator from the first game (nothing while it runs).
void rotatorStart();
// Pause: the slide shown stays up (a box empty between two runs shows the
// first game) and nothing moves on until Play; the restart check leaves it.
void rotatorPause();
// Play: the slides start again from the first game at once.
void rotatorPlay();
// One 100 ms tick.
void rotatorTick();
// Ends it at once: the box is emptied and the fonts freed.
void rotatorStop();
// The dashboard's restart check: starts the rotator when it is idle and
// gDashboardState is below 3.
void rotatorRestartCheck();
