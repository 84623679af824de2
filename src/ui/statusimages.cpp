#include "ui/statusimages.h"

#include <string>

#include "frame/tables.h"
#include "kit/cursors.h"
#include "kit/draw.h"
#include "kit/pictures.h"

namespace {

using kit::Colour;
using kit::rgb;
using kit::Surface;

constexpr Colour kInk = rgb(40, 40, 40);

void lamp(Surface& s, Colour body)
{
    s.solid(2, 2, 14, 14, kInk, body, kit::Shape::Ellipse);
    s.fill(5, 4, 8, 6, rgb(255, 255, 255)); // the shine
}

void letterBadge(Surface& s, const std::string& letter, Colour body)
{
    s.solid(1, 1, 15, 15, kInk, body, kit::Shape::Rounded, 3);
    s.text(1, 1, 15, 15, letter, rgb(255, 255, 255), 0, {kit::Align::Centre, kit::VAlign::Middle});
}

void flag(Surface& s, Colour cloth)
{
    s.line(3, 1, 3, 14, kInk, 2);
    s.fill(4, 2, 14, 9, cloth);
}

void arrow(Surface& s, int dx, int dy, Colour colour)
{
    // a thick shaft and a head pointing along (dx, dy)
    const int cx = 8, cy = 8;
    s.line(cx - 5 * dx, cy - 5 * dy, cx + 4 * dx, cy + 4 * dy, colour, 3);
    const int hx = cx + 5 * dx, hy = cy + 5 * dy;
    s.line(hx, hy, hx - 4 * dx - 4 * dy, hy - 4 * dy - 4 * dx, colour, 2);
    s.line(hx, hy, hx - 4 * dx + 4 * dy, hy - 4 * dy + 4 * dx, colour, 2);
}

void check(Surface& s, Colour colour)
{
    s.line(3, 8, 6, 12, colour, 2);
    s.line(6, 12, 13, 3, colour, 2);
}

void cross(Surface& s, Colour colour)
{
    s.line(3, 3, 12, 12, colour, 2);
    s.line(12, 3, 3, 12, colour, 2);
}

void thumb(Surface& s, bool up)
{
    Colour skin = up ? rgb(60, 150, 60) : rgb(190, 50, 40);
    int top = up ? 2 : 7, bottom = up ? 9 : 14;
    s.solid(6, top, 10, bottom, kInk, skin, kit::Shape::Rounded, 2);
    s.solid(3, up ? 8 : 3, 13, up ? 14 : 9, kInk, skin, kit::Shape::Rounded, 2);
}

void drawStatus(Surface& s, const std::string& name)
{
    if (name == "$GREENRPL") lamp(s, rgb(40, 180, 60));
    else if (name == "$YELLOWRPL") lamp(s, rgb(240, 200, 40));
    else if (name == "$REDRPL") lamp(s, rgb(210, 40, 40));
    else if (name == "$INACTIVE") lamp(s, rgb(150, 150, 150));
    else if (name == "$ACTIVE") check(s, rgb(30, 140, 50));
    else if (name == "$INJURY") { s.solid(2, 2, 14, 14, kInk, rgb(255, 255, 255)); s.fill(7, 4, 9, 12, rgb(200, 30, 30)); s.fill(4, 7, 12, 9, rgb(200, 30, 30)); }
    else if (name == "$WAIVABLE") letterBadge(s, "W", rgb(200, 120, 30));
    else if (name == "$RELEASED") letterBadge(s, "R", rgb(120, 120, 120));
    else if (name == "$TRADED") { arrow(s, 1, 0, rgb(40, 90, 180)); }
    else if (name == "$UNSIGNED") letterBadge(s, "U", rgb(150, 60, 150));
    else if (name == "$LINK" || name == "$LINKGO") { s.outline(2, 5, 9, 11, rgb(40, 90, 180), 2, kit::Shape::Rounded, 3); s.outline(7, 5, 14, 11, rgb(40, 90, 180), 2, kit::Shape::Rounded, 3); if (name == "$LINKGO") s.fill(12, 1, 15, 4, rgb(40, 180, 60)); }
    else if (name == "$NEW") letterBadge(s, "N", rgb(220, 60, 30));
    else if (name == "$ARROWLEFT") arrow(s, -1, 0, rgb(40, 90, 180));
    else if (name == "$ARROWUP") arrow(s, 0, -1, rgb(40, 160, 60));
    else if (name == "$ARROWDOWN") arrow(s, 0, 1, rgb(200, 50, 40));
    else if (name == "$TAG") { s.solid(2, 4, 14, 12, kInk, rgb(240, 210, 120), kit::Shape::Rounded, 2); s.solid(4, 7, 6, 9, kInk, rgb(255, 255, 255)); }
    else if (name == "$FLAGGREEN") flag(s, rgb(40, 170, 60));
    else if (name == "$FLAGRED") flag(s, rgb(210, 40, 40));
    else if (name == "$CHECKMARK") check(s, rgb(30, 120, 40));
    else if (name == "$CONTINGENCY") letterBadge(s, "C", rgb(60, 110, 170));
    else if (name == "$BID") letterBadge(s, "$", rgb(40, 130, 70));
    else if (name == "$SENT") arrow(s, 1, -1, rgb(40, 90, 180));
    else if (name == "$RECEIVED") arrow(s, -1, 1, rgb(40, 140, 60));
    else if (name == "$THUMBUP") thumb(s, true);
    else if (name == "$THUMBDOWN") thumb(s, false);
    else if (name == "$CANCEL") cross(s, rgb(200, 40, 40));
    else if (name.rfind("$Z", 0) == 0 && name.size() > 5) {
        // alternating zone marks: the zone's number on a blue tile
        letterBadge(s, name.substr(2, name.size() - 5), rgb(50, 80, 150));
    }
    else if (name == "$LOCK") { s.outline(4, 1, 12, 9, kInk, 2, kit::Shape::Rounded, 4); s.solid(2, 7, 14, 15, kInk, rgb(220, 180, 40), kit::Shape::Rounded, 2); }
    else if (name == "$CARD") { s.solid(2, 3, 14, 13, kInk, rgb(250, 250, 235), kit::Shape::Rounded, 2); s.line(4, 6, 12, 6, kInk); s.line(4, 9, 10, 9, kInk); }
    else if (name == "$SCOUTB") letterBadge(s, "B", rgb(30, 100, 60));
    else if (name == "$SCOUTP") letterBadge(s, "P", rgb(30, 60, 120));
    else if (name == "$MEDAL") { s.line(5, 1, 8, 7, rgb(200, 40, 40), 2); s.line(11, 1, 8, 7, rgb(40, 60, 200), 2); s.solid(4, 7, 12, 15, kInk, rgb(230, 180, 40), kit::Shape::Ellipse); }
    else if (name == "$HELP") letterBadge(s, "?", rgb(40, 110, 200));
    else if (name == "$MODEL") { s.solid(2, 8, 14, 14, kInk, rgb(60, 140, 60)); s.solid(4, 3, 12, 8, kInk, rgb(200, 200, 200)); }
    else if (name == "$NOMODEL") { s.solid(2, 8, 14, 14, kInk, rgb(170, 170, 170)); cross(s, rgb(200, 40, 40)); }
    // "$BLANK" and anything unknown stay empty: the mask colour shows through
}

} // namespace

std::string statusImageDraw(const ImageListEntry& e)
{
    std::string picture = kit::pictureCreate(kStatusImageSize, kStatusImageSize);
    kit::pictureDraw(picture, [&](Surface& s) {
        s.fill(0, 0, kStatusImageSize, kStatusImageSize, e.maskColor);
        drawStatus(s, e.resource);
    });
    return picture;
}

int statusImagesBuild()
{
    kit::imageListFree(kStatusImageList);
    kit::imageListCreate(kStatusImageList, kStatusImageSize, kStatusImageSize);
    for (const ImageListEntry& e : kImageList1) {
        std::string picture = statusImageDraw(e);
        kit::imageListAdd(kStatusImageList, picture, static_cast<long>(e.maskColor));
        kit::pictureFree(picture);
    }
    return kit::imageListCount(kStatusImageList);
}

int programCursorsLoad()
{
    int loaded = 0;
    for (const CursorEntry& c : kProgramCursors) {
        std::string file = cursorPictureFile(c.number);
        if (!file.empty() && kit::cursorLoad(c.number, file, c.hotX, c.hotY))
            ++loaded;
    }
    return loaded;
}
