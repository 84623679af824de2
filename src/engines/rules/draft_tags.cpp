#include "engines/rules/draft_tags.h"

#include <algorithm>
#include <functional>

#include "engines/rules/draftcardlist.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr long kTags = 20;

int numberOf(const std::string& text) { return textToInt(trimBlanks(text)); }

} // namespace

bool draftTagged(const LeagueData& d, int number)
{
    if (number <= 0)
        return false;
    for (long i = 1; i <= kTags; ++i)
        if (numberOf(d.gDraftCardExtraA.get(i)) == number)
            return true;
    return false;
}

bool draftCardHolds(const LeagueData& d, int number)
{
    if (number <= 0)
        return false;
    for (long s = 1; s <= 40; ++s) {
        const std::string& entry = d.gDraftCardPick.get(s);
        if (!entry.empty() && numberOf(fieldOfText(entry, 3, ',')) == number)
            return true;
    }
    return false;
}

DraftTagRefusal draftTagRefusal(const LeagueData& d, const std::string& number)
{
    const int n = numberOf(number);
    if (n <= 0)
        return DraftTagRefusal::NotAPlayer;
    if (draftTagged(d, n))
        return DraftTagRefusal::AlreadyTagged;
    if (draftCardHolds(d, n))
        return DraftTagRefusal::OnTheCard;
    return DraftTagRefusal::None;
}

bool draftTagPlayer(LeagueData& d, const std::string& number)
{
    if (draftTagRefusal(d, number) != DraftTagRefusal::None)
        return false;
    for (long i = kTags; i > 1; --i)
        d.gDraftCardExtraA.set(i, d.gDraftCardExtraA.get(i - 1));
    d.gDraftCardExtraA.set(1, number);
    return true;
}

bool draftUntagPlayer(LeagueData& d, int number)
{
    if (!draftTagged(d, number))
        return false;
    std::vector<std::string> tags;
    for (long i = 1; i <= kTags; ++i) {
        const std::string& tag = d.gDraftCardExtraA.get(i);
        tags.push_back(numberOf(tag) == number ? std::string() : tag);
    }
    std::stable_sort(tags.begin(), tags.end(), std::greater<>());
    for (long i = 1; i <= kTags; ++i)
        d.gDraftCardExtraA.set(i, tags[static_cast<size_t>(i - 1)]);
    return true;
}

DraftCardTake draftCardTakeFromSearch(LeagueData& d, const std::vector<std::string>& searchLines, int count,
                                      int playerNumber, const DraftSeasonLookups& seasons)
{
    DraftCardTake take;
    if (count <= 0 || playerNumber <= 0)
        return take;
    if (draftCardHolds(d, playerNumber)) {
        take.alreadyOnCard = true;
        return take;
    }
    int slot = 0;
    for (int s = 1; s <= kDraftCardSlots && slot == 0; ++s)
        if (d.gDraftCardPick.get(s).empty())
            slot = s;
    int line = -1;
    const int last = std::min(count, static_cast<int>(searchLines.size()) - 1);
    for (int r = 0; r <= last && line < 0; ++r)
        if (numberOf(fieldOfText(searchLines[static_cast<size_t>(r)], 3, ',')) == playerNumber)
            line = r;
    if (slot == 0 || line < 0)
        return take;

    std::string entry = draftCardEntryOfPlanLine(searchLines[static_cast<size_t>(line)]);
    const double boundary = valText(d.gSeasonBoundary);
    const int firstOfficial = seasons.firstOfficialSeason ? seasons.firstOfficialSeason(playerNumber) : 0;
    if (boundary > 0 && firstOfficial > 0 && boundary < firstOfficial) {
        const std::string name = fieldOfText(entry, 1, ',');
        const int debut = seasons.debutSeason ? seasons.debutSeason(numberOf(fieldOfText(entry, 7, ','))) : 0;
        take.careerMode = true;
        take.careerText = name + " debuted in " + std::to_string(debut) + ", " +
                          "prior to his first official MLB season in " + std::to_string(firstOfficial) +
                          ". He will be set to CAR mode in order to respect the season boundary established for "
                          "this league.{i}";
        entry = name + kCareerMark + entry.substr(name.size());
    }
    d.gDraftCardPick.set(slot, entry);
    d.gDraftCardPickNo.set(slot, 0); // a new pick bids nothing yet, as on the planner's card
    take.slot = slot;
    take.searchLine = line;
    take.entry = entry;
    return take;
}
