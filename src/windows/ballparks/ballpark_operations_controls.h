#pragma once
// The controls of the ballpark operations window FORM41, named once, with
// its typed reference and its descriptor. Layer n shows tab n; layer 0 holds
// what every tab shows.
#include "kit/formref.h"

struct WindowRoute;

enum class BallparkControl : int {
    Form = 0,
    // ---- League Parks (layer 1) ----
    LeagueParks = 100,
    Monogram = 105,
    LeagueParkPicture = 110,
    // ---- Park Marketplace (layer 2) ----
    FilterCaption = 115,
    Filter = 120,
    FilterLabel = 125,
    FileRequest = 130,
    Rights = 135,
    Pending = 140,
    Policy = 145,
    MarketPicture = 150,
    ParkList = 155,
    Profile = 160,
    ProfilePanel = 165,
    // ---- Park Museum (layer 3) ----
    Collections = 170,
    MuseumParks = 175,
    MuseumPicture = 180,
    MuseumStatus = 185,
    MuseumText = 190,
    MuseumDiagram = 195,
    CollectionsCaption = 200,
    ParksCaption = 205,
    Documents = 210,
    ViewEngineering = 215,
    // ---- My Ballpark (layer 4) ----
    ParkTitle = 220,
    ClimateCaption = 225,
    TrendsCaption = 230,
    Trends = 235,
    EffectsCaption = 240,
    Dimensions = 245,
    Fences = 250,
    Capacity = 255,
    Backstop = 260,
    FairTerritory = 265,
    FoulTerritory = 270,
    Games = 275,
    Faces = 280,
    Cover = 285,
    OwnParkPicture = 290,
    Location = 295,
    Climate = 300,
    LocationCaption = 305,
    DetailsCaption = 310,
    SurfaceCaption = 315,
    CoverCaption = 320,
    FoulCaption = 325,
    Surface = 330,
    CapacityCaption = 335,
    Factors = 340,
    FacesCaption = 345,
    LeagueYear = 350,
    GamesCaption = 355,
    FairCaption = 360,
    BackstopCaption = 365,
    LeagueYearCaption = 370,
    DetailsPanel = 375,
    EffectsPanel = 380,
    // ---- My Park Engineering, My Park Layout (layers 5, 6) ----
    AltPicture = 385,
    Diagram = 390,
    // ---- every tab ----
    Spare = 395,
    Exit = 400,
    Banner = 405,
    CapacityNote = 410,
    Tabs = 415,
};

inline constexpr kit::FormRef<BallparkControl> kBallparks{"FORM41"};

// The window's row of the dispatch table.
WindowRoute ballparkOperationsWindow();
