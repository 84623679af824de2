#include "engines/rules/diagnostics.h"

#include <cmath>

#include "engines/rules/counts.h"
#include "engines/rules/upcoming.h"
#include "frame/errortrap.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

int gDiagFailed = 0;

namespace {

constexpr int kNoRole = 18;
const char* const kLabels[] = {"", "", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

bool inRotation(const LeagueData& d, int slot)
{
    const int me = d.gMyTeam;
    for (int p = 1; p <= d.gRotationSize.get(me); ++p)
        if (d.gRotation.get(me, p) == slot)
            return true;
    return false;
}

std::string restFailure(const LeagueData& d, int position, int slot, const UpcomingGames& games)
{
    const int last = diagGamesToCheckOf(d, 2);
    for (int r = 0; r <= last && r < static_cast<int>(games.rows.size()); ++r) {
        if (games.hosts[static_cast<size_t>(r)] == -1)
            continue;
        const std::string& row = games.rows[static_cast<size_t>(r)];
        const size_t c1 = row.find(',');
        const size_t c2 = c1 == std::string::npos ? std::string::npos : row.find(',', c1 + 1);
        if (c2 == std::string::npos || textToInt(row.substr(c1 + 1, c2 - c1 - 1)) != position)
            continue;
        const int days = games.days[static_cast<size_t>(r)] - d.gTodayIndex;
        const int need = static_cast<int>(std::ceil(9.0 - static_cast<double>(d.gPitcherFat.get(d.gMyTeam, slot))));
        if (need > days)
            return d.gPitcherName.get(d.gMyTeam, slot) + " must have at least " + std::to_string(need - days) +
                   " days more rest before he can pitch.";
        return {};
    }
    return {};
}

std::string rotationFailure(const LeagueData& d, const UpcomingGames& games)
{
    const int me = d.gMyTeam;
    const std::string today = d.gDayDate.value(d.gTodayIndex);
    for (int p = 1; p <= d.gRotationSize.get(me); ++p) {
        const int s = d.gRotation.get(me, p);
        if (s < 0 || s > d.prLimit)
            return "Ineligible Pitcher in Rotation - ";
        const std::string name = d.gPitcherName.get(me, s);
        if (isOpenSlot(name) || d.gRosterPitcherActive.get(s) != 1 || d.gPitcherContract.get(me, 0, s) <= 0)
            return "Ineligible Pitcher in Rotation - " + name;
        const int pool = d.gPitcherPool.get(me, s);
        if (d.gRosterPitcherStartOk.get(s) <= 0)
            return (pool == 3 || d.gRosterPitcherRole.get(s) == 2 ? "Ineligible RP in Rotation - "
                                                                   : "Ineligible Pitcher in Rotation - ") +
                   name;
        if (s == d.gMopUpSlot)
            return "Mop-Up Man not allowed in Rotation.";
        if (d.gCustomLeague == 0 && today.find("Oct") != std::string::npos && (pool == 3 || pool == 4) &&
            !isCareerName(name))
            return name + " ineligible - RP and OEP cannot start in the postseason unless in CAR mode.";
        if (d.gPitcherRealPlay.get(me, s) > d.gLeagueStructure.get(2, 2))
            return name + " ineligible due to Excessive RPL.";
        const std::string rest = restFailure(d, p, s, games);
        if (!rest.empty())
            return rest;
    }
    return {};
}

std::string bullpenFailure(const LeagueData& d)
{
    const int me = d.gMyTeam;
    const struct {
        const char* role;
        int slot;
    } roles[] = {{"Closer", d.gCloserSlot}, {"Set-Up Man", d.gSetUpSlot}, {"Mop-Up Man", d.gMopUpSlot}};
    for (int i = 0; i < 3; ++i) {
        const int s = roles[i].slot;
        const std::string role = roles[i].role;
        if (s == kNoRole)
            continue;
        if (s < 0 || s > d.prLimit || isOpenSlot(d.gPitcherName.get(me, s)))
            return "The " + role + " slot is empty or invalid.";
        const std::string name = d.gPitcherName.get(me, s);
        if (d.gRosterPitcherActive.get(s) != 1)
            return role + " " + name + " is inactive.";
        if (d.gPitcherContract.get(me, 0, s) <= 0)
            return name + " is not under contract.";
        if (d.gRosterPitcherRole.get(s) == 1)
            return name + " is restricted to starting and cannot be the " + role + ".";
        if (i < 2 && inRotation(d, s))
            return name + " cannot be both a starter and the " + role + ".";
        for (int j = 0; j < 3; ++j)
            if (j != i && roles[j].slot == s)
                return name + " cannot hold more than one bullpen role.";
    }
    return {};
}

// A batter slot that may take the field: named, active and signed.
bool playable(const LeagueData& d, int s)
{
    return s >= 0 && s <= d.brLimit && !isOpenSlot(d.gBatterName.get(d.gMyTeam, s)) &&
           d.gRosterBatterActive.get(s) == 1 && d.gBatterContract.get(d.gMyTeam, 0, s) > 0;
}

bool permitted(const LeagueData& d, int s, int pos)
{
    return pos == 10 || (pos >= 2 && pos <= 9 && d.gBatterPosPermit.get(s, pos) == 1);
}

std::string rosterFailure(const LeagueData& d)
{
    const int me = d.gMyTeam;
    const int active = activeRosterOf(d, me);
    const int limit = textToInt(d.gActiveRosterLimit);
    if (active > limit)
        return "Active roster size of " + std::to_string(active) + " exceeds the league limit of " +
               std::to_string(limit) + ".";
    const bool dh = d.gDesignatedHitter == "Y";
    // substitutions of the batters that have one switched on
    for (int s = 0; s <= d.brLimit; ++s) {
        const std::string name = d.gBatterName.get(me, s);
        if (isOpenSlot(name) || d.gRosterSubEnabled.get(s) == 0)
            continue;
        const int sub = d.gRosterSubPlayer.get(s);
        if (sub < 0 || sub > d.brLimit || sub == s)
            return name + " has no valid substitute.";
        const std::string subName = d.gBatterName.get(me, sub);
        if (!playable(d, sub))
            return subName + " cannot substitute for " + name + ": the slot is open, inactive or unsigned.";
        const int pos = d.gRosterSubPosition.get(s);
        if (pos < 2 || pos > (dh ? 10 : 9))
            return "The substitution for " + name + " has an invalid position.";
        if (!permitted(d, sub, pos))
            return subName + " needs permission to play " + kLabels[pos];
        const int inning = d.gRosterSubInning.get(s);
        if (inning < 1 || inning > 9)
            return "The substitution for " + name + " has an invalid inning.";
    }
    // platoons
    for (int s = 0; s <= d.brLimit; ++s) {
        const std::string name = d.gBatterName.get(me, s);
        if (isOpenSlot(name) || d.gRosterPlatoon.get(s) == 0)
            continue;
        const int partner = d.gRosterPlatoonPartner.get(s);
        if (partner < 0 || partner > d.brLimit || partner == s || !playable(d, partner))
            return name + " has an invalid platoon partner.";
        if (d.gRosterPlatoonPartner.get(partner) != s)
            return d.gBatterName.get(me, partner) + " is not platooned with " + name + ".";
        const int pos = d.gRosterPlatoonPosition.get(s);
        if (pos < 2 || pos > 9 || !permitted(d, s, pos) || !permitted(d, partner, pos))
            return "The platoon of " + name + " and " + d.gBatterName.get(me, partner) +
                   " needs a position both may play.";
    }
    for (int pos = 2; pos <= 9; ++pos) {
        bool covered = false;
        for (int s = 0; s <= d.brLimit && !covered; ++s)
            covered = playable(d, s) && d.gRosterBatterStart.get(s) == 0 && permitted(d, s, pos);
        if (!covered)
            return std::string("No active starter may play ") + kLabels[pos] + ".";
    }
    return {};
}

} // namespace

void normaliseRotation(LeagueData& d)
{
    const int me = d.gMyTeam;
    const int depth = d.gRotationSize.get(me);
    if (depth < 6)
        d.gRotationMode.set(me, 1);
    if (d.gRotationNext.get(me) > depth)
        d.gRotationNext.set(me, 1);
}

std::string diagnosticsFailure(const LeagueData& d, int mode, const UpcomingGames& games)
{
    switch (mode) {
    case 1: return bullpenFailure(d);
    case 2: return rotationFailure(d, games);
    case 3: return rosterFailure(d);
    default: return {};
    }
}

namespace {

DiagnosticsResult resultOf(const LeagueData& d, const std::string& failure, int interactive)
{
    DiagnosticsResult r;
    r.text = failure + (failure.empty() ? "|PASS" : "|FAIL");
    if (interactive == 1 && !failure.empty()) {
        r.ask = true;
        r.title = "Diagnostic Message";
        r.question = failure + "\r\n\r\n" +
                     "Unfortunately for the stability of the sim you are required to fix this issue before any "
                     "changes can be recorded. " +
                     "If you can't figure out how, ask for help in the Live Chat window! If you want to close this "
                     "window without recording your changes, click ABORT.";
        r.buttons = {"OK, I'LL FIX!", "ABORT"};
    }
    r.abort.statusLog = "Alert! " + d.gTeamName.value(d.gMyTeam) +
                        " changes were not recorded because a diagnostic issue remains unresolved.";
    return r;
}

} // namespace

DiagnosticsResult diagnosticsOf(LeagueData& d, int mode, int interactive)
{
    UpcomingGames games;
    if (mode == 2) {
        normaliseRotation(d);
        games = upcomingGamesOf(d);
    }
    return resultOf(d, diagnosticsFailure(d, mode, games), interactive);
}

DiagnosticsResult diagnostics(int mode, int interactive, int caller)
{
    (void)caller;
    DiagnosticsResult fallback;
    fallback.text = "Diagnostic could not complete.|FAIL";
    return trapErrors("diagnostics", fallback, [&] {
        UpcomingGames games;
        if (mode == 2) {
            normaliseRotation(gLeague);
            rotationNextTwelve();
            games = upcomingGamesOf(gLeague);
        }
        return resultOf(gLeague, diagnosticsFailure(gLeague, mode, games), interactive);
    });
}
