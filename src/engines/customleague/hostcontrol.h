#pragma once
// What the custom league's control windows show, worked out without a screen:
// the request status window's reading of the build request row, its progress
// dots, the simulation host control panel's choices (the THROUGH days and
// playoff rounds, the RPL limits, the FROM label, the season-over state and
// the environment summary) and the challenge mode explanation.
//
// The windows map these meanings onto their controls; nothing here names a
// control or runs a statement.
#include <string>
#include <vector>

// ---- The build request's status ------------------------------------------------

// The request row as the status window reads it.
struct RequestStatusRow {
    std::string username, action, league, message, alias;
};

enum class RequestStage { Waiting, Processing, Completed, Problem, NotFiled };

struct RequestStatusView {
    RequestStage stage = RequestStage::Waiting;
    std::string status;         // the status word
    std::string message;        // the last message
    std::string designerStatus; // the designer's status line (Completed only)
    bool stopPolling = false;   // Completed, Problem and NotFiled end the poll
};

// The status words and texts of the window.
extern const char* const kRequestWaitingStatus;  // "Waiting for processing ... "
extern const char* const kRequestWaitingMessage; // "Waiting for sim engine to queue the request ..."

RequestStatusView requestStatusView(const RequestStatusRow& row);
// What the window shows while no row could be read (no connection).
RequestStatusView requestWaitingView();
// A request whose answer was lost on its way, and that the league server,
// answering again, does not hold: it was not filed.
RequestStatusView requestNotFiledView();

// The progress dots of one tick: the counter grows by 10 and the text holds
// counter / 10 full stops; at 40 stops the counter starts again (the 40 are
// still shown this tick, the next tick shows one).
std::string requestProgressDots(int& counter);

// ---- The simulation host control panel -------------------------------------------

// The RPL limits offered, in order.
extern const char* const kRplLimits[9];
// The first item of the THROUGH list.
extern const char* const kThroughPrompt; // "Please Select..."

// The item of a regular-season day 1 to 183 ("Apr 1" ... "Sep 30"); "" outside.
std::string throughDayItem(int day);
// The playoff round that starts on the day ("Round 1" 185, "Round 2" 194,
// "Round 3" 203); "" on any other day.
std::string playoffRoundItem(int day);
// The AI level's name: 0 Traditional, 1 Competitive, 2 Ambitious, 3 Expert,
// anything else Unknown.
std::string aiLevelName(int level);

// What the panel reads of the loaded league.
struct HostPanelLeague {
    std::string leagueCode;   // the historical league's code ("AL", "NL", ...)
    int seasonYear = 0;
    int rplLimit = 0;         // in percent
    bool challengeMode = false;
    int aiLevel = 0;
    bool designatedHitter = false;
    int today = 1;            // the calendar index of today (1 to 211)
    std::string todayDate;    // its date text
    int gamesPlayed = 0;      // the owner's team's wins + losses + ties this season
    int seasonGames = 0;
};

struct HostPanelChoices {
    std::string environment;          // the environment summary, CR LF between its lines
    std::vector<std::string> rpl;     // the RPL items (empty when the season is over)
    int rplSelected = 0;
    std::vector<std::string> through; // the THROUGH items, the prompt first (empty when over)
    std::string from;                 // the FROM label: " " + today's date, " Playoffs" or " Season Over"
    bool seasonOver = false;          // Simulate Games is disabled
};

// The refresh of the panel: the THROUGH list holds the next 45 regular-season
// days from today, or the playoff round starting today (which moves the RPL
// choice one step up from the league's limit while it is low); the RPL choice
// is the league's limit when offered, else the first item.
HostPanelChoices hostPanelChoices(const HostPanelLeague& league);

// The FROM text of a request: the label without its leading blanks. True
// when the THROUGH choice is one (the prompt is none).
std::string simulateFromText(const std::string& fromLabel);
bool throughChosen(const std::string& through);

// ---- The challenge mode explanation ---------------------------------------------

// The whole explanation, paragraphs CR LF CR LF apart, sections three CR LF
// apart; no line break after its last sentence.
std::string challengeModeText();
