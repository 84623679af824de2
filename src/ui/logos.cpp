// Team logos, accent colours, badges, the skin choice and photo tiles.
#include "ui/logos.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "frame/globals.h"
#include "leaguedata/teamnames.h"
#include "platform/strings.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "frame/skins.h"
#include "frame/texthelpers.h"
#include "kit/canvas.h"
#include "kit/fonts.h"
#include "kit/pictures.h"
#include "leaguedata/historical.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/photos.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/teamnames.h"
#include "platform/paths.h"

kit::Colour gLogoAccent = kit::rgb(35, 48, 58);

namespace {

const char* const kLeagueCodes[14] = {"AL",  "NL",  "NA",  "AA",  "UA",  "PL",  "FL",
                                      "NN1", "NN2", "NAL", "ECL", "NSL", "EWL", "ANL"};

// The accent table: logo file name "=" red, green, blue.
const char* const kAccentTable =
    "|04-32-1884.png=210,208,198|00-04-2009.png=210,208,198|00-11-1905.png=210,208,198|00-11-1906.png=210,208,198"
    "|00-11-1909.png=210,208,198|00-11-1910.png=210,208,198|00-11-1915.png=210,208,198|00-11-1921.png=210,208,198"
    "|00-32-1901.png=210,208,198|00-32-1902.png=210,208,198|00-32-1921.png=210,208,198|00-32-1939.png=210,208,198"
    "|00-40-1901.png=210,208,198|00-40-1915.png=210,208,198|00-40-1916.png=210,208,198|00-40-1936.png=210,208,198"
    "|00-40-1952.png=210,208,198|01-09-1903.png=210,208,198|01-09-1906.png=210,208,198|01-09-1916.png=210,208,198"
    "|01-09-1917.png=210,208,198|01-09-1918.png=210,208,198|01-09-1919.png=210,208,198|01-09-1927.png=210,208,198"
    "|01-09-1937.png=210,208,198|01-09-1941.png=210,208,198|01-10-1913.png=210,208,198|01-10-1914.png=210,208,198"
    "|01-10-1915.png=210,208,198|01-15-2019.png=210,208,198|01-18-1962.png=210,208,198|01-18-2000.png=210,208,198"
    "|01-20-1886.png=210,208,198|01-32-1876.png=210,208,198|01-32-1900.png=210,208,198|01-32-1901.png=210,208,198"
    "|01-32-1910.png=210,208,198|01-32-1915.png=210,208,198|01-32-1938.png=210,208,198|01-32-1939.png=210,208,198"
    "|01-32-1944.png=210,208,198|01-33-1900.png=210,208,198|01-33-1908.png=210,208,198|01-33-1910.png=210,208,198"
    "|01-33-1920.png=210,208,198|01-33-1922.png=210,208,198|01-38-1958.png=210,208,198|01-38-1968.png=210,208,198"
    "|01-38-1973.png=210,208,198|01-38-1983.png=210,208,198|01-38-1994.png=210,208,198|01-38-2000.png=210,208,198"
    "|01-40-1886.png=210,208,198|01-40-1922.png=210,208,198|01-40-1927.png=210,208,198|01-40-1948.png=210,208,198"
    "|01-40-1998.png=210,208,198|01-40-1999.png=210,208,198"
    "|03-06-1884.png=196,202,202|03-20-1888.png=196,202,202|03-32-1882.png=196,202,202|02-11-1871.png=196,202,202"
    "|02-24-1872.png=196,202,202|02-32-1871.png=196,202,202|02-47-1871.png=196,202,202|AB2.png=196,202,202"
    "|AB3.png=196,202,202|ABC.png=196,202,202|KCM.png=196,202,202|SL2.png=196,202,202|SLS.png=196,202,202"
    "|SNS.png=196,202,202|SOX.png=196,202,202|00-04-1901.png=196,202,202|00-09-1903.png=196,202,202"
    "|00-09-1904.png=196,202,202|00-09-1905.png=196,202,202|00-09-1906.png=196,202,202|00-09-1908.png=196,202,202"
    "|00-09-1910.png=196,202,202|00-09-1912.png=196,202,202|00-09-1917.png=196,202,202|00-09-1918.png=196,202,202"
    "|00-09-1936.png=196,202,202|00-09-1939.png=196,202,202|00-11-1901.png=196,202,202|00-11-1902.png=196,202,202"
    "|00-13-1903.png=196,202,202|00-13-1904.png=196,202,202|00-13-1905.png=196,202,202|00-13-1916.png=196,202,202"
    "|00-13-1917.png=196,202,202|00-13-1918.png=196,202,202|00-13-1921.png=196,202,202|00-13-1931.png=196,202,202"
    "|00-13-1934.png=196,202,202|00-13-2016.png=196,202,202|00-30-1913.png=196,202,202|00-30-1915.png=196,202,202"
    "|00-30-1936.png=196,202,202|00-44-2024.png=196,202,202|AL.png=196,202,202|01-02-1998.png=196,202,202"
    "|04-20-1884.png=180,191,196|04-40-1884.png=180,191,196|04-48-1884.png=180,191,196|00-05-1901.png=180,191,196"
    "|00-11-1928.png=180,191,196|00-11-1929.png=180,191,196|00-11-1939.png=180,191,196|00-11-1946.png=180,191,196"
    "|00-11-1973.png=180,191,196|00-26-2023.png=180,191,196|01-03-1987.png=180,191,196|01-09-1907.png=180,191,196"
    "|01-09-1908.png=180,191,196"
    "|02-04-1872.png=163,178,186|02-48-1872.png=163,178,186|PBG.png=163,178,186|SL3.png=163,178,186"
    "|TC.png=163,178,186|TIC.png=163,178,186|00-09-1949.png=163,178,186|00-09-1991.png=163,178,186"
    "|00-13-1961.png=163,178,186|00-13-1964.png=163,178,186|00-32-1930.png=163,178,186|01-03-1968.png=163,178,186"
    "|01-09-1911.png=163,178,186"
    "|00-31-1968.png=222,210,180|00-31-1971.png=222,210,180|00-31-1982.png=222,210,180|00-31-1993.png=222,210,180"
    "|01-12-2017.png=222,210,180|01-15-2012.png=222,210,180|01-33-1958.png=222,210,180|01-37-1986.png=222,210,180"
    "|01-37-2015.png=222,210,180|01-37-2020.png=222,210,180"
    "|01-02-2007.png=238,226,192|01-37-1969.png=238,226,192|01-37-1985.png=238,226,192"
    "|NL.png=180,191,196";

long leadingNumber(const std::string& s)
{
    std::string t = trimBlanks(s);
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    return end == t.c_str() ? 0 : v;
}

bool exists(const std::string& programPath)
{
    return pictureFileExists(programPath);
}

} // namespace

PlayerLogoFacts playerLogoFacts(int32_t id)
{
    PlayerLogoFacts f;
    if (id <= 0)
        return f;
    f.league = db2Get(id, 1);
    f.season = db2Get(id, 2);
    f.city = db2Get(id, 3);
    f.suffix = db1Get(id, 8);
    f.teamCode = db1Get(id, 25);
    f.found = f.season > 0;
    return f;
}

std::string historicalLeagueCode(int league)
{
    return league >= 0 && league <= 13 ? kLeagueCodes[league] : "";
}

std::string logoFileNameOf(const std::string& teamName) { return teamLogoFileName(teamName); }

std::string historicalLogoFile(int32_t id, const std::string& key, int* leagueLogo)
{
    if (leagueLogo)
        *leagueLogo = 0;
    long season = 0, league = -1, city = 0;
    PlayerLogoFacts facts;
    if (id > 0)
        facts = playerLogoFacts(id);
    if (!trimBlanks(key).empty()) {
        std::vector<std::string> f = splitText(key, ',');
        season = leadingNumber(f[0]);
        std::string code = f.size() > 1 ? upperAscii(trimBlanks(f[1])) : std::string();
        league = -1;
        for (int i = 0; i < 14; ++i)
            if (code == kLeagueCodes[i])
                league = i;
        if (league < 0)
            league = leadingNumber(code);
        city = f.size() > 2 ? leadingNumber(f[2]) : 0;
    } else if (id > 0 && facts.found) {
        season = facts.season;
        league = facts.league;
        city = facts.city;
    } else {
        return {};
    }
    if (league < 0 || league > 13 || season < 1871 || season > 2025)
        return {};
    const std::string code = kLeagueCodes[league];
    std::string folder;
    if (league <= 6) {
        folder = nb_prog_loc + "log\\" + lowerAscii(code) + "\\";
        if (city >= 1 && city <= 67) {
            const std::string prefix =
                zeroPadded(static_cast<int>(league), 2) + "-" + zeroPadded(static_cast<int>(city), 2) + "-";
            std::string suffix;
            if (id > 0) {
                std::string s = upperAscii(trimBlanks(facts.suffix));
                if (s == "BR1" || s == "BR2" || s == "SL1" || s == "SL2")
                    suffix = s;
            }
            std::error_code ec;
            std::filesystem::path dir = nativePath(folder);
            long bestYear = -1;
            std::string best;
            for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
                std::string name = entry.path().filename().string();
                if (name.size() < 10 || upperAscii(name.substr(0, prefix.size())) != upperAscii(prefix))
                    continue;
                long year = leadingNumber(name.substr(6, 4));
                if (year <= 1870 || year > season)
                    continue;
                std::string expect = prefix + name.substr(6, 4) + (suffix.empty() ? "" : "-" + suffix) + ".png";
                if (upperAscii(name) != upperAscii(expect))
                    continue;
                if (year > bestYear) {
                    bestYear = year;
                    best = name;
                }
            }
            if (!best.empty())
                return folder + best;
        }
    } else {
        folder = nb_prog_loc + "log\\ngl\\";
        std::string team = trimBlanks(facts.teamCode);
        if (id > 0 && !team.empty() && exists(folder + team + ".png"))
            return folder + team + ".png";
    }
    if (exists(folder + code + ".png")) {
        if (leagueLogo)
            *leagueLogo = -1;
        return folder + code + ".png";
    }
    return {};
}

std::string teamLogoFile(int team)
{
    const LeagueData& d = gLeague;
    if (team < 1 || team > d.gNumTeams)
        return {};
    std::string name = d.gTeamName.value(team);
    // blanks become "-" in the logo's file name only, never in the folders above it
    std::string logoName = logoFileNameOf(name);
    std::replace(logoName.begin(), logoName.end(), ' ', '-');
    // the name comes from the league: it names a file of the archive, never
    // a path (a name "..\x" would reach the league folder)
    const bool plainName = logoName.find_first_of(std::string("\\/\0", 3)) == std::string::npos;
    std::string archiveLogo = leagueFolderText() + "Archive\\" + logoName;
    if (plainName && exists(archiveLogo))
        return archiveLogo;

    std::vector<std::string> cities = splitText(d.gLgTeamCities, '|');
    if (!cities.empty() && !trimBlanks(fieldOfText(cities[0], 4, '-')).empty() && static_cast<size_t>(team) <= cities.size()) {
        const std::string& own = cities[static_cast<size_t>(team) - 1];
        if (!trimBlanks(fieldOfText(own, 4, '-')).empty()) {
            long league = leadingNumber(fieldOfText(own, 1, '-')), city = leadingNumber(fieldOfText(own, 2, '-'));
            long season = gLeagueAlias == "Deadball Classic" ? 1903 : leadingNumber(d.gSeasonBoundary);
            int32_t id = d.gBatterDbId.value(team, 0);
            if (league >= 0 && league <= 13 && city >= 0 && season >= 1871 && season <= 2025 && id > 0) {
                char key[64];
                std::snprintf(key, sizeof key, "%04ld,%02ld,%02ld", season, league, city);
                std::string path = historicalLogoFile(id, key);
                if (!path.empty() && exists(path))
                    return path;
            }
        }
    }

    if (d.gCustomLeague == 1) {
        std::ifstream in(nativePath(leagueFolderText() + "Archive\\custom_index.cus"), std::ios::binary);
        std::string all, line;
        bool first = true;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            all += (first ? "" : "|") + line;
            first = false;
        }
        for (const std::string& entry : splitText(all, '|')) {
            std::vector<std::string> f = splitText(entry, ':');
            if (f.size() < 2 || leadingNumber(f[1]) != team)
                continue;
            std::string label = trimBlanks(f[0]);
            long year = label.size() >= 4 ? leadingNumber(label.substr(0, 4)) : 0;
            if (label.size() < 4 || year < 1871 || year > 2025)
                break;
            int32_t c = d.gBatterDbId.value(team, 0), dId = d.gPitcherDbId.value(team, 0);
            if (c < 1)
                break;
            PlayerLogoFacts cf = playerLogoFacts(c);
            std::string path;
            if (cf.league >= 7 && cf.league <= 13) {
                if (!trimBlanks(cf.teamCode).empty()) {
                    std::string franchise = negroLeagueTeamLookup(3, trimBlanks(cf.teamCode), cf.league, cf.season);
                    if (!trimBlanks(franchise).empty() && franchise != "0" && name.rfind(franchise, 0) == 0)
                        path = historicalLogoFile(c, "");
                }
            } else if (cf.league >= 0 && cf.league <= 6 && dId >= 1) {
                PlayerLogoFacts df = playerLogoFacts(dId);
                if (df.teamCode == cf.teamCode && df.league == cf.league && df.season == cf.season) {
                    char key[64];
                    std::snprintf(key, sizeof key, "%ld,%d,%d", year, cf.league, cf.city);
                    path = historicalLogoFile(c, key);
                }
            }
            if (!path.empty() && exists(path))
                return path;
            break;
        }
    }
    return {};
}

kit::Colour logoAccentColor(const std::string& logoPath)
{
    gLogoAccent = kit::rgb(35, 48, 58);
    if (logoPath.empty())
        return gLogoAccent;
    size_t slash = logoPath.find_last_of("\\/");
    std::string key = upperAscii(slash == std::string::npos ? logoPath : logoPath.substr(slash + 1));
    std::string table = upperAscii(kAccentTable);
    size_t at = table.find("|" + key + "=");
    if (at == std::string::npos)
        return gLogoAccent;
    size_t from = at + key.size() + 2;
    size_t end = table.find('|', from);
    std::vector<std::string> rgb = splitText(table.substr(from, end == std::string::npos ? std::string::npos : end - from), ',');
    if (rgb.size() < 3)
        return gLogoAccent;
    long v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = std::lround(std::strtod(trimBlanks(rgb[static_cast<size_t>(i)]).c_str(), nullptr));
        if (v[i] < 0 || v[i] > 255)
            return gLogoAccent;
    }
    gLogoAccent = kit::rgb(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
    return gLogoAccent;
}

void drawLogoBadge(const std::string& form, int canvas, const std::string& logoPath, const std::string& teamName)
{
    int w = 0, h = 0;
    kit::canvasSize(form, canvas, w, h);
    if (w < 1)
        w = 100;
    if (h < 1)
        h = 100;
    std::string fitted;
    if (exists(logoPath)) {
        int margin = std::max(0, static_cast<int>(std::floor(0.08 * h)) + 4);
        fitted = fitPictureFile(logoPath, w, h, logoAccentColor(logoPath), false, margin);
    }
    std::string tmpl;
    const std::string templateFile = nb_prog_loc + "skn\\logo-template.png";
    const int a = static_cast<int>(std::floor(0.04 * w)), b = static_cast<int>(std::floor(0.08 * h));
    if (fitted.empty() && exists(templateFile))
        tmpl = loadPictureFile(templateFile, w - 2 * a, h - 2 * b, true);
    const std::string initials = teamInitials(trimBlanks(teamName));
    kit::canvasClear(form, canvas);
    kit::canvasDraw(form, canvas, [=](kit::Surface& s) {
        if (!fitted.empty()) {
            s.picture(fitted, 0, 0, w, h);
        } else {
            s.fill(0, 0, w, h, kit::colorValue(526));
            if (!tmpl.empty())
                s.picture(tmpl, a, b, w - 2 * a, h - 2 * b);
            // the initials whole inside the frame, their shadow too: the
            // badge font made smaller for a small badge, in a font of the
            // badge's own (the badge font stays as the other badges have it)
            const int roomW = w - 8, roomH = h - 4;
            int tw = 0, th = 0;
            s.textSize(initials, 799, tw, th);
            kit::ScratchFont smaller;
            int font = 799;
            for (double points = kBadgePoints - 1; (tw > roomW || th > roomH) && points >= 4; points -= 1) {
                smaller.define(kBadgeFace, points, kBadgeStyle);
                font = smaller.number();
                s.textSize(initials, font, tw, th);
            }
            kit::TextBox box;
            box.align = kit::Align::Centre;
            s.text(2, 2, w - 1, h - 1, initials, kit::colorValue(0), font, box);
            s.text(1, 1, w - 2, h - 2, initials, kit::colorValue(704), font, box);
        }
        s.outline(0, 0, w, h, kit::colorValue(721));
        s.outline(1, 1, w - 1, h - 1, kit::colorValue(704));
        if (!fitted.empty())
            kit::pictureFree(fitted);
        if (!tmpl.empty())
            kit::pictureFree(tmpl);
    }, form + "_CID" + std::to_string(canvas));
}

void chooseSkin()
{
    const LeagueData& d = gLeague;
    std::vector<int> years;
    const int team = d.gMyTeam;
    for (int s = 0; s <= 7; ++s) {
        int32_t id = d.gBatterDbId.value(team, s);
        years.push_back(id >= 1 && id <= 125681 ? db2Get(id, 2) : -1);
    }
    for (int s = 0; s <= 4; ++s) {
        int32_t id = d.gPitcherDbId.value(team, s);
        years.push_back(id >= 1 && id <= 125681 ? db2Get(id, 2) : -1);
    }
    applySkin(classicSkinForYears(years));
}

void addPlayerPhotoTile(int32_t playerNo, int, int imageList, const std::string& iconFile)
{
    std::string photo = playerNo > 0 ? playerPhotoFile(playerNo) : std::string();
    addPhotoTile(photo, nb_data_loc + "dat\\no_pic.jpg", imageList, iconFile);
}
