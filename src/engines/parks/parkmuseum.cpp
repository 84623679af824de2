// The park museum's index, collections, labels and information texts.
#include "engines/parks/parkmuseum.h"

#include <algorithm>

#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

using namespace parkconfig;


bool homeless(int city) { return city == 51 || city == 66 || city == 67; }

std::string cut(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

uint32_t leagueBit(int league) { return league >= 0 && league <= 30 ? (1u << league) : 0u; }

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void addMember(ParkMuseum& m, int collection, int entry)
{
    const std::pair<int, int> pair{collection, entry};
    if (std::find(m.members.begin(), m.members.end(), pair) == m.members.end())
        m.members.push_back(pair);
}

int eraCollection(int year)
{
    if (year <= 1899)
        return 2;
    if (year <= 1919)
        return 3;
    if (year <= 1939)
        return 4;
    if (year <= 1959)
        return 5;
    if (year <= 1979)
        return 6;
    return 7;
}

std::string feet(int v) { return v > 0 ? std::to_string(v) + "'" : "--"; }

std::string baseName(const std::string& pictureFile)
{
    const std::string name = trimBlanks(pictureFile);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

const std::vector<std::string>& museumCollectionNames()
{
    static const std::vector<std::string> names = {
        "All Reconstructed Parks",      "19th Century Parks",           "Deadball Era Parks",
        "Parks of the 1920s and 1930s", "Parks of the 1940s and 1950s", "Parks of the 1960s and 1970s",
        "Parks from 1980 to the Present", "American League Parks",     "National League Parks",
        "Federal League Parks",         "Negro League Parks"};
    return names;
}

std::string museumPictureKey(const std::string& pictureFile)
{
    return replaceAll(lowerAscii(trimBlanks(pictureFile)), "/", "\\");
}

std::string museumDiagramName(const std::string& pictureFile)
{
    return trimBlanks(pictureFile).empty() ? std::string() : baseName(pictureFile) + "_d.png";
}

std::string museumEngineeringName(const std::string& pictureFile)
{
    return trimBlanks(pictureFile).empty() ? std::string() : baseName(pictureFile) + "_e.jpg";
}

ParkMuseum museumBuild(const std::vector<ParkConfigRecord>& records,
                       const std::function<bool(const std::string&)>& engineeringExists)
{
    ParkMuseum m;
    std::vector<std::string> keys;
    for (size_t i = 0; i < records.size(); ++i) {
        const ParkConfigRecord& p = records[i];
        const int32_t record = static_cast<int32_t>(i + 1);
        const std::string key = museumPictureKey(p.pictureFile);
        if (key.empty() || !endsWith(key, ".jpg"))
            continue;
        const auto found = std::find(keys.begin(), keys.end(), key);
        int entry = 0;
        if (found == keys.end()) {
            MuseumEntry e;
            e.pictureFile = cut(trimTrailingBlanks(p.pictureFile), 50);
            e.parkName = cut(trimTrailingBlanks(p.parkName), 50);
            e.cityIndex = homeless(p.cityIndex) ? 0 : p.cityIndex;
            e.firstYear = e.lastYear = e.repYear = p.year;
            e.repRecord = record;
            e.leagueBits = leagueBit(p.leagueIndex);
            m.entries.push_back(e);
            keys.push_back(key);
            entry = static_cast<int>(m.entries.size());
        } else {
            entry = static_cast<int>(found - keys.begin()) + 1;
            MuseumEntry& e = m.entries[static_cast<size_t>(entry - 1)];
            // the representative is the earliest configuration, the first in file order among equals
            if (p.year < e.firstYear) {
                e.firstYear = e.repYear = p.year;
                e.repRecord = record;
                e.parkName = cut(trimTrailingBlanks(p.parkName), 50);
                if (!homeless(p.cityIndex))
                    e.cityIndex = p.cityIndex;
            }
            if (e.cityIndex == 0 && !homeless(p.cityIndex))
                e.cityIndex = p.cityIndex;
            if (p.year > e.lastYear)
                e.lastYear = p.year;
            e.leagueBits |= leagueBit(p.leagueIndex);
        }
        addMember(m, 1, entry);
        addMember(m, eraCollection(p.year), entry);
        if (p.leagueIndex == 0)
            addMember(m, 8, entry);
        else if (p.leagueIndex == 1)
            addMember(m, 9, entry);
        else if (p.leagueIndex == 6)
            addMember(m, 10, entry);
        else if (p.leagueIndex >= 7)
            addMember(m, 11, entry);
    }
    for (MuseumEntry& e : m.entries) {
        const std::string drawing = museumEngineeringName(e.pictureFile);
        e.hasEngineering = !drawing.empty() && engineeringExists && engineeringExists(drawing);
    }
    return m;
}

int museumCollectionView(ParkMuseum& m, int collection, const std::vector<std::string>& cityTable)
{
    m.view.clear();
    for (const auto& [c, entry] : m.members)
        if (c == collection && entry >= 1 && entry <= static_cast<int>(m.entries.size()))
            m.view.push_back({entry, cut(museumEntryLabel(m.entries[static_cast<size_t>(entry - 1)], cityTable), 90)});
    // an exchange sort by label without case (byte order): item j goes before
    // item i when its label is smaller; equal labels are never exchanged
    std::vector<std::string> keys;
    for (const MuseumView& v : m.view)
        keys.push_back(upperAscii(v.label));
    for (size_t i = 0; i + 1 < m.view.size(); ++i)
        for (size_t j = i + 1; j < m.view.size(); ++j)
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(m.view[i], m.view[j]);
            }
    return static_cast<int>(m.view.size());
}

std::string museumCityName(const MuseumEntry& e, const std::vector<std::string>& cityTable)
{
    if (e.cityIndex <= 0 || homeless(e.cityIndex) || e.cityIndex >= static_cast<int>(cityTable.size()))
        return {};
    return numberedField(cityTable[static_cast<size_t>(e.cityIndex)], 2, '|');
}

std::string museumEntryLabel(const MuseumEntry& e, const std::vector<std::string>& cityTable)
{
    std::string label = e.parkName;
    const std::string city = museumCityName(e, cityTable);
    if (!city.empty())
        label += " - " + city;
    label += " (" + std::to_string(e.firstYear);
    if (e.lastYear != e.firstYear)
        label += "-" + std::to_string(e.lastYear);
    return label + ")";
}

std::string museumLeagueName(int league)
{
    static const char* const names[14] = {"American League",         "National League",
                                          "National Association",    "American Association",
                                          "Union Association",       "Players' League",
                                          "Federal League",          "Negro National League I",
                                          "Negro National League II", "Negro American League",
                                          "Eastern Colored League",  "Negro Southern League",
                                          "East-West League",        "American Negro League"};
    return league >= 0 && league < 14 ? names[league] : "League " + std::to_string(league);
}

std::string museumParkDetails(const MuseumEntry& e, const std::string& cityName, const std::string& dimensions)
{
    const std::string b = kMuseumBullet + " ";
    std::vector<std::string> lines = {b + e.parkName};
    const std::string city = trimBlanks(cityName);
    if (!city.empty())
        lines.push_back(b + city);
    lines.push_back(b + "Years: " + std::to_string(e.firstYear) +
                    (e.lastYear != e.firstYear ? "-" + std::to_string(e.lastYear) : std::string()));
    std::string leagues;
    for (int n = 0; n <= 30; ++n)
        if (e.leagueBits & (1u << n))
            leagues += (leagues.empty() ? "" : ", ") + museumLeagueName(n);
    if (!leagues.empty())
        lines.push_back(b + leagues);
    lines.push_back(b + "Representative Season: " + std::to_string(e.repYear));
    std::string text;
    for (const std::string& l : lines)
        text += (text.empty() ? "" : kCrLf) + l;
    if (!dimensions.empty())
        text += kCrLf + dimensions;
    return text;
}

std::string museumParkDimensions(const ParkConfigRecord& p)
{
    const std::string b = kMuseumBullet + " ";
    const std::string sep = "  " + kMuseumBullet + "  ";
    const auto& d = p.distances;
    std::string text = b + "Primary Dimensions: " + "LF " + feet(d[0]) + sep + "LC " + feet(d[3]) + sep + "CF " +
                       feet(d[5]) + sep + "RC " + feet(d[7]) + sep + "RF " + feet(d[10]);
    const auto joined = [&](const std::vector<std::pair<const char*, int>>& points) {
        std::string out;
        for (const auto& [name, v] : points)
            if (v > 0)
                out += (out.empty() ? "" : sep) + std::string(name) + " " + feet(v);
        return out;
    };
    const std::string more = joined({{"Short LF", d[1]}, {"LF Alley", d[2]}, {"Left of CF", d[4]},
                                     {"Right of CF", d[6]}, {"RF Alley", d[8]}, {"Short RF", d[9]}});
    if (!more.empty())
        text += kCrLf + b + "Additional Dimensions: " + more;
    const auto& f = p.fenceHeights;
    const std::string walls = joined({{"LF", f[0]}, {"LC", f[1]}, {"CF", f[2]}, {"RC", f[3]}, {"RF", f[4]}});
    if (!walls.empty())
        text += kCrLf + b + "Wall Heights: " + walls;
    if (p.backstop > 0)
        text += kCrLf + b + "Backstop: " + feet(p.backstop);
    if (valText(p.foulTerritory) > 0)
        text += kCrLf + b + "Foul Territory Rating: " + p.foulTerritory;
    return text;
}
