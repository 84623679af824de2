// The chat window FORM19 ("Chat / Support"): its controls, its events and the
// sending of messages and attachments.
#include "windows/community/chat_support.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <tuple>
#include <utility>

#include "frame/dispatch.h"
#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/filedialog.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/timers.h"
#include "kit/units.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "server/buildcheck.h"
#include "server/chat.h"
#include "windows/community/chat_support_controls.h"
#include "windows/community/image_viewer.h"
#include "windows/community/image_viewer_controls.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window_controls.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "ui/serverreply.h"

std::string gChatAttachment;
std::vector<std::string> gChatAttachmentItems;
std::string gChatLastBalloon;
int gForm19StatusPauseMs = 1000;

namespace chat_support_cpp {
namespace {

const char* const kEveryone = "--> Everyone";
const char* const kDepthItems = "200|150|100|75|50|40|30|20";
constexpr int kTimerMs = 15 * 1000;
constexpr int kCloseChecks = 90;    // 4.5 seconds in all
constexpr int kCloseCheckMs = 50;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool containsNoCase(std::string text, std::string part)
{
    for (std::string* s : {&text, &part})
        for (char& c : *s)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
    return contains(text, part);
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The selected tab, 1 (Lobby) to 4 (Attachments).
int currentTab()
{
    int i = kChatSupport.selected(ChatSupportControl::Tabs);
    return i < 0 ? 1 : i + 1;
}

void showTab(int tab)
{
    kChatSupport.select(ChatSupportControl::Tabs, tab - 1);
    kChatSupport.displayLayer(tab);
}

// "--> Everyone", "TECH SUPPORT" at once, then the other owners as the server
// job answers (chatRecipientNames); a failed read leaves the two and says so
// in the list's tooltip.
void fillRecipients()
{
    kChatSupport.clearItems(ChatSupportControl::Recipient);
    kChatSupport.addItem(ChatSupportControl::Recipient, kEveryone);
    kChatSupport.addItem(ChatSupportControl::Recipient, kTechSupport);
    kChatSupport.select(ChatSupportControl::Recipient, 0);
    kChatSupport.setTooltip(ChatSupportControl::Recipient, "Getting the owners from the server ...");
    const std::string me = gUserName;
    askServer(kChatSupport.name(), [me] { return chatRecipientNames(me); }, [](const ChatRecipients& answer) {
        if (!answer.read) {
            kChatSupport.setTooltip(ChatSupportControl::Recipient,
                                    "The owners could not be read from the server. Close and open the chat to try "
                                    "again.");
            return;
        }
        kChatSupport.setTooltip(ChatSupportControl::Recipient, "");
        for (const std::string& name : answer.names)
            kChatSupport.addItem(ChatSupportControl::Recipient, name);
    });
}

void opening()
{
    const std::string icon = programPicture("$HLXICON1");
    kit::formSetIcon(kChatSupport.name(), icon); // the window's icon, and its tray icon with the balloons
    kit::pictureFree(icon);
    std::string depth = regReadString(HKEY_CURRENT_USER, kProgramKey, "chat_depth");
    if (depth.empty())
        depth = "5";
    kChatSupport.clearItems(ChatSupportControl::Depth);
    for (const char* item : {"200", "150", "100", "75", "50", "40", "30", "20"})
        kChatSupport.addItem(ChatSupportControl::Depth, item);
    int index = -1;
    try {
        index = std::stoi(depth);
    } catch (...) {
    }
    kChatSupport.select(ChatSupportControl::Depth, index >= 0 && index <= 7 ? index : -1);
    const std::string general = chatState().general;
    if (!general.empty())
        kChatSupport.setText(ChatSupportControl::LobbyPane, chatDisplayText(general));
    fillRecipients();
}

// Where the chat stood when it last closed over a league's main window: in
// that league's session it opens there again (the owner's place for it, in
// front), unless the screen's work area has changed since.
struct ChatClosedAt {
    bool known = false;
    std::string league;
    kit::Place place;
    double workWidth = 0, workHeight = 0;
};
ChatClosedAt gChatClosedAt;

bool reopensWhereItStood()
{
    const PlaceLimits work = placeLimits();
    return gChatClosedAt.known && kit::formExists(kMainWindow.name()) && gChatClosedAt.league == gLeagueAlias &&
           work.workWidth == gChatClosedAt.workWidth && work.workHeight == gChatClosedAt.workHeight;
}

void closing()
{
    if (kit::formExists(kMainWindow.name())) {
        const PlaceLimits work = placeLimits();
        gChatClosedAt = {true, gLeagueAlias, kit::formPlaceOf(kChatSupport.name()), work.workWidth, work.workHeight};
    }
    chatThreadStop();
    kChatSupport.setText(ChatSupportControl::LobbyPane, "Shutting down . . .");
    kit::doEvents();
    // the poller ends at its next check; a poll that runs on is not waited for
    for (int check = 0; check < kCloseChecks && chatThreadActive(); ++check)
        sleepMs(kCloseCheckMs);
    imageViewerDiscardDownload();
    if (kit::formExists(kImageViewer.name()))
        kit::formClose(kImageViewer.name());
}

void showStatus(const std::string& text)
{
    kChatSupport.setText(ChatSupportControl::MessageBox, text);
    kit::doEvents();
}

// The attachment's part of a sent message's answer.
void attachmentSent(const ChatSent& sent)
{
    if (sent.attachmentStored) {
        kChatSupport.setText(ChatSupportControl::MessageBox, "Message Sent with attachment.");
        kChatSupport.setText(ChatSupportControl::AttachName, "");
        kChatSupport.setText(ChatSupportControl::AttachPath, "");
        return;
    }
    kChatSupport.setText(ChatSupportControl::MessageBox, "Attachment produced an error.");
    kit::msgBox(kChatSupport.name(), "Attachment Failure", withoutSecrets(sent.failure), "");
}

// The paper clip of the attach button ("$PAPERCLIP"), drawn once per run at
// the button's size: a dark plate with the clip in its middle.
std::string paperclipPicture(int width, int height)
{
    static std::string picture;
    if (!picture.empty() && kit::pictureExists(picture))
        return picture;
    picture = kit::pictureCreate(width, height);
    kit::pictureDraw(picture, [width, height](kit::Surface& s) {
        s.fill(0, 0, width, height, kit::rgb(58, 60, 64));
        s.outline(0, 0, width, height, kit::rgb(92, 96, 102));
        const kit::Colour wire = kit::rgb(206, 212, 220);
        const int x = width / 2 - 12, y = height / 2 - 12;
        auto seg = [&](int x1, int y1, int x2, int y2) { s.line(x + x1, y + y1, x + x2, y + y2, wire, 2); };
        // the outer loop: up the left leg, over the top, down the right leg
        seg(7, 19, 7, 6);
        seg(7, 6, 9, 3);
        seg(9, 3, 13, 3);
        seg(13, 3, 16, 6);
        seg(16, 6, 16, 19);
        // round the bottom into the inner leg
        seg(16, 19, 14, 21);
        seg(14, 21, 12, 21);
        seg(12, 21, 10, 19);
        seg(10, 19, 10, 8);
    });
    return picture;
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void load(int& cid, int& cmsg, int& cval, int& cancel);
void send(int&, int&, int&, int&);
void messageBox(int&, int& cmsg, int&, int&);
void attachmentOpen(int&, int&, int& cval, int&);
void paneClick(ChatSupportControl pane);
void attachFile(int&, int& cmsg, int&, int&);
void recipient(int&, int& cmsg, int&, int&);
void tabChange(int&, int& cmsg, int& cval, int&);
void depthChange(int&, int& cmsg, int& cval, int&);

// The window's colours: kit colours 0 on 36 (the dark grey ground), its
// panes, message box and attachment list light text on a lighter grey.
constexpr int kChatText = 37;
constexpr int kChatPane = 40;

void design()
{
    using kit::ControlKind;
    kit::setColors(kChatSupport.name(), 0, 0, 36);
    kChatSupport.create(ChatSupportControl::LobbyLabel, ControlKind::Label, "General Conversation", 1, 2, 35, 1, 1);
    kChatSupport.create(ChatSupportControl::LobbyPane, ControlKind::MultiLineText, "", 1, 3, 35, 19.5, 1);
    kChatSupport.create(ChatSupportControl::MessageLabel, ControlKind::Label, "Message", 1, 23.25, 10, 1, 1);
    kChatSupport.create(ChatSupportControl::UsersButton, ControlKind::Button, "# Users Online >>", 18, 22.75, 18, 1.5,
                        1);
    kChatSupport.setTooltip(ChatSupportControl::UsersButton, "No users online");
    kChatSupport.create(ChatSupportControl::SupportPane, ControlKind::MultiLineText, "", 1, 3, 35, 19.5, 2);
    kChatSupport.create(ChatSupportControl::SupportLabel, ControlKind::Label, "My Tech Support", 1, 2, 35, 1, 2);
    kChatSupport.create(ChatSupportControl::PrivatePane, ControlKind::MultiLineText, "", 1, 3, 35, 19.5, 3);
    kChatSupport.create(ChatSupportControl::PrivateLabel, ControlKind::Label, "My Private Messages", 1, 2, 35, 1, 3);
    kChatSupport.create(ChatSupportControl::AttachmentList, ControlKind::ListBox, "Msg149: xyz.jpg", 1, 3, 35, 19.5, 4);
    gChatAttachmentItems.clear();
    kChatSupport.setTooltip(ChatSupportControl::AttachmentList, "Click file to load and view");
    kChatSupport.create(ChatSupportControl::AttachmentLabel, ControlKind::Label, "Attached Images", 1, 2, 35, 1, 4);
    kChatSupport.create(ChatSupportControl::AttachPath, ControlKind::Label,
                        "Hidden control to house complete|image filename and dir", 0, 0, 1, 1, 5);
    kChatSupport.create(ChatSupportControl::MessageBox, ControlKind::MultiLineText, "", 1, 24.5, 30, 5.5);
    kChatSupport.create(ChatSupportControl::Send, ControlKind::Button, "\xBB", 31.5, 24.5, 4.5, 2.5);
    kChatSupport.setTooltip(ChatSupportControl::Send, "Click to Send Message");
    kChatSupport.create(ChatSupportControl::Counter, ControlKind::Label, "640", 31.5, 27.5, 4.5, 1);
    kChatSupport.create(ChatSupportControl::Lamp, ControlKind::Label, "", 33, 29, 2, 1);
    kChatSupport.create(ChatSupportControl::RecipientLabel, ControlKind::Label, "To:", 1, 31, 4, 1);
    kChatSupport.create(ChatSupportControl::Recipient, ControlKind::ComboBox,
                        std::string(kEveryone) + "|" + kTechSupport, 5, 30.75, 20, 1.5);
    kChatSupport.create(ChatSupportControl::Attach, ControlKind::PictureButton, "", 26, 30.75, 6, 1.5);
    kChatSupport.call(kit::setPicture, ChatSupportControl::Attach,
                      paperclipPicture(kit::columnsToPixels(6), kit::rowsToPixels(1.5)));
    kChatSupport.setTooltip(ChatSupportControl::Attach, "Attach a File");
    kChatSupport.create(ChatSupportControl::AttachName, ControlKind::Label, "", 1, 32.75, 28, 1);
    kChatSupport.create(ChatSupportControl::AttachRemove, ControlKind::Button, "X", 30, 32.5, 2.5, 1.5);
    kChatSupport.setTooltip(ChatSupportControl::AttachRemove, "Remove Attachment");
    kChatSupport.create(ChatSupportControl::DepthLabel, ControlKind::Label, "Messages to load:", 1, 35, 15, 1);
    kChatSupport.create(ChatSupportControl::Depth, ControlKind::ComboBox, kDepthItems, 16, 34.75, 8, 1.5);
    kChatSupport.create(ChatSupportControl::Tabs, ControlKind::TabStrip, "Lobby|Support|Private|Attachments", 0.5, 0.25,
                        36, 1.5);
    kChatSupport.setColors(ChatSupportControl::Tabs, 32, 40);
    for (ChatSupportControl c : {ChatSupportControl::LobbyPane, ChatSupportControl::SupportPane, ChatSupportControl::MessageBox,
                                 ChatSupportControl::PrivatePane, ChatSupportControl::AttachmentList})
        kChatSupport.setColors(c, kChatText, kChatPane);
    // a click on "(attachment:...)" in a conversation opens it: the panes tell their clicks
    for (ChatSupportControl c : {ChatSupportControl::LobbyPane, ChatSupportControl::SupportPane,
                                 ChatSupportControl::PrivatePane})
        kit::subclassControl(kChatSupport.name(), kChatSupport.id(c), true);
    for (ChatSupportControl c : {ChatSupportControl::LobbyLabel, ChatSupportControl::MessageLabel, ChatSupportControl::SupportLabel,
                                 ChatSupportControl::PrivateLabel, ChatSupportControl::AttachmentLabel,
                                 ChatSupportControl::RecipientLabel, ChatSupportControl::DepthLabel,
                                 ChatSupportControl::AttachName})
        kChatSupport.setColors(c, kChatText, -1);
    kChatSupport.call(kit::setOwnerDrawn, ChatSupportControl::Tabs, true);
    kChatSupport.displayLayer(1);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<ChatSupportControl>(cid)) {
    case ChatSupportControl::Timer:
        if (cmsg == kit::EvTimer)
            break; // the ticks do nothing
        load(cid, cmsg, cval, cancel);
        break;
    case ChatSupportControl::UsersButton:
        if (cmsg == kit::EvTooltip) {
            const std::string names = chatState().onlineNames;
            kit::setTooltipText(names.empty() ? "No users online" : names);
        }
        break;
    case ChatSupportControl::LobbyPane:
    case ChatSupportControl::SupportPane:
    case ChatSupportControl::PrivatePane:
        if (cmsg == kit::EvButtonUp && kit::pointerInfo().button == kit::ButtonLeft)
            paneClick(static_cast<ChatSupportControl>(cid));
        break;
    case ChatSupportControl::AttachmentList:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Click file to load and view");
        else if (cmsg == kit::EvChange || cmsg == kit::EvListClick || cmsg == kit::EvDoubleClick)
            attachmentOpen(cid, cmsg, cval, cancel); // a choice by key and every click alike
        break;
    case ChatSupportControl::MessageBox:
        messageBox(cid, cmsg, cval, cancel);
        break;
    case ChatSupportControl::Send:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Send Message");
        else if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            send(cid, cmsg, cval, cancel);
        break;
    case ChatSupportControl::Depth:
        depthChange(cid, cmsg, cval, cancel);
        break;
    case ChatSupportControl::Recipient:
        recipient(cid, cmsg, cval, cancel);
        break;
    case ChatSupportControl::Attach:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Attach a File");
        else
            attachFile(cid, cmsg, cval, cancel);
        break;
    case ChatSupportControl::AttachRemove:
        if (cmsg == kit::EvTooltip) {
            kit::setTooltipText("Remove Attachment");
        } else if (cmsg == kit::EvClick) {
            kChatSupport.setText(ChatSupportControl::AttachName, "");
            kChatSupport.setText(ChatSupportControl::AttachPath, "");
        }
        break;
    case ChatSupportControl::Tabs:
        tabChange(cid, cmsg, cval, cancel);
        break;
    default:
        load(cid, cmsg, cval, cancel);
        if (cid == 0 && cmsg == kit::EvStarted)
            kChatSupport.call(kit::timerStart, ChatSupportControl::Timer, kTimerMs);
        if (cid == 0 && cmsg == kit::EvClose)
            kChatSupport.call(kit::timerStop, ChatSupportControl::Timer);
        break;
    }
}

void load(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvStarted: chatThreadStart(); break;
    case kit::EvShown: opening(); break;
    case kit::EvPosted: {
        const std::string balloon = chatBalloonText(cval);
        if (!balloon.empty()) {
            gChatLastBalloon = balloon;
            // without a tray the note goes to the status text of the main window, else the launcher's
            const bool main = kit::formExists("FORM2");
            showTrayNote(kChatSupport.name(), balloon, main ? kMainWindow.name() : kLauncherWindow.name(),
                         main ? kMainWindow.id(MainWindowControl::StatusText)
                              : kLauncherWindow.id(LauncherWindowControl::StatusText));
        }
        break;
    }
    case kit::EvCloseRequest:
        // the close box closes it as the main window's chat button does: not while a poll runs
        cancel = gChatBusy.load() == 0 ? 0 : 1;
        break;
    case kit::EvClose: closing(); break;
    default: break;
    }
}

void send(int&, int&, int&, int&)
{
    const std::string text = kChatSupport.text(ChatSupportControl::MessageBox);
    // the box's own status texts ("Message Sent.") are never sent as a message
    if (text.size() < 3 || containsNoCase(text, "Message sent"))
        return;
    const int tab = currentTab();
    const std::string recipient = kChatSupport.text(ChatSupportControl::Recipient);
    if ((tab == 2 && contains(recipient, "Everyone")) ||
        (tab == 3 && (contains(recipient, "Everyone") || contains(recipient, kTechSupport)))) {
        kit::msgBox(kChatSupport.name(), "Message Restriction",
                    "From the dropdown control, please select one user to receive your message. Use the Lobby Tab "
                    "for messages to everyone.{S}",
                    "");
        return;
    }
    ChatOutgoing row;
    row.fromUserid = std::to_string(gUserId == 0 ? 9999 : gUserId);
    row.fromUsername = gUserName;
    row.toOwner = contains(recipient, "Everyone") ? "" : recipient;
    if (gAdminMode == 1) {
        if (tab == 1)
            row.fromUsername = "COMMISH";
        else if (tab == 2)
            row.fromUsername = kTechSupport;
        else if (tab == 3)
            row.fromUsername = "Taverlin";
        row.fromUserid = "999";
    }
    row.stamp = chatStampNow();
    row.message = chatMessageForStore(text);
    row.filename = kChatSupport.text(ChatSupportControl::AttachName);
    const std::string attachment = kChatSupport.text(ChatSupportControl::AttachPath);

    gChatHold = 1; // no poll starts while the message is stored
    kChatSupport.enable(ChatSupportControl::Send, false);
    const bool withAttachment = !row.filename.empty();
    askServer(kChatSupport.name(), [row, attachment] { return chatSendMessage(row, attachment); },
              [text, withAttachment](const ChatSent& sent) {
                  kChatSupport.enable(ChatSupportControl::Send, true);
                  if (sent.rowId > 0) {
                      showStatus("Message Sent.");
                      chatThreadWake();
                      sleepMs(gForm19StatusPauseMs);
                      kChatSupport.setText(ChatSupportControl::Counter, "640");
                      kChatSupport.setText(ChatSupportControl::MessageBox, "");
                      if (withAttachment)
                          attachmentSent(sent);
                  } else if (sent.connected) {
                      showStatus("Message not sent (Couldn't insert into SQL table).");
                      sleepMs(gForm19StatusPauseMs);
                      kChatSupport.setText(ChatSupportControl::MessageBox, text);
                  }
                  gChatHold = 0;
              });
}

void messageBox(int&, int& cmsg, int&, int&)
{
    if (cmsg == kit::EvChange) {
        const int left = kChatMessageLimit - static_cast<int>(kChatSupport.text(ChatSupportControl::MessageBox).size());
        kChatSupport.setText(ChatSupportControl::Counter, std::to_string(left));
        kChatSupport.setColors(ChatSupportControl::Counter, left < 0 ? 12 : 16, 15);
    } else if (cmsg == kit::EvClick) {
        std::string text = trimTrailingBlanks(kChatSupport.text(ChatSupportControl::MessageBox));
        const char last = text.empty() ? '\0' : text.back();
        if (last == '.' || last == '!' || last == '?' || last == ')' ||
            kit::msgBox(kChatSupport.name(), "Finished Writing?", "Ready to send message?", "Yes|No") == "Yes")
            kChatSupport.post(ChatSupportControl::Send, kit::EvPosted, 0);
    }
}

void attachmentOpen(int&, int&, int& cval, int&)
{
    // the item the chosen line shows (the design's placeholder has none of its own)
    const std::string item = cval >= 0 && static_cast<size_t>(cval) < gChatAttachmentItems.size()
                                 ? gChatAttachmentItems[static_cast<size_t>(cval)]
                                 : kChatSupport.itemText(ChatSupportControl::AttachmentList, cval);
    if (item.empty())
        return;
    // the viewer open on this attachment already (the click that chose it, a
    // double click) comes forward as it is; a closed one opens again
    if (item == gChatAttachment && kit::formExists(kImageViewer.name())) {
        kit::formBringForward(kImageViewer.name());
        return;
    }
    if (item != gChatAttachment)
        imageViewerDiscardDownload();
    gChatAttachment = item;
    if (kit::formExists(kImageViewer.name()))
        kit::formClose(kImageViewer.name());
    FORM20_Display("");
}

// The file a conversation's "(attachment:NAME)" names where the caret
// stands in its line ("" when the caret is not on one).
std::string attachmentNameAt(const std::string& line, int at)
{
    static const std::string kOpen = "(attachment:";
    for (size_t open = line.find(kOpen); open != std::string::npos; open = line.find(kOpen, open + 1)) {
        const size_t close = line.find(')', open);
        const size_t end = close == std::string::npos ? line.size() : close + 1;
        if (static_cast<size_t>(at) >= open && static_cast<size_t>(at) <= end)
            return line.substr(open + kOpen.size(), (close == std::string::npos ? line.size() : close) -
                                                         (open + kOpen.size()));
    }
    return {};
}

// A click in a conversation: on "(attachment:NAME)" it opens that attachment
// as a click on its line of the attachment list does (the newest of that
// name), every time.
void paneClick(ChatSupportControl pane)
{
    const kit::CaretLine line = kit::caretLine(kChatSupport.name(), kChatSupport.id(pane));
    const std::string name = attachmentNameAt(line.text, line.at);
    if (name.empty())
        return;
    for (size_t i = gChatAttachmentItems.size(); i-- > 0;) {
        const std::string& item = gChatAttachmentItems[i];
        const size_t colon = item.find(':');
        if ((colon == std::string::npos ? item : item.substr(colon + 1)) != name)
            continue;
        int cid = kChatSupport.id(ChatSupportControl::AttachmentList), cmsg = kit::EvListClick,
            cval = static_cast<int>(i), cancel = 0;
        attachmentOpen(cid, cmsg, cval, cancel);
        return;
    }
}

void attachFile(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick)
        return;
    const std::string path =
        kit::fileOpenDialog(kChatSupport.name(), "Attach .jpg/.png/.bmp/.gif/.pdf/.docx/.csv",
                            ".jpg files|*.jpg|.png files|*.png|.bmp files|*.bmp|.gif files|*.gif|.pdf files|*.pdf|"
                            ".csv files|*.csv|Word files|*.docx");
    if (path.empty())
        return;
    kChatSupport.setText(ChatSupportControl::AttachPath, path);
    const size_t cut = path.find_last_of("/\\");
    kChatSupport.setText(ChatSupportControl::AttachName, cut == std::string::npos ? path : path.substr(cut + 1));
}

void recipient(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvChange)
        return;
    const std::string r = kChatSupport.text(ChatSupportControl::Recipient);
    if (contains(r, "Everyone"))
        showTab(1);
    else if (contains(r, kTechSupport))
        showTab(2);
    else
        showTab(3);
}

void tabChange(int&, int& cmsg, int& cval, int&)
{
    if (cmsg == kit::EvChange) {
        const int tab = cval + 1;
        kChatSupport.displayLayer(tab);
        if (tab == 1)
            kChatSupport.select(ChatSupportControl::Recipient, 0);
        else if (tab == 2 && gAdminMode != 1)
            kChatSupport.select(ChatSupportControl::Recipient, 1);
        else if (tab == 3) {
            // a private message goes to one owner: the first listed unless one is chosen
            const std::string r = kChatSupport.text(ChatSupportControl::Recipient);
            if ((contains(r, "Everyone") || contains(r, kTechSupport)) &&
                kChatSupport.itemCount(ChatSupportControl::Recipient) > 2)
                kChatSupport.select(ChatSupportControl::Recipient, 2);
        }
    } else if (cmsg == kit::EvPosted) {
        kChatSupport.displayLayer(cval);
    } else if (cmsg == kit::EvShown) {
        kChatSupport.displayLayer(1);
    } else if (cmsg == kit::EvOwnerDraw) {
        // each tab in the palette's tab colours with its caption centred
        const kit::OwnerDrawItem* item = kit::ownerDrawItem();
        if (!item || !item->surface)
            return;
        static const char* const kCaptions[] = {"Lobby", "Support", "Private", "Attachments"};
        kit::Surface& s = *item->surface;
        s.fill(0, 0, item->width, item->height, kit::colorValue(40));
        kit::TextBox box;
        box.align = kit::Align::Centre;
        if (cval >= 0 && cval < 4)
            s.text(0, 0, item->width, item->height, kCaptions[cval], kit::colorValue(32), 0, box);
    }
}

void depthChange(int&, int& cmsg, int& cval, int&)
{
    if (cmsg == kit::EvChange && cval >= 0)
        regWriteString(HKEY_CURRENT_USER, kProgramKey, "chat_depth", std::to_string(cval));
}

} // namespace
} // namespace chat_support_cpp

std::string chatBalloonText(int value)
{
    switch (value) {
    case kChatEventSupport:
        return std::string("HLX TECH SUPPORT/B/You have new SUPPORT message.") + "//Halcyra Sim Dozidevo{i}";
    case kChatEventPrivate:
        return std::string("Private Message/B/You have a new private message.") + "//Halcyra Sim Dozidevo{i}";
    case kChatEventLobby:
        return "Chat Message/B/You have a new chat message.//Halcyra Sim Dozidevo{i}";
    default:
        return "";
    }
}

double chatOpeningColumn(double workWidth)
{
    // at the right edge of the screen's work area: the launcher's league
    // choice and session button stand at its left (a desktop without a window
    // manager places nothing itself)
    return std::max(0.0, workWidth - kChatWidth);
}

ChatOpening chatOpeningPlace(double workWidth, double workHeight, double outerWidth, double outerHeight,
                             const ScreenArea& clear, const std::vector<ScreenArea>& controls, bool mayMove)
{
    const auto covers = [&](double column, double row) {
        const ScreenArea chat{column, row, column + outerWidth, row + outerHeight};
        return std::any_of(controls.begin(), controls.end(), [&](const ScreenArea& c) { return chat.meets(c); });
    };
    const double right = chatOpeningColumn(workWidth - (outerWidth - kChatWidth));
    const double bottom = std::max(0.0, workHeight - outerHeight);
    ChatOpening at{right, 0, 0, false};
    if (!covers(right, 0))
        return at;
    // the window moved left until its frame ends where the chat's begins
    const double shift = clear.right - right;
    if (mayMove && shift > 0 && clear.left - shift >= 0) {
        at.clearShift = shift;
        return at;
    }
    for (const auto& [column, row] : {std::pair{right, bottom}, std::pair{0.0, 0.0}, std::pair{0.0, bottom}})
        if (!covers(column, row))
            return {column, row, 0, false};
    at.behind = mayMove;
    return at;
}

ScreenArea chatForwardPlace(double workWidth, double workHeight, double outerWidth, double outerHeight,
                            const ScreenArea& from, const std::vector<ScreenArea>& kept,
                            const std::vector<ScreenArea>& others, const std::vector<ScreenArea>& panes)
{
    const auto count = [](const ScreenArea& at, const std::vector<ScreenArea>& controls) {
        return std::count_if(controls.begin(), controls.end(), [&](const ScreenArea& c) { return at.meets(c); });
    };
    // the share of each pane the chat hides, summed
    const auto hidden = [&panes](const ScreenArea& at) {
        double share = 0;
        for (const ScreenArea& c : panes) {
            const double w = std::min(at.right, c.right) - std::max(at.left, c.left);
            const double h = std::min(at.bottom, c.bottom) - std::max(at.top, c.top);
            const double area = (c.right - c.left) * (c.bottom - c.top);
            if (w > 0 && h > 0 && area > 0)
                share += w * h / area;
        }
        return share;
    };
    const auto areaAt = [&](double column, double row) {
        return ScreenArea{column, row, column + outerWidth, row + outerHeight};
    };
    const ScreenArea here = areaAt(from.left, from.top);
    if (here.left >= 0 && here.top >= 0 && here.right <= workWidth && here.bottom <= workHeight &&
        count(here, kept) == 0 && count(here, others) == 0 && count(here, panes) == 0)
        return here;
    // the places a column and a quarter row apart, and those at the right and
    // the bottom edges
    const double lastColumn = std::max(0.0, workWidth - outerWidth), lastRow = std::max(0.0, workHeight - outerHeight);
    std::vector<double> columns, rows;
    for (double c = 0; c < lastColumn; c += 1)
        columns.push_back(c);
    columns.push_back(lastColumn);
    for (double r = 0; r < lastRow; r += 0.25)
        rows.push_back(r);
    rows.push_back(lastRow);
    ScreenArea best = areaAt(lastColumn, 0);
    bool first = true;
    std::tuple<long, long, double, double> bestScore;
    for (double column : columns)
        for (double row : rows) {
            const ScreenArea at = areaAt(column, row);
            const std::tuple<long, long, double, double> score{count(at, kept), count(at, others), hidden(at),
                                                               std::hypot(column - from.left, row - from.top)};
            if (first || score < bestScore) {
                best = at;
                bestScore = score;
                first = false;
            }
        }
    return best;
}

namespace chat_support_cpp {
namespace {

// The controls of a window the owner acts on or reads (not its captions,
// pictures and bars), where they stand on the screen: all of them, or those
// of the kinds asked for.
std::vector<ScreenArea> controlsOnScreen(const std::string& form, std::vector<kit::ControlKind> kinds = {})
{
    using K = kit::ControlKind;
    const kit::Place at = kit::formScreenPlaceOf(form);
    const FrameExtents frame = formFrameExtents();
    std::vector<ScreenArea> out;
    if (kinds.empty())
        kinds = {K::Button, K::PictureButton, K::TextBox, K::MultiLineText, K::ComboBox, K::ListBox, K::CheckBox,
                 K::OptionButton, K::TabStrip, K::ListView, K::RichText, K::Slider};
    for (K kind : kinds)
        for (int id : kit::controlsOfKind(form, kind)) {
            if (!kit::isVisible(form, id))
                continue;
            const kit::Place c = kit::controlPlaceOf(form, id);
            const double left = at.column + frame.left + c.column, top = at.row + frame.top + c.row;
            out.push_back({left, top, left + c.width, top + c.height});
        }
    return out;
}

bool inSight(const std::string& form)
{
    return kit::formExists(form) && kit::formVisible(form) && !kit::formMinimised(form);
}

} // namespace
} // namespace chat_support_cpp

namespace chat_support_cpp {
namespace {

// Moves the open chat as chatForwardPlace gives over the window it stands in
// front of: the main window of a session, else the launcher, with the windows
// standing in front of that one.
void placeClearOfTheWindowsInUse()
{
    const std::string chat = kChatSupport.name();
    const std::string launcher = kLauncherWindow.name(), main = kMainWindow.name();
    const std::string from = inSight(main) ? main : inSight(launcher) ? launcher : std::string();
    using K = kit::ControlKind;
    std::vector<ScreenArea> kept, others, panes;
    if (!from.empty()) {
        kept = controlsOnScreen(from);
        for (const std::string& f : kit::formStackOrder()) {
            if (upperAscii(f) == upperAscii(from))
                break;
            if (upperAscii(f) == upperAscii(chat) || !inSight(f))
                continue;
            const std::vector<ScreenArea> c =
                controlsOnScreen(f, {K::Button, K::PictureButton, K::TextBox, K::ComboBox, K::CheckBox,
                                     K::OptionButton, K::TabStrip, K::Slider});
            others.insert(others.end(), c.begin(), c.end());
            const std::vector<ScreenArea> p =
                controlsOnScreen(f, {K::MultiLineText, K::ListBox, K::ListView, K::RichText});
            panes.insert(panes.end(), p.begin(), p.end());
        }
    }
    const FrameExtents frame = formFrameExtents();
    const PlaceLimits work = placeLimits();
    const kit::Place p = kit::formPlaceOf(chat);
    const ScreenArea at = chatForwardPlace(work.workWidth, work.workHeight, p.width + frame.left + frame.right,
                                           p.height + frame.top + frame.bottom, {p.column, p.row, p.column, p.row},
                                           kept, others, panes);
    if (at.left != p.column || at.top != p.row)
        kit::formPlace(chat, at.left, at.top, p.width, p.height);
}

} // namespace
} // namespace chat_support_cpp

void FORM19_Display(const std::string& parent)
{
    using namespace chat_support_cpp;
    kit::allowLoadingEvents(true);
    // open already: it stays where it stands, in front or behind (the toolbar
    // brings it forward itself)
    if (kit::formExists(kChatSupport.name()))
        return;
    if (reopensWhereItStood()) {
        kit::formCreate(kChatSupport.name(), "Chat / Support", gChatClosedAt.place.column, gChatClosedAt.place.row,
                        kChatWidth, kChatHeight, "^_Z", parent);
        // where it stood, unless that covers a control of the main window or
        // of the windows in front of it (the place it had at start, over the
        // launcher, lies on the main window's toolbar)
        placeClearOfTheWindowsInUse();
        return;
    }
    // the window the owner uses next stays usable: the main window of a
    // session, else the launcher (at start, which may make room for it)
    const std::string launcher = kLauncherWindow.name(), main = kMainWindow.name();
    const std::string clear = inSight(main) ? main : inSight(launcher) ? launcher : std::string();
    const FrameExtents frame = formFrameExtents();
    const double frameWidth = frame.left + frame.right, frameHeight = frame.top + frame.bottom;
    ScreenArea clearArea;
    std::vector<ScreenArea> controls;
    if (!clear.empty()) {
        const kit::Place p = kit::formScreenPlaceOf(clear);
        clearArea = {p.column, p.row, p.column + p.width + frameWidth, p.row + p.height + frameHeight};
        controls = controlsOnScreen(clear);
    }
    const PlaceLimits work = placeLimits();
    const ChatOpening at = chatOpeningPlace(work.workWidth, work.workHeight, kChatWidth + frameWidth,
                                            kChatHeight + frameHeight, clearArea, controls, clear == launcher);
    if (at.clearShift > 0) {
        const kit::Place p = kit::formPlaceOf(clear);
        kit::formPlace(clear, p.column - at.clearShift, p.row, p.width, p.height);
    }
    kit::formCreate(kChatSupport.name(), "Chat / Support", at.column, at.row, kChatWidth, kChatHeight, "^_Z", parent);
    if (at.behind)
        kit::formLower(kChatSupport.name());
    else if (clear != launcher)
        // over a session's windows: clear of the ones in front of the main window too
        placeClearOfTheWindowsInUse();
}

void chatComeForward()
{
    using namespace chat_support_cpp;
    if (!kit::formExists(kChatSupport.name()))
        return;
    placeClearOfTheWindowsInUse();
    kit::formBringForward(kChatSupport.name());
}

WindowRoute chatSupportWindow()
{
    using namespace chat_support_cpp;
    return {kChatSupport.name(), design, events, FORM19_Display};
}
