#include "engines/customleague/slotpark.h"

#include <cctype>

#include "engines/parks/parkmodel.h"
#include "frame/tables.h"
#include "leaguedata/parkconfig.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr int kLeagues = 14, kCities = 67;

} // namespace

int leagueIndexOfCode(const std::string& code)
{
    const std::string wanted = upperAscii(trimBlanks(code));
    for (int l = 0; l < kLeagues; ++l)
        if (fieldOfText(gHistLeague.value(l), 1, '|') == wanted)
            return l;
    return 0;
}

int cityNumberOfCode(const std::string& code)
{
    const std::string wanted = trimBlanks(code);
    for (int c = 1; c <= kCities; ++c)
        if (trimBlanks(fieldOfText(gCityTable.value(c), 1, '|')) == wanted)
            return c;
    return 0;
}

std::vector<ParkListRow> parkListRows()
{
    std::vector<ParkListRow> rows;
    for (const ParkConfigRecord& r : scanParkConfig()) {
        if (r.year < 1871 || r.leagueIndex >= kLeagues)
            continue;
        std::string code = r.leagueCode;
        code.resize(3, ' '); // the record's three characters, padding kept
        rows.push_back({zeroPadded(r.year, 4), code, fieldOfText(gCityTable.value(r.cityIndex), 1, '|'),
                        trimTrailingBlanks(r.parkName)});
    }
    return rows;
}

std::string parkDisplayName(const std::string& picture)
{
    std::string name = replaceAll(replaceAll(picture, "_", " "), ".jpg", "");
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.pop_back();
    return name;
}

SlotParkModel slotParkModel(const std::string& parkText)
{
    SlotParkModel m;
    m.league = leagueIndexOfCode(fieldOfText(parkText, 2, ','));
    m.mode = m.league >= 7 ? 1 : 0;
    m.city = static_cast<int>(valText(numberedField(parkText, 4, ',')));
    m.season = static_cast<int>(valText(fieldOfText(parkText, 1, ',')));
    m.teamCode = numberedField(parkText, 6, ',');
    return m;
}

std::string slotParkRow(const std::string& parkText)
{
    if (parkText.empty())
        return {};
    const SlotParkModel m = slotParkModel(parkText);
    return parkModelLookup(m.league, m.city, m.season, 0, m.teamCode, m.mode).row;
}

std::string parkListText(const ParkListRow& row, const std::string& teamCode)
{
    return row[0] + "," + row[1] + "," + row[2] + "," + std::to_string(cityNumberOfCode(row[2])) + "," + row[3] +
           "," + teamCode;
}

std::string slotParkShown(const std::string& parkText)
{
    const auto part = [&](int n) { return trimBlanks(numberedField(parkText, n, ',')); };
    std::string where;
    for (const std::string& p : {part(1), part(2)})
        if (!p.empty())
            where += (where.empty() ? "" : " ") + p;
    if (const std::string city = part(3); !city.empty())
        where += (where.empty() ? "" : ", ") + city;
    const std::string name = part(5);
    if (name.empty())
        return where;
    return where.empty() ? name : name + " (" + where + ")";
}

std::string parkListRow(const ParkListRow& row, const std::string& teamCode)
{
    return parkModelLookup(leagueIndexOfCode(row[1]), cityNumberOfCode(row[2]), textToInt(row[0]), 1, teamCode, 1)
        .row;
}

ImportPark importPark(const std::string& negroTeamKey)
{
    const NegroTeamKey k = negroTeamKeyOf(negroTeamKey);
    const ParkModelLookup found = parkModelLookup(k.league, k.city, k.season, 0, k.abbreviation, 1);
    const std::string picture = numberedField(found.row, 2, '|');
    const std::string name = found.row.find(".jpg") != std::string::npos ? parkDisplayName(picture) : picture;
    const std::string f1 = fieldOfText(negroTeamKey, 1, '.');
    return {found.row, f1 + "," + k.leagueCode + "," + fieldOfText(found.recordText, 1, ',') + "," +
                           numberedField(found.recordText, 2, ',') + "," + name + "," + k.abbreviation};
}

std::string lastNegroTeamCode(const std::string& lastKey) { return numberedField(lastKey, 6, '.'); }

std::string parkModelPicture(const std::string& row)
{
    return row.find(".jpg") != std::string::npos ? numberedField(row, 2, '|') : std::string();
}
