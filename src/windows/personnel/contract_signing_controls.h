#pragma once
// The controls of the contract signing window FORM53, named once, with its
// typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class ContractSigningControl : int {
    Form = 0,
    Caption = 100,            // name, pool, debut era
    Exit = 105,               // a click or the manager controls' posted close
    GridCaption = 110,        // "Salary Grid (Season Salary in Units)"
    Grid = 115,               // the salary of each type and term
    Sign = 120,               // "Make Original Signing"
    Extend = 125,             // "Extend One Season"
    Photo = 130,
    BuyOut = 135,
    Release = 140,            // "Release on Waivers"
    Renegotiate = 145,
    Drop = 150,               // "Drop Without Signing"
    Help = 155,
    SignType = 160,
    RenegotiateType = 165,
    SignSeasons = 170,
    RenegotiationsLeft = 175,
    BuyoutsLeft = 180,
    SignTypeCaption = 185,
    SignSeasonsCaption = 190,
    RenegotiateSeasons = 195,
    RenegotiateSeasonsCaption = 200,
    RenegotiateTypeCaption = 205,
    Profile = 210,
    ComboNote = 215,
    Salary = 220,
    SalaryCaption = 225,
    Randomize = 230,          // "Randomize Season"
    RandomizeLeft = 235,
    CareerMode = 240,         // "Drafted in Career Mode"
    Banner = 245,
    Panel = 250,
};

inline constexpr kit::FormRef<ContractSigningControl> kContractSigning{"FORM53"};

// The window's row of the dispatch table.
WindowRoute contractSigningWindow();
