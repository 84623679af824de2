#include "leaguedata/leaguearrays.h"

#include "platform/strings.h"

LeagueData gLeague;

LeagueData::LeagueData(const LeagueData&) = default;
LeagueData::LeagueData(LeagueData&&) noexcept = default;
LeagueData& LeagueData::operator=(const LeagueData&) = default;
LeagueData& LeagueData::operator=(LeagueData&&) noexcept = default;
LeagueData::~LeagueData() = default;

void createLeagueArrays(LeagueData& d) { d = LeagueData{}; }

// Every part of the arrays but the statistics lines: a part added to
// LeagueData must be added here too, as the size check says.
static_assert(sizeof(LeagueData) == sizeof(LeagueRulesArrays) + sizeof(LeagueTeamArrays) +
                                        sizeof(LeaguePlayerArrays) + sizeof(PlayerStatLines) + sizeof(OwnerArrays),
              "copyAllButStatLines copies every part of LeagueData");

void copyAllButStatLines(LeagueData& to, const LeagueData& from)
{
    static_cast<LeagueRulesArrays&>(to) = from;
    static_cast<LeagueTeamArrays&>(to) = from;
    static_cast<LeaguePlayerArrays&>(to) = from;
    static_cast<OwnerArrays&>(to) = from;
}

void recreateForLeagueSwitch(LeagueData& d)
{
    d.gBatterMark.dim(ArrayBounds{0, 24}, ArrayBounds{0, kBatterSlotBound});
    d.gPitcherMark.dim(ArrayBounds{0, 24}, ArrayBounds{0, kPitcherSlotBound});
    d.gDraftCardPick.dim(ArrayBounds{1, 40});
    d.gDraftCardPickNo.dim(ArrayBounds{1, 40});
    d.gDraftCardOption.dim(ArrayBounds{1, 20});
    d.gDraftPoolLimit.dim(ArrayBounds{1, 12});
    d.gDraftCardExtraA.dim(ArrayBounds{1, 20});
    d.gDraftCardExtraB.dim(ArrayBounds{1, 20});
    d.gWaiverMaxByPool.dim(ArrayBounds{1, 12});
    d.gWaiverSelection.dim(ArrayBounds{1, 36});
    d.gSimAlert.dim(ArrayBounds{1, 20});
    d.gScoutStarter.dim(ArrayBounds{0, 24}, ArrayBounds{0, 17});
}

void recreateForStatClusterRead(LeagueData& d)
{
    recreateForStatClusterRead(d.gScoutStarter, d.gPitcherName, d.gBatterName);
}

void recreateForStatClusterRead(StrArray<2>& scoutStarter, StrArray<2>& pitcherName, StrArray<2>& batterName)
{
    scoutStarter.dim(ArrayBounds{0, 24}, ArrayBounds{0, 17});
    pitcherName.dim(ArrayBounds{0, kTeamBound}, ArrayBounds{0, kPitcherSlotBound});
    batterName.dim(ArrayBounds{0, kTeamBound}, ArrayBounds{0, kBatterSlotBound});
}

bool leagueFlagSet(const LeagueData& d, int n) { return leagueFlagValue(d, n) == "Y"; }

std::string leagueFlagValue(const LeagueData& d, int n) { return fieldOfText(d.gLeagueInfo.value(n), 2, ':'); }

bool isCareerName(const std::string& name) { return !name.empty() && name.back() == kCareerMark; }

bool hasCareerMark(const std::string& text) { return text.find(kCareerMark) != std::string::npos; }

std::string shownPlayerName(const std::string& name)
{
    const size_t first = name.find_first_not_of(kCareerMark);
    return first == std::string::npos ? std::string() : name.substr(first);
}
