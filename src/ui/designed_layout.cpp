#include "ui/designed_layout.h"

#include "kit/controls.h"

DesignedLayout recordDesignedLayout(const std::string& form, const std::vector<int>& controls)
{
    DesignedLayout layout;
    layout.size = kit::formPlaceOf(form);
    for (int c : controls)
        layout.places.push_back({c, kit::controlPlaceOf(form, c)});
    return layout;
}

void spreadDesignedLayout(const std::string& form, const DesignedLayout& layout,
                          const std::function<bool(int control)>& keepSize,
                          const std::function<bool(int control)>& keepHeight)
{
    const kit::Place now = kit::formPlaceOf(form);
    if (layout.size.width <= 0 || layout.size.height <= 0 || now.width <= 0 || now.height <= 0)
        return;
    const double sx = now.width / layout.size.width, sy = now.height / layout.size.height;
    for (const DesignedPlace& d : layout.places) {
        const kit::Place& p = d.place;
        const bool fixed = keepSize && keepSize(d.control);
        const bool line = fixed || (keepHeight && keepHeight(d.control));
        kit::controlPlace(form, d.control, p.column * sx, p.row * sy, fixed ? p.width : p.width * sx,
                          line ? p.height : p.height * sy);
    }
}
