// What the financial disclosure, player contracts and franchise achievements
// pages share: renumbering a column and the pictures of painted cells.
#include "windows/reports/franchise_pages.h"

#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/pictures.h"
#include "ui/statusimages.h"

void renumberColumn(const std::string& form, int control, int column)
{
    kit::lvForEachRow(form, control, 0, kit::lvRowCount(form, control) - 1,
                      [column](int row, std::vector<std::string>& cells) {
                          if (static_cast<int>(cells.size()) <= column)
                              cells.resize(static_cast<size_t>(column) + 1);
                          cells[static_cast<size_t>(column)] = std::to_string(row + 1) + ".";
                      });
}

std::vector<PaintedCell> paintedCells(const std::string& form, int control)
{
    std::vector<PaintedCell> out;
    const std::vector<int> order = kit::lvColumnOrder(form, control);
    int x = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const int w = kit::lvColumnWidth(form, control, static_cast<int>(p));
        out.push_back({order[p], x, w});
        x += w;
    }
    return out;
}

void clearPaintedCell(const kit::OwnerDrawItem& item, const PaintedCell& cell)
{
    if (!item.surface)
        return;
    // the row painter's background: selected, else alternating (these lists have no TOTAL row)
    const int back = item.selected ? 534 : item.item % 2 == 0 ? 530 : 531;
    item.surface->fill(cell.x, 0, cell.x + cell.width, item.height - 1, kit::colorValue(back));
}

int paintCellPicture(const kit::OwnerDrawItem& item, const PaintedCell& cell, int image)
{
    const int x = cell.x + (cell.width - kStatusImageSize) / 2;
    const std::string picture = kit::imageListPicture(kStatusImageList, image);
    if (item.surface && !picture.empty()) {
        item.surface->picture(picture, x, (item.height - kStatusImageSize) / 2, kStatusImageSize, kStatusImageSize);
        kit::pictureFree(picture);
    }
    return x;
}
