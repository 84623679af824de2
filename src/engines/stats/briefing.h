#pragma once
// The briefing of the league's coming event for the dashboard's Manager's
// Desk, shown unchanged:
//
//   NEXT LEAGUE EVENT: Sim event on 2025-06-25 @ 19:05 (Pacific Time): 7 regular season dates.
//   <blank line>
//   Open roster slots: 2 batting, 1 pitching.
//   Salary commitments this season: 1,234 units.
//   <blank line>
//   <the contracts tab's phase notice>
//
// The event is the first league setting (gLeagueSetting 1..40) whose fourth
// ","-field is a phase ("dates=", "draft=", "transactions=", "playoffs="),
// with its second field as the date and the first two ":"-parts of its
// third field as the time. Without one the first line reads "Pre-season: the
// next league event has not been scheduled yet.". Lines end in CR LF.
#include <string>
#include <vector>

struct BriefingFacts {
    std::vector<std::string> leagueSettings; // gLeagueSetting(1..40) in order
    int openBattingSlots = 0;
    int openPitchingSlots = 0;
    double salaryCommitments = 0; // the season's salaries of the contracted players
};

std::string eventBriefingTextFor(const BriefingFacts& facts);

// The facts of the loaded league's owner: the league settings, the open
// batter and pitcher slots and the season's salary commitments of gMyTeam.
struct LeagueData;
BriefingFacts briefingFactsOf(const LeagueData& d);

// eventBriefingText(): the briefing of the loaded league (gLeague); a
// run-time error while gathering the facts is reported (" in
// eventBriefingText().") and gives "".
std::string eventBriefingText();

// The first line alone (the event sentence).
std::string nextEventSentence(const std::vector<std::string>& leagueSettings);

// The contracts tab's notice for the league phase of a settings text (the
// first phase key held exactly once, tested in the order transactions=1,
// transactions=2, transactions=3, transactions=0, draft=, dates=); "" when
// none is.
std::string contractPhaseNotice(const std::string& setting1);

// A whole number in the mask "* ,000": thousands separated by ",", at least
// three digits (45 -> "045", 1234567 -> "1,234,567").
std::string thousandsMaskText(long long value);
