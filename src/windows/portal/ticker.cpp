#include "windows/portal/ticker.h"

#include "frame/random.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/timers.h"
#include "engines/stats/newsflash.h"
#include "leaguedata/leaguearrays.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/main_window_controls.h"

namespace ticker_cpp {
namespace {

const char* const kMainForm = kMainWindow.formName();

std::string ownerTeamName()
{
    if (gLeague.gMyTeam >= 1 && gLeague.gMyTeam <= gLeague.gNumTeams)
        return gLeague.gTeamName.get(gLeague.gMyTeam);
    return "";
}

std::string entry(const StrArray<1>& list, int n) { return list.inBounds(n) ? list.get(n) : std::string(); }

} // namespace
} // namespace ticker_cpp

bool newsTicker(int intervalMs)
{
    using namespace ticker_cpp;
    if (!kit::formExists(kMainForm))
        return false;
    mwcRandom(1);
    kit::timerStart(kMainForm, kNewsTickerTimer, intervalMs > 0 ? intervalMs : 1);
    return true;
}

void newsTickerStop()
{
    using namespace ticker_cpp;
    kit::timerStop(kMainForm, kNewsTickerTimer);
}

bool newsTickerRunning()
{
    using namespace ticker_cpp;
    return kit::timerRunning(kMainForm, kNewsTickerTimer);
}

std::string newsTickerTickWith(const std::function<int(int low, int high)>& draw)
{
    using namespace ticker_cpp;
    const int news = gNewsFlashCount, tips = gTipsCount, team = gTickerList3Count;
    const int total = news + tips + team;
    if (total < 1)
        return "";
    std::string shown;
    // Each empty tip is drawn again; a list of nothing but empty tips would
    // otherwise hold the GUI thread for ever.
    for (int tries = 0; tries <= total && shown.empty(); ++tries) {
        const int n = draw(1, total);
        if (n <= news) {
            shown = entry(gNewsFlash, n);
            break;
        }
        if (n <= news + tips) {
            shown = entry(gTips, n - news);
            continue;
        }
        shown = ownerTeamName() + " News: " + entry(gTickerList3, n - news - tips);
    }
    if (!shown.empty())
        kDashboard.setText(DashboardControl::NewsThread, shown);
    return shown;
}

std::string newsTickerTick()
{
    return newsTickerTickWith([](int low, int high) { return static_cast<int>(mwcRandomBetween(low, high)); });
}
