// The franchise office windows' exit picture and its pressed look.
#include "windows/office/office_look.h"

#include <map>
#include <mutex>
#include <utility>

#include "frame/globals.h"
#include "kit/draw.h"
#include "kit/pictures.h"
#include "ui/pictures.h"
#include "ui/places.h"

namespace office_look_cpp {
namespace {

std::mutex gExitLock; // guards gExitPicture and gPress
std::string gExitPicture;

struct PressState {
    int left = 0, top = 0, saved = 0, down = 0;
};
std::map<std::pair<std::string, int>, PressState> gPress;

// A round gold-rimmed exit mark on a dark tile.
std::string drawnExitPicture()
{
    const std::string pic = kit::pictureCreate(32, 32);
    kit::pictureDraw(pic, [](kit::Surface& s) {
        s.gradient(0, 0, 32, 32, kit::rgb(52, 66, 78), kit::rgb(20, 28, 36));
        s.outline(1, 1, 31, 31, kit::rgb(196, 158, 82), 1, kit::Shape::Rounded, 6);
        s.pattern("ARROWLT", 8, 8, 24, 24, kit::rgb(230, 206, 140), kit::rgb(34, 46, 58));
    });
    return pic;
}

} // namespace
} // namespace office_look_cpp

std::string officeExitPicture()
{
    using namespace office_look_cpp;
    std::lock_guard<std::mutex> g(gExitLock);
    if (!gExitPicture.empty() && kit::pictureExists(gExitPicture))
        return gExitPicture;
    const std::string file = nb_prog_loc + "skn\\new_exit_dep.bmp";
    gExitPicture = pictureFileExists(file) ? loadPictureFile(file, 0, 0, true) : std::string();
    if (gExitPicture.empty())
        gExitPicture = drawnExitPicture();
    return gExitPicture;
}

void officeExitPress(const std::string& form, int button, int event)
{
    using namespace office_look_cpp;
    PressState* p = nullptr;
    {
        std::lock_guard<std::mutex> g(gExitLock);
        p = &gPress[{form, button}];
    }
    pictureButtonPress(form, button, event, p->left, p->top, p->saved, p->down);
}
