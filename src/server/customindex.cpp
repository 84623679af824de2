#include "server/customindex.h"

#include "leaguedata/teamfilename.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"

std::string customIndexEntry(const std::string& teamName, int team, const std::string& password)
{
    return withoutFranchisePrefix(teamName) + ":" + std::to_string(team) + ":" + password;
}

void CustomIndexText::add(const std::string& teamName, int team, const std::string& password)
{
    text_ += customIndexEntry(teamName, team, password) + "|";
}

std::string CustomIndexText::text() const
{
    return text_.empty() ? text_ : text_.substr(0, text_.size() - 1);
}

std::filesystem::path customIndexPath(const std::string& dataFolder, const std::string& leagueDir)
{
    auto path = resolveInside(nativePath(dataFolder).string(), leagueDir + "Archive\\custom_index.cus");
    if (!path)
        raiseError(kErrPathFileAccess);
    return *path;
}
