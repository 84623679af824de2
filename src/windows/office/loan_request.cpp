// The loan request window FORM45: the loan rules, the amount box, and the
// filing of an accepted request (file, queue, ledger, confirmation).
#include "windows/office/loan_request.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engines/office/requests.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfilename.h"
#include "platform/atomic_write.h"
#include "server/sendqueue.h"
#include "windows/office/loan_request_controls.h"
#include "windows/office/office_look.h"
#include "windows/office/team_finances_controls.h"

int gLoanConfirmPauseMs = 2000;

namespace loan_request_cpp {
namespace {

using C = LoanRequestControl;
using K = kit::ControlKind;

// a font of a number no other window has (Team Finances, open under the
// request, draws its sections with its own)
constexpr int kCaptionFont = 859;

std::string form() { return kLoanRequest.name(); }

int surchargePercent() { return gLeague.gLeagueStructure.value(8, 4); }

std::string rulesText()
{
    return "Loans must be between 50 and 500 units. An interest surcharge of " + std::to_string(surchargePercent()) +
           "% will be assessed as a origination fee with "
           "your first payment due at the start of the next season. Repayment is automated at the rate of 1 unit per "
           "game played. "
           "Loans are processed during these events: Draft, Transactions, Regular Season, and Final Playoff Round. ";
}

const char* const kReminder = "As a reminder, your loan will re-pay automatically "
                              "at the rate of 1 unit per game played starting NEXT season. For your convenience, the "
                              "loan amount will "
                              "now show on your ledger. Actual processing, however, will not take place until the "
                              "next qualified event "
                              "for this league runs.";

void design()
{
    kit::setColors(form(), 0, 600, 617);
    kLoanRequest.create(C::Rules, K::MultiLineText, "", 1.5, 1, 37, 10.5, 0, "MTV");
    kit::setReadOnly(form(), kLoanRequest.id(C::Rules), true);
    kLoanRequest.setColors(C::Rules, 600, 601);
    kLoanRequest.create(C::AmountCaption, K::Label, "Enter Units to Borrow:", 1.5, 12.75, 20, 1.5, 0, "^I");
    kLoanRequest.setColors(C::AmountCaption, 612, -1);
    kLoanRequest.setFont(C::AmountCaption, kCaptionFont);
    kLoanRequest.create(C::Amount, K::TextBox, "0", 22, 12.5, 10, 1.75, 0, ">EST");
    kLoanRequest.setColors(C::Amount, 605, 601);
    kLoanRequest.create(C::Cancel, K::Button, "Cancel", 1.5, 15.75, 12, 2, 0, "T");
    kLoanRequest.create(C::Exit, K::PictureButton, "", 34, 15.25, 4.5, 2.5, 0, "2T");
    kLoanRequest.call(kit::setPicture, C::Exit, officeExitPicture());
    kLoanRequest.setTooltip(C::Exit, "EXIT");
}

void failure(const std::string& text) { kit::msgBox(form(), "Loan Request", "{!}" + text, "OK"); }

// Writes and queues the request; false (nothing left on file or in the queue)
// after telling the owner why it was not filed.
bool fileRequest(const std::string& typed)
{
    std::filesystem::path file;
    try {
        file = leagueFolderFile(loanRequestFileName());
    } catch (...) {
        failure("Your loan request could not be filed: the league folder cannot be reached.");
        return false;
    }
    std::error_code ec;
    std::filesystem::remove(file, ec); // the last accepted request is the one on file
    if (!atomicWrite(file, loanFileText(typed))) {
        failure("Your loan request could not be written to " + file.string() + ". Nothing was sent.");
        return false;
    }
    const std::string queue = ftpSendQueue("add", "L");
    if (queue.find('L') == std::string::npos) {
        std::filesystem::remove(file, ec);
        failure("Your loan request could not be queued for sending. Nothing was sent.");
        return false;
    }
    return true;
}

void sendRequest()
{
    const std::string typed = kLoanRequest.text(C::Amount);
    const double amount = loanAmountValue(typed);
    if (loanAmountAccepted(amount) && fileRequest(typed)) {
        kLoanRequest.setText(C::Rules, kReminder);
        gLeague.gLoanPrincipal = loanPrincipalOf(amount);
        gLeague.gLoanCashIn = gLeague.gLoanPrincipal;
        gLeague.gLoanPayment = loanOriginationFee(gLeague.gLoanPrincipal, surchargePercent());
        kTeamFinances.post(TeamFinancesControl::Form, kit::EvPosted, -1);
        kit::doEvents();
        setPendingSend(true, gLeagueAlias);
        if (gLoanConfirmPauseMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(gLoanConfirmPauseMs));
        kit::msgBox(form(), "Loan Request", "Your loan request is now on file.", "OK");
    }
    kit::formClose(form());
}

void exitButton(int cmsg)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText("EXIT");
        return;
    }
    officeExitPress(form(), kLoanRequest.id(C::Exit), cmsg);
    if (cmsg == kit::EvClick)
        sendRequest();
}

void load(int cmsg)
{
    switch (cmsg) {
    case kit::EvStarted:
        kLoanRequest.setText(C::Rules, rulesText());
        kLoanRequest.setText(C::Amount, "0");
        break;
    case kit::EvShown: kit::setFocus(form(), kLoanRequest.id(C::Amount)); break;
    default: break;
    }
}

void events(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<C>(cid)) {
    case C::Amount: break;
    case C::Cancel:
        if (cmsg == kit::EvClick)
            kit::formClose(form());
        break;
    case C::Exit: exitButton(cmsg); break;
    case C::Form: load(cmsg); break;
    default: break;
    }
}

} // namespace
} // namespace loan_request_cpp

std::string loanRequestFileName() { return team8(gLeague.gMyTeamName) + ".loa"; }

void FORM45_Display(const std::string& parent)
{
    using namespace loan_request_cpp;
    if (kit::formExists(form())) {
        // opened again while it is open: it is shown and comes to the front
        kit::formShow(form(), true);
        kit::formBringForward(form());
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(form(), "Loan Request", 0, 0, 40, 18.75, "CMR", parent);
}

WindowRoute loanRequestWindow()
{
    using namespace loan_request_cpp;
    return {kLoanRequest.name(), design, events, FORM45_Display};
}
