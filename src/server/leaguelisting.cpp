#include "server/leaguelisting.h"

#include <filesystem>
#include <system_error>

#include "frame/globals.h"
#include "frame/message.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

CheckedArray<std::string, 1> lgIndex(ArrayBounds{1, 100});
int gLeagueCount = 0;

namespace {

// Hands out the entries of a folder one request at a time, as the file
// system's find-next does: every entry, then empty names once exhausted.
class FolderEntries {
public:
    explicit FolderEntries(const std::filesystem::path& folder)
    {
        std::error_code ec;
        it_ = std::filesystem::directory_iterator(folder, ec);
        if (ec)
            it_ = std::filesystem::directory_iterator();
    }
    std::string next()
    {
        if (it_ == std::filesystem::directory_iterator())
            return "";
        std::string name = it_->path().filename().string();
        std::error_code ec;
        it_.increment(ec);
        if (ec)
            it_ = std::filesystem::directory_iterator();
        return name;
    }

private:
    std::filesystem::directory_iterator it_;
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
