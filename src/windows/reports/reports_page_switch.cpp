// The statistical reports window FORM31, its left column: the category list
// that switches the thirteen pages, the period and league selectors with the
// refills they ask of the pages, the exit button, and the painting of the
// owner-drawn selectors.
#include <array>
#include <functional>

#include "engines/stats/leaguetotal.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/mdi.h"
#include "kit/ownerdraw.h"
#include "server/leagueloader.h"
#include "ui/listview.h"
#include "ui/places.h"
#include "windows/reports/franchise_pages.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

namespace reports_page_switch_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

// page, item, title, period selector, league selector, league hidden, leaders area
constexpr std::array<ReportPageRow, kReportPages> kPages = {{
    {ReportPage::Schedule, "Schedule", "Schedules", false, false, false, false},
    {ReportPage::Team, "Team", "Team Reports", true, true, false, false},
    {ReportPage::Individual, "Individual", "Individual Player Reports", true, false, false, false},
    {ReportPage::Parks, "Parks", "Ball Park Stats", false, false, false, false},
    {ReportPage::Standings, "Standings", "League Standings", true, false, true, false},
    {ReportPage::Leaders, "Leaders", "Sortable Leaders' Stats", true, true, false, true},
    {ReportPage::Injuries, "Injuries", "Current Injuries", false, false, false, false},
    {ReportPage::News, "News", "League News", false, false, false, false},
    {ReportPage::Matchups, "Matchups", "Team Matchups", false, false, false, false},
    {ReportPage::Inning, "Inning", "Records By Inning", false, false, false, false},
    {ReportPage::Disclosure, "Disclosure", "Financial Disclosure", false, false, false, false},
    {ReportPage::Contracts, "Contracts", "Player Contracts", false, false, false, false},
    {ReportPage::Achievement, "Achievement", "Franchise Achievements", false, false, false, false},
}};

PressLook gExitPress;

// The pages whose lists are filled when first shown rather than at the
// opening, which shows the schedule: true until then.
std::array<bool, kReportPages + 1> gFillWhenShown{};
int gStandingsPeriod = 1; // the period the standings' rows are built for at their first showing

void fillOnFirstShowing(int page)
{
    if (page < 1 || page > kReportPages || !gFillWhenShown[static_cast<size_t>(page)])
        return;
    gFillWhenShown[static_cast<size_t>(page)] = false;
    switch (static_cast<ReportPage>(page)) {
    case ReportPage::Parks: Form31_ParksList_Fill(1); break;
    case ReportPage::Standings: standingsPageLoad(gStandingsPeriod); break;
    case ReportPage::Injuries: Form31_InjuryList_Fill(-1); break;
    case ReportPage::News: Form31_NewsCombo(kit::EvChange, W.selected(C::NewsCategory)); break;
    case ReportPage::Matchups: Form31_MatchupList_Fill(gMatchupTeam); break;
    case ReportPage::Inning: Form31_InningList_Fill(gInningState); break;
    case ReportPage::Disclosure: Form31_DisclosureList_Fill(gLeague.gMyTeam); break;
    case ReportPage::Contracts: Form31_ContractsList_Fill(gLeague.gMyTeam); break;
    case ReportPage::Achievement: Form31_AchievementList_Fill(gLeague.gMyTeam); break;
    default: break;
    }
}

void call(const std::function<void()>& fill)
{
    if (fill)
        fill();
}

// Shows the page: the item selected, the selectors as the page wants them,
// the title, the client area, and the page's layer.
void showPage(int page)
{
    const std::string f = W.name();
    reportPageFormMake(page, true);
    W.select(C::Category, page - 1);
    W.enable(C::Period, true);
    W.enable(C::League, true);
    W.show(C::League, true);
    if (page >= 1 && page <= kReportPages) {
        const ReportPageRow& row = reportPageRow(page);
        W.setText(C::Title, row.title);
        W.enable(C::Period, row.period);
        W.enable(C::League, row.league);
        if (row.leagueHidden)
            W.show(C::League, false);
        kit::mdiShowClient(f, row.leaders);
        if (row.page == ReportPage::Schedule)
            scheduleRepaint();
    }
    kit::displayLayer(f, page);
    fillOnFirstShowing(page);
}

} // namespace
} // namespace reports_page_switch_cpp

const ReportPageRow& reportPageRow(int page)
{
    using namespace reports_page_switch_cpp;
    return kPages[static_cast<size_t>(page >= 1 && page <= kReportPages ? page - 1 : 0)];
}

void reportPagesFillWhenShown()
{
    using namespace reports_page_switch_cpp;
    gFillWhenShown = {};
    gStandingsPeriod = gStatsScope;
    for (ReportPage page : {ReportPage::Parks, ReportPage::Standings, ReportPage::Injuries, ReportPage::News,
                            ReportPage::Matchups, ReportPage::Inning, ReportPage::Disclosure, ReportPage::Contracts,
                            ReportPage::Achievement})
        gFillWhenShown[static_cast<size_t>(page)] = true;
}

bool reportPageWaitsForShowing(ReportPage page)
{
    using namespace reports_page_switch_cpp;
    return gFillWhenShown[static_cast<size_t>(page)];
}

std::string reportCategoryItems()
{
    using namespace reports_page_switch_cpp;
    std::string out;
    for (const ReportPageRow& row : kPages)
        out += std::string(out.empty() ? "" : "|") + row.item;
    return out;
}

void Form31_CategoryList(int cmsg, int cval)
{
    using namespace reports_page_switch_cpp;
    if (cmsg == kit::EvCreating) {
        kit::setLoadText("T", reportCategoryItems());
    } else if (cmsg == kit::EvChange) {
        // the page switches on the posted page number, so any code may post
        // one; it runs after this handler, never inside it
        W.post(C::Category, kit::EvPosted, cval + 1);
    } else if (cmsg == kit::EvPosted) {
        showPage(cval);
    }
}

void Form31_PeriodCombo(int cmsg, int cval)
{
    using namespace reports_page_switch_cpp;
    if (cmsg != kit::EvChange || cval < 0)
        return;
    gStatsScope = cval;
    const ReportPageForms& p = reportPageForms();
    call(p.teamListsFill);
    call(p.playerPeriodListsFill);
    call(p.leadersFill);
    // the standings follow the period too: built now when already shown, else
    // for this period at their first showing
    gStandingsPeriod = gStatsScope;
    if (!gFillWhenShown[static_cast<size_t>(ReportPage::Standings)])
        standingsPagePeriodChanged();
}

void Form31_LeagueCombo(int cmsg, int cval)
{
    using namespace reports_page_switch_cpp;
    if (cmsg != kit::EvChange || cval < 0)
        return;
    // the scope follows the selector only: it returns to all teams when the window opens
    gReportScope = cval + 1;
    const ReportPageForms& p = reportPageForms();
    call(p.teamListsFill);
    call(p.leadersFill);
}

void Form31_ExitButton(int cid, int cmsg)
{
    using namespace reports_page_switch_cpp;
    pictureButtonPress(W.name(), cid, cmsg, gExitPress);
    if (cmsg == kit::EvClick)
        kit::formClose(W.name());
}

void Form31_SelectorMeasure(int font) { kit::ownerMeasureAnswer(reportSelectorHeight(font)); }

void Form31_SelectorDraw(StatisticalReportsControl control, int font)
{
    using namespace reports_page_switch_cpp;
    const SelectorLook look = control == C::League     ? SelectorLook::League
                              : control == C::Category ? SelectorLook::Category
                                                       : SelectorLook::Plain;
    drawReportSelectorItem(W.name(), W.id(control), font, look);
}
