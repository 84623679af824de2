#pragma once
// The controls of the join window FORM36, named once, its typed reference and
// its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class JoinLeagueControl : int {
    CompletionTimer = 3,  // the join completion's timer (and its posted event)
    UserName = 100,       // account user name (hidden layer 2)
    UserNameCaption = 105,
    Email = 110,          // account e-mail (hidden layer 2)
    EmailVerify = 115,    // account e-mail, verification (hidden layer 2)
    EmailCaption = 120,
    EmailVerifyCaption = 125,
    Exit = 130,
    Status = 135,         // status line
    Heading = 140,
    Unlock = 150,         // opens the unlock window FORM26
    PublicLeagues = 155,
    TeamName = 160,       // the name the owner types
    PublicCaption = 165,
    TitleBand = 170,
    TeamNameCaption = 175,
    PrivateLeagues = 185,
    PrivateCaption = 190,
    FranchiseCaption = 195,
    LiveCount = 210,
    LiveCaption = 215,
    Franchises = 230,     // open franchises of the chosen league
    AdoptedTeam = 235,
    Charters = 240,       // charters of the public leagues
    UnlockHint = 245,
    CityPrefix = 250,
    CityPrefixCaption = 255,
    AdoptedCaption = 260,
    DefunctCaption = 265,
    DefunctCount = 270,
    ChartersCaption = 275,
    Guide = 280,
    Step1 = 285,
    Step2 = 290,
    Step3 = 295,
    Join = 300,           // JOIN LEAGUE
    Promo = 305,          // promotion picture, then the chosen league's picture
    Panel = 310,          // background panel
    Ground = 315,         // the window's dark ground around the panel
};

inline constexpr kit::FormRef<JoinLeagueControl> kJoinLeague{"FORM36"};

// The window's row of the dispatch table.
WindowRoute joinLeagueWindow();

// The columns of the franchise list.
enum class JoinLeagueColumn : int { Profile = 0, League, Team, Division, Park, Prefix, Suffix, TeamNo };
