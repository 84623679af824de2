#include "ui/programart.h"

#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/tray.h"
#include "platform/paths.h"
#include "ui/pictures.h"

namespace {

struct Resource {
    const char* name;
    const char* file; // in the program folder
};
const Resource kResources[] = {
    {"$HLXICON1", "skn\\hlxicon1.png"},
    // the replay viewer's and the scoreboard page's icon (64 x 64)
    {"$HLXICON2", "skn\\hlxicon2.png"},
    // the statistical reports window's icon (64 x 64)
    {"$HLXICON4", "skn\\hlxicon4.png"},
    // the corner icons of a dragged player's tile (24 x 24)
    {"$HLXICONUPDOWN", "skn\\hlxicon_updown.png"},
    {"$HLXICONLEFT", "skn\\hlxicon_left.png"},
    {"$HLXICONTOUCH", "skn\\hlxicon_touch.png"},
    // the player workbench's icon (64 x 64) and the trend icons of its ranks (22 x 22)
    {"$HLXICON5", "skn\\hlxicon5.png"},
    {"$HIGHER", "skn\\trend_higher.png"},
    {"$LOWER", "skn\\trend_lower.png"},
    {"$STASIS", "skn\\trend_stasis.png"},
};

} // namespace

std::string programPicture(const std::string& resource)
{
    for (const Resource& r : kResources)
        if (resource == r.name) {
            const std::string file = nb_prog_loc + r.file;
            return pictureFileExists(file) ? loadPictureFile(file, 0, 0, true) : std::string();
        }
    return {};
}

std::string programResourceFile(const std::string& resource)
{
    for (const Resource& r : kResources)
        if (resource == r.name)
            return nb_prog_loc + r.file;
    return {};
}

std::string programFile(const std::string& relative)
{
    return nativePath(nb_prog_loc + relative).string();
}

bool showTrayNote(const std::string& form, const std::string& note, const std::string& statusForm,
                  int statusControl)
{
    const std::string icon = programPicture("$HLXICON1");
    const bool shown = kit::trayBalloon(form, note, icon);
    if (!icon.empty())
        kit::pictureFree(icon);
    if (!shown && !statusForm.empty() && kit::formExists(statusForm))
        kit::setText(statusForm, statusControl, kit::parseBalloon(note).message);
    return shown;
}
