// Editing the owner's draft card: slots 1 to 32, bids moving with entries.
#include "engines/rules/draftcardlist.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/textvalue.h"

int32_t gSelCardRow = 0;

namespace {

struct Slot {
    std::string entry;
    int32_t bid = 0;
};

Slot slotOf(const LeagueData& d, int s) { return {d.gDraftCardPick.get(s), d.gDraftCardPickNo.value(s)}; }

void putSlot(LeagueData& d, int s, const Slot& v)
{
    d.gDraftCardPick.set(s, v.entry);
    d.gDraftCardPickNo.set(s, v.bid);
}

bool onCard(int slot) { return slot >= 1 && slot <= kDraftCardSlots; }

std::string commaField(const std::string& text, int n)
{
    size_t from = 0;
    for (int i = 1; i < n; ++i) {
        from = text.find(',', from);
        if (from == std::string::npos)
            return {};
        ++from;
    }
    const size_t end = text.find(',', from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::string afterFirstBlank(const std::string& name)
{
    const size_t blank = name.find(' ');
    return blank == std::string::npos ? name : name.substr(blank + 1);
}

} // namespace

int draftCardCount(const LeagueData& d)
{
    int n = 0;
    for (int s = 1; s <= kDraftCardSlots; ++s)
        if (!d.gDraftCardPick.get(s).empty())
            ++n;
    return n;
}

DraftCardInsert draftCardInsert(LeagueData& d, int slot, const std::string& entry, int* at)
{
    if (entry.empty() || slot < 0 || slot > kDraftCardSlots)
        return DraftCardInsert::Refused;
    if (draftCardCount(d) >= kDraftCardSlots)
        return DraftCardInsert::CardFull;
    if (slot == 0) {
        for (int s = 1; s <= kDraftCardSlots; ++s)
            if (d.gDraftCardPick.get(s).empty()) {
                putSlot(d, s, {entry, 0});
                if (at)
                    *at = s;
                return DraftCardInsert::Placed;
            }
        return DraftCardInsert::CardFull;
    }
    // The first hole at or below the slot takes the shift; a card whose holes
    // all lie above the slot is packed first (order and bids kept).
    int hole = 0;
    for (int s = slot; s <= kDraftCardSlots && hole == 0; ++s)
        if (d.gDraftCardPick.get(s).empty())
            hole = s;
    if (hole == 0) {
        std::vector<Slot> filled;
        for (int s = 1; s <= kDraftCardSlots; ++s)
            if (!d.gDraftCardPick.get(s).empty())
                filled.push_back(slotOf(d, s));
        for (int s = 1; s <= kDraftCardSlots; ++s)
            putSlot(d, s, s <= static_cast<int>(filled.size()) ? filled[s - 1] : Slot{});
        slot = std::min(slot, static_cast<int>(filled.size()) + 1);
        hole = static_cast<int>(filled.size()) + 1;
    }
    for (int s = hole; s > slot; --s)
        putSlot(d, s, slotOf(d, s - 1));
    putSlot(d, slot, {entry, 0});
    if (at)
        *at = slot;
    return DraftCardInsert::Placed;
}

int draftCardDelete(LeagueData& d, int slot)
{
    if (!onCard(slot) || d.gDraftCardPick.get(slot).empty())
        return 0;
    const int pool = static_cast<int>(valText(commaField(d.gDraftCardPick.get(slot), 9)));
    for (int s = slot; s < kDraftCardSlots; ++s)
        putSlot(d, s, slotOf(d, s + 1));
    putSlot(d, kDraftCardSlots, {});
    return pool;
}

bool draftCardMove(LeagueData& d, int from, int to)
{
    if (!onCard(from) || !onCard(to) || d.gDraftCardPick.get(from).empty())
        return false;
    const Slot moving = slotOf(d, from);
    if (from < to)
        for (int s = from; s < to; ++s)
            putSlot(d, s, slotOf(d, s + 1));
    else
        for (int s = from; s > to; --s)
            putSlot(d, s, slotOf(d, s - 1));
    putSlot(d, to, moving);
    return true;
}

std::string draftCardEntryOfPlanLine(const std::string& planLine)
{
    const size_t comma = planLine.find(',');
    const std::string name = planLine.substr(0, comma);
    const size_t caret = name.find('^');
    if (caret == std::string::npos)
        return planLine;
    const std::string rest = comma == std::string::npos ? std::string() : planLine.substr(comma);
    return name.substr(caret + 1) + " " + name.substr(0, caret) + rest;
}

bool hasDraftContingency(const std::string& entry) { return std::count(entry.begin(), entry.end(), '^') == 1; }

int draftContingencyCount(const LeagueData& d)
{
    int n = 0;
    for (int s = 1; s <= kDraftCardSlots; ++s)
        if (hasDraftContingency(d.gDraftCardPick.get(s)))
            ++n;
    return n;
}

std::string draftContingencySuffix(const std::string& other)
{
    return ",^" + commaField(other, 3) + ":" + commaField(other, 1);
}

std::string draftContingencyRemoved(const std::string& entry)
{
    const size_t cut = entry.find(",^");
    return cut == std::string::npos ? entry : entry.substr(0, cut);
}

std::string draftContingencyText(const std::string& entry)
{
    if (!hasDraftContingency(entry))
        return {};
    const size_t colon = entry.find(':', entry.find('^'));
    const std::string other = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
    return "Draft " + afterFirstBlank(commaField(entry, 1)) + " only if I can't get " + afterFirstBlank(other);
}
