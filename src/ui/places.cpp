// Window places, pressed picture buttons and rich-text links.
#include "ui/places.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "frame/skins.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/msgbox.h"
#include "kit/richtext.h"
#include "kit/units.h"
#include "ui/module_services.h"

namespace {

std::mutex gLimitsMutex; // guards gLimits
PlaceLimits gLimits;

double numberOf(const std::string& text)
{
    // a stored value that is not a number reads as 0
    const char* s = text.c_str();
    while (*s == ' ')
        ++s;
    char* end = nullptr;
    double v = std::strtod(s, &end);
    return end == s ? 0.0 : v;
}

bool blank(const std::string& s)
{
    return s.find_first_not_of(' ') == std::string::npos;
}

} // namespace

void setPlaceLimits(const PlaceLimits& limits)
{
    std::lock_guard lock(gLimitsMutex);
    gLimits = limits;
}

PlaceLimits placeLimits()
{
    std::lock_guard lock(gLimitsMutex);
    return gLimits;
}

FrameExtents formFrameExtents()
{
    const kit::FrameMargins m = kit::formFrameMargins();
    return {kit::pixelsToColumns(m.left), kit::pixelsToRows(m.top), kit::pixelsToColumns(m.right),
            kit::pixelsToRows(m.bottom)};
}

FormPlace clampFormPlace(FormPlace p, double maxWidth, double maxHeight, const PlaceLimits& l, const FrameExtents& frame)
{
    const double frameWidth = frame.left + frame.right, frameHeight = frame.top + frame.bottom;
    p.width = std::min(std::max(p.width, l.minWidth), maxWidth);
    p.height = std::min(std::max(p.height, l.minHeight), maxHeight);
    // the stored size where the window stands in the work area with its
    // frame; smaller where it cannot, never below the minimum
    if (p.width + frameWidth > l.workWidth)
        p.width = std::max(l.minWidth, l.workWidth - frameWidth);
    if (p.height + frameHeight > l.workHeight)
        p.height = std::max(l.minHeight, l.workHeight - frameHeight);
    if (p.x < 0)
        p.x = 0;
    if (p.y < 0)
        p.y = 0;
    if (p.x + p.width + frameWidth > l.workWidth)
        p.x = l.workWidth - p.width - frameWidth;
    if (p.y + p.height + frameHeight > l.workHeight)
        p.y = l.workHeight - p.height - frameHeight;
    if (p.x < 0)
        p.x = 0;
    if (p.y < 0)
        p.y = 0;
    return p;
}

std::string placeNumberText(double value)
{
    char buf[48];
    if (value < 0)
        std::snprintf(buf, sizeof buf, "-%06.2f", -value);
    else
        std::snprintf(buf, sizeof buf, "%06.2f", value);
    return buf;
}

void formSizeSave(const std::string& form, const std::string& sizeKey, const std::string& placeKey, double maxWidth,
                  double maxHeight)
{
    // saved while the form is open or handling its unloading
    if ((!kit::formExists(form) && !kit::formClosing(form)) || kit::formMinimised(form))
        return;
    kit::Place k = kit::formPlaceOf(form);
    FormPlace p =
        clampFormPlace({k.column, k.row, k.width, k.height}, maxWidth, maxHeight, placeLimits(), formFrameExtents());
    uiSettingWrite(sizeKey, placeNumberText(p.width) + "x" + placeNumberText(p.height), "G");
    uiSettingWrite(placeKey, placeNumberText(p.x) + "," + placeNumberText(p.y), "G");
}

void formSizeRestore(const std::string& form, const std::string& sizeKey, const std::string& placeKey,
                     double maxWidth, double maxHeight)
{
    const PlaceLimits l = placeLimits();
    const FrameExtents frame = formFrameExtents();
    FormPlace p{0, 0, l.minWidth, l.minHeight};
    std::string size = uiSettingRead(sizeKey, "G");
    if (!blank(size)) {
        size_t x = size.find('x');
        p.width = numberOf(size.substr(0, x));
        p.height = x == std::string::npos ? 0 : numberOf(size.substr(x + 1));
    }
    kit::formSetMinMax(form, l.minWidth, l.minHeight, maxWidth, maxHeight);
    std::string place = uiSettingRead(placeKey, "G");
    if (!blank(place)) {
        size_t comma = place.find(',');
        p.x = numberOf(place.substr(0, comma));
        p.y = comma == std::string::npos ? 0 : numberOf(place.substr(comma + 1));
    }
    // "0,0", in the mask too ("000.00,000.00"), is no stored place
    if (p.x != 0 || p.y != 0) {
        p = clampFormPlace(p, maxWidth, maxHeight, l, frame);
        kit::formPlace(form, p.x, p.y, p.width, p.height);
    } else {
        // no stored place (a first opening): centred in the work area, as a
        // window manager would place it, and where it stands without one
        p = clampFormPlace({0, 0, p.width, p.height}, maxWidth, maxHeight, l, frame);
        p.x = std::max(0.0, (l.workWidth - p.width - frame.left - frame.right) / 2);
        p.y = std::max(0.0, (l.workHeight - p.height - frame.top - frame.bottom) / 2);
        kit::formPlace(form, p.x, p.y, p.width, p.height);
    }
}

FormPlace centredOver(const std::string& over, double width, double height)
{
    const PlaceLimits l = placeLimits();
    double x = (l.workWidth - width) / 2, y = (l.workHeight - height) / 2;
    if (!over.empty() && kit::formExists(over)) {
        // (a child in a client area, the dashboard, where it stands on the screen)
        const kit::Place o = kit::formScreenPlaceOf(over);
        x = o.column + (o.width - width) / 2;
        y = o.row + (o.height - height) / 2;
    }
    // the frame round it kept in the work area too
    const FrameExtents frame = formFrameExtents();
    x = std::clamp(x, 0.0, std::max(0.0, l.workWidth - width - frame.left - frame.right));
    y = std::clamp(y, 0.0, std::max(0.0, l.workHeight - height - frame.top - frame.bottom));
    return {x, y, width, height};
}

void formCentreOver(const std::string& form, const std::string& over, double width, double height)
{
    const FormPlace p = centredOver(over, width, height);
    kit::formPlace(form, p.x, p.y, p.width, p.height);
}

void pictureButtonPress(const std::string& form, int button, int event, int& left, int& top, int& saved, int& down)
{
    if (!kit::controlExists(form, button))
        return;
    auto moveTo = [&](int x, int y) {
        kit::Place p = kit::controlPlaceOf(form, button);
        kit::controlPlace(form, button, kit::pixelsToColumns(x), kit::pixelsToRows(y), p.width, p.height);
    };
    switch (event) {
    case 122: {
        if (down)
            return;
        down = -1;
        kit::Place p = kit::controlPlaceOf(form, button);
        left = kit::columnsToPixels(p.column);
        top = kit::rowsToPixels(p.row);
        saved = -1;
        moveTo(left + 1, top + 1);
        return;
    }
    case 90:
        if (down && saved)
            moveTo(left + 1, top + 1);
        return;
    case 89:
        if (saved)
            moveTo(left, top);
        return;
    case 123:
        down = 0;
        if (saved)
            moveTo(left, top);
        return;
    default:
        return;
    }
}

void pictureButtonPress(const std::string& form, int button, int event, PressLook& look)
{
    pictureButtonPress(form, button, event, look.left, look.top, look.saved, look.down);
}

bool openLink(const std::string& link)
{
    const auto& open = moduleServices().openExternal;
    return moduleReady(open) && open(link);
}

bool openLinkOrSay(const std::string& form, const std::string& title, const std::string& link)
{
    if (openLink(link))
        return true;
    const bool web = link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0 || link.rfind("www.", 0) == 0;
    const std::string text =
        web ? "HLX could not open a web browser on this computer. To visit the page, open this address in your "
              "web browser:\r\n\r\n" + link + "{i}"
            : "HLX could not find a program on this computer to open the file. Open it by hand:\r\n\r\n" + link +
                  "{i}";
    kit::msgBox(form, title, text, "OK");
    return false;
}

void richTextLinkEvent(int value, int& cancel)
{
    if (value == 1) {
        openLink(kit::richTextLink());
    } else if (value == 2) {
        cancel = 1;
    }
}

std::string shortPersonName(const std::string& name)
{
    std::string n = name;
    std::replace(n.begin(), n.end(), '-', ' ');
    if (!n.empty() && n.size() <= 14)
        return n;
    if (n.empty())
        return n;
    long blanks = std::count(n.begin(), n.end(), ' ');
    if (blanks == 0)
        return n.substr(0, 12);
    size_t b1 = n.find(' ');
    if (blanks == 1)
        return n.substr(0, 1) + " " + n.substr(b1 + 1);
    if (blanks == 2) {
        size_t b2 = n.find(' ', b1 + 1);
        return n.substr(0, 1) + " " + n.substr(b1 + 1, 1) + " " + n.substr(b2 + 1);
    }
    return {};
}
