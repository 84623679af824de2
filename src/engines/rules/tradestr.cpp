#include "engines/rules/tradestr.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engines/rules/counts.h"
#include "frame/errortrap.h"
#include "frame/random.h"
#include "leaguedata/playerdb.h"
#include "platform/textvalue.h"
#include "platform/strings.h"

namespace {

void appendListed(std::string& list, const std::string& item)
{
    if (item.empty())
        return;
    if (!list.empty())
        list += ";";
    list += item;
}

// The offer's two teams: the working record's "from^to", else the team list's
// marks, else the owner and the chosen partner.
void offerTeams(const LeagueData& d, const TradeDesk& desk, int& from, int& to)
{
    TradeRecord r;
    if (tradeRecordParse(desk.workingOffer, r)) {
        std::vector<std::string> ft = splitText(r.from.teams, '^');
        if (ft.size() == 2) {
            from = textToInt(ft[0]);
            to = textToInt(ft[1]);
            return;
        }
    }
    std::vector<std::string> ft = splitText(tradeTeamsOf(desk.workingOffer, d.gNumTeams), '|');
    from = textToInt(ft[0]);
    to = ft.size() > 1 ? textToInt(ft[1]) : 0;
    if (from <= 0 || to <= 0) {
        from = d.gMyTeam;
        to = desk.gTradePartnerChoice;
    }
}

// The slot text's name: up to the first ";" (else ","), blanks and "[R]" removed.
std::string slotName(const std::string& slotText)
{
    std::string name = slotText.substr(0, slotText.find(';'));
    if (slotText.find(';') == std::string::npos)
        name = slotText.substr(0, slotText.find(','));
    return withoutBlanks(replaceAll(name, "[R]", ""));
}

// Appends "R" to `number` in a ";"-list where it stands without one.
std::string markedList(const std::string& list, const std::string& number)
{
    if (list.empty())
        return list;
    std::vector<std::string> items = splitText(list, ';');
    std::string out;
    for (std::string& item : items) {
        if (item == number)
            item += "R";
        appendListed(out, item);
    }
    return out;
}

} // namespace

// ---- The record ----------------------------------------------------------------

std::string tradeSideText(const TradeSide& s)
{
    return withoutBlanks(s.teams + "," + s.team + "," + s.batters + "," + s.pitchers + "," + s.units + "," + s.picks);
}

TradeSide tradeSideParse(const std::string& text)
{
    std::vector<std::string> items = splitText(text, ',');
    items.resize(std::max<size_t>(items.size(), 6));
    return TradeSide{items[0], items[1], items[2], items[3], items[4], items[5]};
}

std::string tradeRecordText(const TradeRecord& r)
{
    return r.label + "~" + r.teamList + "~" + tradeSideText(r.from) + "~" + tradeSideText(r.to);
}

bool tradeRecordParse(const std::string& text, TradeRecord& record)
{
    std::vector<std::string> fields = splitText(text, '~');
    if (fields.size() != 4)
        return false;
    record = TradeRecord{fields[0], fields[1], tradeSideParse(fields[2]), tradeSideParse(fields[3])};
    return true;
}

std::string tradeTeamListNew(int numTeams, int from, int to, const std::string& resultSetId)
{
    std::string list;
    for (int t = 1; t <= numTeams; ++t) {
        if (t == from)
            list += "{OR-" + resultSetId + "}";
        else if (t == to)
            list += "{DS}";
        list += "|";
    }
    return list;
}

std::string tradeMarkSent(const std::string& text)
{
    std::string out;
    size_t from = 0;
    for (size_t at = text.find("{OR"); at != std::string::npos; at = text.find("{OR", at + 3)) {
        out += text.substr(from, at - from) + "{SE}";
        from = at;
    }
    return out + text.substr(from);
}

std::string tradeTeamsOf(const std::string& offerText, int numTeams)
{
    std::vector<std::string> entries = splitText(offerText, '|');
    std::string from, to;
    for (int t = 1; t <= numTeams && t <= static_cast<int>(entries.size()); ++t) {
        if (holdsMarkerOnce(entries[t - 1], "{OR"))
            from = std::to_string(t);
        if (holdsMarkerOnce(entries[t - 1], "{DS"))
            to = std::to_string(t);
    }
    return from + "|" + to;
}

std::string tradeWithStatus(const std::string& offerText, int numTeams, const std::string& code)
{
    std::vector<std::string> fields = splitText(offerText, '~');
    if (fields.size() < 2)
        return "";
    std::vector<std::string> entries = splitText(fields[1], '|');
    int from = 0, to = 0;
    for (int t = 1; t <= numTeams && t <= static_cast<int>(entries.size()); ++t) {
        if (holdsMarkerOnce(entries[t - 1], "{OR"))
            from = t;
        if (holdsMarkerOnce(entries[t - 1], "{DS"))
            to = t;
    }
    if (from == 0 || to == 0)
        return "";
    if (code == "{SE}" || code == "{WI}")
        entries[from - 1] += code;
    else if (code == "{RE}" || code == "{RF}" || code == "{AC}")
        entries[to - 1] += code;
    std::string list;
    for (size_t i = 0; i < entries.size(); ++i)
        list += (i ? "|" : "") + entries[i];
    fields[1] = list;
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i)
        out += (i ? "~" : "") + fields[i];
    return out;
}

// ---- Composing ------------------------------------------------------------------

std::string tradeLabelText(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '~' && c != '|' && c != '^' && c != ',' && c != ';' && c != '{' && c != '}')
            out += c;
    return out;
}

std::string tradeInscribeOf(const LeagueData& d, const TradeDesk& desk, int from, int to, const std::string& unitsFrom,
                            const std::string& unitsTo)
{
    auto fillSide = [&](TradeSide& side, int team, const StrArray<1>& players, const StrArray<1>& picks,
                        const std::string& units) {
        side.teams = std::to_string(from) + "^" + std::to_string(to);
        side.team = std::to_string(team);
        // a slot key is "kind;number;mark;id": its first three fields count
        for (long i = 1; i <= 5; ++i) {
            std::vector<std::string> key = splitText(players.get(i), ';');
            if (key.size() < 2 || withoutBlanks(key[1]).empty())
                continue;
            std::string number = zeroPadded(static_cast<int>(valText(key[1])), 5);
            if (holdsMarkerOnce(players.get(i), "[R]"))
                number += "R";
            const int kind = textToInt(key[0]);
            if (kind == 1)
                appendListed(side.batters, number);
            else if (kind == 2)
                appendListed(side.pitchers, number);
        }
        for (long i = 1; i <= 3; ++i)
            appendListed(side.picks, withoutBlanks(picks.get(i)));
        side.units = withoutBlanks(units);
        return !(side.batters.empty() && side.pitchers.empty() && side.units.empty() && side.picks.empty());
    };
    TradeRecord r;
    const bool fromHas = fillSide(r.from, from, desk.gTradeOfferPlayersA, desk.gTradeOfferPicksA, unitsFrom);
    const bool toHas = fillSide(r.to, to, desk.gTradeOfferPlayersB, desk.gTradeOfferPicksB, unitsTo);
    if (!fromHas || !toHas)
        return "FAIL";

    std::string name;
    for (int i = 0; i < 3; ++i) {
        int32_t lo = 65, hi = 90;
        name += static_cast<char>(static_cast<int>(mwcRandom(lo, hi)));
    }
    std::vector<std::string> contact = splitText(d.gOwnerContact, '|');
    name += "_" + tradeLabelText(contact.size() > 1 ? contact[1] : std::string()) + "_" +
            tradeLabelText(replaceAll(d.gPacketId, ".", ""));
    std::string id = zeroPadded(from, 2) + "_" + zeroPadded(to, 2) + "_id";
    for (int i = 0; i < 5; ++i) {
        int32_t lo = 0, hi = 9;
        id += static_cast<char>('0' + static_cast<int>(mwcRandom(lo, hi)));
    }
    r.label = name + "^" + id + ".txt";
    // the working entry of a new offer is its team list; an offer reopened
    // from a whole record gives its team list
    TradeRecord working;
    r.teamList = tradeRecordParse(desk.workingOffer, working) ? working.teamList : desk.workingOffer;
    return tradeRecordText(r);
}

std::string tradeInscribe(int from, int to, const std::string& unitsFrom, const std::string& unitsTo)
{
    return trapErrors("tradeInscribe", std::string(),
                      [&] { return tradeInscribeOf(gLeague, gTradeDesk, from, to, unitsFrom, unitsTo); });
}

// ---- Slots ---------------------------------------------------------------------------

TradeSlotPlayer tradeSlotPlayerOf(const LeagueData& d, const TradeDesk& desk, const std::string& slotText)
{
    const std::string name = slotName(slotText);
    if (name.empty() || name == kOpenSlotName)
        return {};
    int from = 0, to = 0;
    offerTeams(d, desk, from, to);
    for (int team : {from, to}) {
        if (team < 1 || team > d.gNumTeams)
            continue;
        for (int s = 0; s <= d.brLimit; ++s)
            if (withoutBlanks(d.gBatterName.get(team, s)) == name)
                return {team, 1, s};
        for (int s = 0; s <= d.prLimit; ++s)
            if (withoutBlanks(d.gPitcherName.get(team, s)) == name)
                return {team, 2, s};
    }
    return {};
}

bool tradeItemMarkROf(const LeagueData& d, TradeDesk& desk, std::string& slotText)
{
    if (holdsMarkerOnce(slotText, "[R]"))
        return false;
    TradeRecord r;
    if (!tradeRecordParse(desk.workingOffer, r))
        return false;
    const TradeSlotPlayer p = tradeSlotPlayerOf(d, desk, slotText);
    if (p.team == 0)
        return false;
    const std::string number =
        zeroPadded(p.kind == 1 ? d.gBatterNumber.get(p.team, p.slot) : d.gPitcherNumber.get(p.team, p.slot), 5);
    for (TradeSide* side : {&r.from, &r.to}) {
        if (p.kind == 1)
            side->batters = markedList(side->batters, number);
        else
            side->pitchers = markedList(side->pitchers, number);
    }
    desk.workingOffer = tradeRecordText(r);
    slotText += " [R]";
    return true;
}

bool tradeItemMarkR(std::string& slotText)
{
    return trapErrors("tradeItemMarkR", false, [&] { return tradeItemMarkROf(gLeague, gTradeDesk, slotText); });
}

int tradeSlotPlayerKeyOf(const LeagueData& d, const TradeDesk& desk, const std::string& slotText, std::string& jump)
{
    const TradeSlotPlayer p = tradeSlotPlayerOf(d, desk, slotText);
    if (p.team == 0)
        return 0;
    jump = std::string(p.kind == 1 ? "3|1|" : "3|3|") + std::to_string(p.team) + "|" + std::to_string(p.slot);
    return 1;
}

int tradeSlotPlayerKey(const std::string& slotText)
{
    return trapErrors("tradeSlotPlayerKey", 0,
                      [&] { return tradeSlotPlayerKeyOf(gLeague, gTradeDesk, slotText, gReportJump); });
}

std::string tradePlayerSlotTextOf(const LeagueData& d, const SlotLabelReaders& readers, int team,
                                  const std::string& numberText)
{
    const std::string trimmed = withoutBlanks(numberText);
    const bool randomize = !trimmed.empty() && (trimmed.back() == 'R' || trimmed.back() == 'r');
    const long number = static_cast<long>(valText(trimmed));
    auto text = [&](int kind, int slot, const std::string& name, int32_t id) -> std::string {
        if (name.empty() || name == kOpenSlotName)
            return "";
        // the slot label counts kind 1 as a pitcher and 2 as a batter
        const std::string position = slotPositionLabel(kind == 1 ? 2 : 1, team, slot, d, readers);
        return name + "; " + position + "|" + std::to_string(kind) + ";" + zeroPadded(number, 5) + ";" +
               (randomize ? "[R]" : "") + ";" + std::to_string(id) + ";" + std::to_string(slot);
    };
    for (int s = 0; s <= d.brLimit; ++s)
        if (d.gBatterNumber.get(team, s) == number)
            return text(1, s, d.gBatterName.get(team, s), d.gBatterDbId.get(team, s));
    for (int s = 0; s <= d.prLimit; ++s)
        if (d.gPitcherNumber.get(team, s) == number)
            return text(2, s, d.gPitcherName.get(team, s), d.gPitcherDbId.get(team, s));
    return "";
}

std::string tradePlayerSlotText(int team, const std::string& numberText)
{
    return trapErrors("tradePlayerSlotText", std::string(), [&] {
        const SlotLabelReaders readers{[](int32_t id, int32_t stat) { return db2Get(id, stat); },
                                       [](int32_t no, int32_t stat, int v) { return careerGet(no, stat, v); }};
        return tradePlayerSlotTextOf(gLeague, readers, team, numberText);
    });
}

namespace {

// The pick's text with the holder's name cut to nameLength characters
// (std::string::npos: whole).
std::string draftPickTextCut(const LeagueData& d, const std::string& key, size_t nameLength)
{
    if (withoutBlanks(key).empty())
        return "";
    std::vector<std::string> parts = splitText(withoutBlanks(key), '-');
    static const char* const kDrafts[] = {"NXD; ", "DAN; ", "FAR; "};
    const int draft = textToInt(parts[0]);
    if (draft < 1 || draft > 3)
        return "";
    const std::string round = parts.size() > 1 ? parts[1] : "";
    const int holder = parts.size() > 2 ? textToInt(parts[2]) : 0;
    return std::string(kDrafts[draft - 1]) + round + ordinalSuffix(round) + " Rnd," +
           d.gTeamName.value(holder).substr(0, nameLength) + " Pick";
}

} // namespace

std::string draftPickTextOf(const LeagueData& d, const std::string& key) { return draftPickTextCut(d, key, 12); }

std::string draftPickWholeTextOf(const LeagueData& d, const std::string& key)
{
    return draftPickTextCut(d, key, std::string::npos);
}

std::string draftPickText(const std::string& key)
{
    return trapErrors("draftPickText", std::string(), [&] { return draftPickTextOf(gLeague, key); });
}

std::string draftPickWholeText(const std::string& key)
{
    return trapErrors("draftPickWholeText", std::string(), [&] { return draftPickWholeTextOf(gLeague, key); });
}

TradeRuleOutcome leagueOwnedTradeRulesOf(const LeagueData& d, const TradeDesk& desk, int kind, const std::string& side,
                                         const std::string& partnerUnits, const std::string partnerPicks[3])
{
    TradeRuleOutcome out;
    const int partner = desk.gTradePartnerChoice;
    if (!holdsMarkerOnce(d.gTeamOwnership.value(partner), "League Owned"))
        return out;
    out.acted = true;
    out.focusCancel = true;
    std::string name = d.gTeamName.value(partner);
    if (name.rfind("The ", 0) == 0)
        name = name.substr(4);
    const std::string title = "Message from the " + name;
    if (kind == 1 && valText(partnerUnits) > 100) {
        out.boxText = "As a league-owned team, we are not permitted to surrender more than 100 units in a trade we "
                      "did not initiate.";
        out.boxTitle = title;
        out.clearUnits = true;
    } else if (kind == 2 && side == "D") {
        for (int i = 0; i < 3; ++i)
            if (!partnerPicks[i].empty()) {
                out.boxText = "As a league-owned team we must let you know that, should we be acquired by a new "
                              "owner, this draft pick will be recalled by the commissioner.";
                out.boxTitle = title;
                break;
            }
    }
    return out;
}

TradeRuleOutcome leagueOwnedTradeRules(int kind, const std::string& side, const std::string& partnerUnits,
                                       const std::string partnerPicks[3])
{
    return trapErrors("leagueOwnedTradeRules", TradeRuleOutcome{},
                      [&] { return leagueOwnedTradeRulesOf(gLeague, gTradeDesk, kind, side, partnerUnits, partnerPicks); });
}
