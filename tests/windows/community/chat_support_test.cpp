// The chat window offscreen against the local league server: opening with
// the engine's first load, sending with its refusals, recipients and tabs,
// attachments into their own row, and closing while the engine polls.
#include "windows/community/chat_support_fixture.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "kit/controls.h"
#include "kit/filedialog.h"
#include "kit/fonts.h"
#include "support/formlook.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/tray.h"
#include "platform/registry.h"
#include "server/buildcheck.h"
#include "server/chat.h"
#include "support/scope_exit.h"
#include "ui/places.h"
#include "windows/community/chat_support.h"
#include "windows/community/chat_support_controls.h"
#include "windows/community/image_viewer_controls.h"

namespace fs = std::filesystem;

namespace {

using hlxtest::waitFor;

using C = ChatSupportControl;

class ServerChatWindow : public hlxtest::CommunityWindows {
protected:
    void SetUp() override
    {
        CommunityWindows::SetUp();
        gForm19StatusPauseMs = 1;
        kit::test::clearScriptedFileDialogs();
    }
    void TearDown() override
    {
        kit::test::clearScriptedFileDialogs();
        gForm19StatusPauseMs = 1000;
        CommunityWindows::TearDown();
    }
    void open()
    {
        FORM19_Display("");
        ASSERT_TRUE(
            waitFor([] { return kit::formExists(kChatSupport.name()) && kChatSupport.itemCount(C::Recipient) >= 2; }));
        kit::test::waitIdle(); // the owners come with the server's answer
    }
    static void insert(hlxtest::FixtureConnection& admin, const std::string& from, const std::string& to,
                       const std::string& message)
    {
        admin.exec("INSERT INTO `chat`(`from_username`,`from_userid`,`to_owner`,`stamp`,`message`,`filename`) "
                   "VALUES ('" + from + "',5,'" + to + "','03-14-2025 09:26:53','" + message + "','')");
    }
    // Writes the message as the owner types it and presses send.
    static void send(const std::string& text)
    {
        kChatSupport.setText(C::MessageBox, "");
        kit::test::typeText(kChatSupport, C::MessageBox, text);
        kit::test::click(kChatSupport, C::Send);
        kit::test::waitIdle();
    }
    static void chooseRecipient(const std::string& name)
    {
        auto all = kChatSupport.items(C::Recipient);
        auto it = std::find(all.begin(), all.end(), name);
        ASSERT_NE(it, all.end()) << name;
        kit::test::chooseItem(kChatSupport, C::Recipient, static_cast<int>(it - all.begin()));
    }
    std::string rowCount(const hlxtest::LeagueServerEnv& env)
    {
        return hlxtest::adminScalar(env, "SELECT COUNT(*) FROM `chat`");
    }
    // Picks the file at `path` in the kit's file dialog of the attach button.
    static void attach(const fs::path& path)
    {
        kit::test::scriptFileDialog(path.string());
        kit::test::click(kChatSupport, C::Attach);
    }
    // Sends a message with a picture of the park attached: the one line of
    // the attachment list.
    void sendParkPicture()
    {
        attach(tmp_.write("pics/ballpark.jpg", "a picture"));
        send("A picture of the park.");
        ASSERT_EQ(kChatSupport.text(C::MessageBox), "Message Sent with attachment.");
        ASSERT_TRUE(waitFor([] { return kChatSupport.itemCount(C::AttachmentList) == 1; }));
    }
    // How many image viewers opened since the forms made were last taken.
    static std::ptrdiff_t viewersOpened()
    {
        kit::test::waitIdle();
        const std::vector<std::string> made = kit::test::takeCreatedForms();
        return std::count(made.begin(), made.end(), kImageViewer.name());
    }
    static void closeViewer()
    {
        ASSERT_TRUE(kit::test::closeBox(kImageViewer.name()));
        ASSERT_TRUE(waitFor([] { return !kit::formExists(kImageViewer.name()); }));
    }
};

TEST_F(ServerChatWindow, OpensWithRecipientsAndTheEnginesFirstLoad)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    {
        hlxtest::FixtureConnection admin(env);
        for (int i = 1; i <= 30; ++i)
            insert(admin, b_.user, "", "lobby line " + std::to_string(i));
        insert(admin, b_.user, "", "hello lobby");
        insert(admin, b_.user, a_.user, "hello private");
    }
    open();
    auto recipients = kChatSupport.items(C::Recipient);
    ASSERT_GE(recipients.size(), 3u);
    EXPECT_EQ(recipients[0], "--> Everyone");
    EXPECT_EQ(recipients[1], "TECH SUPPORT");
    EXPECT_NE(std::find(recipients.begin(), recipients.end(), b_.user), recipients.end());
    EXPECT_EQ(std::find(recipients.begin(), recipients.end(), a_.user), recipients.end()) << "not the owner himself";
    EXPECT_EQ(kChatSupport.text(C::Recipient), "--> Everyone");
    EXPECT_EQ(kChatSupport.text(C::Depth), "40") << "an empty depth setting shows index 5";
    ASSERT_TRUE(waitFor([] { return kChatSupport.text(C::LobbyPane).find("hello lobby") != std::string::npos; }));
    kit::test::waitIdle();
    EXPECT_TRUE(kChatSupport.call(kit::scrolledToEnd, C::LobbyPane)) << "the newest message shows";
    EXPECT_EQ(hlxtest::formPixel(kChatSupport.name(), 2, -3), kit::rgb(46, 46, 46)) << "the dark grey ground";
    ASSERT_TRUE(waitFor([] { return kChatSupport.text(C::PrivatePane).find("hello private") != std::string::npos; }));
    EXPECT_TRUE(waitFor([] { return kChatSupport.text(C::UsersButton) == " 1 user online >>"; }))
        << kChatSupport.text(C::UsersButton);
    EXPECT_EQ(kit::test::hoverTooltip(kChatSupport, C::UsersButton), a_.user);
    EXPECT_TRUE(kChatSupport.layerVisible(1));
    EXPECT_FALSE(kChatSupport.layerVisible(5)) << "the attachment path is never shown";
    EXPECT_TRUE(kit::test::renderPng(kChatSupport.name(), (tmp_ / "form19.png").string()));
}

// Without a window manager nothing places the window but the program: it
// opens at the right edge of the screen's work area, clear of the launcher's
// league choice (columns 3 to 31 of the launcher at the screen's corner).
TEST_F(ServerChatWindow, OpensAtTheWorkAreasRightEdge)
{
    HLX_REQUIRE_LEAGUE_SERVER(env); // the window reads its recipients from the server
    (void)env;
    const PlaceLimits saved = placeLimits();
    const hlxtest::AtScopeEnd restore([saved] { setPlaceLimits(saved); });
    for (const double workWidth : {240.0, 160.0}) {
        SCOPED_TRACE(workWidth);
        setPlaceLimits(PlaceLimits{saved.minWidth, saved.minHeight, workWidth, 67.5});
        open();
        const kit::Place p = kit::formPlaceOf(kChatSupport.name());
        EXPECT_DOUBLE_EQ(p.column, workWidth - kChatWidth);
        EXPECT_DOUBLE_EQ(p.row, 0);
        EXPECT_GE(p.column, 31);
        kit::formClose(kChatSupport.name());
        kit::test::waitIdle();
    }
}

TEST_F(ServerChatWindow, LongMessageWithQuotesIsCountedCutAndStored)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    open();
    std::string text = "It's \"C:\\dat\\\" ok ";
    while (text.size() < 700)
        text += "0123456789";
    text.resize(700);
    kit::test::typeText(kChatSupport, C::MessageBox, text);
    kit::test::waitIdle();
    EXPECT_EQ(kChatSupport.text(C::Counter), "-60");
    kit::test::click(kChatSupport, C::Send);
    kit::test::waitIdle();
    const std::string stored =
        hlxtest::adminScalar(env, "SELECT `message` FROM `chat` WHERE `from_username` = '" + a_.user + "'");
    EXPECT_EQ(stored, chatMessageForStore(text));
    EXPECT_EQ(stored.size(), 640u);
    EXPECT_EQ(stored.substr(0, 18), "It`s `C:\\dat\\` ok ");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `to_owner` FROM `chat` WHERE `from_username` = '" + a_.user + "'"), "");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `from_userid` FROM `chat` WHERE `from_username` = '" + a_.user + "'"),
              std::to_string(aId_));
    EXPECT_EQ(kChatSupport.text(C::MessageBox), "");
    EXPECT_EQ(kChatSupport.text(C::Counter), "640");
    // the engine, woken by the send, shows it with its quotes as typed (a
    // double quote comes back as an apostrophe: both were stored alike)
    ASSERT_TRUE(
        waitFor([] { return kChatSupport.text(C::LobbyPane).find("It's 'C:\\dat\\' ok") != std::string::npos; }));
}

TEST_F(ServerChatWindow, ApostrophesComeBackAsTyped)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    open();
    send("it's O'Neil's");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `message` FROM `chat` WHERE `from_username` = '" + a_.user + "'"),
              "it`s O`Neil`s");
    ASSERT_TRUE(waitFor([] { return kChatSupport.text(C::LobbyPane).find("it's O'Neil's") != std::string::npos; }));
    EXPECT_EQ(kChatSupport.text(C::LobbyPane).find('`'), std::string::npos);
}

TEST_F(ServerChatWindow, MessagesThatAreNotSent)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    open();
    for (const char* text : {"", "a", "ok", "Message Sent.", "Message Sent with attachment.", "Message sent"}) {
        send(text);
        EXPECT_EQ(rowCount(env), "0") << text;
    }
    // a Support message to everyone and a Private message to everyone or to the office are refused
    struct Case {
        int tab;
        const char* recipient;
    };
    for (const Case& c : {Case{2, "--> Everyone"}, Case{3, "--> Everyone"}, Case{3, "TECH SUPPORT"}}) {
        kChatSupport.select(C::Recipient, std::string(c.recipient) == "TECH SUPPORT" ? 1 : 0);
        kChatSupport.select(C::Tabs, c.tab - 1);
        kit::test::scriptAnswer("OK");
        send("Refused message.");
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.tab << " " << c.recipient;
        EXPECT_EQ(boxes[0].title, "Message Restriction");
        EXPECT_NE(boxes[0].text.find("please select one user"), std::string::npos);
        EXPECT_EQ(kChatSupport.text(C::MessageBox), "Refused message.") << "the text stays in the box";
        EXPECT_EQ(rowCount(env), "0");
    }
}

TEST_F(ServerChatWindow, RecipientChoosesTheTabAndTheTabTheRecipient)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    open();
    chooseRecipient(b_.user);
    EXPECT_EQ(kChatSupport.selected(C::Tabs), 2);
    EXPECT_TRUE(kChatSupport.call(kit::layerVisible, C::Timer));
    send("Private hello.");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `to_owner` FROM `chat` WHERE `message` = 'Private hello.'"),
              b_.user);
    chooseRecipient("TECH SUPPORT");
    EXPECT_EQ(kChatSupport.selected(C::Tabs), 1);
    chooseRecipient("--> Everyone");
    EXPECT_EQ(kChatSupport.selected(C::Tabs), 0);
    kit::test::chooseItem(kChatSupport, C::Tabs, 1);
    EXPECT_EQ(kChatSupport.text(C::Recipient), "TECH SUPPORT");
    EXPECT_TRUE(kChatSupport.layerVisible(2));
    kit::test::chooseItem(kChatSupport, C::Tabs, 0);
    EXPECT_EQ(kChatSupport.text(C::Recipient), "--> Everyone");
    // on the Lobby tab a chosen user name sends a private message
    kChatSupport.select(C::Recipient, 2);
    send("Lobby tab, private.");
    EXPECT_FALSE(
        hlxtest::adminScalar(env, "SELECT `to_owner` FROM `chat` WHERE `message` = 'Lobby tab, private.'").empty());
}

TEST_F(ServerChatWindow, DepthChoiceIsStoredForTheNextOpening)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    open();
    kit::test::chooseItem(kChatSupport, C::Depth, 3);
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kProgramKey, "chat_depth"), "3");
}

TEST_F(ServerChatWindow, AttachmentIsUploadedIntoTheNewRowOnly)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    open();
    const fs::path pic = tmp_.write("pics/shot.png", "first picture");
    // the attachment is picked in the kit's file dialog
    attach(pic);
    EXPECT_EQ(kChatSupport.text(C::AttachName), "shot.png");
    const auto dialogs = kit::test::takeRecordedFileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].ownerForm, "FORM19");
    EXPECT_EQ(dialogs[0].title, "Attach .jpg/.png/.bmp/.gif/.pdf/.docx/.csv");
    EXPECT_EQ(dialogs[0].filter, ".jpg files|*.jpg|.png files|*.png|.bmp files|*.bmp|.gif files|*.gif|.pdf files|*.pdf|"
                                 ".csv files|*.csv|Word files|*.docx");
    send("With a picture.");
    EXPECT_EQ(kChatSupport.text(C::MessageBox), "Message Sent with attachment.");
    EXPECT_EQ(kChatSupport.text(C::AttachName), "");
    // the same file name again, other bytes: the first row keeps its file
    tmp_.write("pics/shot.png", "second picture");
    attach(pic);
    send("Again a picture.");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `file` FROM `chat` WHERE `message` = 'With a picture.'"),
              "first picture");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `file` FROM `chat` WHERE `message` = 'Again a picture.'"),
              "second picture");
    // X forgets the attachment
    attach(pic);
    kit::test::click(kChatSupport, C::AttachRemove);
    EXPECT_EQ(kChatSupport.text(C::AttachName), "");
    EXPECT_EQ(kChatSupport.text(C::AttachPath), "");
    ASSERT_TRUE(waitFor([] { return kChatSupport.itemCount(C::AttachmentList) == 2; }));
    // the owner reads the message's number and the file's name, not the item's
    // zero-padded key; choosing the line opens the attachment of its row
    const std::string first =
        hlxtest::adminScalar(env, "SELECT `id` FROM `chat` WHERE `message` = 'With a picture.'");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(kChatSupport.itemText(C::AttachmentList, 0), "Msg" + first + ": shot.png");
    ASSERT_TRUE(kit::test::chooseItem(kChatSupport, C::Tabs, 3));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::clickItem(kChatSupport.name(), kChatSupport.id(C::AttachmentList), 0));
    kit::test::waitIdle();
    EXPECT_EQ(gChatAttachment, chatAttachmentItem(std::stoll(first), "shot.png"));
    EXPECT_TRUE(kit::formExists(kImageViewer.name()));
}

// A click on an attachment opens its viewer every time: a click on the line
// chosen already, a double click, a click after the tabs were switched; a
// click on the attachment whose viewer is open brings that viewer forward
// without opening a second one.
TEST_F(ServerChatWindow, AClickOnAnAttachmentOpensItEveryTime)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    open();
    ASSERT_NO_FATAL_FAILURE(sendParkPicture());
    ASSERT_TRUE(kit::test::chooseItem(kChatSupport, C::Tabs, 3));
    kit::test::waitIdle();
    const std::string list = kChatSupport.name();
    const int id = kChatSupport.id(C::AttachmentList);
    kit::test::takeCreatedForms();
    // the first click chooses the line and opens the viewer once
    ASSERT_TRUE(kit::test::clickItem(list, id, 0));
    EXPECT_EQ(viewersOpened(), 1);
    EXPECT_TRUE(kit::formExists(kImageViewer.name()));
    // a click while it is open: no second viewer
    ASSERT_TRUE(kit::test::clickItem(list, id, 0));
    EXPECT_EQ(viewersOpened(), 0);
    EXPECT_TRUE(kit::formExists(kImageViewer.name()));
    closeViewer();
    // the line chosen already, clicked again
    ASSERT_TRUE(kit::test::clickItem(list, id, 0));
    EXPECT_EQ(viewersOpened(), 1);
    closeViewer();
    // a double click
    ASSERT_TRUE(kit::test::doubleClickItem(list, id, 0));
    EXPECT_EQ(viewersOpened(), 1);
    closeViewer();
    // away to the lobby and back
    ASSERT_TRUE(kit::test::chooseItem(kChatSupport, C::Tabs, 0));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::chooseItem(kChatSupport, C::Tabs, 3));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::clickItem(list, id, 0));
    EXPECT_EQ(viewersOpened(), 1);
    EXPECT_TRUE(kit::formExists(kImageViewer.name()));
    EXPECT_EQ(gChatAttachment.substr(gChatAttachment.size() - 12), "ballpark.jpg");
}

// "(attachment:NAME)" in the conversation opens that attachment as its line
// of the attachment list does, at every click of the pointer on it; a click
// on the message's other words opens nothing.
TEST_F(ServerChatWindow, AClickOnAnAttachmentInTheConversationOpensIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    open();
    ASSERT_NO_FATAL_FAILURE(sendParkPicture());
    ASSERT_TRUE(waitFor([] { return kChatSupport.text(C::LobbyPane).find("(attachment:ballpark.jpg)") != std::string::npos; }));
    kit::test::waitIdle();
    const std::string form = kChatSupport.name();
    const int pane = kChatSupport.id(C::LobbyPane);
    const auto clickOn = [&](const std::string& text) {
        int x = 0, y = 0;
        ASSERT_TRUE(kit::test::textPlace(form, pane, text, x, y)) << text;
        ASSERT_TRUE(kit::test::pointerPress(form, pane, x, y));
        ASSERT_TRUE(kit::test::pointerRelease(form, pane, x, y));
    };
    kit::test::takeCreatedForms();
    // the message's words: nothing opens
    clickOn("picture of the park");
    EXPECT_EQ(viewersOpened(), 0);
    EXPECT_FALSE(kit::formExists(kImageViewer.name()));
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE("click " + std::to_string(time));
        clickOn("(attachment:ballpark.jpg)");
        EXPECT_EQ(viewersOpened(), 1);
        ASSERT_TRUE(kit::formExists(kImageViewer.name()));
        EXPECT_EQ(gChatAttachment.substr(gChatAttachment.size() - 12), "ballpark.jpg");
        ASSERT_NO_FATAL_FAILURE(closeViewer());
    }
}

// What the attachment list shows of an item: the message's number without
// its leading zeros and the file's name.
TEST(ChatAttachmentShown, NumberAndFileName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"00008:ballpark.jpg", "Msg8: ballpark.jpg"},
        {"00149:photo.jpg", "Msg149: photo.jpg"},
        {"1234567:a:b.png", "Msg1234567: a:b.png"},
        {"Msg149: xyz.jpg", "Msg149: xyz.jpg"}, // no item of a row: as it is
    };
    for (const auto& [item, shown] : cases)
        EXPECT_EQ(chatAttachmentShown(item), shown) << item;
}

TEST_F(ServerChatWindow, ClosingDuringAPollNeitherCrashesNorHangs)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    {
        hlxtest::FixtureConnection admin(env);
        insert(admin, b_.user, "", "hello");
    }
    for (int i = 0; i < 50; ++i) {
        FORM19_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kChatSupport.name()));
        if (i % 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(i));
        kit::formClose(kChatSupport.name());
        kit::test::waitIdle();
        ASSERT_FALSE(kit::formExists(kChatSupport.name()));
    }
    chatThreadJoinAll();
    EXPECT_FALSE(chatThreadActive());
    // the window opens and loads again afterwards
    open();
    EXPECT_TRUE(waitFor([] { return kChatSupport.text(C::LobbyPane).find("hello") != std::string::npos; }));
}

// The engine's notices reach the owner as balloons of the chat window's tray
// icon, read here through the test driver; a desktop without a tray refuses
// them (and the main window's or the launcher's status text shows them).
TEST_F(ServerChatWindow, EngineNoticesBecomeTrayBalloons)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    twoOwners(env);
    open();
    kit::test::waitIdle();
    const std::pair<int, const char*> notices[] = {
        {1000, "You have new SUPPORT message."}, {1001, "You have a new private message."}, {1002, "You have a new chat message."}};
    for (const bool tray : {true, false}) {
        SCOPED_TRACE(tray ? "with a tray" : "without a tray");
        kit::test::simulateTray(tray);
        for (const auto& [value, message] : notices) {
            kit::test::takeBalloons();
            kit::test::sendEvent(kChatSupport.name(), 0, kit::EvPosted, value);
            int mine = 0;
            for (const auto& b : kit::test::takeBalloons())
                if (b.parsed.message == message) {
                    ++mine;
                    EXPECT_EQ(b.form, kChatSupport.name());
                    EXPECT_EQ(b.shown, tray);
                    EXPECT_EQ(b.parsed.tip, "Halcyra Sim Dozidevo");
                    EXPECT_EQ(b.parsed.symbol, 'i');
                }
            EXPECT_EQ(mine, 1) << value;
        }
    }
    kit::test::simulateTray(false);
    kit::test::takeBalloons();
    kit::test::sendEvent(kChatSupport.name(), 0, kit::EvPosted, 1003);
    EXPECT_TRUE(kit::test::takeBalloons().empty()) << "no balloon for other values";
}

TEST(ChatBalloon, EngineEventsGiveTheirBalloons)
{
    EXPECT_EQ(chatBalloonText(1000), "HLX TECH SUPPORT/B/You have new SUPPORT message.//Halcyra Sim Dozidevo{i}");
    EXPECT_EQ(chatBalloonText(1001), "Private Message/B/You have a new private message.//Halcyra Sim Dozidevo{i}");
    EXPECT_EQ(chatBalloonText(1002), "Chat Message/B/You have a new chat message.//Halcyra Sim Dozidevo{i}");
    EXPECT_EQ(chatBalloonText(1003), "");
}

} // namespace
