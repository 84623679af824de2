// The chat engine: the rules of its panes, and its polls against the local
// league server with two owner accounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "frame/globals.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "server/buildcheck.h"
#include "server/chat.h"
#include "support/programstate.h"
#include "server/notices.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/wait.h"

namespace fs = std::filesystem;

namespace {

ChatRow row(const std::string& from, const std::string& to, const std::string& message = "hi",
            const std::string& file = "", long long id = 7)
{
    ChatRow r;
    r.fromUsername = from;
    r.fromUserid = "12";
    r.stamp = "03-14-2025 09:26:53";
    r.message = message;
    r.filename = file;
    r.toOwner = to;
    r.id = id;
    return r;
}

TEST(ChatDepth, RegistryIndexGivesTheMessageCount)
{
    struct Case {
        const char* value;
        int depth;
    };
    const Case cases[] = {{"", 40},   {"0", 200}, {"1", 150}, {"2", 100}, {"3", 75}, {"4", 50}, {"5", 40},
                          {"6", 30},  {"7", 20},  {"8", 50},  {"9", 50},  {"-1", 50}, {"abc", 50}, {" 3 ", 75}};
    for (const Case& c : cases)
        EXPECT_EQ(chatDepthFromIndex(c.value), c.depth) << "\"" << c.value << "\"";
}

TEST(ChatRouting, OwnerSeesHisConversationsAndTheLobbyOnly)
{
    struct Case {
        const char* from;
        const char* to;
        ChatPane pane;
        int event;
    };
    const Case cases[] = {
        {"TECH SUPPORT", "me", ChatPane::Support, kChatEventSupport}, // support to me
        {"me", "TECH SUPPORT", ChatPane::Support, 0},                 // me to support
        {"me", "bob", ChatPane::Private, 0},                          // my private message
        {"bob", "me", ChatPane::Private, kChatEventPrivate},          // private to me
        {"bob", "", ChatPane::Lobby, kChatEventLobby},                // lobby from another owner
        {"me", "", ChatPane::Lobby, 0},                               // my own lobby message
        {"bob", "carl", ChatPane::None, 0},                           // others' private
        {"bob", "TECH SUPPORT", ChatPane::None, 0},                   // another owner's support request
        {"TECH SUPPORT", "bob", ChatPane::None, 0},                   // the office to another owner
        {"TECH SUPPORT", "", ChatPane::None, 0},                      // the office to nobody
        {"ME", "", ChatPane::Lobby, kChatEventLobby},                 // names compare exactly
        {"bob", "ME", ChatPane::None, 0},
    };
    for (const Case& c : cases) {
        for (bool first : {true, false}) {
            ChatRoute r = chatRoute(row(c.from, c.to), "me", false, first);
            EXPECT_EQ(r.pane, c.pane) << c.from << " -> " << c.to;
            EXPECT_EQ(r.event, c.event) << c.from << " -> " << c.to;
        }
    }
}

TEST(ChatRouting, OfficeSeesEveryRow)
{
    struct Case {
        const char* from;
        const char* to;
        bool first;
        ChatPane pane;
    };
    const Case cases[] = {
        {"bob", "TECH SUPPORT", true, ChatPane::Support},  {"TECH SUPPORT", "bob", false, ChatPane::Support},
        {"bob", "carl", true, ChatPane::Private},          {"bob", "carl", false, ChatPane::Private},
        {"Taverlin", "", true, ChatPane::Private},         {"Taverlin", "", false, ChatPane::Lobby},
        {"bob", "", false, ChatPane::Lobby},               {"COMMISH", "", true, ChatPane::Lobby},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chatRoute(row(c.from, c.to), "me", true, c.first).pane, c.pane) << c.from << " -> " << c.to;
}

TEST(ChatEntry, PanesFormatTheirEntries)
{
    EXPECT_EQ(chatEntry(ChatPane::Lobby, row("bob", "", "hello"), true, false),
              "BOB  \x95  03-14\r\xA0\xA0hello");
    EXPECT_EQ(chatEntry(ChatPane::Lobby, row("bob", "", "see", "p.jpg"), false, false),
              "BOB  \x95  03-14\r\xA0\xA0see (attachment:p.jpg)");
    EXPECT_EQ(chatEntry(ChatPane::Support, row("me", "TECH SUPPORT", "help"), true, false),
              "me --> TECH SUPPORT\r\x95 03-14\r\xA0\xA0help");
    EXPECT_EQ(chatEntry(ChatPane::Private, row("bob", "me", "psst", "a.csv"), true, false),
              "bob --> me\r\n03-14 \x95 PRIVATE\r\n\xA0\xA0psst\r\n(attachment:a.csv)");
    // a later poll's private entry carries neither date nor mark
    EXPECT_EQ(chatEntry(ChatPane::Private, row("bob", "me", "psst"), false, false), "bob --> me\r\n\r\n\xA0\xA0psst");
    EXPECT_EQ(chatEntry(ChatPane::Private, row("bob", "me", "psst"), false, true),
              "bob --> me\r\n03-14 \x95 PRIVATE\r\n\xA0\xA0psst");
    // accented letters of the sender are capitalised as well
    EXPECT_EQ(chatEntry(ChatPane::Lobby, row("j\xE9r\xF4me", ""), true, false).substr(0, 6), "J\xC9R\xD4ME");
}

// The lines of a pane text as the window shows them.
std::vector<std::string> shownLines(const std::string& pane)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : chatDisplayText(pane) + "\n") {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

// A message with line breaks and a made-up header line of the office: in
// every pane the entry has the lines of a plain one, the made-up header on
// the message's own line.
TEST(ChatEntry, LineBreaksInARowCannotForgeAMessageOrASender)
{
    const std::string forged = "see you\r\n\r\nCOMMISH  \x95  03-14\r\xA0\xA0league closed\n\ncommish --> me\r\x0b";
    const struct {
        ChatPane pane;
        const char* to;
        bool firstLoad;
    } cases[] = {
        {ChatPane::Lobby, "", true}, {ChatPane::Support, "TECH SUPPORT", true},
        {ChatPane::Private, "me", true}, {ChatPane::Private, "me", false},
    };
    for (const auto& c : cases) {
        const auto plain = shownLines(chatEntry(c.pane, row("bob", c.to, "x"), c.firstLoad, false));
        const auto shown = shownLines(chatEntry(c.pane, row("bob", c.to, forged), c.firstLoad, false));
        ASSERT_EQ(shown.size(), plain.size()) << static_cast<int>(c.pane);
        for (size_t i = 0; i + 1 < shown.size(); ++i)
            EXPECT_EQ(shown[i], plain[i]) << static_cast<int>(c.pane);
        EXPECT_EQ(shown.back().rfind("\xA0\xA0see you  COMMISH  \x95  03-14 \xA0\xA0league closed", 0), 0u)
            << shown.back();
    }
    // a sender, a recipient or a file name cannot break the header either
    const auto header = shownLines(chatEntry(ChatPane::Private, row("bob\r\nCOMMISH", "me\rx", "hi", "a\nb.png"), true, false));
    ASSERT_EQ(header.size(), 4u);
    EXPECT_EQ(header[0], "bob COMMISH --> me x");
    EXPECT_EQ(header[3], "(attachment:a b.png)");
}

TEST(ChatMessage, LineBreaksAreStoredAsBlanks)
{
    EXPECT_EQ(chatMessageForStore("one\r\ntwo\rthree\nfour\tfive\x01"), "one two three four five ");
    // the code page's bytes that stand for no letter are control characters on the server
    EXPECT_EQ(chatMessageForStore("a\x81\x8D\x8F\x90\x9D\x80\x95z"), "a     \x80\x95z");
    EXPECT_EQ(chatMessageForStore("\r\n\r\nCOMMISH  \x95  03-14\r\xA0\xA0hi"), "  COMMISH  \x95  03-14 \xA0\xA0hi");
}

TEST(ChatEntry, IdsItemsAndLineEnds)
{
    EXPECT_EQ(chatIdText(149), "00149");
    EXPECT_EQ(chatIdText(1234567), "1234567");
    EXPECT_EQ(chatAttachmentItem(149, "photo.jpg"), "00149:photo.jpg");
    long long id = 0;
    std::string name;
    ASSERT_TRUE(chatAttachmentItemParse("00149:photo.jpg", id, name));
    EXPECT_EQ(id, 149);
    EXPECT_EQ(name, "photo.jpg");
    ASSERT_TRUE(chatAttachmentItemParse("00012:a:b.png", id, name));
    EXPECT_EQ(name, "a:b.png");
    for (const char* bad : {"photo.jpg", ":x.png", "Msg149: xyz.jpg", "00000:x.png", "12a:x.png"})
        EXPECT_FALSE(chatAttachmentItemParse(bad, id, name)) << bad;
    EXPECT_EQ(chatReduceLineEnds("a\r\r\r\rb\r\rc", "\r"), "a\r\rb\r\rc");
    EXPECT_EQ(chatReduceLineEnds("a\r\n\r\n\r\nb", "\r\n"), "a\r\n\r\nb");
    EXPECT_EQ(chatDisplayText("a\rb\r\nc"), "a\nb\nc");
    EXPECT_EQ(chatDate("3-4-2025 1:2:3"), "3-4-2");
    EXPECT_EQ(chatDate(""), "");
}

TEST(ChatEntry, OnlineCaptionCountsInTheSingularForOneOwner)
{
    struct Case {
        int count;
        const char* caption;
    } cases[] = {{0, " 0 users online >>"}, {1, " 1 user online >>"}, {2, " 2 users online >>"}, {11, " 11 users online >>"}};
    for (const Case& c : cases)
        EXPECT_EQ(chatOnlineCaption(c.count), c.caption) << c.count;
}

TEST(ChatMessage, QuotesBecomeBackticksAndTextIsCutTo640)
{
    std::string text = "It's \"fine\" C:\\path\\";
    EXPECT_EQ(chatMessageForStore(text), "It`s `fine` C:\\path\\");
    std::string longText(700, 'x');
    longText[0] = '\'';
    longText[639] = '"';
    std::string stored = chatMessageForStore(longText);
    ASSERT_EQ(stored.size(), 640u);
    EXPECT_EQ(stored.front(), '`');
    EXPECT_EQ(stored.back(), '`');
    const std::string stamp = chatStampNow();
    ASSERT_EQ(stamp.size(), 19u) << stamp;
    EXPECT_EQ(stamp[2], '-');
    EXPECT_EQ(stamp[5], '-');
    EXPECT_EQ(stamp[10], ' ');
    EXPECT_EQ(stamp[13], ':');
}

// ---- Against the league server ------------------------------------------------------

// What the engine reported to the window.
struct Recorded {
    std::mutex lock;
    std::vector<std::pair<int, std::string>> texts; // ChatPaneText: the pane and its text
    std::vector<std::string> online;                // ChatOnline: the users button's caption
    std::vector<std::string> items;
    std::vector<int> posts;
};

class ServerChat : public ::testing::Test {
protected:
    void SetUp() override
    {
        gAdminMode = 0;
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        chatResetState();
        auto rec = rec_;
        NoticeSink sink;
        sink.notify = [rec](const Notice& n) {
            std::lock_guard<std::mutex> g(rec->lock);
            if (n.kind == NoticeKind::ChatPaneText)
                rec->texts.emplace_back(n.value, n.text);
            else if (n.kind == NoticeKind::ChatOnline)
                rec->online.push_back(n.text);
            else if (n.kind == NoticeKind::ChatAttachment)
                rec->items.push_back(n.text);
            else if (n.kind == NoticeKind::ChatMessage)
                rec->posts.push_back(n.value);
        };
        setNoticeSink(sink);
    }
    void TearDown() override
    {
        chatThreadStop();
        chatThreadJoinAll();
        useDefaultNoticeSink();
        chatResetState();
        SQL_ErrorClearAll();
        SQL_Shutdown();
    }
    // Two owners; the chat tables start empty.
    void twoOwners(const hlxtest::LeagueServerEnv& env)
    {
        a_ = {hlxtest::uniqueName("chA"), "pw" + hlxtest::uniqueName("a")};
        b_ = {hlxtest::uniqueName("chB"), "pw" + hlxtest::uniqueName("b")};
        hlxtest::createOwnerAccount(env, a_.user, a_.password, 77);
        hlxtest::createOwnerAccount(env, b_.user, b_.password, 78);
        hlxtest::FixtureConnection admin(env);
        admin.exec("DELETE FROM `chat`");
        admin.exec("DELETE FROM `chat_presence`");
    }
    void as(const hlxtest::LeagueServerEnv& env, const hlxtest::OwnerAccount& who)
    {
        hlxtest::pointServerLinkAt(env, who);
        gUserName = who.user;
        gUserId = hlxtest::ownerIdOf(env, who.user);
        chatResetState();
    }
    static void insert(hlxtest::FixtureConnection& admin, const std::string& from, const std::string& to,
                       const std::string& message, const std::string& file = "")
    {
        admin.exec("INSERT INTO `chat`(`from_username`,`from_userid`,`to_owner`,`stamp`,`message`,`filename`) "
                   "VALUES ('" + from + "',5,'" + to + "','03-14-2025 09:26:53','" + message + "','" + file + "')");
    }
    static int count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    std::vector<int> takePosts()
    {
        std::lock_guard<std::mutex> g(rec_->lock);
        auto p = rec_->posts;
        rec_->posts.clear();
        return p;
    }

    hlxtest::TempDir tmp_;
    std::shared_ptr<Recorded> rec_ = std::make_shared<Recorded>();
    hlxtest::OwnerAccount a_, b_;
    hlxtest::ScopedRegistry registry_{tmp_.path() / "reg"};
    hlxtest::SavedValues<std::string, int> saved_{gUserName, gAdminMode};
};

TEST_F(ServerChat, FirstLoadSortsRowsIntoPanesAndHidesOthersConversations)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    const std::string me = a_.user, bob = b_.user;
    {
        hlxtest::FixtureConnection admin(env);
        insert(admin, "TECH SUPPORT", me, "support to me");
        insert(admin, me, "TECH SUPPORT", "me to support");
        insert(admin, me, bob, "my private");
        insert(admin, bob, me, "private to me", "p.png");
        insert(admin, bob, "", "lobby from bob");
        insert(admin, bob, "carl", "others private");
        insert(admin, "carl", "TECH SUPPORT", "carl support");
        insert(admin, "TECH SUPPORT", "carl", "support to carl");
    }
    as(env, a_);
    EXPECT_EQ(liveChat(40, 26, me), -1);
    ChatState s = chatState();
    EXPECT_NE(s.general.find("lobby from bob"), std::string::npos) << s.general;
    EXPECT_NE(s.support.find("support to me"), std::string::npos);
    EXPECT_NE(s.support.find("me to support"), std::string::npos);
    EXPECT_NE(s.privateText.find("my private"), std::string::npos);
    EXPECT_NE(s.privateText.find("private to me"), std::string::npos);
    const std::string all = s.general + s.support + s.privateText;
    for (const char* hidden : {"others private", "carl support", "support to carl"})
        EXPECT_EQ(all.find(hidden), std::string::npos) << hidden;
    ASSERT_EQ(s.attachments.size(), 1u);
    EXPECT_EQ(s.attachments[0].substr(5), ":p.png");
    EXPECT_EQ(count(s.seenLobby, "|"), 2);
    EXPECT_EQ(count(s.seenSupport, "|"), 3);
    EXPECT_EQ(count(s.seenPrivate, "|"), 3);
    EXPECT_TRUE(takePosts().empty()) << "a first load posts no events";

    // the server is asked only for the rows the owner may see
    int db = 0;
    ASSERT_TRUE(dbOpenPrivate(db, kConnRead, 12));
    std::vector<ChatRow> rows;
    ASSERT_TRUE(chatVisibleRows(db, 0, me, false, 200, rows));
    EXPECT_EQ(rows.size(), 5u);
    for (const ChatRow& r : rows)
        EXPECT_TRUE(r.fromUsername == me || r.toOwner == me || r.toOwner.empty()) << r.message;
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto& x, auto& y) { return x.id < y.id; }));
    // the server itself keeps the other owners' conversations from this account
    ASSERT_TRUE(chatVisibleRows(db, 0, me, true, 200, rows));
    EXPECT_EQ(rows.size(), 5u) << "an owner's account reads only its own conversations";
    dbClosePrivate(db);
    hlxtest::pointServerLinkAt(env, hlxtest::OwnerAccount{env.adminUser, env.adminPassword});
    ASSERT_TRUE(dbOpenPrivate(db, kConnRead, 12));
    ASSERT_TRUE(chatVisibleRows(db, 0, me, true, 200, rows));
    EXPECT_EQ(rows.size(), 8u) << "the office reads every row";
    dbClosePrivate(db);
}

TEST_F(ServerChat, DepthSettingGivesTheFirstLoadsMessageCount)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    {
        hlxtest::FixtureConnection admin(env);
        std::string values;
        for (int i = 0; i < 210; ++i)
            values += std::string(values.empty() ? "" : ",") + "('" + b_.user + "',5,'','03-14-2025 09:26:53','m" +
                      std::to_string(i) + "','')";
        admin.exec("INSERT INTO `chat`(`from_username`,`from_userid`,`to_owner`,`stamp`,`message`,`filename`) "
                   "VALUES " + values);
    }
    struct Case {
        const char* index;
        int messages;
    };
    for (const Case& c : {Case{"", 40}, Case{"0", 200}, Case{"3", 75}, Case{"7", 20}, Case{"9", 50}}) {
        as(env, a_);
        regWriteString(HKEY_CURRENT_USER, kProgramKey, "chat_depth", c.index);
        const int depth =
            chatDepthFromIndex(regReadString(HKEY_CURRENT_USER, kProgramKey, "chat_depth"));
        EXPECT_EQ(liveChat(depth, 26, a_.user), -1);
        ChatState s = chatState();
        EXPECT_EQ(count(s.seenLobby, "|") - 1, c.messages) << "index \"" << c.index << "\"";
        EXPECT_EQ(count(s.general, "\xA0\xA0"), c.messages);
        EXPECT_NE(s.general.find("m209"), std::string::npos) << "the newest message is shown";
    }
}

TEST_F(ServerChat, LaterPollShowsEveryNewRowInIdOrderOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    hlxtest::FixtureConnection admin(env);
    insert(admin, b_.user, "", "old one");
    as(env, a_);
    ASSERT_EQ(liveChat(40, 26, a_.user), -1);
    const long long firstLast = gChatLastId.load();
    // three new rows, one of them removed again (a gap in the ids), and
    // another owner's private message
    insert(admin, b_.user, "", "new lobby 1");
    insert(admin, b_.user, "", "removed");
    admin.exec("DELETE FROM `chat` WHERE `message` = 'removed'");
    insert(admin, b_.user, "carl", "not mine");
    insert(admin, b_.user, a_.user, "new private", "doc.pdf");
    insert(admin, b_.user, "", "new lobby 2");
    insert(admin, "TECH SUPPORT", a_.user, "new support");
    EXPECT_EQ(liveChat(40, 26, a_.user), 1);
    ChatState s = chatState();
    const size_t p1 = s.general.find("new lobby 1"), p2 = s.general.find("new lobby 2");
    ASSERT_NE(p1, std::string::npos) << s.general;
    ASSERT_NE(p2, std::string::npos);
    EXPECT_LT(p1, p2);
    EXPECT_LT(s.general.find("old one"), p1);
    EXPECT_EQ(s.general.find("\r\r\r"), std::string::npos);
    EXPECT_NE(s.privateText.find("new private\r\n(attachment:doc.pdf)"), std::string::npos) << s.privateText;
    EXPECT_EQ(s.privateText.find("PRIVATE"), std::string::npos) << "a later poll's private entry has no mark";
    EXPECT_NE(s.support.find("new support"), std::string::npos);
    EXPECT_EQ((s.general + s.privateText).find("not mine"), std::string::npos);
    EXPECT_GT(gChatLastId.load(), firstLast + 4);
    std::vector<int> posts = takePosts();
    std::sort(posts.begin(), posts.end());
    EXPECT_EQ(posts, (std::vector<int>{kChatEventSupport, kChatEventPrivate, kChatEventLobby}));
    ASSERT_EQ(s.attachments.size(), 1u);
    // nothing new: nothing shown twice, no event
    EXPECT_EQ(liveChat(40, 26, a_.user), -1);
    EXPECT_EQ(count(chatState().general, "new lobby 2"), 1);
    EXPECT_TRUE(takePosts().empty());
}

TEST_F(ServerChat, EmptyTableKeepsFirstLoadUntilAMessageExists)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    as(env, a_);
    EXPECT_EQ(liveChat(40, 26, a_.user), -1);
    EXPECT_EQ(gChatLastId.load(), 0);
    EXPECT_TRUE(chatState().general.empty());
    hlxtest::FixtureConnection admin(env);
    insert(admin, b_.user, "", "first ever");
    EXPECT_EQ(liveChat(40, 26, a_.user), -1);
    EXPECT_GT(gChatLastId.load(), 0);
    EXPECT_NE(chatState().general.find("first ever"), std::string::npos);
}

TEST_F(ServerChat, MessageWithQuotesAndBackslashReachesTheOtherOwnerAsStored)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    std::string text = "Don't say \"never\" \\o/ C:\\dat\\ ";
    while (text.size() < 700)
        text += "abcdefghij";
    text.resize(700);
    const std::string stored = chatMessageForStore(text);
    ASSERT_EQ(stored.size(), 640u);

    {
        hlxtest::FixtureConnection admin(env);
        insert(admin, b_.user, "", "before");
    }
    as(env, b_);
    ASSERT_EQ(liveChat(40, 26, b_.user), -1); // b's window is open before a writes
    ASSERT_GT(gChatLastId.load(), 0);

    hlxtest::pointServerLinkAt(env, a_);
    int db = 0;
    ASSERT_TRUE(dbOpenPrivate(db, kConnWrite, 12));
    ChatOutgoing out{"77", a_.user, "", chatStampNow(), stored, ""};
    const long long id = chatInsertMessage(db, out);
    ASSERT_GT(id, 0) << SQL_ErrorPeekAll();
    dbClosePrivate(db);
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `message` FROM `chat` WHERE `id` = " + std::to_string(id)), stored);

    hlxtest::pointServerLinkAt(env, b_);
    gUserName = b_.user;
    ASSERT_EQ(liveChat(40, 26, b_.user), 1);
    const std::string lobby = chatState().general;
    // the other owner reads the message with its quotes again (both kinds
    // were stored as grave accents, so both come back as apostrophes)
    EXPECT_NE(lobby.find("\xA0\xA0" + graveAccentsAsQuotes(stored)), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("Don't say 'never' \\o/ C:\\dat\\"), std::string::npos);
    EXPECT_EQ(lobby.find('`'), std::string::npos);
}

// A row written with line breaks and a made-up office header (as a client
// that does not strip them would send it: the server refuses it now, and a
// row from before) reaches the other owner as one message of its real sender.
TEST_F(ServerChat, ForgedHeaderInAStoredMessageShowsAsItsSendersText)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    {
        hlxtest::FixtureConnection admin(env);
        insert(admin, b_.user, "", "before");
    }
    as(env, b_);
    ASSERT_EQ(liveChat(40, 26, b_.user), -1);

    hlxtest::pointServerLinkAt(env, a_);
    int db = 0;
    ASSERT_TRUE(dbOpenPrivate(db, kConnWrite, 12));
    ChatOutgoing out{"77", a_.user, "", chatStampNow(), "hello\r\n\r\nCOMMISH  \x95  01-01\r\xA0\xA0league closed", ""};
    // the server refuses such a row from an owner (a message is one line) ...
    EXPECT_EQ(chatInsertMessage(db, out), 0);
    SQL_ErrorClearAll();
    dbClosePrivate(db);
    // ... and one it holds from before shows as one message of its sender
    {
        hlxtest::FixtureConnection admin(env);
        insert(admin, a_.user, "",
               "hello\r\n\r\nCOMMISH  \xE2\x80\xA2  01-01\r\xC2\xA0\xC2\xA0league closed");
    }

    hlxtest::pointServerLinkAt(env, b_);
    gUserName = b_.user;
    ASSERT_EQ(liveChat(40, 26, b_.user), 1);
    const auto lines = shownLines(chatState().general);
    const auto headers = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find('\x95') != std::string::npos && l.rfind("\xA0\xA0", 0) != 0;
    });
    EXPECT_EQ(headers, 2) << chatDisplayText(chatState().general);
    for (const std::string& l : lines)
        EXPECT_NE(l.rfind("COMMISH", 0), 0u) << l;
}

TEST_F(ServerChat, AttachmentIsStoredInItsOwnRowOnly)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    as(env, a_);
    const fs::path file = tmp_.write("pic.png", std::string("\x89PNG\r\n\x1a\n-first-", 16));
    int db = 0;
    ASSERT_TRUE(dbOpenPrivate(db, kConnWrite, 12));
    ChatOutgoing out{"77", a_.user, "", chatStampNow(), "one", "pic.png"};
    const long long first = chatInsertMessage(db, out);
    ASSERT_TRUE(chatUploadAttachment(db, first, file.string()));
    out.message = "two";
    const long long second = chatInsertMessage(db, out);
    ASSERT_GT(second, first);
    tmp_.write("pic.png", "second bytes");
    ASSERT_TRUE(chatUploadAttachment(db, second, file.string()));

    const fs::path back = tmp_ / "back.bin";
    ASSERT_TRUE(chatDownloadAttachment(db, first, back.string()));
    EXPECT_EQ(hlxtest::readFile(back), std::string("\x89PNG\r\n\x1a\n-first-", 16))
        << "a later upload of the same name leaves the earlier row alone";
    ASSERT_TRUE(chatDownloadAttachment(db, second, back.string()));
    EXPECT_EQ(hlxtest::readFile(back), "second bytes");
    // a row without bytes gives no file
    out.message = "three";
    const long long third = chatInsertMessage(db, out);
    EXPECT_FALSE(chatDownloadAttachment(db, third, back.string()));
    EXPECT_FALSE(fs::exists(back));
    dbClosePrivate(db);
}

TEST_F(ServerChat, PresenceCountsOwnersOfTheLastFifteenMinutes)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    as(env, a_);
    int db = 0;
    ASSERT_TRUE(dbOpenPrivate(db, kConnRead, 12));
    chatPresenceTouch(db, a_.user);
    chatPresenceTouch(db, "   ");
    chatPresenceTouch(db, b_.user); // refused: b's presence is b's to write
    EXPECT_EQ(chatOnlineCount(db), 1);
    dbClosePrivate(db);
    as(env, b_);
    ASSERT_TRUE(dbOpenPrivate(db, kConnRead, 12));
    chatPresenceTouch(db, b_.user);
    dbClosePrivate(db);
    hlxtest::pointServerLinkAt(env, hlxtest::OwnerAccount{env.adminUser, env.adminPassword});
    ASSERT_TRUE(dbOpenPrivate(db, kConnRead, 12));
    chatPresenceTouch(db, "o'brien");
    dbClosePrivate(db);
    as(env, a_);
    ASSERT_TRUE(dbOpenPrivate(db, kConnRead, 12));
    EXPECT_EQ(chatOnlineCount(db), 3);
    hlxtest::adminExec(env, "UPDATE `chat_presence` SET `last_seen` = NOW() - INTERVAL 20 MINUTE WHERE `username` = '" +
                                b_.user + "'");
    EXPECT_EQ(chatOnlineCount(db), 2);
    EXPECT_EQ(chatOnlineNames(db), a_.user + ", o'brien");
    dbClosePrivate(db);
    // a poll reports the count on the users button
    ASSERT_EQ(liveChat(40, 26, a_.user), -1);
    std::lock_guard<std::mutex> g(rec_->lock);
    ASSERT_FALSE(rec_->online.empty());
    EXPECT_EQ(rec_->online.front(), " 2 users online >>");
}

TEST_F(ServerChat, StoppingThePollerAtAnyMomentEndsIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    hlxtest::FixtureConnection admin(env);
    insert(admin, b_.user, "", "hello");
    as(env, a_);
    std::mt19937 rng(7);
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(chatThreadStart());
        std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 60));
        chatThreadStop();
        if (i % 10 == 9)
            chatThreadJoinAll();
    }
    chatThreadJoinAll();
    EXPECT_FALSE(chatThreadActive());
    // a fresh poller still loads the chat
    chatResetState();
    ASSERT_TRUE(chatThreadStart());
    EXPECT_TRUE(hlxtest::waitFor([] { return chatState().general.find("hello") != std::string::npos; },
                                 std::chrono::seconds(60), hlxtest::Pump::None));
    chatThreadStop();
    chatThreadJoinAll();
    EXPECT_NE(chatState().general.find("hello"), std::string::npos);
}

} // namespace
