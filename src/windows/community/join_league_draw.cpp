// The owner-drawn rows, labels and small pictures of the join window FORM36.
#include "windows/community/join_league_draw.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "frame/globals.h"
#include "ui/listview.h"
#include "frame/startup.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "platform/paths.h"
#include "windows/community/join_league.h"

std::string joinLabelText(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c == '|')
            c = '\n';
    return out;
}

int joinRowHeight()
{
    int w = 0, h = 0;
    kit::textSize("XXX", gListFont, w, h);
    return static_cast<int>(1.25 * h);
}

void joinDrawRow(const std::string& form, int list, int slot, bool viewButton)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const int row = item->item;
    const kit::Colour text = kit::colorValue(item->selected ? 603 : 600);
    const kit::Colour back = kit::colorValue(item->selected ? 604 : (row % 2 == 0 ? 601 : 602));
    s.fill(0, 0, item->width, item->height, back);
    if (!item->selected && row % 5 == 4)
        s.line(0, item->height - 1, item->width - 1, item->height - 1, kit::colorValue(608));
    const std::vector<std::string> cells = kit::lvRow(form, list, row);
    const std::vector<int> order = kit::lvColumnOrder(form, list);
    int x = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const int column = order[p];
        const int width = kit::lvColumnWidth(form, list, static_cast<int>(p));
        if (width > 0) {
            if (viewButton && column == 0) {
                const kit::Colour bt = kit::colorValue(item->selected ? 600 : 603);
                const kit::Colour bb = kit::colorValue(item->selected ? 601 : 604);
                s.fill(x + 5, 2, x + width - 6, item->height - 3, bb);
                kit::TextBox centred;
                centred.align = kit::Align::Centre;
                s.text(x + 5, 2, x + width - 6, item->height - 3, "VIEW", bt, gListFont, centred);
            } else {
                const std::string cell =
                    static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : std::string();
                kit::TextBox box;
                const int align = gHeaderAlign.value(slot, column);
                box.align = align == 1 ? kit::Align::Centre : align == 2 ? kit::Align::Right : kit::Align::Left;
                box.ellipsis = true;
                s.text(x + 6, 0, x + width - 6, item->height, cell, text, gListFont, box);
            }
        }
        x += width;
    }
}

void removeJoinLeftoverFile(const std::string& userName)
{
    std::string name;
    for (char c : userName)
        if (c != ' ')
            name += c;
    if (name.empty() || !isSafeFileComponent(name + ".txt"))
        return;
    std::error_code ec;
    std::filesystem::remove(nativePath(nb_data_loc + name + ".txt"), ec);
}

std::string joinWindowPicture(const std::string& name)
{
    static std::map<std::string, std::string> made;
    auto it = made.find(name);
    if (it != made.end() && kit::pictureExists(it->second))
        return it->second;
    std::string picture;
    if (name == "button_join.bmp") {
        picture = kit::pictureCreate(144, 40);
        kit::pictureDraw(picture, [](kit::Surface& s) {
            s.gradient(0, 0, 144, 40, kit::rgb(70, 150, 70), kit::rgb(30, 90, 30));
            s.outline(0, 0, 144, 40, kit::rgb(200, 230, 200));
            kit::TextBox centred;
            centred.align = kit::Align::Centre;
            s.text(0, 0, 144, 40, "JOIN LEAGUE", kit::rgb(255, 255, 255), 0, centred);
        });
    } else if (name == "$NEWEXIT") {
        picture = kit::pictureCreate(28, 28);
        kit::pictureDraw(picture, [](kit::Surface& s) {
            s.solid(0, 0, 28, 28, kit::rgb(120, 20, 20), kit::rgb(190, 40, 40), kit::Shape::Ellipse);
            s.line(8, 8, 19, 19, kit::rgb(255, 255, 255), 3);
            s.line(19, 8, 8, 19, kit::rgb(255, 255, 255), 3);
        });
    } else if (name == "$LOCK" || name == "$LOCKOPEN") {
        const bool open = name == "$LOCKOPEN";
        picture = kit::pictureCreate(24, 24);
        kit::pictureDraw(picture, [open](kit::Surface& s) {
            s.fill(0, 0, 24, 24, kit::rgb(36, 48, 58));
            s.outline(open ? 3 : 6, 2, open ? 13 : 18, 14, kit::rgb(200, 200, 200), 2, kit::Shape::Rounded, 5);
            s.solid(4, 11, 20, 23, kit::rgb(150, 120, 40), open ? kit::rgb(120, 190, 90) : kit::rgb(198, 168, 82));
        });
    }
    if (!picture.empty())
        made[name] = picture;
    return picture;
}
