// The painters of the report pages' owner-drawn combo boxes and tab strips.
#include "windows/reports/report_painters.h"

#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/ownerdraw.h"
#include "platform/strings.h"
#include "ui/listview.h"

namespace report_painters_cpp {
namespace {

// One combo item: its paper, its ink by state, and the text as placed.
void comboItem(const std::string& form, int control, int font, kit::Align align, const std::string& lead)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    paintComboItem(*item->surface, *item, lead + kit::itemText(form, control, item->item), font, align);
}

} // namespace
} // namespace report_painters_cpp

void Form33_SplitCombo_Measure(int font) { kit::ownerMeasureAnswer(reportSelectorHeight(font)); }

void Form33_SplitCombo_Draw(const std::string& form, int control, int font)
{
    using namespace report_painters_cpp;
    comboItem(form, control, font, kit::Align::Centre, "");
}

void Form33_PlayerSearch_Draw(const std::string& form, int control, int font)
{
    using namespace report_painters_cpp;
    comboItem(form, control, font, kit::Align::Left, " ");
}

std::string tabCaption(const std::string& captions, int index)
{
    return index < 0 ? std::string() : numberedField(captions, index + 1, '|');
}

void paintComboItem(kit::Surface& s, const kit::OwnerDrawItem& item, const std::string& text, int font,
                    kit::Align align)
{
    if (item.item < 0)
        return;
    s.save();
    s.fill(0, 0, item.width, item.height, kit::colorValue(item.selected ? 522 : 526));
    const int ink = item.disabled || item.grayed ? 525 : item.selected ? 521 : 520;
    kit::TextBox box;
    box.align = align;
    s.text(0, 0, item.width, item.height, text, kit::colorValue(ink), font, box);
    s.restore();
}

void Form33_Tabs_Draw(int font, const std::string& captions, int orientation)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (item && item->surface)
        paintTab(*item->surface, *item, font, captions, orientation);
}

void paintTab(kit::Surface& s, const kit::OwnerDrawItem& item, int font, const std::string& captions, int orientation)
{
    if (item.item < 0)
        return;
    const int W = item.width, H = item.height;
    s.save();
    const int paper = item.selected ? 536 : 534;
    s.fill(0, 0, W, H, kit::colorValue(paper));
    s.line(W - 2, 3, W - 2, H - 4, kit::colorValue(532));
    if (item.selected)
        s.fill(2, H - 2, W - 2, H, kit::colorValue(524));
    kit::TextBox box;
    box.align = kit::Align::Centre;
    box.direction = orientation == 1 || orientation == 2 ? orientation : 0; // the kit's two vertical directions
    s.text(0, 0, W, H, tabCaption(captions, item.item), kit::colorValue(paper + 1), font, box);
    s.restore();
}

void Form33_Tabs_EraseBackground(int& cancel)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    paintTabBackground(*item->surface, item->width, item->height);
    cancel = 1;
}

void paintTabBackground(kit::Surface& s, int width, int height)
{
    s.save();
    s.fill(0, 0, width, height, kit::colorValue(530));
    s.restore();
}
