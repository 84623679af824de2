// The league windows held over a result fetch: closed at its start, opened
// again where they stood at its end.
#include "windows/portal/import_windows.h"

#include <algorithm>
#include <utility>

#include "frame/dispatch.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "platform/strings.h"
#include "windows/portal/main_window_controls.h"

namespace import_windows_cpp {
namespace {

struct HeldWindow {
    std::string form;
    std::string opener; // the parent it was opened under ("" for none)
    kit::Place place;
    std::vector<std::pair<int, int>> tabs; // each tab strip and the tab it showed
};

std::vector<HeldWindow> gHeldWindows; // GUI thread only

bool listed(const std::vector<std::string>& names, const std::string& form)
{
    const std::string wanted = upperAscii(form);
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return upperAscii(n) == wanted; });
}

std::vector<std::pair<int, int>> shownTabs(const std::string& form)
{
    std::vector<std::pair<int, int>> tabs;
    for (int id : kit::controlsOfKind(form, kit::ControlKind::TabStrip))
        tabs.emplace_back(id, kit::selectedIndex(form, id));
    return tabs;
}

// Each tab strip shows its tab again as the owner's click would (event 6
// with the tab), so the window fills it. A tab strip made only as another
// tab shows (a tab's own strip) is met on the second round.
void showTabsAgain(const std::string& form, const std::vector<std::pair<int, int>>& tabs)
{
    for (int round = 0; round < 2; ++round)
        for (const auto& [id, tab] : tabs) {
            if (!kit::formExists(form))
                return;
            if (!kit::controlExists(form, id) || tab < 0 || tab >= kit::itemCount(form, id) ||
                kit::selectedIndex(form, id) == tab)
                continue;
            kit::selectItem(form, id, tab);
            kit::send(form, id, kit::EvChange, tab);
        }
}

} // namespace
} // namespace import_windows_cpp

void holdLeagueWindows(const std::vector<std::string>& keptOpen)
{
    using namespace import_windows_cpp;
    std::vector<HeldWindow> held;
    // in the order of opening: an opener comes back before what it opened
    for (const std::string& form : kit::formNames())
        if (listed(leagueWindows(), form) && listed(reopenedAfterImportWindows(), form) && !kit::formIsPage(form) &&
            !listed(keptOpen, form))
            held.push_back({form, kit::formParent(form), kit::formPlaceOf(form), shownTabs(form)});
    for (const std::string& form : leagueWindows())
        if (!listed(keptOpen, form))
            kit::formClose(form);
    gHeldWindows = std::move(held);
}

void reopenHeldLeagueWindows()
{
    using namespace import_windows_cpp;
    std::vector<HeldWindow> held = std::move(gHeldWindows);
    gHeldWindows.clear();
    if (!kit::formExists(kMainWindow.formName()))
        return;
    for (const HeldWindow& h : held) {
        // opened meanwhile (the new day's sim alerts), or its opener stayed closed
        if (kit::formExists(h.form) || (!h.opener.empty() && !kit::formExists(h.opener)))
            continue;
        const WindowRoute* route = findWindowRoute(h.form);
        if (!route || !route->display)
            continue;
        route->display(h.opener);
        if (!kit::formExists(h.form))
            continue;
        kit::formPlace(h.form, h.place.column, h.place.row, h.place.width, h.place.height);
        showTabsAgain(h.form, h.tabs);
        // where the owner left it: in front of the main window, active (in
        // the order of opening, what a window opened comes before it)
        kit::formBringForward(h.form);
    }
}

void forgetHeldLeagueWindows()
{
    using namespace import_windows_cpp;
    gHeldWindows.clear();
}

std::vector<std::string> heldLeagueWindows()
{
    using namespace import_windows_cpp;
    std::vector<std::string> names;
    for (const HeldWindow& h : gHeldWindows)
        names.push_back(h.form);
    return names;
}
