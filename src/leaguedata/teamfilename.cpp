#include "leaguedata/teamfilename.h"

std::string withoutFranchisePrefix(const std::string& teamName)
{
    static const std::string mark = "FR ";
    std::string out;
    out.reserve(teamName.size());
    size_t from = 0;
    for (;;) {
        size_t at = teamName.find(mark, from);
        if (at == std::string::npos) {
            out.append(teamName, from, std::string::npos);
            return out;
        }
        out.append(teamName, from, at - from);
        from = at + mark.size();
    }
}

std::string team8(const std::string& teamName)
{
    std::string cleaned = withoutFranchisePrefix(teamName);
    if (cleaned.size() > 8)
        cleaned.resize(8);
    return cleaned;
}
