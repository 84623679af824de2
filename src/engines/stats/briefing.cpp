#include "engines/stats/briefing.h"

#include <cmath>

#include "engines/rules/roster.h"
#include "engines/stats/calendar.h"
#include "frame/errortrap.h"
#include "leaguedata/leaguearrays.h"
#include "engines/stats/poolindex.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

// The value after "key=" up to a blank, "(" or the end.
std::string phaseValue(const std::string& phase)
{
    size_t eq = phase.find('=');
    size_t end = phase.find_first_of(" (", eq + 1);
    return phase.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
}

std::string hoursMinutes(const std::string& time)
{
    std::string t = trimLine(time);
    size_t first = t.find(':');
    if (first == std::string::npos)
        return t;
    size_t second = t.find(':', first + 1);
    return t.substr(0, second);
}

} // namespace

std::string thousandsMaskText(long long value) { return groupedThousands(value, 3); }

std::string nextEventSentence(const std::vector<std::string>& leagueSettings)
{
    for (const auto& setting : leagueSettings) {
        std::string phase = trimLine(indexField(setting, 4));
        if (!(startsWith(phase, "dates=") || startsWith(phase, "draft=") || startsWith(phase, "transactions=") ||
              startsWith(phase, "playoffs=")))
            continue;
        std::string when = " on " + trimLine(indexField(setting, 2)) + " @ " + hoursMinutes(indexField(setting, 3)) +
                           " (Pacific Time)";
        std::string value = phaseValue(phase);
        std::string text = "NEXT LEAGUE EVENT: ";
        if (startsWith(phase, "dates="))
            return text + "Sim event" + when + ": " + value + " regular season dates.";
        if (startsWith(phase, "draft=")) {
            size_t dot = value.find('.');
            std::string iteration = value.substr(0, dot);
            std::string type = dot == std::string::npos ? std::string() : draftTypeText(textToInt(value.substr(dot + 1)));
            return text + "Draft iteration " + iteration + " of 3" + when + (type.empty() ? "" : " - " + type) + ".";
        }
        if (startsWith(phase, "transactions="))
            return text + "Transactions event " + value + when + ".";
        return text + "Playoff round " + value + when + ".";
    }
    return "Pre-season: the next league event has not been scheduled yet.";
}

std::string contractPhaseNotice(const std::string& setting1)
{
    static const std::pair<const char*, const char*> kNotices[] = {
        {"transactions=1", "Contracts can now be signed! You may also waive/drop eligible players."},
        {"transactions=2", "Contracts can now be signed! You may also waive/drop eligible players."},
        {"transactions=3",
         "Contracts must be signed now or you may lose unsigned players! You may also waive/drop eligible players."},
        {"transactions=0",
         "You may waive any eligible players in order to make more roster room for the upcoming draft."},
        {"draft=", "Contracts can be signed only after the final draft iteration is finished."},
        {"dates=", "When the waiver wire is open, eligible players can be waived."},
    };
    for (const auto& [key, notice] : kNotices)
        if (holdsMarkerOnce(setting1, key))
            return notice;
    return {};
}

std::string eventBriefingTextFor(const BriefingFacts& facts)
{
    std::string text = nextEventSentence(facts.leagueSettings);
    text += "\r\n\r\nOpen roster slots: " + std::to_string(facts.openBattingSlots) + " batting, " +
            std::to_string(facts.openPitchingSlots) + " pitching.";
    double sum = std::isfinite(facts.salaryCommitments) ? std::floor(facts.salaryCommitments) : 0.0;
    text += "\r\nSalary commitments this season: " + thousandsMaskText(static_cast<long long>(sum)) + " units.";
    std::string notice = contractPhaseNotice(facts.leagueSettings.empty() ? std::string() : facts.leagueSettings[0]);
    if (!notice.empty())
        text += "\r\n\r\n" + notice;
    return text;
}

BriefingFacts briefingFactsOf(const LeagueData& d)
{
    BriefingFacts facts;
    for (int i = 1; i <= 40; ++i)
        facts.leagueSettings.push_back(d.gLeagueSetting.value(i));
    facts.openBattingSlots = openRosterSlotsOf(d, d.gMyTeam, "B");
    facts.openPitchingSlots = openRosterSlotsOf(d, d.gMyTeam, "P");
    facts.salaryCommitments = salaryCommitmentsOf(d, d.gMyTeam);
    return facts;
}

std::string eventBriefingText()
{
    return trapErrors("eventBriefingText", std::string(),
                      [] { return eventBriefingTextFor(briefingFactsOf(gLeague)); });
}
