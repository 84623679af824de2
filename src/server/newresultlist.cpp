#include "server/newresultlist.h"

#include <algorithm>

#include "platform/strings.h"

std::vector<std::string> newResultsItems(const std::string& list)
{
    std::vector<std::string> items;
    if (trimBlanks(list) == "None")
        return items;
    for (const std::string& part : splitWords(list, ";|")) {
        std::string item = trimBlanks(part);
        if (!item.empty() && std::find(items.begin(), items.end(), item) == items.end())
            items.push_back(std::move(item));
    }
    return items;
}

std::string newResultsJoined(const std::vector<std::string>& aliases)
{
    std::string out;
    for (const std::string& alias : aliases) {
        if (!out.empty())
            out += "; ";
        out += alias;
    }
    return out;
}

bool newResultsListed(const std::string& list, const std::string& alias)
{
    const std::string wanted = trimBlanks(alias);
    if (wanted.empty())
        return false;
    const std::vector<std::string> items = newResultsItems(list);
    return std::find(items.begin(), items.end(), wanted) != items.end();
}

std::string newResultsWith(const std::string& list, const std::string& alias)
{
    std::vector<std::string> items = newResultsItems(list);
    const std::string added = trimBlanks(alias);
    if (!added.empty() && std::find(items.begin(), items.end(), added) == items.end())
        items.push_back(added);
    return newResultsJoined(items);
}

std::string newResultsWithout(const std::string& list, const std::string& alias)
{
    if (!newResultsListed(list, alias))
        return list;
    std::vector<std::string> items = newResultsItems(list);
    std::erase(items, trimBlanks(alias));
    return newResultsJoined(items);
}
