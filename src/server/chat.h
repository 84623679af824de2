#pragma once
// The chat engine: the worker thread that keeps the chat window up to date. Each poll reads the new rows of the server table `chat` that this
// owner may see, sorts them into the three panes (Lobby, Support, Private),
// lists the rows that carry an attachment, marks the owner present in
// `chat_presence` and counts the owners present in the last 15 minutes.
//
// The thread reaches the server through its own connection (database 8),
// opened and closed in every poll, and the window only through notices
// (server/notices.h: ChatPaneText, ChatPolling, ChatFirstLoad, ChatOnline,
// ChatAttachment, ChatAttachmentsCleared, ChatMessage). The pane texts, the
// seen lists and the attachment items live in one state guarded by
// gChatStateLock; the flags are atomics written by one side and read by the
// other.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr int kChatDatabase = 8;     // the engine's private connection
inline constexpr int kChatThreadSlot = 9;   // its SQL kit thread slot
inline constexpr int kChatMessageLimit = 640;
inline constexpr const char* kTechSupport = "TECH SUPPORT";

// The values of ChatMessage notices: a new message for the owner.
inline constexpr int kChatEventSupport = 1000;
inline constexpr int kChatEventPrivate = 1001;
inline constexpr int kChatEventLobby = 1002;

enum class ChatPane : int { None = 0, Lobby = 1, Support = 2, Private = 3 };

// One row of `chat` as the engine reads it.
struct ChatRow {
    std::string fromUsername;
    std::string fromUserid;
    std::string stamp;
    std::string message;
    std::string filename;
    std::string toOwner;
    long long id = 0;
};

// ---- Rules of the panes -------------------------------------------------------

// The number of messages of a first load for the registry value chat_depth
// (an index of the window's depth list; empty counts as 5).
int chatDepthFromIndex(const std::string& value);

struct ChatRoute {
    ChatPane pane = ChatPane::None;
    int event = 0; // the event a later poll posts for the row, 0 for none
};
// Where a row goes for the owner `me`; `admin` is administrator mode, where
// the office sees every row. `firstLoad` selects the first-load rule of
// administrator mode.
ChatRoute chatRoute(const ChatRow& row, const std::string& me, bool admin, bool firstLoad);

// The pane entry of a row. Lobby and Support entries end lines in CR, the
// Private entry in CR LF; a later poll's Private entry outside administrator
// mode carries neither date nor mark. The row's texts show on one line each
// (a line break or control character in them is a blank).
std::string chatEntry(ChatPane pane, const ChatRow& row, bool firstLoad, bool admin);
// Month and day ("MM-DD") of a stamp "MM-DD-YYYY HH:MM:SS".
std::string chatDate(const std::string& stamp);
// The id with at least five digits (leading zeros).
std::string chatIdText(long long id);
// The attachment list item: the id with five digits, ":" and the file name.
std::string chatAttachmentItem(long long id, const std::string& filename);
// The id and the file name of an item; false when the item has no id part.
bool chatAttachmentItemParse(const std::string& item, long long& id, std::string& filename);
// What the attachment list shows of an item: "Msg", the message's id without
// leading zeros, ": " and the file name ("00149:photo.jpg" shows
// "Msg149: photo.jpg"); an item without an id part shows as it is.
std::string chatAttachmentShown(const std::string& item);
// The text with every run of three or more line ends `eol` cut to two.
std::string chatReduceLineEnds(const std::string& text, const std::string& eol);
// A pane text as the kit's multi-line control shows it (line ends LF).
std::string chatDisplayText(const std::string& text);
// The users button's caption for `count` owners online: " 2 users online >>",
// " 1 user online >>".
std::string chatOnlineCaption(int count);

// A message as it is stored: on one line (each line break and control
// character a blank: the tab too, and the bytes of the code page that stand
// for no letter, U+0081, U+008D, U+008F, U+0090 and U+009D, as the server
// refuses a message with any of them), every single and double quote turned
// into "`", then cut to its first 640 characters.
std::string chatMessageForStore(const std::string& text);
// The sender's local date and time "MM-DD-YYYY HH:MM:SS".
std::string chatStampNow();

// ---- State shared with the window --------------------------------------------------

extern std::atomic<int> gChatBusy;   // 1 while a poll runs
extern std::atomic<int> gChatStop;   // set by the window when it closes
extern std::atomic<int> gChatWake;   // set after a message was stored: poll at once
extern std::atomic<int> gChatHold;   // set by the send routine: no poll starts while set
extern std::atomic<long long> gChatLastId; // highest id handled; 0 makes the next poll a first load
extern std::atomic<int> gChatReady;  // TRUE (-1) at the start and the end of every poll

struct ChatState {
    std::string general; // gChatGeneral: the Lobby pane
    std::string support; // gChatSupport
    std::string privateText; // gChatPrivate
    std::string seenLobby = "|";
    std::string seenSupport = "|";
    std::string seenPrivate = "|";
    std::string onlineNames; // gChatOnlineNames
    int onlineCount = 0;
    std::vector<std::string> attachments; // the items of the attachment list
};
// A copy of the state as it stands.
ChatState chatState();
// Empties the panes and sets gChatLastId to 0 (the main window's chat button
// before it opens the window).
void chatResetState();

// ---- The poll and the thread -------------------------------------------------

// One poll for the owner `userName`: first load when gChatLastId is 0, else
// the new rows. `depth` is the number of messages of a first load; `spare` is
// not used. 0 when the poll ended on a failure, 1 when a later poll showed a
// new row, else TRUE (-1).
int liveChat(int depth, float spare, const std::string& userName);

// The rows above `afterId` that the owner `me` may see, in id order, at most
// `limit` (the office sees every row); false when the read failed.
bool chatVisibleRows(int database, long long afterId, const std::string& me, bool admin, int limit,
                     std::vector<ChatRow>& rows);

// Presence on an open database number.
void chatPresenceTouch(int database, const std::string& userName);
int chatOnlineCount(int database);
std::string chatOnlineNames(int database);

// The thread: starts a new poller (an older one still in its last poll ends
// without showing anything) for the owner of the session as it stands now
// (taken here, on the GUI thread); false when it could not be created.
bool chatThreadStart();
// Asks the running poller to end (gChatStop) and wakes it.
void chatThreadStop();
// Asks for a poll at once (gChatWake).
void chatThreadWake();
// True while a poller thread runs.
bool chatThreadActive();
// Waits for every poller thread to end (shut-down, tests).
void chatThreadJoinAll();
// Seconds between polls (45); tests may shorten it.
extern std::atomic<int> gChatPollSeconds;

// ---- Sending -----------------------------------------------------------------------

struct ChatOutgoing {
    std::string fromUserid;   // digits
    std::string fromUsername;
    std::string toOwner;      // "" for the Lobby
    std::string stamp;        // "MM-DD-YYYY HH:MM:SS"
    std::string message;      // as stored (chatMessageForStore)
    std::string filename;     // the attachment's name without folder, "" for none
};
// Inserts the row on an open database number (all values bound); the new
// row's id, or 0 when the insert failed.
long long chatInsertMessage(int database, const ChatOutgoing& row);
// Stores the file's bytes into the `file` column of the row with this id.
bool chatUploadAttachment(int database, long long id, const std::string& nativeFile);
// The attachment bytes of row `id` into `nativeFile` (written whole or not at
// all); false when the row or its bytes are missing.
bool chatDownloadAttachment(int database, long long id, const std::string& nativeFile);

// ---- Asked by the chat window, on a server job (server/serverjob.h) ---------------

// The owners a message may go to: every account's name (`member_names`, where
// `member` shows an owner only its own row) but `me`, in the server's order,
// at most 500. `read` false when no connection or the statement failed.
struct ChatRecipients {
    bool read = false;
    std::vector<std::string> names;
};
ChatRecipients chatRecipientNames(const std::string& me);

// A message sent: the row inserted and, when `attachmentFile` (a native path)
// is named, the file's bytes stored into it.
struct ChatSent {
    bool connected = false;
    long long rowId = 0;        // 0: the row was not inserted
    bool attachmentStored = false;
    std::string failure;        // the pending SQL errors of a failed attachment
};
ChatSent chatSendMessage(const ChatOutgoing& row, const std::string& attachmentFile);

// The attachment of row `id` into `nativeFile` on a read connection of the pool.
bool chatFetchAttachment(long long id, const std::string& nativeFile);
