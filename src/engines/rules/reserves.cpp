#include "engines/rules/reserves.h"

#include "frame/errortrap.h"
#include "frame/tables.h"
#include "leaguedata/playerdb.h"
#include "platform/textvalue.h"
#include "platform/strings.h"

namespace {

// Item i (from 1) of the list, "" when there is none.
std::string item(const std::vector<std::string>& list, size_t i)
{
    return i >= 1 && i <= list.size() ? list[i - 1] : std::string();
}

const char* const kTermLines[] = {"  15 Day Contract: ", "  30 Day Contract: ", "  45 Day Contract: ",
                                  "  60 Day Contract: ", "  90 Day Contract: ", " 120 Day Contract: "};
const char* const kTermNames[] = {"15 Day", "30 Day", "45 Day", "60 Day", "90 Day", "120 Day"};

std::string optionName(int option)
{
    if (option >= 1 && option <= 6)
        return kTermNames[option - 1];
    return option == 10 ? "Open-Ended" : std::to_string(option);
}

} // namespace

TransactionsState transactionsStateOf(const LeagueData& d)
{
    TransactionsState s;
    s.pictures = {"open.png"};
    const std::string phase = d.gLeagueSetting.get(1);
    const std::string today = d.gDayDate.get(d.gTodayIndex);
    const bool reserveOff = d.gReserveRoster == "Off";
    if (reserveOff || phase.find("transactions=0") != std::string::npos || holdsMarkerOnce(phase, "draft") ||
        today.find("Oct") != std::string::npos) {
        s.state = "CLOSED - Reopens after Draft";
        s.pictures = {"opens_after_draft.png"};
    }
    if (d.gCareerMode == 1 && reserveOff) {
        s.state = "CLOSED - Custom Sim";
        s.pictures = {"unavailable.png"};
    }
    if (holdsMarkerOnce(today, "Sep")) {
        s.flag = "N";
        s.pictures.push_back("closed.png");
    }
    return s;
}

TransactionsState transactionsStatus()
{
    return trapErrors("transactionsStatus", TransactionsState{}, [] { return transactionsStateOf(gLeague); });
}

ReserveSlotText reserveSlotTextOf(const LeagueData& d, int slot, const std::function<int(int)>& firstSeasonOf)
{
    ReserveSlotText out;
    const std::string entry = d.gOtfContract.get(slot);
    const size_t bar = entry.find('|');
    const std::vector<std::string> fields = splitText(entry.substr(0, bar), ',');
    const std::vector<std::string> items =
        bar == std::string::npos ? std::vector<std::string>{} : splitText(entry.substr(bar + 1), '^');
    if (valText(item(fields, 1)) <= 0)
        return out;
    std::string name = item(fields, 2);
    const bool marked = !name.empty() && static_cast<unsigned char>(name.back()) == static_cast<unsigned char>(kCareerMark);
    if (marked)
        name.pop_back();
    const bool insists = valText(item(items, 1)) > 0;
    const std::string message = item(items, 8);

    // options
    std::vector<std::string> lines{"Short-Term Options"};
    if (insists) {
        lines.push_back(name + " wants a chance to 'stick' with your club and insists he will not play on a short "
                               "term contract. You have " +
                        item(fields, 1) + " season days remaining until he leaves your reserve roster.");
    } else {
        for (size_t i = 2; i <= 7; ++i) {
            const std::string cost = item(items, i);
            if (valText(cost) > 0)
                lines.push_back(kTermLines[i - 2] + cost + " units");
        }
    }
    if (transactionsStateOf(d).flag == "Y") {
        lines.push_back("");
        lines.push_back("Long-Term Option");
        const std::string cost = item(fields, 7);
        if (insists && !message.empty())
            lines.push_back("For the remainder of this season, your cost would be " + cost +
                            " units pro-rated from the call up date. Since " + name +
                            " would stay through the end of the season, he would be eligible for a regular contract "
                            "type at the next signing opportunity and be eligible for the postseason. However, he's "
                            "waiting for you to offer a suitable signing bonus before he'll join your club.");
        else if (d.gLgDuration >= 1 && d.gLgDuration <= 10)
            lines.push_back(name + " would stay on the roster through the end of the season and be eligible for the "
                                   "postseason.");
        else
            lines.push_back("For the rest of this season, your cost would be " + cost +
                            " units, pro-rated from call up date. Since " + name +
                            " would stay on the roster through the end of the season, he would be eligible to receive "
                            "a regular contract type at the next signing opportunity. He would also be eligible for "
                            "the postseason.");
    }
    for (size_t i = 0; i < lines.size(); ++i)
        out.options += (i ? "\r\n" : "") + lines[i];

    // status
    const std::vector<std::string> offer = splitText(d.gOtfOffer.get(slot), ',');
    const int first = firstSeasonOf ? firstSeasonOf(textToInt(item(fields, 6))) : 0;
    const bool mustCareer = first > 0 && valText(d.gSeasonBoundary) < first;
    if (item(offer, 1) == "PoolChangeRequested") {
        out.status = "Waiting for a pool change to '" + gPoolCode.value(textToInt(item(offer, 2))) +
                     "' - no other action is possible at this time.";
    } else if (insists && valText(item(offer, 1)) > 0) {
        const std::string note =
            marked ? "NOTE: " + name +
                         " will play in CAREER MODE if he accepts your offer. Use the CAR button to take him out of "
                         "Career Mode if you don't want this."
                   : "NOTE: You can opt to have " + name +
                         " play in CAREER MODE if he accepts your offer. Use the CAR button to put him in Career "
                         "Mode.";
        out.status = note + " Made offer of " + item(offer, 1) +
                     " units. Check here for a response after you download the next update packet. The better the "
                     "player, the greater the chance your offer could be ignored. So, be persistent. If " +
                     name + " accepts your offer, he'll join your active roster automatically.";
        out.actionEnabled = true;
    } else if (valText(item(offer, 2)) > 0) {
        const std::string note =
            mustCareer ? "NOTE: " + name + " MUST play in CAREER MODE."
            : marked   ? name + " will play in CAREER MODE. If eligible, you can use the CAR button to take him out "
                                "of Career Mode if you don't want this."
                       : "You can opt to have " + name + " play in CAREER MODE. Use the CAR button to put him in "
                                                         "Career Mode.";
        out.status = note + " " + optionName(textToInt(item(offer, 2))) +
                     " call up order issued. You should see him on your regular roster in the next update packet.";
        out.actionEnabled = true;
    } else {
        out.status = insists ? message : "Ready to be called up";
    }
    return out;
}

ReserveSlotText otfTextBuild(int slot)
{
    return trapErrors("otfTextBuild", ReserveSlotText{}, [&] {
        return reserveSlotTextOf(gLeague, slot, [](int simId) { return textToInt(getRecStr(simId, "FY")); });
    });
}
