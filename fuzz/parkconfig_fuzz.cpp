// Random bytes as the park configuration file: every whole record decodes,
// and the park list, the park profile and the park museum the ballpark
// windows make of the records stay within their tables (a league or city
// number outside the tables names nothing), whatever the numbers hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/parks/parklist.h"
#include "engines/parks/parkmuseum.h"
#include "frame/tables.h"
#include "fuzz_support.h"
#include "leaguedata/parkconfig.h"
#include "platform/strings.h"

namespace {

std::vector<std::string> tableEntries(const StrArray<1>& table)
{
    std::vector<std::string> out;
    for (long i = table.lbound(); i <= table.ubound(); ++i)
        out.push_back(table.value(i));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool filled = [] {
        programTablesFill();
        return true;
    }();
    (void)filled;
    static const std::vector<std::string> hist = tableEntries(gHistLeague);
    static const std::vector<std::string> cities = tableEntries(gCityTable);

    const std::vector<ParkConfigRecord> records = scanParkConfigBytes(fuzzsupport::bytesOf(data, size));
    if (records.size() != size / kParkConfigRecLen)
        __builtin_trap(); // every whole record, a trailing part none
    for (const ParkConfigRecord& p : records) {
        const ParkListRow row = parkListRow(p, hist, cities);
        if (row.size() != static_cast<size_t>(parklist::Columns))
            __builtin_trap();
        const int league = parkRowLeague(row, hist), city = parkRowCity(row, cities);
        if (league < 0 || league >= static_cast<int>(hist.size()) || city < 0 || city >= static_cast<int>(cities.size()))
            __builtin_trap();
        (void)parkProfileText(row);
        (void)museumParkDimensions(p);
    }

    // the list as the owner of the first configuration's park sees it
    ParkListRules rules;
    if (!records.empty()) {
        const ParkConfigRecord& own = records.front();
        rules.ownPark = own.parkName + "," + std::to_string(own.year) + "," + std::to_string(own.leagueIndex) + "," +
                        std::to_string(own.cityIndex);
        rules.ownTeamCities = std::to_string(own.leagueIndex) + "-" + std::to_string(own.cityIndex) + "-X";
        rules.teamCities = rules.ownTeamCities + "|1-2-Y";
        rules.seasonSpan = std::to_string(own.year - 10) + "-" + std::to_string(own.year + 10);
        rules.leagueFilter = own.leagueIndex;
    }
    const ParkListFill fill = parkListFill(records, rules, hist, cities);
    if (fill.rows.size() > records.size() || fill.ownParkRecord < 0 ||
        fill.ownParkRecord > static_cast<int32_t>(records.size()))
        __builtin_trap();

    ParkMuseum museum =
        museumBuild(records, [](const std::string& drawing) { return drawing.size() % 2 == 0; });
    const int collections = static_cast<int>(museumCollectionNames().size());
    for (int c = 1; c <= collections; ++c) {
        const int parks = museumCollectionView(museum, c, cities);
        if (parks < 0 || parks > static_cast<int>(museum.entries.size()) ||
            parks != static_cast<int>(museum.view.size()))
            __builtin_trap();
        for (const MuseumView& v : museum.view) {
            if (v.entry < 1 || v.entry > static_cast<int>(museum.entries.size()))
                __builtin_trap();
            const MuseumEntry& e = museum.entries[static_cast<size_t>(v.entry - 1)];
            if (e.repRecord < 1 || e.repRecord > static_cast<int32_t>(records.size()))
                __builtin_trap();
            (void)museumParkDetails(e, museumCityName(e, cities),
                                    museumParkDimensions(records[static_cast<size_t>(e.repRecord - 1)]));
        }
    }
    return 0;
}
