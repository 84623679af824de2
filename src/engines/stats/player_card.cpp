// The workbench player's card header (see player_card.h).
#include "engines/stats/player_card.h"

#include <vector>

#include "engines/rules/contracts.h"
#include "frame/startup.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr int kStatSimPool = 508;    // the season's pool code
constexpr int kStatUnits = 509;      // units
constexpr int kStatNumber = 507;     // the two-digit number shown last
constexpr int kStatSeason = 511;     // the season number
constexpr int kStatValue = 515;      // the player's value (waivers)
constexpr int kDb1Name = 1, kDb1Bats = 14, kDb1Throws = 15;

// The season ids of a player's id record: the leading number of each comma field.
std::vector<int> seasonIds(int playerNumber)
{
    std::vector<int> ids;
    const std::string record = getRecStr(playerNumber, "FR");
    for (const std::string& field : splitText(record, ',')) {
        const double v = roundHalfEven(valText(field));
        if (v > 0 && v < 2147483647.0)
            ids.push_back(static_cast<int>(v));
    }
    return ids;
}

} // namespace

std::string playerCardHeader(const PlayerCardScope& scope)
{
    if (scope.key.empty())
        return "";
    const int number = workbenchKeyNumber(scope.key, 2);
    const int pool = workbenchKeyNumber(scope.key, 5);
    if (number < 1)
        return "";
    const bool waivers = scope.group == "W";
    const int currentSeason = textToInt(trimBlanks(numberedField(scope.simDate, 2, ':')));
    for (int id : seasonIds(number)) {
        const int seasonPool = db2Get(id, kStatSimPool);
        if (scope.allSeasons != 1 && seasonPool != pool)
            continue; // only the seasons of the key's pool are included
        if (waivers) {
            if (seasonPool != pool || db2Get(id, kStatSeason) != currentSeason)
                continue;
            const long value = prorateBySeasonLeft(db2Get(id, kStatValue), scope.myTeam);
            return trimBlanks(db1Get(id, kDb1Name)) + ":" + db1Get(id, kDb1Bats) + ":" + db1Get(id, kDb1Throws) + ":" +
                   std::to_string(value) + "*:" + zeroPadded(db2Get(id, kStatNumber), 2);
        }
        if (scope.careerMode != 1 && seasonPool != pool)
            continue;
        const std::string units = scope.customLeague == 1 ? std::string("NA") : zeroPadded(db2Get(id, kStatUnits), 3);
        return db1Get(id, kDb1Name) + ":" + db1Get(id, kDb1Bats) + ":" + db1Get(id, kDb1Throws) + ":" + units + ":" +
               zeroPadded(db2Get(id, kStatNumber), 2);
    }
    return "";
}

PlayerCardScope playerCardScope()
{
    PlayerCardScope s;
    s.key = gWorkbenchPlayer;
    s.group = gWorkbenchGroup;
    s.allSeasons = gAllSeasons;
    s.careerMode = gLeague.gCareerMode;
    s.customLeague = gLeague.gCustomLeague;
    s.simDate = gLeague.gSimDate;
    s.myTeam = gLeague.gMyTeam;
    return s;
}
