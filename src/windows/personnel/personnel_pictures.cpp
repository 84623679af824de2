// The override windows' small pictures: two link buttons and the strip over
// the biography, in the program's parchment and ink colours.
#include "windows/personnel/personnel_pictures.h"

#include <map>

#include "kit/pictures.h"

namespace personnel_pictures_cpp {
namespace {

constexpr kit::Colour kInk = kit::rgb(52, 42, 30);
constexpr kit::Colour kParchment = kit::rgb(226, 216, 188);
constexpr kit::Colour kGold = kit::rgb(205, 170, 70);

void linkButton(kit::Surface& s)
{
    s.solid(0, 0, 24, 36, kInk, kParchment, kit::Shape::Rounded, 4);
    // two chain links
    s.outline(3, 13, 13, 23, kit::rgb(40, 90, 180), 2, kit::Shape::Rounded, 4);
    s.outline(11, 13, 21, 23, kit::rgb(40, 90, 180), 2, kit::Shape::Rounded, 4);
}

void reportsButton(kit::Surface& s)
{
    s.solid(0, 0, 24, 36, kInk, kParchment, kit::Shape::Rounded, 4);
    // a sheet with a bar chart
    s.solid(4, 7, 20, 29, kInk, kit::rgb(250, 248, 240));
    s.fill(7, 20, 9, 26, kit::rgb(40, 90, 180));
    s.fill(11, 15, 13, 26, kit::rgb(40, 140, 60));
    s.fill(15, 11, 17, 26, kit::rgb(190, 50, 40));
}

void storyboard(kit::Surface& s)
{
    const int w = s.width(), h = s.height();
    s.gradient(0, 0, w, h, kit::rgb(72, 58, 40), kit::rgb(36, 28, 20));
    s.fill(0, h - 2, w, h, kGold);
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, w, h - 2, "BIOGRAPHY", kGold, 0, box);
}

} // namespace
} // namespace personnel_pictures_cpp

std::string personnelPicture(const std::string& name)
{
    using namespace personnel_pictures_cpp;
    static std::map<std::string, std::string> made;
    if (auto it = made.find(name); it != made.end() && kit::pictureExists(it->second))
        return it->second;
    std::string picture;
    if (name == "$LINK") {
        picture = kit::pictureCreate(24, 36);
        kit::pictureDraw(picture, linkButton);
    } else if (name == "$REPORTGO") {
        picture = kit::pictureCreate(24, 36);
        kit::pictureDraw(picture, reportsButton);
    } else if (name == "$STORYBOARD") {
        picture = kit::pictureCreate(202, 40);
        kit::pictureDraw(picture, storyboard);
    }
    if (!picture.empty())
        made[name] = picture;
    return picture;
}
