// The join window FORM36 ("Join a League"): its controls, its lists and its events.
#include "windows/community/join_league.h"

#include <algorithm>
#include <map>

#include "frame/admin.h"
#include "frame/dispatch.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "frame/globals.h"
#include "ui/formevents.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "ui/serverreply.h"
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
#include "kit/sound.h"
#include "platform/textvalue.h"
#include "server/buildcheck.h"
#include "server/join.h"
#include "server/leaguelisting.h"
#include "windows/community/unlock_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_league_draw.h"
#include "windows/community/join_league_request.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/community/franchise_profile.h"

std::string gJoinTrayNote;

namespace join_league_cpp {
namespace {

bool hoverPointer();
int comboPointer();
void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void formEvent(int cmsg);
void exitButton(int& cid, int& cmsg, int& cval, int& cancel);
void unlockButton(int& cid, int& cmsg, int& cval, int& cancel);
void publicLeagueCombo(int& cid, int& cmsg, int& cval, int& cancel);
void privateLeagueCombo(int& cid, int& cmsg, int& cval, int& cancel);
void fillFranchises();
void fillLeagueCharters(const std::vector<CharterRow>& rows);
void showListings(const JoinListings& answer);
void franchiseList(int& cid, int& cmsg, int& cval, int& cancel);
void charterList(int& cid, int& cmsg, int& cval, int& cancel);

const char* const kPleaseSelect = "Please Select...";
constexpr int kFranchiseSlot = 153;
constexpr int kCharterSlot = 152;

const char* const kFranchiseHeader =
    "PROFILE{8}{L}|LEAGUE{18}{L}|TEAM{19}{L}|DIV{11}{L}|PARK{25}{L}|City Prefix{15}{L}|City Suffix{15}{L}|{0}{C}";
const char* const kCharterHeader = "LEAGUE{18}{L}|AI LEVEL{14}{L}|STATUS{23}{L}|PACE{14}{L}|"
                                   "DRAFT{25}{L}|RESERVE{11}{L}|SCHEDULE{28}{L}|pRos{5}{C}|bRos{5}{C}|"
                                   "SupDr{6}{C}|TrDp{9}{C}|DH{5}{C}|CAR{5}{C}|Div{5}{C}|Tms{5}{C}";

int gRequestFlag = 0;
int gFranchiseAsk = 0; // the franchise list's last question; older answers are dropped

int col(JoinLeagueColumn c) { return static_cast<int>(c); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The window's size: the panel (to row 41) with a margin below it as at its sides.
constexpr double kJoinWidth = 142, kJoinHeight = 42;

void label(JoinLeagueControl c, const std::string& text, double column, double row, double width, double height = 1,
           int layer = 0)
{
    kJoinLeague.create(c, kit::ControlKind::Label, joinLabelText(text), column, row, width, height, layer);
    // light on the window's dark panel
    kJoinLeague.setColors(c, 600, -1);
}

void setLabel(JoinLeagueControl c, const std::string& text) { kJoinLeague.setText(c, joinLabelText(text)); }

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
    const auto& portalImage = moduleServices().portalImage;
    if (!moduleReady(portalImage))
        return;
    const std::string name = leaguePictureName(league);
    if (!portalImage(name).empty())
        kJoinLeague.call(sizeToCanvas_, JoinLeagueControl::Promo, nb_data_loc + "portal\\" + name, 0, "", "", PictureCaption::None);
}

void chooseLeague(int index, JoinLeagueControl otherCombo)
{
    // the prompt to choose a league goes once one is chosen (and comes back
    // with "Please Select...")
    kJoinLeague.show(JoinLeagueControl::Status, index <= 0);
    kJoinLeague.show(JoinLeagueControl::AdoptedTeam, index > 0);
    kJoinLeague.show(JoinLeagueControl::AdoptedCaption, index > 0);
    kJoinLeague.setText(JoinLeagueControl::AdoptedTeam, "");
    if (index <= 0)
        return;
    kJoinLeague.select(otherCombo, 0);
    fillFranchises();
    setLabel(JoinLeagueControl::Guide, "Choose an available franchise below. Click the team row to select it, or click "
                                       "PROFILE to learn more.");
    drawLeaguePicture(
        kJoinLeague.text((otherCombo == JoinLeagueControl::PrivateLeagues ? JoinLeagueControl::PublicLeagues
                                                                          : JoinLeagueControl::PrivateLeagues)));
    setLabel(JoinLeagueControl::FranchiseCaption, "Click an available franchise to continue");
    setLabel(JoinLeagueControl::CityPrefix, "");
}

void listCreating(JoinLeagueControl list)
{
    const bool franchises = list == JoinLeagueControl::Franchises;
    const std::string header = franchises ? kFranchiseHeader : kCharterHeader;
    kit::setLoadText("T", header);
    setColumnAlignment(franchises ? kFranchiseSlot : kCharterSlot, header);
}

void listShown(JoinLeagueControl list)
{
    kJoinLeague.setColors(list, 600, 617);
    kJoinLeague.call(kit::lvSetOwnerDraw, list, true);
    kJoinLeague.call(listViewHeaderSubclass, list,
                     list == JoinLeagueControl::Franchises ? kFranchiseSlot : kCharterSlot);
    kJoinLeague.call(listViewHeaderRedraw, list);
}

// The pressed look of the exit, unlock and join picture buttons, as pictureButtonPress keeps it.
PressLook gExitPress, gUnlockPress, gJoinPress;

void pressLook(int cid, int cmsg)
{
    PressLook* p = nullptr;
    switch (static_cast<JoinLeagueControl>(cid)) {
    case JoinLeagueControl::Exit:
        p = &gExitPress;
        break;
    case JoinLeagueControl::Unlock:
        p = &gUnlockPress;
        break;
    case JoinLeagueControl::Join:
        p = &gJoinPress;
        break;
    default:
        return;
    }
    pictureButtonPress(kJoinLeague.name(), cid, cmsg, *p);
}

bool hoverPointer() { return gCustomPointers == 1; }

int comboPointer() { return lgIndex.value(1).empty() ? 17 : 0; }

void design()
{
    // the dark ground of the whole window, under the title band and the panel
    kJoinLeague.create(JoinLeagueControl::Ground, kit::ControlKind::Label, "", 0, 0, kJoinWidth, kJoinHeight);
    kJoinLeague.setColors(JoinLeagueControl::Ground, 749, 606);
    kJoinLeague.create(JoinLeagueControl::Panel, kit::ControlKind::Canvas, "", 1.125, 4, 139.75, 37);
    // account fields, on a layer that is never shown
    kJoinLeague.create(JoinLeagueControl::UserName, kit::ControlKind::TextBox, "", 3, 42, 20, 1.5, 2);
    label(JoinLeagueControl::UserNameCaption, "USER NAME (MUST match website)", 3, 41, 20, 1, 2);
    kJoinLeague.create(JoinLeagueControl::Email, kit::ControlKind::TextBox, "", 25, 42, 20, 1.5, 2);
    kJoinLeague.create(JoinLeagueControl::EmailVerify, kit::ControlKind::TextBox, "", 47, 42, 20, 1.5, 2);
    label(JoinLeagueControl::EmailCaption, "E-Mail Address (MUST match website)", 25, 41, 20, 1, 2);
    label(JoinLeagueControl::EmailVerifyCaption, "E-Mail Address (Verification)", 47, 41, 20, 1, 2);

    label(JoinLeagueControl::TitleBand, " JOIN LEAGUE", 0, 0, 142, 3.3125);
    kJoinLeague.setColors(JoinLeagueControl::TitleBand, 749, 606);
    kJoinLeague.create(JoinLeagueControl::Exit, kit::ControlKind::PictureButton, "", 137, 0.4, 4, 2.5);
    kJoinLeague.call(kit::setPicture, JoinLeagueControl::Exit, joinWindowPicture("$NEWEXIT"));

    label(JoinLeagueControl::Heading, "--> CHOOSE A LEAGUE, THEN A FRANCHISE", 3, 4.5, 60);
    label(JoinLeagueControl::PublicCaption, "Public Leagues", 3, 6, 30);
    kJoinLeague.create(JoinLeagueControl::PublicLeagues, kit::ControlKind::ComboBox, "", 3, 7, 30, 1.5);
    label(JoinLeagueControl::PrivateCaption, "Private Leagues", 36, 6, 24);
    kJoinLeague.create(JoinLeagueControl::PrivateLeagues, kit::ControlKind::ComboBox, "", 36, 7, 24, 1.5);
    kJoinLeague.create(JoinLeagueControl::Unlock, kit::ControlKind::PictureButton, "", 61, 6.75, 3.5, 2);
    kJoinLeague.call(kit::setPicture, JoinLeagueControl::Unlock, joinWindowPicture("$LOCK"));
    label(JoinLeagueControl::UnlockHint, "<== Click to Unlock", 65, 6.5, 7, 2.5);

    label(JoinLeagueControl::Step1, "1. Adopt your Team", 3, 9.5, 20);
    label(JoinLeagueControl::Step2, "2. Name your Team", 24, 9.5, 20);
    label(JoinLeagueControl::Step3, "3. Click Join to Begin", 45, 9.5, 22);
    label(JoinLeagueControl::TeamNameCaption, "Enter Your Team Name", 3, 11, 30);
    kJoinLeague.create(JoinLeagueControl::TeamName, kit::ControlKind::TextBox, "", 3, 12, 30, 1.5);
    label(JoinLeagueControl::AdoptedCaption, "Adopted Team", 36, 11, 30);
    kJoinLeague.create(JoinLeagueControl::AdoptedTeam, kit::ControlKind::TextBox, "", 36, 12, 30, 1.5);
    label(JoinLeagueControl::CityPrefixCaption, "Permanent City Prefix:", 3, 14, 17);
    label(JoinLeagueControl::CityPrefix, "", 20, 14, 20);
    label(JoinLeagueControl::Status, "Getting data from|server. Please wait ...", 3, 15.5, 40, 2);
    kJoinLeague.create(JoinLeagueControl::Join, kit::ControlKind::PictureButton, "", 50, 15, 18, 2.5);
    kJoinLeague.call(kit::setPicture, JoinLeagueControl::Join, joinWindowPicture("button_join.bmp"));
    kJoinLeague.create(JoinLeagueControl::Promo, kit::ControlKind::Canvas, "", 72, 4.5, 66, 12.4375);

    label(JoinLeagueControl::FranchiseCaption,
          std::string("Available Franchises ") + '\x97' + " Select a team or view its profile", 3, 17.75, 60);
    label(JoinLeagueControl::Guide, "", 3, 18.75, 135);
    kit::allowLoadingEvents(true);
    kJoinLeague.create(JoinLeagueControl::Franchises, kit::ControlKind::ListView, "Set in %EZ_Loading", 3, 20, 136, 9);
    label(JoinLeagueControl::ChartersCaption, "League Charters", 3, 29.5, 30);
    label(JoinLeagueControl::LiveCaption, "Installed (Live)", 80, 29.5, 13);
    label(JoinLeagueControl::LiveCount, "", 93, 29.5, 5);
    label(JoinLeagueControl::DefunctCaption, "Installed (defunct)", 100, 29.5, 15);
    label(JoinLeagueControl::DefunctCount, "", 115, 29.5, 5);
    kit::allowLoadingEvents(true);
    kJoinLeague.create(JoinLeagueControl::Charters, kit::ControlKind::ListView, "Set in %EZ_Loading", 3, 30.75, 136,
                       10);

    for (JoinLeagueControl c : {JoinLeagueControl::Exit, JoinLeagueControl::Unlock, JoinLeagueControl::PublicLeagues,
                                JoinLeagueControl::PrivateLeagues, JoinLeagueControl::Franchises})
        kJoinLeague.setTooltip(c, "");
    kJoinLeague.displayLayer(1);
    kJoinLeague.call(kit::canvasClear, JoinLeagueControl::Promo);
    kJoinLeague.call(kit::canvasClear, JoinLeagueControl::Panel);
}

void formEvent(int cmsg)
{
    if (cmsg == kit::EvStarted) {
        gJoinInstallStr.clear();
        gRequestState = 0;
        gRequestFlag = 0;
        setLabel(JoinLeagueControl::UnlockHint, "Click to Unlock");
        kit::doEvents();
        // the lists fill when the server job answers; until then the status says so
        kJoinLeague.enable(JoinLeagueControl::Join, false);
        kJoinLeague.enable(JoinLeagueControl::PublicLeagues, false);
        for (JoinLeagueControl combo : {JoinLeagueControl::PublicLeagues, JoinLeagueControl::PrivateLeagues}) {
            kJoinLeague.clearItems(combo);
            kJoinLeague.addItem(combo, kPleaseSelect);
            kJoinLeague.select(combo, 0);
        }
        kJoinLeague.enable(JoinLeagueControl::PrivateLeagues, false);
        setLabel(JoinLeagueControl::CityPrefix, "");
        setLabel(JoinLeagueControl::Status, "Getting data from|server. Please wait ...");
        const std::vector<std::string> installed = installedLeagues();
        askServer(kJoinLeague.name(), [installed] { return joinFetchListings(installed); }, showListings);
        kJoinLeague.setText(JoinLeagueControl::UserName, gUserName);
        kJoinLeague.setText(JoinLeagueControl::Email, gUserEmail);
        kJoinLeague.setText(JoinLeagueControl::EmailVerify, gUserEmail);
        kit::formClose("FORM11");
        joinCompletion(kit::EvStarted);
    } else if (cmsg == kit::EvShown) {
        kit::formClose("Form17");
        kJoinLeague.show(JoinLeagueControl::AdoptedTeam, false);
        kJoinLeague.show(JoinLeagueControl::AdoptedCaption, false);
        kJoinLeague.call(themedPanel, JoinLeagueControl::Panel, 0, -1, PanelDecor::None);
        if (const auto& portalImage = moduleServices().portalImage;
            moduleReady(portalImage) && !portalImage("monthly-promo.jpg").empty())
            kJoinLeague.call(sizeToCanvas_, JoinLeagueControl::Promo, nb_data_loc + "portal\\monthly-promo.jpg", 0, "", "", PictureCaption::None);
        kJoinLeague.setColors(JoinLeagueControl::Heading, 749, -1);
        for (JoinLeagueControl c :
             {JoinLeagueControl::LiveCount, JoinLeagueControl::DefunctCount, JoinLeagueControl::AdoptedTeam})
            kJoinLeague.setColors(c, 600, 753);
    } else if (cmsg == kit::EvClose) {
        joinCompletion(kit::EvClose);
        removeJoinLeftoverFile(kJoinLeague.text(JoinLeagueControl::UserName));
    }
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    pressLook(cid, cmsg);
    switch (static_cast<JoinLeagueControl>(cid)) {
    case JoinLeagueControl::CompletionTimer:
        if (cmsg == kit::EvTimer || cmsg == kit::EvPosted)
            joinCompletion(cmsg);
        break;
    case JoinLeagueControl::UserName:
    case JoinLeagueControl::Email:
    case JoinLeagueControl::EmailVerify:
    case JoinLeagueControl::TeamName:
    case JoinLeagueControl::AdoptedTeam:
        break;
    case JoinLeagueControl::Exit:
        exitButton(cid, cmsg, cval, cancel);
        break;
    case JoinLeagueControl::Unlock:
        unlockButton(cid, cmsg, cval, cancel);
        break;
    case JoinLeagueControl::PublicLeagues:
        publicLeagueCombo(cid, cmsg, cval, cancel);
        break;
    case JoinLeagueControl::PrivateLeagues:
        privateLeagueCombo(cid, cmsg, cval, cancel);
        break;
    case JoinLeagueControl::Franchises:
        franchiseList(cid, cmsg, cval, cancel);
        break;
    case JoinLeagueControl::Charters:
        charterList(cid, cmsg, cval, cancel);
        break;
    case JoinLeagueControl::Join:
        joinLeague(cmsg);
        break;
    default:
        routeFormEvent(cid, cmsg, formEvent);
        break;
    }
}

void exitButton(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    kLauncherWindow.post(LauncherWindowControl::Form, kit::EvPosted, gRequestState != 0 ? 1 : 100);
    kit::formClose(kJoinLeague.name());
}

void unlockButton(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    if (cmsg == kit::EvTooltip)
        kit::setTooltipText("Click to enter your unlock code");
    else if (cmsg == kit::EvClick)
        FORM26_Display(kJoinLeague.name());
    else if (cmsg == kit::EvCursor && hoverPointer()) {
        kit::setCursor(kJoinLeague.name(), cid, 17);
        cancel = 1;
    }
}

void publicLeagueCombo(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    if (cmsg == kit::EvTooltip)
        kit::setTooltipText("Leagues you presently qualify to join.");
    else if (cmsg == kit::EvChange)
        chooseLeague(cval, JoinLeagueControl::PrivateLeagues);
    else if (cmsg == kit::EvCursor && hoverPointer()) {
        kit::setCursor(kJoinLeague.name(), cid, comboPointer());
        cancel = 1;
    }
}

void privateLeagueCombo(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    if (cmsg == kit::EvTooltip)
        kit::setTooltipText("Leagues you are qualified to join.");
    else if (cmsg == kit::EvChange)
        chooseLeague(cval, JoinLeagueControl::PublicLeagues);
    else if (cmsg == kit::EvCursor && hoverPointer()) {
        kit::setCursor(kJoinLeague.name(), cid, comboPointer());
        cancel = 1;
    }
}

void fillFranchises()
{
    const JoinLeagueControl list = JoinLeagueControl::Franchises;
    kJoinLeague.call(kit::lvClear, list);
    const std::string league = joinFranchiseLeague(kJoinLeague.text(JoinLeagueControl::PublicLeagues),
                                                   kJoinLeague.text(JoinLeagueControl::PrivateLeagues));
    if (league.empty() || contains(league, "Please"))
        return;
    const int asked = ++gFranchiseAsk;
    askServer(kJoinLeague.name(), [league] { return joinFetchFranchises(league); },
              [asked](const FranchiseList& answer) {
                  if (asked != gFranchiseAsk)
                      return; // another league was chosen meanwhile
                  if (!answer.read) {
                      setLabel(JoinLeagueControl::Guide, "The franchises could not be read from the server. Choose "
                                                         "the league again to retry.");
                      return;
                  }
                  std::vector<std::vector<std::string>> cells;
                  for (const FranchiseRow& r : answer.rows)
                      cells.push_back({"", " " + r.league, " " + r.team, " " + r.division, " " + r.park,
                                       " " + r.prefix, " " + r.suffix, " " + std::to_string(r.teamNo)});
                  const JoinLeagueControl franchises = JoinLeagueControl::Franchises;
                  kJoinLeague.call(kit::lvClear, franchises);
                  kJoinLeague.call(kit::lvSetRows, franchises, std::move(cells));
                  kJoinLeague.call(kit::lvSort, franchises, 0, false);
              });
}

void fillLeagueCharters(const std::vector<CharterRow>& rows)
{
    std::vector<std::vector<std::string>> cells;
    for (const CharterRow& r : rows) {
        std::vector<std::string> line;
        for (const std::string& c : r.cells)
            line.push_back(" " + c);
        cells.push_back(std::move(line));
    }
    const JoinLeagueControl list = JoinLeagueControl::Charters;
    kJoinLeague.call(kit::lvClear, list);
    kJoinLeague.call(kit::lvSetRows, list, std::move(cells));
    kJoinLeague.call(kit::lvSort, list, 0, false);
}

// The answer of the opening's server job: the counts, the public leagues and
// the charters, or the failure in the status text.
void showListings(const JoinListings& answer)
{
    if (!answer.connected || !answer.namesRead) {
        setLabel(JoinLeagueControl::Status, "The league server did not|answer. Close and try again.");
        return;
    }
    const std::vector<std::string>& custom = answer.customInstalled;
    const InstalledCounts counts =
        countInstalledLeagues(installedLeagues(), answer.all, answer.publicNames, [&custom](const std::string& alias) {
            return std::find(custom.begin(), custom.end(), alias) != custom.end();
        });
    kJoinLeague.enable(JoinLeagueControl::Join, true);
    kJoinLeague.enable(JoinLeagueControl::PublicLeagues, true);
    setLabel(JoinLeagueControl::LiveCount, std::to_string(counts.live));
    setLabel(JoinLeagueControl::DefunctCount, std::to_string(counts.defunct));
    for (const std::string& name : counts.publicNames)
        kJoinLeague.addItem(JoinLeagueControl::PublicLeagues, name);
    if (answer.chartersRead)
        fillLeagueCharters(answer.charters);
    // a public list with nothing to choose says so (a private league may still be unlocked)
    setLabel(JoinLeagueControl::Status, counts.publicNames.empty() ? "No public league is open|for you to join now."
                                                                   : "Select a public or|private league to begin.");
}

void franchiseList(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    switch (cmsg) {
    case kit::EvTooltip:
        kit::setTooltipText("Click on a row to select team, or click VIEW to learn more about a team.");
        return;
    case kit::EvCreating:
        listCreating(JoinLeagueControl::Franchises);
        return;
    case kit::EvShown:
        listShown(JoinLeagueControl::Franchises);
        return;
    case kit::EvMeasureItem:
        kit::ownerMeasureAnswer(joinRowHeight());
        return;
    case kit::EvOwnerDraw:
        joinDrawRow(kJoinLeague.name(), cid, kFranchiseSlot, true);
        return;
    case kit::EvListClick:
        break;
    default:
        return;
    }
    const JoinLeagueControl list = JoinLeagueControl::Franchises;
    const int row = cval;
    const int column = kJoinLeague.call(kit::lvClickedColumn, list);
    const std::string league = row >= 0 ? kJoinLeague.call(kit::lvCell, list, row, col(JoinLeagueColumn::League)) : "";
    if (row >= 0 && !trimBlanks(league).empty()) {
        const std::string prefix = kJoinLeague.call(kit::lvCell, list, row, col(JoinLeagueColumn::Prefix));
        const std::string suffix = kJoinLeague.call(kit::lvCell, list, row, col(JoinLeagueColumn::Suffix));
        const std::string team = kJoinLeague.call(kit::lvCell, list, row, col(JoinLeagueColumn::Team));
        const bool prefixBlank = trimBlanks(prefix).empty(), suffixBlank = trimBlanks(suffix).empty();
        if (column > 0 && !prefixBlank && !suffixBlank) {
            kJoinLeague.show(JoinLeagueControl::TeamName, false);
            kJoinLeague.show(JoinLeagueControl::TeamNameCaption, false);
            kJoinLeague.setText(JoinLeagueControl::TeamName, prefix + " " + suffix);
            kJoinLeague.setText(JoinLeagueControl::AdoptedTeam, prefix + " " + suffix);
            setLabel(JoinLeagueControl::Guide, "You've chosen to join" + upperAscii(league) + ". " +
                                                   "Rules for this league require keeping the team name as is.");
        } else if (column > 0 && prefixBlank) {
            kJoinLeague.setText(JoinLeagueControl::TeamName, "");
            kJoinLeague.show(JoinLeagueControl::TeamName, true);
            kJoinLeague.show(JoinLeagueControl::TeamNameCaption, true);
            kJoinLeague.setText(JoinLeagueControl::AdoptedTeam, team);
            setLabel(JoinLeagueControl::Guide,
                     "Great! You'll be playing in" + upperAscii(league) + ". " +
                         "If this is the league you want, select a new name for the team you're "
                         "adopting. Otherwise select a different league.");
        } else if (column > 0) {
            setLabel(JoinLeagueControl::CityPrefix, prefix);
            setLabel(JoinLeagueControl::Guide,
                     "You've chosen to join" + upperAscii(league) + ". " + "This league requires the prefix '" + prefix +
                         "' to remain in the team name. " + "You can change the suffix, e.g., " + prefix + " Lions.");
            kJoinLeague.setText(JoinLeagueControl::AdoptedTeam, team);
        } else if (column == 0) {
            gProfileTeamNo =
                static_cast<long>(valText(kJoinLeague.call(kit::lvCell, list, row, col(JoinLeagueColumn::TeamNo))));
            gProfileLeague = trimBlanks(league);
            gProfileTeamName = trimBlanks(team);
            gProfileDivision = trimBlanks(kJoinLeague.call(kit::lvCell, list, row, col(JoinLeagueColumn::Division)));
            FORM37_Display(kJoinLeague.name());
        }
    }
    // the focus goes to the team-name field after any click (the kit keeps it where the user put it)
}

void charterList(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    switch (cmsg) {
    case kit::EvCreating:
        listCreating(JoinLeagueControl::Charters);
        break;
    case kit::EvShown:
        listShown(JoinLeagueControl::Charters);
        break;
    case kit::EvMeasureItem:
        kit::ownerMeasureAnswer(joinRowHeight());
        break;
    case kit::EvOwnerDraw:
        joinDrawRow(kJoinLeague.name(), cid, kCharterSlot, false);
        break;
    default:
        break;
    }
}

} // namespace
} // namespace join_league_cpp

int joinRequestFlag()
{
    using namespace join_league_cpp;
    return gRequestFlag;
}
void setJoinRequestFlag(int flag)
{
    using namespace join_league_cpp;
    gRequestFlag = flag;
}

std::string joinSupportEmail() { return programSetting(kSetSupportEmail); }

std::string leaguePictureName(const std::string& league)
{
    std::string name = league;
    std::replace(name.begin(), name.end(), ' ', '-');
    return name + ".jpg";
}

void FORM36_Display(const std::string& parent)
{
    using namespace join_league_cpp;
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the window that opened it
    kit::formCreate(kJoinLeague.name(), "Join a League", 0, 0, kJoinWidth, kJoinHeight, "^_CDKR", parent);
}

void joinPrivateLeagueUnlocked(const std::string& league)
{
    using namespace join_league_cpp;
    kJoinLeague.select(JoinLeagueControl::PublicLeagues, 0);
    kJoinLeague.clearItems(JoinLeagueControl::PrivateLeagues);
    kJoinLeague.addItem(JoinLeagueControl::PrivateLeagues, kPleaseSelect);
    kJoinLeague.addItem(JoinLeagueControl::PrivateLeagues, league);
    kJoinLeague.select(JoinLeagueControl::PrivateLeagues, 0);
    kJoinLeague.enable(JoinLeagueControl::PrivateLeagues, true);
    kJoinLeague.call(kit::setPicture, JoinLeagueControl::Unlock, joinWindowPicture("$LOCKOPEN"));
    setLabel(JoinLeagueControl::UnlockHint, "Unlocked.");
    kit::beep("!");
}

WindowRoute joinLeagueWindow()
{
    using namespace join_league_cpp;
    return {kJoinLeague.name(), design, events, FORM36_Display};
}
