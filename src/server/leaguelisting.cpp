#include "server/leaguelisting.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "frame/globals.h"
#include "frame/message.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

CheckedArray<std::string, 1> lgIndex(ArrayBounds{1, 100});
int gLeagueCount = 0;

namespace {

// Hands out the entries of a folder one request at a time, as the file
// system's find-next does: every entry, then empty names once exhausted. The
// entries come in the order of their names, letter case aside, as the
// original platform's file system lists a folder: a directory's own order
// on this one is its hash order, which would put the leagues (and the one
// the launcher and the uninstall window choose first) in an order of chance.
class FolderEntries {
public:
    explicit FolderEntries(const std::filesystem::path& folder)
    {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            names_.push_back(it->path().filename().string());
        std::stable_sort(names_.begin(), names_.end(), [](const std::string& a, const std::string& b) {
            const std::string x = upperAscii(a), y = upperAscii(b);
            return x != y ? x < y : a < b;
        });
    }
    std::string next() { return at_ < names_.size() ? names_[at_++] : std::string(); }

private:
    std::vector<std::string> names_;
    size_t at_ = 0;
};

bool inIndex(const std::string& name)
{
    for (long i = 1; i <= 100; ++i)
        if (lgIndex.value(i) == name)
            return true;
    return false;
}

} // namespace

int leagueListing()
{
    lgIndex.dim(ArrayBounds{1, 100});
    gLeagueCount = 0;
    try {
        FolderEntries entries(nativePath(nb_data_loc + "Leagues\\"));
        int stored = 0;
        for (int request = 1; request <= 400; ++request) {
            std::string name = entries.next();
            // An empty name equals the free slots, so the end of the listing
            // is skipped while a slot is free; with 100 leagues stored it is
            // not, and the next store runs past the index.
            if (inIndex(name) || name.find('.') != std::string::npos || name == "Reservoir")
                continue;
            lgIndex.set(stored + 1, name);
            ++stored;
        }
        gLeagueCount = stored;
    } catch (...) {
        showMessage("Critical Error " + numText(currentErrorNumber()) + " making lgIndex() in leagueListing().", 0);
    }
    return 0;
}

std::string HLX_Form1LeagueItems()
{
    std::string out;
    for (long i = 1; i <= gLeagueCount; ++i) {
        const std::string name = lgIndex.value(i);
        if (name.empty())
            continue;
        if (!out.empty())
            out += "|";
        out += name;
    }
    return out;
}

std::string fontFaceList()
{
    std::string out;
    for (const std::string& face : installedFontFaces())
        out += face + "|";
    return out;
}
