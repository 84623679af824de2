// The lists of the ballpark operations window FORM41: League Parks with the
// owner's row and the team's park model picture, the owner's park (details,
// factors, model picture, trends), the park marketplace list with its filter,
// model picture and profile, and the local climate list.
#include <fstream>
#include <sstream>

#include "engines/parks/leagueparks.h"
#include "engines/parks/parklist.h"
#include "engines/parks/parkmodel.h"
#include "engines/parks/parktrends.h"
#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/events.h"
#include "kit/listview.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/parkstats.h"
#include "leaguedata/seasons.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/noparkmodel.h"
#include "ui/pictures.h"
#include "windows/ballparks/ballpark_operations.h"
#include "windows/ballparks/ballpark_shared.h"
#include "windows/replay/box_score_viewer.h"

namespace ballparks {

namespace ballpark_lists_cpp {
namespace {

std::string gOwnModelRow;        // the owner's park model row, for the repaint
std::string gMarketModelPicture; // the model picture of the park list row last chosen

std::string form() { return kBallparks.name(); }

LeagueSeasonSettings seasonSettings()
{
    LeagueSeasonSettings s;
    s.regularRange = gLeague.gRegularRange;
    s.reserveRange = gLeague.gReserveRange;
    s.seasonBoundary = gLeague.gSeasonBoundary;
    s.draftEra = gLeague.gDraftEra;
    s.lgTeamCities = gLeague.gLgTeamCities;
    s.numTeams = gLeague.gNumTeams;
    return s;
}

std::string teamParkItem(const std::string& park, int item) { return numberedField(park, item, ','); }
int teamParkNumber(const std::string& park, int item) { return static_cast<int>(valText(teamParkItem(park, item))); }

// The park model of a team's park text (league 3, city 4, season 2); the
// Negro leagues take their rows without a picture too.
std::string modelRowOf(const std::string& park, int team)
{
    (void)team; // the lookup's reserved argument
    const int league = teamParkNumber(park, 3);
    return parkModelLookup(league, teamParkNumber(park, 4), teamParkNumber(park, 2), 0, "", league >= 7 ? 1 : 0).row;
}

// The picture file of a park model row; "" for a row without one.
std::string modelFile(const std::string& modelRow)
{
    return modelRow.find(".jpg") != std::string::npos ? parkPictureFile(numberedField(modelRow, 2, '|')) : "";
}

// The model picture of a row on a canvas, or the no-model diagram.
void drawModel(C canvas, const std::string& modelRow)
{
    const std::string file = modelFile(modelRow);
    if (!file.empty())
        sizeToCanvas_(form(), kBallparks.id(canvas), file, 0, "", "");
    else
        parkNoModelCanvas(form(), kBallparks.id(canvas));
}

void setRows(C list, std::vector<std::vector<std::string>> rows)
{
    kBallparks.call(kit::lvSetRedraw, list, false);
    kBallparks.call(kit::lvClear, list);
    kBallparks.call(kit::lvSetRows, list, std::move(rows));
    kBallparks.call(kit::lvSetRedraw, list, true);
}

void leagueParkPick(int row)
{
    const std::string occupant = kBallparks.call(kit::lvCell, C::LeagueParks, row, kLeagueParksOccupantColumn);
    if (occupant.empty())
        return; // a division, LEAGUE or empty row
    for (int t = 1; t <= gLeague.gNumTeams; ++t) {
        if (gLeague.gTeamName.value(t) != occupant)
            continue;
        gCurrentParkRow = modelRowOf(gLeague.gTeamPark.value(t), t);
        drawModel(C::LeagueParkPicture, gCurrentParkRow);
        return;
    }
}

std::string readClimateFile(bool& ok)
{
    std::ifstream in(nativePath(nb_data_loc + "dat\\climate.csv"), std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace
} // namespace ballpark_lists_cpp

// ---- League Parks --------------------------------------------------------------------------

void leagueParksFill()
{
    using namespace ballpark_lists_cpp;
    LeagueParksInputs in;
    in.teamParks.push_back("");
    in.teamNames.push_back("");
    for (int t = 1; t <= gLeague.gNumTeams && t <= 24; ++t) {
        in.teamParks.push_back(gLeague.gTeamPark.value(t));
        in.teamNames.push_back(gLeague.gTeamName.value(t));
    }
    in.divisions = gLeague.gLeagueStructure.value(7, 0);
    in.teamsPerDivision = gLeague.gLeagueStructure.value(7, 1);
    in.divisionInfo = gLeague.gLeagueInfo.value(2);
    setRows(C::LeagueParks, leagueParksRows(in));
}

void leagueParksEvents(int cmsg, int cval)
{
    using namespace ballpark_lists_cpp;
    if (cmsg == kit::EvListClick)
        kBallparks.post(C::LeagueParks, kit::EvPosted, cval);
    else if (cmsg == kit::EvPosted && cval >= 0)
        leagueParkPick(cval);
}

// ---- My Ballpark ---------------------------------------------------------------------------

void ownParkPanel()
{
    using namespace ballpark_lists_cpp;
    ParkConfigRecord record;
    const bool found = gMyParkRecord >= 1 && readParkConfig(gMyParkRecord, record) == 0;
    OwnParkDetails d = ownParkDetails(found ? &record : nullptr, cityTableEntries());
    setRows(C::Factors, d.factors);
    if (found && record.cityIndex > 0)
        climateFill(record.cityIndex);

    const std::string park = gLeague.gTeamPark.value(gLeague.gMyTeam);
    gOwnModelRow = modelRowOf(park, gLeague.gMyTeam);
    gCurrentParkRow = gOwnModelRow;
    drawModel(C::OwnParkPicture, gOwnModelRow);
    drawModel(C::LeagueParkPicture, gOwnModelRow);
    applyModelTerritory(d, gOwnModelRow);
    const std::pair<C, const std::string*> labels[] = {
        {C::Location, &d.location}, {C::Surface, &d.surface},   {C::Cover, &d.cover},
        {C::FoulTerritory, &d.foulTerritory}, {C::Faces, &d.faces}, {C::Games, &d.games},
        {C::FairTerritory, &d.fairTerritory}, {C::Backstop, &d.backstop}, {C::LeagueYear, &d.leagueYear},
        {C::Fences, &d.fences},     {C::Dimensions, &d.dimensions}};
    for (const auto& [label, text] : labels)
        if (found || !text->empty())
            kBallparks.setText(label, *text);
    kBallparks.setText(C::ParkTitle, ownParkTitle(park));
    kBallparks.setText(C::Capacity, numberedField(gOwnModelRow, 5, '|'));

    // the owner's row of League Parks
    const std::string mine = gLeague.gTeamName.value(gLeague.gMyTeam);
    const int rows = kBallparks.call(kit::lvRowCount, C::LeagueParks);
    for (int r = 0; r <= gLeague.gNumTeams + 10 && r < rows; ++r) {
        if (kBallparks.call(kit::lvCell, C::LeagueParks, r, kLeagueParksOccupantColumn) != mine)
            continue;
        kBallparks.post(C::LeagueParks, kit::EvPosted, r);
        kBallparks.call(kit::lvSelectRow, C::LeagueParks, r);
        break;
    }
}

std::string ownParkModelFile()
{
    using namespace ballpark_lists_cpp;
    return modelFile(modelRowOf(gLeague.gTeamPark.value(gLeague.gMyTeam), gLeague.gMyTeam));
}

void ownParkPictures()
{
    kBallparks.setText(C::Trends, parkTrendNotes(readLeagueParkStats(gLeague.gNumTeams), gLeague.gMyTeam));
}

void ownParkModelRepaint()
{
    using namespace ballpark_lists_cpp;
    drawModel(C::OwnParkPicture, gOwnModelRow);
}

// ---- Park Marketplace ----------------------------------------------------------------------

void filterItems()
{
    using namespace ballpark_lists_cpp;
    kBallparks.clearItems(C::Filter);
    for (const std::string& code :
         splitText(leagueSeasonRange(2, gLeague.gMyTeam, seasonSettings(), histLeagueTable()), '|'))
        kBallparks.addItem(C::Filter, code);
    kBallparks.select(C::Filter, 0);
    // the list follows the league the filter shows
    parkListFill();
}

void parkListFill()
{
    using namespace ballpark_lists_cpp;
    const std::vector<std::string> hist = histLeagueTable();
    const LeagueSeasonSettings settings = seasonSettings();
    ParkListRules rules;
    rules.ownPark = gLeague.gTeamPark.value(gLeague.gMyTeam);
    rules.teamCities = gLeague.gLgTeamCities;
    rules.ownTeamCities = numberedField(gLeague.gLgTeamCities, gLeague.gMyTeam, '|');
    rules.seasonSpan = leagueSeasonRange(3, gLeague.gMyTeam, settings, hist);
    const std::string codes = leagueSeasonRange(2, gLeague.gMyTeam, settings, hist);
    rules.leagueFilter = leagueCodeIndex(kBallparks.text(C::Filter), hist);
    kBallparks.setText(C::FilterLabel, parkListFilterLabel(gLeagueAlias, rules.seasonSpan, codes));
    if (parkConfigCount() < 0) {
        showMessage("Error 53 in FORM41_LV1_FILL().", 0);
        setRows(C::ParkList, {});
        return;
    }
    ParkListFill fill = parkListFill(scanParkConfig(), rules, hist, cityTableEntries());
    if (fill.ownParkRecord > 0)
        gMyParkRecord = fill.ownParkRecord;
    kBallparks.call(kit::lvReserve, C::ParkList, 4000);
    setRows(C::ParkList, std::move(fill.rows));
}

namespace ballpark_lists_cpp {
namespace {

// The park model row of a row of the park list.
std::string parkListModelRow(int row)
{
    const ParkListRow cells = kBallparks.call(kit::lvRow, C::ParkList, row);
    const int league = parkRowLeague(cells, histLeagueTable());
    const int city = parkRowCity(cells, cityTableEntries());
    const int year = static_cast<int>(valText(cells.empty() ? "" : cells[parklist::Year]));
    return parkModelLookup(league, city, year, 0, "", 0).row;
}

void parkListModel(int row)
{
    gMarketModelPicture.clear();
    const std::string model = parkListModelRow(row);
    gMarketModelPicture = numberedField(model, 2, '|');
    kBallparks.setText(C::Profile, parkModelNote(model));
    const std::string file = parkPictureFile(gMarketModelPicture);
    if (!gMarketModelPicture.empty() && !file.empty())
        sizeToCanvas_(form(), kBallparks.id(C::MarketPicture), file, 0, "", "");
    else
        parkNoModelCanvas(form(), kBallparks.id(C::MarketPicture));
}

void parkListProfile(int row)
{
    if (row < 0 || row >= kBallparks.call(kit::lvRowCount, C::ParkList))
        return;
    gParkPickRow = row;
    kBallparks.setText(C::Profile, parkProfileText(kBallparks.call(kit::lvRow, C::ParkList, row)));
}

} // namespace
} // namespace ballpark_lists_cpp

std::string parkListModelFile(int row)
{
    using namespace ballpark_lists_cpp;
    if (row < 0 || row >= kBallparks.call(kit::lvRowCount, C::ParkList))
        return {};
    const std::string picture = numberedField(parkListModelRow(row), 2, '|');
    return picture.empty() ? std::string() : parkPictureFile(picture);
}

void parkListEvents(int cmsg, int cval)
{
    using namespace ballpark_lists_cpp;
    switch (cmsg) {
    case kit::EvListClick:
    case kit::EvPosted:
        // the row becomes current (its model picture), then the click (its profile)
        if (cval >= 0 && cval < kBallparks.call(kit::lvRowCount, C::ParkList)) {
            parkListModel(cval);
            parkListProfile(cval);
        }
        break;
    case kit::EvChange:
        if (cval >= 0 && cval < parklist::Columns)
            kBallparks.call(kit::lvSort, C::ParkList, cval, false);
        break;
    case kit::EvSize:
        sizeToCanvas_(form(), kBallparks.id(C::MarketPicture), parkPictureFile(gMarketModelPicture), 0, "", "");
        break;
    default: break;
    }
}

// ---- Local climate ---------------------------------------------------------------------------

void climateFill(int city)
{
    using namespace ballpark_lists_cpp;
    if (city <= 0)
        return;
    bool ok = false;
    const std::string text = readClimateFile(ok);
    if (!ok) {
        setRows(C::Climate, {});
        showMessage("Error 53 in FORM41_ListView3 Fill().", 0);
        return;
    }
    ClimateList climate = climateList(text, city);
    setRows(C::Climate, std::move(climate.rows));
    kBallparks.setText(C::ClimateCaption, climate.caption);
}

} // namespace ballparks
