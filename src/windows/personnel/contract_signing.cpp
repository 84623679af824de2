// The contract signing window FORM53 ("Contract Signing Window"): one player's
// contract, his salary grid and the seven contract actions. Each action asks
// for confirmation first; the contracts tab of the manager controls refills
// its lists after the actions and when the window closes.
#include "windows/personnel/contract_signing.h"

#include <cmath>

#include "engines/rules/contractdesk.h"
#include "engines/rules/contracts.h"
#include "engines/rules/roster.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/skins.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/photos.h"
#include "leaguedata/programarrays.h"
#include "platform/textvalue.h"
#include "ui/canvas.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "windows/community/join_league.h"
#include "ui/programart.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_tab_contracts.h"
#include "windows/personnel/contract_signing_controls.h"

namespace contract_signing_cpp {
namespace {

using C = ContractSigningControl;

// The window's fonts and colours, defined while it is open.
// numbers of the window's own: the dashboard and its date page, which stay
// open beside it, draw with fonts 789 to 793
constexpr int kTextFont = 844;    // "Calibri"
constexpr int kLabelFont = 845;   // "Segoe UI"
constexpr int kNumberFont = 846;  // "Arial"
constexpr int kCaptionFont = 847; // the player's caption
constexpr int kCheckFont = 848;   // "Tahoma"
constexpr int kClassicBack = 510, kClassicText = 511;
constexpr int kGridBack = 500, kGridText = 501;
constexpr int kSkinBack = 710, kSkinText = 711;
constexpr int kLightText = 15; // labels over the dark panels

constexpr const char* kGridTitle = "Salary Grid (Season Salary in Units)";
// The grid's last column, its height in rows (six rows of two lines under its
// header) and what a row keeps above and below its text.
constexpr int kDescriptionColumn = 7;
constexpr double kGridHeight = 14;
constexpr int kGridRowPadding = 4;
constexpr const char* kGridColumns = "Type{8}{L}|1 Season{9}{C}|2 Seasons{9}{C}|3 Seasons{9}{C}|4 Seasons{9}{C}|"
                                     "5 Seasons{9}{C}|6 Seasons{9}{C}|Description of Contract Type{100}{L}";
const char* const kTypeDescriptions[6] = {
    "Most affordable and least flexible, bonus clause, recommended for superstars of three or more seasons.",
    "Combines affordablity and flexibility, contains waiver clause, extendable.",
    "Expensive but very flexible, free waiver clause, injury insurance, extendable. Ideal for part-time players.",
    "Reserved for players taken off waivers. Comes with waiver clause after minimum duration.",
    "Reserved for Reserve Roster players signed on short-term fixed duration.",
    "Reserved for Reserve Roster players signed on long-term open duration."};

const char* const kHelpLines[] = {
    "In a RENEGOTIATION, you can:",
    " - Change the Contract Type (1-3)",
    " - Lengthen the contract term up to the maximum allowable seasons",
    " - Shorten the contract term by 1 season provided more than 1 season remains",
    "Renegotiations are free of charge. Players taken off waivers or",
    " originally signed for a single season are ineligible.",
    "__________________________________________________________________________",
    "In a BUY-OUT, you can buy up to as many seasons as a player",
    "has remaining on his contract (contract types 1-3 only)",
    "__________________________________________________________________________",
    "In a RANDOMIZATION, you can change the season you currently",
    "have for the player so long as there are multiple seasons in the",
    "pool. It's possible to get the same season but chances are heavily",
    "weighted towards change. Warning  - RPL (real play percentage)",
    "will be calculated according to the new season! Each owner gets",
    "2 options per season. They do not accumulate and must be used",
    "1 at a time. You can see your new season by checking Alerts under",
    "'Manager's Desk' on the main screen after the next sim event."};

struct Form53State {
    int kind = 1, slot = 0; // the player shown, fixed when the window opens
    int signingPendingFlag = 0;
    int renegotiationPendingFlag = 0;
    std::string gForm53Photo;
    int exitLeft = 0, exitTop = 0, exitSaved = 0, exitDown = 0;
};
Form53State& st()
{
    static Form53State s;
    return s;
}

const char* form() { return kContractSigning.formName(); }

// The player the window acts on: the one it showed when it opened, whatever
// is chosen on the contracts tab meanwhile.
int side() { return st().kind; }
int slot() { return st().slot; }
std::string name() { return contractPlayerName(gLeague, side(), slot()); }

std::string numberText(long long v) { return std::to_string(v); }

// The picture of a contract type's box ("$CONTRACT1" ... "$CONTRACT3"), "" for another type.
std::string contractPicture(int type)
{
    if (type < 1 || type > 3)
        return "";
    return programFile("skn\\contract" + std::to_string(type) + ".png");
}

std::string confirmBox(const std::string& title, const std::string& text, const std::string& picture = "")
{
    return kit::msgBoxPicture(form(), title, text, "Confirm|Cancel", picture);
}

void refillLists(int sizeHint)
{
    Form4_BatterContractsFill(sizeHint);
    Form4_PitcherContractsFill(sizeHint);
}

void showSalary() { kContractSigning.setText(C::Salary, numberText(getSalary(gLeague.gMyTeam, side(), slot()))); }

// ---- set-up ----------------------------------------------------------------

void fitDescription();

void fillGrid()
{
    const std::string f = form();
    const int list = kContractSigning.id(C::Grid);
    kit::lvClear(f, list);
    for (int t = 1; t <= 6; ++t) {
        std::vector<std::string> row{"Type " + std::to_string(t)};
        for (int k = 1; k <= 6; ++k)
            row.push_back(gSalaryGrid.get(t, k));
        row.push_back(kTypeDescriptions[t - 1]);
        kit::lvAddRow(f, list, row);
    }
    fitDescription();
}

// The description takes the room the list shows right of the salaries (once
// the window is shown, the list's width is its own).
void fitDescription()
{
    const std::string f = form();
    const int list = kContractSigning.id(C::Grid);
    int salaries = 0;
    for (int p = 0; p < kDescriptionColumn; ++p)
        salaries += kit::lvColumnWidth(f, list, p);
    if (const int room = kit::lvClientWidth(f, list) - salaries; room > 0)
        kit::lvSetColumnWidth(f, list, kDescriptionColumn, room);
}

void fillCombo(C combo, const std::vector<std::string>& items, int selected)
{
    kContractSigning.clearItems(combo);
    for (const std::string& item : items)
        kContractSigning.addItem(combo, item);
    kContractSigning.select(combo, selected);
}

void showRandomizeState()
{
    const RandomizeRecord r = randomizeRecordOf(gLeague);
    kContractSigning.setText(C::RandomizeLeft, maskText(r.chances, "* "));
}

void colourText(C box)
{
    if (gClassicSkin)
        kContractSigning.setColors(box, kClassicText, kClassicBack);
    else
        kContractSigning.setColors(box, kSkinText, kSkinBack);
}

void setUp()
{
    const std::string f = form();
    st().kind = gContractSide == 2 ? 2 : 1;
    st().slot = st().kind == 1 ? gSelBatterSlot : gSelPitcherSlot;
    if (gListFontSet == 1)
        kit::formSetOpacity(f, 0);
    sizeToCanvas_(f, kContractSigning.id(C::Banner), nb_prog_loc + "skn\\banner_contracts.png", 0, "", "");
    themedPanel(f, kContractSigning.id(C::Panel), 0, 0);
    st().signingPendingFlag = 0;
    st().renegotiationPendingFlag = 0;

    const LeagueData& d = gLeague;
    const int kind = side(), s = slot(), team = d.gMyTeam;
    const ContractRecord r = contractRecordOf(d, kind, s);
    const int pool = kind == 1 ? d.gBatterPool.get(team, s) : d.gPitcherPool.get(team, s);
    const int era = kind == 1 ? d.gBatterEra.get(team, s) : d.gPitcherEra.get(team, s);
    const std::string caption = name() + ", " + gPoolCode.value(pool) + ", " + gEraRange.value(era);

    st().gForm53Photo = loadPictureFile(playerPhotoFile(leaguePlayerNumber(d, kind, s)), 0, 0, true);
    framedPanel(f, kContractSigning.id(C::Photo), st().gForm53Photo);
    // the profile comes from assessment and scouting; without it the box stays empty
    const auto& profile = moduleServices().playerProfile;
    kContractSigning.setText(C::Profile, moduleReady(profile) ? profile(team, kind, s) : std::string());
    playerContractGrid(s, kind);
    const std::string mark = kind == 1 ? d.gBatterMark.get(team, s) : d.gPitcherMark.get(team, s);

    kContractSigning.setText(C::Caption, caption);
    fillGrid();
    kContractSigning.setChecked(C::CareerMode, mark == "C");

    const ContractActions a = contractActionsOf(d, kind, s);
    for (C c : {C::Sign, C::SignType, C::SignSeasons})
        kContractSigning.enable(c, a.sign);
    kContractSigning.enable(C::Extend, a.extend);
    kContractSigning.enable(C::BuyOut, a.buyOut);
    kContractSigning.enable(C::Release, a.release);
    for (C c : {C::Renegotiate, C::RenegotiateType, C::RenegotiateSeasons})
        kContractSigning.enable(c, a.renegotiate);
    kContractSigning.enable(C::Drop, a.drop);
    kContractSigning.enable(C::Randomize, a.randomize);

    const ContractChoices ch = contractChoicesOf(d, kind, s);
    fillCombo(C::SignType, ch.signType, ch.signTypeSelected);
    fillCombo(C::SignSeasons, ch.signSeasons, ch.signSeasonsSelected);
    if (!ch.signing) {
        kContractSigning.enable(C::SignType, false);
        kContractSigning.enable(C::SignSeasons, false);
    }
    if (!ch.renegotiateType.empty()) {
        fillCombo(C::RenegotiateType, ch.renegotiateType, ch.renegotiateTypeSelected);
        fillCombo(C::RenegotiateSeasons, ch.renegotiateSeasons, ch.renegotiateSeasonsSelected);
    } else {
        kContractSigning.clearItems(C::RenegotiateType);
        kContractSigning.clearItems(C::RenegotiateSeasons);
    }
    const RandomizeRecord rr = randomizeRecordOf(d);
    kContractSigning.setText(C::Randomize, rr.number != 0 && rr.number == leaguePlayerNumber(d, kind, s)
                                               ? "Randomize Requested."
                                               : "Randomize Season");

    kContractSigning.setText(C::BuyoutsLeft, maskText(d.gBuyoutsLeft, "* "));
    kContractSigning.setText(C::RenegotiationsLeft, maskText(d.gRenegotiationsLeft, "* "));
    showRandomizeState();

    std::string help;
    for (const char* line : kHelpLines)
        help += std::string(help.empty() ? "" : "\r\n") + line;
    kContractSigning.setText(C::Help, help);
    kContractSigning.setText(C::Salary, r.type > 0 && r.seasons > 0
                                            ? numberText(getSalary(team, kind, s))
                                            : std::string("?"));
    kContractSigning.setText(C::GridCaption, kGridTitle);
}

void shown()
{
    if (gListFontSet == 1)
        kit::formFade(form(), 50, 100, 5, gTransitionDelay);
}

void closing()
{
    refillLists(-1);
    if (kit::formExists(kManagerControls.name()))
        form4LayerFill(6);
    if (!st().gForm53Photo.empty()) {
        kit::pictureFree(st().gForm53Photo);
        st().gForm53Photo.clear();
    }
    kit::freeColor(kClassicBack);
    kit::freeColor(kClassicText);
}

// ---- actions ---------------------------------------------------------------

int roundedText(const std::string& text) { return static_cast<int>(std::lround(valText(text))); }

void makeOriginalSigning()
{
    const int type = roundedText(kContractSigning.text(C::SignType));
    const int n = roundedText(kContractSigning.text(C::SignSeasons));
    const std::string answer =
        confirmBox("Contract Signature",
                   "Please confirm that you wish to sign " + name() + " to a Type " + std::to_string(type) +
                       " contract for " + std::to_string(n) +
                       " seasons. This action cannot be reversed without re-obtaining latest results and losing "
                       "changes already made.",
                   contractPicture(type));
    if (answer == "Confirm") {
        signContract(gLeague, side(), slot(), type, n);
        st().signingPendingFlag = 0;
        showSalary();
        for (C c : {C::Sign, C::Extend, C::BuyOut, C::Release, C::Renegotiate, C::Drop, C::SignType, C::SignSeasons,
                    C::RenegotiateType, C::RenegotiateSeasons})
            kContractSigning.enable(c, false);
    }
    refillLists(1);
}

void extendOneSeason()
{
    const int type = contractRecordOf(gLeague, side(), slot()).type;
    const std::string answer = confirmBox(
        "Contract Extension",
        "Please confirm that you wish to extend the current contract for " + name() +
            " one (1) additional season. Be advised that his salary level may rise as a result of this extension.",
        contractPicture(type == 2 ? 2 : 3));
    if (answer == "Confirm") {
        extendContract(gLeague, side(), slot());
        showSalary();
    }
    refillLists(1);
}

void buyOut()
{
    const int remaining = contractRecordOf(gLeague, side(), slot()).remaining;
    const std::string typed = kit::inputBox(form(), "Enter Seasons to Buy (Seasons Remaining =" +
                                                        numText(remaining) + "):",
                                            name() + "  - Contract Buyout", "");
    const double n = valText(typed);
    if (n > 0 && n <= remaining) {
        const int seasons = static_cast<int>(std::lround(n));
        const long cost = buyoutCostOf(gLeague, side(), slot(), seasons);
        std::string text = "Your total buyout cost will be " + maskText(cost, "* ") + " units. \r\n\r\n";
        if (remaining - seasons > 0)
            text += "Since this is not a complete buyout, the salary level for the remainder of the contract will "
                    "rise due to less favorable discount rates.";
        if (confirmBox(name() + " - Buyout Confirmation", text) == "Confirm" &&
            buyOutSeasons(gLeague, side(), slot(), seasons))
            showSalary();
    }
    kContractSigning.setText(C::BuyoutsLeft, maskText(gLeague.gBuyoutsLeft, "* "));
}

void releaseOnWaiversClicked()
{
    std::string fee = waiverFeeText(gLeague, side(), slot());
    if (fee.empty())
        fee = "no stated fee";
    const std::string answer = confirmBox(name() + " - Waiver Release Confirmation",
                                          "Under terms of his contract, " + name() + " can be waived for " + fee +
                                              ". Are you sure you want to release him?");
    if (answer != "Confirm")
        return;
    releaseOnWaivers(gLeague, side(), slot());
    if (side() == 1)
        Form4_BatterContractsFill(1);
    else
        Form4_PitcherContractsFill(1);
}

int renegotiationType(const std::string& text)
{
    for (int t : {3, 2, 1})
        if (holdsMarkerOnce(text, std::to_string(t)))
            return t;
    return 0;
}

void renegotiate()
{
    const int type = renegotiationType(kContractSigning.text(C::RenegotiateType));
    const std::string termText = kContractSigning.text(C::RenegotiateSeasons);
    const int n = roundedText(termText);
    // a term shown as "---" may not be set: refused before anything is asked
    if (!renegotiationAllowed(gLeague, side(), slot(), type, n)) {
        kit::msgBox(form(), "Contract Renegotiation",
                    "{!}The term " + termText + " cannot be set in a renegotiation of " + name() +
                        "'s contract. Please choose a number of seasons from the list.");
        return;
    }
    const std::string answer = confirmBox("Contract Renegotiation",
                                          "Please confirm that you wish to renegotiate " + name() + " to a Type " +
                                              std::to_string(type) + " contract for " + std::to_string(n) +
                                              " seasons. ",
                                          contractPicture(type));
    if (answer == "Confirm" && renegotiateContract(gLeague, side(), slot(), type, n)) {
        st().renegotiationPendingFlag = 0;
        showSalary();
    }
    refillLists(1);
    kContractSigning.setText(C::RenegotiationsLeft, maskText(gLeague.gRenegotiationsLeft, "* "));
}

void dropClicked()
{
    std::string text = "This player is eligible to be dropped. If not signed or dropped, the sim will choose what to "
                       "do at the upcoming signing deadline.";
    if (leagueFlagSet(gLeague, 15))
        text += side() == 1
                    ? " Drop him now you make more room on your batting roster for the next draft event."
                    : " Drop him now you make more room on your pitching roster for the next draft event.";
    if (confirmBox("Confirm Drop: " + name(), text) == "Confirm")
        dropWithoutSigning(gLeague, side(), slot());
    if (const auto& refill = moduleServices().rosterListsRefill; moduleReady(refill))
        refill();
    refillLists(1);
}

void randomizeSeason()
{
    const int chances = randomizeRecordOf(gLeague).chances;
    std::string text = "Please confirm this action. It's irreversible and can only be enacted while the regular "
                       "season is in play. ";
    if (chances >= 2)
        text += "NOTE: While you possess more than 1 re-randomize chances, you can only request one per league "
                "event.";
    if (confirmBox("Re-Randomize Request for " + name(), text) == "Confirm") {
        requestRandomize(gLeague, side(), slot());
        kContractSigning.setText(C::Randomize, "Randomize Requested.");
    }
    const RandomizeRecord r = randomizeRecordOf(gLeague);
    kContractSigning.enable(C::Randomize, r.chances > 0 && r.number == 0);
    showRandomizeState();
}

void exitClicked()
{
    const std::string start = "You may have selected the contract type or seasons for " + name() +
                              " without clicking the ";
    // only a "Yes" leaves a choice unsigned; a box put away unanswered keeps the window
    if (st().signingPendingFlag == 1 &&
        kit::msgBox(form(), "Contract Signature",
                    start + "'Make Original Signing' button. You must press the button in order to put your "
                            "signature on his contract. Are you sure you're done with this player?",
                    "Yes|No") != "Yes")
        return;
    if (st().renegotiationPendingFlag == 1 &&
        kit::msgBox(form(), "Renegotiation of Contract",
                    start + "'Renegotiate Contract' button. You must press the button in order to re-sign his "
                            "contract. Are you sure you're done with this player?",
                    "Yes|No") != "Yes")
        return;
    kit::formClose(form());
}

// ---- design and events -----------------------------------------------------

void make(C c, kit::ControlKind kind, const std::string& text, double column, double row, double width,
          double height, int font)
{
    kContractSigning.create(c, kind, text, column, row, width, height);
    if (font)
        kContractSigning.setFont(c, font);
}

void number(C c, const std::string& text, double column, double row, const std::string& tip)
{
    make(c, kit::ControlKind::Label, text, column, row, 4, 1.5, kNumberFont);
    kContractSigning.setColors(c, kLightText, -1);
    if (!tip.empty())
        kContractSigning.setTooltip(c, tip);
}

void design()
{
    const std::string f = form();
    kit::setColors(f, 0, 0, 36);
    kit::defineFont(kTextFont, "Calibri", 7.5);
    kit::defineFont(kLabelFont, "Segoe UI", 9);
    kit::defineFont(kNumberFont, "Arial", 10, "B");
    kit::defineFont(kCaptionFont, "Segoe UI", 14, "B");
    kit::defineFont(kCheckFont, "Tahoma", 8);
    kit::defineColor(kClassicBack, 226, 216, 188);
    kit::defineColor(kClassicText, 52, 42, 30);
    kit::defineColor(kGridBack, 226, 216, 188);
    kit::defineColor(kGridText, 52, 42, 30);

    using K = kit::ControlKind;
    make(C::Banner, K::Canvas, "", 0, 0, 116, 5, 0);
    make(C::Exit, K::PictureButton, "", 111, 0.75, 4, 2.5, 0);
    kContractSigning.call(kit::setPicture, C::Exit, joinWindowPicture("$NEWEXIT"));
    make(C::Caption, K::Label, "Player Name, 1B", 2, 5.5, 80, 2, kCaptionFont);
    kContractSigning.setColors(C::Caption, 32, -1);

    make(C::Photo, K::Canvas, "", 2, 8, 14, 18, 0);
    make(C::Panel, K::Canvas, "", 17.5, 7.75, 45, 18.5, 0);
    make(C::SignTypeCaption, K::Label, "Contract Type", 40, 8, 10, 1.25, kLabelFont);
    make(C::SignSeasonsCaption, K::Label, "Seasons", 51, 8, 7, 1.25, kLabelFont);
    make(C::Sign, K::Button, "Make Original Signing", 19, 9.5, 20, 1.75, kLabelFont);
    make(C::SignType, K::ComboBox, "", 40, 9.6, 10, 1.5, kLabelFont);
    make(C::SignSeasons, K::ComboBox, "", 51, 9.6, 6.5, 1.5, kLabelFont);
    make(C::Extend, K::Button, "Extend One Season", 19, 12, 20, 1.75, kLabelFont);
    make(C::BuyOut, K::Button, "Buy Out", 19, 14.5, 20, 1.75, kLabelFont);
    number(C::BuyoutsLeft, "1", 40, 14.6, "Number of buyout options you currently own");
    make(C::Release, K::Button, "Release on Waivers", 19, 17, 20, 1.75, kLabelFont);
    make(C::RenegotiateTypeCaption, K::Label, "Contract Type", 40, 18.3, 10, 1.25, kLabelFont);
    make(C::RenegotiateSeasonsCaption, K::Label, "Seasons", 51, 18.3, 7, 1.25, kLabelFont);
    make(C::Renegotiate, K::Button, "Renegotiate Contract", 19, 19.75, 20, 1.75, kLabelFont);
    make(C::RenegotiateType, K::ComboBox, "", 40, 19.85, 10, 1.5, kLabelFont);
    make(C::RenegotiateSeasons, K::ComboBox, "", 51, 19.85, 6.5, 1.5, kLabelFont);
    number(C::RenegotiationsLeft, "14", 58, 19.85, "Number of renegotiation options you currently own");
    make(C::Drop, K::Button, "Drop Without Signing", 19, 23, 20, 1.75, kLabelFont);
    make(C::Randomize, K::Button, "Randomize Season", 40, 23, 17.5, 1.75, kLabelFont);
    number(C::RandomizeLeft, "1", 58, 23.1, "Number of randomize options you currently own");

    make(C::SalaryCaption, K::Label, "Salary (Units)", 64, 8, 12, 1.25, kLabelFont);
    make(C::Salary, K::Label, "45", 64, 9.5, 12, 1.75, kNumberFont);
    make(C::CareerMode, K::CheckBox, "Drafted in Career Mode", 78, 9.6, 22, 1.5, kCheckFont);
    make(C::ComboNote, K::Label,
         "Click the buttons 'Make Original Signing' and 'Renegotiate Contract' in order to activate selections in "
         "the dropdown boxes.",
         64, 11.75, 50, 2.5, kLabelFont);
    make(C::Help, K::MultiLineText, "", 64, 14.5, 50, 11.75, kTextFont);
    kit::setReadOnly(f, kContractSigning.id(C::Help), true);

    make(C::GridCaption, K::Label, kGridTitle, 2, 27, 112, 1.5, 0);
    kit::setOwnerDrawn(f, kContractSigning.id(C::GridCaption), true);
    make(C::Grid, K::ListView, kGridColumns, 2, 28.6, 112, kGridHeight, 0);
    // a contract type's description is read whole: on two lines of its row
    kContractSigning.call(kit::lvSetWordWrap, C::Grid, true);
    kContractSigning.call(kit::lvSetRowHeight, C::Grid,
                          2 * kContractSigning.call(kit::lvRowHeight, C::Grid) - kGridRowPadding);
    make(C::Profile, K::MultiLineText, "", 2, 28.6 + kGridHeight + 0.5, 112, 5, kTextFont);
    kit::setReadOnly(f, kContractSigning.id(C::Profile), true);
    for (C box : {C::Help, C::Profile})
        colourText(box);
    for (C c : {C::SignTypeCaption, C::SignSeasonsCaption, C::RenegotiateTypeCaption, C::RenegotiateSeasonsCaption,
                C::SalaryCaption, C::Salary, C::ComboNote, C::CareerMode})
        kContractSigning.setColors(c, kLightText, -1);
    if (gClassicSkin)
        kContractSigning.setColors(C::Grid, kGridText, kGridBack);
    else
        kContractSigning.setColors(C::Grid, kSkinText, kSkinBack);
}

void drawGridCaption()
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (item && item->surface)
        drawThemedCaption(*item->surface, item->width, item->height, kGridTitle);
}

void changed(int& flag, int cmsg)
{
    if (cmsg == kit::EvChange)
        flag = 1;
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    const bool click = cmsg == kit::EvClick;
    switch (static_cast<C>(cid)) {
    case C::Form:
        if (cmsg == kit::EvStarted)
            setUp();
        else if (cmsg == kit::EvShown) {
            fitDescription();
            shown();
        }
        else if (cmsg == kit::EvClose)
            closing();
        break;
    case C::Exit:
        pictureButtonPress(form(), cid, cmsg, st().exitLeft, st().exitTop, st().exitSaved, st().exitDown);
        // the manager controls' exit gate asks the window to close by posting -1
        if (click || (cmsg == kit::EvPosted && cval == -1))
            exitClicked();
        break;
    case C::GridCaption:
        if (cmsg == kit::EvOwnerDraw)
            drawGridCaption();
        break;
    case C::Sign:
        if (click)
            makeOriginalSigning();
        break;
    case C::Extend:
        if (click)
            extendOneSeason();
        break;
    case C::BuyOut:
        if (click)
            buyOut();
        break;
    case C::Release:
        if (click)
            releaseOnWaiversClicked();
        break;
    case C::Renegotiate:
        if (click)
            renegotiate();
        break;
    case C::Drop:
        if (click)
            dropClicked();
        break;
    case C::Randomize:
        if (click)
            randomizeSeason();
        break;
    case C::SignType:
    case C::SignSeasons:
        changed(st().signingPendingFlag, cmsg);
        break;
    case C::RenegotiateType:
    case C::RenegotiateSeasons:
        changed(st().renegotiationPendingFlag, cmsg);
        break;
    default:
        break;
    }
}

} // namespace
} // namespace contract_signing_cpp

void FORM53_Display(const std::string& parent)
{
    // another player chosen while the window is open: it opens anew for him
    if (kit::formExists(kContractSigning.name()))
        kit::formClose(kContractSigning.name());
    kit::allowLoadingEvents(true);
    kit::formCreate(kContractSigning.name(), "Contract Signing Window", 0, 0, 116, 48.5, "C", parent);
}

WindowRoute contractSigningWindow()
{
    using namespace contract_signing_cpp;
    return {kContractSigning.name(), design, events, FORM53_Display};
}
