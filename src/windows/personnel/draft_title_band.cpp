// The title bands of the draft picks and draft results windows.
#include "windows/personnel/draft_title_band.h"

#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/ownerdraw.h"

void paintDraftTitleBand(const std::string& form, int label, int from, int to, int ink)
{
    const kit::OwnerDrawItem* d = kit::ownerDrawItem();
    if (!d || !d->surface)
        return;
    kit::Surface& s = *d->surface;
    s.gradient(0, 0, d->width, d->height, static_cast<kit::Colour>(kit::colorValue(from)),
               static_cast<kit::Colour>(kit::colorValue(to)), false);
    kit::TextBox box;
    box.align = kit::Align::Left;
    box.ellipsis = true;
    s.text(8, 0, d->width, d->height, kit::controlText(form, label), static_cast<kit::Colour>(kit::colorValue(ink)),
           kit::controlFont(form, label), box);
}
