#pragma once
// The manager controls FORM4: the rotation planner (tab layer 1). The owner
// sets the own team's rotation here: its type (Standard 3 to 5 men, Extended
// 6 to 11), its depth, the order of the starters and the next starter (the
// changes themselves are engines/rules/rotation.h's).
// Pitchers are dragged from the eligible list into the rotation, within it,
// and out of it into the trash bin; after every change the rotation rule runs
// and its message shows under the lists. The upcoming games show the starter
// each game gets. The eligible list's filler is also called by the pitching
// roster tab and the pitching overrides window after they change a pitcher.
#include <string>

#include "engines/rules/rotation.h"
#include "kit/formref.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/programarrays.h"

enum class RotationControl : int {
    Rotation = 100,        // the current rotation
    Standard = 105,        // "Standard"
    Extended = 110,        // "Extended"
    Depth = 115,           // the depth slider, 3 to 11
    Upcoming = 120,        // the next fifteen schedule entries
    UpcomingCaption = 125, // "Current Rotation Applied to Upcoming Games"
    RotationCaption = 130, // "Current Rotation"
    EligibleCaption = 135, // "Eligible for Rotation"
    Reset = 140,           // "Reset": the next starter back to position 1
    Trash = 145,           // the trash bin
    RotationFrame = 150,
    Eligible = 155,        // the pitchers eligible to start
    EligibleFrame = 160,
    UpcomingFrame = 165,
    Message = 170,         // help text and the rotation rule's message
    Panel = 175,           // the panel behind the type and depth controls
};

inline constexpr kit::FormRef<RotationControl> kRotationTab{"FORM4"};

// The drag in progress: from the rotation list the position (1-based) and the
// slot there; from the eligible list the pitcher slot (in gRotationDragIndex).
extern int gRotationDragIndex;
extern int gRotationDragSlot;
// The pitcher slot shown in each row of the eligible list: gForm4PitcherRowSlot
// (leaguedata/programarrays.h).

// The list fillers.
void Form4_RotationListFill();
void Form4_UpcomingGamesFill();
void Form4_RotationEligibleFill();

// Shown again: the radios and the next starter's mark follow the rotation as
// the rule left it.
void rotationTabRefresh();

// The eligible list's sort key of a pitcher slot of the loaded league (""
// when not eligible): the games started as two digits, "^", then the row's
// fields; `light` is the usage light's answer ("" while there is none).
std::string rotationEligibleKey(int slot, const std::string& light);
