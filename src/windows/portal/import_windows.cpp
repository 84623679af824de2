// The league windows held over a result fetch: closed at its start, opened
// again where they stood at its end.
#include "windows/portal/import_windows.h"

#include <algorithm>

#include "frame/dispatch.h"
#include "kit/forms.h"
#include "platform/strings.h"
#include "windows/portal/main_window_controls.h"

namespace {

struct HeldWindow {
    std::string form;
    std::string opener; // the parent it was opened under ("" for none)
    kit::Place place;
};

std::vector<HeldWindow> gHeldWindows; // GUI thread only

bool listed(const std::vector<std::string>& names, const std::string& form)
{
    const std::string wanted = upperAscii(form);
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return upperAscii(n) == wanted; });
}

} // namespace

void holdLeagueWindows()
{
    std::vector<HeldWindow> held;
    // in the order of opening: an opener comes back before what it opened
    for (const std::string& form : kit::formNames())
        if (listed(leagueWindows(), form) && listed(reopenedAfterImportWindows(), form) && !kit::formIsPage(form))
            held.push_back({form, kit::formParent(form), kit::formPlaceOf(form)});
    for (const std::string& form : leagueWindows())
        kit::formClose(form);
    gHeldWindows = std::move(held);
}

void reopenHeldLeagueWindows()
{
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
        if (kit::formExists(h.form))
            kit::formPlace(h.form, h.place.column, h.place.row, h.place.width, h.place.height);
    }
}

void forgetHeldLeagueWindows() { gHeldWindows.clear(); }

std::vector<std::string> heldLeagueWindows()
{
    std::vector<std::string> names;
    for (const HeldWindow& h : gHeldWindows)
        names.push_back(h.form);
    return names;
}
