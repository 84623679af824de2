// Start-up gives every program-wide array its bounds: the list below is the
// program's table of arrays (name, element type, bounds of each index), and
// each array must stand with exactly those bounds, and no element, after
// programStartup on a complete data folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include "engines/stats/calendar.h"
#include "engines/stats/newsflash.h"
#include "app/startup_fixture.h"
#include "kit/msgbox.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/historical.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/programarrays.h"
#include "server/tradescan.h"
#include "app/startup_links.h"
#include "app/startup.h"

namespace {

// "I32 0-25, 0-21": the element type and the bounds of each index.
template <typename T, int D>
std::string shapeOf(const CheckedArray<T, D>& a)
{
    std::string s = std::is_same_v<T, int32_t>   ? "I32"
                    : std::is_same_v<T, int16_t> ? "I16"
                    : std::is_same_v<T, float>   ? "Sgl"
                    : std::is_same_v<T, std::string> ? "Str"
                                                  : "?";
    for (int d = 1; d <= D; ++d)
        s += (d == 1 ? " " : ", ") + std::to_string(a.lbound(d)) + "-" + std::to_string(a.ubound(d));
    if (a.empty())
        s += " (no elements)";
    return s;
}

// Every program-wide array, by name. `trades` is the trade scanner's state.
#define HLX_PROGRAM_ARRAYS(X) \
    X(gTradeOfferId, trades.gTradeOfferId) \
    X(gPitcherSalaryBase, gLeague.gPitcherSalaryBase) \
    X(gBatterSalaryBase, gLeague.gBatterSalaryBase) \
    X(gBatterContract, gLeague.gBatterContract) \
    X(gPitcherContract, gLeague.gPitcherContract) \
    X(gRosterBatterGrid, gLeague.gRosterBatterGrid) \
    X(gRosterPitcherTable, gLeague.gRosterPitcherTable) \
    X(gRosterSubPlayer, gLeague.gRosterSubPlayer) \
    X(gRosterSubPosition, gLeague.gRosterSubPosition) \
    X(gRosterSubInning, gLeague.gRosterSubInning) \
    X(gRosterSpHook, gLeague.gRosterSpHook) \
    X(gRosterRpHook, gLeague.gRosterRpHook) \
    X(gRosterReliefStrength, gLeague.gRosterReliefStrength) \
    X(gRosterBatterTable, gLeague.gRosterBatterTable) \
    X(gRosterBatterActive, gLeague.gRosterBatterActive) \
    X(gRosterPitcherActive, gLeague.gRosterPitcherActive) \
    X(gRosterReliefOrder, gLeague.gRosterReliefOrder) \
    X(gRosterTroubleHook, gLeague.gRosterTroubleHook) \
    X(gRosterPhPriority, gLeague.gRosterPhPriority) \
    X(gRosterBaseAggression, gLeague.gRosterBaseAggression) \
    X(gRosterSacBunt, gLeague.gRosterSacBunt) \
    X(gRosterMinBfpSp, gLeague.gRosterMinBfpSp) \
    X(gRosterMaxBfpSp, gLeague.gRosterMaxBfpSp) \
    X(gRosterMinBfpRp, gLeague.gRosterMinBfpRp) \
    X(gRosterMaxBfpRp, gLeague.gRosterMaxBfpRp) \
    X(gRosterPhInning, gLeague.gRosterPhInning) \
    X(gRosterNoSwing, gLeague.gRosterNoSwing) \
    X(gRosterMaxEr, gLeague.gRosterMaxEr) \
    X(gWaiverMaxByPool, gLeague.gWaiverMaxByPool) \
    X(gDraftPoolLimit, gLeague.gDraftPoolLimit) \
    X(gDraftCardPickNo, gLeague.gDraftCardPickNo) \
    X(gDraftPickTable, gLeague.gDraftPickTable) \
    X(gBatterPosPermit, gLeague.gBatterPosPermit) \
    X(gTeamAttendance, gLeague.gTeamAttendance) \
    X(gRosterBatterStart, gLeague.gRosterBatterStart) \
    X(gRosterPitcherRole, gLeague.gRosterPitcherRole) \
    X(gRosterPitcherStartOk, gLeague.gRosterPitcherStartOk) \
    X(gBatterRealPlay, gLeague.gBatterRealPlay) \
    X(gPitcherRealPlay, gLeague.gPitcherRealPlay) \
    X(gBatterNumber, gLeague.gBatterNumber) \
    X(gPitcherNumber, gLeague.gPitcherNumber) \
    X(gBatterDbId, gLeague.gBatterDbId) \
    X(gPitcherDbId, gLeague.gPitcherDbId) \
    X(gFranchiseWins, gLeague.gFranchiseWins) \
    X(gFranchiseLosses, gLeague.gFranchiseLosses) \
    X(gFranchiseRecentWins, gLeague.gFranchiseRecentWins) \
    X(gFranchiseRecentLosses, gLeague.gFranchiseRecentLosses) \
    X(gFranchisePlayoffWins, gLeague.gFranchisePlayoffWins) \
    X(gFranchisePlayoffLosses, gLeague.gFranchisePlayoffLosses) \
    X(gRosterPlatoon, gLeague.gRosterPlatoon) \
    X(gRosterPlatoonSituation, gLeague.gRosterPlatoonSituation) \
    X(gRosterPlatoonPartner, gLeague.gRosterPlatoonPartner) \
    X(gRosterPlatoonPosition, gLeague.gRosterPlatoonPosition) \
    X(gRosterBatterExtra, gLeague.gRosterBatterExtra) \
    X(gTeamPerformanceUnits, gLeague.gTeamPerformanceUnits) \
    X(gBatterPool, gLeague.gBatterPool) \
    X(gPitcherPool, gLeague.gPitcherPool) \
    X(gBatterEra, gLeague.gBatterEra) \
    X(gPitcherEra, gLeague.gPitcherEra) \
    X(gInningRecord, gLeague.gInningRecord) \
    X(gTeamRecord, gLeague.gTeamRecord) \
    X(gBatterStartRecord, gLeague.gBatterStartRecord) \
    X(gPitcherStartRecord, gLeague.gPitcherStartRecord) \
    X(gHeadToHead, gLeague.gHeadToHead) \
    X(gTeamBatting, gLeague.gTeamBatting) \
    X(gTeamPitching1, gLeague.gTeamPitching1) \
    X(gTeamPitching2, gLeague.gTeamPitching2) \
    X(gTeamDiagnostics, gLeague.gTeamDiagnostics) \
    X(gTeamDoublePlays, gLeague.gTeamDoublePlays) \
    X(gTeamTriplePlays, gLeague.gTeamTriplePlays) \
    X(gRotationNext, gLeague.gRotationNext) \
    X(gRotationSize, gLeague.gRotationSize) \
    X(gRotationMode, gLeague.gRotationMode) \
    X(gDefinitionVote, gLeague.gDefinitionVote) \
    X(gForm4PitcherRowSlot, gForm4PitcherRowSlot) \
    X(gLineupPlanSlot, gLeague.gLineupPlanSlot) \
    X(gLineupPlanPos, gLeague.gLineupPlanPos) \
    X(gLineupSlot, gLeague.gLineupSlot) \
    X(gLineupPos, gLeague.gLineupPos) \
    X(gReplayGameNos, gReplayGameNos) \
    X(gRosterSubEnabled, gLeague.gRosterSubEnabled) \
    X(gRosterSubCondition, gLeague.gRosterSubCondition) \
    X(gRosterStealFrequency, gLeague.gRosterStealFrequency) \
    X(gRosterStealDeficit, gLeague.gRosterStealDeficit) \
    X(gRosterStealLead, gLeague.gRosterStealLead) \
    X(gRosterStealStop, gLeague.gRosterStealStop) \
    X(gLeagueStructure, gLeague.gLeagueStructure) \
    X(gRotation, gLeague.gRotation) \
    X(gBallotCyVotes, gBallotCyVotes) \
    X(gBallotMvpVotes, gBallotMvpVotes) \
    X(gBullpenSetting, gLeague.gBullpenSetting) \
    X(gMonthStats, gLeague.gMonthStats) \
    X(gLineupPosStats, gLeague.gLineupPosStats) \
    X(gFieldPosStats, gLeague.gFieldPosStats) \
    X(gTeamMonthWins, gLeague.gTeamMonthWins) \
    X(gTeamMonthLosses, gLeague.gTeamMonthLosses) \
    X(gTeamExpWins, gLeague.gTeamExpWins) \
    X(gTeamExpLosses, gLeague.gTeamExpLosses) \
    X(gPitcherStats2, gLeague.gPitcherStats2) \
    X(gBatterStats, gLeague.gBatterStats) \
    X(gPitcherStats1, gLeague.gPitcherStats1) \
    X(gBatterSalary, gLeague.gBatterSalary) \
    X(gPitcherSalary, gLeague.gPitcherSalary) \
    X(gBatterCondition, gLeague.gBatterCondition) \
    X(gPitcherCondition, gLeague.gPitcherCondition) \
    X(gMonthFinance, gLeague.gMonthFinance) \
    X(gTeamGateUnits, gLeague.gTeamGateUnits) \
    X(gPitcherFat, gLeague.gPitcherFat) \
    X(gTeamDer, gLeague.gTeamDer) \
    X(gTeamFieldingExtra, gLeague.gTeamFieldingExtra) \
    X(gTradeOfferText, trades.gTradeOfferText) \
    X(gRosterDoubleSwitch, gLeague.gRosterDoubleSwitch) \
    X(gStrategyText, gLeague.gStrategyText) \
    X(gRosterPhVsLhp, gLeague.gRosterPhVsLhp) \
    X(gRosterPhVsRhp, gLeague.gRosterPhVsRhp) \
    X(gSlotTag, gLeague.gSlotTag) \
    X(gRosterHitRunBat, gLeague.gRosterHitRunBat) \
    X(gRosterHitRunLead, gLeague.gRosterHitRunLead) \
    X(gCustomBatterSlot, gLeague.gCustomBatterSlot) \
    X(gCustomPitcherSlot, gLeague.gCustomPitcherSlot) \
    X(gDayDate, gLeague.gDayDate) \
    X(gScheduleDayText, gLeague.gScheduleDayText) \
    X(gWaiverSelection, gLeague.gWaiverSelection) \
    X(gDraftCardExtraA, gLeague.gDraftCardExtraA) \
    X(gDraftCardExtraB, gLeague.gDraftCardExtraB) \
    X(gDraftCardPick, gLeague.gDraftCardPick) \
    X(gBoxArchiveFiles, gBoxArchiveFiles) \
    X(gDraftPoolList, gDraftPoolList) \
    X(gDraftCardOption, gLeague.gDraftCardOption) \
    X(gLeagueInfo, gLeague.gLeagueInfo) \
    X(gSimAlert, gLeague.gSimAlert) \
    X(gBallotMvpName, gBallotMvpName) \
    X(gBallotCyName, gBallotCyName) \
    X(gBatterSubText, gLeague.gBatterSubText) \
    X(gOtfContract, gLeague.gOtfContract) \
    X(gOtfOffer, gLeague.gOtfOffer) \
    X(gCalendarEvent, gLeague.gCalendarEvent) \
    X(gFranchiseHistory, gLeague.gFranchiseHistory) \
    X(gTeamLedger, gLeague.gTeamLedger) \
    X(gTeamName, gLeague.gTeamName) \
    X(gBatterName, gLeague.gBatterName) \
    X(gPitcherName, gLeague.gPitcherName) \
    X(gBatterMark, gLeague.gBatterMark) \
    X(gPitcherMark, gLeague.gPitcherMark) \
    X(gBatterBats, gLeague.gBatterBats) \
    X(gPitcherThrows, gLeague.gPitcherThrows) \
    X(gScheduleText, gLeague.gScheduleText) \
    X(gTeamOwnership, gLeague.gTeamOwnership) \
    X(gTeamPark, gLeague.gTeamPark) \
    X(gFranchiseProfile, gLeague.gFranchiseProfile) \
    X(gTeamDraftSeed, gLeague.gTeamDraftSeed) \
    X(gScoutStarter, gLeague.gScoutStarter) \
    X(gPitcherHistory, gLeague.gPitcherHistory) \
    X(gBatterHistory, gLeague.gBatterHistory) \
    X(gRivalryGroup, gRivalryGroup) \
    X(gRivalryRegion, gRivalryRegion) \
    X(gLeagueSetting, gLeague.gLeagueSetting) \
    X(gNewsFlash, gNewsFlash) \
    X(gSimCalendar, gSimCalendar) \
    X(gTeamLast10, gLeague.gTeamLast10) \
    X(gTradePlayersA, gTradePlayersA) \
    X(gTradePicksA, gTradePicksA) \
    X(gTradePlayersB, gTradePlayersB) \
    X(gTradePicksB, gTradePicksB) \
    X(gSalaryGrid, gSalaryGrid) \
    X(gPlayerCardRows, gPlayerCardRows) \
    X(gDraftResultFile, gDraftResultFile) \
    X(gReplayArchiveFiles, gReplayArchiveFiles) \
    X(gReplayGameLabels, gReplayGameLabels) \
    X(gTeamNote, gLeague.gTeamNote) \
    X(gTradeOfferPlayersA, gTradeOfferPlayersA) \
    X(gTradeOfferPlayersB, gTradeOfferPlayersB) \
    X(gTradeOfferPicksA, gTradeOfferPicksA) \
    X(gTradeOfferPicksB, gTradeOfferPicksB) \
    X(parkModelTable, parkModelTable)

TEST(StartupWired, EveryProgramWideArrayHasItsTableBounds)
{
    const std::map<std::string, std::string> table = {
        {"gTradeOfferId", "I32 0-60"},  // room for 61 offers, as the scanner keeps them
        {"gPitcherSalaryBase", "I32 0-25, 0-17"},
        {"gBatterSalaryBase", "I32 0-25, 0-21"},
        {"gBatterContract", "I32 0-25, 0-5, 0-21"},
        {"gPitcherContract", "I32 0-25, 0-5, 0-17"},
        {"gRosterBatterGrid", "I32 0-21, 0-21"},
        {"gRosterPitcherTable", "I32 0-17, 0-16"},
        {"gRosterSubPlayer", "I32 0-21"},
        {"gRosterSubPosition", "I32 0-21"},
        {"gRosterSubInning", "I32 0-21"},
        {"gRosterSpHook", "I32 0-17"},
        {"gRosterRpHook", "I32 0-17"},
        {"gRosterReliefStrength", "I32 0-17"},
        {"gRosterBatterTable", "I32 0-21, 0-3"},
        {"gRosterBatterActive", "I32 0-21"},
        {"gRosterPitcherActive", "I32 0-17"},
        {"gRosterReliefOrder", "I32 0-17"},
        {"gRosterTroubleHook", "I32 0-17"},
        {"gRosterPhPriority", "I32 0-21"},
        {"gRosterBaseAggression", "I32 0-21"},
        {"gRosterSacBunt", "I32 0-21"},
        {"gRosterMinBfpSp", "I32 0-17"},
        {"gRosterMaxBfpSp", "I32 0-17"},
        {"gRosterMinBfpRp", "I32 0-17"},
        {"gRosterMaxBfpRp", "I32 0-17"},
        {"gRosterPhInning", "I32 0-17"},
        {"gRosterNoSwing", "I32 0-17"},
        {"gRosterMaxEr", "I32 0-17"},
        {"gWaiverMaxByPool", "I32 1-12"},
        {"gDraftPoolLimit", "I32 1-12"},
        {"gDraftCardPickNo", "I32 1-40"},
        {"gDraftPickTable", "I32 1-3, 0-4, 0-24, 0-2"},
        {"gBatterPosPermit", "I32 0-21, 2-9"},
        {"gTeamAttendance", "I32 0-24"},
        {"gRosterBatterStart", "I32 0-21"},
        {"gRosterPitcherRole", "I32 0-17"},
        {"gRosterPitcherStartOk", "I32 0-17"},
        {"gBatterRealPlay", "I32 0-25, 0-21"},
        {"gPitcherRealPlay", "I32 0-25, 0-21"},
        {"gBatterNumber", "I32 0-25, 0-21"},
        {"gPitcherNumber", "I32 0-25, 0-17"},
        {"gBatterDbId", "I32 0-25, 0-21"},
        {"gPitcherDbId", "I32 0-25, 0-17"},
        {"gFranchiseWins", "I32 0-25"},
        {"gFranchiseLosses", "I32 0-25"},
        {"gFranchiseRecentWins", "I32 0-25"},
        {"gFranchiseRecentLosses", "I32 0-25"},
        {"gFranchisePlayoffWins", "I32 0-25"},
        {"gFranchisePlayoffLosses", "I32 0-25"},
        {"gRosterPlatoon", "I32 0-21"},
        {"gRosterPlatoonSituation", "I32 0-21"},
        {"gRosterPlatoonPartner", "I32 0-21"},
        {"gRosterPlatoonPosition", "I32 0-21"},
        {"gRosterBatterExtra", "I32 0-21"},
        {"gTeamPerformanceUnits", "I32 0-25"},
        {"gBatterPool", "I32 0-25, 0-21"},
        {"gPitcherPool", "I32 0-25, 0-17"},
        {"gBatterEra", "I32 0-25, 0-21"},
        {"gPitcherEra", "I32 0-25, 0-17"},
        {"gInningRecord", "I32 0-25, 0-9, 0-2, 0-1"},
        {"gTeamRecord", "I32 0-2, 0-25, 0-50"},
        {"gBatterStartRecord", "I32 0-25, 0-21, 0-4"},
        {"gPitcherStartRecord", "I32 0-25, 0-17, 0-4"},
        {"gHeadToHead", "I32 1-25, 0-2, 0-24, 0-10"},
        {"gTeamBatting", "I32 0-2, 0-25, 0-285"},
        {"gTeamPitching1", "I32 0-2, 0-25, 0-207"},
        {"gTeamPitching2", "I32 0-2, 0-25, 0-50"},
        {"gTeamDiagnostics", "I32 0-2, 0-25, 0-40"},
        {"gTeamDoublePlays", "I32 0-2, 0-25"},
        {"gTeamTriplePlays", "I32 0-2, 0-25"},
        {"gRotationNext", "I32 1-24"},
        {"gRotationSize", "I32 1-24"},
        {"gRotationMode", "I32 1-24"},
        {"gDefinitionVote", "I32 0-25, 0-10"},
        {"gForm4PitcherRowSlot", "I32 0-17"},
        {"gLineupPlanSlot", "I32 0-15, 1-9"},
        {"gLineupPlanPos", "I32 0-15, 1-9"},
        {"gLineupSlot", "I32 1-4, 1-9"},
        {"gLineupPos", "I32 1-4, 1-9"},
        {"gReplayGameNos", "I32 0-900"},
        {"gRosterSubEnabled", "I16 0-21"},
        {"gRosterSubCondition", "I16 0-21"},
        {"gRosterStealFrequency", "I16 0-21"},
        {"gRosterStealDeficit", "I16 0-21"},
        {"gRosterStealLead", "I16 0-21"},
        {"gRosterStealStop", "I16 0-21"},
        {"gLeagueStructure", "I16 0-10, 0-10"},
        {"gRotation", "I16 0-24, 0-11"},
        {"gBallotCyVotes", "I16 1-19"},
        {"gBallotMvpVotes", "I16 1-19"},
        {"gBullpenSetting", "I16 0-40"},
        {"gMonthStats", "I16 0-25, 0-22, 0-6, 0-7"},
        {"gLineupPosStats", "I16 0-25, 0-10, 0-9"},
        {"gFieldPosStats", "I16 0-25, 0-10, 0-9"},
        {"gTeamMonthWins", "I16 0-25, 0-7"},
        {"gTeamMonthLosses", "I16 0-25, 0-7"},
        {"gTeamExpWins", "I16 0-2, 0-25"},
        {"gTeamExpLosses", "I16 0-2, 0-25"},
        {"gPitcherStats2", "I16 0-2, 0-25, 0-17, 0-50"},
        {"gBatterStats", "I16 0-2, 0-25, 0-22, 0-285"},
        {"gPitcherStats1", "I16 0-2, 0-25, 0-17, 0-207"},
        {"gBatterSalary", "Sgl 0-25, 0-21"},
        {"gPitcherSalary", "Sgl 0-25, 0-17"},
        {"gBatterCondition", "Sgl 0-25, 0-21, 0-5, 0-3"},
        {"gPitcherCondition", "Sgl 0-25, 0-17, 0-5, 0-3"},
        {"gMonthFinance", "Sgl 1-7, 0-6"},
        {"gTeamGateUnits", "Sgl 0-25"},
        {"gPitcherFat", "Sgl 0-25, 0-17"},
        {"gTeamDer", "Sgl 0-2, 0-25"},
        {"gTeamFieldingExtra", "Sgl 0-2, 0-25"},
        {"gTradeOfferText", "Str 0-60"},
        {"gRosterDoubleSwitch", "Str 0-21"},
        {"gStrategyText", "Str 0-8"},
        {"gRosterPhVsLhp", "Str 0-21"},
        {"gRosterPhVsRhp", "Str 0-21"},
        {"gSlotTag", "Str 0-21"},
        {"gRosterHitRunBat", "Str 0-21"},
        {"gRosterHitRunLead", "Str 0-21"},
        {"gCustomBatterSlot", "Str 0-21"},
        {"gCustomPitcherSlot", "Str 0-17"},
        {"gDayDate", "Str 0-212"},
        {"gScheduleDayText", "Str 0-212"},
        {"gWaiverSelection", "Str 1-36"},
        {"gDraftCardExtraA", "Str 1-20"},
        {"gDraftCardExtraB", "Str 1-20"},
        {"gDraftCardPick", "Str 1-40"},
        {"gBoxArchiveFiles", "Str 0-3000"},
        {"gDraftPoolList", "Str 0-40"},
        {"gDraftCardOption", "Str 1-32"},
        {"gLeagueInfo", "Str 0-40"},
        {"gSimAlert", "Str 1-20"},
        {"gBallotMvpName", "Str 1-19"},
        {"gBallotCyName", "Str 1-19"},
        {"gBatterSubText", "Str 0-21"},
        {"gOtfContract", "Str 1-20"},
        {"gOtfOffer", "Str 1-20"},
        {"gCalendarEvent", "Str 1-40"},
        {"gFranchiseHistory", "Str 1-24"},
        {"gTeamLedger", "Str 0-25"},
        {"gTeamName", "Str 0-25"},
        {"gBatterName", "Str 0-25, 0-21"},
        {"gPitcherName", "Str 0-25, 0-17"},
        {"gBatterMark", "Str 0-25, 0-21"},
        {"gPitcherMark", "Str 0-25, 0-17"},
        {"gBatterBats", "Str 0-25, 0-21"},
        {"gPitcherThrows", "Str 0-25, 0-17"},
        {"gScheduleText", "Str 0-25, 0-211"},
        {"gTeamOwnership", "Str 0-25"},
        {"gTeamPark", "Str 1-25"},
        {"gFranchiseProfile", "Str 0-25"},
        {"gTeamDraftSeed", "Str 1-25"},
        {"gScoutStarter", "Str 0-24, 0-17"},
        {"gPitcherHistory", "Str 0-24, 0-17"},
        {"gBatterHistory", "Str 0-24, 0-21"},
        {"gRivalryGroup", "Str 1-40"},
        {"gRivalryRegion", "Str 1-40"},
        {"gLeagueSetting", "Str 1-40"},
        {"gNewsFlash", "Str 1-3000"},
        {"gSimCalendar", "Str 1-397"},
        {"gTeamLast10", "Str 1-24"},
        {"gTradePlayersA", "Str 0-1, 0-39"},
        {"gTradePicksA", "Str 0-1, 0-24"},
        {"gTradePlayersB", "Str 0-1, 0-39"},
        {"gTradePicksB", "Str 0-1, 0-24"},
        {"gSalaryGrid", "Str 0-10, 0-10"},
        {"gPlayerCardRows", "Str 0-30, 1-572"},
        {"gDraftResultFile", "Str 0-99"},
        {"gReplayArchiveFiles", "Str 0-900"},
        {"gReplayGameLabels", "Str 0-900"},
        {"gTeamNote", "Str 1-24"},
        {"gTradeOfferPlayersA", "Str 1-5"},
        {"gTradeOfferPlayersB", "Str 1-5"},
        {"gTradeOfferPicksA", "Str 1-3"},
        {"gTradeOfferPicksB", "Str 1-3"},
        {"parkModelTable", "Str 0-13, 0-67, 0-15"},
    };
    ASSERT_EQ(table.size(), 175u) << "a name of the table is listed twice";

    hlxtest::StartupEnv env;
    env.registerDataFolder(env.dataFolder());
    env.writeRequiredFiles();
    installStartupLinks();
    // nothing left from before: start-up must build each one
#define HLX_ERASE(name, expr) (expr).erase();
    TradeScanState trades;
    HLX_PROGRAM_ARRAYS(HLX_ERASE)
#undef HLX_ERASE
    ASSERT_EQ(programStartup(), 1) << [] {
        std::string said;
        for (const auto& b : kit::test::takeRecordedBoxes())
            said += b.title + ": " + b.text + "\n";
        return said;
    }();

    trades = tradeScanState();
    std::map<std::string, std::string> built;
#define HLX_SHAPE(name, expr) built[#name] = shapeOf(expr);
    HLX_PROGRAM_ARRAYS(HLX_SHAPE)
#undef HLX_SHAPE
    for (const auto& [name, shape] : table) {
        const auto it = built.find(name);
        ASSERT_NE(it, built.end()) << name;
        EXPECT_EQ(it->second, shape) << name;
    }
    EXPECT_EQ(built.size(), table.size());
    instanceRelease();
}

} // namespace
