#include "ui/programart.h"

#include "frame/globals.h"
#include "platform/paths.h"
#include "ui/pictures.h"

namespace {

struct Resource {
    const char* name;
    const char* file; // in the program folder
};
const Resource kResources[] = {
    {"$HLXICON1", "skn\\hlxicon1.png"},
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

std::string programFile(const std::string& relative)
{
    return nativePath(nb_prog_loc + relative).string();
}
