// The manager controls FORM4: the set-up of the lists, text boxes and layer
// places of the reserve roster, waiver wire and trade offers tabs.
#include "windows/manager/manager_listpaint.h"

#include <algorithm>
#include <map>
#include <vector>

#include "frame/skins.h"
#include "kit/draw.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "ui/listview.h"
#include "ui/statusimages.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_rowpaint.h"

namespace manager_listpaint_cpp {
namespace {

std::string form() { return kManagerControls.name(); }

} // namespace
} // namespace manager_listpaint_cpp

void form4TextColours(int control)
{
    using namespace manager_listpaint_cpp;
    if (!kit::colorDefined(500))
        kit::defineColor(500, 226, 216, 188);
    if (!kit::colorDefined(501))
        kit::defineColor(501, 52, 42, 30);
    if (gClassicSkin != 0)
        kit::setColors(form(), control, 501, 500);
    else
        kit::setColors(form(), control, 711, 710);
}

void form4ListSetUp(int control, int slot, const std::string& header)
{
    using namespace manager_listpaint_cpp;
    const std::string f = form();
    kit::lvSetColumns(f, control, header);
    setColumnAlignment(slot, header);
    kit::lvSetImageList(f, control, kStatusImageList);
    kit::lvSetOwnerDraw(f, control, true);
    kit::lvSetRowHeight(f, control, form4RowHeight());
    form4TextColours(control);
    listViewHeaderSubclass(f, control, slot);
    listViewHeaderRedraw(f, control);
}

void form4ListMeasure(int control)
{
    (void)control;
    form4RowMeasure();
}

void form4ListPaint(int control, int slot, int indent)
{
    using namespace manager_listpaint_cpp;
    RowPaintStyle style;
    style.headerSlot = slot;
    style.leftIndent = indent;
    form4RowPaint(form(), control, style);
}

namespace manager_listpaint_cpp {
namespace {

constexpr double kDesignWidth = 127, kDesignHeight = 47;
constexpr double kTabTop = 6.125, kTabBottom = 45.5, kFooter = 1.5;

std::map<int, std::map<int, kit::Place>>& designPlaces()
{
    static std::map<int, std::map<int, kit::Place>> places; // by layer, then control
    return places;
}

} // namespace
} // namespace manager_listpaint_cpp

void form4RememberLayer(int layer, int first, int last)
{
    using namespace manager_listpaint_cpp;
    std::map<int, kit::Place>& places = designPlaces()[layer];
    places.clear();
    for (int id = first; id <= last; id += 5)
        if (kit::controlExists(form(), id))
            places[id] = kit::controlPlaceOf(form(), id);
}

void form4FitLayer(int layer)
{
    using namespace manager_listpaint_cpp;
    const auto it = designPlaces().find(layer);
    if (it == designPlaces().end())
        return;
    const kit::Place window = kit::formPlaceOf(form());
    const double w = std::max(kDesignWidth, window.width), h = std::max(kDesignHeight, window.height);
    const double sx = w / kDesignWidth;
    const double sy = (h - kFooter - kTabTop) / (kTabBottom - kTabTop);
    for (const auto& [id, p] : it->second)
        if (kit::controlExists(form(), id))
            kit::controlPlace(form(), id, p.column * sx, kTabTop + (p.row - kTabTop) * sy, p.width * sx,
                              p.height * sy);
}

void form4FitLayers()
{
    using namespace manager_listpaint_cpp;
    for (const auto& [layer, places] : designPlaces())
        form4FitLayer(layer);
}
