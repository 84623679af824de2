#pragma once
// Custom leagues on the league server: the request row an owner's design
// becomes (`custom`), the checks of BUILD LEAGUE with their messages, the
// alias test and the server-side league name, one step of the designer's
// request poll, the host status check of the simulation host control panel,
// and the historical team table `Teams.csv` with its stamp `Teams.ver`.
//
// Nothing here draws or names a window: each routine returns what the
// designer or the control panel shows (messages, texts, lights, buttons), and
// the windows apply it. The routines that run statements take what they need
// of the program as values (a design, a context), so that a window runs them
// on a server job with a snapshot made on the GUI thread.
//
// Every value reaches SQL as a bound parameter and rows are read column by
// column, so a comma or a quote in a design, a message or an alias shifts no
// field. The league server shows an owner only its own `custom` rows and takes
// a row only under the session's own account, so the pending test, the polls
// and the acknowledgements work on the owner's rows by `userid` and `id`.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engines/customleague/hostcontrol.h"
#include "server/threads.h"

// ---- The design ----------------------------------------------------------------

inline constexpr int kCustomLayout4x6 = 1; // FOUR Division: 24 teams
inline constexpr int kCustomLayout2x8 = 2; // TWO Division: 16 teams

// What the designer holds of a league when BUILD LEAGUE is clicked.
struct CustomDesign {
    int layout = kCustomLayout4x6;
    // The slot fields' texts, slot 1 first (24 or 16 of them; missing ones
    // count as empty): empty, or the caption, the 50-blank separator and the
    // team key in braces.
    std::vector<std::string> slots;
    // The custom-built teams by slot number (index 0 unused; missing entries
    // are empty): name, park and the 27 roster entries joined by "|".
    std::vector<std::string> slotTeamName, slotPark, slotRoster;
    std::string careerMode = "0"; // "1" or "0"
    std::string leagueName;       // the league name text (customLeagueName)
    std::string alias;            // the alias text as typed
    std::string schedule;         // the chosen entry of the layout's schedule list
    std::string rpl;              // the chosen RPL limit
    bool injuries = false;
    std::string environment;      // "league code:season" (a blank may follow the colon)
    bool designatedHitter = false;
    // Challenge mode: on/off, AI level 0-3, the owner's slot, the slot field's
    // control number and that field's text.
    int challengeMode = 0;
    int challengeAiLevel = 0;
    int challengeTeamSlot = 0;
    int challengeTeamControl = 0;
    std::string challengeTeamText;
};

int customLayoutTeams(int layout); // 24 or 16

// The slot list the checks work on: each slot text with the separator
// removed and "-" turned into a blank, slot 1 first (one entry a slot).
std::vector<std::string> customSlotList(const CustomDesign& design);

// The values a build request inserts into `custom`.
struct CustomRequestRow {
    long userId = 0;
    std::string userName;
    std::string passCode;
    std::string league;  // server-side league name
    std::string alias;
    std::string init;    // the blueprint
    std::string initAdvanced; // the slot text
    int envLeague = 0;   // index 0-13 of the environment's league
    int envYear = 0;
    std::string dh;      // "Y" or "N"
    int challenge = 0;
    int ai = 0;
    int myTeam = 1;
};

// The blueprint (`init`): division names, schedule, open-OTF flag, RPL,
// teams, career mode, injuries and layout joined by "^"; apostrophes become "`".
std::string customRequestInit(const CustomDesign& design);
// The slot text (`init_advanced`): "NN^name^park^roster" and CR LF for every
// slot of the layout; ", " and "," become "*", apostrophes "`".
std::string customRequestSlots(const CustomDesign& design);
// The whole row for the design. `histLeagues` are the historical leagues'
// entries "code|name|years" (index 0-13).
CustomRequestRow customRequestRowFor(const CustomDesign& design, long userId, const std::string& userName,
                                     const std::string& passCode, const std::vector<std::string>& histLeagues);

// A fresh pass code: a random whole number 1 to 10000 (24 teams) or 1 to
// 100000 (16 teams), drawn from the system's secure source, as decimal text.
std::string customPassCode(int layout);

// ---- Messages ----------------------------------------------------------------------

struct CustomMessage {
    std::string text, title, buttons;
    bool operator==(const CustomMessage&) const = default;
};

// The 28 characters an alias may not hold.
extern const char* const kCustomAliasRefused;
// The alias as typed is one the league server takes as a folder name: not
// blank once trimmed, none of the 28 characters, a safe file name, and no
// character that shows nothing or only a blank (cp1252ShowsNothing: a control
// character, the no-break space, the soft hyphen).
bool customAliasValid(const std::string& typedAlias);

// The challenge mode test: the first failing check's message, or nothing
// (`pass` true). `slotList` as customSlotList gives it.
struct ChallengeCheck {
    bool pass = false;
    std::vector<CustomMessage> messages; // at most one
};
ChallengeCheck challengeTeamCheck(int teams, const std::vector<std::string>& slotList, const CustomDesign& design);

// ---- Submission ------------------------------------------------------------------------

// What a submission needs of the program besides the design.
struct CustomSubmitContext {
    long userId = 0;
    std::string userName;
    std::vector<std::string> installed;   // installed league folders (a trailing "\" allowed)
    std::vector<std::string> histLeagues; // gHistLeague 0-13
    std::string supportEmail;             // the support_email setting
};
// Collected on the GUI thread.
CustomSubmitContext takeCustomSubmitContext();

enum class CustomSubmitOutcome {
    NoConnection, // the message says the request was not sent; BUILD LEAGUE stays enabled
    Refused,      // the messages say why
    Sent,         // the row is in; BUILD LEAGUE is disabled, the poll starts
    InsertFailed, // logged; the message says the request was not sent, BUILD LEAGUE stays enabled
    Unanswered,   // the request went out and the server's answer did not come (a stalled or lost
                  // link): it may have been filed; the request status window finds its row by the
                  // pass code (customRequestFind), BUILD LEAGUE stays disabled meanwhile
};
// The longest league name (alias) a request carries: the server's column
// holds no more. A longer one is refused before anything is asked.
inline constexpr size_t kCustomAliasMaxCharacters = 64;
// The messages of a request that was not sent: a name too long, no
// connection, the row not taken.
extern const char* const kCustomAliasTooLong;
extern const char* const kCustomRequestNotSent;
extern const char* const kCustomRequestNotTaken;
// The message of a request whose answer did not come (Unanswered), and of
// BUILD LEAGUE's wait when the league server does not answer in time.
extern const char* const kCustomRequestUnanswered;
struct CustomSubmitResult {
    CustomSubmitOutcome outcome = CustomSubmitOutcome::NoConnection;
    std::vector<CustomMessage> messages; // in the order they are shown
    int teams = 0;                       // the layout's team count the checks used
    long requestId = 0;                  // id of the inserted row (the polls read it)
    std::string passCode;                // for gRequestPassCode
    std::string statusText;              // the designer's status text once sent
    CustomRequestRow row;                // the values inserted
};

// The checks of the design itself, asked of no server: the league name's
// length and characters, a slot the team designer left unfinished and, for a
// click (eventCode 1), an empty or repeated slot, then the challenge team.
// The messages of the first that fails (none: the design may be sent). The
// window runs them before it says it is sending; the submission runs them too.
std::vector<CustomMessage> customDesignRefusals(int eventCode, const CustomDesign& design);
// BUILD LEAGUE on the FOUR Division and the TWO Division page. eventCode 1 (a
// click) runs the empty-slot and repeated-team tests, a posted command (410)
// skips them. Runs statements: call it on a server job. Never changes the
// loaded league (its team count is not the design's).
CustomSubmitResult customRequestSubmit4x6(int eventCode, CustomDesign design, const CustomSubmitContext& context);
CustomSubmitResult customRequestSubmit2x8(int eventCode, CustomDesign design, const CustomSubmitContext& context);
// On the GUI thread after a sent request: keeps its pass code in
// gRequestPassCode and its row's id in gCustomRequestId; after an unanswered
// one, its pass code and its alias in gCustomRequestUnansweredAlias (the id
// 0 until customRequestFind finds the row).
void customRequestSent(const CustomSubmitResult& result);
// The id of the owner's last sent build request (0 none): the request status
// window and the designer's poll read the row by it, as a pass code need not
// be unique.
extern long gCustomRequestId;
// The alias of the owner's last build request whose answer did not come ("":
// none), found again by the owner's id, the alias and gRequestPassCode.
extern std::string gCustomRequestUnansweredAlias;
// The row of that request: Read with its id, NoRow when the server holds no
// such row of the owner. Runs a statement: call it on a server job.
struct RequestFindAnswer {
    enum class Outcome { NoConnection, Failed, NoRow, Found } outcome = Outcome::NoConnection;
    long id = 0;
};
RequestFindAnswer customRequestFind(long userId, const std::string& alias, const std::string& passCode);
// Diagnostics: called by the submission with "inserting" just before the
// request's row is sent. Empty by default; tests use it to stop the server at
// that point.
void setCustomSubmitProbe(std::function<void(const std::string& stage)> probe);

// -1 when the alias is free, 0 when it is taken: an installed league's
// folder, a request of this owner, or a league or franchise of the server.
int customRequestId(const std::string& alias, const std::vector<std::string>& installed);

// The server-side league name of a new design: "Custom_" + the user part +
// "-" + a number of at least two digits not yet used by the owner's requests.
// Empty when the server cannot confirm a free one: no connection, a lookup
// that fails, or kCustomNameTries candidates in a row taken.
inline constexpr int kCustomNameTries = 50;
std::string customLeagueName(long userId, const std::string& userName);
// The refusal of a build request that has no free server-side name (the
// support address and "." follow).
inline constexpr const char* kCustomNoFreeNameText =
    "HLX could not get a free name for your league from the server, so nothing was sent. Please try again in a few "
    "minutes, or contact us at ";

// ---- The designer's request poll ----------------------------------------------------

enum class CustomPollOutcome { Idle, Continue, Completed, Problem, Unreachable };
struct CustomPollStep {
    CustomPollOutcome outcome = CustomPollOutcome::Idle;
    bool statusChanged = false;
    std::string statusText;  // the designer's status text (and the request window's when unreachable)
    std::string league;      // the row's league name
    std::string alias;       // the built league's alias (Completed)
    std::string installingText; // "Installing <league> League..." (Completed)
};
// The text shown when the request row cannot be read.
extern const char* const kCustomPollUnreachable;
// The text shown when the built league is not in the installer's list.
extern const char* const kCustomPollNotInInstaller;
// One tick of the designer's timer: nothing while no request is pending;
// otherwise the row of `requestId` read (with one retry through a re-opened
// connection) and what it means. Runs statements: call it on a server job.
CustomPollStep customRequestPoll(bool requestPending, long requestId);

// ---- The host status check ------------------------------------------------------------

enum class CustomButton { Disable, Enable, Leave };
// What checkStatus reads of the program, copied on the GUI thread.
struct CustomStatusInput {
    bool customLeague = false;
    std::string alias;
    std::string packetId;         // gPacketId
    std::string newResultLeagues; // gNewResultLeagues
    bool autoGet = false;         // "Get results automatically"
    std::string hostLabel;        // the host label's text now
};
CustomStatusInput takeCustomStatusInput(bool autoGet, const std::string& hostLabel);

// Kept between checks (for all leagues): the last display key, the play
// counter, the last results key and the last auto-get key.
struct CustomStatusMemory {
    std::string displayKey;
    int playCounter = 0;
    std::string resultsKey;
    std::string autoGetKey;
};

struct CustomStatusView {
    int result = 0;               // 1 when the host can take a new event
    bool read = false;            // the row was read: the fields below apply
    std::string sessCode, sessStart, sessStop, status, message, claimed;
    std::string hostStatus;
    bool hostLabelChanged = false;
    std::string hostLabel;        // "HOST: " + host status
    bool displayChanged = false;  // the message, lights and buttons below are to be applied
    std::string messageText;
    int light = 0;                // 1-4 lit, 0 none, -1 unchanged
    CustomButton simulate = CustomButton::Disable, reset = CustomButton::Disable,
                 terminate = CustomButton::Disable;
    std::string playLabel;        // "" or "Playing." ... "Playing . . . ."
    std::string newResultLeagues; // gNewResultLeagues after the check
    bool bulb = false;            // the main window's bulb is to be redrawn
    bool getResults = false;      // the results are to be fetched automatically
};

// One check of the loaded custom league's row: acknowledges "RC" (to "F"),
// a loaded "F" (to "X") and "RF" (to "X") on the row still in that state,
// and works out what the control panel shows ("E": the host could not carry
// out the owner's last request, which may be sent again). Runs statements.
CustomStatusView checkStatus(const CustomStatusInput& input, CustomStatusMemory& memory);
// Moves the session code of the request `requestId` from `from` to `to` when
// the row is still in `from`: 1 moved, 0 the row had moved on (nothing
// changed), -1 the statement failed.
int customSessionAcknowledge(long long requestId, const std::string& from, const std::string& to);
// On the GUI thread: puts the check's gNewResultLeagues into effect and raises
// TeamWireChanged when the bulb is to be redrawn.
void checkStatusApply(const CustomStatusView& view);
// The "Playing" step: the counter goes 1, 2, 3, 4, 1, ... while playing.
std::string customPlayLabel(bool playing, int& counter);

// ---- The request status window ------------------------------------------------------

enum class RequestReadOutcome {
    NoConnection, // no read connection: nothing asked, the next tick tries again
    Failed,       // the SELECT failed
    NoRow,        // no row of that id (or not the owner's)
    Read,
};
struct RequestStatusAnswer {
    RequestReadOutcome outcome = RequestReadOutcome::NoConnection;
    RequestStatusRow row;
};
// Reads `username`, `action`, `league`, `message` and `lg_alias` of the
// request row `requestId`. Runs a statement: call it on a server job.
RequestStatusAnswer customRequestStatus(long requestId);

// ---- The control panel's requests ----------------------------------------------------

enum class SessionWriteOutcome {
    Written,      // the owner's row took the request
    NoRow,        // no `custom` row of the alias belongs to the owner's account (or it was refused)
    Failed,       // the statement failed
    NoConnection,
};
// The values of a queued event.
struct SimulationEvent {
    std::string from, through, rpl;
};
// Each acts on the newest `custom` row of the alias that belongs to the
// account `userId` (the row the status check reads), in one UPDATE whose row
// count is checked. Run statements: call them on a server job.
// Simulate Games: `sess_start`, `sess_stop`, `sess_rpl` and `sess_code` 'W'
// together, so that the host never sees the code before the values.
SessionWriteOutcome customQueueEvent(const std::string& alias, long userId, const SimulationEvent& event);
// Reset and Replay: `sess_code` 'R' and `status` 'Active'.
SessionWriteOutcome customResetLeague(const std::string& alias, long userId);
// After Terminate League removed the league folder: `sess_code` 'D'.
SessionWriteOutcome customLeagueTerminated(const std::string& alias, long userId);

// ---- The historical team table ----------------------------------------------------------

// 0 when the local Teams.ver equals the server's stamp of Teams.csv, 1 when a
// download is needed. `dataFolder` is the program's data folder text.
int teamsCsvVersion(const std::string& dataFolder);
// The worker: downloads Teams.csv when needed (to a temporary file renamed
// when whole, then Teams.ver), loads gHistoricalTeams (on the GUI thread) and
// reports through notices: DesignerStatus texts, then HistoricalTeams 0 when
// loaded and 101 (loaded) or 102 (not). Result 1 when loaded. The data folder
// is the one teamsCsvStart took.
int teamsCsvFetch(int argument);
// Starts teamsCsvFetch on gTeamsCsvThread for the session's data folder
// (called on the GUI thread); false when a pass still runs.
bool teamsCsvStart(const std::string& dataFolder);
extern ServerThread gTeamsCsvThread;

// The designer's five-step instructions.
std::string customDesignerInstructions();
