// The owner-drawn look of the main window's league and team selectors.
#include <cmath>

#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/ownerdraw.h"
#include "windows/portal/leagueswitch.h"

namespace leagueswitch_draw_cpp {
namespace {

constexpr int kSelectedFill = 15;
constexpr int kItemFill = 102;
constexpr int kFrame = 7;
constexpr int kSelectedText = 0;
constexpr int kItemText = 32;

void measure(int font)
{
    int item = -1, width = 0;
    if (kit::ownerMeasureAsked(item, width))
        kit::ownerMeasureAnswer(selectorItemHeight(font));
}

// Paints the item the kit asks for; the closed combo shows its own text when closedShowsText is true, else its selected item.
void draw(const std::string& form, int control, int cval, int font, bool closedShowsText)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    SelectorItem shown;
    shown.selected = item->selected;
    if (cval >= 0) {
        shown.text = kit::itemText(form, control, cval);
    } else if (closedShowsText) {
        shown.text = kit::controlText(form, control);
    } else {
        const int selected = kit::selectedIndex(form, control);
        if (selected >= 0)
            shown.text = kit::itemText(form, control, selected);
    }
    selectorItemPaint(*item->surface, item->width, item->height, shown, font);
}

} // namespace
} // namespace leagueswitch_draw_cpp

int selectorItemHeight(int font)
{
    int width = 0, height = 0;
    kit::textSize("XXX", font, width, height);
    return static_cast<int>(std::lround(1.4 * height));
}

void selectorItemPaint(kit::Surface& s, int width, int height, const SelectorItem& item, int font)
{
    using namespace leagueswitch_draw_cpp;
    const kit::Colour fill = kit::colorValue(item.selected ? kSelectedFill : kItemFill);
    s.fill(0, 0, width, height, fill);
    s.outline(0, 0, width, height, kit::colorValue(kFrame));
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, width, height, item.text, kit::colorValue(item.selected ? kSelectedText : kItemText), font, box);
}

void Form2_LeagueItemMeasure(int, int font)
{
    using namespace leagueswitch_draw_cpp;
    measure(font);
}
void Form2_TeamItemMeasure(int, int font)
{
    using namespace leagueswitch_draw_cpp;
    measure(font);
}

void Form2_LeagueItemDraw(const std::string& form, int control, int cval, int font)
{
    using namespace leagueswitch_draw_cpp;
    draw(form, control, cval, font, true);
}

void Form2_TeamItemDraw(const std::string& form, int control, int cval, int font)
{
    using namespace leagueswitch_draw_cpp;
    draw(form, control, cval, font, false);
}
