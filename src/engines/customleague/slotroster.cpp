#include "engines/customleague/slotroster.h"

#include <algorithm>
#include <initializer_list>

#include "engines/customleague/historicalmatch.h"
#include "engines/stats/atindex_lines.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

struct PlaceInfo {
    const char* caption;
    const char* pools;
};

constexpr PlaceInfo kPlaces[kRosterEntries] = {
    {"1B:", "07"},     {"2B:", "08"},     {"3B:", "09"},    {"SS:", "10"},    {"LF:", "11"},
    {"CF:", "11"},     {"RF:", "11"},     {"C-1:", "06"},   {"C-2:", "06"},   {"ANY:", "06,07,08,09,10,11,12"},
    {"ANY:", "06,07,08,09,10,11,12"},     {"UT-1:", "12"},  {"UT-2:", "12"},  {"UT-3:", "12"},
    {"UT-4:", "12"},   {"SP-1:", "01"},   {"SP-2:", "01"},  {"SP-3:", "01"},  {"SP-4:", "01"},
    {"SP-5:", "01"},   {"SSP-1:", "01,02"}, {"SSP-2:", "01,02"}, {"RP-1:", "03"}, {"RP-2:", "03"},
    {"RP-3:", "03"},   {"RP-4:", "03"},   {"RP-5:", "03"},
};

bool validPlace(int place) { return place >= 1 && place <= kRosterEntries; }

const std::string& rosterPlace(const SlotRoster& r, int place) { return r[static_cast<size_t>(place - 1)]; }

} // namespace

int firstEmptyPlace(const SlotRoster& roster, std::initializer_list<int> places)
{
    for (int p : places)
        if (rosterPlace(roster, p).empty())
            return p;
    return 0;
}

int firstEmptyPlaceIn(const SlotRoster& roster, int first, int last)
{
    for (int p = first; p <= last; ++p)
        if (rosterPlace(roster, p).empty())
            return p;
    return 0;
}

const char* rosterPlaceCaption(int place) { return validPlace(place) ? kPlaces[place - 1].caption : ""; }

const char* rosterPlacePools(int place) { return validPlace(place) ? kPlaces[place - 1].pools : ""; }

bool rosterPlaceTakes(int place, int pool)
{
    if (!validPlace(place) || pool < 1 || pool > 13)
        return false;
    return countMarker(rosterPlacePools(place), zeroPadded(pool, 2)) == 1;
}

int poolOfChoice(const std::string& choice)
{
    static const std::pair<const char*, int> kChoices[] = {
        {"Starters", 1},      {"Spot Starters", 2},  {"Relievers", 3},  {"Catchers", 6},
        {"First Basemen", 7}, {"Second Basemen", 8}, {"Third Basemen", 9}, {"Shortstops", 10},
        {"Outfielders", 11},  {"Utility", 12},
    };
    for (const auto& [text, pool] : kChoices)
        if (choice == text)
            return pool;
    return 0;
}

std::string poolCodeOf(int pool) { return pool >= 1 && pool <= 13 ? gPoolCode.value(pool) : std::string(); }

std::string designerPad() { return gDesignerBuffer; }

std::string rosterText(const std::string& first, const std::string& last, bool career, const std::string& code,
                       int dbId)
{
    std::string name = first.empty() ? last : first.substr(0, 1) + ". " + last;
    if (career)
        name += kCareerMark;
    return name + ", " + code + designerPad() + ", #" + std::to_string(dbId);
}

int rosterPlayerId(const std::string& text)
{
    const size_t hash = text.find('#');
    return hash == std::string::npos ? 0 : static_cast<int>(valText(std::string_view(text).substr(hash + 1)));
}

std::string rosterName(const std::string& text) { return text.substr(0, text.find(", ")); }

SimIdOf playerDatabaseSimId()
{
    return [](int dbId) { return dbId > 0 ? db2Get(dbId, 506) : 0; };
}

bool rosterHolds(const SlotRoster& roster, int simId, int except, const SimIdOf& simIdOf)
{
    if (simId <= 0)
        return false;
    for (int p = 1; p <= kRosterEntries; ++p) {
        if (p == except || rosterPlace(roster, p).empty())
            continue;
        const int id = rosterPlayerId(rosterPlace(roster, p));
        if (id > 0 && simIdOf(id) == simId)
            return true;
    }
    return false;
}

std::string teamNameClean(const std::string& name)
{
    static const std::string kForbidden = "~`!@#$%^&*()-{}|_/\\?<>';:+=,.";
    std::string out;
    for (char c : name)
        if (kForbidden.find(c) == std::string::npos)
            out += c;
    return out;
}

// ---- The drop ------------------------------------------------------------------

DropAnswer rosterDrop(const SlotRoster& roster, int place, const DropAsk& ask, const SimIdOf& simIdOf)
{
    DropAnswer a;
    auto refuse = [&a](DropRefusal why, const char* title, std::string text) {
        a.refusal = why;
        a.title = title;
        a.text = std::move(text);
        return a;
    };
    if (ask.slot <= 0)
        return refuse(DropRefusal::NoSlot, "Required Information",
                      "Let's first select a team to work on from the dropdown control.{i}");
    if (ask.teamName.empty())
        return refuse(DropRefusal::NoName, "Required Information",
                      "Let's name this team before adding players to the rosters.{i}");
    if (ask.park.empty())
        return refuse(DropRefusal::NoPark, "Required Information",
                      "Let's choose a park venue before adding players to the rosters.{i}");
    if (!ask.dragInfo)
        return refuse(DropRefusal::NoDragInfo, "", "");
    if (!rosterPlaceTakes(place, ask.pool))
        return refuse(DropRefusal::PoolRefused, "Action not Allowed",
                      "This roster slot cannot receive someone from the " + poolCodeOf(ask.pool) + " pool.{!}");
    const std::vector<std::string> f = [&] {
        std::vector<std::string> v = splitText(ask.line, ',');
        v.resize(std::max<size_t>(v.size(), 8));
        return v;
    }();
    if (rosterHolds(roster, textToInt(f[5]), place, simIdOf))
        return refuse(DropRefusal::Duplicate, "Action not Allowed",
                      "You can't have multiple instances of " + f[1] + " " + f[0] + " on this team.{!}");
    // the key is field 7 as the line writes it
    const bool career = ask.career && ask.pool != 12 && ask.pool != 4;
    std::string name = f[1].empty() ? trimChars(f[0], ". ", "") : f[1].substr(0, 1) + ". " + f[0];
    if (career)
        name += kCareerMark;
    a.placed = name + ", " + poolCodeOf(ask.pool) + designerPad() + ", #" + f[6];
    return a;
}

// ---- The pool search -------------------------------------------------------------

bool poolLineHolds(const std::string& line, int pool)
{
    const std::string pools = fieldOfText(line, 8, ',');
    const std::string code = zeroPadded(pool, 2);
    return countMarker(fieldOfText(pools, 1, ':'), code) == 1 || countMarker(numberedField(pools, 2, ':'), code) == 1;
}

std::vector<std::vector<std::string>> poolSearch(int pool, int city)
{
    std::vector<std::vector<std::string>> rows;
    if (pool < 0)
        return rows;
    const long lines = gAtIndexLines.ubound() + 1;
    for (long i = 0; i < lines; ++i) {
        const std::string& line = gAtIndexLines.value(i);
        if (line.empty() || !poolLineHolds(line, pool))
            continue;
        std::vector<std::string> f = splitText(line, ',');
        f.resize(std::max<size_t>(f.size(), 8));
        if (city > 0) {
            const int simId = textToInt(f[5]);
            const int first = textToInt(fieldOfText(f[7], 1, ':'));
            const int second = textToInt(numberedField(f[7], 2, ':'));
            if (cityFilter(simId, city, first) != 1 && cityFilter(simId, city, second) != 1)
                continue;
        }
        const int dbId = textToInt(f[6]);
        std::vector<std::string> row;
        row.push_back(f[0] + ", " + f[1]);
        row.push_back(pool >= 1 && pool <= 3 ? f[4] : (pool >= 6 && pool <= 12 ? f[3] : std::string()));
        row.push_back(zeroPadded(db2Get(dbId, 570), 4));
        row.push_back(db1Get(dbId, 2));
        const std::string rank = rankingsGet(textToInt(f[5]), pool, 3);
        const int place = static_cast<int>(valText(rank.substr(0, rank.find('/'))));
        row.push_back(place != 0 ? zeroPadded(place, 4) : "Unranked ");
        row.push_back(line);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string poolWorkbenchKey(const std::string& line, int& pool)
{
    std::vector<std::string> f = splitText(line, ',');
    f.resize(std::max<size_t>(f.size(), 8));
    pool = textToInt(fieldOfText(f[7], 1, ':'));
    const std::string kind = pool >= 1 && pool <= 4 ? "2" : (pool >= 6 && pool <= 12 ? "1" : "");
    return kind + "," + zeroPadded(textToInt(f[5]), 5) + "," + zeroPadded(textToInt(f[6]), 6) + "," +
           zeroPadded(textToInt(f[2]), 2) + "," + zeroPadded(pool, 2) + ",R," + db1Get(textToInt(f[6]), 1) + ",";
}

// ---- The franchise load ------------------------------------------------------------

std::vector<FranchisePlayer> franchisePlayers(const LeagueData& d, int team, bool pitchers)
{
    std::vector<FranchisePlayer> out;
    const int last = pitchers ? d.prLimit : d.brLimit;
    for (int s = 0; s <= last; ++s) {
        const std::string& slotText = pitchers ? d.gCustomPitcherSlot.value(s) : d.gCustomBatterSlot.value(s);
        const int contracted = pitchers ? d.gPitcherContract.value(team, 0, s) : d.gBatterContract.value(team, 0, s);
        if (slotText.find("OPEN") != std::string::npos || contracted <= 0)
            continue;
        const int dbId = pitchers ? d.gPitcherDbId.value(team, s) : d.gBatterDbId.value(team, s);
        const int pool = pitchers ? d.gPitcherPool.value(team, s) : d.gBatterPool.value(team, s);
        FranchisePlayer p;
        p.code = poolCodeOf(pool);
        if (p.code.empty())
            continue;
        // the record's field 1 is "Last,First"; no trimming, so a missing
        // first name gives ". Last"
        const std::string full = db1Get(dbId, 1);
        const size_t comma = full.find(',');
        const std::string last = full.substr(0, comma);
        const std::string first = comma == std::string::npos ? std::string() : full.substr(comma + 1);
        const bool career = countMarker(slotText, std::string(1, kCareerMark)) == 1;
        p.text = (first.empty() ? std::string() : first.substr(0, 1)) + ". " + last + (career ? std::string(1, kCareerMark) : "") +
                 ", " + p.code + designerPad() + ", #" + std::to_string(dbId);
        p.simId = db2Get(dbId, 506);
        out.push_back(std::move(p));
    }
    return out;
}

void franchisePlace(SlotRoster& roster, const std::vector<FranchisePlayer>& batters,
                    const std::vector<FranchisePlayer>& pitchers, const SimIdOf& simIdOf)
{
    auto held = [&](const FranchisePlayer& p) { return rosterHolds(roster, p.simId, 0, simIdOf); };
    for (int pass = 1; pass <= 3; ++pass) {
        for (const FranchisePlayer& p : batters) {
            if (held(p))
                continue;
            int place = 0;
            if (p.code == "C")
                place = firstEmptyPlace(roster, {PlaceC1, PlaceC2});
            else if (p.code == "1B")
                place = firstEmptyPlace(roster, {Place1B, PlaceAny2});
            else if (p.code == "2B")
                place = firstEmptyPlace(roster, {Place2B, PlaceAny2});
            else if (p.code == "3B")
                place = firstEmptyPlace(roster, {Place3B, PlaceAny2});
            else if (p.code == "SS")
                place = firstEmptyPlace(roster, {PlaceSS, PlaceAny2});
            else if (p.code == "OF")
                place = firstEmptyPlace(roster, {PlaceLF, PlaceCF, PlaceRF, PlaceAny1, PlaceAny2});
            else if (p.code == "OEB" && pass == 3)
                place = firstEmptyPlace(roster, {PlaceUT1, PlaceUT2, PlaceUT3, PlaceUT4});
            if (place != 0)
                rosterPlace(roster, place) = p.text;
        }
    }
    for (int pass = 1; pass <= 3; ++pass) {
        for (const FranchisePlayer& p : pitchers) {
            if (held(p))
                continue;
            int place = 0;
            std::string text = p.text;
            auto asCode = [&](const char* code) { text = slotRosterEntry(p.text, code); };
            if (p.code == "SP") {
                if (pass == 1)
                    place = firstEmptyPlaceIn(roster, PlaceSP1, PlaceSP5);
                else if (pass == 2)
                    place = firstEmptyPlace(roster, {PlaceSSP1, PlaceSSP2});
                else if ((place = firstEmptyPlaceIn(roster, PlaceRP1, PlaceRP5)) != 0)
                    asCode("RP");
            } else if (p.code == "SSP") {
                place = firstEmptyPlace(roster, {PlaceSSP1, PlaceSSP2});
                if (place == 0 && pass == 3 && (place = firstEmptyPlaceIn(roster, PlaceRP1, PlaceRP5)) != 0)
                    asCode("RP");
            } else if (p.code == "RP") {
                place = firstEmptyPlaceIn(roster, PlaceRP1, PlaceRP5);
                if (place == 0 && pass == 3 && (place = firstEmptyPlace(roster, {PlaceSSP1, PlaceSSP2})) != 0)
                    asCode("SSP");
            } else if (p.code == "OEP" && pass == 3) {
                if ((place = firstEmptyPlaceIn(roster, PlaceRP1, PlaceRP5)) != 0)
                    asCode("RP");
            }
            if (place != 0)
                rosterPlace(roster, place) = text;
        }
    }
}

FranchisePark franchisePark(const LeagueData& d, int team)
{
    const std::string& park = d.gTeamPark.value(team);
    FranchisePark out;
    out.season = textToInt(fieldOfText(park, 2, ','));
    out.league = textToInt(fieldOfText(park, 3, ','));
    out.city = textToInt(fieldOfText(park, 4, ','));
    out.text = zeroPadded(out.season, 4) + "," + fieldOfText(gHistLeague.get(out.league), 1, '|') + "," +
               fieldOfText(gCityTable.get(out.city), 1, '|') + "," + numberedField(park, 4, ',') + "," +
               fieldOfText(park, 1, ',');
    return out;
}

std::string localLoadErrorText(int error)
{
    return "Error" + numText(error) + " processing local team load in Team Designer.";
}

SlotRoster slotRosterOf(const std::string& rosterText)
{
    SlotRoster r;
    const std::vector<std::string> entries = slotRosterEntries(rosterText);
    for (size_t i = 0; i < r.size() && i < entries.size(); ++i)
        r[i] = entries[i];
    return r;
}

std::string slotRosterJoined(const SlotRoster& roster)
{
    return slotRosterText(std::vector<std::string>(roster.begin(), roster.end()));
}
