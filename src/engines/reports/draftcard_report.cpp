#include "engines/reports/draftcard_report.h"

#include <cmath>

#include "engines/reports/report_text.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

const char* const kPoolCode[14] = {"", "SP", "SSP", "RP", "OEP", "PSC", "C", "1B", "2B", "3B", "SS", "OF", "OEB", "BSC"};

std::string poolText(const std::string& field)
{
    const double pool = roundHalfEven(valText(field));
    return pool >= 0 && pool <= 13 ? kPoolCode[static_cast<int>(pool)] : "";
}

std::string contingencyText(const std::string& entry)
{
    if (countMarker(entry, "^") != 1)
        return "";
    return "Only if I can't draft " + fieldOfText(entry.substr(entry.find('^') + 1), 2, ':');
}

} // namespace

std::string draftCardReport(const LeagueData& d, const std::string& league, const std::string& date)
{
    ReportText r;
    r.setup().title("HALCYRA SIM DOZIDEVO, LEAGUE " + reportLeagueText(league) + " DRAFT CARD (" + date + ")");
    r.reset().tabs({40, 44, 65, 70, 75, 100});
    r.row({" NO", "PLAYER", "CAR", "POOL", "BID", "CONTINGENCY"});
    for (int i = 1; i <= 32; ++i) {
        const std::string entry = d.gDraftCardPick.value(i);
        if (entry.empty())
            continue;
        const int bid = d.gDraftCardPickNo.value(i);
        r.row({reportMask(i, "* #"), reportPlayerName(fieldOfText(entry, 1, ',')), hasCareerMark(entry) ? "Y" : "N",
               poolText(fieldOfText(entry, 9, ',')), bid == 0 ? "n/a" : "+" + reportMask(bid, "* #"),
               contingencyText(entry)});
    }
    return r.bytes();
}
