#include "server/chat.h"

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/session.h"
#include "server/notices.h"
#include "server/ownerstatements.h"
#include "platform/codepage.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/timestamps.h"
#include "server/blob.h"
#include "server/buildcheck.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

std::atomic<int> gChatBusy{0};
std::atomic<int> gChatStop{0};
std::atomic<int> gChatWake{0};
std::atomic<int> gChatHold{0};
std::atomic<long long> gChatLastId{0};
std::atomic<int> gChatReady{0};
std::atomic<int> gChatPollSeconds{45};

namespace {

constexpr int kTrue = -1;
constexpr int kFirstLoadRows = 200; // rows a first load reads at most
constexpr int kLaterPollRows = 200; // rows one read of a later poll takes; it reads again while rows come
constexpr int kOnlineNamesMax = 50;
const char kMark = '\x95';          // bullet in Windows-1252
const char* const kNoBreak2 = "\xA0\xA0";

// A text of a row on one line of its pane: each line break (CR LF, CR, LF)
// and every other control character but the tab becomes one blank, so that
// nothing a sender writes can start a line that looks like a new message or
// another sender.
std::string oneLine(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        out += (c < 32 && c != '\t') || c == 127 ? ' ' : static_cast<char>(c);
    }
    return out;
}

std::mutex gChatStateLock; // guards gChat and gChatGeneration's meaning for publishing
ChatState gChat;

// Polls run one at a time: an older poller still in its last poll finishes
// before a new one reads the server on the same database number.
std::mutex gChatPollLock;

// The poller of the current generation; an older one ends at its next check
// and publishes nothing more.
std::atomic<long long> gChatGeneration{0};
std::mutex gChatWaitLock;
std::condition_variable gChatWaitSignal;

struct PollerThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
};
std::mutex gChatThreadsLock; // guards gChatThreads
std::vector<PollerThread> gChatThreads;

void paneNotice(ChatPane pane, const std::string& text)
{
    notify(NoticeKind::ChatPaneText, static_cast<int>(pane), text);
}

char upperCp1252(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 32);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return static_cast<char>(u - 32);
    switch (u) {
    case 0x9A: return '\x8A';
    case 0x9C: return '\x8C';
    case 0x9E: return '\x8E';
    case 0xFF: return '\x9F';
    default: return c;
    }
}

std::string upperText(std::string s)
{
    for (char& c : s)
        c = upperCp1252(c);
    return s;
}

std::string eolOf(ChatPane pane) { return pane == ChatPane::Private ? "\r\n" : "\r"; }

// The text without leading and trailing line ends `eol`.
std::string trimLineEnds(std::string text, const std::string& eol)
{
    while (text.size() >= eol.size() && text.compare(0, eol.size(), eol) == 0)
        text.erase(0, eol.size());
    while (text.size() >= eol.size() && text.compare(text.size() - eol.size(), eol.size(), eol) == 0)
        text.erase(text.size() - eol.size());
    return text;
}

// After a first load: trailing line ends, then trailing blanks.
std::string trimPaneEnd(std::string text, const std::string& eol)
{
    while (text.size() >= eol.size() && text.compare(text.size() - eol.size(), eol.size(), eol) == 0)
        text.erase(text.size() - eol.size());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string& paneText(ChatState& s, ChatPane pane)
{
    return pane == ChatPane::Lobby ? s.general : pane == ChatPane::Support ? s.support : s.privateText;
}

std::string& seenList(ChatState& s, ChatPane pane)
{
    return pane == ChatPane::Lobby ? s.seenLobby : pane == ChatPane::Support ? s.seenSupport : s.seenPrivate;
}


// Rows above `afterId` that this owner may see, in id order: to the Lobby,
// to the owner or from the owner (which takes in the owner's support
// conversation). The office sees every row. Names compare byte for byte, as
// the routing does.
bool readRowsOf(int db, long long afterId, const std::string& me, bool admin, int limit, std::vector<ChatRow>& rows)
{
    rows.clear();
    const std::string sql = admin ? kSqlChatRowsAll : kSqlChatRowsOfOwner;
    SqlParams params{SqlParam::ofInteger(afterId)};
    if (!admin) {
        params.push_back(SqlParam::ofText(me));
        params.push_back(SqlParam::ofText(me));
    }
    params.push_back(SqlParam::ofInteger(limit));
    if (!sqlOk(SQL_Statement(db, 1, sql, params)))
        return false;
    for (;;) {
        int f = SQL_FetchResult(db, 1);
        if (f == kSqlNoData)
            break;
        if (!sqlOk(f)) {
            sqlCloseStmt(db, 1);
            return false;
        }
        ChatRow r;
        r.fromUsername = SQL_ResultColumnText(db, 1, 1);
        r.fromUserid = SQL_ResultColumnText(db, 1, 2);
        r.stamp = SQL_ResultColumnText(db, 1, 3);
        r.message = SQL_ResultColumnText(db, 1, 4);
        r.filename = SQL_ResultColumnText(db, 1, 5);
        r.toOwner = SQL_ResultColumnText(db, 1, 6);
        r.id = SQL_ResultColumnInt(db, 1, 7);
        if (r.id <= 0)
            break;
        rows.push_back(std::move(r));
    }
    sqlCloseStmt(db, 1);
    return true;
}

// What one poll changes, applied at its end in one step.
struct ChatPollResult {
    bool firstLoad = false;
    ChatState state;
    long long lastId = 0;
    std::vector<std::string> newItems; // attachment items to add
    std::set<int> events;              // values to post
    std::set<ChatPane> changed;        // panes of a later poll to rewrite
    bool shown = false;                // a later poll showed a row
};

// A later poll's rows into the state (seen lists, entries, items, events).
void takeNewRows(const std::vector<ChatRow>& rows, const std::string& me, bool admin, ChatPollResult& out)
{
    for (const ChatRow& row : rows) {
        out.lastId = std::max(out.lastId, row.id);
        ChatRoute route = chatRoute(row, me, admin, false);
        if (route.pane == ChatPane::None)
            continue;
        std::string& seen = seenList(out.state, route.pane);
        const std::string mark = chatIdText(row.id) + "|";
        if (seen.find("|" + mark) != std::string::npos)
            continue;
        seen += mark;
        const std::string eol = eolOf(route.pane);
        std::string& pane = paneText(out.state, route.pane);
        pane = trimLineEnds(pane, eol);
        pane = pane.empty() ? chatEntry(route.pane, row, false, admin)
                            : pane + eol + eol + chatEntry(route.pane, row, false, admin);
        if (!row.filename.empty()) {
            const std::string item = chatAttachmentItem(row.id, row.filename);
            auto& list = out.state.attachments;
            if (std::find(list.begin(), list.end(), item) == list.end()) {
                list.push_back(item);
                out.newItems.push_back(item);
            }
        }
        out.changed.insert(route.pane);
        if (route.event)
            out.events.insert(route.event);
        out.shown = true;
    }
}

// The new rows above gChatLastId, read until none is left.
bool laterPoll(int db, const std::string& me, bool admin, ChatPollResult& out)
{
    std::vector<ChatRow> rows;
    for (int reads = 0; reads < 50; ++reads) {
        if (!readRowsOf(db, out.lastId, me, admin, kLaterPollRows, rows)) {
            auditLog("SELECT in Chat", 1);
            return false;
        }
        takeNewRows(rows, me, admin, out);
        if (static_cast<int>(rows.size()) < kLaterPollRows)
            break;
    }
    return true;
}

// The first load: the rows of the last `depth` ids.
bool firstLoad(int db, int depth, const std::string& me, bool admin, ChatPollResult& out)
{
    out.state.seenLobby = out.state.seenSupport = out.state.seenPrivate = "|";
    const int fetched = sqlOk(SQL_Statement(db, 1, kSqlChatHighestId)) ? SQL_FetchResult(db, 1) : kSqlError;
    if (!sqlOk(fetched) && fetched != kSqlNoData) {
        sqlCloseStmt(db, 1);
        auditLog("?", 1);
        return false;
    }
    const long long highest = fetched == kSqlNoData ? 0 : SQL_ResultColumnInt(db, 1, 1);
    sqlCloseStmt(db, 1);
    out.lastId = highest;
    if (highest <= 0)
        return true; // an empty table: the next poll loads again
    out.firstLoad = true;
    const long long start = std::max<long long>(0, highest - depth);
    std::vector<ChatRow> rows;
    if (!readRowsOf(db, start, me, admin, kFirstLoadRows, rows)) {
        // the history is not shown; the new rows come as in a later poll
        auditLog("initial messages", 1);
        out.firstLoad = false;
        return laterPoll(db, me, admin, out);
    }
    for (const ChatRow& row : rows) {
        out.lastId = std::max(out.lastId, row.id);
        ChatRoute route = chatRoute(row, me, admin, true);
        if (route.pane == ChatPane::None)
            continue;
        const std::string eol = eolOf(route.pane);
        std::string& pane = paneText(out.state, route.pane);
        if (admin && route.pane == ChatPane::Support)
            pane += eol;
        pane += chatEntry(route.pane, row, true, admin) + eol + eol;
        pane = chatReduceLineEnds(pane, eol);
        seenList(out.state, route.pane) += chatIdText(row.id) + "|";
        if (!row.filename.empty()) {
            const std::string item = chatAttachmentItem(row.id, row.filename);
            out.state.attachments.push_back(item);
            out.newItems.push_back(item);
        }
    }
    for (ChatPane p : {ChatPane::Lobby, ChatPane::Support, ChatPane::Private})
        paneText(out.state, p) = trimPaneEnd(paneText(out.state, p), eolOf(p));
    return true;
}

// Shows the outcome of a poll in the window and keeps it as the state, unless
// the poller is no longer the current one.
void publish(long long generation, ChatPollResult& out)
{
    std::lock_guard<std::mutex> g(gChatStateLock);
    if (generation != gChatGeneration.load())
        return;
    gChat = out.state;
    gChatLastId = out.lastId;
    if (out.firstLoad) {
        notify(NoticeKind::ChatFirstLoad);
        paneNotice(ChatPane::Lobby, chatDisplayText(gChat.general));
        paneNotice(ChatPane::Support, chatDisplayText(gChat.support));
        paneNotice(ChatPane::Private, chatDisplayText(gChat.privateText));
    } else {
        for (ChatPane p : out.changed)
            paneNotice(p, chatDisplayText(paneText(gChat, p)));
    }
    for (const std::string& item : out.newItems)
        notify(NoticeKind::ChatAttachment, 0, item);
    for (int v : out.events)
        notify(NoticeKind::ChatMessage, v);
}

// The link check of a poll: "DO 1", with one reconnect after a lost link.
bool linkCheck(int& db)
{
    if (sqlOk(SQL_Statement(db, 0, "DO 1;")))
        return true;
    const std::string err = lowerAscii(SQL_ErrorQuickAll());
    if (!isLostLinkText(err)) {
        auditLog("SQL failed in liveChat() (non-reconnect). err=" + err, 1);
        return false;
    }
    dbClosePrivate(db);
    if (!dbOpenPrivate(db, kConnRead, kChatDatabase)) {
        auditLog("Could not re-open read handle in liveChat(). err=" + lowerAscii(SQL_ErrorPeekAll()), 1);
        return false;
    }
    if (!sqlOk(SQL_Statement(db, 0, "DO 1;"))) {
        auditLog("Retry failed in liveChat(). err=" + lowerAscii(SQL_ErrorPeekAll()), 1);
        return false;
    }
    return true;
}

int pollFor(long long generation, int depth, const std::string& userName, bool admin)
{
    std::lock_guard<std::mutex> pollGuard(gChatPollLock);
    gChatReady = kTrue;
    int db = 0;
    if (!dbOpenPrivate(db, kConnRead, kChatDatabase)) {
        SQL_ErrorClearAll();
        dbClosePrivate(db);
        return 0;
    }
    int result = 0;
    if (linkCheck(db)) {
        chatPresenceTouch(db, userName);
        const int count = chatOnlineCount(db);
        const std::string names = chatOnlineNames(db);
        if (generation == gChatGeneration.load())
            notify(NoticeKind::ChatOnline, count, chatOnlineCaption(count));
        setRoutineName("liveChat");
        ChatPollResult out;
        {
            std::lock_guard<std::mutex> g(gChatStateLock);
            out.state = gChat;
        }
        out.state.onlineCount = count;
        out.state.onlineNames = names;
        out.lastId = gChatLastId.load();
        bool ok;
        if (out.lastId == 0) {
            ok = firstLoad(db, depth, userName, admin, out);
        } else {
            ok = laterPoll(db, userName, admin, out);
        }
        if (ok) {
            publish(generation, out);
            result = out.shown ? 1 : kTrue;
        } else {
            std::lock_guard<std::mutex> g(gChatStateLock);
            if (generation == gChatGeneration.load()) {
                gChat.onlineCount = count;
                gChat.onlineNames = names;
            }
        }
    }
    dbClosePrivate(db);
    gChatReady = kTrue;
    return result;
}

bool stopRequested(long long generation) { return gChatStop.load() != 0 || generation != gChatGeneration.load(); }

int chatThreadBody(long long generation, const SessionSnapshot& session)
{
    SessionOnThread here(session); // the audit log and the other helpers below read the snapshot
    SQL_Thread(1, kChatThreadSlot);
    const int depth = chatDepthFromIndex(regReadString(HKEY_CURRENT_USER, kProgramKey, "chat_depth"));
    {
        std::lock_guard<std::mutex> g(gChatStateLock);
        if (generation == gChatGeneration.load()) {
            gChat = ChatState{};
            gChatLastId = 0;
        }
    }
    gChatBusy = 0;
    notify(NoticeKind::ChatAttachmentsCleared);
    paneNotice(ChatPane::Lobby, "Retrieving last " + std::to_string(depth) + " messages . . .");
    while (!stopRequested(generation)) {
        // the send routine holds polls back while it stores a message
        while (gChatHold.load() && !stopRequested(generation)) {
            std::unique_lock<std::mutex> lk(gChatWaitLock);
            gChatWaitSignal.wait_for(lk, std::chrono::milliseconds(50));
        }
        if (stopRequested(generation))
            break;
        gChatBusy = 1;
        notify(NoticeKind::ChatPolling, 1);
        pollFor(generation, depth, session.userName, session.admin);
        gChatBusy = 0;
        if (generation == gChatGeneration.load())
            notify(NoticeKind::ChatPolling, 0);
        // wait: the stop and wake flags are looked at every second at most
        const int seconds = std::max(1, gChatPollSeconds.load());
        for (int i = 0; i < seconds; ++i) {
            if (stopRequested(generation))
                break;
            if (gChatWake.exchange(0))
                break;
            std::unique_lock<std::mutex> lk(gChatWaitLock);
            gChatWaitSignal.wait_for(lk, std::chrono::seconds(1),
                                     [&] { return stopRequested(generation) || gChatWake.load() != 0; });
        }
    }
    SQL_Thread(0, kChatThreadSlot);
    return 0;
}

void joinFinishedLocked()
{
    for (auto it = gChatThreads.begin(); it != gChatThreads.end();) {
        if (it->done->load()) {
            if (it->thread.joinable())
                it->thread.join();
            it = gChatThreads.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

// ---- Rules of the panes -------------------------------------------------------

int chatDepthFromIndex(const std::string& value)
{
    static const int depths[8] = {200, 150, 100, 75, 50, 40, 30, 20};
    const std::string v = trimBlanks(value);
    if (v.empty())
        return depths[5];
    if (!isSignedInteger(v))
        return 50;
    const double n = valText(v);
    if (n >= 0 && n <= 7)
        return depths[static_cast<int>(n)];
    return 50;
}

ChatRoute chatRoute(const ChatRow& row, const std::string& me, bool admin, bool firstLoad)
{
    const std::string& from = row.fromUsername;
    const std::string& to = row.toOwner;
    if (admin) {
        if (from == kTechSupport || to == kTechSupport)
            return {ChatPane::Support, kChatEventSupport};
        const bool priv = firstLoad ? (!to.empty() || from == "Taverlin") : (!from.empty() && !to.empty());
        if (priv)
            return {ChatPane::Private, kChatEventPrivate};
        return {ChatPane::Lobby, kChatEventLobby};
    }
    if ((from == kTechSupport && to == me) || (to == kTechSupport && from == me))
        return {ChatPane::Support, to == me ? kChatEventSupport : 0};
    if ((from == me && !to.empty() && to != kTechSupport) || (to == me && from != kTechSupport))
        return {ChatPane::Private, to == me ? kChatEventPrivate : 0};
    if (from != kTechSupport && to.empty())
        return {ChatPane::Lobby, from != me ? kChatEventLobby : 0};
    return {};
}

std::string chatDate(const std::string& stamp)
{
    const std::string day = stamp.substr(0, stamp.find(' '));
    return day.substr(0, 5);
}

std::string chatIdText(long long id)
{
    char b[32];
    std::snprintf(b, sizeof b, "%05lld", id);
    return b;
}

std::string chatAttachmentItem(long long id, const std::string& filename) { return chatIdText(id) + ":" + filename; }

bool chatAttachmentItemParse(const std::string& item, long long& id, std::string& filename)
{
    const size_t colon = item.find(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    const std::string digits = item.substr(0, colon);
    if (!isAllDigits(digits) || digits.size() > 12)
        return false;
    id = std::stoll(digits);
    filename = item.substr(colon + 1);
    return id > 0;
}

std::string chatAttachmentShown(const std::string& item)
{
    long long id = 0;
    std::string filename;
    if (!chatAttachmentItemParse(item, id, filename))
        return item;
    return "Msg" + std::to_string(id) + ": " + filename;
}

std::string chatReduceLineEnds(const std::string& text, const std::string& eol)
{
    const std::string three = eol + eol + eol;
    std::string s = text;
    for (size_t at; (at = s.find(three)) != std::string::npos;)
        s.erase(at, eol.size());
    return s;
}

std::string chatEntry(ChatPane pane, const ChatRow& stored, bool firstLoad, bool admin)
{
    // the line breaks of an entry are its own; what the row holds shows on one line
    ChatRow row = stored;
    for (std::string* field : {&row.fromUsername, &row.toOwner, &row.message, &row.filename, &row.stamp})
        *field = oneLine(*field);
    // the message was stored with each quote a grave accent: it shows as typed
    row.message = graveAccentsAsQuotes(row.message);
    const std::string date = chatDate(row.stamp);
    const bool attached = !row.filename.empty();
    switch (pane) {
    case ChatPane::Lobby:
        return upperText(row.fromUsername) + "  " + kMark + "  " + date + "\r" + kNoBreak2 + row.message +
               (attached ? " (attachment:" + row.filename + ")" : "");
    case ChatPane::Support:
        return row.fromUsername + " --> " + row.toOwner + "\r" + kMark + " " + date + "\r" + kNoBreak2 +
               row.message + (attached ? " (attachment:" + row.filename + ")" : "");
    case ChatPane::Private: {
        std::string head = row.fromUsername + " --> " + row.toOwner + "\r\n";
        if (firstLoad || admin)
            head += date + " " + kMark + " PRIVATE" + "\r\n";
        else
            head += "\r\n";
        return head + kNoBreak2 + row.message + (attached ? "\r\n(attachment:" + row.filename + ")" : "");
    }
    case ChatPane::None: break;
    }
    return "";
}

std::string chatOnlineCaption(int count)
{
    return " " + std::to_string(count) + (count == 1 ? " user" : " users") + " online >>";
}

std::string chatDisplayText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string chatMessageForStore(const std::string& text)
{
    std::string s = oneLine(text);
    for (char& c : s) {
        const char32_t u = cp1252Char(static_cast<unsigned char>(c));
        if (c == '\'' || c == '"')
            c = '`';
        else if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            c = ' ';
    }
    if (s.size() > static_cast<size_t>(kChatMessageLimit))
        s.resize(kChatMessageLimit);
    return s;
}

std::string chatStampNow() { return localStampText(); }

// ---- State ----------------------------------------------------------------------

ChatState chatState()
{
    std::lock_guard<std::mutex> g(gChatStateLock);
    return gChat;
}

void chatResetState()
{
    std::lock_guard<std::mutex> g(gChatStateLock);
    gChat = ChatState{};
    gChatLastId = 0;
}

// ---- Poll --------------------------------------------------------------------------

int liveChat(int depth, float /*spare*/, const std::string& userName)
{
    return pollFor(gChatGeneration.load(), depth, userName, gAdminMode == 1);
}

bool chatVisibleRows(int database, long long afterId, const std::string& me, bool admin, int limit,
                     std::vector<ChatRow>& rows)
{
    return readRowsOf(database, afterId, me, admin, limit, rows);
}

void chatPresenceTouch(int database, const std::string& userName)
{
    if (trimBlanks(userName).empty())
        return;
    if (!sqlOk(SQL_Statement(database, 0,
                             kSqlChatPresenceTouch,
                             {SqlParam::ofText(userName)})))
        SQL_ErrorClearAll();
}

int chatOnlineCount(int database)
{
    std::string text;
    if (!sqlOk(SQL_ResultSet(database,
                             kSqlChatOnlineCount,
                             text))) {
        SQL_ErrorClearAll();
        return 0;
    }
    return static_cast<int>(valText(cleanField(text)));
}

std::string chatOnlineNames(int database)
{
    if (!sqlOk(SQL_Statement(database, 1,
                             "SELECT username FROM chat_presence WHERE last_seen >= "
                             "DATE_SUB(NOW(),INTERVAL 15 MINUTE) ORDER BY username"))) {
        SQL_ErrorClearAll();
        return "";
    }
    std::string names;
    for (int n = 0; n < kOnlineNamesMax && SQL_FetchResult(database, 1) == kSqlSuccess; ++n) {
        std::string name = SQL_ResultColumnText(database, 1, 1);
        if (name.empty())
            break;
        names += (names.empty() ? "" : ", ") + name;
    }
    sqlCloseStmt(database, 1);
    return names;
}

// ---- Thread -----------------------------------------------------------------------

bool chatThreadStart()
{
    std::lock_guard<std::mutex> g(gChatThreadsLock);
    joinFinishedLocked();
    const long long generation = ++gChatGeneration;
    gChatStop = 0;
    gChatWake = 0;
    auto done = std::make_shared<std::atomic<bool>>(false);
    // the owner as the session stands now: the poller reads no globals
    const SessionSnapshot session = takeSessionSnapshot();
    try {
        std::thread t([generation, done, session] {
            chatThreadBody(generation, session);
            done->store(true);
        });
        gChatThreads.push_back({std::move(t), done});
    } catch (...) {
        return false;
    }
    gChatWaitSignal.notify_all();
    return true;
}

void chatThreadStop()
{
    gChatStop = 1;
    gChatWaitSignal.notify_all();
}

void chatThreadWake()
{
    gChatWake = 1;
    gChatWaitSignal.notify_all();
}

bool chatThreadActive()
{
    std::lock_guard<std::mutex> g(gChatThreadsLock);
    for (const PollerThread& t : gChatThreads)
        if (!t.done->load())
            return true;
    return false;
}

void chatThreadJoinAll()
{
    std::vector<PollerThread> all;
    {
        std::lock_guard<std::mutex> g(gChatThreadsLock);
        all.swap(gChatThreads);
    }
    gChatWaitSignal.notify_all();
    for (PollerThread& t : all)
        if (t.thread.joinable())
            t.thread.join();
}

// ---- Sending ------------------------------------------------------------------------

namespace {

int connectionOf(int number)
{
    if (number >= 1 && number <= kPoolSlots && gDbConnPool[number] != 0)
        return gDbConnPool[number];
    return number;
}

} // namespace

long long chatInsertMessage(int number, const ChatOutgoing& row)
{
    const int db = connectionOf(number);
    const SqlParams params{SqlParam::ofInteger(static_cast<long long>(valText(row.fromUserid))),
                           SqlParam::ofText(row.fromUsername),
                           SqlParam::ofText(row.toOwner),
                           SqlParam::ofText(row.stamp),
                           SqlParam::ofText(row.message),
                           SqlParam::ofText(row.filename)};
    if (!sqlOk(SQL_Statement(db, 1,
                             kSqlChatInsert,
                             params)))
        return 0;
    sqlCloseStmt(db, 1);
    if (!sqlOk(SQL_Statement(db, 1, kSqlLastInsertId)) || !sqlOk(SQL_FetchResult(db, 1))) {
        sqlCloseStmt(db, 1);
        return 0;
    }
    const long long id = SQL_ResultColumnInt(db, 1, 1);
    sqlCloseStmt(db, 1);
    return id;
}

bool chatUploadAttachment(int number, long long id, const std::string& nativeFile)
{
    if (id <= 0)
        return false;
    return blobUpload(number, "chat", "file", "`id` = ?", nativeFile, 1, 50, {SqlParam::ofInteger(id)});
}

bool chatDownloadAttachment(int number, long long id, const std::string& nativeFile)
{
    if (id <= 0)
        return false;
    if (!blobDownload(number, "SELECT `file` FROM `chat` WHERE `id` = ? AND `file` IS NOT NULL;", 1, nativeFile, 1,
                      {SqlParam::ofInteger(id)}))
        return false;
    std::error_code ec;
    if (std::filesystem::file_size(nativeFile, ec) == 0 || ec) {
        std::filesystem::remove(nativeFile, ec);
        return false;
    }
    return true;
}

ChatRecipients chatRecipientNames(const std::string& me)
{
    constexpr int kRecipientsMax = 500;
    ChatRecipients out;
    const int slot = dbTakeRead();
    if (slot == 0)
        return out;
    const int db = gDbConnPool[slot];
    if (sqlOk(SQL_Statement(db, 1, "SELECT `username` FROM `member_names` WHERE `id` > 0;"))) {
        out.read = true;
        for (int n = 0; n < kRecipientsMax && SQL_FetchResult(db, 1) == kSqlSuccess; ++n) {
            const std::string name = SQL_ResultColumnText(db, 1, 1);
            if (name.empty())
                break;
            if (name != me)
                out.names.push_back(name);
        }
    } else {
        SQL_ErrorClearAll();
    }
    sqlCloseStmt(db, 1);
    dbFreeSlot(slot);
    return out;
}

ChatSent chatSendMessage(const ChatOutgoing& row, const std::string& attachmentFile)
{
    ChatSent sent;
    const int slot = dbTakeWrite();
    if (slot == 0)
        return sent;
    sent.connected = true;
    sent.rowId = chatInsertMessage(slot, row);
    if (sent.rowId <= 0) {
        auditLog("INSERT INTO `chat`(`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) " +
                     row.message,
                 1);
    } else if (!row.filename.empty()) {
        sent.attachmentStored = chatUploadAttachment(slot, sent.rowId, attachmentFile);
        if (!sent.attachmentStored) {
            sent.failure = SQL_ErrorPeekAll();
            auditLog("Uploading Attached Image", 1);
        }
    }
    SQL_ErrorClearAll();
    if (gDbConnPool[slot] != 0)
        sqlCloseStmt(gDbConnPool[slot], 1);
    dbFreeSlot(slot);
    return sent;
}

bool chatFetchAttachment(long long id, const std::string& nativeFile)
{
    const int slot = dbTakeRead();
    if (slot == 0)
        return false;
    const bool got = chatDownloadAttachment(slot, id, nativeFile);
    if (gDbConnPool[slot] != 0)
        sqlCloseStmt(gDbConnPool[slot], 1);
    dbFreeSlot(slot);
    return got;
}
