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

namespace {


// The window's fonts and colours, defined while it is open.
constexpr int kTextFont = 790;    // "Calibri"
constexpr int kLabelFont = 791;   // "Segoe UI"
constexpr int kNumberFont = 792;  // "Arial"
constexpr int kCaptionFont = 793; // the player's caption
constexpr int kCheckFont = 794;   // "Tahoma"
constexpr int kClassicBack = 510, kClassicText = 511;
constexpr int kGridBack = 500, kGridText = 501;
constexpr int kContractSkinBack = 710, kContractSkinText = 711;
constexpr int kContractLightText = 15; // labels over the dark panels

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
Form53State& contractState()
{
    static Form53State s;
    return s;
}

const char* contractForm() { return kContractSigning.formName(); }

// The player the window acts on: the one it showed when it opened, whatever
// is chosen on the contracts tab meanwhile.
int side() { return contractState().kind; }
int contractSlot() { return contractState().slot; }
std::string name() { return contractPlayerName(gLeague, side(), contractSlot()); }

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
    return kit::msgBoxPicture(contractForm(), title, text, "Confirm|Cancel", picture);
}

void refillLists(int sizeHint)
{
    Form4_BatterContractsFill(sizeHint);
    Form4_PitcherContractsFill(sizeHint);
}

void showSalary() { kContractSigning.setText(ContractSigningControl::Salary, numberText(getSalary(gLeague.gMyTeam, side(), contractSlot()))); }

// ---- set-up ----------------------------------------------------------------

void fitDescription();

void fillGrid()
{
    const std::string f = contractForm();
    const int list = kContractSigning.id(ContractSigningControl::Grid);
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
    const std::string f = contractForm();
    const int list = kContractSigning.id(ContractSigningControl::Grid);
    int salaries = 0;
    for (int p = 0; p < kDescriptionColumn; ++p)
        salaries += kit::lvColumnWidth(f, list, p);
    if (const int room = kit::lvClientWidth(f, list) - salaries; room > 0)
        kit::lvSetColumnWidth(f, list, kDescriptionColumn, room);
}

void fillCombo(ContractSigningControl combo, const std::vector<std::string>& items, int selected)
{
    kContractSigning.clearItems(combo);
    for (const std::string& item : items)
        kContractSigning.addItem(combo, item);
    kContractSigning.select(combo, selected);
}

void showRandomizeState()
{
    const RandomizeRecord r = randomizeRecordOf(gLeague);
    kContractSigning.setText(ContractSigningControl::RandomizeLeft, maskText(r.chances, "* "));
}

void colourText(ContractSigningControl box)
{
    if (gClassicSkin)
        kContractSigning.setColors(box, kClassicText, kClassicBack);
    else
        kContractSigning.setColors(box, kContractSkinText, kContractSkinBack);
}

void setUp()
{
    const std::string f = contractForm();
    contractState().kind = gContractSide == 2 ? 2 : 1;
    contractState().slot = contractState().kind == 1 ? gSelBatterSlot : gSelPitcherSlot;
    if (gListFontSet == 1)
        kit::formSetOpacity(f, 0);
    sizeToCanvas_(f, kContractSigning.id(ContractSigningControl::Banner), nb_prog_loc + "skn\\banner_contracts.png", 0, "", "");
    themedPanel(f, kContractSigning.id(ContractSigningControl::Panel), 0, 0);
    contractState().signingPendingFlag = 0;
    contractState().renegotiationPendingFlag = 0;

    const LeagueData& d = gLeague;
    const int kind = side(), s = contractSlot(), team = d.gMyTeam;
    const ContractRecord r = contractRecordOf(d, kind, s);
    const int pool = kind == 1 ? d.gBatterPool.get(team, s) : d.gPitcherPool.get(team, s);
    const int era = kind == 1 ? d.gBatterEra.get(team, s) : d.gPitcherEra.get(team, s);
    const std::string caption = name() + ", " + gPoolCode.value(pool) + ", " + gEraRange.value(era);

    contractState().gForm53Photo = loadPictureFile(playerPhotoFile(leaguePlayerNumber(d, kind, s)), 0, 0, true);
    framedPanel(f, kContractSigning.id(ContractSigningControl::Photo), contractState().gForm53Photo);
    // the profile comes from assessment and scouting; without it the box stays empty
    const auto& profile = moduleServices().playerProfile;
    kContractSigning.setText(ContractSigningControl::Profile, moduleReady(profile) ? profile(team, kind, s) : std::string());
    playerContractGrid(s, kind);
    const std::string mark = kind == 1 ? d.gBatterMark.get(team, s) : d.gPitcherMark.get(team, s);

    kContractSigning.setText(ContractSigningControl::Caption, caption);
    fillGrid();
    kContractSigning.setChecked(ContractSigningControl::CareerMode, mark == "C");

    const ContractActions a = contractActionsOf(d, kind, s);
    for (ContractSigningControl c : {ContractSigningControl::Sign, ContractSigningControl::SignType, ContractSigningControl::SignSeasons})
        kContractSigning.enable(c, a.sign);
    kContractSigning.enable(ContractSigningControl::Extend, a.extend);
    kContractSigning.enable(ContractSigningControl::BuyOut, a.buyOut);
    kContractSigning.enable(ContractSigningControl::Release, a.release);
    for (ContractSigningControl c : {ContractSigningControl::Renegotiate, ContractSigningControl::RenegotiateType, ContractSigningControl::RenegotiateSeasons})
        kContractSigning.enable(c, a.renegotiate);
    kContractSigning.enable(ContractSigningControl::Drop, a.drop);
    kContractSigning.enable(ContractSigningControl::Randomize, a.randomize);

    const ContractChoices ch = contractChoicesOf(d, kind, s);
    fillCombo(ContractSigningControl::SignType, ch.signType, ch.signTypeSelected);
    fillCombo(ContractSigningControl::SignSeasons, ch.signSeasons, ch.signSeasonsSelected);
    if (!ch.signing) {
        kContractSigning.enable(ContractSigningControl::SignType, false);
        kContractSigning.enable(ContractSigningControl::SignSeasons, false);
    }
    if (!ch.renegotiateType.empty()) {
        fillCombo(ContractSigningControl::RenegotiateType, ch.renegotiateType, ch.renegotiateTypeSelected);
        fillCombo(ContractSigningControl::RenegotiateSeasons, ch.renegotiateSeasons, ch.renegotiateSeasonsSelected);
    } else {
        kContractSigning.clearItems(ContractSigningControl::RenegotiateType);
        kContractSigning.clearItems(ContractSigningControl::RenegotiateSeasons);
    }
    const RandomizeRecord rr = randomizeRecordOf(d);
    kContractSigning.setText(ContractSigningControl::Randomize, rr.number != 0 && rr.number == leaguePlayerNumber(d, kind, s)
                                               ? "Randomize Requested."
                                               : "Randomize Season");

    kContractSigning.setText(ContractSigningControl::BuyoutsLeft, maskText(d.gBuyoutsLeft, "* "));
    kContractSigning.setText(ContractSigningControl::RenegotiationsLeft, maskText(d.gRenegotiationsLeft, "* "));
    showRandomizeState();

    std::string help;
    for (const char* line : kHelpLines)
        help += std::string(help.empty() ? "" : "\r\n") + line;
    kContractSigning.setText(ContractSigningControl::Help, help);
    kContractSigning.setText(ContractSigningControl::Salary, r.type > 0 && r.seasons > 0
                                            ? numberText(getSalary(team, kind, s))
                                            : std::string("?"));
    kContractSigning.setText(ContractSigningControl::GridCaption, kGridTitle);
}

void contractShown()
{
    if (gListFontSet == 1)
        kit::formFade(contractForm(), 50, 100, 5, gTransitionDelay);
}

void contractClosing()
{
    refillLists(-1);
    if (kit::formExists(kManagerControls.name()))
        form4LayerFill(6);
    if (!contractState().gForm53Photo.empty()) {
        kit::pictureFree(contractState().gForm53Photo);
        contractState().gForm53Photo.clear();
    }
    kit::freeColor(kClassicBack);
    kit::freeColor(kClassicText);
}

// ---- actions ---------------------------------------------------------------

int roundedText(const std::string& text) { return static_cast<int>(std::lround(valText(text))); }

void makeOriginalSigning()
{
    const int type = roundedText(kContractSigning.text(ContractSigningControl::SignType));
    const int n = roundedText(kContractSigning.text(ContractSigningControl::SignSeasons));
    const std::string answer =
        confirmBox("Contract Signature",
                   "Please confirm that you wish to sign " + name() + " to a Type " + std::to_string(type) +
                       " contract for " + std::to_string(n) +
                       " seasons. This action cannot be reversed without re-obtaining latest results and losing "
                       "changes already made.",
                   contractPicture(type));
    if (answer == "Confirm") {
        signContract(gLeague, side(), contractSlot(), type, n);
        contractState().signingPendingFlag = 0;
        showSalary();
        for (ContractSigningControl c : {ContractSigningControl::Sign, ContractSigningControl::Extend, ContractSigningControl::BuyOut, ContractSigningControl::Release, ContractSigningControl::Renegotiate, ContractSigningControl::Drop, ContractSigningControl::SignType, ContractSigningControl::SignSeasons,
                    ContractSigningControl::RenegotiateType, ContractSigningControl::RenegotiateSeasons})
            kContractSigning.enable(c, false);
    }
    refillLists(1);
}

void extendOneSeason()
{
    const int type = contractRecordOf(gLeague, side(), contractSlot()).type;
    const std::string answer = confirmBox(
        "Contract Extension",
        "Please confirm that you wish to extend the current contract for " + name() +
            " one (1) additional season. Be advised that his salary level may rise as a result of this extension.",
        contractPicture(type == 2 ? 2 : 3));
    if (answer == "Confirm") {
        extendContract(gLeague, side(), contractSlot());
        showSalary();
    }
    refillLists(1);
}

void buyOut()
{
    const int remaining = contractRecordOf(gLeague, side(), contractSlot()).remaining;
    const std::string typed = kit::inputBox(contractForm(), "Enter Seasons to Buy (Seasons Remaining =" +
                                                        numText(remaining) + "):",
                                            name() + "  - Contract Buyout", "");
    const double n = valText(typed);
    if (n > 0 && n <= remaining) {
        const int seasons = static_cast<int>(std::lround(n));
        const long cost = buyoutCostOf(gLeague, side(), contractSlot(), seasons);
        std::string text = "Your total buyout cost will be " + maskText(cost, "* ") + " units. \r\n\r\n";
        if (remaining - seasons > 0)
            text += "Since this is not a complete buyout, the salary level for the remainder of the contract will "
                    "rise due to less favorable discount rates.";
        if (confirmBox(name() + " - Buyout Confirmation", text) == "Confirm" &&
            buyOutSeasons(gLeague, side(), contractSlot(), seasons))
            showSalary();
    }
    kContractSigning.setText(ContractSigningControl::BuyoutsLeft, maskText(gLeague.gBuyoutsLeft, "* "));
}

void releaseOnWaiversClicked()
{
    std::string fee = waiverFeeText(gLeague, side(), contractSlot());
    if (fee.empty())
        fee = "no stated fee";
    const std::string answer = confirmBox(name() + " - Waiver Release Confirmation",
                                          "Under terms of his contract, " + name() + " can be waived for " + fee +
                                              ". Are you sure you want to release him?");
    if (answer != "Confirm")
        return;
    releaseOnWaivers(gLeague, side(), contractSlot());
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
    const int type = renegotiationType(kContractSigning.text(ContractSigningControl::RenegotiateType));
    const std::string termText = kContractSigning.text(ContractSigningControl::RenegotiateSeasons);
    const int n = roundedText(termText);
    // a term shown as "---" may not be set: refused before anything is asked
    if (!renegotiationAllowed(gLeague, side(), contractSlot(), type, n)) {
        kit::msgBox(contractForm(), "Contract Renegotiation",
                    "{!}The term " + termText + " cannot be set in a renegotiation of " + name() +
                        "'s contract. Please choose a number of seasons from the list.");
        return;
    }
    const std::string answer = confirmBox("Contract Renegotiation",
                                          "Please confirm that you wish to renegotiate " + name() + " to a Type " +
                                              std::to_string(type) + " contract for " + std::to_string(n) +
                                              " seasons. ",
                                          contractPicture(type));
    if (answer == "Confirm" && renegotiateContract(gLeague, side(), contractSlot(), type, n)) {
        contractState().renegotiationPendingFlag = 0;
        showSalary();
    }
    refillLists(1);
    kContractSigning.setText(ContractSigningControl::RenegotiationsLeft, maskText(gLeague.gRenegotiationsLeft, "* "));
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
        dropWithoutSigning(gLeague, side(), contractSlot());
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
        requestRandomize(gLeague, side(), contractSlot());
        kContractSigning.setText(ContractSigningControl::Randomize, "Randomize Requested.");
    }
    const RandomizeRecord r = randomizeRecordOf(gLeague);
    kContractSigning.enable(ContractSigningControl::Randomize, r.chances > 0 && r.number == 0);
    showRandomizeState();
}

void contractExitClicked()
{
    const std::string start = "You may have selected the contract type or seasons for " + name() +
                              " without clicking the ";
    if (contractState().signingPendingFlag == 1 &&
        kit::msgBox(contractForm(), "Contract Signature",
                    start + "'Make Original Signing' button. You must press the button in order to put your "
                            "signature on his contract. Are you sure you're done with this player?",
                    "Yes|No") == "No")
        return;
    if (contractState().renegotiationPendingFlag == 1 &&
        kit::msgBox(contractForm(), "Renegotiation of Contract",
                    start + "'Renegotiate Contract' button. You must press the button in order to re-sign his "
                            "contract. Are you sure you're done with this player?",
                    "Yes|No") == "No")
        return;
    kit::formClose(contractForm());
}

// ---- design and events -----------------------------------------------------

void contractMake(ContractSigningControl c, kit::ControlKind kind, const std::string& text, double column, double row, double width,
          double height, int font)
{
    kContractSigning.create(c, kind, text, column, row, width, height);
    if (font)
        kContractSigning.setFont(c, font);
}

void number(ContractSigningControl c, const std::string& text, double column, double row, const std::string& tip)
{
    contractMake(c, kit::ControlKind::Label, text, column, row, 4, 1.5, kNumberFont);
    kContractSigning.setColors(c, kContractLightText, -1);
    if (!tip.empty())
        kContractSigning.setTooltip(c, tip);
}

void contractDesign()
{
    const std::string f = contractForm();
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
    contractMake(ContractSigningControl::Banner, K::Canvas, "", 0, 0, 116, 5, 0);
    contractMake(ContractSigningControl::Exit, K::PictureButton, "", 111, 0.75, 4, 2.5, 0);
    kContractSigning.call(kit::setPicture, ContractSigningControl::Exit, joinWindowPicture("$NEWEXIT"));
    contractMake(ContractSigningControl::Caption, K::Label, "Player Name, 1B", 2, 5.5, 80, 2, kCaptionFont);
    kContractSigning.setColors(ContractSigningControl::Caption, 32, -1);

    contractMake(ContractSigningControl::Photo, K::Canvas, "", 2, 8, 14, 18, 0);
    contractMake(ContractSigningControl::Panel, K::Canvas, "", 17.5, 7.75, 45, 18.5, 0);
    contractMake(ContractSigningControl::SignTypeCaption, K::Label, "Contract Type", 40, 8, 10, 1.25, kLabelFont);
    contractMake(ContractSigningControl::SignSeasonsCaption, K::Label, "Seasons", 51, 8, 7, 1.25, kLabelFont);
    contractMake(ContractSigningControl::Sign, K::Button, "Make Original Signing", 19, 9.5, 20, 1.75, kLabelFont);
    contractMake(ContractSigningControl::SignType, K::ComboBox, "", 40, 9.6, 10, 1.5, kLabelFont);
    contractMake(ContractSigningControl::SignSeasons, K::ComboBox, "", 51, 9.6, 6.5, 1.5, kLabelFont);
    contractMake(ContractSigningControl::Extend, K::Button, "Extend One Season", 19, 12, 20, 1.75, kLabelFont);
    contractMake(ContractSigningControl::BuyOut, K::Button, "Buy Out", 19, 14.5, 20, 1.75, kLabelFont);
    number(ContractSigningControl::BuyoutsLeft, "1", 40, 14.6, "Number of buyout options you currently own");
    contractMake(ContractSigningControl::Release, K::Button, "Release on Waivers", 19, 17, 20, 1.75, kLabelFont);
    contractMake(ContractSigningControl::RenegotiateTypeCaption, K::Label, "Contract Type", 40, 18.3, 10, 1.25, kLabelFont);
    contractMake(ContractSigningControl::RenegotiateSeasonsCaption, K::Label, "Seasons", 51, 18.3, 7, 1.25, kLabelFont);
    contractMake(ContractSigningControl::Renegotiate, K::Button, "Renegotiate Contract", 19, 19.75, 20, 1.75, kLabelFont);
    contractMake(ContractSigningControl::RenegotiateType, K::ComboBox, "", 40, 19.85, 10, 1.5, kLabelFont);
    contractMake(ContractSigningControl::RenegotiateSeasons, K::ComboBox, "", 51, 19.85, 6.5, 1.5, kLabelFont);
    number(ContractSigningControl::RenegotiationsLeft, "14", 58, 19.85, "Number of renegotiation options you currently own");
    contractMake(ContractSigningControl::Drop, K::Button, "Drop Without Signing", 19, 23, 20, 1.75, kLabelFont);
    contractMake(ContractSigningControl::Randomize, K::Button, "Randomize Season", 40, 23, 17.5, 1.75, kLabelFont);
    number(ContractSigningControl::RandomizeLeft, "1", 58, 23.1, "Number of randomize options you currently own");

    contractMake(ContractSigningControl::SalaryCaption, K::Label, "Salary (Units)", 64, 8, 12, 1.25, kLabelFont);
    contractMake(ContractSigningControl::Salary, K::Label, "45", 64, 9.5, 12, 1.75, kNumberFont);
    contractMake(ContractSigningControl::CareerMode, K::CheckBox, "Drafted in Career Mode", 78, 9.6, 22, 1.5, kCheckFont);
    contractMake(ContractSigningControl::ComboNote, K::Label,
         "Click the buttons 'Make Original Signing' and 'Renegotiate Contract' in order to activate selections in "
         "the dropdown boxes.",
         64, 11.75, 50, 2.5, kLabelFont);
    contractMake(ContractSigningControl::Help, K::MultiLineText, "", 64, 14.5, 50, 11.75, kTextFont);
    kit::setReadOnly(f, kContractSigning.id(ContractSigningControl::Help), true);

    contractMake(ContractSigningControl::GridCaption, K::Label, kGridTitle, 2, 27, 112, 1.5, 0);
    kit::setOwnerDrawn(f, kContractSigning.id(ContractSigningControl::GridCaption), true);
    contractMake(ContractSigningControl::Grid, K::ListView, kGridColumns, 2, 28.6, 112, kGridHeight, 0);
    // a contract type's description is read whole: on two lines of its row
    kContractSigning.call(kit::lvSetWordWrap, ContractSigningControl::Grid, true);
    kContractSigning.call(kit::lvSetRowHeight, ContractSigningControl::Grid,
                          2 * kContractSigning.call(kit::lvRowHeight, ContractSigningControl::Grid) - kGridRowPadding);
    contractMake(ContractSigningControl::Profile, K::MultiLineText, "", 2, 28.6 + kGridHeight + 0.5, 112, 5, kTextFont);
    kit::setReadOnly(f, kContractSigning.id(ContractSigningControl::Profile), true);
    for (ContractSigningControl box : {ContractSigningControl::Help, ContractSigningControl::Profile})
        colourText(box);
    for (ContractSigningControl c : {ContractSigningControl::SignTypeCaption, ContractSigningControl::SignSeasonsCaption, ContractSigningControl::RenegotiateTypeCaption, ContractSigningControl::RenegotiateSeasonsCaption,
                ContractSigningControl::SalaryCaption, ContractSigningControl::Salary, ContractSigningControl::ComboNote, ContractSigningControl::CareerMode})
        kContractSigning.setColors(c, kContractLightText, -1);
    if (gClassicSkin)
        kContractSigning.setColors(ContractSigningControl::Grid, kGridText, kGridBack);
    else
        kContractSigning.setColors(ContractSigningControl::Grid, kContractSkinText, kContractSkinBack);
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

void contractEvents(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    const bool click = cmsg == kit::EvClick;
    switch (static_cast<ContractSigningControl>(cid)) {
    case ContractSigningControl::Form:
        if (cmsg == kit::EvStarted)
            setUp();
        else if (cmsg == kit::EvShown) {
            fitDescription();
            contractShown();
        }
        else if (cmsg == kit::EvClose)
            contractClosing();
        break;
    case ContractSigningControl::Exit:
        pictureButtonPress(contractForm(), cid, cmsg, contractState().exitLeft, contractState().exitTop, contractState().exitSaved, contractState().exitDown);
        // the manager controls' exit gate asks the window to close by posting -1
        if (click || (cmsg == kit::EvPosted && cval == -1))
            contractExitClicked();
        break;
    case ContractSigningControl::GridCaption:
        if (cmsg == kit::EvOwnerDraw)
            drawGridCaption();
        break;
    case ContractSigningControl::Sign:
        if (click)
            makeOriginalSigning();
        break;
    case ContractSigningControl::Extend:
        if (click)
            extendOneSeason();
        break;
    case ContractSigningControl::BuyOut:
        if (click)
            buyOut();
        break;
    case ContractSigningControl::Release:
        if (click)
            releaseOnWaiversClicked();
        break;
    case ContractSigningControl::Renegotiate:
        if (click)
            renegotiate();
        break;
    case ContractSigningControl::Drop:
        if (click)
            dropClicked();
        break;
    case ContractSigningControl::Randomize:
        if (click)
            randomizeSeason();
        break;
    case ContractSigningControl::SignType:
    case ContractSigningControl::SignSeasons:
        changed(contractState().signingPendingFlag, cmsg);
        break;
    case ContractSigningControl::RenegotiateType:
    case ContractSigningControl::RenegotiateSeasons:
        changed(contractState().renegotiationPendingFlag, cmsg);
        break;
    default:
        break;
    }
}

} // namespace

void FORM53_Display(const std::string& parent)
{
    // another player chosen while the window is open: it opens anew for him
    if (kit::formExists(kContractSigning.name()))
        kit::formClose(kContractSigning.name());
    kit::allowLoadingEvents(true);
    kit::formCreate(kContractSigning.name(), "Contract Signing Window", 0, 0, 116, 48.5, "C", parent);
}

WindowRoute contractSigningWindow() { return {kContractSigning.name(), contractDesign, contractEvents, FORM53_Display}; }
