#pragma once
// The manager controls FORM4, tab layer 7: the owner's side of the waiver
// wire. The players on waivers (View Players, or Special Access for a new
// owner with special rights), the selection list of up to 36 claims in
// priority order (gWaiverSelection) built and ordered by dragging, the trash
// that removes a claim, and the maximum acquisitions per pool
// (gWaiverMaxByPool) on eleven trackbars.
#include <string>

#include "kit/formref.h"
#include "platform/checked_array.h"

enum class WaiverTabControl : int {
    SpLabel = 1330,
    SpMaximum = 1335,
    SspMaximum = 1340,
    RpMaximum = 1345,
    OepMaximum = 1350,
    OepLabel = 1355,
    Help = 1360,        // help and check text
    RpLabel = 1365,
    SspLabel = 1370,
    Selection = 1375,   // the claims
    SelectionCaption = 1380,
    State = 1385,       // the wire's state
    WaiversCaption = 1390,
    CLabel = 1395,
    CMaximum = 1400,
    FirstLabel = 1405,
    FirstMaximum = 1410,
    SecondLabel = 1415,
    SecondMaximum = 1420,
    ThirdLabel = 1425,
    ThirdMaximum = 1430,
    SsLabel = 1435,
    SsMaximum = 1440,
    OfLabel = 1445,
    OfMaximum = 1450,
    OebLabel = 1455,
    OebMaximum = 1460,
    ViewPlayers = 1465,
    SpecialAccess = 1470,
    Trash = 1475,
    StatePicture = 1480,
    Waivers = 1485,     // the players on waivers
    SelectionPanel = 1490,
    WaiversPanel = 1495,
};

inline constexpr kit::FormRef<WaiverTabControl> kWaiverTab{"FORM4"};

// The maximum trackbar of a pool 1 to 4 or 6 to 12 (0 for another number).
WaiverTabControl waiverMaximumOf(int pool);

inline constexpr int kWaiverClaims = 36;

// The claims of the selection list (slots 1 to 36, packed from slot 1).
int waiverClaimCount(const StrArray<1>& selection);
// Puts a claim at slot `slot` (1 to the count + 1), moving the later claims
// down one slot. False, and nothing changes, when all 36 slots hold a claim.
bool waiverClaimInsert(StrArray<1>& selection, int slot, const std::string& claim);
// Moves the claim of slot `from` to slot `to` (both holding claims).
bool waiverClaimMove(StrArray<1>& selection, int from, int to);
// Removes the claim of a slot; the later claims move up and slot 36 is emptied.
bool waiverClaimRemove(StrArray<1>& selection, int slot);

// The message of a drop refused because the list is full.
inline constexpr const char* kWaiverListFullText =
    "Your selection list already holds 36 claims. Drag a claim onto the trash before you add another player.";

// Refills the selection list from gWaiverSelection.
void Form4_WaiverSelectionFill();
// Refills the waiver list with rows 0 to n of gWaiverList.
void Form4_WaiverListFill(int n);
// What the layer's refresh adds to the team rules' model: the trash and the
// panels painted again for the layer's places.
void form4WaiverLayerShown();
