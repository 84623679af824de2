#include "windows/community/join_league.h"

#include <algorithm>
#include <map>

#include "frame/admin.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "frame/globals.h"
#include "ui/listview.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/cursors.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "platform/textvalue.h"
#include "server/buildcheck.h"
#include "platform/sqlpool.h"
#include "server/join.h"
#include "server/leaguelisting.h"
#include "windows/community/unlock_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_league_draw.h"
#include "windows/community/franchise_profile.h"

std::string gJoinTrayNote;
std::function<std::string(const std::string& fileName)> gJoinPortalImage;

namespace {

const char* const kForm = "FORM36";
const char* const kPleaseSelect = "Please Select...";
constexpr int kFranchiseSlot = 153;
constexpr int kCharterSlot = 152;
constexpr int kBorrowWaitMs = 250;

const char* const kFranchiseHeader =
    "PROFILE{8}{L}|LEAGUE{18}{L}|TEAM{19}{L}|DIV{11}{L}|PARK{25}{L}|City Prefix{15}{L}|City Suffix{15}{L}|{0}{C}";
const char* const kCharterHeader = "LEAGUE{18}{L}|AI LEVEL{14}{L}|STATUS{23}{L}|PACE{14}{L}|"
                                   "DRAFT{25}{L}|RESERVE{11}{L}|SCHEDULE{28}{L}|pRos{5}{C}|bRos{5}{C}|"
                                   "SupDr{6}{C}|TrDp{6}{C}|DH{5}{C}|CAR{5}{C}|Div{5}{C}|Tms{5}{C}";

int gRequestFlag = 0;

int id(Form36 c) { return static_cast<int>(c); }
int col(Form36Column c) { return static_cast<int>(c); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void label(Form36 c, const std::string& text, double column, double row, double width, double height = 1,
           int layer = 0)
{
    kit::controlCreate(kForm, id(c), kit::ControlKind::Label, form36LabelText(text), column, row, width, height,
                       layer);
}

void setLabel(Form36 c, const std::string& text) { kit::setText(kForm, id(c), form36LabelText(text)); }

// The installed leagues of this installation, in index order.
std::vector<std::string> installedLeagues()
{
    std::vector<std::string> out;
    for (int i = 1; i <= gLeagueCount; ++i)
        out.push_back(lgIndex.value(i));
    return out;
}

void drawLeaguePicture(const std::string& league)
{
    if (!gJoinPortalImage)
        return;
    const std::string name = leaguePictureName(league);
    if (!gJoinPortalImage(name).empty())
        sizeToCanvas_(kForm, id(Form36::Promo), "portal\\" + name, 0, "", "");
}

void chooseLeague(int index, Form36 otherCombo)
{
    kit::show(kForm, id(Form36::AdoptedTeam), index > 0);
    kit::show(kForm, id(Form36::AdoptedCaption), index > 0);
    kit::setText(kForm, id(Form36::AdoptedTeam), "");
    if (index <= 0)
        return;
    kit::selectItem(kForm, id(otherCombo), 0);
    Form36_FillFranchises();
    setLabel(Form36::Guide, "Choose an available franchise below. Click the team row to select it, or click "
                            "PROFILE to learn more.");
    drawLeaguePicture(kit::controlText(kForm, id(otherCombo == Form36::PrivateLeagues ? Form36::PublicLeagues
                                                                                      : Form36::PrivateLeagues)));
    setLabel(Form36::FranchiseCaption, "Click an available franchise to continue");
    setLabel(Form36::CityPrefix, "");
}

void listCreating(int list)
{
    const bool franchises = list == id(Form36::Franchises);
    const std::string header = franchises ? kFranchiseHeader : kCharterHeader;
    kit::setLoadText("T", header);
    setColumnAlignment(franchises ? kFranchiseSlot : kCharterSlot, header);
}

void listShown(int list)
{
    kit::setColors(kForm, list, 600, 617);
    kit::lvSetOwnerDraw(kForm, list, true);
    listViewHeaderSubclass(kForm, list, list == id(Form36::Franchises) ? kFranchiseSlot : kCharterSlot);
    listViewHeaderRedraw(kForm, list);
}

} // namespace

int form36RequestFlag() { return gRequestFlag; }
void setForm36RequestFlag(int flag) { gRequestFlag = flag; }

std::string joinSupportEmail()
{
    return programSetting(kSetSupportEmail);
}

std::string leaguePictureName(const std::string& league)
{
    std::string name = league;
    std::replace(name.begin(), name.end(), ' ', '-');
    return name + ".jpg";
}

bool form36HoverPointer() { return gCustomPointers == 1; }

int form36ComboPointer() { return lgIndex.value(1).empty() ? 17 : 0; }

void FORM36_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Join a League", 4, 3, 142, 44, "^_CDKR", parent);
}

void FORM36_Design()
{
    kit::controlCreate(kForm, id(Form36::Panel), kit::ControlKind::Canvas, "", 1.125, 4, 139.75, 37);
    // account fields, on a layer that is never shown
    kit::controlCreate(kForm, id(Form36::UserName), kit::ControlKind::TextBox, "", 3, 42, 20, 1.5, 2);
    label(Form36::UserNameCaption, "USER NAME (MUST match website)", 3, 41, 20, 1, 2);
    kit::controlCreate(kForm, id(Form36::Email), kit::ControlKind::TextBox, "", 25, 42, 20, 1.5, 2);
    kit::controlCreate(kForm, id(Form36::EmailVerify), kit::ControlKind::TextBox, "", 47, 42, 20, 1.5, 2);
    label(Form36::EmailCaption, "E-Mail Address (MUST match website)", 25, 41, 20, 1, 2);
    label(Form36::EmailVerifyCaption, "E-Mail Address (Verification)", 47, 41, 20, 1, 2);

    label(Form36::TitleBand, " JOIN LEAGUE", 0, 0, 142, 3.3125);
    kit::setColors(kForm, id(Form36::TitleBand), 32, 15);
    kit::controlCreate(kForm, id(Form36::Exit), kit::ControlKind::PictureButton, "", 137, 0.4, 4, 2.5);
    kit::setPicture(kForm, id(Form36::Exit), joinWindowPicture("$NEWEXIT"));

    label(Form36::Heading, "--> CHOOSE A LEAGUE, THEN A FRANCHISE", 3, 4.5, 60);
    label(Form36::PublicCaption, "Public Leagues", 3, 6, 30);
    kit::controlCreate(kForm, id(Form36::PublicLeagues), kit::ControlKind::ComboBox, "", 3, 7, 30, 1.5);
    label(Form36::PrivateCaption, "Private Leagues", 36, 6, 24);
    kit::controlCreate(kForm, id(Form36::PrivateLeagues), kit::ControlKind::ComboBox, "", 36, 7, 24, 1.5);
    kit::controlCreate(kForm, id(Form36::Unlock), kit::ControlKind::PictureButton, "", 61, 6.75, 3.5, 2);
    kit::setPicture(kForm, id(Form36::Unlock), joinWindowPicture("$LOCK"));
    label(Form36::UnlockHint, "<== Click to Unlock", 65, 7.25, 7);

    label(Form36::Step1, "1. Adopt your Team", 3, 9.5, 20);
    label(Form36::Step2, "2. Name your Team", 24, 9.5, 20);
    label(Form36::Step3, "3. Click Join to Begin", 45, 9.5, 22);
    label(Form36::TeamNameCaption, "Enter Your Team Name", 3, 11, 30);
    kit::controlCreate(kForm, id(Form36::TeamName), kit::ControlKind::TextBox, "", 3, 12, 30, 1.5);
    label(Form36::AdoptedCaption, "Adopted Team", 36, 11, 30);
    kit::controlCreate(kForm, id(Form36::AdoptedTeam), kit::ControlKind::TextBox, "", 36, 12, 30, 1.5);
    label(Form36::CityPrefixCaption, "Permanent City Prefix:", 3, 14, 17);
    label(Form36::CityPrefix, "", 20, 14, 20);
    label(Form36::Status, "Getting data from|server. Please wait ...", 3, 15.5, 40, 2);
    kit::controlCreate(kForm, id(Form36::Join), kit::ControlKind::PictureButton, "", 50, 15, 18, 2.5);
    kit::setPicture(kForm, id(Form36::Join), joinWindowPicture("button_join.bmp"));
    kit::controlCreate(kForm, id(Form36::Promo), kit::ControlKind::Canvas, "", 72, 4.5, 66, 12.4375);

    label(Form36::FranchiseCaption,
          std::string("Available Franchises ") + '\x97' + " Select a team or view its profile", 3, 17.75, 60);
    label(Form36::Guide, "", 3, 18.75, 135);
    kit::allowLoadingEvents(true);
    kit::controlCreate(kForm, id(Form36::Franchises), kit::ControlKind::ListView, "Set in %EZ_Loading", 3, 20, 136,
                       9);
    label(Form36::ChartersCaption, "League Charters", 3, 29.5, 30);
    label(Form36::LiveCaption, "Installed (Live)", 80, 29.5, 13);
    label(Form36::LiveCount, "", 93, 29.5, 5);
    label(Form36::DefunctCaption, "Installed (defunct)", 100, 29.5, 15);
    label(Form36::DefunctCount, "", 115, 29.5, 5);
    kit::allowLoadingEvents(true);
    kit::controlCreate(kForm, id(Form36::Charters), kit::ControlKind::ListView, "Set in %EZ_Loading", 3, 30.75, 136,
                       10);

    for (Form36 c : {Form36::Exit, Form36::Unlock, Form36::PublicLeagues, Form36::PrivateLeagues,
                     Form36::Franchises})
        kit::setTooltip(kForm, id(c), "");
    kit::displayLayer(kForm, 1);
    Form36_FillFranchises();
    Form36_FillLeagueCharters();
    kit::canvasClear(kForm, id(Form36::Promo));
    kit::canvasClear(kForm, id(Form36::Panel));
}

namespace {
// The pressed look of the exit, unlock and join picture buttons, as pictureButtonPress keeps it.
struct PressState {
    int left = 0, top = 0, saved = 0, down = 0;
};
PressState gExitPress, gUnlockPress, gJoinPress;

void pressLook(int cid, int cmsg)
{
    PressState* p = nullptr;
    switch (static_cast<Form36>(cid)) {
    case Form36::Exit: p = &gExitPress; break;
    case Form36::Unlock: p = &gUnlockPress; break;
    case Form36::Join: p = &gJoinPress; break;
    default: return;
    }
    pictureButtonPress(kForm, cid, cmsg, p->left, p->top, p->saved, p->down);
}
} // namespace

void FORM36_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    pressLook(cid, cmsg);
    switch (static_cast<Form36>(cid)) {
    case Form36::CompletionTimer:
        if (cmsg == kit::EvTimer || cmsg == kit::EvPosted)
            Form36_JoinCompleted(kForm, cid, cmsg);
        break;
    case Form36::UserName:
    case Form36::Email:
    case Form36::EmailVerify:
    case Form36::TeamName:
    case Form36::AdoptedTeam:
        break;
    case Form36::Exit:
        Form36_Exit(cid, cmsg, cval, cancel);
        break;
    case Form36::Unlock:
        Form36_UnlockButton(cid, cmsg, cval, cancel);
        break;
    case Form36::PublicLeagues:
        Form36_PublicLeagueCombo(cid, cmsg, cval, cancel);
        break;
    case Form36::PrivateLeagues:
        Form36_PrivateLeagueCombo(cid, cmsg, cval, cancel);
        break;
    case Form36::Franchises:
        Form36_FranchiseClick(cid, cmsg, cval, cancel);
        break;
    case Form36::Charters:
        Form36_CharterListEvents(cid, cmsg, cval, cancel);
        break;
    case Form36::Join:
        Form36_JoinLeague(cid, cmsg, cval, cancel);
        break;
    default:
        Form36_Load(cid, cmsg, cval, cancel);
        break;
    }
}

void Form36_Load(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    if (cid != 0)
        return;
    if (cmsg == kit::EvStarted) {
        gJoinInstallStr.clear();
        gRequestState = 0;
        gRequestFlag = 0;
        setLabel(Form36::UnlockHint, "Click to Unlock");
        kit::doEvents();
        std::vector<std::string> all, publicNames;
        bool hot = false;
        const int slot = dbBorrowRead(kBorrowWaitMs, hot);
        if (slot > 0) {
            if (!joinReadHostedNames(slot, all, publicNames)) {
                all.clear();
                publicNames.clear();
            }
            dbReturnRead(slot, hot);
        }
        const InstalledCounts counts = countInstalledLeagues(
            installedLeagues(), all, publicNames, [](const std::string& alias) { return joinAliasIsCustom(alias) == 1; });
        kit::enable(kForm, id(Form36::Join), true);
        setLabel(Form36::LiveCount, std::to_string(counts.live));
        setLabel(Form36::DefunctCount, std::to_string(counts.defunct));
        kit::clearItems(kForm, id(Form36::PublicLeagues));
        kit::addItem(kForm, id(Form36::PublicLeagues), kPleaseSelect);
        for (const std::string& name : counts.publicNames)
            kit::addItem(kForm, id(Form36::PublicLeagues), name);
        kit::selectItem(kForm, id(Form36::PublicLeagues), 0);
        kit::clearItems(kForm, id(Form36::PrivateLeagues));
        kit::addItem(kForm, id(Form36::PrivateLeagues), kPleaseSelect);
        kit::selectItem(kForm, id(Form36::PrivateLeagues), 0);
        kit::enable(kForm, id(Form36::PrivateLeagues), false);
        setLabel(Form36::CityPrefix, "");
        Form36_FillLeagueCharters();
        setLabel(Form36::Status, "Select a public or|private league to begin.");
        kit::setText(kForm, id(Form36::UserName), gUserName);
        kit::setText(kForm, id(Form36::Email), gUserEmail);
        kit::setText(kForm, id(Form36::EmailVerify), gUserEmail);
        kit::formClose("FORM11");
        Form36_JoinCompleted(kForm, id(Form36::CompletionTimer), kit::EvStarted);
    } else if (cmsg == kit::EvShown) {
        kit::formClose("Form17");
        kit::show(kForm, id(Form36::AdoptedTeam), false);
        kit::show(kForm, id(Form36::AdoptedCaption), false);
        themedPanel(kForm, id(Form36::Panel), 0, -1);
        if (gJoinPortalImage && !gJoinPortalImage("monthly-promo.jpg").empty())
            sizeToCanvas_(kForm, id(Form36::Promo), "portal\\monthly-promo.jpg", 0, "", "");
        kit::setColors(kForm, id(Form36::Heading), 749, -1);
        for (Form36 c : {Form36::LiveCount, Form36::DefunctCount, Form36::AdoptedTeam})
            kit::setColors(kForm, id(c), 600, 753);
    } else if (cmsg == kit::EvClose) {
        Form36_JoinCompleted(kForm, id(Form36::CompletionTimer), kit::EvClose);
        removeJoinLeftoverFile(kit::controlText(kForm, id(Form36::UserName)));
    }
}

void Form36_Exit(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    kit::post("Form1", 0, kit::EvPosted, gRequestState != 0 ? 1 : 100);
    kit::formClose(kForm);
}

void Form36_UnlockButton(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    if (cmsg == kit::EvTooltip)
        kit::setTooltipText("Click to enter your unlock code");
    else if (cmsg == kit::EvClick)
        FORM26_Display("Form36");
    else if (cmsg == kit::EvCursor && form36HoverPointer()) {
        kit::setCursor(kForm, cid, 17);
        cancel = 1;
    }
}

void Form36_PublicLeagueCombo(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    if (cmsg == kit::EvTooltip)
        kit::setTooltipText("Leagues you presently qualify to join.");
    else if (cmsg == kit::EvChange)
        chooseLeague(cval, Form36::PrivateLeagues);
    else if (cmsg == kit::EvCursor && form36HoverPointer()) {
        kit::setCursor(kForm, cid, form36ComboPointer());
        cancel = 1;
    }
}

void Form36_PrivateLeagueCombo(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    if (cmsg == kit::EvTooltip)
        kit::setTooltipText("Leagues you are qualified to join.");
    else if (cmsg == kit::EvChange)
        chooseLeague(cval, Form36::PublicLeagues);
    else if (cmsg == kit::EvCursor && form36HoverPointer()) {
        kit::setCursor(kForm, cid, form36ComboPointer());
        cancel = 1;
    }
}

void Form36_FillFranchises()
{
    const int list = id(Form36::Franchises);
    kit::lvClear(kForm, list);
    const std::string league = joinFranchiseLeague(kit::controlText(kForm, id(Form36::PublicLeagues)),
                                                   kit::controlText(kForm, id(Form36::PrivateLeagues)));
    if (league.empty() || contains(league, "Please"))
        return;
    bool hot = false;
    const int slot = dbBorrowRead(kBorrowWaitMs, hot);
    if (slot <= 0)
        return;
    std::vector<FranchiseRow> rows;
    const bool read = joinReadFranchises(slot, league, rows);
    dbReturnRead(slot, hot);
    if (!read)
        return;
    std::vector<std::vector<std::string>> cells;
    for (const FranchiseRow& r : rows)
        cells.push_back({"", " " + r.league, " " + r.team, " " + r.division, " " + r.park, " " + r.prefix,
                         " " + r.suffix, " " + std::to_string(r.teamNo)});
    kit::lvSetRows(kForm, list, std::move(cells));
    kit::lvSort(kForm, list, 0, false);
}

void Form36_FillLeagueCharters()
{
    bool hot = false;
    const int slot = dbBorrowRead(kBorrowWaitMs, hot);
    if (slot <= 0)
        return;
    std::vector<CharterRow> rows;
    const bool read = joinReadCharters(slot, rows);
    dbReturnRead(slot, hot);
    if (!read)
        return;
    std::vector<std::vector<std::string>> cells;
    for (const CharterRow& r : rows) {
        std::vector<std::string> line;
        for (const std::string& c : r.cells)
            line.push_back(" " + c);
        cells.push_back(std::move(line));
    }
    const int list = id(Form36::Charters);
    kit::lvClear(kForm, list);
    kit::lvSetRows(kForm, list, std::move(cells));
    kit::lvSort(kForm, list, 0, false);
}

void Form36_FranchiseClick(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    switch (cmsg) {
    case kit::EvTooltip:
        kit::setTooltipText("Click on a row to select team, or click VIEW to learn more about a team.");
        return;
    case kit::EvCreating:
        listCreating(cid);
        return;
    case kit::EvShown:
        listShown(cid);
        return;
    case kit::EvMeasureItem:
        kit::ownerMeasureAnswer(form36RowHeight());
        return;
    case kit::EvOwnerDraw:
        form36DrawRow(kForm, cid, kFranchiseSlot, true);
        return;
    case kit::EvListClick:
        break;
    default:
        return;
    }
    const int list = id(Form36::Franchises);
    const int row = cval;
    const int column = kit::lvClickedColumn(kForm, list);
    const std::string league = row >= 0 ? kit::lvCell(kForm, list, row, col(Form36Column::League)) : "";
    if (row >= 0 && !trimBlanks(league).empty()) {
        const std::string prefix = kit::lvCell(kForm, list, row, col(Form36Column::Prefix));
        const std::string suffix = kit::lvCell(kForm, list, row, col(Form36Column::Suffix));
        const std::string team = kit::lvCell(kForm, list, row, col(Form36Column::Team));
        const bool prefixBlank = trimBlanks(prefix).empty(), suffixBlank = trimBlanks(suffix).empty();
        if (column > 0 && !prefixBlank && !suffixBlank) {
            kit::show(kForm, id(Form36::TeamName), false);
            kit::show(kForm, id(Form36::TeamNameCaption), false);
            kit::setText(kForm, id(Form36::TeamName), prefix + " " + suffix);
            kit::setText(kForm, id(Form36::AdoptedTeam), prefix + " " + suffix);
            setLabel(Form36::Guide, "You've chosen to join" + upperAscii(league) + ". " +
                                        "Rules for this league require keeping the team name as is.");
        } else if (column > 0 && prefixBlank) {
            kit::setText(kForm, id(Form36::TeamName), "");
            kit::show(kForm, id(Form36::TeamName), true);
            kit::show(kForm, id(Form36::TeamNameCaption), true);
            kit::setText(kForm, id(Form36::AdoptedTeam), team);
            setLabel(Form36::Guide, "Great! You'll be playing in" + upperAscii(league) + ". " +
                                        "If this is the league you want, select a new name for the team you're "
                                        "adopting. Otherwise select a different league.");
        } else if (column > 0) {
            setLabel(Form36::CityPrefix, prefix);
            setLabel(Form36::Guide, "You've chosen to join" + upperAscii(league) + ". " +
                                        "This league requires the prefix '" + prefix +
                                        "' to remain in the team name. " + "You can change the suffix, e.g., " +
                                        prefix + " Lions.");
            kit::setText(kForm, id(Form36::AdoptedTeam), team);
        } else if (column == 0) {
            gProfileTeamNo = static_cast<long>(valText(kit::lvCell(kForm, list, row, col(Form36Column::TeamNo))));
            gProfileLeague = trimBlanks(league);
            gProfileTeamName = trimBlanks(team);
            gProfileDivision = trimBlanks(kit::lvCell(kForm, list, row, col(Form36Column::Division)));
            FORM37_Display("Form36");
        }
    }
    // the focus goes to the team-name field after any click (the kit keeps it where the user put it)
}

void Form36_CharterListEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    switch (cmsg) {
    case kit::EvCreating:
        listCreating(cid);
        break;
    case kit::EvShown:
        listShown(cid);
        break;
    case kit::EvMeasureItem:
        kit::ownerMeasureAnswer(form36RowHeight());
        break;
    case kit::EvOwnerDraw:
        form36DrawRow(kForm, cid, kCharterSlot, false);
        break;
    default:
        break;
    }
}

void Form36_PrivateLeagueUnlocked(const std::string& league)
{
    kit::selectItem(kForm, id(Form36::PublicLeagues), 0);
    kit::clearItems(kForm, id(Form36::PrivateLeagues));
    kit::addItem(kForm, id(Form36::PrivateLeagues), kPleaseSelect);
    kit::addItem(kForm, id(Form36::PrivateLeagues), league);
    kit::selectItem(kForm, id(Form36::PrivateLeagues), 0);
    kit::enable(kForm, id(Form36::PrivateLeagues), true);
    kit::setPicture(kForm, id(Form36::Unlock), joinWindowPicture("$LOCKOPEN"));
    setLabel(Form36::UnlockHint, "Unlocked.");
}
