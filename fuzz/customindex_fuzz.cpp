// Random bytes as a league's custom index and its league folder text: naming
// the index file either fails with run-time error 75 or gives a file inside
// the data folder, and the logo lookup of a custom league reads any index
// without a crash, finding only files of the data or the program folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "frame/globals.h"
#include "fuzz_support.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "ui/logos.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "server/customindex.h"

namespace fs = std::filesystem;

namespace {

// The player databases db1 and db2 of the scratch folder, with player-seasons
// 1..104 in their records (league, season and city in db2, the team's suffix
// and code in db1), opened in place of a data folder's.
void openPlayerSeasons(const fs::path& dat)
{
    std::string db1, db2;
    for (uint32_t id = 1; id <= 104; ++id) {
        std::string text(playerdb::kDb1RecLen, ' ');
        const std::string suffix = "S" + std::to_string(id % 5), code = "T" + std::to_string(id % 7);
        text.replace(static_cast<size_t>(playerdb::kDb1Fields[8].offset), suffix.size(), suffix);
        text.replace(static_cast<size_t>(playerdb::kDb1Fields[25].offset), code.size(), code);
        db1 += text;
        std::string values(static_cast<size_t>(playerdb::kDb2Stats) * playerdb::kValueRecLen, '\0');
        for (auto [stat, v] : {std::pair{playerdb::kStatLeague, id % 14}, std::pair{playerdb::kStatSeason, 1871 + id % 150},
                               std::pair{playerdb::kStatCity, id % 67}})
            for (int b = 0; b < 4; ++b)
                values[static_cast<size_t>((stat - 1) * playerdb::kValueRecLen + b)] = static_cast<char>((v >> (8 * b)) & 0xFF);
        db2 += values;
    }
    fs::create_directories(dat);
    fuzzsupport::writeFile(dat / "db1_struct.db", db1);
    fuzzsupport::writeFile(dat / "db2_struct.db", db2);
    if (gDb1File.open((dat / "db1_struct.db").string(), RecordFile::Access::Read) != 0 ||
        gDb2File.open((dat / "db2_struct.db").string(), RecordFile::Access::Read) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path root = [] {
        const fs::path& r = fuzzsupport::scratch();
        nb_data_loc = (r / "data").string() + "/";
        nb_prog_loc = (r / "prog").string() + "/";
        gLeagueAlias = "Fuzz";
        gLeagueDir = "Leagues\\Fuzz\\";
        fs::create_directories(r / "prog" / "log" / "al");
        fuzzsupport::writeFile(r / "prog" / "log" / "al" / "AL.png", "x");
        fuzzsupport::writeFile(r / "prog" / "log" / "al" / "00-05-1901.png", "x");
        openPlayerSeasons(r / "data" / "dat");
        gLeague.gNumTeams = 4;
        gLeague.gCustomLeague = 1;
        for (long t = 1; t <= 4; ++t) {
            gLeague.gBatterDbId.set(t, 0L, static_cast<int32_t>(100 + t));
            gLeague.gPitcherDbId.set(t, 0L, static_cast<int32_t>(100 + t));
        }
        return r;
    }();
    // input: the league folder text ("\n"-ended), then the index file
    std::string_view in = fuzzsupport::bytesOf(data, size);
    size_t nl = in.find('\n');
    const std::string leagueDir(in.substr(0, nl));
    in.remove_prefix(nl == std::string_view::npos ? in.size() : nl + 1);

    const fs::path dataFolder = root / "data";
    try {
        // a name the file system refuses (too long) names no file anywhere
        std::error_code ec;
        const fs::path p = fs::weakly_canonical(customIndexPath(nb_data_loc, leagueDir), ec);
        if (!ec && p.string().rfind(dataFolder.string() + "/", 0) != 0)
            __builtin_trap(); // the index of a league folder lies in the data folder
    } catch (const RunTimeError& e) {
        if (e.number != kErrPathFileAccess)
            __builtin_trap();
    }

    const fs::path index = customIndexPath(nb_data_loc, gLeagueDir);
    fuzzsupport::writeFile(index, in);
    for (int t = 1; t <= 4; ++t) {
        const std::string found = teamLogoFile(t);
        std::error_code ec;
        if (!found.empty() && fs::weakly_canonical(nativePath(found), ec).string().rfind(root.string() + "/", 0) != 0 && !ec)
            __builtin_trap();
    }
    return 0;
}
