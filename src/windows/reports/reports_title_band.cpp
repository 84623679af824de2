// The title band of the pennant race and playoff information windows.
#include "windows/reports/reports_title_band.h"

#include <cstdlib>

#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/ownerdraw.h"
#include "platform/strings.h"

void paintReportsTitleBand(const std::string& form, int label, const std::string& title, int background,
                           int textColour, kit::Align align)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface)
        return;
    kit::Surface& s = *item->surface;
    const std::string caption = kit::controlText(form, label);
    const size_t macro = caption.find("[[");
    if (macro != std::string::npos) {
        // "[[from,to,style]]": a band from one palette colour to the other, left to right
        const std::string inner = caption.substr(macro + 2, caption.find("]]", macro) - macro - 2);
        const int from = std::atoi(numberedField(inner, 1, ',').c_str());
        const int to = std::atoi(numberedField(inner, 2, ',').c_str());
        s.gradient(0, 0, item->width, item->height, kit::colorValue(from), kit::colorValue(to), false);
    } else {
        s.fill(0, 0, item->width, item->height, kit::colorValue(background));
    }
    kit::TextBox box;
    box.align = align;
    const int left = align == kit::Align::Left ? 6 : 0;
    s.text(left, 0, item->width, item->height, title, kit::colorValue(textColour), kit::controlFont(form, label), box);
}
