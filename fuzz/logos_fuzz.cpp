// A team name and a logo file from random bytes: the logo lookup must find
// only files inside the league's archive or the program's logo folders, and a
// logo that is found is read and fitted into its badge box without a crash,
// whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/globals.h"
#include "ui/pictures.h"
#include "fuzz_support.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "ui/logos.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path root = [] {
        const fs::path& r = fuzzsupport::scratch();
        nb_data_loc = (r / "data").string() + "/";
        nb_prog_loc = (r / "prog").string() + "/";
        gLeagueAlias = "Fuzz";
        gLeagueDir = "Leagues\\Fuzz\\";
        fs::create_directories(r / "data" / "Leagues" / "Fuzz" / "Archive");
        fs::create_directories(r / "prog" / "log");
        // pictures outside the folders the lookup may use
        fuzzsupport::writeFile(r / "data" / "Leagues" / "Fuzz" / "outside.png", "x");
        fuzzsupport::writeFile(r / "data" / "outside.png", "x");
        gLeague.gNumTeams = 2;
        return r;
    }();
    // input: the team name ("\n"-ended), two bytes for the box, the logo file
    std::string_view in = fuzzsupport::bytesOf(data, size);
    size_t nl = in.find('\n');
    if (nl == std::string_view::npos || in.size() < nl + 3)
        return 0;
    const std::string name(in.substr(0, nl));
    const int boxW = static_cast<unsigned char>(in[nl + 1]) % 200 + 1;
    const int boxH = static_cast<unsigned char>(in[nl + 2]) % 200 + 1;
    in.remove_prefix(nl + 3);

    const fs::path archive = root / "data" / "Leagues" / "Fuzz" / "Archive";
    for (const auto& e : fs::directory_iterator(archive))
        fs::remove(e.path());
    gLeague.gTeamName.set(1, name);
    gLeague.gCustomLeague = 0;
    const std::string logoName = logoFileNameOf(name);
    if (auto file = resolveInside(archive.string() + "/", logoName); file && file->parent_path() == archive)
        fuzzsupport::writeFile(*file, in);

    const std::string found = teamLogoFile(1);
    if (found.empty())
        return 0;
    const fs::path native = fs::weakly_canonical(nativePath(found));
    const std::string text = native.string();
    if (text.rfind(archive.string() + "/", 0) != 0 && text.rfind((root / "prog" / "log").string() + "/", 0) != 0)
        __builtin_trap(); // the lookup left its folders

    (void)logoAccentColor(found);
    int w = 0, h = 0;
    pictureFileSize(found, w, h);
    const std::string fitted = fitPictureFile(found, boxW, boxH, kit::rgb(35, 48, 58), false, 4);
    if (!fitted.empty()) {
        int fw = 0, fh = 0;
        if (!kit::pictureSize(fitted, fw, fh) || fw != boxW || fh != boxH)
            __builtin_trap(); // the badge picture has the box's size
        kit::pictureFree(fitted);
    }
    return 0;
}
