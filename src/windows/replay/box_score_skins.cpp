// Skin pictures of the box score windows, with one note per missing file.
#include "windows/replay/box_score_skins.h"

#include <mutex>
#include <set>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "ui/pictures.h"

std::string boxSkinPath(const std::string& file) { return nb_prog_loc + "skn\\" + file; }

std::string boxSkinFile(const std::string& file, int width, int height)
{
    const std::string path = boxSkinPath(file);
    if (width > 0 && height > 0 && pictureFileExists(path))
        return path;
    static std::mutex lock;
    static std::set<std::string> noted;
    std::lock_guard<std::mutex> g(lock);
    if (width > 0 && height > 0 && noted.insert(path).second)
        auditNote("Skin picture not found: " + path);
    return "";
}

std::string boxSkinPictureOf(const std::string& path, int width, int height)
{
    if (path.empty() || width < 1 || height < 1)
        return "";
    return loadPictureFile(path, width, height, true);
}
