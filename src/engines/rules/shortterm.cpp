#include "engines/rules/shortterm.h"

#include "platform/strings.h"
#include "platform/textvalue.h"

const std::vector<ShortTermLength>& shortTermLengths()
{
    static const std::vector<ShortTermLength> lengths = {{"15 Day", "0,1"}, {"30 Day", "0,2"}, {"45 Day", "0,3"},
                                                         {"60 Day", "0,4"}, {"90 Day", "0,5"}, {"120 Day", "0,6"}};
    return lengths;
}

std::vector<ShortTermLength> shortTermOffersOf(const LeagueData& d, int slot)
{
    if (slot < 1 || slot > kReserveSlots)
        return {};
    const std::string entry = d.gOtfContract.get(slot);
    const size_t bar = entry.find('|');
    const std::string quotes = bar == std::string::npos ? std::string() : entry.substr(bar + 1);
    std::vector<ShortTermLength> offers;
    for (size_t i = 0; i < shortTermLengths().size(); ++i)
        if (valText(fieldOfText(quotes, static_cast<int>(i) + 2, '^')) > 0)
            offers.push_back(shortTermLengths()[i]);
    return offers;
}

std::string shortTermCodeOf(const std::string& text)
{
    for (const ShortTermLength& l : shortTermLengths())
        if (holdsMarkerOnce(text, l.name))
            return l.code;
    return "";
}
