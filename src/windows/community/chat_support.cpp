#include "windows/community/chat_support.h"

#include <chrono>
#include <thread>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/timers.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "server/buildcheck.h"
#include "server/chat.h"
#include "windows/community/chat_support_controls.h"
#include "windows/community/image_viewer.h"

std::string gChatAttachment;
std::string gChatLastBalloon;
std::function<std::string()> gForm19PickFile;
int gForm19StatusPauseMs = 1000;

namespace {

const char* const kForm = "FORM19";
const char* const kEveryone = "--> Everyone";
const char* const kDepthItems = "200|150|100|75|50|40|30|20";
constexpr int kRecipientsMax = 500;
constexpr int kTimerMs = 15 * 1000;
constexpr int kCloseChecks = 90;    // 4.5 seconds in all
constexpr int kCloseCheckMs = 50;

int id(Form19 c) { return static_cast<int>(c); }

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
    int i = kit::selectedIndex(kForm, id(Form19::Tabs));
    return i < 0 ? 1 : i + 1;
}

void showTab(int tab)
{
    kit::selectItem(kForm, id(Form19::Tabs), tab - 1);
    kit::displayLayer(kForm, tab);
}

// "--> Everyone", "TECH SUPPORT", then the other owners (`member_names`: every
// account's name, where `member` shows an owner only its own row).
void fillRecipients()
{
    std::string items = std::string(kEveryone) + "|" + kTechSupport + "|";
    const int slot = dbTakeRead();
    if (slot != 0) {
        const int db = gDbConnPool[slot];
        if (sqlOk(SQL_Statement(db, 1, "SELECT `username`  FROM `member_names` WHERE `id` > 0;"))) {
            for (int n = 0; n < kRecipientsMax && SQL_FetchResult(db, 1) == kSqlSuccess; ++n) {
                const std::string name = SQL_ResultColumnText(db, 1, 1);
                if (name.empty())
                    break;
                if (name != gUserName)
                    items += name + "|";
            }
        } else {
            SQL_ErrorClearAll();
        }
        sqlCloseStmt(db, 1);
        dbFreeSlot(slot);
    }
    items.pop_back();
    kit::clearItems(kForm, id(Form19::Recipient));
    size_t from = 0;
    for (;;) {
        const size_t bar = items.find('|', from);
        kit::addItem(kForm, id(Form19::Recipient), items.substr(from, bar - from));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    kit::selectItem(kForm, id(Form19::Recipient), 0);
}

void opening()
{
    std::string depth = regReadString(HKEY_CURRENT_USER, kProgramKey, "chat_depth");
    if (depth.empty())
        depth = "5";
    kit::clearItems(kForm, id(Form19::Depth));
    for (const char* item : {"200", "150", "100", "75", "50", "40", "30", "20"})
        kit::addItem(kForm, id(Form19::Depth), item);
    int index = -1;
    try {
        index = std::stoi(depth);
    } catch (...) {
    }
    kit::selectItem(kForm, id(Form19::Depth), index >= 0 && index <= 7 ? index : -1);
    const std::string general = chatState().general;
    if (!general.empty())
        kit::setText(kForm, id(Form19::LobbyPane), chatDisplayText(general));
    fillRecipients();
}

void closing()
{
    chatThreadStop();
    kit::setText(kForm, id(Form19::LobbyPane), "Shutting down . . .");
    kit::doEvents();
    // the poller ends at its next check; a poll that runs on is not waited for
    for (int check = 0; check < kCloseChecks && chatThreadActive(); ++check)
        sleepMs(kCloseCheckMs);
    form20DiscardDownload();
    if (kit::formExists("FORM20"))
        kit::formClose("FORM20");
}

void showStatus(const std::string& text)
{
    kit::setText(kForm, id(Form19::MessageBox), text);
    kit::doEvents();
}

// Uploads the attachment of label 150 into the new row.
void uploadAttachment(int slot, long long rowId)
{
    showStatus("Uploading attachment ...");
    const std::string path = kit::controlText(kForm, id(Form19::AttachPath));
    if (chatUploadAttachment(slot, rowId, path)) {
        kit::setText(kForm, id(Form19::MessageBox), "Message Sent with attachment.");
        kit::setText(kForm, id(Form19::AttachName), "");
        kit::setText(kForm, id(Form19::AttachPath), "");
        return;
    }
    kit::setText(kForm, id(Form19::MessageBox), "Attachment produced an error.");
    kit::msgBox(kForm, "Attachment Failure", withoutSecrets(SQL_ErrorPeekAll()), "");
    auditLog("Uploading Attached Image", 1);
    SQL_ErrorClearAll();
}

} // namespace

std::string chatBalloonText(int value)
{
    switch (value) {
    case kChatEventSupport:
        return std::string("HLX TECH SUPPORT/B/You have new SUPPORT message.") + "//Halcyra Sim Dozidevo{i}";
    case kChatEventPrivate:
        return std::string("Private Message/B/You have a new private message.") + "//Halcyra Sim Dozidevo{i}";
    case kChatEventLobby: return "Chat Message/B/You have a new chat message.//Halcyra Sim Dozidevo{i}";
    default: return "";
    }
}

void FORM19_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Chat / Support", 0, 0, 37, 38, "^_Z", parent);
}

void FORM19_Design()
{
    using kit::ControlKind;
    kit::controlCreate(kForm, id(Form19::LobbyLabel), ControlKind::Label, "General Conversation", 1, 2, 35, 1, 1);
    kit::controlCreate(kForm, id(Form19::LobbyPane), ControlKind::MultiLineText, "", 1, 3, 35, 19.5, 1);
    kit::controlCreate(kForm, id(Form19::MessageLabel), ControlKind::Label, "Message", 1, 23.25, 10, 1, 1);
    kit::controlCreate(kForm, id(Form19::UsersButton), ControlKind::Button, "# Users Online >>", 18, 22.75, 18, 1.5, 1);
    kit::setTooltip(kForm, id(Form19::UsersButton), "No users online");
    kit::controlCreate(kForm, id(Form19::SupportPane), ControlKind::MultiLineText, "", 1, 3, 35, 19.5, 2);
    kit::controlCreate(kForm, id(Form19::SupportLabel), ControlKind::Label, "My Tech Support", 1, 2, 35, 1, 2);
    kit::controlCreate(kForm, id(Form19::PrivatePane), ControlKind::MultiLineText, "", 1, 3, 35, 19.5, 3);
    kit::controlCreate(kForm, id(Form19::PrivateLabel), ControlKind::Label, "My Private Messages", 1, 2, 35, 1, 3);
    kit::controlCreate(kForm, id(Form19::AttachmentList), ControlKind::ListBox, "Msg149: xyz.jpg", 1, 3, 35, 19.5, 4);
    kit::setTooltip(kForm, id(Form19::AttachmentList), "Click file to load and view");
    kit::controlCreate(kForm, id(Form19::AttachmentLabel), ControlKind::Label, "Attached Images", 1, 2, 35, 1, 4);
    kit::controlCreate(kForm, id(Form19::AttachPath), ControlKind::Label,
                       "Hidden control to house complete|image filename and dir", 0, 0, 1, 1, 5);
    kit::controlCreate(kForm, id(Form19::MessageBox), ControlKind::MultiLineText, "", 1, 24.5, 30, 5.5);
    kit::controlCreate(kForm, id(Form19::Send), ControlKind::Button, "\xBB", 31.5, 24.5, 4.5, 2.5);
    kit::setTooltip(kForm, id(Form19::Send), "Click to Send Message");
    kit::controlCreate(kForm, id(Form19::Counter), ControlKind::Label, "640", 31.5, 27.5, 4.5, 1);
    kit::controlCreate(kForm, id(Form19::Lamp), ControlKind::Label, "", 33, 29, 2, 1);
    kit::controlCreate(kForm, id(Form19::RecipientLabel), ControlKind::Label, "To:", 1, 31, 4, 1);
    kit::controlCreate(kForm, id(Form19::Recipient), ControlKind::ComboBox,
                       std::string(kEveryone) + "|" + kTechSupport, 5, 30.75, 20, 1.5);
    kit::controlCreate(kForm, id(Form19::Attach), ControlKind::PictureButton, "Attach", 26, 30.75, 6, 1.5);
    kit::setTooltip(kForm, id(Form19::Attach), "Attach a File");
    kit::controlCreate(kForm, id(Form19::AttachName), ControlKind::Label, "", 1, 32.75, 28, 1);
    kit::controlCreate(kForm, id(Form19::AttachRemove), ControlKind::Button, "X", 30, 32.5, 2.5, 1.5);
    kit::setTooltip(kForm, id(Form19::AttachRemove), "Remove Attachment");
    kit::controlCreate(kForm, id(Form19::DepthLabel), ControlKind::Label, "Messages to load:", 1, 35, 15, 1);
    kit::controlCreate(kForm, id(Form19::Depth), ControlKind::ComboBox, kDepthItems, 16, 34.75, 8, 1.5);
    kit::controlCreate(kForm, id(Form19::Tabs), ControlKind::TabStrip, "Lobby|Support|Private|Attachments", 0.5,
                       0.25, 36, 1.5);
    kit::setColors(kForm, id(Form19::Tabs), 32, 40);
    kit::setOwnerDrawn(kForm, id(Form19::Tabs), true);
    kit::displayLayer(kForm, 1);
}

void FORM19_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<Form19>(cid)) {
    case Form19::Timer:
        if (cmsg == kit::EvTimer)
            break; // the ticks do nothing
        Form19_Load(cid, cmsg, cval, cancel);
        break;
    case Form19::UsersButton:
        if (cmsg == kit::EvTooltip) {
            const std::string names = chatState().onlineNames;
            kit::setTooltipText(names.empty() ? "No users online" : names);
        }
        break;
    case Form19::LobbyPane:
    case Form19::SupportPane: break;
    case Form19::AttachmentList:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Click file to load and view");
        else if (cmsg == kit::EvChange)
            Form19_AttachmentOpen(cid, cmsg, cval, cancel);
        break;
    case Form19::MessageBox: Form19_MessageBox(cid, cmsg, cval, cancel); break;
    case Form19::Send:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Send Message");
        else if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
            Form19_Send(cid, cmsg, cval, cancel);
        break;
    case Form19::Depth: Form19_DepthChange(cid, cmsg, cval, cancel); break;
    case Form19::Recipient: Form19_Recipient(cid, cmsg, cval, cancel); break;
    case Form19::Attach:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Attach a File");
        else
            Form19_AttachFile(cid, cmsg, cval, cancel);
        break;
    case Form19::AttachRemove:
        if (cmsg == kit::EvTooltip) {
            kit::setTooltipText("Remove Attachment");
        } else if (cmsg == kit::EvClick) {
            kit::setText(kForm, id(Form19::AttachName), "");
            kit::setText(kForm, id(Form19::AttachPath), "");
        }
        break;
    case Form19::Tabs: Form19_TabChange(cid, cmsg, cval, cancel); break;
    default:
        Form19_Load(cid, cmsg, cval, cancel);
        if (cid == 0 && cmsg == kit::EvStarted)
            kit::timerStart(kForm, id(Form19::Timer), kTimerMs);
        if (cid == 0 && cmsg == kit::EvClose)
            kit::timerStop(kForm, id(Form19::Timer));
        break;
    }
}

void Form19_Load(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvStarted: chatThreadStart(); break;
    case kit::EvShown: opening(); break;
    case kit::EvPosted: {
        const std::string balloon = chatBalloonText(cval);
        if (!balloon.empty())
            gChatLastBalloon = balloon;
        break;
    }
    case kit::EvCloseRequest: cancel = 1; break;
    case kit::EvClose: closing(); break;
    default: break;
    }
}

void Form19_Send(int&, int&, int&, int&)
{
    const std::string text = kit::controlText(kForm, id(Form19::MessageBox));
    // the box's own status texts ("Message Sent.") are never sent as a message
    if (text.size() < 3 || containsNoCase(text, "Message sent"))
        return;
    const int tab = currentTab();
    const std::string recipient = kit::controlText(kForm, id(Form19::Recipient));
    if ((tab == 2 && contains(recipient, "Everyone")) ||
        (tab == 3 && (contains(recipient, "Everyone") || contains(recipient, kTechSupport)))) {
        kit::msgBox(kForm, "Message Restriction",
                    "From the dropdown control, please select one user to receive your message. Use the Lobby Tab "
                    "for messages to everyone.{S}",
                    "");
        return;
    }
    const int slot = dbTakeWrite();
    if (slot == 0)
        return;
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
    row.filename = kit::controlText(kForm, id(Form19::AttachName));

    gChatHold = 1; // no poll starts while the message is stored
    const long long rowId = chatInsertMessage(slot, row);
    if (rowId > 0) {
        showStatus("Message Sent.");
        chatThreadWake();
        sleepMs(gForm19StatusPauseMs);
        kit::setText(kForm, id(Form19::Counter), "640");
        kit::setText(kForm, id(Form19::MessageBox), "");
        if (!row.filename.empty())
            uploadAttachment(slot, rowId);
    } else {
        showStatus("Message not sent (Couldn't insert into SQL table).");
        auditLog("INSERT INTO `chat`(`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) " +
                     row.message,
                 1);
        sleepMs(gForm19StatusPauseMs);
        kit::setText(kForm, id(Form19::MessageBox), text);
    }
    gChatHold = 0;
    if (gDbConnPool[slot] != 0)
        sqlCloseStmt(gDbConnPool[slot], 1);
    dbFreeSlot(slot);
}

void Form19_MessageBox(int&, int& cmsg, int&, int&)
{
    if (cmsg == kit::EvChange) {
        const int left = kChatMessageLimit - static_cast<int>(kit::controlText(kForm, id(Form19::MessageBox)).size());
        kit::setText(kForm, id(Form19::Counter), std::to_string(left));
        kit::setColors(kForm, id(Form19::Counter), left < 0 ? 12 : 16, 15);
    } else if (cmsg == kit::EvClick) {
        std::string text = trimTrailingBlanks(kit::controlText(kForm, id(Form19::MessageBox)));
        const char last = text.empty() ? '\0' : text.back();
        if (last == '.' || last == '!' || last == '?' || last == ')' ||
            kit::msgBox(kForm, "Finished Writing?", "Ready to send message?", "Yes|No") == "Yes")
            kit::post(kForm, id(Form19::Send), kit::EvPosted, 0);
    }
}

void Form19_AttachmentOpen(int&, int&, int& cval, int&)
{
    const std::string item = kit::itemText(kForm, id(Form19::AttachmentList), cval);
    if (item.empty())
        return;
    if (item != gChatAttachment)
        form20DiscardDownload();
    gChatAttachment = item;
    if (kit::formExists("FORM20"))
        kit::formClose("FORM20");
    FORM20_Display("");
}

void Form19_AttachFile(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick || !gForm19PickFile)
        return;
    const std::string path = gForm19PickFile();
    if (path.empty())
        return;
    kit::setText(kForm, id(Form19::AttachPath), path);
    const size_t cut = path.find_last_of("/\\");
    kit::setText(kForm, id(Form19::AttachName), cut == std::string::npos ? path : path.substr(cut + 1));
}

void Form19_Recipient(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvChange)
        return;
    const std::string r = kit::controlText(kForm, id(Form19::Recipient));
    if (contains(r, "Everyone"))
        showTab(1);
    else if (contains(r, kTechSupport))
        showTab(2);
    else
        showTab(3);
}

void Form19_TabChange(int&, int& cmsg, int& cval, int&)
{
    if (cmsg == kit::EvChange) {
        const int tab = cval + 1;
        kit::displayLayer(kForm, tab);
        if (tab == 1)
            kit::selectItem(kForm, id(Form19::Recipient), 0);
        else if (tab == 2 && gAdminMode != 1)
            kit::selectItem(kForm, id(Form19::Recipient), 1);
    } else if (cmsg == kit::EvPosted) {
        kit::displayLayer(kForm, cval);
    } else if (cmsg == kit::EvShown) {
        kit::displayLayer(kForm, 1);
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

void Form19_DepthChange(int&, int& cmsg, int& cval, int&)
{
    if (cmsg == kit::EvChange && cval >= 0)
        regWriteString(HKEY_CURRENT_USER, kProgramKey, "chat_depth", std::to_string(cval));
}
