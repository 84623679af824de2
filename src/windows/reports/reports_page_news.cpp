// The news page of the statistical reports window FORM31 (page 8): the
// category selector 190 and list 195 with every posting of the category in
// the league folder's "League_News.txt" (engines/reports/news_report.h),
// read anew at each choice, in descending order of the packet text. Rows
// are taller than the other report lists'; a click on a column title
// changes nothing.
#include "engines/reports/news_report.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess.h"
#include "platform/runtime_error.h"
#include "ui/listview.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

namespace reports_page_news_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

ReportList newsList()
{
    ReportList l;
    l.slot = 119;
    // the packet cell holds a category, a four-digit season and a set number
    // (" PER2027 1.234"): 14 columns hold it whole
    l.columns = "Packet{14}{L}|News Postings{200}{L}|{300}{L}";
    l.label = "31/10";
    l.keys = false;
    l.fitHeight = false;
    l.columnSort = false;
    return l;
}

NewsLeague leagueKind() { return newsLeagueOf(gLeague.gLgSchedule, gLeague.gCareerMode == 1); }

std::vector<std::string> newsLines()
{
    try {
        return newsFileLines(leagueFolderFile("League_News.txt"));
    } catch (const RunTimeError&) {
        return {}; // a league folder outside the data folder has no news
    }
}

} // namespace
} // namespace reports_page_news_cpp

void newsPageDesign()
{
    using namespace reports_page_news_cpp;
    kit::allowLoadingEvents(true);
    reportsPageControl(C::NewsList, kit::ControlKind::ListView, "Packet{8){L}|News Postings{600}{L}", 19.75, 8.375,
                       138.25, 37.125, static_cast<int>(ReportPage::News), "-OTV");
    Form31_NewsList_Fill(-1);
}

void Form31_NewsList_Events(int cmsg, int cval)
{
    using namespace reports_page_news_cpp;
    const std::string form = W.name();
    const int id = W.id(C::NewsList);
    switch (cmsg) {
    case kit::EvShown:
        kit::lvSetOwnerDraw(form, id, true);
        reportListEvents(form, id, newsList(), cmsg, cval);
        break;
    case kit::EvMeasureItem: kit::ownerMeasureAnswer(reportRowHeight(kReportListFont, 1 + gChartScale)); break;
    default: reportListEvents(form, id, newsList(), cmsg, cval); break;
    }
}

void Form31_NewsList_Fill(int selection)
{
    using namespace reports_page_news_cpp;
    if (selection < 0 || !W.exists(C::NewsList))
        return;
    const std::string form = W.name();
    const int id = W.id(C::NewsList);
    fillReportList(form, id, newsList(), selection, [&] {
        const std::vector<std::vector<std::string>> rows = newsRows(newsLines(), newsCode(leagueKind(), selection));
        kit::lvReserve(form, id, static_cast<int>(rows.size()));
        for (const std::vector<std::string>& row : rows)
            kit::lvAddRow(form, id, row); // newest result set first (newsRows)
    });
}

void Form31_NewsCombo(int cmsg, int cval)
{
    using namespace reports_page_news_cpp;
    if (cmsg != kit::EvChange && cmsg != kit::EvPosted)
        return;
    // "Please Select ..." keeps the list, but in a tournament league, where every item refills
    if (cval >= 1 || (cval == 0 && leagueKind() == NewsLeague::Tournament))
        Form31_NewsList_Fill(cval);
}
