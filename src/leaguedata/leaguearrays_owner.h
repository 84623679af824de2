#pragma once
// The owner's own team: roster settings per slot (no team index), pitching
// staff and rotation, lineups, contracts and rights, finances and the draft
// card. The editing windows change these; the team file and the draft card
// store them.
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

struct OwnerArrays {
    // ---- Roster settings, batters ----
    I32Array<1> gRosterBatterActive{21};
    I32Array<1> gRosterBatterStart{21};             // 0 may start, else bench only
    I32Array<2> gBatterPosPermit{ArrayBounds{0, 21}, ArrayBounds{2, 9}};
    StrArray<1> gBatterSubText{21};                 // the positions as digits 2..9
    StrArray<1> gSlotTag{21};                       // "N" or "Y" + "/c/" + three-digit steal frequency
    I16Array<1> gRosterSubEnabled{21};              // rebuilt from gSlotTag on every read
    I16Array<1> gRosterSubCondition{21};
    I16Array<1> gRosterStealFrequency{21};
    I32Array<1> gRosterSubPlayer{21};               // -1 none
    I32Array<1> gRosterSubPosition{21};
    I32Array<1> gRosterSubInning{21};
    StrArray<1> gRosterDoubleSwitch{21};
    StrArray<1> gRosterHitRunBat{21};
    StrArray<1> gRosterHitRunLead{21};
    StrArray<1> gRosterPhVsLhp{21};
    StrArray<1> gRosterPhVsRhp{21};
    I16Array<1> gRosterStealLead{21};
    I16Array<1> gRosterStealDeficit{21};
    I16Array<1> gRosterStealStop{21};
    I32Array<1> gRosterPhPriority{21};
    I32Array<1> gRosterBaseAggression{21};
    I32Array<1> gRosterSacBunt{21};
    I32Array<1> gRosterPlatoon{21};
    I32Array<1> gRosterPlatoonPartner{21};
    I32Array<1> gRosterPlatoonSituation{21};        // 1 home, 2 away, 3 vs LHP, 4 vs RHP
    I32Array<1> gRosterPlatoonPosition{21};
    I32Array<1> gRosterBatterExtra{21};             // stored and carried
    I32Array<2> gRosterBatterTable{21, 3};          // stored and carried
    I32Array<2> gRosterBatterGrid{21, 21};          // columns 0..20 stored; carried
    StrArray<1> gCustomBatterSlot{21};

    // ---- Roster settings, pitchers ----
    I32Array<1> gRosterPitcherActive{17};
    I32Array<1> gRosterPitcherRole{17};             // 0 sim, 1 starter only, 2 reliever only
    I32Array<2> gRosterPitcherTable{17, 16};        // column 5: may start although reliever only
    I32Array<1> gRosterPitcherStartOk{17};
    I32Array<1> gRosterSpHook{17};
    I32Array<1> gRosterRpHook{17};
    I32Array<1> gRosterReliefStrength{17};
    I32Array<1> gRosterReliefOrder{17};
    I32Array<1> gRosterTroubleHook{17};
    I32Array<1> gRosterMinBfpSp{17};
    I32Array<1> gRosterMaxBfpSp{17};
    I32Array<1> gRosterMinBfpRp{17};
    I32Array<1> gRosterMaxBfpRp{17};
    I32Array<1> gRosterPhInning{17};
    I32Array<1> gRosterMaxEr{17};
    I32Array<1> gRosterNoSwing{17};
    StrArray<1> gCustomPitcherSlot{17};

    // ---- Pitching staff and rotation ----
    I16Array<2> gRotation{24, 11};                  // pitcher slot at positions 1..gRotationSize(t)
    I32Array<1> gRotationSize{ArrayBounds{1, 24}};  // 3..11
    I32Array<1> gRotationNext{ArrayBounds{1, 24}};
    I32Array<1> gRotationMode{ArrayBounds{1, 24}};  // 1 standard, 4 extended
    int16_t gCloserSlot = 0;                        // pitcher slots; 18 = none
    int16_t gSetUpSlot = 0;
    int16_t gMopUpSlot = 0;
    I16Array<1> gBullpenSetting{40};                // 1..40 stored
    int32_t gPitchTendency1 = 0;                    // 0..9 slider
    int32_t gPitchSetting2 = 0;
    int16_t gPitchTendency3 = 0;
    int16_t gPitchTendency4 = 0;

    // ---- Lineups and strategy ----
    int16_t gLineupPlanMode = 0;
    I32Array<2> gLineupPlanSlot{ArrayBounds{0, 15}, ArrayBounds{1, 9}}; // plans 0..12 stored
    I32Array<2> gLineupPlanPos{ArrayBounds{0, 15}, ArrayBounds{1, 9}};
    I32Array<2> gLineupSlot{ArrayBounds{1, 4}, ArrayBounds{1, 9}};      // 1 home, 2 away, 3 vs LHP, 4 vs RHP
    I32Array<2> gLineupPos{ArrayBounds{1, 4}, ArrayBounds{1, 9}};
    StrArray<1> gStrategyText{8};
    int32_t gConcedeTieInning = 0;

    // ---- Contracts, waivers, reserves and rights ----
    I32Array<1> gWaiverMaxByPool{ArrayBounds{1, 12}};  // re-created when a league is loaded
    StrArray<1> gWaiverSelection{ArrayBounds{1, 36}};  // re-created when a league is loaded
    StrArray<1> gOtfContract{ArrayBounds{1, 20}};
    StrArray<1> gOtfOffer{ArrayBounds{1, 20}};
    int32_t gBuyoutsLeft = 0;
    int32_t gRenegotiationsLeft = 0;
    std::string gRandomizeRequests;                 // '|'-list: 1 chances left, 3 limit, then ids
    std::string gSpecialRights;
    int32_t gNameChangeRights = 0;
    int32_t gParkChangeRights = 0;
    int32_t gParkSeasons = 0;
    int32_t gTrainerStatus = 0;                     // 0 no rights, 1 may activate, 2 activated
    int32_t gTicketPrice = 0;                       // 0 set by the sim, 1..9
    int32_t gPriceChangesLeft = 0;
    std::string gOwnerContact;                      // '|'-list, field 1 the e-mail address

    // ---- Finances (units) ----
    float gFinGateReceipts = 0;
    int32_t gFinConcessions = 0;
    int32_t gFinNewParkCredits = 0;
    int32_t gFinOwnerBonus = 0;
    int32_t gFinPlayoffRevenue = 0;
    int32_t gFinTradeReceipts = 0;
    int32_t gFinCommissionerComp = 0;
    int32_t gFinOwnerDraw = 0;
    int32_t gFinTransferIn = 0;
    int32_t gFinOpeningBalance = 0;
    int32_t gFinReleasedSalaries = 0;
    int32_t gFinPerfBonus = 0;
    int32_t gFinReserveBonus = 0;
    int32_t gFinDraftBids = 0;
    int32_t gFinWaiverFees = 0;
    int32_t gFinTradeExpense = 0;
    int32_t gFinParkPermit = 0;
    int32_t gFinTransferOut = 0;
    int32_t gFinBuyoutCost = 0;
    float gSuppAccount = 0;                         // never negative after a read
    float gSuppInterest = 0;
    int16_t gSuppDeposit = 0;
    int16_t gSuppWithdraw = 0;
    int32_t gLoanRights = 0;
    int32_t gLoanPrincipal = 0;
    int32_t gLoanCashIn = 0;
    float gLoanPayment = 0;
    SglArray<2> gMonthFinance{ArrayBounds{1, 7}, ArrayBounds{0, 6}}; // April..October, items 1..6

    // ---- Draft card ----
    StrArray<1> gDraftCardPick{ArrayBounds{1, 40}};
    I32Array<1> gDraftCardPickNo{ArrayBounds{1, 40}};
    StrArray<1> gDraftCardOption{ArrayBounds{1, 32}}; // 1..20 after a league load
    I32Array<1> gDraftPoolLimit{ArrayBounds{1, 12}};
    StrArray<1> gDraftCardExtraA{ArrayBounds{1, 20}};
    StrArray<1> gDraftCardExtraB{ArrayBounds{1, 20}};

    // ---- Values the team file carries without other use ----
    int32_t gTeamInfo1 = 0, gTeamInfo2 = 0, gTeamInfo3 = 0, gTeamInfo4 = 0, gTeamInfo5 = 0;
    int32_t gStatsInfo1 = 0, gStatsInfo2 = 0;
};
