// The available franchise profile FORM37: its controls and the profile read
// from the league server.
#include "windows/community/franchise_profile.h"

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "leaguedata/photos.h"
#include "leaguedata/playerdb.h"
#include "server/join.h"
#include "ui/serverreply.h"
#include "windows/community/join_league.h"
#include "windows/community/join_league_draw.h"
#include "windows/community/franchise_profile_controls.h"


namespace franchise_profile_cpp {
namespace {

constexpr int kPlayerSlots = 8;
const char* const kSampleCaption = "|Pool: SP|Season: 1978|Ranking: 894";

void setLabel(FranchiseProfileControl c, const std::string& text) { kFranchiseProfile.setText(c, joinLabelText(text)); }

std::string entry(const std::string& list, int n)
{
    std::vector<std::string> parts = splitText(list, '|');
    return n >= 1 && static_cast<size_t>(n) <= parts.size() ? parts[static_cast<size_t>(n) - 1] : std::string();
}

void label(FranchiseProfileControl c, const std::string& text, double column, double row, double width,
           double height = 1)
{
    kFranchiseProfile.create(c, kit::ControlKind::Label, joinLabelText(text), column, row, width, height);
}

// A picture canvas is seen only with its picture on it: a canvas whose file
// is missing (a slot without a player, a franchise of a league with no open
// row, a park with no picture) stays hidden, not an empty box.
void drawOrHide(FranchiseProfileControl canvas, const std::string& file)
{
    const bool drawn = !file.empty() && pictureFileExists(file);
    kFranchiseProfile.show(canvas, drawn);
    if (drawn)
        kFranchiseProfile.call(sizeToCanvas_, canvas, file, 0, "", "", PictureCaption::None);
}

void showPlayers(const std::string& batters, const std::string& pitchers)
{
    FeaturedPlayer players[kPlayerSlots + 1];
    int pools[kPlayerSlots + 1] = {};
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        players[slot] = parseFeaturedPlayer(slot <= 4 ? entry(batters, slot) : entry(pitchers, slot - 4));
        pools[slot] = players[slot].playerId > 0 ? db2Get(static_cast<int32_t>(players[slot].playerId), 508) : 0;
    }
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        const FeaturedPlayer& p = players[slot];
        if (p.playerId <= 0 || p.photoId <= 0) {
            setLabel(franchiseCaption(slot), "");
            continue;
        }
        // every photo arrives in the same working file: it is drawn from the
        // file each time, never from a kept picture
        const std::string photo = playerPhotoFile(static_cast<int32_t>(p.photoId));
        drawOrHide(franchisePhoto(slot), photo);
        const std::string pool = pools[slot] >= 1 && pools[slot] <= 13 ? gPoolCode.value(pools[slot]) : "";
        setLabel(franchiseCaption(slot), featuredCaption(p, db1Get(static_cast<int32_t>(p.playerId), 1), pool));
    }
}

void showParkPicture(const ProfilePark& park)
{
    if (park.cityIndex <= 0 || park.seasonNo <= 0)
        return;
    const auto& lookup = moduleServices().parkModelLookup;
    if (!moduleReady(lookup)) {
        // without the park models the program's own stadium picture stands in
        drawOrHide(FranchiseProfileControl::ParkPicture, nb_prog_loc + "xgr\\ai_stadium_1.jpg");
        return;
    }
    const std::string row = lookup(static_cast<int>(park.leagueIndex), static_cast<int>(park.cityIndex),
                                   static_cast<int>(park.seasonNo), 1, 0, "", 0);
    const std::string picture = entry(row, 2);
    drawOrHide(FranchiseProfileControl::ParkPicture, picture.empty() ? std::string() : nb_prog_loc + "xgr\\" + picture);
}

void showParkNarrative(const ProfilePark& park)
{
    const auto& narrative = moduleServices().parkShapeNarrative;
    if (park.record < 1 || !moduleReady(narrative))
        return;
    ParkConfigRecord record;
    if (readParkConfig(static_cast<int32_t>(park.record), record) != 0)
        return;
    setLabel(FranchiseProfileControl::ParkNarrative, narrative(parkNarrativeInputs(record)));
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void exitButton(int& cid, int& cmsg, int& cval, int& cancel);
void loadProfile(int& cid, int& cmsg, int& cval, int& cancel);
void showProfile(const OrphanAnswer& answer);

void design()
{
    kFranchiseProfile.create(FranchiseProfileControl::Banner, kit::ControlKind::Canvas, "", 0, 0, 132, 4);
    label(FranchiseProfileControl::Title, "Available Franchise Profile", 2, 4.5, 100, 1.5);
    kFranchiseProfile.create(FranchiseProfileControl::Exit, kit::ControlKind::PictureButton, "", 127, 4.25, 4, 2.25);
    kFranchiseProfile.call(kit::setPicture, FranchiseProfileControl::Exit, joinWindowPicture("$NEWEXIT"));
    label(FranchiseProfileControl::IdentityHeading, "Franchise Identity", 2, 6.5, 40);
    label(FranchiseProfileControl::Overview, "Franchise Overviews Pipe Separated", 2, 7.5, 40, 5);
    kFranchiseProfile.create(
        FranchiseProfileControl::Support, kit::ControlKind::MultiLineText,
        "This is a League-Supported Franchise. The league maintains this franchise in sound financial "
        "condition while it awaits a new owner. Adequate resources are provided to support normal "
        "roster and team operations.",
        2, 12.75, 40, 4);
    label(FranchiseProfileControl::PedigreeHeading, "Performance / Pedigree", 44, 6.5, 40);
    label(FranchiseProfileControl::Performance, "Performance Details Pipe Separated", 44, 7.5, 40, 8);
    label(FranchiseProfileControl::Incentive, "This franchise includes an adoption incentive of 250 additional units.",
          2, 17, 82, 2);
    label(FranchiseProfileControl::ParkHeading, "Home Ballpark", 86, 6.5, 44);
    // the park's picture and its description end above the featured batters
    kFranchiseProfile.create(FranchiseProfileControl::ParkPicture, kit::ControlKind::Canvas, "", 86, 7.5, 44, 7);
    label(FranchiseProfileControl::ParkNarrative, "Park Play Description", 86, 14.75, 44, 8.25);
    label(FranchiseProfileControl::BattersHeading, "Featured Batters", 2, 22, 60);
    label(FranchiseProfileControl::PitchersHeading, "Featured Pitchers", 2, 32, 60);
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        const double column = 2 + 32 * ((slot - 1) % 4);
        const double row = slot <= 4 ? 23.25 : 33.25;
        kFranchiseProfile.create(franchisePhoto(slot), kit::ControlKind::Canvas, "", column, row, 10, 7.5);
        kFranchiseProfile.create(franchiseCaption(slot), kit::ControlKind::Label,
                                 joinLabelText(std::string("Player Name") + kSampleCaption), column + 11, row, 20, 7.5);
    }
    // the park's and the players' canvases stand hidden until a picture is drawn on them
    for (FranchiseProfileControl c : {FranchiseProfileControl::Banner, FranchiseProfileControl::ParkPicture})
        kFranchiseProfile.call(kit::canvasClear, c);
    kFranchiseProfile.show(FranchiseProfileControl::ParkPicture, false);
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        kFranchiseProfile.call(kit::canvasClear, franchisePhoto(slot));
        kFranchiseProfile.show(franchisePhoto(slot), false);
    }
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<FranchiseProfileControl>(cid)) {
    case FranchiseProfileControl::Exit:
        exitButton(cid, cmsg, cval, cancel);
        break;
    case FranchiseProfileControl::Support:
        break;
    default:
        loadProfile(cid, cmsg, cval, cancel);
        break;
    }
}

void exitButton(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg == kit::EvClick || cmsg == kit::EvPosted)
        kit::formClose(kFranchiseProfile.name());
}

void loadProfile(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    if (cid != 0 || cmsg != kit::EvShown)
        return;
    kFranchiseProfile.call(sizeToCanvas_, FranchiseProfileControl::Banner, nb_prog_loc + "skn\\banner_available.jpg", 0,
                           "", "", PictureCaption::None);
    setLabel(FranchiseProfileControl::Title, "Loading " + gProfileTeamName + " ...");
    askServer(kFranchiseProfile.name(), [league = gProfileLeague, teamNo = gProfileTeamNo] {
        return joinFetchOrphan(league, teamNo);
    }, showProfile);
}

// The profile as the server answered it.
void showProfile(const OrphanAnswer& answer)
{
    if (!answer.connected) {
        setLabel(FranchiseProfileControl::Title, "Available Franchise Profile");
        kit::msgBox(kFranchiseProfile.name(), "Load Message", "Unable to load team profile at the present time.{i}",
                    "OK");
        return;
    }
    const OrphanRow& row = answer.row;
    const ProfilePark park = parseProfilePark(row.park);
    if (!row.batters.empty() && !row.pitchers.empty() && !row.park.empty() && !row.pedigree.empty()) {
        if (profileBrandNew(row.pedigree))
            kFranchiseProfile.setText(
                FranchiseProfileControl::Support,
                "This is a brand-new franchise awaiting its first owner. Make it truly yours - name it, "
                "choose a new ballpark, build through the draft and waiver wire, sign contracts, shape "
                "refine personnel with the reserve roster, make trades, and set your own managerial "
                "strategy.");
        setLabel(FranchiseProfileControl::Performance, profilePerformanceText(row.pedigree));
        setLabel(FranchiseProfileControl::Incentive, profileIncentiveText(row.pedigree, gProfileTeamName));
        showPlayers(row.batters, row.pitchers);
        showParkPicture(park);
        showParkNarrative(park);
    }
    const std::string city = park.cityIndex >= 0 && park.cityIndex <= 67
                                 ? entry(gCityTable.value(static_cast<int>(park.cityIndex)), 2)
                                 : std::string();
    setLabel(FranchiseProfileControl::Overview,
             profileOverviewText(gProfileLeague, gProfileDivision, gProfileTeamName, city, park));
    setLabel(FranchiseProfileControl::ParkHeading, "Home Ballpark - " + park.name + ", " + park.season);
    setLabel(FranchiseProfileControl::Title, gProfileTeamName + " Profile");
}

} // namespace
} // namespace franchise_profile_cpp

ParkNarrativeInputs parkNarrativeInputs(const ParkConfigRecord& r)
{
    ParkNarrativeInputs in;
    for (int k = 0; k < 5; ++k) {
        in.distances +=
            (k ? "," : "") + std::to_string(r.distances[static_cast<size_t>(parkconfig::kPrimaryDistance[k])]);
        in.walls += (k ? "," : "") + std::to_string(r.fenceHeights[static_cast<size_t>(k)]);
    }
    using namespace parkconfig;
    const auto& hr = r.statFactors[HR];
    // A right-handed batter's home runs go toward left field and a left-handed
    // batter's toward right field: the narrative takes them by field.
    in.homeRunsLeft = (hr[Right] > 0 ? hr[Right] : hr[All]) / 100.0;
    in.homeRunsRight = (hr[Left] > 0 ? hr[Left] : hr[All]) / 100.0;
    in.doubles = r.statFactors[Double][All] / 100.0;
    in.triples = r.statFactors[Triple][All] / 100.0;
    in.runs = r.runFactor / 100.0;
    for (double* f : {&in.homeRunsLeft, &in.homeRunsRight, &in.doubles, &in.triples, &in.runs})
        if (*f <= 0)
            *f = 1;
    return in;
}

void FORM37_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the window that opened it
    kit::formCreate(kFranchiseProfile.name(), "Available Franchise Profile", 0, 0, 132, 46, "CR", parent);
}

WindowRoute franchiseProfileWindow()
{
    using namespace franchise_profile_cpp;
    return {kFranchiseProfile.name(), design, events, FORM37_Display};
}
