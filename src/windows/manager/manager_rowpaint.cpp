// The manager controls FORM4: the row painting its owner-drawn lists share.
#include "windows/manager/manager_rowpaint.h"

#include <algorithm>
#include <vector>

#include "frame/skins.h"
#include "frame/startup.h"
#include "kit/cursors.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "ui/listview.h"

int form4ListFont() { return gClassicSkin != 0 ? 780 : 781; }

int form4RowHeight()
{
    int w = 0, h = 0;
    kit::textSize("XXX", form4ListFont(), w, h);
    return static_cast<int>(1.25 * h);
}

void form4RowMeasure() { kit::ownerMeasureAnswer(form4RowHeight()); }

void form4RowPaint(const std::string& form, int control, const RowPaintStyle& style)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const int row = item->item, H = item->height;
    // text, even and odd grounds, selected text and ground
    const int ink = item->selected ? gListColors[3] : gListColors[0];
    const int paper = item->selected ? gListColors[4] : (row % 2 == 0 ? gListColors[1] : gListColors[2]);
    const bool whole = gListStyle == "Double";
    const int font = form4ListFont();
    const std::vector<std::string> cells = kit::lvRow(form, control, row);
    const std::vector<int> order = kit::lvColumnOrder(form, control);
    const int images = kit::lvImageList(form, control);
    s.save();
    int x = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const int column = order[p];
        const int w = kit::lvColumnWidth(form, control, static_cast<int>(p));
        if (whole)
            s.fill(x, 0, x + w, H, kit::colorValue(paper));
        else
            s.fill(x + 1, 1, x + w - 1, H, kit::colorValue(paper));
        const RowCell cell{row, column, x, w, H};
        if (style.extra)
            style.extra(s, cell);
        int left = x;
        const int image = images >= 0 ? kit::lvCellImage(form, control, row, column) : -1;
        const std::string picture = image >= 0 ? kit::imageListPicture(images, image) : std::string();
        if (!picture.empty()) {
            int pw = 0, ph = 0;
            kit::pictureSize(picture, pw, ph);
            s.picture(picture, x + 1, style.imageTop >= 0 ? style.imageTop : (H - ph) / 2);
            kit::pictureFree(picture);
            left = x + 1 + pw;
        }
        const std::string text =
            column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : "";
        if (!text.empty() && w > 0) {
            const auto [box, l, r] =
                headerAlignedPlace(style.headerSlot, column, left, x + w, style.leftIndent, style.rightIndent);
            s.save();
            s.clip(x, 0, x + w, H);
            s.text(l, 0, r, H, text, kit::colorValue(ink), font, box);
            s.restore();
        }
        x += w;
    }
    s.restore();
}

int form4ListPointer(const std::string& form, int control, int x, const std::vector<int>& byColumn, int further)
{
    if (gCustomPointers != 1)
        return 0;
    int right = 0, pointer = further;
    for (size_t p = 0; p < byColumn.size(); ++p) {
        right += kit::lvColumnWidth(form, control, static_cast<int>(p));
        if (x < right) {
            pointer = byColumn[p];
            break;
        }
    }
    kit::setCursor(form, control, pointer);
    return pointer;
}

void form4ActiveRosterBarPaint(const std::string& form, int control, const std::string& text)
{
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (!d || !d->surface)
        return;
    kit::Surface& s = *d->surface;
    const kit::Colour ground = kit::colorValue(102);
    s.gradient(0, 0, d->width, d->height, ground, kit::colourMean(ground, kit::rgb(0, 0, 0)));
    const int font = kit::controlFont(form, control);
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, d->width, d->height, text, kit::colorValue(15), font, box);
}
