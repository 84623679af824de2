// The manager controls FORM4, leaving it: the exit gate run by the exit
// button, the lineup check that every way out of the window makes, and what
// the rule check's ABORT does to the windows.
#include "engines/rules/draft.h"
#include "engines/rules/lineupcheck.h"
#include "engines/rules/lineupplan.h"
#include "engines/rules/lineupview.h"
#include "engines/rules/waivercheck.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "server/buildcheck.h"
#include "server/newresultlist.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "ui/places.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_controls_state.h"
#include "windows/manager/lineup_visualizer.h"
#include "windows/manager/manager_tabs.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/portal/diagnostic_abort.h"
#include "windows/portal/main_window_controls.h"

namespace manager_controls_gate_cpp {
namespace {

using C = ManagerControlsControl;

constexpr int kDraftLimitsAuto = 1680; // the draft planner's "Automate Draft Limits" box

struct ExitPress {
    int left = 0, top = 0, saved = 0, down = 0;
};
ExitPress gExitPress;

int countOf(const std::string& text, const std::string& word)
{
    if (word.empty())
        return 0;
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++n;
    return n;
}

bool failed(const std::string& ruleText) { return fieldOfText(ruleText, 2, '|') == "FAIL"; }

// The first personnel window that is open and visible is asked to close.
bool closePersonnelWindow()
{
    for (const DiagnosticPost& p : diagnosticAbortPlan().windowPosts)
        if (kit::formExists(p.form) && kit::formVisible(p.form)) {
            kit::post(p.form, p.control, kit::EvPosted, -1);
            return true;
        }
    return false;
}

bool rulesApply()
{
    const LeagueData& d = gLeague;
    const std::string phase = d.gLeagueSetting.get(1);
    if (countOf(phase, "dates") == 1)
        return true;
    if (countOf(phase, "playoffs") == 1 && d.gMyTeam >= 1 &&
        countOf(d.gLeagueInfo.get(1), d.gTeamName.get(d.gMyTeam)) == 1)
        return true;
    return d.gCustomLeague == 1;
}

// The planner shown on the plan that failed: the first failing daily row the
// planner offers (a failing split plan shows in the split columns whatever
// the row), filled, with the diagnostic's verdict.
void showFailingLineup(const LineupDiagnosticResult& check)
{
    for (int row : check.failedDailyRows)
        if (row >= 0 && row <= kLastStoredDailyRow) {
            gLineupPlanDay = row;
            break;
        }
    form4ShowTab(static_cast<int>(ManagerTabLayer::Lineups));
    postLineupPlan(kDailyPlanCode);
}

void runExitGate()
{
    const std::string f = kManagerControls.name();
    if (closePersonnelWindow())
        return;
    if (!form4NewerResultsCheck())
        return;
    if (rulesApply()) {
        static constexpr struct {
            int mode, tab;
        } kRules[] = {{2, 1}, {1, 2}, {3, 3}};
        for (const auto& rule : kRules) {
            bool aborted = false;
            const std::string text = form4Diagnostics(rule.mode, aborted);
            if (aborted)
                return;
            if (failed(text)) {
                form4ShowTab(rule.tab);
                return;
            }
        }
        if (!form4LineupCheck())
            return;
        if (failed(waiverDiagnostic(0).text)) {
            kit::msgBox(f, "Waiver Diagnostic",
                        "The waiver diagnostic found a problem. Make sure you specify the maximum players you "
                        "want for each pool.",
                        "OK");
            // whatever closed the box, the owner fixes the claims first
            form4ShowTab(7);
            return;
        }
    } else if (!form4LineupCheck()) {
        return; // a failing daily lineup, which the closing could not keep
    }
    if (countOf(gLeague.gLeagueSetting.get(1), "draft") == 1) {
        const bool autoBox = kit::controlExists(f, kDraftLimitsAuto) && kit::isChecked(f, kDraftLimitsAuto);
        if (failed(draftLimitsCheck(autoBox, "").text)) {
            kit::msgBox(f, "Draft Diagnostic",
                        "The draft diagnostic found a problem. Make sure you have your pool limits set high enough "
                        "to get the players on your card.",
                        "OK");
            form4ShowTab(8);
            return;
        }
    }
    kit::formClose(f);
}

} // namespace
} // namespace manager_controls_gate_cpp

bool form4NewerResultsCheck()
{
    const std::string f = kManagerControls.name();
    if (!kit::formExists(f) || gLeagueAlias.empty())
        return true;
    const bool newer = newResultsListed(gNewResultLeagues, gLeagueAlias) ||
                       ftpSendQueue("get", "").find('Z') != std::string::npos;
    if (!newer || !form4ChangedSinceSnapshot())
        return true;
    // the window in front of the one the owner is leaving from: the box is about it
    openManagerControls();
    const std::string answer = kit::msgBox(
        f, kNewerResultsTitle,
        "Newer sim results are waiting on the server for the " + gLeagueAlias +
            " league. The league records only changes made from its latest results, so the changes you made in "
            "Manager Controls cannot be sent, and getting the latest results replaces them. Choose Stay to keep "
            "this window open with your changes (note them, then get the latest results and make them again), or "
            "Leave to close it without keeping them.{!}",
        "Stay|Leave");
    if (answer != "Leave")
        return false; // "Stay", or the box put away: nothing is lost
    form4PutBackWhatIsStored();
    return true;
}

bool form4LineupCheck()
{
    using namespace manager_controls_gate_cpp;
    const std::string f = kManagerControls.name();
    if (!form4NewerResultsCheck())
        return false;
    if (!kit::formExists(f))
        return true;
    // Outside the phases the team rules hold in, the plans are not checked,
    // but a daily lineup that fails is still one the closing cannot keep: the
    // owner is asked about it all the same, never told after it is gone
    const bool rules = rulesApply();
    const LineupDiagnosticResult check = lineupDiagnostic(false, 0);
    if (rules ? !failed(check.text()) : check.failedDailyRows.empty())
        return true;
    // the window in front of the one the owner is leaving from: the box is about it
    openManagerControls();
    const std::string answer = kit::msgBox(
        f, "Lineup Diagnostic",
        std::string("The lineup diagnostic checker found problems with your current lineup plan. You can "
                    "either fix the problems now, ") +
            "or allow your lineup plan to default to Sim-Generated, losing any incomplete Daily-Plan lineups.",
        "Fix|Sim-Generated");
    if (answer != "Sim-Generated") {
        // "Fix", or the box closed without an answer: the owner stays
        if (kit::formExists(f))
            showFailingLineup(check);
        return false;
    }
    // the failing daily plans go; the split plan stays in force unless it fails itself
    if (letFailingPlansDefault(gLeague, check.failedDailyRows, rules && check.splitFailed) &&
        kLineupPlanner.exists(LineupControl::SimGenerated))
        kLineupPlanner.setChecked(LineupControl::SimGenerated, true);
    form4State().unfinishedPlansAccepted = true;
    return true;
}

std::string form4Diagnostics(int mode, bool& aborted)
{
    aborted = false;
    const DiagnosticsResult r = diagnostics(mode, 1, 0);
    if (!r.ask)
        return r.text;
    std::string buttons;
    for (const std::string& b : r.buttons)
        buttons += (buttons.empty() ? "" : "|") + b;
    const std::string answer = kit::msgBox(kManagerControls.name(), r.title, r.question, buttons);
    if (answer == "ABORT") {
        applyDiagnosticAbort(r.abort);
        aborted = true;
    }
    // "OK, I'LL FIX!" or a box closed without an answer: the owner stays to fix it
    return r.text;
}

void applyDiagnosticAbort(const DiagnosticAbort& abort)
{
    const DiagnosticAbortPlan plan = diagnosticAbortPlan();
    gDiagFailed = 1;
    for (const DiagnosticPost& p : plan.windowPosts)
        if (!p.onlyWhenOpenAndVisible || (kit::formExists(p.form) && kit::formVisible(p.form)))
            kit::post(p.form, p.control, kit::EvPosted, -1);
    kit::formClose(plan.unloadForm);
    setStatusLog(abort.statusLog);
    if (kit::formExists(plan.lampForm)) {
        kit::show(plan.lampForm, plan.lampControl, true);
        kit::setColors(plan.lampForm, plan.lampControl, plan.lampColour, -1);
    }
    kit::post(plan.statusPost.form, plan.statusPost.control, kit::EvPosted, -1);
    gDiagFailed = 0;
}

void Form4_ExitButton(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace manager_controls_gate_cpp;
    (void)cval;
    (void)cancel;
    pictureButtonPress(kManagerControls.name(), cid, cmsg, gExitPress.left, gExitPress.top, gExitPress.saved,
                       gExitPress.down);
    if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
        runExitGate();
}
