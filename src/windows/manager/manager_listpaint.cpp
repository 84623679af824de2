// The manager controls FORM4: row painting of the tab lists that show
// reserve players, waiver players, claims and trade offers.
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

namespace {

std::string form() { return kManagerControls.name(); }

int listFont() { return gClassicSkin != 0 ? 780 : 781; }

kit::Colour colourOf(int number) { return static_cast<kit::Colour>(kit::colorValue(number)); }

} // namespace

void form4TextColours(int control)
{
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
    const std::string f = form();
    kit::lvSetColumns(f, control, header);
    setColumnAlignment(slot, header);
    kit::lvSetImageList(f, control, kStatusImageList);
    kit::lvSetOwnerDraw(f, control, true);
    int w = 0, h = 0;
    kit::textSize("XXX", listFont(), w, h);
    kit::lvSetRowHeight(f, control, static_cast<int>(1.25 * h));
    form4TextColours(control);
    listViewHeaderSubclass(f, control, slot);
    listViewHeaderRedraw(f, control);
}

void form4ListMeasure(int control)
{
    (void)control;
    const kit::OwnerMeasure* m = kit::ownerMeasure();
    if (!m)
        return;
    int w = 0, h = 0;
    kit::textSize("XXX", listFont(), w, h);
    kit::ownerMeasureAnswer(static_cast<int>(1.25 * h));
}

void form4ListPaint(int control, int slot, int indent)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    const std::string f = form();
    kit::Surface& s = *item->surface;
    const int row = item->item, H = item->height;
    const int fg = item->selected ? gListColors[4] : gListColors[0];
    const int bg = item->selected ? gListColors[5] : (row % 2 == 0 ? gListColors[1] : gListColors[2]);
    const int images = kit::lvImageList(f, control);
    const std::vector<std::string> cells = kit::lvRow(f, control, row);
    const std::vector<int> order = kit::lvColumnOrder(f, control);
    s.save();
    int x = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const int c = order[p];
        const int w = kit::lvColumnWidth(f, control, static_cast<int>(p));
        s.fill(x + 1, 1, x + w - 1, H, colourOf(bg));
        const int image = images >= 0 ? kit::lvCellImage(f, control, row, c) : -1;
        if (image >= 0) {
            const std::string pic = kit::imageListPicture(images, image);
            if (!pic.empty()) {
                const int top = (H - kStatusImageSize) / 2;
                s.picture(pic, x + (w - kStatusImageSize) / 2, top < 0 ? 0 : top, kStatusImageSize,
                          kStatusImageSize);
                kit::pictureFree(pic);
            }
        }
        const std::string text = c < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(c)] : std::string();
        if (!text.empty()) {
            const int a = slot >= 0 && slot <= 200 && c <= 200 ? gHeaderAlign.value(slot, c) : 0;
            kit::TextBox box;
            box.align = a == 2 ? kit::Align::Right : a == 1 ? kit::Align::Centre : kit::Align::Left;
            box.ellipsis = true;
            const int left = a == 0 ? x + indent : x + 1;
            s.save();
            s.clip(x, 0, x + w, H);
            s.text(left, 0, x + w - 2, H, text, colourOf(fg), listFont(), box);
            s.restore();
        }
        x += w;
    }
    s.restore();
}

namespace {

constexpr double kDesignWidth = 127, kDesignHeight = 47;
constexpr double kTabTop = 6.125, kTabBottom = 45.5, kFooter = 1.5;

std::map<int, std::map<int, kit::Place>>& designPlaces()
{
    static std::map<int, std::map<int, kit::Place>> places; // by layer, then control
    return places;
}

} // namespace

void form4RememberLayer(int layer, int first, int last)
{
    std::map<int, kit::Place>& places = designPlaces()[layer];
    places.clear();
    for (int id = first; id <= last; id += 5)
        if (kit::controlExists(form(), id))
            places[id] = kit::controlPlaceOf(form(), id);
}

void form4FitLayer(int layer)
{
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
