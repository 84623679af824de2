#pragma once
// Notices: how the server layer tells the program what happened. The server
// never draws: a worker (or the GUI thread) raises a notice that says what
// happened and carries its values, and the one sink the program installed
// decides what it means on the screen. The few places that must ask the
// owner raise a question (title, text, buttons) and get the caption chosen.
//
// The sink is called on the thread that raised the notice. The program's sink
// (the main window's module) carries each notice to the GUI thread in the
// order a thread raised them; a question waits for its answer. Until the
// program installs its sink, a notice is written to the audit log and a
// question takes its default answer.
#include <functional>
#include <string>

enum class NoticeKind : int {
    // ---- the status text and the import ----
    StatusChanged,        // statusLog() changed: the main window shows it
    ResultsStatusChanged, // the result getter's status changed: the league installer shows it too
    ImportProgress,       // value: the import's progress, 1..100
    ImportRunning,        // value: 1 when an import starts, 0 when it ends
    ResultsImported,      // league: the league whose new results were imported

    // ---- the league loader ----
    LeagueLoading,        // value: 1 while a league loads (no switching), 0 after
    TeamColour,           // value: the colour number; red, green, blue
    PacketLoaded,         // text: the loaded result-set id
    TeamBadge,            // value: the owner's team
    LeagueLoaded,         // the loaded league is in effect: the dashboard refills
    DraftResultsArchived, // the packet carried the draft results archive
    LeagueList,           // text: the installed leagues "|"-joined; value: the one to select (0-based); league
    BirthdaysToday,       // text: today's birthdays
    LeagueBanner,         // the league's header is set: its banner is drawn
    LeagueClosed,         // the league window closes; value 1: the launcher comes back

    // ---- the result getter ----
    ResultsFetchStarted,  // a fetch starts: the windows that show the league are held and closed
    ResultsFetchStep,     // value: kFetchGettingData or kFetchProcessing
    ResultsFetchEnded,    // the fetch ended: the windows are free again, the ones it closed open again
    PacketHandled,        // a fetched packet was loaded (or refused)
    WaitingPacketLoaded,  // value: the loader's result after the packet waiting at the main window's opening
    NewResults,           // league: new results are in effect; the open windows refill
    TeamWireChanged,      // the team wire refills
    SimAlerts,            // the new results carry sim alerts to show

    // ---- the upload and the trade scan ----
    SendLamp,             // value: kSendLampOff, kSendLampSent or kSendLampFailed
    BallotSent,           // text: the award ballot's send result
    TradeScanStarted,
    TradeListChanged,     // the offers changed: an open trade list refills
    TradeScanFinished,    // value: 1 with a new notice, 2 without

    // ---- the launcher's update check ----
    BuildCheckStarted,    // text: the check's progress note
    UpdateRequired,       // a module is older than the server's: returns once the update window closed
    BuildCheckEnded,

    // ---- chat ----
    ChatAttachmentsCleared,
    ChatPaneText,         // value: the pane (ChatPane); text: the pane's text
    ChatPolling,          // value: 1 while a poll runs, 0 after
    ChatFirstLoad,        // the first load arrived: the Lobby tab, the depth label
    ChatOnline,           // value: owners online; text: the button's caption
    ChatAttachment,       // text: a new attachment item
    ChatMessage,          // value: kChatEventSupport, kChatEventPrivate or kChatEventLobby

    // ---- the custom league designer's historical team table ----
    DesignerStatus,       // text: the designer's status text
    HistoricalTeams,      // value: kHistoricalTeamsLoaded, then kHistoricalTeamsReady or kHistoricalTeamsMissing
};

// ResultsFetchStep values.
inline constexpr int kFetchGettingData = 0;
inline constexpr int kFetchProcessing = 1;
// HistoricalTeams values (the designer's posted events).
inline constexpr int kHistoricalTeamsLoaded = 0;
inline constexpr int kHistoricalTeamsReady = 101;
inline constexpr int kHistoricalTeamsMissing = 102;
// SendLamp values.
inline constexpr int kSendLampOff = 0;
inline constexpr int kSendLampSent = 1;
inline constexpr int kSendLampFailed = 2;

struct Notice {
    NoticeKind kind = NoticeKind::StatusChanged;
    int value = 0;
    std::string text;
    std::string league;
    int red = 0, green = 0, blue = 0; // TeamColour
};

// What a question is about; the sink chooses the window that asks.
enum class QuestionKind : int {
    PacketFailed,         // the import refused the packet; the program closes the league
    LeagueReleased,       // the owner's release of the league was processed
    LeagueReleasedNoTeam, // the same, found while no team of the owner was known
    OwnershipNoPassword,  // the league's key holds no password
    OwnershipNoTeam,      // the server has no record of the owner's team
    OwnershipUnchecked,   // the league server did not answer: the ownership could not be checked
    OverwriteResults,     // the set was downloaded before
    TwoResultSets,        // rollover or championship results
    SendRefused,          // the upload was refused
    SendFailed,           // the upload failed: try again?
};

struct Question {
    QuestionKind kind = QuestionKind::PacketFailed;
    std::string title;
    std::string text;
    // "" OK alone, "YN" Yes and No (answers "Yes" / "No"), else the captions
    // "|"-joined (the answer is the caption chosen).
    std::string buttons;
    // The answer when nobody is asked, and when the owner puts the box away
    // unanswered (the sink answers ""): the choice that gives nothing up.
    std::string answerIfUnasked = "OK";
};

struct NoticeSink {
    std::function<void(const Notice&)> notify;
    std::function<std::string(const Question&)> ask;
    // Runs the call where the windows read the league arrays (the GUI thread)
    // and returns after it ran.
    std::function<void(const std::function<void()>&)> onGuiThread;
};

// The sink of the program; a part left empty takes the default.
void setNoticeSink(NoticeSink sink);
// Back to the default: notices to the audit log, questions unasked, calls run at once.
void useDefaultNoticeSink();

// Through the installed sink.
void notify(const Notice& notice);
void notify(NoticeKind kind, int value = 0, const std::string& text = std::string());
std::string askOwner(const Question& question);
void runOnGuiThread(const std::function<void()>& call);

// The kind's name ("StatusChanged").
std::string noticeName(NoticeKind kind);
