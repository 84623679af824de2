// The manager controls FORM4: the tab fill of the team rules applied to the
// window. The rules describe each layer as a model (texts, combos, sliders,
// boxes, enabled flags, colours, pictures); here the model meets the controls.
#include "engines/rules/layerfill.h"

#include "frame/globals.h"
#include "frame/settings.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "leaguedata/playerdb.h"
#include "platform/textvalue.h"
#include "server/sendqueue.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_tab_lineups_controls.h"
#include "windows/manager/manager_listpaint.h"
#include "windows/manager/manager_tab_draft.h"
#include "windows/manager/manager_tab_reserves.h"
#include "windows/manager/manager_tab_trades.h"
#include "windows/manager/manager_tab_waivers.h"

namespace {

constexpr int kRegularLayer = 1535;      // the draft planner's "Regular" box
constexpr int kSupplementalLayer = 1540; // and its "Supplemental" box

bool has(int control) { return kit::controlExists(kManagerControls.name(), control); }

bool checkedIfThere(int control) { return has(control) && kit::isChecked(kManagerControls.name(), control); }

bool isPictureFile(const std::string& file)
{
    const auto ends = [&](const char* tail) {
        const std::string t(tail);
        return file.size() >= t.size() && file.compare(file.size() - t.size(), t.size(), t) == 0;
    };
    return ends(".png") || ends(".jpg") || ends(".PNG") || ends(".JPG");
}

} // namespace

void applyLayerModel(const LayerModel& m)
{
    const std::string f = kManagerControls.name();
    for (const ControlColours& c : m.colours)
        if (has(c.control))
            kit::setColors(f, c.control, c.fore, c.back);
    for (const ControlCombo& c : m.combos) {
        if (!has(c.control))
            continue;
        kit::clearItems(f, c.control);
        for (const std::string& item : c.items)
            kit::addItem(f, c.control, item);
        kit::selectItem(f, c.control, c.selected);
    }
    for (const ControlSlider& s : m.sliders) {
        if (!has(s.control))
            continue;
        kit::setSliderRange(f, s.control, s.min, s.max);
        kit::setSliderValue(f, s.control, s.value);
    }
    for (const ControlFlag& c : m.checks)
        if (has(c.control))
            kit::setChecked(f, c.control, c.on);
    for (const ControlFlag& c : m.enabled)
        if (has(c.control))
            kit::enable(f, c.control, c.on);
    for (const ControlText& t : m.texts)
        if (t.control > 0 && has(t.control))
            kit::setText(f, t.control, t.text);
    for (const ControlText& p : m.pictures) {
        if (!has(p.control))
            continue;
        // a missing picture leaves its canvas cleared
        if (isPictureFile(p.text))
            sizeToCanvas_(f, p.control, nb_prog_loc + p.text, 0, "", "");
        else if (p.text.empty())
            kit::canvasClear(f, p.control);
    }
}

void form4LayerFill(int tab)
{
    LayerFillContext ctx;
    ctx.sendQueue = ftpSendQueue("get", "");
    ctx.autoOffers = settings("[AUTOOFFERS]", "", "L", 0);
    ctx.regularChecked = checkedIfThere(kRegularLayer);
    ctx.supplementalChecked = checkedIfThere(kSupplementalLayer);
    if (const auto& park = moduleServices().parkModelLookup; moduleReady(park))
        ctx.parkRowOf = [park](const ParkLookup& p) { return park(p.league, p.city, p.year, 0, 0, "", p.n); };
    ctx.firstSeasonOf = [](int simId) { return textToInt(getRecStr(simId, "FY")); };
    form4FitLayer(tab);
    applyLayerModel(Form4_LayerFill(tab, ctx));
    if (tab == 4)
        form4LineupDiagnosticRefresh(); // the rows of its list
    else if (tab == 5)
        form4ReserveLayerShown();
    else if (tab == 7)
        form4WaiverLayerShown();
    else if (tab == 8)
        draftPlannerFilled();
    else if (tab == 9)
        form4TradeLayerShown();
}
