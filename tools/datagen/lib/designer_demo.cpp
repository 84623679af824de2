// The demo's custom league design, made from the data folder's own team
// seasons the way the designer's random build makes one.
#include "designer_demo.h"

#include <fstream>
#include <iterator>

#include "engines/customleague/historicalmatch.h"
#include "engines/customleague/leaguedesign.h"
#include "engines/customleague/scheduletemplates.h"
#include "frame/startup.h"
#include "leaguedata/historicalteams.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace datagen {

namespace fs = std::filesystem;

bool writeDemoLeagueDesign(const fs::path& dataFolder, const std::function<void(LeagueDesign&)>& customTeams,
                           std::string* error)
{
    auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    std::ifstream in(dataFolder / "Teams.csv", std::ios::binary);
    if (!in)
        return fail("cannot read " + (dataFolder / "Teams.csv").string());
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // the matching reads the player database through the program's handles
    const bool db1Open = gDb1File.isOpen();
    if (!db1Open && gDb1File.open((dataFolder / "dat" / "db1_struct.db").string(), RecordFile::Access::Read) != 0)
        return fail("cannot open the player database of " + dataFolder.string());
    const bool db2Open = gDb2File.isOpen();
    if (!db2Open)
        gDb2File.open((dataFolder / "dat" / "db2_struct.db").string(), RecordFile::Access::Read);
    if (gDesignerBuffer.size() != 50)
        gDesignerBuffer.assign(50, ' ');
    gHistoricalTeams = historicalTeamsFromCsv(csv);
    gHistoricalMatchReady = 0;
    std::string status;
    const bool matched = historicalTeamsLoad(status);

    LeagueDesign design;
    int al = 0, nl = 0; // slots filled on each side
    for (size_t i = 2; matched && i < gHistoricalTeams.size() && (al < 12 || nl < 12); ++i) {
        const std::string& match = gHistoricalTeamMatch[i];
        const std::string league = trimBlanks(numberedField(gHistoricalTeams[i], 2, '|'));
        if (match.empty() || valText(numberedField(match, 1, ',')) < 1901)
            continue;
        const std::string text = numberedField(match, 1, ',') + " " +
                                 trimBlanks(numberedField(gHistoricalTeams[i], 12, '|')) + gDesignerBuffer + "{" +
                                 match + "}";
        if (league == "AL" && al < 12)
            setSlotText(design, {1, ++al}, text);
        else if (league == "NL" && nl < 12)
            setSlotText(design, {1, 12 + ++nl}, text);
    }
    gHistoricalTeams.clear();
    gHistoricalTeamMatch.clear();
    gHistoricalMatchReady = 0;
    if (!db1Open)
        gDb1File.close();
    if (!db2Open)
        gDb2File.close();
    if (al < 12 || nl < 12)
        return fail("the data folder holds too few AL and NL team seasons for a design: " + status);

    design.alias = "Heritage Classics";
    design.schedule4x6 = scheduleTemplates(24, 1, "L", "", 4);
    design.schedule2x8 = scheduleTemplates(16, 1, "L", "", 2);
    design.rpl = "110";
    design.environment = design.environmentChoice = "AL: 1927";
    design.designatedHitter = false;
    design.injuries = true;
    if (customTeams)
        customTeams(design);
    leagueDesignSave(dataFolder / "custom_league.txt", design, [] { return std::string("Custom_demo-01"); });
    std::error_code ec;
    return fs::exists(dataFolder / "custom_league.txt", ec) || fail("cannot write the demo's custom_league.txt");
}

} // namespace datagen
